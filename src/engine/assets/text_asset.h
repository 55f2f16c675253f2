#pragma once

#include <atomic>
#include <cstdint>
#include <limits>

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

    /// A text asset goes to scripts whole, so its file is refused before it is inflated when it would be
    /// larger than this. The host sets it to what its scripts may hold. Any thread.
    static void SetLargest(std::uint64_t bytes) { largest_ = bytes; }
    static std::uint64_t Largest() { return largest_; }

private:
    void Release() override { content_ = Bytes(); }
    Ref<Object> Duplicate() const override;

    Bytes content_;

    static inline std::atomic<std::uint64_t> largest_ = std::numeric_limits<std::uint64_t>::max();
};

}  // namespace Telvar::engine
