/*
 * Looks a compiled-in file up by its exact path, one entry after the other.
 */
#include "base/stock.h"

#include "base/error.h"

namespace Telvar {

std::string_view ReadStockFile(std::string_view path) {
    for (const StockFile& file : StockFiles()) {
        if (file.path == path) return file.content;
    }
    throw IoError("there is no stock file \"{}\"", path);
}

}  // namespace Telvar
