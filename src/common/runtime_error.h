/*
 * An exception holding an error number and its German message, with factories that build the
 * messages for a missing file, an access failure, a self-referencing file and a full disk. The
 * message is also handed to std::runtime_error as a std::string, so what() works where only the
 * standard type is caught. Only datenträgerVoll sets the full-disk flag, and the zugriffsfehler
 * overload taking a QFileDevice sends a ResourceError there.
 */
#pragma once
// A failure with the number and German text the user is shown in the "Fehler" box.

#include <QFileDevice>
#include <QString>
#include <stdexcept>

class Laufzeitfehler : public std::runtime_error {
public:
    // Callers compare nummer() against these values; EinlesenHinterDateiende, for one, marks
    // reading past the end of a file.
    enum Nummer : int {
        Überlauf = 6,
        Typenunverträglich = 13,
        DateiNichtGefunden = 53,
        EinlesenHinterDateiende = 62,
        PfadDateiZugriffsfehler = 75,
        PfadNichtGefunden = 76,
        UnzulässigerEigenschaftswert = 380,
    };

    Laufzeitfehler(int nummer, const QString& meldung)
        : std::runtime_error(meldung.toStdString()), m_nummer(nummer), m_meldung(meldung)
    {}

    int nummer() const { return m_nummer; }
    const QString& meldung() const { return m_meldung; }

    static Laufzeitfehler dateiNichtGefunden(const QString& pfad)
    {
        return {DateiNichtGefunden, QStringLiteral("Datei nicht gefunden: %1").arg(pfad)};
    }
    static Laufzeitfehler zugriffsfehler(const QString& pfad, const QString& grund)
    {
        return {PfadDateiZugriffsfehler, QStringLiteral("Fehler beim Zugriff auf %1: %2").arg(pfad, grund)};
    }
    // The failure of a file operation; a full disk is named as such, with the file.
    static Laufzeitfehler zugriffsfehler(const QString& pfad, const QFileDevice& datei)
    {
        if (datei.error() == QFileDevice::ResourceError) return datenträgerVoll(pfad);
        return zugriffsfehler(pfad, datei.errorString());
    }
    static Laufzeitfehler verweisschleife(const QString& pfad)
    {
        // A file that refers to itself is reported under the access error number 75.
        return {PfadDateiZugriffsfehler, QStringLiteral("Die Datei %1 verweist im Kreis auf sich selbst.").arg(pfad)};
    }
    static Laufzeitfehler datenträgerVoll(const QString& pfad)
    {
        Laufzeitfehler fehler(PfadDateiZugriffsfehler,
                              QStringLiteral("Der Datenträger ist voll: Die Datei %1 konnte nicht geschrieben werden. "
                                             "Bitte schaffen Sie Platz auf dem Datenträger und versuchen Sie es dann "
                                             "erneut.")
                                  .arg(pfad));
        // The flag is set after construction, so only this factory makes datenträgerVoll() return
        // true.
        fehler.m_datenträgerVoll = true;
        return fehler;
    }
    bool datenträgerVoll() const { return m_datenträgerVoll; }

private:
    int m_nummer;
    QString m_meldung;
    bool m_datenträgerVoll = false;
};
