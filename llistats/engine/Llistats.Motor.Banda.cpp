#include "Llistats.Motor.Banda.h"

#include "ExportOutputs.h"
#include "Llistats.Motor.Document.h"
#include "Llistats.Motor.Informe.h"
#include "TextItems.h"

#include <QChildEvent>

#include <cmath>

const QStringList& NomsTipoBanda()
{
    static const QStringList names = {"tLLTB_MembretePagina", "tLLTB_InicioInforme", "tLLTB_CabeceraPagina",
                                      "tLLTB_CabeceraGrupo",  "tLLTB_Detalle",       "tLLTB_PieGrupo",
                                      "tLLTB_FinalInforme",   "tLLTB_PiePagina"};
    return names;
}

tLLBanda::tLLBanda(QObject* parOwner) : tLLfItem(parOwner)
{
    if (auto* list = dynamic_cast<tLLBandas*>(parOwner))
        list->Afegeix(this);
}

bool tLLBanda::CalImprimirMembretes(tLLInforme* parInforme)
{
    if (!parInforme->ImprimirMembretes)
        return false;
    if (parInforme->FormulaCondicionImpresionMembretes.trimmed().isEmpty())
        return true;
    return parInforme->AvaluaBoolea(parInforme->FormulaCondicionImpresionMembretes,
                                    parInforme->fFormulaCondicionImpresionMembretes_NumExpressio, true);
}

bool tLLBanda::CalReimprimir(tLLInforme* parInforme)
{
    if (FormulaNumeroReimpresiones.isEmpty())
        return false;
    try {
        const QVariant value = parInforme->AvaluaFormula(FormulaNumeroReimpresiones, FormulaNumeroReimpresiones_NumExpressio);
        ++fNumeroImpresiones;
        if (fNumeroImpresiones <= value.toDouble())
            return true;
        fNumeroImpresiones = 0;
        return false;
    } catch (const EM72Error&) {
        fNumeroImpresiones = 0;
        return false;
    }
}

