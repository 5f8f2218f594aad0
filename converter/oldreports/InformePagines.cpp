// TInforme's page generator (Informe split): one physical page per call, deciding which
// sections go on it, where each starts, when the page is full, when a group changes and when
// the report is over. Twips, y upward: the cursor's top comes down (more negative) as sections
// are placed; "room" is the cursor's top minus its bottom limit.

#include "Avaluador.h"
#include "Formula.h"
#include "Informe.h"
#include "M61VGLOB.h"
#include "ResourceLibrary.h"

namespace {

constexpr qint32 kSenseLimitImpressioDirecta = -1073741823;

qint32 SalaCursor(const m61::TRect& parCursor) { return parCursor.Top - parCursor.Bottom; }

}  // namespace

void TInforme::PosaVariableInforme(const QString& parNom, const TValorAval& parValor)
{
    if (TIdentificador* iden = fAvaluadorPropi->BuscaIdentificador(parNom))
        iden->AssignaValor(parValor);
    else
        fAvaluadorPropi->DefineixVariable(parNom, parValor);
}

void TInforme::PosaVariableRecordada(TVariableRecordada& parRecord, const QString& parNom, const TValorAval& parValor)
{
    const TTaulaIdentificadors& taula = fAvaluadorPropi->Identificadors();
    if (parRecord.Iden && parRecord.Versio == taula.Versio()) {
        parRecord.Iden->AssignaValor(parValor);
        return;
    }
    parRecord.Iden = nullptr;
    PosaVariableInforme(parNom, parValor);
    // Kept only when the table answers the name, as the evaluator asks it first.
    TIdentificador* iden = taula.Busca(parNom);
    if (!iden)
        iden = taula.Busca(QStringLiteral("M.") + parNom);
    parRecord = {taula.Versio(), iden};
}

void TInforme::IniciaImpressio()
{
    Impressio.PaginaDesde = 1;
    Impressio.PaginaFins = INT_MAX;
    Impressio.NumCopiesImpressio = 1;
}

void TInforme::PremEscape()
{
    Impressio.Cancellat = Impressio.CancelacioPermesa;
    Impressio.PeticioAvortar = Impressio.CancelacioPermesa;
}

bool TInforme::Cap(int parSeccio) const
{
    TPlanaDisseny* plana = parSeccio >= 0 && parSeccio < count() ? Plana(parSeccio) : nullptr;
    return !plana || -plana->THeight() <= SalaCursor(fCursor);
}

qint32 TInforme::AlcadaSeccio(int parSeccio) const
{
    TPlanaDisseny* plana = parSeccio >= 0 && parSeccio < count() ? Plana(parSeccio) : nullptr;
    return plana ? -plana->THeight() : 0;
}

bool TInforme::CondicioSeccio(int parSeccio) const
{
    TPlanaDisseny* plana = parSeccio >= 0 && parSeccio < count() ? Plana(parSeccio) : nullptr;
    if (!plana)
        return false;
    return AvaluaCondicio(*plana);
}

bool TInforme::ColocaSiCap(int parSeccio, bool parEstricte)
{
    const qint32 h = AlcadaSeccio(parSeccio);
    const bool cap = parEstricte ? h < SalaCursor(fCursor) : h <= SalaCursor(fCursor);
    if (cap || !CondicioSeccio(parSeccio)) {
        ImprimeixSeccio(parSeccio);
        fProgresPagina = true;
        return true;
    }
    // The same section would not fit on the next page either: the run would never end.
    if (!fProgresPagina)
        ErrorSeccioMassaAlta(parSeccio);
    fPlena = true;
    return false;
}

void TInforme::ErrorSeccioMassaAlta(int parSeccio) const
{
    TPlanaDisseny* plana = Plana(parSeccio);
    const QString nom = plana && !plana->Caption.isEmpty() ? plana->Caption : PosaTitolPlanaConst(parSeccio);
    throw EM72Error(TextInforme(FitxerIdioma(), 45031) + QStringLiteral(" (") + nom + u')');
}

QString TInforme::PosaTitolPlanaConst(int parSeccio) const
{
    return const_cast<TInforme*>(this)->PosaTitolPlana(parSeccio);
}

