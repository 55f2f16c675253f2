/*
 * Keeps a file's bytes unchanged and leaves out the byte order mark only when text is asked for.
 */
#include "engine/assets/text_asset.h"

#include "base/lines.h"
#include "engine/assets/asset_kind.h"

namespace Telvar::engine {

std::string_view TextAsset::Text() const {
    return WithoutByteOrderMark(AsText(content_));
}

// The offer owns a copy of the bytes, so it does not lean on the source when it is built later.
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