tLLResultatImprimirBanda tLLBanda::ImprimirBanda(tLLInforme* parInforme, tLLCanvas* parCanvas, tLLTamanyPlana& parArea)
{
    if (!parInforme)
        throw ELLError(QStringLiteral("tLLBanda.ImprimirBanda sin TLLInforme"));
    if (TipoBanda == tLLTB_MembretePagina && !CalImprimirMembretes(parInforme))
        return tLLRIBNoCalImprimir;
    if (!AvaluaCondicionImpresion(parInforme))
        return tLLRIBNoCalImprimir;
    if (HeightCm > parArea.HeightCm)
        return tLLRIBNoHiQuebAFulla;
    parInforme->ExportLineaPlena = false;

    tLLTamanyPlana drawing = parArea;
    const bool labelsAcross = NumeroEtiquetasLinea > 1 && !EtiquetasOrdenImpresionVertical;
    if (labelsAcross)
        drawing.LeftCm += parInforme->fNumColumnaEtiquetaImprimint * WidthCm;
    const bool skipLabel = NumeroEtiquetasLinea >= 1 && parInforme->fNumEtiquetaASaltarAlPrincipi >= 1;
    if (!skipLabel)
        Imprimir(parInforme, parCanvas, drawing, 100, false);
    if (NumeroEtiquetasLinea > 1 && parInforme->fPosicioYCmPrimeraImpressioEtiquetaAPlana == -1)
        parInforme->fPosicioYCmPrimeraImpressioEtiquetaAPlana = parArea.TopCm;

    tLLResultatImprimirBanda result = tllRIBSiImpresa;
    if (skipLabel) {
        --parInforme->fNumEtiquetaASaltarAlPrincipi;
        result = tllRIBSiImpresaPeroCalReimprimir;
    } else if (CalReimprimir(parInforme)) {
        result = tllRIBSiImpresaPeroCalReimprimir;
    }

    if (OnImprimirEspecial) {
        OnImprimirEspecial(parInforme, parCanvas, parArea);
        return result;
    }

    if (parInforme->ExportLineaPlena) {
        tLLDocument* document = parInforme->Document();
        const tLLTipusDestiImpressio desti = parInforme->TipusDestiImpressio;
        if (EsDestiFullCalcul(desti) && document && parInforme->ExportXLS) {
            int limit = EsDestiFullCalcul97(desti) ? 65536 : 1048575;
            if (EsDestiAmbTitols(desti))
                --limit;
            if (parInforme->ExportXLSFilaActual + 1 == limit) {
                if (parInforme->ExportXLSColumnesCount > 0)
                    parInforme->ExportXLS->AmpladaAutomatica(parInforme->ExportXLSColumnesCount, false);
                parInforme->ExportXLSColumnesCount = 0;
                const QString number = QString::number(parInforme->ExportXLS->NombreFulles() + 1);
                const QString description =
                    parInforme->Opcions.fBuscaValorOpcio(QStringLiteral("DescripcionDocumento")).toString();
                if (parInforme->Opcions.ExisteixOpcio(QStringLiteral("DescripcionDocumento")))
                    parInforme->ExportXLS->AfegeixFulla(description.left(27).trimmed() + QStringLiteral(", ") + number);
                else
                    parInforme->ExportXLS->AfegeixFulla(number);
                parInforme->ExportXLSFilaActual = 0;
            } else {
                ++parInforme->ExportXLSFilaActual;
            }
            parInforme->ExportXLSColumnaActual = 0;
        } else if ((desti == tLLTDIExportCSV || desti == tLLTDIExportTXT) && parInforme->ExportStream) {
            parInforme->ExportStream->write("\r\n", 2);
        }
        if (document)
            ++document->ExportNumLineaExportada;
    }

    if (!labelsAcross) {
        parArea.TopCm += HeightCm;
        parArea.HeightCm -= HeightCm;
    } else if (parInforme->fNumColumnaEtiquetaImprimint < NumeroEtiquetasLinea - 1) {
        ++parInforme->fNumColumnaEtiquetaImprimint;
    } else {
        parInforme->fNumColumnaEtiquetaImprimint = 0;
        parArea.TopCm += HeightCm;
        parArea.HeightCm -= HeightCm;
    }
    return result;
}

std::vector<int> tLLBanda::CalculaOrdenExportacion(const QList<tLLfItem*>& parItems)
{
    std::vector<double> keys;
    for (const tLLfItem* item : parItems)
        keys.push_back(std::nearbyint(item->TopCm * 2) * 10000 + item->LeftCm);
    std::vector<int> order;
    std::vector<bool> taken(keys.size(), false);
    for (size_t n = 0; n < keys.size(); ++n) {
        int best = -1;
        for (size_t i = 0; i < keys.size(); ++i)
            if (!taken[i] && (best < 0 || keys[i] < keys[best]))
                best = int(i);
        taken[best] = true;
        order.push_back(best);
    }
    return order;
}

void tLLBanda::imprimeixItems(tLLInforme* parInforme, tLLCanvas* parCanvas, const tLLTamanyPlana& parArea)
{
    const QList<tLLfItem*> items = Items();
    if (!EsDestiExportacioCamps(parInforme->TipusDestiImpressio)) {
        for (tLLfItem* item : items)
            if (item->AvaluaCondicionImpresion(parInforme))
                item->Imprimir(parInforme, parCanvas, parArea, 100, false);
        return;
    }
    if (OrdenExportacion.size() != size_t(items.size()))
        OrdenExportacion = CalculaOrdenExportacion(items);
    for (int index : OrdenExportacion) {
        tLLfItem* item = items.at(index);
        if (item->AvaluaCondicionImpresion(parInforme)) {
            item->Imprimir(parInforme, parCanvas, parArea, 100, false);
        } else if (EsDestiFullCalcul(parInforme->TipusDestiImpressio)) {
            // Columns stay aligned when a field is left out.
            if (auto* formula = dynamic_cast<tLLFormula*>(item); formula && formula->AnchuraAlExportar != 0)
                ++parInforme->ExportXLSColumnaActual;
        }
    }
}

