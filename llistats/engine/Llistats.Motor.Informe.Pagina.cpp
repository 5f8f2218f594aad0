// Llistats.Motor.Informe, part 2: the record walk with its group changes, the body of
// bands and the layout of one page, the running sums and the formula identifiers.

#include "Llistats.Motor.Informe.h"

#include "DbConnection.h"
#include "Llistats.Motor.Avaluador.h"
#include "Llistats.Motor.Document.h"
#include "RecordSource.h"
#include "TextItems.h"

bool tLLInforme::fSalta(tLLSalta parMoviment)
{
    switch (parMoviment) {
    case tLLS_Primer: {
        fHiHaHagutAlgunCanviDeGrupAmbImpressioPeuGrup = false;
        fHiHaPeuDeGrupPendentImprimirPaginaAnterior = false;
        HeightCmOcupatPerImatgeAnterior = 0;
        if (SQL.trimmed().isEmpty()) {
            fArribatEOF = true;
            return false;
        }
        if (!ConnexioSQL || !ConnexioSQL->Connected())
            return false;
        if (fCursor) {
            // Forward-only rows cannot rewind: they are read again.
            IniciaExpressionsAvaluador(true);
        }
        if (!obreDades())
            return false;
        if (InicialitzaSiCalCalculEspecialKORVA7)
            InicialitzaSiCalCalculEspecialKORVA7(this);
        if (FuncioFiltreNoSql)
            FuncioFiltreNoSql(this, Opcions, tLLS_Primer);
        if (CalculEspecialDocumentKORVA7)
            CalculEspecialDocumentKORVA7(this, Opcions, tLLSEF_Primer);
        if (OnObreDadesInforme)
            OnObreDadesInforme(Avaluador.get(), ContextDades());
        const QList<tLLGrupo*> groups = fGrupos->Components<tLLGrupo>();
        for (qsizetype i = groups.size() - 1; i >= 0; --i)
            groups[i]->TestHiHaCanviGrup();
        fArribatEOF = fCursor->Eof();
        return !fArribatEOF;
    }
    case tLLS_Seguent: {
        if (!fCursor)
            return false;
        const bool found = fCursor->Seguent();
        if (FuncioFiltreNoSql)
            FuncioFiltreNoSql(this, Opcions, tLLS_Seguent);
        if (CalculEspecialDocumentKORVA7)
            CalculEspecialDocumentKORVA7(this, Opcions, tLLSEF_Seguent);
        fArribatEOF = !found;
        return found;
    }
    case tLLS_TornaUltimAcceditPerPintarPeuGrup:
    case tLLS_TornaUltimAcceditContinua: {
        if (!fCursor)
            return false;
        if (fTaulaPIPE && OnCarregaRegistresaTaulaPIPE)
            OnCarregaRegistresaTaulaPIPE(this, fTaulaPIPE, parMoviment);
        const bool onRow = fCursor->Intercanvia();
        if (parMoviment == tLLS_TornaUltimAcceditContinua && CalculEspecialDocumentKORVA7)
            CalculEspecialDocumentKORVA7(this, Opcions, tLLSEF_TornaUltimAcceditContinua);
        return onRow;
    }
    }
    return false;
}

