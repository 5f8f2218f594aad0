#include "OldReportsInstall.h"

#include "InformeExportacio.h"
#include "ReportPictures.h"
#include "ReportRender.h"

void InstallaInformesAntics()
{
    // The converter has no other start-up that installs the PDF and workbook writers.
    if (!FabricaExportacions().PDF || !FabricaExportacions().LlibreCalcul)
        RegistraExportacionsRender();
    // The barcodes and metafile pictures of the report items.
    if (!OnGeneraCodiBarres)
        InstallaDibuixosInforme();
    OnProtegeixPDF = XifratNoRectificable;
}

void TreuInformesAntics()
{
    OnProtegeixPDF = nullptr;
}
