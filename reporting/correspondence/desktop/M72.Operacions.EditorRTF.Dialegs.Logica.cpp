/*
 * Holds the rules of the RTF editor dialogs apart from their widgets: reading options into value
 * structs, keeping those structs consistent, computing the cell sample and writing the options
 * back. A dialog reads once, passes its struct through a rule whenever the user changes something,
 * and writes at the end. Page lengths travel as millimetre text and are converted to twips on
 * writing, while cell widths are twips throughout. The four cell sides share one index order, top,
 * bottom, left, right, in the key tables, the values and the drawing.
 */
#include "M72.Operacions.EditorRTF.Dialegs.Logica.h"

#include "RtfToolbarLogic.h"

#include <array>
#include <cmath>

namespace {

// An inch is 1440 twips or 2.54 cm, and 1440 / 2.54 gives 566.929.
constexpr double cTwipsPerCentimetre = 566.929;

// Indexed by side together with cClausColors, so both tables must keep the order of Costats and
// Colors.
const std::array<const char*, 4> cClausCostats = {"btnTop", "btnBottom", "btnLeft", "btnRight"};
const std::array<const char*, 4> cClausColors = {"btnTopColor", "btnBottomColor", "btnLeftColor", "btnRightColor"};

// Reads an option as a whole number. Text such as "12.7" fails toInt, is read as a double and
// rounds to 13; a missing or unreadable value gives the default.
int enter(const tM72Opcions& parOpcions, const char* parClau, int parPerDefecte)
{
    const QVariant valor = parOpcions.fBuscaValorOpcio(QLatin1String(parClau));
    bool ok = false;
    const int n = valor.toInt(&ok);
    if (ok)
        return n;
    const double d = valor.toDouble(&ok);
    return ok ? int(std::lround(d)) : parPerDefecte;
}

// Text is tested by hand because QVariant::toBool takes any string other than empty, "0" or
// "false" as true, so "N" would count as yes. Here "S", "TRUE" and "1" are true in any case, other
// text is false, and so is a missing option.
bool boolea(const tM72Opcions& parOpcions, const char* parClau)
{
    const QVariant valor = parOpcions.fBuscaValorOpcio(QLatin1String(parClau));
    if (valor.typeId() == QMetaType::QString) {
        const QString text = valor.toString().trimmed().toUpper();
        return text == QLatin1String("S") || text == QLatin1String("TRUE") || text == QLatin1String("1");
    }
    return valor.toBool();
}

// Millimetres as the edit shows them: whole numbers bare, a decimal with a comma.
QString textMilimetres(const QVariant& parValor)
{
    if (!parValor.isValid() || parValor.isNull())
        return QString();
    bool ok = false;
    // Going through text lets numbers and strings with a comma or a dot share one path: 210.0
    // shows as "210" and "12.5" as "12,5".
    const double mm = parValor.toString().trimmed().replace(u',', u'.').toDouble(&ok);
    if (!ok)
        return QString();
    if (mm == std::floor(mm))
        return QString::number(qint64(mm));
    return QString::number(mm, 'f', 1).replace(u'.', u',');
}

// A size of "0" counts as not given, so the paper rule replaces it just like an empty one.
bool midaBuida(const QString& parText)
{
    const QString text = parText.trimmed();
    return text.isEmpty() || text == QLatin1String("0");
}

// Mixes the colour with white: 100 percent keeps it, 0 gives white, and a channel of 0 at 50
// percent becomes 128. Percentages outside 0..100 are clamped.
QColor aclareix(const QColor& parColor, int parPercentatge)
{
    const double p = std::clamp(parPercentatge, 0, 100) / 100.0;
    auto canal = [p](int c) { return int(std::lround(255 - (255 - c) * p)); };
    return QColor(canal(parColor.red()), canal(parColor.green()), canal(parColor.blue()));
}

}  // namespace

// "297" gives 29.7 cm times 566.929, which rounds to 16838, and "210" gives 11906. Empty or
// unreadable text gives 0.
int TwipsDeMilimetresRTF(const QString& parText)
{
    bool ok = false;
    const double mm = parText.trimmed().replace(u',', u'.').toDouble(&ok);
    if (!ok)
        return 0;
    return int(std::lround(mm / 10.0 * cTwipsPerCentimetre));
}