bool tLLInforme::SaltaSeguentRegistre()
{
    const bool found = fSalta(tLLS_Seguent);
    ArribatRealmentFiBD = !found;
    fHiHaHagutAlgunCanviDeGrupAmbImpressioPeuGrup = false;
    const QList<tLLGrupo*> groups = fGrupos->Components<tLLGrupo>();
    for (tLLGrupo* group : groups) {
        const bool changed = group->TestHiHaCanviGrup();
        if (!changed && found)
            continue;
        OblidaUltimsTextesImpresos();
        for (tLLBanda* band : fBandas->Llista()) {
            if (band->NombreGrupo != group->NombreGrupo)
                continue;
            if (band->TipoBanda == tLLTB_CabeceraGrupo) {
                band->CalImprimirPerCanviGrup = tLLBCalImprimirPerCanviGrup_Si_DespresPeus;
            } else if (band->TipoBanda == tLLTB_PieGrupo) {
                band->CalImprimirPerCanviGrup = tLLBCalImprimirPerCanviGrup_Si;
                fHiHaHagutAlgunCanviDeGrupAmbImpressioPeuGrup = true;
            }
        }
    }
    if (!fHiHaHagutAlgunCanviDeGrupAmbImpressioPeuGrup) {
        for (tLLBanda* band : fBandas->Llista())
            if (band->CalImprimirPerCanviGrup == tLLBCalImprimirPerCanviGrup_Si_DespresPeus)
                band->CalImprimirPerCanviGrup = tLLBCalImprimirPerCanviGrup_Si;
        AcumulaSumes();
        return found;
    }
    if (CalculEspecialDocumentKORVA7)
        CalculEspecialDocumentKORVA7(this, Opcions, tLLSEF_TornaUltimAcceditPerPintarPeuGrup1);
    AcumulaSumes();
    if (CalculEspecialDocumentKORVA7)
        CalculEspecialDocumentKORVA7(this, Opcions, tLLSEF_TornaUltimAcceditPerPintarPeuGrup2);
    fSalta(tLLS_TornaUltimAcceditPerPintarPeuGrup);
    return true;
}

namespace {

bool esCapcaleraPagina(tLLTipoBanda parTipus)
{
    return parTipus == tLLTB_MembretePagina || parTipus == tLLTB_InicioInforme || parTipus == tLLTB_CabeceraPagina;
}

}  // namespace

