// The overview grid's mouse, keys, popup menu, header sort, marked rows' sum,
// copy, select all, delete and the mouse wheel, driven through the main window.

#include "common/booking_file.h"
#include "common/ole_date.h"
#include "common/shared_state.h"
#include "platform/window_registry.h"
#include "main_window/main_window.h"
#include "support/bookings.h"
#include "support/book_files.h"
#include "support/test_environment.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMenu>
#include <QMenuBar>
#include <QTabBar>
#include <QWheelEvent>
#include <QtTest>

namespace {

using platform::vbLeftButton;
using platform::vbRightButton;

// Pads text with spaces to `länge` characters. leftJustified does not truncate here, so longer
// text stays whole. It builds the fixed-width category and account cells of a copied line.
QString fest(const QString& text, int länge) { return text.leftJustified(länge, QLatin1Char(' ')); }

// Sends one wheel event with a vertical angle delta of `delta` to the grid's viewport, or to
// `über` if given, at local point (10, 10).
void rad(Form1& f, int delta, QWidget* über = nullptr)
{
    QWidget* ziel = über ? über : f.tab1.viewport();
    const QPointF punkt(10, 10);
    // The pixel delta is left empty, so only the angle delta reaches the handler.
    QWheelEvent ereignis(punkt, ziel->mapToGlobal(punkt), QPoint(), QPoint(0, delta), Qt::NoButton, Qt::NoModifier,
                         Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(ziel, &ereignis);
}

} // namespace

// init() gives each test a fresh TestBook. The main window is taken from the window registry only
// after the files are written.
class GridInteractionTest : public QObject {
    Q_OBJECT
    std::unique_ptr<TestBook> buch;
    FakeServices& fakes() { return buch->fakes; }

    // August 2019: expense 1.234,56 (Lebensmittel), income 25,00, expense 10,00, transfer 5,00.
    // `stichwort` goes to the expense of 10,00.
    Form1& laden(const QString& stichwort = {})
    {
        // Once loaded, the grid lists the bookings by date. Row 1 is the income on 01.08, row 2
        // the expense of 1.234,56 on 03.08, row 3 the expense of 10,00 on 09.08 and row 4 the
        // transfer on 12.08. The rows below are empty, such as row 8, which the tests use as a row
        // without a booking.
        buchungsdateiSchreiben({buchung(Ausgabe, QDate(2019, 8, 3))
                                    .kategorie(QStringLiteral("Lebensmittel"))
                                    .konto1(QStringLiteral("Girokonto"))
                                    .cent(123456),
                                buchung(Einnahme, QDate(2019, 8, 1))
                                    .kategorie(QStringLiteral("Gehalt"))
                                    .konto1(QStringLiteral("Girokonto"))
                                    .cent(2500),
                                buchung(Ausgabe, QDate(2019, 8, 9))
                                    .kategorie(QStringLiteral("Miete"))
                                    .konto1(QStringLiteral("Girokonto"))
                                    .stichwort(stichwort)
                                    .cent(1000),
                                buchung(Transfer, QDate(2019, 8, 12))
                                    .konto1(QStringLiteral("Girokonto"))
                                    .konto2(QStringLiteral("Bargeld"))
                                    .cent(500)});
        buchdateienSchreiben();
        return platform::fenster<Form1>();
    }
    // Right-presses in column 4 of the given row after making it the current row.
    static void rechtsklick(Form1& f, int zeile)
    {
        f.tab1.setRow(zeile);
        f.tab1.setCol(4);
        f.tab1.MouseDown(vbRightButton, 0, 500, 600);
    }
    // A right click must have opened the popup. Hiding it lets the test go on reading the menu
    // entries' states as the click set them.
    static void menüSchließen(Form1& f)
    {
        QVERIFY(f.mnuunsichtbar.submenu()->isVisible());
        f.mnuunsichtbar.submenu()->hide();
    }
    // The main window on screen and active, as the user has it; the grid has the keyboard.
    static void zeigen(Form1& f)
    {
        f.aktiviert = 1; // no notices of a first activation
        f.show();
        QApplication::setActiveWindow(&f);
        QVERIFY(QTest::qWaitForWindowActive(&f));
        f.tab1.setFocus();
    }
    // Centre of the row's cell in column 4, in viewport coordinates, which is where QTest mouse
    // clicks on the viewport land.
    static QPoint zeilenmitte(const Form1& f, int zeile)
    {
        return f.tab1.visualRect(f.tab1.gridModel()->index(zeile, 4)).center();
    }
    // Keys go to whichever widget has the focus, as typing would, not straight to the grid.
    static void taste(Qt::Key k, Qt::KeyboardModifiers m = Qt::NoModifier)
    {
        QWidget* ziel = QApplication::focusWidget();
        QVERIFY2(ziel, "no widget has the keyboard");
        QTest::keyClick(ziel, k, m);
    }
    // Keeps the count line from "(davon markiert:" to its end, so checks ignore the total that
    // comes before it.
    static QString davonMarkiert(const Form1& f)
    {
        const QString zeile = f.Label11.Caption();
        return zeile.mid(zeile.indexOf(QStringLiteral("(davon markiert:")));
    }
    // Collects the column's texts from row 1 on. Trailing empty texts come from the blank rows
    // below the bookings and are dropped, so the lists compare bookings only.
    static QStringList spalte(const Form1& f, int c)
    {
        QStringList texte;
        for (int r = 1; r < f.tab1.Rows(); ++r) texte << f.tab1.TextMatrix(r, c);
        while (!texte.isEmpty() && texte.last().isEmpty()) texte.removeLast();
        return texte;
    }

private slots:
    void cleanup() { buch.reset(); }
    void init()
    {
        buch.reset();
        buch = std::make_unique<TestBook>();
        fakes().clock.setToday(QDate(2019, 8, 20));
        auto& z = zustand();
        z.währung = QStringLiteral("EUR");
        // The last run equals today, so no recurring booking is offered when the window loads.
        z.letzterlauf = qint32(oledate::fromQDate(QDate(2019, 8, 20)));
        // Extra fields 2 and 3 get names here; the copied header in
        // copyPutsTheMarkedBookingOnTheClipboard shows them as columns.
        z.zusatzfeldaktiv = {0, 1, 1, 1, 1, 1, 0};
        z.zusatzfeldname[2] = QStringLiteral("Kommentar");
        z.zusatzfeldname[3] = QStringLiteral("Empfänger");
        // Cleared so that paste starts disabled and clipboard checks start from nothing.
        QGuiApplication::clipboard()->clear();
    }

