// The interactive transfer from the converter's main block on both engines: the chosen old
// companies run one by one in the transfer window (a year before 2016 listed in the summary,
// a 2018 company created with its settings and the data-version stamp of its edition), the
// result file the tax program reads back, an existing company refused untouched, and a refused
// data version or a cancel that leave no database behind.
#include "TransferRunSteps.h"

namespace {


// The expected values come from the rows TaulesTaxAntigues writes for every old company, so a
// change to those tables must be matched here and in the 2016 check. Two numberings meet in the
// queries: "1" and "2018" choose the database of the old company 01, while E_NUMERO, D_EMPRESA and
// the like number the tax companies kept inside it.
void ComprovaDuesEmpreses(const Motor& parMotor)
{
    PreparaTraspas({{"01", "ALFA SL", "2018", "17.B"}, {"02", "BETA SA", "2015", "15.C"}});
    // The payment-reference settings by bank entity; another company's file is left alone, a
    // file without payer skipped.
    EscriuFitxer(kDadesTraspas + QStringLiteral("TXNRC2100001.XML"), "<TXNRC><ORDENANTE>ALFA PAGOS</ORDENANTE></TXNRC>");
    // The digits after TXNRC are the bank entity and then the company, so 2100002 is entity 2100
    // of company 2. It shares its entity with the first file, so a mix-up would show as BETA PAGOS
    // under TXNRC2100.
    EscriuFitxer(kDadesTraspas + QStringLiteral("TXNRC2100002.XML"), "<TXNRC><ORDENANTE>BETA PAGOS</ORDENANTE></TXNRC>");
    EscriuFitxer(kDadesTraspas + QStringLiteral("TXNRC0049001.XML"), "<TXNRC><ORDENANTE> </ORDENANTE></TXNRC>");
    Traspas traspas;
    // The answers must be in place before the run, because ExecutaTraspas returns only when its
    // windows are done. They hold a reference to traspas, which therefore has to outlive the run;
    // its destructor drops those left unused.
    RespondreMissatgesTraspas(traspas);
    TriaEmpreses(traspas, {}, QStringLiteral("traspas_empreses"));
    EXPECT_EQ(ExecutaTraspas(parMotor), trs_TraspasIncomplet) << "the 2015 company was chosen and not transferred";
    // The summary's insert button, then the closing summary of what moved (every row the new
    // database holds); no error shown while several companies run.
    EXPECT_EQ(traspas.Missatges,
              (QStringList{"Se ha copiado al portapapeles el resultado mostrado en esta ventana",
                           QStringLiteral("Traspaso terminado: 1 empresas traspasadas, 26 tablas y %1 registros.")
                               .arg(FilesTotalsNoves(parMotor, "1", "2018"))}));
    // Transferides comes from the summary window. Empresa, Exercici and Desti are read from the
    // transfer window a single time, when a company number first shows there, so they describe the
    // first company run.
    EXPECT_EQ(traspas.Transferides, QStringLiteral("01"));
    EXPECT_EQ(traspas.Empresa, QStringLiteral("01 ALFA SL"));
    EXPECT_EQ(traspas.Exercici, QStringLiteral("2018"));
    // The first connection argument is "-s" plus the server field, and mid(2) takes off the "-s".
    // For Firebird the argument is a bare "-s", which the window shows as the local server.
    EXPECT_EQ(traspas.Desti, parMotor.Engine == te_FireBird ? QStringLiteral("Servidor de datos local")
                                                             : QStringLiteral("Servidor de datos en ") + parMotor.Connexio.first().mid(2));
    EXPECT_EQ(traspas.NoTransferides.trimmed(), QStringLiteral("02 ") + kAnteriors2016);
    // The clipboard is read right after the summary's insert button is clicked, so this fixes the
    // exact text it copies: CRLF line ends, a rule under each heading and three line ends at the
    // close.
    EXPECT_EQ(traspas.Portaretalls, QStringLiteral("Ejercicios transformados\r\n------------------------\r\n01\r\n\r\n"
                                                   "Ejercicios no transformados\r\n---------------------------\r\n02 ")
                                        + kAnteriors2016 + QStringLiteral("\r\n\r\n\r\n"));
    // The old stamp "17.B" gains the suffix "18B" for a 2018 company; the same version in a 2017
    // company ends as "17.B177".
    EXPECT_EQ(ConfiguracioNova(parMotor.Engine, parMotor.Servidor, "1", "2018"),
              (QStringList{"ALFA SL", "2018", "17.B18B", "CALLE MAYOR 1"}));
    // ConfiguracioNova gives an empty list when it cannot connect, which is how a company without
    // a database shows.
    EXPECT_TRUE(ConfiguracioNova(parMotor.Engine, parMotor.Servidor, "2", "2015").isEmpty());
    // Old form 110 arrives as 111, 303 keeps its code and 1100 is left behind.
    EXPECT_EQ(FilesNoves(parMotor, "1", "2018", "SELECT F_CODIGO, F_NOMBRE_1 FROM TXFOR ORDER BY F_CODIGO"),
              (QStringList{"111 RETENCIONES TRABAJO", "303 IVA"}));
    // Of the two rows numbered 1 the first wins, and the deleted row 3 does not block the live
    // GAMMA SA with the same number. The blank date becomes NULL while blank texts stay empty
    // strings: the three blanks after "N" are the separators around two empty values.
    EXPECT_EQ(FilesNoves(parMotor, "1", "2018", "SELECT E_NUMERO, E_NOMBRE, E_111, OBSERVACIO, E_IBAN_BCO, E_FPODERES FROM TXEMP ORDER BY E_NUMERO"),
              (QStringList{"1 ALFA SL S Nota de Alfa ES7621000418401234567891 (null)", "3 GAMMA SA N   2018-03-15"}));
    // The old TX110 also holds a row with company 0 and no period, which must not arrive.
    EXPECT_EQ(FilesNoves(parMotor, "1", "2018", "SELECT D_EMPRESA, D_PERIODO FROM TX111"), QStringList{"1 1T"});
    EXPECT_EQ(FilesNoves(parMotor, "1", "2018", "SELECT D_EMPRESA, D_PERIODO FROM TX303"), QStringList{"3 2T"});
    // The instalment periods are renamed: 1T becomes 1P, 3T becomes 2P and 4T becomes 3P. Company
    // 1's 2T row has no counterpart and is dropped. Two trailing blanks stand for an empty D_IBAN
    // and an empty D_OBSERVAC.
    EXPECT_EQ(FilesNoves(parMotor, "1", "2018", "SELECT D_EMPRESA, D_PERIODO, D_IBAN, D_OBSERVAC FROM TX202 ORDER BY D_EMPRESA, D_PERIODO"),
              (QStringList{"1 1P ES12 primer", "1 3P  ", "3 2P  "}));
    // The numeric postcode 8001 turns into the five-character text 08001, and 0 turns into NULL.
    // The REF3 row belongs to company 2, which TXEMP does not have, so it is dropped.
    EXPECT_EQ(FilesNoves(parMotor, "1", "2018", "SELECT R_NIF_DEC, R_CP FROM TX180A ORDER BY R_NIF_DEC"),
              (QStringList{"12345678Z 08001", "22345678Z (null)"}));
    QStringList continguts = FilesNoves(parMotor, "1", "2018", "SELECT R_CONTENT FROM TX200A");
    // Sorted here and not in the query, so that the place of "_" among digits and letters does not
    // depend on the engine's collation. The contents also change: P02ABC005 becomes P02ABC004 and
    // P_RTFI03XY becomes P_RTFI02XY, while P03X001 stays.
    continguts.sort();
    EXPECT_EQ(continguts, (QStringList{"P02ABC004", "P03X001", "P_RTFI02XY"}));
    EXPECT_EQ(FilesNoves(parMotor, "1", "2018", "SELECT R_EMPRESA, R_CASILLA FROM TX200B"), QStringList{"1 00001"});
    // P_LINEA does not exist in the old table. It counts from 1 within each model and company, in
    // record order: A, C and E of model 190, company 1, get 1, 2 and 3 although rows of companies
    // 3 and 2 lie between them. The row of company 2 (D) is dropped.
    EXPECT_EQ(FilesNoves(parMotor, "1", "2018", "SELECT P_MODELO, P_EMPRESA, P_LINEA, P_CLAVE FROM TXPER ORDER BY P_MODELO, P_EMPRESA, P_LINEA"),
              (QStringList{"111 1 1 F", "190 1 1 A", "190 1 2 C", "190 1 3 E", "190 3 1 B"}));
    EXPECT_EQ(FilesNoves(parMotor, "1", "2018", "SELECT R_EMPRESA, R_NIF_DEC FROM TX190A"), QStringList{"1 12345678Z"});
    // The old TX184 is empty, yet its detail row arrives: a detail row can be transferred without
    // a header row.
    EXPECT_EQ(FilesNoves(parMotor, "1", "2018", "SELECT R_EMPRESA, R_CLVSCA, R_ORDEN FROM TX184A"), QStringList{"1 A 1"});
    // Both figures arrive as stored, although the old detail tables hold no TXA47 row and just two
    // TXB47 rows.
    EXPECT_EQ(FilesNoves(parMotor, "1", "2018", "SELECT D_001, D_003 FROM TX347"), QStringList{"2 5"});
    EXPECT_EQ(FilesNoves(parMotor, "1", "2018", "SELECT R_EMPRESA, R_CP FROM TX347B"), QStringList{"1 08001"});
    // An epigraph must be in the year's TXEPI (A01 and A02), whatever its case: "a02" passes and
    // keeps its spelling, while ZZZ and the blank one are dropped. The rows left keep their
    // M_ORDEN, so company 1 goes from 1 to 3.
    EXPECT_EQ(FilesNoves(parMotor, "1", "2018", "SELECT M_EMPRESA, M_ORDEN, M_EPI, OBSERVACIO FROM TXMOD ORDER BY M_EMPRESA, M_ORDEN"),
              (QStringList{"1 1 A01 primer", "1 3 a02 ", "3 1 A01 "}));
    // The two blanks after the key mean an empty C_USUARIO, not a NULL one, which would read
    // "(null)".
    EXPECT_EQ(FilesNoves(parMotor, "1", "2018", "SELECT C_IDENT, C_USUARIO, C_DATOS FROM TXCNF WHERE C_IDENT LIKE 'TXNRC%'"),
              QStringList{"TXNRC2100  <dlgcfg>\n <version>40.A</version>\n <ORDENANTE>ALFA PAGOS</ORDENANTE>\n</dlgcfg>"});
    EXPECT_EQ(FilesNoves(parMotor, "1", "2018", "SELECT C_IDENT, C_DATOS FROM TXCNF WHERE C_IDENT='M61SALARO7SUBDIR'"),
              QStringList{"M61SALARO7SUBDIR C:\\VELTR\\DATOS\\"});
}

// Two 2016 companies of the accepted versions: each gets a database of the 2016 edition (its form
// fields, no SII tables) stamped "16.F000".
void ComprovaEmpreses2016(const Motor& parMotor)
{
    PreparaTraspas({{"01", "ALFA SL", "2016", "16.E"}, {"02", "BETA SA", "2016", "16.F"}});
    Traspas traspas;
    RespondreMissatgesTraspas(traspas);
    TriaEmpreses(traspas, {}, QString());
    EXPECT_EQ(ExecutaTraspas(parMotor), 0);
    EXPECT_EQ(traspas.Transferides, QStringLiteral("01, 02"));
    // The summary adds up the rows of both new databases.
    const QRegularExpressionMatch resum
        = QRegularExpression(QStringLiteral("^Traspaso terminado: 2 empresas traspasadas, \\d+ tablas y (\\d+) registros\\.$"))
              .match(traspas.Missatges.value(traspas.Missatges.size() - 1));
    // With no messages at all, value(-1) above yields an empty text, so the run stops here with a
    // failed match and the captured count below is never read from nothing.
    ASSERT_TRUE(resum.hasMatch()) << traspas.Missatges.join(u'|').toStdString();
    EXPECT_EQ(resum.captured(1).toLongLong(), FilesTotalsNoves(parMotor, "1", "2016") + FilesTotalsNoves(parMotor, "2", "2016"));
    for (const char* empresa : {"1", "2"}) {
        SCOPED_TRACE(empresa);
        const QStringList configuracio = ConfiguracioNova(parMotor.Engine, parMotor.Servidor, empresa, "2016");
        ASSERT_EQ(configuracio.size(), 4);
        EXPECT_EQ(configuracio.at(1), "2016");
        // Both old versions, 16.E and 16.F, end with the same stamp.
        EXPECT_EQ(configuracio.at(2), "16.F000");
    }
    EXPECT_EQ(FilesNoves(parMotor, "1", "2016", "SELECT D_PERIODO, D_VER2015B FROM TX303"), QStringList{"2T "});
    EXPECT_EQ(FilesNoves(parMotor, "1", "2016", "SELECT D_PERIODO, D_IBAN, D_REDD FROM TX202 ORDER BY D_PERIODO"),
              (QStringList{"1P ES12 ", "2P  ", "3P  "}));
    EXPECT_EQ(FilesNoves(parMotor, "1", "2016", "SELECT COUNT(*) FROM TXANX"), QStringList{"0"});
}

// The two runs share the old tables and the new database, so their order matters: the first
// creates the company that the second must find in place.
void ComprovaFitxerResultat(const Motor& parMotor)
{
    PreparaTraspas({{"01", "ALFA SL", "2017", "17.B"}});
    {
        // The inner block ends the life of traspas and with it the answers still waiting, such as
        // the one for a second list, so they cannot answer windows of the next run.
        Traspas traspas;
        RespondreMissatgesTraspas(traspas);
        TriaEmpreses(traspas, {"01"}, QStringLiteral("traspas_una_empresa"));
        EXPECT_EQ(ExecutaTraspas(parMotor, {QStringLiteral("-f") + kFitxerResultat}), 0);
        EXPECT_TRUE(NomesResumTraspas(traspas.Missatges, 1));
        EXPECT_EQ(traspas.Llistes, 1) << "a transferred company ends the run";
    }
    EXPECT_EQ(ContingutFitxer(kFitxerResultat), QByteArray("EJERCICIO=2017\r\nEMPRESA=01\r\n"));
    EXPECT_EQ(ConfiguracioNova(parMotor.Engine, parMotor.Servidor, "1", "2017"),
              (QStringList{"ALFA SL", "2017", "17.B177", "CALLE MAYOR 1"}));
    // Once more: the company exists, nothing is deleted and the file stays as it is.
    EscriuFitxer(kFitxerResultat, "PREVI");
    {
        Traspas traspas;
        RespondreMissatgesTraspas(traspas);
        TriaEmpreses(traspas, {"01"}, QString());
        EXPECT_EQ(ExecutaTraspas(parMotor, {QStringLiteral("-f") + kFitxerResultat}), trs_TraspasIncomplet);
        // The refusal is the sole message expected; an incomplete run with one company chosen
        // shows no closing summary.
        EXPECT_EQ(traspas.Missatges, QStringList{"El ejercicio 01 del año 2017 ya existe en la ZLINE72"});
        EXPECT_EQ(traspas.Llistes, 2) << "a refused company shows the list again";
    }
    // Unlike a company that fails midway, which leaves the two empty result lines, an existing
    // company leaves the earlier content alone.
    EXPECT_EQ(ContingutFitxer(kFitxerResultat), QByteArray("PREVI"));
    EXPECT_EQ(ConfiguracioNova(parMotor.Engine, parMotor.Servidor, "1", "2017").value(2), QStringLiteral("17.B177"));
}

// A company that fails or is cancelled: the empty result lines, no database left.
void ComprovaEmpresaFallida(const Motor& parMotor)
{
    // One run of the transfer: the old company chosen, whether its window is cancelled, and the
    // exact messages expected in order.
    struct Cas {
        QString Empresa, Any, Versio;
        bool Cancela;
        QStringList Missatges;
    };
    const QString incorrecta = QStringLiteral("Error Versión ZLINE61 incorrecta");
    // The versions lie on both sides of the accepted 16.E and 16.F: 16.D9 is too old and 16.F0
    // already too new. The third case has an accepted version but a year past 2018, and the last
    // is a valid company, so that the cancel alone stops it.
    const Cas casos[] = {
        {"01", "2016", "16.D9", false,
         {"Los datos de la MLÍNEA61 deben estar transformados al último formato de la MLÍNEA61. Actualice el programa de la "
          "MLÍNEA61 a la última versión y transforme la empresa con ese programa.",
          incorrecta}},
        {"02", "2016", "16.F0", false,
         {"Los datos de la MLÍNEA61 son de una versión de datos posterior a las que puede procesar este programa. Actualice el "
          "programa de la MLÍNEA72 a la última versión.",
          incorrecta}},
        {"03", "2019", "17.B", false, {"No se pueden transformar ejercicios posteriores a 2018.", incorrecta}},
        {"04", "2016", "16.E", true, {}},
    };
    QList<QStringList> empreses;
    for (const Cas& cas : casos)
        empreses << QStringList{cas.Empresa, QStringLiteral("EMPRESA ") + cas.Empresa, cas.Any, cas.Versio};
    PreparaTraspas(empreses);
    for (const Cas& cas : casos) {
        SCOPED_TRACE((cas.Empresa + u' ' + cas.Any + u' ' + cas.Versio).toStdString());
        // The previous case leaves the same two empty lines, so without this a run that wrote
        // nothing would still pass.
        QFile::remove(CamiLocal(kFitxerResultat));
        Traspas traspas;
        // To be set before the run: the flag is read when the running company appears in the
        // window.
        traspas.CancelaTraspas = cas.Cancela;
        RespondreMissatgesTraspas(traspas);
        TriaEmpreses(traspas, {cas.Empresa}, cas.Cancela ? QStringLiteral("traspas_cancellat") : QString());
        EXPECT_EQ(ExecutaTraspas(parMotor, {QStringLiteral("-f") + kFitxerResultat}),
                  cas.Cancela ? trs_TraspasCancellat : trs_TraspasIncomplet);
        EXPECT_EQ(traspas.Missatges, cas.Missatges);
        // A cancel ends the run at the first list, whereas a refused company brings the list back
        // and the second showing is left with its own Cancel.
        EXPECT_EQ(traspas.Llistes, cas.Cancela ? 1 : 2);
        EXPECT_EQ(ContingutFitxer(kFitxerResultat), QByteArray("EJERCICIO=\r\nEMPRESA=\r\n"));
        EXPECT_TRUE(ConfiguracioNova(parMotor.Engine, parMotor.Servidor, cas.Empresa, cas.Any).isEmpty());
    }
}

}  // namespace

