#include "host/bindings/device_wraps.h"

#include "engine/device/device.h"
#include "engine/device/input.h"
#include "engine/device/screen.h"
#include "script/binding.h"

namespace Telvar {

using namespace engine;

void Engine_ScreenWrap::Register(script::State& state) {
    state.StaticClass("Screen")
        .StaticProperty("width", &Screen::Width)
        .StaticProperty("height", &Screen::Height)
        .StaticProperty("fullScreen", &Screen::IsFullScreen)
        .Static("SetResolution", &Screen::SetResolution, {false})
        .StaticProperty("sleepTimeout", &Screen::SleepTimeout, &Screen::SetSleepTimeout)
        .Constant("neverSleep", Screen::kNeverSleep)
        .Constant("systemSleep", Screen::kSystemSleep)
        .StaticProperty("orientation", &Screen::CurrentOrientation, &Screen::SetOrientation);
}

void Engine_OrientationWrap::Register(script::State& state) {
    state.Enum<Orientation>()
        .Value("Portrait", Orientation::Portrait)
        .Value("PortraitUpsideDown", Orientation::PortraitUpsideDown)
        .Value("LandscapeLeft", Orientation::LandscapeLeft)
        .Value("LandscapeRight", Orientation::LandscapeRight);
}

void Engine_InputWrap::Register(script::State& state) {
    state.StaticClass("Input")
        .StaticProperty("pointerPosition", &Input::PointerPosition)
        .Static("IsButtonHeld", &Input::IsButtonHeld, {0})
        .Static("WasButtonPressed", &Input::WasButtonPressed, {0})
        .Static("WasButtonReleased", &Input::WasButtonReleased, {0})
        .StaticProperty("wheel", &Input::Wheel)
        .Static("IsKeyHeld", &Input::IsKeyHeld)
        .Static("WasKeyPressed", &Input::WasKeyPressed)
        .Static("WasKeyReleased", &Input::WasKeyReleased)
        .StaticProperty("typedText", &Input::TypedText);
}

void Engine_KeyWrap::Register(script::State& state) {
    using enum Key;
    // clang-format off
    static constexpr std::pair<const char*, Key> kNamed[] = {
        {"None", None}, {"Backspace", Backspace}, {"Tab", Tab}, {"Enter", Enter}, {"Escape", Escape},
        {"Space", Space}, {"Delete", Delete}, {"Up", Up}, {"Down", Down}, {"Left", Left}, {"Right", Right},
        {"Home", Home}, {"End", End}, {"PageUp", PageUp}, {"PageDown", PageDown},
        {"Shift", Shift}, {"Control", Control}, {"Alt", Alt},
    };
    // clang-format on
    auto keys = state.Enum<Key>();
    for (const auto& [name, key] : kNamed) keys.Value(name, key);
    for (char c = 'a'; c <= 'z'; ++c) keys.Value(ToUpper({&c, 1}).c_str(), KeyOf(c));
    for (char c = '0'; c <= '9'; ++c) keys.Value((std::string("Digit") + c).c_str(), KeyOf(c));
    for (int n = 1; n <= 12; ++n) keys.Value(("F" + std::to_string(n)).c_str(), FunctionKey(n));
}

void Engine_GyroscopeWrap::Register(script::State& state) {
    state.StaticClass("Gyroscope")
        .Variable("enabled", &Gyroscope::enabled)
        .StaticProperty("attitude", &Gyroscope::Attitude, &Gyroscope::SetAttitude);
}

void Engine_DeviceWrap::Register(script::State& state) {
    state.StaticClass("Device")
        .StaticProperty("uniqueIdentifier", &Device::UniqueIdentifier)
        .StaticProperty("name", &Device::Name)
        .StaticProperty("model", &Device::Model)
        .StaticProperty("operatingSystem", &Device::OperatingSystem)
        .StaticProperty("processorCount", &Device::ProcessorCount)
        .StaticProperty("memoryMegabytes", &Device::MemoryMegabytes)
        .StaticProperty("reachability", &Device::InternetReachability)
        .StaticProperty("batteryLevel", &Device::BatteryLevel)
        .StaticProperty("clipboard", &Device::ClipboardText, &Device::SetClipboardText)
        .Static("Vibrate", &Device::Vibrate);
}

void Engine_ReachabilityWrap::Register(script::State& state) {
    using enum Reachability;
    auto values = state.Enum<Reachability>();
    for (const auto value : {NotReachable, ReachableViaCarrierDataNetwork, ReachableViaLocalAreaNetwork})
        values.Value(NameOf(value).data(), value);
}

}  // namespace Telvar
