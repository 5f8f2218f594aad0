/*
 * Covers a host form with a design surface on which extra labels, frames, fields and memos are
 * placed, moved, resized, aligned and deleted. Prepara copies the host's tabs and buttons as
 * disabled look-alikes, adds the extra pages and fills them from the model, then posts message
 * 1904, which opens the dialogs' window. Mouse events come in through eventFilter or from the
 * handles and end in the mouse handlers. The selection is held as handles: a control is selected
 * while FNodesMarcatge has a handle for it. Model objects point to their control through
 * fPtrControl, by which finished moves are written back.
 */
#include "M72.CampsExtra.Frame.h"

#include "DesignerText.h"
#include "ExtraFieldDesignRules.h"
#include "ExtraFieldTabs.h"
#include "M72.CampsExtra.Dialegs.h"
#include "M72.Defs.Constants.Colors.h"
#include "M72.Defs.Missatges.h"
#include "Memo.h"
#include "PassiveControls.h"
#include "TypedEdit.h"

#include <QAbstractButton>
#include <QApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QPainter>
#include <QRubberBand>
#include <QScrollArea>
#include <QScrollBar>
#include <QTabBar>
#include <QToolButton>

namespace {

// Room in pixels that DeixaNodeAlScrollBox keeps free to the right of a newly dropped memo.
constexpr int cAmpladaScrollVertical = 17;

// Red goes in the low byte and blue in the third, the reverse of QRgb: red 255, green 128, blue 0
// gives 255 + 128 * 256 = 33023, or 0x0080FF.
unsigned int bgr(const QColor& parColor)
{
    return unsigned(parColor.red()) | unsigned(parColor.green()) << 8 | unsigned(parColor.blue()) << 16;
}

bool esEtiqueta(const QWidget* parControl)
{
    // Subclasses of QLabel count as labels too, and a null pointer gives false. The answer decides
    // how many handles a control gets and which reference it is aligned on.
    return qobject_cast<const QLabel*>(parControl) != nullptr;
}

bool esMarc(const QWidget* parControl)
{
    return qobject_cast<const tM72MarcCampsExtra*>(parControl) != nullptr;
}

// Without a scroll area the offset is 0, so callers can pass ScrollBoxActiu() unchecked. The mouse
// handlers add this offset to the global y, which is how they notice scrolling under a still
// cursor.
int posVertical(const QScrollArea* parScroll)
{
    return parScroll ? parScroll->verticalScrollBar()->value() : 0;
}

// The scroll box's content always covers its visible area, so that clicks on empty space reach it.
void ajustaContingut(QScrollArea* parScroll)
{
    QWidget* contingut = ContenidorScrollBox(parScroll);
    QRect extensio;
    // Handles and the rubber band are left out of the extent, or selecting a control near the edge
    // would enlarge the content.
    for (QWidget* w : contingut->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        if (!qobject_cast<tNodeMarcatge*>(w) && !qobject_cast<QRubberBand*>(w))
            extensio |= w->geometry();
    // QRect::right() is x + width - 1, so a control at x 300 and 100 wide asks for 399 + 8 = 407;
    // in a viewport 500 wide the content still becomes 500. With no controls the null rectangle
    // gives -1 + 8 = 7 and the viewport's size wins.
    contingut->resize(qMax(extensio.right() + 8, parScroll->viewport()->width()),
                      qMax(extensio.bottom() + 8, parScroll->viewport()->height()));
}

// An extra tab of the surface: the caption panel, the frame drawing and the scroll box.
class tPaginaExtra : public QWidget {
public:
    // ScrollBox stays null here; CreaScrollBoxPestanya sets it later, and until then resizeEvent
    // places just the caption and the frame.
    explicit tPaginaExtra(const QColor& parColor)
    {
        Capcalera = new tM72Descripcio(this);
        Capcalera->UsarColorsIndicats = true;
        Capcalera->Color = DonaColorClar(parColor);
        Capcalera->PosaColorMarc(parColor);
        Capcalera->Alignment = Qt::AlignCenter;
        Capcalera->PosaCaption(TextDissenyCampsExtra(3651));
        Capcalera->setProperty(tM72Idioma::PropietatTag, 3651);
        Marc = new tM72Marc(this);
        Marc->PosaColorMarc(parColor);
    }
    tM72Descripcio* Capcalera;
    tM72Marc* Marc;
    QScrollArea* ScrollBox = nullptr;

protected:
    // The offsets keep the scroll box inside the drawn frame. On a page of 500 x 400 the frame is
    // 469 x 345 at (16, 40) and the scroll box 463 x 328 at (19, 53), which leaves the frame's
    // border visible all round. Change the numbers together, and also in CreaScrollBoxPestanya.
    void resizeEvent(QResizeEvent*) override
    {
        Capcalera->setGeometry(16, 9, width() - 32, 24);
        Marc->setGeometry(16, 40, width() - 31, height() - 55);
        if (ScrollBox) {
            ScrollBox->setGeometry(19, 53, width() - 37, height() - 72);
            ajustaContingut(ScrollBox);
        }
    }
};

// Draws the picture of a tool button: 0 is the arrow, 1 the letter, 2 the entry box and other
// numbers the frame. The numbers follow the order of the arrays in ClonaBotons, so a reordering
// there must be repeated here.
QIcon iconaEina(int parEina)
{
    QPixmap imatge(20, 20);
    imatge.fill(Qt::transparent);
    QPainter p(&imatge);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(Qt::black, 1.2));
    switch (parEina) {
    case 0:
        p.setBrush(Qt::black);
        p.drawPolygon(QPolygonF({QPointF(5, 3), QPointF(5, 16), QPointF(8.5, 12.5), QPointF(11, 18), QPointF(13, 17),
                                 QPointF(10.5, 11.5), QPointF(15, 11.5)}));
        break;
    case 1: {
        QFont lletra = p.font();
        lletra.setBold(true);
        lletra.setPixelSize(14);
        p.setFont(lletra);
        p.drawText(QRect(0, 0, 20, 20), Qt::AlignCenter, QStringLiteral("A"));
        break;
    }
    case 2:
        p.setBrush(Qt::white);
        p.drawRect(QRectF(2.5, 6.5, 15, 8));
        p.drawLine(QPointF(5.5, 8.5), QPointF(5.5, 12.5));
        break;
    default:
        p.setBrush(Qt::NoBrush);
        p.drawRoundedRect(QRectF(2.5, 5.5, 15, 11), 2, 2);
        p.fillRect(QRectF(5, 4, 6, 3), Qt::white);
        p.drawLine(QPointF(5.5, 5.5), QPointF(10.5, 5.5));
        break;
    }
    return QIcon(imatge);
}

}  // namespace

// ---- tNodeMarcatge

tNodeMarcatge::tNodeMarcatge(QWidget* parObjecte, int parTipusResize, TM72cExtraFrameDisseny* parMantX)
    : QWidget(parObjecte->parentWidget()), TipusResize(parTipusResize), MantX(parMantX), fObjecte(parObjecte)
{
    // The handle is a sibling of its object, not a child, so it can lie across the object's edge
    // without being clipped. It starts hidden at no useful place: PosicionaNodesMarcatge must
    // place it before AmagaNodesMarcatge(false) shows it.
    resize(5, 5);
    hide();
    // Opposite handles share a cursor, so the second four repeat the first four: types 1 and 5
    // both get the vertical arrow.
    static const Qt::CursorShape cursors[8] = {Qt::SizeFDiagCursor, Qt::SizeVerCursor, Qt::SizeBDiagCursor,
                                               Qt::SizeHorCursor,   Qt::SizeFDiagCursor, Qt::SizeVerCursor,
                                               Qt::SizeBDiagCursor, Qt::SizeHorCursor};
    // A label's handle has type -1; the range test keeps it from indexing the table, and it sets
    // no cursor of its own.
    if (parTipusResize >= 0 && parTipusResize < 8)
        setCursor(cursors[parTipusResize]);
    // The handle dies with its object's control.
    connect(parObjecte, &QObject::destroyed, this, [this] { delete this; });
}

// The colour is worked out at paint time from the whole selection, not stored. A change to the
// selection can therefore recolour handles of other objects, which is why CreaNodesMarcatgeSiCal
// and AlliveraNodesMarcatgeDeObjecte update the whole list.
bool tNodeMarcatge::EsVermell() const
{
    const QList<QPointer<tNodeMarcatge>>& nodes = MantX->NodesMarcatge();
    if (nodes.isEmpty() || !nodes.first())
        return false;
    const bool primer = nodes.first()->Objecte() == fObjecte;
    const int seleccionats = MantX->ComptaObjectesSeleccionats(false);
    // ComptaObjectesSeleccionats(true) falls to 0 as soon as a frame is selected, and the list is
    // known to hold a handle here, so 0 means that a frame is present. With a label and a frame
    // selected the two counts are 2 and 0.
    const bool hiHaMarc = MantX->ComptaObjectesSeleccionats(true) == 0;
    return NodeMarcatgeVermell(primer, TipusResize, seleccionats, hiHaMarc);
}

