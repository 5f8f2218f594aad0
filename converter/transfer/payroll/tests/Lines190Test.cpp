// The model 190 lines of one company NIF from an old payroll data set, the same workers and
// perceptors read from the accumulations of 2017 and from the salaries of 2018: what is copied
// into the work table, how rows group into lines, keys, relations, years of accrual, family
// counts, exempt income, the perceptors' lines and the one summary of the NIF.

#include "OldDataFixture.h"
#include "OldPayrollTables.h"

#include "PY190.CopiaCamps.h"
#include "PY190.Linies.h"
#include "PY190.Salaris.h"

#include "TemporaryTables.h"

#include "EngineBinding.h"

#include <QDate>
#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>

#include <cstring>

#include <optional>

#include <gtest/gtest.h>

namespace {

constexpr const char* kNIF190 = "B11111111";

// A monthly row of a case: worker, variation, company, period and amounts by suffix of the field
// name (BREN_PDI, RREN_PDI, ...); the contribution of the row as CotitzacioSS.
struct FilaMensual190 {
    int Treballador190;
    int Variacio;
    int Empresa;
    QString Periode;
    QMap<QString, QString> Imports;
};

struct Escenari190 {
    int Any;
    bool Salaris;
};

QString Data190(int parAny, const char* parMesDia)
{
    return QString::number(parAny) + u'-' + QLatin1String(parMesDia);
}

tFilaAntiga Treballador190(int parNumero, int parVariacio, int parEmpresa, const QString& parNIF, const QString& parNom,
                        tFilaAntiga parMes = {})
{
    parMes.insert("T_NUMERO", QString::number(parNumero));
    parMes.insert("T_NUMVAR", QString::number(parVariacio));
    parMes.insert("T_NUMEMP", QString::number(parEmpresa));
    parMes.insert("T_NIF", parNIF);
    parMes.insert("T_NOMBRE", parNom);
    if (!parMes.contains("T_NUMCON"))
        parMes.insert("T_NUMCON", "1");
    return parMes;
}

QList<tFilaAntiga> Treballadors190(int parAny)
{
    const QString any = QString::number(parAny);
    return {
        // Aged 50 with children of 1, 10 and 30, all counted whole.
        Treballador190(1, 999, 1, "11111111H", "UNO",
                    {{"T_LOCALIDA", "08012 BARCELONA"}, {"T_F_NACI", Data190(parAny - 50, "06-01")},
                     {"T_ANYHIJ01", QString::number(parAny - 1)}, {"T_ANYHIJ02", QString::number(parAny - 10)},
                     {"T_ANYHIJ03", QString::number(parAny - 30)}, {"T_DIVHIJ01", "1"}, {"T_DIVHIJ02", "1"},
                     {"T_DIVHIJ03", "1"}, {"T_SITU_PER", "2"}, {"T_NIF_CONY", "1234567"}}),
        // Belongs to company 2 although his row says company 1.
        Treballador190(2, 999, 2, "22222222J", "DOS"),
        Treballador190(3, 999, 2, "33333333P", "TRES", {{"T_LOCALIDA", "BARCELONA"}}),
        Treballador190(4, 999, 1, "44444444A", "CUATRO",
                    {{"T_CLV_CONT", "999"}, {"T_NOM_CONT", "ADMINISTRADOR"}, {"T_POR_REFI", "35"}}),
        // A short contract to 30 June followed by a general one on 1 July, and on 2 July.
        Treballador190(5, 1, 1, "55555555K", "CINCO",
                    {{"T_CT_INF_1", "S"}, {"T_F_ALTA", Data190(parAny, "01-01")}, {"T_F_BAJA", Data190(parAny, "06-30")}}),
        Treballador190(5, 2, 1, "55555555K", "CINCO", {{"T_F_ALTA", Data190(parAny, "07-01")}}),
        Treballador190(6, 1, 1, "66666666Q", "SEIS",
                    {{"T_CT_INF_1", "S"}, {"T_F_ALTA", Data190(parAny, "01-01")}, {"T_F_BAJA", Data190(parAny, "06-30")}}),
        Treballador190(6, 2, 1, "66666666Q", "SEIS", {{"T_F_ALTA", Data190(parAny, "07-02")}}),
        Treballador190(7, 999, 1, "77777777B", "SIETE", {{"T_CO_COTIZ", "A"}}),
        // A leaver of the year with a severance concept and a class P concept.
        Treballador190(8, 999, 1, "88888888Y", "OCHO", {{"T_F_BAJA", Data190(parAny, "05-31")}, {"T_NUMCON", "8"}}),
        // His contributions are the accumulation's own, or the settlements' for a salary without one.
        Treballador190(9, 999, 1, "12121212N", "NUEVE"),
    };
}

QList<FilaMensual190> FilesMensuals190()
{
    return {
        {1, 999, 1, "01", {{"BREN_PDI", "1000"}, {"RREN_PDI", "150"}, {"MES_IRPF", "1"}, {"CotitzacioSS", "60"}}},
        {1, 999, 1, "AA", {{"BREN_PDI", "200"}, {"RREN_PDI", "30"}}},
        {1, 999, 1, "0", {{"BREN_PDI", "999"}}},
        {2, 999, 1, "01", {{"BREN_PDI", "700"}}},
        {3, 999, 2, "01", {{"BREN_PDI", "500"}}},
        {3, 999, 2, "AA", {{"BREN_PDI", "50"}}},
        {4, 999, 1, "01", {{"BREN_PDI", "2000"}, {"RREN_PDI", "700"}}},
        {5, 1, 1, "03", {{"BREN_PDI", "100"}}},
        {5, 2, 1, "08", {{"BREN_PDI", "300"}}},
        {6, 1, 1, "03", {{"BREN_PDI", "110"}}},
        {6, 2, 1, "08", {{"BREN_PDI", "310"}}},
        {7, 999, 1, "02", {{"BREN_PDI", "400"}}},
        {8, 999, 1, "05",
         {{"BREN_PDI", "900"}, {"BEXENTA", "300"}, {"VUNIT1", "100"}, {"CANT1", "1"}, {"VUNIT2", "50"}, {"CANT2", "2"}}},
        {9, 999, 1, "04", {{"BREN_PDI", "800"}, {"CotitzacioLiquidacions", "25"}}},
    };
}

QList<tFilaAntiga> Mensuals190(const Escenari190& parEscenari)
{
    const QString p = parEscenari.Salaris ? QStringLiteral("S_") : QStringLiteral("A_");
    QList<tFilaAntiga> files;
    for (const FilaMensual190& fila : FilesMensuals190()) {
        tFilaAntiga f{{p + "NUMERO", QString::number(fila.Treballador190)},
                      {p + "NUMVAR", QString::number(fila.Variacio)},
                      {p + "NUMEMP", QString::number(fila.Empresa)},
                      {parEscenari.Salaris ? "S_PERIODO" : "A_MESNORM", fila.Periode}};
        for (auto it = fila.Imports.begin(); it != fila.Imports.end(); ++it) {
            if (it.key() == QLatin1String("CotitzacioSS"))
                f.insert(parEscenari.Salaris ? "S_RETCC_M" : "A_RETCC", it.value());
            else if (it.key() == QLatin1String("CotitzacioLiquidacions"))
                f.insert(parEscenari.Salaris ? "S_RETCC_M" : "A_RETDES", parEscenari.Salaris ? "0" : it.value());
            else
                f.insert(p + it.key(), it.value());
        }
        files << f;
    }
    return files;
}

// One line of REGIS as the assertions read it.
QString Linia190(TM61Taula& parREGIS)
{
    const auto t = [&parREGIS](const char* parCamp) { return parREGIS.FieldByName(QString::fromLatin1(parCamp)).AsString(); };
    const auto m = [&parREGIS](const char* parCamp) { return parREGIS.FieldByName(QString::fromLatin1(parCamp)).AsMoney().toString(); };
    return QStringList{t("L_NIFTRA"), t("L_ESPERCEP").isEmpty() ? "-" : t("L_ESPERCEP"), t("L_CLVPERC") + t("L_SUBCLAVE"),
                       t("L_ANODEVEN"), t("L_RELACION").isEmpty() ? "-" : t("L_RELACION"), m("L_IMP_DIN"), m("L_RET_DIN"),
                       m("L_IMP_ESP"), t("L_CODPOS").isEmpty() ? "--" : t("L_CODPOS")}
        .join(u'|');
}

class Lines190 : public ::testing::TestWithParam<Escenari190> {
protected:
    QString Prefix() const { return GetParam().Salaris ? QStringLiteral("S_") : QStringLiteral("A_"); }
    QString CampPeriode() const { return GetParam().Salaris ? QStringLiteral("S_PERIODO") : QStringLiteral("A_MESNORM"); }
    // Worker 1's January, the first row of the copy, made the monthly table's current row (at its
    // end when it has none).
    void SituaGenerTreballador1()
    {
        for (mensuals_.First(); !mensuals_.Eof(); mensuals_.Next())
            if (mensuals_.FieldByName(Prefix() + "NUMERO").AsInteger() == 1 && mensuals_.FieldByName(CampPeriode()).AsString() == "01")
                return;
    }

