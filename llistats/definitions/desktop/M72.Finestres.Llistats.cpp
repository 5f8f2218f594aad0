/*
 * Shows one group's reports in three grids (fixed reports, user lists, user charts) with the
 * selected report's options beneath them. PosaGrup hands over the group and CarregaTitoliReixes
 * fills the grids; choosing a row makes CarregaOpcionsSeleccio build that report's definition and
 * its options panel, and the buttons run the definition with the panel's answers. The active grid,
 * the window's position and the focus together decide what the button bar offers.
 * MostraGrupLlistes keeps the window in a global pointer and loads the next group into it; groups
 * can be registered by menu tag and created on demand.
 */
#include "M72.Finestres.Llistats.h"

#include "Buttons.h"
#include "M72.BD.Programa.h"
#include "M72.Controls.Idioma.h"
#include "M72.Controls.InfoImpre.h"
#include "M72.DialegDef.Controls.h"
#include "M72.BD.h"
#include "M72.Defs.Constants.Colors.h"
#include "M72.Defs.Missatges.h"
#include "M72.Finestres.Llista.h"
#include "M72.FinestresDef.LlistaProgUsuari.h"
#include "M72.GLOB.h"
#include "MessageBox.h"
#include "ReportButtons.h"
#include "PassiveControls.h"
#include "StringGrid.h"
#include "WindowOpening.h"

#include <QApplication>
#include <QGuiApplication>
#include <QEvent>
#include <QHash>
#include <QLabel>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QScreen>
#include <QMenu>
#include <QPainter>
#include <QStyle>

namespace {

// A QPointer turns null by itself when the window is destroyed, so FinestraLlistats then answers
// null and not a dangling pointer.
QPointer<TM72LLISTF> gFinestraLlistats;

// Tells the window when the mouse enters and leaves a control.
class tFiltreRata : public QObject {
public:
    // The filter is a child of parPare, which deletes it; nobody else has to keep or free it.
    tFiltreRata(QObject* parPare, std::function<void(bool parDins)> parAvis) : QObject(parPare), fAvis(std::move(parAvis)) {}
    bool eventFilter(QObject* parObjecte, QEvent* event) override
    {
        // The events are watched and passed on, so the control still gets its own Enter and Leave.
        if (event->type() == QEvent::Enter || event->type() == QEvent::Leave)
            fAvis(event->type() == QEvent::Enter);
        return QObject::eventFilter(parObjecte, event);
    }

private:
    std::function<void(bool)> fAvis;
};
constexpr int cTeclaAsterisc = 0x6A;  // the pad's multiply key, as the windows receive "*"

// Without a rights object the answer is AcTotal, so callers can compare the result without a case
// of their own for it.
tM72Acces accesTag(int parTag)
{
    return GLOB() && GLOB()->DretsAcces ? GLOB()->DretsAcces->QuinAccesHiHa(parTag, true) : AcTotal;
}

// Focus on a widget inside the control counts too. The grids need this, because their focus is
// given to Site() and not to the grid itself.
bool teFocus(const QWidget* parControl)
{
    const QWidget* focus = QApplication::focusWidget();
    return focus && (focus == parControl || parControl->isAncestorOf(focus));
}

QPixmap iconaLlista(int parTipus)
{
    QPixmap icona(16, 16);
    icona.fill(Qt::transparent);
    QPainter p(&icona);
    p.setPen(Qt::darkGray);
    p.setBrush(Qt::white);
    p.drawRect(2, 1, 11, 13);
    if (parTipus == 2) {
        p.fillRect(4, 9, 2, 4, Qt::darkBlue);
        p.fillRect(7, 5, 2, 8, Qt::darkRed);
        p.fillRect(10, 7, 2, 6, Qt::darkGreen);
    } else {
        p.setPen(parTipus == 1 ? Qt::darkRed : Qt::darkBlue);
        for (int y = 4; y < 13; y += 3)
            p.drawLine(4, y, 11, y);
    }
    return icona;
}

// The grids have no fixed row, so row 0 is the first report and grid rows can index the lists they
// were filled from. colocaControls counts on the height of 20 set here when it sizes the fixed
// grid.
tM72StringGrid* creaReixa(QWidget* parPare, const QString& parNom, int parColumnes)
{
    auto* reixa = new tM72StringGrid(parPare);
    reixa->setObjectName(parNom);
    tM72StringGridOpcions opcions{toGrid_CursorLineaEntera, toGrid_MostrarCursorQuanNoEnfocat};
    reixa->PosaOpcions(opcions);
    reixa->PosaColCount(parColumnes);
    reixa->PosaDefaultRowHeight(20);
    reixa->Dades().PosaFixedRows(0);
    reixa->Site()->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    return reixa;
}

QLabel* creaEtiqueta(QWidget* parPare, const QString& parNom, const QString& parText)
{
    auto* etiqueta = new QLabel(parText, parPare);
    etiqueta->setObjectName(parNom);
    etiqueta->adjustSize();
    return etiqueta;
}

}  // namespace

