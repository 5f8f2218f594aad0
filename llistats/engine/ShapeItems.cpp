/*
 * Prints the straight lines and framed shapes of a report, either as drawing calls on a canvas or
 * as text records on the export stream, and writes and reads back their properties by name. Both
 * print methods start in ComencaImpressio, which refuses a missing report, diverts a serialised
 * export to the record writer and otherwise tells whether there is something to draw on. Frames
 * come from Marc, already zoomed, and pens from PlomaDeGruix. The lists of names are indexed with
 * the enumeration values, so lists and enumerations have to keep the same order.
 */
#include "ShapeItems.h"

#include "CodePages.h"
#include "Llistats.Motor.Informe.h"
#include "TextItems.h"

namespace {

// Property names by enumeration value, used for writing and for reading back. A new value needs
// its name at the same position: tLLfrcCirculo is 2 and takes the third entry of kNomsForma.
const QStringList kNomsOrientacioLinea = {"tLLolHorizontal", "tLLolVertical", "tLLolDiagonal", "tLLolContraDiagonal"};
const QStringList kNomsEstil = {"tLLelSolido", "tLLelTrazos", "tLLelPuntos", "tLLelTrazoPunto",
                                "tLLelTrazoPuntoPunto"};
const QStringList kNomsForma = {"tLLfrcRectangulo", "tLLfrcRectanguloRedondeado", "tLLfrcCirculo"};
const QStringList kNomsRelleno = {"tLLrrcTransparente", "tLLrrcRelleno", "tLLrrcLineasH", "tLLrrcLineasV",
                                  "tLLrrcLineasD1",     "tLLrrcLineasD2", "tLLrrcRejilla", "tLLrrcRejillaD"};

// Words of the serialised record, picked by the same enumeration values as the property names
// above but independent of them: tLLfrcCirculo is written here as "cercle".
const QStringList kEstilsJSON = {"solid", "dash", "dot", "dashDot", "dashDotDot"};
const QStringList kOrientacionsJSON = {"H", "V", "D", "C"};
const QStringList kFormesJSON = {"rectangle", "rectangleArrodonit", "cercle"};

// Drawing only on canvases; CSV, TXT and spreadsheets get nothing from these items.
bool potDibuixar(const tLLInforme* parInforme, const tLLCanvas* parCanvas)
{
    // A null canvas also gives false, so the print methods may dereference the canvas once this
    // has returned true.
    return parCanvas && EsDestiDibuix(parInforme->TipusDestiImpressio);
}

void escriuSerialitzat(tLLInforme* parInforme, const QByteArray& parObjecte)
{
    // Without an export stream the record is dropped silently; it is not an error.
    if (parInforme->ExportStream)
        parInforme->ExportStream->write(parObjecte);
}

// What a shape's printing does first: none without its report; on a serialised export the
// shape's record is written in place of a drawing. True when the shape is to be drawn.
template <class tForma>
bool ComencaImpressio(const tForma& parForma, tLLInforme* parInforme, const tLLCanvas* parCanvas,
                      const tLLTamanyPlana& parArea)
{
    // Checked before anything else because the destination is read from the report.
    if (!parInforme)
        throw ELLError(parForma.NomClasse() + QStringLiteral(".Imprimir sin TLLInforme"));
    if (parInforme->TipusDestiImpressio == tLLTDIExporSerialitzat) {
        escriuSerialitzat(parInforme, parForma.ExportaSerialitzat(parArea));
        return false;
    }
    return potDibuixar(parInforme, parCanvas);
}

}  // namespace

tLLPloma PlomaDeGruix(int parGrosorMm1000, quint32 parColor, tLLEstiloLinea parEstil)
{
    tLLPloma pen;
    pen.Color = parColor;
    // The cast relies on the pen styles being numbered like the line styles.
    pen.Estil = tLLEstilPloma(parEstil);
    // The items' initial thickness of 300 falls in this band, so an untouched line is one pixel
    // wide. Outside it the thousandths of a millimetre are converted as if they were centimetres,
    // then divided by 10 (millimetres to centimetres) and by 1000: a value of 1000, which is 1 mm,
    // gives about 56 twips.
    if (parGrosorMm1000 >= 250 && parGrosorMm1000 <= 350)
        pen.AmpladaTwips = 0;
    else
        pen.AmpladaTwips = CmATwips(double(parGrosorMm1000)) / 10 / 1000;  // 0: one pixel, as a pen of width 0
    return pen;
}

// --- Line --------------------------------------------------------------------------------

tLLLinea::tLLLinea(QObject* parOwner) : tLLfItem(parOwner)
{
    WidthCm = 2;
    HeightCm = 0.3;
}

