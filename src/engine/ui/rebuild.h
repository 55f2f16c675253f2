#pragma once

#include "engine/scene/scene_object.h"

// Changes to the UI are noted as they happen, and worked out once a frame.

namespace Telvar::engine::ui {

/// Gives the UI its step in every frame from now on.
void JoinFrames();

/// The object's size or wishes have changed: the layouts on and around it will be applied again.
void RequestLayout(SceneObject& object);

/// Its children have changed, which matters only to a layout on the object itself.
void RequestLayoutOfChildren(SceneObject& object);

/// Applies the layouts that are due, and delivers the rectangles' notices, until all is at rest.
void SettleLayouts();

/// The work done since the program started.
struct RebuildCounts {
    long layouts = 0;
    long meshes = 0;
    long canvases = 0;

    bool operator==(const RebuildCounts&) const = default;
};
inline RebuildCounts rebuildCounts;

}  // namespace Telvar::engine::ui
