#include "platform/qt_dialogs.h"

#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QFontMetrics>
#include <QHeaderView>
#include <QInputDialog>
#include <QLabel>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QTimer>
#include <QTreeView>
#include <QWindow>
#include <algorithm>
#include <optional>
#include <utility>
#include <vector>

namespace platform {

namespace {

QString boxTitle(const QString& title) { return title.isEmpty() ? QCoreApplication::applicationName() : title; }

QMessageBox::Icon iconOf(int style)
{
    switch (style & msgBoxIcon) {
    case vbCritical: return QMessageBox::Critical;
    case vbQuestion: return QMessageBox::Question;
    case vbExclamation: return QMessageBox::Warning;
    case vbInformation: return QMessageBox::Information;
    default: return QMessageBox::NoIcon;
    }
}

// The standard buttons' captions with their access keys: a box is answered with
// J, N, A … or Alt and the letter, as well as with Enter and Escape.
const QString ok = QStringLiteral("OK"), cancel = QStringLiteral("&Abbrechen"), yes = QStringLiteral("&Ja"),
              no = QStringLiteral("&Nein"), retry = QStringLiteral("&Wiederholen"),
              ignore = QStringLiteral("&Ignorieren");

// Buttons of a style in the order shown, with their answers.
std::vector<std::pair<QString, int>> buttonsOf(int style)
{
    switch (style & msgBoxButtons) {
    case vbOKCancel: return {{ok, vbOK}, {cancel, vbCancel}};
    case vbAbortRetryIgnore: return {{cancel, vbAbort}, {retry, vbRetry}, {ignore, vbIgnore}};
    case vbYesNoCancel: return {{yes, vbYes}, {no, vbNo}, {cancel, vbCancel}};
    case vbYesNo: return {{yes, vbYes}, {no, vbNo}};
    case vbRetryCancel: return {{retry, vbRetry}, {cancel, vbCancel}};
    default: return {{ok, vbOK}};
    }
}

// The window of ours that was active last: while one window closes and the system has not
// yet activated the next, none is active.
QPointer<QWidget>& lastActiveWindow()
{
    static QPointer<QWidget> window;
    return window;
}

void followTheActiveWindow()
{
    auto* app = qobject_cast<QApplication*>(QCoreApplication::instance());
    if (!app) return;
    QObject::connect(app, &QGuiApplication::focusWindowChanged, app, [] {
        if (QWidget* active = QApplication::activeWindow()) lastActiveWindow() = active;
    });
}
Q_COREAPP_STARTUP_FUNCTION(followTheActiveWindow)

// A box belongs over the window the user works in at the moment it opens: the active one, or
// between two windows the one that was active last.
QWidget* dialogParent()
{
    if (QWidget* active = QApplication::activeWindow()) return active;
    QWidget* last = lastActiveWindow();
    return last && last->isVisible() ? last : nullptr;
}

// Shown, a box stands in front and takes the keyboard, as a window shown modally does; the
// window system would otherwise put a box it does not activate beneath the window in use.
void inFront(QWidget* dialog)
{
    dialog->raise();
    dialog->activateWindow();
}

// Where a box of `size` (its frame) stands clear of the box `beneath` on the screen:
// below it, else above, right or left of it; none when it fits nowhere.
std::optional<QPoint> clearOf(const QSize& size, const QRect& beneath, const QRect& screen)
{
    constexpr int gap = 8;
    const int middleX = beneath.center().x() - size.width() / 2;
    const int middleY = beneath.center().y() - size.height() / 2;
    for (QPoint at :
         {QPoint(middleX, beneath.bottom() + 1 + gap), QPoint(middleX, beneath.top() - gap - size.height()),
          QPoint(beneath.right() + 1 + gap, middleY), QPoint(beneath.left() - gap - size.width(), middleY)}) {
        QRect place(at, size);
        place.moveLeft(
            std::clamp(place.left(), screen.left(), std::max(screen.left(), screen.right() + 1 - size.width())));
        place.moveTop(
            std::clamp(place.top(), screen.top(), std::max(screen.top(), screen.bottom() + 1 - size.height())));
        if (screen.contains(place) && !place.intersects(beneath)) return place.topLeft();
    }
    return std::nullopt;
}

// A box opened while another box is open (from a timer, say) stands clear of it:
// centred over it, the row of buttons beneath would show beside its own as if it
// were one box.
class MessageBox : public QMessageBox {
public:
    MessageBox(Icon icon, const QString& title, const QString& text, QWidget* parent)
        : QMessageBox(icon, title, text, NoButton, parent),
          m_beneath(qobject_cast<QMessageBox*>(QApplication::activeModalWidget()))
    {}

protected:
    void showEvent(QShowEvent* event) override
    {
        QMessageBox::showEvent(event); // gives the box its size
        inFront(this);
        wideEnoughForTheTitle();
        if (!m_beneath || !m_beneath->isVisible()) return;
        // Not mapped yet: its frame will be as wide as that of the box beneath.
        const QRect lower = m_beneath->frameGeometry();
        const QMargins frame(m_beneath->geometry().left() - lower.left(), m_beneath->geometry().top() - lower.top(),
                             lower.right() - m_beneath->geometry().right(),
                             lower.bottom() - m_beneath->geometry().bottom());
        const QScreen* screen = m_beneath->screen();
        if (!screen) return;
        // The box itself goes inside the frame the window manager will draw around it.
        if (const auto place = clearOf(size().grownBy(frame), lower, screen->availableGeometry()))
            setGeometry(QRect(*place + QPoint(frame.left(), frame.top()), size()));
    }

private:
    // The window manager shortens a title that does not fit beside its icon and buttons
    // in the bold title font; a short message must not make the box narrower than that.
    void wideEnoughForTheTitle()
    {
        // Icon, minimise, maximise, close and the bar's margins; window managers centre the title
        // and keep the widest side's room on both sides.
        constexpr int titleBarButtons = 150;
        QFont titleFont = QApplication::font();
        titleFont.setBold(true);
        const int need = std::min(QFontMetrics(titleFont).horizontalAdvance(windowTitle()) + titleBarButtons,
                                  widestBox());
        auto* text = findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
        if (width() >= need || !text) return;
        // The box sizes itself after its layout's least width, so the text widens it.
        const int missing = need - width();
        // Stays centred where it was placed, within the screen.
        const QRect room = screen()->availableGeometry(); // there is one: widestBox() is not 0
        move(std::clamp(x() - missing / 2, room.left(), std::max(room.left(), room.right() + 1 - need)), y());
        text->setMinimumWidth(text->width() + missing);
    }

