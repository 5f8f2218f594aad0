// The model 111 totals of old payroll companies added into the import's totals table: one set of
// old payroll tables (python3-dbf) where each case has companies of its own, read once through the
// accumulations (PYTRX, 2017) and once through the salaries (PYSAL, 2018); the rows of PYVIR in
// index order, each as its kind, creator, NIF and the totals that are not zero.

#include "OldDataFixture.h"
#include "OldPayrollTables.h"
#include "Printers.h"

#include "PY111.Acumulacio.h"
#include "TemporaryTables.h"

#include <gtest/gtest.h>

#include <functional>
#include <ostream>

namespace {

struct Imports {
    int Mes;
    const char* Diners;
    const char* Retencio;
    const char* Especie = "0";
    const char* IngresCompte = "0";
};
struct Empresa {
    int Numero;
    const char* Nif;
    const char* Clau;
};
struct Treballador {
    int Numero;
    int Variacio;
    int Empresa;
    const char* Nif;
    QList<Imports> Mesos;
};
struct Perceptor {
    int Numero;
    int Empresa;
    const char* Nif;
    const char* Clau;
    QList<Imports> Mesos;
};

// Cash 100.00 withheld 15.00 in every month from February to June: a period shows by its sum.
QList<Imports> FebrerAJuny(const char* parDiners = "100.00", const char* parRetencio = "15.00")
{
    QList<Imports> mesos;
    for (int mes = 2; mes <= 6; ++mes)
        mesos.append({mes, parDiners, parRetencio});
    return mesos;
}

const QList<Empresa> kEmpreses{
    {1, "A00000001", "M"},  {2, "A00000002", "T"},  {3, "A00000003", " "},  {4, "A00000004", "X"},
    {5, "A00000005", "M"},  {6, "A00000006", "T"},  {7, "A00000006", "T"},  {8, "A00000008", "M"},
    {9, "A00000009", "M"},  {10, "A00000010", "M"}, {11, "A00000011", "M"}, {12, "A00000012", "M"},
    {13, "A00000013", "M"}, {14, "A00000014", "M"}, {15, "A00000014", "T"}, {16, "A00000016", "X"},
    {17, "A00000017", "M"},
};

const QList<Treballador> kTreballadors{
    {101, 1, 1, "10000001A", FebrerAJuny()},
    {201, 1, 2, "10000002B", FebrerAJuny()},
    {301, 1, 3, "10000003C", FebrerAJuny()},
    {401, 1, 4, "10000004D", FebrerAJuny()},
    // One worker on two records (two variations).
    {501, 1, 5, "10000005E", {{5, "100.00", "15.00"}}},
    {501, 2, 5, "10000005E", {{5, "50.00", "5.00"}}},
    // The same worker in both companies of one NIF, in cash and in kind.
    {601, 1, 6, "10000006F", {{5, "100.00", "10.00", "30.00", "3.00"}}},
    {701, 1, 7, "10000006F", {{5, "100.00", "10.00", "30.00", "3.00"}}},
    // A negative month; a withholding without income and a payment on account without value.
    {801, 1, 8, "10000008H", {{5, "-50.00", "-7.50"}}},
    {802, 1, 8, "10000009J", {{5, "0", "10.00", "0", "5.00"}}},
    {1001, 1, 10, "10000010K", {{5, "100.00", "10.00"}}},
    {1401, 1, 14, "10000014L", {{5, "100.00", "10.00"}}},
    {1501, 1, 15, "10000015M", {{3, "100.00", "10.00"}, {4, "100.00", "10.00"}, {5, "100.00", "10.00"}}},
    // January of a kind that is neither "M" nor "T": the months before it do not exist.
    {1601, 1, 16, "10000016N", {{1, "100.00", "10.00"}, {2, "999.00", "99.00"}}},
    // Its amount is overwritten with an overflow mark once the tables are written.
    {1701, 1, 17, "10000017P", {{5, "100.00", "10.00"}}},
};

const QList<Perceptor> kPerceptors{
    {1, 1, "20000001B", "G", FebrerAJuny("40.00", "6.00")},
    {2, 2, "20000002C", "G", FebrerAJuny("40.00", "6.00")},
    {3, 3, "20000003D", "G", FebrerAJuny("40.00", "6.00")},
    {4, 4, "20000004E", "G", FebrerAJuny("40.00", "6.00")},
    {9, 9, "30000009J", "J", {{5, "200.00", "30.00", "100.00", "20.00"}}},
    // A payee with the NIF of one of the company's workers.
    {10, 10, "10000010K", "A", {{5, "60.00", "9.00"}}},
    {11, 11, "30000011G", "G", {{5, "10.00", "1.00"}}},
    {12, 11, "30000011G", "H", {{5, "20.00", "2.00"}}},
    {13, 12, "30000012K", "K", {{5, "10.00", "1.00"}}},
    {14, 12, "30000012K", "A", {{5, "20.00", "2.00"}}},
    {15, 13, "30000013L", "L", {{5, "10.00", "1.00"}}},
    {16, 16, "20000016P", "G", {{1, "40.00", "6.00"}, {12, "77.00", "7.00"}}},
};

struct Cas {
    const char* Nom;
    QList<int> Empreses;
    int DarrerMes;
    QStringList Files;
};

const Cas kCasos[] = {
    {"KindMTakesOnlyItsLastMonth", {1}, 5,
     {"M 1 A00000001 TRADINUM=1 TRADISUM=100 TRADIRET=15 PRODINUM=1 PRODISUM=40 PRODIRET=6"}},
    {"KindTTakesThreeMonths", {2}, 5, {"T 2 A00000002 TRADINUM=1 TRADISUM=300 TRADIRET=45 PRODINUM=1 PRODISUM=120 PRODIRET=18"}},
    {"BlankKindIsQuarterly", {3}, 5, {"T 3 A00000003 TRADINUM=1 TRADISUM=300 TRADIRET=45 PRODINUM=1 PRODISUM=120 PRODIRET=18"}},
    {"OtherLetterTakesThreeMonths", {4}, 5,
     {"X 4 A00000004 TRADINUM=1 TRADISUM=300 TRADIRET=45 PRODINUM=1 PRODISUM=120 PRODIRET=18"}},
    {"TwoRecordsOfOneWorkerAreOnePerceptor", {5}, 5, {"M 5 A00000005 TRADINUM=1 TRADISUM=150 TRADIRET=20"}},
    {"OneWorkerInTwoCompaniesOfTheNifIsOnePerceptorInCashAndInKind", {6, 7}, 5,
     {"T 6 A00000006 TRADINUM=1 TRADISUM=200 TRADIRET=20 TRAESNUM=1 TRAESSUM=60 TRAESRET=6"}},
    {"NegativeSumCountsAndLowers", {8}, 5, {"M 8 A00000008 TRADINUM=1 TRADISUM=-50 TRADIRET=-7.5"}},
    {"ImageRightsInCashAndInKindAreTwo", {9}, 5, {"M 9 A00000009 IMAGENUM=2 IMAGESUM=300 IMAGERET=50"}},
    {"WorkIncomePayeeWithAWorkersNifIsOneMore", {10}, 5, {"M 10 A00000010 TRADINUM=2 TRADISUM=160 TRADIRET=19"}},
    {"KeysGAndHOfOneNifAreOneActivity", {11}, 5, {"M 11 A00000011 PRODINUM=1 PRODISUM=30 PRODIRET=3"}},
    {"KeysKAndAOfOneNifAreOneOfEach", {12}, 5,
     {"M 12 A00000012 TRADINUM=1 TRADISUM=20 TRADIRET=2 PREDINUM=1 PREDISUM=10 PREDIRET=1"}},
    {"KeyLWritesNothing", {13}, 5, {}},
    {"KindsMAndTOfOneNifAreTwoRows", {14, 15}, 5,
     {"M 14 A00000014 TRADINUM=1 TRADISUM=100 TRADIRET=10", "T 15 A00000014 TRADINUM=1 TRADISUM=300 TRADIRET=30"}},
    {"JanuaryOfAThreeMonthKindReadsNoMonthBeforeIt", {16}, 1,
     {"X 16 A00000016 TRADINUM=1 TRADISUM=100 TRADIRET=10 PRODINUM=1 PRODISUM=40 PRODIRET=6"}},
};

// PYTRX of 2017 and PYSAL of 2018: the same months under their own prefixes.
struct Variant {
    const char* Nom;
    int Slot;
    const char* Prefix;
    const char* Periode;
    bool Salaris;
};
const Variant kVariants[] = {{"PYTRX", kSlotPYTRX, "A_", "A_MESNORM", false}, {"PYSAL", kSlotPYSAL, "S_", "S_PERIODO", true}};

void PrintTo(const Cas& parCas, std::ostream* parSortida)
{
    *parSortida << parCas.Nom;
}

void PrintTo(const Variant& parVariant, std::ostream* parSortida)
{
    *parSortida << parVariant.Nom;
}

QString Dos(int parMes)
{
    return QStringLiteral("%1").arg(parMes, 2, 10, QLatin1Char('0'));
}

void EscriuTaulesNomines(tTaulesNominaAntigues& parTaules)
{
    QList<tFilaAntiga> empreses, treballadors, perceptors;
    for (const Empresa& e : kEmpreses)
        empreses << tFilaAntiga{{"E_NUMERO", QString::number(e.Numero)}, {"E_NIF", e.Nif}, {"E_CLAVE110", e.Clau}};
    for (const Treballador& t : kTreballadors)
        treballadors << tFilaAntiga{{"T_NUMERO", QString::number(t.Numero)}, {"T_NUMVAR", QString::number(t.Variacio)},
                                    {"T_NUMEMP", QString::number(t.Empresa)}, {"T_NIF", t.Nif}};
    for (const Perceptor& p : kPerceptors) {
        tFilaAntiga fila{{"P_NUMERO", QString::number(p.Numero)}, {"P_NUMEMP", QString::number(p.Empresa)},
                         {"P_NIF", p.Nif}, {"P_CLV_IRPF", p.Clau}};
        for (const Imports& i : p.Mesos) {
            const QString n = QString::number(i.Mes);
            fila.insert("P_BR_PDI" + n, i.Diners);
            fila.insert("P_RR_PDI" + n, i.Retencio);
            fila.insert("P_BR_PES" + n, i.Especie);
            fila.insert("P_RR_PES" + n, i.IngresCompte);
        }
        perceptors << fila;
    }
    for (const Variant& v : kVariants) {
        const QString p = QLatin1String(v.Prefix);
        QList<tFilaAntiga> mesos;
        for (const Treballador& t : kTreballadors)
            for (const Imports& i : t.Mesos)
                // The month of the key is not the IRPF month: the computation goes by the latter.
                mesos << tFilaAntiga{{p + "NUMERO", QString::number(t.Numero)}, {p + "NUMVAR", QString::number(t.Variacio)},
                                     {p + "NUMEMP", QString::number(t.Empresa)}, {v.Periode, Dos(13 - i.Mes)},
                                     {p + "MES_IRPF", QString::number(i.Mes)}, {p + "BREN_PDI", i.Diners},
                                     {p + "RREN_PDI", i.Retencio}, {p + "BREN_PES", i.Especie}, {p + "RREN_PES", i.IngresCompte}};
        parTaules.Taula(v.Slot, mesos);
    }
    parTaules.Taula(kSlotPYEMP, empreses);
    parTaules.Taula(kSlotPYTRA, treballadors);
    parTaules.Taula(kSlotPYPER, perceptors);
    parTaules.Escriu();
}

// The cash amount of worker 1701's row, in both variants, as an amount that overflowed its field.
void EspatllaImportTreballador1701()
{
    for (const Variant& v : kVariants) {
        TM61Taula taula;
        ObreTaula(taula, v.Slot);
        const QString p = QLatin1String(v.Prefix);
        for (taula.First(); !taula.Eof() && taula.FieldByName(p + "NUMERO").AsInteger() != 1701;)
            taula.Next();
        ASSERT_FALSE(taula.Eof()) << v.Nom;
        taula.Edit();
        TM61Camp diners = taula.FieldByName(p + "BREN_PDI");
        diners.SetAsBytes(QByteArray(diners.Size(), '*'));
        taula.Post();
        taula.Close();
    }
}

// PYVIR's rows in index order: kind, creator and NIF, then each total that is not zero.
QStringList FilesPYVIR(TM61Taula& parPYVIR, const QString& parCampClau)
{
    QStringList files;
    for (parPYVIR.First(); !parPYVIR.Eof(); parPYVIR.Next()) {
        QString fila = parPYVIR.FieldByName(parCampClau).AsString() + u' '
                       + QString::number(parPYVIR.FieldByName("L_NUMERO").AsInteger()) + u' '
                       + parPYVIR.FieldByName("L_NIF").AsString();
        for (const QString& camp : CampsTotalsPYVIR()) {
            const Money valor = parPYVIR.FieldByName(camp).AsMoney();
            if (!valor.isZero())
                fila += u' ' + camp.mid(2) + u'=' + valor.toString();
        }
        files << fila;
    }
    return files;
}

class Model111Accumulation : public ::testing::TestWithParam<std::tuple<Cas, Variant>> {
protected:
    static void SetUpTestSuite()
    {
        dades_ = new OldDataFixture;
        taules_ = new tTaulesNominaAntigues;
        EscriuTaulesNomines(*taules_);
        EspatllaImportTreballador1701();
    }
    static void TearDownTestSuite()
    {
        delete taules_;
        delete dades_;
    }

