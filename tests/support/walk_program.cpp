/*
 * Drives the program under test as a user would, for the random walks. Programmlauf scripts the
 * fake message boxes, modal windows, clipboard and file dialogs, then triggers controls of the
 * program's forms. The constructor's whileOpen hook records each box together with the open book
 * and its count of sound, non-deleted records, and picks the answer from the box's title and
 * button style. Every act runs through mitEnde, which clears leftover typed answers and deferred
 * deletes, and unloads all windows when the act ended the program. Acts that save then call
 * gespeichertLernen so the walk model learns the bytes written. Modal handlers must be registered
 * before the act that opens their window.
 */
#include "support/walk_program.h"

#include "common/booking_file.h"
#include "common/runtime_error.h"
#include "common/shared_state.h"
#include "exchange/export_file.h"
#include "exchange/fixed_import_window.h"
#include "lists/account_setup_window.h"
#include "lists/account_window.h"
#include "lists/category_window.h"
#include "lists/list_grid.h"
#include "lists/person_window.h"
#include "main_window/main_window.h"
#include "main_window/main_window_operations.h"
#include "platform/window_registry.h"
#include "startup/book_list_window.h"
#include "startup/splash_window.h"
#include "startup/start_window.h"
#include "overview/copy_text.h"
#include "support/walk_model.h"

#include <QClipboard>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QPointer>

using namespace platform;

Programmlauf::Programmlauf(FakeServices& fakes) : m_fakes(fakes)
{
    // Random acts meet boxes, answers and windows no test scripted, so these are allowed instead
    // of failing the run.
    m_fakes.allow(FakeServices::UnscriptedBoxes | FakeServices::UnusedAnswers | FakeServices::OpenWindows);
    m_fakes.messageBox.whileOpen = [this] {
        // The box open now is the last one the fake has shown.
        const FakeMessageBox::Shown& box = m_fakes.messageBox.shown.last();
        m_boxen << Box{box.title, box.prompt};
        if (const auto& z = zustand(); !z.buchname.isEmpty() && !z.datenpfad.isEmpty()) {
            m_boxen.last().buch = z.buchname;
            // The count is taken while the box is open, so it reflects the file as it was when the
            // box appeared.
            m_boxen.last().dateiBuchungen = nichtGelöschte(QDir(z.datenpfad).filePath(z.buchname + QStringLiteral("_db.dat")));
        }
        // The callback sees the box before the answer below is chosen.
        if (beiBox) beiBox(m_boxen.last());
        // The low three bits of the style pick its set of buttons.
        switch (box.style & 7) {
        case vbYesNo:
        case vbYesNoCancel: {
            const bool schaden = box.title == QStringLiteral("Buchungsdatei beschädigt")
                || box.title == QStringLiteral("Buchungsdatei fehlt");
            // The restore program's warning before it loads worse booking files: the user loads anyway.
            const bool ja = schaden ? jaZumSchaden
                                    : box.title == QStringLiteral("Einstellungen übernehmen")
                    || box.title == QStringLiteral("Sicherheitskopie")
                    || box.title == QStringLiteral("Datensatz löschen")
                    // An import into a new book takes the open book's lists; a due recurring booking is booked.
                    || box.title == QStringLiteral("Listen")
                    || box.title == QStringLiteral("Wiederkehrende Buchung");
            m_fakes.messageBox.setNextAnswer(ja ? vbYes : vbNo);
            // ja records only a yes given to a damage box; a yes to any other box leaves it false.
            m_boxen.last().ja = ja && schaden;
            break;
        }
        case vbOKCancel:
            // The paste asks whether the bookings go into the month on display.
            // A recurring booking's delete takes its occurrences along.
            m_fakes.messageBox.setNextAnswer(box.title == QStringLiteral("Buchungen einfügen")
                                                     || box.title == QStringLiteral("Ursprungsbuchung")
                                                 ? vbOK
                                                 : vbCancel);
            break;
        // A retry box is always cancelled, and an abort/retry/ignore box always aborted.
        case vbRetryCancel: m_fakes.messageBox.setNextAnswer(vbCancel); break;
        case vbAbortRetryIgnore: m_fakes.messageBox.setNextAnswer(vbAbort); break;
        default: break;
        }
    };
}

QList<Programmlauf::Box> Programmlauf::boxenNehmen() { return std::exchange(m_boxen, {}); }

bool Programmlauf::läuft() const { return hauptfenster::geladen(); }

