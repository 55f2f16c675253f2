#pragma once

namespace Telvar {

/// Reserved: windows are the scripts' business.
class CustomWindow {};

}  // namespace Telvar
