/*
 * Shows the window that asks a report's questions and runs the report on the destination its
 * buttons stand for. ObreDefinicioLlistaAmbOpcions builds the window around its own copy of the
 * definition, applies the caller's options and then either clicks one button by itself or waits in
 * exec(). Every click goes through BotonsClick, which turns button, focus and picture into an
 * action and hands runs to ExecutaDefinicioAmbPanell. The language, ruled paper and letterhead
 * choices are kept nowhere but in the pictures of their buttons, so changing a picture changes the
 * options sent. Until both DefinicioFinestraActual and Panell are set, clicks do nothing.
 */
#include "M72.Finestres.Llista.h"

#include "Buttons.h"
#include "M72.BD.h"
#include "M72.Controls.InfoImpre.h"
#include "M72.GLOB.h"
#include "MessageBox.h"
#include "ReportButtons.h"
#include "WindowOpening.h"

#include <QApplication>
#include <QGuiApplication>

namespace {

// Without a main thread context this and teIdioma answer false, so languages 4 to 6 fall back to
// the Spanish picture.
bool empresaAmbIdiomes()
{
    return GLOB() && GLOB()->ThreadPrincipal && GLOB()->EmpresaAmbIdiomes(GLOB()->ThreadPrincipal.get());
}

bool teIdioma(int parIdioma)
{
    return GLOB() && GLOB()->ThreadPrincipal && GLOB()->EmpresaTeIdioma(GLOB()->ThreadPrincipal.get(), parIdioma);
}

tM72TipusImatge glifIdioma(int parNumero)
{
    switch (parNumero) {
    case 2:
        return tBoto_Catala;
    case 3:
        return tBoto_Angles;
    case 4:
    case 5:
    case 6:
        // The sum needs the pictures for languages 4, 5 and 6 to be consecutive values: 4 gives
        // tBoto_ID4 itself and 6 the one two places later. Languages 2 and 3 are accepted without
        // asking the company.
        return empresaAmbIdiomes() && teIdioma(parNumero) ? static_cast<tM72TipusImatge>(tBoto_ID4 + parNumero - 4)
                                                          : tBoto_Espanyol;
    default:
        return tBoto_Espanyol;
    }
}

QString valorUsuari(const QString& parCamp)
{
    // With no thread context the value is empty, which callers read as language 0 (Spanish
    // picture) and as not "S" (blank pictures).
    tM72DadesDeThread* context = ThreadPrincipal();
    return context ? context->ValorUSU(parCamp).toString().trimmed() : QString();
}

}  // namespace

// The parent widget owns the button. Its object name matters beyond styling, because BotonsClick
// passes it to AccioBotoLlista to choose the action.
tM72SpeedButton* BotoPropiLlistat(QWidget* parPare, const QString& parNom, int parTag)
{
    auto* boto = new tM72SpeedButton(parPare);
    boto->setObjectName(parNom);
    boto->setProperty(tM72Idioma::PropietatTag, parTag);
    // A small picture button: no function key, so no key cap over its picture.
    boto->PosaTipusBoto(tM72Indefinit);
    boto->PosaPotPendreMidaEspecial(true);
    boto->setFixedSize(26, 24);
    return boto;
}

