// The overview grid and the search result keep their rows compact and make a
// cell when it is read. Every reader must see the cells the fill wrote before
// it did so: a grid filled the former way, cell by cell from the whole record,
// is compared cell by cell with the grid the fill gives now, before and after
// sorting and writing, for a book with every kind of record.

#include "common/balance_rule.h"
#include "common/booking_file.h"
#include "common/leading_number.h"
#include "common/ole_date.h"
#include "exchange/booking_search.h"
#include "overview/overview_fill.h"
#include "overview/overview_grid_writer.h"
#include "platform/flex_grid.h"
#include "support/bookings.h"
#include "support/test_environment.h"

#include <QtTest>
#include <cmath>
#include <map>

using namespace übersicht;
using platform::FlexGrid;
using platform::FlexGridModel;

namespace {

// Takes at most N bytes and pads the rest with the fill byte, so ausBytes always gets exactly N
// bytes and the field holds them as given. For example, N = 5 and "ab" become "ab" plus three fill
// bytes.
template <int N>
void rohSetzen(Textfeld<N>& feld, const QByteArray& bytes, char füllung = ' ')
{
    QByteArray voll = bytes.left(N);
    voll.append(N - voll.size(), füllung);
    feld.ausBytes(voll.constData());
}

// Works on a copy and returns it, so a built record can be changed field by field inside the list
// expression.
Buchungssatz mit(Buchungssatz s, const std::function<void(Buchungssatz&)>& ändern)
{
    ändern(s);
    return s;
}

// Every kind of record: all types and unknown ones, transfers both ways, an opening
// balance, recurring origins and their children, luxury classes as typed, bytes
// outside the printable range, undated, fractional and far dates, out of date order.
QList<Buchungssatz> allerleiSätze()
{
    // The explicit length of 13 keeps the leading zero byte and everything after it, which a plain
    // C-string constructor would cut off.
    const QByteArray seltsam("\x00\x81\x80\x9f\xff\xe4\x8d W\xf6rter", 13);
    QList<Buchungssatz> s;
    s << buchung(Einnahme, QDate(2019, 1, 1)).kategorie("Anfangsbestand").konto1("Giro").cent(100000);
    // Repeat value 3 lies within 1..12, so alteZeile makes this row bold. The following value 16
    // and, further down, 13 just miss that range and stay plain.
    s << buchung(Ausgabe, QDate(2019, 3, 5))
             .kategorie("Miete")
             .konto1("Giro")
             .cent(65000)
             .wiederkehr(3)
             .letztebuchung("05.03.2019");
    s << buchung(Ausgabe, QDate(2019, 4, 5)).kategorie("Miete").konto1("Giro").cent(65000).wiederkehr(16);
    s << buchung(Ausgabe, QDate(2019, 2, 1))
             .kategorie("Strom")
             .konto1("Giro")
             .cent(4711)
             .wiederkehr(12)
             .wiederkehrmodus(1);
    s << buchung(Ausgabe, QDate(2019, 2, 2)).kategorie("Strom").konto1("Giro").cent(1).wiederkehr(13);
    s << buchung(Transfer, QDate(2019, 2, 3)).konto1("Giro").konto2("Bar").cent(20000).stichwort("Abhebung");
    s << buchung(Transfer, QDate(2019, 2, 3)).konto1("Bar").konto2("Giro").cent(5000);
    // A recurring transfer gives a bold row whose amount colour still depends on the account it
    // leaves.
    s << buchung(Transfer, QDate(2019, 1, 20))
             .konto1("Giro")
             .konto2("Sparbuch")
             .cent(10000)
             .wiederkehr(2)
             .luxusklasse("3");
    s << buchung(Transfer, QDate(2019, 2, 10)).konto1("Sparbuch").konto2("Bar").cent(700).luxusklasse("3");
    // A twelve-digit cent amount makes betragFormat insert thousands separators in several places.
    s << buchung(Einnahme, QDate(2019, 2, 4)).kategorie("Gehalt").konto1("Giro").cent(123456789012).luxusklasse("2");
    // Malformed, blank-led and repeated class texts all pass through luxusklassentext. The three
    // repeated "3"s give identical rows.
    for (const char* klasse : {"1", "3", "0", "12", " 3", "3.5", "x", "2,0", "3", "3"})
        s << buchung(Ausgabe, QDate(2019, 2, 6))
                 .kategorie("Essen")
                 .konto1("Bar")
                 .cent(250)
                 .luxusklasse(klasse)
                 .person("Anna");
    // The expense has a second account, so column 4 shows "Kasse" instead of the category. Its
    // amount is negative.
    s << buchung(Ausgabe, QDate(2019, 2, 7)).kategorie("Essen").konto1("Bar").konto2("Kasse").cent(-1);
    // Types 0 and 7 are none of the three named ones, so their type cell is empty and their amount
    // stays black.
    s << buchung(0, QDate(2019, 2, 8)).kategorie("Art null").konto1("Giro").cent(100);
    s << buchung(7, QDate(2019, 2, 8)).kategorie("Art sieben").konto1("Bar").cent(100);
    s << buchung(Gelöscht, QDate(2019, 2, 8)).kategorie("Weg").konto1("Giro").cent(100);
    // zusatzfeld1 gets 100 'Z's cut to the field width. zusatzfeld2 and kategorie are padded with
    // zero bytes instead of spaces.
    s << mit(buchung(Ausgabe, QDate(2019, 2, 9)).kategorie("Seltsam").konto1("Giro").cent(999), [&](Buchungssatz& b) {
        rohSetzen(b.stichwort, seltsam);
        rohSetzen(b.person, seltsam);
        rohSetzen(b.zusatzfeld1, QByteArray(100, 'Z'));
        rohSetzen(b.zusatzfeld2, seltsam, '\0');
        rohSetzen(b.letztebuchung, seltsam);
        rohSetzen(b.kategorie, "Seltsam", '\0');
        rohSetzen(b.luxusklasse, "\x81", ' ');
    });
    s << mit(buchung(Einnahme, 0.0).kategorie("Ohne Datum").konto1("Giro").cent(300), [](Buchungssatz&) {});
    // The date has a fraction, so in search rows column 14 takes the 'g' branch and prints
    // "43700.75".
    s << buchung(Einnahme, 43700.75)
             .kategorie("Mittag")
             .konto1("Giro")
             .cent(301)
             .zusatzfeld1("Kommentar")
             .zusatzfeld2("Empfänger");
    s << buchung(Ausgabe, -3.25).kategorie("Vorzeit").konto1("Bar").cent(302);
    s << buchung(Ausgabe, 2958465.0).kategorie("Fern").konto1("Giro").cent(303);
    // Dated in January but appended last, so the file order differs from date order.
    s << buchung(Ausgabe, QDate(2019, 1, 15)).kategorie("Spät gebucht").konto1("Giro").cent(304);
    return s;
}

// --- The cells as the fill built them before its rows were kept compact.

QString alterTagText(double datum)
{
    // The date is written as dd.mm.yy from the year modulo 100, made positive for negative years.
    // An invalid date gives an empty text. For example, 5 March 2019 becomes "05.03.19".
    const QDate d = oledate::toQDate(datum);
    if (!d.isValid()) return QString();
    const QChar null(u'0');
    return QStringLiteral("%1.%2.%3")
        .arg(d.day(), 2, 10, null)
        .arg(d.month(), 2, 10, null)
        .arg(std::abs(d.year() % 100), 2, 10, null);
}

// One text per grid column, plus the three attributes the former writer set for each row.
struct AlteZeile {
    std::array<QString, spalten> zellen;
    int textfarbe = schwarz;
    int betragsfarbe = schwarz;
    bool ursprung = false;
};

// Column 1 takes satznummer and column 15 takes nummer. Overview rows pass the record number for
// both, search rows pass the row's own number. The suche flag selects the date format and the
// column-14 form, and it turns off bold and grey.
AlteZeile alteZeile(const Buchungssatz& s, qint64 satznummer, qint64 nummer, bool suche, int transferfarbe,
                    QChar dezimal, QChar tausender)
{
    AlteZeile z;
    auto& c = z.zellen;
    c[0] = suche ? oledate::shortText(s.datum) : alterTagText(s.datum);
    c[1] = QString::number(satznummer);
    c[2] = s.art == Ausgabe ? QStringLiteral("Ausgabe")
        : s.art == Einnahme ? QStringLiteral("Einnahme")
        : s.art == Transfer ? QStringLiteral("Transfer")
                            : QString();
    c[3] = s.konto1.roh();
    // Column 4 holds the second account when that field has any non-blank byte, otherwise the
    // category.
    c[4] = s.konto2.ohneBlanks().isEmpty() ? s.kategorie.roh() : s.konto2.roh();
    c[5] = s.stichwort.roh();
    c[6] = s.zusatzfeld1.roh();
    c[7] = s.zusatzfeld2.roh();
    c[8] = s.person.roh();
    c[9] = luxusklassentext(s.luxusklasse.text());
    c[10] = betragFormat(s.betrag, betragsmusterTabelle, dezimal, tausender);
    c[11] = QString::number(s.wiederkehr);
    c[12] = QString::number(s.wiederkehrmodus);
    c[13] = s.letztebuchung.text();
    // Overview rows show the day number. Search rows show a whole date below 1e15 as an integer,
    // for example 2958465.0 as "2958465", and any other date with 15 significant digits.
    c[14] = !suche                                                   ? QString::number(oledate::dayNumber(s.datum))
        : s.datum == std::floor(s.datum) && std::abs(s.datum) < 1e15 ? QString::number(qint64(s.datum))
                                                                     : QString::number(s.datum, 'g', 15);
    c[15] = QString::number(nummer);
    z.ursprung = !suche && s.wiederkehr >= 1 && s.wiederkehr <= 12; // search rows were never bold
    // Grey text applies only to overview rows whose blank-stripped category equals
    // anfangsbestandBytes.
    z.textfarbe = !suche && s.kategorie.ohneBlanks() == anfangsbestandBytes ? grau : schwarz;
    // Expenses are red and income green. Transfers take the colour the caller worked out, and
    // every other type is black.
    z.betragsfarbe = s.art == Ausgabe ? rot : s.art == Einnahme ? grün : s.art == Transfer ? transferfarbe : schwarz;
    return z;
}

// The former grid writer: every cell written in turn.
void altSchreiben(FlexGrid& grid, const std::vector<AlteZeile>& zeilen)
{
    // Row 0 is the fixed header, so the grid gets one row more than the row count. Each row gets
    // its colours for columns 0–9, its texts, bold on column 2 and the amount colour on column 10.
    // The current row ends on the last row written, or on 0 if there are no rows.
    FlexGridModel& m = *grid.gridModel();
    grid.setRows(int(zeilen.size()) + 1);
    int zeile = 0;
    for (const AlteZeile& z : zeilen) {
        ++zeile;
        for (int spalte = 0; spalte <= 9; ++spalte) m.setForeColor(zeile, spalte, z.textfarbe);
        for (int spalte = 0; spalte < spalten; ++spalte) m.setText(zeile, spalte, z.zellen[size_t(spalte)]);
        m.setBold(zeile, 2, z.ursprung);
        m.setForeColor(zeile, 10, z.betragsfarbe);
    }
    grid.setRow(zeile);
}

// Gives the reference records, keyed by their number in the booking file, so each grid row can be
// traced back to its record through its satznummer.
std::map<qint64, Buchungssatz> sätzeDerDatei()
{
    std::map<qint64, Buchungssatz> sätze;
    buchungsdatei::durchlaufen(buchungsdatei::pfad(), [&](qint64 nummer, Satzansicht ansicht) {
        sätze[nummer].ausBytes(ansicht.daten());
        return true;
    });
    return sätze;
}

// Both grids get the same column count, one fixed header row and the same header, so they differ
// only in how their rows were written.
void einrichten(FlexGrid& grid)
{
    grid.setCols(spalten);
    grid.setFixedRows(1);
    grid.setRows(1);
    grid.setFormatString(kopfzeile(QStringLiteral("Kommentar"), QStringLiteral("Empfänger"), QStringLiteral("EUR")));
}

// Every property and every role the view, the printout and accessibility read, cell by cell.
void gleich(const FlexGrid& neu, const FlexGrid& alt, const char* wann)
{
    // Row count and current row come first. Then, for every row including the header, the mark
    // state, text, five cell attributes and six model roles are compared.
    QCOMPARE(neu.Rows(), alt.Rows());
    QCOMPARE(neu.Row(), alt.Row());
    const FlexGridModel& n = *neu.gridModel();
    const FlexGridModel& a = *alt.gridModel();
    for (int r = 0; r < neu.Rows(); ++r) {
        QCOMPARE(neu.RowIsMarked(r), alt.RowIsMarked(r));
        for (int c = 0; c < spalten; ++c) {
            const QString ort = QStringLiteral("%1: row %2 column %3").arg(QLatin1String(wann)).arg(r).arg(c);
            QVERIFY2(neu.TextMatrix(r, c) == alt.TextMatrix(r, c),
                     qPrintable(ort + QStringLiteral(": ") + neu.TextMatrix(r, c) + " / " + alt.TextMatrix(r, c)));
            const FlexGridModel::Cell& x = n.cell(r, c);
            const FlexGridModel::Cell& y = a.cell(r, c);
            QVERIFY2(x.foreColor == y.foreColor && x.bold == y.bold && x.alignment == y.alignment
                         && x.barPercent == y.barPercent && x.barColor == y.barColor,
                     qPrintable(ort));
            for (int rolle : {int(Qt::DisplayRole), int(Qt::EditRole), int(Qt::ForegroundRole), int(Qt::FontRole),
                              int(Qt::TextAlignmentRole), int(Qt::BackgroundRole)})
                QVERIFY2(n.data(n.index(r, c), rolle) == a.data(a.index(r, c), rolle), qPrintable(ort));
        }
    }
}

// Both grids through the same reads, writes and sorts; the new one read only partly first.
void durchspielen(FlexGrid& neu, FlexGrid& alt)
{
    // n is the last data row. The writes below reach rows 1 to 3 and row n, and the final shrink
    // to n − 2 rows needs room, hence n > 3.
    const int n = neu.Rows() - 1;
    QVERIFY(n > 3);
    // Only this one cell of the new grid is read before the writes, so the writes land in cells it
    // has not read yet.
    QCOMPARE(neu.TextMatrix(n, 0), alt.TextMatrix(n, 0)); // a reader of one cell
    for (FlexGrid* g : {&neu, &alt}) {
        g->setTextMatrix(2, 4, QStringLiteral("überschrieben")); // writes into cells not read yet
        g->gridModel()->setForeColor(3, 10, 12345);
        g->setRowMarked(1, true);
        g->setRowMarked(n, true);
    }
    gleich(neu, alt, "after writes");

    const struct {
        int von, bis, code;
    } sortierungen[] = {{10, 10, 4}, {5, 5, 7}, {2, 3, 8}, {14, 15, 3}};
    for (const auto& s : sortierungen) {
        for (FlexGrid* g : {&neu, &alt}) {
            g->setCol(s.von);
            g->setColSel(s.bis);
            g->setSort(s.code);
        }
        gleich(neu, alt, "after a sort");
    }
    // The row count goes from n + 1 to n − 2, which removes the last three rows.
    for (FlexGrid* g : {&neu, &alt}) g->setRows(n - 2); // dropped rows take their cells along
    gleich(neu, alt, "after dropping rows");
}

// The rows written by the fill beside the same rows written the former way.
void vergleichen(Zeilen zeilen, const std::vector<AlteZeile>& alt)
{
    // zeilenSchreiben takes ownership of the rows. The former writer works from the reference rows
    // built by the test.
    FlexGrid neu, früher;
    einrichten(neu);
    einrichten(früher);
    zeilenSchreiben(neu, std::move(zeilen));
    altSchreiben(früher, alt);
    gleich(neu, früher, "after the fill");
    // After a first mismatch the later steps are skipped, so one fault does not show up as many
    // failures.
    if (QTest::currentTestFailed()) return;
    durchspielen(neu, früher);
}

} // namespace

