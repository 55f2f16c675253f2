// The .controller asset kind: a state machine, or overrides of another controller (docs/animation.md).

#include <fmt/core.h>

#include <algorithm>

#include "engine/animation/animator_controller.h"
#include "engine/assets/asset_kind.h"

namespace Telvar::engine {
namespace {

using Test = StateMachine::Condition::Test;

// The spellings a file may use for a parameter's kind; ReadParameter's error message lists the
// same words.
constexpr std::pair<std::string_view, ParameterKind> kKinds[] = {{"float", ParameterKind::Float},
                                                                 {"int", ParameterKind::Int},
                                                                 {"bool", ParameterKind::Bool},
                                                                 {"trigger", ParameterKind::Trigger}};

constexpr std::pair<std::string_view, Test> kTests[] = {
    {"is", Test::Is}, {"isNot", Test::IsNot}, {"above", Test::Above}, {"below", Test::Below}};

// Turns a failed lookup into an error at the node that holds the name. The dereference relies on
// Fail not returning.
int Known(std::optional<int> index, const JsonNode& name) {
    if (!index) name.Fail(fmt::format("nothing is named \"{}\"", name.AsText()));
    return *index;
}

int ReadStateIndex(const JsonNode& name, const StateMachine& machine) {
    return Known(machine.FindState(name.AsText()), name);
}

// Reports a misspelt key at its value, where it would otherwise be ignored and leave a default in
// place.
void AllowOnly(const JsonNode& object, std::initializer_list<std::string_view> keys) {
    for (const auto& [key, value] : object.Members()) {
        if (std::ranges::find(keys, key) == keys.end()) value.Fail("there is no such field");
    }
}

// A missing list reads as an empty one, which makes parameters, transitions and conditions
// optional.
std::vector<JsonNode> ItemsOf(const JsonNode& object, std::string_view key) {
    const std::optional<JsonNode> list = object.Find(key);
    return list ? list->Items() : std::vector<JsonNode>();
}

// A bool becomes 1 or 0, the form in which the animator holds its values, so a file may write true
// for a switch.
double ReadNumberOrBool(const JsonNode& node) {
    return node.IsNumber() ? node.AsDouble() : node.AsBool();
}

AnimatorParameter ReadParameter(const JsonNode& node, const StateMachine& machine) {
    AllowOnly(node, {"name", "kind", "value"});
    const auto kind =
        std::ranges::find(kKinds, node["kind"].AsText(), [](const auto& row) { return row.first; });
    if (kind == std::end(kKinds)) node["kind"].Fail("float, int, bool or trigger expected");
    const std::optional<JsonNode> value = node.Find("value");
    const std::string& name = node["name"].AsText();
    // The machine holds just the parameters read so far, so the second of two equal names is the
    // one reported. Lookups by name would never reach it.
    if (machine.FindParameter(name)) node.Fail("another parameter has this name");
    return {name, kind->second, value ? ReadNumberOrBool(*value) : 0};
}

StateMachine::State ReadState(const JsonNode& node, const StateMachine& machine, AssetLinks& links) {
    AllowOnly(node, {"name", "clip", "speed", "loop"});
    // Fields that the file leaves out keep the defaults of State: speed 1, and looping as the clip
    // has it.
    StateMachine::State state{node["name"].AsText()};
    if (machine.FindState(state.name)) node.Fail("another state has this name");
    if (const auto clip = node.Find("clip")) state.clip = links.Read<AnimationClip>(*clip);
    if (const auto speed = node.Find("speed")) state.speed = speed->AsFloat();
    if (const auto loop = node.Find("loop")) state.loop = loop->AsBool();
    return state;
}

StateMachine::Condition ReadCondition(const JsonNode& node, const StateMachine& machine) {
    AllowOnly(node, {"parameter", "is", "isNot", "above", "below"});
    // With the keys limited above, two members leave room for the parameter and a single test.
    if (node.Members().size() > 2) node.Fail("a condition has one test");
    const int parameter = Known(machine.FindParameter(node["parameter"].AsText()), node["parameter"]);
    for (const auto& [key, test] : kTests) {
        if (const auto value = node.Find(key)) return {parameter, test, ReadNumberOrBool(*value)};
    }
    // Without a test, the parameter must differ from 0. So a condition that names just a trigger
    // or a bool holds while that is set.
    return {parameter, Test::IsNot, 0};
}

StateMachine::Transition ReadTransition(const JsonNode& node, const StateMachine& machine) {
    AllowOnly(node, {"from", "to", "fade", "exitTime", "when"});
    // Names become indexes here, so the states must already be in the machine, in their final
    // order.
    StateMachine::Transition transition{.to = ReadStateIndex(node["to"], machine)};
    // Left out, `from` stays empty, and the transition starts from every state but its target.
    if (const auto from = node.Find("from")) transition.from = ReadStateIndex(*from, machine);
    if (const auto fade = node.Find("fade")) transition.fadeSeconds = fade->AsFloat();
    if (const auto exitTime = node.Find("exitTime")) transition.exitTime = exitTime->AsFloat();
    for (const JsonNode& item : ItemsOf(node, "when"))
        transition.conditions.push_back(ReadCondition(item, machine));
    return transition;
}

Ref<OverrideController> ReadOverrides(const JsonNode& file, AssetLinks& links) {
    AllowOnly(file, {"base", "overrides"});
    const auto base = links.Read<AnimatorController>(file["base"]);
    // Checked before the override controller is made, because its constructor reads the base's
    // machine and name.
    if (!base) file["base"].Fail("a controller expected");
    const auto controller = MakeRef<OverrideController>(base);
    // The keys are names of clips, not of states. A name that no state's clip has is accepted as
    // well.
    for (const auto& [name, clip] : file["overrides"].Members()) {
        controller->SetClip(name, links.Read<AnimationClip>(clip));
    }
    return controller;
}

StateMachine ReadMachine(const JsonNode& file, AssetLinks& links) {
    AllowOnly(file, {"parameters", "states", "transitions"});
    StateMachine machine;
    // Parameters and states are read before transitions, which refer to both by index. Each item
    // is checked against those before it, then appended.
    for (const JsonNode& item : ItemsOf(file, "parameters"))
        machine.parameters.push_back(ReadParameter(item, machine));
    for (const JsonNode& item : file["states"].Items())
        machine.states.push_back(ReadState(item, machine, links));
    // An animator starts in state 0, so a file must supply one.
    if (machine.states.empty()) file["states"].Fail("at least one state expected");
    for (const JsonNode& item : ItemsOf(file, "transitions"))
        machine.transitions.push_back(ReadTransition(item, machine));
    return machine;
}

void Decode(AssetSource& source) {
    const JsonNode file = source.Json();
    // The presence of "base" alone decides the type of asset. A file that has it may not also
    // define states, as ReadOverrides rejects other keys.
    if (file.Find("base")) {
        // The callback holds its own copy of the node, so it does not depend on this function's
        // local variable when it runs.
        source.Offer<OverrideController>([file](AssetLinks& links) { return ReadOverrides(file, links); });
    } else {
        source.Offer<AnimatorController>(
            [file](AssetLinks& links) { return MakeRef<AnimatorController>(ReadMachine(file, links)); });
    }
}

const RegisterAssetKind kControllers({".controller"}, Decode);

}  // namespace
}  // namespace Telvar::engine
