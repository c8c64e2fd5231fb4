// Writes the seed inputs of every fuzz target with the program's own writers:
// seed_corpus <folder> makes <folder>/<target>/<n>.

#include "fuzz_support.h"

#include "common/booking_file.h"
#include "common/booking_record.h"
#include "common/item_writer.h"
#include "common/ole_date.h"
#include "common/settings_file.h"
#include "common/shared_state.h"
#include "exchange/export_file.h"
#include "exchange/import_profile.h"
#include "overview/copy_text.h"
#include "overview/due_recurring.h"
#include "overview/overview_fill.h"
#include "overview/window_layout.h"
#include "startup/book_list.h"

#include <QDir>
#include <QFile>

#include <cstdio>

namespace {

// Root of the corpus, set by main from the first argument before any seed is written.
QString ziel;

// Creates the folder if needed and replaces any file of that name; a failed or short write ends
// the program with status 1.
void schreiben(const QString& ziel_, const QString& name, const QByteArray& bytes)
{
    QDir().mkpath(ziel_);
    QFile datei(QDir(ziel_).filePath(name));
    if (!datei.open(QIODevice::WriteOnly | QIODevice::Truncate) || datei.write(bytes) != bytes.size()) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(datei.fileName()));
        std::exit(1);
    }
}

// Seeds land in ziel/target/n, so a repeated n for one target overwrites the earlier seed.
void seed(const char* target, int n, const QByteArray& bytes)
{
    schreiben(QDir(ziel).filePath(QLatin1String(target)), QString::number(n), bytes);
}

// Arguments run day, month, year; the result is the OLE date double that records store.
double tag(int d, int m, int y) { return oledate::fromQDate(QDate(y, m, d)); }

// Keyword, person and luxury class are fixed, so pasted and scanned names can match them; an
// Ausgabe stores its amount negative, so 1999 cent become -19.99.
Buchungssatz buchung(Buchungsart art, double datum, const char* kategorie, qint64 cent, const char* konto1,
                     const char* konto2 = "")
{
    Buchungssatz s;
    s.art = art;
    s.datum = datum;
    s.kategorie = QString::fromUtf8(kategorie);
    s.konto1 = QString::fromUtf8(konto1);
    s.konto2 = QString::fromUtf8(konto2);
    s.stichwort = QStringLiteral("Einkauf, groß");
    s.person = QStringLiteral("Person 0");
    s.luxusklasse = QStringLiteral("2");
    s.betrag = Betrag::ausCent(art == Ausgabe ? -cent : cent);
    return s;
}

QByteArray bytes(const Buchungssatz& s)
{
    QByteArray b(Buchungssatz::länge, '\0');
    s.inBytes(b.data());
    return b;
}

// Seven records: an opening income, an expense, a transfer between two accounts, a monthly
// recurring origin, an occurrence whose wiederkehr is wiederkehrVerweis(4) with that origin fourth
// in the list, a deleted one and an income from the year before.
std::vector<Buchungssatz> buchungen()
{
    std::vector<Buchungssatz> v;
    v.push_back(buchung(Einnahme, tag(1, 1, 2026), "Anfangsbestand", 150000, "Girokonto"));
    v.push_back(buchung(Ausgabe, tag(3, 12, 2026), "Kategorie 0", 1999, "Girokonto"));
    v.push_back(buchung(Transfer, tag(5, 12, 2026), "", 5000, "Girokonto", "Bargeld"));
    Buchungssatz monatlich = buchung(Ausgabe, tag(15, 6, 2026), "Kategorie 1", 45000, "Girokonto");
    monatlich.wiederkehr = 1;
    monatlich.wiederkehrmodus = 1;
    monatlich.letztebuchung = QStringLiteral("31.12.2027");
    v.push_back(monatlich);
    Buchungssatz vorkommen = buchung(Ausgabe, tag(15, 7, 2026), "Kategorie 1", 45000, "Girokonto");
    vorkommen.wiederkehr = wiederkehrVerweis(4);
    v.push_back(vorkommen);
    v.push_back(buchung(Gelöscht, tag(6, 12, 2026), "Kategorie 2", 100, "Bargeld"));
    v.push_back(buchung(Einnahme, tag(1, 11, 2025), "Kategorie 2", 250000, "Girokonto"));
    return v;
}

