/*
 * Fills the memory table PYTEM with the payee lines of the companies that share a NIF and, outside
 * listing mode, CAPSA with their totals. Executa reads employees and payrolls in one sorted query,
 * gathers consecutive rows of a payee and key in fGrup, and writes the group's lines when the key
 * changes. The other payees, kept in PYPER, follow through a pass of their own. Both passes write
 * through Escriu, which also keeps a summary per line, and CAPSA is added up from those summaries
 * at the end. Listing mode also works out the percentage due and marks lines whose withholding
 * strays from it.
 */
#include "PY.Dades190.h"

#include "DbConnection.h"
#include "M72.BD.h"
#include "Money.h"
#include "PY.CalculIRPF.h"
#include "PayrollContributions.h"
#include "PayrollLookups.h"
#include "PayrollSickPay.h"

#include <QDate>

#include <algorithm>
#include <array>
#include <map>

namespace {

using ImportsMensuals = std::array<Money, 13>;  // months 1 to 12; index 0 unused

void AfegeixCamps(tM72DefinicioCamps& c, std::initializer_list<std::tuple<const char*, tM72TipusDada, int, int>> parCamps)
{
    for (const auto& [nom, tipus, longitud, decimals] : parCamps)
        c.Add(QLatin1String(nom), tipus, tcNormal, quint16(longitud), quint8(decimals), d_Total);
}

void AfegeixMesos(tM72DefinicioCamps& c)
{
    for (int n = 1; n <= 12; ++n)
        c.Add(QStringLiteral("L_RET_M%1").arg(n), tMoneda, tcNormal, 16, 2, d_Total);
}

// The amounts of one relation and accrual year.
struct Bloc {
    // SenseIL holds pay and withholding in cash with the sick-leave part taken out, and AmbIL that
    // part. Val is the base in kind, Ing its withholding, and Rep the share of Ing that goes to
    // L_RET_ESPR.
    Money SenseILPer, SenseILRet, Val, Ing, Rep, SS, AmbILPer, AmbILRet;
    // In spite of its name, SenseILDesgl gathers the whole withholding of a month: cash, sick
    // leave and in kind.
    ImportsMensuals SenseILDesgl{}, AmbILDesgl{};

    bool Buit() const
    {
        for (const Money& m : {SenseILPer, SenseILRet, Val, Ing, Rep, SS, AmbILPer, AmbILRet})
            if (!m.isZero())
                return false;
        // The months are checked too because totals can cancel out: 50 in March and -50 in April
        // sum to 0, yet the line still has months to report.
        return std::all_of(SenseILDesgl.begin(), SenseILDesgl.end(), [](const Money& m) { return m.isZero(); });
    }
};

// Each payroll row lands in one of the two blocks, chosen in AcumulaNomina.
struct Relacio {
    Bloc End;  // arrears of the previous year
    Bloc Any;  // the tax year
};

// The counters ending in ENT count the slots whose divisor is 1, a subset of the counter they go
// with.
struct ComptadorsFamilia {
    int HM3 = 0, HM3ENT = 0, H316 = 0, H1625 = 0, COMPHIJ[3] = {0, 0, 0}, HMI3365 = 0, HM33ENT = 0, HMIM65 = 0,
        HMI65ENT = 0, HMOVRED = 0, HMVRDENT = 0, TOTHIJOS = 0, TOTHIENT = 0, AM75 = 0, AM75ENT = 0, A75M = 0,
        A75MENT = 0, AMI3365 = 0, A3365ENT = 0, AMOVRED = 0, AMVRDENT = 0, AMIM65 = 0, AM65ENT = 0;
};

// The working record of one payee key group.
struct Grup {
    QString Clau;  // T_NIF + CTR_INF_1 + CLAU + SUBCLAU
    // Taken from the group's first row and set to zero once it has been added to a block.
    Money ImportSSAutonoms;
    Relacio AR1, AR2;
    // Exempt pay for the lines of key L, subkeys 1, 5 and 24; the End fields hold the arrears of
    // the previous year.
    Money L1EndExe, L5EndExe, L24EndExe, L1Exe, L5Exe, L24Exe;
    int NumTreballador = 0, NumVariacio = 0, NumEmpresa = 0;
    QString Nom, NomEmpresa, Localitat, CoCotitzacio, NIF, NIFConjuge, Minusv, SituPer, Movili, PresViv, ClauIRPF,
        CtrInf1;
    QDate Baixa, Naixement;
    Money RedRIRR, PenComp, AnuHijo, TpcIRPF, Quota, UltimaBase;
    int SubClau = 0;
    bool Discontinu = false, PintaAsterisc = false;
    ComptadorsFamilia Familia;
};

// The sums of one other payee under one key. ClauIrpf is the key letter followed by the two-digit
// subkey, which is how the writing step cuts it.
struct AltrePerceptor {
    QString ClauIrpf;
    Money B_PDI, R_PDI, B_PES, R_PES, P_R_PES;
    ImportsMensuals R_DESGL{};
};

// What CAPSA sums of each line.
struct ResumLinia {
    int NumEmpresa = 0;
    Money ImpDin, RetDin, ImpEsp, RetEspI, PrestIL, RpiceIL;
    ImportsMensuals Mesos_{};
};

QString DosDigits(int parNumero)
{
    return QStringLiteral("%1").arg(parNumero, 2, 10, QLatin1Char('0'));
}

QString CodiPostal(const QString& parLocalitat)
{
    // "08025" gives "08"; a locality that does not start with two digits gives two blanks, so the
    // field keeps its width.
    return parLocalitat.size() >= 2 && parLocalitat.at(0).isDigit() && parLocalitat.at(1).isDigit()
               ? parLocalitat.left(2)
               : QStringLiteral("  ");
}

// Does one load: fGrup, fResums and fIndexos build up during Executa, so a second load needs a new
// object.
class Carrega {
public:
    Carrega(tM72DadesDeThread& parThread, const QString& parNIF, bool parLlistat, tTaulesRetencions190& parTaules)
        : fThread(parThread), fNIF(parNIF), fLlistat(parLlistat), fAny(parThread.Exercici().toInt()),
          fConnexio(parThread.GetConnexioEmpresa()), fTaules(parTaules)
    {
    }

    void Executa();

private:
    // A column by name; the wide joins have hundreds of columns, so their positions are kept.
    QVariant V(const DbQuery& q, const QString& parCamp) const
    {
        QHash<QString, int>& index = fIndexos[&q];
        // Goes from the last column to the first because a later insert replaces an earlier one:
        // where joined tables share a column name, the first in the SELECT wins.
        if (index.isEmpty())
            for (int i = q.FieldCount() - 1; i >= 0; --i)
                index.insert(q.FieldName(i).toUpper(), i);
        // The keys are upper case, so the name asked for must be too; an unknown name reads as
        // null.
        const int posicio = index.value(parCamp, -1);
        return posicio >= 0 ? q.Value(posicio) : QVariant();
    }
    Money M(const DbQuery& q, const char* parCamp) const { return Money::fromVariant(V(q, QLatin1String(parCamp))); }
    QString T(const DbQuery& q, const char* parCamp) const { return V(q, QLatin1String(parCamp)).toString(); }
    int I(const DbQuery& q, const char* parCamp) const { return V(q, QLatin1String(parCamp)).toInt(); }

