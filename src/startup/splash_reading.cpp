#include "startup/splash_reading.h"

#include "common/booking_file_check.h"
#include "common/item_reader.h"
#include "common/list_files.h"
#include "common/old_booking_file.h"
#include "common/runtime_error.h"
#include "common/settings_file.h"
#include "common/shared_state.h"
#include "startup/old_book_conversion.h"
#include "startup/twin_book_names.h"

#include <QDir>
#include <QFileInfo>

#include <functional>

namespace {

const QString beispielbuch = QStringLiteral("_Beispiel_");

// Reads the open book's settings as far as the start needs them; the failure is returned.
std::optional<Startlesefehler> einstellungenLesen()
{
    QString pfad = optionsdateiPfad();
    try {
        // A settings file that is there but cannot be read (a pipe, a folder, a link) is reported as itself.
        const QFileInfo einstellungen(pfad);
        if (einstellungen.exists() || einstellungen.isSymLink()) {
            const Optionsbefund befund = optionsdateiBeurteilen(pfad, startzeilen);
            if (befund.fehler) return Startlesefehler{befund.fehler->nummer(), pfad, befund.fehler->meldung()};
            return std::nullopt;
        }
        // Only a book still in the old format has old settings to read: one in the new format lacks its own.
        if (!dateiLiegtDort(optionsdateiAltPfad()) && !altesBuchformat(zustand().datenpfad, zustand().buchname))
            throw Laufzeitfehler::dateiNichtGefunden(pfad);
        pfad = optionsdateiAltPfad();
        if (!altoptionenEinlesen(pfad, 52))
            return Startlesefehler{Laufzeitfehler::EinlesenHinterDateiende, pfad,
                                   QStringLiteral("Einlesen hinter Dateiende.")};
    } catch (const Laufzeitfehler& f) {
        return Startlesefehler{f.nummer(), pfad, f.meldung()};
    }
    return std::nullopt;
}

// A file the opening of a book reads: where, what a box calls it, and whether the opening reads it
// as it lies there without a failure that ends the program (raising where it fails likewise).
struct Öffnungsdatei {
    QString pfad;
    QString art;
    std::function<bool()> gelingt;
};

// The files the opening of the book `zustand().buchname` (`buch` in `datenpfad`) reads, in the order
// a start reads them, each with how the opening reads it, asked without writing: the settings read
// whole (unless a conversion writes them anew from the old ones), the old booking file a conversion
// reads, the booking file as checked before the loading, which must be there unless the conversion
// writes it, the category lists and the keyword list.
QList<Öffnungsdatei> öffnungsdateien(const QString& datenpfad, const QString& buch)
{
    const QString stamm = datenpfad + QLatin1Char('/') + buch;
    const bool alt = altesBuchformat(datenpfad, buch);
    QList<Öffnungsdatei> dateien;
    if (!(alt && altoptionenUmwandeln(datenpfad, buch))) {
        const QString pfad = optionsdateiPfad();
        dateien.append({pfad, QStringLiteral("Einstellungsdatei"), [pfad] { return !einstellungenBeschädigt(pfad); }});
    }
    if (alt) {
        const QString pfad = stamm + QStringLiteral(".dat");
        dateien.append({pfad, QStringLiteral("alte Buchungsdatei"), [pfad] {
                            altbuchungenLesen(pfad);
                            return true;
                        }});
    }
    // Raises where anything but a regular file lies under the name.
    const QString buchungen = stamm + QStringLiteral("_db.dat");
    dateien.append({buchungen, QStringLiteral("Buchungsdatei"), [buchungen, alt] {
                        return buchungsdateiPrüfen(buchungen).art != Buchungsdateibefund::fehlt || alt;
                    }});
    const QString kategorien[] = {QStringLiteral("Liste der Ausgabenkategorien"),
                                  QStringLiteral("Liste der Einnahmenkategorien")};
    for (int spalte = 0; spalte <= 1; ++spalte) {
        const QString pfad = kategoriedateiPfad(spalte);
        dateien.append({pfad, kategorien[spalte], [pfad] {
                            kategoriedateiAlleLesen(pfad);
                            return true;
                        }});
    }
    const QString stichwörter = stichwortdateiPfad();
    dateien.append({stichwörter, QStringLiteral("Stichwortliste"), [stichwörter] {
                        stichwortdateiLesen(stichwörter);
                        return true;
                    }});
    return dateien;
}

bool gelingt(const Öffnungsdatei& datei)
{
    try {
        return datei.gelingt();
    } catch (const Laufzeitfehler&) {
        return false;
    }
}

// Whether the opening of the book `zustand().buchname` reads each file it reads (öffnungsdateien).
bool öffnungGelingt(const QString& datenpfad, const QString& buch)
{
    for (const Öffnungsdatei& datei : öffnungsdateien(datenpfad, buch))
        if (!gelingt(datei)) return false;
    return true;
}

// The first file the opening of the book `zustand().buchname` reads (öffnungsdateien) that fails as
// nothing lies under its name as spelled; none where every such file is there or not needed.
std::optional<Öffnungsdatei> fehlendeÖffnungsdatei(const QString& datenpfad, const QString& buch)
{
    for (const Öffnungsdatei& datei : öffnungsdateien(datenpfad, buch))
        if (!dateiLiegtDort(datei.pfad) && !gelingt(datei)) return datei;
    return std::nullopt;
}

// Opens the listed book `buch` in place of the start book where it can be opened: no file of
// it is another book's, its settings read as a start reads them, and its opening reads every
// file it reads. Otherwise the shared state stays as it was.
bool alsErsatzÖffnen(const QString& datenpfad, const QString& buch, const QStringList& gelistete)
{
    if (enthältVerbotenesZeichen(buch) || fremdeDateiBeimÖffnen(datenpfad, buch, gelistete)) return false;
    const GemeinsamerZustand vorher = zustand();
    zustand().buchname = buch;
    if (!einstellungenLesen() && öffnungGelingt(datenpfad, buch)) return true;
    zustand() = vorher;
    return false;
}

// Why the start book the list names is not opened; nothing where it is opened.
std::optional<Startbuchersatz> startbuchAbgelehnt(const QString& datenpfad, const QString& name,
                                                  const QStringList& gelistete)
{
    if (name.isEmpty() || !gelistete.contains(name)) return Startbuchersatz{name, std::nullopt, {}, {}, {}, {}};
    if (const auto fremd = fremdeDateiBeimÖffnen(datenpfad, name, gelistete)) return Startbuchersatz{name, *fremd, {}, {}, {}, {}};
    return std::nullopt;
}

} // namespace

