/*
 * Answers whether a category, person, keyword entry or account name is used in the booking file,
 * and rewrites the records that hold one: renames, deletion of opening balances, and an account's
 * change together with its opening balance. Each name is encoded to Windows-1252 once and compared
 * with the records' bytes. Every rewrite goes through umschreiben. It streams the booking file
 * block by block, changes the picked records in place and replaces the file together with the
 * given list files, telling the safety net before writing, before the switch and after it.
 */
#include "lists/booking_name_scans.h"

#include "common/balance_rule.h"
#include "common/booking_file.h"
#include "common/file_identity.h"
#include "common/folder_copy.h"
#include "safety_net/left_behind.h"
#include "common/runtime_error.h"
#include "common/shared_state.h"
#include "safety_net/safety_net.h"
#include "common/windows1252.h"

#include <QFileInfo>

#include <functional>
#include <vector>

namespace listenscan {

namespace {

using Filter = std::function<bool(const Satzansicht&)>;

// The callback returns false once passt is true, which stops the scan, so gefunden ends true only
// when some record matched.
bool irgendeiner(const QString& pfad, const Filter& passt)
{
    bool gefunden = false;
    buchungsdatei::durchlaufenSchnell(pfad, [&](qint64, Satzansicht satz) {
        gefunden = passt(satz);
        return !gefunden;
    });
    return gefunden;
}

// Changes every record the filter picks with `ändern` and replaces the file
// together with the lists' files (see inhalteGemeinsamEinsetzen), in one pass of
// large blocks; `anhang` (when given) is appended in the same replacement. A file
// without a record to change is not written. Returns the number of records changed.
qint64 umschreiben(const QString& pfad, const Filter& passt, const std::function<void(Buchungssatz&)>& ändern,
                   const Listendateien& listen,
                   const std::function<std::optional<Buchungssatz>(qint64 geändert)>& anhang = {})
{
    const QFileInfo info(pfad);
    QList<NeuerInhalt> inhalte;
    for (const Listendatei& liste : listen) {
        // All files are replaced within one folder, so each list file must lie beside the booking
        // file.
        Q_ASSERT(QFileInfo(liste.pfad).absolutePath() == info.absolutePath());
        bool gegeben = false;
        // Each list file is a one-shot source: its first call yields the whole content, and every
        // later call yields an empty view, which ends that file.
        inhalte.append({QFileInfo(liste.pfad).fileName(), [&liste, gegeben]() mutable {
                            return std::exchange(gegeben, true) ? QByteArrayView() : QByteArrayView(liste.inhalt);
                        }});
    }
    buchungsdatei::dateiartPrüfen(pfad);
    // The booking file is left untouched unless a record matches or an appendix is asked for. The
    // pre-scan costs a read but spares a write.
    const bool buchungenÄndern = anhang || irgendeiner(pfad, passt);
    if (buchungenÄndern) sicherheitsnetz::vorDemSchreiben(pfad);
    const std::optional<Dateikennung> vorher = dateikennung(pfad);
    buchungsdatei::Blockleser leser(pfad);
    qint64 geändert = 0;
    qint64 gelesen = 0;
    bool angehängt = false;
    char neuerSatz[Buchungssatz::länge];
    // What the new file holds, reckoned while it is written: the 72 MB of a large book are not read back.
    // Where the file is known to hold what the program left, only the changed records are reckoned.
    const std::optional<hinterlassen::Stand> bisher = hinterlassen::bekannterStand(pfad, vorher);
    // With a known state, the reckoning starts from that state and its record count; without one,
    // it starts empty and takes in every block.
    hinterlassen::Standrechnung neu =
        bisher ? hinterlassen::Standrechnung(*bisher, bisher->länge / Buchungssatz::länge) : hinterlassen::Standrechnung();
    // The records changed, so that an older copy's versions of them count as the user's change.
    QList<hinterlassen::Satzwechsel> wechsel;
    // Record numbers are 1-based over the whole file, so in a block that follows 1000 records,
    // index 4 is record 1005.
    const auto satzGeändert = [&](qint64 index, const char* alt, const char* jetzt) {
        if (bisher) neu.ersetzt(gelesen + index + 1, alt, jetzt);
        // Only up to höchstensSatzwechsel changed records are kept for the safety net.
        if (wechsel.size() < hinterlassen::höchstensSatzwechsel)
            wechsel << hinterlassen::satzwechsel(gelesen + index + 1, alt, jetzt);
    };
    if (buchungenÄndern)
        inhalte.prepend({info.fileName(), [&]() -> QByteArrayView {
                             if (const qint64 n = leser.nächsterBlock()) {
                                 char* block = leser.blockZumÄndern();
                                 geändert += buchungsdatei::sätzeÄndern(block, n, passt, ändern, satzGeändert);
                                 if (!bisher) neu.weiter(block, n * Buchungssatz::länge);
                                 gelesen += n;
                                 return QByteArrayView(block, n * Buchungssatz::länge);
                             }
                             // After the last block the appendix is asked for once, with the
                             // number of records changed, and it may decline by returning none.
                             if (anhang && !std::exchange(angehängt, true))
                                 if (const std::optional<Buchungssatz> satz = anhang(geändert)) {
                                     satz->inBytes(neuerSatz);
                                     neu.weiter(neuerSatz, Buchungssatz::länge);
                                     wechsel << hinterlassen::satzwechsel(gelesen + 1, nullptr, neuerSatz);
                                     return QByteArrayView(neuerSatz, Buchungssatz::länge);
                                 }
                             return QByteArrayView();
                         }});
    // With no booking change and no list files, nothing is written and 0 is returned.
    if (inhalte.isEmpty()) return 0;
    std::optional<hinterlassen::Stand> nachher;
    try {
        inhalteGemeinsamEinsetzen(info.absolutePath(), inhalte, [&] {
            if (!buchungenÄndern) return;
            // A file changed while it was read (or one with a torn tail, which the rewrite drops) does not
            // hold what the reckoning started from: its new content is then read back once written.
            if (!bisher || (dateikennung(pfad) == vorher && gelesen * Buchungssatz::länge == bisher->länge))
                nachher = neu.stand();
            sicherheitsnetz::vorDemUmschalten(pfad, nachher, wechsel);
        }, [&] {
            // After the switch, the safety net learns the new state (when it was reckoned) and the
            // changes.
            if (buchungenÄndern) sicherheitsnetz::geschrieben(pfad, nachher, {}, wechsel);
        });
    } catch (const Laufzeitfehler&) {
        // On failure the safety net is told that no new state was switched in, and the error goes
        // on.
        if (buchungenÄndern) sicherheitsnetz::vorDemUmschalten(pfad, std::nullopt);
        throw;
    }
    return geändert;
}

// Deleted records keep their place in the file but count as no use here.
bool lebt(const Satzansicht& s) { return s.art() != Gelöscht; }

} // namespace

bool kategorieVerwendet(const QString& pfad, qint16 art, const QString& name)
{
    const QByteArray n = cp1252::encode(name);
    // A deleted record has art Gelöscht, so matching on any other art already leaves it out.
    return irgendeiner(pfad, [&](const Satzansicht& s) { return s.art() == art && s.kategorie() == n; });
}

qint64 kategorieUmbenennen(const QString& pfad, qint16 art, const QString& alt, const QString& neu,
                           const Listendateien& listen)
{
    const QByteArray a = cp1252::encode(alt);
    return umschreiben(
        pfad, [&](const Satzansicht& s) { return s.art() == art && s.kategorie() == a; },
        [&](Buchungssatz& satz) { satz.kategorie = neu; }, listen);
}

bool personVerwendet(const QString& pfad, const QString& name)
{
    const QByteArray n = cp1252::encode(name);
    return irgendeiner(pfad, [&](const Satzansicht& s) { return lebt(s) && s.person() == n; });
}

qint64 personUmbenennen(const QString& pfad, const QString& alt, const QString& neu, const Listendateien& listen)
{
    const QByteArray a = cp1252::encode(alt);
    return umschreiben(
        pfad, [&](const Satzansicht& s) { return lebt(s) && s.person() == a; },
        [&](Buchungssatz& satz) { satz.person = neu; }, listen);
}

namespace {

Filter stichwortFilter(qint16 art, const QString& kategorie, const QString& stichwort)
{
    return [art, k = cp1252::encode(kategorie), w = cp1252::encode(stichwort)](const Satzansicht& s) {
        // Transfers have no owning category, so for Transfer only the keyword is matched.
        return s.art() == art && (art == Transfer || s.kategorie() == k) && s.stichwort() == w;
    };
}

} // namespace

qint64 stichwortUmbenennen(const QString& pfad, qint16 art, const QString& kategorie, const QString& alt,
                           const QString& neu, const Listendateien& listen)
{
    return umschreiben(pfad, stichwortFilter(art, kategorie, alt), [&](Buchungssatz& satz) { satz.stichwort = neu; },
                       listen);
}

bool stichworteintragVerwendet(const QString& pfad, const QString& eintrag)
{
    const QByteArray e = cp1252::encode(eintrag);
    static const QByteArray transfer = QByteArrayLiteral("Transfer");
    return irgendeiner(pfad, [&](const Satzansicht& s) {
        QByteArrayView eigner;
        if (s.art() == Transfer) eigner = transfer;
        else if (s.art() == Ausgabe || s.art() == Einnahme) eigner = s.kategorie();
        else return false;
        const QByteArrayView stichwort = s.stichwort();
        // The entry is the owner's name followed directly by the keyword, so the sizes must add up
        // and both ends must match. For example, "LebensmittelBrot" fits category "Lebensmittel"
        // with keyword "Brot". A deleted record falls to the else branch.
        return e.size() == eigner.size() + stichwort.size() && e.startsWith(eigner) && e.endsWith(stichwort);
    });
}

bool irgendeinStichwortVerwendet(const QString& pfad)
{
    return irgendeiner(pfad, [](const Satzansicht& s) { return lebt(s) && !s.stichwort().isEmpty(); });
}

namespace {

bool istAnfangsbestand(const Satzansicht& s, const QByteArray& konto)
{
    // An opening balance is a live record with the opening-balance category whose first account is
    // the given account.
    return lebt(s) && s.kategorie() == anfangsbestandBytes && s.konto1() == konto;
}

void bestandEintragen(Buchungssatz& satz, const Anfangsbestand& bestand)
{
    // The sign lives in the art: a negative balance is an Ausgabe and any other is an Einnahme,
    // while betrag is taken as given.
    satz.art = bestand.negativ ? Ausgabe : Einnahme;
    satz.datum = bestand.datum;
    textfelderLeeren(satz,
                     {Satzfeld::konto2, Satzfeld::stichwort, Satzfeld::person, Satzfeld::luxusklasse,
                      Satzfeld::zusatzfeld1, Satzfeld::zusatzfeld2});
    satz.betrag = bestand.betrag;
    satz.wiederkehr = 0;
}

} // namespace

Nutzung kontonutzung(const QString& pfad, const QString& konto)
{
    const QByteArray k = cp1252::encode(konto);
    Nutzung nutzung = Nutzung::Frei;
    buchungsdatei::durchlaufenSchnell(pfad, [&](qint64, Satzansicht s) {
        // Deleted records and records of other accounts are passed over.
        if (!lebt(s) || (s.konto1() != k && s.konto2() != k)) return true;
        // An opening balance alone leaves the account free of real use, and the scan goes on. Any
        // other record naming the account in either account field makes it Verwendet and stops the
        // scan.
        if (s.kategorie() == anfangsbestandBytes && s.konto1() == k) {
            nutzung = Nutzung::NurAnfangsbestand;
            return true;
        }
        nutzung = Nutzung::Verwendet;
        return false;
    });
    return nutzung;
}

qint64 anfangsbeständeLöschen(const QString& pfad, const QString& konto)
{
    const QByteArray k = cp1252::encode(konto);
    return umschreiben(
        pfad, [&](const Satzansicht& s) { return istAnfangsbestand(s, k); },
        [](Buchungssatz& satz) { satz.art = Gelöscht; }, {});
}

std::optional<Buchungssatz> letzterAnfangsbestand(const QString& pfad, const QString& konto)
{
    const QByteArray k = cp1252::encode(konto);
    std::optional<Buchungssatz> gefunden;
    // The whole file is read and each match replaces the one before, so the last match in file
    // order wins.
    buchungsdatei::durchlaufenSchnell(pfad, [&](qint64, Satzansicht s) {
        if (istAnfangsbestand(s, k)) {
            gefunden.emplace();
            gefunden->ausBytes(s.daten());
        }
        return true;
    });
    return gefunden;
}

Buchungssatz anfangsbestandSatz(const QString& konto, const Anfangsbestand& bestand)
{
    Buchungssatz satz; // the reserve fields stay zero bytes, as in every record written
    satz.kategorie = anfangsbestandKategorie;
    satz.konto1 = konto;
    satz.letztebuchung = QString();
    bestandEintragen(satz, bestand);
    return satz;
}

qint64 kontoÄndern(const QString& pfad, const QString& alt, const QString& neu, const Anfangsbestand& bestand,
                   const Listendateien& listen)
{
    const QByteArray a = cp1252::encode(alt);
    qint64 bestände = 0;
    // Every live record that names the old account in either account field is rewritten in one
    // pass.
    umschreiben(
        pfad, [&](const Satzansicht& s) { return lebt(s) && (s.konto1() == a || s.konto2() == a); },
        [&](Buchungssatz& satz) {
            if (satz.konto1.ohneBlanks() == a) {
                // Only an opening balance booked on the account as its first account takes the new
                // date, sign and amount.
                if (satz.kategorie.ohneBlanks() == anfangsbestandBytes) {
                    bestandEintragen(satz, bestand);
                    ++bestände;
                }
                satz.konto1 = neu;
            }
            if (satz.konto2.ohneBlanks() == a) satz.konto2 = neu;
        },
        listen,
        [&](qint64) {
            // The appendix is asked for after the last block, when bestände is final, so a new
            // opening balance is appended only when none was rewritten.
            return bestände == 0 ? std::optional<Buchungssatz>(anfangsbestandSatz(neu, bestand)) : std::nullopt;
        });
    // The return value counts the opening balances rewritten, not all records changed.
    return bestände;
}

} // namespace listenscan
