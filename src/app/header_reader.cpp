/*
 * Reads C++ text line by line, without a real parser, and records the classes, bases, enum values,
 * functions, fields and aliases that it declares, with their doc comments. Take gathers lines
 * until Complete sees a whole statement, Declare sorts the statement by its first word, and Member
 * or EnumValue stores what it names. A brace depth and a stack of scopes tell which class a
 * statement belongs to and whether it stands inside a body. Close must follow each change of
 * depth, since it drops the scopes that have ended and the comments already used.
 */
#include "app/header_reader.h"

#include <algorithm>
#include <regex>
#include <set>
#include <sstream>

#include "app/source_reading.h"

namespace Telvar::app {
using namespace reading;
namespace {

// First words of statements that Member passes over. They are compared whole, so a type whose name
// merely begins with one of them is still read.
const std::set<std::string, std::less<>> kSkipped = {"using",   "friend", "static_assert",
                                                     "typedef", "return", "TELVAR_WRAP"};

// The patterns open with `^`, and a search tries every place of a long statement: a look at its first word
// comes first.
const std::regex kAccess(R"((public|private|protected)\s*:)");
/// What may stand before a base's name.
const std::regex kBaseWords(R"(\b(public|private|protected|virtual)\b)");
const std::regex kTemplate(R"(^template\s*<)");
// Captures the name and, if there is one, the text between the colon and the brace: "class Door
// final : public Prop {" gives "Door" and "public Prop ". The brace is required, so a forward
// declaration does not match.
const std::regex kClass(
    R"(^(?:class|struct)\s+(?:\[\[[^\]]*\]\]\s*)?(?:alignas\([^)]*\)\s*)?(\w+)(?:\s+final)?\s*(?::([^{]*))?\{)");
const std::regex kEnum(R"(^enum\s+(?:class\s+|struct\s+)?(\w+)[^{;]*\{)");
const std::regex kNamespace(R"(^namespace\b[^{]*\{)");
// The target stops at a template's arguments: "using Files = std::map<std::string, Bytes>;" gives
// "Files" and "std::map".
const std::regex kAlias(R"(^using\s+(\w+)\s*=\s*([\w:]+)\s*(<|;))");
// Must match a whole piece, so "Left = 2" gives "Left" while a closing "};" gives nothing.
const std::regex kValue(R"(^(\w+)\s*(=[^,]*)?,?$)");
const std::regex kNamedInComment(R"(/\*\s*(\w+)\s*\*/)");
const std::regex kForAGroup(R"(^(These|Both|Each|All of these)\b)");

// A field's declaration is read by hand: a pattern's search recurses once a character, and the initializers
// of long tables would take it deeper than a checked build's stack of calls goes.

std::size_t SkipSpaces(std::string_view text, std::size_t at) {
    while (at < text.size() && std::isspace(static_cast<unsigned char>(text[at]))) ++at;
    return at;
}

/// The name that a declaration ending in `;` gives: the first word that `= value;`, `{value};` or the `;`
/// itself follows, past an array's bounds. Empty when there is none.
std::string FieldName(std::string_view code) {
    // In "int count = 0;" the word "int" is followed by another word and passed over, while
    // "count" is followed by "=" and returned. In "int grid[4];" the bounds are skipped first, so
    // the ";" is what follows "grid".
    if (!code.ends_with(';')) return {};
    const std::string body = Trim(code.substr(0, code.size() - 1));
    for (std::size_t i = 0; i < code.size();) {
        if (!IsWordChar(code[i])) {
            ++i;
            continue;
        }
        std::size_t end = i;
        while (end < code.size() && IsWordChar(code[end])) ++end;
        std::size_t at = SkipSpaces(code, end);
        if (at < code.size() && code[at] == '[') {
            if (const std::size_t close = code.find(']', at); close != std::string_view::npos)
                at = SkipSpaces(code, close + 1);
        }
        // Braces count as a value only when the statement ends with them, as in "int count{0};".
        const bool braced = at < code.size() && code[at] == '{' && body.ends_with('}') &&
                            code.find('}', at) < code.size() - 1;
        // The last case is a word with just the closing ";" after it.
        if (at < code.size() && (code[at] == '=' || braced || at + 1 == code.size()))
            return std::string(code.substr(i, end - i));
        i = end;
    }
    return {};
}

/// The function that a field holds, from its end: "= &Function;" or "= &Function<...>;". Empty for any other.
std::string HeldFunction(std::string_view code) {
    // Each "=" is tried in turn, because an earlier one may belong to something else in the
    // declaration. A qualified name such as "&Math::Abs" gives nothing, as the "::Abs" left over
    // is neither empty nor in angle brackets.
    for (std::size_t equals = code.find('='); equals != std::string_view::npos;
         equals = code.find('=', equals + 1)) {
        const std::size_t begin = SkipSpaces(code, equals + 1) + 1;
        // When nothing follows the "=", begin is one past the end of the text, so this test must
        // come before the character is read.
        if (begin > code.size() || code[begin - 1] != '&') continue;
        std::size_t end = begin;
        while (end < code.size() && IsWordChar(code[end])) ++end;
        const std::string rest = Trim(code.substr(end));
        if (end == begin || !rest.ends_with(';')) continue;
        const std::string arguments = Trim(rest.substr(0, rest.size() - 1));
        if (arguments.empty() || (arguments.size() >= 2 && arguments.front() == '<' &&
                                  arguments.back() == '>' && arguments.find(';') == std::string::npos))
            return std::string(code.substr(begin, end - begin));
    }
    return {};
}

/// Whether the text declares a name alone or with its value: "y = 0".
bool IsDeclarator(std::string_view text) {
    // Member uses this on the pieces after a comma: "y = 0" passes, while "int y" fails because a
    // second word follows the first.
    std::size_t at = 0;
    while (at < text.size() && IsWordChar(text[at])) ++at;
    if (at == 0) return false;
    at = SkipSpaces(text, at);
    return at == text.size() || text[at] == '=';
}

/// The code of a line without its comment, and the `///<` comment that ends it, if any.
std::pair<std::string, std::string> SplitComment(const std::string& line) {
    for (std::size_t i = 0; i + 1 < line.size(); ++i) {
        const char c = line[i];
        if (OpensText(line, i)) {
            // Quoted text is stepped over with its escapes, so the slashes in "a//b" do not begin
            // a comment. The loop stops on the closing quote and the outer one moves past it.
            for (++i; i < line.size() && line[i] != c; ++i) {
                if (line[i] == '\\') ++i;
            }
        } else if (c == '/' && line[i + 1] == '/') {
            const std::string comment = line.substr(i);
            // A plain "//" comment is cut off the code too, but its text is not kept as a
            // description.
            return {line.substr(0, i), comment.starts_with("///<") ? CommentText(comment) : ""};
        }
    }
    return {line, ""};
}

// The net change of depth, leaving out braces in quoted text: "class Door {" gives 1, "};" gives
// -1 and "int Get() { return 1; }" gives 0.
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
    // Tells a function from a field for Member. In "std::function<void(int)> done;" the round
    // bracket lies at depth 1 and is passed over, so this is a field. In "int size = Count(3);"
    // the "=" comes first and ends the search, while the signs of "operator==" do not.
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
        // The value of depth_ for statements directly inside. A deeper one means a function's body
        // or an initializer.
        int depth;         ///< Inside its braces.
        bool isEnum;
    };

