#include "host/utils/recursive_find.h"

namespace Telvar {

Ref<engine::Transform> RecursiveFind(const Ref<engine::Transform>& root, std::string_view name) {
    if (!root || name.empty()) return nullptr;
    Ref<engine::Transform> found = root->Find(name);
    for (int i = 0; !found && i < root->ChildCount(); ++i) found = RecursiveFind(&root->Child(i), name);
    return found;
}

}  // namespace Telvar
