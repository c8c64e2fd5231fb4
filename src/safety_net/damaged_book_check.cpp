#include "safety_net/damaged_book_check.h"

#include "common/betrag.h"
#include "common/book_file_content.h"
#include "common/book_file_owner.h"
#include "common/booking_file.h"
#include "safety_net/booking_places.h"
#include "safety_net/copy_content_check.h"
#include "safety_net/copy_rule.h"
#include "common/folder_copy.h"
#include "safety_net/kept_books.h"
#include "common/ole_date.h"
#include "safety_net/outside_change.h"
#include "common/restore_start.h"
#include "common/runtime_error.h"
#include "common/shared_state.h"
#include "safety_net/snapshot_guard.h"
#include "common/windows1252.h"
#include "platform/services.h"
#include "startup/book_list.h"

#include <QDir>
#include <QFileInfo>
#include <QSet>

#include <algorithm>
#include <unordered_set>

using namespace platform;

namespace {

QString buchungsdateiname(const QString& buchname) { return buchname + QStringLiteral("_db.dat"); }

// Kept beside the start snapshot's notes: a file found sound and unchanged since is not read again.
Kennungsvermerke geprüftVermerke(const QString& datenpfad)
{
    return Kennungsvermerke(QDir(datenpfad).filePath(QStringLiteral("start/.gepruefte-buchungsdateien")));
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

// A kept folder as a box names it: its whole bookings the book's file lacks, compared by their bytes.
struct Verlustordner {
    kopienschutz::AufbewahrtesBuch buch; // `buchungen` counted from the kept file itself
    std::unordered_set<quint64> fehlend;
};

// What a copy of the booking file holds that the file `datei` (its whole bookings) lacks.
std::unordered_set<quint64> fehlendIn(const QString& kopie, const std::unordered_set<quint64>& datei)
{
    std::unordered_set<quint64> fehlend = kopienschutz::ganzeBuchungen(kopie);
    std::erase_if(fehlend, [&](quint64 satz) { return datei.count(satz) > 0; });
    return fehlend;
}

// The sound snapshot copy (of `schnappschüsse`, the newer first) a box names: the newer, unless the other holds
// more of the whole bookings the file `datei` lacks, some of them lying nowhere else, not in the newer either
// (a loss judged already whose kept folder was removed from outside since).
QString zuNennenderSchnappschuss(const QString& datenpfad, const QString& name, const QStringList& schnappschüsse,
                                 const std::unordered_set<quint64>& datei)
{
    const auto kopie = [&](const QString& ordner) { return QDir(QDir(datenpfad).filePath(ordner)).filePath(name); };
    QString gewählt;
    for (const QString& ordner : schnappschüsse) {
        const QString andere = kopie(ordner);
        if (gewählt.isEmpty()
            || (kopienschutz::nurInDerKopie(datenpfad, name, andere, gewählt) > 0
                && fehlendIn(andere, datei).size() > fehlendIn(gewählt, datei).size()))
            gewählt = andere;
    }
    return gewählt;
}

// The book's kept folders a box names: each holding whole bookings the file lacks that no folder named before
// it holds, told before or not; first the one holding most of them, of two alike the one of more whole
// bookings, then the newer. `zuMelden`: the losses not told yet; `fehlt`: whether one of them holds a whole
// booking the file lacks (one loaded back holds none).
struct Verlustordnerliste {
    QList<Verlustordner> genannt;
    QList<kopienschutz::AufbewahrtesBuch> zuMelden;
    bool fehlt = false;
};
Verlustordnerliste zuNennendeVerluste(const QString& datenpfad, const QString& buchname,
                                      const std::unordered_set<quint64>& datei)
{
    Verlustordnerliste liste;
    QList<Verlustordner> alle;
    const QString name = buchname + QStringLiteral("_db.dat");
    for (kopienschutz::AufbewahrtesBuch& buch : kopienschutz::aufbewahrteBücher(datenpfad, buchname)) {
        if (buch.zuMelden) liste.zuMelden << buch;
        const QString kopie = QDir(buch.ordner).filePath(name);
        buch.buchungen = kopienschutz::buchungenZählen(kopie);
        alle << Verlustordner{buch, fehlendIn(kopie, datei)};
        if (buch.zuMelden && !alle.last().fehlend.empty()) liste.fehlt = true;
    }
    std::stable_sort(alle.begin(), alle.end(), [](const Verlustordner& a, const Verlustordner& b) {
        if (a.fehlend.size() != b.fehlend.size()) return a.fehlend.size() > b.fehlend.size();
        return a.buch.buchungen > b.buch.buchungen || (a.buch.buchungen == b.buch.buchungen && a.buch.zeit > b.buch.zeit);
    });
    std::unordered_set<quint64> gedeckt;
    for (const Verlustordner& ordner : alle) {
        const bool neu = std::any_of(ordner.fehlend.cbegin(), ordner.fehlend.cend(),
                                     [&](quint64 satz) { return gedeckt.count(satz) == 0; });
        if (!neu) continue;
        gedeckt.insert(ordner.fehlend.cbegin(), ordner.fehlend.cend());
        liste.genannt << ordner;
    }
    return liste;
}

// Where start and exit hold no sound copy: the folder kept for the book's loss not told yet that holds
// most bookings, else the newest folder kept for it that holds a sound copy, not one of fewer whole bookings
// than the file (`datei`, `dateiBuchungen`) that holds none it lacks: loading that would drop the rest.
QString aufbewahrteGuteKopie(const QString& datenpfad, const QString& buchname, const QString& name,
                             const std::unordered_set<quint64>& datei, qint64 dateiBuchungen)
{
    const auto verluste = zuNennendeVerluste(datenpfad, buchname, datei);
    if (!verluste.genannt.isEmpty()) return verluste.genannt.first().buch.ordner;
    // Folders kept by an earlier version hold whole snapshots, without a note.
    QStringList ordner = kopienschutz::aufbewahrteOrdner(datenpfad);
    ordner.removeIf([&](const QString& o) {
        const auto buch = kopienschutz::aufbewahrtesBuch(o);
        return buch && buch->buchname.compare(buchname, fileNameCase) != 0;
    });
    for (auto it = ordner.crbegin(); it != ordner.crend(); ++it) {
        const QString kopie = QDir(*it).filePath(name);
        if (kopienschutz::kopieHeil(kopie)
            && (kopienschutz::buchungenZählen(kopie) >= dateiBuchungen || !fehlendIn(kopie, datei).empty()))
            return *it;
    }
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

// A booking as the overview shows it: day, kind, amount, category, account.
QString buchungszeile(Satzansicht satz)
{
    QStringList teile{oledate::longText(satz.datum()),
                      satz.art() == Ausgabe    ? QStringLiteral("Ausgabe")
                      : satz.art() == Einnahme ? QStringLiteral("Einnahme")
                                               : QStringLiteral("Transfer"),
                      betragFormat(satz.betrag())};
    for (const QByteArrayView feld : {satz.kategorie(), satz.konto1(), satz.konto2(), satz.stichwort()})
        if (!feld.isEmpty()) teile << cp1252::decode(feld);
    return teile.join(QStringLiteral(", "));
}

// In place of the advice to load a kept copy that holds fewer whole bookings than the file: loading it would
// drop the rest, so the bookings of it that the file lacks (`fehlend`) are told, to be entered anew.
QString nichtLadenText(const QString& kopie, const std::unordered_set<quint64>& fehlend)
{
    constexpr int höchstens = 10;
    QStringList zeilen;
    try {
        buchungsdatei::durchlaufenSchnell(kopie, [&](qint64, Satzansicht satz) {
            if (satz.art() != Gelöscht && buchungssatzSicher(satz.daten())
                && fehlend.count(qHashBits(satz.daten(), Buchungssatz::länge, 0x5A17)) > 0)
                zeilen << buchungszeile(satz);
            return true;
        });
    } catch (const Laufzeitfehler&) {
    }
    const qsizetype anzahl = zeilen.size();
    if (anzahl > höchstens) {
        zeilen.resize(höchstens);
        zeilen << QStringLiteral("und %1 weitere").arg(anzahl - höchstens);
    }
    return QStringLiteral("Sie enthält weniger Buchungen als die Buchungsdatei; laden Sie sie daher nicht. ")
        + (anzahl == 1 ? QStringLiteral("Der Buchungsdatei fehlt daraus nur diese Buchung, die Sie neu eingeben "
                                        "können:")
                       : QStringLiteral("Der Buchungsdatei fehlen daraus nur diese %1 Buchungen, die Sie neu "
                                        "eingeben können:")
                             .arg(anzahl))
        + QStringLiteral("\r\n") + zeilen.join(QStringLiteral("\r\n"));
}

// How a folder holding whole bookings the file lacks is loaded, or, where it holds fewer whole bookings than
// the file (`dateiBuchungen`), which of its bookings the file lacks.
QString ratZumOrdner(const QString& kopie, qint64 buchungen, const std::unordered_set<quint64>& fehlend,
                     qint64 dateiBuchungen)
{
    return buchungen < dateiBuchungen && !fehlend.empty() ? nichtLadenText(kopie, fehlend) : vomAufbewahrtenOrdnerLaden();
}

// The other folders a box names, each by its kept folder and its whole bookings.
QString weitereVerlusteText(const QList<Verlustordner>& verluste, const QString& genannt, const QString& buchname,
                            qint64 dateiBuchungen)
{
    QString text;
    for (const auto& verlust : verluste) {
        if (isSameFolder(verlust.buch.ordner, genannt)) continue;
        text += QStringLiteral("\r\n\r\nEine frühere Sicherheitskopie mit %1 ist im Ordner \"%2\" aufbewahrt.")
                    .arg(buchungenZahl(verlust.buch.buchungen), QDir::toNativeSeparators(verlust.buch.ordner));
        if (verlust.buch.buchungen < dateiBuchungen)
            text += QLatin1Char(' ')
                + nichtLadenText(QDir(verlust.buch.ordner).filePath(buchname + QStringLiteral("_db.dat")), verlust.fehlend);
    }
    return text;
}

// The box of bookings lost from outside: how many the file holds now, how many its kept copy, and where
// that lies.
QString verloreneBuchungenText(const QString& pfad, const QString& buchname, qint64 buchungen,
                               const Verlustordner& verlust)
{
    QString enthält;
    if (buchungen == 0) enthält = QStringLiteral("enthält keine Buchungen mehr");
    else if (buchungen < verlust.buch.buchungen) enthält = QStringLiteral("enthält nur noch ") + buchungenZahl(buchungen);
    else enthält = QStringLiteral("wurde außerhalb des Programms verändert und enthält ") + buchungenZahl(buchungen);
    return QStringLiteral("Die Buchungsdatei des Haushaltsbuchs \"%1\" %2, ihre Sicherheitskopie "
                          "enthielt %3.\r\n%4\r\n\r\nDie Sicherheitskopie mit %3 ist im Ordner \"%5\" "
                          "aufbewahrt, wo keine spätere Sicherheitskopie sie ersetzt. ")
               .arg(buchname, enthält, buchungenZahl(verlust.buch.buchungen), QDir::toNativeSeparators(pfad),
                    QDir::toNativeSeparators(verlust.buch.ordner))
        + ratZumOrdner(QDir(verlust.buch.ordner).filePath(buchname + QStringLiteral("_db.dat")), verlust.buch.buchungen,
                       verlust.fehlend, buchungen);
}

// Bookings the program saved that a change from outside took before any copy could hold them.
QString ohneKopieText(qint64 anzahl)
{
    if (anzahl <= 0) return {};
    return QStringLiteral("\r\n\r\n")
        + (anzahl == 1 ? QStringLiteral("Eine Buchung, die das Programm gespeichert hatte, fehlt der Buchungsdatei und "
                                        "liegt in keiner Sicherheitskopie. Bitte geben Sie sie neu ein.")
                       : QStringLiteral("%1 Buchungen, die das Programm gespeichert hatte, fehlen der Buchungsdatei und "
                                        "liegen in keiner Sicherheitskopie. Bitte geben Sie sie neu ein.")
                             .arg(anzahl));
}

// The second copy "Nein" keeps (ladebefundMelden), from start/ (`imStart`) or ende/, or nothing.
QString zweiteKopieText(const QString& kopie, bool imStart, const QString& ordner)
{
    if (kopie.isEmpty()) return {};
    return QStringLiteral("\r\n\r\nBei [Nein] wird außerdem die Sicherheitskopie %1 mit %2 im Ordner \"%3\" "
                          "aufbewahrt, denn sie enthält Buchungen, die in keiner anderen Kopie liegen.")
        .arg(imStart ? QStringLiteral("vom letzten Programmstart") : QStringLiteral("vom letzten Beenden"),
             buchungenZahl(kopienschutz::buchungenZählen(kopie)), QDir::toNativeSeparators(ordner));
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
    case Buchungsdateibefund::fehlt: befund.melden = buchGelistet(datenpfad, buchname); break;
    case Buchungsdateibefund::leer:
        befund.melden =
            kopienschutz::kopieMitBuchungen(datenpfad, name) || programmHinterließBuchungen(datenpfad, name);
        break;
    case Buchungsdateibefund::abgeschnitten:
    case Buchungsdateibefund::fremderSatz: befund.melden = true; break;
    }
    // Bookings lost from outside are kept aside before the opening writes anything; a finding worth a box
    // keeps them once the user chose to open the book anyway (ladebefundMelden), so "Ja" writes nothing.
    if (befund.melden) return befund;
    const QDateTime zeit = services().clock->now();
    kopienschutz::verlustSichern(datenpfad, name, zeit);
    // A change judged already whose kept folder was removed from outside before it was told, the snapshots
    // following the file since: the automatic backup may hold its bookings alone, and is kept again, to be told.
    // A guarded file's snapshot copies did not follow it, and may hold them too.
    if (const auto eintrag = hinterlassen::eintrag(datenpfad, name); eintrag && eintrag->gesehen) {
        QStringList kopien = hinterlassen::kopienAußerhalb(datenpfad, name);
        if (kopienschutz::gemerkt(datenpfad).contains(name, fileNameCase))
            for (const bool imStart : {true, false})
                kopien << hinterlassen::snapshotpfad(datenpfad, *eintrag, name, imStart);
        for (const QString& kopie : kopien) kopienschutz::kopieDarfGehen(datenpfad, name, kopie, {}, zeit);
    }
    return befund;
}

QString ladebefundText(const QString& pfad, const QString& buchname, const Buchungsdateibefund& befund,
                       const std::optional<QStringList>& schnappschüsse, const QString& aufbewahrung,
                       const QStringList& geschrieben, qint64 aufbewahrteBuchungen, const QString& weitere,
                       const QString& rat, const QString& beiNein, qint64 beiNeinBuchungen)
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
    const QString vonDort = rat.isEmpty() ? vomAufbewahrtenOrdnerLaden() : rat;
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
    else if (!beiNein.isEmpty())
        text += QStringLiteral("; dabei wird die Sicherheitskopie mit %1 im Ordner \"%2\" "
                               "aufbewahrt, wo keine spätere Sicherheitskopie sie ersetzt.")
                    .arg(buchungenZahl(beiNeinBuchungen), QDir::toNativeSeparators(beiNein));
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
    // Not where the snapshot copy holds bookings lying nowhere else (the folder kept for a loss judged already
    // removed from outside).
    // Of a file nothing is known of, the copy its judgement keeps, a damaged one too: its whole bookings decide.
    const QString unbekannteKopie = eigeneDatei && !hinterlassen::eintrag(z.datenpfad, name)
        ? kopienschutz::unbekannteDateiVerlustkopie(z.datenpfad, name)
        : QString();
    const QString dateipfad = QDir(z.datenpfad).filePath(name);
    const std::unordered_set<quint64> datei = kopienschutz::ganzeBuchungen(dateipfad);
    const QString schnappschussdatei = !unbekannteKopie.isEmpty() ? unbekannteKopie
        : schnappschüsse ? zuNennenderSchnappschuss(z.datenpfad, name, *schnappschüsse, datei)
                         : QString();
    const bool nichtsVerloren = eigeneDatei && verloren.isEmpty() && befundDerKopien.lage != hinterlassen::Lage::unbekannt
        && (schnappschussdatei.isEmpty() || kopienschutz::nurInDerKopie(z.datenpfad, name, schnappschussdatei, {}) == 0);
    const QString kopiendatei = !verloren.isEmpty() ? verloren : !nichtsVerloren ? schnappschussdatei : QString();
    const QString kopie = kopiendatei.isEmpty() ? QString() : QFileInfo(kopiendatei).absolutePath();
    const qint64 dateiBuchungen = kopienschutz::buchungenZählen(dateipfad);
    // The box names the book's kept folders holding what the file lacks, and those of losses not told yet.
    const Verlustordnerliste verluste = zuNennendeVerluste(z.datenpfad, z.buchname, datei);
    const QDateTime zeit = services().clock->now();
    const qint64 ohneKopie = eigeneDatei ? kopienschutz::ohneKopieZuMelden(z.datenpfad, name) : 0;
    // The copy "Nein" keeps: what the program left, else the snapshot copy where no loss waits to be told or
    // where it holds bookings lying neither in the file nor in a kept folder, in a folder holding its bytes
    // already or a new one.
    const auto nurInDerSchnappschusskopie = [&] {
        return !kopienschutz::nirgendsSonst(kopiendatei, {dateipfad}, z.datenpfad).empty();
    };
    QString neuerOrdner;
    std::unordered_set<quint64> neuFehlend;
    if (!kopie.isEmpty() && (!verloren.isEmpty() || verluste.zuMelden.isEmpty() || nurInDerSchnappschusskopie())) {
        neuerOrdner = kopienschutz::ordnerMitDenBuchungen(z.datenpfad, kopiendatei, name);
        if (neuerOrdner.isEmpty()) neuerOrdner = kopienschutz::neuerAufbewahrungsordner(z.datenpfad, zeit);
        neuFehlend = fehlendIn(kopiendatei, datei);
    }
    // The other snapshot copy, where it alone holds whole bookings the file lacks (an earlier loss whose kept
    // folder was removed from outside): "Nein" keeps it too, in a folder of its own, named beside.
    QString zweiteKopie, zweiterOrdner;
    bool zweiteImStart = false;
    if (eigeneDatei && !kopiendatei.isEmpty()) {
        const hinterlassen::Eintrag bekannt =
            hinterlassen::eintrag(z.datenpfad, name).value_or(hinterlassen::Eintrag{});
        for (const bool imStart : {true, false}) {
            const QString andere = hinterlassen::snapshotpfad(z.datenpfad, bekannt, name, imStart);
            if (!QFileInfo(andere).isFile() || QFileInfo(andere) == QFileInfo(kopiendatei)
                || kopienschutz::nurInDerKopie(z.datenpfad, name, andere, kopiendatei) == 0)
                continue;
            zweiteKopie = andere;
            zweiteImStart = imStart;
            const bool ersterKommt = !neuerOrdner.isEmpty() && !QFileInfo(neuerOrdner).isDir();
            zweiterOrdner = kopienschutz::neuerAufbewahrungsordner(
                z.datenpfad, zeit, ersterKommt ? QStringList{neuerOrdner} : QStringList());
            break;
        }
    }
    // Named first: the folder holding most of the whole bookings the file lacks; of two alike, what the program
    // left last, which holds what an earlier loss kept and what was saved since.
    const Verlustordner* ersterKept = verluste.genannt.isEmpty() ? nullptr : &verluste.genannt.first();
    const bool keptZuerst = ersterKept
        && (neuerOrdner.isEmpty() || ersterKept->fehlend.size() > neuFehlend.size()
            || (ersterKept->fehlend.size() == neuFehlend.size() && verloren.isEmpty()));
    QString aufbewahrung, beiNein;
    qint64 aufbewahrteBuchungen = -1, beiNeinBuchungen = -1;
    QString aufbewahrteKopie = kopiendatei;
    std::unordered_set<quint64> fehlend = neuFehlend;
    const auto gezählt = [&](const QString& ordner) {
        return QFileInfo(ordner).isDir() ? kopienschutz::buchungenZählen(QDir(ordner).filePath(name))
                                         : kopienschutz::buchungenZählen(kopiendatei);
    };
    if (keptZuerst) {
        aufbewahrung = ersterKept->buch.ordner;
        aufbewahrteBuchungen = ersterKept->buch.buchungen;
        aufbewahrteKopie = QDir(aufbewahrung).filePath(name);
        fehlend = ersterKept->fehlend;
        if (!neuerOrdner.isEmpty() && !QFileInfo(neuerOrdner).isDir()) {
            beiNein = neuerOrdner;
            beiNeinBuchungen = gezählt(neuerOrdner);
        }
    } else if (!neuerOrdner.isEmpty()) {
        aufbewahrung = neuerOrdner;
        aufbewahrteBuchungen = gezählt(neuerOrdner);
        if (QFileInfo(neuerOrdner).isDir()) aufbewahrteKopie = QDir(neuerOrdner).filePath(name);
    } else if (eigeneDatei) {
        aufbewahrung = aufbewahrteGuteKopie(z.datenpfad, z.buchname, name, datei, dateiBuchungen);
        if (!aufbewahrung.isEmpty()) {
            aufbewahrteBuchungen = gezählt(aufbewahrung);
            aufbewahrteKopie = QDir(aufbewahrung).filePath(name);
            fehlend = fehlendIn(aufbewahrteKopie, datei);
        }
    }
    const QString rat = aufbewahrung.isEmpty() ? QString()
                                               : ratZumOrdner(aufbewahrteKopie, aufbewahrteBuchungen, fehlend, dateiBuchungen);
    // A snapshot copy of fewer whole bookings than the file is not offered: loading it would drop the rest.
    std::optional<QStringList> genannteSchnappschüsse = schnappschüsse;
    if (genannteSchnappschüsse)
        genannteSchnappschüsse->removeIf([&](const QString& o) {
            return kopienschutz::buchungenZählen(QDir(QDir(z.datenpfad).filePath(o)).filePath(name)) < dateiBuchungen;
        });
    if (MsgBox(ladebefundText(pfad, z.buchname, befund, genannteSchnappschüsse, aufbewahrung, geschrieben,
                              eigeneDatei ? aufbewahrteBuchungen : -1,
                              zweiteKopieText(zweiteKopie, zweiteImStart, zweiterOrdner)
                                  + weitereVerlusteText(verluste.genannt, aufbewahrung, z.buchname, dateiBuchungen)
                                  + ohneKopieText(ohneKopie),
                              rat, beiNein, beiNeinBuchungen),
               vbExclamation | vbYesNo, titel)
        == vbYes)
        sicherheitskopieStartenUndBeenden();
    try {
        // The folder the box named: what the program left, else the snapshot copy.
        if (verloren.isEmpty() && !neuerOrdner.isEmpty() && !QFileInfo(neuerOrdner).isDir())
            kopienschutz::buchAufbewahren(z.datenpfad, kopie, name,
                                          befund.art == Buchungsdateibefund::fehlt
                                              ? kopienschutz::Verlustgrund::entfernt
                                              : kopienschutz::Verlustgrund::schadhaft,
                                          zeit, QFileInfo(kopiendatei).fileName());
        if (eigeneDatei && !hinterlassen::eintrag(z.datenpfad, name) && !kopiendatei.isEmpty()) {
            // A file nothing was known of: this box judged its change, the snapshot copy holding what the
            // program left, so that no later look keeps and tells the same loss again.
            hinterlassen::geschrieben(dateipfad, hinterlassen::standVon(kopiendatei));
            hinterlassen::gesehen(z.datenpfad, name, hinterlassen::standVon(dateipfad));
        } else if (eigeneDatei) {
            kopienschutz::verlustSichern(z.datenpfad, name, zeit);
        }
        if (!zweiteKopie.isEmpty())
            kopienschutz::buchAufbewahren(z.datenpfad, QFileInfo(zweiteKopie).absolutePath(), name,
                                          kopienschutz::grundDesVerlusts(dateipfad, zweiteKopie), zeit,
                                          QFileInfo(zweiteKopie).fileName());
        // This box told them.
        QList<kopienschutz::AufbewahrtesBuch> zuMelden = kopienschutz::aufbewahrteBücher(z.datenpfad, z.buchname);
        zuMelden.removeIf([](const kopienschutz::AufbewahrtesBuch& b) { return !b.zuMelden; });
        kopienschutz::meldungGezeigt(z.datenpfad, name, ohneKopie > 0, zuMelden);
        // An empty file nothing is known of (its notes removed) is taken as left, as the start takes it: judged
        // again there, the losses this box told would be marked to tell once more.
        if (eigeneDatei && befund.art == Buchungsdateibefund::leer && !hinterlassen::eintrag(z.datenpfad, name))
            hinterlassen::geschrieben(dateipfad);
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
    const QString name = buchungsdateiname(z.buchname);
    const qint64 ohneKopie = kopienschutz::ohneKopieZuMelden(z.datenpfad, name);
    // Most starts have no loss to tell: the bookings of a large book are not gathered for none.
    const QList<kopienschutz::AufbewahrtesBuch> bücher = kopienschutz::aufbewahrteBücher(z.datenpfad, z.buchname);
    if (ohneKopie == 0 && std::none_of(bücher.cbegin(), bücher.cend(), [](const auto& buch) { return buch.zuMelden; }))
        return;
    const QString pfad = QDir(z.datenpfad).filePath(name);
    const Verlustordnerliste verluste = zuNennendeVerluste(z.datenpfad, z.buchname, kopienschutz::ganzeBuchungen(pfad));
    // Told once: one box for every loss not told yet, naming first the folder holding most of what the file
    // lacks. A loss whose every booking the file holds again (its folder loaded back) needs no box.
    const QString titel = QStringLiteral("Buchungsdatei verändert");
    if (!verluste.fehlt) {
        if (ohneKopie > 0)
            MsgBox(QStringLiteral("Die Buchungsdatei des Haushaltsbuchs \"%1\" wurde außerhalb des Programms "
                                  "verändert.\r\n%2")
                           .arg(z.buchname, QDir::toNativeSeparators(pfad))
                       + ohneKopieText(ohneKopie),
                   vbExclamation | vbOKOnly, titel);
    } else {
        const Verlustordner& erster = verluste.genannt.first();
        const qint64 buchungen = kopienschutz::buchungenZählen(pfad);
        MsgBox(verloreneBuchungenText(pfad, z.buchname, buchungen, erster)
                   + weitereVerlusteText(verluste.genannt, erster.buch.ordner, z.buchname, buchungen)
                   + ohneKopieText(ohneKopie),
               vbExclamation | vbOKOnly, buchungen < erster.buch.buchungen ? QStringLiteral("Weniger Buchungen") : titel);
    }
    // Noted as told once the box was shown: a run ended before it tells them at the next start.
    kopienschutz::meldungGezeigt(z.datenpfad, name, ohneKopie > 0, verluste.zuMelden);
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
