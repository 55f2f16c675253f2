#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <random>

#include "base/files.h"
#include "fuzzer.h"
#include "support/temp_folder.h"

#define CALLED_FROM_OUTSIDE extern "C" [[gnu::visibility("default")]]

extern "C" std::size_t LLVMFuzzerMutate(char* data, std::size_t size, std::size_t room);

namespace Telvar::fuzz {
namespace {

/// libFuzzer clears this section before each input, and keeps the inputs that count something new in it.
[[gnu::section("__libfuzzer_extra_counters"), gnu::used]] alignas(64) std::uint8_t visits[1 << 16];

const test::TempFolder& ScratchFolder() {
    static const test::TempFolder folder;
    return folder;
}

/// Changing bytes seldom turns a number that is written out into one at the edge of a range.
void ReplaceANumber(std::string& text, std::minstd_rand& random) {
    static constexpr const char* kEdges[] = {
        "0",          "-1",          "1",          "2",     "3",      "64",  "255",  "8192",  "65536",
        "2147483647", "-2147483648", "4294967296", "1e-30", "0.0001", "1e9", "3e38", "-3e38", "1e300"};
    const std::size_t first = text.find_first_of("0123456789", random() % text.size());
    if (first == text.npos) return;
    const std::size_t end = text.find_first_not_of("0123456789.", first);
    text.replace(first, end - first, kEdges[random() % std::size(kEdges)]);
}

}  // namespace

std::string Scratch(std::string_view name) {
    return ScratchFolder() / name;
}

std::string WriteScratch(std::string_view name, std::string_view content) {
    std::filesystem::remove(Scratch(name));
    return ScratchFolder().Write(name, content);
}

std::string_view TakePart(std::string_view& input, std::string_view divider) {
    const std::string_view part = input.substr(0, input.find(divider));
    input.remove_prefix(std::min(input.size(), part.size() + divider.size()));
    return part;
}

/// The compiler calls this in every basic block.
CALLED_FROM_OUTSIDE void __wrap___sanitizer_cov_trace_pc() {
    const auto place = reinterpret_cast<std::uintptr_t>(__builtin_return_address(0));
    std::uint8_t& count = visits[place * 0x9E3779B97F4A7C15 >> 48];
    count += count < UINT8_MAX;
}

/// The last argument is a corpus folder, which gets the seeds, or an input to try again with the log on.
CALLED_FROM_OUTSIDE int LLVMFuzzerInitialize(int* count, char*** arguments) {
    const std::string corpus = (*arguments)[*count - 1];
    if (!files::IsFolder(corpus)) return 0;
    Log::SetEnabled(false);
    int number = 0;
    for (const std::string& seed : Seeds()) files::Replace(fmt::format("{}/seed-{}", corpus, ++number), seed);
    return 0;
}

CALLED_FROM_OUTSIDE std::size_t LLVMFuzzerCustomMutator(char* data, std::size_t size, std::size_t room,
                                                        unsigned seed) {
    std::minstd_rand random(seed);
    if (size == 0 || random() % 2) return LLVMFuzzerMutate(data, size, room);
    std::string text(data, size);
    ReplaceANumber(text, random);
    return text.copy(data, room);
}

CALLED_FROM_OUTSIDE int LLVMFuzzerTestOneInput(const char* data, std::size_t size) {
    Refuses([&] { Try({data, size}); });
    return 0;
}

}  // namespace Telvar::fuzz
