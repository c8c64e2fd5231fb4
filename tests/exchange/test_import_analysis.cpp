// The analysis of bank and program export files: decoding, lines, separator,
// header line, titles, preselection and the count of data rows. The files are
// written byte by byte as banks write them.

#include "exchange/import_analysis.h"
#include "exchange/import_text.h"

#include <QtTest>

using Auswahl = std::array<int, anzahlSpaltenwahlen>;
// Registers the fixed array of column choices with Qt's meta-type system so that
// QTest::addColumn<Auswahl> and QFETCH can carry it through data tables. In the rows below, each
// element holds a zero-based column index, or -1 for no column.
Q_DECLARE_METATYPE(Auswahl)

namespace {

// Wraps the bytes unchanged, with no text conversion, so a byte such as \xe4 stays one byte as in
// a bank's file. It stops at the first NUL, which is why the UTF-16 row builds its QByteArray with
// an explicit length.
QByteArray latin(const char* text) { return QByteArray(text); }

// Runs the analysis with default settings unless a test passes its own separator, header line or
// profile, so most rows exercise detection alone.
Importanalyse analysieren(const QByteArray& bytes, Importeinstellungen e = {})
{
    return importdateiAnalysieren(bytes, e);
}

// A savings bank export: account lines, an empty line, then the table; Windows-1252, CR LF.
const QByteArray sparkasse = QByteArray(
    "\"Kontonummer:\";\"1234567890\";\"Girokonto\";;;;\r\n"
    "\"Zeitraum:\";\"01.03.2024 - 31.03.2024\";;;;;\r\n"
    "\"Kontostand vom 31.03.2024:\";\"1.234,56 EUR\";;;;;\r\n"
    "\r\n"
    "\"Buchungstag\";\"Valuta\";\"Auftraggeber/"
    "Empf\xe4nger\";\"Buchungstext\";\"Verwendungszweck\";\"Betrag\";\"W\xe4hrung\"\r\n"
    "\"28.03.2024\";\"28.03.2024\";\"Stadtwerke M\xfcnchen\";\"Lastschrift\";\"Abschlag M\xe4rz; "
    "Strom\";\"-84,00\";\"EUR\"\r\n"
    "\"27.03.2024\";\"27.03.2024\";\"Arbeitgeber GmbH\";\"Gutschrift\";\"Gehalt 03/2024\";\"2.450,00\";\"EUR\"\r\n");

// A file of these lines, each ended by CR LF; the lines are written as banks write them (Windows-1252).
QByteArray crlf(std::initializer_list<const char*> zeilen)
{
    // Every line ends in CR LF, the last one included, so the split text ends with an empty entry.
    // An empty string in the list becomes an empty line, which the analysis treats as the end of a
    // block.
    QByteArray datei;
    // Concatenation keeps the bytes as given, so Windows-1252 escapes in the list reach the
    // decoder untouched.
    for (const char* zeile : zeilen) datei += QByteArray(zeile) + "\r\n";
    return datei;
}

// Twenty card payments in euros, written as a card statement writes them: the sign after the
// amount, each row ending in an empty field.
QByteArray kartenumsätze(int anzahl)
{
    // Row i carries day i padded to two digits, the text "Kartenzahlung Markt i" and the amount
    // "i,90-". For example, i = 3 gives day 03 and amount 3,90-. Each row ends in a separator, so
    // the row has no field after the amount.
    QByteArray zeilen;
    for (int i = 1; i <= anzahl; ++i)
        zeilen += QByteArray::number(i).rightJustified(2, '0') + ".11.2026;" + QByteArray::number(i).rightJustified(2, '0')
            + ".11.2026;Kartenzahlung Markt " + QByteArray::number(i) + ";" + QByteArray::number(i) + ",90-;\r\n";
    return zeilen;
}

} // namespace

