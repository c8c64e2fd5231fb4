#pragma once
// The free procedures every window uses: files and folders, dates and amounts,
// texts, sounds and help.

#include "common/betrag.h"

#include <QString>
#include <QStringList>

QString spezialordner(int ordner);
QString programmordner();
// Address of a page on the maker's web site.
QString herstellerseite(const QString& pfad);

void klangspielen(const QString& pfad);
void klangspielenwarten(const QString& pfad);
// `<program folder>/sds/<n>.WAV`
QString klangdatei(int nummer);
// Plays sound n when the book's sound option is on.
void klang(int nummer);

// 1 when the file's length cannot be taken, else 0.
int dateifehlt(const QString& pfad);

float maximum(double a, double b);
float minimum(double a, double b);

QString datumheute(); // "dd.mm.yy"

int monatsnummer(const QString& name);
QString monatsname(int nummer);

Betrag betragwert(const QString& text);
Betrag betragwert(const QString& text, QChar dezimaltrenner, QChar tausendertrenner);

double letztersamstag(double datum);

// Used only to read passwords stored in the old scrambled form.
QString passwortkodieren(const QString& text);

QString ersetzen(const QString& text, const QString& suche, const QString& ersatz);
// The text without the blanks it starts or ends with (only ' ').
QString ohneFührendeLeerzeichen(const QString& text);
QString ohneNachgestellteLeerzeichen(const QString& text);

void hilfe(int kontext);

QStringList zerlegen(const QString& text, const QString& trenner, int grenze = -1, int vergleich = 0);

int datumungueltig(const QString& text);
QString grossschreiben(const QString& text);
int zusatzfeldanzahl();
