#pragma once
// Names the list editors store (categories, accounts, persons, keywords): the
// inactive marker, and the checks a new or changed name must pass. The lists and
// the settings file are read back item by item, so a name must not hold what
// would split or change an item. QtCore only.

#include "common/list_files.h"
#include "common/shared_procedures.h" // ohneNachgestellteLeerzeichen

#include <QString>
#include <QStringList>
#include <optional>

// "[" + name + "] - inaktiv -"
QString inaktivSetzen(const QString& name);
// Every marker removed, then the first character (the bracket).
QString reaktivieren(const QString& eintrag);
// The plain name of an entry, active or inactive.
QString klarname(const QString& eintrag);

// A message box the editor shows.
struct Meldung {
    QString text;
    int stil = 0; // MsgBox style flags
    QString titel;
    bool operator==(const Meldung&) const = default;
};

// The messages of one list for its checks.
struct Namensregeln {
    int höchstlänge = 30;
    Meldung vorhanden;
    Meldung komma;       // also for a leading double quote and the inactive marker
    Meldung leerzeichen; // leading blank
    Meldung zuLang;
    // Names the list reads as its own marks and entries, compared as it compares them.
    QStringList eigeneNamen{};
    QString eigeneEndung{};
    Meldung eigenerName{};
};

Namensregeln kategorieRegeln(bool ändern);
Namensregeln personRegeln();
Namensregeln stichwortRegeln();
Namensregeln kontoRegeln();

// Checks a name (trailing blanks already removed) in the order present,
// forbidden characters, the list's own names, leading blank, length.
// `vorhandene` are the entries a new name must differ from (compared without
// their trailing blanks, case counts); pass none where the list allows
// doubles. `bisher`, the name the entry has, passes as the list's own: an old
// book keeps it.
std::optional<Meldung> nameprüfen(const QString& name, const Namensregeln& regeln, const QStringList& vorhandene = {},
                                  const QString& bisher = {});
