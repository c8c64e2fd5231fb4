#include "startup/book_list.h"

#include "common/item_reader.h"
#include "common/item_writer.h"
#include "common/runtime_error.h"
#include "common/shared_state.h"
#include "common/windows1252.h"
#include "platform/services.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSet>

#include <algorithm>
#include <utility>
#include <vector>

namespace {

constexpr int dateiVorhanden = 58; // "file already exists"

// The longest name a file system takes for one path component, in bytes.
constexpr qsizetype längsterDateiname = 255;

QString inOrdner(const QString& folder, const QString& file) { return folder + QLatin1Char('/') + file; }

QString gefaltet(const QString& name) { return name.toCaseFolded(); }

bool trifftGemeinsameDatei(const QString& file, QString* welche = nullptr)
{
    const QString f = gefaltet(file);
    for (const QString& gemeinsam : sharedDataFiles()) {
        const bool trifft =
            gemeinsam.startsWith(QLatin1Char('*')) ? f.endsWith(gefaltet(gemeinsam.mid(1))) : f == gefaltet(gemeinsam);
        if (trifft) {
            if (welche) *welche = gemeinsam.startsWith(QLatin1Char('*')) ? file : gemeinsam;
            return true;
        }
    }
    return false;
}

// Windows treats these as devices whatever the extension.
bool istGerätename(const QString& name)
{
    static const QStringList geräte{QStringLiteral("CON"), QStringLiteral("PRN"), QStringLiteral("AUX"),
                                    QStringLiteral("NUL")};
    const QString gross = name.toUpper();
    if (geräte.contains(gross)) return true;
    if (gross.size() == 4 && (gross.startsWith(QLatin1String("COM")) || gross.startsWith(QLatin1String("LPT"))))
        return gross[3] >= QLatin1Char('1') && gross[3] <= QLatin1Char('9');
    return false;
}

bool hatSteuerzeichen(const QString& name)
{
    for (const QChar c : name)
        if (c.category() == QChar::Other_Control) return true;
    return false;
}

// The other books' files, case-folded.
QSet<QString> fremdeDateien(const QString& name, const QStringList& otherBooks)
{
    QSet<QString> dateien;
    for (const QString& buch : otherBooks) {
        if (buch == name) continue;
        for (const QString& datei : Buchdateien(buch)) dateien.insert(gefaltet(datei));
    }
    return dateien;
}

bool dieselbeDatei(const QString& a, const QString& b)
{
    return a.compare(b, Qt::CaseInsensitive) == 0 && QFileInfo(a) == QFileInfo(b);
}

} // namespace

QString bookListPath() { return inOrdner(zustand().datenpfad, QStringLiteral("db.dat")); }

Buchliste readBookList(const QString& path)
{
    ItemReader leser = ItemReader::ausDatei(path);
    Buchliste liste;
    bool ersteZeile = true;
    while (!leser.amEnde()) {
        QString name;
        try {
            name = leser.text();
        } catch (const Laufzeitfehler& fehler) {
            if (fehler.nummer() != Laufzeitfehler::EinlesenHinterDateiende) throw;
            break; // only blanks after the last line
        }
        if (ersteZeile) liste.current = name;
        else if (!name.isEmpty()) liste.books.append(name);
        ersteZeile = false;
    }
    return liste;
}

void writeBookList(const QString& path, const Buchliste& list)
{
    ItemWriter schreiber;
    schreiber.text(list.current);
    for (const QString& buch : list.books) schreiber.text(buch);
    dateiErsetzen(path, schreiber.bytes());
}

const std::array<QString, 7>& bookFileSuffixes()
{
    static const std::array<QString, 7> endungen{
        QStringLiteral(".dat"),    QStringLiteral("_db.dat"),  QStringLiteral("k_a.dat"), QStringLiteral("k_e.dat"),
        QStringLiteral("opt.dat"), QStringLiteral("opt1.dat"), QStringLiteral("st.dat")};
    return endungen;
}

QStringList Buchdateien(const QString& name)
{
    QStringList dateien;
    for (const QString& endung : bookFileSuffixes()) dateien.append(name + endung);
    return dateien;
}

const QStringList& sharedDataFiles()
{
    static const QStringList dateien{
        QStringLiteral("db.dat"),       QStringLiteral("tips.dat"),    QStringLiteral("sich.dat"),
        QStringLiteral("upd.dat"),      QStringLiteral("m1.dat"),      QStringLiteral("m2.dat"),
        QStringLiteral("err.dat"),      QStringLiteral("artikel.dat"), QStringLiteral("artikel1.dat"),
        QStringLiteral("resizneu.dat"), QStringLiteral("resiz.dat"),   QStringLiteral("1.dat"),
        QStringLiteral("dpf.dat"),      QStringLiteral("*_yy.dat"),    QStringLiteral("*_yy_gelöscht.dat")};
    return dateien;
}

