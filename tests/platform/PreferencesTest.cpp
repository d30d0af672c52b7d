/*
 * Tests the preference store by writing through one object and reading the same file through
 * another. Changes reach the file through Save or, failing that, when the store is destroyed, so
 * the scopes around each store matter. The harder cases kill the process, fill the disk and
 * corrupt the file.
 */
#include "platform/preferences/Preferences.h"

#include <csignal>

#include <gtest/gtest.h>

#include "platform/files/Files.h"
#include "platform/files/TemporaryFolder.h"
#include "support/platform/FullDisk.h"

namespace {

class PreferencesTest : public testing::Test {
protected:
    TemporaryFolder folder;
    const std::filesystem::path file = folder.path() / "preferences.db";
    const std::string megabyte = std::string(1 << 20, 'v');
};

TEST_F(PreferencesTest, KeepsLongKeysLargeValuesAndDeletionsAcrossRuns) {
    const std::string longKey(5000, 'k');
    {
        Preferences store(file);
        store.SetString("old", "x");
        store.Save();
        // "old" has already been saved, so the deletion must reach the file and not just the
        // memory.
        store.DeleteAll();
        EXPECT_FALSE(store.HasKey("old"));
        // The zero byte in the middle shows that values are stored by length and do not end at the
        // first '\0'.
        store.SetString(longKey, megabyte + '\0' + "끝");
        store.SetString("empty", "");
        store.SetInt("count", -3);
        store.SetInt("dropped", 1);
        store.Save();
        // No Save follows, so the destructor has to write this deletion.
        store.DeleteKey("dropped");
    }
    const Preferences store(file);
    EXPECT_TRUE(store.GetString(longKey) == megabyte + '\0' + "끝");
    EXPECT_EQ(store.GetString("empty", "fallback"), "");
    EXPECT_EQ(store.GetInt("count"), -3);
    // Reading a string entry as a number gives the fallback.
    EXPECT_EQ(store.GetInt("empty", 7), 7);
    EXPECT_FALSE(store.HasKey("old"));
    EXPECT_FALSE(store.HasKey("dropped"));
}

TEST_F(PreferencesTest, AKilledProcessLeavesExactlyItsLastSave) {
    const auto saveAndDie = [&] {
        Preferences store(file);
        store.SetInt("stage", 1);
        store.Save();
        store.SetInt("stage", 2);
        // SIGKILL runs no destructors, so stage 2 is never written and stage 1 remains.
        std::raise(SIGKILL);
    };
    // The lambda runs in a child process, which leaves the test itself alive to inspect the file.
    EXPECT_EXIT(saveAndDie(), testing::KilledBySignal(SIGKILL), "");
    EXPECT_EQ(Preferences(file).GetInt("stage"), 1);
}

TEST_F(PreferencesTest, AFailedSaveKeepsItsChangesForTheNext) {
    {
        Preferences store(file);
        store.SetString("save", megabyte);
        // Declared after the store and so destroyed before it. The limit is gone when the store's
        // destructor writes the megabyte that Save could not.
        const FullDisk full(100'000);
        EXPECT_FALSE(store.Save());
    }
    EXPECT_TRUE(Preferences(file).GetString("save") == megabyte);
}

TEST_F(PreferencesTest, ADamagedFileIsSetAside) {
    // The temporary store writes its value when it is destroyed at the end of this statement.
    Preferences(file).SetString("save", megabyte);
    const std::string sound = ReadWholeFile(file).value();

    // Three kinds of damage: content that was never a database, a file cut in half, and a sound
    // start with 9000 bytes overwritten from offset 20,000.
    for (const std::string& damaged : {std::string(9000, '?'), sound.substr(0, sound.size() / 2),
                                       std::string(sound).replace(20'000, 9000, 9000, '\xff')}) {
        ReplaceFile(file, damaged);
        Preferences store(file);
        EXPECT_FALSE(store.HasKey("save"));
        store.SetInt("fresh", 1);
        EXPECT_TRUE(store.Save());
        // Compared with this round's content, so a later damaged file must replace the one set
        // aside earlier.
        EXPECT_TRUE(ReadWholeFile(file.string() + ".damaged") == damaged);
    }
}

}  // namespace