// The bar's buttons (BotoINT, BotoConfig and the rest) already exist when this body runs, as the
// base class makes them; the body adds the grids, the popup, the own buttons and the options area,
// then connects them all. No group is loaded yet.
TM72LLISTF::TM72LLISTF(QWidget* aOwner, int parNumFinestra, const tM72Opcions& parOpcions)
    : tM72FillaMDIF(aOwner, parNumFinestra, parOpcions)
{
    setObjectName(QStringLiteral("M72LLISTF"));
    Marc = new tM72Bevel(this);
    Marc->setObjectName(QStringLiteral("Marc"));
    Marc->lower();
    Titol = creaEtiqueta(this, QStringLiteral("Titol"), QString());
    QFont lletra = Titol->font();
    lletra.setBold(true);
    lletra.setPointSize(lletra.pointSize() + 3);
    Titol->setFont(lletra);
    LReixaFixes = creaEtiqueta(this, QStringLiteral("LReixaFixes"), QStringLiteral("Predefinidos"));
    LReixaLProg = creaEtiqueta(this, QStringLiteral("LReixaLProg"), QStringLiteral("Listados y Textos Programables"));
    LReixaGProg = creaEtiqueta(this, QStringLiteral("LReixaGProg"), QStringLiteral("Gráficos Programables"));
    ReixaFixes = creaReixa(this, QStringLiteral("ReixaFixes"), 2);
    ReixaLProg = creaReixa(this, QStringLiteral("ReixaLProg"), 5);
    ReixaGProg = creaReixa(this, QStringLiteral("ReixaGProg"), 5);
    for (tM72StringGrid* reixa : {ReixaLProg, ReixaGProg})
        reixa->ImageList = {iconaLlista(0), iconaLlista(1), iconaLlista(2)};
    // The grids ask for a cell's properties through these callbacks, which capture this window;
    // the destructor has to clear them.
    ReixaFixes->Dades().OnObtePropietatsCelda = [this](int c, int r, tM72GridPropietatsCelda& p) { propietatsFixes(c, r, p); };
    for (tM72StringGrid* reixa : {ReixaLProg, ReixaGProg})
        reixa->Dades().OnObtePropietatsCelda = [this, reixa](int c, int r, tM72GridPropietatsCelda& p) {
            propietatsUsuari(reixa, c, r, p);
        };
    for (tM72StringGrid* reixa : {ReixaFixes, ReixaLProg, ReixaGProg}) {
        reixa->Dades().OnCellSelect = [this, reixa](int, int) {
            // While the grids are being filled their row changes mean nothing, and a change in a
            // grid that is not the active one must not replace the options shown.
            if (fSemaforCarregantReixes || reixa != fReixaActiva)
                return;
            // The row's report shows its options; the bar follows.
            CarregaOpcionsSeleccio(false);
            RefrescaBotonsSegonsPosicio();
        };
        // A double click takes the report to the run button, as Enter does.
        reixa->OnCellDblClick = [this](int, int, Qt::MouseButton, Qt::KeyboardModifiers) {
            if (BotoINT->isEnabled())
                BotoINT->setFocus(Qt::OtherFocusReason);
        };
    }
    PopupMenuProgramables = new QMenu(this);
    PopupMenuProgramables->setObjectName(QStringLiteral("PopupMenuProgramables"));
    ItemNou = PopupMenuProgramables->addAction(QStringLiteral("&Nuevo"));
    ItemPropietats = PopupMenuProgramables->addAction(QStringLiteral("&Propiedades"));
    ItemSuprimeix = PopupMenuProgramables->addAction(QStringLiteral("&Suprimir"));
    connect(PopupMenuProgramables, &QMenu::aboutToShow, this, [this] { PopupMenuProgramablesPopup(); });
    connect(ItemNou, &QAction::triggered, this, [this] {
        // The popup acts through the bar's button, so its click passes the same checks in
        // BotonsClick as a click on the bar.
        if (BotoINS->isEnabled())
            BotoINS->click();
    });
    connect(ItemSuprimeix, &QAction::triggered, this, [this] {
        if (BotoSUP->isEnabled())
            BotoSUP->click();
    });
    connect(ItemPropietats, &QAction::triggered, this, [this] { PropietatsClick(); });
    for (tM72StringGrid* reixa : {ReixaLProg, ReixaGProg}) {
        reixa->Site()->setContextMenuPolicy(Qt::CustomContextMenu);
        // For a scroll area Qt gives this point in the viewport's coordinates, so it is the
        // viewport that maps it to the screen.
        connect(reixa->Site(), &QWidget::customContextMenuRequested, this, [this, reixa](const QPoint& parPunt) {
            PopupMenuProgramables->popup(reixa->Site()->viewport()->mapToGlobal(parPunt));
        });
    }
    BotoIdioma = BotoPropiLlistat(this, QStringLiteral("BotoIdioma"), 5042);
    BotoMarca = BotoPropiLlistat(this, QStringLiteral("BotoMarca"), 5043);
    BotoMarca->PosaTipusImatge(tBoto_Asterisc);
    BotoPautat = BotoPropiLlistat(this, QStringLiteral("BotoPautat"), 5044);
    BotoMembret = BotoPropiLlistat(this, QStringLiteral("BotoMembret"), 5045);
    BotoConfigImpressora = BotoPropiLlistat(this, QStringLiteral("BotoConfigImpressora"), 5041);
    BotoConfigImpressora->PosaTipusImatge(tBoto_ConfigReixa);
    InfoImpre = new tM72InfoImpre(this);
    InfoImpre->setObjectName(QStringLiteral("InfoImpre"));
    connect(BotoConfigImpressora, &QAbstractButton::clicked, this, [this] { InfoImpre->DialegConfigImpressora(); });
    MarcFinestraOpcions = new tM72Bevel(this);
    MarcFinestraOpcions->setObjectName(QStringLiteral("MarcFinestraOpcions"));
    FinestraOpcions = new QWidget(this);
    FinestraOpcions->setObjectName(QStringLiteral("FinestraOpcions"));
    FinestraOpcions->setAutoFillBackground(true);
    TitolFinestraOpcions = creaEtiqueta(this, QStringLiteral("TitolFinestraOpcions"), QStringLiteral("Condiciones del Documento"));
    // The title sits across the border's top line, and its filled background is what interrupts
    // the line behind the text.
    TitolFinestraOpcions->setAutoFillBackground(true);
    for (QWidget* w : {static_cast<QWidget*>(MarcFinestraOpcions), FinestraOpcions, static_cast<QWidget*>(TitolFinestraOpcions)})
        w->hide();
    for (QAbstractButton* boto :
         {static_cast<QAbstractButton*>(BotoConfig), static_cast<QAbstractButton*>(BotoF2),
          static_cast<QAbstractButton*>(BotoF4), static_cast<QAbstractButton*>(BotoINS),
          static_cast<QAbstractButton*>(BotoSUP), static_cast<QAbstractButton*>(BotoINI),
          static_cast<QAbstractButton*>(BotoFIN), static_cast<QAbstractButton*>(BotoINT),
          static_cast<QAbstractButton*>(BotoIdioma), static_cast<QAbstractButton*>(BotoMarca),
          static_cast<QAbstractButton*>(BotoPautat), static_cast<QAbstractButton*>(BotoMembret)})
        connect(boto, &QAbstractButton::clicked, this, [this, boto] { BotonsClick(boto); });
    // Entering Accept with the mouse while it lacks the focus sets the flag, and leaving clears
    // it. BotonsClick then spends the first click on focusing the button, which shows the bar for
    // that place; the next click can run the report.
    BotoINT->installEventFilter(new tFiltreRata(this, [this](bool parDins) {
        fBotoINTAcabatEnfocarAmbRata = parDins && BotoINT->TipusImatge() == tBoto_INT_Aceptar && !BotoINT->hasFocus();
    }));
    // The grid entered is the active one and sets the window's position.
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* parAra) {
        // Focus lost altogether or gone to another window changes nothing here, so the active grid
        // and its options are still there when the user comes back.
        if (!parAra || !isAncestorOf(parAra))
            return;
        const std::pair<tM72StringGrid*, tM72Posicio> reixes[] = {
            {ReixaFixes, poMRReixaCol1}, {ReixaLProg, poMRReixaCol2}, {ReixaGProg, poMRReixaCol3}};
        for (const auto& [reixa, posicio] : reixes)
            if (teFocus(reixa)) {
                // The active grid has to be set first: the options load and the position that
                // follow both read it.
                fReixaActiva = reixa;
                // A grid may have been refilled since its row was chosen; a row outside the
                // present range goes back to 0 before the options are built from it.
                if (reixa->RowCount() > 0 && (reixa->Row() < 0 || reixa->Row() >= reixa->RowCount()))
                    reixa->Dades().CanviaFila(0);
                // Entering a grid builds its report's options afresh.
                CarregaOpcionsSeleccio(true);
                PosaPosicio(posicio);
                for (tM72StringGrid* r : {ReixaFixes, ReixaLProg, ReixaGProg})
                    r->update();
                return;
            }
        // Focus on an option or a button leaves fReixaActiva alone. The selected report therefore
        // stays the same while the user answers its questions, and just the bar changes.
        RefrescaBotonsSegonsPosicio();
    });
    fReixaActiva = ReixaFixes;
}

// The grids outlive the group while the base class hides them: they ask this window no more.
TM72LLISTF::~TM72LLISTF()
{
    // The panel holds a callback into this window (OnRefrescaBotons), so it and its definition go
    // while the window's members still exist.
    buidaFinestraOpcions();
    for (tM72StringGrid* reixa : {ReixaFixes, ReixaLProg, ReixaGProg}) {
        reixa->Dades().OnObtePropietatsCelda = nullptr;
        reixa->Dades().OnCellSelect = nullptr;
    }
}

void TM72LLISTF::FormCreate()
{
    tM72FillaMDIF::FormCreate();
    PosaMidaFinestraEstandard(this);
    // The language button's visibility is settled before colocaControls, which skips hidden
    // buttons and closes the gap they would leave.
    BotoIdioma->setVisible(ThreadPrincipal()
                           && ThreadPrincipal()->ValorINI(QStringLiteral("I_IDIOMAS")).toString() == QLatin1String("S"));
    PosaBotonsUsuariLlistat(BotoIdioma, BotoPautat, BotoMembret, 1);
    colocaControls();
}

void TM72LLISTF::resizeEvent(QResizeEvent* event)
{
    tM72FillaMDIF::resizeEvent(event);
    colocaControls();
}

