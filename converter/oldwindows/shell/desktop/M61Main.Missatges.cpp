// TM61MainF's message protocol (a split of unit M61Main): the framework messages it answers, the
// application's message filter (help keys, Alt+arrows and Alt+wheel over the help viewer), its
// activation, the window list of "Ventanas", and the closing that stores the user's state and
// may start another year's program.

#include "M61Main.h"

#include "CompanyOpening.h"
#include "DataServer.h"
#include "M61BOTO.h"
#include "M61CSDP.h"
#include "M61CTTAU.h"
#include "M61Edit.Regles.h"
#include "M61Edit.h"
#include "M61HELP3F.h"
#include "M61HHINT.h"
#include "M61IMTH.Finestra.h"
#include "M61IMTH.h"
#include "M61MACRO.Motor.h"
#include "M61MACRO.Tecles.h"
#include "M61Main.Regles.h"
#include "M61MantG.h"
#include "M61SPEL.h"
#include "M61MANTR.h"
#include "M61TAULA.h"
#include "M61VGLOB.h"
#include "M72.Controls.Hint.h"
#include "M72.Defs.Missatges.h"
#include "OldUtilities.h"
#include "W21VisorHTML.h"
#include "WindowPlacement.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QDir>
#include <QKeyEvent>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QProcess>
#include <QPushButton>
#include <QScrollBar>
#include <QToolButton>
#include <QWheelEvent>

namespace {

// The framework message numbers that MissatgeFramework answers. The senders must post the same
// values, so one changed here alone would fall into the default case and be ignored without
// notice.
constexpr int kMissatgeIdioma = 1224;
constexpr int kMissatgeEmpresaInicial = 1251;
constexpr int kMissatgeUltimaLlista = 1252;
constexpr int kMissatgeExercici = 1253;
constexpr int kMissatgePantalla = 1257;
constexpr int kMissatgeBotoFuncio = 2124;
constexpr int kMissatgeIconaSafata = 2153;
// Must equal the number of rows CreaMenus gives "Ventanas". From this index on the items are taken
// for window entries: RefaMenuFinestres deletes them and MarcaFinestraActiva changes their check
// mark.
constexpr int kFixesMenuFinestresMain = 4;  // "Volver Última Lista", separator, "Cerrar Todas", separator

// The help window that scrolls: the floating one when the dockable is forced afloat, else the
// dockable one.
TM61HELP3F* DonaFinestraAjudaPrincipal()
{
    // Runs before the window pointers are read. The result can still be null, so callers test it.
    BuidaReferenciesFinestres();
    if (AjudaFlotant && AjudaFlotant->isVisible())
        return AjudaFlotant;
    return AjudaPrincipal;
}

// An invalid date becomes an empty text. The year has two digits, which is why Tanca has to settle
// the century when it reads the text back.
QString TexteDataPrincipal(const QDateTime& parData)
{
    return parData.isValid() ? parData.toString(QStringLiteral("dd/MM/yy")) : QString();
}

// The work date (when the user keeps it) and the help window's state and placements in the
// logged-in user's record; parMonitorPrincipal is the main form's monitor. Errors are ignored.
void GravaRegistreUsuariPrincipal(int parMonitorPrincipal)
{
    try {
        TM61Taula usuaris;
        ObreTaula(usuaris, 0);
        // Nothing is written unless the user's record is found and can be put in edit mode.
        if (BuscaRegistre(usuaris, QStringLiteral("TAG1"), {QStringLiteral("U_CODIGO")}, {QString(M61GLOB->LletraUsuari)}) &&
            PosaEnEdicio(usuaris, 0)) {
            if (EsSi(usuaris.FieldByName(QStringLiteral("U_CAM_FE")).AsString()) && M61GLOB->DataTreball.isValid())
                usuaris.FieldByName(QStringLiteral("U_FECHA")).SetAsDate(M61GLOB->DataTreball.date());
            // U_HELPT decides for the whole block: in a table without it no placement is stored,
            // even if some of the other fields exist. "D" means docked, and an empty text means
            // floating.
            if (usuaris.DonaCampMotor(QStringLiteral("U_HELPT"))) {
                usuaris.FieldByName(QStringLiteral("U_HELPT")).SetAsString(M61GLOB->AjudaAcoblada ? QStringLiteral("D") : QString());
                const QStringList noms {QStringLiteral("U_HELPM"), QStringLiteral("U_HELPX"), QStringLiteral("U_HELPY"),
                                        QStringLiteral("U_HELPW"), QStringLiteral("U_HELPH"), QStringLiteral("U_HELPMG"),
                                        QStringLiteral("U_HELPXG"), QStringLiteral("U_HELPYG"), QStringLiteral("U_HELPWG"),
                                        QStringLiteral("U_HELPHG")};
                // The names run parallel to PosicioAjuda: two groups of five, each with the
                // monitor first. So i = 0 (U_HELPM) and i = 5 (U_HELPMG) go through
                // MonitorAjudaGuardat, and the other eight are stored as they are, within the
                // limits of LimitaCoordenada. Each field is tested on its own before it is
                // written.
                for (int i = 0; i < 10; ++i) {
                    qint64 valor = M61GLOB->PosicioAjuda[i];
                    if (i % 5 == 0)
                        valor = MonitorAjudaGuardat(qint32(valor), parMonitorPrincipal);
                    if (usuaris.DonaCampMotor(noms[i]))
                        usuaris.FieldByName(noms[i]).SetAsInteger(LimitaCoordenada(valor));
                }
            }
            usuaris.Post();
        }
        usuaris.Close();
    } catch (const EM72Error&) {
    }
}

// The operation of the active child when it is a file-maintenance or another list or
// maintenance window; 0 otherwise.
int OperacioFinestraActivaPrincipal(const QMdiArea& parClient)
{
    QMdiSubWindow* activa = parClient.activeSubWindow();
    if (!activa)
        return 0;
    if (auto* manteniment = qobject_cast<TTM61MANTR*>(activa->widget()))
        return manteniment->OperacioFinestra;
    if (auto* llista = qobject_cast<TM61MantGF*>(activa->widget()))
        return llista->NumOperacio;
    return 0;
}

}  // namespace

