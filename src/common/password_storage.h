#pragma once
// How the book's password is kept in the settings file: a salted PBKDF2 hash in a
// form without comma, quote or blank. Values in the old scrambled form are still
// accepted and become a hash at the next settings write.

#include <QString>

QString passwortHashen(const QString& klartext);
// True when `eingabe` is the password `gespeichert` stands for (either form);
// with no password stored only an empty entry passes.
bool passwortStimmt(const QString& eingabe, const QString& gespeichert);
// The value to write: "" stays "", a hash stays, an old scrambled value is hashed.
QString passwortSpeicherform(const QString& gespeichert);
