/*
 * Fills payroll test databases with rows and gives a test case a 2018 company whose 2017 database
 * is open beside it. Row routines that accept extra columns merge them over their own through
 * Uneix, then Insereix writes the row with named parameters. The contexts are made on the first
 * request for an engine and shared by later cases, so UsaEmpresaAmbAnterior starts a transaction
 * on each exercise and TearDown rolls back the previous one before the base fixture's teardown.
 * The sibling environment must be registered first, because the new contexts take their server
 * from its context.
 */
#include "PayrollTestCompany.h"

#include "M72.BD.h"
#include "Money.h"

#include <QStringList>

#include <map>
#include <memory>

namespace {

// A value given as text with "." decimals is an exact amount.
QVariant Import(const QString& parImport)
{
    // The variant carries a Money and not a double, so 1199.10 does not pass through a binary
    // fraction on its way to the parameter.
    return QVariant::fromValue(Money::fromString(parImport));
}

// Works on its own copy of parValors. A column of parExtra that is already there takes the new
// value in place, and a new one goes at the end. If parExtra repeats a name the last value wins,
// since the second finds the entry left by the first.
tValorsFilaPY Uneix(tValorsFilaPY parValors, const tValorsFilaPY& parExtra)
{
    for (const auto& [nom, valor] : parExtra) {
        bool substituit = false;
        // Names are compared without case, as SQL does for plain column names: "c_sector" replaces
        // the value of "C_SECTOR" instead of listing the column twice in the INSERT.
        for (auto& existent : parValors)
            if (existent.first.compare(nom, Qt::CaseInsensitive) == 0) {
                existent.second = valor;
                substituit = true;
            }
        // Appending waits until the inner loop has ended, because emplace_back may move the
        // vector's storage under its iterators.
        if (!substituit)
            parValors.emplace_back(nom, valor);
    }
    return parValors;
}

// Positions count here: BuidaTaulesNominaPY compares the index with NumTaulaPYINI to find the
// table it leaves alone, so a name inserted before that entry would make it spare the wrong one.
const char* const cTaulesPY[] = {"PYINI", "PYACU", "PYCNF", "PYBAS", "PYCOT", "PYCTR", "PYOCU", "PYTCO",
                                 "PYIRP", "PYCON", "PYNIV", "PYEMP", "PYPEI", "PYTRA", "PYVSL", "PYAFI",
                                 "PYABV", "PYPER", "PYINT", "PYSAL", "PYLBC", "PYLCS", "PYANX"};

// The company of 2018 with its 2017 database, one per engine, beside the sibling fixture's own.
class tEntornAmbAnterior : public ::testing::Environment {
public:
    static tEntornAmbAnterior& Entorn()
    {
        // The static runs the registration once, on the first call. GoogleTest takes ownership of
        // the environment and deletes it, hence the bare pointer.
        static auto* entorn = static_cast<tEntornAmbAnterior*>(
            ::testing::AddGlobalTestEnvironment(new tEntornAmbAnterior));
        return *entorn;
    }

    tM72DadesDeThread* Context(tM72Engine parEngine)
    {
        auto trobat = fContextos.find(parEngine);
        // A failed creation is stored too, as a null pointer: later requests for that engine get
        // null at once and do not try to create the databases again.
        if (trobat == fContextos.end())
            trobat = fContextos.emplace(parEngine, Crea(parEngine)).first;
        return trobat->second.get();
    }

