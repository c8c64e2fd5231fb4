// The overview's period arrows and "A", the free period's boxes and
// "Übernehmen", the Mini-Report panel and the layout file, driven through the
// main window.

#include "common/ole_date.h"
#include "common/settings_file.h"
#include "common/shared_state.h"
#include "overview/window_layout.h"
#include "platform/vb_control.h"
#include "platform/window_registry.h"
#include "main_window/main_window.h"
#include "support/bookings.h"
#include "support/book_files.h"
#include "support/test_environment.h"

#include <QFile>
#include <QtTest>

namespace {

using platform::vbLeftButton;
using platform::vbRightButton;

// Short date text, so stored dates can be compared with the dd.mm.yy strings the window shows.
QString kurz(double datum) { return oledate::shortText(datum); }

// Splits on '\n' only, so each line keeps its '\r'. The empty piece after a final newline is
// dropped. A file that cannot be opened gives an empty list.
QList<QByteArray> zeilen(const QString& pfad)
{
    QFile datei(pfad);
    if (!datei.open(QIODevice::ReadOnly)) return {};
    QList<QByteArray> z = datei.readAll().split('\n');
    if (!z.isEmpty() && z.last().isEmpty()) z.removeLast();
    return z;
}

} // namespace

// Each test gets a fresh book, today fixed at 20.08.2019, and shared state set before the main
// window is loaded.
class OverviewNavigationTest : public QObject {
    Q_OBJECT
    std::unique_ptr<TestBook> buch;
    FakeServices& fakes() { return buch->fakes; }
    QString datei(const QString& name) const { return buch->ordner.filePath(name); }

    // Writes the book files first and then fetches the main window from the registry. Tests that
    // need bookings call buchungen() before this.
    Form1& laden()
    {
        buchdateienSchreiben();
        return platform::fenster<Form1>();
    }
    // July and August 2019: an expense, an income, an expense; an opening balance before.
    void buchungen()
    {
        // Opening balance 1.000,00 on 1 January, then −50,00 in July and −10,00, +250,00 and −7,00
        // in August.
        buchungsdateiSchreiben({buchung(Einnahme, QDate(2019, 1, 1))
                                    .kategorie(QStringLiteral("Anfangsbestand"))
                                    .konto1(QStringLiteral("Girokonto"))
                                    .cent(100000),
                                buchung(Ausgabe, QDate(2019, 7, 31))
                                    .kategorie("Lebensmittel")
                                    .konto1(QStringLiteral("Girokonto"))
                                    .cent(5000),
                                buchung(Ausgabe, QDate(2019, 8, 2))
                                    .kategorie("Lebensmittel")
                                    .konto1(QStringLiteral("Girokonto"))
                                    .cent(1000),
                                buchung(Einnahme, QDate(2019, 8, 5))
                                    .kategorie(QStringLiteral("Gehalt"))
                                    .konto1(QStringLiteral("Girokonto"))
                                    .cent(25000),
                                buchung(Ausgabe, QDate(2019, 8, 9))
                                    .kategorie("Lebensmittel")
                                    .konto1(QStringLiteral("Girokonto"))
                                    .cent(700)});
    }
    // List entry 5 is the free period here. Both boxes are filled and VBUSoftButton5 applies them.
    static void freiAnwenden(Form1& f, const QString& von, const QString& bis)
    {
        f.Combo3.setListIndex(5);
        f.Text14[0].setText(von);
        f.Text14[1].setText(bis);
        f.VBUSoftButton5.Click();
    }

private slots:
    void cleanup() { buch.reset(); }
    void init()
    {
        buch.reset();
        buch = std::make_unique<TestBook>();
        // Today is fixed, so the default period is August 2019 and "A" returns there.
        fakes().clock.setToday(QDate(2019, 8, 20));
        auto& z = zustand();
        z.währung = QStringLiteral("EUR");
        z.letzterlauf = qint32(oledate::fromQDate(QDate(2019, 8, 20)));
        // Seven activity flags. Entries 2 and 3 are named, and the grid header in these tests
        // shows those names.
        z.zusatzfeldaktiv = {0, 1, 1, 1, 1, 1, 0};
        z.zusatzfeldname[2] = QStringLiteral("Kommentar");
        z.zusatzfeldname[3] = QStringLiteral("Empfänger");
    }