    QString ConsultaEmpleats() const;
    bool HaCanviatPerceptor(const DbQuery& q) const;
    void InicialitzaPerceptor(const DbQuery& q);
    bool EsTreballadorDiscontinu(const DbQuery& q);
    void AcumulaNomina(const DbQuery& q);
    void CalculaIncapacitatLaboral(const DbQuery& q, Money& parILPer, Money& parILRet);
    void CalculaRendesExemptes(const DbQuery& q, Money& parIndemnitzacio, Money& parEspecie) const;
    void ComptaFamilia(const DbQuery& q);
    void GravaAcumulatsTreballador();
    void GravaLiniaPerceptor(const QString& parClau, int parSubClau, const QString& parRelacio, int parAnyMeritacio,
                             Bloc& parBloc);
    void GravaLiniaExempta(int parSubClau, int parAnyMeritacio, Money& parImport, bool parEspecie);
    void AltresPerceptors();
    void OmpleCapsa();
    void Escriu(const QHash<QString, QVariant>& parValors, const ResumLinia& parResum);

    tM72DadesDeThread& fThread;
    const QString fNIF;
    const bool fLlistat;
    const int fAny;
    DbConnection& fConnexio;
    tTaulesRetencions190& fTaules;
    Grup fGrup;
    tFilaPYMemoria fIRP;
    std::vector<ResumLinia> fResums;
    // Keyed by the query's address. An entry must go when its query is done, since a later query
    // at the same address would read with the old positions.
    mutable std::map<const DbQuery*, QHash<QString, int>> fIndexos;
};

QString Carrega::ConsultaEmpleats() const
{
    // Key E is given to four combinations of contribution group and rate, two of which also need
    // ADMIN in the contract name; the rest get key A.
    const QString clau = QStringLiteral(
        "CASE WHEN T_CLV_CONT='996' AND T_CO_COTIZ='C' AND T_POR_REFI=35 THEN 'E' "
        "WHEN T_CLV_CONT='997' AND T_CO_COTIZ='C' AND T_POR_REFI=19 THEN 'E' "
        "WHEN UPPER(T_NOM_CONT) LIKE '%ADMIN%' AND T_CLV_CONT='995' AND T_POR_REFI=19 THEN 'E' "
        "WHEN UPPER(T_NOM_CONT) LIKE '%ADMIN%' AND T_CLV_CONT='999' AND T_POR_REFI=35 THEN 'E' ELSE 'A' END");
    // Repeats the conditions of the key in the same order, so that E goes with 1 to 4 and A with
    // 0. A change to one expression has to be made in the other as well.
    const QString subclau = QStringLiteral(
        "CASE WHEN T_CLV_CONT='996' AND T_CO_COTIZ='C' AND T_POR_REFI=35 THEN 1 "
        "WHEN T_CLV_CONT='997' AND T_CO_COTIZ='C' AND T_POR_REFI=19 THEN 2 "
        "WHEN UPPER(T_NOM_CONT) LIKE '%ADMIN%' AND T_CLV_CONT='995' AND T_POR_REFI=19 THEN 3 "
        "WHEN UPPER(T_NOM_CONT) LIKE '%ADMIN%' AND T_CLV_CONT='999' AND T_POR_REFI=35 THEN 4 ELSE 0 END");
    // The self-employed amount is read from variation 999 and is 0 on other rows. The spouse's NIF
    // is nine blanks except in situation 2.
    QString sql = QStringLiteral(
        "SELECT PYEMP.*, PYTRA.*, PYSAL.*, PYCON.*, PYPEI.*, PYINT.*, "
        "COALESCE(T_CT_INF_1, 'N') AS CTR_INF_1, %1 AS CLAU, %2 AS SUBCLAU, "
        "CASE WHEN T_NUMVAR=999 AND (T_GRUPO=0 OR T_CLV_CONT='995' OR T_CLV_CONT='999') THEN T_REV_DEVN ELSE 0 END "
        "AS IMPORTSSAUTONOMS, CASE WHEN T_SITU_PER=2 THEN T_NIF_CONY ELSE '         ' END AS NIF_CONJUGE")
                      .arg(clau, subclau);
    if (fLlistat) {
        // The last monthly period's bases, and whether December paid anything.
        const QString mesos = QStringLiteral("(' 1',' 2',' 3',' 4',' 5',' 6',' 7',' 8',' 9','10','11','12')");
        // Periods are two characters with a leading blank, so the text maximum is also the last
        // month: ' 9' sorts before '10'. The IN list leaves out periods that are not months.
        sql += QStringLiteral(
                   ", (SELECT COALESCE(U.S_BREN_PDI,0)+COALESCE(U.S_BREN_PES,0) FROM PYSAL U WHERE "
                   "U.S_NUMTRA=T_NUMERO AND U.S_NUMVAR=T_NUMVAR AND U.S_PERIODO=(SELECT MAX(V.S_PERIODO) FROM PYSAL V "
                   "WHERE V.S_NUMTRA=T_NUMERO AND V.S_NUMVAR=T_NUMVAR AND V.S_PERIODO IN %1)) AS ULTIMABASE, "
                   "CASE WHEN T_CAUSABAJ NOT IN (53,54) AND NOT EXISTS (SELECT 1 FROM PYSAL W WHERE "
                   "W.S_NUMTRA=T_NUMERO AND W.S_NUMVAR=T_NUMVAR AND W.S_PERIODO='12' AND W.S_LIQUIDO<>0) "
                   "THEN 'N' ELSE 'S' END AS PINTAASTERISC")
                   .arg(mesos);
    }
    // The period condition sits in the join, not in the WHERE, so a worker without payrolls still
    // gives a row. The sort must begin with the NIF, the key and the subkey, as HaCanviatPerceptor
    // expects a group's rows together. Variations run downwards, so the first row of a worker
    // number has its highest variation, and that is the row the group's data come from.
    sql += QStringLiteral(
               " FROM PYEMP JOIN PYTRA ON T_NUMEMP=E_NUMERO "
               "LEFT JOIN PYSAL ON S_NUMTRA=T_NUMERO AND S_NUMVAR=T_NUMVAR AND S_PERIODO<>' 0' "
               "LEFT JOIN PYCON ON PYCON.C_NUMERO=T_NUMCON "
               "LEFT JOIN PYPEI ON ((T_NUMCON=E_NUMCON AND PYPEI.C_CLAVE='E' AND T_NUMEMP=PYPEI.C_NUMEMP) OR "
               "(T_NUMCON<>E_NUMCON AND PYPEI.C_CLAVE='C' AND T_NUMCON=PYPEI.C_NUMCON)) "
               "LEFT JOIN PYINT ON I_NUMTRA=T_NUMERO AND I_NUMVAR=T_NUMVAR "
               "WHERE E_NIF=:NIF ORDER BY E_NIF, T_NIF, %1, %2, T_NUMERO, T_NUMVAR DESC, S_PERIODO")
               .arg(clau, subclau);
    return sql;
}

// Compares with the fixed layout of Clau: nine characters of NIF first and key and subkey last, as
// in E3. The cut of two characters relies on the subkey having one digit.
bool Carrega::HaCanviatPerceptor(const DbQuery& q) const
{
    // A change of CTR_INF_1 alone never opens a group.
    return T(q, "T_NIF") != fGrup.Clau.left(9)
           || T(q, "CLAU") + QString::number(I(q, "SUBCLAU")) != fGrup.Clau.right(2);
}

// Takes the identity and personal data from the group's first row; later rows add amounts without
// changing them.
void Carrega::InicialitzaPerceptor(const DbQuery& q)
{
    // Drops whatever was gathered, so the previous group has to be written before this call.
    fGrup = Grup();
    // Padding or cutting the NIF to nine characters keeps the parts of the key at known positions.
    fGrup.Clau = T(q, "T_NIF").leftJustified(9, QLatin1Char(' '), true) + T(q, "CTR_INF_1") + T(q, "CLAU")
                 + QString::number(I(q, "SUBCLAU"));
    fGrup.ImportSSAutonoms = M(q, "IMPORTSSAUTONOMS");
    fGrup.NumTreballador = I(q, "T_NUMERO");
    fGrup.NumVariacio = I(q, "T_NUMVAR");
    fGrup.Nom = T(q, "T_NOMBRE");
    fGrup.NumEmpresa = I(q, "T_NUMEMP");
    fGrup.NomEmpresa = T(q, "E_NOMBRE");
    fGrup.Localitat = T(q, "T_LOCALIDA");
    fGrup.Baixa = V(q, QStringLiteral("T_F_BAJA")).toDate();
    fGrup.CoCotitzacio = T(q, "T_CO_COTIZ");
    fGrup.NIF = T(q, "T_NIF");
    fGrup.ClauIRPF = T(q, "CLAU");
    fGrup.SubClau = I(q, "SUBCLAU");
    fGrup.CtrInf1 = T(q, "CTR_INF_1");
    // The second test runs a query of its own, so it is made just for contracts flagged S.
    fGrup.Discontinu = fGrup.CtrInf1 == QLatin1String("S") && EsTreballadorDiscontinu(q);
    // The percentage, personal data and family counters belong to key A lines; for key E they stay
    // at their initial values.
    if (fGrup.ClauIRPF != QLatin1String("A"))
        return;
    if (fLlistat) {
        const tFilaPYQuery fila(q);
        Money ra18, minFam, minPer, rpdfn, base;
        // Quota is passed as the output for the yearly quota. A worker without pay leaves it at
        // the 0 set by the reset, and the false argument keeps the message from being shown.
        fGrup.TpcIRPF = tPYCalculIRPF::TractaIRPF(fAny, fila, ra18, minFam, minPer, rpdfn, fGrup.Quota, false, base,
                                                  fIRP);
        fGrup.UltimaBase = M(q, "ULTIMABASE");
        fGrup.PintaAsterisc = T(q, "PINTAASTERISC") == QLatin1String("S");
    }
    fGrup.NIFConjuge = T(q, "NIF_CONJUGE");
    fGrup.Naixement = V(q, QStringLiteral("T_F_NACI")).toDate();
    fGrup.Minusv = T(q, "T_MINUSV");
    fGrup.SituPer = T(q, "T_SITU_PER");
    fGrup.Movili = T(q, "T_MOVILI");
    fGrup.PresViv = T(q, "T_PRESVIV");
    fGrup.RedRIRR = M(q, "T_RED_RIRR");
    fGrup.PenComp = M(q, "T_PEN_COMP");
    fGrup.AnuHijo = M(q, "T_ANU_HIJO");
    ComptaFamilia(q);
}

// Tells whether a short contract stands apart from the person's next one. It loads the person's
// contracts under the same company NIF, finds the next start date after this contract ends, and
// then follows short contracts that join day to day until they reach that date or the chain
// breaks.
bool Carrega::EsTreballadorDiscontinu(const DbQuery& q)
{
    tM72Opcions parametres;
    parametres.fPosaValorOpcio(QStringLiteral("pE_NIF"), T(q, "E_NIF"));
    parametres.fPosaValorOpcio(QStringLiteral("pT_NIF"), T(q, "T_NIF"));
    const auto registres = fConnexio.Open(
        QStringLiteral("SELECT T_NUMERO, T_NUMVAR, T_CT_INF_1, T_F_ALTA, T_F_BAJA FROM PYEMP JOIN PYTRA ON "
                       "T_NUMEMP=E_NUMERO WHERE E_NIF=:pE_NIF AND T_NIF=:pT_NIF ORDER BY T_NUMERO, T_NUMVAR"),
        parametres);
    struct Registre {
        int Numero, Variacio;
        QString CtInf1;
        QDate Alta, Baixa;
    };
    std::vector<Registre> llista;
    while (registres->Next())
        llista.push_back({registres->Value(0).toInt(), registres->Value(1).toInt(), registres->Value(2).toString(),
                          registres->Value(3).toDate(), registres->Value(4).toDate()});
    const int numero = I(q, "T_NUMERO"), variacio = I(q, "T_NUMVAR");
    QDate fi = V(q, QStringLiteral("T_F_BAJA")).toDate();
    QDate seguentInici;
    // The list is ordered by worker number, not by date, so this takes the first match in that
    // order. Without an end date a valid start is enough for the date test.
    for (const Registre& r : llista)
        if (r.Numero != numero && r.Variacio != variacio && r.Alta.isValid() && (!fi.isValid() || r.Alta > fi)) {
            seguentInici = r.Alta;
            break;
        }
    // Short contracts joined without a gap to the person's next contract are not discontinuous.
    for (std::size_t volta = 0; volta <= llista.size(); ++volta) {
        // An end on 31 March and a next start on 1 April leave no gap, so the contract is not
        // discontinuous.
        if (fi.isValid() && seguentInici.isValid() && fi.addDays(1) == seguentInici)
            return false;
        const auto encadenat = std::find_if(llista.begin(), llista.end(), [&](const Registre& r) {
            return r.CtInf1 == QLatin1String("S") && fi.isValid() && r.Alta == fi.addDays(1) && r.Baixa.isValid();
        });
        // No short contract starts the day after, so the chain ends with a gap. An open contract,
        // having no end date, also comes out here.
        if (encadenat == llista.end())
            return true;
        // Moves to the end of the linked contract and tests the gap again from there.
        fi = encadenat->Baixa;
    }
    return true;
}

// Sorts the 15 family slots into the counters of the payee record. A slot younger than the worker
// is a descendant and an older one an ascendant, with ages taken as differences of years.
void Carrega::ComptaFamilia(const DbQuery& q)
{
    ComptadorsFamilia& f = fGrup.Familia;
    // Without a birth date every slot is a descendant; one of the worker's own age counts nowhere.
    const int edatTreballador = fGrup.Naixement.isValid() ? fAny - fGrup.Naixement.year() : 999;
    QStringList computs;
    for (int n = 1; n <= 15; ++n) {
        const QString s = DosDigits(n);
        const QString anyFill = V(q, QStringLiteral("T_ANYHIJ") + s).toString().trimmed();
        if (anyFill.isEmpty())
            continue;
        const int edat = fAny - anyFill.toInt();
        const int divisor = V(q, QStringLiteral("T_DIVHIJ") + s).toInt();
        const int grau = V(q, QStringLiteral("T_MINHIJ") + s).toInt();
        // A divisor of exactly 1 means a whole share; 0 or an empty field does not count as whole.
        const bool sencer = divisor == 1;
        if (edat < edatTreballador) {
            f.HM3 += edat < 3;
            f.HM3ENT += edat < 3 && sencer;
            f.H316 += edat >= 3 && edat <= 15;
            f.H1625 += edat >= 16 && edat <= 24;
            // The counters overlap: degree 2 adds to this one and to HMOVRED, while degree 3 goes
            // to HMIM65 alone.
            f.HMI3365 += grau == 1 || grau == 2;
            f.HM33ENT += (grau == 1 || grau == 2) && sencer;
            f.HMOVRED += grau == 2;
            f.HMVRDENT += grau == 2 && sencer;
            f.HMIM65 += grau == 3;
            f.HMI65ENT += grau == 3 && sencer;
            const bool compta = edat < 25 || (grau >= 1 && grau <= 3);
            f.TOTHIJOS += compta;
            f.TOTHIENT += compta && sencer;
            // Joins year and divisor in one text so that a single sort orders the slots by year
            // and carries the divisor along.
            if (edat <= 24 || grau != 0)
                computs << anyFill + QString::number(divisor);
        } else if (edat > edatTreballador) {
            f.AM75 += edat <= 74;
            f.AM75ENT += edat <= 74 && sencer;
            f.A75M += edat >= 75;
            f.A75MENT += edat >= 75 && sencer;
            f.AMI3365 += grau == 1 || grau == 2;
            f.A3365ENT += (grau == 1 || grau == 2) && sencer;
            f.AMOVRED += grau == 2;
            f.AMVRDENT += grau == 2 && sencer;
            f.AMIM65 += grau == 3;
            f.AM65ENT += grau == 3 && sencer;
        }
    }
    computs.sort();
    // With four-digit years the oldest come first: 20101 and 20052 sort as 20052, 20101, giving 2
    // and 1. At most three are kept, and unused places stay 0.
    for (int i = 0; i < 3 && i < computs.size(); ++i)
        f.COMPHIJ[i] = computs.at(i).right(1).toInt();
}

// Works out how much of a payroll's pay and withholding is sick leave, which the caller then takes
// out of the ordinary amounts.
void Carrega::CalculaIncapacitatLaboral(const DbQuery& q, Money& parILPer, Money& parILRet)
{
    parILPer = M(q, "S_P_ENF_IM") + M(q, "S_P_ENFAIM") + M(q, "S_P_ACC_IM") + M(q, "S_P_ACCAIM");
    const Money complement = M(q, "S_P_ENFEIM");
    if (!complement.isZero()) {
        tDiesTramsPY dies{}, exclosos{};
        DbConnection* anterior = &fThread.ConnexioEmpresaAnterior();
        const bool dret = DonaDretComplementIT(fAny, fConnexio, anterior, tFilaPYQuery(q), dies, exclosos);
        // The days of the third stretch, less the excluded ones.
        const int computables = dies[2] - exclosos[2];
        // When the call answers false the whole complement is sick pay. Otherwise what counts is
        // 60 percent of the daily bases over the days: bases of 50 and 10 over 5 days give 180.00.
        // With no days nothing is added, and the complement stays in ordinary pay.
        if (!dret)
            parILPer += complement;
        else if (computables > 0)
            parILPer += ((M(q, "S_P_ENF_CC") + M(q, "S_P_ENFACC")) * qint64(computables) * Money::fromString(u"0.6"))
                            .roundedTo(2);
    }
    parILRet = parILPer.percentInCents(M(q, "S_RET_IRPF"));
}

// Splits a payroll's exempt pay by the class letters of its 18 concepts. It adds to both outputs
// without clearing them, so the caller passes them at zero.
void Carrega::CalculaRendesExemptes(const DbQuery& q, Money& parIndemnitzacio, Money& parEspecie) const
{
    const QDate baixa = V(q, QStringLiteral("T_F_BAJA")).toDate();
    const bool baixaAny = baixa.isValid() && baixa.year() == fAny;
    for (int n = 1; n <= 18; ++n) {
        const Money import = (Money::fromVariant(V(q, QStringLiteral("S_VUNIT%1").arg(n)))
                              * Money::fromVariant(V(q, QStringLiteral("S_CANT%1").arg(n))))
                                 .roundedTo(2);
        const QString classe = V(q, QStringLiteral("C_CLARE%1").arg(n)).toString();
        const bool altres = classe.contains(u'D') || classe.contains(u'E') || classe.contains(u'T')
                            || classe.contains(u'P');
        // A severance concept counts if the worker left in the tax year and the class has none of
        // D, E, T or P beside the I. A class with P goes to pay in kind; what fits neither stays
        // in the caller's remainder.
        if (baixaAny && classe.contains(u'I') && !altres)
            parIndemnitzacio += import;
        else if (classe.contains(u'P'))
            parEspecie += import;
    }
}

// Adds one payroll row to the open group. The row decides the block, by relation and by arrears,
// and its amounts are split so that sick leave and ordinary pay do not overlap.
void Carrega::AcumulaNomina(const DbQuery& q)
{
    // The outer join gives a null S_NUMTRA for a worker without payrolls. Such a row matters just
    // while a self-employed contribution is waiting to be added.
    if (V(q, QStringLiteral("S_NUMTRA")).isNull() && fGrup.ImportSSAutonoms.isZero())
        return;
    const QString periode = T(q, "S_PERIODO");
    const bool manual = T(q, "S_MANUAL") == QLatin1String("*");
    const Money retencioSSMensual = M(q, "S_RETCC_M");

    Money ILPer, ILRet;
    // Sick leave is separated for key A alone, in periods whose code has no letter A, and when at
    // least one of the sickness or accident amounts is not 0.
    const bool ambIL = fGrup.ClauIRPF == QLatin1String("A") && !periode.contains(u'A')
                       && !(M(q, "S_P_ENF_IM").isZero() && M(q, "S_P_ENFAIM").isZero() && M(q, "S_P_ENFEIM").isZero()
                            && M(q, "S_P_ACC_IM").isZero() && M(q, "S_P_ACCAIM").isZero()
                            && M(q, "S_P_ACCEIM").isZero());
    if (ambIL)
        CalculaIncapacitatLaboral(q, ILPer, ILRet);
    // The sick-leave part is subtracted here and added to AmbIL below, so the two together give
    // back the payroll's total.
    const Money per = M(q, "S_BREN_PDI") - ILPer;
    const Money ret = M(q, "S_RREN_PDI") - ILRet;

    Money SS = retencioSSMensual;
    // A stored contribution is used as it is. At 0 it is worked out from the contribution lines,
    // except in a payroll marked manual, where 0 stands.
    if (SS.isZero() && !manual) {
        const tLiniesCotitzacioPY linies =
            ObreLiquidacionsCotitzacio(fConnexio, I(q, "T_NUMERO"), I(q, "T_NUMVAR"), PeriodeSouDeCodi(periode));
        SS = CalculaImportPeriodesNomina(linies, I(q, "T_VINC_FAM"), 0, {998}, QString());
    }

    // Period AA counts as arrears of the previous year when the company's E_CALC_AT is D;
    // otherwise it goes with the tax year.
    const bool endarreriment = periode == QLatin1String("AA") && T(q, "E_CALC_AT").trimmed() == QLatin1String("D");
    // CTR_INF_1 is read from each row while Discontinu was settled when the group opened, so a
    // single group can fill both relations.
    const bool relacio2 = T(q, "CTR_INF_1") == QLatin1String("S") && fGrup.Discontinu;
    Relacio& relacio = relacio2 ? fGrup.AR2 : fGrup.AR1;
    Bloc& b = endarreriment ? relacio.End : relacio.Any;
    b.SenseILPer += per;
    b.SenseILRet += ret;
    b.AmbILPer += ILPer;
    b.AmbILRet += ILRet;
    const Money especie = M(q, "S_BREN_PES"), ingressos = M(q, "S_RREN_PES");
    b.Val += especie;
    b.Ing += ingressos;
    bool conceptesE = false;
    for (int n = 1; n <= 18; ++n)
        conceptesE = conceptesE || V(q, QStringLiteral("C_CLARE%1").arg(n)).toString().contains(u'E');
    // The withholding in kind also counts as passed on unless some concept of the payroll has the
    // letter E in its class.
    if (!ingressos.isZero() && !conceptesE)
        b.Rep += ingressos;
    b.SS += SS;
    const int mes = I(q, "S_MES_IRPF");
    // A month outside 1 to 12 leaves the amounts in the yearly totals but out of the monthly
    // breakdown.
    if (mes >= 1 && mes <= 12) {
        // ILRet was taken out of ret above and is put back here, so the month shows the payroll's
        // full withholding.
        b.SenseILDesgl[std::size_t(mes)] += ret + ILRet + ingressos;
        b.AmbILDesgl[std::size_t(mes)] += ILRet;
    }
    // Added to the first row that is not arrears and then cleared: a contribution of 3000 counts
    // once, not once for each monthly payroll.
    if (!endarreriment && !fGrup.ImportSSAutonoms.isZero()) {
        b.SS += fGrup.ImportSSAutonoms;
        fGrup.ImportSSAutonoms = Money();
    }
    const Money exempta = M(q, "S_BEXENTA");
    if (!exempta.isZero()) {
        Money indemnitzacio, especieExempta;
        // The remainder goes to subkey 1: of 1000 exempt, with 600 of severance and 100 in kind,
        // 300 are left for it.
        CalculaRendesExemptes(q, indemnitzacio, especieExempta);
        (endarreriment ? fGrup.L1EndExe : fGrup.L1Exe) += exempta - indemnitzacio - especieExempta;
        (endarreriment ? fGrup.L5EndExe : fGrup.L5Exe) += indemnitzacio;
        (endarreriment ? fGrup.L24EndExe : fGrup.L24Exe) += especieExempta;
    }
}

void Carrega::Escriu(const QHash<QString, QVariant>& parValors, const ResumLinia& parResum)
{
    // The values are set by name in whatever order the hash gives; fields left out of it are not
    // set.
    tM72TaulaMemoria& t = *fTaules.PYTEM;
    t.Append();
    for (auto it = parValors.begin(); it != parValors.end(); ++it)
        t.SetFieldValue(it.key(), it.value());
    t.Post();
    // Kept in step with the table, one summary per row, because CAPSA counts and adds these
    // instead of reading PYTEM again.
    fResums.push_back(parResum);
}

// Writes one line for a block and empties it. A block with nothing in it writes no line, so the
// caller can offer all four blocks of a group.
void Carrega::GravaLiniaPerceptor(const QString& parClau, int parSubClau, const QString& parRelacio,
                                  int parAnyMeritacio, Bloc& parBloc)
{
    if (parBloc.Buit())
        return;
    QHash<QString, QVariant> v{{"L_NUMEMP", fGrup.NumEmpresa},
                               {"L_NOMEMP", fGrup.NomEmpresa},
                               {"L_NIFEMP", fNIF},
                               {"L_NIFTRA", fGrup.NIF},
                               {"L_NIFREP", QString()},
                               {"L_ESPERCEP", QStringLiteral(" ")},
                               {"L_CLVPERC", parClau},
                               {"L_SUBCLAVE", DosDigits(parSubClau)},
                               {"L_ANODEVEN", parAnyMeritacio},
                               {"L_NUMTRA", fGrup.NumTreballador},
                               {"L_NUMVAR", fGrup.NumVariacio},
                               {"L_DESCTRA", fGrup.Nom},
                               {"L_CODPOS", CodiPostal(fGrup.Localitat)},
                               {"L_IMP_DIN", parBloc.SenseILPer.toVariant()},
                               {"L_RET_DIN", parBloc.SenseILRet.toVariant()},
                               {"L_IMP_ESP", parBloc.Val.toVariant()},
                               {"L_RET_ESPI", parBloc.Ing.toVariant()},
                               {"L_RET_ESPR", parBloc.Rep.toVariant()},
                               {"L_PREST_IL", parBloc.AmbILPer.toVariant()},
                               {"L_RPICE_IL", parBloc.AmbILRet.toVariant()},
                               {"L_I_CTR_IL", Money().toVariant()}};
    // Filled by position, so the order here must follow the members of ResumLinia.
    ResumLinia resum{fGrup.NumEmpresa, parBloc.SenseILPer, parBloc.SenseILRet, parBloc.Val, parBloc.Ing,
                     parBloc.AmbILPer, parBloc.AmbILRet};
    for (int n = 1; n <= 12; ++n) {
        v.insert(QStringLiteral("L_RET_M%1").arg(n), parBloc.SenseILDesgl[std::size_t(n)].toVariant());
        resum.Mesos_[std::size_t(n)] = parBloc.SenseILDesgl[std::size_t(n)];
    }
    const bool clauA = parClau == QLatin1String("A");
    // The contributions go on key A lines and on subkeys 1 and 2 of key E; other lines leave the
    // field unset.
    if (clauA || (parClau == QLatin1String("E") && (parSubClau == 1 || parSubClau == 2)))
        v.insert(QStringLiteral("L_RETSS"), parBloc.SS.toVariant());
    if (clauA) {
        const ComptadorsFamilia& f = fGrup.Familia;
        v.insert(QStringLiteral("L_F_NACI"), fGrup.Naixement.isValid() ? fGrup.Naixement.year() : 0);
        v.insert(QStringLiteral("L_MINUSV"), fGrup.Minusv);
        v.insert(QStringLiteral("L_SITUFAM"), fGrup.SituPer);
        v.insert(QStringLiteral("L_NIFCON"), fGrup.NIFConjuge);
        v.insert(QStringLiteral("L_MOV_GEO"), fGrup.Movili == QLatin1String("M") ? "1" : "0");
        v.insert(QStringLiteral("L_PRESVIV"), fGrup.PresViv == QLatin1String("S") ? "1" : "0");
        const std::pair<const char*, int> comptadors[] = {
            {"L_HM3", f.HM3},         {"L_HM3ENT", f.HM3ENT},     {"L_H316", f.H316},         {"L_H1625", f.H1625},
            {"L_COMPHIJ1", f.COMPHIJ[0]}, {"L_COMPHIJ2", f.COMPHIJ[1]}, {"L_COMPHIJ3", f.COMPHIJ[2]},
            {"L_HMI3365", f.HMI3365}, {"L_HM33ENT", f.HM33ENT},   {"L_HMIM65", f.HMIM65},     {"L_HMI65ENT", f.HMI65ENT},
            {"L_HMOVRED", f.HMOVRED}, {"L_HMVRDENT", f.HMVRDENT}, {"L_TOTHIJOS", f.TOTHIJOS}, {"L_TOTHIENT", f.TOTHIENT},
            {"L_AM75", f.AM75},       {"L_AM75ENT", f.AM75ENT},   {"L_A75M", f.A75M},         {"L_A75MENT", f.A75MENT},
            {"L_AMI3365", f.AMI3365}, {"L_A3365ENT", f.A3365ENT}, {"L_AMOVRED", f.AMOVRED},   {"L_AMVRDENT", f.AMVRDENT},
            {"L_AMIM65", f.AMIM65},   {"L_AM65ENT", f.AM65ENT}};
        for (const auto& [camp, valor] : comptadors)
            v.insert(QLatin1String(camp), valor);
        v.insert(QStringLiteral("L_RELACION"), parRelacio.toInt());
        v.insert(QStringLiteral("L_REDUCCI"), fGrup.RedRIRR.toVariant());
        v.insert(QStringLiteral("L_PENCOMP"), fGrup.PenComp.toVariant());
        v.insert(QStringLiteral("L_ANUHIJO"), fGrup.AnuHijo.toVariant());
        if (fLlistat) {
            // A short contract at exactly 2 percent whose quota came out as 0 is measured against
            // 2 percent of this line's pay: 10000 gives 200.
            if (fGrup.CtrInf1 == QLatin1String("S") && fGrup.TpcIRPF == Money(2) && fGrup.Quota.isZero())
                fGrup.Quota = (parBloc.SenseILPer + parBloc.AmbILPer) * Money::fromString(u"0.02");
            // What should have been withheld less what was: in cash, on sick leave and passed on
            // in kind.
            const Money D = fGrup.Quota - parBloc.SenseILRet - parBloc.AmbILRet - parBloc.Rep;
            const Money absD = D < Money() ? -D : D;
            // A line whose last base is 0 cannot be measured: it is not marked.
            const bool marca = fGrup.PintaAsterisc && !fGrup.UltimaBase.isZero()
                               && absD * Money(100) / fGrup.UltimaBase > Money::fromString(u"0.99");
            v.insert(QStringLiteral("L_RET_OK"), marca ? "*" : " ");
        }
    }
    Escriu(v, resum);
    parBloc = Bloc();
}

// Writes an exempt amount as a line of key L and sets it to zero. Such a line carries one amount,
// in cash or in kind, and no withholding.
void Carrega::GravaLiniaExempta(int parSubClau, int parAnyMeritacio, Money& parImport, bool parEspecie)
{
    if (parImport.isZero())
        return;
    QHash<QString, QVariant> v{{"L_NUMEMP", fGrup.NumEmpresa}, {"L_NOMEMP", fGrup.NomEmpresa},
                               {"L_NIFEMP", fNIF},             {"L_NIFTRA", fGrup.NIF},
                               {"L_NIFREP", QString()},        {"L_ESPERCEP", QStringLiteral(" ")},
                               {"L_CLVPERC", QStringLiteral("L")}, {"L_SUBCLAVE", DosDigits(parSubClau)},
                               {"L_ANODEVEN", parAnyMeritacio}, {"L_NUMTRA", fGrup.NumTreballador},
                               {"L_NUMVAR", fGrup.NumVariacio}, {"L_DESCTRA", fGrup.Nom},
                               {"L_CODPOS", CodiPostal(fGrup.Localitat)}, {"L_I_CTR_IL", Money().toVariant()}};
    for (const char* camp : {"L_IMP_DIN", "L_RET_DIN", "L_IMP_ESP", "L_RET_ESPI", "L_RET_ESPR", "L_PREST_IL",
                             "L_RPICE_IL"})
        v.insert(QLatin1String(camp), Money().toVariant());
    for (int n = 1; n <= 12; ++n)
        v.insert(QStringLiteral("L_RET_M%1").arg(n), Money().toVariant());
    // Must follow the loop that sets the amounts to zero, since this insert replaces one of those
    // zeros.
    v.insert(parEspecie ? QStringLiteral("L_IMP_ESP") : QStringLiteral("L_IMP_DIN"), parImport.toVariant());
    ResumLinia resum{fGrup.NumEmpresa};
    (parEspecie ? resum.ImpEsp : resum.ImpDin) = parImport;
    Escriu(v, resum);
    parImport = Money();
}

// Writes the lines of the group, arrears before the current year within each kind of line. In
// exercise 2024 arrears carry the accrual year 2023, and lines of the tax year itself carry 0.
void Carrega::GravaAcumulatsTreballador()
{
    // The first relation is 4 for contribution code A and 1 otherwise; amounts under the second
    // relation go out as 2.
    const QString r1 = fGrup.CoCotitzacio == QLatin1String("A") ? QStringLiteral("4") : QStringLiteral("1");
    const QString clau = fGrup.ClauIRPF;
    const int subclau = fGrup.SubClau;
    GravaLiniaPerceptor(clau, subclau, r1, fAny - 1, fGrup.AR1.End);
    GravaLiniaPerceptor(clau, subclau, QStringLiteral("2"), fAny - 1, fGrup.AR2.End);
    GravaLiniaPerceptor(clau, subclau, r1, 0, fGrup.AR1.Any);
    GravaLiniaPerceptor(clau, subclau, QStringLiteral("2"), 0, fGrup.AR2.Any);
    GravaLiniaExempta(1, fAny - 1, fGrup.L1EndExe, false);
    GravaLiniaExempta(1, 0, fGrup.L1Exe, false);
    GravaLiniaExempta(5, fAny - 1, fGrup.L5EndExe, false);
    GravaLiniaExempta(5, 0, fGrup.L5Exe, false);
    GravaLiniaExempta(24, fAny - 1, fGrup.L24EndExe, true);
    GravaLiniaExempta(24, 0, fGrup.L24Exe, true);
}

// Adds the payees of PYPER, one line per NIF, key and subkey. Records of the same NIF and key are
// added together even when they come from different companies under this declarant's NIF.
void Carrega::AltresPerceptors()
{
    tM72Opcions parametres;
    parametres.fPosaValorOpcio(QStringLiteral("NIF"), fNIF);
    const auto q = fConnexio.Open(
        QStringLiteral("SELECT PYEMP.*, PYPER.* FROM PYEMP JOIN PYPER ON E_NUMERO=P_NUMEMP WHERE E_NIF=:NIF AND "
                       "P_NIF IS NOT NULL AND P_NIF<>'' ORDER BY E_NIF, E_NUMERO, P_NIF, P_CLV_IRPF, P_SUBCLAVE, "
                       "P_NUMERO"),
        parametres);
    std::vector<AltrePerceptor> entrades;
    QHash<QString, QVariant> capcalera;
    QString nif;
    // Writes the entries gathered for the current NIF with the common fields in capcalera, so it
    // has to run before these are replaced by the next payee's. With no entries it writes nothing,
    // as on the first row.
    const auto grava = [&]() {
        for (const AltrePerceptor& e : entrades) {
            // Checks the yearly sums alone; months that cancel out do not keep an entry here.
            if (e.B_PDI.isZero() && e.R_PDI.isZero() && e.B_PES.isZero() && e.R_PES.isZero() && e.P_R_PES.isZero())
                continue;
            QHash<QString, QVariant> v = capcalera;
            v.insert(QStringLiteral("L_CLVPERC"), e.ClauIrpf.left(1));
            v.insert(QStringLiteral("L_SUBCLAVE"), e.ClauIrpf.mid(1));
            v.insert(QStringLiteral("L_IMP_DIN"), e.B_PDI.toVariant());
            v.insert(QStringLiteral("L_RET_DIN"), e.R_PDI.toVariant());
            v.insert(QStringLiteral("L_IMP_ESP"), e.B_PES.toVariant());
            v.insert(QStringLiteral("L_RET_ESPI"), e.R_PES.toVariant());
            v.insert(QStringLiteral("L_RET_ESPR"), e.P_R_PES.toVariant());
            // The sick-leave members are left out and stay at zero, as these payees have none.
            ResumLinia resum{capcalera.value(QStringLiteral("L_NUMEMP")).toInt(), e.B_PDI, e.R_PDI, e.B_PES, e.R_PES};
            for (int n = 1; n <= 12; ++n) {
                v.insert(QStringLiteral("L_RET_M%1").arg(n), e.R_DESGL[std::size_t(n)].toVariant());
                resum.Mesos_[std::size_t(n)] = e.R_DESGL[std::size_t(n)];
            }
            Escriu(v, resum);
        }
        entrades.clear();
    };
    while (q->Next()) {
        const QString nifFila = T(*q, "P_NIF");
        if (nifFila != nif) {
            grava();
            nif = nifFila;
            // The company, worker number and name come from the first record of the NIF and stand
            // for the others added to it. L_ESPERCEP is S here and blank on employee lines.
            capcalera = {{"L_NUMEMP", I(*q, "E_NUMERO")}, {"L_NOMEMP", T(*q, "E_NOMBRE")},
                         {"L_NIFEMP", fNIF},              {"L_NIFTRA", nifFila},
                         {"L_NIFREP", QString()},         {"L_ESPERCEP", QStringLiteral("S")},
                         {"L_ANODEVEN", 0},               {"L_NUMTRA", I(*q, "P_NUMERO")},
                         {"L_DESCTRA", T(*q, "P_NOMBRE")}, {"L_CODPOS", CodiPostal(T(*q, "P_LOCALIDA"))}};
        }
        // Key G with subkey 1 becomes G01; grava cuts it back into G and 01.
        const QString clau = T(*q, "P_CLV_IRPF") + DosDigits(I(*q, "P_SUBCLAVE"));
        auto entrada = std::find_if(entrades.begin(), entrades.end(),
                                    [&](const AltrePerceptor& e) { return e.ClauIrpf == clau; });
        if (entrada == entrades.end()) {
            entrades.push_back({clau});
            // Adding to the vector can move its elements, so the iterator is taken again
            // afterwards.
            entrada = entrades.end() - 1;
        }
        const bool repercutit = T(*q, "P_REPERCUT") == QLatin1String("P");
        for (int n = 1; n <= 12; ++n) {
            const auto m = [&](const char* parPatro) {
                return Money::fromVariant(V(*q, QString::fromLatin1(parPatro).arg(n)));
            };
            entrada->B_PDI += m("P_BR_PDI%1");
            entrada->R_PDI += m("P_RR_PDI%1");
            entrada->B_PES += m("P_BR_PES%1");
            entrada->R_PES += m("P_RR_PES%1");
            // The withholding in kind counts as passed on just for records marked P.
            if (repercutit)
                entrada->P_R_PES += m("P_RR_PES%1");
            entrada->R_DESGL[std::size_t(n)] += m("P_RR_PDI%1") + m("P_RR_PES%1");
        }
    }
    // The loop writes when the NIF changes, so the last payee is still pending when it ends.
    grava();
    fIndexos.erase(q.get());
}

// Adds up the line summaries into the single CAPSA row, which is why it runs after both passes
// have written their lines.
void Carrega::OmpleCapsa()
{
    Money suma, retencions;
    ImportsMensuals mesos{};
    for (const ResumLinia& l : fResums) {
        suma += l.ImpDin + l.ImpEsp + l.PrestIL;
        // Bases go into the total unconditionally, but a withholding counts when its base passes
        // the test. A base of 0 passes for pay in kind and fails for cash and sick leave, so a
        // line with 0 in cash and 50 withheld on it adds nothing here.
        if (l.ImpDin > Money())
            retencions += l.RetDin;
        if (l.ImpEsp >= Money())
            retencions += l.RetEspI;
        if (l.PrestIL > Money())
            retencions += l.RpiceIL;
        if (l.ImpDin > Money() || l.ImpEsp >= Money())
            for (int n = 1; n <= 12; ++n)
                mesos[std::size_t(n)] += l.Mesos_[std::size_t(n)];
    }
    tM72TaulaMemoria& t = *fTaules.CAPSA;
    t.Append();
    t.SetFieldValue(QStringLiteral("L_NIFEMP"), fNIF);
    // The company of the last line written, or 0 when there are no lines.
    t.SetFieldValue(QStringLiteral("L_NUMEMP"), fResums.empty() ? 0 : fResums.back().NumEmpresa);
    t.SetFieldValue(QStringLiteral("L_DECSUST"), QString());
    // Counts lines, not people: a payee with two keys counts twice.
    t.SetFieldValue(QStringLiteral("L_NUMPERC"), qint64(fResums.size()));
    t.SetFieldValue(QStringLiteral("L_SUMAPERC"), suma.toVariant());
    t.SetFieldValue(QStringLiteral("L_RET_PERC"), retencions.toVariant());
    for (int n = 1; n <= 12; ++n)
        t.SetFieldValue(QStringLiteral("L_RET_M%1").arg(n), mesos[std::size_t(n)].toVariant());
    t.Post();
}

void Carrega::Executa()
{
    // The year's parameters must be in fIRP before the first group opens, because
    // InicialitzaPerceptor uses them in this mode. One row is read.
    if (fLlistat) {
        const auto irp = fConnexio.Open(QStringLiteral("SELECT * FROM PYIRP"));
        if (irp->Next())
            for (int i = 0; i < irp->FieldCount(); ++i)
                fIRP.Valors.insert(irp->FieldName(i), irp->Value(i));
    }
    tM72Opcions parametres;
    parametres.fPosaValorOpcio(QStringLiteral("NIF"), fNIF);
    const auto q = fConnexio.Open(ConsultaEmpleats(), parametres);
    bool primer = true;
    while (q->Next()) {
        if (primer) {
            InicialitzaPerceptor(*q);
            primer = false;
        } else if (HaCanviatPerceptor(*q)) {
            GravaAcumulatsTreballador();
            InicialitzaPerceptor(*q);
        }
        AcumulaNomina(*q);
    }
    // The last group has no following row to close it. When the query gave no rows, primer is
    // still true and there is nothing to write.
    if (!primer)
        GravaAcumulatsTreballador();
    fIndexos.erase(q.get());
    AltresPerceptors();
    // Tests the table, not the mode: CAPSA is filled when the caller's structure points to one.
    if (fTaules.CAPSA)
        OmpleCapsa();
}

}  // namespace

