/*
 * Turns activity figures into the boxes of a 131 return and keeps the computed boxes in step with
 * their inputs. A recalculation reads lines and boxes into a tCaselles131, runs CalculaCaselles131
 * on it and writes back the boxes listed in cCalculades, either to a record in memory or to an
 * open table. The modules import gathers one company's activity rows into five lines, applies the
 * share, updates the stored return by SQL and then recalculates that row. The automatic deduction
 * in box 09 depends on MagnitutReferencia131, which reads the previous year's returns through a
 * second connection.
 */
#include "TX.Declaracio131.h"

#include "DbConnection.h"
#include "LG.Calculs.PagamentFraccionat.Model130.h"
#include "M72.BD.SQL.h"
#include "M72.Defs.Funcions.h"
#include "M72.Defs.Taula.h"
#include "TX.Defs.Moduls.h"
#include "TX.Defs.VarTX.h"
#include "TX.Processos.Moduls.Comu.Calculs.h"
#include "TX.ProcessosImportacioModuls131.h"

#include <optional>

namespace {

// Must list the same boxes that CalculaCaselles131 assigns: one computed there but absent here
// would not be written back. Boxes 03, 05, 08, 09, 11, 12 and 14 are inputs and stay as stored.
const int cCalculades[] = {1, 2, 4, 6, 7, 10, 13, 15};

QString Camp(int parCasella)
{
    // Pads the number to three digits, so 7 gives "D_007" and 13 gives "D_013".
    return QStringLiteral("D_%1").arg(parCasella, 3, 10, QLatin1Char('0'));
}

QString CampLinia(char parLletra, int parLinia)
{
    // Pads the line to two digits, so 'R' and 2 give "D_R02".
    return QStringLiteral("D_%1%2").arg(QLatin1Char(parLletra)).arg(parLinia, 2, 10, QLatin1Char('0'));
}

// A null field counts as zero, which lets blank boxes and lines take part in the sums.
Money Import(const QVariant& parValor)
{
    return parValor.isNull() ? Money() : Money::fromVariant(parValor);
}

// A cent is 100 units, so Cent(2) is 200 units, or 0.02: the factor for 2 per cent.
Money Cent(qint64 parCentims)
{
    return Money::fromUnits(parCentims * 100);
}

// The reader is a callable that takes a field name and returns its value, so one routine serves
// both the in-memory record and the table row.
template <typename tLector>
tCaselles131 Llegeix(const tLector& parValor)
{
    tCaselles131 d;
    for (int l = 1; l <= 5; ++l) {
        // Field names number the lines from 1 and the array from 0.
        tLinia131& linia = d.Linies[l - 1];
        linia.Activitat = parValor(CampLinia('A', l)).toString();
        linia.Rendiment = Import(parValor(CampLinia('R', l)));
        linia.Percentatge = Import(parValor(CampLinia('P', l)));
        linia.Resultat = Import(parValor(CampLinia('I', l)));
    }
    for (int i = 1; i <= 15; ++i)
        d.Caselles[i] = Import(parValor(Camp(i)));
    return d;
}

}  // namespace

void RecalculaRegistre131(tTXRegistre& parDesti)
{
    // Works on the record alone and writes the computed boxes without comparing them first, unlike
    // Recalcula131, which spares the table a needless write.
    tCaselles131 d = Llegeix([&](const QString& c) { return parDesti.Valor(c); });
    CalculaCaselles131(d);
    for (const int i : cCalculades)
        parDesti.Posa(Camp(i), d.Caselles[i].toVariant());
}

