#pragma once

// What the old pop-up calculator keeps outside its window: the position file of the terminal
// ("m61pcal" in the common data folder: a header line and the left and top positions in
// hundred-thousandths of the screen) and the text a numeric edit gets back from it.

#include <QByteArray>
#include <QPoint>
#include <QSize>
#include <QString>

#include <optional>

// The position file's name with the extension given (".TXT" to write, ".txt" to read); empty
// while the module has no common data folder.
QString NomFitxerPosicioCalculadora(const QString& parExtensio);
// The position a file's content gives on a screen of that size, when its header is the
// calculator's and the window of that size would stay reachable (more than 40 pixels of it on
// the screen); none otherwise.
std::optional<QPoint> PosicioCalculadoraDeFitxer(const QByteArray& parContingut, const QSize& parPantalla,
                                                 const QSize& parFinestra);
QByteArray ContingutFitxerPosicioCalculadora(const QPoint& parPosicio, const QSize& parPantalla);
// Reads and writes the file of the terminal; false when it cannot be written.
std::optional<QPoint> LlegeixPosicioCalculadora(const QSize& parPantalla, const QSize& parFinestra);
bool GravaPosicioCalculadora(const QPoint& parPosicio, const QSize& parPantalla);

// The calculator's amount (ten-thousandths) as a numeric edit of that length and decimals
// shows it: "%<width>.<decimals>f" trimmed, or empty when it does not fit.
QString TextEditDeCalculadora(qint64 parImport, int parDecimals, int parMaxLength);