// The three grids one under the other inside the frame, the fixed one as tall as its rows; the
// two user grids share what the options leave two to one. The printer set-up button, the four
// own buttons and the printer panel sit after the design button, up to the next bar button.
void TM72LLISTF::colocaControls()
{
    const int dalt = BotoINT->y();
    int x = BotoConfig->x() + BotoConfig->width() + 4;
    for (tM72SpeedButton* boto : {BotoConfigImpressora, BotoIdioma, BotoMarca, BotoPautat, BotoMembret}) {
        // isHidden tells whether the button was hidden on purpose, so the layout is right even
        // before the window is shown, when isVisible would be false for them all.
        if (boto->isHidden())
            continue;
        boto->move(x, dalt);
        x += 28;
    }
    int limit = width() - 4;
    // The printer panel ends 4 pixels before the nearest shown button to its right on the same
    // line; a difference of under 4 pixels in height still counts as the same line.
    for (QAbstractButton* boto : findChildren<QAbstractButton*>(QString(), Qt::FindDirectChildrenOnly))
        if (!boto->isHidden() && boto->x() > x && qAbs(boto->y() - dalt) < 4)
            limit = qMin(limit, boto->x() - 4);
    InfoImpre->setGeometry(x, dalt, qMax(40, limit - x), BotoINT->height());
    Marc->setGeometry(BotoConfig->x() + 1, 4, width() - 8, qMax(40, dalt - 10));
    const int esquerra = Marc->x() + 10;
    const int ample = Marc->width() - 20;
    int baixReixes = Marc->y() + Marc->height();
    // The options are anchored to the frame's bottom and the grids end above them. With the frame
    // ending at 500 and options 100 high, the options start at 390, their border runs from 378 to
    // 496, and the title is centred on 378.
    if (!FinestraOpcions->isHidden()) {
        const int alcada = FinestraOpcions->height();
        FinestraOpcions->setGeometry(esquerra + 4, Marc->y() + Marc->height() - alcada - 10, ample - 8, alcada);
        MarcFinestraOpcions->setGeometry(esquerra, FinestraOpcions->y() - 12, ample, alcada + 18);
        TitolFinestraOpcions->adjustSize();
        TitolFinestraOpcions->move(esquerra + 8, MarcFinestraOpcions->y() - TitolFinestraOpcions->height() / 2);
        baixReixes = TitolFinestraOpcions->y() - 4;
    }
    Titol->setGeometry(esquerra, Marc->y() + 8, ample, Titol->sizeHint().height());
    // The fixed grid shows every report of the group, 20 pixels a row; the user grids share what
    // is left, one row each at least, and beyond that the window grows as far as its area lets it.
    const int minimReixa = 24;
    const int daltFixes = Titol->y() + Titol->height() + 22;
    const int alcadaFixes = qMax(minimReixa, ReixaFixes->RowCount() * 20 + 4);
    // What is lacking for two user grids of 24 pixels with 26 above each and 10 to spare, 110 in
    // all. With the grids' area ending at 400, the fixed grid starting at 60 and 15 reports (304
    // high), 36 pixels are left and falta is 74.
    const int falta = 2 * (26 + minimReixa) + 10 - (baixReixes - daltFixes - alcadaFixes);
    if (falta > 0 && !fCreixent && isVisible()) {
        // Inside the MDI area it is the subwindow that must grow, not the form within it.
        QWidget* marc = qobject_cast<QMdiSubWindow*>(parentWidget()) ? parentWidget() : this;
        int lliure = marc->parentWidget() ? marc->parentWidget()->height() - marc->y()
                                          : (screen() ? screen()->availableGeometry().bottom() - marc->y() : marc->height());
        // The inner qMax keeps the window from ever shrinking here: if it already reaches past its
        // area, nova equals its present height and the layout goes on with the room there is.
        const int nova = qMin(marc->height() + falta, qMax(marc->height(), lliure));
        if (nova > marc->height()) {
            // The resize comes back into this method through resizeEvent. The flag stops that
            // inner call from growing the window again; it places the controls for the new size,
            // so the outer call can simply return.
            fCreixent = true;
            marc->resize(marc->width(), nova);
            fCreixent = false;
            return;
        }
    }
    ReixaFixes->setGeometry(esquerra, daltFixes, ample, qMax(24, alcadaFixes));
    // The 52 pixels are the 26 kept above each of the two user grids for its caption.
    const int espai = baixReixes - (ReixaFixes->y() + ReixaFixes->height()) - 52;
    const int t = 2 * espai / 3;
    const int fila = qMax(1, ReixaLProg->DefaultRowHeight());
    // Two thirds, cut down to whole rows plus 3 pixels of edge. With espai 300 and rows of 20, t
    // is 200 and the lists get 203; of the 97 left, a is 10 and b is 83, so the charts get 83. The
    // 10 in a is shared out as extra space above the two grids.
    const int alcadaL = qMax(24, t - t % fila + 3);
    const int resta = espai - alcadaL;
    // When little is left the remainder can come out negative, and qMax turns it into no extra
    // space.
    const int a = qMax(0, (resta - 3) % 12);
    const int b = resta - a - 4;
    const int alcadaG = qMax(24, b - b % fila + 3);
    ReixaLProg->setGeometry(esquerra, ReixaFixes->y() + ReixaFixes->height() + 26 + a / 2, ample, alcadaL);
    ReixaGProg->setGeometry(esquerra, ReixaLProg->y() + ReixaLProg->height() + 26 + a / 2 + a % 2, ample, alcadaG);
    const std::pair<QLabel*, tM72StringGrid*> etiquetes[] = {
        {LReixaFixes, ReixaFixes}, {LReixaLProg, ReixaLProg}, {LReixaGProg, ReixaGProg}};
    for (const auto& [etiqueta, reixa] : etiquetes) {
        // The caption's width must be current before it is aligned to the grid's right edge.
        etiqueta->adjustSize();
        etiqueta->move(reixa->x() + reixa->width() - etiqueta->width() - 1, reixa->y() - 17);
    }
}

void TM72LLISTF::PosaGrup(std::unique_ptr<tM72LlistDEFF> parGrup)
{
    // The window owns the group from here on and the previous one is destroyed, so the titles,
    // grids and options taken from it have to be loaded again at once.
    Definicions = std::move(parGrup);
    ObraTaules();
}

void TM72LLISTF::ObraTaules()
{
    CarregaTitoliReixes(true);
    tM72FillaMDIF::ObraTaules();
}

tM72EntornLlistats TM72LLISTF::entorn() const
{
    // Gathers what the loader needs to know about the user and the program, with rights and texts
    // handed over as functions. Where the thread or the rights object is missing, the fields keep
    // their defaults.
    tM72EntornLlistats e;
    e.Programa2 = programa::Programa2();
    e.Programa2B = programa::Programa2B();
    if (ThreadPrincipal())
        e.Usuari = ThreadPrincipal()->LUsuari();
    e.Supervisor = GLOB() && GLOB()->EsSupervisor();
    e.Acces = accesTag;
    e.Text = [](int parNum) { return TextProgramaODefecte(parNum); };
    if (Definicions && GLOB() && GLOB()->DretsAcces)
        e.FillPredefinit = GLOB()->DretsAcces->DonaFillPredefinitActual(Definicions->DefineixPropietatsGrupLlistes().NumTagMenu);
    return e;
}

void TM72LLISTF::omple(tM72StringGrid* parReixa, const QList<tM72FilaLlistaUsuari>& parFiles)
{
    parReixa->PosaRowCount(int(parFiles.size()));
    for (int i = 0; i < parFiles.size(); ++i) {
        const tM72FilaLlistaUsuari& f = parFiles[i];
        // This order fixes the meaning of a user grid's columns: 0 icon, 1 title, 2 group, 3 "1"
        // for a group's master, 4 access. The code reads them by number, also in the commands that
        // delete and edit, so a change here must be made there too.
        const QString cels[] = {f.Icona, f.Titol, f.Grup, f.EsGrup, f.Acces};
        for (int c = 0; c < 5; ++c)
            parReixa->PosaCells(c, i, cels[c]);
    }
}

// Reads the group again and refills all three grids. With true, and the fixed grid active, the
// cursor also goes to the predefined row and its options are rebuilt; with false the options on
// screen are kept.
void TM72LLISTF::CarregaTitoliReixes(bool parRecarregarValorsperDefecteFormulariSiCal)
{
    if (!Definicions)
        return;
    // Filling a grid can change its row, and the selection callback would then build options from
    // half-filled grids. The flag must be cleared before CarregaOpcionsSeleccio below, which does
    // nothing while it is set.
    fSemaforCarregantReixes = true;
    const tM72PropietatsGrupLlistes propietats = Definicions->DefineixPropietatsGrupLlistes();
    TagEnllacF4 = propietats.TagMantenimentAssociat;
    PosaIconaGrup(this, propietats.NumTagMenu);
    if (const QString caption = TextProgramaODefecte(propietats.NumTagCaption); !caption.isEmpty())
        setWindowTitle(caption);
    // The main window's list of windows shows the new caption.
    if (QObject* principal = ConfiguracioContext().FormulariPrincipal)
        QCoreApplication::postEvent(principal, new tM72Missatge(M72MSG_RefaMenuFinestres));
    // The title reuses the menu item's text, so the mark of its shortcut letter is taken out.
    Titol->setText(TextProgramaODefecte(propietats.NumTagMenu).remove(u'&'));
    const QColor color = ColorDeBGR(propietats.Color);
    for (QLabel* etiqueta : {Titol, LReixaFixes, LReixaLProg, LReixaGProg}) {
        QPalette paleta = etiqueta->palette();
        paleta.setColor(QPalette::WindowText, color);
        etiqueta->setPalette(paleta);
    }
    DbConnection* connexio = ThreadPrincipal() ? ThreadPrincipal()->ConnexioComuLlistats() : nullptr;
    const tM72ReixesLlistats reixes = CarregaReixesLlistats(*Definicions, entorn(), connexio);
    ReixaFixes->PosaRowCount(int(reixes.Fixes.size()));
    for (int i = 0; i < reixes.Fixes.size(); ++i) {
        ReixaFixes->PosaCells(0, i, reixes.Fixes[i].Text);
        ReixaFixes->PosaCells(1, i, reixes.Fixes[i].Marca);
    }
    omple(ReixaLProg, reixes.Llistes);
    omple(ReixaGProg, reixes.Grafics);
    ReixaFixes->setEnabled(reixes.FixesActiva);
    ReixaLProg->setEnabled(reixes.LlistesActiva);
    ReixaGProg->setEnabled(reixes.GrafiquesActiva);
    for (tM72StringGrid* reixa : {ReixaFixes, ReixaLProg, ReixaGProg}) {
        reixa->PosaColor(color);
        reixa->AplicaColWidthsiTitols();
    }
    fFilaPredefinida = reixes.FilaPredefinida;
    // The height of the fixed grid depends on its number of rows, so the layout is done again
    // after the refill.
    colocaControls();
    fSemaforCarregantReixes = false;
    if (parRecarregarValorsperDefecteFormulariSiCal && fReixaActiva == ReixaFixes && ReixaFixes->RowCount() > 0) {
        // qBound brings a predefined row outside the list back to its first or last row; the test
        // above has already ruled out an empty list.
        ReixaFixes->Dades().CanviaFila(qBound(0, fFilaPredefinida, ReixaFixes->RowCount() - 1));
        CarregaOpcionsSeleccio(true);
    }
    for (tM72StringGrid* reixa : {ReixaFixes, ReixaLProg, ReixaGProg})
        reixa->update();
    RefrescaBotonsSegonsPosicio();
}