namespace {

// The definition sheets of one company's import, loaded when its first activity with real
// figures needs them.
struct tDefinicions131 {
    // An empty optional means the sheet is not loaded; a filled one has been opened successfully,
    // because a failed opening empties it again.
    std::optional<tTXEpigrafesIAEModuls> Epigrafs;
    std::optional<tTXModulsIRPF> Moduls;
};

// The net yield of an activity with real figures, recomputed on its forecast units; nothing
// when the sheets cannot be read (the user is told which).
std::optional<Money> RendimentSobrePrevisio(tTXActivitatDades parActivitat, const QString& parEpigraf,
                                            const QString& parNif, int parIdioma, tDefinicions131& parDefinicions)
{
    if (!parDefinicions.Epigrafs) {
        // The object has to exist before it can be opened, and its message must be read before the
        // reset below destroys it.
        parDefinicions.Epigrafs.emplace();
        if (!parDefinicions.Epigrafs->ObreDefinicio(parIdioma)) {
            if (EntornImportacio().Avis)
                EntornImportacio().Avis(TextImportacio(cTextEpigrafsNoCarregats131) + u'\n'
                                        + parDefinicions.Epigrafs->Missatge());
            // Without this reset the next call would take the failed sheet for a loaded one and
            // compute from it.
            parDefinicions.Epigrafs.reset();
            return std::nullopt;
        }
    }
    if (!parDefinicions.Moduls) {
        parDefinicions.Moduls.emplace();
        if (!parDefinicions.Moduls->ObreDefinicio(parIdioma)) {
            if (EntornImportacio().Avis)
                EntornImportacio().Avis(TextImportacio(cTextModulsNoCarregats131) + u'\n'
                                        + parDefinicions.Moduls->Missatge());
            parDefinicions.Moduls.reset();
            return std::nullopt;
        }
    }
    tRegistreCalculIRPF r;
    r.Estat = etBuit;
    r.TXActivitatDades = parActivitat;
    // Selects the forecast basis; to match it, the loop below fills UniP from the activity and
    // sets UniR to zero.
    r.CalculSobreReal = false;
    r.Epigraf = parEpigraf;
    r.Nif = parNif;
    tTXEpigrafesIAEModuls& epigrafs = *parDefinicions.Epigrafs;
    for (int f = 0; f < epigrafs.Count(); ++f) {
        epigrafs.SetFila(f);
        // The first row with this epigraph supplies the maximum; with no match the field keeps its
        // initial value.
        if (epigrafs.Epigraf() == parEpigraf) {
            r.ImportMaxEpigraf = epigrafs.ImportMaxEpigraf();
            break;
        }
    }
    tTXModulsIRPF& moduls = *parDefinicions.Moduls;
    for (int f = 0; f < moduls.Count(); ++f) {
        moduls.SetFila(f);
        const int ordre = moduls.Ordre();
        // Orders 1 to 7 map to indexes 0 to 6 of the unit arrays; a row outside that range would
        // index past what is handled here.
        if (moduls.Epigraf() != parEpigraf || ordre < 1 || ordre > 7)
            continue;
        const int i = ordre - 1;
        r.UniP[i] = parActivitat.M_M_UPn[i];
        r.UniR[i] = Money();
        r.NumModulos[i] = moduls.Modul();
        r.RendimentsUnitaris[i] = moduls.RendimentAnual();
        // Each module is rounded to cents before it is added. With 1.5 units at 3000 a year, it
        // contributes 4500.
        r.RendimentPrevi += ArrodoneixCentims(r.RendimentsUnitaris[i] * r.UniP[i]);
    }
    CalculaRegistreIRPF(r);
    return r.RendimentNet;
}

}  // namespace

// The order matters, since each total uses boxes computed above it. With 300 in box 02, 1000 in
// box 03 and box 05 empty, box 04 is 20 and box 07 is 320; with 50 in box 08 and 100 in box 09,
// box 10 is 170. Boxes 10, 13 and 15 are not cut off at zero and can be negative.
void CalculaCaselles131(tCaselles131& d)
{
    auto& c = d.Caselles;
    // Cleared first because both are accumulated below, and the structure arrives holding the
    // stored totals.
    c[1] = c[2] = Money();
    for (const tLinia131& l : d.Linies) {
        c[1] += l.Rendiment;
        c[2] += l.Resultat;
    }
    c[4] = ArrodoneixCentims(c[3] * Cent(2));
    c[6] = ArrodoneixCentims(c[5] * Cent(2));
    c[7] = c[2] + c[4] + c[6];
    c[10] = c[7] - c[8] - c[9];
    c[13] = c[10] - c[11] - c[12];
    c[15] = c[13] - c[14];
}

