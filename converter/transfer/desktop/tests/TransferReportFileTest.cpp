// An old report file turned into a report document by the converter's main block
// ("-transifr<file> -f<document>"), on both engines: the document loads in the report engine and
// prints to PDF over a transferred company with the old label and the company's name; a report
// the tax program refuses leaves no file.
#include "TransferRunSteps.h"

#include "DocumentStorage.h"
#include "Llistats.Motor.Document.h"
#include "M72.Defs.Tipus.h"
#include "support/OldStreamWriter.h"

#include <QBuffer>
#include <QPdfDocument>

namespace {

// A list of the companies: a heading label on the page header, the company's name on the detail.
QByteArray LlistaEmpresesAntiga()
{
    OldStreamWriter w;
    w.Objecte("TInforme", "Informe").Ident("OnNext", "Salt").Text("NomTaulaPrincipal", QStringLiteral("TXEMP"));
    w.Enter("Papel", 9).Enter("MarIz", 567).Enter("MarSu", -567).FiPropietats();
    w.Objecte("TPlanaDisseny", "Capcalera").Enter("Tag", 1).Twips(0, 0, 11000, -850).FiPropietats();
    w.Objecte("TETiqueta", "Titol").Twips(0, -100, 4000, -283).Llista("Cadenes", {QStringLiteral("Empresas del despacho")});
    w.FiPropietats().FiFills().FiFills();
    w.Objecte("TPlanaDisseny", "Detall").Enter("Tag", 2).Twips(0, 0, 11000, -300).FiPropietats();
    w.Objecte("TFormula", "Nom").Twips(0, 0, 4000, -283).Text("Formato", QStringLiteral("%30s"));
    w.Text("Text", QStringLiteral("TXEMP.E_NOMBRE")).FiPropietats().FiFills().FiFills();
    w.Objecte("TAliasDef", "AliasEmpreses").Text("Alias", QStringLiteral("txemp")).FiPropietats().FiFills();
    return w.FiFills().Bytes();
}

QString TextPDF(const QByteArray& parPDF)
{
    QBuffer buffer;
    buffer.setData(parPDF);
    buffer.open(QIODevice::ReadOnly);
    QPdfDocument pdf;
    pdf.load(&buffer);
    QString text;
    for (int i = 0; i < pdf.pageCount(); ++i)
        text += pdf.getAllText(i).text() + u'\n';
    return text;
}

void ComprovaTransformacioInforme(const Motor& parMotor)
{
    PreparaTraspas({{"01", "ALFA SL", "2018", "17.B"}});
    {
        Traspas traspas;
        RespondreMissatgesTraspas(traspas);
        TriaEmpreses(traspas, {"01"}, QString());
        ASSERT_EQ(ExecutaTraspas(parMotor), 0);
    }
    EscriuFitxer(QStringLiteral("C:\\VELTR\\LISTA.IFR"), LlistaEmpresesAntiga());
    EXPECT_EQ(ExecutaTraspas(parMotor, {QStringLiteral("-transifrC:\\VELTR\\LISTA.IFR"), QStringLiteral("-fC:\\VELTR\\LISTA01.DOC")}),
              0);
    const QByteArray document = ContingutFitxer(QStringLiteral("C:\\VELTR\\LISTA01.DOC"));
    tLLDocument definicio;
    ASSERT_TRUE(CarregaDocumentDefinicio(definicio, document, nullptr, true)) << document.left(200).toStdString();
    ASSERT_EQ(definicio.Parts().size(), 1);
    EXPECT_EQ(definicio.Parts().first()->SQL, QStringLiteral("SELECT * FROM TXEMP"));

    const std::unique_ptr<tM72BD_Driver> driver = CreaDriverEngine(parMotor.Engine);
    DbConnection connexio;
    driver->Driver_ObraBDEmpresa(parMotor.Servidor, QStringLiteral("TX"), QStringLiteral("2018"), QStringLiteral("1"),
                                 QStringLiteral("C"), connexio);
    ASSERT_TRUE(connexio.Connected());
    QBuffer pdf;
    pdf.open(QIODevice::WriteOnly);
    ASSERT_TRUE(definicio.InicialitzaImprimir(&connexio, tM72Opcions(), &pdf, tLLTDIExportPDF)) << definicio.UltimError.toStdString();
    for (int n = definicio.DonaSeguentPlanaaImprimir(); !definicio.EstaTotImpres() && n != -1; n = definicio.DonaSeguentPlanaaImprimir())
        definicio.ImprimirPlana(n);
    definicio.FinalitzaImprimir();
    const QString text = TextPDF(pdf.data());
    EXPECT_TRUE(text.contains(QStringLiteral("Empresas del despacho"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("ALFA SL"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("GAMMA SA"))) << text.toStdString();

    // The tax program refuses its old 190 summary: nothing is written, the run says so.
    Traspas respostes;
    RespondreMissatgesTraspas(respostes);
    EXPECT_EQ(ExecutaTraspas(parMotor, {QStringLiteral("-transifrC:\\VELTR\\LISTA.IFR"), QStringLiteral("-fC:\\VELTR\\TXB19001.DOC")}),
              4);
    EXPECT_FALSE(QFile::exists(CamiLocal(QStringLiteral("C:\\VELTR\\TXB19001.DOC"))));
    EXPECT_EQ(respostes.Missatges.size(), 1);
}

}  // namespace

TEST_F(TransferRunFirebird, AnOldReportFileBecomesADocumentThatPrints) { ComprovaTransformacioInforme(motor_); }
TEST_F(TransferRunMariaDb, AnOldReportFileBecomesADocumentThatPrints) { ComprovaTransformacioInforme(motor_); }
