// The import assistant window: the start from the main window's menu, the
// first showing, stepping through the rows, the hand-off after a save, the
// failure path and closing.

#include "common/import_state.h"
#include "common/shared_state.h"
#include "entry/entry_window_fixture.h"
#include "exchange/import_assistant_window.h"
#include "exchange/profile_choice_window.h"
#include "platform/twips.h"
#include "support/key_target.h"

#include <QApplication>
#include <QFileInfo>
#include <QGuiApplication>
#include <QPushButton>
#include <QMap>
#include <QTabBar>
#include <QWheelEvent>

#include <QtTest>

using platform::entladen;
using platform::fenster;
using platform::formgeladen;

namespace {

// A savings bank export: account lines, an empty line, the table; Windows-1252, CR LF.
const QByteArray sparkasse = QByteArray(
    "\"Kontonummer:\";\"1234567890\";\"Girokonto\";;;;\r\n"
    "\"Kontostand vom 31.03.2024:\";\"1.234,56 EUR\";;;;;\r\n"
    "\r\n"
    "\"Buchungstag\";\"Valuta\";\"Auftraggeber/"
    "Empf\xe4nger\";\"Buchungstext\";\"Verwendungszweck\";\"Betrag\";\"W\xe4hrung\"\r\n"
    "\"28.03.2024\";\"28.03.2024\";\"Stadtwerke M\xfcnchen\";\"Lastschrift\";\"Abschlag M\xe4rz; "
    "Strom\";\"-84,00\";\"EUR\"\r\n"
    "\"27.03.2024\";\"27.03.2024\";\"Arbeitgeber GmbH\";\"Gutschrift\";\"Gehalt 03/2024\";\"2.450,00\";\"EUR\"\r\n"
    "\"26.03.2024\";\"26.03.2024\";\"Bargeld\";\"Kartenverf\xfcgung\";\"Automat 123\";\"-50,00\";\"EUR\"\r\n");

// Rows that are complete as they come: category, account and amount; an expense, an income.
const QByteArray vollständig = QByteArray("Datum;Kategorie;Konto;Betrag\r\n"
                                          "28.03.2024;Lebensmittel;Girokonto;-84,00\r\n"
                                          "27.03.2024;Gehalt;Girokonto;2.450,00\r\n");

// Two expenses of one category in a row.
const QByteArray gleicheKategorie = QByteArray("Datum;Kategorie;Konto;Betrag\r\n"
                                               "28.03.2024;Lebensmittel;Girokonto;-84,00\r\n"
                                               "27.03.2024;Lebensmittel;Girokonto;-12,50\r\n");

// Two rows of which only the first names its category: two expenses, or an expense and an income.
const QByteArray zweiteOhneKategorie = QByteArray("Datum;Kategorie;Konto;Betrag\r\n"
                                                  "28.03.2024;Miete;Girokonto;-84,00\r\n"
                                                  "27.03.2024;;Girokonto;-12,50\r\n");
const QByteArray dannEinnahmeOhneKategorie = QByteArray("Datum;Kategorie;Konto;Betrag\r\n"
                                                        "28.03.2024;Miete;Girokonto;-84,00\r\n"
                                                        "27.03.2024;;Girokonto;2.450,00\r\n");

// A savings rate, by its sign an expense, which the user moves to another booking type.
const QByteArray sparrate = QByteArray("Datum;Verwendungszweck;Konto;Betrag\r\n"
                                       "01.04.2024;Sparrate;Girokonto;-300,00\r\n");

// A current account's export with the header in line 1; the amount is the eighth column.
const QByteArray girokonto = QByteArray(
    "Buchungstag;Wertstellung;Auftraggeber;Buchungstext;Verwendungszweck;IBAN;BIC;Betrag;W\xe4hrung\r\n"
    "03.11.2026;03.11.2026;Stadtwerke;Lastschrift;Strom November;DE02120300000000202051;BYLADEM1001;-84,00;EUR\r\n"
    "02.11.2026;02.11.2026;Arbeitgeber GmbH;Gutschrift;Gehalt;DE89370400440532013000;COBADEFFXXX;2.450,00;EUR\r\n");
const QByteArray girokontoDezember = QByteArray(
    "Buchungstag;Wertstellung;Auftraggeber;Buchungstext;Verwendungszweck;IBAN;BIC;Betrag;W\xe4hrung\r\n"
    "01.12.2026;01.12.2026;Vermieter;Dauerauftrag;Miete Dezember;DE12500105170648489890;INGDDEFFXXX;-850,00;EUR\r\n");

// The program's own export of a book: type number, date, ..., the amount quoted in the last column.
const QByteArray eigenerExport = QByteArray(
    "Art;Datum;Kategorie;Konto1;Konto2;Stichwort;Kommentar;Empf\xe4nger;Person;Luxusklasse;Betrag\r\n"
    "1;03.11.2026;Energie;Girokonto;;Strom;;Stadtwerke;;;\"84,00\"\r\n"
    "2;02.11.2026;Gehalt;Girokonto;;Lohn;;Arbeitgeber;;;\"2450,00\"\r\n"
    "3;05.11.2026;;Girokonto;Bargeld;Automat;;;;;\"50,00\"\r\n");

// The same with a payee whose name holds a digit.
const QByteArray eigenerExportMobilfunk = QByteArray(
    "Art;Datum;Kategorie;Konto1;Konto2;Stichwort;Kommentar;Empf\xe4nger;Person;Luxusklasse;Betrag\r\n"
    "1;03.11.2026;Energie;Girokonto;;Strom;;Stadtwerke;;;\"84,00\"\r\n"
    "1;04.11.2026;Telefon;Girokonto;;Handy;;Mobilfunk 24;;;\"19,99\"\r\n"
    "2;02.11.2026;Gehalt;Girokonto;;Lohn;;;;;\"2450,00\"\r\n");

// A shop's order list: the eighth column names the articles, a word of three letters and a number.
const QByteArray bestellungen =
    QByteArray("Bestelldatum;Lieferdatum;Shop;Zahlart;Bestellnummer;Menge;Einheit;Artikel;Betrag\r\n"
               "03.11.2026;05.11.2026;Drogerie;Lastschrift;A-1001;1;Stk;Gel 3,99;-3,99\r\n"
               "04.11.2026;06.11.2026;Papeterie;Lastschrift;A-1002;2;Stk;Pen 1;-2,40\r\n"
               "05.11.2026;07.11.2026;Kaufhaus;Karte;A-1003;1;Stk;Top 5;-12,99\r\n");

const QString letzteZeile = QStringLiteral("Dies war die letzte Zeile der importierten Datei.");

// Exports as banks, card issuers and payment services write them.
// A card statement: padded preamble, the sign after the amount, euro rows ending in an empty field.
// A neobank's export: commas, quotes, the partner's IBAN where the type would be looked for.
// A payment service's export: the related transaction code where the type would be looked for.
// A spreadsheet's export: blank rows written as separators, closing balances after the last one.
// A Tab export: title, period and holder before the table, old and new balance after it.
const QByteArray kreditkarte = QByteArray(
    "Kreditkartenabrechnung;;;;;;\r\n"
    "Kartennummer:;4321 XXXX XXXX 1234;;;;;\r\n"
    "Karteninhaber:;Max Mustermann;;;;;\r\n"
    "Abrechnungsdatum:;30.11.2026;;;;;\r\n"
    "Saldo:;1.234,56-;;;;;\r\n"
    "\r\n"
    "Belegdatum;Buchungsdatum;Umsatzbeschreibung;Betrag in Fremdw\xe4hrung;Betrag in EUR;Kurs\r\n"
    "01.11.2026;02.11.2026;Hotel New York;150,00 USD;138,59-;1,0823\r\n"
    "02.11.2026;03.11.2026;Versandhandel;;24,90-;\r\n"
    "03.11.2026;04.11.2026;Tankstelle Nord;;61,20-;\r\n"
    "04.11.2026;05.11.2026;Filmdienst;;12,99-;\r\n"
    "05.11.2026;06.11.2026;Supermarkt;;47,33-;\r\n"
    "06.11.2026;07.11.2026;Bahnreise;;89,90-;\r\n"
    "07.11.2026;08.11.2026;Apotheke am Markt;;8,45-;\r\n"
    "08.11.2026;09.11.2026;Buchhandlung;;19,95-;\r\n"
    "09.11.2026;10.11.2026;Restaurant Roma;;54,00-;\r\n"
    "10.11.2026;11.11.2026;Modeversand;;79,95-;\r\n"
    "11.11.2026;12.11.2026;R\xfc" "ckerstattung Modeversand;;79,95+;\r\n"
    "12.11.2026;13.11.2026;Musikdienst;;10,99-;\r\n"
    "13.11.2026;14.11.2026;Auslandseinsatzentgelt;;0,38-;\r\n"
    "14.11.2026;15.11.2026;Parkhaus City;;6,50-;\r\n"
    "15.11.2026;16.11.2026;Fluggesellschaft;;312,40-;\r\n"
    "16.11.2026;17.11.2026;Gutschrift Reklamation;;59,99+;\r\n"
    "17.11.2026;18.11.2026;Baumarkt;;132,15-;\r\n"
    "18.11.2026;19.11.2026;Kino;;24,00-;\r\n"
    "19.11.2026;20.11.2026;Jahresgeb\xfchr;;29,00-;\r\n"
    "20.11.2026;21.11.2026;B\xe4" "ckerei;;3,80-;\r\n");

const QByteArray neobank = QByteArray(
    "\"Buchungsdatum\",\"Wertstellungsdatum\",\"Partner Name\",\"Partner Iban\",\"Typ\",\"Verwendungszweck\",\"Kontoname\",\"Betrag (EUR)\"\r\n"
    "\"2026-11-01\",\"2026-11-01\",\"Arbeitgeber GmbH\",\"DE89370400440532013000\",\"Gutschrift\",\"Gehalt November\",\"Hauptkonto\",\"2450.00\"\r\n"
    "\"2026-11-02\",\"2026-11-02\",\"Vermieter Schmidt\",\"DE12500105170648489890\",\"\xdc" "berweisung\",\"Miete Dezember\",\"Hauptkonto\",\"-850.00\"\r\n"
    "\"2026-11-03\",\"2026-11-03\",\"Supermarkt\",\"\",\"Kartenzahlung\",\"\",\"Hauptkonto\",\"-47.33\"\r\n"
    "\"2026-11-04\",\"2026-11-04\",\"Stadtwerke\",\"DE02120300000000202051\",\"Lastschrift\",\"Strom Abschlag 2026-11\",\"Hauptkonto\",\"-84.00\"\r\n"
    "\"2026-11-05\",\"2026-11-05\",\"Max Mustermann\",\"DE31100500001234567890\",\"Gutschrift\",\"R\xfc" "ckzahlung\",\"Hauptkonto\",\"120.00\"\r\n"
    "\"2026-11-06\",\"2026-11-06\",\"Musikdienst\",\"\",\"Kartenzahlung\",\"\",\"Hauptkonto\",\"-10.99\"\r\n"
    "\"2026-11-07\",\"2026-11-07\",\"Telefonanbieter\",\"DE21300500000001234567\",\"Lastschrift\",\"Rechnung 1234567\",\"Hauptkonto\",\"-39.95\"\r\n"
    "\"2026-11-08\",\"2026-11-08\",\"Sparkonto\",\"DE75512108001245126199\",\"\xdc" "berweisung\",\"Sparen\",\"Hauptkonto\",\"-200.00\"\r\n"
    "\"2026-11-09\",\"2026-11-09\",\"Versandhandel\",\"\",\"Kartenzahlung\",\"\",\"Hauptkonto\",\"-24.90\"\r\n"
    "\"2026-11-10\",\"2026-11-10\",\"Finanzamt\",\"DE13500000000050001501\",\"Gutschrift\",\"Steuererstattung 2025\",\"Hauptkonto\",\"312.45\"\r\n"
    "\"2026-11-11\",\"2026-11-11\",\"Tankstelle\",\"\",\"Kartenzahlung\",\"\",\"Hauptkonto\",\"-61.20\"\r\n"
    "\"2026-11-12\",\"2026-11-12\",\"Versicherung AG\",\"DE32700202700012345678\",\"Lastschrift\",\"Beitrag 11/2026\",\"Hauptkonto\",\"-23.10\"\r\n"
    "\"2026-11-13\",\"2026-11-13\",\"Oma\",\"DE23100000001234567890\",\"Gutschrift\",\"Geburtstag\",\"Hauptkonto\",\"50.00\"\r\n"
    "\"2026-11-14\",\"2026-11-14\",\"B\xe4" "ckerei\",\"\",\"Kartenzahlung\",\"\",\"Hauptkonto\",\"-3.80\"\r\n"
    "\"2026-11-15\",\"2026-11-15\",\"Fitnessstudio\",\"DE11520513735120710131\",\"Lastschrift\",\"Mitglied 4711\",\"Hauptkonto\",\"-29.90\"\r\n"
    "\"2026-11-16\",\"2026-11-16\",\"K\xe4ufer Kleinanzeige\",\"DE44500105175407324931\",\"Gutschrift\",\"Verkauf Fahrrad\",\"Hauptkonto\",\"180.00\"\r\n"
    "\"2026-11-17\",\"2026-11-17\",\"Apotheke\",\"\",\"Kartenzahlung\",\"\",\"Hauptkonto\",\"-8.45\"\r\n"
    "\"2026-11-18\",\"2026-11-18\",\"Rundfunkbeitrag\",\"DE94200400600200400600\",\"Lastschrift\",\"Beitragsnummer 123456789\",\"Hauptkonto\",\"-55.08\"\r\n"
    "\"2026-11-19\",\"2026-11-19\",\"Kino\",\"\",\"Kartenzahlung\",\"\",\"Hauptkonto\",\"-24.00\"\r\n"
    "\"2026-11-20\",\"2026-11-20\",\"Kollege\",\"DE27100777770209299700\",\"Gutschrift\",\"Pizza\",\"Hauptkonto\",\"12.50\"\r\n");

const QByteArray zahlungsdienst = QByteArray(
    "\"Datum\",\"Uhrzeit\",\"Zeitzone\",\"Name\",\"Beschreibung\",\"W\xe4hrung\",\"Betrag\",\"Geb\xfchr\",\"Netto\",\"Transaktionscode\",\"Zugeh\xf6riger Transaktionscode\"\r\n"
    "\"01.11.2026\",\"10:01:00\",\"CET\",\"Online-Shop A\",\"Zahlung\",\"EUR\",\"-24,90\",\"0,00\",\"-24,90\",\"01A007B0013CD\",\"3KX12345AB678901C\"\r\n"
    "\"02.11.2026\",\"10:02:00\",\"CET\",\"Bankkonto\",\"Bankgutschrift auf Zahlungskonto\",\"EUR\",\"24,90\",\"0,00\",\"24,90\",\"02A014B0026CD\",\"3KX12345AB678901C\"\r\n"
    "\"03.11.2026\",\"10:03:00\",\"CET\",\"Spieleladen\",\"Zahlung\",\"EUR\",\"-59,99\",\"0,00\",\"-59,99\",\"03A021B0039CD\",\"\"\r\n"
    "\"04.11.2026\",\"10:04:00\",\"CET\",\"Bankkonto\",\"Bankgutschrift auf Zahlungskonto\",\"EUR\",\"59,99\",\"0,00\",\"59,99\",\"04A028B0052CD\",\"\"\r\n"
    "\"05.11.2026\",\"10:05:00\",\"CET\",\"Max Mustermann\",\"Zahlung erhalten\",\"EUR\",\"35,00\",\"0,00\",\"35,00\",\"05A035B0065CD\",\"\"\r\n"
    "\"06.11.2026\",\"10:06:00\",\"CET\",\"Modehaus\",\"Zahlung\",\"EUR\",\"-79,95\",\"0,00\",\"-79,95\",\"06A042B0078CD\",\"9LM23456CD789012E\"\r\n"
    "\"07.11.2026\",\"10:07:00\",\"CET\",\"Modehaus\",\"R\xfc" "ckzahlung\",\"EUR\",\"79,95\",\"0,00\",\"79,95\",\"07A049B0091CD\",\"9LM23456CD789012E\"\r\n"
    "\"08.11.2026\",\"10:08:00\",\"CET\",\"Musikdienst\",\"Abonnement\",\"EUR\",\"-9,99\",\"0,00\",\"-9,99\",\"08A056B0104CD\",\"\"\r\n"
    "\"09.11.2026\",\"10:09:00\",\"CET\",\"Bankkonto\",\"Bankgutschrift auf Zahlungskonto\",\"EUR\",\"9,99\",\"0,00\",\"9,99\",\"09A063B0117CD\",\"5AB31122XY334455Z\"\r\n"
    "\"10.11.2026\",\"10:10:00\",\"CET\",\"Flohmarkt K\xe4ufer\",\"Zahlung erhalten\",\"EUR\",\"18,00\",\"0,00\",\"18,00\",\"10A070B0130CD\",\"\"\r\n"
    "\"11.11.2026\",\"10:11:00\",\"CET\",\"Elektronik Shop\",\"Zahlung\",\"EUR\",\"-149,00\",\"0,00\",\"-149,00\",\"11A077B0143CD\",\"7ZZ99887766554433\"\r\n"
    "\"12.11.2026\",\"10:12:00\",\"CET\",\"Bankkonto\",\"Bankgutschrift auf Zahlungskonto\",\"EUR\",\"149,00\",\"0,00\",\"149,00\",\"12A084B0156CD\",\"7ZZ99887766554433\"\r\n"
    "\"13.11.2026\",\"10:13:00\",\"CET\",\"Buchshop\",\"Zahlung\",\"EUR\",\"-12,99\",\"0,00\",\"-12,99\",\"13A091B0169CD\",\"\"\r\n"
    "\"14.11.2026\",\"10:14:00\",\"CET\",\"Bankkonto\",\"Bankgutschrift auf Zahlungskonto\",\"EUR\",\"12,99\",\"0,00\",\"12,99\",\"14A098B0182CD\",\"\"\r\n"
    "\"15.11.2026\",\"10:15:00\",\"CET\",\"Freundin\",\"Zahlung gesendet\",\"EUR\",\"-20,00\",\"0,00\",\"-20,00\",\"15A105B0195CD\",\"2QW12300ER456700T\"\r\n"
    "\"16.11.2026\",\"10:16:00\",\"CET\",\"Bankkonto\",\"Bankgutschrift auf Zahlungskonto\",\"EUR\",\"20,00\",\"0,00\",\"20,00\",\"16A112B0208CD\",\"2QW12300ER456700T\"\r\n"
    "\"17.11.2026\",\"10:17:00\",\"CET\",\"Kollege\",\"Zahlung erhalten\",\"EUR\",\"7,50\",\"0,00\",\"7,50\",\"17A119B0221CD\",\"\"\r\n"
    "\"18.11.2026\",\"10:18:00\",\"CET\",\"Abhebung\",\"Auszahlung auf Bankkonto\",\"EUR\",\"-60,50\",\"0,00\",\"-60,50\",\"18A126B0234CD\",\"\"\r\n");

const QByteArray tabellenblatt = QByteArray(
    "Kontoauszug Girokonto;;;;;;\r\n"
    "Kontonummer:;DE12 3456 7890 1234 5678 90;;;;;\r\n"
    "Zeitraum:;01.11.2026 - 30.11.2026;;;;;\r\n"
    ";;;;;;\r\n"
    "Datum;Empf\xe4nger;Verwendungszweck;Buchungstext;Kategorie;Betrag;Saldo\r\n"
    "01.11.2026;Arbeitgeber GmbH;Gehalt;Gutschrift;Gehalt;2.450,00;\r\n"
    "02.11.2026;Vermieter;Miete;Dauerauftrag;Wohnen;-850,00;\r\n"
    "03.11.2026;Supermarkt;Einkauf;Kartenzahlung;Lebensmittel;-47,33;\r\n"
    "04.11.2026;Stadtwerke;Strom;Lastschrift;Energie;-84,00;\r\n"
    "05.11.2026;Discounter;Einkauf;Kartenzahlung;Lebensmittel;-23,17;\r\n"
    "06.11.2026;Telefonanbieter;Telefon;Lastschrift;Kommunikation;-39,95;\r\n"
    "07.11.2026;Finanzamt;Erstattung;Gutschrift;Steuern;312,45;\r\n"
    "08.11.2026;Tankstelle;Benzin;Kartenzahlung;Auto;-61,20;\r\n"
    "09.11.2026;Versicherung;Beitrag;Lastschrift;Versicherung;-23,10;\r\n"
    "10.11.2026;Automat;Bargeld;Bargeldauszahlung;Bargeld;-100,00;\r\n"
    "11.11.2026;B\xe4" "ckerei;Br\xf6tchen;Kartenzahlung;Lebensmittel;-3,80;\r\n"
    "12.11.2026;Apotheke;Medikamente;Kartenzahlung;Gesundheit;-8,45;\r\n"
    "13.11.2026;Kindergeld;Familienkasse;Gutschrift;Kindergeld;250,00;\r\n"
    "14.11.2026;Fitnessstudio;Beitrag;Lastschrift;Sport;-29,90;\r\n"
    "15.11.2026;Buchhandlung;B\xfc" "cher;Kartenzahlung;Freizeit;-19,95;\r\n"
    "16.11.2026;Kino;Tickets;Kartenzahlung;Freizeit;-24,00;\r\n"
    "17.11.2026;Kleinanzeige;Verkauf;Gutschrift;Sonstiges;180,00;\r\n"
    "18.11.2026;Rundfunk;Beitrag;Lastschrift;Wohnen;-55,08;\r\n"
    ";;;;;;\r\n"
    "Anfangssaldo;;;;;1.000,00;\r\n"
    "Endsaldo;;;;;2822,52;\r\n");

const QByteArray tabexport = QByteArray(
    "Ums\xe4tze Girokonto DE12 3456 7890 1234 5678 90\r\n"
    "Zeitraum:\t01.11.2026 - 30.11.2026\r\n"
    "Kontoinhaber:\tMax Mustermann\r\n"
    "\r\n"
    "Buchungstag\tValuta\tAuftraggeber/Empf\xe4nger\tBuchungstext\tVerwendungszweck\tBetrag\tW\xe4hrung\r\n"
    "01.11.2026\t01.11.2026\tStadtwerke\tLastschrift\tStrom November\t-84,00\tEUR\r\n"
    "02.11.2026\t02.11.2026\tArbeitgeber GmbH\tGutschrift\tGehalt\t2.450,00\tEUR\r\n"
    "03.11.2026\t03.11.2026\tB\xe4" "ckerei\tKartenzahlung\tBr\xf6tchen\t-3,20\tEUR\r\n"
    "04.11.2026\t04.11.2026\tSparkonto\tDauerauftrag\tSparen\t-200,00\tEUR\r\n"
    "05.11.2026\t05.11.2026\tAutomat\tKartenverf\xfcgung\tBargeld\t-50,00\tEUR\r\n"
    "06.11.2026\t06.11.2026\tOma\tGutschrift\tGeburtstag\t50,00\tEUR\r\n"
    "\r\n"
    "Alter Kontostand:\t1.237,76 EUR\r\n"
    "Neuer Kontostand:\t3.401,32 EUR\r\n");

// A card issuer's export in UTF-8: the typographic minus (U+2212) before the charges, refunds unsigned.
#define MINUS "\xe2\x88\x92"
const QByteArray kartenexportNovember = QByteArray(
    "Kreditkarte;4871 XXXX XXXX 1234;;;\r\n"
    "Abrechnung;November 2026;;;\r\n"
    "\r\n"
    "Belegdatum;Buchungsdatum;Beschreibung;W\xc3\xa4hrung;Betrag\r\n"
    "01.11.2026;03.11.2026;Tankstelle Nord;EUR;" MINUS "64,80\r\n"
    "02.11.2026;03.11.2026;Musikdienst;EUR;" MINUS "12,99\r\n"
    "02.11.2026;04.11.2026;Elektronikmarkt;EUR;" MINUS "1.299,00\r\n"
    "03.11.2026;04.11.2026;Supermarkt;EUR;" MINUS "47,33\r\n"
    "04.11.2026;05.11.2026;Apotheke am Markt;EUR;" MINUS "8,45\r\n"
    "05.11.2026;06.11.2026;Buchhandlung;EUR;" MINUS "19,95\r\n"
    "06.11.2026;07.11.2026;Restaurant Roma;EUR;" MINUS "54,00\r\n"
    "07.11.2026;08.11.2026;Modeversand;EUR;" MINUS "79,95\r\n"
    "08.11.2026;09.11.2026;R\xc3\xbc" "ckerstattung Modeversand;EUR;79,95\r\n"
    "09.11.2026;10.11.2026;Filmdienst;EUR;" MINUS "10,99\r\n"
    "10.11.2026;11.11.2026;Parkhaus City;EUR;" MINUS "6,50\r\n"
    "11.11.2026;12.11.2026;Fluggesellschaft;EUR;" MINUS "312,40\r\n"
    "12.11.2026;13.11.2026;Gutschrift Reklamation;EUR;59,99\r\n"
    "13.11.2026;14.11.2026;Baumarkt;EUR;" MINUS "132,15\r\n"
    "14.11.2026;15.11.2026;Kino;EUR;" MINUS "24,00\r\n"
    "15.11.2026;16.11.2026;Jahresgeb\xc3\xbchr;EUR;" MINUS "29,00\r\n"
    "16.11.2026;17.11.2026;B\xc3\xa4" "ckerei;EUR;" MINUS "3,80\r\n");
const QByteArray kartenexportDezember = QByteArray(
    "Kreditkarte;4871 XXXX XXXX 1234;;;\r\n"
    "Abrechnung;Dezember 2026;;;\r\n"
    "\r\n"
    "Belegdatum;Buchungsdatum;Beschreibung;W\xc3\xa4hrung;Betrag\r\n"
    "01.12.2026;02.12.2026;Versandhandel;EUR;" MINUS "24,90\r\n"
    "03.12.2026;04.12.2026;Erstattung Versandhandel;EUR;24,90\r\n"
    "05.12.2026;06.12.2026;Weihnachtsmarkt;EUR;" MINUS "18,50\r\n");
#undef MINUS

// A broker's clearing account: debit and credit in columns of their own, one of them empty in
// each row; the first row is a credit.
const QByteArray verrechnungskontoNovember = QByteArray(
    "Verrechnungskonto;DE44 5001 0517 5407 3249 31;;;;\r\n"
    "Zeitraum;01.11.2026 - 30.11.2026;;;;\r\n"
    ";;;;;\r\n"
    "Buchungstag;Valuta;Buchungstext;Soll;Haben;W\xe4hrung\r\n"
    "02.11.2026;02.11.2026;Einzahlung;;5.000,00;EUR\r\n"
    "03.11.2026;05.11.2026;Kauf 10 Stk. Aktie A;1.250,00;;EUR\r\n"
    "10.11.2026;12.11.2026;Kauf 20 Stk. Fonds B;2.004,90;;EUR\r\n"
    "15.11.2026;15.11.2026;Dividende Aktie A;;12,34;EUR\r\n"
    "30.11.2026;30.11.2026;Depotentgelt;4,95;;EUR\r\n");
const QByteArray verrechnungskontoDezember = QByteArray(
    "Verrechnungskonto;DE44 5001 0517 5407 3249 31;;;;\r\n"
    "Zeitraum;01.12.2026 - 31.12.2026;;;;\r\n"
    ";;;;;\r\n"
    "Buchungstag;Valuta;Buchungstext;Soll;Haben;W\xe4hrung\r\n"
    "01.12.2026;03.12.2026;Verkauf 10 Stk. Aktie A;;1.310,00;EUR\r\n"
    "15.12.2026;15.12.2026;Zinsen;;0,87;EUR\r\n"
    "31.12.2026;31.12.2026;Depotentgelt;4,95;;EUR\r\n");

} // namespace

