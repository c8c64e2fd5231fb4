#include "startup/damaged_book_check.h"

#include "common/booking_file.h"
#include "common/restore_start.h"
#include "common/runtime_error.h"
#include "common/shared_state.h"
#include "common/snapshot_guard.h"
#include "platform/services.h"
#include "startup/book_list.h"

#include <QDir>
#include <QFileInfo>

#include <algorithm>

using namespace platform;

namespace {

QString buchungsdateiname(const QString& buchname) { return buchname + QStringLiteral("_db.dat"); }

// Kept beside the start snapshot's notes: a file found sound and unchanged since is not read again.
Kennungsvermerke geprüftVermerke(const QString& datenpfad)
{
    return Kennungsvermerke(QDir(datenpfad).filePath(QStringLiteral("start/.gepruefte-buchungsdateien")));
}

bool gelistet(const QString& datenpfad, const QString& buchname)
{
    try {
        const Buchliste liste = buchlisteLesen(QDir(datenpfad).filePath(QStringLiteral("db.dat")));
        return liste.aktuell == buchname || liste.bücher.contains(buchname);
    } catch (const Laufzeitfehler&) {
        return false;
    }
}

// The snapshot whose copy of the booking file is sound and holds bookings (the exit
// snapshot first): the one to keep aside. "" when there is none; a damaged copy
// never takes the place of the one kept before.
QString guteKopie(const QString& datenpfad, const QString& name)
{
    for (const char* ordner : {"ende", "start"}) {
        const QString pfad = QDir(datenpfad).filePath(QLatin1String(ordner));
        const QString kopie = QDir(pfad).filePath(name);
        if (buchungsdatei::anzahl(kopie) > 0 && buchungsdateiPrüfen(kopie).art == Buchungsdateibefund::heil)
            return pfad;
    }
    return {};
}

// Where start and exit hold no sound copy: the newest folder kept aside that holds one with bookings.
QString aufbewahrteGuteKopie(const QString& datenpfad, const QString& name)
{
    QStringList ordner = kopienschutz::aufbewahrteOrdner(datenpfad);
    std::reverse(ordner.begin(), ordner.end());
    for (const QString& o : ordner) {
        const QString kopie = QDir(o).filePath(name);
        if (buchungsdatei::anzahl(kopie) > 0 && buchungsdateiPrüfen(kopie).art == Buchungsdateibefund::heil) return o;
    }
    return {};
}

} // namespace

Ladebefund buchungsdateiVorDemLaden(const QString& datenpfad, const QString& buchname)
{
    const QString name = buchungsdateiname(buchname);
    Kennungsvermerke geprüft = geprüftVermerke(datenpfad);
    Ladebefund befund{buchungsdateiPrüfen(QDir(datenpfad).filePath(name), geprüft)};
    geprüft.speichern();
    switch (befund.datei.art) {
    case Buchungsdateibefund::heil: break;
    case Buchungsdateibefund::fehlt: befund.melden = gelistet(datenpfad, buchname); break;
    case Buchungsdateibefund::leer: befund.melden = kopienschutz::kopieMitBuchungen(datenpfad, name); break;
    case Buchungsdateibefund::abgeschnitten:
    case Buchungsdateibefund::fremderSatz: befund.melden = true; break;
    }
    return befund;
}

