#pragma once
// The folder list: the file system's folders as a tree. A double click (or Enter or Space)
// opens the folder under the caret and makes it the current path, shown with an
// open folder symbol; an entry that is only highlighted is not the path. Change
// follows every new path, by the user or by setPath.

#include "platform/vb_control.h"

#include <QTreeView>

class QFileSystemModel;

namespace platform {

class FolderList : public QTreeView, public VbControl {
public:
    explicit FolderList(QWidget* parent = nullptr);

    // "" before any folder was opened.
    QString Path() const { return m_path; }
    // Opens the folder and shows it; a path that is no folder changes nothing.
    void setPath(const QString& path);

    std::function<void()> Change;

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void open(const QModelIndex& index);

    QFileSystemModel* m_folders;
    QString m_path;
};

} // namespace platform
