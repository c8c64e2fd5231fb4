// Amount boxes: the shared key filter, reformatting, the plus/minus calculator
// and the entry tabs' amount box handlers.

#include "common/shared_procedures.h"
#include "common/shared_state.h"
#include "entry/amount_input.h"
#include "platform/vb_keys.h"
#include "platform/window_registry.h"
#include "startup/hint_window.h"
#include "main_window/main_window.h"
#include "support/test_environment.h"

#include <QtTest>
#include <memory>

namespace {

using Taste = Betragstaste;

// Hands text, caret and key to kpress together with the decimal-point setting read from shared
// state at call time, so a row's mode takes effect only if it is stored before the call. The
// returned key is 0 when the filter consumed the key; otherwise it holds the code the box itself
// should handle.
Taste gefiltert(const QString& text, int cursor, int taste) { return kpress({text, cursor, taste}, zustand().dezimalpunkt); }

} // namespace

// Each slot runs on a fresh test book and a fresh main window, both rebuilt in init with German
// separators (comma for decimals, point for thousands).
class AmountInputTest : public QObject {
    Q_OBJECT
    std::unique_ptr<TestBook> buch;
    // Owned here rather than taken from the window registry; init and cleanup always destroy it
    // before the book.
    std::unique_ptr<Form1> form;

    // The fakes belong to the book, so they are only reachable between init and cleanup.
    FakeServices& fakes() { return buch->fakes; }
    Form1& f() { return *form; }

    // A dezimalpunkt of 0 selects the comma as separator and 1 the point, as the filter rows show.
    // The locale fakes must agree with it, since reformatting regroups with the locale's
    // characters.
    void deutsch()
    {
        zustand().dezimalpunkt = 0;
        // The empty amount that the box falls back to after Delete or after it is emptied.
        zustand().nullbetrag = QStringLiteral("0,00");
        fakes().locale.decimal = QLatin1Char(',');
        fakes().locale.thousands = QLatin1Char('.');
    }

    // Puts a text into the amount box of tab k with the caret at `cursor`.
    void feldSetzen(int k, const QString& text, int cursor)
    {
        f().Text3[k].setText(text);
        // The caret is placed after the text is set, so the position counts into the new text.
        f().Text3[k].setSelStart(cursor);
    }

private slots:
    // Old form and book are dropped first, so the new book's fakes and state are in place before
    // the form is built. Hints are turned off so no hint window opens during key handling. Every
    // tab's amount caption starts as the resting caption that later checks compare against.
    void init()
    {
        form.reset();
        buch.reset();
        buch = std::make_unique<TestBook>();
        deutsch();
        auto& z = zustand();
        z.währung = QStringLiteral("EUR");
        z.tippsanzeigen = 0;
        form = std::make_unique<Form1>();
        for (int k = 0; k < 3; ++k) f().Label6[k].setCaption(QStringLiteral("Betrag in EUR"));
    }

    void cleanup()
    {
        form.reset();
        // Runs after the main window is gone and before the book, in the same order of teardown as
        // init.
        platform::entladenAlle();
        buch.reset();
    }