    void copyPutsTheMarkedBookingOnTheClipboard()
    {
        Form1& f = laden();
        // Column 10 holds the amount with its group separator; row 2 is the expense of 1.234,56.
        QCOMPARE(f.tab1.TextMatrix(2, 10), QStringLiteral("1.234,56"));
        f.tab1.setRowMarked(2, true);
        // The key is passed by reference with state 2, as in the Ctrl+A and Ctrl+V tests. KeyDown
        // sets it to 0 once it has handled it.
        int taste = Qt::Key_C;
        f.tab1.KeyDown(taste, 2);
        QCOMPARE(taste, 0);
        // The header lists type, date, nine fields and amount, followed by CRLF and one
        // tab-separated line for the marked row. Category and account are padded to 30 characters
        // and empty fields stay blank. The amount has no group separator, and the line ends in a
        // tab.
        const QString erwartet = QStringLiteral("Art\tDatum\tKategorie\tKonto1\tKonto2\tStichwort\tKommentar\t"
                                                "Empfänger\tPerson\tLuxusklasse\tBetrag\r\nAusgabe\t03.08.19\t")
            + fest("Lebensmittel", 30) + "\t" + fest("Girokonto", 30) + "\t\t\t\t\t\t\t1234,56\t";
        QCOMPARE(QGuiApplication::clipboard()->text(), erwartet);

        // Under extra-field names so short that the header stays below 75 characters nothing is placed.
        zustand().zusatzfeldname[2] = QStringLiteral("K");
        zustand().zusatzfeldname[3] = QStringLiteral("E");
        f.tab1.setRowMarked(2, false);
        // Copy through the menu entry, now with no row marked.
        f.mnukopieren_Click();
        QCOMPARE(QGuiApplication::clipboard()->text(), QString());
    }

