/*
 * Keeps the application's environment, pause, focus and accepted exit code for the whole process.
 * The pause and focus setters do nothing if the value stays the same; otherwise they store it
 * first, so that the behaviours they then run read the new one. Quit ends nothing by itself: it
 * records a code for ExitCode to give.
 */
#include "engine/scene/application.h"

#include "engine/scene/behaviour.h"
#include "engine/scene/event.h"
#include "engine/scene/preferences.h"

namespace Telvar::engine {
namespace {

bool isPaused = false;
bool isFocused = true;
std::optional<int> acceptedExitCode;

Application::Environment& TheEnvironment() {
    return Immortal<Application::Environment>();
}

/// A listener that fails has no say.
bool NobodyObjectsToQuitting() {
    const AnyDelegate listeners = Application::wantsToQuit;
    bool agreed = true;
    for (const Ref<DelegateTarget>& listener : listeners.InvocationList()) {
        // A refusal does not end the loop: the remaining listeners are still asked, and &= keeps a
        // later yes from undoing it.
        if (!listener->IsExpired())
            RunLogged([&] { agreed &= static_cast<Callable<bool()>&>(*listener).Invoke(); });
    }
    return agreed;
}

}  // namespace

void Application::Configure(Environment environment) {
    TheEnvironment() = std::move(environment);
}

Platform Application::RunningPlatform() {
    return TheEnvironment().platform;
}

bool Application::IsEditor() {
    return RunningPlatform() == Platform::MacEditor || RunningPlatform() == Platform::WindowsEditor;
}

const std::string& Application::DataPath() {
    return TheEnvironment().dataPath;
}

const std::string& Application::StreamingPath() {
    return TheEnvironment().streamingPath;
}

const std::string& Application::PersistentPath() {
    return TheEnvironment().persistentPath;
}

bool Application::IsPaused() {
    return isPaused;
}

void Application::SetPaused(bool paused) {
    if (std::exchange(isPaused, paused) == paused) return;
    Behaviour::RunAll(Step::Pause, paused);
    if (paused) RunLogged(Preferences::Save);
}

bool Application::IsFocused() {
    return isFocused;
}

void Application::SetFocused(bool focused) {
    if (std::exchange(isFocused, focused) == focused) return;
    Behaviour::RunAll(Step::Focus, focused);
    Raise(focusChanged, focused);
}

void Application::Quit(int exitCode) {
    if (!acceptedExitCode && !NobodyObjectsToQuitting()) return;
    // Once a Quit is accepted, nobody is asked again, but a code of 0 can still be replaced:
    // Quit(0), Quit(3), Quit(5) leave 3.
    if (acceptedExitCode.value_or(0) == 0) acceptedExitCode = exitCode;
}

std::optional<int> Application::ExitCode() {
    return acceptedExitCode;
}

}  // namespace Telvar::engine
