#include "engine/scene/object.h"

#include <vector>

#include "base/error.h"
#include "base/log.h"
#include "base/type.h"
#include "engine/scene/time.h"

namespace Telvar::engine {
namespace {

struct Destruction {
    struct Order {
        Ref<Object> object;
        double due;
    };
    std::vector<Order> orders;
    std::vector<Ref<Object>> graveyard;
};

int lastInstanceId = 0;

}  // namespace

Object::Object() : instanceId_(++lastInstanceId) {}

void Object::RequireAlive() const {
    if (!IsAlive()) ThrowNullReference(typeid(*this));
}

void Object::Kill() {
    if (!IsAlive()) return;
    MarkDead();
    Immortal<Destruction>().graveyard.emplace_back(this);
    Release();
}

Ref<Object> Object::Duplicate() const {
    throw StateError("a {} cannot be cloned", SimpleName(typeid(*this)));
}

void Destroy(const Ref<Object>& object, float delay) {
    if (object) Immortal<Destruction>().orders.push_back({object, Time::ExactGameTime() + delay});
}

/// Destroys at once, not at the end of the frame. A missing object is ignored.
void DestroyNow(const Ref<Object>& object) {
    if (const Ref<Object> kept = object) kept->Dismantle();
}

Ref<Object> CloneObject(const Object& original) {
    original.RequireAlive();
    return original.Duplicate();
}

void detail::RunDestruction() {
    auto& [orders, graveyard] = Immortal<Destruction>();
    // Destruction steps may give further orders, which this frame carries out as well.
    for (std::size_t i = 0; i < orders.size(); ++i) {
        if (orders[i].due > Time::ExactGameTime()) continue;
        const Ref<Object> object = std::move(orders[i].object);
        RunLogged([&] { DestroyNow(object); });
    }
    std::erase_if(orders, [](const Destruction::Order& order) { return !order.object; });

    while (!graveyard.empty()) {
        const Ref<Object> last = std::move(graveyard.back());
        graveyard.pop_back();
    }
}

}  // namespace Telvar::engine
