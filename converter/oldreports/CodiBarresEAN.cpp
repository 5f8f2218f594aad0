/*
 * Evaluates the expression of a report's barcode item and prints its value as bars. Avalua stores
 * the value in ValorCodi and Imprimeix reads it from there, so evaluation has to come first for
 * each record. Imprimeix uses the EAN encoder as a validity test, maps the kind to the engine's
 * symbology and lets the OnGeneraCodiBarres handler build the symbol. The property table and the
 * dialog methods change kind and angle through the same setters, and the angle's setter also turns
 * the frame.
 */
#include "CodiBarresEAN.h"
#include "CodiBarresEAN.Simbologia.h"

#include "Avaluador.h"
#include "BarcodeItem.h"
#include "InformeExecucio.h"

#include <optional>

#include "Informe.h"
#include "SectionDialogRules.h"
#include "TwipsMeasures.h"

namespace {

// 180 degrees counts as upright: only 90 and 270 lay the code's length along the frame's height.
bool EsCodiGirat(TAnglesRotacionEtiqueta parAngle)
{
    return parAngle == TAnglesRotacionEtiqueta::re90 || parAngle == TAnglesRotacionEtiqueta::re270;
}

const QList<QByteArray>& MembresTipCodBar()
{
    // The position in this list is the enum's ordinal, so the names must keep the order of
    // TTipCodBar.
    static const QList<QByteArray> membres {
        "tcbEAN13", "tcbEAN8", "tcb_bcCodeEAN128A", "tcb_bcCodeEAN128B", "tcb_bcCodeEAN128C",
        "tcb_tcbbcCode39", "tcb_bcCode39Extended", "tcb_bcCode93", "tcb_bcCode93Extended",
        "tcb_bcCode128A", "tcb_bcCode128B", "tcb_bcCode128C", "tcb_bcCode_2_5_interleaved",
        "tcb_bcCode_2_5_industrial", "tcb_bcCode_2_5_matrix", "tcb_bcCodeCodabar", "tcb_bcCodeUPC_A",
        "tcb_bcCodeUPC_E0", "tcb_bcCodeUPC_E1", "tcb_bcCodeUPC_Supp2", "tcb_bcCodeUPC_Supp5",
        "tcb_bcCodeMSI", "tcb_bcCodePostNet", "tcb_psPDF417"};
    return membres;
}

bool TeAliasKvart(const TLlistaAliases& parLlista)
{
    for (const TLlistaAliasItem& item : parLlista.Lista)
        if (item.Alias() == QLatin1String("KVART"))
            return true;
    return false;
}

}  // namespace

TCodiBarresEAN::TCodiBarresEAN(TComponentInforme* parOwner) : TNouCustomControl(parOwner)
{
    Transparent = false;
    SetBounds(Left(), Top(), 100, 40);
    // On a report of the commercial program, the article's code.
    if (auto* informe = dynamic_cast<TInforme*>(parOwner))
        if (informe->LlistaAliasesExterna && TeAliasKvart(informe->LlistaAliasesPropia()))
            Expresion = QStringLiteral("KVART.A_CODIGO");
}

void TCodiBarresEAN::SetTipCodBar(m61::TTipCodBar parTipus)
{
    fTipCodBar = parTipus;
}

void TCodiBarresEAN::SetRotacionEAN(TAnglesRotacionEtiqueta parAngle)
{
    const TAnglesRotacionEtiqueta abans = fRotacio;
    fRotacio = parAngle;
    // The angle is already stored, so loading sets it without touching the sizes. A change from 90
    // to 270, or from 0 to 180, leaves the frame alone as well.
    if (Carregant() || EsCodiGirat(abans) == EsCodiGirat(parAngle))
        return;
    // The sizes are swapped and negated: 2000 by 800 is passed on as -800 by -2000, and turning
    // back gives 2000 by 800 again. AmpladaObjectiuEANTwips therefore takes the absolute value.
    SetTBounds(TLeft(), TTop(), -THeight(), -TWidth());
}

