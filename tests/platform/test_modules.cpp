// Qt Charts, Qt Print Support and Qt Network are loaded with the program's modules
// when a chart, a printout or the notice page first needs them, never before: the
// start stays free of them and their dependencies (OpenGL, Kerberos, proxies).

#include "extras/notice_fetch.h"
#include "platform/chart.h"
#include "platform/printer.h"

#include <QTemporaryDir>
#include <QtTest>
#include <dlfcn.h>

namespace {

bool geladen(const char* bibliothek)
{
    void* h = dlopen(bibliothek, RTLD_LAZY | RTLD_NOLOAD);
    if (h) dlclose(h);
    return h != nullptr;
}

} // namespace

class ModulesTest : public QObject {
    Q_OBJECT

private slots:
    void eachLibraryLoadsWithItsFirstUse()
    {
        QVERIFY(!geladen("libQt6Charts.so.6"));
        QVERIFY(!geladen("libQt6PrintSupport.so.6"));
        QVERIFY(!geladen("libQt6Network.so.6"));

        platform::Chart diagramm;
        diagramm.setRowCount(2);
        diagramm.setValue(1, 1, 3);
        QVERIFY(diagramm.qtChart());
        QVERIFY(geladen("libQt6Charts.so.6"));

        QTemporaryDir ordner;
        QVERIFY(platform::pdfPrintTarget(ordner.filePath(QStringLiteral("a.pdf")))->hasPrinter());
        QVERIFY(geladen("libQt6PrintSupport.so.6"));

        // A port nobody listens on: the fetch fails at once, but the transfer's module is loaded.
        bool gemeldet = false;
        meldungen::seiteAbrufen({QUrl(QStringLiteral("http://127.0.0.1:9/")), 5000},
                                [&](std::optional<QString>) { gemeldet = true; });
        QVERIFY(geladen("libQt6Network.so.6"));
        QTRY_VERIFY_WITH_TIMEOUT(gemeldet, 10000);
    }
};

QTEST_MAIN(ModulesTest)
#include "test_modules.moc"
