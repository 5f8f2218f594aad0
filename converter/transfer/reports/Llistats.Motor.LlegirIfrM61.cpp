/*
 * Turns an old report, read as a component stream, into a part of the new document model and saves
 * it. LlegeixArbreIFR first rebuilds the old report; LLlegirIfrM61 then converts the paper, builds
 * the SQL and walks the pages in Tag order, making one band of each and converting the components
 * on it. A tLLLecturaIfr carries the two reports and the current band through the helpers, so a
 * band must exist before its items, and a group before the formulas that total by it. Formula
 * texts go through TransformaFormula, which renames old fields and may adjust the formula item it
 * is given. TransformaIFR61a72 wraps this with the choice of name and SQL and writes the result.
 */
#include "Llistats.Motor.LlegirIfrM61.h"

#include "AliasDef.h"
#include "BarcodeItem.h"
#include "CodiBarresEAN.h"
#include "CodiBarresEAN.Simbologia.h"
#include "ComponentStream.h"
#include "DocumentStorage.h"
#include "Etiqueta.h"
#include "Formula.h"
#include "ImageItem.h"
#include "Informe.h"
#include "InformeExecucio.h"
#include "InformeStreaming.h"
#include "Llistats.Motor.Document.h"
#include "Llistats.Motor.Informe.h"
#include "NouImage.h"
#include "NouShape.h"
#include "PlanaDisseny.h"
#include "ShapeItems.h"
#include "TextItems.h"
#include "TransformationTemplates.h"

#include <QRegularExpression>

#include <array>
#include <cmath>

