#pragma once
// The main window's rules that need no window: number format check, update
// reminder stage, first-start markers and the example book's date shift.

#include <QDate>
#include <QString>
#include <optional>

struct Zahlenformat {
    int dezimalpunkt = 0;
    QString nullbetrag;
    bool warnen = false; // decimal and thousands separator are both '.'
};
Zahlenformat zahlenformat(QChar dezimaltrenner, QChar tausendertrenner);
QString zahlenformatWarnung();

// Stage of the yearly update reminder reached on `heute`; 0 before the first date.
int erinnerungsstufe(const QDate& heute);
QString updatedateiPfad();
// The stored stage; a damaged file reads as 0. nullopt when the file is missing.
std::optional<int> updatestufeLesen();
void updatestufeSchreiben(int stufe);

// Both markers missing: the first start of this data folder.
bool erststart();
void erststartMarkeSetzen();

// Moves every record of the example book by whole months so that its first
// booking lies in the third month before `heute`.
void beispielbuchungenVerschieben(const QString& pfad, const QDate& heute);

