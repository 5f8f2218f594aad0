/*
 * Checks which rows the payroll engine loads for a worker and which of them its filtered views
 * then show. Prepara first creates the queries, for the whole company or for one worker, and then
 * fills the caches for worker 1 and one variation. A cache may hold more rows than the calculation
 * wants, so many tests compare RecordCount, what is stored, with FilesVisibles, what passes the
 * filter. Further tests cover the write caches of a run, the Posiciona searches, the previous
 * exercise and the table definitions taken from the context. The expected counts all follow from
 * the rows inserted by the setup, so a row added there changes them.
 */
#include "EngineFixture.h"

#include "TX.Defs.VarIni.h"

namespace {

class EngineCaches : public tEngineTest {
protected:
    void SetUp() override
    {
        // A fatal failure or a skip in the base SetUp only leaves that function, so the state has
        // to be tested here before more rows are inserted.
        tEngineTest::SetUp();
        if (HasFatalFailure() || IsSkipped())
            return;
        SetUp2018();
    }

    // Kept apart from SetUp because the previous-exercise test fills its own pair of companies
    // with the same rows.
    void SetUp2018()
    {
        Nomina(1, 1, " 1");
        Nomina(1, 2, " 1");
        Nomina(1, 999, " 2");
        Nomina(2, 999, " 1");
        Base(1, 1, " 1", "L00", 1);
        Base(1, 2, " 1", "L00", 2);
        Base(1, 2, " 1", "L03", 3);
        Base(1, 2, " 2", "L00", 4, 7, "", "*", 2);
        // The same payslip gets one line of origin "C" and one of origin "I", which the engine
        // keeps in separate caches, cPYLCS_PV and cPYLCSI_PV.
        Linia(1, 2, " 1", "C");
        Linia(1, 2, " 1", "I");
        Linia(2, 999, " 1", "C");
        // A null worker makes the value company-wide. The values of worker 2 and of company 8 are
        // there to prove that they are filtered out.
        Valor(QVariant(), 7);
        Valor(1, 7);
        Valor(2, 7);
        Valor(QVariant(), 8);
        Calendari(1, 1);
        Calendari(1, 2);
        Calendari(1, 999);
    }

