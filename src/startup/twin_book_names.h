#pragma once
// Two listed books whose names differ only in letter case (Kasse and kasse; only a hand-made list
// has them). The file systems the data folder may live on cannot tell their files apart, so
// neither owns them (buchDerDatei): a delete of one leaves them, and neither is renamed.

#include <QString>
#include <QStringList>

// The listed book other than `name` whose name differs from it only in letter case; "" when none.
QString buchInAndererSchreibweise(const QString& name, const QStringList& gelistete);

// The box after the entry `name` left the list while `zwilling` stays: which files lying under
// its names, letter case aside, stay, and why.
QString zwillingEntferntText(const QString& ordner, const QString& name, const QString& zwilling);

// The box that refuses to rename `name` beside `zwilling`, naming both, with the way out: the entry
// to delete first (its files stay), so that the other is renamed with its files. The one kept is
// the one whose files lie there spelled as its name, `name` where both or neither have them. Where
// one of the two is the open book `offen`, which is neither deleted nor renamed, the way starts with
// opening another of the books `gelistete`, the first that opens (buchÖffnetSich), or with making
// one where none does.
QString zwillingNichtUmbenennenText(const QString& ordner, const QString& name, const QString& zwilling,
                                    const QString& offen, const QStringList& gelistete);
