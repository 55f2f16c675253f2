#pragma once

#include <unordered_map>

#include "script/bridge.h"

namespace Telvar {

/// Turns script functions into typed delegates, and takes such delegates apart again. It never releases a
/// function that a component hands it: the component keeps that, and releases it by its own rules.
class DelegateFactory {
public:
    using DelegateCreate = script::DelegateType::Creator;

    /// For every new script state, before any of its scripts runs.
    static void Init() { Register(); }

    /// Fills the registry, and the binding runtime's slots, from the table of callback types.
    static void Register();
    static int RegisteredCount() { return static_cast<int>(dict.size()); }

    /// Never empty: without a live function, this gives the type's do-nothing default. Delegates for the
    /// same function (and self table) are equal. Throws for a type that is not registered.
    template <class D>
    static D CreateDelegate(const Ref<script::Function>& func) {
        return D::FromList(Registered(script::DelegateTypeOf<D>()).Create(func));
    }

    template <class D>
    static D CreateDelegate(const Ref<script::Function>& func, const Ref<script::Table>& self) {
        return D::FromList(Registered(script::DelegateTypeOf<D>()).Create(func, self, true));
    }

    /// Without the first entry for that function, which is released at the next release step.
    template <class D>
    static D RemoveDelegate(const D& obj, const Ref<script::Function>& func) {
        return D::FromList(script::WithoutFunction(obj, func));
    }

    /// Without the first entry that equals `dg`, whose function and self table are released likewise.
    template <class D>
    static D RemoveDelegate(const D& obj, const D& dg) {
        return D::FromList(script::WithoutDelegate(obj, dg));
    }

private:
    static const script::DelegateType& Registered(const script::DelegateType& type);

    static inline std::unordered_map<const script::DelegateType*, DelegateCreate> dict;
};

}  // namespace Telvar
