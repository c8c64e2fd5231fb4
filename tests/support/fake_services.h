#pragma once
// Recording fakes of every platform service, and the FakeServices fixture that
// installs them for one test and restores what was there before.

#include "platform/services.h"

#include <QList>
#include <QLocale>
#include <QMap>
#include <QStringList>
#include <functional>
#include <typeindex>
#include <typeinfo>

class QWidget;

// Thrown by FakeProcess::end so a test can catch the program's end.
struct ProcessEnded {
    int code;
};

// Runs the step; true when it ended the program.
bool beendetProgramm(const std::function<void()>& schritt);

namespace platform {
class MenuItem;
class SoftButton;
} // namespace platform

// A click on the button or the menu entry as Qt's click makes it (none while it is disabled),
// with no frame of Qt on the stack: for a step that may end the program, whose fake end must
// not pass Qt's frames (support/qt_unwinding.h). Defined with the window side of the fakes.
void klickenMitEnde(platform::SoftButton& knopf);
void klickenMitEnde(platform::MenuItem& eintrag);

class FakeMessageBox : public platform::MessageBoxService {
public:
    struct Shown {
        QString prompt;
        QString title;
        int style = 0;
        bool input = false;
        QString defaultText;
    };

    // Answers the next box that offers a choice (OK-only boxes answer vbOK by
    // themselves and take no scripted answer).
    void setNextAnswer(int answer) { m_answers.append(answer); }
    void setNextInput(const QString& text) { m_inputs.append(text); }

    int msgBox(const QString& prompt, int style, const QString& title) override;
    QString inputBox(const QString& prompt, const QString& title, const QString& defaultText) override;

    // Runs inside every box, as the time the user takes to read and answer it:
    // timers may tick and keys may be pressed meanwhile.
    std::function<void()> whileOpen;

    QList<Shown> shown;     // every box, in order
    QStringList unexpected; // boxes nobody scripted an answer for, or answered with a button they lack
    int pendingAnswers() const { return int(m_answers.size() + m_inputs.size()); }
    QStringList prompts() const;

private:
    QList<int> m_answers;
    QStringList m_inputs;
};

class FakeFileDialogs : public platform::FileDialogService {
public:
    struct Call {
        QString kind; // "open", "save", "folder"
        QString title, folder, filter;
    };
    void setNextPath(const QString& path) { m_paths.append(path); } // "" = cancel
    QString openFile(const QString& title, const QString& folder, const QString& filter) override;
    QString saveFile(const QString& title, const QString& folder, const QString& filter) override;
    QString chooseFolder(const QString& title, const QString& folder) override;
    QList<Call> calls;
    QStringList unexpected; // dialogs nobody scripted a path for (answered as cancelled)
    std::function<void()> whileOpen; // runs while a dialog is open, to look at what it covers
    int pendingPaths() const { return int(m_paths.size()); }

private:
    QString answer(Call call);
    QStringList m_paths;
};

// Keeps the real service's rule on which addresses may be opened, so a flow that
// opens its own address as if it came from fetched content is caught.
class FakeShell : public platform::ShellService {
public:
    bool openUrl(const QString& url) override;
    bool openProgramAddress(const QString& url) override;
    bool startProgram(const QString& path) override;
    QStringList urls;    // opened addresses of either origin
    QStringList refused; // addresses the rule refused
    QStringList programs;
    bool succeeds = true;

private:
    bool open(const QString& url, platform::UrlOrigin origin);
};

class FakeSound : public platform::SoundService {
public:
    struct Played {
        QString path;
        bool wait;
    };
    void play(const QString& wavePath, bool wait) override { played.append({wavePath, wait}); }
    QList<Played> played;
};

class FakeHelp : public platform::HelpService {
public:
    struct Shown {
        QString file;
        int context;
    };
    void showHelp(const QString& helpFile, int context) override { shown.append({helpFile, context}); }
    QList<Shown> shown;
};

class FakeClock : public platform::ClockService {
public:
    QDate today() override { return todayValue; }
    QDateTime now() override { return nowValue; }
    quint32 tickCount() override { return tick += tickStep; }
    void setToday(const QDate& date);       // now moves to noon of that day
    void setNow(const QDateTime& dateTime); // today follows
    void advance(int ms);                   // moves now and the tick count

    QDate todayValue{2024, 3, 15};
    QDateTime nowValue{QDate(2024, 3, 15), QTime(12, 0)};
    quint32 tick = 1000;
    quint32 tickStep = 0; // added at every reading: time that passes while code runs
};

