/*
 * Holds and edits the state behind a tax modules window: the company, the epigraph with its module
 * lines, and one activity. Loading goes through fLogica into local records and reaches the shared
 * state once it has succeeded; the activity is stored before its epigraph because the epigraph's
 * VAT lines depend on it. Each typed value or dialog answer is written into the activity, then the
 * results are recomputed and the forecast-or-real mode is derived again. Commands that can change
 * the mode note the old one before touching the data and pass it on, since a move from forecast to
 * real needs an extra calculation. The same state finally decides which buttons are enabled and
 * what they show.
 */
#include "TX.Processos.Moduls.Estat.h"

#include "DbConnection.h"
#include "M72.BD.SQL.h"
#include "M72.BD.h"
#include "M72.Defs.Funcions.h"
#include "M72.Defs.Tipus.h"
#include "TX.Defs.Moduls.h"

namespace {

// The four IRPF module numbers whose units are pooled into the single VAT personnel module 26 by
// CopiaUnitatsIRPFAIVA.
bool EsModulPersonal(int parModul)
{
    return parModul == 1 || parModul == 2 || parModul == 15 || parModul == 16;
}

// Units cut (not rounded) to two decimals, as the personnel units are carried.
Money TallaDosDecimals(const Money& parUnitats)
{
    // Integer division drops the last two of the four decimals held in units(): 1.2399 is 12399
    // units, 12399 / 100 * 100 gives 12300, that is 1.23.
    return Money::fromUnits(parUnitats.units() / 100 * 100);
}

Money OpcioMoneda(const tM72Opcions& parOpcions, const QString& parClau)
{
    return Money::fromVariant(parOpcions.fBuscaValorOpcio(parClau));
}

int OpcioEnter(const tM72Opcions& parOpcions, const QString& parClau)
{
    // An answer that does not convert to a number is read as 0, as QVariant::toInt does.
    return parOpcions.fBuscaValorOpcio(parClau).toInt();
}

QString OpcioText(const tM72Opcions& parOpcions, const QString& parClau)
{
    return parOpcions.fBuscaValorOpcio(parClau).toString();
}

// Builds the dialog option key from the field name, so "M_A_PERS" becomes "pM_A_PERS". The
// Opcions... methods write with these keys and the Aplica... methods read with them, so both sides
// must use the same field name.
QString Clau(const char* parCamp)
{
    return QLatin1Char('p') + QLatin1String(parCamp);
}

// The real units and hours that tell the dialogs whether the activity holds real data.
void AfegeixRealsComuns(const tTXActivitatDades& a, tM72Opcions& o)
{
    for (int i = 0; i < cLiniesIRPF; ++i)
        o.fPosaValorOpcio(QStringLiteral("pM_M_UR%1").arg(i + 1), a.M_M_URn[i].toVariant());
    for (int i = 0; i < cLiniesIVA; ++i)
        o.fPosaValorOpcio(QStringLiteral("pM_I_UR%1").arg(i + 1), a.M_I_URn[i].toVariant());
}

}  // namespace

// Only a reference to the logic object is kept, so that object must outlive this one.
tTXEstatModuls::tTXEstatModuls(TTXModulsF_B& parLogica) : fLogica(parLogica)
{
    PosaTotEnBlanc();
}

bool tTXEstatModuls::TeModulIRPF(int parFila) const
{
    // The range test comes first so that a row outside the grid answers false instead of indexing
    // past the array. A line counts as present by its description; one made only of spaces is
    // absent.
    return parFila >= 0 && parFila < cLiniesIRPF && !Moduls.IRPF[parFila].Descripcio.trimmed().isEmpty();
}

bool tTXEstatModuls::TeModulIVA(int parFila) const
{
    return parFila >= 0 && parFila < cLiniesIVA && !Moduls.IVA[parFila].Descripcio.trimmed().isEmpty();
}

// The focus position, the edit right, the recalculating flag and the last message also keep their
// values; a caller that wants them reset must do it itself.
void tTXEstatModuls::PosaTotEnBlanc()
{
    Estat = etBuit;
    NumeroActivitatsEmpresa = 1;
    CalcularSobreReal = false;
    Moduls_IRPF_IVA_Iguals = false;
    Moduls = tTXModulsEpigraf();
    InicialitzaEmpresaDades(TXEmpresaDades);
    InicialitzaActivitatDades(TXActivitatDades);
}

bool tTXEstatModuls::MostraEmpresa(int parEmpresa)
{
    // Loaded into a local record so that a failed load leaves the company shown, and its activity
    // count, as they were.
    tTXEmpresaDades empresa;
    if (!fLogica.CarregaEmpresa(parEmpresa, empresa))
        return false;
    TXEmpresaDades = empresa;
    NumeroActivitatsEmpresa = DonaNumeroActivitats(parEmpresa);
    return true;
}

// Replaces the epigraph shown only when the result is Trobat; on the other two results Moduls
// keeps its earlier content. Missatge is filled here for NoTrobat alone, and the text for an
// exclusion is left to the caller.
tTXResultatEpigraf tTXEstatModuls::MostraEpigraf(const QString& parEpigraf)
{
    tTXEpigrafDades epigraf;
    if (!fLogica.CarregaEpigraf(parEpigraf, epigraf)) {
        Missatge = fLogica.Missatge();
        return tTXResultatEpigraf::NoTrobat;
    }
    // Tested after the load, so an unknown epigraph is reported as not found even in 2016.
    if (ExerciciModuls() == 2016 && EsEpigrafExclosModuls2016(parEpigraf))
        return tTXResultatEpigraf::Exclos2016;
    tTXModulsEpigraf moduls;
    QString missatge;
    // A failure here does not fail the method: whatever was partly filled in is thrown away, the
    // epigraph's own data is still set below, and the result remains Trobat.
    if (!CarregaModulsEpigraf(epigraf.E_EPI, fLogica.IdiomaUsuari(), moduls, missatge)) {
        // Without the sheets the lines stay empty.
        moduls = tTXModulsEpigraf();
    }
    moduls.Epigraf = epigraf;
    // Reads the participation from TXActivitatDades, so the activity must already be in place when
    // an epigraph is loaded for it.
    BuidaModulsIVASiParticipacio(Estat, TXActivitatDades, moduls);
    Moduls = moduls;
    // Must follow the assignment above, because the comparison works on the lines as finally
    // stored, including any VAT lines just emptied.
    Moduls_IRPF_IVA_Iguals = CalculaModulsIRPFIVAIguals(epigraf.E_EPI, Moduls);
    return tTXResultatEpigraf::Trobat;
}

