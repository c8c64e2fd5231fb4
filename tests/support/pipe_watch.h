#pragma once
// Named pipes in place of files, and a watch on them: a reader that opens one
// would wait for a writer for ever. The watch plays the writer, so such a reader
// reads an empty file and goes on, and it remembers the pipe.

#include <QMutex>
#include <QString>
#include <QStringList>

#include <atomic>
#include <thread>

class Rohrwache {
public:
    Rohrwache();
    ~Rohrwache();
    Rohrwache(const Rohrwache&) = delete;
    Rohrwache& operator=(const Rohrwache&) = delete;

    // Puts a named pipe at `pfad` in place of what lies there (creating folders);
    // false on failure.
    bool legen(const QString& pfad);
    // The pipes that a reader opened so far.
    QStringList geöffnet();

private:
    void wachen();

    QMutex m_sperre;
    QStringList m_rohre;
    QStringList m_geöffnet;
    std::atomic<bool> m_ende = false;
    std::thread m_faden;
};
