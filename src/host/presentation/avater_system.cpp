/*
 * Attaches part objects to the named bones of a skinned model, either one by one or from a text
 * file. Each line of a file is split, checked and passed to AddPart, which also records the part.
 * RemovePart detaches only parts found in that record.
 */
#include "host/presentation/avater_system.h"

#include <algorithm>
#include <cmath>

#include "base/error.h"
#include "base/files.h"
#include "base/text.h"

namespace Telvar {

using namespace engine;

namespace {

// Gives the first `count` numbers, at most four, and ignores further ones: "1,2,3,9" with a count
// of 3 gives 1, 2, 3.
Vector4 ParseNumbers(std::string_view field, int count) {
    const std::vector<std::string> texts = Split(field, ',');
    if (std::ssize(texts) < count) throw FormatError("{} numbers expected in \"{}\"", count, field);
    Vector4 numbers;
    for (int i = 0; i < count; ++i) {
        numbers[i] = Parse<float>(texts[i]);
        if (!std::isfinite(numbers[i])) throw FormatError("\"{}\" is not finite", texts[i]);
    }
    return numbers;
}

}  // namespace

AvaterSystem::AvaterSystem(const Ref<SceneObject>& rootNode)
    : skinmesh(rootNode ? rootNode->GetComponent<SkinnedMeshRenderer>() : nullptr) {}

void AvaterSystem::AddPart(SceneObject& part, std::string_view boneName, const Vector3& offset,
                           const Quaternion& rotate) {
    if (!skinmesh) return;
    const auto bone = std::ranges::find_if(
        skinmesh->bones, [&](const auto& each) { return each && each->Name() == boneName; });
    if (bone == skinmesh->bones.end()) return;
    part.SetParent(&(*bone)->Owner());
    // Set after the parent, because both values are relative to the bone.
    part.GetTransform().SetLocalPosition(offset);
    part.GetTransform().SetLocalRotation(rotate);
    // Adding a part again moves it to the new bone without a second entry.
    if (std::ranges::count(bind_object_list, Ref(&part)) == 0) bind_object_list.emplace_back(&part);
}

void AvaterSystem::RemovePart(const Ref<SceneObject>& part) {
    if (std::erase(bind_object_list, part) != 0 && part) part->SetParent(nullptr);
}

void AvaterSystem::AddPartFromFile(const std::string& filepath, const Parts& BindObjectMap) {
    const std::vector<std::string> lines = Split(files::ReadText(filepath), '\n');
    // Whatever follows the last line feed is not read: "a\nb" yields only "a". Writing `i + 1`
    // avoids an unsigned subtraction.
    for (std::size_t i = 0; i + 1 < lines.size(); ++i) {
        try {
            AddListedPart(lines[i], BindObjectMap);
        } catch (const FormatError& error) {
            throw FormatError("{}:{}: {}", filepath, i + 1, error.what());
        }
    }
}

void AvaterSystem::AddListedPart(std::string_view line, const Parts& parts) {
    const std::vector<std::string> fields = Split(line, '|');
    if (fields.size() < 4) throw FormatError("four fields expected");
    const auto part = parts.find(fields[1]);
    if (part == parts.end()) throw FormatError("there is no part \"{}\"", fields[1]);
    // Leaves before the numbers are parsed, so bad numbers on such a line raise no error.
    if (!part->second) return;
    const Vector4 position = ParseNumbers(fields[2], 3), turn = ParseNumbers(fields[3], 4);
    // The file puts w last but the quaternion takes it first: "0,0,0,1" becomes {1, 0, 0, 0}.
    AddPart(*part->second, fields[0], Vector3(position), {turn.w, turn.x, turn.y, turn.z});
}

}  // namespace Telvar
