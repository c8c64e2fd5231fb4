/*
 * Shows the file system's folders as a tree and keeps one opened folder in m_path. FolderModel
 * reads that path through a pointer to draw the open-folder icon. Double clicks, unmodified Enter,
 * Return or Space, and setPath all go through open(), which selects, expands and centres the
 * entry. open() fires Change only when the path actually changes, and directoryLoaded scrolls to
 * the path again once its parent folders have been read.
 */
#include "platform/folder_list.h"

#include "platform/handler_scope.h"

#include <QDir>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QHeaderView>
#include <QKeyEvent>
#include <QStyle>

namespace platform {

namespace {

// Folders only, the opened one with an open folder symbol.
class FolderModel : public QFileSystemModel {
public:
    FolderModel(const QString* opened, QObject* parent)
        : QFileSystemModel(parent), m_opened(opened)
    {
    }

    QVariant data(const QModelIndex& index, int role) const override
    {
        // Only the entry whose path equals the opened folder, in the name column, gets the open
        // icon. Before any folder is opened, no entry gets it.
        if (role == Qt::DecorationRole && index.column() == 0 && !m_opened->isEmpty()
            && filePath(index) == *m_opened)
            return m_openIcon;
        return QFileSystemModel::data(index, role);
    }

    QIcon m_openIcon;

private:
    const QString* m_opened;
};

} // namespace

FolderList::FolderList(QWidget* parent) : QTreeView(parent), VbControl(this)
{
    auto* model = new FolderModel(&m_path, this);
    model->m_openIcon = style()->standardIcon(QStyle::SP_DirOpenIcon);
    model->setFilter(QDir::AllDirs | QDir::NoDotAndDotDot | QDir::Drives);
    model->setReadOnly(true);
    model->setRootPath(QDir::rootPath());
    m_folders = model;
    setModel(model);
    // Every column except the name column is hidden.
    for (int column = 1; column < model->columnCount(); ++column) hideColumn(column);
    setHeaderHidden(true);
    setUniformRowHeights(true);
    // Double clicks go to open(), which does its own expanding.
    setExpandsOnDoubleClick(false);
    connect(this, &QAbstractItemView::doubleClicked, this, [this](const QModelIndex& index) { open(index); });
    // Folders are read in the background: the opened one is brought into view once its parents are read.
    connect(model, &QFileSystemModel::directoryLoaded, this, [this](const QString& folder) {
        // The slash keeps "/home/a" from matching "/home/ab"; a folder that already ends in "/",
        // such as the root, is used as it is.
        const QString prefix = folder.endsWith(QLatin1Char('/')) ? folder : folder + QLatin1Char('/');
        if (m_path == folder || m_path.startsWith(prefix))
            scrollTo(m_folders->index(m_path), QAbstractItemView::PositionAtCenter);
    });
}

void FolderList::setPath(const QString& path)
{
    const QString folder = QDir::cleanPath(QDir::fromNativeSeparators(path));
    // Separators are normalised first. A missing path or a file is ignored without firing Change.
    if (!QFileInfo(folder).isDir()) return;
    open(m_folders->index(folder));
}

void FolderList::keyPressEvent(QKeyEvent* event)
{
    const bool öffnet = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter || event->key() == Qt::Key_Space;
    // The keypad modifier is ignored, so Enter on the number pad also opens the folder.
    if (öffnet && (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier && currentIndex().isValid()) {
        open(currentIndex());
        return;
    }
    QTreeView::keyPressEvent(event);
}

void FolderList::open(const QModelIndex& index)
{
    if (!index.isValid()) return;
    const QString folder = m_folders->filePath(index);
    // The previous entry is looked up before m_path changes so its icon can be repainted as
    // closed.
    const QModelIndex previous = m_path.isEmpty() ? QModelIndex() : m_folders->index(m_path);
    setCurrentIndex(index);
    expand(index);
    scrollTo(index, QAbstractItemView::PositionAtCenter);
    // Reopening the current folder still selects and shows it, but fires no Change.
    if (folder == m_path) return;
    m_path = folder;
    if (previous.isValid()) update(previous);
    update(index);
    fire(Change);
}

} // namespace platform
