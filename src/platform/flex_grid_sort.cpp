/*
 * Turns grid cell texts into sort keys and a stable row order. flexParseNumber rebuilds a text in
 * German notation as a plain ASCII number and reads it with std::from_chars. flexNumericKey and
 * flexTextKey turn each key cell into a double or a byte string, and flexSortOrder sorts row
 * indexes by those keys. Each key cell is read through keyText exactly once, before sorting
 * starts, so the comparators only look up stored keys.
 */
#include "platform/flex_grid_sort.h"

#include <QList>

#include <algorithm>
#include <charconv>
#include <cstring>
#include <numeric>
#include <string>

namespace platform {

namespace {

bool isDigit(QChar c) { return c >= u'0' && c <= u'9'; }

// Digits with optional "." groups of three ("1.234.567"); appends the bare digits.
bool readGroupedInteger(QStringView s, std::string& out)
{
    // The part before the comma, or the whole text when there is no comma, comes here. An empty
    // part is allowed so a fraction alone still parses; the digit check in flexParseNumber rejects
    // "," on its own.
    if (s.isEmpty()) return true; // ",5" has no integer part
    const auto groups = s.split(u'.');
    for (qsizetype g = 0; g < groups.size(); ++g) {
        const QStringView part = groups.at(g);
        // A lone group may have any length ("39448"). With several groups, the first has 1 to 3
        // digits and each later one exactly 3. So "1.234.567" gives "1234567", while "1..234",
        // ".234" and "12.34" fail.
        if (part.isEmpty() || (g > 0 && part.size() != 3) || (g == 0 && groups.size() > 1 && part.size() > 3))
            return false;
        for (QChar c : part) {
            if (!isDigit(c)) return false;
            out += char(c.unicode());
        }
    }
    return true;
}

bool readDigits(QStringView s, std::string& out)
{
    for (QChar c : s) {
        if (!isDigit(c)) return false;
        out += char(c.unicode());
    }
    return true;
}

// Windows-1252 byte of a character in 0x80..0x9F, or 0 when the code page lacks it.
unsigned char cp1252HighByte(char16_t u)
{
    // Entry i holds the character whose code-page byte is 0x80 + i, so a match at index i returns
    // that byte.
    static constexpr char16_t table[32] = {
        0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
        0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
        0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
    };
    for (int i = 0; i < 32; ++i)
        if (table[i] == u) return static_cast<unsigned char>(0x80 + i);
    return 0;
}

int compareBytes(const QByteArray& a, const QByteArray& b)
{
    // Compares only the common length first. If that part is equal, the shorter key sorts first,
    // so "" comes before any non-empty key.
    const qsizetype n = std::min(a.size(), b.size());
    if (n > 0) {
        const int r = std::memcmp(a.constData(), b.constData(), size_t(n)); // memcmp compares unsigned
        if (r != 0) return r;
    }
    return a.size() < b.size() ? -1 : (a.size() > b.size() ? 1 : 0);
}

} // namespace

bool flexParseNumber(QStringView text, double* value)
{
    QStringView s = text.trimmed();
    std::string ascii;
    ascii.reserve(size_t(s.size()) + 2);
    // Only "-" is copied into the buffer, because std::from_chars accepts no leading plus.
    // digitsBefore then skips the copied sign when checking that at least one digit follows.
    if (!s.isEmpty() && (s.front() == u'-' || s.front() == u'+')) {
        if (s.front() == u'-') ascii += '-';
        s = s.mid(1);
    }
    QStringView exponent;
    // The exponent is cut off before the comma and dot rules run, so a "." or "," inside it fails
    // later in readDigits.
    const qsizetype e = std::max(s.indexOf(u'e', 0, Qt::CaseInsensitive), qsizetype(-1));
    if (e >= 0) {
        exponent = s.mid(e + 1);
        s = s.left(e);
    }
    const qsizetype digitsBefore = qsizetype(ascii.size());
    const qsizetype comma = s.indexOf(u',');
    if (comma >= 0) {
        // With a comma, a dot can only separate thousands. For example, "1.234,5" gives "1234" +
        // "." + "5", which reads as 1234.5.
        if (s.indexOf(u',', comma + 1) >= 0) return false;
        if (!readGroupedInteger(s.left(comma), ascii)) return false;
        ascii += '.';
        if (!readDigits(s.mid(comma + 1), ascii)) return false;
    } else {
        const qsizetype dot = s.indexOf(u'.');
        // Without a comma, a single dot followed by anything other than three digits is a decimal
        // point. "1234.5" reads as 1234.5, while "1.234" goes to readGroupedInteger and gives
        // 1234.
        const bool singleDecimalDot = dot >= 0 && s.indexOf(u'.', dot + 1) < 0 && s.size() - dot - 1 != 3;
        if (singleDecimalDot) {
            if (!readDigits(s.left(dot), ascii)) return false;
            ascii += '.';
            if (!readDigits(s.mid(dot + 1), ascii)) return false;
        } else if (!readGroupedInteger(s, ascii)) {
            return false;
        }
    }
    // Rejects texts that have only separators, such as "," or "-.", where every part was empty.
    if (std::none_of(ascii.begin() + digitsBefore, ascii.end(), [](char c) { return c >= '0' && c <= '9'; }))
        return false;
    if (e >= 0) {
        ascii += 'e';
        if (!exponent.isEmpty() && (exponent.front() == u'-' || exponent.front() == u'+')) {
            if (exponent.front() == u'-') ascii += '-';
            exponent = exponent.mid(1);
        }
        // For "-1,5E+07" the buffer becomes "-1.5e07". A bare "E" or "E-" with no digits fails.
        if (exponent.isEmpty() || !readDigits(exponent, ascii)) return false;
    }
    double v = 0;
    const auto [end, ec] = std::from_chars(ascii.data(), ascii.data() + ascii.size(), v);
    // The whole buffer must be used. Out-of-range values such as "1e999" make from_chars report an
    // error, so they are treated as no number and get key 0 in flexNumericKey.
    if (ec != std::errc() || end != ascii.data() + ascii.size()) return false;
    *value = v;
    return true;
}

double flexNumericKey(QStringView text)
{
    double v = 0;
    return flexParseNumber(text, &v) ? v : 0.0;
}

QByteArray flexTextKey(QStringView text)
{
    QByteArray bytes(text.size(), Qt::Uninitialized);
    char* out = bytes.data();
    for (QChar c : text) {
        const char16_t u = c.unicode();
        unsigned char b;
        // Below 0x80 and in 0xA0..0xFF the character code is already the byte. Other characters go
        // through the table, and a miss, U+0000, or each half of a surrogate pair becomes '?'.
        if (u < 0x80 || (u >= 0xA0 && u <= 0xFF)) b = static_cast<unsigned char>(u);
        else b = cp1252HighByte(u);
        *out++ = char(b ? b : '?');
    }
    return bytes;
}

std::vector<int> flexSortOrder(int rowCount, int keyCount, const std::function<QStringView(int, int)>& keyText,
                               int code)
{
    // A negative rowCount gives an empty order. Fewer than two rows or no key columns return the
    // identity unchanged.
    std::vector<int> order(size_t(std::max(rowCount, 0)));
    std::iota(order.begin(), order.end(), 0);
    if (rowCount < 2 || keyCount < 1) return order;
    const size_t n = size_t(rowCount), k = size_t(keyCount);

    if (code == flexSortNumericAscending || code == flexSortNumericDescending) {
        std::vector<double> keys(n * k);
        for (size_t r = 0; r < n; ++r)
            for (size_t c = 0; c < k; ++c) keys[r * k + c] = flexNumericKey(keyText(int(r), int(c)));
        const bool descending = code == flexSortNumericDescending;
        // Descending flips the comparison instead of reversing the result, so equal rows keep
        // their original order. For example, keys 3, 1, 3 sort ascending to [1, 0, 2] and
        // descending to [0, 2, 1]. Texts that are not numbers get key 0 and sort together with a
        // real "0".
        std::stable_sort(order.begin(), order.end(), [&](int a, int b) {
            const double* ka = &keys[size_t(a) * k];
            const double* kb = &keys[size_t(b) * k];
            for (size_t c = 0; c < k; ++c) {
                if (ka[c] != kb[c]) return descending ? ka[c] > kb[c] : ka[c] < kb[c];
            }
            return false;
        });
    } else if (code == flexSortStringAscending || code == flexSortStringDescending) {
        std::vector<QByteArray> keys(n * k);
        for (size_t r = 0; r < n; ++r)
            for (size_t c = 0; c < k; ++c) keys[r * k + c] = flexTextKey(keyText(int(r), int(c)));
        const bool descending = code == flexSortStringDescending;
        std::stable_sort(order.begin(), order.end(), [&](int a, int b) {
            for (size_t c = 0; c < k; ++c) {
                const int cmp = compareBytes(keys[size_t(a) * k + c], keys[size_t(b) * k + c]);
                if (cmp != 0) return descending ? cmp > 0 : cmp < 0;
            }
            return false;
        });
    }
    return order;
}

} // namespace platform
