/*
 * Builds one process-wide environment on the first call of einrichten or ordner and keeps it until
 * exit: a Qt core application, a clock fixed at noon of one day with a zero tick count, German
 * separators and date formats, and a temporary folder. einrichten also points the shared state at
 * that folder under the book Fuzz on every call, and alsDatei writes inputs into it, so every
 * target's files lie in one folder.
 */
#include "fuzz_support.h"

#include "common/shared_state.h"
#include "platform/services.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QLocale>
#include <QTemporaryDir>

#include <memory>

namespace fuzz {
namespace {

class FesteUhr : public platform::ClockService {
public:
    QDate today() override { return QDate(2026, 12, 12); }
    QDateTime now() override { return QDateTime(today(), QTime(12, 0)); }
    quint32 tickCount() override { return 0; }
};

class DeutschesGebietsschema : public platform::LocaleService {
public:
    QChar decimalSeparator() override { return QLatin1Char(','); }
    QChar thousandsSeparator() override { return QLatin1Char('.'); }
    QString shortDateFormat() override { return QStringLiteral("dd.MM.yyyy"); }
    QString longDateFormat() override { return QStringLiteral("dddd, d. MMMM yyyy"); }
};

// argc is declared before app, which keeps a reference to it, and the services come before the
// constructor body hands out their addresses.
struct Umgebung {
    int argc = 1;
    char name[5] = "fuzz";
    char* argv[2] = {name, nullptr};
    QCoreApplication app{argc, argv};
    FesteUhr uhr;
    DeutschesGebietsschema gebietsschema;
    QTemporaryDir ordner;

    Umgebung()
    {
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
        platform::services().clock = &uhr;
        platform::services().locale = &gebietsschema;
    }
};

Umgebung& umgebung()
{
    static Umgebung u;
    return u;
}

} // namespace

void einrichten()
{
    Umgebung& u = umgebung();
    zustand().datenpfad = u.ordner.path();
    zustand().buchname = QStringLiteral("Fuzz");
}

QString ordner() { return umgebung().ordner.path(); }

QString alsDatei(const QString& name, const uint8_t* data, size_t size)
{
    const QString pfad = QDir(ordner()).filePath(name);
    QFile datei(pfad);
    // A failed or short write aborts, so no target ever runs on a partial file.
    if (!datei.open(QIODevice::WriteOnly | QIODevice::Truncate)
        || datei.write(reinterpret_cast<const char*>(data), qint64(size)) != qint64(size))
        abort();
    return pfad;
}

} // namespace fuzz
