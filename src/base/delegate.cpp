#include "base/delegate.h"

#include <algorithm>

namespace Telvar {
namespace {

bool AreEqual(const Ref<DelegateTarget>& a, const Ref<DelegateTarget>& b) {
    return a->Equals(*b);
}

}  // namespace

AnyDelegate::AnyDelegate(Targets targets) {
    if (targets.empty()) return;
    list_ = MakeRef<SharedList>();
    list_->targets = std::move(targets);
}

const AnyDelegate::Targets& AnyDelegate::InvocationList() const {
    static const Targets kNone;
    return list_ ? list_->targets : kNone;
}

AnyDelegate AnyDelegate::Plus(const AnyDelegate& other) const {
    Targets targets = InvocationList();
    std::erase_if(targets, [](const Ref<DelegateTarget>& target) { return target->IsExpired(); });
    targets.insert(targets.end(), other.InvocationList().begin(), other.InvocationList().end());
    return AnyDelegate(std::move(targets));
}

AnyDelegate AnyDelegate::Minus(const AnyDelegate& other) const {
    Targets targets = InvocationList();
    const auto run = std::ranges::find_end(targets, other.InvocationList(), AreEqual);
    targets.erase(run.begin(), run.end());
    return AnyDelegate(std::move(targets));
}

bool AnyDelegate::operator==(const AnyDelegate& other) const {
    return std::ranges::equal(InvocationList(), other.InvocationList(), AreEqual);
}

}  // namespace Telvar
