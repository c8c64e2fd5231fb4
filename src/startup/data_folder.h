#pragma once
// Where the data live: beside the program when the marker `dpf.dat` lies there,
// else in the user's application-data folder under the program folder's name,
// filled from the template folder with what is missing.

#include <QStringList>

// The template files in the order they are copied.
const QStringList& vorlagendateien();

// Asks once when the clock shows a year before 2000; false when the user declines.
bool systemjahrBestätigt();

// Sets `datenpfad`, `externerdatenträger` and `vorlagenordner`, creates the data
// folder and copies missing template files. Raises an error naming the folder or
// file that could not be created or copied.
void datenordnerEinrichten();

// The same; an error is named in a box and ends the program.
void datenordnerEinrichtenOderBeenden();
