/*
 * Lays a design surface over a host window, where extra fields, labels and frames are selected,
 * moved, sized and aligned on up to three sheets. The constructor builds the pages and buttons,
 * ties the definition's sheets to the scroll boxes, creates the controls in design mode and then
 * starts filtering events. Mouse events on sheets and controls go through eventFilter, while the
 * tNode handles take their own and pass them back to the designer. Both act on the shared
 * selection fSeleccio, a list of handles rather than of controls. Positions go from the widgets
 * into the definition's elements through the Grava methods.
 */
#include "M61MANTX.h"

#include "FormTranslation.h"
#include "M61BOTO.Marc.h"
#include "M61BOTO.h"
#include "M61CTTAU.h"
#include "M61Controls.h"
#include "M61Descr.h"
#include "M61Edit.h"
#include "M61MANTA.h"
#include "M61MANTR.h"
#include "M61MANTX.Regles.h"
#include "M61MANTX1.h"
#include "M61VGLOB.h"
#include "M72.Defs.Constants.Colors.h"
#include "TM61FDLG.h"
#include "TableList.h"
#include "ExtraFieldDesignRules.h"
#include "W22CExtra.Controls.h"
#include "W22CExtra.h"
#include "WindowRoutines.h"

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QPainter>
#include <QRubberBand>
#include <QScrollBar>
#include <QTabBar>

namespace {

QString TexteMANTX(int parNumero)
{
    return TexteSenseHintM61(parNumero);
}

// Tables that get three extra sheets even when the host is not a maintenance window.
// EnllacaFulles, PosaColorsICaptions, ConstrueixFulles and ColocaParts all ask this, so a sheet is
// linked, built and placed by the same rule.
bool TaulaTresFullesMANTX(const QString& parTaula)
{
    return parTaula == QLatin1String("LGASC") || parTaula == QLatin1String("VQASC") || parTaula == QLatin1String("KVCRM");
}

}  // namespace

// ---- Selection handles ----------------------------------------------------------------------

tNode::tNode(QWidget* parControl, qint32 parNumero, TM61MANTXF* parDissenyador)
    : QWidget(parControl->parentWidget()), FNumero(parNumero), FDissenyador(parDissenyador), fControl(parControl)
{
    // The handle is a sibling of its control, not a child, so it shares the control's coordinate
    // system and can lie across its edge. It does not follow the control by itself: ColocaNodes
    // has to move it.
    resize(5, 5);
    setAttribute(Qt::WA_DeleteOnClose);
    static const Qt::CursorShape cursors[] = {Qt::SizeFDiagCursor, Qt::SizeVerCursor, Qt::SizeBDiagCursor, Qt::SizeHorCursor,
                                              Qt::SizeFDiagCursor, Qt::SizeVerCursor, Qt::SizeBDiagCursor, Qt::SizeHorCursor};
    // Numbers 0 to 7 pick a resize cursor, with opposite handles (0 and 4, 1 and 5) sharing a
    // shape. A label's single handle has number -1, must not index the table and keeps the default
    // cursor.
    if (parNumero >= 0 && parNumero < 8)
        setCursor(cursors[parNumero]);
    // Owned by the control it marks.
    connect(parControl, &QObject::destroyed, this, &QObject::deleteLater);
}

// Tells whether the handle is drawn red, judged against the control of the first handle in the
// selection. The answer changes as other controls join or leave, so it is worked out at paint time
// and not stored.
bool tNode::EsVermell() const
{
    if (!FDissenyador || FDissenyador->Seleccio().isEmpty())
        return false;
    // The first entry can be a null pointer if its handle has been destroyed, and a live handle
    // can have lost its control. In both cases the mark stays black.
    const tNode* primer = FDissenyador->Seleccio().first();
    QWidget* control = primer ? primer->Control() : nullptr;
    if (!control)
        return false;
    // A label's mark stands for its field: it is the first item's when its field is.
    auto* etiqueta = FNumero == -1 ? qobject_cast<QLabel*>(fControl.data()) : nullptr;
    const bool delPrimer = fControl == control || (etiqueta && etiqueta->buddy() == control);
    // The item count is 0 when a frame is selected.
    return NodeMarcatgeVermell(delPrimer, FNumero, FDissenyador->NombreItems(), false);
}

void tNode::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    // The colour is read afresh on each paint, so an update() is enough to recolour a handle after
    // the selection changes.
    p.fillRect(rect(), EsVermell() ? Qt::red : Qt::black);
}

// A label's handle moves the label as the label itself would; the others size their control.
void tNode::PassaRatoli(QMouseEvent* event, void (TM61MANTXF::*parEtiqueta)(QWidget*, QMouseEvent*),
                        void (TM61MANTXF::*parNode)(tNode*, QMouseEvent*))
{
    // Both handlers come in as member pointers, so the three mouse events share this one choice.
    // The label route passes the label itself, the other passes the handle, whose number tells the
    // designer which edge or corner is dragged.
    if (FNumero == -1)
        (FDissenyador->*parEtiqueta)(fControl, event);
    else
        (FDissenyador->*parNode)(this, event);
}

void tNode::mousePressEvent(QMouseEvent* event)
{
    PassaRatoli(event, &TM61MANTXF::ControlMouseDown, &TM61MANTXF::NodeMouseDown);
}

void tNode::mouseMoveEvent(QMouseEvent* event)
{
    PassaRatoli(event, &TM61MANTXF::ControlMouseMove, &TM61MANTXF::NodeMouseMove);
}

void tNode::mouseReleaseEvent(QMouseEvent* event)
{
    PassaRatoli(event, &TM61MANTXF::ControlMouseUp, &TM61MANTXF::NodeMouseUp);
}

void tNode::mouseDoubleClickEvent(QMouseEvent* event)
{
    // Qt sends a double click in place of the second press. A label's handle treats it as a press,
    // as eventFilter does for the label itself; a sizing handle ignores it.
    if (FNumero == -1)
        FDissenyador->ControlMouseDown(fControl, event);
}

// ---- Construction ----------------------------------------------------------------------------