void tNodeMarcatge::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.fillRect(rect(), EsVermell() ? QColor(Qt::red) : QColor(Qt::black));
}

// A label's move handle hands the mouse on as if on the label; a resize handle as itself.
void tNodeMarcatge::reenviaRatoli(QMouseEvent* event, void (TM72cExtraFrameDisseny::*parControl)(QWidget*, QMouseEvent*),
                                  void (TM72cExtraFrameDisseny::*parNode)(tNodeMarcatge*, QMouseEvent*))
{
    if (TipusResize < 0) {
        if (fObjecte)
            (MantX->*parControl)(fObjecte, event);
        return;
    }
    (MantX->*parNode)(this, event);
}

// QWidget passes a double click on to mousePressEvent by default, so a label's handle also hands
// ControlMouseDown an event of the double-click type, which that method filters out.
void tNodeMarcatge::mousePressEvent(QMouseEvent* event)
{
    reenviaRatoli(event, &TM72cExtraFrameDisseny::ControlMouseDown, &TM72cExtraFrameDisseny::NodeMouseDown);
}

void tNodeMarcatge::mouseMoveEvent(QMouseEvent* event)
{
    reenviaRatoli(event, &TM72cExtraFrameDisseny::ControlMouseMove, &TM72cExtraFrameDisseny::NodeMouseMove);
}

void tNodeMarcatge::mouseReleaseEvent(QMouseEvent* event)
{
    reenviaRatoli(event, &TM72cExtraFrameDisseny::ControlMouseUp, &TM72cExtraFrameDisseny::NodeMouseUp);
}

// ---- TM72cExtraFrameDisseny

TM72cExtraFrameDisseny::TM72cExtraFrameDisseny(QWidget* aOwner) : TM72cExtraFrame(aOwner)
{
    setObjectName(QStringLiteral("CExtraFrameDisseny"));
    // Without a filled background the host's own controls, which lie under the surface, would show
    // through.
    setAutoFillBackground(true);
    CExtraPopupMenu = new QMenu(this);
    // The captions given here do not last: PopupMenuPopup sets the texts again, and the enabled
    // states with them, before the menu opens.
    Eliminar1 = CExtraPopupMenu->addAction(QStringLiteral("Eliminar"), this, [this] { Eliminar(); });
    CExtraPopupMenu->addSeparator();
    AlineamentHoritzontal1 =
        CExtraPopupMenu->addAction(QStringLiteral("Alineament Horitzontal"), this, [this] { AlineamentHoritzontal(); });
    AlineamentVertical1 =
        CExtraPopupMenu->addAction(QStringLiteral("Alineament Vertical"), this, [this] { AlineamentVertical(); });
}

TM72cExtraFrameDisseny::~TM72cExtraFrameDisseny()
{
    // The application filter goes before anything is deleted, so events caused by the deletions
    // below no longer pass through eventFilter by that way.
    qApp->removeEventFilter(this);
    // TancatDesdeParent is set by eventFilter when the host itself is closing; its filters are
    // then left alone.
    if (!TancatDesdeParent)
        RestauraEventsFormContenidora();
    delete FinestraObjectes;
    FinestraObjectes = nullptr;
    // Some handles may already have gone with their control. Their QPointer is null then, and
    // deleting null does nothing.
    for (const QPointer<tNodeMarcatge>& node : FNodesMarcatge)
        delete node.data();
    FNodesMarcatge.clear();
    // The layout keeps no pointer to the controls that go with the surface.
    if (cExtraControls)
        for (int i = 0; i < cExtraControls->PestanyaCount(); ++i) {
            tM72cExtraControlScrollbox& pestanya = cExtraControls->Pestanya(i);
            pestanya.fPtrControl = nullptr;
            for (int j = 0; j < pestanya.ControlCount(); ++j)
                pestanya.Control(j).fPtrControl = nullptr;
        }
}

// The order of the steps counts. The surface needs its parent and size before PreparaPestanyes
// maps the host's tab control onto it, and the pages must exist before OmpleContingutScrollboxes
// fills them. parcExtraControls is kept as a pointer and must outlive the surface, whose
// destructor still writes to it.
void TM72cExtraFrameDisseny::Prepara(QWidget* parFormContenidora, tM72cExtraControls* parcExtraControls,
                                     const QColor& parColorMarc, int parNumPestanyes, bool parGravarAmpladaAlcada,
                                     bool parPrimeraVegada)
{
    OperacioFrame = opSeleccio;
    cExtraResultat = 0;
    cExtraControls = parcExtraControls;
    cDissenyExtraEstructuraBDInicial = parcExtraControls->EstructuraBD;
    fNumPestanyes = parNumPestanyes;
    fGravarAmpladaAlcada = parGravarAmpladaAlcada;
    fColorMarc = parColorMarc;
    TancatDesdeParent = false;
    fFormContenidora = parFormContenidora;
    setParent(parFormContenidora);
    // A stored size is applied when both sides are above 0; ActualitzaPosicionsPestanyaActiva
    // writes 0 and 0 when sizes are not recorded. The host is resized first so that the surface
    // then takes the new rectangle.
    if (parGravarAmpladaAlcada && cExtraControls->Amplada > 0 && cExtraControls->Alcada > 0)
        parFormContenidora->resize(cExtraControls->Amplada, cExtraControls->Alcada);
    setGeometry(parFormContenidora->rect());
    PreparaPestanyes();
    if (parPrimeraVegada)
        ClonaBotons();
    // setParent hides a widget, so the surface has to be shown again, and raise puts it above the
    // host's controls.
    show();
    raise();
    OmpleContingutScrollboxes();
    // Posted, not sent: the dialogs' window opens from event() once control is back in the event
    // loop, after this method has finished. Qt takes ownership of the posted object.
    QCoreApplication::postEvent(this, new tM72Missatge(1904));
}

void TM72cExtraFrameDisseny::PreparaPestanyes()
{
    // A tab control placed directly on the form is preferred; one nested deeper is taken when
    // there is none at the top level.
    QList<QTabWidget*> pagines = fFormContenidora->findChildren<QTabWidget*>(Qt::FindDirectChildrenOnly);
    if (pagines.isEmpty())
        pagines = fFormContenidora->findChildren<QTabWidget*>();
    fPageControlFormContenidora = pagines.isEmpty() ? nullptr : pagines.first();
    fPageControl = new tM72Pagecontrol(this);
    fPageControl->setObjectName(QStringLiteral("CAMPO_EXTRA_")
                                + (fPageControlFormContenidora ? fPageControlFormContenidora->objectName() : QString()));
    if (fPageControlFormContenidora) {
        // The surface has the form's rectangle as its geometry, so a position mapped to the form
        // is valid on the surface without correction.
        fPageControl->setGeometry(QRect(fPageControlFormContenidora->mapTo(fFormContenidora, QPoint(0, 0)),
                                        fPageControlFormContenidora->size()));
        fPageControl->setFont(fPageControlFormContenidora->font());
        for (int i = 0; i < fPageControlFormContenidora->count(); ++i) {
            QWidget* original = fPageControlFormContenidora->widget(i);
            // Hidden tabs and those named Extra_ get no copy, so page indices on the surface can
            // differ from those of the host.
            if (original->objectName().startsWith(QLatin1String("Extra_")) || !fPageControlFormContenidora->isTabVisible(i))
                continue;
            auto* copia = new QWidget;
            copia->setObjectName(QStringLiteral("CAMPO_EXTRA_") + original->objectName());
            const int index = fPageControl->addTab(copia, fPageControlFormContenidora->tabText(i));
            // The copied tabs are there for their look and stay disabled, while the extra pages
            // stay enabled. CanviaPaginaSiEsPot and the page keys tell the two kinds apart by
            // this.
            fPageControl->setTabEnabled(index, false);
        }
    } else {
        fPageControl->setGeometry(rect().adjusted(8, 8, -8, -8));
    }
    for (int n = 1; n <= fNumPestanyes; ++n) {
        auto* pagina = new tPaginaExtra(fColorMarc);
        pagina->setObjectName(QStringLiteral("CAMPO_EXTRA_HOJA") + QString::number(n));
        pagina->setProperty(tM72Idioma::PropietatTag, 3650);
        // Page n goes to index n, or to the end when there are fewer tabs. Host tabs A, B, C and
        // two extra pages give A, extra 1, extra 2, B, C; without host tabs the extras take 0 and
        // 1. Either way the extra pages stay side by side.
        fPageControl->insertTab(qMin(n, fPageControl->count()), pagina, TextDissenyCampsExtra(3650));
        fPaginesExtra << pagina;
    }
    if (!fPaginesExtra.isEmpty())
        fPageControl->setCurrentWidget(fPaginesExtra.first());
    // Connected after the pages are in and the first extra one is current, so that building the
    // tab control does not run CanviPagina.
    connect(fPageControl, &QTabWidget::currentChanged, this, [this] { CanviPagina(); });
    fPageControl->show();
}