QString CodificaEAN(const TCodiBarresEAN& parItem, const QString& parValor)
{
    return m61::CodificaEAN(parItem.TipCodBar(), parValor);
}

QString TextMostraCodi(const TCodiBarresEAN& parItem)
{
    return m61::TextMostraCodi(parItem.TipCodBar());
}

int AmpladaObjectiuEANTwips(const TCodiBarresEAN& parItem)
{
    return qAbs(EsCodiGirat(parItem.RotacionEAN()) ? parItem.THeight() : parItem.TWidth());
}

int AmpladaObjectiuEANPantalla(const TCodiBarresEAN& parItem)
{
    // An inch is 1440 twips or 96 dots, so 2880 twips give 192 dots.
    return m61::MulDiv(AmpladaObjectiuEANTwips(parItem), 96, 1440);
}

const TClasseInforme& TCodiBarresEAN::Classe() const
{
    return ClasseCodiBarresEAN();
}

const TClasseInforme& TCodiBarresEAN::ClasseCodiBarresEAN()
{
    using C = TCodiBarresEAN;
    static const TClasseInforme classe {
        "TCodiBarresEAN",
        &TNouCustomControl::ClasseNouCustomControl(),
        {
            PropInforme::Cadena<C>("Expresion", &C::Expresion),
            PropInforme::Enum<C>(
                "TipCodBar", MembresTipCodBar(), [](const C& c) { return int(c.TipCodBar()); },
                [](C& c, int v) { c.SetTipCodBar(m61::TTipCodBar(v)); }, int(m61::tcbEAN13)),
            PropInforme::Enum<C>(
                "RotacionEAN", MembresRotacio(), [](const C& c) { return int(c.RotacionEAN()); },
                [](C& c, int v) { c.SetRotacionEAN(TAnglesRotacionEtiqueta(v)); }, 0),
        },
        [](TComponentInforme* parOwner) -> TComponentInforme* { return new TCodiBarresEAN(parOwner); }};
    return classe;
}

std::optional<tLLtTipoCodigoBarras> SimbologiaMotorCodiBarres(m61::TTipCodBar parTipus)
{
    using namespace m61;
    // The A, B and C variants of EAN-128 and of Code 128 share one engine symbology each. The two
    // UPC supplements and MSI reach the default, so Imprimeix draws nothing for them.
    switch (parTipus) {
    case tcbEAN13: return tLLtcbEAN13;
    case tcbEAN8: return tLLtcbEAN8;
    case tcb_bcCodeEAN128A:
    case tcb_bcCodeEAN128B:
    case tcb_bcCodeEAN128C: return tLLtcbEAN128;
    case tcb_tcbbcCode39: return tLLtcbCode39Std;
    case tcb_bcCode39Extended: return tLLtcbCode39Ext;
    case tcb_bcCode93: return tLLtcbCode93Std;
    case tcb_bcCode93Extended: return tLLtcbCode93Ext;
    case tcb_bcCode128A:
    case tcb_bcCode128B:
    case tcb_bcCode128C: return tLLtcbCode128;
    case tcb_bcCode_2_5_interleaved: return tLLtcbInterleaved25;
    case tcb_bcCode_2_5_industrial: return tLLtcbInterleaved25Industrial;
    case tcb_bcCode_2_5_matrix: return tLLtcbInterleaved25Matriz;
    case tcb_bcCodeCodabar: return tLLtcbCodabarr;
    case tcb_bcCodeUPC_A: return tLLtcbUPCA;
    case tcb_bcCodeUPC_E0: return tLLtcbUPCE0;
    case tcb_bcCodeUPC_E1: return tLLtcbUPCE1;
    case tcb_bcCodePostNet: return tLLtcbCodePostNet;
    case tcb_psPDF417: return tLLtcbPDF417;
    default: return std::nullopt;
    }
}

void TCodiBarresEAN::Avalua()
{
    // Cleared first, so that an early return or a failing expression does not leave the previous
    // record's code to be printed.
    ValorCodi.clear();
    if (!Avaluador() || Expresion.trimmed().isEmpty())
        return;
    try {
        ValorCodi = Avaluador()->AvaluaFormula(Expresion).ComText();
    } catch (const EM72Error&) {
        // An expression that fails leaves the code empty: the item prints nothing.
    }
}

