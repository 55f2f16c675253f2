#include "app/checker_config.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

#include <algorithm>
#include <map>
#include <regex>
#include <set>
#include <sstream>

namespace Telvar::app {
namespace {

/// A table that scripts reach, or one of its fields.
struct Entry {
    std::map<std::string, Entry> fields;
    bool settable = false;
    bool anyField = false;  ///< A table that the game's scripts define, or an object that a field holds.
};

struct Field {
    bool settable = false;
    std::string object;  ///< The class of the object that it holds, if any.
};

/// What the reference says of one class or table: its members, and its base.
struct Shape {
    std::map<std::string, Field> members;
    std::string base;
};

const std::regex kClass(R"(^---@class ([\w.]+)(?:\s*:\s*([\w.]+))?)");
const std::regex kField(R"(^---@field (\w+) )");
const std::regex kType(R"(^---@type ([\w.]+))");
const std::regex kTable(R"(^(local )?([\w.]+) = (?:\{\}|[\w.]+)$)");
const std::regex kFunction(R"(^function ([\w.:]+)\()");
const std::regex kWord(R"([A-Za-z_]\w*)");

const std::set<std::string, std::less<>> kPlainTypes = {"number", "integer", "string",  "boolean",
                                                        "any",    "number?", "string?", "boolean?"};

constexpr std::string_view kHostCalls = "-- The functions that the host calls";
constexpr std::string_view kModules = "-- The modules that";

constexpr std::string_view kKeywords[] = {"and", "break",    "do",     "else", "elseif", "end",   "false",
                                          "for", "function", "if",     "in",   "local",  "nil",   "not",
                                          "or",  "repeat",   "return", "then", "true",   "until", "while"};

/// The reference, read back: the tables that scripts reach, and what each class holds.
class ReferenceReader {
public:
    explicit ReferenceReader(std::string_view reference) {
        std::istringstream lines{std::string(reference)};
        for (std::string line; std::getline(lines, line);) Take(line);
    }

    /// The globals that scripts read, and those that they define for the host to call.
    std::pair<Entry, Entry> Globals() const {
        Entry readable, defined;
        for (const auto& [path, isGlobal] : tables_) {
            if (!isGlobal) continue;
            Entry& entry = At(hooks_.contains(path) ? defined : readable, path);
            entry.settable = hooks_.contains(path);
            Fill(entry, path, 1);
            entry.anyField = entry.settable && !entry.fields.empty();
        }
        return {readable, defined};
    }

private:
    void Take(const std::string& line) {
        if (line.starts_with(kHostCalls)) inHostCalls_ = true;
        if (line.starts_with(kModules)) inHostCalls_ = false;
        std::smatch match;
        if (std::regex_search(line, match, kClass)) {
            class_ = match[1];
            shapes_[class_].base = match[2].matched ? BaseOf(match[2]) : "";
        } else if (std::regex_search(line, match, kField)) {
            Field& field = shapes_[class_].members[match[1]];
            field.settable = line.find(" @read-only") == std::string::npos;
            // Scripts reach the members of what the field holds, which the checker does not follow.
            const std::string type = line.substr(match.length(0), line.find(" @") - match.length(0));
            if (!kPlainTypes.contains(type)) field.object = type.substr(0, type.find_first_of("|?<"));
        } else if (std::regex_search(line, match, kType)) {
            type_ = match[1];
        } else if (std::regex_match(line, match, kTable)) {
            const std::string path = match[2];
            tables_[path] = !match[1].matched;
            if (!type_.empty() || !class_.empty()) classOf_[path] = !type_.empty() ? type_ : class_;
            Member(path);
            if (inHostCalls_) hooks_.insert(path);
            type_.clear();
            class_.clear();
        } else if (std::regex_search(line, match, kFunction)) {
            const std::string name = match[1];
            // A global function is a table of its own, without fields.
            if (name.find_first_of(".:") == std::string::npos) tables_.emplace(name, true);
            Member(name);
            if (inHostCalls_) hooks_.insert(name);
        }
    }

