// The amount boxes Text3 of the entry tabs: key filter, reformatting, the
// plus/minus calculator, the sound for large amounts and their hints.

#include "common/shared_procedures.h"
#include "common/shared_state.h"
#include "entry/amount_box.h"
#include "entry/amount_input.h"
#include "platform/services.h"
#include "startup/hint_window.h"
#include "main_window/main_window.h"

using namespace platform;

namespace {

// A hint is shown only when hints are switched on as a whole and its own entry in tippnichtmehr is
// still 0.
bool tippFällig(int nummer) { return zustand().tippsanzeigen == 1 && zustand().tippnichtmehr[nummer] == 0; }

// Built from 500000 cents; an amount strictly above it plays sound 31 when the box is left.
const Betrag tonGrenze = Betrag::ausCent(500000);

} // namespace

void Form1::Text3_Change(int index)
{
    auto& z = zustand();
    TextBox& feld = Text3[index];
    Text8[2].setVisible(false);
    betragsfeldGeändert(feld);
    // Hint 10 checks only the expense tab's box Text3[0], whichever box changed, and only while
    // the last-booking insertion setting is 0.
    if (Text3[0].Text().startsWith(QLatin1Char('8')) && tippFällig(10) && z.letztebuchungeinfügen == 0) tippzeigen(10);
}

void Form1::Text3_GotFocus(int index)
{
    TextBox& feld = Text3[index];
    feld.setSelStart(0);
    feld.setSelLength(int(feld.Text().size()));
    betragsbeschriftungSetzen(index, QStringLiteral("Betrag in ") + zustand().währung
                                         + QStringLiteral(" (Rechnen: Plus-/Minustaste)"));
}

void Form1::Text3_KeyPress(int index, int& keyAscii)
{
    auto& z = zustand();
    TextBox& feld = Text3[index];
    // The calculator state lives on the form: the operator and the operand (kept as
    // ten-thousandths) are shared by all tabs, and each tab has its own offer flag. It is copied
    // into a Rechner, stepped, and written back only when the key started an operation.
    Rechner rechner{rechenzeichen, Betrag::ausZehntausendsteln(rechenwert), ergebnisAngeboten[index]};
    if (const auto beschriftung = rechenzeichenGetippt(rechner, keyAscii, feld.Text())) {
        rechenzeichen = rechner.rechenzeichen;
        rechenwert = rechner.rechenwert.zehntausendstel();
        ergebnisAngeboten[index] = rechner.ergebnisAngeboten;
        Label6[index].setCaption(*beschriftung);
        feld.setText(z.nullbetrag);
    }

    // The key filter runs after the calculator, so the "+" or "-" keystroke still passes through
    // betragstasteFiltern, which decides what finally reaches the box.
    betragstasteFiltern(feld, keyAscii);
}

void Form1::Text3_KeyUp(int index, int& keyCode, int shift)
{
    auto& z = zustand();
    TextBox& feld = Text3[index];
    Rechner rechner{rechenzeichen, Betrag::ausZehntausendsteln(rechenwert), ergebnisAngeboten[index]};
    const RechnerSchritt schritt = rechnerTasteLos(rechner, keyCode, feld.Text(), z.währung, z.nullbetrag);
    // The state is written back whether or not a caption came back, because rechnerTasteLos can
    // change the state in either case.
    rechenzeichen = rechner.rechenzeichen;
    rechenwert = rechner.rechenwert.zehntausendstel();
    ergebnisAngeboten[index] = rechner.ergebnisAngeboten;
    if (schritt.beschriftung) Label6[index].setCaption(*schritt.beschriftung);
    if (schritt.feldtext) feld.setText(*schritt.feldtext);
    if (schritt.cursorAnfang) feld.setSelStart(0);
}

void Form1::Text3_LostFocus(int index)
{
    auto& z = zustand();
    if (z.währung == QLatin1String("EUR") && z.dezimalpunkt == 1 && tippFällig(8)) tippzeigen(8);
    Text8[2].setVisible(false);
    if (betragwert(Text3[index].Text()) > tonGrenze && z.sounds == 1) klangspielen(klangdatei(31));
    betragsbeschriftungSetzen(index, QStringLiteral("Betrag in ") + z.währung);
    // Leaving any box drops the pending operator for every tab; the stored operand stays.
    rechenzeichen.clear();
}

void Form1::betragsbeschriftungSetzen(int k, const QString& text)
{
    Label6[k].setCaption(text);
    // Any new caption withdraws an offered result, so Enter in this tab no longer inserts it.
    ergebnisAngeboten[size_t(k)] = false;
}
