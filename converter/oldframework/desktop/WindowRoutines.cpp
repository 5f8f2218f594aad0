/*
 * Gathers the helpers the old framework's forms share: laying out the button row and resizable
 * contents, sending keys to buttons, finding and closing child windows, reading the terminal mode,
 * and setting icons and hints. Forms are recognised largely by class name in upper case, as the
 * helpers work on generic widgets. Layout goes from AjustaMidesManteniment to ColocaBotons, and a
 * key goes from TractaTeclaControl through a table of button classes to a click. Most of the state
 * comes from M61GLOB, which has to exist before the routines that read the mode, language or
 * button table are called.
 */
#include "WindowRoutines.h"

#include "CurrentFrameworkBridge.h"
#include "LanguageTexts.h"
#include "M61BOTO.h"
#include "M61VGLOB.h"
#include "M72.Defs.Constants.Colors.h"
#include "M72.Defs.Constants.Escriptori.h"
#include "M72.Defs.Constants.Pantalla.h"
#include "TableList.h"
#include "UserToolButtons.h"
#include "WindowPlacement.h"
#include "M61SGRID.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QGuiApplication>
#include <QIcon>
#include <QPainter>
#include <QPixmap>
#include <QScreen>
#include <QKeyEvent>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QWidget>
#include <QHeaderView>
#include <QScrollBar>
#include <QStyle>
#include <QTabWidget>

namespace {

// Names are raised to upper case, so whatever they are compared with must be in upper case too.
QString Classe(const QObject* parObjecte)
{
    return QString::fromLatin1(parObjecte->metaObject()->className()).toUpper();
}

bool EsDeClasse(const QObject* parObjecte, const char* parClasse)
{
    // Accepts null and descendants, unlike a comparison with Classe, which matches one exact
    // class.
    return parObjecte && parObjecte->inherits(parClasse);
}

bool VoraRedimensionable(const QWidget* parFinestra)
{
    return TipusVoraFinestra(parFinestra) == tvRedimensionable;
}

int AmpladaMonitorActiu()
{
    const tM61Pantalla p = DonaPantallaM61();
    return p.M.Monitor.width();
}

// Step 1 and 2 of ColocaBotons: the row's top and the left inset.
void MargesBotons(const QWidget* parFinestra, const QAbstractButton* parPrimer, int& parTop, int& parMarge)
{
    const QRect exterior = parFinestra->frameGeometry();
    const QRect client = parFinestra->geometry();
    // Leaves 5 pixels under the button and adds the bottom frame's thickness: client height 400,
    // button 34 and frame 8 give 400 - 34 - 5 + 8 = 369.
    parTop = client.height() - parPrimer->height() - 5 + (exterior.bottom() - client.bottom());
    if (client.width() == exterior.width()) {
        parMarge = 4;
        parTop += 4;
    } else {
        // The side frame counts as part of the 8-pixel margin; a frame 8 pixels wide on each side
        // leaves 0.
        parMarge = 8 - (exterior.width() - client.width()) / 2;
    }
    if (!TemesActiusPrograma())
        return;
    const bool llistaMDI = EsDeClasse(parFinestra, "TM61MantGF") && qobject_cast<QMdiSubWindow*>(parFinestra->parentWidget());
    if (llistaMDI && (AmpladaMonitorActiu() <= 1024 || (M61GLOB->Indicadors & kInd1024)))
        return;
    if (VoraRedimensionable(parFinestra)) {
        parMarge += 4;
        parTop -= 4;
    } else {
        parTop += 1;
    }
}

int AjustTema(const QWidget* parFinestra)
{
    // With the visual style the row is shifted by 1 pixel in a resizable window and 2 in others.
    if (TemesActiusPrograma())
        return VoraRedimensionable(parFinestra) ? 1 : 2;
    return TemesActius() ? 1 : 0;
}

}  // namespace

