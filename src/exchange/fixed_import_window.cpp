/*
 * Runs the import of a text file in the fixed eleven-field format: the user picks a separator,
 * names the target book (the open one or a new one) and chooses a file. The file is read through
 * spezialformat::lesen, and its good records are appended to the open book's booking file or put
 * into a new book. Records before the first faulty one are kept even when a fault follows.
 * vbu1_Click must set zielbuch before laden runs, because laden compares it with the open book's
 * name to choose between appending and creating.
 */
#include "exchange/fixed_import_window.h"

#include "common/booking_file.h"
#include "common/runtime_error.h"
#include "common/shared_procedures.h"
#include "common/shared_state.h"
#include "exchange/fixed_format.h"
#include "exchange/new_book_import.h"
#include "platform/button_table.h"
#include "platform/services.h"
#include "platform/window_registry.h"
#include "startup/book_list.h"
#include "main_window/main_window_operations.h"

#include <QFile>

using namespace platform;

namespace {

const QString öffnenFehlgeschlagen = QStringLiteral(
    "Das Öffnen einer Datei ist fehlgeschlagen. Vermutlich haben Sie den Vorgang abgebrochen oder einen ungültigen "
    "Pfad angegeben.");

// Asks for the target book until the answer is usable: "X" for the open book,
// or the name of a new book. "" when the user gave none.
QString zielbuchErfragen()
{
    const auto& z = zustand();
    for (;;) {
        // An empty answer, from a cancel or a blank entry, ends the loop with "" and vbu1_Click
        // stops. Every rejected name asks again.
        const QString name = InputBox(
            QStringLiteral("Die Daten aus der Importdatei werden in ein neues Haushaltsbuch gespeichert. Bitte geben "
                           "Sie einen aussagekräftigen Namen für das neue Haushaltsbuch an. Oder geben Sie ein X ein, "
                           "wenn Sie in das aktuelle Haushaltsbuch importieren wollen."),
            QStringLiteral("Neues Haushaltsbuch"), QString());
        if (name.isEmpty()) return {};
        // "X" and the open book's own name both give z.buchname, which laden takes as "append to
        // the open book".
        if (name == QStringLiteral("X") || name == z.buchname) return z.buchname;
        const QStringList gelistete = buchlisteLesen(buchlistePfad()).bücher;
        // Any verdict but Angenommen asks again; the checker is given the data folder and the
        // listed books to compare against.
        if (buchnamenBeurteilen(name, abzugrenzendeBücher(z.datenpfad, name, gelistete),
                                QStringLiteral("Zelvora-Haushaltsbuch"), QStringLiteral("Neues Haushaltsbuch"))
            != Namensurteil::Angenommen)
            continue;
        const NeueBuchdateien dateien(z.datenpfad, name, gelistete);
        if (fremdesBuchAblehnen(z.datenpfad, name, dateien, QStringLiteral("Neues Haushaltsbuch"))) continue;
        // Files that are zurückgeholt make the name unusable: the message is shown and the loop
        // asks again.
        if (!dateien.zurückgeholt()) return name;
        MsgBox(liegendesBuchText(name), vbExclamation | vbOKOnly, QStringLiteral("Haushaltsbuch vorhanden"));
    }
}

bool listenÜbernehmen()
{
    // Passed uncalled to neuesBuchImportieren, so the question is asked only if and when that
    // function calls it.
    return MsgBox(QStringLiteral("Sollen Kategorie-, Konten-, Personenlisten und Optionen des aktuellen "
                                 "Haushaltsbuchs in das neue Haushaltsbuch übernommen werden? Sie können die "
                                 "übernommenen Listen natürlich jederzeit anpassen. Ein nachträgliches "
                                 "Übernehmen der Listen ist nicht möglich."),
                  vbQuestion | vbYesNo, QStringLiteral("Listen"))
        == vbYes;
}

} // namespace

Form14::Form14()
{
    setUpFixed(QStringLiteral("Form14"), QStringLiteral("Import"), 5400, 3300);
    Label1_0.setCaption(QStringLiteral(
        "Die zu importierende Datei muss ein bestimmtes Format haben, damit diese eingelesen werden kann."));
    Label1_0.setWordWrap(true);
    Label1_0.Move(240, 180, 4920, 480);
    Label1_1.setCaption(QStringLiteral("Lesen Sie dazu bitte unbedingt die Angaben in der Hilfedatei."));
    Label1_1.setWordWrap(true);
    Label1_1.Move(240, 720, 4920, 255);
    Frame1.setCaption(QStringLiteral("Trennung der Datenfelder"));
    Frame1.Move(240, 1140, 4920, 720);
    const struct {
        OptionButton& option;
        const char* text;
        int links;
    } optionen[] = {{Option1, "Tab", 240}, {Option2, "Komma", 1800}, {Option3, "Semikolon", 3360}};
    for (const auto& o : optionen) {
        o.option.setCaption(QString::fromUtf8(o.text));
        o.option.Move(o.links, 330, 1440, 255);
    }
    placeButtons({
        {vbu1, "Öffnen", 240, 2160, 1560, 375, [this] { vbu1_Click(); }},
        {vbu2, "Abbrechen", 1920, 2160, 1560, 375, [this] { vbu2_Click(); }},
        {vbu3, "Hilfe", 3600, 2160, 1560, 375, [this] { vbu3_Click(); }},
    });
    centerOnScreen();
}