namespace {

// Compared with case. This name makes the reader load the stream onto a page instead of the
// report, and limits the conversion to one page.
const QString kNomMembrete = QStringLiteral("MEMBRETE");
// Marks the band a part already has before any page is converted. TransformaPaperIFR sets it and
// TransformaPlanaABanda looks for it, so the first page fills that band and no empty one is left
// over.
const QString kPrimeraBandaBuida = QStringLiteral("PRIMERA_BANDA_BUIDA_PER_SUBSTITUIR");

// Rounded to the given decimals, halves to the even digit.
double ArrodoneixIfr(double parValor, int parDecimals)
{
    const double escala = std::pow(10.0, parDecimals);
    // With the default rounding mode, 0.125 to two decimals goes through 12.5 and gives 0.12.
    return std::nearbyint(parValor * escala) / escala;
}

// 1440 twips make one inch of 2.54 cm: 1000 twips give 1.764 with three decimals and 1.76 with the
// two used for margins.
double CmIfr(qint32 parTwips, int parDecimals = 3)
{
    return ArrodoneixIfr(parTwips * 2.54 / 1440.0, parDecimals);
}

// No line break follows the last line. A list that ends in an empty line does end in one, and
// TransformaFormula cuts it off.
QString TextLlista(const QStringList& parLinies)
{
    return parLinies.join(QStringLiteral("\r\n"));
}

tLLRotacion RotacioIfr(TAnglesRotacionEtiqueta parRotacio)
{
    switch (parRotacio) {
    case TAnglesRotacionEtiqueta::re90: return tLLr90;
    case TAnglesRotacionEtiqueta::re180: return tLLr180;
    case TAnglesRotacionEtiqueta::re270: return tLLr270;
    default: return tLLr0;
    }
}


// Pitches without a case of their own fall to 10 cpi.
tLLFuentoModoTexto PasIfr(TPasFont parPas)
{
    switch (parPas) {
    case TPasFont::cpi20: return tLL20cpi;
    case TPasFont::cpi17: return tLL17cpi;
    case TPasFont::cpi15: return tLL15cpi;
    case TPasFont::cpi12: return tLL12cpi;
    case TPasFont::cpi6: return tLL6cpi;
    case TPasFont::cpi5: return tLL5cpi;
    default: return tLL10cpi;
    }
}

tLLAlineacion AlineacioIfr(TNouAlignment parAlineacio)
{
    switch (parAlineacio) {
    case TNouAlignment::taRightJustify: return tLLaDerecha;
    case TNouAlignment::taCenter: return tLLaCentrado;
    case TNouAlignment::taJustify: return tLLaJustificado;
    default: return tLLaIzquierda;
    }
}

// A whole number read the tolerant way: leading blanks and a sign skipped, the leading digits.
int EnterTolerant(const QString& parText)
{
    // Reading stops at the first character that is no digit, and a text without digits gives 0: "
    // -12a" gives -12.
    qsizetype i = 0;
    while (i < parText.size() && parText.at(i) == u' ')
        ++i;
    bool negatiu = false;
    if (i < parText.size() && (parText.at(i) == u'-' || parText.at(i) == u'+'))
        negatiu = parText.at(i++) == u'-';
    int valor = 0;
    while (i < parText.size() && parText.at(i).isDigit())
        valor = valor * 10 + parText.at(i++).digitValue();
    return negatiu ? -valor : valor;
}

// The state of one reading: the reader report, the converted part and its current band.
struct tLLLecturaIfr {
    // The references are borrowed, so the reading must not outlive the reports and the name it was
    // built from.
    const tLLTransformaIFRM61& Classe;
    const QString& NomInforme;
    TInforme& Informe;
    tLLInforme& Part;
    // Null until TransformaPlanaABanda sets it. The item converters create their items on this
    // band, so they may only run after it.
    tLLBanda* Banda = nullptr;
};

// Sets what every kind of item shares. The condition is translated without a formula item, so the
// length and type changes of TransformaFormula don't apply to it.
void ItemComu(const tLLLecturaIfr& parLectura, const TItemInforme& parAntic, tLLfItem& parNou)
{
    QString condicio;
    parLectura.Classe.TransformaFormula(parLectura.NomInforme, TextLlista(parAntic.Condicion), condicio, nullptr);
    parNou.FormulaCondicionImpresion = condicio;
    parNou.LeftCm = CmIfr(parAntic.TLeft());
    // Vertical measures change sign between the two models: a height of -1440 twips becomes 2.54
    // cm. Widths and left positions keep theirs.
    parNou.TopCm = -CmIfr(parAntic.TTop());
    parNou.HeightCm = -CmIfr(parAntic.THeight());
    parNou.WidthCm = CmIfr(parAntic.TWidth());
}

// A template because labels and formulas take the same text settings here without a shared
// parameter type. Everything but the right anchor is overwritten; the anchor is only switched on,
// so otherwise the item's own default stands.
template <class T>
void TextComu(const TNouCustomEdit& parAntic, T& parNou)
{
    if (parAntic.Anclatge == TAnclatge::taRight)
        parNou.AnclajeR = true;
    parNou.Alineacion = AlineacioIfr(parAntic.Alineacio);
    parNou.Fuente = FontLL(parAntic.Font);
    parNou.FuenteModoTexto = PasIfr(parAntic.Pas);
    parNou.RecortarTexto = parAntic.ClipTExt ? tLLRtSi : tLLRtNo;
    parNou.Rotacion = RotacioIfr(parAntic.RotacionEtiqueta());
}

void TransformaEtiqueta(const tLLLecturaIfr& parLectura, const TETiqueta& parAntic)
{
    auto* etiqueta = new tLLEtiqueta(parLectura.Banda);
    ItemComu(parLectura, parAntic, *etiqueta);
    TextComu(parAntic, *etiqueta);
    etiqueta->Textos = parAntic.Cadenes;
}

// Works in a fixed order: the format sets type and length, then come totals, hint and common
// settings, and the expression is translated last because that step may correct type or length.
void TransformaItemFormula(const tLLLecturaIfr& parLectura, const TFormula& parAntic)
{
    auto* formula = new tLLFormula(parLectura.Banda);
    const tLLFormatIFR format = AnalitzaFormatIFR(parAntic.Formato());
    switch (format.Tipus) {
    case tLLFormatIFR::Text: formula->TipoCampo = parAntic.Multilinea() ? tLLtcpMemorandum : tLLtcpCaracter; break;
    case tLLFormatIFR::Numero: formula->TipoCampo = tLLtcpNumerico; break;
    case tLLFormatIFR::Moneda: formula->TipoCampo = tLLtcpMonedaPrograma; break;
    case tLLFormatIFR::Data: formula->TipoCampo = tLLtcpFecha; break;
    case tLLFormatIFR::Hora: formula->TipoCampo = tLLtcpHora; break;
    }
    // These may be the negative codes of AnalitzaFormatIFR for decimals, passed on as they are.
    formula->Longitud = format.Amplada;
    formula->Decimales = format.Decimals;
    formula->MostrarSeparadorMiles = format.Separador;
    switch (parAntic.TipusAcum) {
    case TTipusAcum::AcumInforme: formula->TipoSuma = tLLTipoSumaFormulaGENERAL; break;
    case TTipusAcum::AcumPlana: formula->TipoSuma = tLLTipoSumaFormulaPAGINA; break;
    case TTipusAcum::AcumGrup: formula->TipoSuma = tLLTipoSumaFormulaGRUPO; break;
    default: formula->TipoSuma = tLLTipoSumaFormulaNO; break;
    }
    if (!parAntic.Grupo.trimmed().isEmpty()) {
        // GrupoSuma is a position in the list of groups made so far, found by the page caption.
        // Pages are converted in Tag order, so the groups of earlier pages and of the current one
        // are there; with no match the item keeps its default.
        const QList<tLLGrupo*> grups = parLectura.Part.Grupos()->Components<tLLGrupo>();
        for (int i = 0; i < grups.size(); ++i)
            if (grups.at(i)->NombreGrupo == parAntic.Grupo) {
                formula->GrupoSuma = i;
                break;
            }
    }
    QString inicial;
    parLectura.Classe.TransformaFormula(parLectura.NomInforme, TextLlista(parAntic.VInicial), inicial, nullptr);
    formula->ValorInicialSuma = inicial.trimmed();
    formula->Identificador = parAntic.Identificador();
    // NIL in any case means no hint. Otherwise the text up to the first dot is dropped, so
    // "KVART.A_CODI" leaves "A_CODI", and the rest is cut to 1000 characters before it is
    // translated.
    QString hint = parAntic.HintAPreviewExpressio;
    if (hint.trimmed().toUpper() == QLatin1String("NIL"))
        hint.clear();
    if (const qsizetype punt = hint.indexOf(u'.'); punt >= 0)
        hint = hint.mid(punt + 1);
    hint = hint.left(1000);
    QString hintFormula, hintFinal;
    parLectura.Classe.TransformaFormula(parLectura.NomInforme, hint.trimmed(), hintFormula, nullptr);
    parLectura.Classe.TransformaTexteEtiqueta(parLectura.NomInforme, hintFormula.trimmed(), hintFinal, parAntic.Text);
    formula->HintAPreviewFormula = hintFinal.trimmed();
    formula->MostrarValorNumerico0 = parAntic.ImpNuls;
    formula->MostrarValoresRepetidos = parAntic.ImpREpetits;
    // Only the per-record kind of user question is carried over as a question at printing time.
    formula->PreguntarAlImprimir = parAntic.TipusPreguntaUsuari == tTipusPreguntaUsuari::ttpu_Registre;
    formula->AnchuraAlExportar = parAntic.CoordenadaExport;
    ItemComu(parLectura, parAntic, *formula);
    TextComu(parAntic, *formula);
    QString expressio;
    // This call gets the item itself, unlike the ones above: for some reports it replaces the
    // Longitud or TipoCampo taken from the format, so it must come after them.
    parLectura.Classe.TransformaFormula(parLectura.NomInforme, parAntic.Text, expressio, formula);
    formula->Formula = expressio;
}

// Finds the table whose field holds the picture; an empty answer means the picture is not taken
// from a known table. The module is needed because fields repeat: S_IMAGEN is KVSEC in a KV report
// and LGSBC in an LG one. Both lookups respect case.
QString TaulaImatgeIfr(const QString& parNomInforme, const QString& parCamp)
{
    struct tFila {
        QStringList Moduls;
        QList<std::pair<const char*, const char*>> Camps;
    };
    static const QList<tFila> files{
        {{QStringLiteral("KV"), QStringLiteral("DU"), QStringLiteral("SV")},
         {{"M_IMAGEN", "KVMCB"}, {"A_IMAGEN", "KVART"}, {"S_IMAGEN", "KVSEC"}, {"C_IMAGEN", "KVCLI"}, {"P_IMAGEN", "KVPRO"},
          {"V_IMAGEN", "KVVEN"}}},
        {{QStringLiteral("LG")}, {{"S_IMAGEN", "LGSBC"}}},
        {{QStringLiteral("PY")}, {{"E_IMAGEN", "PYEMP"}, {"T_IMAGEN", "PYTRA"}}},
        {{QStringLiteral("LM")}, {{"C_IMAGEN", "LMCLI"}, {"M_IMAGEN", "LMMCB"}}}};
    // The first two letters of the report name are the module.
    const QString modul = parNomInforme.left(2);
    for (const tFila& fila : files)
        if (fila.Moduls.contains(modul))
            for (const auto& [camp, taula] : fila.Camps)
                if (parCamp == QLatin1String(camp))
                    return QLatin1String(taula);
    return QString();
}

void TransformaImatge(const tLLLecturaIfr& parLectura, const TNouImage& parAntic)
{
    auto* imatge = new tLLImagen(parLectura.Banda);
    imatge->TablaFichero = TaulaImatgeIfr(parLectura.NomInforme, parAntic.Camp());
    ItemComu(parLectura, parAntic, *imatge);
    imatge->Rotacion = RotacioIfr(parAntic.RotacionIMA());
    // The picture keeps its own size only when the old item sized itself and did not stretch; the
    // other three combinations fit it to the frame.
    imatge->AjustarImagenAlMarco = !(parAntic.AutoSize() && !parAntic.Stretch());
    // A picture that comes from a table needs no embedded data, and an empty one has none.
    // Position, condition and rotation are already set by then.
    if (!imatge->TablaFichero.trimmed().isEmpty() || parAntic.Imatge().EsBuida())
        return;
    // The picture as the old reader holds it: a bitmap, or the metafile kept for the engine to draw.
    if (parAntic.Imatge().Format == TImatgeInforme::Metafile) {
        imatge->EsMetaFile = true;
        imatge->MetaFile = parAntic.Imatge().Dades;
    } else {
        // Data that Qt cannot decode gives a null image, not an exception.
        imatge->ImagenBinario = QImage::fromData(parAntic.Imatge().Dades);
    }
}

tLLEstiloLinea EstilLiniaIfr(TPenStyle parEstil)
{
    switch (parEstil) {
    case TPenStyle::psDash: return tLLelTrazos;
    case TPenStyle::psDot: return tLLelPuntos;
    case TPenStyle::psDashDot: return tLLelTrazoPunto;
    case TPenStyle::psDashDotDot: return tLLelTrazoPuntoPunto;
    default: return tLLelSolido;
    }
}

// Styles without a case of their own become a solid fill.
tLLFiguraRelleno FarcitIfr(TBrushStyle parEstil)
{
    switch (parEstil) {
    case TBrushStyle::bsClear: return tLLrrcTransparente;
    case TBrushStyle::bsHorizontal: return tLLrrcLineasH;
    case TBrushStyle::bsVertical: return tLLrrcLineasV;
    case TBrushStyle::bsFDiagonal: return tLLrrcLineasD1;
    case TBrushStyle::bsBDiagonal: return tLLrrcLineasD2;
    case TBrushStyle::bsCross: return tLLrrcRejilla;
    case TBrushStyle::bsDiagCross: return tLLrrcRejillaD;
    default: return tLLrrcRelleno;
    }
}

// Shrinks the longer side to the shorter and centres the result in the old frame. With left 1,
// width 4 and height 2, left becomes 2 and width 2. The position must move before the size is
// overwritten, as it needs the difference, and the sizes must already be the positive ones of
// ItemComu.
void FaQuadrat(tLLfItem& parItem)
{
    if (parItem.HeightCm >= parItem.WidthCm) {
        parItem.TopCm += (parItem.HeightCm - parItem.WidthCm) / 2;
        parItem.HeightCm = parItem.WidthCm;
    } else {
        parItem.LeftCm += (parItem.WidthCm - parItem.HeightCm) / 2;
        parItem.WidthCm = parItem.HeightCm;
    }
}

void TransformaFigura(const tLLLecturaIfr& parLectura, const TNouShape& parAntic)
{
    // Pen width in thousandths of a millimetre, cut to a whole number. One twip is about 17.64, so
    // 17 twips give 299.86, cut to 299; that value is raised to 300.
    const qint32 gruix = [&] {
        const qint32 valor = qint32(parAntic.PenWidth() * 2.54 / 1440.0 * 10 * 1000);
        return valor == 299 ? 300 : valor;
    }();
    const TMyShapeType forma = parAntic.Shape();
    // The four line shapes become a line item, which has a direction and no fill; the remaining
    // shapes become a figure.
    if (forma == TMyShapeType::mstHorzLine || forma == TMyShapeType::mstVertLine || forma == TMyShapeType::mstDiaLine
        || forma == TMyShapeType::mstDiaLine2) {
        auto* linia = new tLLLinea(parLectura.Banda);
        ItemComu(parLectura, parAntic, *linia);
        linia->OrientacionLinea = forma == TMyShapeType::mstHorzLine  ? tLLolHorizontal
                                  : forma == TMyShapeType::mstVertLine ? tLLolVertical
                                  : forma == TMyShapeType::mstDiaLine  ? tLLolDiagonal
                                                                       : tLLolContraDiagonal;
        linia->EstiloLinea = EstilLiniaIfr(parAntic.Pen().Style);
        linia->GrosorLineaMm1000 = gruix;
        linia->ColorLinea = ColorLL(parAntic.Pen().Color);
        return;
    }
    auto* figura = new tLLFigura(parLectura.Banda);
    ItemComu(parLectura, parAntic, *figura);
    figura->EstiloLinea = EstilLiniaIfr(parAntic.Pen().Style);
    figura->GrosorLineaMm1000 = gruix;
    figura->ColorLinea = ColorLL(parAntic.Pen().Color);
    figura->ColorFondo = ColorLL(parAntic.Brush().Color);
    figura->Relleno = FarcitIfr(parAntic.Brush().Style);
    switch (forma) {
    case TMyShapeType::mstRoundRect:
    case TMyShapeType::mstRoundSquare: figura->Forma = tLLfrcRectanguloRedondeado; break;
    case TMyShapeType::mstEllipse:
    case TMyShapeType::mstCircle: figura->Forma = tLLfrcCirculo; break;
    default: figura->Forma = tLLfrcRectangulo; break;
    }
    // Runs after ItemComu, because it corrects the frame set there.
    if (forma == TMyShapeType::mstCircle || forma == TMyShapeType::mstSquare)
        FaQuadrat(*figura);
}


void TransformaCodiBarres(const tLLLecturaIfr& parLectura, const TCodiBarresEAN& parAntic)
{
    auto* codi = new tLLCodigoBarras(parLectura.Banda);
    ItemComu(parLectura, parAntic, *codi);
    codi->Formula = parAntic.Expresion;
    codi->Rotacion = RotacioIfr(parAntic.RotacionEAN());
    // A symbology without a counterpart becomes EAN13. The next line reads the type just assigned,
    // so such a code shows its text as well.
    codi->TipoCodigoBarras = SimbologiaMotorCodiBarres(parAntic.TipCodBar()).value_or(tLLtcbEAN13);
    codi->MostrarTextoCodigo = codi->TipoCodigoBarras == tLLtcbEAN8 || codi->TipoCodigoBarras == tLLtcbEAN13;
}

void TransformaPaperIFR(const TInforme& parInforme, tLLInforme& parPart)
{
    // A part may have no band yet; then nothing is marked and the first page adds its own.
    if (tLLBanda* primera = parPart.Bandas()->fGetBanda(0))
        primera->setObjectName(kPrimeraBandaBuida);
    tLLPapel& paper = parPart.Papel;
    // -1 leaves the paper free and 9 is A4. Other numbers keep the old size, stored in tenths of a
    // millimetre: 2100 gives 21 cm.
    if (parInforme.Papel == -1) {
        paper.Tipo = tLLTP_NoForzado;
    } else if (parInforme.Papel == 9) {
        paper.Tipo = tLLTP_DINA4;
    } else {
        paper.Tipo = tLLTP_DefUsuario;
        paper.AltoDefUsuarioCm = parInforme.AltoPapel / 100.0;
        paper.AnchoDefUsuarioCm = parInforme.AnchoPapel / 100.0;
    }
    paper.OrientacionInforme = parInforme.Orientacion == TOrientacion::toForzarVertical    ? tLLTO_Vertical
                               : parInforme.Orientacion == TOrientacion::toForzarApaisada ? tLLTO_Apaisado
                                                                                          : tLLTO_NoForzado;
    // The top and bottom margins change sign, as the vertical measures of items do.
    paper.MargenIzquierdoCm = CmIfr(parInforme.MarIz(), 2);
    paper.MargenSuperiorCm = -CmIfr(parInforme.MarSu(), 2);
    paper.MargenDerechoCm = CmIfr(parInforme.MarDe(), 2);
    paper.MargenInferiorCm = -CmIfr(parInforme.MarIn(), 2);
}

// Joins the report's aliases into one SELECT: tables in component order, relations as WHERE, and
// the main table's order as ORDER BY. Without a usable order, the primary key of the first table
// listed takes its place.
QString ConstrueixSQLAlias(const TInforme& parInforme, const tM72DefTaules& parTaules)
{
    QStringList aliases, condicions;
    QString ordre;
    for (TComponentInforme* component : parInforme.Components()) {
        auto* alias = dynamic_cast<TAliasDef*>(component);
        if (!alias)
            continue;
        aliases << alias->Alias;
        if (alias->Alias.compare(parInforme.NomTaulaPrincipal, Qt::CaseInsensitive) == 0) {
            // The old order chains fields with plus signs, so "A+B" becomes "A,B". An order by
            // RECNO() has no use in SQL and is emptied, which leads to the primary key below.
            ordre = alias->OrdreTemporal;
            ordre.replace(u'+', u',');
            if (ordre.contains(QLatin1String("RECNO()"), Qt::CaseInsensitive))
                ordre.clear();
        }
        // Relacio holds field pairs one after the other; the bound leaves out a last entry without
        // a partner.
        for (qsizetype i = 0; i + 1 < alias->Relacio.size(); i += 2)
            condicions << alias->Relacio.at(i) + u'=' + alias->Relacio.at(i + 1);
    }
    QStringList noms;
    for (const QString& alias : aliases)
        noms << alias.toUpper();
    QString sql = QStringLiteral("SELECT * FROM ") + noms.join(u',');
    if (!condicions.isEmpty()) {
        QStringList entreParentesis;
        // Works on a copy, as replace edits in place. "INT(A)=B" becomes "(TRUNC(A)=B)"; the
        // brackets keep each relation whole between the ANDs.
        for (QString condicio : condicions)
            entreParentesis << u'(' + condicio.replace(QLatin1String("INT("), QLatin1String("TRUNC(")) + u')';
        sql += QStringLiteral(" WHERE ") + entreParentesis.join(QStringLiteral(" AND "));
    }
    // This looks at the first alias, which need not be the main table. If it has no definition or
    // no key fields, ordre stays empty and no ORDER BY is written.
    if (!aliases.isEmpty() && ordre.isEmpty()) {
        const QString primera = aliases.first().toUpper();
        for (const tM72DefTaula& taula : parTaules)
            if (taula.Nom.toUpper() == primera) {
                QStringList clau;
                for (int i = 0; i < taula.DefCamps->Count(); ++i)
                    if (const tM72DefinicioCamp* camp = taula.DefCamps->Items(i);
                        camp->Constraints == tcPrimarykey || camp->Constraints == tcPrimaryKeyGenerator)
                        clau << camp->NomCamp;
                ordre = clau.join(u',');
                break;
            }
    }
    if (!ordre.isEmpty())
        sql += QStringLiteral(" ORDER BY ") + ordre;
    return sql;
}

// The exact tags must be tested before the comparisons with the detail, or the page header would
// count as a group header. With CapPlana 1, Detall 5 and PeuPlana 8, both in use, tag 1 is the
// page header, 3 a group header, 7 a group footer and 8 the page footer. Without page header and
// footer, tag 1 falls to group header. Without a detail, a page that matches no tag keeps the kind
// it had.
tLLTipoBanda TipusBandaIfr(const TInforme& parInforme, int parTag, tLLTipoBanda parActual)
{
    if (parInforme.CapiPeuInforme() && parInforme.CapInforme >= 0 && parTag == parInforme.CapInforme)
        return tLLTB_InicioInforme;
    if (parInforme.CapiPeuPlana() && parInforme.CapPlana >= 0 && parTag == parInforme.CapPlana)
        return tLLTB_CabeceraPagina;
    if (parInforme.Detall >= 0 && parTag == parInforme.Detall)
        return tLLTB_Detalle;
    if (parInforme.CapiPeuPlana() && parInforme.PeuPlana >= 0 && parTag == parInforme.PeuPlana)
        return tLLTB_PiePagina;
    if (parInforme.CapiPeuInforme() && parInforme.PeuInforme >= 0 && parTag == parInforme.PeuInforme)
        return tLLTB_FinalInforme;
    if (parInforme.Detall >= 0 && parTag < parInforme.Detall)
        return tLLTB_CabeceraGrupo;
    if (parInforme.Detall >= 0 && parTag > parInforme.Detall)
        return tLLTB_PieGrupo;
    return parActual;
}

// Adds the group at the end of the list, and its position there is what GrupoSuma refers to. A
// group inserted elsewhere would shift the totals already assigned.
void AfegeixGrupIfr(const tLLLecturaIfr& parLectura, const TPlanaDisseny& parPlana)
{
    tLLGrupo* grup = parLectura.Part.Grupos()->Add();
    grup->NombreGrupo = parPlana.Caption;
    QString canvi;
    parLectura.Classe.TransformaFormula(parLectura.NomInforme, TextLlista(parPlana.Formula), canvi, nullptr);
    grup->FormulaCambio = canvi;
    // The two flags are opposites: a page whose formula is no yes-or-no change test gives a
    // formula whose value marks the change.
    grup->FormulaIndicaValor = !parPlana.CambioBooleano;
}

void TransformaPlanaABanda(tLLLecturaIfr& parLectura, const TPlanaDisseny& parPlana)
{
    tLLBandas& bandes = *parLectura.Part.Bandas();
    tLLBanda* banda = nullptr;
    // The marker name is cleared on use, since the count is still 1 when the second page arrives
    // and that page would otherwise take over the same band.
    if (bandes.Count() == 1 && bandes.fGetBanda(0)->objectName() == kPrimeraBandaBuida) {
        banda = bandes.fGetBanda(0);
        banda->setObjectName(QString());
    } else {
        banda = bandes.Add();
    }
    // From here on, the items converted with this reading go to this band.
    parLectura.Banda = banda;
    QString condicio;
    parLectura.Classe.TransformaFormula(parLectura.NomInforme, TextLlista(parPlana.Condicion), condicio, nullptr);
    banda->FormulaCondicionImpresion = condicio;
    banda->HeightCm = -CmIfr(parPlana.THeight());
    banda->WidthCm = CmIfr(parPlana.TWidth());
    const TInforme& informe = parLectura.Informe;
    banda->TipoBanda = TipusBandaIfr(informe, parPlana.Tag, banda->TipoBanda);
    if (banda->TipoBanda == tLLTB_CabeceraGrupo)
        AfegeixGrupIfr(parLectura, parPlana);
    if (banda->TipoBanda == tLLTB_PieGrupo) {
        // SustituirPerPeu counts pages from the detail: with Detall 5 and a value of 2, only the
        // page tagged 7 stands in for the page footer, and only if the report itself is its
        // parent.
        if (parPlana.Pare() == &informe && informe.SustituirPerPeu > 0
            && parPlana.Tag - informe.Detall == informe.SustituirPerPeu)
            banda->SustituirPiePaginaPorPiegrupo = true;
        // A group header has a lower tag than its footer, so it has normally added the group
        // already. A footer whose caption matches no group adds one itself, before its items are
        // converted.
        bool existeix = false;
        for (tLLGrupo* grup : parLectura.Part.Grupos()->Components<tLLGrupo>())
            existeix = existeix || grup->NombreGrupo == parPlana.Caption;
        if (!existeix)
            AfegeixGrupIfr(parLectura, parPlana);
    }
    banda->NombreGrupo = parPlana.Caption;
    if (banda->TipoBanda == tLLTB_CabeceraGrupo)
        banda->CabGrupoReImprimirAlCambiarPagina = parPlana.Repetir;
    if (banda->TipoBanda == tLLTB_PieGrupo && parPlana.SaltPlanaAbans)
        banda->SaltarPagDespuesImprimir = true;
    // Bands stay sorted by kind; bands of one kind in conversion order.
    const QList<tLLBanda*> llista = bandes.Llista();
    // The new band is the last in the list, so the search starts one before it and goes back to
    // the nearest band of the same or a lower kind. With kinds 1, 3, 5 and a new 3, it stops at
    // index 1 and the band moves to 2. The result rests on the numeric order of tLLTipoBanda.
    int posicio = 0;
    for (int i = int(llista.size()) - 2; i >= 0; --i)
        if (llista.at(i)->TipoBanda <= banda->TipoBanda) {
            posicio = i + 1;
            break;
        }
    if (posicio != int(llista.size()) - 1)
        bandes.Mou(banda, posicio);
}

// The first class that matches wins, so a class derived from another listed here has to be tested
// before it. A component of none of these classes gives no item.
void TransformaComponent(const tLLLecturaIfr& parLectura, TComponentInforme* parComponent)
{
    if (auto* codi = dynamic_cast<TCodiBarresEAN*>(parComponent))
        TransformaCodiBarres(parLectura, *codi);
    else if (auto* imatge = dynamic_cast<TNouImage*>(parComponent))
        TransformaImatge(parLectura, *imatge);
    else if (auto* figura = dynamic_cast<TNouShape*>(parComponent))
        TransformaFigura(parLectura, *figura);
    else if (auto* formula = dynamic_cast<TFormula*>(parComponent))
        TransformaItemFormula(parLectura, *formula);
    else if (auto* etiqueta = dynamic_cast<TETiqueta*>(parComponent))
        TransformaEtiqueta(parLectura, *etiqueta);
}

// The report's pages by their Tag (0 to 87; any other is passed over): those that are a
// letterhead, hold components, have a height or break the page.
using tLLPlanesIfr = std::array<TPlanaDisseny*, 88>;

tLLPlanesIfr PlanesAmbContingut(const QList<TComponentInforme*>& parComponents)
{
    // Empty braces set all 88 slots to null, and the caller skips a null slot. If two pages with
    // content share a Tag, the later one takes the slot.
    tLLPlanesIfr planes{};
    for (TComponentInforme* component : parComponents) {
        auto* plana = dynamic_cast<TPlanaDisseny*>(component);
        if (!plana || plana->Tag < 0 || plana->Tag >= int(planes.size()))
            continue;
        bool teComponents = false;
        for (TComponentInforme* altre : parComponents)
            teComponents = teComponents || altre->Pare() == plana;
        if (plana->Externa() || teComponents || plana->THeight() != 0 || plana->SaltPlana || plana->SaltPlanaAbans)
            planes[size_t(plana->Tag)] = plana;
    }
    return planes;
}

// A letterhead page: the part prints letterheads, on the first page or the following ones as
// the page's field says; a letterhead of another kind adds no condition of its own.
void AfegeixMembretePlana(tLLInforme& parInforme, const TPlanaDisseny& parPlana)
{
    parInforme.ImprimirMembretes = true;
    const QString condicio = parPlana.AliasExterna == QLatin1String("INW.I_CINFORME")  ? QStringLiteral("(PAGINA=1)")
                             : parPlana.AliasExterna == QLatin1String("INW.I_CPAGINA") ? QStringLiteral("(PAGINA>1)")
                                                                                       : QString();
    // A reference, so the text grows in the part itself. The contains test stops a second page of
    // the same kind from adding its condition again.
    QString& membretes = parInforme.FormulaCondicionImpresionMembretes;
    if (!condicio.isEmpty() && !membretes.contains(condicio))
        membretes += (membretes.isEmpty() ? QString() : QStringLiteral(" OR ")) + condicio;
}

// Several records across: the first detail band prints that many labels a line, in the order
// the old report gave.
void PosaEtiquetesPerLinia(const TInforme& parAntic, tLLInforme& parInforme)
{
    // Stops at the first detail band; any others keep their defaults.
    for (tLLBanda* banda : parInforme.Bandas()->Llista())
        if (banda->TipoBanda == tLLTB_Detalle) {
            banda->NumeroEtiquetasLinea = parAntic.RegHoritzontals;
            banda->EtiquetasOrdenImpresionVertical = !parAntic.RegistresDreta;
            return;
        }
}

}  // namespace