    void arrowsStepTheMonthAndBackButtonReturns()
    {
        buchungen();
        Form1& f = laden();
        QCOMPARE(f.vbu3.Caption(), QStringLiteral("<<"));
        QCOMPARE(f.VBU6.Caption(), QStringLiteral(">>"));
        QCOMPARE(f.VBUSoftButton10.Caption(), QStringLiteral("A"));
        // A left click on "<<" steps back one month. A right click on ">>" steps forward one year,
        // from Juli 2019 to Juli 2020.
        f.vbu3.MouseDown(vbLeftButton, 0, 0, 0);
        QCOMPARE(f.Combo3.Text(), QStringLiteral("Zeitraum: Juli 2019"));
        QCOMPARE(kurz(zustand().zeitraumbeginn), QStringLiteral("01.07.19"));
        QCOMPARE(kurz(zustand().zeitraumende), QStringLiteral("31.07.19"));
        QCOMPARE(f.tab1.TextMatrix(1, 0), QStringLiteral("31.07.19"));
        QVERIFY(f.VBUSoftButton10.Visible());

        f.VBU6.MouseDown(vbRightButton, 0, 0, 0);
        QCOMPARE(f.Combo3.Text(), QStringLiteral("Zeitraum: Juli 2020"));
        // "A" returns to the month holding today and hides itself.
        f.VBUSoftButton10.Click();
        QCOMPARE(f.Combo3.Text(), QStringLiteral("Zeitraum: August 2019"));
        QCOMPARE(kurz(zustand().zeitraumbeginn), QStringLiteral("01.08.19"));
        QVERIFY(!f.VBUSoftButton10.Visible());
        // The August rows are 02.08, 05.08 and 09.08 in that order, so the last of them is row 3.
        QCOMPARE(f.tab1.TextMatrix(3, 0), QStringLiteral("09.08.19"));
    }

    // Space and Enter on a focused arrow step as its left click does; the focus stays on it.
    void arrowsStepByKeys_data()
    {
        QTest::addColumn<bool>("vor");
        QTest::addColumn<int>("taste");
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<QString>("zeitraum");
        QTest::newRow("Space on <<") << false << int(Qt::Key_Space) << int(Qt::NoModifier) << "Zeitraum: Juli 2019";
        QTest::newRow("Enter on <<") << false << int(Qt::Key_Return) << int(Qt::NoModifier) << "Zeitraum: Juli 2019";
        QTest::newRow("Space on >>") << true << int(Qt::Key_Space) << int(Qt::NoModifier) << "Zeitraum: September 2019";
        // Key_Enter with the keypad modifier is the keypad key, while Key_Return is the main Enter
        // key.
        QTest::newRow("keypad Enter on >>")
            << true << int(Qt::Key_Enter) << int(Qt::KeypadModifier) << "Zeitraum: September 2019";
    }
    void arrowsStepByKeys()
    {
        QFETCH(bool, vor);
        QFETCH(int, taste);
        QFETCH(int, modifiers);
        QFETCH(QString, zeitraum);
        buchungen();
        Form1& f = laden();
        // Showing the form would otherwise bring up first-activation notices.
        f.aktiviert = 1; // no notices of a first activation
        f.show();
        QApplication::setActiveWindow(&f);
        // Key clicks only reach the focused arrow once the window is active.
        QVERIFY(QTest::qWaitForWindowActive(&f));
        platform::SoftButton& pfeil = vor ? f.VBU6 : f.vbu3;
        pfeil.SetFocus();
        QCOMPARE(QApplication::focusWidget(), &pfeil);
        QTest::keyClick(&pfeil, Qt::Key(taste), Qt::KeyboardModifiers(modifiers));
        QCOMPARE(f.Combo3.Text(), zeitraum);
        QCOMPARE(kurz(zustand().zeitraumbeginn), vor ? QStringLiteral("01.09.19") : QStringLiteral("01.07.19"));
        QVERIFY(f.VBUSoftButton10.Visible());
        QCOMPARE(QApplication::focusWidget(), &pfeil);
        f.hide();
    }

    // Enter leads from "von" to "bis" to "Übernehmen"; each box takes the digits typed into it.
    void freeRangeTypedWithEnterBetweenTheBoxes()
    {
        // Choosing the free period leaves the keyboard in the "von" box. Each step types into
        // whichever widget has focus, so Enter must move focus from one box to the next and
        // finally press "Übernehmen".
        Form1& f = laden();
        f.show();
        QApplication::setActiveWindow(&f);
        f.Combo3.setListIndex(5);
        QApplication::processEvents();
        for (const char* taste : {"010824", "\r", "150824", "\r", "\r"}) {
            QWidget* ziel = QApplication::focusWidget();
            QVERIFY2(ziel, "no widget has the keyboard");
            if (qstrcmp(taste, "\r") == 0) QTest::keyClick(ziel, Qt::Key_Return);
            else QTest::keyClicks(ziel, taste);
            QApplication::processEvents();
        }
        // The typed digits 010824 become 01.08.24 because the boxes place the dots themselves.
        QCOMPARE(f.Combo3.Text(), QStringLiteral("Zeitraum: 01.08.24 - 15.08.24"));
        QCOMPARE(kurz(zustand().zeitraumbeginn), QStringLiteral("01.08.24"));
        QCOMPARE(kurz(zustand().zeitraumende), QStringLiteral("15.08.24"));
        platform::entladenAlle();
    }