void ColocaBotons(const QList<QAbstractButton*>& parBotons)
{
    // The first entry supplies the window and the button height, so the list must not begin with a
    // null separator: nothing would be placed.
    const QAbstractButton* primer = parBotons.isEmpty() ? nullptr : parBotons.first();
    if (!primer || !primer->parentWidget())
        return;
    QWidget* finestra = primer->window();
    int top = 0;
    int marge = 0;
    MargesBotons(finestra, primer, top, marge);
    const int ajust = AjustTema(finestra);

    // Fills from the right edge leftwards in list order. With width 800, margin 4 and adjustment 2
    // the cursor starts at 798, so the first two buttons go to 764 and 730; a null entry then
    // leaves 16 pixels and the next goes to 680.
    int cursor = finestra->width() - marge + ajust;
    for (QAbstractButton* boto : parBotons) {
        if (!boto) {
            cursor -= 16;
            continue;
        }
        // The first button of the left-hand group ends this pass; the second pass places that
        // group from the end of the list.
        if (qobject_cast<TM61Boto2Lin*>(boto) || qobject_cast<TM61BotoConfig*>(boto))
            break;
        // isHidden() is true only for a button hidden on its own account, so the row can be laid
        // out before its window is shown. A hidden button takes up no space.
        if (boto->isHidden())
            continue;
        // These buttons are set apart by an extra 16 pixels; in a TBUSCAR window F4 stays next to
        // its neighbour.
        if (qobject_cast<TM61BotoSeguentReg*>(boto) || (qobject_cast<TM61BotoF4*>(boto) && Classe(finestra) != u"TBUSCAR"))
            cursor -= 16;
        cursor -= 34;
        boto->move(cursor, top);
    }

    // The left-hand group runs the other way: the last entry of the list stands furthest left.
    cursor = marge - ajust;
    for (qsizetype i = parBotons.size() - 1; i >= 0; --i) {
        QAbstractButton* boto = parBotons[i];
        if (!boto) {
            cursor += 16;
            continue;
        }
        if (boto->isHidden()) {
            // Only the height is set, so the button is already level with the row if it is shown
            // later.
            boto->move(boto->x(), top);
            continue;
        }
        if (qobject_cast<TM61BotoConfig*>(boto)) {
            boto->move(cursor, top);
            cursor += 34;
            // Leaves a gap after the configuration button unless a null separator comes next,
            // which adds its own 16 pixels.
            if (i > 0 && parBotons[i - 1])
                cursor += TemesActiusPrograma() ? 17 : 16;
        } else if (qobject_cast<TM61Boto2Lin*>(boto)) {
            boto->resize(102, boto->height());
            boto->move(cursor, top);
            cursor += boto->width();
        } else {
            // The first visible button of another kind belongs to the right-hand group, already
            // placed above.
            break;
        }
    }
}

