#include "platform/combo_box.h"

#include "platform/accessible_names.h"
#include "platform/handler_scope.h"
#include "platform/tab_order.h"

#include <algorithm>
#include <utility>

#include <QAbstractItemView>
#include <QAccessible>
#include <QAccessibleWidget>
#include <QApplication>
#include <QElapsedTimer>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QKeySequence>
#include <QLineEdit>
#include <QPointer>
#include <QProxyStyle>

namespace platform {

namespace {

// Qt's own style lays the open list over its box, the chosen entry under the pointer, where a
// click meant to close the list chooses what lies there; the platform's list drops below the box.
class ListBelowStyle : public QProxyStyle {
public:
    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* answer) const override
    {
        if (hint == SH_ComboBox_Popup) return 0;
        return QProxyStyle::styleHint(hint, option, widget, answer);
    }
};

QStyle* listBelowStyle()
{
    static QPointer<ListBelowStyle> style;
    if (!style) {
        style = new ListBelowStyle;
        style->setParent(qApp);
    }
    return style;
}

// What a screen reader is told of a box, as Qt's own interface tells it, but for its name:
// Qt names every box by its text on Linux, also a box the user types into, whose name would
// change with every key (namedByItsText), and knows no caption but a label's (captionedBy).
class BoxAccessible : public QAccessibleWidget {
public:
    explicit BoxAccessible(ComboBox* box) : QAccessibleWidget(box, QAccessible::ComboBox) {}

    // The list, then a box's edit field.
    int childCount() const override { return box().lineEdit() ? 2 : 1; }
    QAccessibleInterface* child(int index) const override
    {
        if (index == 0) return QAccessible::queryAccessibleInterface(box().view());
        if (index == 1 && box().lineEdit()) return QAccessible::queryAccessibleInterface(box().lineEdit());
        return nullptr;
    }
    int indexOfChild(const QAccessibleInterface* child) const override
    {
        if (!child) return -1;
        if (child->object() == box().view()) return 0;
        if (box().lineEdit() && child->object() == box().lineEdit()) return 1;
        return -1;
    }
    QAccessibleInterface* childAt(int x, int y) const override
    {
        QAccessibleInterface* feld = child(1);
        return feld && feld->rect().contains(x, y) ? feld : nullptr;
    }
    // The box keeps the focus for its edit field, which takes the keys.
    QAccessibleInterface* focusChild() const override { return child(1); }

    QString text(QAccessible::Text t) const override
    {
        const QString shown = box().lineEdit() ? box().lineEdit()->text() : box().currentText();
        switch (t) {
        case QAccessible::Name: return box().namedByItsText() && !shown.isEmpty() ? shown : QAccessibleWidget::text(t);
        case QAccessible::Value: return shown;
        case QAccessible::Accelerator: return QKeySequence(Qt::Key_Down).toString(QKeySequence::NativeText);
        default: return QAccessibleWidget::text(t);
        }
    }
    QAccessible::State state() const override
    {
        QAccessible::State s = QAccessibleWidget::state();
        s.expandable = true;
        s.expanded = box().listOpen();
        s.editable = box().isEditable();
        return s;
    }
    QList<QPair<QAccessibleInterface*, QAccessible::Relation>> relations(QAccessible::Relation match) const override
    {
        auto out = QAccessibleWidget::relations(match);
        if ((match & QAccessible::Label) && box().captionedBy())
            if (QAccessibleInterface* caption =
                    QAccessible::queryAccessibleInterface(const_cast<QWidget*>(box().captionedBy())))
                out.append({caption, QAccessible::Label});
        return out;
    }

    // Pressing the box opens or closes its list.
    QStringList actionNames() const override { return {showMenuAction(), pressAction()}; }
    void doAction(const QString& action) override
    {
        if (action != showMenuAction() && action != pressAction()) return;
        if (box().listOpen()) box().hidePopup();
        else box().showPopup();
    }
    QStringList keyBindingsForAction(const QString&) const override { return {}; }

private:
    ComboBox& box() const { return *static_cast<ComboBox*>(widget()); }
};

QAccessibleInterface* boxAccessible(const QString&, QObject* object)
{
    auto* box = dynamic_cast<ComboBox*>(object);
    return box ? new BoxAccessible(box) : nullptr;
}

QStringView ohneFührendeLeerzeichen(const QString& text)
{
    qsizetype i = 0;
    while (i < text.size() && text.at(i) == QLatin1Char(' ')) ++i;
    return QStringView(text).mid(i);
}

QStringView ohneRandleerzeichen(const QString& text)
{
    QStringView rest = ohneFührendeLeerzeichen(text);
    while (rest.endsWith(QLatin1Char(' '))) rest.chop(1);
    return rest;
}

// What typed text leaves of an entry it begins, letter case, blanks typed before it and the entry's
// leading blanks aside; a null view where it begins none, or names it whole.
QStringView begonnen(const QString& eintrag, const QString& text)
{
    for (const QStringView form : {QStringView(eintrag), ohneFührendeLeerzeichen(eintrag)})
        for (const QStringView anfang : {QStringView(text), ohneFührendeLeerzeichen(text)})
            if (!anfang.isEmpty() && form.size() > anfang.size() && form.startsWith(anfang, Qt::CaseInsensitive))
                return form.mid(anfang.size());
    return {};
}

} // namespace

