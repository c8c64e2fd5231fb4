// The notice page as the fetch hands it over (UTF-8 or Windows-1252 as the first
// byte chooses), cleaned, split into notices, cached, and offered as at start-up
// with everything the box and the menu read of each notice.

#include "fuzz_support.h"

#include "common/windows1252.h"
#include "extras/notice_page.h"

#include <QDir>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzz::einrichten();
    fuzz::Wähler wahl(data, size);
    const bool utf8 = wahl.byte() & 1;
    const int zuletzt = wahl.byte();
    const QByteArray bytes = fuzz::bytes(data, size);
    const QString dokument = utf8 ? QString::fromUtf8(bytes) : cp1252::decode(bytes);

    const QString text = meldungen::seiteReinigen(dokument);
    if (!meldungen::istMeldungsseite(text)) return 0;
    const std::vector<meldungen::Meldung> liste = meldungen::zerlegen(text);
    (void)meldungen::speicherAktualisieren(QDir(fuzz::ordner()).filePath(QStringLiteral("m1.dat")), text);

    const meldungen::Angebot angebot = meldungen::anbieten(liste, QDate(2026, 12, 12), zuletzt);
    if (angebot.menü.size() > size_t(meldungen::menüplätze)) abort();
    for (int b : angebot.menü)
        if (b < 0 || size_t(b) >= liste.size()) abort();
    for (const meldungen::Meldung& m : liste) {
        for (int feld = 0; feld <= 7; ++feld) (void)m.feld(feld);
        (void)meldungen::nummer(m);
        (void)meldungen::anzeigetext(m);
        (void)meldungen::verweis(m);
        (void)meldungen::updatestufe(m);
    }
    return 0;
}