void buchungsseeds()
{
    // n runs on across both loops, so the record seeds are 1 to 7 and the scan seeds 8 to 19.
    int n = 0;
    QByteArray datei;
    for (const Buchungssatz& s : buchungen()) {
        seed("fuzz_booking_record", ++n, bytes(s));
        datei += bytes(s);
    }
    // Records that ask the scan target to move them near today (see fuzz_booking_scan).
    QByteArray angepasst;
    for (Buchungssatz s : buchungen()) {
        // Read as the scan's choice byte, 0x9f holds 0x80 and the bits 1, 2, 4, 8 and 16, so such
        // a record takes every change datenAnpassen offers.
        s.reserve4 = qint16(0x9f00);
        angepasst += bytes(s);
    }
    // Eight bytes choose the scan; a torn tail follows the whole records.
    for (char wahl : {'\x01', '\x00', '\x03', '\x02'}) {
        // The target takes odd first bytes (0x01, 0x03) for the overview and even ones for the
        // statistics; the seven bytes after it set that scan.
        const QByteArray kopf = QByteArray(1, wahl) + QByteArray("\x02\x01\x02\x03\x01\x00\x01", 7);
        seed("fuzz_booking_scan", ++n, kopf + angepasst + datei);
        seed("fuzz_booking_scan", ++n, kopf + datei);
        // The first 300 bytes of a record make the torn tail.
        seed("fuzz_booking_scan", ++n, kopf + datei + bytes(buchungen()[1]).left(300));
    }
}

void einstellungsseeds()
{
    auto& z = zustand();
    z.kontenalle[1] = QStringLiteral("Girokonto");
    // A bracket, a comma, a leading blank and a currency sign put awkward text into the file the
    // reader meets.
    z.kontenalle[2] = QStringLiteral("Sparbuch] - inaktiv -");
    z.kontenalle[3] = QStringLiteral("Konto, mit Komma");
    z.personen[1] = QStringLiteral("Person 0");
    z.währung = QStringLiteral("€");
    z.sicherungsordner = QStringLiteral(" /home/nutzer/Sicherung");
    z.freibeginn = tag(1, 1, 2026);
    z.freiende = tag(31, 12, 2026);
    z.passwort = QString();
    opt_speichern();
    // The file just saved is read back whole from optionsdateiPfad to become the seed.
    QFile datei(optionsdateiPfad());
    if (!datei.open(QIODevice::ReadOnly)) std::exit(1);
    const QByteArray inhalt = datei.readAll();
    seed("fuzz_settings_file", 1, QByteArray(1, '\0') + inhalt);
    seed("fuzz_settings_file", 2, QByteArray(1, '\1') + inhalt);

    ItemWriter w;
    w.text(QStringLiteral("Text")).zahl(-1).zahl(32767).datum(tag(24, 12, 2026)).datum(0);
    w.zitiert(QStringLiteral("mit, Komma")).text(QStringLiteral("Umlaute äöüß €"));
    // Items are chosen by value % 3, 0 text, 1 number, 2 date: the first seed reads the seven
    // items as written, the quoted one as text, and the second reads all of them as text.
    seed("fuzz_item_reader", 1, QByteArray("\x00\x01\x01\x02\x02\x00\x00\x00", 8) + w.bytes());
    seed("fuzz_item_reader", 2, QByteArray("\x00\x00\x00\x00\x00\x00\x00\x00", 8) + w.bytes());
}

void buchlistenseeds()
{
    const QString pfad = QDir(fuzz::ordner()).filePath(QStringLiteral("db.dat"));
    // The current book is Haushalt, listed with two more names, one with underscores and one with
    // a blank and digits.
    buchlisteSchreiben(pfad,
                       {QStringLiteral("Haushalt"),
                        {QStringLiteral("Haushalt"), QStringLiteral("_Beispiel_"), QStringLiteral("Urlaub 2026")}});
    QFile datei(pfad);
    if (!datei.open(QIODevice::ReadOnly)) std::exit(1);
    seed("fuzz_book_list", 1, datei.readAll());
}

