#pragma once
// Amount cells of bank export files as the entry panel's amount box takes them.

#include <QChar>
#include <QString>
#include <QStringList>
#include <optional>

// An amount cell as one reading gives it.
struct Bankbetrag {
    qint64 cent = 0;      // without its sign, rounded to the cent
    bool negativ = false; // a minus after the number, or else in front of it
    QChar dezimaltrenner; // the decimal separator the cell shows by itself; null where it shows none
};

// A bank cell read as an amount ("-1.234,56", "1'234.56", "45,00 EUR", "¤ 3,00", "EUR -45,00",
// "2.987,41 H"). Besides the number the cell may hold blanks, a sign ("-", "+", U+2212) before or
// after it, a currency sign or code and a debit or credit mark (S, H, Soll, Haben, CR, DR); any
// other word makes it no amount. The last "." or "," is the decimal separator where one or two
// digits follow it, four or more, or three after a comma that is the only one; a dot before three
// digits is one where it is the only dot and a comma or apostrophe stands before it, or where
// `dezimalpunkt` says the column writes a dot as its decimal separator. Other ".", ",", "'" and
// blanks group thousands. More decimals are rounded half away from zero. nullopt where the cell
// holds no amount or one beyond thirteen whole digits.
std::optional<Bankbetrag> bankbetragLesen(const QString& zelle, bool dezimalpunkt = false);

// Whether a column's amounts write a dot as their decimal separator: one of them shows it and none
// shows a comma.
bool dezimalpunktBelegt(const QStringList& zellen);

// The cell's amount without its sign, with two decimals in the amount box's form ("1.234,56"
// under German settings); `nullbetrag` where the cell holds no amount or a zero amount.
QString bankbetragText(const QString& zelle, bool dezimalpunkt, QChar dezimaltrenner, QChar tausendertrenner,
                       const QString& nullbetrag);

// The hyphen and the typographic minus (U+2212) that some card issuers write.
bool minuszeichen(QChar c);

// Whether the cell's amount is negative, as `bankbetragLesen` reads its sign; a cell that holds no
// amount is negative where it begins with a minus.
bool bankbetragNegativ(const QString& zelle);

// Whether the cell holds an amount as bank files write one, also one too large to book.
bool bankbetragLesbar(const QString& zelle);
