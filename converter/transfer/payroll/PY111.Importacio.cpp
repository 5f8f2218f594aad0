/*
 * Fills the TX111 rows of a period with model 111 figures taken from the old payroll tables. The
 * rows are read first, then the payroll tables are opened and their year is checked against the
 * one asked for. Each row not yet filed then gets a temporary PYVIR, into which the payroll
 * companies sharing its NIF are added. PYVIR's totals become boxes, the derived boxes are
 * recalculated and a single UPDATE stores them. The payroll tables are shared by all the rows,
 * while the totals and the lists of counted perceptors start afresh for each. M61GLOB must hold
 * the folder and file code before a table is named.
 */
#include "PY111.Importacio.h"

#include "ConverterHooks.h"
#include "DataServer.h"
#include "DbConnection.h"
#include "M61TAULA.h"
#include "M61VGLOB.h"
#include "OldMessages.h"
#include "OldUtilities.h"
#include "PY111.Acumulacio.h"
#include "PYVAR.Claus.h"
#include "PYVAR.h"
#include "TRTRAR.Regles.h"
#include "TX.Declaracio111.h"
#include "TemporaryTables.h"

#include <QList>
#include <QScopeGuard>

#include <optional>

namespace {

constexpr int kTextExerciciInexistent = 19300;
constexpr int kTextExerciciDiferent = 19301;
constexpr int kTitolAvis = 170;
// ObreTaula's number for a table whose folder and file the caller has set.
constexpr int kTaulaAmbNom = 1001;
// From 2018 the old payroll product kept the IRPF figures with the salaries.
constexpr int kPrimerExerciciSalaris = 2018;

const QString kClauPYTRA = QStringLiteral("STR(T_NUMEMP,3)+T_NIF+STR(T_NUMERO,5)");
// Must go with kClauPYTRA: the accumulation seeks workers by T_NUMEMP alone, the first part of
// this key, and reads on while the company stays the same.
constexpr quint16 kTipusClauPYTRA = 4;

// parValor fills the placeholder of the message: the company code when the tables can't be opened,
// or the year found in the data when it is another one.
void AvisaImportacio111(int parText, const QString& parValor)
{
    MostraMissatgeM61(OmpleTexteTraspas(M61GLOB->Texte(parText), {parValor}), m61Error, m61b::Ok, 0,
                      M61GLOB->Texte(kTitolAvis));
}

// A TX111 row the import may fill.
struct tFila111 {
    int Empresa = 0;
    int NumDec = 0;
    // True when D_FECHA has a value; the import loop passes over such rows, so a filed return
    // keeps its boxes.
    bool Presentada = false;
};

// With a company filter, at most the unfiled row of that company is asked for, number 1 for a
// complementary return and 0 for an original. Without a filter, the originals of every company
// come back, filed ones included, and the caller tells them apart by Presentada. The rows are
// copied into a list, so the query is finished before any of them is updated.
QList<tFila111> Files111(DbConnection& parConnexio, const QString& parPeriode, bool parComplementaria,
                         const QString& parFiltreEmpreses)
{
    std::unique_ptr<DbQuery> consulta;
    if (!parFiltreEmpreses.isEmpty())
        consulta = parConnexio.Open(QStringLiteral("SELECT D_EMPRESA, D_NUM_DEC, D_FECHA FROM TX111 WHERE (D_EMPRESA=:empresa) "
                                                   "AND (D_PERIODO=:periodo) and (D_NUM_DEC=:numdec) AND (D_FECHA IS NULL)"),
                                    DbParams({{"empresa", m61::TexteAEnter(parFiltreEmpreses)},
                                              {"periodo", parPeriode},
                                              {"numdec", parComplementaria ? 1 : 0}}));
    else
        consulta = parConnexio.Open(QStringLiteral("SELECT D_EMPRESA, D_NUM_DEC, D_FECHA FROM TX111 WHERE (D_PERIODO=:periodo) "
                                                   "AND (D_NUM_DEC=0)"),
                                    DbParams({{"periodo", parPeriode}}));
    QList<tFila111> files;
    while (consulta->Next())
        files.append({consulta->Value(0).toInt(), consulta->Value(1).toInt(), !consulta->Value(2).isNull()});
    return files;
}

// The six old tables of one import; each drops its temporary index when it closes, and all are
// closed however the import ends.
struct tTaulesNomines111 {
    TM61Taula PYINI, PYEMP, PYPER, PYTRX, PYSAL;
    TM61TaulaAmbTemporal PYTRA;
    // Chooses between PYSAL and PYTRX for the whole import; only the chosen one is opened, though
    // both are members and both are closed.
    bool Salaris = false;

