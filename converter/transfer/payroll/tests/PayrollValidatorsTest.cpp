// The field routines of the old payroll companies, workers and variable pay lines, reached by the
// names the field lists give them, after the framework's start-up as the converter runs it: the
// checks of the text alone, the company's contribution-account codes, its agreement and levels,
// the worker's part-time fields, the activation routines, and the variable pay lines checked
// against the agreement. The record being edited is the one of a real data grid that has the
// focus; with nothing focused the routines that need it accept. Messages are answered from a
// zero timer inside the dialog's exec() and grabbed.

#include "StartedFramework.h"

#include "OldPayrollTables.h"

#include "CapturaFinestres.h"
#include "FieldLists.h"
#include "FocusedRecord.h"
#include "M61DBGrid.h"
#include "M61DataSource.h"
#include "M61TAULA.h"
#include "OldMessages.h"
#include "PYVAR.Validacions.h"
#include "PYVAR.ValidacionsVSL.h"
#include "TM61FDLG.h"
#include "TableList.h"

#include <QApplication>
#include <QTextEdit>

#include <gtest/gtest.h>

namespace {

// Passed as the sender in place of a field name, it tells a routine that it works for a global
// replacement. Most routines then give the same answer without a message.
const QString kGlobal = QStringLiteral("*SUSTITUCIONEDGLO");

// What a message asked to show: its text number (the texts are read as their numbers while a
// case records), its kind and its title.
struct tMissatge {
    // Converted from the text shown, which is the number itself while the recorder is active; a
    // text that is no number would be recorded as 0.
    int Text = 0;
    int Tipus = 0;
    QString Titol;
};

// Records the messages instead of showing them.
class tMissatgesRegistrats {
public:
    // Both hooks are saved here and put back by the destructor, so recorders can be nested: the
    // inner one takes over the messages and, at its end, hands them back to the outer one. While
    // the inner one lives, the outer one receives nothing.
    tMissatgesRegistrats() : fDialeg(OnMostraMissatge), fTextos(M61GLOB->OnLlegeixTexte)
    {
        // Each text is read as its own number, so the cases compare message numbers and do not
        // depend on wording or language.
        M61GLOB->OnLlegeixTexte = [](int parNumero) { return QString::number(parNumero); };
        // The handler keeps a pointer to this recorder, so it must be taken out before the
        // recorder goes, which the destructor does.
        OnMostraMissatge = [this](const QString& parText, int parTipus, int, int, const QString& parTitol) {
            Missatges.append({parText.toInt(), parTipus, parTitol});
            return m61r::Ok;
        };
    }
    ~tMissatgesRegistrats()
    {
        OnMostraMissatge = fDialeg;
        M61GLOB->OnLlegeixTexte = fTextos;
    }
    QList<int> Textos() const
    {
        QList<int> textos;
        for (const tMissatge& missatge : Missatges)
            textos << missatge.Text;
        return textos;
    }
    QList<tMissatge> Missatges;

private:
    decltype(OnMostraMissatge) fDialeg;
    std::function<QString(int)> fTextos;
};

// Runs a routine by its registered name, as the field lists do. The text is passed by reference
// because routines may trim it or change its capitals, and the tests look at it afterwards. An
// unknown name is a test failure with the answer false, not a call through an absent entry.
bool Valida(const char* parRutina, QString& parText, const QString& parSender = QStringLiteral("CAMP"))
{
    const auto& rutines = RutinesValidacioCamps();
    const auto trobada = rutines.find(QLatin1String(parRutina));
    EXPECT_NE(trobada, rutines.end()) << parRutina << " is not registered";
    return trobada != rutines.end() && trobada->second(parSender, parText);
}

// The same lookup for activation routines, which receive the table instead of a text and answer
// whether the field may be edited.
bool Activa(const char* parRutina, TM61Taula* parTaula, const QString& parSender = QStringLiteral("CAMP"))
{
    const auto& rutines = RutinesActivacioCamps();
    const auto trobada = rutines.find(QLatin1String(parRutina));
    EXPECT_NE(trobada, rutines.end()) << parRutina << " is not registered";
    return trobada != rutines.end() && trobada->second(parSender, parTaula);
}

// A variable pay line with text values. With the defaults it has zero price, quantity and amount
// and no extra period kind, so a case spells out only what it is about.
tFilaAntiga Linia(const char* parEmpresa, const char* parTreballador, const char* parConcepte, const char* parPreu = "0",
                  const char* parQuantitat = "0", const char* parImport = "0", const char* parTipus = "")
{
    return {{"V_NUMEMP", parEmpresa}, {"V_NUMTRA", parTreballador}, {"V_CONCEPTO", parConcepte}, {"V_VUNIT", parPreu},
            {"V_CANT", parQuantitat}, {"V_IMPORTE", parImport}, {"V_TIP_PER", parTipus}};
}

// Lines of PYVSL01, in record order.
enum tLiniaProva : long {
    // Record numbers start at 1 and must follow the order of the PYVSL rows in EscriuTaules; a
    // line inserted there without its name here would shift every later case. The file is written
    // once for all tests, and the ones that store amounts keep to records 2 to 5, which no other
    // test uses.
    kLiniaConcepte12 = 1,
    kLiniaPreuMaxim,
    kLiniaPreuMil,
    kLiniaAmbPreu,
    kLiniaPreuIQuantitat,
    kLiniaEmpresaAmbCondicions,
    kLiniaEmpresaSenseCondicions,
    kLiniaConcepte3,
    kLiniaConcepte4,
    kLiniaConcepte5,
    kLiniaConcepte6,
    kLiniaConcepte30,
    kLiniaConcepte3PeriodeE2,
};

// The framework started as the converter starts it, with one old payroll company file (01) and
// the settings of the years 2012, 2013 and 2016, written once.
class PayrollValidators : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        // The folder root is created first and removed last, as all the later steps write or read
        // below it.
        arrel_ = new TempInstallRoot;
        QDir().mkpath(CamiLocal(QStringLiteral("C:\\VELTR\\")));
        TFitxerDLL::PosaCarpetaLlibreries(QStringLiteral(TAXORA_TEXTS_DIR));
        PosaCarpetaLlibreriesCB(QStringLiteral(TAXORA_CONVERTER_DIR));
        // Each reading of the clock moves it on by 0.00001 days, which is 0.864 seconds, so two
        // readings are never equal and never go back.
        m61::PosaRellotge([] { return ara_ += 0.00001; });
        // The library folders and the clock are already set, so the framework finds them when it
        // starts; the converter's main block follows it.
        InicialitzaMarcAntic({});
        BlocPrincipalConvertidor({});
        principal_ = new QWidget;
        principal_->setObjectName(QStringLiteral("TransTXM61M72F"));
        PosaFinestraPrincipalM61(principal_);
        // These two globals decide which company file a later ObreTaula opens.
        M61GLOB->CodiEmpresa = QStringLiteral("01");
        M61GLOB->CarpetaEmpresa = QStringLiteral("C:\\VELTR\\");
        taules_ = new tTaulesNominaAntigues;
        EscriuTaules(*taules_);
    }
    static void TearDownTestSuite()
    {
        delete taules_;
        // The framework lets go of the window before it is deleted, so it never keeps a pointer to
        // a destroyed widget.
        PosaFinestraPrincipalM61(nullptr);
        delete principal_;
        FinalitzaMarcAntic();
        // Connections are released before the folder with their files is removed at the end.
        AlliberaConnexionsCB();
        m61::RestauraRellotge();
        delete arrel_;
    }

    static void EscriuTaules(tTaulesNominaAntigues& parTaules)
    {
        // Record and company number agree in this table. Company 2 holds S twice and company 5
        // holds A in slots 1 and 3; companies 4 and 7 have no workers. Company 1 has agreement 30,
        // while its worker 1 has agreement 10, so a test can tell which of the two was read.
        parTaules.Taula(kSlotPYEMP,
                        {{{"E_NUMERO", "1"}, {"E_CO_NISS1", "G"}, {"E_NUMCON", "30"}, {"E_NUM_DEP", "5"}},
                         {{"E_NUMERO", "2"}, {"E_CO_NISS1", "S"}, {"E_CO_NISS2", "S"}},
                         {{"E_NUMERO", "3"}, {"E_CO_NISS1", "R"}},
                         {{"E_NUMERO", "4"}, {"E_NUMCON", "20"}},
                         {{"E_NUMERO", "5"}, {"E_CO_NISS1", "A"}, {"E_CO_NISS2", "N"}, {"E_CO_NISS3", "A"}},
                         {{"E_NUMERO", "6"}, {"E_CO_NISS1", "G"}},
                         {{"E_NUMERO", "7"}, {"E_NUMCON", "10"}}});
        // Record and worker number part ways after the first row, because record 2 is variation 1
        // of worker 1: worker 5 is record 6 and worker 6 is record 7. The cases below give record
        // numbers.
        parTaules.Taula(kSlotPYTRA,
                        {{{"T_NUMERO", "1"}, {"T_NUMVAR", "999"}, {"T_NUMEMP", "1"}, {"T_NUMCON", "10"}, {"T_NUMCAT", "A"},
                          {"T_GRUPO", "3"}, {"T_PORCJORN", "50"}, {"T_HOR_CONT", "20"}, {"T_DTP_DIAS", "LMX"}},
                         {{"T_NUMERO", "1"}, {"T_NUMVAR", "1"}, {"T_NUMEMP", "1"}},
                         {{"T_NUMERO", "2"}, {"T_NUMVAR", "999"}, {"T_NUMEMP", "1"}, {"T_HOR_CONT", "40"}},
                         {{"T_NUMERO", "3"}, {"T_NUMVAR", "999"}, {"T_NUMEMP", "5"}, {"T_CO_COTIZ", "B"}},
                         {{"T_NUMERO", "4"}, {"T_NUMVAR", "999"}, {"T_NUMEMP", "6"}, {"T_CO_COTIZ", "G"}},
                         {{"T_NUMERO", "5"}, {"T_NUMVAR", "999"}, {"T_NUMEMP", "1"}, {"T_PORCJORN", "50"}, {"T_DTP_DIAS", "LM"}},
                         {{"T_NUMERO", "6"}, {"T_NUMVAR", "999"}, {"T_NUMEMP", "1"}, {"T_PORCJMAT", "30"}, {"T_DTP_DIAS", "X"}}});
        // Agreement 10 treats its concepts differently: 3 has a description, 4 has status 0 and
        // none, 5 has a description, 6 has status R, and C_PEG1CO2 names concept 3. Number 7
        // exists only as a company's own conditions, under key E.
        parTaules.Taula(kSlotPYCON, {{{"C_CLAVE", "C"}, {"C_NUMERO", "10"}, {"C_DESCR3", "KM"}, {"C_STACR4", "0"},
                                      {"C_DESCR5", "PLUS"}, {"C_STACR6", "R"}, {"C_DESCR6", "HORAS"}, {"C_PEG1CO2", "3"}},
                                     {{"C_CLAVE", "C"}, {"C_NUMERO", "20"}},
                                     {{"C_CLAVE", "C"}, {"C_NUMERO", "30"}},
                                     {{"C_CLAVE", "E"}, {"C_NUMERO", "7"}}});
        // Agreement 10 has levels A and B, 20 has A and C, and 30 has all three. So 30 can replace
        // 20, but 10 cannot. Only level A of agreement 10 sets an amount for concept 5.
        parTaules.Taula(kSlotPYNIV, {{{"C_NUMCON", "10"}, {"C_NUMNIV", "A"}, {"C_IMCR5", "100"}},
                                     {{"C_NUMCON", "10"}, {"C_NUMNIV", "B"}},
                                     {{"C_NUMCON", "20"}, {"C_NUMNIV", "A"}},
                                     {{"C_NUMCON", "20"}, {"C_NUMNIV", "C"}},
                                     {{"C_NUMCON", "30"}, {"C_NUMNIV", "A"}},
                                     {{"C_NUMCON", "30"}, {"C_NUMNIV", "B"}},
                                     {{"C_NUMCON", "30"}, {"C_NUMNIV", "C"}}});
        // In the order of tLiniaProva. Worker number 0 makes a line belong to the company as a
        // whole, so its conditions come from the company and not from a worker's agreement.
        parTaules.Taula(kSlotPYVSL, {Linia("1", "1", "12"),
                                     Linia("1", "1", "3", "9999999", "1"),
                                     Linia("1", "1", "3", "1000", "1"),
                                     Linia("1", "1", "2", "12.5", "2", "25"),
                                     Linia("1", "1", "3", "2", "3", "6"),
                                     Linia("7", "0", "3"),
                                     Linia("1", "0", "3"),
                                     Linia("1", "1", "3"),
                                     Linia("1", "1", "4"),
                                     Linia("1", "1", "5"),
                                     Linia("1", "1", "6"),
                                     Linia("1", "1", "30"),
                                     Linia("1", "1", "3", "0", "0", "0", "E2")});
        parTaules.Taula(kSlotPYCTR, {{{"C_CODCONT", "100"}}});
        parTaules.Taula(kSlotPYTCO, {{{"T_CL_CNAE", "0111"}}});
        parTaules.Taula(kSlotPYACU, {{{"A_CODIGO", "A"}, {"A_PERIODO", "3"}}});
        // The file code is the last two digits of the year, so 2016 becomes file 16; ObreEmpresa
        // derives the same code to open it.
        for (const char* any : {"2012", "2013", "2016"})
            parTaules.Taula(kSlotPYINI, {{{"I_EJERCIC", any}}}, QLatin1String(any).right(2));
        parTaules.Escriu();
    }

    void SetUp() override
    {
        OnObteClauIndex = ConstrueixClauIndexPY;
        M61GLOB->Euros = true;
        M61GLOB->LletraUsuari = QLatin1Char(' ');
        TancaEmpresa();
        // A message nobody waits for would block the run: cases that show one install the dialog.
        dialeg_ = OnMostraMissatge;
        // An unexpected message becomes a test failure that quotes its text, and the call gets its
        // answer at once. Tests that expect one replace this handler with a recorder or the real
        // dialog.
        OnMostraMissatge = [](const QString& parText, int, int, int, const QString&) {
            ADD_FAILURE() << "unexpected message: " << parText.toStdString();
            return m61r::Ok;
        };
        // Many routines look for the record of the control that has the focus, so a focus left
        // over from an earlier test would change their answers.
        ASSERT_EQ(QApplication::focusWidget(), nullptr);
    }
    void TearDown() override
    {
        // The window goes first: its data source points at taulaGraella_, which is closed next.
        formulari_.reset();
        if (taulaGraella_.Active())
            TancaTaula(taulaGraella_);
        TancaEmpresa();
        // ObreEmpresa and the pesetas test change these globals, and a test that ended early would
        // leave them changed.
        M61GLOB->CodiEmpresa = QStringLiteral("01");
        M61GLOB->Euros = true;
        OblidaRespostesModals();
        OnMostraMissatge = dialeg_;
    }

    // The framework's company settings table open on the year's file.
    void ObreEmpresa(const char* parAny)
    {
        TancaEmpresa();
        M61GLOB->CodiEmpresa = QLatin1String(parAny).right(2);
        ObreTaula(M61GLOB->TaulaEmpresa(), kSlotPYINI);
        M61GLOB->CodiEmpresa = QStringLiteral("01");
    }
    static void TancaEmpresa()
    {
        if (M61GLOB->TaulaEmpresa().Active())
            M61GLOB->TaulaEmpresa().Close();
    }

    // A window with a data grid over the slot's table, shown, the grid holding the focus.
    void EnfocaGraella(int parSlot, const QStringList& parColumnes)
    {
        formulari_ = std::make_unique<QWidget>();
        formulari_->setObjectName(QStringLiteral("TFMANTPY"));
        formulari_->resize(640, 300);
        ObreTaula(taulaGraella_, parSlot);
        ASSERT_TRUE(taulaGraella_.Active());
        // Data source and grid are children of the window and are deleted with it, so nobody else
        // deletes them.
        auto* font = new TM61DataSource(formulari_.get());
        font->PosaDataSet(&taulaGraella_);
        grid_ = new TM61DBGrid(formulari_.get());
        grid_->setObjectName(QStringLiteral("GridNominas"));
        grid_->setGeometry(8, 8, 620, 200);
        for (const QString& columna : parColumnes)
            grid_->Columns().Add(columna, columna, 90);
        grid_->PosaDataSource(font);
        formulari_->show();
        formulari_->activateWindow();
        // The focus request has an effect only in a window that is really shown and active, so the
        // exposure is awaited before asking for it.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(formulari_.get()));
        grid_->setFocus();
        QApplication::processEvents();
        ASSERT_TRUE(QApplication::focusWidget() == grid_);
    }
    // The grid's window active again with the focus on the grid (a message dialog took it).
    void ReenfocaGraella()
    {
        // While the focus is elsewhere the routines accept whatever they get, so a refusal
        // expected after a dialog would be lost without this step.
        formulari_->activateWindow();
        QApplication::setActiveWindow(formulari_.get());
        grid_->setFocus();
        QApplication::processEvents();
        ASSERT_TRUE(QApplication::focusWidget() == grid_);
    }
    void VesARegistreGraella(long parRegistre)
    {
        VesARegistre(taulaGraella_, parRegistre);
        // Moving the table alone does not tell the grid; the scroll notice does, and the pending
        // events let it settle. The check then confirms that the routines will see this record.
        taulaGraella_.DisparaAfterScroll();
        QApplication::processEvents();
        ASSERT_EQ(DonaRegistreControlActiu(), std::optional<long>(parRegistre));
    }
    // A field of the slot's shared table at the record, as the routines left it.
    static TM61Camp CampDesat(int parSlot, long parRegistre, const char* parCamp)
    {
        TM61Taula& taula = DonaTaulaFitxer(parSlot);
        VesARegistre(taula, parRegistre);
        return taula.FieldByName(QLatin1String(parCamp));
    }
    // In money units, of which 10,000 make one: an amount of 25 reads as 250000.
    static qint64 ImportDesat(int parSlot, long parRegistre, const char* parCamp)
    {
        return CampDesat(parSlot, parRegistre, parCamp).AsMoney().units();
    }

    // The next message dialog is grabbed, its text kept and closed with OK.
    void ConfirmaMissatge(const QString& parCaptura)
    {
        // Has to be called before the routine that shows the message, because the dialog blocks
        // inside that routine. The texts are copied before the click on OK ends the dialog.
        ResponModal("TM61FDLG", [this, parCaptura](QWidget* parModal) {
            auto* dialeg = static_cast<TM61FDLG*>(parModal);
            textMissatge_ = dialeg->Texto->toPlainText();
            titolMissatge_ = dialeg->windowTitle();
            CapturaFinestra(dialeg, parCaptura);
            dialeg->Ok->click();
        });
    }

    static TempInstallRoot* arrel_;
    // Static so that the clock function, which captures nothing, can advance it.
    static double ara_;
    static QWidget* principal_;
    static tTaulesNominaAntigues* taules_;
    // Declared before the table, so by itself it would be destroyed after it, with a data source
    // still pointing at it. TearDown resets it explicitly for that reason.
    std::unique_ptr<QWidget> formulari_;
    TM61Taula taulaGraella_;
    // Owned by the window; after TearDown has reset the window this pointer must not be used.
    TM61DBGrid* grid_ = nullptr;
    QString textMissatge_, titolMissatge_;
    decltype(OnMostraMissatge) dialeg_;
};

