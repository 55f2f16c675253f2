#pragma once

#include <tiny_gltf.h>

#include <optional>
#include <vector>

#include "base/bytes.h"
#include "base/error.h"
#include "base/json.h"

namespace Telvar::engine {

class AssetSource;

/// A parsed glTF file. The parser trusts its input, so the file's data is reached only through here, where
/// every index, offset and length is checked. Failures are FormatErrors.
class GltfFile {
public:
    explicit GltfFile(const AssetSource& source);

    const tinygltf::Model* operator->() const { return &model_; }

    template <class T>
    static const T& At(const std::vector<T>& items, int index, std::string_view what) {
        if (index < 0 || index >= std::ssize(items)) throw FormatError("there is no {} {}", what, index);
        return items[index];
    }

    /// The "extras" of the item at that index of a top-level list.
    std::optional<JsonNode> Extras(std::string_view list, int index) const;

    /// An accessor's elements, each of `width` finite numbers. Those that an element lacks are 1.
    std::vector<float> Numbers(int accessor, int width);
    std::vector<int> Integers(int accessor, int width);

    Bytes ImageFile(int image);

    /// Many parts may name the same data, so a small file could ask for any amount of memory.
    void Spend(std::size_t bytes);

private:
    template <class Number>
    std::vector<Number> Read(int accessor, int width);
    ByteView View(int bufferView) const;

    JsonNode json_;
    tinygltf::Model model_;
    std::size_t spent_ = 0;
};

}  // namespace Telvar::engine
