/*
 * Drives the calculator of an amount box through a Rechner that the caller keeps between keys.
 * Typing + or - stores the box's amount and the operator. On each later key, a positive amount in
 * the box shows the sum or difference as a label and marks a result as offered. Enter, + or - then
 * puts that result into the box, and Delete clears the calculation.
 */
#include "entry/amount_input.h"

#include "common/shared_procedures.h"
#include "common/shared_state.h"
#include "platform/key_codes.h"

namespace {

using platform::vbKeyAdd;
using platform::vbKeyDelete;
using platform::vbKeyReturn;
using platform::vbKeySubtract;

QString formatiert(Betrag wert) { return betragFormat(wert, betragsmusterEingabe); }

QString rechenzeile(const Rechner& rechner, const QString& feldtext, Betrag ergebnis, const QString& zusatz)
{
    const QString zeichen = rechner.rechenzeichen == QLatin1String("+") ? QStringLiteral(" + ") : QStringLiteral(" - ");
    return formatiert(rechner.rechenwert) + zeichen + feldtext + QStringLiteral(" = ") + formatiert(ergebnis) + zusatz;
}

} // namespace

// nullopt when the text is no amount; otherwise the cents rewritten in the input pattern with the
// given separators.
std::optional<QString> betragUmformatiert(const QString& text, QChar dezimaltrenner, QChar tausendertrenner)
{
    const auto cent = centAusBetragstext(text, dezimaltrenner, tausendertrenner);
    if (!cent) return std::nullopt;
    return betragFormat(Betrag::ausCent(*cent), betragsmusterEingabe, dezimaltrenner, tausendertrenner);
}

std::optional<QString> rechenzeichenGetippt(Rechner& rechner, int zeichen, const QString& feldtext)
{
    // Ignored while a result is offered; otherwise the box text comes back with a blank and the
    // operator, e.g. "12,00 +".
    if ((zeichen != '+' && zeichen != '-') || rechner.ergebnisAngeboten) return std::nullopt;
    rechner.rechenzeichen = QString(QChar(char16_t(zeichen)));
    rechner.rechenwert = betragwert(feldtext);
    return feldtext + QLatin1Char(' ') + rechner.rechenzeichen;
}

RechnerSchritt rechnerTasteLos(Rechner& rechner, int taste, const QString& feldtext, const QString& währung,
                               const QString& nullbetrag)
{
    RechnerSchritt schritt;
    const Betrag x = betragwert(feldtext);

    // Example: rechenwert 10.00 with "+" and 2.50 in the box. Enter puts 12.50 in the box with the
    // caret at its start, and 12.50, read back from its formatted text, becomes the next
    // rechenwert.
    if (rechner.ergebnisAngeboten && (taste == vbKeyReturn || taste == vbKeyAdd || taste == vbKeySubtract)) {
        const Betrag ergebnis =
            rechner.rechenzeichen == QLatin1String("+") ? rechner.rechenwert + x : rechner.rechenwert - x;
        schritt.beschriftung =
            rechenzeile(rechner, feldtext, ergebnis, QStringLiteral(" (Taste ENTF: Ergebnis löschen)"));
        schritt.feldtext = formatiert(ergebnis);
        schritt.cursorAnfang = true;
        rechner.ergebnisAngeboten = false;
        rechner.rechenwert = betragwert(*schritt.feldtext);
        // Enter keeps the operator, so the next number continues the chain with it.
        if (taste == vbKeyAdd) rechner.rechenzeichen = QStringLiteral("+");
        if (taste == vbKeySubtract) rechner.rechenzeichen = QStringLiteral("-");
        return schritt;
    }

    if (taste == vbKeyDelete) {
        schritt.beschriftung = QStringLiteral("Betrag in ") + währung;
        rechner.ergebnisAngeboten = false;
        rechner.rechenzeichen.clear();
        schritt.feldtext = nullbetrag;
        rechner.rechenwert = betragwert(nullbetrag);
        return schritt;
    }

    // Only while the key is not Enter and the box holds more than zero; with no operator set no
    // label is made and nothing is offered.
    if (taste != vbKeyReturn && x > Betrag()) {
        if (rechner.rechenzeichen == QLatin1String("+"))
            schritt.beschriftung =
                rechenzeile(rechner, feldtext, rechner.rechenwert + x, QStringLiteral(" (Enter: Ergebnis einfügen)"));
        else if (rechner.rechenzeichen == QLatin1String("-"))
            schritt.beschriftung =
                rechenzeile(rechner, feldtext, rechner.rechenwert - x, QStringLiteral(" (Enter: Ergebnis einfügen)"));
        if (schritt.beschriftung) rechner.ergebnisAngeboten = true;
    }
    // beschriftung and feldtext stay unset when no branch made them.
    return schritt;
}