// The framework's messages end here, handled or not. The old framework's messages end here only if
// the spelling code takes them; otherwise they go on to the base class, as activation and
// deactivation do after their own work.
bool TM61MainF::event(QEvent* parEvent)
{
    if (parEvent->type() == tM72Missatge::Tipus()) {
        MissatgeFramework(*static_cast<tM72Missatge*>(parEvent));
        return true;
    }
    // The old controls post their spelling requests (a memo given or losing its parent, Ctrl+O,
    // Ctrl+P, F2) as the old framework's own messages.
    if (parEvent->type() == TM61MissatgeEvent::Tipus()) {
        const auto* missatge = static_cast<TM61MissatgeEvent*>(parEvent);
        // The answer is dropped, unlike in MissatgeFramework, which hands it back to the sender
        // through PosaResultat.
        qintptr resultat = 0;
        if (TractaMissatgeCorrector(missatge->Missatge, missatge->Parametre, resultat))
            return true;
    }
    if (parEvent->type() == QEvent::WindowActivate)
        Activa();
    else if (parEvent->type() == QEvent::WindowDeactivate)
        DesActiva();
    return QMainWindow::event(parEvent);
}

// Sends each message number to its action. Unknown numbers are ignored, and event() treats the
// message as answered either way.
void TM61MainF::MissatgeFramework(tM72Missatge& parMissatge)
{
    switch (parMissatge.Numero()) {
    case kMissatgeIdioma:
        TradueixTextos();
        break;
    case kMissatgeEmpresaInicial: {
        const QString taula = M61GLOB->Fitxers[M61GLOB->PrimerFitxerModul].Nom;
        const QDir carpeta(CamiLocal(M61GLOB->CarpetaEmpresa));
        const bool sense = carpeta.entryList({taula + QStringLiteral("*.DBF")}, QDir::Files).isEmpty();
        // A supervisor whose folder has no .DBF of the module's first file is taken to create a
        // company (10305). Everyone else, and a supervisor with companies present, gets the
        // selection (9609).
        QAction* item = ItemMenu(M61GLOB->UsuariSupervisor && sense ? 10305 : 9609);
        if (item && item->isEnabled())
            item->trigger();
        break;
    }
    case kMissatgeUltimaLlista:
        MostraUltimaLlista();
        MostraAnyEmpresa();
        break;
    case kMissatgeExercici:
        IniciaProgramaExercici(int(parMissatge.WParam()));
        break;
    case kMissatgePantalla:
        ActualitzaPantalla();
        break;
    case M72MSG_CorrectorActiu:
    case M72MSG_CorrectorTreuControl:
    case M72MSG_CorrectorAfegeixControl: {
        qintptr resultat = 0;
        TractaMissatgeCorrector(parMissatge.Numero(), parMissatge.WParam(), resultat);
        parMissatge.PosaResultat(resultat);
        break;
    }
    case kMissatgeBotoFuncio:
        // Parameters 5 to 12 map to buttons 0 to 7: 5 presses BotonsFn[0] and 12 presses
        // BotonsFn[7]. The test keeps other values from indexing outside the row.
        if (parMissatge.WParam() >= 5 && parMissatge.WParam() <= 12)
            BotonsFn[parMissatge.WParam() - 5]->click();
        break;
    case M72MSG_RefaMenuFinestres:
        RefaMenuFinestres();
        break;
    case M72MSG_MarcaFinestraActiva:
        MarcaFinestraActiva();
        break;
    case M72MSG_AmagaHintAjuda:
        if (TM72Hint* hint = TM72Hint::Actual())
            hint->hide();
        AlliberaHint();
        break;
    case M72MSG_AltFletxa:
        if (TM61HELP3F* ajuda = DonaFinestraAjudaPrincipal(); ajuda && ajuda->VisorPagina) {
            QScrollBar* horitzontal = ajuda->VisorPagina->horizontalScrollBar();
            QScrollBar* vertical = ajuda->VisorPagina->verticalScrollBar();
            // The parameters are steps of kPixelsPasAjuda pixels, and a positive one moves the
            // view towards the start. The scroll bars hold the value within their own range, so no
            // limit is needed here.
            horitzontal->setValue(horitzontal->value() - int(parMissatge.WParam()) * kPixelsPasAjuda);
            vertical->setValue(vertical->value() - int(parMissatge.LParam()) * kPixelsPasAjuda);
        }
        break;
    case M72MSG_AltF3:
        if (AjudaPrincipal && AjudaPrincipal->isVisible() && AjudaPrincipal->BtnBuscar && AjudaPrincipal->BtnBuscar->isEnabled())
            AjudaPrincipal->BtnBuscar->click();
        break;
    case kMissatgeIconaSafata:
        if (parMissatge.LParam() == 513 || parMissatge.LParam() == 516)
            AturaMacros();
        break;
    default:
        break;
    }
}

