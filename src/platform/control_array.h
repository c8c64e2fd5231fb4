#pragma once
// A control array: members addressed by index as callers number them. Indexes
// need not be contiguous (a toolbar may skip one); asking for a missing member
// is a programming error.

#include <QWidget>
#include <cassert>
#include <initializer_list>
#include <map>
#include <memory>

namespace platform {

template <class T>
class ControlArray {
public:
    ControlArray() = default;
    // Members 0 to count-1, all on the same parent.
    ControlArray(QWidget* parent, int count)
    {
        for (int i = 0; i < count; ++i) add(i, parent);
    }

    template <class... Args>
    T& add(int index, QWidget* parent, Args&&... args)
    {
        auto& slot = members_[index];
        slot = std::make_unique<T>(parent, std::forward<Args>(args)...);
        return *slot;
    }

    // For members whose constructor does not take the parent first.
    T& put(int index, std::unique_ptr<T> member)
    {
        auto& slot = members_[index];
        slot = std::move(member);
        return *slot;
    }

    T& operator[](int index) const
    {
        auto it = members_.find(index);
        assert(it != members_.end());
        return *it->second;
    }
    bool has(int index) const { return members_.count(index) != 0; }
    int LBound() const { return members_.empty() ? 0 : members_.begin()->first; }
    int UBound() const { return members_.empty() ? -1 : members_.rbegin()->first; }

    template <class F>
    void forEach(F&& f) const
    {
        for (auto& [index, member] : members_) f(index, *member);
    }

private:
    std::map<int, std::unique_ptr<T>> members_;
};

} // namespace platform