namespace {

struct TDestiTecla {
    // Compared with the upper-case class name, so it must be written in upper case.
    const char* Classe;
    QList<int> Tecles;  // empty: any key
};

// The form's button components that take keys, in the order they are looked for.
const QList<TDestiTecla>& DestinsTecla()
{
    static const QList<TDestiTecla> destins{
        {"TM61BOTONSIMPRIMIR", {Qt::Key_Escape, Qt::Key_Home, Qt::Key_End, Qt::Key_F2}},
        {"TM61MANTBOTONS", {}},
        {"TM61BOTOEDGLO", {Qt::Key_Escape}},
        {"TM61BOTOSALIR", {Qt::Key_Escape}},
        {"TM61BOTOCANCELLLARG", {Qt::Key_End}},
        {"TM61BOTOINI", {Qt::Key_Home}},
        {"TM61BOTORETRYLLARG", {Qt::Key_Home}},
        {"TM61BOTOINS", {Qt::Key_Insert}},
        {"TM61BOTOFIN", {Qt::Key_End}},
        {"TM61BOTOPRNLLARG", {Qt::Key_End}},
        {"TM61BOTOF2", {Qt::Key_F2}},
        {"TM61BOTOF3", {Qt::Key_F3}},
        {"TM61BOTOF4", {Qt::Key_F4}},
    };
    return destins;
}

QObject* BuscaDestiTecla(QWidget* parForm, int parTecla)
{
    // The form's children drive the outer loop, so the first child that takes the key wins,
    // wherever its class stands in the table. TM61MANTBOTONS matches every key, including those it
    // has no button for.
    for (QObject* component : parForm->findChildren<QObject*>()) {
        const QString classe = Classe(component);
        for (const TDestiTecla& desti : DestinsTecla())
            if (classe == QLatin1String(desti.Classe) && (desti.Tecles.isEmpty() || desti.Tecles.contains(parTecla)))
                return component;
    }
    return nullptr;
}

QAbstractButton* BotoDeBarra(QObject* parBarra, const char* parClasse)
{
    for (QAbstractButton* boto : parBarra->findChildren<QAbstractButton*>())
        if (Classe(boto) == QLatin1String(parClasse))
            return boto;
    return nullptr;
}

// The button a found component presses for the key.
QAbstractButton* BotoAPremer(QObject* parComponent, int parTecla)
{
    const QString classe = Classe(parComponent);
    // These two are bars, not buttons: the key is passed to a button inside them. End prints only
    // from the printing bar, and F3 works only from the maintenance bar.
    if (classe == u"TM61BOTONSIMPRIMIR" || classe == u"TM61MANTBOTONS") {
        const bool impressio = classe == u"TM61BOTONSIMPRIMIR";
        switch (parTecla) {
        case Qt::Key_Escape:
            return BotoDeBarra(parComponent, "TM61BOTOSALIR");
        case Qt::Key_End:
            return impressio ? BotoDeBarra(parComponent, "TM61BOTOIMPRIMIR") : nullptr;
        case Qt::Key_Home:
            return BotoDeBarra(parComponent, "TM61BOTOINI");
        case Qt::Key_F2:
            return BotoDeBarra(parComponent, "TM61BOTOF2");
        case Qt::Key_F3:
            return impressio ? nullptr : BotoDeBarra(parComponent, "TM61BOTOF3");
        case Qt::Key_F4:
            return BotoDeBarra(parComponent, "TM61BOTOF4");
        default:
            return nullptr;
        }
    }
    if (classe == u"TM61BOTOEDGLO")
        return BotoDeBarra(parComponent, "TM61BOTOSALIR");
    // Other components are pressed themselves; one that is not a button gives null, and nothing is
    // clicked.
    return qobject_cast<QAbstractButton*>(parComponent);
}

}  // namespace

namespace {

bool EsPanellMides(const QWidget* parControl)
{
    // Compares the exact meta-object, so a class derived from QWidget or QFrame does not count as
    // a plain panel.
    return parControl->metaObject() == &QWidget::staticMetaObject || parControl->metaObject() == &QFrame::staticMetaObject;
}

int AlcadaFilaMides(const TM61SGrid* parGrid)
{
    return parGrid->verticalHeader()->defaultSectionSize();
}

}  // namespace

