// An add-on's description in the installation folder ("TXCMP_A5.xml"): read alone, and with the
// folder's others as the "Complementos" menu lists them.
#include "FuzzTargets.h"

#include "FuzzSupport.h"
#include "M72.Menu.Complements.h"

#include <QFileInfo>

int FuzzComplement(const uint8_t* parDades, size_t parMida)
{
    const QString cami = FitxerFuzz(QStringLiteral("TXCMP_A5.xml"), parDades, parMida);
    const QString carpeta = QFileInfo(cami).absolutePath();
    if (const std::optional<tM72Complement> complement = LlegeixComplement(cami, carpeta)) {
        (void)complement->Caption(1);
        (void)complement->Caption(2);
    }
    (void)DonaComplements(carpeta, QStringLiteral("TX"));
    return 0;
}