    // A concept of the work table's current row (VUNIT, CANT): the work table's field where it
    // holds them (the accumulations), else read from the salary record the row names.
    Money ConcepteCopiat(const QString& parCamp)
    {
        if (treball_->FieldNames().contains(parCamp))
            return treball_->FieldByName(parCamp).AsMoney();
        VesARegistre(mensuals_, long(treball_->FieldByName(QStringLiteral("S_REGSAL")).AsInteger()));
        for (const tTRCampLlista& forma : ConceptesSANIF())
            if (parCamp == QLatin1String(forma.Nom))
                return ImportComCopiat190(mensuals_.FieldByName(parCamp), forma, *treball_);
        ADD_FAILURE() << "no concept " << parCamp.toStdString();
        return Money();
    }
    // What a copied field of the current row holds: its bytes where the work table holds it, else
    // the amount those bytes read as, read where the concept is now read.
    void EsperaCopiat(const QString& parCamp, const QByteArray& parBytes, const std::string& parCas = {})
    {
        if (treball_->FieldNames().contains(parCamp))
            EXPECT_EQ(treball_->FieldByName(parCamp).AsBytes(), parBytes) << parCamp.toStdString() << " " << parCas;
        else
            EXPECT_EQ(ConcepteCopiat(parCamp), Money::fromString(QString::fromLatin1(parBytes).trimmed()))
                << parCamp.toStdString() << " " << parCas;
    }

    void SetUp() override
    {
        const Escenari190& e = GetParam();
        const QString any = QString::number(e.Any);
        taules_.Taula(kSlotPYINI, {{{"I_EJERCIC", any}, {"I_NUM_ANT", "-1"}, {"I_VERDAT", "18.A"}}});
        taules_.Taula(kSlotPYEMP, {{{"E_NUMERO", "1"}, {"E_NIF", kNIF190}, {"E_CALC_AT", "D"}},
                                   {{"E_NUMERO", "2"}, {"E_NIF", kNIF190}},
                                   {{"E_NUMERO", "3"}, {"E_NIF", "B33333333"}}});
        taules_.Taula(kSlotPYTRA, Treballadors190(e.Any));
        taules_.Taula(e.Salaris ? kSlotPYSAL : kSlotPYTRX, Mensuals190(e));
        taules_.Taula(kSlotPYCON, {{{"C_CLAVE", "C"}, {"C_NUMERO", "8"}, {"C_CLARE1", "I"}, {"C_CLARE2", "IP"}}});
        taules_.Taula(kSlotPYINT, {});
        // The settlement lines of worker 9's April: his share of concept 998 in the two lines.
        taules_.Taula(kSlotPYLCS, {{{"L_ORIGEN", "I"}, {"L_TRAB", "9"}, {"L_NUMVAR", "999"}, {"L_PER_LIQ", "04"},
                                    {"L_TIP_LIQ", "L00"}, {"L_CODIGO", "998"}, {"L_CUOTATRA", "20"}},
                                   {{"L_ORIGEN", "I"}, {"L_TRAB", "9"}, {"L_NUMVAR", "999"}, {"L_PER_LIQ", "04"},
                                    {"L_TIP_LIQ", "L00"}, {"L_CODIGO", "998"}, {"L_CUOTATRA", "5"}},
                                   {{"L_ORIGEN", "I"}, {"L_TRAB", "9"}, {"L_NUMVAR", "999"}, {"L_PER_LIQ", "04"},
                                    {"L_TIP_LIQ", "L00"}, {"L_CODIGO", "001"}, {"L_CUOTATRA", "99"}}});
        taules_.Taula(kSlotPYPER,
                      {{{"P_NUMERO", "1"}, {"P_NUMEMP", "1"}, {"P_NIF", "99999999R"}, {"P_NOMBRE", "PERCEPTOR"},
                        {"P_LOCALIDA", "08012 BARCELONA"}, {"P_CLV_IRPF", "G"}, {"P_SUBCLAVE", "1"}, {"P_BR_PDI1", "100"},
                        {"P_RR_PDI1", "15"}},
                       {{"P_NUMERO", "2"}, {"P_NUMEMP", "2"}, {"P_NIF", "99999999R"}, {"P_NOMBRE", "PERCEPTOR"},
                        {"P_CLV_IRPF", "G"}, {"P_SUBCLAVE", "1"}, {"P_BR_PDI3", "50"}, {"P_RR_PDI3", "7.5"}},
                       {{"P_NUMERO", "3"}, {"P_NUMEMP", "1"}, {"P_NOMBRE", "SIN NIF"}, {"P_CLV_IRPF", "G"},
                        {"P_SUBCLAVE", "1"}, {"P_BR_PDI1", "80"}},
                       {{"P_NUMERO", "4"}, {"P_NUMEMP", "1"}, {"P_NIF", "98989898H"}, {"P_NOMBRE", "A CERO"},
                        {"P_CLV_IRPF", "G"}, {"P_SUBCLAVE", "1"}},
                       {{"P_NUMERO", "5"}, {"P_NUMEMP", "3"}, {"P_NIF", "97979797L"}, {"P_NOMBRE", "OTRA EMPRESA"},
                        {"P_CLV_IRPF", "G"}, {"P_SUBCLAVE", "1"}, {"P_BR_PDI1", "10"}}});
        taules_.Escriu();
        for (auto [taula, slot] : {std::pair{&ini_, kSlotPYINI}, {&emp_, kSlotPYEMP}, {&tra_, kSlotPYTRA},
                                   {&mensuals_, e.Salaris ? kSlotPYSAL : kSlotPYTRX}, {&con_, kSlotPYCON},
                                   {&int_, kSlotPYINT}, {&lcs_, kSlotPYLCS}, {&per_, kSlotPYPER}})
            ObreTaula(*taula, slot);
        fitxersAbans_ = FitxersCarpeta();
        CreaTaulesTreball();
    }
    void TearDown() override
    {
        AlliberaTaulesTreball();
        EXPECT_EQ(FitxersCarpeta(), fitxersAbans_) << "the work tables leave no file behind";
    }
    QStringList FitxersCarpeta() const { return QFileInfo(dades_.Local(QStringLiteral("X"))).dir().entryList(QDir::Files); }
    // The three work tables of the import, empty, as the import makes them.
    void CreaTaulesTreball()
    {
        taulesTreball_.emplace(GetParam().Salaris);
        treball_ = &taulesTreball_->Origen();
        prnif_ = &taulesTreball_->PRNIF();
        regis_ = &taulesTreball_->REGIS();
    }
    void AlliberaTaulesTreball()
    {
        treball_ = prnif_ = regis_ = nullptr;
        taulesTreball_.reset();
    }