void TCodiBarresEAN::Imprimeix(TCanvasInforme* parCanvas, qint32 parX, qint32 parY, const m61::TRect& parArea)
{
    Q_UNUSED(parArea);
    if (!parCanvas)
        return;
    if (!AvaluaCondicio(*this))
        return;
    const QString valor = ValorCodi.trimmed();
    const bool ean = fTipCodBar == m61::tcbEAN13 || fTipCodBar == m61::tcbEAN8;
    // The EAN font's text stands for the bars: a value that gives none prints nothing.
    if (valor.isEmpty() || (ean && CodificaEAN(*this, valor).isEmpty()))
        return;
    const std::optional<tLLtTipoCodigoBarras> simbologia = SimbologiaMotorCodiBarres(fTipCodBar);
    if (!simbologia || !OnGeneraCodiBarres)
        return;
    const QRect marc = parCanvas->Rectangle(parX, parY, TWidth(), THeight());
    // Filled only after the tests above, so an item stopped by them leaves its area untouched; a
    // value refused below leaves the filled frame.
    parCanvas->Dispositiu().FillRect(marc, ColorLL(Color));
    try {
        // The handler gets the trimmed value, not the EAN font text, which only served as a test.
        // The angle's ordinal is cast to the engine's rotation, so the two enums must agree.
        const tLLSimbolCodiBarres simbol = OnGeneraCodiBarres(*simbologia, valor, ean);
        DibuixaSimbolCodiBarres(simbol, parCanvas->Dispositiu(), marc, tLLRotacion(int(fRotacio)));
    } catch (const EM72Error&) {
        // The symbology refused the value: this item stays blank, the page prints.
    }
}

void TCodiBarresEAN::EditaPropietats(QObject*)
{
    TValorsPropietatsEAN valors;
    EditaDialegItem(*this, valors);
}

void TCodiBarresEAN::OmplePropietatsPosicio(TValorsPropietatsPosicio* parDialeg)
{
    TNouCustomControl::OmplePropietatsPosicio(parDialeg);
    auto* ean = dynamic_cast<TValorsPropietatsEAN*>(parDialeg);
    // Once the additional data has been used, a refill must not overwrite the expression, kind and
    // angle held in the dialog.
    if (!ean || ean->DadesAddicionalsUsades)
        return;
    ean->Expresion = Expresion;
    ean->ComboTipoCodigoBarras.ItemIndex = int(fTipCodBar);
    ean->PosaRotacio(fRotacio);
}

void TCodiBarresEAN::LlegeixPropietatsPosicio(TValorsPropietatsPosicio* parDialeg)
{
    auto* ean = dynamic_cast<TValorsPropietatsEAN*>(parDialeg);
    const bool llegeix = ean && (ean->ModalResult == mrOk || ean->ModalResult == mrRetry);
    // Must precede the base call: SetRotacionEAN swaps the current sizes, so running it afterwards
    // would turn the sizes just read from the dialog.
    if (llegeix && ean->Rotacio() != fRotacio)
        SetRotacionEAN(ean->Rotacio());
    TNouCustomControl::LlegeixPropietatsPosicio(parDialeg);
    if (!llegeix)
        return;
    const int tipus = ean->ComboTipoCodigoBarras.ItemIndex;
    // An index of -1 (nothing selected) or one beyond the last kind keeps the current kind.
    if (tipus >= 0 && tipus <= int(m61::tcb_psPDF417) && tipus != int(fTipCodBar))
        SetTipCodBar(m61::TTipCodBar(tipus));
    Expresion = ean->Expresion;
    // One pixel wider and back: the drawing fits its font to the frame again.
    SetBounds(Left(), Top(), Width() + 1, Height());
    SetBounds(Left(), Top(), Width() - 1, Height());
    if (auto* plana = dynamic_cast<TPlanaDisseny*>(Pare()); plana && plana->OnRepintaItem)
        plana->OnRepintaItem(*this);
}
