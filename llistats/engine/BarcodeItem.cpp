/*
 * Prints a barcode item by turning its value into a vector symbol and stretching that over the
 * item's frame. Imprimir picks the value, a fixed sample in the designer or the evaluated Formula
 * in a report, and passes it to the encoder held in OnGeneraCodiBarres. DibuixaSimbolCodiBarres
 * then draws the returned symbol, with MapaSimbol converting symbol units to device pixels for the
 * four rotations. The encoder is shared global state and must be installed before printing, or
 * nothing is drawn. The properties are saved and loaded by name, the kind of symbol included.
 */
#include "BarcodeItem.h"

#include "Llistats.Motor.Avaluador.h"
#include "Llistats.Motor.Informe.h"
#include "RecordSource.h"
#include "ShapeItems.h"

#include <QDebug>

#include <cmath>

tLLGeneraCodiBarres OnGeneraCodiBarres;

const QStringList& NomsTipoCodigoBarras()
{
    // The position in this list is the enumeration's value: writing indexes it with
    // TipoCodigoBarras and reading casts the position found back to the enumeration. A new kind
    // needs its name at the same place in both, and reordering one of them alone would change what
    // saved names mean.
    static const QStringList names = {
        "tLLtcbEAN8",       "tLLtcbEAN13",        "tLLtcbEAN128",         "tLLtcbCode39Std",
        "tLLtcbCode39Ext",  "tLLtcbCode93Std",    "tLLtcbCode93Ext",      "tLLtcbCode128",
        "tLLtcbInterleaved25", "tLLtcbInterleaved25Industrial", "tLLtcbInterleaved25Matriz", "tLLtcbCodabarr",
        "tLLtcbUPCA",       "tLLtcbUPCE0",        "tLLtcbUPCE1",          "tLLtcbCodePostNet",
        "tLLtcbPDF417",     "tLLtcbQR"};
    return names;
}

QString MostraCodiBarres(tLLtTipoCodigoBarras parTipus)
{
    switch (parTipus) {
    case tLLtcbEAN8:
        return QStringLiteral("84000002");
    case tLLtcbInterleaved25:
    case tLLtcbInterleaved25Industrial:
    case tLLtcbInterleaved25Matriz:
        return QStringLiteral("1234567890");
    case tLLtcbUPCA:
        return QStringLiteral("123456789012");
    case tLLtcbUPCE0:
    case tLLtcbUPCE1:
        return QStringLiteral("01234565");
    case tLLtcbCodePostNet:
        return QStringLiteral("12345678901");
    case tLLtcbPDF417:
        // 13 digits plus 40 times 11 give a sample of 453 characters.
        return QStringLiteral("8400000000000") + QStringLiteral("12345678901").repeated(40);
    case tLLtcbQR:
        return QStringLiteral("https://www.example.com/");
    default:
        return QStringLiteral("8400000000000");
    }
}

namespace {

// The upright symbol's point in the frame, for a counter-clockwise turn.
class MapaSimbol {
public:
    MapaSimbol(const QSizeF& parMida, const QRect& parMarc, tLLRotacion parRotacio)
        : fMida(parMida), fMarc(parMarc), fRotacio(parRotacio)
    {
        // At a quarter turn the symbol's height runs along the frame's width, so the sides swap
        // before the scales are taken. A 100 x 50 symbol at 90 degrees in a 50 x 100 frame gets
        // scale 1 on both axes.
        const bool quarter = parRotacio == tLLr90 || parRotacio == tLLr270;
        const double w = quarter ? parMida.height() : parMida.width();
        const double h = quarter ? parMida.width() : parMida.height();
        fEscalaX = w > 0 ? parMarc.width() / w : 0;
        fEscalaY = h > 0 ? parMarc.height() / h : 0;
    }

    // Turns the point in symbol units first and scales afterwards, because the scales belong to
    // the frame's axes. With a 100 x 50 symbol at 90 degrees, the top left (0, 0) goes to (0, 100)
    // and the top right (100, 0) to (0, 0), so the top edge ends up on the left, read upwards.
    QPointF punt(const QPointF& p) const
    {
        const double W = fMida.width();
        const double H = fMida.height();
        QPointF r;
        switch (fRotacio) {
        case tLLr0:
            r = p;
            break;
        case tLLr90:
            r = QPointF(p.y(), W - p.x());
            break;
        case tLLr180:
            r = QPointF(W - p.x(), H - p.y());
            break;
        case tLLr270:
            r = QPointF(H - p.y(), p.x());
            break;
        }
        return QPointF(fMarc.left() + r.x() * fEscalaX, fMarc.top() + r.y() * fEscalaY);
    }

