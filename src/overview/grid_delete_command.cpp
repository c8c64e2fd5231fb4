// The grid's delete command: one question, then the delete handler of the
// row's entry tab runs without asking again.

#include "platform/services.h"
#include "main_window/main_window.h"

using namespace platform;

void Form1::mnulöschen1_Click()
{
    if (MsgBox(QStringLiteral("Möchten Sie den angezeigten Datensatz unwiderruflich löschen?"), vbYesNo | vbQuestion,
               QStringLiteral("Datensatz löschen"))
        == vbNo)
        return;
    löschenohnefrage = 1;
    // Back to 0 also when the deletion fails.
    struct Zurücksetzen {
        int& flag;
        ~Zurücksetzen() { flag = 0; }
    } zurücksetzen{löschenohnefrage};
    tab1.setCol(2);
    const QString art = tab1.Text();
    if (art == QLatin1String("Ausgabe")) {
        karteiÖffnen(1);
        vbu11_Click();
    } else if (art == QLatin1String("Einnahme")) {
        karteiÖffnen(2);
        vbu16_Click();
    } else if (art == QLatin1String("Transfer")) {
        karteiÖffnen(3);
        vbu21_Click();
    } else {
        return;
    }
    // The user works on in the grid the row went from, however the command was reached.
    if (tab1.isVisible() && tab1.isEnabled()) tab1.setFocus(Qt::OtherFocusReason);
}