// Returns true when at least one computed box differed and the row was rewritten, false when
// nothing was touched.
bool Recalcula131(tM72Taula& parTaula)
{
    // Remembered so that a row the caller is already editing stays in edit state, with the Post
    // left to the caller.
    const bool editava = parTaula.State() == dsEdit || parTaula.State() == dsInsert;
    tCaselles131 d = Llegeix([&](const QString& c) { return parTaula.FieldByName(c); });
    CalculaCaselles131(d);
    bool igual = true;
    for (const int i : cCalculades) {
        const QVariant guardat = parTaula.FieldByName(Camp(i));
        // A null box counts as different even when the computed amount is zero, so a new row gets
        // explicit zeros.
        igual = igual && !guardat.isNull() && Money::fromVariant(guardat) == d.Caselles[i];
    }
    if (igual)
        return false;
    if (!editava)
        parTaula.Edit();
    for (const int i : cCalculades)
        parTaula.SetFieldByName(Camp(i), d.Caselles[i].toVariant());
    if (!editava)
        parTaula.Post();
    return true;
}

Money ResultatLinia131(const Money& parPercentatge, const Money& parRendiment, const Money& parResultat,
                       const Money& parNouPercentatge, const Money& parNouRendiment)
{
    // The old percentage and yield show whether the stored result was automatic. With 10000 at 4
    // per cent and a result of 400, changing to 3 per cent gives 300; had the result been 450, it
    // would become 0.
    const Money automatic = parRendiment.percentInCents(parPercentatge);
    if (parResultat != automatic)
        return Money();
    return parNouRendiment.percentInCents(parNouPercentatge);
}

// Writes the line's result alone: neither the typed value nor the boxes that add up the lines are
// updated here.
bool RecalculaLinia131(tM72Taula& parTaula, int parLinia, bool parPercentatge, const QString& parText)
{
    const Money tecleig = TexteAMoneda(parText);
    // The row must still hold the values from before the typing. If the new one were stored first,
    // the comparison below would find no change and the result would stay out of date.
    const Money percentatge = Import(parTaula.FieldByName(CampLinia('P', parLinia)));
    const Money rendiment = Import(parTaula.FieldByName(CampLinia('R', parLinia)));
    if (tecleig == (parPercentatge ? percentatge : rendiment))
        return false;
    const Money resultat = Import(parTaula.FieldByName(CampLinia('I', parLinia)));
    // The field that was not typed is passed as both old and new value, so one rule covers both
    // cases.
    const Money nou = parPercentatge ? ResultatLinia131(percentatge, rendiment, resultat, tecleig, rendiment)
                                     : ResultatLinia131(percentatge, rendiment, resultat, percentatge, tecleig);
    const bool editava = parTaula.State() == dsEdit || parTaula.State() == dsInsert;
    if (!editava)
        parTaula.Edit();
    parTaula.SetFieldByName(CampLinia('I', parLinia), nou.toVariant());
    if (!editava)
        parTaula.Post();
    return true;
}

Money MagnitutReferencia131(tM72DadesDeThread& parContext, int parEmpresa)
{
    // This connection belongs to the previous year's company database, not to the one being
    // edited.
    DbConnection& anterior = parContext.ConnexioEmpresaAnterior();
    if (!anterior.Connected())
        return cRendimentNoDisponible130;
    Money total;
    for (const char* periode : {"1T", "2T", "3T", "4T"}) {
        // The activity lines are added once, with the fourth quarter, while boxes 03 and 05 are
        // added for every quarter. Adding the lines four times would multiply their yields.
        const bool quart = QLatin1String(periode) == QLatin1String("4T");
        const QString sql =
            quart ? QStringLiteral("SELECT COALESCE(D_003,0)+COALESCE(D_005,0)+COALESCE(D_R01,0)+COALESCE(D_R02,0)+"
                                   "COALESCE(D_R03,0)+COALESCE(D_R04,0)+COALESCE(D_R05,0) AS RENDIMENT FROM TX131 WHERE "
                                   "(D_EMPRESA=:par0) AND (D_PERIODO=:par1) ORDER BY D_NUM_DEC DESC")
                  : QStringLiteral("SELECT COALESCE(D_003,0)+COALESCE(D_005,0) AS RENDIMENT FROM TX131 WHERE "
                                   "(D_EMPRESA=:par0) AND (D_PERIODO=:par1) ORDER BY D_NUM_DEC DESC");
        auto q = anterior.Open(sql, DbParams({{"par0", parEmpresa}, {"par1", QLatin1String(periode)}}));
        // Descending order puts the highest return number first, and that row alone is used. A
        // quarter with no return adds nothing.
        if (q->Next())
            total += Import(q->Value(0));
    }
    return total.isZero() ? cRendimentNoDisponible130 : total;
}