class ImportAssistantTest : public QObject {
    Q_OBJECT
    std::unique_ptr<EntryWindow> w;
    FakeServices& fakes() { return w->buch->fakes; }
    Form1& f() { return *w->f; }
    Form27& assistent() { return fenster<Form27>(); }

    // Chooses the file in the import start and shows the assistant as the timer would.
    void importieren(const QByteArray& inhalt, const QString& name = QStringLiteral("umsaetze.csv"))
    {
        QVERIFY(w->buch->ordner.write(name, inhalt));
        fakes().fileDialogs.setNextPath(w->buch->ordner.filePath(name));
        f().mnuimport1_Click();
        if (formgeladen<Form27>()) f().Timer6_Timer();
    }
    QString inhalt(int zeile) { return assistent().tab1.TextMatrix(zeile, 2); }
    // Chooses the file's columns for the category and the account by their headings and goes on.
    void kategorieUndKontoZuordnen()
    {
        Form27& a = assistent();
        a.Combo1[2].setListIndex(a.Combo1[2].findText(QStringLiteral("Kategorie")));
        a.Combo1[3].setListIndex(a.Combo1[3].findText(QStringLiteral("Konto")));
        a.VBUSoftButton7.click(); // "Weiter": the row goes to the main window
    }
    QString position() { return inhalt(0); }
    // The main window shown and active, hints off, as the user works in it.
    void hauptfensterZeigen()
    {
        zustand().tippsanzeigen = 0;
        f().show();
        QApplication::setActiveWindow(&f());
        QVERIFY(QTest::qWaitForWindowActive(&f()));
    }

private slots:
    void init() { w = std::make_unique<EntryWindow>(QDate(2024, 4, 2)); }
    void cleanup()
    {
        if (formgeladen<Form27>()) {
            assistent().profilnichtspeichern = 1; // no profile offer
            entladen<Form27>();
        }
        w.reset();
    }

