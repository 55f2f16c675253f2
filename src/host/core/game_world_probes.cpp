/*
 * Lets scripts test TCP and HTTP servers without blocking the game. Each public method starts a
 * routine that waits from frame to frame until there is a result or the time is up, then hands the
 * outcome to one of two script functions through Answer. TCP probes can also be stopped early, by
 * number.
 */
#include "base/log.h"
#include "base/scope.h"
#include "base/tcp_connection_attempt.h"
#include "engine/device/web_request.h"
#include "engine/scene/time.h"
#include "host/core/game_world.h"

namespace Telvar {
namespace {

using engine::Time;
using engine::WebRequest;

/// Calls a probe's function once and gives it up. Gives the error that it raised, if any.
OptionalText Answer(Ref<script::Function> callback, std::initializer_list<Variant> arguments = {}) {
    if (!callback) return std::nullopt;
    // The function is released even when the call throws, so it must not be used again after this.
    const ScopeExit release([&] { callback->Release(); });
    try {
        callback->Call(arguments);
    } catch (const std::exception& error) {
        return error.what();
    }
    return std::nullopt;
}

}  // namespace

void GameWorld::startTcpConnect(const OptionalText& ip, int port, int timeout, ScriptCallback succcb,
                                ScriptCallback failcb) {
    const double deadline = Time::ExactRealTime() + timeout;
    StartRoutine(ProbeTcp(ip.value_or(""), port, deadline, std::move(succcb), std::move(failcb)));
}

// The parameters are taken by value because the routine goes on after its caller's arguments are
// gone.
engine::Routine GameWorld::ProbeTcp(std::string ip, int port, double deadline, ScriptCallback succcb,
                                    ScriptCallback failcb) {
    using Status = TcpConnectionAttempt::Status;
    const int number = ++uniTcpClientId;
    TcpConnectionAttempt attempt(ip, port);
    Status status = attempt.Advance();
    // Even a server on this machine answers in a later frame, never inside the call that asked.
    do {
        co_await engine::NextFrame();
        // Stopping records the latest number. With probes 1 to 3 pending, it stores 3 and all
        // three leave the loop at their next step, while a later probe 4 goes on because 4 > 3.
        if (status == Status::Pending) status = attempt.Advance();
    } while (status == Status::Pending && Time::ExactRealTime() <= deadline && number > lastStoppedTcpProbe_);

    // Whatever is not a connection goes to failcb, including a probe still pending when it was
    // stopped or ran out of time.
    if (const OptionalText error = Answer(status == Status::Connected ? succcb : failcb)) {
        Log::Error("Error!!! cb failed:{}", *error);
    }
}

void GameWorld::getHttpMessage(const std::string& url, ScriptCallback succcb, ScriptCallback failcb) {
    StartRoutine(ProbeHttp(WebRequest::Get(url), std::move(succcb), std::move(failcb)));
}

void GameWorld::postHttpMessage(const std::string& url, const OptionalText& text, ScriptCallback succcb,
                                ScriptCallback failcb) {
    if (!text || text->empty()) return;
    StartRoutine(ProbeHttp(WebRequest::Post(url, ToBytes(*text)), std::move(succcb), std::move(failcb)));
}

void GameWorld::postHttpMessage(const std::string& url, const engine::WebForm& form, ScriptCallback succcb,
                                ScriptCallback failcb) {
    // The form's data is taken before the routine starts, so the form need not outlive this call.
    StartRoutine(ProbeHttp(WebRequest::Post(url, form.Data()), std::move(succcb), std::move(failcb)));
}

engine::Routine GameWorld::ProbeHttp(Ref<WebRequest> request, ScriptCallback succcb, ScriptCallback failcb) {
    const double start = Time::ExactRealTime();
    do {
        co_await engine::NextFrame();
    } while (!request->IsDone() && Time::ExactRealTime() < start + wwwTimeOutInterval);

    // Completion is tested before the time is blamed: an answer that arrives in the last frame
    // still counts.
    if (!request->IsDone()) {
        request->Abort();
        Answer(failcb, {"Error! Http time out!"});
    } else if (request->Failure()) {
        Answer(failcb, {*request->Failure()});
    } else {
        Answer(succcb, {request->Text()});
    }
}

}  // namespace Telvar
