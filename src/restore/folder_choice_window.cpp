#include "restore/folder_choice_window.h"

#include "common/shared_procedures.h"
#include "platform/button_table.h"
#include "platform/services.h"

using namespace platform;

namespace Sicherheitskopie {

Ordnerwahlfenster::Ordnerwahlfenster(const QString& caption, const QString& text, int textHöhe, int oben)
    : m_innenbreite(wholePathWidth)
{
    // The frame and a margin on either side make it as wide as the start window it opens over.
    const int breite = m_innenbreite + 360;
    setWindowFlags(Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setCaption(caption);
    // The folder list, below it the opened folder over the whole width, and under that
    // the chooser button.
    constexpr int listenhöhe = 1890;
    const int zeile = oben + listenhöhe + 120;
    const int zeilenende = placeFolderRow(
        folderBox, {chooseFolderButton, "Ordner wählen ...", 0, 0, 1665, 375, [this] { chooseFolderButton_Click(); }},
        120, zeile, m_innenbreite);
    Move(0, 0, breite, zeilenende + 1380);

    Label1.setWordWrap(true);
    Label1.setCaption(text);
    Label1.Move(120, 120, m_innenbreite, textHöhe);

    Dir1.Move(120, oben, m_innenbreite, listenhöhe);
    Dir1.setAccessibleName(QStringLiteral("Ordner"));
    Dir1.Change = [this] { folderBox.setPath(Dir1.Path()); };

    // Three equal buttons with equal gaps.
    Frame1.Move(120, zeilenende + 120, m_innenbreite, 735);
    const int knopfbreite = (m_innenbreite - 4 * 120) / 3;
    placeButtons({
        {VBUSoftButton1, "Laden", 120, 225, knopfbreite, 375},
        {VBUSoftButton5, "Abbrechen", 240 + knopfbreite, 225, knopfbreite, 375, [this] { VBUSoftButton5_Click(); }},
        {VBUSoftButton2, "Hilfe", 360 + 2 * knopfbreite, 225, knopfbreite, 375, [this] { VBUSoftButton2_Click(); }},
    });
}

void Ordnerwahlfenster::chooseFolderButton_Click()
{
    const QString gewählt = services().fileDialogs->chooseFolder(Caption(), Dir1.Path());
    if (!gewählt.isEmpty()) Dir1.setPath(gewählt);
}

void Ordnerwahlfenster::VBUSoftButton2_Click() { hilfe(69); }

void Ordnerwahlfenster::VBUSoftButton5_Click() { Hide(); }

} // namespace Sicherheitskopie
