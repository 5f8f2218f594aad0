// M61MANTB, the rules without widgets: the case table of the button bar, the buttons' roles,
// the search by typed values, the copy by reference, the picture names and fit, and the
// predefined-values document.

#include "M61MANTB.Regles.h"

#include "ConfigurationDocuments.h"
#include "FieldDictionary.h"
#include "M61DBGrid.Regles.h"
#include "M61Edit.Regles.h"
#include "M61VGLOB.h"
#include "Money.h"
#include "OldUtilities.h"
#include "TableList.h"

#include <algorithm>

namespace {

// Answers On or Off and never Igual, so a term that turns false switches its button off. A button
// that must be left alone has to keep or be given Igual directly.
TM61Canvi Si(bool parValor)
{
    return parValor ? TM61Canvi::On : TM61Canvi::Off;
}

// The numbers pick rows of RolBotoM61's table. Case A's 1, 0, 2, for example, leads to hints 155
// for INS, 169 for INI and 104 for FIN; -1 keeps the role the button has.
void PosaRols(TM61SortidaCasBotons& parSortida, int parINS, int parINI, int parFIN)
{
    parSortida.RolINS = parINS;
    parSortida.RolINI = parINI;
    parSortida.RolFIN = parFIN;
}

// Every case but B leaves the global-change button hidden unless said otherwise, and every
// case shows F1.
TM61SortidaCasBotons SortidaBaseMantb(char parCas)
{
    TM61SortidaCasBotons sortida;
    sortida.Cas = parCas;
    sortida.F1 = TM61Canvi::On;
    sortida.CanviGlobalVisible = TM61Canvi::Off;
    // Previous and next start off here, and case H alone puts them back to Igual. Whatever a case
    // does not assign also stays Igual, so a new case has to state each button it wants changed.
    sortida.Anterior = sortida.Seguent = TM61Canvi::Off;
    return sortida;
}

// Serves both bConsulta and bBorrant. The local flag tells them apart: in bBorrant the images, F2
// and F4 go off too, which leaves F1 and Salir as the enabled buttons.
TM61SortidaCasBotons CasConsultaMantb(const TM61EntradaCasBotons& e)
{
    const bool consulta = e.Mode == bConsulta;
    TM61SortidaCasBotons s = SortidaBaseMantb('A');
    s.Config = TM61Canvi::Off;
    s.ImatgesVisible = Si(e.ImatgeMant);
    s.Imatges = Si(consulta);
    s.F2 = Si(consulta && e.F2Graella);
    s.F3 = TM61Canvi::Off;
    s.F4 = Si(consulta && e.F4Op);
    s.INS = s.DEL = s.INI = s.FIN = s.OK = TM61Canvi::Off;
    s.Salir = TM61Canvi::On;
    PosaRols(s, 1, 0, 2);
    return s;
}

// Needs nothing from the entry, since the mode alone settles it: F1, F3, INI and Salir are on. INI
// takes role 2, which cancels the field and not the whole record.
TM61SortidaCasBotons CasBusquedaMantb()
{
    TM61SortidaCasBotons s = SortidaBaseMantb('B');
    s.CanviGlobalVisible = TM61Canvi::Igual;
    s.Config = TM61Canvi::Off;
    s.ImatgesVisible = TM61Canvi::Off;
    s.F2 = TM61Canvi::Off;
    s.F3 = TM61Canvi::On;
    s.F4 = TM61Canvi::Off;
    s.INS = s.DEL = s.FIN = s.OK = TM61Canvi::Off;
    s.INI = TM61Canvi::On;
    s.Salir = TM61Canvi::On;
    PosaRols(s, 1, 2, 0);
    return s;
}

TM61SortidaCasBotons CasGlobalMantb(const TM61EntradaCasBotons& e)
{
    TM61SortidaCasBotons s = SortidaBaseMantb('C');
    s.CanviGlobalVisible = TM61Canvi::Igual;
    // INS and CanviGlobal are left at Igual on purpose of this flag: the grid decides them, so a
    // value given here would compete with the one the grid sets.
    s.Graella = true;
    s.Config = TM61Canvi::On;
    s.ImatgesVisible = TM61Canvi::Off;
    s.F2 = TM61Canvi::On;
    s.F2Ordre = true;
    s.F3 = TM61Canvi::On;
    s.F4 = Si(e.F4Op);
    s.DEL = s.INI = s.FIN = s.OK = TM61Canvi::Off;
    s.Salir = TM61Canvi::On;
    PosaRols(s, 0, 2, 2);
    return s;
}

TM61SortidaCasBotons CasCodiMantb(const TM61EntradaCasBotons& e)
{
    TM61SortidaCasBotons s = SortidaBaseMantb('D');
    s.Config = Si(e.Supervisor && e.CampsExtraActius && e.EmpresaOberta);
    s.ImatgesVisible = Si(e.ImatgeMant);
    s.Imatges = TM61Canvi::Off;
    s.F2 = Si(e.F2Def);
    s.F3 = Si(e.HiHaRegistres);
    s.F4 = Si(e.F4Op);
    s.INS = TM61Canvi::Off;
    // Deleting straight from the code takes four conditions at once: the permission for this mode,
    // records in the table, the general permission to delete and full access.
    s.DEL = Si(e.PermetBaixaDesDeCodi && e.HiHaRegistres && e.PermetBaixa && e.AccesComplet);
    // With roles 3 and 1 these two are the first and last record buttons, so both depend on there
    // being records.
    s.INI = s.FIN = Si(e.HiHaRegistres);
    s.OK = TM61Canvi::Off;
    s.Salir = TM61Canvi::On;
    PosaRols(s, 1, 3, 1);
    return s;
}

TM61SortidaCasBotons CasEdicioMantb(const TM61EntradaCasBotons& e)
{
    // The mode splits this case in two: in bPeu OK is on and FIN off, in the other modes the
    // reverse. Salir is off in both, so the way out without accepting is INI in its cancel role.
    const bool peu = e.Mode == bPeu;
    TM61SortidaCasBotons s = SortidaBaseMantb('E');
    s.Config = TM61Canvi::Off;
    s.ImatgesVisible = Si(e.ImatgeMant);
    s.Imatges = Si(e.DretsRegistre && peu && !e.AltaPendent);
    s.F2 = Si(e.F2Op);
    s.F3 = s.F4 = s.INS = s.DEL = TM61Canvi::Off;
    s.INI = TM61Canvi::On;
    s.FIN = Si(!peu);
    s.OK = Si(peu);
    s.Salir = TM61Canvi::Off;
    PosaRols(s, 0, 1, 0);
    s.FocusOK = true;
    return s;
}

TM61SortidaCasBotons CasBlancMantb()
{
    TM61SortidaCasBotons s = SortidaBaseMantb('F');
    s.Config = TM61Canvi::Off;
    // This Igual does not reach the caller: CasBotonsM61 overwrites it through ambImatge, as it
    // does with the default Igual of case G.
    s.ImatgesVisible = TM61Canvi::Igual;
    s.Imatges = TM61Canvi::Off;
    s.F2 = s.F4 = s.INS = s.DEL = s.FIN = s.OK = s.Salir = TM61Canvi::Off;
    s.F3 = s.INI = TM61Canvi::On;
    PosaRols(s, -1, 1, -1);
    return s;
}

TM61SortidaCasBotons CasMostratMantb(const TM61EntradaCasBotons& e)
{
    TM61SortidaCasBotons s = SortidaBaseMantb('G');
    s.CanviGlobalVisible = TM61Canvi::Igual;
    s.CanviGlobal = TM61Canvi::Off;
    s.Config = TM61Canvi::Off;
    s.Imatges = TM61Canvi::Off;
    s.F2 = Si(e.F2Op || e.ControlActiuMemo);
    s.F3 = s.F4 = s.DEL = s.INI = s.Salir = TM61Canvi::Off;
    // Browse state outside bPeu can come with several modes, but inserting is offered in bBlanc
    // alone.
    s.INS = Si(e.PotInserir && e.Mode == bBlanc);
    s.FIN = Si(e.AnarAlPrimerCamp);
    s.OK = TM61Canvi::On;
    PosaRols(s, 0, 2, 0);
    return s;
}

TM61SortidaCasBotons CasPeuMantb(const TM61EntradaCasBotons& e)
{
    TM61SortidaCasBotons s = SortidaBaseMantb('H');
    s.Config = Si(e.Supervisor && e.DretsRegistre && e.ValorsPredefinits && e.EsFullaMant);
    s.ImatgesVisible = Si(e.ImatgeMant);
    s.Imatges = Si(e.DretsRegistre);
    s.F2 = Si(e.F2Def);
    s.F3 = Si(e.ModeCerca);
    s.F4 = Si(e.F4Op && e.TeFitxa);
    // These depend on where the dataset stands, which the entry does not carry. They stay as they
    // are until FletxesCasHM61 works them out, and the flag below asks for that.
    s.Anterior = s.Seguent = TM61Canvi::Igual;
    s.FletxesCasH = true;
    s.INS = Si(e.PotInserir && e.FullaMantActiva && e.InsercioQD);
    s.DEL = Si(e.AccesComplet && e.PermetBaixa);
    s.INI = Si(e.DretsRegistre);
    s.FIN = Si(e.TeFitxa && e.FullaMantActiva && e.FitxaOp);
    s.OK = s.Salir = TM61Canvi::On;
    PosaRols(s, 1, 0, 2);
    s.FocusOK = true;
    return s;
}

}  // namespace

