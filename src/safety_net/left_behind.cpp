#include "safety_net/left_behind.h"

#include "common/book_file_owner.h"
#include "common/booking_record.h"
#include "common/bookkeeping_file.h"
#include "common/booking_file_scan.h"
#include "common/folder_copy.h"
#include "common/parallel_parts.h"
#include "common/runtime_error.h"
#include "common/shared_state.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QMap>
#include <QSet>
#include <QVarLengthArray>

#include <algorithm>
#include <memory>
#include <vector>

namespace hinterlassen {

namespace {

QString listenpfad(const QString& datenpfad) { return QDir(datenpfad).filePath(QStringLiteral("hinterlassen.txt")); }

// One record's part of the checksum: its bytes and its place. The checksum is the sum of the parts
// (with a torn tail as one more), so a write of one record changes it without reading the rest.
quint64 satzteil(qint64 nummer, const char* daten, qint64 länge)
{
    return kopienschutz::inhaltskennung(daten, länge, quint64(nummer));
}

QString stand(const Stand& s) { return QString::number(s.länge) + QLatin1Char(' ') + QString::number(s.prüfsumme, 16); }

std::optional<Stand> standAus(const QString& text)
{
    const QStringList teile = text.split(QLatin1Char(' '));
    if (teile.size() != 2) return std::nullopt;
    bool gut[2] = {};
    Stand s{teile[0].toLongLong(&gut[0]), teile[1].toULongLong(&gut[1], 16)};
    if (!gut[0] || !gut[1] || s.länge < -1) return std::nullopt;
    return s;
}

QString kennungText(const Eintrag& e)
{
    if (!e.kennung) return QStringLiteral("-");
    const Dateikennung& k = *e.kennung;
    return QStringLiteral("%1 %2 %3 %4 %5 %6")
        .arg(k.gerät)
        .arg(k.knoten)
        .arg(k.größe)
        .arg(k.geschriebenNs)
        .arg(k.geändertNs)
        .arg(e.kennungSicher ? 1 : 0);
}

void kennungAus(const QString& text, Eintrag& e)
{
    const QStringList teile = text.split(QLatin1Char(' '));
    if (teile.size() != 6) return;
    qint64 zahlen[6];
    for (int i = 0; i < 6; ++i) {
        bool gut = false;
        zahlen[i] = teile[i].toLongLong(&gut);
        if (!gut) return;
    }
    e.kennung = Dateikennung{zahlen[0], zahlen[1], zahlen[2], zahlen[3], zahlen[4]};
    e.kennungSicher = zahlen[5] == 1;
}

// The parts of `text` between `trenner`, empty ones left out: the long columns of the notes (thousands of
// identities) are read without a string for each part.
template <class Teil>
void jederTeil(QByteArrayView text, char trenner, Teil teil)
{
    while (!text.isEmpty()) {
        const qsizetype bis = text.indexOf(trenner);
        const QByteArrayView stück = bis < 0 ? text : text.first(bis);
        if (!stück.isEmpty()) teil(stück);
        text = bis < 0 ? QByteArrayView() : text.sliced(bis + 1);
    }
}

void kommaDazu(QByteArray& liste)
{
    if (!liste.isEmpty()) liste += ',';
}

// As QByteArray::number(zahl, 16), without a string of its own for each of thousands.
void hexDazu(QByteArray& text, quint64 zahl)
{
    char ziffern[16];
    int von = 16;
    do {
        ziffern[--von] = "0123456789abcdef"[zahl & 15];
        zahl >>= 4;
    } while (zahl != 0);
    text.append(ziffern + von, 16 - von);
}

// "place:identity" in hex, separated by commas.
QByteArray ersetztText(const kopienschutz::Ersetzte& ersetzt)
{
    QByteArray text;
    for (const auto& [nummer, kennung] : ersetzt) {
        kommaDazu(text);
        text += QByteArray::number(nummer) + ':';
        hexDazu(text, kennung);
    }
    return text;
}

kopienschutz::Ersetzte ersetztAus(QByteArrayView text)
{
    kopienschutz::Ersetzte ersetzt;
    jederTeil(text, ',', [&](QByteArrayView teil) {
        const qsizetype mitte = teil.indexOf(':');
        if (mitte < 0 || teil.sliced(mitte + 1).contains(':')) return;
        bool gut[2] = {};
        const qint64 nummer = teil.first(mitte).toLongLong(&gut[0]);
        const quint64 kennung = teil.sliced(mitte + 1).toULongLong(&gut[1], 16);
        if (gut[0] && gut[1] && nummer > 0) ersetzt.insert({nummer, kennung});
    });
    return ersetzt;
}

// Notes that cannot be written hold what an earlier run noted, not what the program left since: such a data
// folder's notes are begun empty for the run, as if removed, and held in memory. Nothing for notes written
// as usual. Looked at once a run.
QMap<QString, Eintrag>* imSpeicher(const QString& datenpfad)
{
    auto& gehalten = zustand().notizenImSpeicher;
    const QString ordner = QDir::cleanPath(QDir(datenpfad).absolutePath());
    auto it = gehalten.find(ordner);
    // A folder not made yet holds no notes to distrust.
    if (it == gehalten.end() && !QFileInfo(ordner).isDir()) return nullptr;
    if (it == gehalten.end())
        it = gehalten.insert(ordner, verwaltungsdateiSchreibbar(listenpfad(ordner))
                                         ? std::nullopt
                                         : std::optional<QMap<QString, Eintrag>>(QMap<QString, Eintrag>()));
    return *it ? &**it : nullptr;
}

// "place:before:after", in hex but the place, "before" empty for an append, ":g" after for a deleted record.
QString satzwechselText(const Satzwechsel& w)
{
    return QString::number(w.nummer) + QLatin1Char(':') + (w.vorher ? QString::number(*w.vorher, 16) : QString())
        + QLatin1Char(':') + QString::number(w.nachher, 16) + (w.gelöscht ? QStringLiteral(":g") : QString());
}

std::optional<Satzwechsel> satzwechselAus(const QString& text)
{
    const QStringList teile = text.split(QLatin1Char(':'));
    if (teile.size() < 3 || teile.size() > 4 || (teile.size() == 4 && teile[3] != QLatin1String("g")))
        return std::nullopt;
    bool gut[3] = {true, true, true};
    Satzwechsel w;
    w.nummer = teile[0].toLongLong(&gut[0]);
    if (!teile[1].isEmpty()) w.vorher = teile[1].toULongLong(&gut[1], 16);
    w.nachher = teile[2].toULongLong(&gut[2], 16);
    w.gelöscht = teile.size() == 4;
    if (!gut[0] || !gut[1] || !gut[2] || w.nummer <= 0) return std::nullopt;
    return w;
}

// What this run last read or wrote of the folder's notes, as their bytes, by path: notes removed from outside
// while it runs leave it knowing what it left in each file, and its next note writes them again.
QByteArray& desLaufs(const QString& datenpfad)
{
    return zustand().notizenDesLaufs[QDir::cleanPath(QDir(datenpfad).absolutePath())];
}

bool notizenFehlen(const QString& datenpfad)
{
    const QFileInfo info(listenpfad(datenpfad));
    return !info.exists() && !info.isSymLink();
}

// A kept folder's name as the notes can hold it: one column part, one line.
bool vermerkbarerOrdnername(const QString& name)
{
    const auto unpassend = [](QChar c) { return c == u',' || c == u'/' || c == u'\\' || c.unicode() < 0x20; };
    return !name.isEmpty() && name != QLatin1String(".") && name != QLatin1String("..")
        && std::none_of(name.cbegin(), name.cend(), unpassend);
}

// Name → entry. A line is: name, what was left, what was seen ("-": nothing), the identity, "entfernt",
// "geloescht" (removed with its book), "gebucht" or "",
// and where needed the name its snapshot copies lie under and what a write under way leaves.
QMap<QString, Eintrag> lesen(const QString& datenpfad)
{
    if (const QMap<QString, Eintrag>* gehalten = imSpeicher(datenpfad)) return *gehalten;
    QMap<QString, Eintrag> einträge;
    std::optional<QByteArray> inhalt = verwaltungsdateiLesen(listenpfad(datenpfad), 16 * 1024 * 1024);
    if (inhalt) desLaufs(datenpfad) = *inhalt;
    else if (notizenFehlen(datenpfad)) inhalt = desLaufs(datenpfad);
    if (!inhalt) return einträge;
    jederTeil(*inhalt, '\n', [&](QByteArrayView zeile) {
        if (zeile.endsWith('\r')) zeile.chop(1);
        QVarLengthArray<QByteArrayView, 11> spalten;
        for (qsizetype von = 0; spalten.size() <= 10;) {
            const qsizetype bis = zeile.indexOf('\t', von);
            spalten.append(zeile.sliced(von, (bis < 0 ? zeile.size() : bis) - von));
            if (bis < 0) break;
            von = bis + 1;
        }
        const auto teil = [&](qsizetype i) { return i < spalten.size() ? QString::fromUtf8(spalten[i]) : QString(); };
        if (spalten.size() < 5 || spalten.size() > 10 || spalten[0].isEmpty()) return;
        const std::optional<Stand> links = standAus(teil(1));
        if (!links) return;
        Eintrag e;
        e.hinterlassen = *links;
        e.gesehen = standAus(teil(2));
        kennungAus(teil(3), e);
        const QString verbleib = teil(4);
        e.mitDemBuch = verbleib == QLatin1String("geloescht");
        e.entfernt = e.mitDemBuch || verbleib == QLatin1String("entfernt");
        e.gebucht = verbleib == QLatin1String("gebucht") || (!e.entfernt && e.hinterlassen.länge > 0);
        e.kopienname = teil(5);
        e.unterwegs = standAus(teil(6));
        if (spalten.size() > 7) e.ersetzt = ersetztAus(spalten[7]);
        if (spalten.size() > 8)
            jederTeil(spalten[8], ',', [&](QByteArrayView früher) {
                const char art = früher.front();
                const bool markiert = art == 'x' || art == 'm';
                if (const std::optional<Stand> s = standAus(QString::fromLatin1(früher.sliced(markiert ? 1 : 0))))
                    (art == 'x' ? e.gelöscht : art == 'm' ? e.mitgenommen : e.gedeckt) << *s;
            });
        if (spalten.size() > 9)
            jederTeil(spalten[9], ',', [&](QByteArrayView kennung) {
                bool gut = false;
                const char art = kennung.front();
                if (art == 'u') {
                    if (const auto w = satzwechselAus(QString::fromLatin1(kennung.sliced(1)));
                        w && e.unterwegsSätze.size() < höchstensSatzwechsel)
                        e.unterwegsSätze << *w;
                    return;
                }
                if (art == 's') {
                    e.nurStartUnterKopienname = true;
                    return;
                }
                if (art == 'v') {
                    const qint64 zahl = kennung.sliced(1).toLongLong(&gut);
                    if (gut && zahl > 0) e.ohneKopieVerloren = zahl;
                    return;
                }
                if (art == 'g') {
                    if (const QString ordner = QString::fromUtf8(kennung.sliced(1)); vermerkbarerOrdnername(ordner))
                        e.gemeldeteOrdner << ordner;
                    return;
                }
                if (art == 'r') {
                    const QString nach =
                        QString::fromUtf8(QByteArray::fromPercentEncoding(kennung.sliced(1).toByteArray()));
                    if (nach.endsWith(QLatin1String("_db.dat"), Qt::CaseInsensitive) && !nach.contains(QLatin1Char('/'))
                        && !nach.contains(QLatin1Char('\\')))
                        e.umbenanntIn = nach;
                    return;
                }
                const bool markiert = art == 'w' || art == 'n';
                const quint64 k = kennung.sliced(markiert ? 1 : 0).toULongLong(&gut, 16);
                if (gut) (art == 'w' ? e.wiederDa : art == 'n' ? e.neuGeschrieben : e.selbstGeändert) << k;
            });
        einträge.insert(teil(0), e);
    });
    return einträge;
}

void schreiben(const QString& datenpfad, const QMap<QString, Eintrag>& einträge)
{
    QByteArray inhalt;
    for (auto it = einträge.cbegin(); it != einträge.cend(); ++it) {
        const Eintrag& e = *it;
        const bool gebucht = e.gebucht || e.hinterlassen.länge > 0;
        QStringList teile{it.key(), stand(e.hinterlassen), e.gesehen ? stand(*e.gesehen) : QStringLiteral("-"),
                          kennungText(e),
                          e.mitDemBuch ? QStringLiteral("geloescht")
                          : e.entfernt ? QStringLiteral("entfernt")
                          : gebucht    ? QStringLiteral("gebucht")
                                       : QString()};
        // Trailing columns only where one of them holds something.
        QByteArray gedeckt, geändert;
        for (const Stand& s : e.gedeckt) {
            kommaDazu(gedeckt);
            gedeckt += stand(s).toLatin1();
        }
        for (const Stand& s : e.gelöscht) {
            kommaDazu(gedeckt);
            gedeckt += 'x' + stand(s).toLatin1();
        }
        for (const Stand& s : e.mitgenommen) {
            kommaDazu(gedeckt);
            gedeckt += 'm' + stand(s).toLatin1();
        }
        const auto kennungDazu = [&](const char* art, quint64 k) {
            kommaDazu(geändert);
            geändert += art;
            hexDazu(geändert, k);
        };
        for (const quint64 k : e.selbstGeändert) kennungDazu("", k);
        for (const quint64 k : e.wiederDa) kennungDazu("w", k);
        for (const quint64 k : e.neuGeschrieben) kennungDazu("n", k);
        if (!e.kopienname.isEmpty() && e.nurStartUnterKopienname) {
            kommaDazu(geändert);
            geändert += 's';
        }
        if (e.ohneKopieVerloren > 0) {
            kommaDazu(geändert);
            geändert += 'v' + QByteArray::number(e.ohneKopieVerloren);
        }
        if (e.unterwegs)
            for (const Satzwechsel& w : e.unterwegsSätze) {
                kommaDazu(geändert);
                geändert += 'u' + satzwechselText(w).toLatin1();
            }
        for (const QString& ordner : e.gemeldeteOrdner) {
            kommaDazu(geändert);
            geändert += 'g' + ordner.toUtf8();
        }
        if (!e.umbenanntIn.isEmpty() && !e.mitgenommen.isEmpty()) {
            kommaDazu(geändert);
            geändert += 'r' + e.umbenanntIn.toUtf8().toPercentEncoding();
        }
        const QByteArray spät[] = {e.kopienname.toUtf8(), e.unterwegs ? stand(*e.unterwegs).toLatin1() : QByteArray("-"),
                                   ersetztText(e.ersetzt), gedeckt, geändert};
        qsizetype bis = std::size(spät);
        while (bis > 0 && (spät[bis - 1].isEmpty() || (bis == 2 && !e.unterwegs))) --bis;
        inhalt += teile.join(QLatin1Char('\t')).toUtf8();
        for (qsizetype i = 0; i < bis; ++i) inhalt += '\t' + spät[i];
        inhalt += "\r\n";
    }
    if (QMap<QString, Eintrag>* gehalten = imSpeicher(datenpfad)) {
        *gehalten = einträge;
        try {
            // Kept for the next run where the file can be written again.
            verwaltungsdateiSchreiben(listenpfad(datenpfad), inhalt);
        } catch (const Laufzeitfehler&) {
        }
        return;
    }
    verwaltungsdateiSchreiben(listenpfad(datenpfad), inhalt);
    desLaufs(datenpfad) = inhalt;
}

// A note that cannot be written costs only a later look: the file is read and judged against the copies
// then, and a write under way a kill cut short is taken as a change from outside, its copy kept.
void schreibenWennMöglich(const QString& datenpfad, const QMap<QString, Eintrag>& einträge)
{
    try {
        schreiben(datenpfad, einträge);
    } catch (const Laufzeitfehler&) {
    }
}

bool schreibbarerName(const QString& name)
{
    return !name.isEmpty() && !name.contains(QLatin1Char('\t')) && !name.contains(QLatin1Char('\n'))
        && !name.contains(QLatin1Char('\r')) && !name.contains(QLatin1Char('/'));
}

// The entry of `name` under the spelling it is kept in.
QMap<QString, Eintrag>::iterator finden(QMap<QString, Eintrag>& einträge, const QString& name)
{
    for (auto it = einträge.begin(); it != einträge.end(); ++it)
        if (it.key().compare(name, fileNameCase) == 0) return it;
    return einträge.end();
}

// Notes the file's identity now, as found to hold `stand`.
void kennungMerken(Eintrag& e, const QString& pfad)
{
    e.kennung = dateikennung(pfad);
    e.kennungSicher = e.kennung && unverwechselbar(*e.kennung);
}

void früherMerken(Eintrag& e);
void satzwechselMerken(Eintrag& e, const Satzwechsel& w);
void wechselMerken(Eintrag& e, const QList<Satzwechsel>& wechsel);

} // namespace

void Standrechnung::weiter(const char* daten, qint64 länge)
{
    constexpr qint64 satz = Buchungssatz::länge;
    const qint64 ganze = länge / satz;
    m_stand.prüfsumme += kopienschutz::satzkennungenSumme(daten, ganze, m_nummer + 1);
    m_nummer += ganze;
    if (länge % satz != 0) m_stand.prüfsumme += satzteil(++m_nummer, daten + ganze * satz, länge % satz);
    m_stand.länge += länge;
}

void Standrechnung::ersetzt(qint64 nummer, const char* alt, const char* neu)
{
    m_stand.prüfsumme += satzteil(nummer, neu, Buchungssatz::länge) - satzteil(nummer, alt, Buchungssatz::länge);
}

Stand standVonBytes(const char* daten, qint64 länge)
{
    Standrechnung rechnung;
    rechnung.weiter(daten, länge);
    return rechnung.stand();
}

namespace {

// The whole records [0, sätze) of the file read in parts side by side: a sum of the records' parts
// comes out the same in any order. Nothing where a part could not be read (the file cut meanwhile, say).
std::optional<quint64> ganzeSätzeSumme(const QString& pfad, qint64 sätze, int teile)
{
    constexpr qint64 jeLesen = buchungsdatei::Blockleser::sätzeJeBlock;
    const auto puffer = std::make_unique_for_overwrite<char[]>(size_t(teile * jeLesen * Buchungssatz::länge));
    std::vector<quint64> summen(size_t(teile), 0);
    try {
        teileNebeneinander(teile, [&](int teil) {
            const auto [von, bis] = teilbereich(sätze, teile, teil);
            buchungsdatei::bereichLesen(pfad, von, bis, puffer.get() + teil * jeLesen * Buchungssatz::länge, jeLesen,
                                        [&](const char* daten, qint64 erste, qint64 n) {
                                            summen[size_t(teil)] += kopienschutz::satzkennungenSumme(daten, n, erste + 1);
                                            return true;
                                        });
        });
    } catch (const Laufzeitfehler&) {
        return std::nullopt;
    }
    quint64 summe = 0;
    for (const quint64 teilsumme : summen) summe += teilsumme;
    return summe;
}

} // namespace

Stand standVon(const QString& pfad)
{
    const QFileInfo info(pfad);
    if (!info.isFile() || info.isSymLink()) return {};
    QFile datei(pfad);
    if (!datei.open(QIODevice::ReadOnly)) return {};
    Standrechnung rechnung;
    // A large file's whole records in parts side by side, then the rest as it lies by then.
    const qint64 ganze = datei.size() / Buchungssatz::länge;
    if (const int teile = leseteile(ganze * Buchungssatz::länge); teile > 1 && datei.seek(ganze * Buchungssatz::länge))
        if (const std::optional<quint64> summe = ganzeSätzeSumme(pfad, ganze, teile))
            rechnung = Standrechnung(Stand{ganze * Buchungssatz::länge, *summe}, ganze);
    if (rechnung.stand().länge == 0 && !datei.seek(0)) return {};
    std::vector<char> puffer(6000 * Buchungssatz::länge);
    for (;;) {
        const qint64 gelesen = datei.read(puffer.data(), qint64(puffer.size()));
        if (gelesen < 0) return {};
        if (gelesen == 0) break;
        // Blocks of whole records; only the file's end leaves a torn tail.
        rechnung.weiter(puffer.data(), gelesen);
    }
    return rechnung.stand();
}

std::optional<Eintrag> eintrag(const QString& datenpfad, const QString& name)
{
    QMap<QString, Eintrag> einträge = lesen(datenpfad);
    const auto it = finden(einträge, name);
    if (it == einträge.end()) return std::nullopt;
    return *it;
}

QMap<QString, Eintrag> einträge(const QString& datenpfad) { return lesen(datenpfad); }

bool nurImSpeicher(const QString& datenpfad) { return imSpeicher(datenpfad) != nullptr; }

QStringList bekannte(const QString& datenpfad)
{
    QStringList namen;
    const QMap<QString, Eintrag> einträge = lesen(datenpfad);
    for (auto it = einträge.cbegin(); it != einträge.cend(); ++it)
        if (!it->entfernt) namen << it.key();
    return namen;
}

Befund prüfen(const QString& datenpfad, const QString& name, bool auffrischen)
{
    Befund befund;
    QMap<QString, Eintrag> einträge = lesen(datenpfad);
    const auto it = finden(einträge, name);
    if (it == einträge.end() || it->entfernt) return befund;
    befund.eintrag = *it;
    const QString pfad = QDir(datenpfad).filePath(name);
    const std::optional<Dateikennung> kennung = dateikennung(pfad);
    const bool fehlt = !kennung && !QFileInfo(pfad).isFile();
    Eintrag& e = *it;
    const Stand* bekannt = e.gesehen ? &*e.gesehen : &e.hinterlassen;
    // The identity tells only where it was noted so that a later write must change it. Just before a
    // write, the identity the program's own last write left serves: only a write in the same step of
    // the clock could hide behind it, and the next start, opening and exit read the file.
    if (kennung && e.kennung && (e.kennungSicher || !auffrischen) && *kennung == *e.kennung) {
        befund.jetzt = *bekannt;
    } else if (fehlt) {
        befund.jetzt = Stand{};
    } else {
        befund.jetzt = standVon(pfad);
    }
    bool ändern = e.unterwegs.has_value();
    if (e.unterwegs && befund.jetzt == *e.unterwegs && *e.unterwegs != *bekannt) {
        // Written, not noted: what the write started from is accounted for as after a noted write, which
        // makes a change judged before it the program's own.
        früherMerken(e);
        if (e.unterwegsSätze.size() == 1) satzwechselMerken(e, e.unterwegsSätze.first());
        else wechselMerken(e, e.unterwegsSätze);
        e.hinterlassen = *e.unterwegs;
        e.gesehen.reset();
    }
    e.unterwegs.reset();
    e.unterwegsSätze.clear();
    if (befund.jetzt == e.hinterlassen && e.gesehen && *e.gesehen != e.hinterlassen) {
        // Back at what the program wrote after a change judged since, which the snapshots followed: a copy
        // loaded back, judged against the file as then judged (it loses nothing, and is as left after),
        // or an older file that drops what was seen since.
        befund.lage = Lage::fremd;
    } else if (befund.jetzt == e.hinterlassen) {
        befund.lage = Lage::wieHinterlassen;
        // A copy loaded back: a later loss of the same bookings is a loss again.
        ändern = ändern || e.gesehen.has_value();
        e.gesehen.reset();
    } else if (e.gesehen && befund.jetzt == *e.gesehen) {
        befund.lage = Lage::schonGesehen;
    } else {
        befund.lage = Lage::fremd;
    }
    if (auffrischen && befund.lage != Lage::fremd
        && (!e.kennung || !kennung || *e.kennung != *kennung || !e.kennungSicher)) {
        kennungMerken(e, pfad);
        ändern = true;
    }
    if (ändern) {
        befund.eintrag = e;
        try {
            schreiben(datenpfad, einträge);
        } catch (const Laufzeitfehler&) {
            // Judged again next time.
        }
    }
    return befund;
}

Satzwechsel satzwechsel(qint64 nummer, const char* alt, const char* neu)
{
    Satzwechsel w{nummer, std::nullopt, kopienschutz::satzkennung(neu), Satzansicht(neu).art() == Gelöscht};
    if (alt) w.vorher = kopienschutz::satzkennung(alt);
    return w;
}

namespace {

// At most this many contents are remembered as accounted for; a copy older than these is judged record by
// record.
constexpr qsizetype höchstensGedeckt = 1000;

void gedecktDazu(Eintrag& e, const Stand& stand)
{
    if (stand.länge < 0 || e.gedeckt.contains(stand)) return;
    e.gedeckt << stand;
    if (e.gedeckt.size() > höchstensGedeckt) e.gedeckt.remove(0, e.gedeckt.size() - höchstensGedeckt);
}

// At most this many records the program replaced are remembered, the latest.
constexpr qsizetype höchstensSelbstGeändert = 5000;

// Whether the write replaced another record or deleted one.
bool ersetztOderGelöscht(const Satzwechsel& w) { return w.vorher && (*w.vorher != w.nachher || w.gelöscht); }

// The record the program replaced or deleted: the user's own change. One it writes live is the user's
// booking again.
void selbstGeändertMerken(Eintrag& e, const Satzwechsel& w)
{
    if (!w.gelöscht) e.selbstGeändert.removeAll(w.nachher);
    if (!ersetztOderGelöscht(w)) return;
    e.selbstGeändert.removeAll(*w.vorher);
    e.selbstGeändert << *w.vorher;
    if (e.selbstGeändert.size() > höchstensSelbstGeändert)
        e.selbstGeändert.remove(0, e.selbstGeändert.size() - höchstensSelbstGeändert);
}

void neuGeschriebenDazu(Eintrag& e, quint64 kennung)
{
    if (e.neuGeschrieben.size() < höchstensSelbstGeändert && !e.neuGeschrieben.contains(kennung))
        e.neuGeschrieben << kennung;
}

// The records a whole-file rewrite changed, as if noted one by one in turn, but without a search of the
// lists for each: a rename across a large book changes thousands.
void wechselMerken(Eintrag& e, const QList<Satzwechsel>& wechsel)
{
    // An identity's last event decides: noted as the user's change (its record replaced or deleted), or
    // gone from the list (written live again).
    QHash<quint64, bool> zuletzt;
    QList<quint64> notiert;
    for (const Satzwechsel& w : wechsel) {
        if (!w.gelöscht) zuletzt.insert(w.nachher, false);
        if (ersetztOderGelöscht(w)) {
            zuletzt.insert(*w.vorher, true);
            notiert << *w.vorher;
        }
    }
    e.selbstGeändert.removeIf([&](quint64 k) { return zuletzt.contains(k); });
    for (qsizetype i = notiert.size() - 1; i >= 0; --i) {
        const auto stelle = zuletzt.find(notiert[i]);
        if (stelle == zuletzt.end() || !*stelle) notiert.remove(i); // noted again later, or live again
        else zuletzt.erase(stelle);
    }
    e.selbstGeändert << notiert;
    if (e.selbstGeändert.size() > höchstensSelbstGeändert)
        e.selbstGeändert.remove(0, e.selbstGeändert.size() - höchstensSelbstGeändert);
    QSet<quint64> neu(e.neuGeschrieben.cbegin(), e.neuGeschrieben.cend());
    for (const Satzwechsel& w : wechsel)
        if (!w.gelöscht && e.neuGeschrieben.size() < höchstensSelbstGeändert && !neu.contains(w.nachher)) {
            e.neuGeschrieben << w.nachher;
            neu.insert(w.nachher);
        }
}

// The live records among the whole records `sätze` are the program's own writes.
void neuGeschriebenMerken(Eintrag& e, const char* sätze, qint64 länge)
{
    for (qint64 i = 0; i + Buchungssatz::länge <= länge; i += Buchungssatz::länge)
        if (Satzansicht(sätze + i).art() != Gelöscht) neuGeschriebenDazu(e, kopienschutz::satzkennung(sätze + i));
}

void inhaltDazu(QList<Stand>& inhalte, const Stand& stand)
{
    if (stand.länge < 0 || inhalte.contains(stand)) return;
    inhalte << stand;
    if (inhalte.size() > höchstensGedeckt) inhalte.remove(0, inhalte.size() - höchstensGedeckt);
}
void gelöschtDazu(Eintrag& e, const Stand& stand) { inhaltDazu(e.gelöscht, stand); }

// What the program left in `e` before a write of its own follows it: the write started from there.
void früherMerken(Eintrag& e)
{
    if (!e.entfernt) gedecktDazu(e, e.gesehen ? *e.gesehen : e.hinterlassen);
}

// `alt` and `neu`: the one record the write replaced, where it did.
void geschriebenNotieren(const QString& pfad, const std::optional<Stand>& bekannt, const char* alt = nullptr,
                         const char* neuerSatz = nullptr, const QByteArray& sätze = {},
                         const QList<Satzwechsel>& wechsel = {})
{
    const QFileInfo info(pfad);
    const QString name = info.fileName();
    if (!schreibbarerName(name)) return;
    const QString datenpfad = info.absolutePath();
    QMap<QString, Eintrag> einträge = lesen(datenpfad);
    auto it = finden(einträge, name);
    if (it == einträge.end()) it = einträge.insert(name, Eintrag{});
    Eintrag& e = *it;
    Eintrag neu;
    früherMerken(e);
    // Copies of a file the program removed under this name hold what the user deleted with it.
    neu.gedeckt = e.gedeckt;
    neu.gelöscht = e.gelöscht;
    neu.mitgenommen = e.mitgenommen;
    neu.umbenanntIn = e.umbenanntIn;
    neu.selbstGeändert = e.selbstGeändert;
    neu.wiederDa = e.wiederDa;
    if (!e.entfernt) {
        neu.neuGeschrieben = e.neuGeschrieben;
        neu.ohneKopieVerloren = e.ohneKopieVerloren;
    }
    if (neuerSatz) neuGeschriebenMerken(neu, neuerSatz, Buchungssatz::länge);
    neuGeschriebenMerken(neu, sätze.constData(), sätze.size());
    neu.gebucht = !e.entfernt && (e.gebucht || e.hinterlassen.länge > 0);
    if (!e.entfernt) {
        neu.kopienname = e.kopienname;
        neu.nurStartUnterKopienname = e.nurStartUnterKopienname;
    }
    if (alt) selbstGeändertMerken(neu, satzwechsel(0, alt, neuerSatz));
    wechselMerken(neu, wechsel.first(std::min(wechsel.size(), höchstensSatzwechsel)));
    e = neu;
    e.hinterlassen = bekannt ? *bekannt : standVon(pfad);
    kennungMerken(e, pfad);
    schreibenWennMöglich(datenpfad, einträge);
}

} // namespace

void geschrieben(const QString& pfad) { geschriebenNotieren(pfad, std::nullopt); }

void geschrieben(const QString& pfad, const Stand& stand) { geschriebenNotieren(pfad, stand); }

void geschrieben(const QString& pfad, const Stand& stand, const QByteArray& sätze, const QList<Satzwechsel>& wechsel)
{
    geschriebenNotieren(pfad, stand, nullptr, nullptr, sätze, wechsel);
}

void ohneKopieVerloren(const QString& datenpfad, const QString& name, const QList<quint64>& verloren)
{
    QMap<QString, Eintrag> einträge = lesen(datenpfad);
    const auto it = finden(einträge, name);
    if (it == einträge.end()) return;
    for (const quint64 k : verloren) it->neuGeschrieben.removeAll(k);
    it->ohneKopieVerloren += verloren.size();
    schreibenWennMöglich(datenpfad, einträge);
}

void gemeldet(const QString& datenpfad, const QString& name, bool ohneKopie, const QStringList& ordner)
{
    QMap<QString, Eintrag> einträge = lesen(datenpfad);
    const auto it = finden(einträge, name);
    if (it == einträge.end()) return;
    QStringList namen = ordner;
    namen.removeIf([](const QString& n) { return !vermerkbarerOrdnername(n); });
    if ((!ohneKopie || it->ohneKopieVerloren == 0) && it->gemeldeteOrdner == namen) return;
    if (ohneKopie) it->ohneKopieVerloren = 0;
    it->gemeldeteOrdner = namen;
    schreibenWennMöglich(datenpfad, einträge);
}

bool alsGemeldetVermerkt(const QString& datenpfad, const QString& ordner)
{
    const QMap<QString, Eintrag> einträge = lesen(datenpfad);
    return std::any_of(einträge.cbegin(), einträge.cend(),
                       [&](const Eintrag& e) { return e.gemeldeteOrdner.contains(ordner); });
}

void wiederZuMelden(const QString& datenpfad, const QString& ordner)
{
    QMap<QString, Eintrag> einträge = lesen(datenpfad);
    bool geändert = false;
    for (Eintrag& e : einträge) geändert |= e.gemeldeteOrdner.removeAll(ordner) > 0;
    if (geändert) schreibenWennMöglich(datenpfad, einträge);
}

void vorgemerkt(const QString& pfad, const std::optional<Stand>& stand, const QList<Satzwechsel>& wechsel)
{
    const QFileInfo info(pfad);
    const QString datenpfad = info.absolutePath();
    QMap<QString, Eintrag> einträge = lesen(datenpfad);
    const auto it = finden(einträge, info.fileName());
    // A file nothing is known of is taken as left at the next start anyway.
    const QList<Satzwechsel> sätze =
        stand ? wechsel.first(std::min(wechsel.size(), höchstensSatzwechsel)) : QList<Satzwechsel>();
    if (it == einträge.end() || it->entfernt || (it->unterwegs == stand && it->unterwegsSätze == sätze)) return;
    it->unterwegs = stand;
    it->unterwegsSätze = sätze;
    schreibenWennMöglich(datenpfad, einträge);
}

namespace {

// At most this many replaced records are remembered; a run that replaces more keeps their older copies
// aside should a change from outside follow.
constexpr std::size_t höchstensErsetzt = 500;

// A booking the user deleted counts as replaced: a copy made before holds it undeleted.
void ersetztMerken(kopienschutz::Ersetzte& ersetzte, const Satzwechsel& w)
{
    if (!ersetztOderGelöscht(w)) return;
    if (!w.gelöscht) ersetzte.erase({w.nummer, w.nachher}); // that record lies there again
    if (ersetzte.size() < höchstensErsetzt) ersetzte.insert({w.nummer, *w.vorher});
}

// The one record the program wrote.
void satzwechselMerken(Eintrag& e, const Satzwechsel& w)
{
    ersetztMerken(e.ersetzt, w);
    selbstGeändertMerken(e, w);
    if (!w.gelöscht) neuGeschriebenDazu(e, w.nachher);
}

// The file whose identity is `jetzt` still holds what the program left, as its entry `e` says.
bool hältHinterlassenes(const Eintrag& e, const std::optional<Dateikennung>& jetzt)
{
    return !e.entfernt && !e.gesehen && e.kennung && jetzt && *e.kennung == *jetzt;
}

// Notes the write of the one record `nummer` into a file known to hold what the program left, as `vorher`
// says: before it (`geschrieben` false) what it will leave, after it what it left. False where that is
// not known without reading the file. Before it, a change from outside judged just now is what the write
// starts from.
bool satzNotieren(const QString& pfad, const std::optional<Dateikennung>& vorher, qint64 nummer, const char* alt,
                  const char* neu, bool geschrieben)
{
    const QFileInfo info(pfad);
    const QString datenpfad = info.absolutePath();
    QMap<QString, Eintrag> einträge = lesen(datenpfad);
    const auto it = finden(einträge, info.fileName());
    constexpr qint64 satz = Buchungssatz::länge;
    if (it == einträge.end() || (geschrieben && it->gesehen)) return false;
    const Stand& von = it->gesehen ? *it->gesehen : it->hinterlassen;
    const bool bekannt = !it->entfernt && it->kennung && vorher && *it->kennung == *vorher && von.länge >= 0
        && von.länge % satz == 0 && (alt ? nummer * satz <= von.länge : (nummer - 1) * satz == von.länge);
    if (!bekannt) return false;
    Stand stand = von;
    if (alt) stand.prüfsumme -= satzteil(nummer, alt, satz);
    else stand.länge += satz;
    stand.prüfsumme += satzteil(nummer, neu, satz);
    // Only once written: a record noted as replaced that still lay there would hide its loss. A kill
    // before the note leaves it to the next look that finds the file as the write left it.
    if (geschrieben) {
        satzwechselMerken(*it, satzwechsel(nummer, alt, neu));
        früherMerken(*it);
        it->hinterlassen = stand;
        it->unterwegs.reset();
        it->unterwegsSätze.clear();
        kennungMerken(*it, pfad);
    } else {
        it->unterwegs = stand;
        it->unterwegsSätze = {satzwechsel(nummer, alt, neu)};
    }
    schreibenWennMöglich(datenpfad, einträge);
    return true;
}

} // namespace

std::optional<Stand> bekannterStand(const QString& pfad, const std::optional<Dateikennung>& jetzt)
{
    const QFileInfo info(pfad);
    QMap<QString, Eintrag> einträge = lesen(info.absolutePath());
    const auto it = finden(einträge, info.fileName());
    if (it == einträge.end() || !hältHinterlassenes(*it, jetzt) || it->hinterlassen.länge != jetzt->größe)
        return std::nullopt;
    return it->hinterlassen;
}

std::optional<Stand> nachAnhang(const QString& pfad, const std::optional<Dateikennung>& vorher, qint64 nummer,
                                const QByteArray& sätze)
{
    const QFileInfo info(pfad);
    QMap<QString, Eintrag> einträge = lesen(info.absolutePath());
    const auto it = finden(einträge, info.fileName());
    if (it == einträge.end()) return std::nullopt;
    const Eintrag& e = *it;
    constexpr qint64 satz = Buchungssatz::länge;
    if (!hältHinterlassenes(e, vorher) || e.hinterlassen.länge != (nummer - 1) * satz || sätze.size() % satz != 0)
        return std::nullopt;
    Stand stand = e.hinterlassen;
    for (qint64 i = 0; i < sätze.size(); i += satz) stand.prüfsumme += satzteil(nummer++, sätze.constData() + i, satz);
    stand.länge += sätze.size();
    return stand;
}

void satzGeschrieben(const QString& pfad, const std::optional<Dateikennung>& vorher, qint64 nummer, const char* alt,
                     const char* neu)
{
    if (!satzNotieren(pfad, vorher, nummer, alt, neu, true)) geschriebenNotieren(pfad, std::nullopt, alt, neu);
}

void satzVorgemerkt(const QString& pfad, const std::optional<Dateikennung>& vorher, qint64 nummer, const char* alt,
                    const char* neu)
{
    satzNotieren(pfad, vorher, nummer, alt, neu, false);
}

void gesehen(const QString& datenpfad, const QString& name, const Stand& jetzt)
{
    QMap<QString, Eintrag> einträge = lesen(datenpfad);
    const auto it = finden(einträge, name);
    if (it == einträge.end()) return;
    it->gesehen = jetzt;
    it->ersetzt.clear(); // the file is no longer the program's alone
    it->gedeckt.clear(); // nor are its contents before
    if (!it->selbstGeändert.isEmpty() || !it->neuGeschrieben.isEmpty()) {
        const QSet<quint64> selbst(it->selbstGeändert.cbegin(), it->selbstGeändert.cend());
        QSet<quint64> lebend;
        for (const kopienschutz::Stelle& stelle : kopienschutz::stellenVon(QDir(datenpfad).filePath(name))) {
            if (stelle.gelöscht) continue;
            lebend.insert(stelle.kennung);
            // A booking the user changed or deleted once that lies live in the file again is the user's once
            // the program leaves it so at an exit.
            if (selbst.contains(stelle.kennung) && !it->wiederDa.contains(stelle.kennung))
                it->wiederDa << stelle.kennung;
        }
        // What the program wrote that this change lost is judged now, kept aside or told as lost with no copy:
        // no later change lost it. One the user changed or deleted stays: an older file put back may hold it
        // at its place again.
        it->neuGeschrieben.removeIf([&](quint64 k) { return !lebend.contains(k) && !selbst.contains(k); });
    }
    kennungMerken(*it, QDir(datenpfad).filePath(name));
    schreiben(datenpfad, einträge);
}

QString snapshotname(const Eintrag& e, const QString& name, bool imStart)
{
    return e.kopienname.isEmpty() || (e.nurStartUnterKopienname && !imStart) ? name : e.kopienname;
}

QString snapshotpfad(const QString& datenpfad, const Eintrag& e, const QString& name, bool imStart)
{
    return QDir(datenpfad).filePath((imStart ? QStringLiteral("start/") : QStringLiteral("ende/"))
                                    + snapshotname(e, name, imStart));
}

void entfernt(const QString& datenpfad, const QString& name, bool mitDemBuch, const QList<Stand>& inhalte,
              const QString& umbenanntIn)
{
    if (!schreibbarerName(name)) return;
    QMap<QString, Eintrag> einträge = lesen(datenpfad);
    auto it = finden(einträge, name);
    const bool unbekannt = it == einträge.end();
    if (unbekannt) it = einträge.insert(name, Eintrag{});
    Eintrag weg;
    weg.gelöscht = it->gelöscht;
    weg.mitgenommen = it->mitgenommen;
    weg.umbenanntIn = umbenanntIn.isEmpty() ? it->umbenanntIn : umbenanntIn;
    // Its notes gone, what it holds as it goes is what the user deleted: copies holding that lose nothing.
    if (unbekannt && name.endsWith(QLatin1String("_db.dat"), Qt::CaseInsensitive))
        gelöschtDazu(weg, standVon(QDir(datenpfad).filePath(name)));
    // What a rename took along is the renamed book's still.
    QList<Stand>& inhalteDerDatei = mitDemBuch ? weg.gelöscht : weg.mitgenommen;
    if (!it->entfernt) {
        früherMerken(*it);
        for (const Stand& gedeckt : it->gedeckt) inhaltDazu(inhalteDerDatei, gedeckt);
        weg.selbstGeändert = it->selbstGeändert;
    }
    for (const Stand& inhalt : inhalte) inhaltDazu(inhalteDerDatei, inhalt);
    // A book deleted after a rename: its copies under its former name hold what the user deleted too.
    if (const auto früher = finden(einträge, it->kopienname); mitDemBuch && früher != einträge.end())
        for (const Stand& gelöscht : weg.gelöscht) gelöschtDazu(*früher, gelöscht);
    *it = weg;
    it->entfernt = true;
    it->mitDemBuch = mitDemBuch;
    schreibenWennMöglich(datenpfad, einträge);
}

QList<Stand> umbenannt(const QString& datenpfad, const QString& von, const QString& nach)
{
    if (!schreibbarerName(nach)) return {};
    QMap<QString, Eintrag> einträge = lesen(datenpfad);
    auto alt = finden(einträge, von);
    // Its notes gone, its file is gone too (one lying there was noted before): the book takes nothing along,
    // but its copies under the former name are still its own, judged by what they hold.
    if (alt == einträge.end()) alt = einträge.insert(von, Eintrag{});
    if (alt->entfernt) return {};
    Eintrag e = *alt;
    // The snapshots hold its copies under the name they were made under, until they follow it.
    if (e.kopienname.isEmpty()) e.kopienname = alt.key();
    // Copies under the former name hold what the book took along: its own, lost only where its file lacks it.
    QList<Stand> weg = alt->gelöscht;
    for (const Stand& s : alt->mitgenommen) inhaltDazu(weg, s);
    früherMerken(e);
    for (const Stand& gedeckt : e.gedeckt) inhaltDazu(weg, gedeckt);
    // Noted as removed only once the file is gone (entfernt): a kill before that leaves the file under its
    // former name with nothing known of it, judged by what it and its copies hold.
    einträge.erase(alt);
    auto neu = finden(einträge, nach);
    if (neu == einträge.end()) neu = einträge.insert(nach, Eintrag{});
    // Copies under the new name may still hold a book the program removed there: the user's to delete.
    // Not what this book took along when it left that name: that is its own.
    if (neu->entfernt) {
        for (const Stand& gelöscht : neu->gelöscht)
            if (!e.gedeckt.contains(gelöscht)) gelöschtDazu(e, gelöscht);
        for (const Stand& andere : neu->mitgenommen)
            if (!e.gedeckt.contains(andere)) inhaltDazu(e.mitgenommen, andere);
        for (const quint64 k : neu->selbstGeändert)
            if (!e.selbstGeändert.contains(k)) e.selbstGeändert << k;
    }
    // Where a book was renamed away from the new name, copies under it may be that book's.
    e.umbenanntIn = neu->entfernt ? neu->umbenanntIn : QString();
    *neu = e;
    neu->kennung.reset(); // the next look reads the file under its new name
    if (neu->kopienname.compare(nach, fileNameCase) == 0) {
        neu->kopienname.clear();
        neu->nurStartUnterKopienname = false;
    }
    schreibenWennMöglich(datenpfad, einträge);
    return weg;
}

void umbenennungenAbschließen(const QString& datenpfad, const QStringList& gelisteteBücher)
{
    const auto gelistet = [&](const QString& name) {
        return name.endsWith(QLatin1String("_db.dat"), Qt::CaseInsensitive)
            && gelisteteBücher.contains(name.chopped(7), fileNameCase);
    };
    QMap<QString, Eintrag> einträge = lesen(datenpfad);
    QMap<QString, QList<Stand>> weg;
    for (auto it = einträge.cbegin(); it != einträge.cend(); ++it) {
        const QString& früher = it->kopienname;
        if (!it->entfernt && !früher.isEmpty() && gelistet(it.key()) && !gelistet(früher)
            && finden(einträge, früher) == einträge.end() && !QFileInfo::exists(QDir(datenpfad).filePath(früher)))
            weg.insert(früher, it->gedeckt);
    }
    for (auto it = weg.cbegin(); it != weg.cend(); ++it) entfernt(datenpfad, it.key(), false, it.value());
}

void kopienGefolgt(const QString& datenpfad, const QStringList& namen, bool beide)
{
    QMap<QString, Eintrag> einträge = lesen(datenpfad);
    bool ändern = false;
    for (const QString& name : namen) {
        const auto it = finden(einträge, name);
        if (it == einträge.end()) continue;
        // An exit's copies follow into ende/ only: start/ holds a renamed book's copy under its former name
        // until the start's copies follow too.
        const bool umbenannteFolgen = !it->kopienname.isEmpty() && (beide || !it->nurStartUnterKopienname);
        if (!umbenannteFolgen && (!beide || (it->ersetzt.empty() && it->neuGeschrieben.isEmpty()))) continue;
        if (beide) it->kopienname.clear();
        it->nurStartUnterKopienname = !it->kopienname.isEmpty();
        if (beide) {
            it->ersetzt.clear();
            it->neuGeschrieben.clear(); // the copies hold them
        }
        ändern = true;
    }
    if (!ändern) return;
    schreibenWennMöglich(datenpfad, einträge);
}

void gedecktMerken(const QString& datenpfad, const QString& name, const Stand& stand)
{
    QMap<QString, Eintrag> einträge = lesen(datenpfad);
    const auto it = finden(einträge, name);
    if (it == einträge.end() || it->entfernt || it->gedeckt.contains(stand)) return;
    gedecktDazu(*it, stand);
    schreibenWennMöglich(datenpfad, einträge);
}

namespace {

QString kopienstandPfad(const QString& datenpfad) { return QDir(datenpfad).filePath(QStringLiteral("kopienstand.txt")); }

QString kennungText(const Dateikennung& k)
{
    return QStringLiteral("%1 %2 %3 %4 %5").arg(k.gerät).arg(k.knoten).arg(k.größe).arg(k.geschriebenNs).arg(k.geändertNs);
}

// Copy path → its identity and what it holds, as noted.
QMap<QString, QPair<QString, Stand>> kopienständeLesen(const QString& datenpfad)
{
    QMap<QString, QPair<QString, Stand>> stände;
    const std::optional<QByteArray> inhalt = verwaltungsdateiLesen(kopienstandPfad(datenpfad), 1024 * 1024);
    if (!inhalt) return stände;
    for (const QByteArray& zeile : inhalt->split('\n')) {
        const QStringList teile = QString::fromUtf8(zeile).remove(QLatin1Char('\r')).split(QLatin1Char('\t'));
        if (teile.size() != 3 || teile[0].isEmpty()) continue;
        if (const std::optional<Stand> stand = standAus(teile[2])) stände.insert(teile[0], {teile[1], *stand});
    }
    return stände;
}

} // namespace

void kopieGemacht(const QString& datenpfad, const QString& kopie, const Stand& gehalten)
{
    const std::optional<Dateikennung> kennung = dateikennung(kopie);
    if (!kennung || !schreibbarerName(QFileInfo(kopie).fileName())) return;
    QMap<QString, QPair<QString, Stand>> stände = kopienständeLesen(datenpfad);
    stände.insert(QFileInfo(kopie).absoluteFilePath(), {kennungText(*kennung), gehalten});
    QByteArray inhalt;
    for (auto it = stände.cbegin(); it != stände.cend(); ++it) {
        // Notes of copies replaced since are of no use.
        const std::optional<Dateikennung> jetzt = dateikennung(it.key());
        if (!jetzt || kennungText(*jetzt) != it->first) continue;
        inhalt += (it.key() + QLatin1Char('\t') + it->first + QLatin1Char('\t') + stand(it->second)).toUtf8() + "\r\n";
    }
    try {
        verwaltungsdateiSchreiben(kopienstandPfad(datenpfad), inhalt);
    } catch (const Laufzeitfehler&) {
        // The copy is read when it is next judged.
    }
}

std::optional<Stand> kopienstand(const QString& datenpfad, const QString& kopie)
{
    const QMap<QString, QPair<QString, Stand>> stände = kopienständeLesen(datenpfad);
    const auto it = stände.constFind(QFileInfo(kopie).absoluteFilePath());
    const std::optional<Dateikennung> kennung = dateikennung(kopie);
    if (it == stände.cend() || !kennung || kennungText(*kennung) != it->first) return std::nullopt;
    return it->second;
}

QStringList kopienAußerhalb(const QString& datenpfad, const QString& name)
{
    const QString innen = QDir(datenpfad).absolutePath() + QLatin1Char('/');
    QStringList kopien;
    const QMap<QString, QPair<QString, Stand>> stände = kopienständeLesen(datenpfad);
    for (auto it = stände.cbegin(); it != stände.cend(); ++it) {
        if (it.key().startsWith(innen, fileNameCase) || QFileInfo(it.key()).fileName().compare(name, fileNameCase) != 0)
            continue;
        const std::optional<Dateikennung> kennung = dateikennung(it.key());
        if (kennung && kennungText(*kennung) == it->first) kopien << it.key();
    }
    return kopien;
}

void amEndeGelassen(const QString& datenpfad)
{
    QMap<QString, Eintrag> einträge = lesen(datenpfad);
    bool ändern = false;
    for (auto it = einträge.begin(); it != einträge.end(); ++it) {
        if (it->wiederDa.isEmpty()) continue;
        if (!it->entfernt)
            for (const kopienschutz::Stelle& stelle : kopienschutz::stellenVon(QDir(datenpfad).filePath(it.key())))
                if (!stelle.gelöscht && it->wiederDa.contains(stelle.kennung)) it->selbstGeändert.removeAll(stelle.kennung);
        it->wiederDa.clear();
        ändern = true;
    }
    if (!ändern) return;
    schreibenWennMöglich(datenpfad, einträge);
}

void laufBeendet(const QString& datenpfad)
{
    if (!datenpfad.isEmpty() && notizenFehlen(datenpfad) && !desLaufs(datenpfad).isEmpty()) {
        try {
            verwaltungsdateiSchreiben(listenpfad(datenpfad), desLaufs(datenpfad));
        } catch (const Laufzeitfehler&) {
            // The next start judges the books by their copies, as a folder without notes.
        }
    }
    zustand().notizenDesLaufs.clear();
}

QStringList vomProgrammEntfernt(const QString& datenpfad)
{
    QStringList namen;
    const QMap<QString, Eintrag> einträge = lesen(datenpfad);
    for (auto it = einträge.cbegin(); it != einträge.cend(); ++it)
        if (it->entfernt) namen << it.key();
    return namen;
}

void entfernungenAbgeschlossen(const QString& datenpfad, const QStringList& dateien, const QStringList& kopien)
{
    QMap<QString, Eintrag> einträge = lesen(datenpfad);
    const auto liegt = [&](const QString& name) { return dateien.contains(name, fileNameCase); };
    const auto buchungsdatei = [](const QString& name) {
        return name.endsWith(QLatin1String("_db.dat"), Qt::CaseInsensitive);
    };
    // A booking file deleted with its book stays noted while files of that book lie there: a delete cut
    // short, whose book "Neues Haushaltsbuch" takes back with a booking file made anew, not one gone from
    // outside.
    const auto buchLiegtNoch = [&](const QString& name, const Eintrag& e) {
        if (!e.mitDemBuch || !buchungsdatei(name)) return false;
        const QStringList dateienDesBuchs = Buchdateien(name.chopped(7));
        return std::any_of(dateienDesBuchs.cbegin(), dateienDesBuchs.cend(), liegt);
    };
    // A booking file lying there again is judged by the next look, which notes it anew. Its mark stays while
    // the automatic backup holds a copy of it: what that copy holds is the user's to delete or take along.
    const auto erledigt = [&](const QString& name, const Eintrag& e) {
        return (liegt(name) && !buchungsdatei(name))
            || (!kopien.contains(name, fileNameCase) && !buchLiegtNoch(name, e)
                && (!buchungsdatei(name) || kopienAußerhalb(datenpfad, name).isEmpty()));
    };
    bool ändern = false;
    for (auto it = einträge.begin(); it != einträge.end();) {
        if (it->entfernt && erledigt(it.key(), *it)) {
            it = einträge.erase(it);
            ändern = true;
        } else {
            ++it;
        }
    }
    if (!ändern) return;
    schreibenWennMöglich(datenpfad, einträge);
}

} // namespace hinterlassen
