#pragma once
// The scans of the year and the twenty-year overview: one pass over the booking
// file, the booking filter, exact sums per month or per year; on the same pass the
// keyword filter list when asked (the activation needs both). QtCore only.

#include "charts/booking_filter.h"
#include "charts/filter_lists.h"
#include "common/betrag.h"

#include <QString>
#include <functional>
#include <vector>

namespace jahreswerte {

struct Summen {
    std::vector<Betrag> einnahmen, ausgaben; // one per chart row
    bool gezählt = false;                    // a booking passed the filter (the amount note is written)
    bool operator==(const Summen&) const = default;
};

struct Monatsanfrage {
    QString pfad; // the booking file
    int jahr = 0;
    qint64 heute = 0; // day number; later bookings do not count
    Listenfilter filter;
    int tagesgrenze = 0; // 1-31: only days up to it in every month; 0 off
};

// Called between blocks of records while a pass goes on: a window may show that the wait lasts.
using Zwischenstand = std::function<void()>;

// The twelve months of one year; `stichwörter` sees every record on the same pass.
Summen monatssummen(const Monatsanfrage& anfrage, Stichwortsammler* stichwörter = nullptr,
                    const Zwischenstand& zwischenstand = {});

struct Jahresanfrage {
    QString pfad;
    qint64 heute = 0;
    Listenfilter filter;
    // The day window, as days of the leap year 2004 (1 = 1 January, 366 = 31 December).
    int vonTag = 1;
    int bisTag = 366;
};

struct Jahressummen : Summen {
    int startjahr = 0; // the year of row 1 of 20
    bool operator==(const Jahressummen&) const = default;
};

inline constexpr int zwanzigJahre = 20;

// Twenty years from the oldest booking's year, or the last twenty up to this year;
// `stichwörter` sees every record on the same pass.
Jahressummen jahressummen(const Jahresanfrage& anfrage, Stichwortsammler* stichwörter = nullptr,
                          const Zwischenstand& zwischenstand = {});

// Day of the year 2004 of a day and month; 0 for no such day.
int tagImSchaltjahr(int monat, int tag);

} // namespace jahreswerte
