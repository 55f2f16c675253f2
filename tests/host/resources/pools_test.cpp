/*
 * Checks two pools: the object factory's store of idle instances and the typed list pool. The
 * instance tests fill the store with objects made on the spot, then tell a pooled answer from a
 * loaded one by whether the callback runs before the queue is drained. Survival is read from
 * references, which turn false once their object is destroyed.
 */
#include "assets_test.h"
#include "host/resources/object_factory.h"
#include "host/utils/list_pool.h"

namespace Telvar::test {
namespace {

using engine::SceneObject;

class InstancePool : public AssetsTest {
protected:
    static constexpr char kSpark[] = "Prefab/Effect/Character/Spark";

    InstancePool() {
        for (const char* path : {kSpark, "prefab/effect/rain", "prefab/avatar/hero"}) WriteTemplate(path);
        Boot();
    }

    static ObjectFactory& Factory() { return ObjectFactory::Instance(); }

    /// `loads`: whether it is expected to come through the queue.
    static Ref<SceneObject> Take(std::string_view path, bool loads) {
        Ref<SceneObject> taken;
        Factory().CreateObject(path, [&](const Ref<SceneObject>& object, const Variant&) { taken = object; },
                               {});
        // A pooled instance arrives inside CreateObject, so the reference is already set; a load
        // leaves it empty until Drain.
        EXPECT_EQ(bool(taken), !loads) << path;
        Drain();
        return taken;
    }

    static Ref<SceneObject> GiveNew(std::string_view path) {
        const Ref<SceneObject> object = SceneObject::Create("instance");
        Factory().DestroyObject(path, object);
        return object;
    }
};

TEST_F(InstancePool, ReusesIdleInstancesAndCopiesLentOnes) {
    const Ref<SceneObject> first = Take(kSpark, true);
    Factory().DestroyObject(kSpark, first);
    // Giving back twice must store it once, or the second Take below would get `first` again
    // instead of a copy.
    Factory().DestroyObject(kSpark, first);
    EXPECT_FALSE(first->IsActive());
    EXPECT_EQ(first->Parent(), SceneObject::Find("objPool/VFX").Get());

    EXPECT_EQ(Take(kSpark, false), first);
    EXPECT_TRUE(first->IsActiveInHierarchy() && !first->Parent());
    EXPECT_NE(Take(kSpark, false), first);
    // Switching a lent instance off is enough to make it idle again, without DestroyObject.
    first->SetActive(false);
    EXPECT_EQ(Take(kSpark, false), first);
    DestroyNow(first);
    EXPECT_TRUE(Take(kSpark, true));
    EXPECT_FALSE(Take("prefab/avatar/missing", true));
}

TEST_F(InstancePool, DestroysWhatItCannotKeep) {
    const auto hero = GiveNew("prefab/avatar/hero");
    // One idle hero is already kept, so a second under the same path is refused.
    const Ref<SceneObject> refused[] = {GiveNew("prefab/avatar/hero"), GiveNew("prefab/effect/rain"),
                                        GiveNew("x")};
    RunFrames();
    for (const auto& object : refused) EXPECT_FALSE(object);
    EXPECT_TRUE(hero);
    Restart();
    EXPECT_FALSE(hero);

    const auto sparks = {GiveNew(kSpark), GiveNew(kSpark)};
    const auto other = GiveNew("prefab/avatar/hero");
    Factory().DestroyObj("PREFAB/effect/character/spark");
    RunFrames();
    for (const auto& spark : sparks) EXPECT_FALSE(spark);
    EXPECT_TRUE(other);
    EXPECT_TRUE(Take(kSpark, true));
}

TEST_F(InstancePool, EvictsTheLeastUsedQuarterForANewPath) {
    const auto path = [](int i) { return fmt::format("prefab/ui/flytext/{}", i); };
    std::vector<Ref<SceneObject>> given;
    for (int i = 0; i < 40; ++i) given.push_back(GiveNew(path(i)));
    Pass(61);
    for (int i = 0; i < 30; ++i) Take(path(i), false);
    // The 41st path evicts a quarter of the 40 held: 40 / 4 = 10, namely 30 to 39, which were not
    // taken after the wait.
    given.push_back(GiveNew(path(40)));
    RunFrames();
    for (int i = 0; i <= 40; ++i) EXPECT_EQ(bool(given[i]), i < 30 || i == 40) << i;
}

TEST_F(InstancePool, ShrinksToWhatWasNeededLately) {
    const Ref<SceneObject> given[] = {GiveNew(kSpark), GiveNew(kSpark), GiveNew(kSpark)};
    Take(kSpark, false);
    Take(kSpark, false);
    Pass(61);
    EXPECT_TRUE(given[1]);
    EXPECT_FALSE(given[2]);
    // Two were taken before the first wait, so two stayed; none is taken before this one ends, so
    // one stays.
    Pass(240);
    EXPECT_TRUE(given[0]);
    EXPECT_FALSE(given[1]);
}

TEST(ListPoolTest, AListComesBackEmptyWithItsRoomAndOnlyOnce) {
    const LogCapture log;
    std::vector<int>& list = ListPool<int>::Get();
    list.resize(100);
    ListPool<int>::Release(list);
    // The second release logs an error and adds nothing, or both Get calls below would return this
    // list.
    ListPool<int>::Release(list);
    EXPECT_THAT(log.Errors(), HasSubstr("already released to pool"));
    EXPECT_EQ(&ListPool<int>::Get(), &list);
    EXPECT_TRUE(list.empty() && list.capacity() >= 100);
    EXPECT_NE(&ListPool<int>::Get(), &list);
}

}  // namespace
}  // namespace Telvar::test
