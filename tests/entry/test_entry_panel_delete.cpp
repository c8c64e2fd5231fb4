// Deleting from the entry tabs and through the grid's delete command: the
// questions by kind of booking, which records become deleted, the tab and the
// overview afterwards.

#include "entry_window_fixture.h"

#include <QtTest>

namespace {

// The questions are told apart by title. The origin, occurrence and plain-delete boxes each must
// carry their own button style.
const QString frageUrsprung = QStringLiteral("Ursprungsbuchung");
const QString frageVorkommen = QStringLiteral("Wiederkehrende Buchung");
const QString frageLöschen = QStringLiteral("Datensatz löschen");

} // namespace

class EntryPanelDeleteTest : public QObject {
    Q_OBJECT
    std::unique_ptr<EntryWindow> w;
    Form1& f() { return *w->f; }
    FakeServices& fakes() { return w->buch->fakes; }

    // Lists every record whose kind is Gelöscht, in ascending order. Record 7 is deleted from the
    // start, so {7} means nothing changed.
    QList<qint64> gelöschteSätze() const
    {
        QList<qint64> nummern;
        for (qint64 n = 1; n <= buchungsdatei::anzahl(w->pfad()); ++n)
            if (buchungsdatei::lesen(w->pfad(), n).art == Gelöscht) nummern << n;
        return nummern;
    }

    // Returns the grid row showing the record, or -1 when the grid has none. The tests use -1 to
    // confirm a deleted record left the overview.
    int zeileVon(qint64 nummer)
    {
        for (int zeile = 1; zeile < f().tab1.Rows(); ++zeile)
            if (f().tab1.TextMatrix(zeile, 1) == QString::number(nummer)) return zeile;
        return -1;
    }

private slots:
    // 1 origin (monthly, link 16) with occurrences 2, 3 and an already deleted 7;
    // 4 a single expense; 5 an income origin (link 20) with occurrence 6.
    void init()
    {
        w.reset();
        // The window is dated 31.03.2024, so the January to April bookings fall within the year
        // selected below.
        w = std::make_unique<EntryWindow>(QDate(2024, 3, 31));
        const QString p = w->pfad();
        // 500,00 from the Girokonto, monthly; `letzte` is the origin's last booking.
        const auto satz = [](qint16 art, const QDate& tag, const char* kategorie, qint16 wiederkehr,
                             const char* letzte = "") {
            return buchung(art, tag)
                .kategorie(QString::fromUtf8(kategorie))
                .konto1("Girokonto")
                .cent(50000)
                .wiederkehr(wiederkehr)
                .wiederkehrmodus(1)
                .letztebuchung(QString::fromUtf8(letzte));
        };
        buchungsdatei::anhängen(p, satz(Ausgabe, QDate(2024, 1, 2), "Miete", 1, "02.03.2024"));
        buchungsdatei::anhängen(p, satz(Ausgabe, QDate(2024, 2, 2), "Miete", 16, "02.03.2024"));
        buchungsdatei::anhängen(p, satz(Ausgabe, QDate(2024, 3, 2), "Miete", 16, "02.03.2024"));
        buchungsdatei::anhängen(p, satz(Ausgabe, QDate(2024, 1, 10), "Lebensmittel", 0));
        buchungsdatei::anhängen(p, satz(Einnahme, QDate(2024, 1, 5), "Gehalt", 1, "05.02.2024"));
        buchungsdatei::anhängen(p, satz(Einnahme, QDate(2024, 2, 5), "Gehalt", 20, "05.02.2024"));
        Buchungssatz schonGelöscht = satz(Ausgabe, QDate(2024, 4, 2), "Miete", 16);
        schonGelöscht.art = Gelöscht;
        buchungsdatei::anhängen(p, schonGelöscht);
        // Unless the grid shows 2024, record 6 would have no row for the grid-command tests.
        f().Combo3.setListIndex(3); // the year 2024
        QVERIFY(zeileVon(6) > 0);
    }
    void cleanup() { w.reset(); }

