#pragma once

#include <string>
#include <string_view>

#include "base/bytes.h"
#include "engine/scene/object.h"
#include "host/resources/load_callbacks.h"

namespace Telvar {

/// Where scripts and the program load assets. Names are taken in any case. An empty asset name stands for
/// the last name of the archive's path, and a null type for any.
///
/// Outside archive mode only blocking loads without a type succeed: they give built-in resources.
class AssetBundleLoader final : public RefCounted {
public:
    using Name = std::string_view;
    using Asset = Ref<engine::Object>;

    /// These call back exactly once with (asset or none, arg), unless a restart comes first. That may happen
    /// before they return. An archive of scenes gives the text "scene".
    static void LoadAsset(Name archive, Name assetName, const Type* type, LoadCallback callback,
                          Ref<script::Function> luaFun, Variant arg);
    static void LuaLoad(Name archive, Name assetName, const Type* type, Ref<script::Function> luaFun,
                        Variant arg);
    static void Load(Name archive, LoadCallback callback, Variant arg = {});
    static void Load(Name archive, Name assetName, const Type* type, LoadCallback callback, Variant arg = {});

    /// These block, and log a failure. With `instantiate` the result is a copy that belongs to the caller;
    /// otherwise it is shared.
    static Asset DownAsset(Name archive, Name assetName, const Type* type, bool instantiate);
    static Asset Down(Name archive, const Type* type, bool instantiate = false);
    static Asset Down(Name archive, Name assetName, const Type* type, bool instantiate = false);
    static Asset UIAssetLoad(Name path, const Type* type) { return Down(path, type); }

    template <class T>
    static Ref<T> Down(Name archive, Name assetName = "", bool instantiate = false) {
        return DownAsset(archive, assetName, &TypeOf<T>(), instantiate).template As<T>();
    }

    /// Only the editor can load by type outside archive mode, so this logs and gives nothing.
    static Asset ResourcesLoadAsset(Name assetName, const Type* type);

    /// A whole file of the device.
    static Bytes loadLanTextureData(std::string_view path);
};

}  // namespace Telvar
