#include "common/item_reader.h"

#include "common/bookkeeping_file.h"
#include "common/ole_date.h"
#include "common/runtime_error.h"
#include "common/windows1252.h"

#include "platform/services.h"

#include <cmath>
#include <limits>

ItemReader::ItemReader(QByteArray bytes) : m_bytes(std::move(bytes)) {}

ItemReader ItemReader::ausDatei(const QString& pfad)
{
    // Read as a regular file: a pipe would keep the reader waiting, a device never end.
    return ItemReader(gewöhnlicheDateiLesen(pfad, std::numeric_limits<qint64>::max()));
}

QByteArray ItemReader::rohesItem()
{
    const qsizetype ende = m_bytes.size();
    while (m_pos < ende && (m_bytes[m_pos] == ' ' || m_bytes[m_pos] == '\t')) ++m_pos;
    if (m_pos >= ende)
        throw Laufzeitfehler(Laufzeitfehler::EinlesenHinterDateiende, QStringLiteral("Einlesen hinter Dateiende."));

    auto überZeilenende = [&] {
        if (m_pos < ende && m_bytes[m_pos] == '\r') ++m_pos;
        if (m_pos < ende && m_bytes[m_pos] == '\n') ++m_pos;
    };

    QByteArray item;
    if (m_bytes[m_pos] == '"') {
        const qsizetype anfang = ++m_pos;
        while (m_pos < ende && m_bytes[m_pos] != '"') ++m_pos;
        item = m_bytes.mid(anfang, m_pos - anfang);
        if (m_pos < ende) ++m_pos; // closing quote
        // Whatever follows the closing quote up to the item's end is dropped.
        while (m_pos < ende && m_bytes[m_pos] != ',' && m_bytes[m_pos] != '\r' && m_bytes[m_pos] != '\n') ++m_pos;
    } else {
        const qsizetype anfang = m_pos;
        while (m_pos < ende && m_bytes[m_pos] != ',' && m_bytes[m_pos] != '\r' && m_bytes[m_pos] != '\n') ++m_pos;
        qsizetype schluss = m_pos; // the blanks before the item's end are no part of it
        while (schluss > anfang && (m_bytes[schluss - 1] == ' ' || m_bytes[schluss - 1] == '\t')) --schluss;
        item = m_bytes.mid(anfang, schluss - anfang);
    }
    if (m_pos < ende && m_bytes[m_pos] == ',') ++m_pos;
    else überZeilenende();
    return item;
}

QString ItemReader::text()
{
    const QByteArray item = rohesItem();
    return cp1252::decode(m_höchstlänge >= 0 ? item.left(m_höchstlänge) : item);
}

qint64 ItemReader::zahl()
{
    const QByteArray item = rohesItem().trimmed();
    if (item.isEmpty()) return 0;
    bool ok = false;
    const qint64 wert = item.toLongLong(&ok);
    if (ok) return wert;
    const double gebrochen = item.toDouble(&ok);
    if (!ok) throw Laufzeitfehler(Laufzeitfehler::Typenunverträglich, QStringLiteral("Typen unverträglich"));
    // "nan", "inf" or 1e300 in a damaged file: no 64-bit number, so the file counts as damaged.
    if (!(std::fabs(gebrochen) < 9.2e18)) throw Laufzeitfehler(Laufzeitfehler::Überlauf, QStringLiteral("Überlauf"));
    return qRound64(gebrochen);
}

double ItemReader::datum()
{
    const QString item = text().trimmed();
    if (item.isEmpty() || item == QLatin1String("00:00:00")) return 0;
    const auto gelesen = oledate::parse(item, platform::services().clock->today().year());
    if (!gelesen) throw Laufzeitfehler(Laufzeitfehler::Typenunverträglich, QStringLiteral("Typen unverträglich"));
    return oledate::fromQDate(*gelesen);
}
