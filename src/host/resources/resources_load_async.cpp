/*
 * Queues load requests and moves each along once per frame. DoLoad fills a pooled record,
 * FrameStep hands the queued records to Advance, and Advance starts the load on its first visit
 * and calls back on a later one.
 */
#include "host/resources/resources_load_async.h"

#include "base/log.h"
#include "engine/scene/component_type.h"
#include "engine/scene/scene_object.h"
#include "host/core/donot_destory.h"
#include "host/resources/resources_load.h"
#include "host/utils/pool.h"

namespace Telvar {

static const engine::RegisterComponent<ResourcesLoadAsync> kRegistration;

void ResourcesLoadAsync::CreationStep() {
    if (Instance()) return Destroy(&Owner());
    Immortal<Ref<ResourcesLoadAsync>>() = this;
    Owner().AddComponent<DonotDestory>();
}

void ResourcesLoadAsync::DoLoad(std::string path, Callback callback, Variant arg, bool instantiate) {
    if (path.empty()) return;
    sAsyncData& work = *works_.emplace_back(Pool<sAsyncData>::Instance().Claim());
    work.Res = std::move(path);
    work.Action = std::move(callback);
    work.Arg = std::move(arg);
    work.Instance = instantiate;
}

void ResourcesLoadAsync::FrameStep() {
    // Emptying the queue first lets a callback call DoLoad without disturbing this loop.
    for (Ref<sAsyncData>& work : std::exchange(works_, {})) {
        if (!IsAlive()) return;
        if (Advance(*work)) {
            *work = {};
            // Blanked above, the record keeps no callback or argument alive in the pool, and its
            // next user finds `_IsEnter` false.
            Pool<sAsyncData>::Instance().Release(std::move(work));
        } else {
            works_.push_back(std::move(work));
        }
    }
}

bool ResourcesLoadAsync::Advance(sAsyncData& work) {
    // The first visit only starts the load, so even a cached resource is called back one frame
    // step later at the earliest.
    if (!std::exchange(work._IsEnter, true)) {
        ResourcesLoad::LoadAsync(work.Res);
        return false;
    }
    // A request that failed is forgotten once somebody has collected it.
    if (ResourcesLoad::IsInCache(work.Res) && !ResourcesLoad::IsLoadedFinish(work.Res)) return false;
    RunLogged([&] { work.Action(ResourcesLoad::Load(work.Res, work.Instance), work.Arg); });
    return true;
}

}  // namespace Telvar