// The tests run from the most specific mode to the general states, and the first that holds wins,
// so their order is part of the rule. In bEsCodi with the dataset in dsEdit, case D applies even
// when EnEdicio is true; in bEsCodi while browsing without edits, the entry falls through to case
// G. In bPeu a pending AltaPendent gives case E, and only without it and without edits is case H
// reached.
TM61SortidaCasBotons CasBotonsM61(const TM61EntradaCasBotons& parEntrada)
{
    const TM61EntradaCasBotons& e = parEntrada;
    TM61SortidaCasBotons cap;
    // The images button of cases F and G follows the maintenance sheet like the others.
    auto ambImatge = [&e](TM61SortidaCasBotons parSortida) {
        parSortida.ImatgesVisible = Si(e.ImatgeMant);
        return parSortida;
    };
    if (e.Mode == bConsulta || e.Mode == bBorrant)
        return CasConsultaMantb(e);
    if (e.Mode == bBusquedaperunCamp)
        return CasBusquedaMantb();
    if (e.Mode == bGlobal)
        return CasGlobalMantb(e);
    if (e.Mode == bEsCodi && e.Estat != TDataSetState::dsBrowse)
        return CasCodiMantb(e);
    if (e.EnEdicio || e.AltaPendent)
        return CasEdicioMantb(e);
    if (e.Mode != bPeu && e.Estat == TDataSetState::dsInsert)
        return ambImatge(CasBlancMantb());
    if (e.Mode != bPeu && e.Estat == TDataSetState::dsBrowse)
        return ambImatge(CasMostratMantb(e));
    if (e.Mode == bPeu)
        return CasPeuMantb(e);
    // Reached, for example, in bBlanc with an inactive dataset and no edit: Cas stays 0 and every
    // button Igual.
    return cap;
}