// The window's own scroll bars of the old forms do not exist here: the content always fits the
// window (parW and parH only bound the layout).
void AjustaMidesManteniment(int parW, int parH, int parC, QWidget* parF, QWidget* parK,
                            const QList<QAbstractButton*>& parBotons, QWidget* parG, QWidget* parP, QWidget* parFinestra)
{
    Q_UNUSED(parW);
    Q_UNUSED(parH);
    // parP and parFinestra are required; the grid and the other two widgets may be null.
    if (!parP || !parFinestra)
        return;
    // Three layouts follow: a tab widget, a plain panel, or any other container. Each sets h, the
    // height the grid may reach, or sizes the grid itself.
    auto* pagines = qobject_cast<QTabWidget*>(parP);
    const bool panell = !pagines && EsPanellMides(parP);
    const int t = TemesActius() ? 0 : 2;
    const int clientW = parFinestra->width();
    const int clientH = parFinestra->height();
    // Has to come before the resize, which subtracts the new y from the window height.
    parP->move(panell ? 8 : 4, panell ? 5 : 2);
    if (panell)
        parP->resize(parP->width(), clientH - 49);
    else
        parP->resize(clientW - t - 6, clientH - parP->y() - 38);

    int h = clientH;
    auto* graella = qobject_cast<TM61SGrid*>(parG);
    if (pagines && pagines->count() > 0) {
        const QWidget* pagina = pagines->widget(0);
        h = pagina->height();
        if (parG)
            parG->resize(pagina->width() - 2 * parG->x() + 1, parG->height());
    } else if (panell) {
        parP->resize(parFinestra->width() - t - 22, parP->height());
        if (parG) {
            int alcada = parP->height() - parC - parG->y() + 4;
            if (graella) {
                const int linia = graella->showGrid() ? 1 : 0;
                // Cuts the height to whole rows. For 300 pixels with a 20-pixel header, 20-pixel
                // rows and grid lines, (300 - 20 - 1 - 3) % 21 is 3, so 297 remain and 13 rows fit
                // exactly.
                alcada -= (alcada - graella->horizontalHeader()->height() - linia - 3) % (AlcadaFilaMides(graella) + linia);
                // Added after the rounding, so the scroll bar's strip does not cover part of the
                // last row.
                if (graella->horizontalScrollBarPolicy() != Qt::ScrollBarAlwaysOff)
                    alcada += graella->style()->pixelMetric(QStyle::PM_ScrollBarExtent) + 1;
            }
            parG->setGeometry(parG->x(), parG->y(), parP->width() - 2 * parG->x() + 1, alcada);
        }
    } else {
        h = parP->height() + parP->y() - t - 4;
        if (parG)
            parG->resize(parP->width() + 2 * parP->x() - 2 * parG->x() + (TemesActius() ? -1 : 1), parG->height());
    }
    if (parG && !panell) {
        if (graella) {
            const int fila = AlcadaFilaMides(graella) + 1;
            // Integer division drops the partial row: h 400, y 10, parC 50 and rows of 21 give 340
            // / 21 = 16 rows, so 16 * 21 + 3 = 339 pixels.
            parG->resize(parG->width(), fila * ((h - parG->y() - parC) / fila) + 3);
        } else {
            // Controls that are not a TM61SGrid grow in steps of 20 pixels; the same 340 pixels
            // give 344.
            parG->resize(parG->width(), (h - parG->y() - parC) / 20 * 20 + 4);
        }
    }
    // Until here h was the page height; parF below is sized from the tab widget's bottom edge
    // instead.
    if (pagines)
        h = parP->height() + parP->y() - 4 - (TemesActius() ? 0 : 2);
    ColocaBotons(parBotons);
    if (pagines && pagines->count() > 0) {
        const QWidget* ultima = pagines->widget(pagines->count() - 1);
        // Keeps parK in the bottom right corner of the last page.
        if (parK)
            parK->move(ultima->width() - parK->width(), ultima->height() - parK->height());
        if (parF)
            parF->setGeometry(16, 9, ultima->width() - 31, (h - 45) / 20 * 20 + 4);
    }
}

