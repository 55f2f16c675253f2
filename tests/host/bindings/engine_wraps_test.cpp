/*
 * Drives the engine's script surface with small Lua chunks and compares what they return or raise.
 * Most of the work is in tables given to Check, which pair an expression with its expected text;
 * an expectation that starts with "error: " names part of a failure instead. Longer sequences go
 * through Run and use Lua's own assert, so a wrong value surfaces as a script error. Names that a
 * later chunk needs are left global, since a Lua local ends with its chunk.
 */
#include "support/bound_test.h"

namespace Telvar::test {
namespace {

using EngineWraps = BoundTest;

TEST_F(EngineWraps, ValueTypesCompute) {
    Run("V3 = Vector3.New");
    // The curve climbs from 0 to 10 over times 0 to 2, so 0.5 gives 2.5, and time 5 holds the end
    // value 10. Bounds take a centre and a full size: size 2 reaches 1 each way, and taking in x =
    // 3 moves the maximum to (3, 1, 1). The ray's direction is brought to length 1, so At(3) ends
    // at z = 3 and not 6. A mask sets one bit for each layer: 32 for UI, and 33 with Default's bit
    // 0 added.
    Check({
        {"Engine.Curve.Linear(0, 0, 2, 10):Evaluate(0.5)", "2.5"},
        {"Engine.Curve.Linear(0, 0, 2, 10):Evaluate(5)", "10"},
        {"(function() local c = Engine.Curve.New() c:AddKey(0, 1) c:AddKey(1, 3) return c:Evaluate(0.5) "
         "end)()",
         "2"},
        {"Engine.CurveKey.New(1, 2).value", "2"},
        {"(function() local b = Engine.Bounds.New(V3(0, 0, 0), V3(2, 2, 2)) b:Encapsulate(V3(3, 0, 0)) "
         "return tostring(b.max) .. tostring(b:Contains(V3(2.5, 0, 0))) end)()",
         "(3, 1, 1)true"},
        {"Engine.Rect.New(0, 0, 10, 5).center", "(5, 2.5)"},
        {"Engine.Rect.New(0, 0, 10, 5):Contains(Vector2.New(11, 1))", "false"},
        {"Engine.RectOffset.New(1, 2, 3, 4).top", "3"},
        {"Engine.Ray.New(V3(1, 0, 0), V3(0, 0, 2)):At(3)", "(1, 0, 3)"},
        {"Engine.Layers.Name(Engine.Layers.Find('UI'))", "UI"},
        {"Engine.Layers.Mask(Engine.Layers.Find('UI'))", "32"},
        {"Engine.Layers.Mask{'Default', 'UI'}", "33"},
        {"Engine.Layers.Mask{'UI', 'Clouds'}", "error: no layer is named \"Clouds\""},
        {"Engine.Space.IntToEnum(0) == Engine.Space.World", "true"},
    });
}

TEST_F(EngineWraps, ChanceRepeatsFromItsSeedAndStaysInRange) {
    // The second round must draw in the same order as the first, because each draw advances the
    // generator. Integer leaves out its upper bound, so Integer(1, 4) yields 1 to 3, yet equal
    // bounds return that number rather than failing.
    Run(R"(local Random = Engine.Random
           Random.Seed(7)
           local first = {Random.value, Random.Range(-1, 1), Random.Integer(0, 100)}
           Random.Seed(7)
           assert(first[1] == Random.value and first[2] == Random.Range(-1, 1) and first[3] == Random.Integer(0, 100))
           local seen = {}
           for _ = 1, 500 do
             local n, x = Random.Integer(1, 4), Random.Range(2, 3)
             assert(x >= 2 and x <= 3)
             seen[n] = true
           end
           assert(seen[1] and seen[2] and seen[3] and not seen[4] and Random.Integer(5, 5) == 5))");
}

TEST_F(EngineWraps, EventsCallTheListenersTheyHadWhenRaised) {
    // The first raise calls one listener, which adds a second that has to wait; the second raise
    // calls both, making three "again". RemoveListener is given the same function value that was
    // added, so 7 goes unheard after 5 gave 2.5.
    Run(R"(heard = {}
           local Events = Engine.Events
           local plain, number, trigger = Events.Event.New(), Events.NumberEvent.New(), Events.TriggerEvent.New()
           local function Again() table.insert(heard, 'again') plain:AddListener(Again) end
           plain:AddListener(Again)
           plain:Invoke()
           plain:Invoke()
           plain:RemoveAllListeners()
           plain:Invoke()
           local function Half(n) table.insert(heard, n / 2) end
           number:AddListener(Half)
           number:Invoke(5)
           number:RemoveListener(Half)
           number:Invoke(7)
           local data = Engine.EventSystem.PointerEventData.New()
           trigger:AddListener(function(given) table.insert(heard, tostring(given == data)) end)
           trigger:Invoke(data)
           assert(table.concat(heard, ' ') == 'again again again 2.5 true', table.concat(heard, ' ')))");
    EXPECT_THAT(ErrorOf("Engine.Events.NumberEvent.New():Invoke('five')"), HasSubstr("number expected"));
    EXPECT_THAT(ErrorOf(R"(local event = Engine.Events.Event.New()
                           event:AddListener(function() error('a broken listener') end)
                           event:Invoke())"),
                HasSubstr("a broken listener"));
}

TEST_F(EngineWraps, SettingsKeepWhatIsSetAndRefuseWhatCannotBe) {
    Run(R"(local prefs = Engine.Preferences
           prefs.SetInt('level', 3)
           prefs.SetString('hero', 'Ada')
           prefs.Save())");
    Run("Engine.Screen.orientation = Engine.Orientation.Portrait");
    // Frames pass before the checks, which read the screen under its new orientation and expect a
    // frame count and frame time above zero.
    RunFrames();
    // GetInt falls back to its default when the key holds a string, not just when it is absent. An
    // unknown shader or resource gives nil, while an unknown scene raises an error.
    Check({
        {"Engine.Preferences.GetInt('level') .. Engine.Preferences.GetString('hero')", "3Ada"},
        {"Engine.Preferences.GetInt('hero', 5) .. Engine.Preferences.GetString('none', '-')", "5-"},
        {"Engine.Preferences.HasKey('none')", "false"},
        {"Engine.Screen.height > Engine.Screen.width", "true"},
        {"Engine.Time.frameCount > 0 and Engine.Time.deltaTime > 0", "true"},
        {"(function() Engine.Time.timeScale = 0.5 return Engine.Time.timeScale end)()", "0.5"},
        {"(function() Engine.Time.timeScale = -1 end)()", "error: the time scale must be from 0 to 100"},
        {"Engine.Texture2D.New(-1, 4)", "error: a texture cannot measure -1 x 4"},
        {"Engine.Shader.Find('No/Such')", "nil"},
        {"Engine.Resources.Load('no/such')", "nil"},
        {"Engine.Scenes.SceneManager.Load('no such scene')", "error: there is no scene \"no such scene\""},
    });
}

TEST_F(EngineWraps, ComponentsNameWhatTheyLack) {
    // Every call makes a new object, so no expression below sees a component that another has
    // changed.
    Run("function On(class) return Engine.SceneObject.New('thing'):AddComponent(class) end");
    // Line points count from 0: with a count of 2, point 1 is the last. Complete takes the fade to
    // its end at once, so alpha reads 0.25 without a frame having to run.
    Check({
        {"On(Engine.Animator):SetFloat('speed', 1)", "error: has no parameter \"speed\""},
        {"On(Engine.Animator):Play('run')", "error: has no state \"run\""},
        {"On(Engine.AudioSource):Play()", "error: has no clip"},
        {"(function() local line = On(Engine.LineRenderer) line.positionCount = 2 "
         "line:SetPosition(1, Vector3.New(1, 2, 3)) return line:GetPosition(1) end)()",
         "(1, 2, 3)"},
        {"(function() local line = On(Engine.LineRenderer) line:SetPosition(2, Vector3.New()) end)()",
         "error: the line has no point 2"},
        {"(function() local p = On(Engine.ParticleSystem) p:Emit(5) return p.particleCount end)()", "5"},
        {"(function() local i = On(Engine.UI.Image) i.color = Color.New(1, 0, 0, 1) "
         "Motion.Tweens.UiShortcuts.Fade(i, 0.25, 1):Complete() return i.color end)()",
         "(1, 0, 0, 0.25)"},
    });
}

// The host has no injection points; the station says so rather than taking a function it never calls.
TEST_F(EngineWraps, TheInjectionStationHasNoPoints) {
    // Asking for the type at a name answers None quietly; Inject is the call that raises.
    Check({
        {"Script.InjectionStation.TypeAt('Telvar.GameWorld.Awake') == Script.InjectionType.None", "true"},
        {"Script.InjectionStation.Inject('Telvar.GameWorld.Awake', Script.InjectionType.After, print)",
         "error: \"Telvar.GameWorld.Awake\" has no injection point"},
    });
}

}  // namespace
}  // namespace Telvar::test
