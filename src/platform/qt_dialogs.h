#pragma once
// Message box, input box and file dialogs on Qt's dialogs, with German buttons.

#include "platform/services.h"

namespace platform {

class QtMessageBox : public MessageBoxService {
public:
    int msgBox(const QString& prompt, int style, const QString& title) override;
    QString inputBox(const QString& prompt, const QString& title, const QString& defaultText) override;
};

class QtFileDialogs : public FileDialogService {
public:
    QString openFile(const QString& title, const QString& folder, const QString& filter) override;
    QString saveFile(const QString& title, const QString& folder, const QString& filter) override;
    QString chooseFolder(const QString& title, const QString& folder) override;
};

// "Text (*.txt)|*.txt|Alle|*.*" -> "Text (*.txt);;Alle (*.*)"; a Qt filter passes unchanged.
QString qtFileFilter(const QString& filter);

// Where a file dialog opens: the suggestion, or the home folder when there is
// none (never the folder the program happened to be started from).
QString dialogStartFolder(const QString& suggestion);

} // namespace platform
