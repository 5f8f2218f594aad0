// The companies window's forms tab without a window: the grids loaded from a company, and every
// save keeping the return tables in step with the models the company files; Firebird and MariaDB.

#include "EmpresaTXFixture.h"
#include "TX.Finestres.Empreses_B.Formularis.h"

#include "M72.BD.SQL.h"

namespace {

// Cleaning and checks are limited to this number, so other companies in the database are left
// alone.
constexpr int cEmpresa = 20;

// Stands in for the forms tab: two grid models, the logic that loads and saves them, and answers
// prepared for its questions. A test creates the company with Empresa, changes marks in the grids,
// saves with GravaFormularis and compares tables, grids and the questions recorded.
class FormularisEmpresaTest : public EmpresaTXTest {
protected:
    void SetUp() override
    {
        EmpresaTXTest::SetUp();
        if (HasFatalFailure() || IsSkipped())
            return;
        // Both grids share one handler that differs by the SII flag. The captures copy the pair's
        // pointer and flag, so the lambda does not depend on the loop's variables, and the grid
        // pointed to is a member that lives as long as the handler.
        for (auto [reixa, sii] : {std::pair{&formularis, false}, std::pair{&formularisSII, true}})
            reixa->OnObtePropietatsCelda = [reixa = reixa, sii = sii](int parCol, int parRow, tM72GridPropietatsCelda& p) {
                tTXReixaFormularis::OnObtePropietatsCeldaReixaFormularis(*reixa, parCol, parRow, tmEMP, sii, p);
            };
        tTXReixaFormularis::Inicialitza(&formularis, &formularisSII, &Connexio());
        // Every option offered, so that any mark can be made.
        Connexio().ExecSQL(QStringLiteral("UPDATE TXFOR SET F_PER_A='S', F_PER_T='S', F_PER_M='S', F_PRE_P='S', "
                                          "F_PRE_T='S', F_PAG_E='S', F_PAG_C='S', F_PAG_N='S'"));
        Neteja();
        // The logic keeps plain pointers to the fixture's grids, so what a test writes in a cell
        // is what the next save reads.
        logica.Formularis = &formularis;
        logica.FormularisSII = &formularisSII;
        logica.Context = context;
    }
    void TearDown() override
    {
        if (context)
            Neteja();
    }

    void Neteja()
    {
        // A trigger left by an interrupted failed-save test would refuse each later update of
        // TXEMP on MariaDB.
        if (MySql())
            Connexio().ExecSQL(QStringLiteral("DROP TRIGGER IF EXISTS TXEMP_NO_GRABAR"));
        // Walks the models of the forms table, so returns are found whatever model a test had
        // marked.
        for (const QString& codi : CodisFormularisDefinits(Connexio(), context)) {
            tTXArraySQL sql;
            DonaSQLEsborraTotesDeclaracions(codi, sql, context);
            tM72Opcions opcions;
            opcions.fPosaValorOpcio(QStringLiteral("EMPRESA"), cEmpresa);
            ExecutaSQLAmbOpcions(sql, opcions, &Connexio());
        }
        // Returns, then activities, then the company, so that no row is left pointing to a deleted
        // company.
        Connexio().ExecSQL(QStringLiteral("DELETE FROM TXMOD WHERE M_EMPRESA=%1").arg(cEmpresa));
        Connexio().ExecSQL(QStringLiteral("DELETE FROM TXEMP WHERE E_NUMERO=%1").arg(cEmpresa));
    }

    // The company filing the models given ("303T": 303 quarterly), with their empty returns.
    void Empresa(const QStringList& parModels, bool parSII = false)
    {
        tM72Opcions camps;
        tTXArraySQL sql;
        // Codes must have three characters: "303T" splits into model 303 and periodicity T, giving
        // E_303='S' and E_303_PER='T'. SII has its own flag because it takes no periodicity here.
        for (const QString& m : parModels) {
            const QString codi = m.left(3);
            const QString per = m.mid(3, 1);
            camps.fPosaValorOpcio(QStringLiteral("E_") + codi, QStringLiteral("S"));
            camps.fPosaValorOpcio(QStringLiteral("E_%1_PER").arg(codi), per);
            // These two values show in the grid as marks in columns 6 and 8, so the company loaded
            // already passes the save's verification.
            camps.fPosaValorOpcio(QStringLiteral("E_%1_PRE").arg(codi), QStringLiteral("T"));
            camps.fPosaValorOpcio(QStringLiteral("E_%1_PAG").arg(codi), QStringLiteral("C"));
            DonaSQLCreaDeclaracionsPeriodicitat(codi, per, sql, context);
        }
        if (parSII) {
            camps.fPosaValorOpcio(QStringLiteral("E_SII"), QStringLiteral("S"));
            DonaSQLCreaDeclaracionsPeriodicitat(QStringLiteral("SII"), QStringLiteral("A"), sql, context);
        }
        // The statements for the returns were only collected above; they run after the company
        // exists, since the returns refer to it.
        CreaEmpresa(cEmpresa, camps);
        tM72Opcions opcions;
        opcions.fPosaValorOpcio(QStringLiteral("EMPRESA"), cEmpresa);
        ASSERT_TRUE(ExecutaSQLAmbOpcions(sql, opcions, &Connexio())) << Connexio().LastError().Message.toStdString();
        // Loading comes last, so that the grids and the logic's lists reflect the rows just
        // written.
        logica.Carrega(cEmpresa);
    }

