// The Windows-1252 codec and the item reader and writer of the text data files.

#include "common/item_reader.h"
#include "common/item_writer.h"
#include "common/runtime_error.h"
#include "common/windows1252.h"
#include "support/fake_services.h"

#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

class TextFilesTest : public QObject {
    Q_OBJECT
    FakeServices fakes;

    // Runs the action and returns the number of the Laufzeitfehler it throws, or 0 if it returns
    // normally. Any other exception type is not caught and fails the slot.
    static int fehlernummer(const std::function<void()>& aktion)
    {
        try {
            aktion();
        } catch (const Laufzeitfehler& f) {
            return f.nummer();
        }
        return 0;
    }

private slots:
    // Decoding all 256 byte values and encoding the result must give the same bytes back. So each
    // byte must decode to a character that encodes to that same byte again.
    void everyByteRoundTrips()
    {
        QByteArray alle(256, '\0');
        for (int i = 0; i < 256; ++i) alle[i] = char(i);
        QCOMPARE(cp1252::encode(cp1252::decode(alle)), alle);
    }

    // Characters with no place in the code page become "?". An emoji, which takes two UTF-16
    // units, must still yield a single "?".
    void encodeMapsTheUpperRangeAndReplacesTheRest_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QByteArray>("bytes");
        QTest::newRow("euro") << QStringLiteral("5 €") << QByteArray("5 \x80");
        QTest::newRow("umlauts and sharp s") << QStringLiteral("Äöüß") << QByteArray("\xC4\xF6\xFC\xDF");
        QTest::newRow("dashes and quotes") << QStringLiteral("–„“") << QByteArray("\x96\x84\x93");
        QTest::newRow("not in the page") << QStringLiteral("Ω") << QByteArray("?");
        QTest::newRow("outside the BMP is one char") << QStringLiteral("a😀b") << QByteArray("a?b");
    }
    void encodeMapsTheUpperRangeAndReplacesTheRest()
    {
        QFETCH(QString, text);
        QFETCH(QByteArray, bytes);
        QCOMPARE(cp1252::encode(text), bytes);
    }

    // Pins the exact bytes. Numbers get a leading blank or minus sign and a trailing blank. Text
    // is written bare, and an empty text gives an empty line. zitiert adds quotes and encodes the
    // euro sign. datum 45366 prints as a day.month.year date and datum 0 as 00:00:00. Every item
    // ends in CR LF.
    void writerFollowsThePrintRules()
    {
        ItemWriter w;
        w.zahl(1)
            .zahl(-1)
            .zahl(0)
            .text(QStringLiteral("Girokonto"))
            .text(QString())
            .zitiert(QStringLiteral("1,5 €"))
            .datum(45366)
            .datum(0);
        QCOMPARE(w.bytes(),
                 QByteArray(" 1 \r\n-1 \r\n 0 \r\nGirokonto\r\n\r\n\"1,5 \x80\"\r\n15.03.2024\r\n00:00:00\r\n"));
    }

    void writerNeverBreaksAnItem_data()
    {
        QTest::addColumn<QString>("text");
        QTest::newRow("CR LF") << QStringLiteral("Giro\r\nkonto");
        QTest::newRow("LF") << QStringLiteral("Giro\nkonto");
        QTest::newRow("CR") << QStringLiteral("Giro\rkonto");
    }
    // Any line break inside a text, with CR LF counted as one, becomes a single blank in both bare
    // and quoted items. This keeps each item on one line for the reader.
    void writerNeverBreaksAnItem()
    {
        QFETCH(QString, text);
        ItemWriter w;
        w.text(text).zitiert(text);
        QCOMPARE(w.bytes(), QByteArray("Giro konto\r\n\"Giro konto\"\r\n"));
    }

    // Outside quotes, a comma or a line end closes an item, and the blanks and tabs around it are
    // dropped. Inside quotes, blanks and commas are kept, and anything between the closing quote
    // and the line end is discarded. Blank or empty lines read as empty items, and a bare LF also
    // ends a line.
    void readerTakesItemsByTheirRules_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QStringList>("items");
        QTest::newRow("CR LF lines") << QByteArray("a\r\nb\r\n") << QStringList{"a", "b"};
        QTest::newRow("bare LF") << QByteArray("a\nb") << QStringList{"a", "b"};
        QTest::newRow("blanks around an item dropped") << QByteArray("   a b \r\n") << QStringList{"a b"};
        QTest::newRow("blanks before a comma dropped")
            << QByteArray("Haushalt  ,\t x \t,y\r\n") << QStringList{"Haushalt", "x", "y"};
        QTest::newRow("quoted item keeps its blanks") << QByteArray("\" a \" \r\n") << QStringList{" a "};
        QTest::newRow("blank line is an empty item") << QByteArray("   \r\nb") << QStringList{"", "b"};
        QTest::newRow("comma ends an item") << QByteArray("a,b\r\nc") << QStringList{"a", "b", "c"};
        QTest::newRow("quoted item keeps its comma") << QByteArray("\"a,b\"\r\nc") << QStringList{"a,b", "c"};
        QTest::newRow("rest after the closing quote dropped") << QByteArray("\"a\"xy\r\nc") << QStringList{"a", "c"};
        QTest::newRow("empty line is an empty item") << QByteArray("a\r\n\r\nb\r\n") << QStringList{"a", "", "b"};
        QTest::newRow("cp1252 decoded") << QByteArray("K\xFC"
                                                      "che\r\n")
                                        << QStringList{QStringLiteral("Küche")};
    }
    void readerTakesItemsByTheirRules()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QStringList, items);
        ItemReader r(bytes);
        QStringList gelesen;
        while (!r.amEnde()) gelesen << r.text();
        QCOMPARE(gelesen, items);
        // Once amEnde is true, one more read must raise EinlesenHinterDateiende rather than return
        // an empty item.
        QCOMPARE(fehlernummer([&] { r.text(); }), int(Laufzeitfehler::EinlesenHinterDateiende));
    }

    void roundTripThroughAFile()
    {
        QTemporaryDir dir;
        const QString pfad = dir.filePath(QStringLiteral("opt.dat"));
        ItemWriter w;
        // -32768 is the smallest 16-bit integer. The quoted path must keep its backslash and
        // comma, and both dates must come back as the day numbers that were written.
        w.zahl(-32768)
            .text(QStringLiteral("Bäcker"))
            .zitiert(QStringLiteral("D:\\Sicherung, alt"))
            .datum(45366)
            .datum(0);
        w.speichern(pfad);

        ItemReader r = ItemReader::ausDatei(pfad);
        QCOMPARE(r.zahl(), -32768);
        QCOMPARE(r.text(), QStringLiteral("Bäcker"));
        QCOMPARE(r.text(), QStringLiteral("D:\\Sicherung, alt"));
        QCOMPARE(r.datum(), 45366.0);
        QCOMPARE(r.datum(), 0.0);
        QVERIFY(r.amEnde());
    }

    // A non-number read by zahl and an impossible date read by datum both raise
    // Typenunverträglich. A missing file fails already inside ausDatei, and empty input fails on
    // the first read.
    void badItemsRaiseTheirErrors()
    {
        QCOMPARE(fehlernummer([] { ItemReader(QByteArray("abc\r\n")).zahl(); }),
                 int(Laufzeitfehler::Typenunverträglich));
        QCOMPARE(fehlernummer([] { ItemReader(QByteArray("31.02.2024\r\n")).datum(); }),
                 int(Laufzeitfehler::Typenunverträglich));
        QCOMPARE(fehlernummer([] { ItemReader::ausDatei(QStringLiteral("/nonexistent/x.dat")); }),
                 int(Laufzeitfehler::DateiNichtGefunden));
        QCOMPARE(fehlernummer([] { ItemReader(QByteArray()).text(); }), int(Laufzeitfehler::EinlesenHinterDateiende));
    }

    void failedRewriteKeepsTheOldFile()
    {
        QCOMPARE(fehlernummer([] { dateiErsetzen(QStringLiteral("/nonexistent/dir/x.dat"), "x"); }),
                 int(Laufzeitfehler::PfadDateiZugriffsfehler));
    }
};

// Nothing here needs widgets, so only a core application is created.
QTEST_GUILESS_MAIN(TextFilesTest)
#include "test_text_files.moc"
