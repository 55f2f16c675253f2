/*
 * Checks the HTTP client against a loopback server that can be told to fail in many ways. A
 * request becomes a Response, whose status and headers can be read first and whose body is then
 * handed to a sink block by block. Fetch does all of this in one go and throws for a status that
 * is no success, while BodyOf reads the body of a response that the test has already looked at.
 */
#include "base/http.h"

#include "base/text.h"
#include "support/loopback_server.h"
#include "support/matchers.h"
#include "support/temp_folder.h"

namespace Telvar::test {
namespace {

using namespace std::chrono_literals;

std::string BodyOf(http::Response& response) {
    std::string body;
    response.ReadBody([&](ByteView block) { body += AsText(block); });
    return body;
}

std::string Fetch(http::Request request) {
    http::Response response(std::move(request));
    response.RequireSuccess();
    return BodyOf(response);
}

// The server is declared before url, because members are set up in that order and url is made from
// the server.
struct HttpTest : testing::Test {
    HttpTest() { server.Serve("/file", "0123456789"); }

    LoopbackServer server;
    const std::string url = server.Url("/file");
};

TEST_F(HttpTest, SpeaksEveryMethodAndRanges) {
    EXPECT_EQ(http::Response({.url = url, .method = http::Method::Head}).Length(), 10);
    EXPECT_EQ(Fetch({.url = url, .method = http::Method::Post, .body = {'a', 0, 'b'}}), "0123456789");
    EXPECT_EQ(server.Requests().back().body, std::string("a\0b", 3));

    server.Redirect("/moved", url);
    // The range includes both ends, so 4 to 7 is 4 bytes. It has to survive the redirect to the
    // real file.
    http::Response part({.url = server.Url("/moved"), .range = {{4, 7}}});
    EXPECT_EQ(part.Status(), 206);
    EXPECT_EQ(part.Length(), 4);
    EXPECT_EQ(part.ContentRange(), http::ByteRange(4, 7));
    EXPECT_EQ(BodyOf(part), "4567");
    // A body can be read only once.
    EXPECT_THROW(BodyOf(part), IoError);

    server.Misbehave(Fault::NoLength);
    EXPECT_EQ(http::Response({.url = url}).Length(), std::nullopt);
}

TEST_F(HttpTest, ReportsEveryFaultAndRecovers) {
    // The last value is how long the client waits. Faults that show only through waiting get a
    // short time, and the others 30 seconds, so that a slow machine does not turn them into a
    // stall.
    const std::tuple<Fault, const char*, std::chrono::milliseconds> cases[] = {
        {Fault::NotFound, "404", 30s},
        {Fault::ServerError, "500", 30s},
        {Fault::Refused, "connect", 30s},
        {Fault::Silence, "stalled", 100ms},
        {Fault::Stall, "stalled", 100ms},
        {Fault::CutBody, "partial", 30s},
        {Fault::Trickle, "the server sends fewer than 2 bytes a second", 2s},
    };
    for (const auto& [fault, message, patience] : cases) {
        SCOPED_TRACE(NameOf(fault));
        server.Misbehave(fault);
        EXPECT_THAT(
            MessageOf<IoError>([&] { Fetch({.url = url, .stallTimeout = patience, .slowestSpeed = 2}); }),
            HasSubstr(message));
        // The same address must work again right after each fault, so no failed connection may
        // spoil the next request.
        server.Misbehave(Fault::None);
        EXPECT_EQ(Fetch({.url = url}), "0123456789");
    }
}

TEST_F(HttpTest, StopsWhenCancelledOrWhenTheSinkThrows) {
    // The request counts as cancelled once the server has seen it, so the client is stopped while
    // it waits for an answer.
    server.Misbehave(Fault::Silence, 1);
    EXPECT_THROW(Fetch({.url = url, .isCancelled = [&] { return !server.Requests().empty(); }}),
                 http::CancelledError);

    server.Serve("/large", std::string(8 << 20, 'x'));
    std::size_t received = 0;
    const auto fillUp = [&](ByteView block) {
        // The sink gives up after 4 MiB of the 8, and its own exception must reach the caller
        // unchanged.
        if ((received += block.size()) > 4 << 20) throw StateError("full");
    };
    EXPECT_THROW(http::Response({.url = server.Url("/large")}).ReadBody(fillUp), StateError);
}

TEST_F(HttpTest, ABoundedBodyIsRefusedBeforeItsFirstByteOrAtTheFirstByteTooMany) {
    const TempFolder folder;
    struct Case {
        Fault fault;
        http::BodyLimit limit;
        std::string_view refusal;    ///< Empty: the whole file comes.
        // Stays 0 where the headers alone are reason enough to refuse.
        std::size_t handedOver = 0;  ///< At most, before the refusal.
    };
    // The third row announces 10 bytes against a limit of 9. The endless body may pass on 20 bytes
    // at most although 25 are allowed, since the block that crosses the limit is held back. The
    // last row's limit is too high to refuse anything, which leaves the free space of the folder's
    // disk to decide.
    const Case kCases[] = {
        {Fault::None, {.most = 10}, ""},
        {Fault::NoLength, {.most = 10, .needsLength = false}, ""},
        {Fault::None, {.most = 9}, "the server announced 10 bytes, more than the 9 that are taken"},
        {Fault::NoLength, {.most = 10}, "the server did not announce the body's length"},
        {Fault::EndlessChunks, {.most = 10}, "the server did not announce the body's length"},
        {Fault::EndlessBody, {.most = 25, .needsLength = false}, "the body went on past the 25 bytes", 20},
        {Fault::Overlong, {.most = 100}, "the server sent more than the 10 bytes that it announced", 10},
        {Fault::HugeLength, {.most = INT64_MAX, .folder = folder.Path()}, "more than the disk has free"},
    };
    for (const auto& [fault, limit, refusal, handedOver] : kCases) {
        SCOPED_TRACE(NameOf(fault));
        server.Misbehave(fault);
        http::Response response({.url = url});
        std::string body;
        const auto read = [&] { response.ReadBody([&](ByteView block) { body += AsText(block); }, limit); };
        if (refusal.empty()) {
            read();
            EXPECT_EQ(body, "0123456789");
        } else {
            EXPECT_THAT([&] { read(); }, testing::ThrowsMessage<IoError>(HasSubstr(refusal)));
            EXPECT_LE(body.size(), handedOver);
        }
    }
}

TEST_F(HttpTest, SpeaksNothingButHttp) {
    server.Redirect("/local", "file:///etc/hostname");
    server.Redirect("/loop", "/loop");
    for (const std::string& bad : {std::string("file:///etc/hostname"), url.substr(7), url + '\0',
                                   server.Url("/local"), server.Url("/loop")}) {
        EXPECT_THROW(Fetch({.url = bad}), IoError) << bad;
    }
}

}  // namespace
}  // namespace Telvar::test
