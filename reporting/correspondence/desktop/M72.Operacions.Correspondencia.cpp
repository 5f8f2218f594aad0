/*
 * Runs the correspondence window, which holds three tabbed pages (texts, sendings and state) over
 * one button bar, and provides the entry points through which other windows open it or fill in a
 * message. Button presses, and keys that neither the window nor the framework takes, go to the
 * active page. Changes of page, medium or focus lead to a new computation of the bar, in which the
 * active page adds its part between two common passes. The window is reached through one static
 * pointer, so an entry point opens it first, then asks whether access was refused, and only then
 * fills the form.
 */
#include "M72.Operacions.Correspondencia.h"

#include "Buttons.h"
#include "CorrespondenceWindowRules.h"
#include "DbConnection.h"
#include "M72.BD.h"
#include "M72.Controls.EditAdjunts.h"
#include "M72.Controls.InfoImpre.h"
#include "M72.Correspondencia.Detall.h"
#include "M72.Defs.Missatges.h"
#include "M72.Finestres.Main.h"
#include "M72.GLOB.h"
#include "M72.Operacions.Correspondencia.Botons.h"
#include "M72.Operacions.Correspondencia.Envios.h"
#include "M72.Operacions.Correspondencia.Estat.h"
#include "M72.Operacions.Correspondencia.Textos.h"
#include "MailMerge.h"
#include "MaintenanceWindow.h"
#include "MessageBox.h"
#include "PassiveControls.h"
#include "RichTextEditor.h"
#include "StoredValueCombo.h"
#include "TextLibrary.h"
#include "TypedEdit.h"
#include "WindowOpening.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QResizeEvent>

namespace {

// cTagFinestra does two jobs: it is the window's language tag and the number of the text used as
// its title. The three page texts below do the same for the tabs.
constexpr int cTagFinestra = 900, cHelpContext = 16400;
constexpr int cTextTextos = 901, cTextEnvios = 902, cTextEstat = 903;
constexpr int cTextFinal = 5020, cTextNumeroDefecte = 938;
constexpr int cTextEnviamentFallit = 63489, cTextEnviamentsFallits = 63490;
constexpr int cTeclaMes = 0x6B, cTeclaMenys = 0x6D;  // "+" and "-"
constexpr int cAmpladaInfoImpre = 200, cSeparacioBarra = 2;

// Shift held at this moment, whatever the last event said.
bool ShiftPremut()
{
    return QApplication::queryKeyboardModifiers().testFlag(Qt::ShiftModifier);
}

bool PotPendreFocus(const QWidget* parControl)
{
    // isVisibleTo the window, not isVisible: the answer does not depend on the window itself being
    // on screen yet, so a field can be chosen while the window is still opening. A field on a tab
    // that is not current still fails the test.
    return parControl && parControl->isVisibleTo(parControl->window()) && parControl->isEnabled()
        && parControl->focusPolicy() != Qt::NoFocus;
}

// Translates the window's page into the enumeration used by the rules that know no widgets. There
// is no default label, so a compiler that checks enumeration switches can point here when a page
// is added; anything unmatched counts as the sendings page.
tM72PestanyaCorrespondencia Pestanya(TM72Correspondencia::tPagina parPagina)
{
    switch (parPagina) {
    case TM72Correspondencia::pgTextos:
        return tM72PestanyaCorrespondencia::Textos;
    case TM72Correspondencia::pgEstat:
        return tM72PestanyaCorrespondencia::Estat;
    case TM72Correspondencia::pgEnvios:
        break;
    }
    return tM72PestanyaCorrespondencia::Envios;
}

// Null when there is no global object or when its main form is of another class, so callers must
// test the result.
TM72MainF* Principal()
{
    return GLOB() ? qobject_cast<TM72MainF*>(GLOB()->FormulariPrincipal()) : nullptr;
}

// The tables the program offers for recipients (the tax program: TXEMP).
QStringList TaulesDestinatari()
{
    // An empty list when the program has installed no callback. The order matters: the constructor
    // takes the first table as the form's initial recipient table.
    tM72GLOB* glob = GLOB();
    return glob && glob->OnCorrespondencia_DonaTaulesBuscar ? glob->OnCorrespondencia_DonaTaulesBuscar() : QStringList();
}

// The main window's message 1069: the sending thread changed a message.
class tMissatgesCorrespondencia : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* parObjecte, QEvent* event) override
    {
        // The type is tested before the cast, which is valid only for events of that type; every
        // other event goes on to the base.
        if (event->type() == tM72Missatge::Tipus()
            && static_cast<tM72Missatge*>(event)->Numero() == M72MSG_RefrescaCorrespondencia) {
            // Sendings can finish after the window has been closed. The message is then still
            // consumed, with nothing to refresh.
            if (TM72Correspondencia* finestra = TM72Correspondencia::Instancia())
            {
                finestra->RefrescaReixaEstatSiPestanyaEstat();
                finestra->AvisaEnviamentsFallits();
            }
            return true;
        }
        return QObject::eventFilter(parObjecte, event);
    }
};

}  // namespace

// ---- Creation

