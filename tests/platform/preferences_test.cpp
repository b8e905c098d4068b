/*
 * Checks that saved values and files survive reopening, damage, full disks, unwritable folders and
 * kills. The tests write through one store, then open another on the same file, which sees only
 * what was really committed. Harsh conditions are made with the operating system itself: a file
 * size limit stands in for a full disk, a private mount for a folder that cannot be written, and a
 * forked child that exits or is killed for a crash. Children report by exit status, since a check
 * that fails in them would not fail the test in the parent.
 */
#include "platform/preferences.h"

#include <gmock/gmock.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/wait.h>

#include <csignal>
#include <fstream>
#include <functional>
#include <thread>

#include "engine/base/folders.h"
#include "platform/obscured_int.h"
#include "platform/platform.h"
#include "platform/storage/cipher.h"
#include "platform/storage/loose_file.h"
#include "platform/storage/preference_file.h"
#include "support/files.h"
#include "support/harness.h"

namespace platform {
namespace {

namespace fs = std::filesystem;
using harness::ReadFile;
using testing::HasSubstr;
using testing::Not;

fs::path Saved(std::string_view name) {
    return engine::Folders::saves() / name;
}

Preferences OpenStore(std::string_view name = "test.db") {
    return {Saved(name), Preferences::Protection::Encrypted};
}

// The store is gone when this returns, so a test may then tamper with the file or open it anew.
void StoreInts(std::initializer_list<std::pair<const char*, int>> values) {
    Preferences store = OpenStore();
    for (const auto& [key, value] : values) store.SetInt(key, value);
    store.Flush();
}

/// No file of this process grows while it lasts, as on a full disk.
class DiskFull {
public:
    DiskFull() {
        // By default this signal ends the process when a write passes the limit; ignored, the
        // write fails with an error that the store can handle.
        std::signal(SIGXFSZ, SIG_IGN);
        getrlimit(RLIMIT_FSIZE, &_limit);
        // Only the soft limit drops to zero. The hard limit stays, because a process without
        // privileges could not raise it again in End.
        const rlimit full{0, _limit.rlim_max};
        setrlimit(RLIMIT_FSIZE, &full);
    }
    ~DiskFull() { End(); }
    DiskFull(const DiskFull&) = delete;
    DiskFull& operator=(const DiskFull&) = delete;