    // Registered after the sibling fixture's environment, so torn down before it.
    void TearDown() override { fContextos.clear(); }

private:
    static std::unique_ptr<tM72DadesDeThread> Crea(tM72Engine parEngine)
    {
        tM72DadesDeThread* base = EntornNomines::Entorn().Context(parEngine);
        if (!base)
            return nullptr;
        auto context = std::make_unique<tM72DadesDeThread>();
        context->Engine = parEngine;
        context->IPServidor = base->IPServidor;
        context->PosaLUsuari(QStringLiteral("PROVES"));
        // The new context is the main one while its databases are created. Base is put back below
        // whether or not that worked, before a failed context is destroyed at the return, so the
        // main thread is not left pointing at a deleted object.
        PosaThreadPrincipal(context.get());
        const tM72DriverElementDefs elements{te_edEstructura, te_edProcessos};
        // The && stops at the first failure, so 2018 is not attempted without 2017.
        bool fet = context->CreaBDEmpresa(QStringLiteral("2017"), QStringLiteral("2"), false, elements)
                   && context->CreaBDEmpresa(QStringLiteral("2018"), QStringLiteral("2"), false, elements);
        // Made after 2017, the company of 2018 opens that one as its previous exercise.
        fet = fet && context->GetConnexioEmpresa().Connected() && context->ConnexioEmpresaAnterior().Connected();
        PosaThreadPrincipal(base);
        return fet ? std::move(context) : nullptr;
    }

    std::map<tM72Engine, std::unique_ptr<tM72DadesDeThread>> fContextos;
};

}  // namespace

// Builds the column list and the parameter list in the same order, each parameter named after its
// column. BasesGrup, for instance, gives INSERT INTO PYBAS (B_GRUPCOT,B_MINIMA,B_MAXIMA) VALUES
// (:B_GRUPCOT,:B_MINIMA,:B_MAXIMA). Repeated names are not merged here; that is done by Uneix.
void tEmpresaNominaProva::Insereix(const QString& parTaula, const tValorsFilaPY& parValors) const
{
    QStringList camps;
    QStringList parametres;
    tM72Opcions params;
    for (const auto& [nom, valor] : parValors) {
        camps << nom;
        parametres << QStringLiteral(":") + nom;
        params.fPosaValorOpcio(nom, valor);
    }
    // The table and column names go into the SQL text as they are, so they must be plain
    // identifiers; just the values are bound.
    fConnexio.ExecSQL(QStringLiteral("INSERT INTO ") + parTaula + QStringLiteral(" (") + camps.join(u',')
                          + QStringLiteral(") VALUES (") + parametres.join(u',') + QStringLiteral(")"),
                      params);
}

// Reads the first column of the first row. A query without rows gives -1, which a COUNT(*) cannot
// return, so "no row" stays distinct from a count of 0.
qint64 tEmpresaNominaProva::Compta(const QString& parSQL, const tValorsFilaPY& parParams) const
{
    tM72Opcions params;
    for (const auto& [nom, valor] : parParams)
        params.fPosaValorOpcio(nom, valor);
    auto query = fConnexio.Open(parSQL, params);
    return query->Next() ? query->Value(0).toLongLong() : -1;
}

void tEmpresaNominaProva::Conveni(int parConveni, const tValorsFilaPY& parExtra) const
{
    Insereix(QStringLiteral("PYCON"),
             Uneix({{"C_NUMERO", parConveni},
                    {"C_SECTOR", QStringLiteral("METAL")},
                    {"C_DESCR1", QStringLiteral("SALARIO BASE")},
                    {"C_STACR1", QStringLiteral("S")},
                    {"C_CLACO1", QStringLiteral("1")},
                    {"C_CLARE1", QStringLiteral("1")},
                    {"C_DESCR2", QStringLiteral("PLUS CONVENIO")},
                    {"C_STACR2", QStringLiteral("S")},
                    {"C_CLACO2", QStringLiteral("1")},
                    {"C_CLARE2", QStringLiteral("1")}},
                   parExtra));
}

// One text feeds three columns: "1200.00" becomes the criterion amount and both extra pays.
// Different pays go in parExtra, already as the value to bind, since Uneix does not pass them
// through Import.
void tEmpresaNominaProva::Nivell(int parConveni, const QString& parNivell, const QString& parSalariBase,
                                 const tValorsFilaPY& parExtra) const
{
    Insereix(QStringLiteral("PYNIV"), Uneix({{"N_NUMCON", parConveni},
                                             {"N_NIVCAT", parNivell},
                                             {"N_NOMNIV", QStringLiteral("OFICIAL")},
                                             {"N_IMCR1", Import(parSalariBase)},
                                             {"N_IMPPAG1", Import(parSalariBase)},
                                             {"N_IMPPAG2", Import(parSalariBase)}},
                                            parExtra));
}

