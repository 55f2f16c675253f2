#include "services/log_viewer/log_viewer.h"

#include <fmt/core.h>

#include <algorithm>
#include <atomic>
#include <mutex>

#include "base/text.h"
#include "engine/device/input.h"
#include "engine/device/screen.h"
#include "engine/gui/gui.h"
#include "engine/scene/component_type.h"

namespace Telvar::services {
namespace {

using namespace engine;

const RegisterComponent<LogViewer> kRegistration;

constexpr float kMargin = 20, kBarHeight = 30, kButtonWidth = 60, kButtonHeight = 22, kRowHeight = 16,
                kTagWidth = 54;
constexpr int kWheelRows = 3;

struct LevelLook {
    std::string_view tag;
    Color color;
};

constexpr LevelLook kLooks[] = {
    {"INFO", {0.85f, 0.85f, 0.85f, 1}},
    {"WARN", {1, 0.85f, 0.3f, 1}},
    {"ERROR", {1, 0.45f, 0.4f, 1}},
};

const LevelLook& LookOf(LogLevel level) {
    return kLooks[static_cast<int>(level)];
}

/// Cut at a character's boundary, and valid whatever the writer gave.
std::string Shortened(std::string_view text) {
    if (text.size() > LogViewer::kLongestLine) {
        std::size_t end = LogViewer::kLongestLine;
        while (end > 0 && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80) --end;
        text = text.substr(0, end);
    }
    return ToValidUtf8(text);
}

/// Pixels from the top left, as the tool GUI counts them.
Vector2 PointerFromTop() {
    const Vector2 pointer = Input::PointerPosition();
    return {pointer.x, Screen::Size().y - pointer.y};
}

}  // namespace

/// Where the lines wait between the thread that wrote them and the next frame that looks.
struct LogViewer::Inbox {
    std::mutex mutex;
    std::deque<LogViewerLine> lines;
    std::atomic<std::size_t> limit = 1;

    void Hear(LogLevel level, std::string_view text) {
        LogViewerLine line{level, Shortened(text)};
        const std::lock_guard lock(mutex);
        lines.push_back(std::move(line));
        while (lines.size() > limit) lines.pop_front();
    }

    std::deque<LogViewerLine> Take() {
        const std::lock_guard lock(mutex);
        return std::exchange(lines, {});
    }
};

/// A line of the screen: the whole of a log line, or one piece of it between line breaks. The text lives
/// in the line, whose place in the deque does not change.
struct LogViewer::Row {
    LogLevel level;
    std::string_view text;
    bool isFirst;
};

/// Where the window and its parts are: in the tool GUI's pixels, from the top left.
struct LogViewer::Layout {
    Rect window, list;
    int rows;  ///< That the list has room for.

