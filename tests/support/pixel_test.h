#pragma once

#include <cmath>
#include <cstdlib>

#include "base/files.h"
#include "engine/device/screen.h"
#include "engine/render/camera.h"
#include "engine/render/graphics.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/primitives.h"
#include "engine/scene/scene_object.h"
#include "support/engine_test.h"

namespace Telvar {

inline void PrintTo(const Color& color, std::ostream* out) {
    *out << fmt::format("({:.2f}, {:.2f}, {:.2f}, {:.2f})", color.r, color.g, color.b, color.a);
}

}  // namespace Telvar

namespace Telvar::test {

inline constexpr Color kRed{1, 0, 0, 1}, kGreen{0, 1, 0, 1}, kBlue{0, 0, 1, 1}, kMagenta{1, 0, 1, 1};

/// Matches a colour by its red, green and blue.
inline testing::Matcher<Color> LooksLike(Color wanted, float tolerance = 0.03f) {
    using testing::Field, testing::FloatNear;
    return testing::AllOf(Field("r", &Color::r, FloatNear(wanted.r, tolerance)),
                          Field("g", &Color::g, FloatNear(wanted.g, tolerance)),
                          Field("b", &Color::b, FloatNear(wanted.b, tolerance)));
}

/// Draws the screen as things stand. With TELVAR_PICTURES set to a folder, the picture is also saved there
/// as a PNG that is named after the test.
inline Ref<engine::Texture2D> Screenshot() {
    const Ref<engine::Texture2D> picture = engine::Graphics::CaptureScreen();
    if (const char* folder = std::getenv("TELVAR_PICTURES")) {
        static int taken = 0;
        const testing::TestInfo& test = *testing::UnitTest::GetInstance()->current_test_info();
        files::CreateFolders(folder);
        files::Replace(fmt::format("{}/{}.{}.{}.png", folder, test.test_suite_name(), test.name(), ++taken),
                       picture->EncodePng());
    }
    return picture;
}

/// Adds a small screen and a main camera to a fixture. The camera clears to black and looks along +z from
/// (0, 0, -10), orthographically: a unit is 10 pixels, and the origin is in the middle of the screen.
template <class Fixture>
class WithPixels : public Fixture {
protected:
    static constexpr int kWidth = 160, kHeight = 120;

    WithPixels() {
        engine::Screen::SetResolution(kWidth, kHeight);
        camera = engine::SceneObject::Create("camera")->template AddComponent<engine::Camera>();
        camera->Owner().SetTag("MainCamera");
        camera->GetTransform().SetPosition({0, 0, -10});
        camera->orthographic = true;
        camera->orthographicSize = kHeight / 20.0f;
        camera->backgroundColor = kBlack;
    }

    static Ref<engine::Material> Paint(const Color& color, std::string_view shader = "Unlit/Texture") {
        const auto material = MakeRef<engine::Material>(engine::Shader::Find(shader));
        material->SetMainColor(color);
        return material;
    }

    static Ref<engine::MeshRenderer> Place(engine::Primitive shape, const Ref<engine::Material>& material,
                                           const Vector3& position = {}, float size = 2) {
        const Ref<engine::SceneObject> object = engine::CreatePrimitive(shape);
        object->GetTransform().SetPosition(position);
        object->GetTransform().SetLocalScale(Vector3(size));
        const auto renderer = object->GetComponent<engine::MeshRenderer>();
        renderer->SetSharedMaterial(material);
        return renderer;
    }

    /// An unlit square that faces the camera.
    static Ref<engine::MeshRenderer> Square(const Color& color, const Vector3& position = {},
                                            float size = 2) {
        return Place(engine::Primitive::Quad, Paint(color), position, size);
    }

    /// Takes the picture that Pixel and Seen read.
    void Shoot() { picture = Screenshot(); }

    Color Pixel(int x, int y) const { return picture->GetPixel(x, y); }

    /// The pixel at which the camera shows that point of the world.
    Color Seen(const Vector3& point) const {
        const Vector3 pixel = camera->WorldToScreenPoint(point);
        return Pixel(static_cast<int>(pixel.x), static_cast<int>(pixel.y));
    }

    Ref<engine::Camera> camera;
    Ref<engine::Texture2D> picture;
};

using PixelTest = WithPixels<EngineTest>;

}  // namespace Telvar::test