TM61FletxesCasH FletxesCasHM61(bool parBof, bool parEof, bool parBrowse, bool parEnEdicio, bool parAnteriorActiu,
                               bool parSeguentActiu)
{
    TM61FletxesCasH fletxes;
    // Uses the buttons' state from before this result is applied. At the first record with
    // previous still enabled it asks for the sound and turns previous off; the next call then
    // finds it disabled and stays silent. Applying the new state before calling would lose the
    // sound.
    fletxes.So = (parBof && parAnteriorActiu) || (parEof && parSeguentActiu);
    fletxes.Anterior = parBrowse && !parEnEdicio && !parBof;
    fletxes.Seguent = parBrowse && !parEnEdicio && !parEof;
    return fletxes;
}

int HintAceptarM61(TM61PosaBotons parMode)
{
    return (parMode == bBlanc || parMode == bBlancNoINS || parMode == bGlobal) ? 147 : 95;
}

TM61RolBoto RolBotoM61(TM61BotoRol parBoto, int parRol)
{
    struct Fila {
        TM61BotoRol Boto;
        int Rol;
        TM61RolBoto Valor;
    };
    static const Fila kRols[] = {
        {TM61BotoRol::F3, 0, {tBoto_F3, 94}},
        {TM61BotoRol::F3, 1, {tBoto_F3, 144}},
        {TM61BotoRol::F3, 2, {tBoto_F3_Desactivat, 167}},
        {TM61BotoRol::F4, 0, {tBoto_F4, 247}},
        {TM61BotoRol::F4, 1, {tBoto_F4, 145}},
        {TM61BotoRol::F4, 2, {tBoto_F4_Fitxa, 131}},
        {TM61BotoRol::INS, 0, {tBoto_INS_Rectificar, 164}},
        {TM61BotoRol::INS, 1, {tBoto_INS_Referencia, 155}},
        {TM61BotoRol::INI, 0, {tBoto_INI_Rectificar, 169}},
        {TM61BotoRol::INI, 1, {tBoto_INI_Cancelar, 101}},
        {TM61BotoRol::INI, 2, {tBoto_INI_Cancelar_Camp, 110}},
        {TM61BotoRol::INI, 3, {tBoto_INI_Primer, 107}},
        {TM61BotoRol::FIN, 0, {tBoto_FIN_Final, 132}},
        {TM61BotoRol::FIN, 1, {tBoto_FIN_Ultim, 168}},
        {TM61BotoRol::FIN, 2, {tBoto_FIN_Impres, 104}},
    };
    for (const Fila& fila : kRols)
        if (fila.Boto == parBoto && fila.Rol == parRol)
            return fila.Valor;
    // Role -1 matches no row either, so it gives the empty role and not "unchanged". A caller has
    // to check for -1 before asking.
    return {};
}

int RolF3M61(TM61PosaBotons parMode, bool parCercaOberta)
{
    // An open search outranks the mode, so in bGlobal it still gives the deactivated glyph.
    if (parCercaOberta)
        return 2;
    return parMode == bGlobal ? 1 : 0;
}

