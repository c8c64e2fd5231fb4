#pragma once
// Positions and sizes are kept in twips as callers give them; 15 twips make one pixel.

#include <QColor>

namespace platform {

constexpr int twipsPerPixel = 15;

constexpr int twipsToPixels(int twips) { return twips / twipsPerPixel; }
constexpr int pixelsToTwips(int pixels) { return pixels * twipsPerPixel; }

// Colours are stored as the BGR integers callers write (255 red, 32768 green)
// and converted only to paint, so a colour read back equals what was written.
constexpr int rgbToBgr(int r, int g, int b) { return (b << 16) | (g << 8) | r; }
inline QColor bgrToQColor(int bgr) { return QColor(bgr & 0xFF, (bgr >> 8) & 0xFF, (bgr >> 16) & 0xFF); }
inline int qcolorToBgr(const QColor& c) { return rgbToBgr(c.red(), c.green(), c.blue()); }

} // namespace platform