// Fills parInforme and tells whether the stream was whole. On false, parInforme may still hold the
// components read up to the failure.
bool LlegeixArbreIFR(const QByteArray& parStream, TInforme& parInforme, const QString& parNomInforme)
{
    const TRegistreClasses& registre = TRegistreClasses::Convertidor();
    const QSet<QByteArray> noms = registre.Noms();
    std::optional<EStreamDanyat> fallada;
    // A damaged stream does not throw here: the part that was read comes back and fallada records
    // the damage. Only a root without a class counts as nothing read.
    const TObjecteStream arrel = LlegeixStreamComponentsParcial(parStream, &noms, fallada);
    if (arrel.Classe.isEmpty())
        return false;
    try {
        if (parNomInforme == kNomMembrete) {
            // The letterhead's page: the report's first page, made here when it has none.
            TPlanaDisseny* plana = nullptr;
            // The cast is assigned on every pass, so plana is null after the loop unless a page
            // was found.
            for (TComponentInforme* component : parInforme.Components())
                if ((plana = dynamic_cast<TPlanaDisseny*>(component)))
                    break;
            if (!plana) {
                plana = new TPlanaDisseny(&parInforme);
                plana->SetPare(&parInforme);
            }
            CarregaArbre(arrel, *plana, parInforme, registre);
        } else {
            CarregaArbre(arrel, parInforme, parInforme, registre);
        }
    } catch (const EStreamDanyat&) {
        return false;
    } catch (const EM72Error&) {
        return false;
    }
    // The tree has been loaded even if the stream broke off, so the caller can go on with it and
    // still learn of the damage.
    return !fallada;
}

