// Copying the marked booking rows to the clipboard and marking all rows.

#include "common/shared_state.h"
#include "overview/copy_text.h"
#include "platform/services.h"
#include "main_window/main_window.h"

#include <QClipboard>
#include <QGuiApplication>

using namespace platform;

void Form1::mnukopieren_Click()
{
    const auto& z = zustand();
    auto& locale = *services().locale;
    QClipboard* ablage = QGuiApplication::clipboard();
    ablage->clear();
    const QString text = kopie::kopiertext(tabellenzeilen(Zeilenauswahl::markierte), z.zusatzfeldname[2],
                                           z.zusatzfeldname[3], locale.decimalSeparator(), locale.thousandsSeparator());
    if (text.isEmpty()) return;
    ablage->setText(text);
}

void Form1::mnualle_Click()
{
    // The rows that hold something in the current column: the popup menu makes the
    // type column current, so it marks every booking; Ctrl+A in the keyword column
    // marks the bookings that have a keyword (an empty field shows as its blanks).
    const int spalte = tab1.Col();
    for (int r = 1; r < tab1.Rows(); ++r) tab1.setRowMarked(r, !tab1.TextMatrix(r, spalte).trimmed().isEmpty());
    tab1.setRow(1);
    markiertensumme();
}
