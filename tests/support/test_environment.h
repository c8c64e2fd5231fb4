#pragma once
// A temporary data folder for a test, removed with it.

#include "support/fake_services.h"

#include <QByteArray>
#include <QMap>
#include <QString>
#include <QTemporaryDir>

class TestDataFolder {
public:
    TestDataFolder();

    bool isValid() const { return m_dir.isValid(); }
    QString path() const { return m_dir.path(); }
    QString filePath(const QString& name) const { return m_dir.filePath(name); }

    // Writes the bytes as they are (creating sub-folders); false on failure.
    bool write(const QString& name, const QByteArray& bytes) const;
    // The file's bytes, empty when it does not exist.
    QByteArray read(const QString& name) const;
    bool exists(const QString& name) const;
    // See ordnerinhalt.
    QMap<QString, QByteArray> contents() const;

private:
    QTemporaryDir m_dir;
};

// Fake services, a temporary data folder and a fresh shared state whose open book
// is "Test" in that folder. Make a new one per test case.
class TestBook {
public:
    TestBook();

    FakeServices fakes;
    TestDataFolder ordner;
};

// The template folder's parent that the build generates beside the test programs
// (or the one ZLV_TEMPLATE_DIR names).
QString vorlagenOberordner();

// An installed program inside `ordner`: its program folder lib/Zelvora-Haushaltsbuch,
// the user's folder (`benutzerordner`, or `ordner`/home) and the generated templates;
// today is 15.5.2026.
void installationEinrichten(FakeServices& fakes, const TestDataFolder& ordner, const QString& benutzerordner = {});
// The same below the folder `wurzel`, for a child process given its path.
void installationEinrichten(FakeServices& fakes, const QString& wurzel, const QString& benutzerordner = {});

// Every file below `folder` by its relative path, with its bytes; a folder
// without files shows as "<path>/". For checking that a folder was left as it was.
QMap<QString, QByteArray> ordnerinhalt(const QString& folder);

// Bytes this process has read so far from any file (Linux: /proc/self/io), -1 when unknown.
qint64 gelesenVonDiesemProzess();
