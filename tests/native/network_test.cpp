/*
 * Tests the Lua socket module against a real listener on the loopback address. The script's end
 * never blocks, so the tests poll Lua conditions until they hold, while the C++ side sends, reads
 * or breaks off the connection. Connect must come before anything that uses the peer, and each
 * test has its own listener and Lua state.
 */
#include <arpa/inet.h>
#include <sys/socket.h>
#include <unistd.h>

#include <thread>

#include "lua_test.h"

namespace Telvar::test {
namespace {

/// The test is the server: `peer` is its end of the script's connection, `c`.
class Network : public NativeLuaTest {
protected:
    Network() {
        // The port is left at 0, so the system picks a free one, which getsockname then reads back
        // for the script.
        sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
        socklen_t size = sizeof address;
        EXPECT_EQ(bind(listener, reinterpret_cast<sockaddr*>(&address), size), 0);
        getsockname(listener, reinterpret_cast<sockaddr*>(&address), &size);
        SetGlobal("port", std::to_string(ntohs(address.sin_port)));
        Run("netio = require 'netio'");
    }
    ~Network() override {
        close(peer);
        close(listener);
    }

    void Connect() {
        // Listening starts only here; until then a connection to the port is refused, which the
        // refusal test needs.
        listen(listener, 1);
        ASSERT_EQ(Run("c = netio.connect('127.0.0.1', port, 60) got = ''"), "");
        PollUntil("c:status() == 'open'");
        peer = accept(listener, nullptr, nullptr);
    }

    void PollUntil(const std::string& condition) {
        // Waits a millisecond between tries, about 30 seconds in all. The condition runs anew each
        // time, so it may do work, as step() does.
        for (int waited = 0; Run("return tostring(" + condition + ")") != "true"; ++waited) {
            ASSERT_LT(waited, 30'000) << condition;
            usleep(1000);
        }
    }

    std::string ReadToEnd() const {
        std::string all;
        char block[1 << 16];
        for (ssize_t count; (count = read(peer, block, sizeof block)) > 0;) all.append(block, count);
        return all;
    }

    int listener = socket(AF_INET, SOCK_STREAM, 0);
    int peer = -1;
};

TEST_F(Network, ReceivesInPartsAndMissesNothingBeforeTheEnd) {
    Connect();
    EXPECT_EQ(Run("assert(c:receive() == '')"), "");
    send(peer, "hel\0lo", 6, 0);
    // Ends only the sending direction. The script must still get all six bytes, as parts of 4 and
    // 2, before it hears of the end.
    shutdown(peer, SHUT_WR);
    Run("function step() local part; part, why = c:receive(4) got = got .. (part and #part > 0 and part .. "
        "'|' or '') end");
    PollUntil("step() or why == 'ended'");
    EXPECT_EQ(Run("return got"), std::string("hel\0|lo|", 8));
    EXPECT_EQ(Run("return select(2, c:send('x'))"), "ended");
}

TEST_F(Network, AStalledPeerFillsABoundedQueueAndLaterGetsEveryByteInOrder) {
    Connect();
    // The parts carry their number and differ in length as it grows, so a lost or swapped one
    // shows. The loop ends only when the queue reports that it is full.
    const std::string taken = Run(R"(
        local parts = {}
        while true do
          local part = string.rep(#parts .. ',', 30011)
          local sent, why = c:send(part)
          if not sent then assert(why == 'full') break end
          parts[#parts + 1] = part
        end
        assert(c:unsent() > 0 and c:unsent() <= 8 * 2^20 and c:status() == 'open')
        return table.concat(parts))");
    std::string arrived;
    // Reading starts only now, after the queue has filled. Closing the script's end lets the
    // reader finish, so it must come before the join.
    std::jthread reader([&] { arrived = ReadToEnd(); });
    PollUntil("c:unsent() == 0");
    EXPECT_EQ(Run("return c:close()"), "0");
    reader.join();
    EXPECT_TRUE(arrived == taken) << taken.substr(0, 100);
}

TEST_F(Network, ReportsRefusalAndReset) {
    Run("c = netio.connect('127.0.0.1', port, 60)");
    PollUntil("select(2, c:status()) == 'unreachable'");

    Connect();
    // Lingering for zero seconds makes close reset the connection instead of ending it in order.
    const linger abruptly{.l_onoff = 1};
    setsockopt(peer, SOL_SOCKET, SO_LINGER, &abruptly, sizeof abruptly);
    // The exchange keeps the destructor from closing the same descriptor again.
    close(std::exchange(peer, -1));
    PollUntil("select(2, c:send('x')) == 'reset'");

    for (const char* misuse : {"netio.connect('127.0.0.1', 0/0)", "c.send(io.stdout, '')", "c:receive(-1)",
                               "getmetatable(c).__gc(c) c:status()"}) {
        EXPECT_THAT(Run(misuse), HasSubstr("error: ")) << misuse;
    }
}

TEST_F(Network, ClearingTheStateClosesItsConnections) {
    Connect();
    Run("c:send('bye')");
    // Clearing must still send what was queued, as the read to the end shows.
    zt_ForLua_Clear(lua);
    ASSERT_EQ(Run("return c:status()"), "closed");
    EXPECT_EQ(ReadToEnd(), "bye");
}

}  // namespace
}  // namespace Telvar::test
