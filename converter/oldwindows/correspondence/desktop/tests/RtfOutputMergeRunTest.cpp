// The RTF merge runner inside the started old program, over the tax program's companies TXEMP
// written by python3-dbf: a merge marked to run directly answers its own result, so an export
// that cannot be written is not reported as done.

#include "OldProgramSteps.h"
#include "TxempSteps.h"

#include "M61MERGE.h"
#include "RichTextControl.h"
#include "Rtf.h"
#include "RtfOutput.h"
#include "TableList.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QTextCursor>

namespace {

class RtfOutputMergeRun : public OldProgramLogin {
protected:
    void SetUp() override
    {
        OldProgramLogin::SetUp();
        Empresa();
        ASSERT_NO_FATAL_FAILURE(EscriuTXEMP("make_merge.py", QStringLiteral("TXEMP01.DBF")));
        ASSERT_NE(EntraUsuariA(), nullptr);
        fPlantilla = LocalVeltr(QStringLiteral("CARTA.RTF"));
        rtf::RichText text;
        text.Page = PaginaRTFM61();
        QTextCursor(text.Body.get()).insertText(QStringLiteral("Estimado cliente:"));
        QFile fitxer(fPlantilla);
        ASSERT_TRUE(fitxer.open(QIODevice::WriteOnly));
        fitxer.write(rtf::WriteRich(text));
    }
    void TearDown() override
    {
        OblidaRespostesModals();
        OldProgramLogin::TearDown();
    }
    // A direct merge of every company into the PDF parFitxer.
    bool FusionaDirectament(const QString& parFitxer)
    {
        tRTFMerge fusio;
        fusio.Plantilla = fPlantilla;
        fusio.TaulaRegistres = &DonaTaulaFitxer(20);
        fusio.ExecucioDirecta = true;
        fusio.FitxerPDF = parFitxer;
        return ImprimeixFusioRTF(kDestiRTFExportar, fPlantilla, 0, kImpressoraRTFActual, &fusio, fusio.TaulaRegistres,
                                 nullptr);
    }
    QString fPlantilla;
};

}  // namespace

TEST_F(RtfOutputMergeRun, ADirectRunAnswersWhetherItsFileWasWritten)
{
    QTemporaryDir carpeta;
    ASSERT_TRUE(carpeta.isValid());
    const QString escrit = carpeta.filePath(QStringLiteral("CARTAS.RTF"));
    EXPECT_TRUE(FusionaDirectament(escrit));
    EXPECT_GT(QFileInfo(escrit).size(), 0);
    // The proposed name taken by a folder, which the run cannot replace: not reported as done.
    const QString ocupat = carpeta.filePath(QStringLiteral("OCUPADO.RTF"));
    ASSERT_TRUE(QDir().mkpath(ocupat));
    EXPECT_FALSE(FusionaDirectament(ocupat));
    EXPECT_TRUE(QFileInfo(ocupat).isDir());
}