    void questionsByKindOfBooking_data()
    {
        using platform::vbCancel;
        using platform::vbNo;
        using platform::vbOK;
        using platform::vbYes;
        QTest::addColumn<qint64>("nummer");
        QTest::addColumn<int>("tab");
        // A value of -1 leaves Check1 as loaded. The single-ticked row ticks it on record 4, and
        // the origin-unticked row clears it on record 1.
        QTest::addColumn<int>("häkchen"); // -1 as loaded, else what the user set before deleting
        QTest::addColumn<QList<int>>("antworten");
        QTest::addColumn<QStringList>("fragen");
        QTest::addColumn<QList<qint64>>("gelöscht");
        // Only the record that was deleted from the start, which is the outcome whenever deletion
        // is refused.
        const QList<qint64> keine{7};
        QTest::newRow("single") << qint64(4) << 0 << -1 << QList<int>{vbYes} << QStringList{frageLöschen}
                                << QList<qint64>{4, 7};
        QTest::newRow("single, No") << qint64(4) << 0 << -1 << QList<int>{vbNo} << QStringList{frageLöschen} << keine;
        QTest::newRow("occurrence") << qint64(2) << 0 << -1 << QList<int>{vbYes, vbYes}
                                    << QStringList{frageVorkommen, frageLöschen} << QList<qint64>{2, 7};
        QTest::newRow("occurrence, No first")
            << qint64(2) << 0 << -1 << QList<int>{vbNo} << QStringList{frageVorkommen} << keine;
        QTest::newRow("occurrence, No last")
            << qint64(6) << 1 << -1 << QList<int>{vbYes, vbNo} << QStringList{frageVorkommen, frageLöschen} << keine;
        QTest::newRow("origin") << qint64(1) << 0 << -1 << QList<int>{vbOK, vbYes}
                                << QStringList{frageUrsprung, frageLöschen} << QList<qint64>{1, 2, 3, 7};
        QTest::newRow("income origin") << qint64(5) << 1 << -1 << QList<int>{vbOK, vbYes}
                                       << QStringList{frageUrsprung, frageLöschen} << QList<qint64>{5, 6, 7};
        QTest::newRow("origin, Cancel") << qint64(1) << 0 << -1 << QList<int>{vbCancel} << QStringList{frageUrsprung}
                                        << keine;
        QTest::newRow("origin, No last") << qint64(1) << 0 << -1 << QList<int>{vbOK, vbNo}
                                         << QStringList{frageUrsprung, frageLöschen} << keine;
        // Unticking turns the origin delete into a plain delete. Only the delete question is
        // asked, and records 2 and 3 stay.
        QTest::newRow("origin unticked by the user")
            << qint64(1) << 0 << 0 << QList<int>{vbYes} << QStringList{frageLöschen} << QList<qint64>{1, 7};
        // Ticking makes a single booking ask the origin question. No record carries record 4's
        // link, so only record 4 is deleted.
        QTest::newRow("single ticked by the user") << qint64(4) << 0 << 1 << QList<int>{vbOK, vbYes}
                                                   << QStringList{frageUrsprung, frageLöschen} << QList<qint64>{4, 7};
    }
    void questionsByKindOfBooking()
    {
        QFETCH(qint64, nummer);
        QFETCH(int, tab);
        QFETCH(int, häkchen);
        QFETCH(QList<int>, antworten);
        QFETCH(QStringList, fragen);
        QFETCH(QList<qint64>, gelöscht);
        QVERIFY(w->öffnen(nummer, tab));
        if (häkchen >= 0) f().Check1[tab].setValue(häkchen);
        // Answers are used in queue order. pendingAnswers() of 0 below proves no queued box was
        // skipped.
        for (int antwort : antworten) fakes().messageBox.setNextAnswer(antwort);
        const QByteArray vorher = w->datei();

        platform::SoftButton* löschen[3] = {f().vbu11.get(), f().vbu16.get(), f().vbu21.get()};
        löschen[tab]->Click();

        QStringList titel;
        for (const auto& box : fakes().messageBox.shown) {
            titel << box.title;
            const int stil = box.title == frageUrsprung ? platform::vbOKCancel | platform::vbExclamation
                : box.title == frageVorkommen           ? platform::vbYesNo | platform::vbExclamation
                                                        : platform::vbYesNo | platform::vbQuestion;
            QCOMPARE(box.style, stil);
        }
        QCOMPARE(titel, fragen);
        QCOMPARE(fakes().messageBox.pendingAnswers(), 0);
        QCOMPARE(gelöschteSätze(), gelöscht);

        // Anything beyond the pre-deleted record 7 means the deletion ran.
        const bool ausgeführt = gelöscht.size() > 1;
        if (!ausgeführt) {
            // A refused deletion leaves the file byte for byte as it was, stays on the tab and
            // keeps delete enabled.
            QCOMPARE(w->datei(), vorher);
            QCOMPARE(f().kartei.Tab(), tab + 1);
            QCOMPARE(löschen[tab]->isEnabled(), true);
            return;
        }
        // After a deletion, the overview is shown and every tab is reset. Delete is disabled and
        // grey, Combo6 is at 1 and no record is loaded, and the deleted record has no grid row.
        QCOMPARE(f().kartei.Tab(), 0);
        for (int k = 0; k < 3; ++k) {
            QVERIFY(!löschen[k]->isEnabled());
            QCOMPARE(löschen[k]->ForeColor(), 0x808080);
            QCOMPARE(f().Combo6[k].ListIndex(), 1);
            QCOMPARE(f().bearbeiteterDatensatz[k], qint64(0));
        }
        QCOMPARE(f().Text3[tab].Text(), zustand().nullbetrag);
        QVERIFY(!f().vbu2[tab].Visible());
        QCOMPARE(zeileVon(nummer), -1);
    }

