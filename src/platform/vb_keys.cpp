#include "platform/vb_keys.h"

#include <QKeyEvent>

namespace platform {

int vbShiftState(Qt::KeyboardModifiers modifiers)
{
    int state = 0;
    if (modifiers & Qt::ShiftModifier) state |= 1;
    if (modifiers & Qt::ControlModifier) state |= 2;
    if (modifiers & Qt::AltModifier) state |= 4;
    return state;
}

namespace {

// Key code of a letter as the German Windows keyboard reports it: the umlauts and
// ß have keys of their own, an accented letter is typed on its base letter's key
// after a dead key.
int letterKeyCode(QChar letter)
{
    const QChar upper = letter.toUpper();
    if (upper >= u'A' && upper <= u'Z') return vbKeyA + (upper.unicode() - u'A');
    switch (upper.unicode()) {
    case u'\u00DC': return vbKeyUmlautU;
    case u'\u00D6': return vbKeyUmlautO;
    case u'\u00C4': return vbKeyUmlautA;
    case u'\u00DF':
    case u'\u1E9E': return vbKeySharpS;
    default: break;
    }
    const QString base = upper.decomposition();
    if (!base.isEmpty() && base.at(0) >= u'A' && base.at(0) <= u'Z') return vbKeyA + (base.at(0).unicode() - u'A');
    return 0;
}

} // namespace

int vbKeyCode(const QKeyEvent* event)
{
    const int key = event->key();
    const bool keypad = event->modifiers() & Qt::KeypadModifier;
    if (keypad && key >= Qt::Key_0 && key <= Qt::Key_9) return vbKeyNumpad0 + (key - Qt::Key_0);
    if (key >= Qt::Key_0 && key <= Qt::Key_9) return vbKey0 + (key - Qt::Key_0);
    if (key >= Qt::Key_A && key <= Qt::Key_Z) return vbKeyA + (key - Qt::Key_A);
    if (key >= Qt::Key_F1 && key <= Qt::Key_F12) return vbKeyF1 + (key - Qt::Key_F1);
    switch (key) {
    case Qt::Key_Backspace: return vbKeyBack;
    case Qt::Key_Tab:
    case Qt::Key_Backtab: return vbKeyTab;
    case Qt::Key_Return:
    case Qt::Key_Enter: return vbKeyReturn;
    case Qt::Key_Shift: return vbKeyShift;
    case Qt::Key_Control: return vbKeyControl;
    case Qt::Key_Alt: return vbKeyMenu;
    case Qt::Key_Escape: return vbKeyEscape;
    case Qt::Key_Space: return vbKeySpace;
    case Qt::Key_PageUp: return vbKeyPageUp;
    case Qt::Key_PageDown: return vbKeyPageDown;
    case Qt::Key_End: return vbKeyEnd;
    case Qt::Key_Home: return vbKeyHome;
    case Qt::Key_Left: return vbKeyLeft;
    case Qt::Key_Up: return vbKeyUp;
    case Qt::Key_Right: return vbKeyRight;
    case Qt::Key_Down: return vbKeyDown;
    case Qt::Key_Insert: return vbKeyInsert;
    case Qt::Key_Delete: return vbKeyDelete;
    case Qt::Key_Menu: return vbKeyApps;
    case Qt::Key_Asterisk: return keypad ? vbKeyMultiply : 0;
    case Qt::Key_Plus: return keypad ? vbKeyAdd : vbKeyPlus;
    case Qt::Key_Minus: return keypad ? vbKeySubtract : vbKeyMinus;
    case Qt::Key_Slash: return keypad ? vbKeyDivide : 0;
    case Qt::Key_Comma: return keypad ? vbKeyDecimal : vbKeyComma;
    case Qt::Key_Period: return keypad ? vbKeyDecimal : vbKeyPeriod;
    default: break;
    }
    // Letters beyond A to Z: Qt names the Latin-1 ones by their code; others come as text only.
    if (key >= 0xC0 && key <= 0xFF && key != 0xD7 && key != 0xF7) return letterKeyCode(QChar(char16_t(key)));
    const QString text = event->text();
    if (text.size() == 1 && text.at(0).isLetter()) return letterKeyCode(text.at(0));
    return 0;
}

int vbKeyAscii(const QKeyEvent* event)
{
    switch (event->key()) {
    case Qt::Key_Backspace: return 8;
    case Qt::Key_Return:
    case Qt::Key_Enter: return 13;
    case Qt::Key_Escape: return 27;
    default: break;
    }
    // Ctrl+letter gives the letter's control character (Ctrl+A 1), whatever text comes with it.
    const int key = event->key();
    if ((event->modifiers() & (Qt::ControlModifier | Qt::AltModifier)) == Qt::ControlModifier && key >= Qt::Key_A
        && key <= Qt::Key_Z)
        return key - Qt::Key_A + 1;
    const QString text = event->text();
    if (text.size() != 1) return 0;
    const char16_t c = text.at(0).unicode();
    if (c < 32 && (event->modifiers() & Qt::ControlModifier)) return c; // Ctrl+letter
    if (c < 256) return c;        // Latin-1 covers the letters a German keyboard types
    if (c == 0x20AC) return 0x80; // euro sign in Windows-1252
    return 0;
}

QString withoutAccessKeys(const QString& caption)
{
    QString text;
    text.reserve(caption.size());
    for (qsizetype i = 0; i < caption.size(); ++i) {
        if (caption[i] == QLatin1Char('&') && ++i >= caption.size()) break;
        text += caption[i];
    }
    return text;
}

} // namespace platform
