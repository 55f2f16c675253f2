#pragma once

#include <optional>
#include <string>
#include <vector>

#include "base/bytes.h"
#include "engine/animation/animation_clip.h"
#include "engine/render/mesh.h"

namespace Telvar::engine {

class AssetSource;

/// What a model file holds, as plain data in the engine's space. Every index leads somewhere, every number
/// is finite, and the parts of each sort have names of their own.
struct Model {
    struct Picture {
        std::string name;
        Bytes file;
    };

    struct Surface {
        std::string name;
        std::string shader;
        Color color = kWhite;
        std::optional<int> picture;
        std::optional<float> cutoff;
    };

    struct Shape {
        struct Part {
            std::vector<int> triangles;
            int surface = 0;
        };
        std::string name;
        std::vector<Vector3> vertices, normals;
        std::vector<Color> colors;
        std::vector<Vector2> uv, uv2;
        std::vector<BoneWeight> boneWeights;
        std::vector<Matrix4> bindPoses;
        std::vector<Part> parts;
    };

    struct Node {
        std::string name;
        std::string path;           ///< From the model's root.
        std::optional<int> parent;  ///< An earlier node; none for the model's root.
        Vector3 position;
        Quaternion rotation;
        Vector3 scale{1};
        std::optional<int> shape;
        std::vector<int> bones;  ///< Of a skinned shape.
        int rootBone = 0;
    };

    struct Clip {
        std::string name;
        std::vector<ClipTrack> tracks;
        bool loop = false;
        std::vector<AnimationEvent> events;
    };

    std::vector<Picture> pictures;
    std::vector<Surface> surfaces;
    std::vector<Shape> shapes;
    std::vector<Node> nodes;
    std::vector<Clip> clips;
};

/// Reads a .gltf or .glb file. Whatever is damaged, or not supported, is a FormatError.
Model ReadGltf(const AssetSource& source);

}  // namespace Telvar::engine
