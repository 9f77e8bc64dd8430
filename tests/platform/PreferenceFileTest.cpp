/*
 * Checks that stored values survive other programs, failed writes, damage and a kill. A store
 * keeps changes in memory until Update, Flush or its destructor writes them, so scopes and
 * temporaries decide when the disk changes. Results are therefore read from the file or through a
 * new store on the same path, which knows only what was written. The log is compared as well,
 * because damage must be reported once and not at each start.
 */
#include "platform/PreferenceFile.h"

#include "tests/support/LogCapture.h"
#include "tests/support/Soak.h"
#include "tests/support/TempFolder.h"

#include <gmock/gmock.h>
#include <sys/resource.h>
#include <sys/wait.h>

#include <csignal>
#include <random>

namespace carousel {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Pointee;
using Value = PreferenceStore::Value;

class PreferenceFileTest : public testing::Test {
protected:
    LogCapture log;
    TempFolder folder;
    std::filesystem::path path = folder.path / "prefs.json";
};

TEST_F(PreferenceFileTest, ValuesReachTheDiskWithinASecondAndAtExit) {
    {
        PreferenceFile store(path);
        // Every frame makes a new change, so a flush that waited for the changes to stop would not
        // come. Sixty updates of 1/60 add up to the one second allowed.
        for (int frame = 0; frame < 60; ++frame) {
            store.Set("Money", frame);
            store.Update(1.0f / 60);
        }
        EXPECT_TRUE(PreferenceFile(path).Find("Money")) << "changes must not put the flush off";
        store.Set("Rate", 3.0f);
        store.Set("Levels", std::string("[{\"ID\":0}]"));
    }
    const PreferenceFile store(path);
    EXPECT_THAT(store.Find("Money"), Pointee(Value(59)));
    // Value compares the type too, so 3.0 must come back as a float and not as the integer 3.
    EXPECT_THAT(store.Find("Rate"), Pointee(Value(3.0f)));
    EXPECT_THAT(store.Find("Levels"), Pointee(Value("[{\"ID\":0}]")));
    EXPECT_THAT(log.lines, IsEmpty());
}

TEST_F(PreferenceFileTest, TwoProgramsOnOneFileKeepEachOthersChanges) {
    folder.Write("prefs.json", R"({"Money":1,"Levels":"old","Obsolete":0})");
    // Both read the file before either writes, so the game still holds the old Levels when it
    // flushes. It must write only the keys it changed itself.
    PreferenceFile game(path);
    PreferenceFile editor(path);
    editor.Set("Levels", std::string("new"));
    editor.Flush();
    game.Set("Money", 2);
    game.Delete("Obsolete");
    game.Flush();

    const PreferenceFile store(path);
    EXPECT_THAT(store.Find("Levels"), Pointee(Value("new")));
    EXPECT_THAT(store.Find("Money"), Pointee(Value(2)));
    EXPECT_EQ(store.Find("Obsolete"), nullptr);

    game.Set("Levels", std::string("stale"));
    game.Flush();
    // The editor already holds this value, but the file no longer does, so being equal to its own
    // copy must not cancel the write.
    editor.Set("Levels", std::string("new"));
    editor.Flush();
    EXPECT_THAT(PreferenceFile(path).Find("Levels"), Pointee(Value("new")))
        << "saving the same again must reach the file";
}

TEST_F(PreferenceFileTest, AFailedWriteKeepsTheOldFileAndIsTriedAgain) {
    folder.Write("prefs.json", R"({"Money":1})");
    PreferenceFile store(path);
    // New contents go to the .tmp file first. Linked to /dev/full, it can be opened but writing
    // fails for lack of space, before prefs.json is touched.
    std::filesystem::create_symlink("/dev/full", folder.path / "prefs.json.tmp");
    store.Set("Money", 2);
    store.Flush();
    EXPECT_THAT(log.Errors(), ElementsAre(HasSubstr("Cannot save")));
    EXPECT_EQ(folder.Read("prefs.json"), R"({"Money":1})");

    std::filesystem::remove(folder.path / "prefs.json.tmp");
    store.Update(10);
    EXPECT_THAT(PreferenceFile(path).Find("Money"), Pointee(Value(2)));
}

TEST_F(PreferenceFileTest, EveryDamagedFileIsReportedOnceAndKept) {
    // An empty file, one cut short, one with the wrong outer type, nesting deep enough to exhaust
    // a recursive parser, and valid JSON with values that do not fit: null, a list, a number
    // beyond a 32-bit int and one beyond a float.
    const std::string damaged[] = {"", "{\"Money\":", "[1]", std::string(100'000, '['),
                                   R"({"a":null,"b":[1],"c":99999999999,"d":1e300})"};
    for (int number = 1; const std::string& contents : damaged) {
        log.lines.clear();
        folder.Write("prefs.json", contents);
        PreferenceFile(path).ReportDamage();
        PreferenceFile(path).ReportDamage();

        const std::string copy =
            "prefs.json.bad" + (number > 1 ? '.' + std::to_string(number) : "");
        EXPECT_THAT(log.Errors(), ElementsAre(testing::EndsWith(copy)));
        EXPECT_EQ(folder.Read(copy), contents);
        ++number;
    }
}

TEST_F(PreferenceFileTest, DamageDoneWhileItIsOpenIsAlsoReportedOnceAndKept) {
    PreferenceFile store(path);
    store.Set("CurrentLevel", 7);
    store.Flush();
    for (int money = 0; const std::string copy : {"prefs.json.bad", "prefs.json.bad.2"}) {
        log.lines.clear();
        folder.Write("prefs.json", "{\"Money\":");
        // Without a change there would be nothing to flush. The flush is what meets the damaged
        // file, and it must set that aside before writing its own.
        store.Set("Money", ++money);
        store.Flush();
        EXPECT_THAT(log.Errors(), ElementsAre(testing::EndsWith(copy)));
        EXPECT_EQ(folder.Read(copy), "{\"Money\":");
    }

    // A folder in the file's place is unreadable even to root.
    std::filesystem::remove(path);
    std::filesystem::create_directory(path);
    store.Set("Money", 3);
    store.Flush();
    EXPECT_TRUE(is_directory(folder.path / "prefs.json.bad.3"));
    EXPECT_THAT(PreferenceFile(path).Find("CurrentLevel"), Pointee(Value(7)));
}

/// While it lives, files can be made but nothing can be written to them.
class FullDisk {
public:
    FullDisk() {
        getrlimit(RLIMIT_FSIZE, &usual);
        // Only the soft limit is lowered, since a process without privileges cannot raise a
        // lowered hard limit again.
        const rlimit nothing{0, usual.rlim_max};
        setrlimit(RLIMIT_FSIZE, &nothing);
    }
    ~FullDisk() {
        setrlimit(RLIMIT_FSIZE, &usual);
        std::signal(SIGXFSZ, usualHandler);
    }

private:
    rlimit usual{};
    // A write past the limit raises SIGXFSZ, which by default ends the process; ignored, it lets
    // the write fail with an error. As a member initialiser this runs before the constructor
    // lowers the limit.
    void (*usualHandler)(int) = std::signal(SIGXFSZ, SIG_IGN);
};

TEST_F(PreferenceFileTest, AFullDiskLeavesADamagedFileWhereItIs) {
    const std::string original = R"({"Money":777,"MusicValue":null})";
    folder.Write("prefs.json", original);
    {
        const FullDisk fullDisk;
        PreferenceFile(path).ReportDamage();
    }
    EXPECT_THAT(log.Errors(), ElementsAre(HasSubstr("is damaged"), HasSubstr("Cannot save")));
    EXPECT_EQ(folder.Read("prefs.json"), original);

    PreferenceFile(path).ReportDamage();
    EXPECT_EQ(folder.Read("prefs.json.bad"), original) << "no stump of a copy may take its name";
}

TEST_F(PreferenceFileTest, IsWrittenThroughALinkWhetherOrNotItsTargetIsThereYet) {
    std::filesystem::create_directory(folder.path / "synced");
    std::filesystem::create_symlink("synced/save.json", path);
    for (const int money : {1, 2}) {
        // The store is a temporary, so it writes at the end of this statement. A new file put in
        // the link's place would leave the target without the value.
        PreferenceFile(path).Set("Money", money);
        EXPECT_TRUE(is_symlink(path));
        EXPECT_THAT(PreferenceFile(folder.path / "synced/save.json").Find("Money"),
                    Pointee(Value(money)));
    }
}

// Runs in the child and must not return, or the child would go on with the tests. The letter
// follows from the count, 27 giving b, so a file mixed from two flushes shows. Closing the pipe
// tells the parent that the first flush is done.
[[noreturn]] void FlushForEver(const std::filesystem::path& path, int started) {
    PreferenceFile store(path);
    for (int count = 0;; ++count) {
        store.Set("Count", count);
        store.Set("Echo", std::string(50'000, static_cast<char>('a' + count % 26)));
        store.Flush();
        if (count == 0)
            close(started);
    }
}

TEST_F(PreferenceFileTest, AKillDuringAFlushLeavesAWholeFile) {
    std::mt19937 random(1);
    for (int round = 0; round < Rounds(20, 200); ++round) {
        int started[2];
        ASSERT_EQ(pipe(started), 0);
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0)
            FlushForEver(path, started[1]);

        // The parent must give up its own writing end, or the read below would wait for ever. It
        // returns 0 once the child has closed the other.
        close(started[1]);
        char nothing;
        ASSERT_EQ(read(started[0], &nothing, 1), 0);
        close(started[0]);
        usleep(random() % 20'000);
        kill(child, SIGKILL);
        // The child must be gone before the file is opened, so that nothing is still writing to
        // it.
        waitpid(child, nullptr, 0);

        const PreferenceFile store(path);
        ASSERT_TRUE(store.Find("Count"));
        const char letter = static_cast<char>('a' + std::get<int>(*store.Find("Count")) % 26);
        ASSERT_THAT(store.Find("Echo"), Pointee(Value(std::string(50'000, letter))));
    }
    EXPECT_THAT(log.lines, IsEmpty());
}

} // namespace
} // namespace carousel
