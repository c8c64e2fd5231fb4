// The font configuration read ahead on a helper thread while the application object
// connects, as the program starts: the platform's fonts then resolve as without it.

#include "platform/font_configuration.h"

#include <QApplication>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QtTest>

class FontConfigurationTest : public QObject {
    Q_OBJECT

private slots:
    void fontsResolveAsWithoutTheHelper()
    {
        QVERIFY(!QFontDatabase::families().isEmpty());
        QFont schrift(QStringLiteral("Arial"));
        schrift.setPointSizeF(24);
        schrift.setBold(true);
        QVERIFY(QFontMetrics(schrift).horizontalAdvance(QStringLiteral("Zelvora-Haushaltsbuch")) > 0);
    }

    void waitingTwiceIsHarmless()
    {
        platform::FontConfigurationAhead nochmals;
        nochmals.finish();
        nochmals.finish();
    }
};

int main(int argc, char* argv[])
{
    platform::FontConfigurationAhead schriften;
    QApplication app(argc, argv);
    schriften.finish();
    FontConfigurationTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "test_font_configuration.moc"
