#pragma once

#include <string>
#include <string_view>

namespace Telvar::test {

/// A new folder that goes, with all in it, when this does.
class TempFolder {
public:
    /// In the system's folder for temporary files, or in `parent`.
    explicit TempFolder(std::string_view parent = {});
    ~TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::string& Path() const { return path_; }
    std::string operator/(std::string_view relative) const { return path_ + "/" + std::string(relative); }

    /// Makes the folders on the way, and gives the file's full path.
    std::string Write(std::string_view relative, std::string_view content) const;

private:
    std::string path_;
};

}  // namespace Telvar::test