TM61MANTXF::TM61MANTXF(QWidget* parPropietari, tW22CExtra_Definicio* parDefinicio, QWidget* parHost)
    : QFrame(parHost ? parHost : parPropietari), fHost(parHost ? parHost : parPropietari), fPropietari(parPropietari),
      fDefinicio(parDefinicio)
{
    setObjectName(QStringLiteral("M61MANTXF"));
    // The host kind is found by class name and steers nearly all later steps, so it is settled
    // before any part is built. A host of neither class keeps the value the member was declared
    // with.
    if (fHost->inherits("TTM61MANTR"))
        fTipusHost = tTipusHost::Manteniment;
    else if (fHost->inherits("TM61MANTAF"))
        fTipusHost = tTipusHost::Auxiliar;
    // A table that cannot be found gives index 0 instead of stopping the designer. DonaColorsMarc
    // later uses this index to look up the frame colours.
    try {
        fFitxer = DonaIndexFitxer(fDefinicio->FNomTaula);
    } catch (const EM72Error&) {
        fFitxer = 0;
    }
    setAutoFillBackground(true);
    CreaParts();
    // The page is chosen before currentChanged is connected, so CanviPagina does not run while the
    // sheets are still empty. It is called by hand once the controls exist.
    PageControlMantX->setCurrentWidget(HojaCamposAnadidos1);
    MirallPestanyesHost();
    EnllacaFulles();
    PosaColorsICaptions();
    ConstrueixFulles();
    M61BotoINS->setEnabled(true);
    connect(PageControlMantX, &QTabWidget::currentChanged, this, [this] { CanviPagina(); });
    // Needed for the sheet shown at the start: no page change is signalled for it, and without
    // this call its controls would have no event filters and would not react to the design mouse
    // handling.
    CanviPagina();
    PrenEventsHost();
    if (M61GLOB && M61GLOB->Idioma)
        PosaIdioma(*M61GLOB->Idioma, this);
    // The sheets' captions are the layout's own, not texts.
    const QList<QWidget*> fulles{HojaCamposAnadidos1, HojaCamposAnadidos2, HojaCamposAnadidos3};
    // The names are put on the tabs after PosaIdioma has gone over the form, so the layout's own
    // captions have the last word. A sheet with an empty name keeps the caption it has.
    const QList<tCExtra_ScrollBox*> definicio = FullesDefinicio();
    for (int k = 0; k < definicio.size() && k < 3; ++k)
        if (!definicio[k]->FNombre.isEmpty())
            PageControlMantX->setTabText(PageControlMantX->indexOf(fulles[k]), definicio[k]->FNombre);
    setGeometry(fHost->rect());
    AjustaDisseny();
    show();
    raise();
    if (fHost->findChild<QWidget*>(QStringLiteral("CODI")))
        M61BotoAceptar->setFocus();
    // Posted, not called, so the insert action starts from the event loop after the constructor
    // has returned. event() receives it and clicks M61BotoINS if that button is enabled.
    QCoreApplication::postEvent(this, new TM61MissatgeEvent(kMissatgeInsereixCExtra, 0));
}

TM61MANTXF::~TM61MANTXF()
{
    // A move or a band cut short (OK or Exit by key while the button is down) gives the cursor back.
    if (fMovent || fBandant)
        QGuiApplication::restoreOverrideCursor();
    for (QScrollArea* caixa : ScrollBoxes())
        caixa->setEnabled(false);
    // The list holds guarded pointers, so a handle already destroyed with its control reads as
    // null here and deleting it does nothing.
    for (const QPointer<tNode>& node : fSeleccio)
        delete node.data();
    fSeleccio.clear();
    // When fTancant is set, only the application-wide filter is taken off and the host's
    // table-closing handler is left as it stands. That handler holds a guarded pointer to the
    // designer, so it does nothing once the designer is gone.
    if (!fTancant)
        TornaEventsHost();
    else if (fEventsPresos)
        qApp->removeEventFilter(this);
    // The elements keep no pointer to controls that go with the designer.
    if (!fDefinicio)
        return;
    // The definition is two levels deep: sheets, then their elements. An element can match both
    // casts, as a field with a label has a control pointer and a label pointer, so the two tests
    // are independent and not an else chain.
    for (QObject* fill : fDefinicio->children())
        for (QObject* element : fill->children()) {
            if (auto* e = dynamic_cast<tCExtra_Element*>(element))
                e->FPtrWinControl = nullptr;
            if (auto* e = dynamic_cast<tCExtra_AmbEtiqueta*>(element))
                e->FPtrWinControlLabel = nullptr;
        }
}