    void startShowsTheFirstDataRow()
    {
        importieren(sparkasse);
        QVERIFY(formgeladen<Form27>());
        Form27& a = assistent();
        QVERIFY(a.isVisible());
        QCOMPARE(a.Caption(), QStringLiteral("Import \"umsaetze.csv\""));
        QCOMPARE(fakes().fileDialogs.calls.size(), 1);
        QCOMPARE(fakes().fileDialogs.calls[0].title, QStringLiteral("Wählen Sie bitte die zu importierende Datei"));
        QVERIFY(!f().Timer6.isArmed());
        QVERIFY(a.tab1.Visible());
        QCOMPARE(position(), QStringLiteral("Buchung 1 von 3"));
        QCOMPARE(a.Combo1[5].Text(), QStringLiteral("Betrag"));
        QCOMPARE(inhalt(2), QStringLiteral("28.03.2024")); // the Valuta column
        QCOMPARE(inhalt(6), QStringLiteral("-84,00"));
        QCOMPARE(inhalt(7), QStringLiteral("Lastschrift"));
        QCOMPARE(inhalt(8), QStringLiteral("Stadtwerke München"));
        QCOMPARE(inhalt(10), QString());
        QCOMPARE(f().kartei.Tab(), 1); // the minus sign: an expense
        QVERIFY(a.Text1.Text().startsWith(QStringLiteral("Das Format Ihrer Datei wurde offensichtlich erkannt.")));
        QVERIFY(!a.VBUSoftButton6.isVisibleTo(&a));
        QVERIFY(a.VBUSoftButton7.isVisibleTo(&a));
        QVERIFY(!a.VBUSoftButton1.isVisibleTo(&a) && !a.VBUSoftButton2.isVisibleTo(&a));
        const auto& z = importzustand();
        QCOMPARE(z.importtrenner[10], QStringLiteral(";"));
        QCOMPARE(z.kopfzeile, 4);
        QCOMPARE(z.importübernahme, 0);
        QVERIFY(fakes().messageBox.shown.isEmpty());
    }

