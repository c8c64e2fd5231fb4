#pragma once
// The program driven as its user drives it, for the random walks: a start, the exit, bookings saved
// from the expense tab, changed and deleted from their row in the overview, and the book list's acts;
// paste, the fixed-format import, the list editors and a new account's opening balance. Every box it shows is kept and
// answered as the walk says: a box about a damaged or missing booking file with "Ja" or "Nein",
// the question what a new book or an import into one takes over, a due recurring booking, a paste
// and the delete of a recurring booking with their assent, any other question with its refusal.

#include "support/fake_services.h"

#include <QDate>
#include <QList>
#include <QString>

#include <functional>

class Programmlauf {
public:
    struct Box {
        QString titel;
        QString text;
        bool ja = false; // answered "Ja": the restore program starts, the program ends writing nothing
        // The open book as the box opened, and its file's whole bookings not deleted, -1 where none was open.
        // A start's opening tells before it books the due recurring bookings.
        QString buch{};
        qint64 dateiBuchungen = -1;
    };

    explicit Programmlauf(FakeServices& fakes);

    bool jaZumSchaden = false;
    std::function<void(const Box&)> beiBox; // each box as it opens
    // The boxes shown since the last call.
    QList<Box> boxenNehmen();

    bool läuft() const;
    QString offenesBuch() const;
    QString datenpfad() const;

    // Each act returns false where the program ended itself.
    bool starten();
    // The exit; `sicherungsordner` switches the automatic backup on for it.
    void beenden(const QString& sicherungsordner = QString());
    // Bookings of the open book, known by their notes: saved, changed into another, deleted; false
    // where the overview shows no row of the booking holding the note.
    void buchen(const QString& notiz);
    // Whether the open book offers the category and account the walk's bookings take: a book made
    // without the example's lists does not.
    bool kannBuchen() const;
    // Another period chosen in the overview's list, which fills the overview anew.
    void zeitraumWechseln();
    bool ändern(const QString& alt, const QString& neu);
    bool löschen(const QString& notiz);
    // Bookings with these notes pasted into the overview's month, in the text the overview's copy writes;
    // they and imported ones name a person, so that a rename of the person rewrites them.
    bool einfügen(const QStringList& notizen);
    // Bookings with these notes imported from a file of the export's format: into the open book, or
    // into a new book `neuesBuch`, its lists taken over.
    bool importieren(const QStringList& notizen, const QString& neuesBuch = QString());
    // A recurring booking saved on `tag`, monthly, each occurrence booked on its day.
    void wiederkehrendBuchen(const QString& notiz, const QDate& tag);
    // A list entry renamed in its editor: `liste` 0 the expense categories, 1 the accounts, 2 the persons.
    bool listeneintragUmbenennen(int liste, const QString& alt, const QString& neu);
    // A new account with an opening balance of `cent`.
    bool kontoMitAnfangsbestand(const QString& konto, qint64 cent);
    // Of two names of a list entry the one the open book's entry tab offers, else "".
    QString angeboteneKategorie() const;
    QString angebotenesKonto() const;
    QString angebotenePerson() const;
    bool neuesBuch(const QString& name);
    void umbenennen(const QString& von, const QString& nach);
    void buchLöschen(const QString& name);
    bool öffnen(const QString& name);

private:
    FakeServices& m_fakes;
    QList<Box> m_boxen;
    bool m_gefunden = false; // a list editor's script found the entry to rename

    // The record of the open book's booking file holding the booking, not deleted; 0 for none.
    qint64 satzMit(const QString& notiz) const;
    // The overview's row showing that record with the note; -1 for none.
    int zeileMit(const QString& notiz) const;
    // The bytes the save of the note wrote, known to the walk's model from now on.
    void gespeichertLernen(const QString& notiz) const;
    // The expense tab filled with the walk's booking of the note.
    void ausgabeEintragen(const QString& notiz, const QDate& tag);
    // The book list with `buch` chosen, then `knopf` of it clicked with `eingabe` to type.
    void inDerBuchliste(const QString& buch, int knopf, const QString& eingabe);
    bool mitEnde(const std::function<void()>& akt);
};
