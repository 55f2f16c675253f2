#pragma once

#include <algorithm>
#include <span>
#include <vector>

#include "base/collections.h"
#include "base/delegate.h"
#include "base/error.h"

namespace Telvar {

/// What scripts do to a list with callbacks of their own. Each operation works on the items as they were when
/// it began, so a callback may change the list; Sort and RemoveAll, which would undo that change, then throw
/// StateError instead. An error leaves the list alone, and a missing callback is an ArgumentError.
template <class T>
class ListAlgorithms {
public:
    using Match = Predicate<T>;

    /// Where the first item that matches is, from 0; -1 when none does.
    static int FindIndex(const List<T>& list, const Match& match) { return First(Begin(list, match), match); }
    /// Where the last item that matches is, from 0; -1 when none does.
    static int FindLastIndex(const List<T>& list, const Match& match) {
        return Last(Begin(list, match), match);
    }
    /// The first item that matches; the zero of T when none does.
    static T Find(const List<T>& list, const Match& match) { return Found(Begin(list, match), match, First); }
    /// The last item that matches; the zero of T when none does.
    static T FindLast(const List<T>& list, const Match& match) {
        return Found(Begin(list, match), match, Last);
    }

    /// Whether any item matches.
    static bool Exists(const List<T>& list, const Match& match) { return FindIndex(list, match) >= 0; }
    /// Whether every item matches; true for an empty list.
    static bool TrueForAll(const List<T>& list, const Match& match) {
        return std::ranges::all_of(Begin(list, match), match);
    }

    /// A new list of the items that match, in their order.
    static Ref<List<T>> FindAll(const List<T>& list, const Match& match) {
        return MakeRef<List<T>>(Those(Begin(list, match), match, true));
    }

    /// Calls the function with each item, in order.
    static void ForEach(const List<T>& list, const Action<T>& action) {
        for (const T& item : Begin(list, action)) action(item);
    }

    /// Removes the items that match; how many it removed.
    static int RemoveAll(List<T>& list, const Match& match) {
        const Items before = Begin(list, match);
        Commit(list, before, Those(before, match, false));
        return static_cast<int>(before.size()) - list.Count();
    }

    /// Sorts the items by the comparison, keeping the order of equal ones. A comparison that contradicts
    /// itself gives the same items in some order.
    static void Sort(List<T>& list, const Comparison<T>& compare) {
        const Items before = Begin(list, compare);
        Commit(list, before, Sorted(before, compare));
    }

private:
    using Items = std::vector<T>;

    static Items Begin(const List<T>& list, const AnyDelegate& callback) {
        if (!callback) throw ArgumentError("a function is expected");
        return list.items;
    }

    static void Commit(List<T>& list, const Items& before, Items after) {
        // By their bytes, since a vector with a NaN in it does not equal itself.
        if (!std::ranges::equal(as_bytes(std::span(before)), as_bytes(std::span(list.items)))) {
            throw StateError("the list was changed by its own callback");
        }
        list.items = std::move(after);
    }

    static int First(const Items& items, const Match& match) {
        const auto found = std::ranges::find_if(items, match);
        return found == items.end() ? -1 : static_cast<int>(found - items.begin());
    }

    static int Last(const Items& items, const Match& match) {
        return static_cast<int>(items.rend() - std::find_if(items.rbegin(), items.rend(), match)) - 1;
    }

    static T Found(const Items& items, const Match& match, int (*search)(const Items&, const Match&)) {
        const int index = search(items, match);
        return index < 0 ? T() : items[index];
    }

    static Items Those(const Items& items, const Match& match, bool matching) {
        Items chosen;
        for (const T& item : items) {
            if (match(item) == matching) chosen.push_back(item);
        }
        return chosen;
    }

    // The standard sorts trust the comparison to stop them at the ends of the range. A merge does not.
    static Items Sorted(std::span<const T> items, const Comparison<T>& compare) {
        if (items.size() < 2) return {items.begin(), items.end()};
        const Items front = Sorted(items.first(items.size() / 2), compare);
        const Items back = Sorted(items.subspan(items.size() / 2), compare);
        Items merged(items.size());
        std::ranges::merge(front, back, merged.begin(),
                           [&](const T& a, const T& b) { return compare(b, a) > 0; });
        return merged;
    }
};

}  // namespace Telvar
