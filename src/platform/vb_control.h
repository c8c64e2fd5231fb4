#pragma once
// What every control and window shares, written once: geometry in twips (kept
// exactly as set), colours as BGR integers, font, tooltip and the common
// events (focus, keys, mouse). A control derives from its Qt widget first and
// from VbControl second, passing itself: `TextBox(p) : QLineEdit(p), VbControl(this)`.
//
// Key events: KeyDown gets the key code and swallows the key when it sets it
// to 0; KeyPress gets the typed character (Windows-1252) and swallows it with
// 0 or types another character when it changes it. Every letter has a key code
// (ä ö ü ß their own keys, an accented letter its base letter's); Tab and
// Shift+Tab move the focus and reach no key handler (tab_order.h). GotFocus
// runs after the control has taken the focus its own way, so its caret and
// selection rule holds however the focus came: click, Tab or code.

#include <QString>
#include <functional>
#include <memory>
#include <optional>

class QEvent;
class QInputMethodEvent;
class QKeyEvent;
class QMouseEvent;
class QObject;
class QWidget;

namespace platform {

enum MouseButtonCode : int { vbLeftButton = 1, vbRightButton = 2, vbMiddleButton = 4 };

class VbControl {
public:
    // The font is applied while this part is built, before the widget's own class can
    // see the change; a control whose handler must see it applies it itself.
    enum class FirstFont { Now, ByControl };
    explicit VbControl(QWidget* self, FirstFont firstFont = FirstFont::Now);
    virtual ~VbControl();
    VbControl(const VbControl&) = delete;
    VbControl& operator=(const VbControl&) = delete;

    // Twips; a value reads back exactly as set while the widget still sits
    // where it was put (a user's resize shows the new size instead).
    int Left() const;
    int Top() const;
    int Width() const;
    int Height() const;
    void setLeft(int twips);
    void setTop(int twips);
    void setWidth(int twips);
    void setHeight(int twips);
    void Move(int left, int top);
    void Move(int left, int top, int width, int height);

    virtual bool Visible() const; // the property, not whether the parent shows
    bool Enabled() const;
    // Only a control the user can see takes the focus (tab_order.h); otherwise it stays.
    void SetFocus();

    QString ToolTipText() const;
    void setToolTipText(const QString& text);
    bool FontBold() const;
    void setFontBold(bool bold);
    // The name and size as set ("MS Sans Serif" 8.25 until changed); drawn in
    // the installed font with its metrics (fonts.h).
    double FontSize() const;
    void setFontSize(double points);
    QString FontName() const;
    void setFontName(const QString& family);
    bool FontUnderline() const;
    void setFontUnderline(bool underline);

    // BGR integers; read back equal to what was written.
    int ForeColor() const;
    void setForeColor(int bgr);
    int BackColor() const;
    void setBackColor(int bgr);

    // Escape goes to this control's own key handlers instead of pressing the window's
    // button that cancels (a box whose key filter answers every key it refuses).
    void setKeepsEscape(bool keeps) { m_keepsEscape = keeps; }

    QString Tag() const { return m_tag; }
    void setTag(const QString& tag) { m_tag = tag; }

    std::function<void()> GotFocus;
    std::function<void()> LostFocus;
    std::function<void(int& keyCode, int shift)> KeyDown;
    std::function<void(int& keyCode, int shift)> KeyUp;
    std::function<void(int& keyAscii)> KeyPress;
    std::function<void(int button, int shift, float xTwips, float yTwips)> MouseDown;
    std::function<void(int button, int shift, float xTwips, float yTwips)> MouseUp;
    std::function<void(int button, int shift, float xTwips, float yTwips)> MouseMove;
    std::function<void()> DblClick;

    QWidget* controlWidget() const { return m_self; }

protected:
    // Part of Width/Height outside the widget's client area (a window's frame).
    virtual int frameWidthTwips() const { return 0; }
    virtual int frameHeightTwips() const { return 0; }
    // Paints the stored colours; SoftButton overrides it for its focus colour.
    virtual void applyColours();
    std::optional<int> storedForeColor() const { return m_foreColor; }
    // Mouse events of a child (a list's viewport) count as the control's own.
    void watchMouseOn(QWidget* child);
    void applyFont();

private:
    friend class VbControlEvents;
    bool filterEvent(QObject* watched, QEvent* event);
    bool filterKeyPress(QKeyEvent* event);
    bool typeComposed(const QInputMethodEvent* event);
    void fireMouse(const std::function<void(int, int, float, float)>& handler, QObject* watched,
                   const QMouseEvent* event);
    void applyGeometry();

    QWidget* m_self;
    std::unique_ptr<QObject> m_events;
    std::optional<int> m_left, m_top, m_width, m_height;
    std::optional<int> m_foreColor, m_backColor;
    QString m_tag;
    bool m_keepsEscape = false;
    QString m_fontName = QStringLiteral("MS Sans Serif");
    double m_fontSize = 8.25;
};

// Sends `target` the key that types `keyAscii` (Windows-1252); used when a
// KeyPress handler replaced the typed character.
void typeKeyAscii(QWidget* target, int keyAscii);
// True while typeKeyAscii delivers its key, so filters let it pass unseen.
bool typingReplacement();

} // namespace platform
