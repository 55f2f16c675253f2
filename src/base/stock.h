#pragma once

#include <span>
#include <string_view>

namespace Telvar {

/// A file of the repository's stock/ folder, compiled into the program.
struct StockFile {
    std::string_view path;  ///< Relative to stock/.
    std::string_view content;
};

/// All of them, sorted by path.
std::span<const StockFile> StockFiles();

/// Throws IoError when there is no such file.
std::string_view ReadStockFile(std::string_view path);

}  // namespace Telvar
