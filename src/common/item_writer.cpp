#include "common/item_writer.h"

#include "common/ole_date.h"
#include "common/runtime_error.h"
#include "common/windows1252.h"

#include <QSaveFile>

namespace {
constexpr char zeilenende[] = "\r\n";
}

ItemWriter& ItemWriter::zahl(qint64 wert)
{
    if (wert >= 0) m_bytes += ' ';
    m_bytes += QByteArray::number(wert);
    m_bytes += ' ';
    m_bytes += zeilenende;
    return *this;
}

ItemWriter& ItemWriter::text(const QString& wert)
{
    m_bytes += cp1252::encode(wert);
    m_bytes += zeilenende;
    return *this;
}

ItemWriter& ItemWriter::zitiert(const QString& wert)
{
    // A quote inside cannot be stored in a quoted item; it would end the item early.
    QString ohneAnführung = wert;
    ohneAnführung.replace(QLatin1Char('"'), QLatin1Char('\''));
    m_bytes += '"';
    m_bytes += cp1252::encode(ohneAnführung);
    m_bytes += '"';
    m_bytes += zeilenende;
    return *this;
}

ItemWriter& ItemWriter::datum(double wert)
{
    return text(wert == 0 ? QStringLiteral("00:00:00") : oledate::longText(wert));
}

void ItemWriter::speichern(const QString& pfad) const { dateiErsetzen(pfad, m_bytes); }

void dateiErsetzen(const QString& pfad, const QByteArray& inhalt)
{
    QSaveFile datei(pfad);
    if (!datei.open(QIODevice::WriteOnly)) throw Laufzeitfehler::zugriffsfehler(pfad, datei.errorString());
    if (datei.write(inhalt) != inhalt.size() || !datei.commit())
        throw Laufzeitfehler::zugriffsfehler(pfad, datei.errorString());
}