QString ladebefundText(const QString& pfad, const QString& buchname, const Buchungsdateibefund& befund,
                       const QString& aufbewahrung, const QStringList& geschrieben)
{
    QString befundtext = befundText(befund);
    if (befund.art == Buchungsdateibefund::leer)
        befundtext = QStringLiteral("ist leer, ihre Sicherheitskopie enthält aber Buchungen");
    else if (befund.art == Buchungsdateibefund::fehlt && dateiLiegtDort(pfad))
        befundtext = QStringLiteral("ist keine gewöhnliche Datei und kann nicht gelesen werden");
    QString text = QStringLiteral("Die Buchungsdatei des Haushaltsbuchs \"%1\" %2.\r\n%3")
                       .arg(buchname, befundtext, QDir::toNativeSeparators(pfad));
    text += QStringLiteral("\r\n\r\nMit dem Programm 'Sicherheitskopie' können Sie die Sicherheitskopie vom letzten "
                           "Programmstart, vom letzten Beenden oder eine selbst erstellte laden.");
    // A folder an earlier alarm kept is there whatever the answer; a new one only "Nein" makes.
    const bool schonAufbewahrt = !aufbewahrung.isEmpty() && QFileInfo(aufbewahrung).isDir();
    const QString ordner = QDir::toNativeSeparators(aufbewahrung);
    const QString vonDort = QStringLiteral("Von dort lädt sie das Programm '%1' mit \"Laden einer selbst erstellten "
                                           "Sicherheitskopie\".")
                                .arg(sicherheitskopieProgramm());
    if (schonAufbewahrt)
        text += QStringLiteral(" Die Sicherheitskopie mit den bisherigen Daten ist außerdem im Ordner \"%1\" "
                               "aufbewahrt, wo keine spätere Sicherheitskopie sie ersetzt. ")
                    .arg(ordner)
            + vonDort;
    text += QStringLiteral(" Soll es jetzt aufgerufen werden?\r\n\r\n"
                           "[Ja] ruft die Sicherheitskopie auf und beendet das Haushaltsbuch, ohne ");
    text += geschrieben.isEmpty() ? QStringLiteral("etwas zu schreiben.")
                                  : QStringLiteral("weiter etwas zu schreiben. Bereits geschrieben wurden:\r\n")
            + geschrieben.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n");
    text += QStringLiteral("\r\n[Nein] öffnet das Haushaltsbuch trotzdem");
    if (!aufbewahrung.isEmpty() && !schonAufbewahrt)
        text += QStringLiteral("; dabei wird die Sicherheitskopie mit den bisherigen Daten im Ordner \"%1\" "
                               "aufbewahrt, wo keine spätere Sicherheitskopie sie ersetzt. ")
                    .arg(ordner)
            + vonDort;
    else text += QLatin1Char('.');
    text += QStringLiteral(" Die vorhandenen Sicherheitskopien werden nicht überschrieben, bis Sie in diesem "
                           "Haushaltsbuch wieder eine Buchung speichern.");
    return text;
}

void buchungsdateiPrüfenVorDemLaden()
{
    const auto& z = zustand();
    if (z.buchname.isEmpty()) return;
    const Ladebefund befund = buchungsdateiVorDemLaden(z.datenpfad, z.buchname);
    if (befund.melden) ladebefundMelden(befund.datei, QDir(z.datenpfad).filePath(buchungsdateiname(z.buchname)));
}

void ladebefundMelden(const Buchungsdateibefund& befund, const QString& pfad, const QStringList& geschrieben)
{
    const auto& z = zustand();
    const QString name = buchungsdateiname(z.buchname);
    const QString titel = befund.art == Buchungsdateibefund::fehlt ? QStringLiteral("Buchungsdatei fehlt")
                                                                   : QStringLiteral("Buchungsdatei beschädigt");
    // Each alarm keeps its copy beside those of earlier alarms. Only a booking file of the new form is judged
    // as a copy to keep; an old one is left to the backups the box names.
    const bool eigeneDatei = QFileInfo(pfad).fileName() == name;
    const QString kopie = eigeneDatei ? guteKopie(z.datenpfad, name) : QString();
    QString aufbewahrung;
    if (!kopie.isEmpty()) aufbewahrung = kopienschutz::aufbewahrungFür(z.datenpfad, kopie, services().clock->now());
    else if (eigeneDatei) aufbewahrung = aufbewahrteGuteKopie(z.datenpfad, name);
    if (MsgBox(ladebefundText(pfad, z.buchname, befund, aufbewahrung, geschrieben), vbExclamation | vbYesNo, titel)
        == vbYes)
        sicherheitskopieStartenUndBeenden();
    try {
        if (!kopie.isEmpty()) kopienschutz::kopienAufbewahren(kopie, aufbewahrung);
    } catch (const Laufzeitfehler& fehler) {
        // The snapshots still keep the copy until the user saves into the book.
        MsgBox(fehler.meldung(), vbExclamation | vbOKOnly, QStringLiteral("Sicherheitskopie"));
    }
    alsNeuAngelegtMerken(QDir(z.datenpfad).filePath(name));
}

void buchungsdateiFürDenNächstenStartPrüfen()
{
    const auto& z = zustand();
    if (z.buchname.isEmpty() || z.datenpfad.isEmpty()) return;
    Kennungsvermerke geprüft = geprüftVermerke(z.datenpfad);
    try {
        buchungsdateiPrüfen(QDir(z.datenpfad).filePath(buchungsdateiname(z.buchname)), geprüft);
    } catch (const Laufzeitfehler&) {
        return; // no regular file: the next start tells
    }
    geprüft.speichern();
}