class OverviewGridRowsTest : public QObject {
    Q_OBJECT
    std::unique_ptr<TestBook> buch;

private slots:
    void init()
    {
        // The previous book is released before the new one is built, so two books never exist at
        // once. Then the file is filled with every kind of record.
        buch.reset();
        buch = std::make_unique<TestBook>();
        buchungsdateiSchreiben(allerleiSätze());
    }
    void cleanup() { buch.reset(); }

    void overviewRowsShowTheCellsTheFormerFillWrote_data()
    {
        QTest::addColumn<QString>("filter");
        QTest::addColumn<QStringList>("angekreuzt");
        QTest::addColumn<QChar>("dezimal");
        QTest::addColumn<QChar>("tausender");
        QTest::newRow("all accounts") << alleKonten << QStringList() << QChar(u',') << QChar(u'.');
        QTest::newRow("one account, transfers both ways")
            << QStringLiteral("Giro") << QStringList() << QChar(u',') << QChar(u'.');
        // Ticks two accounts and swaps the decimal and thousands separators against the other
        // rows.
        QTest::newRow("multiple selection, point as decimal separator")
            << mehrfachauswahlEintrag << QStringList{"Giro", "Bar"} << QChar(u'.') << QChar(u',');
    }
    void overviewRowsShowTheCellsTheFormerFillWrote()
    {
        QFETCH(QString, filter);
        QFETCH(QStringList, angekreuzt);
        QFETCH(QChar, dezimal);
        QFETCH(QChar, tausender);
        Anfrage a;
        a.pfad = buchungsdatei::pfad();
        // The range spans dates from well below −3.25 to beyond 2958465, so the undated, early and
        // far records fall inside it.
        a.beginn = -1000000;
        a.ende = 10000000;
        a.filter = {filter, angekreuzt};
        a.dezimaltrenner = dezimal;
        a.tausendertrenner = tausender;
        Ergebnis e = berechnen(a);
        QVERIFY(e.zeilen.size() > 10);

        const auto sätze = sätzeDerDatei();
        // Account fields hold cp1252 bytes, so the filter name is encoded the same way before it
        // is compared.
        const QByteArray gewählt = cp1252::encode(filter);
        std::vector<AlteZeile> alt;
        std::map<qint64, int> zeilenJeSatz;
        for (const Zeile& z : e.zeilen) {
            const Buchungssatz& s = sätze.at(z.satznummer);
            // A transfer is red on the account it leaves: the one filtered, or the ticked one its row stands for
            // (a record's rows follow the ticked accounts it touches, in list order).
            QByteArray konto = gewählt;
            // A record that touches both ticked accounts gives one row per account, in ticked
            // order. zeilenJeSatz counts the rows already seen for each record. For example, the
            // Giro→Bar transfer gives a first row for Giro, where it is red, and a second for Bar,
            // where it is green.
            if (filter == mehrfachauswahlEintrag) {
                QList<QByteArray> berührt;
                for (const QString& k : angekreuzt)
                    if (s.konto1.ohneBlanks() == cp1252::encode(k) || s.konto2.ohneBlanks() == cp1252::encode(k))
                        berührt << cp1252::encode(k);
                konto = berührt.value(zeilenJeSatz[z.satznummer]++);
            }
            // With every account shown, transfers stay black. Otherwise a transfer is red when its
            // first account is the chosen one and green when it is not.
            const int transferfarbe = filter == alleKonten ? schwarz : s.konto1.ohneBlanks() == konto ? rot : grün;
            alt.push_back(alteZeile(s, z.satznummer, z.satznummer, false, transferfarbe, dezimal, tausender));
        }
        vergleichen(std::move(e.zeilen), alt);
    }

