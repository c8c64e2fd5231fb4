// The balance captions above and below the overview grid, the count line and
// leaving search-result mode.

#include "common/ole_date.h"
#include "common/shared_procedures.h"
#include "common/shared_state.h"
#include "overview/overview_fill.h"
#include "platform/services.h"
#include "main_window/main_window.h"

using namespace platform;

namespace {

void kontostandErklären(const QString& ersterAbsatz)
{
    const QString text = ersterAbsatz + QStringLiteral("\r\n\r\n")
        + QStringLiteral("Den Konto-Anfangsbestand können Sie im Menü 'Einstellungen' / 'Konten' erfassen.")
        + QStringLiteral("\r\n\r\n") + QStringLiteral("Soll das entsprechende Hilfethema aufgerufen werden?");
    // Yes opens help topic 81.
    if (MsgBox(text, vbYesNo | vbInformation, QStringLiteral("Kontostand")) == vbYes) hilfe(81);
}

const QString beginnErklärung = QStringLiteral(
    "Der Kontostand zu Beginn des gewählten Zeitraums wird nicht direkt eingegeben. Er berechnet sich aus dem vom "
    "Anwender eingegebenen Konto-Anfangsbestand sowie allen bis zum Anfang des gewählten Zeitraums erfassten "
    "Buchungen.");
const QString endeErklärung = QStringLiteral(
    "Der Kontostand am Ende des gewählten Zeitraums wird nicht direkt eingegeben. Er berechnet sich aus dem vom "
    "Anwender eingegebenen Konto-Anfangsbestand sowie allen bis zum Ende des gewählten Zeitraums erfassten "
    "Buchungen.");

} // namespace

void Form1::kontostandbeschriften()
{
    const auto& z = zustand();
    // The start caption names the day before the period begins (zeitraumbeginn − 1 in OLE days),
    // the date whose closing balance the period starts from.
    Label3.setCaption(QStringLiteral("Kontostand am ") + oledate::shortText(z.zeitraumbeginn - 1) + QLatin1Char(':'));
    Label12.setCaption(QStringLiteral("Kontostand am ") + oledate::shortText(z.zeitraumende) + QLatin1Char(':'));
}

void Form1::dsanzahl1()
{
    // When counts are switched off, the frame is hidden and nothing is counted.
    if (zustand().anzahlzeigen != 1) {
        Frame1.setVisible(false);
        return;
    }
    const int zeile = tab1.Row();
    tab1.setCol(2);
    int buchungen = 0;
    int markiert = 0;
    // Row 0 is the header. A row counts as a booking when its kind column (2) has text, and marked
    // rows are counted among those.
    for (int i = 1; i < tab1.Rows(); ++i) {
        if (tab1.TextMatrix(i, 2).isEmpty()) continue;
        ++buchungen;
        if (tab1.RowIsMarked(i)) ++markiert;
    }
    // The current row is restored; the current column stays at 2.
    tab1.setRow(zeile);
    // Counts carry the blank a non-negative number is printed with.
    const QString präfix = vbu5.Visible() ? QStringLiteral("Anzahl der Buchungen des Suchergebnisses:")
                                          : QStringLiteral("Anzahl der Buchungen der aktuellen Tabelle:");
    Label11.setCaption(präfix + QLatin1Char(' ') + QString::number(buchungen) + QStringLiteral(" (davon markiert: ")
                       + QLatin1Char(' ') + QString::number(markiert) + QLatin1Char(')'));
    Frame1.setVisible(true);
}

void Form1::saldoZeigen(Label& feld, const QString& text, int farbe)
{
    // Unchanged text is not set again: the labels repaint at every fill otherwise.
    if (feld.Caption() != text) feld.setCaption(text);
    feld.setForeColor(farbe);
}

// Both start-balance captions give the start explanation, and both end-balance captions give the
// end explanation.
void Form1::Label3_Click() { kontostandErklären(beginnErklärung); }
void Form1::Label4_Click() { kontostandErklären(beginnErklärung); }
void Form1::Label10_Click() { kontostandErklären(endeErklärung); }
void Form1::Label12_Click() { kontostandErklären(endeErklärung); }

// Leaves search mode: the button is hidden, the period captions come back, and both balances show
// the zero amount in black until the refill below.
void Form1::vbu5_Click()
{
    vbu5.setVisible(false);
    kontostandbeschriften();
    const QString null = zustand().nullbetrag;
    saldoZeigen(Label4, null, übersicht::schwarz);
    saldoZeigen(Label10, null, übersicht::schwarz);
    tabellefüllen();
}
