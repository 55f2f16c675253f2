// The files of an asset archive, each a line with its path and then its content. Every asset is built, and
// templates and scenes are played for a moment. The ZIP around them is the package fuzzer's: its checksums
// would keep every change from the decoders.

#include <map>

#include "engine/assets/archive.h"
#include "engine/assets/archive_files.h"
#include "engine/render/texture.h"
#include "engine/scene/application.h"
#include "engine/scene/frame_loop.h"
#include "engine/scene/scene_manager.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/time.h"
#include "fuzzer.h"

namespace Telvar::fuzz {
namespace {

using namespace engine;
using namespace std::string_literals;

// The buffer declares 64 bytes, which ModelBuffer supplies as figure.bin. Accessors overlap in
// view 0: the weights take all 48 bytes as 3 VEC4 of floats, while the key times take just the
// first two floats, 0 and 1. The joints start at byte 4 of view 1 and need 3 * 4 bytes, so they
// end exactly at its 16.
const std::string kModel = R"(figure.gltf
{"asset":{"version":"2.0"},"scenes":[{"nodes":[0,2]}],
"nodes":[{"name":"hips","children":[1],"scale":[1,1,1]},{"name":"arm","matrix":[1,0,0,0,0,1,0,0,0,0,1,0,1,0,0,1]},
{"name":"body","mesh":0,"skin":0}],"skins":[{"joints":[0,1]}],
"meshes":[{"name":"skin","primitives":[{"material":0,"indices":5,
"attributes":{"POSITION":0,"NORMAL":0,"JOINTS_0":1,"WEIGHTS_0":2}}]}],
"materials":[{"name":"cloth","alphaMode":"MASK","pbrMetallicRoughness":{"baseColorFactor":[1,0,0,1]}}],
"animations":[{"name":"wave","samplers":[{"input":3,"output":4,"interpolation":"LINEAR"}],
"channels":[{"sampler":0,"target":{"node":1,"path":"rotation"}}],
"extras":{"loop":true,"events":[{"time":0.1,"message":"CallBack","text":"hit"}]}}],
"accessors":[{"bufferView":0,"type":"VEC3","count":3,"componentType":5126},
{"bufferView":1,"byteOffset":4,"type":"VEC4","count":3,"componentType":5121},
{"bufferView":0,"type":"VEC4","count":3,"componentType":5126},
{"bufferView":0,"type":"SCALAR","count":2,"componentType":5126},
{"bufferView":0,"type":"VEC4","count":2,"componentType":5126},
{"bufferView":1,"type":"SCALAR","count":3,"componentType":5121}],
"bufferViews":[{"buffer":0,"byteLength":48},{"buffer":0,"byteOffset":48,"byteLength":16}],
"buffers":[{"uri":"figure.bin","byteLength":64}]})";

// The references form a chain: hero uses giant, giant overrides a clip of knight, and both
// controllers lead to the clip wave in figure.gltf. They begin with "a/" because MountFiles mounts
// the archive under that key. The model itself is not in this text, so Seeds puts it in front.
const std::string kAnimated = R"(knight.controller
{"parameters":[{"name":"pace","kind":"float","value":1},{"name":"strike","kind":"trigger"}],
"states":[{"name":"idle","clip":{"asset":"a/figure/wave"},"loop":true},{"name":"run","speed":2}],
"transitions":[{"to":"run","fade":0.2,"when":[{"parameter":"pace","above":0.1}]},
{"from":"run","to":"idle","exitTime":1}]}
====
giant.controller
{"base":{"asset":"a/knight"},"overrides":{"wave":{"asset":"a/figure/wave"}}}
====
hero.prefab
{"name":"hero","template":{"asset":"a/figure"},"components":[{"type":"ClipAnimation","playOnEnable":true},
{"type":"Animator","controller":{"asset":"a/giant"},"speed":1}],"parts":{"hips/arm":{"position":[0,1,0]}}})";

// No asset is referenced here, so the scene can be a seed without further files.
const std::string kScene = R"(town.scene
{"objects":[{"name":"eye","components":[{"type":"Camera","fieldOfView":60,"viewport":[0,0,1,1]}]},
{"name":"crate","position":[0,0,5],"rotation":[0,90,0],"scale":[1,2,1],"components":[
{"type":"MeshFilter","primitive":"Cube"},{"type":"MeshRenderer","lightmapIndex":0},{"type":"MeshCollider"},
{"type":"ParticleSystem","rate":10,"burst":3,"duration":0.5,"lifetime":1}],
"children":[{"name":"ball","id":"b","components":[{"type":"SphereCollider","radius":1},
{"type":"RigidBody","mass":1,"drag":0.5},{"type":"LineRenderer","positions":[[0,0,0],[1,1,1]]}]}]}]})";

