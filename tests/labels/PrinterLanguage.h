#pragma once

#include <QByteArray>
#include <QImage>

// A label printer's job read back into the bitmap it prints: white, with its black dots, one pixel a
// dot, as the driver sent it (before the printer turns it with ^POI or the like). A job without such a
// graphic, or one that breaks off, throws std::runtime_error.

// The ~DG graphic or ^GFA graphic field of a ZPL job, its rows in ZPL's compressed hex, as wide as the job's
// print width (^PW).
QImage zplGraphic(const QByteArray& job);

// The GW graphics of an EPL2 job, in a label as wide as its q command and as long as its rows reach.
QImage eplGraphic(const QByteArray& job);
