// Saving a booking from an entry tab: the checks in their order, the record
// appended or written over the loaded booking, the recurring series, the
// balance in the status line, the import hand-off, the empty panel and the
// refreshed overview.

#include "common/account_queries.h"
#include "common/betrag.h"
#include "common/booking_file.h"
#include "common/ole_date.h"
#include "common/shared_procedures.h"
#include "common/shared_state.h"
#include "entry/booking_builder.h"
#include "entry/entry_panel_modes.h"
#include "entry/import_hooks.h"
#include "entry/name_rules.h"
#include "entry/recurring_occurrences.h"
#include "platform/services.h"
#include "startup/hint_window.h"
#include "main_window/main_window.h"

#include <QStringList>

using namespace platform;

namespace {

// Blank line placed between the paragraphs of a joined message.
const QString absatz = QStringLiteral("\r\n\r\n");

// Turns a stored day number into dd.MM.yyyy text for the messages.
QString datumLang(double datum) { return oledate::toQDate(datum).toString(QStringLiteral("dd.MM.yyyy")); }

// Refuses every save while the book named _Beispiel_ is loaded. After the notice, Yes opens a new
// book through mnuneu_Click, but the save ends either way because the function returns true.
bool beispielbuchAbgelehnt(Form1& f)
{
    if (zustand().buchname != QLatin1String("_Beispiel_")) return false;
    const QString text =
        QStringList{
            QStringLiteral("Momentan ist das Haushaltsbuch '_Beispiel_' geladen. Sie können mit diesen "
                           "Beispieldaten Funktionen des Programms testen, ohne erst selbst Eingaben erfassen zu "
                           "müssen. In dieses Haushaltsbuch können jedoch keine Eingaben gespeichert werden."),
            QStringLiteral("Um eigene Daten zu erfassen, rufen Sie bitte ein neues Haushaltsbuch auf (Menü "
                           "'Datei'/'Neues Haushaltsbuch')."),
            QStringLiteral("Möchten Sie jetzt ein neues Haushaltsbuch aufrufen?")}
            .join(absatz);
    if (MsgBox(text, vbYesNo | vbInformation, QStringLiteral("Eigene Daten erfassen")) == vbYes) f.mnuneu_Click();
    return true;
}

// Stops a recurring booking (Check1 ticked) whose scroll bar still reads 0 repetitions, because
// its first and last day would be the same. Focus moves to the scroll bar so the user can raise
// the count.
bool ohneWiederholungAbgelehnt(Form1& f, int i)
{
    if (f.Check1[i].Value() != 1 || f.HScroll1[i].Value() != 0) return false;
    MsgBox(
        QStringLiteral("Nach der momentanen Einstellung sind Beginn und Ende der wiederkehrenden Buchung identisch (= ")
            + datumLang(f.eingabedatum)
            + QStringLiteral("). Somit würde es nur zu einer einzigen und keiner weiteren Buchung kommen.") + absatz
            + QStringLiteral("Verändern Sie bitte das Datum für die 'Letzte Buchung' mit Hilfe des Scrollbalkens."),
        vbOKOnly | vbExclamation, QStringLiteral("Wiederkehrende Buchung: Erster Buchungstag = Letzter Buchungstag!"));
    f.HScroll1[i].SetFocus();
    return true;
}

// The questions before a recurring booking is overwritten; false ends the save.
bool überschreibenBestätigt(Form1& f, int i)
{
    // New bookings pass straight through. An origin (vbu2 hidden, Check1 ticked) can be changed
    // only when its mode is wiederkehr::sofort, and then only after OK. An occurrence (vbu2 shown)
    // needs Yes to be changed on its own. Any other overwrite passes without a question.
    if (!f.imÜberschreibmodus(i)) return true;
    const QString titel = QStringLiteral("Ursprungsbuchung");
    if (!f.vbu2[i].Visible() && f.Check1[i].Value() == 1) {
        if (f.Combo6[i].ListIndex() != wiederkehr::sofort) {
            MsgBox(QStringLiteral("Die Änderung einer Ursprungsbuchung, deren wiederkehrende Buchungen jeweils am "
                                  "Buchungstag erfolgen sollen, ist nicht möglich, da sie zu ungewollten Datensätzen "
                                  "führen kann. Sie können eine solche Buchung nur löschen und neu eingeben."),
                   vbOKOnly | vbCritical, titel);
            return false;
        }
        return MsgBox(QStringLiteral("Achtung: Alle durch diese Ursprungsbuchung erzeugten Datensätze werden ebenfalls "
                                     "geändert."),
                      vbOKCancel | vbExclamation, titel)
            != vbCancel;
    }
    if (f.vbu2[i].Visible()) {
        const QString text =
            QStringList{
                QStringLiteral("Achtung: Sie möchten gerade einen Datensatz einer wiederkehrenden Buchung ändern. "
                               "Es wird nur diese aufgerufene Buchung geändert. Sie steht dann in keinem "
                               "Zusammenhang mehr mit der Ursprungsbuchung!"),
                QStringLiteral("Soll die Änderung ALLE Datensätze dieser wiederkehrenden Buchung betreffen, "
                               "müssen Sie den Ursprungsdatensatz ändern (Anzeige des Ursprungsdatensatzes)."),
                QStringLiteral("Soll die Änderung dieser einzelnen Buchung trotzdem erfolgen?")}
                .join(absatz);
        return MsgBox(text, vbYesNo | vbExclamation, QStringLiteral("Wiederkehrende Buchung")) != vbNo;
    }
    return true;
}

// Checks run in the order account, category, amount, and only the first gap found is reported. The
// amount is parsed with betragwert and must be greater than a default-constructed Betrag.
bool eingabenUnvollständig(Form1& f, int i)
{
    const QString speichernNur = QStringLiteral("Der Datensatz kann nur gespeichert werden, wenn Sie ");
    // Parsed as a ternary. For tabs 0 and 1 only Text6[i] matters; for the transfer tab, either
    // empty account fails.
    if (i < 2 ? f.Text6[i].Text().isEmpty() : f.Text6[2].Text().isEmpty() || f.Text6[3].Text().isEmpty()) {
        MsgBox(speichernNur
                   + (i < 2 ? QStringLiteral("ein Konto ausgewählt haben.")
                            : QStringLiteral("beide Konten ausgewählt haben.")),
               vbOKOnly | vbExclamation, QStringLiteral("Konto"));
        return true;
    }
    // The transfer tab has no category, so this check covers tabs 0 and 1 only.
    if (i < 2 && f.Text5[i].Text().isEmpty()) {
        MsgBox(speichernNur + QStringLiteral("eine Kategorie ausgewählt haben."), vbOKOnly | vbExclamation,
               QStringLiteral("Kategorie"));
        return true;
    }
    if (betragwert(f.Text3[i].Text()) <= Betrag()) {
        MsgBox(speichernNur + QStringLiteral("einen Betrag eingeben, der größer ist als Null."),
               vbOKOnly | vbExclamation, QStringLiteral("Betrag"));
        return true;
    }
    return false;
}

void maximumErreicht()
{
    MsgBox(QStringLiteral("Die maximale Anzahl an Buchungen pro Haushaltsbuch (inklusiver gelöschter Buchungen) wurde "
                          "erreicht. Ab dieser Anzahl können keine wiederkehrende Buchungen mehr erfasst werden. Legen "
                          "Sie bitte ein neues Haushaltsbuch an (Menü 'Datei' / 'Neues Haushaltsbuch')."),
           vbOKOnly | vbCritical, QStringLiteral("Maximum erreicht"));
}

} // namespace

