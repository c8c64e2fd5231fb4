#pragma once
// Numbers the distinct texts of a field 0, 1, 2 … in the order of first appearance.
// Made for scans: a text is looked up straight in the record's bytes without a
// copy, and only a new one is stored. A slot holds a text's first bytes, so that
// a lookup of a short text reads one place in memory.

#include <QByteArrayView>
#include <vector>

class Feldverzeichnis {
public:
    Feldverzeichnis();

    // The text's number; `neu` tells whether it was not seen before.
    int nummer(QByteArrayView text, bool& neu);
    QByteArrayView text(int nummer) const
    {
        const Eintrag& e = m_einträge[size_t(nummer)];
        return QByteArrayView(m_bytes.data() + e.anfang, e.länge);
    }
    int anzahl() const { return int(m_einträge.size()); }

private:
    static constexpr qsizetype kopflänge = 16;
    struct Kopf {
        quint64 a = 0, b = 0; // a text's first bytes, 0 after its end
        bool operator==(const Kopf&) const = default;
    };
    struct Eintrag {
        qsizetype anfang, länge;
    };
    struct Platz {
        quint32 streuwert = 0;
        qint32 nummer = -1; // -1: free
        qsizetype länge = 0;
        Kopf kopf;
    };
    static Kopf kopfVon(QByteArrayView text);
    static quint32 streuwert(QByteArrayView text, const Kopf& kopf);
    void vergrößern();

    std::vector<char> m_bytes; // every text, one after the other
    std::vector<Eintrag> m_einträge;
    std::vector<Platz> m_plätze; // open addressing; a power of two, at most half used
};
