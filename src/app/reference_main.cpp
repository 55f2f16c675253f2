#include <cstdio>

#include "app/reference.h"
#include "base/error.h"
#include "base/files.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: telvar_reference FILE.lua\n");
        return 2;
    }
    try {
        Telvar::files::Replace(argv[1], Telvar::app::WriteReference(TELVAR_SOURCE_FOLDER));
    } catch (const Telvar::Error& error) {
        std::fprintf(stderr, "%s\n", error.what());
        return 1;
    }
    return 0;
}
