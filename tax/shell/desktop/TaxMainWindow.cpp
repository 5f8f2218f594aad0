/*
 * Adds the tax side to the general main window: its menus, the period selector in the header, the
 * jumps from printed hints and the change to another edition of the program. Menu commands are
 * first turned off and then get their actions, and the list groups depend on which windows have
 * one. The chosen period lives in fPeriode, changes through SetPeriode and is read by the return
 * windows through callbacks. A change of edition is only noted when its message arrives; the other
 * program starts once this window's close has been accepted.
 */
#include "TaxMainWindow.h"

#include "FormsReports.h"
#include "PreviewFieldHints.h"
#include "TX.Finestres.DadesInicials.h"
#include "TX.Finestres.Empreses.h"
#include "TX.Finestres.Empreses_B.h"
#include "NextYearRolloverWindow.h"
#include "TX.Processos.NRCF.h"
#include "TX.Finestres.Formularis.h"
#include "TX.Llistats.Empreses.h"

#include "DeclarationWindow.h"
#include "DeclarationWindowRegistry.h"
#include "M72.BD.Locks.h"
#include "M72.Controls.Idioma.h"
#include "M72.Defs.Constants.Escriptori.h"
#include "M72.Finestres.Llistats.h"
#include "M72.GLOB.h"
#include "MainWindowReportGroups.h"
#include "MdiChild.h"
#include "MessageBox.h"
#include "PassiveControls.h"
#include "ShellWindowTexts.h"
#include "TypedEdit.h"
#include "WindowOpeningRules.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QProcess>
#include <QScreen>
#include <QToolButton>

namespace {

constexpr int cAmpladaPeriode = 138;
constexpr int cAmpladaPeriodeBotonsAdalt = 88;

tM72DadesDeThread* context()
{
    // Null before GLOB() exists or while it has no main thread data; the callers test for it.
    return GLOB() ? GLOB()->ThreadPrincipal.get() : nullptr;
}

bool empresaOberta()
{
    tM72DadesDeThread* c = context();
    return c && c->ConnexioEmpresa().Connected();
}

// The edition started next logs the same user in and may open the same company: this run lets go
// of both before it starts, not when its process ends.
void alliberaSessioPerEdicio()
{
    tM72GLOB* glob = GLOB();
    if (!glob)
        return;
    // The company is closed while the session is still whole, and the user's lock is released
    // after it. Each step is skipped when there is nothing to let go.
    if (empresaOberta())
        glob->TancaEmpresa(false);
    if (glob->LockUsuariPerThreadPrincipal)
        glob->LockUsuariPerThreadPrincipal->Release_Lock();
}

}  // namespace

TTXMainF::TTXMainF(const QStringList& parArguments, QWidget* parent)
    : TM72MainF(parent), ArgumentsPrograma(parArguments)
{
    setObjectName(QStringLiteral("TXMainF"));
    // The flag goes up before close() so that the closing code can see it and not stop to ask. The
    // callback is a member, and CanviaEdicio calls it only if it is set.
    TancaPerCanviEdicio = [this] {
        TancarProgramaSenseCapPregunta = true;
        close();
    };
    CreaMenusTX();
    // The panel and its arrows must exist before SetPeriode, which writes to them without a null
    // check. The header is laid out last, with all its controls made.
    CreaPeriode();
    ExeAArrancar.clear();
    Transformar1SenseAvisar = false;
    SetPeriode(peAutomatic);
    TagFinestraAObrirAlCanviarDeEXEperExercici = DonaFinestraAObrir(ArgumentsPrograma);
    ActualitzaCapcalera();
}

void TTXMainF::CreaMenusTX()
{
    for (const tTXMenuPrograma& menu : DonaMenusTX())
        AfegeixItemsPrograma(menu.TagMenu, menu.Items, menu.DespresDe);
    AmagaItemMenu(cComandaReconstruccioEmpresa);
    // Every tax item shows; until its window, process or report group has an action it stays off.
    const QList<int> comandes = DonaComandesMenusTX();
    // This must come before the two connecting calls below: run after them, it would turn off
    // again the commands that had just received their actions.
    PosaComandesNoDisponibles(QSet<int>(comandes.begin(), comandes.end()));
    ConnectaFinestresDeclaracions();
    ConnectaFinestresConfiguracio();
}

