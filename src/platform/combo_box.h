#pragma once
// Combo box as a drop-down list (style 2) or with an edit field (style 0).
// Click follows every choice from the list, also of the entry already chosen,
// by hand or by setListIndex, and clearing the choice; AddItem, RemoveItem and Clear
// raise nothing. Typing the first letter of the entry already chosen chooses it
// again. Change follows the edit field's
// text (typing or setText), not a choice from the list. Typing text that is no
// item sets ListIndex to -1 silently. In a list, a blank typed within the keyboard
// input interval after the last typed character belongs to the name being looked
// for; Space opens the list only when no typing is under way.
//
// The open list drops below its box. While it is open the keys act on the box as with the
// list shut (letters and arrows choose, an edit field takes the text typed); Enter chooses
// the entry marked in the list, Tab and Shift+Tab move on with what the keys chose, Escape
// and a click outside only close it, and a click on an entry chooses that entry.

#include "platform/vb_control.h"

#include <QComboBox>

namespace platform {

class ComboBox : public QComboBox, public VbControl {
public:
    enum Style : int { DropdownCombo = 0, DropdownList = 2 };

    explicit ComboBox(QWidget* parent = nullptr, int style = DropdownCombo);

    int ComboStyle() const { return m_style; }
    void setComboStyle(int style);

    // A sorted list inserts every new item at its alphabetical place.
    bool Sorted() const { return m_sorted; }
    void setSorted(bool sorted) { m_sorted = sorted; }
    void AddItem(const QString& item, int index = -1);
    // AddItem for each, in order.
    void AddItems(const QStringList& items);
    void RemoveItem(int index);
    void Clear();
    int ListCount() const { return count(); }
    QString List(int index) const { return itemText(index); }
    void setList(int index, const QString& text) { setItemText(index, text); }
    int ItemData(int index) const;
    void setItemData(int index, int value);
    int NewIndex() const { return m_newIndex; }

    int ListIndex() const { return currentIndex(); }
    void setListIndex(int index); // -1 clears the choice
    QString Text() const { return currentText(); }
    void setText(const QString& text); // a list-style box chooses the matching item

    std::function<void()> Click;
    std::function<void()> Change;

    void showPopup() override;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void changeEvent(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void connectEditor();
    void userEdited(const QString& text);
    bool listOpen() const;
    bool keyInOpenList(const QKeyEvent* event);
    void keyToTheBox(const QKeyEvent* event);
    void markChoiceInList();

    int m_style = DropdownCombo;
    int m_newIndex = -1;
    bool m_sorted = false;
};

} // namespace platform
