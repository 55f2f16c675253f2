// glTF's space is right-handed, and its textures count rows from the top. Mirroring x keeps a model's up
// and front, and turns its triangles the other way.

#include <algorithm>
#include <glm/gtc/quaternion.hpp>
#include <glm/gtc/type_ptr.hpp>
#include <map>
#include <numeric>
#include <set>

#include "base/numbers.h"
#include "base/text.h"
#include "engine/animation/gltf_file.h"
#include "engine/animation/model.h"

namespace Telvar::engine {
namespace {

using Property = ClipTrack::Property;

// Bounds the recursion of ReadNodes. A leaf makes the call for its empty list of children too, so
// 256 levels of nodes pass and the 257th fails.
constexpr int kDeepest = 256;
// Factors for each component that carry a point, and a quaternion stored as x, y, z, w, across the
// mirrored axis. Turns about x stay and the others reverse: a quarter turn about y, (0, 0.707, 0,
// 0.707), becomes (0, -0.707, 0, 0.707).
constexpr Vector4 kMirrorPoint{-1, 1, 1, 1}, kMirrorRotation{1, -1, -1, 1};

// The mirror is its own inverse, so it stands on both sides: the right one takes a point to glTF's
// space, and the left one brings the result back. A shift by (3, 0, 0) becomes one by (-3, 0, 0).
Matrix4 Mirrored(const Matrix4& matrix) {
    const Matrix4 mirror = Compose({}, {}, Vector3(kMirrorPoint));
    return mirror * matrix * mirror;
}

// A scale keeps its numbers, since stretching along x is the same on both sides of the mirror.
Vector4 MirrorOf(Property property) {
    return property == Property::Position   ? kMirrorPoint
           : property == Property::Rotation ? kMirrorRotation
                                            : Vector4(1);
}

/// `absent` for an empty list.
template <class Value>
Value FromNumbers(const std::vector<double>& numbers, Value absent) {
    if (numbers.empty()) return absent;
    const std::vector<float> narrowed(numbers.begin(), numbers.end());
    // The floats are tested, not the doubles, because 1e300 is finite as a double and infinite
    // once narrowed. The count must match exactly: three numbers for a Vector3, sixteen for a
    // Matrix4.
    if (narrowed.size() * sizeof(float) != sizeof(Value) ||
        !std::ranges::all_of(narrowed, [](float each) { return std::isfinite(each); })) {
        throw FormatError("{} finite numbers expected", sizeof(Value) / sizeof(float));
    }
    std::ranges::copy(narrowed, glm::value_ptr(absent));
    return absent;
}

void SetPose(Model::Node& node, const tinygltf::Node& stored) {
    if (stored.matrix.empty()) {
        // The file stores x, y, z, w, while the Quaternion constructor takes w first, so the
        // numbers pass through a Vector4.
        const Vector4 turn = FromNumbers(stored.rotation, Vector4(0, 0, 0, 1)) * kMirrorRotation;
        node.position = FromNumbers(stored.translation, Vector3()) * Vector3(kMirrorPoint);
        node.rotation = Normalized(Quaternion(turn.w, turn.x, turn.y, turn.z));
        node.scale = FromNumbers(stored.scale, Vector3(1));
        return;
    }
    const Matrix4 matrix = Mirrored(FromNumbers(stored.matrix, Matrix4()));
    const Vector3 x(matrix[0]), y(matrix[1]), z(matrix[2]);
    node.position = Vector3(matrix[3]);
    node.rotation = LookRotation(z, y);
    // x is measured along the rotated right axis and keeps its sign, because a rotation cannot
    // hold a reflection: the columns (-2, 0, 0), (0, 1, 0), (0, 0, 1) give no turn and a scale of
    // (-2, 1, 1).
    node.scale = {glm::dot(x, node.rotation * kRight), glm::length(y), glm::length(z)};
    // A length squares its numbers, so finite columns can still overflow: 1e20 squared is beyond a
    // float.
    if (!IsFinite(node.scale)) throw FormatError("the node \"{}\" is too large", node.name);
}

// Gives the node's pose in the layout of a track's values. The node is in the engine's space
// already, so this must not be mirrored again.
Vector4 RestValue(const Model::Node& node, Property property) {
    if (property == Property::Rotation)
        return {node.rotation.x, node.rotation.y, node.rotation.z, node.rotation.w};
    return {property == Property::Position ? node.position : node.scale, 0};
}

std::string_view ShaderFor(const tinygltf::Material& material) {
    const bool unlit = material.extensions.contains("KHR_materials_unlit");
    // Tested before unlit matters, so an unlit material with a mask gets this shader too.
    if (material.alphaMode == "MASK") return "Transparent/Cutout";
    if (material.alphaMode == "BLEND") return unlit ? "Unlit/Transparent" : "Transparent/Diffuse";
    return unlit ? "Unlit/Texture" : "Diffuse";
}

/// Hands out names that can be steps of a path, and that differ by more than case.
class UniqueNames {
public:
    // A slash would add a step to a path, so it becomes an underscore. Asked for "Arm", "arm" and
    // "ARM" in turn, this returns "Arm", "arm 1" and "ARM 2".
    std::string Take(std::string_view wanted, std::string_view otherwise) {
        const std::string stem = Replace(wanted.empty() ? otherwise : wanted, "/", "_");
        std::string name = stem;
        // Remembered for each stem, so that a long row of equal names does not count up from 1
        // each time. The loop still goes on if a suffixed name was itself handed out before.
        int& lastSuffix = suffixes_[ToLower(stem)];
        while (!taken_.insert(ToLower(name)).second) name = fmt::format("{} {}", stem, ++lastSuffix);
        return name;
    }

private:
    std::set<std::string> taken_;
    std::map<std::string, int> suffixes_;
};

// Builds a Model from a GltfFile: the nodes, then the shapes with the surfaces and pictures they
// lead to, then the clips. The maps turn the file's indices into the model's, and let a part that
// is named several times be read once.
class GltfReader {
public:
    explicit GltfReader(const AssetSource& source) : file_(source) {}