    // The drop-downs lie over column 1 of their rows, and all eleven rows show without scrolling.
    void choicesLieOverTheirRows()
    {
        importieren(sparkasse);
        Form27& a = assistent();
        for (int i = 0; i < 9; ++i) {
            const QRect zelle = a.tab1.visualRect(a.tab1.gridModel()->index(i + 1, 1));
            const QRect zelleImRaster(a.tab1.viewport()->mapTo(&a.tab1, zelle.topLeft()), zelle.size());
            const QRect wahl = a.Combo1[i].geometry();
            QVERIFY2(qAbs(wahl.top() - zelleImRaster.top()) <= 1 && qAbs(wahl.bottom() - zelleImRaster.bottom()) <= 1,
                     qPrintable(QStringLiteral("choice %1").arg(i)));
            QVERIFY2(qAbs(wahl.left() - zelleImRaster.left()) <= 1,
                     qPrintable(QStringLiteral("%1 %2").arg(wahl.left()).arg(zelleImRaster.left())));
        }
        const QRect letzte = a.tab1.visualRect(a.tab1.gridModel()->index(10, 0));
        QVERIFY(a.tab1.viewport()->rect().contains(letzte));
    }

    void steppingThroughTheRows()
    {
        importieren(sparkasse);
        Form27& a = assistent();
        a.VBUSoftButton7.click(); // "Weiter"
        QVERIFY(!a.VBUSoftButton7.isVisibleTo(&a));
        QVERIFY(a.VBUSoftButton1.isVisibleTo(&a) && a.VBUSoftButton2.isVisibleTo(&a));
        QVERIFY(a.Text1.Text().contains(QStringLiteral("\r\n\r\nSie können dieses Hinweisfeld nun ausblenden")));

        a.VBUSoftButton2.click();
        QCOMPARE(position(), QStringLiteral("Buchung 2 von 3"));
        QCOMPARE(f().kartei.Tab(), 2); // Gutschrift with a positive amount
        QCOMPARE(importzustand().importübernahme, 1);
        a.VBUSoftButton2.click();
        QCOMPARE(position(), QStringLiteral("Buchung 3 von 3"));
        QCOMPARE(f().kartei.Tab(), 3); // Kartenverfügung: a transfer
        QCOMPARE(inhalt(7), QStringLiteral("Kartenverfügung"));

        a.VBUSoftButton2.click(); // beyond the last row: the notice, the row stays
        QCOMPARE(fakes().messageBox.prompts(), QStringList{letzteZeile});
        QCOMPARE(fakes().messageBox.shown[0].title, QStringLiteral("Import"));
        QCOMPARE(position(), QStringLiteral("Buchung 3 von 3"));
        QCOMPARE(a.VBUSoftButton2.ForeColor(),
                 platform::qcolorToBgr(QGuiApplication::palette().color(QPalette::WindowText)));

        for (int i = 0; i < 4; ++i) a.VBUSoftButton1.click(); // "<<" stops at the first data row
        QCOMPARE(position(), QStringLiteral("Buchung 1 von 3"));
        QCOMPARE(importzustand().importzeile, 4);
        QCOMPARE(inhalt(6), QStringLiteral("-84,00"));
    }

    // The last line of a file without a final line break is a row like the others.
    void fileWithoutHeaderOrFinalLineBreak_data()
    {
        QTest::addColumn<QByteArray>("datei");
        QTest::addColumn<int>("ohnekopfzeile");
        QTest::addColumn<QString>("letzterBetrag");
        QTest::newRow("header, no final line break")
            << QByteArray("Datum;Empf\xe4nger;Zweck;Kategorie;Betrag\r\n01.03.24;A;x;y;-1,00\r\n02.03.24;B;x;y;2,00")
            << 0 << QStringLiteral("2,00");
        QTest::newRow("no header, LF") << QByteArray("01.03.24;Miete;Wohnung;-500,00\n02.03.24;Brot;Essen;-2,00\n") << 1
                                       << QStringLiteral("Essen");
    }
    void fileWithoutHeaderOrFinalLineBreak()
    {
        QFETCH(QByteArray, datei);
        QFETCH(int, ohnekopfzeile);
        QFETCH(QString, letzterBetrag);
        importzustand().ohnekopfzeile = ohnekopfzeile;
        importzustand().kopfzeile = 1;
        importzustand().profilname = QStringLiteral("Einstellungen"); // keeps the given settings
        importzustand().spaltenzuordnung = {-1, 0, -1, -1, -1, ohnekopfzeile ? 2 : 4, 1, -1, -1};
        importieren(datei);
        Form27& a = assistent();
        QCOMPARE(position(), QStringLiteral("Buchung 1 von 2"));
        a.VBUSoftButton2.click();
        QCOMPARE(position(), QStringLiteral("Buchung 2 von 2"));
        QCOMPARE(inhalt(6), letzterBetrag);
        a.VBUSoftButton2.click();
        QCOMPARE(fakes().messageBox.prompts(), QStringList{letzteZeile});
        a.VBUSoftButton1.click();
        a.VBUSoftButton1.click();
        QCOMPARE(position(), QStringLiteral("Buchung 1 von 2"));
        if (ohnekopfzeile) QCOMPARE(a.Combo1[0].List(0), QStringLiteral("Eingabefeld 1"));
    }

