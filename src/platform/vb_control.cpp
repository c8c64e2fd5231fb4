#include "platform/vb_control.h"

#include "platform/cancel_button.h"
#include "platform/fonts.h"
#include "platform/handler_scope.h"
#include "platform/services.h"
#include "platform/tab_order.h"
#include "platform/twips.h"
#include "platform/vb_keys.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QHash>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPointer>
#include <QScreen>
#include <QWidget>
#include <QWindow>
#include <algorithm>
#include <utility>

namespace platform {

class VbControlEvents : public QObject {
public:
    explicit VbControlEvents(VbControl* owner) : m_owner(owner) {}
    bool eventFilter(QObject* watched, QEvent* event) override { return m_owner->filterEvent(watched, event); }

private:
    VbControl* m_owner;
};

namespace {

bool replaying = false;

// The keyboard where the user can see it when no handler put it there. A control hidden while
// it has the keyboard (a grid hidden while it is filled) gets it back when it shows again,
// unless the user or the program has put it elsewhere meanwhile: the focus the hiding passed
// on is no place the user chose. A window given the keyboard back passes it on from a control
// that lies behind another now.
class FocusReturn : public QObject {
public:
    FocusReturn()
    {
        connect(qApp, &QApplication::focusChanged, this, [this](QWidget* alt, QWidget* neu) {
            if (m_lenkt) return;
            const bool weggeschoben = alt && neu && !alt->isVisible() && alt->window() == neu->window()
                                      && alt->window()->isVisible();
            m_verborgen = weggeschoben ? alt : nullptr;
            // Meanwhile the keyboard waits where the user can see it, not behind another control.
            if (!weggeschoben || inSight(neu)) return;
            m_lenkt = true;
            weiterInSicht(neu, Qt::TabFocusReason);
            m_lenkt = false;
        });
    }
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::FocusIn && watched->isWidgetType()) return weitergegeben(watched, event);
        if (event->type() != QEvent::Show || !m_verborgen || !watched->isWidgetType()) return false;
        const auto* gezeigt = static_cast<QWidget*>(watched);
        if ((gezeigt == m_verborgen || gezeigt->isAncestorOf(m_verborgen)) && m_verborgen->isVisible()
            && inSight(m_verborgen))
            std::exchange(m_verborgen, nullptr)->setFocus(Qt::OtherFocusReason);
        return false;
    }

private:
    // A window given the keyboard back gives it to the control that last had it; one that came
    // to lie behind another meanwhile passes it on to the next one the user sees.
    static bool weitergegeben(QObject* watched, QEvent* event)
    {
        auto* w = static_cast<QWidget*>(watched);
        if (static_cast<QFocusEvent*>(event)->reason() != Qt::ActiveWindowFocusReason || w->isWindow()
            || !dynamic_cast<const VbControl*>(w->window()) || QApplication::focusWidget() != w || inSight(w))
            return false;
        return weiterInSicht(w, Qt::ActiveWindowFocusReason);
    }
    // Passes the keyboard from `w`, which the user cannot see, to the next stop in sight;
    // false when there is none.
    static bool weiterInSicht(QWidget* w, Qt::FocusReason grund)
    {
        QWidget* weiter = stopInSightFrom(w);
        if (!weiter || weiter == w) return false;
        weiter->setFocus(grund);
        return true;
    }

    QPointer<QWidget> m_verborgen;
    bool m_lenkt = false;
};

void installFocusReturn()
{
    static FocusReturn* filter = nullptr;
    if (filter || !qApp) return;
    filter = new FocusReturn;
    filter->setParent(qApp);
    qApp->installEventFilter(filter);
}

int vbButton(Qt::MouseButton button)
{
    switch (button) {
    case Qt::LeftButton: return vbLeftButton;
    case Qt::RightButton: return vbRightButton;
    case Qt::MiddleButton: return vbMiddleButton;
    default: return 0;
    }
}

int vbButtons(Qt::MouseButtons buttons)
{
    int result = 0;
    if (buttons & Qt::LeftButton) result |= vbLeftButton;
    if (buttons & Qt::RightButton) result |= vbRightButton;
    if (buttons & Qt::MiddleButton) result |= vbMiddleButton;
    return result;
}

int toPixels(int twips) { return twipsToPixels(std::max(0, twips)); }