void TInforme::ComprovaSeccions()
{
    const qint32 alcada = fAreaImprimible.Top - fAreaImprimible.Bottom;
    if (fCapiPeuInforme && AlcadaSeccio(CapInforme) > alcada)
        ErrorSeccioMassaAlta(CapInforme);
    // A section that always prints and is taller than the room of a page with only its page
    // headers and footer would make pages for ever.
    qint32 sala = alcada;
    if (fCapiPeuPlana)
        sala -= AlcadaSeccio(CapPlana) + AlcadaSeccio(PeuPlana);
    if (fTeCapPlanaGeneral)
        sala -= AlcadaSeccio(CapPlanaGeneral);
    if (Impressio.ImpressioDirecta)
        return;
    for (int i = 0; i < fCount; ++i) {
        TPlanaDisseny* plana = fPlanes[i];
        const bool capcaleraPlana = (fCapiPeuPlana && (i == CapPlana || i == PeuPlana))
                                    || (fTeCapPlanaGeneral && i == CapPlanaGeneral)
                                    || (fTeCapInformeGeneral && i == CapInformeGeneral)
                                    || (fCapiPeuInforme && i == CapInforme);
        if (plana && !capcaleraPlana && plana->Condicion.join(QString()).trimmed().isEmpty()
            && -plana->THeight() > sala)
            ErrorSeccioMassaAlta(i);
    }
}

void TInforme::ComprovaCancelacio()
{
    if (Impressio.ModeFil) {
        Impressio.PeticioAvortar = Impressio.Cancellat;
        if (Impressio.PeticioAvortar) {
            fComptadorPagines = 0;
            fSenseDades = false;
            throw EAvortInforme(QStringLiteral("Q9_STOP_THREAD"));
        }
        if (Impressio.OnCreaTreballSincronitzat)
            Impressio.OnCreaTreballSincronitzat();
        return;
    }
    if (Impressio.PeticioAvortar) {
        fComptadorPagines = 0;
        fSenseDades = false;
        PosaFontLiniaPreparada(*this, false);
        PeticioObrirDespresExportar = false;
        throw EAvortInforme();
    }
}

void TInforme::CalculaAreaImprimible(TCanvasInforme* parCanvas)
{
    const m61::TMetriquesDispositiu& m = Impressio.MetriquesImpressora;
    const m61::TRect noImprimible = m61::MarginsNoImprimibles(m);
    const qint32 offEsquerre = noImprimible.Left;
    const qint32 offSuperior = -noImprimible.Top;  // y upward: 0 or negative
    const bool exportacio = parCanvas && parCanvas->EsPaginaExportacio();
    const QPoint mida = exportacio ? Impressio.MidaPaginaExportacio : m61::MidaAreaFisica(m);
    if (FuenteAlternativa && Impressio.AjustLiniesFontAlternativa && DonaProgramaDades() != QLatin1String("SALARO7")) {
        const qint32 residu = qAbs(mida.y()) % 1440;
        if (residu < 120 || residu > 1320)
            for (int i = 0; i < fCount; ++i)
                if (fPlanes[i])
                    fPlanes[i]->SetTHeight(((fPlanes[i]->THeight() - 239) / 240) * 240);
    }
    qint32 superior = MarSu() - offSuperior;
    fTopEtiquetes = superior;
    if (Impressio.PrimeraEtiquetaFila > 0) {
        qint32 suma = 0;
        for (int i = 0; i < fCount; ++i)
            if (fPlanes[i])
                suma += fPlanes[i]->THeight();
        superior += Impressio.PrimeraEtiquetaFila * suma;
        Impressio.PrimeraEtiquetaFila = 0;
    }
    const QPoint paper = exportacio ? Impressio.MidaPaginaExportacio : m61::MidaFisicaPagina(m);
    fAreaImprimible = {MarIz() - offEsquerre, superior, paper.x() - MarDe() - offEsquerre,
                       paper.y() - MarIn() - offSuperior};
    fDesplacamentPaper = {};
    if (parCanvas && !parCanvas->EsImpressora()) {
        fAreaImprimible.Left += offEsquerre;
        fAreaImprimible.Right += offEsquerre;
        fAreaImprimible.Top += offSuperior;
        fAreaImprimible.Bottom += offSuperior;
        fDesplacamentPaper = {offEsquerre, offSuperior};
    }
}

