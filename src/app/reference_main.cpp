#include <algorithm>
#include <cstdio>
#include <string_view>

#include "app/checker_config.h"
#include "app/reference.h"
#include "base/error.h"
#include "base/files.h"

// `make docs`: writes the reference of what scripts see and, when a second file is named, the checker's
// configuration from it. With --undescribed it also lists, on stderr, the declarations that say nothing of
// what their members do.
int main(int argc, char** argv) {
    const bool listing = argc > 1 && std::string_view(argv[1]) == "--undescribed";
    const int files = argc - 1 - (listing ? 1 : 0);
    if (files < 1 || files > 2) {
        std::fprintf(stderr, "usage: telvar_reference [--undescribed] FILE.lua [FILE.luacheckrc]\n");
        return 2;
    }
    const char* reference = argv[argc - files];
    try {
        std::vector<std::string> undescribed;
        const std::string text =
            Telvar::app::WriteReference(TELVAR_SOURCE_FOLDER, listing ? &undescribed : nullptr);
        Telvar::files::Replace(reference, text);
        if (files == 2) Telvar::files::Replace(argv[argc - 1], Telvar::app::WriteCheckerConfiguration(text));
        std::ranges::sort(undescribed);
        for (const std::string& line : undescribed) std::fprintf(stderr, "%s\n", line.c_str());
    } catch (const Telvar::Error& error) {
        std::fprintf(stderr, "%s\n", error.what());
        return 1;
    }
    return 0;
}
