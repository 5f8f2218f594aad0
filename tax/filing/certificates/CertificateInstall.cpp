/*
 * Registers a factory for each certificate class under its name as text, so a report can be
 * created from that name.
 */
#include "CertificateInstall.h"

#include "Certificate180.h"
#include "Certificate184.h"
#include "Certificate190.h"
#include "Certificate193.h"
#include "TX.Informes.Declaracions.h"

void InstallaCertificatsRetencions()
{
    RegistraClasseInforme(QStringLiteral("tTXCR180F"), [] { return std::make_unique<tTXCR180F>(); });
    RegistraClasseInforme(QStringLiteral("tTXCR184F"), [] { return std::make_unique<tTXCR184F>(); });
    // Both 190 parts go through this class, whose Previ creates tTXCRT190F or tTXCRP190F itself.
    RegistraClasseInforme(QStringLiteral("tTXCR190F"), [] { return std::make_unique<tTXCR190F>(); });
    RegistraClasseInforme(QStringLiteral("tTXCR193F"), [] { return std::make_unique<tTXCR193F>(); });
}