// The field list sets the order of the columns, with the twelve monthly withholdings between the
// totals and the last two counts.
tM72DefTaula DonaDefinicioCAPSA()
{
    tM72DefTaula t;
    t.Nom = QStringLiteral("CAPSA");
    t.TipusBaseDades = tM72BD_Temporal;
    t.DefCamps = std::make_shared<tM72DefinicioCamps>();
    auto& c = *t.DefCamps;
    AfegeixCamps(c, {{"L_NIFEMP", tCaracter, 9, 0},
                     {"L_NUMEMP", tNumericPositiu, 3, 0},
                     {"L_DECSUST", tCaracter, 13, 0},
                     {"L_NUMPERC", tNumericPositiu, 4, 0},
                     {"L_SUMAPERC", tMoneda, 16, 2},
                     {"L_RET_PERC", tMoneda, 16, 2}});
    AfegeixMesos(c);
    AfegeixCamps(c, {{"L_NUMENTI", tNumericPositiu, 4, 0}, {"L_NUMPERT", tNumericPositiu, 5, 0}});
    return t;
}

// The lines are filled by field name, so a name changed here must also change where the values are
// set. Amounts are 16 wide, except the four at the end, which are 14.
tM72DefTaula DonaDefinicioPYTEM()
{
    tM72DefTaula t;
    t.Nom = QStringLiteral("PYTEM");
    t.TipusBaseDades = tM72BD_Temporal;
    t.DefCamps = std::make_shared<tM72DefinicioCamps>();
    auto& c = *t.DefCamps;
    AfegeixCamps(c, {{"L_NUMEMP", tNumericPositiu, 3, 0},
                     {"L_NOMEMP", tCaracter, 30, 0},
                     {"L_NIFEMP", tCaracter, 9, 0},
                     {"L_NIFTRA", tCaracter, 9, 0},
                     {"L_NIFREP", tCaracter, 9, 0},
                     {"L_ESPERCEP", tCaracter, 1, 0},
                     {"L_CLVPERC", tCaracter, 1, 0},
                     {"L_SUBCLAVE", tCaracter, 2, 0},
                     {"L_ANODEVEN", tNumericPositiu, 4, 0},
                     {"L_NUMTRA", tNumericPositiu, 5, 0},
                     {"L_NUMVAR", tNumericPositiu, 3, 0},
                     {"L_DESCTRA", tCaracter, 30, 0},
                     {"L_RET_OK", tCaracter, 1, 0},
                     {"L_CODPOS", tCaracter, 2, 0}});
    for (const char* nom : {"L_IMP_DIN", "L_RET_DIN", "L_IMP_ESP", "L_RET_ESPI", "L_RET_ESPR", "L_PREST_IL",
                            "L_RPICE_IL", "L_PESP_IL", "L_I_CTE_IL", "L_I_CTR_IL"})
        c.Add(QLatin1String(nom), tMoneda, tcNormal, 16, 2, d_Total);
    AfegeixMesos(c);
    AfegeixCamps(c, {{"L_F_NACI", tNumericPositiu, 4, 0},
                     {"L_MINUSV", tCaracter, 1, 0},
                     {"L_SITUFAM", tCaracter, 1, 0},
                     {"L_NIFCON", tCaracter, 9, 0},
                     {"L_MOV_GEO", tCaracter, 1, 0},
                     {"L_PRESVIV", tCaracter, 1, 0},
                     {"L_HM3", tNumericPositiu, 1, 0},
                     {"L_HM3ENT", tNumericPositiu, 1, 0},
                     {"L_H316", tNumericPositiu, 2, 0},
                     {"L_H1625", tNumericPositiu, 2, 0},
                     {"L_COMPHIJ1", tNumericPositiu, 1, 0},
                     {"L_COMPHIJ2", tNumericPositiu, 1, 0},
                     {"L_COMPHIJ3", tNumericPositiu, 1, 0}});
    for (const char* nom : {"L_HMI3365", "L_HM33ENT", "L_HMIM65", "L_HMI65ENT", "L_HMOVRED", "L_HMVRDENT",
                            "L_TOTHIJOS", "L_TOTHIENT"})
        c.Add(QLatin1String(nom), tNumericPositiu, tcNormal, 2, 0, d_Total);
    for (const char* nom : {"L_AM75", "L_AM75ENT", "L_A75M", "L_A75MENT", "L_AMI3365", "L_A3365ENT", "L_AMOVRED",
                            "L_AMVRDENT", "L_AMIM65", "L_AM65ENT", "L_RELACION"})
        c.Add(QLatin1String(nom), tNumericPositiu, tcNormal, 1, 0, d_Total);
    for (const char* nom : {"L_REDUCCI", "L_RETSS", "L_PENCOMP", "L_ANUHIJO"})
        c.Add(QLatin1String(nom), tMoneda, tcNormal, 14, 2, d_Total);
    return t;
}

void CarregaDadesRetencions190(tM72DadesDeThread& parThread, const QString& parNIF, tM72Opcions& parOpcions,
                               tTaulesRetencions190& parTaules)
{
    // Operation 0 is the listing; other values also ask for the declarant's totals in CAPSA.
    const bool llistat = parOpcions.fBuscaValorOpcio(QStringLiteral("Operacion")).toInt() == 0;
    if (!llistat)
        parTaules.CAPSA = &CreaTaulaTemporal(parTaules.ConnexioCAPSA, DonaDefinicioCAPSA(), true);
    parTaules.PYTEM = &CreaTaulaTemporal(parTaules.ConnexioPYTEM, DonaDefinicioPYTEM(), true);
    // Hands the table's connection on as a plain address, which owns nothing: it is good for as
    // long as parTaules keeps that connection.
    parOpcions.fPosaValorOpcio(QStringLiteral("{ConnexioSeleccio}"),
                               QVariant::fromValue(quintptr(parTaules.ConnexioPYTEM.get())));
    Carrega(parThread, parNIF, llistat, parTaules).Executa();
}