    // Rounds positions, not widths, so two bars that share an edge in the symbol also share it in
    // pixels and rounding errors do not add up across the code.
    QPoint enter(const QPointF& p) const
    {
        const QPointF q = punt(p);
        return QPoint(int(std::lround(q.x())), int(std::lround(q.y())));
    }

    // A length along the symbol's height on the device.
    double alcada(double parLongitud) const
    {
        return parLongitud * (fRotacio == tLLr90 || fRotacio == tLLr270 ? fEscalaX : fEscalaY);
    }

private:
    QSizeF fMida;
    QRect fMarc;
    tLLRotacion fRotacio;
    double fEscalaX = 0;
    double fEscalaY = 0;
};

}  // namespace

void DibuixaSimbolCodiBarres(const tLLSimbolCodiBarres& parSimbol, tLLCanvas& parCanvas, const QRect& parMarc,
                             tLLRotacion parRotacio)
{
    // Past this point the sizes are positive, so both scales are real ones and not the zero
    // fallback.
    if (parSimbol.Mida.isEmpty() || parMarc.isEmpty())
        return;
    const MapaSimbol map(parSimbol.Mida, parMarc, parRotacio);
    for (const QRectF& bar : parSimbol.Rectangles) {
        // A turn can swap the corners, hence the normalising. Unturned, a bar from x 10 to x 13
        // has a QRect width of 4 and is filled 3 pixels wide, which leaves pixel 13 to whatever
        // starts there.
        const QRect r = QRect(map.enter(bar.topLeft()), map.enter(bar.bottomRight())).normalized();
        // QRect's own right edge is one short of the far corner.
        parCanvas.FillRect(QRect(r.topLeft(), QSize(r.width() - 1, r.height() - 1)), kLLColorNegre);
    }
    const tLLPloma noPen{kLLColorNegre, 0, tllPlomaSolida};
    for (const auto& hexagon : parSimbol.Hexagons) {
        QPolygon points;
        const double radius = hexagon.Diametre / 2;
        for (int i = 0; i < 6; ++i) {
            // The first corner lies at 90 degrees, so the upright hexagon stands on a point, and
            // Diametre is measured from corner to opposite corner. Mapping the corners one by one
            // makes the shape follow the rotation.
            const double angle = M_PI / 3 * i + M_PI / 2;
            points << map.enter(hexagon.Centre + QPointF(radius * std::cos(angle), radius * std::sin(angle)));
        }
        parCanvas.DrawPolygon(points, noPen, tLLPinzell{kLLColorNegre, tllPinzellSolid});
    }
    // List order matters: these are filled discs, so a ring comes from a background disc painted
    // over a larger black one that precedes it.
    for (const auto& circle : parSimbol.Cercles) {
        const double radius = circle.Diametre / 2;
        const QRect r = QRect(map.enter(circle.Centre - QPointF(radius, radius)),
                              map.enter(circle.Centre + QPointF(radius, radius)))
                            .normalized();
        const quint32 color = circle.ColorFons ? kLLColorBlanc : kLLColorNegre;
        parCanvas.DrawShape(tllFormaEllipse, r, QSize(), tLLPloma{color, 0, tllPlomaSolida},
                            tLLPinzell{color, tllPinzellSolid});
    }
    for (const auto& text : parSimbol.Textos) {
        tLLFont font;
        const double pixels = map.alcada(text.Mida);
        // Pixels to points, at least 1: 40 pixels at 300 dpi are 9.6, rounded to 10.
        font.Size = std::max(1, int(std::lround(pixels * 72.0 / parCanvas.DpiY())));
        const int width = parCanvas.TextWidth(text.Texte, font);
        const int height = int(std::lround(pixels * 1.2));
        if (parRotacio == tLLr0) {
            const QPoint base = map.enter(text.Base);
            parCanvas.DrawText(QRect(base.x() - width / 2 - 1, base.y() - int(std::lround(pixels)), width + 2, height),
                               text.Texte, font, tllTextCenter | tllTextNoPrefix | tllTextNoClip);
            continue;
        }
        // The baseline's start: half the text's width before its centre, along the turned line.
        const QPointF centre = map.punt(text.Base);
        // Relies on the rotation's value being the number of quarter turns. For a text 60 pixels
        // wide at 90 degrees the direction is (0, -1), so the start lies 30 pixels below the
        // centre and the text runs upwards.
        const double angle = int(parRotacio) * 90 * M_PI / 180;
        const QPointF start = centre - QPointF(std::cos(angle), -std::sin(angle)) * (width / 2.0);
        parCanvas.DrawTextRotated(QPoint(int(std::lround(start.x())), int(std::lround(start.y()))), text.Texte, font,
                                  int(parRotacio) * 90);
    }
}

