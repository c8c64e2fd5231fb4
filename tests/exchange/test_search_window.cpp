// The search dialog and its menu entries on the main window, the rerun after a
// save, and the export command.

#include "common/shared_state.h"
#include "entry/entry_window_fixture.h"
#include "exchange/search_window.h"
#include "overview/overview_fill.h"
#include "support/bookings.h"
#include "support/full_disk.h"

#include <QtTest>

using platform::entladen;
using platform::fenster;
using platform::formgeladen;

// Each test starts from init: an EntryWindow dated 2024-04-02 over three bookings, with the grid
// filled. cleanup unloads any loaded Form8 and destroys the window, so no dialog or state carries
// into the next test.
class SearchWindowTest : public QObject {
    Q_OBJECT
    std::unique_ptr<EntryWindow> w;
    // Valid only while w is set, that is between init and cleanup; the fakes live in the window's
    // book.
    FakeServices& fakes() { return w->buch->fakes; }
    Form1& f() { return *w->f; }

    // The dialog's script: pick `eintrag` in the visible list (or type it) and search.
    void suchenMit(const QString& eintrag)
    {
        // onModal only stores the script, which runs when the next Form8 is shown modally; that is
        // why the lambda copies eintrag. isVisibleTo(&s) asks whether the control is visible
        // within the dialog. Combo2 wins when it is shown and Text2 is the fallback; the search
        // button is clicked in either case.
        fakes().modal.onModal<Form8>([eintrag](Form8& s) {
            if (s.Combo2.isVisibleTo(&s)) s.Combo2.setListIndex(s.Combo2.findText(eintrag));
            else if (s.Text2.isVisibleTo(&s)) s.Text2.setText(eintrag);
            s.VBUSucheButton.click();
        });
    }
    // Reads column c from row 1 downwards. It stops at Rows() or at the first row whose column 1
    // is empty, so blank grid rows are not counted; after init spalte(1) has three entries.
    QStringList spalte(int c)
    {
        QStringList werte;
        for (int r = 1; r < f().tab1.Rows() && !f().tab1.TextMatrix(r, 1).isEmpty(); ++r)
            werte << f().tab1.TextMatrix(r, c).trimmed();
        return werte;
    }

private slots:
    void init()
    {
        w = std::make_unique<EntryWindow>(QDate(2024, 4, 2));
        // Three bookings: a 50,00 Miete expense and a 20,00 transfer between Bargeld and
        // Girokonto, both on 2024-04-02, and a 2500,00 Gehalt income on 2024-04-01.
        buchungsdateiSchreiben({
            buchung(Ausgabe, QDate(2024, 4, 2))
                .kategorie(QStringLiteral("Miete"))
                .konto1(QStringLiteral("Girokonto"))
                .cent(5000),
            buchung(Einnahme, QDate(2024, 4, 1))
                .kategorie(QStringLiteral("Gehalt"))
                .konto1(QStringLiteral("Girokonto"))
                .cent(250000),
            buchung(Transfer, QDate(2024, 4, 2))
                .konto1(QStringLiteral("Bargeld"))
                .konto2(QStringLiteral("Girokonto"))
                .cent(2000),
        });
        f().tabellefüllen();
    }
    void cleanup()
    {
        if (formgeladen<Form8>()) entladen<Form8>();
        w.reset();
    }

    void accountSearchShowsHitsAndTotal()
    {
        // The count text in Label11 is checked with anzahlzeigen set to 1. Starting on tab 1 lets
        // the test see the search switch kartei back to tab 0.
        zustand().anzahlzeigen = 1;
        f().kartei.setTab(1);
        suchenMit(QStringLiteral("Girokonto"));
        f().mnukonto_Click();
        // After the search the dialog is hidden and vbu5, the button that hides the results, is
        // shown.
        QVERIFY(!fenster<Form8>().isVisible());
        QVERIFY(f().vbu5.Visible());
        QCOMPARE(f().Label3.Caption(), QStringLiteral("Konto: Girokonto (gesamter Zeitraum)"));
        QCOMPARE(spalte(1), (QStringList{"2", "1", "3"}));
        QCOMPARE(f().Label12.Caption(), QStringLiteral("Gesamtsumme"));
        QCOMPARE(f().Label10.Caption(), QStringLiteral("2.470,00 EUR")); // 2500 - 50 + 20 in
        QCOMPARE(f().Label10.ForeColor(), übersicht::grün);
        QCOMPARE(f().Label4.Caption(), QString());
        QCOMPARE(f().kartei.Tab(), 0);
        QVERIFY(f().Label11.Caption().startsWith(QStringLiteral("Anzahl der Buchungen des Suchergebnisses:")));
        QCOMPARE(f().tab1.gridModel()->cell(3, 10).foreColor, übersicht::grün); // the transfer comes in
    }

