/*
 * Stores and reads an import profile as a text of up to 13 lines. profilBytes writes the path, the
 * separator, the header line, the header flag and the nine column choices in that order, and
 * profilLesen reads them back by line position. The other functions find profile files in a
 * folder, build and strip their names, and check a typed name before it becomes a file.
 */
#include "exchange/import_profile.h"

#include "common/item_writer.h"
#include "common/leading_number.h"
#include "common/windows1252.h"

#include <QDir>

QByteArray profilBytes(const Importprofil& p)
{
    ItemWriter w;
    w.text(p.importdatei).text(p.trenner).zahl(p.kopfzeile).zahl(p.ohnekopfzeile);
    for (int spalte : p.spalten) w.zahl(spalte);
    return w.bytes();
}

Profillesung profilLesen(const QByteArray& bytes)
{
    Profillesung l;
    qsizetype pos = 0;
    // Reading stops after 13 lines, so any further lines are ignored; a final line end adds no
    // empty line.
    while (pos < bytes.size() && l.zeilen < profilzeilen) {
        qsizetype ende = bytes.indexOf('\n', pos);
        if (ende < 0) ende = bytes.size();
        QByteArrayView zeile(bytes.constData() + pos, ende - pos);
        if (zeile.endsWith('\r')) zeile.chop(1);
        pos = ende + 1;
        const QString text = cp1252::decode(zeile);
        Importprofil& p = l.profil;
        switch (l.zeilen) {
        case 0: p.importdatei = text; break;
        case 1: p.trenner = text; break;
        case 2: p.kopfzeile = führendeGanzzahl(text); break;
        case 3: p.ohnekopfzeile = führendeGanzzahl(text); break;
        default: p.spalten[size_t(l.zeilen - 4)] = führendeGanzzahl(text); break;
        }
        ++l.zeilen;
    }
    return l;
}

QStringList profildateienSuchen(const QString& ordner)
{
    QStringList namen;
    for (const QString& name : QDir(ordner).entryList({QStringLiteral("*") + profilendung}, QDir::Files))
        if (name.endsWith(profilendung)) namen << name;
    return namen;
}

QString profilpfad(const QString& ordner, const QString& name) { return ordner + QLatin1Char('/') + name + profilendung; }

QString profilnameAus(const QString& dateiname) { return dateiname.chopped(profilendung.size()); }

bool profilnameZulässig(const QString& name)
{
    if (name.trimmed().isEmpty() || name.startsWith(QLatin1Char('.'))) return false;
    for (QChar c : name)
        if (c.unicode() < 32 || c.unicode() == 127 || QStringLiteral("\\/:*?\"<>|").contains(c)) return false;
    return true;
}