// A frame corner moved so that the title bar lies on the available screen area
// (not under a panel, not above the top), with enough of it shown to grab it.
QPoint titleBarOnScreen(QPoint frame)
{
    // The screen as the screen service measures it, less the panels the system reserves.
    ScreenService* dienst = services().screen;
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (!dienst || !screen || dienst->widthPixels() <= 0 || dienst->heightPixels() <= 0) return frame;
    const QRect ganz = screen->geometry();
    const QRect frei = screen->availableGeometry();
    const QRect area = QRect(0, 0, dienst->widthPixels(), dienst->heightPixels())
                           .adjusted(frei.left() - ganz.left(), frei.top() - ganz.top(), frei.right() - ganz.right(),
                                     frei.bottom() - ganz.bottom());
    constexpr int grip = 100;     // pixels of the title bar left to drag it by
    constexpr int titleBar = 30;  // a title bar's height, roughly
    return QPoint(std::clamp(frame.x(), area.left(), std::max(area.left(), area.right() + 1 - grip)),
                  std::clamp(frame.y(), area.top(), std::max(area.top(), area.bottom() + 1 - titleBar)));
}

} // namespace

VbControl::VbControl(QWidget* self, FirstFont firstFont)
    : m_self(self), m_events(std::make_unique<VbControlEvents>(this))
{
    m_self->installEventFilter(m_events.get());
    installTabNavigation();
    installFocusReturn();
    if (firstFont == FirstFont::Now) applyFont();
}

VbControl::~VbControl()
{
    // The widget part outlives this part; no event may reach us any more.
    m_self->removeEventFilter(m_events.get());
}

void VbControl::watchMouseOn(QWidget* child) { child->installEventFilter(m_events.get()); }

int VbControl::Left() const
{
    const int px = m_self->x();
    return m_left && twipsToPixels(*m_left) == px ? *m_left : pixelsToTwips(px);
}

int VbControl::Top() const
{
    const int px = m_self->y();
    return m_top && twipsToPixels(*m_top) == px ? *m_top : pixelsToTwips(px);
}

int VbControl::Width() const
{
    const int px = m_self->width();
    const int frame = frameWidthTwips();
    return m_width && toPixels(*m_width - frame) == px ? *m_width : pixelsToTwips(px) + frame;
}

int VbControl::Height() const
{
    const int px = m_self->height();
    const int frame = frameHeightTwips();
    return m_height && toPixels(*m_height - frame) == px ? *m_height : pixelsToTwips(px) + frame;
}

void VbControl::setLeft(int twips) { Move(twips, Top(), Width(), Height()); }
void VbControl::setTop(int twips) { Move(Left(), twips, Width(), Height()); }
void VbControl::setWidth(int twips) { Move(Left(), Top(), twips, Height()); }
void VbControl::setHeight(int twips) { Move(Left(), Top(), Width(), twips); }
void VbControl::Move(int left, int top) { Move(left, top, Width(), Height()); }

void VbControl::Move(int left, int top, int width, int height)
{
    m_left = left;
    m_top = top;
    m_width = width;
    m_height = height;
    applyGeometry();
}

void VbControl::applyGeometry()
{
    const int w = toPixels(*m_width - frameWidthTwips());
    const int h = toPixels(*m_height - frameHeightTwips());
    if (!m_self->isWindow()) {
        m_self->setGeometry(twipsToPixels(*m_left), twipsToPixels(*m_top), w, h);
        return;
    }
    // A window's Left and Top are its frame's corner. Just after Show the window
    // manager has not told the frame's size yet, and Qt would put the client area
    // there (the window then climbs by a title bar at each start): the frame is
    // placed explicitly as well.
    m_self->resize(w, h);
    const QPoint frame = titleBarOnScreen(QPoint(twipsToPixels(*m_left), twipsToPixels(*m_top)));
    m_self->move(frame);
    if (QWindow* handle = m_self->windowHandle()) handle->setFramePosition(frame);
}

bool VbControl::Visible() const
{
    return !(m_self->testAttribute(Qt::WA_WState_ExplicitShowHide) && m_self->testAttribute(Qt::WA_WState_Hidden));
}