    void rerunAfterASaveAndEndOfResults()
    {
        // Miete matches only booking 1, so the total is its own -50,00, shown in red where the
        // positive total above was green.
        suchenMit(QStringLiteral("Miete"));
        f().mnukategorie_Click();
        QCOMPARE(spalte(1), QStringList{"1"});
        QCOMPARE(f().Label10.Caption(), QStringLiteral("-50,00 EUR"));
        QCOMPARE(f().Label10.ForeColor(), übersicht::rot);

        // A new Miete booking appears in the results; the caption stays.
        w->eingeben(0, QDate(2024, 4, 20), QStringLiteral("Miete"), QStringLiteral("Girokonto"),
                    QStringLiteral("10,00"));
        // With a search active, vbu10_Click reruns it after saving. The new booking 4 therefore
        // joins the hits, while the caption and tab 0 stay as before.
        f().vbu10_Click();
        QCOMPARE(spalte(1), (QStringList{"1", "4"}));
        QCOMPARE(f().Label3.Caption(), QStringLiteral("Kategorie: Miete (gesamter Zeitraum)"));
        QCOMPARE(f().kartei.Tab(), 0);

        // "Suchergebnisse ausblenden" returns to the period.
        f().vbu5_Click();
        QVERIFY(!f().vbu5.Visible());
        // Back in the period, the grid shows the three init bookings plus the one entered above.
        QCOMPARE(spalte(1).size(), 4);
    }

    void nothingFoundReturnsToThePeriod()
    {
        // No booking matches this keyword, so the menu shows the box below. The results button
        // stays hidden and the three period rows are unchanged.
        suchenMit(QStringLiteral("gibtsnicht"));
        f().mnustichwort_Click();
        QCOMPARE(fakes().messageBox.prompts(),
                 QStringList{QStringLiteral("Es wurden keine entsprechenden Datensätze gefunden.")});
        QCOMPARE(fakes().messageBox.shown[0].title, QStringLiteral("Suche/Filter"));
        QVERIFY(!f().vbu5.Visible());
        QCOMPARE(spalte(1).size(), 3);
    }