namespace {

// The formulas a walk of ReiniciaAcumulats reaches first, in its order (a formula walks its own
// items itself).
void RecullFormulesRegistre(const TItemInforme& parItem, std::vector<TFormula*>& parFormules)
{
    for (TComponentInforme* c : parItem.Controls())
        if (TItemInforme* item = c->ComItem()) {
            if (auto* formula = dynamic_cast<TFormula*>(item))
                parFormules.push_back(formula);
            else
                RecullFormulesRegistre(*item, parFormules);
        }
}

}  // namespace

void TInforme::CompilaFormules(bool parCompila)
{
    for (TFormula* formula : fFormulesCompilades)
        formula->DescartaCompilacio();
    fFormulesCompilades.clear();
    fFormulesRegistre.clear();
    fFormulesRegistreTrobades = false;
    fPaginaPreparada = false;
    if (!parCompila || !Impressio.ExecucioCompilada)
        return;
    for (TComponentInforme* c : Components())
        if (auto* formula = dynamic_cast<TFormula*>(c)) {
            formula->CompilaPerPagina(*this);
            fFormulesCompilades.push_back(formula);
        }
    fPaginaPreparada = true;
}

void TInforme::ReiniciaRegistre()
{
    if (!fPaginaPreparada) {
        ReiniciaAcumulats(0, QString());
        return;
    }
    // Found at the page's first record: its headers may have loaded their external items.
    if (!fFormulesRegistreTrobades) {
        RecullFormulesRegistre(*this, fFormulesRegistre);
        fFormulesRegistreTrobades = true;
    }
    const QString grup;
    for (TFormula* formula : fFormulesRegistre)
        formula->ReiniciaAcumulats(0, grup);
}

bool TInforme::GeneraPagina(TCanvasInforme* parCanvas)
{
    bool resultat = true;
    fCanvas = parCanvas;
    const auto acabaRun = [this] {
        CompilaFormules(false);
        fCanvas = nullptr;
        Atura();
        PeticioObrirDespresExportar = false;
    };
    try {
        GeneraPaginaNua(parCanvas, resultat);
    } catch (const EAvortInforme& e) {
        acabaRun();
        throw EInformeAturat(TextInforme(FitxerIdioma(), 42004), e.Missatge(), true);
    } catch (const EInformeAturat&) {
        acabaRun();
        throw;
    } catch (const EM72Error& e) {
        acabaRun();
        throw EInformeAturat(TextInforme(FitxerIdioma(), 42004), e.Missatge(), false);
    }
    CompilaFormules(false);
    fCanvas = nullptr;
    return resultat;
}