int RolF4M61(TM61PosaBotons parMode, bool parTeFitxa, const QString& parFullaActiva)
{
    // The comparison with "Mant" is exact, including case, while EsNomFullaMantM61 takes any name
    // that begins with those letters in any case.
    const bool fullaRegistre = parFullaActiva == QLatin1String("Mant") || EsFullaCampsAfegitsM61(parFullaActiva);
    // Tested before bGlobal: with a record sheet on a record page, bGlobal gets role 2 and not 1.
    if (parTeFitxa && parMode != bEsCodi && fullaRegistre)
        return 2;
    return parMode == bGlobal ? 1 : 0;
}

bool EsFullaCampsAfegitsM61(const QString& parNom)
{
    return parNom == QLatin1String("HojaCamposAnadidos") || parNom == QLatin1String("HojaCamposAnadidosCAMP_AFEGIT_1")
           || parNom == QLatin1String("HojaCamposAnadidosCAMP_AFEGIT_2");
}

bool EsNomFullaMantM61(const QString& parNom, bool parSobreExtra)
{
    // Comes first because the extra-field names begin with "Hoja" and would fail the prefix test,
    // whatever parSobreExtra says.
    if (EsFullaCampsAfegitsM61(parNom))
        return parSobreExtra;
    return parNom.toUpper().startsWith(QLatin1String("MANT"));
}

bool EsFullaRegistreM61(const QString& parNom, bool parModulQD)
{
    const QString inici = parNom.left(4).toUpper();
    return inici == QLatin1String("MANT") || EsFullaCampsAfegitsM61(parNom)
           || (parModulQD && inici == QLatin1String("MAN2"));
}

// ---- The search by typed values

TM61TipusCriteri TipusCriteriCampM61(QChar parTipus, int parDecimals)
{
    switch (parTipus.toUpper().unicode()) {
    case 'C':
    case 'M':
        return TM61TipusCriteri::Text;
    case 'N':
    case 'F':
        return parDecimals == 0 ? TM61TipusCriteri::Enter : TM61TipusCriteri::Real;
    case 'D':
        return TM61TipusCriteri::Data;
    default:
        // Logical fields, among others, end here. PreparaCriterisMantb drops such criteria, so
        // they never reject a record.
        return TM61TipusCriteri::Cap;
    }
}

namespace {

// A criterion already folded against a field's text; a plain prefix folds only the characters
// it compares.
bool CoincideixCriteriPlegatMantb(const QString& parCriteri, const QString& parText)
{
    // The asterisk is looked at first and only in first place. A question mark after it is then an
    // ordinary character to be found, and "*" alone matches any text because every text contains
    // the empty one.
    if (parCriteri.startsWith(u'*'))
        return m61::TreuAccents(parText).contains(QStringView(parCriteri).mid(1));
    // The text is cut before folding, which saves folding long fields on every record but needs
    // TreuAccents to keep one character for each character. A text shorter than the criterion
    // comes out shorter and fails.
    if (!parCriteri.contains(u'?'))
        return m61::TreuAccents(parText.left(parCriteri.size())) == parCriteri;
    const QString text = m61::TreuAccents(parText);
    for (qsizetype i = 0; i < parCriteri.size(); ++i) {
        // A question mark accepts any character and also a missing one, as the length is not
        // checked here. "A?C" matches "ABCD" and rejects "AB", which has no third character, while
        // "A?" matches "A".
        if (parCriteri.at(i) == u'?')
            continue;
        if (i >= text.size() || text.at(i) != parCriteri.at(i))
            return false;
    }
    return true;
}

}  // namespace

bool CoincideixCriteriTextM61(const QString& parCriteri, const QString& parText)
{
    return CoincideixCriteriPlegatMantb(m61::TreuAccents(parCriteri), parText);
}