// Splits an old format such as "%10.2n" into width 10, two decimals, number type and thousands
// separator. An empty format returns the defaults and is not marked invalid.
tLLFormatIFR AnalitzaFormatIFR(const QString& parFormat)
{
    tLLFormatIFR format;
    if (parFormat.isEmpty())
        return format;
    // Bad formats still give a usable numeric type; only Valid tells them apart.
    const auto invalid = [] {
        tLLFormatIFR resultat;
        resultat.Tipus = tLLFormatIFR::Numero;
        resultat.Valid = false;
        return resultat;
    };
    if (parFormat.size() < 2 || parFormat.at(0) != u'%')
        return invalid();
    // The groups are the minus sign, the width, the decimals, the type letter and the rest. The
    // dot option lets the rest run over line breaks, so text after the letter is noticed there
    // too.
    static const QRegularExpression patro(QStringLiteral("^%(-?)([0-9]*)(?:\\.(i|q|[0-9]*))?([sdfnMmexh])(.*)$"),
                                          QRegularExpression::DotMatchesEverythingOption);
    const QRegularExpressionMatch m = patro.match(parFormat);
    if (!m.hasMatch())
        return invalid();
    const QChar lletra = m.captured(4).at(0);
    // Only dates and hours may carry text after their letter.
    if (!m.captured(5).isEmpty() && lletra != u'x' && lletra != u'h')
        return invalid();
    // A missing width counts as 25.
    format.Amplada = m.captured(2).isEmpty() ? 25 : EnterTolerant(m.captured(2));
    const QString decimals = m.captured(3);
    const bool ambDecimals = m.capturedStart(3) >= 0;
    // No decimals and a dot without digits both give -1; i gives -2 and q gives -3, so negative
    // values are codes and not counts.
    format.Decimals = !ambDecimals || decimals.isEmpty() ? -1
                      : decimals == QLatin1String("i")   ? -2
                      : decimals == QLatin1String("q")   ? -3
                                                         : EnterTolerant(decimals);
    format.Separador = false;
    switch (lletra.unicode()) {
    case u's': format.Tipus = tLLFormatIFR::Text; break;
    // Overrides decimals written in the format: "%5.3d" gives 0.
    case u'd': format.Tipus = tLLFormatIFR::Numero; format.Decimals = 0; break;
    case u'f':
    case u'e': format.Tipus = tLLFormatIFR::Numero; break;
    case u'n': format.Tipus = tLLFormatIFR::Numero; format.Separador = true; break;
    case u'M': format.Tipus = tLLFormatIFR::Moneda; format.Separador = true; break;
    case u'm': format.Tipus = tLLFormatIFR::Moneda; break;
    case u'x': format.Tipus = tLLFormatIFR::Data; break;
    case u'h': format.Tipus = tLLFormatIFR::Hora; break;
    default: return invalid();
    }
    return format;
}

