#include "platform/device.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <sys/stat.h>
#include <sys/utsname.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>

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

/// The vibration log, kept open between pulses: a wave of them comes a frame apart, and opening the file for each
/// would walk its path three times over. Its path is made again only when the data folder changes, and the file is
/// opened again when it is gone or full. Between pulses it costs nothing.
class VibrationLog {
public:
    VibrationLog(const VibrationLog&) = delete;
    VibrationLog& operator=(const VibrationLog&) = delete;

    static void Append(std::string_view pattern) {
        static VibrationLog log;
        log.Write(pattern);
    }

private:
    VibrationLog() = default;
    ~VibrationLog() { Close(); }

    void Write(std::string_view pattern) {
        if (const Path& root = DataFolder::Root(); root.native() != _root.native()) {
            Close();
            _root = root;
            _file = StandIn::File("vibration.log");
        }
        struct stat status{};
        const bool isKept = _descriptor >= 0 && ::fstat(_descriptor, &status) == 0 && status.st_nlink > 0 &&
                            static_cast<std::uintmax_t>(status.st_size) <= LargestVibrationLog;
        if (!isKept) {
            Close();
            if (Files::Size(_file) > LargestVibrationLog) Files::Remove(_file);
            // Appending makes the folder and the file.
            if (!Files::Append(_file, "")) return;
            _descriptor = ::open(_file.c_str(), O_WRONLY | O_APPEND | O_CLOEXEC);
        }
        // One write for the line and its end, so that a line is never left without one.
        _line.assign(pattern);
        _line += '\n';
        for (std::string_view rest = _line; !rest.empty() && _descriptor >= 0;) {
            const ssize_t count = ::write(_descriptor, rest.data(), rest.size());
            if (count < 0 && errno != EINTR) return Close();
            if (count > 0) rest.remove_prefix(static_cast<std::size_t>(count));
        }
    }

    void Close() {
        if (_descriptor >= 0) ::close(_descriptor);
        _descriptor = -1;
    }

    Path _root;
    Path _file;
    std::string _line;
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
    VibrationLog::Append(pattern);
}

}  // namespace Platform::Device
