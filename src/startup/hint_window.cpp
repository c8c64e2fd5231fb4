#include "startup/hint_window.h"

#include "common/hint_flags.h"
#include "common/settings_file.h"
#include "common/shared_procedures.h"
#include "common/shared_state.h"
#include "platform/button_table.h"
#include "platform/services.h"
#include "platform/twips.h"
#include "platform/window_registry.h"
#include "startup/hint_texts.h"

#include <QApplication>
#include <QTimer>
#include <QWindow>

using namespace platform;

namespace {

bool gehörtZu(const QWindow* fenster, const QWindow* eigner)
{
    for (; fenster; fenster = fenster->transientParent())
        if (fenster == eigner) return true;
    return false;
}

// Found by its name: the main window's class is not known here.
QWidget* hauptfenster()
{
    for (Form* fenster : geladeneFenster())
        if (fenster->objectName() == QLatin1String("Form1")) return fenster;
    return nullptr;
}

// A hint stands over the main window, in its top right corner. While a modal window is open,
// which blocks every window not its own, the hint stands over that window, whether it appeared
// before or after it, so that it can be read and answered at once. A box the hint opened itself
// belongs to the hint: taking it as the owner would make each the other's owner, a circle the
// window system walks for ever.
QWidget* eignerFinden(Form25& hinweis)
{
    hinweis.winId(); // the window handle exists from here on
    QWidget* modal = QApplication::activeModalWidget();
    if (modal && modal != &hinweis && !gehörtZu(modal->windowHandle(), hinweis.windowHandle())) return modal;
    QWidget* haupt = hauptfenster();
    return haupt && haupt->isVisible() ? haupt : nullptr;
}

} // namespace

Form25::Form25()
{
    setUpFixed(QStringLiteral("Form25"), QStringLiteral("Zelvora-Tipp"), 4620, 3300,
               Qt::Tool | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    // Hints appear while the user types; the keystrokes stay in the window they were typed in.
    setAttribute(Qt::WA_ShowWithoutActivating);

    Label1.Move(120, 120, 4260, 1800);
    Label1.setWordWrap(true);
    Label1.setAlignment(Qt::AlignLeft | Qt::AlignTop);
    Check1.setCaption(QStringLiteral("Diesen Tipp nicht mehr anzeigen"));
    Check1.Move(120, 1980, 3000, 255);
    Check2.setCaption(QStringLiteral("Nie wieder Zelvora-Tipps"));
    Check2.Move(120, 2280, 3000, 255);
    Frame1.Move(3240, 1920, 1140, 720);
    placeButtons({{VBUSoftButton1, "OK", 120, 240, 900, 375, [this] { VBUSoftButton1_Click(); }}});
    qApp->installEventFilter(this);
}

bool Form25::eventFilter(QObject* watched, QEvent* event)
{
    const auto typ = event->type();
    if ((typ == QEvent::Show || typ == QEvent::Hide) && watched != this && watched->isWidgetType()
        && static_cast<QWidget*>(watched)->isWindow())
        // Qt counts a window as modal once its show is done: look right after.
        QTimer::singleShot(0, this, [this] { eignerPrüfen(); });
    return Form::eventFilter(watched, event);
}

// After a window opened or closed: the modal window open last, else the main window.
void Form25::eignerPrüfen() { setOwner(eignerFinden(*this)); }

void Form25::Form_Load()
{
    Check1.setValue(1);
    const int bildschirm = pixelsToTwips(services().screen->widthPixels());
    Move(bildschirm - Width(), 0);
}

void Form25::VBUSoftButton1_Click()
{
    auto& z = zustand();
    if (Check2.Value() == 1) {
        const QString text =
            QStringLiteral("Die Deaktivierung der Zelvora-Tipps sollten nur Anwender vornehmen, die das "
                           "Zelvora-Haushaltsbuch in der aktuellen Version bereits länger nutzen und gut kennen, da "
                           "wichtige Funktionen des Programms sonst übersehen werden könnten.\r\n\r\n"
                           "Sie können die Deaktivierung jederzeit im Menü 'Einstellungen' / 'Optionen' rückgängig "
                           "machen.\r\n\r\n"
                           "Sollen zukünftig keine Zelvora-Tipps mehr angezeigt werden?");
        if (MsgBox(text, vbQuestion | vbOKCancel, QStringLiteral("Zelvora-Tipps")) != vbOK) return;
        z.tippsanzeigen = 0;
        opt_speichern();
    }
    if (z.tippnummer >= 1 && z.tippnummer <= 200) z.tippnichtmehr[z.tippnummer] = Check1.Value() == 1 ? 1 : 0;
    tipps_speichern();
    entladen(this);
}

void tippzeigen(int nummer)
{
    try {
        zustand().tippnummer = nummer;
        Form25& fenster = platform::fenster<Form25>();
        const QString text = tipptext(nummer);
        if (!text.isEmpty()) fenster.Label1.setCaption(text);
        fenster.setOwner(eignerFinden(fenster));
        fenster.Show(vbModeless);
        // Whoever turns to the hint answers it with Enter: the window's focus waits on "OK".
        fenster.VBUSoftButton1.SetFocus();
        if (nummer != 1) klang(10);
    } catch (...) {
        // A hint is a courtesy; nothing may fail because of it.
    }
}