void tLLLinea::Imprimir(tLLInforme* parInforme, tLLCanvas* parCanvas, const tLLTamanyPlana& parArea, int parZoom,
                        bool)
{
    if (!ComencaImpressio(*this, parInforme, parCanvas, parArea))
        return;
    tLLCanvas* canvas = parCanvas;
    // Under manual ruling a ruled line is printed only while the report's ruling is on, and goes
    // to the separate preview canvas when there is one. Without manual ruling it is drawn like the
    // others. A serialised export has already returned above, so there the line's record is
    // written whatever the ruling.
    if (LineaDePautat && parInforme->PautatManual) {
        if (!parInforme->Pautat)
            return;
        if (parInforme->CanvasPautatPreview)
            canvas = parInforme->CanvasPautatPreview;
    }
    // The frame must be computed after the canvas is chosen, since it is measured on the canvas
    // that receives the line.
    const QRect r = Marc(*canvas, parArea, parZoom);
    const tLLPloma pen = PlomaDeGruix(GrosorLineaMm1000, ColorLinea, EstiloLinea);
    // Corners are built from left plus width because QRect::right() is one less: a frame at 10
    // with width 100 ends here at 110, not 109.
    const QPoint topRight(r.left() + r.width(), r.top());
    const QPoint bottomLeft(r.left(), r.top() + r.height());
    const QPoint bottomRight(r.left() + r.width(), r.top() + r.height());
    switch (OrientacionLinea) {
    // A horizontal line runs along the top edge of the frame and a vertical one along the left
    // edge, so the other dimension of the item does not move them.
    case tLLolHorizontal:
        canvas->DrawLine(r.topLeft(), topRight, pen);
        break;
    case tLLolVertical:
        canvas->DrawLine(r.topLeft(), bottomLeft, pen);
        break;
    case tLLolDiagonal:
        canvas->DrawLine(r.topLeft(), bottomRight, pen);
        break;
    case tLLolContraDiagonal:
        canvas->DrawLine(topRight, bottomLeft, pen);
        break;
    }
}

// Positions are absolute, the area's origin plus the item's own, in centimetres and without zoom.
// The record starts with a comma, so it reads as one more entry after what the stream already
// holds.
QByteArray tLLLinea::ExportaSerialitzat(const tLLTamanyPlana& parArea) const
{
    const QString object = ObjecteJSON({{"tipus", QStringLiteral("linia")},
                                        {"left", NumeroSerialitzat(parArea.LeftCm + LeftCm)},
                                        {"top", NumeroSerialitzat(parArea.TopCm + TopCm)},
                                        {"width", NumeroSerialitzat(WidthCm)},
                                        {"height", NumeroSerialitzat(HeightCm)},
                                        {"thick", QString::number(GrosorLineaMm1000)},
                                        {"linec", u'#' + ColorSerialitzat(ColorLinea)},
                                        {"style", kEstilsJSON.at(EstiloLinea)},
                                        {"orie", kOrientacionsJSON.at(OrientacionLinea)}});
    return CodificaTexteAnsi(QStringLiteral(",\r\n") + object + QStringLiteral("\r\n"));
}

// The last argument of these calls is the property's default. It has to match the member's initial
// value in the class, because a property left out of the stream keeps that initial value on
// loading.
void tLLLinea::EscriuPropietats(tLLEscriptorPropietats& parEscriptor) const
{
    tLLComponent::EscriuPropietats(parEscriptor);
    parEscriptor.Texte(QStringLiteral("FormulaCondicionImpresion"), FormulaCondicionImpresion);
    escriuComuns(parEscriptor, false);
    // No stream default: always written.
    parEscriptor.Identificador(QStringLiteral("OrientacionLinea"), kNomsOrientacioLinea.at(OrientacionLinea), QString());
    parEscriptor.Identificador(QStringLiteral("EstiloLinea"), kNomsEstil.at(EstiloLinea), kNomsEstil.at(0));
    parEscriptor.Enter(QStringLiteral("GrosorLineaMm1000"), GrosorLineaMm1000, 300);
    parEscriptor.Color(QStringLiteral("ColorLinea"), ColorLinea, kLLColorNegre);
}

// Handles the line's own names, spelled as EscriuPropietats writes them, and passes the others to
// llegeixComuns, whose result tells the caller whether the name was known.
bool tLLLinea::LlegeixPropietat(const QString& parNom, const tLLValorStream& parValor)
{
    if (parNom == QLatin1String("OrientacionLinea"))
        OrientacionLinea = tLLOrientacionLinea(ValorEnumeracio(kNomsOrientacioLinea, parValor));
    else if (parNom == QLatin1String("EstiloLinea"))
        EstiloLinea = tLLEstiloLinea(ValorEnumeracio(kNomsEstil, parValor));
    else if (parNom == QLatin1String("GrosorLineaMm1000"))
        GrosorLineaMm1000 = qint32(parValor.ComEnter());
    else if (parNom == QLatin1String("ColorLinea"))
        ColorLinea = parValor.ComColor();
    else
        return llegeixComuns(parNom, parValor);
    return true;
}

// --- Shape -------------------------------------------------------------------------------

