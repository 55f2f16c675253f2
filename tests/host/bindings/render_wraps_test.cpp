/*
 * Renders small scenes and compares single pixels with the expected colours, to test the script
 * bindings for cameras, meshes, textures, materials and shaders. Tests write their assets first,
 * boot a game, and then let Show load a prefab into the centre of the view or let a script build
 * the picture itself. Other tests feed in broken values and files, or take OpenGL away, and check
 * that frames go on and which errors are logged.
 */
#include "support/game_test.h"
#include "support/pixel_test.h"

namespace Telvar::test {
namespace {

/// The stock boot scene, whose main camera looks at (0, 1, 0) from 10 away.
class RenderingGame : public GameTest {
protected:
    // The pixel positions used in this file depend on this size: (80, 60) in Middle is the centre
    // of 160 by 120.
    RenderingGame() { engine::Screen::SetResolution(160, 120); }

    static Color Middle() { return Screenshot()->GetPixel(80, 60); }

    // Writes a material and a prefab that uses it. The quad sits at (0, 1, 0), the point the main
    // camera looks at, so its colour is what Middle reads. The prefab refers to the material
    // without the file extension, and the doubled braces are how fmt writes single ones.
    void WriteSquare(const std::string& name, std::string_view material) {
        Write("assets/paints/" + name + ".material", material);
        Write("assets/" + name + ".prefab",
              fmt::format(R"({{"name": "square", "position": [0, 1, 0], "components": [
            {{"type": "MeshFilter", "primitive": "Quad"}},
            {{"type": "MeshRenderer", "material": {{"asset": "paints/{}"}}}}]}})",
                          name));
    }

    /// The colour in which that square shows.
    Color Show(const std::string& name) {
        // The previous square is hidden first because both stand in the same place. The variable
        // shown is global, so it survives between calls and tests can inspect the loaded object.
        Run("if shown then shown.active = false end\n"
            "shown = Telvar.AssetBundleLoader.Down('" +
            name + "', Engine.SceneObject, true)");
        return Middle();
    }
};

TEST_F(RenderingGame, ScriptsBuildAndReadAPicture) {
    // The triangle is 3 high and stands at the origin, so it covers (0, 1, 0) and turns the centre
    // red before a blue background. The renderer is kept in a global for the second script.
    Boot(R"(
        local camera = Telvar.GameWorld.Instance.mainCamera
        assert(camera == Engine.Camera.main and Engine.Camera.all.Count == 2)
        camera.backgroundColor = Color.New(0, 0, 1, 1)

        local mesh = Engine.Mesh.New()
        mesh.vertices = {Vector3.New(-1, 0, 0), Vector3.New(0, 3, 0), Vector3.New(1, 0, 0)}
        mesh.triangles = {0, 1, 2}
        local object = Engine.SceneObject.CreatePrimitive("Cube")
        object:GetComponent(Engine.MeshFilter).mesh = mesh
        renderer = object:GetComponent(require "Engine.MeshRenderer")
        renderer.material.shader = Engine.Shader.Find("Unlit/Texture")
        renderer.material.color = Color.New(1, 0, 0, 1)

        Engine.Camera.preCull = Engine.Camera.preCull + function(drawing) lastCamera = drawing.name end)");
    RunFrames();
    EXPECT_THAT(Middle(), LooksLike(kRed));
    // lastCamera holds the name from the latest preCull call, so the UI camera must be the last
    // one drawn. The 32 by 32 picture then goes through PNG and back: its centre at (16, 16) is
    // red from the triangle, and its corner shows the blue background.
    Run(R"(
        assert(renderer.isVisible and renderer.bounds.size.y == 3 and lastCamera == "UICamera")
        local camera = Engine.Camera.main
        assert(camera:ScreenPointToRay(Vector2.New(80, 60)).direction.z > 0.999)

        camera.target = require("Engine.RenderTexture").New(32, 32)
        camera:Render()
        local copy = Engine.Texture2D.New(32, 32)
        copy:ReadPixels(camera.target)
        copy = Engine.Texture2D.Decode(copy:EncodePng())
        assert(copy:GetPixel(16, 16).r == 1 and copy:GetPixel(0, 0).b == 1))");
}

