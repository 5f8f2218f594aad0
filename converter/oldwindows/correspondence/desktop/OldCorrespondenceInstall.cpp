#include "OldCorrespondenceInstall.h"

#include "CorrespondencePreview.h"
#include "M61EGP.Finestra.h"
#include "M61IMTH.Finestra.h"
#include "M61IMTH.h"
#include "M61DOCS.h"
#include "M61EXPDL.h"
#include "M61IMPAN.h"
#include "M61LISR.h"
#include "M61MAILE.h"
#include "M61MAILL.h"
#include "M61MAILT.h"
#include "M61MERGE.h"
#include "M61SMTP.h"
#include "MailSpool.h"
#include "MessageReport.h"
#include "TemporaryTables.h"

#include "CompanyOpening.h"
#include "M61FIDX.Regles.h"
#include "M61MACRO.Tecles.h"
#include "M61MANTB.h"
#include "M61SERV.h"
#include "M61VGLOB.h"
#include "PREVIEW.h"
#include "PreviewAttachments.h"

#include <QCoreApplication>
#include <QVBoxLayout>

namespace {

// The page interval accepted over a listing window: that window is done too (moved out of sight
// at once), unless it lives inside the shell's listings window, which stays.
void AcabaLlistatDeLInterval(QWidget* parPropietari)
{
    auto* llistat = qobject_cast<TTM61LISR*>(parPropietari);
    if (!llistat)
        return;
    QWidget* contenidor = llistat;
    for (int i = 0; contenidor && i < 3; ++i)
        contenidor = contenidor->parentWidget();
    const bool dinsLlistats =
        contenidor && QString::fromLatin1(contenidor->metaObject()->className()).toUpper() == QLatin1String("TM61LLISTF");
    if (!dinsLlistats) {
        llistat->move(llistat->x(), 10000);
        // Its modal run ends once the interval's has.
        llistat->done(QDialog::Accepted);
    }
    QCoreApplication::processEvents();
}

}  // namespace

void InstallaCorrespondenciaAntiga()
{
    TM61EXPDLF::OnAcceptaPropietari = AcabaLlistatDeLInterval;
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
    // The SMTP sender's progress window.
    InstallaFinestraEnviamentSMTP();
    // A listing's F2 (mode 8) and the preview's send open the correspondence window on its
    // sending page with the exported document as the message's attachment.
    OnObreFinestraCorreuFax = [](const TDocumentCorreuFax& parDocument) {
        ObreFinestraCorreuFax(parDocument.CodiEMail, parDocument.Empresa, parDocument.Persona, parDocument.Adreca,
                              parDocument.Fax, parDocument.Domicili, parDocument.Localitat, parDocument.Pais,
                              parDocument.Assumpte, parDocument.Fitxer, QString(), parDocument.RectificaPDF ? 1 : 0,
                              quint8(std::clamp<qint64>(parDocument.Busqueda, 0, 255)));
    };
    EnviaDocumentCorreuFaxPreview = [](const QString& parBase, const QString& parAssumpte) {
        EnviaDocumentCorreuFax(QString(), QString(), QString(), QString(), QString(), QString(), QString(), QString(),
                               parAssumpte, parBase, QString(), 0);
    };
    // F4 of the correspondence window's "Estado": the spool list by state.
    TM61MAILEF::OnLlistatSpool = [](TM61MAILEF& parFinestra, bool parEnSerie, const QString& parLletraUsuari) {
        ObreLlistaEnviaments(&parFinestra, parEnSerie, parLletraUsuari);
    };
    // The correspondence window's "Archivos" page: the RTF documents of a folder.
    TM61MAILEF::OnCreaPaginaArchivos = CreaPaginaDocuments;
    // The message preview under the spool list ("Detalle"), filling its panel.
    TM61MAILEF::OnCreaPreviewSpool = [](TM61MAILEF&, QWidget* parPanell) -> QWidget* {
        auto* preview = new tW20PreviewCorrespondencia(parPanell);
        auto* disposicio = new QVBoxLayout(parPanell);
        disposicio->setContentsMargins(0, 0, 0, 0);
        disposicio->addWidget(preview);
        preview->show();
        return preview;
    };
    TM61MAILEF::OnMostraRegistrePreview = [](TM61MAILEF& parFinestra, QWidget* parPreview) {
        if (auto* preview = qobject_cast<tW20PreviewCorrespondencia*>(parPreview))
            preview->MostraRegistre(parFinestra.TaulaSpooler.get());
    };
    // The print-screen key of the macros' keyboard hook.
    OnImprimirPantallaM61 = ImprimeixPantallaM61;
    // Series sendings and RTF templates of the mail window go through the RTF merge.
    TM61MAILTF::OnEnviaFusioRTF = &TM61MAILTF::EnviaFusioRTF;
    // The services window's e-mail links to the maker.
    TM61SERVF::OnObreFinestraCorreu = MostraFinestraCorreuAdreca;
    InstallaFusioRTF();
}

void TreuCorrespondenciaAntiga()
{
    TM61EXPDLF::OnAcceptaPropietari = nullptr;
    OnFusionaCosMissatge = nullptr;
    TM61SERVF::OnObreFinestraCorreu = nullptr;
    TM61MAILTF::OnEnviaFusioRTF = nullptr;
    OnImprimirPantallaM61 = nullptr;
    TM61MAILEF::OnLlistatSpool = nullptr;
    TM61MAILEF::OnMostraRegistrePreview = nullptr;
    TM61MAILEF::OnCreaPreviewSpool = nullptr;
    TM61MAILEF::OnCreaPaginaArchivos = nullptr;
    EnviaDocumentCorreuFaxPreview = nullptr;
    OnObreFinestraCorreuFax = nullptr;
    OnCreaFinestraEnviamentSMTP = nullptr;
    OnExtreuAdjuntSpool = nullptr;
    OnNetejaSpool = nullptr;
    TM61MantBotons::OnLlistaGraellaEdicioGlobal = nullptr;
    OnImprimeixTreballPreview = nullptr;
    M61FinestresEmpresa.AlliberaTreballImpressio = nullptr;
    FinalitzaCuaImpressio();
    // What no one released is freed (no file deleted).
    TM61PropietariTemporals::Aplicacio().BuidaTaules();
}