// The account in E_NISS1 is the same text that LiniaBase and LiniaCotitzacio write in C_CCC_SS and
// L_CCC_SS, so their lines match this company. Change the three together.
void tEmpresaNominaProva::Empresa(int parEmpresa, int parConveni, const tValorsFilaPY& parExtra) const
{
    Insereix(QStringLiteral("PYEMP"),
             Uneix({{"E_NUMERO", parEmpresa},
                    {"E_NOMBRE", QStringLiteral("TALLERES %1").arg(parEmpresa)},
                    {"E_NIF", QStringLiteral("B00000000")},
                    {"E_NUMCON", parConveni},
                    {"E_E_CNAE", QStringLiteral("2511")},
                    {"E_CO_NISS1", QStringLiteral("P")},
                    {"E_NISS1", QStringLiteral("08123456789")}},
                   parExtra));
}

// Each C_PENFDI_n is the first day of a tranche, which lasts until the day before the next one
// starts, and C_PENFSS_n is its figure: day 10 falls in the second tranche, with 60.
void tEmpresaNominaProva::ParametresEmpresa(int parEmpresa, int parConveni, const tValorsFilaPY& parExtra) const
{
    Insereix(QStringLiteral("PYPEI"), Uneix({{"C_CLAVE", QStringLiteral("E")},
                                             {"C_NUMEMP", parEmpresa},
                                             {"C_NUMCON", parConveni},
                                             {"C_PENFDI_1", 1},
                                             {"C_PENFSS_1", 0},
                                             {"C_PENFDI_2", 4},
                                             {"C_PENFSS_2", 60},
                                             {"C_PENFDI_3", 21},
                                             {"C_PENFSS_3", 75}},
                                            parExtra));
}

// Level "A" must exist for parConveni if the case reads it; Nivell writes it. No leaving date is
// set, so a variation that ends needs T_F_BAJA in parExtra.
void tEmpresaNominaProva::Treballador(int parTreballador, int parVariacio, int parEmpresa, int parConveni,
                                      const QDate& parAlta, const tValorsFilaPY& parExtra) const
{
    Insereix(QStringLiteral("PYTRA"), Uneix({{"T_NUMERO", parTreballador},
                                             {"T_NUMVAR", parVariacio},
                                             {"T_NOMBRE", QStringLiteral("TRABAJADOR %1").arg(parTreballador)},
                                             {"T_NUMEMP", parEmpresa},
                                             {"T_NUMCON", parConveni},
                                             {"T_NIVCAT", QStringLiteral("A")},
                                             {"T_GRUPO", 1},
                                             {"T_CLV_CONT", QStringLiteral("100")},
                                             {"T_F_ALTA", parAlta}},
                                            parExtra));
}

// parDies holds one character per day, the first for 1 January, so its length should be the number
// of days in the year.
void tEmpresaNominaProva::Calendari(int parTreballador, int parVariacio, const QString& parDies) const
{
    Insereix(QStringLiteral("PYINT"), {{"I_NUMTRA", parTreballador}, {"I_NUMVAR", parVariacio}, {"I_DIAS", parDies}});
}

// Just the worker, variation, period and company are filled; any amount the case relies on has to
// come in parExtra.
void tEmpresaNominaProva::Nomina(int parTreballador, int parVariacio, const QString& parPeriode, int parEmpresa,
                                 const tValorsFilaPY& parExtra) const
{
    Insereix(QStringLiteral("PYSAL"), Uneix({{"S_NUMTRA", parTreballador},
                                             {"S_NUMVAR", parVariacio},
                                             {"S_PERIODO", parPeriode},
                                             {"S_NUMEMP", parEmpresa}},
                                            parExtra));
}

