#include "restore/start_window.h"

#include "common/runtime_error.h"
#include "common/shared_procedures.h"
#include "platform/services.h"
#include "platform/window_registry.h"
#include "restore/backup_restore_window.h"
#include "restore/earlier_data_window.h"
#include "restore/restart_offer.h"
#include "restore/restore_copy.h"
#include "restore/restore_failure.h"
#include "restore/restore_sources.h"

#include <QDir>

using namespace platform;

namespace Sicherheitskopie {

Form1::Form1()
{
    setWindowFlags(Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setCaption(QStringLiteral("Sicherheitskopie laden"));
    Move(0, 0, 8340, 4515);
    setFixedSize(size());

    const struct {
        Frame& rahmen;
        CommandButton& knopf;
        const char* text;
    } zeilen[] = {
        {Frame1, VBUSoftButton1,
         "Laden der Sicherheitskopie, die beim letzten Programmstart automatisch erstellt wurde"},
        {Frame2, VBUSoftButton2,
         "Laden der Sicherheitskopie, die beim letzten Beenden des Programms automatisch erstellt wurde"},
        {Frame3, VBUSoftButton3, "Laden einer selbst erstellten Sicherheitskopie mit Angabe des Sicherungspfades"},
        {Frame4, VBUSoftButton6, "Laden von Anwendungsdaten einer Vorversion auf demselben Rechner"},
    };
    int oben = 60;
    for (const auto& z : zeilen) {
        z.rahmen.Move(120, oben, 7980, 735);
        z.knopf.setCaption(QString::fromUtf8(z.text));
        z.knopf.setWordWrap(true);
        z.knopf.Move(90, 90, 7800, 585);
        oben += 795;
    }
    Frame5.Move(120, oben, 7980, 735);
    VBUSoftButton4.setCaption(QStringLiteral("Beenden"));
    VBUSoftButton4.Move(90, 165, 1935, 435);
    VBUSoftButton5.setCaption(QStringLiteral("Hilfe"));
    VBUSoftButton5.Move(5955, 165, 1935, 435);

    VBUSoftButton1.Click = [this] { VBUSoftButton1_Click(); };
    VBUSoftButton2.Click = [this] { VBUSoftButton2_Click(); };
    VBUSoftButton3.Click = [this] { VBUSoftButton3_Click(); };
    VBUSoftButton4.Click = [this] { VBUSoftButton4_Click(); };
    VBUSoftButton5.Click = [this] { VBUSoftButton5_Click(); };
    VBUSoftButton6.Click = [this] { VBUSoftButton6_Click(); };
}

void Form1::Form_Load()
{
    centerOnScreen();
    try {
        datenpfad = datenordnerFestlegen();
    } catch (const Laufzeitfehler& fehler) {
        // Without a data folder there is nothing to restore into.
        MsgBox(fehler.meldung() + QStringLiteral("\r\n\r\nDas Programm wird beendet."), vbCritical,
               QStringLiteral("Fehler"));
        services().process->end(1);
    }
}

void Form1::Form_Unload(int& cancel)
{
    entladen<Form7>();
    entladen<Form8>();
}

void Form1::schnappschussLaden(const QString& ordner, const QString& unterordner)
{
    mitFehlermeldung([&] {
        if (ordnerkopieren(ordner, datenpfad) == 0) {
            MsgBox(QStringLiteral("Im Unterverzeichnis '%1' sind keine *.dat-Dateien vorhanden.").arg(unterordner),
                   vbExclamation, QStringLiteral("Sicherheitskopie"));
            entladen(this);
            return;
        }
        if (neustartanbieten(QStringLiteral("Sicherheitskopie"), QStringLiteral("Die Sicherheitskopie wurde geladen.")))
            entladen(this);
    });
}

void Form1::VBUSoftButton1_Click()
{
    const QString ordner = startsicherung(datenpfad);
    setCaption(QDir::toNativeSeparators(ordner + QStringLiteral("/*.dat")));
    schnappschussLaden(ordner, QStringLiteral("start"));
}

void Form1::VBUSoftButton2_Click() { schnappschussLaden(endesicherung(datenpfad), QStringLiteral("ende")); }

void Form1::VBUSoftButton3_Click() { fenster<Form7>().Show(vbModal); }

void Form1::VBUSoftButton4_Click() { entladen(this); }

void Form1::VBUSoftButton5_Click() { hilfe(69); }

void Form1::VBUSoftButton6_Click() { fenster<Form8>().Show(vbModal); }

} // namespace Sicherheitskopie
