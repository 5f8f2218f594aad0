#include "M72.Operacions.Correspondencia.Enviament.h"

#include "ButtonBarWindow.h"
#include "DbConnection.h"
#include "M72.BD.h"
#include "M72.Controls.EditAdjunts.h"
#include "M72.Controls.InfoImpre.h"
#include "M72.Correspondencia.Enviaments.h"
#include "M72.Defs.Funcions.h"
#include "M72.Defs.Taula.h"
#include "M72.GLOB.h"
#include "M72.Operacions.Correspondencia.Envios.h"
#include "M72.Operacions.Correspondencia.h"
#include "MailingSelection.h"
#include "MessageBox.h"
#include "OperationProgressWindow.h"
#include "Recipients.h"
#include "Spooler.h"
#include "TypedEdit.h"

#include <QApplication>
#include <QDateTime>

#include <memory>

namespace {

constexpr int cTextOperacioEnviament = 972;
constexpr int cTextCondicionsRebutjades = 974;
constexpr int cTextCapDestinatari = 979;
constexpr int cTitolAvisEnviament = 100;
// The caption of the communications archive, which its typed subject begins with.
constexpr int cTextAssumpteComunicacions = 3321;

// The recipients of the mailing: the query (none for a form addressed by hand), which reads only,
// the recipient kind handed to the builder and the e-mail field its rows are read by.
struct tDestinatarisEnviament {
    std::unique_ptr<tM72ConsultaDestinataris> Consulta;
    int TipusDestinatari = -1;
    QString CampEMail;
};

tM72EmpresaEnviament EmpresaActual()
{
    tM72DadesDeThread& context = *ThreadPrincipal();
    return {context.NumEmpresa(), context.NomEmpresa(), context.Exercici()};
}

// A serial mailing's selection on the connection and table (or SELECT) the program's hook gives;
// false when the program gives none.
bool DestinatarisEnSerie(TM72Correspondencia& parFinestra, const tM72CampsDestinatari& parCamps,
                         tDestinatarisEnviament& parDestinataris)
{
    TM72CorrespondenciaEnvios& pagina = *parFinestra.PaginaEnvios();
    parDestinataris.CampEMail = pagina.CampEMailTriat();
    if (parDestinataris.CampEMail.isEmpty())
        parDestinataris.CampEMail = parCamps.EMail;
    const auto& hook = GLOB()->OnCorrespondencia_PreparaEnviamentSerie;
    if (!hook)
        return false;
    parDestinataris.TipusDestinatari = pagina.IndexTipusDestinatari();
    DbConnection* connexio = &ThreadPrincipal()->ConnexioEmpresa();
    QString taulaOSelect;
    hook(&parFinestra, connexio, taulaOSelect, parDestinataris.CampEMail);
    if (!connexio || taulaOSelect.trimmed().isEmpty())
        return false;
    const tM72SeleccioCartes cartes =
        pagina.SeleccioSenseEMail() ? tM72SeleccioCartes::SinEMail : tM72SeleccioCartes::Todos;
    const QString seleccio =
        AfegeixCondicionsEnviament(SeleccioDestinatarisPerMedi(parFinestra.CorrespondenciaTipusEnviament(), cartes,
                                                               parDestinataris.CampEMail, parCamps.Domicili,
                                                               EsConnexioSqlite(*connexio)),
                                   pagina.Condicions());
    parDestinataris.Consulta =
        std::make_unique<tM72ConsultaDestinataris>(*connexio, ConsultaEnviamentSerie(taulaOSelect, seleccio));
    return true;
}

// One recipient by number on the company connection; none when the number is blank (the form
// itself is the recipient).
void DestinatariUnic(TM72CorrespondenciaEnvios& parPagina, const QString& parTaula,
                     const tM72CampsDestinatari& parCamps, tDestinatarisEnviament& parDestinataris)
{
    parDestinataris.CampEMail = parCamps.EMail;
    const QString numero = parPagina.ENumero()->text().trimmed();
    if (numero.isEmpty())
        return;
    parDestinataris.Consulta = std::make_unique<tM72ConsultaDestinataris>(
        ThreadPrincipal()->ConnexioEmpresa(), ConsultaDestinatariUnic(parTaula, parCamps.Numero),
        DbParams({{QStringLiteral("P1"), TexteAEnter(numero)}}));
}

// Builds the mailing; false when a serial mailing has no source of recipients.
bool ConstrueixEnviament(TM72Correspondencia& parFinestra, bool parPreview, TM72OENPRF* parOperacio,
                         int& parResultat)
{
    if (parOperacio) {
        // A mailing is not interrupted once it has begun.
        parOperacio->Cancelar->setEnabled(false);
        QCoreApplication::processEvents();
    }
    TM72CorrespondenciaEnvios& pagina = *parFinestra.PaginaEnvios();
    const QString taula = NomTaulaDestinatari(pagina.TaulaDestinatari());
    const tM72CampsDestinatari camps = pagina.CampsTaula();
    tDestinatarisEnviament destinataris;
    if (parFinestra.EnvioEnSerie()) {
        if (!DestinatarisEnSerie(parFinestra, camps, destinataris))
            return false;
    } else {
        DestinatariUnic(pagina, taula, camps, destinataris);
    }

    tM72DadesDeThread& context = *ThreadPrincipal();
    tM72Taula spooler;
    spooler.Connection = &context.ConnexioCorrespondencia();
    spooler.TableName = QStringLiteral("SPOOLER");
    spooler.Open();

    const QString diaHora =
        DiaHoraEnviament(parFinestra.EnvioEnSerie(), pagina.MinutsTramesa(), QDateTime::currentDateTime());
    const tM72EmpresaEnviament empresa = EmpresaActual();
    const QString assumpte =
        AssumpteEnviamentAdjunts(parFinestra.TipusEnviamentAdjunts, GLOB()->Programa(), empresa,
                                 pagina.EAsunto()->text(), TextPrograma(cTextAssumpteComunicacions));
    const tM72CorrespondenciaTipusEnviament medi = parFinestra.CorrespondenciaTipusEnviament();
    parResultat = CreaEnviamentsSpooler(
        parPreview, parFinestra.MembreteActivat, nullptr, destinataris.TipusDestinatari, camps.Idioma, camps.Pais,
        camps.Localitat, camps.Domicili, camps.Fax, destinataris.CampEMail, camps.Persona, camps.Nom, false,
        NumIdiomaPrograma(), pagina.EPais()->text(), pagina.ELocalitat()->text(), pagina.EDomicili()->text(),
        pagina.EFax()->text(), pagina.EEmail()->text(), pagina.EPersona()->text(), pagina.EEmpresa()->text(), medi,
        pagina.Adjunts().Adjunts(), pagina.EditorMissatge(), assumpte, diaHora, &parFinestra.Impressora().Impressora(),
        &spooler, destinataris.Consulta.get());
    spooler.Close();
    destinataris.Consulta.reset();

    // A preview sends nothing, so it leaves no entry of a backup sent.
    if (parResultat == cEnviamentsCreats && !parPreview && parFinestra.TipusEnviamentAdjunts != teaNormal)
        EscriuZevuEnviamentAdjunts(parFinestra.TipusEnviamentAdjunts, empresa, pagina.EEmail()->text());
    return true;
}

void TractaResultat(TM72Correspondencia& parFinestra, bool parPreview, int parResultat)
{
    TM72CorrespondenciaEnvios& pagina = *parFinestra.PaginaEnvios();
    const bool perEMail = parFinestra.CorrespondenciaTipusEnviament() == teEMail;
    if (parResultat == cEnviamentsErrorCompte) {
        MissatgeDlgNum(cTextCondicionsRebutjades, mtWarning, mbOK, 0, cTitolAvisEnviament, mbdOK);
        if (pagina.ECondicions())
            pagina.ECondicions()->setFocus();
        return;
    }
    if (parResultat == cEnviamentsCapMissatge) {
        AmagaOperacioEnProces();
        MissatgeDlgNum(cTextCapDestinatari, mtInformation, mbOK, 0, cTitolAvisEnviament, mbdOK);
        return;
    }
    if (parPreview) {
        if (perEMail && parResultat == cEnviamentsEnviarDesDePreview) {
            // The end button sends from the accept button, where the preview leaves the focus once
            // the program is active again; it is, now that the preview has gone.
            QWidget* principal = parFinestra.window();
            if (QApplication::activeWindow() != principal) {
                principal->activateWindow();
                QApplication::setActiveWindow(principal);
            }
            parFinestra.BotoINT->setFocus();
            pagina.PremBotoFi();
        }
        return;
    }
    if (perEMail) {
        const bool enSerie = parFinestra.EnvioEnSerie();
        pagina.BuidaFormulari();
        parFinestra.ActivaPagina(TM72Correspondencia::pgEstat);
        // Changing page goes back to single messages; the state page shows the mailing just sent.
        if (enSerie)
            parFinestra.PosaEnvioEnSerie(true);
    }
}

}  // namespace

int ExecutaEnviamentCorrespondencia(TM72Correspondencia& parFinestra, bool parPreview)
{
    int resultat = 0;
    bool construit = false;
    if (parPreview) {
        construit = ConstrueixEnviament(parFinestra, true, nullptr, resultat);
    } else {
        ThreadPrincipal()->ObraBDCorrespondencia();
        DbConnection& correu = ThreadPrincipal()->ConnexioCorrespondencia();
        const qint64 abans = tM72EnviamentsSeguits::DarrerID(correu);
        ExecutaAmbOperacioEnProces(parFinestra.windowTitle(), cTextOperacioEnviament, true, [&](TM72OENPRF* parOperacio) {
            construit = ConstrueixEnviament(parFinestra, false, parOperacio, resultat);
        });
        if (construit && resultat == cEnviamentsCreats)
            parFinestra.SegueixEnviamentsDesDe(abans);
    }
    if (!construit)
        return 0;
    TractaResultat(parFinestra, parPreview, resultat);
    return resultat;
}