void importseeds(const QString& beispiel)
{
    // Separator index 0 gives an empty separator, then header 0, no ohnekopfzeile and no profile,
    // so the saved-profile byte is not read; the bytes from 0x00 on become column choices -2, -1,
    // 0 and up.
    const QByteArray kopf("\x00\x00\x00\x00\x00\x01\x02\x03\x04\x05\x06\x07\x08", 13);
    QFile datei(beispiel);
    // Only the first 3000 bytes of the optional example file are used, and seed 1 is skipped if it
    // cannot be opened.
    if (datei.open(QIODevice::ReadOnly)) seed("fuzz_import_analysis", 1, kopf + datei.readAll().left(3000));
    // A quoted separator and a quoted field holding a line break test the line cutting.
    seed("fuzz_import_analysis", 2,
         kopf
             + QByteArray("Buchungstag;Valuta;Auftraggeber;Verwendungszweck;Betrag;W\xe4hrung\r\n"
                          "03.12.2026;03.12.2026;\"Markt; Filiale\";Einkauf;-19,99;EUR\r\n"
                          "05.12.2026;05.12.2026;Arbeitgeber;\"Lohn\r\nDezember\";2.500,00;EUR\r\n"));
    // Index 2 picks the tab separator and the third byte sets ohnekopfzeile.
    seed("fuzz_import_analysis", 3,
         QByteArray("\x02\x00\x01\x00", 4) + QByteArray("\xef\xbb\xbf")
             + "Datum\tBetrag\tText\n01.12.26\t-5.5\t\"a\"\"b\"\n");
}

void profilseeds()
{
    Importprofil profil;
    profil.importdatei = QStringLiteral("/home/nutzer/Bank, Export/umsatz.csv");
    profil.trenner = QStringLiteral(";");
    profil.kopfzeile = 1;
    profil.spalten = {-1, 0, 3, 2, -1, 4, -1, -1, 5};
    seed("fuzz_import_profile", 1, profilBytes(profil));
    profil.trenner = QStringLiteral("\t");
    profil.kopfzeile = 2;
    profil.ohnekopfzeile = 1;
    profil.spalten = {0, 1, 2, 3, 4, 5, 6, 7, 8};
    seed("fuzz_import_profile", 2, profilBytes(profil));
}

void layoutseeds()
{
    const std::array<int, 12> breiten{735, 0, 795, 2100, 3300, 0, 1500, 0, 0, 1125, 1125, 0};
    seed("fuzz_window_layout", 1, fensterlayout::schreiben(breiten, {0, 1200, 900, 8400, 12600.5}));
    seed("fuzz_window_layout", 2, fensterlayout::schreiben(breiten, {2, 0, 0, 0, 0}));
}

// The seed bookings as a booking file in the scratch folder.
QString buchungsdateiSchreiben()
{
    const QString pfad = QDir(fuzz::ordner()).filePath(QStringLiteral("Seed_db.dat"));
    // Removing it first keeps the file to this call's seven records.
    QFile::remove(pfad);
    for (const Buchungssatz& s : buchungen()) buchungsdatei::anhängen(pfad, s);
    return pfad;
}

// The export read back by the fixed-format import; the first byte chooses its separator.
void spezialformatseeds()
{
    const QString pfad = buchungsdateiSchreiben();
    int n = 0;
    // The target's choice bytes 0, 1 and 2 pick Tab, Semikolon and Komma; each is paired with the
    // exporttrenner number of the export it reads.
    for (const auto& [wahl, exporttrennung] : {std::pair{'\x00', 1}, std::pair{'\x01', 3}, std::pair{'\x02', 2}})
        seed("fuzz_fixed_format", ++n,
             QByteArray(1, wahl)
                 + exportText(pfad, exporttrenner(exporttrennung), QStringLiteral("Kommentar"),
                              QStringLiteral("Empfänger"), QLatin1Char(',')));
}