TM72Correspondencia::TM72Correspondencia(QWidget* aOwner, int parNumFinestra, const tM72Opcions& parOpcions)
    : tM72FillaMDIF(aOwner, parNumFinestra, parOpcions)
{
    setObjectName(QStringLiteral("M72Correspondencia"));
    setProperty(tM72Idioma::PropietatTag, cTagFinestra);
    setProperty("HelpContext", cHelpContext);
    setWindowTitle(TextProgramaODefecte(cTagFinestra, QStringLiteral("Correspondencia")));

    // What the pages find when they are built: the logic half, the detail pane, the bar.
    fLogica = new tM72Correspondencia_B(this);
    PosaBackEnd(fLogica);
    FrameDetalleCorrespondencia = new TM72DetallCorrespondencia(this);
    FrameDetalleCorrespondencia->setObjectName(QStringLiteral("FrameDetalleCorrespondencia"));
    CreaBarra();

    TipusEnviamentAdjunts = teaNormal;
    PageControl = new tM72Pagecontrol(this);
    PageControl->setObjectName(QStringLiteral("PageControl"));
    fPaginaTextos = new TM72CorrespondenciaTextos(*this, PageControl);
    fPaginaEnvios = new TM72CorrespondenciaEnvios(*this, PageControl);
    fPaginaEstat = new TM72CorrespondenciaEstat(*this, PageControl);
    const struct {
        QWidget* Pagina;
        int Text;
        const char* Defecte;
    } pagines[] = {{fPaginaTextos, cTextTextos, "Textos"}, {fPaginaEnvios, cTextEnvios, "Envíos"},
                   {fPaginaEstat, cTextEstat, "Estado"}};
    for (const auto& p : pagines) {
        PageControl->addTab(p.Pagina, TextProgramaODefecte(p.Text, QString::fromUtf8(p.Defecte)));
        p.Pagina->setProperty(tM72Idioma::PropietatTag, p.Text);
    }
    // Chosen before the signal is connected, so CanviPagina does not run while the tables are
    // still closed. It is called explicitly further down, once access is known.
    PageControl->setCurrentWidget(fPaginaEnvios);
    connect(PageControl, &QTabWidget::currentChanged, this, [this] {
        if (!fCanviantPagina)
            CanviPagina();
    });
    // CanviPagina goes through PosaEnvioEnSerie, which compares with this value to decide whether
    // the state page needs a refresh, so it has to be set before the first change of page.
    fEnvioEnSerie = false;

    const QStringList taules = TaulesDestinatari();
    if (!taules.isEmpty()) {
        fPaginaEnvios->PosaTaulaDestinatari(taules.first());
        fPaginaEnvios->FormaNumeroPerTaula();
    }
    PosaTagTexte(BotoFIN, cTextFinal);
    if (tM72ComboBox* destinataris = fPaginaEnvios->EDestinataris(); destinataris && destinataris->count() > 0)
        destinataris->setCurrentIndex(0);
    fPaginaEnvios->RefrescaCampsSerie();
    ConnectaBotons();
    // The signal covers the whole application, so FocusCanviat discards widgets of other windows.
    // With this window as the context object, the connection ends when the window is destroyed.
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* parNou) { FocusCanviat(parNou); });

    ObreTaulesAmbDret();
    // Refused: nothing is opened; the opening closes the window once it may (TancaSiRefusada).
    if (DonaAccesFinestra() == AcNingun)
        return;
    ReavaluaBotons();
    // ObraTaules may move to the state page when messages are pending, and ActivaPagina has then
    // already run CanviPagina. The call here serves only the page chosen above.
    if (PaginaActiva() == pgEnvios)
        CanviPagina();

    // Assigned directly instead of through SetCorrespondenciaTipusEnviament, which would recompute
    // the bar at once; the single call at the end does it after the letterhead is known too.
    fCorrespondenciaTipusEnviament = teEMail;
    fPaginaEnvios->PosaPaginaMissatge();
    tM72DadesDeThread* context = ThreadPrincipal();
    // Only an "S" in the user's setting, in either case and with spaces around it ignored, starts
    // with the letterhead on: "s " counts as on, while an empty value or no thread context means
    // off.
    MembreteActivat = context && context->ValorUSU(QStringLiteral("U_I_MEMBR")).toString().trimmed().toUpper()
                                     == QLatin1String("S");
    BotoMembrete->PosaTipusImatge(MembreteActivat ? tBoto_Membret : tBoto_MembretBlanc);
    ReavaluaBotons();
}

TM72Correspondencia::~TM72Correspondencia() = default;

// Creates the controls this window adds to the framework's bar. They copy their sizes from the
// base's buttons, which must therefore exist already, and get no position here: ColocaBarraPropia
// places them whenever the bar is applied or the window is resized.
void TM72Correspondencia::CreaBarra()
{
    auto speed = [this](const QString& parNom, tM72TipusImatge parImatge) {
        auto* boto = new tM72SpeedButton(this);
        boto->setObjectName(parNom);
        boto->PosaTipusBoto(tM72Indefinit);
        boto->PosaTipusImatge(parImatge);
        boto->resize(BotoConfig->size());
        return boto;
    };
    InfoImpre = new tM72InfoImpre(this);
    InfoImpre->setObjectName(QStringLiteral("InfoImpre"));
    InfoImpre->resize(cAmpladaInfoImpre, BotoConfig->height());
    BotoConfigImpressora = speed(QStringLiteral("BotoConfigImpressora"), tBotoPreview_Config);
    PosaTagTexte(BotoConfigImpressora, cTextCorrespondenciaConfigImpressora);
    Boto2LinDetall = new tM72Boto2Lin(this);
    Boto2LinDetall->setObjectName(QStringLiteral("Boto2LinDetall"));
    Boto2LinDetall->resize(Boto2LinA->size());
    PosaTagTexte(Boto2LinDetall, cTextCorrespondenciaDetall);
    BotoMembrete = speed(QStringLiteral("BotoMembrete"), tBoto_MembretBlanc);
    BotoZoomPetit = speed(QStringLiteral("BotoZoomPetit"), tBotoPreview_FPetit);
    BotoZoomGran = speed(QStringLiteral("BotoZoomGran"), tBotoPreview_FGran);
}

