#include "host/utils/common.h"

namespace Telvar {

std::string Common::ByteToString(const Bytes& data) {
    return ToValidUtf8(AsText(data));
}

}  // namespace Telvar
