#pragma once

#include <deque>
#include <memory>
#include <string>

#include "base/log.h"
#include "engine/scene/behaviour.h"

namespace Telvar::services {

/// One line of the log as the viewer keeps it.
struct LogViewerLine {
    LogLevel level;
    std::string text;  ///< Valid UTF-8, cut at LogViewer::kLongestLine bytes. It may hold line breaks.

    bool operator==(const LogViewerLine&) const = default;
};

/// A plain window over the game that shows the latest lines of the log, information, warnings and
/// errors, each marked with its level. It hears every line from its creation step on, also while it is
/// hidden and from any thread, and keeps only the latest `capacity`. The newest are at the bottom; the
/// list scrolls with the wheel, by dragging, or a page at a time with its buttons, and stays where it is
/// while new lines arrive below. Its close button hides it.
class LogViewer final : public engine::Behaviour {
public:
    static constexpr std::size_t kLongestLine = 2000;

    int capacity = 500;  ///< Lines kept; 1 at least.
    bool shown = false;

    static void Describe(engine::Fields<LogViewer>& fields);

    LogViewer();
    ~LogViewer() override;

    void Show() { shown = true; }
    void Hide() { shown = false; }
    bool IsShown() const { return shown; }

    /// Forgets the lines heard so far.
    void Clear();

    /// The lines kept, oldest first.
    const std::deque<LogViewerLine>& Lines();

    /// Rows of text hidden below the list: 0 while it follows the newest.
    int RowsBelow() const { return rowsBelow_; }

private:
    struct Inbox;
    struct Row;
    struct Layout;

    void CreationStep() override;
    void GuiStep() override;
    void DestructionStep() override { StopListening(); }

    void StopListening();
    void TakeArrivals();
    void Keep(LogViewerLine line);
    std::size_t Limit() const;

    void DrawWindow();
    void DrawToolbar(const Layout& layout);
    void DrawRows(const Layout& layout);
    void DrawFooter(const Layout& layout);
    void Scroll(const Layout& layout);
    void ScrollBy(int rows, const Layout& layout);

    std::shared_ptr<Inbox> inbox_;
    std::unique_ptr<Log::Listener> listener_;
    std::deque<LogViewerLine> lines_;
    std::deque<Row> rows_;  ///< The lines, split at their breaks.
    int rowsBelow_ = 0;
    float dragStart_ = -1;  ///< The pointer's height when a drag began on the list, or -1.
    int dragRowsBelow_ = 0;
};

}  // namespace Telvar::services
