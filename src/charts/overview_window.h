#pragma once
// What the year overview (Form9) and the twenty-year overview (Form30) share: the
// chart of three series, the row boxes with the starred filter lists, the five
// filter lists, the statistics rows, the chart type, the redraw delay and the
// buttons. Each window adds its own period controls and computation.

#include "charts/booking_filter.h"
#include "charts/overview_printout.h"
#include "charts/overview_scans.h"
#include "charts/series_statistics.h"
#include "platform/chart.h"
#include "platform/check_box.h"
#include "platform/combo_box.h"
#include "platform/control_array.h"
#include "platform/form.h"
#include "platform/label.h"
#include "platform/list_box.h"
#include "platform/multiline_text_box.h"
#include "platform/option_button.h"
#include "platform/picture_box.h"
#include "platform/progress_bar.h"
#include "platform/soft_button.h"
#include "platform/timer.h"

class Übersichtsfenster : public platform::Form {
public:
    // The common controls with their captions and colours; each window places them.
    Übersichtsfenster(const QString& name, const QString& titel, const QString& fußnote);

    void Form_Load() override;
    // Every opening: the period controls and filter lists anew, then one computation.
    void Form_Activate() override;
    // Lays out at the window's size, never below its smallest: the shared controls, then the window's own.
    void Form_Resize() override;

    // Reads the controls and the booking file, fills chart, statistics rows and Text2.
    void diagramm() { berechnen(nullptr); }

    void Check1_Click();
    void Check2_Click();
    void Check3_Click();
    void Combo2_Click();
    void Combo3_Click();
    void Combo4_Click();
    void Combo5_Click();
    void Combo6_Click();
    void Option1_Click();
    void Option2_Click();
    void Text2_GotFocus();
    void Timer1_Timer();
    void VBUSoftButton3_Click();
    void VBUSoftButton4_Click();

    // The amount caption and, on displays of 256 colours or fewer, the plain white backdrop.
    void währungSetzen();

    platform::MultiLineTextBox Text2{this};
    platform::Chart dia{this};
    platform::CheckBox Check1{this};
    platform::CheckBox Check2{this};
    platform::CheckBox Check3{this};
    platform::ControlArray<platform::Label> Label1;
    platform::ComboBox Combo2{this};
    platform::ComboBox Combo3{this};
    platform::ComboBox Combo4{this};
    platform::ComboBox Combo5{this};
    platform::ComboBox Combo6{this};
    platform::OptionButton Option1{this};
    platform::OptionButton Option2{this};
    platform::PictureBox Text3{this};
    platform::SoftButton VBUSoftButton3{&Text3};
    platform::SoftButton VBUSoftButton1{&Text3};
    platform::SoftButton VBUSoftButton4{&Text3};
    platform::ControlArray<platform::Label> Label2;
    platform::ControlArray<platform::Label> Label5;
    platform::ControlArray<platform::Label> Label6;
    platform::ProgressBar ProgressBar1{this};
    platform::Timer Timer1{this};

    // The last computation's sums per chart row, read by the printouts.
    std::vector<Betrag> zeileneinnahmen, zeilenausgaben;

    // How many times the chart was computed (the redraw delay and the cascades compute once).
    int berechnungen() const { return m_berechnungen; }

protected:
    static constexpr int hintergrund = 0xEEFFFF;

    // The smallest outer size and the filter column's distance from the right edge; the window
    // opens with its design client area.
    void größenSetzen(int minBreite, int minHöhe, int filterabstand);
    // The window's own controls after a resize to w x h twips.
    virtual void eigenePlatzieren(int w, int h) = 0;
    // The window's own period controls as every opening starts them.
    virtual void zeitraumZurücksetzen() = 0;
    // diagramm's work; the keywords of every record are collected on the same pass when asked.
    virtual void berechnen(jahreswerte::Stichwortsammler* stichwörter) = 0;
    jahreswerte::Listenfilter listenfilter() const;
    jahreswerte::Reihenwahl reihenwahl() const;
    // Chart cells, statistics rows and Text2 from a computation.
    void ergebnisZeigen(const jahreswerte::Summen& summen, bool grenzeAktiv);
    // The statistics rows under the chart of width `breite`, for the window height h.
    void statistikzeilenPlatzieren(int breite, int h);
    // A handler's redraw; inside a cascade of handlers or the activation it waits.
    void neuZeichnen();
    void verzögertZeichnen();
    // A list one line high used as a spinner: each entry fills the visible line.
    static void spinnerFüllen(platform::ListBox& liste, const QStringList& einträge);
    virtual int hilfethema() const = 0;
    // The printout's parts every overview shares: blocks, filters, statistics, amounts.
    Übersichtsausdruck ausdruckGrundlage() const;
    // Prints; a failure shows the "Fehler" box and leaves the window as it was.
    void ausdrucken(const Übersichtsausdruck& ausdruck);

    bool m_aktivierung = false;
    // For the activation's pass: paints the progress bar once the pass has lasted long
    // enough to be noticed (a cold file); a warm book's pass is over before a paint shows.
    jahreswerte::Zwischenstand balkenBeiLangemWarten();

private:
    void ereignisseVerbinden();
    // The filter lists anew, each at " Gesamt", with the category files read again; the
    // keyword list only returns to " Gesamt": the activation's pass collects it anew.
    void filterlistenFüllen();
    // Moves the progress bar without painting it at once: the steps before the pass
    // over the booking file take a few milliseconds together.
    void fortschritt(int wert);
    void reihenKlick(platform::CheckBox& geklickt);
    void sternlistenSetzen();
    void stichwörterNeu();
    void stichwortlisteSetzen(const QStringList& liste);
    void statistikzeileAnlegen(platform::ControlArray<platform::Label>& zeile, int farbe, int top);

    int m_minBreite = 0, m_minHöhe = 0, m_filterabstand = 0;
    int m_kaskade = 0; // handlers running inside each other
    bool m_zeichnenFällig = false;
    int m_berechnungen = 0;
    quint32 m_aktivierungsbeginn = 0; // tick count
    QStringList m_stichwortliste; // what Combo5 holds
    jahreswerte::Stichwortsammler m_stichwörter{std::nullopt}; // the activation's, kept for the next
};
