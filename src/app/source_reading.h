#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Telvar::app::reading {

// Reading our own C++ by its text, as the reference needs it: brackets, texts and comments, names and
// parameters. None of this parses C++; it reads the forms that the house writes.

bool IsWordChar(char c);

/// Whether a text or a character opens at `at`: `'` after a digit separates digits, as in 60'000.
bool OpensText(std::string_view code, std::size_t at);

std::string Trim(std::string_view text);

/// The closing bracket that matches the opening one at `at`, skipping texts; npos when there is none.
std::size_t Matching(std::string_view text, std::size_t at);

/// Splits at the commas that no bracket encloses.
std::vector<std::string> SplitTopLevel(std::string_view text);

/// A type's name without namespaces and template arguments: "engine::ui::Image" gives "Image".
std::string SimpleName(std::string_view type);

/// Whether the word belongs to a type rather than names something: "int", "const", "size_t", ...
bool IsTypeWord(std::string_view word);

/// The name of one declared parameter and its type, from "const Ref<Material>& material = nullptr".
std::pair<std::string, std::string> SplitParameter(std::string parameter);

/// Whether a parameter of that type is one that scripts get as a further result rather than pass: a
/// reference to a plain value that may change. `isCounted` tells the classes of objects.
template <class IsCounted>
bool IsOutput(std::string_view type, const IsCounted& isCounted) {
    const std::string trimmed = Trim(type);
    if (!trimmed.ends_with('&') || trimmed.ends_with("&&") || trimmed.starts_with("const ")) return false;
    return !isCounted(SimpleName(trimmed.substr(0, trimmed.size() - 1)));
}

/// Comment text without its slashes.
std::string CommentText(std::string_view line);

/// The parameters of the first lambda in the text, and its body.
std::optional<std::pair<std::vector<std::pair<std::string, std::string>>, std::string>> Lambda(
    std::string_view text);

/// "&engine::ui::Image::SetColor" gives {"Image", "SetColor"}; a name without a class gives {"", name}.
std::vector<std::pair<std::string, std::string>> NamedMembers(std::string_view text);

}  // namespace Telvar::app::reading
