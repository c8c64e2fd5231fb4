/*
 * Implements the system services on Qt and Linux. URLs go to the desktop's handler only after
 * mayOpenUrl approves them. Sounds play through aplay, and help files open in the desktop's
 * viewer. Dates and separators come from the system locale, folders follow XDG and the program's
 * own location, and screen figures come from the primary screen.
 */
#include "platform/qt_system_services.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLocale>
#include <QProcess>
#include <QRegularExpression>
#include <QScreen>
#include <QStandardPaths>
#include <QThread>
#include <QUrl>
#include <chrono>
#include <unistd.h>

namespace platform {

bool QtShell::openUrl(const QString& url)
{
    // Opened from fetched content, only http and https addresses with a host get through; mailto
    // is refused here.
    return mayOpenUrl(url, UrlOrigin::FetchedContent) && QDesktopServices::openUrl(QUrl(url, QUrl::StrictMode));
}

bool QtShell::openProgramAddress(const QString& url)
{
    // An address from the program itself may also be a mailto with a non-empty path.
    return mayOpenUrl(url, UrlOrigin::ProgramAddress) && QDesktopServices::openUrl(QUrl(url, QUrl::StrictMode));
}

bool QtShell::startProgram(const QString& path) { return QProcess::startDetached(path, {}); }

void QtSound::play(const QString& wavePath, bool wait)
{
    // A missing file or a missing aplay returns silently, without an error.
    if (!QFileInfo::exists(wavePath)) return;
    const QString player = QStandardPaths::findExecutable(QStringLiteral("aplay"));
    if (player.isEmpty()) return;
    const QStringList arguments{QStringLiteral("-q"), wavePath};
    if (!wait) {
        QProcess::startDetached(player, arguments);
        return;
    }
    QProcess process;
    process.start(player, arguments);
    // Waits at most 10 s and then kills the player. The second wait gives it 1 s to exit, so the
    // QProcess is not destroyed while still running.
    if (!process.waitForFinished(10000)) process.kill();
    process.waitForFinished(1000);
}

void QtHelp::showHelp(const QString& helpFile, int)
{
    if (QFileInfo::exists(helpFile)) QDesktopServices::openUrl(QUrl::fromLocalFile(helpFile));
}

QDate QtClock::today() { return QDate::currentDate(); }
QDateTime QtClock::now() { return QDateTime::currentDateTime(); }

quint32 QtClock::tickCount()
{
    using namespace std::chrono;
    // Steady-clock milliseconds cut to 32 bits, so the count wraps after 2^32 ms, about 49.7 days.
    // Differences taken in unsigned arithmetic stay right across the wrap.
    return quint32(duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count());
}

QChar QtLocale::decimalSeparator()
{
    const QString s = QLocale::system().decimalPoint();
    // Falls back to '.' when the locale gives an empty string, and keeps only the first character
    // otherwise.
    return s.isEmpty() ? QLatin1Char('.') : s.at(0);
}

QChar QtLocale::thousandsSeparator()
{
    const QString s = QLocale::system().groupSeparator();
    return s.isEmpty() ? QLatin1Char(',') : s.at(0);
}

QString withFourDigitYear(QString pattern)
{
    // Only a lone "yy" is widened; the look-arounds leave longer runs of y alone. For example,
    // "M/d/yy" becomes "M/d/yyyy", and a pattern that already has "yyyy" is returned unchanged.
    if (!pattern.contains(QLatin1String("yyyy")))
        pattern.replace(QRegularExpression(QStringLiteral("(?<!y)yy(?!y)")), QStringLiteral("yyyy"));
    return pattern;
}

QString QtLocale::shortDateFormat() { return withFourDigitYear(QLocale::system().dateFormat(QLocale::ShortFormat)); }
QString QtLocale::longDateFormat() { return QLocale::system().dateFormat(QLocale::LongFormat); }

QString QtSpecialFolders::folder(int id)
{
    switch (id) {
    case AppData: {
        const QString xdg = qEnvironmentVariable("XDG_DATA_HOME");
        // XDG_DATA_HOME when it is set, else ~/.local/share.
        return QDir::cleanPath(xdg.isEmpty() ? QDir::homePath() + QStringLiteral("/.local/share") : xdg);
    }
    // Two levels above the program's folder, then share: /usr/lib/app gives /usr/share.
    // canonicalPath returns an empty string when that folder does not exist.
    case CommonAppData: return QDir(programFolder() + QStringLiteral("/../../share")).canonicalPath();
    case ProgramFiles: return QStringLiteral("/usr"); // where system-wide installs put their programs
    case Profile: return QDir::cleanPath(QDir::homePath());
    default: return QString();
    }
}

QString QtSpecialFolders::programFolder() { return QCoreApplication::applicationDirPath(); }
QString QtSpecialFolders::systemFolder() { return QStringLiteral("/usr/bin"); }

int QtScreen::widthPixels()
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    // 0 when there is no primary screen, as in the other two screen queries.
    return screen ? screen->size().width() : 0;
}

int QtScreen::heightPixels()
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen ? screen->size().height() : 0;
}

int QtScreen::colourDepth()
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen ? screen->depth() : 0;
}

// _exit ends the process at once: no destructors, atexit handlers or Qt clean-up run.
void QtProcess::end(int exitCode) { ::_exit(exitCode); }
// A negative time is taken as 0.
void QtProcess::sleepMs(int ms) { QThread::msleep(ulong(qMax(0, ms))); }
void QtProcess::doEvents() { QCoreApplication::processEvents(); }

} // namespace platform
