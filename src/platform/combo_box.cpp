#include "platform/combo_box.h"

#include "platform/handler_scope.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPointer>

namespace platform {

ComboBox::ComboBox(QWidget* parent, int style) : QComboBox(parent), VbControl(this, FirstFont::ByControl)
{
    applyFont(); // through changeEvent below
    setInsertPolicy(QComboBox::NoInsert);
    setMaxVisibleItems(8);
    // Every choice from the list raises Click, also of the entry already chosen; code raises it
    // through setListIndex.
    connect(this, &QComboBox::activated, this, [this] { fire(Click); });
    setComboStyle(style);
}

void ComboBox::setComboStyle(int style)
{
    m_style = style == DropdownList ? DropdownList : DropdownCombo;
    const QString text = currentText();
    setEditable(m_style == DropdownCombo);
    if (lineEdit()) {
        setCompleter(nullptr); // no inline completion: the box shows what was typed
        lineEdit()->setText(text);
        connectEditor();
    }
}

// Qt's combo box builds its whole list window (a list view, two scroll bars, two
// scrollers) to hand it a new font, and every box gets its font when it is made. A
// list not built yet takes the box's font when it is built, as it first opens.
void ComboBox::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::FontChange && !findChild<QAbstractItemView*>()) {
        QWidget::changeEvent(event);
        return;
    }
    QComboBox::changeEvent(event);
}

void ComboBox::connectEditor()
{
    connect(lineEdit(), &QLineEdit::textEdited, this, [this](const QString& text) { userEdited(text); });
}

void ComboBox::userEdited(const QString& text)
{
    if (currentIndex() >= 0 && itemText(currentIndex()) != text) {
        const int cursor = lineEdit()->cursorPosition();
        setCurrentIndex(-1);
        lineEdit()->setText(text);
        lineEdit()->setCursorPosition(cursor);
    }
    fire(Change);
}

namespace {

// The list a character was last typed into, and since when: typing goes to one list at a time.
QPointer<ComboBox> getipptIn;
QElapsedTimer zuletztGetippt;

// Within the keyboard input interval after the last character typed into the list, the
// type-ahead still adds to the name it looks for.
bool tippenImGange(const ComboBox* liste)
{
    return getipptIn == liste && zuletztGetippt.isValid()
           && zuletztGetippt.elapsed() <= QApplication::keyboardInputInterval();
}

void getippt(ComboBox* liste)
{
    getipptIn = liste;
    zuletztGetippt.start();
}

} // namespace

void ComboBox::keyPressEvent(QKeyEvent* event)
{
    const int before = currentIndex();
    const QString typed = event->text();
    const bool typesText = !lineEdit() && !typed.isEmpty() && typed.at(0).isPrint()
                           && !(event->modifiers() & (Qt::ControlModifier | Qt::AltModifier));
    const bool blank = typesText && event->key() == Qt::Key_Space;
    if (blank && tippenImGange(this)) {
        // Qt opens the list on every Space; while a name is being typed, the blank is part of it.
        QKeyEvent zeichen(QEvent::KeyPress, Qt::Key_unknown, event->modifiers(), typed);
        QComboBox::keyPressEvent(&zeichen);
        event->setAccepted(zeichen.isAccepted());
        getippt(this);
    } else {
        QComboBox::keyPressEvent(event);
        if (typesText && !blank) getippt(this);
    }
    // A letter that finds the entry chosen already chooses it again (Qt reports only a change).
    if (!lineEdit() && before >= 0 && currentIndex() == before && !typed.isEmpty() && typed.at(0).isPrint()
        && itemText(before).startsWith(typed, Qt::CaseInsensitive))
        fire(Click);
}

void ComboBox::AddItem(const QString& item, int index)
{
    const int before = currentIndex();
    const QString text = currentText();
    int at = index < 0 || index > count() ? count() : index;
    if (m_sorted && index < 0) {
        // Sorted lists keep alphabetical order, letter case ignored, whatever the order of adding.
        at = 0;
        while (at < count() && QString::compare(itemText(at), item, Qt::CaseInsensitive) <= 0) ++at;
    }
    insertItem(at, item);
    // Qt chooses the first item of an empty box; a VB list stays unchosen.
    if (before < 0 && currentIndex() >= 0) setCurrentIndex(-1);
    if (lineEdit() && lineEdit()->text() != text) lineEdit()->setText(text);
    m_newIndex = at;
}

void ComboBox::AddItems(const QStringList& items)
{
    if (m_sorted) {
        for (const QString& item : items) AddItem(item);
        return;
    }
    if (items.isEmpty()) return;
    // One insertion for the whole list: item by item, a list of thousands of names takes long.
    const int before = currentIndex();
    const QString text = currentText();
    const int at = count();
    insertItems(at, items);
    if (before < 0 && currentIndex() >= 0) setCurrentIndex(-1);
    if (lineEdit() && lineEdit()->text() != text) lineEdit()->setText(text);
    m_newIndex = at + int(items.size()) - 1;
}

void ComboBox::RemoveItem(int index)
{
    if (index < 0 || index >= count()) return;
    const bool wasChosen = index == currentIndex();
    const QString text = currentText();
    removeItem(index);
    if (wasChosen) setCurrentIndex(-1);
    if (lineEdit()) lineEdit()->setText(wasChosen ? QString() : text);
}

void ComboBox::Clear()
{
    clear();
    if (lineEdit()) lineEdit()->clear();
    m_newIndex = -1;
}

int ComboBox::ItemData(int index) const { return itemData(index, Qt::UserRole).toInt(); }

void ComboBox::setItemData(int index, int value) { QComboBox::setItemData(index, value, Qt::UserRole); }

void ComboBox::setListIndex(int index)
{
    if (index < -1 || index >= count()) return;
    // Choosing by code is choosing: the entry chosen already raises Click again, as by hand.
    if (index < 0 && currentIndex() < 0) return;
    setCurrentIndex(index);
    fire(Click);
}

void ComboBox::setText(const QString& text)
{
    if (!lineEdit()) {
        int index = findText(text, Qt::MatchExactly);
        if (index < 0) index = findText(text, Qt::MatchFixedString);
        if (index >= 0) setListIndex(index);
        return;
    }
    if (lineEdit()->text() == text) return;
    if (currentIndex() >= 0 && itemText(currentIndex()) != text) setCurrentIndex(-1);
    lineEdit()->setText(text);
    fire(Change);
}

} // namespace platform
