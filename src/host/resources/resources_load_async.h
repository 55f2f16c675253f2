#pragma once

#include <string>
#include <vector>

#include "base/delegate.h"
#include "base/variant.h"
#include "engine/scene/behaviour.h"

namespace Telvar {

/// Loads built-in resources in the background, and calls back from its frame step. The first one is kept
/// across scene loads; any other destroys its scene object.
class ResourcesLoadAsync : public engine::Behaviour {
public:
    using Callback = Action<Ref<engine::Object>, Variant>;

    static Ref<ResourcesLoadAsync> Instance() { return Immortal<Ref<ResourcesLoadAsync>>(); }

    /// An empty path is never called back.
    void DoLoad(std::string path, Callback callback, Variant arg, bool instantiate);

private:
    struct sAsyncData final : RefCounted {
        std::string Res;
        Callback Action;
        Variant Arg;
        bool Instance = false;
        bool _IsEnter = false;
    };

    void CreationStep() override;
    void FrameStep() override;
    void Release() override { works_.clear(); }

    /// True when the work is over.
    static bool Advance(sAsyncData& work);

    std::vector<Ref<sAsyncData>> works_;
};

}  // namespace Telvar
