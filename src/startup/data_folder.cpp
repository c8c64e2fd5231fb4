#include "startup/data_folder.h"

#include "common/data_folder_rule.h"
#include "common/folder_copy.h"
#include "common/runtime_error.h"
#include "common/shared_procedures.h"
#include "common/shared_state.h"
#include "platform/services.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

using platform::services;

const QStringList& vorlagendateien()
{
    static const QStringList dateien = {
        QStringLiteral("_Beispiel__db.dat"),  QStringLiteral("_Beispiel_k_a.dat"), QStringLiteral("_Beispiel_k_e.dat"),
        QStringLiteral("_Beispiel_opt1.dat"), QStringLiteral("_Beispiel_st.dat"),  QStringLiteral("db.dat"),
        QStringLiteral("artikel.dat"),        QStringLiteral("artikel1.dat"),      QStringLiteral("m2.dat")};
    return dateien;
}

bool systemjahrBestätigt()
{
    const int jahr = services().clock->today().year();
    if (jahr >= 2000) return true;
    const QString text = QStringLiteral("Das Jahr Ihres Systemdatums ist nicht plausibel (=%1). Dies kann zu "
                                        "Komplikationen bei der Erfassung von Daten führen.\r\n\r\n"
                                        "Möchten Sie trotzdem mit dem Start des Programms fortfahren?")
                             .arg(jahr, 4, 10, QLatin1Char('0'));
    return platform::MsgBox(text, platform::vbYesNo | platform::vbQuestion, QStringLiteral("Systemdatum"))
        == platform::vbYes;
}

void datenordnerEinrichten()
{
    auto& z = zustand();
    z.vorlagenordner = spezialordner(platform::CommonAppData) + QStringLiteral("/Zelvora-Haushaltsbuch/");

    const Datenordner ordner = datenordnerNachRegel();
    z.datenpfad = ordner.pfad;
    z.externerdatenträger = ordner.imProgrammordner ? 1 : 0;
    if (ordner.imProgrammordner) {
        datenordnerAufräumen(z.datenpfad);
        return;
    }
    if (!QFileInfo(z.datenpfad).isDir() && !QDir().mkpath(z.datenpfad))
        throw Laufzeitfehler(Laufzeitfehler::PfadDateiZugriffsfehler,
                             QStringLiteral("Der Datenordner \"%1\" kann nicht angelegt werden.").arg(z.datenpfad));
    // A file an interrupted switch left aside is its own, not the template's.
    datenordnerAufräumen(z.datenpfad);

    for (const QString& datei : vorlagendateien()) {
        const QFileInfo quelle(z.vorlagenordner + datei);
        if (!quelle.exists() || QFileInfo::exists(z.datenpfad + QLatin1Char('/') + datei)) continue;
        // An installation may link its templates; the copy is a file of its own,
        // whole or not there, and names a full disk.
        const QFileInfo echt(quelle.canonicalFilePath());
        copyFilesThenSwitch(echt.absolutePath(), z.datenpfad, {{echt.fileName(), datei}});
    }
}
