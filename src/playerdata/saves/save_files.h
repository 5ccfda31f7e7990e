#pragma once

#include <map>

#include "foundation/prelude.h"
#include "platform/files.h"
#include "playerdata/saves/aes.h"

namespace Code {

/// The enciphered, numbered save files of one folder, of which the newest few are kept.
/// One thread at a time may use it. Failures are logged and leave the older files as they are.
class SaveFiles {
public:
    static constexpr std::string_view SaveModelName = "SaveModel";
    static constexpr size_t BackupSize = 3;
    static constexpr size_t CorruptedLimit = 10;

    SaveFiles(Platform::Path targetDirectory, const AES& cipher);

    /// Offers the text of each file, newest first, until one is accepted. The refused ones are set aside.
    void ReadNewest(const Function<bool(const std::string&)>& accept);
    void Write(std::string_view json);

private:
    Platform::Path GetSavePath(std::string_view name) const;
    void FindBackups();
    std::optional<std::string> ReadText(const Platform::Path& file) const;
    void MoveFileToCorrupted(const Platform::Path& file) const;
    void DropOldBackups();

    Platform::Path _targetDirectory;
    AES _cipher;
    std::map<int64_t, std::string> _backups;  // file names, without extension, by number
    int64_t _saveCounter = 0;
};

}  // namespace Code
