#pragma once
// The generated large book copied into a temporary data folder, so a benchmark that
// writes (settings, snapshots) never touches the generated original.

#include <QFile>
#include <QTemporaryDir>
#include <QTextStream>
#include <memory>

struct GrossesBuch {
    QTemporaryDir ordner;
    QString pfad = ordner.filePath(QStringLiteral("Gross_db.dat"));
};

// Null when the usage is wrong or the copy fails; the message is printed then.
inline std::unique_ptr<GrossesBuch> grossesBuchKopieren(int argc, char* argv[], const char* benchName)
{
    if (argc < 2) {
        QTextStream(stderr) << "usage: " << benchName << " <book>_db.dat\n";
        return nullptr;
    }
    auto buch = std::make_unique<GrossesBuch>();
    if (!QFile::copy(QString::fromLocal8Bit(argv[1]), buch->pfad)) {
        QTextStream(stderr) << "cannot copy " << argv[1] << "\n";
        return nullptr;
    }
    return buch;
}