    void aChangedChoiceShowsTheRowAgain()
    {
        importieren(sparkasse);
        Form27& a = assistent();
        a.Combo1[6].setListIndex(4); // Stichwort from Verwendungszweck
        QCOMPARE(inhalt(7), QStringLiteral("Abschlag März; Strom"));
        a.Combo1[6].setListIndex(a.Combo1[6].ListCount() - 1); // the empty entry
        QCOMPARE(inhalt(7), QString());
    }

    // The category row that no column feeds: its open list marks no column, and Enter maps none;
    // the arrow then Enter maps the first column.
    void enterInTheListOfAnUnmappedRow_data()
    {
        QTest::addColumn<QString>("wie");
        QTest::addColumn<QStringList>("tasten");
        QTest::addColumn<QString>("spalte");
        QTest::newRow("arrow, Enter") << "arrow" << QStringList{"Enter"} << QString();
        QTest::newRow("F4, Enter") << "F4" << QStringList{"Enter"} << QString();
        QTest::newRow("arrow, Down, Enter") << "arrow" << QStringList{"Down", "Enter"} << "Buchungstag";
    }
    void enterInTheListOfAnUnmappedRow()
    {
        QFETCH(QString, wie);
        QFETCH(QStringList, tasten);
        QFETCH(QString, spalte);
        importieren(sparkasse);
        Form27& a = assistent();
        platform::ComboBox& kategorie = a.Combo1[2];
        QCOMPARE(kategorie.accessibleName(), QStringLiteral("Kategorie"));
        QCOMPARE(kategorie.ListIndex(), -1);
        QApplication::setActiveWindow(&a);
        QVERIFY(QTest::qWaitForWindowActive(&a));
        if (wie == "F4") {
            kategorie.SetFocus();
            QTest::keyClick(&kategorie, Qt::Key_F4);
        } else {
            const QPoint pfeil(kategorie.width() - 6, kategorie.height() / 2);
            QTest::mouseClick(a.windowHandle(), Qt::LeftButton, {}, kategorie.mapTo(&a, pfeil));
        }
        QApplication::processEvents();
        QWidget* offen = kategorie.view()->window();
        QVERIFY(offen->isVisible());
        for (const QString& taste : tasten)
            QTest::keyClick(tastaturziel(), taste == "Down" ? Qt::Key_Down : Qt::Key_Return);
        QVERIFY(!offen->isVisible());
        QCOMPARE(kategorie.Text(), spalte);
        QCOMPARE(inhalt(3), spalte.isEmpty() ? QString() : QStringLiteral("28.03.2024"));
        QCOMPARE(kategorie.ListIndex(), spalte.isEmpty() ? -1 : 0);
    }

    void saveHandsOverTheNextRowTwoSecondsLater()
    {
        importieren(sparkasse);
        Form27& a = assistent();
        a.VBUSoftButton7.click();
        w->eingeben(0, QDate(2024, 3, 28), QStringLiteral("Miete"), QStringLiteral("Girokonto"),
                    QStringLiteral("84,00"));
        f().vbu10_Click();
        QCOMPARE(fakes().messageBox.shown.size(), 1);
        QCOMPARE(fakes().messageBox.shown[0].title,
                 QStringLiteral("Erster Datensatz gespeichert - einmaliger Hinweis"));
        QCOMPARE(importzustand().importübernahme, 1);
        QCOMPARE(a.VBUSoftButton2.ForeColor(), 0x00FF00);
        QCOMPARE(f().Timer7.Interval(), 2000);

        f().Timer7_Timer();
        QCOMPARE(position(), QStringLiteral("Buchung 2 von 3"));
        QVERIFY(!f().Timer7.isArmed());
        QCOMPARE(a.VBUSoftButton2.ForeColor(),
                 platform::qcolorToBgr(QGuiApplication::palette().color(QPalette::ButtonText)));

        // A second save brings no notice.
        w->eingeben(1, QDate(2024, 3, 27), QStringLiteral("Gehalt"), QStringLiteral("Girokonto"),
                    QStringLiteral("2.450,00"));
        f().vbu15_Click();
        QCOMPARE(fakes().messageBox.shown.size(), 1);

        // A tick after the assistant has closed does nothing.
        fakes().messageBox.setNextInput(QString()); // no profile
        a.VBUSoftButton3.click();
        QVERIFY(!formgeladen<Form27>());
        f().Timer7_Timer();
        QVERIFY(!formgeladen<Form27>());
        QCOMPARE(importzustand().importübernahme, 0);
    }

