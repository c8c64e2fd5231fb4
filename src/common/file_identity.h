#pragma once
// What the file system says of a file without reading it. QtCore only.

#include <QString>

#include <optional>

// Device, file number, size and the times of the last write and the last change of
// any kind. A write, a replacement by rename and a change of links all give a file
// another identity, unless the file system's clock has not moved on since the times
// it holds (see unverwechselbar).
struct Dateikennung {
    qint64 gerät = 0;
    qint64 knoten = 0;
    qint64 größe = 0;
    qint64 geschriebenNs = 0;
    qint64 geändertNs = 0;

    bool operator==(const Dateikennung&) const = default;
};

// Empty unless `pfad` names a regular file (a link is not followed) on a system that
// keeps these values.
std::optional<Dateikennung> dateikennung(const QString& pfad);
// The same of an open file (the one a link led to, where it was opened through one).
std::optional<Dateikennung> dateikennung(int handle);

// True when a later write must show in the identity: both times lie far enough in the
// past that a write now gets later ones, also on a file system that keeps its times in
// steps of two seconds.
bool unverwechselbar(const Dateikennung& kennung);
