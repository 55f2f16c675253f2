/*
 * Turns the bytes of a glTF source into a parsed model, and hands out its numbers and image bytes
 * after checking them. The constructor first reads the JSON by itself, refuses required extensions
 * it does not know and checks the primitives' accessors, and only then lets tinygltf fill model_.
 * Later reads go through At for indices and View for byte ranges, so a damaged file ends in a
 * FormatError. Results that are copied out are first charged to spent_, which adds up over the
 * life of the object.
 */
#include "engine/animation/gltf_file.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>

#include "base/numbers.h"
#include "base/text.h"
#include "engine/assets/asset_kind.h"

namespace Telvar::engine {
namespace {

constexpr std::size_t kMostBytes = 512 << 20;

// Copies with memcpy because numbers in a buffer need not be aligned for Stored, and reading
// through a cast pointer would then be undefined. The bytes are taken in the machine's own order,
// which has to be glTF's little-endian one.
template <class Stored>
Stored Load(const std::uint8_t* place) {
    Stored value;
    std::memcpy(&value, place, sizeof value);
    return value;
}

// Signed types reach one further below zero than above, hence the floor: a normalized int8 of -128
// gives -128 / 127 = -1.008 and becomes -1, while a uint8 of 51 gives 51 / 255 = 0.2.
template <class Stored>
double LoadInteger(const std::uint8_t* place, bool normalized) {
    const double value = Load<Stored>(place);
    return normalized ? std::max(value / std::numeric_limits<Stored>::max(), -1.0) : value;
}

double LoadComponent(const std::uint8_t* place, const tinygltf::Accessor& accessor) {
    switch (accessor.componentType) {
        case TINYGLTF_COMPONENT_TYPE_BYTE: return LoadInteger<std::int8_t>(place, accessor.normalized);
        case TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE:
            return LoadInteger<std::uint8_t>(place, accessor.normalized);
        case TINYGLTF_COMPONENT_TYPE_SHORT: return LoadInteger<std::int16_t>(place, accessor.normalized);
        case TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT:
            return LoadInteger<std::uint16_t>(place, accessor.normalized);
        case TINYGLTF_COMPONENT_TYPE_UNSIGNED_INT: return Load<std::uint32_t>(place);
        case TINYGLTF_COMPONENT_TYPE_FLOAT: return Load<float>(place);
        default: throw FormatError("there is no component type {}", accessor.componentType);
    }
}

// The content decides between the two forms, not the file's extension.
bool IsBinary(const AssetSource& source) {
    return source.Text().starts_with("glTF");
}

/// A binary file has a header of 12 bytes, and then chunks: each a length, a type and its bytes.
std::string_view JsonOf(const AssetSource& source) {
    if (!IsBinary(source)) return source.Text();
    constexpr std::size_t kHeader = 12, kChunkHeader = 8;
    std::vector<ByteView> chunks;
    for (ByteView rest = source.Content().subspan(std::min(kHeader, source.Content().size()));
         !rest.empty();) {
        // The size is tested first: with fewer than 8 bytes left there is no length to load, and
        // the subtraction would wrap round. With 20 bytes left, a chunk may hold at most 12.
        if (rest.size() < kChunkHeader || Load<std::uint32_t>(rest.data()) > rest.size() - kChunkHeader) {
            throw FormatError("the file ends within a chunk");
        }
        chunks.push_back(rest.subspan(kChunkHeader, Load<std::uint32_t>(rest.data())));
        rest = rest.subspan(kChunkHeader + chunks.back().size());
    }
    if (chunks.empty()) throw FormatError("the file has no chunk");
    // The first chunk is taken for the JSON, as the binary form demands, without a look at its
    // type.
    return AsText(chunks.front());
}

std::vector<JsonNode> ListOf(const JsonNode& object, std::string_view key) {
    const std::optional<JsonNode> list = object.Find(key);
    return list ? list->Items() : std::vector<JsonNode>();
}

/// The parser follows a primitive's accessors to their buffer views without looking.
void CheckPrimitives(const JsonNode& json) {
    const std::vector<JsonNode> accessors = ListOf(json, "accessors"), views = ListOf(json, "bufferViews");
    // Nothing is kept from the two steps; At throws when either index leads nowhere.
    const auto check = [&](const JsonNode& index) {
        GltfFile::At(views, GltfFile::At(accessors, index.AsInt(), "accessor")["bufferView"].AsInt(),
                     "buffer view");
    };
    for (const JsonNode& mesh : ListOf(json, "meshes")) {
        for (const JsonNode& primitive : ListOf(mesh, "primitives")) {
            if (const auto indices = primitive.Find("indices")) check(*indices);
            for (const auto& [name, index] : primitive["attributes"].Members()) check(index);
            for (const JsonNode& target : ListOf(primitive, "targets")) {
                for (const auto& [name, index] : target.Members())
                    GltfFile::At(accessors, index.AsInt(), "accessor");
            }
        }
    }
}

/// Keeps the file undecoded. One in a buffer view comes with an unchecked length, and is read later.
bool KeepImageFile(tinygltf::Image* image, int, std::string*, std::string*, int, int,
                   const unsigned char* bytes, int size, void*) {
    // ImageFile tells the two cases apart by the same test of bufferView.
    if (image->bufferView < 0) image->image.assign(bytes, bytes + size);
    return true;
}

// Failures become a message and false, so that no Error passes through the parser; the constructor
// puts the message into its own FormatError. A leading "./" is dropped, so "./a.bin" asks for the
// same file as "a.bin".
bool ReadBeside(Bytes* content, std::string* error, const std::string& path, void* source) {
    try {
        *content =
            static_cast<const AssetSource*>(source)->ReadBeside(path.substr(path.starts_with("./") ? 2 : 0));
        return true;
    } catch (const Error& failure) {
        *error += failure.what();
        return false;
    }
}

}  // namespace

GltfFile::GltfFile(const AssetSource& source) : json_(JsonNode::Parse(JsonOf(source), source.Path())) {
    for (const JsonNode& extension : ListOf(json_, "extensionsRequired")) {
        // Only extensions that the file requires are refused. One that it merely uses is passed
        // over.
        if (extension.AsText() != "KHR_materials_unlit") extension.Fail("this extension is not supported");
    }
    CheckPrimitives(json_);

    tinygltf::TinyGLTF parser;
    parser.SetImageLoader(KeepImageFile, nullptr);
    parser.SetFsCallbacks({[](const std::string&, void*) { return true; },
                           [](const std::string& path, void*) { return path; }, ReadBeside, nullptr,
                           const_cast<AssetSource*>(&source)});
    // Charged before parsing, so a file above the limit never reaches the parser, and the size
    // below fits an unsigned.
    Spend(source.Content().size());
    const auto size = static_cast<unsigned>(source.Content().size());
    std::string error, warning;
    try {
        if (IsBinary(source)
                ? parser.LoadBinaryFromMemory(&model_, &error, &warning, source.Content().data(), size)
                : parser.LoadASCIIFromString(&model_, &error, &warning, source.Text().data(), size, "")) {
            return;
        }
    } catch (const std::exception& failure) {
        error = failure.what();
    }
    // Reached when the parser returns false and when it throws; success has returned above.
    throw FormatError("not a sound glTF file: {}", Trim(error));
}

std::optional<JsonNode> GltfFile::Extras(std::string_view list, int index) const {
    const std::optional<JsonNode> extras = At(json_[list].Items(), index, list).Find("extras");
    return extras && extras->IsObject() ? extras : std::nullopt;
}

void GltfFile::Spend(std::size_t bytes) {
    // spent_ never exceeds kMostBytes, so this subtraction cannot wrap, as the sum of spent_ and a
    // huge request could.
    if (bytes > kMostBytes - spent_) throw FormatError("the model is larger than {} MiB", kMostBytes >> 20);
    spent_ += bytes;
}

ByteView GltfFile::View(int bufferView) const {
    const tinygltf::BufferView& view = At(model_.bufferViews, bufferView, "buffer view");
    const ByteView buffer = At(model_.buffers, view.buffer, "buffer").data;
    // The offset is known to lie inside before it is subtracted, and no sum can overflow: in a
    // buffer of 100 bytes, an offset of 60 leaves room for a length of 40.
    if (view.byteOffset > buffer.size() || view.byteLength > buffer.size() - view.byteOffset) {
        throw FormatError("buffer view {} reaches beyond its buffer", bufferView);
    }
    return buffer.subspan(view.byteOffset, view.byteLength);
}

template <class Number>
std::vector<Number> GltfFile::Read(int index, int width) {
    const tinygltf::Accessor& accessor = At(model_.accessors, index, "accessor");
    if (accessor.sparse.isSparse) throw FormatError("accessor {} is sparse, which is not supported", index);
    // View also checks the index of the buffer view, which the stride below uses directly. An
    // accessor without a view has -1 and fails here.
    const ByteView bytes = View(accessor.bufferView);
    const int components = tinygltf::GetNumComponentsInType(accessor.type);
    const int componentSize = tinygltf::GetComponentSizeInBytes(accessor.componentType);
    const int stride = accessor.ByteStride(model_.bufferViews[accessor.bufferView]);
    // Fewer components than width are welcome, more are not: at width 4 a VEC3 passes and a MAT4
    // fails.
    if (components < 1 || components > width || componentSize < 1 || stride < 1) {
        throw FormatError("accessor {} is of the wrong type", index);
    }
    // The count is bounded by the view's size first, which keeps the product small. The last
    // element needs only its own bytes, not a whole stride: three float VEC3 at a stride of 16
    // need 2 * 16 + 12 = 44.
    if (accessor.count == 0 || accessor.count > bytes.size() || accessor.byteOffset > bytes.size() ||
        accessor.byteOffset + (accessor.count - 1) * stride + components * componentSize > bytes.size()) {
        throw FormatError("accessor {} does not fit its buffer view", index);
    }

    Spend(accessor.count * width * sizeof(Number));
    // Starting from 1 gives a VEC3 colour its alpha and a VEC3 position its w when they are read
    // at width 4.
    std::vector<Number> numbers(accessor.count * width, 1);
    for (std::size_t element = 0; element < accessor.count; ++element) {
        for (int i = 0; i < components; ++i) {
            const double value =
                LoadComponent(&bytes[accessor.byteOffset + element * stride + i * componentSize], accessor);
            if (!std::isfinite(value))
                throw FormatError("accessor {} holds a number that is not finite", index);
            if constexpr (std::integral<Number>) {
                numbers[element * width + i] = Truncate(value);
            } else {
                numbers[element * width + i] = static_cast<float>(value);
            }
        }
    }
    return numbers;
}

std::vector<float> GltfFile::Numbers(int accessor, int width) {
    return Read<float>(accessor, width);
}

std::vector<int> GltfFile::Integers(int accessor, int width) {
    return Read<int>(accessor, width);
}

Bytes GltfFile::ImageFile(int index) {
    const tinygltf::Image& image = At(model_.images, index, "image");
    const ByteView file = image.bufferView >= 0 ? View(image.bufferView) : image.image;
    if (file.empty()) throw FormatError("the image \"{}\" cannot be read", image.uri);
    Spend(file.size());
    return {file.begin(), file.end()};
}

}  // namespace Telvar::engine