    void headerClicksSortAndToggle()
    {
        Form1& f = laden();
        // A header click is a left press with row 0 as the current row.
        const auto kopfklick = [&](int spalte) {
            f.tab1.setRow(0);
            f.tab1.setCol(spalte);
            f.tab1.MouseDown(vbLeftButton, 0, 300, 100);
        };
        const int zeilen = f.tab1.Rows();
        kopfklick(10);
        // Amounts sort as numbers; as text, "1.234,56" would come before "10,00".
        QCOMPARE(spalte(f, 10), (QStringList{"5,00", "10,00", "25,00", "1.234,56"}));
        QCOMPARE(zustand().sortierart, 3);
        // A second click on the same column reverses the order, and a third restores ascending.
        kopfklick(10);
        QCOMPARE(spalte(f, 10), (QStringList{"1.234,56", "25,00", "10,00", "5,00"}));
        kopfklick(10);
        QCOMPARE(spalte(f, 10), (QStringList{"5,00", "10,00", "25,00", "1.234,56"}));
        QCOMPARE(f.tab1.Rows(), zeilen); // the empty rows stay below
        // After sorting, the current row is the first row again.
        QCOMPARE(f.tab1.Row(), 1);
        QCOMPARE(zustand().tabellesortiert, 1);
        kopfklick(0); // the date sorts by its day number
        QCOMPARE(spalte(f, 0), (QStringList{"01.08.19", "03.08.19", "09.08.19", "12.08.19"}));
        // A header press marks nothing and opens no menu.
        f.tab1.setRow(0);
        f.tab1.setCol(4);
        // A right press in the header row.
        f.tab1.MouseDown(vbRightButton, 0, 300, 100);
        QVERIFY(!f.mnuunsichtbar.submenu()->isVisible());
        for (int r = 1; r < f.tab1.Rows(); ++r) QVERIFY(!f.tab1.RowIsMarked(r));
    }

    void markedRowsSumOnTheSummaryButton()
    {
        Form1& f = laden();
        // Row 3 alone; the MouseUp after marking is what updates the button caption.
        f.tab1.setRowMarked(3, true); // one row alone
        f.tab1.MouseUp(vbLeftButton, 0, 0, 0);
        QCOMPARE(f.VBUSoftButton2.Caption(), QStringLiteral("Mini-Report"));
        f.tab1.setRowMarked(1, true); // the income of 25,00 and the expense of 10,00
        f.tab1.MouseUp(vbLeftButton, 0, 0, 0);
        // Rows 1 and 3 give +25,00 − 10,00 = 15,00, shown as their signed sum.
        QCOMPARE(f.VBUSoftButton2.Caption(), QStringLiteral("Summe der markierten Zeilen: 15,00"));
        QCOMPARE(f.VBUSoftButton2.ForeColor(), 32768);
    }

    void popupMenuFollowsTheMarks()
    {
        Form1& f = laden();
        // A right click on row 2, with no row marked, marks that row.
        rechtsklick(f, 2);
        menüSchließen(f);
        QVERIFY(f.tab1.RowIsMarked(2));
        for (auto* e : {&f.mnuvorlage, &f.mnubearbeiten, &f.mnulöschen1, &f.mnukopieren}) QVERIFY(e->Enabled());
        // Paste is off because init cleared the clipboard.
        QVERIFY(!f.mnueinfügen.Enabled());
        // The count covers the four bookings only, not the empty rows.
        QCOMPARE(f.mnualle.Caption(), QStringLiteral("Alle 4 Buchungen auswählen"));
        QVERIFY(f.mnukontostand1.Caption().startsWith(QStringLiteral("Kontostand am 03.08.19: ")));
        // Opening the popup sets entry 4 of tippnichtmehr to 1.
        QCOMPARE(zustand().tippnichtmehr[4], 1);

        // Two marked rows: the single-booking entries are off; the marks stay.
        QGuiApplication::clipboard()->setText(QStringLiteral("Art\tDatum"));
        f.tab1.setRowMarked(3, true);
        // Rows 2 and 3 are marked, so the right click on row 4 adds it to the marks instead of
        // replacing them.
        rechtsklick(f, 4);
        menüSchließen(f);
        QVERIFY(f.tab1.RowIsMarked(2) && f.tab1.RowIsMarked(3) && f.tab1.RowIsMarked(4));
        for (auto* e : {&f.mnuvorlage, &f.mnubearbeiten, &f.mnulöschen1}) QVERIFY(!e->Enabled());
        QVERIFY(f.mnukopieren.Enabled());
        QVERIFY(f.mnueinfügen.Enabled());

        // An empty row offers only what needs no booking.
        QGuiApplication::clipboard()->setText(QStringLiteral("art\tDatum"));
        for (int r = 2; r <= 4; ++r) f.tab1.setRowMarked(r, false);
        // Row 8 lies below the four bookings.
        rechtsklick(f, 8);
        menüSchließen(f);
        for (auto* e : {&f.mnuvorlage, &f.mnubearbeiten, &f.mnulöschen1, &f.mnukopieren, &f.mnueinfügen})
            QVERIFY(!e->Enabled());
        for (auto* e : {&f.mnuausgabe, &f.mnueinnahme, &f.mnutransfer, &f.mnukontostand1}) QVERIFY(e->Enabled());
    }

