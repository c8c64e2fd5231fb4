#pragma once
// A folder chosen through the folder dialog, shown in a locked text box: our stand-in
// for a drive list and a folder list. The path is kept as the chooser returned it;
// the box shows it with native separators.

#include "platform/text_box.h"

namespace platform {

class FolderField : public TextBox {
public:
    explicit FolderField(QWidget* parent = nullptr);

    // "" before any choice.
    QString path() const { return m_path; }
    void setPath(const QString& path);
    // Opens the folder dialog at the present folder; a choice replaces it, "Abbrechen" keeps it.
    void choose(const QString& title);

private:
    QString m_path;
};

} // namespace platform
