#include "restore/folder_choice_window.h"

#include "common/shared_procedures.h"
#include "platform/button_table.h"
#include "platform/services.h"

using namespace platform;

namespace Sicherheitskopie {

namespace {

// As wide as the start window it opens over, so that the folder box holds a backup
// path of some ninety characters.
constexpr int breite = 8340;

} // namespace

Ordnerwahlfenster::Ordnerwahlfenster(const QString& caption, const QString& text, int textHöhe, int oben)
    : m_innenbreite(breite - 360) // the frame and a margin on either side
{
    setWindowFlags(Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setCaption(caption);
    // The folder list, below it the opened folder over the whole width, and under that
    // the chooser button.
    constexpr int listenhöhe = 1890;
    const int zeile = oben + listenhöhe + 120;
    const int knopfzeile = zeile + 405;
    Move(0, 0, breite, knopfzeile + 1755);

    Label1.setWordWrap(true);
    Label1.setCaption(text);
    Label1.Move(120, 120, m_innenbreite, textHöhe);

    Dir1.Move(120, oben, m_innenbreite, listenhöhe);
    Dir1.setAccessibleName(QStringLiteral("Ordner"));
    Dir1.Change = [this] { folderBox.setPath(Dir1.Path()); };
    constexpr int wählerbreite = 1665;
    folderBox.Move(120, zeile, m_innenbreite, 315);

    // Three equal buttons with equal gaps.
    Frame1.Move(120, knopfzeile + 495, m_innenbreite, 735);
    const int knopfbreite = (m_innenbreite - 4 * 120) / 3;
    placeButtons({
        {chooseFolderButton, "Ordner wählen ...", 120 + m_innenbreite - wählerbreite, knopfzeile, wählerbreite, 375,
         [this] { chooseFolderButton_Click(); }},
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