bool VbControl::Enabled() const { return !m_self->testAttribute(Qt::WA_ForceDisabled); }
// Per window, the control given the keyboard by code while that window was not active (a box
// had it and was just closed): it gets the keyboard, GotFocus included, when the window is active
// again. Kept per window, as the same handler may also give a control of another window the
// keyboard (a hint's button).
static QHash<const QWidget*, QPointer<QWidget>>& focusSetWhileInactive()
{
    static QHash<const QWidget*, QPointer<QWidget>> controls;
    return controls;
}

void VbControl::SetFocus()
{
    // The keyboard goes only where the user sees it; a control hidden or lying behind another
    // leaves it where the user is working.
    if (!inSight(m_self)) return;
    m_self->setFocus(Qt::OtherFocusReason);
    if (!m_self->isActiveWindow()) focusSetWhileInactive().insert(m_self->window(), m_self);
}

QString VbControl::ToolTipText() const { return m_self->toolTip(); }
void VbControl::setToolTipText(const QString& text) { m_self->setToolTip(text); }

bool VbControl::FontBold() const { return m_self->font().bold(); }
void VbControl::setFontBold(bool bold)
{
    QFont f = m_self->font();
    f.setBold(bold);
    m_self->setFont(f);
}

double VbControl::FontSize() const { return m_fontSize; }
void VbControl::setFontSize(double points)
{
    m_fontSize = points;
    applyFont();
}

QString VbControl::FontName() const { return m_fontName; }
void VbControl::setFontName(const QString& name)
{
    m_fontName = name;
    applyFont();
}

void VbControl::applyFont()
{
    const QFont current = m_self->font();
    QFont f = vbFont(m_fontName, m_fontSize);
    f.setBold(current.bold());
    f.setUnderline(current.underline());
    m_self->setFont(f);
}

bool VbControl::FontUnderline() const { return m_self->font().underline(); }
void VbControl::setFontUnderline(bool underline)
{
    QFont f = m_self->font();
    f.setUnderline(underline);
    m_self->setFont(f);
}

int VbControl::ForeColor() const
{
    return m_foreColor ? *m_foreColor : qcolorToBgr(m_self->palette().color(m_self->foregroundRole()));
}

void VbControl::setForeColor(int bgr)
{
    m_foreColor = bgr;
    applyColours();
}

int VbControl::BackColor() const
{
    return m_backColor ? *m_backColor : qcolorToBgr(m_self->palette().color(m_self->backgroundRole()));
}

void VbControl::setBackColor(int bgr)
{
    m_backColor = bgr;
    applyColours();
}

void VbControl::applyColours()
{
    QPalette p = m_self->palette();
    // A window's colours are its own background and text; the controls on it
    // keep their standard faces (a button on a black window stays readable).
    const bool fenster = m_self->isWindow();
    if (m_foreColor) {
        const QColor c = bgrToQColor(*m_foreColor);
        p.setColor(QPalette::WindowText, c);
        if (!fenster)
            for (auto role : {QPalette::Text, QPalette::ButtonText}) p.setColor(role, c);
    }
    if (m_backColor) {
        const QColor c = bgrToQColor(*m_backColor);
        p.setColor(QPalette::Window, c);
        if (!fenster)
            for (auto role : {QPalette::Base, QPalette::Button}) p.setColor(role, c);
        m_self->setAutoFillBackground(true);
    }
    m_self->setPalette(p);
}