    // Ctrl+A marks the rows whose cell in the current column holds something;
    // the popup entry always works on the type column, so it marks every booking.
    void selectAllMarksTheRowsFilledInTheCurrentColumn_data()
    {
        QTest::addColumn<int>("spalte");
        QTest::addColumn<bool>("überMenü");
        QTest::addColumn<QList<int>>("markiert");
        QTest::addColumn<QString>("summe");
        // +25,00 -1.234,56 -10,00; a transfer under "Alle Konten" adds nothing.
        QTest::newRow("Ctrl+A in the type column") << 2 << false << QList<int>{1, 2, 3, 4} << "-1.219,56";
        // One marked row has no sum: the button keeps its caption.
        QTest::newRow("Ctrl+A in the keyword column") << 5 << false << QList<int>{3} << QString();
        QTest::newRow("popup entry from the keyword column") << 5 << true << QList<int>{1, 2, 3, 4} << "-1.219,56";
    }
    void selectAllMarksTheRowsFilledInTheCurrentColumn()
    {
        QFETCH(int, spalte);
        QFETCH(bool, überMenü);
        QFETCH(QList<int>, markiert);
        QFETCH(QString, summe);
        // The keyword goes to row 3 only, so the keyword column is filled in that single row.
        Form1& f = laden(QStringLiteral("Miete August"));
        if (überMenü) {
            f.tab1.setRow(3);
            f.tab1.setCol(spalte);
            f.tab1.MouseDown(vbRightButton, 0, 500, 600);
            menüSchließen(f);
            f.mnualle.Click();
        } else {
            f.tab1.setRow(3);
            f.tab1.setCol(spalte);
            int taste = Qt::Key_A;
            f.tab1.KeyDown(taste, 2);
            QCOMPARE(taste, 0);
            // KeyUp follows the handled KeyDown, as a real key press would.
            f.tab1.KeyUp(taste, 2);
        }
        for (int r = 1; r < f.tab1.Rows(); ++r) QCOMPARE(f.tab1.RowIsMarked(r), markiert.contains(r));
        // Selecting all makes row 1 the current row.
        QCOMPARE(f.tab1.Row(), 1);
        const QString knopf = f.VBUSoftButton2.Caption();
        if (summe.isEmpty()) QCOMPARE(knopf, QStringLiteral("Mini-Report"));
        else QVERIFY2(knopf.startsWith(QStringLiteral("Summe der markierten Zeilen: ") + summe), qPrintable(knopf));
    }

    void doubleClickOpensTheBookingOrExplains()
    {
        Form1& f = laden();
        // Row 8 holds no booking. Its double-click explains with a "Neue Eingabe" message and
        // stays on tab 0.
        f.tab1.setRow(8);
        f.tab1.DblClick();
        QCOMPARE(fakes().messageBox.shown.size(), 1);
        QCOMPARE(fakes().messageBox.shown.first().title, QStringLiteral("Neue Eingabe"));
        QCOMPARE(f.kartei.Tab(), 0);
        f.tab1.setRow(2);
        // Row 2 holds a booking, and its double-click switches to tab 1.
        f.tab1.DblClick();
        QCOMPARE(f.kartei.Tab(), 1);
    }

