// The statistics window's printout: the table on display as text lines under a
// title, the book line and the filter or period line, closed by the value line.

#include "balances/printout_head.h"
#include "common/shared_procedures.h"
#include "common/shared_state.h"
#include "overview/print_layout.h"
#include "platform/printer.h"
#include "platform/services.h"
#include "statistics/statistics_window.h"

using namespace platform;
using statistik::Modus;

namespace {

// Keyword tables break before row 64 and every 77 rows after it.
bool neueSeiteVor(int zeile) { return zeile >= 64 && (zeile - 64) % 77 == 0; }

} // namespace

// The statistics are checked first, then the pie-chart warning, then the destination, and finally
// the grid is hidden for the duration of the print.
void Form10::VBUSoftButton1_Click()
{
    const auto m = modus();
    // If the caption names no statistic, there is nothing to print.
    if (!m) return;
    // Captured before printing so that the grid is restored according to the view that was active
    // when printing started.
    const bool kreis = m_kreisdiagramm;
    if (kreis
        && MsgBox(QStringLiteral("Das Kreisdiagramm kann nicht ausgedruckt werden. Es wird lediglich die Tabelle "
                                 "gedruckt."),
                  vbExclamation | vbOKCancel, QStringLiteral("Ausdruck"))
            == vbCancel)
        return;
    Printer drucker; // aborts the job when it is left by an error
    // Without a printer the file is named while the table still shows.
    if (!drucker.chooseDestination()) return;
    tab1.setVisible(false);
    try {
        statistikDrucken(drucker, *m);
    } catch (const std::exception& fehler) {
        drucker.killDoc();
        MsgBox(QString::fromUtf8(fehler.what()), vbInformation, QStringLiteral("Fehler"));
    }
    // In pie-chart view the grid stays hidden, matching the toggle in VBUSoftButton2_Click.
    if (!kreis) tab1.setVisible(true);
}

