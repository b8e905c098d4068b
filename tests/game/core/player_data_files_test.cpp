/*
 * Exercises the typed key store behind player saves, from plain reads to damaged files, failed
 * writes and obstructed folders. SetKey makes a value readable at once, and Store flushes it to
 * disk. Tests that inspect or spoil files therefore call Store first and use FileOf to find them.
 * The asynchronous tests drain the workers before reading.
 */
#include "game/core/files/player_data_files.h"

#include <fmt/format.h>

#include <fstream>

#include "engine/base/folders.h"
#include "platform/preferences.h"
#include "support/harness.h"

namespace nebrix {
namespace {

namespace fs = std::filesystem;
using Files = PlayerDataFiles;

fs::path FileOf(std::string_view key) {
    // Repeats the store's own layout, a UserData folder with the path below it and one file per
    // key, so it must change along with it.
    return engine::Folders::saves() / "UserData/map/level" / key;
}

/// What the end of a frame does.
void Store() {
    platform::Prefs().Flush();
}

TEST(PlayerDataFiles, ValuesReadBackAndOnlyAsTheirOwnType) {
    Files::SetKey("map/level", "flag", true);
    Files::SetKey("map/level", "count", uint16_t{51234});
    Files::SetKey("map/level", "bytes", Files::Bytes{1, 0, 255, 7, 9});
    Files::SetKey("map/level", "empty", "");
    Files::SetKey("map/level", "text", "ten letters");
    Files::SetKey("map/level", "text", "abc");

    EXPECT_TRUE(Files::GetBool("map/level", "flag"));
    EXPECT_EQ(Files::GetUshort("map/level", "count"), 51234);
    EXPECT_EQ(Files::GetByteArray("map/level", "bytes"), (Files::Bytes{1, 0, 255, 7, 9}));
    EXPECT_EQ(Files::GetString("map/level", "empty", "absent"), "");
    EXPECT_EQ(Files::GetString("map/level", "text"), "abc");
    Store();
    // Eight bytes besides the text: 8 + 3 = 11. The longer value written before, 8 + 11 = 19,
    // leaves nothing behind.
    EXPECT_EQ(fs::file_size(FileOf("text")), 11u);
    // The key holds a bool, so reading it as another type gives the caller's default.
    EXPECT_EQ(Files::GetUshort("map/level", "flag", 77), 77);

    Files::DeleteKey("map/level", "flag");
    EXPECT_FALSE(Files::HasKey("map/level", "flag"));
    PlayerFiles::DeleteAll();
    EXPECT_FALSE(Files::HasKey("map/level", "count"));
}

TEST(PlayerDataFiles, ADamagedFileReadsAsAbsent) {
    // Covers the whole file, 8 bytes and the five letters of the word. Each round writes it anew,
    // so one byte is wrong at a time.
    for (int position = 0; position < 13; ++position) {
        Files::SetKey("map/level", "text", "stars");
        Store();
        std::fstream file(FileOf("text"), std::ios::in | std::ios::out | std::ios::binary);
        // A file stream needs a seek between reading and writing, hence the separate seekp.
        const int byte = file.seekg(position).get();
        // Flips a single bit. The flush matters because the stream is still open when GetString
        // reads the file.
        file.seekp(position).put(static_cast<char>(byte ^ 0x10)).flush();
        EXPECT_EQ(Files::GetString("map/level", "text", "absent"), "absent") << position;
    }
    fs::resize_file(FileOf("text"), 5);
    EXPECT_EQ(Files::GetString("map/level", "text", "absent"), "absent");
}

TEST(PlayerDataFiles, AFailedWriteIsKeptUntilTheDiskTakesIt) {
    Files::SetKey("map/level", "text", "old");
    Store();
    // Values are written through a .tmp file beside the target. A folder of that name blocks it,
    // and its content keeps it from being removed as an empty one.
    fs::create_directories(FileOf("text.tmp") / "inside");
    harness::ExpectError("Cannot write");

    Files::SetKey("map/level", "text", "new");
    Store();
    EXPECT_EQ(Files::GetString("map/level", "text"), "new");
    // The unwritten value has to survive a reload, so it is kept in the preferences and not just
    // in memory.
    platform::Prefs().Reload();
    EXPECT_EQ(Files::GetString("map/level", "text"), "new") << "the next start reads it too";

    fs::remove_all(FileOf("text.tmp"));
    Store();
    EXPECT_EQ(fs::file_size(FileOf("text")), 11u) << "on the disk at last";
    EXPECT_EQ(Files::GetString("map/level", "text"), "new");
}

TEST(PlayerDataFiles, WhatStandsInTheWayIsSetAside) {
    // Joining an empty name leaves a trailing separator, which parent_path takes off again, giving
    // the level folder itself.
    const fs::path level = FileOf("").parent_path();
    // Three places where a file stands instead of a folder, and one where a folder stands instead
    // of the file.
    const fs::path cases[] = {engine::Folders::saves() / "UserData", level.parent_path(), level, FileOf("text")};
    for (const fs::path& obstacle : cases) {
        PlayerFiles::DeleteAll();
        fs::create_directories(obstacle.parent_path());
        if (obstacle == FileOf("text")) {
            fs::create_directories(obstacle / "inside");
        } else {
            std::ofstream(obstacle) << "nonsense";
        }
        Files::SetKey("map/level", "text", "kept");
        Store();
        EXPECT_EQ(Files::GetString("map/level", "text"), "kept") << obstacle;
        // The obstacle is renamed, not deleted, so its content stays available.
        EXPECT_TRUE(fs::exists(obstacle.string() + ".unreadable-1")) << obstacle;
        fs::remove_all(obstacle.string() + ".unreadable-1");
    }
}

TEST(PlayerDataFiles, WorkersMeetingTheSameObstacleAllGetThrough) {
    PlayerFiles::DeleteAll();
    std::ofstream(engine::Folders::saves() / "UserData") << "nonsense";
    for (uint8_t i = 0; i < 32; ++i) Files::SetKeyAsync(fmt::format("shared/{}", i), "value", i);
    // Waits for the queued writes, so that the flush after it has them all.
    engine::Workers::Drain();
    Store();
    // The default 99 lies outside 0 to 31, so a lost value cannot pass for a written one.
    for (uint8_t i = 0; i < 32; ++i) EXPECT_EQ(Files::GetByte(fmt::format("shared/{}", i), "value", 99), i);
}

TEST(PlayerDataFiles, NothingLeavesTheRoot) {
    const std::string outside = engine::Folders::saves();
    // Each pair would resolve to the same file beside UserData. Joining an absolute path discards
    // what stands before it, so the last two need no dots to get out.
    const std::pair<std::string, std::string> cases[] = {{"..", "stolen"},
                                                         {"map/../..", "stolen"},
                                                         {"", "../stolen"},
                                                         {outside, "stolen"},
                                                         {"map", outside + "/stolen"}};
    for (const auto& [path, key] : cases) {
        harness::ExpectError("outside the file store");
        Files::SetKey(path, key, true);
    }
    EXPECT_FALSE(fs::exists(outside + "/stolen"));
}

TEST(PlayerDataFiles, WorkersShareParentFolders) {
    // The writes have a parent folder in common, so workers may try to create it at the same
    // moment.
    for (uint8_t i = 0; i < 32; ++i) Files::SetKeyAsync(fmt::format("shared/parent/{}", i), "value", i);
    engine::Workers::Drain();
    for (uint8_t i = 0; i < 32; ++i) EXPECT_EQ(Files::GetByte(fmt::format("shared/parent/{}", i), "value", 99), i);
}

}  // namespace
}  // namespace nebrix