    void deleteFromThePopupAsksOnce()
    {
        Form1& f = laden();
        rechtsklick(f, 3); // the expense of 10,00 on 09.08.
        menüSchließen(f);
        QCOMPARE(f.tab1.TextMatrix(3, 0), QStringLiteral("09.08.19"));
        // Only one Yes is queued, and exactly one question is expected.
        fakes().messageBox.setNextAnswer(platform::vbYes);
        f.mnulöschen1.Click();
        QCOMPARE(fakes().messageBox.shown.size(), 1);
        QCOMPARE(fakes().messageBox.shown.first().title, QStringLiteral("Datensatz löschen"));
        QCOMPARE(f.löschenohnefrage, 0);
        // The row of 09.08.19 is gone and the others keep their date order.
        QCOMPARE(spalte(f, 0), (QStringList{"01.08.19", "03.08.19", "12.08.19"}));
    }

    void wheelScrollsByWholeNotches_data()
    {
        QTest::addColumn<QList<int>>("deltas");
        QTest::addColumn<int>("zeilen");
        // Deltas add up across events and only whole steps of 120 move the grid. 200 + 40 = 240
        // moves 2 rows up; −50 + 120 − 70 = 0 does not move; −360 moves 3 rows down.
        QTest::newRow("200 then 40") << QList<int>{200, 40} << 2;
        QTest::newRow("-50 then 120, then -70") << QList<int>{-50, 120, -70} << 0;
        QTest::newRow("three toward the user") << QList<int>{-360} << -3;
    }
    void wheelScrollsByWholeNotches()
    {
        Form1& f = laden();
        // 200 rows give room to scroll both ways from top row 10.
        f.tab1.setRows(200);
        f.Show();
        f.tab1.setTopRow(10);
        // The top row is read back after setting it, so the comparison uses the row the grid
        // actually took.
        const int vorher = f.tab1.TopRow();
        QFETCH(QList<int>, deltas);
        QFETCH(int, zeilen);
        for (int delta : deltas) rad(f, delta);
        QCOMPARE(f.tab1.TopRow(), vorher - zeilen);
        f.Hide();
    }

    void wheelOverAnEntryTabScrollsTheGrid()
    {
        Form1& f = laden();
        f.tab1.setRows(200);
        f.Show();
        f.tab1.setTopRow(10);
        f.kartei.setTab(1);
        // Text3[0] is an entry field on tab 1. One notch over it scrolls the grid one row up, from
        // 10 to 9.
        rad(f, 120, &f.Text3[0]);
        QCOMPARE(f.tab1.TopRow(), 9);
        f.Hide();
    }

    // The count line tells the marks as they stand once the keys or the mouse have moved them.
    void countLineFollowsTheMarks_data()
    {
        QTest::addColumn<QStringList>("schritte");
        QTest::addColumn<int>("markiert");
        // "klick N", "Shift+klick N", "Ctrl+klick N" and "rechts N" click the middle of row N. Any
        // other step is Down or Up, with an optional "Shift+".
        QTest::newRow("Shift+Down once") << QStringList{"klick 1", "Shift+Down"} << 2;
        QTest::newRow("Shift+Down twice") << QStringList{"klick 1", "Shift+Down", "Shift+Down"} << 3;
        QTest::newRow("Shift+Down, Shift+Up") << QStringList{"klick 1", "Shift+Down", "Shift+Down", "Shift+Up"} << 2;
        // A plain Down moves the single mark to the next row and drops the others.
        QTest::newRow("Down alone") << QStringList{"klick 1", "Shift+Down", "Down"} << 1;
        QTest::newRow("Shift+click") << QStringList{"klick 1", "Shift+klick 4"} << 4;
        QTest::newRow("Ctrl+click adds") << QStringList{"klick 1", "Ctrl+klick 3"} << 2;
        // With rows 1 and 2 marked, a right click on row 4 adds it, giving 3. With only row 1
        // marked (next row), it moves the mark, giving 1.
        QTest::newRow("right click marks its row alone") << QStringList{"klick 1", "Shift+Down", "rechts 4"} << 3;
        QTest::newRow("right click on one marked") << QStringList{"klick 1", "rechts 4"} << 1;
    }
    void countLineFollowsTheMarks()
    {
        QFETCH(QStringList, schritte);
        QFETCH(int, markiert);
        // The count line read by davonMarkiert is checked with anzahlzeigen set to 1.
        zustand().anzahlzeigen = 1;
        Form1& f = laden();
        zeigen(f);
        for (const QString& schritt : schritte) {
            const QStringList teile = schritt.split(QLatin1Char(' '));
            const QString geste = teile.first();
            if (geste.endsWith(QLatin1String("klick")) || geste == QLatin1String("rechts")) {
                const Qt::KeyboardModifiers mods = geste.startsWith(QLatin1String("Shift")) ? Qt::ShiftModifier
                    : geste.startsWith(QLatin1String("Ctrl"))                              ? Qt::ControlModifier
                                                                                            : Qt::NoModifier;
                const Qt::MouseButton knopf = geste == QLatin1String("rechts") ? Qt::RightButton : Qt::LeftButton;
                QTest::mouseClick(f.tab1.viewport(), knopf, mods, zeilenmitte(f, teile.at(1).toInt()));
                // The popup opened by a right click is closed so the next step's key or click
                // reaches the grid.
                if (knopf == Qt::RightButton) menüSchließen(f);
            } else {
                const bool umschalt = geste.startsWith(QLatin1String("Shift+"));
                const QString name = umschalt ? geste.mid(6) : geste;
                taste(name == QLatin1String("Down") ? Qt::Key_Down : Qt::Key_Up,
                      umschalt ? Qt::ShiftModifier : Qt::NoModifier);
            }
        }
        int gezählt = 0;
        for (int r = 1; r < f.tab1.Rows(); ++r) gezählt += f.tab1.RowIsMarked(r) ? 1 : 0;
        QCOMPARE(gezählt, markiert);
        // The caption puts two spaces before the count.
        QCOMPARE(davonMarkiert(f), QStringLiteral("(davon markiert:  %1)").arg(markiert));
        f.hide();
    }