// The page is set to portrait with the shared margins. Then the following are printed in order: a
// title chosen by mode, the book name if enabled, a filter line (day mode) or a period line, every
// non-empty row, and the value line. endDoc closes the job.
void Form10::statistikDrucken(Printer& drucker, Modus m)
{
    const auto& z = zustand();
    drucker.setOrientation(Hochformat);
    drucker.setMarginOrigin(z.randlinks, z.randoben);
    // Option1 is read in every mode, even in Luxus mode where it is hidden; the luxury title below
    // simply leaves this text out.
    const QString art = Option1.Value() ? QStringLiteral(" der Einnahmen") : QStringLiteral(" der Ausgaben");
    switch (m) {
    case Modus::Tag: {
        const QString titel = QStringLiteral("Tagesstatistik") + art + QStringLiteral(" (") + Text1.Text() + ')';
        // The day title grows with the period text, so its start column is computed from its
        // length.
        auswertungstitelDrucken(drucker, zentriertespalte(36, titel.size()), titel);
        break;
    }
    case Modus::Luxus: auswertungstitelDrucken(drucker, 29, QStringLiteral("Luxusstatistik")); break;
    // " der Einnahmen" has 14 characters and " der Ausgaben" has 13, so the income title starts
    // one column earlier at 20 instead of 21.
    default: auswertungstitelDrucken(drucker, Option1.Value() ? 20 : 21, statistik::titel(m) + art); break;
    }

    const bool stichwort = m == Modus::Stichwort;
    if (m == Modus::Kategorie || stichwort) drucker.emptyLine();
    // The book line is printed only when the shared flag is exactly 1.
    if (z.buchnamedrucken == 1) {
        drucker.emptyLine();
        drucker.printTab(9, QStringLiteral("Haushaltsbuch: '") + z.buchname + QLatin1Char('\''));
        drucker.endLine();
    }

    const QString& währung = z.währung;
    const int zeilen = tab1.Rows();
    if (m == Modus::Tag) {
        leerzeilen(drucker, 2);
        // In day mode the labels read "Person" and "Luxusklasse", so this line shows both filters
        // next to the chosen list entries.
        drucker.printTab(9, Label1[0].Caption() + QLatin1Char(':'));
        drucker.printTab(17, ohneFührendeLeerzeichen(Combo1.Text()));
        drucker.printTab(47, Label1[1].Caption() + QLatin1Char(':'));
        drucker.printTab(60, ohneFührendeLeerzeichen(Combo2.Text()));
        drucker.endLine();
        drucker.setFontSize(12);
        leerzeilen(drucker, 3);
        // The day rows read the date from column 0 and the amount from column 1 for every row
        // below the header.
        for (int r = 1; r < zeilen; ++r) {
            drucker.printTab(23, tab1.TextMatrix(r, 0) + QLatin1Char(':'));
            drucker.printTab(38, betragsfeld(tab1.TextMatrix(r, 1), währung));
            drucker.endLine();
        }
    } else {
        drucker.setFont(titelschrift, 14);
        leerzeilen(drucker, m == Modus::Person || m == Modus::Luxus ? 2 : 1);
        // Examples: "Gesamtes Jahr" prints as "Gesamtes Jahr 2026"; "März" with the text "Jahr
        // 2026" prints as "März 2026", taking the last four characters of the period text.
        if (Combo2.Text() == QStringLiteral("Gesamtes Jahr"))
            drucker.printTab(34, QStringLiteral("Gesamtes ") + Text1.Text());
        else drucker.printTab(38, Combo2.Text() + QLatin1Char(' ') + Text1.Text().right(4));
        drucker.endLine();
        drucker.setFont(tabellenschrift, stichwort ? 9 : 11);
        leerzeilen(drucker, 3);
        for (int r = 1; r < zeilen; ++r) {
            const QString name = tab1.TextMatrix(r, 1);
            // Rows whose name column is empty are not printed, such as the filler rows below the
            // listed ones.
            if (name.isEmpty()) continue;
            if (stichwort) {
                // A new page starts before row 64 and then every 77 rows. For example, row 141
                // gives (141 − 64) % 77 = 0.
                const bool umbruch = neueSeiteVor(r);
                if (umbruch) {
                    drucker.newPage();
                    drucker.setFontSize(16);
                    drucker.emptyLine();
                    drucker.setFontSize(9);
                }
                // The column headings are repeated after each page break so that every page is
                // readable on its own.
                if (r == 1 || umbruch) {
                    drucker.setFontBold(true);
                    drucker.printTab(10, QStringLiteral("Stichwort"));
                    drucker.printTab(46, QStringLiteral("Kategorie"));
                    drucker.printTab(85, QStringLiteral("Betrag in ") + währung);
                    drucker.endLine();
                    drucker.emptyLine();
                    drucker.setFontBold(false);
                }
                // Cut to 30 characters so the keyword does not run into the category column at 46.
                drucker.printTab(10, cutToColumn(name, 30));
                drucker.printTab(46, tab1.TextMatrix(r, 2));
                drucker.printTab(81, betragsfeld(tab1.TextMatrix(r, 3), währung));
            } else {
                drucker.printTab(18, name + QLatin1Char(':'));
                // The category amounts start one column later (52) than the person and luxury
                // amounts (51).
                drucker.printTab(m == Modus::Kategorie ? 52 : 51, betragsfeld(tab1.TextMatrix(r, 2), währung));
            }
            drucker.endLine();
        }
    }

    // Prints the captions of the minimum, mean and maximum labels and the complete sum caption,
    // including "Summe:". The keyword table's smaller font gets its own layout numbers.
    wertezeileDrucken(drucker,
                      {Label2[2].Caption(), Label2[3].Caption(), Label2[1].Caption(), Label2[4].Caption(),
                       stichwort ? 11 : 12, stichwort ? 93 : 90});
    drucker.endDoc();
}
