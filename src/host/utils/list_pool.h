#pragma once

#include <deque>
#include <vector>

#include "base/log.h"
#include "base/ref.h"

namespace Telvar {

/// Owns its elements and lends them out, the latest returned first.
template <class E>
class ObjectPool {
public:
    using Hook = void (*)(E&);

    explicit ObjectPool(Hook onGet = nullptr, Hook onRelease = nullptr)
        : m_ActionOnGet(onGet), m_ActionOnRelease(onRelease) {}

    E& Get() {
        if (m_Stack.empty()) m_Stack.push_back(&all_.emplace_back());
        E& element = *m_Stack.back();
        m_Stack.pop_back();
        if (m_ActionOnGet) m_ActionOnGet(element);
        return element;
    }

    /// An element that comes back twice in a row is logged, and kept once.
    void Release(E& element) {
        if (!m_Stack.empty() && m_Stack.back() == &element) {
            Log::Error("Internal error. Trying to destroy object that is already released to pool.");
            return;
        }
        if (m_ActionOnRelease) m_ActionOnRelease(element);
        m_Stack.push_back(&element);
    }

    int countAll() const { return static_cast<int>(all_.size()); }
    int countInactive() const { return static_cast<int>(m_Stack.size()); }
    int countActive() const { return countAll() - countInactive(); }

private:
    std::deque<E> all_;
    std::vector<E*> m_Stack;
    Hook m_ActionOnGet;
    Hook m_ActionOnRelease;
};

/// Scratch lists, which come out empty but with the room that they had.
template <class T>
class ListPool {
public:
    static std::vector<T>& Get() { return s_ListPool().Get(); }
    static void Release(std::vector<T>& list) { s_ListPool().Release(list); }

private:
    struct Store : ObjectPool<std::vector<T>> {
        Store() : Store::ObjectPool(nullptr, [](std::vector<T>& list) { list.clear(); }) {}
    };

    static Store& s_ListPool() { return Immortal<Store>(); }
};

}  // namespace Telvar
