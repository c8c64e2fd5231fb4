#pragma once
// The platform's services behind small interfaces. Production installs the Qt
// implementations (platform/qt_services.h); tests install recording fakes.
// Only QtCore here, so core files may use the services without widgets.

#include <QDate>
#include <QDateTime>
#include <QString>
#include <QStringList>

class QWidget;

namespace platform {

// MsgBox button and icon flags and answers, with the values callers know.
enum MsgBoxStyle : int {
    vbOKOnly = 0,
    vbOKCancel = 1,
    vbAbortRetryIgnore = 2,
    vbYesNoCancel = 3,
    vbYesNo = 4,
    vbRetryCancel = 5,
    vbCritical = 16,
    vbQuestion = 32,
    vbExclamation = 48,
    vbInformation = 64,
    vbDefaultButton2 = 256,
    vbDefaultButton3 = 512,
};
// The parts of a style: which buttons it shows, and which icon.
constexpr int msgBoxButtons = 0x7;
constexpr int msgBoxIcon = 0x70;
enum MsgBoxResult : int { vbOK = 1, vbCancel = 2, vbAbort = 3, vbRetry = 4, vbIgnore = 5, vbYes = 6, vbNo = 7 };

class MessageBoxService {
public:
    virtual ~MessageBoxService() = default;
    // Returns one of MsgBoxResult.
    virtual int msgBox(const QString& prompt, int style, const QString& title) = 0;
    // Returns the text entered, "" when cancelled.
    virtual QString inputBox(const QString& prompt, const QString& title, const QString& defaultText) = 0;
};

class FileDialogService {
public:
    virtual ~FileDialogService() = default;
    // Each returns "" when the user cancels.
    virtual QString openFile(const QString& title, const QString& folder, const QString& filter) = 0;
    virtual QString saveFile(const QString& title, const QString& folder, const QString& filter) = 0;
    virtual QString chooseFolder(const QString& title, const QString& folder) = 0;
};

// Where an address to open comes from. Links taken from fetched content are
// opened only as web pages; the program's own fixed addresses (its web pages,
// its support e-mail) may also be e-mail addresses.
enum class UrlOrigin { FetchedContent, ProgramAddress };
bool mayOpenUrl(const QString& url, UrlOrigin origin);

class ShellService {
public:
    virtual ~ShellService() = default;
    // A link from fetched content; false when refused or not opened.
    virtual bool openUrl(const QString& url) = 0;
    // One of the program's own fixed addresses; false when refused or not opened.
    virtual bool openProgramAddress(const QString& url) = 0;
    // Starts another program without arguments; false when it could not be started.
    virtual bool startProgram(const QString& path) = 0;
};

class SoundService {
public:
    virtual ~SoundService() = default;
    // A missing or unplayable file is ignored.
    virtual void play(const QString& wavePath, bool wait) = 0;
};

class HelpService {
public:
    virtual ~HelpService() = default;
    virtual void showHelp(const QString& helpFile, int context) = 0;
};

class ClockService {
public:
    virtual ~ClockService() = default;
    virtual QDate today() = 0;
    virtual QDateTime now() = 0;
    virtual quint32 tickCount() = 0; // milliseconds, wraps like the system counter
};

class LocaleService {
public:
    virtual ~LocaleService() = default;
    virtual QChar decimalSeparator() = 0;
    virtual QChar thousandsSeparator() = 0;
    virtual QString shortDateFormat() = 0; // Qt date pattern, e.g. "dd.MM.yyyy"
    virtual QString longDateFormat() = 0;
};

// Folders the program asks the system for.
enum SpecialFolder : int {
    AppData = 26,       // the user's application-data folder
    CommonAppData = 35, // application data shared by all users
    ProgramFiles = 38,
    Profile = 40, // the user's home folder
};

class SpecialFolderService {
public:
    virtual ~SpecialFolderService() = default;
    // Path without trailing separator, "" when unknown.
    virtual QString folder(int id) = 0;
    virtual QString programFolder() = 0; // folder of the running executable
    virtual QString systemFolder() = 0;  // where system programs such as the calculator lie
};

class ScreenService {
public:
    virtual ~ScreenService() = default;
    virtual int widthPixels() = 0;
    virtual int heightPixels() = 0;
    virtual int colourDepth() = 0; // bits per pixel
};

class ProcessService {
public:
    virtual ~ProcessService() = default;
    // Leaves the program at once, without unload handlers.
    [[noreturn]] virtual void end(int exitCode = 0) = 0;
    virtual void sleepMs(int ms) = 0;
    virtual void doEvents() = 0;
};

// Shows a window modally and returns when it is hidden or unloaded.
class ModalService {
public:
    virtual ~ModalService() = default;
    virtual void showModal(QWidget* window) = 0;
};

struct Services {
    MessageBoxService* messageBox = nullptr;
    FileDialogService* fileDialogs = nullptr;
    ShellService* shell = nullptr;
    SoundService* sound = nullptr;
    HelpService* help = nullptr;
    ClockService* clock = nullptr;
    LocaleService* locale = nullptr;
    SpecialFolderService* specialFolders = nullptr;
    ScreenService* screen = nullptr;
    ProcessService* process = nullptr;
    ModalService* modal = nullptr;
};

Services& services();

// MsgBox and InputBox as callers write them.
int MsgBox(const QString& prompt, int style = vbOKOnly, const QString& title = QString());
QString InputBox(const QString& prompt, const QString& title = QString(), const QString& defaultText = QString());

} // namespace platform
