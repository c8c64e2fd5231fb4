/*
 * Paints a 32 × 32 face symbol. Keins gives a fully transparent square; every other kind gets a
 * yellow circle with two dark eyes and a mouth shaped by the kind.
 */
#include "extras/face_pictures.h"

#include <QPainter>
#include <QPainterPath>

using sparticker::Gesicht;

QPixmap gesichtsbild(Gesicht gesicht)
{
    QPixmap bild(32, 32);
    bild.fill(Qt::transparent);
    // This returns before a painter is opened, so the pixmap stays transparent.
    if (gesicht == Gesicht::Keins) return bild;
    QPainter maler(&bild);
    maler.setRenderHint(QPainter::Antialiasing);
    maler.setPen(QPen(QColor(90, 60, 0), 1.5));
    maler.setBrush(QColor(255, 214, 40));
    maler.drawEllipse(QRectF(1.5, 1.5, 29, 29));
    maler.setBrush(QColor(40, 30, 0));
    maler.drawEllipse(QRectF(9.5, 9, 4, 5));
    maler.drawEllipse(QRectF(18.5, 9, 4, 5));

    QPainterPath mund;
    maler.setBrush(Qt::NoBrush);
    maler.setPen(QPen(QColor(60, 30, 0), 2, Qt::SolidLine, Qt::RoundCap));
    // A quadratic mouth bends towards its control point. With ends at y 24 and control at y 17 the
    // curve rises in the middle, giving a sad face. With ends at 19 and control at 26 it sags,
    // giving a smile. Lachend's deeper curve is closed and filled red.
    switch (gesicht) {
    case Gesicht::Traurig:
        mund.moveTo(9, 24);
        mund.quadTo(16, 17, 23, 24);
        break;
    case Gesicht::Neutral:
        mund.moveTo(10, 21.5);
        mund.lineTo(22, 21.5);
        break;
    case Gesicht::Lächelnd:
        mund.moveTo(9, 19);
        mund.quadTo(16, 26, 23, 19);
        break;
    case Gesicht::Lachend:
        mund.moveTo(8, 18);
        mund.quadTo(16, 30, 24, 18);
        mund.closeSubpath();
        maler.setBrush(QColor(200, 30, 30));
        break;
    // Keins already returned above; this case only covers every enum value.
    case Gesicht::Keins: break;
    }
    maler.drawPath(mund);
    return bild;
}
