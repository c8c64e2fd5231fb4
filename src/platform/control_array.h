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
        auto& slot = m_members[index];
        slot = std::make_unique<T>(parent, std::forward<Args>(args)...);
        return *slot;
    }

    // For members whose constructor does not take the parent first.
    T& put(int index, std::unique_ptr<T> member)
    {
        auto& slot = m_members[index];
        slot = std::move(member);
        return *slot;
    }

    T& operator[](int index) const
    {
        auto it = m_members.find(index);
        assert(it != m_members.end());
        return *it->second;
    }
    bool has(int index) const { return m_members.count(index) != 0; }
    int LBound() const { return m_members.empty() ? 0 : m_members.begin()->first; }
    int UBound() const { return m_members.empty() ? -1 : m_members.rbegin()->first; }

    template <class F>
    void forEach(F&& f) const
    {
        for (auto& [index, member] : m_members) f(index, *member);
    }

private:
    std::map<int, std::unique_ptr<T>> m_members;
};

} // namespace platform
