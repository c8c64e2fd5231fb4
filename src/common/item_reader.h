#pragma once
// Reads a text data file item by item: blanks before an item are skipped, an unquoted
// item ends at a comma or the line end and loses the blanks before that end, a quoted
// item ends at its closing quote and keeps its blanks.
// Reading past the last item raises error 62 (input past end).

#include <QByteArray>
#include <QString>

class ItemReader {
public:
    explicit ItemReader(QByteArray bytes);
    // Raises error 53 when the file is missing and 75 when it cannot be read or is no regular
    // file (a pipe, a device, a folder).
    static ItemReader ausDatei(const QString& pfad);

    // Text items longer than this many bytes are cut there (the rest of the item is
    // skipped): a damaged file must not bring texts of megabytes into the windows.
    void textlängeBegrenzen(qsizetype bytes) { m_höchstlänge = bytes; }

    bool amEnde() const { return m_pos >= m_bytes.size(); }
    // Bytes read so far.
    qsizetype position() const { return m_pos; }
    QString text();
    // A number item; raises error 13 when the item is no number.
    qint64 zahl();
    int ganzzahl() { return static_cast<int>(zahl()); }
    // A date item ("dd.mm.yyyy", "dd.mm.yy", or "00:00:00" for date zero) as a day count.
    double datum();

private:
    QByteArray rohesItem();

    QByteArray m_bytes;
    qsizetype m_pos = 0;
    qsizetype m_höchstlänge = -1; // -1: no bound
};
