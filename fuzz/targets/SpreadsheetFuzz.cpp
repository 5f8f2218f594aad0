// A workbook's first sheet, as ".xls" (freexl) and as ".xlsx" (ZIP and XML).
#include "FuzzTargets.h"

#include "FuzzSupport.h"
#include "SpreadsheetReader.h"

namespace {

// Shared by both entries, which differ just in the file name they pass. A refusal thrown as
// EM72Error is an accepted outcome; another exception type would escape to the caller.
void LlegeixFulla(const QString& parNom, const uint8_t* parDades, size_t parMida)
{
    try {
        const tM72FullaLlegida fulla = LlegeixPrimeraFulla(FitxerFuzz(parNom, parDades, parMida));
        // At most 50 by 50 cells are read, so a sheet claiming huge dimensions costs no more than
        // 2500 lookups.
        for (int f = 0; f < qMin(fulla.Files(), 50); ++f)
            for (int c = 0; c < qMin(fulla.Columnes(), 50); ++c)
                (void)fulla.Cella(f, c);
    } catch (const EM72Error&) {
    }
}

}  // namespace

int FuzzFullaXls(const uint8_t* parDades, size_t parMida)
{
    LlegeixFulla(QStringLiteral("fulla.xls"), parDades, parMida);
    return 0;
}

int FuzzFullaXlsx(const uint8_t* parDades, size_t parMida)
{
    LlegeixFulla(QStringLiteral("fulla.xlsx"), parDades, parMida);
    return 0;
}
