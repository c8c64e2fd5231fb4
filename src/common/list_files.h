#pragma once
// Reading the book's category lists and keyword list (one item a line).

#include <QString>
#include <QStringList>

// The first 80 items of a category file; raises error 53 when it is missing.
QStringList kategoriedateiLesen(const QString& pfad);
// Every item of a category file, also those beyond 80.
QStringList kategoriedateiAlleLesen(const QString& pfad);
// At most the first 5000 items of the keyword file, empty items skipped; error 53
// when it is missing.
QStringList stichwortdateiLesen(const QString& pfad);
// Every non-empty item of the keyword file, also those beyond 5000.
QStringList stichwortdateiAlleLesen(const QString& pfad);

QString kategoriedateiPfad(int spalte); // 0 expenses (k_a), 1 incomes (k_e)
QString stichwortdateiPfad();