    // Makes one return count as holding data by filling a column that is blank on creation.
    // Exactly one row must change, so a period the company does not have fails here and not in a
    // later, less clear check.
    void Dades(const QString& parModel, const QString& parPeriode)
    {
        ASSERT_EQ(Connexio().ExecSQL(QStringLiteral("UPDATE TX%1 SET D_REF_COMP='DATOS' WHERE D_EMPRESA=%2 AND D_PERIODO='%3'")
                                         .arg(parModel)
                                         .arg(cEmpresa)
                                         .arg(parPeriode)),
                  1);
    }

    // Text order puts months before quarters and digits before letters: 05, 12, 1T, AN. The
    // expected lists rely on it.
    QStringList Periodes(const QString& parModel)
    {
        QStringList periodes;
        auto q = Connexio().Open(
            QStringLiteral("SELECT D_PERIODO FROM TX%1 WHERE D_EMPRESA=%2 ORDER BY D_PERIODO").arg(parModel).arg(cEmpresa));
        while (q->Next())
            periodes << q->Value(0).toString().trimmed();
        return periodes;
    }

    QString Camp(const QString& parCamp)
    {
        return Valor(QStringLiteral("SELECT %1 FROM TXEMP WHERE E_NUMERO=%2").arg(parCamp).arg(cEmpresa)).toString().trimmed();
    }

    // Marks the periodicity column (2 annual, 3 quarterly, 4 monthly; 0 unmarks) of a model the
    // way the mark button does.
    void Periodicitat(const QString& parModel, int parCol)
    {
        const int fila = logica.FilaDeCodi(parModel);
        // A negative row means that the model is not in the grid.
        ASSERT_GE(fila, 0) << parModel.toStdString();
        // The button's action toggles, so it is applied just to the cells holding S; used on a
        // blank one it would mark it.
        if (parCol == 0) {
            for (int col = 2; col <= 4; ++col)
                if (formularis.Cells(col, fila) == QLatin1String("S")) {
                    ASSERT_TRUE(formularis.Posiciona(col, fila));
                    tTXReixaFormularis::MarcaDesmarcaCellaActiva(formularis, tmEMP, nullptr, QString());
                }
            return;
        }
        // Marking one periodicity takes the mark off the previous one, so going from quarterly to
        // monthly needs this single call.
        ASSERT_TRUE(formularis.Posiciona(parCol, fila));
        tTXReixaFormularis::MarcaDesmarcaCellaActiva(formularis, tmEMP, nullptr, QStringLiteral("ES00"));
    }

    // Questions answered as given; every question asked is recorded.
    tTXPreguntesFormularis Respostes(tTXRespostaDades parDades, bool parCanviats = true, std::optional<QString> parMes = {})
    {
        // Each callback first records its message number, with the models or months it was given,
        // and then returns the prepared answer. Tests compare the whole list, so an unexpected
        // question fails them as much as a missing one.
        tTXPreguntesFormularis p;
        p.DeseleccionatsAmbDades = [this, parDades](const QStringList& c) {
            preguntes << QStringLiteral("25461:") + c.join(u',');
            return parDades;
        };
        // Read from the member at the moment of asking, so a test can change it without building
        // new answers.
        p.ConservaModuls = [this] {
            preguntes << QStringLiteral("25462");
            return conservaModuls;
        };
        p.Compatibles = [this](const QStringList& c) { preguntes << QStringLiteral("25463:") + c.join(u','); };
        p.AvisModuls = [this] { preguntes << QStringLiteral("25466"); };
        // An empty optional stands for a refusal to choose a month.
        p.PrimerMes349 = [this, parMes](const QStringList& m) {
            preguntes << QStringLiteral("349:") + m.join(u',');
            return parMes;
        };
        p.Sense349Mensual = [this] { preguntes << QStringLiteral("349:cap"); };
        p.CanviatsAmbDades = [this, parCanviats](const QStringList& c) {
            preguntes << QStringLiteral("25464:") + c.join(u',');
            return parCanviats;
        };
        // The verification's message is recorded as its bare number, such as 25151.
        p.Verificacio = [this](int t) { preguntes << QString::number(t); };
        return p;
    }