    explicit tTaulesNomines111(bool parSalaris) : Salaris(parSalaris)
    {
        for (TM61Taula* taula : Totes())
            taula->IndexTemporalActiu = true;
    }
    ~tTaulesNomines111()
    {
        // The temporary index of PYTRA is released before the table closes. The errors are caught
        // here because an exception leaving a destructor would end the program, and this one also
        // runs while another error is on its way up.
        try {
            TancaTaulesINIEmpreses(PYINI, PYEMP);
            AlliberaIndexTemporal(PYTRA);
            for (TM61Taula* taula : Totes())
                taula->Close();
        } catch (const EM72Error&) {
            // A table that does not close well leaves nothing the import still needs.
        }
    }
    QList<TM61Taula*> Totes() { return {&PYINI, &PYEMP, &PYPER, &PYTRX, &PYSAL, &PYTRA}; }
    TM61Taula& Acumulats() { return Salaris ? PYSAL : PYTRX; }
};

// Builds names such as PYTRA07.DBF for file code "07". It reads the folder and code from M61GLOB
// at the moment of the call, so both must be set beforehand.
void PosaNomTaulaNomines(TM61Taula& parTaula, const QString& parNom)
{
    parTaula.SetSubdir(M61GLOB->CarpetaEmpresa);
    parTaula.SetTableName(parNom + M61GLOB->CodiEmpresa + QStringLiteral(".DBF"));
}

void ObreTaulaNomines(TM61Taula& parTaula, const QString& parNom)
{
    PosaNomTaulaNomines(parTaula, parNom);
    ObreTaula(parTaula, kTaulaAmbNom);
}

// Opened in file order: the accumulations are summed in one pass, and their first tag is built
// only if a worker's rows must be sought.
void ObreTaulaNominesSenseIndex(TM61Taula& parTaula, const QString& parNom)
{
    PosaNomTaulaNomines(parTaula, parNom);
    parTaula.Obre();
    parTaula.SeleccionaTagInicial();
    parTaula.SetIndexName(QString());
    parTaula.First();
}

// Step by step as the import opens them; the old data layer's error rises.
void ObreTaulesNomines(tTaulesNomines111& parTaules)
{
    // PYINI and PYEMP go first: their check for missing index files throws before the larger
    // tables are touched.
    ObreTaulesINIEmpreses(parTaules.PYINI, parTaules.PYEMP);
    PosaNomTaulaNomines(parTaules.PYTRA, QStringLiteral("PYTRA"));
    parTaules.PYTRA.Obre();
    parTaules.PYTRA.ActivaIndexTemporal(kClauPYTRA, kTipusClauPYTRA);
    ObreTaulaNominesSenseIndex(parTaules.Acumulats(), parTaules.Salaris ? QStringLiteral("PYSAL") : QStringLiteral("PYTRX"));
    ObreTaulaNomines(parTaules.PYPER, QStringLiteral("PYPER"));
}

// A company takes part unless it files quarterly and the period ends in no quarter's last month.
bool EntraAlPeriode(TM61Taula& parPYEMP, int parDarrerMes)
{
    // For a "T" company, period "05" gives 5 % 3 = 2 and leaves it out, while "2T" gives month 6
    // and lets it in. A company with "M" enters in any month.
    return parPYEMP.FieldByName(QStringLiteral("E_CLAVE110")).AsString() != QLatin1String("T") || parDarrerMes % 3 == 0;
}

// The totals of one return: a temporary PYVIR of the year's layout, released however it ends.
class tPYVIR111 {
public:
    explicit tPYVIR111(bool parSalaris) : fSalaris(parSalaris)
    {
        CreaTaulaAmbTemporalExclusiva(fTaula, QStringLiteral("PYVIR"), nullptr,
                                      fSalaris ? CampsPYVIRSAL() : CampsPYVIRTRX());
        // If the index can't be activated, the constructor throws and the destructor won't run, so
        // this guard releases the table. It is dismissed once the object is complete and the
        // destructor takes over.
        auto allibera = qScopeGuard([this] { AlliberaTaulaTemporal(fTaula); });
        fTaula->ActivaIndexTemporal(fSalaris ? ClauPYVIRSAL() : ClauPYVIRTRX(), kTipusClauPYVIR);
        allibera.dismiss();
    }
    ~tPYVIR111()
    {
        try {
            AlliberaIndexTemporal(*fTaula);
        } catch (const EM72Error&) {
            // The table goes all the same.
        }
        AlliberaTaulaTemporal(fTaula);
    }
    // The object owns the temporary table; a copy would release it a second time.
    tPYVIR111(const tPYVIR111&) = delete;
    tPYVIR111& operator=(const tPYVIR111&) = delete;
    TM61Taula& Taula() { return *fTaula; }