ComboBox::ComboBox(QWidget* parent, int style) : QComboBox(parent), VbControl(this, FirstFont::ByControl)
{
    static const bool factoryInstalled = (QAccessible::installFactory(boxAccessible), true);
    Q_UNUSED(factoryInstalled);
    setStyle(listBelowStyle());
    applyFont(); // through changeEvent below
    setInsertPolicy(QComboBox::NoInsert);
    setMaxVisibleItems(8);
    // Every choice from the list raises Click, also of the entry already chosen; code raises it
    // through setListIndex.
    connect(this, &QComboBox::activated, this, [this] { chosen(); });
    // A box named by the text it shows gets no name notice from the toolkit when the text changes.
    connect(this, &QComboBox::currentTextChanged, this, [this] {
        if (namedByItsText()) nameShownChanged(*this);
    });
    setComboStyle(style);
}

// A box taken down while its list is open hears no more of the keyboard.
ComboBox::~ComboBox() { disconnect(m_focusWatch); }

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
    QLineEdit* feld = lineEdit();
    const int cursor = feld->cursorPosition();
    QString gezeigt = text;
    // Only a character typed at the end completes: a deletion would get back what it deleted.
    if (m_completes && m_typing && !text.isEmpty() && cursor == text.size() && namedEntry(text) < 0) {
        for (int i = 0; i < count(); ++i) {
            const QString eintrag = itemText(i);
            const QStringView rest = begonnen(eintrag, text);
            if (!rest.isNull()) {
                gezeigt = text + rest.toString();
                break;
            }
        }
    }
    if (currentIndex() >= 0 && itemText(currentIndex()) != gezeigt) setCurrentIndex(-1);
    if (feld->text() != gezeigt) feld->setText(gezeigt);
    if (gezeigt.size() > text.size()) feld->setSelection(int(text.size()), int(gezeigt.size() - text.size()));
    else feld->setCursorPosition(cursor);
    m_typedSinceTaken = true;
    fire(Change);
}

// Every choice passes here: Click, and the choice a box of entries only goes back to.
void ComboBox::chosen()
{
    m_lastChoice = currentText();
    m_chosenSinceOpen = true;
    m_typedSinceTaken = false;
    fire(Click);
}

// The entry a text names: the one written so, else one that differs only in letter case, else
// one that differs in blanks around it too (" Gesamt" sorts first by its blank, which nobody
// types; a blank typed before or after a name is unseen in the box).
// A box that completes by its own rule counts letter case, so only the entry written so.
int ComboBox::namedEntry(const QString& text) const
{
    if (text.isEmpty()) return -1;
    const int genau = findText(text, Qt::MatchExactly | Qt::MatchCaseSensitive);
    if (genau >= 0 || !m_completes) return genau;
    const int ohneFall = findText(text, Qt::MatchFixedString);
    if (ohneFall >= 0) return ohneFall;
    const QStringView name = ohneRandleerzeichen(text);
    if (name.isEmpty()) return -1;
    for (int i = 0; i < count(); ++i)
        if (ohneRandleerzeichen(itemText(i)).compare(name, Qt::CaseInsensitive) == 0) return i;
    return -1;
}

// What the user sees in the box: the name field laid over it, the edit field, or the choice.
int ComboBox::shownEntry() const
{
    if (m_nameField) {
        // It shows a booking's field, filled up with blanks.
        QString text = m_nameField->text();
        while (text.endsWith(QLatin1Char(' '))) text.chop(1);
        return namedEntry(text);
    }
    if (lineEdit()) return namedEntry(lineEdit()->text());
    return currentIndex();
}

