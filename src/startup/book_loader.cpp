// Reading the open book into the shared lists and the main window's controls.

#include "common/list_files.h"
#include "common/ole_date.h"
#include "common/restore_start.h"
#include "common/runtime_error.h"
#include "common/settings_file.h"
#include "common/shared_procedures.h"
#include "common/shared_state.h"
#include "lists/category_list.h"
#include "overview/period_list.h"
#include "platform/services.h"
#include "platform/window_registry.h"
#include "main_window/main_window.h"
#include "startup/book_list.h"
#include "startup/missing_file_dialog.h"
#include "startup/options_rules.h"
#include "startup/password_window.h"

#include <QStringList>
#include <cstdlib>
#include <optional>

using namespace platform;

namespace {


// Fills the box from slots 1 to 100, skipping empty ones, so a box index need not match its slot:
// with slots 1 and 3 filled, slot 3 becomes index 1. Slot 0 is never shown.
void listeFüllen(ComboBox& box, const std::array<QString, 101>& liste)
{
    box.Clear();
    for (int i = 1; i <= 100; ++i)
        if (!liste[i].isEmpty()) box.AddItem(liste[i]);
}

// Index of the first entry equal to `text`, or -1 when there is none. Since listeFüllen adds no
// empty entries, an empty `text` always gives -1.
int eintragMitText(const ComboBox& box, const QString& text)
{
    for (int i = 0; i < box.ListCount(); ++i)
        if (box.List(i) == text) return i;
    return -1;
}

// A failure that ends the program: a missing file offers the restore program.
[[noreturn]] void abbrechen(const Laufzeitfehler& fehler, const QString& pfad)
{
    // Without a book name the files were looked for under a name that db.dat failed to give.
    if (fehler.nummer() == Laufzeitfehler::DateiNichtGefunden)
        dateifehler53(zustand().buchname.isEmpty() ? buchlistePfad() : pfad, dateifehlerTextBuch());
    // Any other error gets a box with its number and message, and the program then ends with code
    // 1.
    MsgBox(QStringLiteral("Laufzeitfehler %1 in Sub 'dbeinlesen'\r\n\r\n").arg(fehler.nummer()) + fehler.meldung(),
           vbExclamation | vbOKOnly, QStringLiteral("Fehler"));
    services().process->end(1);
    std::abort(); // end() does not return
}

// Box text naming the damaged file and the restore program (twice) with the folder it lies in. The
// text ends in a blank line, as the caller's box title carries the error message.
QString beschädigtMeldung(const QString& pfad)
{
    const QString q = QStringLiteral("\"");
    return QStringLiteral("Leider ist die Datei ") + q + pfad + q
        + QStringLiteral(" in Ihren Daten beschädigt. Wenn Sie unten auf ") + q + QStringLiteral("OK") + q
        + QStringLiteral(" klicken wird das Programm beendet und das Programm ") + q
        + sicherheitskopieProgramm() + q
        + QStringLiteral(
               " gestartet. Laden Sie dann bitte eine Sicherheitskopie, die angelegt wurde, bevor das Problem "
               "auftrat. Sie können die ")
        + q + sicherheitskopieProgramm() + q + QStringLiteral(" auch in Ihrem Haushaltsbuch-Ordner (") + q
        + programmordner() + QStringLiteral("/") + q + QStringLiteral(") aufrufen.") + QStringLiteral("\r\n\r\n");
}

// Damaged settings: the box names the file, then the restore program starts and this one ends.
// Settings read whole but not written back completed (a full disk): the book opens
// on them, and the next write of the settings completes the file.
void optionenLadenOderWiederherstellen()
{
    // optionenLaden reports a read failure as a returned error and a failed write-back as a thrown
    // one, so the two are handled apart.
    std::optional<Laufzeitfehler> schaden;
    try {
        schaden = optionenLaden();
    } catch (const Laufzeitfehler& fehler) {
        MsgBox(QStringLiteral("Die Einstellungen des Haushaltsbuchs wurden gelesen, ihre Datei konnte aber nicht "
                              "vervollständigt werden:\r\n\r\n")
                   + fehler.meldung()
                   + QStringLiteral("\r\n\r\nDas Haushaltsbuch ist geöffnet. Die Datei wird beim nächsten Speichern "
                                    "der Einstellungen vervollständigt."),
               vbExclamation | vbOKOnly, QStringLiteral("Einstellungen nicht gespeichert"));
        // The settings were read whole, so loading goes on with them.
        return;
    }
    // A missing file is told as the book's other missing files are.
    if (schaden && schaden->nummer() == Laufzeitfehler::DateiNichtGefunden) throw *schaden;
    // Damage other than a missing file cannot be opened on, so the restore path is taken.
    if (schaden) {
        MsgBox(beschädigtMeldung(optionsdateiPfad()), vbExclamation | vbOKOnly,
               QStringLiteral("Fehler beim Einlesen der Optionen: ") + schaden->meldung());
        sicherheitskopieStartenUndBeenden();
    }
}

// A category file longer than its slots (written by hand or by another program):
// the first 80 are used, the rest stays in the file; adding waits for room.
void zuVieleKategorienMelden(const QString& pfad, qsizetype anzahl)
{
    // `anzahl` is the file's whole count, surplus included. With 95 entries the box says 95, and
    // the 15 past the slots are kept in kategorienüberzahl.
    MsgBox(QStringLiteral("Die Kategorienliste \"%1\" enthält %2 Einträge. Es können höchstens 80 Kategorien "
                          "verwaltet werden: Die ersten 80 werden verwendet, die übrigen bleiben unverändert in der "
                          "Datei. Neue Kategorien können erst hinzugefügt werden, wenn die Liste weniger als 80 "
                          "Einträge hat.")
               .arg(pfad)
               .arg(anzahl),
           vbExclamation | vbOKOnly, QStringLiteral("Kategorien"));
}

// Selecting the period and the account filter each ask for a fill of the overview;
// they are held back, since the loader's own fill at the end serves them all.
class FüllungenZurückhalten {
public:
    // Remembers whether a fill was already being held back, so nested holders restore the outer
    // state.
    explicit FüllungenZurückhalten(Form1& f) : m_f(f), m_lief(f.füllungLäuft) { f.füllungLäuft = true; }
    ~FüllungenZurückhalten()
    {
        m_f.füllungLäuft = m_lief;
        // Only the outermost holder drops the postponed request, since the loader's own fill
        // follows. An inner one leaves it for the outer.
        if (!m_lief) m_f.füllungNachholen = false;
    }

private:
    Form1& m_f;
    bool m_lief;
};

} // namespace

