#include "exchange/bank_amount.h"

#include "common/betrag.h"

#include <algorithm>
#include <utility>

namespace {

bool ziffer(QChar c) { return c >= QLatin1Char('0') && c <= QLatin1Char('9'); }

bool trenner(QChar c) { return c == QLatin1Char('.') || c == QLatin1Char(','); }

// What groups thousands: the separators, the apostrophe and its typographic form, the blank, the
// no-break space, the narrow no-break space and the thin space.
bool gruppierung(QChar c)
{
    return trenner(c) || c == QLatin1Char('\'') || c == QChar(0x2019) || c == QLatin1Char(' ') || c == QChar(0x00A0)
        || c == QChar(0x202F) || c == QChar(0x2009);
}

bool wortIst(QStringView wort, const char* text) { return wort.compare(QLatin1String(text), Qt::CaseInsensitive) == 0; }

// Any code in capitals, as banks write them. In other letter cases only the codes people type
// beside their amounts: most codes spell short words ("Top", "Gel", "Cup", "Pen"), and an article
// column must stay words.
bool währungswort(QStringView wort)
{
    if (wortIst(wort, "Euro")) return true;
    if (wort.size() != 3) return false;
    if (std::all_of(wort.begin(), wort.end(), [](QChar c) { return c >= u'A' && c <= u'Z'; })) return true;
    return wortIst(wort, "eur") || wortIst(wort, "chf") || wortIst(wort, "usd") || wortIst(wort, "gbp");
}

enum class Merkmal { keins, soll, haben };

// The single letters only in capitals: in small letters they abbreviate words ("30 s", "12 h").
Merkmal merkmal(QStringView wort)
{
    if (wort == u"S" || wortIst(wort, "Soll") || wortIst(wort, "DR")) return Merkmal::soll;
    if (wort == u"H" || wortIst(wort, "Haben") || wortIst(wort, "CR")) return Merkmal::haben;
    return Merkmal::keins;
}

struct Rand {
    QChar vorzeichen; // null for none
    Merkmal merkmal = Merkmal::keins;
};

// What may stand beside the number: blanks, one sign, one currency sign or code, one debit or
// credit mark. nullopt where anything else stands there.
std::optional<Rand> randLesen(QStringView rand)
{
    Rand r;
    bool währung = false;
    for (qsizetype i = 0; i < rand.size();) {
        const QChar c = rand[i];
        if (c.isSpace()) {
            ++i;
        } else if (minuszeichen(c) || c == QLatin1Char('+')) {
            if (!r.vorzeichen.isNull()) return std::nullopt;
            r.vorzeichen = c;
            ++i;
        } else if (c.category() == QChar::Symbol_Currency) {
            if (std::exchange(währung, true)) return std::nullopt;
            ++i;
        } else if (c.isLetter()) {
            qsizetype ende = i;
            while (ende < rand.size() && rand[ende].isLetter()) ++ende;
            const QStringView wort = rand.mid(i, ende - i);
            if (!währung && währungswort(wort)) währung = true;
            else if (r.merkmal == Merkmal::keins && merkmal(wort) != Merkmal::keins) r.merkmal = merkmal(wort);
            else return std::nullopt;
            i = ende;
        } else {
            return std::nullopt;
        }
    }
    return r;
}

struct Dezimalstelle {
    qsizetype stelle = -1; // in the number, -1 for none
    QChar gezeigt;         // the decimal separator the number shows by its own form, null for none
};

// Where the number (digits and separators from the first digit to the last, and a separator right
// after it) has its decimal separator. Its last "." or "," is one before one, two, or four or more
// digits, and after the other separator; repeated, it groups thousands and shows the other one. Alone
// before three digits after a group of one to three digits other than 0, it is one only where it is
// the column's decimal separator, and groups thousands elsewhere; after apostrophe or blank groups,
// a 0 or a longer whole part, it is one. Before no digit (a dash for the cents) it is one and shows
// nothing: people write it after either separator.
Dezimalstelle dezimalstelle(QStringView zahl, QChar spaltentrenner)
{
    const qsizetype k = std::max(zahl.lastIndexOf(u'.'), zahl.lastIndexOf(u','));
    if (k < 0) return {};
    const QChar t = zahl[k];
    const QChar anderer = t == u'.' ? u',' : u'.';
    const QStringView davor = zahl.left(k);
    const QStringView danach = zahl.mid(k + 1);
    if (!std::all_of(danach.begin(), danach.end(), ziffer)) return {};
    if (danach.isEmpty()) return {k, QChar()};
    if (danach.size() != 3 || davor.contains(anderer)) return {k, t};
    if (davor.contains(t)) return {-1, anderer};
    const bool tausendergruppe = davor.size() <= 3 && davor != u"0" && std::all_of(davor.begin(), davor.end(), ziffer);
    if (!tausendergruppe) return {k, t};
    return {t == spaltentrenner ? k : -1, QChar()};
}

// The largest amount the record holds: thirteen whole digits.
constexpr qint64 höchstbetragCent = 999'999'999'999'999;

struct Lesung {
    Bankbetrag betrag;
    bool zuGroß = false;
};

std::optional<Lesung> lesen(const QString& zelle, QChar spaltentrenner)
{
    qsizetype anfang = 0;
    while (anfang < zelle.size() && !ziffer(zelle[anfang])) ++anfang;
    qsizetype ende = zelle.size();
    while (ende > anfang && !ziffer(zelle[ende - 1])) --ende;
    if (anfang == ende) return std::nullopt;
    // A separator right after the last digit belongs to the number; a dash after it stands for the
    // cents ("12,-", "12,--", "12.–") and is no sign.
    qsizetype randAnfang = ende;
    if (ende < zelle.size() && trenner(zelle[ende])) {
        randAnfang = ++ende;
        if (randAnfang < zelle.size() && zelle[randAnfang] == QChar(0x2013)) ++randAnfang;
        else
            for (int i = 0; i < 2 && randAnfang < zelle.size() && zelle[randAnfang] == u'-'; ++i) ++randAnfang;
    }
    const QStringView zahl = QStringView(zelle).mid(anfang, ende - anfang);
    // A run of digits led by a zero is an account or reference number, not an amount.
    if (zahl.size() > 1 && zahl[0] == u'0' && std::all_of(zahl.begin(), zahl.end(), ziffer)) return std::nullopt;
    const std::optional<Rand> vorher = randLesen(QStringView(zelle).left(anfang));
    const std::optional<Rand> nachher = randLesen(QStringView(zelle).mid(randAnfang));
    if (!vorher || !nachher) return std::nullopt;
    if (vorher->merkmal != Merkmal::keins && nachher->merkmal != Merkmal::keins) return std::nullopt;

    Lesung l;
    const Dezimalstelle komma = dezimalstelle(zahl, spaltentrenner);
    l.betrag.dezimaltrenner = komma.gezeigt;
    qint64 cent = 0;
    int stellen = 0;
    int nachkomma = -1; // digits after the decimal separator, -1 before it
    bool aufrunden = false;
    for (qsizetype i = 0; i < zahl.size(); ++i) {
        const QChar c = zahl[i];
        if (i == komma.stelle) {
            nachkomma = 0;
        } else if (ziffer(c)) {
            const int wert = c.unicode() - u'0';
            if (nachkomma < 0) {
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
    // Rounded past the largest amount, it is as much too large as one written beyond it.
    if (l.betrag.cent > höchstbetragCent) l.zuGroß = true;
    const Merkmal m = vorher->merkmal != Merkmal::keins ? vorher->merkmal : nachher->merkmal;
    const QChar vorzeichen = nachher->vorzeichen.isNull() ? vorher->vorzeichen : nachher->vorzeichen;
    // A sign against the mark leaves it open which of them is wrong.
    if (m != Merkmal::keins)
        for (const QChar zeichen : {vorher->vorzeichen, nachher->vorzeichen})
            if (!zeichen.isNull() && minuszeichen(zeichen) != (m == Merkmal::soll)) return std::nullopt;
    l.betrag.negativ = m == Merkmal::keins ? minuszeichen(vorzeichen) : m == Merkmal::soll;
    return l;
}

} // namespace

std::optional<Bankbetrag> bankbetragLesen(const QString& zelle, QChar spaltentrenner)
{
    const std::optional<Lesung> l = lesen(zelle, spaltentrenner);
    if (!l || l->zuGroß) return std::nullopt;
    return l->betrag;
}

QChar spaltenDezimaltrenner(const QStringList& zellen)
{
    QChar gezeigt;
    for (const QString& zelle : zellen) {
        const std::optional<Bankbetrag> b = bankbetragLesen(zelle);
        if (!b || b->dezimaltrenner.isNull()) continue;
        if (!gezeigt.isNull() && gezeigt != b->dezimaltrenner) return {};
        gezeigt = b->dezimaltrenner;
    }
    return gezeigt;
}

QString bankbetragText(const QString& zelle, QChar spaltentrenner, QChar dezimaltrenner, QChar tausendertrenner,
                       const QString& nullbetrag)
{
    const std::optional<Bankbetrag> b = bankbetragLesen(zelle, spaltentrenner);
    if (!b || b->cent == 0) return nullbetrag;
    return betragFormat(Betrag::ausCent(b->cent), betragsmusterEingabe, dezimaltrenner, tausendertrenner);
}

bool minuszeichen(QChar c) { return c == QLatin1Char('-') || c == QChar(0x2212); }

bool bankbetragNegativ(const QString& zelle)
{
    if (const std::optional<Lesung> l = lesen(zelle, QChar())) return l->betrag.negativ;
    return !zelle.isEmpty() && minuszeichen(zelle[0]);
}

bool bankbetragLesbar(const QString& zelle) { return lesen(zelle, QChar()).has_value(); }