void tLLBanda::Imprimir(tLLInforme* parInforme, tLLCanvas* parCanvas, const tLLTamanyPlana& parArea, int, bool)
{
    if (TipoBanda == tLLTB_Detalle && parInforme->HeightCmOcupatPerImatgeAnterior > 0)
        parInforme->HeightCmOcupatPerImatgeAnterior =
            std::max(0.0, parInforme->HeightCmOcupatPerImatgeAnterior - HeightCm);
    if (TipoBanda == tLLTB_MembretePagina && parInforme->MembreteEnBlanc)
        return;
    if (parInforme->Pautat && !parInforme->PautatManual) {
        tLLCanvas* ruling = parInforme->CanvasPautatPreview ? parInforme->CanvasPautatPreview : parCanvas;
        if (NumeroEtiquetasLinea > 1) {
            if (EsDestiPreview(parInforme->TipusDestiImpressio) && ruling) {
                // The label's frame outlined in silver.
                const QRect frame = Marc(*ruling, parArea, 100);
                const quint32 silver = 0xC0C0C0;
                ruling->FillRect(QRect(frame.left(), frame.top(), frame.width(), 1), silver);
                ruling->FillRect(QRect(frame.left(), frame.bottom(), frame.width(), 1), silver);
                ruling->FillRect(QRect(frame.left(), frame.top(), 1, frame.height()), silver);
                ruling->FillRect(QRect(frame.right(), frame.top(), 1, frame.height()), silver);
            }
        } else if (TipoBanda == tLLTB_CabeceraGrupo || TipoBanda == tLLTB_Detalle || TipoBanda == tLLTB_PieGrupo) {
            if (parInforme->SeguentPautatGris) {
                WidthCm = parInforme->fZonaPlanaOnImprimir.WidthCm;
                ColorFondo = 15790320;
                if (ruling)
                    tLLfItem::Imprimir(parInforme, ruling, parArea, 100, false);
            }
            parInforme->SeguentPautatGris = !parInforme->SeguentPautatGris;
        }
    }
    imprimeixItems(parInforme, parCanvas, parArea);
}

void tLLBanda::OblidaExpressions()
{
    tLLfItem::OblidaExpressions();
    FormulaNumeroReimpresiones_NumExpressio = -1;
    for (tLLfItem* item : Items())
        item->OblidaExpressions();
}

void tLLBanda::EscriuPropietats(tLLEscriptorPropietats& parEscriptor) const
{
    tLLComponent::EscriuPropietats(parEscriptor);
    parEscriptor.Texte(QStringLiteral("FormulaCondicionImpresion"), FormulaCondicionImpresion);
    parEscriptor.Texte(QStringLiteral("FormulaNumeroReimpresiones"), FormulaNumeroReimpresiones);
    parEscriptor.Real(QStringLiteral("HeightCm"), HeightCm);
    parEscriptor.Real(QStringLiteral("WidthCm"), WidthCm);
    parEscriptor.Identificador(QStringLiteral("TipoBanda"), NomsTipoBanda().at(TipoBanda), NomsTipoBanda().at(tLLTB_Detalle));
    parEscriptor.Texte(QStringLiteral("NombreGrupo"), NombreGrupo);
    parEscriptor.Boolea(QStringLiteral("CabGrupoReImprimirAlCambiarPagina"), CabGrupoReImprimirAlCambiarPagina, false);
    parEscriptor.Boolea(QStringLiteral("SaltarPagDespuesImprimir"), SaltarPagDespuesImprimir, false);
    parEscriptor.Boolea(QStringLiteral("SustituirPiePaginaPorPiegrupo"), SustituirPiePaginaPorPiegrupo, false);
    parEscriptor.Enter(QStringLiteral("NumeroEtiquetasLinea"), NumeroEtiquetasLinea, 0);
    parEscriptor.Boolea(QStringLiteral("EtiquetasOrdenImpresionVertical"), EtiquetasOrdenImpresionVertical, false);
}

