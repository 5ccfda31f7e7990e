/*
 * Checks how saves are encrypted, numbered, rotated and recovered in a folder on the disk.
 * SaveFiles does the reading and writing and is tested on planted files. SaveWriter puts it behind
 * a background queue, where the tests look at the order of writes and at shutdown. Files are
 * planted with Put and the folder is listed with Names after each step.
 */
#include "playerdata/saves/save_files.h"

#include <gmock/gmock.h>

#include <future>

#include "platform/build_settings.h"
#include "platform/data_folder.h"
#include "platform/file_queue.h"
#include "platform/preferences.h"
#include "playerdata/saves/save_writer.h"
#include "support/engine_test.h"

namespace {

using namespace Code;
using testing::ElementsAre;
namespace Files = Platform::Files;

class SaveFilesTest : public EngineTest {
protected:
    SaveFiles Open() const { return {Folder, Cipher}; }

    // The bytes go in as given, so a test decides whether a file is encrypted, and with which key.
    void Put(const std::string& name, std::string_view bytes) const {
        ASSERT_TRUE(Files::WriteAtomically(Folder / name, bytes));
    }

    static std::vector<std::string> Names(const Platform::Path& folder) {
        std::vector<std::string> names;
        for (const Platform::Path& file : Files::List(folder)) names.push_back(file.filename());
        return names;
    }

    /// The newest text that starts like a save.
    static std::string ReadNewest(SaveFiles& files) {
        std::string found;
        // Returning false refuses a text and sends the search on to an older file. If all are
        // refused, the result stays empty.
        files.ReadNewest([&](const std::string& text) {
            if (text.starts_with("save")) found = text;
            return !found.empty();
        });
        return found;
    }

