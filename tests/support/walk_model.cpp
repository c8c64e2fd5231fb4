#include "support/walk_model.h"

#include "common/book_file_content.h"
#include "support/bookings.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cstring>

Buchungssatz satzFür(const QString& notiz)
{
    // The amount tells bookings apart in the overview as well.
    return buchung(Ausgabe, QDate(2026, 5, 1))
        .kategorie(QStringLiteral("Lebensmittel"))
        .konto1(QStringLiteral("Girokonto"))
        .cent(100 + notiz.mid(1).toInt())
        .zusatzfeld1(notiz);
}

namespace {

QByteArray lesen(const QString& pfad)
{
    QFile datei(pfad);
    return datei.open(QIODevice::ReadOnly) ? datei.readAll() : QByteArray();
}

QHash<QString, QByteArray>& gelernteSätze()
{
    static QHash<QString, QByteArray> sätze;
    return sätze;
}

} // namespace

QByteArray satzBytes(const QString& notiz)
{
    if (const auto it = gelernteSätze().constFind(notiz); it != gelernteSätze().cend()) return *it;
    QByteArray bytes(Buchungssatz::länge, '\0');
    satzFür(notiz).inBytes(bytes.data());
    return bytes;
}

void satzLernen(const QString& pfad, const QString& notiz)
{
    if (gelernteSätze().contains(notiz)) return;
    const QByteArray bytes = lesen(pfad);
    for (qsizetype anfang = 0; anfang + Buchungssatz::länge <= bytes.size(); anfang += Buchungssatz::länge) {
        const char* satz = bytes.constData() + anfang;
        Buchungssatz gelesen;
        gelesen.ausBytes(satz);
        if (gelesen.art != Gelöscht && gelesen.zusatzfeld1.text() == notiz && buchungssatzSicher(satz)) {
            gelernteSätze().insert(notiz, QByteArray(satz, Buchungssatz::länge));
            return;
        }
    }
}

void gelernteSätzeVergessen() { gelernteSätze().clear(); }

QSet<QString> buchungenIn(const QString& pfad) { return buchungenInBytes(lesen(pfad)); }

QSet<QString> buchungenInBytes(const QByteArray& bytes)
{
    QSet<QString> notizen;
    for (qsizetype anfang = 0; anfang + Buchungssatz::länge <= bytes.size(); anfang += Buchungssatz::länge) {
        Buchungssatz satz;
        satz.ausBytes(bytes.constData() + anfang);
        const QString notiz = satz.zusatzfeld1.text();
        if (!notiz.startsWith(QLatin1Char('W'))) continue;
        if (std::memcmp(satzBytes(notiz).constData(), bytes.constData() + anfang, Buchungssatz::länge) == 0)
            notizen.insert(notiz);
    }
    return notizen;
}

qint64 nichtGelöschte(const QString& pfad)
{
    const QByteArray bytes = lesen(pfad);
    qint64 anzahl = 0;
    for (qsizetype anfang = 0; anfang + Buchungssatz::länge <= bytes.size(); anfang += Buchungssatz::länge)
        if (Satzansicht(bytes.constData() + anfang).art() != Gelöscht && buchungssatzSicher(bytes.constData() + anfang))
            ++anzahl;
    return anzahl;
}

QSet<QByteArray> nichtGelöschteSätze(const QString& pfad)
{
    const QByteArray bytes = lesen(pfad);
    QSet<QByteArray> sätze;
    for (qsizetype anfang = 0; anfang + Buchungssatz::länge <= bytes.size(); anfang += Buchungssatz::länge)
        if (Satzansicht(bytes.constData() + anfang).art() != Gelöscht && buchungssatzSicher(bytes.constData() + anfang))
            sätze.insert(bytes.mid(anfang, Buchungssatz::länge));
    return sätze;
}

bool gezeigteBuchungVerloren(const QByteArray& vorher, const QByteArray& nachher)
{
    for (qsizetype anfang = 0; anfang + Buchungssatz::länge <= vorher.size(); anfang += Buchungssatz::länge) {
        const char* satz = vorher.constData() + anfang;
        if (Satzansicht(satz).art() == Gelöscht || !buchungssatzSicher(satz)) continue;
        if (anfang + Buchungssatz::länge > nachher.size()
            || std::memcmp(satz, nachher.constData() + anfang, Buchungssatz::länge) != 0)
            return true;
    }
    return false;
}

bool nichtHeil(const QString& pfad) { return nichtHeilInBytes(lesen(pfad)); }

bool nichtHeilInBytes(const QByteArray& bytes)
{
    if (bytes.isEmpty() || bytes.size() % Buchungssatz::länge != 0) return true;
    for (qsizetype anfang = 0; anfang < bytes.size(); anfang += Buchungssatz::länge)
        if (!buchungssatzSicher(bytes.constData() + anfang)) return true;
    return false;
}

QString Walkordner::daten() const { return QDir(wurzel).filePath(QStringLiteral("home/Zelvora-Haushaltsbuch")); }

QString Walkordner::datei(const QString& name) const { return QDir(daten()).filePath(name); }

QString Walkordner::sicherung() const { return QDir(wurzel).filePath(QStringLiteral("sicherung")); }

QString Walkordner::eigeneSicherung(int nummer) const
{
    return QDir(wurzel).filePath(QStringLiteral("eigene/%1").arg(nummer));
}

QMap<QString, QString> Walkordner::aufbewahrte() const
{
    QMap<QString, QString> ordner;
    const QDir oben(datei(QStringLiteral("aufbewahrt")));
    // A folder whose name starts with a dot is still being built.
    for (const QString& name : oben.entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name)) {
        QString buch;
        const QString notiz = QString::fromUtf8(lesen(oben.filePath(name + QStringLiteral("/aufbewahrt.txt"))));
        for (const QString& zeile : notiz.split(QStringLiteral("\r\n")))
            if (zeile.startsWith(QStringLiteral("Haushaltsbuch: "))) buch = zeile.mid(15);
        ordner.insert(oben.filePath(name), buch);
    }
    return ordner;
}

QStringList Walkordner::orte(const QStringList& namen) const
{
    QStringList ordner{daten(), datei(QStringLiteral("start")), datei(QStringLiteral("ende")), sicherung()};
    ordner += aufbewahrte().keys();
    QStringList pfade;
    for (const QString& o : ordner)
        for (const QString& name : namen) pfade << QDir(o).filePath(name + QStringLiteral("_db.dat"));
    return pfade;
}

QMap<QString, QByteArray> Walkordner::datendateien() const
{
    QMap<QString, QByteArray> dateien;
    for (const QFileInfo& info : QDir(daten()).entryInfoList(QDir::Files | QDir::Hidden))
        dateien.insert(info.fileName(), lesen(info.filePath()));
    return dateien;
}