    // One old payroll company's figures added, the tables on it.
    void Afegeix(tTaulesNomines111& parTaules, int parEmpresa, int parDarrerMes, tPY111Comptats& parComptats)
    {
        // The order number can be fixed because each return has its own PYVIR, so its rows differ
        // only by period kind and NIF.
        constexpr int kOrdre = 1;
        if (fSalaris)
            AcumulaRetencions111DeSAL(*fTaula, parTaules.PYTRA, parTaules.PYEMP, parTaules.PYPER, parTaules.PYSAL,
                                      parEmpresa, parDarrerMes, kOrdre, parComptats);
        else
            AcumulaRetencions111DeTRX(*fTaula, parTaules.PYTRA, parTaules.PYEMP, parTaules.PYPER, parTaules.PYTRX,
                                      parEmpresa, parDarrerMes, kOrdre, parComptats);
    }

private:
    bool fSalaris;
    TM61TaulaAmbTemporal* fTaula = nullptr;
};

// The return's own old payroll company and every other one of its NIF, added into one PYVIR.
void AcumulaEmpresesNIF(tPYVIR111& parTotals, tTaulesNomines111& parTaules, int parEmpresa, int parDarrerMes)
{
    TM61Taula& empreses = parTaules.PYEMP;
    // One set of lists for the whole return. A worker paid in cash by companies 3 and 5 of the
    // same NIF adds 1 to the count, while both amounts are added.
    tPY111Comptats comptats;
    // Copied before the loop below moves PYEMP off the return's own company, whose row the caller
    // must have found already.
    const QString nif = empreses.FieldByName(QStringLiteral("E_NIF")).AsString();
    if (EntraAlPeriode(empreses, parDarrerMes))
        parTotals.Afegeix(parTaules, parEmpresa, parDarrerMes, comptats);
    for (empreses.First(); !empreses.Eof(); empreses.Next()) {
        const qint64 numero = empreses.FieldByName(QStringLiteral("E_NUMERO")).AsInteger();
        // The own company was added above, so it is skipped here or its amounts would count twice.
        // Afegeix reads PYEMP's current row for the kind and NIF and doesn't move it, which this
        // walk depends on.
        if (numero != parEmpresa && empreses.FieldByName(QStringLiteral("E_NIF")).AsString() == nif
            && EntraAlPeriode(empreses, parDarrerMes))
            parTotals.Afegeix(parTaules, int(numero), parDarrerMes, comptats);
    }
}

// PYVIR's fields and the boxes they fill.
struct tCasellaPYVIR {
    const char* Camp;
    const char* Casella;
};
// Paired by field name because the orders differ: image rights come before prizes in PYVIR but go
// to the later boxes D_025 to D_027.
constexpr tCasellaPYVIR kCasellesPYVIR[] = {
    {"L_TRADINUM", "D_001"}, {"L_TRADISUM", "D_002"}, {"L_TRADIRET", "D_003"}, {"L_TRAESNUM", "D_004"},
    {"L_TRAESSUM", "D_005"}, {"L_TRAESRET", "D_006"}, {"L_PRODINUM", "D_007"}, {"L_PRODISUM", "D_008"},
    {"L_PRODIRET", "D_009"}, {"L_PROESNUM", "D_010"}, {"L_PROESSUM", "D_011"}, {"L_PROESRET", "D_012"},
    {"L_PREDINUM", "D_013"}, {"L_PREDISUM", "D_014"}, {"L_PREDIRET", "D_015"}, {"L_PREESNUM", "D_016"},
    {"L_PREESSUM", "D_017"}, {"L_PREESRET", "D_018"}, {"L_IMAGENUM", "D_025"}, {"L_IMAGESUM", "D_026"},
    {"L_IMAGERET", "D_027"},
};
// The boxes that count perceptors: whole numbers in TX111.
const QStringList kCasellesNombre{"D_001", "D_004", "D_007", "D_010", "D_013", "D_016", "D_025"};

// The boxes of the first PYVIR row in index order; none when PYVIR is empty.
std::optional<tCaselles111> CasellesCalculades(TM61Taula& parPYVIR)
{
    parPYVIR.First();
    if (parPYVIR.Eof())
        return std::nullopt;
    tCaselles111 caselles;
    for (const tCasellaPYVIR& casella : kCasellesPYVIR)
        caselles[QLatin1String(casella.Casella)] = parPYVIR.FieldByName(QLatin1String(casella.Camp)).AsMoney();
    return caselles;
}

// The row's boxes and user in one statement: the row is written whole or not at all.
void EscriuFila111(DbConnection& parConnexio, const tFila111& parFila, const QString& parPeriode,
                   const tCaselles111& parCaselles, const QString& parUsuari)
{
    // Each box adds a piece like "D_001=:D_001, ". The last comma is wanted, since D_USUARIO
    // follows it in the statement. Only the box names go into the SQL text; the values travel as
    // parameters.
    QString assignacions;
    tM72Opcions parametres;
    for (const auto& [casella, valor] : parCaselles) {
        assignacions += casella + QStringLiteral("=:") + casella + QStringLiteral(", ");
        // Money is held in units, so dividing by UnitsPerWhole turns a count of 3 kept as Money
        // into the integer 3. The other boxes keep their decimals.
        parametres.fPosaValorOpcio(casella, kCasellesNombre.contains(casella) ? QVariant(valor.units() / Money::UnitsPerWhole)
                                                                              : valor.toVariant());
    }
    parametres.fPosaValorOpcio(QStringLiteral("usuario"), parUsuari);
    parametres.fPosaValorOpcio(QStringLiteral("empresa"), parFila.Empresa);
    parametres.fPosaValorOpcio(QStringLiteral("periodo"), parPeriode);
    parametres.fPosaValorOpcio(QStringLiteral("numdec"), parFila.NumDec);
    parConnexio.ExecSQL(QStringLiteral("UPDATE TX111 SET ") + assignacions
                            + QStringLiteral("D_USUARIO=:usuario WHERE (D_EMPRESA=:empresa) AND (D_PERIODO=:periodo) "
                                             "AND (D_NUM_DEC=:numdec)"),
                        parametres);
}

// One return: its old payroll companies computed and, when they gave figures, its row written.
bool ImportaFila111(DbConnection& parConnexio, tTaulesNomines111& parTaules, const tFila111& parFila,
                    const QString& parPeriode, int parDarrerMes, bool parComplementaria, const QString& parUsuari)
{
    tPYVIR111 totals(parTaules.Salaris);
    // The tax company's number is its old payroll company's number.
    if (!BuscaRegistre(parTaules.PYEMP, QStringLiteral("TAG1"), {QStringLiteral("E_NUMERO")}, {QString::number(parFila.Empresa)}))
        return false;
    // Needs PYEMP on the row just found. With no figures in any company PYVIR stays empty, and the
    // TX111 row is left as it was.
    AcumulaEmpresesNIF(totals, parTaules, parFila.Empresa, parDarrerMes);
    std::optional<tCaselles111> caselles = CasellesCalculades(totals.Taula());
    if (!caselles)
        return false;
    (*caselles)[QStringLiteral("D_029")] = DonaResultatAnterior111(parConnexio, parFila.Empresa, parPeriode, parComplementaria);
    // Comes after D_029 is set, so that the rules see the earlier result, and before the write, so
    // that the derived boxes go into the same UPDATE.
    Recalcula111(*caselles);
    EscriuFila111(parConnexio, parFila, parPeriode, *caselles, parUsuari);
    return true;
}

}  // namespace