bool tLLBanda::LlegeixPropietat(const QString& parNom, const tLLValorStream& parValor)
{
    if (parNom == QLatin1String("FormulaCondicionImpresion"))
        FormulaCondicionImpresion = parValor.ComTexte();
    else if (parNom == QLatin1String("FormulaNumeroReimpresiones"))
        FormulaNumeroReimpresiones = parValor.ComTexte();
    else if (parNom == QLatin1String("HeightCm"))
        HeightCm = parValor.ComReal();
    else if (parNom == QLatin1String("WidthCm"))
        WidthCm = parValor.ComReal();
    else if (parNom == QLatin1String("TipoBanda"))
        TipoBanda = tLLTipoBanda(ValorEnumeracio(NomsTipoBanda(), parValor));
    else if (parNom == QLatin1String("NombreGrupo"))
        NombreGrupo = parValor.ComTexte();
    else if (parNom == QLatin1String("CabGrupoReImprimirAlCambiarPagina"))
        CabGrupoReImprimirAlCambiarPagina = parValor.ComBoolea();
    else if (parNom == QLatin1String("SaltarPagDespuesImprimir"))
        SaltarPagDespuesImprimir = parValor.ComBoolea();
    else if (parNom == QLatin1String("SustituirPiePaginaPorPiegrupo"))
        SustituirPiePaginaPorPiegrupo = parValor.ComBoolea();
    else if (parNom == QLatin1String("NumeroEtiquetasLinea"))
        NumeroEtiquetasLinea = qint32(std::clamp<qint64>(parValor.ComEnter(), 0, 1000));
    else if (parNom == QLatin1String("EtiquetasOrdenImpresionVertical"))
        EtiquetasOrdenImpresionVertical = parValor.ComBoolea();
    else
        return tLLComponent::LlegeixPropietat(parNom, parValor);
    return true;
}

// --- Background --------------------------------------------------------------------------

tLLFondo::tLLFondo(QObject* parOwner) : tLLBanda(parOwner) {}

tLLResultatImprimirBanda tLLFondo::ImprimirBanda(tLLInforme* parInforme, tLLCanvas* parCanvas,
                                                 tLLTamanyPlana& parArea, bool parPreviImpressioContingut)
{
    fPreviImpressioContingut = parPreviImpressioContingut;
    return tLLBanda::ImprimirBanda(parInforme, parCanvas, parArea);
}

void tLLFondo::Imprimir(tLLInforme* parInforme, tLLCanvas* parCanvas, const tLLTamanyPlana& parArea, int, bool)
{
    for (tLLfItem* item : Items()) {
        const bool unconditional = item->FormulaCondicionImpresion.trimmed().isEmpty();
        if (fPreviImpressioContingut ? unconditional : (!unconditional && item->AvaluaCondicionImpresion(parInforme)))
            item->Imprimir(parInforme, parCanvas, parArea, 100, false);
    }
}

// --- Band list ---------------------------------------------------------------------------

tLLBandas::tLLBandas(QObject* parOwner) : tLLComponent(parOwner) {}

tLLBanda* tLLBandas::fGetBanda(int parIndex) const
{
    return fOrdre.value(parIndex);
}

tLLBanda* tLLBandas::Add()
{
    return new tLLBanda(this);
}

void tLLBandas::Afegeix(tLLBanda* parBanda)
{
    if (!fOrdre.contains(parBanda))
        fOrdre.append(parBanda);
}

void tLLBandas::Mou(tLLBanda* parBanda, int parIndex)
{
    const qsizetype from = fOrdre.indexOf(parBanda);
    if (from < 0)
        return;
    fOrdre.move(from, std::clamp<qsizetype>(parIndex, 0, fOrdre.size() - 1));
}

void tLLBandas::childEvent(QChildEvent* parEvent)
{
    if (parEvent->removed())
        fOrdre.removeAll(static_cast<tLLBanda*>(parEvent->child()));
    tLLComponent::childEvent(parEvent);
}

QList<tLLComponent*> tLLBandas::FillsStream() const
{
    QList<tLLComponent*> children;
    for (tLLBanda* band : fOrdre)
        if (band->TipoBanda != tLLTB_MembretePagina)
            children << band;
    return children;
}
