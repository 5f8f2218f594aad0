// TAXORA72017 started as Taxora7 starts it to create company 5 of 2017: its own start-up with the
// command line Taxora7 builds (the user, the window's place, "/CREAREJERCICIO:2017:5", no password)
// in the test's process, offscreen, on embedded Firebird or, with TAXORA7_PROVA_MOTOR=mysql, on the
// private MariaDB server.

#include "Edicio2017Steps.h"

#include "DbConnection.h"
#include "M72.GLOB.h"
#include "M72.IDUSF.h"
#include "TaxMainWindow.h"
#include "TaxMainWindowRules.h"
#include "TypedEdit.h"

#include <QApplication>
#include <QTest>

#include <gtest/gtest.h>

using namespace edicio2017test;

namespace {

QString codiDialeg;
bool clauAmbFocus = false;

// The list Taxora7's main window hands over when company 5 of 2017 is created there.
QStringList ArgumentsDeTaxora7()
{
    tTXCanviEdicio canvi;
    canvi.AnyExerciciACrear = 2017;
    canvi.NumExerciciACrear = QStringLiteral("5");
    tTXEstatTancament estat;
    estat.Usuari = QStringLiteral("X");
    estat.Left = 12;
    estat.Top = 24;
    estat.ClientWidth = 1000;
    estat.ClientHeight = 700;
    estat.Restaurada = true;
    return DonaArgumentsEdicio(canvi, estat);
}

int Columnes(DbConnection& parConnexio, const QString& parTaula, const QString& parCamp = QString())
{
    auto consulta = parConnexio.Open(QStringLiteral("SELECT * FROM %1 WHERE 1=0").arg(parTaula));
    int n = 0;
    for (int i = 0; i < consulta->FieldCount(); ++i)
        if (parCamp.isEmpty() || consulta->FieldName(i).compare(parCamp, Qt::CaseInsensitive) == 0)
            ++n;
    return n;
}

TEST(CreacioExercici2017Test, TheLogInAsksThePasswordWithTheCodeFilledAndCompany5Of2017IsMadeAt17B177)
{
    ASSERT_NE(ProgramaArguments(), nullptr);
    EXPECT_EQ(codiDialeg, "X");
    EXPECT_TRUE(clauAmbFocus);
    tM72GLOB& glob = GlobArguments();
    EXPECT_EQ(glob.LUsuari(), "X");
    ASSERT_TRUE(glob.EmpresaOberta());
    EXPECT_EQ(glob.ThreadPrincipal->Exercici(), "2017");
    EXPECT_EQ(glob.ThreadPrincipal->NumEmpresa().toInt(), 5);
    DbConnection& empresa = glob.ThreadPrincipal->GetConnexioEmpresa();
    auto versio = empresa.Open(QStringLiteral("SELECT I_VERDAT FROM TXINI"));
    ASSERT_TRUE(versio->Next());
    EXPECT_EQ(versio->Value(0).toString().trimmed(), "17.B177");
    versio.reset();
    // The 2017 tables: the version-1.0 SII records and model 390's 2017 boxes.
    EXPECT_EQ(Columnes(empresa, QStringLiteral("TXSIIA")), 34);
    EXPECT_EQ(Columnes(empresa, QStringLiteral("TXSIIA"), QStringLiteral("R_PER_IVA")), 0);
    EXPECT_EQ(Columnes(empresa, QStringLiteral("TX390")), 562);

    TTXMainF* principal = PrincipalArguments();
    ASSERT_NE(principal, nullptr);
    principal->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(principal));
    EXPECT_TRUE(principal->windowTitle().contains(QStringLiteral("Declaraciones 2017")));
    CapturaFinestra(principal, QStringLiteral("Taxora72017_Ejercicio2017_5"));
}

// The header's year switched to 2017 in Taxora7 hands over only the user and the window's place:
// after the log-in the user's last company, company 5 of 2017, opens.
TEST(CreacioExercici2017Test, StartedForTheYearOnlyItOpensTheUsersLast2017CompanyAfterTheLogIn)
{
    ASSERT_NE(ProgramaArguments(), nullptr);
    tTXEstatTancament estat;
    estat.Usuari = QStringLiteral("X");
    estat.Left = 12;
    estat.Top = 24;
    estat.ClientWidth = 1000;
    estat.ClientHeight = 700;
    QString codi;
    ASSERT_TRUE(TornaAArrencarAmbArguments(DonaArgumentsEdicio(tTXCanviEdicio{}, estat),
                                           [&codi](TM72IDUSF* parDialeg) { codi = parDialeg->ECodigo->text(); }));
    EXPECT_EQ(codi, "X");
    tM72GLOB& glob = GlobArguments();
    ASSERT_TRUE(glob.EmpresaOberta());
    EXPECT_EQ(glob.ThreadPrincipal->Exercici(), "2017");
    EXPECT_EQ(glob.ThreadPrincipal->NumEmpresa().toInt(), 5);
}

// The user's last company is of 2018: the log-in hands it to the current edition, which starts
// with the user once this run has let go of him, and this program ends without showing its window.
TEST(CreacioExercici2017Test, ALast2018CompanyAtTheLogInStartsTaxora7AndThisProgramEndsUnshown)
{
    ASSERT_NE(ProgramaArguments(), nullptr);
    DbConnection& comu = GlobArguments().ThreadPrincipal->ConnexioComu();
    comu.ExecSQLPositional(QStringLiteral("UPDATE USUARIOS SET U_U_EJERCICIO=2018, U_U_EMPRESA=3 WHERE U_CODIGO=?"),
                           {QStringLiteral("X")});
    if (comu.InTransaction())
        comu.Commit();
    const QString actual = programtest::EdicioDeProva(QStringLiteral("TAXORA7"));
    tTXEstatTancament estat;
    estat.Usuari = QStringLiteral("X");
    const bool completada = TornaAArrencarAmbArguments(DonaArgumentsEdicio(tTXCanviEdicio{}, estat), {});
    const QStringList rebuts = programtest::ArgumentsRebuts(actual);
    const bool lliure = UsuariLliure(QStringLiteral("X"));
    const bool mostrada = PrincipalArguments() && PrincipalArguments()->isVisible();
    EXPECT_FALSE(completada);
    EXPECT_FALSE(mostrada);
    EXPECT_EQ(rebuts.value(0), "X") << rebuts.join(u'|').toStdString();
    EXPECT_TRUE(rebuts.filter(QStringLiteral("/CREAREJERCICIO")).isEmpty()) << rebuts.join(u'|').toStdString();
    EXPECT_TRUE(lliure);
}

}  // namespace

int main(int argc, char** argv)
{
    tArrencadaAmbArguments arrencada;
    arrencada.Arguments = ArgumentsDeTaxora7();
    arrencada.Dialeg = [](TM72IDUSF* parDialeg) {
        codiDialeg = parDialeg->ECodigo->text();
        clauAmbFocus = QApplication::focusWidget() == parDialeg->EClave || parDialeg->EClave->hasFocus();
        CapturaFinestra(parDialeg, QStringLiteral("Taxora72017_Identificacion"));
    };
    return ExecutaProvesAmbArguments(argc, argv, arrencada);
}