void Form14::vbu2_Click() { Hide(); }

void Form14::vbu3_Click() { hilfe(110); }

void Form14::vbu1_Click()
{
    // Checked first, so nothing is asked of the user until a separator is chosen.
    if (!Option1.Value() && !Option2.Value() && !Option3.Value()) {
        MsgBox(QStringLiteral("Wählen sie bitte ein Trennzeichen aus."), vbExclamation, QStringLiteral("Trennzeichen"));
        return;
    }
    const QString ziel = zielbuchErfragen();
    if (ziel.isEmpty()) return;
    // Stored before the file dialog; a cancelled dialog leaves it set but unused.
    zielbuch = ziel;
    const QString datei = services().fileDialogs->openFile(QStringLiteral("Datei importieren"), QString(),
                                                           QStringLiteral("Textdateien |*.txt;*.csv"));
    if (datei.isEmpty()) {
        MsgBox(öffnenFehlgeschlagen, vbCritical | vbOKOnly, QStringLiteral("Zelvora-Haushaltsbuch"));
        return;
    }
    laden(datei);
}

void Form14::laden(const QString& datei)
{
    auto& z = zustand();
    QFile quelle(datei);
    if (!quelle.open(QIODevice::ReadOnly)) {
        MsgBox(öffnenFehlgeschlagen, vbCritical | vbOKOnly, QStringLiteral("Zelvora-Haushaltsbuch"));
        return;
    }
    // vbu1_Click has made sure one option is set, so falling through to Semikolon means Option3.
    const auto trenner = Option1.Value() ? spezialformat::Trenner::Tab
        : Option2.Value()                ? spezialformat::Trenner::Komma
                                         : spezialformat::Trenner::Semikolon;
    // The current year goes to the reader's date parsing of field 2; vorlage stays empty.
    const spezialformat::Ergebnis e = spezialformat::lesen(quelle.readAll(), trenner, services().clock->today().year());
    quelle.close();

    // Runs even when e.fehlerfeld is set, so a file faulty in record 5 still imports records 1 to
    // 4.
    if (!e.sätze.empty()) {
        std::optional<Laufzeitfehler> journalBlieb;
        try {
            // A returned error means the records were appended and something else failed; it is
            // shown as a warning below.
            if (zielbuch == z.buchname) journalBlieb = buchungsdatei::alleAnhängen(buchungsdatei::pfad(), e.sätze);
            else neuesBuchImportieren(zielbuch, e.sätze, listenÜbernehmen);
        } catch (const Laufzeitfehler& f) {
            // A thrown error reports that no record was taken and hides the window without any of
            // the messages below.
            MsgBox(QStringLiteral("Es wurde kein Datensatz übernommen.\r\n\r\n") + f.meldung(), vbCritical | vbOKOnly,
                   QStringLiteral("Fehler"));
            Hide();
            return;
        }
        if (journalBlieb)
            MsgBox(QStringLiteral("Die Datensätze wurden übernommen.\r\n\r\n") + journalBlieb->meldung(),
                   vbExclamation | vbOKOnly, QStringLiteral("Fehler"));
        Neuladen neuladen;
        hauptfenster::buchEinlesen();
    }

    // leer is set only when there are no records at all, so it never follows an import. fehlertext
    // gets the count of good records, and from it names record count + 1 as the faulty one.
    if (e.leer)
        MsgBox(QStringLiteral("Die Importdatei enthält keine Datensätze."), vbExclamation | vbOKOnly,
               QStringLiteral("Import"));
    else if (e.fehlerfeld != 0)
        MsgBox(spezialformat::fehlertext(qsizetype(e.sätze.size()), e.fehlerfeld), vbCritical | vbOKOnly,
               QStringLiteral("Fehler"));
    else
        MsgBox(QStringLiteral("Ihre Datensätze wurden erfolgreich in das Haushaltsbuch übernommen."),
               vbInformation | vbOKOnly, QStringLiteral("Import"));
    Hide();
}