void TM72cExtraFrameDisseny::ClonaBotons()
{
    for (QAbstractButton* boto : fFormContenidora->findChildren<QAbstractButton*>(Qt::FindDirectChildrenOnly)) {
        // isHidden() is true for a button hidden in its own right. isVisible() would not do as a
        // test, since it is also false for the buttons of a form not yet on screen.
        if (boto->isHidden())
            continue;
        // The copy looks like the button it stands for and does nothing.
        auto* copia = new QToolButton(this);
        copia->setObjectName(QStringLiteral("CAMPO_EXTRA_") + boto->objectName());
        copia->setIcon(QIcon(boto->grab()));
        copia->setIconSize(boto->size());
        copia->setToolButtonStyle(Qt::ToolButtonIconOnly);
        copia->setAutoRaise(true);
        copia->setGeometry(boto->geometry());
        copia->setEnabled(false);
        if (copia->width() == 102)
            copia->hide();
        if (boto->objectName().toUpper().contains(QLatin1String("BOTOCONFIG")))
            fBotoConfig = copia;
        // Both lists grow together, also for a copy that was hidden above. FrameResize pairs copy
        // and original by index, so an entry added to one list alone would shift the pairs.
        fSpdBotons << copia;
        fSpdBotonsFormContenidora << boto;
    }
    // The tools are squares at least 24 high, starting 16 pixels to the right of the copied config
    // button. If that is at x 10, 30 wide and 22 high, the tools are 24 x 24 at x 56, 80, 104 and
    // 128. Without it they are 28 x 28 from x 8.
    const int mida = fBotoConfig ? qMax(fBotoConfig->height(), 24) : 28;
    int esquerra = fBotoConfig ? fBotoConfig->x() + fBotoConfig->width() + 16 : 8;
    const int dalt = fBotoConfig ? fBotoConfig->y() : 4;
    QToolButton** eines[4] = {&BotoFletxa, &BotoEtiqueta, &BotoCamp, &BotoMarc};
    static const char* noms[4] = {"BotoFletxa", "BotoEtiqueta", "BotoCamp", "BotoMarc"};
    static const int hints[4] = {3743, 3744, 3745, 3746};
    for (int i = 0; i < 4; ++i) {
        auto* eina = new QToolButton(this);
        eina->setObjectName(QLatin1String(noms[i]));
        eina->setCheckable(true);
        // Auto-exclusive buttons under the same parent uncheck one another, so checking BotoFletxa
        // from code also releases the tool in use.
        eina->setAutoExclusive(true);
        eina->setIcon(iconaEina(i));
        eina->setIconSize(QSize(20, 20));
        eina->setToolTip(TextDissenyCampsExtra(hints[i]));
        eina->setGeometry(esquerra, dalt, mida, mida);
        esquerra += mida;
        eina->raise();
        connect(eina, &QToolButton::clicked, this, [this, eina] { BotoFletxaClick(eina); });
        *eines[i] = eina;
    }
    // setChecked emits no clicked signal, so BotoFletxaClick does not run here; Prepara has
    // already set OperacioFrame to opSeleccio.
    BotoFletxa->setChecked(true);
}

void TM72cExtraFrameDisseny::CanviaEventsFormContenidora()
{
    // The flag makes a repeated call do nothing and tells RestauraEventsFormContenidora whether
    // there is something to undo. The filter on the host serves its resizing and closing, the one
    // on the application the keys and the wheel of widgets that have no filter of their own.
    if (!fFormContenidora || fEventsCanviatsFormContenidora)
        return;
    fFormContenidora->installEventFilter(this);
    qApp->installEventFilter(this);
    fEventsCanviatsFormContenidora = true;
}

void TM72cExtraFrameDisseny::RestauraEventsFormContenidora()
{
    if (!fEventsCanviatsFormContenidora)
        return;
    if (fFormContenidora)
        fFormContenidora->removeEventFilter(this);
    qApp->removeEventFilter(this);
    fEventsCanviatsFormContenidora = false;
}

void TM72cExtraFrameDisseny::FrameResize()
{
    if (!fFormContenidora || !fPageControlFormContenidora)
        return;
    setGeometry(fFormContenidora->rect());
    fPageControl->setGeometry(QRect(fPageControlFormContenidora->mapTo(fFormContenidora, QPoint(0, 0)),
                                    fPageControlFormContenidora->size()));
    // value(i) gives null past the end of the list, and a copy without an original then stays
    // where it is.
    for (qsizetype i = 0; i < fSpdBotons.size(); ++i)
        if (QWidget* original = fSpdBotonsFormContenidora.value(i))
            fSpdBotons.at(i)->setGeometry(original->geometry());
}

void TM72cExtraFrameDisseny::resizeEvent(QResizeEvent* event)
{
    TM72cExtraFrame::resizeEvent(event);
    for (QScrollArea* scroll : ScrollBoxes())
        ajustaContingut(scroll);
}

QScrollArea* TM72cExtraFrameDisseny::CreaScrollBoxPestanya(QWidget* parPestanya)
{
    // The unchecked cast relies on fPaginesExtra holding nothing but tPaginaExtra pages, as
    // PreparaPestanyes fills it. qobject_cast is no option, because that class has no Q_OBJECT.
    auto* pagina = static_cast<tPaginaExtra*>(parPestanya);
    auto* scroll = new QScrollArea(pagina);
    scroll->setObjectName(QStringLiteral("scrollbox"));
    scroll->setFrameShape(QFrame::NoFrame);
    // A page not yet laid out may be narrower than the margins, so both sides are held at 10 or
    // more. The page's resizeEvent sets the real size later, once ScrollBox is assigned.
    scroll->setGeometry(19, 53, qMax(pagina->width() - 37, 10), qMax(pagina->height() - 72, 10));
    QWidget* contingut = ContenidorScrollBox(scroll);
    contingut->installEventFilter(this);
    contingut->setMouseTracking(false);
    pagina->ScrollBox = scroll;
    scroll->show();
    ajustaContingut(scroll);
    return scroll;
}

QList<QScrollArea*> TM72cExtraFrameDisseny::ScrollBoxes() const
{
    QList<QScrollArea*> scrolls;
    for (QWidget* pagina : fPaginesExtra)
        if (auto* scroll = static_cast<tPaginaExtra*>(pagina)->ScrollBox)
            scrolls << scroll;
    return scrolls;
}

