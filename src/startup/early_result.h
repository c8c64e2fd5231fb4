#pragma once
// A result worked out from files on another thread while the main window is built.
// It counts only while none of those files has changed since the work began.

#include <QStringList>
#include <future>
#include <optional>
#include <sys/stat.h>
#include <vector>

// What changes with any write to a file and with a rename over it.
struct Dateistand {
    dev_t gerät = 0;
    ino_t nummer = 0;
    off_t größe = 0;
    timespec geändert{}, umgeschrieben{};

    bool operator==(const Dateistand& b) const;
};
// None for a missing file and for anything but a regular file.
std::optional<Dateistand> dateistand(const QString& pfad);

template <class T>
class Vorabergebnis {
public:
    template <class Arbeit>
    void beginnen(const QStringList& dateien, Arbeit arbeit)
    {
        m_dateien = dateien;
        m_stände.clear();
        for (const QString& datei : dateien) m_stände.push_back(dateistand(datei));
        m_ergebnis = std::async(std::launch::async, std::move(arbeit));
    }

    // The result, once, when it was begun on these files and none has changed since; what
    // the work raised is raised here then. None otherwise: the caller works it out itself.
    std::optional<T> nehmen(const QStringList& dateien)
    {
        if (!m_ergebnis.valid() || dateien != m_dateien) return std::nullopt;
        std::future<T> ergebnis = std::move(m_ergebnis);
        ergebnis.wait();
        for (qsizetype i = 0; i < m_dateien.size(); ++i)
            if (dateistand(m_dateien[i]) != m_stände[size_t(i)]) return std::nullopt;
        return ergebnis.get();
    }

private:
    QStringList m_dateien;
    std::vector<std::optional<Dateistand>> m_stände;
    std::future<T> m_ergebnis;
};
