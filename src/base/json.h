#pragma once

#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/maths.h"

namespace Telvar {

/// A read-only place in a parsed JSON file. It knows where it is, so whatever is wrong with the data
/// becomes a FormatError that names the file and the field: "town.scene: objects[2].name: text expected".
/// A node keeps its document, and any thread may use it.
class JsonNode {
public:
    /// `file` is only for messages.
    static JsonNode Parse(std::string_view text, std::string file);

    bool IsNull() const;
    bool IsNumber() const;
    bool IsText() const;
    bool IsArray() const;
    bool IsObject() const;

    bool AsBool() const;
    double AsDouble() const;
    float AsFloat() const;
    int AsInt() const;
    const std::string& AsText() const;

    /// Arrays of numbers. A colour may leave out its alpha; a rotation is three Euler angles or x, y, z, w.
    Vector2 AsVector2() const;
    Vector3 AsVector3() const;
    Vector4 AsVector4() const;
    Color AsColor() const;
    Quaternion AsRotation() const;

    std::vector<JsonNode> Items() const;

    /// In the order of the file.
    std::vector<std::pair<std::string, JsonNode>> Members() const;
    std::optional<JsonNode> Find(std::string_view key) const;
    JsonNode operator[](std::string_view key) const;

    const std::string& File() const;
    const nlohmann::ordered_json& Raw() const { return *value_; }

    [[noreturn]] void Fail(std::string_view problem) const;

private:
    struct Document;

    JsonNode(std::shared_ptr<const Document> document, const nlohmann::ordered_json& value);
    void Expect(bool holds, std::string_view what) const;
    Vector4 Numbers(std::size_t least, std::size_t most) const;

    std::shared_ptr<const Document> document_;
    const nlohmann::ordered_json* value_;
};

}  // namespace Telvar
