/*
 * Checks the SQL text and the bound values that the grid's query object produces, without opening
 * a database. Consulta prepares an object with a table, columns, a key and field kinds, and the
 * tests then change its dialect, filters or sort before asking for a WHERE, an ORDER BY, a page or
 * an update. Text and values are checked together, since the values must follow the order of the
 * placeholders.
 */
#include "DBGridSQL.h"
#include "Money.h"

#include <QDate>

#include <gtest/gtest.h>

namespace {

tM72DBGridSQL Consulta(const QStringList& parCamps = {QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C"),
                                                       QStringLiteral("D")})
{
    tM72DBGridSQL sql;
    sql.NomTaula = QStringLiteral("TXEMP");
    sql.CampsColumnes = parCamps;
    // The key closes each ORDER BY below and finds the row that an update writes.
    sql.CampsClau = {QStringLiteral("A")};
    // The kind decides how a filter value is bound: text for A becomes an integer, for C an amount
    // and for D a date, while B is compared in upper case.
    sql.TipusCamps = {{QStringLiteral("A"), DbColumnKind::Integer}, {QStringLiteral("B"), DbColumnKind::Text},
                      {QStringLiteral("C"), DbColumnKind::Money}, {QStringLiteral("D"), DbColumnKind::Date}};
    return sql;
}

TEST(DBGridSQL, TableNameOfAQueryIsTheWordAfterFrom)
{
    EXPECT_EQ(NomTaulaSegonsNomTaulaoSQL(QString(), QStringLiteral("SELECT A, B FROM TXEMP WHERE A = 1")),
              QStringLiteral("TXEMP"));
    // A name taken from a query is put in upper case; one given directly, as below, keeps its
    // case.
    EXPECT_EQ(NomTaulaSegonsNomTaulaoSQL(QString(), QStringLiteral("select * from txemp")), QStringLiteral("TXEMP"));
    EXPECT_EQ(NomTaulaSegonsNomTaulaoSQL(QStringLiteral("txmov"), QString()), QStringLiteral("txmov"));
}

TEST(DBGridSQL, ExtraConditionsFollowTheFilterInTheirOrder)
{
    tM72DBGridSQL sql = Consulta();
    QVariantList valors;
    EXPECT_EQ(sql.Where(valors), QString());
    sql.FiltreAfegit = QStringLiteral("(T_ESTADO = 'A')");
    EXPECT_EQ(sql.Where(valors), QStringLiteral("WHERE ((T_ESTADO = 'A'))"));
    // Some tables bring a condition of their own, chosen by name: here it goes before the added
    // filter, and for PYTRA below it follows the applied one.
    sql.NomTaula = QStringLiteral("KVART");
    EXPECT_EQ(sql.Where(valors), QStringLiteral("WHERE (A_CODIGO<>'0') AND ((T_ESTADO = 'A'))"));
    sql.NomTaula = QStringLiteral("PYTRA");
    sql.FiltreAfegit2 = QStringLiteral("B LIKE ?");
    sql.ValorsFiltreAfegit2 = {QStringLiteral("%X%")};
    sql.AplicaFiltre({{QStringLiteral("A"), 5, tobcf_and, tcf_Igual}}, tobcf_and, {});
    valors.clear();
    EXPECT_EQ(sql.Where(valors),
              QStringLiteral("WHERE ((A = ?)) AND (T_NUMVAR=999) AND ((T_ESTADO = 'A')) AND (B LIKE ?)"));
    // Stops the test here if a value is missing, since the indexing below would run out of range.
    ASSERT_EQ(valors.size(), 2);
    EXPECT_EQ(valors[0].toLongLong(), 5);
    EXPECT_EQ(valors[1].toString(), QStringLiteral("%X%"));
    // The window's own condition takes its values too, before those of the second one.
    sql.FiltreAfegit = QStringLiteral("S_CODUSU=?");
    sql.ValorsFiltreAfegit = {QStringLiteral("D'ANA")};
    valors.clear();
    EXPECT_EQ(sql.Where(valors),
              QStringLiteral("WHERE ((A = ?)) AND (T_NUMVAR=999) AND (S_CODUSU=?) AND (B LIKE ?)"));
    ASSERT_EQ(valors.size(), 3);
    EXPECT_EQ(valors[1].toString(), QStringLiteral("D'ANA"));
    EXPECT_EQ(valors[2].toString(), QStringLiteral("%X%"));
}

TEST(DBGridSQL, FilterListsAndTheirOperators)
{
    tM72DBGridSQL sql = Consulta({QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("B")});
    sql.Dialecte = SqlDialect::MySql;
    QVariantList valors;
    // Two columns show B: the condition is added for each; a field no column shows adds nothing.
    sql.AplicaFiltre({{QStringLiteral("B"), QStringLiteral("ab*"), tobcf_or, tcf_Like},
                      {QStringLiteral("Z"), 1, tobcf_and, tcf_Igual}},
                     tobcf_or, {{QStringLiteral("A"), QVariantList{1, 9}, tobcf_and, tcf_NoEntre}});
    EXPECT_EQ(sql.Where(valors), QStringLiteral("WHERE (((UPPER(B) LIKE ? ESCAPE '!') OR (UPPER(B) LIKE ? ESCAPE '!'))"
                                                " OR ((A NOT BETWEEN ? AND ?)))"));
    // One pattern for each column showing B, then the bounds 1 and 9, in the order of their
    // placeholders.
    ASSERT_EQ(valors.size(), 4);
    EXPECT_EQ(valors[0].toString(), QStringLiteral("AB%"));
    // Removes both filter lists, so neither a condition nor a value may remain.
    sql.TreuFiltre();
    valors.clear();
    EXPECT_EQ(sql.Where(valors), QString());
    EXPECT_TRUE(valors.isEmpty());
}

TEST(DBGridSQL, LikeValuesKeepTheEngineWildcardsLiteral)
{
    const tM72DBGridSQL sql = Consulta();
    // The engine's own %, _ and ! get a ! before them, and then * becomes % and ? becomes _.
    EXPECT_EQ(sql.Condicio(QStringLiteral("B"), tcf_Like, QStringLiteral("a%b_c!*?")).Valors.value(0).toString(),
              QStringLiteral("A!%B!_C!!%_"));
}

TEST(DBGridSQL, SearchMarkersBecomeAtLeast)
{
    tM72DBGridSQL sql = Consulta();
    // Stands in for the completion of accounts: 430 gives 4300001, and an empty code stays empty.
    sql.CompletaSubcompte = [](const QString& parCodi) { return parCodi.isEmpty() ? QString() : parCodi + "0001"; };
    struct Cas {
        QString Valor;
        QString SQL;
        QVariant Esperat;
    };
    // A marker turns the Like asked for into >=, and the trailing % is dropped. With nothing left,
    // a number starts at 0 and an account at eight zeros. The * of 430* is also removed before the
    // code is completed.
    const QList<Cas> casos = {
        {cMarcaBuscaEnter + QStringLiteral("12%"), "(A >= ?)", qint64(12)},
        {cMarcaBuscaEnter + QStringLiteral("%"), "(A >= ?)", qint64(0)},
        {cMarcaBuscaText + QStringLiteral("gar%"), "(UPPER(B) >= ?)", QStringLiteral("GAR")},
        {cMarcaBuscaSubcompte + QStringLiteral("%"), "(B >= ?)", QStringLiteral("00000000")},
        {cMarcaBuscaSubcompte + QStringLiteral("430*%"), "(B >= ?)", QStringLiteral("4300001")},
    };
    for (const Cas& cas : casos) {
        // The field is deduced from the expected SQL, so a new case must name A or B there, and A
        // only when B does not appear.
        const QString camp = cas.SQL.contains(u'A') && !cas.SQL.contains(u'B') ? QStringLiteral("A") : QStringLiteral("B");
        const tM72SentenciaSQL s = sql.Condicio(camp, tcf_Like, cas.Valor);
        EXPECT_EQ(s.SQL, cas.SQL) << cas.Valor.toStdString();
        EXPECT_EQ(s.Valors.value(0), cas.Esperat) << cas.Valor.toStdString();
    }
}

TEST(DBGridSQL, NumbersTakeTheirValueWithAComma)
{
    const tM72DBGridSQL sql = Consulta();
    const tM72SentenciaSQL s = sql.Condicio(QStringLiteral("C"), tcf_major_o_igual, QStringLiteral("3,5"));
    EXPECT_EQ(s.SQL, QStringLiteral("(C >= ?)"));
    // Compared as Money so that the check does not depend on how the bound variant holds the
    // amount.
    EXPECT_EQ(Money::fromVariant(s.Valors.value(0)), Money::fromString(u"3.5"));
    EXPECT_EQ(sql.Condicio(QStringLiteral("D"), tcf_Igual, QStringLiteral("03/06/2018")).Valors.value(0),
              QVariant(QDate(2018, 6, 3)));
}

TEST(DBGridSQL, SortTextSkipsWhatIsNotAColumn)
{
    tM72DBGridSQL sql = Consulta();
    // Numbers are column positions from 0, and a minus means descending. The sign of -0 has to be
    // read from the text, as an integer would lose it. 99 is past the 4 columns and x is no
    // number, so both are skipped.
    sql.PosaColumnesOrdenades(QStringLiteral("3,-0,99,x,,"), 4);
    EXPECT_EQ(sql.ColumnesOrdenades(), QStringLiteral("3,-0"));
    EXPECT_EQ(sql.OrderBy(), QStringLiteral(" ORDER BY D,A DESC,A"));
    // Reversing flips each term, the closing key included, which gives exactly the opposite order
    // of rows.
    EXPECT_EQ(sql.OrderBy(true), QStringLiteral(" ORDER BY D DESC,A,A DESC"));
    sql.PosaColumnesOrdenades(QString(), 4);
    EXPECT_EQ(sql.ColumnesOrdenades(), QString());
}

TEST(DBGridSQL, PagesOnEachDialectAndQueriesAsDerivedTables)
{
    // The column without a field name and the field marked as not read both stay out of the
    // SELECT, which leaves A alone.
    tM72DBGridSQL sql = Consulta({QStringLiteral("A"), QString(), QStringLiteral("B")});
    sql.CampsNoLlegits.insert(QStringLiteral("B"));
    // ROWS counts from 1 and includes both ends: skipping 80 and taking 40 reads rows 81 to 120.
    EXPECT_EQ(sql.SelectPagina(80, 40).SQL, QStringLiteral("SELECT A FROM TXEMP ORDER BY A ROWS (80)+1 TO (80)+(40)"));
    sql.Dialecte = SqlDialect::MySql;
    EXPECT_EQ(sql.SelectPagina(80, 40).SQL, QStringLiteral("SELECT A FROM TXEMP ORDER BY A LIMIT 80, 40"));
    sql.Dialecte = SqlDialect::Sqlite;
    // The query is wrapped as a table of its own, so the order and the page apply to its result.
    sql.SQL = QStringLiteral("SELECT A FROM TXEMP");
    EXPECT_EQ(sql.SelectPagina(0, 40).SQL,
              QStringLiteral("SELECT A FROM (SELECT A FROM TXEMP) Q9G ORDER BY A LIMIT 40 OFFSET 0"));
    // Writes go to the query's table by the key.
    const tM72SentenciaSQL update = sql.Update({QStringLiteral("B")}, {QStringLiteral("x")}, {7});
    // B can be written although it is not read. The new values come first and the key last, like
    // their placeholders.
    EXPECT_EQ(update.SQL, QStringLiteral("UPDATE TXEMP SET B=? WHERE (A = ?)"));
    EXPECT_EQ(update.Valors, (QVariantList{QStringLiteral("x"), 7}));
}

// The page's bounds are expanded alone where nothing before them needs it; escapes and quoted
// text before them are expanded with the whole statement, a quoted brace left as written.
TEST(DBGridSQL, PagesExpandTheEscapesOfTheirConditions)
{
    tM72DBGridSQL sql = Consulta({QStringLiteral("A")});
    sql.Dialecte = SqlDialect::MySql;
    sql.FiltreAfegit = QStringLiteral("{TRUNCATE(A,2)} > 1 AND C <> '{LIMIT(1)}'");
    EXPECT_EQ(sql.SelectPagina(40, 40).SQL,
              QStringLiteral("SELECT A FROM TXEMP WHERE (TRUNCATE(A,2) > 1 AND C <> '{LIMIT(1)}') ORDER BY A LIMIT 40, 40"));
    sql.Dialecte = SqlDialect::Firebird;
    // A closing brace inside quotes must not be taken for the end of an escape.
    sql.FiltreAfegit = QStringLiteral("C <> '}'");
    EXPECT_EQ(sql.SelectPagina(0, 40).SQL,
              QStringLiteral("SELECT A FROM TXEMP WHERE (C <> '}') ORDER BY A ROWS (0)+1 TO (0)+(40)"));
}

}  // namespace