// The forms window, from its menu item and from a hint on a printed TXFOR field.
// The switches saved in "Definir Operaciones" take effect on the company opened again.
void TTXMainF::DefinirOperacions()
{
    // Nothing is reopened unless the window saved, so leaving it without saving does not disturb
    // the open company.
    if (!ObreFinestraDefinirOperacions())
        return;
    tM72GLOB* glob = GLOB();
    tM72DadesDeThread* c = context();
    if (!glob || !c || !glob->EmpresaOberta())
        return;
    // Year and number are copied before closing, since the context describes the open company and
    // cannot be relied on for them afterwards.
    const QString exercici = c->Exercici();
    const QString empresa = c->NumEmpresa();
    glob->TancaEmpresa(true);
    // The close can be refused, for instance by a window still being edited. The company then
    // stays open and must not be opened a second time.
    if (!glob->EmpresaOberta())
        glob->ObraEmpresa(exercici, empresa, false, false);
}

// The rollover opens the same company in the next year; a new database is converted unasked.
void TTXMainF::ExerciciSeguent()
{
    tM72GLOB* glob = GLOB();
    tM72DadesDeThread* c = context();
    if (!glob || !c || !glob->EmpresaOberta())
        return;
    const QString empresa = c->NumEmpresa();
    // The rollover calls back with the year to open. The number is captured by value because the
    // company is closed inside the callback, before it is needed.
    ExecutaExerciciSeguent(*c, [this, glob, empresa](const QString& parExercici, bool parSenseAvisar) {
        // The flag has to be up while ObraEmpresa runs and comes down afterwards, also when the
        // close was refused, so that a later opening by hand does not inherit it.
        Transformar1SenseAvisar = parSenseAvisar;
        glob->TancaEmpresa(true);
        if (!glob->EmpresaOberta())
            glob->ObraEmpresa(parExercici, empresa, false, false);
        Transformar1SenseAvisar = false;
    });
}

void TTXMainF::ConnectaFinestresConfiguracio()
{
    PosaAccioComanda(cComandaFormularis, [](QObject*) { ObreFinestraFormularis(); });
    PosaAccioComanda(cComandaEmpreses, [](QObject* parCridador) { ObreFinestraEmpreses(parCridador); });
    PosaAccioComanda(cComandaDadesInicials, [](QObject*) { ObreFinestraDadesInicials(); });
    PosaAccioComanda(cComandaDefinirOperacions, [](QObject*) { DefinirOperacions(); });
    PosaAccioComanda(cComandaExerciciSeguent, [this](QObject*) { ExerciciSeguent(); });
    PosaAccioComanda(10141, [](QObject*) { ObreSolicitudNRC(); });
    PosaAccioComanda(10142, [](QObject*) { ObreRecepcioNRC(); });
    RegistraGrupLlistes(cComandaLlistesFormularis, CreaLlistesFormularis);
    RegistraGrupLlistes(cComandaLlistesEmpreses, CreaLlistesEmpreses);
    // A hint opens its window through the menu action, not directly, so a command turned off in
    // the menu stays closed to hints too. An unknown operation gives no action and does nothing.
    ServeisObreHintTX().ObreFinestra = [this](int parOperacio) {
        QAction* accio = AccioMenu(parOperacio);
        if (accio && accio->isEnabled())
            accio->trigger();
    };
    ServeisObreHintTX().MostraEmpresa = [](const QString& parEmpresa) { MostraEmpresaHint(parEmpresa); };
}

