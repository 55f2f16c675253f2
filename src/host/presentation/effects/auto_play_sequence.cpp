/*
 * Waits for a delay and then starts one cutscene. The sequencer comes from a field, from the
 * object that StartStep looks at, or from a template that CreateGameObject clones; FrameStep adds
 * up the time and plays whichever is set.
 */
#include "host/presentation/effects/auto_play_sequence.h"

#include <string>

#include "base/error.h"
#include "base/log.h"
#include "engine/scene/component_type.h"
#include "engine/scene/time.h"
#include "host/resources/asset_bundle_loader.h"

namespace Telvar {

using namespace engine;

static const RegisterComponent<AutoPlaySequence> kRegistration;

void AutoPlaySequence::Describe(Fields<AutoPlaySequence>& fields) {
    fields.Add("sequenceObj", &AutoPlaySequence::sequenceObj)
        .Add("sequence", &AutoPlaySequence::sequence)
        .Add("delay", &AutoPlaySequence::delay);
}

void AutoPlaySequence::CreateGameObject(std::string_view path) {
    const Ref<SceneObject> cutscene =
        AssetBundleLoader::Down(path, &TypeOf<Object>(), true).As<SceneObject>();
    // Thrown before any field changes, so a bad path leaves the earlier sequence and delay in
    // force.
    if (!cutscene) throw ArgumentError("\"{}\" is no template of a scene object", path);
    delay = 0;
    sequence = cutscene->GetComponent<services::Sequencer>();
    SetEnabled(true);
}

namespace {

/// Where the object stands in its scene, root first.
std::string PathOf(const SceneObject& object) {
    // Built from the object upwards: "Muzzle", then "Gun/Muzzle", then "Player/Gun/Muzzle".
    std::string path = object.Name();
    for (const SceneObject* above = object.Parent(); above; above = above->Parent())
        path = above->Name() + "/" + path;
    return path;
}

}  // namespace

// The line names the object, so that one of many can be found.
void AutoPlaySequence::StartStep() {
    // This replaces `sequence` even when the object has no sequencer, which leaves it empty.
    if (sequenceObj) sequence = sequenceObj->GetComponent<services::Sequencer>();
    if (!sequence)
        Log::Error("You have added an AutoPlaySequence, however you haven't assigned it a sequence (\"{}\")",
                   PathOf(Owner()));
}

void AutoPlaySequence::FrameStep() {
    if (hasPlayed) return;
    currentTime += Time::DeltaTime();
    // Time also counts while there is no sequence, so one that is set after the delay plays in the
    // next step. The flag is set before the call and never cleared, so there is no second start.
    hasPlayed = currentTime >= delay && sequence;
    if (hasPlayed) sequence->PlayFromStart();
}

}  // namespace Telvar