void TM72Correspondencia::ConnectaBotons()
{
    // The framework's own buttons announce a press with OnClick and plain Qt buttons with clicked.
    // The choice is made at compile time from the pointer's type, so only the signal that the type
    // really has needs to exist.
    auto connecta = [this](auto* parBoto, tControlsAModificar parControl) {
        using B = std::remove_pointer_t<decltype(parBoto)>;
        if constexpr (std::is_base_of_v<tM72SpeedButton, B> || std::is_base_of_v<tM72Boto2Lin, B>)
            connect(parBoto, &B::OnClick, this, [this, parControl] { BotoPremut(parControl); });
        else
            connect(parBoto, &QAbstractButton::clicked, this, [this, parControl] { BotoPremut(parControl); });
    };
    connecta(BotoConfig, tBotoConfig);
    connecta(Boto2LinA, tBoto2LinA);
    connecta(Boto2LinB, tBoto2LinB);
    connecta(Boto2LinC, tBoto2LinC);
    connecta(Boto2LinD, tBoto2LinD);
    connecta(Boto2LinDetall, tModBotoDetall);
    connecta(BotoF2, tBotoF2);
    connecta(BotoF3, tBotoF3);
    connecta(BotoF4, tBotoF4);
    connecta(BotoINS, tBotoINS);
    connecta(BotoSUP, tBotoSUP);
    connecta(BotoINI, tBotoINI);
    connecta(BotoFIN, tBotoFIN);
    connecta(BotoINT, tBotoINT);
    // These four belong to the window and work the same on whatever page is active, so they do not
    // go through BotoPremut.
    connect(BotoConfigImpressora, &tM72SpeedButton::OnClick, this, [this] { InfoImpre->DialegConfigImpressora(); });
    connect(BotoMembrete, &tM72SpeedButton::OnClick, this, [this] { CanviaMembrete(); });
    connect(BotoZoomPetit, &tM72SpeedButton::OnClick, this, [this] { FrameDetalleCorrespondencia->FerPetit(); });
    connect(BotoZoomGran, &tM72SpeedButton::OnClick, this, [this] { FrameDetalleCorrespondencia->FerGran(); });
}

// ---- Opening

TM72Correspondencia* TM72Correspondencia::Instancia()
{
    return Variable();
}

// Returns a reference because others need the variable itself: the opening functions receive it,
// and closeEvent registers its address. Being a QPointer, it also turns null by itself when the
// window is destroyed.
QPointer<TM72Correspondencia>& TM72Correspondencia::Variable()
{
    static QPointer<TM72Correspondencia> finestra;
    return finestra;
}

void TM72Correspondencia::Obre(QObject* parCridador)
{
    ObreFinestraMDIDesDe(Variable(), cOperacio, parCridador);
    if (TM72Correspondencia* finestra = Instancia())
        TancaSiRefusada(finestra);
}

// True means the window has just been told to close, and the caller must not go on using it.
bool TM72Correspondencia::TancaSiRefusada(TM72Correspondencia* parFinestra)
{
    if (parFinestra->DonaAccesFinestra() != AcNingun)
        return false;
    // The refusal's close came while the window was opening, when no window may close.
    parFinestra->close();
    return true;
}

// Tells whether a message is under way, so that Correspondencia1Click does not overwrite it. A
// field holding only spaces counts as empty, one attachment is enough for a yes, and without a
// window the answer is no.
bool TM72Correspondencia::CorrespondenciaAmbContingut()
{
    TM72Correspondencia* finestra = Instancia();
    if (!finestra)
        return false;
    TM72CorrespondenciaEnvios* envios = finestra->PaginaEnvios();
    for (tM72Edit* edit : {envios->ENumero(), envios->EEmpresa(), envios->EPersona(), envios->EEmail(),
                           envios->EFax(), envios->EDomicili(), envios->ELocalitat(), envios->EPais(),
                           envios->EAsunto()})
        if (edit && !edit->text().trimmed().isEmpty())
            return true;
    return envios->Adjunts().Count() > 0;
}

// Envia sets this option before opening. ObraTaules reads it to skip the check for pending
// messages, which could otherwise move the user to the state page while a message is being
// prepared.
bool TM72Correspondencia::ObertaPerEnvia() const
{
    return Opcions.fBuscaValorOpcio(QStringLiteral("pestaña")).toString() == QLatin1String("envios");
}

// ---- Envia

void TM72Correspondencia::Envia(int parNumTaulaDestinatari, int parNumCodiDestinatari,
                                const QString& parEMailDestinatari, const QString& parAsunto,
                                const QString& parMissatge, const tM72ArrayOfAdjunts& parAdjunts,
                                tM72TipusEnviamentAdjunts parTipusEnviamentAdjunts)
{
    // Shift as the caller was pressed: opening the window runs the pending events.
    const bool mantenirAdjunts = ShiftPremut();
    tM72Opcions opcions;
    opcions.fPosaValorOpcio(QStringLiteral("pestaña"), QStringLiteral("envios"));
    ObreFinestraMDIOpcions(Variable(), cOperacio, opcions);
    TM72Correspondencia* finestra = Instancia();
    if (!finestra || TancaSiRefusada(finestra))
        return;
    finestra->AplicaEnvia(parNumTaulaDestinatari, parNumCodiDestinatari, parEMailDestinatari, parAsunto,
                          parMissatge, parAdjunts, parTipusEnviamentAdjunts, mantenirAdjunts);
}