void TM61MANTXF::CreaParts()
{
    PageControlMantX = new TM61Pagecontrol(this);
    PageControlMantX->setObjectName(QStringLiteral("PageControlMantX"));
    // Adds a named page and returns it. The order of the calls fixes the indexes: Mant is 0 and
    // the three extra sheets are 1 to 3, which the lines below rely on.
    const auto pagina = [this](const char* parNom, const QString& parCaption) {
        auto* fulla = new QWidget;
        fulla->setObjectName(QString::fromLatin1(parNom));
        PageControlMantX->addTab(fulla, parCaption);
        return fulla;
    };
    Mant = pagina("Mant", QStringLiteral("Mantenimiento"));
    Mant->setProperty("Tag", 189);
    HojaCamposAnadidos1 = pagina("HojaCamposAnadidos1", QStringLiteral("Campos Extra"));
    HojaCamposAnadidos2 = pagina("HojaCamposAnadidos2", QStringLiteral("Campos Extra 2"));
    HojaCamposAnadidos3 = pagina("HojaCamposAnadidos3", QStringLiteral("Campos Extra 3"));
    PageControlMantX->setTabEnabled(0, false);
    // The extra sheets start hidden. EnllacaFulles shows those that the definition or the host
    // kind calls for.
    for (int i = 1; i <= 3; ++i)
        PageControlMantX->setTabVisible(i, false);

    QWidget* fulles[] = {HojaCamposAnadidos1, HojaCamposAnadidos2, HojaCamposAnadidos3};
    // These arrays hold the addresses of the members, so one loop can create the three sets of
    // parts and still fill the separately named pointers.
    TM61Marc** marcs[] = {&MarcCampsAfegits1, &MarcCampsAfegits2, &MarcCampsAfegits3};
    TM61Descripcio** descripcions[] = {&CodiDescripcio1, &CodiDescripcio2, &CodiDescripcio3};
    TM61CaixaCampsExtra** caixes[] = {&ScrollBox1, &ScrollBox2, &ScrollBox3};
    for (int k = 0; k < 3; ++k) {
        auto* marc = new TM61Marc(fulles[k]);
        marc->setObjectName(QStringLiteral("MarcCampsAfegits%1").arg(k + 1));
        marc->setGeometry(16, 36, 275, 130);
        *marcs[k] = marc;
        auto* descripcio = new TM61Descripcio(fulles[k]);
        descripcio->setObjectName(QStringLiteral("CodiDescripcio%1").arg(k + 1));
        descripcio->setGeometry(16, 9, 280, 21);
        descripcio->PosaCaption(QStringLiteral("Configurar Campos Extra"));
        descripcio->setProperty("Tag", 455);
        *descripcions[k] = descripcio;
        auto* caixa = new TM61CaixaCampsExtra(this, fulles[k]);
        caixa->setObjectName(QStringLiteral("ScrollBox%1").arg(k + 1));
        // Design mode is set on the box as soon as it exists, before ConstrueixFulles puts
        // controls in it.
        caixa->ModeDisseny = true;
        caixa->setFrameShape(QFrame::NoFrame);
        caixa->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        // A click on empty space can land on the viewport or on the content widget, depending on
        // how far the content reaches. Both are filtered, and eventFilter treats them as the same
        // free area.
        caixa->viewport()->installEventFilter(this);
        caixa->Contingut()->installEventFilter(this);
        caixa->installEventFilter(this);
        *caixes[k] = caixa;
    }

    CExtraPopupMenu = new QMenu(this);
    CExtraPopupMenu->setObjectName(QStringLiteral("CExtraPopupMenu"));
    const auto item = [this](const char* parNom, const QString& parCaption, int parTag) {
        QAction* accio = CExtraPopupMenu->addAction(parCaption);
        accio->setObjectName(QString::fromLatin1(parNom));
        accio->setProperty("Tag", parTag);
        return accio;
    };
    Propietats1 = item("Propietats1", QStringLiteral("Propietats"), 391);
    Eliminar1 = item("Eliminar1", QStringLiteral("Eliminar"), 392);
    CExtraPopupMenu->addSeparator()->setObjectName(QStringLiteral("N1"));
    AlineamentHoritzontal1 = item("AlineamentHoritzontal1", QStringLiteral("Alineament Horitzontal"), 393);
    AlineamentVertical1 = item("AlineamentVertical1", QStringLiteral("Alineament Vertical"), 394);
    // The request is posted so that the menu's own handling ends before MostraPropietats runs from
    // event(). The BotoPropietats button uses the same message.
    connect(Propietats1, &QAction::triggered, this,
            [this] { QCoreApplication::postEvent(this, new TM61MissatgeEvent(kMissatgePropietatsCExtra, 0)); });
    connect(Eliminar1, &QAction::triggered, this, [this] { Elimina(); });
    connect(AlineamentHoritzontal1, &QAction::triggered, this, [this] { AlineaHoritzontal(); });
    connect(AlineamentVertical1, &QAction::triggered, this, [this] { AlineaVertical(); });

    // Takes and returns the concrete button type, so the result can be assigned to its member
    // without a cast. Tag 0 means that no Tag property is set.
    const auto boto = [](auto* parBoto, const char* parNom, int parTag) {
        parBoto->setObjectName(QString::fromLatin1(parNom));
        if (parTag)
            parBoto->setProperty("Tag", parTag);
        return parBoto;
    };
    M61BotoSalir = boto(new TM61BotoSalir(this), "M61BotoSalir", 454);
    M61BotoAceptar = boto(new TM61BotoAceptar(this), "M61BotoAceptar", 453);
    M61BotoINS = boto(new TM61BotoINS(this), "M61BotoINS", 387);
    M61BotoDEL = boto(new TM61BotoDEL(this), "M61BotoDEL", 388);
    M61BotoFIN = boto(new TM61BotoFIN(this), "M61BotoFIN", 0);
    M61BotoINI = boto(new TM61BotoINI(this), "M61BotoINI", 0);
    M61BotoAnteriorReg = boto(new TM61BotoAnteriorReg(this), "M61BotoAnteriorReg", 0);
    M61BotoSeguentReg = boto(new TM61BotoSeguentReg(this), "M61BotoSeguentReg", 0);
    M61BotoF1 = boto(new TM61BotoF1(this), "M61BotoF1", 0);
    M61BotoF2 = boto(new TM61BotoF2(this), "M61BotoF2", 0);
    M61BotoF3 = boto(new TM61BotoF3(this), "M61BotoF3", 0);
    M61BotoF4 = boto(new TM61BotoF4(this), "M61BotoF4", 0);
    BotoPropietats = boto(new TM61Boto2Lin(this), "BotoPropietats", 397);
    BotoPropietats->PosaCaption2Lin(QStringLiteral("Propiedades#Objecto"));
    Configurar = boto(new TM61BotoConfig(this), "Configurar", 111);
    // These host buttons are present for their looks and start disabled. M61BotoF1 is the
    // exception: the first ActualitzaBotons, reached through CanviPagina in the constructor,
    // enables it.
    for (QAbstractButton* apagat : std::initializer_list<QAbstractButton*>{
             M61BotoFIN, M61BotoINI, M61BotoAnteriorReg, M61BotoSeguentReg, M61BotoF1, M61BotoF2, M61BotoF3, M61BotoF4, Configurar})
        apagat->setEnabled(false);
    connect(M61BotoAceptar, &QAbstractButton::clicked, this, [this] { Accepta(); });
    connect(M61BotoSalir, &QAbstractButton::clicked, this, [this] { Surt(); });
    connect(M61BotoINS, &QAbstractButton::clicked, this, [this] { Insereix(); });
    connect(M61BotoDEL, &QAbstractButton::clicked, this, [this] { Elimina(); });
    connect(BotoPropietats, &QAbstractButton::clicked, this,
            [this] { QCoreApplication::postEvent(this, new TM61MissatgeEvent(kMissatgePropietatsCExtra, 0)); });
}

// The host's tabs: the pages from the base position on, after the extra sheets the layout uses,
// are shown as disabled copies.
void TM61MANTXF::MirallPestanyesHost()
{
    QTabWidget* pagines = nullptr;
    if (fTipusHost == tTipusHost::Manteniment) {
        auto* host = static_cast<TTM61MANTR*>(fHost.data());
        pagines = host->PageControl;
        Configurar->PosaTipusImatge(tBoto_CampsExtra);
        // The base is the first host page whose name does not begin with MANT, whatever the case
        // of the letters. With pages MANT1, MANT2, X and Y it is 2. If no such page is found it
        // stays 0.
        fPosicioBase = 0;
        for (int i = 0; pagines && i < pagines->count(); ++i)
            if (!pagines->widget(i)->objectName().toUpper().startsWith(QLatin1String("MANT"))) {
                fPosicioBase = i;
                break;
            }
    } else if (fTipusHost == tTipusHost::Auxiliar) {
        auto* host = static_cast<TM61MANTAF*>(fHost.data());
        // An auxiliary window has a title in place of tabs, so its title label is copied with
        // font, colours and Tag, and no pages are mirrored.
        fEtiquetaTitol = new QLabel(HojaCamposAnadidos1);
        fEtiquetaTitol->setObjectName(QStringLiteral("EtiquetaTitol"));
        fEtiquetaTitol->setFont(host->Titol->font());
        fEtiquetaTitol->setAlignment(host->Titol->alignment());
        fEtiquetaTitol->setPalette(host->Titol->palette());
        fEtiquetaTitol->setProperty("Tag", host->Titol->property("Tag"));
        fEtiquetaTitol->setText(host->Titol->text());
        // The title's position is turned into one relative to Requadre, because ColocaParts lays
        // the page control, and so this label's page, over that frame. A title at (20, 30) in a
        // frame at (12, 10) goes to (8, 20).
        const QRect vores(host->Titol->mapTo(host, QPoint(0, 0)) - host->Requadre->pos(), host->Titol->size());
        fEtiquetaTitol->setGeometry(vores);
        const QList<tCExtra_ScrollBox*> fulles = FullesDefinicio();
        const tCExtra_ScrollBox* primera = fulles.isEmpty() ? nullptr : fulles.first();
        // A name given by the layout replaces the host's title. The Tag goes to 0 with it, so the
        // label no longer carries the number copied from that title.
        if (primera && !primera->FNombre.isEmpty()) {
            fEtiquetaTitol->setText(primera->FNombre);
            fEtiquetaTitol->setProperty("Tag", 0);
        }
        fEtiquetaTitol->show();
        return;
    } else {
        // For other hosts the first tab widget found is mirrored, and its first page is taken as
        // the host's own. Without one there is nothing to copy.
        pagines = fHost->findChild<QTabWidget*>();
        fPosicioBase = pagines ? 1 : 0;
    }
    if (!pagines)
        return;
    // Counts the sheets that hold at least one element, since an empty sheet takes up no host tab.
    // With base 1 and two filled sheets, copying starts at host page 3.
    int ambElements = 0;
    for (QObject* fill : fDefinicio->children())
        if (auto* fulla = dynamic_cast<tCExtra_ScrollBox*>(fill); fulla && !fulla->children().isEmpty())
            ++ambElements;
    for (int i = fPosicioBase + ambElements; i < pagines->count(); ++i) {
        if (!pagines->isTabVisible(i))
            continue;
        QWidget* origen = pagines->widget(i);
        auto* copia = new QWidget;
        copia->setObjectName(origen->objectName());
        // A page with a Tag gets its caption from the text of that number; one without keeps the
        // host's tab text.
        const int tag = origen->property("Tag").toInt();
        copia->setProperty("Tag", tag);
        const int index = PageControlMantX->addTab(copia, tag ? TexteMANTX(tag) : pagines->tabText(i));
        PageControlMantX->setTabEnabled(index, false);
    }
}

