#pragma once

#include <cstdint>
#include <vector>

#include "base/maths.h"
#include "engine/scene/behaviour.h"

namespace Telvar {

/// For level designers: a node of a graph that is placed by hand.
class WayPoint final : public engine::Behaviour {
public:
    static void Describe(engine::Fields<WayPoint>& fields);

    /// Links to the node, and on request back. No link is there twice.
    void AddPoint(WayPoint& node, bool addReverse);
    void RemovePoint(WayPoint& node, bool reverse);

    /// Takes itself out of the links of those it links to. Destruction does not call this.
    void OnDestory();

    /// The key of a way point; -1 for anything else.
    static int HashOf(const RefCounted* object);

    std::vector<Ref<WayPoint>> m_Links;
    std::uint16_t Key = 0;
};

/// Makes way points as its children, and draws their links in the editor.
class WayPointDataManager final : public engine::Behaviour {
public:
    static void Describe(engine::Fields<WayPointDataManager>& fields);

    /// From the built-in resource "Prefab/WayPoint".
    Ref<WayPoint> Create(std::uint16_t key, const Vector3& position);

    /// With the key after the largest. Throws StateError when there is none left.
    Ref<WayPoint> CreateAutoKey(const Vector3& position);

    void OnDestory() const;

    bool OpenPathLog = false;
    std::vector<Ref<WayPoint>> mListPoints;

private:
    void Release() override;
    void DrawGizmos();

    Ref<engine::SceneObject> mPrefab;
    std::vector<Ref<WayPoint>> mCompareList;  ///< The points at the last drawing.
};

}  // namespace Telvar
