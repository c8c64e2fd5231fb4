#pragma once
// A book whose delete failed halfway: the list no longer names it, some of its files remain.

#include "common/runtime_error.h"

#include <QString>
#include <QStringList>

// The box's text after `fehler` ended the delete of `name` once the list no longer named it:
// what failed, that the book is off the list, its own files (eigeneBuchdateien) that still
// lie in the folder, and how "Neues Haushaltsbuch" takes it back.
QString halbGelöschtText(const QString& ordner, const QString& name, const QStringList& andereBücher,
                         const Laufzeitfehler& fehler);