// Finds an activity by movement, makes sure its company and epigraph are loaded, and derives the
// mode. NoTrobada leaves the data shown untouched; NoMostrada always comes with a text in
// Missatge.
tTXResultatMostra tTXEstatModuls::MostraActivitatMoviment(tTXModulsMoviments parMoviment, int parEmpresa,
                                                          const QString& parEpigraf, int parOrdre)
{
    // Cleared first because a later test for an empty message decides whether the standard text is
    // needed; an old message would otherwise be shown for this activity.
    Missatge.clear();
    int empresa = parEmpresa;
    tTXModulsMoviments moviment = parMoviment;
    const bool perEmpresa = parMoviment == tTXAnterior_Empresa || parMoviment == tTXSeguent_Empresa;
    tTXActivitatDades activitat;
    // Repeats only for movements between companies. Going forward from company 3, if the activity
    // found belongs to company 5 and that company cannot be loaded, the search starts again from 5
    // with the same movement.
    for (;;) {
        if (!fLogica.CarregaActivitat(empresa, parEpigraf.trimmed(), activitat, true, moviment, parOrdre))
            return tTXResultatMostra::NoTrobada;
        // The company is loaded only when it differs from the one shown. Because of the short
        // circuit, MostraEmpresa is not called, and the activity count not refreshed, when the
        // company stays the same.
        if (activitat.M_EMPRESA != TXEmpresaDades.E_NUMERO && !MostraEmpresa(activitat.M_EMPRESA)) {
            if (perEmpresa) {
                // A company missing from the companies table is skipped.
                empresa = activitat.M_EMPRESA;
                continue;
            }
            Missatge = TextAmbArgument(cTextEmpresaSenseModuls, QString::number(activitat.M_EMPRESA));
            // Leaves before the activity is stored, so the one shown earlier is still in the
            // state.
            return tTXResultatMostra::NoMostrada;
        }
        break;
    }
    // The epigraph's VAT lines depend on the activity's participation.
    TXActivitatDades = activitat;
    // The epigraph already loaded is reused only if it has the same code and M_A_PROPAR is zero.
    // With a participation it is loaded again even for the same code, since MostraEpigraf is where
    // the VAT lines are adjusted to it.
    if (activitat.M_EPI != Moduls.Epigraf.E_EPI || Moduls.Epigraf.E_EPI.isEmpty()
        || !activitat.M_A_PROPAR.isZero()) {
        const tTXResultatEpigraf resultat = MostraEpigraf(activitat.M_EPI);
        if (resultat != tTXResultatEpigraf::Trobat) {
            if (resultat == tTXResultatEpigraf::Exclos2016)
                Missatge = TextAmbArgument(cTextEpigrafExclos2016, activitat.M_EPI.trimmed());
            else if (Missatge.isEmpty())
                Missatge = TextAmbArgument(cTextEpigrafSenseModuls, activitat.M_EPI.trimmed());
            // The activity was already copied into the state above, so it is emptied again here;
            // otherwise it would stand beside module lines that are not its own.
            InicialitzaActivitatDades(TXActivitatDades);
            return tTXResultatMostra::NoMostrada;
        }
    }
    // Runs last because the mode is derived from the activity and the module lines together.
    ActualitzaCalcularSobreReal();
    return tTXResultatMostra::Mostrada;
}

void tTXEstatModuls::ActualitzaCalcularSobreReal()
{
    // The mode is a result of the data, not a setting of its own: a value assigned to
    // CalcularSobreReal elsewhere lasts only until the next call of this method.
    CalcularSobreReal = DonaCalcularSobreReal(Estat, TXActivitatDades, Moduls);
}

void tTXEstatModuls::Recalcula()
{
    RecalculaActivitat(Estat, TXEmpresaDades, Moduls, TXActivitatDades);
    ActualitzaCalcularSobreReal();
}

// Saves the activity held in the state. The counters and company bounds change only after a
// successful save, so a failure leaves them matching the database.
bool tTXEstatModuls::GravaActivitatActual()
{
    tTXActivitatDades& a = TXActivitatDades;
    // The user is stamped only when adding or modifying; in any other state the activity keeps the
    // user it already has.
    if (Estat == etAlta)
        a.M_USUARIO = fLogica.Context().LUsuari();
    else if (Estat == etModificant)
        a.M_USUARIO = fLogica.Context().LUsuari();
    if (!fLogica.GravaActivitat(Estat == etAlta, a)) {
        Missatge = fLogica.Missatge();
        return false;
    }
    // Saving order 3 with a count of 2 raises the count to 3, while saving order 1 again leaves it
    // alone. HiHaMaximActivitats depends on this figure.
    NumeroActivitatsEmpresa = qMax(NumeroActivitatsEmpresa, a.M_ORDEN);
    // -1 means that no company has activities yet. The bounds only ever widen here: with 4 to 9,
    // saving company 2 gives 2 to 9. Narrowing them takes a fresh read through
    // CalculaPrimeraUltimaEmpresa.
    if (PrimeraEmpresaDeclaracio == -1 || PrimeraEmpresaDeclaracio > a.M_EMPRESA)
        PrimeraEmpresaDeclaracio = a.M_EMPRESA;
    if (UltimaEmpresaDeclaracio == -1 || UltimaEmpresaDeclaracio < a.M_EMPRESA)
        UltimaEmpresaDeclaracio = a.M_EMPRESA;
    return true;
}

void tTXEstatModuls::CalculaPrimeraUltimaEmpresa()
{
    // MIN and MAX over an empty table return one row of NULLs, which COALESCE turns into -1, the
    // mark for no companies. The size tests below give the same -1 when no values come back at
    // all.
    tM72ArrayOfVariant valors;
    DonaValorsSQLSimple(QStringLiteral("SELECT COALESCE(MIN(M_EMPRESA), -1), COALESCE(MAX(M_EMPRESA), -1) FROM TXMOD"),
                        &fLogica.Context().GetConnexioEmpresa(), valors);
    PrimeraEmpresaDeclaracio = valors.size() > 0 ? valors[0].toInt() : -1;
    UltimaEmpresaDeclaracio = valors.size() > 1 ? valors[1].toInt() : -1;
}

