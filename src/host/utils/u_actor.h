#pragma once

#include <cstdint>
#include <string>

#include "base/maths.h"
#include "engine/scene/transform.h"
#include "host/utils/lightning_bolt.h"

namespace Telvar {

/// What scripts draw to see what the game logic works out: area shapes and lines that go after a while,
/// and marker discs that stay, kept by actor id and index. Everything hangs under the debug view root. Its
/// members are all static; an object of it, which scripts may make, holds nothing.
class uActor : public RefCounted {
public:
    /// The line drawer. The first line makes one under the debug view root, and so does the first after
    /// it has gone.
    static Ref<LightningBolt>& lineDraw() { return Immortal<Ref<LightningBolt>>(); }

    /// A shape on the floor under (x, z): type 1 a fan, 2 a disc, 3 a box (see ShowBoxSupport). `dir` is
    /// in 127ths of a half turn, so that 127 faces 180 degrees.
    static void ShowBox(int type, float x, float z, float dir, float duration, float angle, float angle2);

    /// The actor's marker disc of that index, on the floor under (x, z) and coloured 0xRRGGBB, with each
    /// channel from 0 to 255 as it stands. It is made when there is none; then calls with a size of 0
    /// remove it, and others recolour it and move it to the new place. The marker of index 0 follows the
    /// owner, under which it keeps (x, z) as an offset, and is made only while the owner lives. It goes
    /// with the owner, and the actor keeps that index, unused, until DestroyActor.
    static void DebugMesh(const std::string& id, const Ref<engine::Transform>& owner, int index, float x,
                          float z, std::uint32_t color, float size);

    /// Destroys the actor's markers and forgets the actor.
    static void DestroyActor(const std::string& id);

    /// Seconds of game time; see LightningBolt.
    static void DrawLine(const Vector3& start, const Vector3& end, const Color& color, float duration);

    /// Blocks the main thread; a negative time counts as none.
    static void Sleep(int milliseconds);

private:
    static LightningBolt& LineDrawer();
};

}  // namespace Telvar
