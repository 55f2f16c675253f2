#pragma once

#include <cstddef>

namespace Telvar::test {

/// How often this thread has called operator new.
std::size_t AllocationCount();

/// The bytes that the whole process has allocated and not freed.
std::size_t HeapInUse();

template <class Work>
std::size_t AllocationsIn(Work&& work) {
    const std::size_t before = AllocationCount();
    work();
    return AllocationCount() - before;
}

}  // namespace Telvar::test