    // The menu key and Shift+F10 open the grid's menu at the current row, as a right click
    // there does; it is used by keys alone. Escape leaves it with the focus on the summary
    // button, and Shift+Tab from there returns to the grid, not into the panel behind the button.
    void contextMenuByKeyAtTheCurrentRow_data()
    {
        QTest::addColumn<int>("taste");
        QTest::addColumn<int>("modifiers");
        QTest::newRow("menu key") << int(Qt::Key_Menu) << int(Qt::NoModifier);
        QTest::newRow("Shift+F10") << int(Qt::Key_F10) << int(Qt::ShiftModifier);
    }
    void contextMenuByKeyAtTheCurrentRow()
    {
        QFETCH(int, taste);
        QFETCH(int, modifiers);
        Form1& f = laden();
        zeigen(f);
        QTest::mouseClick(f.tab1.viewport(), Qt::LeftButton, Qt::NoModifier, zeilenmitte(f, 1));
        GridInteractionTest::taste(Qt::Key_Down); // the expense of 1.234,56 on 03.08.
        QCOMPARE(f.tab1.Row(), 2);
        QMenu* menü = f.mnuunsichtbar.submenu();
        // Opens the menu by the key under test and checks that it lies inside the grid and that
        // its top falls within row 2's band on screen.
        const auto menüÖffnen = [&] {
            GridInteractionTest::taste(Qt::Key(taste), Qt::KeyboardModifiers(modifiers));
            QTRY_VERIFY(menü->isVisible());
            QVERIFY(QRect(f.tab1.mapToGlobal(QPoint(0, 0)), f.tab1.size()).contains(menü->pos()));
            const QRect zeile = f.tab1.visualRect(f.tab1.gridModel()->index(2, 0));
            const int zeileOben = f.tab1.viewport()->mapToGlobal(zeile.topLeft()).y();
            QVERIFY(menü->pos().y() >= zeileOben && menü->pos().y() <= zeileOben + zeile.height());
        };
        menüÖffnen();
        // A failed check inside the lambda only leaves the lambda. This return stops the test
        // before later steps act on a menu that never opened.
        if (QTest::currentTestFailed()) return;
        QVERIFY(f.tab1.RowIsMarked(2));
        for (auto* e : {&f.mnuvorlage, &f.mnubearbeiten, &f.mnulöschen1, &f.mnukopieren}) QVERIFY(e->Enabled());
        QVERIFY(f.mnukontostand1.Caption().startsWith(QStringLiteral("Kontostand am 03.08.19: ")));
        QTest::keyClick(menü, Qt::Key_Escape);
        QTRY_VERIFY(!menü->isVisible());
        // Escape closes the menu and leaves the focus on the summary button.
        QCOMPARE(QApplication::focusWidget(), &f.VBUSoftButton2);
        GridInteractionTest::taste(Qt::Key_Backtab, Qt::ShiftModifier);
        QCOMPARE(QApplication::focusWidget(), &f.tab1);

        // "Buchung bearbeiten" by its letter opens the row's booking on its tab.
        menüÖffnen();
        if (QTest::currentTestFailed()) return;
        // The row's booking opens for overwriting, showing its category.
        QTest::keyClick(menü, Qt::Key_B);
        QTRY_COMPARE(f.kartei.Tab(), 1);
        QCOMPARE(f.vbu10->Caption(), QStringLiteral("Ausgabe überschreiben"));
        QCOMPARE(f.Text5[0].Text().trimmed(), QStringLiteral("Lebensmittel"));
        f.hide();
    }

