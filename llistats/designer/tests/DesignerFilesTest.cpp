// The designer's document files: which file an import reads, a document exported and read
// back, files that are no document, old report files and their converted copy, and the
// verification of a report's expressions after a change.

#include "DesignerFiles.h"

#include "BarcodeItem.h"
#include "DocumentStorage.h"
#include "Llistats.Motor.Avaluador.h"
#include "Llistats.Motor.Document.h"
#include "Llistats.Motor.Informe.h"
#include "M72.Defs.TaulaTemporal.h"
#include "TextItems.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

namespace {

// ---- Which file an import reads

struct CasExtensio {
    // Fitxer is the name as chosen, SegonFiltre tells whether the second filter of the file choice
    // was active, and Llegit is the name that will really be opened.
    const char* Fitxer;
    bool SegonFiltre;
    const char* Llegit;
    tLLTipusFitxerDisseny Tipus;
};

class ExtensioImportacio : public ::testing::TestWithParam<CasExtensio> {};

TEST_P(ExtensioImportacio, DecidesTheKindAndTheName)
{
    const CasExtensio& cas = GetParam();
    // A known extension decides by itself, in any letter case, and the name stays as typed.
    // Otherwise the filter decides, and its extension is appended or replaces the unknown one:
    // informe.txt becomes informe.ifr under the second filter and informe.docifr under the first.
    const tLLFitxerDisseny fitxer = DecideixFitxerImportat(QString::fromUtf8(cas.Fitxer), cas.SegonFiltre);
    EXPECT_EQ(fitxer.Fitxer, QString::fromUtf8(cas.Llegit));
    EXPECT_EQ(fitxer.Tipus, cas.Tipus);
}

constexpr auto kDoc = tLLTipusFitxerDisseny::Document;
constexpr auto kIfr = tLLTipusFitxerDisseny::InformeAnterior;

// In the last row the dot belongs to the folder v2.0. Only the file name may be searched for an
// extension, or the path would be cut at the folder.
INSTANTIATE_TEST_SUITE_P(
    Taula, ExtensioImportacio,
    ::testing::Values(CasExtensio{"/datos/INFORME.IFR", false, "/datos/INFORME.IFR", kIfr},
                      CasExtensio{"/datos/informe.ifr", false, "/datos/informe.ifr", kIfr},
                      CasExtensio{"/datos/informe.Ifr", true, "/datos/informe.Ifr", kIfr},
                      CasExtensio{"/datos/informe.DOCIFR", true, "/datos/informe.DOCIFR", kDoc},
                      CasExtensio{"/datos/informe.docifr", false, "/datos/informe.docifr", kDoc},
                      CasExtensio{"/datos/informe", true, "/datos/informe.ifr", kIfr},
                      CasExtensio{"/datos/informe", false, "/datos/informe.docifr", kDoc},
                      CasExtensio{"/datos/informe.txt", true, "/datos/informe.ifr", kIfr},
                      CasExtensio{"/datos/informe.txt", false, "/datos/informe.docifr", kDoc},
                      CasExtensio{"/datos/v2.0/informe", true, "/datos/v2.0/informe.ifr", kIfr}));

TEST(NomsFitxers, ProposedNameAndMissingExtension)
{
    EXPECT_EQ(NomFitxerProposat(QString()), QStringLiteral("Documento.docifr"));
    // A name of blanks counts as no name and gets the default one.
    EXPECT_EQ(NomFitxerProposat(QStringLiteral("  ")), QStringLiteral("Documento.docifr"));
    EXPECT_EQ(NomFitxerProposat(QStringLiteral("TXEMLG01")), QStringLiteral("TXEMLG01.docifr"));
    EXPECT_EQ(NomFitxerProposat(QStringLiteral("TXEMLG01.docifr")), QStringLiteral("TXEMLG01.docifr"));
    EXPECT_EQ(AmbExtensio(QStringLiteral("/d/x"), QStringLiteral(".pdf")), QStringLiteral("/d/x.pdf"));
    // The extension is compared without regard to case, so x.PDF does not become x.PDF.pdf, and
    // its capitals are kept.
    EXPECT_EQ(AmbExtensio(QStringLiteral("/d/x.PDF"), QStringLiteral(".pdf")), QStringLiteral("/d/x.PDF"));
}

// ---- Export and import

// A report of one detail band with a label and a formula, a group and a page footer.
void ompleDocument(tLLDocument& parDocument, const QString& parTitol)
{
    // Creating the report with the document as parent is what makes it one of the document's
    // parts. The document owns it from then on.
    auto* informe = new tLLInforme(&parDocument);
    informe->SQL = QStringLiteral("SELECT * FROM CLI ORDER BY C_NUM");
    // The detail band comes with the new report and is only filled here, not added.
    tLLBanda* detall = informe->Bandas()->fGetBanda(0);
    detall->HeightCm = 0.6;
    auto* titol = new tLLEtiqueta(detall);
    titol->Textos << parTitol;
    titol->LeftCm = 1.25;
    titol->WidthCm = 8.5;
    auto* formula = new tLLFormula(detall);
    formula->Formula = QStringLiteral("C_NOMBRE");
    formula->LeftCm = 10;
    tLLGrupo* grup = informe->AfegeixGrup();
    grup->NombreGrupo = QStringLiteral("Grupo");
    grup->FormulaCambio = QStringLiteral("C_GRUPO");
    informe->AfegeixBanda(tLLTB_PiePagina)->HeightCm = 1;
}

QByteArray llegeix(const QString& parFitxer)
{
    QFile fitxer(parFitxer);
    // A file that cannot be opened and an empty file both give an empty array. Callers that
    // compare contents should first make sure that something was read.
    return fitxer.open(QIODevice::ReadOnly) ? fitxer.readAll() : QByteArray();
}

void escriu(const QString& parFitxer, const QByteArray& parText)
{
    QFile fitxer(parFitxer);
    // A fatal assertion needs a function returning void. It leaves only this helper, so the
    // calling test goes on after a failure. The file is closed, and its text written out, when
    // fitxer goes out of scope.
    ASSERT_TRUE(fitxer.open(QIODevice::WriteOnly));
    fitxer.write(parText);
}

// The files named like the converted copies of old reports, in the system's temporary folder.
QStringList copiesConvertides()
{
    // The temporary folder is shared and may hold files from elsewhere, so callers compare the
    // list from before with the one from after and do not expect it to be empty.
    return QDir(QDir::tempPath()).entryList({QStringLiteral("Q9T*.docifr")}, QDir::Files);
}

class FitxersDocument : public ::testing::Test {
protected:
    FitxersDocument()
    {
        ompleDocument(origen, QStringLiteral("Empresas"));
        ompleDocument(editat, QStringLiteral("Lo que habia"));
        // editat gets a second part while origen has one. An import that merged, or replaced only
        // the first part, would leave a wrong number of parts.
        new tLLInforme(&editat);
        // dir is declared before the other members and so exists when the path is built. The
        // folder is deleted with everything in it when the fixture goes.
        fitxer = dir.filePath(QStringLiteral("TXEMLG01.docifr"));
    }