    void Copia()
    {
        if (GetParam().Salaris)
            CopiaSalarisNIF(kNIF190, mensuals_, ini_, *treball_, tra_, registresTra_, emp_);
        else
            CopiaAcumulacionsNIF190(kNIF190, mensuals_, ini_, emp_, tra_, registresTra_, *treball_);
        CopiaPerceptorsNIF190(per_, emp_, *prnif_);
    }
    void Calcula()
    {
        const tTaules190 taules{*treball_, *prnif_, iniAnt_, traAnt_, intAnt_, ini_, per_, int_, tra_, registresTra_, emp_, con_,
                                &lcs_, GetParam().Salaris ? &mensuals_ : nullptr, resums_, *regis_};
        if (GetParam().Salaris)
            CalculaFiguresSalaris(kNIF190, taules);
        else
            ImportaLinies190NIF(kNIF190, taules);
    }
    QStringList Linies()
    {
        QStringList linies;
        for (regis_->First(); !regis_->Eof(); regis_->Next())
            linies << Linia190(*regis_);
        return linies;
    }
    bool SituaLinia(const QString& parNIF, const QString& parClau)
    {
        for (regis_->First(); !regis_->Eof(); regis_->Next())
            if (regis_->FieldByName("L_NIFTRA").AsString() == parNIF
                && regis_->FieldByName("L_CLVPERC").AsString() + regis_->FieldByName("L_SUBCLAVE").AsString() == parClau)
                return true;
        return false;
    }