// Keeps three things in step with whether there is a print job to go back to: menu item 10308, the
// separator below it and the function button with Tag 1128. The button also stays disabled while
// the item itself is disabled.
void TM61MainF::MostraUltimaLlista()
{
    const bool treball = HiHaTreballsImpressio() || TreballPreview();
    QAction* item = ItemMenu(10308);
    item->setVisible(treball);
    if (QList<QAction*> items = MenuFinestres->actions(); items.size() > 1)
        items[1]->setVisible(treball);
    for (TM61BotoFn* boto : BotonsFn)
        if (boto->property("Tag").toInt() == 1128) {
            boto->setEnabled(item->isVisible() && item->isEnabled());
            break;
        }
}

// Throws away the window entries and makes one for each visible child, in creation order. While
// the main window is not visible the list is left as it was.
void TM61MainF::RefaMenuFinestres()
{
    if (!isVisible())
        return;
    QList<QAction*> items = MenuFinestres->actions();
    // The list is a copy, so removing actions from the menu does not shift the indexes. Deletion
    // is deferred because the rebuild may happen while one of these same actions is still being
    // triggered.
    for (qsizetype i = kFixesMenuFinestresMain; i < items.size(); ++i) {
        MenuFinestres->removeAction(items[i]);
        items[i]->deleteLater();
    }
    QMdiSubWindow* activa = ClientMDI->activeSubWindow();
    for (QMdiSubWindow* filla : ClientMDI->subWindowList(QMdiArea::CreationOrder)) {
        if (!filla->isVisible())
            continue;
        const QString titol = TextItemFinestra(filla->widget() ? filla->widget()->windowTitle() : filla->windowTitle());
        QAction* item = MenuFinestres->addAction(titol);
        item->setCheckable(true);
        item->setChecked(filla == activa);
        // The item remembers the title and not the window, which may be closed by the time it is
        // chosen. If two windows share a title, the one created first is brought forward.
        connect(item, &QAction::triggered, this, [this, titol] {
            for (QMdiSubWindow* candidata : ClientMDI->subWindowList(QMdiArea::CreationOrder)) {
                const QString seva = TextItemFinestra(candidata->widget() ? candidata->widget()->windowTitle() : candidata->windowTitle());
                if (seva == titol) {
                    candidata->showNormal();
                    ClientMDI->setActiveSubWindow(candidata);
                    break;
                }
            }
            // Choosing a checkable item toggles its own mark, so the marks are set again from the
            // window that is really active.
            MarcaFinestraActiva();
        });
    }
}

