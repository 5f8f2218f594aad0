/*
 * Checks the payroll table definitions twice over: first as the array that DefineixTaulesEmpresaPY
 * fills in memory, then as the database created on each engine. Tables are reached by fixed
 * position through the NumTaula constants, so their order matters as much as their fields. The
 * database test shows what the foreign-key text means in practice, with some deletions cascading
 * and one refused. The last test covers the lookup of the defining function by program code.
 */
#include "NominaFixture.h"
#include "PayrollFieldRoutines.h"
#include "PayrollSchema.h"

#include <gtest/gtest.h>

namespace {

// The result refers into the list, so it holds only while the list is not refilled; the position
// must exist.
const tM72DefTaula& Taula(const tM72DefTaules& parTaules, int parPosicio)
{
    return parTaules.at(parPosicio);
}

// Lists the key fields in the order they are declared, joined by commas. A key filled by a
// generator gets a "+", so PYINI gives "I_ID+" and PYTRA "T_NUMERO,T_NUMVAR".
std::string Claus(const tM72DefTaula& parTaula)
{
    QStringList claus;
    for (int i = 0; i < parTaula.DefCamps->Count(); ++i) {
        const tM72DefinicioCamp* camp = parTaula.DefCamps->Items(i);
        if (camp->Constraints == tcPrimarykey)
            claus << camp->NomCamp;
        else if (camp->Constraints == tcPrimaryKeyGenerator)
            claus << camp->NomCamp + QLatin1Char('+');
    }
    return claus.join(u',').toStdString();
}

TEST(TaulesNomines, ThePayrollTablesInTheirFixedPositionsReplaceWhatTheArrayHeld)
{
    tM72DefTaules taules;
    // A foreign table goes in first to prove that the definition empties the array; otherwise
    // TXEMP would hold position 0 and push the payroll tables off their constants.
    AfegeixDefTaula(taules, QStringLiteral("TXEMP"), tM72BD_Empresa, 0);
    DefineixTaulesEmpresaPY(taules, nullptr, QString());
    QStringList noms;
    for (const tM72DefTaula& t : taules)
        noms << t.Nom;
    EXPECT_EQ(noms.join(u' ').toStdString(),
              "PYINI PYACU PYCNF PYBAS PYCOT PYCTR PYOCU PYTCO PYIRP PYCON PYNIV PYEMP PYPEI PYTRA PYVSL PYAFI PYABV "
              "PYPER PYINT PYSAL PYLBC PYLCS PYANX");
    EXPECT_EQ(taules.size(), cNumTaulesPY);
    EXPECT_EQ(taules.at(NumTaulaPYTRA).Nom, "PYTRA");
    EXPECT_EQ(taules.at(NumTaulaPYANX).Nom, "PYANX");
    EXPECT_EQ(taules.at(NumTaulaPYSAL).Nom, "PYSAL");

    // Field totals per table, so that a field lost or declared twice shows up under the table's
    // name.
    const std::pair<int, int> camps[] = {
        {NumTaulaPYINI, 47}, {NumTaulaPYACU, 3},   {NumTaulaPYCNF, 3},  {NumTaulaPYBAS, 7},  {NumTaulaPYCOT, 47},
        {NumTaulaPYCTR, 9},  {NumTaulaPYOCU, 3},   {NumTaulaPYTCO, 4},  {NumTaulaPYIRP, 57}, {NumTaulaPYCON, 151},
        {NumTaulaPYNIV, 28}, {NumTaulaPYEMP, 49},  {NumTaulaPYPEI, 105}, {NumTaulaPYTRA, 170}, {NumTaulaPYVSL, 12},
        {NumTaulaPYAFI, 8},  {NumTaulaPYABV, 11},  {NumTaulaPYPER, 65}, {NumTaulaPYINT, 3},  {NumTaulaPYSAL, 110},
        {NumTaulaPYLBC, 20}, {NumTaulaPYLCS, 21},  {NumTaulaPYANX, 7}};
    for (const auto& [posicio, nombre] : camps)
        EXPECT_EQ(Taula(taules, posicio).DefCamps->Count(), nombre) << Taula(taules, posicio).Nom.toStdString();

    // A second call on a filled array must replace the tables and not append them again.
    DefineixTaulesEmpresaPY(taules, nullptr, QString());
    EXPECT_EQ(taules.size(), cNumTaulesPY);
}

TEST(TaulesNomines, KeysOwnFieldCountsNullDefaultsAndForeignKeys)
{
    tM72DefTaules taules;
    DefineixTaulesEmpresaPY(taules, nullptr, QString());
    const tM72DefTaula& tra = Taula(taules, NumTaulaPYTRA);
    EXPECT_EQ(Claus(tra), "T_NUMERO,T_NUMVAR");
    // PYTRA is closed to extra fields, while PYEMP below admits them; NumCampsNoExtra counts the
    // product's own fields in both.
    EXPECT_EQ(tra.DefCamps->NumCampsNoExtra, 170);
    EXPECT_FALSE(tra.DefCamps->PotTenirCampsExtra);
    EXPECT_EQ(Claus(Taula(taules, NumTaulaPYSAL)), "S_NUMTRA,S_NUMVAR,S_PERIODO");
    EXPECT_EQ(Claus(Taula(taules, NumTaulaPYANX)), "X_TABLA,X_CODIGO,X_NOMBRE");
    EXPECT_EQ(Claus(Taula(taules, NumTaulaPYINI)), "I_ID+");
    EXPECT_EQ(Claus(Taula(taules, NumTaulaPYLBC)),
              "C_PERIODO,C_NUMEMP,C_CCC_SS,C_TIP_LIQ,C_ANO_COT,C_MES_COT,C_LINEA");

    const tM72DefTaula& emp = Taula(taules, NumTaulaPYEMP);
    EXPECT_TRUE(emp.DefCamps->PotTenirCampsExtra);
    EXPECT_EQ(emp.DefCamps->NumCampsNoExtra, 49);
    EXPECT_EQ(Taula(taules, NumTaulaPYINI).DefCamps->NumCampsNoExtra, 47);
    const tM72DefinicioCamp* numcon = emp.DefCamps->Find(QStringLiteral("E_NUMCON"));
    EXPECT_EQ(numcon->Tipus, tNumeric);
    EXPECT_EQ(numcon->Longitud, 3);
    EXPECT_EQ(numcon->Constraints, tcAdmetNull);
    EXPECT_EQ(numcon->Acces, d_Lectura);

    // Six numeric fields default to null; their neighbours keep 0.
    const std::pair<int, const char*> nuls[] = {{NumTaulaPYEMP, "E_NUMCON"},   {NumTaulaPYTRA, "T_NUMEMP"},
                                                {NumTaulaPYTRA, "T_NUMCON"},   {NumTaulaPYTRA, "T_NTRA_SUB"},
                                                {NumTaulaPYTRA, "T_POR_REFI"}, {NumTaulaPYPER, "P_NUMEMP"}};
    // The total over all tables and the names checked after it work together: six nulls found and
    // these six among them means that no other numeric field has lost its default.
    int nombreNuls = 0;
    for (const tM72DefTaula& t : taules)
        for (int i = 0; i < t.DefCamps->Count(); ++i) {
            const tM72DefinicioCamp* camp = t.DefCamps->Items(i);
            // An invalid QVariant is a null default, which differs from a valid 0 such as that of
            // T_NUMDEP.
            if (EsTipusDadaNumeric(camp->Tipus) && !camp->ValorPerDefecte.isValid())
                ++nombreNuls;
        }
    EXPECT_EQ(nombreNuls, 6);
    for (const auto& [posicio, nom] : nuls)
        EXPECT_FALSE(Taula(taules, posicio).DefCamps->Find(QLatin1String(nom))->ValorPerDefecte.isValid()) << nom;
    EXPECT_EQ(tra.DefCamps->Find(QStringLiteral("T_NUMDEP"))->ValorPerDefecte.toInt(), 0);

    const tM72DefinicioCamp* cony = tra.DefCamps->Find(QStringLiteral("T_NIF_CONY"));
    // The spouse's NIF can be edited just on the base row, T_NUMVAR 999, and has its own
    // validation. T_RET_IRPF has no activation routine, so nothing ties it to that row.
    EXPECT_EQ(cony->FnActiva, &ActivaNomesFitxaBase);
    EXPECT_EQ(cony->FnValida, &ValidaNIFPY);
    EXPECT_EQ(tra.DefCamps->Find(QStringLiteral("T_MINHIJ15"))->FnActiva, &ActivaNomesFitxaBase);
    EXPECT_EQ(tra.DefCamps->Find(QStringLiteral("T_RET_IRPF"))->FnActiva, nullptr);
    EXPECT_EQ(tra.OnCalculaCampsPerDefecte, &CalculaValorsPerDefectePYTRA);

    EXPECT_TRUE(Taula(taules, NumTaulaPYCON).ForeignKeys.isEmpty());
    EXPECT_EQ(Taula(taules, NumTaulaPYCON).DefCamps->Items(150)->NomCamp, "COMENTARIO");
    // An entry reads field, bar, referenced table and its field in brackets. The leading "*" marks
    // a key that cascades on deletion.
    EXPECT_EQ(Taula(taules, NumTaulaPYNIV).ForeignKeys, "*N_NUMCON|PYCON(C_NUMERO)");
    int senseCascada = 0;
    for (const tM72DefTaula& t : taules)
        for (const QString& entrada : t.ForeignKeys.split(u',', Qt::SkipEmptyParts))
            if (!entrada.startsWith(u'*'))
                ++senseCascada;
    // Just one key in the whole schema does not cascade, the one from PYSAL to its company, so pay
    // results keep a company from being deleted.
    EXPECT_EQ(senseCascada, 1);
    EXPECT_TRUE(Taula(taules, NumTaulaPYSAL).ForeignKeys.startsWith(QStringLiteral("S_NUMEMP|PYEMP(E_NUMERO),")));
    EXPECT_FALSE(Taula(taules, NumTaulaPYINT).ForeignKeys.contains(QStringLiteral("PYEMP")));
    EXPECT_FALSE(Taula(taules, NumTaulaPYVSL).ForeignKeys.contains(QStringLiteral("PYTRA")));
    // Families declared group by group.
    const tM72DefinicioCamps& irp = *Taula(taules, NumTaulaPYIRP).DefCamps;
    // Each band's fields sit side by side, R_RT_RH1 then R_RT_R1, instead of all limits first and
    // all amounts after. The children's fields of PYTRA follow the same pattern, with T_MINHIJ01
    // right before T_ANYHIJ02.
    EXPECT_EQ(irp.Items(1)->NomCamp, "R_RT_RH1");
    EXPECT_EQ(irp.Items(2)->NomCamp, "R_RT_R1");
    EXPECT_EQ(irp.Items(56)->NomCamp, "R_CR_TPC5");
    EXPECT_EQ(tra.DefCamps->Items(tra.DefCamps->IndexOf(QStringLiteral("T_ANYHIJ02")) - 1)->NomCamp, "T_MINHIJ01");
}

class EsquemaNomines : public NominaTest {};

TEST_P(EsquemaNomines, CreatedDatabaseHasTheColumnsAndItsForeignKeysRefuseOrCascade)
{
    auto query = Connexio().Open(QStringLiteral("SELECT * FROM PYTRA"));
    EXPECT_EQ(query->FieldCount(), 170);
    query = Connexio().Open(QStringLiteral("SELECT * FROM PYEMP"));
    EXPECT_EQ(query->FieldCount(), 49);
    // The open query is released before the statements that change data.
    query.reset();

    Executa(QStringLiteral("INSERT INTO PYCON (C_NUMERO, C_SECTOR) VALUES (1, 'METAL')"));
    Executa(QStringLiteral("INSERT INTO PYEMP (E_NUMERO, E_NOMBRE, E_NUMCON) VALUES (7, 'TALLERES', 1)"));
    // Company 8 names no agreement. The field stays NULL and not 0, since a 0 would have to exist
    // as an agreement in PYCON.
    Executa(QStringLiteral("INSERT INTO PYEMP (E_NUMERO, E_NOMBRE) VALUES (8, 'SIN CONVENIO')"));
    EXPECT_EQ(Compta(QStringLiteral("SELECT COUNT(*) FROM PYEMP WHERE E_NUMCON IS NULL")), 1);
    Executa(QStringLiteral("INSERT INTO PYTRA (T_NUMERO, T_NUMVAR, T_NOMBRE, T_NUMEMP) VALUES (1, 999, 'ANA', 8)"));
    EXPECT_EQ(Compta(QStringLiteral("SELECT COUNT(*) FROM PYTRA WHERE T_NUMCON IS NULL AND T_NTRA_SUB IS NULL "
                                    "AND T_POR_REFI IS NULL AND T_NUMDEP=0")),
              1);
    // Pay results recorded under company 7 hold it, though the worker now belongs to company 8.
    Executa(QStringLiteral("INSERT INTO PYSAL (S_NUMTRA, S_NUMVAR, S_PERIODO, S_NUMEMP) VALUES (1, 999, ' 1', 7)"));
    // No worker belongs to company 7 any more, so the refusal can come just from the S_NUMEMP of
    // the pay result.
    EXPECT_ANY_THROW(Executa(QStringLiteral("DELETE FROM PYEMP WHERE E_NUMERO=7")));
    // The rollback drops the failed statement along with the rows inserted so far, which is why
    // agreement, company, worker and result are inserted again in a new transaction.
    Connexio().Rollback();
    Connexio().StartTransaction();
    Executa(QStringLiteral("INSERT INTO PYCON (C_NUMERO, C_SECTOR) VALUES (1, 'METAL')"));
    Executa(QStringLiteral("INSERT INTO PYEMP (E_NUMERO, E_NOMBRE, E_NUMCON) VALUES (7, 'TALLERES', 1)"));
    Executa(QStringLiteral("INSERT INTO PYTRA (T_NUMERO, T_NUMVAR, T_NOMBRE, T_NUMEMP) VALUES (1, 999, 'ANA', 7)"));
    Executa(QStringLiteral("INSERT INTO PYSAL (S_NUMTRA, S_NUMVAR, S_PERIODO, S_NUMEMP) VALUES (1, 999, ' 1', 7)"));
    Executa(QStringLiteral("INSERT INTO PYINT (I_NUMTRA, I_NUMVAR, I_DIAS) VALUES (1, 999, 'III')"));
    // The worker's results and calendar go with the worker.
    Executa(QStringLiteral("DELETE FROM PYTRA WHERE T_NUMERO=1"));
    EXPECT_EQ(Compta(QStringLiteral("SELECT COUNT(*) FROM PYSAL")), 0);
    EXPECT_EQ(Compta(QStringLiteral("SELECT COUNT(*) FROM PYINT")), 0);
    // With no results left, the agreement's deletion takes its company.
    Executa(QStringLiteral("DELETE FROM PYCON WHERE C_NUMERO=1"));
    EXPECT_EQ(Compta(QStringLiteral("SELECT COUNT(*) FROM PYEMP")), 0);
}

INSTANTIATE_TEST_SUITE_P(Motors, EsquemaNomines, ::testing::Values(te_FireBird, te_MySql), NomMotor);

}  // namespace

namespace {

TEST(TaulesNomines, TheImportsFindTheSchemaByProgramCode)
{
    // The code is matched without regard to case. An unknown or empty code gives a null pointer,
    // which a caller has to test before calling through it.
    EXPECT_EQ(DonaDefinicioTaulesEmpresaPY(QStringLiteral("PY")), &DefineixTaulesEmpresaPY);
    EXPECT_EQ(DonaDefinicioTaulesEmpresaPY(QStringLiteral("py")), &DefineixTaulesEmpresaPY);
    EXPECT_EQ(DonaDefinicioTaulesEmpresaPY(QStringLiteral("KV")), nullptr);
    EXPECT_EQ(DonaDefinicioTaulesEmpresaPY(QString()), nullptr);
}

}  // namespace
