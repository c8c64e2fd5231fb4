#pragma once
// A small tmpfs of its own, to be filled to the last block: the full-disk tests
// write on it. Mounting needs root (as in CI); where it is not allowed, the disk
// is not ready and `grund()` says why, so the test can skip with that message.

#include <QString>
#include <QTemporaryDir>

class VollerDatenträger {
public:
    explicit VollerDatenträger(qint64 bytes = 512 * 1024);
    ~VollerDatenträger();
    VollerDatenträger(const VollerDatenträger&) = delete;
    VollerDatenträger& operator=(const VollerDatenträger&) = delete;

    bool bereit() const { return m_eingehängt; }
    QString grund() const { return m_grund; }
    QString pfad() const { return m_punkt.path(); }

    // Fills the disk with a filler file until not one more byte fits in a new file.
    bool füllen();
    // Removes the filler: the disk has room again.
    void leeren();

private:
    QTemporaryDir m_punkt;
    bool m_eingehängt = false;
    QString m_grund;
};
