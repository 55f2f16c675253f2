#include "base/scope.h"
#include "host/resources/load_work.h"
#include "host/resources/resource_mgr.h"
#include "host/utils/pool.h"

// The load queue: one work for each archive, first in, first out.

namespace Telvar {

void ResourceMgr::Enqueue(const std::string& key, Ref<LoadAssetItem> item) {
    LoadDependFile(key);
    if (const Ref<GAssetBundle> record = Use(key, true)) record->CheckDependIsDone(*this);
    LoadABWork& work = AddLoadWorking(key);
    work.AddAssetItem(std::move(item));
    if (work.heldKeys.empty()) HoldFilesOf(work);
}

void ResourceMgr::LoadDependFile(const std::string& key) {
    for (const std::string& dependency : DependenciesOf(key)) {
        if (!IsDownloadRecord(dependency) && !Use(dependency, false)) AddLoadWorking(dependency);
    }
}

LoadABWork& ResourceMgr::AddLoadWorking(const std::string& key) {
    LoadABWork*& work = mLoadRecordDic[key];
    if (!work) {
        work = mLoadWorking.emplace_back(Pool<LoadABWork>::Instance().Claim()).Get();
        work->InitData(key);
    }
    return *work;
}

bool ResourceMgr::IsOnItsWay(const std::string& key) const {
    const auto found = mLoadRecordDic.find(key);
    return found != mLoadRecordDic.end() && !found->second->HasFailed();
}

void ResourceMgr::UpdateWorking() {
    if (passing_) return;
    const ScopedValue passing(passing_, true);
    passCancelled_ = false;

    // Works that callbacks add are visited too, but callbacks that feed each other must not hold the frame.
    constexpr std::size_t kMostAdded = 1000;
    std::size_t index = 0;
    for (auto left = mLoadWorking.size() + kMostAdded; left > 0 && index < mLoadWorking.size(); --left) {
        Ref<LoadABWork> work = mLoadWorking[index];
        const bool mayGoOn = work->OnUpdate(*this);
        if (passCancelled_ || !mayGoOn) return;
        if (work->IsFinish()) {
            mLoadWorking.erase(mLoadWorking.begin() + index);
            Retire(std::move(work));
        } else {
            ++index;
        }
    }
}

/// For a work that has left the queue.
void ResourceMgr::Retire(Ref<LoadABWork> work) {
    mLoadRecordDic.erase(work->filename());
    ReleaseFilesOf(*work);
    const bool unloads = uLoadAssetDefine::LOAD_FINISH_UNLOAD && work->gassetBundle() &&
                         !work->gassetBundle()->IsStreamedScene();
    work->Reset();
    if (unloads) Unload(work->filename(), {.withDependencies = true});
    Pool<LoadABWork>::Instance().Release(std::move(work));
}

/// A callback may cause this, so the pass that is under way must not touch the queue again.
void ResourceMgr::RestartWorks() {
    passCancelled_ = true;
    for (Ref<LoadABWork>& work : std::exchange(mLoadWorking, {})) {
        work->Restart();
        if (work->IsFinish()) {
            Retire(std::move(work));
        } else {
            // A request that joins it later holds what the next manifest names.
            ReleaseFilesOf(*work);
            mLoadWorking.push_back(std::move(work));
        }
    }
}

void ResourceMgr::HoldFilesOf(LoadABWork& work) {
    work.heldKeys = DependenciesOf(work.filename());
    work.heldKeys.push_back(work.filename());
    for (const std::string& key : work.heldKeys) ++m_fileReference[key];
}

void ResourceMgr::ReleaseFilesOf(LoadABWork& work) {
    for (const std::string& key : work.heldKeys) {
        if (--m_fileReference.at(key) == 0) m_fileReference.erase(key);
    }
    work.heldKeys.clear();
}

}  // namespace Telvar