    // Only the file is set. Letterhead mode, company letterheads and converter keep their defaults
    // until a test fills them in.
    tLLImportacioDocument importacio(const QString& parFitxer, bool parSegonFiltre = false) const
    {
        tLLImportacioDocument i;
        i.Fitxer = DecideixFitxerImportat(parFitxer, parSegonFiltre);
        return i;
    }

    QTemporaryDir dir;
    tLLDocument origen;
    tLLDocument editat;
    QString fitxer;
};

TEST_F(FitxersDocument, ExportedThenImportedByteForByte)
{
    QString error;
    ASSERT_TRUE(ExportaDocumentAFitxer(origen, fitxer, error)) << error.toStdString();
    const QByteArray exportat = llegeix(fitxer);
    ASSERT_FALSE(exportat.isEmpty());
    // The file holds the writer's bytes and nothing else, with no byte order mark or changed line
    // ends.
    EXPECT_EQ(exportat, TexteDocumentDefinicio(origen));
    EXPECT_TRUE(exportat.startsWith("object tLLDocument")) << exportat.left(40).toStdString();

    // The file's parts take the place of the two the document held, for a report document and
    // for a letterhead alike.
    for (tLLEditantMembrete mode : {tLLem_No, tLLem_MembreteLlistats}) {
        tLLDocument document;
        ompleDocument(document, QStringLiteral("Otro"));
        new tLLInforme(&document);
        tLLImportacioDocument i = importacio(fitxer);
        i.EditantMembrete = mode;
        ASSERT_EQ(ImportaDocumentDeFitxer(document, i, error), tLLResultatImportacio::Importat) << error.toStdString();
        // The document had two parts before the import, so a count of 1 shows that both were
        // removed.
        EXPECT_EQ(document.Parts().size(), 1) << mode;
        EXPECT_EQ(TexteDocumentDefinicio(document), exportat) << mode;
        // And exported again, the same bytes.
        const QString segon = dir.filePath(QStringLiteral("segon.docifr"));
        // Exporting what was imported must not drift, or a report passed back and forth would
        // change a little each time.
        ASSERT_TRUE(ExportaDocumentAFitxer(document, segon, error));
        EXPECT_EQ(llegeix(segon), exportat) << mode;
    }
}

TEST_F(FitxersDocument, ExportReplacesAFileAndReportsOneThatCannotBeCreated)
{
    // Filler of 100000 bytes is there first. If the export wrote over it without truncating, the
    // rest of the filler would follow the document's end.
    escriu(fitxer, QByteArray(100000, 'x'));
    QString error;
    ASSERT_TRUE(ExportaDocumentAFitxer(origen, fitxer, error));
    EXPECT_EQ(llegeix(fitxer), TexteDocumentDefinicio(origen));

    const QString dinsNoRes = dir.filePath(QStringLiteral("no/existe/TXEMLG01.docifr"));
    EXPECT_FALSE(ExportaDocumentAFitxer(origen, dinsNoRes, error));
    EXPECT_FALSE(error.isEmpty());
    // The export fails when the folder is missing and does not create the folders on the way.
    EXPECT_FALSE(QFileInfo::exists(dinsNoRes));
}

TEST_F(FitxersDocument, CompanyLetterheadsOnlyForAReportDocument)
{
    tLLDocument membrete;
    auto* informe = new tLLInforme(&membrete);
    auto* etiqueta = new tLLEtiqueta(informe->Bandas()->fGetBanda(0));
    etiqueta->Textos << QStringLiteral("ASESORIA PEREZ");
    QString error;
    ASSERT_TRUE(ExportaDocumentAFitxer(origen, fitxer, error));

    // The comparison adds 1 for each letterhead band of the first part. first() needs a document
    // with at least one part, so this may be called only after an import has succeeded.
    auto bandesMembrete = [](const tLLDocument& parDocument) {
        int n = 0;
        for (tLLBanda* banda : parDocument.Parts().first()->Bandas()->Llista())
            n += banda->TipoBanda == tLLTB_MembretePagina;
        return n;
    };
    for (tLLEditantMembrete mode : {tLLem_No, tLLem_MembreteLlistats}) {
        tLLDocument document;
        tLLImportacioDocument i = importacio(fitxer);
        i.EditantMembrete = mode;
        // The company letterheads are handed over as the text of a whole document, not as objects,
        // so membrete itself is not touched by the import.
        i.MembretesLlistes = TexteDocumentDefinicio(membrete);
        ASSERT_EQ(ImportaDocumentDeFitxer(document, i, error), tLLResultatImportacio::Importat);
        // ompleDocument adds no letterhead band, so the one counted comes from MembretesLlistes.
        // When a letterhead is itself being edited the same text is ignored, and the count stays
        // 0.
        EXPECT_EQ(bandesMembrete(document), mode == tLLem_No ? 1 : 0) << mode;
    }
}

TEST_F(FitxersDocument, AFileThatIsNoDocumentLeavesTheDocumentAsItWas)
{
    // Comparing the written text before and after covers the parts, bands and items at once, so a
    // partly applied import would show.
    const QByteArray abans = TexteDocumentDefinicio(editat);
    const QByteArray bo = TexteDocumentDefinicio(origen);
    struct Cas {
        const char* Nom;
        // Null and empty are different here: isNull() decides below whether the file is created at
        // all.
        QByteArray Contingut;  // null: the file does not exist
    };
    const QList<Cas> casos{
        {"missing", QByteArray()},
        {"unknown class", QByteArray("object tLLMalicioso\n  Valor = 1\nend\n")},
        {"binary", QByteArray("\x00\x01\x02PK\x03\x04 garbage", 18)},
        {"cut in half", bo.left(bo.size() / 2)},
    };
    for (const Cas& cas : casos) {
        // Every case gets the .docifr extension, so all of them go to the document reader and none
        // to the converter.
        const QString nom = dir.filePath(QString::fromUtf8(cas.Nom).replace(u' ', u'_') + QStringLiteral(".docifr"));
        if (!cas.Contingut.isNull())
            escriu(nom, cas.Contingut);
        QString error;
        // The same editat is used for all cases. The file has to be read completely before the old
        // parts are given up, as the text cut in half shows.
        EXPECT_EQ(ImportaDocumentDeFitxer(editat, importacio(nom), error), tLLResultatImportacio::NoLlegible)
            << cas.Nom;
        EXPECT_FALSE(error.isEmpty()) << cas.Nom;
        EXPECT_EQ(TexteDocumentDefinicio(editat), abans) << cas.Nom;
    }
}

TEST_F(FitxersDocument, OldReportFilesGoThroughAUniqueCopyThatIsAlwaysRemoved)
{
    const QByteArray convertit = TexteDocumentDefinicio(origen);
    const QByteArray abans = TexteDocumentDefinicio(editat);
    const QString ifr = dir.filePath(QStringLiteral("VIEJO.IFR"));
    escriu(ifr, "old report bytes");
    const QStringList copiesAbans = copiesConvertides();
    // The converter lambdas hold this by reference, so the last part of the test can expect
    // another name without a new factory.
    QString ifrEsperat = ifr;
    QString error;

    // Without the converter nothing changes and the user is told why.
    EXPECT_EQ(ImportaDocumentDeFitxer(editat, importacio(ifr), error), tLLResultatImportacio::SenseConvertidor);
    EXPECT_TRUE(error.contains(QStringLiteral("conversión"))) << error.toStdString();
    EXPECT_EQ(TexteDocumentDefinicio(editat), abans);

    // A converter that writes the document, one that fails half way and one that writes no document.
    QStringList copies;
    auto converteix = [&](const QByteArray& parEscriu, bool parResultat) {
        // parEscriu is captured by value because the converter runs after converteix has returned
        // and its parameter is gone. copies and ifrEsperat are locals of the test and outlive
        // every call, so references are enough.
        return [&copies, &ifrEsperat, parEscriu, parResultat](const QString& parIfr, const QString& parDocument, QString& parError) {
            EXPECT_EQ(parIfr, ifrEsperat);
            // The import chooses the name of the copy. Recording it here is how the test can later
            // check where the copy was and that it is gone.
            copies << parDocument;
            QFile sortida(parDocument);
            // A fatal assertion cannot be used in a lambda that returns bool. The file is closed
            // when sortida goes out of scope, before the import reads it.
            EXPECT_TRUE(sortida.open(QIODevice::WriteOnly | QIODevice::Truncate));
            sortida.write(parEscriu);
            if (!parResultat)
                parError = QStringLiteral("conversor: informe dañado");
            return parResultat;
        };
    };
    tLLImportacioDocument i = importacio(ifr);
    // The copy holds 30 bytes of a document when the converter reports failure. The returned value
    // decides, so the copy is not read and the result is ErrorConversio, not NoLlegible.
    i.Convertidor = converteix(convertit.left(30), false);
    EXPECT_EQ(ImportaDocumentDeFitxer(editat, i, error), tLLResultatImportacio::ErrorConversio);
    // The converter's own message reaches the user unchanged.
    EXPECT_EQ(error, QStringLiteral("conversor: informe dañado"));
    // Here the converter claims success, so the copy is read like any document file and refused by
    // the reader.
    i.Convertidor = converteix("not a document", true);
    EXPECT_EQ(ImportaDocumentDeFitxer(editat, i, error), tLLResultatImportacio::NoLlegible);
    EXPECT_EQ(TexteDocumentDefinicio(editat), abans);
    i.Convertidor = converteix(convertit, true);
    ASSERT_EQ(ImportaDocumentDeFitxer(editat, i, error), tLLResultatImportacio::Importat);
    // The old report's own bytes never matter in this test: the document ends up equal to what the
    // converter wrote.
    EXPECT_EQ(TexteDocumentDefinicio(editat), convertit);

    // Each run had its own copy in the temporary folder, never named after the document, and
    // none is left.
    ASSERT_EQ(copies.size(), 3);
    // The set drops duplicates, so a size of 3 means that no name was used twice.
    EXPECT_EQ(QSet<QString>(copies.begin(), copies.end()).size(), 3);
    for (const QString& copia : copies) {
        EXPECT_EQ(QFileInfo(copia).absolutePath(), QFileInfo(QDir::tempPath()).absoluteFilePath());
        EXPECT_TRUE(copia.endsWith(QLatin1String(".docifr")));
        // The first two runs failed and the third succeeded. The copy must be removed on each of
        // these ways out, not only after a good import.
        EXPECT_FALSE(QFileInfo::exists(copia)) << copia.toStdString();
    }
    EXPECT_EQ(copiesConvertides(), copiesAbans);

    // A name without extension under the second filter is an old report too.
    const QString senseExtensio = dir.filePath(QStringLiteral("VIEJO"));
    escriu(senseExtensio + QStringLiteral(".ifr"), "old");
    // The chosen name has no extension and no such file exists. The converter must be given the
    // completed name, VIEJO.ifr, which ifrEsperat now holds.
    i = importacio(senseExtensio, true);
    ifrEsperat = senseExtensio + QStringLiteral(".ifr");
    i.Convertidor = converteix(convertit, true);
    EXPECT_EQ(ImportaDocumentDeFitxer(editat, i, error), tLLResultatImportacio::Importat);
    EXPECT_EQ(copies.size(), 4);
}

// ---- Verification of expressions

double mevaFuncio(TXprArguments, int)
{
    // Together with MIVAR = 7 this gives the 49 expected from MIFUNCION() + MIVAR.
    return 42;
}

double funcioVella(TXprArguments, int)
{
    return -1;
}

class Verificacio : public ::testing::Test {
protected:
    Verificacio()
    {
        // The connection must be open before the script creates and fills the table. db is
        // declared before document, so the report is destroyed first and the connection last.
        db.Connect();
        db.ExecuteScript(QStringLiteral("CREATE TABLE CLI (C_NUM INTEGER, C_NOMBRE VARCHAR(40), C_GRUPO VARCHAR(10));\n"
                                        "INSERT INTO CLI VALUES (1, 'Ana', 'A');\n"
                                        "INSERT INTO CLI VALUES (2, 'Luis', 'B');\n"));
        informe = new tLLInforme(&document);
        informe->SQL = QStringLiteral("SELECT * FROM CLI ORDER BY C_NUM");
        detall = informe->Bandas()->fGetBanda(0);
    }

