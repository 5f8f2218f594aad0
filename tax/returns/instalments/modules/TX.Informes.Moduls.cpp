/*
 * Sets up the modules reports: their questions, the filter and order of their queries, and the
 * memory table behind the list of recalculated activities. DefineixPreguntes builds the form, and
 * Previ then reads the answers from the part's options, writes the where and order expressions
 * back there, registers the row functions and adds the INI variables. The activity sheet also
 * opens three definition sheets and leaves their addresses in the options for those functions. The
 * recalculation list has no filter: its table and connection travel as addresses in the options,
 * so whoever prints it must keep both alive until the report is done.
 */
#include "TX.Informes.Moduls.h"

#include "FilingDialogs.h"
#include "Llistats.Motor.Avaluador.h"
#include "Llistats.Motor.Informe.h"
#include "M72.Controls.Idioma.h"
#include "M72.Defs.Funcions.h"
#include "M72.GLOB.h"
#include "ProgramReportVariables.h"
#include "TX.Defs.Moduls.h"
#include "TX.Processos.Moduls_B.Recalcul.h"

namespace {

constexpr int cTagMenuInformesModuls = 10173;
constexpr int cOperacioFinestraModuls = 10137;

// ---- Questions

tM72DialegDefObjecteFormulari Titol(int parTag)
{
    tM72DialegDefObjecteFormulari o = ObjecteFormulari(tM72DialegDefTipusObjecteTitol, QString(), parTag);
    o.Color = cColorInformesModuls;
    return o;
}

// Stands for a question with its answer already given: Previ finds the value under this name just
// as if the user had typed it.
tM72DialegDefObjecteFormulari Constant(const QString& parNom, const QVariant& parValor)
{
    tM72DialegDefObjecteFormulari o = ObjecteFormulari(tM72DialegDefTipusObjecteValorConstant, parNom, 0);
    o.ValorPredefinit = parValor;
    return o;
}

tM72DialegDefObjecteFormulari Empresa(const char* parNom, int parTag, tM72PregTipus parTipus,
                                      tM72TipusInicialitzacio parInici, const QString& parCondicio, bool parJunt)
{
    tM72DialegDefObjecteFormulari o = ObjecteFormulari(tM72DialegDefTipusObjectePreg, QLatin1String(parNom), parTag);
    o.TipusPreg = parTipus;
    o.TipusInicialitzacioPreg = parInici;
    o.AdmetBuit = true;
    o.JuntAmbObjecteAnterior = parJunt;
    // One condition rules both enabling and visibility, so the pair of questions for the order not
    // chosen disappears instead of staying greyed.
    o.FormulaEnabled = parCondicio;
    o.FormulaVisible = parCondicio;
    return o;
}

// Title, the order radio group and the four range questions, from the title's
// text on.
tM72LisrDefArrayObjecteFormulari PreguntesRang(int parTitol, const QString& parOrdre)
{
    // Text numbers run on from the title's: title 28560 takes 28561 for the radio group and 28562
    // to 28565 for the four questions. A new question in between would shift the texts of those
    // after it.
    tM72DialegDefObjecteFormulari ordre = ObjecteFormulari(tM72DialegDefTipusObjecteRadioGroup, parOrdre, parTitol + 1);
    ordre.NumeroColumnes = 2;
    ordre.MostrarMarc = false;
    // Item 0, by number, is preset. The formulas below and the callers of PosaFiltreModuls share
    // this coding: 0 is by number, anything else by name.
    ordre.ItemIndexPredefinitRadiooCombo = 0;
    // The formulas refer to the radio group by its name, for instance "(Orden.itemindex=0)", so
    // parOrdre has to be both the control's name and the one that the definition's Previ reads.
    const QString perNumero = QStringLiteral("(%1.itemindex=0)").arg(parOrdre);
    const QString perNom = QStringLiteral("(%1.itemindex=1)").arg(parOrdre);
    return {Titol(parTitol),
            ordre,
            Empresa("Numero_Primera_Empresa", parTitol + 2, tM72PregTXEmpresa, tM72iPrimer, perNumero, false),
            Empresa("Numero_Ultima_Empresa", parTitol + 3, tM72PregTXEmpresa, tM72iUltim, perNumero, true),
            Empresa("Nombre_Primera_Empresa", parTitol + 4, tM72PregTXEmpresaDesc, tM72iPrimer, perNom, false),
            Empresa("Nombre_Ultima_Empresa", parTitol + 5, tM72PregTXEmpresaDesc, tM72iUltim, perNom, true)};
}

// ---- Previ

int EnterOpcio(const tM72Opcions& parOpcions, const char* parNom)
{
    // Goes through trimmed text, so that an answer stored as a number and one stored as text read
    // alike.
    return TexteAEnter(parOpcions.fBuscaValorOpcio(QLatin1String(parNom)).toString().trimmed());
}

void AfegeixVariablesINI(tLLInforme& parInforme)
{
    // Does nothing when the part has no data context or no evaluator.
    if (tM72DadesDeThread* context = parInforme.ContextDades(); context && parInforme.Avaluador)
        AfegeixVariablesINIAvaluador(*parInforme.Avaluador, *context);
}

QVariant Referencia(const void* parObjecte)
{
    // Stores a bare address, without ownership or type. What reads it must use the same pointer
    // type that was passed in, hence the casts to QObject and DbConnection at the calls.
    return QVariant::fromValue(reinterpret_cast<quintptr>(parObjecte));
}

template <typename T>
T* DeReferencia(const tM72Opcions& parOpcions, const char* parNom)
{
    // An absent option gives null. For a present one there is no type check: T has to be the very
    // type the address was stored from.
    if (!parOpcions.ExisteixOpcio(QLatin1String(parNom)))
        return nullptr;
    return reinterpret_cast<T*>(parOpcions.fBuscaValorOpcio(QLatin1String(parNom)).value<quintptr>());
}

// The definition sheets the sheet's functions read, owned by the part; false
// when one cannot be read.
bool ObreFullesModuls(tLLInforme& parInforme)
{
    auto* epigrafs = new tTXEpigrafesIAEModuls(&parInforme);
    auto* irpf = new tTXModulsIRPF(&parInforme);
    auto* iva = new tTXModulsIVA(&parInforme);
    // Stops at the first sheet that cannot be read, before any option is written, so the report
    // functions find either all three addresses or none of them.
    for (tTXDefinicioModuls* fulla : std::initializer_list<tTXDefinicioModuls*>{epigrafs, irpf, iva})
        if (!fulla->ObreDefinicio(parInforme.NumeroIdioma))
            return false;
    // The cast to QObject matters because LectorOpcio reads the integer back as a QObject; the
    // address of the derived object need not be the same.
    parInforme.Opcions.fPosaValorOpcio(QStringLiteral("XLSModulsEpigrafs"),
                                       Referencia(static_cast<QObject*>(epigrafs)));
    parInforme.Opcions.fPosaValorOpcio(QStringLiteral("XLSModulsIRPF"), Referencia(static_cast<QObject*>(irpf)));
    parInforme.Opcions.fPosaValorOpcio(QStringLiteral("XLSModulsIVA"), Referencia(static_cast<QObject*>(iva)));
    return true;
}

tM72DefTaula DefinicioTaulaModulsRecalculats()
{
    // Describes the memory table that CreaTaulaModulsRecalculats fills; its field names and these
    // have to agree. The width of 30 for M_NOMBRE is also the length at which the name is cut
    // there, so change both together.
    tM72DefTaula t;
    t.Nom = QStringLiteral("TEMPORAL");
    t.TipusBaseDades = tM72BD_Temporal;
    t.TitolFitxeriCamps = 0;
    t.DefCamps = std::make_shared<tM72DefinicioCamps>();
    AfegeixCamps(*t.DefCamps, {QStringLiteral("M_NUMERO")}, tNumeric, 3, 0, d_Total);
    AfegeixCamps(*t.DefCamps, {QStringLiteral("M_NOMBRE")}, tCaracter, 30, 0, d_Total);
    AfegeixCamps(*t.DefCamps, {QStringLiteral("M_EPI")}, tCaracter, 6, 0, d_Total);
    return t;
}

}  // namespace

