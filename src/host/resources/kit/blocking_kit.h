#pragma once

#include "host/resources/kit/download_kit.h"

namespace Telvar {

/// The download kit's first version: either way of opening an archive waits for its download.
class BlockingKit : public DownloadKit {
public:
    Ref<engine::Archive> NimbraAssetBundle(const std::string& fullPath);
    Ref<engine::ArchiveRequest> NimbraAssetBundleAsync(const std::string& fullPath);

    /// Nothing is ever left to do between two calls.
    void Update() {}

protected:
    using DownloadKit::DownloadKit;

private:
    /// The path to open.
    std::string NimbraAssetBundlePreload(const std::string& fullPath);

    /// One attempt. True when the local copy is there.
    bool DlNowByName(const std::string& shortPath);
};

}  // namespace Telvar