class FakeLocale : public platform::LocaleService {
public:
    QChar decimalSeparator() override { return decimal; }
    QChar thousandsSeparator() override { return thousands; }
    QString shortDateFormat() override { return shortDate; }
    QString longDateFormat() override { return longDate; }

    QChar decimal = QLatin1Char(',');
    QChar thousands = QLatin1Char('.');
    QString shortDate = QStringLiteral("dd.MM.yyyy");
    QString longDate = QStringLiteral("dddd, d. MMMM yyyy");
};

class FakeSpecialFolders : public platform::SpecialFolderService {
public:
    QString folder(int id) override { return folders.value(id); }
    QString programFolder() override { return program; }
    QString systemFolder() override { return system; }

    QMap<int, QString> folders;
    QString program;
    QString system = QStringLiteral("/usr/bin");
};

class FakeScreen : public platform::ScreenService {
public:
    int widthPixels() override { return width; }
    int heightPixels() override { return height; }
    int colourDepth() override { return depth; }
    int width = 1280;
    int height = 1024;
    int depth = 32;
};

class FakeProcess : public platform::ProcessService {
public:
    [[noreturn]] void end(int exitCode) override;
    void sleepMs(int ms) override { sleeps.append(ms); }
    void doEvents() override { ++doEventsCalls; }
    QList<int> ends;
    QStringList endsInsideQt; // the Qt frame each end passed when it passed one (support/qt_unwinding.h)
    QList<int> sleeps;
    int doEventsCalls = 0;
};

// Modal windows run a script per window class instead of an event loop.
class FakeModal : public platform::ModalService {
public:
    // The script runs each time a window of class T is shown modally; it
    // drives the window and should hide or unload it.
    template <class T>
    void onModal(std::function<void(T&)> script)
    {
        m_scripts[std::type_index(typeid(T))] = [script](QWidget& window) { script(dynamic_cast<T&>(window)); };
    }
    void clearScripts() { m_scripts.clear(); }

    void showModal(QWidget* window) override;
    // The part of showModal that handles the window (support/fake_windows.cpp).
    void skriptAusführen(QWidget* window);

    QStringList shown;      // class names of the windows shown modally, in order
    QStringList unscripted; // shown modally without a script (hidden at once)
    QStringList leftOpen;   // the script left the window visible (hidden afterwards)

private:
    QMap<std::type_index, std::function<void(QWidget&)>> m_scripts;
};

// What the fixture does with windows. The window tests' support
// (support/fake_windows.cpp, linked into window tests only) fills it in; core
// tests link no widgets and show no window.
struct Fensterhaken {
    void (*modalZeigen)(FakeModal& modal, QWidget* window) = nullptr;
    QStringList (*sichtbareFenster)() = nullptr; // class names of the loaded windows still visible
    void (*alleEntladen)() = nullptr;
};
Fensterhaken& fensterhaken();

// Installs every fake for the lifetime of the fixture and the German locale;
// the destructor discards loaded windows and restores the previous services.
//
// The fixture is strict: when it ends, a box, dialog or modal window nobody
// scripted, a scripted answer nobody used, a modal window its script left open
// or a loaded window still visible fails the running test. A test that means
// one of these says so with allow(); a test that checks a report itself
// clears the list it checked.
class FakeServices {
public:
    enum Allowance {
        UnscriptedBoxes = 1, // choice, input and file dialogs and modal windows without a script
        UnusedAnswers = 2,   // scripted answers, inputs and paths left over
        OpenWindows = 4,     // windows still visible at the end, modal scripts that left theirs open
    };

    FakeServices();
    ~FakeServices();
    FakeServices(const FakeServices&) = delete;
    FakeServices& operator=(const FakeServices&) = delete;

    void allow(int allowances) { m_allowed |= allowances; }
    // What breaks the strict rules so far, one line each.
    QStringList violations() const;

    FakeMessageBox messageBox;
    FakeFileDialogs fileDialogs;
    FakeShell shell;
    FakeSound sound;
    FakeHelp help;
    FakeClock clock;
    FakeLocale locale;
    FakeSpecialFolders specialFolders;
    FakeScreen screen;
    FakeProcess process;
    FakeModal modal;

private:
    platform::Services m_previous;
    QLocale m_previousLocale;
    int m_allowed = 0;
    QString m_createdIn; // test function and data row, for the report
};
