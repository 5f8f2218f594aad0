// The point-of-sale devices as a workstation with a scale and a barcode reader meets them, from
// the program's own start-up: the till user's devices (columns that Taxora7's own USUARIOS lacks,
// added here with the device table CFGDSP) are bound when the supervisor logs him in from
// "Seleccionar Usuario";
// in the companies window Ctrl+1 asks the scale on COM1 and types its weight into the focused
// field, and a code read on COM2 is typed there in its place. The ports are pseudo-terminal pairs.

#include "M72.Defs.Entorn.h"
#include "AdviserSteps.h"
#include "ProgramTestSupport.h"

#include "DbConnection.h"
#include "M72.BD.h"
#include "M72.Finestres.Busca.h"
#include "M72.GLOB.h"
#include "M72.IDUSF.h"
#include "OperationProgressWindow.h"
#include "PasswordHash.h"
#include "PointOfSaleDevices.h"
#include "Scales.h"
#include "TX.Finestres.Empreses.h"
#include "TaxMainWindow.h"
#include "TypedEdit.h"
#include "tests/PseudoTerminal.h"

#include <QApplication>
#include <QTest>

#include <gtest/gtest.h>

using namespace programtest;

namespace {

class DevicesProgramTest : public PassesAssessor {
protected:
    void SetUp() override
    {
        PassesAssessor::SetUp();
        if (HasFatalFailure() || IsSkipped())
            return;
        ASSERT_NO_FATAL_FAILURE(EmpresaDe2018());
        if (supervisor.isEmpty())
            supervisor = Glob().LUsuari();
        PreparaTaulaDispositius();
    }
    void TearDown() override
    {
        TreuVariableEntorn("TAXORA_PUERTOS");
        Comu().ExecSQL(QStringLiteral("UPDATE USUARIOS SET U_BAS_COD=NULL, U_BAS_POR=NULL, U_BAS_CFG=NULL, "
                                      "U_LCB_COD=NULL, U_LCB_POR=NULL, U_LCB_CFG=NULL WHERE U_CODIGO='CAJA'"));
        PassesAssessor::TearDown();
        // Back to the supervisor: his log-in binds no device.
        if (Glob().LUsuari() != supervisor)
            EntraCom(supervisor, QStringLiteral("clave1"));
        EXPECT_EQ(tM72Bascula::BasculaActual(), nullptr);
    }
    DbConnection& Comu() { return Glob().ThreadPrincipal->ConnexioComu(); }

    // USUARIOS with the device columns and CFGDSP with a scale and a reader, once per run.
    void PreparaTaulaDispositius()
    {
        static bool fet = false;
        if (fet)
            return;
        fet = true;
        QStringList columnes;
        for (const char* prefix : {"U_LCB", "U_BAS"})
            for (const char* sufix : {"_COD", "_POR", "_CFG"})
                columnes << QStringLiteral("ADD %1%2 VARCHAR(60)").arg(QLatin1String(prefix), QLatin1String(sufix));
        Comu().ExecSQL(QStringLiteral("ALTER TABLE USUARIOS ") + columnes.join(u','));
        QStringList escapes{QStringLiteral("D_CODIGO VARCHAR(1)"), QStringLiteral("D_DESCRIP VARCHAR(40)")};
        for (int tipus = 0; tipus < cNumTipusEscape; ++tipus)
            escapes << NomColumnaEscape(tM72TPVTipusEscape(tipus)) + QStringLiteral(" VARCHAR(100)");
        Comu().ExecSQL(QStringLiteral("CREATE TABLE CFGDSP (") + escapes.join(u',') + QStringLiteral(")"));
        // The scale is asked with ENQ; both end a reading with a carriage return.
        Comu().ExecSQL(QStringLiteral("INSERT INTO CFGDSP (D_CODIGO, D_DESCRIP, D_EXPA_ON, D_ADIC_1, D_ADIC_2) "
                                      "VALUES ('B', 'DBASCULA MOSTRADOR', '5', '@', '13')"));
        Comu().ExecSQL(QStringLiteral("INSERT INTO CFGDSP (D_CODIGO, D_DESCRIP, D_ADIC_2) VALUES ('E', 'DLECTOR', '13')"));
        // The shop's till user, a supervisor, who has the devices.
        Comu().ExecSQL(QStringLiteral("INSERT INTO USUARIOS (U_CODIGO, U_NOMBRE, U_SUPER) VALUES ('CAJA', 'Caja', 'S')"));
        GravaClauUsuari(Comu(), QStringLiteral("CAJA"), QStringLiteral("caja1"));
        // His log-in opens the road's company of 2018, as his last one.
        Comu().ExecSQL(QStringLiteral("UPDATE USUARIOS SET U_U_EJERCICIO=2018, U_U_EMPRESA=1 WHERE U_CODIGO='CAJA'"));
    }