    // Callable on an rvalue only, since model_ is moved out. All nodes come first, because the
    // joints of skins and the targets of channels are looked up in nodeOf_.
    Model Read() && {
        if (file_->scenes.empty()) throw FormatError("the file has no scene");
        // defaultScene is -1 when the file names none, and the first scene is then taken.
        ReadNodes(GltfFile::At(file_->scenes, std::max(file_->defaultScene, 0), "scene").nodes, std::nullopt,
                  0);
        for (const auto& [stored, node] : nodeOf_) AttachShape(model_.nodes[node], file_->nodes[stored]);
        for (int i = 0; i < std::ssize(file_->animations); ++i) ReadClip(i);
        CompleteClips();
        return std::move(model_);
    }

private:
    // Goes depth first and pushes a parent before its children, which Model::Node::parent
    // promises. Names need to differ among siblings only, as that already makes each path unique.
    void ReadNodes(const std::vector<int>& siblings, std::optional<int> parent, int depth) {
        if (depth > kDeepest) throw FormatError("the nodes are nested too deeply");
        UniqueNames names;
        for (const int index : siblings) {
            const tinygltf::Node& stored = GltfFile::At(file_->nodes, index, "node");
            const int place = static_cast<int>(model_.nodes.size());
            // This ends cycles as well: a node that lists its own ancestor as a child finds it in
            // the map.
            if (!nodeOf_.emplace(index, place).second) throw FormatError("node {} has two parents", index);

            Model::Node node{.name = names.Take(stored.name, "node"), .parent = parent};
            node.path = parent ? model_.nodes[*parent].path + "/" + node.name : node.name;
            // Each path repeats the names above it, so the total can far outgrow the file: a chain
            // of 200 nodes with names of 1,000 letters makes about 20 million letters.
            file_.Spend(node.path.size());
            SetPose(node, stored);
            model_.nodes.push_back(std::move(node));
            // The recursion may reallocate model_.nodes, so the children get their parent's index
            // and not a reference.
            ReadNodes(stored.children, place, depth + 1);
        }
    }

    void AttachShape(Model::Node& node, const tinygltf::Node& stored) {
        if (stored.mesh < 0) return;
        if (stored.skin >= 0) {
            const tinygltf::Skin& skin = GltfFile::At(file_->skins, stored.skin, "skin");
            // Charged for each node, since many nodes may share one long skin.
            file_.Spend(skin.joints.size() * sizeof(Matrix4));
            for (const int joint : skin.joints) {
                // Tested before the lookup, because operator[] would quietly add a missing joint
                // as node 0.
                if (!nodeOf_.contains(joint)) throw FormatError("the joint {} is not in the scene", joint);
                node.bones.push_back(nodeOf_[joint]);
            }
            if (node.bones.empty()) throw FormatError("skin {} has no joints", stored.skin);
            // An absent skeleton is -1, which is never in the map. Parents precede their children,
            // so the lowest index is the top joint whenever one joint stands above all the others.
            node.rootBone =
                nodeOf_.contains(skin.skeleton) ? nodeOf_[skin.skeleton] : std::ranges::min(node.bones);
        }
        // Bind poses belong to a shape, so a mesh that two skins use is read twice.
        const auto [known, isNew] =
            shapeOf_.try_emplace({stored.mesh, stored.skin}, static_cast<int>(model_.shapes.size()));
        // The index was taken from the size before this push, which is right because ReadShape
        // adds no shape to the model itself.
        if (isNew) model_.shapes.push_back(ReadShape(stored.mesh, stored.skin));
        node.shape = known->second;
    }