namespace {

// One criterion of a scan, read once: the field, how it is tested and the criterion's value in
// that form.
struct TCriteriMantb {
    QString Camp;
    TM61TipusCriteri Tipus = TM61TipusCriteri::Cap;
    QString Text;  // folded
    qint64 Enter = 0;
    double Real = 0;
    m61::TDateTime Data = 0;
};

QList<TCriteriMantb> PreparaCriterisMantb(TM61Taula& parTaula, const QStringList& parCamps, const QStringList& parValors)
{
    QList<TCriteriMantb> criteris;
    // Handed to TexteADataDef as its default. A criterion that ends up with it matches only
    // records dated 31-12-4000.
    const m61::TDateTime defecte = m61::DataADies(QDate(4000, 12, 31));
    for (qsizetype i = 0; i < parCamps.size(); ++i) {
        // Fields the table lacks are dropped, as are those of a type without a test. The list can
        // therefore be shorter than parCamps, or empty, and an empty list accepts every record.
        if (!parTaula.DonaCampMotor(parCamps.at(i)))
            continue;
        const TM61Camp camp = parTaula.FieldByName(parCamps.at(i));
        TCriteriMantb criteri;
        criteri.Camp = parCamps.at(i);
        criteri.Tipus = TipusCriteriCampM61(camp.DataType(), camp.Decimals());
        // A value list shorter than the field list is allowed: value() gives an empty string past
        // its end.
        const QString valor = parValors.value(i);
        // All four forms are converted whatever the type, once for the whole scan.
        // CoincideixCriteriMantb reads only the one that Tipus names.
        criteri.Text = m61::TreuAccents(valor);
        criteri.Enter = m61::TexteAEnter(valor);
        criteri.Real = m61::TexteAReal(valor);
        criteri.Data = m61::TexteADataDef(valor, defecte);
        if (criteri.Tipus != TM61TipusCriteri::Cap)
            criteris.append(criteri);
    }
    return criteris;
}

bool CoincideixCriteriMantb(TM61Taula& parTaula, const TCriteriMantb& parCriteri)
{
    const TM61Camp camp = parTaula.FieldByName(parCriteri.Camp);
    switch (parCriteri.Tipus) {
    case TM61TipusCriteri::Text:
        return CoincideixCriteriPlegatMantb(parCriteri.Text, camp.AsString());
    case TM61TipusCriteri::Enter:
        return camp.AsInteger() == parCriteri.Enter;
    case TM61TipusCriteri::Real:
        // Exact equality with no tolerance: the stored number and the typed text must come to the
        // same double.
        return camp.AsFloat() == parCriteri.Real;
    case TM61TipusCriteri::Data:
        // Both sides are compared as day numbers, the form in which DataADies also gives the
        // default date.
        return m61::DataADies(camp.AsDate()) == parCriteri.Data;
    case TM61TipusCriteri::Cap:
        return true;
    }
    return true;
}

bool RegistreCoincideixMantb(TM61Taula& parTaula, const QList<TCriteriMantb>& parCriteris)
{
    for (const TCriteriMantb& criteri : parCriteris)
        if (!CoincideixCriteriMantb(parTaula, criteri))
            return false;
    return true;
}

}  // namespace

bool CoincideixCriteriCampM61(TM61Taula& parTaula, const QString& parCamp, const QString& parCriteri)
{
    // Goes through the same preparation as the scan, so a single field and a search judge a value
    // alike. An empty list here means that the field is missing or has no test.
    const QList<TCriteriMantb> criteris = PreparaCriterisMantb(parTaula, {parCamp}, {parCriteri});
    return criteris.isEmpty() || CoincideixCriteriMantb(parTaula, criteris.first());
}

bool BuscaRegistrePerValors(int parDireccio, const QStringList& parCamps, const QStringList& parValors,
                            TM61Taula& parTaula)
{
    // Without fields, true says only that the move was made, not that it landed on a record; the
    // caller has to look at the table's ends itself.
    if (parCamps.isEmpty()) {
        switch (parDireccio) {
        case 0: parTaula.First(); break;
        case 1: parTaula.Next(); break;
        case 2: parTaula.Prior(); break;
        default: parTaula.Last(); break;
        }
        return true;
    }
    const QList<TCriteriMantb> criteris = PreparaCriterisMantb(parTaula, parCamps, parValors);
    const long origen = DonaRecNo(parTaula);
    // Next and previous must find another record, so the starting one is excluded. First and last
    // may rightly end on the record where the table already stands, and -1 is there to exclude
    // none.
    const long inici = (parDireccio == 1 || parDireccio == 2) ? origen : -1;
    int direccio = parDireccio;
    for (;;) {
        // First and last are one jump followed by steps. With direction 0 and the match on the
        // third record the moves are First, Next, Next, and the record reached by the jump is
        // tested like the others.
        if (direccio == 0) {
            parTaula.First();
            direccio = 1;
        } else if (direccio == 3) {
            parTaula.Last();
            direccio = 2;
        } else if (direccio == 1) {
            parTaula.Next();
        } else {
            parTaula.Prior();
        }
        // Each direction looks only at the end it walks towards. After First the table may report
        // its beginning, and after Last its end, and neither may stop the scan before it starts.
        if (direccio == 1 && parTaula.Eof())
            break;
        if (direccio == 2 && parTaula.Bof())
            break;
        // The record number is compared as well as the fields, for the case of a move that leaves
        // the table on the record it started from.
        if (RegistreCoincideixMantb(parTaula, criteris) && DonaRecNo(parTaula) != inici)
            return true;
    }
    // Nothing matched: back where the search started.
    VesARegistre(parTaula, origen);
    return false;
}

