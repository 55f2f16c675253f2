/*
 * Builds small scenes of colliders and compares rays, walking characters and falling bodies with
 * positions worked out by hand. Rays see a change to a collider at once, while characters and
 * bodies move as frames of 0.02 s run. The fixture places an object before it adds the collider,
 * and its height probe drops a ray from far above, so many checks come down to one number.
 */
#include "engine/physics/physics.h"

#include "engine/physics/character_controller.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/mesh.h"
#include "engine/scene/layers.h"
#include "engine/scene/scene_object.h"
#include "support/allocations.h"
#include "support/engine_test.h"

namespace Telvar::engine {
namespace {

using namespace test;

class PhysicsTest : public EngineTest {
protected:
    template <class T>
    static Ref<T> Add(const Vector3& position, const Vector3& scale = Vector3(1),
                      const Vector3& angles = {}) {
        // The transform is complete before the component arrives, so a collider never starts out
        // at the origin by mistake.
        const Ref<SceneObject> object = SceneObject::Create("solid");
        object->GetTransform().SetPosition(position);
        object->GetTransform().SetLocalScale(scale);
        object->GetTransform().SetEulerAngles(angles);
        return object->AddComponent<T>();
    }

    /// From -1 to 1 in x and z, and from 0 to `rise` along x.
    static Ref<Mesh> Ramp(float rise) {
        const auto mesh = MakeRef<Mesh>();
        mesh->SetVertices(std::vector<Vector3>{{-1, 0, -1}, {-1, 0, 1}, {1, rise, 1}, {1, rise, -1}});
        mesh->SetTriangles(std::vector{0, 1, 2, 0, 2, 3});
        return mesh;
    }