tValorsPaginaRTF ValorsPaginaDesDeOpcions(const tM72Opcions& o)
{
    tValorsPaginaRTF v;
    // A missing paper means A4, and a number out of range is brought to the nearest known paper,
    // so the result is a valid combo index.
    v.Papel = std::clamp(enter(o, "Papel", paperA4), int(paperUsuari), int(paperContinu));
    if (v.Papel == paperUsuari) {
        v.Alto = textMilimetres(o.fBuscaValorOpcio(QStringLiteral("Alto")));
        v.Ancho = textMilimetres(o.fBuscaValorOpcio(QStringLiteral("Ancho")));
    }
    v.MostrarNumeroPagina = boolea(o, "Mostrar_Numero_Pagina");
    v.Orientacion = enter(o, "Orientacion", 0) == 1 ? 1 : 0;
    // Has to follow the reading of the orientation, which decides the default height and width
    // when the user-defined paper has none.
    AplicaReglaPaperRTF(v);
    v.MargenIzquierdo = textMilimetres(o.fBuscaValorOpcio(QStringLiteral("Margen_Izquierdo")));
    v.MargenDerecho = textMilimetres(o.fBuscaValorOpcio(QStringLiteral("Margen_Derecho")));
    v.MargenSuperior = textMilimetres(o.fBuscaValorOpcio(QStringLiteral("Margen_Superior")));
    v.MargenInferior = textMilimetres(o.fBuscaValorOpcio(QStringLiteral("Margen_Inferior")));
    return v;
}

// The user-defined paper is the one that carries a size; for the others both texts are emptied.
// Missing sizes are filled one by one with A4 measures turned to the orientation: a vertical page
// with height "300" and no width gets "210". Applying the rule twice changes nothing more.
void AplicaReglaPaperRTF(tValorsPaginaRTF& v)
{
    if (v.Papel != paperUsuari) {
        v.Alto.clear();
        v.Ancho.clear();
        return;
    }
    const bool vertical = v.Orientacion != 1;
    if (midaBuida(v.Alto))
        v.Alto = vertical ? QStringLiteral("297") : QStringLiteral("210");
    if (midaBuida(v.Ancho))
        v.Ancho = vertical ? QStringLiteral("210") : QStringLiteral("297");
}

tValorsPaginaRTF ValorsInicialsPaginaRTF()
{
    tValorsPaginaRTF v;
    v.Papel = paperA4;
    v.MostrarNumeroPagina = false;
    v.Orientacion = 0;
    v.MargenIzquierdo = QStringLiteral("7");
    v.MargenDerecho = QStringLiteral("7");
    v.MargenSuperior = QStringLiteral("10");
    v.MargenInferior = QStringLiteral("15");
    AplicaReglaPaperRTF(v);
    return v;
}

void EscriuOpcionsPaginaRTF(const tValorsPaginaRTF& v, tM72Opcions& o)
{
    o.fPosaValorOpcio(QStringLiteral("Papel"), v.Papel);
    // With a paper other than the user-defined one the texts are empty, so height and width are
    // written as 0.
    o.fPosaValorOpcio(QStringLiteral("Alto"), TwipsDeMilimetresRTF(v.Alto));
    o.fPosaValorOpcio(QStringLiteral("Ancho"), TwipsDeMilimetresRTF(v.Ancho));
    o.fPosaValorOpcio(QStringLiteral("Mostrar_Numero_Pagina"), v.MostrarNumeroPagina);
    o.fPosaValorOpcio(QStringLiteral("Orientacion"), v.Orientacion);
    o.fPosaValorOpcio(QStringLiteral("Margen_Izquierdo"), TwipsDeMilimetresRTF(v.MargenIzquierdo));
    o.fPosaValorOpcio(QStringLiteral("Margen_Derecho"), TwipsDeMilimetresRTF(v.MargenDerecho));
    o.fPosaValorOpcio(QStringLiteral("Margen_Superior"), TwipsDeMilimetresRTF(v.MargenSuperior));
    o.fPosaValorOpcio(QStringLiteral("Margen_Inferior"), TwipsDeMilimetresRTF(v.MargenInferior));
}

tValorsCeldaRTF ValorsCeldaDesDeOpcions(const tM72Opcions& o)
{
    tValorsCeldaRTF v;
    v.Punteado = boolea(o, "Punteado");
    // Dotted wins when the options ask for both, which keeps the two from being on together.
    v.Doble = boolea(o, "Doble") && !v.Punteado;
    v.Ancho = enter(o, "Ancho", 0);
    // A negative width is not an error: it becomes cNoDefinitRTF, which the dialog shows as an
    // empty edit. The spacing and the percentage are treated alike.
    if (v.Ancho < 0)
        v.Ancho = cNoDefinitRTF;
    v.Espacio = enter(o, "Espacio", 0);
    if (v.Espacio < 0)
        v.Espacio = cNoDefinitRTF;
    v.ColorSombra = std::clamp(enter(o, "ColorSombra", 0), 0, 15);
    // Without the key the percentage is 100, while a stored 0 is kept here and survives only if
    // the colour is 0 too.
    v.PorcentajeSombra = o.ExisteixOpcio(QStringLiteral("PorcentajeSombra")) ? enter(o, "PorcentajeSombra", 100) : 100;
    if (v.PorcentajeSombra < 0)
        v.PorcentajeSombra = cNoDefinitRTF;
    // A shaded cell without a percentage shows its whole colour.
    if (v.ColorSombra > 0 && v.PorcentajeSombra == 0)
        v.PorcentajeSombra = 100;
    for (int c = 0; c < 4; ++c) {
        v.Costats[c] = boolea(o, cClausCostats[c]);
        v.Colors[c] = enter(o, cClausColors[c], 0);
    }
    // The common switch can turn sides on but not off: when it is false, the four individual keys
    // stand.
    if (boolea(o, "btnAll"))
        for (bool& costat : v.Costats)
            costat = true;
    v.ColorTots = enter(o, "btnAllColor", 0);
    return v;
}

