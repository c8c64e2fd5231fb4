#include "common/settings_file.h"

#include "common/bookkeeping_file.h"
#include "common/item_reader.h"
#include "common/item_writer.h"
#include "common/list_files.h"
#include "common/ole_date.h"
#include "common/password_storage.h"
#include "common/runtime_error.h"
#include "common/shared_procedures.h"
#include "common/shared_state.h"
#include "platform/services.h"

#include <QDir>
#include <QFile>

#include <functional>

namespace {

// A settings file's bytes, no further than any settings file can reach.
QByteArray optionsdateiBytes(const QString& pfad) { return gewöhnlicheDateiLesen(pfad, optionsdateiHöchstgröße); }

// Reads lines up to a limit; the line after the limit ends the reading quietly.
class Zeilenleser {
public:
    struct GrenzeErreicht {};

    Zeilenleser(ItemReader& r, int bisZeile) : m_r(r), m_bis(bisZeile) {}

    // The line read last, or being read.
    int zeile() const { return m_zeile; }

    QString text()
    {
        weiter();
        return m_r.text();
    }
    // Integers are 16 bits wide in the file's readers; a larger value means damage.
    int ganzzahl16() { return imBereich(-32768, 32767); }
    // A value the control it sets cannot take.
    int auswahl(int min, int max)
    {
        const int wert = ganzzahl16();
        if (wert < min || wert > max)
            throw Laufzeitfehler(Laufzeitfehler::UnzulässigerEigenschaftswert,
                                 QStringLiteral("Unzulässiger Eigenschaftswert"));
        return wert;
    }
    int ganzzahl32() { return imBereich(INT32_MIN, INT32_MAX); }
    // An empty date line leaves the value as it was.
    void datum(double& ziel)
    {
        const QString t = text().trimmed();
        if (t.isEmpty()) return;
        if (t == QLatin1String("00:00:00")) {
            ziel = 0;
            return;
        }
        const auto d = oledate::parse(t, platform::services().clock->today().year());
        if (!d) throw Laufzeitfehler(Laufzeitfehler::Typenunverträglich, QStringLiteral("Typen unverträglich"));
        ziel = oledate::fromQDate(*d);
    }

private:
    void weiter()
    {
        if (++m_zeile > m_bis) throw GrenzeErreicht{};
    }
    int imBereich(qint64 min, qint64 max)
    {
        weiter();
        const qint64 wert = m_r.zahl();
        if (wert < min || wert > max) throw Laufzeitfehler(Laufzeitfehler::Überlauf, QStringLiteral("Überlauf"));
        return static_cast<int>(wert);
    }

    ItemReader& m_r;
    int m_bis;
    int m_zeile = 0;
};

void kontoZeile(Zeilenleser& r, int i)
{
    auto& z = zustand();
    z.kontenalle[i] = r.text();
    if (!istInaktiv(z.kontenalle[i])) z.konten[i] = z.kontenalle[i];
}

// Lines 201-226 of the new file, 39-64 of the old one.
void gemeinsameOptionenLesen(Zeilenleser& r)
{
    auto& z = zustand();
    z.letzterlauf = r.ganzzahl32();
    z.passwortmodus = r.ganzzahl16();
    z.passwort = r.text();
    z.währungsindex = r.ganzzahl16();
    z.währung = r.text();
    z.randlinks = r.ganzzahl16();
    z.randoben = r.ganzzahl16();
    z.exporttrennung = r.ganzzahl16();
    z.letztebuchungeinfügen = r.ganzzahl16();
    z.sounds = r.ganzzahl16();
    z.einkaufsschrift = r.ganzzahl16();
    for (int i = 1; i <= 3; ++i) z.zusatzfeldereinblenden[i] = r.ganzzahl16();
    z.autosicherung = r.ganzzahl16();
    z.sicherungsordner = r.text();
    z.großeschrift = r.ganzzahl16();
    z.kontovorauswahl = r.text();
    z.buchnamedrucken = r.ganzzahl16();
    z.tippsanzeigen = r.ganzzahl16();
    z.farbdruck = r.ganzzahl16();
    z.ausgabengrenze = r.text();
    z.mehrfachauswahl = r.text();
    z.gruppenname = r.text();
    z.markierungsfarbe = r.ganzzahl16();
    z.anzahlzeigen = r.ganzzahl16();
}

// Reads a settings file with `lesen` up to line `bisZeile`; returns the line the file
// ended at (the values read so far are taken), 0 when it reached the limit; other
// failures are raised.
int zeilenEinlesen(const QString& pfad, int bisZeile, const std::function<void(Zeilenleser&)>& lesen)
{
    ItemReader datei(optionsdateiBytes(pfad));
    datei.textlängeBegrenzen(einstellungstextHöchstlänge);
    Zeilenleser r(datei, bisZeile);
    try {
        lesen(r);
    } catch (const Zeilenleser::GrenzeErreicht&) {
    } catch (const Laufzeitfehler& f) {
        if (f.nummer() == Laufzeitfehler::EinlesenHinterDateiende) return r.zeile();
        throw;
    }
    return 0;
}

void optionszeilenLesen(Zeilenleser& r)
{
    auto& z = zustand();
    for (int i = 1; i <= 100; ++i) kontoZeile(r, i);
    for (int i = 1; i <= 100; ++i) z.personen[i] = r.text();
    gemeinsameOptionenLesen(r);
    for (int i = 1; i <= 5; ++i) z.zusatzfeldaktiv[i] = r.ganzzahl16();
    z.zusatzfeldname[2] = r.text();
    z.zusatzfeldname[3] = r.text();
    z.zeitraumart = r.auswahl(-1, zeitraumartHöchstwert);
    r.datum(z.freibeginn);
    r.datum(z.freiende);
    z.letzteskonto = r.ganzzahl16();
}

} // namespace