// Matches by text, so the title must pass through TextItemFinestra just as when the items were
// made. Windows with the same title are all marked, and with no active window none is.
void TM61MainF::MarcaFinestraActiva()
{
    QMdiSubWindow* activa = ClientMDI->activeSubWindow();
    const QString titol =
        activa ? TextItemFinestra(activa->widget() ? activa->widget()->windowTitle() : activa->windowTitle()) : QString();
    const QList<QAction*> items = MenuFinestres->actions();
    for (qsizetype i = kFixesMenuFinestresMain; i < items.size(); ++i)
        items[i]->setChecked(!titol.isEmpty() && items[i]->text() == titol);
}

// Picks the program to start and closes this one; Tanca does the starting. The choice must be
// stored before close(), which reads it, and a refused closing clears it again in PotTancar.
void TM61MainF::IniciaProgramaExercici(int parAny)
{
    const int any = AnyProgramaExercici(parAny);
    ProgramaAIniciar = ProgramaExercici(M61GLOB->CarpetaPrograma, M61GLOB->NomPrograma, any);
    if (QFileInfo::exists(CamiLocal(ProgramaAIniciar))) {
        close();
        return;
    }
    // A historic program without the program of the year asked for falls back to the base one,
    // named without a year. Any other program stays open.
    if (M61GLOB->EsProgramaHistoric()) {
        ProgramaAIniciar = M61GLOB->CarpetaPrograma + M61GLOB->NomPrograma + QStringLiteral(".EXE");
        close();
        return;
    }
    // There is nothing to start: the request is cleared so that a later normal closing does not
    // launch anything, and the company code is left blank.
    ProgramaAIniciar.clear();
    M61GLOB->CodiEmpresa = QStringLiteral("  ");
    AnyACrear = 0;
}