// Ties the definition's sheets to the scroll boxes by position. FullaDeScrollBox reads this link
// backwards, so a sheet left unlinked cannot have its geometry saved.
void TM61MANTXF::EnllacaFulles()
{
    const QList<tCExtra_ScrollBox*> fulles = FullesDefinicio();
    const QList<QScrollArea*> caixes = ScrollBoxes();
    const QList<QWidget*> pagines{HojaCamposAnadidos1, HojaCamposAnadidos2, HojaCamposAnadidos3};
    if (fTipusHost == tTipusHost::Manteniment || TaulaTresFullesMANTX(fDefinicio->FNomTaula)) {
        // Sheets past the third are ignored, and tabs for sheets that the definition lacks remain
        // hidden.
        for (int k = 0; k < fulles.size() && k < 3; ++k) {
            fulles[k]->FPtrWinControl = caixes[k];
            PageControlMantX->setTabVisible(PageControlMantX->indexOf(pagines[k]), true);
        }
    } else if (fTipusHost == tTipusHost::Auxiliar) {
        if (!fulles.isEmpty())
            fulles[0]->FPtrWinControl = ScrollBox1;
        // One sheet without tabs: the tab bar goes, the first extra sheet stays the page shown.
        const int primera = PageControlMantX->indexOf(HojaCamposAnadidos1);
        // Runs over the whole tab bar, so Mant is hidden here too and only the first extra sheet
        // is left.
        for (int i = 0; i < PageControlMantX->count(); ++i)
            PageControlMantX->setTabVisible(i, i == primera);
        PageControlMantX->tabBar()->hide();
        PageControlMantX->setCurrentWidget(HojaCamposAnadidos1);
        for (QWidget* amagat : std::initializer_list<QWidget*>{M61BotoF4, M61BotoF2, M61BotoINI, M61BotoFIN, Configurar, MarcCampsAfegits1})
            amagat->hide();
    } else {
        if (!fulles.isEmpty())
            fulles[0]->FPtrWinControl = ScrollBox1;
        PageControlMantX->setTabVisible(PageControlMantX->indexOf(HojaCamposAnadidos1), true);
    }
}

void TM61MANTXF::PosaColorsICaptions()
{
    const QList<TM61Descripcio*> descripcions{CodiDescripcio1, CodiDescripcio2, CodiDescripcio3};
    const QList<TM61Marc*> marcs{MarcCampsAfegits1, MarcCampsAfegits2, MarcCampsAfegits3};
    if (fTipusHost == tTipusHost::Manteniment) {
        auto* host = static_cast<TTM61MANTR*>(fHost.data());
        for (TM61Descripcio* descripcio : descripcions) {
            // The descriptions take their colours from the host's general frame, while the sheet
            // frames below take theirs from the host's MarcCampsAfegits.
            descripcio->ColorsGlobals = false;
            descripcio->PosaColorVora(host->MarcGeneral->ColorLinia());
            descripcio->Color = host->MarcGeneral->ColorRelleu();
            descripcio->setFont(host->CodiDescripcio->font());
            descripcio->PosaCaption(TexteMANTX(455));
        }
        for (TM61Marc* marc : marcs) {
            marc->PosaColorMarc(host->MarcCampsAfegits->ColorLinia());
            marc->PosaColorRelleu(host->MarcCampsAfegits->ColorRelleu());
        }
        return;
    }
    QColor linia;
    QColor fons;
    DonaColorsMarc(linia, fons);
    const QString taula = fDefinicio->FNomTaula;
    if (TaulaTresFullesMANTX(taula)) {
        for (TM61Descripcio* descripcio : descripcions) {
            // For KVCRM the descriptions are set up like the others but hidden; ColocaParts
            // matches this by starting its frames higher, at 12, with no room left for a
            // description.
            descripcio->setVisible(taula != QLatin1String("KVCRM"));
            descripcio->ColorsGlobals = false;
            descripcio->PosaColorVora(linia);
            descripcio->Color = fons;
            descripcio->setFont(QFont(QStringLiteral("VeltronaFX8B"), 10));
            descripcio->PosaCaption(TexteMANTX(455));
        }
    } else {
        // One-sheet layouts show no description, and the second and third sheets are both hidden
        // and disabled so they cannot become the current page.
        for (TM61Descripcio* descripcio : descripcions)
            descripcio->hide();
        for (QWidget* fulla : {HojaCamposAnadidos2, HojaCamposAnadidos3}) {
            const int index = PageControlMantX->indexOf(fulla);
            PageControlMantX->setTabVisible(index, false);
            PageControlMantX->setTabEnabled(index, false);
        }
    }
    for (TM61Marc* marc : marcs) {
        marc->PosaColorMarc(linia);
        marc->PosaColorRelleu(fons);
    }
}

void TM61MANTXF::ConstrueixFulles()
{
    const QList<tCExtra_ScrollBox*> fulles = FullesDefinicio();
    const bool tres = fTipusHost == tTipusHost::Manteniment || TaulaTresFullesMANTX(fDefinicio->FNomTaula);
    const QList<QScrollArea*> caixes = ScrollBoxes();
    // The number of sheets built follows the same rule as in EnllacaFulles. A definition with two
    // sheets gets both on a maintenance host, but only the first on a plain host.
    for (int k = 0; k < fulles.size() && k < (tres ? 3 : 1); ++k)
        ConstrueixControlsFullaCampsExtra(static_cast<TM61CaixaCampsExtra*>(caixes[k]), fulles[k],
                                          TM61ModeCampsExtra::Disseny);
}

// The host's keys come to the designer (all of them, while it lives), its closing and its
// tables' closing too.
void TM61MANTXF::PrenEventsHost()
{
    // A filter on the application sees events before the widgets do, whichever of them has the
    // focus. eventFilter must therefore sort out what belongs to the host and let the rest
    // through.
    qApp->installEventFilter(this);
    fHost->installEventFilter(this);
    fEventsPresos = true;
    fCtrlTaules = fHost->findChild<M61CtrlTaules*>(QStringLiteral("M61CtrlTaules"));
    if (fCtrlTaules) {
        // The host's handler is kept so that TornaEventsHost can put it back.
        fTancaTaulesAnterior = fCtrlTaules->OnTancaTaules;
        // The handler is stored in an object of the host and can outlive the designer. The guarded
        // pointer turns such a late call into nothing, where a captured this would dangle.
        QPointer<TM61MANTXF> jo(this);
        fCtrlTaules->OnTancaTaules = [jo](QObject*) {
            if (jo)
                jo->TancantTaules();
        };
    }
}

