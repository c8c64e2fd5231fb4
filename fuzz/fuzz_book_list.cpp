// The book list db.dat, and every name in it checked as a book name.

#include "fuzz_support.h"

#include "common/runtime_error.h"
#include "startup/book_list.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzz::einrichten();
    const QString pfad = fuzz::alsDatei(QStringLiteral("db.dat"), data, size);
    try {
        const Buchliste liste = readBookList(pfad);
        // The program checks one name against all others; a few names show that.
        QStringList andere = liste.books;
        for (const QString& name : liste.books.mid(0, 8)) {
            andere.removeOne(name);
            const NameCheck prüfung = checkBookName(name, andere);
            if (!prüfung) (void)refusalText(name, prüfung);
            (void)Buchdateien(name);
            (void)ownBookFiles(name, andere);
            andere.append(name);
        }
        (void)checkBookName(liste.current, liste.books);
    } catch (const Laufzeitfehler&) {
    }
    return 0;
}
