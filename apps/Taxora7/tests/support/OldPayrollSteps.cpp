/*
 * Writes payroll tables through the old framework and runs the converter in the same process. The
 * two writers build their rows in a callback, and EscriuNomines wraps that callback in the start
 * and release of the framework, so the tables are finished when it returns. The converter shows
 * its modal windows from inside its own call, so their answers are registered before that call and
 * the one left over is dropped after it. Writers and converter share one data folder and one
 * set-up step.
 */
#include "OldPayrollSteps.h"

#include "CapturaFinestres.h"
#include "ConverterProgram.h"
#include "DataServer.h"
#include "EngineBinding.h"
#include "M61CMDSK.h"
#include "M61VGLOB.h"
#include "OldFrameworkStartup.h"
#include "OldPayrollTables.h"
#include "ResourceLibrary.h"
#include "TM61FDLG.h"
#include "TRTXImporta.h"

#include <QDir>
#include <QTest>

#include <functional>

#include <gtest/gtest.h>

namespace {

// Kept in Windows form, as the table calls take it; CamiLocal turns it into a path of this system
// where the folder is made.
const QString kCarpetaNomines = QStringLiteral("C:\\VELTR\\DATOS\\");

// The writers and the converter both call this before anything else, so either can run first.
// Repeating it is harmless to the folder: mkpath succeeds when it is already there.
void PreparaMarcAntic()
{
    TFitxerDLL::PosaCarpetaLlibreries(QStringLiteral(TAXORA_TEXTS_DIR));
    PosaCarpetaLlibreriesCB(QStringLiteral(TAXORA_CONVERTER_DIR));
    QDir().mkpath(CamiLocal(kCarpetaNomines));
}

// parMes must be from 1 to 9: the period is a literal 0 before the number, so 3 gives "03" but 10
// would give "010". S_MES_IRPF takes the bare number. The in-kind pair defaults to zero, for
// months paid in cash.
tFilaAntiga Mes111(const QString& parTreballador, const QString& parEmpresa, int parMes, const char* parDiners,
                   const char* parRetencio, const char* parEspecie = "0", const char* parIngres = "0")
{
    return {{"S_NUMERO", parTreballador}, {"S_NUMVAR", "1"}, {"S_NUMEMP", parEmpresa}, {"S_PERIODO", QStringLiteral("0%1").arg(parMes)},
            {"S_MES_IRPF", QString::number(parMes)}, {"S_BREN_PDI", parDiners}, {"S_RREN_PDI", parRetencio},
            {"S_BREN_PES", parEspecie}, {"S_RREN_PES", parIngres}};
}

// The amounts go in the fields ending in 2, unlike those of the 190's payee, which are in fields
// ending in 5.
tFilaAntiga Perceptor111(int parNumero, const QString& parEmpresa, const char* parNif, const char* parClau, const char* parDiners,
                         const char* parRetencio, const char* parEspecie = "0", const char* parIngres = "0")
{
    return {{"P_NUMERO", QString::number(parNumero)}, {"P_NUMEMP", parEmpresa}, {"P_NIF", parNif}, {"P_CLV_IRPF", parClau},
            {"P_BR_PDI2", parDiners}, {"P_RR_PDI2", parRetencio}, {"P_BR_PES2", parEspecie}, {"P_RR_PES2", parIngres}};
}

// Answers one message and then registers itself again, so a run of messages of unknown length is
// answered in turn. One answer is therefore still waiting after the last message, and it refers to
// parMissatges: the caller must drop it before that list goes.
void RespondreMissatges(QStringList& parMissatges, const QString& parCaptura)
{
    ResponModal("TM61FDLG", [&parMissatges, parCaptura](QWidget* parModal) {
        auto* dialeg = static_cast<TM61FDLG*>(parModal);
        // Added before the grab, so that the list's size numbers the captures from 1.
        parMissatges << dialeg->Texto->toPlainText();
        CapturaFinestra(dialeg, parCaptura + QStringLiteral("_%1").arg(parMissatges.size()));
        dialeg->Ok->click();
        RespondreMissatges(parMissatges, parCaptura);
    });
}

// The old framework started for the module TX with its connections, parTaules' tables written,
// and all of it released again.
bool EscriuNomines(const std::function<void(tTaulesNominaAntigues&)>& parTaules)
{
    PreparaMarcAntic();
    InicialitzaMarcAntic({});
    CreaConnexionsCB();
    M61GLOB->PosaModul(QStringLiteral("TX"));
    {
        // The inner scope destroys the tables while the connections and the framework still exist.
        tTaulesNominaAntigues taules;
        parTaules(taules);
        taules.Escriu();
    }
    AlliberaConnexionsCB();
    FinalitzaMarcAntic();
    // False when the current test has a fatal failure, even one recorded before this call. The
    // release above runs in either case, since a fatal assertion inside a helper returns from that
    // helper and not from here.
    return !::testing::Test::HasFatalFailure();
}

tFilaAntiga Treballador190(int parNumero, const QString& parEmpresa, const char* parNif, const char* parNom,
                           const char* parLocalitat)
{
    return {{"T_NUMERO", QString::number(parNumero)}, {"T_NUMVAR", "1"}, {"T_NUMEMP", parEmpresa}, {"T_NIF", parNif},
            {"T_NOMBRE", parNom}, {"T_LOCALIDA", parLocalitat}};
}

// The period is padded to two digits, so 1 gives "01" and 12 stays "12".
tFilaAntiga Mes190(int parTreballador, const QString& parEmpresa, int parMes, const char* parDiners, const char* parRetencio)
{
    return {{"S_NUMERO", QString::number(parTreballador)}, {"S_NUMVAR", "1"}, {"S_NUMEMP", parEmpresa},
            {"S_PERIODO", QStringLiteral("%1").arg(parMes, 2, 10, QLatin1Char('0'))}, {"S_MES_IRPF", QString::number(parMes)},
            {"S_BREN_PDI", parDiners}, {"S_RREN_PDI", parRetencio}};
}

}  // namespace

