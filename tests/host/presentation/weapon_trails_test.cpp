/*
 * Checks how recorded blade positions become ribbon meshes and how the manager shares those
 * meshes. Load turns tracks into text and has AddTracks read them back under a key; PlayAnim then
 * gives a character a child object for each track whose node it has, with a mesh set from a pool
 * named key@node. Frames move a trail along until its last segment has expired, when its set goes
 * back to the pool. The manager is a single shared instance, so trails of different characters
 * meet in the same pools.
 */
#include "base/error.h"
#include "host/presentation/weapon_anim_manager.h"
#include "support/allocations.h"
#include "support/engine_test.h"

namespace Telvar::test {
namespace {

using namespace engine;

/// Sample i is at x = `x` + i, at the time i x `interval`.
TrailTrack Track(std::string node, int samples, float x = 0, float interval = 0.1f) {
    TrailTrack track{std::move(node)};
    for (int i = 0; i < samples; ++i) track.samples.push_back({{x + i, 0, 0}, kUp, i * interval});
    return track;
}

class WeaponTrails : public EngineTest {
protected:
    // Goes through the written text and not straight to the manager, so the tests also cover the
    // round trip of the file format.
    void Load(const std::string& key, const std::vector<TrailTrack>& tracks) {
        trails.AddTracks(WriteTrailTracks(tracks, "\n"), "test.dat", key);
    }

    static Ref<SceneObject> Character(std::initializer_list<const char*> nodes) {
        const Ref<SceneObject> character = SceneObject::Create("hero"),
                               hand = SceneObject::Create("hand", character.Get());
        // The nodes hang below "hand" and not directly below the character, so a play has to
        // search deeper. "hand" itself gets no WeaponParam.
        for (const char* node : nodes) SceneObject::Create(node, hand.Get())->AddComponent<WeaponParam>();
        return character;
    }

    static Ref<WeaponAnim> TrailOf(const Ref<SceneObject>& character, int node = 0) {
        // The number is the track's place in its file and not a count of trails: if track 0 names
        // a node that the character lacks, the trail of track 1 still ends in 1.
        const Ref<SceneObject> object = character->FindChild("hero_weaponAnim" + std::to_string(node));
        return object ? object->GetComponent<WeaponAnim>() : nullptr;
    }

    static std::vector<int> LiveSegments(const Mesh& mesh) {
        std::vector<int> live;
        for (int i = 0; 6 * i < std::ssize(mesh.Triangles()); ++i) {
            // A hidden segment has its six indices set to 0. The second index is tested because in
            // a live segment i it is 2i + 1, never 0, whereas the first is 0 for segment 0.
            if (mesh.Triangles()[6 * i + 1] != 0) live.push_back(i);
        }
        return live;
    }

    /// For each set in the track's pool: '#' when it is in use.
    std::string Pool(const std::string& trackKey) const {
        std::string marks;
        // Ends at the first index for which ItemAt returns nothing; the length of the string so
        // far is the next index.
        while (const auto item = trails.ItemAt(trackKey, static_cast<int>(marks.size())))
            marks += item->is_used ? '#' : '.';
        return marks;
    }