    // --- The key filter
    void filterKey_data()
    {
        QTest::addColumn<int>("dezimalpunkt");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("cursor");
        QTest::addColumn<int>("taste");
        QTest::addColumn<QString>("textDanach");
        QTest::addColumn<int>("cursorDanach");
        // 0 means the filter consumed the key; any other value is the key passed on unchanged to
        // the box.
        QTest::addColumn<int>("tasteDanach");

        // Digits in the integer part end it there and keep the decimals.
        QTest::newRow("first digit into 0,00") << 0 << "0,00" << 0 << int('1') << "1,00" << 1 << 0;
        // The digit goes in at the caret and the caret moves one place right: "1,00" at 1 plus '2'
        // gives "12,00" at 2.
        QTest::newRow("second digit") << 0 << "1,00" << 1 << int('2') << "12,00" << 2 << 0;
        // The caret is computed for the regrouped text: "1234,00" will become "1.234,00", where
        // position 5 lies behind the 4, not behind the comma as in the raw result.
        QTest::newRow("fourth digit steps over the coming separator")
            << 0 << "123,00" << 3 << int('4') << "1234,00" << 5 << 0;
        // The stale grouping is left in place; reformatting later turns "1.2345,00" into
        // "12.345,00", and caret 6 is behind the 5 in both.
        QTest::newRow("fifth digit") << 0 << "1.234,00" << 5 << int('5') << "1.2345,00" << 6 << 0;
        // After regrouping to "1.234.567,00", caret 9 lies behind the 7.
        QTest::newRow("seventh digit steps over the second separator")
            << 0 << "123.456,00" << 7 << int('7') << "123.4567,00" << 9 << 0;
        // At caret 8 the integer part is cut there and the digit appended: "12.345.6" + "1" +
        // ",00"; caret 9 is behind the 1 once the text is regrouped to "1.234.561,00".
        QTest::newRow("digit at 8 still handled") << 0 << "12.345.678,00" << 8 << int('1') << "12.345.61,00" << 9 << 0;
        // From caret 9 on, the filter returns the key untouched and leaves the insertion to the
        // box.
        QTest::newRow("digit from 9 on is left to the box")
            << 0 << "1.234.567,00" << 9 << int('8') << "1.234.567,00" << 9 << int('8');
        // The filter sees only caret 0; at that position the whole integer part is dropped and the
        // decimals kept.
        QTest::newRow("whole text selected: digit replaces the integer part")
            << 0 << "1.234,56" << 0 << int('7') << "7,56" << 1 << 0;
        // Everything in the integer part behind the caret is lost: "1." + "9" + ",00".
        QTest::newRow("digit inside the integer part drops the rest of it")
            << 0 << "1.234,00" << 2 << int('9') << "1.9,00" << 3 << 0;
        // Decimals are overtyped; the end takes nothing.
        QTest::newRow("first decimal") << 0 << "1,50" << 2 << int('7') << "1,70" << 3 << 0;
        // Decimals are overtyped in place, one position per digit.
        QTest::newRow("second decimal") << 0 << "1,70" << 3 << int('5') << "1,75" << 4 << 0;
        // At the end there is nothing left to overtype, so the key is consumed and nothing
        // changes.
        QTest::newRow("digit at the end") << 0 << "1,75" << 4 << int('9') << "1,75" << 4 << 0;
        // The one decimal separator.
        QTest::newRow("separator cuts the integer part") << 0 << "12,50" << 1 << int(',') << "1,50" << 2 << 0;
        // Typed just before the existing separator, the key only moves the caret past it.
        QTest::newRow("separator directly before the separator") << 0 << "12,50" << 2 << int(',') << "12,50" << 3 << 0;
        // Anywhere behind the separator the key is consumed without moving the caret.
        QTest::newRow("separator behind the separator") << 0 << "12,50" << 3 << int(',') << "12,50" << 3 << 0;
        QTest::newRow("separator in the decimals") << 0 << "12,50" << 4 << int(',') << "12,50" << 4 << 0;
        // The integer part is cut to nothing, leaving ",50" with the caret behind the comma.
        QTest::newRow("separator at the start") << 0 << "1.234,50" << 0 << int(',') << ",50" << 1 << 0;
        // Backspace never removes the separator; elsewhere the box deletes.
        QTest::newRow("backspace behind the separator") << 0 << "12,50" << 3 << 8 << "12,50" << 3 << 0;
        // Only Backspace directly behind the separator is consumed; these rows show every other
        // position passing the key on.
        QTest::newRow("backspace in the integer part") << 0 << "12,50" << 2 << 8 << "12,50" << 2 << 8;
        QTest::newRow("backspace over a thousands separator") << 0 << "1.234,50" << 2 << 8 << "1.234,50" << 2 << 8;
        QTest::newRow("backspace in the decimals") << 0 << "12,50" << 4 << 8 << "12,50" << 4 << 8;
        QTest::newRow("backspace at the end") << 0 << "12,50" << 5 << 8 << "12,50" << 5 << 8;
        // Everything else is swallowed.
        QTest::newRow("point while the separator is a comma") << 0 << "12,50" << 1 << int('.') << "12,50" << 1 << 0;
        QTest::newRow("plus") << 0 << "12,50" << 1 << int('+') << "12,50" << 1 << 0;
        QTest::newRow("minus") << 0 << "12,50" << 1 << int('-') << "12,50" << 1 << 0;
        QTest::newRow("enter") << 0 << "12,50" << 1 << 13 << "12,50" << 1 << 0;
        QTest::newRow("letter") << 0 << "12,50" << 1 << int('a') << "12,50" << 1 << 0;
        QTest::newRow("blank") << 0 << "12,50" << 1 << int(' ') << "12,50" << 1 << 0;
        // The point as separator.
        QTest::newRow("point mode: digit") << 1 << "0.00" << 0 << int('1') << "1.00" << 1 << 0;
        QTest::newRow("point mode: fifth digit") << 1 << "1,234.00" << 5 << int('5') << "1,2345.00" << 6 << 0;
        QTest::newRow("point mode: separator") << 1 << "12.50" << 1 << int('.') << "1.50" << 2 << 0;
        QTest::newRow("point mode: comma swallowed") << 1 << "12.50" << 1 << int(',') << "12.50" << 1 << 0;
        QTest::newRow("point mode: backspace behind the separator") << 1 << "12.50" << 3 << 8 << "12.50" << 3 << 0;
        QTest::newRow("point mode: decimals") << 1 << "1.50" << 2 << int('7') << "1.70" << 3 << 0;
    }
    // The mode is stored before calling gefiltert, which reads it from shared state.
    void filterKey()
    {
        QFETCH(int, dezimalpunkt);
        QFETCH(QString, text);
        QFETCH(int, cursor);
        QFETCH(int, taste);
        zustand().dezimalpunkt = dezimalpunkt;
        const Taste t = gefiltert(text, cursor, taste);
        QTEST(t.text, "textDanach");
        QTEST(t.cursor, "cursorDanach");
        QTEST(t.taste, "tasteDanach");
    }

