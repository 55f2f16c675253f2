#pragma once

#include <cstdint>
#include <memory>

#include "engine/scene/object.h"

namespace Telvar::engine {

/// An object of which the graphics device keeps a copy. The copy is made when the object is first drawn,
/// so nothing here needs a device, and it goes with the object.
class GraphicsResource : public Object {
public:
    struct DeviceCopy {
        virtual ~DeviceCopy() = default;
        std::uint32_t revision = 0;  ///< Of the object, when it was copied.
    };

    /// Never 0; it grows with every change.
    std::uint32_t Revision() const { return revision_; }

    /// For the device alone.
    std::unique_ptr<DeviceCopy>& OnDevice() const { return copy_; }

protected:
    void Changed() { ++revision_; }
    void Release() override { copy_.reset(); }

private:
    std::uint32_t revision_ = 1;
    mutable std::unique_ptr<DeviceCopy> copy_;
};

}  // namespace Telvar::engine