bool ConteFuncioClau(const QString& parExpressio, const QString& parCamp)
{
    // Two separators in a row, as in ")+", leave an empty name below, which would equal an empty
    // field and give a false match.
    if (parCamp.isEmpty())
        return false;
    // The expression's names, whatever function wraps them.
    QString nom;
    // The added space closes the last name: names are compared only when a separator follows, so a
    // field at the very end would otherwise be missed.
    const QString expressio = parExpressio + u' ';
    for (const QChar c : expressio) {
        if (c.isLetterOrNumber() || c == u'_') {
            nom += c;
            continue;
        }
        // Whole names are compared, not fragments. In "UPPER(S_FINCA)+S_NUMERO" the names are
        // UPPER, S_FINCA and S_NUMERO, so S_FINCA is found and S_FIN is not.
        if (nom.compare(parCamp, Qt::CaseInsensitive) == 0)
            return true;
        nom.clear();
    }
    return false;
}

void SurtDeInsercioM61(TM61Taula& parTaula)
{
    if (parTaula.Active() && parTaula.State() == TDataSetState::dsInsert)
        parTaula.Cancel();
}

// ---- The copy by reference

int SlotTaulaMantenimentM61(TM61Taula& parTaula)
{
    if (!M61GLOB)
        return -1;
    const bool quelda = M61GLOB->NomPrograma == QLatin1String("QUELDA7");
    const QString nom = quelda || parTaula.Name.isEmpty() ? NomSenseCarpetaNiExtensio(parTaula.TableName()) : parTaula.Name;
    // An EM72Error from the lookup is turned into "no slot". Other exceptions pass on to the
    // caller.
    try {
        return DonaIndexFitxer(nom);
    } catch (const EM72Error&) {
        return -1;
    }
}

const M61DefFitx* DefinicioTaulaMantenimentM61(TM61Taula& parTaula)
{
    const int slot = SlotTaulaMantenimentM61(parTaula);
    // The pointer goes into the global list and is borrowed: the caller must not delete it or keep
    // it beyond that list. A slot of 0 or more already proves that M61GLOB exists.
    return slot < 0 ? nullptr : &M61GLOB->Fitxers[size_t(slot)];
}

namespace {

// The positions a slot's copy or document covers: the slot's fields, then the extra fields
// from the registered ones on, each once; without a slot every field.
QList<int> PosicionsCampsMantb(int parNombreCampsTaula, const M61DefFitx* parSlot)
{
    QList<int> posicions;
    const int definits = parSlot && parSlot->Camps ? parSlot->Camps->Nombre() : 0;
    // A slot without a field list, or with an empty one, counts as no slot.
    if (definits == 0) {
        for (int i = 0; i < parNombreCampsTaula; ++i)
            posicions.append(i);
        return posicions;
    }
    for (int i = 0; i < std::min(definits, parNombreCampsTaula); ++i)
        posicions.append(i);
    // Starting at the larger of the two counts is what keeps a position from coming twice. With 10
    // slot fields, 12 registered and 15 in the table the result is 0 to 9 and 12 to 14; with 8
    // registered it is 0 to 14. If the table has only 6 fields, the first loop stops at 5 and this
    // one adds nothing.
    for (int i = std::max(parSlot->CampsTitolats, definits); i < parNombreCampsTaula; ++i)
        posicions.append(i);
    return posicions;
}

// Whether the field at a registered position has one of the "_o_Null" entry types.
bool EsCampONullMantb(const M61DefFitx* parSlot, int parPosicio)
{
    // The position must lie within both counts: the slot's list has to hold it before
    // DonaCampIndex is asked, and the extra fields beyond the registered ones never qualify.
    if (!parSlot || !parSlot->Camps || parPosicio >= parSlot->CampsTitolats || parPosicio >= parSlot->Camps->Nombre())
        return false;
    return TipusAdmetValorBuit(TM61TipusEdit(parSlot->Camps->DonaCampIndex(parPosicio).EditTipus));
}

}  // namespace

void CopiaCampsPerReferenciaM61(TM61Taula& parOrigen, TM61Taula& parDesti, const M61DefFitx* parSlot)
{
    const QStringList nomsDesti = parDesti.FieldNames();
    const QStringList nomsOrigen = parOrigen.FieldNames();
    for (int posicio : PosicionsCampsMantb(int(nomsDesti.size()), parSlot)) {
        // The first field keeps what the destination already holds. The positions come from the
        // destination's field count, so those the source does not reach are skipped.
        if (posicio == 0 || posicio >= nomsOrigen.size())
            continue;
        const TM61Camp origen = parOrigen.FieldByName(nomsOrigen.at(posicio));
        TM61Camp desti = parDesti.FieldByName(nomsDesti.at(posicio));
        // Decided before the switch because the typed setters would write a value, while Clear
        // leaves the field empty. Text made only of spaces counts as empty.
        if (EsCampONullMantb(parSlot, posicio) && origen.AsString().trimmed().isEmpty()) {
            desti.Clear();
            continue;
        }
        // Memos travel as bytes, without passing through text. Numbers have no branch of their own
        // and are copied as text by the default one.
        switch (origen.DataType().toUpper().unicode()) {
        case 'M': desti.SetAsBytes(origen.AsBytes()); break;
        case 'D': desti.SetAsDate(origen.AsDate()); break;
        case 'L': desti.SetAsBoolean(origen.AsBoolean()); break;
        default: desti.SetAsString(origen.AsString()); break;
        }
    }
}