TM72LISRF::TM72LISRF(QWidget* aOwner, int parNumFinestra, const tM72Opcions& parOpcions)
    : TM72FinestraAmbBotonsF(aOwner, parNumFinestra, parOpcions)
{
    setObjectName(QStringLiteral("M72LISRF"));
    resize(520, 420);
    Requadre = new tM72Bevel(this);
    Requadre->setObjectName(QStringLiteral("Requadre"));
    // The frame goes behind its siblings so that it doesn't cover the questions placed inside it.
    Requadre->lower();
    FinestraOpcions = new QWidget(this);
    FinestraOpcions->setObjectName(QStringLiteral("FinestraOpcions"));
    FinestraOpcions->setAutoFillBackground(true);
    InfoImpre = new tM72InfoImpre(this);
    InfoImpre->setObjectName(QStringLiteral("InfoImpre"));
    SpeedBotoConfig = BotoPropiLlistat(this, QStringLiteral("SpeedBotoConfig"), 5041);
    SpeedBotoConfig->PosaTipusImatge(tBoto_ConfigReixa);
    BotoIdioma = BotoPropiLlistat(this, QStringLiteral("BotoIdioma"), 5042);
    BotoMembret = BotoPropiLlistat(this, QStringLiteral("BotoMembret"), 5045);
    BotoPautat = BotoPropiLlistat(this, QStringLiteral("BotoPautat"), 5044);
    for (QWidget* boto : {static_cast<QWidget*>(BotoConfig), static_cast<QWidget*>(Boto2LinA),
                          static_cast<QWidget*>(Boto2LinB), static_cast<QWidget*>(Boto2LinC),
                          static_cast<QWidget*>(Boto2LinD), static_cast<QWidget*>(BotoANTERIOR),
                          static_cast<QWidget*>(BotoSEGUENT), static_cast<QWidget*>(BotoINS),
                          static_cast<QWidget*>(BotoSUP)})
        boto->hide();
    // All these buttons share one handler, and the lambda carries which one was pressed. A button
    // left out of this list would not reach BotonsClick from a click.
    for (QAbstractButton* boto :
         {static_cast<QAbstractButton*>(BotoF2), static_cast<QAbstractButton*>(BotoF3),
          static_cast<QAbstractButton*>(BotoF4), static_cast<QAbstractButton*>(BotoINI),
          static_cast<QAbstractButton*>(BotoFIN), static_cast<QAbstractButton*>(BotoESC),
          static_cast<QAbstractButton*>(BotoINT), static_cast<QAbstractButton*>(BotoIdioma),
          static_cast<QAbstractButton*>(BotoPautat), static_cast<QAbstractButton*>(BotoMembret),
          static_cast<QAbstractButton*>(SpeedBotoConfig)})
        connect(boto, &QAbstractButton::clicked, this, [this, boto] { BotonsClick(boto); });
    // The signal is raised for the whole application, and with a null target when focus leaves it.
    // Only focus arriving inside this window refreshes the buttons, since their state depends on
    // posicioFocus. Passing this as context ends the connection with the window.
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* parAra) {
        if (parAra && isAncestorOf(parAra) && DefinicioFinestraActual)
            RefrescaBotonsSegonsPosicio();
    });
}

void TM72LISRF::FormCreate()
{
    TM72FinestraAmbBotonsF::FormCreate();
    resize(520, height());
    setFont(QFont(QStringLiteral("VeltronaPR9"), 9));
    colocaControls();
    // This state isn't only visual: fExecutaPropietatsSetPosicio reads it back and passes it to
    // EstatBotonsPropisLlista on each refresh.
    BotoIdioma->setEnabled(ThreadPrincipal() && ThreadPrincipal()->ValorINI(QStringLiteral("I_IDIOMAS")).toString() == QLatin1String("S"));
    PosaBotonsSegonsUsuari(1);
}

void TM72LISRF::resizeEvent(QResizeEvent* event)
{
    // The base class goes first because colocaControls measures upwards from BotoINT's position.
    TM72FinestraAmbBotonsF::resizeEvent(event);
    colocaControls();
}

// The questions' frame on top, the printer panel and its four buttons just above the bar.
void TM72LISRF::colocaControls()
{
    const int ample = width() - 5;
    // Room for four buttons at steps of 28 is kept on the right. At a width of 520, ample is 515
    // and the panel 401 wide, so the buttons start at 407, 435, 463 and 491, and the last ends at
    // 517.
    InfoImpre->setGeometry(4, BotoINT->y() - InfoImpre->height() - 2, ample - 2 - 4 * 28, InfoImpre->height());
    int x = InfoImpre->x() + InfoImpre->width() + 2;
    for (tM72SpeedButton* boto : {SpeedBotoConfig, BotoIdioma, BotoMembret, BotoPautat}) {
        boto->move(x, InfoImpre->y());
        x += 28;
    }
    // The minimum of 10 keeps the frame's height positive in a very low window.
    Requadre->setGeometry(4, 4, ample, qMax(10, InfoImpre->y() - 8));
    // The questions' own height is kept, not stretched, because the opening function derives the
    // window's height from it.
    FinestraOpcions->setGeometry(7, 7, ample - 8, FinestraOpcions->height());
}

