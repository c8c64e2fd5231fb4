/*
 * Shows a folder path in a locked, unfocusable text box that changes only through setPath or the
 * folder dialog, and lays out that box with its chooser button beneath it.
 */
#include "platform/folder_field.h"

#include "platform/services.h"

#include <QDir>

namespace platform {

FolderField::FolderField(QWidget* parent) : TextBox(parent)
{
    setLocked(true);
    setFocusPolicy(Qt::NoFocus);
}

void FolderField::setPath(const QString& path)
{
    m_path = path;
    setText(QDir::toNativeSeparators(path));
}

void FolderField::choose(const QString& title)
{
    const QString chosen = services().fileDialogs->chooseFolder(title, m_path);
    // An empty result from the dialog leaves the current path as it was.
    if (!chosen.isEmpty()) setPath(chosen);
}

int placeFolderRow(FolderField& box, ButtonPlace chooser, int left, int top, int width)
{
    box.Move(left, top, width, 315);
    chooser.left = left + width - chooser.width;
    // The button sits 405 twips below the row's top. For top 100, the returned bottom is 505 plus
    // the button's height.
    chooser.top = top + 405;
    placeButton(chooser);
    return chooser.top + chooser.height;
}

} // namespace platform
