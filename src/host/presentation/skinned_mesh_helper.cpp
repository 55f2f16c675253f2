#include "host/presentation/skinned_mesh_helper.h"

#include "base/error.h"
#include "engine/scene/component_type.h"
#include "engine/scene/scene_object.h"

namespace Telvar {

using engine::Transform;

static const engine::RegisterComponent<SkinnedMeshBone> kRegistration;

void SkinnedMeshBone::Describe(engine::Fields<SkinnedMeshBone>& fields) {
    fields.Add("bones", &SkinnedMeshBone::bones);
}

bool SkinnedMeshHelper::ChangeMesh(Renderer& target, Renderer& res, const std::vector<std::string>& resBones,
                                   const Ref<Transform>& targetModelRoot) {
    if (resBones.empty()) throw ArgumentError("the part \"{}\" names no root bone", res.Name());
    Dictionary byName;
    FillTrans(targetModelRoot, byName);
    const Ref<Transform> root = byName.Get(resBones[0]).Object<Transform>();
    if (!root) throw ArgumentError("the model has no root bone \"{}\"", resBones[0]);

    target.rootBone = root;
    target.bones.clear();
    for (const std::string& name : std::span(resBones).subspan(1)) {
        if (Ref<Transform> bone = byName.Get(name).Object<Transform>())
            target.bones.push_back(std::move(bone));
    }
    target.sharedMesh = res.sharedMesh;
    target.SetSharedMaterial(res.SharedMaterial());
    return true;
}

bool SkinnedMeshHelper::ChangeMesh(Renderer& target, Renderer& res, const Ref<Transform>& targetModelRoot) {
    if (!res.rootBone.Get()) throw ArgumentError("the part \"{}\" has no root bone", res.Name());
    std::vector<std::string> names = {res.rootBone->Name()};
    // A bone that the part lacks is left out, as a name that the model lacks is.
    for (const Ref<Transform>& bone : res.bones) {
        if (bone.Get()) names.push_back(bone->Name());
    }
    return ChangeMesh(target, res, names, targetModelRoot);
}

void SkinnedMeshHelper::FillTrans(const Ref<Transform>& tran, Dictionary& dic) {
    if (!tran) return;
    if (!dic.ContainsKey(tran->Name())) dic.Add(tran->Name(), tran);
    for (int i = 0; i < tran->ChildCount(); ++i) FillTrans(&tran->Child(i), dic);
}

}  // namespace Telvar
