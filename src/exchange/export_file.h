#pragma once
// The delimited-text export: a header line and one line of eleven fields per
// live booking, in record order; Windows-1252, CR LF.

#include <QByteArray>
#include <QChar>
#include <QString>

// The separator of the setting `exporttrennung` (1 Tab, 2 ",", 3 ";"; anything else: none).
QByteArray exporttrenner(int exporttrennung);

// A text field as written (see export_field.h).
QByteArray exportfeld(QByteArrayView feld, QByteArrayView trenner);

// The whole export of the booking file at `pfad` (a missing file gives the header alone).
QByteArray exportText(const QString& pfad, QByteArrayView trenner, const QString& zusatzname1,
                      const QString& zusatzname2, QChar dezimaltrenner);

// The same written to the file at `ziel` as dateiErsetzen writes (on failure the old
// file stays and error 75 is raised), without joining the parts built side by side.
void exportSchreiben(const QString& ziel, const QString& pfad, QByteArrayView trenner, const QString& zusatzname1,
                     const QString& zusatzname2, QChar dezimaltrenner);
