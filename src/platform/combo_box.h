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
// An edit field completes what is typed to the first entry that begins with it, the completed
// part selected, so the next key replaces it; the text typed stays as typed where it names an
// entry whole (letter case aside) or begins none. Entries are matched without their leading
// blanks, and blanks typed around a text are unseen. On leaving an edit field, or on Enter with
// the list shut, a text naming an entry chooses that entry, shown in its own letters; other text
// typed since stays as typed and raises TextKept, but a box whose entries are its only values
// (setOnlyEntries) takes none and goes back to its last choice.
//
// The open list drops below its box and marks the entry the box shows (with a name field laid
// over the list, the field's text), or none. While it is open the keys act on the box as with
// the list shut (letters and arrows choose, an edit field takes the text typed, selected in
// whole as the list opens); PgUp and PgDn move a page of the list. Enter chooses the entry
// marked in the list by the keys or the pointer, and with none marked only closes it; Tab and
// Shift+Tab move on with what the keys chose, Escape and a click outside only close it, and a
// click on an entry chooses that entry. The list closes when the keyboard leaves the box.

#include "platform/vb_control.h"

#include <QComboBox>
#include <QPointer>

namespace platform {

class ComboBox : public QComboBox, public VbControl {
public:
    enum Style : int { DropdownCombo = 0, DropdownList = 2 };

    explicit ComboBox(QWidget* parent = nullptr, int style = DropdownCombo);
    ~ComboBox() override;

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

    // The text box laid over the list that shows its value (nullptr: the box shows its own).
    void setNameField(const QLineEdit* field) { m_nameField = field; }
    void setOnlyEntries(bool only) { m_onlyEntries = only; }
    // Off for a box whose own key handler completes what is typed; its rule counts letter case,
    // so its text names only the entry written so.
    void setCompletes(bool completes) { m_completes = completes; }

    // What a screen reader hears: a drop-down list is named by its entry, its label reached
    // through the labelled-by relation (as the toolkit does it on Linux); a box with an edit
    // field by its own name (its label's), the text in the field being its value, so typing
    // does not rename it. Whether the name heard is the text the box shows.
    bool namedByItsText() const;
    // A drop-down list standing in a sentence with no label of its own ("Monats [sofort]
    // eintragen.") is named by a short name of its own, its entry being its value.
    void setOwnName(const QString& name);
    // The control whose caption a box continues in a sentence (a check box's "... jedes" before
    // "1."): it labels the box for screen readers as a label beside it would.
    void setCaptionedBy(const QWidget* caption) { m_captionedBy = caption; }
    const QWidget* captionedBy() const { return m_captionedBy; }
    // Whether the box's list is open.
    bool listOpen() const;

    std::function<void()> Click;
    std::function<void()> Change;
    // Typed text of no entry, left as it stands (on leaving the box, or Enter with the list shut).
    std::function<void()> TextKept;

    void showPopup() override;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void changeEvent(QEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void connectEditor();
    void userEdited(const QString& text);
    bool keyInOpenList(const QKeyEvent* event);
    void keyToTheBox(const QKeyEvent* event);
    void markShownEntry();
    int shownEntry() const;
    int namedEntry(const QString& text) const;
    void chosen();
    void takeEntryOrLastChoice();
    void movePage(int direction);

    int m_style = DropdownCombo;
    int m_newIndex = -1;
    bool m_sorted = false;
    const QLineEdit* m_nameField = nullptr;
    bool m_onlyEntries = false;
    bool m_completes = true;
    bool m_typing = false;          // a key that types text is on its way to the edit field
    bool m_chosenSinceOpen = false; // the keys chose while the list was open
    bool m_typedSinceTaken = false; // the user typed since the last choice or kept text
    QString m_lastChoice;
    QMetaObject::Connection m_focusWatch;
    QPointer<const QWidget> m_captionedBy;
    bool m_ownName = false;
};

} // namespace platform