    static Layout Of(const Vector2& screen);
};

void LogViewer::Describe(Fields<LogViewer>& fields) {
    fields.Add("capacity", &LogViewer::capacity).Add("shown", &LogViewer::shown);
}

LogViewer::LogViewer() = default;

LogViewer::~LogViewer() {
    StopListening();
}

void LogViewer::CreationStep() {
    inbox_ = std::make_shared<Inbox>();
    inbox_->limit = Limit();
    // The listener owns the inbox too, so a line written while this dies still has somewhere to go.
    listener_ = std::make_unique<Log::Listener>(
        [inbox = inbox_](LogLevel level, std::string_view text) { inbox->Hear(level, text); });
}

void LogViewer::StopListening() {
    listener_.reset();
}

std::size_t LogViewer::Limit() const {
    return static_cast<std::size_t>(std::max(capacity, 1));
}

void LogViewer::Clear() {
    if (inbox_) inbox_->Take();
    lines_.clear();
    rows_.clear();
    rowsBelow_ = 0;
}

const std::deque<LogViewerLine>& LogViewer::Lines() {
    TakeArrivals();
    return lines_;
}

void LogViewer::TakeArrivals() {
    if (!inbox_) return;
    inbox_->limit = Limit();
    for (LogViewerLine& line : inbox_->Take()) Keep(std::move(line));
    while (lines_.size() > Limit()) {
        const auto rows = std::ranges::count(lines_.front().text, '\n') + 1;
        rows_.erase(rows_.begin(), rows_.begin() + rows);
        lines_.pop_front();
    }
    rowsBelow_ = std::min(rowsBelow_, std::max(0, static_cast<int>(rows_.size()) - 1));
}

void LogViewer::Keep(LogViewerLine line) {
    lines_.push_back(std::move(line));
    const LogViewerLine& kept = lines_.back();
    int added = 0;
    for (std::string_view rest = kept.text;; ++added) {
        const std::size_t end = rest.find('\n');
        rows_.push_back({kept.level, rest.substr(0, end), added == 0});
        if (end == std::string_view::npos) break;
        rest.remove_prefix(end + 1);
    }
    // Someone reading older lines keeps them in view.
    if (rowsBelow_ > 0) rowsBelow_ += added + 1;
}

// Drawing

void LogViewer::GuiStep() {
    if (!shown) return;
    TakeArrivals();
    DrawWindow();
}

LogViewer::Layout LogViewer::Layout::Of(const Vector2& screen) {
    Layout layout;
    layout.window = {kMargin, kMargin, std::max(screen.x - 2 * kMargin, 240.0f),
                     std::max(screen.y - 2 * kMargin, 3 * kBarHeight)};
    layout.list = {layout.window.x + 4, layout.window.y + kBarHeight, layout.window.width - 8,
                   layout.window.height - 2 * kBarHeight};
    layout.rows = std::max(1, static_cast<int>(layout.list.height / kRowHeight));
    return layout;
}

void LogViewer::DrawWindow() {
    const Layout layout = Layout::Of(Screen::Size());
    Scroll(layout);
    Gui::Box(layout.window, fmt::format("Log: {} lines", lines_.size()));
    DrawRows(layout);
    DrawFooter(layout);
    DrawToolbar(layout);
}

void LogViewer::DrawToolbar(const Layout& layout) {
    const Rect& window = layout.window;
    const float top = window.y + 4, right = window.Max().x - 4;
    if (Gui::Button({right - 2 * kButtonWidth - 6, top, kButtonWidth, kButtonHeight}, "Clear")) Clear();
    if (Gui::Button({right - kButtonWidth, top, kButtonWidth, kButtonHeight}, "Close")) Hide();
}

void LogViewer::DrawRows(const Layout& layout) {
    const Gui::Group clip(layout.list);
    const int last = static_cast<int>(rows_.size()) - rowsBelow_;  // One past the bottom row.
    const int first = std::max(0, last - layout.rows);
    // The rows sit on the bottom of the list, as a terminal's do.
    float y = layout.list.height - static_cast<float>(last - first) * kRowHeight;
    for (int i = first; i < last; ++i, y += kRowHeight) {
        const Row& row = rows_[static_cast<std::size_t>(i)];
        const LevelLook& look = LookOf(row.level);
        if (row.isFirst) Gui::Label({0, y, kTagWidth, kRowHeight}, look.tag, look.color);
        Gui::Label({kTagWidth, y, layout.list.width - kTagWidth, kRowHeight}, row.text, look.color);
    }
}

void LogViewer::DrawFooter(const Layout& layout) {
    const Rect& window = layout.window;
    const float top = window.Max().y - kBarHeight + 4, left = window.x + 4, step = kButtonWidth + 6;
    if (Gui::Button({left, top, kButtonWidth, kButtonHeight}, "Up")) ScrollBy(layout.rows, layout);
    if (Gui::Button({left + step, top, kButtonWidth, kButtonHeight}, "Down")) ScrollBy(-layout.rows, layout);
    if (rowsBelow_ > 0 && Gui::Button({left + 2 * step, top, kButtonWidth, kButtonHeight}, "Newest"))
        rowsBelow_ = 0;

    const int total = static_cast<int>(rows_.size()), last = total - rowsBelow_;
    const std::string place =
        total == 0 ? "no lines yet"
                   : fmt::format("rows {} to {} of {}", std::max(1, last - layout.rows + 1), last, total);
    Gui::Label({left + 3 * step, top, window.width / 2, kButtonHeight}, place);
}

// Scrolling

void LogViewer::Scroll(const Layout& layout) {
    const Vector2 pointer = PointerFromTop();
    if (layout.window.Contains(pointer)) ScrollBy(static_cast<int>(Input::Wheel().y) * kWheelRows, layout);

    if (Input::WasButtonPressed() && layout.list.Contains(pointer)) {
        dragStart_ = pointer.y;
        dragRowsBelow_ = rowsBelow_;
    }
    if (dragStart_ >= 0 && Input::IsButtonHeld()) {
        // Dragging down brings older lines into view.
        rowsBelow_ = dragRowsBelow_;
        ScrollBy(static_cast<int>((pointer.y - dragStart_) / kRowHeight), layout);
    }
    if (!Input::IsButtonHeld()) dragStart_ = -1;
    ScrollBy(0, layout);
}

/// The top row goes no lower than the top of the list.
void LogViewer::ScrollBy(int rows, const Layout& layout) {
    rowsBelow_ = std::clamp(rowsBelow_ + rows, 0, std::max(0, static_cast<int>(rows_.size()) - layout.rows));
}

}  // namespace Telvar::services
