// The payroll data module: the table list and field dictionaries it leaves in the framework's
// global module, and the field routines it attaches by name.

#include "OldDataFixture.h"
#include "OldPayrollTables.h"

#include "Avaluador.h"
#include "FieldDictionary.h"
#include "FieldLists.h"
#include "INFORME3.Regles.h"
#include "M61TAULA.h"
#include "M61VGLOB.h"
#include "PYVAR.Camps.Empreses.h"
#include "PYVAR.h"
#include "TableList.h"
#include "UsersFieldDefinitions.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>

namespace {

// Checks what building a TPYFVAR leaves in the slots of M61GLOB->Fitxers: names, key expressions,
// field dictionaries, captions, colours and the routines attached to fields. The fixture gives
// each test a fresh global module; a test may first spoil some slots, then creates the payroll
// module and reads the slots back. Creation order matters, because the constructor reads the
// module code from the global module and overwrites the slots. The last test stands apart: it
// writes a companies table and follows the letterhead hook installed by InicialitzaUnitatPYVAR.
class PayrollModule : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Has to come first, since the lines after it write through M61GLOB.
        CreaM61GLOB();
        M61GLOB->PosaModul(QStringLiteral("TX"));
        M61GLOB->NomPrograma = QStringLiteral("TAXORA7");
        // Each text is its own number, so captions show which text they come from.
        M61GLOB->OnLlegeixTexte = [](int parNumero) { return QString::number(parNumero); };
    }
    // Runs after the test body, so a TPYFVAR declared inside a test is already destroyed when the
    // global module goes.
    void TearDown() override { AlliberaM61GLOB(); }

    // Gives the live slot, not a copy, so tests can also spoil it before a module is created. The
    // index is not checked here.
    static M61DefFitx& Slot(int parSlot) { return M61GLOB->Fitxers[size_t(parSlot)]; }
    // Needs a slot whose dictionary exists; the pointer is followed unchecked.
    static const TCampoDef& Camp(int parSlot, const char* parNom)
    {
        return Slot(parSlot).Camps->DonaCamp(QLatin1String(parNom));
    }
    // Zero-based place of the field in the table, or -1 when the dictionary has no such name,
    // which the tests use to prove a field absent.
    static int Posicio(int parSlot, const char* parNom) { return Slot(parSlot).Camps->IndexDe(QLatin1String(parNom)); }
};

struct CasTaula {
    int Slot;
    const char* Nom;
    int Camps;
    const char* Primer;
    const char* Darrer;
};