bool hasForbiddenCharacter(const QString& name)
{
    static const QString verboten = QStringLiteral(",.\\/:*?\"<>|");
    for (const QChar c : name)
        if (verboten.contains(c)) return true;
    return false;
}

NameCheck checkBookName(const QString& name, const QStringList& otherBooks)
{
    if (name.isEmpty()) return {NameProblem::Empty, {}};
    if (hasForbiddenCharacter(name)) return {NameProblem::ForbiddenCharacter, {}};
    if (name.front().isSpace() || name.back().isSpace()) return {NameProblem::OuterBlank, {}};
    if (cp1252::decode(cp1252::encode(name)) != name) return {NameProblem::NotStorable, {}};
    qsizetype längste = 0;
    for (const QString& datei : Buchdateien(name)) längste = std::max(längste, QFile::encodeName(datei).size());
    if (hatSteuerzeichen(name) || istGerätename(name) || längste > längsterDateiname)
        return {NameProblem::NotAFileName, {}};

    for (const QString& datei : Buchdateien(name)) {
        QString gemeinsam;
        if (trifftGemeinsameDatei(datei, &gemeinsam)) return {NameProblem::OverlapsSharedFile, gemeinsam};
    }
    QSet<QString> eigene;
    for (const QString& datei : Buchdateien(name)) eigene.insert(gefaltet(datei));
    for (const QString& buch : otherBooks) {
        for (const QString& datei : Buchdateien(buch))
            if (eigene.contains(gefaltet(datei))) return {NameProblem::OverlapsBook, buch};
    }
    return {};
}

namespace {

QString nameExistsText()
{
    return QStringLiteral("Der von Ihnen vergebene Haushaltsbuch-Name ist bereits vorhanden.\r\n\r\nGeben Sie bitte "
                          "einen anderen Namen ein oder löschen Sie das entsprechende alte Haushaltsbuch.");
}

QString forbiddenCharactersText()
{
    return QStringLiteral("Der Name darf keines der folgenden Zeichen enthalten:\r\n. , \\ / : * ? \" < > |");
}

} // namespace

QString refusalText(const QString& name, const NameCheck& check)
{
    const QString anderer = QStringLiteral("Geben Sie bitte einen anderen Namen ein.");
    switch (check.problem) {
    case NameProblem::OuterBlank:
        return QStringLiteral("Der Name darf nicht mit einem Leerzeichen beginnen oder enden.");
    case NameProblem::NotStorable:
        return QStringLiteral("Der Name '") + name
            + QStringLiteral("' enthält Zeichen, die in der Haushaltsbuch-Liste nicht gespeichert werden können.")
            + QStringLiteral("\r\n\r\n") + anderer;
    case NameProblem::NotAFileName:
        return QStringLiteral("Der Name '") + name + QStringLiteral("' kann nicht als Dateiname verwendet werden.")
            + QStringLiteral("\r\n\r\n") + anderer;
    case NameProblem::OverlapsSharedFile:
        return QStringLiteral("Der Name '") + name
            + QStringLiteral("' kann nicht verwendet werden, da eine Datei dieses Haushaltsbuchs mit der "
                             "gemeinsamen Datei '")
            + check.conflict + QStringLiteral("' des Programms zusammenfallen würde.\r\n\r\n") + anderer;
    case NameProblem::OverlapsBook:
        return QStringLiteral("Der Name '") + name
            + QStringLiteral("' kann nicht verwendet werden, da eine Datei dieses Haushaltsbuchs mit einer Datei des "
                             "Haushaltsbuchs '")
            + check.conflict + QStringLiteral("' zusammenfallen würde.") + QStringLiteral("\r\n\r\n") + anderer;
    case NameProblem::None:
    case NameProblem::Empty:
    case NameProblem::ForbiddenCharacter: break;
    }
    return {};
}

NameVerdict judgeBookName(const QString& name, const QStringList& otherBooks, const QString& forbiddenTitle,
                          const QString& refusalTitle)
{
    using namespace platform;
    if (otherBooks.contains(name)) {
        MsgBox(nameExistsText(), vbExclamation | vbOKOnly, QStringLiteral("Haushaltsbuch vorhanden"));
        return NameVerdict::Listed;
    }
    const NameCheck check = checkBookName(name, otherBooks);
    if (check) return NameVerdict::Accepted;
    if (check.problem == NameProblem::ForbiddenCharacter)
        MsgBox(forbiddenCharactersText(), vbExclamation | vbOKOnly, forbiddenTitle);
    else MsgBox(refusalText(name, check), vbExclamation | vbOKOnly, refusalTitle);
    return NameVerdict::Refused;
}