// Answers true when the key has been dealt with and the control must not see it. The key is
// filtered first, then a target component is looked for in the control's window, and its button is
// clicked if enabled.
bool TractaTeclaControl(QWidget* parControl, QKeyEvent* parTecla)
{
    const int tecla = parTecla->key();
    const Qt::KeyboardModifiers modificadors = parTecla->modifiers();
    const bool majuscules = modificadors & Qt::ShiftModifier;
    // Qt reports Shift+Tab as Key_Backtab, so both codes are tested. The key is swallowed on an
    // accept button.
    if ((tecla == Qt::Key_Tab || tecla == Qt::Key_Backtab) && majuscules && qobject_cast<TM61BotoAceptar*>(parControl))
        return true;
    static const QList<int> kTecles{Qt::Key_Tab, Qt::Key_Escape, Qt::Key_Home, Qt::Key_End, Qt::Key_Insert,
                                    Qt::Key_F2, Qt::Key_F3, Qt::Key_F4};
    if (!kTecles.contains(tecla))
        return false;
    if (majuscules) {
        // With Shift only F4 goes on, and not while an edit control has the focus, unless the
        // active window is a TFPREVIEW.
        if (tecla != Qt::Key_F4)
            return false;
        QWidget* activa = QApplication::activeWindow();
        if (EsControlEdicioActiu() && !(activa && Classe(activa) == u"TFPREVIEW"))
            return false;
    }
    // Ctrl+Insert stays with the control, where it is the usual copy shortcut.
    if (tecla == Qt::Key_Insert && (modificadors & Qt::ControlModifier))
        return false;
    QWidget* form = parControl->window();
    if (!form)
        return true;
    QObject* component = BuscaDestiTecla(form, tecla);
    if (!component)
        return false;
    QAbstractButton* boto = BotoAPremer(component, tecla);
    bool premut = false;
    if (boto && boto->isEnabled()) {
        boto->click();
        premut = true;
    }
    // Only TM61MANTBOTONS matches Tab, and BotoAPremer has no button for it, so in practice the
    // accept button test decides.
    if (tecla == Qt::Key_Tab)
        return premut || qobject_cast<TM61BotoAceptar*>(parControl);
    // Home, End and Insert go back to the control when nothing was pressed, so they still move the
    // cursor in an edit. Escape and F2 to F4 are consumed even if the button is disabled.
    return !(tecla == Qt::Key_Home || tecla == Qt::Key_End || tecla == Qt::Key_Insert) || premut;
}

bool EsControlEdicioActiu()
{
    const QWidget* actiu = QApplication::focusWidget();
    if (!actiu)
        return false;
    // The exact class is compared, so a class derived from one of these does not count as an edit
    // control.
    static const QStringList kClasses{"TM61EDIT", "TM61DEDIT", "TM61DBINPLACEEDIT", "TM61SINPLACEEDIT", "TM61DCOMBO",
                                      "TM61COMBOBOX", "TM61DMEMO", "TM61MEMO", "TM61MASKEDIT"};
    return kClasses.contains(Classe(actiu));
}

bool EsTeclaAcceleradora(QChar parCaracter, const QObject* parControl)
{
    const QString text = parControl->property("text").toString();
    const qsizetype marca = text.indexOf('&');
    // Only the caption's letter is raised to upper case, so parCaracter must come in upper case:
    // "Guar&dar" answers to D, not to d. A trailing & matches nothing.
    return marca >= 0 && marca + 1 < text.size() && text.at(marca + 1).toUpper() == parCaracter;
}

void TancaTotesFinestres()
{
    QWidget* principal = FinestraPrincipalM61();
    if (QMdiArea* mdi = principal ? principal->findChild<QMdiArea*>() : nullptr) {
        const QList<QMdiSubWindow*> filles = mdi->subWindowList(QMdiArea::CreationOrder);
        // Closes the newest window first, handling pending events before each close.
        for (qsizetype i = filles.size() - 1; i >= 0; --i) {
            QCoreApplication::processEvents();
            filles[i]->close();
        }
    }
    // Lets the events left by the last closes run before the tables are closed.
    QCoreApplication::processEvents();
    TancaTaulesFitxers();
}