// ---- Filters

void PosaFiltreModuls(tM72Opcions& parOpcions, bool parPerNom, int parOrdreActivitat)
{
    QString filtre;
    QString ordre;
    if (parPerNom) {
        // The names stay options: the engine writes them as literals and never
        // reads them again.
        filtre = QStringLiteral(
            "(E_NOMBRE>=COALESCE([Nombre_Primera_Empresa],'')) AND "
            "(E_NOMBRE<=COALESCE([Nombre_Ultima_Empresa],''))");
        // The activity's order as second key keeps the activities of a company in sequence.
        ordre = QStringLiteral("E_NOMBRE, M_ORDEN");
    } else {
        // Both bounds pass through EnterOpcio, so only numbers enter the expression. Companies 1
        // to 20 with activity 2 give "(M_EMPRESA>=1) AND (M_EMPRESA<=20) AND (M_ORDEN=2)".
        filtre = QStringLiteral("(M_EMPRESA>=%1) AND (M_EMPRESA<=%2)")
                     .arg(EnterOpcio(parOpcions, "Numero_Primera_Empresa"))
                     .arg(EnterOpcio(parOpcions, "Numero_Ultima_Empresa"));
        ordre = QStringLiteral("M_EMPRESA, M_ORDEN");
        // Order 0 is a value like any other; only a negative one means no restriction. By name the
        // parameter is not looked at.
        if (parOrdreActivitat >= 0) {
            filtre += QStringLiteral(" AND (M_ORDEN=%1)").arg(parOrdreActivitat);
            // With M_ORDEN fixed by the filter it no longer helps to sort.
            ordre = QStringLiteral("M_EMPRESA");
        }
    }
    parOpcions.fPosaValorOpcio(QStringLiteral("Expresion_Where_Modulos"), filtre);
    parOpcions.fPosaValorOpcio(QStringLiteral("Expresion_Orden_Modulos"), ordre);
}