    void occurrenceQuestionText()
    {
        QVERIFY(w->öffnen(2, 0));
        // After No to the first box, nothing further is asked, so the prompt list holds just this
        // text.
        fakes().messageBox.setNextAnswer(platform::vbNo);
        f().vbu11_Click();
        QCOMPARE(fakes().messageBox.prompts(),
                 QStringList{QStringLiteral(
                     "Achtung: Sie möchten gerade einen Datensatz einer wiederkehrenden Buchung löschen. Es wird nur "
                     "diese aufgerufene Buchung gelöscht.\r\n\r\nSoll die Löschung ALLE Datensätze dieser "
                     "wiederkehrenden Buchung betreffen, müssen Sie den Ursprungsdatensatz löschen (Anzeige des "
                     "Ursprungsdatensatzes).\r\n\r\nSoll die Löschung dieser einzelnen Buchung trotzdem erfolgen?")});
    }

    // The grid command asks its one question; the handler then asks nothing.
    void gridDeleteCommand_data()
    {
        QTest::addColumn<qint64>("nummer");
        QTest::addColumn<int>("antwort");
        QTest::addColumn<QList<qint64>>("gelöscht");
        // Through the grid, the origin takes its occurrences 2 and 3 without the origin question.
        // Occurrence 6 goes alone.
        QTest::newRow("origin with its occurrences") << qint64(1) << int(platform::vbYes) << QList<qint64>{1, 2, 3, 7};
        QTest::newRow("occurrence alone") << qint64(6) << int(platform::vbYes) << QList<qint64>{6, 7};
        QTest::newRow("single") << qint64(4) << int(platform::vbYes) << QList<qint64>{4, 7};
        QTest::newRow("No") << qint64(1) << int(platform::vbNo) << QList<qint64>{7};
    }
    void gridDeleteCommand()
    {
        QFETCH(qint64, nummer);
        QFETCH(int, antwort);
        QFETCH(QList<qint64>, gelöscht);
        f().tab1.setRow(zeileVon(nummer));
        fakes().messageBox.setNextAnswer(antwort);
        f().mnulöschen1.Click();
        QCOMPARE(fakes().messageBox.shown.size(), 1);
        QCOMPARE(fakes().messageBox.shown[0].title, frageLöschen);
        QCOMPARE(fakes().messageBox.shown[0].prompt,
                 QStringLiteral("Möchten Sie den angezeigten Datensatz unwiderruflich löschen?"));
        QCOMPARE(gelöschteSätze(), gelöscht);
        // The flag must be 0 again after the command, whatever the answer.
        QCOMPARE(f().löschenohnefrage, 0);
        QCOMPARE(f().kartei.Tab(), 0);
    }

    // A row of the grid moved to after loading does not redirect the deletion.
    void deletesTheLoadedRecord()
    {
        QVERIFY(w->öffnen(4, 0));
        // Moving the grid row after loading must not matter. The loaded record 4 is deleted, not
        // the grid's current record 1.
        f().tab1.setRow(zeileVon(1));
        fakes().messageBox.setNextAnswer(platform::vbYes);
        f().vbu11_Click();
        QCOMPARE(gelöschteSätze(), (QList<qint64>{4, 7}));
    }

    void recordNoLongerInTheFileIsRefused()
    {
        QVERIFY(w->öffnen(4, 0));
        // Like datensatzVorhanden(4, 3) in the rules test, a number past the seven records counts
        // as absent. One error box, an unchanged file and overwrite mode result.
        f().bearbeiteterDatensatz[0] = 8; // the file has 7
        const QByteArray vorher = w->datei();
        f().vbu11_Click();
        QCOMPARE(fakes().messageBox.shown.size(), 1);
        QCOMPARE(fakes().messageBox.shown[0].title, QStringLiteral("Fehler"));
        QCOMPARE(w->datei(), vorher);
        QCOMPARE(f().vbu10->Caption(), QStringLiteral("Ausgabe überschreiben"));
    }

    void deletionEndsTheSearchView()
    {
        // vbu5 shown with VBUSoftButton2 disabled sets up the search view. After the deletion both
        // are restored and Label3 shows the balance again.
        f().vbu5.setVisible(true);
        f().VBUSoftButton2.setEnabled(false);
        QVERIFY(w->öffnen(4, 0));
        fakes().messageBox.setNextAnswer(platform::vbYes);
        f().vbu11_Click();
        QVERIFY(!f().vbu5.Visible());
        QVERIFY(f().VBUSoftButton2.isEnabled());
        QVERIFY(f().Label3.Caption().startsWith(QStringLiteral("Kontostand am ")));
    }
};

QTEST_MAIN(EntryPanelDeleteTest)
#include "test_entry_panel_delete.moc"
