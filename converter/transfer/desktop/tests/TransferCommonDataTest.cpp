// The old installation's common data brought by the first company transferred, on both engines:
// users (password, tiles, colours, last company), access levels and a company's access groups,
// macros, recipient groups and the column layouts of the company's folder; a later company brings
// none of it again unless its marker was removed.
#include "TransferRunSteps.h"

#include "../../tests/OldSettingsFiles.h"
#include "PasswordHash.h"

#include <QDomDocument>

namespace {

const QString kArrel = QStringLiteral("C:\\VELTR\\");

QStringList FilesComunes(const Motor& parMotor, const QString& parSQL)
{
    const std::unique_ptr<tM72BD_Driver> driver = CreaDriverEngine(parMotor.Engine);
    DbConnection connexio;
    bool correcte = true;
    driver->Driver_ObraBDComu(parMotor.Servidor, QStringLiteral("TX"), connexio, correcte, false);
    return FilesConsulta(connexio, parSQL, u'|');
}

// The installation of the cases: users a and A (one user), X and the deleted mark Ç; two levels;
// recipient groups of A and of a user that does not exist; macros shared and of A and of that
// user; layouts of the companies table for A and X, and one of that user.
void InstalacioAmbDadesComunes()
{
    const QString clau = m61::DesxifraClau(QStringLiteral("Secreto"));
    InstalacioAntiga({{"a", "ANA", clau, "1", "01", "C:\\VELTR\\DATOS\\", "0A4001", "2018-06-30", "", "FF000005", "F3", ""},
                      {"A", "ANA REPETIDA", "", "2", "", "", "", "", "", "", "", ""},
                      {"X", "SUPERVISOR", m61::DesxifraClau(QStringLiteral("Clave")), "2", "", "", "0A99", "", "", "FF00FF00", "",
                       ""},
                      {"Ç", "BORRADO", "", "1", "", "", "", "", "", "", "", ""}});
    TaulaAntigaA(kArrel, QStringLiteral("TXACC.DBF"), {{"A_NOMBRE", 1, 30, 0}, {"A_ACCESO", 16, 10, 0}},
                 {{"Nivel Uno", "3054"}, {"Solo", "305 "}});
    TaulaAntiga("TXACU", "01", {{"A_CODIGO", 1, 10, 0}, {"A_GRUPO", 1, 30, 0}},
                {{"GENERAL", "Nivel Uno"}, {"OTROS", "Desconocido"}, {"Ç", "Nivel Uno"}});
    TaulaAntigaA(kArrel, QStringLiteral("TXGEF.DBF"),
                 {{"G_USUARIO", 1, 10, 0}, {"G_GRUPO", 3, 2, 0}, {"G_NOMBRE", 1, 30, 0}, {"G_ASUNTO", 1, 100, 0}},
                 {{"A", "1", "Clientes", "Circular"}, {"Z", "2", "Ajeno", ""}});
    EscriuFitxer(kArrel + QStringLiteral("TXMVSALUDO.MCR"), FitxerMacro({{7, 1, 2, 3, 0}, {0, 9, 9, 9, 9}, {8, 4, 5, 6, 0}}));
    EscriuFitxer(kArrel + QStringLiteral("TXFMTCIERREA.MCR"), FitxerMacro({{5, 6, 7, 8, 0}}));
    EscriuFitxer(kArrel + QStringLiteral("TXFMTOTROZ.MCR"), FitxerMacro({{1, 1, 1, 1, 0}}));
    const QByteArray disposicio =
        FitxerDisposicio({{"VERSION", 2}, {"E_NUMERO", 8}, {"e_nombre", 30}}, QByteArray("e_numero > 10 y e_baja = ''"), false);
    EscriuFitxer(kDadesTraspas + QStringLiteral("TXEMPA.CNG"), disposicio);
    EscriuFitxer(kDadesTraspas + QStringLiteral("TXEMPX.CNG"), FitxerDisposicio({{"VERSION", 2}, {"E_NIF", 12}}, QByteArray(), false));
    EscriuFitxer(kDadesTraspas + QStringLiteral("TXEMPZ.CNB"), FitxerDisposicio({{"VERSION", 2}, {"E_NIF", 12}}, QByteArray(), true));
}

int TraspassaEmpresa(const Motor& parMotor, const QString& parEmpresa, Traspas& parTraspas)
{
    RespondreMissatgesTraspas(parTraspas);
    TriaEmpreses(parTraspas, {parEmpresa}, QString());
    return ExecutaTraspas(parMotor);
}

void ComprovaDadesComunes(const Motor& parMotor)
{
    PreparaTraspas({{"01", "ALFA SL", "2018", "17.B"}, {"02", "BETA SL", "2018", "17.B"}}, InstalacioAmbDadesComunes);
    {
        Traspas traspas;
        EXPECT_EQ(TraspassaEmpresa(parMotor, "01", traspas), 0);
        EXPECT_TRUE(NomesResumTraspas(traspas.Missatges, 1));
    }
    EXPECT_EQ(FilesComunes(parMotor, "SELECT U_CODIGO, U_NOMBRE, U_SUPER, U_IDIOMA, U_DISCEMP, U_DISCDUP, U_U_EMPRESA, "
                                     "U_U_EJERCICIO, U_ICONOS, U_CACOL_FO, U_TECPRO2, U_I_BANDEJA FROM USUARIOS ORDER BY U_CODIGO"),
              (QStringList{"A|ANA|(null)|1|C|C|1|2018|0A0120||F3|0", "X|SUPERVISOR|S|2|C|C|0|0|0A99|00FF00||0"}));
    const QStringList claus = FilesComunes(parMotor, "SELECT U_CLAVE FROM USUARIOS ORDER BY U_CODIGO");
    ASSERT_EQ(claus.size(), 2);
    EXPECT_EQ(ComprovaClauUsuari(claus.at(0), QStringLiteral("secreto")), tM72ComprovacioClau::Correcta);
    EXPECT_EQ(ComprovaClauUsuari(claus.at(1), QStringLiteral("clave")), tM72ComprovacioClau::Correcta);
    EXPECT_EQ(FilesComunes(parMotor, "SELECT A_NOMBRE, A_ACCESO FROM ACCESOS ORDER BY A_NOMBRE"),
              (QStringList{"Nivel Uno|1017=L\r\n1000=,1017", "Solo|1017=N"}));
    EXPECT_EQ(FilesNoves(parMotor, "1", "2018", "SELECT A_CODIGO, A_GRUPO FROM TXACU ORDER BY A_CODIGO"),
              (QStringList{"GENERAL Nivel Uno", "OTROS Predeterminado"}));
    EXPECT_EQ(FilesComunes(parMotor, "SELECT M_IDENT, M_USUARIO, M_DATOS FROM MACROS ORDER BY M_IDENT"),
              (QStringList{"BCIERRE|A|[5,6,7,8]", "FSALUDO||[7,1,2,3],[8,4,5,6]"}));
    EXPECT_EQ(FilesComunes(parMotor, "SELECT G_USUARIO, G_GRUPO, G_NOMBRE, G_ASUNTO FROM CORRESPGES"),
              (QStringList{"A|1|Clientes|Circular"}));
    // One layout per table and user; the unknown user's is left.
    EXPECT_EQ(FilesNoves(parMotor, "1", "2018",
                         "SELECT C_IDENT, C_USUARIO FROM TXCNF WHERE C_IDENT LIKE '%_COLS:%' ORDER BY C_USUARIO"),
              (QStringList{"EDGLO_COLS:TXEMP A", "EDGLO_COLS:TXEMP X"}));
    QDomDocument documentA;
    const QStringList datos =
        FilesNoves(parMotor, "1", "2018", "SELECT C_DATOS FROM TXCNF WHERE C_IDENT='EDGLO_COLS:TXEMP' AND C_USUARIO='A'");
    ASSERT_EQ(datos.size(), 1);
    ASSERT_TRUE(documentA.setContent(datos.first()));
    EXPECT_EQ(documentA.documentElement().firstChildElement(QStringLiteral("condicion")).text(),
              QStringLiteral("E_NUMERO > 10 AND E_BAJA = ''"));
    for (const char* taula : {"USUARIOS", "ACCESOS", "MACROS", "CORRESPGES"})
        EXPECT_TRUE(QFile::exists(CamiLocal(kArrel + QStringLiteral("TX") + QLatin1String(taula) + QStringLiteral(".M72")))) << taula;

    // The second company: the users and macros the installation has now do not come again, but
    // for the macros whose marker was removed.
    QFile::remove(CamiLocal(kArrel + QStringLiteral("TXMACROS.M72")));
    InicialitzaMarcAntic({});
    CreaConnexionsCB();
    InstalacioAntiga({{"B", "BEA", "", "1", "", "", "", "", "", "", "", ""}});
    EscriuTaulesAntigues();
    EscriuFitxer(kArrel + QStringLiteral("TXMVNUEVA.MCR"), FitxerMacro({{3, 3, 3, 3, 0}}));
    AlliberaConnexionsCB();
    FinalitzaMarcAntic();
    {
        Traspas traspas;
        EXPECT_EQ(TraspassaEmpresa(parMotor, "02", traspas), 0);
        EXPECT_TRUE(NomesResumTraspas(traspas.Missatges, 1));
    }
    EXPECT_EQ(FilesComunes(parMotor, "SELECT U_CODIGO FROM USUARIOS ORDER BY U_CODIGO"), (QStringList{"A", "X"}));
    EXPECT_EQ(FilesComunes(parMotor, "SELECT M_IDENT FROM MACROS ORDER BY M_IDENT"),
              (QStringList{"BCIERRE", "FNUEVA", "FSALUDO"}));
    EXPECT_EQ(FilesComunes(parMotor, "SELECT A_NOMBRE FROM ACCESOS ORDER BY A_NOMBRE"), (QStringList{"Nivel Uno", "Solo"}));
}

// A cancel while the macros go in leaves them, and the later steps, undone and unmarked: the
// next company brings them.
void ComprovaCancelacioMacros(const Motor& parMotor)
{
    PreparaTraspas({{"01", "ALFA SL", "2018", "17.B"}}, InstalacioAmbDadesComunes);
    Traspas traspas;
    RespondreMissatgesTraspas(traspas);
    ResponModal("TTRFEMPLF", [](QWidget* parModal) {
        TTRFEMPLF* llista = LlistaEmpresesCarregada(parModal);
        ResponModal("TTRTRARF", [](QWidget* parFinestra) {
            QPointer<TTRTRARF> finestra = static_cast<TTRTRARF*>(parFinestra);
            // Cancel once the macros' caption shows (the step lets messages through there).
            std::shared_ptr<std::function<void()>> mira = std::make_shared<std::function<void()>>();
            *mira = [finestra, mira] {
                if (!finestra)
                    return;
                if (finestra->LProcesActiu->text().contains(QStringLiteral("Macros")))
                    finestra->BotoCancelar->click();
                else
                    QTimer::singleShot(0, *mira);
            };
            QTimer::singleShot(0, *mira);
        });
        ResponModal("TTRFEMPLF", [](QWidget* parSegona) { static_cast<TTRFEMPLF*>(parSegona)->Cancelar->click(); });
        llista->NumeroEmpresa->setText(QStringLiteral("01"));
        llista->Aceptar->click();
    });
    ExecutaTraspas(parMotor);
    EXPECT_EQ(FilesComunes(parMotor, "SELECT U_CODIGO FROM USUARIOS ORDER BY U_CODIGO"), (QStringList{"A", "X"}));
    EXPECT_TRUE(FilesComunes(parMotor, "SELECT M_IDENT FROM MACROS").isEmpty());
    EXPECT_TRUE(FilesComunes(parMotor, "SELECT G_USUARIO FROM CORRESPGES").isEmpty());
    for (const char* taula : {"MACROS", "CORRESPGES", "DOCUMENTOS"})
        EXPECT_FALSE(QFile::exists(CamiLocal(kArrel + QStringLiteral("TX") + QLatin1String(taula) + QStringLiteral(".M72")))) << taula;
    EXPECT_TRUE(QFile::exists(CamiLocal(kArrel + QStringLiteral("TXACCESOS.M72"))));
}

}  // namespace

TEST_F(TransferRunFirebird, TheInstallationsCommonDataComeWithTheFirstCompanyOnly) { ComprovaDadesComunes(motor_); }
TEST_F(TransferRunMariaDb, TheInstallationsCommonDataComeWithTheFirstCompanyOnly) { ComprovaDadesComunes(motor_); }
TEST_F(TransferRunFirebird, ACancelInTheMacrosLeavesThemAndTheLaterStepsUnmarked) { ComprovaCancelacioMacros(motor_); }
TEST_F(TransferRunMariaDb, ACancelInTheMacrosLeavesThemAndTheLaterStepsUnmarked) { ComprovaCancelacioMacros(motor_); }
