#pragma once

// What the send process and the export show the user, as message boxes; the
// certificate's password is asked in a box of its own and handed back, never
// kept.

#include "SII.Processos.Envio.h"

class tSIIInteraccioFinestres : public tSIIInteraccio
{
public:
    void MostraError(int parTitol, const QString& parText) override;
    void MostraInformacio(int parTitol, const QString& parText) override;
    bool Confirma(int parTitol, const QString& parText) override;
    void ObreAmbAplicacioAssociada(const QString& parFitxer) override;
    QString DemanaContrasenya(const QString& parNomCertificat) override;
};
