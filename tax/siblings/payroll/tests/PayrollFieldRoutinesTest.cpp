/*
 * Runs the payroll field routines through tables of cases: validation, activation, proposed values
 * for new records, variable-pay rules, code lists, check digits and period helpers. The
 * RutinesNomina tests work on a company database and run once for each engine, while the plain
 * TEST groups touch no database. A validation or activation routine has two modes, chosen by its
 * second argument: false judges the value or row given, true hands back an SQL condition in
 * expressio for the global edit. Warnings leave through the global hook OnMostraMissatgePY, which
 * the tests replace with a lambda and put back to null before they end.
 */
#include "NominaFixture.h"
#include "PayrollFieldRoutines.h"
#include "PayrollLookups.h"
#include "ReportRender.h"

#include <QFile>

#include <gtest/gtest.h>

namespace {

// One call of a validation routine with what it must leave behind: verdict, value after
// normalising and warning. Texte is 0 in the accepted rows, where no warning may come.
struct CasValidacio {
    tM72ValidaEvent Rutina;
    const char* Nom;
    const char* Valor;
    bool Valid;
    const char* Normalitzat;  // null: unchanged
    int Texte;                // warning text when not valid
};

// Normalising and judging are separate: "x" for E_CLAVE111 comes back as "X" and is still refused.
// Case is not folded everywhere, so T_SEXO turns "h" into "H" while T_INACTIV accepts "Q" and
// refuses "q". For E_FIESTA1 the digits "2512" gain a slash and become "25/12", but 31 February
// ("3102") and the three digits of "251" are refused and stay as typed.
const CasValidacio cCasos[] = {
    {&ValidaSexe, "T_SEXO", "h", true, "H", 0},
    {&ValidaSexe, "T_SEXO", "", false, "", 16367},
    {&ValidaCalcExt, "E_CALC_EXT", " ea", true, "EA", 0},
    {&ValidaCalcExt, "E_CALC_EXT", "EAX", false, "EAX", 16071},
    {&ValidaDiaFesta, "E_FIESTA1", "2512", true, "25/12", 0},
    {&ValidaDiaFesta, "E_FIESTA1", "25-12", true, "25-12", 0},
    {&ValidaDiaFesta, "E_FIESTA1", "3102", false, "3102", 16069},
    {&ValidaDiaFesta, "E_FIESTA1", "251", false, "251", 16069},
    {&ValidaDiaFesta, "E_FIESTA1", "  ", true, nullptr, 0},
    {&ValidaGrup, "T_GRUPO", "12", false, nullptr, 16465},
    {&ValidaGrup, "T_GRUPO", "1a", false, nullptr, 16465},
    {&ValidaGrup, "T_GRUPO", "", true, nullptr, 0},
    {&ValidaGrup, "T_GRUPO", "11", true, nullptr, 0},
    {&ValidaCausaBaixa, "T_CAUSABAJ", "52", false, nullptr, 16469},
    {&ValidaCausaBaixa, "T_CAUSABAJ", "58", true, nullptr, 0},
    {&ValidaCBInem, "T_CB_INEM", "-1", true, nullptr, 0},
    {&ValidaCBInem, "T_CB_INEM", "34", false, nullptr, 16397},
    {&ValidaCodiPais, "E_CODPAIS", "", true, nullptr, 0},
    {&ValidaCodiPais, "E_CODPAIS", "0", true, nullptr, 0},
    {&ValidaIdentificacioNIF, "E_IDEN_NIF", "", false, nullptr, 16072},
    {&ValidaIdentificacioNIF, "E_IDEN_NIF", " 6", true, nullptr, 0},
    {&ValidaCalcFin, "E_CALC_FIN", "n", true, "N", 0},
    {&ValidaCalcFin, "E_CALC_FIN", "", true, "", 0},
    {&ValidaClave111, "E_CLAVE111", "x", false, "X", 16077},
    {&ValidaCalcAT, "E_CALC_AT", "d", true, "D", 0},
    {&ValidaConstruc, "E_CONSTRUC", "a", true, "A", 0},
    {&ValidaCalcPex, "T_CALC_PEX", "Q", false, nullptr, 16369},
    {&ValidaCalcRbo, "T_CALC_RBO", "d", true, "D", 0},
    {&ValidaInactiv, "T_INACTIV", "", true, nullptr, 0},
    {&ValidaInactiv, "T_INACTIV", "Q", true, nullptr, 0},
    {&ValidaInactiv, "T_INACTIV", "q", false, nullptr, 16380},
    {&ValidaExcSoci, "T_EXC_SOCI", "K", true, nullptr, 0},
    {&ValidaExcSoci, "T_EXC_SOCI", "Z", false, nullptr, 16381},
    {&ValidaVincFam, "T_VINC_FAM", "5", false, nullptr, 16451},
    {&ValidaVincFam, "T_VINC_FAM", "7", true, nullptr, 0},
    {&ValidaBenSGJ, "T_BEN_SGJ", "11", true, nullptr, 0},
    {&ValidaExcDsmp, "T_EXC_DSMP", "5", true, nullptr, 0},
    {&ValidaCopBasi, "T_COP_BASI", "5", false, nullptr, 16575},
    {&ValidaBoniRed, "T_BONI_RED", " r ", true, "R", 0},
    {&ValidaBasBoni, "T_BAS_BONI", "x", false, "X", 16468},
};

class RutinesNomina : public NominaTest {};

TEST_P(RutinesNomina, ValidationsNormaliseAcceptAndWarnByTheirTable)
{
    QList<int> avisos;
    // The hook records the text number and answers false, so no question is taken as accepted. It
    // holds a reference to the local avisos and must not outlive this test.
    OnMostraMissatgePY = [&](tTipusMissatgePY, int parTexte, int) {
        avisos << parTexte;
        return false;
    };
    for (const CasValidacio& cas : cCasos) {
        avisos.clear();
        // The expression starts with a dummy text, so finding it empty afterwards proves that the
        // routine cleared it in value mode.
        QString valor = QString::fromLatin1(cas.Valor), expressio = QStringLiteral("brut");
        // The last argument asks for warnings; the tests that pass false there want just the
        // verdict.
        EXPECT_EQ(cas.Rutina(QLatin1String(cas.Nom), false, expressio, valor, true), cas.Valid)
            << cas.Nom << " '" << cas.Valor << "'";
        EXPECT_TRUE(expressio.isEmpty());
        // A null Normalitzat compares with the input as typed, blanks included: " 6" for
        // E_IDEN_NIF is accepted and keeps its leading blank.
        EXPECT_EQ(valor.toStdString(), cas.Normalitzat ? cas.Normalitzat : cas.Valor) << cas.Nom;
        // The whole list is compared, so a refusal that warned twice, or an acceptance that warned
        // at all, fails too.
        EXPECT_EQ(avisos, cas.Valid ? QList<int>() : QList<int>{cas.Texte}) << cas.Nom << " '" << cas.Valor << "'";
    }
    OnMostraMissatgePY = nullptr;
}

// Every condition the global edit may add runs as SQL on the engine, the value quoted in place of "&".
TEST_P(RutinesNomina, ExpressionModeConditionsAreValidSQLOnTheEngine)
{
    // Passa tells whether the condition should hold once Valor has taken the place of "&".
    struct Condicio {
        tM72ValidaEvent Rutina;
        const char* Valor;
        bool Passa;
    };
    const Condicio condicions[] = {
        {&ValidaIdentificacioNIF, "6", true}, {&ValidaIdentificacioNIF, "2", false},
        {&ValidaCalcExt, "EA   ", true},     {&ValidaCalcExt, "EAX  ", false},
        {&ValidaCalcFin, "", true},           {&ValidaCalcFin, "M", true},           {&ValidaCalcFin, "X", false},
        {&ValidaClave111, "T", true},         {&ValidaCalcAT, "", true},             {&ValidaConstruc, "A", true},
        {&ValidaSexe, "H", true},             {&ValidaSexe, "X", false},             {&ValidaCalcPex, "", true},
        {&ValidaCalcRbo, "D", true},          {&ValidaGrup, "11", true},             {&ValidaGrup, "12", false},
        {&ValidaCausaBaixa, "58", true},      {&ValidaCausaBaixa, "52", false},      {&ValidaBenSGJ, "11", true},
        {&ValidaExcDsmp, "5", true},          {&ValidaInactiv, "Q", true},           {&ValidaInactiv, "Z", false},
        {&ValidaExcSoci, "K", true},          {&ValidaVincFam, "6", true},           {&ValidaCBInem, "33", true},
        {&ValidaCBInem, "34", false},         {&ValidaBoniRed, "B", true},           {&ValidaBasBoni, "Q", false},
        {&ValidaCopBasi, "4", true},          {&ValidaCodiPais, "108", true},        {&ValidaCodiOcupacio, "1", false},
        {&ValidaTitulacio, "1", false},
    };
    // With exactly one row in PYACU, COUNT(*) gives 1 when the condition holds and 0 when it does
    // not, whatever the row contains.
    Executa(QStringLiteral("INSERT INTO PYACU (A_CODIGO, A_GRUPO) VALUES ('X', 'UNA FILA')"));
    for (const Condicio& c : condicions) {
        QString expressio, valor;
        // In expression mode the routine returns true even for values that will not pass, because
        // the verdict lies in the SQL and not in the return value.
        ASSERT_TRUE(c.Rutina(QString(), true, expressio, valor, false));
        ASSERT_FALSE(expressio.isEmpty());
        const QString valorSQL = QLatin1Char('\'') + QLatin1String(c.Valor) + QLatin1Char('\'');
        // The replacement covers each "&" in the condition, since a routine may name the value
        // more than once; an empty Valor goes in as ''.
        const QString sql = QStringLiteral("SELECT COUNT(*) FROM PYACU WHERE ") + expressio.replace(u'&', valorSQL);
        // Starting from -1 keeps a statement that threw apart from both valid counts, so the
        // comparison below fails as well.
        qint64 files = -1;
        EXPECT_NO_THROW(files = Compta(ExpandeixEscapesSQL(sql, GetParam()))) << sql.toStdString();
        EXPECT_EQ(files, c.Passa ? 1 : 0) << sql.toStdString();
    }
}

TEST_P(RutinesNomina, ActivationsOfWorkerAndPayLineFields)
{
    // Names and values are parallel lists that describe the row being edited: the value at a
    // position belongs to the name at the same position. The expression is dropped because value
    // mode answers through the return value.
    const auto activa = [](tM72ActivaEvent parRutina, tM72ArrayOfString parNoms, tM72ArrayOfVariant parValors) {
        QString expressio;
        return parRutina(QString(), false, expressio, parNoms, parValors);
    };
    const tM72ArrayOfString jornada{QStringLiteral("T_PORCJORN"), QStringLiteral("T_PORCJMAT"),
                                    QStringLiteral("T_CLV_CONT")};
    // A T_PORCJMAT of 50 locks the percentage but leaves the days open. With 0 there, T_CLV_CONT
    // decides for the days: "300" opens them and "100" does not. The figures come as text or as
    // numbers, and both must be understood.
    EXPECT_FALSE(activa(&ActivaPercentatgeJornada, jornada, {0, QStringLiteral("50"), QStringLiteral("100")}));
    EXPECT_TRUE(activa(&ActivaDiesJornadaParcial, jornada, {0, QStringLiteral("50"), QStringLiteral("100")}));
    EXPECT_TRUE(activa(&ActivaPercentatgeJornada, jornada, {0, 0.0, QStringLiteral("300")}));
    EXPECT_TRUE(activa(&ActivaDiesJornadaParcial, jornada, {0, 0.0, QStringLiteral("300")}));
    EXPECT_FALSE(activa(&ActivaDiesJornadaParcial, jornada, {0, 0.0, QStringLiteral("100")}));

    const tM72ArrayOfString linia{QStringLiteral("V_CONCEPTO"), QStringLiteral("V_NUMEMP"), QStringLiteral("V_NUMTRA"),
                                  QStringLiteral("V_TIP_PER")};
    // The amount opens for these concepts and stays shut for 18. The end date differs at the upper
    // end: 29 has one and 30 does not.
    for (int concepte : {19, 25, 30})
        EXPECT_TRUE(activa(&ActivaImportVariable, linia, {concepte, 7, 1, QStringLiteral(" 1")})) << concepte;
    EXPECT_FALSE(activa(&ActivaImportVariable, linia, {18, 7, 1, QStringLiteral(" 1")}));
    EXPECT_FALSE(activa(&ActivaDataFiVariable, linia, {30, 7, 1, QStringLiteral(" 1")}));
    EXPECT_TRUE(activa(&ActivaDataFiVariable, linia, {29, 7, 1, QStringLiteral(" 1")}));
    EXPECT_FALSE(activa(&ActivaQuantitatVariable, linia, {1, 7, 1, QStringLiteral(" 1")}));
    EXPECT_FALSE(activa(&ActivaPreuUnitariVariable, linia, {1, 7, 1, QStringLiteral(" 1")}));
    // A company-wide line stays not editable.
    EXPECT_FALSE(activa(&ActivaQuantitatVariable, linia, {3, 7, QVariant(), QStringLiteral(" 1")}));

    // Global edit passes no values: the base-row test fails.
    QString expressio;
    EXPECT_TRUE(ActivaNomesFitxaBase(QStringLiteral("T_SITU_PER"), true, expressio, {}, {}));
    // "(1=2)" is false for any row, so a global edit limited by this condition changes nothing.
    EXPECT_EQ(expressio, "(1=2)");
    // The base row is the one with T_NUMVAR 999, recognised here even when the number arrives as
    // text.
    EXPECT_TRUE(activa(&ActivaNomesFitxaBase, {QStringLiteral("T_NUMVAR")}, {QStringLiteral("999")}));
    EXPECT_FALSE(activa(&ActivaNomesFitxaBase, {QStringLiteral("T_NUMVAR")}, {1}));
    EXPECT_TRUE(ActivaQuantitatVariable(QString(), true, expressio, {}, {}));
    EXPECT_EQ(expressio, "(1=2)");
}

TEST_P(RutinesNomina, VariablePayConceptsFollowTheAgreementLevelAndExtraPayLists)
{
    // The state of concept n is in C_STACRn. The cases below expect 'N' to open the quantity, 'R'
    // to open just the unit value, and '0' to shut the quantity.
    Executa(QStringLiteral("INSERT INTO PYCON (C_NUMERO, C_SECTOR, C_STACR2, C_DESCR2, C_STACR3, C_DESCR3, C_STACR4, "
                           "C_DESCR4, C_STACR5, C_DESCR5) VALUES (1, 'METAL', 'N', 'PLUS', 'R', 'KM', '0', '', 'N', 'NOCT')"));
    // Level A fixes 12.5 for concept 5, so its unit value is not editable although its state is
    // 'N' like that of concept 2, which has no amount here.
    Executa(QStringLiteral("INSERT INTO PYNIV (N_NUMCON, N_NIVCAT, N_IMCR5) VALUES (1, 'A', 12.5)"));
    Executa(QStringLiteral("INSERT INTO PYEMP (E_NUMERO, E_NOMBRE, E_NUMCON) VALUES (7, 'TALLERES', 1)"));
    // The two lists serve different worker groups. The worker of group 3 inserted below reads the
    // '2', so under "E1" concept 2 is open and concept 5 is shut.
    Executa(QStringLiteral("INSERT INTO PYPEI (C_CLAVE, C_NUMEMP, C_NUMCON, C_PEG1CO1, C_PEG8CO1) VALUES ('E', 7, NULL, '2', '3')"));
    Executa(QStringLiteral("INSERT INTO PYTRA (T_NUMERO, T_NUMVAR, T_NOMBRE, T_NUMEMP, T_NUMCON, T_NIVCAT, T_GRUPO) "
                           "VALUES (1, 999, 'ANA', 7, 1, 'A', 3)"));
    // An empty Periode, like " 0", applies no extra-pay list, so the agreement and level decide
    // alone. " 1" reads the same list as "E1", while " 7" and "A" leave concept 2 shut.
    struct Cas {
        int Concepte;
        bool Quantitat;
        const char* Periode;
        bool Editable;
    };
    // Period codes ending in 1 to 6 (months included) read the lists of that extra pay.
    const Cas casos[] = {
        {2, true, "", true},    {2, false, "", true},    {3, true, "", false},   {3, false, "", true},
        {4, true, "", false},   {5, false, "", false},   {5, true, "", true},    {2, true, " 0", true},
        {2, true, "E1", true},  {5, true, "E1", false},  {5, true, " 1", false}, {2, true, "E2", true},
        {2, true, "A", false},  {2, true, " 7", false},  {12, true, "E2", false},
    };
    for (const Cas& c : casos)
        EXPECT_EQ(ConcepteVariableEditable(7, 1, c.Concepte, c.Quantitat, QLatin1String(c.Periode)), c.Editable)
            << c.Concepte << (c.Quantitat ? " quantity " : " unit value ") << c.Periode;
    // Company-wide: either group list; every level counts for the unit value.
    EXPECT_TRUE(ConcepteVariableEditable(7, 0, 2, true, QStringLiteral("E1")));
    // Worker 0 stands for the company-wide line. The 12.5 of level A is enough to shut the unit
    // value of concept 5, though no worker is named.
    EXPECT_FALSE(ConcepteVariableEditable(7, 0, 5, false, QString()));
}

TEST_P(RutinesNomina, NewRecordProposalsAndRegimeLock)
{
    const tM72Opcions treballador = CalculaValorsPerDefectePYTRA(QString());
    EXPECT_EQ(treballador.fBuscaValorOpcio(QStringLiteral("T_NUMVAR")).toInt(), 999);
    EXPECT_EQ(treballador.fBuscaValorOpcio(QStringLiteral("T_INACTIV")).toString(), " ");
    EXPECT_EQ(treballador.fBuscaValorOpcio(QStringLiteral("T_SITU_PER")).toInt(), 3);
    // The total guards the whole set of proposals, so adding or dropping one for a new worker
    // means changing this number.
    EXPECT_EQ(treballador.Count(), 16);
    const tM72Opcions empresa = CalculaValorsPerDefectePYEMP(QString());
    EXPECT_EQ(empresa.fBuscaValorOpcio(QStringLiteral("E_IDEN_NIF")).toInt(), 9);
    EXPECT_EQ(empresa.fBuscaValorOpcio(QStringLiteral("E_CLAVE111")).toString(), "T");
    // Without an authorisation in PYINI the two fields are left out of the proposals altogether,
    // not proposed as 0 or as an empty date.
    EXPECT_FALSE(empresa.ExisteixOpcio(QStringLiteral("E_AUT_RED")));
    EXPECT_FALSE(empresa.ExisteixOpcio(QStringLiteral("E_FAUT_RED")));
    Executa(QStringLiteral("UPDATE PYINI SET I_NUMAUT=1234, I_F_AUT=:DATA"), {{"DATA", QDate(2017, 3, 1)}});
    // The table was changed by plain SQL, so the context has to reread PYINI before the next
    // proposals can show 1234 and its date.
    context->RefrescaValorsTaulaINI();
    const tM72Opcions autoritzada = CalculaValorsPerDefectePYEMP(QString());
    EXPECT_EQ(autoritzada.fBuscaValorOpcio(QStringLiteral("E_AUT_RED")).toInt(), 1234);
    EXPECT_EQ(autoritzada.fBuscaValorOpcio(QStringLiteral("E_FAUT_RED")).toDate(), QDate(2017, 3, 1));
    EXPECT_EQ(CalculaValorsPerDefectePYPER(QString()).fBuscaValorOpcio(QStringLiteral("P_REPERCUT")).toString(), "P");
    EXPECT_EQ(CalculaValorsPerDefectePYCON(QString()).Count(), 0);

    Executa(QStringLiteral("INSERT INTO PYEMP (E_NUMERO, E_NOMBRE) VALUES (7, 'TALLERES')"));
    // A worker with T_CO_COTIZ 'B' is what puts the company's regime in use.
    Executa(QStringLiteral("INSERT INTO PYTRA (T_NUMERO, T_NUMVAR, T_NOMBRE, T_NUMEMP, T_CO_COTIZ) VALUES "
                           "(1, 999, 'ANA', 7, 'B')"));
    const auto activa = [](const char* parRegim) {
        QString expressio;
        return ActivaRegimInscripcio(QStringLiteral("E_CO_NISS1"), false, expressio,
                                     {QStringLiteral("E_NUMERO"), QStringLiteral("E_CO_NISS1")},
                                     {7, QString::fromLatin1(parRegim)});
    };
    // With that worker on file both "A" and "B" are locked, so the check is not a
    // letter-for-letter match. "G" and an empty regime stay open to editing.
    EXPECT_FALSE(activa("A"));
    EXPECT_FALSE(activa("B"));
    EXPECT_TRUE(activa("G"));
    EXPECT_TRUE(activa(""));
}

// GoogleTest expands the parameters when it starts, so the TEST_P declared further down also runs
// for both engines.
INSTANTIATE_TEST_SUITE_P(Motors, RutinesNomina, ::testing::Values(te_FireBird, te_MySql), NomMotor);

// The payroll product's code lists, as small workbooks in the installation folder.
void EscriuLlista(const QString& parNom, std::initializer_list<const char*> parCodis)
{
    auto llibre = CreaLlibreXLS97(QStringLiteral("Hoja1"));
    int fila = 0;
    for (const char* codi : parCodis) {
        if (*codi)  // a row without code leaves its first cell out
            llibre->EscriuTexte(fila, 0, QString::fromLatin1(codi));
        // The row number advances here and not at the code, so an entry without code still takes
        // up a row that holds just its description.
        llibre->EscriuTexte(fila++, 1, QStringLiteral("DESCRIPCIÓN"));
    }
    QFile fitxer(EntornNomines::Entorn().ArrelInstallacio() + QLatin1Char('/') + parNom);
    // ASSERT needs a function returning void and leaves this helper alone; the calling test goes
    // on.
    ASSERT_TRUE(fitxer.open(QIODevice::WriteOnly));
    llibre->Desa(fitxer);
}

TEST_P(RutinesNomina, CodeListsOfThePayrollProduct)
{
    const auto valida = [](tM72ValidaEvent parRutina, const char* parValor) {
        QString expressio, valor = QString::fromLatin1(parValor);
        return parRutina(QString(), false, expressio, valor, false);
    };
    // The workbooks stay on disk after the test, so the run for one engine would otherwise find
    // those written by the run for the other and the missing-list checks would not apply.
    for (const char* fitxer : {cFitxerCodisOcupacioPY, cFitxerTitulacionsPY})
        QFile::remove(EntornNomines::Entorn().ArrelInstallacio() + QLatin1Char('/') + QLatin1String(fitxer));
    // A try block in place of EXPECT_THROW gives access to the message, which must name the
    // missing workbook.
    try {
        valida(&ValidaCodiOcupacio, "3010");
        ADD_FAILURE() << "a missing list must raise";
    } catch (const EM72Error& e) {
        EXPECT_TRUE(e.Missatge().contains(QStringLiteral("PYOCUNOM.xls"))) << e.Missatge().toStdString();
    }
    EXPECT_THROW(valida(&ValidaTitulacio, "1"), EM72Error);
    // An empty code is accepted before the list is needed, so it does not raise even while the
    // workbook is missing.
    EXPECT_TRUE(valida(&ValidaCodiOcupacio, ""));

    EscriuLlista(QString::fromLatin1(cFitxerCodisOcupacioPY), {"3010", "0420"});
    EscriuLlista(QString::fromLatin1(cFitxerTitulacionsPY), {"0", "12"});
    EscriuLlista(QString::fromLatin1(cFitxerCNAEPY), {"", "4520", "011"});
    EscriuLlista(QString::fromLatin1(cFitxerOcupacionsPY), {"A", "B"});
    // "420" finds the listed "0420", so a missing leading zero does not matter, but "4201" matches
    // nothing.
    EXPECT_TRUE(valida(&ValidaCodiOcupacio, "420"));
    EXPECT_FALSE(valida(&ValidaCodiOcupacio, "4201"));
    EXPECT_TRUE(valida(&ValidaTitulacio, ""));
    EXPECT_TRUE(valida(&ValidaTitulacio, "12"));
    EXPECT_FALSE(valida(&ValidaTitulacio, "13"));
    EXPECT_TRUE(valida(&ValidaCNAE, " 4520"));
    // The first row of this list has no code. It must not count as a match for an empty value,
    // which is refused here although the occupation lists accept it.
    EXPECT_FALSE(valida(&ValidaCNAE, ""));
    EXPECT_TRUE(valida(&ValidaOcupacio, "B"));
    EXPECT_TRUE(valida(&ValidaOcupacio, ""));
    EXPECT_FALSE(valida(&ValidaOcupacio, "C"));
}

TEST(ControlNomina, SocialSecurityAndCIASCheckDigits)
{
    // 28 1234567 ?: 281234567 mod 97.
    const QString base = QStringLiteral("2812345678");
    // The control is the remainder of the first ten digits by 97: 2812345678 = 97 * 28993254 + 40,
    // so the number ends in 40.
    const int control = int(ModulReal(281234567.0L * 10 + 8, 97));
    QString numero = base + QStringLiteral("%1").arg(control, 2, 10, QLatin1Char('0'));
    EXPECT_TRUE(ValidaDigitsControlNASS(numero, 12, false, false));
    // One more than the right control, 41 here, is sure to be wrong; the remainder by 97 keeps it
    // within two digits, since 96 would wrap to 0.
    QString dolent = base + QStringLiteral("%1").arg((control + 1) % 97, 2, 10, QLatin1Char('0'));
    EXPECT_FALSE(ValidaDigitsControlNASS(dolent, 12, false, false));
    // A "0" in third place is left out of the number.
    const int control0 = int(ModulReal(281234567.0L, 97));
    // Dropping the zero from 2801234567 leaves 281234567, whose remainder by 97 is 42. Keeping it
    // would give another control and refuse the number.
    QString ambZero = QStringLiteral("280") + QStringLiteral("1234567") + QStringLiteral("%1").arg(control0, 2, 10, QLatin1Char('0'));
    EXPECT_TRUE(ValidaDigitsControlNASS(ambZero, 12, false, false));
    // Questions are answered Yes and other messages are not. With warnings on, the routine then
    // corrects the number in place, so dolent ends as numero.
    OnMostraMissatgePY = [](tTipusMissatgePY parTipus, int, int) { return parTipus == tTipusMissatgePY::Pregunta; };
    EXPECT_TRUE(ValidaDigitsControlNASS(dolent, 12, false, true));
    EXPECT_EQ(dolent, numero);
    OnMostraMissatgePY = nullptr;
    // The remainder keeps the sign of the dividend: -7 = -2 * 3 - 1.
    EXPECT_EQ(double(ModulReal(-7, 3)), -1.0);

    QString cias = QStringLiteral("12345675");  // 1+2+...+7 = 28 -> 10 -> 1
    EXPECT_FALSE(ValidaDigitControlCIAS(cias, false, false));
    cias = QStringLiteral("12345671");
    EXPECT_TRUE(ValidaDigitControlCIAS(cias, false, false));
    // Leading letters take no part in the sum, so the control stays 1.
    cias = QStringLiteral("XX12345671");
    EXPECT_TRUE(ValidaDigitControlCIAS(cias, false, false));
    OnMostraMissatgePY = [](tTipusMissatgePY parTipus, int, int) { return parTipus == tTipusMissatgePY::Pregunta; };
    cias = QStringLiteral("12345675");
    EXPECT_TRUE(ValidaDigitControlCIAS(cias, false, true));
    EXPECT_EQ(cias, "12345671");
    // Nine digits are too many for a correction, so the code is refused even with Yes to every
    // question.
    QString nou = QStringLiteral("123456789");
    EXPECT_FALSE(ValidaDigitControlCIAS(nou, false, true));
    // A short code whose sum is 9 is doubtful: the user is asked, and it is padded on Yes.
    QString curt = QStringLiteral("1800000");
    EXPECT_TRUE(ValidaDigitControlCIAS(curt, false, true));
    // The digits 1 and 8 add up to 9, and the missing control is added at the end as 0.
    EXPECT_EQ(curt, "18000000");
    OnMostraMissatgePY = nullptr;
}

TEST(ConsultesNomina, PeriodCodesMonthsAndCalendars)
{
    EXPECT_EQ(TexteCodiPeriodeSou(tpMes1), " 1");
    EXPECT_EQ(TexteCodiPeriodeSou(tpMes12), "12");
    EXPECT_EQ(TexteCodiPeriodeSou(tpExtra3), "E3");
    EXPECT_EQ(TexteCodiPeriodeSou(tpAny), " 0");
    EXPECT_EQ(TexteCodiPeriodeSou(tpAtrassosAnt), "AA");
    EXPECT_EQ(TexteCodiPeriodeSou(tpNoSeleccionat), "");
    // Every month and extra pay: its number right-aligned in two places, or "E" and its number.
    for (int p = tpMes1; p <= tpExtra6; ++p) {
        // The codes are worked out from the distance to tpMes1 or tpExtra1, which needs the
        // enumerators from tpMes1 to tpExtra6 to stay consecutive. The ninth month gives " 9" and
        // the third extra pay "E3", and each code must lead back to its own period.
        const QString codi = p <= tpMes12 ? QStringLiteral("%1").arg(p - tpMes1 + 1, 2)
                                          : QStringLiteral("E%1").arg(p - tpExtra1 + 1);
        EXPECT_EQ(TexteCodiPeriodeSou(p), codi);
        EXPECT_EQ(PeriodeSouDeCodi(codi), tPeriode(p));
    }
    // Codes that are empty or out of range fall back to tpAny rather than failing, so a caller
    // cannot tell them from " 0" by the result.
    EXPECT_EQ(PeriodeSouDeCodi(QStringLiteral("E7")), tpAny);
    EXPECT_EQ(PeriodeSouDeCodi(QString()), tpAny);
    EXPECT_EQ(PeriodeSouDeCodi(QStringLiteral(" 9")), tpMes9);
    EXPECT_EQ(PeriodeSouDeCodi(QStringLiteral("E6")), tpExtra6);
    EXPECT_EQ(PeriodeSouDeCodi(QStringLiteral("A")), tpAtrassos);
    // Gregorian February.
    EXPECT_EQ(DiesMesSou(2, 2100), 28);
    // 2100 divides by 100 but not by 400 and keeps 28 days, while 2000 divides by 400 and has 29.
    EXPECT_EQ(DiesMesSou(2, 2000), 29);
    EXPECT_EQ(DiesMesSou(2, 2024), 29);
    EXPECT_EQ(DiesMesSou(4, 2018), 30);
    // A day beyond the end of the month is brought back to its last day.
    EXPECT_EQ(DonaDataDelMes(31, 4, 2018).date(), QDate(2018, 4, 30));
    // A null end date means a period still open, and both ends count: 1 to 10 March is 10 days.
    // Starting on the 11th, one day later, leaves 0 and not a negative number.
    EXPECT_EQ(DiesSolapats(QDate(2018, 3, 1), QDate(), QDate(2018, 1, 1), QDate(2018, 3, 10)), 10);
    EXPECT_EQ(DiesSolapats(QDate(2018, 3, 11), QDate(2018, 4, 1), QDate(2018, 1, 1), QDate(2018, 3, 10)), 0);
    EXPECT_EQ(DiesSolapats(QDate(2018, 3, 5), QDate(2018, 3, 6), QDate(2018, 3, 1), QDate(2018, 3, 31)), 2);
    const QString any = OmpleCalendariAny(2018, QStringLiteral("ab"));
    // The year text is one character longer than the year has days, 366 for 2018 and 367 for the
    // leap year 2016. Shorter input is filled up and longer input is cut.
    EXPECT_EQ(any.size(), 366);
    EXPECT_EQ(OmpleCalendariAny(2016, QString(400, u'x')).size(), 367);
    QString dies(365, u' ');
    // Position 0 is 1 January, so its 31 days put 1 February at position 31. The month text then
    // takes 28 characters from there.
    dies[31] = u'I';  // 1 February
    EXPECT_EQ(DonaCalendariMes(2, 2018, dies), QStringLiteral("I") + QString(27, u' '));
}

}  // namespace
