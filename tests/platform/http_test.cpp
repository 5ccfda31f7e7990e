/*
 * Runs the HTTP client against a server on the loopback address, which the fixture starts on its
 * own thread for each test. Requests go through Answer, which sends one, waits for it to end and
 * then runs a single frame, because callbacks are delivered by the frame loop. The tests cover a
 * redirected fetch, a binary post and the result that each kind of failure maps to.
 */
#include "platform/http.h"

#include <httplib.h>

#include "platform/stand_in.h"
#include "support/engine_test.h"

using namespace Platform;
using namespace std::chrono_literals;

class HttpTest : public EngineTest {
protected:
    HttpTest() {
        using httplib::Request, httplib::Response;
        _server.Get("/hello",
                    [](const Request&, Response& response) { response.set_content("hello", "text/x-greeting"); });
        _server.Get("/moved", [](const Request&, Response& response) { response.set_redirect("/hello"); });
        _server.Get("/escape", [](const Request&, Response& response) { response.set_redirect("file:///etc/passwd"); });
        _server.Get("/slow", [](const Request&, Response&) { std::this_thread::sleep_for(400ms); });
        _server.Post("/echo", [](const Request& request, Response& response) { response.body = request.body; });
        // The port is known once the socket is bound, so Base is complete before the thread starts
        // to listen.
        Base = "http://127.0.0.1:" + std::to_string(_server.bind_to_any_port("127.0.0.1"));
        _thread = std::jthread([this] { _server.listen_after_bind(); });
        while (!_server.is_running()) std::this_thread::yield();
    }
    ~HttpTest() override { _server.stop(); }

    static HttpResponse Answer(HttpRequest request) {
        std::optional<HttpResponse> answer;
        // The callback writes to a local, so it has to run before Answer returns; the frame below
        // sees to that.
        Http::Send(std::move(request)).Then(nullptr, [&answer](const HttpResponse& response) { answer = response; });
        Http::WaitForAnswers();
        EXPECT_FALSE(answer) << "An answer must wait for a frame";
        Engine::Loop::Frame();
        return answer.value();
    }

    std::string Base;

private:
    httplib::Server _server;
    // Declared after the server so that it is destroyed first: it joins while the server it runs
    // still exists.
    std::jthread _thread;
};

TEST_F(HttpTest, FetchesAndPosts) {
    const auto progress = std::make_shared<HttpProgress>();
    // The redirect is followed, so the body, the header and the 5 bytes of progress are those of
    // /hello.
    const HttpResponse hello = Answer({.Url = Base + "/moved", .Progress = progress});
    EXPECT_TRUE(hello.Succeeded()) << hello.Error;
    EXPECT_EQ(hello.Body, "hello");
    EXPECT_EQ(hello.Header("content-type"), "text/x-greeting");
    EXPECT_EQ(progress->TotalBytes, 5);
    // The explicit length keeps the zero byte and what follows it; a plain C string would end
    // after "a".
    EXPECT_EQ(Answer({.Url = Base + "/echo", .Method = "POST", .Body = {"a\0b", 3}}).Body, std::string("a\0b", 3));
}

TEST_F(HttpTest, EveryFailureIsAnAnswer) {
    // The slow page sleeps 400 ms against a limit of 50 ms, and "hello" is one byte over the 4
    // allowed.
    const std::pair<HttpRequest, HttpResult> cases[] = {
        {{.Url = Base + "/missing"}, HttpResult::ProtocolError},
        {{.Url = Base + "/slow", .TimeoutSeconds = 0.05f}, HttpResult::TimedOut},
        {{.Url = Base + "/hello", .MaxResponseBytes = 4}, HttpResult::ConnectionError},
        {{.Url = Base + "/escape"}, HttpResult::ConnectionError},
        {{.Url = "file:///etc/passwd"}, HttpResult::ConnectionError},
        {{.Url = ""}, HttpResult::ConnectionError},
    };
    for (const auto& [request, result] : cases) EXPECT_EQ(Answer(request).Result, result) << request.Url;

    StandIn::SetFailing(true);
    EXPECT_EQ(Answer({.Url = Base + "/hello"}).Result, HttpResult::ConnectionError);
}