int tTXEstatModuls::DonaNumeroActivitats(int parEmpresa)
{
    tM72ArrayOfVariant valors;
    DonaValorsSQL(QStringLiteral("SELECT COUNT(M_ORDEN) FROM TXMOD WHERE (M_EMPRESA=:pM_EMPRESA)"),
                  DbParams({{QStringLiteral("pM_EMPRESA"), parEmpresa}}), &fLogica.Context().GetConnexioEmpresa(),
                  valors);
    return valors.isEmpty() ? 0 : valors[0].toInt();
}

// One more than the highest order in use, so gaps are not filled: orders 1 and 3 give 4. For a
// company without activities MAX is NULL, which reads as 0 and gives 1.
int tTXEstatModuls::DonaSeguentOrdre(int parEmpresa)
{
    tM72ArrayOfVariant valors;
    DonaValorsSQL(QStringLiteral("SELECT MAX(M_ORDEN) FROM TXMOD WHERE (M_EMPRESA=:pM_EMPRESA)"),
                  DbParams({{QStringLiteral("pM_EMPRESA"), parEmpresa}}), &fLogica.Context().GetConnexioEmpresa(),
                  valors);
    return valors.isEmpty() ? 1 : valors[0].toInt() + 1;
}

QString tTXEstatModuls::DonaNomUsuari(const QString& parCodi)
{
    tM72Opcions fila;
    // A blank code skips the query; the row stays empty and the code itself is returned between
    // the two spaces.
    if (!parCodi.trimmed().isEmpty())
        DonaValorsSQLAOpcions(QStringLiteral("SELECT U_NOMBRE FROM USUARIOS WHERE (U_CODIGO=:pUSUARI)"),
                              DbParams({{QStringLiteral("pUSUARI"), parCodi}}), &fLogica.Context().ConnexioComu(), fila,
                              false);
    const QString nom = fila.fBuscaValorOpcio(QStringLiteral("U_NOMBRE")).toString().trimmed();
    return u' ' + (nom.isEmpty() || parCodi.trimmed().isEmpty() ? parCodi : nom) + u' ';
}

void tTXEstatModuls::InicialitzaActivitatNova()
{
    // Only the fields named below are set and the rest keep their values, so the activity must be
    // blank beforehand.
    tTXActivitatDades& a = TXActivitatDades;
    a.M_A_RED5 = QStringLiteral("S");
    a.M_A_HABIT = 0;
    a.M_A_UNLOCP = QStringLiteral("S");
    const int any = ExerciciModuls();
    // q * 3 + 1 is the first month of quarter q: 1, 4, 7 and 10. A common year gives 90, 91, 92
    // and 92 days; a leap year gives 91 in the first quarter.
    for (int q = 0; q < 4; ++q)
        a.M_A_DIAnTP[q] = DiesDelMes(q * 3 + 1, any) + DiesDelMes(q * 3 + 2, any) + DiesDelMes(q * 3 + 3, any);
    a.M_P_HORAS = 1800;
    a.M_USUARIO = fLogica.Context().LUsuari();
}

// Carries the units of one IRPF line to the matching VAT lines. parFila is used as an index
// without a check, so the caller must pass a valid row, as PosaUnitatsIRPF does after TeModulIRPF.
void tTXEstatModuls::CopiaUnitatsIRPFAIVA(int parFila)
{
    tTXActivitatDades& a = TXActivitatDades;
    const int modul = Moduls.IRPF[parFila].Modul;
    Money previstes, reals;
    int desti = modul;
    // VAT has one personnel module where IRPF has several, so a change in one line means adding
    // them all again: module 1 with 1.50 and module 2 with 0.75 put 2.25 into module 26. Copying
    // only the edited line would lose the others.
    if (EsModulPersonal(modul)) {
        desti = 26;
        for (int r = 0; r < cLiniesIRPF; ++r)
            if (EsModulPersonal(Moduls.IRPF[r].Modul)) {
                previstes += a.M_M_UPn[r];
                reals += a.M_M_URn[r];
            }
    } else {
        previstes = a.M_M_UPn[parFila];
        reals = a.M_M_URn[parFila];
    }
    for (int r = 0; r < cLiniesIVA; ++r)
        if (Moduls.IVA[r].TeModul && Moduls.IVA[r].Modul == desti) {
            a.M_I_UPn[r] = previstes;
            // Real units are passed on only in real mode, so the mode must be up to date before
            // this method is called.
            if (CalcularSobreReal)
                a.M_I_URn[r] = reals;
        }
}

void tTXEstatModuls::PosaUnitatsIRPF(int parFila, bool parReal, const Money& parUnitats)
{
    // A row without a module takes no units; the typed value is dropped and nothing is recomputed.
    if (!TeModulIRPF(parFila))
        return;
    (parReal ? TXActivitatDades.M_M_URn : TXActivitatDades.M_M_UPn)[parFila] = parUnitats;
    // Refreshed before the copy, not only in Recalcula: if this entry has just switched the mode
    // to real, the copy would otherwise leave the VAT real units behind.
    ActualitzaCalcularSobreReal();
    // The copy comes before Recalcula so that the VAT results are worked out from the units just
    // typed.
    if (Moduls_IRPF_IVA_Iguals || Moduls.TenenRestaPersonalAssalariat)
        CopiaUnitatsIRPFAIVA(parFila);
    Recalcula();
}

// Units typed in a VAT line stay there; nothing is copied back to the IRPF lines.
void tTXEstatModuls::PosaUnitatsIVA(int parFila, bool parReal, const Money& parUnitats)
{
    if (!TeModulIVA(parFila))
        return;
    (parReal ? TXActivitatDades.M_I_URn : TXActivitatDades.M_I_UPn)[parFila] = parUnitats;
    Recalcula();
}

// Quarters count from 0, so 0 is M_I_COM1T and 3 is M_I_COM4T; any other number is ignored without
// a recalculation.
void tTXEstatModuls::PosaComissio(int parTrimestre, const Money& parImport)
{
    tTXActivitatDades& a = TXActivitatDades;
    Money* comissions[] = {&a.M_I_COM1T, &a.M_I_COM2T, &a.M_I_COM3T, &a.M_I_COM4T};
    if (parTrimestre < 0 || parTrimestre > 3)
        return;
    *comissions[parTrimestre] = parImport;
    Recalcula();
}

void tTXEstatModuls::PosaQuotesSuportades(const Money& parImport)
{
    TXActivitatDades.M_I_CSO = parImport;
    Recalcula();
}

void tTXEstatModuls::PosaDevolucioAltresPaisos(const Money& parImport)
{
    TXActivitatDades.M_I_DCSOP = parImport;
    Recalcula();
}

