/*
 * Builds the fixed-size advertising window: a painted picture of the program's name over a
 * sketched main window fills the top, two caption lines follow, and a strip at the bottom holds
 * three buttons. Clicking the picture, "Mehr Infos" or "Mehr Bilder" hands a page address, built
 * by herstellerseite from a path, to the shell service. "Zurück" passes the window to entladen.
 * The constructor wires every click handler, so none needs a separate setup call.
 */
#include "extras/advertisement_window.h"

#include "extras/button_strip.h"
#include "platform/button_table.h"
#include "platform/services.h"
#include "platform/twips.h"
#include "platform/window_registry.h"
#include "common/shared_procedures.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPixmap>

using namespace platform;

namespace {

const QString programmname = QStringLiteral("Zelvora-Vereinskasse");

// The advertising picture: the program's name over a sketch of its main window.
QPixmap werbebild(int breite, int höhe)
{
    QPixmap bild(breite, höhe);
    QPainter maler(&bild);
    maler.setRenderHint(QPainter::Antialiasing);
    // The vertical gradient runs from dark blue at the top to light blue at the bottom, and the
    // fill covers the whole pixmap, so none of it is left unpainted.
    QLinearGradient verlauf(0, 0, 0, höhe);
    verlauf.setColorAt(0, QColor(24, 64, 120));
    verlauf.setColorAt(1, QColor(120, 170, 220));
    maler.fillRect(bild.rect(), verlauf);

    QFont schrift(QStringLiteral("Liberation Sans"));
    // Text sizes scale with the picture's height. For a height of 600 the heading is 54 pixels,
    // and the subtitle below is 20.
    schrift.setPixelSize(höhe / 11);
    schrift.setBold(true);
    maler.setFont(schrift);
    maler.setPen(Qt::white);
    maler.drawText(QRect(0, höhe / 20, breite, höhe / 7), Qt::AlignCenter, programmname);
    schrift.setPixelSize(höhe / 30);
    schrift.setBold(false);
    maler.setFont(schrift);
    maler.drawText(QRect(0, höhe / 5, breite, höhe / 14), Qt::AlignCenter,
                   QStringLiteral("Die Kasse Ihres Vereins - übersichtlich, sicher, schnell"));

    // A window with a table of bookings.
    const QRect fenster(breite / 8, höhe * 3 / 10, breite * 3 / 4, höhe * 6 / 10);
    maler.setPen(QPen(QColor(40, 40, 40), 2));
    maler.setBrush(QColor(250, 250, 245));
    maler.drawRoundedRect(fenster, 8, 8);
    maler.fillRect(QRect(fenster.left() + 1, fenster.top() + 1, fenster.width() - 2, 28), QColor(60, 100, 160));
    const int zeilenhöhe = 26;
    // Rows are 26 pixels apart, starting 44 pixels below the window's top, under its 28-pixel
    // title bar. The loop stops at the first row that would reach within 10 pixels of the bottom.
    // For a window 360 pixels high, row 10 ends at 330, which is under 349, but row 11 would end
    // at 356, so 11 rows are drawn.
    for (int r = 0; r < 12; ++r) {
        const int y = fenster.top() + 44 + r * zeilenhöhe;
        if (y + zeilenhöhe > fenster.bottom() - 10) break;
        maler.fillRect(QRect(fenster.left() + 16, y, fenster.width() - 32, zeilenhöhe - 4),
                       r % 2 ? QColor(232, 240, 250) : QColor(245, 248, 252));
        // Each bar is 60 + (r·37 mod 60) pixels wide, from 60 to 119; row 2, for example, gets 60
        // + 14 = 74. Every third row, starting with row 0, is red and the others are green.
        maler.fillRect(QRect(fenster.right() - 140, y + 6, 60 + (r * 37) % 60, 10),
                       r % 3 ? QColor(70, 150, 90) : QColor(190, 70, 60));
    }
    return bild;
}

} // namespace

Form31::Form31()
{
    setUpFixed(QStringLiteral("Form31"), programmname, 11730, 9960);

    Picture1.Move(0, 0, 11715, 8175);
    // The pixmap is painted at the control's size converted from twips, so the picture matches the
    // control that shows it.
    Picture1.setPixmap(werbebild(twipsToPixels(11715), twipsToPixels(8175)));
    Picture1.setCursor(Qt::PointingHandCursor);
    Picture1.setAccessibleName(programmname);
    Picture1.setToolTipText(QStringLiteral("Zur Webseite der ") + programmname);

    Label1.Move(90, 8250, 11535, 255);
    Label1.setFontBold(true);
    Label1.setCaption(programmname
                      + QStringLiteral(": die Kassenführung für Vereine, Clubs und Gruppen mit Mitgliedsbeiträgen."));
    Label2.Move(90, 8520, 11535, 255);
    Label2.setCaption(QStringLiteral("Beiträge, Spenden und Ausgaben erfassen, Kassenbericht drucken, "
                                     "Kassenprüfung vorbereiten - auf Wunsch für mehrere Vereine."));

    // Text2 is a picture box, and the three buttons are its children. Their positions, such as 45,
    // 60, are therefore measured inside the strip.
    Text2.Move(90, 8850, 11535, 555);
    knopfleisteFärben(Text2);
    placeButtons({
        {VBUSoftButton3, "Mehr Infos", 45, 60, 3765, 405, [this] { VBUSoftButton3_Click(); }},
        {VBUSoftButton1, "Mehr Bilder", 3885, 60, 3765, 405, [this] { VBUSoftButton1_Click(); }},
        {VBUSoftButton4, "Zurück", 7725, 60, 3765, 405, [this] { VBUSoftButton4_Click(); }},
    });
    // Picture1 is a label, yet it gets a click handler and the hand cursor so that it acts as a
    // link.
    Picture1.Click = [this] { Picture1_Click(); };
}

void Form31::Form_Load() { centerOnScreen(); }

// All three addresses are paths on the same site, completed by herstellerseite.
QString Form31::programmseite() { return herstellerseite(QStringLiteral("/vereinskasse/")); }
QString Form31::bilderseite() { return herstellerseite(QStringLiteral("/vereinskasse/?ansicht=bilder")); }
QString Form31::infoseite() { return herstellerseite(QStringLiteral("/vereinskasse/infos.html")); }

// Without a browser the shell fails quietly; the window stays open either way.
void Form31::Picture1_Click() { services().shell->openProgramAddress(programmseite()); }
// Both buttons open their page through the same shell call as the picture.
void Form31::VBUSoftButton1_Click() { services().shell->openProgramAddress(bilderseite()); }
void Form31::VBUSoftButton3_Click() { services().shell->openProgramAddress(infoseite()); }
void Form31::VBUSoftButton4_Click() { entladen(this); }
