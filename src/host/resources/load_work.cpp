/*
 * Advances loads pass by pass: LoadABWork finds or opens its archive, then lets its LoadAssetItems
 * load from it and hands the results to their listeners. Separate limits cap the creations and the
 * asset loads under way. A slot is held while mRequest is set, so the two must change together. An
 * item answers kWait while it is unfinished and a Variant once it is done, where none stands for
 * failure.
 */
#include "host/resources/load_work.h"

#include "host/resources/archive_opening.h"
#include "host/resources/kit/nimbra.h"
#include "host/resources/resource_mgr.h"
#include "host/utils/pool.h"

namespace Telvar {
namespace {

constexpr auto kTrace = ABLogger::Low;
constexpr std::nullopt_t kWait = std::nullopt;

/// For a request whose dependencies are not all there: it waits, unless one of them will never come.
std::optional<Variant> WaitForDependencies(const ResourceMgr& manager, const std::string& key) {
    for (const std::string& dependency : manager.DependenciesOf(key)) {
        if (!manager.IsExist(dependency) && !manager.IsOnItsWay(dependency)) return Variant();
    }
    return kWait;
}

void Recycle(Ref<LoadAssetItem> item) {
    // Gives back the slot and drops the listeners, so that the pool does not keep them alive.
    item->Reset();
    Pool<LoadAssetItem>::Instance().Release(std::move(item));
}

}  // namespace

void TaskLimit::Enter(const RefCounted& task) {
    ++mCountTask;
    // The task that fills the limit becomes the barrier, where a pass stops. It remains so until
    // it leaves or another task fills the limit again.
    if (IsMaxTaskCount()) mBarrierItem = &task;
}

void TaskLimit::Leave(const RefCounted& task) {
    --mCountTask;
    if (IsBarrier(task)) mBarrierItem = nullptr;
}

void LoadAssetItem::InitData(LoadCallbacks listeners, const Type* type, std::string name) {
    callbacks = std::move(listeners);
    loadType = type;
    assetName = std::move(name);
}

void LoadAssetItem::Reset() {
    // AwaitLoad has already cleared mRequest when a finished item comes here, so its slot is not
    // given back twice.
    if (std::exchange(mRequest, nullptr)) loads_.Leave(*this);
    callbacks.Drop();
    IsEnter = false;
}

std::optional<Variant> LoadAssetItem::OnUpdate(ResourceMgr& manager, const LoadABWork& work) {
    // The mode is settled on the first pass, since scripts may change the setting while a request
    // is under way.
    if (!std::exchange(IsEnter, true)) mAysnc = uLoadAssetDefine::LOAD_ASSET_ASYNC;
    if (!work.gassetBundle()) return Variant();
    if (!mAysnc) return LoadBlocking(manager, work.filename());
    return mRequest ? AwaitLoad(manager, work.filename()) : StartLoad(manager, work);
}

std::optional<Variant> LoadAssetItem::StartLoad(ResourceMgr& manager, const LoadABWork& work) {
    const std::string& key = work.filename();
    ABLogger::Log(kTrace, "UpdateLoad {}, asset:{}, CountTask = {}", key, assetName, loads_.Count());
    // Comes before the cache lookup, so even a cached asset waits while the limit is reached.
    if (loads_.IsMaxTaskCount()) return kWait;
    // A cached asset needs neither a slot nor its dependencies.
    if (const Ref<engine::Object> cached = manager.GetCacheObject(key, assetName)) return cached;

    ABLogger::Log(kTrace, "UpdateLoad CheckIsDoneAll, {}, asset:{}", key, assetName);
    if (!manager.CheckIsDoneAll(key)) return WaitForDependencies(manager, key);

    mRequest = manager.GetObjectAsync(key, assetName, loadType);
    // Without a request no slot is taken. A scene archive still counts as a success, reported by
    // the text "scene".
    if (!mRequest) return work.gassetBundle()->IsStreamedScene() ? Variant("scene") : Variant();
    loads_.Enter(*this);
    return kWait;
}

std::optional<Variant> LoadAssetItem::AwaitLoad(ResourceMgr& manager, const std::string& key) {
    if (!mRequest->IsDone()) return kWait;
    const Ref<engine::Object> asset = std::exchange(mRequest, nullptr)->Asset();
    loads_.Leave(*this);
    ABLogger::Log(kTrace, "UpdateLoad isDone CountTask = {}, {}, asset: {}", loads_.Count(), key, assetName);
    manager.AddCacheObjectAndUnloadAsset(key, assetName, asset, false);
    if (!asset) {
        Log::Warning("GetObjectAsync 失败: FileName = {}", key);
        CheckArchiveAfterFailedLoad(key);
    }
    // This is a result even without an asset, so a failed load ends here instead of waiting on.
    return asset;
}

std::optional<Variant> LoadAssetItem::LoadBlocking(ResourceMgr& manager, const std::string& key) {
    // Only the load itself blocks: dependencies on their way still send the request into another
    // pass.
    if (!manager.CheckIsDoneAll(key)) return WaitForDependencies(manager, key);
    Variant asset = manager.GetObject(key, assetName, loadType);
    manager.AddCacheObjectAndUnloadAsset(key, assetName, asset.Object<engine::Object>(), false);
    if (asset.IsNone()) CheckArchiveAfterFailedLoad(key);
    return asset;
}

void LoadABWork::Reset() {
    DropRequests();
    if (std::exchange(mRequest, nullptr)) creations_.Leave(*this);
    mLoadState = LoadABState::None;
    mGAssetBundle = nullptr;
    mMainAsset = mFinish = IsEnter = hasFailed_ = false;
    heldKeys.clear();
}

void LoadABWork::AddAssetItem(Ref<LoadAssetItem> item) {
    mLoadAssetList.push_back(std::move(item));
    mMainAsset = true;
}

void LoadABWork::Restart() {
    DropRequests();
    // The old scripts' download ends with their generation: a load of the new scripts asks the kit afresh
    // rather than join a creation that can only fail.
    if (mRequest && mRequest->WaitsForItsFile()) {
        mRequest = nullptr;
        creations_.Leave(*this);
    }
    // A creation still under way keeps the work unfinished, though its requests are gone, so that
    // AwaitCreation can hand the archive to the manager.
    mFinish = !mRequest;
}

void LoadABWork::DropRequests() {
    for (Ref<LoadAssetItem>& item : mLoadAssetList) Recycle(std::move(item));
    mLoadAssetList.clear();
}

bool LoadABWork::OnUpdate(ResourceMgr& manager) {
    if (!IsEnter) OnEnter(manager);
    // The state may leave None within this call, and the requests then run in the same pass.
    if (mLoadState == LoadABState::None) UpdateLoadAB(manager);
    if (mLoadState != LoadABState::None) UpdateLoadAsset(manager);
    return !creations_.IsBarrier(*this);
}

void LoadABWork::OnEnter(ResourceMgr& manager) {
    IsEnter = true;
    mAysnc = uLoadAssetDefine::CREATE_AB_ASYNC;
    TakeRecord(manager);
}

// With a slot free, the record is looked up once more before a creation starts, since the archive
// may have been opened while this work waited.
void LoadABWork::UpdateLoadAB(ResourceMgr& manager) {
    if (mRequest) {
        AwaitCreation(manager);
    } else if (!mAysnc) {
        CreateBlocking(manager);
    } else if (!creations_.IsMaxTaskCount() && !TakeRecord(manager)) {
        StartCreation();
    }
}

void LoadABWork::StartCreation() {
    ABLogger::Log(kTrace, "UpdateLoadAB file {}", filename_);
    mRequest = OpenArchiveAsync(filename_);
    if (!mRequest) return Fail();
    creations_.Enter(*this);
    ABLogger::Log(kTrace, "UpdateLoadAB CountTask = {}", creations_.Count());
}

void LoadABWork::AwaitCreation(ResourceMgr& manager) {
    if (!mRequest->isDone()) return;
    const Ref<engine::Archive> archive = std::exchange(mRequest, nullptr)->assetBundle();
    creations_.Leave(*this);
    ABLogger::Log(kTrace, "UpdateLoadAB isDone CountTask = {}, {}", creations_.Count(), filename_);
    if (!archive) {
        Log::Warning("创建AssetBundle文件失败 AssetBundleCreateRequest {}", filename_);
        return Fail();
    }
    // mMainAsset is read now, not when the creation began, so a request added in between still
    // counts.
    manager.OnLoadABFinish(filename_, archive, mMainAsset);
    TakeRecord(manager);
}

void LoadABWork::CreateBlocking(ResourceMgr& manager) {
    if (!MayOpenArchive(filename_)) return Fail();
    manager.OnLoadABFinish(filename_, OpenArchive(filename_), mMainAsset);
    // Success is judged by the record, not by what OpenArchive returned.
    if (!TakeRecord(manager)) Fail();
}

bool LoadABWork::TakeRecord(const ResourceMgr& manager) {
    mGAssetBundle = manager.FindAssetBundle(filename_);
    if (mGAssetBundle) mLoadState = LoadABState::Succ;
    return bool(mGAssetBundle);
}

void LoadABWork::Fail() {
    mLoadState = LoadABState::Fail;
    // Stays set when UpdateLoadAsset puts the state back to None for another attempt; Reset clears
    // it.
    hasFailed_ = true;
}

void LoadABWork::UpdateLoadAsset(ResourceMgr& manager) {
    // Requests that a callback adds wait for the next pass, and one that restarts empties the list.
    std::size_t index = 0;
    // left counts the requests present at the start, and index moves past those that wait. With a
    // waiting, b done and c waiting, b is erased at 1, c slides into its place, and the pass ends
    // after three steps; a request that b's callback appended is not reached.
    for (std::size_t left = mLoadAssetList.size(); left > 0 && index < mLoadAssetList.size(); --left) {
        LoadAssetItem& item = *mLoadAssetList[index];
        const std::optional<Variant> asset = item.OnUpdate(manager, *this);
        if (!asset) {
            // Requests behind the barrier are not asked in this pass.
            if (item.IsBarrier()) break;
            ++index;
            continue;
        }
        // The request is gone before its callback runs, whatever that then does.
        LoadCallbacks callbacks = std::exchange(item.callbacks, {});
        // Recycle drops an item's listeners uncalled, which is why they were taken out beforehand.
        Recycle(std::move(mLoadAssetList[index]));
        mLoadAssetList.erase(mLoadAssetList.begin() + index);
        // An error from a callback ends the pass here; the requests not yet reached stay in the
        // list.
        callbacks.DoCallBack(*asset);
    }
    mFinish = mLoadAssetList.empty();

    // Whoever asks again on hearing of the failure means another attempt.
    if (!mFinish && mLoadState == LoadABState::Fail) mLoadState = LoadABState::None;
}

}  // namespace Telvar