    // A row deleted by its key or through the menu: the focus stays in the grid.
    void deleteKeepsTheFocusInTheGrid_data()
    {
        QTest::addColumn<bool>("überMenü");
        QTest::newRow("Delete key") << false;
        QTest::newRow("menu entry") << true;
    }
    void deleteKeepsTheFocusInTheGrid()
    {
        QFETCH(bool, überMenü);
        Form1& f = laden();
        zeigen(f);
        // Row 3 is the expense of 10,00 on 09.08.
        QTest::mouseClick(f.tab1.viewport(), Qt::LeftButton, Qt::NoModifier, zeilenmitte(f, 3));
        fakes().messageBox.setNextAnswer(platform::vbYes);
        if (überMenü) {
            taste(Qt::Key_Menu);
            QMenu* menü = f.mnuunsichtbar.submenu();
            QTRY_VERIFY(menü->isVisible());
            // L chooses the delete entry, which asks the same question as the Delete key.
            QTest::keyClick(menü, Qt::Key_L);
            QTRY_VERIFY(!menü->isVisible());
        } else {
            taste(Qt::Key_Delete);
        }
        // QTRY_COMPARE retries until the column matches or the timeout runs out.
        QTRY_COMPARE(spalte(f, 0), (QStringList{"01.08.19", "03.08.19", "12.08.19"}));
        QCOMPARE(fakes().messageBox.shown.first().title, QStringLiteral("Datensatz löschen"));
        QCOMPARE(f.kartei.Tab(), 0);
        QCOMPARE(QApplication::focusWidget(), &f.tab1);
        f.hide();
    }

