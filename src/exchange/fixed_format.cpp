#include "exchange/fixed_format.h"

#include "common/betrag.h"
#include "common/item_writer.h"
#include "common/shared_state.h"
#include "common/leading_number.h"
#include "common/locale_date.h"
#include "common/ole_date.h"
#include "common/shared_procedures.h"
#include "common/windows1252.h"
#include "exchange/export_field.h"

#include <optional>

namespace spezialformat {

namespace {

constexpr int felder = 11;
const qint64 höchstbetragCent = 9'999'999'999; // 99999999.99

// Checks field `nummer` (1 to 11) of a record and stores it; false when it is faulty.
class Prüfer {
public:
    Prüfer(int jahr, const Buchungssatz& vorlage) : m_jahr(jahr), m_satz(vorlage) {}

    void beginnen(const Buchungssatz& vorlage) { m_satz = vorlage; }

    bool feld(int nummer, const QString& roh, bool anführungszeichenEntfernen)
    {
        const QString text = nummer >= 3 && nummer <= 9
            ? exportfeldregel::formelschutzEntfernen(ohneNachgestellteLeerzeichen(roh))
            : ohneNachgestellteLeerzeichen(roh);
        switch (nummer) {
        case 1: m_satz.art = qint16(führendeGanzzahl(text)); return m_satz.art >= Ausgabe && m_satz.art <= Transfer;
        case 2: {
            const auto datum = oledate::parseLocaleDate(text, m_jahr);
            if (!datum) return false;
            m_satz.datum = oledate::fromQDate(*datum);
            return true;
        }
        case 3: m_satz.kategorie = text; return !text.isEmpty() || m_satz.art == Transfer;
        case 4: m_satz.konto1 = text; return !text.isEmpty();
        case 5: m_satz.konto2 = text; return !text.isEmpty() || m_satz.art != Transfer;
        case 6: m_satz.stichwort = text; return true;
        case 7: m_satz.zusatzfeld1 = text; return true;
        case 8: m_satz.zusatzfeld2 = text; return true;
        case 9: m_satz.person = text; return true;
        case 10: {
            if (m_satz.art != Ausgabe) {
                m_satz.luxusklasse = QString();
                return true;
            }
            const int klasse = führendeGanzzahl(text);
            m_satz.luxusklasse = QString::number(klasse);
            return klasse <= 3;
        }
        default: {
            QString betrag = roh;
            betrag.replace(QLatin1Char('.'), QLatin1Char(','));
            if (anführungszeichenEntfernen) betrag.remove(QLatin1Char('"'));
            betrag.remove(QLatin1Char('-'));
            const auto cent = centAusBetragstext(betrag, QLatin1Char(','), QChar());
            if (!cent || *cent > höchstbetragCent) return false;
            m_satz.betrag = Betrag::ausCent(*cent);
            m_satz.wiederkehr = 0;
            m_satz.wiederkehrmodus = 0;
            m_satz.letztebuchung = QString();
            return true;
        }
        }
    }
    const Buchungssatz& satz() const { return m_satz; }

private:
    int m_jahr;
    Buchungssatz m_satz;
};

bool nurZeilenenden(QStringView rest)
{
    for (QChar c : rest)
        if (c != QLatin1Char('\r') && c != QLatin1Char('\n')) return false;
    return true;
}

// Tab and ";" form: one record a line; a field in double quotes may hold the
// separator, line breaks and doubled quotes (the export writes such fields);
// the last field (the amount) runs to the line end.
class Zeilenleser {
public:
    Zeilenleser(const QString& text, QChar trenner) : m_text(text), m_trenner(trenner) {}