    void SetUp() override
    {
        ObreTaula(emp_, kSlotPYEMP);
        ObreTaula(per_, kSlotPYPER);
        ObreTaula(trx_, kSlotPYTRX);
        ObreTaula(sal_, kSlotPYSAL);
        AssignaTaula(tra_, kSlotPYTRA);
        tra_.Obre();
        tra_.ActivaIndexTemporal(QStringLiteral("STR(T_NUMEMP,3)+T_NIF+STR(T_NUMERO,5)"), 4);
    }
    void TearDown() override { AlliberaIndexTemporal(tra_); }

    static OldDataFixture* dades_;
    static tTaulesNominaAntigues* taules_;
    TM61Taula emp_, per_, trx_, sal_;
    TM61TaulaAmbTemporal tra_;
};

OldDataFixture* Model111Accumulation::dades_ = nullptr;
tTaulesNominaAntigues* Model111Accumulation::taules_ = nullptr;

TEST_P(Model111Accumulation, TotalsRowsOfTheReturn)
{
    const auto& [cas, variant] = GetParam();
    TM61TaulaAmbTemporal* pyvir = nullptr;
    ASSERT_TRUE(CreaTaulaAmbTemporalExclusiva(pyvir, QStringLiteral("PYVIR"), nullptr,
                                              variant.Salaris ? CampsPYVIRSAL() : CampsPYVIRTRX()));
    pyvir->ActivaIndexTemporal(variant.Salaris ? ClauPYVIRSAL() : ClauPYVIRTRX(), kTipusClauPYVIR);
    tPY111Comptats comptats;
    for (const int empresa : cas.Empreses) {
        ASSERT_TRUE(BuscaRegistre(emp_, "TAG1", {"E_NUMERO"}, {QString::number(empresa)})) << empresa;
        if (variant.Salaris)
            AcumulaRetencions111DeSAL(*pyvir, tra_, emp_, per_, sal_, empresa, cas.DarrerMes, 1, comptats);
        else
            AcumulaRetencions111DeTRX(*pyvir, tra_, emp_, per_, trx_, empresa, cas.DarrerMes, 1, comptats);
    }
    EXPECT_EQ(FilesPYVIR(*pyvir, variant.Salaris ? "L_CLV111" : "L_CLV110"), cas.Files);
    AlliberaIndexTemporal(*pyvir);
    AlliberaTaulaTemporal(pyvir);
}

INSTANTIATE_TEST_SUITE_P(Cases, Model111Accumulation, ::testing::Combine(::testing::ValuesIn(kCasos), ::testing::ValuesIn(kVariants)),
                         [](const ::testing::TestParamInfo<std::tuple<Cas, Variant>>& parInfo) {
                             return std::string(std::get<0>(parInfo.param).Nom) + "_" + std::get<1>(parInfo.param).Nom;
                         });

// An amount that does not read stops the company whose worker it is, with the table's message,
// and no other: every case above runs with it in the table.
TEST_F(Model111Accumulation, UnreadableAmountStopsOnlyItsCompany)
{
    for (const Variant& variant : kVariants) {
        TM61TaulaAmbTemporal* pyvir = nullptr;
        ASSERT_TRUE(CreaTaulaAmbTemporalExclusiva(pyvir, QStringLiteral("PYVIR"), nullptr,
                                                  variant.Salaris ? CampsPYVIRSAL() : CampsPYVIRTRX()));
        pyvir->ActivaIndexTemporal(variant.Salaris ? ClauPYVIRSAL() : ClauPYVIRTRX(), kTipusClauPYVIR);
        ASSERT_TRUE(BuscaRegistre(emp_, "TAG1", {"E_NUMERO"}, {QStringLiteral("17")}));
        tPY111Comptats comptats;
        QString missatge;
        try {
            if (variant.Salaris)
                AcumulaRetencions111DeSAL(*pyvir, tra_, emp_, per_, sal_, 17, 5, 1, comptats);
            else
                AcumulaRetencions111DeTRX(*pyvir, tra_, emp_, per_, trx_, 17, 5, 1, comptats);
        } catch (const EM61TaulaError& error) {
            missatge = error.Missatge();
        }
        EXPECT_TRUE(missatge.startsWith(QStringLiteral("El campo %1BREN_PDI de la tabla ").arg(QLatin1String(variant.Prefix))))
            << variant.Nom << ": " << missatge.toStdString();
        EXPECT_TRUE(missatge.endsWith(QStringLiteral("no contiene un importe válido: ***********"))) << missatge.toStdString();
        AlliberaIndexTemporal(*pyvir);
        AlliberaTaulaTemporal(pyvir);
    }
}

// The period kind of a company row, and the perceptor's months: a blank kind is quarterly, and a
// period reaching before January or past December sums only the months the row has.
TEST_F(Model111Accumulation, KindOfTheCompanyAndMonthsOfAPerceptor)
{
    for (const auto& [empresa, tipus] : {std::pair{1, "M"}, {2, "T"}, {3, "T"}, {4, "X"}}) {
        ASSERT_TRUE(BuscaRegistre(emp_, "TAG1", {"E_NUMERO"}, {QString::number(empresa)}));
        EXPECT_EQ(DonaClau110Empresa(emp_), QLatin1String(tipus)) << empresa;
    }
    per_.First();
    while (!per_.Eof() && per_.FieldByName("P_NUMERO").AsInteger() != 16)
        per_.Next();
    ASSERT_FALSE(per_.Eof());
    for (const auto& [primer, darrer, diners] : {std::tuple{-1, 1, "40"}, {11, 14, "77"}, {2, 11, "0"}, {5, 4, "0"}}) {
        tPY111Imports imports;
        SumaIRPFPerceptor(per_, primer, darrer, imports);
        EXPECT_EQ(imports.Diners, Money::fromString(QString::fromLatin1(diners))) << primer << ".." << darrer;
    }
}

}  // namespace