tLLFigura::tLLFigura(QObject* parOwner) : tLLfItem(parOwner)
{
    // Size and background belong to the base item, so they get their starting values here. White
    // is also the default that EscriuPropietats gives for ColorFondo; change both together.
    WidthCm = 2;
    HeightCm = 2;
    ColorFondo = kLLColorBlanc;
}

void tLLFigura::Imprimir(tLLInforme* parInforme, tLLCanvas* parCanvas, const tLLTamanyPlana& parArea, int parZoom,
                         bool)
{
    if (!ComencaImpressio(*this, parInforme, parCanvas, parArea))
        return;
    const QRect r = Marc(*parCanvas, parArea, parZoom);
    const tLLPloma pen = PlomaDeGruix(GrosorLineaMm1000, ColorLinea, EstiloLinea);
    tLLPinzell brush;
    brush.Color = ColorFondo;
    // As with the pen, the cast needs brush styles numbered like tLLFiguraRelleno.
    brush.Estil = tLLEstilPinzell(Relleno);
    QSize corner;
    tLLFormaCanvas shape = tllFormaRectangle;
    if (Forma == tLLfrcRectanguloRedondeado) {
        shape = tllFormaRectangleArrodonit;
        // The corner is a quarter of the shorter side, the same both ways: a 200 by 80 frame gets
        // 20 by 20. As it comes from the zoomed frame, the rounding keeps its proportion at other
        // zooms. The other shapes pass a default QSize.
        const int side = std::min(r.width(), r.height()) / 4;
        corner = QSize(side, side);
    } else if (Forma == tLLfrcCirculo) {
        shape = tllFormaEllipse;
    }
    parCanvas->DrawShape(shape, r, corner, pen, brush);
}

// Laid out like the line's record, with the form in place of the orientation and the background
// colour added.
QByteArray tLLFigura::ExportaSerialitzat(const tLLTamanyPlana& parArea) const
{
    const QString object = ObjecteJSON({{"tipus", QStringLiteral("figura")},
                                        {"forma", kFormesJSON.at(Forma)},
                                        {"left", NumeroSerialitzat(parArea.LeftCm + LeftCm)},
                                        {"top", NumeroSerialitzat(parArea.TopCm + TopCm)},
                                        {"width", NumeroSerialitzat(WidthCm)},
                                        {"height", NumeroSerialitzat(HeightCm)},
                                        {"thick", QString::number(GrosorLineaMm1000)},
                                        {"linec", u'#' + ColorSerialitzat(ColorLinea)},
                                        {"style", kEstilsJSON.at(EstiloLinea)},
                                        {"backgc", ColorSerialitzat(ColorFondo)}});
    return CodificaTexteAnsi(QStringLiteral(",\r\n") + object + QStringLiteral("\r\n"));
}

void tLLFigura::EscriuPropietats(tLLEscriptorPropietats& parEscriptor) const
{
    tLLComponent::EscriuPropietats(parEscriptor);
    parEscriptor.Texte(QStringLiteral("FormulaCondicionImpresion"), FormulaCondicionImpresion);
    escriuComuns(parEscriptor, false);
    parEscriptor.Enter(QStringLiteral("GrosorLineaMm1000"), GrosorLineaMm1000, 300);
    parEscriptor.Color(QStringLiteral("ColorLinea"), ColorLinea, kLLColorNegre);
    parEscriptor.Color(QStringLiteral("ColorFondo"), ColorFondo, kLLColorBlanc);
    parEscriptor.Identificador(QStringLiteral("EstiloLinea"), kNomsEstil.at(EstiloLinea), kNomsEstil.at(0));
    parEscriptor.Identificador(QStringLiteral("Forma"), kNomsForma.at(Forma), kNomsForma.at(0));
    // The empty default makes the fill be written always, like the line's orientation.
    parEscriptor.Identificador(QStringLiteral("Relleno"), kNomsRelleno.at(Relleno), QString());
}

// Mirrors the names written above; the remaining ones are left to llegeixComuns.
bool tLLFigura::LlegeixPropietat(const QString& parNom, const tLLValorStream& parValor)
{
    if (parNom == QLatin1String("GrosorLineaMm1000"))
        GrosorLineaMm1000 = qint32(parValor.ComEnter());
    else if (parNom == QLatin1String("ColorLinea"))
        ColorLinea = parValor.ComColor();
    else if (parNom == QLatin1String("ColorFondo"))
        ColorFondo = parValor.ComColor();
    else if (parNom == QLatin1String("EstiloLinea"))
        EstiloLinea = tLLEstiloLinea(ValorEnumeracio(kNomsEstil, parValor));
    else if (parNom == QLatin1String("Forma"))
        Forma = tLLFiguraForma(ValorEnumeracio(kNomsForma, parValor));
    else if (parNom == QLatin1String("Relleno"))
        Relleno = tLLFiguraRelleno(ValorEnumeracio(kNomsRelleno, parValor));
    else
        return llegeixComuns(parNom, parValor);
    return true;
}