    // The user chosen from "Seleccionar Usuario" by the supervisor logged in, his password typed.
    void EntraCom(const QString& parCodi, const QString& parClau)
    {
        RespostaModal<TM72FinestraBuscar> cerca([parCodi](TM72FinestraBuscar* parFinestra) {
            EXPECT_TRUE(QTest::qWaitFor([&] { return parFinestra->DBGrid->Model().rowCount() > 1; }, 10000));
            parFinestra->EditsFiltre().at(0)->setFocus();
            QApplication::processEvents();
            QTest::keyClicks(QApplication::focusWidget(), parCodi);
            QApplication::processEvents();
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        });
        RespostaModal<TM72IDUSF> identificacio([parClau](TM72IDUSF* parDialeg) {
            parDialeg->EClave->setText(parClau);
            parDialeg->BotoAceptar->click();
        });
        RespostaModal<TM72OENPRF> connexio([](TM72OENPRF* parFinestra) {
            CapturaFinestra(parFinestra, QStringLiteral("dispositivos_conectando_bascula"));
        });
        ASSERT_TRUE(Principal()->ExecutaComandaMenu(1015, nullptr));
        ASSERT_TRUE(cerca.Respost());
        ASSERT_TRUE(identificacio.Respost());
        ASSERT_EQ(Glob().LUsuari(), parCodi);
        TornaActivacio();
    }

    static QString supervisor;
};

QString DevicesProgramTest::supervisor;

TEST_F(DevicesProgramTest, CtrlOneTypesTheWeightAndTheReaderItsCode)
{
    ParellPty bascula("1,250\r");
    ParellPty lector;
    ASSERT_FALSE(bascula.Nom().isEmpty());
    PosaVariableEntorn("TAXORA_PUERTOS", QStringLiteral("COM1=%1;COM2=%2").arg(bascula.Nom(), lector.Nom()).toLocal8Bit());
    Comu().ExecSQL(QStringLiteral("UPDATE USUARIOS SET U_BAS_COD='DBASCULA MOSTRADOR', U_BAS_POR='COM1', "
                                  "U_BAS_CFG='9600,N,8,1', U_LCB_COD='DLECTOR', U_LCB_POR='COM2', "
                                  "U_LCB_CFG='9600,N,8,1' WHERE U_CODIGO='CAJA'"));
    ASSERT_NO_FATAL_FAILURE(EntraCom(QStringLiteral("CAJA"), QStringLiteral("caja1")));
    ASSERT_NE(tM72Bascula::BasculaActual(), nullptr);
    EXPECT_TRUE(PortObert(4));
    EXPECT_TRUE(PortObert(5));

    TTXEMPMF* finestra = ObreEmpreses();
    ASSERT_NE(finestra, nullptr);
    MostraEmpresa(finestra, 1);
    auto* nom = qobject_cast<tM72Edit*>(EditorDeCamp(finestra, QStringLiteral("E_NOMBRE")));
    ASSERT_NE(nom, nullptr);
    nom->setFocus();
    QApplication::processEvents();
    ASSERT_EQ(QApplication::focusWidget(), nom);
    QTest::keyClick(nom, Qt::Key_1, Qt::ControlModifier);
    ASSERT_TRUE(QTest::qWaitFor([&] { return nom->text() == QLatin1String("1,250"); }, 5000)) << nom->text().toStdString();
    EXPECT_EQ(bascula.Peticions(), 1);
    CapturaFinestra(finestra, QStringLiteral("dispositivos_peso_en_empresas"));
    // A code read while the field is selected replaces it.
    nom->selectAll();
    lector.Escriu("B-0042\r");
    EXPECT_TRUE(QTest::qWaitFor([&] { return nom->text() == QLatin1String("B-0042"); }, 5000)) << nom->text().toStdString();
    CapturaFinestra(finestra, QStringLiteral("dispositivos_codigo_en_empresas"));
}

TEST_F(DevicesProgramTest, WithoutDevicesCtrlOneTypesNothing)
{
    ASSERT_NO_FATAL_FAILURE(EntraCom(QStringLiteral("CAJA"), QStringLiteral("caja1")));
    EXPECT_EQ(tM72Bascula::BasculaActual(), nullptr);
    TTXEMPMF* finestra = ObreEmpreses();
    ASSERT_NE(finestra, nullptr);
    MostraEmpresa(finestra, 1);
    auto* nom = qobject_cast<tM72Edit*>(EditorDeCamp(finestra, QStringLiteral("E_NOMBRE")));
    ASSERT_NE(nom, nullptr);
    const QString abans = nom->text();
    nom->setFocus();
    QTest::keyClick(nom, Qt::Key_1, Qt::ControlModifier);
    QApplication::processEvents();
    EXPECT_EQ(nom->text(), abans);
}

}  // namespace

int main(int argc, char** argv)
{
    return ExecutaProves(argc, argv);
}
