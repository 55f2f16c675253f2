#pragma once

#include <deque>
#include <optional>
#include <string>
#include <vector>

#include "host/resources/g_asset_bundle.h"
#include "host/resources/load_callbacks.h"
#include "host/resources/load_settings.h"

// The entries of the archive manager's load queue.

namespace Telvar {

class LoadABWork;
class NimbraAssetBundleCreateRequest;

/// Caps how many tasks are in flight. The one that takes the last place is the barrier until it is done:
/// nothing queued behind it is visited.
class TaskLimit {
public:
    explicit constexpr TaskLimit(const int& most) : most_(most) {}

    int Count() const { return mCountTask; }
    bool IsMaxTaskCount() const { return mCountTask >= most_; }
    bool IsBarrier(const RefCounted& task) const { return mBarrierItem == &task; }

    void Enter(const RefCounted& task);
    void Leave(const RefCounted& task);

private:
    const int& most_;
    int mCountTask = 0;
    const RefCounted* mBarrierItem = nullptr;
};

/// A request for one asset of a work's archive.
class LoadAssetItem final : public RefCounted {
public:
    ~LoadAssetItem() override { Reset(); }

    void InitData(LoadCallbacks callbacks, const Type* type, std::string name);

    /// Gives up its load, if one runs, and its callbacks.
    void Reset();

    /// One step. Once the request has ended, gives what it is to be called back with.
    std::optional<Variant> OnUpdate(ResourceMgr& manager, const LoadABWork& work);
    bool IsBarrier() const { return loads_.IsBarrier(*this); }

    LoadCallbacks callbacks;

private:
    std::optional<Variant> StartLoad(ResourceMgr& manager, const LoadABWork& work);
    std::optional<Variant> AwaitLoad(ResourceMgr& manager, const std::string& key);
    std::optional<Variant> LoadBlocking(ResourceMgr& manager, const std::string& key);

    static inline constinit TaskLimit loads_{uLoadAssetDefine::MAX_ASSET_TASK};

    const Type* loadType = nullptr;
    std::string assetName;  ///< As the request gave it, in lower case.
    Ref<engine::AssetRequest> mRequest;
    bool mAysnc = true;
    bool IsEnter = false;
};

/// One archive to open, and the requests that wait for it. A dependency's work has none.
class LoadABWork final : public RefCounted {
public:
    enum class LoadABState { None, Succ, Fail };

    ~LoadABWork() override { Reset(); }

    void InitData(std::string key) { filename_ = std::move(key); }
    void Reset();
    void AddAssetItem(Ref<LoadAssetItem> item);

    /// One step; false when the work is the barrier. A callback's error leaves through here.
    bool OnUpdate(ResourceMgr& manager);

    /// Drops the requests uncalled. The work is then finished, unless its archive is on its way.
    void Restart();

    const std::string& filename() const { return filename_; }
    const Ref<GAssetBundle>& gassetBundle() const { return mGAssetBundle; }
    bool IsFinish() const { return mFinish; }
    bool IsMainAsset() const { return mMainAsset; }
    bool HasFailed() const { return hasFailed_; }

    /// The archives that the manager keeps loaded for this work.
    std::vector<std::string> heldKeys;

private:
    void OnEnter(ResourceMgr& manager);
    void UpdateLoadAB(ResourceMgr& manager);
    void StartCreation();
    void AwaitCreation(ResourceMgr& manager);
    void CreateBlocking(ResourceMgr& manager);
    bool TakeRecord(const ResourceMgr& manager);
    void Fail();

    void UpdateLoadAsset(ResourceMgr& manager);
    void DropRequests();

    static inline constinit TaskLimit creations_{uLoadAssetDefine::MAX_AB_TASK};

    std::string filename_;
    std::deque<Ref<LoadAssetItem>> mLoadAssetList;
    LoadABState mLoadState = LoadABState::None;
    Ref<NimbraAssetBundleCreateRequest> mRequest;  ///< While it is in flight.
    Ref<GAssetBundle> mGAssetBundle;
    bool mMainAsset = false;
    bool mFinish = false;
    bool mAysnc = true;
    bool IsEnter = false;
    bool hasFailed_ = false;
};

}  // namespace Telvar