    // Qt's box grows no wider than this whatever its text needs: a text widened past it would
    // run out of the box. A title longer still is shortened by the window manager.
    int widestBox() const
    {
        const QScreen* shown = screen();
        if (!shown) return 0;
        const int screenWidth = shown->availableGeometry().width();
        return screenWidth <= 1024 ? screenWidth : std::min(screenWidth - 480, 1000);
    }

    QPointer<QMessageBox> m_beneath;
};

// A box lives on the heap under its parent window: the window may be unloaded
// and deleted while the box is open (a screen reader can still press its
// buttons), which takes the box with it. The guard then reads as null.
template <class Dialog>
class GuardedDialog {
public:
    explicit GuardedDialog(Dialog* dialog) : m_dialog(dialog) {}
    ~GuardedDialog() { delete m_dialog.data(); }
    GuardedDialog(const GuardedDialog&) = delete;
    GuardedDialog& operator=(const GuardedDialog&) = delete;
    Dialog* operator->() const { return m_dialog.data(); }
    explicit operator bool() const { return !m_dialog.isNull(); }

private:
    QPointer<Dialog> m_dialog;
};

} // namespace

int QtMessageBox::msgBox(const QString& prompt, int style, const QString& title)
{
    GuardedDialog<QMessageBox> box(new MessageBox(iconOf(style), boxTitle(title), prompt, dialogParent()));
    box->setTextFormat(Qt::PlainText); // texts may come from files and the web: never markup
    const auto buttons = buttonsOf(style);
    std::vector<QPushButton*> shown;
    for (const auto& [text, answer] : buttons) {
        QPushButton* button = box->addButton(text, QMessageBox::ActionRole);
        shown.push_back(button);
        if (answer == vbCancel || (buttons.size() == 1)) box->setEscapeButton(button);
    }
    const std::size_t defaultIndex = (style & vbDefaultButton3) ? 2 : (style & vbDefaultButton2) ? 1 : 0;
    box->setDefaultButton(shown[std::min(defaultIndex, shown.size() - 1)]);
    box->exec();
    if (box)
        for (std::size_t i = 0; i < shown.size(); ++i)
            if (box->clickedButton() == shown[i]) return buttons[i].second;
    return buttons.size() == 1 ? vbOK : vbCancel;
}

QString QtMessageBox::inputBox(const QString& prompt, const QString& title, const QString& defaultText)
{
    GuardedDialog<QInputDialog> dialog(new QInputDialog(dialogParent()));
    dialog->setWindowTitle(boxTitle(title));
    dialog->setLabelText(prompt);
    // A long prompt wraps in a box of ordinary width, as the classic input box does.
    for (QLabel* label : dialog->findChildren<QLabel*>())
        if (label->text() == prompt) {
            label->setWordWrap(true);
            label->setMinimumWidth(360);
        }
    dialog->setMaximumWidth(480);
    dialog->setTextValue(defaultText);
    dialog->setOkButtonText(ok);
    dialog->setCancelButtonText(cancel);
    QTimer::singleShot(0, dialog.operator->(), [d = dialog.operator->()] { inFront(d); });
    const bool accepted = dialog->exec() == QDialog::Accepted;
    return accepted && dialog ? dialog->textValue() : QString();
}

QString qtFileFilter(const QString& filter)
{
    if (!filter.contains(QLatin1Char('|'))) return filter;
    const QStringList parts = filter.split(QLatin1Char('|'));
    QStringList filters;
    for (int i = 0; i + 1 < parts.size(); i += 2) {
        const QString& name = parts[i];
        QString patterns = parts[i + 1];
        patterns.replace(QLatin1Char(';'), QLatin1Char(' '));
        filters << (name.contains(QLatin1Char('(')) ? name : name + QStringLiteral(" (") + patterns + QLatin1Char(')'));
    }
    return filters.join(QStringLiteral(";;"));
}

QString dialogStartFolder(const QString& suggestion)
{
    return suggestion.trimmed().isEmpty() ? QDir::homePath() : suggestion;
}

namespace {

// Qt's own file dialog, whose detail list shows size, type and date whole (its
// standard widths cut "Verzeichnis" and the sizes).
QString fileDialog(const QString& title, const QString& folder, const QString& filter, QFileDialog::AcceptMode accept,
                   QFileDialog::FileMode mode)
{
    GuardedDialog<QFileDialog> dialog(
        new QFileDialog(dialogParent(), title, dialogStartFolder(folder), qtFileFilter(filter)));
    dialog->setAcceptMode(accept);
    dialog->setFileMode(mode);
    if (mode == QFileDialog::Directory) dialog->setOption(QFileDialog::ShowDirsOnly);
    for (QTreeView* liste : dialog->findChildren<QTreeView*>()) {
        QHeaderView* kopf = liste->header();
        for (int spalte = 1; spalte < kopf->count(); ++spalte)
            kopf->setSectionResizeMode(spalte, QHeaderView::ResizeToContents);
    }
    QTimer::singleShot(0, dialog.operator->(), [d = dialog.operator->()] { inFront(d); });
    if (dialog->exec() != QDialog::Accepted || !dialog) return {};
    return dialog->selectedFiles().value(0);
}

} // namespace

QString QtFileDialogs::openFile(const QString& title, const QString& folder, const QString& filter)
{
    return fileDialog(title, folder, filter, QFileDialog::AcceptOpen, QFileDialog::ExistingFile);
}

QString QtFileDialogs::saveFile(const QString& title, const QString& folder, const QString& filter)
{
    return fileDialog(title, folder, filter, QFileDialog::AcceptSave, QFileDialog::AnyFile);
}

QString QtFileDialogs::chooseFolder(const QString& title, const QString& folder)
{
    return fileDialog(title, folder, QString(), QFileDialog::AcceptOpen, QFileDialog::Directory);
}

} // namespace platform
