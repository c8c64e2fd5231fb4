#pragma once
// The common frame of the restore program's two folder dialogs (Form7, Form8):
// explanatory text, the folder list (a double click opens a folder and makes it
// the choice), the opened folder with a chooser button that opens the folder it
// returns, and the buttons "Laden", "Abbrechen" and "Hilfe".
// "Abbrechen" only hides the dialog; it stays loaded.

#include "platform/command_button.h"
#include "platform/folder_field.h"
#include "platform/folder_list.h"
#include "platform/form.h"
#include "platform/frame.h"
#include "platform/label.h"

namespace Sicherheitskopie {

class Ordnerwahlfenster : public platform::Form {
public:
    void VBUSoftButton2_Click(); // "Hilfe"
    void VBUSoftButton5_Click(); // "Abbrechen"
    void chooseFolderButton_Click();

    platform::Label Label1{this};
    platform::FolderList Dir1{this};
    platform::FolderField folderBox{this}; // shows Dir1's path
    platform::CommandButton chooseFolderButton{this};
    platform::Frame Frame1{this};
    platform::CommandButton VBUSoftButton1{&Frame1}; // "Laden"
    platform::CommandButton VBUSoftButton5{&Frame1}; // "Abbrechen"
    platform::CommandButton VBUSoftButton2{&Frame1}; // "Hilfe"

protected:
    // Twips: the text's height, and where the folder list starts.
    Ordnerwahlfenster(const QString& caption, const QString& text, int textHöhe, int oben);
    // Width of the text and of the rows below it.
    int innenbreite() const { return m_innenbreite; }

private:
    int m_innenbreite;
};

} // namespace Sicherheitskopie
