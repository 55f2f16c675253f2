#include "engine/scene/frame_loop.h"

#include <array>
#include <deque>
#include <mutex>
#include <vector>

#include "base/log.h"
#include "engine/scene/application.h"
#include "engine/scene/behaviour.h"
#include "engine/scene/preferences.h"
#include "engine/scene/scene_manager.h"
#include "engine/scene/time.h"

namespace Telvar::engine {
namespace {

using Work = std::function<void()>;

// Deques, since a system may join while its phase runs.
struct Systems : std::array<std::deque<Work>, static_cast<int>(Phase::Shutdown) + 1> {};

struct Mailbox {
    std::mutex mutex;
    std::vector<Work> posted;
};

void RunPhase(Phase phase) {
    const std::deque<Work>& systems = Immortal<Systems>()[static_cast<int>(phase)];
    for (std::size_t i = 0; i < systems.size(); ++i) RunLogged(systems[i]);
}

void RunPostedWork() {
    std::vector<Work> batch;
    {
        Mailbox& mailbox = Immortal<Mailbox>();
        const std::lock_guard lock(mailbox.mutex);
        batch.swap(mailbox.posted);
    }
    for (const Work& work : batch) RunLogged(work);
}

}  // namespace

void FrameLoop::RunFrame() {
    using Moment = RunningRoutine::Moment;

    Time::BeginFrame();
    RunPhase(Phase::Input);
    RunPostedWork();
    Behaviour::RunAll(Step::Start);
    while (Time::NextPhysicsStep()) {
        Behaviour::RunAll(Step::Physics);
        RunPhase(Phase::Physics);
        RunningRoutine::ResumeDue(Moment::AfterPhysicsStep);
    }
    Behaviour::RunAll(Step::Frame);
    RunningRoutine::ResumeDue(Moment::AfterFrameSteps);
    detail::RunDelayedCalls();
    RunPhase(Phase::Tweens);
    RunPhase(Phase::Animation);
    Behaviour::RunAll(Step::Late);
    Raise(Application::beforeRender);
    RunPhase(Phase::UiRebuild);
    RunPhase(Phase::Cameras);
    Behaviour::RunAll(Step::Gui);
    RunPhase(Phase::Gui);
    RunningRoutine::ResumeDue(Moment::EndOfFrame);
    RunPhase(Phase::Present);
    detail::RunDestruction();
}

void FrameLoop::Shutdown() {
    Raise(Application::quitting);
    Behaviour::RunAll(Step::Quit);
    SceneManager::UnloadAll();
    detail::RunDestruction();
    RunPhase(Phase::Shutdown);
    RunLogged(Preferences::Save);
}

void FrameLoop::Join(Phase phase, Work work) {
    Immortal<Systems>()[static_cast<int>(phase)].push_back(std::move(work));
}

void FrameLoop::Post(Work work) {
    Mailbox& mailbox = Immortal<Mailbox>();
    const std::lock_guard lock(mailbox.mutex);
    mailbox.posted.push_back(std::move(work));
}

void FrameLoop::PostMessage(std::string objectName, std::string message, std::string argument) {
    Post([objectName = std::move(objectName), message = std::move(message), argument = std::move(argument)] {
        const Ref<SceneObject> object = SceneObject::Find(objectName);
        if (!object || !object->SendMessage(message, argument)) {
            Log::Error("no object \"{}\" receives the message \"{}\"", objectName, message);
        }
    });
}

}  // namespace Telvar::engine
