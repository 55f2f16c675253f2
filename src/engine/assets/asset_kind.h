#pragma once

#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "base/bytes.h"
#include "base/json.h"
#include "engine/scene/fields.h"

// A file becomes assets in two steps. Its kind decodes it into plain data, on any thread, and offers the
// assets that it holds. Each is built on the main thread when it is first asked for.
//
//     void DecodePicture(AssetSource& source) {
//         const auto picture = std::make_shared<Picture>(ReadPicture(source.Content()));
//         source.Offer<Texture>([picture](AssetLinks&) { return MakeRef<Texture>(*picture); });
//         source.Offer<Sprite>([](AssetLinks& links) { return MakeRef<Sprite>(links.Sibling<Texture>()); });
//     }
//     const RegisterAssetKind kPictures({".png", ".jpg"}, DecodePicture, AssetKind::Simple);

namespace Telvar::engine {

/// How an asset that is being built gets at others. As References, it resolves {"asset": ...} nodes, so a
/// FieldTable can read through it.
class AssetLinks : public References {
public:
    /// The asset at a path below assets/ (docs/assets.md), which the decoder must have named to Refer.
    /// Empty when its archive is not loaded; throws when that has none of this type.
    virtual Ref<Object> Find(std::string_view reference, const Type& type) = 0;

    /// Another asset of the same file, by the name and the exact type of its offer.
    virtual Ref<Object> Sibling(std::string_view name, const Type& type) = 0;

    /// Hands out the asset before it is complete, so that those it refers to may refer back to it.
    virtual void Announce(Object& asset) = 0;

    template <class T>
    Ref<T> Find(std::string_view reference) {
        return Find(reference, TypeOf<T>()).template As<T>();
    }
    template <class T>
    Ref<T> Sibling(std::string_view name = {}) {
        return Sibling(name, TypeOf<T>()).template As<T>();
    }

    /// `node` is {"asset": ...} or null.
    template <class T>
    Ref<T> Read(const JsonNode& node) {
        return node.IsNull() ? nullptr : Resolve(node, TypeOf<T>()).template As<T>();
    }

protected:
    ~AssetLinks() = default;
};

/// An asset that a file holds.
struct AssetOffer {
    std::string name;  ///< Empty for one that goes by the name of its file.
    const Type* type;

    /// Captures plain data only, and may run more than once. The engine names the result.
    std::function<Ref<Object>(AssetLinks&)> build;
};

/// What decoding makes of a file. Asked for by the file's name, the first offer of a fitting type is taken.
struct DecodedFile {
    std::vector<AssetOffer> offers;
    std::vector<std::string> references;
};

/// A file in the hands of its decoder, which throws an Error when the content is bad.
class AssetSource {
public:
    using Reader = std::function<Bytes(const std::string& path)>;

    /// Decodes a file by its extension. `read` gives the files of its archive. An error names the file.
    static DecodedFile Decode(std::string path, const Reader& read);

    /// Within its archive, with its extension.
    const std::string& Path() const { return path_; }
    ByteView Content() const { return content_; }
    std::string_view Text() const { return AsText(content_); }

    /// Parses the content, and Refers to every {"asset": ...} in it.
    JsonNode Json();

    /// Another file of the same archive, by its path from this one's folder.
    Bytes ReadBeside(std::string_view path) const;

    /// Says that building will need that asset. Archives depend on each other by these.
    void Refer(std::string reference);

    template <std::derived_from<Object> T>
    void Offer(std::function<Ref<Object>(AssetLinks&)> build) {
        Offer<T>("", std::move(build));
    }
    template <std::derived_from<Object> T>
    void Offer(std::string name, std::function<Ref<Object>(AssetLinks&)> build) {
        decoded_.offers.push_back({std::move(name), &TypeOf<T>(), std::move(build)});
    }

private:
    AssetSource(std::string path, const Reader& read);
    void ReferToAllIn(const JsonNode& node);

    std::string path_;
    const Reader& read_;
    Bytes content_;
    DecodedFile decoded_;
};

struct AssetKind {
    enum Structure {
        Simple,    ///< Refers to nothing and names no offer, so no search has to decode it.
        Compound,  ///< May do both.
    };

    void (*decode)(AssetSource&);
    Structure structure;

    /// By the extension, in any case. A file that no kind claims is text.
    static const AssetKind& Of(std::string_view path);
};

/// One static line in the kind's source file. Extensions are in lower case, with their dot.
struct RegisterAssetKind {
    RegisterAssetKind(std::initializer_list<std::string_view> extensions, void (*decode)(AssetSource&),
                      AssetKind::Structure structure = AssetKind::Compound);
};

/// "ui/icon.png" gives ".png" and "ui/icon"; "v1.2/readme" gives "" and itself.
std::string_view ExtensionOf(std::string_view path);
std::string_view WithoutExtension(std::string_view path);

/// The part after the last "/".
std::string_view LastNameOf(std::string_view path);

}  // namespace Telvar::engine