// The one test of whether a fixed report can be used: its row needs a class to build and some
// right for the user. The grid's colours, the keys that move between rows and
// DefinicioSeleccionada all ask here.
bool TM72LLISTF::filaFixaActiva(int parFila) const
{
    if (!Definicions)
        return false;
    const tM72ArrayDefLlistesFixes fixes = Definicions->DefineixArrayLlistesFixes();
    // A row whose report is not built has nothing to run.
    return parFila >= 0 && parFila < fixes.size() && fixes[parFila].Classe && accesTag(fixes[parFila].NumTag) != AcNingun;
}

void TM72LLISTF::propietatsFixes(int parCol, int parRow, tM72GridPropietatsCelda& p) const
{
    // Positions outside the data count as enabled, so they are not drawn as denied reports.
    p.Enabled = parRow < 0 || parRow >= ReixaFixes->RowCount() || filaFixaActiva(parRow);
    p.Editable = false;
    p.Tipus = tCaracter;
    p.Visible = parCol <= 1;
    if (GLOB())
        p.ColorFons = ColorDeBGR(GLOB()->InactiuFonsColor);
    if (parCol == 0) {
        p.AmpladaAutomatica = true;
        // A report the user may not run reads in the platform's inactive colour.
        const bool filaActual = parRow == ReixaFixes->Row() && ReixaFixes->Site()->hasFocus();
        // The cursor's row keeps its normal colour while the grid has the focus; the inactive
        // colour is for the rows away from it.
        if (!p.Enabled && !filaActual)
            p.FontColor = palette().color(QPalette::Disabled, QPalette::WindowText);
    } else if (parCol == 1) {
        p.AmpladaPixelsForcada = style()->pixelMetric(QStyle::PM_ScrollBarExtent);
        p.ValorsColumnaMarca = ReixaFixes->Cells(1, parRow) == QLatin1String("U") ? QString(QChar(2)) + QStringLiteral(";;;;U")
                                                                               : QString(QChar(2)) + QStringLiteral(" ;*;N");
    }
}

void TM72LLISTF::propietatsUsuari(const tM72StringGrid* parReixa, int parCol, int parRow, tM72GridPropietatsCelda& p) const
{
    const int programables = Definicions ? Definicions->DefineixPropietatsGrupLlistes().NumTagProgramables : 0;
    // A tag of 0 means the group has no user lists, so its cells are disabled without asking for
    // rights.
    p.Enabled = Definicions && programables != 0 && accesTag(programables) != AcNingun;
    p.Editable = false;
    p.Tipus = tCaracter;
    if (GLOB())
        p.ColorFons = ColorDeBGR(GLOB()->InactiuFonsColor);
    // An RTF text, which cannot be made or run, is greyed; choosing it tells the user why.
    if (parReixa != ReixaGProg && parRow >= 0 && parRow < parReixa->RowCount()
        && !FilaUsuariDisponible(parReixa->Cells(0, parRow)))
        p.FontColor = QColor(Qt::gray);
    // Columns 2 to 4 stay hidden, but they carry the group, master mark and access that the
    // commands read.
    p.Visible = parCol <= 1;
    if (parCol == 0) {
        p.AmpladaPixelsForcada = 20;
        p.UsarImageList = true;
        p.Alineacio = tM72alcCentrat;
    } else {
        p.AmpladaAutomatica = true;
    }
}

void TM72LLISTF::ActivaReixa(tM72StringGrid* parReixa, int parFila)
{
    // A disabled grid or a row outside it is refused without moving anything, so callers may pass
    // a row they have not checked.
    if (!parReixa->isEnabled() || parFila < 0 || parFila >= parReixa->RowCount())
        return;
    parReixa->Site()->setFocus(Qt::OtherFocusReason);
    // Moving the focus normally sets the active grid through focusChanged, but no such signal
    // comes if the grid already had the focus or the window is inactive. Setting it here covers
    // those cases before the row changes, as the selection callback ignores a grid that is not
    // active.
    fReixaActiva = parReixa;
    parReixa->Dades().CanviaFila(parFila);
    PosaPosicio(parReixa == ReixaFixes ? poMRReixaCol1 : parReixa == ReixaLProg ? poMRReixaCol2 : poMRReixaCol3);
    parReixa->update();
}

static tM72SeleccioLlistats seleccioDe(const TM72LLISTF& f, const tM72StringGrid* parReixa, int parNumReixa, bool parAccesTotal)
{
    // Turns the grid's current row into the plain data that LlistatRectificable and
    // PotEsborrarLlistat decide on. The mark is filled for the fixed grid, while FilaDocument is
    // true for a user row that is not its group's master.
    tM72SeleccioLlistats s;
    s.Reixa = parNumReixa;
    s.AccesTotal = parAccesTotal;
    const int fila = parReixa->Row();
    s.TeFiles = parReixa->RowCount() > 0 && fila >= 0 && fila < parReixa->RowCount();
    s.Marca = parNumReixa == 1 ? parReixa->Cells(1, fila) : QString();
    s.FilaDocument = parNumReixa != 1 && parReixa->Cells(3, fila) != QLatin1String("1");
    s.Acces = parReixa->Cells(4, fila);
    s.Supervisor = GLOB() && GLOB()->EsSupervisor();
    Q_UNUSED(f);
    return s;
}

namespace {
// The numbers 1, 2 and 3 stand for fixed reports, lists and charts; 0 means the position is not on
// a grid, and the rights questions then answer false.
int numeroReixa(const TM72LLISTF& f, tM72Posicio parPosicio)
{
    Q_UNUSED(f);
    return parPosicio == poMRReixaCol1 ? 1 : parPosicio == poMRReixaCol2 ? 2 : parPosicio == poMRReixaCol3 ? 3 : 0;
}
}  // namespace

// Full access on the selected fixed report, or on the group's user lists from their grids.
static bool accesTotalSeleccio(const TM72LLISTF& f, int parReixa)
{
    const tM72LlistDEFF* grup = f.Grup();
    if (!grup)
        return false;
    if (parReixa == 1) {
        const tM72ArrayDefLlistesFixes fixes = grup->DefineixArrayLlistesFixes();
        const int fila = f.ReixaFixes->Row();
        return fila >= 0 && fila < fixes.size() && accesTag(fixes[fila].NumTag) == AcTotal;
    }
    return accesTag(grup->DefineixPropietatsGrupLlistes().NumTagProgramables) == AcTotal;
}

bool TM72LLISTF::LlistatSeleccionatEsRectificablePerDretsAcces() const
{
    // The grid's number comes from the position and its row from fReixaActiva; both are set
    // together on entering a grid and in ActivaReixa, so they speak of the same grid.
    const int reixa = numeroReixa(*this, Posicio());
    if (reixa == 0)
        return false;
    return LlistatRectificable(seleccioDe(*this, fReixaActiva, reixa, accesTotalSeleccio(*this, reixa)));
}

bool TM72LLISTF::CalActivarBotoSUP() const
{
    const int reixa = numeroReixa(*this, Posicio());
    if (reixa == 0)
        return false;
    return PotEsborrarLlistat(seleccioDe(*this, fReixaActiva, reixa, accesTotalSeleccio(*this, reixa)));
}