TEST_F(PayrollModule, EveryTableHasItsStemAndTheFieldsOfItsList)
{
    // Slots are written as plain numbers, so a table that moves to another slot fails here. PYCAL
    // has a single field, which is why its first and last names are the same.
    const CasTaula casos[] = {
        {17, "PYINI", 54, "I_EMPRESA", "I_VERDAT"},   {19, "PYACU", 3, "A_CODIGO", "A_PERIODO"},
        {20, "PYCNF", 2, "C_IDENT", "C_DATOS"},       {6, "M61CP", 2, "C_CODPOSTA", "C_POBLACIO"},
        {7, "M61PA", 4, "P_CODPAIS", "P_CODNOMI"},    {21, "PYCOT", 3, "C_TIPCOT", "C_TRAB"},
        {22, "PYBAS", 9, "B_GRUPCOT", "B_ARTDIA"},    {23, "PYEPI", 3, "E_NUMERO", "E_IMS"},
        {24, "PYCTR", 8, "C_CODCONT", "C_BRD_COLE"},  {25, "PYCON", 253, "C_CLAVE", "COMENTARIO"},
        {26, "PYNIV", 28, "C_NUMCON", "C_IMPVACAN"},  {27, "PYEMP", 53, "E_NUMERO", "COMENTARIO"},
        {28, "PYTRA", 171, "T_NUMERO", "COMENTARIO"}, {29, "PYTRX", 137, "A_NUMERO", "A_USUARIO"},
        {30, "PYSAL", 110, "S_NUMERO", "S_USUARIO"},  {31, "PYSBR", 11, "B_NUMERO", "B_BAS_ATFI"},
        {32, "PYSHD", 5, "H_NUMERO", "H_HORAS"},      {33, "PYPER", 65, "P_NUMERO", "P_RR_PES12"},
        {34, "PYINT", 3, "I_NUMTRAB", "I_DIAS"},      {35, "PYCAL", 1, "C_FECHA", "C_FECHA"},
        {36, "PYLTC", 27, "L_TIPO", "L_MARCA"},       {37, "PYLBC", 19, "C_PER_LIQ", "C_MARCA"},
        {38, "PYLCS", 20, "L_ORIGEN", "L_ESTADO"},    {39, "PYABV", 10, "A_NUMEMP", "A_CIAS"},
        {40, "PYVSL", 11, "V_NUMTRA", "V_USUARIO"},   {41, "PYIRP", 60, "R_RT_RH1", "R_CR_TPC7"},
        {42, "PYAFI", 7, "F_NUMEMP", "F_CAUS_VAR"},   {43, "PYTCO", 4, "T_CL_CNAE", "T_TPC_IMS"},
        {46, "PYMUT", 2, "M_CL_MUTUA", "M_MUTUA"},    {47, "PYMUN", 2, "M_CODIGO", "M_POBLACIO"},
        {48, "PYBAN", 2, "B_CL_BANCO", "B_BANCO"},    {49, "PYAAE", 2, "A_CL_ACT", "A_ACTIVID"},
        {50, "PYOCU", 2, "O_CODIGO", "O_DESCRIP"},    {51, "PYTIA", 2, "T_CODIGO", "T_DESCRIP"},
        {52, "PYECT", 2, "T_CODIGO", "T_DESCRIP"},    {53, "PYEC2", 2, "T_CODIGO", "T_DESCRIP"},
    };
    TPYFVAR modul;
    for (const CasTaula& cas : casos) {
        SCOPED_TRACE(cas.Nom);
        const M61DefFitx& fitxer = Slot(cas.Slot);
        EXPECT_EQ(fitxer.Nom, QLatin1String(cas.Nom));
        // Stops the test before the missing dictionary would be followed by the lines below.
        ASSERT_TRUE(fitxer.Camps);
        EXPECT_EQ(fitxer.Camps->Nombre(), cas.Camps);
        // The number of captioned fields has to keep step with the dictionary, so a field added to
        // a list changes both counts.
        EXPECT_EQ(fitxer.CampsTitolats, cas.Camps);
        EXPECT_EQ(fitxer.Camps->DonaCampIndex(0).Nom, QLatin1String(cas.Primer));
        EXPECT_EQ(fitxer.Camps->DonaCampIndex(cas.Camps - 1).Nom, QLatin1String(cas.Darrer));
        // The framework finds a company table's slot from its file name.
        EXPECT_EQ(DonaIndexFitxer(QLatin1String(cas.Nom) + QStringLiteral("01.DBF")), cas.Slot);
    }
}

TEST_F(PayrollModule, OnlyTheCompaniesTableSavesPartOfItsFieldsAsDefaults)
{
    // A value that is neither 0 nor 51 is put in each slot beforehand, so a slot the constructor
    // failed to set would still show 7.
    for (M61DefFitx& fitxer : M61GLOB->Fitxers)
        fitxer.NombreCamps = 7;
    TPYFVAR modul;
    for (int slot = 0; slot < kNombreFitxers; ++slot)
        EXPECT_EQ(Slot(slot).NombreCamps, slot == kSlotPYEMP ? 51 : 0) << slot;
    // Position 50 is the 51st field, the last one inside the saved part. The companies table has
    // 53 fields, so the two after E_CLAVE stay out.
    EXPECT_EQ(Slot(kSlotPYEMP).Camps->DonaCampIndex(50).Nom, QStringLiteral("E_CLAVE"));
}

