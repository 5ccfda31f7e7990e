/*
 * Exercises what is kept on disk: files written behind by a queue, journals, preferences, the
 * analytics consent and the vibration log. Each test works in a temporary data folder of its own.
 * Several keep the queue's worker busy first, so that writes are still waiting when the test
 * reads, removes or resets, and then call FileQueue::Finish before looking at the disk.
 * Engine::ResetStatics plays the start of a new run, after which values have to come from what was
 * stored.
 */
#include <sys/resource.h>

#include <csignal>
#include <fstream>
#include <future>
#include <nlohmann/json.hpp>
#include <thread>

#include "engine/core/static.h"
#include "platform/data_folder.h"
#include "platform/device.h"
#include "platform/file_queue.h"
#include "platform/preferences.h"
#include "platform/reporting/journal.h"
#include "platform/reporting/product_analytics.h"
#include "platform/stand_in.h"
#include "support/engine_test.h"

using namespace Platform;
using Json = nlohmann::json;

class StorageTest : public EngineTest {
protected:
    /// Keeps the file queue busy for a moment, so that what is handed over next waits its turn.
    static void KeepTheQueueBusy() {
        FileQueue::Post("busy", [] { std::this_thread::sleep_for(std::chrono::milliseconds(100)); });
    }

    /// As the disk has it, without waiting for the queue.
    static std::string OnTheDisk(const Path& file) {
        std::ifstream in(file);
        return {std::istreambuf_iterator<char>(in), {}};
    }

    // The order matters: the data folder opens in the temporary one and, destroyed in reverse,
    // closes before that goes.
    TemporaryFolder Folder;
    DataFolder Data{Folder.Root()};
    const Path File = Folder.Root() / "preferences.json";
};

/// Keeps the file queue's worker until let go.
class HeldQueue {
public:
    HeldQueue() {
        FileQueue::Post("held", [let = _let.get_future().share()] { let.wait(); });
    }
    HeldQueue(const HeldQueue&) = delete;
    HeldQueue& operator=(const HeldQueue&) = delete;
    ~HeldQueue() { Let(); }

    void Let() {
        // Setting a promise twice throws, so the flag lets a test let go early and the destructor
        // call this again.
        if (!std::exchange(_isLet, true)) _let.set_value();
    }

private:
    std::promise<void> _let;
    bool _isLet = false;
};

TEST_F(StorageTest, WritesBehindKeepTheirOrderAndWriteAFileOnceForItsNewestText) {
    const Path other = Folder.Root() / "other.json";
    std::vector<std::string> written;
    const auto note = [&written](const std::string& text) {
        return [&written, text](bool isWritten) {
            if (isWritten) written.push_back(text);
        };
    };
    // With the worker held, all three writes are sure to be waiting together.
    HeldQueue held;
    FileQueue::WriteAtomically(File, "first", note("first"));
    FileQueue::WriteAtomically(other, "other", note("other"));
    FileQueue::WriteAtomically(File, "second", note("second"));
    EXPECT_FALSE(std::filesystem::exists(other));

    held.Let();
    // A read sees the newest text handed over, whether or not it has reached the disk.
    EXPECT_EQ(Files::Read(File), "second");
    FileQueue::Finish();
    // The second text took the first one's place in the queue, ahead of the other file, and the
    // first was not reported as written.
    EXPECT_EQ(written, (std::vector<std::string>{"second", "other"}));
    EXPECT_EQ(OnTheDisk(other), "other");
}

TEST_F(StorageTest, AJournalsLinesComeInTheirOrderAndAJournalRemovedMeanwhileStaysRemoved) {
    const Journal journal("lines");
    KeepTheQueueBusy();
    for (const char* text : {"one", "two", "three"}) journal.Write(JournalLine("line").Text("text", text));
    EXPECT_EQ(Files::Read(journal.File()),
              "{\"type\":\"line\",\"text\":\"one\"}\n"
              "{\"type\":\"line\",\"text\":\"two\"}\n"
              "{\"type\":\"line\",\"text\":\"three\"}\n");

    KeepTheQueueBusy();
    journal.Write(JournalLine("line"));
    // The line is still waiting here; written after the removal, it would bring the file back.
    Files::Remove(journal.File());
    FileQueue::Finish();
    EXPECT_FALSE(std::filesystem::exists(journal.File()));
}

TEST_F(StorageTest, PreferencesKeepTheirTypesAcrossRuns) {
    Preferences::SetInt("int", -3);
    Preferences::SetFloat("float", 2);
    Preferences::SetString("text", "żółw \"\n");
    Preferences::SetInt("gone", 1);
    Preferences::DeleteKey("gone");
    // Read again while the write is still waiting.
    KeepTheQueueBusy();
    Preferences::Save();
    Engine::ResetStatics();

    EXPECT_EQ(Preferences::GetInt("int"), -3);
    EXPECT_EQ(Preferences::GetFloat("float"), 2);
    EXPECT_EQ(Preferences::GetString("text"), "żółw \"\n");
    // A value of another type counts as absent, so the caller's default comes back.
    EXPECT_EQ(Preferences::GetInt("text", 9), 9);
    EXPECT_FALSE(Preferences::HasKey("gone"));
}

