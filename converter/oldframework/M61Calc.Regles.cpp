/*
 * Converts the calculator's window position to and from a small text file, and its amount to the
 * text of an edit. Positions are stored relative to the screen size, so a file saved at one
 * resolution still fits another. Reading and writing build the path with the same function, and a
 * missing or malformed file simply gives no position.
 */
#include "M61Calc.Regles.h"

#include "DataServer.h"
#include "M61VGLOB.h"
#include "OldUtilities.h"

#include <QStringList>

namespace {

const QString cCapcaleraPosicioCalculadora = QStringLiteral("PARAMETROS CALCULADORA V1");

}  // namespace

QString NomFitxerPosicioCalculadora(const QString& parExtensio)
{
    if (!M61GLOB || M61GLOB->CarpetaDadesComunes.isEmpty())
        return {};
    QString carpeta = M61GLOB->CarpetaDadesComunes;
    if (!carpeta.endsWith(u'\\'))
        carpeta += u'\\';
    // The module keeps no terminal letter: every terminal shares the blank letter's file.
    return carpeta + QStringLiteral("m61pcal") + parExtensio;
}

std::optional<QPoint> PosicioCalculadoraDeFitxer(const QByteArray& parContingut, const QSize& parPantalla,
                                                 const QSize& parFinestra)
{
    // Only the first 99 bytes count. Dropping the line feeds and splitting at the carriage returns
    // leaves the header, left and top as the first three entries.
    QString text = QString::fromLatin1(parContingut.left(99));
    text.remove(u'\n');
    const QStringList linies = text.split(u'\r');
    if (linies.size() < 3 || linies.at(0).trimmed().toUpper() != cCapcaleraPosicioCalculadora)
        return std::nullopt;
    bool okLeft = false, okTop = false;
    const qint64 left = linies.at(1).trimmed().toLongLong(&okLeft);
    const qint64 top = linies.at(2).trimmed().toLongLong(&okTop);
    if (!okLeft || !okTop)
        return std::nullopt;
    // The product is made in 64 bits before dividing: 50000 on a screen 1920 wide gives 960.
    const int x = int(left * parPantalla.width() / 100000);
    const int y = int(top * parPantalla.height() / 100000);
    const int w = parFinestra.width(), h = parFinestra.height();
    if (!(40 - w < x && x < parPantalla.width() + w - 40 && 40 - h < y && y < parPantalla.height() + h - 40))
        return std::nullopt;
    return QPoint(x, y);
}

QByteArray ContingutFitxerPosicioCalculadora(const QPoint& parPosicio, const QSize& parPantalla)
{
    // A screen without width stores 0 rather than dividing by it. Both directions cut the
    // fraction, so a position can come back one pixel off: 1 on 1920 is stored as 52 and read as
    // 0.
    const qint64 left = parPantalla.width() > 0 ? qint64(parPosicio.x()) * 100000 / parPantalla.width() : 0;
    const qint64 top = parPantalla.height() > 0 ? qint64(parPosicio.y()) * 100000 / parPantalla.height() : 0;
    return (cCapcaleraPosicioCalculadora + QStringLiteral("\r\n%1\r\n%2\r\n").arg(left).arg(top)).toLatin1();
}

std::optional<QPoint> LlegeixPosicioCalculadora(const QSize& parPantalla, const QSize& parFinestra)
{
    const QString nom = NomFitxerPosicioCalculadora(QStringLiteral(".txt"));
    QByteArray contingut;
    if (nom.isEmpty() || !CarregaFitxerAStream(nom, contingut))
        return std::nullopt;
    return PosicioCalculadoraDeFitxer(contingut, parPantalla, parFinestra);
}

bool GravaPosicioCalculadora(const QPoint& parPosicio, const QSize& parPantalla)
{
    // Written as the reading finds it: a file of the other case is replaced, not doubled.
    QString nom = NomFitxerPosicioCalculadora(QStringLiteral(".TXT"));
    if (nom.isEmpty())
        return false;
    const QString existent = NomFitxerPosicioCalculadora(QStringLiteral(".txt"));
    QByteArray antic;
    // The content read is not used; the reading only tells whether a file exists.
    if (CarregaFitxerAStream(existent, antic)) {
        const QString local = CamiLocalExistent(existent);
        // The old path is cut at its last backslash and the local one at its last slash, so only
        // the file's name is taken from the disk.
        const QString carpeta = nom.left(nom.lastIndexOf(u'\\') + 1);
        nom = carpeta + local.mid(local.lastIndexOf(u'/') + 1);
    }
    return GravaStreamAFitxer(nom, ContingutFitxerPosicioCalculadora(parPosicio, parPantalla));
}

QString TextEditDeCalculadora(qint64 parImport, int parDecimals, int parMaxLength)
{
    const double valor = double(parImport) / 10000.0;
    // The width is only a minimum and its padding is trimmed off, so it never shortens a number.
    // The clamp keeps a short edit from giving a negative width.
    const int amplada = parDecimals == 0 ? parMaxLength : parMaxLength - parDecimals - 1;
    // The platform's format writes the settings' decimal separator.
    const QString text = QString::asprintf("%*.*f", std::max(amplada, 0), parDecimals, valor)
                             .trimmed()
                             .replace(u'.', m61::SeparadorDecimal());
    // The size check decides alone: 12345000 with 2 decimals gives 1234.50, which fits a length of
    // 7 but comes back empty for 6.
    return text.size() > parMaxLength ? QString() : text;
}