// Sees the events before their target does: returning true ends them there, returning false lets
// them go on. The help commands are posted to the form as messages, so they run after the current
// key or wheel event is over.
bool TM61MainF::eventFilter(QObject* parObjecte, QEvent* parEvent)
{
    if (parObjecte == ImageLogo && parEvent->type() == QEvent::MouseButtonPress) {
        const auto* boto = static_cast<QMouseEvent*>(parEvent);
        if (boto->button() == Qt::LeftButton)
            ServiciosenLnea1Click();
        // The click is not consumed, so the logo still gets it.
        return false;
    }
    switch (parEvent->type()) {
    case QEvent::FocusIn:
        if (parObjecte->isWidgetType() && M61GLOB &&
            M61GLOB->Arguments.contains(QStringLiteral("/HELPCONTEXT"), Qt::CaseInsensitive)) {
            // The help context of the focused control or of its nearest parent that has one.
            int context = 0;
            // Climbs the parents until one has a non-zero HelpContext; the title shows 0 when none
            // has.
            for (auto* control = static_cast<QWidget*>(parObjecte); control && !context; control = control->parentWidget())
                context = control->property("HelpContext").toInt();
            setWindowTitle(QStringLiteral("HelpContext = ") + QString::number(context));
        }
        break;
    case QEvent::KeyPress: {
        const auto* tecla = static_cast<QKeyEvent*>(parEvent);
        if (tecla->isAutoRepeat() && tecla->key() == Qt::Key_Alt)
            break;
        // Qt delivers a key to the native window first and then to the widget. Taking only the
        // widget's turn keeps one press from acting twice.
        if (!parObjecte->isWidgetType())
            break;
        // Escape closes the help window when it floats and is the active one, and hides a visible
        // hint. Only the hint consumes the key; otherwise it goes on and may reach keyPressEvent,
        // which closes the program.
        if (tecla->key() == Qt::Key_Escape) {
            BuidaReferenciesFinestres();
            if (AjudaPrincipal && !M61GLOB->AjudaAcoblada && QApplication::activeWindow() == AjudaPrincipal)
                AjudaPrincipal->close();
            if (TM72Hint* hint = TM72Hint::Actual(); hint && hint->isVisible()) {
                hint->hide();
                return true;
            }
        }
        if (tecla->modifiers() & Qt::AltModifier) {
            if (tecla->key() == Qt::Key_F3) {
                QCoreApplication::postEvent(this, new tM72Missatge(M72MSG_AltF3));
                return true;
            }
            if (const std::optional<QPoint> passos = PassosAltFletxa(tecla->key())) {
                QCoreApplication::postEvent(this, new tM72Missatge(M72MSG_AltFletxa, passos->x(), passos->y()));
                return true;
            }
        }
        break;
    }
    case QEvent::Wheel: {
        const auto* roda = static_cast<QWheelEvent*>(parEvent);
        if (roda->modifiers() & Qt::AltModifier) {
            // Alt held: the wheel scrolls the help viewer, and the Alt release opens no menu.
            fRodaUsada = true;
            // With Alt held, Qt may report the wheel's turn on the horizontal axis, so x is used
            // when y is 0.
            const int delta = roda->angleDelta().y() != 0 ? roda->angleDelta().y() : roda->angleDelta().x();
            QCoreApplication::postEvent(this, new tM72Missatge(M72MSG_AltFletxa, 0, PassosRodaAlt(delta)));
            return true;
        }
        break;
    }
    case QEvent::KeyRelease: {
        const auto* tecla = static_cast<QKeyEvent*>(parEvent);
        // Consumes one Alt release after a wheel turn and clears the mark, so the next plain Alt
        // works as usual. The release seen by the native window leaves the mark set for the
        // widget's turn.
        if (tecla->key() == Qt::Key_Alt && fRodaUsada && parObjecte->isWidgetType()) {
            fRodaUsada = false;
            return true;
        }
        break;
    }
    default:
        break;
    }
    return QMainWindow::eventFilter(parObjecte, parEvent);
}

void TM61MainF::keyPressEvent(QKeyEvent* parEvent)
{
    // Only a plain Escape that no focused control has taken gets here. It closes the program, with
    // the usual questions of PotTancar.
    if (parEvent->key() == Qt::Key_Escape && parEvent->modifiers() == Qt::NoModifier) {
        SalirGClick();
        parEvent->accept();
        return;
    }
    QMainWindow::keyPressEvent(parEvent);
}

void TM61MainF::changeEvent(QEvent* parEvent)
{
    // Only the docked help is hidden with the minimised form; a floating one stays.
    if (parEvent->type() == QEvent::WindowStateChange && isMinimized() && AjudaPrincipal && M61GLOB->AjudaAcoblada)
        AjudaPrincipal->hide();
    QMainWindow::changeEvent(parEvent);
}

// The key hook is held only while this window is active: installed here and removed in DesActiva,
// and in Tanca for good. With no child window open, the focus is parked on BotoNil.
void TM61MainF::Activa()
{
    if (AjudaPrincipal && M61GLOB && M61GLOB->AjudaAcoblada)
        AjudaPrincipal->setEnabled(true);
    InstallaGanxoTecles();
    if (ClientMDI->subWindowList().isEmpty())
        BotoNil->setFocus();
}

void TM61MainF::DesActiva()
{
    TreuGanxoTecles();
    if (AjudaPrincipal && M61GLOB && M61GLOB->AjudaAcoblada)
        AjudaPrincipal->setEnabled(false);
}