// Unlike the page options, widths go out in the unit they were read in, so these options can be
// read back by ValorsCeldaDesDeOpcions. The btnAll key is computed from the sides, not stored in
// the struct.
void EscriuOpcionsCeldaRTF(const tValorsCeldaRTF& v, tM72Opcions& o)
{
    o.fPosaValorOpcio(QStringLiteral("Punteado"), v.Punteado);
    o.fPosaValorOpcio(QStringLiteral("Doble"), v.Doble);
    o.fPosaValorOpcio(QStringLiteral("Ancho"), v.Ancho);
    o.fPosaValorOpcio(QStringLiteral("Espacio"), v.Espacio);
    o.fPosaValorOpcio(QStringLiteral("ColorSombra"), v.ColorSombra);
    o.fPosaValorOpcio(QStringLiteral("PorcentajeSombra"), v.PorcentajeSombra);
    o.fPosaValorOpcio(QStringLiteral("btnAll"), TotsCostatsRTF(v));
    o.fPosaValorOpcio(QStringLiteral("btnAllColor"), v.ColorTots);
    for (int c = 0; c < 4; ++c) {
        o.fPosaValorOpcio(QLatin1String(cClausCostats[c]), v.Costats[c]);
        o.fPosaValorOpcio(QLatin1String(cClausColors[c]), v.Colors[c]);
    }
}

// Unticking changes nothing but the flag, so a width reduced earlier is not restored.
void MarcaPunteadoRTF(tValorsCeldaRTF& v, bool parMarcat)
{
    v.Punteado = parMarcat;
    if (!parMarcat)
        return;
    v.Doble = false;
    // A dotted line is drawn one point wide at most.
    if (v.Ancho != cNoDefinitRTF && v.Ancho / 20 > 1)
        v.Ancho = 20;
}

// Switching double on turns dotted off but, unlike the dotted rule, leaves the width alone.
void MarcaDobleRTF(tValorsCeldaRTF& v, bool parMarcat)
{
    v.Doble = parMarcat;
    if (parMarcat)
        v.Punteado = false;
}

void TriaSombraRTF(tValorsCeldaRTF& v, int parIndex)
{
    // An index of -1, as from a combo without a selection, becomes 0, the case with no shading.
    v.ColorSombra = std::clamp(parIndex, 0, 15);
    if (v.ColorSombra == 0)
        v.PorcentajeSombra = 0;
    else if (v.PorcentajeSombra <= 0)
        // A colour over no percentage is the whole colour, as the text will show it.
        v.PorcentajeSombra = 100;
}

// The top side is flipped and the others copy it, so mixed sides become uniform: with top off and
// bottom on, all four go on, and the next call turns them all off.
void CommutaTotsCostatsRTF(tValorsCeldaRTF& v)
{
    v.Costats[costatTop] = !v.Costats[costatTop];
    for (int c = costatBottom; c <= costatRight; ++c)
        v.Costats[c] = v.Costats[costatTop];
}

bool TotsCostatsRTF(const tValorsCeldaRTF& v)
{
    return v.Costats[0] && v.Costats[1] && v.Costats[2] && v.Costats[3];
}

void TriaColorCostatRTF(tValorsCeldaRTF& v, int parCostat, int parIndex)
{
    // Indexes outside the 16 colours are ignored, and this is how the 16 returned by a dismissed
    // palette menu leaves the values unchanged.
    if (parIndex < 0 || parIndex >= 16)
        return;
    if (parCostat < 0) {
        v.ColorTots = parIndex;
        for (int& color : v.Colors)
            color = parIndex;
    } else if (parCostat < 4) {
        v.Colors[parCostat] = parIndex;
    }
}

