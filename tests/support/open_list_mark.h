#pragma once
// The entry an open drop-down list highlights: what Enter would take.

#include "platform/combo_box.h"

#include <QAbstractItemView>
#include <QItemSelectionModel>

// The highlighted entry, or "" when none.
inline QString markiert(const platform::ComboBox& liste)
{
    const QModelIndex aktuell = liste.view()->currentIndex();
    if (!aktuell.isValid() || !liste.view()->selectionModel()->isSelected(aktuell)) return QString();
    return liste.List(aktuell.row());
}
