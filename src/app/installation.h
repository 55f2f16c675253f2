#pragma once

#include <map>
#include <optional>
#include <string>

#include "app/game_files.h"
#include "app/platform_layout.h"

namespace Telvar::app {

/// A folder of one platform's installed files. It keeps a list of them, so that an update removes what the
/// game no longer has and touches nothing else.
class Installation {
public:
    /// None for a folder without the list. A damaged list is a FormatError.
    static std::optional<Installation> Open(const std::string& folder);

    static Installation Write(const std::string& folder, const PlatformLayout& layout, const Files& content);

    /// Installs a copy for a player that writes among its own files. What that player has changed stays
    /// until the game brings a new version of the same file.
    Installation CopyTo(const std::string& folder) const;

    const std::string& Folder() const { return folder_; }
    const PlatformLayout& Layout() const { return *layout_; }
    std::size_t FileCount() const { return digests_.size(); }

private:
    Installation(std::string folder, const PlatformLayout& layout)
        : folder_(std::move(folder)), layout_(&layout) {}

    std::string PathOf(const std::string& name) const { return folder_ + "/" + name; }
    void Put(const std::string& name, ByteView content) const;
    void Succeed(const std::optional<Installation>& previous) const;

    std::string folder_;
    const PlatformLayout* layout_;
    std::map<std::string, std::string> digests_;  ///< By file name.
};

/// A short text that changes when the content does. It guards against accidents, not against attacks.
std::string DigestOf(std::string_view content);

}  // namespace Telvar::app