void TInforme::GeneraPaginaNua(TCanvasInforme* parCanvas, bool& parResultat)
{
    fPlena = false;
    PosaFontLiniaPreparada(*this, false);
    if (!fExecutant)
        ObreTaules();
    CalculaAreaImprimible(parCanvas);
    PosaVariableInforme(QStringLiteral("EnPreview"), TValorAval::Boolea(!parCanvas || !parCanvas->EsImpressora()));
    PosaVariableInforme(QStringLiteral("TITULOLISTADO"), TValorAval::Text(TitolInforme));
    PosaVariableInforme(QStringLiteral("DECIMALESMONEDA"), TValorAval::Enter(MonedaMostradaEuros ? 2 : 0));
    PosaVariableInforme(QStringLiteral("ModoGrafico"), TValorAval::Boolea(!FuenteAlternativa));
    fModeEtiquetesText = RegHoritzontals > 1 && !RegistresDreta && FuenteAlternativa;
    if (fModeEtiquetesText)
        m61::BuidaTextsOut();

    if (fComptadorPagines == 0 && !ComencaDades()) {
        parResultat = false;
        return;
    }
    CompilaFormules(true);
    if (Impressio.ImpressioDirecta)
        fAreaImprimible.Bottom = kSenseLimitImpressioDirecta;
    fCursor = fAreaImprimible;
    if (!RegistresDreta)
        fCapColumna = fCursor;
    fAreaPagina = fAreaImprimible;
    UltimaLiniaText = fAreaImprimible.Top;
    if (fFasePagina == PeuInforme && fPeuInformeFet) {
        parResultat = false;
        return;
    }
    ComprovaCancelacio();

    if (fComptadorPagines == 0)
        fPagina = 0;
    ++fComptadorPagines;
    if (ModePautat != 0)
        TogglePautat = false;
    ++fPagina;
    PosaVariableInforme(QStringLiteral("NumPagina"), TValorAval::Enter(fComptadorPagines));
    PosaVariableInforme(QStringLiteral("Pagina"), TValorAval::Enter(fPagina));
    ReiniciaAcumulats(2, QString());
    fProgresPagina = false;

    ImprimeixCapInforme();

    ImprimeixCapcaleresPlana();

    RepeteixCapcaleresGrup();

    // Columns of records across.
    if (Impressio.PrimeraEtiquetaColumna >= 1) {
        fColumnaActual = qMin(Impressio.PrimeraEtiquetaColumna, RegHoritzontals - 1) + 1;
        Impressio.PrimeraEtiquetaColumna = 0;
    } else {
        fColumnaActual = 1;
    }
    if (fFasePagina == PeuInforme)
        fFiDades = true;
    if (RegHoritzontals > 1 && !Impressio.ExportantAFitxer && parCanvas && !parCanvas->EsImpressora())
        DibuixaMarcsEtiquetes();

    // Records.
    while (!fPlena && !(fFiDades && fComptadorGrup == 0)) {
        ComprovaCancelacio();
        BuclePeus(fPlena);
        BucleCapcaleres(fPlena);
        if (fComptadorGrup == 0 && !fPlena && !fFiDades)
            RegistreDetall(fPlena);
    }

    TancaPagina(parResultat);
    AcabaPagina();
}

bool TInforme::ComencaDades()
{
    fFiDades = false;
    PosaAvaluat(*this, false);
    TAliasDef* principal = AliasPrincipal();
    if (!principal)
        throw EM72Error(QStringLiteral("No hay tabla principal"));
    PosaTaulaPrincipal(principal->Taula());
    fFiDades = Avanca(TOperacioNext::toFirst);
    if (fFiDades) {
        fSenseDades = true;
        return false;
    }
    Impressio.PeticioAvortar = false;
    Setidioma(fIdioma);
    fContextAvaluador.Idioma = fIdioma;
    fContextAvaluador.EurosGuardats = MonedaDadesEuros;
    fContextAvaluador.EurosMostrats = MonedaMostradaEuros;
    fAvaluadorPropi->SetFitxerIdioma(FitxerIdioma());
    // Month and weekday names in the report's language (the framework numbers languages
    // from 1).
    CarregaNomsDates(FitxerIdioma(), fIdioma + 1);
    PosaDecimalsPerDefecte(fDecimals);
    ReiniciaAcumulats(1, QString());
    fFasePagina = fCapiPeuInforme || fTeCapInformeGeneral ? CapInforme : Detall;
    fPeuInformeFet = false;
    ComprovaSeccions();
    fComptadorGrup = -NumeroGrups;
    fPagina = 0;
    fValorsGrupAssignats.fill(false);
    return true;
}

// The general report header on the first page, then the report header.
void TInforme::ImprimeixCapInforme()
{
    if (fFasePagina != CapInforme)
        return;
    if (fComptadorPagines == 1 && fTeCapInformeGeneral) {
        TPlanaDisseny* general = Plana(CapInformeGeneral);
        if (general && !general->ExternaCarregada)
            general->RecarregaExterna();
        if (!general || !general->ExternaCarregada)
            throw EAvortInforme(QStringLiteral("No se pudo leer la cabecera general de informe"));
        ImprimeixSeccio(CapInformeGeneral);
    }
    if (fCapiPeuInforme) {
        // On a page with nothing yet the header goes as it is (it passed the check).
        if (AlcadaSeccio(CapInforme) >= SalaCursor(fCursor) && CondicioSeccio(CapInforme)) {
            ImprimeixSeccio(CapInforme);
            fFasePagina = Detall;
        } else if (ColocaSiCap(CapInforme, true)) {
            fFasePagina = Detall;
        }
    } else {
        fFasePagina = Detall;
    }
    fProgresPagina = false;
}