    // The order matters: the caches are filled from the queries created just before. With
    // parTreballadorQuerys at -1 the queries cover the whole company, but the caches are still
    // prepared for worker 1.
    void Prepara(int parTreballadorQuerys, tPeriode parPeriode = tpMes1,
                 tPYCalcul_TipusCalcul parOperacio = tPYctc_Calcul, int parVariacio = 2)
    {
        motor->CreaQuerysPerPrepararCaches(context, parPeriode, 7, parTreballadorQuerys, 0);
        motor->PreparaCaches(context, parPeriode, parOperacio, 1, parVariacio);
    }
};

// Each view shows its own rows, for the whole company's queries and for the worker's own.
TEST_P(EngineCaches, EveryViewOnItsRows)
{
    for (int treballadorQuerys : {-1, 1}) {
        SCOPED_TRACE(treballadorQuerys);
        Prepara(treballadorQuerys);
        EXPECT_TRUE(motor->fDatasetsExterns);
        EXPECT_EQ(motor->cPYTRAx_V->RecordCount(), 3);
        // dPYTRAx stands on the variation being calculated and cPYTRAx999 on row 999, so both can
        // be read side by side.
        EXPECT_EQ(Enter(motor->dPYTRAx, "T_NUMVAR"), 2);
        EXPECT_EQ(Enter(motor->cPYTRAx999, "T_NUMVAR"), 999);
        // The company dataset is the worker's row under another name, not a copy, so moving or
        // editing one does the same to the other.
        EXPECT_EQ(motor->cPYEMP, motor->dPYTRAx);
        // ILT and IMS: the occupation's rates, else those of the company's activity.
        EXPECT_EQ(motor->dPYTRAx->FieldByName(QStringLiteral("ILT")).AsCurrency(), Money::fromString(u"1.5"));
        EXPECT_EQ(motor->dPYTRAx->FieldByName(QStringLiteral("IMS")).AsCurrency(), Money::fromString(u"2.5"));
        // Variations 1 and 2 have occupation "A" and get 1.5 and 2.5 from PYOCU. Row 999 has an
        // empty occupation and falls back on 3.1 and 4.2, found through the company's activity
        // code 0111.
        EXPECT_EQ(motor->cPYTRAx999->FieldByName(QStringLiteral("ILT")).AsCurrency(), Money::fromString(u"3.1"));
        EXPECT_EQ(motor->cPYTRAx999->FieldByName(QStringLiteral("IMS")).AsCurrency(), Money::fromString(u"4.2"));

        // The cache holds January's payslips of variations 1 and 2 and February's of 999. The
        // filter on period and variation leaves one.
        EXPECT_EQ(motor->cPYSAL_PV->RecordCount(), 3);
        ASSERT_EQ(FilesVisibles(motor->dPYSAL), 1);
        EXPECT_EQ(Enter(motor->dPYSAL, "S_NUMVAR"), 2);
        EXPECT_EQ(motor->dPYSAL->FieldByName(QStringLiteral("S_PERIODO")).AsString(), QStringLiteral(" 1"));

        // Variation 1's base and variation 2's L00, not its L03; February's is kept in the cache.
        EXPECT_EQ(motor->cPYLBC_PV->RecordCount(), 3);
        EXPECT_EQ(FilesVisibles(motor->dPYLBC_V), 2);

        EXPECT_EQ(motor->cPYLCSI_PV->RecordCount(), 1);
        EXPECT_EQ(motor->cPYLCS_PV->RecordCount(), 1);
        ASSERT_EQ(FilesVisibles(motor->dPYLCS_V), 1);
        EXPECT_EQ(motor->dPYLCS_V->FieldByName(QStringLiteral("L_ORIGEN")).AsString(), QStringLiteral("C"));

        // The company-wide value of the worker's company and the worker's own, never another
        // company's or another worker's.
        ASSERT_EQ(FilesVisibles(motor->dPYVSL_V), 2);
        for (motor->dPYVSL_V->First(); !motor->dPYVSL_V->Eof(); motor->dPYVSL_V->Next()) {
            EXPECT_EQ(Enter(motor->dPYVSL_V, "V_NUMEMP"), 7);
            EXPECT_NE(Enter(motor->dPYVSL_V, "V_NUMTRA"), 2);
        }

        // Three calendars were inserted, but the one of row 999 is not loaded when variation 2 is
        // calculated.
        EXPECT_EQ(motor->cPYINT_V->RecordCount(), 2);
        EXPECT_EQ(Enter(motor->cPYINT, "I_NUMVAR"), 2);
        // These two are the queries themselves, with no cache in between.
        EXPECT_EQ(motor->cPYBAS, motor->qBD_PYBAS);
        EXPECT_EQ(motor->cPYIRP, motor->qBD_PYIRP);
        // Without the previous exercise nothing of it is read.
        EXPECT_EQ(motor->cPYTRAxAnt_V, nullptr);
        EXPECT_EQ(motor->cPYLBCAnt_PV, nullptr);
        EXPECT_FALSE(motor->qBD_PYLBCAnt_T->Active());
        // The write caches exist from the start but hold no rows until something is calculated.
        ASSERT_NE(motor->cw_PYTRA, nullptr);
        EXPECT_EQ(motor->cw_PYTRA->RecordCount(), 0);
    }
}

// A worker calculated earlier in the run reads from the write caches, each key once.
TEST_P(EngineCaches, AWorkerCalculatedEarlierComesFromTheWriteCaches)
{
    Prepara(-1);
    // Stands in for an earlier calculation: the row is copied to the write cache and given a net
    // amount of 99, which tells it from the stored one.
    motor->cw_PYSAL->CopiaRegistre(*motor->dPYSAL);
    motor->cw_PYSAL->Edit();
    motor->cw_PYSAL->FieldByName(QStringLiteral("S_LIQUIDO")).SetAsCurrency(Money(99));
    motor->cw_PYSAL->Post();
    // All three variations are copied, so the write cache can replace the worker's stored rows
    // completely.
    for (motor->cPYTRAx_V->First(); !motor->cPYTRAx_V->Eof(); motor->cPYTRAx_V->Next()) {
        motor->cw_PYTRA->CopiaRegistre(*motor->cPYTRAx_V);
        motor->cw_PYTRA->Edit();
        motor->cw_PYTRA->FieldByName(QStringLiteral("T_NOMBRE")).SetAsString(QStringLiteral("CALCULADA"));
        motor->cw_PYTRA->Post();
    }
    motor->dPYLBC_V->First();
    // Only one of the two visible January bases is written, so the test can see whether the other
    // stored one is still mixed in.
    motor->cw_PYLBC_T->CopiaRegistre(*motor->dPYLBC_V);
    motor->cw_PYLBC_T->Edit();
    motor->cw_PYLBC_T->Post();

    // Only the caches are prepared again. The queries and the write caches of the first Prepara
    // stay in use.
    motor->PreparaCaches(context, tpMes1, tPYctc_Calcul, 1, 2);
    // Still three and not six: a variation present in both places is taken from the write cache
    // alone.
    EXPECT_EQ(motor->cPYTRAx_V->RecordCount(), 3);
    EXPECT_EQ(motor->dPYTRAx->FieldByName(QStringLiteral("T_NOMBRE")).AsString(), QStringLiteral("CALCULADA"));
    EXPECT_EQ(motor->cPYSAL_PV->RecordCount(), 3);
    ASSERT_EQ(FilesVisibles(motor->dPYSAL), 1);
    EXPECT_EQ(motor->dPYSAL->FieldByName(QStringLiteral("S_LIQUIDO")).AsCurrency(), Money(99));
    // January's bases are the written one only; February's stored one stays.
    EXPECT_EQ(FilesVisibles(motor->dPYLBC_V), 1);
    EXPECT_EQ(motor->cPYLBC_PV->RecordCount(), 2);

    // Another worker of the run is not mixed in.
    motor->PreparaCaches(context, tpMes1, tPYctc_Calcul, 2, 999);
    EXPECT_EQ(motor->cPYTRAx_V->RecordCount(), 1);
    EXPECT_EQ(Enter(motor->dPYTRAx, "T_NUMERO"), 2);
    EXPECT_EQ(motor->cPYSAL_PV->RecordCount(), 1);
}

// An arrears period reads no contribution lines; a removal leaves out the period's payslips of
// the earlier variations.
TEST_P(EngineCaches, ArrearsAndRemoval)
{
    // Puts a line in the arrears period, so that the zero counts below do not come from an empty
    // table.
    Linia(1, 2, "A", "C", "L03");
    Prepara(-1, tpAtrassos);
    EXPECT_EQ(motor->qBD_PYLCS->RecordCount(), 0);
    EXPECT_EQ(motor->cPYLCS_PV->RecordCount(), 0);
    EXPECT_EQ(motor->cPYLCSI_PV->RecordCount(), 0);

    Prepara(-1, tpMes1, tPYctc_Esborrar);
    // Of the three payslips, January's of variation 1 is left out. January's of variation 2 and
    // February's of 999 remain.
    EXPECT_EQ(motor->cPYSAL_PV->RecordCount(), 2);
    for (motor->cPYSAL_PV->First(); !motor->cPYSAL_PV->Eof(); motor->cPYSAL_PV->Next())
        EXPECT_FALSE(Enter(motor->cPYSAL_PV, "S_NUMVAR") == 1);
}

TEST_P(EngineCaches, PeriodViewsFollowThePeriod)
{
    Prepara(-1);
    motor->PreparaVinclesSegonsPeriode(tpMes2);
    EXPECT_EQ(motor->fPeriodeACalcular, tpMes2);
    EXPECT_EQ(FilesVisibles(motor->dPYSAL), 0);
    EXPECT_EQ(FilesVisibles(motor->dPYLBC_V), 1);
    EXPECT_EQ(FilesVisibles(motor->dPYLCS_V), 0);
}

TEST_P(EngineCaches, Positioning)
{
    Prepara(-1);
    tPYDataSet* bases = motor->cPYLBC_PV;
    // On a matching row the cursor stays, even with an earlier match.
    bases->Last();
    ASSERT_TRUE(tPYCalcul::PosicionaPYLBC_T(bases, 1, 2, tpMes2, true));
    const int posicio = bases->Posicio();
    EXPECT_TRUE(tPYCalcul::PosicionaPYLBC_T(bases, 1, 2, tpMes2, true));
    EXPECT_EQ(bases->Posicio(), posicio);
    // The only base of variation 1 is January's, so a search for February fails.
    EXPECT_FALSE(tPYCalcul::PosicionaPYLBC_T(bases, 1, 1, tpMes2, true));

    tPYDataSet* treballador = motor->cPYTRAx_V;
    // Last followed by Next leaves the cursor past the end. The search must still find rows that
    // lie before it.
    treballador->Last();
    treballador->Next();
    EXPECT_TRUE(tPYCalcul::PosicionaPYTRA_T(treballador, 999));
    EXPECT_EQ(Enter(treballador, "T_NUMVAR"), 999);
    EXPECT_FALSE(tPYCalcul::PosicionaPYTRA_T(treballador, 3));
    // -1 accepts any variation.
    EXPECT_TRUE(tPYCalcul::PosicionaPYTRA_T(treballador, -1));

    tPYDataSet* nomines = motor->cPYSAL_PV;
    nomines->Last();
    // From the last row, a search for any variation in January lands on variation 1, the first
    // that matches.
    EXPECT_TRUE(tPYCalcul::PosicionaPYSAL_T(nomines, -1, tpMes1));
    EXPECT_EQ(Enter(nomines, "S_NUMVAR"), 1);
    EXPECT_TRUE(tPYCalcul::PosicionaPYSAL_T(nomines, 2, tpMes1));
    EXPECT_EQ(Enter(nomines, "S_NUMVAR"), 2);
    // The payslip of 999 is February's, so the period excludes it.
    EXPECT_FALSE(tPYCalcul::PosicionaPYSAL_T(nomines, 999, tpMes1));

    tPYDataSet* linies = motor->cPYLCS_PV;
    // Periods compare trimmed, the texts against the trimmed arguments; -1 ignores day and code.
    const QString compte = QStringLiteral("08123456789");
    EXPECT_TRUE(tPYCalcul::PosicionaPYLCS_T(linies, QStringLiteral("C"), QStringLiteral("1"), 7, compte + u' ',
                                            QStringLiteral("L00 "), 2018, 1, QString(), QString(), 1, 2, true, -1, -1));
    EXPECT_TRUE(tPYCalcul::PosicionaPYLCS_T(linies, QStringLiteral("C"), QStringLiteral(" 1"), 7, compte,
                                            QStringLiteral("L00"), 2018, 1, QString(), QString(), 1, 2, true, 1, 998));
    // The stored line has day 1 and code 998. Code 997 fails here and day 2 fails below, although
    // every other argument matches.
    EXPECT_FALSE(tPYCalcul::PosicionaPYLCS_T(linies, QStringLiteral("C"), QStringLiteral(" 1"), 7, compte,
                                             QStringLiteral("L00"), 2018, 1, QString(), QString(), 1, 2, true, -1, 997));
    EXPECT_FALSE(tPYCalcul::PosicionaPYLCS_T(linies, QStringLiteral("C"), QStringLiteral(" 1"), 7, compte,
                                             QStringLiteral("L00"), 2018, 1, QString(), QString(), 1, 2, true, 2, -1));

    tPYDataSet* calendari = motor->cPYINT_V;
    calendari->Last();
    EXPECT_TRUE(tPYCalcul::PosicionaPYINT_T(calendari, 1));
    EXPECT_EQ(Enter(calendari, "I_NUMVAR"), 1);
    // The calendar of 999 exists in the table but was not loaded into this view, and the search
    // looks only at loaded rows.
    EXPECT_FALSE(tPYCalcul::PosicionaPYINT_T(calendari, 999));
}

TEST_P(EngineCaches, PayslipResetTakesNullsFromTheDefinitions)
{
    Prepara(-1);
    motor->dPYSAL->Edit();
    for (const char* camp : {"S_BASECC", "S_BASECCFI", "S_DEVENGFI", "S_LIQUIDO"})
        motor->dPYSAL->FieldByName(QLatin1String(camp)).SetAsCurrency(Money(5));
    motor->dPYSAL->FieldByName(QStringLiteral("S_COMENTA")).SetAsString(QStringLiteral("NOTA"));
    motor->dPYSAL->Post();
    // Each of the four amounts held 5. The definitions in the context decide what a reset leaves:
    // null for S_BASECCFI and S_DEVENGFI, zero for S_BASECC and S_LIQUIDO.
    tPYCalcul::PosaNullsPYSAL(context, motor->dPYSAL);
    EXPECT_TRUE(motor->dPYSAL->FieldByName(QStringLiteral("S_BASECCFI")).IsNull());
    EXPECT_TRUE(motor->dPYSAL->FieldByName(QStringLiteral("S_DEVENGFI")).IsNull());
    EXPECT_FALSE(motor->dPYSAL->FieldByName(QStringLiteral("S_BASECC")).IsNull());
    EXPECT_TRUE(motor->dPYSAL->FieldByName(QStringLiteral("S_BASECC")).AsCurrency().isZero());
    EXPECT_TRUE(motor->dPYSAL->FieldByName(QStringLiteral("S_LIQUIDO")).AsCurrency().isZero());
    EXPECT_EQ(motor->dPYSAL->FieldByName(QStringLiteral("S_COMENTA")).AsString(), QString());
    // The period is blanked too, so whoever resets a payslip must fill in its identification
    // again.
    EXPECT_EQ(motor->dPYSAL->FieldByName(QStringLiteral("S_PERIODO")).AsString(), QString());
}

// The engine reads definitions and connections of the context it is given: a tax company as
// the main context changes nothing.
TEST_P(EngineCaches, TheContextGivenNotTheMainOne)
{
    tM72DadesDeThread principal(&DefineixTaulesEmpresaTX);
    principal.InicialitzaDefinicioTaules(QStringLiteral("TX"), false);
    // Makes sure the other context really holds definitions; with an empty one the test would show
    // little.
    ASSERT_NE(principal.Taules.size(), 0);
    PosaThreadPrincipal(&principal);
    Prepara(1);
    // The main context must be put back before principal goes out of scope, or the global pointer
    // would refer to a destroyed object.
    PosaThreadPrincipal(context);
    EXPECT_EQ(motor->cPYTRAx_V->RecordCount(), 3);
    EXPECT_EQ(FilesVisibles(motor->dPYSAL), 1);
    EXPECT_EQ(FilesVisibles(motor->dPYVSL_V), 2);
}

// With 2017 open as the previous exercise: January's previous month is 2017's December, and the
// previous exercise's rows of the worker fill the "Ant" caches; February's previous month is
// January of 2018.
TEST_P(EngineCaches, ThePreviousExerciseFromItsOwnDatabase)
{
    ASSERT_NE(UsaEmpresaAmbAnterior(), nullptr);
    // The company opened above is filled again with the rows that SetUp inserts, so the 2018
    // counts match those of the other tests.
    OmpleEmpreses();
    SetUp2018();
    const tEmpresaNominaProva anterior = EmpresaAnterior();
    anterior.Insereix(QStringLiteral("PYEMP"),
                      {{QStringLiteral("E_NUMERO"), 7}, {QStringLiteral("E_NOMBRE"), QStringLiteral("TALLERES")}});
    // 2017 has variations 1 and 999 but no 2, and each has one base in December and one in
    // January. Adding 10 to the January line numbers keeps them distinct from December's.
    for (int variacio : {1, 999}) {
        anterior.Insereix(QStringLiteral("PYTRA"), {{QStringLiteral("T_NUMERO"), 1},
                                                    {QStringLiteral("T_NUMVAR"), variacio},
                                                    {QStringLiteral("T_NUMEMP"), 7},
                                                    {QStringLiteral("T_F_ALTA"), QDate(2017, 3, 1)}});
        anterior.Insereix(QStringLiteral("PYINT"), {{QStringLiteral("I_NUMTRA"), 1},
                                                    {QStringLiteral("I_NUMVAR"), variacio},
                                                    {QStringLiteral("I_DIAS"), QString(365, u'E')}});
        anterior.LiniaBase(1, variacio, QStringLiteral("12"), 7, variacio, QStringLiteral("L00"), 2017, 12);
        anterior.LiniaBase(1, variacio, QStringLiteral(" 1"), 7, 10 + variacio, QStringLiteral("L00"), 2017, 1);
        anterior.Nomina(1, variacio, QStringLiteral("12"), 7);
    }

    Prepara(-1);
    ASSERT_NE(motor->cPYLBC_VPeriodeAnterior, nullptr);
    // December has bases of variations 1 and 999. Only that of variation 1 shows when variation 2
    // is calculated.
    ASSERT_EQ(FilesVisibles(motor->cPYLBC_VPeriodeAnterior), 1);
    EXPECT_EQ(motor->cPYLBC_VPeriodeAnterior->FieldByName(QStringLiteral("C_PERIODO")).AsString(), QStringLiteral("12"));
    EXPECT_EQ(Enter(motor->cPYLBC_VPeriodeAnterior, "C_ANO_COT"), 2017);
    ASSERT_NE(motor->cPYTRAxAnt_V, nullptr);
    EXPECT_EQ(motor->cPYTRAxAnt_V->RecordCount(), 2);
    ASSERT_NE(motor->cPYSALAnt_PV, nullptr);
    EXPECT_EQ(motor->cPYSALAnt_PV->RecordCount(), 2);
    ASSERT_NE(motor->cPYLBCAnt_PV, nullptr);
    // Two of the four bases of 2017 are kept for January. For February, further down, none is.
    EXPECT_EQ(motor->cPYLBCAnt_PV->RecordCount(), 2);
    ASSERT_NE(motor->cPYINTAnt_V, nullptr);
    EXPECT_EQ(motor->cPYINTAnt_V->RecordCount(), 2);

    Prepara(-1, tpMes2);
    // January's rows of variations 1 and 2, whatever their settlement type.
    ASSERT_EQ(FilesVisibles(motor->cPYLBC_VPeriodeAnterior), 3);
    EXPECT_EQ(motor->cPYLBC_VPeriodeAnterior->FieldByName(QStringLiteral("C_PERIODO")).AsString(), QStringLiteral(" 1"));
    EXPECT_EQ(motor->cPYLBCAnt_PV->RecordCount(), 0);

    // Arrears read no previous-exercise bases.
    Prepara(-1, tpAtrassos);
    EXPECT_EQ(motor->qBD_PYLBCAnt_T->RecordCount(), 0);
}

// Without a previous exercise January has no previous month to read.
TEST_P(EngineCaches, JanuaryWithoutThePreviousExercise)
{
    Prepara(-1);
    EXPECT_FALSE(motor->qBD_PYLBCPeriodeAnterior->Active());
    // The view exists and is merely empty, so it can be walked without a check. The two caches
    // below are null pointers and must be tested before use.
    EXPECT_EQ(FilesVisibles(motor->cPYLBC_VPeriodeAnterior), 0);
    EXPECT_EQ(motor->cPYSALAnt_PV, nullptr);
    EXPECT_EQ(motor->cPYINTAnt_V, nullptr);
}

// A stored month's row of a variation not registered in that month no longer applies, unless
// the payslip is being removed.
TEST_P(EngineCaches, StoredMonthRowsOnlyWhileRegistered)
{
    // Ends variation 1 on the last day of 2017, so it is not registered on any day of January
    // 2018.
    Executa(QStringLiteral("UPDATE PYTRA SET T_F_BAJA=:B WHERE T_NUMERO=1 AND T_NUMVAR=1"), {{"B", QDate(2017, 12, 31)}});
    Prepara(-1);
    EXPECT_EQ(FilesVisibles(motor->dPYLBC_V), 1);
    Prepara(-1, tpMes1, tPYctc_Esborrar);
    EXPECT_EQ(FilesVisibles(motor->dPYLBC_V), 2);
}

// GoogleTest runs a TEST_P body only for the parameters given here, so a new engine has to be
// added to this list.
INSTANTIATE_TEST_SUITE_P(Motors, EngineCaches, ::testing::Values(te_FireBird, te_MySql), NomMotor);

}  // namespace