TempInstallRoot* PayrollValidators::arrel_ = nullptr;
double PayrollValidators::ara_ = 0;
QWidget* PayrollValidators::principal_ = nullptr;
tTaulesNominaAntigues* PayrollValidators::taules_ = nullptr;

// Every routine the field lists name is registered by the payroll module.
TEST_F(PayrollValidators, EveryRoutineTheFieldListsNameIsRegistered)
{
    // Walks all file slots and looks only at payroll ones that have a field list. A field name
    // that a table lacks is skipped, since each of them belongs to certain tables; where it does
    // exist, a validation or activation routine must be attached.
    for (int slot = 0; slot < kNombreFitxers; ++slot) {
        const M61DefFitx& fitxer = M61GLOB->Fitxers[size_t(slot)];
        if (!fitxer.Camps || fitxer.Nom.left(2) != QLatin1String("PY"))
            continue;
        for (const char* camp : {"E_CO_NISS2", "T_OCUPACIO", "V_TIP_PER", "V_FECH_FIN", "T_ANYHIJ15", "T_MINHIJ01"}) {
            const int index = fitxer.Camps->IndexDe(QLatin1String(camp));
            if (index < 0)
                continue;
            const TCampoDef& definicio = fitxer.Camps->DonaCampIndex(index);
            EXPECT_TRUE(definicio.OnValida || definicio.OnActiva) << camp;
        }
    }
    // Routines are reached by text, so a misspelt or dropped registration would not show when
    // compiling. A routine added to a field list should be added here as well.
    const char* validacions[] = {
        "ValidaIdenNIF", "ValidaCalculExtres", "ValidaCalculFiniquit", "ValidaClau110", "ValidaCalculAT", "ValidaClauTC1",
        "ValidaConstruccio", "ValidaCodiCompteCotitzacio", "ValidaCompteCotitzacio", "ValidaConveniEmpresa", "ValidaCNAE",
        "ValidaDataNaixement", "ValidaSexe", "ValidaEmpresaTreballador", "ValidaConveniTreballador",
        "ValidaNumeroDepartament", "ValidaClauContracte", "ValidaCodiCotitzacioTreballador", "ValidaGrupCotitzacio",
        "ValidaOcupacio", "ValidaHoresContracte", "ValidaPercentatgeJornada", "ValidaPercentatgeJornadaMaternitat",
        "ValidaDiesTempsParcial", "ValidaCalculRebut", "ValidaCalculPagaExtra", "ValidaDataAlta", "ValidaDataAntiguitat",
        "ValidaCausaBaixa", "ValidaExclusioDesocupacio", "ValidaVinculacioFamiliar", "ValidaInactivitat",
        "ValidaExclusioSocial", "ValidaBeneficiSGJ", "ValidaCopBasi", "ValidaBonificacioReduccio", "ValidaBaseBonificacio",
        "ValidaSituacioPersonal", "ValidaMinusvalidesa", "ValidaAnyFill", "ValidaConcepteVariable",
        "ValidaPreuQuantitatVariable", "ValidaTipusPeriodeVariable", "PosaPrimerDiaMes", "PosaUltimDiaMes"};
    for (const char* nom : validacions)
        EXPECT_TRUE(RutinesValidacioCamps().contains(QLatin1String(nom))) << nom;
    for (const char* nom : {"ActivaCodiCompteCotitzacio", "ActivaSiSenseJornadaMaternitat", "ActivaSiTempsParcial",
                            "ActivaSiVariacioActual", "ActivaPreuUnitari", "ActivaQuantitat", "ActivaImport", "ActivaDataFi"})
        EXPECT_TRUE(RutinesActivacioCamps().contains(QLatin1String(nom))) << nom;
}