tLLCodigoBarras::tLLCodigoBarras(QObject* parOwner) : tLLfItem(parOwner)
{
    WidthCm = 4;
    HeightCm = 2.5;
}

QVariant tLLCodigoBarras::Avalua(tLLInforme* parInforme)
{
    try {
        // OblidaExpressions sets both indexes back to -1.
        return parInforme->AvaluaFormulaCamp(Formula, Formula_NumExpressio, fIndexColumnaQuery);
    } catch (const EM72Error& error) {
        parInforme->RegistraErrorItem(QStringLiteral("tLLCodigoBarras ") + Formula, error.Missatge());
        return {};
    }
}

void tLLCodigoBarras::Imprimir(tLLInforme* parInforme, tLLCanvas* parCanvas, const tLLTamanyPlana& parArea,
                               int parZoom, bool parDisseny)
{
    if (!parInforme)
        throw ELLError(QStringLiteral("tLLCodigoBarras.Imprimir sin TLLInforme"));
    if (!parCanvas || !EsDestiDibuix(parInforme->TipusDestiImpressio))
        return;
    const QRect frame = Marc(*parCanvas, parArea, parZoom);
    // An out-of-range kind is drawn as the nearest valid one, which requires tLLtcbQR to stay last
    // in the enumeration.
    const int kind = std::clamp(int(TipoCodigoBarras), 0, int(tLLtcbQR));
    QString value = MostraCodiBarres(tLLtTipoCodigoBarras(kind));
    // The designer keeps the sample and never evaluates the formula. In a report the sample is
    // dropped first, so an empty formula or a NULL value prints nothing instead of a false code.
    if (!parDisseny) {
        value.clear();
        if (!Formula.isEmpty()) {
            const QVariant v = Avalua(parInforme);
            if (v.isValid() && !v.isNull())
                value = v.toString();
        }
    }
    value = value.trimmed();
    if (value.isEmpty() || !OnGeneraCodiBarres)
        return;
    try {
        // The encoder runs to its end before drawing starts, so a refused value leaves no
        // half-drawn symbol.
        DibuixaSimbolCodiBarres(OnGeneraCodiBarres(tLLtTipoCodigoBarras(kind), value, MostrarTextoCodigo), *parCanvas,
                                frame, Rotacion);
    } catch (const EM72Error& error) {
        // A value that the symbology refuses prints nothing; the report goes on.
        qWarning().noquote() << "Informe: código de barras" << value << ":" << error.Missatge();
    }
}

void tLLCodigoBarras::OblidaExpressions()
{
    tLLfItem::OblidaExpressions();
    Formula_NumExpressio = -1;
    fIndexColumnaQuery = -1;
}

void tLLCodigoBarras::EscriuPropietats(tLLEscriptorPropietats& parEscriptor) const
{
    tLLComponent::EscriuPropietats(parEscriptor);
    parEscriptor.Texte(QStringLiteral("FormulaCondicionImpresion"), FormulaCondicionImpresion);
    parEscriptor.Texte(QStringLiteral("Formula"), Formula);
    parEscriptor.Identificador(QStringLiteral("TipoCodigoBarras"), NomsTipoCodigoBarras().at(TipoCodigoBarras),
                               NomsTipoCodigoBarras().at(tLLtcbEAN13));
    // The defaults given here, true and EAN13 above, repeat the members' initial values in the
    // class and have to change together with them.
    parEscriptor.Boolea(QStringLiteral("MostrarTextoCodigo"), MostrarTextoCodigo, true);
    escriuComuns(parEscriptor, true);
}

// True means the name was consumed; names not handled here go to llegeixComuns, whose answer is
// returned.
bool tLLCodigoBarras::LlegeixPropietat(const QString& parNom, const tLLValorStream& parValor)
{
    if (parNom == QLatin1String("Formula"))
        Formula = parValor.ComTexte();
    else if (parNom == QLatin1String("TipoCodigoBarras"))
        TipoCodigoBarras = tLLtTipoCodigoBarras(ValorEnumeracio(NomsTipoCodigoBarras(), parValor));
    else if (parNom == QLatin1String("MostrarTextoCodigo"))
        MostrarTextoCodigo = parValor.ComBoolea();
    else
        return llegeixComuns(parNom, parValor);
    return true;
}
