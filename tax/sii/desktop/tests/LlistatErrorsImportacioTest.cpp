// The SII import's error list (document "SIIERROR") printed to PDF and read
// back.

#include "DocumentsMaster.h"
#include "ReportRender.h"
#include "SII.Dialegs.Importacio.Errors.h"

#include <QDir>
#include <QImage>
#include <QPdfDocument>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// The print hooks are global to the process, so the fixture swaps in its own for the length of a
// test and puts the earlier ones back. Whatever the hooks report while printing is collected in
// fErrors, which the tests print when an assertion fails and expect to be empty at the end.
class LlistatErrorsImportacioSII : public ::testing::Test {
protected:
  void SetUp() override {
    RegistraExportacionsRender();
    // The hooks in force have to be read before they are replaced, or TearDown would have nothing
    // to restore.
    fAbans = HooksLlista();
    PosaHooksLlista(HooksDocumentsMaster(fErrors));
  }
  void TearDown() override { PosaHooksLlista(fAbans); }
  QString Imprimeix(const tSIIErrorsImportacio &parErrors) {
    // The counter goes up before it is used, so the first print in a test writes siierror1.pdf and
    // the second siierror2.pdf, and a second list can't be mistaken for the first.
    const QString fitxer =
        fCarpeta.filePath(QStringLiteral("siierror%1.pdf").arg(++fNumero));
    tM72Opcions opcions;
    opcions.fPosaValorOpcio("{NombreFicheroExportacion}", fitxer);
    opcions.fPosaValorOpcio("{TipoExportacion}", int(tLLTDIExportPDF));
    opcions.fPosaValorOpcio("{MembreteEnBlanco}", "S");
    TSIIImportacioError::MostraLlistatErrors(parErrors, tM72DestiLlistaExporta,
                                             opcions);
    // The path is returned whether or not a file was written; NoReportsPrintNothing relies on
    // this.
    return fitxer;
  }
  tM72HooksLlista fAbans;
  QStringList fErrors;
  QTemporaryDir fCarpeta;
  int fNumero = 0;
};

TEST_F(LlistatErrorsImportacioSII, TheListPrintsEveryReportInOrder) {
  tSIIErrorsImportacio errors;
  errors.Grava("A", "0 FE 2017/12", QStringLiteral("Factura ya importada"));
  errors.Grava("A", "0 FE 2017/12",
               QStringLiteral("Factura ya importada")); // kept once
  errors.Grava("B", "PROV-77", QStringLiteral("NIF del proveedor incorrecto"));
  errors.Grava("D", "0 B12345678", QStringLiteral("Cobro en metálico sin NIF"));
  // Four calls to Grava leave three entries, because the second repeats the type, number and text
  // of the first.
  ASSERT_EQ(errors.Files().size(), 3);

  QPdfDocument pdf;
  ASSERT_EQ(pdf.load(Imprimeix(errors)), QPdfDocument::Error::None)
      << fErrors.join(u'\n').toStdString();
  ASSERT_EQ(pdf.pageCount(), 1);
  const QString text = pdf.getAllText(0).text();
  // Saving a picture of the page is optional: it happens when the variable names a folder, and no
  // assertion depends on it.
  const QString captures = qEnvironmentVariable("TAXORA_CAPTURE_DIR");
  if (!captures.isEmpty())
    pdf.render(0, QSize(1240, 1754))
        .save(QDir(captures).filePath(QStringLiteral("SIIERROR.png")));
  EXPECT_TRUE(text.contains(QStringLiteral("Errores de la importación SII")))
      << text.toStdString();
  // The invoice recorded as "0 FE 2017/12" prints without its leading "0 " and inner space, while
  // the cash entry checked below keeps its "0 ".
  EXPECT_TRUE(text.contains(QStringLiteral("FE2017/12"))) << text.toStdString();
  EXPECT_EQ(text.count(QStringLiteral("Factura ya importada")), 1)
      << text.toStdString();
  EXPECT_TRUE(text.contains(QStringLiteral("0 B12345678")))
      << text.toStdString(); // cash: as it came
  EXPECT_TRUE(text.contains(QStringLiteral("Cobro en metálico sin NIF")))
      << text.toStdString();
  // indexOf gives -1 for text that is absent, so a missing PROV-77 fails here instead of passing
  // unnoticed.
  EXPECT_LT(text.indexOf(QStringLiteral("FE2017/12")),
            text.indexOf(QStringLiteral("PROV-77")));
  EXPECT_LT(text.indexOf(QStringLiteral("PROV-77")),
            text.indexOf(QStringLiteral("0 B12345678")));

  // A second run lists its own reports only: each has a fresh table.
  tSIIErrorsImportacio segona;
  segona.Grava("E", "PAGO-1", QStringLiteral("Pago sin factura"));
  QPdfDocument pdf2;
  ASSERT_EQ(pdf2.load(Imprimeix(segona)), QPdfDocument::Error::None)
      << fErrors.join(u'\n').toStdString();
  const QString text2 = pdf2.getAllText(0).text();
  EXPECT_TRUE(text2.contains(QStringLiteral("PAGO-1"))) << text2.toStdString();
  EXPECT_FALSE(text2.contains(QStringLiteral("PROV-77")))
      << text2.toStdString();
  EXPECT_TRUE(fErrors.isEmpty()) << fErrors.join(u'\n').toStdString();
}

TEST_F(LlistatErrorsImportacioSII, NoReportsPrintNothing) {
  // An empty list must end quietly: no PDF at the returned path and no error reported.
  const QString fitxer = Imprimeix(tSIIErrorsImportacio());
  EXPECT_FALSE(QFile::exists(fitxer));
  EXPECT_TRUE(fErrors.isEmpty()) << fErrors.join(u'\n').toStdString();
}

TEST_F(LlistatErrorsImportacioSII, TheTableHoldsOneRowPerReport) {
  tSIIErrorsImportacio errors;
  errors.Grava("A", "F1", QStringLiteral("uno"));
  errors.Grava("A", "F2", QStringLiteral("dos"));
  std::unique_ptr<tM72ConnexioTemporal> connexio;
  // CreaTaulaErrors fills connexio as well as returning the table, and the query below runs on
  // that connection.
  tM72TaulaMemoria &taula =
      TSIIImportacioError::CreaTaulaErrors(connexio, errors);
  EXPECT_EQ(taula.Nom(), QStringLiteral("ERRORES"));
  auto consulta = connexio->Open(
      QStringLiteral("SELECT E_NUMERO, E_TIPO, E_SNUM_DOC, E_DESCRIP FROM "
                     "ERRORES ORDER BY E_NUMERO"));
  // Row numbers start at 1 and follow the order of the Grava calls, so "dos" is row 2.
  ASSERT_TRUE(consulta->Next());
  EXPECT_EQ(consulta->Value(0).toInt(), 1);
  EXPECT_EQ(consulta->Value(2).toString(), QStringLiteral("F1"));
  ASSERT_TRUE(consulta->Next());
  EXPECT_EQ(consulta->Value(0).toInt(), 2);
  EXPECT_EQ(consulta->Value(1).toString(), QStringLiteral("A"));
  EXPECT_EQ(consulta->Value(3).toString(), QStringLiteral("dos"));
  EXPECT_FALSE(consulta->Next());
}

} // namespace
