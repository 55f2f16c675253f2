#pragma once

#include <vector>

#include "base/ref.h"

namespace Telvar {

/// Records to be used again, the latest released first. Resetting one is its user's task.
template <Counted T>
class Pool {
public:
    explicit Pool(int count = 4) { _AllocItem(count); }

    static Pool& Instance() { return Immortal<Pool>(); }

    Ref<T> Claim() {
        if (mList.empty()) _AllocItem(2);
        Ref<T> item = std::move(mList.back());
        mList.pop_back();
        return item;
    }

    /// A record that somebody else still holds is left to them, so it never has two users.
    void Release(Ref<T> item) {
        if (item && item->ReferenceCount() == 1) mList.push_back(std::move(item));
    }

private:
    void _AllocItem(int count) {
        while (count-- > 0) mList.push_back(MakeRef<T>());
    }

    std::vector<Ref<T>> mList;
};

}  // namespace Telvar
