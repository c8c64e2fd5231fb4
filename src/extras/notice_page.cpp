/*
 * Parses and stores the notice page. The schedule is three integer items. The served document is
 * stripped of its wrapping tags and line markers, then split into header/text pairs whose
 * "#"-separated header fields decide the date, version range, link and update stage. The page
 * cache is rewritten only on change, and the error log only grows. Every function is stateless:
 * callers carry the `Plan` and the notice list from one call to the next.
 */
#include "extras/notice_page.h"

#include "common/item_reader.h"
#include "common/item_writer.h"
#include "common/leading_number.h"
#include "common/ole_date.h"
#include "common/runtime_error.h"
#include "common/shared_procedures.h"
#include "common/shared_state.h"
#include "common/windows1252.h"

#include <QFile>
#include <QRegularExpression>
#include <QUrl>

namespace meldungen {

namespace {

const QString zeilenende = QStringLiteral("\r\n");

// White space as a pattern's \s reads it (ASCII only).
bool leerzeichen(QChar c) { return c == QLatin1Char(' ') || (c >= QLatin1Char('\t') && c <= QLatin1Char('\r')); }

// Where the tags at the end of a text begin, white space before and between them
// included; the text's size when it does not end with a tag. One pass from the end
// (a pattern search tried every blank of a long run anew).
qsizetype schlusstagsAnfang(const QString& text)
{
    // `anfang` is the answer found so far; it moves only after a whole tag has been confirmed.
    // Example "x <b> " (size 6): the blank is skipped to 5, "<b>" is found, `pos` becomes 2, the
    // blank before it is skipped to 1, `anfang` becomes 1, and "x" stays.
    qsizetype anfang = text.size();
    qsizetype pos = anfang;
    bool tag = false;
    for (;;) {
        while (pos > 0 && leerzeichen(text[pos - 1])) --pos;
        // Only blanks before a confirmed tag are cut; a text ending in blanks without a tag keeps
        // them, since `anfang` then stays at the size.
        if (tag) anfang = pos;
        if (pos == 0 || text[pos - 1] != QLatin1Char('>')) return anfang;
        qsizetype auf = pos - 1;
        while (auf > 0 && text[auf - 1] != QLatin1Char('<') && text[auf - 1] != QLatin1Char('>')) --auf;
        // Reaching the start or meeting '>' first means this '>' closes no tag. For "a>b>" the
        // scan stops at the inner '>' and the text stays whole (4).
        if (auf == 0 || text[auf - 1] != QLatin1Char('<')) return anfang;
        pos = auf - 1;
        tag = true;
    }
}

} // namespace

QString planPfad() { return zustand().datenpfad + QStringLiteral("/m2.dat"); }
QString speicherPfad() { return zustand().datenpfad + QStringLiteral("/m1.dat"); }
QString protokollPfad() { return zustand().datenpfad + QStringLiteral("/err.dat"); }

Plan planLesen(const QString& pfad)
{
    ItemReader leser = ItemReader::ausDatei(pfad);
    int werte[3] = {0, 0, 0};
    for (int& wert : werte) {
        if (leser.amEnde()) break;
        // Items missing at the end leave their slot at 0, so a file holding only the interval
        // gives counter 0 and last notice 0.
        wert = leser.ganzzahl();
    }
    return {werte[0], werte[1], werte[2]};
}

void planSchreiben(const QString& pfad, const Plan& plan)
{
    ItemWriter().zahl(plan.intervall).zahl(plan.zähler).zahl(plan.zuletzt).speichern(pfad);
}

Planschritt start(Plan& plan)
{
    // Interval 0 neither fetches nor writes; interval 1 fetches on every start without touching
    // the counter, so nothing needs writing.
    if (plan.intervall == 0) return {};
    if (plan.intervall == 1) return {true, false};
    // The counter runs 1..intervall in a cycle, and a fetch happens when it reaches 1. With
    // interval 3: counter 3 becomes 1 and fetches, 1 becomes 2 and does not, and 0 on a first
    // start becomes 1 and fetches.
    plan.zähler = plan.zähler == plan.intervall ? 1 : plan.zähler + 1;
    return {plan.zähler == 1, true};
}

QString seiteReinigen(const QString& dokument)
{
    QString text = dokument;
    const QString wegfallend[] = {QStringLiteral("<HTML><HEAD></HEAD>\r\n<BODY><PRE>"),
                                  QStringLiteral("<HTML><HEAD></HEAD>\r\n<BODY>"),
                                  QStringLiteral("</PRE></BODY></HTML>"), QStringLiteral(" </BODY></HTML>")};
    // The fixed wrappers are removed first; the patterns below then catch any other tags at either
    // end.
    for (const QString& w : wegfallend) text = ersetzen(text, w, QString());
    // The document as served keeps its own wrapping tags; only the text between them counts.
    static const QRegularExpression vorne(QStringLiteral(R"(^\s*(<[^<>]*>\s*)*)"));
    // Removes leading blanks and every tag at the front, e.g. "  <P> <B>0001#…" becomes "0001#…".
    text.remove(vorne);
    text.truncate(schlusstagsAnfang(text));
    // "--ZU-- " is replaced before "--ZU--", so a blank after a marker does not begin the next
    // line.
    text = ersetzen(text, QStringLiteral("--ZU-- "), zeilenende);
    return ersetzen(text, QStringLiteral("--ZU--"), zeilenende);
}

bool istMeldungsseite(const QString& gereinigt) { return gereinigt.contains(QLatin1String("0001#")); }

QString Meldung::feld(int nummer) const
{
    // Empty pieces keep their number; pieces past field 6 are not read.
    const QStringList teile = ::zerlegen(kopf, QStringLiteral("#"));
    return nummer < teile.size() ? teile[nummer] : QString();
}

std::vector<Meldung> zerlegen(const QString& gereinigt)
{
    std::vector<Meldung> liste;
    // Splitting on '\n' and chopping a trailing '\r' accepts both CRLF and LF. Even lines are
    // headers and odd lines are texts, so `back()` below always exists.
    const QStringList zeilen = gereinigt.split(QLatin1Char('\n'));
    for (qsizetype i = 0; i < zeilen.size(); ++i) {
        QString zeile = zeilen[i];
        if (zeile.endsWith(QLatin1Char('\r'))) zeile.chop(1);
        if (i % 2 == 0) liste.push_back({zeile, {}});
        else liste.back().text = zeile;
    }
    // The piece after the last line end is no notice.
    while (!liste.empty() && liste.back().kopf.isEmpty() && liste.back().text.isEmpty()) liste.pop_back();
    // For "H1\r\nT1\r\n" the pieces are "H1", "T1", "": the third becomes an empty notice and is
    // popped. "H2" with no text line is kept with empty text.
    return liste;
}

bool speicherAktualisieren(const QString& pfad, const QString& gereinigt)
{
    // The comparison is made against exactly the bytes that would be written. The size check skips
    // reading when the lengths differ, and a file that cannot be opened is written.
    const QByteArray inhalt = cp1252::encode(gereinigt) + zeilenende.toLatin1();
    QFile alt(pfad);
    if (alt.open(QIODevice::ReadOnly) && alt.size() == inhalt.size() && alt.readAll() == inhalt) return false;
    // Closed before replacing, so the file is no longer held open while it is replaced.
    alt.close();
    dateiErsetzen(pfad, inhalt);
    return true;
}

bool gilt(const Meldung& meldung, const QDate& heute, int version)
{
    // A notice needs text and a date in field 1. Field 2 is its last day, parsed with the current
    // year, and the notice still applies on that day itself.
    if (meldung.text.isEmpty() || meldung.feld(1).isEmpty()) return false;
    const auto bis = oledate::parse(meldung.feld(2), heute.year());
    if (!bis || heute > *bis) return false;
    const QString bereich = meldung.feld(3);
    // The version range is the leading integer of field 3's first four and last four characters,
    // so "0800-0899" gives 800..899, which 804 falls inside.
    return version >= führendeGanzzahl(bereich.left(4)) && version <= führendeGanzzahl(bereich.right(4));
}

Angebot anbieten(const std::vector<Meldung>& liste, const QDate& heute, int zuletztGezeigt)
{
    Angebot angebot;
    // Example: notices numbered 3, 5, 6 at indexes 0..2, all applying, last shown 5: `menü` is [2,
    // 1, 0] and `anzeigen` is 2 (number 6). With last shown 6, nothing is shown at once.
    for (int b = int(liste.size()) - 1; b >= 0; --b) {
        if (!gilt(liste[b], heute)) continue;
        if (int(angebot.menü.size()) < menüplätze) angebot.menü.push_back(b);
        // Because the scan runs downward, the highest index that is still unseen wins, not the
        // highest number.
        if (!angebot.anzeigen && nummer(liste[b]) > zuletztGezeigt) angebot.anzeigen = b;
    }
    return angebot;
}

int nummer(const Meldung& meldung) { return führendeGanzzahl(meldung.feld(0)); }

QString anzeigetext(const Meldung& meldung)
{
    return ersetzen(ersetzen(meldung.text, QStringLiteral("|CRLF|"), zeilenende + zeilenende), QStringLiteral("§"),
                    QStringLiteral(","));
}

QString verweis(const Meldung& meldung)
{
    const QString adresse = meldung.feld(6).trimmed();
    // Anything of five characters or fewer is rejected before parsing; strict mode rejects
    // malformed addresses.
    if (adresse.size() <= 5) return {};
    const QUrl url(adresse, QUrl::StrictMode);
    const QString schema = url.scheme().toLower();
    if (!url.isValid() || url.isRelative() || url.host().isEmpty()
        || (schema != QLatin1String("http") && schema != QLatin1String("https")))
        return {};
    return adresse;
}

std::optional<int> updatestufe(const Meldung& meldung)
{
    const int stufe = führendeGanzzahl(meldung.feld(5));
    // Field 5 with 0, a negative value or no leading digits gives no stage.
    if (stufe > 0) return stufe;
    return std::nullopt;
}

void protokollieren(const QString& pfad, const QString& datum, const QString& prozedur, int nummer,
                    const QString& beschreibung)
{
    ItemWriter eintrag;
    eintrag.text(datum).text(prozedur).zahl(nummer).text(beschreibung).text(QString());
    // The log only grows; its own failure has nobody left to report to.
    try {
        zeileAnhängen(pfad, eintrag.bytes());
    } catch (const Laufzeitfehler&) {
    }
}

} // namespace meldungen
