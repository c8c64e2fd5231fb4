/*
 * Loads one line per name into a hash: the name, a tab, then five blank-separated numbers per
 * identity. vermerken and vergessen change the hash and mark it changed, and speichern writes
 * every line back only then. A line that does not parse is dropped on load, and a failed write is
 * ignored.
 */
#include "common/identity_notes.h"

#include "common/bookkeeping_file.h"
#include "common/runtime_error.h"

#include <QFile>
#include <QFileInfo>

namespace {

constexpr int zahlenJeKennung = 5;
constexpr qint64 höchstensBytes = 1 << 20;

std::optional<QList<Dateikennung>> kennungenAus(const QByteArray& text)
{
    const QList<QByteArray> felder = text.split(' ');
    // The text must hold whole groups of five numbers: 10 fields give two identities, while 7
    // fields reject the whole line. Two blanks in a row give an empty field, which fails the
    // number check.
    if (felder.isEmpty() || felder.size() % zahlenJeKennung != 0) return std::nullopt;
    QList<qint64> z;
    for (const QByteArray& feld : felder) {
        bool ok = false;
        z << feld.toLongLong(&ok);
        if (!ok) return std::nullopt;
    }
    QList<Dateikennung> kennungen;
    for (qsizetype i = 0; i < z.size(); i += zahlenJeKennung)
        kennungen << Dateikennung{z[i], z[i + 1], z[i + 2], z[i + 3], z[i + 4]};
    return kennungen;
}

QByteArray text(const QList<Dateikennung>& kennungen)
{
    QList<QByteArray> felder;
    for (const Dateikennung& k : kennungen)
        for (const qint64 zahl : {k.gerät, k.knoten, k.größe, k.geschriebenNs, k.geändertNs})
            felder << QByteArray::number(zahl);
    return felder.join(' ');
}

} // namespace

Kennungsvermerke::Kennungsvermerke(const QString& datei) : m_datei(datei)
{
    const std::optional<QByteArray> inhalt = verwaltungsdateiLesen(datei, höchstensBytes);
    if (!inhalt) return;
    for (const QByteArray& zeile : inhalt->split('\n')) {
        const qsizetype tab = zeile.indexOf('\t');
        // Skips lines with no tab and lines with an empty name, such as the empty piece after the
        // final line break.
        if (tab <= 0) continue;
        if (const auto kennungen = kennungenAus(zeile.mid(tab + 1)))
            m_vermerke.insert(QString::fromUtf8(zeile.left(tab)), *kennungen);
    }
}

bool Kennungsvermerke::vermerkt(const QString& name, const QList<Dateikennung>& kennungen) const
{
    const auto vermerk = m_vermerke.constFind(name);
    return vermerk != m_vermerke.cend() && *vermerk == kennungen;
}

void Kennungsvermerke::vermerken(const QString& name, const QList<Dateikennung>& kennungen)
{
    if (kennungen.isEmpty() || name.isEmpty() || name.contains(QLatin1Char('\t')) || name.contains(QLatin1Char('\n'))) {
        vergessen(name);
        return;
    }
    // An unchanged note leaves m_geändert as it is, so speichern has nothing new to write.
    if (vermerkt(name, kennungen)) return;
    m_vermerke.insert(name, kennungen);
    m_geändert = true;
}

void Kennungsvermerke::vergessen(const QString& name)
{
    if (m_vermerke.remove(name)) m_geändert = true;
}

void Kennungsvermerke::speichern()
{
    // A missing folder skips the write and keeps m_geändert set, so a later speichern tries again.
    if (!m_geändert || !QFileInfo(QFileInfo(m_datei).absolutePath()).isDir()) return;
    QByteArray inhalt;
    for (auto vermerk = m_vermerke.cbegin(); vermerk != m_vermerke.cend(); ++vermerk)
        inhalt += vermerk.key().toUtf8() + '\t' + text(vermerk.value()) + '\n';
    try {
        verwaltungsdateiSchreiben(m_datei, inhalt);
    } catch (const Laufzeitfehler&) {
    }
    // Cleared after a failed write too, so that write is not tried again.
    m_geändert = false;
}