// Fills the form in a fixed order: kept attachments out, form emptied, kept ones back, then
// recipient, subject, new attachments and message. Emptying has to come before any filling, and
// the focus is chosen last because it depends on which fields ended up filled or enabled.
void TM72Correspondencia::AplicaEnvia(int parNumTaulaDestinatari, int parNumCodiDestinatari,
                                      const QString& parEMailDestinatari, const QString& parAsunto,
                                      const QString& parMissatge, const tM72ArrayOfAdjunts& parAdjunts,
                                      tM72TipusEnviamentAdjunts parTipusEnviamentAdjunts, bool parMantenirAdjunts)
{
    TM72CorrespondenciaEnvios& envios = *fPaginaEnvios;
    tM72EditAdjunts& adjunts = envios.Adjunts();
    // Emptying the form would delete the attachments' temporary copies: with Shift held they are
    // taken out of the list first and go back in after it.
    tM72ArrayOfAdjunts mantinguts;
    // Always takes the entry at index 0, as deleting it moves the next one up. With A and B in the
    // list, A is saved and removed, B becomes index 0 and follows, so the original order is kept.
    while (parMantenirAdjunts && adjunts.Count() > 0) {
        mantinguts << adjunts.GetAdjunt(0);
        adjunts.Delete(0);
    }
    ActivaPagina(pgEnvios);
    PosaEnvioEnSerie(false);
    envios.BuidaFormulari();
    for (const tM72Adjunt& adjunt : mantinguts) {
        // Add receives only the name and the files; SetAdjunt then writes the whole saved entry
        // over the one just appended, at Count() - 1, so that its remaining data comes back as
        // well.
        adjunts.Add(adjunt.Nom, adjunt.FitxersAdjunts);
        adjunts.SetAdjunt(adjunts.Count() - 1, adjunt);
    }

    TipusEnviamentAdjunts = parTipusEnviamentAdjunts;
    if (parTipusEnviamentAdjunts != teaNormal)
        envios.HabilitaAssumpteiAdjunts(false);

    tM72DadesDeThread* context = ThreadPrincipal();
    // A table number of -1 means that no recipient record is given, and only then is the e-mail
    // address used; with a table the address passed in is ignored, and the recipient comes from
    // looking up the code.
    if (parNumTaulaDestinatari != -1) {
        if (context && parNumTaulaDestinatari >= 0 && parNumTaulaDestinatari < context->Taules.size()) {
            const QString taula = context->Taules[parNumTaulaDestinatari].Nom;
            envios.PosaTaulaDestinatari(taula);
            // The number field is shaped for the table only when it is one of those the program
            // offers, compared without regard to case.
            if (TaulesDestinatari().contains(taula, Qt::CaseInsensitive))
                envios.FormaNumeroPerTaula();
        }
        envios.BuscaDestinatari(QString::number(parNumCodiDestinatari));
    } else if (!parEMailDestinatari.isEmpty()) {
        SetCorrespondenciaTipusEnviament(teEMail);
        if (tM72Edit* email = envios.EEmail())
            email->setText(parEMailDestinatari);
    }

    if (!parAsunto.isEmpty())
        if (tM72Edit* asunto = envios.EAsunto())
            asunto->setText(parAsunto);

    if (!parMantenirAdjunts)
        adjunts.Clear();
    // With Shift held the new attachments go after the kept ones: A and B kept and C passed in
    // give A, B, C. Without Shift the list has just been cleared and only C remains.
    for (const tM72Adjunt& adjunt : parAdjunts)
        adjunts.Add(adjunt.Nom, adjunt.FitxersAdjunts);

    // A message of nothing but spaces counts as not given: the editor is left as it is, and the
    // focus rules are told so.
    const bool ambMissatge = !parMissatge.trimmed().isEmpty();
    if (ambMissatge) {
        tM72EditorRTF& editor = envios.EditorMissatge();
        editor.clear();
        editor.CarregaRTF(parMissatge.toUtf8());
        // Has to follow the load, since it works on the headers and footers that the editor holds
        // at that moment.
        TreuPeuUltimaPagina(editor.CapcaleresPeus);
    }

    PosaFocusEnvia(parNumCodiDestinatari, ambMissatge);
    ReavaluaBotons();
}

// Gathers the state of the form into a plain structure and leaves the choice to DonaFocusEnvia,
// which sees no widgets. A field that does not exist is reported as empty and unable to take the
// focus.
void TM72Correspondencia::PosaFocusEnvia(int parNumCodiDestinatari, bool parAmbMissatge)
{
    TM72CorrespondenciaEnvios& envios = *fPaginaEnvios;
    tM72EstatFocusEnvia estat;
    estat.CodiDestinatari = parNumCodiDestinatari;
    estat.MissatgeDonat = parAmbMissatge;
    estat.NumeroPotFocus = PotPendreFocus(envios.ENumero());
    estat.EMailPotFocus = PotPendreFocus(envios.EEmail());
    estat.EMailBuit = !envios.EEmail() || envios.EEmail()->text().trimmed().isEmpty();
    estat.AsuntoPotFocus = PotPendreFocus(envios.EAsunto());
    estat.AsuntoBuit = !envios.EAsunto() || envios.EAsunto()->text().trimmed().isEmpty();
    estat.AcceptarPotFocus = PotPendreFocus(BotoINT);
    QWidget* focus = nullptr;
    switch (DonaFocusEnvia(estat)) {
    case tM72FocusEnvia::Numero:
        focus = envios.ENumero();
        break;
    case tM72FocusEnvia::EMail:
        focus = envios.EEmail();
        break;
    case tM72FocusEnvia::Asunto:
        focus = envios.EAsunto();
        break;
    case tM72FocusEnvia::Missatge:
        focus = &envios.EditorMissatge();
        break;
    case tM72FocusEnvia::Acceptar:
        focus = BotoINT;
        break;
    case tM72FocusEnvia::Cap:
        break;
    }
    // When the rules choose nothing, the focus stays where it was.
    if (focus)
        focus->setFocus(Qt::OtherFocusReason);
}

void TM72Correspondencia::RefrescaReixaEstatSiPestanyaEstat()
{
    if (PaginaActiva() == pgEstat)
        fPaginaEstat->Refresca();
}

// One of two ways to follow sendings: this one starts from a queue position for the current user,
// and SegueixEnviament adds a single identifier. Both feed the same object, which
// AvisaEnviamentsFallits later asks for failures.
void TM72Correspondencia::SegueixEnviamentsDesDe(qint64 parDespresDe)
{
    tM72GLOB* glob = GLOB();
    if (!glob || !glob->ThreadPrincipal)
        return;
    fEnviamentsSeguits.SegueixDesDe(glob->ThreadPrincipal->ConnexioCorrespondencia(), parDespresDe, glob->LUsuari());
}

void TM72Correspondencia::SegueixEnviament(qint64 parID)
{
    fEnviamentsSeguits.Segueix(parID);
}

