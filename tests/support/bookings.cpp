#include "support/bookings.h"

#include "common/booking_file.h"
#include "common/ole_date.h"

#include <QFile>
#include <QtTest>

Buchungssatz buchung(qint16 art, const QDate& tag, const QString& konto1, qint64 cent, const QString& kategorie,
                     const QString& konto2)
{
    Buchungssatz s;
    s.art = art;
    s.datum = oledate::fromQDate(tag);
    s.kategorie = kategorie;
    s.konto1 = konto1;
    s.konto2 = konto2;
    for (auto* feld : {&s.stichwort, &s.zusatzfeld1, &s.zusatzfeld2}) *feld = QString();
    s.person = QString();
    s.luxusklasse = QString();
    s.letztebuchung = QString();
    s.betrag = Betrag::ausCent(cent);
    return s;
}

void buchungsdateiSchreiben(const QList<Buchungssatz>& sätze, const QByteArray& schwanz)
{
    QByteArray bytes(sätze.size() * Buchungssatz::länge, '\0');
    for (int i = 0; i < sätze.size(); ++i) sätze[i].inBytes(bytes.data() + i * Buchungssatz::länge);
    QFile datei(buchungsdatei::pfad());
    QVERIFY(datei.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QCOMPARE(datei.write(bytes + schwanz), bytes.size() + schwanz.size());
}
