#include "engine/assets/asset_kind.h"

#include <algorithm>
#include <map>

#include "base/error.h"
#include "base/text.h"
#include "engine/assets/text_asset.h"

namespace Telvar::engine {
namespace {

/// Filled before main, and only read after.
using Kinds = std::map<std::string, AssetKind, std::less<>>;

}  // namespace

DecodedFile AssetSource::Decode(std::string path, const Reader& read) {
    AssetSource source(std::move(path), read);
    try {
        AssetKind::Of(source.path_).decode(source);
    } catch (const std::exception& error) {
        if (Contains(error.what(), source.path_)) throw FormatError(error.what());
        throw FormatError("{}: {}", source.path_, error.what());
    }
    return std::move(source.decoded_);
}

AssetSource::AssetSource(std::string path, const Reader& read)
    : path_(std::move(path)), read_(read), content_(read(path_)) {}

JsonNode AssetSource::Json() {
    JsonNode document = JsonNode::Parse(Text(), path_);
    ReferToAllIn(document);
    return document;
}

void AssetSource::ReferToAllIn(const JsonNode& document) {
    std::vector<JsonNode> nodes{document};
    while (!nodes.empty()) {
        const JsonNode node = std::move(nodes.back());
        nodes.pop_back();
        if (node.IsArray()) std::ranges::move(node.Items(), std::back_inserter(nodes));
        if (!node.IsObject()) continue;
        for (auto& [key, value] : node.Members()) {
            if (key == "asset" && value.IsText()) Refer(value.AsText());
            nodes.push_back(std::move(value));
        }
    }
}

Bytes AssetSource::ReadBeside(std::string_view path) const {
    if (path.starts_with('/') || Contains(path, "..")) throw FormatError("\"{}\" is not beside it", path);
    return read_(path_.substr(0, path_.size() - LastNameOf(path_).size()).append(path));
}

void AssetSource::Refer(std::string reference) {
    std::vector<std::string>& references = decoded_.references;
    if (std::ranges::count(references, reference) == 0) references.push_back(std::move(reference));
}

const AssetKind& AssetKind::Of(std::string_view path) {
    static constexpr AssetKind kText{TextAsset::Decode, Simple};
    const auto found = Immortal<Kinds>().find(ToLower(ExtensionOf(path)));
    return found == Immortal<Kinds>().end() ? kText : found->second;
}

RegisterAssetKind::RegisterAssetKind(std::initializer_list<std::string_view> extensions,
                                     void (*decode)(AssetSource&), AssetKind::Structure structure) {
    for (const std::string_view extension : extensions) {
        Immortal<Kinds>().emplace(extension, AssetKind{decode, structure});
    }
}

std::string_view ExtensionOf(std::string_view path) {
    const std::string_view name = LastNameOf(path);
    const std::size_t dot = name.rfind('.');
    return dot == name.npos || dot == 0 ? std::string_view() : name.substr(dot);
}

std::string_view WithoutExtension(std::string_view path) {
    return path.substr(0, path.size() - ExtensionOf(path).size());
}

std::string_view LastNameOf(std::string_view path) {
    return path.substr(path.rfind('/') + 1);
}

}  // namespace Telvar::engine