// Called on each refresh message from the sending thread. It leaves early when nothing is being
// followed, which avoids a query, and tells all the failures found in one box, quoting only the
// first of them in detail.
void TM72Correspondencia::AvisaEnviamentsFallits()
{
    tM72GLOB* glob = GLOB();
    // One box at a time: the failures that come while it is open are told when it closes.
    if (fAvisantFallits || fEnviamentsSeguits.Buit() || !glob || !glob->ThreadPrincipal)
        return;
    const QList<tM72FilaSpooler> fallits = fEnviamentsSeguits.Fallits(glob->ThreadPrincipal->ConnexioCorrespondencia());
    if (fallits.isEmpty())
        return;
    const tM72FilaSpooler& primer = fallits.first();
    const QString assumpte = primer.S_ASUNTO.trimmed(), adreca = primer.S_DADDR.trimmed();
    // One failure names its subject and address; several give the count and the first one, so with
    // three failures %1 is 3, %2 the first subject and %3 its address. The form of arg with
    // several strings replaces all the markers in one pass, so a subject that itself contains "%2"
    // appears as written.
    QString text = fallits.size() == 1
                       ? TextProgramaODefecte(cTextEnviamentFallit, QStringLiteral("No se ha podido enviar el mensaje «%1» a %2."))
                             .arg(assumpte, adreca)
                       : TextProgramaODefecte(cTextEnviamentsFallits,
                                              QStringLiteral("No se han podido enviar %1 mensajes; el primero, «%2» a %3."))
                             .arg(QString::number(fallits.size()), assumpte, adreca);
    if (!primer.S_MOTIVO.isEmpty())
        text += u'\n' + primer.S_MOTIVO;
    // The box processes events while it is open, so another refresh message can call this method
    // again; the flag makes that inner call return at once.
    fAvisantFallits = true;
    MissatgeDlgText(text, mtError, mbOK, 0, cTitolAvisEnviament, mbdOK);
    // The flag must be down before the queued call runs, or the call would return at once. The
    // repetition ends when Fallits gives an empty list, so it relies on Fallits not handing out
    // the same failure again.
    fAvisantFallits = false;
    // What failed while the box was open.
    QMetaObject::invokeMethod(this, [this] { AvisaEnviamentsFallits(); }, Qt::QueuedConnection);
}

// ---- Pages

tM72PaginaCorrespondencia* TM72Correspondencia::Pagina(tPagina parPagina) const
{
    switch (parPagina) {
    case pgTextos:
        return fPaginaTextos;
    case pgEstat:
        return fPaginaEstat;
    case pgEnvios:
        break;
    }
    return fPaginaEnvios;
}

// Answers pgEnvios while there is no tab control or no current tab. Testing the current widget for
// null first keeps it from matching a page pointer that is still null.
TM72Correspondencia::tPagina TM72Correspondencia::PaginaActiva() const
{
    const QWidget* actual = PageControl ? PageControl->currentWidget() : nullptr;
    if (actual && actual == fPaginaTextos)
        return pgTextos;
    if (actual && actual == fPaginaEstat)
        return pgEstat;
    return pgEnvios;
}

// The flag silences the tab control's signal, and CanviPagina is then called by hand. It therefore
// runs exactly once, even when the page asked for was already the current one and no signal would
// come.
void TM72Correspondencia::ActivaPagina(tPagina parPagina)
{
    fCanviantPagina = true;
    PageControl->setCurrentWidget(Pagina(parPagina));
    fCanviantPagina = false;
    CanviPagina();
}

// Every change of page ends serial sending and the text search, and both are reset before the page
// is activated. The bar comes last because it depends on all of this. A caller that wants serial
// mode must set it after changing the page, as ComprovaMissatgesPendents does.
void TM72Correspondencia::CanviPagina()
{
    PosaEnvioEnSerie(false);
    fPaginaTextos->CercaTXT_Activa = false;
    Pagina(PaginaActiva())->Activada();
    ReavaluaBotons();
}

bool TM72Correspondencia::CanviaPaginaAmbTecla(bool parEndavant)
{
    QList<bool> seleccionables;
    for (int i = 0; i < PageControl->count(); ++i)
        seleccionables << (PageControl->isTabEnabled(i) && PageControl->isTabVisible(i));
    // A negative result means there is no page to go to; the key is then reported as not handled.
    // Otherwise setCurrentIndex triggers the signal, which runs CanviPagina.
    const int seguent = PaginaVeinaSeleccionable(PageControl->currentIndex(), seleccionables, parEndavant);
    if (seguent < 0)
        return false;
    PageControl->setCurrentIndex(seguent);
    return true;
}

void TM72Correspondencia::PosaEnvioEnSerie(bool parEnSerie)
{
    // The sendings page is told the mode on every call, but the state page is refreshed only when
    // the mode really changes, which spares it a reload on each change of page.
    const bool canvia = fEnvioEnSerie != parEnSerie;
    fEnvioEnSerie = parEnSerie;
    fPaginaEnvios->PosaEnvioEnSerie(parEnSerie);
    if (canvia)
        fPaginaEstat->Refresca();
}

// What is stored is the medium the rules allow, which may differ from the one asked for.
void TM72Correspondencia::SetCorrespondenciaTipusEnviament(tM72CorrespondenciaTipusEnviament parTipus)
{
    // No fax product in this program.
    fCorrespondenciaTipusEnviament = MediCorrespondenciaPermes(parTipus, false);
    ReavaluaBotons();
}

// Changes the letterhead for this window only; the user's setting read by the constructor is not
// written here.
void TM72Correspondencia::CanviaMembrete()
{
    MembreteActivat = !MembreteActivat;
    BotoMembrete->PosaTipusImatge(MembreteActivat ? tBoto_Membret : tBoto_MembretBlanc);
}

void TM72Correspondencia::ReavaluaBotons()
{
    // Setting the position the window already has repeats the whole computation of the bar without
    // moving to another state.
    PosaPosicio(Posicio());
}

void TM72Correspondencia::FocusCanviat(QWidget* parNou)
{
    // A null widget means that no widget of the application has the focus. In that case, and for
    // widgets of other windows, the bar keeps its state.
    if (!parNou || !fPaginaEnvios || !isAncestorOf(parNou))
        return;
    // The accept button and the line edits of the sendings page have positions of their own, so
    // the bar can offer other commands there. For any other widget the position stays and only the
    // bar is computed again.
    if (parNou == BotoINT)
        PosaPosicio(poMRBotons);
    else if (PaginaActiva() == pgEnvios && fPaginaEnvios->isAncestorOf(parNou) && qobject_cast<QLineEdit*>(parNou))
        PosaPosicio(poMRCodi1);
    else
        ReavaluaBotons();
}

// ---- Tables and language