Money tTXEstatModuls::SumaQuotes() const
{
    Money s;
    for (const Money& q : TXActivitatDades.M_I_CUn)
        s += q;
    return s;
}

// Input VAT made of 1 % of quotas plus commissions, and the amount the user entered. Quotas of
// 2,000.00, commissions of 400.00 and a factor of 0.02 give 400 * 0.02 = 8.00, then 2,008.00 / 100
// = 20.08; with 150.00 in M_I_CSO the result is 170.08.
Money tTXEstatModuls::OperacionsCorrents() const
{
    // 1 % of the accrued quota counts as input VAT hard to justify.
    Money comissio;
    const tTXActivitatDades& a = TXActivitatDades;
    // Commissions count only if the epigraph has a commission factor and either the IRPF and VAT
    // modules are equal or the first VAT line exists. QuotaMinima repeats this condition and
    // formula, so a change here must be made there too.
    if ((Moduls_IRPF_IVA_Iguals || TeModulIVA(0)) && TeComissions())
        comissio = ArrodoneixCentims((a.M_I_COM1T + a.M_I_COM2T + a.M_I_COM3T + a.M_I_COM4T) * Moduls.TpcComissionsEpigraf);
    // The commission is rounded to cents before it is added and the 1 % is rounded again, so
    // merging the two steps can shift the result by a cent.
    const Money d = ArrodoneixCentims((SumaQuotes() + comissio) / Money(100));
    return d + a.M_I_CSO;
}

Money tTXEstatModuls::QuotaMinima() const
{
    if (!CalcularSobreReal)
        return Money();
    const tTXActivitatDades& a = TXActivitatDades;
    Money comissio;
    if ((Moduls_IRPF_IVA_Iguals || TeModulIVA(0)) && TeComissions())
        comissio = ArrodoneixCentims((a.M_I_COM1T + a.M_I_COM2T + a.M_I_COM3T + a.M_I_COM4T) * Moduls.TpcComissionsEpigraf);
    tQuotaIVAModul quota;
    // The whole quota is calculated, with OperacionsCorrents as the input VAT, but only its
    // minimum is used.
    CalculaQuotaIVAModul(Estat, a, quota, a.M_I_DCSOP, OperacionsCorrents(), Moduls.Epigraf.E_TPC_CMIN, comissio,
                         SumaQuotes());
    return quota.Minima;
}

// Ends every command that may have changed the mode. parModeAnterior must be the mode read before
// the data was altered, because the activity no longer tells what it was.
void tTXEstatModuls::RecalculaAmbModeCanviat(bool parModeAnterior)
{
    ActualitzaCalcularSobreReal();
    // Only the step from forecast to real needs this; staying in a mode or going back to forecast
    // needs just the normal recalculation.
    if (!parModeAnterior && CalcularSobreReal) {
        // Into real figures: the forecast instalments and payments are computed once first.
        tTXActivitatDades previsio = TXActivitatDades;
        // The real figures are cleared on a copy, so the calculation sees a pure forecast while
        // the user's real data stays in TXActivitatDades. A new real field has to be cleared here
        // and in CanviaPrevistosReals alike.
        previsio.M_M_URn = {};
        previsio.M_I_URn = {};
        previsio.M_A_DIAnTR = {};
        previsio.M_A_UNLOCR.clear();
        previsio.M_A_NVEHIR = 0;
        previsio.M_A_CARGAR.clear();
        previsio.M_A_TRACTR = 0;
        previsio.M_A_ININVR = Money();
        previsio.M_P_AHR = previsio.M_P_AHR19 = previsio.M_P_AHRD = previsio.M_P_HRT = previsio.M_P_HRC = 0;
        previsio.M_P_HR18 = previsio.M_P_AHRE = previsio.M_P_AHR19E = previsio.M_P_AHRDE = 0;
        previsio.M_P_HRTE = previsio.M_P_HRCE = previsio.M_P_HR18E = 0;
        RecalculaActivitat(Estat, TXEmpresaDades, Moduls, previsio);
        // Only these forecast results are brought back from the copy; everything else comes from
        // the Recalcula at the end, which runs on the real data.
        TXActivitatDades.M_M_PORPF = previsio.M_M_PORPF;
        TXActivitatDades.M_M_PFnT = previsio.M_M_PFnT;
        TXActivitatDades.M_I_INGPRE = previsio.M_I_INGPRE;
        TXActivitatDades.M_I_INGnT = previsio.M_I_INGnT;
    }
    Recalcula();
}

// Switches both ways: in real mode it wipes the real figures, in forecast mode it fills them from
// the forecast. Whatever was in the real fields before is lost in both cases.
void tTXEstatModuls::CanviaPrevistosReals()
{
    tTXActivitatDades& a = TXActivitatDades;
    // Kept because the fields the mode is derived from are about to change; it also serves as the
    // earlier mode in the closing call.
    const bool real = CalcularSobreReal;
    if (real) {
        a.M_M_URn = {};
        a.M_I_URn = {};
        a.M_A_DIAnTR = {};
        a.M_A_UNLOCR.clear();
        a.M_A_CARGAR.clear();
        a.M_A_NVEHIR = a.M_A_TRACTR = 0;
        a.M_A_ININVR = Money();
        a.M_P_AHR = a.M_P_AHR19 = a.M_P_AHRD = a.M_P_HRT = a.M_P_HRC = a.M_P_HR18 = 0;
        a.M_P_AHRE = a.M_P_AHR19E = a.M_P_AHRDE = a.M_P_HRTE = a.M_P_HRCE = a.M_P_HR18E = 0;
    } else {
        int dies = 0;
        for (int d : a.M_A_DIAnTP)
            dies += d;
        // Units are scaled by forecast days over days of the year: 2.00 units with 273 of 365 days
        // become 2 * 273 / 365 = 1.4959, rounded to 1.50. A full year or more copies the units
        // unchanged, and no days at all gives 0.
        const int diesAny = DiesAny(ExerciciModuls());
        const auto real = [&](const Money& parPrevist) {
            return dies < diesAny
                       ? ArrodoneixMoneda(2, parPrevist * Money(dies) / Money(diesAny))
                       : parPrevist;
        };
        // Lines without a module are set to zero, so no old real units remain on a row that cannot
        // be edited.
        for (int r = 0; r < cLiniesIRPF; ++r)
            a.M_M_URn[r] = TeModulIRPF(r) ? real(a.M_M_UPn[r]) : Money();
        for (int r = 0; r < cLiniesIVA; ++r)
            a.M_I_URn[r] = TeModulIVA(r) ? real(a.M_I_UPn[r]) : Money();
        // Days, premises, vehicles and hours are copied as they are; only the units above are
        // scaled.
        a.M_A_DIAnTR = a.M_A_DIAnTP;
        a.M_A_UNLOCR = a.M_A_UNLOCP;
        a.M_A_NVEHIR = a.M_A_NVEHIP;
        a.M_A_CARGAR = a.M_A_CARGAP;
        a.M_A_TRACTR = a.M_A_TRACTP;
        a.M_A_ININVR = a.M_A_ININVP;
        a.M_P_AHR = a.M_P_AHP;
        a.M_P_AHR19 = a.M_P_AHP19;
        a.M_P_AHRD = a.M_P_AHPD;
        a.M_P_HRT = a.M_P_HPT;
        a.M_P_HRC = a.M_P_HPC;
        a.M_P_HR18 = a.M_P_HP18;
        a.M_P_AHRE = a.M_P_AHPE;
        a.M_P_AHR19E = a.M_P_AHP19E;
        a.M_P_AHRDE = a.M_P_AHPDE;
        a.M_P_HRTE = a.M_P_HPTE;
        a.M_P_HRCE = a.M_P_HPCE;
        a.M_P_HR18E = a.M_P_HP18E;
    }
    RecalculaAmbModeCanviat(real);
}

