/*
 * Registers each summary class under its name with a factory that makes a new object per call,
 * then hands the global object to InstallaHooksCorrespondencia for the letters' hooks.
 */
#include "SummaryInstall.h"

#include "AnnualSummaries.h"
#include "SummaryLetters.h"
#include "TX.Informes.Declaracions.h"

void InstallaResumsDeclaracions(tM72GLOB& parGlob)
{
    RegistraClasseInforme(QStringLiteral("TTXRAEMF"), [] { return std::make_unique<TTXRAEMF>(); });
    RegistraClasseInforme(QStringLiteral("TTXRAPEF"), [] { return std::make_unique<TTXRAPEF>(); });
    RegistraClasseInforme(QStringLiteral("tTXRSNEF"), [] { return std::make_unique<tTXRSNEF>(); });
    RegistraClasseInforme(QStringLiteral("tTXRSIPF"), [] { return std::make_unique<tTXRSIPF>(); });
    InstallaHooksCorrespondencia(parGlob);
}