// The general page header, the page header or the group header standing for it, and the room
// the page footer (or the group footer standing for it) keeps at the bottom.
void TInforme::ImprimeixCapcaleresPlana()
{
    if (!(fCapiPeuPlana || SustituirPerCap || fTeCapPlanaGeneral || SustituirPerPeu) || fPlena
        || (fFasePagina != Detall && fFasePagina != PeuInforme))
        return;
    if (fTeCapPlanaGeneral) {
        TPlanaDisseny* general = Plana(CapPlanaGeneral);
        if (general && !general->ExternaCarregada) {
            general->RecarregaExterna();
            PosaAvaluat(*general, false);
        }
        if (!general || !general->ExternaCarregada)
            throw EAvortInforme(QStringLiteral("No se pudo leer la cabecera de pagina general"));
        ImprimeixSeccio(CapPlanaGeneral);
    }
    if (SustituirPerCap > 0) {
        if (fComptadorGrup != -SustituirPerCap)
            ImprimeixSeccio(Detall - SustituirPerCap);
    } else if (fCapiPeuPlana) {
        ImprimeixSeccio(CapPlana);
    }
    if (SustituirPerPeu > 0)
        fCursor.Bottom += AlcadaSeccio(Detall + SustituirPerPeu);
    else if (fCapiPeuPlana)
        fCursor.Bottom += AlcadaSeccio(PeuPlana);
    fCapColumna = fCursor;
}

// On every page after the first (not in a file export) the group headers marked to repeat,
// outer first.
void TInforme::RepeteixCapcaleresGrup()
{
    if (fComptadorPagines <= 1 || Impressio.ExportantAFitxer)
        return;
    const qint32 c = fComptadorGrup;
    const qint32 limit = c < 0 ? -c + 1 : (c == 0 ? 1 : c);
    for (qint32 nivell = NumeroGrups; nivell >= limit && nivell >= 1; --nivell) {
        TPlanaDisseny* cap = Plana(Detall - nivell);
        if (!cap || !cap->Repetir)
            continue;
        ComprovaCancelacio();
        const qint32 h = AlcadaSeccio(Detall - nivell);
        if (h <= SalaCursor(fCursor) || !CondicioSeccio(Detall - nivell)) {
            ImprimeixSeccio(Detall - nivell);
            fCapColumna = fCursor;
        } else {
            // Nothing but the page's headers is on it yet: no later page has more room.
            ErrorSeccioMassaAlta(Detall - nivell);
        }
    }
}

// The end of data, the page footer and the report footer (parResultat false: no page follows).
void TInforme::TancaPagina(bool& parResultat)
{
    // End of data.
    if (fFiDades && fComptadorGrup == 0 && fFasePagina == Detall) {
        fFasePagina = PeuInforme;
        if (!fCapiPeuInforme) {
            fPlena = true;
            parResultat = false;
        }
        fPeuInformeFet = true;
    }

    // Page footer.
    if (SustituirPerPeu > 0 || fCapiPeuPlana) {
        if (fFasePagina == Detall) {
            ImprimeixPeuPlana();
        } else if (fFasePagina == PeuInforme && !fCapiPeuInforme) {
            ImprimeixPeuPlana();
            fPeuInformeFet = true;
            parResultat = false;
            return;
        } else if (fFasePagina == PeuInforme && fCapiPeuInforme && fPeuInformeFet && PeuPlanaAbansdePeuInf) {
            fCursor.Top = fAreaImprimible.Bottom + AlcadaSeccio(PeuInforme);
            ImprimeixSeccio(PeuInforme);
            fPeuInformeFet = true;
            parResultat = false;
            return;
        }
    }

    // Report footer.
    if (fFasePagina == PeuInforme) {
        if (!fCapiPeuInforme) {
            fPeuInformeFet = true;
            parResultat = false;
        } else {
            fPeuInformeFet = false;
            if (ColocaSiCap(PeuInforme, true)) {
                fPeuInformeFet = true;
                parResultat = false;
            }
        }
    }
}

