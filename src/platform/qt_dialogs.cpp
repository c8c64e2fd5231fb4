#include "platform/qt_dialogs.h"

#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QHeaderView>
#include <QInputDialog>
#include <QLabel>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QTreeView>
#include <utility>
#include <vector>

namespace platform {

namespace {

QString boxTitle(const QString& title) { return title.isEmpty() ? QCoreApplication::applicationName() : title; }

QMessageBox::Icon iconOf(int style)
{
    switch (style & 0x70) {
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
    switch (style & 7) {
    case vbOKCancel: return {{ok, vbOK}, {cancel, vbCancel}};
    case vbAbortRetryIgnore: return {{cancel, vbAbort}, {retry, vbRetry}, {ignore, vbIgnore}};
    case vbYesNoCancel: return {{yes, vbYes}, {no, vbNo}, {cancel, vbCancel}};
    case vbYesNo: return {{yes, vbYes}, {no, vbNo}};
    case vbRetryCancel: return {{retry, vbRetry}, {cancel, vbCancel}};
    default: return {{ok, vbOK}};
    }
}

QWidget* dialogParent() { return QApplication::activeWindow(); }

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
    GuardedDialog<QMessageBox> box(
        new QMessageBox(iconOf(style), boxTitle(title), prompt, QMessageBox::NoButton, dialogParent()));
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
