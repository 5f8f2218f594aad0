#include "Resums2017Install.h"

#include "AnnualSummaries2017.h"
#include "TX.Informes.Declaracions.h"

namespace ed2017 {

void InstallaResums2017()
{
    // The rows of "Resúmenes Anuales" open the 2017 summaries under the classes' own names.
    RegistraClasseInforme(QStringLiteral("TTXRAEMF"), [] { return std::make_unique<TTXRAEMF>(); });
    RegistraClasseInforme(QStringLiteral("TTXRAPEF"), [] { return std::make_unique<TTXRAPEF>(); });
}

}  // namespace ed2017