void TInforme::AcabaPagina()
{
    BuidaLiniesText();
    if (fModeEtiquetesText && fCanvas) {
        TCanvasInforme* canvas = fCanvas;
        m61::DibuixaTextsOut([canvas](const m61::TRegTextOut& parText) {
            const QRect r(QPoint(parText.Rect.Left, parText.Rect.Top),
                          QPoint(parText.Rect.Right - 1, parText.Rect.Bottom - 1));
            if (!parText.Transparent)
                canvas->Dispositiu().FillRect(r, quint32(parText.ColorFons));
            canvas->Dispositiu().DrawText(r, parText.Text, parText.Font ? FontLL(*parText.Font) : tLLFont(),
                                          FlagsLL(parText.Flags));
        });
        m61::BuidaTextsOut();
    }
}

void TInforme::BuclePeus(bool& parPlena)
{
    while (fComptadorGrup > 0 && !parPlena) {
        const int peu = Detall + fComptadorGrup;
        if (AlcadaSeccio(peu) > SalaCursor(fCursor) && CondicioSeccio(peu)) {
            if (!fProgresPagina)
                ErrorSeccioMassaAlta(peu);
            parPlena = true;
            break;
        }
        if (fComptadorGrup == SustituirPerPeu && !Plana(peu)->SaltPlana) {
            parPlena = true;
            break;
        }
        ImprimeixSeccio(peu);
        fProgresPagina = true;
        ++fComptadorGrup;
        if (fComptadorGrup > NumeroGrups) {
            fFiDades = Avanca(TOperacioNext::toLastAccessed);
            if (fFiDades) {
                fComptadorGrup = 0;
                parPlena = true;
            } else {
                fComptadorGrup = -NumeroGrups;
                if (Plana(Detall - NumeroGrups)->SaltPlanaAbans)
                    parPlena = true;
            }
            break;
        }
        if (fFiDades)
            continue;
        const int g = fComptadorGrup;
        const TValorAval r = AvaluaFormulaGrup(Detall + g, QStringLiteral("-----"));
        const auto acabaPeus = [&] {
            fComptadorGrup = -(g - 1);
            fFiDades = Avanca(TOperacioNext::toLastAccessed);
            if (Plana(Detall + fComptadorGrup)->SaltPlanaAbans)
                parPlena = true;
        };
        if (Plana(Detall - g)->CambioBooleano || Plana(Detall + g)->CambioBooleano) {
            if (r.Tipus() == TTipusVariant::Boolean && r.ComBoolea()) {
                if (Plana(Detall + g)->SaltPlanaAbans)
                    parPlena = true;
                continue;
            }
            acabaPeus();
            break;
        }
        if (!fValorsGrupAssignats[g] || !ComparaExacte(r, fValorsGrup[g])) {
            fValorsGrup[g] = r;
            fValorsGrupAssignats[g] = true;
            continue;
        }
        acabaPeus();
        break;
    }
}

void TInforme::BucleCapcaleres(bool& parPlena)
{
    while (fComptadorGrup < 0 && !parPlena) {
        const int g = fComptadorGrup;
        const int cap = Detall + g;
        TPlanaDisseny* plana = Plana(cap);
        bool condicio = true;
        const QString text = plana->Condicion.join(QString());
        if (!text.trimmed().isEmpty()) {
            try {
                const TValorAval r = fAvaluadorPropi->AvaluaFormula(text);
                condicio = r.Tipus() != TTipusVariant::Boolean || r.ComBoolea();
            } catch (const EM72Error&) {
                condicio = true;
            }
        }
        if (condicio) {
            const qint32 h = AlcadaSeccio(cap);
            if (h > SalaCursor(fCursor)) {
                if (!fProgresPagina)
                    ErrorSeccioMassaAlta(cap);
                parPlena = true;
            } else if (SustituirPerPeu == g) {
                parPlena = true;
            } else if (SalaCursor(fCursor) - h < AlcadaSeccio(cap + 1) && fProgresPagina) {
                // A header never ends a page alone, unless the page holds nothing else.
                parPlena = true;
            }
            if (parPlena)
                break;
        }
        fValorsGrup[-g] = AvaluaFormulaGrup(cap, QStringLiteral("-----"));
        fValorsGrupAssignats[-g] = true;
        ReiniciaAcumulats(3, plana->Caption);
        if (plana->IniNumPlana) {
            fPagina = 1;
            PosaVariableInforme(QStringLiteral("Pagina"), TValorAval::Enter(fPagina));
        }
        ImprimeixSeccio(cap);
        fProgresPagina = true;
        ++fComptadorGrup;
        if (fComptadorGrup != 0 && Plana(Detall + fComptadorGrup)->SaltPlanaAbans)
            parPlena = true;
        if (fComptadorGrup == 0 && !RegistresDreta) {
            if (fColumnaActual < 2)
                fCapColumna = fCursor;
            else
                parPlena = true;
        }
    }
}