// The family of checks on the text alone: accepted or refused with its message, and the text the
// control then stores.
TEST_F(PayrollValidators, ChecksOfTheTextAlone)
{
    // Run with nothing focused and no company settings open. A refusal does not undo the
    // normalising: " em " is stored as EM, and a refused x still comes back as X. Some routines do
    // not fold capitals, such as ValidaInactivitat, which takes K and refuses k.
    // ValidaConveniTreballador refuses 7, which exists only as a company's own conditions, and
    // ValidaBeneficiSGJ refuses without a message.
    const struct {
        const char* Rutina;
        const char* Text;
        bool Accepta;
        const char* Desat;  // nullptr: left as typed
        int Missatge;       // 0: none
    } casos[] = {
        {"ValidaIdenNIF", " 6", true, nullptr, 0},
        {"ValidaIdenNIF", "2", false, nullptr, 33488},
        {"ValidaIdenNIF", "", false, nullptr, 33488},
        {"ValidaCalculExtres", " em ", true, "EM", 0},
        {"ValidaCalculExtres", "EMAHX", false, "EMAHX", 33487},
        {"ValidaCalculFiniquit", "n", true, "N", 0},
        {"ValidaCalculFiniquit", "", true, "", 0},
        {"ValidaCalculFiniquit", "x", false, "X", 33492},
        {"ValidaClau110", " t", true, "T", 0},
        {"ValidaClau110", "", false, "", 33493},
        {"ValidaCalculAT", "d", true, "D", 0},
        {"ValidaCalculAT", "a", false, "A", 33494},
        {"ValidaClauTC1", " 7", true, nullptr, 0},
        {"ValidaClauTC1", "8", false, nullptr, 33495},
        {"ValidaConstruccio", "a", true, "A", 0},
        {"ValidaConstruccio", "b", false, "B", 33496},
        {"ValidaCodiCompteCotitzacio", "x", false, "X", 33497},
        {"ValidaSexe", " m ", true, "M", 0},
        {"ValidaSexe", "", false, "", 33664},
        {"ValidaCodiCotitzacioTreballador", "b", true, "B", 0},
        {"ValidaCodiCotitzacioTreballador", "N", false, "N", 33730},
        {"ValidaGrupCotitzacio", "11", true, nullptr, 0},
        {"ValidaGrupCotitzacio", "12", false, nullptr, 33731},
        {"ValidaOcupacio", " E ", true, "e", 0},
        {"ValidaOcupacio", "", true, "", 0},
        {"ValidaOcupacio", "j", false, "j", 36373},
        {"ValidaDiesTempsParcial", " l m x", false, "l m x", 35564},
        {"ValidaDiesTempsParcial", "lmx", true, "lmx", 0},
        {"ValidaDiesTempsParcial", " i ", true, "I", 0},
        {"ValidaDiesTempsParcial", "L2", false, "L2", 35564},
        {"ValidaDiesTempsParcial", "", false, "", 35564},
        {"ValidaCalculRebut", "d", true, "D", 0},
        {"ValidaCalculRebut", "", false, "", 33665},
        {"ValidaCalculPagaExtra", "", true, "", 0},
        {"ValidaCalculPagaExtra", "x", false, "X", 33666},
        {"ValidaDataAlta", "", true, nullptr, 0},
        {"ValidaDataNaixement", "31/02/20", true, nullptr, 0},
        {"ValidaDataNaixement", "30/12/1899", false, nullptr, 35536},
        {"ValidaDataAntiguitat", "30/12/1899", false, nullptr, 33657},
        {"ValidaCausaBaixa", "51", true, nullptr, 0},
        {"ValidaCausaBaixa", "", true, nullptr, 0},
        {"ValidaCausaBaixa", "52", false, nullptr, 33735},
        {"ValidaCausaBaixa", "104", false, nullptr, 33735},
        {"ValidaExclusioDesocupacio", "5", true, nullptr, 0},
        {"ValidaExclusioDesocupacio", "3", false, nullptr, 35542},
        {"ValidaVinculacioFamiliar", "7", true, nullptr, 0},
        {"ValidaVinculacioFamiliar", "5", false, nullptr, 35556},
        {"ValidaInactivitat", "", true, nullptr, 0},
        {"ValidaInactivitat", "k", false, nullptr, 35541},
        {"ValidaInactivitat", " K", true, nullptr, 0},
        {"ValidaExclusioSocial", "h", true, "H", 0},
        {"ValidaExclusioSocial", " x", true, " X", 0},
        {"ValidaExclusioSocial", "x", false, "X", 35540},
        {"ValidaBeneficiSGJ", "11", true, nullptr, 0},
        {"ValidaBeneficiSGJ", "2", false, nullptr, 0},
        {"ValidaCopBasi", "4", true, nullptr, 0},
        {"ValidaCopBasi", "5", false, nullptr, 35543},
        {"ValidaBonificacioReduccio", " r", true, "R", 0},
        {"ValidaBonificacioReduccio", "c", false, "C", 33733},
        {"ValidaBaseBonificacio", "t", true, "T", 0},
        {"ValidaBaseBonificacio", "b", false, "B", 33734},
        {"ValidaSituacioPersonal", "3", true, nullptr, 0},
        {"ValidaSituacioPersonal", "", false, nullptr, 33781},
        {"ValidaMinusvalidesa", "-1", true, nullptr, 0},
        {"ValidaMinusvalidesa", "4", false, nullptr, 33782},
        {"ValidaAnyFill", " a", true, "A", 0},
        {"ValidaAnyFill", "1000", true, "1000", 0},
        {"ValidaAnyFill", "999", false, "999", 33784},
        {"ValidaEmpresaTreballador", "7", true, nullptr, 0},
        {"ValidaEmpresaTreballador", "8", false, nullptr, 33737},
        {"ValidaConveniTreballador", "20", true, nullptr, 0},
        {"ValidaConveniTreballador", "7", false, nullptr, 33738},
        {"ValidaClauContracte", "100", true, nullptr, 0},
        {"ValidaClauContracte", "101", false, nullptr, 33658},
        {"ValidaCompteCotitzacio", " 281234567840", true, "281234567840", 0},
        {"ValidaCNAE", "9999", true, nullptr, 0},  // no company settings open
        {"ValidaNumeroDepartament", "0", true, nullptr, 0},
        {"ValidaNumeroDepartament", "1", false, nullptr, 0},
    };
    for (const auto& cas : casos) {
        SCOPED_TRACE(std::string(cas.Rutina) + " \"" + cas.Text + "\"");
        // A new recorder for each case, so that messages of one case are not counted in the next.
        tMissatgesRegistrats missatges;
        QString text = QLatin1String(cas.Text);
        EXPECT_EQ(Valida(cas.Rutina, text), cas.Accepta);
        EXPECT_EQ(text, QLatin1String(cas.Desat ? cas.Desat : cas.Text));
        // Exactly one message or none: a routine that warned twice would fail as well.
        EXPECT_EQ(missatges.Textos(), cas.Missatge ? QList<int>{cas.Missatge} : QList<int>());
        for (const tMissatge& missatge : missatges.Missatges) {
            EXPECT_EQ(missatge.Tipus, m61Avis);
            // The title is text number 179, read as a number because of the recorder.
            EXPECT_EQ(missatge.Titol, QStringLiteral("179"));
        }
        // The global replacement gets the same answer without a message.
        tMissatgesRegistrats global;
        // Starts again from the typed text, as the first call may already have normalised the
        // other copy.
        QString textGlobal = QLatin1String(cas.Text);
        EXPECT_EQ(Valida(cas.Rutina, textGlobal, kGlobal), cas.Accepta);
        EXPECT_TRUE(global.Missatges.isEmpty());
    }
}

