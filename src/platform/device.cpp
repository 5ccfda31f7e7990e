#include "platform/device.h"

#include <fmt/format.h>
#include <sys/utsname.h>
#include <unistd.h>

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
    const Path log = StandIn::File("vibration.log");
    if (Files::Size(log) > LargestVibrationLog) Files::Remove(log);
    Files::Append(log, fmt::format("{}\n", pattern));
}

}  // namespace Platform::Device
