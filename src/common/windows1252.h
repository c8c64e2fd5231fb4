#pragma once
// The one Windows-1252 codec of all data files. Every byte maps to one character
// (the five undefined bytes to the C1 controls of the same value), so reading and
// writing a file gives back its bytes unchanged.

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

namespace cp1252 {

QString decode(QByteArrayView bytes);
// Characters the code page cannot hold become '?'.
QByteArray encode(const QString& text);
// Byte of one character, '?' when it has none.
char encodeChar(char32_t codePoint);

} // namespace cp1252