// Loads in a fixed order: categories, then settings, which choose font, colour, password and
// account preselection, then the boxes that depend on them, and the overview last. `aktuelleDatei`
// tracks the file being read, so a failure names it.
void Form1::dbeinlesen()
{
    auto& z = zustand();
    fenstertitelSetzen();
    QString aktuelleDatei;
    try {
        // Emptied first so nothing of a book loaded before stays when another book is read into
        // the same window.
        for (auto& zeile : z.kategorien) zeile = {};
        for (auto& zeile : z.kategorienalle) zeile = {};
        for (auto& überzahl : z.kategorienüberzahl) überzahl.clear();
        z.konten.fill(QString());
        z.kontenalle.fill(QString());
        z.stichwörter.fill(QString());
        z.personen.fill(QString());

        vbu5.setVisible(false);
        VBUSoftButton2.setEnabled(true);
        kontostandbeschriften();

        // Two category columns, each clipped to its slots with the surplus kept. The combo lists
        // only the non-empty slots kategorienEintragen filled.
        for (int spalte = 0; spalte <= 1; ++spalte) {
            aktuelleDatei = kategoriedateiPfad(spalte);
            QStringList kategorien = kategoriedateiAlleLesen(aktuelleDatei);
            z.kategorienüberzahl[spalte] = kategorien.mid(kategorieHöchstzahl);
            if (!z.kategorienüberzahl[spalte].isEmpty()) {
                zuVieleKategorienMelden(aktuelleDatei, kategorien.size());
                kategorien = kategorien.mid(0, kategorieHöchstzahl);
            }
            kategoriecombo[spalte].Clear();
            kategorienEintragen(z, spalte, kategorien);
            for (int i = 1; i <= kategorieHöchstzahl; ++i) {
                const QString& aktiv = z.kategorien[size_t(i)][size_t(spalte)];
                if (!aktiv.isEmpty()) kategoriecombo[spalte].AddItem(aktiv);
            }
        }

        // Set before the settings are read, so a missing settings file that is rethrown reaches
        // abbrechen under its own path.
        aktuelleDatei = optionsdateiPfad();
        optionenLadenOderWiederherstellen();
        if (z.kontovorauswahl.isEmpty()) z.kontovorauswahl = QStringLiteral("0");
        // A backup folder of "0" means none is set.
        if (z.sicherungsordner == QLatin1String("0")) z.sicherungsordner.clear();

        tab1.setFontSize(z.großeschrift != 0 ? 10 : 8);
        // Only indices 0 to 7 pick a colour; any other keeps the grid's current one.
        if (z.markierungsfarbe >= 0 && z.markierungsfarbe <= 7)
            tab1.setBackColorSel(markierungsfarben()[z.markierungsfarbe]);

        // Asked only in password mode 2 and when neuladen is 0. A wrong or cancelled password
        // unloads the window and ends the program with code 0.
        if (z.passwortmodus == 2 && z.neuladen == 0) {
            switch (startpasswortAbfragen()) {
            case Startpasswort::Richtig: klang(10); break;
            case Startpasswort::Falsch:
            case Startpasswort::Abgebrochen:
                entladen(this);
                services().process->end(0);
                break;
            }
        }

        // All four account boxes get the accounts, but the fourth gets no preselection. The others
        // take their last account when letzteskonto is 1 and one is stored, else the settings'
        // preselection.
        for (int n = 0; n <= 3; ++n) {
            listeFüllen(kontocombo[n], z.konten);
            if (n == 3) continue;
            const QString gewünscht =
                !tabkonto[n].isEmpty() && z.letzteskonto == 1 ? tabkonto[n] : z.kontovorauswahl.mid(1);
            kontocombo[n].setListIndex(eintragMitText(kontocombo[n], gewünscht));
            // Choosing raises the click that fills the display box; no choice must empty it.
            if (kontocombo[n].ListIndex() < 0) Text6[n].setText(QString());
        }

        const QDate heute = services().clock->today();
        // Held in an optional so the reset at 737 ends the hold before the remaining controls are
        // filled. An exception also ends the hold when the holder is destroyed.
        std::optional<FüllungenZurückhalten> zurückhalten(std::in_place, *this);
        Combo3.Clear();
        for (const QString& eintrag : zeitraumeinträge(heute, z.freibeginn, z.freiende)) Combo3.AddItem(eintrag);
        // -1 is mapped to the first period, so setListIndex gets a valid index.
        if (z.zeitraumart == -1) z.zeitraumart = 0;
        Combo3.setListIndex(z.zeitraumart); // raises Combo3_Click: the list was empty, so the index changes

        kontofilterFüllen();
        zurückhalten.reset();

        // The person boxes start with no person chosen.
        for (int n = 0; n <= 2; ++n) {
            listeFüllen(personcombo[n], z.personen);
            personcombo[n].setListIndex(-1);
        }

        for (int k = 0; k <= 2; ++k) {
            // The three extra-field panels use slots 1 to 3 of zusatzfeldereinblenden, so k=0
            // reads slot 1.
            const bool ein = z.zusatzfeldereinblenden[k + 1] == 1;
            Picture12[k].setVisible(ein);
            zusatzfeldknopf(k).setCaption(ein ? QStringLiteral("Zusatzfelder ausblenden")
                                              : QStringLiteral("Zusatzfelder einblenden"));
            zusatzfeldknopf(k).setToolTipText(
                ein ? QString()
                    : QStringLiteral("Möchten Sie Ihre Daten detaillierter auswerten, so empfiehlt sich die Erfassung "
                                     "von Stichwörtern, Personen, Luxusklassen usw. Außerdem ist in den Zusatzfeldern "
                                     "die Erfassung regelmäßiger Buchungen möglich."));
        }
        // The two menu entries follow extra fields 2 and 3, shown only when that field is active.
        mnuzusatzfeld1.setVisible(z.zusatzfeldaktiv[2] == 1);
        mnuzusatzfeld1.setCaption(z.zusatzfeldname[2]);
        mnuzusatzfeld2.setVisible(z.zusatzfeldaktiv[3] == 1);
        mnuzusatzfeld2.setCaption(z.zusatzfeldname[3]);

        luxuscombo[0].Clear();
        for (const char* klasse : {"Notwendigkeit", "Standard", "Luxus"})
            luxuscombo[0].AddItem(QString::fromLatin1(klasse));

        aktuelleDatei = stichwortdateiPfad();
        const QStringList stichwörter = stichwortdateiLesen(aktuelleDatei);
        // Keywords fill slots from 1, keyword i-1 of the file into slot i, leaving slot 0 empty.
        for (int i = 1; i <= stichwörter.size(); ++i) z.stichwörter[i] = stichwörter[i - 1];

        // In start phase 1 every remembered date is set to today.
        if (z.startphase == 1) tabdatum.fill(oledate::fromQDate(heute));
        VBUSoftButton10.setToolTipText(QStringLiteral("Zurück zum aktuellen Monat ") + monatsname(heute.month())
                                       + QLatin1Char(' ') + QString::number(heute.year()));
        // Only in start phase 0 does this method fill the overview.
        if (z.startphase == 0) tabellefüllen();
    } catch (const Laufzeitfehler& fehler) {
        abbrechen(fehler, aktuelleDatei);
    }
}

void Form1::fenstertitelSetzen()
{
    // Shows the open book's name in quotes after the program name.
    setCaption(QStringLiteral("Zelvora-Haushaltsbuch 8   •   Haushaltsbuch: \"") + zustand().buchname
               + QLatin1Char('"'));
}