// ---- TTXMOAEF

std::unique_ptr<tM72LISRDef> TTXMOAEF::CreaObjecte() const
{
    return std::make_unique<TTXMOAEF>();
}

tM72LisrDefArrayObjecteFormulari TTXMOAEF::DefineixPreguntes(tM72DadesDeThread*)
{
    return PreguntesRang(28560, QStringLiteral("Orden"));
}

bool TTXMOAEF::Previ(QObject* parPart) const
{
    auto* informe = dynamic_cast<tLLInforme*>(parPart);
    // A part of another kind is left untouched and still answered with true.
    if (!informe)
        return true;
    // Here "Orden" is the radio group, 0 by number and 1 by name. In TTXMOFTF the same option is
    // the order of an activity, and the radio group is called "Ordenacion".
    PosaFiltreModuls(informe->Opcions, EnterOpcio(informe->Opcions, "Orden") != 0);
    AfegeixFuncionsInformeModuls(*informe, {QStringLiteral("U_PREV"), QStringLiteral("U_REAL")});
    AfegeixVariablesINI(*informe);
    return true;
}

// ---- TTXMOFTF

std::unique_ptr<tM72LISRDef> TTXMOFTF::CreaObjecte() const
{
    return std::make_unique<TTXMOFTF>();
}

tM72LisrDefArrayObjecteFormulari TTXMOFTF::DefineixPreguntes(tM72DadesDeThread* parThread)
{
    // Without constants the other overload falls through to the ordinary range questions.
    return DefineixPreguntes(parThread, tM72Opcions());
}

