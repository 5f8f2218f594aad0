#include "../../../database/tests/ContextFixture.h"
#include "DBGridModel.h"
#include "DbTransactionScope.h"
#include "Money.h"

#include <gtest/gtest.h>

#include <QSet>

#include <functional>

namespace {

// TXMOV of company 1 with rows 1..N: concept "C<i>", amount i,50, a state of three values.
class DBGridModel : public ContextEmpresaFixtureP {
protected:
    DbConnection& Connexio() { return context->ConnexioEmpresa(); }

    void OmpleMoviments(int parFiles)
    {
        DbTransactionScope transaccio(Connexio());
        for (int i = 1; i <= parFiles; ++i)
            Connexio().ExecSQLPositional(
                QStringLiteral("INSERT INTO TXMOV (M_ID,M_CONCEPTO,M_IMPORTE,M_IMP,M_TEXTO) VALUES (?,?,?,?,?)"),
                {i, QStringLiteral("C%1").arg(i), QVariant::fromValue(Money::fromString(QString::number(i) + ".50")), i,
                 QString(QChar(u'A' + i % 3))});
        transaccio.Commit();
    }

    // Columns M_ID, M_CONCEPTO, M_IMPORTE, M_TEXTO of TXMOV, open.
    void Obre(tM72DBGridModel& parModel, const QString& parSQL = QString())
    {
        parModel.PosaConnexio(&Connexio());
        if (parSQL.isEmpty())
            parModel.PosaNomTaula(QStringLiteral("TXMOV"));
        else
            parModel.PosaSQL(parSQL);
        parModel.PosaColCount(4);
        const QStringList camps = {"M_ID", "M_CONCEPTO", "M_IMPORTE", "M_TEXTO"};
        for (int c = 0; c < 4; ++c)
            parModel.PosaCampColumna(c, camps[c]);
        parModel.PosaActive(true);
    }

    static qint64 Enter(const QVariant& parValor) { return Money::fromVariant(parValor).units() / Money::UnitsPerWhole; }