void TInforme::RegistreDetall(bool& parPlena)
{
    TPlanaDisseny* detall = Detall >= 0 && Detall < fCount ? Plana(Detall) : nullptr;
    if (!detall) {
        fFiDades = true;
        return;
    }
    const qint32 alt = -detall->THeight();
    const qint32 ample = detall->TWidth();
    if (!(alt <= SalaCursor(fCursor) || !CondicioSeccio(Detall))) {
        if (!fProgresPagina && fColumnaActual == 1)
            ErrorSeccioMassaAlta(Detall);
        if (RegistresDreta || fColumnaActual + 1 > RegHoritzontals) {
            parPlena = true;
        } else {
            ++fColumnaActual;
            fCursor.Top = fCapColumna.Top;
        }
        return;
    }
    fCursor.Left = fAreaImprimible.Left + (fColumnaActual - 1) * ample;
    fCursor.Right = fCursor.Left + ample;
    ReiniciaRegistre();
    ImprimeixSeccio(Detall);
    fProgresPagina = true;
    if (RegHoritzontals > 1 && RegistresDreta) {
        ++fColumnaActual;
        if (fColumnaActual > RegHoritzontals)
            fColumnaActual = 1;
        else
            fCursor.Top += alt;
    }
    fFiDades = Avanca(TOperacioNext::toNext);
    if (fFiDades && fColumnaActual != 1) {
        if (RegistresDreta) {
            fCursor.Top -= alt;
            fColumnaActual = 1;
        } else if (fColumnaActual > 1) {
            parPlena = true;
        }
    }
    if (NumeroGrups <= 0)
        return;
    if (fFiDades) {
        Avanca(TOperacioNext::toLastAccessed);
        fComptadorGrup = 1;
        if (Plana(Detall + 1)->SaltPlanaAbans)
            parPlena = true;
        return;
    }
    for (int nivell = NumeroGrups; nivell >= 1; --nivell) {
        TPlanaDisseny* cap = Plana(Detall - nivell);
        const TValorAval r = AvaluaFormulaGrup(Detall - nivell, QStringLiteral("------"));
        if (cap->CambioBooleano) {
            if (r.Tipus() == TTipusVariant::Boolean && r.ComBoolea()) {
                for (int i = nivell; i >= 1; --i) {
                    fValorsGrup[i] = TValorAval::Enter(1);
                    fValorsGrupAssignats[i] = true;
                }
                Avanca(TOperacioNext::toLastAccessed);
                fComptadorGrup = 1;
                if (Plana(Detall + 1)->SaltPlanaAbans)
                    parPlena = true;
                return;
            }
            continue;
        }
        if (!fValorsGrupAssignats[nivell] || !ComparaExacte(r, fValorsGrup[nivell])) {
            // Every level from the changed one in closes: their values are forgotten.
            for (int i = nivell; i >= 1; --i)
                fValorsGrupAssignats[i] = false;
            if (RegistresDreta && fColumnaActual > 1) {
                fCursor.Top -= alt;
                fColumnaActual = 1;
            } else if (!RegistresDreta && fColumnaActual > 1) {
                parPlena = true;
            }
            Avanca(TOperacioNext::toLastAccessed);
            fComptadorGrup = 1;
            return;
        }
    }
}

TValorAval TInforme::AvaluaFormulaGrup(int parSeccio, const QString& parSeparador)
{
    TPlanaDisseny* plana = Plana(parSeccio);
    QString formula = plana->Formula.join(QStringLiteral("\r\n"));
    // A group footer without an expression of its own closes on its header's.
    if (formula.trimmed().isEmpty() && parSeccio > Detall)
        if (TPlanaDisseny* cap = Plana(2 * Detall - parSeccio))
            formula = cap->Formula.join(QStringLiteral("\r\n"));
    try {
        return fAvaluadorPropi->AvaluaFormula(formula);
    } catch (const EM72Error& e) {
        throw EM72Error(e.Missatge() + parSeparador + Plana(parSeccio < Detall ? Detall - 1 : parSeccio)->Caption);
    }
}

