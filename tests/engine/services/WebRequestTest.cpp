/*
 * Runs web requests against a small local server that can redirect, cut off, stall or leave out
 * the length of its replies. Most tests wait for the request in place through Done and then look
 * at its error, status, headers and bytes. The last one awaits requests in routines instead, which
 * advance only while the test steps the engine.
 */
#include "engine/services/net/WebRequest.h"

#include "engine/core/Files.h"
#include "support/EngineTest.h"
#include "support/HttpServer.h"

#include <gmock/gmock.h>

using namespace Engine;
using testing::HasSubstr;
using Ending = HttpReply::Ending;

namespace {

// Blocks until the request has ended, well or badly, and hands it back, so a test can make, finish
// and examine it in a single expression.
WebRequest Done(WebRequest request)
{
    request.Wait();
    return request;
}

// The address is taken by value because a coroutine outlives the call that started it, and a
// reference could dangle after the first suspension. `answer` must outlive the routine. It stays
// empty if the routine is stopped while waiting.
Routine Fetch(std::string url, std::optional<std::string>* answer)
{
    const WebRequest request = WebRequest::Get(url);
    co_await request.Finished();
    *answer = request.Bytes();
}

class WebRequestTest : public EngineTest {
protected:
    HttpServer m_Server;
};

} // namespace

TEST_F(WebRequestTest, FollowsRedirectionsAndKeepsTheLastHeaders)
{
    // The explicit length keeps the zero byte and what follows it, which shows that bodies are not
    // treated as C strings.
    const std::string bytes("a\0b", 3);
    m_Server.Serve("/old", {.status = 302, .headers = {"Location: /new", "X-Old: 1"}});
    m_Server.Serve("/new", {.body = bytes, .headers = {"Date: Sat, 01 Jan 2000 10:00:00 GMT"}});

    const WebRequest request = Done(WebRequest::Get(m_Server.Url("/old?v=1")));
    EXPECT_EQ(request.Error(), "");
    EXPECT_EQ(request.Status(), 200);
    EXPECT_EQ(request.Bytes(), bytes);
    EXPECT_EQ(request.Header("DATE"), "Sat, 01 Jan 2000 10:00:00 GMT");
    // Headers of the redirecting reply must not be mixed with those of the final one.
    EXPECT_FALSE(request.Header("X-Old"));
}

TEST_F(WebRequestTest, ReadsALocalFileButNotAtAServersBidding)
{
    // The folder's name has a space, which goes into the address unescaped.
    const auto file = m_Folder.Path() / "my files/list.txt";
    Files::Write(file, "secret");
    EXPECT_EQ(Done(WebRequest::Get("file://" + file.string())).Bytes(), "secret");

    // This name has no space, so the redirection cannot fail merely because of one.
    const auto plain = m_Folder.Path() / "plain.txt";
    Files::Write(plain, "secret");
    m_Server.Serve("/", {.status = 302, .headers = {"Location: file://" + plain.string()}});
    const WebRequest redirected = Done(WebRequest::Get(m_Server.Url()));
    EXPECT_TRUE(redirected.Failed());
    EXPECT_EQ(redirected.Bytes(), "");
}

TEST_F(WebRequestTest, EndsWithAnErrorWhateverGoesWrong)
{
    const std::string body(1000, 'x');
    m_Server.Serve("/cut", {.body = body, .ending = Ending::Cut});
    m_Server.Serve("/stall", {.body = body, .ending = Ending::Stalled});
    m_Server.Serve("/long", {.body = body});
    m_Server.Serve("/circle", {.status = 302, .headers = {"Location: /circle"}});

    // A cut reply ends after 500 of its 1000 bytes. The second stall allows 1000 seconds of
    // silence, so only the overall timeout can end it. The limit of 999 is one byte less than the
    // body. The temporary HttpServer is gone once the table is built, so nothing answers at its
    // address.
    const std::tuple<std::string, WebOptions, std::string> cases[] = {
        {m_Server.Url("/missing"), {}, "404"},
        {m_Server.Url("/cut"), {}, "500 bytes"},
        {m_Server.Url("/stall"), {.stallSeconds = 0.1}, "timed out"},
        {m_Server.Url("/stall"), {.stallSeconds = 1000, .timeoutSeconds = 0.1}, "timed out"},
        {m_Server.Url("/long"), {.maxBytes = 999}, "longer than 999"},
        {m_Server.Url("/circle"), {}, "redirects"},
        {HttpServer().Url(), {}, "connect"},
        {"ftp://127.0.0.1/", {}, "ftp"},
    };
    for (const auto& [url, options, error] : cases)
        EXPECT_THAT(Done(WebRequest::Get(url, options)).Error(), HasSubstr(error)) << url;
}

