/*
 * Works on C++ as plain text, in two ways: character walks that keep a bracket depth, and regular
 * expressions for lambda heads and names. The walks step over quoted text by the rule in
 * OpensText, so brackets and commas inside a string do not count. Lambda brings the pieces
 * together: an expression finds the head, Matching finds the ends of the parameter list and the
 * body, and SplitTopLevel and SplitParameter take the list apart. The functions share nothing but
 * the constant expressions and the word set above them, and give back copies of the text.
 */
#include "app/source_reading.h"

#include <regex>
#include <set>

namespace Telvar::app::reading {
namespace {

// The group keeps what follows the brackets, which tells Lambda whether there is a parameter list
// to read.
const std::regex kIntroducer(R"(\[[^\[\]]*\]\s*(\(|\{|mutable|->))");
const std::regex kNamedInComment(R"(/\*\s*(\w+)\s*\*/)");
const std::regex kQualified(R"(((?:\w+(?:<[^<>()]*>)?::)+)(\w+))");
const std::regex kBare(R"((?:^|[,(<])\s*&?([A-Za-z_]\w*)\s*(?:<[^<>()]*>)?\s*(?:[,)>]|$))");

const std::set<std::string, std::less<>> kTypeWords = {
    "int",     "float",    "double",  "bool",     "char",     "long",   "short",    "unsigned", "signed",
    "void",    "auto",     "const",   "size_t",   "uint8_t",  "int8_t", "uint16_t", "int16_t",  "uint32_t",
    "int32_t", "uint64_t", "int64_t", "char16_t", "volatile", "struct", "class",    "typename"};

}  // namespace

std::string Trim(std::string_view text) {
    const std::size_t first = text.find_first_not_of(" \t\r\n");
    if (first == std::string_view::npos) return {};
    const std::size_t last = text.find_last_not_of(" \t\r\n");
    return std::string(text.substr(first, last - first + 1));
}

bool IsWordChar(char c) {
    return std::isalnum(static_cast<unsigned char>(c)) || c == '_';
}

// The test for 0 comes before the look at the previous character, which does not exist at the
// start.
bool OpensText(std::string_view code, std::size_t at) {
    return code[at] == '"' ||
           (code[at] == '\'' && (at == 0 || !std::isdigit(static_cast<unsigned char>(code[at - 1]))));
}

// Counts brackets of the one kind found at `at`, and passes over the other kinds. In "f(a, (b))"
// from 1 the depth goes 1, 2, 1, 0, which gives 8. The character at `at` must be an opening
// bracket, as anything unknown is taken for a brace.
std::size_t Matching(std::string_view text, std::size_t at) {
    const char open = text[at];
    const char close = open == '(' ? ')' : open == '<' ? '>' : open == '[' ? ']' : '}';
    int depth = 0;
    for (std::size_t i = at; i < text.size(); ++i) {
        const char c = text[i];
        if (OpensText(text, i)) {
            for (++i; i < text.size() && text[i] != c; ++i) {
                // Skips the escaped character, so that \" does not end the text early.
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

// All four kinds of brackets share one depth. "a, f(b, c)" gives "a" and "f(b, c)".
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
    // An empty last part is dropped while an empty one between commas stays: "a,,b" gives three
    // parts, "a," gives one, and empty text none.
    if (const std::string last = Trim(text.substr(start)); !last.empty()) parts.push_back(last);
    return parts;
}

std::string SimpleName(std::string_view type) {
    std::string name = Trim(type);
    // The template arguments go first, or the search for the last "::" would land inside them:
    // "std::vector<ui::Image>" must give "vector".
    if (const std::size_t angle = name.find('<'); angle != std::string::npos) name.resize(angle);
    if (const std::size_t colons = name.rfind("::"); colons != std::string::npos) name.erase(0, colons + 2);
    return Trim(name);
}

bool IsTypeWord(std::string_view word) {
    return kTypeWords.contains(word);
}

std::pair<std::string, std::string> SplitParameter(std::string parameter) {
    int depth = 0;
    for (std::size_t i = 0; i < parameter.size(); ++i) {
        const char c = parameter[i];
        if (c == '(' || c == '<' || c == '[' || c == '{') ++depth;
        if (c == ')' || c == '>' || c == ']' || c == '}') --depth;
        // Cuts off a default value. An equals sign inside brackets belongs to the type and is
        // left.
        if (c == '=' && depth == 0) {
            parameter = Trim(parameter.substr(0, i));
            break;
        }
    }
    std::size_t end = parameter.size();
    // Steps back over array bounds to the end of the name: for "int cells[4]" `end` goes from 12
    // to 9, giving "cells" and "int". Any other closing sign, as in "Image&", means that there is
    // no name.
    while (end > 0 && !IsWordChar(parameter[end - 1])) {
        if (parameter[end - 1] != ']') return {"", parameter};
        end = parameter.rfind('[', end - 1);
        if (end == std::string::npos) return {"", parameter};
    }
    std::size_t begin = end;
    while (begin > 0 && IsWordChar(parameter[begin - 1])) --begin;
    const std::string word = parameter.substr(begin, end - begin);
    const std::string before = Trim(parameter.substr(0, begin));
    // The last word is part of the type when nothing stands before it, or in forms such as
    // "engine::Image", "unsigned int" and "const Image". The whole text is then the type, with an
    // empty name.
    if (before.empty() || before.ends_with("::") || IsTypeWord(word) || before == "const" ||
        std::isdigit(static_cast<unsigned char>(word.empty() ? '0' : word[0])))
        return {"", parameter};
    return {word, before};
}

std::string CommentText(std::string_view line) {
    std::string text = Trim(line);
    while (!text.empty() && text[0] == '/') text.erase(0, 1);
    // The "<" of a trailing "///<" comment goes as well.
    if (!text.empty() && text[0] == '<') text.erase(0, 1);
    return Trim(text);
}

std::optional<std::pair<std::vector<std::pair<std::string, std::string>>, std::string>> Lambda(
    std::string_view text) {
    const std::string copy(text);
    std::smatch match;
    if (!std::regex_search(copy, match, kIntroducer)) return std::nullopt;
    std::vector<std::pair<std::string, std::string>> parameters;
    // The last character of the match, which is the opening bracket itself when a list or a body
    // follows directly.
    std::size_t body = match.position(0) + match.length(0) - 1;
    if (match[1] == "(") {
        const std::size_t close = Matching(copy, body);
        if (close == std::string::npos) return std::nullopt;
        for (const std::string& parameter : SplitTopLevel(copy.substr(body + 1, close - body - 1)))
            parameters.push_back(SplitParameter(std::regex_replace(parameter, kNamedInComment, " $1")));
        body = close;
    }
    const std::size_t brace = copy.find('{', body);
    // With no closing brace, the count below wraps round to more than what is left, and the body
    // runs to the end of the text. With no opening brace the body is empty.
    const std::size_t end = brace == std::string::npos ? std::string::npos : Matching(copy, brace);
    return std::pair{parameters, brace == std::string::npos ? "" : copy.substr(brace, end - brace + 1)};
}

std::vector<std::pair<std::string, std::string>> NamedMembers(std::string_view text) {
    std::vector<std::pair<std::string, std::string>> found;
    const std::string copy(text);
    for (auto it = std::sregex_iterator(copy.begin(), copy.end(), kQualified); it != std::sregex_iterator();
         ++it) {
        std::string scope = (*it)[1];
        // Drops the trailing "::", which would otherwise leave SimpleName with nothing after the
        // last colons.
        scope.resize(scope.size() - 2);
        found.emplace_back(SimpleName(scope), (*it)[2]);
    }
    // Names without a class come after all qualified ones, so the result does not follow the order
    // in the text.
    for (auto it = std::sregex_iterator(copy.begin(), copy.end(), kBare); it != std::sregex_iterator(); ++it)
        found.emplace_back("", (*it)[1]);
    return found;
}

}  // namespace Telvar::app::reading
