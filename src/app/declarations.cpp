#include "app/declarations.h"

#include <fmt/format.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>

#include <lua.hpp>

#include "base/error.h"
#include "base/text.h"
#include "host/core/telvar_lua_dll.h"
#include "script/binding.h"
#include "script/class_registry.h"

extern "C" {
int luaopen_bit(lua_State*);
int luaopen_cjson(lua_State*);
int luaopen_cjson_safe(lua_State*);
}

namespace Telvar::app {
namespace {

namespace fs = std::filesystem;
using Member = script::DefinitionNotes::Member;

std::string ReadText(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

std::string LowerFirst(std::string text) {
    if (!text.empty()) text[0] = static_cast<char>(std::tolower(static_cast<unsigned char>(text[0])));
    return text;
}

std::string Trim(std::string_view text) {
    const std::size_t first = text.find_first_not_of(" \t\r\n");
    if (first == std::string_view::npos) return {};
    const std::size_t last = text.find_last_not_of(" \t\r\n");
    return std::string(text.substr(first, last - first + 1));
}

bool IsWordChar(char c) {
    return std::isalnum(static_cast<unsigned char>(c)) || c == '_';
}

/// Whether a text or a character opens at `at`: `'` after a digit separates digits, as in 60'000.
bool OpensText(std::string_view code, std::size_t at) {
    return code[at] == '"' ||
           (code[at] == '\'' && (at == 0 || !std::isdigit(static_cast<unsigned char>(code[at - 1]))));
}

/// The closing bracket that matches the opening one at `at`, skipping texts; npos when there is none.
std::size_t Matching(std::string_view text, std::size_t at) {
    const char open = text[at];
    const char close = open == '(' ? ')' : open == '<' ? '>' : open == '[' ? ']' : '}';
    int depth = 0;
    for (std::size_t i = at; i < text.size(); ++i) {
        const char c = text[i];
        if (OpensText(text, i)) {
            for (++i; i < text.size() && text[i] != c; ++i) {
                if (text[i] == '\\') ++i;
            }
        } else if (c == open) {
            ++depth;
        } else if (c == close && --depth == 0) {
            return i;
        }
    }
    return std::string_view::npos;
}

/// Splits at the commas that no bracket encloses.
std::vector<std::string> SplitTopLevel(std::string_view text) {
    std::vector<std::string> parts;
    int depth = 0;
    std::size_t start = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (OpensText(text, i)) {
            for (++i; i < text.size() && text[i] != c; ++i) {
                if (text[i] == '\\') ++i;
            }
        } else if (c == '(' || c == '<' || c == '[' || c == '{') {
            ++depth;
        } else if (c == ')' || c == '>' || c == ']' || c == '}') {
            --depth;
        } else if (c == ',' && depth == 0) {
            parts.push_back(Trim(text.substr(start, i - start)));
            start = i + 1;
        }
    }
    if (const std::string last = Trim(text.substr(start)); !last.empty()) parts.push_back(last);
    return parts;
}

/// A type's name without namespaces and template arguments: "engine::ui::Image" gives "Image".
std::string SimpleName(std::string_view type) {
    std::string name = Trim(type);
    if (const std::size_t angle = name.find('<'); angle != std::string::npos) name.resize(angle);
    if (const std::size_t colons = name.rfind("::"); colons != std::string::npos) name.erase(0, colons + 2);
    return Trim(name);
}

const std::set<std::string, std::less<>> kTypeWords = {
    "int",     "float",    "double",  "bool",     "char",     "long",   "short",    "unsigned", "signed",
    "void",    "auto",     "const",   "size_t",   "uint8_t",  "int8_t", "uint16_t", "int16_t",  "uint32_t",
    "int32_t", "uint64_t", "int64_t", "char16_t", "volatile", "struct", "class",    "typename"};

/// The name of one declared parameter and its type, from "const Ref<Material>& material = nullptr".
std::pair<std::string, std::string> SplitParameter(std::string parameter) {
    int depth = 0;
    for (std::size_t i = 0; i < parameter.size(); ++i) {
        const char c = parameter[i];
        if (c == '(' || c == '<' || c == '[' || c == '{') ++depth;
        if (c == ')' || c == '>' || c == ']' || c == '}') --depth;
        if (c == '=' && depth == 0) {
            parameter = Trim(parameter.substr(0, i));
            break;
        }
    }
    std::size_t end = parameter.size();
    while (end > 0 && !IsWordChar(parameter[end - 1])) {
        if (parameter[end - 1] != ']') return {"", parameter};
        end = parameter.rfind('[', end - 1);
        if (end == std::string::npos) return {"", parameter};
    }
    std::size_t begin = end;
    while (begin > 0 && IsWordChar(parameter[begin - 1])) --begin;
    const std::string word = parameter.substr(begin, end - begin);
    const std::string before = Trim(parameter.substr(0, begin));
    if (before.empty() || before.ends_with("::") || kTypeWords.contains(word) || before == "const" ||
        std::isdigit(static_cast<unsigned char>(word.empty() ? '0' : word[0])))
        return {"", parameter};
    return {word, before};
}

/// Whether a parameter of that type is one that scripts get as a further result rather than pass: a
/// reference to a plain value that may change. `isCounted` tells the classes of objects.
template <class IsCounted>
bool IsOutput(std::string_view type, const IsCounted& isCounted) {
    const std::string trimmed = Trim(type);
    if (!trimmed.ends_with('&') || trimmed.ends_with("&&") || trimmed.starts_with("const ")) return false;
    return !isCounted(SimpleName(trimmed.substr(0, trimmed.size() - 1)));
}

/// Comment text without its slashes.
std::string CommentText(std::string_view line) {
    std::string text = Trim(line);
    while (!text.empty() && text[0] == '/') text.erase(0, 1);
    if (!text.empty() && text[0] == '<') text.erase(0, 1);
    return Trim(text);
}

/// The code of a line without its comment, and the `///<` comment that ends it, if any.
std::pair<std::string, std::string> SplitComment(const std::string& line) {
    for (std::size_t i = 0; i + 1 < line.size(); ++i) {
        const char c = line[i];
        if (OpensText(line, i)) {
            for (++i; i < line.size() && line[i] != c; ++i) {
                if (line[i] == '\\') ++i;
            }
        } else if (c == '/' && line[i + 1] == '/') {
            const std::string comment = line.substr(i);
            return {line.substr(0, i), comment.starts_with("///<") ? CommentText(comment) : ""};
        }
    }
    return {line, ""};
}

int CountBraces(std::string_view code) {
    int balance = 0;
    for (std::size_t i = 0; i < code.size(); ++i) {
        const char c = code[i];
        if (OpensText(code, i)) {
            for (++i; i < code.size() && code[i] != c; ++i) {
                if (code[i] == '\\') ++i;
            }
        } else if (c == '{') {
            ++balance;
        } else if (c == '}') {
            --balance;
        }
    }
    return balance;
}

/// Where the first round bracket that no other bracket encloses opens, after the declaration's name.
std::size_t FunctionBracket(std::string_view code) {
    int depth = 0;
    for (std::size_t i = 0; i < code.size(); ++i) {
        const char c = code[i];
        if (c == '<' || c == '[' || c == '{') ++depth;
        if (c == '>' || c == ']' || c == '}') --depth;
        if (c == '=' && depth == 0 && (i + 1 >= code.size() || code[i + 1] != '=') &&
            (i == 0 ||
             (code[i - 1] != '=' && code[i - 1] != '!' && code[i - 1] != '<' && code[i - 1] != '>')))
            return std::string_view::npos;
        if (c == '(' && depth == 0) return i;
    }
    return std::string_view::npos;
}

/// What one header declares, with the class that each member belongs to.
class HeaderReader {
public:
    HeaderReader(std::multimap<std::string, Declarations::Declared>& members,
                 std::map<std::string, std::vector<std::string>>& bases, std::string file)
        : members_(members), bases_(bases), file_(std::move(file)) {}