TEST_F(RenderingGame, NothingThatAScriptPassesOrDestroysStopsTheFrame) {
    // Calls in the first list must raise an error; what follows must not. Resources are destroyed
    // while renderers still use them. Of the 40 cameras, those with even i get a NaN order and an
    // aspect of 0, which counts as true in Lua, while odd ones get order -i and a NaN aspect; with
    // every third one the viewport height is 0. The last handler even destroys a camera's target
    // in the middle of its drawing.
    Boot(R"(
        local nan, DestroyNow = 0 / 0, Engine.Object.DestroyNow
        for _, misuse in ipairs{
            function() Engine.Texture2D.New(1e9, 1e9) end,
            function() Engine.Texture2D.New(2, 2):SetPixels{Color.New(0, 0, 0, 0)} end,
            function() Engine.Texture2D.Decode("no picture") end,
            function() Engine.Material.New(nil) end,
            function() Engine.Mesh.New().subMeshCount = 2e9 end,
            function() Engine.Mesh.New():GetTriangles(1) end,
            function() Engine.SceneObject.CreatePrimitive("Teapot") end,
            function() Engine.SceneObject.New("l"):AddComponent(Engine.LineRenderer):SetPosition(2, Vector3.New()) end,
        } do assert(not pcall(misuse)) end

        local function cube() return Engine.SceneObject.CreatePrimitive("Cube"):GetComponent(Engine.Renderer) end
        local textured = cube()
        textured.material.mainTexture = Engine.Texture2D.New(1, 1)
        textured.lightmapIndex = 7
        Engine.Texture2D.CaptureScreen()
        DestroyNow(textured.material.mainTexture)
        DestroyNow(cube().material)
        DestroyNow(cube():GetComponent(Engine.MeshFilter).mesh)
        DestroyNow(Engine.Shader.Find("Hidden/Copy"))
        cube():GetComponent(Engine.MeshFilter).mesh.vertices = {Vector3.New(nan, nan, nan)}
        Engine.Mesh.Primitive("Quad"):Clear()
        Engine.RenderSettings.skybox = Engine.Material.New(Engine.Shader.Find("Skybox/Gradient"))
        Engine.Camera.main.clearMode = Engine.ClearMode.Skybox

        for i = 1, 40 do
            local camera = Engine.SceneObject.New("odd"):AddComponent(Engine.Camera)
            camera.order = i % 2 == 0 and nan or -i
            camera.viewport = Engine.Rect.New(nan, -5, 1e30, i % 3)
            camera.aspect = i % 2 == 0 and 0 or nan
            camera.target = require("Engine.RenderTexture").New(4, 4)
            camera.depthTextureMode = Engine.Rendering.DepthTextureMode.IntToEnum(i)
        end
        Engine.Camera.preRender = Engine.Camera.preRender + function(camera)
            Engine.Texture2D.CaptureScreen()
            DestroyNow(camera.target)
        end)");
    RunFrames();
    // A pixel near the edge, away from the cubes in the middle, shows that the main camera still
    // draws its skybox after all this.
    EXPECT_GT(Screenshot()->GetPixel(2, 118).b, 0.5f) << "the sky";
    EXPECT_EQ(log.Errors(), "");
}

TEST_F(RenderingGame, MaterialsPicturesAndShadersComeFromAssets) {
    const auto yellow = MakeRef<engine::Texture2D>(1, 1);
    // The shader multiplies texture and colour: yellow (1, 1, 0) times (0, 1, 1) leaves (0, 1, 0),
    // so green proves that both reached it.
    yellow->SetPixel(0, 0, {1, 1, 0, 1});
    Write("assets/pictures/yellow.png", AsText(yellow->EncodePng()));
    Write("assets/art/shader/flat.shader",
          "#pragma float _Blue\n#pragma fragment\nvoid main() { outColor = vec4(0, 0, _Blue, 1); }");
    // Placed under builtin/shaders, this file can be found by the name My/Grey, without an asset
    // path.
    Write("assets/builtin/shaders/My/Grey.shader", "#pragma fragment\nvoid main() { outColor = vec4(0.5); }");
    WriteSquare("textured", R"({"shader": {"asset": "builtin/shaders/Unlit/Texture"},
        "properties": {"_MainTex": {"asset": "pictures/yellow"}, "_Color": [0, 1, 1]}})");
    WriteSquare("own", R"({"shader": {"asset": "art/shader/flat"}, "properties": {"_Blue": 1}})");
    WriteSquare("named", R"({"shader": "My/Grey"})");
    Boot();
    EXPECT_THAT(Show("textured"), LooksLike(kGreen));
    EXPECT_EQ(Evaluate("shown:GetComponent(Engine.Renderer).material.name"), "textured");
    // The material refers to the shader by its asset path, yet the shader reports the name that
    // Find would take.
    EXPECT_EQ(Evaluate("shown:GetComponent(Engine.Renderer).material.shader.name"), "Unlit/Texture");
    EXPECT_THAT(Show("own"), LooksLike(kBlue));
    EXPECT_THAT(Show("named"), LooksLike({0.5f, 0.5f, 0.5f}));
    EXPECT_EQ(Evaluate("Engine.Shader.Find('My/Grey').name"), "My/Grey");
}

TEST_F(RenderingGame, ADamagedAssetIsNamedOnceAndShowsAsMagenta) {
    Write("assets/torn.png", "\x89PNG, but no more");
    Write("assets/garbled.shader", "#pragma sparkle");
    WriteSquare("a", R"({"shader": "Unlit/Texture",
        "properties": {"_MainTex": {"asset": "torn"}, "_MainTex_Tiling": [0, 0, 0.01, 0.01]}})");
    WriteSquare("b", R"({"shader": {"asset": "garbled"}})");
    WriteSquare("c", R"({"shader": "No/Such"})");
    Boot();
    for (const auto& [square, culprit] : {std::pair{"a", "torn.png"}, {"b", "garbled:1"}, {"c", "No/Such"}}) {
        EXPECT_THAT(Show(square), LooksLike(kMagenta)) << culprit;
        EXPECT_EQ(log.Count(culprit), 1) << log.Errors();
    }
}

TEST_F(RenderingGame, WithoutGlAHeadlessGameRunsUntilItAsksForPixels) {
    // Set before Boot, so that the missing library is already in force when SDL looks for EGL.
    setenv("SDL_VIDEO_EGL_DRIVER", "no-such-library.so", true);
    Boot("cube = Engine.SceneObject.CreatePrimitive('Cube'):GetComponent(Engine.Renderer)");
    RunFrames(2);
    // Visibility is still worked out without OpenGL, while the shader reports that it cannot be
    // used.
    Run("assert(cube.isVisible and not cube.material.shader.isSupported)");
    EXPECT_THAT(ErrorOf("Engine.Camera.main:Render()"), testing::HasSubstr("OpenGL ES 3"));
    // Frames must go on after the failed Render as they did before it.
    RunFrames(2);
}

}  // namespace
}  // namespace Telvar::test
