#pragma once

// TM72Correspondencia: the correspondence window, one at a time, of operation 1044. Three pages:
// the text library (texts), the message form (sending) and the user's messages in the outgoing
// spooler (state). The window opens the tables, changes page, shares the button bar between the
// pages, handles the keys the pages share and takes the messages other subsystems hand it
// (Envia). Each page is its own unit; the rules of the bar are M72.Operacions.Correspondencia.Botons.

#include "AttachmentList.h"
#include "CorrespondenceTypes.h"
#include "M72.Operacions.Correspondencia.Botons.h"
#include "MdiChild.h"
#include "SendingThread.h"
#include "Spooler.h"

#include <QPointer>

#include <functional>

class QMdiSubWindow;
class TM72DetallCorrespondencia;
class TM72MainF;
class tM72Boto2Lin;
class tM72Correspondencia_B;
class tM72InfoImpre;
class tM72Pagecontrol;
class tM72PaginaCorrespondencia;
class tM72SpeedButton;
class TM72CorrespondenciaTextos;
class TM72CorrespondenciaEnvios;
class TM72CorrespondenciaEstat;

class TM72Correspondencia : public tM72FillaMDIF {
    Q_OBJECT
public:
    // The window's operation: its access right, its process dialogs and its list of messages.
    static constexpr int cOperacio = 1044;

    TM72Correspondencia(QWidget* aOwner, int parNumFinestra, const tM72Opcions& parOpcions);
    ~TM72Correspondencia() override;

    // The open window; none when there is none.
    static TM72Correspondencia* Instancia();
    // The variable the open-or-focus routine keeps the window in.
    static QPointer<TM72Correspondencia>& Variable();
    // Opens the window or brings it forward (from a control, which may be none).
    static void Obre(QObject* parCridador = nullptr);
    // The open window holds something: a field of the form has non-blank text or there are
    // attachments. False without a window.
    static bool CorrespondenciaAmbContingut();

    // A message to send, handed by another subsystem: the window on the sending page in single
    // sending with a fresh form, addressed to the recipient parNumCodiDestinatari of the table
    // definition parNumTaulaDestinatari (-1 none), or else to parEMailDestinatari. With Shift
    // held the attachments already in the form stay. Nothing when the user may not open 1044.
    static void Envia(int parNumTaulaDestinatari, int parNumCodiDestinatari, const QString& parEMailDestinatari,
                      const QString& parAsunto, const QString& parMissatge, const tM72ArrayOfAdjunts& parAdjunts,
                      tM72TipusEnviamentAdjunts parTipusEnviamentAdjunts);
    static void Envia(int parNumTaulaDestinatari, int parNumCodiDestinatari,
                      tM72TipusEnviamentAdjunts parTipusEnviamentAdjunts)
    {
        Envia(parNumTaulaDestinatari, parNumCodiDestinatari, QString(), QString(), QString(), {},
              parTipusEnviamentAdjunts);
    }

    // The sending thread changed a message (main window's message 1069): the state grid is
    // filtered and reloaded when the state page is active.
    void RefrescaReixaEstatSiPestanyaEstat();
    // The e-mails this window handed to the spooler: the user's rows appended after parDespresDe,
    // or one sent again. A failure of any of them is told with a box from this window once the
    // sending thread has written it (AvisaEnviamentsFallits, on message 1069).
    void SegueixEnviamentsDesDe(qint64 parDespresDe);
    void SegueixEnviament(qint64 parID);
    void AvisaEnviamentsFallits();

    enum tPagina { pgTextos, pgEnvios, pgEstat };
    // Makes that page active and runs the page-change handling.
    void ActivaPagina(tPagina parPagina);
    tPagina PaginaActiva() const;
    TM72CorrespondenciaTextos* PaginaTextos() const { return fPaginaTextos; }
    TM72CorrespondenciaEnvios* PaginaEnvios() const { return fPaginaEnvios; }
    TM72CorrespondenciaEstat* PaginaEstat() const { return fPaginaEstat; }
    tM72PaginaCorrespondencia* Pagina(tPagina parPagina) const;

    // Serial sending (a selection of recipients) instead of one recipient; the page effects of
    // the switch are the sending and state pages'.
    bool EnvioEnSerie() const { return fEnvioEnSerie; }
    void PosaEnvioEnSerie(bool parEnSerie);

