#pragma once
// Amount cells of bank export files as the entry panel's amount box takes them.

#include <QChar>
#include <QString>

// The amount of a bank cell ("-1.234,56", "1'234.56", "45,00 EUR", "¤ 3,00",
// "12.5") without its sign, with two decimals in the amount box's form
// ("1.234,56" under German settings). The last "." or "," followed by one or
// two digits at the end is the decimal separator; other ".", ",", "'" and
// blanks group thousands. An empty cell, a cell without digits and a zero
// amount give `nullbetrag`.
QString bankbetragText(const QString& zelle, QChar dezimaltrenner, QChar tausendertrenner, const QString& nullbetrag);

// Whether the cell holds nothing but an amount as bank files write one: digits, with ".", ",",
// "'" or blanks between them, a sign and a currency sign or code before or after.
bool bankbetragLesbar(const QString& zelle);