bool tLLInforme::ImprimirSeguentBanda(tLLCanvas* parCanvas)
{
    bool result = true;
    const int count = fBandas->Count();
    auto skipToBody = [&] {
        ++fNumBandaImprimint;
        while (banda(fNumBandaImprimint) && esCapcaleraPagina(banda(fNumBandaImprimint)->TipoBanda))
            ++fNumBandaImprimint;
        while (banda(fNumBandaImprimint) && banda(fNumBandaImprimint)->TipoBanda == tLLTB_CabeceraGrupo
               && banda(fNumBandaImprimint)->CalImprimirPerCanviGrup != tLLBCalImprimirPerCanviGrup_Si)
            ++fNumBandaImprimint;
    };
    skipToBody();
    for (int guard = 0;; ++guard) {
        tLLBanda* band = banda(fNumBandaImprimint);
        const bool headerOrDetail =
            band && ((band->TipoBanda == tLLTB_CabeceraGrupo && band->CalImprimirPerCanviGrup == tLLBCalImprimirPerCanviGrup_Si)
                     || band->TipoBanda == tLLTB_Detalle);
        if (headerOrDetail)
            break;
        // A footer, report end or page footer, or past the last band.
        bool readNext = false;
        if (band) {
            tLLBanda* before = banda(fNumBandaImprimint - 1);
            readNext = band->TipoBanda > tLLTB_Detalle && (fNumBandaImprimint == 0 || (before && before->TipoBanda < tLLTB_PieGrupo));
        } else {
            tLLBanda* last = banda(count - 1);
            readNext = last && (last->TipoBanda == tLLTB_CabeceraGrupo || last->TipoBanda == tLLTB_Detalle);
        }
        if (readNext && !fHiHaPeuDeGrupPendentImprimirPaginaAnterior)
            fArribatFiBD = !SaltaSeguentRegistre();
        if (band && band->TipoBanda == tLLTB_PieGrupo)
            break;
        if (guard > count + 1 || fArribatFiBD)
            break;
        // The body starts over from the first band.
        fNumBandaImprimint = -1;
        for (tLLGrupo* group : fGrupos->Components<tLLGrupo>()) {
            if (!group->HiHaHagutCanviGrup)
                continue;
            group->HiHaHagutCanviGrup = false;
            ++group->ContadorCanvisGrup;
            ReiniciaSumes(3, group->NombreGrupo);
        }
        skipToBody();
    }

    fHiHaPeuDeGrupPendentImprimirPaginaAnterior = false;
    tLLBanda* band = banda(fNumBandaImprimint);
    const bool footerNotDue = band && band->TipoBanda == tLLTB_PieGrupo
                              && band->CalImprimirPerCanviGrup != tLLBCalImprimirPerCanviGrup_Si;
    if (band && !fArribatFiBD && !footerNotDue) {
        switch (band->ImprimirBanda(this, parCanvas, fZonaPlanaOnImprimir)) {
        case tLLRIBNoHiQuebAFulla:
            fHiHaPeuDeGrupPendentImprimirPaginaAnterior = true;
            --fNumBandaImprimint;
            return false;
        case tllRIBSiImpresaPeroCalReimprimir:
            ++fBandesCosImpreses;
            --fNumBandaImprimint;
            break;
        case tllRIBSiImpresa:
            ++fBandesCosImpreses;
            fUltimaBandaImpresa = fNumBandaImprimint;
            break;
        case tLLRIBNoCalImprimir:
            break;
        }
    }
    if (band && !footerNotDue && band->SaltarPagDespuesImprimir && band->AvaluaCondicionImpresion(this))
        result = false;
    if (band && (band->TipoBanda == tLLTB_CabeceraGrupo || band->TipoBanda == tLLTB_PieGrupo))
        band->CalImprimirPerCanviGrup = tLLBCalImprimirPerCanviGrup_No;
    if (fHiHaHagutAlgunCanviDeGrupAmbImpressioPeuGrup && band && band->TipoBanda == tLLTB_PieGrupo) {
        const int index = fBandas->Llista().indexOf(band);
        tLLBanda* next = banda(index + 1);
        if (!next || next->TipoBanda == tLLTB_FinalInforme || next->TipoBanda == tLLTB_PiePagina) {
            fHiHaHagutAlgunCanviDeGrupAmbImpressioPeuGrup = false;
            if (!fSalta(tLLS_TornaUltimAcceditContinua))
                fArribatFiBD = true;
            else
                for (tLLBanda* header : fBandas->Llista())
                    if (header->CalImprimirPerCanviGrup == tLLBCalImprimirPerCanviGrup_Si_DespresPeus)
                        header->CalImprimirPerCanviGrup = tLLBCalImprimirPerCanviGrup_Si;
        }
    }
    return result;
}

tLLTamanyPlana tLLInforme::zonaPlana() const
{
    tLLTamanyPlana area;
    area.LeftCm = Papel.MargenIzquierdoCm;
    area.TopCm = Papel.MargenSuperiorCm;
    area.WidthCm = Papel.AnchoCm(Impressora) - Papel.MargenIzquierdoCm - Papel.MargenDerechoCm;
    area.HeightCm = Papel.AltoCm(Impressora) - Papel.MargenSuperiorCm - Papel.MargenInferiorCm;
    if (TipusDestiImpressio == tLLTDIImpressora && Impressora) {
        const tLLMargenesCm physical = Papel.MargesFisicsImpressoraCm(Impressora);
        area.LeftCm = std::max(0.0, area.LeftCm - physical.IzquierdoCm);
        area.TopCm = std::max(0.0, area.TopCm - physical.SuperiorCm);
    }
    return area;
}

