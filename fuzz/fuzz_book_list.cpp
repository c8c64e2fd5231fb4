// The book list db.dat, and every name in it checked as a book name.

#include "fuzz_support.h"

#include "common/runtime_error.h"
#include "startup/book_list.h"

#include <QFileInfo>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzz::einrichten();
    const QString pfad = fuzz::alsDatei(QStringLiteral("db.dat"), data, size);
    try {
        const Buchliste liste = buchlisteLesen(pfad);
        // The program checks one name against all others; a few names show that.
        QStringList andere = liste.bücher;
        for (const QString& name : liste.bücher.mid(0, 8)) {
            andere.removeOne(name);
            const Namensbefund prüfung = buchnamenPrüfen(name, andere);
            if (!prüfung) (void)ablehnungstext(name, prüfung);
            (void)Buchdateien(name);
            (void)eigeneBuchdateien(QFileInfo(pfad).absolutePath(), name, andere);
            andere.append(name);
        }
        (void)buchnamenPrüfen(liste.aktuell, liste.bücher);
    } catch (const Laufzeitfehler&) {
    }
    return 0;
}
