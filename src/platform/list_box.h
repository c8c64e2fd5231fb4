#pragma once
// List box, single or multiple choice. Click follows every change of the
// choice, by the user or by setListIndex/setSelected; AddItem, RemoveItem and
// Clear raise nothing, and focusing an unchosen list chooses nothing (a
// multiple-choice list shows its focus on the first entry). A screen reader
// entering the list hears the entry its focus stands on.

#include "platform/vb_control.h"

#include <QListWidget>

namespace platform {

class ListBox : public QListWidget, public VbControl {
public:
    explicit ListBox(QWidget* parent = nullptr, bool multiSelect = false);

    bool MultiSelect() const { return selectionMode() == QAbstractItemView::MultiSelection; }
    void setMultiSelect(bool multi);

    void AddItem(const QString& item, int index = -1);
    void RemoveItem(int index);
    void Clear();
    int ListCount() const { return count(); }
    QString List(int index) const;
    void setList(int index, const QString& text);
    int ItemData(int index) const;
    void setItemData(int index, int value);
    int NewIndex() const { return m_newIndex; }

    int ListIndex() const { return currentRow(); }
    void setListIndex(int index); // -1 clears the choice
    bool Selected(int index) const;
    void setSelected(int index, bool selected);
    int SelCount() const { return int(selectedItems().size()); }
    QString Text() const;
    int TopIndex() const;
    void setTopIndex(int index);

    std::function<void()> Click;
    // The user scrolled the list (not raised by setTopIndex).
    std::function<void()> Scroll;

protected:
    void focusInEvent(QFocusEvent* event) override;

private:
    void quietly(const std::function<void()>& change);

    int m_newIndex = -1;
    bool m_quiet = false;
};

} // namespace platform