TEST_F(PayrollModule, SlotsOutsideThePayrollTablesGetEmptyDictionariesAndLoseTheirSharedTable)
{
    // The slots hold a bare pointer to this table, so it is declared ahead of the module and
    // outlives it.
    TM61Taula taulaAnterior;
    // Each slot starts with one stale field, a caption count of 1 and a shared table, so the
    // checks below see what creation clears and not what was empty anyway.
    for (M61DefFitx& fitxer : M61GLOB->Fitxers) {
        fitxer.Camps = std::make_unique<TCampoDefs>();
        fitxer.Camps->Afegeix(QStringLiteral("X_ANTIC"), 1, 0, 0, 2);
        fitxer.CampsTitolats = 1;
        fitxer.Taula = &taulaAnterior;
    }
    Slot(10).Nom = QStringLiteral("TXOTR");
    // This slot is the exception: it goes in without dictionary or table, and the checks at the
    // end show that creation gives it a name and a text number but no dictionary.
    Slot(kSlotPYINC).Camps.reset();
    Slot(kSlotPYINC).Taula = nullptr;

    TPYFVAR modul;
    // The slots between and after the payroll tables: 44 and 45, 8 to 16, and 54 to 71.
    std::vector<int> buits {44, 45};
    for (int slot = 8; slot <= 16; ++slot)
        buits.push_back(slot);
    for (int slot = 54; slot <= 71; ++slot)
        buits.push_back(slot);
    for (int slot : buits) {
        SCOPED_TRACE(slot);
        // The dictionary must exist even when it has no fields, so code that asks for its count
        // does not meet a null pointer.
        ASSERT_TRUE(Slot(slot).Camps);
        EXPECT_EQ(Slot(slot).Camps->Nombre(), 0);
        EXPECT_EQ(Slot(slot).CampsTitolats, 0);
    }
    for (int slot = 0; slot < kNombreFitxers; ++slot) {
        // Left out because its pointer was already null before the module was created, so checking
        // it would prove nothing.
        if (slot == kSlotPYINC)
            continue;
        EXPECT_EQ(Slot(slot).Taula, nullptr) << slot;
    }
    // Creation empties the dictionary of such a slot but leaves its name as it was.
    EXPECT_EQ(Slot(10).Nom, QStringLiteral("TXOTR"));
    EXPECT_FALSE(Slot(kSlotPYINC).Camps);
    EXPECT_EQ(Slot(kSlotPYINC).Nom, QStringLiteral("PYINC"));
    EXPECT_EQ(Slot(kSlotPYINC).TextTaula, 11570);
}

TEST_F(PayrollModule, FrameworkSlotsTakeTheModuleCodeCutToFiveCharacters)
{
    struct Cas {
        const char* Modul;
        const char* Noms[5];
    };
    // "TX" and "LRM" make exactly five characters. "TXA" and "LRM" make "TXALRM", cut to "TXALR",
    // so with a three-letter code slots 1, 2 and 3 end up with the same name.
    const Cas casos[] = {
        {"TX", {"TXLRM", "TXLRD", "TXLRU", "TXLFD", "TXGEF"}},
        {"TXA", {"TXALR", "TXALR", "TXALR", "TXALF", "TXAGE"}},
    };
    for (const Cas& cas : casos) {
        // Must be set before the module is created, because the constructor builds the names from
        // the code it finds then.
        M61GLOB->CodiModul = QLatin1String(cas.Modul);
        TPYFVAR modul;
        // Slot 0 is not in the loop: its name, M61US, does not depend on the module code. Slot 1
        // takes the first name of the list, hence the minus one.
        for (int slot = 1; slot <= 5; ++slot)
            EXPECT_EQ(Slot(slot).Nom, QLatin1String(cas.Noms[slot - 1])) << cas.Modul << " " << slot;
    }
    EXPECT_EQ(Slot(5).Claus, QStringLiteral("G_USUARIO+G_GRUPO"));
    EXPECT_EQ(Slot(5).TextOrdres, 0);
    EXPECT_EQ(Slot(5).TextTaula, 0);
    EXPECT_EQ(Slot(4).TextOrdres, 11515);
    EXPECT_EQ(Slot(4).TextTaula, 11565);
}

TEST_F(PayrollModule, UsersAndUserReportsAreDescribedByTheFrameworksOwnLists)
{
    TPYFVAR modul;
    // The expected counts come from the framework's own lists, filled here afresh, so a field
    // added there needs no change in this test.
    TCampoDefs usuaris, informes;
    DefineixCampsUsuaris(usuaris);
    DefineixCampsInformesUsuari(informes);
    // Without this, two empty dictionaries would compare equal and the checks below would pass for
    // nothing.
    ASSERT_GT(usuaris.Nombre(), 0);
    ASSERT_GT(informes.Nombre(), 0);
    EXPECT_EQ(Slot(0).Nom, QStringLiteral("M61US"));
    EXPECT_EQ(Slot(0).Camps->Nombre(), usuaris.Nombre());
    EXPECT_EQ(Slot(0).Camps->DonaCampIndex(usuaris.Nombre() - 1).Nom, usuaris.DonaCampIndex(usuaris.Nombre() - 1).Nom);
    EXPECT_EQ(Slot(0).CampsTitolats, usuaris.Nombre());
    EXPECT_EQ(Slot(3).Camps->Nombre(), informes.Nombre());
    EXPECT_EQ(Slot(3).CampsTitolats, informes.Nombre());
    for (int slot : {1, 2, 4, 5})
        EXPECT_EQ(Slot(slot).Camps->Nombre(), 0) << slot;
}

