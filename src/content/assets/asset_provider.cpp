/*
 * Brings the asset catalogue up, answers which keys can be loaded, and steers web requests to the
 * chosen CDN. Initialize works through its stages in order and records the current one in
 * _currentState; Tick leaves the load queue alone until the last is reached. The availability
 * checks read the key sets filled on the way. Failures are sorted by walking their nested causes.
 */
#include "content/assets/asset_provider.h"

#include <array>

#include "foundation/network/connection_check_util.h"
#include "foundation/network/preferred_cdn_checker.h"
#include "sdks/services/crash_reporting.h"

namespace Code {
namespace {

constexpr const char* RemoteLabel = "RemoteAssets";
constexpr const char* LevelLabel = "LevelData";

constexpr std::array IgnoredPatterns{"Cannot connect to destination host", "Cannot resolve destination host",
                                     "SSL CA certificate error"};

/// Asks about an exception and then the ones nested in it, until the answer is yes.
bool AnyCause(const Error& error, const Function<bool(const std::exception&)>& matches) {
    if (!error) return false;
    try {
        error.Throw();
    } catch (const std::exception& exception) {
        if (matches(exception)) return true;
        const auto* outer = dynamic_cast<const std::nested_exception*>(&exception);
        // A cause may be wrapped several deep, so the search goes on inwards until something
        // matches or an exception nests nothing further.
        return outer && AnyCause(outer->nested_ptr(), matches);
    } catch (...) {
        return false;
    }
}

/// The path of an http or https address (whose scheme may be written in any case), without its query; "/" when
/// the address names only a host; empty for any other address.
std::string WebPath(std::string_view url) {
    const size_t hostStart = url.find("://");
    if (hostStart == std::string_view::npos) return {};
    const std::string scheme = ToLower(url.substr(0, hostStart));
    if (scheme != "http" && scheme != "https") return {};
    url = url.substr(0, url.find_first_of("?#"));
    const size_t path = url.find('/', hostStart + 3);
    return path == std::string_view::npos ? "/" : std::string(url.substr(path));
}

}  // namespace

REGISTER_SERVICE(AssetProvider);

Promise<> AssetProvider::Initialize() {
    LoadLastMutations();
    // Set before the catalogue is read, so that requests made for it pass through the override
    // too.
    AssetSystem::SetWebRequestOverride(&AssetProvider::OnWebRequestOverride);
    const bool hasInternet = ConnectionCheckUtil::LastCheckHadInternet();

    _currentState = AssetSystemInitStateType::InitAssetSystem;
    co_await ReadCatalog();
    _currentState = AssetSystemInitStateType::CheckCatalogs;
    // An update is optional: without one the catalogue just read serves as it is, and
    // UpdateCatalogs logs its own failures instead of passing them on.
    if (hasInternet && PreferredCDNChecker::HasPreferredCDN()) co_await UpdateCatalogs();
    _currentState = AssetSystemInitStateType::SetRemoteKeys;
    _remoteKeys = co_await KeysWithLabel(RemoteLabel);
    _currentState = AssetSystemInitStateType::SetLevelKeys;
    _levelKeys = co_await KeysWithLabel(LevelLabel);
    _currentState = AssetSystemInitStateType::Initialized;
}

Promise<> AssetProvider::ReadCatalog() {
    try {
        const auto catalog = AssetSystem::Initialize();
        co_await catalog->Completed();
        _keys.Clear();
        _keys.AddRange(catalog->Result);
    } catch (const std::exception& exception) {
        Log::Exception(exception);
        Log::Error("The asset system failed to initialise");
        throw;
    }
}

Promise<> AssetProvider::UpdateCatalogs() {
    try {
        const auto check = AssetSystem::CheckForCatalogUpdates();
        co_await check->Completed();
        if (check->Result.IsEmpty()) co_return;

        _currentState = AssetSystemInitStateType::UpdateCatalogs;
        const auto update = AssetSystem::UpdateCatalogs(check->Result);
        co_await update->Completed();
        _keys.AddRange(update->Result);
    } catch (const std::exception& exception) {
        Log::Exception(exception);
    }
}

Promise<HashSet<std::string>> AssetProvider::KeysWithLabel(std::string label) {
    HashSet<std::string> keys;
    try {
        keys.AddRange(co_await GetLocations({label}));
    } catch (const std::exception& exception) {
        // A failed look-up gives an empty set, not a rejection, so Initialize goes on. With no
        // remote keys, IsRemoteAsset then says no to every address.
        Log::Exception(exception);
    }
    co_return keys;
}

Promise<List<std::string>> AssetProvider::GetLocations(const List<std::string>& keys) {
    const auto lookup = AssetSystem::LoadResourceLocations(keys);
    return lookup->Completed().Then(nullptr, [lookup] {
        return lookup->Result.Select([](const ResourceLocation& location) { return location.PrimaryKey; });
    });
}

void AssetProvider::Tick() {
    if (_currentState == AssetSystemInitStateType::Initialized) TickLoadQueue();
    TickProgressHandles();
}

bool AssetProvider::HasKey(const std::string& key) const {
    // A key such as "atlas[icon]" is accepted without a look at _keys, so a yes for it does not
    // prove that the asset exists.
    const bool namesSubAsset = Contains(key, "[") && Contains(key, "]");
    return namesSubAsset || _keys.Contains(key);
}

bool AssetProvider::IsAssetAvailableOffline(const std::string& address) const {
    return HasKey(address) && (!IsRemoteAsset(address) || IsRemoteAssetLoaded(address));
}

bool AssetProvider::CanLoadAsset(const std::string& address) const {
    // A remote asset that is not loaded yet needs a connection, and an unknown key fails both
    // halves even with one.
    return IsAssetAvailableOffline(address) || (HasKey(address) && ConnectionCheckUtil::LastCheckHadInternet());
}

std::string AssetProvider::GetCdnToUse() {
    return PreferredCDNChecker::HasPreferredCDN() ? PreferredCDNChecker::PickedCDN()
                                                  : PreferredCDNChecker::GetCDNURL(true);
}

void AssetProvider::OnWebRequestOverride(AssetWebRequest& request) {
    const std::string path = WebPath(request.Url);
    // Scheme, host and query are dropped and the path is put behind the CDN's address. An empty
    // path means the address is not a web one, which stays untouched.
    if (!path.empty()) request.Url = GetCdnToUse() + path;
}

void AssetProvider::ReportCdnFailure(const Error& error) {
    // Walked for its side effect: the first RemoteProviderError reports its address and ends the
    // search, so one failure is counted once.
    AnyCause(error, [this](const std::exception& cause) {
        const auto* failure = dynamic_cast<const RemoteProviderError*>(&cause);
        if (failure) _preferredCdnChecker.OnDownloadFailed(failure->Url);
        return failure != nullptr;
    });
}

void AssetProvider::SendExceptionIfNeeded(const Error& error) {
    // One ignored text anywhere in the chain of causes keeps the whole error out of the reports.
    const bool ignored = AnyCause(error, [](const std::exception& cause) {
        return std::ranges::any_of(IgnoredPatterns, [&](const char* text) { return Contains(cause.what(), text); });
    });
    if (!ignored) CrashReporting::LogAndReport(error);
}

}  // namespace Code