QString Programmlauf::offenesBuch() const { return läuft() ? zustand().buchname : QString(); }

QString Programmlauf::datenpfad() const { return zustand().datenpfad; }

bool Programmlauf::mitEnde(const std::function<void()>& akt)
{
    // beendetProgramm reports whether the act itself ended the program.
    const bool beendet = beendetProgramm(akt);
    // Typed answers the act did not ask for go, so that no later box takes them.
    while (m_fakes.messageBox.pendingAnswers() > 0) m_fakes.messageBox.inputBox({}, {}, {});
    // Windows closed by the act are deleted now, before any later act looks for them.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // Returns false once the program has stopped, after unloading what remains.
    if (beendet || !läuft()) {
        entladenAlle();
        return false;
    }
    return true;
}

bool Programmlauf::starten()
{
    // The shared state is reset before the start, so nothing of the previous run carries over.
    zustandZurücksetzen();
    // A start that shows the book list for want of a book to open: the list is closed.
    m_fakes.modal.onModal<Form6>([](Form6& liste) { liste.vbu2.click(); });
    return mitEnde([] {
        fenster<Form19>();
        fenster<Form18>().Timer5_Timer();
    });
}

void Programmlauf::beenden(const QString& sicherungsordner)
{
    // Does nothing when the program is not running.
    if (!läuft()) return;
    if (!sicherungsordner.isEmpty()) {
        // Automatic backup is switched on and pointed at the folder before the unload.
        zustand().autosicherung = 1;
        zustand().sicherungsordner = sicherungsordner;
    }
    // Form1 is unloaded first, then every remaining window.
    entladen<Form1>();
    entladenAlle();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

qint64 Programmlauf::satzMit(const QString& schlüssel) const
{
    // A version a rename made is the booking of its note; an occurrence is not opened by its note.
    if (schlüssel.contains(QLatin1Char('@'))) return 0;
    const QString notiz = notizVon(schlüssel);
    const QString pfad = buchungsdatei::pfad();
    // Record numbers start at 1; the first non-deleted record with the note wins, and 0 means
    // none.
    for (qint64 nummer = 1; nummer <= buchungsdatei::anzahl(pfad); ++nummer) {
        const Buchungssatz satz = buchungsdatei::lesen(pfad, nummer);
        if (satz.art != Gelöscht && satz.zusatzfeld1.text() == notiz) return nummer;
    }
    return 0;
}

namespace {

void wählen(ComboBox& liste, const QString& text) { liste.setListIndex(liste.findText(text, Qt::MatchExactly)); }

QString betragText(const QString& notiz)
{
    const qint64 cent = satzFür(notiz).betrag.gerundeteCent();
    // "W12" has 112 cents and gives "1,12"; "W5" gives "1,05", thanks to the two-digit padding.
    return QStringLiteral("%1,%2").arg(cent / 100).arg(cent % 100, 2, 10, QLatin1Char('0'));
}

// Of the two names a rename gives a list entry, the one the list offers.
QString angeboten(const ComboBox& liste, const QString& name, const QString& umbenannt)
{
    // The original name is tried first, so it wins while the list still offers both.
    for (const QString& n : {name, umbenannt})
        if (liste.findText(n, Qt::MatchExactly) >= 0) return n;
    return {};
}

} // namespace

QString Programmlauf::angeboteneKategorie() const
{
    return läuft() ? angeboten(fenster<Form1>().kategoriecombo[0], QStringLiteral("Lebensmittel"), QStringLiteral("Nahrung"))
                   : QString();
}

QString Programmlauf::angebotenesKonto() const
{
    return läuft() ? angeboten(fenster<Form1>().kontocombo[0], QStringLiteral("Girokonto"), QStringLiteral("Hauptkonto"))
                   : QString();
}

QString Programmlauf::angebotenePerson() const
{
    return läuft() ? angeboten(fenster<Form1>().personcombo[0], QStringLiteral("Lena"), QStringLiteral("Helena")) : QString();
}

// The expense tab's fields the walk's bookings fill; the rest stay empty, so that a save writes the
// same bytes wherever it comes in a walk.
void Programmlauf::ausgabeEintragen(const QString& notiz, const QDate& tag)
{
    Form1& f = fenster<Form1>();
    f.Calendar1[0].setValue(tag);
    wählen(f.kategoriecombo[0], angeboteneKategorie());
    wählen(f.kontocombo[0], angebotenesKonto());
    f.Text3[0].setText(betragText(notiz));
    f.Text10[0].setText(notiz);
}

int Programmlauf::zeileMit(const QString& notiz) const
{
    const qint64 nummer = satzMit(notiz);
    FlexGrid& tabelle = fenster<Form1>().tab1;
    // Row 0 is skipped; a row matches when column 1 holds the record number and column 6 the note,
    // e.g. record 3 with note "W7".
    for (int zeile = 1; nummer > 0 && zeile < tabelle.Rows(); ++zeile)
        if (tabelle.TextMatrix(zeile, 1) == QString::number(nummer)
            && tabelle.TextMatrix(zeile, 6).trimmed() == notizVon(notiz))
            return zeile;
    return -1;
}

void Programmlauf::gespeichertLernen(const QString& notiz) const
{
    // Nothing is learnt when the act ended the program.
    if (läuft()) satzLernen(buchungsdatei::pfad(), notiz);
}

bool Programmlauf::kannBuchen() const
{
    // Booking needs both a category and an account the list offers under either of their names.
    return !angeboteneKategorie().isEmpty() && !angebotenesKonto().isEmpty();
}

void Programmlauf::buchen(const QString& notiz)
{
    mitEnde([&] {
        Form1& f = fenster<Form1>();
        // The entry is made on tab 1, and tab 0 is shown again afterwards.
        f.kartei.setTab(1);
        ausgabeEintragen(notiz, QDate(2026, 5, 1));
        f.vbu10_Click();
        f.kartei.setTab(0);
    });
    gespeichertLernen(notiz);
}

void Programmlauf::zeitraumWechseln()
{
    ComboBox& zeitraum = fenster<Form1>().Combo3;
    // Toggles between period entries 3 and 4; any other index goes to 3.
    mitEnde([&] { zeitraum.setListIndex(zeitraum.ListIndex() == 3 ? 4 : 3); });
}

bool Programmlauf::ändern(const QString& alt, const QString& neu)
{
    // Only a booking the overview shows is opened: from its row, as the user does.
    const int zeile = zeileMit(alt);
    // False means nothing was done: the booking is not shown, or there is nothing to book it with.
    if (zeile < 0 || !kannBuchen()) return false;
    // A recurring booking whose occurrences come on their day is not changed, only deleted.
    if (const Buchungssatz satz = buchungsdatei::lesen(buchungsdatei::pfad(), satzMit(alt));
        satz.wiederkehr >= 1 && satz.wiederkehr <= 12 && satz.wiederkehrmodus == 0)
        return false;
    mitEnde([&] {
        Form1& f = fenster<Form1>();
        f.kartei.setTab(0);
        // The row is chosen on tab 0 before tab 1 is shown, the order a user takes.
        f.tab1.setRow(zeile);
        f.kartei.setTab(1);
        ausgabeEintragen(neu, QDate(2026, 5, 1));
        f.vbu10_Click();
        f.kartei.setTab(0);
    });
    gespeichertLernen(neu);
    return true;
}

bool Programmlauf::löschen(const QString& notiz)
{
    const int zeile = zeileMit(notiz);
    if (zeile < 0) return false;
    mitEnde([&] {
        Form1& f = fenster<Form1>();
        f.kartei.setTab(0);
        f.tab1.setRow(zeile);
        f.kartei.setTab(1);
        f.vbu11_Click();
        // The delete may have ended the program, so the tab is reset only while it is still
        // loaded.
        if (läuft()) f.kartei.setTab(0);
    });
    return true;
}

bool Programmlauf::neuesBuch(const QString& name)
{
    // The name is queued before the menu opens its input box.
    m_fakes.messageBox.setNextInput(name);
    return mitEnde([] { klickenMitEnde(fenster<Form1>().mnuneu); });
}

void Programmlauf::inDerBuchliste(const QString& buch, int knopf, const QString& eingabe)
{
    // The handler picks the last row whose first column is the book's name; if none matches, no
    // button is pressed and the list is only closed.
    m_fakes.modal.onModal<Form6>([this, buch, knopf, eingabe](Form6& liste) {
        const QPointer<Form6> fenster(&liste);
        int gewählt = -1;
        for (int zeile = 0; zeile < liste.tab1.Rows(); ++zeile)
            if (liste.tab1.TextMatrix(zeile, 0) == buch) gewählt = zeile;
        if (gewählt >= 0) {
            liste.tab1.setRow(gewählt);
            if (!eingabe.isEmpty()) m_fakes.messageBox.setNextInput(eingabe);
            // Button 1 is clicked through klickenMitEnde, button 4 as such, and any other number
            // clicks vbu5.
            if (knopf == 1) klickenMitEnde(liste.vbu1);
            else (knopf == 4 ? liste.vbu4 : liste.vbu5).click();
        }
        // The QPointer notices a list that the click destroyed; a list still shown is closed.
        if (fenster && fenster->isVisible()) fenster->vbu2.click();
    });
}

void Programmlauf::umbenennen(const QString& von, const QString& nach)
{
    // The rename presses button 5 with the new name queued as the typed input.
    inDerBuchliste(von, 5, nach);
    mitEnde([] { fenster<Form1>().mnuumbenennen.action()->trigger(); });
}

void Programmlauf::buchLöschen(const QString& name)
{
    // "JA" is queued as the typed input for the delete.
    inDerBuchliste(name, 4, QStringLiteral("JA"));
    mitEnde([] { fenster<Form1>().mnulöschen.action()->trigger(); });
}

bool Programmlauf::öffnen(const QString& name)
{
    inDerBuchliste(name, 1, QString());
    return mitEnde([] { klickenMitEnde(fenster<Form1>().mnuöffnen); });
}

bool Programmlauf::einfügen(const QStringList& notizen)
{
    if (!kannBuchen()) return false;
    const auto& z = zustand();
    // A header line, then one tab-separated row per note, separated by CRLF and dated 01.05.26,
    // using the names the lists offer now.
    QString text = kopie::kopfzeile(z.zusatzfeldname[2], z.zusatzfeldname[3]);
    for (const QString& notiz : notizen)
        text += QStringLiteral("\r\nAusgabe\t01.05.26\t%1\t%2\t\t\t%3\t\t%4\t\t%5\t")
                    .arg(angeboteneKategorie(), angebotenesKonto(), notiz, angebotenePerson(), betragText(notiz));
    QGuiApplication::clipboard()->setText(text);
    mitEnde([] {
        Form1& f = fenster<Form1>();
        f.kartei.setTab(0);
        f.Combo3.setListIndex(0); // a month: the paste goes into the month on display
        // The paste runs only if the program is still loaded after the period change.
        if (hauptfenster::geladen()) f.mnueinfügen_Click();
    });
    for (const QString& notiz : notizen) gespeichertLernen(notiz);
    return true;
}

bool Programmlauf::importieren(const QStringList& notizen, const QString& neuesBuch)
{
    if (!kannBuchen()) return false;
    // The bookings as the export writes them, from a booking file of the walk's own outside the data folder.
    const QString ordner = QFileInfo(datenpfad()).absolutePath() + QStringLiteral("/import");
    QDir().mkpath(ordner);
    const QString quelle = ordner + QStringLiteral("/quelle_db.dat"), datei = ordner + QStringLiteral("/export.csv");
    // The old source is removed, so it holds only this call's bookings.
    QFile::remove(quelle);
    for (const QString& notiz : notizen) {
        Buchungssatz satz = satzFür(notiz);
        satz.kategorie = angeboteneKategorie();
        satz.konto1 = angebotenesKonto();
        satz.person = angebotenePerson();
        buchungsdatei::anhängen(quelle, satz);
    }
    const auto& z = zustand();
    QFile ausgabe(datei);
    if (!ausgabe.open(QIODevice::WriteOnly | QIODevice::Truncate)) return false;
    // The export is written with ';' and ',' as passed, from the source file just built.
    ausgabe.write(exportText(quelle, ";", z.zusatzfeldname[2], z.zusatzfeldname[3], QLatin1Char(',')));
    ausgabe.close();
    m_fakes.modal.onModal<Form14>([this, neuesBuch, datei](Form14& fenster) {
        const QPointer<Form14> offen(&fenster);
        fenster.Option3.setValue(true);
        // With no new book name given, "X" is queued as the input.
        m_fakes.messageBox.setNextInput(neuesBuch.isEmpty() ? QStringLiteral("X") : neuesBuch);
        m_fakes.fileDialogs.setNextPath(datei);
        fenster.vbu1.click();
        // A name refused asks for none: the file is not asked for either.
        while (m_fakes.fileDialogs.pendingPaths() > 0) m_fakes.fileDialogs.openFile({}, {}, {});
        if (offen && offen->isVisible()) offen->vbu2.click();
    });
    // The handler above takes over once this menu opens the import window.
    mitEnde([] { fenster<Form1>().mnuimport2_Click(); });
    for (const QString& notiz : notizen) gespeichertLernen(notiz);
    return true;
}

void Programmlauf::wiederkehrendBuchen(const QString& notiz, const QDate& tag)
{
    mitEnde([&] {
        Form1& f = fenster<Form1>();
        f.kartei.setTab(1);
        ausgabeEintragen(notiz, tag);
        f.Check1[0].setValue(1);
        f.Combo2[0].setListIndex(0);  // monthly
        f.Combo6[0].setListIndex(0);  // "am Buchungstag": each occurrence is offered on its day
        f.HScroll1[0].setValue(12);
        f.vbu10_Click();
        // The program may have ended through the save, so the tab is reset only while it is
        // loaded.
        if (hauptfenster::geladen()) f.kartei.setTab(0);
    });
    gespeichertLernen(notiz);
}

bool Programmlauf::listeneintragUmbenennen(int liste, const QString& alt, const QString& neu)
{
    // Reset first, so a stopped program or an entry that is not found returns false.
    m_gefunden = false;
    if (!läuft()) return false;
    // The entry's row chosen, as a click on it does; an account's row may carry a mark after its name.
    const auto gewählt = [this, alt](FlexGrid& gitter) {
        const QStringList zeilen = listengitterZeilen(gitter);
        for (qsizetype i = 0; i < zeilen.size(); ++i)
            if (zeilen[i] == alt || zeilen[i].startsWith(alt + QStringLiteral(" ("))) {
                zeileWählen(gitter, int(i));
                // The assignment stores the result and returns it in one step.
                return m_gefunden = true;
            }
        return m_gefunden = false;
    };
    switch (liste) {
    case 0:
        m_fakes.messageBox.setNextInput(neu);
        m_fakes.modal.onModal<Form2>([gewählt](Form2& w) {
            w.kartei.setTab(0);
            if (gewählt(w.tab1[0])) w.VBUSoftButton5_Click();
            // The window is closed whether or not the entry was found.
            w.VBUSoftButton3_Click();
        });
        mitEnde([] { fenster<Form1>().mnukategorien.action()->trigger(); });
        break;
    case 1:
        m_fakes.modal.onModal<Form24>([neu](Form24& w) {
            // An account's new name is typed into Form24's field, not into an input box.
            w.Text1.setText(neu);
            // An account without an opening balance gets one with the rename: it needs its day.
            if (w.Text3.Text().isEmpty()) w.Text3.setText(QStringLiteral("01.05.2026"));
            w.VBUSoftButton1_Click();
        });
        m_fakes.modal.onModal<Form3>([gewählt](Form3& w) {
            if (gewählt(w.tab1)) w.VBUSoftButton5_Click();
            w.VBUSoftButton3_Click();
        });
        mitEnde([] { fenster<Form1>().mnukonten.action()->trigger(); });
        break;
    default:
        m_fakes.messageBox.setNextInput(neu);
        m_fakes.modal.onModal<Form4>([gewählt](Form4& w) {
            if (gewählt(w.tab1)) w.VBUSoftButton5_Click();
            w.VBUSoftButton3_Click();
        });
        mitEnde([] { fenster<Form1>().mnupersonen.action()->trigger(); });
        break;
    }
    // Returns whether the entry was found, not whether the rename was saved.
    return m_gefunden;
}

bool Programmlauf::kontoMitAnfangsbestand(const QString& konto, qint64 cent)
{
    if (!läuft()) return false;
    m_fakes.modal.onModal<Form24>([konto, cent](Form24& w) {
        w.Text1.setText(konto);
        // The cents are written as a decimal amount, e.g. 12345 gives "123,45".
        w.Text2.setText(QStringLiteral("%1,%2").arg(cent / 100).arg(cent % 100, 2, 10, QLatin1Char('0')));
        w.VBUSoftButton1_Click();
    });
    m_fakes.modal.onModal<Form3>([](Form3& w) {
        w.VBUSoftButton1_Click();
        w.VBUSoftButton3_Click();
    });
    mitEnde([] { fenster<Form1>().mnukonten.action()->trigger(); });
    // The opening balance is learnt by the account's name, which grundschlüssel uses as its key
    // when the name starts with W.
    gespeichertLernen(konto);
    return true;
}