bool tLLInforme::ComposaPlana(tLLCanvas* parCanvas)
{
    bool result = true;
    ++fNumPlanaActual;
    ++fNumPlanaLlistat;
    struct StateAtEnd {
        tLLInforme* Informe;
        bool& Result;
        ~StateAtEnd() { Informe->EstatProcesImpressio = Result ? tLLepi_Processant : tLLepi_Finalitzat; }
    } stateAtEnd{this, result};

    if (fNumPlanaActual == OffsetNumPlanaDocument) {
        fArribatFiBD = !fSalta(tLLS_Primer);
        ArribatRealmentFiBD = fArribatFiBD;
        ReiniciaSumes(1);
        for (tLLGrupo* group : fGrupos->Components<tLLGrupo>())
            group->ContadorCanvisGrup = 1;
        fPaginesSenseCos = 0;
        if (fArribatFiBD) {
            fNumPlanaActual = OffsetNumPlanaDocument - 1;
            result = false;
            return false;
        }
    } else {
        ReiniciaSumes(2);
    }
    OblidaUltimsTextesImpresos();
    fZonaPlanaOnImprimir = zonaPlana();
    fPosicioYCmPrimeraImpressioEtiquetaAPlana = -1;

    const tLLTipusDestiImpressio desti = TipusDestiImpressio;
    const bool background = desti == tLLTDIImpressora || desti == tLLTDIPreview || desti == tLLTDIExportPDF
                            || desti == tLLTDIExporSerialitzat;
    if (background) {
        tLLTamanyPlana area = fZonaPlanaOnImprimir;
        fFondo->ImprimirBanda(this, parCanvas, area, true);
    }

    const QList<tLLBanda*> bands = fBandas->Llista();
    double footerRoom = 0;
    bool replacingFooters = false;
    for (tLLBanda* band : bands)
        if (band->TipoBanda == tLLTB_PieGrupo && band->SustituirPiePaginaPorPiegrupo) {
            footerRoom += band->HeightCm;
            replacingFooters = true;
        }
    if (!replacingFooters)
        for (tLLBanda* band : bands)
            if (band->TipoBanda == tLLTB_PiePagina)
                footerRoom += band->HeightCm;
    fZonaPlanaOnImprimir.HeightCm -= footerRoom;

    // Page-top bands.
    for (int i = 0; i < bands.size(); ++i) {
        tLLBanda* band = bands[i];
        const bool due = (band->TipoBanda == tLLTB_InicioInforme && fNumPlanaLlistat == 1)
                         || band->TipoBanda == tLLTB_MembretePagina || band->TipoBanda == tLLTB_CabeceraPagina
                         || (band->TipoBanda == tLLTB_CabeceraGrupo && band->CabGrupoReImprimirAlCambiarPagina
                             && !EsDestiExportacioCamps(desti));
        if (!due)
            continue;
        const tLLResultatImprimirBanda printed = band->ImprimirBanda(this, parCanvas, fZonaPlanaOnImprimir);
        if (printed == tLLRIBNoHiQuebAFulla) {
            registraError(QStringLiteral("Página"), QStringLiteral("una banda de cabecera no cabe en la página"));
            result = false;
            return false;
        }
        if (band->TipoBanda == tLLTB_CabeceraGrupo
            && band->CalImprimirPerCanviGrup != tLLBCalImprimirPerCanviGrup_Si_DespresPeus)
            band->CalImprimirPerCanviGrup = tLLBCalImprimirPerCanviGrup_No;
        if (printed == tllRIBSiImpresa)
            fUltimaBandaImpresa = i;
    }

    // Body.
    fBandesCosImpreses = 0;
    if (!fArribatFiBD) {
        for (;;) {
            const bool goesOn = ImprimirSeguentBanda(parCanvas);
            if (goesOn && !fArribatFiBD)
                continue;
            if (goesOn)
                while (banda(fNumBandaImprimint) && banda(fNumBandaImprimint)->TipoBanda <= tLLTB_PieGrupo)
                    ++fNumBandaImprimint;
            tLLBanda* last = banda(fUltimaBandaImpresa);
            if (!fArribatFiBD && last && last->NumeroEtiquetasLinea > 1 && last->EtiquetasOrdenImpresionVertical) {
                if (++fNumColumnaEtiquetaImprimint >= last->NumeroEtiquetasLinea) {
                    fNumColumnaEtiquetaImprimint = 0;
                    break;
                }
                fZonaPlanaOnImprimir.LeftCm += last->WidthCm;
                fZonaPlanaOnImprimir.TopCm = fPosicioYCmPrimeraImpressioEtiquetaAPlana;
                fZonaPlanaOnImprimir.HeightCm =
                    Papel.AltoCm(Impressora) - fPosicioYCmPrimeraImpressioEtiquetaAPlana - Papel.MargenInferiorCm;
                continue;
            }
            break;
        }
        // A body band taller than an empty page would be tried on every page for ever: two
        // pages in a row without any body band end the part.
        fPaginesSenseCos = fBandesCosImpreses > 0 ? 0 : fPaginesSenseCos + 1;
        if (!fArribatFiBD && fPaginesSenseCos >= 2) {
            registraError(QStringLiteral("Página %1").arg(fNumPlanaActual),
                          QStringLiteral("una banda no cabe ni en una página vacía; el informe se acaba aquí"));
            fArribatFiBD = true;
            result = false;
            return false;
        }
    }

    // Report end.
    bool hasReportEnd = false;
    for (tLLBanda* band : bands)
        hasReportEnd = hasReportEnd || band->TipoBanda == tLLTB_FinalInforme;
    if (fArribatFiBD) {
        result = false;
        tLLBanda* at = banda(fNumBandaImprimint);
        if (hasReportEnd && at && at->TipoBanda == tLLTB_PieGrupo) {
            ++fNumBandaImprimint;
            result = true;
        } else {
            while (banda(fNumBandaImprimint) && banda(fNumBandaImprimint)->TipoBanda == tLLTB_FinalInforme) {
                const tLLResultatImprimirBanda printed =
                    banda(fNumBandaImprimint)->ImprimirBanda(this, parCanvas, fZonaPlanaOnImprimir);
                if (printed == tllRIBSiImpresaPeroCalReimprimir)
                    continue;
                if (printed == tLLRIBNoHiQuebAFulla) {
                    result = true;
                    break;
                }
                if (printed == tllRIBSiImpresa)
                    fUltimaBandaImpresa = fNumBandaImprimint;
                ++fNumBandaImprimint;
            }
        }
    }

    // Page footers.
    if (!(fArribatFiBD && hasReportEnd && !result)) {
        const double height = Papel.AltoCm(Impressora) - Papel.MargenSuperiorCm - Papel.MargenInferiorCm;
        double top = Papel.MargenSuperiorCm + height;
        if (!EsDestiPreview(desti) && desti == tLLTDIImpressora && Impressora)
            top -= Papel.MargesFisicsImpressoraCm(Impressora).SuperiorCm;
        fZonaPlanaOnImprimir.HeightCm = height + 1;
        fZonaPlanaOnImprimir.TopCm = top - footerRoom;
        tLLBanda* lastPrinted = banda(fUltimaBandaImpresa);
        const bool afterGroupFooter = lastPrinted && lastPrinted->TipoBanda == tLLTB_PieGrupo;
        for (tLLBanda* band : bands) {
            const bool pageFooter = band->TipoBanda == tLLTB_PiePagina;
            const bool replacing =
                band->TipoBanda == tLLTB_PieGrupo && band->SustituirPiePaginaPorPiegrupo && !afterGroupFooter;
            if (!pageFooter && !replacing)
                continue;
            const bool back = pageFooter && afterGroupFooter;
            if (back)
                fSalta(tLLS_TornaUltimAcceditPerPintarPeuGrup);
            const tLLResultatImprimirBanda printed = band->ImprimirBanda(this, parCanvas, fZonaPlanaOnImprimir);
            if (back)
                fSalta(tLLS_TornaUltimAcceditContinua);
            if (printed == tLLRIBNoHiQuebAFulla)
                break;
        }
    }

    if (background) {
        tLLTamanyPlana area = zonaPlana();
        fFondo->ImprimirBanda(this, parCanvas, area, false);
    }
    return result;
}