// QString::replace edits in place, so it works on a copy and leaves the caller's text as it was.
// An empty parNou deletes each match.
QString ReemplacaSenseMajuscules(const QString& parText, const QString& parAntic, const QString& parNou)
{
    QString text = parText;
    return text.replace(parAntic, parNou, Qt::CaseInsensitive);
}

bool tLLTransformaIFRM61::LLlegirIfrM61(tLLInforme& parInforme, const QByteArray& parStream, const tM72DefTaules& parTaules,
                                        const QString& parNomInforme) const
{
    TInforme informe(nullptr);
    // The letterhead stream is loaded onto a page, so one is made beforehand. Detall 0 gives
    // TipusBandaIfr a detail tag to class that page by.
    if (parNomInforme == kNomMembrete) {
        auto* plana = new TPlanaDisseny(&informe);
        plana->SetPare(&informe);
        informe.Detall = 0;
    }
    // A failed read does not stop the conversion: what was read is still converted, and the false
    // is returned at the end.
    bool resultat = LlegeixArbreIFR(parStream, informe, parNomInforme);
    TransformaPaperIFR(informe, parInforme);
    parInforme.SQL = ConstrueixSQLAlias(informe, parTaules);
    // Must come before the loop, where a letterhead page switches it on.
    parInforme.ImprimirMembretes = false;

    const QList<TComponentInforme*> components = informe.Components();
    const tLLPlanesIfr planes = PlanesAmbContingut(components);
    tLLLecturaIfr lectura{*this, parNomInforme, informe, parInforme};
    // Rising Tag order puts group headers before the detail, so their groups exist when the
    // detail's formulas look for them.
    for (int numero = 0; numero < int(planes.size()); ++numero) {
        TPlanaDisseny* plana = planes[size_t(numero)];
        if (!plana)
            continue;
        // In an ordinary report, such a page only adds its printing condition and gives no band.
        // In the letterhead's own report, it is converted as well.
        if (plana->Externa()) {
            AfegeixMembretePlana(parInforme, *plana);
            if (parNomInforme != kNomMembrete)
                continue;
        }
        TransformaPlanaABanda(lectura, *plana);
        // The component list is flat, and items belong to the page they follow. For page 1 in the
        // list page 0, a, page 1, b, the flag turns true at page 1, so only b is converted. In a
        // letterhead, a component whose parent is the page counts too, wherever it stands.
        bool dinsPlana = false;
        for (TComponentInforme* component : components) {
            if (auto* altra = dynamic_cast<TPlanaDisseny*>(component)) {
                dinsPlana = altra->Tag == numero;
                continue;
            }
            if (dinsPlana || (parNomInforme == kNomMembrete && component->Pare() == plana))
                TransformaComponent(lectura, component);
        }
        if (parNomInforme == kNomMembrete)
            break;
    }
    if (informe.RegHoritzontals > 1)
        PosaEtiquetesPerLinia(informe, parInforme);
    // First page or later pages covers every page, so the condition is dropped. The text must
    // match what AfegeixMembretePlana builds, blanks included.
    if (parInforme.FormulaCondicionImpresionMembretes == QLatin1String("(PAGINA=1) OR (PAGINA>1)"))
        parInforme.FormulaCondicionImpresionMembretes.clear();
    // Copias takes the copies beyond the first: 3 old copies give 2. It belongs to the whole
    // document, so it is set only when the document holds a single component.
    if (informe.ForzarCopias && informe.NumCopias > 1)
        if (auto* document = parInforme.Document(); document && document->Components<tLLComponent>().size() == 1)
            document->Copias = informe.NumCopias - 1;
    return resultat;
}