void TM61MANTXF::TornaEventsHost()
{
    if (!fEventsPresos)
        return;
    // Cleared first, so a second call returns at once. Otherwise it could overwrite a handler that
    // was installed after the first one gave the old one back.
    fEventsPresos = false;
    qApp->removeEventFilter(this);
    if (fHost)
        fHost->removeEventFilter(this);
    if (fCtrlTaules)
        fCtrlTaules->OnTancaTaules = fTancaTaulesAnterior;
}

// ---- Layout ---------------------------------------------------------------------------------

void TM61MANTXF::AjustaDisseny()
{
    if (!fHost)
        return;
    setGeometry(fHost->rect());
    // Called even though a size change also leads here through resizeEvent: if the host's size is
    // unchanged no resize event comes, and while the designer is hidden Qt holds it back.
    ColocaParts();
}

// The parts over the host's own: its page control's place, the sheets' frames and scroll boxes
// as the host kind asks, the buttons.
void TM61MANTXF::ColocaParts()
{
    if (!fHost)
        return;
    QWidget* pagines = nullptr;
    if (fTipusHost == tTipusHost::Manteniment)
        pagines = static_cast<TTM61MANTR*>(fHost.data())->PageControl;
    else if (fTipusHost == tTipusHost::Altre)
        pagines = fHost->findChild<QTabWidget*>();
    // The designer covers the host from its top left corner, so a position in host coordinates
    // serves directly as one in the designer.
    if (pagines)
        PageControlMantX->setGeometry(QRect(pagines->mapTo(fHost, QPoint(0, 0)), pagines->size()));
    else if (fTipusHost == tTipusHost::Auxiliar)
        PageControlMantX->setGeometry(static_cast<TM61MANTAF*>(fHost.data())->Requadre->geometry());

    const QList<TM61Marc*> marcs{MarcCampsAfegits1, MarcCampsAfegits2, MarcCampsAfegits3};
    const QList<TM61Descripcio*> descripcions{CodiDescripcio1, CodiDescripcio2, CodiDescripcio3};
    const QString taula = fDefinicio->FNomTaula;
    QWidget* actiu = PageControlMantX->currentWidget();
    // The frames of several layouts are worked out from the current page's size, which is right
    // only after the tab widget has been laid out. That is why showEvent asks for one more pass.
    const QSize pagina = actiu ? actiu->size() : QSize();
    if (fTipusHost == tTipusHost::Manteniment) {
        auto* host = static_cast<TTM61MANTR*>(fHost.data());
        for (int k = 0; k < 3; ++k) {
            descripcions[k]->setGeometry(host->CodiDescripcio->geometry());
            marcs[k]->setGeometry(host->MarcCampsAfegits->geometry());
        }
    } else if (taula == QLatin1String("LGASC") || taula == QLatin1String("VQASC")) {
        for (int k = 0; k < 3; ++k) {
            // Leaves 16 pixels on the left and 15 on the right. With a description 21 high at y 9,
            // the frame starts at 21 + 18 + 1 = 40; on a page 400 high it gets 400 - 40 - 15 =
            // 345.
            descripcions[k]->setGeometry(16, 9, pagina.width() - 31, descripcions[k]->height());
            const int dalt = descripcions[k]->height() + 2 * descripcions[k]->y() + 1;
            marcs[k]->setGeometry(16, dalt, descripcions[k]->width(), pagina.height() - dalt - 15);
        }
    } else if (taula == QLatin1String("KVCRM")) {
        for (TM61Marc* marc : marcs)
            marc->setGeometry(16, 12, pagina.width() - 31, pagina.height() - 12 - 15);
    } else if (fTipusHost == tTipusHost::Auxiliar) {
        // The buttons go first here because the page control is stretched to meet M61BotoSalir:
        // its right edge lines up with the button's and its foot stops 3 pixels above. With the
        // button at y 361 and the pages at y 10, the height is 348.
        ColocaBotonsDisseny();
        const int ajust = TemesActius() ? 1 : 0;
        const QRect pc = PageControlMantX->geometry();
        PageControlMantX->setGeometry(pc.x(), pc.y(), M61BotoSalir->geometry().right() + ajust - pc.x() + 1,
                                      M61BotoSalir->y() - 3 - pc.y());
        if (fEtiquetaTitol) {
            fEtiquetaTitol->resize(PageControlMantX->width() - 18, fEtiquetaTitol->height());
            const int dalt = fEtiquetaTitol->y() + fEtiquetaTitol->height();
            // Read after the page control has been given its new geometry, since the frame fills
            // what the title leaves of this page.
            const QSize ara = HojaCamposAnadidos1->size();
            MarcCampsAfegits1->setGeometry(0, dalt, ara.width(), ara.height() - dalt);
        }
    } else {
        MarcCampsAfegits1->setGeometry(16, 12, pagina.width() - 31, pagina.height() - 27);
    }
    const QList<QScrollArea*> caixes = ScrollBoxes();
    const bool tres = fTipusHost == tTipusHost::Manteniment || TaulaTresFullesMANTX(taula);
    for (int k = 0; k < (tres ? 3 : 1); ++k) {
        const QRect m = marcs[k]->geometry();
        // The box sits inside the frame, 3 pixels in at the sides and foot and 13 at the top. A
        // frame at (16, 36) of 275 by 130 gives a box at (19, 49) of 269 by 114.
        caixes[k]->setGeometry(m.x() + 3, m.y() + 13, m.width() - 6, m.height() - 16);
    }
    if (fTipusHost == tTipusHost::Auxiliar) {
        // The auxiliary window's sheet is the whole page below the title.
        const QRect m = MarcCampsAfegits1->geometry();
        ScrollBox1->setGeometry(m);
    } else {
        ColocaBotonsDisseny();
    }
    // The content is adjusted once the boxes have their final geometry, and the handles come last
    // because they are placed from their controls.
    for (QScrollArea* caixa : caixes)
        static_cast<TM61CaixaCampsExtra*>(caixa)->AjustaContingut();
    for (const QPointer<tNode>& node : fSeleccio)
        if (node && node->Control())
            ColocaNodes(node->Control());
}

// The buttons along the foot, from the right (as the host's own bar lies), then the two-line
// button and the configuration button from the left.
void TM61MANTXF::ColocaBotonsDisseny()
{
    QList<QAbstractButton*> botons{M61BotoSalir, M61BotoAceptar, M61BotoFIN, M61BotoINI, M61BotoDEL, M61BotoINS,
                                   M61BotoSeguentReg, M61BotoAnteriorReg, M61BotoF4, M61BotoF3, M61BotoF2, M61BotoF1};
    // The buttons count as 34 pixels square, 5 above the foot. In a designer 800 wide the cursor
    // starts at 796, so the first button shown lands at x 762 and the next at 728.
    const int dalt = height() - 34 - 5;
    int cursor = width() - 4;
    for (QAbstractButton* boto : botons) {
        // isHidden tells whether a button was hidden on purpose, so it also works before the
        // designer is shown, when isVisible would be false for all of them. A hidden button leaves
        // no hole, and its group gap is skipped too.
        if (boto->isHidden())
            continue;
        if (boto == M61BotoSeguentReg || boto == M61BotoF4)
            cursor -= 16;
        cursor -= 34;
        boto->move(cursor, dalt);
    }
    int esquerra = 4;
    // With Configurar shown, BotoPropietats goes to 4 + 34 + 16 = 54; otherwise it takes x 4
    // itself.
    if (fTipusHost != tTipusHost::Auxiliar && !Configurar->isHidden()) {
        Configurar->move(esquerra, dalt);
        esquerra += 34 + 16;
    }
    BotoPropietats->move(esquerra, dalt);
}