// Copies tab i's controls into a Buchungseingabe. The date is the form-wide eingabedatum, the
// luxury index is read only on tab 0, and letzteBuchung keeps the last 10 characters of the tab's
// text, the length of a dd.MM.yyyy date.
Buchungseingabe eingabeLesen(const Form1& f, int i)
{
    Buchungseingabe e;
    e.tab = i;
    e.datum = f.eingabedatum;
    if (i < 2) {
        e.kategorie = f.Text5[i].Text();
        e.konto1 = f.Text6[i].Text();
    } else {
        e.konto1 = f.Text6[2].Text();
        e.konto2 = f.Text6[3].Text();
    }
    e.stichwort = f.stichwortcombo[i].Text();
    e.person = f.Text9[i].Text();
    e.zusatzfeld1 = f.Text10[i].Text();
    e.zusatzfeld2 = f.Text11[i].Text();
    if (i == 0) e.luxusIndex = f.luxuscombo[0].ListIndex();
    e.betrag = betragwert(f.Text3[i].Text());
    e.wiederkehrend = f.Check1[i].Value() == 1;
    e.intervallIndex = f.Combo2[i].ListIndex();
    e.modusIndex = f.Combo6[i].ListIndex();
    e.letzteBuchung = f.letzteBuchungText[size_t(i)].right(10);
    return e;
}