void tLLInforme::ReiniciaSumes(int parTipus, const QString& parNomGrup)
{
    const int groupIndex = parTipus == 3 ? fGrupos->BuscaIdxGrup(parNomGrup) : -1;
    for (tLLFormula* formula : FormulesBandes()) {
        if (formula->TipoSuma == tLLTipoSumaFormulaNO)
            continue;
        const bool chosen = parTipus == 1 || (parTipus == 2 && formula->TipoSuma == tLLTipoSumaFormulaPAGINA)
                            || (parTipus == 3 && formula->TipoSuma == tLLTipoSumaFormulaGRUPO
                                && formula->GrupoSuma == groupIndex && groupIndex >= 0);
        if (chosen)
            formula->ReiniciaSuma(this);
    }
}

void tLLInforme::AcumulaSumes()
{
    for (tLLFormula* formula : FormulesBandes())
        if (formula->TipoSuma != tLLTipoSumaFormulaNO)
            formula->AcumulaSuma(this);
}

void tLLInforme::OblidaUltimsTextesImpresos()
{
    for (tLLFormula* formula : FormulesBandes())
        if (!formula->MostrarValoresRepetidos)
            formula->fUltimTexteImpres.clear();
}

namespace {

tLLFormula* formulaDe(TXprArguments parArgs, int parParamIndex)
{
    const QString id = tLLAvaluador::DonaParametreFn(QStringLiteral("ID_FORMULA:"), parArgs, parParamIndex);
    return id.isEmpty() ? nullptr : reinterpret_cast<tLLFormula*>(quintptr(id.toULongLong()));
}

tLLInforme* informeDeFormula(tLLFormula* parFormula)
{
    QObject* owner = parFormula->parent();
    while (owner && !dynamic_cast<tLLInforme*>(owner))
        owner = owner->parent();
    return static_cast<tLLInforme*>(owner);
}

void identificadorTexte(TXprArguments parArgs, int parParamIndex, QString& parResult)
{
    parResult.clear();
    tLLFormula* formula = formulaDe(parArgs, parParamIndex);
    tLLInforme* informe = formula ? informeDeFormula(formula) : nullptr;
    if (!informe || formula->EstaAvaluant)
        return;
    parResult = formula->Avalua(informe).toString();
}

double identificadorReal(TXprArguments parArgs, int parParamIndex)
{
    tLLFormula* formula = formulaDe(parArgs, parParamIndex);
    tLLInforme* informe = formula ? informeDeFormula(formula) : nullptr;
    if (!informe)
        return 0;
    if (formula->TipoSuma != tLLTipoSumaFormulaNO) {
        tLLBanda* at = informe->Bandas()->fGetBanda(informe->fNumBandaImprimint);
        const bool detail = !at || at->TipoBanda == tLLTB_Detalle;
        return (detail ? formula->ValorSumat : formula->ValorAnteriorAUltimaSuma).toDouble();
    }
    if (formula->EstaAvaluant)
        return 0;
    return ValorReal(formula->Avalua(informe));
}

}  // namespace

void tLLInforme::AfegeixIdentificadorsFormules(tLLAvaluador* parAvaluador)
{
    for (tLLFormula* formula : FormulesBandes()) {
        const QString name = formula->Identificador.trimmed();
        if (name.isEmpty() || parAvaluador->Functions().IndexOf(name) >= 0)
            continue;
        TFunctionRecord record;
        record.Name = name;
        record.Prototype = QStringLiteral("#P#ID_FORMULA:") + tLLAvaluador::Identitat(formula);
        record.CanConvertToConstant = false;
        if (formula->TipoCampo == tLLtcpCaracter || formula->TipoCampo == tLLtcpMemorandum) {
            record.ResultType = rdtString;
            record.SFunctionAddr = identificadorTexte;
        } else {
            record.ResultType = rdtDouble;
            record.RFunctionAddr = identificadorReal;
        }
        try {
            parAvaluador->Functions().Add(record);
        } catch (const EXprError&) {
            // A name that exists already is skipped.
        }
    }
}