// A refusal given in one run holds in the next from the service's start, before the consent flow has told it again,
// and lasts until the signals are given anew.
TEST_F(StorageTest, TheProductAnalyticsKeepsARefusalIntoTheNextRun) {
    ProductAnalytics::Start();
    ProductAnalytics::SetConsent({.AnalyticsStorage = false});
    FileQueue::Finish();
    Engine::ResetStatics();

    EXPECT_TRUE(ProductAnalytics::Consent().AnalyticsStorage) << "known only once the service starts";
    ProductAnalytics::Start();
    EXPECT_FALSE(ProductAnalytics::Consent().AnalyticsStorage);

    // Default signals grant the storage, which has to replace the refusal kept from the run
    // before.
    ProductAnalytics::SetConsent({});
    FileQueue::Finish();
    Engine::ResetStatics();
    ProductAnalytics::Start();
    EXPECT_TRUE(ProductAnalytics::Consent().AnalyticsStorage);
}

TEST_F(StorageTest, AFolderClosesWithItsPreferencesOnTheDiskAndAFailedWriteIsMadeAgain) {
    const TemporaryFolder other;
    const Path file = other.Root() / "preferences.json";
    {
        const DataFolder data{other.Root()};
        // A folder standing where the temporary file goes makes the write fail.
        std::filesystem::create_directory(file.string() + ".tmp");
        Preferences::SetInt("coins", 3);
        Preferences::Save();
        FileQueue::Finish();
        EXPECT_EQ(TakeErrors().Count(), 1);

        std::filesystem::remove(file.string() + ".tmp");
        KeepTheQueueBusy();
        // Nothing has changed since the failed write, so this saves only if that failure left the
        // preferences marked as unsaved. The queue is busy, so closing the folder has to wait for
        // the write.
        Preferences::Save();
    }
    // Parsing without exceptions turns a missing or cut file into a failed comparison rather than
    // a throw.
    EXPECT_EQ(Json::parse(OnTheDisk(file), nullptr, false), Json({{"coins", 3}}));
}

TEST_F(StorageTest, DamagedPreferencesAreSetAside) {
    // Empty, cut short, valid JSON that is not an object, and bytes that are not UTF-8.
    for (const char* damaged : {"", "{\"coins\": 1", "[1]", "\xFF\xFE"}) {
        ASSERT_TRUE(Files::WriteAtomically(File, damaged));
        // Forgets the loaded preferences, so that the next read loads the damaged file.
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
    // A limit of 8 bytes on a file's size plays the full disk: the 26 bytes written below run into
    // it partway.
    const rlimit tiny{8, usual.rlim_max};
    // By default this signal ends the process; ignored, the write returns an error instead.
    std::signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &tiny);
    const bool written = Files::WriteAtomically(File, "far too long for this disk");
    // The limit binds the whole process, so it is lifted before anything else writes.
    setrlimit(RLIMIT_FSIZE, &usual);

    EXPECT_FALSE(written);
    EXPECT_EQ(Files::Read(File), "old");
    EXPECT_FALSE(Files::Exists(File.string() + ".tmp"));
}

TEST_F(StorageTest, AFileIsReadWholeWhateverItsSizeOrWhetherItTellsIt) {
    // The sizes include nothing, a single byte, 64 KiB exactly and one byte past it, where reading
    // in blocks could go wrong.
    for (const std::size_t size : {0UL, 1UL, 65536UL, 65537UL, 300001UL}) {
        std::string bytes(size, 'a');
        // Every 97th byte differs from the filler, and by its place: index 97 gets 's', 17 after
        // 'b'. A block lost, repeated or moved then shows.
        for (std::size_t index = 0; index < size; index += 97) bytes[index] = static_cast<char>('b' + index % 20);
        ASSERT_TRUE(Files::WriteAtomically(File, bytes));
        EXPECT_EQ(Files::Read(File), bytes) << size;
    }
    // The system's own files say they are empty, and are read on to their end.
    EXPECT_NE(Files::Read("/proc/self/status").value_or("").find("VmRSS:"), std::string::npos);
    EXPECT_EQ(Files::Read(Folder.Root() / "missing"), std::nullopt);
}

TEST_F(StorageTest, TheVibrationLogGoesOnWhereverItsFileWentMeanwhile) {
    // Taken while the fixture's folder is the open one, so it still names that folder's log once
    // another opens.
    const Path log = StandIn::File("vibration.log");
    Device::Vibrate("first");
    Device::FlushVibrations();
    Files::Remove(log);
    Device::Vibrate("after its file was removed");
    Device::FlushVibrations();
    EXPECT_EQ(Files::Read(log), "after its file was removed\n");

    // A log past its size starts again.
    ASSERT_TRUE(Files::WriteAtomically(log, std::string(70 * 1024, 'x')));
    // The 70 KiB already there make the log start again, but only once: the second pulse is added
    // after the first.
    Device::Vibrate("new");
    Device::Vibrate("and on");
    Device::FlushVibrations();
    EXPECT_EQ(Files::Read(log), "new\nand on\n");

    // The next data folder has a log of its own, even for pulses not yet written as it opened.
    Device::Vibrate("before");
    {
        const TemporaryFolder other;
        // Opened while "before" may still be unwritten; that pulse belongs to the first folder's
        // log, as the last check shows.
        const DataFolder otherData{other.Root()};
        Device::Vibrate("elsewhere");
        Device::FlushVibrations();
        EXPECT_EQ(Files::Read(StandIn::File("vibration.log")), "elsewhere\n");
    }
    EXPECT_EQ(Files::Read(log), "new\nand on\nbefore\n");
}
