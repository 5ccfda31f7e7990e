#pragma once

#include <condition_variable>
#include <mutex>
#include <thread>

#include "playerdata/saves/save_files.h"

namespace Code {

/// Enciphers and writes saves on a thread of its own. Of the texts handed over between two of its looks at the slot,
/// only the newest is written. A text that is still waiting is written before the writer goes.
class SaveWriter {
public:
    explicit SaveWriter(SaveFiles files);
    ~SaveWriter();

    void Write(std::string json);
    /// Returns when everything handed over so far is on the disk.
    void Flush();

private:
    void Run();

    std::mutex _filesMutex;  // taken before the slot's
    SaveFiles _files;

    std::mutex _slotMutex;
    std::condition_variable _stopSignal;
    std::string _jsonToWrite;
    bool _stopping = false;

    std::thread _thread{&SaveWriter::Run, this};
};

}  // namespace Code