// Qt chooses on leaving only an entry written exactly as the text; the platform takes the entry
// the text names. Free text stays as typed, and TextKept tells the window once per typing; a box
// of entries only goes back to its last choice, which the same entry typed again does not choose
// anew.
void ComboBox::takeEntryOrLastChoice()
{
    if (!lineEdit()) return;
    const bool getippt = std::exchange(m_typedSinceTaken, false);
    const QString vorher = lineEdit()->text();
    const int eintrag = namedEntry(vorher);
    if (eintrag < 0 && !m_onlyEntries) {
        if (getippt) fire(TextKept);
        return;
    }
    const bool neueWahl =
        eintrag >= 0 && (m_onlyEntries ? itemText(eintrag) != m_lastChoice : eintrag != currentIndex());
    const int ziel = eintrag >= 0 ? eintrag : findText(m_lastChoice, Qt::MatchExactly | Qt::MatchCaseSensitive);
    if (currentIndex() != ziel) setCurrentIndex(ziel);
    if (lineEdit()->text() != itemText(ziel)) lineEdit()->setText(ziel >= 0 ? itemText(ziel) : m_lastChoice);
    if (lineEdit()->text() != vorher) fire(Change);
    if (neueWahl) chosen();
}

void ComboBox::focusOutEvent(QFocusEvent* event)
{
    QComboBox::focusOutEvent(event);
    // The keyboard in the box's own open list has not left the box.
    if (event->reason() == Qt::PopupFocusReason || listOpen()) return;
    takeEntryOrLastChoice();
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
    // Enter takes the entry as leaving the box does, then does what it did before.
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    if (enter && !(event->modifiers() & ~Qt::KeypadModifier) && !listOpen()) takeEntryOrLastChoice();
    const bool seite = event->key() == Qt::Key_PageUp || event->key() == Qt::Key_PageDown;
    if (seite && listOpen() && !(event->modifiers() & ~Qt::KeypadModifier)) {
        movePage(event->key() == Qt::Key_PageDown ? 1 : -1);
        return;
    }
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
        m_typing = lineEdit() && !typed.isEmpty() && typed.at(0).isPrint()
                   && !(event->modifiers() & (Qt::ControlModifier | Qt::AltModifier));
        QComboBox::keyPressEvent(event);
        m_typing = false;
        if (typesText && !blank) getippt(this);
    }
    // A letter that finds the entry chosen already chooses it again (Qt reports only a change).
    if (!lineEdit() && before >= 0 && currentIndex() == before && !typed.isEmpty() && typed.at(0).isPrint()
        && itemText(before).startsWith(typed, Qt::CaseInsensitive))
        chosen();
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
    m_lastChoice.clear();
}

int ComboBox::ItemData(int index) const { return itemData(index, Qt::UserRole).toInt(); }

void ComboBox::setItemData(int index, int value) { QComboBox::setItemData(index, value, Qt::UserRole); }

void ComboBox::setListIndex(int index)
{
    if (index < -1 || index >= count()) return;
    // Choosing by code is choosing: the entry chosen already raises Click again, as by hand.
    if (index < 0 && currentIndex() < 0) return;
    setCurrentIndex(index);
    chosen();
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
    // A box's own completion sets the text as it is typed into: the open list marks what it shows.
    if (listOpen()) markShownEntry();
    fire(Change);
}

namespace {

// Shift, Ctrl, Alt and their kind alone, as pressed before the key they modify.
bool modifierKey(int key)
{
    return (key >= Qt::Key_Shift && key <= Qt::Key_ScrollLock) || key == Qt::Key_AltGr || key == Qt::Key_Mode_switch
           || key == Qt::Key_Super_L || key == Qt::Key_Super_R || key == Qt::Key_Hyper_L || key == Qt::Key_Hyper_R;
}

// Keys that act on the box with the list open as with it shut; any other key closes the list first.
bool keyOfTheList(const QKeyEvent* key)
{
    if (modifierKey(key->key())) return true;
    if (key->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) return false;
    switch (key->key()) {
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_PageUp:
    case Qt::Key_PageDown:
    case Qt::Key_Home:
    case Qt::Key_End:
    case Qt::Key_Left:
    case Qt::Key_Right:
    case Qt::Key_Backspace:
    case Qt::Key_Delete: return true;
    default: return !key->text().isEmpty() && key->text().at(0).isPrint();
    }
}

} // namespace

bool ComboBox::namedByItsText() const { return !m_ownName && (!lineEdit() || accessibleName().isEmpty()); }

void ComboBox::setOwnName(const QString& name)
{
    m_ownName = true;
    setAccessibleName(name);
}

bool ComboBox::listOpen() const
{
    const auto* list = findChild<QAbstractItemView*>();
    return list && list->isVisible();
}

