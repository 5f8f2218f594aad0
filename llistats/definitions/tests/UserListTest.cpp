// User lists on the tax company of each engine: the marks of a condition become questions and
// then SQL on the answers, a list run reads only the rows asked for, and the properties dialog
// stores, renames and refuses lists.

#include "DocumentStorage.h"
#include "EmpresaTXFixture.h"
#include "Llistats.Motor.Document.h"
#include "M72.FinestresDef.LlistaProgUsuari.h"
#include "M72.GLOB.h"
#include "Printers.h"
#include "ReportRender.h"
#include "ReportTestDocuments.h"
#include "TextItems.h"

#include <QPdfDocument>
#include <QTemporaryDir>

namespace {

// Leaves the user list group empty and three known companies in place before each test, so that
// stored rows and printed names can be compared exactly.
class UserListTest : public EmpresaTXTest {
protected:
    void SetUp() override
    {
        EmpresaTXTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        if (!context->ConnexioComuLlistats())
            context->ObraBDComu();
        // A fatal failure here keeps the test body from running, so Comu() can dereference the
        // connection without a test of its own.
        ASSERT_NE(context->ConnexioComuLlistats(), nullptr);
        Comu().ExecSQL(QStringLiteral("DELETE FROM DOCUMENTOS WHERE D_GRUPO='TX_PROG_LEMP'"));
        // An earlier test may have left the companies, so they are created only when none is
        // there. The list run looks for their names, such as "Empresa 4302", in its PDF.
        if (Compta(QStringLiteral("SELECT COUNT(*) FROM TXEMP WHERE E_NUMERO BETWEEN 4301 AND 4303")) == 0)
            for (int n : {4301, 4302, 4303})
                CreaEmpresa(n, DbParams({{QStringLiteral("E_NOMBRE"), QStringLiteral("Empresa %1").arg(n)}}));
    }
    DbConnection& Comu() { return *context->ConnexioComuLlistats(); }