// Data-driven Qt Test cases: each slot ending in _data fills a table of named columns, and Qt runs
// the matching slot once per row, reading the columns with QFETCH. Q_OBJECT and the moc include at
// the end make the private slots visible to the test runner.
class ImportAnalysisTest : public QObject {
    Q_OBJECT

private slots:
    // Each row gives raw bytes and the text the decoder must return. This covers a byte-order mark
    // for UTF-8 and for UTF-16 little endian, UTF-8 recognised without a mark, and Windows-1252 as
    // the fallback.
    void decodesTheCommonEncodings_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("text");
        // The expected text shows that byte 0x80 decodes to the euro sign, so the fallback is
        // Windows-1252 rather than Latin-1.
        QTest::newRow("Windows-1252") << latin("Empf\xe4nger;Betrag \x80") << QStringLiteral("Empfänger;Betrag €");
        QTest::newRow("UTF-8 with byte-order mark") << latin("\xef\xbb\xbf"
                                                             "Empf\xc3\xa4nger;Betrag")
                                                    << QStringLiteral("Empfänger;Betrag");
        QTest::newRow("UTF-8 without byte-order mark")
            << latin("Empf\xc3\xa4nger;\xe2\x82\xac") << QStringLiteral("Empfänger;€");
        // The mark must be removed even when the rest is pure ASCII, or the first title would
        // carry an invisible extra character.
        QTest::newRow("byte-order mark before ASCII") << latin("\xef\xbb\xbf"
                                                               "Datum;Betrag")
                                                      << QStringLiteral("Datum;Betrag");
        // Ten bytes: two for the mark and four characters of two bytes each. The explicit length
        // is required because the low-byte-first encoding puts NUL bytes inside the data.
        QTest::newRow("UTF-16 little endian with mark") << QByteArray("\xff\xfe"
                                                                      "D\0a\0t\0\xe4\0",
                                                                      10)
                                                        << QStringLiteral("Datä");
        // The first two bytes alone would be valid UTF-8, but the lone \xe4 makes the whole input
        // invalid. All of it is then read as Windows-1252, so the valid pair also becomes two
        // characters.
        QTest::newRow("invalid UTF-8 is Windows-1252") << latin("\xc3\xa4\xe4") << QStringLiteral("Ã¤ä");
        QTest::newRow("ASCII") << latin("a;b") << QStringLiteral("a;b");
    }
    void decodesTheCommonEncodings()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, text);
        QCOMPARE(importtext::dekodieren(bytes), text);
    }

    // Line splitting rules: CR LF, LF and CR alone each end a line; a final line end leaves an
    // empty last entry; empty text yields no lines at all. A break inside a properly closed quoted
    // field is replaced by one blank.
    void splitsLines_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("zeilen");
        // The trailing empty entry matters later: stepping must stop at it and not count it as a
        // data row.
        QTest::newRow("CR LF, final line end") << QStringLiteral("a;b\r\nc;d\r\n") << QStringList{"a;b", "c;d", ""};
        QTest::newRow("LF, no final line end") << QStringLiteral("a;b\nc;d") << QStringList{"a;b", "c;d"};
        QTest::newRow("CR alone") << QStringLiteral("a\rb\r") << QStringList{"a", "b", ""};
        QTest::newRow("empty line kept") << QStringLiteral("a\r\n\r\nb") << QStringList{"a", "", "b"};
        // The CR LF pair inside the closed quotes becomes a single blank, not two, and the rest of
        // the record stays one line.
        QTest::newRow("line break in quotes becomes a blank")
            << QStringLiteral("\"Miete\r\nJuni\";-500\r\nx") << QStringList{"\"Miete Juni\";-500", "x"};
        // The quote is never closed, so no break is held inside it. Splitting falls back to
        // treating every break as a line end.
        QTest::newRow("unbalanced quotes: every break ends a line")
            << QStringLiteral("\"Miete\r\nJuni;-500\r\n") << QStringList{"\"Miete", "Juni;-500", ""};
        QTest::newRow("empty text") << QString() << QStringList{};
        QTest::newRow("quoted field after a separator holds its break")
            << QStringLiteral("a;\"b\r\nc\";d\r\n") << QStringList{"a;\"b c\";d", ""};
        // A doubled quote inside a quoted field is an escaped quote and does not close the field.
        // The break after it is therefore still inside the field and becomes a blank.
        QTest::newRow("doubled quotes inside a quoted field")
            << QStringLiteral("a;\"x \"\"y\"\"\r\nz\";1\r\n") << QStringList{"a;\"x \"\"y\"\" z\";1", ""};
        // Only a quote that opens a field opens a quoted field.
        QTest::newRow("inch marks in unquoted fields")
            << QStringLiteral("01.03.;12\" Pizza;-5\r\n02.03.;Brot;-1\r\n03.03.;5\" Disk;-9\r\n04.03.;Milch;-1\r\n")
            << QStringList{"01.03.;12\" Pizza;-5", "02.03.;Brot;-1", "03.03.;5\" Disk;-9", "04.03.;Milch;-1", ""};
        // Contrasts with the closed-quote row: a quote that opens a field but never closes keeps
        // every later break as a line end, instead of swallowing the rest of the file into one
        // line.
        QTest::newRow("a quote never closed holds no line break")
            << QStringLiteral("a;\"b\r\nc;d\r\ne;f\r\n") << QStringList{"a;\"b", "c;d", "e;f", ""};
    }
    void splitsLines()
    {
        QFETCH(QString, text);
        QFETCH(QStringList, zeilen);
        // The separator is passed because splitting must know where a field starts. Only a quote
        // at a field's start, after a separator or at line start, opens a quoted field.
        QCOMPARE(importtext::Zeilen(text, QStringLiteral(";")).alle(), zeilen);
    }

    // Field cutting rules checked here: surrounding quotes are removed, and a doubled quote
    // becomes one quote. A single trailing separator adds no empty field, but a quoted empty last
    // field is kept. An unclosed quote takes the rest of the line, separators included. An empty
    // line yields no fields.
    void cutsFields_data()
    {
        QTest::addColumn<QString>("zeile");
        QTest::addColumn<QString>("trenner");
        QTest::addColumn<QStringList>("felder");
        QTest::newRow("plain") << QStringLiteral("a;b;c") << QStringLiteral(";") << QStringList{"a", "b", "c"};
        // The separators inside the quoted text stay part of that field, so the row still has
        // three fields.
        QTest::newRow("separator inside quotes")
            << QStringLiteral("\"a\";\"Strom; Gas; Wasser\";\"-1,00\"") << QStringLiteral(";")
            << QStringList{"a", "Strom; Gas; Wasser", "-1,00"};
        QTest::newRow("doubled quote") << QStringLiteral("\"Firma \"\"Eck\"\" KG\",5") << QStringLiteral(",")
                                       << QStringList{"Firma \"Eck\" KG", "5"};
        // In a comma-separated file, the decimal comma survives only because the amount is quoted.
        QTest::newRow("decimal comma in comma file")
            << QStringLiteral("01.03.2024,\"-12,50\",Bäcker") << QStringLiteral(",")
            << QStringList{"01.03.2024", "-12,50", "Bäcker"};
        // "a;b;" yields two fields, not three. This is what lets rows that end in a separator
        // match a header without one.
        QTest::newRow("trailing separator") << QStringLiteral("a;b;") << QStringLiteral(";") << QStringList{"a", "b"};
        // Unlike the bare trailing separator above, an explicit pair of quotes produces a real
        // empty last field.
        QTest::newRow("empty quoted last field")
            << QStringLiteral("a;\"\"") << QStringLiteral(";") << QStringList{"a", ""};
        QTest::newRow("empty middle field")
            << QStringLiteral("a;;c") << QStringLiteral(";") << QStringList{"a", "", "c"};
        QTest::newRow("unclosed quote takes the rest")
            << QStringLiteral("a;\"b;c") << QStringLiteral(";") << QStringList{"a", "b;c"};
        // Quotes that do not open a field are ordinary characters and are kept in the value, such
        // as an inch mark after a number.
        QTest::newRow("quotes inside an unquoted field stay")
            << QStringLiteral("an \"Otto\";12\" Pizza;1") << QStringLiteral(";")
            << QStringList{"an \"Otto\"", "12\" Pizza", "1"};
        // The blank is data, not a separator, and the trailing tab is dropped like the trailing
        // semicolon.
        QTest::newRow("tab") << QStringLiteral("a\tb c\t") << QStringLiteral("\t") << QStringList{"a", "b c"};
        QTest::newRow("empty line") << QString() << QStringLiteral(";") << QStringList{};
    }
    void cutsFields()
    {
        QFETCH(QString, zeile);
        QFETCH(QString, trenner);
        QFETCH(QStringList, felder);
        // Both functions are checked together: felderzahl must report the same count as the values
        // that felder returns. None of these short rows may set the too-many flag.
        const importtext::Felder f = importtext::felder(zeile, trenner);
        QCOMPARE(f.werte, felder);
        QVERIFY(!f.zuViele);
        QCOMPARE(importtext::felderzahl(zeile, trenner), felder.size());
    }

    // The limit is 101 fields. "x;" repeated 100 times plus "x" gives exactly 101, so it passes,
    // and a trailing separator still adds nothing. One more ";x" makes 102 fields: the flag is
    // set, the values are capped at 101, and felderzahl also reports 101 rather than 102.
    void moreThan101FieldsAreTooMany()
    {
        const QString hunderteins = QStringLiteral("x;").repeated(100) + QStringLiteral("x");
        QVERIFY(!importtext::felder(hunderteins, QStringLiteral(";")).zuViele);
        QVERIFY(!importtext::felder(hunderteins + QStringLiteral(";"), QStringLiteral(";")).zuViele);
        const importtext::Felder f = importtext::felder(hunderteins + QStringLiteral(";x"), QStringLiteral(";"));
        QVERIFY(f.zuViele);
        QCOMPARE(f.werte.size(), 101);
        QCOMPARE(importtext::felderzahl(hunderteins + QStringLiteral(";x"), QStringLiteral(";")), 101);
    }

    // The separator is the character that occurs most often among semicolon, tab and comma. A tie
    // prefers semicolon, then tab, then comma, and text with none of them falls back to semicolon.
    void detectsTheSeparator_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("trenner");
        // Two semicolons beat one comma, so the comma stays inside a field.
        QTest::newRow("semicolons") << QStringLiteral("a;b;c,d") << QStringLiteral(";");
        QTest::newRow("tabs") << QStringLiteral("a\tb\tc;d") << QStringLiteral("\t");
        QTest::newRow("commas only") << QStringLiteral("a,b,c") << QStringLiteral(",");
        // One of each: semicolon wins the three-way tie.
        QTest::newRow("tie of semicolon and tab") << QStringLiteral("a;b\tc,") << QStringLiteral(";");
        // Tab and comma tie at one each, and tab ranks above comma.
        QTest::newRow("tie of tab and comma") << QStringLiteral("a\tb,c") << QStringLiteral("\t");
        QTest::newRow("none") << QStringLiteral("abc") << QStringLiteral(";");
        // Beyond the first 2000 characters only the first occurrence counts.
        QTest::newRow("late commas count once")
            << QString(QStringLiteral(";")).repeated(2) + QString(1998, QLatin1Char('x')) + QStringLiteral(",,,,,")
            << QStringLiteral(";");
        // This row is paired with the one above. There, 2 semicolons plus 1998 characters fill the
        // first 2000, so five later commas count as one and lose 1 to 2. Here, 2 + 1995 = 1997
        // characters, so all three commas fall at positions 1997 to 1999, inside the limit, and 3
        // commas beat 2 semicolons.
        QTest::newRow("commas within the limit")
            << QString(QStringLiteral(";")).repeated(2) + QString(1995, QLatin1Char('x')) + QStringLiteral(",,,")
            << QStringLiteral(",");
    }
    void detectsTheSeparator()
    {
        QFETCH(QString, text);
        QFETCH(QString, trenner);
        // Detection works on decoded text and returns a structure; only its chosen separator is
        // compared here.
        QCOMPARE(trennerErkennen(text).trenner, trenner);
    }

    // Each row gives a file, the expected header line counted from 1, its titles, and the number
    // of data rows under it. The count stops at the first empty line after the data, so totals and
    // closing balances are not counted as bookings.
    void findsTheHeaderLine_data()
    {
        QTest::addColumn<QByteArray>("datei");
        QTest::addColumn<int>("kopfzeile");
        QTest::addColumn<QStringList>("titel");
        QTest::addColumn<int>("buchungen");
        QTest::newRow("account lines and an empty line before the header")
            << sparkasse << 5
            << QStringList{"Buchungstag", "Valuta", "Auftraggeber/Empfänger", "Buchungstext", "Verwendungszweck",
                           "Betrag",      "Währung"}
            << 2;
        QTest::newRow("header in line 1, no final line break")
            << latin("Datum;Empf\xe4nger;Zweck;Kategorie;Betrag\r\n01.03.24;A;x;y;-1,00\r\n02.03.24;B;x;y;2,00") << 1
            << QStringList{"Datum", "Empfänger", "Zweck", "Kategorie", "Betrag"} << 2;
        QTest::newRow("tab separated with LF")
            << latin("Datum\tText\tKonto\tKategorie\tBetrag\n01.03.2024\ta\tb\tc\t1.00\n") << 1
            << QStringList{"Datum", "Text", "Konto", "Kategorie", "Betrag"} << 1;
        // Empty titles keep their positions, so later titles keep their column indices. The
        // header's trailing separator adds no sixth, empty title.
        QTest::newRow("empty header cells keep their places")
            << latin("Datum;;Betrag;;Text;\r\n01.03.24;x;-1,00;y;z;\r\n") << 1
            << QStringList{"Datum", "", "Betrag", "", "Text"} << 1;
        QTest::newRow("no qualifying line: line 1") << latin("a;b\r\nc;d\r\n") << 1 << QStringList{"a", "b"} << 1;
        QTest::newRow("empty line at the very end does not matter")
            << latin("Datum;Text;Konto;Kat;Betrag\r\n1;2;3;4;5\r\n\r\n") << 1
            << QStringList{"Datum", "Text", "Konto", "Kat", "Betrag"} << 1;
        // The empty line ends the data, so the text after it is not a booking: 2, not 3.
        QTest::newRow("data ends at the first empty line")
            << latin("Datum;Text;Konto;Kat;Betrag\r\n1;2;3;4;5\r\n6;7;8;9;0\r\n\r\nSumme\r\n") << 1
            << QStringList{"Datum", "Text", "Konto", "Kat", "Betrag"} << 2;
        // A closing balance after an empty line qualifies as well, but no data row with its fields follows it.
        QTest::newRow("closing balance after the data")
            << latin("Ums\xe4tze\tGirokonto\r\n\r\nBuchungstag\tValuta\tText\tBetrag\tW\xe4hrung\r\n"
                     "03.11.2026\t03.11.2026\tStrom\t-84,00\tEUR\r\n02.11.2026\t02.11.2026\tGehalt\t2.450,00\tEUR\r\n"
                     "\r\nNeuer Kontostand\t\t\t3.600,00\tEUR\r\n\r\n")
            << 3 << QStringList{"Buchungstag", "Valuta", "Text", "Betrag", "Währung"} << 2;
        QTest::newRow("closing balance directly after the header's data")
            << latin("Buchungstag\tValuta\tText\tBetrag\tW\xe4hrung\r\n03.11.2026\t03.11.2026\tStrom\t-84,00\tEUR\r\n"
                     "\r\nNeuer Kontostand\t\t\t3.600,00\tEUR\r\n")
            << 1 << QStringList{"Buchungstag", "Valuta", "Text", "Betrag", "Währung"} << 1;
        // A bank's Tab export: title, period and an empty line before the header, a closing-balance block after.
        QTest::newRow("tab export with a preamble of three lines")
            << latin("Ums\xe4tze Girokonto DE12 3456 7890 1234 5678 90\r\nZeitraum:\t01.11.2026 - 30.11.2026\r\n\r\n"
                     "Buchungstag\tValuta\tAuftraggeber/Empf\xe4nger\tBuchungstext\tVerwendungszweck\tBetrag\tW\xe4hrung\r\n"
                     "03.11.2026\t03.11.2026\tStadtwerke\tLastschrift\tStrom November\t-84,00\tEUR\r\n"
                     "02.11.2026\t02.11.2026\tArbeitgeber GmbH\tGutschrift\tGehalt\t2.450,00\tEUR\r\n"
                     "01.11.2026\t01.11.2026\tB\xe4""ckerei\tKartenzahlung\tBr\xf6tchen\t-3,20\tEUR\r\n"
                     "\r\nAlter Kontostand:\t1.237,76 EUR\r\nNeuer Kontostand:\t3.600,56 EUR\r\n")
            << 4
            << QStringList{"Buchungstag", "Valuta", "Auftraggeber/Empfänger", "Buchungstext", "Verwendungszweck",
                           "Betrag",      "Währung"}
            << 3;
        // Two balance lines with the table's fields after an empty line: the table has more rows.
        QTest::newRow("closing block of balance lines in the table's columns")
            << latin("Kontoums\xe4tze\r\n\r\nBuchungstag\tValuta\tText\tBetrag\tW\xe4hrung\r\n"
                     "03.11.2026\t03.11.2026\tStrom\t-84,00\tEUR\r\n02.11.2026\t02.11.2026\tGehalt\t2.450,00\tEUR\r\n"
                     "\r\nAnfangssaldo\t\t\t1.234,00\tEUR\r\nEndsaldo\t\t\t3.600,00\tEUR\r\n")
            << 3 << QStringList{"Buchungstag", "Valuta", "Text", "Betrag", "Währung"} << 2;
        // Account lines that look like a table, ended by an empty line, are no header, also with a closing
        // balance that hides the header from the rule of the empty lines.
        QTest::newRow("table-like preamble and a closing balance")
            << latin("Konto;DE12 3456;Giro;Inhaber;Muster\r\nZeitraum;01.11.;30.11.;Stand;heute\r\n\r\n"
                     "Datum;Text;Konto;Kategorie;Betrag\r\n01.11.2026;Brot;Giro;Essen;-3,20\r\n"
                     "02.11.2026;Milch;Giro;Essen;-1,10\r\n\r\nSaldo;;;;-4,30\r\n")
            << 4 << QStringList{"Datum", "Text", "Konto", "Kategorie", "Betrag"} << 2;
        QTest::newRow("quoted line break in a data row")
            << latin("Datum;Text;Konto;Kat;Betrag\r\n1;\"zwei\r\nZeilen\";3;4;5\r\n6;7;8;9;0\r\n") << 1
            << QStringList{"Datum", "Text", "Konto", "Kat", "Betrag"} << 2;
    }
    void findsTheHeaderLine()
    {
        QFETCH(QByteArray, datei);
        QFETCH(int, kopfzeile);
        QFETCH(QStringList, titel);
        QFETCH(int, buchungen);
        const Importanalyse a = analysieren(datei);
        // On failure, QVERIFY2 prints the analysis's own error text, so a broken detection shows
        // its reason.
        QVERIFY2(!a.fehlgeschlagen(), qPrintable(a.fehlertext()));
        QCOMPARE(a.kopfzeile, kopfzeile);
        // Taking the 1-based header number as a 0-based index lands on the first data row. For
        // example, header 5 gives index 5, the sixth line.
        QCOMPARE(a.importzeile, kopfzeile); // the line after the header, counted from 0
        // With a header line, booking numbering starts at 1; the file without a header below
        // expects 0.
        QCOMPARE(a.importbuchung, 1);
        QCOMPARE(a.überschriften, titel);
        // The choice list is the titles plus one empty entry at the end. Profile rows below point
        // choices at that last position, one past the titles.
        QCOMPARE(a.listeneinträge, titel + QStringList{QString()});
        QCOMPARE(a.buchungsanzahl, buchungen);
    }

    // The layouts bank exports come in. The header is the line that heads the table: a preamble
    // before it, with or without an empty line, and a closing block after the table leave it in
    // place, and so do rows that end in an empty field, have a field more or less, or are irregular.
    void readsTheHeaderOfEveryBankLayout_data()
    {
        // Columns: the file, the header line counted from 1, the number of data rows, and the
        // first title, which is enough to tell which line was taken.
        QTest::addColumn<QByteArray>("datei");
        QTest::addColumn<int>("kopfzeile");
        QTest::addColumn<int>("buchungen");
        QTest::addColumn<QString>("ersterTitel");
        QTest::newRow("table-like preamble ended by an empty line")
            << crlf({"Konto;DE12 3456;Giro;Inhaber;Muster", "Zeitraum;01.11.;30.11.;Stand;heute", "",
                     "Datum;Text;Konto;Kategorie;Betrag", "01.11.2026;Brot;Giro;Essen;-3,20",
                     "02.11.2026;Milch;Giro;Essen;-1,10", "03.11.2026;Lohn;Giro;Gehalt;2.000,00"})
            << 4 << 3 << "Datum";
        QTest::newRow("table-like preamble longer than the table")
            << crlf({"Kontoinhaber;Max Mustermann;Musterweg 1;12345;Musterstadt",
                     "Konto;DE12 3456 7890;Girokonto;EUR;aktiv", "Zeitraum;01.11.2026;30.11.2026;Monat;November",
                     "Saldo alt;1.237,76;EUR;Stand;01.11.2026", "Saldo neu;3.600,56;EUR;Stand;30.11.2026", "",
                     "Datum;Text;Konto;Kategorie;Betrag", "01.11.2026;Brot;Giro;Essen;-3,20",
                     "02.11.2026;Lohn;Giro;Gehalt;2.000,00"})
            << 7 << 2 << "Datum";
        QTest::newRow("preamble of eight lines without an empty line")
            << crlf({"Kreditkarte:;4321 XXXX XXXX 1234", "Karteninhaber:;Max Mustermann", "Abrechnung:;November 2026",
                     "Zeitraum:;01.11.2026;30.11.2026", "Saldo:;1.234,56-;EUR", "Kreditrahmen:;3.000,00;EUR",
                     "Verf\xfcgbar:;1.765,44;EUR", "Stand:;30.11.2026;10:15 Uhr",
                     "Belegdatum;Buchungsdatum;Beschreibung;Betrag;W\xe4hrung",
                     "03.11.2026;04.11.2026;Tankstelle;45,10-;EUR", "05.11.2026;06.11.2026;Buchhandlung;12,00-;EUR",
                     "07.11.2026;08.11.2026;Erstattung;19,99+;EUR"})
            << 9 << 3 << "Belegdatum";
        // The balance after the empty line has only two fields, so it neither becomes the header
        // nor adds to the count of 2.
        QTest::newRow("closing balance of few separators after the table")
            << crlf({"Buchungstag;Valuta;Text;Betrag;W\xe4hrung", "03.11.2026;03.11.2026;Strom;-84,00;EUR",
                     "02.11.2026;02.11.2026;Gehalt;2.450,00;EUR", "", "Neuer Kontostand:;3.600,56 EUR"})
            << 1 << 2 << "Buchungstag";
        QTest::newRow("preamble, table and a closing balance of few separators")
            << crlf({"Ums\xe4tze Girokonto;Stand 30.11.2026", "", "Buchungstag;Valuta;Text;Betrag;W\xe4hrung",
                     "03.11.2026;03.11.2026;Strom;-84,00;EUR", "02.11.2026;02.11.2026;Gehalt;2.450,00;EUR", "",
                     "Neuer Kontostand:;3.600,56 EUR"})
            << 3 << 2 << "Buchungstag";
        // Both balances have the table's five fields but follow an empty line, so they stay
        // outside the table: header 3, two rows.
        QTest::newRow("closing balances in the table's columns")
            << crlf({"Ums\xe4tze Girokonto;Stand 30.11.2026", "", "Buchungstag;Valuta;Text;Betrag;W\xe4hrung",
                     "03.11.2026;03.11.2026;Strom;-84,00;EUR", "02.11.2026;02.11.2026;Gehalt;2.450,00;EUR", "",
                     "Anfangssaldo;;;1.234,00;EUR", "Endsaldo;;;3.600,00;EUR"})
            << 3 << 2 << "Buchungstag";
        QTest::newRow("closing balances with the typographic minus")
            << crlf({"Kreditkarte;Stand 30.11.2026", "", "Belegdatum;Buchungsdatum;Text;Betrag;W\xc3\xa4hrung",
                     "03.11.2026;04.11.2026;Tankstelle;\xe2\x88\x92" "64,80;EUR",
                     "05.11.2026;06.11.2026;Erstattung;12,00;EUR", "",
                     "Anfangssaldo;;;\xe2\x88\x92" "1.234,00;EUR", "Endsaldo;;;\xe2\x88\x92" "1.286,80;EUR"})
            << 3 << 2 << "Belegdatum";
        // Each data row ends in a separator. By the field rule tested in cutsFields, that adds no
        // field, so each row matches the header's seven fields and all three count.
        QTest::newRow("every row ends in an empty field")
            << crlf({"Buchungsdatum;Wertstellung;Empf\xe4nger;Verwendungszweck;Buchungstext;Betrag;W\xe4hrung",
                     "01.11.2026;01.11.2026;Stadtwerke;Strom;Lastschrift;84,00-;EUR;",
                     "02.11.2026;02.11.2026;Arbeitgeber;Gehalt;Gutschrift;2.450,00+;EUR;",
                     "03.11.2026;03.11.2026;B\xe4" "ckerei;Br\xf6tchen;Kartenzahlung;3,20-;EUR;"})
            << 1 << 3 << "Buchungsdatum";
        // Euro rows end in an empty field, rows in another currency carry the rate there.
        QTest::newRow("card statement: some rows end in an empty field")
            << crlf({"Kreditkartenabrechnung;;;;;;", "Kartennummer:;4321 XXXX XXXX 1234;;;;;",
                     "Karteninhaber:;Max Mustermann;;;;;", "Abrechnungsdatum:;30.11.2026;;;;;",
                     "Saldo:;1.234,56-;;;;;", "",
                     "Belegdatum;Buchungsdatum;Umsatzbeschreibung;Betrag in Fremdw\xe4hrung;Betrag in EUR;Kurs"})
                + QByteArray("01.11.2026;02.11.2026;Hotel New York;150,00 USD;138,59-;1,0823\r\n")
                + kartenumsätze(18) + QByteArray("20.11.2026;21.11.2026;Gutschrift Reklamation;;59,99+;\r\n")
            << 7 << 20 << "Belegdatum";
        QTest::newRow("one row among many with an extra separator in its text")
            << crlf({"Datum;Empf\xe4nger;Verwendungszweck;Konto;Betrag", "01.11.2026;Vermieter;Miete;Giro;-800,00",
                     "02.11.2026;Stadtwerke;Strom;Giro;-84,00", "03.11.2026;Verlag;Abo Zeitung; Digital;Giro;-19,99"})
                + QByteArray("04.11.2026;Markt;Einkauf;Giro;-1,00\r\n").repeated(17)
            << 1 << 20 << "Datum";
        QTest::newRow("padded preamble and blank rows of separators")
            << crlf({"Kontoinhaber:;Max Mustermann;;;;;;", "Kontonummer:;DE12 3456 7890 1234 5678 90;;;;;;",
                     "Zeitraum:;01.11.2026 - 30.11.2026;;;;;;", ";;;;;;;",
                     "Buchungstag;Valuta;Empf\xe4nger;Verwendungszweck;Buchungstext;Betrag;W\xe4hrung",
                     "03.11.2026;03.11.2026;Stadtwerke;Strom;Lastschrift;-84,00;EUR",
                     "02.11.2026;02.11.2026;Arbeitgeber;Gehalt;Gutschrift;2.450,00;EUR", ";;;;;;;",
                     "Anfangssaldo:;1.234,00;;;;;;", "Endsaldo:;3.600,00;;;;;;"})
            << 5 << 2 << "Buchungstag";
        QTest::newRow("blank rows of empty quotes")
            << crlf({"\"Konto:\";\"DE12 3456 7890\";\"\";\"\";\"\";\"\"", "\"\";\"\";\"\";\"\";\"\";\"\"",
                     "\"Datum\";\"Text\";\"Konto\";\"Kategorie\";\"Betrag\";\"W\xe4hrung\"",
                     "\"01.11.2026\";\"Brot\";\"Giro\";\"Essen\";\"-3,20\";\"EUR\"",
                     "\"02.11.2026\";\"Milch\";\"Giro\";\"Essen\";\"-1,10\";\"EUR\"", "\"\";\"\";\"\";\"\";\"\";\"\"",
                     "\"Endsaldo\";\"\";\"\";\"\";\"1.234,00\";\"EUR\""})
            << 3 << 2 << "Datum";
        QTest::newRow("tab export with a three-line preamble and a closing block")
            << crlf({"Ums\xe4tze Girokonto DE12 3456 7890 1234 5678 90", "Zeitraum:\t01.11.2026 - 30.11.2026",
                     "Kontoinhaber:\tMax Mustermann", "",
                     "Buchungstag\tValuta\tAuftraggeber/Empf\xe4nger\tBuchungstext\tVerwendungszweck\tBetrag\tW\xe4hrung",
                     "03.11.2026\t03.11.2026\tStadtwerke\tLastschrift\tStrom November\t-84,00\tEUR",
                     "02.11.2026\t02.11.2026\tArbeitgeber GmbH\tGutschrift\tGehalt\t2.450,00\tEUR",
                     "01.11.2026\t01.11.2026\tB\xe4" "ckerei\tKartenzahlung\tBr\xf6tchen\t-3,20\tEUR", "",
                     "Alter Kontostand:\t1.237,76 EUR", "Neuer Kontostand:\t3.600,56 EUR"})
            << 5 << 3 << "Buchungstag";
    }
    // Besides the header, this checks that the counted rows and the rows reached by stepping
    // agree, so the import would read exactly as many rows as the preview reports.
    void readsTheHeaderOfEveryBankLayout()
    {
        QFETCH(QByteArray, datei);
        QFETCH(int, kopfzeile);
        QFETCH(int, buchungen);
        QFETCH(QString, ersterTitel);
        const Importanalyse a = analysieren(datei);
        QVERIFY2(!a.fehlgeschlagen(), qPrintable(a.fehlertext()));
        QCOMPARE(a.kopfzeile, kopfzeile);
        QCOMPARE(a.überschriften.value(0), ersterTitel);
        QCOMPARE(a.buchungsanzahl, buchungen);
        // Stepping offers the same rows the count names.
        qint32 zeile = a.importzeile;
        // The first data row, at importzeile, is offered without a step, so counting starts at 1.
        int angeboten = 1;
        // Each step asks whether the line after the current index is still a data row. The loop
        // ends at the same empty line, separator row or end of file that ends the count.
        while (nächsteZeileVorhanden(a.dateizeilen, zeile)) {
            ++zeile;
            ++angeboten;
        }
        QCOMPARE(angeboten, buchungen);
    }

    // The keywords in the titles preselect columns for each choice, in the order named below.
    // Several choices may point at the same column, and a choice without a matching title gets -1.
    void preselectsByKeywords_data()
    {
        QTest::addColumn<QStringList>("titel");
        QTest::addColumn<Auswahl>("auswahl");
        // Buchungsart, Datum, Kategorie, Konto, Gegenkonto, Betrag, Stichwort, Person, Luxusklasse
        QTest::newRow("savings bank") << QStringList{"Buchungstag",  "Valuta",           "Auftraggeber/Empfänger",
                                                     "Buchungstext", "Verwendungszweck", "Betrag",
                                                     "Währung"}
                                      << Auswahl{3, 1, -1, -1, -1, 5, 3, 2, -1};
        // Upper-case titles still match. Both the account choice and the counter-account choice
        // land on index 1, the later title, and index 0 gets no choice.
        QTest::newRow("KONTO and GEGENKONTO")
            << QStringList{"KONTO", "GEGENKONTO"} << Auswahl{-1, -1, -1, 1, 1, -1, -1, -1, -1};
        // Here, "Gegenkonto" at index 0 goes only to the counter-account choice, and "Kontonummer"
        // at index 1 takes the account choice.
        QTest::newRow("Gegenkonto is no Konto, Kontonummer is")
            << QStringList{"Gegenkonto", "Kontonummer"} << Auswahl{-1, -1, -1, 1, 0, -1, -1, -1, -1};
        // "Wertstellung" at index 0 takes the date, "Wert in EUR" at index 1 matches nothing, and
        // only the bare "Wert" at index 2 is taken as the amount.
        QTest::newRow("Wert only as the whole title")
            << QStringList{"Wertstellung", "Wert in EUR", "Wert"} << Auswahl{-1, 0, -1, -1, -1, 2, -1, -1, -1};
        // Its own export maps each title to its choice directly. Both account choices land on
        // Konto2 at index 4, and the amount sits at index 8.
        QTest::newRow("own program export") << QStringList{"Art",       "Datum",  "Kategorie",   "Konto1", "Konto2",
                                                           "Stichwort", "Person", "Luxusklasse", "Betrag"}
                                            << Auswahl{0, 1, 2, 4, 4, 8, 5, 6, 7};
        QTest::newRow("nothing known") << QStringList{"a", "b"} << Auswahl{-1, -1, -1, -1, -1, -1, -1, -1, -1};
    }
    void preselectsByKeywords()
    {
        QFETCH(QStringList, titel);
        QFETCH(Auswahl, auswahl);
        QCOMPARE(spaltenVorauswählen(titel), auswahl);
    }

    // With the header line switched off, the titles are generated as "Eingabefeld n", one per
    // field of the first line, plus the final empty entry. The first four choices take columns 0
    // to 3 in order.
    void withoutHeaderLineOffersNumberedFields()
    {
        Importeinstellungen e;
        e.ohnekopfzeile = 1;
        const Importanalyse a = analysieren(latin("01.03.24;Miete;-500,00;Konto\r\n02.03.24;Brot;-2,00;Konto\r\n"), e);
        QVERIFY(!a.fehlgeschlagen());
        QCOMPARE(a.listeneinträge,
                 (QStringList{"Eingabefeld 1", "Eingabefeld 2", "Eingabefeld 3", "Eingabefeld 4", ""}));
        QCOMPARE(a.auswahl, (Auswahl{0, 1, 2, 3, -1, -1, -1, -1, -1}));
        // Index 0 and booking number 0 make the first line of the file a data row, so both lines
        // count and the total is 2.
        QCOMPARE(a.importzeile, 0);
        QCOMPARE(a.importbuchung, 0);
        QCOMPARE(a.kopfzeile, 1);
        QCOMPARE(a.buchungsanzahl, 2);
    }

    void givenSettingsAreUsedUnchanged()
    {
        Importeinstellungen e;
        e.trenner = QStringLiteral("|");
        e.kopfzeile = 2;
        e.mitProfil = true;
        e.spaltenzuordnung = {1, 0, -1, -1, -1, 2, 3, -1, -1};
        const Importanalyse a = analysieren(latin("Bank XY\r\nDatum|Typ|Betrag\r\n01.03.24|L|-1,00\r\n"), e);
        QVERIFY(!a.fehlgeschlagen());
        QCOMPARE(a.trenner, QStringLiteral("|"));
        QCOMPARE(a.überschriften, (QStringList{"Datum", "Typ", "Betrag"}));
        QCOMPARE(a.auswahl, e.spaltenzuordnung); // position 3 is the final empty entry
        QCOMPARE(a.importzeile, 2);
        QCOMPARE(a.buchungsanzahl, 1);
    }

    // Each row gives a file, a header line, the profile's amount column (-1 for no profile) and
    // the full message. Each message starts with a blank, a number and " / ".
    void failures_data()
    {
        QTest::addColumn<QByteArray>("datei");
        QTest::addColumn<int>("kopfzeile");
        QTest::addColumn<int>("profilspalte");
        QTest::addColumn<QString>("fehlertext");
        // The empty file fails before any separator or header work.
        QTest::newRow("empty file") << QByteArray() << 0 << -1 << QStringLiteral(" 62 / Die Datei ist leer.");
        // After the CR LF, the file has one line for this message. The trailing empty entry is not
        // counted as a line.
        QTest::newRow("header line beyond the end")
            << latin("a;b\r\n") << 5 << -1
            << QStringLiteral(" 9 / Die Zeile 5 liegt hinter dem Ende der Datei (1 Zeile).");
        // 101 "x;" plus a final "x" make 102 header cells, one over the limit.
        QTest::newRow("102 header cells") << (QByteArray("x;").repeated(101) + "x\r\n1\r\n") << 0 << -1
                                          << QStringLiteral(" 9 / Die Zeile 1 hat mehr als 101 Felder.");
        // The zero-based column 3 is reported as column 4, counted from 1, against the file's 2
        // columns.
        QTest::newRow("profile column beyond the list")
            << latin("Datum;Betrag\r\n1;2\r\n") << 0 << 3
            << QStringLiteral(" 380 / Das Profil wählt die Spalte 4, die Datei hat nur 2 Spalten.");
        // A damaged profile's column line " 33333333333333333333333" reads as the largest int.
        QTest::newRow("profile column at the int limit")
            << latin("Datum;Betrag\r\n1;2\r\n") << 0 << std::numeric_limits<int>::max()
            << QStringLiteral(" 380 / Das Profil wählt die Spalte 2147483648, die Datei hat nur 2 Spalten.");
        // The trailing empty entry after the header is not a booking, so a header alone fails.
        QTest::newRow("header line only")
            << latin("Datum;Text;Konto;Kat;Betrag\r\n") << 0 << -1
            << QStringLiteral(" 62 / Unter der Überschriftenzeile 1 steht keine Buchungszeile.");
    }
    void failures()
    {
        QFETCH(QByteArray, datei);
        QFETCH(int, kopfzeile);
        QFETCH(int, profilspalte);
        QFETCH(QString, fehlertext);
        Importeinstellungen e;
        e.kopfzeile = kopfzeile;
        // Only rows that give a column switch the profile on. All choices are cleared to -1, so
        // the amount choice alone is checked.
        if (profilspalte >= 0) {
            e.mitProfil = true;
            e.spaltenzuordnung.fill(-1);
            // Index 5 is the amount choice, in the order listed for preselection. The int-limit
            // row shows that the message adds one to the zero-based column without overflowing:
            // the largest int appears as 2147483648.
            e.spaltenzuordnung[5] = profilspalte;
        }
        const Importanalyse a = analysieren(datei, e);
        QVERIFY(a.fehlgeschlagen());
        QCOMPARE(a.fehlertext(), fehlertext);
    }

    // A profile keeps column positions. It is set aside only where the file plainly contradicts it:
    // a column beyond the file's, or a date or amount column whose cells hold something but in no
    // data row a date or an amount. Empty cells and a choice of no column say nothing.
    void aProfileMustFitTheFile_data()
    {
        QTest::addColumn<QByteArray>("datei");
        QTest::addColumn<Auswahl>("zuordnung");
        // An empty expected text means the analysis passes and keeps the profile's choices
        // unchanged.
        QTest::addColumn<QString>("fehlertext"); // empty: the profile fits
        // A nine-column giro file whose IBAN and BIC columns hold digits and letters, with amounts
        // in column 7.
        const QByteArray girokonto = crlf(
            {"Buchungstag;Wertstellung;Auftraggeber;Buchungstext;Verwendungszweck;IBAN;BIC;Betrag;W\xe4hrung",
             "03.11.2026;03.11.2026;Stadtwerke;Lastschrift;Strom;DE02120300000000202051;BYLADEM1001;-84,00;EUR",
             "02.11.2026;02.11.2026;Arbeitgeber;Gutschrift;Gehalt;DE89370400440532013000;COBADEFFXXX;2.450,00;EUR"});
        // The program's own export quotes its amounts, and several of its columns are empty in
        // every row.
        const QByteArray eigenerExport =
            crlf({"Art;Datum;Kategorie;Konto1;Konto2;Stichwort;Kommentar;Empf\xe4nger;Person;Luxusklasse;Betrag",
                  "1;03.11.2026;Energie;Girokonto;;Strom;;Stadtwerke;;;\"84,00\"",
                  "2;02.11.2026;Gehalt;Girokonto;;Lohn;;;;;\"2450,00\""});
        // A broker's clearing account: debit and credit in columns of their own, one of them empty.
        const QByteArray verrechnungskonto =
            crlf({"Buchungstag;Valuta;Buchungstext;Soll;Haben;W\xe4hrung",
                  "02.11.2026;02.11.2026;Einzahlung;;5.000,00;EUR",
                  "03.11.2026;05.11.2026;Kauf 10 Stk. Aktie;1.250,00;;EUR",
                  "15.11.2026;15.11.2026;Dividende;;12,34;EUR"});
        // A card issuer's export in UTF-8 with the typographic minus.
        const QByteArray karte = QByteArray("Belegdatum;Buchungsdatum;Beschreibung;Betrag;W\xc3\xa4hrung\r\n"
                                            "01.11.2026;03.11.2026;Tankstelle;\xe2\x88\x92" "64,80;EUR\r\n"
                                            "04.11.2026;05.11.2026;Gutschrift;12,00;EUR\r\n");
        // The typographic minus after the amount, in a three-column card file.
        const QByteArray karteSignDanach = QByteArray("Belegdatum;Beschreibung;Betrag\r\n"
                                                      "01.11.2026;Tankstelle;64,80\xe2\x88\x92\r\n");
        // The first data row has an empty date and an empty amount. Only the second row carries
        // both.
        const QByteArray ersteZeileLeer =
            crlf({"Datum;Text;Betrag;Saldo", ";Vortrag;;1.000,00", "03.11.2026;Markt;-1,00;999,00"});
        // The program's own export where one payee holds a digit.
        const QByteArray eigenerExportMitZiffer =
            crlf({"Art;Datum;Kategorie;Konto1;Konto2;Stichwort;Kommentar;Empf\xe4nger;Person;Luxusklasse;Betrag",
                  "1;03.11.2026;Energie;Girokonto;;Strom;;Stadtwerke;;;\"84,00\"",
                  "1;04.11.2026;Telefon;Girokonto;;Handy;;Mobilfunk 24;;;\"19,99\"",
                  "2;02.11.2026;Gehalt;Girokonto;;Lohn;;;;;\"2450,00\""});
        // A household spreadsheet's computed amounts and a broker's four decimals.
        const QByteArray vieleStellen = crlf({"Datum;Text;Betrag", "03.11.2026;Strom halb;-16,6633333333333",
                                              "04.11.2026;Fonds;-979,6600", "05.11.2026;Aktie;1.116,4800"});
        // The amounts carry a trailing S or H mark instead of a sign.
        const QByteArray sollUndHaben =
            crlf({"Datum;Text;Betrag", "03.11.2026;Miete;850,00 S", "04.11.2026;Gehalt;2.987,41 H"});
        // The text column mixes words and numbers, which must not pass as amounts.
        const QByteArray textMitZahlen =
            crlf({"Datum;Text;Betrag", "03.11.2026;RE 4711;-1,00", "04.11.2026;Rabatt EUR 5;-2,00"});
        // A profile for the giro file, with the amount at column 7.
        const Auswahl giroprofil{3, 1, -1, -1, -1, 7, 3, 2, -1};

        // The profile fits its own file, so no message is produced and the choices stay.
        QTest::newRow("the file it was made for") << girokonto << giroprofil << QString();
        // The debit column is empty in the first row. Empty cells prove nothing, and the second
        // row holds an amount.
        QTest::newRow("debit column, empty in the first row")
            << verrechnungskonto << Auswahl{2, 0, -1, -1, -1, 3, 2, -1, -1} << QString();
        // The credit column holds amounts in the first and third rows, so the empty second row
        // does not matter.
        QTest::newRow("credit column, empty in the second row")
            << verrechnungskonto << Auswahl{2, 0, -1, -1, -1, 4, 2, -1, -1} << QString();
        QTest::newRow("typographic minus") << karte << Auswahl{2, 0, -1, -1, -1, 3, 2, -1, -1} << QString();
        QTest::newRow("typographic minus after the amount")
            << karteSignDanach << Auswahl{1, 0, -1, -1, -1, 2, 1, -1, -1} << QString();
        // The row ends in a separator after an amount with the sign after it. That adds no field,
        // and the amount in column 3 is accepted.
        QTest::newRow("sign after the amount") << crlf({"Datum;Text;Konto;Betrag", "03.11.2026;Markt;Karte;24,90-;"})
                                               << Auswahl{-1, 0, -1, 2, -1, 3, 1, -1, -1} << QString();
        // Column 3 is one past the three titles, the final empty entry, which is not checked
        // against the data.
        QTest::newRow("amount on the final empty entry")
            << crlf({"Datum;Text;Betrag", "03.11.2026;Markt;-1,00"}) << Auswahl{-1, 0, -1, -1, -1, 3, -1, -1, -1}
            << QString();
        // Column 9 of the nine-column file is likewise the final entry, so a date choice there
        // passes.
        QTest::newRow("date on the final empty entry")
            << girokonto << Auswahl{3, 9, -1, -1, -1, 7, 3, 2, -1} << QString();
        // The empty first row says nothing. The second row holds a date and an amount, so the
        // profile fits.
        QTest::newRow("first row without date and amount")
            << ersteZeileLeer << Auswahl{-1, 0, -1, -1, -1, 2, 1, -1, -1} << QString();
        // Without a date choice or an amount choice, nothing is checked and the profile passes.
        QTest::newRow("no date and no amount column")
            << girokonto << Auswahl{3, -1, -1, -1, -1, -1, 3, 2, -1} << QString();
        // Column 8 of the own export is empty in every row. That contradicts nothing, so the
        // profile is kept.
        QTest::newRow("amount column of empty cells")
            << eigenerExport << Auswahl{0, 1, -1, -1, -1, 8, 5, -1, -1} << QString();

        // Amounts with many decimals and with four decimals still count as amounts.
        QTest::newRow("many decimals") << vieleStellen << Auswahl{-1, 0, -1, -1, -1, 2, 1, -1, -1} << QString();
        QTest::newRow("debit and credit marks")
            << sollUndHaben << Auswahl{-1, 0, -1, -1, -1, 2, 1, -1, -1} << QString();

        // Column 10 lies past the nine columns. The message counts from 1, giving 11 and 9.
        QTest::newRow("column beyond the file's")
            << girokonto << Auswahl{3, 1, -1, -1, -1, 10, 3, 2, -1}
            << QStringLiteral(" 380 / Das Profil wählt die Spalte 11, die Datei hat nur 9 Spalten.");
        QTest::newRow("own export under a bank's profile")
            << eigenerExport << giroprofil << QStringLiteral(" 13 / Kein Betrag in Spalte 'Empfänger', Zeile 2");
        QTest::newRow("own export under a bank's profile, a payee with a digit")
            << eigenerExportMitZiffer << giroprofil
            << QStringLiteral(" 13 / Kein Betrag in Spalte 'Empfänger', Zeile 2");
        QTest::newRow("amount column of words with numbers")
            << textMitZahlen << Auswahl{-1, 0, -1, -1, -1, 1, -1, -1, -1}
            << QStringLiteral(" 13 / Kein Betrag in Spalte 'Text', Zeile 2");
        // The date choice on the payee column fails at the first data row, with the message naming
        // the column's title.
        QTest::newRow("date column without a date in any row")
            << girokonto << Auswahl{3, 2, -1, -1, -1, 7, 3, 2, -1}
            << QStringLiteral(" 13 / Kein Datum in Spalte 'Auftraggeber', Zeile 2");
        // Ten-digit numbers with a leading zero are not taken as amounts.
        QTest::newRow("amount column of account numbers")
            << crlf({"Datum;Kontonummer;Betrag", "03.11.2026;0532013000;-84,00", "04.11.2026;0648489890;2.450,00"})
            << Auswahl{-1, 0, -1, -1, -1, 1, -1, -1, -1}
            << QStringLiteral(" 13 / Kein Betrag in Spalte 'Kontonummer', Zeile 2");
        // A shop's order list: articles whose names hold a word of three letters or a unit and a number.
        const QByteArray bestellungen =
            crlf({"Datum;Artikel;Dauer;Betrag", "03.11.2026;Top 5;30 s;-19,99", "04.11.2026;Gel 3,99;12 h;-3,99",
                  "05.11.2026;Cup 2;30 s;-2,50", "06.11.2026;Pen 1;12 h;-1,20"});
        // Article names with a short word and a number are rejected as amounts.
        QTest::newRow("amount column of articles") << bestellungen << Auswahl{-1, 0, -1, -1, -1, 1, -1, -1, -1}
                                                   << QStringLiteral(" 13 / Kein Betrag in Spalte 'Artikel', Zeile 2");
        // Durations such as a number followed by s or h are rejected as well.
        QTest::newRow("amount column of seconds and hours")
            << bestellungen << Auswahl{-1, 0, -1, -1, -1, 2, -1, -1, -1}
            << QStringLiteral(" 13 / Kein Betrag in Spalte 'Dauer', Zeile 2");
        // The same file fits once the amount choice is on the real amounts. The text choice on the
        // article column is not checked.
        QTest::newRow("amount column of articles, the amounts beside it")
            << bestellungen << Auswahl{-1, 0, -1, -1, -1, 3, 1, -1, -1} << QString();
        QTest::newRow("amount column without an amount in any row")
            << ersteZeileLeer << Auswahl{-1, 0, -1, -1, -1, 1, -1, -1, -1}
            << QStringLiteral(" 13 / Kein Betrag in Spalte 'Text', Zeile 2");
        QTest::newRow("amount column without an amount, the first row empty")
            << crlf({"Datum;Empf\xe4nger;Betrag", "03.11.2026;;-1,00", "04.11.2026;Markt;-2,00"})
            << Auswahl{-1, 0, -1, -1, -1, 1, -1, -1, -1}
            << QStringLiteral(" 13 / Kein Betrag in Spalte 'Empfänger', Zeile 3");
    }
    void aProfileMustFitTheFile()
    {
        QFETCH(QByteArray, datei);
        QFETCH(Auswahl, zuordnung);
        QFETCH(QString, fehlertext);
        Importeinstellungen e;
        e.trenner = QStringLiteral(";");
        e.kopfzeile = 1;
        e.mitProfil = true;
        e.gespeichertesProfil = true;
        e.spaltenzuordnung = zuordnung;
        const Importanalyse a = analysieren(datei, e);
        // The text is compared even when empty, which checks that a fitting profile produces no
        // message at all.
        QCOMPARE(a.fehlertext(), fehlertext);
        // When the profile fits, its choices must come back unchanged, not replaced by
        // preselection.
        if (fehlertext.isEmpty()) QCOMPARE(a.auswahl, zuordnung);
    }

    // Each row gives the lines, the index of the current line and whether a data row follows it.
    // This checks the end of the data separately from the header search.
    void steppingReachesTheLastLineWithoutLineBreak_data()
    {
        QTest::addColumn<QStringList>("zeilen");
        QTest::addColumn<int>("zeile");
        QTest::addColumn<bool>("weiter");
        QTest::newRow("next data line") << QStringList{"H", "1", "2", ""} << 1 << true;
        // Index 3 is the empty entry left by a final line end, so stepping stops at index 2.
        QTest::newRow("final line end") << QStringList{"H", "1", "2", ""} << 2 << false;
        QTest::newRow("last line without line break") << QStringList{"H", "1", "2"} << 1 << true;
        // Index 2 is already the last entry, so there is nothing to step to.
        QTest::newRow("end of the list") << QStringList{"H", "1", "2"} << 2 << false;
        // The empty line ends the data, so the row after it is never reached.
        QTest::newRow("empty line ends the data") << QStringList{"H", "1", "", "3"} << 1 << false;
        QTest::newRow("a row of separators ends the data") << QStringList{"H", "1", ";;;;;;", "3"} << 1 << false;
        // Fields made of empty quotes, even with blanks around them, count as blank, like an empty
        // line.
        QTest::newRow("a row of empty quotes and blanks ends the data")
            << QStringList{"H", "1", "\"\"; \"\" ;\"\"", "3"} << 1 << false;
        // A single non-empty cell makes the line a data row again.
        QTest::newRow("a row with one cell is a row") << QStringList{"H", "1", ";;x;;", "3"} << 1 << true;
    }
    void steppingReachesTheLastLineWithoutLineBreak()
    {
        QFETCH(QStringList, zeilen);
        QFETCH(int, zeile);
        QFETCH(bool, weiter);
        // The list is joined with LF and split again by Zeilen. A trailing empty entry therefore
        // comes back as a final line end, and the helper sees the same lines the analysis would.
        QCOMPARE(nächsteZeileVorhanden(importtext::Zeilen(zeilen.join('\n'), QStringLiteral(";")), zeile), weiter);
    }
};

// Supplies main with a console application object and runs every private slot. The moc include
// compiles the meta-object code for the class defined in this .cpp file.
QTEST_GUILESS_MAIN(ImportAnalysisTest)
#include "test_import_analysis.moc"