void PosaBotonsUsuariLlistat(tM72SpeedButton* parIdioma, tM72SpeedButton* parPautat, tM72SpeedButton* parMembret,
                             int parImpressora)
{
    // Only printer 2 has fields with a suffix, such as "U_I_PAUTA_2"; any other number, 3
    // included, reads the plain ones.
    const QString sufix = parImpressora == 2 ? QStringLiteral("_2") : QString();
    parIdioma->PosaTipusImatge(glifIdioma(valorUsuari(QStringLiteral("U_I_IDIOMA") + sufix).toInt()));
    parPautat->PosaTipusImatge(valorUsuari(QStringLiteral("U_I_PAUTA") + sufix) == QLatin1String("S") ? tBoto_Pautat
                                                                                                     : tBoto_PautatBlanc);
    parMembret->PosaTipusImatge(valorUsuari(QStringLiteral("U_I_MEMBR") + sufix) == QLatin1String("S")
                                    ? tBoto_Membret
                                    : tBoto_MembretBlanc);
}

void TM72LISRF::PosaBotonsSegonsUsuari(int parImpressora)
{
    PosaBotonsUsuariLlistat(BotoIdioma, BotoPautat, BotoMembret, parImpressora);
}

QString TM72LISRF::NomDocumentDefinicio() const
{
    // The :: is needed to reach the free function; without it the name would find this method.
    return DefinicioFinestraActual ? ::NomDocumentDefinicio(*DefinicioFinestraActual) : QString();
}

QString NomDocumentDefinicio(tM72LISRDef& parDefinicio)
{
    // The first object of that type decides; a definition with none gives an empty name.
    for (const tM72DialegDefObjecteFormulari& objecte : parDefinicio.Objectes())
        if (objecte.Tipus == tM72DialegDefTipusObjecteCalculNomLlistat)
            return objecte.CalculNomInforme;
    return {};
}

int TM72LISRF::posicioFocus() const
{
    QWidget* focus = QApplication::focusWidget();
    // Focus on BotoINT, elsewhere in the window or nowhere at all counts as the head position;
    // only a control inside FinestraOpcions counts as a question.
    if (!focus || focus == BotoINT || !FinestraOpcions->isAncestorOf(focus))
        return cPosicioCap;
    return cPosicioPregunta;
}

tM72Opcions TM72LISRF::opcionsBotons() const
{
    tM72Opcions opcions;
    // isHidden() tells whether the button itself was hidden, whereas isVisible() is also false for
    // children of a window not yet shown, as when a direct run clicks before exec().
    const bool pautat = BotoPautat->isEnabled() && !BotoPautat->isHidden();
    // Three values are sent: "D" when the choice isn't offered, else "S" or "N" by the picture.
    // The letterhead option below runs the other way, "S" standing for the blank picture.
    opcions.fPosaValorOpcio(QStringLiteral("{Pautado}"), !pautat ? QStringLiteral("D")
                                                       : BotoPautat->TipusImatge() == tBoto_Pautat ? QStringLiteral("S")
                                                                                                   : QStringLiteral("N"));
    if (!BotoMembret->isHidden())
        opcions.fPosaValorOpcio(QStringLiteral("{MembreteEnBlanco}"),
                                BotoMembret->TipusImatge() == tBoto_MembretBlanc ? QStringLiteral("S") : QStringLiteral("N"));
    if (!BotoIdioma->isHidden())
        opcions.fPosaValorOpcio(QStringLiteral("{NumeroIdioma}"),
                                NumeroIdiomaDeGlif(BotoIdioma->TipusImatge(), empresaAmbIdiomes(), teIdioma));
    return opcions;
}