    OldDataFixture dades_;
    tTaulesNominaAntigues taules_;
    TM61Taula ini_, emp_, tra_, mensuals_, con_, int_, lcs_, per_, iniAnt_, traAnt_, intAnt_;
    QStringList fitxersAbans_;
    std::optional<tTaulesTreball190> taulesTreball_;
    TM61TaulaAmbTemporal *treball_ = nullptr, *prnif_ = nullptr, *regis_ = nullptr;
    std::vector<tResum190> resums_;
    tRegistresTreballador190 registresTra_;
};

// The work table's rows as worker NIF, marks, period and amount.
QStringList FilesCopiades190(TM61Taula& parTreball, bool parSalaris)
{
    const QString p = parSalaris ? QStringLiteral("S_") : QStringLiteral("A_");
    const QString periode = parSalaris ? QStringLiteral("S_PERIODO") : QStringLiteral("A_MESNORM");
    QStringList copiats;
    for (parTreball.First(); !parTreball.Eof(); parTreball.Next())
        copiats << QStringList{parTreball.FieldByName(p + "NIFTRA").AsString(), parTreball.FieldByName(p + "CT_INF_1").AsString(),
                               parTreball.FieldByName(p + "ADMINIST").AsString(), parTreball.FieldByName(periode).AsString(),
                               parTreball.FieldByName(p + "BREN_PDI").AsMoney().toString()}
                       .join(u'|');
    return copiats;
}

// Period "0" and the row of another company's worker are left out; arrears are copied.
const QStringList kFilesCopiades190{"11111111H|N|N|01|1000", "11111111H|N|N|AA|200", "12121212N|N|N|04|800", "33333333P|N|N|01|500",
                                    "33333333P|N|N|AA|50", "44444444A|N|S|01|2000", "55555555K|N|N|08|300",
                                    "55555555K|S|N|03|100", "66666666Q|N|N|08|310", "66666666Q|S|N|03|110",
                                    "77777777B|N|N|02|400", "88888888Y|N|N|05|900"};

TEST_P(Lines190, TheNIFsRowsAreCopiedWithTheirMarks)
{
    Copia();
    EXPECT_EQ(FilesCopiades190(*treball_, GetParam().Salaris), kFilesCopiades190);
}

// A second record of a worker's number and variation, after every other in the file: his rows
// take the marks of the first, which the seek by number and variation finds, also when the
// record of the worker of the rows before his is the one before it in the workers' tag.
TEST_P(Lines190, AWorkerOfTwoRecordsTakesTheMarksOfTheFirst)
{
    // Worker 3 is sought from another's record; worker 7's rows follow worker 6's.
    for (const int numero : {3, 7}) {
        tra_.Append();
        tra_.FieldByName("T_NUMERO").SetAsInteger(numero);
        tra_.FieldByName("T_NUMVAR").SetAsInteger(999);
        tra_.FieldByName("T_NUMEMP").SetAsInteger(numero == 3 ? 2 : 1);
        tra_.FieldByName("T_NIF").SetAsString(QStringLiteral("0000000%1T").arg(numero));
        tra_.Post();
    }
    Copia();
    EXPECT_EQ(FilesCopiades190(*treball_, GetParam().Salaris), kFilesCopiades190);
}

// The engine's move over the records, failing once on the workers' table, as when another
// program holds its file for a moment.
DATA4* gTreballadorsQueFallen = nullptr;
Fn_d4skip gSaltMotor = nullptr;

int SaltQueFallaUnCop(DATA4* parDades, long parSalts)
{
    if (parDades == gTreballadorsQueFallen) {
        gTreballadorsQueFallen = nullptr;
        return e4read;
    }
    return gSaltMotor(parDades, parSalts);
}

// The move to the workers' next record failing once leaves the worker to the seek, which tries
// again: the rows are copied all the same.
TEST_P(Lines190, AWorkerWhoseNextRecordCannotBeReadIsSought)
{
    TW14PtrCBDLL& binding = tra_.Binding();
    struct Restaura {
        TW14PtrCBDLL& Binding;
        ~Restaura() { Binding.d4skip = gSaltMotor; }
    } restaura{binding};
    gSaltMotor = binding.d4skip;
    gTreballadorsQueFallen = tra_.DadesMotor();
    binding.d4skip = SaltQueFallaUnCop;
    Copia();
    EXPECT_EQ(gTreballadorsQueFallen, nullptr) << "the workers' table was never moved";
    EXPECT_EQ(FilesCopiades190(*treball_, GetParam().Salaris), kFilesCopiades190);
}

TEST_P(Lines190, TheCopiedNumbersReadAsTheAmountsTheRowsHold)
{
    const QString p = GetParam().Salaris ? QStringLiteral("S_") : QStringLiteral("A_");
    // The first row's numbers in the forms other programs leave: no decimals, more decimals
    // than the field keeps (rounded, half away from zero), a minus, a blank.
    const auto situaPrimera = [&] {
        SituaGenerTreballador1();
        ASSERT_FALSE(mensuals_.Eof()) << "no January row of worker 1";
    };
    situaPrimera();
    mensuals_.Edit();
    mensuals_.FieldByName(p + "BREN_PDI").SetAsString(QStringLiteral("1000"));
    mensuals_.FieldByName(p + "RREN_PDI").SetAsString(QStringLiteral("0.125"));
    mensuals_.FieldByName(p + "BEXENTA").SetAsString(QStringLiteral("-7.5"));
    mensuals_.FieldByName(p + "VUNIT1").SetAsString(QString());
    mensuals_.Post();
    Copia();
    treball_->First();
    ASSERT_FALSE(treball_->Eof());
    const auto importCopiat = [&](const char* parCamp) { return treball_->FieldByName(p + parCamp).AsMoney(); };
    EXPECT_EQ(importCopiat("BREN_PDI"), Money::fromString(u"1000"));
    EXPECT_EQ(importCopiat("RREN_PDI"), Money::fromString(u"0.13"));
    EXPECT_EQ(importCopiat("BEXENTA"), Money::fromString(u"-7.5"));
    EXPECT_TRUE(ConcepteCopiat(p + "VUNIT1").isZero());
    if (!GetParam().Salaris)
        EXPECT_FALSE(treball_->FieldByName(p + "VUNIT1").IsEmpty());

    // An overflowed amount is refused with the table that holds it, not copied.
    situaPrimera();
    mensuals_.Edit();
    mensuals_.FieldByName(p + "BREN_PDI").SetAsBytes(QByteArray(11, '*'));
    mensuals_.Post();
    try {
        Copia();
        FAIL() << "an overflowed amount was copied";
    } catch (const EM61TaulaError& e) {
        EXPECT_TRUE(e.Missatge().contains(p + "BREN_PDI")) << e.Missatge().toStdString();
        EXPECT_TRUE(e.Missatge().contains(GetParam().Salaris ? "PYSAL" : "PYTRX", Qt::CaseInsensitive)) << e.Missatge().toStdString();
    }
}

TEST_P(Lines190, TheCopiedNumbersAreStoredAsTheEngineStoresAnAmount)
{
    const QString p = Prefix();
    SituaGenerTreballador1();
    ASSERT_FALSE(mensuals_.Eof());
    mensuals_.Edit();
    mensuals_.FieldByName(p + "BREN_PDI").SetAsString(QStringLiteral("1000"));
    mensuals_.FieldByName(p + "RREN_PDI").SetAsString(QStringLiteral("-7.5"));
    mensuals_.Post();
    Copia();
    // Right-aligned in the field's width, and a blank number (every row's first concept) as the
    // zero of its decimals, in the first row copied and in each later one.
    treball_->First();
    ASSERT_FALSE(treball_->Eof());
    EXPECT_EQ(treball_->FieldByName(p + "BREN_PDI").AsBytes(), QByteArray("       1000"));
    EXPECT_EQ(treball_->FieldByName(p + "RREN_PDI").AsBytes(), QByteArray("      -7.5"));
    int files = 0;
    for (; !treball_->Eof(); treball_->Next(), ++files)
        EsperaCopiat(p + "VUNIT18", "      0.0000", std::to_string(files));
    EXPECT_GT(files, 2);
}

TEST_P(Lines190, ACopiedRowStoresWhatEachFieldsAssignmentStores)
{
    const QString p = Prefix();
    SituaGenerTreballador1();
    ASSERT_FALSE(mensuals_.Eof());
    // Bytes other programs leave, amid fields that lie side by side in both layouts: each is
    // stored as its own assignment stores it, and its neighbours keep theirs.
    struct tCas {
        QString Camp;
        QByteArray Guardat, Copiat;
    };
    QList<tCas> casos{{p + "VUNIT3", "12.5        ", "        12.5"}, {p + "VUNIT4", "\t           ", "      0.0000"},
                      {p + "VUNIT5", "      100.25", "      100.25"}, {p + "CANT3", "  0.125", "   0.13"},
                      {p + "CANT4", "  -3   ", "     -3"},           {p + "CANT5", "      5", "      5"}};
    // A field of another width in the work table.
    if (GetParam().Salaris)
        casos.append({QStringLiteral("S_P_ENF_DI"), " 12", " 12.00"});
    // Texts whose bytes are not plain ASCII go through the text assignment.
    const QList<std::pair<QString, QByteArray>> textos{{CampPeriode(), "1\t"}};
    const auto escriuBytes = [&](const QString& parCamp, const QByteArray& parBytes) {
        ASSERT_EQ(mensuals_.FieldByName(parCamp).Size(), parBytes.size()) << parCamp.toStdString();
        std::memcpy(mensuals_.Binding().f4ptr(mensuals_.DonaCampMotor(parCamp)), parBytes.constData(), size_t(parBytes.size()));
    };
    // A number left blank in every row.
    for (mensuals_.First(); !mensuals_.Eof(); mensuals_.Next()) {
        mensuals_.Edit();
        mensuals_.FieldByName(p + "VUNIT6").SetAsString(QString());
        escriuBytes(p + "VUNIT6", QByteArray(12, ' '));
        mensuals_.Post();
    }
    SituaGenerTreballador1();
    mensuals_.Edit();
    mensuals_.FieldByName(p + "VUNIT1").SetAsString(QString());
    for (const tCas& cas : casos)
        escriuBytes(cas.Camp, cas.Guardat);
    for (const auto& [camp, bytes] : textos)
        escriuBytes(camp, bytes);
    mensuals_.Post();
    Copia();
    treball_->First();
    ASSERT_FALSE(treball_->Eof());
    for (const tCas& cas : casos)
        EsperaCopiat(cas.Camp, cas.Copiat);
    ASSERT_EQ(treball_->FieldByName(p + "NUMERO").AsInteger(), 1);
    for (const auto& [camp, bytes] : textos) {
        const QByteArray copiat = treball_->FieldByName(camp).AsBytes();
        treball_->Edit();
        treball_->FieldByName(camp).SetAsString(QString::fromLatin1(bytes));
        EXPECT_EQ(copiat, treball_->FieldByName(camp).AsBytes()) << camp.toStdString();
        treball_->Cancel();
    }
    // A number left blank is stored as its assignment of zero in every row, not only the first.
    int files = 0;
    for (treball_->First(); !treball_->Eof(); treball_->Next(), ++files)
        EsperaCopiat(p + "VUNIT6", "      0.0000", std::to_string(files));
    EXPECT_GE(files, 2);
}

// Rows whose fields repeat the bytes of the row copied before them, beside fields that change
// from row to row, in forms the copy must assign again: every row stores what each field's
// assignment stores, whether its neighbours changed or not.
TEST_P(Lines190, RowsRepeatingTheBytesOfTheRowBeforeStoreWhatEachAssignmentStores)
{
    const QString p = Prefix();
    const auto escriuBytes = [&](const QString& parCamp, const QByteArray& parBytes) {
        ASSERT_EQ(mensuals_.FieldByName(parCamp).Size(), parBytes.size()) << parCamp.toStdString();
        std::memcpy(mensuals_.Binding().f4ptr(mensuals_.DonaCampMotor(parCamp)), parBytes.constData(), size_t(parBytes.size()));
    };
    // (field, bytes of the rows of even periods, of the others, stored for even, for the others)
    struct tCas {
        QString Camp;
        QByteArray Parell, Senar, CopiatParell, CopiatSenar;
    };
    QList<tCas> casos{{p + "VUNIT3", "12.5        ", "12.5        ", "        12.5", "        12.5"},
                            {p + "VUNIT4", "12.5        ", "\t           ", "        12.5", "      0.0000"},
                            {p + "VUNIT5", "      100.25", "      100.25", "      100.25", "      100.25"},
                            {p + "VUNIT6", "            ", "       7.125", "      0.0000", "       7.125"},
                            {p + "CANT3", "  0.125", "  0.125", "   0.13", "   0.13"},
                            {p + "CANT4", "  -3   ", "      5", "     -3", "      5"}};
    // Fields of another width in the work table: the one repeated, the other changing.
    if (GetParam().Salaris) {
        casos.append({QStringLiteral("S_P_ENF_DI"), " 12", " 12", " 12.00", " 12.00"});
        casos.append({QStringLiteral("S_P_ENFADI"), " 12", "  7", " 12.00", "  7.00"});
    }
    const auto parell = [](const QString& parPeriode) { return m61::TexteAEnter(parPeriode) % 2 == 0; };
    // Besides, one concept of each row by its record holds a number written to the left, the
    // others blank: from one row to the next only one or two fields change, anywhere in the row.
    QStringList conceptes;
    for (int n = 7; n <= 18; ++n)
        conceptes << p + QStringLiteral("VUNIT%1").arg(n);
    for (int n = 5; n <= 18; ++n)
        conceptes << p + QStringLiteral("CANT%1").arg(n);
    const auto concepte = [&](qint64 parRegistre) { return conceptes.at(qsizetype(parRegistre * 7 % conceptes.size())); };
    const auto esquerra = [&](const QString& parCamp) {
        return QByteArray("9").leftJustified(mensuals_.FieldByName(parCamp).Size(), ' ');
    };
    for (mensuals_.First(); !mensuals_.Eof(); mensuals_.Next()) {
        const bool esParell = parell(mensuals_.FieldByName(CampPeriode()).AsString());
        mensuals_.Edit();
        mensuals_.FieldByName(p + "VUNIT1").SetAsString(QString());
        for (const tCas& cas : casos)
            escriuBytes(cas.Camp, esParell ? cas.Parell : cas.Senar);
        const QString propi = concepte(DonaRecNo(mensuals_));
        for (const QString& camp : conceptes)
            escriuBytes(camp, camp == propi ? esquerra(camp) : QByteArray(mensuals_.FieldByName(camp).Size(), ' '));
        mensuals_.Post();
    }
    // The record each copied row came from, by worker and period.
    QHash<QString, qint64> registres;
    const auto clau = [&](TM61Taula& parTaula) {
        return QStringList{parTaula.FieldByName(p + "NUMERO").AsString(), parTaula.FieldByName(p + "NUMVAR").AsString(),
                           parTaula.FieldByName(p + "NUMEMP").AsString(), parTaula.FieldByName(CampPeriode()).AsString()}
            .join(u'|');
    };
    for (mensuals_.First(); !mensuals_.Eof(); mensuals_.Next()) {
        EXPECT_FALSE(registres.contains(clau(mensuals_))) << clau(mensuals_).toStdString();
        registres.insert(clau(mensuals_), DonaRecNo(mensuals_));
    }
    Copia();
    int parells = 0, senars = 0;
    for (treball_->First(); !treball_->Eof(); treball_->Next()) {
        const QString periode = treball_->FieldByName(CampPeriode()).AsString();
        const bool esParell = parell(periode);
        (esParell ? parells : senars)++;
        for (const tCas& cas : casos)
            EsperaCopiat(cas.Camp, esParell ? cas.CopiatParell : cas.CopiatSenar, periode.toStdString());
        ASSERT_TRUE(registres.contains(clau(*treball_))) << clau(*treball_).toStdString();
        const QString propi = concepte(registres.value(clau(*treball_)));
        for (const QString& camp : conceptes)
            EXPECT_EQ(ConcepteCopiat(camp), camp == propi ? Money(9) : Money())
                << camp.toStdString() << " " << clau(*treball_).toStdString();
    }
    EXPECT_GE(parells, 2);
    EXPECT_GE(senars, 2);
}

// Once a blank number was stored as its zero, a later row's number of the same field that ends
// in blanks is still that number: only blanks alone take the zero's bytes.
TEST_P(Lines190, ANumberEndingInBlanksAfterABlankOneIsCopiedAsItsNumber)
{
    const QString p = Prefix();
    const QString camp = p + "VUNIT6";
    // Worker 1, copied first, leaves it blank; the even workers hold a number written to the left.
    for (mensuals_.First(); !mensuals_.Eof(); mensuals_.Next()) {
        const bool parell = mensuals_.FieldByName(p + "NUMERO").AsInteger() % 2 == 0;
        mensuals_.Edit();
        mensuals_.FieldByName(camp).SetAsString(QString());
        const QByteArray bytes = parell ? QByteArray("12.5        ") : QByteArray(12, ' ');
        ASSERT_EQ(mensuals_.FieldByName(camp).Size(), bytes.size());
        std::memcpy(mensuals_.Binding().f4ptr(mensuals_.DonaCampMotor(camp)), bytes.constData(), size_t(bytes.size()));
        mensuals_.Post();
    }
    Copia();
    int parells = 0, senars = 0;
    for (treball_->First(); !treball_->Eof(); treball_->Next()) {
        const bool parell = treball_->FieldByName(p + "NUMERO").AsInteger() % 2 == 0;
        (parell ? parells : senars)++;
        EsperaCopiat(camp, parell ? QByteArray("        12.5") : QByteArray("      0.0000"),
                     std::to_string(treball_->FieldByName(p + "NUMERO").AsInteger()));
    }
    EXPECT_GE(parells, 2);
    EXPECT_GE(senars, 2);
}

TEST_P(Lines190, AWorkRowsAmountReadFromItsBytesIsTheAmountTheFieldHolds)
{
    Copia();
    treball_->First();
    ASSERT_FALSE(treball_->Eof());
    const QString camp = (GetParam().Salaris ? QStringLiteral("S_") : QStringLiteral("A_")) + QStringLiteral("BREN_PDI");
    // Plain numbers, forms only the general reading takes, and what is no amount.
    const char* casos[] = {"1000", "-7.5", "0.01", "-0", "12345678.12", "0.12345", "+5", "5.", ".5", "1e3", "",
                           "  12 ", "1 2", "--1", "***", "\t3", "           ", "          \t", " \t ", " -", "- ", "0          "};
    for (const char* cas : casos) {
        SCOPED_TRACE(cas);
        treball_->Edit();
        TM61Camp import = treball_->FieldByName(camp);
        import.SetAsBytes(QByteArray(cas));
        std::optional<Money> esperat;
        try {
            esperat = import.AsMoney();
        } catch (const EM61TaulaError&) {
        }
        if (esperat)
            EXPECT_EQ(ImportCamp190(import), *esperat);
        else
            EXPECT_THROW(ImportCamp190(import), EM61TaulaError);
        treball_->Cancel();
    }
}

TEST_P(Lines190, AWorkRowsWholeNumberReadFromItsBytesIsTheNumberTheFieldHolds)
{
    Copia();
    treball_->First();
    ASSERT_FALSE(treball_->Eof());
    const QString p = GetParam().Salaris ? QStringLiteral("S_") : QStringLiteral("A_");
    // Plain whole numbers, forms only the general reading takes, and what is no number.
    const char* casos[] = {"1000", "-7", "00012", "-0", "+5", "7.5", "-7.5", "5.", "1e3", "", "  12 ",
                           "1 2", "--1", "***", "\t3", "12-", "123456789012", "-12345678901"};
    // A number with decimals of the work table, or where the work table leaves the concepts, of
    // the salary record the first row was copied from.
    if (!treball_->FieldNames().contains(p + QStringLiteral("VUNIT1")))
        ConcepteCopiat(p + QStringLiteral("VUNIT1"));
    const std::pair<TM61Taula*, QString> camps[] = {
        {treball_, p + QStringLiteral("NUMERO")},
        {treball_->FieldNames().contains(p + QStringLiteral("VUNIT1")) ? static_cast<TM61Taula*>(treball_) : &mensuals_,
         p + QStringLiteral("VUNIT1")}};
    for (const auto& [taula, camp] : camps) {
        for (const char* cas : casos) {
            SCOPED_TRACE(camp.toStdString() + " '" + cas + "'");
            taula->Edit();
            TM61Camp numero = taula->FieldByName(camp);
            if (qsizetype(std::strlen(cas)) > numero.Size()) {
                taula->Cancel();
                continue;
            }
            numero.SetAsBytes(QByteArray(cas));
            EXPECT_EQ(EnterCamp190(numero), numero.AsInteger());
            taula->Cancel();
        }
    }
}

// The mark "S" and the period "0" that the copy leaves out, told from a field's bytes: the mark
// the field holds, and its text without the blanks around it.
TEST_P(Lines190, AWorkRowsMarkAndPeriodReadFromTheirBytesAreWhatTheFieldsHold)
{
    Copia();
    treball_->First();
    ASSERT_FALSE(treball_->Eof());
    const QString p = GetParam().Salaris ? QStringLiteral("S_") : QStringLiteral("A_");
    // The letters, others, blanks and control bytes around them, bytes beyond ASCII, and what
    // only a wider field holds.
    const QByteArray casos[] = {"S",   "N",   " ",   "",     "s",    "\xd3", "S ",   " S",     "SS",     "S\t", "S        ",
                                "0",   " 0",  "0 ",  "00",   "\t0", "0\x01", "O",   "\xd3" "0", "0\xa0", "10", "  0      "};
    for (const QString& camp : {p + QStringLiteral("CT_INF_1"), p + QStringLiteral("NIFTRA"), CampPeriode()}) {
        for (const QByteArray& cas : casos) {
            SCOPED_TRACE(camp.toStdString() + " '" + cas.toStdString() + "'");
            treball_->Edit();
            TM61Camp marca = treball_->FieldByName(camp);
            if (cas.size() > marca.Size()) {
                treball_->Cancel();
                continue;
            }
            marca.SetAsBytes(cas);
            EXPECT_EQ(EsMarcaS190(marca), marca.AsString() == QLatin1String("S"));
            EXPECT_EQ(EsTextSenseBlancs190(marca, QLatin1StringView("0")), m61::TreuEspais(marca.AsString()) == QLatin1String("0"));
            treball_->Cancel();
        }
    }
}

TEST_P(Lines190, WorkersAndPerceptorsBecomeLinesAndOneSummary)
{
    Copia();
    Calcula();
    const QString anterior = QString::number(GetParam().Any - 1);
    EXPECT_EQ(Linies(), (QStringList{
                            // NIF, perceptor mark, key, year of accrual, relation, money, withholding, in kind, province
                            "11111111H|-|A00|0|1|1000|150|0|08",
                            "11111111H|-|A00|" + anterior + "|1|200|30|0|08",
                            "12121212N|-|A00|0|1|800|0|0|--",
                            "33333333P|-|A00|0|1|550|0|0|--",
                            "44444444A|-|E04|0|-|2000|700|0|--",
                            "55555555K|-|A00|0|1|400|0|0|--",
                            "66666666Q|-|A00|0|1|310|0|0|--",
                            "66666666Q|-|A00|0|2|110|0|0|--",
                            "77777777B|-|A00|0|4|400|0|0|--",
                            "88888888Y|-|A00|0|1|900|0|0|--",
                            "88888888Y|-|L01|0|-|100|0|0|--",
                            "88888888Y|-|L05|0|-|100|0|0|--",
                            "88888888Y|-|L24|0|-|0|0|100|--",
                            "99999999R|S|G01|0|-|150|22.5|0|08",
                        }));
    // One summary for the NIF of both companies.
    ASSERT_EQ(resums_.size(), 1u);
    EXPECT_EQ(resums_[0].NIF, kNIF190);
    EXPECT_EQ(resums_[0].Linies, 14);
    EXPECT_EQ(resums_[0].Percepcions.toString(), "7120");
    EXPECT_EQ(resums_[0].Retencions.toString(), "902.5");
    EXPECT_EQ(resums_[0].RetencionsMes[0].toString(), "165");
    ASSERT_TRUE(SituaLinia("12121212N", "A00"));
    EXPECT_EQ(regis_->FieldByName("L_RETSS").AsMoney().toString(), "25");
}

TEST_P(Lines190, ASummaryWiderThanItsFieldIsRefused)
{
    // Two lines already there whose money together needs more digits than the summary's field.
    for (const char* nif : {"00000000T", "00000001R"}) {
        regis_->Append();
        regis_->FieldByName("L_NIFEMP").SetAsString(kNIF190);
        regis_->FieldByName("L_NIFTRA").SetAsString(QString::fromLatin1(nif));
        regis_->FieldByName("L_IMP_DIN").SetAsMoney(Money::fromString(u"9999999999999.99"));
        regis_->Post();
    }
    Copia();
    try {
        Calcula();
        FAIL() << "a summary that does not fit its field was kept";
    } catch (const EM61TaulaError& e) {
        EXPECT_EQ(e.CodiMotor(), e4valueTooBig);
        EXPECT_TRUE(e.Missatge().contains("L_SUMAPERC")) << e.Missatge().toStdString();
        EXPECT_TRUE(e.Missatge().contains("CAPSA", Qt::CaseInsensitive)) << e.Missatge().toStdString();
    }
}

// A leaver's exempt income from concepts in the forms other programs leave: each unit value and
// quantity is taken at its work decimals (rounded half away from zero) before the product, and
// one that does not fit its work field at those decimals is refused, naming it.
TEST_P(Lines190, TheExemptIncomeTakesEachConceptAtItsWorkDecimals)
{
    const QString p = Prefix();
    struct tCas {
        const char* Nom;
        QByteArray Vunit1, Cant1, Vunit2, Cant2;
        QStringList Exempts;  // the leaver's lines of key L; empty: refused
    };
    const auto linia = [](const char* parClau, const char* parDiners, const char* parEspecie = "0") {
        return QStringLiteral("88888888Y|-|%1|0|-|%2|0|%3|--")
            .arg(QLatin1String(parClau), QLatin1String(parDiners), QLatin1String(parEspecie));
    };
    const QList<tCas> casos{
        {"plain", "         100", "      1", "          50", "      2",
         {linia("L01", "100"), linia("L05", "100"), linia("L24", "0", "100")}},
        {"rounded", "         100", "  1.555", "          50", "  2.675",
         {linia("L01", "10"), linia("L05", "156"), linia("L24", "0", "134")}},
        {"negative", "         100", " -1.555", "  -50.123456", "      2",
         {linia("L01", "556.25"), linia("L05", "-156"), linia("L24", "0", "-100.25")}},
        {"blank", "            ", "  1.555", "          50", "\t      ", {linia("L01", "300")}},
        {"too wide", "         100", "123456.", "          50", "      2", {}},
    };
    const auto escriuBytes = [&](const QString& parCamp, const QByteArray& parBytes) {
        ASSERT_EQ(mensuals_.FieldByName(parCamp).Size(), parBytes.size()) << parCamp.toStdString();
        std::memcpy(mensuals_.Binding().f4ptr(mensuals_.DonaCampMotor(parCamp)), parBytes.constData(), size_t(parBytes.size()));
    };
    for (const tCas& cas : casos) {
        SCOPED_TRACE(cas.Nom);
        for (mensuals_.First(); !mensuals_.Eof(); mensuals_.Next()) {
            if (mensuals_.FieldByName(p + "NUMERO").AsInteger() != 8)
                continue;
            mensuals_.Edit();
            mensuals_.FieldByName(p + "VUNIT3").SetAsString(QString());
            escriuBytes(p + "VUNIT1", cas.Vunit1);
            escriuBytes(p + "CANT1", cas.Cant1);
            escriuBytes(p + "VUNIT2", cas.Vunit2);
            escriuBytes(p + "CANT2", cas.Cant2);
            mensuals_.Post();
        }
        AlliberaTaulesTreball();
        CreaTaulesTreball();
        resums_.clear();
        try {
            Copia();
            Calcula();
            EXPECT_FALSE(cas.Exempts.isEmpty()) << "a concept that does not fit its work field was taken";
        } catch (const EM61TaulaError& e) {
            EXPECT_TRUE(cas.Exempts.isEmpty()) << e.Missatge().toStdString();
            EXPECT_EQ(e.CodiMotor(), e4valueTooBig);
            EXPECT_TRUE(e.Missatge().contains(p + "CANT1")) << e.Missatge().toStdString();
            EXPECT_TRUE(e.Missatge().contains(treball_->DonaNomComplet(), Qt::CaseInsensitive))
                << e.Missatge().toStdString();
            continue;
        }
        const QStringList exempts = Linies().filter(QRegularExpression(QStringLiteral("^88888888Y\\|-\\|L")));
        EXPECT_EQ(exempts, cas.Exempts);
    }
}

// A concept that does not fit its work field stops the import whether or not the row has exempt
// income to read it for: the copy of every salary refuses it, naming the field and the work table.
TEST_P(Lines190, AConceptThatDoesNotFitIsRefusedInARowWithoutExemptIncome)
{
    const QString p = Prefix();
    int registres = 0;
    for (mensuals_.First(); !mensuals_.Eof(); mensuals_.Next()) {
        if (mensuals_.FieldByName(p + "NUMERO").AsInteger() != 7)
            continue;
        ASSERT_TRUE(mensuals_.FieldByName(p + "BEXENTA").AsMoney().isZero());
        mensuals_.Edit();
        const QByteArray ample("123456.");
        ASSERT_EQ(mensuals_.FieldByName(p + "CANT1").Size(), ample.size());
        std::memcpy(mensuals_.Binding().f4ptr(mensuals_.DonaCampMotor(p + "CANT1")), ample.constData(), size_t(ample.size()));
        mensuals_.Post();
        ++registres;
    }
    ASSERT_GT(registres, 0);
    try {
        Copia();
        Calcula();
        ADD_FAILURE() << "a concept that does not fit its work field was taken";
    } catch (const EM61TaulaError& e) {
        EXPECT_EQ(e.CodiMotor(), e4valueTooBig);
        EXPECT_TRUE(e.Missatge().contains(p + "CANT1")) << e.Missatge().toStdString();
        EXPECT_TRUE(e.Missatge().contains(treball_->DonaNomComplet(), Qt::CaseInsensitive)) << e.Missatge().toStdString();
    }
}

TEST_P(Lines190, AKeyALineCarriesTheFamilyAndTheContributions)
{
    Copia();
    Calcula();
    ASSERT_TRUE(SituaLinia("11111111H", "A00"));
    struct Camp {
        const char* Nom;
        QString Valor;
    };
    const Camp esperats[] = {{"L_TOTHIJOS", "2"}, {"L_TOTHIENT", "2"}, {"L_HM3", "1"},       {"L_HM3ENT", "1"},
                             {"L_H316", "1"},     {"L_H1625", "0"},    {"L_AM75", "0"},      {"L_NIFCON", "  1234567"},
                             {"L_RETSS", "60"},   {"L_MOV_GEO", "0"},  {"L_SITUFAM", "2"},
                             {"L_F_NACI", QString::number(GetParam().Any - 50)}};
    for (const Camp& camp : esperats) {
        SCOPED_TRACE(camp.Nom);
        const TM61Camp valor = regis_->FieldByName(QString::fromLatin1(camp.Nom));
        if (valor.DataType() == u'N')
            EXPECT_EQ(valor.AsMoney(), Money::fromString(camp.Valor));
        else
            EXPECT_EQ(valor.AsString(), camp.Valor);
    }
    // Descendants born in the order of their years: 30, 10 and 1 years ago, all whole.
    EXPECT_EQ(regis_->FieldByName("L_COMPHIJ1").AsInteger(), 1);
    EXPECT_EQ(regis_->FieldByName("L_COMPHIJ2").AsInteger(), 1);
    EXPECT_EQ(regis_->FieldByName("L_COMPHIJ3").AsInteger(), 0);
    // A key E line has no family data.
    ASSERT_TRUE(SituaLinia("44444444A", "E04"));
    EXPECT_EQ(regis_->FieldByName("L_F_NACI").AsInteger(), 0);
}

// A worker's line holds in its record what each field's own assignment stores: texts padded with
// blanks in the table's code page, numbers right-aligned with their decimals, blanks where empty.
TEST_P(Lines190, AWorkerLineStoresItsFieldsAsTheirAssignmentStoresThem)
{
    const QString nom = QStringLiteral("PEÑA MUÑOZ, ÁNGEL");
    for (tra_.First(); !tra_.Eof(); tra_.Next())
        if (tra_.FieldByName("T_NUMERO").AsInteger() == 1) {
            tra_.Edit();
            tra_.FieldByName("T_NOMBRE").SetAsString(nom);
            tra_.Post();
        }
    Copia();
    Calcula();
    ASSERT_TRUE(SituaLinia("11111111H", "A00"));
    ASSERT_EQ(regis_->FieldByName("L_ANODEVEN").AsInteger(), 0);
    const auto blancs = [](int parN) { return QByteArray(parN, ' '); };
    struct Camp {
        const char* Nom;
        QByteArray Bytes;
    };
    const Camp esperats[] = {
        {"L_NUMEMP", "  1"},
        {"L_NIFEMP", kNIF190},
        {"L_NIFTRA", "11111111H"},
        {"L_NIFREP", blancs(9)},
        {"L_ESPERCEP", " "},
        {"L_CLVPERC", "A"},
        {"L_SUBCLAVE", "00"},
        {"L_ANODEVEN", "   0"},
        {"L_NUMTRA", "    1"},
        {"L_NUMVAR", "999"},
        {"L_DESCTRA", CodificaCodePage(nom, regis_->PaginaCodi()) + blancs(30 - int(nom.size()))},
        {"L_CODPOS", "08"},
        {"L_IMP_DIN", "         1000.00"},
        {"L_RET_DIN", "          150.00"},
        {"L_IMP_ESP", "            0.00"},
        {"L_I_CTR_IL", "            0.00"},
        {"L_RET_M1", "          150.00"},
        {"L_RET_M12", "            0.00"},
        {"L_F_NACI", QByteArray::number(GetParam().Any - 50)},
        {"L_NIFCON", "  1234567"},
        {"L_TOTHIJOS", " 2"},
        {"L_COMPHIJ3", "0"},
        {"L_RELACION", "1"},
        {"L_RETSS", "         60.00"},
    };
    for (const Camp& camp : esperats)
        EXPECT_EQ(regis_->FieldByName(QString::fromLatin1(camp.Nom)).AsBytes(), camp.Bytes) << camp.Nom;
    // The arrears line of the previous year, its own year stored right-aligned.
    ASSERT_TRUE(SituaLinia("11111111H", "A00"));
    bool atrasos = false;
    for (regis_->First(); !regis_->Eof(); regis_->Next())
        if (regis_->FieldByName("L_NIFTRA").AsString() == "11111111H" && regis_->FieldByName("L_ANODEVEN").AsInteger() != 0) {
            atrasos = true;
            EXPECT_EQ(regis_->FieldByName("L_ANODEVEN").AsBytes(), QByteArray::number(GetParam().Any - 1));
            EXPECT_EQ(regis_->FieldByName("L_IMP_DIN").AsBytes(), "          200.00");
        }
    EXPECT_TRUE(atrasos);
}

// A temporary-incapacity benefit in any of the row's benefit fields comes out of its money as the
// line's benefits; a benefit field written as zero, not blank, is none.
TEST_P(Lines190, ABenefitInAnyOfItsFieldsComesOutOfTheMoney)
{
    struct Cas {
        QMap<QString, QString> Prestacions;
        const char* Diners;
        const char* PrestacionsIT;
    };
    const QList<Cas> casos{{{{"P_ENF_IM", "40"}}, "360", "40"},
                           {{{"P_ENFAIM", "40"}}, "360", "40"},
                           {{{"P_ENFEIM", "40"}}, "360", "40"},
                           {{{"P_ACC_IM", "40"}}, "360", "40"},
                           {{{"P_ACCAIM", "40"}}, "360", "40"},
                           {{{"P_ENF_IM", "30"}, {"P_ACCAIM", "10"}}, "360", "40"},
                           {{{"P_ACCEIM", "40"}}, "400", "0"},
                           {{{"P_ENF_IM", "0.00"}}, "400", "0"},
                           {{}, "400", "0"}};
    const QString p = Prefix();
    for (const Cas& cas : casos) {
        SCOPED_TRACE(QStringList(cas.Prestacions.keys()).join(u'+').toStdString());
        // Worker 7's February, with the case's benefits alone.
        for (mensuals_.First(); !mensuals_.Eof(); mensuals_.Next())
            if (mensuals_.FieldByName(p + "NUMERO").AsInteger() == 7)
                break;
        ASSERT_FALSE(mensuals_.Eof());
        mensuals_.Edit();
        for (const char* camp : {"P_ENF_IM", "P_ENFAIM", "P_ENFEIM", "P_ACC_IM", "P_ACCAIM", "P_ACCEIM"})
            mensuals_.FieldByName(p + camp).SetAsString(cas.Prestacions.value(QString::fromLatin1(camp)));
        mensuals_.Post();
        AlliberaTaulesTreball();
        CreaTaulesTreball();
        resums_.clear();
        Copia();
        Calcula();
        ASSERT_TRUE(SituaLinia("77777777B", "A00"));
        EXPECT_EQ(regis_->FieldByName("L_IMP_DIN").AsMoney().toString(), cas.Diners);
        EXPECT_EQ(regis_->FieldByName("L_PREST_IL").AsMoney().toString(), cas.PrestacionsIT);
    }
}

INSTANTIATE_TEST_SUITE_P(Years, Lines190, ::testing::Values(Escenari190{2017, false}, Escenari190{2018, true}),
                         [](const ::testing::TestParamInfo<Escenari190>& parInfo) {
                             return parInfo.param.Salaris ? std::string("Salaries2018") : std::string("Accumulations2017");
                         });

// The copy between tables whose fields of the same names are of other forms: a text into a memo
// and a memo into a text. Every record repeats the bytes of the one copied before it (its memo
// pointer aside), and each stores its own texts.
TEST(FieldCopy190, ATextIntoAMemoAndAMemoIntoATextAreEveryRecordsOwn)
{
    OldDataFixture dades;
    TM61TaulaAmbTemporal* origen = nullptr;
    TM61TaulaAmbTemporal* desti = nullptr;
    CreaTaulaAmbTemporalExclusiva(origen, "CPORIGEN", nullptr, {{"X_NUMERO", 3, 5, 0}, {"X_TEXT", 1, 10, 0}, {"X_MEMO", 16, 10, 0}});
    CreaTaulaAmbTemporalExclusiva(desti, "CPDESTI", nullptr,
                                  {{"X_MARCA", 1, 1, 0}, {"X_NUMERO", 3, 5, 0}, {"X_TEXT", 16, 10, 0}, {"X_MEMO", 1, 10, 0}});
    const QStringList notes{QStringLiteral("PRIMERA"), QStringLiteral("SEGUNDA"), QStringLiteral("TERCERA")};
    for (const QString& nota : notes) {
        origen->Append();
        origen->FieldByName("X_NUMERO").SetAsInteger(7);
        origen->FieldByName("X_TEXT").SetAsString(QStringLiteral("IGUAL"));
        origen->FieldByName("X_MEMO").SetAsString(nota);
        origen->Post();
    }
    {
        tCopiaCamps190 copia(*origen, *desti, {QStringLiteral("X_NUMERO"), QStringLiteral("X_TEXT"), QStringLiteral("X_MEMO")});
        for (origen->First(); !origen->Eof(); origen->Next()) {
            desti->Append();
            desti->FieldByName("X_MARCA").SetAsString(QStringLiteral("S"));
            copia.Copia();
            desti->Post();
        }
    }
    QStringList copiats;
    for (desti->First(); !desti->Eof(); desti->Next())
        copiats << QStringList{desti->FieldByName("X_NUMERO").AsString(), desti->FieldByName("X_TEXT").AsString(),
                               desti->FieldByName("X_MEMO").AsString()}
                       .join(u'|');
    EXPECT_EQ(copiats, (QStringList{"7|IGUAL|PRIMERA", "7|IGUAL|SEGUNDA", "7|IGUAL|TERCERA"}));
    AlliberaTaulaTemporal(desti);
    AlliberaTaulaTemporal(origen);
}

// The director mark of a worker record by contract code, name, rate and year.
TEST(Director190, ContractRateAndYearMakeADirector)
{
    OldDataFixture dades;
    tTaulesNominaAntigues taules;
    struct Cas {
        const char* Contracte;
        const char* Nom;
        const char* Percentatge;
        int Any;
        bool Administrador;
    };
    const Cas casos[] = {
        {"999", "ADMINISTRADOR", "35", 2016, true},  {"999", "ADMINISTRADOR", "37", 2016, false},
        {"999", "ADMINISTRADOR", "37", 2015, true},  {"999", "ADMINISTRADOR", "19.5", 2015, true},
        {"995", "Administradora", "19", 2017, true}, {"995", "ADMINISTRADOR", "19", 2015, false},
        {"999", "CONSEJERO", "35", 2016, false},
    };
    QList<tFilaAntiga> treballadors;
    int n = 0;
    for (const Cas& cas : casos)
        treballadors << Treballador190(++n, 999, 1, "X", "X",
                                    {{"T_CLV_CONT", cas.Contracte}, {"T_NOM_CONT", cas.Nom}, {"T_POR_REFI", cas.Percentatge}});
    taules.Taula(kSlotPYTRA, treballadors);
    taules.Escriu();
    TM61Taula tra;
    ObreTaula(tra, kSlotPYTRA);
    n = 0;
    for (const Cas& cas : casos) {
        SCOPED_TRACE(std::string(cas.Contracte) + " " + cas.Percentatge + " " + std::to_string(cas.Any));
        ASSERT_TRUE(BuscaRegistre(tra, "TAG1", {"T_NUMERO", "T_NUMVAR"}, {QString::number(++n), "999"}));
        EXPECT_EQ(EsContracteAdministrador(tra, cas.Any), cas.Administrador);
    }
}

}  // namespace
