/*
 * Keeps encrypted saves in a folder under rising numbers, with the newest at the end of an ordered
 * map. The constructor lists the folder once, and from then on the map decides which files count
 * as backups. Reading walks the map from its end and moves what cannot be used to a subfolder.
 * Writing encrypts the text, stores it under the next number and only then deletes the oldest
 * files, so a failed write costs no older save.
 */
#include "playerdata/saves/save_files.h"

#include "playerdata/saves/save_errors.h"

namespace Code {
namespace {

namespace Files = Platform::Files;

// The first piece around SaveModel that parses as a number: SaveModel12 gives 12, while
// PlayerModel gives nothing.
std::optional<int> NumberOf(std::string_view name) {
    for (const std::string& piece : Split(name, SaveFiles::SaveModelName)) {
        if (const std::optional<int> number = ParseInt(piece)) return number;
    }
    return std::nullopt;
}

}  // namespace

SaveFiles::SaveFiles(Platform::Path targetDirectory, const AES& cipher)
    : _targetDirectory(std::move(targetDirectory)), _cipher(cipher) {
    FindBackups();
}

Platform::Path SaveFiles::GetSavePath(std::string_view name) const {
    return _targetDirectory / Format("{0}.bytes", name);
}

void SaveFiles::FindBackups() {
    int unnumbered = 0;
    for (const Platform::Path& file : Files::List(_targetDirectory)) {
        const std::string name = file.stem().string();
        if (file.extension() == ".meta" || !Contains(name, "Model")) continue;
        if (Contains(file.filename().string(), "flag")) {
            Files::Remove(file);
            continue;
        }
        const std::optional<int> number = NumberOf(name);
        // Names without a number get -1, -2 and so on, which sort below the saves numbered by
        // Write: they are read last and dropped first. Of two files with the same number, the
        // first one listed stays.
        _backups.try_emplace(number ? *number : --unnumbered, name);
    }
    // Numbering goes on from the highest key, so after SaveModel7 the next save is SaveModel8 and
    // replaces no file.
    if (!_backups.empty()) _saveCounter = _backups.rbegin()->first;
}

void SaveFiles::ReadNewest(const Function<bool(const std::string&)>& accept) {
    for (auto backup = _backups.rbegin(); backup != _backups.rend(); ++backup) {
        const Platform::Path file = GetSavePath(backup->second);
        if (!Files::Exists(file)) {
            Log::Error("Failed to find player model");
            continue;
        }
        const std::optional<std::string> text = ReadText(file);
        if (text && accept(*text)) return;
        // A file that could not be read or decrypted ends here as well as one that was refused.
        MoveFileToCorrupted(file);
    }
}

std::optional<std::string> SaveFiles::ReadText(const Platform::Path& file) const {
    const std::optional<std::string> bytes = Files::Read(file);
    if (!bytes || bytes->empty()) {
        Log::Error(bytes ? "Empty bytes after read player model, bytes: 0" : "Failed to read player model");
        return std::nullopt;
    }
    try {
        return _cipher.Decrypt(*bytes);
    } catch (const std::exception&) {
        Log::Error("Failed to decrypt player model" + DescribeCurrentError());
        return std::nullopt;
    }
}

void SaveFiles::MoveFileToCorrupted(const Platform::Path& file) const {
    const Platform::Path folder = _targetDirectory / "CorruptedFiles";
    const std::vector<Platform::Path> kept = Files::List(folder);
    // Makes room for one more: with 10 files kept, only the first goes, and with 12 the first
    // three. The limit is added to the index because subtracting it from a smaller unsigned size
    // would wrap around.
    for (size_t i = 0; i + CorruptedLimit <= kept.size(); ++i) Files::Remove(kept[i]);
    if (!Files::Move(file, folder / file.filename())) Log::Error("Failed to set aside " + file.string());
}

void SaveFiles::Write(std::string_view json) {
    std::error_code error;
    // The error code is tested, not the returned bool, which is also false when the folder already
    // exists.
    if (std::filesystem::create_directories(_targetDirectory, error); error) {
        return Log::Error(Format("Failed to create directory for player model {0}, directory - {1} -", error.message(),
                                 _targetDirectory.string()));
    }

    std::string bytes;
    try {
        bytes = _cipher.Encrypt(json);
    } catch (const std::exception&) {
        return Log::Error("Failed to encrypt player model" + DescribeCurrentError());
    }

    // The temporary file's name keeps a half-written save from ever being taken for a backup. It is renamed once, to
    // the save's own name, and the folder synced after it: a crash then finds the save or the ones before it.
    const Platform::Path temporary = GetSavePath("temp.sav");
    const std::string name = Format("{0}{1}", SaveModelName, ++_saveCounter);
    if (!Files::WriteAtomically(GetSavePath(name), bytes, temporary)) {
        return Log::Error("Failed to save player model " + name);
    }
    // Only a finished write is listed. A failed one uses up its number but pushes no older save
    // out.
    _backups[_saveCounter] = name;
    DropOldBackups();
}

void SaveFiles::DropOldBackups() {
    // The first key is the oldest save: with SaveModel4 to SaveModel7 listed, SaveModel4 goes. Its
    // entry leaves the map even if the deletion fails, so the loop ends.
    while (_backups.size() > BackupSize) {
        const Platform::Path file = GetSavePath(_backups.extract(_backups.begin()).mapped());
        if (!Files::Remove(file)) Log::Error("Failed to delete " + file.string());
    }
}

}  // namespace Code