    void searchRowsShowTheCellsTheFormerSearchWrote_data()
    {
        QTest::addColumn<QString>("überschrift");
        QTest::addColumn<int>("listenindex");
        QTest::addColumn<QString>("auswahl");
        QTest::newRow("type: transfer") << QStringLiteral("Buchungsart") << 2 << QString();
        QTest::newRow("account, transfers both ways") << QStringLiteral("Konto") << 0 << QStringLiteral("Giro");
        QTest::newRow("luxury class") << QStringLiteral("Luxusklasse") << 2 << QString();
        QTest::newRow("every amount above -1,00") << suche::betragsüberschrift(QStringLiteral("EUR")) << 0 << QString();
    }
    void searchRowsShowTheCellsTheFormerSearchWrote()
    {
        QFETCH(QString, überschrift);
        QFETCH(int, listenindex);
        QFETCH(QString, auswahl);
        suche::Anfrage a;
        a.pfad = buchungsdatei::pfad();
        a.überschrift = überschrift;
        a.listenindex = listenindex;
        a.auswahl = auswahl;
        a.währung = QStringLiteral("EUR");
        // Minus 1,00 in cents. It serves as the threshold for the amount search row.
        a.betrag = Betrag::ausCent(-100);
        suche::Ergebnis e = suche::suchen(a);
        QVERIFY(e.zeilen.size() >= 4);

        const auto sätze = sätzeDerDatei();
        std::vector<AlteZeile> alt;
        for (const Zeile& z : e.zeilen) {
            const Buchungssatz& s = sätze.at(z.satznummer);
            // Only a search by account colours transfers. The unstripped first-account text is
            // compared with the selection: any difference gives green, a match gives red.
            const int transferfarbe = überschrift != QStringLiteral("Konto") ? schwarz
                : s.konto1.text() != auswahl                                 ? grün
                                                                             : rot;
            alt.push_back(
                alteZeile(s, z.satznummer, z.nummer, true, transferfarbe, QLatin1Char(','), QLatin1Char('.')));
        }
        vergleichen(std::move(e.zeilen), alt);
    }
};

QTEST_MAIN(OverviewGridRowsTest)
#include "test_overview_grid_rows.moc"
