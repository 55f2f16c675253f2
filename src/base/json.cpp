/*
 * Parses JSON text into one shared, constant tree and hands out nodes, each a pointer into that
 * tree with a share in its ownership. Parse gives the root, and Items, Members, Find and
 * operator[] give further nodes over the same tree without copying values. The typed readers check
 * the kind of a value before they take it. A mismatch ends in Fail, which searches the tree for
 * the node's place and throws a FormatError.
 */
#include "base/json.h"

#include <cmath>
#include <nlohmann/json.hpp>

#include "base/error.h"
#include "base/numbers.h"

namespace Telvar {
namespace {

using Json = nlohmann::ordered_json;

// Readers recurse over the tree, so a hostile file must not choose how deep.
constexpr int kDeepest = 256;

/// The parser could tell through a callback, but with one it takes quadratic time over an array of objects.
bool IsNestedTooDeeply(std::string_view text) {
    // Brackets count only outside strings. The loop stops once the depth reaches 257, so 256 open
    // levels still pass; whether brackets match is left to the parser.
    int depth = 0;
    bool inString = false;
    for (std::size_t i = 0; i < text.size() && depth <= kDeepest; ++i) {
        const char c = text[i];
        if (c == '"') {
            inString = !inString;
        } else if (inString) {
            // Steps over the escaped character, since an escaped quote would otherwise end the
            // string early and brackets behind it would count.
            i += c == '\\';
        } else {
            depth += (c == '[' || c == '{') - (c == ']' || c == '}');
        }
    }
    return depth > kDeepest;
}

/// The way from `from` down to `target`. Only failures need it, so nodes do not carry their paths.
std::optional<std::string> PathTo(const Json& from, const Json* target) {
    // Compares addresses, not values, so an equal value elsewhere is not taken for the target.
    // Each level then puts its own step in front: ".name" becomes "[2].name", then
    // ".objects[2].name".
    if (&from == target) return "";
    if (!from.is_structured()) return std::nullopt;
    for (const auto& item : from.items()) {
        if (const auto rest = PathTo(item.value(), target)) {
            return (from.is_array() ? "[" + item.key() + "]" : "." + item.key()) + *rest;
        }
    }
    return std::nullopt;
}

}  // namespace

// Nothing changes the tree after parsing, so the addresses that nodes hold stay good while any of
// them keeps the document.
struct JsonNode::Document {
    std::string file;
    Json root;
};

JsonNode::JsonNode(std::shared_ptr<const Document> document, const Json& value)
    : document_(std::move(document)), value_(&value) {}

JsonNode JsonNode::Parse(std::string_view text, std::string file) {
    if (IsNestedTooDeeply(text)) throw FormatError("{}: nested too deeply", file);
    try {
        const auto document = std::make_shared<const Document>(Document{file, Json::parse(text)});
        return {document, document->root};
    } catch (const Json::exception& error) {
        const std::string_view message = error.what();  // It begins with an id in brackets.
        // Without a blank, find gives npos, and adding 1 wraps to 0, which keeps the whole
        // message.
        throw FormatError("{}: {}", file, message.substr(message.find(' ') + 1));
    }
}

bool JsonNode::IsNull() const {
    return value_->is_null();
}

bool JsonNode::IsNumber() const {
    return value_->is_number();
}

bool JsonNode::IsText() const {
    return value_->is_string();
}

bool JsonNode::IsArray() const {
    return value_->is_array();
}

bool JsonNode::IsObject() const {
    return value_->is_object();
}

bool JsonNode::AsBool() const {
    Expect(value_->is_boolean(), "true or false");
    return value_->get<bool>();
}

double JsonNode::AsDouble() const {
    Expect(IsNumber(), "a number");
    return value_->get<double>();
}

float JsonNode::AsFloat() const {
    const auto value = static_cast<float>(AsDouble());
    // A double too large for a float turns infinite in the cast and is refused here.
    Expect(std::isfinite(value), "a smaller number");
    return value;
}

int JsonNode::AsInt() const {
    const double value = AsDouble();
    // No int equals 2.5, so that is refused, while a whole number written as 2.0 passes.
    Expect(Truncate(value) == value, "a whole number of 32 bits");
    return Truncate(value);
}

const std::string& JsonNode::AsText() const {
    Expect(IsText(), "text");
    // The reference points into the document, so it lasts only while some node keeps that alive.
    return value_->get_ref<const std::string&>();
}

Vector4 JsonNode::Numbers(std::size_t least, std::size_t most) const {
    if (!IsArray() || value_->size() < least || value_->size() > most) {
        Fail(least == most ? fmt::format("{} numbers expected", least)
                           : fmt::format("{} or {} numbers expected", least, most));
    }
    // With three items the fourth number stays 1, which is the alpha that AsColor passes on.
    Vector4 numbers(0, 0, 0, 1);
    int i = 0;
    for (const Json& item : *value_) numbers[i++] = JsonNode(document_, item).AsFloat();
    return numbers;
}

Vector2 JsonNode::AsVector2() const {
    return Vector2(Numbers(2, 2));
}

Vector3 JsonNode::AsVector3() const {
    return Vector3(Numbers(3, 3));
}

Vector4 JsonNode::AsVector4() const {
    return Numbers(4, 4);
}

Color JsonNode::AsColor() const {
    return Color::From(Numbers(3, 4));
}

Quaternion JsonNode::AsRotation() const {
    const Vector4 n = Numbers(3, 4);
    // The file puts w last, but the constructor takes it first.
    return value_->size() == 3 ? FromEuler(Vector3(n)) : Normalized(Quaternion(n.w, n.x, n.y, n.z));
}

std::vector<JsonNode> JsonNode::Items() const {
    Expect(IsArray(), "an array");
    std::vector<JsonNode> items;
    items.reserve(value_->size());
    for (const Json& item : *value_) items.push_back({document_, item});
    return items;
}

std::vector<std::pair<std::string, JsonNode>> JsonNode::Members() const {
    Expect(IsObject(), "an object");
    std::vector<std::pair<std::string, JsonNode>> members;
    for (const auto& item : value_->items())
        members.emplace_back(item.key(), JsonNode(document_, item.value()));
    return members;
}

std::optional<JsonNode> JsonNode::Find(std::string_view key) const {
    Expect(IsObject(), "an object");
    const auto member = value_->find(std::string(key));
    // Only an absent key gives nullopt; a member whose value is null comes back as a node.
    if (member == value_->end()) return std::nullopt;
    return JsonNode(document_, *member);
}

JsonNode JsonNode::operator[](std::string_view key) const {
    if (auto member = Find(key)) return *std::move(member);
    Fail(fmt::format("\"{}\" is missing", key));
}

const std::string& JsonNode::File() const {
    return document_->file;
}

void JsonNode::Fail(std::string_view problem) const {
    // The path is empty for the root itself, and the message then names just the file. Otherwise
    // the dot before a first key is dropped, while a leading "[2]" stays whole.
    const std::string path = PathTo(document_->root, value_).value_or("");
    if (path.empty()) throw FormatError("{}: {}", File(), problem);
    throw FormatError("{}: {}: {}", File(), path.substr(path.starts_with('.') ? 1 : 0), problem);
}

void JsonNode::Expect(bool holds, std::string_view what) const {
    if (!holds) Fail(fmt::format("{} expected", what));
}

}  // namespace Telvar