    void Take(const std::string& line) {
        ++line_;
        // Keeps the first line of a statement that runs over several, so that the recorded place
        // is where the declaration begins.
        if (statement_.empty()) start_ = line_;
        const std::string trimmed = Trim(line);
        // Comment lines, blank lines, directives and access labels are handled here only between
        // statements. Once a statement has begun, each line is joined to it.
        if (statement_.empty()) {
            if (trimmed.starts_with("///") && !trimmed.starts_with("///<")) {
                comment_ += (comment_.empty() ? "" : " ") + CommentText(trimmed);
                return;
            }
            // A blank line ends the reach of a group's comment.
            if (trimmed.empty()) group_.clear();
            // Returns before the comment is cleared, so a formatting switch may stand between a
            // doc comment and its declaration.
            if (trimmed.starts_with("// clang-format")) return;
            if (trimmed.empty() || trimmed.starts_with("//") || trimmed.starts_with('#') ||
                std::regex_match(trimmed, kAccess)) {
                // A directive that goes on to the next line keeps the pending comment; any other
                // line that gets here drops it.
                if (!trimmed.starts_with("#") || !trimmed.ends_with('\\')) comment_.clear();
                return;
            }
        }
        const auto [code, trailing] = SplitComment(line);
        if (!trailing.empty()) trailing_ = trailing;
        // The lines of an enum are read one at a time and do not pass through statement_, since
        // its values end in commas, which Complete does not wait for.
        const bool inEnum = !scopes_.empty() && scopes_.back().isEnum && depth_ == scopes_.back().depth;
        if (inEnum) {
            // "Up, Down, Left," declares three, which the comment above the line speaks for.
            const std::string above = comment_;
            for (const std::string& value : SplitTopLevel(Trim(code))) {
                comment_ = above;
                EnumValue(value);
            }
            // The closing brace lowers the depth here, and Close then takes the enum off the
            // stack.
            depth_ += CountBraces(code);
            Close();
            return;
        }
        // The space keeps the last word of one line from joining the first word of the next.
        statement_ += " " + code;
        if (!Complete()) return;
        const std::string statement = Trim(statement_);
        statement_.clear();
        if (depth_ == (scopes_.empty() ? 0 : scopes_.back().depth) || !scopes_.empty()) Declare(statement);
        comment_.clear();
        trailing_.clear();
    }