// Fills the dialog with the activity data that AplicaDadesActivitat later reads back under the
// same keys.
tM72Opcions tTXEstatModuls::OpcionsDadesActivitat() const
{
    const tTXActivitatDades& a = TXActivitatDades;
    tM72Opcions o;
    o.fPosaValorOpcio(QStringLiteral("pEsAlta"), Estat == etAlta);
    o.fPosaValorOpcio(QStringLiteral("pTeDretModificar"), TeDretModificar);
    o.fPosaValorOpcio(QStringLiteral("pInternCalcularSobreReal"), CalcularSobreReal);
    AfegeixRealsComuns(a, o);
    // These six real hours, like the real units above, go only one way: AplicaDadesActivitat does
    // not read them back.
    o.fPosaValorOpcio(Clau("M_P_AHR"), a.M_P_AHR);
    o.fPosaValorOpcio(Clau("M_P_AHR19"), a.M_P_AHR19);
    o.fPosaValorOpcio(Clau("M_P_AHRD"), a.M_P_AHRD);
    o.fPosaValorOpcio(Clau("M_P_HRT"), a.M_P_HRT);
    o.fPosaValorOpcio(Clau("M_P_HRC"), a.M_P_HRC);
    o.fPosaValorOpcio(Clau("M_P_HR18"), a.M_P_HR18);
    o.fPosaValorOpcio(Clau("M_A_PROPAR"), a.M_A_PROPAR.toVariant());
    o.fPosaValorOpcio(Clau("M_A_HABIT"), a.M_A_HABIT);
    o.fPosaValorOpcio(Clau("M_A_DEDCM"), a.M_A_DEDCM);
    o.fPosaValorOpcio(Clau("M_A_RED5"), a.M_A_RED5);
    o.fPosaValorOpcio(Clau("M_A_ANOINI"), a.M_A_ANOINI);
    o.fPosaValorOpcio(Clau("M_A_DISC33"), a.M_A_DISC33);
    o.fPosaValorOpcio(Clau("M_A_PERS"), a.M_A_PERS);
    o.fPosaValorOpcio(Clau("M_A_UPASAN"), a.M_A_UPASAN.toVariant());
    o.fPosaValorOpcio(Clau("M_A_DIASAN"), a.M_A_DIASAN);
    for (int q = 0; q < 4; ++q) {
        o.fPosaValorOpcio(QStringLiteral("pM_A_DIA%1TP").arg(q + 1), a.M_A_DIAnTP[q]);
        o.fPosaValorOpcio(QStringLiteral("pM_A_DIA%1TR").arg(q + 1), a.M_A_DIAnTR[q]);
    }
    o.fPosaValorOpcio(Clau("M_A_UNLOCP"), a.M_A_UNLOCP);
    o.fPosaValorOpcio(Clau("M_A_UNLOCR"), a.M_A_UNLOCR);
    o.fPosaValorOpcio(Clau("M_A_NVEHIP"), a.M_A_NVEHIP);
    o.fPosaValorOpcio(Clau("M_A_NVEHIR"), a.M_A_NVEHIR);
    o.fPosaValorOpcio(Clau("M_A_CARGAP"), a.M_A_CARGAP);
    o.fPosaValorOpcio(Clau("M_A_CARGAR"), a.M_A_CARGAR);
    o.fPosaValorOpcio(Clau("M_A_TRACTP"), a.M_A_TRACTP);
    o.fPosaValorOpcio(Clau("M_A_TRACTR"), a.M_A_TRACTR);
    o.fPosaValorOpcio(Clau("M_A_ININVP"), a.M_A_ININVP.toVariant());
    o.fPosaValorOpcio(Clau("M_A_ININVR"), a.M_A_ININVR.toVariant());
    return o;
}

