#include "M72.Finestres.Icons.h"

tM72ArrayDeficinioIconos DefinicionsIconesFramework(QString& parCadenaDefecte)
{
    parCadenaDefecte.clear();
    return {{1016, 0, 1}, {1019, 0, 3}, {1043, 0, 2}, {1045, 0, 4}, {1041, 0, 5}, {1044, 0, 7}, {1050, 0, 6}};
}

QString DonaCadenaIconesUsada(const QString& parCadenaUsuari, const QString& parCadenaDefecte)
{
    return parCadenaUsuari.size() >= parCadenaDefecte.size() ? parCadenaUsuari : parCadenaDefecte;
}

int DonaNumeroBitmapTile(const QString& parCadena, int parTile)
{
    const qsizetype inici = 2 * parTile - 8;  // characters 2n-7 and 2n-6, counted from 1
    bool ok = false;
    const int numero = parCadena.mid(inici, 2).trimmed().toInt(&ok);
    return ok ? numero : 0;
}

const tM72DeficinioIcono* BuscaDefinicioBitmap(const tM72ArrayDeficinioIconos& parDefinicions, int parNumeroBitmap)
{
    for (const tM72DeficinioIcono& definicio : parDefinicions)
        if (definicio.NumeroBitmap == parNumeroBitmap)
            return &definicio;
    return nullptr;
}

const tM72DeficinioIcono* BuscaDefinicioComanda(const tM72ArrayDeficinioIconos& parDefinicions, int parComanda)
{
    for (const tM72DeficinioIcono& definicio : parDefinicions)
        if (definicio.TagAccess == parComanda)
            return &definicio;
    return nullptr;
}

QString NomGlyphTile(int parNumeroBitmap)
{
    return QStringLiteral("BOTON") + QString::number(parNumeroBitmap + 100).right(2);
}

QString PosaBitmapTile(const QString& parCadena, int parTile, int parNumeroBitmap)
{
    QString cadena = parCadena.leftJustified(cLlargadaCadenaIcones, QLatin1Char(' '), true);
    // No picture (the chooser's -1) leaves the tile empty with "00", digits as the string holds.
    const int numero = parNumeroBitmap < 0 ? 0 : parNumeroBitmap;
    cadena.replace(2 * parTile - 8, 2, QStringLiteral("%1").arg(numero, 2, 10, QLatin1Char('0')).right(2));
    return cadena;
}

int DonaTileInici(const QString& parCadena)
{
    const QString prefix = parCadena.left(2);
    for (int n = 1; n <= 8; ++n)
        if (prefix == QStringLiteral("0%1").arg(n))
            return n + 4;
    return 0;
}

QString DonaCaptionTile(const QString& parText, const QString& parHint,
                        const std::function<int(const QString&)>& parAmplada)
{
    QString caption = parHint.trimmed();
    if (caption.isEmpty())
        caption = QString(parText).remove(QLatin1Char('&'));
    bool tallada = false;
    while (!caption.isEmpty() && parAmplada(caption) >= 125) {
        caption.chop(1);
        tallada = true;
    }
    return tallada ? caption + QLatin1Char('.') : caption;
}

int DonaComandaAExecutar(const tM72ArrayDeficinioIconos& parDefinicions, int parComanda, bool parCtrl, bool parShift)
{
    if (parShift)
        return 0;
    if (!parCtrl)
        return parComanda;
    const tM72DeficinioIcono* definicio = BuscaDefinicioComanda(parDefinicions, parComanda);
    return definicio ? definicio->TagAccessCTRL : 0;
}

int DonaTileTecla(int parTeclaF, bool parFillaActiva, bool parTileVisibleiActiu)
{
    if (parTeclaF < cPrimerTile || parTeclaF > cDarrerTile || parFillaActiva || !parTileVisibleiActiu)
        return 0;
    return parTeclaF;
}