void ComboBox::showPopup()
{
    // Space and F4 reach the box also while its list is open.
    if (listOpen()) return;
    // The keys move on from the entry the user sees, not from one the list held before.
    const int gezeigt = shownEntry();
    if (gezeigt != currentIndex() && (gezeigt >= 0 || !lineEdit())) setCurrentIndex(gezeigt);
    m_chosenSinceOpen = false;
    QComboBox::showPopup();
    // The list's keys come here before the list's own handling (the filter installed last runs first).
    view()->installEventFilter(this);
    // What is typed replaces the text, as after Tab.
    if (lineEdit()) lineEdit()->selectAll();
    markShownEntry();
    // The list closes when the keyboard goes elsewhere, also by code while it is open.
    disconnect(m_focusWatch);
    m_focusWatch = connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* jetzt) {
        if (!listOpen()) {
            disconnect(m_focusWatch);
            return;
        }
        if (!jetzt || jetzt == this || isAncestorOf(jetzt) || jetzt->window() == view()->window()) return;
        hidePopup();
        takeEntryOrLastChoice();
    });
}

bool ComboBox::eventFilter(QObject* watched, QEvent* event)
{
    if (!listOpen() || watched != view()) return QComboBox::eventFilter(watched, event);
    switch (event->type()) {
    case QEvent::ShortcutOverride:
        // Every key of the open list is the box's; none is a shortcut of the list window.
        event->accept();
        return true;
    case QEvent::KeyPress: return keyInOpenList(static_cast<QKeyEvent*>(event));
    case QEvent::KeyRelease: keyToTheBox(static_cast<QKeyEvent*>(event)); return true;
    case QEvent::InputMethod: QCoreApplication::sendEvent(this, event); return true;
    default: return false;
    }
}

// The key goes to the box as a key of its own, so its handlers and the window's key preview see
// it as with the list shut; the list shows the entry the box holds then.
bool ComboBox::keyInOpenList(const QKeyEvent* event)
{
    const bool plain = !(event->modifiers() & ~Qt::KeypadModifier);
    const int key = event->key();
    if (plain && (key == Qt::Key_Return || key == Qt::Key_Enter)) {
        // Marked is what is highlighted; the list view also has a current row nobody chose.
        const QModelIndex aktuell = view()->currentIndex();
        const int marked = aktuell.isValid() && view()->selectionModel()->isSelected(aktuell) ? aktuell.row() : -1;
        hidePopup();
        // The keys' choice is made already; the same entry chosen again is no second choice.
        if (marked < 0 || (marked == currentIndex() && m_chosenSinceOpen)) return true;
        setCurrentIndex(marked);
        chosen();
        return true;
    }
    if ((plain && (key == Qt::Key_Escape || key == Qt::Key_F4))
        || ((key == Qt::Key_Up || key == Qt::Key_Down) && (event->modifiers() & Qt::AltModifier))) {
        hidePopup();
        return true;
    }
    const bool staysOpen = keyOfTheList(event) && !isFocusMoveKey(event);
    if (!staysOpen) hidePopup();
    keyToTheBox(event);
    if (listOpen()) markShownEntry();
    return true;
}

// A copy: the list's own event, handed on to the box, would pass the window's key preview as a
// key it has seen already.
void ComboBox::keyToTheBox(const QKeyEvent* event)
{
    QKeyEvent key(event->type(), event->key(), event->modifiers(), event->nativeScanCode(), event->nativeVirtualKey(),
                  event->nativeModifiers(), event->text(), event->isAutoRepeat(), event->count());
    QCoreApplication::sendEvent(this, &key);
}

void ComboBox::markShownEntry()
{
    QItemSelectionModel* auswahl = view()->selectionModel();
    const int gezeigt = shownEntry();
    if (gezeigt < 0) {
        auswahl->clear();
        return;
    }
    auswahl->setCurrentIndex(model()->index(gezeigt, modelColumn(), rootModelIndex()),
                             QItemSelectionModel::ClearAndSelect);
}

// A page is the rows the open list shows at once; the last row of one page is the first of the next.
void ComboBox::movePage(int direction)
{
    if (count() == 0) return;
    const int zeilenhöhe = std::max(1, view()->sizeHintForRow(0));
    const int schritt = std::max(1, view()->viewport()->height() / zeilenhöhe - 1);
    const int von = currentIndex() >= 0 ? currentIndex() : 0;
    const int ziel = currentIndex() < 0 && direction < 0 ? 0 : std::clamp(von + direction * schritt, 0, count() - 1);
    if (ziel == currentIndex()) return;
    setCurrentIndex(ziel);
    chosen();
}

} // namespace platform