    Model::Shape ReadShape(int meshIndex, int skin) {
        const tinygltf::Mesh& mesh = GltfFile::At(file_->meshes, meshIndex, "mesh");
        Model::Shape shape{.name = shapeNames_.Take(mesh.name, "mesh")};
        // Has to precede the primitives: AppendPrimitive takes filled bind poses as the sign that
        // bone weights are needed. The skin's index was checked in AttachShape.
        if (skin >= 0) shape.bindPoses = ReadBindPoses(file_->skins[skin]);
        for (const tinygltf::Primitive& primitive : mesh.primitives) AppendPrimitive(shape, primitive);
        if (shape.parts.empty()) throw FormatError("the mesh \"{}\" is empty", shape.name);
        return shape;
    }

    std::vector<Matrix4> ReadBindPoses(const tinygltf::Skin& skin) {
        // There is one pose for each joint even if the file stores no matrices, since
        // AppendBoneWeights checks joint numbers against this list.
        std::vector<Matrix4> poses(skin.joints.size());
        if (skin.inverseBindMatrices < 0) return poses;
        const std::vector<float> numbers = file_.Numbers(skin.inverseBindMatrices, 16);
        if (numbers.size() < poses.size() * 16) throw FormatError("a skin has fewer matrices than joints");
        for (std::size_t i = 0; i < poses.size(); ++i) poses[i] = Mirrored(glm::make_mat4(&numbers[16 * i]));
        return poses;
    }

    /// Each element widened to four numbers; empty when the primitive lacks the attribute.
    std::vector<Vector4> Attribute(const tinygltf::Primitive& primitive, const std::string& name) {
        const auto found = primitive.attributes.find(name);
        return found != primitive.attributes.end() ? Vectors(found->second) : std::vector<Vector4>();
    }

    std::vector<Vector4> Vectors(int accessor) {
        const std::vector<float> numbers = file_.Numbers(accessor, 4);
        std::vector<Vector4> vectors(numbers.size() / 4);
        for (std::size_t i = 0; i < vectors.size(); ++i) vectors[i] = glm::make_vec4(&numbers[4 * i]);
        return vectors;
    }

    // Adds the primitive's vertices to the lists that the whole shape shares, and makes it a part
    // with its own triangles and surface. Afterwards each list of vertex data is either empty or
    // as long as the vertices.
    void AppendPrimitive(Model::Shape& shape, const tinygltf::Primitive& primitive) {
        const std::vector<Vector4> positions = Attribute(primitive, "POSITION");
        if (primitive.mode != TINYGLTF_MODE_TRIANGLES || positions.empty()) {
            throw FormatError("the mesh \"{}\" is not a list of triangles", shape.name);
        }
        const std::size_t first = shape.vertices.size(), end = first + positions.size();
        for (const Vector4& position : positions) shape.vertices.emplace_back(position * kMirrorPoint);

        // What only some primitives have is filled up for the others.
        const auto append = [&](const char* name, auto& values, auto absent, auto convert) {
            const std::vector<Vector4> stored = Attribute(primitive, name);
            // The list stays empty while no primitive has the attribute. For normals, that is what
            // makes the mesh calculate them.
            if (stored.empty() && values.empty()) return;
            if (!stored.empty() && stored.size() != positions.size()) {
                throw FormatError("the mesh \"{}\" has not one {} for each vertex", shape.name, name);
            }
            // Fills the gap of earlier primitives and of this one alike. With 4 vertices before
            // and 3 here, first is 4 and end is 7: if only this primitive has normals, entries 0
            // to 3 become kUp and 4 to 6 are written next.
            values.resize(end, absent);
            std::ranges::transform(stored, values.begin() + first, convert);
        };
        // A v of 0.25, counted from the top, becomes 0.75, counted from the bottom.
        const auto fromBottom = [](const Vector4& uv) { return Vector2(uv.x, 1 - uv.y); };
        append("NORMAL", shape.normals, kUp,
               [](const Vector4& normal) { return Vector3(normal * kMirrorPoint); });
        append("COLOR_0", shape.colors, kWhite, Color::From);
        append("TEXCOORD_0", shape.uv, Vector2(), fromBottom);
        append("TEXCOORD_1", shape.uv2, Vector2(), fromBottom);
        if (!shape.bindPoses.empty()) AppendBoneWeights(shape, primitive);
        shape.parts.push_back({ReadTriangles(shape, primitive, first), SurfaceOf(primitive.material)});
    }

