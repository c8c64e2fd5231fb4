#include "balances/marked_table.h"

#include "common/shared_procedures.h"
#include "common/shared_state.h"
#include "platform/flex_grid.h"
#include "platform/twips.h"

#include <QGuiApplication>

#include <cmath>
#include <utility>

using namespace platform;

namespace {

constexpr int hellgrün = rgbToBgr(192, 255, 192);
constexpr int hellorange = rgbToBgr(255, 224, 192);
constexpr int gelb = rgbToBgr(255, 255, 0);

Betrag betrag(Betrag b) { return b < Betrag() ? -b : b; }

// Writes row r: the account or sum caption and its amount, both bold or both plain.
void zeileSchreiben(FlexGrid& tab, int r, const QString& name, Betrag wert, bool fett)
{
    tab.setTextMatrix(r, 0, name);
    tab.setTextMatrix(r, 1, betragFormat(wert));
    for (int c : {0, 1}) {
        tab.setRow(r);
        tab.setCol(c);
        tab.setCellFontBold(fett);
    }
}

} // namespace

void markierteTabelleEinrichten(FlexGrid& tab, const QString& betragskopf, const std::function<void()>& geklickt)
{
    tab.Click = geklickt;
    // A press or drag of the mouse ends in a Click, which sums once; keys mark without one.
    tab.SelChange = [geklickt] {
        if (QGuiApplication::mouseButtons() == Qt::NoButton) geklickt();
    };
    tab.setFixedRows(1);
    tab.setCols(2);
    tab.setRows(1);
    tab.setFormatString(QStringLiteral("^Konto|^") + betragskopf);
    tab.setColAlignment(0, 1);
    tab.setColAlignment(1, 7);
    tab.setBackColorSel(gelb);
    tab.setForeColorSel(0);
}

void markierteTabelleFüllen(FlexGrid& tab, Markierung& m, const std::vector<std::pair<QString, Betrag>>& zeilen,
                            int kontobreite)
{
    // Painting waits rather than the table hiding: a hidden table would pass the
    // keyboard on while the user marks rows by keys.
    tab.setRedraw(false);
    // Moving through the cells here is no user's move.
    const auto zellwechsel = std::exchange(tab.RowColChange, nullptr);
    const int bisher = tab.Rows();
    for (int r = 1; r < bisher && r < int(m.markierung.size()); ++r) m.markierung[size_t(r)] = tab.RowIsMarked(r);
    // The user's row, view and the row a Shift key extends from stay where they were:
    // the rows are written over, not dropped and appended anew.
    const int aktuell = tab.Row();
    const int oben = tab.TopRow();

    Betrag größter, summe;
    tab.setRows(int(zeilen.size()) + 2);
    int r = 0;
    for (const auto& [konto, wert] : zeilen) {
        zeileSchreiben(tab, ++r, konto, wert, false);
        größter = std::max(größter, betrag(wert));
        const bool markiert = (r < int(m.markierung.size()) && m.markierung[size_t(r)] == 1) || m.auswahlgetroffen == 0;
        tab.setRowMarked(r, markiert);
        if (markiert) summe += wert;
    }
    größter = std::max(größter, betrag(summe));
    zeileSchreiben(tab, ++r, summenzeileText, summe, true);
    tab.setRowMarked(r, true);

    tab.setColWidth(0, kontobreite);
    tab.setColWidth(1, tab.Rows() < 13 ? 2000 : 1750);
    const QString null = betragFormat(Betrag());
    for (int z = 1; z < tab.Rows(); ++z) {
        const QString text = tab.TextMatrix(z, 1);
        const Betrag wert = betragwert(text);
        double prozent = 0;
        if (text != null && !größter.istNull()) prozent = 100.0 * std::abs(wert.alsDouble()) / größter.alsDouble();
        tab.setRow(z);
        tab.setCol(1);
        tab.setCellBar(prozent, wert < Betrag() ? hellorange : hellgrün);
    }
    tab.setCol(1);
    if (aktuell >= 1 && aktuell < tab.Rows()) tab.setRow(aktuell);
    tab.RowColChange = zellwechsel;
    tab.setRedraw(true);
    if (bisher > 1) tab.setTopRow(oben);
}

bool markierteTabelleGeklickt(FlexGrid& tab, Markierung& m)
{
    if (tab.Row() != tab.Rows() - 1) {
        m.auswahlgetroffen = 1;
        return true;
    }
    for (int r = 1; r < tab.Rows() - 1 && r < int(m.markierung.size()); ++r)
        tab.setRowMarked(r, m.markierung[size_t(r)] == 1);
    tab.setRowMarked(tab.Rows() - 1, true);
    return false;
}

std::vector<QString> aktiveKonten()
{
    std::vector<QString> namen;
    const auto& konten = zustand().konten;
    for (int i = 1; i <= 100; ++i) {
        QString name = konten[size_t(i)];
        while (name.endsWith(QLatin1Char(' '))) name.chop(1);
        if (!name.isEmpty()) namen.push_back(konten[size_t(i)]);
    }
    return namen;
}