// The sprite coin leads through icons.atlas to a/sheet, the picture that Seeds appends. Its 4 by 4
// rect covers that texture exactly.
const std::string kPanel = R"(panel.prefab
{"name":"panel","components":[{"type":"Canvas"},{"type":"GridLayout","cellSize":[40,20],"columns":2}],
"children":[{"name":"face","components":[{"type":"RectTransform","sizeDelta":[50,50]},
{"type":"Image","sprite":{"asset":"a/icons/coin"},"mode":2,"fillAmount":0.5},{"type":"Mask"}]},
{"name":"label","components":[{"type":"Text","text":"<b>Hi</b> 你好","fontSize":14},
{"type":"Slider","value":0.5,"fill":{"object":"panel/face"}}]}]}
====
icons.atlas
{"texture":{"asset":"a/sheet"},"sprites":{"coin":{"rect":[0,0,4,4],"border":[1,1,1,1]}}})";

// The material gives _Edge three numbers where the shader gives four, and sets _x, which the
// shader does not declare.
const std::string kLook = R"(look.shader
#pragma name Custom/Look
#pragma texture _MainTex
#pragma color _Edge 0 0 0 1
#pragma queue 2600
#pragma pass
#pragma blend SrcAlpha One
#pragma stencil Equal 1 Keep
#pragma fragment
void main() { outColor = _Edge; }
====
paint.material
{"shader":{"asset":"a/look"},"queue":3000,"properties":{"_MainTex":{"asset":"a/sheet"},"_Edge":[1,1,0],"_x":0.4}})";

// The s suffix keeps the zero bytes, at which a plain literal would end. The header describes
// 16-bit mono at 8000 Hz (0x1f40), and the 8 bytes of data are the samples 0, 16384, 0 and -16384.
const std::string kSound =
    "beep.wav\nRIFF\x2c\0\0\0WAVEfmt \x10\0\0\0\1\0\1\0\x40\x1f\0\0\x80\x3e\0\0\2\0\x10\0data\x08\0\0\0\0\0\0\x40\0\0\0\xc0"s;

// Must match the views in kModel: 12 floats fill the 48 bytes of view 0, then 5 index and joint
// bytes and 11 zeros fill the 16 of view 1. Taken four at a time the floats are unit vectors,
// which suits them both as weights that sum to 1 and as rotations.
std::string ModelBuffer() {
    const float numbers[] = {0, 1, 0, 0, 0, 0, 0, 1, 1, 0, 0, 0};
    return std::string(reinterpret_cast<const char*>(numbers), sizeof numbers) + "\0\1\2\0\1"s +
           std::string(11, '\0');
}

Ref<Archive> MountFiles(std::string_view input) {
    std::map<std::string, Bytes> contents;
    std::vector<std::string> paths;
    while (!input.empty()) {
        std::string_view file = TakePart(input);
        // Without a line break the whole part is the path, and the content is empty.
        const std::string path(TakePart(file, "\n"));
        // When a path comes twice, the first content stays and the path is listed once.
        if (contents.emplace(path, ToBytes(file)).second) paths.push_back(path);
    }
    // The reader holds its own copy of the contents, because the archive can still ask for files
    // after this function has returned.
    const auto read = [contents](const std::string& path) {
        if (!contents.contains(path)) throw IoError("there is no {}", path);
        return contents.at(path);
    };
    const auto archive = MakeRef<Archive>(std::make_shared<ArchiveFiles>(paths, read));
    // Mounting comes before loading, since the assets find one another by addresses under "a".
    archive->Mount("a");
    for (const std::string& path : paths) {
        // A refused asset does not keep the ones after it from being built.
        Refuses([&] {
            if (const auto object = archive->LoadAsset(path).As<SceneObject>()) Clone(*object);
        });
    }
    return archive;
}

void StartEngine() {
    Time::SetStep(0.1);
    Application::Configure({Platform::Android, Scratch("base.apk"), Scratch("streaming"), Scratch("data")});
}

}  // namespace

std::vector<std::string> Seeds() {
    const std::string model = kModel + kDivider + "figure.bin\n" + ModelBuffer();
    const std::string picture = "sheet.png\n" + std::string(AsText(MakeRef<Texture2D>(4, 4)->EncodePng()));
    // Seeds whose assets refer to other files bring those files along. In the manifest a and b
    // need each other, and c is needed but has no entry.
    return {model,
            model + kDivider + kAnimated,
            kScene,
            picture,
            kPanel + kDivider + picture,
            kLook + kDivider + picture,
            kSound,
            "list.manifest\n"s + R"({"a":["b"],"b":["a","c"]})"};
}

void Try(std::string_view input) {
    // The comma expression starts the engine while the static is initialised, so it happens before
    // the first archive is mounted and is not repeated for later inputs.
    [[maybe_unused]] static const bool started = (StartEngine(), true);
    const Ref<Archive> archive = MountFiles(input);
    // Scenes are loaded side by side, and a refused one leaves the others to play.
    for (const std::string& path : archive->ScenePaths())
        Refuses([&] { SceneManager::Load(path, LoadMode::Additive); });
    for (int frame = 0; frame < 3; ++frame) FrameLoop::RunFrame();

    // The engine lives on between inputs, so what this one brought in is taken down: the scenes
    // first, then the archive behind them, then assets no longer in use. The last frame runs after
    // all that.
    SceneManager::UnloadAll();
    archive->Unload();
    Archive::FreeUnusedAssets();
    FrameLoop::RunFrame();
}

}  // namespace Telvar::fuzz