    void AppendBoneWeights(Model::Shape& shape, const tinygltf::Primitive& primitive) {
        const std::vector<Vector4> joints = Attribute(primitive, "JOINTS_0"),
                                   weights = Attribute(primitive, "WEIGHTS_0");
        // The sum only fits if each primitive so far brought joints and weights for all its
        // vertices, the current ones having been added already. Two missing lists fail here too,
        // as there is at least one position.
        if (joints.size() != weights.size() ||
            shape.boneWeights.size() + joints.size() != shape.vertices.size()) {
            throw FormatError("the mesh \"{}\" has not joints and weights for each vertex", shape.name);
        }
        for (std::size_t vertex = 0; vertex < joints.size(); ++vertex) {
            BoneWeight& bones = shape.boneWeights.emplace_back();
            for (int i = 0; i < 4; ++i) {
                // A joint with no weight moves nothing, so its number is neither stored nor
                // checked.
                if (weights[vertex][i] <= 0) continue;
                bones.bones[i] = Truncate(joints[vertex][i]);
                bones.weights[i] = weights[vertex][i];
                // Called for its check alone: a joint that counts must have a bind pose.
                GltfFile::At(shape.bindPoses, bones.bones[i], "joint");
            }
        }
    }

    std::vector<int> ReadTriangles(const Model::Shape& shape, const tinygltf::Primitive& primitive,
                                   std::size_t first) {
        const int count = static_cast<int>(shape.vertices.size() - first);
        std::vector<int> indices(count);
        std::iota(indices.begin(), indices.end(), 0);
        if (primitive.indices >= 0) indices = file_.Integers(primitive.indices, 1);
        // Drops an unfinished last triangle, so that 8 indices become 6. The swap below relies on
        // whole triples.
        indices.resize(indices.size() / 3 * 3);
        for (int& index : indices) {
            if (index < 0 || index >= count)
                throw FormatError("the mesh \"{}\" has an index beyond its vertices", shape.name);
            // From a number within the primitive to one within the shape: after 4 earlier
            // vertices, 2 becomes 6. The range is tested before the shift, because count covers
            // this primitive alone.
            index += static_cast<int>(first);
        }
        // Mirroring reversed the winding. Turning (0, 1, 2) into (0, 2, 1) puts the front back on
        // the side it had.
        for (std::size_t i = 0; i < indices.size(); i += 3) std::swap(indices[i + 1], indices[i + 2]);
        return indices;
    }

    // A primitive without a material has -1, which is a key like any other, so all of these share
    // one default surface.
    int SurfaceOf(int material) {
        const auto [known, isNew] =
            surfaceOf_.try_emplace(material, static_cast<int>(model_.surfaces.size()));
        if (isNew) model_.surfaces.push_back(ReadSurface(material));
        return known->second;
    }

    Model::Surface ReadSurface(int index) {
        const tinygltf::Material material =
            index >= 0 ? GltfFile::At(file_->materials, index, "material") : tinygltf::Material();
        const tinygltf::PbrMetallicRoughness& look = material.pbrMetallicRoughness;
        Model::Surface surface{surfaceNames_.Take(material.name, "material"),
                               std::string(ShaderFor(material)),
                               Color::From(FromNumbers(look.baseColorFactor, Vector4(1)))};
        if (material.alphaMode == "MASK") surface.cutoff = Clamp01(static_cast<float>(material.alphaCutoff));
        if (look.baseColorTexture.index >= 0) {
            // A texture only points to its image. One without an image passes on -1, which
            // ImageFile refuses.
            surface.picture =
                PictureOf(GltfFile::At(file_->textures, look.baseColorTexture.index, "texture").source);
        }
        return surface;
    }

    int PictureOf(int image) {
        const auto [known, isNew] = pictureOf_.try_emplace(image, static_cast<int>(model_.pictures.size()));
        if (!isNew) return known->second;
        // This also checks the index, on which the direct access to the image's name below relies.
        Bytes file = file_.ImageFile(image);
        model_.pictures.push_back(
            {pictureNames_.Take(file_->images[image].name, "texture"), std::move(file)});
        return known->second;
    }

