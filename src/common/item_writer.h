#pragma once
// Writes a text data file one item a line, as the print statement does:
// " 1 " / "-1 " for numbers, texts raw or quoted, dates as "dd.mm.yyyy".
// A line break inside a text becomes a blank. The whole file is replaced at once.

#include <QByteArray>
#include <QString>

#include <functional>

class ItemWriter {
public:
    ItemWriter& zahl(qint64 wert);
    ItemWriter& text(const QString& wert);
    // For texts from user input that may hold a comma.
    ItemWriter& zitiert(const QString& wert);
    // A text as one item (see alsItem).
    ItemWriter& item(const QString& wert);
    // Date zero is written as "00:00:00".
    ItemWriter& datum(double wert);

    const QByteArray& bytes() const { return m_bytes; }
    // Raises error 75 when the file cannot be written; the old file stays then.
    void speichern(const QString& pfad) const;

private:
    QByteArray m_bytes;
};

// A text as one item of a text data file, so that the item reader reads it back
// whole: as it stands, quotes inside included, unless it holds a comma, begins
// with a quote or begins or ends with a blank or Tab; then its quotes become
// apostrophes (a quoted item cannot hold a quote) and, where it still needs
// them, it stands between quotes. A line break becomes a blank.
QByteArray alsItem(const QString& text);
// Appends the text as one item and its line end.
void itemAnhängen(const QString& pfad, const QString& text);

class QFileDevice;
// Writes all the bytes, again after a short write, until a write fails: then the
// device's error says why (a full disk is a resource error). True when all were written.
bool ganzSchreiben(QFileDevice& datei, QByteArrayView bytes);

// Replaces a file's content at once, through a temporary file renamed over it;
// every whole-file rewrite goes through here. On any failure (a full disk too)
// the old file stays as it was and error 75 naming the file is raised.
void dateiErsetzen(const QString& pfad, const QByteArray& inhalt);
// The same for a content made part by part: the parts `nächsterTeil` hands out in
// turn until an empty one (each valid until the next call). When it throws, the old
// file stays too.
void dateiAusTeilenErsetzen(const QString& pfad, const std::function<QByteArrayView()>& nächsterTeil);
// True when the file holds exactly these bytes already, so a rewrite would change nothing.
bool dateiHältBereits(const QString& pfad, const QByteArray& inhalt);

// Appends bytes to a text file, creating the file; raises error 75 naming the file
// (on a full disk, saying so) when they cannot be written whole, and leaves the file
// as it was: cut back to its old length, or gone again when the append created it.
// Every append to a text file goes through here.
void textAnhängen(const QString& pfad, const QByteArray& bytes);
// One line and its CR LF; the QString form writes Windows-1252.
void zeileAnhängen(const QString& pfad, const QByteArray& zeile);
void zeileAnhängen(const QString& pfad, const QString& zeile);