tM72LisrDefArrayObjecteFormulari TTXMOFTF::DefineixPreguntes(tM72DadesDeThread*, const tM72Opcions& parConstants)
{
    // Only an exact "S" means a call from the modules window; an absent constant reads as an empty
    // text and leads to the range questions.
    if (parConstants.fBuscaValorOpcio(QStringLiteral("CridatDesdeManteniment")).toString() != QLatin1String("S"))
        return PreguntesRang(28580, QStringLiteral("Ordenacion"));
    const QVariant empresa = parConstants.fBuscaValorOpcio(QStringLiteral("Empresa"));
    tM72DialegDefObjecteFormulari info = ObjecteFormulari(tM72DialegDefTipusObjecteRectangleAmbInfo, QString(), 0);
    info.Color = cColorInformesModuls;
    // The box shows the company's number on its first line and its description after the carriage
    // return.
    info.TexteLabelSenseTag = TextPrograma(28591) + u' ' + empresa.toString() + u'\r'
                              + parConstants.fBuscaValorOpcio(QStringLiteral("DescripcionEmpresa")).toString();
    // The constants imitate the answers of a range by number that begins and ends at the window's
    // company, plus "Orden" to single out its activity. Previ thus follows the same path for both
    // ways of printing.
    return {info,
            Titol(28590),
            Constant(QStringLiteral("Ordenacion"), 0),
            Constant(QStringLiteral("Numero_Primera_Empresa"), empresa),
            Constant(QStringLiteral("Numero_Ultima_Empresa"), empresa),
            Constant(QStringLiteral("Orden"), parConstants.fBuscaValorOpcio(QStringLiteral("Orden")))};
}

bool TTXMOFTF::Previ(QObject* parPart) const
{
    auto* informe = dynamic_cast<tLLInforme*>(parPart);
    if (!informe || !ObreFullesModuls(*informe))
        return true;
    tM72Opcions& opcions = informe->Opcions;
    const bool perNom = EnterOpcio(opcions, "Ordenacion") != 0;
    // "Orden" comes only with the window's constants. A range from the form lacks it and passes
    // -1, which lists all activities of the companies; an order of 3 from the window adds " AND
    // (M_ORDEN=3)".
    const bool unaActivitat = !perNom && opcions.ExisteixOpcio(QStringLiteral("Orden"));
    PosaFiltreModuls(opcions, perNom, unaActivitat ? EnterOpcio(opcions, "Orden") : -1);
    // DESC_EPIGRAFE, E_TPC_CMIN and the two DESC_MOD functions read the sheets opened above;
    // CUOTAMINIMA opens its own.
    AfegeixFuncionsInformeModuls(
        *informe, {QStringLiteral("DESC_EPIGRAFE"), QStringLiteral("E_TPC_CMIN"), QStringLiteral("DESC_MOD_IRPF"),
                   QStringLiteral("DESC_MOD_IVA"), QStringLiteral("DESC_HABIT"), QStringLiteral("UNI_PERSONAL"),
                   QStringLiteral("ACTIVIDAD"), QStringLiteral("CUOTAMINIMA")});
    AfegeixVariablesINI(*informe);
    return true;
}

// ---- TTXMODRF

std::unique_ptr<tM72LISRDef> TTXMODRF::CreaObjecte() const
{
    return std::make_unique<TTXMODRF>();
}

bool TTXMODRF::Previ(QObject* parPart) const
{
    auto* informe = dynamic_cast<tLLInforme*>(parPart);
    if (!informe)
        return true;
    // Filling the table leaves it on the last row added, so it goes back to the first before
    // printing.
    if (auto* taula = DeReferencia<tM72TaulaMemoria>(informe->Opcions, "TaulaTmp"))
        taula->First();
    // The part is switched to the temporary connection, since the table exists nowhere else. Only
    // the pointer changes hands; the caller still owns the connection.
    if (auto* connexio = DeReferencia<DbConnection>(informe->Opcions, "ConnexioLOCAL"))
        informe->ConnexioSQL = connexio;
    AfegeixVariablesINI(*informe);
    return true;
}

// ---- The group

