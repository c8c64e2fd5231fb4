#include "common/amount_key_filter.h"

namespace {

constexpr int tasteRücktaste = 8;

} // namespace

Betragstaste kpress(Betragstaste e, int dezimalpunkt)
{
    QString& text = e.text;
    int& cursor = e.cursor;
    int& taste = e.taste;
    const QChar trenner = dezimalpunkt == 1 ? QLatin1Char('.') : QLatin1Char(',');
    const int länge = int(text.size());
    const bool ziffer = taste >= '0' && taste <= '9';

    if (!ziffer && taste != tasteRücktaste && taste != trenner.unicode()) {
        taste = 0;
        return e;
    }

    if (taste == trenner.unicode()) {
        // Typed in the integer part: cut it at the caret and jump to the decimals.
        if (cursor < länge - 2) {
            text = text.left(cursor) + trenner + text.right(2);
            cursor = int(text.size()) - 2;
        }
        taste = 0;
        return e;
    }

    if (taste == tasteRücktaste) {
        // The separator itself cannot be deleted.
        if (länge - cursor == 2) {
            taste = 0;
            cursor = länge - 2;
        }
        return e;
    }

    const int rest = länge - cursor;
    const QChar neu{char16_t(taste)};
    if (rest <= 0) {
        taste = 0;
    } else if (rest <= 2) {
        // Decimals are overtyped.
        text = text.left(cursor) + neu + text.right(rest - 1);
        cursor += 1;
        taste = 0;
    } else if (cursor <= 8) {
        // The digit ends the integer part; at 3 and 7 the caret also steps over
        // the thousands separator that the reformatting will insert.
        text = text.left(cursor) + neu + text.right(3);
        cursor += (cursor == 3 || cursor == 7) ? 2 : 1;
        taste = 0;
    }
    // Further to the right the box inserts the digit itself, up to its length limit.
    return e;
}
