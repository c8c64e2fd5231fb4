#pragma once
// Decoded field texts of booking records with their trailing blanks. Names
// repeat from row to row, so one text is shared per distinct field value.

#include "common/booking_record.h"
#include "common/windows1252.h"

#include <QByteArray>
#include <QHash>
#include <QString>
#include <utility>
#include <vector>

class Feldtexte {
public:
    QString roh(QByteArrayView bytes)
    {
        // A field is its text followed by the blanks that pad it to its width: per width,
        // the text alone is the key, so the lookup hashes a few bytes instead of the
        // whole field. The key borrows the record's bytes; only a new entry copies them.
        const QByteArrayView text = ohneNachgestellteBlanks(bytes);
        QHash<QByteArray, QString>& texte = breite(bytes.size());
        auto it = texte.constFind(QByteArray::fromRawData(text.data(), text.size()));
        if (it != texte.constEnd()) return *it;
        if (texte.size() > 20000) texte.clear();
        QString gelesen = cp1252::decode(bytes);
        texte.insert(text.toByteArray(), gelesen);
        return gelesen;
    }

private:
    QHash<QByteArray, QString>& breite(qsizetype breite)
    {
        for (auto& [b, texte] : m_breiten)
            if (b == breite) return texte;
        return m_breiten.emplace_back(breite, QHash<QByteArray, QString>()).second;
    }

    std::vector<std::pair<qsizetype, QHash<QByteArray, QString>>> m_breiten; // a handful of widths
};
