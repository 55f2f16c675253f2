#include <cstdio>

#include "base/error.h"
#include "base/files.h"
#include "host/bindings/delegate_factory.h"
#include "host/bindings/lua_binder.h"
#include "script/definitions.h"
#include "script/state.h"

// Writes the reference of what scripts see, from a state filled exactly as a game's is.

namespace Telvar::app {
namespace {

/// The first-use classes too, so that the reference is whole.
constexpr char kOpenFirstUse[] =
    "local keys = {} for key in pairs(package.preload) do if key:find('^Engine%.') then keys[#keys + 1] = "
    "key end end "
    "table.sort(keys) for _, key in ipairs(keys) do require(key) end";

void WriteReference(const char* path) {
    const Ref<script::State> state = MakeRef<script::State>();
    LuaBinder::Bind(*state);
    DelegateFactory::Init();
    state->DoString(kOpenFirstUse, "=reference");
    files::Replace(path, script::WriteDefinitions(*state));
    state->Dispose();
}

}  // namespace
}  // namespace Telvar::app

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: telvar_reference FILE.lua\n");
        return 2;
    }
    try {
        Telvar::app::WriteReference(argv[1]);
    } catch (const Telvar::Error& error) {
        std::fprintf(stderr, "%s\n", error.what());
        return 1;
    }
    return 0;
}
