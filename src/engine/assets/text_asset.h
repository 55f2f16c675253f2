#pragma once

#include "base/bytes.h"
#include "engine/scene/object.h"

namespace Telvar::engine {

class AssetSource;

/// The content of a file that is of no other kind.
class TextAsset final : public Object {
public:
    explicit TextAsset(Bytes content) : content_(std::move(content)) {}

    /// The file's bytes as they stand.
    const Bytes& Content() const { return content_; }

    /// Without a byte order mark.
    std::string_view Text() const;

    static void Decode(AssetSource& source);

private:
    void Release() override { content_ = Bytes(); }
    Ref<Object> Duplicate() const override;

    Bytes content_;
};

}  // namespace Telvar::engine
