#include "../../tests/LoginFixture.h"

#include "DbConnection.h"
#include "M72.Operacions.Suport.SQL_B.h"
#include "UserLogin.h"

namespace {

// The console on the program's common database, where ANA and BEA are users and JEFE a supervisor.
class SuportSqlDb : public LoginFixture {
protected:
    void SetUp() override
    {
        LoginFixture::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        AfegeixUsuari(QStringLiteral("ANA"), QStringLiteral("a"));
        AfegeixUsuari(QStringLiteral("BEA"), QStringLiteral("b"));
        AfegeixUsuari(QStringLiteral("JEFE"), QStringLiteral("j"), QStringLiteral("S"));
        consola = std::make_unique<tM72SuportSQL_B>(*context);
        consola->CanviaTipusBD(tM72SuportSQL_B::tbdComu);
    }
    void TearDown() override
    {
        consola.reset();
        LoginFixture::TearDown();
    }
    // The rows of page 0 as "value|value".
    QStringList Files()
    {
        QStringList files;
        tM72ResultatSuportSQL* r = consola->Resultat(0);
        if (!r)
            return {QStringLiteral("<sin filas>")};
        for (int fila = 0; fila < r->rowCount(); ++fila) {
            QStringList valors;
            for (int col = 0; col < r->columnCount(); ++col)
                valors << r->data(r->index(fila, col), Qt::DisplayRole).toString();
            files << valors.join(QLatin1Char('|'));
        }
        return files;
    }
    std::unique_ptr<tM72SuportSQL_B> consola;
};

// Whether a text is a query is the engine's answer, not its first word's.
TEST_P(SuportSqlDb, TheEngineTellsAQueryFromAStatement)
{
    struct Cas {
        const char* sql;
        tM72SuportSQL_B::tResultat resultat;
        QStringList files;
    };
    const QStringList dues{QStringLiteral("ANA"), QStringLiteral("BEA")};
    const QList<Cas> casos{
        {"\r\n\n  select U_CODIGO from USUARIOS where U_CODIGO in ('ANA','BEA') order by 1", tM72SuportSQL_B::trFiles, dues},
        {"WITH U AS (SELECT U_CODIGO FROM USUARIOS) SELECT U_CODIGO FROM U WHERE U_CODIGO IN ('ANA','BEA') ORDER BY 1",
         tM72SuportSQL_B::trFiles, dues},
        {"/* comentario */ SELECT U_CODIGO FROM USUARIOS WHERE U_CODIGO='ANA'", tM72SuportSQL_B::trFiles,
         {QStringLiteral("ANA")}},
        {"UPDATE USUARIOS SET U_NOMBRE='Ana Pi' WHERE U_CODIGO='ANA'", tM72SuportSQL_B::trExecutada,
         {QStringLiteral("<sin filas>")}},
    };
    for (const Cas& cas : casos) {
        SCOPED_TRACE(cas.sql);
        const tM72SuportSQL_B::tExecucio execucio = consola->Executa(0, QString::fromUtf8(cas.sql));
        EXPECT_EQ(execucio.Resultat, cas.resultat) << execucio.Missatge.toStdString();
        EXPECT_EQ(Files(), cas.files);
    }
    EXPECT_EQ(Camp(QStringLiteral("ANA"), QStringLiteral("U_NOMBRE")).toString().trimmed(), "Ana Pi");
    // A statement the engine refuses says so with its message, and changes nothing.
    const tM72SuportSQL_B::tExecucio error = consola->Executa(0, QStringLiteral("UPDATE NO_EXISTE SET A=1"));
    EXPECT_EQ(error.Resultat, tM72SuportSQL_B::trError);
    EXPECT_TRUE(error.Missatge.startsWith(TextPrograma(6701))) << error.Missatge.toStdString();
    EXPECT_GT(error.Missatge.size(), TextPrograma(6701).size() + 5);
    EXPECT_EQ(consola->Resultat(0), nullptr);
}

// A row changes only through the whole key of the one table read, and only when exactly that
// row was touched.
TEST_P(SuportSqlDb, ARowChangesByItsKeyOrNotAtAll)
{
    ASSERT_EQ(consola->Executa(0, QStringLiteral("SELECT U_CODIGO, U_NOMBRE AS NOM, UPPER(U_NOMBRE) AS X FROM USUARIOS "
                                                 "WHERE U_CODIGO IN ('ANA','BEA') ORDER BY U_CODIGO"))
                  .Resultat,
              tM72SuportSQL_B::trFiles);
    tM72ResultatSuportSQL* r = consola->Resultat(0);
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(r->TaulaEditable(), "USUARIOS");
    EXPECT_TRUE(r->ColumnaEditable(1));
    EXPECT_FALSE(r->ColumnaEditable(2));
    // The aliased column writes the table's own column.
    EXPECT_TRUE(r->setData(r->index(1, 1), QStringLiteral("Beatriz"), Qt::EditRole));
    EXPECT_EQ(Camp(QStringLiteral("BEA"), QStringLiteral("U_NOMBRE")).toString().trimmed(), "Beatriz");
    EXPECT_EQ(Camp(QStringLiteral("ANA"), QStringLiteral("U_NOMBRE")).toString().trimmed(), "Nom ANA");
    EXPECT_EQ(r->data(r->index(1, 1), Qt::DisplayRole).toString().trimmed(), "Beatriz");
    // The row went away meanwhile: nothing is written and the user is told.
    context->ConnexioComu().ExecSQL(QStringLiteral("DELETE FROM USUARIOS WHERE U_CODIGO='ANA'"));
    QStringList errors;
    r->OnErrorEdicio = [&errors](const QString& parMissatge) { errors << parMissatge; };
    EXPECT_FALSE(r->setData(r->index(0, 1), QStringLiteral("Otra"), Qt::EditRole));
    ASSERT_EQ(errors.size(), 1);
    EXPECT_TRUE(errors[0].startsWith(TextPrograma(6700)));
    EXPECT_TRUE(errors[0].contains(TextPrograma(48402).arg(0)));
    EXPECT_FALSE(context->ConnexioComu().InTransaction());

    // Without the whole key, or over two tables, the rows are read-only.
    for (const char* sql : {"SELECT U_NOMBRE FROM USUARIOS",
                            "SELECT U.U_CODIGO, A.A_NOMBRE FROM USUARIOS U, ACCESOS A",
                            "SELECT COUNT(*) AS N FROM USUARIOS"}) {
        SCOPED_TRACE(sql);
        ASSERT_EQ(consola->Executa(1, QString::fromUtf8(sql)).Resultat, tM72SuportSQL_B::trFiles);
        tM72ResultatSuportSQL* s = consola->Resultat(1);
        EXPECT_TRUE(s->TaulaEditable().isEmpty());
        EXPECT_FALSE(s->flags(s->index(0, 0)).testFlag(Qt::ItemIsEditable));
    }
}

// Rows beyond the first hundred come as the grid asks for them.
TEST_P(SuportSqlDb, RowsComeAHundredAtATime)
{
    for (int i = 0; i < 130; ++i)
        AfegeixUsuari(QStringLiteral("U%1").arg(i, 3, 10, QLatin1Char('0')), QString());
    ASSERT_EQ(consola->Executa(0, QStringLiteral("SELECT U_CODIGO FROM USUARIOS WHERE U_CODIGO LIKE 'U%' ORDER BY 1"))
                  .Resultat,
              tM72SuportSQL_B::trFiles);
    tM72ResultatSuportSQL* r = consola->Resultat(0);
    EXPECT_EQ(r->rowCount(), tM72ResultatSuportSQL::cFilesPerLectura);
    ASSERT_TRUE(r->canFetchMore({}));
    r->fetchMore({});
    EXPECT_EQ(r->rowCount(), 130);
    EXPECT_FALSE(r->canFetchMore({}));
    EXPECT_EQ(r->data(r->index(129, 0), Qt::DisplayRole).toString(), "U129");
}

// Another database closes both pages' results; the next run is on the new one.
TEST_P(SuportSqlDb, ChangingTheDatabaseClosesBothPages)
{
    ASSERT_EQ(consola->Executa(0, QStringLiteral("SELECT U_CODIGO FROM USUARIOS")).Resultat, tM72SuportSQL_B::trFiles);
    ASSERT_EQ(consola->Executa(1, QStringLiteral("SELECT U_CODIGO FROM USUARIOS")).Resultat, tM72SuportSQL_B::trFiles);
    consola->CanviaTipusBD(tM72SuportSQL_B::tbdCorrespondencia);
    EXPECT_EQ(consola->TipusBD(), tM72SuportSQL_B::tbdCorrespondencia);
    EXPECT_EQ(consola->Resultat(0), nullptr);
    EXPECT_EQ(consola->Resultat(1), nullptr);
    EXPECT_EQ(&consola->Connexio(), &context->ConnexioCorrespondencia());
    EXPECT_EQ(consola->Executa(1, QStringLiteral("SELECT COUNT(*) FROM SPOOLER")).Resultat, tM72SuportSQL_B::trFiles);
    EXPECT_EQ(consola->Executa(0, QStringLiteral("SELECT U_CODIGO FROM USUARIOS")).Resultat, tM72SuportSQL_B::trError);
    // Any other value is the company's database.
    consola->CanviaTipusBD(9);
    EXPECT_EQ(consola->TipusBD(), tM72SuportSQL_B::tbdEmpresa);
}

// Only a supervisor's code and password open the console; nobody is logged in or out.
TEST_P(SuportSqlDb, OnlyASupervisorsPasswordPasses)
{
    ASSERT_EQ(IdentificaUsuariAmbClau(QStringLiteral("ANA"), QStringLiteral("a"), false), tidIdentificat);
    AfegeixUsuari(QStringLiteral("NOCLAVE"), QString(), QStringLiteral("S"));
    struct Cas {
        const char* codi;
        const char* clau;
        bool passa;
    };
    for (const Cas& cas : {Cas{"JEFE", "j", true}, Cas{"JEFE", "J", false},
                           Cas{"ANA", "a", false}, Cas{"NOCLAVE", "", false}, Cas{"NADIE", "x", false}}) {
        SCOPED_TRACE(cas.codi);
        EXPECT_EQ(EsSupervisorAmbClau(QString::fromLatin1(cas.codi), QString::fromLatin1(cas.clau)), cas.passa);
    }
    EXPECT_EQ(glob->LUsuari(), "ANA");
}

INSTANTIATE_TEST_SUITE_P(Engines, SuportSqlDb, ::testing::Values(te_FireBird, te_MySql),
                         [](const auto& parInfo) { return parInfo.param == te_MySql ? "MySQL" : "FireBird"; });

}  // namespace
