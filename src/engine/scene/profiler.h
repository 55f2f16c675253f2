#pragma once

#include <string_view>

namespace Telvar::engine {

/// Named spans of the program's own time, for finding where a frame goes. They are measured by the
/// machine's steady clock, not the engine's, which stands still under a fixed step. Samples nest; a name
/// adds up the time and the number of its closed samples. Main thread only.
class Profiler {
public:
    /// Opens a sample of that name, inside any that is open.
    static void BeginSample(std::string_view name);

    /// Closes the innermost open sample. Throws StateError when none is open.
    static void EndSample();

    /// Of the closed samples of that name; 0 for a name never closed.
    static double Seconds(std::string_view name);
    /// How many samples of that name were closed; 0 for a name never closed.
    static int Count(std::string_view name);

    /// How many samples are open and not yet ended.
    static int OpenSamples();

    /// Forgets every total, and every sample still open.
    static void Clear();
};

}  // namespace Telvar::engine