TEST_F(PayrollModule, CaptionsAndTagNamesComeFromTheTableTexts)
{
    TPYFVAR modul;
    // The text reader returns the number it is asked for, so a caption reveals its text number:
    // the table's first text plus the field's position, 2502 + 170 = 2672 for the last of the 171
    // worker fields.
    EXPECT_EQ(DonaTitolCamp(kSlotPYTRA, 0), QStringLiteral("2502"));
    EXPECT_EQ(DonaTitolCamp(kSlotPYTRA, 170), QStringLiteral("2672"));
    EXPECT_EQ(DonaTitolCamp(kSlotPYINI, 0), QStringLiteral("2001"));

    const M61DefFitx& treballadors = Slot(kSlotPYTRA);
    ASSERT_EQ(ComptaExpressions(treballadors.Claus), 3);
    // Expressions are counted from 1, like the tags. This one gives worker 12, variation 1 the
    // eight characters "   12  1".
    EXPECT_EQ(DonaExpressio(treballadors.Claus, 1), QStringLiteral("STR(T_NUMERO,5)+STR(T_NUMVAR,3)"));
    EXPECT_EQ(DonaExpressio(treballadors.Claus, 3), QStringLiteral("STR(T_NUMEMP,3)+STR(T_NUMERO,5)+STR(T_NUMVAR,3)"));
    // TextOrdres is the number of the first tag's name and the others follow it, so the third tag
    // is two further on.
    EXPECT_EQ(treballadors.TextOrdres + 2, 2702);
    EXPECT_EQ(ComptaExpressions(Slot(7).Claus), 4);
    EXPECT_EQ(DonaExpressio(Slot(7).Claus, 4), QStringLiteral("P_CODNOMI"));

    // Tables without key expressions have no tag names either, so both values have to be empty
    // together.
    for (int slot : {kSlotPYINI, kSlotPYINC, kSlotPYIRP}) {
        EXPECT_EQ(Slot(slot).TextOrdres, 0) << slot;
        EXPECT_TRUE(Slot(slot).Claus.isEmpty()) << slot;
    }
}

TEST_F(PayrollModule, WindowsTakeTheColoursAndMenuOptionOfTheirGroup)
{
    struct Cas {
        int Slot;
        qint16 Operacio;
        quint32 Text;
        quint32 Fons;
    };
    // Zero in Operacio stands for a window without a menu option of its own; its colours are set
    // all the same.
    const Cas casos[] = {
        {kSlotPYCON, 10101, 0x004080, 0xCAE4FF}, {kSlotPYEMP, 10102, 0x057A05, 0xD5FFD5},
        {kSlotPYTRA, 10103, 0x0000EA, 0xD5D5FF}, {kSlotPYPER, 0, 0x800080, 0xFFDFFF},
        {kSlotPYAFI, 0, 0x000000, 0xDDDDDD},     {kSlotPYINI, 0, 0xEA7500, 0xFFEAD5},
    };
    TPYFVAR modul;
    for (const Cas& cas : casos) {
        EXPECT_EQ(Slot(cas.Slot).Operacio, cas.Operacio) << cas.Slot;
        EXPECT_EQ(Slot(cas.Slot).ColorVora, cas.Text) << cas.Slot;
        EXPECT_EQ(Slot(cas.Slot).ColorVoraInterior, cas.Fons) << cas.Slot;
    }
}

// One expected dictionary entry. Posicio counts from zero, and Us is compared with the field's
// Classe.
struct CasCamp {
    int Slot;
    const char* Nom;
    int Posicio;
    int Longitud;
    int Decimals;
    TM61TipusEdit Tipus;
    int Us;
};