    void freeRangeStepsAndIsSaved()
    {
        Form1& f = laden();
        // Applying leaves the range shown in the combo text.
        freiAnwenden(f, QStringLiteral("31.01.20"), QStringLiteral("29.02.20"));
        QCOMPARE(f.Combo3.Text(), QStringLiteral("Zeitraum: 31.01.20 - 29.02.20"));
        QVERIFY(f.VBUSoftButton10.Visible()); // today lies before the range
        // After applying, the apply button hides itself.
        QVERIFY(!f.VBUSoftButton5.Visible());

        // Stepping forward starts the new range on the old end date, 29.02.20.
        f.VBU6.MouseDown(vbLeftButton, 0, 0, 0);
        QCOMPARE(f.Combo3.Text(), QStringLiteral("Zeitraum: 29.02.20 - 28.03.20"));
        QCOMPARE(f.Text14[0].text(), QStringLiteral("29.02.20"));
        QCOMPARE(f.Text14[1].text(), QStringLiteral("28.03.20"));
        const QList<QByteArray> optionen = zeilen(optionsdateiPfad());
        // Entries 234 and 235 of the options file hold the range with four-digit years, each still
        // ending in '\r'.
        QCOMPARE(optionen.value(234), QByteArray("29.02.2020\r"));
        QCOMPARE(optionen.value(235), QByteArray("28.03.2020\r"));

        // "A" steps the range back, range by range, until it holds today.
        f.VBUSoftButton10.Click();
        // The range now holds 20.08.19, and the start of the free period follows it.
        QCOMPARE(f.Combo3.Text(), QStringLiteral("Zeitraum: 29.07.19 - 28.08.19"));
        QVERIFY(!f.VBUSoftButton10.Visible());
        QCOMPARE(kurz(zustand().freibeginn), QStringLiteral("29.07.19"));
    }

    void applyChecksTheDates_data()
    {
        QTest::addColumn<QString>("von");
        QTest::addColumn<QString>("bis");
        QTest::addColumn<QString>("titel");
        QTest::addColumn<QString>("vonDanach");
        QTest::addColumn<QString>("bisDanach");
        // An invalid start date is replaced by today, 20.08.19, and the end box stays as typed. In
        // the next row an invalid end date is replaced by today and the start box stays as typed.
        // A reversed range keeps both boxes.
        QTest::newRow("no date") << "31.02.19"
                                 << "10.08.19"
                                 << "Ungültiges Format"
                                 << "20.08.19"
                                 << "10.08.19";
        QTest::newRow("to box no date") << "01.08.19"
                                        << "99.99.99"
                                        << "Ungültiges Format"
                                        << "01.08.19"
                                        << "20.08.19";
        QTest::newRow("reversed") << "05.08.19"
                                  << "04.08.19"
                                  << "Ungültiger Zeitraum"
                                  << "05.08.19"
                                  << "04.08.19";
    }
    void applyChecksTheDates()
    {
        QFETCH(QString, von);
        QFETCH(QString, bis);
        QFETCH(QString, titel);
        QFETCH(QString, vonDanach);
        QFETCH(QString, bisDanach);
        Form1& f = laden();
        f.Combo3.setListIndex(5);
        const double beginn = zustand().zeitraumbeginn;
        f.Text14[0].setText(von);
        f.Text14[1].setText(bis);
        // Foreground colour 255 marks a box the check rejects, and at least one box is marked
        // before applying.
        QCOMPARE(f.Text14[0].ForeColor() == 255 || f.Text14[1].ForeColor() == 255, true);
        f.VBUSoftButton5.Click();
        QCOMPARE(fakes().messageBox.shown.size(), 1);
        QCOMPARE(fakes().messageBox.shown.first().title, titel);
        QCOMPARE(f.Text14[0].text(), vonDanach);
        QCOMPARE(f.Text14[1].text(), bisDanach);
        // A rejected range leaves the period start as it was.
        QCOMPARE(zustand().zeitraumbeginn, beginn);
    }

