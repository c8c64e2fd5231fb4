#include "platform/vb_control.h"

#include "platform/fonts.h"
#include "platform/handler_scope.h"
#include "platform/twips.h"
#include "platform/vb_keys.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QWidget>
#include <algorithm>

namespace platform {

class VbControlEvents : public QObject {
public:
    explicit VbControlEvents(VbControl* owner) : owner_(owner) {}
    bool eventFilter(QObject* watched, QEvent* event) override { return owner_->filterEvent(watched, event); }

private:
    VbControl* owner_;
};

namespace {

bool replaying = false;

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

} // namespace

VbControl::VbControl(QWidget* self) : self_(self), events_(std::make_unique<VbControlEvents>(this))
{
    self_->installEventFilter(events_.get());
    applyFont();
}

VbControl::~VbControl()
{
    // The widget part outlives this part; no event may reach us any more.
    self_->removeEventFilter(events_.get());
}

void VbControl::watchMouseOn(QWidget* child) { child->installEventFilter(events_.get()); }

int VbControl::Left() const
{
    const int px = self_->x();
    return left_ && twipsToPixels(*left_) == px ? *left_ : pixelsToTwips(px);
}

int VbControl::Top() const
{
    const int px = self_->y();
    return top_ && twipsToPixels(*top_) == px ? *top_ : pixelsToTwips(px);
}

int VbControl::Width() const
{
    const int px = self_->width();
    const int frame = frameWidthTwips();
    return width_ && toPixels(*width_ - frame) == px ? *width_ : pixelsToTwips(px) + frame;
}

int VbControl::Height() const
{
    const int px = self_->height();
    const int frame = frameHeightTwips();
    return height_ && toPixels(*height_ - frame) == px ? *height_ : pixelsToTwips(px) + frame;
}

void VbControl::setLeft(int twips) { Move(twips, Top(), Width(), Height()); }
void VbControl::setTop(int twips) { Move(Left(), twips, Width(), Height()); }
void VbControl::setWidth(int twips) { Move(Left(), Top(), twips, Height()); }
void VbControl::setHeight(int twips) { Move(Left(), Top(), Width(), twips); }
void VbControl::Move(int left, int top) { Move(left, top, Width(), Height()); }

void VbControl::Move(int left, int top, int width, int height)
{
    left_ = left;
    top_ = top;
    width_ = width;
    height_ = height;
    applyGeometry();
}

void VbControl::applyGeometry()
{
    const int w = toPixels(*width_ - frameWidthTwips());
    const int h = toPixels(*height_ - frameHeightTwips());
    if (!self_->isWindow()) {
        self_->setGeometry(twipsToPixels(*left_), twipsToPixels(*top_), w, h);
        return;
    }
    // A window's Left and Top are its frame's corner, and its title bar stays on the screen.
    self_->resize(w, h);
    self_->move(std::max(0, twipsToPixels(*left_)), std::max(0, twipsToPixels(*top_)));
}

bool VbControl::Visible() const
{
    return !(self_->testAttribute(Qt::WA_WState_ExplicitShowHide) && self_->testAttribute(Qt::WA_WState_Hidden));
}

bool VbControl::Enabled() const { return !self_->testAttribute(Qt::WA_ForceDisabled); }
void VbControl::SetFocus() { self_->setFocus(Qt::OtherFocusReason); }

QString VbControl::ToolTipText() const { return self_->toolTip(); }
void VbControl::setToolTipText(const QString& text) { self_->setToolTip(text); }

bool VbControl::FontBold() const { return self_->font().bold(); }
void VbControl::setFontBold(bool bold)
{
    QFont f = self_->font();
    f.setBold(bold);
    self_->setFont(f);
}

double VbControl::FontSize() const { return fontSize_; }
void VbControl::setFontSize(double points)
{
    fontSize_ = points;
    applyFont();
}

QString VbControl::FontName() const { return fontName_; }
void VbControl::setFontName(const QString& name)
{
    fontName_ = name;
    applyFont();
}

void VbControl::applyFont()
{
    const QFont current = self_->font();
    QFont f = vbFont(fontName_, fontSize_);
    f.setBold(current.bold());
    f.setUnderline(current.underline());
    self_->setFont(f);
}

bool VbControl::FontUnderline() const { return self_->font().underline(); }
void VbControl::setFontUnderline(bool underline)
{
    QFont f = self_->font();
    f.setUnderline(underline);
    self_->setFont(f);
}

int VbControl::ForeColor() const
{
    return foreColor_ ? *foreColor_ : qcolorToBgr(self_->palette().color(self_->foregroundRole()));
}

void VbControl::setForeColor(int bgr)
{
    foreColor_ = bgr;
    applyColours();
}

int VbControl::BackColor() const
{
    return backColor_ ? *backColor_ : qcolorToBgr(self_->palette().color(self_->backgroundRole()));
}

void VbControl::setBackColor(int bgr)
{
    backColor_ = bgr;
    applyColours();
}

void VbControl::applyColours()
{
    QPalette p = self_->palette();
    // A window's colours are its own background and text; the controls on it
    // keep their standard faces (a button on a black window stays readable).
    const bool fenster = self_->isWindow();
    if (foreColor_) {
        const QColor c = bgrToQColor(*foreColor_);
        p.setColor(QPalette::WindowText, c);
        if (!fenster)
            for (auto role : {QPalette::Text, QPalette::ButtonText}) p.setColor(role, c);
    }
    if (backColor_) {
        const QColor c = bgrToQColor(*backColor_);
        p.setColor(QPalette::Window, c);
        if (!fenster)
            for (auto role : {QPalette::Base, QPalette::Button}) p.setColor(role, c);
        self_->setAutoFillBackground(true);
    }
    self_->setPalette(p);
}

bool VbControl::filterEvent(QObject* watched, QEvent* event)
{
    switch (event->type()) {
    case QEvent::FocusIn:
    case QEvent::FocusOut: {
        if (watched != self_) return false;
        // Switching to another program and back is no focus change of ours.
        const auto reason = static_cast<QFocusEvent*>(event)->reason();
        if (reason == Qt::ActiveWindowFocusReason || reason == Qt::PopupFocusReason) return false;
        fire(event->type() == QEvent::FocusIn ? GotFocus : LostFocus);
        return false;
    }
    case QEvent::KeyPress: return watched == self_ && filterKeyPress(static_cast<QKeyEvent*>(event));
    case QEvent::KeyRelease: {
        if (watched != self_ || replaying || !KeyUp) return false;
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
                typeKeyAscii(self_, ascii);
                return true;
            }
        }
    }
    return false;
}

void VbControl::fireMouse(const std::function<void(int, int, float, float)>& handler, QObject* watched,
                          const QMouseEvent* event)
{
    if (!handler) return;
    QPointF pos = event->position();
    if (watched != self_) pos = static_cast<QWidget*>(watched)->mapTo(self_, pos);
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
