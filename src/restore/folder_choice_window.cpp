#include "restore/folder_choice_window.h"

#include "common/shared_procedures.h"
#include "platform/services.h"

#include <QDir>

using namespace platform;

namespace Sicherheitskopie {

Ordnerwahlfenster::Ordnerwahlfenster(const QString& caption, const QString& text, int textHöhe, int oben)
{
    setWindowFlags(Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setCaption(caption);
    Move(0, 0, 5220, oben + 1755);

    Label1.setWordWrap(true);
    Label1.setCaption(text);
    Label1.Move(120, 120, 4935, textHöhe);

    folderBox.Move(120, oben + 30, 3255, 315);
    folderBox.setLocked(true);
    folderBox.setFocusPolicy(Qt::NoFocus);
    chooseFolderButton.setCaption(QStringLiteral("Ordner wählen ..."));
    chooseFolderButton.Move(3495, oben, 1560, 375);

    Frame1.Move(120, oben + 495, 4935, 735);
    const struct {
        CommandButton& knopf;
        const char* text;
        int links;
    } knöpfe[] = {{VBUSoftButton1, "Laden", 120}, {VBUSoftButton5, "Abbrechen", 1740}, {VBUSoftButton2, "Hilfe", 3360}};
    for (const auto& k : knöpfe) {
        k.knopf.setCaption(QString::fromUtf8(k.text));
        k.knopf.Move(k.links, 225, 1455, 375);
    }

    chooseFolderButton.Click = [this] { chooseFolderButton_Click(); };
    VBUSoftButton2.Click = [this] { VBUSoftButton2_Click(); };
    VBUSoftButton5.Click = [this] { VBUSoftButton5_Click(); };
}

void Ordnerwahlfenster::setFolderPath(const QString& path)
{
    m_folderPath = path;
    folderBox.setText(QDir::toNativeSeparators(path));
}

void Ordnerwahlfenster::chooseFolderButton_Click()
{
    const QString gewählt = services().fileDialogs->chooseFolder(Caption(), folderPath());
    if (!gewählt.isEmpty()) setFolderPath(gewählt);
}

void Ordnerwahlfenster::VBUSoftButton2_Click() { hilfe(69); }

void Ordnerwahlfenster::VBUSoftButton5_Click() { Hide(); }

} // namespace Sicherheitskopie