TEST_F(PayrollValidators, RefusedCauseOfLeavingShowsItsMessage)
{
    QString acceptada = QStringLiteral("51");
    EXPECT_TRUE(Valida("ValidaCausaBaixa", acceptada));
    // Takes the place of the handler that turns messages into failures, so the accepted 51 above
    // is still checked for silence.
    InstallaDialegMissatges();
    ConfirmaMissatge(QStringLiteral("payroll_leaving_cause_52"));
    QString refusada = QStringLiteral("52");
    EXPECT_FALSE(Valida("ValidaCausaBaixa", refusada));
    EXPECT_EQ(textMissatge_, QStringLiteral("La causa de baja indicada no es válida."));
    EXPECT_EQ(titolMissatge_, QStringLiteral("¡Atención!"));
}

// Occupations e, i and z went in 2013, 2008 and 2010: the company file's year decides.
TEST_F(PayrollValidators, OccupationCodesThatWentAreRefusedFromTheirYear)
{
    // The year in which a code went already refuses it: e is accepted in 2012 and refused in 2013.
    // Code i is refused in 2012 and z in 2016, both years after theirs, while x and h remain
    // valid.
    const struct {
        const char* Any;
        const char* Text;
        bool Accepta;
    } casos[] = {{"2012", " E ", true}, {"2013", " E ", false}, {"2013", "x", true}, {"2012", "i", false},
                 {"2016", "z", false}, {"2016", "h", true}};
    for (const auto& cas : casos) {
        SCOPED_TRACE(std::string(cas.Any) + " " + cas.Text);
        ObreEmpresa(cas.Any);
        tMissatgesRegistrats missatges;
        QString text = QLatin1String(cas.Text);
        EXPECT_EQ(Valida("ValidaOcupacio", text), cas.Accepta);
        // Trimmed and in small letters whatever the answer, so the user sees the refused code in
        // its stored form.
        EXPECT_EQ(text, m61::TreuEspais(QLatin1String(cas.Text)).toLower());
        EXPECT_EQ(missatges.Textos(), cas.Accepta ? QList<int>() : QList<int>{36373});
    }
    // The recorder of the loop has ended by now, so texts are read as real texts again and the
    // dialog can show them.
    ObreEmpresa("2013");
    InstallaDialegMissatges();
    ConfirmaMissatge(QStringLiteral("payroll_occupation_e_2013"));
    QString text = QStringLiteral(" E ");
    EXPECT_FALSE(Valida("ValidaOcupacio", text));
    EXPECT_EQ(text, QStringLiteral("e"));
    EXPECT_EQ(textMissatge_, QStringLiteral("La ocupación indicada no es válida para el ejercicio de la empresa."));
}