    WeaponAnimManager& trails = WeaponAnimManager::GetInstance();
    Ref<SceneObject> hero = Character({"blade"});
};

TEST_F(WeaponTrails, ARibbonShowsTheSegmentsWithinItsLifetime) {
    Time::SetStep(0.125);
    const auto look = hero->GetComponentInChildren<WeaponParam>();
    look->height = 2;
    look->lifetime = 0.25f;
    look->NoiseWidth = 1;
    look->startColor = kBlack;
    TrailTrack track = Track("blade", 6, 0, 0.125f);
    // Leaves a gap after sample 3, in which no segment is alive although the trail has not
    // finished.
    track.samples[4].start_time = 1;
    track.samples[5].start_time = 1.125f;
    Load("cut", {track});
    trails.PlayAnim(*hero, "cut", 1);

    const Mesh &ribbon = *TrailOf(hero)->mesh, &noise = *TrailOf(hero)->noiseMesh;
    // Each sample has two vertices, the lower at 2i and the upper at 2i + 1. The noise strip is
    // wider by half of NoiseWidth at each end: 0 - 0.5 and 2 + 0.5.
    EXPECT_EQ(ribbon.Vertices()[3], Vector3(1, 2, 0));
    EXPECT_EQ(noise.Vertices()[2], Vector3(1, -0.5f, 0));
    EXPECT_EQ(noise.Vertices()[3], Vector3(1, 2.5f, 0));
    RunFrames(3);
    // The time is now 0.375. Segment i lives from its sample's time until 0.25 later, both ends
    // included: segment 1 started at 0.125 and is just alive, segment 3 has just begun, and
    // segment 0 has expired.
    EXPECT_THAT(LiveSegments(ribbon), ElementsAre(1, 2, 3));
    EXPECT_THAT(std::vector(&ribbon.Triangles()[6], &ribbon.Triangles()[12]), ElementsAre(2, 3, 4, 4, 3, 5));
    EXPECT_EQ(noise.Triangles(), ribbon.Triangles());
    // Vertices 4 and 5 belong to sample 2, which is 0.125 old. That is half its lifetime, so both
    // the texture coordinate and the fade from black stand at 0.5.
    EXPECT_EQ(ribbon.Uv()[5], Vector2(0.5f, 1));
    EXPECT_EQ(ribbon.Colors()[4], (Color{0.5f, 0.5f, 0.5f, 1}));
    // At 0.75 nothing is alive, and getting there must not allocate. The trail still runs, because
    // sample 4 at 1 s is to come.
    EXPECT_EQ(AllocationsIn([] { RunFrames(3); }), 0u);
    EXPECT_THAT(LiveSegments(ribbon), IsEmpty());
    RunFrames(4);
    EXPECT_THAT(LiveSegments(ribbon), ElementsAre(4));
    EXPECT_TRUE(trails.IsRun());
    RunFrames();
    EXPECT_FALSE(trails.IsRun());
    EXPECT_EQ(ribbon.VertexCount() + noise.VertexCount(), 0);
}

TEST_F(WeaponTrails, ATrailGivesBackOnlyTheSetThatItHolds) {
    const Ref<SceneObject> other = Character({"blade"});
    Load("cut", {Track("blade", 3)});
    // The second play for hero must first give back the set from its first, so two characters need
    // two sets and not three.
    for (const auto& character : {hero, other, hero}) trails.PlayAnim(*character, "cut", 1);
    EXPECT_EQ(Pool("cut@blade"), "##");
    RunFrames(10);
    EXPECT_THAT(TrailOf(hero)->mesh->Colors(), IsEmpty());
    DestroyNow(other);
    EXPECT_EQ(Pool("cut@blade"), "#.");

    Load("spare", {});
    // Clearing one key empties the pools of the others too, while hero still holds a set from the
    // old pool. The set that late takes is then the only one listed, and hero's end must not mark
    // it as free.
    trails.ClearAnimData("spare");
    const Ref<SceneObject> late = Character({"blade"});
    late->GetComponentInChildren<WeaponParam>()->lifetime = 9;
    trails.PlayAnim(*late, "cut", 1);
    RunFrames(20);
    EXPECT_FALSE(TrailOf(hero)->isRun());
    EXPECT_EQ(Pool("cut@blade"), "#");

    // other has been destroyed, so its handle tests false just as nullptr does. It must still not
    // count as nullptr, which clears every trail.
    trails.ClearAnimControl(other);
    EXPECT_EQ(trails.Trails().size(), 2u);
    trails.ClearAnimControl(nullptr);
    EXPECT_THAT(trails.Trails(), IsEmpty());
    EXPECT_EQ(Pool("cut@blade"), ".");
}

TEST_F(WeaponTrails, AReplayKeepsEachTrailOnItsNodeAndRebuildsForAnotherCount) {
    Load("cut", {Track("missing", 2, 10), Track("blade", 2, 20)});
    Load("stab", {Track("missing", 2, 30), Track("blade", 2, 40)});
    Load("poke", {Track("blade", 1, 50)});
    trails.PlayAnim(*hero, "cut", 1);
    const Ref<WeaponAnim> trail = TrailOf(hero, 1);
    trails.SetAnimScale(hero, 2, 2, 2);
    // The scale belongs to the running play; the next play sets it back to 1 although it reuses
    // the same trail object.
    EXPECT_EQ(trail->GetTransform().LocalScale(), Vector3(2));

    trails.PlayAnim(*hero, "stab", 1);
    EXPECT_FALSE(TrailOf(hero, 0));
    EXPECT_EQ(trail->mesh->Vertices()[0].x, 40);
    EXPECT_EQ(trail->GetTransform().LocalScale(), Vector3(1));

    // This key has one track where the last had two, so the trails are built anew. A single sample
    // has no segment and hence no triangles.
    trails.PlayAnim(*hero, "poke", 1);
    RunFrames();
    EXPECT_FALSE(trail);
    EXPECT_THAT(TrailOf(hero)->mesh->Triangles(), IsEmpty());

    trails.ClearAnimData("unknown");
    EXPECT_FALSE(trails.HasKey("cut"));
}

TEST_F(WeaponTrails, ResetAnimRestartsATrailAndGetTransSearchesDepthFirst) {
    Load("cut", {Track("blade", 3)});
    trails.PlayAnim(*hero, "cut", 1);
    RunFrames(30);
    EXPECT_FALSE(trails.IsRun());
    EXPECT_EQ(TrailOf(hero)->mesh->VertexCount(), 0);
    trails.ResetAnim(hero);
    // A character without trails is accepted, and nothing happens to the others.
    trails.ResetAnim(Character({}));
    EXPECT_TRUE(trails.IsRun());
    EXPECT_EQ(TrailOf(hero)->mesh->VertexCount(), 6);

    const Ref<SceneObject> root = SceneObject::Create("x"), first = SceneObject::Create("a", root.Get()),
                           deep = SceneObject::Create("x", first.Get());
    SceneObject::Create("x", root.Get());
    // The search leaves out the root itself, although it is named "x" as well, and goes through
    // the children of "a" before it looks at the root's second child.
    EXPECT_EQ(WeaponAnimManager::getTrans(root->GetTransform(), "x").Get(), &deep->GetTransform());
    EXPECT_FALSE(WeaponAnimManager::getTrans(root->GetTransform(), "y"));
}

TEST_F(WeaponTrails, APooledSetNeverOutlivesItsTrackAndGetsNoiseVerticesOnDemand) {
    Load("cut", {Track("blade", 2)});
    trails.PlayAnim(*hero, "cut", 1);
    RunFrames(20);
    const Ref<SceneObject> noisy = Character({"blade"});
    noisy->GetComponentInChildren<WeaponParam>()->NoiseWidth = 1;
    trails.PlayAnim(*noisy, "cut", 1);
    // One mark means that noisy took over the set that hero had finished with. That set was built
    // without noise, so its 2 x 2 noise vertices have to be added now.
    EXPECT_EQ(Pool("cut@blade"), "#");
    EXPECT_EQ(TrailOf(noisy)->noiseMesh->VertexCount(), 4);

    Load("cut", {Track("blade", 5, 7)});
    trails.PlayAnim(*noisy, "cut", 1);
    EXPECT_EQ(TrailOf(noisy, 1)->mesh->Vertices()[0].x, 7);
    // Loading the key again gives it a second trail, and both show the new samples. Even trail 0
    // has 2 x 5 vertices, so the old set with 4 was not used again.
    EXPECT_EQ(TrailOf(noisy, 0)->mesh->VertexCount(), 10);
}

TEST_F(WeaponTrails, InactiveClonedAndIllEquippedCharactersDoNoHarm) {
    Load("cut", {Track("blade", 9), Track("hand", 2)});
    EXPECT_THAT(MessageOf<StateError>([&] { trails.PlayAnim(*hero, "cut", 1); }), HasSubstr("\"hand\""));
    // The blade comes first in the file and could have been played, yet the failure at "hand" must
    // leave no trail behind.
    EXPECT_THAT(trails.Trails(), IsEmpty());

    hero->FindChild("hand")->AddComponent<WeaponParam>();
    trails.PlayAnim(*hero, "cut", 1);
    RunFrames(5);
    // The copy is made in mid-play. It must take a set of its own, or both characters would write
    // to one mesh.
    const Ref<SceneObject> twin = Clone(*hero);
    RunFrames();
    const Mesh& copy = *TrailOf(twin)->mesh;
    EXPECT_EQ(copy.VertexCount(), 18) << "a trail that no play started is readied as a play would";
    EXPECT_THAT(copy.Triangles(), IsEmpty());
    EXPECT_EQ(TrailOf(hero)->mesh->VertexCount(), 18);
    EXPECT_EQ(Pool("cut@blade"), "##");

    const Ref<SceneObject> hidden = Character({"blade"});
    hidden->FindChild("hand")->AddComponent<WeaponParam>();
    hidden->SetActive(false);
    trails.PlayAnim(*hidden, "cut", 1);
    // This trail was played but never became active, and its set must still return to the pool.
    // The two trails that stay listed are those of hero.
    DestroyNow(hidden);
    EXPECT_EQ(trails.Trails().size(), 2u);
    EXPECT_EQ(Pool("cut@blade"), "##.");
}

TEST_F(WeaponTrails, ABadFileStopsAtItsLineAndKeepsTheWholeTracks) {
    const std::string good = "\uFEFF2\r\nblade\r1\n1E-05\n1,2,3\n0,1,0\n";
    const std::pair<const char*, const char*> cases[] = {
        {"", ":7: the file ends"},
        {"tip\n0\n", ":8: a count"},
        {"tip\n2000000000\n0\n0,0,0\n0,1,0\n", ":12: the file ends"},
        {"tip\n1\nNaN\n", ":9: a number"},
        {"tip\n1\n0\n1,2\n", ":10: three numbers"}};
    for (const auto& [rest, problem] : cases) {
        trails.ClearAnimData("");
        EXPECT_THAT(MessageOf<FormatError>([&] { trails.AddTracks(good + rest, "bad.dat", "cut"); }),
                    HasSubstr(problem));
        const Ref<SceneObject> character = Character({"blade", "tip"});
        trails.PlayAnim(*character, "cut", 1);
        EXPECT_EQ(TrailOf(character)->mesh->Vertices()[0], Vector3(1, 2, 3));
        // The character does have a "tip", so the missing trail shows that the broken track was
        // not kept.
        EXPECT_FALSE(TrailOf(character, 1));
    }
}

}  // namespace
}  // namespace Telvar::test