void tTXEstatModuls::AplicaDadesActivitat(const tM72Opcions& r)
{
    tTXActivitatDades& a = TXActivitatDades;
    // Read before any answer is stored, since the real fields overwritten below can change the
    // mode.
    const bool modeAnterior = CalcularSobreReal;
    // Also has to be worked out before M_A_PERS is overwritten, as it compares the answer with the
    // old value. Without forecast hours of this kind there is nothing to derive units from, so the
    // units typed by hand are kept.
    const bool canviPersones = (a.M_P_HPT != 0 || a.M_P_HPC != 0 || a.M_P_HP18 != 0)
                               && OpcioEnter(r, Clau("M_A_PERS")) != a.M_A_PERS;
    a.M_A_PROPAR = OpcioMoneda(r, Clau("M_A_PROPAR"));
    a.M_A_HABIT = OpcioEnter(r, Clau("M_A_HABIT"));
    a.M_A_DEDCM = OpcioText(r, Clau("M_A_DEDCM"));
    a.M_A_RED5 = OpcioText(r, Clau("M_A_RED5"));
    a.M_A_ANOINI = OpcioEnter(r, Clau("M_A_ANOINI"));
    a.M_A_DISC33 = OpcioText(r, Clau("M_A_DISC33"));
    a.M_A_PERS = OpcioEnter(r, Clau("M_A_PERS"));
    a.M_A_UPASAN = OpcioMoneda(r, Clau("M_A_UPASAN"));
    a.M_A_DIASAN = OpcioEnter(r, Clau("M_A_DIASAN"));
    for (int q = 0; q < 4; ++q) {
        a.M_A_DIAnTP[q] = OpcioEnter(r, QStringLiteral("pM_A_DIA%1TP").arg(q + 1));
        a.M_A_DIAnTR[q] = OpcioEnter(r, QStringLiteral("pM_A_DIA%1TR").arg(q + 1));
    }
    a.M_A_UNLOCP = OpcioText(r, Clau("M_A_UNLOCP"));
    a.M_A_UNLOCR = OpcioText(r, Clau("M_A_UNLOCR"));
    a.M_A_NVEHIP = OpcioEnter(r, Clau("M_A_NVEHIP"));
    a.M_A_NVEHIR = OpcioEnter(r, Clau("M_A_NVEHIR"));
    a.M_A_CARGAP = OpcioText(r, Clau("M_A_CARGAP"));
    a.M_A_CARGAR = OpcioText(r, Clau("M_A_CARGAR"));
    a.M_A_TRACTP = OpcioEnter(r, Clau("M_A_TRACTP"));
    a.M_A_TRACTR = OpcioEnter(r, Clau("M_A_TRACTR"));
    a.M_A_ININVP = OpcioMoneda(r, Clau("M_A_ININVP"));
    a.M_A_ININVR = OpcioMoneda(r, Clau("M_A_ININVR"));
    if (canviPersones) {
        // The forecast units of module 2 are derived again from the stored hours and the new
        // M_A_PERS, cut to two decimals like the other personnel units.
        const Money unitats = TallaDosDecimals(CalculaUnitatsPersonalNoAssalariat(
            Money(a.M_P_HP18), Money(a.M_P_HPC), Money(a.M_P_HPT), Money(a.M_A_PERS)));
        for (int r2 = 0; r2 < cLiniesIRPF; ++r2)
            if (Moduls.IRPF[r2].TeModul && Moduls.IRPF[r2].Modul == 2)
                a.M_M_UPn[r2] = unitats;
    }
    RecalculaAmbModeCanviat(modeAnterior);
}

// One VAT line with any of the three modules is enough; the IRPF lines play no part.
bool tTXEstatModuls::UsaDetallPersonalE() const
{
    for (const tLiniaModul& l : Moduls.IVA)
        if (l.TeModul && (l.Modul == 27 || l.Modul == 56 || l.Modul == 59))
            return true;
    return false;
}

tM72Opcions tTXEstatModuls::OpcionsDetallPersonal() const
{
    const tTXActivitatDades& a = TXActivitatDades;
    tM72Opcions o;
    o.fPosaValorOpcio(QStringLiteral("pEsAlta"), Estat == etAlta);
    o.fPosaValorOpcio(QStringLiteral("pTeDretModificar"), TeDretModificar);
    o.fPosaValorOpcio(QStringLiteral("pInternCalcularSobreReal"), CalcularSobreReal);
    AfegeixRealsComuns(a, o);
    // From here to M_A_ININVR the values are real data that AplicaDetallPersonal does not read
    // back.
    for (int q = 0; q < 4; ++q)
        o.fPosaValorOpcio(QStringLiteral("pM_A_DIA%1TR").arg(q + 1), a.M_A_DIAnTR[q]);
    o.fPosaValorOpcio(Clau("M_A_UNLOCR"), a.M_A_UNLOCR);
    o.fPosaValorOpcio(Clau("M_A_NVEHIR"), a.M_A_NVEHIR);
    o.fPosaValorOpcio(Clau("M_A_CARGAR"), a.M_A_CARGAR);
    o.fPosaValorOpcio(Clau("M_A_TRACTR"), a.M_A_TRACTR);
    o.fPosaValorOpcio(Clau("M_A_ININVR"), a.M_A_ININVR.toVariant());
    o.fPosaValorOpcio(Clau("M_A_PERS"), a.M_A_PERS);
    o.fPosaValorOpcio(Clau("M_P_HORAS"), a.M_P_HORAS);
    // The order matters: the first twelve entries are the basic hours and the last twelve the
    // extended ones. An extended field placed among the first twelve would be sent to the basic
    // dialog as well.
    const std::pair<const char*, int> hores[] = {
        {"M_P_AHP", a.M_P_AHP},     {"M_P_AHP19", a.M_P_AHP19}, {"M_P_AHPD", a.M_P_AHPD},   {"M_P_HPT", a.M_P_HPT},
        {"M_P_HPC", a.M_P_HPC},     {"M_P_HP18", a.M_P_HP18},   {"M_P_AHR", a.M_P_AHR},     {"M_P_AHR19", a.M_P_AHR19},
        {"M_P_AHRD", a.M_P_AHRD},   {"M_P_HRT", a.M_P_HRT},     {"M_P_HRC", a.M_P_HRC},     {"M_P_HR18", a.M_P_HR18},
        {"M_P_AHPE", a.M_P_AHPE},   {"M_P_AHP19E", a.M_P_AHP19E}, {"M_P_AHPDE", a.M_P_AHPDE}, {"M_P_HPTE", a.M_P_HPTE},
        {"M_P_HPCE", a.M_P_HPCE},   {"M_P_HP18E", a.M_P_HP18E}, {"M_P_AHRE", a.M_P_AHRE},   {"M_P_AHR19E", a.M_P_AHR19E},
        {"M_P_AHRDE", a.M_P_AHRDE}, {"M_P_HRTE", a.M_P_HRTE},   {"M_P_HRCE", a.M_P_HRCE},   {"M_P_HR18E", a.M_P_HR18E}};
    const bool estesa = UsaDetallPersonalE();
    // Index 12 is where the extended hours begin; they are sent only when UsaDetallPersonalE
    // holds.
    for (int i = 0; i < int(std::size(hores)); ++i)
        if (i < 12 || estesa)
            o.fPosaValorOpcio(Clau(hores[i].first), hores[i].second);
    return o;
}

