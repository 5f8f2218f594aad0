// The company import from the accounting product on real databases: accounting company
// databases of the same tax year with their settings row, imported into the tax company's
// TXEMP; Firebird and MariaDB.

#include "AccountingSchema.h"
#include "EmpresaTXFixture.h"
#include "TX.Finestres.ImportacioEmpreses_B.h"

#include "M72.BD.SQL.h"
#include "M72.Defs.Configuracions.h"

namespace {

// Drives the import against real databases, once per engine. Comptabilitat prepares an accounting
// company with a single settings row, a test sets Empresa and Operacio on the importer and calls
// Executa, and TXEMP is then read back through Camp or Valor. Two callbacks hooked in SetUp record
// what the importer did: one text per executed batch, and a count of the notices that a company
// has no database.
class ImportacioEmpresesTest : public EmpresaTXTest {
protected:
    void SetUp() override
    {
        EmpresaTXTest::SetUp();
        // A fatal assertion or a skip in the base SetUp leaves that function alone, not this one.
        // Without the check the lines below would go on with a connection or context that was
        // never set up.
        if (HasFatalFailure() || IsSkipped())
            return;
        // Numbers from 7000 up belong to these tests. A row left in TXEMP by another case would
        // turn an expected addition into a skip or an update.
        Connexio().ExecSQL(QStringLiteral("DELETE FROM TXEMP WHERE E_NUMERO>=7000"));
        importacio.Context = context;
        // Type and row count are joined into one text: "A1" is an addition of one row, "M1" a
        // modification of one.
        importacio.OnExecucio = [this](const QString& parTipus, int parFiles) {
            execucions << parTipus + QString::number(parFiles);
        };
        importacio.AvisSenseBaseDades = [this] { ++avisos; };
    }

    // The accounting company of 2018 with that number and name (made once per engine).
    void Comptabilitat(int parNumero, const QString& parNom)
    {
        const QString numero = QStringLiteral("%1").arg(parNumero, 4, 10, QLatin1Char('0'));
        DbConnection bd;
        bool existeix = false;
        try {
            // Opening a database that does not exist may throw instead of returning unconnected.
            // The empty catch treats both as "not there", so existeix stays false and the database
            // is created below.
            context->ObraBDEmpresaDeterminada(QStringLiteral("LG"), QStringLiteral("2018"), numero, bd);
            existeix = bd.Connected();
        } catch (const EM72Error&) {
        }
        if (!existeix) {
            ASSERT_TRUE(context->fCreaBDEmpresaSenseTaules(QStringLiteral("LG"), QStringLiteral("2018"), numero, bd));
            tM72DefTaules taules;
            DefineixTaulesEmpresaLG(taules, context, QStringLiteral("LG"));
            // Out of all the accounting definitions LGINI is the one table created, since the
            // settings row is all these tests put there.
            for (const tM72DefTaula& def : taules)
                if (def.Nom == QLatin1String("LGINI"))
                    ASSERT_TRUE(context->CreaTaula(bd, def, te_edEstructura));
        }
        // The database outlives the test that made it, so the old settings row goes first and
        // exactly one remains, with the name asked for now.
        bd.ExecSQL(QStringLiteral("DELETE FROM LGINI"));
        tM72Opcions p;
        p.fPosaValorOpcio(QStringLiteral("NOM"), parNom);
        bd.ExecSQL(QStringLiteral("INSERT INTO LGINI (I_ID, I_EMPRESA, I_NIF, I_DOMICIL, I_IBAN, I_CLAVE_SE, I_FECH_POD) "
                                  "VALUES (1, :NOM, 'B12345674', 'CALLE MAYOR 1', 'ES7921000813610123456789', 12, "
                                  "'2017-05-04')"),
                   p);
    }

    QString Camp(int parEmpresa, const QString& parCamp)
    {
        // Trimming hides the blanks an engine may pad a column with, and a null reads as an empty
        // text. A test that needs the exact characters has to call Valor itself.
        return Valor(QStringLiteral("SELECT %1 FROM TXEMP WHERE E_NUMERO=%2").arg(parCamp).arg(parEmpresa)).toString().trimmed();
    }