    void Read(const std::string& text) {
        std::istringstream lines(text);
        std::string line;
        while (std::getline(lines, line)) Take(line);
    }

private:
    struct Scope {
        std::string name;  ///< Empty for a namespace or a body.
        int depth;         ///< Inside its braces.
        bool isEnum;
    };

    void Take(const std::string& line) {
        ++line_;
        if (statement_.empty()) start_ = line_;
        const std::string trimmed = Trim(line);
        if (statement_.empty()) {
            if (trimmed.starts_with("///") && !trimmed.starts_with("///<")) {
                comment_ += (comment_.empty() ? "" : " ") + CommentText(trimmed);
                return;
            }
            if (trimmed.empty()) group_.clear();
            if (trimmed.starts_with("// clang-format")) return;
            if (trimmed.empty() || trimmed.starts_with("//") || trimmed.starts_with('#') ||
                std::regex_match(trimmed, std::regex(R"((public|private|protected)\s*:)"))) {
                if (!trimmed.starts_with("#") || !trimmed.ends_with('\\')) comment_.clear();
                return;
            }
        }
        const auto [code, trailing] = SplitComment(line);
        if (!trailing.empty()) trailing_ = trailing;
        const bool inEnum = !scopes_.empty() && scopes_.back().isEnum && depth_ == scopes_.back().depth;
        if (inEnum) {
            // "Up, Down, Left," declares three, which the comment above the line speaks for.
            const std::string above = comment_;
            for (const std::string& value : SplitTopLevel(Trim(code))) {
                comment_ = above;
                EnumValue(value);
            }
            depth_ += CountBraces(code);
            Close();
            return;
        }
        statement_ += " " + code;
        if (!Complete()) return;
        const std::string statement = Trim(statement_);
        statement_.clear();
        if (depth_ == (scopes_.empty() ? 0 : scopes_.back().depth) || !scopes_.empty()) Declare(statement);
        comment_.clear();
        trailing_.clear();
    }

    bool Complete() const {
        int round = 0;
        for (const char c : statement_) {
            if (c == '(') ++round;
            if (c == ')') --round;
        }
        if (round > 0) return false;
        const std::string trimmed = Trim(statement_);
        return trimmed.ends_with(';') || trimmed.ends_with('{') || trimmed.ends_with('}') ||
               trimmed.ends_with("{}") || trimmed.find('{') != std::string::npos;
    }

    bool AtMemberLevel() const { return depth_ == (scopes_.empty() ? 0 : scopes_.back().depth); }

    std::string Owner() const {
        return !scopes_.empty() && AtMemberLevel() ? scopes_.back().name : std::string();
    }

    void Declare(const std::string& statement) {
        const bool atMembers = AtMemberLevel();
        std::string code = statement;
        static const std::regex kTemplate(R"(^template\s*<)");
        while (std::regex_search(code, kTemplate)) {
            const std::size_t open = code.find('<');
            const std::size_t close = Matching(code, open);
            if (close == std::string::npos) break;
            code = Trim(code.substr(close + 1));
        }
        static const std::regex kClass(
            R"(^(?:class|struct)\s+(?:\[\[[^\]]*\]\]\s*)?(?:alignas\([^)]*\)\s*)?(\w+)(?:\s+final)?\s*(?::([^{]*))?\{)");
        static const std::regex kEnum(R"(^enum\s+(?:class\s+|struct\s+)?(\w+)[^{;]*\{)");
        static const std::regex kNamespace(R"(^namespace\b[^{]*\{)");
        std::smatch match;
        const int change = CountBraces(code);
        if (atMembers && std::regex_search(code, match, kClass)) {
            const std::string name = match[1];
            if (match[2].matched) {
                for (const std::string& base : SplitTopLevel(match[2].str())) {
                    std::string bare =
                        std::regex_replace(base, std::regex(R"(\b(public|private|protected|virtual)\b)"), "");
                    bases_[name].push_back(SimpleName(bare));
                }
            }
            if (!comment_.empty())
                members_.emplace(name, Declarations::Declared{name, {}, {}, comment_, false});
            depth_ += change;
            // A class whose braces close on the same line, as `struct ScrollEvent final : Event<Vector2>
            // {};`, holds no members.
            if (change > 0) scopes_.push_back({name, depth_, false});
            Close();
            return;
        }
        if (atMembers && std::regex_search(code, match, kEnum)) {
            const std::string name = match[1];
            if (!comment_.empty())
                members_.emplace(name, Declarations::Declared{name, {}, {}, comment_, false});
            scopes_.push_back({name, depth_ + 1, true});
            // Values on the same line as the brace.
            if (change == 0) {
                const std::string rest = code.substr(code.find('{') + 1);
                for (const std::string& value : SplitTopLevel(rest.substr(0, rest.find('}')))) {
                    trailing_.clear();
                    EnumValue(value);
                }
                scopes_.pop_back();
            }
            depth_ += change;
            Close();
            return;
        }
        if (std::regex_search(code, kNamespace)) {
            depth_ += change;
            scopes_.push_back({"", depth_, false});
            Close();
            return;
        }
        static const std::regex kAlias(R"(^using\s+(\w+)\s*=\s*([\w:]+)\s*(<|;))");
        if (std::regex_search(code, match, kAlias)) {
            Declarations::Declared alias{match[1], {}, {}, "", false};
            alias.aliasOf = SimpleName(match[2].str());
            // One of a source file or of a class stays there: `using Text = std::string;` in one source
            // names no other file's Text.
            const bool inClass =
                std::ranges::any_of(scopes_, [](const Scope& scope) { return !scope.name.empty(); });
            if (file_.ends_with(".h") && !inClass) members_.emplace("using " + alias.name, alias);
            members_.emplace("using " + file_ + ":" + alias.name, alias);
        }
        if (atMembers) Member(code);
        depth_ += change;
        Close();
    }

    void EnumValue(const std::string& code) {
        static const std::regex kValue(R"(^(\w+)\s*(=[^,]*)?,?$)");
        std::smatch match;
        const std::string value = Trim(code);
        if (std::regex_match(value, match, kValue)) {
            const std::string description = !trailing_.empty() ? trailing_ : comment_;
            Declarations::Declared value{match[1], {}, {}, description, false};
            value.where = file_ + ":" + std::to_string(line_);
            members_.emplace(scopes_.back().name + "::" + match[1].str(), value);
        }
        if (!value.empty()) {
            comment_.clear();
            trailing_.clear();
        }
    }

