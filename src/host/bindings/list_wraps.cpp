#include "base/list_algorithms.h"
#include "engine/ui/event_data.h"
#include "host/bindings/runtime_wraps.h"
#include "host/world/pk_area_info.h"
#include "script/binding.h"

namespace Telvar {
namespace {

/// Where the first item equal to the one given is, from 0; -1 when there is none.
template <class T>
int IndexOf(const List<T>& list, const T& item) {
    const auto found = std::ranges::find(list.items, item);
    return found == list.items.end() ? -1 : static_cast<int>(found - list.items.begin());
}

/// Removes the first item equal to the one given; whether there was one.
template <class T>
bool Remove(List<T>& list, const T& item) {
    const int index = IndexOf(list, item);
    if (index >= 0) list.RemoveAt(index);
    return index >= 0;
}

/// Adds the items given at the end, in their order.
template <class T>
void AddRange(List<T>& list, const std::vector<T>& items) {
    list.items.insert(list.items.end(), items.begin(), items.end());
}

/// Counting, indexing, adding and clearing come with every list.
template <class T>
script::ClassBuilder<List<T>> RegisterList(script::State& state, const char* name) {
    using Algorithms = ListAlgorithms<T>;
    return state.Class<List<T>, AnyList>(name)
        .template Constructor<>()                ///< An empty list.
        .template Constructor<std::vector<T>>()  ///< A list that holds a copy of the items given.
        .Method("AddRange", &AddRange<T>)
        .Method("Remove", &Remove<T>)
        .Method("IndexOf", &IndexOf<T>)
        /// Whether an item equal to the one given is in the list.
        .Method("Contains", [](const List<T>& list, const T& item) { return IndexOf(list, item) >= 0; })
        /// Turns the order of the items around.
        .Method("Reverse", [](List<T>& list) { std::ranges::reverse(list.items); })
        .Method("Exists", &Algorithms::Exists)
        .Method("Find", &Algorithms::Find)
        .Method("FindAll", &Algorithms::FindAll)
        .Method("FindIndex", &Algorithms::FindIndex)
        .Method("FindLast", &Algorithms::FindLast)
        .Method("FindLastIndex", &Algorithms::FindLastIndex)
        .Method("RemoveAll", &Algorithms::RemoveAll)
        .Method("TrueForAll", &Algorithms::TrueForAll)
        .Method("ForEach", &Algorithms::ForEach)
        .Method("Sort", &Algorithms::Sort);
}

}  // namespace

void Runtime_Collections_Typed_List_intWrap::Register(script::State& state) {
    /// Without a comparison, sorts the numbers from the smallest up.
    RegisterList<int>(state, "List_int").Method("Sort", [](List<int>& list) {
        std::ranges::sort(list.items);
    });
}

void Runtime_Collections_Typed_List_Vector3Wrap::Register(script::State& state) {
    RegisterList<Vector3>(state, "List_Vector3");
}

void Runtime_Collections_Typed_List_Engine_EventSystem_PointerEventDataWrap::Register(script::State& state) {
    RegisterList<Ref<engine::ui::PointerEventData>>(state, "List_Engine_EventSystem_PointerEventData");
}

void Runtime_Collections_Typed_List_PKAreaInfo_PKAreaUnitWrap::Register(script::State& state) {
    RegisterList<Ref<PKAreaInfo::PKAreaUnit>>(state, "List_PKAreaInfo_PKAreaUnit");
}

}  // namespace Telvar