// Runs after the general copy and overwrites part of what it brought, so calling it earlier would
// lose these values.
bool CompletaCopiaPerTaulaM61(const QString& parTaula, TM61Taula& parOrigen, TM61Taula& parDesti,
                              const QString& parDigits)
{
    const QString taula = parTaula.left(5).toUpper();
    auto zero = [&parDesti](const char* parCamp) {
        if (parDesti.DonaCampMotor(QLatin1String(parCamp)))
            parDesti.FieldByName(QLatin1String(parCamp)).SetAsInteger(0);
    };
    if (taula == QLatin1String("PYTRA")) {
        parDesti.FieldByName(QStringLiteral("T_NUMVAR")).SetAsString(QStringLiteral("999"));
    } else if (taula == QLatin1String("VQSBC")) {
        const QString numero = QStringLiteral("S_NUMERO");
        // Reads the destination's own number too, so S_NUMERO must be in place before the call. If
        // either number begins otherwise, nothing is changed and the answer is false.
        if (parDesti.FieldByName(numero).AsString().startsWith(QLatin1String("430"))
            && parOrigen.FieldByName(numero).AsString().startsWith(QLatin1String("430"))) {
            for (const char* camp : {"S_FINCA", "S_REF_CAD"})
                parDesti.FieldByName(QLatin1String(camp)).SetAsString(parOrigen.FieldByName(QLatin1String(camp)).AsString());
            for (const char* camp : {"S_PROPIET", "S_BLOQUE"})
                parDesti.FieldByName(QLatin1String(camp)).SetAsInteger(parOrigen.FieldByName(QLatin1String(camp)).AsInteger());
            return true;
        }
    } else if (taula == QLatin1String("NXIND") || taula == QLatin1String("NXMIL")) {
        // The letter makes the field names: NXIND works on D_TEMPS_P and NXMIL on M_TEMPS_P. The
        // times and the two counters below are reset because the copy has just filled them from
        // the source record.
        const char lletra = taula == QLatin1String("NXIND") ? 'D' : 'M';
        for (const char* sufix : {"_TEMPS_P", "_TEMPS_T", "_TEMPS_S"}) {
            const QString nom = QLatin1Char(lletra) + QLatin1String(sufix);
            if (parDesti.DonaCampMotor(nom))
                parDesti.FieldByName(nom).SetAsMoney(Money());
        }
        zero(lletra == 'D' ? "D_NRET_T" : "M_NRET_T");
        zero(lletra == 'D' ? "D_NRET_S" : "M_NRET_S");
    } else if (taula == QLatin1String("NXGAR")) {
        if (parDesti.DonaCampMotor(QStringLiteral("CUAREGM72")))
            parDesti.FieldByName(QStringLiteral("CUAREGM72")).SetAsString(parDigits);
    }
    return false;
}

// ---- Record pictures

namespace {

QSize MidaAjustadaMantb(int parAmplada, int parAlcada, int parAmpladaImatge, int parAlcadaImatge)
{
    // Avoids dividing by zero below. The callers then get a rectangle of no size.
    if (parAmpladaImatge <= 0 || parAlcadaImatge <= 0)
        return {0, 0};
    // The smaller scale wins so that both sides fit. A 400 x 300 picture in a 200 x 100 area gives
    // 500 and 333; with 333 the size is 133 x 99. There is no upper limit, so a 50 x 50 picture
    // grows to 100 x 100 in the same area. The 64-bit products keep large sizes from overflowing.
    const qint64 escala = std::min(qint64(parAmplada) * 1000 / parAmpladaImatge, qint64(parAlcada) * 1000 / parAlcadaImatge);
    return {int(escala * parAmpladaImatge / 1000), int(escala * parAlcadaImatge / 1000)};
}

}  // namespace

QRect AjustaImatgePanellM61(int parAmplada, int parAlcada, int parAmpladaImatge, int parAlcadaImatge)
{
    const QSize mida = MidaAjustadaMantb(parAmplada, parAlcada, parAmpladaImatge, parAlcadaImatge);
    // The 133 x 99 picture of a 200 x 100 area goes at x 67, y 1, touching the right and bottom
    // edges.
    return {parAmplada - mida.width(), parAlcada - mida.height(), mida.width(), mida.height()};
}