    void periodAndMenuPreparation()
    {
        // First dialog: the Luxusklasse menu shows Combo3 preset to Notwendigkeit and hides the
        // other inputs. vbu3 changes the period only once Check1 is set, which also enables
        // Combo4; here it steps Jahr 2024 back to Jahr 2023 before the dialog is cancelled.
        fakes().modal.onModal<Form8>([](Form8& s) {
            QCOMPARE(s.Label1.Caption(), QStringLiteral("Luxusklasse"));
            QVERIFY(s.Combo3.isVisibleTo(&s) && !s.Combo2.isVisibleTo(&s) && !s.Text2.isVisibleTo(&s));
            QCOMPARE(s.Combo3.Text(), QStringLiteral("Notwendigkeit"));
            QCOMPARE(s.Text1.Text(), QStringLiteral("Jahr 2024"));
            QVERIFY(!s.Combo4.isEnabled());
            s.vbu3.click(); // nothing while the period is not restricted
            QCOMPARE(s.Text1.Text(), QStringLiteral("Jahr 2024"));
            s.Check1.setValue(1);
            QVERIFY(s.Combo4.isEnabled());
            s.vbu3.click();
            QCOMPARE(s.Text1.Text(), QStringLiteral("Jahr 2023"));
            s.VBUSoftButton5.click(); // "Abbrechen"
        });
        f().mnuluxusklasse_Click();
        QVERIFY(!f().vbu5.Visible());
        fakes().modal.onModal<Form8>([](Form8& s) {
            // The second dialog, opened from the Betrag menu, still shows Jahr 2023. Clearing
            // Check1 searches the whole range, hence the gesamter Zeitraum caption, and all three
            // bookings are over 0,00.
            QCOMPARE(s.Label1.Caption(), QString(57, QLatin1Char(' ')) + QStringLiteral("Betrag in EUR"));
            QVERIFY(s.Combo1.isVisibleTo(&s) && s.Text3.isVisibleTo(&s));
            QCOMPARE(s.Text3.Text(), QStringLiteral("0,00"));
            QCOMPARE(s.Text1.Text(), QStringLiteral("Jahr 2023")); // the period stays
            s.Check1.setValue(0);
            s.VBUSucheButton.click();
        });
        f().mnubetrag_Click();
        QCOMPARE(f().Label3.Caption(), QStringLiteral("Betrag in EUR: Über 0,00 (gesamter Zeitraum)"));
        QCOMPARE(spalte(1).size(), 3);
    }

    void listsWithNothingToOffer()
    {
        // With every account and person list cleared, each menu shows its own message box and
        // never opens Form8; the prompts arrive in click order.
        auto& z = zustand();
        for (auto& k : z.konten) k.clear();
        for (auto& p : z.personen) p.clear();
        f().mnukonto_Click();
        f().mnuperson_Click();
        QCOMPARE(fakes().messageBox.prompts(),
                 (QStringList{QStringLiteral("Es sind keine Konten vorhanden."),
                              QStringLiteral("Es sind keine Personennamen vorhanden.")}));
        QVERIFY(fakes().modal.shown.isEmpty());
    }

    void categoriesOfferedOnceAndSorted()
    {
        // Five lists are written. The category entries repeat Zins across two lists, add zins in a
        // different case and include an inactive entry.
        buchdateienSchreiben({{QStringLiteral("Miete"), QStringLiteral("[Alt] - inaktiv -"), QStringLiteral("Zins")},
                              {QStringLiteral("Zins"), QStringLiteral("Gehalt"), QStringLiteral("zins")},
                              {},
                              {QStringLiteral("Girokonto")},
                              {}});
        QStringList angeboten;
        fakes().modal.onModal<Form8>([&](Form8& s) {
            // Collects every offered entry and checks that the first one is preselected before
            // cancelling.
            for (int i = 0; i < s.Combo2.ListCount(); ++i) angeboten << s.Combo2.List(i);
            QCOMPARE(s.Combo2.ListIndex(), 0);
            s.VBUSoftButton5.click();
        });
        f().mnukategorie_Click();
        // Sorted case-insensitively before comparing, so only the set of entries is checked. Zins
        // appears once, zins stays as a separate entry and the inactive entry is missing.
        angeboten.sort(Qt::CaseInsensitive);
        QCOMPARE(angeboten, (QStringList{"Gehalt", "Miete", "Zins", "zins"}));
        // The complete list kategorienalle still holds the inactive entry, while the same slot of
        // kategorien is empty.
        QCOMPARE(zustand().kategorienalle[2][0], QStringLiteral("[Alt] - inaktiv -"));
        QCOMPARE(zustand().kategorien[2][0], QString());
    }

