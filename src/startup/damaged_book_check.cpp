#include "startup/damaged_book_check.h"

#include "common/book_file_owner.h"
#include "common/booking_file.h"
#include "common/booking_places.h"
#include "common/copy_rule.h"
#include "common/folder_copy.h"
#include "common/kept_books.h"
#include "common/outside_change.h"
#include "common/restore_start.h"
#include "common/runtime_error.h"
#include "common/shared_state.h"
#include "common/snapshot_guard.h"
#include "platform/services.h"
#include "startup/book_list.h"

#include <QDir>
#include <QFileInfo>
#include <QSet>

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

// Whether the program last left bookings in the booking file `name`, as judged before: an empty file has
// lost them, though no copy may hold them.
bool programmHinterließBuchungen(const QString& datenpfad, const QString& name)
{
    const auto e = hinterlassen::eintrag(datenpfad, name);
    return e && !e->entfernt && (e->gesehen ? e->gesehen->länge : e->hinterlassen.länge) > 0;
}

// The snapshot folders whose copy of the booking file is sound and holds bookings, the exit snapshot
// first: the first is the one to keep aside. A damaged copy never takes the place of the one kept before.
QStringList guteKopien(const QString& datenpfad, const QString& name)
{
    QStringList ordner;
    for (const QString& o : {QStringLiteral("ende"), QStringLiteral("start")})
        if (kopienschutz::kopieHeil(QDir(datenpfad).filePath(o + QLatin1Char('/') + name))) ordner << o;
    return ordner;
}

// The folders kept for the book's losses not told yet: first those holding bookings the book's file lacks
// now (a folder loaded back since holds none), of these the one of most bookings, then the newer.
QList<kopienschutz::AufbewahrtesBuch> zuMeldendeVerluste(const QString& datenpfad, const QString& buchname)
{
    QList<kopienschutz::AufbewahrtesBuch> verluste = kopienschutz::aufbewahrteBücher(datenpfad, buchname);
    verluste.removeIf([](const kopienschutz::AufbewahrtesBuch& b) { return !b.zuMelden; });
    if (verluste.isEmpty()) return verluste;
    const QString name = buchname + QStringLiteral("_db.dat");
    const std::vector<kopienschutz::Stelle> datei = kopienschutz::stellenVon(QDir(datenpfad).filePath(name));
    QSet<QString> fehlenDarin;
    for (auto& verlust : verluste) {
        const QString kopie = QDir(verlust.ordner).filePath(name);
        // Counted as the box tells them, from the kept file itself.
        verlust.buchungen = kopienschutz::buchungenZählen(kopie);
        if (!kopienschutz::verloreneBuchungen(kopie, datei, nullptr, kopienschutz::Löschung::fehlt).empty())
            fehlenDarin.insert(verlust.ordner);
    }
    std::stable_sort(verluste.begin(), verluste.end(), [&](const auto& a, const auto& b) {
        const bool aFehlt = fehlenDarin.contains(a.ordner), bFehlt = fehlenDarin.contains(b.ordner);
        if (aFehlt != bFehlt) return aFehlt;
        return a.buchungen > b.buchungen || (a.buchungen == b.buchungen && a.zeit > b.zeit);
    });
    return verluste;
}

// The losses a box told.
void gemeldet(const QList<kopienschutz::AufbewahrtesBuch>& verluste)
{
    for (const auto& verlust : verluste) kopienschutz::gemeldet(verlust.ordner);
}

// Where start and exit hold no sound copy: the folder kept for the book's loss not told yet that holds
// most bookings, else the newest folder kept for it that holds a sound copy.
QString aufbewahrteGuteKopie(const QString& datenpfad, const QString& buchname, const QString& name)
{
    if (const auto verluste = zuMeldendeVerluste(datenpfad, buchname); !verluste.isEmpty())
        return verluste.first().ordner;
    // Folders kept by an earlier version hold whole snapshots, without a note.
    QStringList ordner = kopienschutz::aufbewahrteOrdner(datenpfad);
    ordner.removeIf([&](const QString& o) {
        const auto buch = kopienschutz::aufbewahrtesBuch(o);
        return buch && buch->buchname.compare(buchname, fileNameCase) != 0;
    });
    for (auto it = ordner.crbegin(); it != ordner.crend(); ++it)
        if (kopienschutz::kopieHeil(QDir(*it).filePath(name))) return *it;
    return {};
}

// How the restore program loads a folder kept aside.
QString vomAufbewahrtenOrdnerLaden()
{
    return QStringLiteral("Von dort lädt sie das Programm '%1' mit \"Laden einer selbst erstellten "
                          "Sicherheitskopie\".")
        .arg(sicherheitskopieProgramm());
}

