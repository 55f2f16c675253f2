/*
 * Scans the text of one source file with patterns and appends a record for each script
 * registration it recognises. ReadRegistrations first notes where each owner, a class or a
 * namespace, is opened, and then makes four passes: over member calls on a builder, helpers that
 * take a name and a member, helpers that take a builder and names, and RegisterFunction. A
 * registration belongs to the nearest owner opened before it in the text. The records therefore
 * come out grouped by pass, not in the order of the file, and unrecognised forms are skipped
 * silently.
 */
#include "app/registration_reader.h"

#include <regex>
#include <set>

#include "app/source_reading.h"
#include "base/text.h"

namespace Telvar::app {
using namespace reading;
namespace {

// Words that kCall's pattern may also match but that open an owner or are read by another pass;
// without this set they would be recorded as members.
const std::set<std::string, std::less<>> kNotMembers = {
    "RegisterFunction", "Class", "StaticClass", "OpenNamespace", "HiddenClass", "Enum", "Row"};

// Ends on the bracket after the word, which tells the reader whether template arguments come
// first. The bracket also makes the word match whole, so "StaticProperty" is not taken for
// "Static".
const std::regex kMember(
    R"(\.(?:template\s+)?(Method|Static|Property|StaticProperty|Variable|ReadOnly|Event|Value|Constant|Constructor|Add)\s*(<|\())");
// A search over a whole file tries every place in it, and `\b` at each is slow: the patterns that open on a
// word take the character before it instead.
const std::regex kFunction(R"((?:^|\W)RegisterFunction\s*\()");
// At most one group matches: a StaticClass name, an OpenNamespace path, or the type in a call such
// as Name<Type>(state. With none matched, the text ends on the "<" that opens the owner's template
// arguments.
const std::regex kOwner(
    R"re((?:^|\W)(?:(?:Class|HiddenClass|Enum|ClassBuilder|RegisterList)\s*<|StaticClass\s*\(\s*"(\w+)"|OpenNamespace\s*\(\s*"([\w.]*)"|\w+<([\w:]+)>\s*\(\s*state\b))re");
// The character before the word may not be a dot, which leaves calls such as .Method("name", &...)
// to kMember.
const std::regex kCall(R"re((?:^|[^.\w])(\w+)\(\s*"(\w+)"\s*,\s*(&|\[))re");
// Takes only statements whose arguments after the first are all quoted names. A first argument
// called state is refused.
const std::regex kNamed(
    R"re((?:^|\W)\w+\s*(?:<([^;()]*?)>)?\s*\(\s*(?!state\b)\w+\s*,\s*("\w+"(?:\s*,\s*"\w+")*)\s*\)\s*;)re");
const std::regex kQuoted(R"re("(\w+)")re");

/// What a registration says of its member where no declaration does: a `///<` comment at the end of the line
/// where it ends, or `///` lines right above the line where it starts.
std::string RegistrationComment(const std::string& text, std::size_t start, std::size_t end) {
    // The end may lie several lines below the start, so the trailing comment is looked for on the
    // line where the registration closes.
    const std::size_t lineEnd = text.find('\n', end);
    const std::string last =
        text.substr(end, lineEnd == std::string::npos ? std::string::npos : lineEnd - end);
    if (const std::size_t at = last.find("///<"); at != std::string::npos)
        return CommentText(last.substr(at));
    std::string description;
    // A match may begin with the line break before its word. The search includes that position, so
    // the line above is still the right one.
    std::size_t above = text.rfind('\n', start);
    while (above != std::string::npos && above > 0) {
        const std::size_t previous = text.rfind('\n', above - 1);
        const std::size_t from = previous == std::string::npos ? 0 : previous + 1;
        const std::string line = Trim(text.substr(from, above - from));
        // A "///<" comment belongs to the code on its own line, so it ends the climb.
        if (!line.starts_with("///") || line.starts_with("///<")) break;
        description = CommentText(line) + (description.empty() ? "" : " " + description);
        // The first line of the text has just been read, and there is nothing above it.
        if (previous == std::string::npos) break;
        above = previous;
    }
    return description;
}

}  // namespace

void ReadRegistrations(const std::string& file, const std::string& text,
                       std::vector<Declarations::Registered>& registered) {
    struct Head {
        std::size_t at;
        std::string owner;
    };
    // Filled in the order of the text, which OwnerAt relies on.
    std::vector<Head> heads;
    for (auto it = std::sregex_iterator(text.begin(), text.end(), kOwner); it != std::sregex_iterator();
         ++it) {
        const std::smatch& match = *it;
        const std::size_t at = match.position(0);
        if (match[1].matched) {
            heads.push_back({at, match[1]});
        } else if (match[2].matched) {
            // The script's dots become "::" so that SimpleName gets the path in the form of a C++
            // name.
            heads.push_back({at, SimpleName(Replace(match[2].str(), ".", "::"))});
        } else if (match[3].matched) {
            heads.push_back({at, SimpleName(match[3].str())});
        } else {
            // The match ends on "<", so its last character is the bracket to pair.
            const std::size_t open = at + match.length(0) - 1;
            const std::size_t close = Matching(text, open);
            if (close == std::string::npos) continue;
            const std::vector<std::string> arguments = SplitTopLevel(text.substr(open + 1, close - open - 1));
            // The owner is the first template argument; any that follow, such as a base class, are
            // ignored.
            if (!arguments.empty()) heads.push_back({at, SimpleName(arguments.front())});
        }
    }
    // The last head before the position wins, and the end of an owner's scope is not looked at.
    // Before the first head the owner is empty.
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
        // In .Add<&Canvas::mode>("mode") the first bracket holds "&Canvas::mode"; the search then
        // moves on to the round bracket with the arguments.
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
        // A constructor has no quoted name among its arguments. Scripts know it as New, and its
        // template arguments are kept as the text.
        if (one.kind == "Constructor") {
            one.scriptName = "New";
            one.text = templateArguments;
        } else if (one.kind == "Add") {
            // A field named by its template argument: `.Add<&Canvas::mode>("mode")`.
            const std::vector<std::string> parts = SplitTopLevel(arguments);
            // Other calls named Add are common, so a quoted name and template arguments are both
            // required.
            if (parts.empty() || !parts[0].starts_with('"') || templateArguments.empty()) continue;
            one.kind = "Variable";
            one.scriptName = parts[0].substr(1, parts[0].size() - 2);
            // Rebuilt as the arguments of a Variable call, "mode", &Canvas::mode, so that both
            // ways of writing a field give the same record.
            one.text = parts[0] + ", " + templateArguments;
        } else {
            const std::vector<std::string> parts = SplitTopLevel(arguments);
            // A name that is not a literal cannot be known from the text.
            if (parts.empty() || !parts[0].starts_with('"')) continue;
            one.scriptName = parts[0].substr(1, parts[0].size() - 2);
        }
        registered.push_back(std::move(one));
    }
    // Helpers that take the name and the member, as `add("SetDelay", &Tween::SetDelay, {})`.
    for (auto it = std::sregex_iterator(text.begin(), text.end(), kCall); it != std::sregex_iterator();
         ++it) {
        if (kNotMembers.contains((*it)[1].str())) continue;
        // Starts at the word, not at the match, whose first character may itself be an opening
        // bracket.
        const std::size_t open = text.find('(', it->position(1));
        const std::size_t close = Matching(text, open);
        if (close == std::string::npos) continue;
        registered.push_back({OwnerAt(it->position(0)), "Call", (*it)[2],
                              text.substr(open + 1, close - open - 1), file,
                              RegistrationComment(text, it->position(0), close)});
    }
    // Helpers that take the builder and the names, as `AddProgress<float, &TransferState::ratio>(members,
    // "ratio")`: the member that the template arguments name, or a `///<` comment at the end of the line.
    for (auto it = std::sregex_iterator(text.begin(), text.end(), kNamed); it != std::sregex_iterator();
         ++it) {
        // Template arguments are kept only if they contain "&" and so can name a member; plain
        // types are dropped.
        const std::string named = (*it)[1].str().find('&') == std::string::npos ? "" : (*it)[1].str();
        const std::string names = (*it)[2];
        // The position of the closing semicolon, so that a comment after it on the same line is
        // found.
        const std::size_t end = it->position(0) + it->length(0) - 1;
        // Each quoted name gets its own record, and all of them share the template arguments and
        // the comment.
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
        // The name is the second argument and at least one more must follow it; anything shorter
        // is not a registration of this form.
        if (parts.size() < 3 || !parts[1].starts_with('"')) continue;
        registered.push_back({OwnerAt(it->position(0)), "Function", parts[1].substr(1, parts[1].size() - 2),
                              text.substr(open + 1, close - open - 1), file,
                              RegistrationComment(text, it->position(0), close)});
    }
}

}  // namespace Telvar::app
