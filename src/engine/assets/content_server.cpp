/*
 * Builds an address on the local server for the wanted file, lets an installed hook rewrite it,
 * then reads the bytes from the `remote` folder or over HTTP. Both routes throw
 * `RemoteProviderError` with the address in use when they have no bytes to give. The hook is
 * shared by every fetch and looked up on each one, so it must be set before the first fetch it
 * should affect.
 */
#include "engine/assets/content_server.h"

#include "engine/core/static.h"
#include "platform/stand_in.h"

namespace Engine {
namespace {

constexpr const char* NoConnection = "Cannot connect to destination host";

Static<Action<AssetWebRequest&>> WebRequestOverride;

Promise<std::string> FetchLocally(std::string file, std::string url) {
    co_await Platform::StandIn::Latency();
    if (Platform::StandIn::IsFailing()) throw RemoteProviderError(NoConnection, url);
    const auto bytes = Platform::Files::Read(AssetFiles::Folder() / "remote" / file);
    if (!bytes) throw RemoteProviderError("There is no file " + file, url);
    co_return *bytes;
}

Promise<std::string> FetchOverHttp(std::string url, std::shared_ptr<Platform::HttpProgress> progress) {
    const Platform::HttpResponse response = co_await Platform::Http::Send({.Url = url, .Progress = progress});
    if (response.Result == Platform::HttpResult::ConnectionError) {
        throw RemoteProviderError(std::string(NoConnection) + ": " + response.Error, url);
    }
    if (!response.Succeeded()) throw RemoteProviderError("Cannot download " + url + ": " + response.Error, url);
    co_return response.Body;
}

}  // namespace

void AssetSystem::SetWebRequestOverride(Action<AssetWebRequest&> rewrite) {
    *WebRequestOverride = std::move(rewrite);
}

Promise<ContentServer::Download> ContentServer::Fetch(std::string file,
                                                      std::shared_ptr<Platform::HttpProgress> progress) {
    AssetWebRequest request{std::string(AssetSystem::LocalServer) + "/remote/" + file};
    if (*WebRequestOverride) (*WebRequestOverride)(request);
    // Judged after the hook has run: an address on another host goes over HTTP, while one such as
    // "/a/b" stays local. The local route still opens `file`, and uses the rewritten address only
    // in its errors.
    const bool isLocal = request.Url.starts_with(AssetSystem::LocalServer) || request.Url.starts_with('/');
    const Promise<std::string> bytes = isLocal ? FetchLocally(file, request.Url) : FetchOverHttp(request.Url, progress);
    co_return Download{request.Url, co_await bytes};
}

}  // namespace Engine