    void Member(std::string code) {
        // A parameter named only in a comment: "const OptionalText& /*text*/".
        static const std::regex kNamedInComment(R"(/\*\s*(\w+)\s*\*/)");
        code = std::regex_replace(code, kNamedInComment, " $1");
        static const std::set<std::string, std::less<>> kSkipped = {"using",   "friend", "static_assert",
                                                                    "typedef", "return", "TELVAR_WRAP"};
        const std::string first = code.substr(0, code.find_first_of(" (<"));
        if (kSkipped.contains(first) || code.starts_with("}") || code.starts_with("{")) return;
        const std::string owner = Owner();
        // "These ...", "Both ...", "Each ..." speak for the declarations that follow, up to a blank line.
        static const std::regex kForAGroup(R"(^(These|Both|Each|All of these)\b)");
        if (!comment_.empty() && std::regex_search(comment_, kForAGroup)) group_ = comment_;
        const std::string description = !comment_.empty()    ? comment_
                                        : !trailing_.empty() ? trailing_
                                                             : group_;
        const std::size_t bracket = FunctionBracket(code);
        std::string qualifier;
        Declarations::Declared declared;
        declared.description = description;
        if (bracket != std::string::npos) {
            std::size_t end = bracket;
            while (end > 0 && code[end - 1] == ' ') --end;
            std::size_t begin = end;
            while (begin > 0 && IsWordChar(code[begin - 1])) --begin;
            if (begin > 0 && code[begin - 1] == '~') return;
            declared.name = code.substr(begin, end - begin);
            if (declared.name.empty() || declared.name == "operator" || declared.name.starts_with("TELVAR_"))
                return;
            // A definition out of its class: "void CameraPathCtrl::OnPointReachedByNumber(int number) {".
            if (owner.empty() && begin >= 2 && code.substr(begin - 2, 2) == "::") {
                std::size_t start = begin - 2;
                while (start > 0 && IsWordChar(code[start - 1])) --start;
                qualifier = code.substr(start, begin - 2 - start);
            }
            if (code.substr(0, begin).find("operator") != std::string::npos) return;
            const std::size_t close = Matching(code, bracket);
            if (close == std::string::npos) return;
            declared.isFunction = true;
            for (const std::string& parameter :
                 SplitTopLevel(code.substr(bracket + 1, close - bracket - 1))) {
                if (parameter == "void") continue;
                auto [name, type] = SplitParameter(parameter);
                declared.parameters.push_back(name);
                declared.types.push_back(type);
            }
        } else {
            static const std::regex kField(R"((\w+)\s*(?:\[[^\]]*\]\s*)?(?:=.*|\{.*\}\s*)?;$)");
            std::smatch match;
            // "float x = 0, y = 0, width = 0, height = 0;" declares four.
            const std::vector<std::string> declarators = SplitTopLevel(code.substr(0, code.size() - 1));
            if (declarators.size() > 1 && code.find('(') == std::string::npos) {
                static const std::regex kName(R"(^(\w+)\s*(=.*)?$)");
                for (std::size_t i = 1; i < declarators.size(); ++i) {
                    std::smatch each;
                    if (!std::regex_match(declarators[i], each, kName)) return;
                }
                for (std::size_t i = 0; i < declarators.size(); ++i) {
                    std::string text = declarators[i] + ";";
                    if (!std::regex_search(text, match, kField)) return;
                    Declarations::Declared field = declared;
                    field.name = match[1];
                    field.order = ++order_;
                    field.where = file_ + ":" + std::to_string(start_);
                    members_.emplace(owner.empty() ? field.name : owner + "::" + field.name, field);
                }
                return;
            }
            if (!std::regex_search(code, match, kField)) return;
            declared.name = match[1];
            if (kTypeWords.contains(declared.name)) return;
            static const std::regex kFunctionValue(R"(=\s*&(\w+)\s*(?:<[^;]*>)?\s*;$)");
            if (std::regex_search(code, match, kFunctionValue)) declared.aliasOf = match[1];
        }
        declared.isStatic = code.starts_with("static ") || code.find(" static ") != std::string::npos;
        declared.order = ++order_;
        declared.where = file_ + ":" + std::to_string(start_);
        if (!qualifier.empty()) {
            declared.description.clear();
            declared.isDefinition = true;
            members_.emplace(qualifier + "::" + declared.name, declared);
            return;
        }
        members_.emplace(owner.empty() ? declared.name : owner + "::" + declared.name, declared);
    }

    void Close() {
        while (!scopes_.empty() && depth_ < scopes_.back().depth) scopes_.pop_back();
        comment_.clear();
        trailing_.clear();
    }

