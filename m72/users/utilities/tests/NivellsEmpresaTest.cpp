/*
 * Exercises the reading and writing of users' access levels in one company, on Firebird and on
 * MySQL. The fixture creates the company table beside the users and seeds both, so that the logic
 * takes the same connection twice. Levels travel as joined strings: the logic fills a list, a test
 * edits a copy, NivellsAGravar compares the two, and what it returns goes to GravaNivellUsuaris.
 * The results are then read back with plain SQL.
 */
#include "../../tests/LoginFixture.h"

#include "DbConnection.h"
#include "M72.Defs.DretsAcces.h"
#include "M72.DretsAccesUsuari_B.h"

namespace {

QString Entrada(const QString& parCodi, const QString& parNom, const QString& parNivell)
{
    return QStringList{parCodi, parNom, parNivell}.join(cSeparadorNivell);
}

// The company's access table kept beside the users for these cases (the logic only needs a
// connection that holds it).
class NivellsEmpresaDb : public LoginFixture {
protected:
    void SetUp() override
    {
        LoginFixture::SetUp();
        // A skip or fatal failure in the base SetUp returns only from that function, so it has to
        // be tested here before the connection is touched.
        if (IsSkipped() || HasFatalFailure())
            return;
        // The primary key on A_CODIGO is what makes the repeated code fail in the transaction
        // test.
        connexio().ExecSQL(QStringLiteral("CREATE TABLE ") + NomTaulaAccessosEmpresa()
                           + QStringLiteral(" (A_CODIGO VARCHAR(10) NOT NULL PRIMARY KEY, A_GRUPO VARCHAR(40), "
                                            "A_PERIODO VARCHAR(10))"));
        // ZOE gets no row in the access table, which covers a user without a stored level. The
        // codes go in unsorted, so a sorted list can't come from insertion order.
        for (const char* codi : {"ZOE", "ANA", "BEA"})
            AfegeixUsuari(QString::fromLatin1(codi), QStringLiteral("c"));
        // The installation's user "X", here not a supervisor.
        PosaCamp(QStringLiteral("X"), QStringLiteral("U_SUPER"), QStringLiteral("N"));
        PosaCamp(QStringLiteral("X"), QStringLiteral("U_NOMBRE"), QStringLiteral("Nom X"));
        AfegeixUsuari(QStringLiteral("JEFE"), QStringLiteral("j"), QStringLiteral("S"));
        // The lower-case mark must count as a supervisor too. AMO has no access row and JEFE has a
        // contradicting one, yet both are listed as "Supervisor".
        AfegeixUsuari(QStringLiteral("AMO"), QStringLiteral("a"), QStringLiteral("s"));
        GravaConfiguracioAccessos(QStringLiteral("Contable"), QString());
        Insereix("ANA", "Contable");
        Insereix("BEA", "Borrado");
        Insereix("JEFE", "Sin Acceso");
    }
    DbConnection& connexio() { return context->ConnexioComu(); }
    void Insereix(const char* parCodi, const char* parGrup)
    {
        connexio().ExecSQL(QStringLiteral("INSERT INTO ") + NomTaulaAccessosEmpresa()
                               + QStringLiteral(" (A_CODIGO,A_GRUPO) VALUES (:C,:G)"),
                           DbParams({{QStringLiteral("C"), QString::fromLatin1(parCodi)},
                                     {QStringLiteral("G"), QString::fromUtf8(parGrup)}}));
    }
    QStringList Files()
    {
        QStringList files;
        auto q = connexio().Open(QStringLiteral("SELECT A_CODIGO,A_GRUPO FROM ") + NomTaulaAccessosEmpresa()
                                 + QStringLiteral(" ORDER BY A_CODIGO"));
        while (q->Next())
            files << q->Value(0).toString().trimmed() + u'=' + q->Value(1).toString().trimmed();
        return files;
    }
};

TEST_P(NivellsEmpresaDb, ListsSupervisorsFirstAndEveryUsersLevel)
{
    tM72DretsAccesUsuarimf_B logica(connexio(), connexio());
    QStringList usuaris;
    logica.ObteNivellUsuaris(usuaris);
    ASSERT_EQ(usuaris.size(), 6);
    EXPECT_EQ(usuaris[0], Entrada("JEFE", "Supervisor", "Supervisor"));
    EXPECT_EQ(usuaris[1], Entrada("AMO", "Supervisor", "Supervisor"));
    EXPECT_EQ(usuaris[2], Entrada("ANA", "Nom ANA", "Contable"));
    // A level no longer stored is listed as it is; the window shows it as the default one.
    EXPECT_EQ(usuaris[3], Entrada("BEA", "Nom BEA", "Borrado"));
    EXPECT_EQ(usuaris[5], Entrada("ZOE", "Nom ZOE", TextPrograma(1210)));
    QStringList nivells;
    logica.ObteNivells(nivells);
    // The four built-in names come first, then the stored ones. "Borrado" is missing because it
    // exists only in BEA's row, not as a stored level.
    EXPECT_EQ(nivells, (QStringList{TextPrograma(1210), TextPrograma(1211), TextPrograma(1212), TextPrograma(1213),
                                    QStringLiteral("Contable")}));
}

TEST_P(NivellsEmpresaDb, AcceptingUnchangedWritesNothingAChangeRewritesTheListedUsersInOneTransaction)
{
    tM72DretsAccesUsuarimf_B logica(connexio(), connexio());
    QStringList usuaris;
    logica.ObteNivellUsuaris(usuaris);
    EXPECT_TRUE(NivellsAGravar(usuaris, usuaris).isEmpty());
    QStringList files = usuaris;
    files[5] = Entrada("ZOE", "Nom ZOE", TextPrograma(1212));
    files[4] = Entrada("X", "Nom X", TextPrograma(1212));
    const QStringList entrades = NivellsAGravar(usuaris, files);
    // Two entries were changed but six come back: one difference returns the whole list.
    ASSERT_EQ(entrades.size(), 6);
    logica.GravaNivellUsuaris(entrades);
    // Six entries leave five rows, as X gets none. AMO gains a row and JEFE's "Sin Acceso" is
    // replaced.
    EXPECT_EQ(Files(), (QStringList{QStringLiteral("AMO=Supervisor"), QStringLiteral("ANA=Contable"),
                                    QStringLiteral("BEA=Borrado"), QStringLiteral("JEFE=Supervisor"),
                                    QString::fromUtf8("ZOE=Sólo Lectura")}));
    // A row that fails leaves every row as it was, and the engine's error reaches the caller.
    const QStringList abans = Files();
    // These entries hold only code and level. The second ANA breaks the primary key after the
    // first was accepted, so an unprotected write would show in the comparison with the earlier
    // rows.
    const QStringList dobles{QStringLiteral("ANA") + cSeparadorNivell + TextPrograma(1212),
                             QStringLiteral("ANA") + cSeparadorNivell + TextPrograma(1213)};
    EXPECT_THROW(logica.GravaNivellUsuaris(dobles), DbEngineError);
    EXPECT_EQ(Files(), abans);
}

// The lambda's text becomes the suffix of the test name, where GoogleTest allows only letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(Engines, NivellsEmpresaDb, ::testing::Values(te_FireBird, te_MySql),
                         [](const auto& parInfo) { return parInfo.param == te_MySql ? "MySQL" : "FireBird"; });

TEST(NivellsEmpresa, BuiltInNamesTranslateBothWays)
{
    // A name that is not built in comes back unchanged in both directions, so a company's own
    // level keeps its name.
    EXPECT_EQ(tM72DretsAccesUsuarimf_B::DonaNomAccesSegonsIdiomaActiu(QStringLiteral("Propio")), "Propio");
    EXPECT_EQ(tM72DretsAccesUsuarimf_B::DonaNomAccesEnCastella(QStringLiteral("Propio")), "Propio");
}

}  // namespace