tM72PropietatsGrupLlistes TTXInformesModulsDEFF::DefineixPropietatsGrupLlistes() const
{
    tM72PropietatsGrupLlistes p;
    p.NumTagMenu = cTagMenuInformesModuls;
    p.NumTagCaption = 28550;
    p.NumTagProgramables = 0;
    p.Color = cColorInformesModuls;
    // The preset list is TTXMOAEF: this number must equal its tag in DefineixArrayLlistesFixes.
    p.TagLlistaPredefinida = 28560;
    p.TagMantenimentAssociat = cOperacioFinestraModuls;
    return p;
}

tM72ArrayDefLlistesFixes TTXInformesModulsDEFF::DefineixArrayLlistesFixes() const
{
    // Each entry makes a fresh definition on demand. The tags 28560 and 28580 are the same numbers
    // as the titles of the two question forms. TTXMODRF stays off the list because it cannot run
    // without the table handed to it.
    return {tM72DefLlistaFixa{[] { return std::make_unique<TTXMOAEF>(); }, QStringLiteral("TTXMOAEF"), 28560, 5210,
                              QString()},
            tM72DefLlistaFixa{[] { return std::make_unique<TTXMOFTF>(); }, QStringLiteral("TTXMOFTF"), 28580, 5220,
                              QString()}};
}

std::unique_ptr<tM72LlistDEFF> CreaInformesModuls()
{
    return std::make_unique<TTXInformesModulsDEFF>();
}

// ---- The recalculated activities

std::unique_ptr<tM72ConnexioTemporal> CreaTaulaModulsRecalculats(const tResultatRecalculModuls& parResultat,
                                                                 tM72TaulaMemoria*& parTaula)
{
    std::unique_ptr<tM72ConnexioTemporal> connexio;
    // The connection is created by this call and returned to the caller, while parTaula is a plain
    // pointer that owns nothing. The caller has to hold on to the connection for as long as it
    // uses the table.
    parTaula = &CreaTaulaTemporal(connexio, DefinicioTaulaModulsRecalculats(), false);
    // A changed activity whose save failed is listed as well: its figures are not
    // the stored ones.
    for (const auto* llista : {&parResultat.Canviades, &parResultat.NoGravades})
        for (const tActivitatRecalculada& a : *llista) {
            parTaula->Append();
            parTaula->SetFieldValue(QStringLiteral("M_NUMERO"), a.Empresa);
            // Cut to the field's 30 characters, as DefinicioTaulaModulsRecalculats declares it.
            parTaula->SetFieldValue(QStringLiteral("M_NOMBRE"), a.NomEmpresa.left(30));
            parTaula->SetFieldValue(QStringLiteral("M_EPI"), a.Epigraf.trimmed());
            parTaula->Post();
        }
    return connexio;
}

tM72Opcions OpcionsLlistaModulsRecalculats(tM72ConnexioTemporal& parConnexio, tM72TaulaMemoria& parTaula)
{
    tM72Opcions o;
    o.fPosaValorOpcio(QStringLiteral("{PreviewDirecto}"), QStringLiteral("S"));
    o.fPosaValorOpcio(QStringLiteral("{TagDescripcionDocumento}"), cTextLlistaModulsRecalculats);
    o.fPosaValorOpcio(QStringLiteral("DescripcionDocumento"), TextPrograma(cTextLlistaModulsRecalculats));
    // Cast to DbConnection before the address is taken, because TTXMODRF::Previ reads it back as
    // that type and not as tM72ConnexioTemporal.
    o.fPosaValorOpcio(QStringLiteral("ConnexioLOCAL"), Referencia(static_cast<DbConnection*>(&parConnexio)));
    o.fPosaValorOpcio(QStringLiteral("TaulaTmp"), Referencia(&parTaula));
    o.fPosaValorOpcio(QStringLiteral("{PreviewBotonDefinirListaDesactivado}"), QStringLiteral("S"));
    // The table lives in a connection of this thread.
    o.fPosaValorOpcio(QStringLiteral("{No_Threaded}"), QStringLiteral("S"));
    return o;
}
