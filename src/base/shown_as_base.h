#pragma once

namespace Telvar {

/// Marks a class whose derived classes are its own business: scripts meet their objects as objects of the
/// nearest registered class, and that is not worth a warning.
struct ShownAsBase {};

}  // namespace Telvar