// Each check takes the engine as a parameter and runs once per fixture. The MariaDB fixture fills
// motor_ in SetUp, and when its base fixture skips, the test body does not run.
TEST_F(TransferRunFirebird, TwoCompaniesTransferThe2018OneAndListThe2015One) { ComprovaDuesEmpreses(motor_); }
TEST_F(TransferRunMariaDb, TwoCompaniesTransferThe2018OneAndListThe2015One) { ComprovaDuesEmpreses(motor_); }
TEST_F(TransferRunFirebird, TwoThousandSixteenCompaniesGetTheirEditionsTables) { ComprovaEmpreses2016(motor_); }
TEST_F(TransferRunMariaDb, TwoThousandSixteenCompaniesGetTheirEditionsTables) { ComprovaEmpreses2016(motor_); }
TEST_F(TransferRunFirebird, ResultFileAndAnExistingCompany) { ComprovaFitxerResultat(motor_); }
TEST_F(TransferRunMariaDb, ResultFileAndAnExistingCompany) { ComprovaFitxerResultat(motor_); }
TEST_F(TransferRunFirebird, AFailedOrCancelledCompanyLeavesNoDatabase) { ComprovaEmpresaFallida(motor_); }
TEST_F(TransferRunMariaDb, AFailedOrCancelledCompanyLeavesNoDatabase) { ComprovaEmpresaFallida(motor_); }

