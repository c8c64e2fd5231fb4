#include "common/item_writer.h"

#include "common/ole_date.h"
#include "common/runtime_error.h"
#include "safety_net/snapshot_guard.h"
#include "common/windows1252.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <utility>

namespace {
constexpr char zeilenende[] = "\r\n";

// An item never holds a line break: it would end the item there and shift every
// later line of the file by one.
QByteArray einzeilig(const QString& wert)
{
    QByteArray bytes = cp1252::encode(wert);
    bytes.replace("\r\n", " ").replace('\r', ' ').replace('\n', ' ');
    return bytes;
}
// What the item reader would not read back as it stands.
bool brauchtAnführung(QByteArrayView item)
{
    const auto randblank = [](char c) { return c == ' ' || c == '\t'; };
    return !item.isEmpty()
        && (item.contains(',') || item.front() == '"' || randblank(item.front()) || randblank(item.back()));
}
} // namespace

QByteArray alsItem(const QString& text)
{
    QByteArray item = einzeilig(text);
    if (!brauchtAnführung(item)) return item;
    item.replace('"', '\'');
    return brauchtAnführung(item) ? '"' + item + '"' : item;
}

void itemAnhängen(const QString& pfad, const QString& text) { zeileAnhängen(pfad, alsItem(text)); }

ItemWriter& ItemWriter::item(const QString& wert)
{
    m_bytes += alsItem(wert);
    m_bytes += zeilenende;
    return *this;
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
    m_bytes += einzeilig(wert);
    m_bytes += zeilenende;
    return *this;
}

ItemWriter& ItemWriter::zitiert(const QString& wert)
{
    // A quote inside cannot be stored in a quoted item; it would end the item early.
    QString ohneAnführung = wert;
    ohneAnführung.replace(QLatin1Char('"'), QLatin1Char('\''));
    m_bytes += '"';
    m_bytes += einzeilig(ohneAnführung);
    m_bytes += '"';
    m_bytes += zeilenende;
    return *this;
}

ItemWriter& ItemWriter::datum(double wert)
{
    return text(wert == 0 ? QStringLiteral("00:00:00") : oledate::longText(wert));
}

void ItemWriter::speichern(const QString& pfad) const { dateiErsetzen(pfad, m_bytes); }

bool ganzSchreiben(QFileDevice& datei, QByteArrayView bytes)
{
    for (qsizetype geschrieben = 0; geschrieben < bytes.size();) {
        const qint64 n = datei.write(bytes.data() + geschrieben, bytes.size() - geschrieben);
        if (n <= 0) return false;
        geschrieben += n;
    }
    return true;
}

void dateiErsetzen(const QString& pfad, const QByteArray& inhalt)
{
    bool gegeben = false;
    dateiAusTeilenErsetzen(pfad,
                           [&] { return std::exchange(gegeben, true) ? QByteArrayView() : QByteArrayView(inhalt); });
}

void dateiAusTeilenErsetzen(const QString& pfad, const std::function<QByteArrayView()>& nächsterTeil)
{
    // Unbuffered, so every write reports its own failure: Qt's buffered QSaveFile
    // commits a short file when the disk runs full while it flushes. Dropped
    // without commit, it removes its temporary file.
    QSaveFile datei(pfad);
    if (!datei.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) throw Laufzeitfehler::zugriffsfehler(pfad, datei);
    bool leer = true;
    for (QByteArrayView teil; !(teil = nächsterTeil()).isEmpty(); leer = false) {
        if (!ganzSchreiben(datei, teil)) {
            const Laufzeitfehler fehler = Laufzeitfehler::zugriffsfehler(pfad, datei);
            datei.cancelWriting(); // the old file stays
            throw fehler;
        }
    }
    if (!datei.commit()) throw Laufzeitfehler::zugriffsfehler(pfad, datei);
    // Emptied by the program itself: its copies may follow it.
    if (leer) kopienschutz::leerGeschrieben(pfad);
}

bool dateiHältBereits(const QString& pfad, const QByteArray& inhalt)
{
    QFile datei(pfad);
    if (datei.size() != inhalt.size() || !datei.open(QIODevice::ReadOnly)) return false;
    return datei.readAll() == inhalt;
}

void textAnhängen(const QString& pfad, const QByteArray& bytes)
{
    const bool warDa = QFileInfo::exists(pfad);
    QFile datei(pfad);
    if (!datei.open(QIODevice::WriteOnly | QIODevice::Append | QIODevice::Unbuffered))
        throw Laufzeitfehler::zugriffsfehler(pfad, datei);
    const qint64 alteLänge = datei.size();
    if (ganzSchreiben(datei, bytes)) return;
    // Part of a line would glue the next append to it: the file goes back to what it was.
    const Laufzeitfehler fehler = Laufzeitfehler::zugriffsfehler(pfad, datei);
    if (warDa) datei.resize(alteLänge);
    else datei.remove();
    throw fehler;
}

void zeileAnhängen(const QString& pfad, const QByteArray& zeile) { textAnhängen(pfad, zeile + zeilenende); }

void zeileAnhängen(const QString& pfad, const QString& zeile) { zeileAnhängen(pfad, cp1252::encode(zeile)); }