QString buchungenZahl(qint64 anzahl)
{
    return anzahl == 1 ? QStringLiteral("1 Buchung") : QStringLiteral("%1 Buchungen").arg(anzahl);
}

// The other losses of the book not told yet, each by its kept folder and its bookings.
QString weitereVerlusteText(const QList<kopienschutz::AufbewahrtesBuch>& verluste, const QString& genannt)
{
    QString text;
    for (const auto& verlust : verluste)
        if (!isSameFolder(verlust.ordner, genannt))
            text += QStringLiteral("\r\n\r\nEine frühere Sicherheitskopie mit %1 ist im Ordner \"%2\" aufbewahrt.")
                        .arg(buchungenZahl(verlust.buchungen), QDir::toNativeSeparators(verlust.ordner));
    return text;
}

// The box of bookings lost from outside: how many the file holds now, how many its kept copy, and where
// that lies.
QString verloreneBuchungenText(const QString& pfad, const QString& buchname, qint64 buchungen,
                               const kopienschutz::AufbewahrtesBuch& verlust)
{
    QString enthält;
    if (buchungen == 0) enthält = QStringLiteral("enthält keine Buchungen mehr");
    else if (buchungen < verlust.buchungen) enthält = QStringLiteral("enthält nur noch ") + buchungenZahl(buchungen);
    else enthält = QStringLiteral("wurde außerhalb des Programms verändert und enthält ") + buchungenZahl(buchungen);
    return QStringLiteral("Die Buchungsdatei des Haushaltsbuchs \"%1\" %2, ihre Sicherheitskopie "
                          "enthielt %3.\r\n%4\r\n\r\nDie Sicherheitskopie mit %3 ist im Ordner \"%5\" "
                          "aufbewahrt, wo keine spätere Sicherheitskopie sie ersetzt. ")
               .arg(buchname, enthält, buchungenZahl(verlust.buchungen), QDir::toNativeSeparators(pfad),
                    QDir::toNativeSeparators(verlust.ordner))
        + vomAufbewahrtenOrdnerLaden();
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
    case Buchungsdateibefund::leer:
        befund.melden =
            kopienschutz::kopieMitBuchungen(datenpfad, name) || programmHinterließBuchungen(datenpfad, name);
        break;
    case Buchungsdateibefund::abgeschnitten:
    case Buchungsdateibefund::fremderSatz: befund.melden = true; break;
    }
    // Bookings lost from outside are kept aside before the opening writes anything; a finding worth a box
    // keeps them once the user chose to open the book anyway (ladebefundMelden), so "Ja" writes nothing.
    if (!befund.melden) kopienschutz::verlustSichern(datenpfad, name, services().clock->now());
    return befund;
}