// The overview's copy of every booking of 2026 (three bytes choose month and separators).
void einfügeseeds()
{
    übersicht::Anfrage anfrage;
    anfrage.pfad = buchungsdateiSchreiben();
    // The period starts a year early, so the booking from 2025 is copied too.
    anfrage.beginn = qint64(tag(1, 1, 2025));
    anfrage.ende = qint64(tag(31, 12, 2026));
    anfrage.filter.text = übersicht::alleKonten;
    übersicht::Tabellenzeilen zeilen;
    const übersicht::Zeilen gefunden = übersicht::berechnen(anfrage).zeilen;
    for (size_t i = 0; i < gefunden.size(); ++i) {
        übersicht::Tabellenzeile t;
        // Every cell is taken as the overview shows it, and every row is marked.
        for (size_t c = 0; c < t.zellen.size(); ++c) t.zellen[c] = gefunden.zelle(i, int(c));
        t.betragsfarbe = gefunden[i].betragsfarbe;
        t.markiert = true;
        zeilen.push_back(t);
    }
    const QString text = kopie::kopiertext(zeilen, QStringLiteral("Kommentar"), QStringLiteral("Empfänger"),
                                           QLatin1Char(','), QLatin1Char('.'));
    // 0x06 gives year 2026, 0x0b month 12 (1 + 11 % 12), 0x01 in the second seed month 2, and 0x00
    // German separators.
    seed("fuzz_paste_text", 1, QByteArray("\x06\x0b\x00", 3) + text.toUtf8());
    seed("fuzz_paste_text", 2, QByteArray("\x06\x01\x00", 3) + text.toUtf8());
}

// A notice page as served: wrapping tags, the line markers, two notices (the first byte
// chooses the decoding, the second the number shown last).
void meldungsseeds()
{
    const QByteArray seite = "<HTML><HEAD></HEAD>\r\n<BODY><PRE>"
                             "0001#01.12.2026#31.12.2099#0800-0899##0#--ZU-- Erste|CRLF|Meldung\xa7 hier--ZU--"
                             "0002#02.12.2026#31.12.26#0804-0804##2#https://example.org/neu--ZU--Zweite--ZU--"
                             "</PRE></BODY></HTML>";
    seed("fuzz_notice_page", 1, QByteArray("\x00\x00", 2) + seite);
    // The second seed turns the same page from Latin-1 into UTF-8, so each decoding the first byte
    // chooses gets a readable page.
    seed("fuzz_notice_page", 2, QByteArray("\x01\x01", 2) + QString::fromLatin1(seite).toUtf8());
}

// The program's bookkeeping files as it writes them: the guard lists, the notes on
// copies and the two journals (a byte before some chooses what else lies there).
void verwaltungsseeds()
{
    seed("fuzz_copy_guard_list", 1, "Haus_db.dat\r\ntips.dat\r\nHausopt1.dat\r\n");
    seed("fuzz_emptied_list", 1, "1765500000000 artikel1.dat\r\n1765500000123 Neu_db.dat\r\n");
    seed("fuzz_identity_notes", 1, QByteArray(1, '\x03') + "Fuzz_db.dat\t1 2 3 4 5 1 2 3 4 5\na.dat\t6 7 8 9 10\n");
    // The first byte's low six bits choose the leftover files: 0x3f lays all six, 0x16 only
    // a.dat.partial, a.dat.previous and b.dat.previous.
    seed("fuzz_switch_journal", 1, QByteArray(1, '\x3f') + "vorwaerts\n1 a.dat\n0 b.dat\n");
    seed("fuzz_switch_journal", 2, QByteArray(1, '\x16') + "rueckwaerts\n1 a.dat\n0 b.dat\n");
    // A choice byte, then the lengths (see the target): a torn append, a finished one,
    // a torn one of another file, and one that names its file from the input.
    seed("fuzz_append_journal", 1, QByteArray::fromHex("00006403031c02"));
    seed("fuzz_append_journal", 2, QByteArray::fromHex("0000000d031c02"));
    // 0x10 sets the choice bit that shifts the journal's file number by the byte after the
    // lengths, minus 128.
    seed("fuzz_append_journal", 3, QByteArray::fromHex("10006403031c0281"));
    seed("fuzz_append_journal", 4, QByteArray::fromHex("20006403031c02") + "Fuzz_db.dat");
}

} // namespace

int main(int argc, char** argv)
{
    // Without a target folder it prints the usage and ends with status 2.
    if (argc < 2) {
        std::fprintf(stderr, "usage: seed_corpus <folder> [example bookings csv]\n");
        return 2;
    }
    // The writers below use the scratch folder and shared state that einrichten sets up, so it
    // comes first.
    fuzz::einrichten();
    ziel = QString::fromLocal8Bit(argv[1]);
    buchungsseeds();
    einstellungsseeds();
    buchlistenseeds();
    profilseeds();
    layoutseeds();
    importseeds(argc > 2 ? QString::fromLocal8Bit(argv[2]) : QString());
    spezialformatseeds();
    einfügeseeds();
    meldungsseeds();
    verwaltungsseeds();
    return 0;
}