void TM72LLISTF::fPreparaSetPosicio(tModificacionsAFerAControls& m)
{
    // The base class fills the bar first, and what follows overrides its entries. The group's own
    // bar is set next, and a shown report then adjusts it through PreparaBotonsLlista.
    tM72FillaMDIF::fPreparaSetPosicio(m);
    const tM72Posicio posicio = Posicio();
    const bool enReixa = posicio == poMRReixaCol1 || posicio == poMRReixaCol2 || posicio == poMRReixaCol3;
    // Off unless a report is shown and PreparaBotonsLlista turns it on.
    m[tBotoConfig].pEnabled = false;
    if (enReixa)
        m[tBotoConfig].pTag = posicio == poMRReixaCol1 ? 5038 : posicio == poMRReixaCol2 ? 5039 : 5040;
    for (tControlsAModificar boto : {tBoto2LinA, tBoto2LinB, tBoto2LinC, tBoto2LinD, tBotoANT, tBotoSIG})
        m[boto].pVisible = false;
    m[tBotoF1].pEnabled = true;
    m[tBotoF1].pTag = 5002;
    m[tBotoF2].pEnabled = false;
    m[tBotoF2].pTag = 5004;
    m[tBotoF3].pEnabled = false;
    m[tBotoF3].pTag = 5005;
    m[tBotoF4].pEnabled = TagEnllacF4 != 0;
    m[tBotoF4].pTag = 5051;
    m[tBotoF4].pTipusImatge = tBoto_F4_Manteniment;
    const int programables = Definicions ? Definicions->DefineixPropietatsGrupLlistes().NumTagProgramables : 0;
    const bool ambFilesUsuari = (posicio == poMRReixaCol2 && ReixaLProg->RowCount() > 0)
                                || (posicio == poMRReixaCol3 && ReixaGProg->RowCount() > 0);
    m[tBotoINS].pVisible = true;
    // A new list is made from the selected row, so an empty grid offers none; the user also needs
    // more than AcLectura on the group's user lists.
    m[tBotoINS].pEnabled = ambFilesUsuari && Definicions && accesTag(programables) > AcLectura;
    m[tBotoINS].pTag = 19218;
    m[tBotoSUP].pVisible = true;
    m[tBotoSUP].pEnabled = CalActivarBotoSUP();
    m[tBotoSUP].pTag = 19220;
    if (enReixa) {
        m[tBotoINI].pEnabled = false;
        m[tBotoINI].pTag = 5014;
        m[tBotoINI].pTipusImatge = tBoto_INI_Rectificar;
        m[tBotoFIN].pEnabled = false;
        m[tBotoFIN].pTag = 5020;
        m[tBotoFIN].pTipusImatge = tBoto_FIN_Impres;
    }
    m[tBotoINT].pEnabled = enReixa && fReixaActiva && fReixaActiva->isEnabled() && fReixaActiva->RowCount() > 0;
    m[tBotoINT].pTag = 19230;
    m[tBotoINT].pTipusImatge = tBoto_INT_Aceptar;
    m[tBotoESC].pTag = 5023;
    // With no report shown, the bar stays as the group alone set it.
    if (!fDefinicio || !fPanell)
        return;
    // The report shown prepares the same bar for where the focus is; on a grid, F4 and the run
    // button stay the window's. The design button follows the user's rights on the selection.
    const tModificacions f4 = m[tBotoF4];
    // Both entries are copied because PreparaBotonsLlista may rewrite them in m; on a grid the
    // copies are put back below.
    const tModificacions intro = m[tBotoINT];
    tM72EstatBotonsLlista estat;
    estat.Posicio = posicioBotons();
    estat.NomDocument = NomDocumentDefinicio(*fDefinicio);
    estat.FinestraLlistats = true;
    estat.Rectificable = LlistatSeleccionatEsRectificablePerDretsAcces();
    estat.ActivaSUP = CalActivarBotoSUP();
    estat.TePrimerControl = fPanell->DonaPrimerControl() != nullptr;
    tM72EstatControl enfocat;
    estat.CodiBuscaPregunta = fPanell->Focus(enfocat).CodiBuscaPreg;
    PreparaBotonsLlista(m, estat);
    // A report without preview disables the focused run button: the window is left with no
    // control focused, which still counts as the run button's place while FIN records.
    if (estat.Posicio == cPosicioCap && !m[tBotoINT].pEnabled && BotoINT->hasFocus())
        setFocus(Qt::OtherFocusReason);
    if (estat.Posicio != cPosicioCap && estat.Posicio != cPosicioPregunta) {
        m[tBotoF4] = f4;
        m[tBotoINT] = intro;
    }
    // Sending needs three things: the bar allowed it, a send function is installed, and the
    // document's name with its flags permits it.
    m[tBotoF2].pEnabled = m[tBotoF2].pEnabled && HooksLlista().Envia != nullptr
                          && EstatBotonsPropisLlista(estat.NomDocument, true, true, true).F2;
}

bool TM72LLISTF::botoINTComptaEnfocat() const
{
    if (BotoINT->hasFocus())
        return true;
    // A report without a preview leaves its run button disabled: while FIN records its file
    // (19221) or takes it to the agency (19222), nothing focused counts as that button.
    const int fin = BotoFIN->property(tM72Idioma::PropietatTag).toInt();
    // The window itself holds the focus after fPreparaSetPosicio has moved it off the disabled run
    // button, so this case continues the one made there.
    return QApplication::focusWidget() == this && (fin == 19221 || fin == 19222);
}

int TM72LLISTF::posicioBotons() const
{
    // The order matters: fReixaActiva stays set while the focus is on the run button or in the
    // options, so those two places are tested first and the grid is the answer that remains.
    if (botoINTComptaEnfocat())
        return cPosicioCap;
    if (teFocus(FinestraOpcions))
        return cPosicioPregunta;
    if (fReixaActiva == ReixaLProg)
        return cPosicioReixaLlistes;
    if (fReixaActiva == ReixaGProg)
        return cPosicioReixaGrafics;
    return cPosicioReixaFixes;
}