TEST_F(PayrollValidators, ActivityCodeMustExistFromTheYear2008)
{
    // The open settings are what makes the check work: with no company open, the same 9999 is
    // accepted in the table of text checks.
    ObreEmpresa("2016");
    tMissatgesRegistrats missatges;
    QString conegut = QStringLiteral("0111"), desconegut = QStringLiteral("9999");
    EXPECT_TRUE(Valida("ValidaCNAE", conegut));
    EXPECT_FALSE(Valida("ValidaCNAE", desconegut));
    ASSERT_EQ(missatges.Missatges.size(), 1);
    EXPECT_EQ(missatges.Missatges[0].Text, 33573);
    EXPECT_EQ(missatges.Missatges[0].Tipus, m61Informacio);
    // The global replacement with nothing focused is still told.
    EXPECT_FALSE(Valida("ValidaCNAE", desconegut, kGlobal));
    EXPECT_EQ(missatges.Missatges.size(), 2);
}

// The routines that read the edited record accept when no control has the focus.
TEST_F(PayrollValidators, RoutinesOfTheEditedRecordAcceptWithNothingFocused)
{
    // The whole test depends on this, so it is asserted and not assumed.
    ASSERT_FALSE(DonaRegistreControlActiu());
    tMissatgesRegistrats missatges;
    // The values are ones that a focused record can refuse: A beside a stored G, 0 hours for a
    // part-time worker, E2 for concept 12, or agreement 10 for company 4. Accepting them here
    // shows that the routine found no record to compare with.
    const struct {
        const char* Rutina;
        const char* Text;
    } casos[] = {{"ValidaCodiCompteCotitzacio", "A"}, {"ValidaHoresContracte", "0"},
                 {"ValidaPercentatgeJornada", "0"},   {"ValidaPercentatgeJornadaMaternitat", "0"},
                 {"ValidaPreuQuantitatVariable", "99999999"}, {"ValidaTipusPeriodeVariable", "E2"},
                 {"ValidaConveniEmpresa", "10"}};
    for (const auto& cas : casos) {
        QString text = QLatin1String(cas.Text);
        EXPECT_TRUE(Valida(cas.Rutina, text)) << cas.Rutina;
    }
    // A variable price concept needs the line it goes on.
    QString concepte = QStringLiteral("5");
    // The exception: concept 5 needs the agreement that belongs to a line, so with no line it is
    // refused with a message.
    EXPECT_FALSE(Valida("ValidaConcepteVariable", concepte));
    EXPECT_EQ(missatges.Textos(), QList<int>{26839});
}

// A code typed into the companies grid is checked against the other codes of the company whose
// row the grid stands on: the grid's cell editor runs the field's routine.
TEST_F(PayrollValidators, ContributionAccountCodeTypedIntoTheGridBesideAnotherFamily)
{
    EnfocaGraella(kSlotPYEMP, {QStringLiteral("E_NUMERO"), QStringLiteral("E_CO_NISS1"), QStringLiteral("E_CO_NISS2")});
    ASSERT_EQ(DonaRegistreControlActiu(), std::optional<long>(1));
    grid_->Rectificacio = TRectificacio::reModif;
    grid_->AutoPos = TAutoPos::apNo;
    // Columns count from 0, so this is E_CO_NISS2, empty in company 1, next to the G in its first
    // slot.
    grid_->PosaSelectedIndex(2);
    InstallaDialegMissatges();
    // Prepared before typing, because Return runs the field's routine and the routine opens the
    // dialog.
    ConfirmaMissatge(QStringLiteral("payroll_account_code_a_beside_g"));
    // The first key opens the cell editor with that letter in it.
    QTest::keyClicks(grid_, QStringLiteral("a"));
    ASSERT_TRUE(grid_->EditorCellaActual && grid_->EditorCellaActual->isVisible());
    // The cell editor has the focus now: the record is still the grid's.
    EXPECT_EQ(DonaRegistreControlActiu(), std::optional<long>(1));
    // Sent to the editor and not to the grid, as the editor has the focus while a cell is being
    // typed into.
    QTest::keyClick(grid_->EditorCellaActual, Qt::Key_Return);
    QApplication::processEvents();
    EXPECT_EQ(textMissatge_, QStringLiteral("Este código de cuenta de cotización no es compatible con los que ya tiene "
                                            "la empresa o está repetido."));
    // A refusal keeps the editor open for another try, and the record still has its empty slot.
    EXPECT_TRUE(grid_->EditorCellaActual->isVisible());
    EXPECT_EQ(CampDesat(kSlotPYEMP, 1, "E_CO_NISS2").AsString(), QString());
}

TEST_F(PayrollValidators, ContributionAccountCodesOfTheFocusedCompany)
{
    EnfocaGraella(kSlotPYEMP, {QStringLiteral("E_NUMERO"), QStringLiteral("E_CO_NISS1")});
    // The typed code is judged with the codes already stored in the row, the edited slot included:
    // company 2 has S in slots 1 and 2, so even an empty text for slot 2 is refused as a
    // repetition. G beside G is refused too, F beside G passes, and R and G exclude each other in
    // both directions.
    const struct {
        const char* Nom;
        long Empresa;
        const char* Text;
        bool Accepta;
    } casos[] = {
        {"A beside G", 1, "A", false},
        {"F beside G", 1, " f", true},
        {"G again counts twice", 1, "G", false},
        {"R beside G", 1, "R", false},
        {"empty beside a repeated S", 2, "", false},
        {"C beside a repeated S", 2, "C", false},
        {"empty beside G", 1, "", true},
        {"G beside R", 3, "G", false},
        {"N beside A and N", 5, "N", false},
        {"no codes yet", 4, "E", true},
    };
    for (const auto& cas : casos) {
        SCOPED_TRACE(cas.Nom);
        VesARegistreGraella(cas.Empresa);
        tMissatgesRegistrats missatges;
        QString text = QLatin1String(cas.Text);
        EXPECT_EQ(Valida("ValidaCodiCompteCotitzacio", text, QStringLiteral("E_CO_NISS2")), cas.Accepta);
        // Capitals and no outer blanks after either answer, so " f" is stored as F.
        EXPECT_EQ(text, m61::TreuEspais(QLatin1String(cas.Text)).toUpper());
        EXPECT_EQ(missatges.Textos(), cas.Accepta ? QList<int>() : QList<int>{33483});
        tMissatgesRegistrats global;
        QString textGlobal = QLatin1String(cas.Text);
        EXPECT_EQ(Valida("ValidaCodiCompteCotitzacio", textGlobal, kGlobal), cas.Accepta);
        EXPECT_TRUE(global.Missatges.isEmpty());
    }
}

