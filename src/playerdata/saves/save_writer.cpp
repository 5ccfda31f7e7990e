#include "playerdata/saves/save_writer.h"

#include "platform/file_queue.h"

namespace Code {

constexpr std::chrono::milliseconds LookInterval(100);

SaveWriter::SaveWriter(SaveFiles files) : _files(std::move(files)) {}

SaveWriter::~SaveWriter() {
    {
        const std::scoped_lock lock(_slotMutex);
        _stopping = true;
    }
    _stopSignal.notify_one();
    _thread.join();
    Flush();
}

void SaveWriter::Write(std::string json) {
    const std::scoped_lock lock(_slotMutex);
    _jsonToWrite = std::move(json);
}

void SaveWriter::Flush() {
    const std::scoped_lock filesLock(_filesMutex);
    std::unique_lock slotLock(_slotMutex);
    const std::string json = std::exchange(_jsonToWrite, {});
    slotLock.unlock();
    if (json.empty()) return;
    // What the game wrote beside the save before handing it over, as the level-finish report that the preferences
    // keep, reaches the disk first: a crash never leaves the save without it.
    Platform::FileQueue::Finish();
    Guarded([&] { _files.Write(json); });
}

void SaveWriter::Run() {
    std::unique_lock lock(_slotMutex);
    while (!_stopSignal.wait_for(lock, LookInterval, [this] { return _stopping; })) {
        lock.unlock();
        Flush();
        lock.lock();
    }
}

}  // namespace Code
