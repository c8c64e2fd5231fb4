// The File menu's "&Neues Haushaltsbuch": creates a book beside the open one and
// switches the main window to it without rebuilding the window.

#include "common/item_writer.h"
#include "common/restore_start.h"
#include "common/settings_file.h"
#include "common/shared_state.h"
#include "platform/handler_scope.h"
#include "platform/services.h"
#include "lists/list_editors.h"
#include "startup/book_list.h"
#include "safety_net/damaged_book_check.h"
#include "safety_net/safety_net.h"
#include "startup/old_book_conversion.h"
#include "main_window/main_window.h"

#include <QDir>
#include <QFileInfo>

using namespace platform;

namespace {

const QString beispielbuch = QStringLiteral("_Beispiel_");

// Asks until the name is usable; "" when the user gave none.
QString neuenNamenErfragen()
{
    for (;;) {
        const QString name =
            InputBox(QStringLiteral("Bitte geben Sie einen aussagekräftigen Namen für Ihr neues Haushaltsbuch ein."),
                     QStringLiteral("Neues Haushaltsbuch"), QString());
        if (name.isEmpty()) {
            MsgBox(QStringLiteral("Es wurde kein neues Haushaltsbuch angelegt."), vbExclamation | vbOKOnly,
                   QStringLiteral("Keine Eingabe"));
            return {};
        }
        const QString titel = QStringLiteral("Neues Haushaltsbuch");
        const QStringList gelistete = buchlisteLesen(buchlistePfad()).bücher;
        const QString& ordner = zustand().datenpfad;
        if (buchnamenBeurteilen(name, abzugrenzendeBücher(ordner, name, gelistete), QString(), titel)
                == Namensurteil::Angenommen
            && !fremdesBuchAblehnen(ordner, name, NeueBuchdateien(ordner, name, gelistete), titel))
            return name;
    }
}

// The open book's name, lists and settings, put back when creating fails half-way.
struct OffenesBuch {
    GemeinsamerZustand stand;

    static OffenesBuch merken() { return {zustand()}; }
    void zurück() const
    {
        zustand().buchname = stand.buchname;
        optionenÜbernehmen(stand);
    }
};

// A book taken back keeps its settings only as a start would read them: from a first
// start's values, nothing of the open book. What a start reports as damaged is not taken
// back: the box says so, the file and the list stay as they are, and the file's copies are
// guarded as those of a damaged file of the open book.
bool einstellungenZurückholen(const QString& pfad, const QString& name)
{
    optionenAufAnfang();
    const Optionsbefund befund = optionsdateiBeurteilen(pfad);
    if (befund.urteil != Optionsurteil::Beschädigt) return true;
    // The box sends the user to a backup made before the damage: no snapshot may replace it.
    alsNeuAngelegtMerken(pfad);
    MsgBox(QStringLiteral("Die Einstellungen des Haushaltsbuchs '") + name + QStringLiteral("' in der Datei \"")
               + QDir::toNativeSeparators(pfad) + QStringLiteral("\" sind beschädigt:\r\n\r\n")
               + befund.fehler->meldung()
               + QStringLiteral("\r\n\r\nDas Haushaltsbuch wurde nicht in die Liste aufgenommen, die Datei bleibt "
                                "unverändert. Mit dem Programm '")
               + sicherheitskopieProgramm()
               + QStringLiteral("' können Sie eine Sicherheitskopie laden, die vor dem Schaden angelegt wurde."),
           vbExclamation | vbOKOnly, QStringLiteral("Einstellungen beschädigt"));
    return false;
}

// A new book opens on the current month, not on the period the old one showed:
// bookings entered today must be on display.
void neuesBuchAufDenMonat()
{
    auto& z = zustand();
    z.zeitraumart = 0;
    z.zeitraumlistenindex = 0;
}

} // namespace

