#include "common/same_content_note.h"

#include "common/folder_copy.h"

#include <QDir>
#include <QFileInfo>

QString Gleichheitsvermerk::dateiname() { return QStringLiteral(".gleiche-kopien"); }

Gleichheitsvermerk::Gleichheitsvermerk(const QString& ordner) : m_vermerke(QDir(ordner).filePath(dateiname())) {}

bool Gleichheitsvermerk::gleicherInhalt(const QString& quelle, const QString& kopie)
{
    const QString name = QFileInfo(kopie).fileName();
    const auto quellkennung = dateikennung(quelle), kopiekennung = dateikennung(kopie);
    // Two names of one file are no copy (sameFileContent).
    const bool zweiDateien = quellkennung && kopiekennung && quellkennung != kopiekennung;
    if (zweiDateien && m_vermerke.vermerkt(name, {*quellkennung, *kopiekennung})) return true;
    const bool gleich = sameFileContent(quelle, kopie);
    // Noted as the files were before the comparison, if they still are: they may have
    // changed meanwhile. The source is written in place and must be unverwechselbar; a
    // snapshot copy never is: it is replaced by a rename or linked anew, which gives it
    // another identity at any age.
    if (gleich && zweiDateien && unverwechselbar(*quellkennung) && dateikennung(quelle) == quellkennung
        && dateikennung(kopie) == kopiekennung)
        m_vermerke.vermerken(name, {*quellkennung, *kopiekennung});
    else
        m_vermerke.vergessen(name);
    return gleich;
}

void Gleichheitsvermerk::kopieVermerken(const QString& quelle, const QString& kopie,
                                       const std::optional<Dateikennung>& quelleVorher)
{
    const QString name = QFileInfo(kopie).fileName();
    const auto kopiekennung = dateikennung(kopie);
    if (quelleVorher && kopiekennung && *kopiekennung != *quelleVorher && unverwechselbar(*quelleVorher)
        && dateikennung(quelle) == quelleVorher)
        m_vermerke.vermerken(name, {*quelleVorher, *kopiekennung});
    else
        m_vermerke.vergessen(name);
}
