#pragma once
// Decoded field texts of booking records with their trailing blanks. Names
// repeat from row to row, so one text is shared per distinct field value.

#include "common/windows1252.h"

#include <QByteArray>
#include <QHash>
#include <QString>

class Feldtexte {
public:
    QString roh(QByteArrayView bytes)
    {
        // The lookup key borrows the record's bytes; only a new entry copies them.
        auto it = m_texte.constFind(QByteArray::fromRawData(bytes.data(), bytes.size()));
        if (it != m_texte.constEnd()) return *it;
        if (m_texte.size() > 20000) m_texte.clear();
        QString text = cp1252::decode(bytes);
        m_texte.insert(bytes.toByteArray(), text);
        return text;
    }

private:
    QHash<QByteArray, QString> m_texte;
};
