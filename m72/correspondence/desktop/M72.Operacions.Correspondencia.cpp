#include "M72.Operacions.Correspondencia.h"

#include "Buttons.h"
#include "M72.Controls.EditAdjunts.h"
#include "M72.Controls.InfoImpre.h"
#include "M72.Correspondencia.Detall.h"
#include "M72.GLOB.h"
#include "M72.Operacions.Correspondencia.Envios.h"
#include "M72.Operacions.Correspondencia.Estat.h"
#include "M72.Operacions.Correspondencia.Textos.h"
#include "PassiveControls.h"
#include "RichTextEditor.h"
#include "TextLibrary.h"
#include "TypedEdit.h"
#include "M72.Finestres.Main.h"
#include "WindowOpening.h"

#include <QApplication>
#include <QCloseEvent>

std::function<bool()> TM72Correspondencia::OnShiftPremut;

namespace {

constexpr int cTagFinestra = 900, cHelpContext = 16400;
constexpr int cTextTextos = 901, cTextEnvios = 902, cTextEstat = 903;

bool ShiftPremut()
{
    if (TM72Correspondencia::OnShiftPremut)
        return TM72Correspondencia::OnShiftPremut();
    return QApplication::queryKeyboardModifiers().testFlag(Qt::ShiftModifier);
}

}  // namespace

TM72Correspondencia::TM72Correspondencia(QWidget* aOwner, int parNumFinestra, const tM72Opcions& parOpcions)
    : tM72FillaMDIF(aOwner, parNumFinestra, parOpcions)
{
    setObjectName(QStringLiteral("M72Correspondencia"));
    setProperty(tM72Idioma::PropietatTag, cTagFinestra);
    setProperty("HelpContext", cHelpContext);
    setWindowTitle(TextProgramaODefecte(cTagFinestra, QStringLiteral("Correspondencia")));

    fLogica = new tM72Correspondencia_B(this);
    PosaBackEnd(fLogica);
    FrameDetalleCorrespondencia = new TM72DetallCorrespondencia(this);
    FrameDetalleCorrespondencia->setObjectName(QStringLiteral("FrameDetalleCorrespondencia"));
    CreaBarra();

    PageControl = new tM72Pagecontrol(this);
    PageControl->setObjectName(QStringLiteral("PageControl"));
    fPaginaTextos = new TM72CorrespondenciaTextos(*this, PageControl);
    fPaginaEnvios = new TM72CorrespondenciaEnvios(*this, PageControl);
    fPaginaEstat = new TM72CorrespondenciaEstat(*this, PageControl);
    PageControl->addTab(fPaginaTextos, TextProgramaODefecte(cTextTextos, QStringLiteral("Textos")));
    PageControl->addTab(fPaginaEnvios, TextProgramaODefecte(cTextEnvios, QStringLiteral("Envíos")));
    PageControl->addTab(fPaginaEstat, TextProgramaODefecte(cTextEstat, QStringLiteral("Estado")));
    PageControl->setCurrentWidget(fPaginaEnvios);
    connect(PageControl, &QTabWidget::currentChanged, this, [this] {
        if (!fCanviantPagina)
            CanviPagina();
    });
    ConnectaBotons();

    ObreTaulesAmbDret();
    ReavaluaBotons();
    if (PaginaActiva() == pgEnvios)
        CanviPagina();
}

TM72Correspondencia::~TM72Correspondencia() = default;

void TM72Correspondencia::CreaBarra()
{
    auto speed = [this](const QString& parNom, tM72TipusImatge parImatge) {
        auto* boto = new tM72SpeedButton(this);
        boto->setObjectName(parNom);
        boto->PosaTipusBoto(tM72Indefinit);
        boto->PosaTipusImatge(parImatge);
        return boto;
    };
    InfoImpre = new tM72InfoImpre(this);
    InfoImpre->setObjectName(QStringLiteral("InfoImpre"));
    BotoConfigImpressora = speed(QStringLiteral("BotoConfigImpressora"), tBotoPreview_Config);
    Boto2LinDetall = new tM72Boto2Lin(this);
    Boto2LinDetall->setObjectName(QStringLiteral("Boto2LinDetall"));
    BotoMembrete = speed(QStringLiteral("BotoMembrete"), tBoto_MembretBlanc);
    BotoZoomPetit = speed(QStringLiteral("BotoZoomPetit"), tBotoPreview_FPetit);
    BotoZoomGran = speed(QStringLiteral("BotoZoomGran"), tBotoPreview_FGran);
}

