#pragma once

#include <cstdint>
#include <vector>

#include "base/maths.h"
#include "engine/assets/text_asset.h"
#include "engine/scene/behaviour.h"

namespace Telvar {

/// Reads a fly-path table: see docs/actors.md.
class FlyPathData {
public:
    struct FlyPathNode {
        int index = 0;
        Vector3 pos;
        float second = 0;

        /// -1, 0 or 1, by index.
        static int Sort(const FlyPathNode& left, const FlyPathNode& right) {
            return (left.index > right.index) - (left.index < right.index);
        }
    };

    struct FlyPathList {
        int id = 0;
        std::int64_t mountId = 0;
        int mountLv = 0;
        int walkType = 0;
        int hideUI = 1;
        float totalSec = 0;
        float speed = 0;
        std::vector<FlyPathNode> nodes;
    };

    /// A line with too few values, a node that is not finite and an end inside a record are FormatErrors.
    static std::vector<FlyPathList> GetData(const Bytes& buff);
};

/// For authors: builds a table's paths as its children, each named by its id.
class FlyPathLogicEditor : public engine::Behaviour {
public:
    Ref<engine::TextAsset> data;

    /// Replaces all children, unless the table is missing or bad.
    void ShowPath();
    void CreatePath(const FlyPathData::FlyPathList& node);

    static void Describe(engine::Fields<FlyPathLogicEditor>& fields);
};

}  // namespace Telvar
