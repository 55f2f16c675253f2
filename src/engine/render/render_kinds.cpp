#include <memory>

#include "base/error.h"
#include "base/log.h"
#include "engine/assets/archive_files.h"
#include "engine/render/material.h"
#include "engine/ui/sprite.h"

// Pictures, shaders and materials as assets. What is wrong with a picture or a shader is logged when it is
// built, and something loud takes its place, so that whatever refers to it still loads.

namespace Telvar::engine {
namespace {

void DecodePicture(AssetSource& source) {
    try {
        const auto picture =
            std::make_shared<const Picture>(Picture::Decode(source.Content(), source.Path()));
        source.Offer<Texture2D>([picture](AssetLinks&) { return MakeRef<Texture2D>(*picture); });
    } catch (const FormatError& error) {
        source.Offer<Texture2D>([error](AssetLinks&) {
            Log::Error(error.what());
            return Texture2D::Placeholder("");
        });
    }
    source.Offer<Sprite>([](AssetLinks& links) { return Sprite::Cut(links.Sibling<Texture2D>()); });
}

/// Unless it names itself, a built-in shader goes by its path in its folder, and any other by its file.
std::string ShaderName(std::string_view path) {
    const std::string folder = fmt::format("{}/{}", kBuiltinKey, Shader::kBuiltinFolder);
    return std::string(
        WithoutExtension(path.starts_with(folder) ? path.substr(folder.size()) : LastNameOf(path)));
}

void DecodeShader(AssetSource& source) {
    source.Offer<Shader>([text = std::string(source.Text()), name = ShaderName(source.Path())](AssetLinks&) {
        try {
            return Shader::Parse(text, name);
        } catch (const FormatError& error) {
            Log::Error("shader {}", error.what());
            return Shader::Placeholder(name);
        }
    });
}

Ref<Shader> ShaderOf(const JsonNode& node, AssetLinks& links) {
    if (Ref<Shader> shader = node.IsText() ? Shader::Find(node.AsText()) : links.Read<Shader>(node))
        return shader;
    // The links warn of an archive that is not loaded.
    if (node.IsText()) Log::Error("{}: there is no shader \"{}\"", node.File(), node.AsText());
    return &Shader::Fallback();
}

void ReadProperty(Material& material, std::string_view name, const JsonNode& value, AssetLinks& links) {
    if (value.IsNumber()) return material.SetFloat(name, value.AsFloat());
    if (value.IsArray()) return material.SetColor(name, value.AsColor());
    material.SetTexture(name, links.Read<Texture>(value));
}

void DecodeMaterial(AssetSource& source) {
    const JsonNode file = source.Json();
    for (const auto& [key, value] : file.Members()) {
        if (key != "shader" && key != "queue" && key != "properties") value.Fail("there is no such field");
    }
    source.Offer<Material>([file, shader = file["shader"]](AssetLinks& links) {
        const auto material = MakeRef<Material>(ShaderOf(shader, links));
        material->SetName("");  // Named after its file instead.
        if (const auto queue = file.Find("queue")) material->SetQueue(queue->AsInt());
        if (const auto properties = file.Find("properties")) {
            for (const auto& [name, value] : properties->Members())
                ReadProperty(*material, name, value, links);
        }
        return material;
    });
}

const RegisterAssetKind kPictures({".png", ".jpg", ".jpeg"}, DecodePicture, AssetKind::Simple);
const RegisterAssetKind kShaders({".shader"}, DecodeShader, AssetKind::Simple);
const RegisterAssetKind kMaterials({".material"}, DecodeMaterial);

}  // namespace
}  // namespace Telvar::engine