int DarrerMesPeriode111(const QString& parPeriode)
{
    static const QStringList trimestres{QStringLiteral("1T"), QStringLiteral("2T"), QStringLiteral("3T"), QStringLiteral("4T")};
    const int trimestre = int(trimestres.indexOf(parPeriode));
    // "2T" is at position 1 and gives 3 * (1 + 1) = 6. A text that isn't a quarter is read as the
    // month number itself, so "05" gives 5.
    return trimestre >= 0 ? 3 * (trimestre + 1) : m61::TexteAEnter(parPeriode);
}

QString CodiFitxersNomines111(const QString& parEmpresa)
{
    // The old tax program handed the number over in three digits; its last two are the file code.
    const QString tresXifres = QStringLiteral("%1").arg(m61::TexteAEnter(parEmpresa), 3, 10, QLatin1Char('0'));
    // Company 7 becomes "007" and then "07"; company 123 gives "23". This relies on a number below
    // 1000, which the import checks first.
    return m61::NormalitzaCodiEmpresa(tresXifres.mid(1, 3));
}

void ObreTaulesINIEmpreses(TM61Taula& parPYINI, TM61Taula& parPYEMP)
{
    PosaNomTaulaNomines(parPYINI, QStringLiteral("PYINI"));
    PosaNomTaulaNomines(parPYEMP, QStringLiteral("PYEMP"));
    // Checked before either table is opened. The error carries no text because the import answers
    // it with its own message that the year doesn't exist.
    if (!ExisteixIndexOMemo(parPYINI.DonaNomComplet(), parPYINI.ServidorDades)
        || !ExisteixIndexOMemo(parPYEMP.DonaNomComplet(), parPYEMP.ServidorDades))
        throw EM72Error(QString());
    ObreTaula(parPYINI, kTaulaAmbNom);
    ObreTaula(parPYEMP, kTaulaAmbNom);
}