    // May run twice, once by the test and once by the destructor; the second call sets the same
    // limit again.
    void End() { setrlimit(RLIMIT_FSIZE, &_limit); }

private:
    rlimit _limit{};
};

TEST(Preferences, EveryTypeSurvivesReopening) {
    // The explicit length of 6 keeps the bytes after the embedded null, which a plain C string
    // would cut off.
    const std::string awkward("1:a\0\n\xff", 6);
    for (const auto protection : {Preferences::Protection::Encrypted, Preferences::Protection::Plain}) {
        const fs::path file = Saved("odd ?#% " + engine::EnumName(protection));
        {
            Preferences store(file, protection);
            store.SetInt("key", INT_MIN);
            // The name differs from the one above in case alone, so both values must live side by
            // side.
            store.SetFloat("Key", 0.1f);
            store.SetBool("flag", true);
            store.SetString(awkward, awkward);
            store.SetString("", "");
            store.SetInt("gone", 1);
            // The doomed key is committed first, so the second flush has to remove a stored row
            // and not just drop a pending write.
            store.Flush();
            store.DeleteKey("gone");
            store.Flush();
        }
        const Preferences store(file, protection);
        EXPECT_EQ(store.GetInt("key"), INT_MIN);
        EXPECT_EQ(store.GetFloat("Key"), 0.1f);
        EXPECT_EQ(store.GetInt("flag"), 1);
        EXPECT_EQ(store.GetString(awkward), awkward);
        EXPECT_EQ(store.GetString("", "fallback"), "");
        EXPECT_EQ(store.GetInt("Key", 7), 7) << "a value of another type gives the fallback";
        EXPECT_FALSE(store.HasKey("gone"));
    }
}

TEST(Preferences, AFrameStoresItsWritesAtItsEnd) {
    Prefs().SetInt("Zints", 50);
    // A second store on the same file shows what has been committed, not what the first one still
    // holds in memory.
    EXPECT_FALSE(OpenStore("prefs.db").HasKey("Zints"));
    harness::RunFrames();
    EXPECT_EQ(OpenStore("prefs.db").GetInt("Zints"), 50);
    EXPECT_FALSE(PlainPrefs().HasKey("Zints"));
}

TEST(Preferences, NothingLiesInTheClearAndOnlyTheOwnerReadsTheKey) {
    StoreInts({{"HardMoney", 1234567}});
    EXPECT_THAT(ReadFile(Saved("test.db")), AllOf(Not(HasSubstr("HardMoney")), Not(HasSubstr("1234567"))));
    EXPECT_EQ(fs::status(Saved("save.key")).permissions(), fs::perms::owner_read | fs::perms::owner_write);
}

TEST(Preferences, AChangedOrTransplantedValueReadsAsAbsent) {
    StoreInts({{"changed", 1}, {"transplanted", 2}, {"kept", 3}});
    {
        // The scope closes the table before the store is opened on the changed file.
        BlobTable table(Saved("test.db"), BlobTable::Access::ReadWrite);
        std::map<std::string, std::string> rows;
        table.ForEach([&](std::string_view name, std::string_view bytes) { rows.emplace(name, bytes); });
        // Rows are filed under a digest of the key, so the test has to derive the same digest to
        // find them.
        const auto name = [](const char* key) { return SaveCipher().Digest(key); };
        // Flipping a single bit of the last byte is enough to make the value unreadable.
        rows[name("changed")].back() ^= 1;
        // The bytes of "kept" are intact, but under another name they must be refused: a value is
        // bound to the key it was written for.
        table.Apply({{{name("changed"), rows[name("changed")]}, {name("transplanted"), rows[name("kept")]}}});
    }
    const Preferences store = OpenStore();
    EXPECT_FALSE(store.HasKey("changed"));
    EXPECT_FALSE(store.HasKey("transplanted"));
    EXPECT_EQ(store.GetInt("kept"), 3);
}

TEST(Preferences, UnreadableDatabasesAreSetAsideAndNeverOverwritten) {
    // The second round finds the first round's file already set aside, so its own must go to the
    // next number and leave the first untouched.
    for (const std::string number : {"1", "2"}) {
        harness::WriteFile(Saved("test.db"), "this is no database " + number);
        StoreInts({{"fresh", 1}});
        EXPECT_TRUE(OpenStore().HasKey("fresh"));
        EXPECT_EQ(ReadFile(Saved("test.db.unreadable-" + number)), "this is no database " + number);
    }
}

TEST(Preferences, ADamagedKeyAndItsDatabaseAreBothKept) {
    StoreInts({{"old", 1}});
    harness::WriteFile(Saved("other.key"), "short");
    // Opening the malformed key moves it aside. The replacement cannot read the existing database,
    // so loading yields nothing and moves that aside too; the original key can still read it under
    // its new name.
    Cipher replacement(Saved("other.key"));
    EXPECT_TRUE(PreferenceFile(Saved("test.db"), &replacement).Load().empty());
    EXPECT_EQ(ReadFile(Saved("other.key.unreadable-1")), "short");
    EXPECT_EQ(OpenStore("test.db.unreadable-1").GetInt("old"), 1);
}

TEST(Preferences, AFullDiskKeepsTheOldDataAndIsCaughtUpWithLater) {
    StoreInts({{"coins", 1}});
    harness::ExpectError("Cannot save");
    DiskFull full;
    Preferences store = OpenStore();
    // The value is read while the limit holds but checked after it is lifted, since a failure
    // message could not be written to a file either.
    const int readWhileFull = store.GetInt("coins");
    store.SetInt("coins", 2);
    store.Flush();
    full.End();
    EXPECT_EQ(readWhileFull, 1);
    EXPECT_EQ(OpenStore().GetInt("coins"), 1);
    EXPECT_EQ(store.problem(), SaveProblem::DiskFull);

    // This flush must also carry the 2 coins that the failed one could not store, though only the
    // gems were set since.
    store.SetInt("gems", 3);
    store.Flush();
    EXPECT_EQ(OpenStore().GetInt("coins"), 2);
}

/// The last commit lies in the store's write-ahead log alone, as a kill leaves it, and the log's index is lost. The
/// commit before holds the coins in a file still to write, as a row of its own under the file's path, which the last
/// has written.
void StoreWithLastCommitInLog(int checkpointed, int logged) {
    {
        // Leaving the scope closes the database, and SQLite folds the log into the main file when
        // its last connection closes. The older values therefore lie in the file itself.
        PreferenceFile file(Saved("test.db"), &SaveCipher());
        const PreferenceFile::Entry older[] = {{"coins", checkpointed},
                                               {"/UserData/coins", std::to_string(checkpointed)}};
        ASSERT_TRUE(file.Load().empty());
        ASSERT_TRUE(file.Store(older));
    }
    // The newer commit is made in a child so that its connection can vanish without being closed.
    const pid_t writer = fork();
    if (writer == 0) {
        Preferences store = OpenStore();
        store.SetInt("coins", logged);
        store.WriteFile("UserData/coins", std::to_string(logged));
        store.Flush();
        // Leaving without destructors keeps the database open to the end, so the commit stays in
        // the log and is not folded into the file.
        std::_Exit(0);
    }
    waitpid(writer, nullptr, 0);
    // Without this index SQLite has to build a new one before it can read the log, which takes a
    // folder that can be written.
    fs::remove(Saved("test.db-shm"));
    ASSERT_GT(fs::file_size(Saved("test.db-wal")), 0);
}

// The exit status that stands for a refused mount. A status holds 0 to 255, so a body may return
// up to 254 and be told apart from it.
constexpr int kCannotMount = 255;

/// The save folder becomes a mount of this process's own, which SetSavesWritable may make read-only.
bool MountSavesApart() {
    const auto write = [](const char* file, const std::string& text) { return !!(std::ofstream(file) << text); };
    // The ids are read before unshare, after which the process no longer sees its own until they
    // are mapped. For user 1000 the line is "0 1000 1": id 0 inside is 1000 outside, for one id.
    const std::string user = fmt::format("0 {} 1", getuid());
    const std::string group = fmt::format("0 {} 1", getgid());
    const std::string saves = engine::Folders::saves().string();
    // The order matters: the namespaces must exist before ids are mapped, the kernel takes a group
    // map from an unprivileged process only once setgroups is denied, and mounting needs the
    // rights gained in the new namespace. Binding the folder onto itself makes it a mount with
    // flags of its own.
    return unshare(CLONE_NEWUSER | CLONE_NEWNS) == 0 && write("/proc/self/setgroups", "deny") &&
           write("/proc/self/uid_map", user) && write("/proc/self/gid_map", group) &&
           mount(saves.c_str(), saves.c_str(), nullptr, MS_BIND, nullptr) == 0;
}

bool SetSavesWritable(bool writable) {
    // Together with MS_BIND, a remount changes the flags of this mount alone and not those of the
    // file system beneath it.
    const unsigned long flags = MS_REMOUNT | MS_BIND | (writable ? 0 : MS_RDONLY);
    return mount(nullptr, engine::Folders::saves().c_str(), nullptr, flags, nullptr) == 0;
}

/// The exit status of `body` run in a process of its own, where the save folder is a mount apart; nothing where this
/// kernel lets no user namespace mount.
std::optional<int> WithSavesApart(const std::function<int()>& body) {
    // The fork confines the mount to the child, and gives it the single thread that a process
    // needs to enter a new user namespace.
    const pid_t child = fork();
    if (child == 0) std::_Exit(MountSavesApart() && SetSavesWritable(false) ? body() : kCannotMount);
    int status = 0;
    waitpid(child, &status, 0);
    if (WIFEXITED(status) && WEXITSTATUS(status) == kCannotMount) return std::nullopt;
    // A child ended by a signal has no exit status and gives -1, which no body can return through
    // one.
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

TEST(Preferences, ALogThatCannotBeOpenedWhereItLiesIsReadFromACopy) {
    // The database file says 10 and the log says 20, so the value read tells which of them was
    // used.
    StoreWithLastCommitInLog(10, 20);
    // The folder for the copy lies beside the saves, outside the mount that is made read-only.
    const fs::path temporary = engine::Folders::saves().parent_path() / "temporary";
    fs::create_directories(temporary);
    const std::optional<int> read = WithSavesApart([&] {
        harness::ExpectError("Cannot save");
        setenv("TMPDIR", temporary.c_str(), 1);
        Preferences store = OpenStore();
        const int coins = store.GetInt("coins");
        // The first flush fails on the read-only folder. The second, after the remount, must store
        // 21, which is 20 from the log plus 1; 11 would mean that the log was passed over.
        store.SetInt("coins", coins + 1);
        store.Flush();
        SetSavesWritable(true);
        store.Flush();
        return coins;
    });
    if (!read) GTEST_SKIP() << "this kernel lets no user namespace mount";
    EXPECT_EQ(*read, 20);
    EXPECT_EQ(OpenStore().GetInt("coins"), 21) << "stored over the newest value once the folder can be written";
    EXPECT_EQ(ReadFile(Saved("UserData/coins")), "20");
    EXPECT_TRUE(fs::is_empty(temporary)) << "the copy is gone";
}

TEST(Preferences, ALogThatCanBeReadNowhereIsNeverWrittenOver) {
    StoreWithLastCommitInLog(10, 20);
    harness::ExpectError("Cannot save");
    // While no file can grow, neither an index beside the log nor a copy of it can be written. The
    // limit covers the opening alone, so all that follows happens with room on the disk.
    DiskFull full;
    Preferences store = OpenStore();
    full.End();
    EXPECT_EQ(store.GetInt("coins"), 10) << "what the file holds without its log";
    EXPECT_EQ(store.problem(), SaveProblem::DiskFull);
    store.Flush();
    EXPECT_EQ(ReadFile(Saved("UserData/coins")), "20") << "nor is the file that the older values still hold";
    // Storing this 11 would bury the 20 in the log. The store has to refuse for as long as it
    // lives, and a fresh one then reads the log and finds 20.
    store.SetInt("coins", store.GetInt("coins") + 1);
    store.Flush();
    EXPECT_EQ(store.problem(), SaveProblem::DiskFull) << "nothing is stored in this run, though the disk has room";
    EXPECT_EQ(OpenStore().GetInt("coins"), 20);
}

TEST(Preferences, AFolderWithoutRoomForANewFileIsAFullDisk) {
    // Forks by itself and not through WithSavesApart, because the folder needs a file system of
    // its own here and not a read-only mount.
    const pid_t child = fork();
    if (child == 0) {
        const std::string saves = engine::Folders::saves().string();
        // The folder itself takes the disk's only inode.
        if (!MountSavesApart() || mount("tmpfs", saves.c_str(), "tmpfs", 0, "size=1m,nr_inodes=1") != 0) {
            std::_Exit(kCannotMount);
        }
        if (!WhyCannotWrite(saves).ends_with("cannot be written: No space left on device")) std::_Exit(1);
        Preferences store = OpenStore();
        store.SetInt("coins", 1);
        store.Flush();
        // Leaves by status: 0 when the store reports a full disk, 2 when it reports anything else.
        std::_Exit(store.problem() == SaveProblem::DiskFull ? 0 : 2);
    }
    int status = 0;
    waitpid(child, &status, 0);
    if (WIFEXITED(status) && WEXITSTATUS(status) == kCannotMount)
        GTEST_SKIP() << "this kernel lets no user namespace mount";
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0) << "1: the log names no cause; 2: the store's problem is not a full disk";
}

TEST(Preferences, AKillNeverPartsAPurchaseFromItsPrice) {
    constexpr int kTotal = 1'000'000;
    StoreInts({{"coins", kTotal}, {"items", 0}});
    for (int round = 1; round <= 12; ++round) {
        const pid_t buyer = fork();
        if (buyer == 0) {
            // The child buys until it is killed. The flush is the loop's step, so the two changes
            // of each purchase are committed together.
            for (Preferences store = OpenStore();; store.Flush()) {
                store.SetInt("coins", store.GetInt("coins") - 1);
                store.SetInt("items", store.GetInt("items") + 1);
            }
        }
        // The delay grows from 3 to 36 ms, so that the kills fall at different moments of the
        // child's work.
        std::this_thread::sleep_for(std::chrono::milliseconds(3 * round));
        kill(buyer, SIGKILL);
        // Waits until the child is truly gone, and its locks with it, before the database is
        // opened again.
        waitpid(buyer, nullptr, 0);
        const Preferences store = OpenStore();
        // Each purchase moves one from coins to items, as in 999,997 and 3, so a sum other than
        // the total means half a purchase was stored.
        ASSERT_EQ(store.GetInt("coins") + store.GetInt("items"), kTotal);
    }
}

TEST(Preferences, AKillNeverPartsAFileFromTheValuesItAgreesWith) {
    {
        Preferences store = OpenStore();
        store.SetInt("stars", 0);
        store.WriteFile("UserData/level/stars", "0");
        store.Flush();
    }
    for (int round = 1; round <= 12; ++round) {
        const pid_t player = fork();
        if (player == 0) {
            for (Preferences store = OpenStore();; store.Flush()) {
                const int stars = store.GetInt("stars") + 1;
                store.SetInt("stars", stars);
                store.WriteFile("UserData/level/stars", std::to_string(stars));
            }
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(3 * round));
        kill(player, SIGKILL);
        waitpid(player, nullptr, 0);

        Preferences store = OpenStore();
        const int stars = store.GetInt("stars");
        // The store must answer with the content that was committed along with the value, even
        // when the kill came before the file itself was written.
        ASSERT_EQ(store.ReadFile("UserData/level/stars"), std::to_string(stars));
        // Nothing was changed here, so this flush only writes out a file that the killed process
        // still owed.
        store.Flush();
        ASSERT_EQ(ReadFile(Saved("UserData/level/stars")), std::to_string(stars)) << "written at the next start";
    }
}

TEST(Preferences, AFileGoesWithTheFrameThatWroteIt) {
    Preferences store = OpenStore();
    store.WriteFile("UserData/a", "one");
    store.WriteFile("UserData/b", "two");
    // A written file is held back until the flush, yet the store that holds it already answers
    // with the new content.
    EXPECT_FALSE(fs::exists(Saved("UserData/a")));
    EXPECT_EQ(store.ReadFile("UserData/a"), "one");
    store.Flush();
    EXPECT_EQ(ReadFile(Saved("UserData/a")), "one");

    store.RemoveFile("UserData/a");
    EXPECT_FALSE(store.HasFile("UserData/a"));
    // Removal is held back in the same way: gone for the store at once, on the disk only after the
    // flush.
    EXPECT_TRUE(fs::exists(Saved("UserData/a")));
    store.Flush();
    EXPECT_FALSE(fs::exists(Saved("UserData/a")));
    EXPECT_TRUE(store.HasFile("UserData/b"));

    // The folder now holds one file on the disk and one still pending, and removing it must drop
    // both.
    store.WriteFile("UserData/c", "three");
    store.RemoveFolder("UserData");
    store.Flush();
    EXPECT_FALSE(fs::exists(Saved("UserData")));
    EXPECT_FALSE(OpenStore().HasFile("UserData/c")) << "nothing of it is written again";
}

TEST(Platform, ASecondCopyCannotClaimTheSaveFolder) {
    // The harness has already opened the platform for this test, so this call is the second claim.
    EXPECT_THAT(Open, testing::ThrowsMessage<engine::FatalError>(HasSubstr("already running")));
}

TEST(ObscuredInt, ActsAsAnIntWithoutHoldingIt) {
    ObscuredInt balance = 100;
    balance -= 130;
    EXPECT_EQ(balance, -30);
    // Looks at the raw memory as two ints, neither of which may be the plain value.
    EXPECT_THAT((std::bit_cast<std::array<int, 2>>(balance)), Not(testing::Contains(-30)));
}

}  // namespace
}  // namespace platform
