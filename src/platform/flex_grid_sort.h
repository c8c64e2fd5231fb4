#pragma once
// Sort keys and row order of the grid control. Kept apart from the widget so the
// rules (German numbers, Windows-1252 byte order, stability) can be tested alone.

#include <QByteArray>
#include <QStringView>

#include <functional>
#include <vector>

namespace platform {

// Sort codes as callers pass them to FlexGrid::setSort.
enum FlexSortCode : int {
    flexSortNone = 0,
    flexSortNumericAscending = 3,
    flexSortNumericDescending = 4,
    flexSortStringAscending = 7, // capital and small letters distinguished
    flexSortStringDescending = 8,
};

// Reads a cell text as a number. Accepted, after blanks are trimmed:
//   optional sign, digits, "." thousands groups of exactly three digits, one ","
//   decimal comma, optional exponent ("1,5E+07"); integers like "39448".
// Without a comma, a single "." that is not followed by exactly three digits is
// taken as a decimal point ("1234.5"), so plainly written keys sort right too;
// "1.234" stays one thousand two hundred thirty-four.
// Returns false for an empty text or anything else.
bool flexParseNumber(QStringView text, double* value);

// Numeric sort key: the number, or 0 for empty texts and texts that are no number.
double flexNumericKey(QStringView text);

// Text sort key: the text's Windows-1252 bytes (characters it lacks become '?'),
// compared byte by byte as unsigned values, a prefix before its extensions.
QByteArray flexTextKey(QStringView text);

// Stable order of rowCount rows for a sort code: result[i] is the old index of the
// row that goes to position i. keyText(row, k) gives the text of key column k.
// Rows with equal keys keep their order, in both directions. A code the grid
// does not sort by gives the identity.
std::vector<int> flexSortOrder(int rowCount, int keyCount, const std::function<QStringView(int row, int key)>& keyText,
                               int code);

} // namespace platform