bool ValidaDeduccio131(tM72DadesDeThread& parContext, int parEmpresa, QString& parText)
{
    const Money valor = TexteAMoneda(parText);
    // The upper limit is the deduction granted for a yield of zero.
    if (valor < Money() || valor > DeduccioRendiments130(Money()))
        return false;
    // Tests the text and not the amount, so a typed 0 is kept and a blank box is replaced by the
    // automatic deduction.
    if (parText.trimmed().isEmpty())
        parText = MonedaATexte(DeduccioRendiments130(MagnitutReferencia131(parContext, parEmpresa)));
    return true;
}

bool ValidaNegatius131(const Money& parCasella10, const QString& parText)
{
    const Money valor = TexteAMoneda(parText);
    // With box 10 at zero or below, 0 is the one value accepted. With box 10 at 170, 170 passes
    // and 170.01 does not.
    if (!(parCasella10 > Money()))
        return valor.isZero();
    return valor <= parCasella10;
}

tTXConjuntTipusImportacionsDisponibles tTX72ProcessosImportacio131::DonaTipusImportacionsDisponibles(
    tM72DadesDeThread& parThread, int parNumEmpresaFormulari, tPeriode parPeriodeFormulari,
    bool parComplementariaFormulari, const QString& parNomPestanyaOrigen) const
{
    tTXConjuntTipusImportacionsDisponibles tipus = tTXProcessosImportacio::DonaTipusImportacionsDisponibles(
        parThread, parNumEmpresaFormulari, parPeriodeFormulari, parComplementariaFormulari, parNomPestanyaOrigen);
    // Adds the modules import to whatever the base class offers.
    tipus.insert(tTXImportacio_Moduls);
    return tipus;
}

void tTX72ProcessosImportacio131::CopiaCampsDeclaracio(tM72DadesDeThread& parThread, const QString& parNomTaula,
                                                       const tTXRegistre& parOrigen, tTXRegistre& parDesti) const
{
    // The base copy comes first, because the adjustments below read and overwrite fields of the
    // destination.
    tTXProcessosImportacio::CopiaCampsDeclaracio(parThread, parNomTaula, parOrigen, parDesti);
    if (parNomTaula.compare(QLatin1String("TX131"), Qt::CaseInsensitive) != 0)
        return;
    const int empresa = parDesti.Valor(QStringLiteral("D_EMPRESA")).toInt();
    const QString periode = parDesti.Valor(QStringLiteral("D_PERIODO")).toString().trimmed();
    // Same period and a return number above 0: the destination is a further return for that
    // period, so box 14 must carry what was already declared.
    if (parOrigen.Valor(QStringLiteral("D_PERIODO")).toString().trimmed() == periode
        && parDesti.Valor(QStringLiteral("D_NUM_DEC")).toInt() > 0) {
        // Adds box 15 of the company's returns for the period that have a date. With none, SUM
        // yields null, which Import turns into zero.
        auto q = parThread.GetConnexioEmpresa().Open(
            QStringLiteral("SELECT SUM(D_015) AS D_015 FROM TX131 WHERE D_EMPRESA=:pEMPRESA AND D_PERIODO=:pPERIODO AND "
                           "D_FECHA IS NOT NULL"),
            DbParams({{"pEMPRESA", empresa}, {"pPERIODO", periode}}));
        Money presentades = q->Next() ? Import(q->Value(0)) : Money();
        // A negative total is not carried over; if it were, subtracting it would raise box 15.
        if (presentades < Money())
            presentades = Money();
        const QVariant actual = parDesti.Valor(QStringLiteral("D_014"));
        if (actual.isNull() || Import(actual) != presentades) {
            parDesti.Posa(QStringLiteral("D_014"), presentades.toVariant());
            RecalculaRegistre131(parDesti);
        }
        // Leaves box 09 as copied; the automatic deduction below is for the other copies.
        return;
    }
    // A deduction already present in the source is kept; a zero or blank one is worked out for the
    // destination company.
    if (Import(parOrigen.Valor(QStringLiteral("D_009"))).isZero()) {
        parDesti.Posa(QStringLiteral("D_009"),
                      DeduccioRendiments130(MagnitutReferencia131(parThread, empresa)).toVariant());
        RecalculaRegistre131(parDesti);
    }
}

