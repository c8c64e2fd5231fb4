#include "entry/amount_input.h"

#include "common/shared_procedures.h"
#include "common/shared_state.h"

namespace {

constexpr int tasteRücktaste = 8;
constexpr int tasteEnter = 13;
constexpr int tasteEntf = 46;
constexpr int tastePlusBlock = 107;
constexpr int tasteMinusBlock = 109;

QString formatiert(Betrag wert) { return betragFormat(wert, betragsmusterEingabe); }

QString rechenzeile(const Rechner& rechner, const QString& feldtext, Betrag ergebnis, const QString& zusatz)
{
    const QString zeichen = rechner.rechenzeichen == QLatin1String("+") ? QStringLiteral(" + ") : QStringLiteral(" - ");
    return formatiert(rechner.rechenwert) + zeichen + feldtext + QStringLiteral(" = ") + formatiert(ergebnis) + zusatz;
}

} // namespace

void kpress()
{
    auto& z = zustand();
    QString& text = z.betragtext;
    int& cursor = z.betragcursor;
    int& taste = z.betragtaste;
    const QChar trenner = z.dezimalpunkt == 1 ? QLatin1Char('.') : QLatin1Char(',');
    const int länge = int(text.size());
    const bool ziffer = taste >= '0' && taste <= '9';

    if (!ziffer && taste != tasteRücktaste && taste != trenner.unicode()) {
        taste = 0;
        return;
    }

    if (taste == trenner.unicode()) {
        // Typed in the integer part: cut it at the caret and jump to the decimals.
        if (cursor < länge - 2) {
            text = text.left(cursor) + trenner + text.right(2);
            cursor = int(text.size()) - 2;
        }
        taste = 0;
        return;
    }

    if (taste == tasteRücktaste) {
        // The separator itself cannot be deleted.
        if (länge - cursor == 2) {
            taste = 0;
            cursor = länge - 2;
        }
        return;
    }

    const int rest = länge - cursor;
    const QChar neu{char16_t(taste)};
    if (rest <= 0) {
        taste = 0;
    } else if (rest <= 2) {
        // Decimals are overtyped.
        text = text.left(cursor) + neu + text.right(rest - 1);
        cursor += 1;
        taste = 0;
    } else if (cursor <= 8) {
        // The digit ends the integer part; at 3 and 7 the caret also steps over
        // the thousands separator that the reformatting will insert.
        text = text.left(cursor) + neu + text.right(3);
        cursor += (cursor == 3 || cursor == 7) ? 2 : 1;
        taste = 0;
    }
    // Further to the right the box inserts the digit itself, up to its length limit.
}

std::optional<QString> betragUmformatiert(const QString& text, QChar dezimaltrenner, QChar tausendertrenner)
{
    const auto cent = centAusBetragstext(text, dezimaltrenner, tausendertrenner);
    if (!cent) return std::nullopt;
    return betragFormat(Betrag::ausCent(*cent), betragsmusterEingabe, dezimaltrenner, tausendertrenner);
}

bool ergebnisAngeboten(const QString& beschriftung)
{
    return beschriftung.contains(QLatin1String("Enter"), Qt::CaseInsensitive);
}

std::optional<QString> rechenzeichenGetippt(Rechner& rechner, int zeichen, const QString& beschriftung,
                                            const QString& feldtext)
{
    if ((zeichen != '+' && zeichen != '-') || ergebnisAngeboten(beschriftung)) return std::nullopt;
    rechner.rechenzeichen = QString(QChar(char16_t(zeichen)));
    rechner.rechenwert = betragwert(feldtext);
    return feldtext + QLatin1Char(' ') + rechner.rechenzeichen;
}

RechnerSchritt rechnerTasteLos(Rechner& rechner, int taste, const QString& beschriftung, const QString& feldtext,
                               const QString& währung, const QString& nullbetrag)
{
    RechnerSchritt schritt;
    const Betrag x = betragwert(feldtext);

    if (ergebnisAngeboten(beschriftung)
        && (taste == tasteEnter || taste == tastePlusBlock || taste == tasteMinusBlock)) {
        const Betrag ergebnis =
            rechner.rechenzeichen == QLatin1String("+") ? rechner.rechenwert + x : rechner.rechenwert - x;
        schritt.beschriftung =
            rechenzeile(rechner, feldtext, ergebnis, QStringLiteral(" (Taste ENTF: Ergebnis löschen)"));
        schritt.feldtext = formatiert(ergebnis);
        schritt.cursorAnfang = true;
        rechner.rechenwert = betragwert(*schritt.feldtext);
        // Enter keeps the operator, so the next number continues the chain with it.
        if (taste == tastePlusBlock) rechner.rechenzeichen = QStringLiteral("+");
        if (taste == tasteMinusBlock) rechner.rechenzeichen = QStringLiteral("-");
        return schritt;
    }

    if (taste == tasteEntf) {
        schritt.beschriftung = QStringLiteral("Betrag in ") + währung;
        rechner.rechenzeichen.clear();
        schritt.feldtext = nullbetrag;
        rechner.rechenwert = betragwert(nullbetrag);
        return schritt;
    }

    if (taste != tasteEnter && x > Betrag()) {
        if (rechner.rechenzeichen == QLatin1String("+"))
            schritt.beschriftung =
                rechenzeile(rechner, feldtext, rechner.rechenwert + x, QStringLiteral(" (Enter: Ergebnis einfügen)"));
        else if (rechner.rechenzeichen == QLatin1String("-"))
            schritt.beschriftung =
                rechenzeile(rechner, feldtext, rechner.rechenwert - x, QStringLiteral(" (Enter: Ergebnis einfügen)"));
    }
    return schritt;
}