    /// "Engine.SceneObject:Find" and "Engine.SceneObject.Find" are members of the table Engine.SceneObject.
    void Member(const std::string& path) {
        const std::size_t at = path.find_last_of(".:");
        if (at != std::string::npos)
            shapes_[path.substr(0, at)].members.emplace(path.substr(at + 1), Field{inHostCalls_, ""});
        // A function of a table that no line makes, as `coroutine.wait`, adds to a global of the language's.
        const std::string root = path.substr(0, path.find_first_of(".:"));
        if (root != path) tables_.emplace(root, true);
    }

    /// "List<number>" gives "List".
    static std::string BaseOf(const std::string& base) { return base.substr(0, base.find('<')); }

    static Entry& At(Entry& root, const std::string& path) {
        Entry* entry = &root;
        for (std::size_t start = 0; start <= path.size();) {
            const std::size_t dot = std::min(path.find('.', start), path.size());
            entry = &entry->fields[path.substr(start, dot - start)];
            start = dot + 1;
        }
        return *entry;
    }

    /// The members of the table, of its class and of that class's bases; and for `depth` levels, those of the
    /// objects that its fields hold, past which an object takes any field.
    void Fill(Entry& entry, const std::string& path, int depth) const {
        std::vector<std::string> shapes = {path};
        if (const auto found = classOf_.find(path); found != classOf_.end() && found->second != path)
            shapes.push_back(found->second);
        std::set<std::string> seen;
        for (std::size_t i = 0; i < shapes.size(); ++i) {
            const auto found = shapes_.find(shapes[i]);
            if (found == shapes_.end() || !seen.insert(shapes[i]).second) continue;
            for (const auto& [name, member] : found->second.members) {
                Entry& field = entry.fields[name];
                field.settable = field.settable || member.settable;
                if (member.object.empty()) continue;
                if (depth > 0 && shapes_.contains(member.object)) {
                    Fill(field, member.object, depth - 1);
                } else {
                    field.settable = field.anyField = true;
                }
            }
            if (!found->second.base.empty()) shapes.push_back(found->second.base);
        }
    }

    std::map<std::string, Shape> shapes_;         ///< By class, and by table.
    std::map<std::string, bool> tables_;          ///< Whether each is a global's.
    std::map<std::string, std::string> classOf_;  ///< Of each table.
    std::set<std::string> hooks_;
    std::string class_;
    std::string type_;
    bool inHostCalls_ = false;
};

std::string Key(const std::string& name) {
    const bool word = std::regex_match(name, kWord);
    const bool keyword = std::ranges::find(kKeywords, name) != std::end(kKeywords);
    return word && !keyword ? name : fmt::format("[\"{}\"]", name);
}

/// One entry of a luacheck table of globals: `settableDefault` is what luacheck takes for a field that does
/// not say, read-only in `read_globals` and settable in `globals`.
void Write(std::string& text, const std::string& name, const Entry& entry, int depth, bool settableDefault) {
    const std::string indent(4 * depth, ' ');
    std::vector<std::string> options;
    if (entry.settable != settableDefault)
        options.push_back(entry.settable ? "read_only = false" : "read_only = true");
    if (entry.anyField) options.push_back("other_fields = true");
    if (entry.fields.empty()) {
        text += fmt::format("{}{} = {{{}}},\n", indent, Key(name), fmt::join(options, ", "));
        return;
    }
    options.push_back("fields = {");
    text += fmt::format("{}{} = {{{}\n", indent, Key(name), fmt::join(options, ", "));
    for (const auto& [field, each] : entry.fields) Write(text, field, each, depth + 1, settableDefault);
    text += indent + "}},\n";
}

}  // namespace

std::string WriteCheckerConfiguration(std::string_view reference) {
    const auto [readable, defined] = ReferenceReader(reference).Globals();
    std::string text =
        "-- What scripts see of the host, for luacheck, written by `make docs`:\n"
        "--   luacheck --config docs/telvar.luacheckrc lua/\n"
        "std = \"lua51\"\n\n"
        "-- The host's, which scripts read and call; a field that scripts may set says so.\n"
        "read_globals = {\n";
    for (const auto& [name, entry] : readable.fields) Write(text, name, entry, 1, false);
    text +=
        "}\n\n"
        "-- The functions that the host calls in the game's scripts, which the scripts define.\n"
        "globals = {\n";
    for (const auto& [name, entry] : defined.fields) Write(text, name, entry, 1, true);
    return text + "}\n";
}

}  // namespace Telvar::app