    bool amEnde() const { return nurZeilenenden(QStringView(m_text).mid(m_pos)); }
    bool beginntMitArt() const { return QStringView(m_text).mid(m_pos, 3) == QLatin1String("Art"); }
    void zeileÜberspringen()
    {
        while (m_pos < m_text.size() && m_text[m_pos] != QLatin1Char('\n')) ++m_pos;
        if (m_pos < m_text.size()) ++m_pos;
    }
    bool zeilenende() const
    {
        return m_pos >= m_text.size() || m_text[m_pos] == QLatin1Char('\r') || m_text[m_pos] == QLatin1Char('\n');
    }

    // The next field of the line; the last one (the amount) runs to the line end.
    std::optional<QString> feld(bool letztes)
    {
        QString f;
        if (m_pos < m_text.size() && m_text[m_pos] == QLatin1Char('"'))
            m_pos = exportfeldregel::zitiertLesen(m_text, m_pos, f);
        while (!zeilenende() && (letztes || m_text[m_pos] != m_trenner)) f += m_text[m_pos++];
        if (letztes) {
            zeileÜberspringen();
            return f;
        }
        if (zeilenende()) return std::nullopt; // the line has fewer fields
        ++m_pos;
        return f;
    }

private:
    const QString& m_text;
    QChar m_trenner;
    qsizetype m_pos = 0;
};

Ergebnis zeilenformLesen(const QByteArray& bytes, QChar trenner, Prüfer& prüfer, const Buchungssatz& vorlage)
{
    Ergebnis e;
    // Commas in the texts stay what they are (they once became points, so texts did not come back whole).
    const QString text = cp1252::decode(bytes);
    Zeilenleser leser(text, trenner);
    if (leser.amEnde()) {
        e.leer = true;
        return e;
    }
    while (!leser.amEnde()) {
        if (leser.beginntMitArt()) leser.zeileÜberspringen();
        prüfer.beginnen(vorlage);
        for (int nummer = 1; nummer <= felder; ++nummer) {
            const auto feld = leser.amEnde() && nummer == 1 ? std::nullopt : leser.feld(nummer == felder);
            if (!feld || !prüfer.feld(nummer, *feld, true)) {
                e.fehlerfeld = nummer;
                return e;
            }
        }
        e.sätze.push_back(prüfer.satz());
    }
    return e;
}

// Comma form: a run of items, each ending at a comma or a line end, so a
// record may run over several lines. Blanks before an item are skipped and
// those before its end dropped; a quoted item keeps them and may hold commas,
// line breaks and doubled quotes. An empty line is one empty item.
class Kommaleser {
public:
    explicit Kommaleser(const QString& text) : m_text(text) {}

    qsizetype position() const { return m_pos; }

    // The next item; nullopt past the text's end.
    std::optional<QString> item()
    {
        const qsizetype ende = m_text.size();
        while (m_pos < ende && (m_text[m_pos] == u' ' || m_text[m_pos] == u'\t')) ++m_pos;
        if (m_pos >= ende) return std::nullopt;
        QString item;
        if (m_text[m_pos] == u'"') {
            m_pos = exportfeldregel::zitiertLesen(m_text, m_pos, item);
            // Whatever follows the closing quote up to the item's end is dropped.
            while (m_pos < ende && !itemende(m_text[m_pos])) ++m_pos;
        } else {
            const qsizetype anfang = m_pos;
            while (m_pos < ende && !itemende(m_text[m_pos])) ++m_pos;
            qsizetype schluss = m_pos;
            while (schluss > anfang && (m_text[schluss - 1] == u' ' || m_text[schluss - 1] == u'\t')) --schluss;
            item = m_text.mid(anfang, schluss - anfang);
        }
        if (m_pos < ende && m_text[m_pos] == u',') {
            ++m_pos;
        } else {
            if (m_pos < ende && m_text[m_pos] == u'\r') ++m_pos;
            if (m_pos < ende && m_text[m_pos] == u'\n') ++m_pos;
        }
        return item;
    }

private:
    static bool itemende(QChar c) { return c == u',' || c == u'\r' || c == u'\n'; }