QString optionsdateiPfad()
{
    return zustand().datenpfad + QLatin1Char('/') + zustand().buchname + QStringLiteral("opt1.dat");
}
QString optionsdateiAltPfad()
{
    return zustand().datenpfad + QLatin1Char('/') + zustand().buchname + QStringLiteral("opt.dat");
}

// Every start writes the settings back; when nothing changed, neither a new file nor a flush is needed.
void opt_speichern()
{
    const QString pfad = optionsdateiPfad();
    const QByteArray inhalt = optionenInhalt();
    if (!dateiHältBereits(pfad, inhalt)) dateiErsetzen(pfad, inhalt);
}

QByteArray optionenInhalt()
{
    const auto& z = zustand();
    ItemWriter w;
    for (int i = 1; i <= 100; ++i) w.item(z.kontenalle[i]);
    for (int i = 1; i <= 100; ++i) w.item(z.personen[i]);
    // The day of the last completed due pass: it becomes today only once the pass
    // of this run went through, so a failed append is offered again next start.
    w.zahl(z.letzterlauf);
    w.zahl(z.passwortmodus);
    w.text(passwortSpeicherform(z.passwort));
    w.zahl(z.währungsindex);
    w.item(z.währung);
    w.zahl(z.randlinks).zahl(z.randoben).zahl(z.exporttrennung).zahl(z.letztebuchungeinfügen).zahl(z.sounds);
    w.zahl(z.einkaufsschrift);
    for (int i = 1; i <= 3; ++i) w.zahl(z.zusatzfeldereinblenden[i]);
    w.zahl(z.autosicherung);
    w.item(z.sicherungsordner);
    w.zahl(z.großeschrift);
    w.item(z.kontovorauswahl);
    w.zahl(z.buchnamedrucken).zahl(z.tippsanzeigen).zahl(z.farbdruck);
    w.zitiert(z.ausgabengrenze);
    w.text(z.mehrfachauswahl);
    w.item(z.gruppenname);
    w.zahl(z.markierungsfarbe).zahl(z.anzahlzeigen);
    for (int i = 1; i <= 5; ++i) w.zahl(z.zusatzfeldaktiv[i]);
    w.item(z.zusatzfeldname[2]);
    w.item(z.zusatzfeldname[3]);
    w.zahl(z.zeitraumlistenindex);
    w.datum(z.freibeginn).datum(z.freiende);
    w.zahl(z.letzteskonto);
    return w.bytes();
}

