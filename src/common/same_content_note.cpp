#include "common/same_content_note.h"

#include "common/folder_copy.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace {

constexpr int zahlenJeZeile = 10;

QList<qint64> zahlen(const Dateikennung& k) { return {k.gerät, k.knoten, k.größe, k.geschriebenNs, k.geändertNs}; }

Dateikennung kennungAus(const QList<qint64>& z, qsizetype ab) { return {z[ab], z[ab + 1], z[ab + 2], z[ab + 3], z[ab + 4]}; }

} // namespace

QString Gleichheitsvermerk::dateiname() { return QStringLiteral(".gleiche-kopien"); }

Gleichheitsvermerk::Gleichheitsvermerk(const QString& ordner) : m_ordner(ordner)
{
    QFile datei(QDir(ordner).filePath(dateiname()));
    if (!datei.open(QIODevice::ReadOnly)) return;
    // Small: one line per data file. A line that does not parse is dropped, its pair read again.
    for (const QByteArray& zeile : datei.read(1 << 20).split('\n')) {
        const QList<QByteArray> teile = zeile.split('\t');
        if (teile.size() != 2) continue;
        const QList<QByteArray> felder = teile[1].split(' ');
        if (felder.size() != zahlenJeZeile) continue;
        QList<qint64> z;
        for (const QByteArray& feld : felder) {
            bool ok = false;
            z << feld.toLongLong(&ok);
            if (!ok) break;
        }
        if (z.size() != zahlenJeZeile) continue;
        m_paare.insert(QString::fromUtf8(teile[0]), Paar{kennungAus(z, 0), kennungAus(z, 5)});
    }
}

bool Gleichheitsvermerk::gleicherInhalt(const QString& quelle, const QString& kopie)
{
    const QString name = QFileInfo(kopie).fileName();
    const auto quellkennung = dateikennung(quelle), kopiekennung = dateikennung(kopie);
    const bool vermerkbar = quellkennung && kopiekennung && quellkennung != kopiekennung;
    if (vermerkbar) {
        const auto vermerkt = m_paare.constFind(name);
        if (vermerkt != m_paare.cend() && *vermerkt == Paar{*quellkennung, *kopiekennung}) return true;
    }
    const bool gleich = sameFileContent(quelle, kopie);
    // Noted only as the files were before the comparison: they may have changed meanwhile.
    const bool merken = gleich && vermerkbar && unverwechselbar(*quellkennung) && unverwechselbar(*kopiekennung)
                        && dateikennung(quelle) == quellkennung && dateikennung(kopie) == kopiekennung
                        && !name.contains(QLatin1Char('\t')) && !name.contains(QLatin1Char('\n'));
    if (merken) {
        m_paare.insert(name, Paar{*quellkennung, *kopiekennung});
        m_geändert = true;
    } else if (m_paare.remove(name)) {
        m_geändert = true;
    }
    return gleich;
}

void Gleichheitsvermerk::speichern()
{
    if (!m_geändert || !QFileInfo(m_ordner).isDir()) return;
    QByteArray inhalt;
    for (auto paar = m_paare.cbegin(); paar != m_paare.cend(); ++paar) {
        QList<QByteArray> felder;
        for (const qint64 zahl : zahlen(paar->quelle) + zahlen(paar->kopie)) felder << QByteArray::number(zahl);
        inhalt += paar.key().toUtf8() + '\t' + felder.join(' ') + '\n';
    }
    QSaveFile datei(QDir(m_ordner).filePath(dateiname()));
    if (datei.open(QIODevice::WriteOnly) && datei.write(inhalt) == inhalt.size()) datei.commit();
    m_geändert = false;
}
