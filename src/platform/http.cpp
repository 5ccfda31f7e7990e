/*
 * Runs HTTP requests on libcurl without blocking the frame. Send wraps each request in a Transfer
 * with a curl driver of its own, calls Advance once a frame until there is an answer, and moves
 * the response out. Failures are told by the response's Result. The coroutine owns the Transfer,
 * while a list of weak pointers lets WaitForAnswers drive the running ones to their answers; their
 * coroutines still resume in a later frame.
 */
#include "platform/http.h"

#include <curl/curl.h>
#include <strings.h>

#include "engine/core/static.h"
#include "engine/core/time.h"
#include "platform/stand_in.h"

namespace Platform {

namespace {

/// One request. It never blocks: the frame loop moves it on a little each frame.
class Transfer {
public:
    // The options are complete before the handle joins the driver. Curl keeps pointers to the body
    // and to this object, so a Transfer must stay where it is and cannot be copied.
    explicit Transfer(HttpRequest request) : _request(std::move(request)) {
        Describe();
        Limit();
        Listen();
        curl_multi_add_handle(_driver, _handle);
    }
    Transfer(const Transfer&) = delete;
    Transfer& operator=(const Transfer&) = delete;
    // The handle leaves the driver before either is cleaned up. The header list goes last, since
    // curl uses it without copying it.
    ~Transfer() {
        curl_multi_remove_handle(_driver, _handle);
        curl_easy_cleanup(_handle);
        curl_multi_cleanup(_driver);
        curl_slist_free_all(_headers);
    }

    /// True once there is an answer.
    bool Advance() {
        if (_answered) return true;
        if (_request.Progress && _request.Progress->Abort) return Fail(HttpResult::Aborted, "Request aborted");
        if (StandIn::IsFailing()) return Fail(HttpResult::ConnectionError, "No connection");
        int count = 0;
        if (const CURLMcode code = curl_multi_perform(_driver, &count); code != CURLM_OK)
            return Fail(HttpResult::ConnectionError, curl_multi_strerror(code));
        ReportProgress();
        if (const CURLMsg* done = curl_multi_info_read(_driver, &count)) Conclude(done->data.result);
        return _answered;
    }

    // Each poll sleeps for 50 ms at most, so an abort or a switch to failing is noticed even while
    // the network is silent.
    void Wait() {
        while (!Advance()) curl_multi_poll(_driver, nullptr, 0, 50, nullptr);
    }

    HttpResponse TakeResponse() { return std::move(_response); }

private:
    template <class Value>
    void Set(CURLoption option, Value value) {
        curl_easy_setopt(_handle, option, value);
    }

    void Describe() {
        Set(CURLOPT_URL, _request.Url.c_str());
        if (_request.Method == "HEAD")
            Set(CURLOPT_NOBODY, 1L);
        else if (_request.Method != "GET") {
            Set(CURLOPT_CUSTOMREQUEST, _request.Method.c_str());
            // Curl does not copy the body, so it has to stay unchanged in _request. The size is
            // given apart because the body may hold zero bytes.
            Set(CURLOPT_POSTFIELDS, _request.Body.data());
            Set(CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(_request.Body.size()));
        }
        for (const std::string& header : _request.Headers) _headers = curl_slist_append(_headers, header.c_str());
        Set(CURLOPT_HTTPHEADER, _headers);
    }

    void Limit() {
        Set(CURLOPT_PROTOCOLS_STR, "http,https");
        Set(CURLOPT_FOLLOWLOCATION, 1L);
        Set(CURLOPT_MAXREDIRS, long{_request.MaxRedirects});
        Set(CURLOPT_NOSIGNAL, 1L);
        Set(CURLOPT_QUICK_EXIT, 1L);  // giving up must not wait for a name look-up
        // 1.5 seconds becomes 1500. 0 sets no limit on the whole request, which leaves the connect
        // and low-speed limits below.
        Set(CURLOPT_TIMEOUT_MS, static_cast<long>(_request.TimeoutSeconds * 1000));
        Set(CURLOPT_CONNECTTIMEOUT, 30L);
        Set(CURLOPT_LOW_SPEED_LIMIT, 1L);
        Set(CURLOPT_LOW_SPEED_TIME, 30L);
    }

