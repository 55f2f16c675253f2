#pragma once

#include <vector>

#include "engine/scene/object.h"

namespace Telvar::engine {

/// Holds a built asset, and can tell when nothing else does.
///
/// One count is not enough for a template: its parts refer to each other, and others may refer to a part
/// alone. So all counts of its tree are compared with those that it was built with.
class KeptAsset {
public:
    KeptAsset() = default;

    /// `isSoleHolder`: nothing outside the asset refers to it yet. Otherwise it will never count as unused.
    KeptAsset(Ref<Object> asset, bool isSoleHolder);

    const Ref<Object>& Get() const { return asset_; }

    /// True when there was an asset and it has now been freed.
    bool FreeIfUnused();

    /// Leaves the asset to those who use it. A template, which cannot free itself, waits for FreeAbandoned.
    void Abandon();
    static bool FreeAbandoned();

private:
    std::vector<int> Counts() const;

    Ref<Object> asset_;
    std::vector<int> restingCounts_;
};

}  // namespace Telvar::engine