QRect AjustaImatgePantallaM61(int parAmplada, int parAlcada, int parAmpladaImatge, int parAlcadaImatge)
{
    const QSize mida = MidaAjustadaMantb(parAmplada, parAlcada, parAmpladaImatge, parAlcadaImatge);
    // Half of the free space, rounded down: the same picture goes at x 33, y 0.
    return {(parAmplada - mida.width()) / 2, (parAlcada - mida.height()) / 2, mida.width(), mida.height()};
}

// ---- Predefined values

QString IdentificadorValorsPredefinitsM61(const QString& parNomDataset)
{
    // The result also names the root element, so the dataset's first characters must be valid in
    // an XML name. A shorter name is used whole.
    return QStringLiteral("VPREDEF_") + parNomDataset.left(5);
}

void AfegeixCampValorPredefinit(QDomDocument& parDocument, const QString& parNom, const QString& parValor)
{
    QDomElement camp = parDocument.createElement(QStringLiteral("CAMPO"));
    QDomElement nom = parDocument.createElement(QStringLiteral("NOMBRE"));
    nom.appendChild(parDocument.createTextNode(parNom));
    QDomElement valor = parDocument.createElement(QStringLiteral("VALOR"));
    valor.appendChild(parDocument.createTextNode(parValor));
    camp.appendChild(nom);
    camp.appendChild(valor);
    // The document needs its root by now, since the CAMPO hangs from it;
    // DocumentValorsPredefinitsM61 adds the root first. Text nodes let names and values hold
    // characters such as & or <, which are escaped on writing.
    parDocument.documentElement().appendChild(camp);
}

namespace {

// Whether LlistaCampsDefecte keeps a field out of the document: listed as "*" + its name, or
// listed under its name with an empty default or a default equal to its text.
bool ExclouCampPredefinitMantb(const QString& parNom, const QString& parText, const QStringList& parCampsDefecte,
                               const QStringList& parValorsDefecte)
{
    // The asterisk form is tested first because it excludes the field whatever its text or
    // default.
    if (parCampsDefecte.contains(QLatin1Char('*') + parNom, Qt::CaseInsensitive))
        return true;
    qsizetype linia = -1;
    for (qsizetype i = 0; i < parCampsDefecte.size() && linia < 0; ++i)
        if (parCampsDefecte.at(i).trimmed().compare(parNom, Qt::CaseInsensitive) == 0)
            linia = i;
    if (linia < 0)
        return false;
    // The two lists are parallel, line by line, and the first line with the name decides. If the
    // defaults are fewer, value() gives an empty one, which excludes the field. With "0" as
    // default, a field holding "0" is left out and one holding "3" is written.
    const QString defecte = parValorsDefecte.value(linia).trimmed();
    return defecte.isEmpty() || defecte == parText;
}

}  // namespace

QDomDocument DocumentValorsPredefinitsM61(TM61Taula& parTaula, const QString& parNomDataset, const M61DefFitx* parSlot,
                                          const QStringList& parCampsDefecte, const QStringList& parValorsDefecte)
{
    const QString ident = IdentificadorValorsPredefinitsM61(parNomDataset);
    QDomDocument document;
    // The declaration has to come before the root. It announces ISO-8859-1, so the document's
    // stored bytes must use that encoding.
    document.appendChild(document.createProcessingInstruction(QStringLiteral("xml"),
                                                              QStringLiteral("version=\"1.0\" encoding=\"ISO-8859-1\"")));
    QDomElement arrel = document.createElement(ident);
    document.appendChild(arrel);
    QDomElement versio = document.createElement(QStringLiteral("VERSION"));
    versio.appendChild(document.createTextNode(QStringLiteral("000001")));
    arrel.appendChild(versio);
    const QStringList noms = parTaula.FieldNames();
    const int registrats = parSlot && parSlot->Camps && parSlot->Camps->Nombre() > 0 ? parSlot->CampsTitolats : 0;
    const int definits = parSlot && parSlot->Camps ? parSlot->Camps->Nombre() : 0;
    // Unlike the copy by reference, this includes position 0.
    for (int posicio : PosicionsCampsMantb(int(noms.size()), parSlot)) {
        const QString& nom = noms.at(posicio);
        const TM61Camp camp = parTaula.FieldByName(nom);
        const QString text = camp.AsString();
        // Repeats the starting point of the second range in PosicionsCampsMantb, and the two must
        // change together. Extra fields skip the default lists and are written every time; without
        // a slot no field is extra and all of them go through the lists.
        const bool campExtra = definits > 0 && posicio >= std::max(registrats, definits);
        if (!campExtra && ExclouCampPredefinitMantb(nom, text, parCampsDefecte, parValorsDefecte))
            continue;
        const bool nul = EsCampONullMantb(parSlot, posicio) && text.trimmed().isEmpty();
        AfegeixCampValorPredefinit(document, nom, nul ? QStringLiteral("null_value") : text);
    }
    return document;
}