    void ReadClip(int index) {
        const tinygltf::Animation& animation = file_->animations[index];
        Model::Clip clip{clipNames_.Take(animation.name, "clip")};
        for (const tinygltf::AnimationChannel& channel : animation.channels) {
            static const std::map<std::string, Property> kProperties = {{"translation", Property::Position},
                                                                        {"rotation", Property::Rotation},
                                                                        {"scale", Property::Scale}};
            const auto property = kProperties.find(channel.target_path);
            // Other targets, such as the weights of morph targets, and nodes outside the scene
            // have no counterpart in the model, so their channels are passed over without an
            // error.
            if (property == kProperties.end() || !nodeOf_.contains(channel.target_node)) continue;
            const int node = nodeOf_[channel.target_node];
            clip.tracks.push_back(ReadTrack(GltfFile::At(animation.samplers, channel.sampler, "sampler"),
                                            node, property->second));
            // Noted for CompleteClips, which gives the other clips a still track for the same
            // property.
            posed_.emplace(node, property->second);
        }
        if (const auto extras = file_.Extras("animations", index)) ReadClipExtras(clip, *extras);
        model_.clips.push_back(std::move(clip));
    }

    ClipTrack ReadTrack(const tinygltf::AnimationSampler& sampler, int node, Property property) {
        ClipTrack track{model_.nodes[node].path, property};
        if (sampler.interpolation == "STEP") track.interpolation = ClipTrack::Interpolation::Step;
        if (sampler.interpolation == "CUBICSPLINE") track.interpolation = ClipTrack::Interpolation::Cubic;
        file_.Spend(track.path.size());
        track.times = file_.Numbers(sampler.input, 1);
        track.values = Vectors(sampler.output);
        // A cubic track keeps tangents among its values. Mirroring only changes signs, so the same
        // factors are right for them.
        for (Vector4& value : track.values) value *= MirrorOf(property);
        if (!track.IsSound())
            throw FormatError("the keys that move \"{}\" do not fit their times", track.path);
        return track;
    }

    static void ReadClipExtras(Model::Clip& clip, const JsonNode& extras) {
        // The flag may be a number or a boolean: 1 and true both loop, 0 and false do not.
        if (const auto loop = extras.Find("loop"))
            clip.loop = loop->IsNumber() ? loop->AsDouble() != 0 : loop->AsBool();
        const std::optional<JsonNode> events = extras.Find("events");
        if (!events) return;
        for (const JsonNode& event : events->Items()) {
            const std::optional<JsonNode> text = event.Find("text");
            clip.events.push_back(
                {event["time"].AsFloat(), event["message"].AsText(), text ? text->AsText() : ""});
        }
    }

    /// Every clip holds still what only others move, so that no pose is left over from the clip before. It
    /// places every bone too, since late steps may displace a bone and count on the next frame to undo that.
    void CompleteClips() {
        for (const Model::Node& node : model_.nodes) {
            for (const int bone : node.bones) posed_.emplace(bone, Property::Position);
        }
        for (Model::Clip& clip : model_.clips) {
            // Goes by path, since a track does not carry its node's index. Paths are unique, so no
            // other node can answer for this one.
            std::set<std::pair<std::string, Property>> moved;
            for (const ClipTrack& track : clip.tracks) moved.emplace(track.path, track.property);
            for (const auto& [index, property] : posed_) {
                const Model::Node& node = model_.nodes[index];
                if (moved.contains({node.path, property})) continue;
                // The additions grow as clips times posed properties: 100 clips and 1,000 bones
                // can call for 100,000 tracks.
                file_.Spend(2 * sizeof(ClipTrack) + node.path.size());
                // One key at time 0 holds the node's own pose. If one clip turns node 3 and
                // another shifts node 5, the first gains a position track for 5 and the second a
                // rotation track for 3.
                clip.tracks.push_back({.path = node.path,
                                       .property = property,
                                       .times = {0},
                                       .values = {RestValue(node, property)}});
            }
        }
    }

    GltfFile file_;
    Model model_;

    // From the file's indices to the model's.
    std::map<int, int> nodeOf_, surfaceOf_, pictureOf_;
    std::map<std::pair<int, int>, int> shapeOf_;  ///< By mesh and skin.

    // There is one for each sort, as parts are looked up by type and name: a mesh and a material
    // may both be called "Body".
    UniqueNames shapeNames_, surfaceNames_, pictureNames_, clipNames_;
    // Pairs of a node's index in the model and a property that some clip moves, joined at the end
    // by the position of each bone.
    std::set<std::pair<int, Property>> posed_;
};

}  // namespace

Model ReadGltf(const AssetSource& source) {
    return GltfReader(source).Read();
}

}  // namespace Telvar::engine