    void Listen() {
        Set(CURLOPT_WRITEFUNCTION, &Transfer::ReceiveBody);
        Set(CURLOPT_WRITEDATA, this);
    }

    static std::size_t ReceiveBody(char* bytes, std::size_t, std::size_t count, void* self) {
        Transfer& transfer = *static_cast<Transfer*>(self);
        transfer._response.Body.append(bytes, count);
        // Taking less than was offered makes curl stop with a write error, so a body over the
        // limit ends as a ConnectionError.
        return std::ssize(transfer._response.Body) <= transfer._request.MaxResponseBytes ? count : 0;
    }

    void ReportProgress() {
        if (!_request.Progress) return;
        curl_off_t total = 0;
        curl_easy_getinfo(_handle, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &total);
        _request.Progress->ReceivedBytes = std::ssize(_response.Body);
        // Curl gives -1 while the length is unknown, which becomes 0.
        _request.Progress->TotalBytes = std::max<curl_off_t>(total, 0);
    }

    // A status such as 404 is no error to curl: it becomes a ProtocolError reading "HTTP 404", and
    // the body and headers stay readable.
    void Conclude(CURLcode code) {
        long status = 0;
        curl_easy_getinfo(_handle, CURLINFO_RESPONSE_CODE, &status);
        _response.Status = static_cast<int>(status);
        // The -1 picks the last request, so after redirects only the final answer's headers are
        // kept.
        for (curl_header* header = nullptr; (header = curl_easy_nextheader(_handle, CURLH_HEADER, -1, header));)
            _response.Headers.emplace_back(header->name, header->value);

        _answered = true;
        if (code != CURLE_OK)
            Fail(code == CURLE_OPERATION_TIMEDOUT ? HttpResult::TimedOut : HttpResult::ConnectionError,
                 curl_easy_strerror(code));
        else if (status >= 400)
            Fail(HttpResult::ProtocolError, "HTTP " + std::to_string(status));
        else
            _response.Result = HttpResult::Success;
    }

    bool Fail(HttpResult result, std::string error) {
        _response.Result = result;
        _response.Error = std::move(error);
        return _answered = true;
    }

    HttpRequest _request;
    HttpResponse _response;
    CURLM* _driver = curl_multi_init();
    CURL* _handle = curl_easy_init();
    curl_slist* _headers = nullptr;
    bool _answered = false;
};

Engine::Static<std::vector<std::weak_ptr<Transfer>>> transfers;

}  // namespace

std::string HttpResponse::Header(std::string_view name) const {
    // strcasecmp needs a terminating zero, which a string_view does not promise. Of repeated
    // headers the first is returned.
    const std::string wanted(name);
    for (const auto& [key, value] : Headers) {
        if (::strcasecmp(key.c_str(), wanted.c_str()) == 0) return value;
    }
    return {};
}

Engine::Promise<HttpResponse> Http::Send(HttpRequest request) {
    const auto transfer = std::make_shared<Transfer>(std::move(request));
    // Entries of finished requests are dropped here, so the list does not grow with every request
    // made.
    std::erase_if(*transfers, [](const auto& other) { return other.expired(); });
    transfers->push_back(transfer);
    do {
        co_await Engine::NextFrame();
    } while (!transfer->Advance());
    co_return transfer->TakeResponse();
}

Engine::Promise<HttpResponse> Http::Get(std::string url, float timeoutSeconds) {
    return Send({.Url = std::move(url), .TimeoutSeconds = timeoutSeconds});
}

void Http::WaitForAnswers() {
    for (const std::weak_ptr<Transfer>& entry : *transfers) {
        // A finished request locks to null and is skipped; one that has its answer but has not
        // resumed yet returns from Wait at once.
        if (const auto transfer = entry.lock()) transfer->Wait();
    }
}

}  // namespace Platform
