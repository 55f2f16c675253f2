/*
 * Parses a script of timed events and plays it through Input and Application. AddLine turns a line
 * into a bound call filed under its frame, and ReplayInput joins the frame loop with the finished
 * schedule. Parsing is complete before joining, so a bad line leaves nothing to play.
 */
#include "engine/device/input_replay.h"

#include <algorithm>
#include <functional>
#include <map>

#include "base/error.h"
#include "base/numbers.h"
#include "base/text.h"
#include "engine/device/input.h"
#include "engine/scene/application.h"
#include "engine/scene/frame_loop.h"
#include "engine/scene/time.h"

namespace Telvar::engine {
namespace {

// `play` takes a point for each kind, so that one signature fits all; kinds without hasPoint get a
// zero vector and ignore it.
struct EventKind {
    std::string_view name;
    bool hasPoint;
    void (*play)(Vector2);
};

constexpr EventKind kEventKinds[] = {
    {"press", true, [](Vector2 point) { Input::InjectPress(point); }},
    {"move", true, &Input::InjectMove},
    {"release", true, [](Vector2 point) { Input::InjectRelease(point); }},
    {"pause", false, [](Vector2) { Application::SetPaused(true); }},
    {"resume", false, [](Vector2) { Application::SetPaused(false); }},
    {"blur", false, [](Vector2) { Application::SetFocused(false); }},
    {"focus", false, [](Vector2) { Application::SetFocused(true); }},
};

/// By frame; those of one frame keep their order.
using Schedule = std::multimap<int, std::function<void()>>;

void AddLine(Schedule& schedule, std::string_view line) {
    std::vector<std::string> words = Split(Replace(Trim(line), "\t", " "), ' ');
    // Splitting leaves empty words between repeated spaces. Without them, "12  press 640 360" has
    // the 4 words that a press needs. Blank lines and comments end below.
    std::erase(words, "");
    if (words.empty() || words[0].starts_with('#')) return;

    // A word that is no number becomes -1 and so fails the same check as a negative frame.
    const int frame = TryParse<int>(words[0]).value_or(-1);
    if (frame < 0 || words.size() < 2) throw FormatError("a frame number and an event expected");
    const EventKind* kind = std::ranges::find(kEventKinds, words[1], &EventKind::name);
    if (kind == std::end(kEventKinds)) throw FormatError("\"{}\" is no event", words[1]);
    if (words.size() != (kind->hasPoint ? 4 : 2))
        throw FormatError("\"{}\" takes {}", kind->name, kind->hasPoint ? "X and Y" : "nothing more");

    const Vector2 point =
        kind->hasPoint ? Vector2(Parse<float>(words[2]), Parse<float>(words[3])) : Vector2();
    if (!IsFinite(Vector3(point, 0))) throw FormatError("X and Y must be finite");
    schedule.emplace(frame, std::bind_front(kind->play, point));
}

}  // namespace

void ReplayInput(std::string_view lines, std::string_view file) {
    Schedule schedule;
    int number = 0;
    try {
        for (const std::string& line : Split(lines, '\n')) {
            // Counted before parsing, so the first line is 1 in messages.
            ++number;
            AddLine(schedule, line);
        }
    } catch (const FormatError& error) {
        throw FormatError("{}:{}: {}", file, number, error.what());
    }
    FrameLoop::Join(Phase::Input, [schedule = std::move(schedule)]() mutable {
        // Using <= also plays events whose frame has already passed. Each is taken out of the
        // schedule before it runs, so it runs once.
        while (!schedule.empty() && schedule.begin()->first <= Time::FrameCount())
            schedule.extract(schedule.begin()).mapped()();
    });
}

}  // namespace Telvar::engine
