/*
 * Implements the recording fakes and the FakeServices fixture. Boxes and dialogs answer from
 * queues the test fills in, and they record every call. Unscripted or mismatched answers are noted
 * in `unexpected`. The fixture installs the fakes into platform::services() when it is built. When
 * it is destroyed, it turns the violations it has gathered into a test failure, then restores the
 * previous services and locale. FakeProcess::end throws ProcessEnded, which beendetProgramm
 * catches.
 */
#include "fake_services.h"

#include "qt_unwinding.h"

#include <QTest>

namespace {

QList<int> answersOf(int style)
{
    using namespace platform;
    // Only the bits under msgBoxButtons pick the button set, and any other combination counts as
    // an OK-only box.
    switch (style & msgBoxButtons) {
    case vbOKCancel: return {vbOK, vbCancel};
    case vbAbortRetryIgnore: return {vbAbort, vbRetry, vbIgnore};
    case vbYesNoCancel: return {vbYes, vbNo, vbCancel};
    case vbYesNo: return {vbYes, vbNo};
    case vbRetryCancel: return {vbRetry, vbCancel};
    default: return {vbOK};
    }
}

} // namespace

int FakeMessageBox::msgBox(const QString& prompt, int style, const QString& title)
{
    shown.append({prompt, title, style, false, {}});
    if (whileOpen) whileOpen();
    const QList<int> possible = answersOf(style);
    // A box with one button needs no script: an OK-only box returns vbOK and leaves the answer
    // queue untouched.
    if (possible.size() == 1) return possible.front();
    // A choice box nobody scripted answers vbCancel and is recorded for the fixture to report.
    if (m_answers.isEmpty()) {
        unexpected << QStringLiteral("unscripted box: ") + prompt;
        return platform::vbCancel;
    }
    const int answer = m_answers.takeFirst();
    // An answer the box cannot give is still returned, so the flow goes on, but it is recorded as
    // a violation.
    if (!possible.contains(answer)) unexpected << QStringLiteral("answer %1 is no button of: ").arg(answer) + prompt;
    return answer;
}

QString FakeMessageBox::inputBox(const QString& prompt, const QString& title, const QString& defaultText)
{
    shown.append({prompt, title, 0, true, defaultText});
    if (m_inputs.isEmpty()) {
        unexpected << QStringLiteral("unscripted input box: ") + prompt;
        return QString();
    }
    return m_inputs.takeFirst();
}

QStringList FakeMessageBox::prompts() const
{
    QStringList list;
    for (const Shown& box : shown) list << box.prompt;
    return list;
}

QString FakeFileDialogs::answer(Call call)
{
    // The queue is checked before the call is moved into `calls`, while the kind and title are
    // still readable. An empty queue answers an empty path, which is the same as a cancel.
    if (m_paths.isEmpty()) unexpected << QStringLiteral("unscripted %1 dialog: ").arg(call.kind) + call.title;
    calls.append(std::move(call));
    if (whileOpen) whileOpen();
    return m_paths.isEmpty() ? QString() : m_paths.takeFirst();
}

QString FakeFileDialogs::openFile(const QString& title, const QString& folder, const QString& filter)
{
    return answer({QStringLiteral("open"), title, folder, filter});
}

QString FakeFileDialogs::saveFile(const QString& title, const QString& folder, const QString& filter)
{
    return answer({QStringLiteral("save"), title, folder, filter});
}

QString FakeFileDialogs::chooseFolder(const QString& title, const QString& folder)
{
    return answer({QStringLiteral("folder"), title, folder, {}});
}

bool FakeShell::open(const QString& url, platform::UrlOrigin origin)
{
    // A refused address is recorded and reported as a failure even when `succeeds` is true. Only
    // allowed addresses depend on `succeeds`.
    if (!platform::mayOpenUrl(url, origin)) {
        refused << url;
        return false;
    }
    urls << url;
    return succeeds;
}

bool FakeShell::openUrl(const QString& url) { return open(url, platform::UrlOrigin::FetchedContent); }

bool FakeShell::openProgramAddress(const QString& url) { return open(url, platform::UrlOrigin::ProgramAddress); }

bool FakeShell::startProgram(const QString& path)
{
    programs << path;
    return succeeds;
}

void FakeClock::setToday(const QDate& date) { setNow(QDateTime(date, QTime(12, 0))); }

void FakeClock::setNow(const QDateTime& dateTime)
{
    nowValue = dateTime;
    todayValue = dateTime.date();
}

