#include "OldReportsInstall.h"

#include "InformeExportacio.h"
#include "ModulPdf.h"
#include "ReportPictures.h"
#include "ReportRender.h"

#include <QRandomGenerator>

namespace {

// Printing and copying only; the owner's password is random and kept nowhere, so nobody lifts
// the restriction afterwards.
QByteArray ProtegeixPDFInforme(const QByteArray& parPdf)
{
    const QByteArray propietari = QByteArray::number(QRandomGenerator::system()->generate64(), 36)
                                  + QByteArray::number(QRandomGenerator::system()->generate64(), 36);
    QByteArray xifrat;
    if (!ModulPdf().XifraNoRectificable(parPdf, propietari, xifrat))
        throw EM72Error(QStringLiteral("No se puede proteger el documento PDF"));
    return xifrat;
}

}  // namespace

void InstallaInformesAntics()
{
    // The converter has no other start-up that installs the PDF and workbook writers.
    if (!FabricaExportacions().PDF || !FabricaExportacions().LlibreCalcul)
        RegistraExportacionsRender();
    // The barcodes and metafile pictures of the report items.
    if (!OnGeneraCodiBarres)
        InstallaDibuixosInforme();
    OnProtegeixPDF = ProtegeixPDFInforme;
}

void TreuInformesAntics()
{
    OnProtegeixPDF = nullptr;
}
