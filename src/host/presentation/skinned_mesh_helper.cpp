#include "host/presentation/skinned_mesh_helper.h"

#include <set>

#include "base/error.h"
#include "base/log.h"
#include "engine/scene/component_type.h"
#include "engine/scene/scene_object.h"

namespace Telvar {

using engine::Transform;

static const engine::RegisterComponent<SkinnedMeshBone> kRegistration;

void SkinnedMeshBone::Describe(engine::Fields<SkinnedMeshBone>& fields) {
    fields.Add("bones", &SkinnedMeshBone::bones);
}

namespace {

/// Once for each part and bone, however often that part is put on. A bone of no name is told by its index.
void WarnOfMissingBone(const std::string& part, const std::string& bone, std::size_t index) {
    static std::set<std::pair<std::string, std::string>> warned;
    const std::string which = bone.empty() ? fmt::format("number {}", index) : fmt::format("\"{}\"", bone);
    if (!warned.emplace(part, which).second) return;
    Log::Warning("the part \"{}\" has a bone {} that the model lacks: the root bone takes its place", part,
                 which);
}

}  // namespace

bool SkinnedMeshHelper::ChangeMesh(Renderer& target, Renderer& res, const std::vector<std::string>& resBones,
                                   const Ref<Transform>& targetModelRoot) {
    if (resBones.empty()) throw ArgumentError("the part \"{}\" names no root bone", res.Name());
    Dictionary byName;
    FillTrans(targetModelRoot, byName);
    const Ref<Transform> root = byName.Get(resBones[0]).Object<Transform>();
    if (!root) throw ArgumentError("the model has no root bone \"{}\"", resBones[0]);

    target.rootBone = root;
    target.bones.clear();
    // Every bone keeps its index, or the mesh would follow the bones after a missing one.
    for (std::size_t index = 1; index < resBones.size(); ++index) {
        const std::string& name = resBones[index];
        Ref<Transform> bone = name.empty() ? nullptr : byName.Get(name).Object<Transform>();
        if (!bone) WarnOfMissingBone(res.Name(), name, index - 1);
        target.bones.push_back(bone ? std::move(bone) : root);
    }
    target.sharedMesh = res.sharedMesh;
    target.SetSharedMaterial(res.SharedMaterial());
    return true;
}

bool SkinnedMeshHelper::ChangeMesh(Renderer& target, Renderer& res, const Ref<Transform>& targetModelRoot) {
    if (!res.rootBone.Get()) throw ArgumentError("the part \"{}\" has no root bone", res.Name());
    std::vector<std::string> names = {res.rootBone->Name()};
    // A bone that the part lacks has no name, and is missed as a name that the model lacks is.
    for (const Ref<Transform>& bone : res.bones) names.push_back(bone.Get() ? bone->Name() : "");
    return ChangeMesh(target, res, names, targetModelRoot);
}

void SkinnedMeshHelper::FillTrans(const Ref<Transform>& tran, Dictionary& dic) {
    if (!tran) return;
    if (!dic.ContainsKey(tran->Name())) dic.Add(tran->Name(), tran);
    for (int i = 0; i < tran->ChildCount(); ++i) FillTrans(&tran->Child(i), dic);
}

}  // namespace Telvar