    // Declared before the logic that points to them, so they are destroyed after it.
    tM72StringGridModel formularis;
    tM72StringGridModel formularisSII;
    tTXFormularisEmpresa logica;
    // Grows through all the saves of a test; clear it before a save whose questions are checked
    // alone.
    QStringList preguntes;
    bool conservaModuls = true;
};

TEST_P(FormularisEmpresaTest, TheGridsShowTheCompanyAndFreshReturnsHoldNoData)
{
    Empresa({QStringLiteral("303T"), QStringLiteral("390A"), QStringLiteral("111M")}, true);
    const int fila = logica.FilaDeCodi(QStringLiteral("303"));
    ASSERT_GE(fila, 0);
    // The settings given by Empresa as they look in the grid: quarterly in column 3, presentation
    // T in 6 and payment C in 8.
    EXPECT_EQ(formularis.Cells(3, fila), QStringLiteral("S"));
    EXPECT_EQ(formularis.Cells(6, fila), QStringLiteral("S"));
    EXPECT_EQ(formularis.Cells(8, fila), QStringLiteral("S"));
    EXPECT_EQ(formularisSII.Cells(2, 0), QStringLiteral("S"));
    EXPECT_TRUE(logica.Llistes.SiMarcats.contains(QStringLiteral("303")));
    EXPECT_TRUE(logica.Llistes.SiMarcats.contains(QStringLiteral("SII")));
    // The list of periodicities runs parallel to the grid's rows, so it is read with the same
    // index.
    EXPECT_EQ(logica.Llistes.Periodes.at(fila), u'T');
    // Rates of 303 and flags of 390 are filled on creation: not data.
    EXPECT_TRUE(logica.Llistes.NoMarcatsAmbDades.isEmpty()) << logica.Llistes.NoMarcatsAmbDades.join(u',').toStdString();
    for (const char* m : {"303", "390", "111"})
        EXPECT_TRUE(logica.PeriodesAmbDades(QLatin1String(m)).isEmpty()) << m;
    // SII is different from the rest: the mere presence of its annual row counts as data.
    EXPECT_EQ(logica.PeriodesAmbDades(QStringLiteral("SII")), QList<tPeriode>{peAnual});
    Dades(QStringLiteral("303"), QStringLiteral("2T"));
    EXPECT_EQ(logica.PeriodesAmbDades(QStringLiteral("303")), QList<tPeriode>{peTrimestre2});
    // For 390 an S in this flag counts as data, while the value it has on creation does not.
    Connexio().ExecSQL(QStringLiteral("UPDATE TX390 SET D_DA00='S' WHERE D_EMPRESA=%1").arg(cEmpresa));
    EXPECT_EQ(logica.PeriodesAmbDades(QStringLiteral("390")), QList<tPeriode>{peAnual});
    // An unknown model gives an empty statement, not one on a table that does not exist.
    EXPECT_TRUE(logica.DonaSQLPeriodeAmbDades(QStringLiteral("999")).isEmpty());
}

TEST_P(FormularisEmpresaTest, DeselectedModelsKeepOrLoseTheirReturnsAsAnswered)
{
    // One case per possible answer; Periodes111 is what remains of the four quarterly returns.
    struct Cas {
        const char* Nom;
        tTXRespostaDades Resposta;
        tTXResultatGravacio Resultat;
        QString Estat111;     // E_111 after the save (303 has no data)
        int Periodes111;      // returns of 111 left
        QString Pregunta;     // the question asked
    };
    const Cas casos[] = {
        {"yes keeps the returns with data", tTXRespostaDades::Si, tTXResultatGravacio::Gravat, QStringLiteral("D"), 4,
         QStringLiteral("25461:111")},
        {"no deletes them", tTXRespostaDades::No, tTXResultatGravacio::Gravat, QStringLiteral("N"), 0, QStringLiteral("25461:111")},
        {"cancel writes nothing", tTXRespostaDades::Cancela, tTXResultatGravacio::Cancelat, QStringLiteral("S"), 4,
         QStringLiteral("25461:111")},
    };
    for (const Cas& cas : casos) {
        Neteja();
        preguntes.clear();
        Empresa({QStringLiteral("303T"), QStringLiteral("111T")});
        // Just 111 gets data, so the question must name it alone although both models are
        // unmarked.
        Dades(QStringLiteral("111"), QStringLiteral("3T"));
        Periodicitat(QStringLiteral("303"), 0);
        Periodicitat(QStringLiteral("111"), 0);
        // Cancelling is not a failure: it has its own result and leaves settings and returns as
        // they were.
        EXPECT_EQ(logica.GravaFormularis(Respostes(cas.Resposta)), cas.Resultat) << cas.Nom;
        EXPECT_EQ(preguntes, QStringList{cas.Pregunta}) << cas.Nom;
        // D means that the model is no longer filed but keeps its returns, and N that it has
        // neither; S remains when the save was cancelled.
        EXPECT_EQ(Camp(QStringLiteral("E_111")), cas.Estat111) << cas.Nom;
        EXPECT_EQ(Periodes(QStringLiteral("111")).size(), cas.Periodes111) << cas.Nom;
        // The model without data loses its returns whatever the answer, unless cancelled.
        const bool cancelat = cas.Resultat == tTXResultatGravacio::Cancelat;
        EXPECT_EQ(Periodes(QStringLiteral("303")).size(), cancelat ? 4 : 0) << cas.Nom;
        EXPECT_EQ(Camp(QStringLiteral("E_303")), cancelat ? QStringLiteral("S") : QStringLiteral("N")) << cas.Nom;
    }
    // A model kept for its data stays "D" with its returns at a later save.
    Neteja();
    Empresa({QStringLiteral("303T"), QStringLiteral("111T")});
    Dades(QStringLiteral("111"), QStringLiteral("3T"));
    Periodicitat(QStringLiteral("111"), 0);
    ASSERT_EQ(logica.GravaFormularis(Respostes(tTXRespostaDades::Si)), tTXResultatGravacio::Gravat);
    // Reloads so that 111 enters the second save as D, the state stored by the first, with none of
    // its cells touched.
    logica.Carrega(cEmpresa);
    // No return of 303 holds data, so its four quarters are replaced by twelve months.
    Periodicitat(QStringLiteral("303"), 4);
    preguntes.clear();
    ASSERT_EQ(logica.GravaFormularis(Respostes(tTXRespostaDades::Si)), tTXResultatGravacio::Gravat);
    EXPECT_EQ(Camp(QStringLiteral("E_111")), QStringLiteral("D"));
    // All four returns of 111 stay, not just the third quarter, which is the one with data.
    EXPECT_EQ(Periodes(QStringLiteral("111")).size(), 4);
    EXPECT_EQ(Periodes(QStringLiteral("303")).size(), 12);
    EXPECT_EQ(Camp(QStringLiteral("E_303_PER")), QStringLiteral("M"));
}

TEST_P(FormularisEmpresaTest, ModulesActivitiesGoOnlyWhenTheAdviserSaysSo)
{
    for (bool conserva : {true, false}) {
        Neteja();
        preguntes.clear();
        conservaModuls = conserva;
        Empresa({QStringLiteral("303T")});
        // The activity row is what brings up question 25462 once 303 is no longer filed.
        Connexio().ExecSQL(QStringLiteral("INSERT INTO TXMOD (M_EMPRESA, M_ORDEN, M_EPI) VALUES (%1, 1, '1')").arg(cEmpresa));
        Periodicitat(QStringLiteral("303"), 0);
        ASSERT_EQ(logica.GravaFormularis(Respostes(tTXRespostaDades::No)), tTXResultatGravacio::Gravat);
        // 303 has returns but no data in them, so the question on data, 25461, must not appear.
        EXPECT_EQ(preguntes, QStringList{QStringLiteral("25462")});
        EXPECT_EQ(Compta(QStringLiteral("SELECT COUNT(*) FROM TXMOD WHERE M_EMPRESA=%1").arg(cEmpresa)), conserva ? 1 : 0);
    }
}

TEST_P(FormularisEmpresaTest, AChangedPeriodicityRebuildsTheReturnsOrGoesBack)
{
    for (bool accepta : {true, false}) {
        Neteja();
        preguntes.clear();
        Empresa({QStringLiteral("303T")});
        Dades(QStringLiteral("303"), QStringLiteral("2T"));
        Periodicitat(QStringLiteral("303"), 4);
        // The save succeeds with either answer: a refusal takes back the change of periodicity and
        // does not stop the rest.
        ASSERT_EQ(logica.GravaFormularis(Respostes(tTXRespostaDades::Si, accepta)), tTXResultatGravacio::Gravat);
        EXPECT_EQ(preguntes, QStringList{QStringLiteral("25464:303")});
        const QStringList periodes = Periodes(QStringLiteral("303"));
        // Accepting replaces the four quarters by twelve months, and the data marked in 2T goes
        // with them; refusing keeps the quarters.
        EXPECT_EQ(periodes.size(), accepta ? 12 : 4);
        EXPECT_EQ(periodes.first(), accepta ? QStringLiteral("01") : QStringLiteral("1T"));
        EXPECT_EQ(Camp(QStringLiteral("E_303_PER")), accepta ? QStringLiteral("M") : QStringLiteral("T"));
        // The refusal also shows in the grid, where the quarterly mark is back without a reload.
        EXPECT_EQ(formularis.Cells(3, logica.FilaDeCodi(QStringLiteral("303"))), accepta ? QString() : QStringLiteral("S"));
    }
    // Returns that already fit the new periodicity stay as they are.
    Neteja();
    preguntes.clear();
    Empresa({QStringLiteral("303M"), QStringLiteral("111M")});
    // Only the settings change, so the company says quarterly while its returns are still monthly;
    // marking monthly then finds returns that already fit.
    Connexio().ExecSQL(QStringLiteral("UPDATE TXEMP SET E_303_PER='T', E_111_PER='T' WHERE E_NUMERO=%1").arg(cEmpresa));
    logica.Carrega(cEmpresa);
    Dades(QStringLiteral("303"), QStringLiteral("05"));
    Dades(QStringLiteral("111"), QStringLiteral("03"));
    Periodicitat(QStringLiteral("303"), 4);
    Periodicitat(QStringLiteral("111"), 4);
    ASSERT_EQ(logica.GravaFormularis(Respostes(tTXRespostaDades::Si)), tTXResultatGravacio::Gravat);
    // One notice covers both models, and its list follows the order of the grid and not that of
    // the marks above.
    EXPECT_EQ(preguntes, QStringList{QStringLiteral("25463:111,303")});
    EXPECT_EQ(Periodes(QStringLiteral("303")).size(), 12);
    EXPECT_EQ(Periodes(QStringLiteral("111")).size(), 12);
    // The row with data survives, which a count of twelve alone would not prove, as a rebuild
    // gives twelve as well.
    EXPECT_EQ(Compta(QStringLiteral("SELECT COUNT(*) FROM TX303 WHERE D_EMPRESA=%1 AND D_REF_COMP='DATOS'").arg(cEmpresa)), 1);
    EXPECT_EQ(Camp(QStringLiteral("E_303_PER")), QStringLiteral("M"));
}

TEST_P(FormularisEmpresaTest, Model349GoesMonthlyOnlyAfterTheLastQuarterWithData)
{
    struct Cas {
        const char* Nom;
        QStringList Trimestres;       // quarters with data
        std::optional<QString> Mes;   // the adviser's answer
        QString Pregunta;
        QStringList Queden;           // 349 returns after the save
        QString Per;
    };
    // Months are offered after the last quarter with data, leaving out the third of each quarter:
    // after 1T come 04, 05, 07, 08, 10 and 11. Starting at 05 leaves 1T plus the eight months 05
    // to 12. A month outside the offer acts as a refusal, and data in 4T leaves no month to offer.
    const Cas casos[] = {
        {"data in 1T, from 05", {QStringLiteral("1T")}, QStringLiteral("05"), QStringLiteral("349:04,05,07,08,10,11"),
         {"05", "06", "07", "08", "09", "10", "11", "12", "1T"}, QStringLiteral("M")},
        {"data in 1T and 2T, from 07", {QStringLiteral("1T"), QStringLiteral("2T")}, QStringLiteral("07"),
         QStringLiteral("349:07,08,10,11"), {"07", "08", "09", "10", "11", "12", "1T", "2T"}, QStringLiteral("M")},
        {"refused", {QStringLiteral("1T")}, std::nullopt, QStringLiteral("349:04,05,07,08,10,11"),
         {"1T", "2T", "3T", "4T"}, QStringLiteral("T")},
        {"a month not offered", {QStringLiteral("2T")}, QStringLiteral("02"), QStringLiteral("349:07,08,10,11"),
         {"1T", "2T", "3T", "4T"}, QStringLiteral("T")},
        {"data in 4T: no month", {QStringLiteral("4T")}, QStringLiteral("01"), QStringLiteral("349:cap"),
         {"1T", "2T", "3T", "4T"}, QStringLiteral("T")},
    };
    for (const Cas& cas : casos) {
        Neteja();
        preguntes.clear();
        Empresa({QStringLiteral("349T")});
        for (const QString& t : cas.Trimestres)
            Dades(QStringLiteral("349"), t);
        Periodicitat(QStringLiteral("349"), 4);
        // The save counts as done even when the change to monthly is not; 349 then simply goes on
        // as quarterly.
        ASSERT_EQ(logica.GravaFormularis(Respostes(tTXRespostaDades::Si, true, cas.Mes)), tTXResultatGravacio::Gravat)
            << cas.Nom;
        EXPECT_EQ(preguntes, QStringList{cas.Pregunta}) << cas.Nom;
        EXPECT_EQ(Periodes(QStringLiteral("349")), cas.Queden) << cas.Nom;
        EXPECT_EQ(Camp(QStringLiteral("E_349_PER")), cas.Per) << cas.Nom;
        // No answer may lose a quarter with data, so the marked rows must equal the quarters
        // filled before the save.
        EXPECT_EQ(Compta(QStringLiteral("SELECT COUNT(*) FROM TX349 WHERE D_EMPRESA=%1 AND D_REF_COMP='DATOS'").arg(cEmpresa)),
                  cas.Trimestres.size())
            << cas.Nom;
    }
    // Back to quarterly with data in 2T: the quarters up to it stay, the rest is rebuilt.
    Neteja();
    preguntes.clear();
    Empresa({QStringLiteral("349M")});
    tTXArraySQL sql;
    // Adds the annual and quarterly returns to the monthly ones that Empresa created, a mixture
    // the change to quarterly has to sort out.
    DonaSQLCreaDeclaracionsPeriodes(QStringLiteral("349"), peAnual, peTrimestre4, sql, context);
    tM72Opcions opcions;
    opcions.fPosaValorOpcio(QStringLiteral("EMPRESA"), cEmpresa);
    ASSERT_TRUE(ExecutaSQLAmbOpcions(sql, opcions, &Connexio()));
    Dades(QStringLiteral("349"), QStringLiteral("2T"));
    // Makes sure that the annual return holds nothing in this column, so 2T is the one with data.
    Connexio().ExecSQL(QStringLiteral("UPDATE TX349 SET D_REF_COMP='' WHERE D_EMPRESA=%1 AND D_PERIODO='AN'").arg(cEmpresa));
    Periodicitat(QStringLiteral("349"), 3);
    ASSERT_EQ(logica.GravaFormularis(Respostes(tTXRespostaDades::Si)), tTXResultatGravacio::Gravat);
    EXPECT_EQ(preguntes, QStringList{QStringLiteral("25464:349")});
    // The months and the annual return are gone, and the quarter with data has not been created
    // twice.
    EXPECT_EQ(Periodes(QStringLiteral("349")), (QStringList{"1T", "2T", "3T", "4T"}));
    EXPECT_EQ(Compta(QStringLiteral("SELECT COUNT(*) FROM TX349 WHERE D_EMPRESA=%1 AND D_REF_COMP='DATOS'").arg(cEmpresa)), 1);
}

TEST_P(FormularisEmpresaTest, NewlyMarkedModelsAndTheSiiGetTheirReturns)
{
    // A company without models, so that the marks below are all new.
    Empresa({});
    const int fila = logica.FilaDeCodi(QStringLiteral("202"));
    Periodicitat(QStringLiteral("202"), 3);
    // Marking column 5 brings the mark of column 6 with it; the pair is stored as X in E_202_PRE.
    ASSERT_TRUE(formularis.Posiciona(5, fila));
    tTXReixaFormularis::MarcaDesmarcaCellaActiva(formularis, tmEMP, nullptr, QString());
    EXPECT_EQ(formularis.Cells(5, fila), QStringLiteral("S"));
    EXPECT_EQ(formularis.Cells(6, fila), QStringLiteral("S"));
    // Written straight into the cell, without going through the mark button's action.
    formularisSII.PosaCells(2, 0, QStringLiteral("S"));
    ASSERT_EQ(logica.GravaFormularis(Respostes(tTXRespostaDades::Si)), tTXResultatGravacio::Gravat);
    // None of the models had returns before, so there is nothing to ask.
    EXPECT_TRUE(preguntes.isEmpty()) << preguntes.join(u';').toStdString();
    EXPECT_EQ(Periodes(QStringLiteral("202")), (QStringList{"1P", "2P", "3P"}));
    EXPECT_EQ(Camp(QStringLiteral("E_202")), QStringLiteral("S"));
    EXPECT_EQ(Camp(QStringLiteral("E_202_PRE")), QStringLiteral("X"));
    // The test marks no payment column, so the C comes with the marks made above.
    EXPECT_EQ(Camp(QStringLiteral("E_202_PAG")), QStringLiteral("C"));
    EXPECT_EQ(Camp(QStringLiteral("E_SII")), QStringLiteral("S"));
    EXPECT_EQ(Compta(QStringLiteral("SELECT COUNT(*) FROM TXSII WHERE D_EMPRESA=%1").arg(cEmpresa)), 1);
    // SII unmarked then marked again with its row there: compatible, the row kept.
    Connexio().ExecSQL(QStringLiteral("UPDATE TXEMP SET E_SII='N' WHERE E_NUMERO=%1").arg(cEmpresa));
    logica.Carrega(cEmpresa);
    formularisSII.PosaCells(2, 0, QStringLiteral("S"));
    ASSERT_EQ(logica.GravaFormularis(Respostes(tTXRespostaDades::Si)), tTXResultatGravacio::Gravat);
    // The first save asked nothing, so the list holds this save's single notice without having
    // been cleared.
    EXPECT_EQ(preguntes, QStringList{QStringLiteral("25463:SII")});
    EXPECT_EQ(Compta(QStringLiteral("SELECT COUNT(*) FROM TXSII WHERE D_EMPRESA=%1").arg(cEmpresa)), 1);
}

TEST_P(FormularisEmpresaTest, AGridThatDoesNotVerifyOrAFailedSaveWritesNothing)
{
    Empresa({});
    // A periodicity without presentation.
    const int fila = logica.FilaDeCodi(QStringLiteral("115"));
    // PosaCells skips the marking rules, which is how a row with a periodicity and a payment but
    // no presentation can be built.
    formularis.PosaCells(3, fila, QStringLiteral("S"));
    formularis.PosaCells(8, fila, QStringLiteral("S"));
    EXPECT_EQ(logica.GravaFormularis(Respostes(tTXRespostaDades::Si)), tTXResultatGravacio::NoVerifica);
    EXPECT_EQ(preguntes, QStringList{QStringLiteral("25151")});
    EXPECT_EQ(logica.FilaError, fila);
    // The place of the error lets the window go to the cell to be filled: column 5 is the first
    // one of presentation.
    EXPECT_EQ(logica.ColError, 5);
    EXPECT_TRUE(Periodes(QStringLiteral("115")).isEmpty());

    // The engine refuses the settings' update: the returns created before it go too, and the
    // message and the grids stay.
    formularis.PosaCells(6, fila, QStringLiteral("S"));
    if (MySql()) {
        Connexio().ExecSQL(QStringLiteral("CREATE TRIGGER TXEMP_NO_GRABAR BEFORE UPDATE ON TXEMP FOR EACH ROW "
                                          "SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT='empresa bloqueada'"));
    } else {
        Connexio().ExecuteScript(QStringLiteral(
            "SET TERM ^ ;\nCREATE EXCEPTION EX_EMPRESA_BLOQUEADA 'empresa bloqueada'^\n"
            "CREATE TRIGGER TXEMP_NO_GRABAR FOR TXEMP BEFORE UPDATE AS BEGIN EXCEPTION EX_EMPRESA_BLOQUEADA; END^\n"
            "SET TERM ; ^\n"));
    }
    // The result is kept and the trigger dropped before any check, so a failure cannot leave
    // updates of TXEMP blocked. On Firebird the exception goes after the trigger that uses it.
    const tTXResultatGravacio resultat = logica.GravaFormularis(Respostes(tTXRespostaDades::Si));
    Connexio().ExecSQL(QStringLiteral("DROP TRIGGER TXEMP_NO_GRABAR"));
    if (!MySql())
        Connexio().ExecSQL(QStringLiteral("DROP EXCEPTION EX_EMPRESA_BLOQUEADA"));
    EXPECT_EQ(resultat, tTXResultatGravacio::Error);
    EXPECT_TRUE(logica.MissatgeError.contains(QStringLiteral("empresa bloqueada"))) << logica.MissatgeError.toStdString();
    // The save is one transaction: returns created ahead of the refused update are rolled back.
    EXPECT_TRUE(Periodes(QStringLiteral("115")).isEmpty());
    // The marks remain in the grid, so the user can try again without making them anew.
    EXPECT_EQ(formularis.Cells(3, fila), QStringLiteral("S"));
    EXPECT_NE(Camp(QStringLiteral("E_115")), QStringLiteral("S"));
}

TEST(FormularisEmpresaRules, The349MonthsOfferedFollowTheLastQuarterWithData)
{
    // peAutomatic stands for no quarter with data and gives the complete list. With 3T the months
    // left are 10 and 11, as 12 closes its quarter.
    EXPECT_EQ(tTXFormularisEmpresa::MesosOferts349(peAutomatic), MesosDialeg349());
    EXPECT_EQ(tTXFormularisEmpresa::MesosOferts349(peTrimestre3), (QStringList{"10", "11"}));
    EXPECT_TRUE(tTXFormularisEmpresa::MesosOferts349(peTrimestre4).isEmpty());
}

// Turns a cell into text such as "models 4,0" or "SII 2,0", so that a failed comparison reads
// clearly and the absence of a cell can be compared as "none".
std::string TextCella(const std::optional<tTXCellaFormularis>& parCella)
{
    if (!parCella)
        return "none";
    return (parCella->SII ? "SII " : "models ") + std::to_string(parCella->Col) + "," + std::to_string(parCella->Row);
}

// The keys' moves from cell to cell: only cells whose option the model offers stop them, rows
// without any are skipped, and the SII grid follows the models grid while it is shown.
TEST(FormularisEmpresaRules, TheKeysMoveBetweenTheMarkableCellsOfBothGrids)
{
    // Built by hand, without forms table or connection: the moves depend only on which cells are
    // marked N.
    tM72StringGridModel models;
    tM72StringGridModel sii;
    models.PosaColCount(cColumnesReixaFormularis);
    sii.PosaColCount(3);
    // A model code and its options from the annual column on: "." offered, "N" not.
    const QStringList files = {"111 NN......", "115 NNNNNNNN", "123 N.......", "130 .....NNN"};
    models.PosaRowCount(int(files.size()));
    // The flags start at character 4 and the first periodicity column is 2. In "111 NN......"
    // columns 2 and 3 are therefore refused and 4 to 9 offered; "115" offers none, "123" offers 3
    // to 9 and "130" offers 2 to 6.
    for (int r = 0; r < files.size(); ++r) {
        models.PosaCells(cColCodiFormulari, r, files[r].left(3));
        for (int c = cColPrimeraPeriodicitat; c < cColumnesReixaFormularis; ++c)
            models.PosaCells(c, r, files[r].at(4 + c - cColPrimeraPeriodicitat) == u'N' ? QStringLiteral("N") : QString());
    }
    sii.PosaRowCount(1);
    // The SII grid has one row, whose markable cell is column 2.
    sii.PosaCells(cColCodiFormulari, 0, QStringLiteral("SII"));
    tTXFormularisEmpresa logica;
    logica.Formularis = &models;
    logica.FormularisSII = &sii;
    logica.SIIVisible = true;

    using M = tTXMovimentFormularis;
    // m makes a cell of the models grid, and s is the one SII cell that can be reached.
    const auto m = [](int c, int r) { return tTXCellaFormularis{false, c, r}; };
    const tTXCellaFormularis s{true, 2, 0};
    // Next from (9,0) passes over row 1, which offers nothing, and stops at (3,2). Up and down
    // keep the column if the new row offers it and otherwise take the nearest offered: 3 becomes 4
    // in row 0, and 9 becomes 6 in row 3. An empty destination means that there is nowhere to go.
    const struct {
        tTXCellaFormularis Des;
        M Moviment;
        std::optional<tTXCellaFormularis> Desti;
    } casos[] = {
        {m(4, 0), M::Seguent, m(5, 0)},   {m(9, 0), M::Seguent, m(3, 2)},  {m(3, 2), M::Anterior, m(9, 0)},
        {m(4, 0), M::Anterior, {}},       {m(1, 1), M::Seguent, m(3, 2)},  {m(6, 3), M::Seguent, s},
        {s, M::Seguent, {}},              {s, M::Anterior, m(6, 3)},       {m(4, 0), M::Avall, m(4, 2)},
        {m(9, 2), M::Amunt, m(9, 0)},     {m(3, 2), M::Amunt, m(4, 0)},    {m(9, 2), M::Avall, m(6, 3)},
        {m(6, 3), M::Avall, s},           {s, M::Amunt, m(2, 3)},          {s, M::Avall, {}},
        {m(4, 0), M::Amunt, {}},
    };
    for (const auto& cas : casos)
        EXPECT_EQ(TextCella(logica.CellaDesti(cas.Des, cas.Moviment)), TextCella(cas.Desti))
            << "from " << TextCella(cas.Des) << " move " << int(cas.Moviment);
    // The search begins in the row given and does not go on to the next, so row 1 gives none
    // although row 2 has cells.
    EXPECT_EQ(TextCella(logica.PrimeraCellaEditable(false, 0)), TextCella(m(4, 0)));
    EXPECT_EQ(TextCella(logica.PrimeraCellaEditable(false, 1)), "none");
    EXPECT_EQ(TextCella(logica.UltimaCellaEditable()), TextCella(s));
    // The column with the model's name is not an option and never takes the mark.
    EXPECT_FALSE(logica.CellaEditable(m(cColNomFormulari, 0)));

    // With the SII grid hidden, the last cell is in the models grid, and moves that went on to SII
    // now lead nowhere.
    logica.SIIVisible = false;
    EXPECT_EQ(TextCella(logica.UltimaCellaEditable()), TextCella(m(6, 3)));
    EXPECT_EQ(TextCella(logica.CellaDesti(m(6, 3), M::Seguent)), "none");
    EXPECT_EQ(TextCella(logica.CellaDesti(m(6, 3), M::Avall)), "none");
}

// Repeats the database tests on both engines; the FormularisEmpresaRules tests work on grids in
// memory and run once.
INSTANTIATE_TEST_SUITE_P(Engines, FormularisEmpresaTest, ::testing::Values(te_FireBird, te_MySql), NomEngine);

}  // namespace