void TM72LISRF::BotonsClick(QAbstractButton* parBoto)
{
    if (!DefinicioFinestraActual || !Panell)
        return;
    // The printer's settings need neither the report's options nor an action, so this leaves
    // before they are gathered.
    if (parBoto == SpeedBotoConfig) {
        InfoImpre->DialegConfigImpressora();
        return;
    }
    tM72Opcions opcions = opcionsBotons();
    // The keyboard is asked at this moment, so the modifier counts for a mouse click as well:
    // Shift with F4, Control with the FIN button.
    if (parBoto == BotoF4 && QGuiApplication::queryKeyboardModifiers().testFlag(Qt::ShiftModifier))
        opcions.fPosaValorOpcio(QStringLiteral("{MostrarFicheroDespuesExportar}"), QStringLiteral("S"));
    if (parBoto == BotoFIN && QGuiApplication::queryKeyboardModifiers().testFlag(Qt::ControlModifier))
        opcions.fPosaValorOpcio(QStringLiteral("{ImprimirConPrintDialog}"), QStringLiteral("S"));
    auto* speed = qobject_cast<tM72SpeedButton*>(parBoto);
    // The picture takes part in the choice, so the same button can lead to different actions. A
    // button of another class passes tCap and false.
    const tM72AccioBotoLlista accio =
        AccioBotoLlista(parBoto->objectName(), posicioFocus(), speed ? speed->TipusImatge() : tCap, speed != nullptr);
    switch (accio.Accio) {
    case tM72AccioBoto::Executa: {
        const tM72Opcions respostes = ExecutaDefinicioAmbPanell(*DefinicioFinestraActual, *Panell, FinestraOpcions, accio, opcions,
                                                                &InfoImpre->Impressora());
        // The run works on its own set of options, so a request to close found there must be
        // copied back for the test at the end of this method to see it.
        if (respostes.ExisteixOpcio(QStringLiteral("{CierraVentanaLista}")))
            opcions.fPosaValorOpcio(QStringLiteral("{CierraVentanaLista}"),
                                    respostes.fBuscaValorOpcio(QStringLiteral("{CierraVentanaLista}")));
        break;
    }
    case tM72AccioBoto::EnfocaPrimer:
        if (QWidget* primer = Panell->DonaPrimerControl())
            primer->setFocus(Qt::OtherFocusReason);
        break;
    case tM72AccioBoto::EnfocaINT:
        if (BotoINT->isEnabled())
            BotoINT->setFocus(Qt::OtherFocusReason);
        break;
    case tM72AccioBoto::Tanca:
        // Returns at once so that the closing test below doesn't call done() a second time.
        done(mr::Cancel);
        return;
    case tM72AccioBoto::CanviaIdioma:
        BotoIdioma->PosaTipusImatge(SeguentIdioma(BotoIdioma->TipusImatge(), empresaAmbIdiomes(), teIdioma));
        break;
    case tM72AccioBoto::CanviaPautat:
        BotoPautat->PosaTipusImatge(BotoPautat->TipusImatge() == tBoto_Pautat ? tBoto_PautatBlanc : tBoto_Pautat);
        break;
    case tM72AccioBoto::CanviaMembret:
        BotoMembret->PosaTipusImatge(BotoMembret->TipusImatge() == tBoto_MembretBlanc ? tBoto_Membret
                                                                                     : tBoto_MembretBlanc);
        break;
    case tM72AccioBoto::Res:
        break;
    }
    // F2 closes the window after its action even when no option asks for it; other buttons close
    // it only if the option is "S".
    if (parBoto == BotoF2
        || opcions.fBuscaValorOpcio(QStringLiteral("{CierraVentanaLista}")).toString() == QLatin1String("S"))
        done(mr::Cancel);
}

void TM72LISRF::fPreparaSetPosicio(tModificacionsAFerAControls& parModificacions)
{
    TM72FinestraAmbBotonsF::fPreparaSetPosicio(parModificacions);
    if (!DefinicioFinestraActual || !Panell)
        return;
    for (tControlsAModificar boto : {tBotoConfig, tBoto2LinA, tBoto2LinB, tBoto2LinC, tBoto2LinD, tBotoANT, tBotoSIG,
                                     tBotoINS, tBotoSUP})
        parModificacions[boto].pVisible = false;
    tM72EstatBotonsLlista estat;
    // The button rules depend on where the focus is, on the document's name and on whether there
    // is a question to go to, so they are worked out anew at each refresh.
    estat.Posicio = posicioFocus();
    estat.NomDocument = NomDocumentDefinicio();
    estat.TePrimerControl = Panell->DonaPrimerControl() != nullptr;
    tM72EstatControl enfocat;
    estat.CodiBuscaPregunta = Panell->Focus(enfocat).CodiBuscaPreg;
    PreparaBotonsLlista(parModificacions, estat);
    // Repeated after PreparaBotonsLlista so that these two stay hidden whatever it has set.
    parModificacions[tBotoConfig].pVisible = false;
    parModificacions[tBotoSUP].pVisible = false;
}