// The line runs from day 1 to day 30 whatever parMes is; a case that needs other days gives
// C_DIA_INI and C_DIA_FIN in parExtra. C_VALOR is bound as text, not as the Money that Import
// makes.
void tEmpresaNominaProva::LiniaBase(int parTreballador, int parVariacio, const QString& parPeriode, int parEmpresa,
                                    int parLinia, const QString& parTipLiq, int parAny, int parMes,
                                    const tValorsFilaPY& parExtra) const
{
    Insereix(QStringLiteral("PYLBC"), Uneix({{"C_PERIODO", parPeriode},
                                             {"C_NUMEMP", parEmpresa},
                                             {"C_CCC_SS", QStringLiteral("08123456789")},
                                             {"C_TIP_LIQ", parTipLiq},
                                             {"C_ANO_COT", parAny},
                                             {"C_MES_COT", parMes},
                                             {"C_LINEA", parLinia},
                                             {"C_NUMTRA", parTreballador},
                                             {"C_NUMVAR", parVariacio},
                                             {"C_DIA_INI", 1},
                                             {"C_DIA_FIN", 30},
                                             {"C_TIP_DATO", QStringLiteral("C")},
                                             {"C_CODIGO", 1},
                                             {"C_VALOR", QStringLiteral("1200.00")},
                                             {"C_ESTADO", QStringLiteral("B")}},
                                            parExtra));
}

// Both quotas are decimal texts turned into Money. The settlement type is "L00" unless parExtra
// gives L_TIP_LIQ, while LiniaBase takes it as an argument.
void tEmpresaNominaProva::LiniaCotitzacio(const QString& parOrigen, int parTreballador, int parVariacio,
                                          const QString& parPeriode, int parEmpresa, int parCodi,
                                          const QString& parCuotaTra, const QString& parCuotaEmp, int parAny,
                                          int parMes, const tValorsFilaPY& parExtra) const
{
    Insereix(QStringLiteral("PYLCS"), Uneix({{"L_ORIGEN", parOrigen},
                                             {"L_PERIODO", parPeriode},
                                             {"L_NUMEMP", parEmpresa},
                                             {"L_CCC_SS", QStringLiteral("08123456789")},
                                             {"L_TIP_LIQ", QStringLiteral("L00")},
                                             {"L_ANO_COT", parAny},
                                             {"L_MES_COT", parMes},
                                             {"L_NUMTRA", parTreballador},
                                             {"L_NUMVAR", parVariacio},
                                             {"L_DIA_INI", 1},
                                             {"L_DIA_FIN", 30},
                                             {"L_CODIGO", parCodi},
                                             {"L_CUOTATRA", Import(parCuotaTra)},
                                             {"L_CUOTAEMP", Import(parCuotaEmp)}},
                                            parExtra));
}

// The worker is a QVariant and not an int so that a null one can reach V_NUMTRA as it is.
void tEmpresaNominaProva::ValorSalarial(const QVariant& parTreballador, int parEmpresa, int parConcepte,
                                        const QString& parPeriode, const QDate& parInici, const QString& parImport,
                                        const tValorsFilaPY& parExtra) const
{
    Insereix(QStringLiteral("PYVSL"), Uneix({{"V_NUMTRA", parTreballador},
                                             {"V_NUMEMP", parEmpresa},
                                             {"V_CONCEPTO", parConcepte},
                                             {"V_TIP_PER", parPeriode},
                                             {"V_FECH_INI", parInici},
                                             {"V_IMPORTE", Import(parImport)}},
                                            parExtra));
}

void tEmpresaNominaProva::BasesGrup(int parGrup, const QString& parMinima, const QString& parMaxima) const
{
    Insereix(QStringLiteral("PYBAS"),
             {{"B_GRUPCOT", parGrup}, {"B_MINIMA", Import(parMinima)}, {"B_MAXIMA", Import(parMaxima)}});
}

// Each call adds a row, so a case that wants other rates passes them in its single call instead of
// calling again.
void tEmpresaNominaProva::Cotitzacions(const tValorsFilaPY& parExtra) const
{
    Insereix(QStringLiteral("PYCOT"),
             Uneix({{"C_E_COT_CC", Import(QStringLiteral("23.60"))}, {"C_T_COT_CC", Import(QStringLiteral("4.70"))}},
                   parExtra));
}

