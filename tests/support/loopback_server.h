/*
 * Runs an HTTP server on a thread of its own for as long as the object lives. The constructor
 * binds a free port before the thread starts and returns once the server runs, so Url can be used
 * at once; the destructor stops the listening and joins the thread.
 */
#pragma once

#include <httplib.h>

#include <atomic>
#include <thread>

/// A real web server on this machine that gives every request the same answer.
class LoopbackServer {
public:
    /// An address at which connections are refused.
    static constexpr const char* Refusing = "http://127.0.0.1:1";

    explicit LoopbackServer(int status = 200, const httplib::Headers& headers = {},
                            std::chrono::milliseconds delay = {}) {
        _server.Get(".*", [=, this](const httplib::Request&, httplib::Response& response) {
            // Counted before the delay, so a request whose client gives up waiting still counts.
            ++_requests;
            std::this_thread::sleep_for(delay);
            response.status = status;
            response.headers = headers;
        });
        _server.set_keep_alive_max_count(1);
        _port = _server.bind_to_any_port("127.0.0.1");
        _thread = std::thread([this] { _server.listen_after_bind(); });
        while (!_server.is_running()) std::this_thread::yield();
    }
    ~LoopbackServer() {
        _server.stop();
        _thread.join();
    }

    std::string Url() const { return "http://127.0.0.1:" + std::to_string(_port); }
    int Requests() const { return _requests; }

private:
    httplib::Server _server;
    std::thread _thread;
    std::atomic<int> _requests = 0;
    int _port = 0;
};