void TancaTaulesINIEmpreses(TM61Taula& parPYINI, TM61Taula& parPYEMP)
{
    TancaTaula(parPYINI);
    TancaTaula(parPYEMP);
}

// The amount a complementary return deducts: D_030 of the original, the row with number 0. It is
// zero for an original return or when no such row is found.
Money DonaResultatAnterior111(DbConnection& parConnexio, int parEmpresa, const QString& parPeriode, bool parComplementaria)
{
    if (!parComplementaria)
        return Money();
    const auto consulta = parConnexio.Open(QStringLiteral("SELECT D_030 FROM TX111 WHERE (D_EMPRESA=:empresa) AND "
                                                          "(D_PERIODO=:periodo) and (D_NUM_DEC=:numdec)"),
                                           DbParams({{"empresa", parEmpresa}, {"periodo", parPeriode}, {"numdec", 0}}));
    if (!consulta->Next())
        return Money();
    const Money resultat = Money::fromVariant(consulta->Value(0));
    // Only a positive result is deducted: 150.00 is returned as it is, while -20.00 gives zero.
    return resultat > Money() ? resultat : Money();
}

bool Recalcula111(tCaselles111& parCaselles)
{
    // The lookup uses operator[], so a box the rules ask for and the map lacks is entered as zero,
    // and EscriuFila111 then writes it too.
    const tCasellesDerivades derivades =
        CasellesDerivades111([&parCaselles](const QString& parCamp) { return parCaselles[parCamp]; });
    bool canvia = false;
    for (const auto& [casella, valor] : derivades) {
        const auto actual = parCaselles.find(casella);
        // A derived box that was missing counts as a change even when its value is zero.
        if (actual == parCaselles.end() || actual->second != valor) {
            parCaselles[casella] = valor;
            canvia = true;
        }
    }
    return canvia;
}

