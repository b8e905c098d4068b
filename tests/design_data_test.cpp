/*
 * Reports each fault found in the data files as a failure.
 */
#include "engine/data/data_files.h"
#include "support/harness.h"

TEST(DesignData, EveryFileLoadsAndEveryTemplateCopies) {
    for (const std::string& fault : engine::DataFiles::CheckAll()) ADD_FAILURE() << fault;
}
