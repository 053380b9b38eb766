/*
 * Checks what a key-value store keeps through closing, damage, a blocked path, a failed write and
 * a killed process. Changes stay in memory until flush() writes them, so a second Store on the
 * same file shows what really got there. A file that cannot be used is kept under a ".damaged-"
 * name with a number, and a new one takes its place. The property list reader is covered too, and
 * the kill test forks a writer and so does without the engine fixture.
 */
#include "engine/files.h"
#include "engine/store.h"
#include "support/engine_test.h"
#include "support/store_blockers.h"

#include <csignal>
#include <fstream>
#include <set>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace engine;
using namespace std::string_literals;

namespace {

class StoreFile : public EngineTest {
protected:
    const std::filesystem::path file = folder / "other.db";
};

TEST_F(StoreFile, KeepsWhatWasFlushedWithItsType) {
    // The s suffix takes the literal's full length, so the zero byte and what follows it belong to
    // the string. The quote would end an SQL string that was put together without escaping.
    const std::string odd = "'); DROP TABLE entries; --\0\xFF"s;
    {
        Store first(file);
        first.setBool("flag", true);
        first.setInt("number", -7);
        first.setString(odd, odd);
        first.setString("digits", "007");
        first.flush();
        // Setting the value that is already there leaves nothing to flush. The change after it is
        // never flushed, and closing must not write it.
        first.setInt("number", -7);
        EXPECT_TRUE(first.isFlushed());
        first.setInt("unflushed", 1);
    }
    const Store second(file);
    const std::map<std::string, Store::Value> expected{{"flag", true}, {"number", -7}, {odd, odd}, {"digits", "007"s}};
    EXPECT_EQ(second.values(), expected);
    // Strings are not converted: asked for as an int, "007" gives the default.
    EXPECT_EQ(second.getInt("digits", 3), 3);
}

TEST_F(StoreFile, ADamagedOneIsSetAsideAndNeverOverwritten) {
    const auto launchAndStore = [&] {
        Store fresh(file);
        EXPECT_TRUE(fresh.values().empty());
        // Makes the file longer than the 9000 bytes that are kept of it below.
        fresh.setString("name", std::string(20'000, 'a'));
        fresh.flush();
        EXPECT_TRUE(fresh.isFlushed());
    };
    const std::string garbage(5000, 'x');
    writeFile(file, garbage);
    launchAndStore();
    // This one begins as a real database and breaks off, while the garbage never was one.
    const std::string cutOff = files().read(file)->substr(0, 9000);
    writeFile(file, cutOff);
    launchAndStore();

    EXPECT_EQ(files().read(file.string() + ".damaged-1"), garbage);
    EXPECT_EQ(files().read(file.string() + ".damaged-2"), cutOff);

    // A journal beside it is the last trace of what it held, and goes with it.
    writeFile(file, garbage);
    const std::string journal(3000, 'j');
    writeFile(file.string() + "-journal", journal);
    launchAndStore();
    EXPECT_EQ(files().read(file.string() + ".damaged-3"), garbage);
    EXPECT_EQ(files().read(file.string() + ".damaged-3-journal"), journal);
    // Nothing of it is left beside the new one.
    std::set<std::string> beside;
    for (const auto& entry : std::filesystem::directory_iterator(folder / "")) {
        const std::string name = entry.path().filename();
        if (name.starts_with(file.filename().string()) && !name.starts_with(file.filename().string() + ".damaged-"))
            beside.insert(name);
    }
    EXPECT_THAT(beside, testing::ElementsAre(file.filename()));
}

TEST_F(StoreFile, WhatBlocksItsPlaceIsSetAsideAndANewOneKeepsWhatIsFlushed) {
    for (const StoreBlocker& blocker : storeBlockers) {
        SCOPED_TRACE(blocker.name);
        const std::filesystem::path store = folder / blocker.name / Store::fileName;
        const std::filesystem::path outside = folder / (blocker.name + " outside"s);
        std::filesystem::create_directory(store.parent_path());
        std::filesystem::create_directory(outside);
        {
            Store earlier(store);
            earlier.setString("kept", "yes");
            earlier.flush();
        }
        // Only a companion can stand beside a store.
        if (!*blocker.ending) std::filesystem::remove(store);
        blocker.make(store.string() + blocker.ending, outside);
        // Compared again at the end: setting a blocker aside must neither change it nor reach
        // through it into the folder outside.
        const auto outsideBefore = snapshotOf(outside), blockerBefore = snapshotOf(store.string() + blocker.ending);

        testing::internal::CaptureStderr();
        {
            Store blocked(store);
            blocked.setString("name", "Ada");
            blocked.flush();
            EXPECT_TRUE(blocked.isFlushed());
        }
        const std::string aside = store.string() + ".damaged-1" + blocker.ending;
        EXPECT_THAT(testing::internal::GetCapturedStderr(), testing::HasSubstr("is set aside as " + aside));
        const Store reopened(store);
        EXPECT_EQ(reopened.getString("name"), "Ada");
        // With a blocked companion the database itself stays, and its older entry with it. A
        // blocker under the store's own name stands where the earlier file was removed.
        EXPECT_EQ(reopened.getString("kept"), *blocker.ending ? "yes" : "");
        // symlink_status does not follow links, so this is the type of the blocker itself.
        EXPECT_EQ(std::filesystem::symlink_status(aside).type(), blocker.type);
        EXPECT_EQ(snapshotOf(aside), blockerBefore);
        EXPECT_EQ(snapshotOf(outside), outsideBefore);
    }
}

TEST_F(StoreFile, OfWhatAnEarlierVersionSetAsideOpenOnlyTheCopiesOfItsDatabaseAreMadePrivate) {
    namespace fs = std::filesystem;
    {
        Store earlier(file);
        earlier.setString("name", "Ada");
        earlier.flush();
        // Copied while the store is open, because SQLite removes the -wal file when the last
        // connection closes.
        fs::copy_file(file, file.string() + ".damaged-1");
        fs::copy_file(file.string() + "-wal", file.string() + ".damaged-1-wal");
    }
    // These have the names of copies but hold no database, so their contents and modes must stay.
    writeOutside(file.string() + ".damaged-2", "Buy milk.\n");
    writeOutside(file.string() + ".damaged-2-wal", "#!/bin/sh\n");
    // The database gives its mode to the files that it makes beside it.
    for (const char* loose : {"", ".damaged-1", ".damaged-1-wal"})
        fs::permissions(file.string() + loose, outsideMode);
    const auto theirsBefore = snapshotOf(file.string() + ".damaged-2");

    const Store reopened(file);
    EXPECT_EQ(reopened.getString("name"), "Ada");
    // The store is still open here, without which there would be no -wal and -shm to look at.
    for (const char* own : {"", "-wal", "-shm", ".damaged-1", ".damaged-1-wal"})
        EXPECT_EQ(fs::status(file.string() + own).permissions(), privateFile) << own;
    EXPECT_EQ(snapshotOf(file.string() + ".damaged-2"), theirsBefore);
    EXPECT_EQ(fs::status(file.string() + ".damaged-2-wal").permissions(), outsideMode);
}

TEST_F(StoreFile, AFailedWriteKeepsTheOldContentsAndIsTriedAgain) {
    Store full(file);
    full.setString("name", "old");
    full.flush();

    rlimit usual{};
    getrlimit(RLIMIT_FSIZE, &usual);
    const rlimit small{100'000, usual.rlim_max};
    // Writing past the limit raises SIGXFSZ, which by default ends the process. Ignored, it leaves
    // the write to fail with an error. The hard limit stays as it was, so that the soft one can be
    // raised again.
    std::signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &small);
    full.setString("name", "new");
    // Ten times the limit. The new name alone would fit, so reading "old" afterwards shows that a
    // flush is stored whole or not at all.
    full.setString("ballast", std::string(1'000'000, 'b'));
    full.flush();
    setrlimit(RLIMIT_FSIZE, &usual);

    EXPECT_EQ(Store(file).getString("name"), "old");
    // Nothing is set again: the changes of the failed flush are still waiting.
    full.flush();
    EXPECT_EQ(Store(file).getString("name"), "new");
}

TEST_F(StoreFile, APropertyListGivesItsStringsAndPassesOverTheRest) {
    const std::string list = folder / "list.plist";
    writeFile(list, "<plist><dict><key>skipped</key><array/><key>Tea &amp; cake</key><dict><key>n</key>"
                    "<integer>1</integer><key>fr</key><string>Thé\n</string></dict></dict></plist>");
    // The array and the integer are passed over, the entity is decoded and the line break kept. A
    // list that is cut short gives nothing, not a part.
    EXPECT_EQ(readPropertyList(list), (PropertyList{{"Tea & cake", {{"fr", "Thé\n"}}}}));
    writeFile(list, "<plist><dict><key>cut");
    EXPECT_TRUE(readPropertyList(list).empty());
}

// Tells `channel` of each count once it is flushed. Should no one kill it, the closed channel or the alarm ends it.
[[noreturn]] void countUntilKilled(const std::filesystem::path& file, int channel) {
    alarm(60);
    Store doomed(file);
    // Goes on from the count that the round before left in the file.
    for (int count = doomed.getInt("count") + 1;; ++count) {
        doomed.setInt("count", count);
        // std::stoi reads the digits and stops at the spaces. The padding gives each flush more to
        // write, and so more time in which to be killed.
        doomed.setString("echo", std::to_string(count) + std::string(50'000, ' '));
        doomed.flush();
        if (write(channel, &count, sizeof count) < 0) _exit(1);
    }
}

// Without the engine, which starts threads: a forked copy would inherit the locks they hold, and no one to free them.
TEST(StoreAlone, AKillDuringFlushesLeavesAWholeOneAndLosesNone) {
    const TempFolder folder;
    const std::filesystem::path file = folder / "store.db";
    for (int round = 0; round < 20; ++round) {
        int channel[2];
        ASSERT_EQ(pipe(channel), 0);
        const pid_t writer = fork();
        ASSERT_GE(writer, 0);
        if (writer == 0) {
            close(channel[0]);
            countUntilKilled(file, channel[1]);
        }
        // While the parent held this end open, the loop that empties the pipe would never see its
        // end.
        close(channel[1]);
        int flushed = 0;
        ASSERT_GT(read(channel[0], &flushed, sizeof flushed), 0) << "the writer ended before its first flush";
        // Waits from 0 to 5.7 ms, so that the kills fall at different moments.
        usleep(round * 300);
        kill(writer, SIGKILL);
        waitpid(writer, nullptr, 0);
        while (read(channel[0], &flushed, sizeof flushed) > 0) {
        }
        close(channel[0]);

        const Store survivor(file);
        // The count may be ahead of the channel: killed between the flush and the write, the
        // writer has stored 8, say, but told of 7.
        EXPECT_GE(survivor.getInt("count"), flushed);
        EXPECT_EQ(survivor.getInt("count"), std::stoi(survivor.getString("echo", "0")));
    }
}

} // namespace