// A code in browse state stays editable unless a worker uses it and no other slot holds it.
TEST_F(PayrollValidators, ContributionAccountCodeEditableUnlessAWorkerUsesIt)
{
    TM61Taula empreses;
    ObreTaula(empreses, kSlotPYEMP);
    // The table is in browse state here. A worker with code B makes the company's A count as used,
    // yet slot 1 of company 5 stays open, because slot 3 would still hold A after a change.
    const struct {
        long Empresa;
        const char* Camp;
        bool Activa;
    } casos[] = {
        {6, "E_CO_NISS1", false},  // G, and worker 4 contributes under G
        {5, "E_CO_NISS1", true},   // A is used (worker 3 is B) but slot 3 holds A too
        {5, "E_CO_NISS2", true},   // nobody contributes under N or J
        {1, "E_CO_NISS2", true},   // blank
        {3, "E_CO_NISS1", true},   // R, no workers
    };
    for (const auto& cas : casos) {
        SCOPED_TRACE(std::string(cas.Camp) + " of company " + std::to_string(cas.Empresa));
        VesARegistre(empreses, cas.Empresa);
        EXPECT_EQ(Activa("ActivaCodiCompteCotitzacio", &empreses, QLatin1String(cas.Camp)), cas.Activa);
    }
    EXPECT_TRUE(CodiCotitzacioUsat(5, QStringLiteral("A")));
    // A blank slot is never in use, which keeps empty slots open for a first code.
    EXPECT_FALSE(CodiCotitzacioUsat(5, QStringLiteral(" ")));
    // While the record is being edited every code may change.
    VesARegistre(empreses, 6);
    // The same G of company 6 that was closed in browse state opens once the record is in edit.
    empreses.Edit();
    EXPECT_TRUE(Activa("ActivaCodiCompteCotitzacio", &empreses, QStringLiteral("E_CO_NISS1")));
    // Cancelled so that the shared data file keeps its contents for the other tests.
    empreses.Cancel();
    TancaTaula(empreses);
}

// A company without workers keeps only an agreement that has all the levels of its old one.
TEST_F(PayrollValidators, CompanyAgreementKeepsTheLevelsOfTheOldOne)
{
    EnfocaGraella(kSlotPYEMP, {QStringLiteral("E_NUMERO"), QStringLiteral("E_NUMCON")});
    // Company 4 moves away from agreement 20 with levels A and C: 10 has only A and B and is
    // refused, 30 has both. Company 1 has workers, so 20 is accepted although it lacks level B of
    // agreement 30. An agreement that does not exist is refused with a different message.
    const struct {
        const char* Nom;
        long Empresa;
        const char* Text;
        bool Accepta;
        QList<int> Missatges;
    } casos[] = {
        {"10 lacks level C of 20", 4, "10", false, {33482}},
        {"30 has A, B and C", 4, "30", true, {}},
        {"no such agreement", 4, "99", false, {33570}},
        {"a company with workers", 1, "20", true, {}},
        {"a company without an agreement yet", 6, "10", true, {}},
    };
    for (const auto& cas : casos) {
        SCOPED_TRACE(cas.Nom);
        VesARegistreGraella(cas.Empresa);
        tMissatgesRegistrats missatges;
        QString text = QLatin1String(cas.Text);
        EXPECT_EQ(Valida("ValidaConveniEmpresa", text), cas.Accepta);
        EXPECT_EQ(missatges.Textos(), cas.Missatges);
        for (const tMissatge& missatge : missatges.Missatges)
            EXPECT_EQ(missatge.Tipus, m61Informacio);
    }
    // The global replacement over a focused grid is told nothing.
    VesARegistreGraella(4);
    tMissatgesRegistrats global;
    QString inexistent = QStringLiteral("99");
    // Refused as before but in silence: with a record focused, the global replacement gets no
    // message.
    EXPECT_FALSE(Valida("ValidaConveniEmpresa", inexistent, kGlobal));
    EXPECT_TRUE(global.Missatges.isEmpty());
}

TEST_F(PayrollValidators, DepartmentNumberUpToThoseOfTheWorkersCompany)
{
    EnfocaGraella(kSlotPYTRA, {QStringLiteral("T_NUMERO"), QStringLiteral("T_NUMDEP")});
    VesARegistreGraella(1);
    // Worker 1 belongs to company 1, which has 5 departments, so 5 is the last valid number and 6
    // is refused. No recorder is set, so a message would fail the test: the refusal is silent.
    for (const auto& [text, accepta] : {std::pair{"5", true}, std::pair{"6", false}}) {
        QString valor = QLatin1String(text);
        EXPECT_EQ(Valida("ValidaNumeroDepartament", valor), accepta) << text;
    }
}

// The part-time fields of the worker on the focused row.
TEST_F(PayrollValidators, PartTimeHoursPercentagesAndDays)
{
    EnfocaGraella(kSlotPYTRA, {QStringLiteral("T_NUMERO"), QStringLiteral("T_HOR_CONT")});
    // Worker 1 has 50 percent, 20 hours and days LMX. A text equal to the stored value says
    // nothing, a changed one is accepted with a warning, and only 0 hours for a part-time worker
    // is refused. Record 3 has hours but no percentage, so as a full-time worker he may have 0
    // hours.
    const struct {
        const char* Nom;
        const char* Rutina;
        long Treballador;
        const char* Text;
        bool Accepta;
        QList<int> Missatges;
    } casos[] = {
        {"hours unchanged", "ValidaHoresContracte", 1, "20", true, {}},
        {"hours changed", "ValidaHoresContracte", 1, "25", true, {35517}},
        {"hours to 0", "ValidaHoresContracte", 1, "0", false, {33679}},
        {"hours of a full-time worker", "ValidaHoresContracte", 3, "0", true, {}},
        {"percentage unchanged", "ValidaPercentatgeJornada", 1, "50", true, {}},
        {"percentage changed", "ValidaPercentatgeJornada", 1, "60", true, {35517}},
        {"maternity percentage set", "ValidaPercentatgeJornadaMaternitat", 1, "20", true, {35567}},
        {"days as stored", "ValidaDiesTempsParcial", 1, " LMX", true, {}},
        {"days changed", "ValidaDiesTempsParcial", 1, "LM", true, {35517}},
    };
    for (const auto& cas : casos) {
        SCOPED_TRACE(cas.Nom);
        VesARegistreGraella(cas.Treballador);
        tMissatgesRegistrats missatges;
        QString text = QLatin1String(cas.Text);
        EXPECT_EQ(Valida(cas.Rutina, text), cas.Accepta);
        EXPECT_EQ(missatges.Textos(), cas.Missatges);
        // The refusal comes as an error and the accepted changes as plain warnings. The index 0 is
        // valid because the list was just seen not to be empty.
        if (!missatges.Missatges.isEmpty())
            EXPECT_EQ(missatges.Missatges[0].Tipus, cas.Missatges[0] == 33679 ? m61Error : m61Avis);
        // The global replacement is never stopped by these.
        tMissatgesRegistrats global;
        QString textGlobal = QLatin1String(cas.Text);
        // Accepted even for 0 hours, which the same routine refuses when typed into the field.
        EXPECT_TRUE(Valida(cas.Rutina, textGlobal, kGlobal));
        EXPECT_TRUE(global.Missatges.isEmpty());
    }
    // The changes were only checked: neither the typed days nor the new percentages touched the
    // stored days, as no percentage went to 0 here.
    EXPECT_EQ(CampDesat(kSlotPYTRA, 1, "T_DTP_DIAS").AsString(), QStringLiteral("LMX"));
}