    // Files with "flag" in their name are deleted at a load; the folder's name must not count.
    const Platform::Path Folder = Platform::DataFolder::Root() / "flagship";
    const AES Cipher = AES::FromBuildSettings();
};

TEST_F(SaveFilesTest, TheOpensslToolReadsASave) {
    const std::string text = R"({"Coins":5,"SelectedSkin":"fox"} )";
    const auto readWithTheTool = [this](const char* file, std::string_view password, std::string_view salt,
                                        std::string_view iv) {
        // The key is 16 bytes of PBKDF2 with SHA-1 over 1000 rounds, and the IV is the first 16
        // characters of its setting. The command changes into the folder first, so file names are
        // relative, and it needs openssl on the path.
        const std::string command = Format(
            "cd '{0}' && openssl enc -d -aes-128-cfb8 -in {4} -out plain -iv $(printf %.16s '{3}' | od -An -tx1 | tr "
            "-d ' ') -K $(openssl kdf -keylen 16 -kdfopt digest:SHA1 -kdfopt iter:1000 -kdfopt 'pass:{1}' -kdfopt "
            "'salt:{2}' PBKDF2 | tr -d :)",
            Folder.string(), password, salt, iv, file);
        EXPECT_EQ(std::system(command.c_str()), 0);
        return Files::Read(Folder / "plain");
    };
    // The text is filled up with zero bytes to whole blocks of 16: 33 + 15 = 48. The tool does not
    // strip them.
    const std::string padded = text + std::string(15, '\0');

    Open().Write(text);
    const auto setting = [](const char* key) { return Platform::BuildSettings::Get(key); };
    EXPECT_EQ(readWithTheTool("SaveModel1.bytes", setting("savePassword"), setting("saveSalt"), setting("saveIv")),
              padded);
    // A password longer than a block of the digest is hashed before it keys the derivation.
    const std::string longPassword(100, 'p');
    // A block of SHA-1 is 64 bytes, so 100 characters are past the limit.
    Put("long.bytes", AES(longPassword, "salt", "0123456789abcdef").Encrypt(text));
    EXPECT_EQ(readWithTheTool("long.bytes", longPassword, "salt", "0123456789abcdef"), padded);
}

TEST_F(SaveFilesTest, UnreadableFilesAreSetAsideAndThreeSavesAreKept) {
    Put("SaveModel8.bytes", Cipher.Encrypt("save 8"));
    Put("SaveModel9.bytes", Cipher.Encrypt("save 9"));
    Put("SaveModel10.bytes", AES("other.game", "salt", "0123456789abcdef").Encrypt("save 10"));
    Put("SaveModelflag.bytes", "x");
    Put("temp.sav.bytes", "half a save");

    SaveFiles files = Open();
    // Numbers are compared as numbers, so 10 is tried before 9. Its foreign key yields no save
    // text, and it is moved away.
    EXPECT_EQ(ReadNewest(files), "save 9");
    EXPECT_THAT(Names(Folder / "CorruptedFiles"), ElementsAre("SaveModel10.bytes"));

    // The 10 set aside still counts, both for the next number and among the three kept, 9 to 11.
    // So 8 goes although only two files remain.
    files.Write("save 11");
    EXPECT_THAT(Names(Folder), ElementsAre("SaveModel11.bytes", "SaveModel9.bytes"));
    for (const char* text : {"save 12", "save 13", "save 14"}) files.Write(text);
    EXPECT_THAT(Names(Folder), ElementsAre("SaveModel12.bytes", "SaveModel13.bytes", "SaveModel14.bytes"));
}

TEST_F(SaveFilesTest, AtMostTenCorruptedFilesAreKept) {
    for (int number = 1; number <= 12; ++number) Put(Format("SaveModel{0}.bytes", number), "rubbish");
    Put("OldModel.bytes", Cipher.Encrypt("save without a number"));

    SaveFiles files = Open();
    // The file without a number is still accepted once the numbered ones are refused. Of the 12
    // refused, 10 are kept.
    EXPECT_EQ(ReadNewest(files), "save without a number");
    EXPECT_EQ(Names(Folder / "CorruptedFiles").size(), 10u);
}

TEST_F(SaveFilesTest, AFullDiskLeavesTheOlderSaves) {
    SaveFiles files = Open();
    for (const char* text : {"save 1", "save 2", "save 3"}) files.Write(text);
    // Writes to /dev/full fail for lack of space, and a save is first written under this temporary
    // name. Save 1 would have been dropped had save 4 succeeded, so old files may go only after a
    // good write.
    std::filesystem::create_symlink("/dev/full", Folder / "temp.sav.bytes");

    files.Write("save 4");
    EXPECT_EQ(TakeErrors().Count(), 1);
    EXPECT_THAT(Names(Folder), ElementsAre("SaveModel1.bytes", "SaveModel2.bytes", "SaveModel3.bytes"));
}

TEST_F(SaveFilesTest, TheWriterSavesByItselfAndLosesNothingAtShutdown) {
    {
        SaveWriter writer(Open());
        writer.Write("save 1");
        // Nothing flushes the writer here. The loop gives its background work up to 1000 * 10 ms,
        // ten seconds, to produce the file.
        for (int waits = 0; waits < 1000 && !Files::Exists(Folder / "SaveModel1.bytes"); ++waits) {
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        EXPECT_TRUE(Files::Exists(Folder / "SaveModel1.bytes"));
        writer.Write("save 2");
        // The block ends right after this, so the writer's destructor has to bring the newest save
        // to the disk before it returns.
        writer.Write("save 3");
    }
    SaveFiles files = Open();
    EXPECT_EQ(ReadNewest(files), "save 3");
}

// What the game writes beside a save before handing it over, as the level-finish report kept in the preferences, is on
// the disk before the save: a crash never finds the save without it.
TEST_F(SaveFilesTest, ASaveLandsAfterThePreferencesWrittenBeforeIt) {
    std::promise<void> let;
    // Blocks the queue until the promise is set, which keeps the work posted after it waiting. The
    // future is shared so that the lambda can be copied.
    Platform::FileQueue::Post("held", [held = let.get_future().share()] { held.wait(); });
    Platform::Preferences::SetString("report", "level 1");
    Platform::Preferences::Save();
    SaveWriter writer(Open());
    writer.Write("save 1");
    // Gives a save that does not wait its turn time to appear. The result is read before the queue
    // is released, because afterwards the file may turn up at any moment.
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    const bool savedFirst = std::filesystem::exists(Folder / "SaveModel1.bytes");
    let.set_value();
    EXPECT_FALSE(savedFirst) << "the save reached the disk before the preferences handed over before it";

    // This can finish only because the promise was set above. Otherwise the queue would stay
    // blocked.
    writer.Flush();
    EXPECT_TRUE(std::filesystem::exists(Folder / "SaveModel1.bytes"));
    EXPECT_THAT(Files::Read(Platform::DataFolder::Root() / "preferences.json").value_or(""),
                testing::HasSubstr("level 1"));
}

}  // namespace
