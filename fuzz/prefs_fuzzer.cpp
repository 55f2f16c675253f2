// The preference store's file "userInfoLocalFile": the hexadecimal text of an enciphered JSON object. The
// input is tried as such a file, and as the content that a file holds. What is saved must read back the same.

#include <nlohmann/json.hpp>
#include <optional>

#include "base/json.h"
#include "fuzzer.h"
#include "host/utils/utils.h"

namespace Telvar::fuzz {
namespace {

using Json = nlohmann::json;

const std::string kKey = "0pen5ame";

/// As the store reads its file: anything else than an object is a damaged file.
std::optional<Json> Loaded(const std::string& file) {
    try {
        Json values = JsonNode::Parse(Utils::DES_Decrypt(file, kKey), "file").Raw();
        if (values.is_object()) return values;
    } catch (const Error& error) {
        Log::Info("refused: {}", error.what());
    }
    return std::nullopt;
}

/// As the store writes its file.
std::string Saved(const Json& values) {
    return Utils::DES_Encrypt(values.dump(-1, ' ', /*ensure_ascii=*/true, Json::error_handler_t::replace),
                              kKey);
}

}  // namespace

std::vector<std::string> Seeds() {
    const std::string values = R"({"level":3,"volume":0.25,"name":"安","big":4294967296,"small":-1e-30})";
    return {values, Utils::DES_Encrypt(values, kKey), "{}", "0123456789abcdef"};
}

void Try(std::string_view input) {
    for (const std::string& file : {std::string(input), Utils::DES_Encrypt(std::string(input), kKey)}) {
        Refuses([&] {
            if (const std::optional<Json> values = Loaded(file))
                Require(Loaded(Saved(*values)) == values, "what is saved reads back the same");
        });
    }
}

}  // namespace Telvar::fuzz
