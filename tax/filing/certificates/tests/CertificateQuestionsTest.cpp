// The certificates' questions: their texts, the two selections and a document that ships.

#include "Certificate180.h"
#include "Certificate184.h"
#include "Certificate190.h"
#include "Certificate193.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

namespace {

TEST(PreguntesCertificat, EachCertificateAsksItsSelectionCompanyAndPayeeAndRunsAShippedDocument)
{
    // What one certificate should ask: the tag of its title, the letter that selects by payee, the
    // name of its payee question, its document and the type of its company question.
    struct Cas {
        std::unique_ptr<tM72LISRDef> Definicio;
        int Text;
        QString PerPerceptor, Pregunta, Document;
        tM72PregTipus Empresa;
    };
    Cas casos[] = {{std::make_unique<tTXCR180F>(), 42800, "P", "NifPerceptor", "TXCR18001", tM72PregTXEmpresa180},
                   {std::make_unique<tTXCR190F>(), 42700, "T", "Nif", "TXCR19001", tM72PregTXEmpresa190},
                   {std::make_unique<tTXCR193F>(), 42900, "P", "NifPerceptor", "TXCR19301", tM72PregTXEmpresa193},
                   {std::make_unique<tTXCR184F>(), 43700, "M", "NifMiembro", "TXCR18401", tM72PregTXEmpresa184}};
    for (Cas& cas : casos) {
        const tM72LisrDefArrayObjecteFormulari p = cas.Definicio->DefineixPreguntes(nullptr);
        // The size check stops the test before the fixed indexes 0 to 5 are read.
        ASSERT_EQ(p.size(), 6) << cas.Text;
        EXPECT_EQ(p[0].Tag, cas.Text);
        EXPECT_EQ(p[1].Name, "Seleccion");
        // The letters follow the order of the choices: index 0 is E and shows the company
        // question, index 1 is the payee letter and shows the payee question, so one of the two is
        // asked at a time.
        EXPECT_EQ(p[1].ValorsResultatRadiooCombo, "E$" + cas.PerPerceptor);
        EXPECT_EQ(p[2].Name, "NumeroEmpresa");
        EXPECT_EQ(p[2].TipusPreg, cas.Empresa);
        EXPECT_EQ(p[2].FormulaVisible, "Seleccion.itemindex=0");
        EXPECT_EQ(p[3].Name, cas.Pregunta);
        EXPECT_EQ(p[3].FormulaVisible, "Seleccion.itemindex=1");
        EXPECT_EQ(p[4].Name, "{Pautado}");
        EXPECT_EQ(p[5].CalculNomInforme, cas.Document);
        // The file bears the document's name in lower case: TXCR18001 is looked up as
        // txcr18001.docifr.
        EXPECT_TRUE(QFile::exists(QDir(QStringLiteral(TAXORA_MASTERS_DIR)).filePath(cas.Document.toLower() + ".docifr")))
            << cas.Document.toStdString();
    }
}

}  // namespace