// Handles the consecutive rows of one company, starting at parFila, and leaves parFila on the
// first row of the next company once the loop completes. The rows must therefore be grouped by
// D_EMPRESA.
bool tTX72ProcessosImportacio131::Importa1EmpresaDeModuls(tM72DadesDeThread& parThread, int parEmpresa,
                                                          tPeriode parPeriode, const QList<tTXRegistre>& parModuls,
                                                          int& parFila, int parDeclaracioDesti,
                                                          bool parComplementaria) const
{
    const int exercici = parThread.ValorINI(QStringLiteral("I_EJERCIC")).toString().trimmed().left(4).toInt();
    QDate primera, darrera;
    // The dates themselves are not used further; the call must succeed for the import to go on.
    if (!DonaDatesPeriode(exercici, parPeriode, primera, darrera))
        return false;
    const int idioma = parThread.ValorUSU(QStringLiteral("U_IDIOMA")).toInt() == 2 ? 2 : 1;
    std::array<tLinia131, 5> linies{};
    Money participacio(100);
    // Shared by all the rows of this call, so each sheet is opened at most once if it loads.
    tDefinicions131 definicions;
    // Gives 0 to 3 for the four quarters and -1 for another period, which then gets a zero result
    // on each line.
    const int trimestre = parPeriode >= peTrimestre1 && parPeriode <= peTrimestre4 ? int(parPeriode - peTrimestre1) : -1;
    for (; parFila < parModuls.size() && parModuls.at(parFila).Valor(QStringLiteral("D_EMPRESA")).toInt() == parEmpresa;
         ++parFila) {
        const tTXRegistre& fila = parModuls.at(parFila);
        // Read before the order check, so a row without a place in the return still sets the
        // share. The last row's value applies to all five lines.
        participacio = Import(fila.Valor(QStringLiteral("PORCENTAJE_SOCIEDAD")));
        const int ordre = fila.Valor(QStringLiteral("M_ORDEN")).toInt();
        // The return has five lines: a further activity has no place in it.
        if (ordre < 1 || ordre > 5)
            continue;
        tLinia131& linia = linies[ordre - 1];
        const QString epigraf = fila.Valor(QStringLiteral("M_EPI")).toString();
        // The epigraph keeps its full text in its own variable because the sheets are searched
        // with it.
        linia.Activitat = QString(epigraf).remove(u'A');
        tTXActivitatDades activitat;
        for (const tTXCampActivitat& camp : CampsActivitat())
            PosaValorCampActivitat(activitat, camp, fila.Valor(camp.Nom));
        if (ActivitatTeDadesReals(activitat)) {
            const std::optional<Money> rendiment =
                RendimentSobrePrevisio(activitat, epigraf, fila.Valor(QStringLiteral("NIF_SOCIEDAD")).toString(), idioma,
                                       definicions);
            // A sheet that cannot be read stops the import before anything is written to the
            // return.
            if (!rendiment)
                return false;
            linia.Rendiment = *rendiment;
        } else {
            linia.Rendiment = activitat.M_M_RN;
        }
        linia.Percentatge = activitat.M_M_PORPF;
        linia.Resultat = trimestre >= 0 ? activitat.M_M_PFnT[trimestre] : Money();
    }
    for (tLinia131& l : linies) {
        // The share is applied once, after the rows are read, to yield and result but not to the
        // percentage. With a share of 25, a yield of 12000 becomes 3000.
        l.Rendiment = l.Rendiment.percentInCents(participacio);
        l.Resultat = l.Resultat.percentInCents(participacio);
    }
    tM72Opcions valors;
    QStringList assignacions;
    // All five lines are written, including those without an activity, so figures left from an
    // earlier import are overwritten with blanks and zeros.
    for (int l = 1; l <= 5; ++l) {
        const tLinia131& linia = linies[l - 1];
        const std::pair<QString, QVariant> camps[] = {{CampLinia('A', l), linia.Activitat},
                                                      {CampLinia('R', l), linia.Rendiment.toVariant()},
                                                      {CampLinia('P', l), linia.Percentatge.toVariant()},
                                                      {CampLinia('I', l), linia.Resultat.toVariant()}};
        for (const auto& [camp, valor] : camps) {
            valors.fPosaValorOpcio(camp, valor);
            // The parameter has the same name as the column, as in "D_R02=:D_R02", so names and
            // values stay paired without depending on position.
            assignacions << camp + QStringLiteral("=:") + camp;
        }
    }
    tM72DadesDeThread* principal = ThreadPrincipal();
    valors.fPosaValorOpcio(QStringLiteral("D_009"),
                           DeduccioRendiments130(MagnitutReferencia131(parThread, parEmpresa)).toVariant());
    valors.fPosaValorOpcio(QStringLiteral("D_USUARIO"), principal ? principal->LUsuari() : parThread.LUsuari());
    valors.fPosaValorOpcio(QStringLiteral("D_EMPRESA"), parEmpresa);
    valors.fPosaValorOpcio(QStringLiteral("D_PERIODO"), TexteCodiPeriode(parPeriode));
    // Number 0 is the ordinary return; a complementary import goes to the number passed in.
    const int numDec = parComplementaria ? parDeclaracioDesti : 0;
    valors.fPosaValorOpcio(QStringLiteral("D_NUM_DEC"), numDec);
    DbConnection& connexio = parThread.GetConnexioEmpresa();
    const QString sql = QStringLiteral("UPDATE TX131 SET ") + assignacions.join(u',')
                        + QStringLiteral(",D_009=:D_009,D_USUARIO=:D_USUARIO WHERE (D_EMPRESA=:D_EMPRESA) AND "
                                         "(D_PERIODO=:D_PERIODO) AND (D_NUM_DEC=:D_NUM_DEC)");
    const bool resposta = ExecutaSQLAmbOpcions({sql}, valors, &connexio);
    tM72Taula taula(&parThread);
    taula.Connection = &connexio;
    taula.TableName = QStringLiteral("TX131");
    // The same three keys as the UPDATE, so the recalculation reads the row just written.
    taula.SetFilter(QStringLiteral("(D_EMPRESA=:e) AND (D_PERIODO=:p) AND (D_NUM_DEC=:n)"),
                    DbParams({{"e", parEmpresa}, {"p", TexteCodiPeriode(parPeriode)}, {"n", numDec}}));
    taula.SetFiltered(true);
    taula.Open();
    // The UPDATE sets lines and box 09 but no totals, so this has to follow it. The UPDATE creates
    // no row, hence the check for an empty result.
    if (!taula.IsEmpty())
        Recalcula131(taula);
    return resposta;
}