    std::multimap<std::string, Declarations::Declared>& members_;
    std::map<std::string, std::vector<std::string>>& bases_;
    const std::string file_;
    std::vector<Scope> scopes_;
    std::string statement_;
    std::string comment_;
    std::string trailing_;
    std::string group_;  ///< A comment for all the declarations of a group.
    int depth_ = 0;
    int line_ = 0;
    int start_ = 0;
    static inline int order_ = 0;
};

/// What a registration says of its member where no declaration does: a `///<` comment at the end of the line
/// where it ends, or `///` lines right above the line where it starts.
std::string RegistrationComment(const std::string& text, std::size_t start, std::size_t end) {
    const std::size_t lineEnd = text.find('\n', end);
    const std::string last =
        text.substr(end, lineEnd == std::string::npos ? std::string::npos : lineEnd - end);
    if (const std::size_t at = last.find("///<"); at != std::string::npos)
        return CommentText(last.substr(at));
    std::string description;
    std::size_t above = text.rfind('\n', start);
    while (above != std::string::npos && above > 0) {
        const std::size_t previous = text.rfind('\n', above - 1);
        const std::size_t from = previous == std::string::npos ? 0 : previous + 1;
        const std::string line = Trim(text.substr(from, above - from));
        if (!line.starts_with("///") || line.starts_with("///<")) break;
        description = CommentText(line) + (description.empty() ? "" : " " + description);
        if (previous == std::string::npos) break;
        above = previous;
    }
    return description;
}

/// The members that the registrations of one file add, each with the class that it is registered on.
void ReadRegistrations(const std::string& file, const std::string& text,
                       std::vector<Declarations::Registered>& registered) {
    static const std::regex kMember(
        R"(\.(?:template\s+)?(Method|Static|Property|StaticProperty|Variable|ReadOnly|Event|Value|Constant|Constructor|Add)\s*(<|\())");
    static const std::regex kFunction(R"(\bRegisterFunction\s*\()");
    static const std::regex kOwner(
        R"re(\b(?:Class|HiddenClass|Enum|ClassBuilder|RegisterList)\s*<|\bStaticClass\s*\(\s*"(\w+)"|\bOpenNamespace\s*\(\s*"([\w.]*)"|\b\w+<([\w:]+)>\s*\(\s*state\b)re");
    struct Head {
        std::size_t at;
        std::string owner;
    };
    std::vector<Head> heads;
    for (auto it = std::sregex_iterator(text.begin(), text.end(), kOwner); it != std::sregex_iterator();
         ++it) {
        const std::smatch& match = *it;
        const std::size_t at = match.position(0);
        if (match[1].matched) {
            heads.push_back({at, match[1]});
        } else if (match[2].matched) {
            heads.push_back({at, SimpleName(Replace(match[2].str(), ".", "::"))});
        } else if (match[3].matched) {
            heads.push_back({at, SimpleName(match[3].str())});
        } else {
            const std::size_t open = at + match.length(0) - 1;
            const std::size_t close = Matching(text, open);
            if (close == std::string::npos) continue;
            const std::vector<std::string> arguments = SplitTopLevel(text.substr(open + 1, close - open - 1));
            if (!arguments.empty()) heads.push_back({at, SimpleName(arguments.front())});
        }
    }
    const auto OwnerAt = [&](std::size_t at) {
        std::string owner;
        for (const Head& head : heads) {
            if (head.at < at) owner = head.owner;
        }
        return owner;
    };
    for (auto it = std::sregex_iterator(text.begin(), text.end(), kMember); it != std::sregex_iterator();
         ++it) {
        const std::smatch& match = *it;
        const std::size_t at = match.position(0);
        std::size_t open = at + match.length(0) - 1;
        std::string templateArguments;
        if (text[open] == '<') {
            const std::size_t close = Matching(text, open);
            if (close == std::string::npos) continue;
            templateArguments = text.substr(open + 1, close - open - 1);
            open = text.find('(', close);
            if (open == std::string::npos) continue;
        }
        const std::size_t close = Matching(text, open);
        if (close == std::string::npos) continue;
        const std::string arguments = text.substr(open + 1, close - open - 1);
        Declarations::Registered one{OwnerAt(at), match[1], "",
                                     arguments,   file,     RegistrationComment(text, at, close)};
        if (one.kind == "Constructor") {
            one.scriptName = "New";
            one.text = templateArguments;
        } else if (one.kind == "Add") {
            // A field named by its template argument: `.Add<&Canvas::mode>("mode")`.
            const std::vector<std::string> parts = SplitTopLevel(arguments);
            if (parts.empty() || !parts[0].starts_with('"') || templateArguments.empty()) continue;
            one.kind = "Variable";
            one.scriptName = parts[0].substr(1, parts[0].size() - 2);
            one.text = parts[0] + ", " + templateArguments;
        } else {
            const std::vector<std::string> parts = SplitTopLevel(arguments);
            if (parts.empty() || !parts[0].starts_with('"')) continue;
            one.scriptName = parts[0].substr(1, parts[0].size() - 2);
        }
        registered.push_back(std::move(one));
    }
    // Helpers that take the name and the member, as `add("SetDelay", &Tween::SetDelay, {})`.
    static const std::regex kCall(R"re((?:^|[^.\w])(\w+)\(\s*"(\w+)"\s*,\s*(&|\[))re");
    static const std::set<std::string, std::less<>> kNotMembers = {
        "RegisterFunction", "Class", "StaticClass", "OpenNamespace", "HiddenClass", "Enum", "Row"};
    for (auto it = std::sregex_iterator(text.begin(), text.end(), kCall); it != std::sregex_iterator();
         ++it) {
        if (kNotMembers.contains((*it)[1].str())) continue;
        const std::size_t open = text.find('(', it->position(1));
        const std::size_t close = Matching(text, open);
        if (close == std::string::npos) continue;
        registered.push_back({OwnerAt(it->position(0)), "Call", (*it)[2],
                              text.substr(open + 1, close - open - 1), file,
                              RegistrationComment(text, it->position(0), close)});
    }
    // Helpers that take the builder and the names, as `AddProgress<float, &TransferState::ratio>(members,
    // "ratio")`: the member that the template arguments name, or a `///<` comment at the end of the line.
    static const std::regex kNamed(
        R"re(\b\w+\s*(?:<([^;]*?)>)?\s*\(\s*(?!state\b)\w+\s*,\s*("\w+"(?:\s*,\s*"\w+")*)\s*\)\s*;)re");
    static const std::regex kQuoted(R"re("(\w+)")re");
    for (auto it = std::sregex_iterator(text.begin(), text.end(), kNamed); it != std::sregex_iterator();
         ++it) {
        const std::string named = (*it)[1].str().find('&') == std::string::npos ? "" : (*it)[1].str();
        const std::string names = (*it)[2];
        const std::size_t end = it->position(0) + it->length(0) - 1;
        for (auto name = std::sregex_iterator(names.begin(), names.end(), kQuoted);
             name != std::sregex_iterator(); ++name) {
            registered.push_back({OwnerAt(it->position(0)), "Helper", (*name)[1], named, file,
                                  RegistrationComment(text, it->position(0), end)});
        }
    }
    for (auto it = std::sregex_iterator(text.begin(), text.end(), kFunction); it != std::sregex_iterator();
         ++it) {
        const std::size_t open = it->position(0) + it->length(0) - 1;
        const std::size_t close = Matching(text, open);
        if (close == std::string::npos) continue;
        const std::vector<std::string> parts = SplitTopLevel(text.substr(open + 1, close - open - 1));
        if (parts.size() < 3 || !parts[1].starts_with('"')) continue;
        registered.push_back({OwnerAt(it->position(0)), "Function", parts[1].substr(1, parts[1].size() - 2),
                              text.substr(open + 1, close - open - 1), file,
                              RegistrationComment(text, it->position(0), close)});
    }
}

/// The parameters of the first lambda in the text, and its body.
std::optional<std::pair<std::vector<std::pair<std::string, std::string>>, std::string>> Lambda(
    std::string_view text) {
    static const std::regex kIntroducer(R"(\[[^\[\]]*\]\s*(\(|\{|mutable|->))");
    const std::string copy(text);
    std::smatch match;
    if (!std::regex_search(copy, match, kIntroducer)) return std::nullopt;
    std::vector<std::pair<std::string, std::string>> parameters;
    std::size_t body = match.position(0) + match.length(0) - 1;
    if (match[1] == "(") {
        const std::size_t close = Matching(copy, body);
        if (close == std::string::npos) return std::nullopt;
        static const std::regex kNamedInComment(R"(/\*\s*(\w+)\s*\*/)");
        for (const std::string& parameter : SplitTopLevel(copy.substr(body + 1, close - body - 1)))
            parameters.push_back(SplitParameter(std::regex_replace(parameter, kNamedInComment, " $1")));
        body = close;
    }
    const std::size_t brace = copy.find('{', body);
    const std::size_t end = brace == std::string::npos ? std::string::npos : Matching(copy, brace);
    return std::pair{parameters, brace == std::string::npos ? "" : copy.substr(brace, end - brace + 1)};
}

}  // namespace

Declarations::Declarations(const std::string& sourceFolder)
    : source_(sourceFolder), counted_([this](const std::string& type) { return IsCounted(type); }) {
    const fs::path src = fs::path(sourceFolder) / "src";
    std::vector<fs::path> files;
    for (const auto& entry : fs::recursive_directory_iterator(src)) {
        if (entry.is_regular_file()) files.push_back(entry.path());
    }
    std::ranges::sort(files);
    for (const fs::path& path : files) {
        const std::string text = ReadText(path);
        const std::string relative = fs::relative(path, src).generic_string();
        if (path.extension() == ".h" || path.extension() == ".cpp")
            HeaderReader(members_, bases_, relative).Read(text);
        if (relative.starts_with("host/bindings/") || relative.starts_with("script/")) {
            ReadRegistrations(relative, text, registered_);
            registrationSources_[relative] = text;
        }
        if (relative.starts_with("host/") && path.extension() == ".cpp") hostSources_[relative] = text;
        if (relative.starts_with("native/") && path.extension() == ".cpp") nativeSources_[relative] = text;
    }
    // A registration may name its class by a local alias: `using L = AssetBundleLoader;`.
    for (Registered& each : registered_) {
        if (const auto alias = members_.find("using " + each.file + ":" + each.owner);
            alias != members_.end())
            each.owner = alias->second.aliasOf;
    }
}

const Declarations::Declared* Declarations::FindMember(const std::string& given, const std::string& name,
                                                       int parameters) const {
    std::string owner = given;
    if (const auto alias = members_.find("using " + owner); alias != members_.end())
        owner = alias->second.aliasOf;
    std::vector<std::string> classes = {owner};
    std::set<std::string> seen;
    for (std::size_t i = 0; i < classes.size(); ++i) {
        if (!seen.insert(classes[i]).second) continue;
        if (const auto found = bases_.find(classes[i]); found != bases_.end())
            classes.insert(classes.end(), found->second.begin(), found->second.end());
    }
    const Declared* best = nullptr;
    int bestScore = -1;
    for (const std::string& each : classes) {
        const auto [first, last] = members_.equal_range(each.empty() ? name : each + "::" + name);
        for (auto it = first; it != last; ++it) {
            const Declared& declared = it->second;
            if (!declared.aliasOf.empty() && declared.aliasOf != name) {
                if (const Declared* named = FindMember(each, declared.aliasOf, parameters)) return named;
            }
            int inputs = 0;
            for (const std::string& type : declared.types) inputs += !IsOutput(type, counted_);
            const int score = 4 * (parameters < 0 || !declared.isFunction || inputs == parameters) +
                              2 * !declared.isDefinition + !declared.description.empty();
            if (score > bestScore) {
                best = &declared;
                bestScore = score;
            }
        }
        if (best) break;
    }
    if (!best || std::ranges::none_of(best->parameters, &std::string::empty)) return best;
    // A header may leave a parameter unnamed; its definition names it.
    for (const std::string& each : classes) {
        const auto [first, last] = members_.equal_range(each.empty() ? name : each + "::" + name);
        for (auto it = first; it != last; ++it) {
            const Declared& other = it->second;
            if (&other == best || other.parameters.size() != best->parameters.size()) continue;
            if (std::ranges::any_of(other.parameters, &std::string::empty)) continue;
            Declared& filled = filled_.emplace_back(*best);
            filled.parameters = other.parameters;
            return &filled;
        }
    }
    return best;
}

namespace {

/// "&engine::ui::Image::SetColor" gives {"Image", "SetColor"}; a name without a class gives {"", name}.
std::vector<std::pair<std::string, std::string>> NamedMembers(std::string_view text) {
    static const std::regex kQualified(R"(((?:\w+(?:<[^<>()]*>)?::)+)(\w+))");
    std::vector<std::pair<std::string, std::string>> found;
    const std::string copy(text);
    for (auto it = std::sregex_iterator(copy.begin(), copy.end(), kQualified); it != std::sregex_iterator();
         ++it) {
        std::string scope = (*it)[1];
        scope.resize(scope.size() - 2);
        found.emplace_back(SimpleName(scope), (*it)[2]);
    }
    static const std::regex kBare(R"((?:^|[,(<])\s*&?([A-Za-z_]\w*)\s*(?:<[^<>()]*>)?\s*(?:[,)>]|$))");
    for (auto it = std::sregex_iterator(copy.begin(), copy.end(), kBare); it != std::sregex_iterator(); ++it)
        found.emplace_back("", (*it)[1]);
    return found;
}

}  // namespace

Member Declarations::FromRegistration(const Registered& registered, bool takesSelf, int parameters) const {
    const std::string& owner = registered.owner;
    std::string arguments = registered.text;
    if (registered.kind == "Function") {
        const std::vector<std::string> parts = SplitTopLevel(arguments);
        arguments = parts.size() > 2 ? parts[2] : "";
    } else if (registered.kind != "Constructor") {
        const std::size_t comma = arguments.find(',');
        arguments = comma == std::string::npos ? "" : arguments.substr(comma + 1);
    }
    if (registered.kind == "Constructor")
        return Constructor(owner, static_cast<int>(SplitTopLevel(arguments).size()));
    // A lambda kept in a local variable: `.Static("Load", load, {true})`.
    static const std::regex kVariable(R"(^\s*(\w+)\s*(,|$))");
    std::smatch variable;
    if (std::regex_search(arguments, variable, kVariable)) {
        const std::string& text = registrationSources_.at(registered.file);
        const std::regex assigned("\\b" + variable[1].str() + R"(\s*=\s*(\[))");
        std::smatch found;
        if (std::regex_search(text, found, assigned)) {
            const std::size_t end = text.find(';', found.position(1));
            arguments = text.substr(found.position(1), end - found.position(1));
        }
    }
    if (const auto lambda = Lambda(arguments)) {
        Member member;
        const auto& [declared, body] = *lambda;
        std::vector<std::string> names, types;
        for (const auto& [name, type] : declared) {
            names.push_back(name);
            types.push_back(type);
        }
        member.parameters = Inputs(names, types, takesSelf ? 1 : 0, parameters);
        member.description = CalledDescription(owner, body);
        return member;
    }
    const int self = takesSelf ? 1 : 0;
    // The first function named that takes as many as scripts pass; else the first one named.
    std::optional<Member> first;
    const auto Take = [&](Member member) {
        if (static_cast<int>(member.parameters.size()) == parameters) return true;
        if (!first) first = std::move(member);
        return false;
    };
    for (auto [scope, name] : NamedMembers(arguments)) {
        if (const auto alias = members_.find("using " + registered.file + ":" + scope);
            alias != members_.end())
            scope = alias->second.aliasOf;
        // A member of a template's class, `&T::Play`, is the owner's and never a free function's.
        const bool parameter =
            !scope.empty() && std::regex_search(registrationSources_.at(registered.file),
                                                std::regex(R"(\b(?:class|typename)\s+)" + scope + R"(\b)"));
        const bool bare = scope.empty() || !IsClass(scope);
        if (bare && !scope.empty()) scope = owner;
        if (!scope.empty()) {
            if (const Declared* declared = FindMember(scope, name, parameters + self);
                declared && declared->isFunction && declared->isStatic && takesSelf) {
                Member member{Inputs(declared->parameters, declared->types, 1, parameters),
                              declared->description, declared->where};
                if (Take(member)) return member;
            } else if (const Declared* declared = FindMember(scope, name, parameters);
                       declared && declared->isFunction) {
                std::vector<std::string> names = Inputs(declared->parameters, declared->types, 0, parameters);
                // A method given as a function takes its object first.
                if (!declared->isStatic && !takesSelf && static_cast<int>(names.size()) + 1 == parameters)
                    names.insert(names.begin(), LowerFirst(SimpleName(scope)));
                Member member{names, declared->description, declared->where};
                if (Take(member)) return member;
            }
        }
        if (!bare || parameter) continue;
        // A helper of the registration's own file before a namesake elsewhere.
        const Declared* local = nullptr;
        for (auto [it, last] = members_.equal_range(name); it != last; ++it) {
            if (it->second.isFunction && it->second.where.starts_with(registered.file + ":"))
                local = &it->second;
        }
        if (local) {
            Member member{Inputs(local->parameters, local->types, self, parameters), local->description,
                          local->where};
            if (Take(member)) return member;
        }
        if (const Declared* declared = FindMember("", name, parameters + self);
            declared && declared->isFunction) {
            Member member{Inputs(declared->parameters, declared->types, self, parameters),
                          declared->description, declared->where};
            if (Take(member)) return member;
        }
    }
    return first.value_or(Member{});
}

Member Declarations::Constructor(const std::string& owner, int count) const {
    if (const Declared* made = FindMember(owner, owner, count); made && made->isFunction)
        return {Inputs(made->parameters, made->types, 0, count), made->description, made->where};
    // Constructors that a class takes over from its base: `using detail::Items<T, AnyList>::Items;`.
    if (const auto bases = bases_.find(owner); bases != bases_.end() && count > 0) {
        for (const std::string& base : bases->second) {
            if (const Declared* made = FindMember(base, base, count);
                made && made->isFunction && static_cast<int>(made->parameters.size()) == count)
                return {Inputs(made->parameters, made->types, 0, count), "", made->where};
        }
    }
    // An aggregate takes its fields in order.
    std::vector<const Declared*> fields;
    for (const auto& [key, declared] : members_) {
        if (key.starts_with(owner + "::") && !declared.isFunction && !declared.isStatic)
            fields.push_back(&declared);
    }
    std::ranges::sort(fields, {}, &Declared::order);
    Member member;
    for (const Declared* field : fields) {
        if (static_cast<int>(member.parameters.size()) < count) member.parameters.push_back(field->name);
    }
    if (const Declared* type = FindMember("", owner, -1); type && !type->isFunction)
        member.description = type->description;
    return member;
}

std::vector<std::string> Declarations::Inputs(const std::vector<std::string>& names,
                                              const std::vector<std::string>& types, std::size_t skip,
                                              int expected) const {
    std::vector<std::string> inputs;
    for (std::size_t i = skip; i < names.size(); ++i) {
        if (!IsOutput(types[i], counted_)) inputs.push_back(names[i]);
    }
    // A class that the sources do not show to be one of objects may look like an output.
    if (static_cast<int>(inputs.size()) != expected &&
        static_cast<int>(names.size() - std::min(skip, names.size())) == expected)
        return {names.begin() + static_cast<std::ptrdiff_t>(std::min(skip, names.size())), names.end()};
    return inputs;
}

bool Declarations::IsClass(const std::string& name) const {
    if (bases_.contains(name) || members_.contains("using " + name)) return true;
    const auto found = members_.lower_bound(name + "::");
    return found != members_.end() && found->first.starts_with(name + "::");
}

bool Declarations::IsCounted(const std::string& type) const {
    std::vector<std::string> classes = {type};
    std::set<std::string> seen;
    for (std::size_t i = 0; i < classes.size(); ++i) {
        if (classes[i] == "RefCounted") return true;
        if (!seen.insert(classes[i]).second) continue;
        if (const auto found = bases_.find(classes[i]); found != bases_.end())
            classes.insert(classes.end(), found->second.begin(), found->second.end());
    }
    return false;
}

std::string Declarations::CalledDescription(const std::string& owner, const std::string& body) const {
    for (const auto& [scope, name] : NamedMembers(body)) {
        if (scope.empty()) continue;
        if (const Declared* called = FindMember(scope, name, -1);
            called && called->isFunction && !called->description.empty())
            return called->description;
        if (const Declared* called = FindMember("", name, -1);
            called && called->isFunction && !called->description.empty())
            return called->description;
    }
    static const std::regex kSelfUse(R"(\bself\s*(?:\.|->)\s*(\w+))");
    for (auto it = std::sregex_iterator(body.begin(), body.end(), kSelfUse); it != std::sregex_iterator();
         ++it) {
        if (const Declared* called = FindMember(owner, (*it)[1], -1); called && !called->description.empty())
            return called->description;
    }
    // A call on what a helper gives: `ObjectOf(self).GetComponent(type)`, of the owner or else of the one
    // class that declares a function of that name with a comment.
    static const std::regex kResultUse(R"(\)\s*(?:\.|->)\s*(\w+)\s*\()");
    for (auto it = std::sregex_iterator(body.begin(), body.end(), kResultUse); it != std::sregex_iterator();
         ++it) {
        const std::string name = (*it)[1];
        if (const Declared* called = FindMember(owner, name, -1); called && !called->description.empty())
            return called->description;
        const Declared* only = nullptr;
        int count = 0;
        for (const auto& [key, declared] : members_) {
            if (declared.isFunction && !declared.description.empty() && key.ends_with("::" + name) &&
                !key.starts_with("using ")) {
                only = &declared;
                ++count;
            }
        }
        if (count == 1) return only->description;
    }
    return {};
}

Member Declarations::EnumValue(const std::string& type, const std::string& name) const {
    // A value that a loop registers, as a key of each letter, has no enumerator of its own: the enumeration
    // speaks for it.
    Member member;
    if (const auto value = members_.find(type + "::" + name); value != members_.end()) {
        member.description = value->second.description;
        member.where = value->second.where;
    }
    if (member.description.empty()) {
        if (const Declared* declared = FindMember("", type, -1); declared && !declared->isFunction)
            member.description = declared->description;
    }
    return member;
}

std::vector<const Declarations::Registered*> Declarations::Candidates(const script::ClassRecord* record,
                                                                      const std::string& scope,
                                                                      const std::string& name) const {
    std::set<std::string> owners;
    if (record) {
        const std::string& full = record->fullName;
        owners.insert(full.substr(full.rfind('.') == std::string::npos ? 0 : full.rfind('.') + 1));
        if (record->type) {
            std::string cpp = record->type->Name();
            if (cpp.starts_with("Boxed<")) cpp = cpp.substr(6, cpp.size() - 7);
            owners.insert(SimpleName(cpp));
        }
    } else {
        std::string space = scope.empty() ? "" : scope.substr(0, scope.size() - 1);
        owners.insert(space.substr(space.rfind('.') == std::string::npos ? 0 : space.rfind('.') + 1));
    }
    std::vector<const Registered*> found;
    std::vector<const Registered*> anyOwner;
    for (const Registered& each : registered_) {
        if (each.scriptName != name) continue;
        if (owners.contains(each.owner)) found.push_back(&each);
        anyOwner.push_back(&each);
    }
    if (found.empty()) {
        // A template of registrations names its class by a parameter. One in the file that names the class,
        // `RegisterInteger<std::int64_t>(state, "int64")`, comes before those elsewhere.
        const std::string quoted =
            record ? "\"" + record->fullName.substr(record->fullName.rfind('.') + 1) + "\"" : "";
        std::vector<const Registered*> named;
        for (const Registered* each : anyOwner) {
            if (!each->owner.empty() && IsClass(each->owner)) continue;
            const std::string& source = registrationSources_.at(each->file);
            const bool names = record && source.find(quoted) != std::string::npos;
            (names ? named : found).push_back(each);
        }
        found.insert(found.begin(), named.begin(), named.end());
    }
    return found;
}

Member Declarations::Describe(const script::ClassRecord* record, const std::string& scope,
                              const std::string& name, int overload, const script::Overload* form,
                              bool takesSelf) const {
    Member member = Linked(record, scope, name, overload, form, takesSelf);
    if (member.description.empty()) {
        const std::vector<const Registered*> candidates = Candidates(record, scope, name);
        for (std::size_t i = 0; i < candidates.size() && member.description.empty(); ++i) {
            const Registered& each = *candidates[overload < 0 ? i : (i + overload) % candidates.size()];
            member.description = each.description;
        }
    }
    // A template's members speak of its element as T: a List<Vector3> of a Vector3.
    if (record && record->type) {
        const std::string cpp = record->type->Name();
        const std::size_t open = cpp.find('<');
        if (open != std::string::npos && cpp.ends_with('>')) {
            // Scripts know the element by the last word of the class's name:
            // List_Engine_..._PointerEventData.
            std::string element = record->fullName.substr(record->fullName.find_last_of("._") + 1);
            if (record->fullName.find('_') == std::string::npos)
                element = SimpleName(cpp.substr(open + 1, cpp.size() - open - 2));
            static const std::regex kT(R"(\bT\b)");
            if (!element.empty()) member.description = std::regex_replace(member.description, kT, element);
        }
    }
    return member;
}

Member Declarations::Linked(const script::ClassRecord* record, const std::string& scope,
                            const std::string& name, int overload, const script::Overload* form,
                            bool takesSelf) const {
    std::string owner;
    if (record && record->type) {
        std::string cpp = record->type->Name();
        if (cpp.starts_with("Boxed<")) cpp = cpp.substr(6, cpp.size() - 7);
        owner = SimpleName(cpp);
    } else if (record) {
        owner = record->fullName.substr(
            record->fullName.rfind('.') == std::string::npos ? 0 : record->fullName.rfind('.') + 1);
    }
    if (record && record->form == script::ClassRecord::Form::Enum) return EnumValue(owner, name);
    const std::vector<const Registered*> candidates = Candidates(record, scope, name);
    if (candidates.empty()) {
        // A field that a loop registers by its name, as `visit("node_hp", &HudInfo::node_hp)`, is the class's
        // own of that name.
        if (const Declared* field = FindMember(owner, name, -1); field && !field->isFunction)
            return {{}, field->description, field->where};
        return {};
    }
    const auto Resolved = [&](const Registered& each) {
        Registered resolved = each;
        const bool named = !resolved.owner.empty() && IsClass(resolved.owner);
        if (!named || resolved.kind == "Constructor") resolved.owner = owner;
        return resolved;
    };
    if (overload < 0) {
        std::string where;
        for (const Registered* each : candidates) {
            if (each->kind == "Method" || each->kind == "Static" || each->kind == "Constructor" ||
                each->kind == "Call")
                continue;
            const Registered resolved = Resolved(*each);
            const std::string arguments = resolved.text.substr(resolved.text.find(',') + 1);
            if (const auto lambda = Lambda(arguments)) {
                if (std::string called = CalledDescription(resolved.owner, lambda->second); !called.empty())
                    return {{}, called};
                continue;
            }
            // A field of an object that the registration holds: `RenderSettings& settings = ...;` and
            // `&settings.fog`.
            static const std::regex kHeld(R"(^\s*&(\w+)\.(\w+)\s*$)");
            if (std::smatch held; std::regex_match(arguments, held, kHeld)) {
                const std::string& text = registrationSources_.at(resolved.file);
                const std::regex declared(R"((\w+)\s*&\s*)" + held[1].str() + R"(\s*=)");
                if (std::smatch type; std::regex_search(text, type, declared)) {
                    if (const Declared* field = FindMember(type[1], held[2], -1)) {
                        if (!field->description.empty()) return {{}, field->description, field->where};
                        if (where.empty()) where = field->where;
                    }
                }
            }
            for (const auto& [memberScope, member] : NamedMembers(arguments)) {
                // A template names its class by a parameter: `&T::GetTransform`; a file by a local alias.
                std::string in = memberScope;
                if (const auto alias = members_.find("using " + resolved.file + ":" + in);
                    alias != members_.end())
                    in = alias->second.aliasOf;
                if (in.empty() || !IsClass(in)) in = resolved.owner;
                const Declared* declared = FindMember(in, member, -1);
                // A function of the file's own, given by its bare name.
                if (!declared && memberScope.empty()) declared = FindMember("", member, -1);
                if (declared) {
                    if (!declared->description.empty()) return {{}, declared->description, declared->where};
                    if (where.empty()) where = declared->where;
                }
            }
        }
        return {{}, "", where};
    }
    const int count = form ? static_cast<int>(form->signature->parameters.size()) : 0;
    const int passed = count - (takesSelf ? 1 : 0) - (form && form->signature->variadic ? 1 : 0);
    std::vector<Member> options;
    for (const Registered* each : candidates) {
        if (each->kind == "Method" || each->kind == "Static" || each->kind == "Constructor" ||
            each->kind == "Function" || each->kind == "Call")
            options.push_back(FromRegistration(Resolved(*each), takesSelf && each->kind != "Static", passed));
    }
    if (options.empty()) return {};
    const auto Fits = [&](const Member& member) {
        return static_cast<int>(member.parameters.size()) == passed &&
               std::ranges::none_of(member.parameters, &std::string::empty);
    };
    const std::size_t at = std::min<std::size_t>(overload, options.size() - 1);
    if (Fits(options[at])) return options[at];
    for (const Member& option : options) {
        if (Fits(option)) return option;
    }
    return options[at];
}

namespace {

/// The script functions that the host calls by name, when the game's scripts have them.
struct HostCall {
    std::string_view name;
    std::string_view parameters;  ///< "name: type", separated by ", ".
    std::string_view results;
    std::string_view description;
};
constexpr HostCall kHostCalls[] = {
    {"OnApplicationPause", "paused: boolean", "",
     "When the game goes into the background (true) and comes back (false)."},
    {"OnApplicationFocus", "focused: boolean", "",
     "When the game's window gains (true) or loses (false) the focus."},
    {"zmvc.behaviourCreate", "behaviour: Telvar.LuaBehaviour", "table",
     "For each LuaBehaviour as it wakes: the table whose functions Awake, Start and OnDestroy, given the "
     "table, "
     "run its life."},
    {"zmvc.closeSocket", "", "", "Before the scripts close, at a restart or at the end."},
    {"HelperFunc.MapDelayProcess", "", "", "When the parts of a map that load late have all loaded."},
    {"HelperFunc.PlayUISound", "id: number", "", "When a PlayUISound component starts, with its sound's id."},
    {"GlobalFunc.CallBackEntry", "text: string|nil, transform: Engine.Transform", "",
     "For an animation event \"CallBack\": its text, and the transform of the animated object."},
    {"udebug.CheckLuaMemory", "", "", "When a LuaMemoryCheck's check comes due."},
    {"udebug.CheckSnapshot", "", "", "Right after udebug.CheckLuaMemory."},
};

std::vector<std::string> SplitList(std::string_view text) {
    std::vector<std::string> parts;
    while (!text.empty()) {
        const std::size_t comma = text.find(", ");
        parts.emplace_back(text.substr(0, comma));
        text = comma == std::string_view::npos ? "" : text.substr(comma + 2);
    }
    return parts;
}

}  // namespace

std::string Declarations::ScriptHooks() const {
    static const std::regex kCall(
        R"re(\b(?:lua->GetFunction|CallFunction|CallBehaviourFunction)\s*\(\s*"([\w.]+)")re");
    std::set<std::string> called;
    for (const auto& [file, text] : hostSources_) {
        for (auto it = std::sregex_iterator(text.begin(), text.end(), kCall); it != std::sregex_iterator();
             ++it)
            called.insert((*it)[1]);
    }
    std::set<std::string> listed;
    for (const HostCall& call : kHostCalls) listed.emplace(call.name);
    for (const std::string& name : called) {
        if (!listed.contains(name))
            throw Error("the host calls the script function {}, which the reference's list lacks", name);
    }
    for (const std::string& name : listed) {
        if (!called.contains(name))
            throw Error("the reference lists the script function {}, which the host no longer calls", name);
    }

    std::string text =
        "\n-- The functions that the host calls in the game's scripts, when the scripts have them.\n";
    std::set<std::string> tables;
    for (const HostCall& call : kHostCalls) {
        const std::string name(call.name);
        if (const std::size_t dot = name.find('.');
            dot != std::string::npos && tables.insert(name.substr(0, dot)).second)
            text += fmt::format("\n{} = {{}}\n", name.substr(0, dot));
        text += fmt::format("--- {}\n", call.description);
        std::string names;
        for (const std::string& parameter : SplitList(call.parameters)) {
            const std::size_t colon = parameter.find(": ");
            text += fmt::format("---@param {} {}\n", parameter.substr(0, colon), parameter.substr(colon + 2));
            names += (names.empty() ? "" : ", ") + parameter.substr(0, colon);
        }
        if (!call.results.empty()) text += fmt::format("---@return {}\n", call.results);
        text += fmt::format("function {}({}) end\n", name, names);
    }
    return text;
}

namespace {

/// What a native function reads of its arguments, from its body: "host: string", "port: number", ...
std::vector<std::pair<std::string, std::string>> NativeParameters(const std::string& body) {
    static const std::regex kRead(
        R"(luaL_(check|opt)(string|number|integer|lstring|int)\s*\(\s*\w+\s*,\s*(\d+))");
    std::map<int, std::pair<std::string, std::string>> byPlace;
    for (auto it = std::sregex_iterator(body.begin(), body.end(), kRead); it != std::sregex_iterator();
         ++it) {
        const std::size_t at = it->position(0);
        const std::size_t start = body.find_last_of(";{", at) + 1;
        const std::string statement = body.substr(start, at - start);
        static const std::regex kName(R"((\w+)\s*(?:=|\(|\{)\s*(?:\w+(?:<[^>]*>)?\s*\()*\s*$)");
        std::smatch match;
        if (!std::regex_search(statement, match, kName)) continue;
        const std::string kind = (*it)[2];
        const std::string type = kind == "string" || kind == "lstring" ? "string" : "number";
        byPlace[std::stoi((*it)[3])] = {match[1].str() + ((*it)[1] == "opt" ? "?" : ""), type};
    }
    std::vector<std::pair<std::string, std::string>> parameters;
    for (int place = 1; byPlace.contains(place); ++place) parameters.push_back(byPlace[place]);
    return parameters;
}

/// As the script host opens them for a game.
void OpenModules(script::State& state) {
    state.OpenLibrary(luaopen_bit);
    state.OpenLibrary(TelvarLuaDLL::luaopen_protobuf_c);
    state.OpenLibrary(luaopen_cjson, "cjson");
    state.OpenLibrary(luaopen_cjson_safe, "cjson.safe");
    TelvarLuaDLL::luaopen_zt_netio_forlua_c(state.Lua(), nullptr, 0, 1);
}

}  // namespace

std::string Declarations::Modules(script::State& state) const {
    lua_State* lua = state.Lua();
    const auto Keys = [lua](const char* table) {
        std::set<std::string> keys;
        lua_getglobal(lua, "package");
        lua_getfield(lua, -1, table);
        for (lua_pushnil(lua); lua_next(lua, -2); lua_pop(lua, 1)) {
            if (lua_type(lua, -2) == LUA_TSTRING) keys.insert(lua_tostring(lua, -2));
        }
        lua_pop(lua, 2);
        return keys;
    };
    const std::set<std::string> loaded = Keys("loaded"), preloaded = Keys("preload");
    OpenModules(state);
    std::set<std::string> modules;
    for (const std::string& name : Keys("loaded")) {
        if (!loaded.contains(name)) modules.insert(name);
    }
    for (const std::string& name : Keys("preload")) {
        if (!preloaded.contains(name)) modules.insert(name);
    }

    // The native functions of our own modules, by the names that their tables give them.
    std::map<std::string, std::pair<std::string, std::string>> natives;  // name: {description, body}
    static const std::regex kEntry(R"re(\{\s*"(\w+)"\s*,\s*(?:Raising<)?(\w+)>?\s*\})re");
    for (const auto& [file, text] : nativeSources_) {
        for (auto it = std::sregex_iterator(text.begin(), text.end(), kEntry); it != std::sregex_iterator();
             ++it) {
            const std::regex definition("int " + (*it)[2].str() + R"(\(lua_State\* \w+\) \{)");
            std::smatch match;
            if (!std::regex_search(text, match, definition)) continue;
            const std::size_t open = match.position(0) + match.length(0) - 1;
            const std::size_t close = Matching(text, open);
            std::string description;
            const std::size_t lineStart = text.rfind('\n', match.position(0));
            std::size_t above = lineStart;
            while (above != std::string::npos && above > 0) {
                const std::size_t previous = text.rfind('\n', above - 1);
                const std::string line = Trim(text.substr(previous + 1, above - previous - 1));
                if (!line.starts_with("///")) break;
                description = CommentText(line) + (description.empty() ? "" : " " + description);
                above = previous;
            }
            natives[(*it)[1]] = {description, text.substr(open, close - open + 1)};
        }
    }

    std::string text = "\n-- The modules that `require` gives: local netio = require \"netio\".\n";
    for (const std::string& name : modules) {
        lua_getglobal(lua, "require");
        lua_pushstring(lua, name.c_str());
        if (lua_pcall(lua, 1, 1, 0) != 0 || !lua_istable(lua, -1)) {
            lua_pop(lua, 1);
            continue;
        }
        std::vector<std::string> functions;
        for (lua_pushnil(lua); lua_next(lua, -2); lua_pop(lua, 1)) {
            if (lua_type(lua, -2) == LUA_TSTRING && lua_isfunction(lua, -1))
                functions.emplace_back(lua_tostring(lua, -2));
        }
        lua_pop(lua, 1);
        std::ranges::sort(functions);
        const std::string local = Replace(name, ".", "_");
        text += fmt::format("\n---@class {}\nlocal {} = {{}}\n", local, local);
        for (const std::string& function : functions) {
            std::string names = "...";
            if (const auto found = natives.find(function);
                found != natives.end() && !name.starts_with("cjson")) {
                if (!found->second.first.empty()) text += fmt::format("--- {}\n", found->second.first);
                names.clear();
                for (const auto& [parameter, type] : NativeParameters(found->second.second)) {
                    text += fmt::format("---@param {} {}\n", parameter, type);
                    names +=
                        (names.empty() ? "" : ", ") +
                        (parameter.ends_with('?') ? parameter.substr(0, parameter.size() - 1) : parameter);
                }
                if (names.empty()) names = "...";
            }
            text += fmt::format("function {}.{}({}) end\n", local, function, names);
        }
    }
    return text;
}

}  // namespace Telvar::app