bool buchÖffnetSich(const QString& datenpfad, const QString& buch, const QStringList& gelistete)
{
    const GemeinsamerZustand vorher = zustand();
    const bool öffnet = alsErsatzÖffnen(datenpfad, buch, gelistete);
    zustand() = vorher;
    return öffnet;
}

QString startbuchGrund(const QString& datenpfad, const Startbuchersatz& abgelehnt)
{
    if (abgelehnt.fremd) return fremdeDateiGrund(datenpfad, abgelehnt.buch, *abgelehnt.fremd);
    if (!abgelehnt.zwilling.isEmpty())
        return QStringLiteral(
                   "Das Haushaltsbuch '%1', mit dem das Programm starten soll, wird nicht geöffnet: Seine "
                   "%4\r\n%2\r\nfehlt. Die Liste der Haushaltsbücher nennt auch '%3', dessen "
                   "Name sich nur in Groß- und Kleinschreibung unterscheidet: Die Dateien beider Namen lassen sich "
                   "nicht auseinanderhalten. Löschen Sie den Eintrag '%1' in der Liste der Haushaltsbücher (Knopf "
                   "'Löschen'): Dabei bleiben alle Dateien erhalten.")
            .arg(abgelehnt.buch, QDir::toNativeSeparators(abgelehnt.fehlend), abgelehnt.zwilling, abgelehnt.fehlendArt);
    if (abgelehnt.buch.isEmpty())
        return QStringLiteral("Die Liste der Haushaltsbücher nennt kein Haushaltsbuch, mit dem das Programm starten "
                              "soll.");
    return QStringLiteral("Das Haushaltsbuch '%1', mit dem das Programm starten soll, steht nicht in der Liste der "
                          "Haushaltsbücher.")
        .arg(abgelehnt.buch);
}

