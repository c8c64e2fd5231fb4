#pragma once
// Occurrences of recurring bookings in the mode "am Buchungstag": created by the
// overview's scan when their day has come, after asking once per occurrence.
// QtCore only.

#include "common/booking_record.h"

#include <QDate>
#include <QSet>
#include <QString>
#include <functional>
#include <memory>
#include <optional>

// The highest origin record whose link still fits the 16-bit field.
inline constexpr qint64 höchsterUrsprung = 65520;

// Link stored in an occurrence's `wiederkehr`: r + 15 as an unsigned 16-bit value.
qint16 wiederkehrVerweis(qint64 ursprung);
// Origin record of an occurrence's link (value − 15, or value + 65521 when negative).
qint64 ursprungAusVerweis(qint16 verweis);

// Last day of a series from `letztebuchung` ("dd.mm.yyyy" in the first ten
// characters), as a whole day number. None when the first two characters do not
// read as a number above 0, and also when the text is no valid date.
std::optional<qint64> letzterSerientag(const QString& letztebuchung, int aktuellesJahr);

// The question for one occurrence: the text of its type, an empty line, the summary line.
QString wiederkehrFrage(const Buchungssatz& vorkommen, QChar dezimaltrenner, QChar tausendertrenner);

// The occurrences the booking file holds, by link and day: read in one pass the
// first time a run asks, then kept up to date with the run's own appends.
class VorhandeneVorkommen {
public:
    bool enthält(const QString& pfad, qint16 verweis, qint64 tag);
    void hinzufügen(qint16 verweis, qint64 tag) { m_vorkommen.insert(schlüssel(verweis, tag)); }

private:
    static qint64 schlüssel(qint16 verweis, qint64 tag) { return tag * 65536 + quint16(verweis); }
    bool m_gelesen = false;
    QSet<qint64> m_vorkommen;
};

struct Wiederkehrlauf {
    qint64 letzterlauf = 0;                               // day of the last run, exclusive
    qint64 heute = 0;                                     // day the main window was loaded
    std::function<QDate()> systemdatum;                   // asked at every test
    std::function<bool(const QString& frage)> übernehmen; // false only for "No"
    // An occurrence already in the file is not offered again: a run whose end was
    // not recorded (a full disk, a crash) is repeated without doubling it.
    std::shared_ptr<VorhandeneVorkommen> vorhanden = std::make_shared<VorhandeneVorkommen>();
};

// The run of the overview: today from the clock, the questions as Yes/No boxes.
Wiederkehrlauf wiederkehrlaufMitRückfrage(qint64 letzterlauf, qint64 heute);

// Offers every due occurrence of the origin at record `nummer` in order and appends
// the accepted ones to the booking file. Returns how many were appended.
int fälligeBuchungenAnbieten(const QString& pfad, qint64 nummer, const Buchungssatz& ursprung,
                             const Wiederkehrlauf& lauf);