    const QString& m_text;
    qsizetype m_pos = 0;
};

Ergebnis kommaformLesen(const QByteArray& bytes, Prüfer& prüfer, const Buchungssatz& vorlage)
{
    Ergebnis e;
    const QString text = cp1252::decode(bytes);
    Kommaleser leser(text);
    // Trailing empty lines end the file.
    qsizetype inhaltsende = text.size();
    while (inhaltsende > 0 && (text[inhaltsende - 1] == u'\r' || text[inhaltsende - 1] == u'\n')) --inhaltsende;
    if (inhaltsende == 0) {
        e.leer = true;
        return e;
    }
    while (leser.position() < inhaltsende) {
        prüfer.beginnen(vorlage);
        std::optional<QString> item = leser.item();
        if (item && *item == QStringLiteral("Art")) {
            for (int i = 0; i < 10 && item; ++i) item = leser.item();
            if (item) item = leser.item();
        }
        for (int nummer = 1; nummer <= felder; ++nummer) {
            if (nummer > 1) item = leser.item();
            // Without an item the file ended inside a record.
            if (!item || !prüfer.feld(nummer, *item, false)) {
                e.fehlerfeld = nummer;
                return e;
            }
        }
        e.sätze.push_back(prüfer.satz());
    }
    return e;
}

} // namespace

Ergebnis lesen(const QByteArray& bytes, Trenner trenner, int aktuellesJahr, const Buchungssatz& vorlage)
{
    Prüfer prüfer(aktuellesJahr, vorlage);
    if (trenner == Trenner::Komma) return kommaformLesen(bytes, prüfer, vorlage);
    return zeilenformLesen(bytes, trenner == Trenner::Tab ? QLatin1Char('\t') : QLatin1Char(';'), prüfer, vorlage);
}

QByteArray neueBuchoptionen(const GemeinsamerZustand& z, qint32 heute)
{
    ItemWriter w;
    for (int i = 0; i < 200; ++i) w.text(QString()); // accounts, persons
    w.zahl(heute).zahl(1).text(QString()).zahl(3).text(QStringLiteral("EUR"));
    w.zahl(10).zahl(10).zahl(1).zahl(0).zahl(1).zahl(10);
    for (int i = 1; i <= 3; ++i) w.zahl(z.zusatzfeldereinblenden[size_t(i)]);
    w.zahl(z.autosicherung).zitiert(z.sicherungsordner).zahl(z.großeschrift).zahl(0);
    w.zahl(z.buchnamedrucken).zahl(z.tippsanzeigen).zahl(z.farbdruck).zitiert(z.ausgabengrenze);
    w.text(QString()).text(QString()).zahl(0).zahl(1);
    for (int aktiv : {1, 0, 0, 1, 1}) w.zahl(aktiv);
    w.text(QStringLiteral("Kommentar")).text(QStringLiteral("Empfänger"));
    return w.bytes();
}

QString fehlertext(qsizetype anzahl, int feld)
{
    const QString schluss = QStringLiteral(
        ". Datenfeld auftrat. Lesen Sie sich bitte genau die Vorgaben in der Hilfedatei durch oder importieren Sie die "
        "Datei über das Import-Untermenü 'Diverse Formate'.");
    const auto zahl = [](qint64 n) { return QLatin1Char(' ') + QString::number(n); };
    if (anzahl == 0)
        return QStringLiteral("Es konnten keine Datensätze übernommen werden, da im 1. Datensatz ein Fehler im")
            + zahl(feld) + schluss;
    if (anzahl == 1)
        return QStringLiteral("Es konnte nur ein Datensatz übernommen werden, da im") + zahl(2)
            + QStringLiteral(". Datensatz ein Fehler im") + zahl(feld) + schluss;
    return QStringLiteral("Es konnten nur") + zahl(anzahl) + QStringLiteral(" Datensätze übernommen werden, da im")
        + zahl(anzahl + 1) + QStringLiteral(". Datensatz ein Fehler im") + zahl(feld) + schluss;
}

} // namespace spezialformat
