// The origin button of an occurrence: the link leads to the origin, which is
// loaded for overwriting with its month shown; a deleted origin changes nothing.

#include "entry/recurring_occurrences.h"
#include "entry_window_fixture.h"

#include <QFile>
#include <QtTest>

class RecurringOriginTest : public QObject {
    Q_OBJECT
    std::unique_ptr<EntryWindow> w;
    Form1& f() { return *w->f; }
    FakeServices& fakes() { return w->buch->fakes; }

    // Origin at `ursprung` (the slots before it left empty), its occurrence right after it.
    void serieAnlegen(qint64 ursprung, Buchungssatz s, const QDate& vorkommen)
    {
        // The file is first resized to hold ursprung - 1 empty records, so the origin is appended
        // at number ursprung. Origin 65520 then needs no 65519 real writes.
        if (ursprung > 1) {
            QFile datei(w->pfad());
            QVERIFY(datei.open(QIODevice::WriteOnly));
            QVERIFY(datei.resize((ursprung - 1) * Buchungssatz::länge)); // sparse
        }
        QCOMPARE(buchungsdatei::anhängen(w->pfad(), s), ursprung);
        // The occurrence copies the origin but carries its link and its own date, and it lands at
        // ursprung + 1.
        s.wiederkehr = wiederkehr::verknüpfung(ursprung);
        s.datum = oledate::fromQDate(vorkommen);
        buchungsdatei::anhängen(w->pfad(), s);
        f().Combo3.setListIndex(3); // the whole year in the grid
    }

    static Buchungssatz miete()
    {
        // A monthly origin (recurrence field 1) of 31 March 2024 with mode 1 and last booking 31
        // May 2024, which makes two repetitions.
        return buchung(Ausgabe, QDate(2024, 3, 31))
            .kategorie(QStringLiteral("Miete"))
            .konto1(QStringLiteral("Girokonto"))
            .cent(50000)
            .stichwort(QStringLiteral("Wohnung"))
            .person(QStringLiteral("Anna"))
            .luxusklasse(QStringLiteral("2"))
            .wiederkehr(1)
            .wiederkehrmodus(1)
            .letztebuchung(QStringLiteral("31.05.2024"))
            .zusatzfeld1(QStringLiteral("Notiz"));
    }

    // Column 1 of the grid's current row holds the record number.
    int aktuelleNummer() { return f().tab1.TextMatrix(f().tab1.Row(), 1).toInt(); }

private slots:
    void init()
    {
        w.reset();
        // The window is built for 15 June 2024.
        w = std::make_unique<EntryWindow>(QDate(2024, 6, 15));
    }
    void cleanup() { w.reset(); }

    void originOfAnOccurrence_data()
    {
        QTest::addColumn<qint64>("ursprung");
        QTest::addColumn<QString>("link");
        // Links 16 and -1 are origins 1 and 65520 plus 15, as signed 16 bits.
        QTest::newRow("link 16") << qint64(1) << "16";
        QTest::newRow("link -1") << qint64(65520) << "-1";
    }
    void originOfAnOccurrence()
    {
        QFETCH(qint64, ursprung);
        QFETCH(QString, link);
        serieAnlegen(ursprung, miete(), QDate(2024, 5, 31));
        // Opens the occurrence on tab 0. Grid column 11 shows its stored link, and the origin
        // button is visible.
        QVERIFY(w->öffnen(ursprung + 1, 0));
        QCOMPARE(f().tab1.TextMatrix(f().tab1.Row(), 11), link);
        QVERIFY(f().vbu2[0].Visible());
        f().Text5[1].setText(QStringLiteral("Gehalt")); // the other tabs are emptied

        f().vbu2[0].Click();

        // No message appears, because the origin was found and loaded.
        QVERIFY(fakes().messageBox.shown.isEmpty());
        // The origin replaces the occurrence as the edited record, vbu10 offers to overwrite it
        // and vbu11 is enabled.
        QCOMPARE(f().bearbeiteterDatensatz[0], ursprung);
        QCOMPARE(qint64(aktuelleNummer()), ursprung);
        QCOMPARE(f().vbu10->Caption(), QStringLiteral("Ausgabe überschreiben"));
        QVERIFY(f().vbu11->isEnabled());
        QVERIFY(!f().vbu2[0].Visible());
        QVERIFY(f().Check1[0].Visible() && f().Combo2[0].Visible());
        QCOMPARE(f().Check1[0].Value(), 1);
        // Field 1 maps to interval index 0, and mode 1 to Combo6 index 1. From 31 March to 31 May
        // is two monthly repetitions.
        QCOMPARE(f().Combo2[0].ListIndex(), 0);
        QCOMPARE(f().Combo6[0].ListIndex(), 1);
        QCOMPARE(f().HScroll1[0].Value(), 2);
        QVERIFY(f().Label1[0].Caption().endsWith(QStringLiteral("Letzte Buchung: 31.05.2024")));
        QCOMPARE(f().Text5[0].Text(), QStringLiteral("Miete"));
        QCOMPARE(f().Text6[0].Text(), QStringLiteral("Girokonto"));
        QCOMPARE(f().stichwortcombo[0].Text(), QStringLiteral("Wohnung"));
        QCOMPARE(f().Text10[0].Text(), QStringLiteral("Notiz"));
        QCOMPARE(f().Text9[0].Text(), QStringLiteral("Anna"));
        // Luxusklasse "2" is list index 1, and 50000 cents show as "500,00".
        QCOMPARE(f().luxuscombo[0].ListIndex(), 1);
        QCOMPARE(f().Text3[0].Text(), QStringLiteral("500,00"));
        QCOMPARE(f().Text5[1].Text(), QString());
        QCOMPARE(oledate::toQDate(f().tabdatum[0]), QDate(2024, 3, 31));
        QCOMPARE(oledate::toQDate(f().eingabedatum), QDate(2024, 3, 31));
        // The overview shows the origin's month.
        QCOMPARE(f().Combo3.ListIndex(), 0);
        QCOMPARE(f().Combo3.List(0), QStringLiteral("Zeitraum: März 2024"));
        QCOMPARE(oledate::toQDate(zustand().zeitraumbeginn), QDate(2024, 3, 1));
        QCOMPARE(oledate::toQDate(zustand().zeitraumende), QDate(2024, 3, 31));

        // Deleting it now takes the occurrence along.
        fakes().messageBox.setNextAnswer(platform::vbOK);
        fakes().messageBox.setNextAnswer(platform::vbYes);
        f().vbu11_Click();
        QCOMPARE(fakes().messageBox.shown.first().title, QStringLiteral("Ursprungsbuchung"));
        // Both the origin and its occurrence end up marked Gelöscht.
        QCOMPARE(buchungsdatei::lesen(w->pfad(), ursprung).art, qint16(Gelöscht));
        QCOMPARE(buchungsdatei::lesen(w->pfad(), ursprung + 1).art, qint16(Gelöscht));
    }