QString ladebefundText(const QString& pfad, const QString& buchname, const Buchungsdateibefund& befund,
                       const std::optional<QStringList>& schnappschüsse, const QString& aufbewahrung,
                       const QStringList& geschrieben, qint64 aufbewahrteBuchungen, const QString& weitere)
{
    QString befundtext = befundText(befund);
    // An empty file is worth a word where a copy holds bookings, or where the program left some in it.
    if (befund.art == Buchungsdateibefund::leer)
        befundtext = (schnappschüsse && schnappschüsse->isEmpty() && aufbewahrung.isEmpty())
            ? QStringLiteral("ist leer, das Programm hatte aber Buchungen darin gespeichert")
            : QStringLiteral("ist leer, ihre Sicherheitskopie enthält aber Buchungen");
    else if (befund.art == Buchungsdateibefund::fehlt && dateiLiegtDort(pfad))
        befundtext = QStringLiteral("ist keine gewöhnliche Datei und kann nicht gelesen werden");
    QString text = QStringLiteral("Die Buchungsdatei des Haushaltsbuchs \"%1\" %2.\r\n%3")
                       .arg(buchname, befundtext, QDir::toNativeSeparators(pfad));
    // A folder an earlier alarm kept is there whatever the answer; a new one only "Nein" makes.
    const bool schonAufbewahrt = !aufbewahrung.isEmpty() && QFileInfo(aufbewahrung).isDir();
    const QString ordner = QDir::toNativeSeparators(aufbewahrung);
    const QString vonDort = vomAufbewahrtenOrdnerLaden();
    // Only snapshots that hold the bookings are named; the kept folder first where it is the only one.
    QStringList vonWann;
    if (!schnappschüsse || schnappschüsse->contains(QStringLiteral("start")))
        vonWann << QStringLiteral("vom letzten Programmstart");
    if (!schnappschüsse || schnappschüsse->contains(QStringLiteral("ende")))
        vonWann << QStringLiteral("vom letzten Beenden");
    // The kept copy by its bookings, as the overview counts them, where they are known.
    const QString mit = aufbewahrteBuchungen < 0 ? QStringLiteral("mit den bisherigen Daten")
                                                 : QStringLiteral("mit ") + buchungenZahl(aufbewahrteBuchungen);
    const QString aufbewahrtText = QStringLiteral("Die Sicherheitskopie %1 ist %2im Ordner \"%3\" aufbewahrt, wo keine "
                                                  "spätere Sicherheitskopie sie ersetzt. ")
                                       .arg(mit);
    text += QStringLiteral("\r\n\r\n");
    if (!vonWann.isEmpty()) {
        text += QStringLiteral("Mit dem Programm 'Sicherheitskopie' können Sie die Sicherheitskopie %1 oder eine selbst "
                               "erstellte laden.")
                    .arg(vonWann.join(QStringLiteral(", ")));
        if (schonAufbewahrt) text += QLatin1Char(' ') + aufbewahrtText.arg(QStringLiteral("außerdem "), ordner) + vonDort;
    } else if (schonAufbewahrt) {
        text += aufbewahrtText.arg(QString(), ordner) + vonDort;
    } else {
        text += QStringLiteral("Mit dem Programm 'Sicherheitskopie' können Sie eine selbst erstellte Sicherheitskopie "
                               "laden.");
    }
    text += QStringLiteral(" Soll es jetzt aufgerufen werden?\r\n\r\n"
                           "[Ja] ruft die Sicherheitskopie auf und beendet das Haushaltsbuch, ohne ");
    text += geschrieben.isEmpty() ? QStringLiteral("etwas zu schreiben.")
                                  : QStringLiteral("weiter etwas zu schreiben. Bereits geschrieben wurden:\r\n")
            + geschrieben.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n");
    text += QStringLiteral("\r\n[Nein] öffnet das Haushaltsbuch trotzdem");
    if (!aufbewahrung.isEmpty() && !schonAufbewahrt)
        text += QStringLiteral("; dabei wird die Sicherheitskopie %1 im Ordner \"%2\" "
                               "aufbewahrt, wo keine spätere Sicherheitskopie sie ersetzt. ")
                    .arg(mit, ordner)
            + vonDort;
    else text += QLatin1Char('.');
    text += QStringLiteral(" Die vorhandenen Sicherheitskopien werden nicht überschrieben, bis Sie in diesem "
                           "Haushaltsbuch wieder eine Buchung speichern.");
    return text + weitere;
}