// Fields that come out of numbered ranges and of the repeated blocks: the first, a middle and
// the last of each.
TEST_F(PayrollModule, RangesAndRepeatedBlocksExpandInFileOrder)
{
    using enum TM61TipusEdit;
    // Positions can be worked out from the block they belong to. The children's block starts at
    // 107 with three fields per child, so T_DIVHIJ08 is 107 + 7 * 3 + 1 = 129 and T_MINHIJ15 is
    // 107 + 14 * 3 + 2 = 151, and T_ANU_HIJO follows at 152. A field added or lost earlier in a
    // table shifts the positions after it.
    const CasCamp casos[] = {
        {kSlotPYINI, "I_BLOQ_0", 23, 1, 0, tCaracter, 2},
        {kSlotPYINI, "I_BLOQ_12", 35, 1, 0, tCaracter, 2},
        {kSlotPYINI, "I_BLOQ_E1", 36, 1, 0, tCaracter, 2},
        {kSlotPYINI, "I_BLOQ_A9", 51, 1, 0, tCaracter, 2},
        {kSlotPYINI, "I_CAM_EURO", 22, 7, 3, tNumeric, 0},
        {kSlotPYEMP, "E_FIESTA4", 28, 5, 0, tCaracter, 2},
        {kSlotPYTRA, "T_BONIF_1", 87, 6, 2, tNumeric, 0},
        {kSlotPYTRA, "T_ANYHIJ01", 107, 4, 0, tCaracter, 0},
        {kSlotPYTRA, "T_DIVHIJ01", 108, 1, 0, tNumeric, 0},
        {kSlotPYTRA, "T_MINHIJ01", 109, 1, 0, tNumeric, 0},
        {kSlotPYTRA, "T_DIVHIJ08", 129, 1, 0, tNumeric, 0},
        {kSlotPYTRA, "T_MINHIJ15", 151, 1, 0, tNumeric, 0},
        {kSlotPYTRA, "T_ANU_HIJO", 152, 11, 2, tNumeric, 0},
        {kSlotPYCON, "C_PEG8CO6", 54, 9, 0, tCaracter, 2},
        {kSlotPYCON, "C_CRA_18", 203, 4, 0, tNumeric, 2},
        {kSlotPYCON, "C_PENFDI_1", 204, 3, 0, tNumeric, 2},
        {kSlotPYCON, "C_PENFG1_3", 218, 3, 0, tNumeric, 2},
        {kSlotPYCON, "C_PENHG8_6", 239, 3, 0, tNumeric, 2},
        {kSlotPYCON, "C_PACHG8_2", 251, 3, 0, tNumeric, 2},
        {kSlotPYNIV, "C_IMCR18", 20, 12, 4, tNumeric, 2},
        {kSlotPYTRX, "A_VUNIT1", 4, 12, 4, tNumeric, 2},
        {kSlotPYTRX, "A_CANT18", 39, 7, 2, tNumeric, 2},
        {kSlotPYSAL, "S_CANT9", 30, 7, 2, tNumeric, 2},
        {kSlotPYPER, "P_BR_PDI1", 17, 11, 2, tNumeric, 2},
        {kSlotPYPER, "P_RR_PDI6", 39, 10, 2, tNumeric, 2},
        {kSlotPYPER, "P_RR_PES12", 64, 10, 2, tNumeric, 2},
        {kSlotPYIRP, "R_RT_R3", 5, 11, 2, tNumeric, 2},
        {kSlotPYIRP, "R_RMF_R11", 22, 11, 2, tNumeric, 2},
        {kSlotPYIRP, "R_ER_1H2", 27, 11, 2, tNumeric, 2},
        {kSlotPYIRP, "R_CR_BH1", 32, 11, 2, tNumeric, 2},
        {kSlotPYIRP, "R_CR_TPC7", 59, 5, 2, tNumeric, 2},
        {kSlotPYINT, "I_DIAS", 2, 367, 0, tCaracter, 0},
        {kSlotPYCNF, "C_DATOS", 1, 10, 0, ttMemo, 2},
        {kSlotPYTIA, "T_CODIGO", 0, 12, 0, tNumeric, 2},
        {kSlotPYECT, "T_CODIGO", 0, 7, 0, tCaracter, 2},
        {kSlotPYVSL, "V_IMPORTE", 5, 11, 2, tNumeric_o_Null, 2},
        {kSlotPYLTC, "L_ORDENTC2", 3, 4, 0, tNumeric, 0},
    };
    TPYFVAR modul;
    for (const CasCamp& cas : casos) {
        SCOPED_TRACE(cas.Nom);
        // Checked before the field is fetched, so a missing name shows up as -1 in the report.
        EXPECT_EQ(Posicio(cas.Slot, cas.Nom), cas.Posicio);
        const TCampoDef& camp = Camp(cas.Slot, cas.Nom);
        EXPECT_EQ(camp.Longitud, cas.Longitud);
        EXPECT_EQ(camp.Decimals, cas.Decimals);
        EXPECT_EQ(camp.EditTipus, quint8(cas.Tipus));
        EXPECT_EQ(camp.Classe, cas.Us);
    }
    // Blocks stop where their numbering does; the workers' family slots are numbered with two
    // digits, the perceptors' months without.
    EXPECT_EQ(Posicio(kSlotPYTRA, "T_ANYHIJ16"), -1);
    EXPECT_EQ(Posicio(kSlotPYTRA, "T_ANYHIJ1"), -1);
    EXPECT_EQ(Posicio(kSlotPYPER, "P_BR_PDI01"), -1);
    EXPECT_EQ(Posicio(kSlotPYCON, "C_PACCDI_3"), -1);
    EXPECT_EQ(Posicio(kSlotPYINI, "I_BLOQ_13"), -1);
}

