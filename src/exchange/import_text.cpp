#include "exchange/import_text.h"

#include "common/windows1252.h"

#include <QStringDecoder>

namespace importtext {

namespace {

bool nurAscii(QByteArrayView bytes)
{
    for (char c : bytes)
        if (static_cast<unsigned char>(c) >= 0x80) return false;
    return true;
}

std::optional<QString> alsUtf8(QByteArrayView bytes)
{
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString text = decoder.decode(bytes);
    if (decoder.hasError()) return std::nullopt;
    return text;
}

} // namespace

QString dekodieren(QByteArrayView bytes)
{
    if (bytes.startsWith("\xEF\xBB\xBF")) return QString::fromUtf8(bytes.sliced(3));
    if (bytes.startsWith("\xFF\xFE") || bytes.startsWith("\xFE\xFF")) {
        QStringDecoder decoder(bytes.startsWith("\xFF\xFE") ? QStringDecoder::Utf16LE : QStringDecoder::Utf16BE);
        return decoder.decode(bytes.sliced(2));
    }
    // Windows-1252 text with umlauts is practically never valid UTF-8.
    if (!nurAscii(bytes))
        if (auto utf8 = alsUtf8(bytes)) return *utf8;
    return cp1252::decode(bytes);
}

QStringList zeilen(const QString& text)
{
    QStringList ergebnis;
    if (text.isEmpty()) return ergebnis;
    const bool anführungAusgeglichen = text.count(QLatin1Char('"')) % 2 == 0;
    bool inAnführung = false;
    QString zeile;
    const qsizetype n = text.size();
    for (qsizetype i = 0; i < n; ++i) {
        const QChar c = text[i];
        if (c == u'\r' || c == u'\n') {
            if (c == u'\r' && i + 1 < n && text[i + 1] == u'\n') ++i;
            if (inAnführung) {
                zeile += QLatin1Char(' ');
            } else {
                ergebnis << zeile;
                zeile.clear();
            }
            continue;
        }
        if (c == u'"' && anführungAusgeglichen) inAnführung = !inAnführung;
        zeile += c;
    }
    ergebnis << zeile;
    return ergebnis;
}

Felder felder(const QString& zeile, const QString& trenner)
{
    Felder ergebnis;
    if (zeile.isEmpty()) return ergebnis;
    if (trenner.isEmpty()) {
        ergebnis.werte << QString(zeile).remove(QLatin1Char('"'));
        return ergebnis;
    }
    const qsizetype n = zeile.size();
    qsizetype pos = 0;
    while (true) {
        QString wert;
        qsizetype ende; // where the separator after this field starts, -1 at the line's end
        if (pos < n && zeile[pos] == u'"') {
            qsizetype i = pos + 1;
            bool geschlossen = false;
            while (i < n) {
                if (zeile[i] == u'"') {
                    if (i + 1 < n && zeile[i + 1] == u'"') {
                        wert += QLatin1Char('"');
                        i += 2;
                        continue;
                    }
                    geschlossen = true;
                    ++i;
                    break;
                }
                wert += zeile[i++];
            }
            if (!geschlossen) {
                ende = -1;
            } else {
                ende = zeile.indexOf(trenner, i);
                wert += zeile.mid(i, ende < 0 ? -1 : ende - i).remove(QLatin1Char('"'));
            }
        } else {
            ende = zeile.indexOf(trenner, pos);
            const QString roh = zeile.mid(pos, ende < 0 ? -1 : ende - pos);
            // The piece after the last separator is a field only when it holds something.
            if (ende < 0 && roh.isEmpty()) break;
            wert = QString(roh).remove(QLatin1Char('"'));
        }
        if (ergebnis.werte.size() > höchsterFeldindex) {
            ergebnis.zuViele = true;
            break;
        }
        ergebnis.werte << wert;
        if (ende < 0) break;
        pos = ende + trenner.size();
    }
    return ergebnis;
}

QString ohneRandblanks(const QString& text)
{
    qsizetype anfang = 0;
    qsizetype ende = text.size();
    while (anfang < ende && text[anfang] == u' ') ++anfang;
    while (ende > anfang && text[ende - 1] == u' ') --ende;
    return text.mid(anfang, ende - anfang);
}

} // namespace importtext
