/*
 * Lets equal requests for a script function as a callback share one bridge, and takes such
 * callbacks out of delegates again. Create looks in the owning state's bridges_ before it makes a
 * bridge and caches it. That map holds plain pointers, so a bridge removes its own entry when it
 * dies.
 */
#include "script/bridge.h"

#include <algorithm>

#include "base/error.h"
#include "script/state.h"

namespace Telvar::script {
namespace {

std::uint64_t KeyOf(const Function& function, const Ref<Table>& self, bool withSelf) {
    const auto number = static_cast<std::uint64_t>(function.Number());
    // Function 7 with table 3 gives (7 << 32) + 3, and with an absent table 7 << 32; without a
    // self argument the key is just 7.
    return withSelf ? (number << 32) + (self ? self->Number() : 0) : number;
}

template <class T>
bool SameOrBothAbsent(const Ref<T>& a, const Ref<T>& b) {
    return a == b || (!a && !b);
}

/// Takes out the first entry whose bridge matches, and hands that bridge to `removed`.
template <class Matches, class Removed>
AnyDelegate WithoutFirst(const AnyDelegate& delegate, Matches matches, Removed removed) {
    AnyDelegate::Targets entries = delegate.InvocationList();
    const auto found = std::ranges::find_if(entries, [&](const Ref<DelegateTarget>& entry) {
        const BridgeCore* bridge = BridgeCore::Of(entry);
        return bridge && matches(*bridge);
    });
    if (found == entries.end()) return delegate;
    // This must come before the erase, which may release the last reference to the bridge.
    removed(*BridgeCore::Of(*found));
    entries.erase(found);
    return AnyDelegate(std::move(entries));
}

}  // namespace

BridgeCore::~BridgeCore() {
    // A bridge that was never cached, or was replaced under its key, has no cachedIn_ and leaves
    // the map alone.
    if (cachedIn_) cachedIn_->bridges_.erase(key_);
}

BridgeCore* BridgeCore::Of(const Ref<DelegateTarget>& entry) {
    auto* bridge = dynamic_cast<BridgeCore*>(entry.Get());
    // A bridge with only its table left still counts, so callers cannot take its function for
    // granted.
    return bridge && (bridge->function || bridge->self) ? bridge : nullptr;
}

bool BridgeCore::SameAs(const BridgeCore& other) const {
    return this == &other || (function && function == other.function && SameOrBothAbsent(self, other.self));
}

BridgeCore* BridgeCore::FindCached(const Ref<Function>& function, const Ref<Table>& self, bool withSelf) {
    const auto& bridges = function->Owner()->bridges_;
    const auto found = bridges.find(KeyOf(*function, self, withSelf));
    if (found == bridges.end()) return nullptr;

    // Reference numbers are reused: the entry may be for a function or a table that is long released.
    BridgeCore* bridge = found->second;
    return bridge->function == function && SameOrBothAbsent(bridge->self, self) ? bridge : nullptr;
}

void BridgeCore::Cache() {
    cachedIn_ = function->Owner();
    key_ = KeyOf(*function, self, withSelf);
    // The replaced bridge may live on in some delegate. Clearing its cachedIn_ keeps its
    // destructor from erasing the new entry.
    if (BridgeCore* replaced = std::exchange(cachedIn_->bridges_[key_], this)) replaced->cachedIn_ = nullptr;
}

AnyDelegate DelegateType::Create(const Ref<Function>& function, const Ref<Table>& self, bool withSelf) const {
    if (!creator) throw ArgumentError("Delegate {} not register", Name());
    // The default has no function to form a key from, so it is never cached.
    if (!function) return creator(nullptr, nullptr, withSelf);

    if (BridgeCore* cached = BridgeCore::FindCached(function, self, withSelf)) {
        // The key ignores the callback type. A type with the same signature can share the bridge;
        // another one is refused for as long as the bridge lives.
        if (!accepts(cached->Target())) {
            throw InvalidCastError(
                "cannot bind the function as {}: it is in use as a callback of another signature", Name());
        }
        return AnyDelegate({&cached->Target()});
    }
    AnyDelegate delegate = creator(function, self, withSelf);
    BridgeCore::Of(delegate.InvocationList().front())->Cache();
    return delegate;
}

AnyDelegate WithoutFunction(const AnyDelegate& delegate, const Ref<Function>& function) {
    // The self table is not compared, so the first entry for the function goes, whichever table it
    // is bound to.
    return WithoutFirst(
        delegate, [&](const BridgeCore& bridge) { return bridge.function == function; },
        [](const BridgeCore& bridge) { bridge.function->ReleaseLater(); });
}

AnyDelegate WithoutDelegate(const AnyDelegate& delegate, const AnyDelegate& entry) {
    // Of a delegate with several entries, only the last one is looked for. Testing `entry` first
    // keeps back() off an empty list.
    const BridgeCore* wanted = entry ? BridgeCore::Of(entry.InvocationList().back()) : nullptr;
    if (!wanted) return delegate.Minus(entry);
    return WithoutFirst(
        delegate, [&](const BridgeCore& bridge) { return bridge.SameAs(*wanted); },
        [](const BridgeCore& bridge) {
            bridge.function->ReleaseLater();
            if (bridge.self) bridge.self->ReleaseLater();
        });
}

}  // namespace Telvar::script
