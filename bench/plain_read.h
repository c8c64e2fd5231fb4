#pragma once
// The yardstick of the benchmarks: reads the file in large blocks into one buffer
// used again at every call, as a plain read loop would, and touches every record,
// decoding nothing.

#include "common/booking_record.h"

#include <QFile>
#include <vector>

inline qint64 plainRead(const QString& pfad)
{
    QFile datei(pfad);
    if (!datei.open(QIODevice::ReadOnly | QIODevice::Unbuffered)) return 0;
    static std::vector<char> puffer(2048 * Buchungssatz::länge);
    qint64 summe = 0;
    for (qint64 n; (n = datei.read(puffer.data(), qint64(puffer.size()))) > 0;)
        for (qint64 i = 0; i < n; i += Buchungssatz::länge) summe += puffer[size_t(i)];
    return summe;
}