void TM72Correspondencia::ConnectaBotons()
{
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
    connecta(BotoF2, tBotoF2);
    connecta(BotoF3, tBotoF3);
    connecta(BotoF4, tBotoF4);
    connecta(BotoINS, tBotoINS);
    connecta(BotoSUP, tBotoSUP);
    connecta(BotoINI, tBotoINI);
    connecta(BotoFIN, tBotoFIN);
    connecta(BotoINT, tBotoINT);
    connect(BotoConfigImpressora, &tM72SpeedButton::OnClick, this, [this] { InfoImpre->DialegConfigImpressora(); });
    connect(BotoMembrete, &tM72SpeedButton::OnClick, this, [this] { CanviaMembrete(); });
    connect(BotoZoomPetit, &tM72SpeedButton::OnClick, this, [this] { FrameDetalleCorrespondencia->FerPetit(); });
    connect(BotoZoomGran, &tM72SpeedButton::OnClick, this, [this] { FrameDetalleCorrespondencia->FerGran(); });
}

TM72Correspondencia* TM72Correspondencia::Instancia()
{
    return Variable();
}

QPointer<TM72Correspondencia>& TM72Correspondencia::Variable()
{
    static QPointer<TM72Correspondencia> finestra;
    return finestra;
}

void TM72Correspondencia::Obre(QObject* parCridador)
{
    ObreFinestraMDIDesDe(Variable(), cOperacio, parCridador);
}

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

void TM72Correspondencia::Envia(int parNumTaulaDestinatari, int parNumCodiDestinatari,
                                const QString& parEMailDestinatari, const QString& parAsunto,
                                const QString& parMissatge, const tM72ArrayOfAdjunts& parAdjunts,
                                tM72TipusEnviamentAdjunts parTipusEnviamentAdjunts)
{
    tM72Opcions opcions;
    opcions.fPosaValorOpcio(QStringLiteral("pestaña"), QStringLiteral("envios"));
    ObreFinestraMDIOpcions(Variable(), cOperacio, opcions);
    TM72Correspondencia* finestra = Instancia();
    if (!finestra || finestra->DonaAccesFinestra() == AcNingun)
        return;
    finestra->AplicaEnvia(parNumTaulaDestinatari, parNumCodiDestinatari, parEMailDestinatari, parAsunto,
                          parMissatge, parAdjunts, parTipusEnviamentAdjunts);
}

void TM72Correspondencia::AplicaEnvia(int, int, const QString&, const QString&, const QString&,
                                      const tM72ArrayOfAdjunts&, tM72TipusEnviamentAdjunts parTipusEnviamentAdjunts)
{
    ActivaPagina(pgEnvios);
    PosaEnvioEnSerie(false);
    PaginaEnvios()->BuidaFormulari();
    TipusEnviamentAdjunts = parTipusEnviamentAdjunts;
    PaginaEnvios()->HabilitaAssumpteiAdjunts(parTipusEnviamentAdjunts == teaNormal);
    Q_UNUSED(ShiftPremut);
    ReavaluaBotons();
}

void TM72Correspondencia::RefrescaReixaEstatSiPestanyaEstat()
{
    if (PaginaActiva() == pgEstat)
        PaginaEstat()->Refresca();
}

tM72PaginaCorrespondencia* TM72Correspondencia::Pagina(tPagina parPagina) const
{
    switch (parPagina) {
    case pgTextos:
        return fPaginaTextos;
    case pgEnvios:
        return fPaginaEnvios;
    case pgEstat:
        return fPaginaEstat;
    }
    return fPaginaEnvios;
}

TM72Correspondencia::tPagina TM72Correspondencia::PaginaActiva() const
{
    QWidget* actual = PageControl ? PageControl->currentWidget() : nullptr;
    if (actual == fPaginaTextos)
        return pgTextos;
    if (actual == fPaginaEstat)
        return pgEstat;
    return pgEnvios;
}

void TM72Correspondencia::ActivaPagina(tPagina parPagina)
{
    fCanviantPagina = true;
    PageControl->setCurrentWidget(Pagina(parPagina));
    fCanviantPagina = false;
    CanviPagina();
}

