// The request for window images in the program's own memory holds only while the
// application object connects: programs started later inherit nothing, and a user's
// own choice of the setting stays.

#include "platform/window_images.h"

#include <QtTest>

class WindowImagesTest : public QObject {
    Q_OBJECT

private slots:
    void onlyWhileConnecting_data()
    {
        QTest::addColumn<QByteArray>("vomNutzer"); // empty: not set
        QTest::addColumn<QByteArray>("währenddessen");
        QTest::newRow("not set by the user") << QByteArray() << QByteArray("1");
        QTest::newRow("set by the user") << QByteArray("0") << QByteArray("0");
    }
    void onlyWhileConnecting()
    {
        QFETCH(QByteArray, vomNutzer);
        QFETCH(QByteArray, währenddessen);
        const char* name = "QT_XCB_NO_MITSHM";
        if (vomNutzer.isEmpty()) qunsetenv(name);
        else qputenv(name, vomNutzer);
        {
            platform::WindowImagesInOwnMemory bilder;
            QCOMPARE(qgetenv(name), währenddessen);
            bilder.takeBack();
            QCOMPARE(qEnvironmentVariableIsSet(name), !vomNutzer.isEmpty());
            QCOMPARE(qgetenv(name), vomNutzer);
        }
        QCOMPARE(qgetenv(name), vomNutzer);
        qunsetenv(name);
    }
};

QTEST_GUILESS_MAIN(WindowImagesTest)
#include "test_window_images.moc"