namespace {

// An old company without its forms table: the module step fails with its caption and the
// database goes; with "/ERROR" the error reaches the error display, the half-filled database
// stays for inspection under the name it was built under, and no result file is written.
void ComprovaErrorPasModul(const Motor& parMotor)
{
    PreparaTraspas({{"05", "EPSILON SL", "2018", "17.B"}, {"06", "ZETA SL", "2018", "17.B"}});
    // PreparaTraspas writes the forms table for every company, so the tables can be removed only
    // after it. There are two companies so that each run starts with one that has no database yet.
    QFile::remove(CamiLocal(kDadesTraspas + QStringLiteral("TXFOR05.DBF")));
    QFile::remove(CamiLocal(kDadesTraspas + QStringLiteral("TXFOR06.DBF")));
    {
        Traspas traspas;
        RespondreMissatgesTraspas(traspas);
        TriaEmpreses(traspas, {"05"}, QString());
        EXPECT_EQ(ExecutaTraspas(parMotor, {QStringLiteral("-f") + kFitxerResultat}), trs_TraspasIncomplet);
        EXPECT_EQ(traspas.Missatges, QStringList{"Error TRASPASANDO Formularios"});
        EXPECT_EQ(ContingutFitxer(kFitxerResultat), QByteArray("EJERCICIO=\r\nEMPRESA=\r\n"));
        EXPECT_TRUE(ConfiguracioNova(parMotor.Engine, parMotor.Servidor, "5", "2018").isEmpty());
    }
    // The first run left its empty lines in the file; they must go for the later check to show
    // that this run writes none.
    QFile::remove(CamiLocal(kFitxerResultat));
    {
        Traspas traspas;
        QString error;
        // RespondreMissatgesTraspas does not serve here: it would close the error but leave the
        // transfer window open, and the run would not end.
        ResponModal("TM61FDLG", [&error](QWidget* parModal) {
            auto* dialeg = static_cast<TM61FDLG*>(parModal);
            error = dialeg->Texto->toPlainText();
            dialeg->Ok->click();
            // The window stays after the error until it is cancelled.
            QTimer::singleShot(0, [] {
                // The handler holds no pointer to the transfer window, so it is looked up among
                // the top-level widgets. The zero timer lets the error dialog close first.
                for (QWidget* finestra : QApplication::topLevelWidgets())
                    if (auto* traspas = qobject_cast<TTRTRARF*>(finestra); traspas && traspas->isVisible())
                        traspas->BotoCancelar->click();
            });
        });
        TriaEmpreses(traspas, {"06"}, QString());
        // The cancelled result comes from the click that closes the window after the error, not
        // from the failure itself.
        EXPECT_EQ(ExecutaTraspas(parMotor, {QStringLiteral("-f") + kFitxerResultat, QStringLiteral("/error")}),
                  trs_TraspasCancellat);
        EXPECT_TRUE(error.contains(QLatin1String("TXFOR06"))) << error.toStdString();
        EXPECT_EQ(traspas.Llistes, 1);
        EXPECT_FALSE(QFile::exists(CamiLocal(kFitxerResultat)));
        EXPECT_TRUE(ConfiguracioNova(parMotor.Engine, parMotor.Servidor, "6", "2018").isEmpty())
            << "a half-filled database never takes the company's name";
        // Reads the database under its building name, TXTMP. Its settings row is already there,
        // since the settings are copied before the forms step fails, but the final stamp is not.
        const QStringList configuracio = ConfiguracioNova(parMotor.Engine, parMotor.Servidor, "6", "2018", "TXTMP");
        ASSERT_EQ(configuracio.size(), 4) << "the half-filled database stays, aside, for inspection";
        EXPECT_EQ(configuracio.at(0), QStringLiteral("ZETA SL"));
        EXPECT_NE(configuracio.at(2), QStringLiteral("17.B18B")) << "never stamped";
    }
}

}  // namespace