Meldungstext neuesBuchText(const QString& name, bool zurückgeholt, const QString& fehlt, const QStringList& angelegt,
                           const QStringList& geschrieben)
{
    if (!zurückgeholt)
        return {QStringLiteral("Neues Haushaltsbuch erstellt"),
                QStringLiteral("Das neue Haushaltsbuch '%1' wurde erfolgreich erstellt.").arg(name)};
    if (fehlt.isEmpty()) {
        QString text = QStringLiteral("Das Haushaltsbuch '%1', das im Datenordner lag, wurde zurückgeholt.").arg(name);
        if (!angelegt.isEmpty())
            text += QStringLiteral("\r\n\r\nDiese Dateien fehlten und wurden neu angelegt:\r\n")
                + angelegt.join(QStringLiteral("\r\n"));
        return {QStringLiteral("Haushaltsbuch zurückgeholt"), text};
    }
    // What was made in place of the missing files is among those written.
    return {QStringLiteral("Haushaltsbuch wieder in der Liste"),
            QStringLiteral("Das Haushaltsbuch '%1', das im Datenordner lag, steht wieder in der Liste der "
                           "Haushaltsbücher. Es ist ohne Buchungen geöffnet, da seine Buchungsdatei\r\n%2\r\n%3")
                    .arg(name, QDir::toNativeSeparators(fehlt),
                         dateiLiegtDort(fehlt) ? QStringLiteral("nicht gelesen werden kann.")
                                               : QStringLiteral("fehlt."))
                + QStringLiteral("\r\n\r\nGeschrieben wurden:\r\n") + geschrieben.join(QStringLiteral("\r\n"))};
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
    std::optional<QStringList> schnappschüsse;
    if (eigeneDatei) schnappschüsse = guteKopien(z.datenpfad, name);
    // The copy the keeping will take: what the program left, where a change from outside lost it, else
    // the newest sound snapshot copy.
    const kopienschutz::VerloreneKopie befundDerKopien =
        eigeneDatei ? kopienschutz::verloreneKopie(z.datenpfad, name) : kopienschutz::VerloreneKopie{};
    const QString& verloren = befundDerKopien.kopie;
    // Where the program knows what it left and no copy holds a booking of that the file lost, an older
    // snapshot copy holds only what the user changed since (a damaged file saved into, a book made anew
    // under a renamed one's name) or what was kept when it was lost: nothing more is set aside.
    const bool nichtsVerloren =
        eigeneDatei && verloren.isEmpty() && befundDerKopien.lage != hinterlassen::Lage::unbekannt;
    const QString kopiendatei = !verloren.isEmpty() ? verloren
        : !nichtsVerloren && schnappschüsse && !schnappschüsse->isEmpty()
        ? QDir(QDir(z.datenpfad).filePath(schnappschüsse->first())).filePath(name)
        : QString();
    const QString kopie = kopiendatei.isEmpty() ? QString() : QFileInfo(kopiendatei).absolutePath();
    // The box tells the book's losses not told yet; the folder it names holds the most bookings.
    const QList<kopienschutz::AufbewahrtesBuch> verluste = zuMeldendeVerluste(z.datenpfad, z.buchname);
    const QDateTime zeit = services().clock->now();
    // What the program left last comes first: it holds what an earlier loss kept and what was saved since.
    QString aufbewahrung;
    if (!verluste.isEmpty() && verloren.isEmpty()) aufbewahrung = verluste.first().ordner;
    else if (!kopie.isEmpty()) {
        aufbewahrung = kopienschutz::ordnerMitDenBuchungen(z.datenpfad, kopiendatei, name);
        if (aufbewahrung.isEmpty()) aufbewahrung = kopienschutz::neuerAufbewahrungsordner(z.datenpfad, zeit);
    } else if (eigeneDatei) aufbewahrung = aufbewahrteGuteKopie(z.datenpfad, z.buchname, name);
    const qint64 aufbewahrteBuchungen =
        aufbewahrung.isEmpty() ? -1
        : QFileInfo(aufbewahrung).isDir() ? kopienschutz::buchungenZählen(QDir(aufbewahrung).filePath(name))
                                          : kopienschutz::buchungenZählen(kopiendatei);
    if (MsgBox(ladebefundText(pfad, z.buchname, befund, schnappschüsse, aufbewahrung, geschrieben,
                              eigeneDatei ? aufbewahrteBuchungen : -1, weitereVerlusteText(verluste, aufbewahrung)),
               vbExclamation | vbYesNo, titel)
        == vbYes)
        sicherheitskopieStartenUndBeenden();
    try {
        // The folder the box named: what the program left, else the snapshot copy.
        if (verloren.isEmpty() && !kopie.isEmpty() && !QFileInfo(aufbewahrung).isDir())
            kopienschutz::buchAufbewahren(z.datenpfad, kopie, name,
                                          befund.art == Buchungsdateibefund::fehlt
                                              ? kopienschutz::Verlustgrund::entfernt
                                              : kopienschutz::Verlustgrund::schadhaft,
                                          zeit, QFileInfo(kopiendatei).fileName());
        if (eigeneDatei) kopienschutz::verlustSichern(z.datenpfad, name, zeit);
        // This box told them.
        gemeldet(zuMeldendeVerluste(z.datenpfad, z.buchname));
    } catch (const Laufzeitfehler& fehler) {
        // The snapshots still keep the copy until the user saves into the book.
        MsgBox(fehler.meldung(), vbExclamation | vbOKOnly, QStringLiteral("Sicherheitskopie"));
    }
    alsNeuAngelegtMerken(QDir(z.datenpfad).filePath(name));
}

void wenigerBuchungenMelden()
{
    const auto& z = zustand();
    if (z.buchname.isEmpty() || z.datenpfad.isEmpty()) return;
    const QList<kopienschutz::AufbewahrtesBuch> verluste = zuMeldendeVerluste(z.datenpfad, z.buchname);
    if (verluste.isEmpty()) return;
    // Told once: one box for every loss not told yet, naming the folder of most bookings.
    gemeldet(verluste);
    const QString pfad = QDir(z.datenpfad).filePath(buchungsdateiname(z.buchname));
    const qint64 buchungen = kopienschutz::buchungenZählen(pfad);
    MsgBox(verloreneBuchungenText(pfad, z.buchname, buchungen, verluste.first())
               + weitereVerlusteText(verluste, verluste.first().ordner),
           vbExclamation | vbOKOnly,
           buchungen < verluste.first().buchungen ? QStringLiteral("Weniger Buchungen")
                                                  : QStringLiteral("Buchungsdatei verändert"));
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
