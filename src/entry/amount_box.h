#pragma once
// What every amount box does with a change and a typed key, whichever window it is on.

namespace platform {
class TextBox;
}

// Caret before the decimals, the text reformatted, an empty box back to the empty amount.
void betragsfeldGeändert(platform::TextBox& feld);
struct Betragstaste;

// The shared key filter `kpress` (or a box's own variant of it) on this box's text and caret.
void betragstasteFiltern(platform::TextBox& feld, int& keyAscii, Betragstaste (*filter)(Betragstaste) = nullptr);