void TM72Correspondencia::ObraTaules()
{
    // The base goes first, then the pages, and the check for pending messages after them. That
    // check can change the active page, which is why the test for the state page comes later.
    tM72FillaMDIF::ObraTaules();
    for (tPagina pagina : {pgTextos, pgEnvios, pgEstat})
        Pagina(pagina)->ObraTaules();
    if (!ObertaPerEnvia()) {
        ComprovaMissatgesPendents();
        if (TM72MainF* principal = Principal(); principal && principal->OnTestCorrespondenciaPendent)
            principal->OnTestCorrespondenciaPendent();
    }
    if (PaginaActiva() == pgEstat)
        fPaginaEstat->Refresca();
    CarregaIdioma();
}

void TM72Correspondencia::ComprovaMissatgesPendents()
{
    tM72DadesDeThread* context = ThreadPrincipal();
    tM72GLOB* glob = GLOB();
    if (!context || !glob || !context->ConnexioCorrespondencia().Connected())
        return;
    // No value means nothing is pending. "S" stands for messages of a serial sending, and any
    // other value for ordinary ones.
    const std::optional<QString> serie =
        SerieMissatgesPendents(context->ConnexioCorrespondencia(), glob->LUsuari(), glob->EsSupervisor());
    if (!serie)
        return;
    // The order is essential: ActivaPagina switches serial mode off through CanviPagina, so the
    // mode of the pending messages has to be set afterwards.
    ActivaPagina(pgEstat);
    PosaEnvioEnSerie(*serie == QLatin1String("S"));
    if (fPaginaEstat->DetallMostrat())
        fPaginaEstat->RefrescaDetall();
}

void TM72Correspondencia::TancaTaules()
{
    tM72FillaMDIF::TancaTaules();
}

void TM72Correspondencia::CarregaIdioma()
{
    // Until the sendings page exists there is nothing of this window's own to translate.
    if (!fPaginaEnvios) {
        tM72FillaMDIF::CarregaIdioma();
        return;
    }
    TM72CorrespondenciaEnvios& envios = *fPaginaEnvios;
    tM72GLOB* glob = GLOB();
    if (glob && glob->OnCorrespondencia_ObteLangDestinatarisSerie)
        if (tM72ComboBox* destinataris = envios.EDestinataris()) {
            // The program gives one text number: that text is the tag of the recipients list, and
            // the next one holds its items separated by bars. With 500, text 501 being "A|B|C"
            // gives three items. Both are set before the base's pass, so that it finds the new
            // values.
            const int text = glob->OnCorrespondencia_ObteLangDestinatarisSerie();
            destinataris->setProperty(tM72Idioma::PropietatTag, text);
            destinataris->ItemsFitxer = TextPrograma(text + 1).split(QLatin1Char('|'));
        }
    tM72FillaMDIF::CarregaIdioma();
    // The current caption is passed as the default, so a tab whose text is not found keeps its
    // name.
    for (int i = 0; i < PageControl->count(); ++i)
        if (const int text = PageControl->widget(i)->property(tM72Idioma::PropietatTag).toInt(); text > 0)
            PageControl->setTabText(i, TextProgramaODefecte(text, PageControl->tabText(i)));
    for (tPagina pagina : {pgTextos, pgEnvios, pgEstat})
        Pagina(pagina)->CarregaIdioma();
    envios.RefrescaCampsSerie();
    if (QLabel* etiqueta = envios.LEmpresa())
        etiqueta->setText(TextEtiquetaNumero());
}

QString TM72Correspondencia::TextEtiquetaNumero() const
{
    tM72DadesDeThread* context = ThreadPrincipal();
    // Takes the first table name from a value that may hold several parts: "T1,A|T2,B" is cut at
    // the bar to "T1,A" and then at the comma to "T1".
    const QString taula = fPaginaEnvios->TaulaDestinatari().section(QLatin1Char('|'), 0, 0).section(QLatin1Char(','), 0, 0);
    const int index = context && !taula.isEmpty() ? context->QuinaTaulaEs(taula) : -1;
    // An index of 0 or more implies a context, since without one it is -1. A title number of 0
    // means that the table has none, and the general label is used; otherwise the label is the
    // text after the title.
    if (index >= 0 && context->Taules[index].TitolFitxeriCamps != 0)
        return TextPrograma(context->Taules[index].TitolFitxeriCamps + 1);
    return TextProgramaODefecte(cTextNumeroDefecte, QStringLiteral("Número"));
}

// ---- Keys and buttons

bool TM72Correspondencia::FormKeyDown(int parTecla, Qt::KeyboardModifiers parModificadors)
{
    // The page keys come before the framework's, which would hand Page Down to a grid and
    // Backspace to the previous field.
    if (TeclaFinestra(parTecla, parModificadors))
        return true;
    if (tM72FillaMDIF::FormKeyDown(parTecla, parModificadors))
        return true;
    // The page is asked last, only for keys that neither the window nor the framework has taken.
    return Pagina(PaginaActiva())->TeclaPremuda(parTecla, parModificadors);
}

// Returns true only when the key has been used; with false it goes on to the framework and then to
// the page. This also happens with Page Down when there is no further page to go to.
bool TM72Correspondencia::TeclaFinestra(int parTecla, Qt::KeyboardModifiers parModificadors)
{
    const tPagina pagina = PaginaActiva();
    const QWidget* focus = focusWidget();
    const bool focusEnMissatge = focus && focus == &fPaginaEnvios->EditorMissatge();
    switch (parTecla) {
    case VK::AvPag:
        return CanviaPaginaAmbTecla(true);
    case VK::RePag:
        if (RePagCanviaPagina(pagina == pgEnvios, focusEnMissatge, parModificadors.testFlag(Qt::ControlModifier)))
            return CanviaPaginaAmbTecla(false);
        break;
    case VK::Retroces:
        // From the accept button, Backspace goes back into the message and puts the cursor at its
        // start.
        if (pagina == pgEnvios && focus == BotoINT) {
            tM72EditorRTF& editor = fPaginaEnvios->EditorMissatge();
            editor.moveCursor(QTextCursor::Start);
            editor.setFocus(Qt::OtherFocusReason);
            return true;
        }
        break;
    case cTeclaMes:
    case cTeclaMenys:
        // The keys press the zoom buttons instead of calling the detail pane, so both ways share
        // one path. They count only while the bar shows those buttons.
        if (pagina == pgEstat && !BotoZoomPetit->isHidden()) {
            (parTecla == cTeclaMes ? BotoZoomGran : BotoZoomPetit)->click();
            return true;
        }
        break;
    default:
        break;
    }
    return false;
}

