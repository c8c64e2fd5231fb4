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
    if (!chosen.isEmpty()) setPath(chosen);
}

} // namespace platform