// Stores the hours, decides the mode from them, then places the units answered by the dialog in
// the IRPF and VAT lines.
void tTXEstatModuls::AplicaDetallPersonal(const tM72Opcions& r)
{
    tTXActivitatDades& a = TXActivitatDades;
    // Must be read before CalcularSobreReal is assigned below, or the change to real figures would
    // go unnoticed in the closing call.
    const bool modeAnterior = CalcularSobreReal;
    const bool estesa = UsaDetallPersonalE();
    a.M_P_HORAS = OpcioEnter(r, Clau("M_P_HORAS"));
    a.M_P_AHP = OpcioEnter(r, Clau("M_P_AHP"));
    a.M_P_AHP19 = OpcioEnter(r, Clau("M_P_AHP19"));
    a.M_P_AHPD = OpcioEnter(r, Clau("M_P_AHPD"));
    a.M_P_HPT = OpcioEnter(r, Clau("M_P_HPT"));
    a.M_P_HPC = OpcioEnter(r, Clau("M_P_HPC"));
    a.M_P_HP18 = OpcioEnter(r, Clau("M_P_HP18"));
    a.M_P_AHR = OpcioEnter(r, Clau("M_P_AHR"));
    a.M_P_AHR19 = OpcioEnter(r, Clau("M_P_AHR19"));
    a.M_P_AHRD = OpcioEnter(r, Clau("M_P_AHRD"));
    a.M_P_HRT = OpcioEnter(r, Clau("M_P_HRT"));
    a.M_P_HRC = OpcioEnter(r, Clau("M_P_HRC"));
    a.M_P_HR18 = OpcioEnter(r, Clau("M_P_HR18"));
    bool reals = a.M_P_AHR || a.M_P_AHR19 || a.M_P_AHRD || a.M_P_HRT || a.M_P_HRC || a.M_P_HR18;
    // Without the extended dialog these fields are neither read nor cleared, and they have no say
    // in the mode.
    if (estesa) {
        a.M_P_AHPE = OpcioEnter(r, Clau("M_P_AHPE"));
        a.M_P_AHP19E = OpcioEnter(r, Clau("M_P_AHP19E"));
        a.M_P_AHPDE = OpcioEnter(r, Clau("M_P_AHPDE"));
        a.M_P_HPTE = OpcioEnter(r, Clau("M_P_HPTE"));
        a.M_P_HPCE = OpcioEnter(r, Clau("M_P_HPCE"));
        a.M_P_HP18E = OpcioEnter(r, Clau("M_P_HP18E"));
        a.M_P_AHRE = OpcioEnter(r, Clau("M_P_AHRE"));
        a.M_P_AHR19E = OpcioEnter(r, Clau("M_P_AHR19E"));
        a.M_P_AHRDE = OpcioEnter(r, Clau("M_P_AHRDE"));
        a.M_P_HRTE = OpcioEnter(r, Clau("M_P_HRTE"));
        a.M_P_HRCE = OpcioEnter(r, Clau("M_P_HRCE"));
        a.M_P_HR18E = OpcioEnter(r, Clau("M_P_HR18E"));
        reals = reals || a.M_P_AHRE || a.M_P_AHR19E || a.M_P_AHRDE || a.M_P_HRTE || a.M_P_HRCE || a.M_P_HR18E;
    }
    // The mode follows the real hours; forecast units are written only on the forecast.
    CalcularSobreReal = reals;
    // In real mode the forecast units stay as they were, so the forecast remains available for the
    // calculation done when the mode changes.
    const bool previstes = !CalcularSobreReal;
    const Money paPrev = OpcioMoneda(r, QStringLiteral("pUniPAPrev"));
    const Money paReal = OpcioMoneda(r, QStringLiteral("pUniPAReal"));
    const Money pnaPrev = OpcioMoneda(r, QStringLiteral("pUniPNAPrev"));
    const Money pnaReal = OpcioMoneda(r, QStringLiteral("pUniPNAReal"));
    // Units of IRPF module 16, which the dialog does not answer. They are taken from the activity
    // in the first loop to be added to VAT module 26 in the second, so the loops cannot be
    // swapped.
    Money f16, r16;
    for (int i = 0; i < cLiniesIRPF; ++i) {
        if (!Moduls.IRPF[i].TeModul)
            continue;
        const int modul = Moduls.IRPF[i].Modul;
        // Modules 1 and 15 receive the pUniPA units and module 2 the pUniPNA ones; if both 1 and
        // 15 are present, each gets the full figure.
        if (modul == 1 || modul == 15 || modul == 2) {
            const bool assalariat = modul != 2;
            a.M_M_URn[i] = assalariat ? paReal : pnaReal;
            if (previstes)
                a.M_M_UPn[i] = assalariat ? paPrev : pnaPrev;
        } else if (modul == 16 && !estesa) {
            // Left at zero in real mode, where the forecast of module 26 is not written anyway.
            f16 = previstes ? a.M_M_UPn[i] : Money();
            r16 = a.M_M_URn[i];
        }
    }
    for (int i = 0; i < cLiniesIVA; ++i) {
        if (!Moduls.IVA[i].TeModul)
            continue;
        const int modul = Moduls.IVA[i].Modul;
        // Module 26 adds up the personnel: answers of 1.20 and 0.80 with 0.50 in module 16 give
        // 2.50. With the extended dialog the module 16 part is 0.
        if (modul == 26) {
            if (previstes)
                a.M_I_UPn[i] = paPrev + pnaPrev + f16;
            a.M_I_URn[i] = paReal + pnaReal + r16;
        } else if (estesa && (modul == 27 || modul == 56 || modul == 59)) {
            // The extended units have their own answers and go to modules 27, 56 and 59 instead of
            // being added to 26.
            if (previstes)
                a.M_I_UPn[i] = OpcioMoneda(r, QStringLiteral("pUniPAEPrev")) + OpcioMoneda(r, QStringLiteral("pUniPNAEPrev"));
            a.M_I_URn[i] = OpcioMoneda(r, QStringLiteral("pUniPAEReal")) + OpcioMoneda(r, QStringLiteral("pUniPNAEReal"));
        }
    }
    // Derives the mode again from the stored data, so the value assigned above serves only the
    // loops of this method.
    RecalculaAmbModeCanviat(modeAnterior);
}