    // An open round bracket holds the statement back, so "void Move(int x," waits for its other
    // parameters. After that, a brace anywhere is enough, so a function's head is declared at its
    // opening brace and the lines of its body follow as statements of their own.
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

    // Empty in a namespace or outside any scope, where a name is stored without a class before it.
    std::string Owner() const {
        return !scopes_.empty() && AtMemberLevel() ? scopes_.back().name : std::string();
    }

    // Statements inside bodies come here too, because their braces must be counted. For those
    // atMembers is false, so they add no class, enum, function or field.
    void Declare(const std::string& statement) {
        const bool atMembers = AtMemberLevel();
        std::string code = statement;
        // Strips one template head after another, because the patterns for classes and aliases
        // match only at the start of the code.
        while (code.starts_with("template") && std::regex_search(code, kTemplate)) {
            const std::size_t open = code.find('<');
            const std::size_t close = Matching(code, open);
            if (close == std::string::npos) break;
            code = Trim(code.substr(close + 1));
        }
        std::smatch match;
        const int change = CountBraces(code);
        if (atMembers && (code.starts_with("class") || code.starts_with("struct")) &&
            std::regex_search(code, match, kClass)) {
            const std::string name = match[1];
            if (match[2].matched) {
                for (const std::string& base : SplitTopLevel(match[2].str())) {
                    // Without the access words, "public virtual Prop" leaves the base's name for
                    // SimpleName.
                    std::string bare = std::regex_replace(base, kBaseWords, "");
                    bases_[name].push_back(SimpleName(bare));
                }
            }
            // Recorded as a name of its own only when documented; its bases are kept either way.
            if (!comment_.empty())
                members_.emplace(name, Declarations::Declared{name, {}, {}, comment_, false});
            // The depth changes before the scope is pushed, so the scope holds the depth inside
            // its braces. A class in a namespace at depth 1 gets 2, and its "};" brings the depth
            // back to 1, below 2, at which Close removes it.
            depth_ += change;
            // A class whose braces close on the same line, as `struct ScrollEvent final : Event<Vector2>
            // {};`, holds no members.
            if (change > 0) scopes_.push_back({name, depth_, false});
            Close();
            return;
        }
        if (atMembers && code.starts_with("enum") && std::regex_search(code, match, kEnum)) {
            const std::string name = match[1];
            if (!comment_.empty())
                members_.emplace(name, Declarations::Declared{name, {}, {}, comment_, false});
            // Pushed before any value is read, as EnumValue takes the enum's name from the top of
            // the stack.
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
        if (code.starts_with("namespace") && std::regex_search(code, kNamespace)) {
            depth_ += change;
            // The empty name makes Owner empty, so members of a namespace are stored as free ones.
            // "namespace a::b {" opens one brace and so makes one scope.
            scopes_.push_back({"", depth_, false});
            Close();
            return;
        }
        // The "using " in the key keeps aliases apart from members of the same name. There is no
        // return here: Member skips the statement by its first word, and the depth and comments
        // are settled below.
        if (code.starts_with("using") && std::regex_search(code, match, kAlias)) {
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
        std::smatch match;
        const std::string value = Trim(code);
        if (std::regex_match(value, match, kValue)) {
            // A comment at the end of the value's line wins over the one above it.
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
        if (code.find("/*") != std::string::npos) code = std::regex_replace(code, kNamedInComment, " $1");
        const std::string first = code.substr(0, code.find_first_of(" (<"));
        if (kSkipped.contains(first) || code.starts_with("}") || code.starts_with("{")) return;
        const std::string owner = Owner();
        // "These ...", "Both ...", "Each ..." speak for the declarations that follow, up to a blank line.
        if (!comment_.empty() && std::regex_search(comment_, kForAGroup)) group_ = comment_;
        // The nearest comment wins: the one above, then the one at the end of the line, then the
        // group's.
        const std::string description = !comment_.empty()    ? comment_
                                        : !trailing_.empty() ? trailing_
                                                             : group_;
        const std::size_t bracket = FunctionBracket(code);
        std::string qualifier;
        Declarations::Declared declared;
        declared.description = description;
        if (bracket != std::string::npos) {
            // The name is read backwards from the bracket, past spaces: in "int Count (int x)" it
            // ends before the space and begins after "int ".
            std::size_t end = bracket;
            while (end > 0 && code[end - 1] == ' ') --end;
            std::size_t begin = end;
            while (begin > 0 && IsWordChar(code[begin - 1])) --begin;
            if (begin > 0 && code[begin - 1] == '~') return;
            declared.name = code.substr(begin, end - begin);
            // The name is empty for operators made of signs, such as "operator==", as no word
            // stands before the bracket.
            if (declared.name.empty() || declared.name == "operator" || declared.name.starts_with("TELVAR_"))
                return;
            // A definition out of its class: "void CameraPathCtrl::OnPointReachedByNumber(int number) {".
            if (owner.empty() && begin >= 2 && code.substr(begin - 2, 2) == "::") {
                std::size_t start = begin - 2;
                while (start > 0 && IsWordChar(code[start - 1])) --start;
                qualifier = code.substr(start, begin - 2 - start);
            }
            // Catches conversions such as "operator bool()", where the name read above is "bool".
            if (code.substr(0, begin).find("operator") != std::string::npos) return;
            const std::size_t close = Matching(code, bracket);
            if (close == std::string::npos) return;
            declared.isFunction = true;
            for (const std::string& parameter :
                 SplitTopLevel(code.substr(bracket + 1, close - bracket - 1))) {
                // "(void)" declares no parameters, so it must not count as one.
                if (parameter == "void") continue;
                auto [name, type] = SplitParameter(parameter);
                declared.parameters.push_back(name);
                declared.types.push_back(type);
            }
        } else {
            // "float x = 0, y = 0, width = 0, height = 0;" declares four.
            const std::vector<std::string> declarators = SplitTopLevel(code.substr(0, code.size() - 1));
            if (declarators.size() > 1 && code.find('(') == std::string::npos) {
                for (std::size_t i = 1; i < declarators.size(); ++i) {
                    // One piece that is not a plain name, with or without a value, means the
                    // commas may separate something else, so the whole statement is left out.
                    if (!IsDeclarator(declarators[i])) return;
                }
                for (std::size_t i = 0; i < declarators.size(); ++i) {
                    Declarations::Declared field = declared;
                    // FieldName accepts only text that ends in ";", which the split has taken
                    // away. The first piece still holds the type: "float x = 0" gives "x".
                    field.name = FieldName(declarators[i] + ";");
                    if (field.name.empty()) return;
                    field.order = ++order_;
                    field.where = file_ + ":" + std::to_string(start_);
                    members_.emplace(owner.empty() ? field.name : owner + "::" + field.name, field);
                }
                return;
            }
            declared.name = FieldName(code);
            if (declared.name.empty() || IsTypeWord(declared.name)) return;
            declared.aliasOf = HeldFunction(code);
        }
        declared.isStatic = code.starts_with("static ") || code.find(" static ") != std::string::npos;
        declared.order = ++order_;
        declared.where = file_ + ":" + std::to_string(start_);
        if (!qualifier.empty()) {
            // The definition is stored beside the declaration, under the same "Class::name" key,
            // which a multimap allows. It carries no description, so that text comes from the
            // class.
            declared.description.clear();
            declared.isDefinition = true;
            members_.emplace(qualifier + "::" + declared.name, declared);
            return;
        }
        members_.emplace(owner.empty() ? declared.name : owner + "::" + declared.name, declared);
    }

    // Removes each scope whose braces have closed, and drops the comments so that they do not pass
    // to the next declaration. The group's comment stays, as it speaks for several.
    void Close() {
        while (!scopes_.empty() && depth_ < scopes_.back().depth) scopes_.pop_back();
        comment_.clear();
        trailing_.clear();
    }

    std::multimap<std::string, Declarations::Declared>& members_;
    std::map<std::string, std::vector<std::string>>& bases_;
    const std::string file_;
    std::vector<Scope> scopes_;
    // Empty between statements, which Take relies on to tell a new declaration from one that
    // continues.
    std::string statement_;
    std::string comment_;
    // From "///<" at the end of a line; in a statement of several lines the last one found is
    // kept.
    std::string trailing_;
    std::string group_;  ///< A comment for all the declarations of a group.
    // Braces open at this point, counted from the start of the text. Declare and the enum branch
    // of Take change it.
    int depth_ = 0;
    int line_ = 0;
    int start_ = 0;
    // Shared by all readers, so the numbers go on from one text to the next and follow the order
    // in which ReadDeclarations is called.
    static inline int order_ = 0;
};

}  // namespace

// Adds to both maps without clearing them, so results gather over many calls. Each call has a
// reader of its own, and no open scope or pending comment passes from one text to another.
void ReadDeclarations(const std::string& file, const std::string& text,
                      std::multimap<std::string, Declarations::Declared>& members,
                      std::map<std::string, std::vector<std::string>>& bases) {
    HeaderReader(members, bases, file).Read(text);
}

}  // namespace Telvar::app