// Turns the values into rectangles, colours and lines without painting, on a scale of one pixel
// per point. With parMarc on, sides that are off get a line as well, in their own colour and
// style.
tMostraCeldaRTF MostraCeldaRTF(const tValorsCeldaRTF& v, const QSize& parMida, const QSize& parMidaText, bool parMarc)
{
    tMostraCeldaRTF m;
    m.Fons = v.ColorSombra > 0 ? ColorPaletaRTF(v.ColorSombra) : QColor(Qt::white);
    // An undefined percentage leaves the palette colour at full strength; a percentage of 0 makes
    // it white.
    if (v.ColorSombra > 0 && v.PorcentajeSombra != cNoDefinitRTF)
        m.Fons = aclareix(m.Fons, v.PorcentajeSombra);
    // The text takes the inverse of the background, so it is black on white and changes along with
    // the shading.
    m.Text = QColor(255 - m.Fons.red(), 255 - m.Fons.green(), 255 - m.Fons.blue());
    // Whole points of spacing on both sides: 30 twips divide to 1 and add 2 pixels in all. A
    // negative value counts as 0.
    const int espai = 2 * (std::max(0, v.Espacio) / 20);
    const QSize caixa(parMidaText.width() + espai, 14 + espai);
    m.Caixa = QRect(QPoint((parMida.width() - caixa.width()) / 2, (parMida.height() - caixa.height()) / 2), caixa);
    // A side that is on stays visible: widths under 40 twips, zero included, give one pixel, and
    // 60 twips give 3.
    const int gruix = std::max(1, std::max(0, v.Ancho) / 20);
    const QRect& r = m.Caixa;
    // Each side's line and the direction "further out" for the double line.
    const std::array<std::pair<QLine, QPoint>, 4> costats = {{
        {QLine(r.left(), r.top(), r.right(), r.top()), QPoint(0, -1)},
        {QLine(r.left(), r.bottom(), r.right(), r.bottom()), QPoint(0, 1)},
        {QLine(r.left(), r.top(), r.left(), r.bottom()), QPoint(-1, 0)},
        {QLine(r.right(), r.top(), r.right(), r.bottom()), QPoint(1, 0)},
    }};
    for (int c = 0; c < 4; ++c) {
        if (!v.Costats[c] && !parMarc)
            continue;
        tLiniaMostraRTF linia;
        linia.Linia = costats[c].first;
        linia.Gruix = gruix;
        linia.Punteada = v.Punteado;
        // Colour index 0 or below means black here, without asking the palette.
        linia.Color = v.Colors[c] <= 0 ? QColor(Qt::black) : ColorPaletaRTF(v.Colors[c]);
        m.Linies << linia;
        if (v.Doble) {
            // The second line lies the thickness plus 2 further out. With thickness 1 that is 3,
            // so a top line from (10,5) to (50,5) gets a partner from (7,2) to (53,2). The extra
            // length makes the outer lines of neighbouring sides meet at the corners.
            const int d = gruix + 2;
            const QPoint fora = costats[c].second * d;
            // Longer by the same distance at both ends.
            const QPoint llarg = costats[c].second.x() == 0 ? QPoint(d, 0) : QPoint(0, d);
            tLiniaMostraRTF segona = linia;
            segona.Linia = QLine(linia.Linia.p1() + fora - llarg, linia.Linia.p2() + fora + llarg);
            m.Linies << segona;
        }
    }
    return m;
}

QString EnllacAcceptatRTF(const QString& parText)
{
    return parText.trimmed();
}

// Adjusts the button settings shared by the dialogs: unused buttons are hidden and disabled, and
// tBoto2LinA appears only for dialogs with initial values. tBotoF3 is just disabled, its
// visibility being left as it was.
void PreparaBotonsDialegEditorRTF(tModificacionsAFerAControls& m, bool parAmbValorsInicials, bool parAcceptarTeFocus)
{
    for (tControlsAModificar ocult : {tBotoConfig, tBoto2LinB, tBoto2LinC, tBoto2LinD, tBotoF2, tBotoF4, tBotoANT,
                                      tBotoSIG, tBotoINS, tBotoSUP}) {
        m[ocult].pVisible = false;
        m[ocult].pEnabled = false;
    }
    m[tBotoF3].pEnabled = false;
    m[tBoto2LinA].pVisible = parAmbValorsInicials;
    m[tBoto2LinA].pEnabled = parAmbValorsInicials;
    if (parAmbValorsInicials)
        m[tBoto2LinA].pTag = 675;
    m[tBotoINI].pTag = 5014;
    m[tBotoINI].pTipusImatge = tBoto_INI_Rectificar;
    // This button and tBotoFIN are enabled in opposition: parAcceptarTeFocus decides which of the
    // two, so one is on and the other off after each call.
    m[tBotoINI].pEnabled = parAcceptarTeFocus;
    m[tBotoFIN].pTag = 5018;
    m[tBotoFIN].pTipusImatge = tBoto_FIN_Final;
    m[tBotoFIN].pEnabled = !parAcceptarTeFocus;
}