void TM61MANTXF::resizeEvent(QResizeEvent* event)
{
    QFrame::resizeEvent(event);
    ColocaParts();
}

void TM61MANTXF::showEvent(QShowEvent* event)
{
    QFrame::showEvent(event);
    // The pages have their size once the page control is laid out.
    QMetaObject::invokeMethod(this, [this] { ColocaParts(); }, Qt::QueuedConnection);
}

// ---- Sheets ---------------------------------------------------------------------------------

QList<tCExtra_ScrollBox*> TM61MANTXF::FullesDefinicio() const
{
    // The sheets come in the order of the definition's children, and that order decides which box
    // and tab a sheet gets. Children of other types are passed over; without a definition the list
    // is empty.
    QList<tCExtra_ScrollBox*> fulles;
    if (fDefinicio)
        for (QObject* fill : fDefinicio->children())
            if (auto* fulla = dynamic_cast<tCExtra_ScrollBox*>(fill))
                fulles.append(fulla);
    return fulles;
}

QList<QScrollArea*> TM61MANTXF::ScrollBoxes() const
{
    // The fixed order matters: callers index this list in step with the lists of pages, frames and
    // descriptions.
    return {ScrollBox1, ScrollBox2, ScrollBox3};
}

QScrollArea* TM61MANTXF::DonaScrollBoxActiu() const
{
    QWidget* pagina = PageControlMantX->currentWidget();
    if (pagina == HojaCamposAnadidos1)
        return ScrollBox1;
    if (pagina == HojaCamposAnadidos2)
        return ScrollBox2;
    if (pagina == HojaCamposAnadidos3)
        return ScrollBox3;
    // Reached when the current page is Mant or a mirrored host page. Callers have to deal with the
    // null result.
    return nullptr;
}

// Finds the sheet through the link set by EnllacaFulles. A box that no sheet was tied to, such as
// the second one when the definition has a single sheet, gives null.
tCExtra_ScrollBox* TM61MANTXF::FullaDeScrollBox(const QWidget* parScrollBox) const
{
    if (!parScrollBox)
        return nullptr;
    for (QObject* fill : fDefinicio->children())
        if (auto* fulla = dynamic_cast<tCExtra_ScrollBox*>(fill); fulla && fulla->FPtrWinControl == parScrollBox)
            return fulla;
    return nullptr;
}

int TM61MANTXF::ScrollVertical(const QScrollArea* parScrollBox) const
{
    return parScrollBox ? parScrollBox->verticalScrollBar()->value() : 0;
}

QScrollArea* TM61MANTXF::ScrollBoxDeControl(const QWidget* parControl) const
{
    // Accepts the box itself as well as a widget at any depth inside it, so a part of a composite
    // control also finds its box.
    for (QScrollArea* caixa : ScrollBoxes())
        if (parControl && (parControl == caixa || caixa->isAncestorOf(parControl)))
            return caixa;
    return nullptr;
}

void TM61MANTXF::DonaColorsMarc(QColor& parLinia, QColor& parFons) const
{
    if (fTipusHost == tTipusHost::Auxiliar && fEtiquetaTitol) {
        parLinia = fEtiquetaTitol->palette().color(QPalette::WindowText);
        // The colour is packed with blue in the high byte and red in the low one, the order
        // ColorDeBGR undoes. Red 255, green 128, blue 0 becomes 0x0080FF.
        const quint32 bgr = quint32(parLinia.blue()) << 16 | quint32(parLinia.green()) << 8 | quint32(parLinia.red());
        parFons = ColorDeBGR(ColorFonsMarcTitolCExtra(bgr));
        return;
    }
    const M61DefFitx& fitxer = M61GLOB->Fitxers[size_t(fFitxer)];
    parLinia = ColorDeBGR(fitxer.ColorVora);
    parFons = ColorDeBGR(fitxer.ColorVoraInterior);
}

void TM61MANTXF::CanviPagina()
{
    QScrollArea* caixa = DonaScrollBoxActiu();
    if (!caixa)
        return;
    // The handles belong to the sheet they were made on, so the selection is dropped before work
    // starts on another one.
    TreuSeleccio();
    // Controls already prepared are skipped by PreparaControlDisseny, so coming back to a sheet
    // does no harm.
    for (QWidget* control : static_cast<TM61CaixaCampsExtra*>(caixa)->Controls())
        PreparaControlDisseny(control);
}

void TM61MANTXF::PreparaControlDisseny(QWidget* parControl)
{
    if (!parControl || parControl->property("ControlDissenyMANTX").toBool())
        return;
    // The property has two uses: it stops a second preparation, and eventFilter treats a control
    // as a design control only if it is set.
    parControl->setProperty("ControlDissenyMANTX", true);
    parControl->installEventFilter(this);
    // In a composite control the mouse lands on an inner widget, so the children are filtered too.
    // ControlDeWidget then climbs from the child to the whole control.
    for (QWidget* fill : parControl->findChildren<QWidget*>())
        fill->installEventFilter(this);
    parControl->setCursor(Qt::PointingHandCursor);
    // Mouse events are held back by the filter, but typing is not, so edits and memos are made
    // read-only. Combo boxes are left out of this step.
    if (auto* edit = qobject_cast<TM61Edit*>(parControl); edit && !qobject_cast<tcExtraComboBox*>(parControl))
        edit->setReadOnly(true);
    if (auto* memo = qobject_cast<TM61Memo*>(parControl))
        memo->setReadOnly(true);
}

void TM61MANTXF::PreparaEtiquetaDisseny(QLabel* parEtiqueta)
{
    parEtiqueta->setFont(QFont(QStringLiteral("VeltronaPR9")));
    // Sized after the font is set, as the fitting size depends on it. The label is then put at the
    // bottom of the stack, so that where they overlap it does not cover a field.
    parEtiqueta->adjustSize();
    parEtiqueta->lower();
    PreparaControlDisseny(parEtiqueta);
}

// The design control an event's object belongs to: the direct child of a sheet's content.
QWidget* TM61MANTXF::ControlDeWidget(QObject* parObjecte) const
{
    // Climbs parent by parent until the parent is one of the three contents. A handle is also a
    // direct child there but gives null, which leaves its mouse events to tNode. An object that is
    // no widget gives null as well.
    auto* widget = qobject_cast<QWidget*>(parObjecte);
    while (widget) {
        QWidget* pare = widget->parentWidget();
        for (QScrollArea* caixa : ScrollBoxes())
            if (pare == static_cast<TM61CaixaCampsExtra*>(caixa)->Contingut())
                return qobject_cast<tNode*>(widget) ? nullptr : widget;
        widget = pare;
    }
    return nullptr;
}