    // Ctrl goes down in the grid and comes up wherever the keyboard went meanwhile: back in the
    // overview, a double-click on a booking opens it.
    void doubleClickOpensTheBookingAfterCtrlLeftTheGrid_data()
    {
        QTest::addColumn<QString>("weg");   // how the keyboard leaves the grid while Ctrl is down
        QTest::addColumn<QString>("zurück"); // how the user comes back to the overview
        QTest::newRow("Ctrl let go in the grid") << "" << "";
        QTest::newRow("Ctrl+Tab, back by Ctrl+Shift+Tab") << "Ctrl+Tab" << "Ctrl+Shift+Tab";
        QTest::newRow("Ctrl+Tab, back by Alt+B") << "Ctrl+Tab" << "Alt+B";
        QTest::newRow("Ctrl+Tab, back by a click on the tab") << "Ctrl+Tab" << "click";
        QTest::newRow("a click on the expense tab") << "click" << "click";
        QTest::newRow("a menu opened by a click, closed by Escape") << "menu" << "Escape";
        QTest::newRow("another window") << "window" << "window";
    }
    void doubleClickOpensTheBookingAfterCtrlLeftTheGrid()
    {
        QFETCH(QString, weg);
        QFETCH(QString, zurück);
        Form1& f = laden();
        zeigen(f);
        QTest::mouseClick(f.tab1.viewport(), Qt::LeftButton, Qt::NoModifier, zeilenmitte(f, 1));
        // Tab 0 of kartei is the overview and tab 1 the entry tab, as the checks show.
        auto* reiter = f.kartei.findChild<QTabBar*>();
        QVERIFY(reiter);
        // Each key goes where the keyboard is at its moment, as on the screen: to an open menu, else
        // to the control with the focus, else (another program has it) nowhere in the program.
        const auto tastatur = [] {
            QWidget* menü = QApplication::activePopupWidget();
            return menü ? menü : QApplication::focusWidget();
        };
        const auto drücken = [&](Qt::Key k, Qt::KeyboardModifiers m) {
            QVERIFY2(tastatur(), "no widget has the keyboard");
            QTest::keyPress(tastatur(), k, m);
        };
        // A release with no popup and no focused widget to go to is dropped, so the program never
        // sees Ctrl come up.
        const auto loslassen = [&](Qt::Key k, Qt::KeyboardModifiers m) {
            if (QWidget* ziel = tastatur()) QTest::keyRelease(ziel, k, m);
        };
        // Declared before the steps, so it lives until the end of the case.
        QWidget anderes; // another program's window
        // The Ctrl press reaches the grid, which has the focus after the click on row 1.
        drücken(Qt::Key_Control, Qt::ControlModifier);
        if (weg == "Ctrl+Tab") {
            drücken(Qt::Key_Tab, Qt::ControlModifier);
            loslassen(Qt::Key_Tab, Qt::ControlModifier);
            QCOMPARE(f.kartei.Tab(), 1);
        } else if (weg == "click") {
            // Clicks the entry tab while Ctrl is held.
            QTest::mouseClick(reiter, Qt::LeftButton, Qt::ControlModifier, reiter->tabRect(1).center());
            QCOMPARE(f.kartei.Tab(), 1);
        } else if (weg == "menu") {
            auto* leiste = f.findChild<QMenuBar*>();
            QVERIFY(leiste);
            // Opens the "Datei" menu from the menu bar by a Ctrl-click.
            QTest::mouseClick(leiste, Qt::LeftButton, Qt::ControlModifier,
                              leiste->actionGeometry(f.mnudatei.action()).center());
            QTRY_VERIFY(QApplication::activePopupWidget());
        } else if (weg == "window") {
            anderes.show();
            QApplication::setActiveWindow(&anderes);
            QVERIFY(QTest::qWaitForWindowActive(&anderes));
        }
        // Ctrl goes up wherever the keyboard is now.
        loslassen(Qt::Key_Control, Qt::NoModifier);

        if (zurück == "Ctrl+Shift+Tab") {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier);
        } else if (zurück == "Alt+B") {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_B, Qt::AltModifier);
        } else if (zurück == "click") {
            QTest::mouseClick(reiter, Qt::LeftButton, Qt::NoModifier, reiter->tabRect(0).center());
        } else if (zurück == "Escape") {
            QTest::keyClick(QApplication::activePopupWidget(), Qt::Key_Escape);
            QTRY_VERIFY(!QApplication::activePopupWidget());
        } else if (zurück == "window") {
            anderes.hide();
            QApplication::setActiveWindow(&f);
            QVERIFY(QTest::qWaitForWindowActive(&f));
        }
        // Every way back must end on the overview tab.
        QTRY_COMPARE(f.kartei.Tab(), 0);
        // The double-click on row 2 must open its booking as though Ctrl had never been down: tab
        // 1 with "Lebensmittel" as category.
        QTest::mouseDClick(f.tab1.viewport(), Qt::LeftButton, Qt::NoModifier, zeilenmitte(f, 2));
        QTRY_COMPARE(f.kartei.Tab(), 1);
        QCOMPARE(f.Text5[0].Text().trimmed(), QStringLiteral("Lebensmittel"));
        f.hide();
    }

    void ctrlVPastes()
    {
        Form1& f = laden();
        // Cancel answers the paste question, so nothing is pasted.
        fakes().messageBox.setNextAnswer(platform::vbCancel);
        int taste = Qt::Key_V;
        f.tab1.KeyDown(taste, 2);
        // The first message explains that pasting goes into the month chosen above.
        QVERIFY(fakes().messageBox.shown.first().prompt.startsWith(
            QStringLiteral("Das Einfügen der kopierten Buchungen erfolgt in den oben gewählten Monat.")));
    }
};

QTEST_MAIN(GridInteractionTest)
#include "test_grid_interaction.moc"
