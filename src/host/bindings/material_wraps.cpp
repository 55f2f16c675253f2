#include "engine/render/graphics.h"
#include "host/bindings/render_wraps.h"
#include "script/binding.h"

namespace Telvar {

using namespace engine;

void Engine_ShaderWrap::Register(script::State& state) {
    state.Class<Shader, Object>()
        .Static("Find", &Shader::Find)
        .Property("isSupported", &Shader::IsSupported)
        .Property("queue", &Shader::Queue);
}

void Engine_MaterialWrap::Register(script::State& state) {
    state.Class<Material, Object>()
        /// One that draws with the shader.
        .Static("New", [](Shader& shader) { return MakeRef<Material>(&shader); })
        .Static("New", [](Material& original) { return original.Copy(); })  ///< A copy of the original.
        .Property("shader", &Material::GetShader, &Material::SetShader)
        .Property("color", &Material::MainColor, &Material::SetMainColor)
        .Property("mainTexture", &Material::MainTexture, &Material::SetMainTexture)
        .Property("queue", &Material::Queue, &Material::SetQueue)
        .Method("HasProperty", &Material::HasProperty)
        .Method("GetFloat", &Material::GetFloat)
        .Method("SetFloat", &Material::SetFloat)
        .Method("GetColor", &Material::GetColor)
        .Method("SetColor", &Material::SetColor)
        .Method("GetVector", &Material::GetVector)
        .Method("SetVector", &Material::SetVector)
        .Method("GetTexture", &Material::GetTexture)
        .Method("SetTexture", &Material::SetTexture);
}

void Engine_TextureWrap::Register(script::State& state) {
    state.Class<Texture, Object>()
        .Property("width", &Texture::Width)
        .Property("height", &Texture::Height)
        /// Filtered between pixels when drawn, rather than by the nearest pixel.
        .Property(
            "smooth", [](Texture& self) { return self.filter == FilterMode::Bilinear; },
            [](Texture& self, bool smooth) {
                self.filter = smooth ? FilterMode::Bilinear : FilterMode::Point;
            })
        .Property(
            "repeats", [](Texture& self) { return self.wrap == TextureWrap::Repeat; },
            [](Texture& self, bool repeats) {
                self.wrap = repeats ? TextureWrap::Repeat : TextureWrap::Clamp;
            });
}

void Engine_Texture2DWrap::Register(script::State& state) {
    state.Class<Texture2D, Texture>()
        .Constructor<int, int>()
        .Static("Decode", [](const Bytes& file) { return Texture2D::Decode(file, "picture"); })
        .Static("CaptureScreen", &Graphics::CaptureScreen)
        .Method("GetPixel", &Texture2D::GetPixel)
        .Method("SetPixel", &Texture2D::SetPixel)
        .Method("GetPixels", &Texture2D::GetPixels)
        .Method("SetPixels",
                [](Texture2D& self, const std::vector<Color>& colors) { self.SetPixels(colors); })
        .Method("ReadPixels",
                [](Texture2D& self, RenderTexture& source) { Graphics::ReadPixels(source, self); })
        .Method("Apply", &Texture2D::Apply)
        .Method("EncodePng", &Texture2D::EncodePng)
        .Method("EncodeJpeg", &Texture2D::EncodeJpeg, {75});
}

void Engine_RenderTextureWrap::Register(script::State& state) {
    state.Class<RenderTexture, Texture>()
        .Constructor<int, int, int>({24})
        .Static("GetTemporary",
                [](int width, int height, int depthBits) {
                    return RenderTexture::GetTemporary(width, height, depthBits);
                },
                {0})
        .Static("ReleaseTemporary", &RenderTexture::ReleaseTemporary)
        .Property("depthBits", &RenderTexture::DepthBits);
}

}  // namespace Telvar