    void deletedOriginChangesNothing()
    {
        Buchungssatz s = miete();
        serieAnlegen(1, s, QDate(2024, 5, 31));
        // The origin is overwritten as deleted after the series has been created.
        s.art = Gelöscht;
        buchungsdatei::schreiben(w->pfad(), 1, s);
        QVERIFY(w->öffnen(2, 0));
        const QString betrag = f().Text3[0].Text();
        f().vbu2_Click(0);
        // Exactly one exclamation box appears and nothing else changes: the occurrence stays
        // loaded, the grid keeps the whole year and record 2 stays current.
        QCOMPARE(fakes().messageBox.shown.size(), 1);
        QCOMPARE(fakes().messageBox.shown[0].prompt, QStringLiteral("Der Ursprungsdatensatz wurde gelöscht"));
        QCOMPARE(fakes().messageBox.shown[0].title, QStringLiteral("Ursprungsdatensatz"));
        QCOMPARE(fakes().messageBox.shown[0].style, platform::vbOKOnly | platform::vbExclamation);
        QVERIFY(f().vbu2[0].Visible());
        QCOMPARE(f().bearbeiteterDatensatz[0], qint64(2));
        QCOMPARE(f().Text3[0].Text(), betrag);
        QCOMPARE(f().Combo3.ListIndex(), 3);
        QCOMPARE(aktuelleNummer(), 2);
    }

    // A transfer origin without a last date, every second month.
    void transferOriginWithoutLastDate()
    {
        Buchungssatz s = buchung(Transfer, QDate(2024, 1, 31)).konto1(QStringLiteral("Girokonto")).cent(2000);
        s.konto2 = QStringLiteral("Bargeld");
        // Recurrence field 2 is every second month (interval index 1), and mode 0 maps to index 0.
        s.wiederkehr = 2;
        s.wiederkehrmodus = 0;
        serieAnlegen(1, s, QDate(2024, 3, 31));
        // The transfer is opened on tab 2, whose two accounts show in Text6[2] and Text6[3].
        QVERIFY(w->öffnen(2, 2));
        f().vbu2_Click(2);
        QCOMPARE(f().Text6[2].Text(), QStringLiteral("Girokonto"));
        QCOMPARE(f().Text6[3].Text(), QStringLiteral("Bargeld"));
        QCOMPARE(f().Combo2[2].ListIndex(), 1);
        QCOMPARE(f().Combo6[2].ListIndex(), 0);
        // Without a last date the scroll bar goes to its maximum of 36: 36 × 2 = 72 months from
        // 31.01.2024 is 31.01.2030.
        QCOMPARE(f().HScroll1[2].Value(), 36);
        QVERIFY(f().Label1[2].Caption().endsWith(QStringLiteral("Letzte Buchung: 31.01.2030")));
        QCOMPARE(f().vbu20->Caption(), QStringLiteral("Transfer überschreiben"));
        // The overview switches to the origin's month, January 2024, and the origin, record 1,
        // becomes the current row.
        QCOMPARE(f().Combo3.List(0), QStringLiteral("Zeitraum: Januar 2024"));
        QCOMPARE(aktuelleNummer(), 1);
    }
};

QTEST_MAIN(RecurringOriginTest)
#include "test_recurring_origin.moc"
