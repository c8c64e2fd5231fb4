#pragma once
// A temporary data folder for a test, removed with it.

#include <QByteArray>
#include <QString>
#include <QTemporaryDir>

class TestDataFolder {
public:
    TestDataFolder();

    bool isValid() const { return dir_.isValid(); }
    QString path() const { return dir_.path(); }
    QString filePath(const QString& name) const { return dir_.filePath(name); }

    // Writes the bytes as they are (creating sub-folders); false on failure.
    bool write(const QString& name, const QByteArray& bytes) const;
    // The file's bytes, empty when it does not exist.
    QByteArray read(const QString& name) const;
    bool exists(const QString& name) const;

private:
    QTemporaryDir dir_;
};
