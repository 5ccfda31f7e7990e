#include <sys/resource.h>

#include <csignal>

#include "engine/core/static.h"
#include "platform/data_folder.h"
#include "platform/device.h"
#include "platform/preferences.h"
#include "platform/stand_in.h"
#include "support/engine_test.h"

using namespace Platform;

class StorageTest : public EngineTest {
protected:
    TemporaryFolder Folder;
    DataFolder Data{Folder.Root()};
    const Path File = Folder.Root() / "preferences.json";
};

TEST_F(StorageTest, PreferencesKeepTheirTypesAcrossRuns) {
    Preferences::SetInt("int", -3);
    Preferences::SetFloat("float", 2);
    Preferences::SetString("text", "żółw \"\n");
    Preferences::SetInt("gone", 1);
    Preferences::DeleteKey("gone");
    Preferences::Save();
    Engine::ResetStatics();

    EXPECT_EQ(Preferences::GetInt("int"), -3);
    EXPECT_EQ(Preferences::GetFloat("float"), 2);
    EXPECT_EQ(Preferences::GetString("text"), "żółw \"\n");
    EXPECT_EQ(Preferences::GetInt("text", 9), 9);
    EXPECT_FALSE(Preferences::HasKey("gone"));
}

TEST_F(StorageTest, DamagedPreferencesAreSetAside) {
    for (const char* damaged : {"", "{\"coins\": 1", "[1]", "\xFF\xFE"}) {
        ASSERT_TRUE(Files::WriteAtomically(File, damaged));
        Engine::ResetStatics();
        EXPECT_EQ(Preferences::GetInt("coins", 5), 5);
        EXPECT_EQ(Files::Read(File.string() + ".damaged"), damaged);
        EXPECT_FALSE(Files::Exists(File));
    }
}

TEST_F(StorageTest, AFullDiskLeavesTheOldFileWhole) {
    ASSERT_TRUE(Files::WriteAtomically(File, "old"));
    rlimit usual{};
    getrlimit(RLIMIT_FSIZE, &usual);
    const rlimit tiny{8, usual.rlim_max};
    std::signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &tiny);
    const bool written = Files::WriteAtomically(File, "far too long for this disk");
    setrlimit(RLIMIT_FSIZE, &usual);

    EXPECT_FALSE(written);
    EXPECT_EQ(Files::Read(File), "old");
    EXPECT_FALSE(Files::Exists(File.string() + ".tmp"));
}

TEST_F(StorageTest, AFileIsReadWholeWhateverItsSizeOrWhetherItTellsIt) {
    for (const std::size_t size : {0UL, 1UL, 65536UL, 65537UL, 300001UL}) {
        std::string bytes(size, 'a');
        for (std::size_t index = 0; index < size; index += 97) bytes[index] = static_cast<char>('b' + index % 20);
        ASSERT_TRUE(Files::WriteAtomically(File, bytes));
        EXPECT_EQ(Files::Read(File), bytes) << size;
    }
    // The system's own files say they are empty, and are read on to their end.
    EXPECT_NE(Files::Read("/proc/self/status").value_or("").find("VmRSS:"), std::string::npos);
    EXPECT_EQ(Files::Read(Folder.Root() / "missing"), std::nullopt);
}

TEST_F(StorageTest, TheVibrationLogGoesOnWhereverItsFileWentMeanwhile) {
    const Path log = StandIn::File("vibration.log");
    Device::Vibrate("first");
    Device::FlushVibrations();
    Files::Remove(log);
    Device::Vibrate("after its file was removed");
    Device::FlushVibrations();
    EXPECT_EQ(Files::Read(log), "after its file was removed\n");

    // A log past its size starts again.
    ASSERT_TRUE(Files::WriteAtomically(log, std::string(70 * 1024, 'x')));
    Device::Vibrate("new");
    Device::Vibrate("and on");
    Device::FlushVibrations();
    EXPECT_EQ(Files::Read(log), "new\nand on\n");

    // The next data folder has a log of its own, even for pulses not yet written as it opened.
    Device::Vibrate("before");
    {
        const TemporaryFolder other;
        const DataFolder otherData{other.Root()};
        Device::Vibrate("elsewhere");
        Device::FlushVibrations();
        EXPECT_EQ(Files::Read(StandIn::File("vibration.log")), "elsewhere\n");
    }
    EXPECT_EQ(Files::Read(log), "new\nand on\nbefore\n");
}