bool tLLTransformaIFRM61::TransformaIFR61a72(const QString& parModul, QIODevice& parOrigen, QIODevice& parSortida,
                                             const QString& parPlantilla, const QString& parNomAntic, QString& parNomNou,
                                             const tM72DefTaules& parTaules, const QString& parFiltreUsuari) const
{
    parNomNou = parNomAntic;
    tLLDocument document;
    auto* part = new tLLInforme(&document);
    const QByteArray stream = parOrigen.readAll();
    // Nothing has been written to parSortida yet, so a failed conversion leaves the output
    // untouched.
    if (!LLlegirIfrM61(*part, stream, parTaules, parNomAntic))
        return false;
    if (!parFiltreUsuari.trimmed().isEmpty())
        document.CondicionFiltroUsuario = parFiltreUsuari;
    // Without a template, the name and perhaps the SQL come from the table in
    // TransformaNomInforme. With one, the old name stays and the SQL built from the aliases gives
    // way to the template's.
    if (parPlantilla.trimmed().isEmpty()) {
        parNomNou.clear();
        if (!TransformaNomInforme(parNomAntic, parNomNou, *part))
            return false;
    } else {
        const std::optional<QByteArray> plantilla = BuscaPlantillaInforme(parModul, parPlantilla);
        if (!plantilla)
            return false;
        // Cleared first, so the SQL stays empty if the template does not load or its first
        // component is no report part. A template that cannot be found ends the conversion
        // instead.
        part->SQL.clear();
        tLLDocument model;
        try {
            if (CarregaDocumentDefinicio(model, *plantilla, nullptr, true))
                if (const QList<tLLComponent*> components = model.Components<tLLComponent>(); !components.isEmpty())
                    if (auto* informe = dynamic_cast<tLLInforme*>(components.first()))
                        part->SQL = informe->SQL;
        } catch (const std::exception&) {
            part->SQL.clear();
        }
    }
    GuardaDocumentDefinicio(document, parSortida);
    // The table mixes cases, so the upper case comes last: "m61egp" ends as "M72EGP01".
    parNomNou = parNomNou.toUpper();
    return true;
}