QWidget* BuscaFinestraFilla(const QString& parNom)
{
    QWidget* principal = FinestraPrincipalM61();
    QMdiArea* mdi = principal ? principal->findChild<QMdiArea*>() : nullptr;
    if (parNom.isEmpty() || !mdi)
        return nullptr;
    // The name must match exactly, case included. The answer is the form inside the frame, not the
    // QMdiSubWindow.
    for (QMdiSubWindow* filla : mdi->subWindowList(QMdiArea::CreationOrder))
        if (filla->widget() && filla->widget()->objectName() == parNom)
            return filla->widget();
    return nullptr;
}

QObject* BuscaComponentPerClasse(const QObject* parPropietari, const QString& parClasse)
{
    // Searches all descendants but not the owner itself; the class may be given in any case.
    for (QObject* component : parPropietari->findChildren<QObject*>())
        if (Classe(component) == parClasse.toUpper())
            return component;
    return nullptr;
}

void PosaHintIdioma(QObject* parComponent, int parNumeroTexte)
{
    // The text number is kept in Tag along with the hint it selects.
    parComponent->setProperty("Tag", parNumeroTexte);
    parComponent->setProperty("toolTip", M61GLOB->Idioma->LlegeixHint(parNumeroTexte));
}

bool TemesActius()
{
    return EstilVisualActiu();
}

bool TemesActiusPrograma()
{
    return EstilVisualActiu();
}

bool EsSessioRemota()
{
    // A session on another display than the local one.
    const QByteArray display = qgetenv("DISPLAY");
    // ":0" is a local display and "host:10.0" a remote one; with DISPLAY unset the session counts
    // as local.
    return !display.isEmpty() && !display.startsWith(':');
}

bool EsModePDA(int parAmpladaPantalla)
{
    if (M61GLOB->ModeTerminal != u"P")
        return false;
    // Widths from 241 to 639 are never PDA mode; from 640 on it depends on the kIndPDA480 flag.
    return parAmpladaPantalla == 240 || (parAmpladaPantalla > 639 && !(M61GLOB->Indicadors & kIndPDA480));
}

bool EsModeSB(int parAmpladaPantalla)
{
    const QString mode = M61GLOB->ModeTerminal;
    // True for "S", "B" and "SB". The empty mode is excluded first because every string contains
    // the empty one.
    return parAmpladaPantalla >= 320 && !mode.isEmpty() && QStringLiteral("SB").contains(mode);
}

bool EsModeSBLocal(int parAmpladaPantalla)
{
    return parAmpladaPantalla >= 640 && EsModeSB(parAmpladaPantalla) && !EsSessioRemota();
}

bool EsModeS(int parAmpladaPantalla)
{
    return parAmpladaPantalla >= 640 && !EsSessioRemota() && M61GLOB->ModeTerminal == u"S";
}

bool EsModeB(int parAmpladaPantalla)
{
    return parAmpladaPantalla >= 640 && !EsSessioRemota() && M61GLOB->ModeTerminal == u"B";
}

int EscalaAmpladaModeSB(int parAmplada, int parAmpladaPantalla)
{
    // Sizes are designed for a screen 320 wide. Outside these modes, or in a local S session at
    // least 640 wide, they stay as they are.
    if (!EsModeSB(parAmpladaPantalla) || EsModeS(parAmpladaPantalla))
        return parAmplada;
    // Mode B scales to a fixed 364 whatever the screen: 100 becomes 113. Other modes use the real
    // width, so at 480 it becomes 150. Multiplying first keeps the precision the integer division
    // would lose.
    return parAmplada * (M61GLOB->ModeTerminal == u"B" ? 364 : parAmpladaPantalla) / 320;
}

int EscalaAlcadaModeSB(int parAlcada, int parAmpladaPantalla, int parAlcadaPantalla)
{
    if (!EsModeSB(parAmpladaPantalla) || EsModeS(parAmpladaPantalla))
        return parAlcada;
    // The same scheme over a design height of 480: in mode B, 100 * 626 / 480 gives 130.
    return parAlcada * (M61GLOB->ModeTerminal == u"B" ? 626 : parAlcadaPantalla) / 480;
}

