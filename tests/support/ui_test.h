#pragma once

#include "engine/device/input.h"
#include "support/game_test.h"
#include "support/pixel_test.h"

namespace Telvar::test {

/// A game on the stock canvas, with a pointer and a keyboard. Its scripts have these helpers:
///
///     Make(class, x, y, width, height, parent)  a component on a new object; x and y are its bottom left
///     Note(word)                                a callback that notes the word, and a plain first argument
class UiTest : public GameTest {
protected:
    void Start(std::string_view script = "") {
        Boot(R"(
            UI, V2, canvas = Engine.UI, Vector2.New, Engine.SceneObject.Find("UI/Canvas").transform
            function Make(class, x, y, width, height, parent)
                local object = Engine.SceneObject.New("element")
                object.transform:SetParent(parent and parent.transform or canvas, false)
                local component = object:AddComponent(class)
                local rect = object:AddComponent(Engine.RectTransform)
                rect.anchorMin, rect.anchorMax, rect.sizeDelta = V2(0, 0), V2(0, 0), V2(width, height)
                rect.anchoredPosition = V2(x + width / 2, y + height / 2)
                return component
            end
            notes = {}
            function Note(word)
                return function(value)
                    notes[#notes + 1] = (value == nil or type(value) == "userdata") and word or word .. "=" .. tostring(value)
                end
            end)");
        engine::Screen::SetResolution(400, 300);
        engine::Input::InjectMove({-1, -1});
        RunFrames();
        Play(script);
    }

    /// Runs a script, and then a frame.
    void Play(std::string_view script) {
        Run(script);
        RunFrames();
    }

    /// The notes since the last call.
    std::string Notes() {
        const std::string notes = Evaluate("table.concat(notes, ' ')");
        Run("notes = {}");
        return notes;
    }

    static void Move(float x, float y) { Send(engine::Input::InjectMove, Vector2(x, y)); }
    static void Press(float x, float y) { Send(engine::Input::InjectPress, Vector2(x, y), 0); }
    static void Lift(float x, float y) { Send(engine::Input::InjectRelease, Vector2(x, y), 0); }
    static void Type(std::string_view text) { Send(engine::Input::InjectText, text); }

    static void Click(float x, float y) {
        Press(x, y);
        Lift(x, y);
    }

    static void Tap(engine::Key key) {
        for (const bool held : {true, false}) Send(engine::Input::InjectKey, key, held);
    }

private:
    template <class Inject, class... Args>
    static void Send(Inject inject, Args... args) {
        inject(args...);
        RunFrames();
    }
};

}  // namespace Telvar::test
