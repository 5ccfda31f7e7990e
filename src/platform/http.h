#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/promise.h"

namespace Platform {

/// Shared with a running request: it tells how far the download is, and can call it off.
struct HttpProgress {
    std::int64_t ReceivedBytes = 0;
    std::int64_t TotalBytes = 0;  // 0 while unknown
    bool Abort = false;
};

struct HttpRequest {
    std::string Url;
    std::string Method = "GET";
    std::vector<std::string> Headers;  // "Name: value"
    std::string Body;
    /// For the whole request. With 0 it only fails after half a minute without any data.
    float TimeoutSeconds = 0;
    int MaxRedirects = 8;
    std::int64_t MaxResponseBytes = 256 << 20;
    std::shared_ptr<HttpProgress> Progress;
};

enum class HttpResult { Success, ConnectionError, TimedOut, ProtocolError, Aborted };

struct HttpResponse {
    HttpResult Result = HttpResult::ConnectionError;  // ProtocolError is a status of 400 or more
    int Status = 0;
    std::string Body;
    std::string Error;
    std::vector<std::pair<std::string, std::string>> Headers;

    bool Succeeded() const { return Result == HttpResult::Success; }
    /// Empty when the server did not send it.
    std::string Header(std::string_view name) const;
};

namespace Http {

/// Resolves on the main thread in a later frame, and never rejects. Only http and https addresses are followed.
/// While the stand-ins are switched to failing, every request is a connection error.
Engine::Promise<HttpResponse> Send(HttpRequest request);
Engine::Promise<HttpResponse> Get(std::string url, float timeoutSeconds = 0);

/// Blocks until every running request has its answer, so that a scripted run does not depend on real time.
void WaitForAnswers();

}  // namespace Http

}  // namespace Platform