// Asks everything that may stop the closing and changes nothing that could not go on if the answer
// is no. A refusal also drops the pending program, so that a later closing does not start it.
bool TM61MainF::PotTancar()
{
    // The questions below may let events run, and a second closing could come in while the first
    // is waiting. That one is refused here.
    if (fNivellTancament > 0) {
        ProgramaAIniciar.clear();
        AnyACrear = 0;
        return false;
    }
    ++fNivellTancament;
    // Lowers the level on every way out, exceptions included; a level left above 0 would refuse
    // each later closing.
    struct Restaura {
        int& Nivell;
        ~Restaura() { --Nivell; }
    } restaura {fNivellTancament};
    const bool desatès = std::any_of(M61GLOB->Arguments.cbegin(), M61GLOB->Arguments.cend(), [](const QString& parArgument) {
        return parArgument.startsWith(QLatin1String("/LEDGAB:"), Qt::CaseInsensitive);
    });
    // The backup reminder is left out when another program is about to start, when a /LEDGAB:
    // argument is present and when the closing is forced. The print queue question after it is
    // left out only when forced.
    if (ProgramaAIniciar.isEmpty() && !desatès && !TancamentForcat && !RecordaDuplicat(true)) {
        return false;
    }
    const bool permes = TancamentForcat || ConfirmaTancarAmbCua();
    if (!permes) {
        ProgramaAIniciar.clear();
        AnyACrear = 0;
        return false;
    }
    try {
        // Failing to store the user's company does not keep the program from closing.
        GravaEmpresaUsuari();
    } catch (const EM72Error&) {
    }
    return true;
}

// Runs only after PotTancar has agreed, and must go through to the end: errors in storing the
// user's data are ignored. The restart comes last, when the dictionary, the date and the help
// placement have been stored.
void TM61MainF::Tanca()
{
    AturaMacros();
    if (tW23CorrectorOrtografic* corrector = CorrectorExistent())
        corrector->GravaDiccionariUsuari();
    TreuGanxoTecles();
    // The work date shown, completed with today's, becomes the user's.
    const QString avui = QDate::currentDate().toString(QStringLiteral("dd/MM/yy"));
    const QString data = CompletaData(Data->text().isEmpty() ? TexteDataPrincipal(M61GLOB->DataTreball) : Data->text(), avui);
    Data->setText(data);
    const QDate dataTreball = QDate::fromString(data, QStringLiteral("dd/MM/yy"));
    try {
        if (dataTreball.isValid()) {
            QDate completa = dataTreball;
            // Qt reads a two-digit year as 19xx. So 24 gives 1924, below 1950, and becomes 2024,
            // while 75 stays 1975.
            if (completa.year() < 1950)
                completa = completa.addYears(100);
            M61GLOB->GravaDataUsuari(QDateTime(completa, QTime()));
        }
    } catch (const EM72Error&) {
    }
    // The index is -1 when the screen is not in the list, and then counts as monitor 0.
    GravaRegistreUsuariPrincipal(int(std::max<qsizetype>(0, QGuiApplication::screens().indexOf(screen()))));
    PosaProgramaAnticTancant(true);
    // A plain closing ends here; only a change of year or another request for a program goes on.
    if (ProgramaAIniciar.isEmpty())
        return;
    TM61EntradaReinici reinici;
    reinici.LletraUsuari = M61GLOB->LletraUsuari;
    reinici.Arguments = M61GLOB->Arguments;
    reinici.AnyACrear = AnyACrear;
    reinici.Transformar = Transformar;
    // Read while the child windows still exist, so that the new program can be told which
    // operation was open.
    reinici.OperacioFinestraActiva = OperacioFinestraActivaPrincipal(*ClientMDI);
    // Started detached, so the new program outlives this one.
    QProcess::startDetached(CamiLocal(ProgramaAIniciar), ParametresReinici(reinici));
    ProgramaAIniciar.clear();
    AnyACrear = 0;
}

void TM61MainF::closeEvent(QCloseEvent* parEvent)
{
    // An ignored event keeps the window open and leaves everything in Tanca undone.
    if (!PotTancar()) {
        parEvent->ignore();
        return;
    }
    Tanca();
    parEvent->accept();
    QMainWindow::closeEvent(parEvent);
    // The form that was the main one before takes over again; the window goes.
    if (FinestraPrincipalM61() == this)
        PosaFinestraPrincipalM61(fFinestraPrincipalAnterior);
    // Deferred because the form is still handling its own event; deleting it here would pull it
    // from under the running code.
    deleteLater();
}