// A percentage back to 0 leaves no part-time days when the other percentage is 0 as well.
TEST_F(PayrollValidators, PercentageBackToZeroClearsThePartTimeDays)
{
    EnfocaGraella(kSlotPYTRA, {QStringLiteral("T_NUMERO"), QStringLiteral("T_PORCJORN")});
    tMissatgesRegistrats missatges;
    // This worker has no maternity percentage, so after the 0 neither percentage justifies
    // part-time days and the routine empties them in the stored record.
    VesARegistreGraella(6);  // worker 5: part time 50, days LM
    QString cero = QStringLiteral("0");
    EXPECT_TRUE(Valida("ValidaPercentatgeJornada", cero));
    EXPECT_EQ(CampDesat(kSlotPYTRA, 6, "T_DTP_DIAS").AsString(), QString());
    // The same from the other side: the working-time percentage is empty, and the maternity one
    // goes from 30 to 0.
    VesARegistreGraella(7);  // worker 6: maternity part time 30, days X
    EXPECT_TRUE(Valida("ValidaPercentatgeJornadaMaternitat", cero));
    EXPECT_EQ(CampDesat(kSlotPYTRA, 7, "T_DTP_DIAS").AsString(), QString());
    // Clearing the days does not replace the usual warning about a changed percentage; it appears
    // once for each worker.
    EXPECT_EQ(missatges.Textos(), (QList<int>{35517, 35517}));
}

TEST_F(PayrollValidators, WorkerFieldsActiveOnlyWhereTheyApply)
{
    TM61Taula treballadors;
    ObreTaula(treballadors, kSlotPYTRA);
    // Record 2 is variation 1 of worker 1, not 999, so it does not count as the current one.
    // Record 7 has only a maternity percentage: that is enough for part time, and it closes the
    // field that requires there to be none. Record 3 has neither percentage.
    const struct {
        const char* Rutina;
        long Registre;
        bool Activa;
    } casos[] = {
        {"ActivaSiVariacioActual", 1, true},          {"ActivaSiVariacioActual", 2, false},
        {"ActivaSiTempsParcial", 1, true},            {"ActivaSiTempsParcial", 3, false},
        {"ActivaSiTempsParcial", 7, true},            {"ActivaSiSenseJornadaMaternitat", 1, true},
        {"ActivaSiSenseJornadaMaternitat", 7, false},
    };
    for (const auto& cas : casos) {
        VesARegistre(treballadors, cas.Registre);
        EXPECT_EQ(Activa(cas.Rutina, &treballadors), cas.Activa) << cas.Rutina << " " << cas.Registre;
    }
    TancaTaula(treballadors);
}

// ---- Variable pay lines

TEST_F(PayrollValidators, ExtraPeriodKindOfTheLine)
{
    EnfocaGraella(kSlotPYVSL, {QStringLiteral("V_CONCEPTO"), QStringLiteral("V_TIP_PER")});
    // The kind is stored in capitals without blanks. An unknown kind such as E7 or P1 gives 26837,
    // and a known one that the conditions do not allow for the concept gives 26840. Worker 1 goes
    // by agreement 10, which names 3 for E2, so 3 passes and 4 does not. Lines of worker 0 go by
    // the company: 7 has its own conditions and passes, 1 has none and is refused.
    const struct {
        const char* Nom;
        long Linia;
        const char* Text;
        bool Accepta;
        const char* Desat;
        QList<int> Missatges;
    } casos[] = {
        {"small e3 in capitals, concept 3", kLiniaConcepte3, "e3", true, "E3", {}},
        {"concept 12 with E2", kLiniaConcepte12, "E2", false, "E2", {26840}},
        {"concept 12 with 0", kLiniaConcepte12, " 0", true, "0", {}},
        {"E7", kLiniaConcepte3, "E7", false, "E7", {26837}},
        {"another letter", kLiniaConcepte3, "P1", false, "P1", {26837}},
        {"worker's agreement allows 3 in E2", kLiniaConcepte3, "E2", true, "E2", {}},
        {"worker's agreement keeps 4 out of E2", kLiniaConcepte4, "E2", false, "E2", {26840}},
        {"company with its own blank conditions", kLiniaEmpresaAmbCondicions, "E1", true, "E1", {}},
        {"company without conditions", kLiniaEmpresaSenseCondicions, "E1", false, "E1", {26840}},
    };
    for (const auto& cas : casos) {
        SCOPED_TRACE(cas.Nom);
        VesARegistreGraella(cas.Linia);
        tMissatgesRegistrats missatges;
        QString text = QLatin1String(cas.Text);
        EXPECT_EQ(Valida("ValidaTipusPeriodeVariable", text), cas.Accepta);
        EXPECT_EQ(text, QLatin1String(cas.Desat));
        EXPECT_EQ(missatges.Textos(), cas.Missatges);
    }
    // Back to the line of concept 12, since the loop ended on another one, to see the refusal in
    // its real wording.
    VesARegistreGraella(kLiniaConcepte12);
    InstallaDialegMissatges();
    ConfirmaMissatge(QStringLiteral("payroll_concept_12_extra_period_e2"));
    QString text = QStringLiteral("E2");
    EXPECT_FALSE(Valida("ValidaTipusPeriodeVariable", text));
    EXPECT_EQ(textMissatge_, QStringLiteral("El convenio no permite este concepto en el tipo de paga extra indicado."));
}

// In pesetas the amount of a line may reach 9,999,999; the amount is stored rounded to units.
TEST_F(PayrollValidators, PriceTimesQuantityWithinTheLimitsInPesetas)
{
    // The limit depends on this flag, which is read when the routine runs, so it can be switched
    // in the middle of the test.
    M61GLOB->Euros = false;
    EnfocaGraella(kSlotPYVSL, {QStringLiteral("V_CONCEPTO"), QStringLiteral("V_VUNIT"), QStringLiteral("V_CANT")});
    VesARegistreGraella(kLiniaPreuMaxim);
    QString una = QStringLiteral("1");
    // The price 9,999,999 times 1 is exactly the limit and still passes. The routine also writes
    // the product into V_IMPORTE of the stored line.
    EXPECT_TRUE(Valida("ValidaPreuQuantitatVariable", una, QStringLiteral("V_CANT")));
    EXPECT_EQ(ImportDesat(kSlotPYVSL, kLiniaPreuMaxim, "V_IMPORTE"), 9999999LL * 10000);

    VesARegistreGraella(kLiniaPreuMil);
    {
        // The recorder has its own block so that its hooks are undone before the real dialog is
        // installed below.
        tMissatgesRegistrats missatges;
        QString deuMil = QStringLiteral("10000");
        // The sender says which factor the text is. In V_CANT it is the quantity, multiplied by
        // the stored price: 10,000 times 1,000 is 10,000,000, one over the limit.
        EXPECT_FALSE(Valida("ValidaPreuQuantitatVariable", deuMil, QStringLiteral("V_CANT")));
        EXPECT_EQ(missatges.Textos(), QList<int>{26836});
        // In the price column the typed text is the price: 10,000 × 1.
        EXPECT_TRUE(Valida("ValidaPreuQuantitatVariable", deuMil, QStringLiteral("V_VUNIT")));
        EXPECT_EQ(ImportDesat(kSlotPYVSL, kLiniaPreuMil, "V_IMPORTE"), 10000LL * 10000);
    }
    InstallaDialegMissatges();
    ConfirmaMissatge(QStringLiteral("payroll_variable_amount_over_the_limit"));
    QString deuMil = QStringLiteral("10000");
    EXPECT_FALSE(Valida("ValidaPreuQuantitatVariable", deuMil, QStringLiteral("V_CANT")));
    EXPECT_EQ(textMissatge_, QStringLiteral("El importe resultante (precio por cantidad) está fuera de los límites permitidos."));
    // In euros the limit is a hundredth.
    M61GLOB->Euros = true;
    // The dialog took the focus. Without the grid focused again the routine would accept the next
    // quantity and the refusal would not appear.
    ReenfocaGraella();
    tMissatgesRegistrats missatges;
    QString cent = QStringLiteral("100");
    // The price is still 1,000, as the one tried in the price column was not stored. So 100 makes
    // 100,000, above 99,999.99, and 99 makes 99,000, which fits.
    EXPECT_FALSE(Valida("ValidaPreuQuantitatVariable", cent, QStringLiteral("V_CANT")));
    QString noranta = QStringLiteral("99");
    EXPECT_TRUE(Valida("ValidaPreuQuantitatVariable", noranta, QStringLiteral("V_CANT")));
}