    // The medium of the message being composed; fax is not available here and gives a letter.
    tM72CorrespondenciaTipusEnviament CorrespondenciaTipusEnviament() const { return fCorrespondenciaTipusEnviament; }
    void SetCorrespondenciaTipusEnviament(tM72CorrespondenciaTipusEnviament parTipus);

    // What the message carries: ordinary attachments or a backup archive.
    tM72TipusEnviamentAdjunts TipusEnviamentAdjunts = teaNormal;
    // Letterhead on the messages (the user's U_I_MEMBR, toggled by the letterhead button).
    bool MembreteActivat = false;
    void CanviaMembrete();

    // The buttons re-evaluated for the current position.
    void ReavaluaBotons();

    tM72Correspondencia_B& Logica() const { return *fLogica; }
    tM72InfoImpre& Impressora() const { return *InfoImpre; }
    // The detail pane of the state page; the window owns it.
    TM72DetallCorrespondencia* FrameDetalleCorrespondencia = nullptr;

    tM72Pagecontrol* PageControl = nullptr;
    tM72InfoImpre* InfoImpre = nullptr;
    tM72SpeedButton* BotoConfigImpressora = nullptr;  // printer set-up
    tM72Boto2Lin* Boto2LinDetall = nullptr;            // detail
    tM72SpeedButton* BotoMembrete = nullptr;           // letterhead
    tM72SpeedButton* BotoZoomPetit = nullptr;          // the detail pane's zoom
    tM72SpeedButton* BotoZoomGran = nullptr;

    void ObraTaules() override;
    void TancaTaules() override;
    void CarregaIdioma() override;
    bool FormKeyDown(int parTecla, Qt::KeyboardModifiers parModificadors) override;

    // A bar button pressed: the window's own, else the active page's.
    void BotoPremut(tControlsAModificar parBoto);

    // The least height the window takes now (only while the texts' preview is shown).
    void AplicaAlcadaMinima();

protected:
    void fPreparaSetPosicio(tModificacionsAFerAControls& parModificacions) override;
    void fExecutaPropietatsSetPosicio(tModificacionsAFerAControls& parModificacions) override;
    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void CreaBarra();
    void ConnectaBotons();
    void CanviPagina();
    bool CanviaPaginaAmbTecla(bool parEndavant);
    // A message needing the user's attention (failed) shows the state page on its kind.
    void ComprovaMissatgesPendents();
    bool ObertaPerEnvia() const;
    void PosaFocusEnvia(int parNumCodiDestinatari, bool parAmbMissatge);
    void FocusCanviat(QWidget* parNou);
    QString TextEtiquetaNumero() const;
    QWidget* ElementBarra(tM72ElementBarraCorrespondencia parElement) const;
    void ColocaBarraPropia();
    void AplicaEnvia(int parNumTaulaDestinatari, int parNumCodiDestinatari, const QString& parEMailDestinatari,
                     const QString& parAsunto, const QString& parMissatge, const tM72ArrayOfAdjunts& parAdjunts,
                     tM72TipusEnviamentAdjunts parTipusEnviamentAdjunts, bool parMantenirAdjunts);
    // The user may not open the window: it is closed; true then.
    static bool TancaSiRefusada(TM72Correspondencia* parFinestra);
    // Page Down and Up, Backspace on the accept button, "+" and "-" on the state page.
    bool TeclaFinestra(int parTecla, Qt::KeyboardModifiers parModificadors);

    tM72Correspondencia_B* fLogica = nullptr;
    TM72CorrespondenciaTextos* fPaginaTextos = nullptr;
    TM72CorrespondenciaEnvios* fPaginaEnvios = nullptr;
    TM72CorrespondenciaEstat* fPaginaEstat = nullptr;
    bool fEnvioEnSerie = false;
    tM72EnviamentsSeguits fEnviamentsSeguits;
    bool fAvisantFallits = false;
    tM72CorrespondenciaTipusEnviament fCorrespondenciaTipusEnviament = teEMail;
    bool fCanviantPagina = false;
};

// The main window's "Correspondencia" item (1044) and its message 1069. The item opens the
// window, or with a maintenance window on a recipient record writes to that record.
void InstallaFinestraCorrespondencia(TM72MainF& parPrincipal);
// The main window's correspondence item pressed from parSender (a button, a menu item or an
// edit).
void Correspondencia1Click(QObject* parSender);
