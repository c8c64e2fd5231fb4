/*
 * Maps a one-column FlexGrid to a list of row texts (setup, fill, read back and selected index),
 * with rows counted below the optional fixed header row.
 */
#include "lists/list_grid.h"

#include "platform/flex_grid.h"
#include "platform/soft_button.h"

using platform::FlexGrid;

void listengitterEinrichten(FlexGrid& gitter, int spaltenbreite, const QString& kopf)
{
    gitter.setCols(1);
    gitter.setFixedRows(kopf.isEmpty() ? 0 : 1);
    // Data rows start at zero; listengitterFüllen adds them.
    gitter.setRows(gitter.FixedRows());
    if (!kopf.isEmpty()) {
        gitter.setTextMatrix(0, 0, kopf);
        gitter.setRow(0);
        gitter.setCellAlignment(4); // centred header
    }
    gitter.setColWidth(0, spaltenbreite);
    gitter.setColAlignment(0, 1);
}

void listengitterFüllen(FlexGrid& gitter, const QStringList& zeilen)
{
    const int kopf = gitter.FixedRows();
    // The grid is resized to header plus rows, e.g. a header and 3 rows give 4 grid rows.
    gitter.setRows(kopf + int(zeilen.size()));
    for (int i = 0; i < zeilen.size(); ++i) gitter.setTextMatrix(kopf + i, 0, zeilen[i]);
}

QStringList listengitterZeilen(const FlexGrid& gitter)
{
    QStringList zeilen;
    for (int r = gitter.FixedRows(); r < gitter.Rows(); ++r) zeilen.append(gitter.TextMatrix(r, 0));
    return zeilen;
}

int gewählteZeile(const FlexGrid& gitter)
{
    const int index = gitter.Row() - gitter.FixedRows();
    // A current row inside the header or past the last row counts as none.
    return index >= 0 && gitter.Row() < gitter.Rows() ? index : -1;
}

void zeileWählen(FlexGrid& gitter, int index)
{
    gitter.setRow(index < 0 ? 0 : gitter.FixedRows() + index);
    gitter.setCol(0);
}

void zeileMitTextWählen(FlexGrid& gitter, const QString& text)
{
    // Text not found gives -1 from indexOf, which is passed on as no selection.
    zeileWählen(gitter, int(listengitterZeilen(gitter).indexOf(text)));
}

Listenstand listenstand(const FlexGrid& gitter) { return {listengitterZeilen(gitter), gewählteZeile(gitter)}; }

void inaktivKnopfBeschriften(platform::SoftButton& knopf, const FlexGrid& gitter, const QString& markiert)
{
    // With no current row the entry counts as active, so the caption offers to set it inactive.
    const bool inaktiv = gewählteZeile(gitter) >= 0 && istInaktiv(gitter.TextMatrix(gitter.Row(), 0));
    knopf.setCaption(markiert + (inaktiv ? QStringLiteral(" reaktivieren") : QStringLiteral(" inaktiv setzen")));
}