QString startbuchErsetztText(const QString& datenpfad, const Startbuchersatz& abgelehnt)
{
    // The main window opens next: the advice may name its menu.
    const QString grund = abgelehnt.fremd ? fremdeDateiText(datenpfad, abgelehnt.buch, *abgelehnt.fremd)
                                          : startbuchGrund(datenpfad, abgelehnt);
    return grund + QStringLiteral("\r\n\r\nGeöffnet wird stattdessen das Haushaltsbuch '%1'.").arg(abgelehnt.ersatz);
}

QString keinStartbuchText(const QString& datenpfad, const Startbuchersatz& abgelehnt)
{
    // No main window yet: the advice leads through the book list the box shows.
    QString text = startbuchGrund(datenpfad, abgelehnt) + QStringLiteral("\r\n\r\n");
    text += abgelehnt.buch.isEmpty() ? QStringLiteral("Kein Haushaltsbuch der Liste lässt sich öffnen.")
                                     : QStringLiteral("Kein anderes Haushaltsbuch der Liste lässt sich öffnen.");
    text += QStringLiteral("\r\n\r\n[OK] zeigt die Liste der Haushaltsbücher: ");
    text += abgelehnt.fremd ? QStringLiteral("Benennen Sie dort '%1' um ('Umbenennen') und öffnen Sie dann ein "
                                             "Haushaltsbuch ('Öffnen').")
                                  .arg(abgelehnt.buch)
                            : QStringLiteral("Öffnen Sie dort ein Haushaltsbuch ('Öffnen').");
    text += QStringLiteral("\r\n[Abbrechen] beendet das Programm.");
    if (abgelehnt.fremd && !abgelehnt.fremd->gelistet)
        text += QStringLiteral("\r\n\r\n") + fremdesBuchZurückholen(*abgelehnt.fremd, true);
    return text;
}

Startdaten startdatenLesen()
{
    auto& z = zustand();
    Startdaten daten;
    const QString pfad = buchlistePfad();
    try {
        const QByteArray inhalt = buchlistenInhaltLesen(pfad);
        // Only the first item: an empty list must show as the early end it is.
        const QString name = ItemReader(inhalt).text();
        if (enthältVerbotenesZeichen(name)) {
            daten.fehler = Startlesefehler{Laufzeitfehler::DateiNichtGefunden, pfad,
                                           QStringLiteral("Unzulässiger Buchname: ") + name};
            return daten;
        }
        const QStringList gelistete = buchlisteAusInhalt(inhalt).bücher;
        daten.ersatz = startbuchAbgelehnt(z.datenpfad, name, gelistete);
        if (!daten.ersatz) {
            const GemeinsamerZustand vorher = z;
            z.buchname = name;
            daten.fehler = einstellungenLesen();
            // A folder from a file system that ignores letter case: the twin's files are the ones there,
            // and any file the opening reads may be missing as its name spells it.
            const QString zwilling = buchInAndererSchreibweise(name, gelistete);
            if (zwilling.isEmpty() || (daten.fehler && daten.fehler->nummer != Laufzeitfehler::DateiNichtGefunden))
                return daten;
            std::optional<Öffnungsdatei> fehlt = fehlendeÖffnungsdatei(z.datenpfad, name);
            if (!fehlt && daten.fehler)
                fehlt = Öffnungsdatei{daten.fehler->pfad, QStringLiteral("Einstellungsdatei"), {}};
            if (!fehlt) return daten;
            daten.ersatz = Startbuchersatz{name, std::nullopt, {}, zwilling, fehlt->pfad, fehlt->art};
            daten.fehler.reset();
            z = vorher;
        }
        // The user's own books before the example book, which takes no bookings of theirs.
        QStringList reihenfolge = gelistete;
        if (reihenfolge.removeAll(beispielbuch) > 0) reihenfolge << beispielbuch;
        z.buchname.clear();
        for (const QString& buch : reihenfolge)
            if (buch != name && alsErsatzÖffnen(z.datenpfad, buch, gelistete)) {
                daten.ersatz->ersatz = buch;
                break;
            }
    } catch (const Laufzeitfehler& f) {
        daten.fehler = Startlesefehler{f.nummer(), pfad, f.meldung()};
    }
    return daten;
}