void FakeClock::advance(int ms)
{
    // The tick count wraps as quint32 does. `now` moves by the same milliseconds, and `today`
    // follows it.
    tick += quint32(ms);
    setNow(nowValue.addMSecs(ms));
}

void FakeProcess::end(int exitCode)
{
    ends.append(exitCode);
    // The Qt frame is recorded before throwing, because it is the exception itself that skips
    // clean-up in the frame it names.
    const QString qtRahmen = qtRahmenOhneAufräumen();
    if (!qtRahmen.isEmpty()) endsInsideQt << qtRahmen;
    throw ProcessEnded{exitCode};
}

Fensterhaken& fensterhaken()
{
    static Fensterhaken haken;
    return haken;
}

void FakeModal::showModal(QWidget* window)
{
    // Without the window support linked in, no hook is set and the modal window could not be
    // handled, so the run stops.
    if (!fensterhaken().modalZeigen) qFatal("a modal window in a test linked without the window support");
    fensterhaken().modalZeigen(*this, window);
}

FakeServices::FakeServices() : m_previous(platform::services()), m_previousLocale(QLocale())
{
    // Remembers the test function and data row the fixture was built in, for example
    // `save(empty)`, for the report in the destructor.
    m_createdIn = QString::fromLatin1(QTest::currentTestFunction());
    if (const char* tag = QTest::currentDataTag()) m_createdIn += QStringLiteral("(%1)").arg(QString::fromUtf8(tag));
    // Replaces the whole service set at once. The old set was already copied into m_previous by
    // the member initialiser.
    platform::services() = platform::Services{&messageBox, &fileDialogs,    &shell,  &sound,   &help, &clock,
                                              &locale,     &specialFolders, &screen, &process, &modal};
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
}

QStringList FakeServices::violations() const
{
    QStringList found;
    for (const QString& qtRahmen : process.endsInsideQt)
        found << QStringLiteral("the program ended inside %1, whose clean-up an exception skips: "
                                "click with klickenMitEnde")
                     .arg(qtRahmen);
    // Each Allowance bit switches off one group of checks. The report of an end inside Qt, above,
    // has no allowance.
    if (!(m_allowed & UnscriptedBoxes)) {
        found << messageBox.unexpected << fileDialogs.unexpected;
        for (const QString& name : modal.unscripted) found << QStringLiteral("unscripted modal window: ") + name;
    }
    if (!(m_allowed & UnusedAnswers)) {
        if (messageBox.pendingAnswers() > 0)
            found << QStringLiteral("%1 scripted box answer(s) unused").arg(messageBox.pendingAnswers());
        if (fileDialogs.pendingPaths() > 0)
            found << QStringLiteral("%1 scripted dialog path(s) unused").arg(fileDialogs.pendingPaths());
    }
    if (!(m_allowed & OpenWindows)) {
        for (const QString& name : modal.leftOpen) found << QStringLiteral("modal script left open: ") + name;
        if (fensterhaken().sichtbareFenster)
            for (const QString& name : fensterhaken().sichtbareFenster())
                found << QStringLiteral("window left open: ") + name;
    }
    return found;
}

FakeServices::~FakeServices()
{
    // Violations are gathered before windows are unloaded, so windows that are still visible are
    // seen.
    const QStringList found = violations();
    if (!found.isEmpty()) {
        const QString message =
            QStringLiteral("strict fakes (fixture of %1): ").arg(m_createdIn) + found.join(QStringLiteral("; "));
        // A fixture outliving every test function cannot fail one: stop the run.
        if (!QTest::currentTestFunction()) qFatal("%s", qPrintable(message));
        // Skipped when the test has already failed, so its first failure stays the one reported.
        if (!QTest::currentTestFailed()) QTest::qFail(qPrintable(message), __FILE__, __LINE__);
    }
    // Windows are unloaded before the services are restored, so any service call made while
    // unloading still reaches the fakes.
    if (fensterhaken().alleEntladen) fensterhaken().alleEntladen();
    platform::services() = m_previous;
    QLocale::setDefault(m_previousLocale);
}

bool beendetProgramm(const std::function<void()>& schritt)
{
    // Registers this frame as the innermost catcher while the step runs, so an end reports only
    // the Qt frames between the step and here.
    const Endfänger fänger(__builtin_frame_address(0));
    try {
        schritt();
    } catch (const ProcessEnded&) {
        return true;
    }
    return false;
}
