#pragma once
// Amount cells of bank export files as the entry panel's amount box takes them.

#include <QChar>
#include <QString>
#include <optional>

// The amount of a bank cell ("-1.234,56", "1'234.56", "45,00 EUR", "¤ 3,00",
// "12.5") without its sign, with two decimals in the amount box's form
// ("1.234,56" under German settings). The last "." or "," followed by one or
// two digits at the end is the decimal separator; other ".", ",", "'" and
// blanks group thousands. An empty cell, a cell without digits and a zero
// amount give `nullbetrag`.
QString bankbetragText(const QString& zelle, QChar dezimaltrenner, QChar tausendertrenner, const QString& nullbetrag);

// The amount reader behind `bankbetragText`: the cell's amount in cents without its sign (0 for
// a zero amount), nullopt where the cell holds no amount.
std::optional<qint64> bankbetragCent(const QString& zelle);

// The hyphen and the typographic minus (U+2212) that some card issuers write.
bool minuszeichen(QChar c);

// Whether the cell's amount is negative: a sign after the last digit decides ("24,90-",
// "59,99+"), otherwise a minus in front.
bool bankbetragNegativ(const QString& zelle);

// Whether the cell holds nothing but an amount as bank files write one: digits, with ".", ",",
// "'" or blanks between them, a sign and a currency sign or code before or after.
bool bankbetragLesbar(const QString& zelle);