void TInforme::ImprimeixSeccio(int parSeccio)
{
    TPlanaDisseny* plana = parSeccio >= 0 && parSeccio < fCount ? fPlanes[parSeccio] : nullptr;
    if (!plana)
        return;
    ComprovaCancelacio();
    PosaVariableRecordada(fGrupoActual, QStringLiteral("GrupoActual"), TValorAval::Enter(fComptadorGrup));
    fAreaPagina = fAreaImprimible;
    PosaAvaluat(*plana, false);
    if (!Impressio.ImpressioRapida)
        plana->Avalua();
    if (AvaluaCondicio(*plana)) {
        const bool general = (fTeCapInformeGeneral && parSeccio == CapInformeGeneral)
                             || (fTeCapPlanaGeneral && parSeccio == CapPlanaGeneral);
        if (!(general && Impressio.CapcaleresGeneralsNoDibuixades))
            plana->Imprimeix(fCanvas, fCursor.Left, fCursor.Top, fCursor);
        fCursor.Top += plana->THeight();
        if (plana->SaltPlana)
            fPlena = true;
        if (Impressio.ExportantAFitxer) {
            ++ComptadorSeccions;
            if (Impressio.SortidaExportacio)
                Impressio.SortidaExportacio->FiLiniaExportacio();
        }
        return;
    }
    if (RegHoritzontals > 1 && parSeccio == Detall)
        throw EM72Error(QStringLiteral("No se soportan etiquetas con secciones condicionales"));
}

void TInforme::ImprimeixPeuPlana()
{
    const m61::TRect cursor = fCursor;
    const auto alPeu = [&](int parSeccio) {
        fCursor.Top = fAreaImprimible.Bottom + AlcadaSeccio(parSeccio);
        fCursor.Bottom = fAreaImprimible.Bottom;
        ImprimeixSeccio(parSeccio);
    };
    const qint32 t = SustituirPerPeu;
    if (t <= 0) {
        alPeu(PeuPlana);
    } else if (fComptadorGrup == t) {
        // The group footer standing for the page footer closes its group here.
        alPeu(Detall + t);
        ++fComptadorGrup;
        if (fComptadorGrup > NumeroGrups) {
            fFiDades = Avanca(TOperacioNext::toLastAccessed);
            if (fFiDades) {
                fComptadorGrup = 0;
                fFasePagina = PeuInforme;
                fPlena = true;
            } else {
                fComptadorGrup = -NumeroGrups;
            }
        }
    } else if (!(Plana(Detall + t)->SaltPlana && fComptadorGrup == -t)) {
        alPeu(Detall + t);
    }
    fCursor = cursor;
}

void TInforme::DibuixaMarcsEtiquetes()
{
    if (!fCanvas || RegHoritzontals < 1)
        return;
    TPlanaDisseny* detall = Plana(Detall);
    if (!detall)
        return;
    const qint32 alt = -detall->THeight();
    const qint32 ample = detall->TWidth();
    if (alt <= 0 || ample <= 0)
        return;
    tLLPloma ploma;
    ploma.Estil = tllPlomaTrazos;
    ploma.AmpladaTwips = 0;
    const auto cella = [&](qint32 parTop, int parColumna) {
        const qint32 esquerra = fAreaImprimible.Left + (parColumna - 1) * ample;
        fCanvas->Dispositiu().DrawShape(tllFormaRectangle, fCanvas->Rectangle(esquerra, parTop, ample, -alt), QSize(),
                                        ploma, tLLPinzell());
    };
    qint32 desplacament = fDesplacamentPaper.y();
    for (qint32 top = fTopEtiquetes + desplacament; top - alt >= fCursor.Top && top > fCursor.Top; top -= alt)
        for (int c = 1; c <= RegHoritzontals; ++c)
            cella(top, c);
    for (int c = 1; c < fColumnaActual; ++c)
        cella(fCursor.Top, c);
}