TEST_F(WebRequestTest, PostsAMultipartForm)
{
    m_Server.Serve("/upload", {});
    // Six bytes with a zero among them, so the form must carry the file as binary data.
    const std::string picture("\x89PNG\0\1", 6);
    EXPECT_FALSE(
        Done(WebRequest::Post(m_Server.Url("/upload"), {{"userpic", picture, "me.png", "image/png"}})).Failed());

    const HttpRequest sent = m_Server.Requests().at(0);
    EXPECT_EQ(sent.method, "POST");
    EXPECT_THAT(sent.headers, HasSubstr("multipart/form-data"));
    EXPECT_THAT(sent.body,
                HasSubstr("name=\"userpic\"; filename=\"me.png\"\r\nContent-Type: image/png\r\n\r\n" + picture));
}

TEST_F(WebRequestTest, ADownloadReplacesItsFileWholeOrNotAtAll)
{
    const auto file = m_Folder.Path() / "downloads/bundle";
    // Once with the length announced and once without, in which case the progress reports a total
    // of -1.
    for (const Ending ending : {Ending::Whole, Ending::Unsized}) {
        // Each round uses another letter, so the second passes only if the first round's file was
        // really replaced.
        const std::string body(300'000, 'a' + char(ending));
        m_Server.Serve("/", {.body = body, .ending = ending});
        std::vector<std::pair<std::int64_t, std::int64_t>> progress;
        const auto note = [&](std::int64_t received, std::int64_t total) { progress.emplace_back(received, total); };

        EXPECT_FALSE(Done(WebRequest::Download(m_Server.Url(), file, note)).Failed());
        EXPECT_EQ(Files::Read(file), body);
        ASSERT_GT(progress.size(), 1u);
        EXPECT_THAT(progress.back(), testing::Pair(300'000, ending == Ending::Whole ? 300'000 : -1));
    }

    // A transfer that breaks off must leave the old contents. The count of one entry in the folder
    // shows that no partial file stays behind either.
    Files::Write(file, "old");
    m_Server.Serve("/", {.body = "something new", .ending = Ending::Cut});
    EXPECT_TRUE(Done(WebRequest::Download(m_Server.Url(), file)).Failed());
    EXPECT_EQ(Files::Read(file), "old");
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(file.parent_path()), {}), 1);
}

TEST_F(WebRequestTest, ARoutineWaitsForItAndCancelsItByEnding)
{
    m_Server.Serve("/stall", {.body = "never whole", .ending = Ending::Stalled});
    m_Server.Serve("/", {.body = "hello"});
    std::optional<std::string> stalled, answer;

    const RoutineHandle waiting = RoutineRunner::Start(Fetch(m_Server.Url("/stall"), &stalled));
    // Stepping until the server has seen the request ensures that Stop meets a transfer under way
    // and not one yet to begin.
    while (m_Server.Requests().empty())
        Step();
    waiting.Stop();

    // The server takes the next request only once the first client has left.
    const RoutineHandle fetching = RoutineRunner::Start(Fetch(m_Server.Url(), &answer));
    // This loop ends only if stopping the first routine also closed its connection.
    while (fetching.IsRunning())
        Step();
    EXPECT_EQ(answer, "hello");
    // The stopped routine must not have run on past its wait.
    EXPECT_FALSE(stalled);
}
