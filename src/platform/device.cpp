#include "platform/device.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <pthread.h>
#include <sys/stat.h>
#include <sys/utsname.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <condition_variable>
#include <cstdlib>
#include <mutex>
#include <thread>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "platform/data_folder.h"
#include "platform/stand_in.h"

namespace Platform::Device {

namespace {

constexpr std::uintmax_t LargestVibrationLog = 64 * 1024;

/// Such as "en_GB", without its encoding.
std::string Locale() {
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        if (const char* value = std::getenv(name); value && *value) {
            const std::string locale = value;
            return locale.substr(0, locale.find_first_of(".@"));
        }
    }
    return {};
}

/// The vibration log. A frame hands its pulse to a writer of its own, which gathers the pulses of a moment into one
/// write: a wave of pulses comes a frame apart, and each would otherwise hold its frame for a write to the disk, or for
/// waking a thread. The file is kept open between writes, since opening it for each would walk its path three times
/// over; its path is made again only when the data folder changes, and the file is opened again when it is gone or
/// full. Between pulses the writer sleeps.
class VibrationLog {
public:
    VibrationLog(const VibrationLog&) = delete;
    VibrationLog& operator=(const VibrationLog&) = delete;

    static VibrationLog& The() {
        // Kept to the end of the process, as its writer is.
        static VibrationLog* const log = new VibrationLog();  // NOLINT(cppcoreguidelines-owning-memory)
        return *log;
    }

    void Append(std::string_view pattern) {
        if (const Path& root = DataFolder::Root(); root.native() != _root.native()) {
            _root = root;
            _file = StandIn::File("vibration.log");
        }
        // A copy of the process made by `fork` has no writer, nor any other thread: it writes at once, and takes no
        // lock, which the writer may have held as the copy was made.
        if (IsCopy()) return Write(_file.native(), std::string(pattern) + '\n');
        bool wakes = false;
        {
            const std::scoped_lock lock(_waitingMutex);
            if (_waiting.empty() || _waiting.back().File != _file.native()) _waiting.push_back({_file.native(), {}});
            _waiting.back().Lines.append(pattern).append("\n");
            wakes = std::exchange(_isResting, false);
        }
        if (wakes) _wake.notify_one();
    }

    /// Writes what was handed over so far, in its order. In a copy of the process, what the original had not written
    /// yet is the original's to write.
    void Flush() {
        if (IsCopy()) return;
        const std::scoped_lock fileLock(_fileMutex);
        std::vector<Batch> batches;
        {
            const std::scoped_lock lock(_waitingMutex);
            batches.swap(_waiting);
        }
        for (const Batch& batch : batches) Write(batch.File, batch.Lines);
    }

private:
    /// Lines for the log of one data folder.
    struct Batch {
        std::string File;
        std::string Lines;
    };

    /// How long the writer gathers pulses after the first of them.
    static constexpr std::chrono::milliseconds Gathering{200};

    VibrationLog() {
        std::thread([this] { Run(); }).detach();
        ::pthread_atfork(nullptr, nullptr, [] { The()._isCopy = true; });
    }

    bool IsCopy() const { return _isCopy; }

    [[noreturn]] void Run() {
        std::unique_lock lock(_waitingMutex);
        while (true) {
            _isResting = true;
            _wake.wait(lock, [this] { return !_waiting.empty(); });
            _isResting = false;
            lock.unlock();
            std::this_thread::sleep_for(Gathering);
            Flush();
            lock.lock();
        }
    }

    void Write(const std::string& file, std::string_view lines) {
        if (file != _openFile) {
            Close();
            _openFile = file;
        }
        struct stat status{};
        const bool isKept = _descriptor >= 0 && ::fstat(_descriptor, &status) == 0 && status.st_nlink > 0 &&
                            static_cast<std::uintmax_t>(status.st_size) <= LargestVibrationLog;
        if (!isKept) {
            Close();
            if (Files::Size(file) > LargestVibrationLog) Files::Remove(file);
            // Appending makes the folder and the file.
            if (!Files::Append(file, "")) return;
            _descriptor = ::open(file.c_str(), O_WRONLY | O_APPEND | O_CLOEXEC);
        }
        // Whole lines in one write, so that a line is never left without its end.
        for (std::string_view rest = lines; !rest.empty() && _descriptor >= 0;) {
            const ssize_t count = ::write(_descriptor, rest.data(), rest.size());
            if (count < 0 && errno != EINTR) return Close();
            if (count > 0) rest.remove_prefix(static_cast<std::size_t>(count));
        }
    }

    void Close() {
        if (_descriptor >= 0) ::close(_descriptor);
        _descriptor = -1;
    }

    bool _isCopy = false;
    // The frame's own: where its pulses go.
    Path _root;
    Path _file;

    std::mutex _waitingMutex;  // taken after the file's
    std::condition_variable _wake;
    std::vector<Batch> _waiting;
    /// Whether the writer waits for a first pulse, rather than gathering more.
    bool _isResting = false;

    std::mutex _fileMutex;
    std::string _openFile;
    int _descriptor = -1;
};

utsname Kernel() {
    utsname kernel{};
    ::uname(&kernel);
    return kernel;
}

}  // namespace

std::string Model() {
    const std::string product = Files::Read("/sys/devices/virtual/dmi/id/product_name").value_or("");
    const std::string name = product.substr(0, product.find('\n'));
    return name.empty() ? fmt::format("PC ({})", Kernel().machine) : name;
}

std::string OperatingSystem() {
    const utsname kernel = Kernel();
    return fmt::format("{} {}", kernel.sysname, kernel.release);
}

std::string UniqueIdentifier() {
    const Path file = DataFolder::Root() / "device_id";
    if (std::optional<std::string> stored = Files::Read(file); stored && stored->size() == 32)
        return *std::move(stored);
    std::string identifier;
    for (int part = 0; part < 8; ++part) identifier += fmt::format("{:04x}", Engine::Random::Range(0, 0x10000));
    if (!Files::WriteAtomically(file, identifier)) Engine::Log::Warning("[Device] Cannot write " + file.string());
    return identifier;
}

std::string LanguageCode() {
    const std::string locale = Locale();
    const std::string language = locale.substr(0, locale.find('_'));
    return language.empty() || language == "C" || language == "POSIX" ? "en" : language;
}

std::string CountryCode() {
    const std::string locale = Locale();
    const std::size_t separator = locale.find('_');
    return separator == std::string::npos ? "" : locale.substr(separator + 1);
}

bool IsSuperuser() {
    return geteuid() == 0;
}

void Vibrate(std::string_view pattern) {
    VibrationLog::The().Append(pattern);
}

void FlushVibrations() {
    VibrationLog::The().Flush();
}

}  // namespace Platform::Device
