#pragma once

#include "engine/assets/asset_system.h"
#include "platform/http.h"

/// Fetches the files of the content server, or of its local stand-in: the `remote` folder of the baked assets.
namespace Engine::ContentServer {

struct Download {
    std::string Url;
    std::string Bytes;
};

/// Rejects with `RemoteProviderError`.
Promise<Download> Fetch(std::string file, std::shared_ptr<Platform::HttpProgress> progress = nullptr);

}  // namespace Engine::ContentServer