    static float HeightAt(float x, float z, int mask = Physics::kAllLayers) {
        // Starts at 10000 and reaches down to -10000. A miss gives -1, so surfaces under test must
        // lie above that.
        const auto hit = Physics::Raycast({{x, 10000, z}, -kUp}, 20000, mask);
        return hit ? hit->point.y : -1;
    }
};

TEST_F(PhysicsTest, RaysMeetEachShapeExactly) {
    Add<BoxCollider>({0, 12, 0}, {4, 1, 4});
    Add<SphereCollider>({10, 0, 0}, {1, 10, 1});
    Add<CapsuleCollider>({20, 0, 0}, Vector3(2), {0, 0, 90});
    Add<MeshCollider>({30, 0, 0}, {-2, 2, 1})->SetSharedMesh(Ramp(2));

    // The second direction has length 7, yet the distance must be 3 in world units. The sphere
    // takes its radius from the largest scale, 5: at 3 from the centre its height is 4. The
    // capsule lies along x from 18 to 22, with a round end from 21 on, so 0.6 further its height
    // is 0.8. The mirrored ramp falls from 4 at x = 28 to 0 at x = 32, which gives 3 at 29, with
    // its normal still pointing up.
    const std::tuple<Ray, Vector3, Vector3> cases[] = {
        {{{1, 10000, 1}, -kUp}, {1, 12.5, 1}, kUp},
        {{{-5, 12, 0}, {7, 0, 0}}, {-2, 12, 0}, -kRight},
        {{{13, 10000, 0}, -kUp}, {13, 4, 0}, {0.6, 0.8, 0}},
        {{{20.5, 9, 0}, -kUp}, {20.5, 1, 0}, kUp},
        {{{21.6, 9, 0}, -kUp}, {21.6, 0.8, 0}, {0.6, 0.8, 0}},
        {{{25, 0, 0}, -kRight}, {22, 0, 0}, kRight},
        {{{29, 10000, 0}, -kUp}, {29, 3, 0}, Normalized(Vector3(1, 1, 0))},
    };
    for (const auto& [ray, point, normal] : cases) {
        // A miss becomes an empty hit, so the checks below fail instead of reading a missing
        // value.
        const RaycastHit hit = Physics::Raycast(ray).value_or(RaycastHit());
        EXPECT_THAT(hit.point, IsNear(point));
        EXPECT_THAT(hit.normal, IsNear(normal));
        // Near 10000 neighbouring floats lie about 0.001 apart, hence the wide tolerance.
        EXPECT_NEAR(hit.distance, glm::distance(ray.origin, point), 2e-3);
    }

    // Two rays start inside a shape, one passes the sphere's corner within its bounding box (4 off
    // in x and z is 5.66, beyond radius 5), one has no direction and one no valid origin.
    for (const Ray& miss : {Ray{{0, 12, 0}, kUp}, Ray{{20, 0, 0}, kUp}, Ray{{14, 9, 4}, -kUp},
                            Ray{{0, 20, 0}, {}}, Ray{{NAN, 20, 0}, -kUp}})
        EXPECT_FALSE(Physics::Raycast(miss)) << ToText(miss.origin);
    // The top of the box is at 12.5, so 7.5 away: just out of reach.
    EXPECT_FALSE(Physics::Raycast({{0, 20, 0}, -kUp}, 7.49f));
}

TEST_F(PhysicsTest, LayersChooseAndAllHitsComeNearestFirst) {
    for (int i = 0; i < 200; ++i) Add<BoxCollider>({0, 2 * i, 0})->Owner().SetLayer(i == 3 ? 11 : 0);
    // The highest box is centred at 398. With the mask, the ray passes through the others down to
    // box 3 at 6.
    EXPECT_EQ(HeightAt(0, 0), 398.5f);
    EXPECT_EQ(HeightAt(0, 0, Layers::Mask(11)), 6.5f);
    EXPECT_EQ(AllocationsIn([] { HeightAt(0, 0); }), 0u);

    const std::vector<RaycastHit> hits = Physics::RaycastAll({{0, -1, 0}, kUp}, 100);
    // The ray ends at y = 99, and box i begins at 2i - 0.5, so boxes 0 to 49 are met.
    ASSERT_EQ(hits.size(), 50u);
    EXPECT_TRUE(std::ranges::is_sorted(hits, {}, &RaycastHit::distance));
}

TEST_F(PhysicsTest, EveryChangeShowsInTheNextRay) {
    const auto box = Add<BoxCollider>({});
    const Ref<SceneObject> cart = SceneObject::Create("cart");
    box->Owner().SetParent(cart.Get());
    for (const float height : {0.0f, 3.0f, 5.0f}) {
        cart->GetTransform().SetPosition(kUp * height);
        // No frame runs in between: moving the parent alone must already move the box.
        EXPECT_EQ(HeightAt(0, 0), height + 0.5f);
    }
    box->SetSize(Vector3(2));
    EXPECT_EQ(HeightAt(0, 0), 6);
    // A size that is no number takes the box out of reach, and a good size brings it back.
    box->SetSize(Vector3(NAN));
    EXPECT_EQ(HeightAt(0, 0), -1);
    box->SetSize(Vector3(4));
    cart->SetActive(false);
    EXPECT_EQ(HeightAt(0, 0), -1);
    cart->SetActive(true);
    EXPECT_EQ(HeightAt(0, 0), 7);
    cart->GetTransform().SetPosition({});
    DestroyNow(cart);
    RunFrames();
    EXPECT_EQ(HeightAt(0, 0), -1);

    const Ref<Mesh> mesh = Ramp(2);
    const auto ground = Add<MeshCollider>({});
    ground->SetSharedMesh(mesh);
    EXPECT_NEAR(HeightAt(0, 0), 1, 1e-4);
    mesh->SetVertices(Ramp(4)->Vertices());
    // The same mesh is set again after its vertices changed, so the collider has to take the new
    // shape: 2 in the middle instead of 1.
    ground->SetSharedMesh(mesh);
    EXPECT_NEAR(HeightAt(0, 0), 2, 1e-4);
}

TEST_F(PhysicsTest, ACharacterTakesStepsAndGentleSlopesButNotLedgesOrSteepOnes) {
    Add<MeshCollider>({}, Vector3(200))->SetSharedMesh(Ramp(0));
    Add<BoxCollider>({6, 0, 0}, {8, 0.5, 4});
    Add<BoxCollider>({6, 0, 10}, {8, 1.2, 4});
    Add<MeshCollider>({6, 0, 20}, Vector3(4))->SetSharedMesh(Ramp(1));
    Add<MeshCollider>({6, 0, 30}, Vector3(4))->SetSharedMesh(Ramp(4));

    // Each lane is z, the expected x and the height of the feet. Free lanes end at 5, which is 2 a
    // second for 2.5 s. The box 0.25 high is climbed; the one 0.6 high stops the walker a radius
    // of 0.5 before its edge at 2. The slope rising 1 in 2 is climbed to 1.5, plus a little
    // because a round foot rests higher on a slope; the one rising 2 in 1 holds the walker at its
    // base.
    const std::tuple<float, float, float> lanes[] = {{0, 5, 0.25}, {10, 1.5, 0}, {20, 5, 1.55}, {30, 1.7, 0}};
    for (const auto& [z, x, feet] : lanes) {
        const auto walker = Add<CharacterController>({0, 1.5, z});
        for (int frame = 0; frame < 125; ++frame) {
            RunFrames();
            walker->Walk({2, 0, 0});
        }
        const Vector3 position = walker->GetTransform().Position();
        EXPECT_NEAR(position.x, x, 0.2) << z;
        // The position is the middle of a character 2 tall, so the feet are 1 lower.
        EXPECT_NEAR(position.y - 1, feet, 0.1) << z;
        EXPECT_TRUE(walker->IsGrounded()) << z;
    }
}

TEST_F(PhysicsTest, ABodyFallsLandsAndSlidesOn) {
    Add<BoxCollider>({0, -0.5, 0}, {100, 1, 100});
    for (const Ref<Collider>& shape :
         {Ref<Collider>(Add<SphereCollider>({0, 20, 0})), Ref<Collider>(Add<BoxCollider>({0, 20, 5}))}) {
        const auto body = shape->Owner().AddComponent<RigidBody>();
        body->mass = 2;
        // An impulse of 2 on a mass of 2 gives a speed of 1.
        body->AddImpulse({2, 0, 0});
        RunFrames(50);
        // One second of free fall covers about 5 of the 20.
        EXPECT_NEAR(body->GetTransform().Position().y, 15, 0.1);
        RunFrames(150);
        EXPECT_NEAR(body->GetTransform().Position().y, 0.5, 0.03);
        // After 4 s at speed 1 the body is at 4, so neither the landing nor the ground has slowed
        // it.
        EXPECT_NEAR(body->GetTransform().Position().x, 4, 0.2);
    }
}

}  // namespace
}  // namespace Telvar::engine
