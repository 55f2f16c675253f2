#pragma once

#include <vector>

#include "base/variant.h"

// Arrays and lists that the program and its scripts share: both see each other's changes. Where a copy
// will do, a std::vector crosses into scripts as well.

namespace Telvar {

/// What scripts see of any array or list. An index out of range throws ArgumentError.
class AnyArray : public RefCounted {
public:
    /// How many items it holds.
    virtual int Count() const = 0;
    virtual Variant GetItem(int index) const = 0;
    virtual void SetItem(int index, const Variant& value) = 0;

    /// Whether the value converts to an item.
    virtual bool Takes(const Variant& value) const = 0;
    /// The type of an item, or of the object that an item refers to.
    virtual const Type& ItemType() const = 0;

protected:
    /// The index, when it is at least 0 and below `limit`.
    static std::size_t Checked(int index, std::size_t limit);
};

class AnyList : public AnyArray {
public:
    /// Puts the value in at the index, from 0 up to the count, moving the later items up.
    virtual void InsertItem(int index, const Variant& value) = 0;
    /// Takes out the item at the index, moving the later items down.
    virtual void RemoveAt(int index) = 0;
    /// Takes out every item.
    virtual void Clear() = 0;
};

namespace detail {

template <class T, class Interface>
class Items : public Interface {
public:
    Items() = default;
    explicit Items(std::vector<T> initial) : items(std::move(initial)) {}

    int Count() const final { return static_cast<int>(items.size()); }
    Variant GetItem(int index) const final {
        return Variant::From<T>(items[this->Checked(index, items.size())]);
    }
    void SetItem(int index, const Variant& value) final {
        items[this->Checked(index, items.size())] = value.As<T>();
    }
    bool Takes(const Variant& value) const final { return value.TryAs<T>().has_value(); }
    const Type& ItemType() const final {
        if constexpr (kIsInstanceOf<T, Ref>) return TypeOf<typename T::element_type>();
        return TypeOf<T>();
    }

    std::vector<T> items;
};

}  // namespace detail

/// Scripts can change its items but not its length.
template <class T>
class Array final : public detail::Items<T, AnyArray> {
public:
    using detail::Items<T, AnyArray>::Items;
};

/// A list of T that scripts can lengthen and shorten: empty when made with nothing, else holding a copy of
/// the items given.
template <class T>
class List final : public detail::Items<T, AnyList> {
public:
    using detail::Items<T, AnyList>::Items;
    using detail::Items<T, AnyList>::items;

    void InsertItem(int index, const Variant& value) override {
        items.insert(items.begin() + this->Checked(index, items.size() + 1), value.As<T>());
    }
    void RemoveAt(int index) override { items.erase(items.begin() + this->Checked(index, items.size())); }
    void Clear() override { items.clear(); }
};

}  // namespace Telvar