bool Importa111DeDadesM61(DbConnection& parConnexio, const QString& parPeriode, bool parComplementaria,
                          const QString& parFiltreEmpreses, const QString& parCarpetaDades, const QString& parEmpresa,
                          const QString& parExercici, const QString& parUsuari)
{
    // File codes come from three-digit company numbers, so a larger one can't name any tables and
    // is refused before anything is read.
    if (m61::TexteAEnter(parEmpresa) >= 1000) {
        AvisaImportacio111(kTextExerciciInexistent, parEmpresa);
        return false;
    }
    const int darrerMes = DarrerMesPeriode111(parPeriode);
    // Without "-n" the rows are the original returns themselves: they deduct no earlier result.
    const bool complementaria = parComplementaria && !parFiltreEmpreses.isEmpty();
    const QList<tFila111> files = Files111(parConnexio, parPeriode, complementaria, parFiltreEmpreses);

    // The key builder is set before the tables open, since the temporary indexes of PYTRA and
    // PYVIR are activated with its layout numbers.
    OnObteClauIndex = ConstrueixClauIndexPY;
    TPYFVAR modul;
    TM61GLOB& glob = *M61GLOB;
    glob.CodiEmpresa = CodiFitxersNomines111(parEmpresa);
    glob.CarpetaEmpresa = parCarpetaDades.endsWith(u'\\') ? parCarpetaDades : parCarpetaDades + u'\\';

    const bool salaris = m61::TexteAEnter(parExercici) >= kPrimerExerciciSalaris;
    tTaulesNomines111 taules(salaris);
    try {
        ObreTaulesNomines(taules);
    } catch (const EM72Error&) {
        AvisaImportacio111(kTextExerciciInexistent, parEmpresa);
        return false;
    }
    taules.PYINI.First();
    const qint64 exerciciDades = taules.PYINI.FieldByName(QStringLiteral("I_EJERCIC")).AsInteger();
    // The folder may hold another year's data, so the year stored in PYINI decides. No TX111 row
    // has been changed at this point.
    if (exerciciDades != m61::TexteAEnter(parExercici)) {
        AvisaImportacio111(kTextExerciciDiferent, QString::number(exerciciDades));
        return false;
    }
    for (const tFila111& fila : files) {
        if (fila.Presentada)
            continue;
        // The result is ignored on purpose of the flow: a return without a payroll company or
        // figures is passed over and the next one is tried, so true below means the import ran,
        // not that rows were written.
        ImportaFila111(parConnexio, taules, fila, parPeriode, darrerMes, complementaria, parUsuari);
    }
    return true;
}

void RegistraImportacio111()
{
    ImportacionsDadesM61()[QStringLiteral("111")] = [](DbConnection& parConnexio, const tTRDadesImportacio& parDades) {
        return Importa111DeDadesM61(parConnexio, parDades.Periode, parDades.Complementaria, parDades.FiltreEmpreses,
                                    parDades.CarpetaDades, parDades.Empresa, parDades.Exercici, parDades.Usuari);
    };
}