    // One F12 saves the row on display, once. The next row arrives only when the save and the
    // box it shows are done; a key that answers the box saves nothing more.
    void oneF12SavesOneRow()
    {
        f().show();
        QApplication::setActiveWindow(&f());
        QVERIFY(QTest::qWaitForWindowActive(&f()));
        importieren(vollständig);
        kategorieUndKontoZuordnen();
        QCOMPARE(f().kartei.Tab(), 1);
        QCOMPARE(f().Text5[0].Text(), QStringLiteral("Lebensmittel"));
        f().Text3[0].SetFocus();
        QPushButton kasten; // the box's button, which takes the Enter that answers the box
        fakes().messageBox.whileOpen = [&] {
            QTest::qWait(2300); // the user reads the box longer than the hand-off waits
            QTest::keyClick(&kasten, Qt::Key_Return);
        };
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_F12);
        fakes().messageBox.whileOpen = nullptr;
        QCOMPARE(fakes().messageBox.prompts().size(), 1); // the one-time notice, nothing else
        QTRY_COMPARE(position(), QStringLiteral("Buchung 2 von 2"));
        QCOMPARE(w->datei().size(), qsizetype(Buchungssatz::länge));
        // The income is on display, complete and not saved.
        QCOMPARE(f().kartei.Tab(), 2);
        QCOMPARE(f().Text5[1].Text(), QStringLiteral("Gehalt"));
        QCOMPARE(f().Text3[1].Text(), QStringLiteral("2.450,00"));
        f().hide();
    }

    // A row of the category the row before had arrives with its category shown, although the
    // category's list still holds it from the row before.
    void rowOfTheSameCategoryShowsIt()
    {
        f().show();
        QApplication::setActiveWindow(&f());
        QVERIFY(QTest::qWaitForWindowActive(&f()));
        importieren(gleicheKategorie);
        kategorieUndKontoZuordnen();
        QCOMPARE(f().Text5[0].Text(), QStringLiteral("Lebensmittel"));
        f().Text3[0].SetFocus();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_F12);
        QTRY_COMPARE(position(), QStringLiteral("Buchung 2 von 2"));
        QCOMPARE(f().Text3[0].Text(), QStringLiteral("12,50"));
        QCOMPARE(f().Text5[0].Text(), QStringLiteral("Lebensmittel"));
        f().hide();
    }

    // The first row, handed over by "Weiter" while the user is in the assistant, leaves the main
    // window's keyboard in the category box: back in the main window the user types the category.
    void firstRowTakesTheCategoryTyped()
    {
        hauptfensterZeigen();
        f().tab1.setFocus(); // the import is started from the overview
        importieren(sparrate);
        QApplication::setActiveWindow(&assistent()); // the user works in the assistant
        QTRY_VERIFY(assistent().isActiveWindow());
        assistent().VBUSoftButton7.click(); // "Weiter"
        QApplication::processEvents();
        QCOMPARE(f().kartei.Tab(), 1);
        QApplication::setActiveWindow(&f()); // back in the main window
        QTRY_VERIFY(f().isActiveWindow());
        QApplication::processEvents();
        QCOMPARE(QApplication::focusWidget(), &f().kategoriecombo[0]);
        for (const QChar c : QStringLiteral("Lebensmittel")) QTest::keyClick(QApplication::focusWidget(), c.toLatin1());
        QCOMPARE(f().Text5[0].Text(), QStringLiteral("Lebensmittel"));
        f().hide();
    }

    // The next row, handed over after a save whose box was answered by Enter, is where the user
    // types: on whichever tab it arrives, the keyboard is in the tab's category box, which takes
    // the category typed. The box takes the keyboard while it is open and gives it back to the
    // main window once closed, as the window system does.
    void nextRowTakesWhatIsTyped_data()
    {
        QTest::addColumn<QByteArray>("datei");
        QTest::addColumn<int>("tab");
        QTest::addColumn<QString>("getippt");
        QTest::newRow("two expenses") << zweiteOhneKategorie << 1 << QStringLiteral("Lebensmittel");
        QTest::newRow("an expense, then an income") << dannEinnahmeOhneKategorie << 2 << QStringLiteral("Gehalt");
    }
    void nextRowTakesWhatIsTyped()
    {
        QFETCH(QByteArray, datei);
        QFETCH(int, tab);
        QFETCH(QString, getippt);
        hauptfensterZeigen();
        importieren(datei);
        kategorieUndKontoZuordnen();
        QApplication::setActiveWindow(&f()); // the user works in the main window
        QTRY_VERIFY(f().isActiveWindow());
        f().Text3[0].SetFocus();
        QWidget kasten;
        fakes().messageBox.whileOpen = [&] {
            kasten.show();
            QApplication::setActiveWindow(&kasten);
            QVERIFY(QTest::qWaitForWindowActive(&kasten));
            QTest::keyClick(&kasten, Qt::Key_Return);
            kasten.hide();
        };
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_F12);
        fakes().messageBox.whileOpen = nullptr;
        QCOMPARE(fakes().messageBox.shown.size(), 1);
        QApplication::setActiveWindow(&f()); // the window system hands the keyboard back
        QTRY_COMPARE(position(), QStringLiteral("Buchung 2 von 2"));
        QCOMPARE(f().kartei.Tab(), tab);
        QCOMPARE(f().Text5[tab - 1].Text(), QString());
        QApplication::processEvents();
        QWidget* fokus = QApplication::focusWidget();
        QVERIFY2(
            fokus == &f().kategoriecombo[tab - 1],
            qPrintable(
                QStringLiteral("the keyboard is on %1").arg(fokus ? fokus->metaObject()->className() : "nothing")));
        for (const QChar c : getippt) QTest::keyClick(QApplication::focusWidget(), c.toLatin1());
        QCOMPARE(f().Text5[tab - 1].Text(), getippt);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_F12);
        QCOMPARE(fakes().messageBox.shown.size(), 1); // saved without a box
        QCOMPARE(buchungsdatei::anzahl(w->pfad()), qint64(2));
        QCOMPARE(buchungsdatei::lesen(w->pfad(), 2).kategorie.text().trimmed(), getippt);
        f().hide();
    }

    // A tab chosen during an import takes the row on display, whether the user clicks it, types
    // its access key, moves along the tabs by the arrow keys or by Ctrl+Tab and its kin, or turns
    // the wheel over them: the savings rate, an expense by its sign, becomes a transfer or an
    // income. The keyboard is then where the user types next (the category, on the transfer tab
    // the account it goes to), unless the user is on the tabs.
    void aChosenTabTakesTheRow_data()
    {
        QTest::addColumn<QString>("wahl");
        QTest::addColumn<int>("tab");
        QTest::newRow("click on the transfer tab") << QStringLiteral("Klick") << 3;
        QTest::newRow("Alt+T") << QStringLiteral("Alt+T") << 3;
        QTest::newRow("Right on the tabs") << QStringLiteral("Rechts") << 2;
        QTest::newRow("wheel down over the tabs") << QStringLiteral("Rad") << 2;
        QTest::newRow("Ctrl+Tab") << QStringLiteral("Strg+Tab") << 2;
        QTest::newRow("Ctrl+PgDn") << QStringLiteral("Strg+Bild ab") << 2;
        QTest::newRow("Ctrl+Shift+Tab twice, round past the overview") << QStringLiteral("Strg+Umschalt+Tab") << 3;
        QTest::newRow("Ctrl+PgUp twice, round past the overview") << QStringLiteral("Strg+Bild auf") << 3;
    }
    void aChosenTabTakesTheRow()
    {
        QFETCH(QString, wahl);
        QFETCH(int, tab);
        hauptfensterZeigen();
        importieren(sparrate);
        assistent().VBUSoftButton7.click();  // "Weiter": the row goes to the expense tab
        QApplication::processEvents();       // the assistant's own activation is done
        QApplication::setActiveWindow(&f()); // the user works in the main window
        QTRY_VERIFY(f().isActiveWindow());
        QCOMPARE(f().kartei.Tab(), 1);
        QCOMPARE(f().Text3[0].Text(), QStringLiteral("300,00"));
        f().Text3[0].SetFocus();
        auto* reiter = f().kartei.findChild<QTabBar*>();
        QVERIFY(reiter);
        const QMap<QString, QKeyCombination> rückwärts{{"Strg+Umschalt+Tab", Qt::CTRL | Qt::SHIFT | Qt::Key_Backtab},
                                                       {"Strg+Bild auf", Qt::CTRL | Qt::Key_PageUp}};
        if (wahl == QLatin1String("Klick")) {
            QTest::mouseClick(reiter, Qt::LeftButton, {}, reiter->tabRect(tab).center());
        } else if (wahl == QLatin1String("Alt+T")) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_T, Qt::AltModifier);
        } else if (wahl == QLatin1String("Rechts")) {
            reiter->setFocus(Qt::TabFocusReason);
            QTest::keyClick(reiter, Qt::Key_Right);
        } else if (wahl == QLatin1String("Rad")) {
            const QPointF punkt = reiter->tabRect(1).center();
            QWheelEvent rad(punkt, reiter->mapToGlobal(punkt), QPoint(), QPoint(0, -120), Qt::NoButton, Qt::NoModifier,
                            Qt::NoScrollPhase, false);
            QApplication::sendEvent(reiter, &rad);
        } else if (wahl == QLatin1String("Strg+Tab")) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab, Qt::ControlModifier);
        } else if (wahl == QLatin1String("Strg+Bild ab")) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_PageDown, Qt::ControlModifier);
        } else {
            for (int mal = 0; mal < 2; ++mal) {
                QTest::keyClick(QApplication::focusWidget(), rückwärts[wahl].key(),
                                rückwärts[wahl].keyboardModifiers());
                QApplication::processEvents();
            }
        }
        QApplication::processEvents();
        QCOMPARE(f().kartei.Tab(), tab);
        const int k = tab - 1;
        QCOMPARE(f().Text3[k].Text(), QStringLiteral("300,00"));
        QCOMPARE(f().stichwortcombo[k].Text(), QStringLiteral("Sparrate"));
        QCOMPARE(f().Text6[k].Text(), QStringLiteral("Girokonto"));
        QCOMPARE(position(), QStringLiteral("Buchung 1 von 1"));
        QWidget* erwartet = wahl == QLatin1String("Rechts") ? static_cast<QWidget*>(reiter)
            : k < 2                                         ? static_cast<QWidget*>(&f().kategoriecombo[k])
                                                            : &f().kontocombo[3];
        QCOMPARE(QApplication::focusWidget(), erwartet);
        f().hide();
    }

    // Files as banks really write them: every booking row is offered, and the
    // format counts as recognised only when a date and an amount column were found.
    void bankFilesOfferEveryRow_data()
    {
        QTest::addColumn<QByteArray>("datei");
        QTest::addColumn<QString>("position");
        QTest::addColumn<QString>("datum");
        QTest::addColumn<bool>("erkannt");
        QTest::newRow("unquoted inch marks")
            << QByteArray("Datum;Empf\xe4nger;Zweck;Konto;Betrag\r\n"
                          "01.03.2024;Pizzeria;12\" Pizza;Giro;-9,50\r\n"
                          "02.03.2024;B\xe4" "cker;Brot;Giro;-3,10\r\n"
                          "03.03.2024;Elektro;5\" Disk;Giro;-4,00\r\n"
                          "04.03.2024;Markt;Milch;Giro;-1,20\r\n")
            << "Buchung 1 von 4" << "01.03.2024" << true;
        QTest::newRow("closing balance after an empty line")
            << QByteArray("Ums\xe4tze Girokonto\tKonto 1234567\r\n"
                          "\r\n"
                          "Buchungstag\tValuta\tText\tBetrag\tW\xe4hrung\r\n"
                          "03.11.2026\t03.11.2026\tLastschrift Strom\t-84,00\tEUR\r\n"
                          "02.11.2026\t02.11.2026\tGutschrift Gehalt\t2.450,00\tEUR\r\n"
                          "\r\n"
                          "Neuer Kontostand\t\t\t3.600,00\tEUR\r\n"
                          "\r\n")
            << "Buchung 1 von 2" << "03.11.2026" << true;
        QTest::newRow("tab export with title, period and an empty line before the header")
            << QByteArray("Ums\xe4tze Girokonto DE12 3456 7890 1234 5678 90\r\n"
                          "Zeitraum:\t01.11.2026 - 30.11.2026\r\n"
                          "\r\n"
                          "Buchungstag\tValuta\tAuftraggeber/Empf\xe4nger\tBuchungstext\tVerwendungszweck\tBetrag\t"
                          "W\xe4hrung\r\n"
                          "03.11.2026\t04.11.2026\tStadtwerke\tLastschrift\tStrom November\t-84,00\tEUR\r\n"
                          "02.11.2026\t02.11.2026\tArbeitgeber GmbH\tGutschrift\tGehalt\t2.450,00\tEUR\r\n"
                          "01.11.2026\t01.11.2026\tB\xe4" "ckerei\tKartenzahlung\tBr\xf6tchen\t-3,20\tEUR\r\n"
                          "\r\n"
                          "Alter Kontostand:\t1.237,76 EUR\r\n"
                          "Neuer Kontostand:\t3.600,56 EUR\r\n")
            << "Buchung 1 von 3" << "04.11.2026" << true;
        QTest::newRow("no date and no amount column")
            << QByteArray("Name;Kategorie;Info;Konto;Notiz\r\nA;B;C;D;E\r\n") << "Buchung 1 von 1" << "" << false;
    }
    void bankFilesOfferEveryRow()
    {
        QFETCH(QByteArray, datei);
        QFETCH(QString, position);
        QFETCH(QString, datum);
        QFETCH(bool, erkannt);
        if (!erkannt) fakes().messageBox.setNextAnswer(platform::vbCancel); // no options window
        importieren(datei);
        QVERIFY(formgeladen<Form27>());
        Form27& a = assistent();
        QCOMPARE(this->position(), position);
        QCOMPARE(inhalt(2), datum);
        QCOMPARE(a.VBUSoftButton6.isVisibleTo(&a), !erkannt);
        QCOMPARE(a.Text1.Text().startsWith(QStringLiteral("Das Format Ihrer Datei wurde offensichtlich erkannt.")),
                 erkannt);
        QCOMPARE(fakes().messageBox.shown.size(), erkannt ? 0 : 1);
    }

    // Every booking row of these exports reaches the entry tab its sign (or its type) names, with
    // its amount; lines before the header and after the table are offered as no booking.
    void bankExportsReachTheirTabs_data()
    {
        QTest::addColumn<QByteArray>("datei");
        QTest::addColumn<int>("kopfzeile");
        QTest::addColumn<int>("buchungen");
        QTest::addColumn<QList<int>>("zeilen");   // rows on the expense, income and transfer tab
        QTest::addColumn<QList<qint64>>("summen"); // their amounts in cents
        QTest::newRow("card statement") << kreditkarte << 7 << 20 << QList<int>{18, 2, 0}
                                        << QList<qint64>{105648, 13994, 0};
        QTest::newRow("neobank") << neobank << 1 << 20 << QList<int>{14, 6, 0} << QList<qint64>{146270, 312495, 0};
        QTest::newRow("payment service") << zahlungsdienst << 1 << 18 << QList<int>{8, 10, 0}
                                         << QList<qint64>{41732, 41732, 0};
        QTest::newRow("spreadsheet") << tabellenblatt << 5 << 18 << QList<int>{14, 4, 0}
                                     << QList<qint64>{136993, 319245, 0};
        QTest::newRow("tab export") << tabexport << 5 << 6 << QList<int>{3, 2, 1} << QList<qint64>{28720, 250000, 5000};
        QTest::newRow("savings bank") << sparkasse << 4 << 3 << QList<int>{1, 1, 1} << QList<qint64>{8400, 245000, 5000};
        QTest::newRow("current account") << girokonto << 1 << 2 << QList<int>{1, 1, 0} << QList<qint64>{8400, 245000, 0};
        QTest::newRow("own export") << eigenerExport << 1 << 3 << QList<int>{1, 1, 1} << QList<qint64>{8400, 245000, 5000};
        QTest::newRow("card issuer, typographic minus")
            << kartenexportNovember << 4 << 17 << QList<int>{15, 2, 0} << QList<qint64>{210531, 13994, 0};
    }
    void bankExportsReachTheirTabs()
    {
        QFETCH(QByteArray, datei);
        QFETCH(int, kopfzeile);
        QFETCH(int, buchungen);
        QFETCH(QList<int>, zeilen);
        QFETCH(QList<qint64>, summen);
        importieren(datei);
        QVERIFY(formgeladen<Form27>());
        Form27& a = assistent();
        QCOMPARE(importzustand().kopfzeile, kopfzeile);
        QVERIFY(a.Text1.Text().startsWith(QStringLiteral("Das Format Ihrer Datei wurde offensichtlich erkannt.")));
        a.VBUSoftButton7.click(); // "Weiter"
        QList<int> gezählt{0, 0, 0};
        QList<qint64> summiert{0, 0, 0};
        for (int i = 1; i <= buchungen; ++i) {
            if (i > 1) a.VBUSoftButton2.click(); // ">>"
            QCOMPARE(position(), QStringLiteral("Buchung %1 von %2").arg(i).arg(buchungen));
            const int tab = f().kartei.Tab();
            QVERIFY(tab >= 1 && tab <= 3);
            ++gezählt[tab - 1];
            summiert[tab - 1] += QString(f().Text3[tab - 1].Text()).remove(QLatin1Char('.')).remove(QLatin1Char(',')).toLongLong();
        }
        a.VBUSoftButton2.click(); // beyond the last row
        QCOMPARE(fakes().messageBox.prompts(), QStringList{letzteZeile});
        QCOMPARE(gezählt, zeilen);
        QCOMPARE(summiert, summen);
    }

    // The profile kept after a bank file's import is used for the bank's next file. A file it
    // does not fit, such as the program's own export, gets the box of a failed profile and is then
    // analysed without it.
    void aProfileIsUsedOnlyWhereItFits_data()
    {
        QTest::addColumn<QByteArray>("datei");
        QTest::addColumn<QString>("fehler"); // the box's title, empty when there is none
        QTest::addColumn<QString>("betragsspalte");
        QTest::addColumn<QString>("betrag");
        QTest::addColumn<int>("tab");
        QTest::newRow("the bank's next file") << girokontoDezember << QString() << "Betrag" << "-850,00" << 1;
        QTest::newRow("own export") << eigenerExport
                                    << "Fehler 13 / Kein Betrag in Spalte 'Empfänger', Zeile 2"
                                    << "Betrag" << "84,00" << 1;
        QTest::newRow("articles where the amounts were") << bestellungen
                                                         << "Fehler 13 / Kein Betrag in Spalte 'Artikel', Zeile 2"
                                                         << "Betrag" << "-3,99" << 1;
        QTest::newRow("fewer columns") << vollständig
                                       << "Fehler 380 / Das Profil wählt die Spalte 8, die Datei hat nur 4 Spalten."
                                       << "Betrag" << "-84,00" << 1;
    }
    void aProfileIsUsedOnlyWhereItFits()
    {
        QFETCH(QByteArray, datei);
        QFETCH(QString, fehler);
        QFETCH(QString, betragsspalte);
        QFETCH(QString, betrag);
        QFETCH(int, tab);
        importieren(girokonto, QStringLiteral("giro_november.csv"));
        QCOMPARE(assistent().Combo1[5].ListIndex(), 7);
        fakes().messageBox.setNextInput(QStringLiteral("Profil 1")); // the profile offered on closing is kept
        assistent().VBUSoftButton3.click();
        QVERIFY(!formgeladen<Form27>());
        QVERIFY(QFileInfo::exists(zustand().datenpfad + QStringLiteral("/Profil 1_yy.dat")));
        const qsizetype vorher = fakes().messageBox.shown.size();

        if (!fehler.isEmpty()) fakes().messageBox.setNextAnswer(platform::vbOK); // try without the profile
        importieren(datei, QStringLiteral("zweite.csv"));
        QVERIFY(formgeladen<Form27>());
        const auto kästen = fakes().messageBox.shown.mid(vorher);
        if (fehler.isEmpty()) {
            QVERIFY(kästen.isEmpty());
            QCOMPARE(importzustand().profilname, QStringLiteral("Profil 1"));
        } else {
            QCOMPARE(kästen.size(), 1);
            QCOMPARE(kästen[0].title, fehler);
            QVERIFY(kästen[0].prompt.contains(QStringLiteral("Offensichtlich gibt es ein Problem mit dem Profil")));
            QCOMPARE(kästen[0].style, int(platform::vbExclamation | platform::vbOKCancel));
            QVERIFY(importzustand().profilname.isEmpty());
        }
        QCOMPARE(assistent().Combo1[5].Text(), betragsspalte);
        QCOMPARE(inhalt(6), betrag);
        QCOMPARE(f().kartei.Tab(), tab);
    }

    // A payee of the program's own export that holds a digit is no amount: the bank's profile is set
    // aside again, and the file read without it hands every row its own amount.
    void ownExportWithADigitInAPayeeSetsTheBanksProfileAside()
    {
        importieren(girokonto, QStringLiteral("giro_november.csv"));
        fakes().messageBox.setNextInput(QStringLiteral("Profil 1"));
        assistent().VBUSoftButton3.click();
        const qsizetype vorher = fakes().messageBox.shown.size();
        fakes().messageBox.setNextAnswer(platform::vbOK); // try without the profile
        importieren(eigenerExportMobilfunk, QStringLiteral("export.csv"));
        QVERIFY(formgeladen<Form27>());
        const auto kästen = fakes().messageBox.shown.mid(vorher);
        QCOMPARE(kästen.size(), 1);
        QCOMPARE(kästen[0].title, QStringLiteral("Fehler 13 / Kein Betrag in Spalte 'Empfänger', Zeile 2"));
        QCOMPARE(assistent().Combo1[5].Text(), QStringLiteral("Betrag"));
        assistent().VBUSoftButton7.click(); // "Weiter"
        QStringList beträge;
        QList<int> tabs;
        for (int i = 0; i < 3; ++i) {
            if (i > 0) assistent().VBUSoftButton2.click(); // ">>"
            tabs << f().kartei.Tab();
            beträge << f().Text3[f().kartei.Tab() - 1].Text();
        }
        QCOMPARE(beträge, (QStringList{"84,00", "19,99", "2.450,00"}));
        QCOMPARE(tabs, (QList<int>{1, 1, 2}));
    }

    // Profiles kept for two banks: each bank's next file is read with its own profile, the one
    // profile without a question, two through the profile choice. The clearing account's debit
    // column is empty in its first row; the card issuer writes the typographic minus.
    void keptProfilesReadEachBanksNextFile()
    {
        const auto kästenSeit = [&](qsizetype vorher) { return fakes().messageBox.shown.mid(vorher); };
        // A bank's next file: read with the profile, no box on the way.
        const auto mitProfil = [&](const QByteArray& datei, const QString& profil, const QString& betragsspalte) {
            const qsizetype vorher = fakes().messageBox.shown.size();
            importieren(datei, QStringLiteral("naechste.csv"));
            return formgeladen<Form27>() && kästenSeit(vorher).isEmpty() && importzustand().profilname == profil
                && assistent().Combo1[5].Text() == betragsspalte;
        };
        const auto schließenUndBehalten = [&](const QString& profil) {
            fakes().messageBox.setNextInput(profil);
            assistent().VBUSoftButton3.click();
            return !formgeladen<Form27>() && fakes().messageBox.shown.last().title == QStringLiteral("Import-Profil")
                && QFileInfo::exists(zustand().datenpfad + QLatin1Char('/') + profil + QStringLiteral("_yy.dat"));
        };

        // The clearing account: no amount column is recognised; the user declines the options and
        // chooses the debit column, and keeps the profile.
        fakes().messageBox.setNextAnswer(platform::vbCancel);
        importieren(verrechnungskontoNovember, QStringLiteral("depot_november.csv"));
        QCOMPARE(importzustand().kopfzeile, 4);
        assistent().Combo1[5].setListIndex(assistent().Combo1[5].findText(QStringLiteral("Soll")));
        QCOMPARE(inhalt(6), QString()); // the first row is a credit
        QVERIFY(schließenUndBehalten(QStringLiteral("Depot")));

        QVERIFY(mitProfil(verrechnungskontoDezember, QStringLiteral("Depot"), QStringLiteral("Soll")));
        QCOMPARE(position(), QStringLiteral("Buchung 1 von 3"));
        assistent().VBUSoftButton7.click();
        assistent().VBUSoftButton2.click();
        assistent().VBUSoftButton2.click();
        QCOMPARE(inhalt(6), QStringLiteral("4,95"));
        QCOMPARE(f().Text3[f().kartei.Tab() - 1].Text(), QStringLiteral("4,95"));
        QVERIFY(schließenUndBehalten(QStringLiteral("Depot")));

        // The card issuer's first file under the clearing account's profile: its debit column is the
        // currency here, so the profile is set aside and the file analysed without it.
        const qsizetype vorher = fakes().messageBox.shown.size();
        fakes().messageBox.setNextAnswer(platform::vbOK);
        importieren(kartenexportNovember, QStringLiteral("karte_november.csv"));
        QVERIFY(formgeladen<Form27>());
        QCOMPARE(kästenSeit(vorher).size(), 1);
        QCOMPARE(kästenSeit(vorher)[0].title, QStringLiteral("Fehler 13 / Kein Betrag in Spalte 'Währung', Zeile 5"));
        QVERIFY(importzustand().profilname.isEmpty());
        QCOMPARE(assistent().Combo1[5].Text(), QStringLiteral("Betrag"));
        QVERIFY(schließenUndBehalten(QStringLiteral("Karte")));

        // Two profiles: each bank's next file through the profile choice, read with its own profile.
        const auto profilWählen = [&](const QString& name) {
            fakes().modal.onModal<Form29>([name](Form29& wahl) {
                wahl.Combo1.setListIndex(wahl.Combo1.findText(name));
                wahl.VBUSoftButton1.click();
            });
        };
        profilWählen(QStringLiteral("Depot"));
        QVERIFY(mitProfil(verrechnungskontoDezember, QStringLiteral("Depot"), QStringLiteral("Soll")));
        QCOMPARE(position(), QStringLiteral("Buchung 1 von 3"));
        QVERIFY(schließenUndBehalten(QStringLiteral("Depot")));

        profilWählen(QStringLiteral("Karte"));
        QVERIFY(mitProfil(kartenexportDezember, QStringLiteral("Karte"), QStringLiteral("Betrag")));
        assistent().VBUSoftButton7.click();
        QList<int> tabs;
        for (int i = 1; i <= 3; ++i) {
            if (i > 1) assistent().VBUSoftButton2.click();
            tabs << f().kartei.Tab();
        }
        QCOMPARE(tabs, (QList<int>{1, 2, 1}));
        QCOMPARE(f().Text3[0].Text(), QStringLiteral("18,50"));
        QCOMPARE(fakes().modal.shown, (QStringList{QStringLiteral("Form29"), QStringLiteral("Form29")}));
    }

    void secondStartAndCancelledDialogAreRefused()
    {
        fakes().fileDialogs.setNextPath(QString());
        f().mnuimport1_Click();
        QVERIFY(!formgeladen<Form27>());
        QCOMPARE(fakes().messageBox.shown.last().title, QStringLiteral("Importdatei Öffnen"));

        importieren(sparkasse);
        f().VBUSoftButton1_Click(1); // the toolbar's import button
        QCOMPARE(fakes().messageBox.shown.last().title, QStringLiteral("Import-Fenster geöffnet"));
        QCOMPARE(fakes().fileDialogs.calls.size(), 2);
    }

    void failureWithoutProfilesClosesOnCancel()
    {
        fakes().messageBox.setNextAnswer(platform::vbCancel);
        importieren(QByteArray());
        QCOMPARE(fakes().messageBox.shown.size(), 1);
        QCOMPARE(fakes().messageBox.shown[0].title, QStringLiteral("Fehler 62 / Die Datei ist leer."));
        QCOMPARE(fakes().messageBox.shown[0].style, int(platform::vbExclamation | platform::vbOKCancel));
        QVERIFY(!formgeladen<Form27>());
        QVERIFY(!f().Timer6.isArmed());
    }

    void failureWithTheOnlyProfileRetriesWithout()
    {
        auto& z = importzustand();
        z.profilanzahl = 1;
        z.profilname = QStringLiteral("Bank");
        z.importtrenner[10] = QStringLiteral(";");
        z.kopfzeile = 40; // the profile was made for another file
        z.spaltenzuordnung.fill(-1);
        fakes().messageBox.setNextAnswer(platform::vbOK);
        QVERIFY(w->buch->ordner.write(QStringLiteral("umsaetze.csv"), sparkasse));
        z.importdatei = w->buch->ordner.filePath(QStringLiteral("umsaetze.csv"));
        fenster<Form27>(); // as the profile start loads it
        QCOMPARE(fakes().messageBox.shown.size(), 1);
        QVERIFY(fakes().messageBox.shown[0].title.startsWith(QStringLiteral("Fehler 9 / ")));
        QVERIFY(z.profilname.isEmpty());
        QCOMPARE(z.kopfzeile, 4);
        QCOMPARE(position(), QStringLiteral("Buchung 1 von 3"));
    }

    // With profiles in the folder but none in use (a new format chosen), a failure
    // offers the options window: no profile is blamed that the user did not choose.
    void failureWithoutAProfileInUseOffersTheOptions()
    {
        auto& z = importzustand();
        z.profilanzahl = 2;
        z.profilname.clear();
        QVERIFY(w->buch->ordner.write(QStringLiteral("umsaetze.csv"), QByteArray()));
        z.importdatei = w->buch->ordner.filePath(QStringLiteral("umsaetze.csv"));
        fakes().messageBox.setNextAnswer(platform::vbCancel);
        fenster<Form27>();
        QCOMPARE(fakes().messageBox.shown.size(), 1);
        QCOMPARE(fakes().messageBox.shown[0].style, int(platform::vbExclamation | platform::vbOKCancel));
        QVERIFY(fakes().messageBox.shown[0].prompt.endsWith(
            QStringLiteral("Soll das entsprechende Fenster für die Import-Einstellungen geöffnet werden?")));
        QVERIFY(!formgeladen<Form27>());
    }

    void hintBoxCanBeHidden()
    {
        importieren(sparkasse);
        Form27& a = assistent();
        a.VBUSoftButton8.click();
        QCOMPARE(a.Height(), 4800);
        QVERIFY(!a.Text1.isVisibleTo(&a));
        fakes().messageBox.setNextInput(QString()); // no profile
        entladen<Form27>();
        importieren(sparkasse);
        QCOMPARE(assistent().Height(), 6540);
        QVERIFY(assistent().Text1.isVisibleTo(&assistent()));
    }

    void closesWithTheMainWindow()
    {
        importieren(sparkasse);
        fakes().messageBox.setNextInput(QString()); // no profile
        entladen<Form1>();
        QVERIFY(!formgeladen<Form27>());
        QCOMPARE(importzustand().importübernahme, 0);
    }
};

QTEST_MAIN(ImportAssistantTest)
#include "test_import_assistant.moc"
