#pragma once
// Where the data live, for both programs: beside the program when the marker
// `dpf.dat` lies in the program folder, else in the user's application-data
// folder under the name of the program folder.

#include <QString>

struct Datenordner {
    QString pfad;                  // without trailing separator
    bool imProgrammordner = false; // the marker was found
};

Datenordner datenordnerNachRegel();