bool EscriuNominesAntigues111(int parEmpresa)
{
    return EscriuNomines([parEmpresa](tTaulesNominaAntigues& taules) {
        const QString primera = QString::number(parEmpresa);
        const QString segona = QString::number(parEmpresa + 1);
        taules.Taula(kSlotPYINI, {{{"I_EJERCIC", "2018"}}}, "01", kCarpetaNomines);
        taules.Taula(kSlotPYEMP,
                     {{{"E_NUMERO", primera}, {"E_NIF", "B41141141"}, {"E_CLAVE110", "T"}},
                      {{"E_NUMERO", segona}, {"E_NIF", "B41141141"}, {"E_CLAVE110", "T"}}},
                     "01", kCarpetaNomines);
        // NIF 41111111A is worker 1 of the first company and worker 2 of the second: three worker
        // numbers, but two NIFs.
        taules.Taula(kSlotPYTRA,
                     {{{"T_NUMERO", "1"}, {"T_NUMVAR", "1"}, {"T_NUMEMP", primera}, {"T_NIF", "41111111A"}},
                      {{"T_NUMERO", "2"}, {"T_NUMVAR", "1"}, {"T_NUMEMP", segona}, {"T_NIF", "41111111A"}},
                      {{"T_NUMERO", "3"}, {"T_NUMVAR", "1"}, {"T_NUMEMP", segona}, {"T_NIF", "41222222B"}}},
                     "01", kCarpetaNomines);
        // Cash adds up to 4200.00 with 595.00 withheld: 3000.00 and 450.00 for worker 1, 500.00
        // and 75.00 for worker 2, 700.00 and 70.00 for worker 3. In kind there are 300.00 and
        // 30.00, from worker 1's February and worker 2's March.
        taules.Taula(kSlotPYSAL,
                     {Mes111("1", primera, 1, "1000.00", "150.00"), Mes111("1", primera, 2, "1000.00", "150.00", "200.00", "20.00"),
                      Mes111("1", primera, 3, "1000.00", "150.00"), Mes111("2", segona, 3, "500.00", "75.00", "100.00", "10.00"),
                      Mes111("3", segona, 1, "700.00", "70.00")},
                     "01", kCarpetaNomines);
        // Payee 51111111C has key G in one company and H in the other: 500.00 in cash with 75.00
        // withheld, plus 100.00 and 10.00 in kind. The amounts differ from key to key, so a sum
        // that takes in a wrong key gives another figure.
        taules.Taula(kSlotPYPER,
                     {Perceptor111(1, primera, "51111111C", "G", "400.00", "60.00", "100.00", "10.00"),
                      Perceptor111(2, segona, "51111111C", "H", "100.00", "15.00"),
                      Perceptor111(3, primera, "52222222D", "K", "250.00", "47.50", "50.00", "9.50"),
                      Perceptor111(4, primera, "53333333E", "J", "600.00", "90.00", "150.00", "22.50"),
                      Perceptor111(5, primera, "54444444F", "L", "999.00", "99.00")},
                     "01", kCarpetaNomines);
    });
}