    QVariant ValorBD(const QString& parSQL) { return Valor(Connexio(), parSQL); }
};

TEST_P(DBGridModel, ReadsAPageAtATimeAndKeepsFewPages)
{
    OmpleMoviments(250);
    tM72DBGridModel model;
    model.PosaFilesPerPagina(40);
    model.MaxPagines = 3;
    Obre(model);
    EXPECT_EQ(model.NomTaulaSegonsNomTaulaoSQL(), QStringLiteral("TXMOV"));
    ASSERT_EQ(model.RowCount(), 250);
    // Opening read the first page with its columns' types.
    EXPECT_EQ(model.LecturesPagina(), 1);
    EXPECT_EQ(model.Text(0, 1), QStringLiteral("C1"));
    EXPECT_EQ(Enter(model.Valor(249, 0)), 250);
    EXPECT_EQ(Money::fromString(model.Text(249, 2)), Money::fromString(u"250.5"));
    EXPECT_EQ(model.LecturesPagina(), 2);
    for (int r = 0; r < 250; ++r)
        ASSERT_EQ(Enter(model.Clau(r).value(0)), r + 1);
    EXPECT_EQ(model.LecturesPagina(), 2 + 7 - 1);
    EXPECT_LE(model.PaginesGuardades(), 3);
}

// The first page, read when the grid opens, holds the values and types that a statement with
// a bound value (prepared on both engines) reads of the same rows, as the later pages do.
TEST_P(DBGridModel, TheFirstPageReadOnOpeningHasTheValuesOfAPreparedRead)
{
    OmpleMoviments(45);
    tM72DBGridModel model;
    Obre(model);
    ASSERT_EQ(model.RowCount(), 45);
    ASSERT_EQ(model.LecturesPagina(), 1);
    auto preparada = Connexio().OpenPositional(
        QStringLiteral("SELECT M_ID,M_CONCEPTO,M_IMPORTE,M_TEXTO FROM TXMOV WHERE M_ID <= ? ORDER BY M_ID"), {45});
    for (int r = 0; r < 45; ++r) {
        ASSERT_TRUE(preparada->Next());
        for (int c = 0; c < 4; ++c) {
            const QVariant esperat = preparada->Value(c);
            EXPECT_EQ(model.Valor(r, c).typeId(), esperat.typeId()) << r << ' ' << c;
            EXPECT_EQ(model.Text(r, c), tM72DBGridModel::TextDeValor(esperat)) << r << ' ' << c;
        }
    }
    EXPECT_EQ(model.LecturesPagina(), 2);
}

TEST_P(DBGridModel, SortedByAColumnOfFewValuesEveryRowComesOnce)
{
    OmpleMoviments(130);
    tM72DBGridModel model;
    model.PosaFilesPerPagina(16);
    Obre(model);
    model.PosaColumnesOrdenades(QStringLiteral("-3"));
    EXPECT_EQ(model.ColumnesOrdenades(), QStringLiteral("-3"));
    EXPECT_EQ(model.OrdreColumna(3), -1);
    QSet<qint64> vistes;
    QString anterior = QStringLiteral("Z");
    qint64 clauAnterior = 0;
    for (int r = 0; r < model.RowCount(); ++r) {
        const QString estat = model.Text(r, 3);
        const qint64 clau = Enter(model.Clau(r).value(0));
        ASSERT_LE(estat, anterior);
        if (estat == anterior) {
            ASSERT_GT(clau, clauAnterior);
        }
        vistes.insert(clau);
        anterior = estat;
        clauAnterior = clau;
    }
    EXPECT_EQ(vistes.size(), 130);
    // Every row's place in the order is found again from its key.
    for (const int r : {0, 15, 16, 77, 129})
        EXPECT_EQ(model.FilaDeClau(model.Clau(r)), r);
}

TEST_P(DBGridModel, FiltersIgnoreCaseAndTakeOnlyTheirWildcards)
{
    DbConnection& c = Connexio();
    int id = 0;
    for (const char* concepte : {"Abc", "ABD", "xab", "a%z", "aqz"})
        c.ExecSQLPositional(QStringLiteral("INSERT INTO TXMOV (M_ID,M_CONCEPTO) VALUES (?,?)"),
                            {++id, QString::fromLatin1(concepte)});
    tM72DBGridModel model;
    Obre(model);
    auto conceptes = [&] {
        QStringList llista;
        for (int r = 0; r < model.RowCount(); ++r)
            llista << model.Text(r, 1);
        return llista;
    };
    model.AplicaFiltre({{QStringLiteral("M_CONCEPTO"), QStringLiteral("ab*"), tobcf_and, tcf_Like}}, tobcf_and, {});
    EXPECT_EQ(conceptes(), (QStringList{"Abc", "ABD"}));
    model.AplicaFiltre({{QStringLiteral("M_CONCEPTO"), QStringLiteral("a%*"), tobcf_and, tcf_Like}}, tobcf_and, {});
    EXPECT_EQ(conceptes(), (QStringList{"a%z"}));
    model.AplicaFiltre({{QStringLiteral("M_CONCEPTO"), QStringLiteral("A?Z"), tobcf_and, tcf_Like}}, tobcf_or,
                       {{QStringLiteral("M_ID"), 3, tobcf_and, tcf_Igual}});
    EXPECT_EQ(conceptes(), (QStringList{"xab", "a%z", "aqz"}));
    // A value that would end a literal is only a value.
    model.Consulta().FiltreAfegit2 = QStringLiteral("M_CONCEPTO LIKE ?");
    model.Consulta().ValorsFiltreAfegit2 = {QStringLiteral("%\\' OR 1=1 OR M_CONCEPTO<>'%")};
    model.AplicaFiltre({}, tobcf_and, {});
    EXPECT_EQ(model.RowCount(), 0);
    model.Consulta().FiltreAfegit2.clear();
    model.Consulta().ValorsFiltreAfegit2.clear();
    model.Consulta().FiltreAfegit = QStringLiteral("(M_ID <> 1)");
    model.Refresh();
    EXPECT_EQ(model.RowCount(), 4);
}

TEST_P(DBGridModel, LocatesTheFirstRowAtOrAfterAMarkedValue)
{
    OmpleMoviments(40);
    Connexio().ExecSQL(QStringLiteral("DELETE FROM TXMOV WHERE M_ID IN (10,11,12)"));
    tM72DBGridModel model;
    model.PosaFilesPerPagina(8);
    Obre(model);
    const int fila = model.Localitza(0, tcf_Like, QString(cMarcaBuscaEnter) + QStringLiteral("12"));
    ASSERT_GE(fila, 0);
    EXPECT_EQ(Enter(model.Valor(fila, 0)), 13);
    // Forward from a row and backward up to it.
    // From row 9 on the key is the row plus 4; "B" is every third key from 1.
    EXPECT_EQ(model.Localitza(3, tcf_Like, QStringLiteral("B"), 20), 21);
    EXPECT_EQ(model.Localitza(3, tcf_Like, QStringLiteral("B"), 21), 21);
    EXPECT_EQ(Enter(model.Valor(model.Localitza(3, tcf_Like, QStringLiteral("B"), 22), 0)), 28);
    EXPECT_EQ(Enter(model.Valor(model.Localitza(3, tcf_Like, QStringLiteral("B"), 20, false), 0)), 22);
    EXPECT_EQ(model.Localitza(1, tcf_Igual, QStringLiteral("nada")), -1);
}

TEST_P(DBGridModel, ATwoFieldKeyGivesTwoValues)
{
    Connexio().ExecSQL(QStringLiteral("CREATE TABLE TXDOS (A INTEGER NOT NULL, B INTEGER NOT NULL, T VARCHAR(10), "
                                      "PRIMARY KEY (A,B))"));
    for (const auto& [a, b] : {std::pair{2, 1}, {1, 2}, {1, 1}})
        Connexio().ExecSQLPositional(QStringLiteral("INSERT INTO TXDOS (A,B,T) VALUES (?,?,'x')"), {a, b});
    tM72DBGridModel model;
    model.PosaConnexio(&Connexio());
    model.PosaSQL(QStringLiteral("SELECT A, B, T FROM TXDOS"));
    model.PosaKeyFieldNames(QStringLiteral("A;B"));
    model.PosaColCount(1);
    model.PosaCampColumna(0, QStringLiteral("T"));
    model.PosaActive(true);
    EXPECT_EQ(model.NomTaulaSegonsNomTaulaoSQL(), QStringLiteral("TXDOS"));
    const QVariantList clau = model.Clau(1);
    ASSERT_EQ(clau.size(), 2);
    EXPECT_EQ(clau[0].toInt(), 1);
    EXPECT_EQ(clau[1].toInt(), 2);
    EXPECT_TRUE(model.Clau(-1).isEmpty());
    model.GravaValor(1, 0, QStringLiteral("y"));
    EXPECT_EQ(ValorBD(QStringLiteral("SELECT T FROM TXDOS WHERE A=1 AND B=2")).toString(), QStringLiteral("y"));
    EXPECT_EQ(ValorBD(QStringLiteral("SELECT COUNT(*) FROM TXDOS WHERE T='y'")).toInt(), 1);
    // Changing the source drops the key given for the old one.
    model.PosaNomTaula(QStringLiteral("TXMOV"));
    EXPECT_TRUE(model.KeyFieldNames().isEmpty());
    model.PosaNomTaula(QStringLiteral("NXGAR_VIEW"));
    EXPECT_EQ(model.KeyFieldNames(), QStringLiteral("REGISTRE"));
}

TEST_P(DBGridModel, WritesByKeyAtOnceOrWhenPosted)
{
    OmpleMoviments(3);
    tM72DBGridModel model;
    Obre(model, QStringLiteral("SELECT M_ID, M_CONCEPTO, M_IMPORTE, M_TEXTO FROM TXMOV WHERE M_ID > 1"));
    ASSERT_EQ(model.RowCount(), 2);
    model.GravaValor(0, 2, QStringLiteral("1234.50"));
    EXPECT_EQ(Money::fromVariant(ValorBD(QStringLiteral("SELECT M_IMPORTE FROM TXMOV WHERE M_ID=2"))),
              Money::fromString(u"1234.5"));
    model.GravaValor(0, 3, QVariant());
    EXPECT_TRUE(ValorBD(QStringLiteral("SELECT M_TEXTO FROM TXMOV WHERE M_ID=2")).isNull());

    model.PostRetardat = true;
    model.GravaValor(1, 1, QStringLiteral("nou"));
    EXPECT_EQ(model.Text(1, 1), QStringLiteral("nou"));
    EXPECT_EQ(ValorBD(QStringLiteral("SELECT M_CONCEPTO FROM TXMOV WHERE M_ID=3")).toString(), QStringLiteral("C3"));
    model.Cancel();
    EXPECT_EQ(model.Text(1, 1), QStringLiteral("C3"));
    model.GravaValor(1, 1, QStringLiteral("nou"));
    // Writing on another row posts the pending one first.
    model.GravaValor(0, 1, QStringLiteral("altre"));
    EXPECT_EQ(ValorBD(QStringLiteral("SELECT M_CONCEPTO FROM TXMOV WHERE M_ID=3")).toString(), QStringLiteral("nou"));
    EXPECT_TRUE(model.TeCanvisPendents());
    // A value the engine refuses rises and stays pending.
    model.GravaValor(0, 1, QString(80, u'x'));
    EXPECT_THROW(model.Post(), DbEngineError);
    EXPECT_TRUE(model.TeCanvisPendents());
    model.Cancel();
    EXPECT_EQ(ValorBD(QStringLiteral("SELECT M_CONCEPTO FROM TXMOV WHERE M_ID=2")).toString(), QStringLiteral("C2"));
}

TEST_P(DBGridModel, InsertsAndDeletesSelectedRows)
{
    OmpleMoviments(5);
    tM72DBGridModel model;
    Obre(model);
    model.PosaColumnesOrdenades(QStringLiteral("-0"));
    EXPECT_EQ(model.Insereix({"M_ID", "M_CONCEPTO", "M_TEXTO"}, {9, QStringLiteral("x"), QStringLiteral("A")}), 0);
    EXPECT_EQ(model.RowCount(), 6);
    EXPECT_THROW(model.Insereix({"M_ID", "M_CONCEPTO"}, {3, QStringLiteral("y")}), DbEngineError);
    model.EsborraFiles({1, 2});  // 5 and 4
    EXPECT_EQ(model.RowCount(), 4);
    EXPECT_EQ(ValorBD(QStringLiteral("SELECT COUNT(*) FROM TXMOV WHERE M_ID IN (4,5)")).toInt(), 0);
    EXPECT_EQ(Enter(model.Valor(1, 0)), 3);
}

TEST_P(DBGridModel, NeverReadsBlobs)
{
    tM72DBGridModel model;
    model.PosaConnexio(&Connexio());
    model.PosaNomTaula(QStringLiteral("TXINI"));
    model.PosaColCount(2);
    model.PosaCampColumna(0, QStringLiteral("I_EMPRESA"));
    model.PosaCampColumna(1, QStringLiteral("I_NOTAS"));
    model.PosaActive(true);
    // Opening over a memo only describes the first page: no row is read with the memo.
    EXPECT_EQ(model.LecturesPagina(), 0);
    EXPECT_EQ(model.Consulta().CampsLlegits(), (QStringList{"I_EMPRESA", "I_ID"}));
    ASSERT_EQ(model.RowCount(), 1);
    EXPECT_EQ(model.Text(0, 0), QStringLiteral("ACME, S.L."));
    EXPECT_FALSE(model.Valor(0, 1).isValid());
    // Sorted by the memo column before it opens: it opens, sorted by what it reads.
    model.PosaActive(false);
    model.PosaColumnesOrdenades(QStringLiteral("1"));
    model.PosaActive(true);
    ASSERT_EQ(model.RowCount(), 1);
    EXPECT_EQ(model.Text(0, 0), QStringLiteral("ACME, S.L."));
}

// The grid's conditions go to the engine when it opens: one the engine refuses rises there,
// and the grid stays closed; a good one opens it on its rows.
TEST_P(DBGridModel, AConditionTheEngineRefusesRisesWhenTheGridOpens)
{
    OmpleMoviments(3);
    tM72DBGridModel model;
    model.Consulta().FiltreAfegit = QStringLiteral("M_NO_EXISTE = 1");
    EXPECT_THROW(Obre(model), DbEngineError);
    EXPECT_FALSE(model.Active());
    // The engine's own words, as describing the first page's statement gives them.
    const auto missatge = [](const std::function<void()>& parObre) {
        try {
            parObre();
        } catch (const DbEngineError& error) {
            return error.Missatge();
        }
        return QString();
    };
    const tM72SentenciaSQL pagina = model.Consulta().SelectPagina(0, model.FilesPerPagina());
    const QString descrita = missatge([&] { Connexio().DescribeResult(pagina.SQL, pagina.Valors); });
    ASSERT_FALSE(descrita.isEmpty());
    EXPECT_EQ(missatge([&] { model.PosaActive(true); }), descrita);
    EXPECT_FALSE(model.Active());
    model.Consulta().FiltreAfegit = QStringLiteral("M_ID >= ?");
    model.Consulta().ValorsFiltreAfegit = {2};
    model.PosaActive(true);
    ASSERT_EQ(model.RowCount(), 2);
    EXPECT_EQ(model.Text(0, 1), QStringLiteral("C2"));
}

INSTANTIATE_TEST_SUITE_P(Engines, DBGridModel, TAXORA_ENGINES);

}  // namespace