void TM72LISRF::fExecutaPropietatsSetPosicio(tModificacionsAFerAControls& parModificacions)
{
    TM72FinestraAmbBotonsF::fExecutaPropietatsSetPosicio(parModificacions);
    BotoConfig->hide();
    if (!DefinicioFinestraActual)
        return;
    // With no global object the program counts as its own one, just as with an empty
    // DonaProgramaComple.
    const bool programaPropi = !GLOB() || GLOB()->DonaProgramaComple().isEmpty();
    const tM72BotonsPropisLlista propis =
        EstatBotonsPropisLlista(NomDocumentDefinicio(), BotoIdioma->isEnabled(), programaPropi, true);
    // The button can only lose its enabled state here: the base class, the report's rules and a
    // registered sending hook must all agree.
    BotoF2->setEnabled(BotoF2->isEnabled() && propis.F2 && HooksLlista().Envia != nullptr);
    BotoIdioma->setEnabled(propis.Idioma);
    BotoPautat->setEnabled(propis.Pautat);
    // A forbidden ruled choice also loses its picture, so a disabled button never shows as chosen.
    if (!propis.Pautat)
        BotoPautat->PosaTipusImatge(tBoto_PautatBlanc);
    BotoMembret->setEnabled(propis.Membret);
}

// The window is deleted on every way out by its unique_ptr. Options are applied in a fixed order:
// printer, tray, language, ruled paper, then the direct runs.
int ObreDefinicioLlistaAmbOpcions(const tM72LISRDef& parDefinicio, int parOperacio, int parHelpContext,
                                  const tM72Opcions& parOpcionsConstants)
{
    std::unique_ptr<TM72LISRF> finestra(CreaFinestra<TM72LISRF>(parOperacio, tM72Opcions()));
    if (parDefinicio.NomClasse().toLower() == QLatin1String("tm72correspondenciallista"))
        finestra->BotoMembret->setEnabled(false);
    std::unique_ptr<tM72LISRDef> objecte = parDefinicio.CreaObjecte();
    // The copy passes to the window through the Qt parent before release(), so it lives as long as
    // the window and parDefinicio is left untouched.
    objecte->setParent(finestra.get());
    tM72LISRDef* definicio = objecte.release();
    if (parOpcionsConstants.ExisteixOpcio(QStringLiteral("CaptionVentana")))
        finestra->setWindowTitle(parOpcionsConstants.fBuscaValorOpcio(QStringLiteral("CaptionVentana")).toString());
    else if (parOperacio != 0 && GLOB() && GLOB()->Idioma)
        finestra->setWindowTitle(GLOB()->Idioma->LlegeixText(parOperacio).remove(u'&'));
    finestra->Panell = new tM72PanellDialeg(definicio, finestra->FinestraOpcions, false);
    // The panel's callbacks are in place before ConstrueixFormulari, so a notice or refresh raised
    // while building finds them.
    finestra->Panell->Avisos.AvisNum = [](int parNum) { MissatgeDlgNum(parNum, mtWarning, mbOK, 0, 100, mbdOK); };
    finestra->Panell->OnRefrescaBotons = [f = finestra.get()] { f->RefrescaBotonsSegonsPosicio(); };
    finestra->Panell->ConstrueixFormulari(parOpcionsConstants);
    // The window grows or shrinks from its top, with the bottom edge fixed: at y 100 and height
    // 420 the bottom is 520, and questions 200 high give 315, so y becomes 205. The minimum height
    // is lowered first, as Qt would otherwise hold the window to the old one.
    const int bottom = finestra->y() + finestra->height();
    const int alcada = finestra->FinestraOpcions->height() + 115;
    finestra->setMinimumHeight(qMin(finestra->minimumHeight(), alcada));
    finestra->setGeometry(finestra->x(), bottom - alcada, finestra->width(), alcada);
    // Set only once the form exists; until then refreshes and focus changes raised during building
    // skip the report's rules.
    finestra->DefinicioFinestraActual = definicio;
    Q_UNUSED(parHelpContext);

    const int numero = parOpcionsConstants.fBuscaValorOpcio(QStringLiteral("{NumeroImpresoraDefUsu}")).toInt();
    if (numero == 2 || numero == 3) {
        if (numero == 2)
            finestra->InfoImpre->ActivaSegonsPropietats2Usuari();
        else
            finestra->InfoImpre->ActivaSegonsPropietats3Usuari();
        // This replaces the language and ruled pictures from the user's settings, so it must come
        // before the explicit options below, which win over them.
        finestra->PosaBotonsSegonsUsuari(numero);
    }
    if (const int safata = parOpcionsConstants.fBuscaValorOpcio(QStringLiteral("{NumeroBandeja}")).toInt())
        finestra->InfoImpre->Impressora().SelectPaperBin(safata);
    if (const int idioma = parOpcionsConstants.fBuscaValorOpcio(QStringLiteral("{NumeroIdioma}")).toInt())
        finestra->BotoIdioma->PosaTipusImatge(glifIdioma(idioma));
    // Only "D" and "N" give the blank picture; any other value, an empty one too, gives the ruled
    // one.
    if (parOpcionsConstants.ExisteixOpcio(QStringLiteral("{Pautado}"))) {
        const QString pautat = parOpcionsConstants.fBuscaValorOpcio(QStringLiteral("{Pautado}")).toString();
        finestra->BotoPautat->PosaTipusImatge(pautat == QLatin1String("D") || pautat == QLatin1String("N")
                                                  ? tBoto_PautatBlanc
                                                  : tBoto_Pautat);
    }
    finestra->RefrescaBotonsSegonsPosicio();
    // Direct runs click the button without exec(), so the window is never opened for answers and
    // the result is Cancel however the report went. If several of these options are present, the
    // first tested here is the only one run.
    if (parOpcionsConstants.ExisteixOpcio(QStringLiteral("{PreviewDirecto}"))) {
        finestra->BotonsClick(finestra->BotoINT);
        return mr::Cancel;
    }
    if (parOpcionsConstants.ExisteixOpcio(QStringLiteral("{ImpresionDirecta}"))) {
        // The picture is set after the last refresh and just before the click, because
        // AccioBotoLlista takes it into account.
        finestra->BotoFIN->PosaTipusImatge(tBoto_FIN_Impres);
        finestra->BotonsClick(finestra->BotoFIN);
        return mr::Cancel;
    }
    if (parOpcionsConstants.ExisteixOpcio(QStringLiteral("{CorrespondenciaDirecta}"))) {
        finestra->BotoF2->PosaTipusImatge(tBoto_F2_EMailFax);
        finestra->BotonsClick(finestra->BotoF2);
        return mr::Cancel;
    }
    finestra->BotoINT->setFocus(Qt::OtherFocusReason);
    return finestra->exec();
}