bool EscriuNominesAntigues190(int parEmpresa, const QString& parNif)
{
    return EscriuNomines([parEmpresa, parNif](tTaulesNominaAntigues& taules) {
        const QString primera = QString::number(parEmpresa);
        const QString segona = QString::number(parEmpresa + 1);
        taules.Taula(kSlotPYINI, {{{"I_EJERCIC", "2018"}, {"I_NUM_ANT", "-1"}}}, "01", kCarpetaNomines);
        taules.Taula(kSlotPYEMP, {{{"E_NUMERO", primera}, {"E_NIF", parNif}}, {{"E_NUMERO", segona}, {"E_NIF", parNif}}}, "01",
                     kCarpetaNomines);
        taules.Taula(kSlotPYTRA,
                     {Treballador190(1, primera, "11111111H", "GARCIA LOPEZ ANA", "50001 ZARAGOZA"),
                      Treballador190(2, primera, "22222222J", "PEREZ GIL LUIS", "50003 ZARAGOZA"),
                      Treballador190(3, segona, "33333333P", "ROCA VIDAL JORDI", "22001 HUESCA")},
                     "01", kCarpetaNomines);
        // Wages are 2500.00 with 350.00 withheld in the first company and 800.00 with 96.00 in the
        // second, 3300.00 and 446.00 together. The payee below brings them to 3600.00 and 491.00.
        taules.Taula(kSlotPYSAL,
                     {Mes190(1, primera, 1, "1000.00", "150.00"), Mes190(1, primera, 2, "1000.00", "150.00"),
                      Mes190(2, primera, 1, "500.00", "50.00"), Mes190(3, segona, 2, "800.00", "96.00")},
                     "01", kCarpetaNomines);
        taules.Taula(kSlotPYPER,
                     {{{"P_NUMERO", "1"}, {"P_NUMEMP", primera}, {"P_NIF", "44444444A"}, {"P_NOMBRE", "ASESORES DEL EBRO SL"},
                       {"P_LOCALIDA", "50004 ZARAGOZA"}, {"P_CLV_IRPF", "G"}, {"P_SUBCLAVE", "1"}, {"P_BR_PDI5", "300.00"},
                       {"P_RR_PDI5", "45.00"}}},
                     "01", kCarpetaNomines);
        for (const int slot : {kSlotPYLCS, kSlotPYIRP, kSlotPYCON, kSlotPYINT})
            taules.Taula(slot, {}, "01", kCarpetaNomines);
    });
}

int ExecutaConvertidorNomines(const QStringList& parArguments, const QString& parEntrada, QStringList& parMissatges,
                              const QString& parCaptura)
{
    PreparaMarcAntic();
    // Registered before the converter starts, because its windows hold up the call below until
    // they are answered.
    ResponModal("TTXImportaSeleccioCarpetes", [parCaptura](QWidget* parModal) {
        auto* finestra = static_cast<TTXImportaSeleccioCarpetes*>(parModal);
        CapturaFinestra(finestra, parCaptura + QStringLiteral("_carpeta"));
        QTest::keyClick(finestra->TreeDir, Qt::Key_Return);
    });
    RespondreMissatges(parMissatges, parCaptura);
    const int codi = ExecutaTransTXM61M72(parArguments, [parEntrada] { return parEntrada; });
    // RespondreMissatges leaves one answer waiting, with a reference to the caller's list; a later
    // test's message must not reach it.
    OblidaRespostesModals();
    return codi;
}
