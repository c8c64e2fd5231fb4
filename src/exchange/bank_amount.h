#pragma once
// Amount cells of bank export files as the entry panel's amount box takes them.

#include <QChar>
#include <QString>
#include <QStringList>
#include <optional>

// An amount cell as one reading gives it.
struct Bankbetrag {
    qint64 cent = 0;      // without its sign, rounded to the cent
    bool negativ = false; // a debit mark, else a minus after the number, else one in front of it
    QChar dezimaltrenner; // the decimal separator the cell shows for its column by its own form; null for none
};

// A bank cell read as an amount ("-1.234,56", "1'234.56", "45,00 EUR", "¤ 3,00", "EUR -45,00",
// "2.987,41 H", "12,-"). Besides the number the cell may hold blanks, a sign ("-", "+", U+2212) before
// or after it, a currency sign, a currency code or the word Euro, and a debit or credit mark (S, Soll,
// DR; H, Haben, CR). Codes stand in capitals, only eur, chf, usd and gbp also in other letter cases;
// Euro, Soll, Haben, DR and CR in any case, S and H in capitals. A debit mark makes the amount
// negative and a credit mark positive; a sign beside it must agree. Any other word or sign, brackets
// included, makes it no amount.
// The decimal separator is the last "." or ",": where one, two, or four or more digits follow it,
// none (a dash for the cents, "12,-", "450,--", "12.–", is no sign), or where three do after the other
// separator, after apostrophe or blank groups (blank, no-break, narrow no-break and thin space), or
// after a whole part of 0 or of more than three digits. The same separator repeated ("1,234,567")
// groups thousands. Alone before three digits ("1,500", "16.665") the cell says nothing by itself:
// the separator is the decimal one only where the column writes it as such (`spaltentrenner`), and
// groups thousands otherwise. Other separators group thousands. More decimals are rounded half
// away from zero. nullopt where the cell holds no amount, one beyond thirteen whole digits or rounded
// past them, or a run of two or more digits led by a 0 without a separator (an account number).
std::optional<Bankbetrag> bankbetragLesen(const QString& zelle, QChar spaltentrenner = QChar());

// The column decision: the decimal separator a column's amounts write, "." or ",", or null for none.
// A separator is the column's where one of its amounts shows it by its own form (before one, two, or
// four or more digits, after the other separator, led by 0, after apostrophe or blank groups:
// "12.50", "2,345.67", "0.125", "2 217.593"; "1,234,567" shows the dot) and none shows the other. A
// dash for the cents shows nothing. Where none shows either, or they show both, there is none: a
// lone separator before three digits then groups thousands, money being hardly ever written with
// three decimals.
QChar spaltenDezimaltrenner(const QStringList& zellen);

// The cell's amount without its sign, with two decimals in the amount box's form ("1.234,56"
// under German settings); `nullbetrag` where the cell holds no amount or a zero amount.
QString bankbetragText(const QString& zelle, QChar spaltentrenner, QChar dezimaltrenner, QChar tausendertrenner,
                       const QString& nullbetrag);

// The hyphen and the typographic minus (U+2212) that some card issuers write.
bool minuszeichen(QChar c);

// Whether the cell's amount is negative, as `bankbetragLesen` reads its sign and mark; a cell that
// holds no amount is negative where it begins with a minus.
bool bankbetragNegativ(const QString& zelle);

// Whether the cell holds an amount as bank files write one, also one too large to book.
bool bankbetragLesbar(const QString& zelle);
