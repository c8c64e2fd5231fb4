#pragma once
// Turning the bytes of a bank or program export file into lines and fields.
// Pure functions, shared by the file analysis and the row display.

#include <QByteArrayView>
#include <QString>
#include <QStringList>
#include <vector>

namespace importtext {

// Highest field index a line may fill (101 fields, 0 to 100).
constexpr int höchsterFeldindex = 100;

// The file's text: UTF-8 or UTF-16 with a byte-order mark (the mark dropped),
// UTF-8 without one when the bytes are valid UTF-8 holding non-ASCII
// characters, and Windows-1252 otherwise.
QString dekodieren(QByteArrayView bytes);

// The text's lines. A line ends at CR LF, LF or a lone CR; the line ends are
// not kept. A line break inside a quoted field becomes one blank, so the field
// stays on its line. As in the field cutting, only a double quote at a field's
// start (the line's start or right after the separator) opens a quoted field,
// "" inside it is one quote, and a quote that is never closed opens nothing: a
// stray inch mark (12" Pizza) joins no lines. The last line is what follows the
// final line end (empty when the text ends with one); an empty text has no
// lines. Lines are cut from the text when asked for, so a large file costs one scan.
class Zeilen {
public:
    Zeilen() = default;
    Zeilen(QString text, const QString& trenner);

    qsizetype size() const { return qsizetype(m_bereiche.size()); }
    bool isEmpty() const { return m_bereiche.empty(); }
    QString operator[](qsizetype index) const;
    // Empty also when it holds nothing but separators, blanks and quotes: the blank row of a spreadsheet.
    bool leer(qsizetype index) const;
    QStringList alle() const;

private:
    struct Bereich {
        qsizetype anfang;
        qsizetype länge;
        bool umbruch; // holds a line break inside quotes
    };
    QString m_text;
    QString m_trenner;
    std::vector<Bereich> m_bereiche;
};

struct Felder {
    QStringList werte;
    bool zuViele = false; // more than 101 fields: `werte` holds the first 101
};

// The fields of one line. A field that opens with a double quote runs to its
// closing quote, separators and doubled quotes ("" for one ") inside; what
// follows the closing quote up to the separator is appended. An unclosed quote
// takes the rest of the line. An unquoted field is taken as it stands, double
// quotes inside included, as the export writes it. A last field that is empty (a line ending in the separator) is not
// a field; an empty line has none. An empty separator gives one field.
Felder felder(const QString& zeile, const QString& trenner);
// How many fields `felder` finds in the line, without taking them out.
qsizetype felderzahl(const QString& zeile, const QString& trenner);

// The text with leading and trailing blanks removed (blanks only, as cells are shown).
QString ohneRandblanks(const QString& text);

} // namespace importtext
