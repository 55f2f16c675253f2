#include <algorithm>
#include <cstdio>
#include <string_view>

#include "app/reference.h"
#include "base/error.h"
#include "base/files.h"

// `make docs`: writes the reference of what scripts see. With --undescribed it also lists, on stderr, the
// declarations that say nothing of what their members do.
int main(int argc, char** argv) {
    const bool listing = argc == 3 && std::string_view(argv[1]) == "--undescribed";
    if (argc != 2 && !listing) {
        std::fprintf(stderr, "usage: telvar_reference [--undescribed] FILE.lua\n");
        return 2;
    }
    try {
        std::vector<std::string> undescribed;
        Telvar::files::Replace(argv[argc - 1], Telvar::app::WriteReference(TELVAR_SOURCE_FOLDER,
                                                                           listing ? &undescribed : nullptr));
        std::ranges::sort(undescribed);
        for (const std::string& line : undescribed) std::fprintf(stderr, "%s\n", line.c_str());
    } catch (const Telvar::Error& error) {
        std::fprintf(stderr, "%s\n", error.what());
        return 1;
    }
    return 0;
}
