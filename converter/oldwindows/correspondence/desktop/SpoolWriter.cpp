// The spool message writer: cover sheets, the file and record, the preview, the immediate send.

#include "SpoolWriter.h"

#include "CoverSheet.h"
#include "MailSpool.h"
#include "MessageReport.h"
#include "PrintQueueFiles.h"
#include "M61SMTP.Regles.h"
#include "RichTextControl.h"
#include "SpoolEmail.h"

#include "DataServer.h"
#include "M61TAULA.h"
#include "M61VGLOB.h"
#include "OperationInProgress.h"
#include "WindowPlacement.h"

#include <QFileInfo>
#include <QLabel>

namespace {

constexpr int kTitolPreviewEMailSpool = 1312;
constexpr int kTitolPreviewFaxSpool = 1313;

// The sender of the record: the user's letter, the main window's user label, the open company.
TRemitentSpool RemitentSpool()
{
    TRemitentSpool remitent;
    remitent.LletraUsuari = QString(M61GLOB->LletraUsuari).trimmed();
    if (QWidget* principal = FinestraPrincipalM61())
        if (auto* etiqueta = principal->findChild<QLabel*>(QStringLiteral("NomUsu")))
            remitent.NomUsuari = etiqueta->text().trimmed();
    TM61Taula& empresa = M61GLOB->TaulaEmpresa();
    if (empresa.Active() && empresa.DonaCampMotor(QStringLiteral("I_EMPRESA")))
        remitent.EmpresaEnvia = empresa.FieldByName(QStringLiteral("I_EMPRESA")).AsString().trimmed();
    return remitent;
}

// Where the message file of a new entry goes: a letter's a fresh temporary file; an e-mail's or
// a fax's a new "FX_" file of the spool folder. Empty when none could be made.
struct TFitxerNouSpool {
    QString Nom;     // what the caller keeps: a letter's full path, else the name only
    QString Cami;    // the file in its folder (old path)
    QString Treball; // the file written (a local copy in client/server mode)
};
TFitxerNouSpool CreaFitxerNouSpool(TM61Taula& parSpool, const tM61EnvDadesSpooler& parDades)
{
    TFitxerNouSpool fitxer;
    if (parDades.Medi == kMediCarta) {
        // The letter's text stays in the user's own folder, not in the shared temporary one.
        fitxer.Nom = DonaNomFitxerTemporal(CarpetaTreballCorreu(), false);
        fitxer.Cami = fitxer.Nom;
        fitxer.Treball = fitxer.Nom;
        return fitxer;
    }
    const QString carpeta = NormalitzaCarpetaSpool(parSpool.Subdir());
    fitxer.Nom = CreaFitxerMissatgeSpool(carpeta, parDades.FitxerMajuscules);
    if (fitxer.Nom.isEmpty())
        return {};
    fitxer.Cami = carpeta + fitxer.Nom;
    fitxer.Treball = DadesClientServidor ? DonaNomFitxerTemporal(CarpetaTreballCorreu(), false) : fitxer.Cami;
    return fitxer;
}

// The pieces a fax or a letter prints first: its cover sheet; an e-mail its body page.
void PreparaPecesSpool(const tM61EnvDadesSpooler& parDades)
{
    EsborraTemporalsCuaC();
    if (ExisteixFitxer(DonaNomTemporalCua() + QStringLiteral(".HTM"), false))
        return;
    if (parDades.Medi != kMediEMail)
        ImprimeixCaratula(parDades);
    else if (!parDades.Cos.trimmed().isEmpty())
        PreparaCosEMail(parDades);
}

// The preview before spooling: true when closed with its send button.
bool ConfirmaPreviewSpool(const QString& parFitxer, const tM61EnvDadesSpooler& parDades)
{
    const QString titol = QStringLiteral(" ")
                          + TexteSenseHintM61(parDades.Medi == kMediEMail ? kTitolPreviewEMailSpool : kTitolPreviewFaxSpool);
    const QString desti = parDades.Medi == kMediEMail ? parDades.EMail : parDades.Fax;
    return ImprimeixMissatge(u'*' + CamiLocal(parFitxer), titol, M61GLOB->NomUsuari, parDades.Assumpte,
                             RemitentSpool().EmpresaEnvia, parDades.Empresa, parDades.Persona, desti, QString(), true,
                             parDades.NumEnviaments, parDades.Medi, 1)
           == 5;
}

void EsborraFitxerNouSpool(const TFitxerNouSpool& parFitxer)
{
    EsborraFitxer(parFitxer.Treball, false);
    if (parFitxer.Treball != parFitxer.Cami)
        EsborraFitxer(parFitxer.Cami, DadesClientServidor);
}

// Without the mail and fax product a new e-mail entry goes at once; a fax waits pending (no fax
// can be sent here). False when the failed send was seen by the user: the record is gone and a
// mailing in progress is cancelled; with the window hidden the entry stays in error.
bool EnviaEntradaSpoolAra(TM61Taula& parSpool, const tM61EnvDadesSpooler& parDades)
{
    if (M61CorreuFaxActiu || parDades.Medi != kMediEMail)
        return true;
    const QString estat = EnviaEntradaSpoolDesDeCua(parSpool);
    if (estat != u"O")
        return true;
    if (MostraFinestraEnviament) {
        parSpool.Delete();
        if (TM61OENPRF* proces = FinestraProcesM61())
            proces->PolsatCancelar = true;
        return false;
    }
    parSpool.Edit();
    parSpool.FieldByName(QStringLiteral("S_ESTADO")).SetAsString(QStringLiteral("O"));
    parSpool.Post();
    return true;
}

}  // namespace

QString DonaRTFBuit()
{
    // Made once: a mailing asks for it for every recipient, and each new control registers with
    // the main window's spelling.
    static const QString buit = [] {
        TM61WPRichText editor;
        return QString::fromLatin1(editor.RTF());
    }();
    return buit;
}

bool GravaMissatgeSpool(TM61Taula& parSpool, const tM61EnvDadesSpooler& parDades, QString& parFitxer)
{
    const bool fitxerNou = parFitxer.isEmpty();
    TFitxerNouSpool nou;
    if (fitxerNou) {
        nou = CreaFitxerNouSpool(parSpool, parDades);
        if (nou.Nom.isEmpty())
            return false;
        PreparaPecesSpool(parDades);
        if (!EscriuFitxerMissatgeSpool(nou.Treball, parDades, DonaNomTemporalCua(), DonaRTFBuit())) {
            EsborraFitxerNouSpool(nou);
            return false;
        }
        parFitxer = nou.Nom;
        if (parDades.Medi == kMediCarta)
            return true;
        if (nou.Treball != nou.Cami && !CopiaFitxer(nou.Treball, false, nou.Cami, true)) {
            EsborraFitxerNouSpool(nou);
            return false;
        }
        if (parDades.Previsualitzar && !ConfirmaPreviewSpool(nou.Treball, parDades)) {
            EsborraFitxerNouSpool(nou);
            parFitxer.clear();
            return false;
        }
    }
    if (!AfegeixRegistreSpool(parSpool, parDades, parFitxer, RemitentSpool())) {
        if (fitxerNou)
            EsborraFitxerNouSpool(nou);
        return false;
    }
    if (!EnviaEntradaSpoolAra(parSpool, parDades)) {
        if (fitxerNou)
            EsborraFitxerNouSpool(nou);
        parFitxer.clear();
        return false;
    }
    if (!parDades.Grup)
        EsborraTemporalsCua();
    if (fitxerNou && nou.Treball != nou.Cami)
        EsborraFitxer(nou.Treball, false);
    return true;
}