// For one test: recording routines under three names and none under ValidaSexe; the registries
// are put back after it.
class RutinesRegistrades {
public:
    // Both registries are copied in the initialiser list, before the body changes them. The
    // routines keep a reference to parCrides, so the list has to be alive whenever one of them is
    // called.
    explicit RutinesRegistrades(QStringList& parCrides)
        : fValidacions(RutinesValidacioCamps()), fActivacions(RutinesActivacioCamps())
    {
        // The lambda captures nom by value; it points to a string literal, so it stays valid after
        // the loop.
        for (const char* nom : {"ValidaIdenNIF", "ValidaAnyFill"})
            RutinesValidacioCamps()[QLatin1String(nom)] = [&parCrides, nom](const QString&, QString& parText) {
                parCrides << QLatin1String(nom) + QLatin1Char(':') + parText;
                // The answer depends on the text, so a test can tell that the result comes back
                // through the field: "1" is accepted and anything else refused.
                return parText == QLatin1String("1");
            };
        RutinesActivacioCamps()[QStringLiteral("ActivaSiVariacioActual")] = [&parCrides](const QString&, TM61Taula*) {
            parCrides << QStringLiteral("ActivaSiVariacioActual");
            return false;
        };
        // T_SEXO is the field used to see this gap: with no routine under the name, it must end up
        // without validation.
        RutinesValidacioCamps().erase(QStringLiteral("ValidaSexe"));
    }
    // Puts back the whole maps, which also removes names that were not there before.
    ~RutinesRegistrades()
    {
        RutinesValidacioCamps() = fValidacions;
        RutinesActivacioCamps() = fActivacions;
    }

private:
    std::map<QString, TM61ValidaEvent> fValidacions;
    std::map<QString, TM61ActivaEvent> fActivacions;
};

