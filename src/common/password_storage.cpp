/*
 * Hashes passwords with salted PBKDF2 over HMAC-SHA-256 into a colon-separated text of four
 * fields, and checks an entry against that form or the older encoded form. alsHash parses the
 * stored fields and bounds them before ableiten recomputes the key. The comparison then checks
 * every byte of two values of equal length.
 */
#include "common/password_storage.h"

#include "common/shared_procedures.h"

#include <QCryptographicHash>
#include <QMessageAuthenticationCode>
#include <QRandomGenerator>
#include <QtEndian>
#include <optional>

namespace {

const QString kennung = QStringLiteral("PBKDF2-SHA256");
constexpr int iterationen = 100000;
constexpr int schlüssellänge = 32;
// A stored count above this would keep the check busy for hours: such a value is damage.
constexpr int höchsteIterationen = 10'000'000;

// PBKDF2 with HMAC-SHA-256 of the UTF-8 text; the key is one block of the hash long.
QByteArray ableiten(const QString& klartext, const QByteArray& salz, int runden)
{
    static_assert(schlüssellänge == 32, "one SHA-256 block");
    QMessageAuthenticationCode mac(QCryptographicHash::Sha256, klartext.toUtf8());
    // The first round MACs the salt followed by block index 1 as four big-endian bytes.
    char blocknummer[4];
    qToBigEndian<quint32>(1, blocknummer);
    mac.addData(salz);
    mac.addData(blocknummer, sizeof blocknummer);
    QByteArray u = mac.result();
    QByteArray schlüssel = u;
    // Each further round MACs the previous round's output and XORs it into the key; with runden =
    // 1 the first MAC is returned as it is.
    for (int i = 1; i < runden; ++i) {
        mac.reset();
        mac.addData(u);
        u = mac.result();
        for (qsizetype j = 0; j < schlüssel.size(); ++j) schlüssel[j] = char(schlüssel[j] ^ u[j]);
    }
    return schlüssel;
}

bool gleichInKonstanterZeit(const QByteArray& a, const QByteArray& b)
{
    if (a.size() != b.size()) return false;
    // Differences are ORed together instead of returning at the first one, so the loop always runs
    // to the end.
    unsigned char unterschied = 0;
    for (qsizetype i = 0; i < a.size(); ++i) unterschied |= static_cast<unsigned char>(a[i] ^ b[i]);
    return unterschied == 0;
}

struct Hashform {
    int runden = 0;
    QByteArray salz;
    QByteArray hash;
};

// "PBKDF2-SHA256:<rounds>:<salt hex>:<hash hex>"
std::optional<Hashform> alsHash(const QString& gespeichert)
{
    const QStringList teile = gespeichert.split(QLatin1Char(':'));
    if (teile.size() != 4 || teile[0] != kennung) return std::nullopt;
    bool ok = false;
    Hashform form{teile[1].toInt(&ok), QByteArray::fromHex(teile[2].toLatin1()),
                  QByteArray::fromHex(teile[3].toLatin1())};
    // The count must lie between 1 and 10,000,000, the salt must not be empty and the hash must be
    // 32 bytes.
    if (!ok || form.runden <= 0 || form.runden > höchsteIterationen || form.salz.isEmpty()
        || form.hash.size() != schlüssellänge)
        return std::nullopt;
    return form;
}

bool istHashform(const QString& gespeichert) { return gespeichert.startsWith(kennung + QLatin1Char(':')); }

} // namespace

QString passwortHashen(const QString& klartext)
{
    QByteArray salz(16, Qt::Uninitialized);
    // The 16 salt bytes are filled as four 32-bit words from the system generator.
    QRandomGenerator::system()->fillRange(reinterpret_cast<quint32*>(salz.data()), salz.size() / 4);
    return QStringLiteral("%1:%2:%3:%4")
        .arg(kennung)
        .arg(iterationen)
        .arg(QString::fromLatin1(salz.toHex()), QString::fromLatin1(ableiten(klartext, salz, iterationen).toHex()));
}

bool passwortStimmt(const QString& eingabe, const QString& gespeichert)
{
    if (gespeichert.isEmpty()) return eingabe.isEmpty(); // mode 2 without a password ever set
    if (istHashform(gespeichert)) {
        const auto form = alsHash(gespeichert);
        // A damaged hash lets no entry pass.
        return form && gleichInKonstanterZeit(ableiten(eingabe, form->salz, form->runden), form->hash);
    }
    // A value not in hash form is compared with the entry's old encoded text.
    return gleichInKonstanterZeit(passwortkodieren(eingabe).toUtf8(), gespeichert.toUtf8());
}

QString passwortSpeicherform(const QString& gespeichert)
{
    // An empty value stays empty so that only an empty entry still passes, and a hash is not
    // hashed again.
    if (gespeichert.isEmpty() || istHashform(gespeichert)) return gespeichert;
    return passwortHashen(passwortkodieren(gespeichert));
}