void TM72Correspondencia::CanviPagina()
{
    PosaEnvioEnSerie(false);
    fPaginaTextos->CercaTXT_Activa = false;
    Pagina(PaginaActiva())->Activada();
    ReavaluaBotons();
}

void TM72Correspondencia::PosaEnvioEnSerie(bool parEnSerie)
{
    fEnvioEnSerie = parEnSerie;
    fPaginaEnvios->PosaEnvioEnSerie(parEnSerie);
}

void TM72Correspondencia::SetCorrespondenciaTipusEnviament(tM72CorrespondenciaTipusEnviament parTipus)
{
    // No fax product here: a fax request gives a letter.
    fCorrespondenciaTipusEnviament = parTipus == teFax ? teCarta : parTipus;
    ReavaluaBotons();
}

void TM72Correspondencia::CanviaMembrete()
{
    MembreteActivat = !MembreteActivat;
    BotoMembrete->PosaTipusImatge(MembreteActivat ? tBoto_Membret : tBoto_MembretBlanc);
}

void TM72Correspondencia::ReavaluaBotons()
{
    PosaPosicio(Posicio());
}

void TM72Correspondencia::ObraTaules()
{
    tM72FillaMDIF::ObraTaules();
    for (tPagina pagina : {pgTextos, pgEnvios, pgEstat})
        Pagina(pagina)->ObraTaules();
}

void TM72Correspondencia::TancaTaules()
{
    tM72FillaMDIF::TancaTaules();
}

void TM72Correspondencia::CarregaIdioma()
{
    tM72FillaMDIF::CarregaIdioma();
    if (!fPaginaTextos)
        return;
    for (tPagina pagina : {pgTextos, pgEnvios, pgEstat})
        Pagina(pagina)->CarregaIdioma();
}

bool TM72Correspondencia::FormKeyDown(int parTecla, Qt::KeyboardModifiers parModificadors)
{
    if (tM72FillaMDIF::FormKeyDown(parTecla, parModificadors))
        return true;
    return Pagina(PaginaActiva())->TeclaPremuda(parTecla, parModificadors);
}

void TM72Correspondencia::BotoPremut(tControlsAModificar parBoto)
{
    Pagina(PaginaActiva())->BotoPremut(parBoto);
}

void TM72Correspondencia::fPreparaSetPosicio(tModificacionsAFerAControls& parModificacions)
{
    tM72FillaMDIF::fPreparaSetPosicio(parModificacions);
    if (!fPaginaTextos)
        return;
    parModificacions[tBotoANT].pVisible = false;
    parModificacions[tBotoSIG].pVisible = false;
    Pagina(PaginaActiva())->PreparaBotons(parModificacions);
}

void TM72Correspondencia::fExecutaPropietatsSetPosicio(tModificacionsAFerAControls& parModificacions)
{
    tM72FillaMDIF::fExecutaPropietatsSetPosicio(parModificacions);
    if (!fPaginaTextos)
        return;
    ColocaBotonsPropis();
    Pagina(PaginaActiva())->ExecutaPropietats();
}

void TM72Correspondencia::ColocaBotonsPropis()
{
    if (!PageControl || !BotoINT)
        return;
    const int fons = BotoINT->y() - 4;
    PageControl->setGeometry(2, 2, width() - 4, qMax(100, fons - 2));
}

void TM72Correspondencia::resizeEvent(QResizeEvent* event)
{
    tM72FillaMDIF::resizeEvent(event);
    ColocaBotonsPropis();
}

void TM72Correspondencia::closeEvent(QCloseEvent* event)
{
    tM72FillaMDIF::closeEvent(event);
    if (!event->isAccepted())
        return;
    for (tPagina pagina : {pgTextos, pgEnvios, pgEstat})
        Pagina(pagina)->Tanca();
    TancaTaules();
    RegistraPunterAAnullar(&Variable());
}

void TM72Correspondencia::ComprovaMissatgesPendents() {}

void InstallaFinestraCorrespondencia(TM72MainF& parPrincipal)
{
    parPrincipal.PosaAccioComanda(TM72Correspondencia::cOperacio,
                                  [](QObject* parSender) { Correspondencia1Click(parSender); });
}

void Correspondencia1Click(QObject* parSender)
{
    TM72Correspondencia::Obre(parSender);
}
