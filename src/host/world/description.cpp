/*
 * Loads JSON descriptions from asset archives and reads vectors out of their comma-separated
 * texts. Both vector readers go through ReadNumbers, which reports bad text through the JSON node
 * that holds it.
 */
#include "host/world/description.h"

#include <cmath>

#include "base/log.h"
#include "base/text.h"
#include "engine/assets/text_asset.h"
#include "host/resources/asset_bundle_loader.h"

namespace Telvar {
namespace {

Vector4 ReadNumbers(const JsonNode& text, int count) {
    const std::vector<std::string> pieces = Split(text.AsText(), ',');
    Vector4 numbers;
    for (int i = 0; i < count; ++i) {
        // A missing piece is treated like an unreadable one: for "1,2" and a count of 3, i = 2
        // finds no piece and the text fails.
        const std::optional<float> number =
            i < std::ssize(pieces) ? TryParse<float>(pieces[i]) : std::nullopt;
        if (!number || !std::isfinite(*number)) text.Fail(fmt::format("{} numbers expected", count));
        numbers[i] = *number;
    }
    return numbers;
}

}  // namespace

std::optional<JsonNode> LoadDescription(std::string_view archive, std::string_view assetName,
                                        std::string_view warning) {
    if (const auto asset = AssetBundleLoader::Down<engine::TextAsset>(archive, assetName)) {
        return JsonNode::Parse(asset->Text(), fmt::format("{}/{}", archive, assetName));
    }
    Log::Warning(warning);
    return std::nullopt;
}

Vector3 ReadVector3(const JsonNode& text) {
    // The fourth component, which ReadNumbers does not fill for a count of 3, is dropped here.
    return Vector3(ReadNumbers(text, 3));
}

Vector4 ReadVector4(const JsonNode& text) {
    return ReadNumbers(text, 4);
}

}  // namespace Telvar
