/*
 * Looks a platform up by its exact name, and gathers the names it passes so that the error can
 * list the whole choice.
 */
#include "app/platform_layout.h"

#include <vector>

#include "base/error.h"
#include "base/text.h"

namespace Telvar::app {

const PlatformLayout& PlatformLayout::Named(std::string_view name) {
    std::vector<std::string> names;
    for (const PlatformLayout& layout : kPlatformLayouts) {
        if (layout.name == name) return layout;
        names.emplace_back(layout.name);
    }
    throw ArgumentError("there is no platform \"{}\"; choose one of {}", name, Join(names, ", "));
}

}  // namespace Telvar::app