TEST_F(PayrollModule, FieldsTakeTheRoutinesTheirListNames)
{
    // The module registers its own routines when it is created: the dictionaries are filled again
    // over the recording ones.
    TPYFVAR modul;
    QStringList crides;
    RutinesRegistrades rutines(crides);
    // Has to follow the creation of rutines: a field takes its routine from the registry while its
    // dictionary is being filled, so later changes to the registry would not reach it.
    DefineixCampsPYEMP(*Slot(kSlotPYEMP).Camps);
    DefineixCampsPYTRA(*Slot(kSlotPYTRA).Camps);

    QString text = QStringLiteral("1");
    ASSERT_TRUE(Camp(kSlotPYEMP, "E_IDEN_NIF").OnValida);
    EXPECT_TRUE(Camp(kSlotPYEMP, "E_IDEN_NIF").OnValida(QStringLiteral("E"), text));
    text = QStringLiteral("2");
    ASSERT_TRUE(Camp(kSlotPYTRA, "T_IDEN_NIF").OnValida);
    EXPECT_FALSE(Camp(kSlotPYTRA, "T_IDEN_NIF").OnValida(QStringLiteral("E"), text));
    ASSERT_TRUE(Camp(kSlotPYTRA, "T_ANYHIJ15").OnValida);
    // The text is still "2" from the call above, which is why the list expects "ValidaAnyFill:2".
    // The last child's field is used to show that the routine reaches the end of the repeated
    // block.
    Camp(kSlotPYTRA, "T_ANYHIJ15").OnValida(QStringLiteral("E"), text);
    ASSERT_TRUE(Camp(kSlotPYTRA, "T_MINHIJ15").OnActiva);
    // A null table will do, because the recording routine does not look at its arguments.
    EXPECT_FALSE(Camp(kSlotPYTRA, "T_MINHIJ15").OnActiva(QStringLiteral("E"), nullptr));
    // Compares the order as well as the names, so an extra call or a routine attached to the wrong
    // field is noticed too.
    EXPECT_EQ(crides, QStringList({QStringLiteral("ValidaIdenNIF:1"), QStringLiteral("ValidaIdenNIF:2"),
                                   QStringLiteral("ValidaAnyFill:2"), QStringLiteral("ActivaSiVariacioActual")}));

    // A field whose list names no routine, and a named routine nobody registered, leave none.
    EXPECT_FALSE(Camp(kSlotPYTRA, "T_MINHIJ15").OnValida);
    EXPECT_FALSE(Camp(kSlotPYTRA, "T_NOMBRE").OnValida);
    EXPECT_FALSE(Camp(kSlotPYTRA, "T_NOMBRE").OnActiva);
    EXPECT_FALSE(Camp(kSlotPYTRA, "T_SEXO").OnValida);
}

TEST_F(PayrollModule, ASecondCreationRebuildsTheDictionariesFromScratch)
{
    {
        // The module is destroyed at the end of this block, but the dictionaries belong to the
        // global module and remain for the next lines to spoil.
        TPYFVAR primer;
    }
    Slot(kSlotPYTRA).Camps->Afegeix(QStringLiteral("T_EXTRA1"), 10, 0, 0, 2);
    Slot(kSlotPYEMP).NombreCamps = 0;
    // Confirms that the extra field really went in, 171 + 1, since otherwise the check after the
    // second creation would mean nothing.
    ASSERT_EQ(Slot(kSlotPYTRA).Camps->Nombre(), 172);

    TPYFVAR segon;
    EXPECT_EQ(Slot(kSlotPYTRA).Camps->Nombre(), 171);
    EXPECT_EQ(Slot(kSlotPYTRA).CampsTitolats, 171);
    EXPECT_EQ(Posicio(kSlotPYTRA, "T_EXTRA1"), -1);
    EXPECT_EQ(Slot(kSlotPYEMP).NombreCamps, 51);
}

// The unit's start-up hands the old reports the payroll letterhead: a letterhead report takes
// the company's name from the old companies table.
TEST(PayrollUnitStartUp, LetterheadReportsTakeTheCompanyNameFromThePayrollCompanies)
{
    // Built before the tables helper, whose constructor already needs the global module.
    OldDataFixture dades;
    tTaulesNominaAntigues taules;
    // The expected name belongs to company 0, which is deliberately the second row: taking the
    // first record of the file would give "Otra SA".
    taules.Taula(kSlotPYEMP, {{{"E_NUMERO", "4"}, {"E_NOMBRE", "Otra SA"}},
                              {{"E_NUMERO", "0"}, {"E_NOMBRE", "Talleres del Sur SL"}}});
    taules.Escriu();
    const auto ganxoAnterior = OnPreparaVariablesInforme;
    // Emptied so that the hook found afterwards can only come from the start-up call.
    OnPreparaVariablesInforme = nullptr;
    InicialitzaUnitatPYVAR();
    ASSERT_TRUE(OnPreparaVariablesInforme);
    TAvaluadorBasic avaluador;
    // The hook receives the report's name and an evaluator, and leaves the letterhead there as a
    // variable that formulas can read.
    OnPreparaVariablesInforme(QStringLiteral("M61RTFM01"), avaluador);
    OnPreparaVariablesInforme = ganxoAnterior;
    // The name is read back by evaluating the variable as a formula, the way a report would use
    // it.
    EXPECT_EQ(avaluador.AvaluaFormula(QStringLiteral("TITULO_MEMBRETE")).Texte(), QStringLiteral("Talleres del Sur SL"));
}

}  // namespace
