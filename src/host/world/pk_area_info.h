#pragma once

#include <cstdint>
#include <string_view>

#include "base/collections.h"

namespace Telvar {

/// The parts of a scene in which players may fight each other.
class PKAreaInfo final : public RefCounted {
public:
    /// A rectangle of the ground: left to right along x, bottom to top along z.
    class PKAreaUnit final : public RefCounted {
    public:
        /// Its edges are outside.
        bool PosInRect(const Vector3& pos) const {
            return left < pos.x && pos.x < right && bottom < pos.z && pos.z < top;
        }

        float left = 0, right = 0, bottom = 0, top = 0;  ///< Its edges, in world units.
    };

    /// From a whole file: see docs/world.md. Throws FormatError.
    static Ref<PKAreaInfo> Read(std::string_view file);

    /// The rectangles, as the file lists them.
    Ref<List<Ref<PKAreaUnit>>> lstAreas() const { return _lstAreas; }

    std::int16_t nSceneID = 0;  ///< For the scripts, as is the next.
    int eAreaFlag = 0;          ///< For the scripts; the file does not set it.
    int eAreasFlag = 0;         ///< The flag of the areas: the file's first line.
    /// The same list as `lstAreas`.
    Ref<List<Ref<PKAreaUnit>>> _lstAreas = MakeRef<List<Ref<PKAreaUnit>>>();
};

}  // namespace Telvar