    // A name with a blank typed into the list at an ordinary pace is found whole.
    void categoryWithABlankTypedIntoTheList()
    {
        buchdateienSchreiben({{QStringLiteral("Miete"), QStringLiteral("Sonstige Ausgaben")},
                              {QStringLiteral("Gehalt"), QStringLiteral("Sonstige Einnahmen"),
                               QStringLiteral("Sonstiges")},
                              {},
                              {QStringLiteral("Girokonto")},
                              {}});
        fakes().modal.onModal<Form8>([](Form8& s) {
            // keyClicks types the name key by key, and the popup list must still be closed after
            // the blank.
            QTest::keyClicks(&s.Combo2, QStringLiteral("Sonstige Einnahmen"));
            QVERIFY(!s.Combo2.view()->isVisible());
            s.VBUSucheButton.click();
        });
        // This runs before the script above, which fires only at mnukategorie_Click, so the search
        // sees the one-booking file and the refilled grid.
        buchungsdateiSchreiben({buchung(Einnahme, QDate(2024, 4, 1))
                                    .kategorie(QStringLiteral("Sonstige Einnahmen"))
                                    .konto1(QStringLiteral("Girokonto"))
                                    .cent(1000)});
        f().tabellefüllen();
        f().mnukategorie_Click();
        QCOMPARE(spalte(1), QStringList{"1"});
        QCOMPARE(f().Label3.Caption(), QStringLiteral("Kategorie: Sonstige Einnahmen (gesamter Zeitraum)"));
    }

    void exportWritesTheChosenFile()
    {
        // exporttrennung 3 is set for the semicolon-separated output checked below. The two extra
        // field names appear as header columns.
        zustand().exporttrennung = 3;
        zustand().zusatzfeldname[2] = QStringLiteral("Kommentar");
        zustand().zusatzfeldname[3] = QStringLiteral("Empfänger");
        zustand().tippsanzeigen = 0;
        fakes().fileDialogs.setNextPath(QString()); // cancelled: no box
        f().mnuexport_Click();
        QVERIFY(fakes().messageBox.shown.isEmpty());

        // The chosen path has no extension; the file read back, and the one named in the box, is
        // ziel plus .csv.
        const QString ziel = w->buch->ordner.filePath(QStringLiteral("export"));
        fakes().fileDialogs.setNextPath(ziel);
        f().mnuexport_Click();
        QCOMPARE(fakes().fileDialogs.calls.last().title, QStringLiteral("Daten exportieren"));
        const QByteArray text = w->buch->ordner.read(QStringLiteral("export.csv"));
        // The header is compared as raw bytes. Four CRLF line ends mean the header plus one line
        // per booking, and the Miete line carries its amount quoted with a decimal comma.
        QVERIFY(text.startsWith("Art;Datum;Kategorie;Konto1;Konto2;Stichwort;Kommentar;Empf\xe4nger;Person;"));
        QCOMPARE(text.count("\r\n"), 4);
        QVERIFY(text.contains("\r\n1;02.04.2024;Miete;Girokonto;;;;;;;\"50,00\"\r\n"));
        QCOMPARE(fakes().messageBox.prompts(),
                 QStringList{QStringLiteral("Die Datenbank wurde erfolgreich nach ") + ziel
                             + QStringLiteral(".csv exportiert.")});

        // A path into a folder that does not exist makes the export fail with a critical box.
        fakes().fileDialogs.setNextPath(w->buch->ordner.filePath(QStringLiteral("fehlt/x.csv")));
        f().mnuexport_Click();
        QCOMPARE(fakes().messageBox.shown.last().style, int(platform::vbCritical));

        // A full disk is named, with the file; no guess about a cancelled dialog.
        VollerDatenträger platte(256 * 1024);
        // Only this last part is skipped when no full volume can be prepared; the checks above
        // have already run. The message must start with the full-disk text and the file path, and
        // no partial file may remain.
        if (!platte.bereit()) QSKIP(qPrintable(platte.grund()));
        QVERIFY(platte.füllen());
        const QString voll = platte.pfad() + QStringLiteral("/export.csv");
        fakes().fileDialogs.setNextPath(voll);
        f().mnuexport_Click();
        const QString meldung = fakes().messageBox.shown.last().prompt;
        QVERIFY2(meldung.startsWith(QStringLiteral("Das Exportieren der Daten ist fehlgeschlagen.\r\n\r\nDer "
                                                   "Datenträger ist voll: Die Datei ")
                                    + voll),
                 qPrintable(meldung));
        QVERIFY(!QFileInfo::exists(voll));
    }
};

QTEST_MAIN(SearchWindowTest)
#include "test_search_window.moc"
