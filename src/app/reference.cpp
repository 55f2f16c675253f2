#include "app/reference.h"

#include "app/declarations.h"
#include "host/bindings/callback_types.h"
#include "host/bindings/delegate_factory.h"
#include "host/bindings/lua_binder.h"
#include "script/definitions.h"
#include "script/file_loader.h"
#include "script/state.h"

namespace Telvar::app {
namespace {

/// The first-use classes too, so that the reference is whole.
constexpr char kOpenFirstUse[] =
    "local keys = {} for key in pairs(package.preload) do if key:find('^Engine%.') then keys[#keys + 1] = "
    "key end end "
    "table.sort(keys) for _, key in ipairs(keys) do require(key) end";

std::vector<script::DefinitionNotes::Callback> CallbackShapes() {
    std::vector<script::DefinitionNotes::Callback> callbacks;
    for (const CallbackType& row : CallbackTypes())
        callbacks.push_back(
            {std::string(row.scope) + "." + std::string(row.name), row.FlattenedName(), &row.signature});
    return callbacks;
}

}  // namespace

std::string WriteReference(const std::string& sourceFolder, std::vector<std::string>* undescribed) {
    script::FileLoader loader;
    loader.searchPaths = {sourceFolder + "/stock/lua/?.lua"};
    const Ref<script::State> state = MakeRef<script::State>();
    LuaBinder::Bind(*state);
    DelegateFactory::Init();
    state->DoString(kOpenFirstUse, "=reference");

    const Declarations declarations(sourceFolder);
    script::DefinitionNotes notes;
    notes.runtime = script::DescribeRuntime(*state, [&] { state->Start(); });
    notes.callbacks = CallbackShapes();
    notes.describe = [&](const script::ClassRecord* record, const std::string& scope, const std::string& name,
                         int overload, const script::Overload* form, bool takesSelf) {
        script::DefinitionNotes::Member member =
            declarations.Describe(record, scope, name, overload, form, takesSelf);
        if (undescribed && member.description.empty() && overload <= 0)
            undescribed->push_back((member.where.empty() ? "?" : member.where) + " " + scope + name);
        return member;
    };
    notes.more = declarations.ScriptHooks() + declarations.Modules(*state);
    std::string text = script::WriteDefinitions(*state, notes);
    state->Dispose();
    return text;
}

}  // namespace Telvar::app