void PosaIconaFinestraMenu(QWidget* parFinestra, int parOperacio)
{
    QWidget* principal = FinestraPrincipalM61();
    if (!principal)
        return;
    for (QAction* accio : principal->findChildren<QAction*>()) {
        // Only the low 16 bits are compared, so a negative tag still matches the number with the
        // same low word, such as -5 and 65531.
        if (quint16(accio->property("Tag").toInt()) != quint16(parOperacio))
            continue;
        // The first action with the number decides: without an icon of its own, the window keeps
        // the one it has.
        if (accio->icon().isNull())
            return;
        if (M61GLOB->Indicadors & kIndColor16) {
            QPixmap imatge(16, 16);
            // The button colour fills the transparent parts, so the icon carries a solid
            // background.
            imatge.fill(parFinestra->palette().color(QPalette::Button));
            QPainter pintor(&imatge);
            accio->icon().paint(&pintor, imatge.rect());
            parFinestra->setWindowIcon(QIcon(imatge));
        } else {
            parFinestra->setWindowIcon(accio->icon());
        }
        return;
    }
}

void PosaGlifBotoOperacio(QAbstractButton* parBoto, int parOperacio)
{
    const TM61GLOB& glob = *M61GLOB;
    // This operation has a fixed glyph and hint, and is handled before the table is searched.
    if (parOperacio == 10232) {
        CarregaBitmapDeRecurs(parBoto, DonaNomGlifBoto(44));
        PosaHintIdioma(parBoto, 159);
        return;
    }
    const TM61BotoOperacio& primer = glob.BotonsOperacio[0];
    // Record numbers start at 1 and also select the glyph, hence the -1 for the array index.
    for (int registre = 1; registre <= kNombreBotonsOperacio; ++registre) {
        if (glob.BotonsOperacio[size_t(registre - 1)].Operacio != parOperacio)
            continue;
        CarregaBitmapDeRecurs(parBoto, DonaNomGlifBoto(registre));
        // Hint texts are consecutive from the first record's: with a base of 200 the third record
        // gets 202. The alternative base is used unless it is 0.
        const int base = primer.TextHintAlternatiu != 0 ? primer.TextHintAlternatiu : primer.TextHint;
        PosaHintIdioma(parBoto, base + registre - 1);
        return;
    }
    // An operation missing from the table loses any earlier icon and gets the general hint 153.
    parBoto->setIcon(QIcon());
    PosaHintIdioma(parBoto, 153);
}

QString DonaRecursBitmap(const QString& parNom)
{
    // Before M61GLOB exists the choice is read straight from the command line.
    const bool color16 = M61GLOB ? (M61GLOB->Indicadors & kIndColor16) != 0
                                 : DemanaImatgesColor16(QCoreApplication::arguments());
    return DonaRutaImatgeBotoEstandard(parNom, color16);
}

bool CarregaBitmapDeRecurs(QAbstractButton* parBoto, const QString& parNom)
{
    const QString recurs = DonaRecursBitmap(parNom);
    // When no image path is found the button keeps its present icon.
    if (recurs.isEmpty())
        return false;
    parBoto->setIcon(QIcon(recurs));
    parBoto->update();
    return true;
}

int ProfunditatColor()
{
    const QScreen* pantalla = QGuiApplication::primaryScreen();
    return pantalla ? pantalla->depth() : 0;
}

void AjustaEstilFinestraMDI(QWidget* parFinestra)
{
    // Applies only to a form already inside its MDI frame and with the visual style on.
    auto* marc = qobject_cast<QMdiSubWindow*>(parFinestra->parentWidget());
    if (!marc || !TemesActius())
        return;
    // At 1024 pixels the child window loses its frame; its other flags are kept.
    if (AmpladaMonitorActiu() == 1024 || (M61GLOB->Indicadors & kInd1024))
        marc->setWindowFlags(marc->windowFlags() | Qt::FramelessWindowHint);
}