// ---- Selection ------------------------------------------------------------------------------

void TM61MANTXF::TreuSeleccio()
{
    for (const QPointer<tNode>& node : fSeleccio)
        delete node.data();
    fSeleccio.clear();
    // Comes after the list is emptied, because ActualitzaBotons counts the selected items to
    // decide about BotoPropietats.
    ActualitzaBotons(false);
    // The visibility test makes this a no-op in the constructor, where CanviPagina clears the
    // selection before the designer is shown.
    if (PageControlMantX->focusPolicy() != Qt::NoFocus && PageControlMantX->isVisible())
        PageControlMantX->setFocus();
}

bool TM61MANTXF::EsSeleccionat(const QWidget* parControl) const
{
    for (const QPointer<tNode>& node : fSeleccio)
        if (node && node->Control() == parControl)
            return true;
    return false;
}

void TM61MANTXF::AfegeixSeleccio(QWidget* parControl)
{
    // A control already selected is refused, since a second set of handles would lie on top of the
    // first.
    if (!parControl || EsSeleccionat(parControl))
        return;
    const bool etiqueta = qobject_cast<QLabel*>(parControl) != nullptr;
    if (etiqueta) {
        // A label can be moved but not sized, so it gets one handle, numbered -1, where other
        // controls get eight.
        fSeleccio.append(new tNode(parControl, -1, this));
    } else {
        for (int n = 0; n < 8; ++n)
            fSeleccio.append(new tNode(parControl, n, this));
    }
    for (const QPointer<tNode>& node : fSeleccio)
        if (node) {
            // The new handles stay hidden until MostraNodes shows them. The older ones are
            // repainted because their colour depends on how many items are selected, which has
            // just changed.
            if (node->Control() == parControl)
                node->hide();
            else
                node->update();
        }
    ColocaNodes(parControl);
}

void TM61MANTXF::ColocaNodes(QWidget* parControl)
{
    for (const QPointer<tNode>& node : fSeleccio)
        if (node && node->Control() == parControl) {
            // The control's geometry and the handle's position are both in the parent's
            // coordinates, so no mapping is needed. Raising keeps the handle above neighbouring
            // controls.
            node->move(PosicioNodeMarcatge(node->FNumero, parControl->geometry()));
            node->raise();
        }
}

void TM61MANTXF::MostraNodes(bool parMostra)
{
    for (const QPointer<tNode>& node : fSeleccio)
        if (node) {
            node->setVisible(parMostra);
            if (parMostra) {
                node->raise();
                node->update();
            }
        }
}

QList<QWidget*> TM61MANTXF::ControlsSeleccionats() const
{
    QList<QWidget*> controls;
    // Several handles point to the same control, so repeats are dropped: a field with eight
    // handles and a label with one give two entries, in the order of selection.
    for (const QPointer<tNode>& node : fSeleccio)
        if (node && node->Control() && !controls.contains(node->Control()))
            controls.append(node->Control());
    return controls;
}

int TM61MANTXF::NombreItems() const
{
    QList<tM61NodeSeleccio> nodes;
    for (const QPointer<tNode>& node : fSeleccio) {
        if (!node || !node->Control())
            continue;
        QWidget* control = node->Control();
        auto* etiqueta = qobject_cast<QLabel*>(control);
        // A label with a buddy is counted under its field, so a field and its label selected
        // together name the same item. A label without one stands for itself.
        const QWidget* item = etiqueta && etiqueta->buddy() ? etiqueta->buddy() : control;
        nodes.append({control, item, qobject_cast<tCExtraMarc*>(control) != nullptr});
    }
    return NombreItemsSeleccio(nodes);
}

int TM61MANTXF::NombreItemsAmbMarcs() const
{
    QList<tM61NodeSeleccio> nodes;
    for (const QPointer<tNode>& node : fSeleccio)
        if (node && node->Control()) {
            auto* etiqueta = qobject_cast<QLabel*>(node->Control());
            // The frame flag is passed as false even for a frame, so here frames count like other
            // controls. Comparing this count with NombreItems shows whether a frame is selected.
            nodes.append({node->Control(), etiqueta && etiqueta->buddy() ? etiqueta->buddy() : node->Control(), false});
        }
    return NombreItemsSeleccio(nodes);
}

void TM61MANTXF::ActualitzaBotons(bool parHiHaSeleccio)
{
    fHiHaSeleccio = parHiHaSeleccio;
    M61BotoF1->setEnabled(true);
    // Inserting is blocked while the palette is already on view.
    M61BotoINS->setEnabled(!(fPaleta && fPaleta->isVisible()));
    M61BotoDEL->setEnabled(parHiHaSeleccio);
    // Properties can be asked for with nothing selected or with one item, but not with two or
    // more, as they could not tell which one is meant.
    BotoPropietats->setEnabled(NombreItemsAmbMarcs() < 2);
    Configurar->setEnabled(false);
}

void TM61MANTXF::PreparaPopup()
{
    const int items = NombreItemsAmbMarcs();
    // Items are selected, yet the count that reacts to frames is 0, so a frame is among them. Two
    // fields and a frame can thus be deleted together but not aligned.
    const bool ambMarc = items > 0 && NombreItems() == 0;
    Propietats1->setEnabled(items < 2);
    Eliminar1->setEnabled(items >= 1);
    AlineamentHoritzontal1->setEnabled(items >= 2 && !ambMarc);
    AlineamentVertical1->setEnabled(items >= 2 && !ambMarc);
}

// ---- Geometry into the definition -----------------------------------------------------------

void TM61MANTXF::GravaPosicioControl(QWidget* parControl)
{
    QScrollArea* caixa = DonaScrollBoxActiu();
    // If the current page is no extra sheet, the third box is used in its place. A box with no
    // sheet tied to it ends the call with nothing recorded.
    tCExtra_ScrollBox* fulla = FullaDeScrollBox(caixa ? caixa : ScrollBox3);
    if (!fulla || !parControl)
        return;
    fModificat = true;
    for (QObject* fill : fulla->children()) {
        // Positions are relative to the sheet's content widget, the parent of the controls, so the
        // scroll position does not enter into the values stored.
        if (auto* sola = dynamic_cast<tCExtra_EtiquetaSola*>(fill); sola && sola->FPtrWinControl == parControl) {
            sola->FX = parControl->x();
            sola->FY = parControl->y();
            return;
        }
        if (auto* camp = dynamic_cast<tCExtra_AmbEtiqueta*>(fill)) {
            auto* etiqueta = qobject_cast<QWidget*>(camp->FPtrWinControlLabel);
            if (camp->FPtrWinControl == parControl) {
                // The shift must be taken before FX and FY are overwritten, as it is the
                // difference from the old stored place.
                const int dx = parControl->x() - camp->FX;
                const int dy = parControl->y() - camp->FY;
                camp->FX = parControl->x();
                camp->FY = parControl->y();
                if (etiqueta) {
                    // The label's stored place moves along with the field but stops at 0. If a
                    // field goes from x 100 to 40, a label at 90 goes to 30, while one at 20 would
                    // reach -40 and is stored as 0.
                    camp->FEtiX = std::max(camp->FEtiX + dx, 0);
                    camp->FEtiY = std::max(camp->FEtiY + dy, 0);
                }
                if (auto* memo = dynamic_cast<tCExtra_Memo*>(camp)) {
                    memo->FAncho = parControl->width();
                    memo->FAlto = parControl->height();
                }
                return;
            }
            if (etiqueta && etiqueta == parControl) {
                // When the label is what moved, its place is read from the widget, and the field's
                // is read again too without being shifted.
                camp->FEtiX = etiqueta->x();
                camp->FEtiY = etiqueta->y();
                if (auto* control = qobject_cast<QWidget*>(camp->FPtrWinControl)) {
                    camp->FX = control->x();
                    camp->FY = control->y();
                }
                return;
            }
        }
        if (auto* marc = dynamic_cast<tCExtra_Marc*>(fill); marc && marc->FPtrWinControl == parControl) {
            marc->FX = parControl->x();
            marc->FY = parControl->y();
            marc->FAncho = parControl->width();
            marc->FAlto = parControl->height();
            // A frame also writes back its caption, so this call saves its text together with its
            // place and size.
            if (auto* control = qobject_cast<tCExtraMarc*>(parControl))
                marc->FTexto = control->Caption();
            return;
        }
    }
}

