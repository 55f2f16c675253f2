#pragma once

#include <string>
#include <string_view>

// Log lines may carry colour tags, `<color=#rrggbb>` or `<color=#rrggbbaa>` up to `</color>`, which a log
// viewer shows as colours. A console shows them so too when it is a terminal.

namespace Telvar {

enum class ColourTags {
    AsWritten,  ///< A file or a pipe gets the line as it was logged.
    Coloured,   ///< A terminal gets colours in place of the tags.
    Removed,    ///< A terminal where NO_COLOR is set gets the text alone.
};

/// How a stream shows the tags. `noColour` is the value of NO_COLOR, or null where it is unset; like an
/// unset one, an empty one asks for nothing.
ColourTags ColourTagsFor(bool isTerminal, const char* noColour);

/// The line as a stream of that kind shows it. Anything that is not a whole colour tag stays as it is, and
/// no colour outlasts the line.
std::string ShowColourTags(std::string_view line, ColourTags style);

}  // namespace Telvar