void TM72cExtraFrameDisseny::OmpleContingutScrollboxes()
{
    // Handles must go first. They are siblings of the controls and would be listed in vells, while
    // deleting a control also deletes its handles, so one could be deleted a second time.
    AlliveraNodesMarcatge();
    // Stops at the shorter of the two lists: with three pages and two tabs in the model, the third
    // page gets no scroll box. Code that goes through the pages must therefore expect a null
    // ScrollBox.
    for (qsizetype k = 0; k < fPaginesExtra.size() && k < cExtraControls->PestanyaCount(); ++k) {
        auto* pagina = static_cast<tPaginaExtra*>(fPaginesExtra.at(k));
        tM72cExtraControlScrollbox& pestanya = cExtraControls->Pestanya(int(k));
        QScrollArea* scroll = pagina->ScrollBox ? pagina->ScrollBox : CreaScrollBoxPestanya(pagina);
        // This link is how PestanyaDeScrollBox finds the tab of a drop and how NouControlAlFrame
        // finds the place for a new control.
        pestanya.fPtrControl = scroll;
        pestanya.ColorMarcs = bgr(fColorMarc);
        const int index = fPageControl->indexOf(pagina);
        fPageControl->setTabText(index, pestanya.Texte.isEmpty() ? TextDissenyCampsExtra(3650) : pestanya.Texte);
        QWidget* contingut = ContenidorScrollBox(scroll);
        const QList<QWidget*> vells = contingut->findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
        for (qsizetype i = vells.size() - 1; i >= 0; --i)
            delete vells.at(i);
        if (pestanya.ControlCount() > 0) {
            ConstrueixControlsCampsExtra(true, pestanya, cExtraControls->EstructuraBD, *cExtraControls);
            for (QWidget* control : contingut->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
                PreparaControlDisseny(control);
        }
        ajustaContingut(scroll);
    }
}

// Turns an entry control into a piece to be moved about: its mouse events go to eventFilter, it
// takes no focus and its text cannot be typed over. Controls that skip this step would behave as
// live fields on the surface.
void TM72cExtraFrameDisseny::PreparaControlDisseny(QWidget* parControl)
{
    parControl->installEventFilter(this);
    parControl->setCursor(Qt::PointingHandCursor);
    parControl->setFocusPolicy(Qt::NoFocus);
    if (auto* edit = qobject_cast<tM72Edit*>(parControl)) {
        edit->setReadOnly(true);
    } else if (auto* memo = qobject_cast<tM72Memo*>(parControl)) {
        memo->setReadOnly(true);
        memo->UsarColorFonsEspecial = true;
        memo->ColorFonsEspecial = palette().color(QPalette::Base);
        memo->EnDissenyCampsExtra = true;
        // Mouse events over a memo's text go to its viewport, not to the memo, so the viewport
        // needs the filter and the cursor as well. ControlDisseny turns it back into the memo.
        memo->viewport()->installEventFilter(this);
        memo->viewport()->setCursor(Qt::PointingHandCursor);
    } else if (auto* marc = qobject_cast<tM72MarcCampsExtra*>(parControl)) {
        marc->SetColorMarc(fColorMarc);
    }
}

QWidget* TM72cExtraFrameDisseny::NouControlAlFrame(tM72cExtraControl& pcExtraControl,
                                                   tM72cExtraControlScrollbox& pcExtraControlScrollBox)
{
    auto* scroll = qobject_cast<QScrollArea*>(pcExtraControlScrollBox.fPtrControl.data());
    // Null comes back when the tab has no scroll box yet, and below when no control could be made;
    // the model object exists in both cases, so callers must test the result.
    if (!scroll)
        return nullptr;
    QWidget* control =
        CreaControlCampExtra(true, pcExtraControlScrollBox, cExtraControls->EstructuraBD, pcExtraControl);
    if (!control)
        return nullptr;
    PreparaControlDisseny(control);
    ajustaContingut(scroll);
    // The new control is added to the selection, which is not cleared here; DeixaNodeAlScrollBox
    // does that beforehand. Handles have to be created, then placed, then shown.
    CreaNodesMarcatgeSiCal(control);
    PosicionaNodesMarcatge(control);
    AmagaNodesMarcatge(false);
    return control;
}

QScrollArea* TM72cExtraFrameDisseny::ScrollBoxActiu() const
{
    const int index = DonaIndexPestanyaActiva();
    if (index < 0 || index >= fPaginesExtra.size())
        return nullptr;
    return static_cast<tPaginaExtra*>(fPaginesExtra.at(index))->ScrollBox;
}

int TM72cExtraFrameDisseny::DonaIndexPestanyaActiva() const
{
    if (!fPageControl)
        return 0;
    // Counts the extra pages alone, which matches the index of the model's tabs: in A, extra 1,
    // extra 2 with extra 2 current the result is 1, not 2. It is -1 while a page that is not an
    // extra one is current, so callers check the range.
    return int(fPaginesExtra.indexOf(fPageControl->currentWidget()));
}

// With pIndexNomesHabilitades, parIndex counts from the first enabled page: if page 0 is disabled
// and the extras are pages 1 and 2, parIndex 1 leads to page 2. This holds because the enabled
// pages lie side by side. Without the flag parIndex is the page itself. An index out of range or
// the current page changes nothing.
void TM72cExtraFrameDisseny::CanviaPaginaSiEsPot(int parIndex, bool pIndexNomesHabilitades)
{
    int pagina = parIndex;
    if (pIndexNomesHabilitades) {
        int primera = -1;
        for (int i = 0; i < fPageControl->count() && primera < 0; ++i)
            if (fPageControl->isTabEnabled(i))
                primera = i;
        if (primera < 0)
            return;
        pagina = primera + parIndex;
    }
    if (pagina < 0 || pagina >= fPageControl->count() || pagina == fPageControl->currentIndex())
        return;
    // With the signals blocked CanviPagina runs once, through the direct call, and can see that
    // the change came from code. It then leaves the marks in the structure tree alone, which it
    // clears for a change made by the user.
    const QSignalBlocker bloqueig(fPageControl);
    fPageControl->setCurrentIndex(pagina);
    CanviPagina();
}

void TM72cExtraFrameDisseny::CanviPagina()
{
    const bool perUsuari = !signalsBlocked() && fPageControl && !fPageControl->signalsBlocked();
    // The selection never spans two pages: the handles go whenever the page changes.
    AlliveraNodesMarcatge();
    if (FinestraObjectes) {
        if (perUsuari)
            FinestraObjectes->DlgEstructura->DesmarcaArbreEstructura();
        FinestraObjectes->DlgPestanyes->MarcaTreeNodePestanyaDelFrame(DonaIndexPestanyaActiva());
    }
    if (QScrollArea* scroll = ScrollBoxActiu())
        ajustaContingut(scroll);
}

// ---- Handles

void TM72cExtraFrameDisseny::CreaNodesMarcatgeSiCal(QWidget* parObjectePare)
{
    // A control that is already selected gets no second set of handles, so this can be called
    // again for the same one. ControlsSeleccionats relies on that to list a control once.
    if (!parObjectePare || EsObjecteSeleccionat(parObjectePare))
        return;
    // A label gets one handle of type -1, which moves it; the other controls get eight, types 0 to
    // 7, which resize.
    if (esEtiqueta(parObjectePare)) {
        FNodesMarcatge << new tNodeMarcatge(parObjectePare, -1, this);
    } else {
        for (int t = 0; t < 8; ++t)
            FNodesMarcatge << new tNodeMarcatge(parObjectePare, t, this);
    }
    // The handles of the objects selected earlier are repainted too, since their colour depends on
    // how many objects are selected.
    for (const QPointer<tNodeMarcatge>& node : FNodesMarcatge)
        if (node)
            node->update();
}

void TM72cExtraFrameDisseny::PosicionaNodesMarcatge(QWidget* parObjectePare)
{
    int posats = 0;
    for (const QPointer<tNodeMarcatge>& node : FNodesMarcatge) {
        if (!node || node->Objecte() != parObjectePare)
            continue;
        // The geometry is in the coordinates of the common parent, so it serves for the handles
        // unchanged. They do not follow their object by themselves: this must run after every move
        // or resize of it.
        node->move(PosicioNodeMarcatge(node->TipusResize, parObjectePare->geometry()));
        node->raise();
        // No object has more than eight handles, so the rest of the list need not be searched.
        if (++posats == 8)
            break;
    }
}

void TM72cExtraFrameDisseny::AmagaNodesMarcatge(bool parAmagats)
{
    for (const QPointer<tNodeMarcatge>& node : FNodesMarcatge)
        if (node) {
            node->setVisible(!parAmagats);
            if (!parAmagats)
                node->raise();
        }
}

void TM72cExtraFrameDisseny::AlliveraNodesMarcatge()
{
    // The member list is emptied before the handles are deleted, so code that runs during the
    // deletion finds an empty selection and not a half-cleared one.
    const QList<QPointer<tNodeMarcatge>> nodes = FNodesMarcatge;
    FNodesMarcatge.clear();
    for (const QPointer<tNodeMarcatge>& node : nodes)
        delete node.data();
    if (fPageControl && fPageControl->isVisible() && fPageControl->focusPolicy() != Qt::NoFocus)
        fPageControl->setFocus();
}

void TM72cExtraFrameDisseny::AlliveraNodesMarcatgeDeObjecte(QWidget* parObjectePare)
{
    // Runs backwards so that removeAt does not shift entries still to be visited. Null entries,
    // whose handle went with its control, are cleared out on the way.
    for (qsizetype i = FNodesMarcatge.size() - 1; i >= 0; --i) {
        tNodeMarcatge* node = FNodesMarcatge.at(i);
        if (!node || node->Objecte() == parObjectePare) {
            FNodesMarcatge.removeAt(i);
            delete node;
        }
    }
    for (const QPointer<tNodeMarcatge>& node : FNodesMarcatge)
        if (node)
            node->update();
}

QList<QWidget*> TM72cExtraFrameDisseny::ControlsSeleccionats() const
{
    // The handles of one control are added in one go and lie side by side, so comparing with the
    // previous object is enough to list it once. A label, a frame and a memo, with 1 + 8 + 8
    // handles, give three controls in the order of selection. That order matters: the first
    // control steers the handle colours and the alignment.
    QList<QWidget*> controls;
    QWidget* anterior = nullptr;
    for (const QPointer<tNodeMarcatge>& node : FNodesMarcatge) {
        if (!node || !node->Objecte())
            continue;
        if (node->Objecte() != anterior)
            controls << node->Objecte();
        anterior = node->Objecte();
    }
    return controls;
}

int TM72cExtraFrameDisseny::ComptaObjectesSeleccionats(bool parExcloureMarcs) const
{
    const QList<QWidget*> controls = ControlsSeleccionats();
    // With parExcloureMarcs a single frame makes the whole result 0; frames are not merely
    // subtracted. Two labels and a frame count 3 without it and 0 with it, so a result above 1
    // means several controls and no frame, which is what the alignment asks for.
    if (parExcloureMarcs)
        for (QWidget* control : controls)
            if (esMarc(control))
                return 0;
    return int(controls.size());
}

bool TM72cExtraFrameDisseny::EsObjecteSeleccionat(QWidget* parControl) const
{
    for (const QPointer<tNodeMarcatge>& node : FNodesMarcatge)
        if (node && node->Objecte() == parControl)
            return true;
    return false;
}

void TM72cExtraFrameDisseny::AjustaAlcadaMemo(QWidget* parMemo)
{
    // The :: is needed: without it the name would find this method, not the free function that
    // works out the height. The handles are placed again because the lower edge may have moved.
    parMemo->resize(parMemo->width(), ::AjustaAlcadaMemo(parMemo->height()));
    PosicionaNodesMarcatge(parMemo);
}

// ---- Objects

tM72cExtraControl* TM72cExtraFrameDisseny::ObjecteDeControl(QWidget* parControl) const
{
    // A null control must be turned away here: objects that have no control hold a null
    // fPtrControl and would match it.
    if (!parControl || !cExtraControls)
        return nullptr;
    for (int i = 0; i < cExtraControls->PestanyaCount(); ++i) {
        tM72cExtraControlScrollbox& pestanya = cExtraControls->Pestanya(i);
        for (int j = 0; j < pestanya.ControlCount(); ++j)
            if (pestanya.Control(j).fPtrControl == parControl)
                return &pestanya.Control(j);
    }
    return nullptr;
}

tM72cExtraControlScrollbox* TM72cExtraFrameDisseny::PestanyaDeScrollBox(const QWidget* parScrollBox) const
{
    for (int i = 0; i < cExtraControls->PestanyaCount(); ++i)
        if (cExtraControls->Pestanya(i).fPtrControl == parScrollBox)
            return &cExtraControls->Pestanya(i);
    return nullptr;
}

// Null also for an object that lies on no tab. DeixaNodeAlScrollBox uses this to decide whether
// the old object is removed from a tab or from the structure dialog.
tM72cExtraControlScrollbox* TM72cExtraFrameDisseny::PestanyaDeObjecte(const tM72cExtraControl* parObjecte) const
{
    for (int i = 0; i < cExtraControls->PestanyaCount(); ++i)
        if (cExtraControls->Pestanya(i).IndexOf(parObjecte) >= 0)
            return &cExtraControls->Pestanya(i);
    return nullptr;
}

void TM72cExtraFrameDisseny::ActualitzaObjecteDesDeControl(QWidget* parControl)
{
    const int index = DonaIndexPestanyaActiva();
    if (index < 0 || index >= cExtraControls->PestanyaCount())
        return;
    tM72cExtraControlScrollbox& pestanya = cExtraControls->Pestanya(index);
    for (int j = 0; j < pestanya.ControlCount(); ++j) {
        tM72cExtraControl& objecte = pestanya.Control(j);
        if (objecte.fPtrControl != parControl)
            continue;
        bool canviW = false;
        bool canviH = false;
        // The differences are taken before the object is overwritten, so the property dialog
        // learns which values changed: a move from (10, 20) to (10, 35) reports y alone. Width and
        // height stay unreported for kinds other than memo and frame, whose size is not written
        // here.
        const bool canviX = objecte.x != parControl->x();
        const bool canviY = objecte.y != parControl->y();
        objecte.x = parControl->x();
        objecte.y = parControl->y();
        if (auto* memo = dynamic_cast<tM72cExtraControlMemo*>(&objecte)) {
            canviW = memo->Amplada != parControl->width();
            canviH = memo->Alcada != parControl->height();
            memo->Amplada = parControl->width();
            memo->Alcada = parControl->height();
        } else if (auto* marc = dynamic_cast<tM72cExtraControlMarc*>(&objecte)) {
            canviW = marc->Amplada != parControl->width();
            canviH = marc->Alcada != parControl->height();
            marc->Amplada = parControl->width();
            marc->Alcada = parControl->height();
            marc->Texte = static_cast<tM72MarcCampsExtra*>(parControl)->Caption();
        }
        if (FinestraObjectes && FinestraObjectes->DlgPropietats->isVisible())
            FinestraObjectes->DlgPropietats->CanviadaPosicioOMida(parControl, canviX, canviY, canviW, canviH);
        return;
    }
}

QScrollArea* TM72cExtraFrameDisseny::ScrollBoxSota(QPoint parGlobal) const
{
    QScrollArea* scroll = ScrollBoxActiu();
    if (!scroll || !scroll->isVisible())
        return nullptr;
    // The dialogs' window stays above the surface.
    if (FinestraObjectes && FinestraObjectes->isVisible() && FinestraObjectes->frameGeometry().contains(parGlobal))
        return nullptr;
    // The viewport is tested, not the whole scroll area, so the scroll bars do not count as a
    // place to drop on.
    const QRect area(scroll->viewport()->mapToGlobal(QPoint(0, 0)), scroll->viewport()->size());
    return area.contains(parGlobal) ? scroll : nullptr;
}

void TM72cExtraFrameDisseny::ArrossegamentSobre(QPoint parGlobal)
{
    QTabBar* barra = fPageControl->tabBar();
    const int pestanya = barra->tabAt(barra->mapFromGlobal(parGlobal));
    // Resting on another enabled tab during a drag opens it, so an object can be carried to
    // another page. tabAt gives -1 away from the tabs. After the change the method returns, and
    // the position on the new page is reported with the next move.
    if (pestanya >= 0 && fPageControl->isTabEnabled(pestanya) && pestanya != fPageControl->currentIndex()) {
        fPageControl->setCurrentIndex(pestanya);
        return;
    }
    if (QScrollArea* scroll = ScrollBoxSota(parGlobal)) {
        // Mapped to the content, not to the viewport, so the reported position includes the
        // scrolled part, as the objects' x and y do.
        const QPoint p = ContenidorScrollBox(scroll)->mapFromGlobal(parGlobal);
        if (FinestraObjectes)
            FinestraObjectes->DlgPropietats->CanviaPosicioDragOver(p.x(), p.y());
    }
}

// A drop does not move the old object. A new one of the same kind takes over its text or field,
// and the old one goes together with its control. Pointers to parObjecte are dead afterwards and
// callers must go on with the result. Null means that nothing was replaced: no tab for the scroll
// box, no object or an unknown kind.
tM72cExtraControl* TM72cExtraFrameDisseny::DeixaNodeAlScrollBox(tM72cExtraControl* parObjecte, QScrollArea* parScrollBox,
                                                               QPoint parPosicio)
{
    tM72cExtraControlScrollbox* desti = PestanyaDeScrollBox(parScrollBox);
    if (!desti || !parObjecte)
        return nullptr;
    AlliveraNodesMarcatge();
    std::unique_ptr<tM72cExtraControl> nou;
    if (auto* etiqueta = dynamic_cast<tM72cExtraControlStaticText*>(parObjecte)) {
        auto e = std::make_unique<tM72cExtraControlStaticText>();
        e->Texte = etiqueta->Texte;
        nou = std::move(e);
    } else if (auto* marc = dynamic_cast<tM72cExtraControlMarc*>(parObjecte)) {
        auto m = std::make_unique<tM72cExtraControlMarc>();
        m->Texte = marc->Texte;
        nou = std::move(m);
    } else if (auto* edit = dynamic_cast<tM72cExtraControlEdit*>(parObjecte)) {
        auto e = std::make_unique<tM72cExtraControlEdit>();
        e->Camp = edit->Camp;
        e->Valors = edit->Valors;
        nou = std::move(e);
    } else if (auto* memo = dynamic_cast<tM72cExtraControlMemo*>(parObjecte)) {
        auto m = std::make_unique<tM72cExtraControlMemo>();
        m->Camp = memo->Camp;
        const QWidget* visible = parScrollBox->viewport();
        // A new memo fills the visible area from the drop point on. In a viewport of 600 x 300 a
        // drop at (100, 50) gives a width of 600 - 100 - 17 = 483 and, below, a height of 300 - 50
        // - 12 = 238.
        m->Amplada = visible->width() - parPosicio.x() - cAmpladaScrollVertical
                     - (visible->height() < parPosicio.y() ? 2 * cAmpladaScrollVertical : 0);
        m->Alcada = visible->height() - parPosicio.y() - 12;
        nou = std::move(m);
    } else {
        return nullptr;
    }
    nou->x = parPosicio.x();
    nou->y = parPosicio.y();
    // The old object and its control go: from its tab, or from the structure dialog.
    delete qobject_cast<QWidget*>(parObjecte->fPtrControl.data());
    // The comparison is made while parObjecte still exists. After the removal below the pointer
    // serves just as the key to find its tree node and must not be dereferenced.
    const bool eraNou = parObjecte == NouControl;
    if (tM72cExtraControlScrollbox* origen = PestanyaDeObjecte(parObjecte))
        origen->TreuControl(parObjecte);
    else if (FinestraObjectes)
        FinestraObjectes->DlgEstructura->TreuIndependent(parObjecte);
    tM72cExtraControl& posat = desti->InsereixControl(-1, std::move(nou));
    QWidget* control = NouControlAlFrame(posat, *desti);
    // A frame that received the drop goes behind.
    if (control)
        for (QWidget* germa : ContenidorScrollBox(parScrollBox)->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
            if (germa != control && esMarc(germa) && germa->geometry().contains(parPosicio))
                germa->lower();
    if (FinestraObjectes) {
        auto* estructura = FinestraObjectes->DlgEstructura;
        // The node itself stays and is pointed to the new object, so the field keeps its place in
        // the tree. Until this is done the node refers to the object just removed.
        if (QTreeWidgetItem* node = estructura->NodeDeObjecte(parObjecte))
            estructura->CanviaObjecteNode(node, &posat);
        estructura->MarcaTreeNodesDelFrame();
    }
    if (eraNou)
        NouControl = nullptr;
    if (BotoFletxa)
        BotoFletxa->setChecked(true);
    // Ends the adding mode. While OperacioFrame is opAlta, ScrollBoxMouseDown starts no rubber
    // band and ScrollBoxMouseUp leaves the selection alone.
    OperacioFrame = opSeleccio;
    return &posat;
}

// ---- Commands

void TM72cExtraFrameDisseny::BotoFletxaClick(QToolButton* parBoto)
{
    if (parBoto == BotoFletxa || !cExtraControls) {
        OperacioFrame = opSeleccio;
        return;
    }
    const int index = DonaIndexPestanyaActiva();
    // Without an extra page in front there is nowhere to put an object, so no object is made and
    // OperacioFrame keeps its value.
    if (index < 0 || index >= cExtraControls->PestanyaCount())
        return;
    tM72cExtraControlScrollbox& pestanya = cExtraControls->Pestanya(index);
    OperacioFrame = opAlta;
    if (parBoto == BotoEtiqueta) {
        // The object joins the tab at once, before it has a position or a control. NouControl
        // remembers it, so that DeixaNodeAlScrollBox can tell the drop of a new object from that
        // of an existing one.
        NouControl = &pestanya.AfegeixControl<tM72cExtraControlStaticText>();
    } else if (parBoto == BotoMarc) {
        auto& marc = pestanya.AfegeixControl<tM72cExtraControlMarc>();
        marc.Amplada = 65;
        marc.Alcada = 65;
        NouControl = &marc;
    } else {
        NouControl = &pestanya.AfegeixControl<tM72cExtraControlEdit>();
    }
    IniciaAltaControl();
}

void TM72cExtraFrameDisseny::IniciaAltaControl()
{
    // The new object is named and given its field definition by the structure tree, so the
    // dialogs window is brought back when the user had closed it.
    if (!FinestraObjectes || !FinestraObjectes->isVisible())
        MostraFinestraObjectes();
    if (QTreeWidgetItem* node = FinestraObjectes->DlgEstructura->NouNode(NouControl))
        FinestraObjectes->DlgEstructura->IniciaArrossegament(node);
}

void TM72cExtraFrameDisseny::PopupMenuPopup()
{
    Eliminar1->setText(TextDissenyCampsExtra(3758));
    AlineamentHoritzontal1->setText(TextDissenyCampsExtra(3737));
    AlineamentVertical1->setText(TextDissenyCampsExtra(3738));
    // Aligning needs two or more controls and no frame among them. The Delete key runs this method
    // too, without opening the menu, for the enabled state of Eliminar1 set below.
    const bool alinear = ComptaObjectesSeleccionats(true) > 1;
    AlineamentHoritzontal1->setEnabled(alinear);
    AlineamentVertical1->setEnabled(alinear);
    Eliminar1->setEnabled(ComptaObjectesSeleccionats(false) > 0);
}

// Labels line up on the first selected label, the other controls on the first other control.
void TM72cExtraFrameDisseny::Alinea(const std::function<void(QWidget* parControl, const QWidget* parReferencia)>& parMou)
{
    if (ComptaObjectesSeleccionats(true) <= 1)
        return;
    const QList<QWidget*> seleccio = ControlsSeleccionats();
    QWidget* refEtiqueta = nullptr;
    QWidget* refAltres = nullptr;
    for (QWidget* control : seleccio) {
        if (esEtiqueta(control) && !refEtiqueta)
            refEtiqueta = control;
        if (!esEtiqueta(control) && !refAltres)
            refAltres = control;
    }
    // The handles are hidden while their controls move, placed again one control at a time and
    // shown at the end.
    AmagaNodesMarcatge(true);
    for (QWidget* control : seleccio) {
        // Each kind keeps to its own reference. With two labels and one edit selected, the second
        // label lines up on the first, while the edit is its own reference and stays where it is.
        QWidget* referencia = esEtiqueta(control) ? refEtiqueta : refAltres;
        if (!referencia || control == referencia)
            continue;
        parMou(control, referencia);
        PosicionaNodesMarcatge(control);
    }
    AmagaNodesMarcatge(false);
    // The moves so far changed the widgets alone; this writes them into the model.
    if (refEtiqueta || refAltres)
        ActualitzaPosicionsPestanyaActiva();
}

void TM72cExtraFrameDisseny::AlineamentHoritzontal()
{
    Alinea([](QWidget* parControl, const QWidget* parReferencia) {
        // Not past the visible page's right edge.
        const QWidget* visible = parControl->parentWidget()->parentWidget();
        // The parent is the scrolled content and its parent the viewport, which gives the visible
        // width. With 500 visible and the reference at x 300, a control 200 wide is moved and one
        // 201 wide stays.
        if (visible && visible->width() >= parReferencia->x() + parControl->width())
            parControl->move(parReferencia->x(), parControl->y());
    });
}

void TM72cExtraFrameDisseny::AlineamentVertical()
{
    Alinea([](QWidget* parControl, const QWidget* parReferencia) { parControl->move(parControl->x(), parReferencia->y()); });
}

void TM72cExtraFrameDisseny::ActualitzaPosicionsPestanyaActiva()
{
    // The host's size is stored when sizes are recorded. Otherwise both are set to 0, which
    // Prepara takes as no size to restore.
    if (fGravarAmpladaAlcada && fFormContenidora) {
        cExtraControls->Amplada = fFormContenidora->width();
        cExtraControls->Alcada = fFormContenidora->height();
    } else {
        cExtraControls->Amplada = 0;
        cExtraControls->Alcada = 0;
    }
    const int index = DonaIndexPestanyaActiva();
    if (index < 0 || index >= cExtraControls->PestanyaCount())
        return;
    tM72cExtraControlScrollbox& pestanya = cExtraControls->Pestanya(index);
    for (int j = 0; j < pestanya.ControlCount(); ++j) {
        tM72cExtraControl& objecte = pestanya.Control(j);
        auto* control = qobject_cast<QWidget*>(objecte.fPtrControl.data());
        // Objects without a control keep their stored position. Frames are passed over because
        // Alinea does not run with a frame selected, so none has moved.
        if (!control || dynamic_cast<tM72cExtraControlMarc*>(&objecte))
            continue;
        objecte.x = control->x();
        objecte.y = control->y();
    }
}

void TM72cExtraFrameDisseny::Eliminar()
{
    // While the dialogs' window is visible the structure tree does the deleting, so that tree and
    // model change together. The other branch works on the tab of the first selected control.
    if (FinestraObjectes && FinestraObjectes->isVisible()) {
        FinestraObjectes->DlgEstructura->EliminarObjecte(false);
    } else if (!FNodesMarcatge.isEmpty() && FNodesMarcatge.first()) {
        QWidget* primer = FNodesMarcatge.first()->Objecte();
        tM72cExtraControlScrollbox* pestanya = primer ? PestanyaDeObjecte(ObjecteDeControl(primer)) : nullptr;
        // Copied before the handle list is cleared, because the selection is worked out from that
        // list. The handles themselves are deleted with their controls, through the destroyed
        // connection.
        const QList<QWidget*> seleccio = ControlsSeleccionats();
        FNodesMarcatge.clear();
        // Backwards, since TreuControl shortens the list. The control is deleted before its
        // object, which holds the pointer to it.
        if (pestanya)
            for (int j = pestanya->ControlCount() - 1; j >= 0; --j) {
                tM72cExtraControl* objecte = &pestanya->Control(j);
                auto* control = qobject_cast<QWidget*>(objecte->fPtrControl.data());
                if (control && seleccio.contains(control)) {
                    delete control;
                    pestanya->TreuControl(objecte);
                }
            }
    }
    if (fPageControl)
        fPageControl->setFocus();
}

void TM72cExtraFrameDisseny::BotoINTClick()
{
    if (fGravarAmpladaAlcada && fFormContenidora) {
        cExtraControls->Amplada = fFormContenidora->width();
        cExtraControls->Alcada = fFormContenidora->height();
    }
    // The result is 1 for accept and 2 for cancel, and must be set before the message goes out.
    // The message is posted so that the owner handles it after this method has returned; a direct
    // call could delete the surface while its own handler is still running.
    cExtraResultat = 1;
    if (QObject* propietari = parent())
        QCoreApplication::postEvent(propietari, new tM72Missatge(1802));
}

void TM72cExtraFrameDisseny::BotoESCClick()
{
    cExtraResultat = 2;
    // A host with a tab control is told by message and stays open. One without it is closed, which
    // eventFilter records in TancatDesdeParent if its filter is installed.
    if (fPageControlFormContenidora) {
        if (QObject* propietari = parent())
            QCoreApplication::postEvent(propietari, new tM72Missatge(1802));
    } else if (fFormContenidora) {
        fFormContenidora->close();
    }
}

void TM72cExtraFrameDisseny::MostraFinestraObjectes()
{
    if (!FinestraObjectes)
        FinestraObjectes = new TM72CampsExtraFinestraDlgContenidora(this);
    FinestraObjectes->DlgPestanyes->MarcaTreeNodePestanyaDelFrame(DonaIndexPestanyaActiva());
    FinestraObjectes->Colloca();
}

void TM72cExtraFrameDisseny::MarcaArbre()
{
    if (FinestraObjectes && FinestraObjectes->isVisible())
        FinestraObjectes->DlgEstructura->MarcaTreeNodesDelFrame();
}

// ---- Mouse

void TM72cExtraFrameDisseny::ControlMouseDown(QWidget* parControl, QMouseEvent* event)
{
    const bool shift = event->modifiers().testFlag(Qt::ShiftModifier);
    // A plain press on an unselected control drops a selection of several, also on a double click,
    // which goes no further than this step.
    if (!shift && ComptaObjectesSeleccionats(false) > 1 && !EsObjecteSeleccionat(parControl)) {
        AlliveraNodesMarcatge();
        if (FinestraObjectes)
            FinestraObjectes->DlgEstructura->DesmarcaArbreEstructura();
    }
    if (event->type() == QEvent::MouseButtonDblClick)
        return;
    RepintarMarc = false;
    oldPos = event->globalPosition().toPoint();
    oldVertPos = posVertical(ScrollBoxActiu());
    fMouGrup = false;
    fShiftAlBaixar = shift;
    // Without Shift, a press on one of several selected controls keeps them all, as a drag of the
    // group may follow; the start point lets ControlMouseUp tell a click from a drag. In the other
    // cases the old selection goes. With Shift the control is added to it.
    if (!shift) {
        if (ComptaObjectesSeleccionats(false) > 1) {
            fMouGrup = true;
            MultiSelectPos = oldPos;
            MultiSelectVertPos = oldVertPos;
        } else {
            AlliveraNodesMarcatge();
        }
    }
    CreaNodesMarcatgeSiCal(parControl);
    PosicionaNodesMarcatge(parControl);
    AmagaNodesMarcatge(false);
    MarcaArbre();
    // Other buttons select but start no move, so the context menu opens on a selected control that
    // stays in place.
    if (event->button() == Qt::LeftButton) {
        Reposicionant = true;
        parControl->setCursor(Qt::DragMoveCursor);
    }
}

void TM72cExtraFrameDisseny::MouSeleccio(QPoint parDesplacament)
{
    const QList<QWidget*> seleccio = ControlsSeleccionats();
    QList<QRect> rectangles;
    QList<int> amplades;
    for (QWidget* control : seleccio) {
        rectangles << control->geometry();
        const QWidget* visible = control->parentWidget() ? control->parentWidget()->parentWidget() : nullptr;
        amplades << (visible ? visible->width() : 0);
    }
    // The move is all or nothing: if the shift is refused, no control moves and the distances
    // within the group are kept.
    if (!MouSeleccioPermes(rectangles, amplades, parDesplacament))
        return;
    for (QWidget* control : seleccio) {
        control->move(control->pos() + parDesplacament);
        PosicionaNodesMarcatge(control);
        if (esMarc(control))
            for (QWidget* germa : control->parentWidget()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
                if (germa != control && esMarc(germa) && germa->geometry().intersects(control->geometry())) {
                    RepintarMarc = true;
                    control->parentWidget()->update();
                }
    }
}

void TM72cExtraFrameDisseny::ControlMouseMove(QWidget* parControl, QMouseEvent* event)
{
    if (!Reposicionant || SemaforReposicionant)
        return;
    const QPoint cursor = event->globalPosition().toPoint();
    const int vert = posVertical(ScrollBoxActiu());
    // The page can scroll under a still cursor, so the offset is added to y before comparing. With
    // the cursor at 300 and the offset going from 0 to 20, the controls move 20 down.
    if (cursor.x() == oldPos.x() && cursor.y() + vert == oldPos.y() + oldVertPos)
        return;
    // Blocks a move event that arrives while this one is being handled. The small struct clears
    // the flag again on every way out of the method.
    SemaforReposicionant = true;
    struct Allibera {
        bool& semafor;
        ~Allibera() { semafor = false; }
    } allibera{SemaforReposicionant};
    parControl->setCursor(Qt::DragMoveCursor);
    // Handles are hidden during a drag, except while the cursor is over one: a label can be
    // dragged by its handle, and hiding the widget that holds the mouse could end the drag.
    if (!qobject_cast<tNodeMarcatge*>(QApplication::widgetAt(cursor)))
        AmagaNodesMarcatge(true);
    MouSeleccio(QPoint(cursor.x() - oldPos.x(), cursor.y() + vert - oldPos.y() - oldVertPos));
    oldPos = cursor;
    oldVertPos = vert;
    for (QWidget* control : ControlsSeleccionats())
        ActualitzaObjecteDesDeControl(control);
}

void TM72cExtraFrameDisseny::ControlMouseUp(QWidget* parControl, QMouseEvent* event)
{
    if (event->type() == QEvent::MouseButtonDblClick || !Reposicionant)
        return;
    if (QScrollArea* scroll = ScrollBoxActiu())
        ContenidorScrollBox(scroll)->update();
    AmagaNodesMarcatge(false);
    parControl->setCursor(Qt::PointingHandCursor);
    Reposicionant = false;
    const QPoint cursor = event->globalPosition().toPoint();
    // A release at the spot of the press, with the same scroll offset, is a click on a group and
    // not a drag. The group is then dropped and the clicked control selected alone. The start
    // point is meaningful just when fMouGrup is set, so the two are tested together.
    const bool sensMoure = cursor == MultiSelectPos && posVertical(ScrollBoxActiu()) == MultiSelectVertPos;
    const bool nomesShift = event->modifiers() == Qt::ShiftModifier;
    if (fMouGrup && sensMoure && !nomesShift) {
        fMouGrup = false;
        AlliveraNodesMarcatge();
        if (FinestraObjectes)
            FinestraObjectes->DlgEstructura->DesmarcaArbreEstructura();
        // The made-up press carries no button, so ControlMouseDown selects the control without
        // starting a new drag.
        QMouseEvent baixada(QEvent::MouseButtonPress, event->position(), event->globalPosition(), Qt::NoButton,
                            Qt::NoButton, Qt::NoModifier);
        ControlMouseDown(parControl, &baixada);
    }
    fMouGrup = false;
}

void TM72cExtraFrameDisseny::NodeMouseDown(tNodeMarcatge* parNode, QMouseEvent* event)
{
    Q_UNUSED(parNode);
    ReposicionantNodeMarcatge = true;
    oldPos = event->globalPosition().toPoint();
    oldVertPos = posVertical(ScrollBoxActiu());
}

void TM72cExtraFrameDisseny::NodeMouseMove(tNodeMarcatge* parNode, QMouseEvent* event)
{
    if (!ReposicionantNodeMarcatge)
        return;
    QWidget* objecte = parNode->Objecte();
    const QPoint cursor = event->globalPosition().toPoint();
    const int vert = posVertical(ScrollBoxActiu());
    if (!objecte || (cursor.x() == oldPos.x() && cursor.y() + vert == oldPos.y() + oldVertPos))
        return;
    // A single-line field's width follows its length.
    if (qobject_cast<tM72Edit*>(objecte))
        return;
    // Both steps run from the last event, not from the press. From (100, 200) to (110, 205) with
    // the page scrolled by 5 in between, dx is 10 and dy is 205 + 5 - 200 = 10.
    const int dx = cursor.x() - oldPos.x();
    const int dy = cursor.y() + vert - oldPos.y() - oldVertPos;
    QScrollArea* scroll = ScrollBoxActiu();
    const int amplada = scroll ? scroll->viewport()->width() : 0;
    // An empty result leaves the geometry as it was, and the next step is still measured from the
    // present cursor position.
    if (const std::optional<QRect> nou = RedimensionaAmbNode(objecte->geometry(), parNode->TipusResize, dx, dy, amplada))
        objecte->setGeometry(*nou);
    oldPos = cursor;
    oldVertPos = vert;
    PosicionaNodesMarcatge(objecte);
    ActualitzaObjecteDesDeControl(objecte);
}

void TM72cExtraFrameDisseny::NodeMouseUp(tNodeMarcatge* parNode, QMouseEvent*)
{
    if (!ReposicionantNodeMarcatge)
        return;
    if (QWidget* objecte = parNode->Objecte()) {
        // A memo's height is adjusted at the release, not during the drag, and before the model is
        // updated, so that the model gets the final height.
        if (qobject_cast<tM72Memo*>(objecte))
            AjustaAlcadaMemo(objecte);
        ActualitzaObjecteDesDeControl(objecte);
    }
    ReposicionantNodeMarcatge = false;
}

void TM72cExtraFrameDisseny::ScrollBoxMouseDown(QScrollArea* parScroll, QMouseEvent* event)
{
    if (OperacioFrame != opSeleccio || event->button() != Qt::LeftButton || event->type() == QEvent::MouseButtonDblClick)
        return;
    QWidget* contingut = ContenidorScrollBox(parScroll);
    SeleccioPerArrastre = true;
    // The start point is in the content's coordinates, so it stays on the same spot of the page if
    // the page scrolls during the drag.
    SelX = event->position().toPoint().x();
    SelY = event->position().toPoint().y();
    // A band left over from a drag whose release never came is removed first.
    delete Seleccio;
    Seleccio = new QRubberBand(QRubberBand::Rectangle, contingut);
    Seleccio->setGeometry(SelX, SelY, 0, 0);
    Seleccio->show();
    contingut->setCursor(Qt::SizeAllCursor);
}

void TM72cExtraFrameDisseny::ScrollBoxMouseMove(QScrollArea*, QMouseEvent* event)
{
    if (!SeleccioPerArrastre || !Seleccio)
        return;
    // Dragging up or to the left gives corners in reverse order; normalized() swaps them, so a
    // drag from (100, 100) to (40, 60) still has its top left at (40, 60).
    Seleccio->setGeometry(QRect(QPoint(SelX, SelY), event->position().toPoint()).normalized());
}

void TM72cExtraFrameDisseny::ScrollBoxMouseUp(QScrollArea* parScroll, QMouseEvent* event)
{
    // While a new object is being placed, a release on the page must not clear the selection.
    if (OperacioFrame == opAlta)
        return;
    QWidget* contingut = ContenidorScrollBox(parScroll);
    if (event->button() == Qt::LeftButton && contingut->rect().contains(event->position().toPoint())) {
        AlliveraNodesMarcatge();
        if (FinestraObjectes)
            FinestraObjectes->DlgEstructura->DesmarcaArbreEstructura();
    }
    bool capturat = false;
    if (SeleccioPerArrastre) {
        SeleccioPerArrastre = false;
        contingut->unsetCursor();
        const QRect banda = QRect(QPoint(SelX, SelY), event->position().toPoint()).normalized();
        delete Seleccio;
        Seleccio = nullptr;
        QList<QWidget*> dins;
        // Touching the band is enough to be caught; a control need not lie inside it. Widgets
        // without a model object are passed over.
        for (QWidget* control : contingut->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
            if (!qobject_cast<tNodeMarcatge*>(control) && ObjecteDeControl(control)
                && control->geometry().intersects(banda))
                dins << control;
        if (!dins.isEmpty()) {
            // The leftmost control goes to the front of the list, as the first one selected serves
            // as reference. Controls at x 50, 20 and 80 become 20, 50, 80: the others keep their
            // order, and with equal x the earlier one wins.
            QWidget* primer = dins.first();
            for (QWidget* control : dins)
                if (control->x() < primer->x())
                    primer = control;
            dins.removeOne(primer);
            dins.prepend(primer);
            for (QWidget* control : dins) {
                CreaNodesMarcatgeSiCal(control);
                PosicionaNodesMarcatge(control);
            }
            AmagaNodesMarcatge(false);
            MarcaArbre();
            capturat = true;
        }
    }
    // When no control was caught, the tab itself is marked in the tree of tabs.
    if (!capturat && FinestraObjectes)
        FinestraObjectes->DlgPestanyes->MarcaTreeNodePestanyaDelFrame(DonaIndexPestanyaActiva());
}

// ---- Events

QWidget* TM72cExtraFrameDisseny::ControlDisseny(QObject* parObjecte) const
{
    auto* widget = qobject_cast<QWidget*>(parObjecte);
    if (!widget)
        return nullptr;
    if (auto* memo = qobject_cast<tM72Memo*>(widget->parentWidget()); memo && memo->viewport() == widget)
        widget = memo;
    // A widget with no object in the model, such as a handle, gives null, and eventFilter then
    // lets it handle its own mouse events.
    return ObjecteDeControl(widget) ? widget : nullptr;
}

bool TM72cExtraFrameDisseny::ParentKeyDown(QKeyEvent* event)
{
    const bool ctrl = event->modifiers() == Qt::ControlModifier;
    switch (event->key()) {
    case Qt::Key_Delete:
        PopupMenuPopup();
        if (Eliminar1->isEnabled())
            Eliminar();
        break;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        BotoINTClick();
        break;
    case Qt::Key_Escape:
        BotoESCClick();
        break;
    case Qt::Key_PageUp:
    case Qt::Key_PageDown:
        if (ctrl && fPageControl && fPageControl->count() > 0) {
            const int pas = event->key() == Qt::Key_PageDown ? 1 : -1;
            const int n = fPageControl->count();
            // Adding n keeps the remainder from going negative: on page 0 of 4, going back gives
            // (0 - 1 + 4) % 4 = 3, the last page.
            int pagina = (fPageControl->currentIndex() + pas + n) % n;
            // Disabled pages are skipped ten at most: the page reached then is taken as it is.
            for (int intents = 0; intents < 10 && !fPageControl->isTabEnabled(pagina); ++intents)
                pagina = (pagina + pas + n) % n;
            fPageControl->setCurrentIndex(pagina);
        }
        break;
    case Qt::Key_Up:
    case Qt::Key_Down:
        if (QScrollArea* scroll = ScrollBoxActiu())
            scroll->verticalScrollBar()->setValue(scroll->verticalScrollBar()->value()
                                                  + (event->key() == Qt::Key_Up ? -1 : 1));
        break;
    default:
        break;
    }
    return true;
}

bool TM72cExtraFrameDisseny::eventFilter(QObject* parObjecte, QEvent* event)
{
    const QEvent::Type tipus = event->type();
    // The host's events are watched, not stopped: false lets the host do its own resizing and
    // closing.
    if (parObjecte == fFormContenidora) {
        if (tipus == QEvent::Resize)
            FrameResize();
        else if (tipus == QEvent::Close)
            TancatDesdeParent = true;
        return false;
    }
    if (tipus == QEvent::KeyPress || tipus == QEvent::ShortcutOverride) {
        auto* widget = qobject_cast<QWidget*>(parObjecte);
        // isAncestorOf does not reach into other windows, so a separate window such as a dialog
        // keeps its own keys.
        if (fFormContenidora && widget && widget->isWindow() == false
            && (widget == fFormContenidora || fFormContenidora->isAncestorOf(widget))) {
            if (tipus == QEvent::KeyPress)
                ParentKeyDown(static_cast<QKeyEvent*>(event));
            // Accepting a ShortcutOverride makes Qt deliver the key as an ordinary KeyPress
            // instead of firing a shortcut of the host. ParentKeyDown runs for the KeyPress alone,
            // so the action happens once.
            event->accept();
            return true;
        }
        return false;
    }
    // The wheel scrolls the active page wherever the cursor is on the surface, by one single step
    // per event whatever the size of the turn.
    if (tipus == QEvent::Wheel && (parObjecte == this || isAncestorOf(qobject_cast<QWidget*>(parObjecte)))) {
        if (QScrollArea* scroll = ScrollBoxActiu()) {
            auto* roda = static_cast<QWheelEvent*>(event);
            QScrollBar* barra = scroll->verticalScrollBar();
            barra->setValue(barra->value() + (roda->angleDelta().y() > 0 ? -barra->singleStep() : barra->singleStep()));
            return true;
        }
    }
    if (tipus != QEvent::MouseButtonPress && tipus != QEvent::MouseButtonRelease && tipus != QEvent::MouseMove
        && tipus != QEvent::MouseButtonDblClick && tipus != QEvent::ContextMenu)
        return false;
    // Must be dealt with before the cast below, because a context menu event is not a QMouseEvent.
    if (tipus == QEvent::ContextMenu) {
        auto* widget = qobject_cast<QWidget*>(parObjecte);
        bool esScroll = false;
        for (QScrollArea* scroll : ScrollBoxes())
            esScroll = esScroll || widget == scroll->widget();
        if (!widget || (!ControlDisseny(parObjecte) && !esScroll))
            return false;
        // Texts and enabled states have to be set before the menu is shown, since they depend on
        // the present selection.
        PopupMenuPopup();
        CExtraPopupMenu->popup(static_cast<QContextMenuEvent*>(event)->globalPos());
        return true;
    }
    auto* ratoli = static_cast<QMouseEvent*>(event);
    if (QWidget* control = ControlDisseny(parObjecte)) {
        if (tipus == QEvent::MouseButtonPress || tipus == QEvent::MouseButtonDblClick)
            ControlMouseDown(control, ratoli);
        else if (tipus == QEvent::MouseMove)
            ControlMouseMove(control, ratoli);
        else
            ControlMouseUp(control, ratoli);
        // Returning true keeps the click from the field itself. It also prevents double handling:
        // the application's filters run first, and a consumed event does not reach the filter
        // installed on the control.
        return true;
    }
    for (QScrollArea* scroll : ScrollBoxes())
        if (parObjecte == scroll->widget()) {
            if (tipus == QEvent::MouseButtonPress)
                ScrollBoxMouseDown(scroll, ratoli);
            else if (tipus == QEvent::MouseMove)
                ScrollBoxMouseMove(scroll, ratoli);
            else if (tipus == QEvent::MouseButtonRelease)
                ScrollBoxMouseUp(scroll, ratoli);
            return true;
        }
    return false;
}

bool TM72cExtraFrameDisseny::event(QEvent* event)
{
    // The type is tested before the cast, so Numero() is read on the program's own messages alone.
    // 1904 is the number Prepara posts to the surface itself.
    if (event->type() == tM72Missatge::Tipus() && static_cast<tM72Missatge*>(event)->Numero() == 1904) {
        MostraFinestraObjectes();
        return true;
    }
    return TM72cExtraFrame::event(event);
}
