#pragma once

#include "host/resources/kit/background_kit.h"
#include "host/resources/kit/blocking_kit.h"

// The download kit's four versions, and the selector through which everybody reaches the latest:
//
//     Ref<engine::Archive> archive = Nimbra::Instance().NimbraAssetBundle(fullPath);
//     Ref<NimbraAssetBundleCreateRequest> request = Nimbra::Instance().NimbraAssetBundleAsync(fullPath);

namespace Telvar {

/// The one object of a version.
template <class Kit, KitVersion kVersion>
class KitOfVersion final : public Kit {
public:
    KitOfVersion() : Kit(kVersion) {}
    static KitOfVersion& Instance() { return Immortal<KitOfVersion>(); }

    bool IsUseNimbra() const requires(kVersion >= KitVersion::V3) { return this->IsOn(); }

    /// The save directory, which may also hold a resource package. Empty while it has never been set.
    const std::string& publicGetNimbraSavePath() const requires(kVersion >= KitVersion::V3) {
        return this->SavePath();
    }
};

namespace NimbraSDK_V1 {
using NimbraSDK = KitOfVersion<BlockingKit, KitVersion::V1>;
}
namespace NimbraSDK_V2 {
using NimbraSDK = KitOfVersion<BackgroundKit, KitVersion::V2>;
}
namespace NimbraSDK_V3 {
using NimbraSDK = KitOfVersion<BackgroundKit, KitVersion::V3>;
}
namespace NimbraSDK_V4 {
using NimbraSDK = KitOfVersion<BackgroundKit, KitVersion::V4>;
}

struct Nimbra {
    static NimbraSDK_V4::NimbraSDK& Instance() { return NimbraSDK_V4::NimbraSDK::Instance(); }
};

}  // namespace Telvar