bool tLLTransformaIFRM61::TransformaNomInforme(const QString& parNomAntic, QString& parNomNou, tLLInforme& parInforme) const
{
    parNomNou = parNomAntic;
    // The first column must stay in lower case, because the old name is lowered before the
    // comparison. A report not listed keeps its name and the SQL it already has.
    static const QList<std::array<const char*, 3>> noms{
        {"m61egp", "m72egp01",
         "SELECT [Expresion_ListaCampos] FROM [Expresion_Tabla] WHERE [Expresion_CondicionWhere] ORDER BY [Expresion_Orden]"},
        {"m61empl", "M72EMPL01", "SELECT * FROM TEMPORAL ORDER BY [Expresion_Orden]"},
        {"m61age", "M72AGE01", "SELECT LINEA FROM TEMPORAL"},
        {"m61accus", "M72ACCUS01", "SELECT * FROM TEMPORAL ORDER BY [Expresion_Orden]"},
        {"m61cncn", "M72CNCN01", "SELECT * FROM TEMPORAL"},
        {"m61hacer", "M72HACER01", "SELECT * FROM TEMPORAL ORDER BY NUMERO"}};
    for (const auto& [antic, nou, sql] : noms)
        if (parNomAntic.toLower() == QLatin1String(antic)) {
            parNomNou = QLatin1String(nou);
            parInforme.SQL = QLatin1String(sql);
            break;
        }
    return true;
}