    void boxColours()
    {
        Form1& f = laden();
        f.Combo3.setListIndex(5);
        f.Text14[0].setText(QStringLiteral("05.08.19"));
        f.Text14[1].setText(QStringLiteral("04.08.19"));
        // With the order reversed, only the box changed last is marked. Correcting it clears the
        // mark.
        QCOMPARE(f.Text14[1].ForeColor(), 255); // the box changed last
        QCOMPARE(f.Text14[0].ForeColor(), 0);
        f.Text14[1].setText(QStringLiteral("06.08.19"));
        QCOMPARE(f.Text14[1].ForeColor(), 0);
        // While the other box holds no date, the order is not tested.
        f.Text14[1].setText(QStringLiteral("3x.08.19"));
        QCOMPARE(f.Text14[1].ForeColor(), 255);
        // A valid date in the other box does not clear the mark on the box that still holds no
        // date.
        f.Text14[0].setText(QStringLiteral("09.08.19"));
        QCOMPARE(f.Text14[0].ForeColor(), 0);
        QCOMPARE(f.Text14[1].ForeColor(), 255);
    }

    void maskedEntryOverwritesAndSkipsDots()
    {
        Form1& f = laden();
        f.Combo3.setListIndex(5);
        platform::TextBox& box = f.Text14[0];
        box.setText(QStringLiteral("01.08.19"));
        // Selecting one character makes the next digit overwrite it.
        box.setSelStart(0);
        box.setSelLength(1);
        QTest::keyClick(&box, Qt::Key_3);
        QCOMPARE(box.text(), QStringLiteral("31.08.19"));
        QCOMPARE(box.SelStart(), 1);
        QTest::keyClick(&box, Qt::Key_0);
        QCOMPARE(box.text(), QStringLiteral("30.08.19"));
        // After the second digit the cursor skips the dot at position 2.
        QCOMPARE(box.SelStart(), 3); // over the dot
        // Letters, dots, Backspace, Delete and paste all leave the text unchanged.
        for (const auto taste : {Qt::Key_A, Qt::Key_Period, Qt::Key_Backspace, Qt::Key_Delete})
            QTest::keyClick(&box, taste);
        QTest::keyClick(&box, Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(box.text(), QStringLiteral("30.08.19"));
        // Left and Right move over the dot in both directions, between 1 and 3.
        QTest::keyClick(&box, Qt::Key_Left);
        QCOMPARE(box.SelStart(), 1);
        QTest::keyClick(&box, Qt::Key_Right);
        QCOMPARE(box.SelStart(), 3);
        // Editing a box shows the apply button again.
        QVERIFY(f.VBUSoftButton5.Visible());
    }

    void warningAboutTheTotalPeriod()
    {
        Form1& f = laden();
        // VBUSoftButton7 warns about the total period, and the prompt names it.
        f.VBUSoftButton7.Click();
        QCOMPARE(fakes().messageBox.shown.first().title, QStringLiteral("Achtung: Verzögerungen möglich"));
        QVERIFY(fakes().messageBox.shown.first().prompt.contains(
            QStringLiteral("\"Zeitraum: Gesamt (bis heute)\" nicht dauerhaft")));
    }

    void miniReportSlidesOpenWithTheFigures()
    {
        buchungen();
        Form1& f = laden();
        QVERIFY(f.miniReportGeschlossen());
        // Rows 1 and 3 are the August expenses of 10,00 and 7,00.
        f.tab1.setRowMarked(1, true);
        f.tab1.setRowMarked(3, true);
        f.VBUSoftButton2.Click();
        QVERIFY(f.Timer2.isArmed());
        for (int i = 0; i < 6; ++i) f.Timer2_Timer();
        QVERIFY(!f.Timer2.isArmed());
        QVERIFY(f.miniReportOffen());
        // Six ticks finish the slide. The panel then sits 1215 above the button.
        QCOMPARE(f.tab2.Top(), f.VBUSoftButton2.Top() - 1215);
        QCOMPARE(f.tab2.TextMatrix(0, 0), QStringLiteral("Summe Einnahmen (August 2019)"));
        QCOMPARE(f.tab2.TextMatrix(0, 1), QStringLiteral("250,00"));
        // The August expenses 10,00 and 7,00 add up to 17,00. In the row below the result, −17,00
        // is shown in colour 255.
        QCOMPARE(f.tab2.TextMatrix(1, 1), QStringLiteral("17,00"));
        QCOMPARE(f.tab2.TextMatrix(3, 1), QStringLiteral("-17,00"));
        QCOMPARE(f.tab2.gridModel()->cell(3, 1).foreColor, 255);
        // 950,00 before August, then -10,00 +250,00 -7,00 up to row 3.
        QCOMPARE(f.tab2.TextMatrix(4, 0), QStringLiteral("Kontostand am 09.08.19"));
        QCOMPARE(f.tab2.TextMatrix(4, 1), QStringLiteral("1.183,00"));
        QCOMPARE(f.mnukontostand1.Caption(), QStringLiteral("Kontostand am 09.08.19: 1.183,00 EUR"));

        // Closing while it opens again: the closing slide wins and ends closed.
        f.VBUSoftButton2.Click();
        // A second click closes the panel again. Six Timer3 ticks finish the closing slide, and
        // both timers stop.
        f.Timer2.setInterval(20);
        for (int i = 0; i < 6; ++i) f.Timer3_Timer();
        QVERIFY(!f.Timer2.isArmed() && !f.Timer3.isArmed());
        QVERIFY(f.miniReportGeschlossen());
    }

    void miniReportRefusedWithSearchResults()
    {
        Form1& f = laden();
        // With vbu5 visible, which is the search-results case in this test, the click only shows a
        // Mini-Report message and starts no slide.
        f.vbu5.setVisible(true);
        f.VBUSoftButton2.Click();
        QCOMPARE(fakes().messageBox.shown.first().title, QStringLiteral("Mini-Report"));
        QVERIFY(!f.Timer2.isArmed());
        QVERIFY(f.miniReportGeschlossen());
    }

    void layoutFileRoundTrip()
    {
        Form1& f = laden();
        // The layout file goes into the book folder.
        const QString pfad = datei(QStringLiteral("resizneu.dat"));
        QVERIFY(!QFile::exists(pfad)); // the first fill writes nothing
        f.VBUSoftButton4_Click();
        QList<QByteArray> z = zeilen(pfad);
        // The button writes 17 lines. The first 12 hold the standard widths as " width \r".
        QCOMPARE(z.size(), 17);
        const auto standard = fensterlayout::standardbreiten(f.tab1.Width(), false, zustand().zusatzfeldaktiv);
        for (int c = 0; c < 12; ++c) QCOMPARE(z[c], " " + QByteArray::number(standard[size_t(c)]) + " \r");

        // A shown optional column dragged to zero is kept narrow, not reset.
        f.tab1.setColWidth(6, 0);
        f.resiz();
        // A shown optional column dragged to 0 is saved as width 1.
        QCOMPARE(zeilen(pfad).value(6), QByteArray(" 1 \r"));
        f.tab1.setColWidth(6, 500);
        f.resiz1();
        // resiz1 applies the saved 1 over the 500 just set and shows the reset picture.
        QCOMPARE(f.tab1.ColWidth(6), 1);
        QVERIFY(f.Picture5.Visible());
        f.VBUSoftButton4.Click();

        // Widths outside their tolerance show the reset button, which restores them.
        QVERIFY(!f.Picture5.Visible());
        // A width 20 above standard stays within tolerance. At 21 above, the reset picture
        // appears, and the button restores the standard width.
        f.tab1.setColWidth(3, standard[3] + 20);
        f.resiz();
        f.resiz1();
        QVERIFY(!f.Picture5.Visible());
        f.tab1.setColWidth(3, standard[3] + 21);
        f.resiz();
        f.resiz1();
        QVERIFY(f.Picture5.Visible());
        f.VBUSoftButton4.Click();
        QVERIFY(!f.Picture5.Visible());
        QCOMPARE(f.tab1.ColWidth(3), standard[3]);
    }

    void earlierLayoutFileIsConvertedOnce()
    {
        // Thirteen widths in the earlier file format, each line ending in "\r\n".
        QByteArray alt;
        for (int wert : {700, 0, 800, 1000, 2000, 900, 1100, 1125, 1125, 0, 0, 300, 200})
            alt += " " + QByteArray::number(wert) + " \r\n";
        QVERIFY(buch->ordner.write(QStringLiteral("resiz.dat"), alt));
        Form1& f = laden();
        const QList<QByteArray> z = zeilen(datei(QStringLiteral("resizneu.dat")));
        // Loading writes a 15-line new file and keeps the earlier one. The first column then takes
        // the earlier first width, 700.
        QCOMPARE(z.size(), 15);
        QCOMPARE(z[6], QByteArray(" 0 \r"));
        QCOMPARE(z[8], QByteArray(" 1100 \r"));
        QVERIFY(QFile::exists(datei(QStringLiteral("resiz.dat"))));
        f.resiz1();
        QCOMPARE(f.tab1.ColWidth(0), 700);
    }
};

QTEST_MAIN(OverviewNavigationTest)
#include "test_overview_navigation.moc"
