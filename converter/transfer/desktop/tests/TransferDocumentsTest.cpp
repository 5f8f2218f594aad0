// The old installation's report designs and users' lists into DOCUMENTOS, and a company's old
// letterhead and e-mail footer into its settings, brought by the transfer on both engines.
#include "TransferRunSteps.h"
#include "ProcesPython.h"

#include "DocumentStorage.h"
#include "Llistats.Motor.Document.h"
#include "Llistats.Motor.Informe.h"
#include "Llistats.Motor.Rtf.h"
#include "TextItems.h"
#include "support/OldStreamWriter.h"

#include <QProcess>

namespace {

// A letterhead page: the firm's address and, when it has one, its locality.
QByteArray MembreteAntic(const QString& parTitol)
{
    // The calls write the stream in order: FiPropietats closes an object's properties and FiFills
    // its children. The label and the formula are therefore nested in the page, whose own FiFills
    // comes last.
    OldStreamWriter w;
    w.Objecte("TPlanaDisseny", "Membrete").Twips(0, 0, 11000, -1134).FiPropietats();
    w.Objecte("TETiqueta", "Titol").Twips(0, 0, 4000, -283).Llista("Cadenes", {parTitol}).FiPropietats().FiFills();
    // I_DOM_PRES here and I_LOC_IMP in the condition are old field names, which the transfer must
    // turn into I_DOMICIL and I_LOCALID.
    w.Objecte("TFormula", "Adreca").Twips(0, -300, 4000, -283).Text("Text", QStringLiteral("TXINI.I_DOM_PRES"));
    w.Llista("Condicion", {QStringLiteral("I_LOC_IMP <> ''")}).FiPropietats().FiFills();
    return w.FiFills().Bytes();
}

// The master archive of the 2018 tax program with the template of the companies' user lists.
void ArxiuMestre()
{
    // Only the SQL of this template matters: the old user list is given none like it, so finding
    // this text in the transferred list proves that it came from the archive.
    tLLDocument plantilla;
    auto* part = new tLLInforme(&plantilla);
    part->SQL = QStringLiteral("SELECT * FROM TXEMP ORDER BY E_NUMERO");
    const QString arxiu = CamiLocal(QStringLiteral("C:\\ZLINE72\\NN2018\\TXlrm.zip"));
    QDir().mkpath(QFileInfo(arxiu).absolutePath());
    // Python's zipfile writes the archive. With -c the arguments after the code start at
    // sys.argv[1], so the path is 1 and the definition is 2. The folder is made beforehand because
    // zipfile creates the file but not its folders.
    ProcesPython python;
    python.start(QStringLiteral("/usr/bin/python3"),
                 {QStringLiteral("-c"), QStringLiteral("import sys, zipfile\n"
                                                       "with zipfile.ZipFile(sys.argv[1], 'w') as z: z.writestr('tx_prog_lemp.docifr', sys.argv[2])"),
                  arxiu, QString::fromUtf8(TexteDocumentDefinicio(plantilla))});
    // A Python that does not start or takes over 30 seconds fails here, before its exit code is
    // read.
    ASSERT_TRUE(python.waitForFinished(30000));
    ASSERT_EQ(python.exitCode(), 0) << python.readAllStandardError().toStdString();
}

// Fills the installation in two passes: tables with empty memo fields are declared and written
// first, then OmpleMemos puts the binary designs into the rows that exist by then.
void DocumentsAntics()
{
    const QString arrel = QStringLiteral("C:\\VELTR\\");
    // Of these three only TXB11001 must arrive, renamed TXB11101. The memo list given for TXLRD
    // below has one entry per row, in this order.
    TaulaAntigaA(arrel, QStringLiteral("TXLRD.DBF"), {{"NOMBRE", 1, 20, 0}, {"INFORME", 16, 10, 0}},
                 {{"TXB11001", ""}, {"KVB00001", ""}, {"TXB19001", ""}});
    // LEMPlista must end as group TX_PROG_LEMP, name lista, user A, while LOTRotra must leave no
    // document. The condition is in the old syntax, in lower case and with "y" between its terms.
    TaulaAntigaA(arrel, QStringLiteral("TXLRU.DBF"),
                 {{"NOMBRE", 1, 40, 0}, {"INFORME", 16, 10, 0}, {"CONDICION", 1, 60, 0}, {"ACCESO", 1, 2, 0}},
                 {{"LEMPlista", "", "e_numero > 1 y e_baja = ''", "A2"}, {"LOTRotra", "", "", "B"}});
    TaulaAntiga("TXINC", "01", {{"I_CINFORME", 16, 10, 0}, {"I_CPAGINA", 16, 10, 0}, {"I_PPEMAIL", 16, 10, 0}}, {{"", "", ""}});
    EscriuTaulesAntigues();
    // Built on the 110's table and field so that the test can see both become the 111's.
    const QByteArray informe = InformeAntic(QStringLiteral("TX110.D_001"), QStringLiteral("tx110"));
    OmpleMemos(arrel, QStringLiteral("TXLRD"), {{{"INFORME", informe}}, {{"INFORME", informe}}, {{"INFORME", informe}}});
    const QByteArray llista = InformeAntic(QStringLiteral("E_NOMBRE"), QStringLiteral("txemp"));
    OmpleMemos(arrel, QStringLiteral("TXLRU"), {{{"INFORME", llista}}, {{"INFORME", llista}}});
    // This table belongs to the company, so it is in the data folder with the company's number in
    // its name, unlike the two above. The footer is plain RTF, not an object stream like the
    // pages.
    OmpleMemos(kDadesTraspas, QStringLiteral("TXINC01"),
               {{{"I_CINFORME", MembreteAntic(QStringLiteral("Primera"))},
                 {"I_CPAGINA", MembreteAntic(QStringLiteral("Siguientes"))},
                 {"I_PPEMAIL", "{\\rtf1\\ansi{\\fonttbl{\\f0 Arial;}}\\pard\\f0\\fs20 Un saludo del despacho\\par}"}}});
    ArxiuMestre();
}

// Reads one field of the transferred company's TXINI. The name goes into the SQL as it is, so it
// must be a column name; with no row the result is an empty string.
QString ValorTXINI(const Motor& parMotor, const char* parCamp)
{
    const QStringList files = FilesNoves(parMotor, "1", "2018", QStringLiteral("SELECT ") + QLatin1String(parCamp) + " FROM TXINI");
    return files.value(0);
}

// Runs one whole transfer and then reads the results back from the common database and the
// company's settings, loading each stored definition again instead of comparing its text.
void ComprovaDocuments(const Motor& parMotor)
{
    PreparaTraspas({{"01", "ALFA SL", "2018", "17.B"}}, DocumentsAntics);
    Traspas traspas;
    // The answers to the windows are set up before the run, because ExecutaTraspas returns only
    // when the transfer has ended.
    RespondreMissatgesTraspas(traspas);
    TriaEmpreses(traspas, {"01"}, QString());
    ASSERT_EQ(ExecutaTraspas(parMotor), 0);
    EXPECT_TRUE(NomesResumTraspas(traspas.Missatges, 1));

    const std::unique_ptr<tM72BD_Driver> driver = CreaDriverEngine(parMotor.Engine);
    DbConnection comuna;
    bool correcte = true;
    driver->Driver_ObraBDComu(parMotor.Servidor, QStringLiteral("TX"), comuna, correcte, false);
    ASSERT_TRUE(comuna.Connected());
    // The report of the old 110 is the 111's, under the name the reports read; the other module's
    // report and the refused summary are not there; the user list takes its template's SQL.
    EXPECT_EQ(FilesConsulta(comuna, "SELECT D_GRUPO, D_NOMBRE, D_ACCESO, D_USUARIO FROM DOCUMENTOS ORDER BY D_GRUPO", u'|'),
              (QStringList{"TX_PROG_LEMP|lista|V|A", "TXB111|TXB11101||"}));
    // Loads the definition stored for a group. It returns a value, so it can use EXPECT but not
    // ASSERT; the value is read only if Next found a row, and the callers check the number of
    // parts next.
    const auto document = [&](const char* parGrup) {
        const auto fila = comuna.Open(QStringLiteral("SELECT D_DOCUMENTO FROM DOCUMENTOS WHERE D_GRUPO='") + QLatin1String(parGrup)
                                      + u'\'');
        auto definicio = std::make_unique<tLLDocument>();
        EXPECT_TRUE(fila->Next() && CarregaDocumentDefinicio(*definicio, fila->Value(0).toString().toUtf8(), nullptr, true))
            << parGrup;
        return definicio;
    };
    const std::unique_ptr<tLLDocument> model111 = document("TXB111");
    ASSERT_EQ(model111->Parts().size(), 1);
    // The old design was on tx110, so this shows that the query was moved to the new table and not
    // only the formula.
    EXPECT_TRUE(model111->Parts().first()->SQL.contains(QLatin1String("FROM TX111"))) << model111->Parts().first()->SQL.toStdString();
    const QList<tLLFormula*> formules = model111->Parts().first()->Bandas()->fGetBanda(0)->Components<tLLFormula>();
    ASSERT_EQ(formules.size(), 1);
    EXPECT_EQ(formules.first()->Formula, QStringLiteral("TX111.D_001"));
    const std::unique_ptr<tLLDocument> llista = document("TX_PROG_LEMP");
    ASSERT_EQ(llista->Parts().size(), 1);
    EXPECT_EQ(llista->Parts().first()->SQL, QStringLiteral("SELECT * FROM TXEMP ORDER BY E_NUMERO"));
    // The old "e_numero > 1 y e_baja = ''" comes in upper case and with "y" turned into AND.
    EXPECT_EQ(llista->CondicionFiltroUsuario, QStringLiteral("E_NUMERO > 1 AND E_BAJA = ''"));
    EXPECT_TRUE(QFile::exists(CamiLocal(QStringLiteral("C:\\VELTR\\TXDOCUMENTOS.M72"))));

    // The letterhead: first and following pages with their conditions and the current fields.
    tLLDocument membrete;
    ASSERT_TRUE(CarregaDocumentDefinicio(membrete, ValorTXINI(parMotor, "I_MEMBRETE").toUtf8(), nullptr, true));
    // One part comes from I_CINFORME and the other from I_CPAGINA, in that order, which is why the
    // conditions below can be matched by index.
    ASSERT_EQ(membrete.Parts().size(), 2);
    const QStringList condicions{QStringLiteral("(PAGINA=1)"), QStringLiteral("(PAGINA>1)")};
    for (int i = 0; i < 2; ++i) {
        tLLBanda* banda = membrete.Parts().at(i)->Bandas()->fGetBanda(0);
        EXPECT_EQ(banda->FormulaCondicionImpresion, condicions.at(i));
        EXPECT_EQ(banda->TipoBanda, tLLTB_CabeceraPagina);
        const QList<tLLFormula*> adreca = banda->Components<tLLFormula>();
        ASSERT_EQ(adreca.size(), 1);
        EXPECT_EQ(adreca.first()->Formula, QStringLiteral("I_DOMICIL"));
        // The page's old condition must end on the address formula, with its field renamed.
        EXPECT_EQ(adreca.first()->FormulaCondicionImpresion, QStringLiteral("I_LOCALID <> ''"));
        EXPECT_TRUE(membrete.Parts().at(i)->SQL.isEmpty());
    }
    // The footer takes another shape from the letterhead: a merge object that holds a single RTF
    // text.
    tLLDocument peu;
    ASSERT_TRUE(CarregaDocumentDefinicio(peu, ValorTXINI(parMotor, "I_PIEEMAIL").toUtf8(), nullptr, true));
    const QList<tLLFusionRTF*> fusions = peu.Components<tLLFusionRTF>();
    ASSERT_EQ(fusions.size(), 1);
    const QList<tLLRTF*> textos = fusions.first()->Components<tLLRTF>();
    ASSERT_EQ(textos.size(), 1);
    EXPECT_EQ(textos.first()->Titulo, QStringLiteral("Pié eMail"));
    // Looks only for the sentence, so the RTF codes around it may differ from the old ones.
    EXPECT_TRUE(QString::fromUtf8(textos.first()->Texte()).contains(QStringLiteral("Un saludo del despacho")));
}

}  // namespace

TEST_F(TransferRunFirebird, ReportDesignsUserListsAndTheLetterheadCome) { ComprovaDocuments(motor_); }
TEST_F(TransferRunMariaDb, ReportDesignsUserListsAndTheLetterheadCome) { ComprovaDocuments(motor_); }
