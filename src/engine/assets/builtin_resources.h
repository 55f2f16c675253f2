#pragma once

#include <string_view>

#include "base/type.h"
#include "engine/scene/object.h"

namespace Telvar::engine {

class AssetRequest;

/// The assets that are there without any archive being loaded: those of the game's assets/builtin/, and
/// behind them those of stock/builtin/ and, as shaders/, stock/shaders/. Paths start below these folders, in
/// any case, with or without the extension. An asset is made once and shared.
class BuiltinResources {
public:
    /// Empty when there is none of that type; null stands for any. A bad file throws.
    static Ref<Object> Load(std::string_view path, const Type* type = nullptr);
    /// Like Load, but in the background: the request gives the asset when it is done.
    static Ref<AssetRequest> LoadAsync(std::string_view path, const Type* type = nullptr);

    template <class T>
    static Ref<T> Load(std::string_view path) {
        return Load(path, &TypeOf<T>()).template As<T>();
    }
};

}  // namespace Telvar::engine
