#pragma once
// The decorative backgrounds of the extras' windows, drawn instead of stored pictures.

#include <QWidget>

enum class Hintergrund {
    Nacht,  // dark blue to black, for white captions
    Papier, // pale paper tones, for dark captions
    Grau,   // light grey with a soft sheen
};

void hintergrundMalen(QWidget& fenster, Hintergrund art);