void TM72Correspondencia::BotoPremut(tControlsAModificar parBoto)
{
    Pagina(PaginaActiva())->BotoPremut(parBoto);
}

void TM72Correspondencia::fPreparaSetPosicio(tModificacionsAFerAControls& parModificacions)
{
    tM72FillaMDIF::fPreparaSetPosicio(parModificacions);
    // The bar can be computed before the window is complete. The state page is the last of the
    // three to be created, so testing it also covers the other two.
    if (!fPaginaEstat)
        return;
    const QWidget* focus = focusWidget();
    const auto* edit = qobject_cast<const tM72Edit*>(focus);
    tM72EstatBarraCorrespondencia estat;
    estat.Pagina = Pestanya(PaginaActiva());
    estat.Medi = fCorrespondenciaTipusEnviament;
    estat.MembreteActivat = MembreteActivat;
    estat.FocusEnText = focus && (focus == &fPaginaEnvios->EditorMissatge() || (edit && edit->Tipus() == tCaracter));
    estat.DetallMostrat = fPaginaEstat->DetallMostrat();
    // All three calls write to the same set of changes, so their order decides who wins: the page
    // can alter what the first common pass has set, and the last pass works on the page's result.
    PreparaBotonsComunsCorrespondencia(estat, parModificacions);
    Pagina(PaginaActiva())->PreparaBotons(parModificacions);
    CompletaBotonsComunsCorrespondencia(estat, parModificacions);
}

void TM72Correspondencia::fExecutaPropietatsSetPosicio(tModificacionsAFerAControls& parModificacions)
{
    tM72FillaMDIF::fExecutaPropietatsSetPosicio(parModificacions);
    if (!fPaginaEstat)
        return;
    // The framework does not know the controls added by this window, so their changes are applied
    // by hand here. One entry governs both zoom buttons, which therefore appear and disappear
    // together.
    fExecuta1PropietatSetPosicio(BotoConfigImpressora, parModificacions[tModBotoConfigImpressora]);
    fExecuta1PropietatSetPosicio(Boto2LinDetall, parModificacions[tModBotoDetall]);
    fExecuta1PropietatSetPosicio(BotoMembrete, parModificacions[tModBotoMembrete]);
    fExecuta1PropietatSetPosicio(BotoZoomPetit, parModificacions[tModZoomDetall]);
    fExecuta1PropietatSetPosicio(BotoZoomGran, parModificacions[tModZoomDetall]);
    InfoImpre->setVisible(parModificacions[tModInfoImpre].pVisible);
    // The printer set-up takes the configuration button's place on the state page.
    if (PaginaActiva() == pgEstat)
        BotoConfig->hide();
    // Placing the bar needs the final visibility of each control, so it follows all the changes
    // above. The minimum height comes after the page has applied its own, since it depends on
    // whether the preview is shown and on the height of the grid's panel.
    ColocaBarraPropia();
    Pagina(PaginaActiva())->ExecutaPropietats();
    AplicaAlcadaMinima();
}

QWidget* TM72Correspondencia::ElementBarra(tM72ElementBarraCorrespondencia parElement) const
{
    using E = tM72ElementBarraCorrespondencia;
    switch (parElement) {
    case E::Config: return BotoConfig;
    case E::ConfigImpressora: return BotoConfigImpressora;
    case E::InfoImpre: return InfoImpre;
    case E::Boto2LinA: return Boto2LinA;
    case E::Boto2LinB: return Boto2LinB;
    case E::Boto2LinC: return Boto2LinC;
    case E::Boto2LinD: return Boto2LinD;
    case E::Detall: return Boto2LinDetall;
    case E::ZoomPetit: return BotoZoomPetit;
    case E::ZoomGran: return BotoZoomGran;
    case E::Membrete: return BotoMembrete;
    }
    return nullptr;
}

void TM72Correspondencia::ColocaBarraPropia()
{
    // A resize can arrive before these controls exist.
    if (!PageControl || !BotoINT)
        return;
    const QList<tM72ElementBarraCorrespondencia> ordre = OrdreBarraCorrespondencia(Pestanya(PaginaActiva()));
    QList<tM72ElementColocat> elements;
    for (tM72ElementBarraCorrespondencia element : ordre) {
        const QWidget* control = ElementBarra(element);
        // isHidden tells whether the control itself was hidden; isVisible would be false for every
        // control while the window is not yet on screen.
        elements << tM72ElementColocat{control->width(), !control->isHidden()};
    }
    const QList<int> lefts = ColocaElementsBarra(BotoConfig->x(), elements, cSeparacioBarra);
    // The two-line buttons on their own row's top, the others on the configuration button's.
    const int top = BotoConfig->y();
    Boto2LinDetall->resize(Boto2LinA->size());
    // Both lists are walked with the same index, so the placing rule must return one position for
    // each element, hidden ones included.
    for (int i = 0; i < ordre.size(); ++i) {
        QWidget* control = ElementBarra(ordre[i]);
        control->move(lefts[i], qobject_cast<tM72Boto2Lin*>(control) ? Boto2LinA->y() : top);
    }
    // The pages end 4 pixels above the higher of the two button rows. With the accept button at
    // 500 and the others at 504, fons is 496 and the height 494, from 2 down to 496. In a very low
    // window the height stops at 100.
    const int fons = qMin(BotoINT->y(), top) - 4;
    PageControl->setGeometry(2, 2, width() - 4, qMax(100, fons - 2));
}

// ---- Size and closing