TEST_F(PayrollValidators, ConceptOfTheLineAgainstTheAgreement)
{
    EnfocaGraella(kSlotPYVSL, {QStringLiteral("V_CONCEPTO"), QStringLiteral("V_VUNIT")});
    tMissatgesRegistrats missatges;
    // Concept 5: the worker's level fixes its amount, so the price goes and the amount with it.
    VesARegistreGraella(kLiniaAmbPreu);
    QString cinc = QStringLiteral("5");
    EXPECT_TRUE(Valida("ValidaConcepteVariable", cinc));
    EXPECT_TRUE(CampDesat(kSlotPYVSL, kLiniaAmbPreu, "V_VUNIT").IsEmpty());
    EXPECT_EQ(ImportDesat(kSlotPYVSL, kLiniaAmbPreu, "V_CANT"), 2 * 10000);
    EXPECT_EQ(ImportDesat(kSlotPYVSL, kLiniaAmbPreu, "V_IMPORTE"), 0);
    // The amount is a stored 0 and not a blank, which the previous check alone could not tell
    // apart.
    EXPECT_FALSE(CampDesat(kSlotPYVSL, kLiniaAmbPreu, "V_IMPORTE").IsEmpty());
    // An amount concept empties price and quantity.
    VesARegistreGraella(kLiniaPreuIQuantitat);
    QString vint = QStringLiteral("20");
    EXPECT_TRUE(Valida("ValidaConcepteVariable", vint));
    EXPECT_TRUE(CampDesat(kSlotPYVSL, kLiniaPreuIQuantitat, "V_VUNIT").IsEmpty());
    EXPECT_TRUE(CampDesat(kSlotPYVSL, kLiniaPreuIQuantitat, "V_CANT").IsEmpty());
    EXPECT_TRUE(missatges.Missatges.isEmpty());
    // Concept 4 has no description in the agreement; 31 and 1 are no variable concepts.
    VesARegistreGraella(kLiniaConcepte3);
    // Two reasons with two messages: 4 is a variable concept that this agreement does not
    // describe, while 31 and 1 lie outside the variable concepts altogether.
    for (const auto& [text, missatge] : {std::pair{"4", 26839}, std::pair{"31", 26838}, std::pair{"1", 26838}}) {
        // Nested inside the outer recorder, whose list was already checked to be empty, so each
        // refusal is counted alone.
        tMissatgesRegistrats refusat;
        QString concepte = QLatin1String(text);
        EXPECT_FALSE(Valida("ValidaConcepteVariable", concepte)) << text;
        EXPECT_EQ(refusat.Textos(), QList<int>{missatge}) << text;
        ASSERT_EQ(refusat.Missatges.size(), 1);
        EXPECT_EQ(refusat.Missatges[0].Tipus, m61Informacio);
    }
}

TEST_F(PayrollValidators, PriceQuantityAmountAndEndDateOpenWhereTheAgreementLeavesThem)
{
    TM61Taula linies;
    ObreTaula(linies, kSlotPYVSL);
    // The amount can be typed only for concept 30, which is also the one without an end date. For
    // the rest it is the product of price and quantity, and those open as the conditions allow: a
    // fixed level amount closes the price, status R closes the quantity, and status 0 without a
    // description closes both.
    const struct {
        long Linia;
        bool Preu, Quantitat, Import, DataFi;
    } casos[] = {
        {kLiniaConcepte3, true, true, false, true},           // description KM, no level fixes it
        {kLiniaConcepte5, false, true, false, true},          // level A fixes its amount
        {kLiniaConcepte6, true, false, false, true},          // status R
        {kLiniaConcepte4, false, false, false, true},         // status 0 without a description
        {kLiniaConcepte30, false, false, true, false},        // an amount, with no end date
        {kLiniaConcepte3PeriodeE2, true, true, false, true},  // the worker's agreement allows 3 in E2
        {kLiniaEmpresaSenseCondicions, false, false, false, true},
    };
    for (const auto& cas : casos) {
        SCOPED_TRACE(cas.Linia);
        // No grid is focused in this test: activation routines read the record of the table they
        // are given.
        VesARegistre(linies, cas.Linia);
        EXPECT_EQ(Activa("ActivaPreuUnitari", &linies), cas.Preu);
        EXPECT_EQ(Activa("ActivaQuantitat", &linies), cas.Quantitat);
        EXPECT_EQ(Activa("ActivaImport", &linies), cas.Import);
        EXPECT_EQ(Activa("ActivaDataFi", &linies), cas.DataFi);
    }
    TancaTaula(linies);
}

TEST_F(PayrollValidators, DatesToTheFirstOrLastDayOfTheirMonth)
{
    // The last day follows the month and the year: February 2016 ends on the 29th and April on the
    // 30th. The text is replaced in place and keeps its two-digit year.
    const struct {
        const char* Rutina;
        const char* Text;
        const char* Desat;
    } casos[] = {
        {"PosaUltimDiaMes", "15/02/16", "29/02/16"},
        {"PosaUltimDiaMes", "03/04/18", "30/04/18"},
        {"PosaPrimerDiaMes", "15/02/16", "01/02/16"},
    };
    for (const auto& cas : casos) {
        QString text = QLatin1String(cas.Text);
        EXPECT_TRUE(Valida(cas.Rutina, text)) << cas.Rutina;
        EXPECT_EQ(text, QLatin1String(cas.Desat)) << cas.Rutina << " " << cas.Text;
    }
    // A blank date is the user's accumulation month of the company's year.
    ObreEmpresa("2016");
    // User A has period 3 in the accumulation table, and the open settings give the year 2016, so
    // the blank dates become 1 and 31 March 2016. Both sources are needed to fill them.
    M61GLOB->LletraUsuari = QLatin1Char('A');
    QString inici, fi;
    EXPECT_TRUE(Valida("PosaPrimerDiaMes", inici));
    EXPECT_TRUE(Valida("PosaUltimDiaMes", fi));
    EXPECT_EQ(inici, QStringLiteral("01/03/16"));
    EXPECT_EQ(fi, QStringLiteral("31/03/16"));
    // Without a period the blank date is today's month.
    M61GLOB->LletraUsuari = QLatin1Char('Z');
    QString avui;
    EXPECT_TRUE(Valida("PosaPrimerDiaMes", avui));
    // The 01 in the format is copied as it stands, so this is the first day of the current month.
    EXPECT_EQ(avui, QDate::currentDate().toString(QStringLiteral("01/MM/yy")));
}

}  // namespace