void InstallaImportador131()
{
    // Registers a function that builds an importer, not a shared instance.
    RegistraImportadorModel(QStringLiteral("131"), [] { return std::make_unique<tTX72ProcessosImportacio131>(); });
}

bool tTX72ProcessosImportacio131::DemanaDadesSocietatModuls(int parEmpresa, int& parEmpresaSocietat,
                                                            Money& parPercentatge) const
{
    tM72DadesDeThread* context = ThreadPrincipal();
    // With no main context or no dialog installed, the import continues and both output parameters
    // keep the caller's values.
    if (!context || !OnDemanaDadesSocietat131)
        return true;
    DbConnection& connexio = context->GetConnexioEmpresa();
    const tM72Opcions proposta = PropostaSocietat131(connexio, parEmpresa);
    if (proposta.Count() == 0)
        return true;
    if (!OnDemanaDadesSocietat131(proposta))
        return false;
    // Read again because the dialog stores its answers in the database; the earlier proposal still
    // holds the old values.
    const tM72Opcions desades = PropostaSocietat131(connexio, parEmpresa);
    parEmpresaSocietat = desades.fBuscaValorOpcio(QStringLiteral("Empresa_Sociedad")).toInt();
    parPercentatge = Money::fromVariant(desades.fBuscaValorOpcio(QStringLiteral("Porcentaje_Sociedad")));
    return true;
}
