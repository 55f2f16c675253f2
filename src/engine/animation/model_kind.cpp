// The model asset kind: a template, with its meshes, materials, textures and clips as named parts.

#include <memory>

#include "base/error.h"
#include "base/log.h"
#include "engine/animation/clip_animation.h"
#include "engine/animation/model.h"
#include "engine/assets/asset_kind.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/primitives.h"
#include "engine/render/skinned_mesh_renderer.h"
#include "engine/scene/scene_object.h"

namespace Telvar::engine {
namespace {

// A picture that cannot be decoded costs only itself: the error is logged and a placeholder takes
// its name, so the materials that ask for it still find a texture.
Ref<Object> Build(const Model::Picture& picture, const Model&, AssetLinks&) {
    try {
        return Texture2D::Decode(picture.file, picture.name);
    } catch (const FormatError& error) {
        Log::Error(error.what());
        return Texture2D::Placeholder(picture.name);
    }
}

Ref<Object> Build(const Model::Surface& surface, const Model& model, AssetLinks& links) {
    const auto material = MakeRef<Material>(Shader::Find(surface.shader));
    material->SetName(surface.name);
    material->SetMainColor(surface.color);
    // Only masked surfaces carry a cutoff; the others keep what their shader sets.
    if (surface.cutoff) material->SetFloat("_Cutoff", *surface.cutoff);
    if (surface.picture)
        material->SetMainTexture(links.Sibling<Texture2D>(model.pictures[*surface.picture].name));
    return material;
}

// The parts become submeshes in their order, which Furnish follows when it lists the materials.
Ref<Object> Build(const Model::Shape& shape, const Model&, AssetLinks&) {
    const auto mesh = MakeRef<Mesh>();
    mesh->SetVertices(shape.vertices);
    mesh->SetNormals(shape.normals);
    mesh->SetColors(shape.colors);
    mesh->SetUv(shape.uv);
    mesh->SetUv2(shape.uv2);
    mesh->SetBoneWeights(shape.boneWeights);
    mesh->SetBindPoses(shape.bindPoses);
    mesh->SetSubMeshCount(static_cast<int>(shape.parts.size()));
    for (int i = 0; i < mesh->SubMeshCount(); ++i) mesh->SetTriangles(shape.parts[i].triangles, i);
    // Comes last, because normals are worked out from the vertices and triangles set above.
    if (shape.normals.empty()) mesh->RecalculateNormals();
    return mesh;
}

Ref<Object> Build(const Model::Clip& stored, const Model&, AssetLinks&) {
    const auto clip = MakeRef<AnimationClip>(stored.name, stored.tracks);
    if (stored.loop) clip->wrapMode = WrapMode::Loop;
    for (const AnimationEvent& event : stored.events) clip->AddEvent(event);
    return clip;
}

using Objects = std::vector<Ref<SceneObject>>;

// A node with bones gets a skinned renderer, any other a filter and a plain one. The objects of
// all nodes must exist by now, since bones are found by node index.
Ref<Renderer> AddRenderer(SceneObject& object, const Model::Node& node, const Ref<Mesh>& mesh,
                          const Objects& objects) {
    if (node.bones.empty()) {
        object.AddComponent<MeshFilter>()->SetSharedMesh(mesh);
        return object.AddComponent<MeshRenderer>();
    }
    const auto renderer = object.AddComponent<SkinnedMeshRenderer>();
    renderer->sharedMesh = mesh;
    renderer->rootBone = &objects[node.rootBone]->GetTransform();
    // The order of the bones has to stay that of the skin's joints, because bind poses and bone
    // weights refer to a bone by its place in this list.
    for (const int bone : node.bones) renderer->bones.emplace_back(&objects[bone]->GetTransform());
    return renderer;
}

void Furnish(SceneObject& root, const Model& model, AssetLinks& links) {
    Objects objects;
    for (const Model::Node& node : model.nodes) {
        // The parent is already in the list, as a node's parent is an earlier node. Nodes without
        // one hang below the root.
        objects.push_back(SceneObject::Create(node.name, node.parent ? objects[*node.parent].Get() : &root));
        Transform& transform = objects.back()->GetTransform();
        transform.SetLocalPosition(node.position);
        transform.SetLocalRotation(node.rotation);
        transform.SetLocalScale(node.scale);
    }
    for (std::size_t i = 0; i < objects.size(); ++i) {
        if (!model.nodes[i].shape) continue;
        const Model::Shape& shape = model.shapes[*model.nodes[i].shape];
        std::vector<Ref<Material>> materials;
        // One material for each part, even when parts share a surface, so that material i belongs
        // to submesh i.
        for (const auto& part : shape.parts)
            materials.push_back(links.Sibling<Material>(model.surfaces[part.surface].name));
        AddRenderer(*objects[i], model.nodes[i], links.Sibling<Mesh>(shape.name), objects)
            ->SetSharedMaterials(std::move(materials));
    }
    if (model.clips.empty()) return;
    const auto player = root.AddComponent<ClipAnimation>();
    for (const Model::Clip& clip : model.clips) player->AddClip(*links.Sibling<AnimationClip>(clip.name));
    // There is a first state to take, because a model without clips has returned above.
    player->SetDefaultClip(&player->States().front()->Clip());
}

// Each function holds the shared model, and this keeps the part it refers to alive however late it
// runs. For that reason parts must be a list inside *model and not a copy. The type of Part picks
// the Build overload.
template <class Asset, class Part>
void OfferAll(AssetSource& source, const std::shared_ptr<const Model>& model,
              const std::vector<Part>& parts) {
    for (const Part& part : parts) {
        source.Offer<Asset>(part.name,
                            [model, &part](AssetLinks& links) { return Build(part, *model, links); });
    }
}

/// A cube without a material, which draws magenta.
Ref<SceneObject> BuildStandIn(const std::string& problem) {
    // Logged when the cube is built, not when the file is decoded.
    Log::Error(problem);
    const Ref<SceneObject> cube = SceneObject::CreateTemplate("");
    cube->AddComponent<MeshFilter>()->SetSharedMesh(PrimitiveMesh(Primitive::Cube));
    cube->AddComponent<MeshRenderer>();
    return cube;
}

// Offers the template without a name, and the parts under the names that Build and Furnish pass to
// Sibling. These names are unique within each sort, so a lookup by type and name finds a single
// part.
void OfferModel(AssetSource& source, const std::shared_ptr<const Model>& model) {
    source.Offer<SceneObject>([model](AssetLinks& links) {
        const Ref<SceneObject> root = SceneObject::CreateTemplate("");
        Furnish(*root, *model, links);
        return root;
    });
    OfferAll<Mesh>(source, model, model->shapes);
    OfferAll<AnimationClip>(source, model, model->clips);
    OfferAll<Material>(source, model, model->surfaces);
    OfferAll<Texture2D>(source, model, model->pictures);
}

void Decode(AssetSource& source) {
    try {
        OfferModel(source, std::make_shared<const Model>(ReadGltf(source)));
    } catch (const FormatError& error) {
        const std::string named = source.Path() + ": ";
        // Some messages may begin with the path already, as the JSON parser is given it, so the
        // path is put in front only where it is lacking.
        const std::string problem =
            std::string_view(error.what()).starts_with(named) ? error.what() : named + error.what();
        // The text is captured by value, because error is gone once this handler ends.
        source.Offer<SceneObject>([problem](AssetLinks&) { return BuildStandIn(problem); });
    }
}

// Registers Decode for both extensions while the program's static objects are constructed; nothing
// else here refers to the name.
const RegisterAssetKind kModels({".gltf", ".glb"}, Decode);

}  // namespace
}  // namespace Telvar::engine