TEST_F(TransferRunFirebird, AModuleStepErrorAndTheErrorSwitch) { ComprovaErrorPasModul(motor_); }
TEST_F(TransferRunMariaDb, AModuleStepErrorAndTheErrorSwitch) { ComprovaErrorPasModul(motor_); }

// In Catalan the window shows the converter's Catalan texts.
TEST_F(TransferRunFirebird, TheWindowInCatalan)
{
    PreparaTraspas({{"01", "ALFA SL", "2018", "17.B"}});
    Traspas traspas;
    RespondreMissatgesTraspas(traspas);
    QStringList textos;
    // Follows the same steps as TriaEmpreses, written out because this case needs the captions of
    // the transfer window itself. They are there as soon as it opens, so there is no wait for a
    // running company.
    ResponModal("TTRFEMPLF", [&](QWidget* parModal) {
        TTRFEMPLF* llista = LlistaEmpresesCarregada(parModal);
        if (++traspas.Llistes > 1) {
            llista->Cancelar->click();
            return;
        }
        ResponModal("TTRTRARF", [&textos](QWidget* parFinestra) {
            auto* finestra = static_cast<TTRTRARF*>(parFinestra);
            textos << finestra->windowTitle() << finestra->M61Marc1->Caption() << finestra->M61Marc2->Caption()
                   << finestra->Label2->text() << finestra->BotoCancelar->text();
            CapturaFinestra(finestra, QStringLiteral("traspas_catala"));
        });
        llista->NumeroEmpresa->setText(QStringLiteral("01"));
        llista->Aceptar->click();
    });
    EXPECT_EQ(ExecutaTraspas(motor_, {QStringLiteral("-icat")}), 0);
    EXPECT_EQ(textos, (QStringList{"Transformació Mline61 a Mline72", "Dades", "Procés", "Origen", "Cancel·lar"}));
    // The Catalan format must keep %1 for the companies and two groups for tables and rows, as
    // NomesResumTraspas reads both and wants them above zero.
    EXPECT_TRUE(NomesResumTraspas(traspas.Missatges, 1,
                                  QStringLiteral("Traspàs acabat: %1 empreses traspassades, (\\d+) taules i (\\d+) registres\\.")));
    EXPECT_EQ(ConfiguracioNova(te_FireBird, motor_.Servidor, "1", "2018").value(2), QStringLiteral("17.B18B"));
}
