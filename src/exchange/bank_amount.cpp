#include "exchange/bank_amount.h"

#include "common/betrag.h"

#include <algorithm>
#include <utility>

namespace {

bool gruppierung(QChar c)
{
    return c == QLatin1Char('.') || c == QLatin1Char(',') || c == QLatin1Char('\'') || c == QLatin1Char(' ')
        || c == QChar(0x00A0) || c == QChar(0x2019);
}

bool ziffer(QChar c) { return c >= QLatin1Char('0') && c <= QLatin1Char('9'); }

bool trenner(QChar c) { return c == QLatin1Char('.') || c == QLatin1Char(','); }

bool währungscode(QStringView wort)
{
    return wort.size() == 3 && std::all_of(wort.begin(), wort.end(), [](QChar c) { return c >= u'A' && c <= u'Z'; });
}

bool sollOderHaben(QStringView wort)
{
    for (const char* merkmal : {"S", "H", "Soll", "Haben", "SOLL", "HABEN", "CR", "DR"})
        if (wort == QLatin1String(merkmal)) return true;
    return false;
}

// What may stand beside the number: blanks, one sign, one currency sign or code, one debit or
// credit mark. The sign found (null for none); nullopt where anything else stands there.
std::optional<QChar> randLesen(QStringView rand)
{
    QChar vorzeichen;
    bool währung = false;
    bool merkmal = false;
    for (qsizetype i = 0; i < rand.size();) {
        const QChar c = rand[i];
        if (c.isSpace()) {
            ++i;
        } else if (minuszeichen(c) || c == QLatin1Char('+')) {
            if (!vorzeichen.isNull()) return std::nullopt;
            vorzeichen = c;
            ++i;
        } else if (c.category() == QChar::Symbol_Currency) {
            if (std::exchange(währung, true)) return std::nullopt;
            ++i;
        } else if (c.isLetter()) {
            qsizetype ende = i;
            while (ende < rand.size() && rand[ende].isLetter()) ++ende;
            const QStringView wort = rand.mid(i, ende - i);
            if (währungscode(wort) && !währung) währung = true;
            else if (sollOderHaben(wort) && !merkmal) merkmal = true;
            else return std::nullopt;
            i = ende;
        } else {
            return std::nullopt;
        }
    }
    return vorzeichen;
}

// The position of the decimal separator in the number (digits and separators from the first digit
// to the last), -1 for none; `gezeigt` tells whether the number shows it by itself.
qsizetype dezimalstelle(QStringView zahl, bool dezimalpunkt, bool& gezeigt)
{
    gezeigt = false;
    const qsizetype k = std::max(zahl.lastIndexOf(u'.'), zahl.lastIndexOf(u','));
    if (k < 0) return -1;
    const QStringView davor = zahl.left(k);
    const QStringView danach = zahl.mid(k + 1);
    if (!std::all_of(danach.begin(), danach.end(), ziffer)) return -1;
    if (danach.size() != 3) {
        gezeigt = true;
    } else if (zahl[k] == u',') {
        gezeigt = !davor.contains(u',');
    } else if (!davor.contains(u'.')) {
        // After comma or apostrophe groups a dot is the decimal separator; a lone dot groups thousands
        // unless the column's other amounts write a dot as their decimal separator.
        gezeigt = davor.contains(u',') || davor.contains(u'\'') || davor.contains(QChar(0x2019));
        if (dezimalpunkt) return k;
    }
    return gezeigt ? k : -1;
}

struct Lesung {
    Bankbetrag betrag;
    bool zuGroß = false;
};

std::optional<Lesung> lesen(const QString& zelle, bool dezimalpunkt)
{
    qsizetype anfang = 0;
    while (anfang < zelle.size() && !ziffer(zelle[anfang])) ++anfang;
    qsizetype ende = zelle.size();
    while (ende > anfang && !ziffer(zelle[ende - 1])) --ende;
    if (anfang == ende) return std::nullopt;
    const QStringView zahl = QStringView(zelle).mid(anfang, ende - anfang);
    // A separator right after the last digit ("12,-") adds nothing.
    const qsizetype nachZahl = ende < zelle.size() && trenner(zelle[ende]) ? ende + 1 : ende;
    const std::optional<QChar> vorher = randLesen(QStringView(zelle).left(anfang));
    const std::optional<QChar> nachher = randLesen(QStringView(zelle).mid(nachZahl));
    if (!vorher || !nachher) return std::nullopt;

    Lesung l;
    bool gezeigt = false;
    const qsizetype komma = dezimalstelle(zahl, dezimalpunkt, gezeigt);
    if (gezeigt) l.betrag.dezimaltrenner = zahl[komma];
    qint64 cent = 0;
    int stellen = 0;
    int nachkomma = -1; // digits after the decimal separator, -1 before it
    bool aufrunden = false;
    for (qsizetype i = 0; i < zahl.size(); ++i) {
        const QChar c = zahl[i];
        if (i == komma) {
            nachkomma = 0;
        } else if (ziffer(c)) {
            const int wert = c.unicode() - u'0';
            if (nachkomma < 0) {
                // Thirteen whole digits reach the largest amount the record holds; more is too large.
                if (++stellen > 13) l.zuGroß = true;
                else cent = cent * 10 + wert;
            } else if (++nachkomma <= 2) {
                cent = cent * 10 + wert;
            } else if (nachkomma == 3) {
                aufrunden = wert >= 5;
            }
        } else if (!gruppierung(c)) {
            return std::nullopt;
        }
    }
    for (int i = std::max(nachkomma, 0); i < 2; ++i) cent *= 10;
    l.betrag.cent = cent + (aufrunden ? 1 : 0);
    const QChar vorzeichen = nachher->isNull() ? *vorher : *nachher;
    l.betrag.negativ = minuszeichen(vorzeichen);
    return l;
}

} // namespace

std::optional<Bankbetrag> bankbetragLesen(const QString& zelle, bool dezimalpunkt)
{
    const std::optional<Lesung> l = lesen(zelle, dezimalpunkt);
    if (!l || l->zuGroß) return std::nullopt;
    return l->betrag;
}

bool dezimalpunktBelegt(const QStringList& zellen)
{
    bool punkt = false;
    for (const QString& zelle : zellen) {
        const std::optional<Bankbetrag> b = bankbetragLesen(zelle);
        if (!b) continue;
        if (b->dezimaltrenner == u',') return false;
        if (b->dezimaltrenner == u'.') punkt = true;
    }
    return punkt;
}

QString bankbetragText(const QString& zelle, bool dezimalpunkt, QChar dezimaltrenner, QChar tausendertrenner,
                       const QString& nullbetrag)
{
    const std::optional<Bankbetrag> b = bankbetragLesen(zelle, dezimalpunkt);
    if (!b || b->cent == 0) return nullbetrag;
    return betragFormat(Betrag::ausCent(b->cent), betragsmusterEingabe, dezimaltrenner, tausendertrenner);
}

bool minuszeichen(QChar c) { return c == QLatin1Char('-') || c == QChar(0x2212); }

bool bankbetragNegativ(const QString& zelle)
{
    if (const std::optional<Lesung> l = lesen(zelle, false)) return l->betrag.negativ;
    return !zelle.isEmpty() && minuszeichen(zelle[0]);
}

bool bankbetragLesbar(const QString& zelle) { return lesen(zelle, false).has_value(); }