// The agreement and worker numbers are fixed, so a second call on the same database, even for
// another company, would write agreement 1 and workers 1 and 2 again.
void tEmpresaNominaProva::OmpleEmpresaPetita(int parEmpresa, int parAny) const
{
    Conveni(1);
    Nivell(1, QStringLiteral("A"), QStringLiteral("1200.00"));
    Empresa(parEmpresa, 1);
    ParametresEmpresa(parEmpresa, 1);
    BasesGrup(1, QStringLiteral("1199.10"), QStringLiteral("3803.70"));
    Cotitzacions();
    const QDate gener(parAny, 1, 1);
    const QDate marc(parAny, 3, 1);
    const int dies = gener.daysInYear();
    // 1 March is day 60 of a common year, which leaves 59 days up to the end of February; in a
    // leap year it is day 61 and leaves 60. For 2018 the calendars below split 365 days into 59
    // and 306.
    const int finsFebrer = marc.dayOfYear() - 1;
    // The first variation ends the day before the second starts, 28 or 29 February, so the two
    // neither overlap nor leave a gap.
    Treballador(1, 1, parEmpresa, 1, gener, {{"T_F_BAJA", marc.addDays(-1)}});
    Treballador(1, 2, parEmpresa, 1, marc);
    Treballador(1, 999, parEmpresa, 1, marc);
    // "0": the variation does not cover the day.
    Calendari(1, 1, QString(finsFebrer, u'E') + QString(dies - finsFebrer, u'0'));
    Calendari(1, 2, QString(finsFebrer, u'0') + QString(dies - finsFebrer, u'E'));
    // Row 999 starts on 1 March like variation 2, yet its calendar marks the whole year as
    // working.
    Calendari(1, 999, QString(dies, u'E'));
    Treballador(2, 999, parEmpresa, 1, gener);
    Calendari(2, 999, QString(dies, u'E'));
}

void BuidaTaulesNominaPY(DbConnection& parConnexio)
{
    // The index is signed so that the loop can end at -1; an unsigned one would always be >= 0.
    // Nothing is committed here, that stays with the caller.
    for (int i = int(std::size(cTaulesPY)) - 1; i >= 0; --i)
        if (i != NumTaulaPYINI)
            parConnexio.ExecSQL(QStringLiteral("DELETE FROM ") + QLatin1String(cTaulesPY[i]));
}

tM72DadesDeThread* ContextNominaAmbAnterior(tM72Engine parEngine)
{
    // Called for its effect: it registers the sibling environment before ours. GoogleTest tears
    // environments down in reverse order, so ours goes first.
    EntornNomines::Entorn();
    return tEntornAmbAnterior::Entorn().Context(parEngine);
}

tM72DadesDeThread* tNominaProvaTest::UsaEmpresaAmbAnterior()
{
    // A second call in the same case returns the context already in use and leaves its open
    // transactions, with the rows written so far, untouched.
    if (fContextAmbAnterior)
        return fContextAmbAnterior;
    tM72DadesDeThread* amb = ContextNominaAmbAnterior(GetParam());
    // ADD_FAILURE does not stop the test, so the caller must check for null. The case then still
    // has its first context and transaction.
    if (!amb) {
        ADD_FAILURE() << "the payroll database with its previous exercise could not be created";
        return nullptr;
    }
    // The transaction of the first company has to end before context changes, while Connexio()
    // still refers to that company.
    if (Connexio().InTransaction())
        Connexio().Rollback();
    // Kept before the transactions start, so that TearDown looks at the previous exercise even if
    // one of the starts throws.
    fContextAmbAnterior = amb;
    context = amb;
    PosaThreadPrincipal(context);
    Connexio().StartTransaction();
    context->ConnexioEmpresaAnterior().StartTransaction();
    return context;
}

void tNominaProvaTest::TearDown()
{
    // InTransaction is checked because the case may already have ended the transaction itself. The
    // current exercise is left to the base TearDown, which runs last.
    if (fContextAmbAnterior && fContextAmbAnterior->ConnexioEmpresaAnterior().InTransaction())
        fContextAmbAnterior->ConnexioEmpresaAnterior().Rollback();
    NominaTest::TearDown();
}
