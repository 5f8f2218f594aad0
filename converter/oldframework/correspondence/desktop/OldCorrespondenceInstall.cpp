#include "OldCorrespondenceInstall.h"

#include "M61EGP.Finestra.h"
#include "M61IMTH.Finestra.h"
#include "M61IMTH.h"
#include "MailSpool.h"
#include "TemporaryTables.h"

#include "CompanyOpening.h"
#include "M61FIDX.Regles.h"
#include "M61MANTB.h"
#include "M61VGLOB.h"
#include "PREVIEW.h"
#include "PreviewAttachments.h"

void InstallaCorrespondenciaAntiga()
{
    // The print queue: its empty list and its hidden window exist from the start.
    InicialitzaCuaImpressio();
    M61FinestresEmpresa.AlliberaTreballImpressio = AlliberaTreballImpressio;
    // The preview's print of a listing goes to the queue as a job of its own.
    OnImprimeixTreballPreview = ImprimeixTreballPreview;
    // The global-edit sheet's grid listing.
    TM61MantBotons::OnLlistaGraellaEdicioGlobal = MostraLlistatGraella;
    // A re-indexing's reconstruction purges the spool unless the mail and fax product keeps it.
    OnNetejaSpool = [](int parDies) {
        if (!M61CorreuFaxActiu && M61GLOB)
            NetejaSpool(parDies, M61GLOB->CarpetaSpooler);
    };
    // The mail listing's attachments, taken out of their spool message.
    OnExtreuAdjuntSpool = [](const QString& parFitxer, const QString& parNom, const QString& parDesti) {
        QString desti = parDesti;
        return ExtreuAdjuntSpool(parFitxer, parNom, desti);
    };
}

void TreuCorrespondenciaAntiga()
{
    OnExtreuAdjuntSpool = nullptr;
    OnNetejaSpool = nullptr;
    TM61MantBotons::OnLlistaGraellaEdicioGlobal = nullptr;
    OnImprimeixTreballPreview = nullptr;
    M61FinestresEmpresa.AlliberaTreballImpressio = nullptr;
    FinalitzaCuaImpressio();
    // What no one released is freed (no file deleted).
    TM61PropietariTemporals::Aplicacio().BuidaTaules();
}