tM72Opcions ExecutaDefinicioAmbPanell(const tM72LISRDef& parDefinicio, tM72PanellDialeg& parPanell, QObject* parFinestraOpcions,
                                      const tM72AccioBotoLlista& parAccio, const tM72Opcions& parOpcionsBoto,
                                      tLLImpressora* parImpressora)
{
    // The panel's answers come first and the button's options are written over them, so on an
    // equal key the button wins.
    tM72Opcions respostes = parPanell.ConstrueixOpcionsDialeg();
    for (const tM72Opcio& opcio : parOpcionsBoto.fOpcions)
        respostes.fPosaValorOpcio(opcio.Clau, opcio.Valor);
    if (parAccio.Desti == tM72DestiLlistaGenerador)
        respostes.fPosaValorOpcio(QStringLiteral("{MostrarGenerador}"), QStringLiteral("S"));
    // The answers are stored before the run, so they are kept even if the report fails.
    parPanell.GuardaConfiguracio();
    tM72DestiLlista desti = parAccio.Desti;
    try {
        // The printer is passed only to actions that use one; the others get null.
        parDefinicio.ExecutaDocument(desti, respostes, parAccio.AmbImpressora ? parImpressora : nullptr);
    } catch (const EM72Error& error) {
        // An EM72Error ends as a message, after which the closing step still runs and the options
        // are still returned. Other exceptions leave the function.
        MissatgeDlg(error.Missatge(), mtError, mbOK, 0, QString(), mbdOK);
    }
    parDefinicio.DespresExecutarDocument(parFinestraOpcions, respostes);
    return respostes;
}

int ObreDefinicioLlista(const tM72LISRDef& parDefinicio, int parOperacio, int parHelpContext)
{
    // Empty options hold none of the direct-run keys, so this call shows the window and waits for
    // the user.
    return ObreDefinicioLlistaAmbOpcions(parDefinicio, parOperacio, parHelpContext, tM72Opcions());
}