    static QStringList Noms(const tM72LisrDefArrayObjecteFormulari& parObjectes)
    {
        QStringList noms;
        for (const auto& objecte : parObjectes)
            noms << objecte.Name;
        return noms;
    }
};

TEST_P(UserListTest, MarksBecomeNumberedQuestionsAndAnswersBecomeConditions)
{
    tM72LISRDefProgramablesUsuari definicio;
    tM72Opcions constants;
    constants.fPosaValorOpcio(QStringLiteral("{LTGprog_titulo}"), QStringLiteral("Mis empresas"));
    constants.fPosaValorOpcio(QStringLiteral("{LTGprog_kCondiciones}"), QStringLiteral("E_NOMBRE? AND E_NUMERO??"));
    const auto objectes = definicio.DefineixPreguntes(context, constants);
    EXPECT_EQ(Noms(objectes), (QStringList{"", "_PREGUSU1_", "_PREGUSU2_", "_PREGUSU3_"}));
    EXPECT_EQ(objectes[0].TexteLabelSenseTag, "Mis empresas");

    struct Cas {
        QString Condicio;
        tM72Opcions Respostes;
        QString Esperat;
    };
    // A question left empty becomes (1=1), which keeps the AND around it valid, and a missing
    // upper limit leaves just the >= part. A single "?" compares the text field with LIKE and the
    // number with "=". The answers stay as [name] references, not as values in the SQL. The
    // unknown table uses up no number: the next field still gets _PREGUSU1_.
    const Cas casos[] = {
        {"E_NOMBRE? AND E_NUMERO??", DbParams({{"_PREGUSU1_", QString()}, {"_PREGUSU2_", 4302}}),
         "((1=1) AND ((E_NUMERO>=[_PREGUSU2_])))"},
        {"E_NOMBRE? AND E_NUMERO??", DbParams({{"_PREGUSU1_", "Emp%"}, {"_PREGUSU2_", 1}, {"_PREGUSU3_", 9}}),
         "((E_NOMBRE LIKE [_PREGUSU1_]) AND ((E_NUMERO>=[_PREGUSU2_]) AND (E_NUMERO<=[_PREGUSU3_])))"},
        {"TXEMP.E_NUMERO?", DbParams({{"_PREGUSU1_", 7}}), "((E_NUMERO=[_PREGUSU1_]))"},
        // A table the context does not have takes no question.
        {"OTRA.E_NUMERO? AND E_NUMERO?", DbParams({{"_PREGUSU1_", 7}}), "((1=1) AND (E_NUMERO=[_PREGUSU1_]))"},
        {"E_NUMERO>5", {}, "(E_NUMERO>5)"},
        {"", {}, "(1=1)"},
    };
    for (const Cas& cas : casos) {
        // The rewriting may add options, so it works on a copy of the constant case.
        tM72Opcions opcions = cas.Respostes;
        EXPECT_EQ(tM72LISRDefProgramablesUsuari::ReescriuCondicio(context, cas.Condicio, opcions), cas.Esperat)
            << cas.Condicio.toStdString();
    }
}

TEST_P(UserListTest, LabelCopyAndFreeQuestionsSetTheirOptions)
{
    tM72LISRDefProgramablesUsuari definicio;
    tM72Opcions constants;
    constants.fPosaValorOpcio(QStringLiteral("{LTGprog_kCondiciones}"), QStringLiteral("?? AND ?! AND !? AND MI_CLIENTE#"));
    const auto objectes = definicio.DefineixPreguntes(context, constants);
    ASSERT_EQ(Noms(objectes), (QStringList{"", "_PREGUSU1_", "_PREGUSU2_", "_PREGUSU3_", "_PREGUSU4_", "_PREGUSU5_"}));
    EXPECT_EQ(objectes[1].Tag, 1712);
    EXPECT_EQ(objectes[2].Tag, 1713);
    EXPECT_EQ(objectes[3].Tag, 1711);
    EXPECT_EQ(objectes[4].Tag, 1714);
    // The label shows the underscore as a space, but the option set from the answer keeps the name
    // MI_CLIENTE.
    EXPECT_EQ(objectes[5].TexteLabelSenseTag, "MI CLIENTE");

    const QString condicio = QStringLiteral("?? AND ?! AND !? AND MI_CLIENTE#");
    // Row 1 and column 1 are the normal start of a label sheet and set no option; the answers 3
    // and 2 further down set both.
    tM72Opcions uns = DbParams({{"_PREGUSU1_", 1}, {"_PREGUSU2_", 1}, {"_PREGUSU3_", 2}, {"_PREGUSU4_", 3},
                                {"_PREGUSU5_", "Ana"}});
    // Starting at -1 shows that the call really wrote the 2 of the third answer and the 3 of the
    // fourth.
    int etiquetes = -1, copies = -1;
    // None of these marks filters rows, so each becomes (1=1) in the condition and its answer
    // leaves through the options or the two counters.
    EXPECT_EQ(tM72LISRDefProgramablesUsuari::ReescriuCondicio(context, condicio, uns, &etiquetes, &copies),
              "( (1=1)  AND  (1=1)  AND  (1=1)  AND  (1=1) )");
    EXPECT_FALSE(uns.ExisteixOpcio(QStringLiteral("Etiquetas_Primera_Fila")));
    EXPECT_FALSE(uns.ExisteixOpcio(QStringLiteral("Etiquetas_Primera_Columna")));
    EXPECT_EQ(etiquetes, 2);
    EXPECT_EQ(copies, 3);
    EXPECT_EQ(uns.fBuscaValorOpcio(QStringLiteral("MI_CLIENTE")).toString(), "Ana");
    tM72Opcions altres = DbParams({{"_PREGUSU1_", 3}, {"_PREGUSU2_", 2}});
    tM72LISRDefProgramablesUsuari::ReescriuCondicio(context, QStringLiteral("??"), altres);
    EXPECT_EQ(altres.fBuscaValorOpcio(QStringLiteral("Etiquetas_Primera_Fila")).toInt(), 3);
    EXPECT_EQ(altres.fBuscaValorOpcio(QStringLiteral("Etiquetas_Primera_Columna")).toInt(), 2);
}

TEST_P(UserListTest, AListRunReadsOnlyTheRowsItsAnswersAskFor)
{
    RegistraExportacionsRender();
    // The hooks are shared by the whole program: the ones in place are kept and put back right
    // after the run, before an assertion can end the test.
    const tM72HooksLlista abans = HooksLlista();
    tM72HooksLlista hooks;
    hooks.DonaLlistatMaster = [](const QString& parNom) -> QByteArray {
        if (parNom != QLatin1String("TX_PROG_LEMP"))
            return {};
        // BETWEEN confines the report to the test companies, and the mark takes the rewritten
        // condition. With only the first answer, 4302, that is E_NUMERO>=4302, so 4302 and 4303
        // print and 4301 does not.
        return DocumentEmpreses(QStringLiteral("E_NUMERO BETWEEN 4301 AND 4303 AND [expresion_preguntas]"));
    };
    PosaHooksLlista(hooks);
    // Declared before the PDF document, so it is destroyed after it and the folder goes once the
    // file is closed.
    QTemporaryDir carpeta;
    tM72Opcions opcions;
    opcions.fPosaValorOpcio(QStringLiteral("NombreDocumento"), QStringLiteral("TX_PROG_LEMP"));
    opcions.fPosaValorOpcio(QStringLiteral("{LTGprog_kCondiciones}"), QStringLiteral("E_NUMERO??"));
    opcions.fPosaValorOpcio(QStringLiteral("_PREGUSU1_"), 4302);
    opcions.fPosaValorOpcio(QStringLiteral("{NombreFicheroExportacion}"), carpeta.filePath(QStringLiteral("l.pdf")));
    tM72DestiLlista desti = tM72DestiLlistaExporta;
    tM72LISRDefProgramablesUsuari().ExecutaDocument(desti, opcions);
    PosaHooksLlista(abans);
    // The run writes into the caller's options: it turns off the preview's button to define the
    // list and sets NSERIE.
    EXPECT_EQ(opcions.fBuscaValorOpcio(QStringLiteral("{PreviewBotonDefinirListaDesactivado}")).toString(), "S");
    EXPECT_EQ(opcions.fBuscaValorOpcio(QStringLiteral("NSERIE")).toString(), "_");
    QPdfDocument pdf;
    ASSERT_EQ(pdf.load(carpeta.filePath(QStringLiteral("l.pdf"))), QPdfDocument::Error::None);
    const QString text = pdf.getAllText(0).text();
    EXPECT_FALSE(text.contains(QStringLiteral("Empresa 4301"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("Empresa 4302")));
    EXPECT_TRUE(text.contains(QStringLiteral("Empresa 4303")));
}

TEST_P(UserListTest, ThePropertiesDialogStoresRenamesAndRefusesLists)
{
    const tM72HooksLlista abans = HooksLlista();
    tM72HooksLlista hooks;
    // No master document is available here, yet the new list must still be stored.
    hooks.DonaLlistatMaster = [](const QString&) { return QByteArray(); };
    PosaHooksLlista(hooks);
    QList<int> missatges;
    // Each call uses a new dialog. The constants given to DefineixPreguntes say which list is
    // edited and whether it is new; the answers reach ExecutaProces afterwards, as when a user
    // accepts the dialog.
    auto executa = [&](const QString& parNom, bool parNou, bool parMaster, const QString& parOriginal) {
        tM72DefDialegProgramablesUsuari dialeg;
        dialeg.MissatgeText = [&](int parText) { missatges << parText; };
        tM72Opcions constants = DbParams({{"tipo", "L"}, {"grupo", "EMP"}, {"nombre_listado_original", parOriginal},
                                          {"es_nuevo", parNou ? "S" : "N"}, {"es_master", parMaster ? "1" : "0"}});
        dialeg.DefineixPreguntes(context, constants);
        tM72ParemetresProces parametres;
        parametres.Thread = context;
        parametres.Opcions = DbParams({{"Nombre", parNom}, {"Acceso", "V"}, {"PreguntaCondic", "E_NUMERO??"}});
        dialeg.ExecutaProces(parametres);
        return parametres.Resultat;
    };
    // A refused name returns to the questions and leaves one message: 1739 for "Master de prueba",
    // 1736 for the blank name and 1734 for the second "O'Neil". The accepted call adds none.
    EXPECT_EQ(executa(QStringLiteral("Master de prueba"), true, true, QString()), rp_ContinuaPreguntes);
    EXPECT_EQ(executa(QStringLiteral("  "), true, true, QString()), rp_ContinuaPreguntes);
    EXPECT_EQ(executa(QStringLiteral("O'Neil"), true, true, QString()), rp_Ok);
    EXPECT_EQ(executa(QStringLiteral("O'Neil"), true, true, QString()), rp_ContinuaPreguntes);
    EXPECT_EQ(missatges, (QList<int>{1739, 1736, 1734}));
    // With es_nuevo at "N" the original name finds the row to change, here one with a quote in it.
    EXPECT_EQ(executa(QStringLiteral("Renombrada"), false, false, QStringLiteral("O'Neil")), rp_Ok);
    PosaHooksLlista(abans);
    auto fila = Comu().Open(QStringLiteral("SELECT D_NOMBRE, D_ACCESO, D_USUARIO, D_DOCUMENTO FROM DOCUMENTOS "
                                           "WHERE D_GRUPO='TX_PROG_LEMP'"));
    ASSERT_TRUE(fila->Next());
    // Text columns may come padded with blanks, hence the trim.
    EXPECT_EQ(fila->Value(0).toString().trimmed(), "Renombrada");
    EXPECT_EQ(fila->Value(1).toString(), "V");
    EXPECT_EQ(fila->Value(2).toString().trimmed(), "PROVES");
    // The condition is kept inside the document text itself.
    EXPECT_TRUE(fila->Value(3).toString().contains(QStringLiteral("E_NUMERO??")));
    // A second row would mean that a refused call stored something or that the rename made a copy.
    EXPECT_FALSE(fila->Next());
}

INSTANTIATE_TEST_SUITE_P(Engines, UserListTest, ::testing::Values(te_FireBird, te_MySql), NomEngine);

}  // namespace