// Changes records the caller has already prepared. Some branches set only the image and tag of a
// button, for example tBotoFIN on the button bar while editing, and then the incoming pEnabled
// stands.
void tTXEstatModuls::PreparaBotons(tModificacionsAFerAControls& m, const std::function<bool(int)>& parTeAcces) const
{
    const bool buit = Estat == etBuit;
    const bool p0 = Posicio == tpmCodi;
    const bool p1 = Posicio == tpmEpigraf;
    const bool p40 = Posicio == tpmBotons;
    // Testing the function first avoids calling an empty std::function, which would throw; without
    // one, access counts as denied.
    const bool fitxa = parTeAcces && parTeAcces(cOperacioFitxaModuls);
    const int empresa = TXEmpresaDades.E_NUMERO;
    // The company code can be typed only while nothing is loaded and no recalculation is running.
    m[tModCodi].pEnabled = buit && !Recalculant;
    m[tBotoConfig].pVisible = false;
    m[tBoto2LinA].pTag = 28209;
    m[tBoto2LinA].pEnabled = p40 && TeDretModificar && !buit;
    m[tBoto2LinB].pTag = 28200;
    m[tBoto2LinC].pTag = 28201;
    // The two data dialogs open from the button bar and also straight from the IRPF unit fields.
    const bool dades = (p40 && !buit) || Posicio == tpmIRPFPrevist || Posicio == tpmIRPFReal;
    m[tBoto2LinB].pEnabled = dades;
    m[tBoto2LinC].pEnabled = dades;
    // One button with two roles: with an activity on the button bar it changes between forecast
    // and real, with a tag for each mode; elsewhere it takes another tag and is enabled only at
    // the code field.
    if (p40 && !buit) {
        m[tBoto2LinD].pTag = CalcularSobreReal ? 28203 : 28202;
        m[tBoto2LinD].pEnabled = TeDretModificar;
    } else {
        m[tBoto2LinD].pTag = 28205;
        m[tBoto2LinD].pEnabled = p0 && TeDretModificar;
    }
    if (p0) {
        m[tBotoF2].pEnabled = parTeAcces && parTeAcces(10102);
        m[tBotoF2].pEnllac = 10102;
        m[tBotoF2].pTag = 23902;
        m[tBotoF3].pEnabled = true;
        m[tBotoF3].pF3BuscarATaula = 10134;
        m[tBotoF3].pF3BuscarATaulaEnllacF2 = true;
        m[tBotoF4].pEnabled = true;
        m[tBotoF4].pEnllac = cTagMenuLlistatsModuls;
        m[tBotoF4].pTipusImatge = tBoto_F4;
        m[tBotoF4].pTag = 5008;
    } else {
        m[tBotoF2].pTipusImatge = tBoto_F2_EMailFax;
        m[tBotoF2].pTag = 5004;
        // fitxa is true only if parTeAcces is not empty, so the second call to it needs no test of
        // its own.
        m[tBotoF2].pEnllac = 0;
        // The activity's sheet by mail, through the correspondence form.
        m[tBotoF2].pEnabled = p40 && !buit && fitxa && parTeAcces(cOperacioCorrespondencia);
        // Overrides the mail settings just made: in the observations field F2 becomes the
        // corrector.
        if (Posicio == tpmObservacions) {
            m[tBotoF2].pEnabled = TeDretModificar;
            m[tBotoF2].pTipusImatge = tboto_F2_Corrector;
            m[tBotoF2].pTag = 5046;
        }
        // Outside the code field F3 searches only at the epigraph; at other positions the table is
        // set to 0.
        m[tBotoF3].pEnabled = p1 && TeDretModificar;
        m[tBotoF3].pF3BuscarATaula = p1 ? 10131 : 0;
        m[tBotoF3].pF3BuscarATaulaEnllacF2 = false;
        if (p40) {
            m[tBotoF4].pEnabled = fitxa && !buit;
            m[tBotoF4].pEnllac = 0;
            m[tBotoF4].pTipusImatge = tBoto_F4_Fitxa;
            m[tBotoF4].pTag = 5007;
        } else {
            m[tBotoF4].pEnabled = false;
            m[tBotoF4].pEnllac = cTagMenuLlistatsModuls;
            m[tBotoF4].pTipusImatge = tBoto_F4;
            m[tBotoF4].pTag = 5008;
        }
    }
    m[tBotoANT].pTag = 5009;
    m[tBotoSIG].pTag = 5010;
    // With bounds 2 and 9, company 2 can only go forward, 9 only back, and 5 both ways. At -1
    // there are no companies and both buttons stay off.
    m[tBotoANT].pEnabled = p40 && !buit && PrimeraEmpresaDeclaracio != -1 && empresa > PrimeraEmpresaDeclaracio;
    m[tBotoSIG].pEnabled = p40 && !buit && PrimeraEmpresaDeclaracio != -1 && empresa < UltimaEmpresaDeclaracio;
    // Inserting stops at four activities for the company, the limit HiHaMaximActivitats tests.
    m[tBotoINS].pEnabled = p40 && TeDretModificar && !HiHaMaximActivitats() && !buit;
    m[tBotoSUP].pEnabled = p40 && TeDretModificar && !buit;
    m[tBotoSUP].pTag = p40 ? 5013 : 5025;
    if (p0) {
        m[tBotoINI].pEnabled = PrimeraEmpresaDeclaracio != -1;
        m[tBotoINI].pTipusImatge = tBoto_INI_Primer;
        m[tBotoINI].pTag = 5017;
        m[tBotoFIN].pEnabled = UltimaEmpresaDeclaracio != -1;
        m[tBotoFIN].pTipusImatge = tBoto_FIN_Ultim;
        m[tBotoFIN].pTag = 5019;
    } else if (p40) {
        m[tBotoINI].pEnabled = TeDretModificar && !buit;
        m[tBotoINI].pTipusImatge = tBoto_INI_Rectificar;
        m[tBotoINI].pTag = 5014;
        // On the button bar the last button prints while an activity is only shown, and ends the
        // edit in other states.
        if (Estat == etMostra) {
            m[tBotoFIN].pEnabled = fitxa;
            m[tBotoFIN].pTipusImatge = tBoto_FIN_Impres;
            m[tBotoFIN].pTag = 5020;
        } else {
            m[tBotoFIN].pTipusImatge = tBoto_FIN_Final;
            m[tBotoFIN].pTag = 5018;
        }
    } else {
        // While a field is being edited the pair turns into cancel and finish; at the epigraph the
        // finish button is disabled and keeps the image of the last record.
        m[tBotoINI].pTipusImatge = tBoto_INI_Cancelar;
        m[tBotoINI].pTag = 5015;
        m[tBotoFIN].pEnabled = !p1;
        m[tBotoFIN].pTipusImatge = p1 ? tBoto_FIN_Ultim : tBoto_FIN_Final;
        m[tBotoFIN].pTag = p1 ? 5019 : 5018;
    }
    m[tBotoINT].pEnabled = p40 && !buit;
}
