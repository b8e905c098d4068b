#pragma once

#include <string>
#include <vector>

#include "location/survey.h"

namespace location {

/// What keeps a location from playing well, each with the layout's line to change and how. Faults of one kind on one
/// line are told once.
std::vector<std::string> FindFaults(const Survey& survey);

}  // namespace location