void TM72LLISTF::buidaFinestraOpcions()
{
    // The panel's controls go with their definition.
    for (QWidget* fill : FinestraOpcions->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
        delete fill;
    // fPanell is null before the panel's destructor runs, and the definition goes last because the
    // panel was built on a plain pointer to it.
    delete std::exchange(fPanell, nullptr);
    fDefinicio.reset();
    fReixaCarregada = nullptr;
    fFilaCarregada = -1;
}

// Builds the definition and the options panel of the selected row. Without parForca nothing
// happens when that grid and row are already loaded, so the answers typed so far are kept; with it
// they are built afresh.
void TM72LLISTF::CarregaOpcionsSeleccio(bool parForca)
{
    if (fSemaforCarregantReixes || !Definicions)
        return;
    const int fila = fReixaActiva ? fReixaActiva->Row() : -1;
    if (!parForca && fReixaCarregada == fReixaActiva && fFilaCarregada == fila)
        return;
    // Noted before the old controls are deleted, since the focus is lost with them and could not
    // be asked for afterwards.
    const bool ambFocus = teFocus(FinestraOpcions);
    tM72Opcions opcions;
    // The options handed once are for the next fixed report loaded, also when none loads.
    if (fReixaActiva == ReixaFixes)
        opcions = std::exchange(OpcionsUnaVegada, {});
    buidaFinestraOpcions();
    opcions.fPosaValorOpcio(QStringLiteral("{color_M72.finestres.llistats}"),
                            qlonglong(Definicions->DefineixPropietatsGrupLlistes().Color));
    std::unique_ptr<tM72LISRDef> definicio = DefinicioSeleccionada(opcions);
    // Nothing to run on this row: the options disappear, the grids take their room back, and a
    // focus that was in the options goes to the run button.
    if (!definicio) {
        for (QWidget* w : {static_cast<QWidget*>(MarcFinestraOpcions), FinestraOpcions, static_cast<QWidget*>(TitolFinestraOpcions)})
            w->hide();
        colocaControls();
        if (ambFocus && BotoINT->isEnabled())
            BotoINT->setFocus(Qt::OtherFocusReason);
        return;
    }
    fDefinicio = std::move(definicio);
    fReixaCarregada = fReixaActiva;
    fFilaCarregada = fila;
    // The width is set before the form is built, so that it is built at the size colocaControls
    // will give it: the frame less 20 for the grids' margins and 8 more.
    FinestraOpcions->resize(Marc->width() - 28, FinestraOpcions->height());
    // Built hidden: showing the panel afterwards shows the controls the definition did not hide.
    FinestraOpcions->hide();
    fPanell = new tM72PanellDialeg(fDefinicio.get(), FinestraOpcions, false);
    fPanell->Avisos.AvisNum = [](int parNum) { MissatgeDlgNum(parNum, mtWarning, mbOK, 0, 100, mbdOK); };
    fPanell->OnRefrescaBotons = [this] { RefrescaBotonsSegonsPosicio(); };
    try {
        fPanell->ConstrueixFormulari(opcions);
    } catch (const EM72Error& error) {
        // The half-built panel is removed before the message is shown, as the box lets events
        // through that could reach it. This also forgets the loaded row, so choosing it again
        // makes a new attempt.
        buidaFinestraOpcions();
        MissatgeDlg(error.Missatge(), mtError, mbOK, 0, QString(), mbdOK);
        return;
    }
    const QColor color = ColorDeBGR(Definicions->DefineixPropietatsGrupLlistes().Color);
    QPalette paleta = TitolFinestraOpcions->palette();
    paleta.setColor(QPalette::WindowText, color);
    TitolFinestraOpcions->setPalette(paleta);
    for (QWidget* w : {static_cast<QWidget*>(MarcFinestraOpcions), FinestraOpcions, static_cast<QWidget*>(TitolFinestraOpcions)})
        w->show();
    TitolFinestraOpcions->raise();
    // Must follow the show above: colocaControls leaves room for the options when they are not
    // hidden.
    colocaControls();
    RefrescaBotonsSegonsPosicio();
}

void TM72LLISTF::fExecutaPropietatsSetPosicio(tModificacionsAFerAControls& m)
{
    tM72FillaMDIF::fExecutaPropietatsSetPosicio(m);
    const int fila = ReixaFixes->Row();
    const QString marca = fila >= 0 && fila < ReixaFixes->RowCount() ? ReixaFixes->Cells(1, fila).trimmed() : QString();
    // Set after the base class has applied the bar, as this button is not in it. A fixed report
    // with no mark, or with "U", has nothing to switch.
    BotoMarca->setEnabled(fReixaActiva == ReixaFixes && !marca.isEmpty() && marca != QLatin1String("U"));
}

tM72Opcions TM72LLISTF::OpcionsBoto(QAbstractButton* parBoto) const
{
    tM72Opcions opcions;
    const int fila = ReixaFixes->Row();
    // A fixed row marked "N" asks for the run without the modified format; the mark in the grid is
    // the one place this choice is kept.
    if (fReixaActiva == ReixaFixes && fila >= 0 && fila < ReixaFixes->RowCount()
        && ReixaFixes->Cells(1, fila) == QLatin1String("N"))
        opcions.fPosaValorOpcio(QStringLiteral("{NoUsarFormatoModificado}"), QStringLiteral("S"));
    QString pautat;
    // The option has three values: "D" when the ruled-paper button is hidden or disabled,
    // otherwise "S" or "N" taken from its glyph.
    if (!BotoPautat->isEnabled() || BotoPautat->isHidden())
        pautat = QStringLiteral("D");
    else if (parBoto == BotoPautat)
        pautat = BotoPautat->TipusImatge() == tBoto_Pautat ? QStringLiteral("N") : QStringLiteral("S");
    else
        pautat = BotoPautat->TipusImatge() == tBoto_Pautat ? QStringLiteral("S") : QStringLiteral("N");
    opcions.fPosaValorOpcio(QStringLiteral("{Pautado}"), pautat);
    opcions.fPosaValorOpcio(QStringLiteral("{MembreteEnBlanco}"),
                            BotoMembret->TipusImatge() == tBoto_MembretBlanc ? QStringLiteral("S") : QStringLiteral("N"));
    if (!BotoConfig->isEnabled())
        opcions.fPosaValorOpcio(QStringLiteral("{PreviewBotonDefinirListaDesactivado}"), QStringLiteral("S"));
    // The rights on the selected report, wherever the focus is (a run from the options panel or
    // the run button): a user who may not redesign it gets no "Definir" in its preview.
    const int reixa = fReixaActiva == ReixaFixes ? 1 : fReixaActiva == ReixaLProg ? 2 : fReixaActiva == ReixaGProg ? 3 : 0;
    if (reixa == 0 || !LlistatRectificable(seleccioDe(*this, fReixaActiva, reixa, accesTotalSeleccio(*this, reixa))))
        opcions.fPosaValorOpcio(cOpcioDefinirSenseDrets, QStringLiteral("S"));
    return opcions;
}

// Creates the definition of the selected row and adds to parOpcions what a user document needs for
// its form. Null means there is nothing to run: no group, a disabled grid, no current row, a
// report not built or not allowed, or a list kind that is not available.
std::unique_ptr<tM72LISRDef> TM72LLISTF::DefinicioSeleccionada(tM72Opcions& parOpcions) const
{
    if (!Definicions || !fReixaActiva || !fReixaActiva->isEnabled())
        return nullptr;
    const int fila = fReixaActiva->Row();
    if (fila < 0 || fila >= fReixaActiva->RowCount())
        return nullptr;
    if (fReixaActiva == ReixaFixes) {
        const tM72ArrayDefLlistesFixes fixes = Definicions->DefineixArrayLlistesFixes();
        if (fila >= fixes.size() || !fixes[fila].Classe || !filaFixaActiva(fila))
            return nullptr;
        return fixes[fila].Classe();
    }
    const bool grafic = fReixaActiva == ReixaGProg;
    if (!grafic && !FilaUsuariDisponible(fReixaActiva->Cells(0, fila)))
        return nullptr;
    const QString codi = fReixaActiva->Cells(2, fila);
    const QString tipus = QString(TipusFilaUsuari(grafic, fReixaActiva->Cells(0, fila)));
    // The list's condition, whose marks become its questions, is its document's.
    QString taules;
    QString condicio;
    // The failure is left aside so that the row can still show its options; the condition is then
    // whatever was read, normally nothing, and brings no questions.
    try {
        DadesConsultaDocumentUsuari(documentFilaUsuari(fReixaActiva, fila), taules, condicio);
    } catch (const EM72Error&) {
        // No document to read: the run, which needs it too, says why.
    }
    QString nom = GrupDocumentUsuari(programa::Programa2(), tipus.at(0), codi);
    // A document's name is its group's plus its title, while a master goes by the group alone. For
    // a group name G and the title Ventas the document is G_Ventas.
    if (fReixaActiva->Cells(3, fila) != QLatin1String("1"))
        nom += u'_' + fReixaActiva->Cells(1, fila);
    // Kinds other than "L" carry their restrictions as flags at the end of the name; charts and
    // texts get both.
    if (tipus != QLatin1String("L"))
        nom += QStringLiteral("{NoPautado}{NoHintAPreview}");
    parOpcions.fPosaValorOpcio(QStringLiteral("NombreDocumento"), nom);
    parOpcions.fPosaValorOpcio(QStringLiteral("{LTGprog_titulo}"), fReixaActiva->Cells(1, fila));
    parOpcions.fPosaValorOpcio(QStringLiteral("{LTGprog_color}"), Definicions->DefineixPropietatsGrupLlistes().Color);
    parOpcions.fPosaValorOpcio(QStringLiteral("{LTGprog_kCondiciones}"), condicio);
    // A list may have a class of its own, matched by group code and by whether it is a text.
    // Charts, and lists without such a class, use the general definition below.
    if (!grafic)
        for (const tM72DefLlistaUsuari& llista : Definicions->DefineixArrayLlistesUsuari())
            if (llista.GrupLlistes == codi && llista.EsRTFenllocInforme == (tipus == QLatin1String("T")) && llista.Classe)
                return llista.Classe();
    return std::make_unique<tM72LISRDefProgramablesUsuari>();
}

void TM72LLISTF::BotonsClick(QAbstractButton* parBoto)
{
    // The tests run from the special to the general: first the clicks that are not to act, then
    // the window's own buttons, and what remains goes to the report shown.
    if (avisaFilaUsuariNoDisponible(parBoto))
        return;
    if (parBoto == BotoINT && fBotoINTAcabatEnfocarAmbRata) {
        // Cleared at once, so the next click on the button, now focused, is taken as an order to
        // go on.
        fBotoINTAcabatEnfocarAmbRata = false;
        BotoINT->setFocus(Qt::MouseFocusReason);
        return;
    }
    const int fila = ReixaFixes->Row();
    if (parBoto == BotoMarca) {
        if (fReixaActiva == ReixaFixes && fila >= 0 && fila < ReixaFixes->RowCount()) {
            // The new mark lives in the grid alone: OpcionsBoto reads it when the report runs, and
            // a reload of the grids replaces it.
            ReixaFixes->PosaCells(1, fila, MarcaCommutada(ReixaFixes->Cells(1, fila)));
            ReixaFixes->update();
        }
        return;
    }
    if (parBoto == BotoPautat) {
        // The glyph is itself the state: there is no separate field, and OpcionsBoto reads the
        // answer back from the picture.
        BotoPautat->PosaTipusImatge(BotoPautat->TipusImatge() == tBoto_Pautat ? tBoto_PautatBlanc : tBoto_Pautat);
        return;
    }
    if (parBoto == BotoMembret) {
        BotoMembret->PosaTipusImatge(BotoMembret->TipusImatge() == tBoto_MembretBlanc ? tBoto_Membret : tBoto_MembretBlanc);
        return;
    }
    if (parBoto == BotoINS) {
        if (BotoINS->isEnabled() && (fReixaActiva == ReixaLProg || fReixaActiva == ReixaGProg)
            && fReixaActiva->RowCount() > 0)
            nouDocumentUsuari();
        return;
    }
    if (parBoto == BotoSUP) {
        if (!BotoSUP->isEnabled())
            return;
        if (fReixaActiva == ReixaFixes)
            esborraFormats();
        else if ((fReixaActiva == ReixaLProg || fReixaActiva == ReixaGProg) && fReixaActiva->RowCount() > 0)
            esborraDocumentUsuari();
        return;
    }
    // F4 has two meanings. Away from the run button it opens the group's maintenance; on it, the
    // click goes on to the report's action for F4.
    if (parBoto == BotoF4 && !botoINTComptaEnfocat()) {
        ObreMantenimentAssociat(TagEnllacF4);
        return;
    }
    // From the run button INI leads back to the first question; a report without questions leaves
    // the focus where it is.
    if (parBoto == BotoINI && botoINTComptaEnfocat()) {
        if (QWidget* primer = fPanell ? fPanell->DonaPrimerControl() : nullptr)
            primer->setFocus(Qt::OtherFocusReason);
        return;
    }
    executaBotoDefinicio(parBoto);
}

// The shown report's action for the button: preview, print, export, send, or a glyph switched.
bool TM72LLISTF::executaBotoDefinicio(QAbstractButton* parBoto)
{
    if (!fDefinicio || !fPanell || !parBoto->isEnabled())
        return false;
    auto* speed = qobject_cast<tM72SpeedButton*>(parBoto);
    // The action is chosen from the button's object name, the place of the focus and the glyph
    // shown, so renaming a button or changing its picture changes what it does.
    const tM72AccioBotoLlista accio =
        AccioBotoLlista(parBoto->objectName(), posicioBotons(), speed ? speed->TipusImatge() : tCap, speed != nullptr);
    const auto empresaAmbIdiomes = [] {
        // The company's languages are looked up through the main thread object, so without it the
        // answer is no.
        return GLOB() && GLOB()->ThreadPrincipal && GLOB()->EmpresaAmbIdiomes(GLOB()->ThreadPrincipal.get());
    };
    const auto teIdioma = [](int parIdioma) {
        return GLOB() && GLOB()->ThreadPrincipal && GLOB()->EmpresaTeIdioma(GLOB()->ThreadPrincipal.get(), parIdioma);
    };
    switch (accio.Accio) {
    case tM72AccioBoto::EnfocaPrimer:
        if (QWidget* primer = fPanell->DonaPrimerControl())
            primer->setFocus(Qt::OtherFocusReason);
        return true;
    case tM72AccioBoto::EnfocaINT:
        if (BotoINT->isEnabled())
            BotoINT->setFocus(Qt::OtherFocusReason);
        return true;
    case tM72AccioBoto::CanviaIdioma:
        BotoIdioma->PosaTipusImatge(SeguentIdioma(BotoIdioma->TipusImatge(), empresaAmbIdiomes(), teIdioma));
        return true;
    case tM72AccioBoto::Executa:
        break;
    // No action of the report for this button in this place.
    default:
        // Accept on a grid goes to the run button.
        if (parBoto == BotoINT && BotoINT->isEnabled())
            BotoINT->setFocus(Qt::OtherFocusReason);
        return false;
    }
    // The button's options are gathered at the moment of the click, so they carry the glyphs and
    // the mark as the user sees them.
    tM72Opcions opcions = OpcionsBoto(parBoto);
    opcions.fPosaValorOpcio(QStringLiteral("{NumeroIdioma}"),
                            NumeroIdiomaDeGlif(BotoIdioma->TipusImatge(), empresaAmbIdiomes(), teIdioma));
    // Holding Shift with F4 asks for the exported file to be shown; otherwise the option is given
    // empty.
    opcions.fPosaValorOpcio(QStringLiteral("{MostrarFicheroDespuesExportar}"),
                            parBoto == BotoF4 && QGuiApplication::queryKeyboardModifiers().testFlag(Qt::ShiftModifier)
                                ? QStringLiteral("S")
                                : QString());
    if (InfoImpre->Impressora().Apaisada())
        opcions.fPosaValorOpcio(QStringLiteral("{PDF_Apaisado}"), QStringLiteral("S"));
    // The run can show windows and process events, during which this one may be closed. The
    // guarded pointer tells so afterwards, and the method then returns without touching a member.
    const QPointer<TM72LLISTF> viva(this);
    const tM72Opcions respostes =
        ExecutaDefinicioAmbPanell(*fDefinicio, *fPanell, FinestraOpcions, accio, opcions, &InfoImpre->Impressora());
    if (!viva)
        return true;
    // The run changed the report's stored format: the marks are read again, the row kept.
    if (fReixaActiva == ReixaFixes && respostes.ExisteixOpcio(QStringLiteral("{ListadoModificado}"))) {
        // Kept because a reload with true jumps to the predefined row; the lines below return to
        // the report that was run.
        const int fila = ReixaFixes->Row();
        // After the designer the marks are read again too (its "*"), keeping the options shown.
        CarregaTitoliReixes(parBoto != BotoConfig);
        if (fila >= 0 && fila < ReixaFixes->RowCount() && fila != ReixaFixes->Row())
            ReixaFixes->Dades().CanviaFila(fila);
        if (BotoINT->isEnabled())
            BotoINT->setFocus(Qt::OtherFocusReason);
    }
    RefrescaBotonsSegonsPosicio();
    return true;
}

QList<QWidget*> TM72LLISTF::controlsOpcions() const
{
    QList<QWidget*> controls;
    if (FinestraOpcions->isHidden())
        return controls;
    // The focus chain is a ring, so the walk ends on coming round to FinestraOpcions. The list
    // follows the Tab order, and FormKeyDown relies on that for the first and last control.
    for (QWidget* w = FinestraOpcions->nextInFocusChain(); w && w != FinestraOpcions; w = w->nextInFocusChain()) {
        if (!FinestraOpcions->isAncestorOf(w) || controls.contains(w))
            continue;
        // isVisibleTo asks about the panel alone, so a control counts even while the window itself
        // is not on screen.
        if (w->isVisibleTo(FinestraOpcions) && w->isEnabled() && (w->focusPolicy() & Qt::TabFocus))
            controls << w;
    }
    return controls;
}

bool TM72LLISTF::focusEnReixaOINT() const
{
    return (fReixaActiva && teFocus(fReixaActiva)) || botoINTComptaEnfocat();
}

// True means the key was dealt with here; the others go to the base class. The order of the tests
// matters, as the same key has different effects on the options, the run button and the grids.
bool TM72LLISTF::FormKeyDown(int parTecla, Qt::KeyboardModifiers parModificadors)
{
    if (!fReixaActiva)
        return tM72FillaMDIF::FormKeyDown(parTecla, parModificadors);
    // While a neighbouring group is being opened further keys are swallowed, so a held arrow
    // cannot start another change inside the first.
    if (fSemaforMovimentHoritzontal)
        return true;
    // Right and Left show the next or previous group of the menu in this same window.
    if ((parTecla == VK::Dreta || parTecla == VK::Esquerra) && focusEnReixaOINT()) {
        fSemaforMovimentHoritzontal = true;
        // The neighbour opens through its own menu item, just as if the user had chosen it; at the
        // end of the menu there is none and nothing opens.
        if (QAction* vei = DonaMenuGrupVei(parTecla == VK::Dreta))
            vei->trigger();
        fSemaforMovimentHoritzontal = false;
    }
    if (parTecla == cTeclaAsterisc) {
        if (BotoMarca->isEnabled())
            BotoMarca->click();
        return true;
    }
    const QList<QWidget*> controls = controlsOpcions();
    QWidget* focus = QApplication::focusWidget();
    // Enter on the options' last control goes to the run button.
    if (parTecla == VK::Retorn && !controls.isEmpty() && focus == controls.last()) {
        if (BotoINT->isEnabled())
            BotoINT->setFocus(Qt::OtherFocusReason);
        return true;
    }
    if (parTecla == VK::Retorn && teFocus(fReixaActiva)) {
        if (BotoINT->isEnabled())
            BotoINT->setFocus(Qt::OtherFocusReason);
        return true;
    }
    // Backspace walks back from the run button into the options, and from their first control
    // (when it has nothing left to delete) to the grid.
    if (parTecla == VK::Retroces && botoINTComptaEnfocat()) {
        // With questions on show the way back is to the last one, otherwise straight to the grid.
        if (!controls.isEmpty())
            controls.last()->setFocus(Qt::OtherFocusReason);
        else if (fReixaActiva->isEnabled())
            fReixaActiva->Site()->setFocus(Qt::OtherFocusReason);
        return true;
    }
    if (parTecla == VK::Retroces && !controls.isEmpty() && focus == controls.first()) {
        // The key is left to the field while it has something to delete. It leaves the field when
        // the cursor is at the start with nothing selected, or when the whole text is selected, as
        // in a field just entered.
        if (auto* edit = qobject_cast<QLineEdit*>(focus);
            edit && (edit->cursorPosition() > 0 || edit->hasSelectedText()) && edit->selectedText() != edit->text())
            return tM72FillaMDIF::FormKeyDown(parTecla, parModificadors);
        if (fReixaActiva->isEnabled())
            fReixaActiva->Site()->setFocus(Qt::OtherFocusReason);
        return true;
    }
    QChar tecla;
    // The number pad's codes 97 to 105 become the digits 1 to 9: 99 gives '1' + 2, which is '3'.
    // Codes 49 to 90 are already the characters '1' to 'Z' and count when no modifier is held.
    if (parTecla >= 97 && parTecla <= 105)
        tecla = QChar(u'1' + parTecla - 97);
    else if (parTecla >= 49 && parTecla <= 90 && parModificadors == Qt::NoModifier)
        tecla = QChar(parTecla);
    if (!tecla.isNull() && focusEnReixaOINT()) {
        for (int i = 0; i < ReixaFixes->RowCount(); ++i)
            if (ReixaFixes->Cells(0, i).startsWith(tecla)) {
                // The first report whose text begins with the character decides: if it cannot be
                // run the cursor stays, and later rows are not tried.
                if (ReixaFixes->isEnabled() && filaFixaActiva(i))
                    ActivaReixa(ReixaFixes, i);
                break;
            }
        return true;
    }
    // Whether the active grid has a usable row below the cursor. Rows of the user grids all count;
    // a fixed row must be one the user can run.
    auto filaActivaDespres = [this] {
        for (int i = fReixaActiva->Row() + 1; i < fReixaActiva->RowCount(); ++i)
            if (fReixaActiva != ReixaFixes || filaFixaActiva(i))
                return true;
        return false;
    };
    if (parTecla == VK::Avall) {
        if ((!filaActivaDespres() && fReixaActiva != ReixaGProg)
            || (fReixaActiva->isEnabled() && !teFocus(fReixaActiva))) {
            // The move is queued so that this key is finished before the focus changes; done at
            // once, the grid entered could receive the same key.
            QMetaObject::invokeMethod(this, [this] { mouReixaSeguent(); }, Qt::QueuedConnection);
            return true;
        }
        return tM72FillaMDIF::FormKeyDown(parTecla, parModificadors);
    }
    if (parTecla == VK::Amunt) {
        // At the top of a user grid, Up goes to the grid above; the fixed grid is the first one
        // and has nowhere to go.
        if ((fReixaActiva->Row() <= 0 && fReixaActiva != ReixaFixes)
            || (fReixaActiva->isEnabled() && !teFocus(fReixaActiva))) {
            QMetaObject::invokeMethod(this, [this] { mouReixaAnterior(); }, Qt::QueuedConnection);
            return true;
        }
        return tM72FillaMDIF::FormKeyDown(parTecla, parModificadors);
    }
    return tM72FillaMDIF::FormKeyDown(parTecla, parModificadors);
}

void TM72LLISTF::mouReixaSeguent()
{
    bool seguentActiva = false;
    // Looked up again because the call was queued and the row may have changed since the key.
    for (int i = fReixaActiva->Row() + 1; i < fReixaActiva->RowCount() && !seguentActiva; ++i)
        seguentActiva = fReixaActiva != ReixaFixes || filaFixaActiva(i);
    if (!seguentActiva && fReixaActiva != ReixaGProg) {
        // The lists come after the fixed reports and the charts after the lists; if the lists are
        // empty or disabled, the charts are tried directly. With neither available the cursor
        // stays.
        if (fReixaActiva == ReixaFixes && ReixaLProg->isEnabled() && ReixaLProg->RowCount() > 0)
            ActivaReixa(ReixaLProg, 0);
        else if (ReixaGProg->isEnabled() && ReixaGProg->RowCount() > 0)
            ActivaReixa(ReixaGProg, 0);
        return;
    }
    // A grid that has the focus moves its own cursor. The line below is for a focus elsewhere, say
    // on the run button: it returns to the grid, one row further on and never past the last.
    if (teFocus(fReixaActiva) || !fReixaActiva->isEnabled())
        return;
    ActivaReixa(fReixaActiva, qMin(fReixaActiva->Row() + 1, fReixaActiva->RowCount() - 1));
}

void TM72LLISTF::mouReixaAnterior()
{
    if (fReixaActiva->Row() <= 0 && fReixaActiva != ReixaFixes) {
        // Going up enters a grid from its end: the last list, or the last fixed report that can be
        // run. From the charts an empty lists grid is passed over.
        if (fReixaActiva == ReixaGProg && ReixaLProg->RowCount() > 0) {
            ActivaReixa(ReixaLProg, ReixaLProg->RowCount() - 1);
        } else if (ReixaFixes->RowCount() > 0 && ReixaFixes->isEnabled()) {
            for (int i = ReixaFixes->RowCount() - 1; i >= 0; --i)
                if (filaFixaActiva(i)) {
                    ActivaReixa(ReixaFixes, i);
                    break;
                }
        }
        return;
    }
    if (teFocus(fReixaActiva) || !fReixaActiva->isEnabled())
        return;
    ActivaReixa(fReixaActiva, qMax(fReixaActiva->Row() - 1, 0));
}

TM72LLISTF* MostraGrupLlistes(std::unique_ptr<tM72LlistDEFF> parGrup, const tM72Opcions& parOpcions)
{
    ObreFinestraMDI(gFinestraLlistats, 0, parOpcions);
    TM72LLISTF* finestra = gFinestraLlistats;
    // The window may not have opened; parGrup is then destroyed on return and the caller gets
    // null.
    if (!finestra)
        return nullptr;
    finestra->PosaGrup(std::move(parGrup));
    // The first enabled grid gets the focus, which makes it active and loads its options. It has
    // to come after PosaGrup, which decides which grids are enabled.
    for (tM72StringGrid* reixa : {finestra->ReixaFixes, finestra->ReixaLProg, finestra->ReixaGProg})
        if (reixa->isEnabled()) {
            reixa->Site()->setFocus(Qt::OtherFocusReason);
            break;
        }
    const QString classe = parOpcions.fBuscaValorOpcio(QStringLiteral("LlistaAMostrar")).toString();
    if (!classe.isEmpty()) {
        const tM72ArrayDefLlistesFixes fixes = finestra->Grup()->DefineixArrayLlistesFixes();
        // The report is sought by class name whatever its letter case; if the group has none by
        // that name, the window stays on the row it already shows.
        for (int i = 0; i < fixes.size(); ++i)
            if (fixes[i].NomClasse.compare(classe, Qt::CaseInsensitive) == 0) {
                // The remaining options must be in place before ActivaReixa, whose change of row
                // makes CarregaOpcionsSeleccio take them; they serve for one load and are then
                // emptied.
                finestra->OpcionsUnaVegada = {};
                for (const tM72Opcio& opcio : parOpcions.fOpcions)
                    if (opcio.Clau != QLatin1String("LlistaAMostrar"))
                        finestra->OpcionsUnaVegada.fPosaValorOpcio(opcio.Clau, opcio.Valor);
                finestra->ActivaReixa(finestra->ReixaFixes, i);
                break;
            }
    }
    return finestra;
}

TM72LLISTF* FinestraLlistats()
{
    return gFinestraLlistats;
}

namespace {
// A static inside a function is built on first use, so a group that registers itself while the
// program starts finds the table ready, whatever the order of initialisation.
QHash<int, tM72CreaGrupLlistes>& grupsRegistrats()
{
    static QHash<int, tM72CreaGrupLlistes> grups;
    return grups;
}
}  // namespace

void RegistraGrupLlistes(int parTagMenu, tM72CreaGrupLlistes parCrea)
{
    // A second registration under the same tag replaces the first.
    grupsRegistrats().insert(parTagMenu, std::move(parCrea));
}

bool GrupLlistesRegistrat(int parTagMenu)
{
    return grupsRegistrats().contains(parTagMenu);
}

std::unique_ptr<tM72LlistDEFF> CreaGrupLlistesRegistrat(int parTagMenu)
{
    // An unknown tag gives an empty function and so a null group, which lets callers ask without
    // checking GrupLlistesRegistrat first.
    const tM72CreaGrupLlistes crea = grupsRegistrats().value(parTagMenu);
    return crea ? crea() : nullptr;
}

bool ObreGrupLlistesRegistrat(int parTagMenu)
{
    std::unique_ptr<tM72LlistDEFF> grup = CreaGrupLlistesRegistrat(parTagMenu);
    // False both for a tag nobody registered and for a window that did not open.
    return grup && MostraGrupLlistes(std::move(grup)) != nullptr;
}