namespace {

// Builds "(account): balance currency", with trailing spaces cut from the account name and the
// balance taken at stichtag.
QString kontostandText(const QString& konto, double stichtag)
{
    return QStringLiteral("(") + ohneNachgestellteLeerzeichen(konto) + QStringLiteral("): ")
        + betragFormat(kontostand(konto, stichtag), betragsmusterTabelle) + QLatin1Char(' ') + zustand().währung;
}

// The tab after a completed save: empty, new-booking mode, the default account.
void panelLeeren(Form1& f, int i)
{
    // After emptying, the repetition count is set to 0 and the account list is deselected, so
    // standardkontoWählen chooses fresh from tabkonto.
    eingabetabLeeren(f, i);
    f.HScroll1[i].setValue(0);
    f.kontocombo[i].setListIndex(-1);
    f.standardkontoWählen(i);
}

} // namespace

void Form1::vbu10_Click() { buchungSpeichern(0); }
void Form1::vbu15_Click() { buchungSpeichern(1); }
void Form1::vbu20_Click() { buchungSpeichern(2); }

// The amount caption is reset before any check, so it is plain even when the save stops. The
// checks run in this order, and each one can end the save before anything is written.
void Form1::buchungSpeichern(int i)
{
    auto& z = zustand();
    betragsbeschriftungSetzen(i, QStringLiteral("Betrag in ") + z.währung);
    if (beispielbuchAbgelehnt(*this)) return;
    if (ohneWiederholungAbgelehnt(*this, i)) return;
    if (!überschreibenBestätigt(*this, i)) return;
    if (eingabenUnvollständig(*this, i)) return;

    const QString pfad = buchungsdatei::pfad();
    const bool überschreiben = imÜberschreibmodus(i);
    const bool wiederkehrend = Check1[i].Value() == 1;
    const qint64 anzahl = buchungsdatei::anzahl(pfad);
    // The record this tab loaded, not whatever grid row is current now.
    const qint64 nummer = überschreiben ? bearbeiteterDatensatz[i] : anzahl + 1;
    // The stored number must still lie between 1 and the file's count. A 0 left by new-booking
    // mode fails here. A new booking uses count + 1 and skips this test.
    if (überschreiben && (nummer < 1 || nummer > anzahl)) {
        MsgBox(QStringLiteral("Die Buchung, die überschrieben werden soll, ist im Haushaltsbuch nicht mehr vorhanden. "
                              "Es wurde nichts gespeichert."),
               vbOKOnly | vbExclamation, QStringLiteral("Fehler"));
        return;
    }
    // Above this number the occurrences' link would collide with other bookings: refuse before writing.
    if (wiederkehrend && nummer > wiederkehr::höchsterUrsprung) {
        maximumErreicht();
        return;
    }

    // The balance caption is kept so that it can be put back after sucheWiederholen when the
    // search view is open.
    const QString bilanzÜberschrift = Label3.Caption();
    VBUSoftButton2.setEnabled(true);
    kontostandbeschriften();

    // Learned here too, before the booking is written: F12 saves with the focus
    // still in the keyword box, and an imported row's keyword never had the focus.
    if (stichwortFehler(stichwortcombo[i].Text()).isEmpty()) stichwortAblegen(i);

    // When overwriting, the stored record is the base handed to buchungssatzBilden. A new record
    // starts from leererSatz.
    const Buchungssatz grundlage = überschreiben ? buchungsdatei::lesen(pfad, nummer) : leererSatz();
    const Buchungssatz satz = buchungssatzBilden(eingabeLesen(*this, i), grundlage);
    buchungsdatei::schreiben(pfad, nummer, satz);
    // Tab 1 plays sound 1 only for a new booking. Tabs 0 and 2 play sound 21 at the end of every
    // save, and an overwritten income booking plays neither.
    if (i == 1 && !überschreiben) klang(1);

    if (wiederkehrend) {
        // An overwritten origin first loses its old occurrences. New ones are written only in mode
        // sofort, with nummer as their origin and the scroll bar's value as their count. Other
        // modes write nothing here.
        if (überschreiben) wiederkehr::vorkommenEntfernen(pfad, nummer);
        if (satz.wiederkehrmodus == wiederkehr::sofort)
            wiederkehr::vorkommenSchreiben(pfad, satz, nummer, HScroll1[i].Value());
    }

    TextBox& statuszeile = Text8[i];
    // The status line starts at the frame's right edge. With Timer5's handler set, an interval of
    // 1 starts the slide.
    statuszeile.setLeft(eingaberahmen(i).Width());
    if (Timer5.OnTimer) {
        Timer5.setInterval(1);
    } else {
        // Without the slide the line goes straight to where it would arrive.
        statuszeile.setLeft(Picture12[i].Left());
    }
    // Balances are taken as of today's date from the clock service. A transfer appends its second
    // account's balance after a slash.
    const double jetzt = oledate::fromQDate(services().clock->today());
    QString status = buchungsartText(i)
        + (überschreiben ? QStringLiteral(" überschrieben --- ") : QStringLiteral(" gespeichert --- "))
        + QStringLiteral("Aktueller Kontostand ") + kontostandText(Text6[i].Text(), jetzt);
    if (i == 2) status += QStringLiteral(" / ") + kontostandText(Text6[3].Text(), jetzt);
    statuszeile.setText(status);

    // While the import assistant is open, the first imported record gets a one-time notice
    // (importübernahme goes from 0 to 1). The chosen account, and the person when one was entered,
    // are stored for the next row, and Timer7 is given 2000.
    if (importassistentGeladen()) {
        Importzustand& import = importzustand();
        if (import.importübernahme == 0) {
            MsgBox(QStringLiteral("Der erste Datensatz wurde erfolgreich importiert.") + absatz
                       + QStringLiteral("Der nächste Datensatz wird jetzt eingefügt (automatisch nach jedem Speichern) "
                                        "und kann nun wiederum ggf. ergänzt und abgespeichert werden."),
                   vbOKOnly | vbInformation, QStringLiteral("Erster Datensatz gespeichert - einmaliger Hinweis"));
            import.importübernahme = 1;
        }
        import.importkonto = kontocombo[i].ListIndex();
        if (!Text9[i].Text().isEmpty()) import.importperson = personcombo[i].ListIndex();
        importWeiterKnopfGrün();
        Timer7.setInterval(2000);
    }

    // tabkonto keeps the account just used, read before panelLeeren empties the tab, so
    // standardkontoWählen can select it again.
    tabkonto[i] = ohneNachgestellteLeerzeichen(Text6[i].Text());
    panelLeeren(*this, i);

    // While the search result is shown (vbu5 visible), the search is repeated instead of refilling
    // the table, and the saved caption is restored.
    if (vbu5.Visible()) {
        sucheWiederholen(*this);
        Label3.setCaption(bilanzÜberschrift);
    } else {
        tabellefüllen();
    }

    statuszeile.setVisible(true);
    // Focus returns to the tab's first field: the category on tabs 0 and 1, the amount on the
    // transfer tab.
    if (i < 2) Text5[i].SetFocus();
    else Text3[2].SetFocus();
    // Tip 29 is shown only after an expense save, when tips are on and that tip has not been
    // switched off.
    if (i == 0 && z.tippnichtmehr[29] == 0 && z.tippsanzeigen == 1) tippzeigen(29);
    if (i != 1) klang(21);
}