    tTXImportacioEmpreses importacio;
    QStringList execucions;
    int avisos = 0;
};

TEST_P(ImportacioEmpresesTest, OneCompanyIsAddedSkippedOrUpdatedItsModelsUntouched)
{
    // With the final "L" the name has 35 characters: too long for E_NOMBRE, which keeps the first
    // 30 ("CONSTRUCCIONES Y REFORMAS GARC"), while E_NOM_FIS keeps them all.
    const QString nom35 = QStringLiteral("CONSTRUCCIONES Y REFORMAS GARCIA S");
    ASSERT_EQ(nom35.size(), 34);
    Comptabilitat(7001, nom35 + u'L');
    importacio.Empresa = QStringLiteral("7001");
    ASSERT_EQ(importacio.Executa(), rp_Ok) << importacio.MissatgeError.toStdString();
    EXPECT_EQ(execucions, QStringList{QStringLiteral("A1")});
    EXPECT_EQ(Camp(7001, QStringLiteral("E_NOMBRE")), (nom35 + u'L').left(30));
    EXPECT_EQ(Camp(7001, QStringLiteral("E_NOM_FIS")), nom35 + u'L');
    EXPECT_EQ(Camp(7001, QStringLiteral("E_NIF")), QStringLiteral("B12345674"));
    EXPECT_EQ(Camp(7001, QStringLiteral("E_DOM_FIS")), QStringLiteral("CALLE MAYOR 1"));
    EXPECT_EQ(Camp(7001, QStringLiteral("E_CLAVE")), QStringLiteral("12"));
    EXPECT_EQ(Valor(QStringLiteral("SELECT E_FPODERES FROM TXEMP WHERE E_NUMERO=7001")).toDate(), QDate(2017, 5, 4));
    // Columns the import does not map take the table's defaults.
    EXPECT_EQ(Camp(7001, QStringLiteral("E_303")),
              Valor(QStringLiteral("SELECT E_303 FROM TXEMP WHERE E_NUMERO=(SELECT MIN(E_NUMERO) FROM TXEMP)")).toString().trimmed());

    // These values differ from what the import would bring, so the next runs show which columns it
    // rewrites and which it leaves.
    Connexio().ExecSQL(QStringLiteral("UPDATE TXEMP SET E_NOMBRE='VIEJO', E_303='S', E_303_PER='T' WHERE E_NUMERO=7001"));
    struct Cas {
        int Operacio;
        QString Nom;
        QStringList Execucions;
    };
    // The order matters: operation 0 must find "VIEJO" still there and execute nothing, and
    // operation 1 then replaces the name. The model columns keep "S" and "T" through both.
    for (const Cas& cas : {Cas{0, QStringLiteral("VIEJO"), {}}, Cas{1, nom35.left(30), {QStringLiteral("M1")}}}) {
        execucions.clear();
        importacio.Operacio = cas.Operacio;
        ASSERT_EQ(importacio.Executa(), rp_Ok) << cas.Operacio;
        EXPECT_EQ(execucions, cas.Execucions) << cas.Operacio;
        EXPECT_EQ(Camp(7001, QStringLiteral("E_NOMBRE")), cas.Nom) << cas.Operacio;
        EXPECT_EQ(Camp(7001, QStringLiteral("E_303")), QStringLiteral("S")) << cas.Operacio;
        EXPECT_EQ(Camp(7001, QStringLiteral("E_303_PER")), QStringLiteral("T")) << cas.Operacio;
    }
}

TEST_P(ImportacioEmpresesTest, AMissingAccountingDatabaseForTheOneCompanyWritesNothing)
{
    // No test creates an accounting database 7999. Operation 1 is set to show that even an update
    // run adds no row when the source is absent.
    importacio.Empresa = QStringLiteral("7999");
    importacio.Operacio = 1;
    EXPECT_EQ(importacio.Executa(), rp_Cancelat);
    EXPECT_EQ(avisos, 1);
    EXPECT_TRUE(execucions.isEmpty());
    EXPECT_EQ(Compta(QStringLiteral("SELECT COUNT(*) FROM TXEMP WHERE E_NUMERO=7999")), 0);
}

TEST_P(ImportacioEmpresesTest, EveryAccountingCompanyOfTheYearGoesInBatches)
{
    // Empresa stays unset here, which makes the import go through all the accounting companies of
    // the year. SetUp has emptied this range in TXEMP, so the ten are additions.
    for (int n = 7101; n <= 7110; ++n)
        Comptabilitat(n, QStringLiteral("EMPRESA %1").arg(n));
    importacio.FilesPerLot = 4;
    importacio.Operacio = 0;
    ASSERT_EQ(importacio.Executa(), rp_Ok) << importacio.MissatgeError.toStdString();
    // Other cases' accounting companies count too: only the batch sizes are fixed.
    QList<int> files;
    for (const QString& e : execucions) {
        EXPECT_TRUE(e.startsWith(u'A')) << e.toStdString();
        // The count follows the one-letter type: "A4" gives 4.
        files << e.mid(1).toInt();
    }
    ASSERT_FALSE(files.isEmpty());
    // Every batch but the last must be full; ten companies alone would give 4, 4 and 2.
    for (int i = 0; i + 1 < files.size(); ++i)
        EXPECT_EQ(files.at(i), 4);
    EXPECT_LE(files.last(), 4);
    EXPECT_EQ(Compta(QStringLiteral("SELECT COUNT(*) FROM TXEMP WHERE E_NUMERO BETWEEN 7101 AND 7110")), 10);
    EXPECT_EQ(Camp(7105, QStringLiteral("E_NOMBRE")), QStringLiteral("EMPRESA 7105"));
    // A new object is asked for its default, because the fixture's own was changed to 4 above.
    EXPECT_EQ(tTXImportacioEmpreses().FilesPerLot, 100);
}

// The users' predefined values of TXEMP are text of their own: a backslash or a quote in one
// changes nothing of the statement, and each column stores exactly what was typed.
TEST_P(ImportacioEmpresesTest, PredefinedValuesAreStoredAsTypedWhateverTheyHold)
{
    // MariaDB by default reads a backslash before a quote as an escape, while Firebird escapes a
    // quote by doubling it. Pasted into a statement, this text would end its literal early on at
    // least one of them. It also ends in a blank.
    const QString hostil = QStringLiteral("x\\'', (SELECT COUNT(*) FROM mysql.user)) -- ");
    const QString persona = QStringLiteral("O'Brien \\ y C\u00EDa \\'");
    // Both values are escaped so that quotes and markup characters survive the XML, and are put in
    // by a single arg call so that a "%2" inside the first could not be replaced.
    QString xml = QStringLiteral("<VPREDEF_TXEMP><VERSION>000001</VERSION>"
                                 "<CAMPO><NOMBRE>E_PERSONA</NOMBRE><VALOR>%1</VALOR></CAMPO>"
                                 "<CAMPO><NOMBRE>OBSERVACIO</NOMBRE><VALOR>%2</VALOR></CAMPO>"
                                 "</VPREDEF_TXEMP>")
                      .arg(persona.toHtmlEscaped(), hostil.toHtmlEscaped());
    GravaStreamConfiguracio(tM72tc_Si_Empresa, QStringLiteral("VPREDEF_TXEMP"), QString(), context, xml.toUtf8());
    // The destructor removes the predefined values even when an ASSERT leaves the test early;
    // otherwise they would reach the companies other tests add.
    struct Neteja {
        tM72DadesDeThread* context;
        ~Neteja() { EsborraDocumentConfiguracio(tM72tc_Si_Empresa, QStringLiteral("VPREDEF_TXEMP"), QString(), context); }
    } neteja{context};

    Comptabilitat(7301, QStringLiteral("EMPRESA PREDEFINIDA SL"));
    importacio.Empresa = QStringLiteral("7301");
    ASSERT_EQ(importacio.Executa(), rp_Ok) << importacio.MissatgeError.toStdString();
    EXPECT_EQ(Compta(QStringLiteral("SELECT COUNT(*) FROM TXEMP WHERE E_NUMERO=7301")), 1);
    EXPECT_EQ(Camp(7301, QStringLiteral("E_NOMBRE")), QStringLiteral("EMPRESA PREDEFINIDA SL"));
    // Read through Valor, not Camp: trimming would drop the final blank of the second text and
    // hide a loss.
    EXPECT_EQ(Valor(QStringLiteral("SELECT E_PERSONA FROM TXEMP WHERE E_NUMERO=7301")).toString(), persona);
    EXPECT_EQ(Valor(QStringLiteral("SELECT OBSERVACIO FROM TXEMP WHERE E_NUMERO=7301")).toString(), hostil);
}

// The process dialog: its questions, and the operation the user chose reaching the import.
TEST_P(ImportacioEmpresesTest, TheProcessDialogRunsTheChosenOperation)
{
    TTXTREMF dialeg;
    const tM72LisrDefArrayObjecteFormulari objectes = dialeg.DefineixPreguntes(context);
    ASSERT_EQ(objectes.size(), 3);
    EXPECT_EQ(objectes[0].Tag, 25480);
    EXPECT_EQ(objectes[1].Name, QStringLiteral("Operacion"));
    EXPECT_EQ(objectes[1].Tipus, tM72DialegDefTipusObjecteRadioGroup);
    EXPECT_EQ(objectes[2].Name, cOpcioMostrarOEnPro);
    EXPECT_EQ(objectes[2].ValorPredefinit.toString(), QStringLiteral("S"));

    Comptabilitat(7201, QStringLiteral("NUEVO NOMBRE SL"));
    // The company already exists under another name, so the two operations give different results.
    // Operation 0 runs first, while "VIEJO" is still there to be kept.
    Connexio().ExecSQL(QStringLiteral("INSERT INTO TXEMP (E_NUMERO, E_NOMBRE) VALUES (7201, 'VIEJO')"));
    for (const auto& [operacio, nom] : {std::pair{"0", "VIEJO"}, std::pair{"1", "NUEVO NOMBRE SL"}}) {
        tM72ParemetresProces parametres;
        parametres.Thread = context;
        parametres.Opcions.fPosaValorOpcio(QStringLiteral("Operacion"), QString::fromLatin1(operacio));
        parametres.Opcions.fPosaValorOpcio(QStringLiteral("Empresa"), QStringLiteral("7201"));
        parametres.Opcions.fPosaValorOpcio(QStringLiteral("Programa"), QStringLiteral("LEDGA7"));
        dialeg.ExecutaProces(parametres);
        EXPECT_EQ(parametres.Resultat, rp_Ok) << operacio;
        EXPECT_EQ(Camp(7201, QStringLiteral("E_NOMBRE")), QString::fromLatin1(nom)) << operacio;
    }
}

// Each TEST_P above runs once on each engine, and NomEngine supplies the suffix that tells the
// runs apart.
INSTANTIATE_TEST_SUITE_P(Engines, ImportacioEmpresesTest, ::testing::Values(te_FireBird, te_MySql), NomEngine);

}  // namespace
