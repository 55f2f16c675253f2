/*
 * Plays Lua scripts that use the host's voice and network functions, with SDL's disk audio driver
 * in place of sound hardware and a loopback server for the TCP exchange. The scripts wait for
 * callbacks and partial reads by looking again each frame, and the tests then read the exit
 * status, the output and the audio files.
 */
#include <algorithm>

#include "base/files.h"
#include "base/text.h"
#include "engine/audio/sound.h"
#include "support/command_test.h"
#include "support/loopback_server.h"

namespace Telvar::test {
namespace {

using Services = CommandTest;

TEST_F(Services, AVoiceMessageIsRecordedSentFetchedAndPlayed) {
    // At 16 kHz, 4000 samples last 250 ms, the least duration that the script accepts. The level
    // peaks at 8191, as 0.25 * 32767 is 8191.75.
    const std::vector<float> hum(4000, 0.25f);
    const std::string_view samples(reinterpret_cast<const char*>(hum.data()), std::span(hum).size_bytes());
    // The command inherits these variables, so they are set before it starts.
    setenv("SDL_AUDIODRIVER", "disk", true);
    setenv("SDL_DISKAUDIOFILEIN", folder.Write("microphone.raw", samples).c_str(), true);
    setenv("SDL_DISKAUDIOFILE", (folder / "speaker.raw").c_str(), true);
    // note keeps a callback's arguments in the one slot that await empties, so only one request
    // may be pending at a time. Recording stops once the level falls below its peak, which means
    // that the hum has run out.
    Write("lua/Main.lua", R"(
        local V, mine, theirs = Telvar.VoiceManager, 'mine.wav', 'theirs.wav'
        local loudest, level, answer = 0
        local function note(...) answer = {...} end
        local function await()
          while not answer do coroutine.step(1) end
          local values = answer
          answer = nil
          return unpack(values)
        end
        local function talk()
          V.VoiceInit(7, 'top-secret', 'ann', '', true, function(now) level, loudest = now, math.max(loudest, now) end, false)
          V.VoiceLogin('', '', note, nil)
          assert(await() == 12289 and V.VoiceRecordStart(mine, false, '') == 0)
          repeat coroutine.step(1) until level and level < loudest
          V.VoiceRecordStop(note)
          local code, milliseconds = await()
          assert(code == 0 and milliseconds >= 250 and loudest == 8191)

          V.UploadFileRequest(mine, note)
          local _, _, id = await()
          V.DownLoadFileRequest(id, theirs, note)
          assert(await() == 0 and V.CheckCacheFile(theirs))
          V.VoiceRecordStartPlay(theirs, note)
          assert(await() == 0)
          V.VoiceSpeechStart(id, note)
          assert(await() == Voice.CompletionCode.TranscriptionUnavailable:ToInt())
          Engine.Application.Quit(0)
        end
        coroutine.start(talk))");
    const CommandResult run = Telvar({"run", "game", "--headless", "--data", "data"});
    ASSERT_EQ(run.status, 0) << run.errors;
    // The second argument of VoiceInit must not show up in what the command prints.
    EXPECT_FALSE(Contains(run.output + run.errors, "top-secret"));

    const auto isHum = [](float sample) { return std::abs(sample - 0.25f) < 0.001f; };
    // The fetched copy must hold all 4000 samples, while in the speaker's raw stream more than
    // 3000 are enough.
    EXPECT_EQ(std::ranges::count_if(engine::ReadWav(files::ReadBytes(folder / "theirs.wav")).samples, isHum),
              4000);
    const Bytes played = files::ReadBytes(folder / "speaker.raw");
    const std::span<const float> heard(reinterpret_cast<const float*>(played.data()),
                                       played.size() / sizeof(float));
    EXPECT_GT(std::ranges::count_if(heard, isHum), 3000);
}

TEST_F(Services, AScriptFetchesAMessageOverTcpAndDecodesItAfterARestart) {
    folder.Write("game.proto", "syntax = 'proto3'; message Hero { int64 id = 1; }");
    ASSERT_EQ(RunCommand({"protoc", {"-o", "game.pb", "game.proto"}, folder.Path()}).status, 0);
    Write("data/game.pb", files::ReadText(folder / "game.pb"));
    // The expected id is 2^53 + 1, which a double cannot hold, so it comes through only as a
    // 64-bit integer.
    LoopbackServer server;
    server.Serve("/hero", "\x08\x81\x80\x80\x80\x80\x80\x80\x10");

    // Main.lua starts from the top after each restart, so registering the schema and connecting
    // must work anew in every state. The reply may come in pieces, which the beats join until nine
    // bytes follow the headers.
    const CommandResult run = Play("local port = " + std::to_string(server.Port()) + R"(
        local protobuf, netio = require 'protobuf', require 'netio'
        protobuf.register(require('ztp').read('game.pb'))
        if Engine.Time.frameCount < 3 then Telvar.GameWorld.Instance.isRestart = true end

        local server, answer = netio.connect('127.0.0.1', port, 100), ''
        server:send('GET /hero HTTP/1.1\r\n\r\n')
        UpdateBeat:Add(function()
          answer = answer .. assert(server:receive())
          local body = answer:match('\r\n\r\n(.........)')
          if not body then return end
          local id = int64.New(protobuf.decode('Hero', body).id)
          print('hero', id, protobuf.encode('Hero', {id = id}) == body)
          Engine.Application.Quit(0)
        end))",
                                   {});
    EXPECT_EQ(run.status, 0) << run.errors;
    // Each dot matches the tab that print puts between values.
    EXPECT_THAT(run.output, testing::ContainsRegex("hero.9007199254740993.true"));
}

}  // namespace
}  // namespace Telvar::test
