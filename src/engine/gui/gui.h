#pragma once

#include <string>
#include <string_view>

#include "base/maths.h"

namespace Telvar::engine {

/// The immediate-mode GUI of tools. A behaviour calls these in its GuiStep, in every frame in which they are
/// to show, and they are drawn over everything else. A control is known by its place.
///
/// Unlike everywhere else, rectangles count pixels from the top left: of the screen, or of the open group.
class Gui {
public:
    /// True in the frame in which a click on it ends.
    static bool Button(const Rect& place, std::string_view text);

    static void Label(const Rect& place, std::string_view text, const Color& color = kWhite);

    /// These give the value after this frame's input.
    static std::string TextField(const Rect& place, std::string text);
    static bool Toggle(const Rect& place, bool value, std::string_view text);

    /// A backdrop, with its title at the top.
    static void Box(const Rect& place, std::string_view title);

    /// While it exists, controls are placed from its corner and clipped to it.
    class Group {
    public:
        explicit Group(const Rect& place);
        ~Group();
        Group(const Group&) = delete;
        Group& operator=(const Group&) = delete;

    private:
        Vector2 outerOrigin_;
    };
};

}  // namespace Telvar::engine