bool VbControl::filterEvent(QObject* watched, QEvent* event)
{
    switch (event->type()) {
    case QEvent::FocusIn:
    case QEvent::FocusOut: {
        if (watched != m_self) return false;
        // Switching to another program and back is no focus change of ours; the keyboard handed
        // to a control by code while the window was not active is.
        const auto reason = static_cast<QFocusEvent*>(event)->reason();
        const bool setByCode =
            event->type() == QEvent::FocusIn && focusSetWhileInactive().take(m_self->window()) == m_self;
        if (!setByCode && (reason == Qt::ActiveWindowFocusReason || reason == Qt::PopupFocusReason)) return false;
        if (event->type() == QEvent::FocusOut) {
            fire(LostFocus);
            return false;
        }
        // The control takes the focus its own way first (a line edit selects its text on Tab), so the
        // GotFocus rule has the last word on caret and selection however the focus came.
        static_cast<QObject*>(m_self)->event(event);
        fire(GotFocus);
        return true;
    }
    case QEvent::KeyPress: return watched == m_self && filterKeyPress(static_cast<QKeyEvent*>(event));
    case QEvent::InputMethod: return watched == m_self && typeComposed(static_cast<QInputMethodEvent*>(event));
    case QEvent::KeyRelease: {
        if (watched != m_self || replaying || !KeyUp) return false;
        auto* key = static_cast<QKeyEvent*>(event);
        int code = vbKeyCode(key);
        if (code == 0) return false;
        fire(KeyUp, code, vbShiftState(key->modifiers()));
        return code == 0;
    }
    case QEvent::MouseButtonPress: fireMouse(MouseDown, watched, static_cast<QMouseEvent*>(event)); return false;
    case QEvent::MouseButtonRelease: fireMouse(MouseUp, watched, static_cast<QMouseEvent*>(event)); return false;
    case QEvent::MouseMove: fireMouse(MouseMove, watched, static_cast<QMouseEvent*>(event)); return false;
    case QEvent::MouseButtonDblClick: fire(DblClick); return false;
    default: return false;
    }
}

bool VbControl::filterKeyPress(QKeyEvent* event)
{
    if (replaying) return false;
    // The window's button that cancels takes Escape before the control's own key handlers,
    // which would swallow it as a key they do not accept.
    if (!m_keepsEscape && event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier
        && !event->isAutoRepeat())
        if (QAbstractButton* button = cancelButton(*m_self->window())) {
            button->click();
            return true;
        }
    if (KeyDown) {
        int code = vbKeyCode(event);
        if (code != 0) {
            fire(KeyDown, code, vbShiftState(event->modifiers()));
            if (code == 0) return true;
        }
    }
    if (KeyPress) {
        int ascii = vbKeyAscii(event);
        if (ascii != 0) {
            const int typed = ascii;
            fire(KeyPress, ascii);
            if (ascii == 0) return true;
            if (ascii != typed) {
                typeKeyAscii(m_self, ascii);
                return true;
            }
        }
    }
    // What the handlers leave of an arrow key on a button moves the focus as Tab does.
    return moveFocusByArrow(m_self, event);
}

bool VbControl::typeComposed(const QInputMethodEvent* event)
{
    // A letter composed with a dead key (é, ñ) comes as finished text, not as a key; it is typed
    // as a key, so the key handlers see it like any other letter.
    if (replaying || event->commitString().isEmpty() || !event->preeditString().isEmpty()
        || event->replacementLength() != 0)
        return false;
    for (const QChar c : event->commitString()) {
        const char16_t upper = c.toUpper().unicode();
        const int key = upper >= 0xC0 && upper <= 0xFF ? int(upper) : int(Qt::Key_unknown);
        QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, QString(c));
        QCoreApplication::sendEvent(m_self, &press);
    }
    return true;
}

void VbControl::fireMouse(const std::function<void(int, int, float, float)>& handler, QObject* watched,
                          const QMouseEvent* event)
{
    if (!handler) return;
    QPointF pos = event->position();
    if (watched != m_self) pos = static_cast<QWidget*>(watched)->mapTo(m_self, pos);
    const int button = event->type() == QEvent::MouseMove ? vbButtons(event->buttons()) : vbButton(event->button());
    fire(handler, button, vbShiftState(event->modifiers()), float(pixelsToTwips(1) * pos.x()),
         float(pixelsToTwips(1) * pos.y()));
}

void typeKeyAscii(QWidget* target, int keyAscii)
{
    int key = Qt::Key_unknown;
    QString text;
    if (keyAscii == 8) {
        key = Qt::Key_Backspace;
    } else if (keyAscii == 13) {
        key = Qt::Key_Return;
        text = QStringLiteral("\r");
    } else {
        // The euro sign is the one Windows-1252 character a keyboard types above Latin-1's range.
        const QChar c = keyAscii == 0x80 ? QChar(0x20AC) : QChar(char16_t(keyAscii & 0xFF));
        text = QString(c);
        if (c.isLetterOrNumber() && c.unicode() < 128) key = c.toUpper().unicode();
    }
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
    replaying = true;
    QCoreApplication::sendEvent(target, &press);
    replaying = false;
}

bool typingReplacement() { return replaying; }

} // namespace platform
