#pragma once
// Form18: the splash window, never shown, that reads the open book's name and
// settings at start and then hands over to the main window; and the program's
// info box, shown modally from the Help menu. Its "OK" button, visible only in
// the info box, tells the two roles apart.

#include "platform/control_array.h"
#include "platform/form.h"
#include "platform/label.h"
#include "platform/picture_box.h"
#include "platform/soft_button.h"
#include "platform/text_box.h"
#include "platform/timer.h"

#include <QString>

struct Startlesefehler;
struct Startbuchersatz;

class Form18 : public platform::Form {
public:
    static constexpr int zellen = 25;

    Form18();

    void Form_Load() override;

    // The start: hands over to the main window as soon as the event loop runs,
    // and replays the product name after three seconds if still shown.
    void übergabeBeginnen();
    // The info box: the same window with its "OK", shown modally.
    void alsInfoZeigen();

    // Loads and shows the main window; nothing in the info box or while the main
    // window is being set up.
    void form1starten();
    // Reveals `text` in the letter cells, cell by cell in a scattered order.
    void starteffekt(const QString& text);
    // Starts the next of the four slogans.
    void starteffektwörter();

    void Timer1_Timer();
    void Timer5_Timer();
    void Timer6_Timer();
    void Picture1_Click();
    void VBUSoftButton2_Click();
    void Text7_GotFocus();
    void Text8_Click();
    void Text1_GotFocus();
    void Text2_GotFocus();

    // The reveal belongs to the program run, not to one window object: it keeps
    // its values when the window is unloaded and loaded again.
    struct Effekt {
        QString text;
        int schritt = 0; // cells revealed so far
        int zähler = 0;  // slogans started so far
    };
    static Effekt& effekt();
    static void effektZurücksetzen();

    static QString versionstext();
    static QString heimseite();
    static QString supportadresse();

    platform::PictureBox Picture1{this};             // product picture
    platform::ControlArray<platform::TextBox> Text2; // 0 version, 1 product name
    platform::Label Text1{this};                     // contact block (several lines)
    platform::TextBox Text7{this};                   // home page link
    platform::TextBox Text8{this};                   // e-mail link
    platform::ControlArray<platform::TextBox> Text9; // letter cells 0..24
    platform::SoftButton VBUSoftButton2{this};       // "OK"

    platform::Timer Timer1{this}; // letter reveal
    platform::Timer Timer5{this}; // hand-over to the main window
    platform::Timer Timer6{this}; // replay of the product name

private:
    void lesefehlerMelden(const Startlesefehler& fehler);
    // No listed book can be opened: says why and shows the book list, where they are parted.
    void keinStartbuchMelden(const Startbuchersatz& ersatz);
};