QStringList ownBookFiles(const QString& name, const QStringList& otherBooks)
{
    const QSet<QString> fremde = fremdeDateien(name, otherBooks);
    QStringList eigene;
    for (const QString& datei : Buchdateien(name))
        if (!fremde.contains(gefaltet(datei)) && !trifftGemeinsameDatei(datei)) eigene.append(datei);
    return eigene;
}

QString occupiedRenameTarget(const QString& folder, const QString& from, const QString& to,
                             const QStringList& otherBooks)
{
    for (const QString& datei : ownBookFiles(from, otherBooks)) {
        const QString quelle = inOrdner(folder, datei);
        if (!QFileInfo::exists(quelle)) continue;
        const QString ziel = inOrdner(folder, to + datei.mid(from.size()));
        if (QFileInfo(ziel).exists() || QFileInfo(ziel).isSymLink()) {
            if (!dieselbeDatei(quelle, ziel)) return ziel;
        }
    }
    return {};
}

void renameBookFiles(const QString& folder, const QString& from, const QString& to, const QStringList& otherBooks,
                     const FileRenamer& rename)
{
    const FileRenamer umbenennen =
        rename ? rename : [](const QString& a, const QString& b) { return QFile::rename(a, b); };
    const QString belegt = occupiedRenameTarget(folder, from, to, otherBooks);
    if (!belegt.isEmpty())
        throw Laufzeitfehler(dateiVorhanden,
                             QStringLiteral("Die Datei %1 ist bereits vorhanden. Das Haushaltsbuch "
                                            "wurde nicht umbenannt.")
                                 .arg(QDir::toNativeSeparators(belegt)));

    std::vector<std::pair<QString, QString>> erledigt;
    for (const QString& datei : ownBookFiles(from, otherBooks)) {
        const QString quelle = inOrdner(folder, datei);
        if (!QFileInfo::exists(quelle)) continue;
        const QString ziel = inOrdner(folder, to + datei.mid(from.size()));
        if (umbenennen(quelle, ziel)) {
            erledigt.emplace_back(quelle, ziel);
            continue;
        }
        QStringList nichtZurück;
        for (auto it = erledigt.rbegin(); it != erledigt.rend(); ++it)
            if (!umbenennen(it->second, it->first)) nichtZurück.append(QDir::toNativeSeparators(it->second));
        QString text = QStringLiteral("Die Datei %1 konnte nicht in %2 umbenannt werden. Das Haushaltsbuch wurde "
                                      "nicht umbenannt.")
                           .arg(QDir::toNativeSeparators(quelle), QDir::toNativeSeparators(ziel));
        if (!nichtZurück.isEmpty())
            text += QStringLiteral(" Folgende Dateien tragen noch den neuen Namen: ")
                + nichtZurück.join(QStringLiteral(", "));
        throw Laufzeitfehler(Laufzeitfehler::PfadDateiZugriffsfehler, text);
    }
}

QStringList deleteBookFiles(const QString& folder, const QString& name, const QStringList& otherBooks)
{
    QStringList gelöscht;
    for (const QString& datei : ownBookFiles(name, otherBooks)) {
        QFile f(inOrdner(folder, datei));
        if (!f.exists()) continue;
        if (!f.remove()) throw Laufzeitfehler::zugriffsfehler(QDir::toNativeSeparators(f.fileName()), f.errorString());
        gelöscht.append(datei);
    }
    return gelöscht;
}

void copyBookFiles(const QString& folder, const QString& from, const QString& to, const QStringList& suffixes)
{
    for (const QString& endung : suffixes) {
        QFile quelle(inOrdner(folder, from + endung));
        if (!quelle.exists()) continue;
        if (!quelle.open(QIODevice::ReadOnly))
            throw Laufzeitfehler::zugriffsfehler(QDir::toNativeSeparators(quelle.fileName()), quelle.errorString());
        dateiErsetzen(inOrdner(folder, to + endung), quelle.readAll());
    }
}

void createBookingFile(const QString& folder, const QString& name)
{
    QFile datei(inOrdner(folder, name + QStringLiteral("_db.dat")));
    if (!datei.open(QIODevice::ReadWrite))
        throw Laufzeitfehler::zugriffsfehler(QDir::toNativeSeparators(datei.fileName()), datei.errorString());
}