void TTXMainF::ConnectaGrupsLlistes()
{
    // Model 202 has no return window here, but its returns come over from the old data and its
    // group files them as they are.
    constexpr int cGrupDeclaracio202 = 10153;
    for (int tag : DonaComandesMenusTX()) {
        // The group is created only to ask for its properties and is freed at the end of the turn.
        // A command with no registered group gives null and is passed over.
        const std::unique_ptr<tM72LlistDEFF> grup = CreaGrupLlistesRegistrat(tag);
        if (!grup)
            continue;
        const int finestra = grup->DefineixPropietatsGrupLlistes().TagMantenimentAssociat;
        // A group that names another command's window stays off until that window has an action,
        // so the windows must be connected before this runs. A group naming no window, or its own
        // tag, goes through, as does 10153.
        if (finestra != 0 && finestra != tag && !TeAccioComanda(finestra) && tag != cGrupDeclaracio202)
            continue;
        PosaAccioComanda(tag, [tag](QObject*) { ObreGrupLlistesDelMenu(tag); });
    }
}

// The companies window on the hint's company, as if its number were typed in the code: a company
// shown is left first; one being edited stays. A window not open yet is opened on the link's
// forced code.
void TTXMainF::MostraEmpresaHint(const QString& parEmpresa)
{
    // Going through a number drops blanks and leading zeros, as in " 0012" to "12". Text that is
    // no number becomes "0".
    const QString codi = QString::number(parEmpresa.trimmed().toInt());
    if (!TXEMPMF) {
        // The code is left in the main window before the companies window opens, so it is already
        // there when the new window looks for it.
        if (auto* principal = qobject_cast<TM72MainF*>(FinestraPrincipalPantalla()))
            principal->CodiForcarPerEnllacF2 = codi;
        ObreFinestraEmpreses();
        return;
    }
    auto* finestra = qobject_cast<TTXEMPMF*>(ObreFinestraEmpreses());
    if (!finestra || finestra->DonaAccesFinestra() == AcNingun)
        return;
    // BotoINTClick may leave the record or not. The state is therefore asked again below, and a
    // window that is still not empty keeps its record.
    if (finestra->Estat() != etBuit && finestra->BotoINT->isEnabled())
        finestra->BotoINTClick();
    if (finestra->Estat() != etBuit || !finestra->Codi->isEnabled())
        return;
    finestra->Codi->setFocus(Qt::OtherFocusReason);
    finestra->Codi->setText(codi);
    // Return is sent as a press and a release, so the field runs the same path as when the user
    // types a code. sendEvent delivers at once and does not take the event over, so both can live
    // on the stack.
    QKeyEvent prem(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    QCoreApplication::sendEvent(finestra->Codi, &prem);
    QKeyEvent deixa(QEvent::KeyRelease, Qt::Key_Return, Qt::NoModifier);
    QCoreApplication::sendEvent(finestra->Codi, &deixa);
}

// The return window of the hint's model on that company, period and return: number 0 as it is,
// a later return as the latest of its period.
void TTXMainF::MostraDeclaracioHint(int parOperacio, int parEmpresa, const QString& parPeriode, int parNumero)
{
    // The operation is turned back into its model by searching the registered ones. The first
    // match ends the search even if access is denied, and an operation with no model does nothing.
    for (const QString& model : ModelsAmbFinestraDeclaracio()) {
        if (OperacioFinestraDeclaracio(model) != parOperacio)
            continue;
        auto* finestra = qobject_cast<TTXMantenimentDeclaracioAbs*>(ObreFinestraDeclaracio(model));
        if (finestra && finestra->DonaAccesFinestra() != AcNingun)
            finestra->MostraDeclaracioNumero(parEmpresa, parPeriode, parNumero);
        return;
    }
}

// The return windows registered by their models bring their menu items and tiles to life.
void TTXMainF::ConnectaFinestresDeclaracions()
{
    // The lambda copies the model, since the loop variable is gone by the time the menu item is
    // used.
    for (const QString& model : ModelsAmbFinestraDeclaracio())
        PosaAccioComanda(OperacioFinestraDeclaracio(model), [model](QObject*) { ObreFinestraDeclaracio(model); });
    ServeisObreHintTX().MostraDeclaracio = [](int parOperacio, int parEmpresa, const QString& parPeriode, int parNumero) {
        MostraDeclaracioHint(parOperacio, parEmpresa, parPeriode, parNumero);
    };
    // The return windows read the selected period and step it with the arrows when nothing is loaded.
    const QPointer<TTXMainF> principal(this);
    // These callbacks are not members and can outlive the window. The guarded pointer makes them
    // answer peAutomatic, or do nothing, once it has been destroyed.
    OnDonaPeriodeFinestraPrincipal = [principal] { return principal ? principal->Periode() : peAutomatic; };
    OnMouPeriodeFinestraPrincipal = [principal](int parPas) {
        if (!principal)
            return;
        // Only the sign of parPas counts: 5 advances a single period, and 0 goes back like -1. The
        // button's state is tested because calling the click method directly would pass over a
        // disabled arrow.
        QToolButton* boto = parPas > 0 ? principal->PeriodeSeguent : principal->PeriodeAnterior;
        if (boto && boto->isEnabled())
            parPas > 0 ? principal->PeriodeSeguentClick() : principal->PeriodeAnteriorClick();
    };
}

void TTXMainF::CreaPeriode()
{
    QWidget* capcalera = Capcalera();
    // The same text is made twice, in white and in dark blue. ActualitzaCapcalera sets the white
    // one a pixel down and to the right, behind the other, which gives the lettering an engraved
    // look.
    auto etiqueta = [capcalera](const QString& parNom, const QColor& parColor) {
        auto* l = new QLabel(capcalera);
        l->setObjectName(parNom);
        QPalette paleta = l->palette();
        paleta.setColor(QPalette::WindowText, parColor);
        l->setPalette(paleta);
        l->setText(text(15027, QStringLiteral("Período")));
        return l;
    };
    LPeriodeBlanc = etiqueta(QStringLiteral("LPeriodeBlanc"), Qt::white);
    LPeriodeBlau = etiqueta(QStringLiteral("LPeriodeBlau"), QColor(0x00, 0x00, 0x80));
    PanelPeriode = new tM72Descripcio(capcalera);
    PanelPeriode->setObjectName(QStringLiteral("PanelPeriode"));
    PanelPeriode->setCursor(Qt::PointingHandCursor);
    // The company field's font, a size smaller so that the longest period fits its place.
    QFont font = CampEmpresa()->font();
    font.setPointSize(8);
    PanelPeriode->setFont(font);
    auto boto = [this](const QString& parNom, Qt::ArrowType parFletxa, int parHint) {
        auto* b = new QToolButton(PanelPeriode);
        b->setObjectName(parNom);
        b->setArrowType(parFletxa);
        b->setAutoRaise(true);
        // Without focus on the arrows, stepping the period does not pull the user out of the field
        // being filled in.
        b->setFocusPolicy(Qt::NoFocus);
        b->setToolTip(text(parHint));
        return b;
    };
    PeriodeAnterior = boto(QStringLiteral("PeriodeAnterior"), Qt::UpArrow, 46471);
    PeriodeSeguent = boto(QStringLiteral("PeriodeSeguent"), Qt::DownArrow, 46472);
    connect(PeriodeAnterior, &QAbstractButton::clicked, this, [this] { PeriodeAnteriorClick(); });
    connect(PeriodeSeguent, &QAbstractButton::clicked, this, [this] { PeriodeSeguentClick(); });
}

void TTXMainF::showEvent(QShowEvent* event)
{
    TM72MainF::showEvent(event);
    // The colours are set on each show, from the palette the window has at that moment, and not
    // once in the constructor.
    PanelPeriode->Color = palette().color(QPalette::Light);
    PanelPeriode->UsarColorsIndicats = true;
    PanelPeriode->PosaColorMarc(QColor(0xC0, 0xC0, 0xC0));
}

tM72ArrayDeficinioIconos TTXMainF::OnObteDefinicionsIconesBotonsPrograma(QString& parCadenaDefecte) const
{
    tM72ArrayDeficinioIconos definicions = TM72MainF::OnObteDefinicionsIconesBotonsPrograma(parCadenaDefecte);
    // Assigned after the base call, which may write its own default string into the same
    // parameter. The base's icon definitions are kept, with the tax ones added behind them.
    parCadenaDefecte = cCadenaIconesTX;
    definicions << DonaDefinicionsIconesTX();
    return definicions;
}

void TTXMainF::ActualitzaCapcalera()
{
    // The two widths are set before the base lays out the header, so that it can leave room for
    // the period. The company field's geometry is read only afterwards, when it is final.
    fWidthPeriode = cAmpladaPeriode;
    fWidthPeriodeBotonsAdalt = cAmpladaPeriodeBotonsAdalt;
    TM72MainF::ActualitzaCapcalera();
    // The header may be laid out before CreaPeriode has run, and then there is nothing of the
    // period to place.
    if (!PanelPeriode)
        return;
    const QRect nom = CampEmpresa()->geometry();
    QFont font = LPeriodeBlau->font();
    font.setPointSize(9);
    for (QLabel* l : {LPeriodeBlau, LPeriodeBlanc}) {
        l->setFont(font);
        l->adjustSize();
    }
    // With the tiles in the header the panel is 88 wide. Otherwise it takes what the label leaves:
    // a label 45 wide gives 138 - 8 - 45 = 85. Both placements below keep at least 60.
    const int amplePanell = Disposicio().TilesALaCapcalera ? cAmpladaPeriodeBotonsAdalt : cAmpladaPeriode - 8
                                                                 - LPeriodeBlau->width();
    if (Disposicio().TilesALaCapcalera || AjudaAcoblada()) {
        // Compact: the labels above the panel.
        PanelPeriode->setGeometry(nom.right() + 3, nom.top(), std::max(amplePanell, 60), nom.height());
        LPeriodeBlau->move(PanelPeriode->x(), nom.top() - LPeriodeBlau->height());
    } else {
        LPeriodeBlau->move(nom.right() + 9, nom.top() + (nom.height() - LPeriodeBlau->height()) / 2);
        PanelPeriode->setGeometry(LPeriodeBlau->geometry().right() + 3, nom.top(), std::max(amplePanell, 60),
                                  nom.height());
    }
    // The white copy follows the blue label wherever either branch put it, and goes to the bottom
    // so that it never covers the blue text.
    LPeriodeBlanc->move(LPeriodeBlau->pos() + QPoint(1, 1));
    LPeriodeBlanc->lower();
    // The arrows stand in the blanks before the period's name.
    const int meitat = PanelPeriode->height() / 2;
    PeriodeAnterior->setGeometry(1, 0, 12, meitat);
    // The lower arrow takes the remainder, so an odd height leaves no gap: 21 splits into 10 and
    // 11.
    PeriodeSeguent->setGeometry(1, meitat, 12, PanelPeriode->height() - meitat);
    for (QWidget* w : {static_cast<QWidget*>(LPeriodeBlanc), static_cast<QWidget*>(LPeriodeBlau),
                       static_cast<QWidget*>(PanelPeriode)})
        w->show();
}

// The one place where the period changes: it stores the value, rewrites the panel, refreshes the
// open return windows, saves the user's preference and sets the arrows. It also runs with no
// company open, and then the panel is blank and nothing is saved.
void TTXMainF::SetPeriode(tPeriode parPeriode)
{
    fPeriode = parPeriode;
    const QScreen* pantalla = screen();
    const int amplada = pantalla ? pantalla->geometry().width() : 1024;
    const bool oberta = empresaOberta();
    // The names are consecutive texts in the order of tPeriode, starting at 15006, so the period
    // of value 2 reads text 15008. Reordering the enumeration would show the wrong names.
    PanelPeriode->PosaCaption(oberta ? DonaPrefixPeriode(amplada, false, parPeriode) + text(15006 + int(parPeriode))
                                     : QString());
    AnullaPuntersRegistrats();
    // The return windows recompute their buttons for the new period.
    if (AreaMDI())
        for (QMdiSubWindow* sub : AreaMDI()->subWindowList())
            if (auto* filla = qobject_cast<tM72FillaMDIF*>(sub->widget()))
                if (QString::fromLatin1(filla->metaObject()->className()).startsWith(QLatin1String("TTXMantenimentDeclaracio")))
                    filla->PosaPosicio(filla->Posicio());
    // Written only when it differs from the stored preference. The header's refresh passes that
    // same preference back in, and would otherwise save it again each time.
    if (oberta && DonaPeriodePreferitUsuari() != parPeriode)
        GravaPeriodePreferitUsuari(parPeriode);
    const QString numero = context() ? context()->NumEmpresa() : QString();
    PeriodeSeguent->setEnabled(PeriodeSeguentActiu(parPeriode, numero));
    PeriodeAnterior->setEnabled(PeriodeAnteriorActiu(parPeriode, numero));
}

void TTXMainF::PeriodeAnteriorClick()
{
    // The limits here are only those of the enumeration, 0 and peP3. Which steps suit the company
    // is decided in SetPeriode, by enabling or disabling the arrows.
    if (int(fPeriode) > 0)
        SetPeriode(tPeriode(int(fPeriode) - 1));
}

void TTXMainF::PeriodeSeguentClick()
{
    if (int(fPeriode) < int(peP3))
        SetPeriode(tPeriode(int(fPeriode) + 1));
}

bool TTXMainF::event(QEvent* event)
{
    // The type is compared before the cast, since static_cast checks nothing at run time. Messages
    // not dealt with here go on to the base.
    if (event->type() == tM72Missatge::Tipus()) {
        auto* missatge = static_cast<tM72Missatge*>(event);
        switch (missatge->Numero()) {
        case M72MSG_ObreEdicioExercici:
            CanviaEdicio(static_cast<int>(missatge->WParam()), missatge->LParam());
            return true;
        case M72MSG_ObreFinestraPredefinida:
            // With a window asked for on the command line the message ends here, even if its item
            // is hidden or disabled and nothing opens. With 0 it goes to the base, which opens the
            // user's default.
            if (TagFinestraAObrirAlCanviarDeEXEperExercici != 0) {
                FinestraPredefinida(event);
                return true;
            }
            break;
        case M72MSG_RefrescaCapcalera: {
            // A company whose initial data names none is named by its own row, after a restart too.
            if (tM72DadesDeThread* ctx = empresaOberta() ? context() : nullptr; ctx && ctx->NomEmpresa().trimmed().isEmpty())
                ctx->PosaNomEmpresa(NomEmpresaOberta(*ctx));
            // The base draws the header once the company's name has been filled in above. Its
            // answer is kept, because the period still has to be set before returning.
            const bool fet = TM72MainF::event(event);
            SetPeriode(empresaOberta() ? DonaPeriodePreferitUsuari() : peAutomatic);
            return fet;
        }
        default:
            break;
        }
    }
    return TM72MainF::event(event);
}

// "/VENTANA:" on the command line: the first visible, enabled item of that operation is clicked
// instead of the user's default tile.
void TTXMainF::FinestraPredefinida(QEvent*)
{
    QAction* accio = AccioMenu(TagFinestraAObrirAlCanviarDeEXEperExercici);
    if (accio && accio->isVisible() && accio->isEnabled())
        accio->trigger();
}

void TTXMainF::CanviaEdicio(int parAny, qintptr parEmpresa)
{
    tM72GLOB* glob = GLOB();
    if (!glob)
        return;
    tTXServeisEdicio serveis;
    // The rules that choose the edition get their surroundings through this structure, including
    // how to test that an executable exists. They only return a decision, and the steps below
    // carry it out.
    serveis.Programa = glob->Programa();
    serveis.EsProgramaHistoric = glob->EsProgramaHistoric;
    serveis.Existeix = [](const QString& parExecutable) {
        const QFileInfo fitxer(parExecutable);
        return fitxer.isFile() && fitxer.isExecutable();
    };
    serveis.ModulInstal_lat = ModulInstal_lat;
    const tTXCanviEdicio canvi = ResolCanviEdicio(parAny, parEmpresa, serveis);
    // The program is only noted here. ArrencaEdicioPendent starts it from closeEvent, so nothing
    // is launched if the user stops the close.
    ExeAArrancar = canvi.ExeAArrancar;
    AnyExerciciACrear = canvi.AnyExerciciACrear;
    NumExerciciACrear = canvi.NumExerciciACrear;
    if (canvi.TancaEmpresa && glob->ThreadPrincipal && glob->EmpresaOberta())
        glob->TancaEmpresa(true);
    if (!canvi.EdicioNoDisponible.isEmpty()) {
        // The year shown is never below 2016: asking for 2014 names 2016 in the message.
        const int any = std::max(parAny, 2016);
        MissatgeDlg(text(46470).arg(any).arg(QDir::toNativeSeparators(canvi.EdicioNoDisponible)), mtWarning, mbOK, 0,
                    glob->Programa(), mbdOK);
    }
    if (canvi.TancaFinestra && TancaPerCanviEdicio)
        TancaPerCanviEdicio();
}

void TTXMainF::closeEvent(QCloseEvent* event)
{
    TM72MainF::closeEvent(event);
    // The base may refuse the close, and then this run keeps its session and starts nothing.
    if (event->isAccepted())
        ArrencaEdicioPendent();
}

void TTXMainF::ArrencaEdicioPendent()
{
    if (ExeAArrancar.isEmpty())
        return;
    tTXCanviEdicio canvi;
    canvi.AnyExerciciACrear = AnyExerciciACrear;
    canvi.NumExerciciACrear = NumExerciciACrear;
    tTXEstatTancament estat;
    estat.Usuari = GLOB() ? GLOB()->LUsuari() : QString();
    const QScreen* pantalla = screen();
    const QScreen* primaria = QGuiApplication::primaryScreen();
    // Only a screen lying wholly to the right counts: with a primary 1920 wide, a left edge of
    // 1920 is a second screen and one of -1280 is not.
    estat.SegonaPantalla = pantalla && primaria && pantalla->geometry().left() >= primaria->geometry().width();
    QPoint lloc = geometry().topLeft();
    // A maximized window on the second screen passes that screen's corner instead of its own
    // position.
    if (estat.SegonaPantalla && isMaximized())
        lloc = pantalla->geometry().topLeft();
    estat.Left = lloc.x();
    estat.Top = lloc.y();
    // Equal heights mean that no bar takes height from this screen. The window's top then moves
    // down by the frame above its contents: contents at 23 in a frame at 0 add 23.
    if (isMaximized() && pantalla && pantalla->availableGeometry().height() == pantalla->geometry().height())
        estat.Top += geometry().top() - frameGeometry().top();
    estat.ClientWidth = width();
    estat.ClientHeight = height();
    estat.AjudaAcoblada = AjudaAcoblada();
    estat.Restaurada = !isMaximized() && !isMinimized();
    estat.ArgumentsPropis = ArgumentsPrograma;
    estat.RutaCopia = RutaCopiaARecuperar;
    estat.Transformar1 = Transformar1SenseAvisar;
    if (AreaMDI() && AreaMDI()->activeSubWindow())
        if (auto* filla = qobject_cast<tM72FillaMDIF*>(AreaMDI()->activeSubWindow()->widget()))
            estat.OperacioFinestraActiva = filla->TagDretAccesFinestra;
    // The arguments are complete before the session is let go, since closing the company can
    // change what they were read from, such as the active window.
    const QStringList arguments = DonaArgumentsEdicio(canvi, estat);
    alliberaSessioPerEdicio();
    // An argument list, never a shell: nothing in a path or a code is read as a command.
    QProcess::startDetached(ExeAArrancar, arguments);
    // Emptied after the start, so a further accepted close finds nothing pending and cannot launch
    // the edition twice.
    ExeAArrancar.clear();
    AnyExerciciACrear = 0;
    NumExerciciACrear.clear();
}
