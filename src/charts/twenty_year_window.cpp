/*
 * Form30's twenty-year overview: the constructor places the shared controls at their design
 * positions, adds two one-line day lists, nineteen preset buttons and a print button, then sets
 * the minimum size. berechnen reads the day window from the two lists' top entries, hands it with
 * the filters to jahressummen and labels the twenty rows by year before showing the sums. A preset
 * sets both lists and computes at once, while scrolling a list redraws with a delay.
 */
#include "charts/twenty_year_window.h"

#include "charts/day_window.h"
#include "common/booking_file.h"
#include "common/ole_date.h"
#include "platform/button_table.h"
#include "platform/services.h"

using namespace platform;

namespace {

// The design width in twips: the minimum width, and the right edge the preset buttons'
// abstandRechts is measured from, so at this width eigenePlatzieren leaves them where the
// constructor put them.
constexpr int minBreite = 16680;
constexpr int minHöhe = 8775;

} // namespace

Form30::Form30()
    : Übersichtsfenster(
        QStringLiteral("Form30"), QStringLiteral("20-Jahresübersicht"),
        QStringLiteral("* Wenn mehr als eine der beiden Optionen \"Einnahmen\" und \"Ausgaben\" gewählt "
                       "wurden, können die mit * markierten Felder nicht angewählt werden (s. Hilfe)."))
{
    dia.Move(0, 330, 13100, 7110);
    dia.setRowCount(jahreswerte::zwanzigJahre);

    List1.Move(13215, 255, 1035, 360);
    Label1.add(7, this).Move(14610, 345, 360, 195);
    Label1[7].setCaption(QStringLiteral("bis"));
    List2.Move(15165, 255, 1035, 360);
    List1.setAccessibleName(QStringLiteral("Von Tag"));
    List2.setAccessibleName(QStringLiteral("Bis Tag"));
    for (ListBox* l : {&List1, &List2}) {
        l->setFontSize(12);
        l->setBackColor(hintergrund);
        l->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    }
    Picture1.Move(13215, 720, 2970, 1425);
    Picture1.setBackColor(hintergrund);
    Picture1.setAutoFillBackground(true);
    Picture1.setFocusPolicy(Qt::StrongFocus);
    for (int i = 0; i < 19; ++i) {
        const auto& k = tagesfenster::vorwahlknöpfe[i];
        CommandButton& knopf = Command1.add(i, this);
        placeButton({knopf, k.beschriftung, minBreite - k.abstandRechts, k.top, k.breite, 225,
                     [this, i] { Command1_Click(i); }});
        knopf.setToolTipText(QString::fromUtf8(k.tipp));
    }

    Check1.Move(13215, 2340, 1380, 270);
    Check2.Move(15180, 2340, 1050, 270);
    Check3.Move(15180, 2670, 1035, 255);
    const int captionTops[] = {2925, 3660, 4410, 5145, 5895};
    const int listTops[] = {3120, 3855, 4605, 5340, 6090};
    ComboBox* listen[] = {&Combo2, &Combo3, &Combo4, &Combo5, &Combo6};
    for (int i = 0; i < 5; ++i) {
        Label1[i].Move(13215, captionTops[i], 1500, 195);
        listen[i]->Move(13215, listTops[i], 3000, 360);
    }
    Option1.Move(13230, 6690, 1515, 225);
    Option2.Move(14820, 6660, 1455, 285);
    Text3.Move(13215, 7380, 3000, 465);
    ProgressBar1.Move(0, 7980, 16605, 285);
    Label1[5].Move(2460, 7995, 13740, 210);
    Label1[5].setAlignment(Qt::AlignRight | Qt::AlignVCenter);

    List1.Click = [this] { List1_Click(); };
    List1.Scroll = [this] { List1_Scroll(); };
    List2.Scroll = [this] { List2_Scroll(); };
    // Typing never jumps to an entry.
    List1.KeyPress = [](int& keyAscii) { keyAscii = 0; };
    List2.KeyPress = [](int& keyAscii) { keyAscii = 0; };
    VBUSoftButton1.Click = [this] { VBUSoftButton1_Click(); };

    // 3465 is List1's distance from the right edge: 16680 − 3465 = 13215, the filter column's
    // design left.
    größenSetzen(minBreite, minHöhe, 3465);
}

