#pragma once
// A folder chosen through the folder dialog, shown in a locked text box: our stand-in
// for a drive list and a folder list. The path is kept as the chooser returned it;
// the box shows it with native separators.

#include "platform/button_table.h"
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

// Twips: a folder box this wide shows a backup path of some ninety characters whole.
inline constexpr int wholePathWidth = 7980;

// The folder row of the windows that save and load backups: `box` over the whole `width` from
// (left, top), and under it, at the row's right end, the button that opens the folder dialog, in
// the size its place gives (its own left and top are not used). Returns the row's bottom edge.
int placeFolderRow(FolderField& box, ButtonPlace chooser, int left, int top, int width);

} // namespace platform
