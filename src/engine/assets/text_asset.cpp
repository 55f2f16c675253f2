#include "engine/assets/text_asset.h"

#include "engine/assets/asset_kind.h"

namespace Telvar::engine {

std::string_view TextAsset::Text() const {
    constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
    const std::string_view text = AsText(content_);
    return text.substr(text.starts_with(kByteOrderMark) ? kByteOrderMark.size() : 0);
}

void TextAsset::Decode(AssetSource& source) {
    source.Offer<TextAsset>(
        [content = ToBytes(source.Text())](AssetLinks&) { return MakeRef<TextAsset>(content); });
}

Ref<Object> TextAsset::Duplicate() const {
    const auto copy = MakeRef<TextAsset>(content_);
    copy->SetName(Name() + "(Clone)");
    return copy;
}

}  // namespace Telvar::engine