void Form1::mnuneu_Click()
{
    auto& z = zustand();
    const QString name = neuenNamenErfragen();
    if (name.isEmpty()) return;

    // A book whose booking file lies here already (its entry in the list was lost)
    // comes back whole: its files stay as they are, only a missing one is made.
    const OffenesBuch vorher = OffenesBuch::merken();
    const NeueBuchdateien neueDateien(z.datenpfad, name, buchlisteLesen(buchlistePfad()).bücher);
    if (neueDateien.einstellungenBleiben()
        && !einstellungenZurückholen(z.datenpfad + QLatin1Char('/') + name + QStringLiteral("opt1.dat"), name)) {
        vorher.zurück();
        return;
    }
    const auto pfad = [&](const QString& endung) {
        return QDir::toNativeSeparators(z.datenpfad + QLatin1Char('/') + name + endung);
    };
    // What a book taken back lacked and got anew, for its last box; and every file written, with what
    // it holds where that is worth a word, for a box shown before the book opens and the box of a book
    // opened without its bookings.
    QStringList angelegt, geschrieben;
    const auto anzulegende = [&](const QStringList& endungen) {
        QStringList fehlende;
        for (const QString& endung : endungen)
            if (neueDateien.anlegen(endung)) fehlende << endung;
        return fehlende;
    };
    const auto gemacht = [&](const QString& endung, const QString& inhalt) {
        if (!QFileInfo::exists(pfad(endung))) return;
        angelegt << pfad(endung) + QStringLiteral(" (") + inhalt + QLatin1Char(')');
        geschrieben << angelegt.last();
    };
    const QString einstellungen = QStringLiteral("opt1.dat"), stichwörter = QStringLiteral("st.dat");
    const bool einstellungenAnlegen = neueDateien.anlegen(einstellungen);
    bool kontenEingeben = false;
    try {
        if (neueDateien.anlegen(QStringLiteral("_db.dat"))) {
            buchungsdateiAnlegen(z.datenpfad, name);
            gemacht(QStringLiteral("_db.dat"), QStringLiteral("leer"));
        }

        // The answer decides only the settings and the keywords. A book taken back is not asked: it
        // gets what it lacks as a new book gets it without the question.
        bool alleDaten = false;
        if (z.buchname != beispielbuch && !neueDateien.zurückgeholt()) {
            const QString frage =
                QStringLiteral("Programm-Einstellungen und Kategorien werden grundsätzlich aus dem aktuellen in das "
                               "neue Haushaltsbuch übernommen. Sollen zusätzlich auch alle Konten, Personen und "
                               "Stichwörter übernommen werden?\r\n\r\n(Sie können die übernommenen Daten natürlich "
                               "jederzeit anpassen. Ein nachträgliches Übernehmen dieser Daten ist nicht möglich.)");
            alleDaten = MsgBox(frage, vbQuestion | vbYesNo, QStringLiteral("Einstellungen übernehmen")) == vbYes;
        }

        const QStringList kategorien{QStringLiteral("k_a.dat"), QStringLiteral("k_e.dat")};
        if (alleDaten) {
            buchdateienKopieren(z.datenpfad, z.buchname, name,
                                anzulegende(kategorien + QStringList{einstellungen, stichwörter}));
            z.buchname = name;
            if (einstellungenAnlegen) {
                neuesBuchAufDenMonat();
                opt_speichern(); // the copied settings, but on the current month
            }
        } else {
            const QString offen = z.buchname;
            for (const QString& endung : anzulegende(kategorien)) {
                buchdateienKopieren(z.datenpfad, offen, name, {endung});
                gemacht(endung, QStringLiteral("die Kategorien von '%1'").arg(offen));
            }
            if (neueDateien.anlegen(stichwörter)) {
                dateiErsetzen(z.datenpfad + QLatin1Char('/') + name + stichwörter, {});
                gemacht(stichwörter, QStringLiteral("leer"));
            }
            z.buchname = name;
            if (einstellungenAnlegen) {
                z.konten.fill(QString());
                z.kontenalle.fill(QString());
                z.personen.fill(QString());
                neuesBuchAufDenMonat();
                opt_speichern(); // the new book's settings: the open book's options, no accounts, no persons
                gemacht(einstellungen,
                        QStringLiteral("die Einstellungen von '%1', ohne Konten und Personen").arg(offen));
                kontenEingeben = true;
            }
        }
        z.buchname = name;
        // One still in the old format is converted as at its first opening.
        if (neueDateien.altesFormat()) {
            if (altoptionenUmwandeln(z.datenpfad, name))
                geschrieben << pfad(einstellungen)
                        + QStringLiteral(" (die Einstellungen aus %1)").arg(pfad(QStringLiteral("opt.dat")));
            altesBuchUmwandeln();
        }

        Buchliste liste = buchlisteLesen(buchlistePfad());
        liste.aktuell = name;
        liste.bücher.append(name);
        buchlisteSchreiben(buchlistePfad(), liste);
        geschrieben << QDir::toNativeSeparators(buchlistePfad()) + QStringLiteral(" (die Liste der Haushaltsbücher)");
    } catch (...) {
        vorher.zurück();
        neueDateien.entfernen();
        throw;
    }

    // A book taken back gets its booking file judged as every opening judges it, with the way to a
    // backup. Bookings that are not there are named by the file it reads: an old book's old one. A booking
    // file made just now holds nothing to judge.
    const QString fehlt = neueDateien.fehlendeBuchungsdatei();
    Ladebefund befund;
    if (!fehlt.isEmpty()) {
        befund = {{Buchungsdateibefund::fehlt}, true};
    } else if (neueDateien.zurückgeholt() && !neueDateien.anlegen(QStringLiteral("_db.dat"))) {
        try {
            befund = sicherheitsnetz::beimÖffnen(z.datenpfad, name);
        } catch (const Laufzeitfehler& fehler) {
            // Listed already, with no file to read: it ends as an opening of it ends.
            endAfterFailure(fehler);
        }
    }
    if (befund.melden)
        ladebefundMelden(befund.datei,
                         fehlt.isEmpty() ? z.datenpfad + QLatin1Char('/') + name + QStringLiteral("_db.dat") : fehlt,
                         geschrieben);

    {
        Neuladen neuladen;
        dbeinlesen();
    }
    // Opened without its bookings, the book has an empty booking file now.
    if (const QFileInfo leer(pfad(QStringLiteral("_db.dat"))); !fehlt.isEmpty() && leer.isFile() && leer.size() == 0)
        geschrieben.prepend(pfad(QStringLiteral("_db.dat")) + QStringLiteral(" (leer)"));

    kartei.setTab(0);

    const Meldungstext erstellt =
        neuesBuchText(name, neueDateien.zurückgeholt(), fehlt, angelegt, geschrieben);
    if (kontenEingeben) {
        MsgBox(erstellt.text
                   + QStringLiteral("\r\n\r\nNun können Sie die Eingabe der Konten vornehmen. Erfassen Sie hier am "
                                    "besten auch Ihr Bargeld als ein Extra-Konto 'Bargeld'."),
               vbInformation | vbOKOnly, erstellt.titel);
        konteneditorZeigen();
    } else {
        MsgBox(erstellt.text, vbInformation | vbOKOnly, erstellt.titel);
    }
}