void optionenÜbernehmen(const GemeinsamerZustand& anfang)
{
    auto& z = zustand();
    z.kontenalle = anfang.kontenalle;
    z.konten = anfang.konten;
    z.personen = anfang.personen;
    z.letzterlauf = anfang.letzterlauf;
    z.passwortmodus = anfang.passwortmodus;
    z.passwort = anfang.passwort;
    z.währungsindex = anfang.währungsindex;
    z.währung = anfang.währung;
    z.randlinks = anfang.randlinks;
    z.randoben = anfang.randoben;
    z.exporttrennung = anfang.exporttrennung;
    z.letztebuchungeinfügen = anfang.letztebuchungeinfügen;
    z.sounds = anfang.sounds;
    z.einkaufsschrift = anfang.einkaufsschrift;
    z.zusatzfeldereinblenden = anfang.zusatzfeldereinblenden;
    z.autosicherung = anfang.autosicherung;
    z.sicherungsordner = anfang.sicherungsordner;
    z.großeschrift = anfang.großeschrift;
    z.kontovorauswahl = anfang.kontovorauswahl;
    z.buchnamedrucken = anfang.buchnamedrucken;
    z.tippsanzeigen = anfang.tippsanzeigen;
    z.farbdruck = anfang.farbdruck;
    z.ausgabengrenze = anfang.ausgabengrenze;
    z.mehrfachauswahl = anfang.mehrfachauswahl;
    z.gruppenname = anfang.gruppenname;
    z.markierungsfarbe = anfang.markierungsfarbe;
    z.anzahlzeigen = anfang.anzahlzeigen;
    z.zusatzfeldaktiv = anfang.zusatzfeldaktiv;
    z.zusatzfeldname = anfang.zusatzfeldname;
    z.zeitraumart = anfang.zeitraumart;
    z.zeitraumlistenindex = anfang.zeitraumlistenindex;
    z.freibeginn = anfang.freibeginn;
    z.freiende = anfang.freiende;
    z.letzteskonto = anfang.letzteskonto;
}

void optionenAufAnfang() { optionenÜbernehmen(GemeinsamerZustand{}); }

Optionsbefund optionsdateiBeurteilen(const QString& pfad, int bisZeile)
{
    Optionsbefund befund;
    try {
        const int ende = zeilenEinlesen(pfad, bisZeile, optionszeilenLesen);
        if (ende == 0) return befund;
        befund.urteil = Optionsurteil::Ergänzbar;
        if (ende <= startzeilen) {
            befund.urteil = Optionsurteil::Beschädigt;
            befund.fehler =
                Laufzeitfehler(Laufzeitfehler::EinlesenHinterDateiende, QStringLiteral("Einlesen hinter Dateiende."));
        }
    } catch (const Laufzeitfehler& f) {
        befund.urteil = Optionsurteil::Beschädigt;
        befund.fehler = f;
    }
    return befund;
}

bool optionenEinlesen(const QString& pfad, int bisZeile)
{
    return zeilenEinlesen(pfad, bisZeile, optionszeilenLesen) == 0;
}

bool einstellungenBeschädigt(const QString& pfad)
{
    // Reading fills the settings: the open book's are put back.
    const GemeinsamerZustand offen = zustand();
    const bool beschädigt = optionsdateiBeurteilen(pfad).urteil == Optionsurteil::Beschädigt;
    optionenÜbernehmen(offen);
    return beschädigt;
}

std::optional<Laufzeitfehler> optionenLaden()
{
    const QString pfad = optionsdateiPfad();
    const Optionsbefund befund = optionsdateiBeurteilen(pfad);
    // An end within the splash window's lines was told there; the start goes on and completes the file.
    if (befund.fehler && befund.fehler->nummer() != Laufzeitfehler::EinlesenHinterDateiende) return befund.fehler;
    // Outside the reading's error handling: a failed write is no damaged file.
    if (befund.urteil != Optionsurteil::Ganz) {
        alsNeuAngelegtMerken(pfad);
        opt_speichern();
    }
    return std::nullopt;
}

bool altoptionenEinlesen(const QString& pfad, int bisZeile)
{
    const auto lesen = [](Zeilenleser& r) {
        for (int i = 1; i <= 30; ++i) kontoZeile(r, i);
        for (int i = 1; i <= 8; ++i) zustand().personen[i] = r.text();
        gemeinsameOptionenLesen(r);
    };
    return zeilenEinlesen(pfad, bisZeile, lesen) == 0;
}

std::optional<Laufzeitfehler> altoptionenLaden()
{
    try {
        if (!altoptionenEinlesen(optionsdateiAltPfad())) opt_speichern();
    } catch (const Laufzeitfehler& f) {
        return f;
    }
    return std::nullopt;
}
