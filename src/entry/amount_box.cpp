#include "entry/amount_box.h"

#include "common/shared_state.h"
#include "entry/amount_input.h"
#include "platform/services.h"
#include "platform/text_box.h"

namespace {

constexpr int strgA = 1; // the control character Ctrl+A gives

} // namespace

void betragsfeldGeändert(platform::TextBox& feld)
{
    if (feld.Text().size() > 3) feld.setSelStart(int(feld.Text().size()) - 4);
    auto& locale = *platform::services().locale;
    // Setting the text raises the change handler again; an unchanged text is not set, so the nesting ends.
    const auto formatiert = betragUmformatiert(feld.Text(), locale.decimalSeparator(), locale.thousandsSeparator());
    if (formatiert && *formatiert != feld.Text()) feld.setText(*formatiert);
    if (feld.Text().isEmpty()) feld.setText(zustand().nullbetrag);
}

void betragstasteFiltern(platform::TextBox& feld, int& keyAscii, Betragstaste (*filter)(Betragstaste))
{
    // Ctrl+A types nothing: the box selects its whole text, and the next digit replaces it as after
    // the box got the focus.
    if (keyAscii == strgA) return;
    const Betragstaste eingabe{feld.Text(), feld.SelStart(), keyAscii};
    const Betragstaste e = filter ? filter(eingabe) : kpress(eingabe, zustand().dezimalpunkt);
    // The change handler runs on the new text first; the filter's caret then wins.
    if (feld.Text() != e.text) feld.setText(e.text);
    feld.setSelStart(e.cursor);
    keyAscii = e.taste;
}