    void reformatting_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QChar>("dezimal");
        QTest::addColumn<QChar>("tausender");
        // Reformatting returns no value for text that is not a number; the column shows that case
        // as an empty string.
        QTest::addColumn<QString>("ergebnis"); // "" = no number

        QTest::newRow("grouping added") << "1234,00" << QChar(',') << QChar('.') << "1.234,00";
        QTest::newRow("grouping moved") << "1.2345,00" << QChar(',') << QChar('.') << "12.345,00";
        // Eight integer digits get two grouping marks.
        QTest::newRow("largest amount") << "99999999,99" << QChar(',') << QChar('.') << "99.999.999,99";
        QTest::newRow("one decimal") << "7,5" << QChar(',') << QChar('.') << "7,50";
        QTest::newRow("no decimals") << "12" << QChar(',') << QChar('.') << "12,00";
        // Three decimals are rounded to two, with half rounded up.
        QTest::newRow("three decimals rounded half up") << "1,005" << QChar(',') << QChar('.') << "1,01";
        QTest::newRow("negative") << "-20,00" << QChar(',') << QChar('.') << "-20,00";
        QTest::newRow("leading zeros dropped") << "0012,00" << QChar(',') << QChar('.') << "12,00";
        QTest::newRow("point separators") << "1234.5" << QChar('.') << QChar(',') << "1,234.50";
        QTest::newRow("empty") << "" << QChar(',') << QChar('.') << "";
        QTest::newRow("letters") << "12a,00" << QChar(',') << QChar('.') << "";
        // Text with a second decimal separator is rejected instead of being partly parsed.
        QTest::newRow("two separators") << "1,2,3" << QChar(',') << QChar('.') << "";
    }
    void reformatting()
    {
        QFETCH(QString, text);
        QFETCH(QChar, dezimal);
        QFETCH(QChar, tausender);
        QFETCH(QString, ergebnis);
        // value_or turns a rejected text into the empty string the row expects.
        QCOMPARE(betragUmformatiert(text, dezimal, tausender).value_or(QString()), ergebnis);
    }

    // --- The calculator as functions
    void calculatorChainAddsAndTakesOver()
    {
        // A default Rechner has no operator, a zero value and no offered result.
        Rechner r;
        // The operator stores the box's amount as the first operand and returns the caption text
        // "12,00 +".
        const auto start = rechenzeichenGetippt(r, '+', QStringLiteral("12,00"));
        QCOMPARE(start.value_or(QString()), QStringLiteral("12,00 +"));
        QCOMPARE(r.rechenzeichen, QStringLiteral("+"));
        QCOMPARE(r.rechenwert, Betrag::ausCent(1200));

        // With an operator pending and a non-zero amount, each key only recomputes the caption
        // (12,00 + 3,00 = 15,00) and marks a result as offered; the box text is not touched.
        RechnerSchritt live =
            rechnerTasteLos(r, '3', QStringLiteral("3,00"), QStringLiteral("EUR"), QStringLiteral("0,00"));
        QCOMPARE(live.beschriftung.value_or(QString()),
                 QStringLiteral("12,00 + 3,00 = 15,00 (Enter: Ergebnis einfügen)"));
        QVERIFY(!live.feldtext);
        QVERIFY(r.ergebnisAngeboten);

        // An offered result ignores the main keyboard's operators.
        QVERIFY(!rechenzeichenGetippt(r, '-', QStringLiteral("3,00")));

        // Enter on an offered result writes it into the box with the caret at the start, makes it
        // the next first operand and clears the offer.
        const RechnerSchritt enter =
            rechnerTasteLos(r, platform::vbKeyReturn, QStringLiteral("3,00"), QStringLiteral("EUR"), QStringLiteral("0,00"));
        QCOMPARE(enter.feldtext.value_or(QString()), QStringLiteral("15,00"));
        QCOMPARE(enter.beschriftung.value_or(QString()),
                 QStringLiteral("12,00 + 3,00 = 15,00 (Taste ENTF: Ergebnis löschen)"));
        QVERIFY(enter.cursorAnfang);
        QCOMPARE(r.rechenwert, Betrag::ausCent(1500));
        QCOMPARE(r.rechenzeichen, QStringLiteral("+")); // the chain goes on with the same operator
        QVERIFY(!r.ergebnisAngeboten);
    }

    void calculatorKeypadOperatorTakesOverAndSwitches()
    {
        // The three fields are operator, first operand and whether a result is offered.
        Rechner r{QStringLiteral("+"), Betrag::ausCent(1000), true}; // "10,00 + 5,00 = 15,00" on offer
        // The keypad's minus key, unlike the main keyboard's, takes over the offered 15,00 and
        // starts a new chain with "-".
        const RechnerSchritt s = rechnerTasteLos(r, platform::vbKeySubtract, QStringLiteral("5,00"),
                                                 QStringLiteral("EUR"), QStringLiteral("0,00"));
        QCOMPARE(s.feldtext.value_or(QString()), QStringLiteral("15,00"));
        QCOMPARE(r.rechenzeichen, QStringLiteral("-"));
        QCOMPARE(r.rechenwert, Betrag::ausCent(1500));
    }

    void calculatorSubtractsBelowZero()
    {
        Rechner r;
        // Negative results carry a leading minus: 10,00 - 30,00 gives -20,00 and a first operand
        // of -2000 cents.
        const auto start = rechenzeichenGetippt(r, '-', QStringLiteral("10,00"));
        QCOMPARE(start.value_or(QString()), QStringLiteral("10,00 -"));
        const RechnerSchritt live =
            rechnerTasteLos(r, '0', QStringLiteral("30,00"), QStringLiteral("EUR"), QStringLiteral("0,00"));
        QCOMPARE(live.beschriftung.value_or(QString()),
                 QStringLiteral("10,00 - 30,00 = -20,00 (Enter: Ergebnis einfügen)"));
        const RechnerSchritt enter =
            rechnerTasteLos(r, platform::vbKeyReturn, QStringLiteral("30,00"), QStringLiteral("EUR"),
                            QStringLiteral("0,00"));
        QCOMPARE(enter.feldtext.value_or(QString()), QStringLiteral("-20,00"));
        QCOMPARE(r.rechenwert, -Betrag::ausCent(2000));
    }

    void calculatorKeysWithoutEffect_data()
    {
        QTest::addColumn<QString>("rechenzeichen");
        QTest::addColumn<QString>("feldtext");
        QTest::addColumn<int>("taste");
        // No result is on offer in any of them.
        QTest::newRow("enter without an offered result") << "+"
                                                         << "3,00" << int(platform::vbKeyReturn);
        QTest::newRow("keypad plus without an offered result") << ""
                                                               << "3,00" << 107;
        QTest::newRow("digit with nothing pending") << ""
                                                    << "3,00" << int('3');
        // A zero amount produces no running result even when an operator is pending.
        QTest::newRow("zero amount shows no running result") << "+"
                                                             << "0,00" << int('0');
    }
    void calculatorKeysWithoutEffect()
    {
        QFETCH(QString, rechenzeichen);
        QFETCH(QString, feldtext);
        QFETCH(int, taste);
        // Every row expects the operator and the 12,00 operand to be left as they were.
        Rechner r{rechenzeichen, Betrag::ausCent(1200)};
        const RechnerSchritt s = rechnerTasteLos(r, taste, feldtext, QStringLiteral("EUR"), QStringLiteral("0,00"));
        QVERIFY(!s.beschriftung);
        QVERIFY(!s.feldtext);
        QCOMPARE(r.rechenzeichen, rechenzeichen);
        QCOMPARE(r.rechenwert, Betrag::ausCent(1200));
    }

    void calculatorDeleteClearsEverything()
    {
        Rechner r{QStringLiteral("+"), Betrag::ausCent(1200)};
        // Delete rebuilds the caption from the currency passed in, puts the given empty amount
        // into the box and clears operator and operand.
        const RechnerSchritt s =
            rechnerTasteLos(r, platform::vbKeyDelete, QStringLiteral("3,00"), QStringLiteral("CHF"), QStringLiteral("0,00"));
        QCOMPARE(s.beschriftung.value_or(QString()), QStringLiteral("Betrag in CHF"));
        QCOMPARE(s.feldtext.value_or(QString()), QStringLiteral("0,00"));
        QCOMPARE(r.rechenzeichen, QString());
        QCOMPARE(r.rechenwert, Betrag());
    }

    // --- The amount box of an entry tab, driven by keys
    void typingDigitsFillsTheIntegerPart()
    {
        // Keys are sent through Qt events, so the form's key handler and then the box both take
        // part.
        platform::TextBox& feld = f().Text3[0];
        feldSetzen(0, QStringLiteral("0,00"), 0);
        const QStringList erwartet = {QStringLiteral("1,00"),        QStringLiteral("12,00"),
                                      QStringLiteral("123,00"),      QStringLiteral("1.234,00"),
                                      QStringLiteral("12.345,00"),   QStringLiteral("123.456,00"),
                                      QStringLiteral("1.234.567,00")};
        for (int i = 0; i < erwartet.size(); ++i) {
            QTest::keyClick(&feld, char('1' + i));
            QCOMPARE(feld.Text(), erwartet[i]);
            // The box length is the integer part plus three characters (comma and two decimals),
            // so size - 3 is the place behind the last digit typed.
            QCOMPARE(feld.cursorPosition(), int(erwartet[i].size()) - 3); // behind the last digit typed
        }
        // The eighth digit is inserted by the box, the ninth meets its length limit.
        QTest::keyClick(&feld, '8');
        // After seven digits the caret is at 9, so the filter returns the eighth digit to the box,
        // which inserts it; the result is regrouped afterwards.
        QCOMPARE(feld.Text(), QStringLiteral("12.345.678,00"));
        QCOMPARE(feld.cursorPosition(), 9);
        QTest::keyClick(&feld, '9');
        QCOMPARE(feld.Text(), QStringLiteral("12.345.678,00"));
    }

    // Getting focus selects the whole text and adds the calculator hint to the caption; with the
    // caret at 0 the digit then replaces the integer part.
    void focusSelectsAllSoADigitReplacesTheIntegerPart()
    {
        platform::TextBox& feld = f().Text3[1];
        feldSetzen(1, QStringLiteral("1.234,56"), 3);
        f().Text3_GotFocus(1);
        QCOMPARE(feld.selectedText(), QStringLiteral("1.234,56"));
        // The hint is appended to the caption set in init.
        QCOMPARE(f().Label6[1].Caption(), QStringLiteral("Betrag in EUR (Rechnen: Plus-/Minustaste)"));
        QTest::keyClick(&feld, '7');
        QCOMPARE(feld.Text(), QStringLiteral("7,56"));
        QCOMPARE(feld.cursorPosition(), 1);
    }

    void separatorAndDecimalsThroughTheBox()
    {
        platform::TextBox& feld = f().Text3[0];
        feldSetzen(0, QStringLiteral("12,50"), 1);
        // The separator at caret 1 cuts "12" down to "1".
        QTest::keyClick(&feld, ',');
        QCOMPARE(feld.Text(), QStringLiteral("1,50"));
        QCOMPARE(feld.cursorPosition(), 2);
        // "7" and "5" overtype both decimals; "9" reaches the end and is consumed.
        QTest::keyClicks(&feld, QStringLiteral("759"));
        QCOMPARE(feld.Text(), QStringLiteral("1,75"));
        // In comma mode the point is swallowed.
        QTest::keyClick(&feld, '.');
        QCOMPARE(feld.Text(), QStringLiteral("1,75"));
    }

    void boxEditsLeaveTheCaretBeforeTheDecimals()
    {
        platform::TextBox& feld = f().Text3[0];
        // Backspace in the integer part is left to the box, and the shortened text is regrouped
        // from "1.23,00" to "123,00".
        feldSetzen(0, QStringLiteral("1.234,00"), 5);
        QTest::keyClick(&feld, Qt::Key_Backspace);
        QCOMPARE(feld.Text(), QStringLiteral("123,00"));
        QCOMPARE(feld.cursorPosition(), 2);
        // Directly behind the separator Backspace does nothing.
        feldSetzen(0, QStringLiteral("123,00"), 4);
        QTest::keyClick(&feld, Qt::Key_Backspace);
        QCOMPARE(feld.Text(), QStringLiteral("123,00"));
        QCOMPARE(feld.cursorPosition(), 4);
        // Emptied by the box: the empty amount.
        feldSetzen(0, QStringLiteral("5,00"), 1);
        QTest::keyClick(&feld, Qt::Key_Backspace);
        QCOMPARE(feld.Text(), QStringLiteral("0,00"));
        QCOMPARE(feld.cursorPosition(), 0);
    }

    void calculationThroughTheKeys()
    {
        platform::TextBox& feld = f().Text3[0];
        platform::Label& beschriftung = f().Label6[0];
        // The caret position does not matter for "+", which takes the whole amount as first
        // operand.
        feldSetzen(0, QStringLiteral("12,00"), 2);
        // The operator stores 12,00 and resets the box to the empty amount for the second operand.
        QTest::keyClick(&feld, '+');
        QCOMPARE(beschriftung.Caption(), QStringLiteral("12,00 +"));
        QCOMPARE(feld.Text(), QStringLiteral("0,00"));
        // With the caret at 0 the digit replaces the integer part of "0,00".
        QTest::keyClick(&feld, '3');
        QCOMPARE(feld.Text(), QStringLiteral("3,00"));
        QCOMPARE(beschriftung.Caption(), QStringLiteral("12,00 + 3,00 = 15,00 (Enter: Ergebnis einfügen)"));
        QTest::keyClick(&feld, Qt::Key_Return);
        QCOMPARE(feld.Text(), QStringLiteral("15,00"));
        QCOMPARE(feld.cursorPosition(), 0);
        QCOMPARE(beschriftung.Caption(), QStringLiteral("12,00 + 3,00 = 15,00 (Taste ENTF: Ergebnis löschen)"));
        // The result is the next first operand; the operator stays.
        QTest::keyClick(&feld, '5');
        QCOMPARE(beschriftung.Caption(), QStringLiteral("15,00 + 5,00 = 20,00 (Enter: Ergebnis einfügen)"));
        // The operators are shared by the tabs' boxes.
        QCOMPARE(f().rechenzeichen, QStringLiteral("+"));
        // The form keeps the operand as an integer in ten-thousandths, so 15,00 is compared as
        // 1500 cents converted to that unit.
        QCOMPARE(f().rechenwert, Betrag::ausCent(1500).zehntausendstel());
    }

    // Leaving the box withdraws an offered result: back in the box, Enter takes nothing
    // over and "+" starts anew with the amount typed.
    void leavingTheBoxWithdrawsTheOfferedResult()
    {
        platform::TextBox& feld = f().Text3[0];
        feldSetzen(0, QStringLiteral("12,00"), 2);
        QTest::keyClick(&feld, '+');
        QTest::keyClick(&feld, '3');
        QVERIFY(f().Label6[0].Caption().contains(QStringLiteral("Enter")));
        // Leaving the box restores the resting caption and drops the pending operator and offer.
        f().Text3_LostFocus(0);
        QCOMPARE(f().Label6[0].Caption(), QStringLiteral("Betrag in EUR"));
        feldSetzen(0, QStringLiteral("7,00"), 1);
        // With nothing offered, Enter leaves the typed amount as it is.
        QTest::keyClick(&feld, Qt::Key_Return);
        QCOMPARE(feld.Text(), QStringLiteral("7,00"));
        QCOMPARE(f().Label6[0].Caption(), QStringLiteral("Betrag in EUR"));
        // A new chain starts from the amount now in the box.
        QTest::keyClick(&feld, '+');
        QCOMPARE(f().Label6[0].Caption(), QStringLiteral("7,00 +"));
    }

    void deleteClearsTheBoxAlsoWhileTyping()
    {
        // The transfer tab's box shares the same calculator state as the other tabs.
        platform::TextBox& feld = f().Text3[2];
        feldSetzen(2, QStringLiteral("12,00"), 2);
        QTest::keyClick(&feld, '-');
        QTest::keyClick(&feld, '4');
        QVERIFY(f().Label6[2].Caption().contains(QStringLiteral("Enter")));
        QTest::keyClick(&feld, Qt::Key_Delete);
        QCOMPARE(feld.Text(), QStringLiteral("0,00"));
        QCOMPARE(f().Label6[2].Caption(), QStringLiteral("Betrag in EUR"));
        QCOMPARE(f().rechenzeichen, QString());
        // Delete sets the form's operand to zero, compared here in its raw integer form.
        QCOMPARE(f().rechenwert, qint64(0));
    }

    void leavingTheBox_data()
    {
        QTest::addColumn<QString>("betrag");
        QTest::addColumn<int>("sounds");
        QTest::addColumn<bool>("ton");
        // A sound plays only when the amount is above 5000 and sounds are on; exactly 5000 stays
        // silent.
        QTest::newRow("above 5000") << "5.000,01" << 1 << true;
        QTest::newRow("5000 itself") << "5.000,00" << 1 << false;
        QTest::newRow("above 5000, sounds off") << "7.000,00" << 0 << false;
    }
    void leavingTheBox()
    {
        QFETCH(QString, betrag);
        QFETCH(int, sounds);
        QFETCH(bool, ton);
        zustand().sounds = sounds;
        fakes().specialFolders.program = QStringLiteral("/prog");
        // A pending operator and a chain caption are staged so that the check can see leaving the
        // box clear both.
        f().rechenzeichen = QStringLiteral("+");
        f().Label6[1].setCaption(QStringLiteral("12,00 +"));
        f().Text8[2].setVisible(true);
        // Setting the amount runs the box's change handler, which hides the transfer status line.
        f().Text3[1].setText(betrag);
        // The line is shown again after the change handler has run, so the later check proves that
        // leaving the box hides it on its own.
        f().Text8[2].setVisible(true);
        f().Text3_LostFocus(1);
        QCOMPARE(fakes().sound.played.size(), ton ? 1 : 0);
        if (ton) {
            // The sound path is built from the program folder, and the sound is played without
            // waiting for it to finish.
            QCOMPARE(fakes().sound.played[0].path, QStringLiteral("/prog/sds/31.WAV"));
            QVERIFY(!fakes().sound.played[0].wait);
        }
        QVERIFY(!f().Text8[2].Visible());
        QCOMPARE(f().Label6[1].Caption(), QStringLiteral("Betrag in EUR"));
        QCOMPARE(f().rechenzeichen, QString());
    }

    void changeHidesOnlyTheTransferStatusLine()
    {
        // Both status lines are shown first, so the check can tell which one the change hides.
        f().Text8[1].setVisible(true);
        f().Text8[2].setVisible(true);
        // Changing the income box hides only the transfer line.
        f().Text3[1].setText(QStringLiteral("5,00"));
        QVERIFY(f().Text8[1].Visible());
        QVERIFY(!f().Text8[2].Visible());
    }

    void hints_data()
    {
        QTest::addColumn<int>("nummer");
        QTest::addColumn<int>("tippsanzeigen");
        QTest::addColumn<int>("flag");
        QTest::addColumn<int>("dezimalpunkt");
        QTest::addColumn<int>("letztebuchungeinfügen");
        QTest::addColumn<bool>("gezeigt");
        QTest::newRow("8: euro with a decimal point") << 8 << 1 << 0 << 1 << 0 << true;
        QTest::newRow("8: euro with a comma") << 8 << 1 << 0 << 0 << 0 << false;
        QTest::newRow("8: hints off") << 8 << 0 << 0 << 1 << 0 << false;
        QTest::newRow("8: hint done") << 8 << 1 << 1 << 1 << 0 << false;
        QTest::newRow("10: expense beginning with 8") << 10 << 1 << 0 << 0 << 0 << true;
        QTest::newRow("10: option already on") << 10 << 1 << 0 << 0 << 1 << false;
        QTest::newRow("10: hints off") << 10 << 0 << 0 << 0 << 0 << false;
        QTest::newRow("10: hint done") << 10 << 1 << 1 << 0 << 0 << false;
    }
    // Hint 8 is checked when the expense box loses focus and needs the point as decimal separator.
    // Hint 10 is checked on a change of the amount box and needs an expense amount beginning with
    // 8 while the insert-last-booking option is off. Both need hints switched on and their done
    // flag clear.
    void hints()
    {
        QFETCH(int, nummer);
        QFETCH(int, tippsanzeigen);
        QFETCH(int, flag);
        QFETCH(int, dezimalpunkt);
        QFETCH(int, letztebuchungeinfügen);
        QFETCH(bool, gezeigt);
        auto& z = zustand();
        z.tippsanzeigen = tippsanzeigen;
        // The done flags are indexed by hint number.
        z.tippnichtmehr[nummer] = flag;
        z.dezimalpunkt = dezimalpunkt;
        z.letztebuchungeinfügen = letztebuchungeinfügen;
        // tippnummer is cleared so a hint shown now can be seen in it.
        z.tippnummer = 0;
        if (nummer == 8) f().Text3_LostFocus(0);
        else f().Text3[0].setText(QStringLiteral("8,00"));
        QCOMPARE(z.tippnummer, gezeigt ? nummer : 0);
        // A shown hint also loads the hint window; cleanup's registry call removes it again.
        QCOMPARE(platform::formgeladen<Form25>(), gezeigt);
    }

    void hint10WatchesTheExpenseBoxOnly()
    {
        auto& z = zustand();
        z.tippsanzeigen = 1;
        // The expense amount does not begin with 8, so the change in the next box finds nothing to
        // show.
        f().Text3[0].setText(QStringLiteral("1,00"));
        f().Text3[1].setText(QStringLiteral("8,00"));
        QCOMPARE(z.tippnummer, 0);
        // With hints off, setting the expense box to 8,00 shows nothing but leaves the amount in
        // place for the next check.
        z.tippsanzeigen = 0;
        f().Text3[0].setText(QStringLiteral("8,00"));
        z.tippsanzeigen = 1;
        f().Text3[1].setText(QStringLiteral("9,00")); // any box's change looks at the expense box
        QCOMPARE(z.tippnummer, 10);
    }
};

// Qt builds main from this, running every private slot with init before and cleanup after each
// one, once per data row for data-driven slots.
QTEST_MAIN(AmountInputTest)
#include "test_amount_input.moc"
