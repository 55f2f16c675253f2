#pragma once

#include <string>

#include "base/delegate.h"
#include "script/reference.h"

namespace Telvar::script {

/// What every bridge has, whatever its signature: the script function behind a delegate, and the table
/// that it gets as its first argument, if any. script/typed_bridge.h has the rest.
class BridgeCore {
public:
    BridgeCore(Ref<Function> f, Ref<Table> s, bool passesSelf)
        : function(std::move(f)), self(std::move(s)), withSelf(passesSelf) {}
    BridgeCore(const BridgeCore&) = delete;
    BridgeCore& operator=(const BridgeCore&) = delete;
    virtual ~BridgeCore();

    virtual DelegateTarget& Target() = 0;

    /// Null for an entry that was not made from a script function, or holds nothing live any more.
    static BridgeCore* Of(const Ref<DelegateTarget>& entry);

    bool SameAs(const BridgeCore& other) const;

    /// A state keeps, weakly, one bridge for each function and self table.
    static BridgeCore* FindCached(const Ref<Function>& function, const Ref<Table>& self, bool withSelf);
    void Cache();

    const Ref<Function> function;
    const Ref<Table> self;
    const bool withSelf;

private:
    friend State;

    State* cachedIn_ = nullptr;
    std::uint64_t key_ = 0;
};

/// What the runtime knows of a callback type. Until its creator slot is filled, no script function can
/// become a delegate of it.
struct DelegateType {
    /// Makes a delegate on a new bridge; without a live function, gives the type's do-nothing default.
    using Creator = AnyDelegate (*)(const Ref<Function>& function, const Ref<Table>& self, bool withSelf);

    const Type& type;
    bool (*accepts)(const DelegateTarget&);  ///< Whether the target has this type's signature.
    Creator creator = nullptr;
    std::string registeredName;

    /// What scripts call it: a type that was never registered is just a function to them.
    std::string Name() const { return registeredName.empty() ? "function" : registeredName; }

    /// As the creator, but equal requests share one bridge, and so give equal delegates. Throws when the
    /// type is not registered, or the function already has a bridge of another signature.
    AnyDelegate Create(const Ref<Function>& function, const Ref<Table>& self = nullptr,
                       bool withSelf = false) const;
};

template <class D>
DelegateType& DelegateTypeOf() {
    static DelegateType& type =
        *new DelegateType{TypeOf<D>(), [](const DelegateTarget& target) {
                              return dynamic_cast<const Callable<typename D::Signature>*>(&target) != nullptr;
                          }};
    return type;
}

/// A delegate as scripts hold it.
struct DelegateBox final : RefCounted {
    DelegateBox(const DelegateType& t, AnyDelegate d) : type(t), delegate(std::move(d)) {}

    const DelegateType& type;
    const AnyDelegate delegate;
};

/// Without the first entry whose bridge holds that function; the function is queued for release.
AnyDelegate WithoutFunction(const AnyDelegate& delegate, const Ref<Function>& function);

/// Without the first entry on the same bridge as `entry`; its function and self table are queued for
/// release. For an entry that no script function is behind, this is plain removal.
AnyDelegate WithoutDelegate(const AnyDelegate& delegate, const AnyDelegate& entry);

}  // namespace Telvar::script