void TM61MANTXF::GravaPosicionsFulla(QScrollArea* parScrollBox)
{
    // Only an auxiliary window stores a size of its own; for other hosts both values are 0. This
    // is done before the sheet is looked up, so it happens even for a box with no sheet.
    if (fTipusHost == tTipusHost::Auxiliar) {
        fDefinicio->FAncho = width();
        fDefinicio->FAlto = height();
    } else {
        fDefinicio->FAncho = 0;
        fDefinicio->FAlto = 0;
    }
    tCExtra_ScrollBox* fulla = FullaDeScrollBox(parScrollBox);
    if (!fulla)
        return;
    for (QObject* fill : fulla->children()) {
        if (auto* sola = dynamic_cast<tCExtra_EtiquetaSola*>(fill)) {
            if (auto* control = qobject_cast<QWidget*>(sola->FPtrWinControl)) {
                sola->FX = control->x();
                sola->FY = control->y();
            }
        } else if (auto* camp = dynamic_cast<tCExtra_AmbEtiqueta*>(fill)) {
            // Unlike GravaPosicioControl, this reads field and label each from its own widget,
            // with no shift. An element whose widget does not exist keeps its stored values.
            if (auto* control = qobject_cast<QWidget*>(camp->FPtrWinControl)) {
                camp->FX = control->x();
                camp->FY = control->y();
                if (auto* memo = dynamic_cast<tCExtra_Memo*>(camp)) {
                    memo->FAncho = control->width();
                    memo->FAlto = control->height();
                }
            }
            if (auto* etiqueta = qobject_cast<QWidget*>(camp->FPtrWinControlLabel)) {
                camp->FEtiX = etiqueta->x();
                camp->FEtiY = etiqueta->y();
            }
        }
    }
}

bool TM61MANTXF::event(QEvent* event)
{
    // The designer's own requests arrive here as posted events, after the click or menu that sent
    // them has finished. Other messages of this type go on to the base class.
    if (event->type() == TM61MissatgeEvent::Tipus()) {
        const int missatge = static_cast<TM61MissatgeEvent*>(event)->Missatge;
        if (missatge == kMissatgePropietatsCExtra) {
            MostraPropietats();
            return true;
        }
        if (missatge == kMissatgeInsereixCExtra) {
            if (M61BotoINS->isEnabled())
                M61BotoINS->click();
            return true;
        }
    }
    return QFrame::event(event);
}

bool TM61MANTXF::eventFilter(QObject* parObjecte, QEvent* event)
{
    switch (event->type()) {
    case QEvent::KeyPress: {
        auto* widget = qobject_cast<QWidget*>(parObjecte);
        // Takes keys aimed at the host or at something inside it, which includes the designer as a
        // child of the host. Keys are left alone while a modal window other than the host's own is
        // open, so dialogs still get their typing.
        if (widget && fHost && (widget == fHost || fHost->isAncestorOf(widget))
            && !(QApplication::activeModalWidget() && QApplication::activeModalWidget() != fHost->window()))
            return TeclaHost(static_cast<QKeyEvent*>(event));
        return false;
    }
    case QEvent::Close:
        // The designer takes note of the closing but returns false, so the host still gets the
        // event and can close or refuse.
        if (parObjecte == fHost)
            TancantHost();
        return false;
    case QEvent::Resize:
        // Queued so that the host can finish handling its own resize first; the new geometry is
        // then read from the settled host.
        if (parObjecte == fHost && fTipusHost != tTipusHost::Manteniment)
            QMetaObject::invokeMethod(this, [this] { AjustaDisseny(); }, Qt::QueuedConnection);
        return false;
    default:
        break;
    }
    // The application filter also brings events of objects that are not widgets, so this test must
    // stand before the static cast below.
    if (parObjecte == qApp || !parObjecte->isWidgetType())
        return false;
    auto* widget = static_cast<QWidget*>(parObjecte);
    // A sheet's free area.
    for (QScrollArea* caixa : ScrollBoxes()) {
        if (widget != caixa->viewport() && widget != static_cast<TM61CaixaCampsExtra*>(caixa)->Contingut())
            continue;
        switch (event->type()) {
        case QEvent::MouseButtonPress:
        // A double click arrives instead of a second press, so it is handled as one; otherwise the
        // release that follows would have no press before it.
        case QEvent::MouseButtonDblClick:
            FullaMouseDown(caixa, static_cast<QMouseEvent*>(event));
            return true;
        case QEvent::MouseMove:
            FullaMouseMove(caixa, static_cast<QMouseEvent*>(event));
            return true;
        case QEvent::MouseButtonRelease:
            FullaMouseUp(caixa, static_cast<QMouseEvent*>(event));
            return true;
        case QEvent::Enter:
            ActualitzaBotons(false);
            return false;
        case QEvent::ContextMenu:
            // The menu items are enabled or disabled just before the menu opens, from the
            // selection as it is at that moment.
            PreparaPopup();
            CExtraPopupMenu->popup(static_cast<QContextMenuEvent*>(event)->globalPos());
            return true;
        default:
            return false;
        }
    }
    // A design control.
    QWidget* control = ControlDeWidget(widget);
    // Stops here for the designer's own buttons, the handles and controls not yet prepared; they
    // get their events in the normal way.
    if (!control || !control->property("ControlDissenyMANTX").toBool())
        return false;
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
        ControlMouseDown(control, static_cast<QMouseEvent*>(event));
        // Returning true keeps the event from the control, so a click selects or drags it instead
        // of placing a cursor or opening a list.
        return true;
    case QEvent::MouseMove:
        ControlMouseMove(control, static_cast<QMouseEvent*>(event));
        return true;
    case QEvent::MouseButtonRelease:
        ControlMouseUp(control, static_cast<QMouseEvent*>(event));
        return true;
    case QEvent::ContextMenu:
        PreparaPopup();
        CExtraPopupMenu->popup(static_cast<QContextMenuEvent*>(event)->globalPos());
        return true;
    default:
        return false;
    }
}