void Form30::berechnen(jahreswerte::Stichwortsammler* stichwörter)
{
    jahreswerte::Jahresanfrage a;
    a.pfad = buchungsdatei::pfad();
    a.heute = oledate::dayNumber(oledate::fromQDate(services().clock->today()));
    a.filter = listenfilter();
    a.vonTag = tagesfenster::tagImJahr(List1.TopIndex());
    a.bisTag = tagesfenster::tagImJahr(List2.TopIndex());
    // Computed in full before anything is shown: a read error leaves the window as it was.
    const jahreswerte::Jahressummen summen = jahreswerte::jahressummen(a, stichwörter, balkenBeiLangemWarten());
    startjahr = summen.startjahr;
    // Rows count from 1, so with startjahr S row r shows S + r − 1 padded to four digits; S = 987
    // gives 0987 to 1006.
    for (int r = 1; r <= jahreswerte::zwanzigJahre; ++r)
        dia.setRowLabel(r, QStringLiteral("%1").arg(startjahr + r - 1, 4, 10, QLatin1Char('0')));
    ergebnisZeigen(summen, bool(a.filter.ausgabengrenze));
}

void Form30::zeitraumZurücksetzen()
{
    const QStringList tage = tagesfenster::listeneinträge();
    for (ListBox* l : {&List1, &List2}) spinnerFüllen(*l, tage);
    // Both lists are spinners, so the top index is the value shown: List1 starts on its last entry
    // and List2 on its first.
    List1.setTopIndex(tagesfenster::einträge - 1);
    List2.setTopIndex(0);
}

void Form30::eigenePlatzieren(int w, int h)
{
    // Each left is w minus the design distance from the right edge; at w = 16680 List1 lands at
    // 13215, as in the constructor.
    List1.setLeft(w - 3465);
    Label1[7].setLeft(w - 2070);
    List2.setLeft(w - 1515);
    for (int i = 0; i < 19; ++i) Command1[i].setLeft(w - tagesfenster::vorwahlknöpfe[i].abstandRechts);
    Picture1.setLeft(w - 3345);
    Text3.Move(w - 3450, h - 1395);
    Label1[5].Move(w - 14220, h - 795);
}

void Form30::Command1_Click(int index)
{
    Picture1.SetFocus();
    const auto [von, bis] = tagesfenster::vorwahl(index, services().clock->today());
    // Setting the top indices scrolls the lists, and their Scroll handlers would otherwise ask for
    // a delayed redraw; the flag suppresses that, so the preset computes once through diagramm
    // below.
    m_vorwahl = true;
    List1.setTopIndex(von);
    List2.setTopIndex(bis);
    m_vorwahl = false;
    diagramm();
}

void Form30::List1_Click()
{
    // A clicked entry does not stay marked, except 31.12. at the top (entry 1 loses its mark instead).
    if (QListWidgetItem* eintrag = List1.item(std::max(1, List1.ListIndex()))) eintrag->setSelected(false);
}

void Form30::tageslisteScrollen()
{
    // Scrolling waits on the redraw delay, so a run of scroll steps leads to one computation, not
    // one per step.
    if (!m_vorwahl) verzögertZeichnen();
}

void Form30::List1_Scroll() { tageslisteScrollen(); }
void Form30::List2_Scroll() { tageslisteScrollen(); }

void Form30::VBUSoftButton1_Click()
{
    Übersichtsausdruck a = ausdruckGrundlage();
    a.titel = QStringLiteral("20-Jahresübersicht");
    a.leerzeilenNachFiltern = 1;
    a.leerzeilenZwischenBlöcken = 2;
    a.zeilenspalte = 18;
    a.betragsspalte = 43;
    // Each printed row is the two visible day entries joined by " bis ", followed by that row's
    // four-digit year and a colon; r starts at 0, so the first row carries startjahr, like chart
    // row 1.
    const QString zeitraum = List1.List(List1.TopIndex()) + QStringLiteral(" bis ") + List2.List(List2.TopIndex());
    for (int r = 0; r < jahreswerte::zwanzigJahre; ++r)
        a.zeilen << zeitraum + QStringLiteral("%1:").arg(startjahr + r, 4, 10, QLatin1Char('0'));
    ausdrucken(a);
}