void TM72Correspondencia::resizeEvent(QResizeEvent* event)
{
    tM72FillaMDIF::resizeEvent(event);
    ColocaBarraPropia();
    // The minimum height reads the texts page, which may not exist at the first resize; the bar
    // makes its own check.
    if (fPaginaTextos)
        AplicaAlcadaMinima();
}

void TM72Correspondencia::AplicaAlcadaMinima()
{
    // The frame may not make the window so low that the texts grid's panel, shrinking with it,
    // is 150 or less while the preview is shown: the least height it accepts.
    const int minima = fPaginaTextos->DetallMostrat()
        ? AlcadaMinimaFinestraCorrespondencia(height(), fPaginaTextos->AlcadaPanellReixa())
        : 0;
    // Set only when it differs: a new minimum can resize the window, which leads back here through
    // resizeEvent. A value of 0 lifts the limit.
    if (minimumHeight() != minima)
        setMinimumHeight(minima);
}

void TM72Correspondencia::closeEvent(QCloseEvent* event)
{
    // The base decides first whether the window may close; if it refuses, nothing has been torn
    // down. After that the folder is stored and the pages are closed while the tables are still
    // open.
    tM72FillaMDIF::closeEvent(event);
    if (!event->isAccepted())
        return;
    fPaginaTextos->DesaDarreraCarpeta();
    for (tPagina pagina : {pgTextos, pgEnvios, pgEstat})
        Pagina(pagina)->Tanca();
    TancaTaules();
    // The pointer is only registered here; AnullaPuntersRegistrats clears it later, and
    // Correspondencia1Click calls that before it looks at the window.
    RegistraPunterAAnullar(&Variable());
}

// ---- The main window's item

void InstallaFinestraCorrespondencia(TM72MainF& parPrincipal)
{
    parPrincipal.PosaAccioComanda(TM72Correspondencia::cOperacio,
                                  [](QObject* parSender) { Correspondencia1Click(parSender); });
    // The filter is a child of the main window, so it lives as long as that window and keeps
    // receiving messages while the correspondence window is closed.
    parPrincipal.installEventFilter(new tMissatgesCorrespondencia(&parPrincipal));
}

namespace {

// A numeric code field, or a character one that takes exactly "*" and the digits.
bool EsCampCodiNumeric(const tM72Edit* parEdit)
{
    switch (parEdit->Tipus()) {
    case tNumeric:
    case tNumericPositiu:
    case tSubcompte:
        return true;
    case tCaracter: {
        // The set must match exactly, eleven characters in any order: a field that also accepts a
        // letter, or that lacks the asterisk, is not a numeric code.
        QSet<QChar> digits{QLatin1Char('*')};
        for (char c = '0'; c <= '9'; ++c)
            digits.insert(QLatin1Char(c));
        return parEdit->CaractersValids == digits;
    }
    default:
        return false;
    }
}

struct tRegistreDestinatari {
    QString Camp;
    qint64 Codi = 0;
};

// The record behind the sender: the active maintenance window's code, or the typed edit's.
std::optional<tRegistreDestinatari> RegistreDeCridador(QObject* parSender)
{
    // A menu, a button or no sender at all says nothing about a record, so the active maintenance
    // window supplies it. Any other sender has to be the code field itself.
    const bool desDeMenu = !parSender || qobject_cast<QAction*>(parSender) || qobject_cast<QAbstractButton*>(parSender);
    if (desDeMenu) {
        QMdiArea* area = AreaMDI();
        QMdiSubWindow* sub = area ? area->activeSubWindow() : nullptr;
        auto* manteniment = sub ? qobject_cast<tM72MantMDIF*>(sub->widget()) : nullptr;
        if (manteniment && manteniment->Codi && EsCampCodiNumeric(manteniment->Codi)) {
            tRegistreDestinatari registre;
            // One window class has its field name fixed here; for the others it comes from the
            // code field. The name decides later which table the code belongs to.
            registre.Camp = QString::fromLatin1(manteniment->metaObject()->className()).toUpper()
                        == QLatin1String("TNXTPSMF")
                ? QStringLiteral("C_NUMERO")
                : manteniment->Codi->CampTaula;
            registre.Codi = manteniment->Codi->text().trimmed().toLongLong();
            // Text that is not a number also converts to 0, so an empty field or a lone "*" gives
            // no record, just as a code of 0 does.
            if (registre.Codi == 0)
                return std::nullopt;
            return registre;
        }
        return std::nullopt;
    }
    if (auto* edit = qobject_cast<tM72Edit*>(parSender); edit && EsCampCodiNumeric(edit)
                                                         && !edit->text().trimmed().isEmpty())
        return tRegistreDestinatari{edit->CampTaula, edit->text().trimmed().toLongLong()};
    return std::nullopt;
}

}  // namespace

// With a recognised record and no message under way, the window opens already addressed to that
// recipient. In every other case it is simply opened, and what it holds stays untouched.
void Correspondencia1Click(QObject* parSender)
{
    tM72DadesDeThread* context = ThreadPrincipal();
    int taula = -1;
    if (const std::optional<tRegistreDestinatari> registre = RegistreDeCridador(parSender); registre && context) {
        tM72DadesPreclients preclients;
        preclients.Actius = context->ValorINI(QStringLiteral("I_PRECLI")).toString().trimmed().toUpper()
                         == QLatin1String("S");
        preclients.Primer = context->ValorINI(QStringLiteral("I_NPRECLI")).toLongLong();
        const QString nom = TaulaDestinatariDeCamp(GLOB() ? GLOB()->Programa2() : QString(), registre->Camp,
                                                   registre->Codi, preclients);
        taula = nom.isEmpty() ? -1 : context->QuinaTaulaEs(nom);
        // Must come before the test for content, which reads the window's pointer: a window closed
        // earlier may still be registered and not yet cleared.
        AnullaPuntersRegistrats();
        if (taula >= 0 && !TM72Correspondencia::CorrespondenciaAmbContingut()) {
            TM72Correspondencia::Envia(taula, int(registre->Codi), teaNormal);
            return;
        }
    }
    AnullaPuntersRegistrats();
    TM72Correspondencia::Obre(parSender);
}