    // The formula belongs to the detail band, which is how the verification reaches it. It is not
    // compiled here, so its number means nothing until the report is started or verified.
    tLLFormula* formula(const QString& parText, tLLTipoCampoFormula parTipus = tLLtcpCaracter)
    {
        auto* f = new tLLFormula(detall);
        f->Formula = parText;
        f->TipoCampo = parTipus;
        return f;
    }

    QVariant valor(int parNum)
    {
        // Avalua computes the expression on the current row and Resultat fetches the value, in
        // that order. The evaluator must exist and the number must not be -1, so tests check the
        // number before they call this.
        informe->Avaluador->Avalua(parNum);
        return informe->Avaluador->Resultat(parNum);
    }

    QString prototip(const QString& parFuncio)
    {
        const int index = informe->Avaluador->Functions().IndexOf(parFuncio);
        // An unknown name gives an empty string instead of an access at index -1. For a known one,
        // the start of the prototype tells whether it is a field, a formula, a report object or a
        // function of the user.
        return index < 0 ? QString() : informe->Avaluador->Functions().GetFunctionClass(index)->Prototype();
    }

    tM72ConnexioTemporal db;
    tLLDocument document;
    tLLInforme* informe = nullptr;
    tLLBanda* detall = nullptr;
};

TEST_F(Verificacio, RebuildsTheEvaluatorAndCompilesEveryExpression)
{
    tLLFormula* nom = formula(QStringLiteral("C_NOMBRE"));
    tLLFormula* dolenta = formula(QStringLiteral("C_NOMBRE +* )("));
    tLLFormula* doble = formula(QStringLiteral("C_NUM * 2"), tLLtcpNumerico);
    // The start of the report registers this formula as ANTIGUO. The later change of name makes
    // that entry outdated, and DOBLE is not known to the old evaluator.
    doble->Identificador = QStringLiteral("ANTIGUO");
    // This compiles only if the functions are registered again under the current identifiers
    // before the expressions are compiled.
    tLLFormula* usaDoble = formula(QStringLiteral("DOBLE + 1"), tLLtcpNumerico);
    tLLFormula* usuari = formula(QStringLiteral("MIFUNCION() + MIVAR"), tLLtcpNumerico);
    tLLFormula* buida = formula(QString());
    nom->FormulaCondicionImpresion = QStringLiteral("C_NUM > 0");
    // The expression lacks its second operand. It shows that one bad expression of an item does
    // not stop its others, since the print condition above it is valid.
    nom->ValorInicialSuma = QStringLiteral("C_NUM +");
    // Any value other than -1 will do, because the verification has to reset it.
    nom->fHintAPreviewCacheNumTaula = 5;
    auto* barres = new tLLCodigoBarras(detall);
    barres->Formula = QStringLiteral("C_NOMBRE");
    tLLGrupo* grup = informe->AfegeixGrup();
    grup->FormulaCambio = QStringLiteral("C_GRUPO");
    detall->FormulaCondicionImpresion = QStringLiteral("NoExiste()");
    detall->FormulaNumeroReimpresiones = QStringLiteral("1");

    // Started for the preview as the designer starts a report it shows, on its first row.
    ASSERT_TRUE(informe->InicialitzaImprimirInforme(&db, tM72Opcions(), tLLTDIPreview, nullptr, nullptr, nullptr,
                                                    nullptr));
    // Values are read from the current row, so a row must be reached before valor() can give
    // "Ana".
    ASSERT_TRUE(informe->fSalta(tLLS_Primer)) << informe->UltimError.toStdString();
    // The verification frees this evaluator. The reference may be used up to that call and not
    // after it.
    tLLAvaluador& vell = *informe->Avaluador;
    ASSERT_GE(vell.Functions().IndexOf(QStringLiteral("ANTIGUO")), 0);
    // A function and a variable the user's program added, and a field that is gone.
    TFunctionRecord registre;
    registre.Name = QStringLiteral("MIFUNCION");
    registre.Prototype = QStringLiteral("Usuario|MIFUNCION()");
    registre.ResultType = rdtDouble;
    registre.RFunctionAddr = mevaFuncio;
    vell.Functions().Add(registre);
    // Variables have to be carried over to the new evaluator as well as functions, or MIFUNCION()
    // + MIVAR would no longer compile.
    vell.AfegeixVariable(QStringLiteral("MIVAR"), qint32(7));
    registre.Name = QStringLiteral("CAMPO_VIEJO");
    // The prototype marks this as a field function, though CLI has no such column. Functions with
    // a field or formula mark are built anew from the report, not copied, so this one must vanish.
    registre.Prototype = QStringLiteral("#P#ID_CAMPO:1234");
    registre.RFunctionAddr = funcioVella;
    vell.Functions().Add(registre);
    // The number is valid in the old evaluator only. Kept after the rebuild, it would point to
    // nothing or to some other expression.
    barres->Formula_NumExpressio = vell.Compila(QStringLiteral("C_NUM"));
    // The formula is renamed after it was registered.
    doble->Identificador = QStringLiteral("DOBLE");

    // The order inside matters: the new evaluator needs its fields, formulas and the user's
    // additions before the first expression is compiled.
    VerificaExpressionsCorrectes(*informe);

    // -1 marks an expression that cannot be used. A broken one gets it without stopping those that
    // follow.
    EXPECT_EQ(dolenta->Formula_NumExpressio, -1);
    ASSERT_GE(nom->Formula_NumExpressio, 0);
    EXPECT_EQ(valor(nom->Formula_NumExpressio).toString(), QStringLiteral("Ana"));
    ASSERT_GE(usuari->Formula_NumExpressio, 0);
    // 42 + 7 = 49 shows that function and variable came across working, not just with their names.
    EXPECT_DOUBLE_EQ(valor(usuari->Formula_NumExpressio).toDouble(), 49);
    ASSERT_GE(usaDoble->Formula_NumExpressio, 0);
    // An empty expression gets the same -1 as a broken one, so the number alone does not tell them
    // apart.
    EXPECT_EQ(buida->Formula_NumExpressio, -1);
    EXPECT_GE(nom->FormulaCondicionImpresion_NumExpressio, 0);
    EXPECT_EQ(nom->ValorInicialSuma_NumExpressio, -1);
    EXPECT_EQ(nom->fHintAPreviewCacheNumTaula, -1);
    EXPECT_GE(grup->Formula_NumExpressio, 0);
    // The band's two expressions are handled one by one: the unknown function gives -1 while the
    // number of reprints beside it compiles.
    EXPECT_EQ(detall->FormulaCondicionImpresion_NumExpressio, -1);
    EXPECT_GE(detall->FormulaNumeroReimpresiones_NumExpressio, 0);
    // A number of the freed evaluator is never kept.
    EXPECT_EQ(barres->Formula_NumExpressio, -1);

    // Field and formula functions are those of now, the others came across.
    EXPECT_TRUE(prototip(QStringLiteral("C_NOMBRE")).startsWith(QLatin1String("#P#ID_CAMPO:")));
    // DOBLE is present and ANTIGUO gone, so the formula is listed once, under its present name.
    EXPECT_TRUE(prototip(QStringLiteral("DOBLE")).startsWith(QLatin1String("#P#ID_FORMULA:")));
    EXPECT_TRUE(prototip(QStringLiteral("ANTIGUO")).isEmpty());
    EXPECT_TRUE(prototip(QStringLiteral("CAMPO_VIEJO")).isEmpty());
    EXPECT_EQ(prototip(QStringLiteral("MIFUNCION")), QStringLiteral("Usuario|MIFUNCION()"));
    EXPECT_TRUE(prototip(QStringLiteral("Pagina")).startsWith(QLatin1String("#P#ID_OBJREF:")));

    // The report goes on printing with it.
    EXPECT_TRUE(informe->fSalta(tLLS_Seguent));
    // The number is the one from before the move, and the result is now the second row's. The new
    // evaluator follows the running data and needs no new compilation for each row.
    EXPECT_EQ(valor(nom->Formula_NumExpressio).toString(), QStringLiteral("Luis"));
    informe->FinalitzaImprimirInforme();
}

TEST_F(Verificacio, AReportNeverStartedAndOtherComponents)
{
    tLLFormula* pagina = formula(QStringLiteral("Pagina()"), tLLtcpNumerico);
    // The cast selects the overload for any component. A band is not a report, so nothing is done,
    // not even for the report that holds it.
    VerificaExpressionsCorrectes(static_cast<QObject*>(detall));
    EXPECT_FALSE(informe->Avaluador);
    VerificaExpressionsCorrectes(static_cast<QObject*>(informe));
    // Verification creates the evaluator itself when the report was never started, so a report can
    // be checked without a connection or data.
    ASSERT_TRUE(informe->Avaluador);
    // Pagina() refers to the report and to no field, so it compiles although no query has been
    // opened.
    EXPECT_GE(pagina->Formula_NumExpressio, 0);
}

}  // namespace