// Translates one old expression: quotes first, then the names common to the reports, then the
// rules of the single report. parFormula is null for conditions, hints and group changes; only a
// formula's own expression passes its item, which may then be changed.
void tLLTransformaIFRM61::TransformaFormula(const QString& parNomInforme, const QString& parText, QString& parResultat,
                                            tLLFormula* parFormula) const
{
    QString text = parText;
    if (text.endsWith(QLatin1String("\r\n")))
        text.chop(2);
    // The inner quotes must be replaced while the double quotes still mark where a literal begins
    // and ends. "L'any" in double quotes becomes 'L'+chr(39)+'any'.
    if (text.contains(u'"')) {
        // Single quotes inside a double-quoted literal become '+chr(39)+'.
        QString resultat;
        bool dins = false;
        for (const QChar c : std::as_const(text)) {
            if (c == u'"')
                dins = !dins;
            if (dins && c == u'\'')
                resultat += QStringLiteral("'+chr(39)+'");
            else
                resultat += c;
        }
        text = resultat;
        text.replace(u'"', u'\'');
    }
    // Applied in this order, to any case: "PYINI.I_LOC_IMP" first becomes "PYINI.I_LOCALID" and
    // then, with the prefix removed, "I_LOCALID".
    for (const auto& [antic, nou] : {std::pair{"LETRA_USUARIO", "U_CODIGO"}, {"I_LOC_IMP", "I_LOCALID"},
                                     {"NUMPAGINA", "PAGINA"}, {"FECHPROG", "FECHA"}, {"LGINI.", ""}, {"KVINI.", ""},
                                     {"TXINI.", ""}, {"VQINI.", ""}, {"LMINI.", ""}, {"PYINI.", ""}})
        text = ReemplacaSenseMajuscules(text, QLatin1String(antic), QLatin1String(nou));
    const QString nom = parNomInforme.toLower();
    if (nom == QLatin1String("m61hacer")) {
        text = ReemplacaSenseMajuscules(text, QStringLiteral("TaulaTEM."), QString());
    } else if (nom == QLatin1String("m61egp")) {
        // The whole original text is compared here, not the one already changed above.
        if (parText.toLower() == QLatin1String("filtro"))
            text = QStringLiteral("[TextoCondicion]");
        else if (parText.toLower() == QLatin1String("fichero"))
            text = QStringLiteral("[NombreTabla]");
    } else if (nom == QLatin1String("m61empl")) {
        // These replacements need the item: two of them also set its length, over the one read
        // from the format. The year field after the block is replaced in conditions too.
        if (parFormula) {
            if (text.compare(QLatin1String("PROGRAMA"), Qt::CaseInsensitive) == 0) {
                text = QStringLiteral("[Programa]");
            } else if (text == QLatin1String("M6EMPL.P_NUM")) {
                text = QStringLiteral("NUMERO");
                parFormula->Longitud = 4;
            } else if (text == QLatin1String("M6EMPL.P_NOMBRE")) {
                text = QStringLiteral("NOMBRE");
                parFormula->Longitud = 40;
            }
        }
        text = ReemplacaSenseMajuscules(text, QStringLiteral("M6EMPL.P_ANO"), QStringLiteral("EJERCICIO"));
    } else if (nom == QLatin1String("m61age")) {
        text = ReemplacaSenseMajuscules(text, QStringLiteral("KVTEM.AGENDA"), QStringLiteral("LINEA"));
    } else if (nom == QLatin1String("m61accus")) {
        // TERMINAL must go before USUARIO. Its result no longer has the ACCUSTEM prefix, so the
        // next replacement does not turn it into NOMBRE.
        text = ReemplacaSenseMajuscules(text, QStringLiteral("ACCUSTEM.TERMINAL"), QStringLiteral("USUARIO"));
        text = ReemplacaSenseMajuscules(text, QStringLiteral("ACCUSTEM.USUARIO"), QStringLiteral("NOMBRE"));
        text = ReemplacaSenseMajuscules(text, QStringLiteral("ACCUSTEM.NIVEL"), QStringLiteral("NIVEL"));
    } else if (nom == QLatin1String("m61cncn")) {
        // The prefix goes first, so "LGTEM.A_FECHA" is recognised as A_FECHA and its item becomes
        // a date, whatever its format said.
        text = ReemplacaSenseMajuscules(text, QStringLiteral("LGTEM."), QString());
        if (parFormula && text == QLatin1String("A_FECHA"))
            parFormula->TipoCampo = tLLtcpFecha;
    }
    parResultat = text;
}

// The hint passes through unchanged except for one line break at its end; the report name and the
// old expression have no effect on it.
void tLLTransformaIFRM61::TransformaTexteEtiqueta(const QString& parNomInforme, const QString& parHint,
                                                  QString& parResultat, const QString& parExpressioAntiga) const
{
    Q_UNUSED(parNomInforme);
    Q_UNUSED(parExpressioAntiga);
    parResultat = parHint;
    if (parResultat.endsWith(QLatin1String("\r\n")))
        parResultat.chop(2);
}
