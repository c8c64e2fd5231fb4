#pragma once
// The six entries of the overview's period list, in their fixed order.

#include <QDate>
#include <QStringList>

QStringList zeitraumeinträge(const QDate& heute, double freibeginn, double freiende);
