#pragma once

#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "base/error.h"
#include "base/log.h"

// Each NAME_fuzzer.cpp defines Seeds and Try. See docs/testing.md.

namespace Telvar::fuzz {

/// Sound inputs to start from.
std::vector<std::string> Seeds();

/// May refuse the input with an Error. Any other exception is a finding.
void Try(std::string_view input);

/// Makes a broken promise a finding.
inline void Require(bool holds, const char* promise) {
    if (holds) return;
    std::fprintf(stderr, "broken promise: %s\n", promise);
    std::abort();
}

/// Whether the work threw an Error.
template <class Work>
bool Refuses(Work&& work) {
    try {
        work();
        return false;
    } catch (const Error& error) {
        Log::Info("refused: {}", error.what());
        return true;
    }
}

/// The path of a name in this process's scratch folder.
std::string Scratch(std::string_view name);

/// Writes a new file there, and gives its path.
std::string WriteScratch(std::string_view name, std::string_view content);

/// Stands between the parts of an input that is several files.
inline const std::string kDivider = "\n====\n";

/// Takes a part and its divider off the front.
std::string_view TakePart(std::string_view& input, std::string_view divider = kDivider);

}  // namespace Telvar::fuzz
