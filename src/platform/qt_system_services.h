#pragma once
// The system services on Qt and Linux: shell, sounds, help, clock, locale,
// folders, screen and process.

#include "platform/services.h"

namespace platform {

class QtShell : public ShellService {
public:
    bool openUrl(const QString& url) override;
    bool openProgramAddress(const QString& url) override;
    bool startProgram(const QString& path) override;
};

// Plays through aplay when it is installed; silent otherwise.
class QtSound : public SoundService {
public:
    void play(const QString& wavePath, bool wait) override;
};

// Opens the help file with the desktop's viewer; the context cannot be addressed.
class QtHelp : public HelpService {
public:
    void showHelp(const QString& helpFile, int context) override;
};

class QtClock : public ClockService {
public:
    QDate today() override;
    QDateTime now() override;
    quint32 tickCount() override;
};

class QtLocale : public LocaleService {
public:
    QChar decimalSeparator() override;
    QChar thousandsSeparator() override;
    QString shortDateFormat() override;
    QString longDateFormat() override;
};

class QtSpecialFolders : public SpecialFolderService {
public:
    QString folder(int id) override;
    QString programFolder() override;
    QString systemFolder() override;
};

class QtScreen : public ScreenService {
public:
    int widthPixels() override;
    int heightPixels() override;
    int colourDepth() override;
};

class QtProcess : public ProcessService {
public:
    [[noreturn]] void end(int exitCode) override;
    void sleepMs(int ms) override;
    void doEvents() override;
};

// A short date pattern with a four-digit year ("dd.MM.yy" -> "dd.MM.yyyy").
QString withFourDigitYear(QString pattern);

} // namespace platform
