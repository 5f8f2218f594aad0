// The file-maintenance window: its components, creation, layout, tables, sheet changes and
// data changes. The keys are in M61MANTR.Teclat.cpp, the extra-field sheets, the observations
// memo and the layout designer in M61MANTR.CampsExtra.cpp.

#include "M61MANTR.h"

#include "FormTranslation.h"
#include "M61BOTO.Imatges.h"
#include "M61BOTO.Marc.h"
#include "M61BOTO.h"
#include "M61CTTAU.h"
#include "M61DBGrid.h"
#include "M61DEDIT.h"
#include "M61DataSource.h"
#include "M61Descr.h"
#include "M61MANTB.h"
#include "M61MANTR.Regles.h"
#include "M61PagCt.h"
#include "M61TAULA.h"
#include "ColumnLayoutsGrid.h"
#include "OldMaintenanceGlobal.h"
#include "OperationAccess.h"
#include "TableList.h"
#include "W22CExtra.Controls.h"
#include "W22CExtra.h"
#include "WindowPlacement.h"
#include "WindowRoutines.h"

#include <QAction>
#include <QFileInfo>
#include <QApplication>
#include <QCloseEvent>
#include <QLabel>
#include <QMdiSubWindow>
#include <QMenu>
#include <QPainter>
#include <QScreen>
#include <QScrollBar>
#include <QTabBar>

namespace {

// These numbers go to PosaHintIdioma or into a component's Tag property.
constexpr int kTextMantenimentMANTR = 189;
constexpr int kTextEdicioGlobalMANTR = 190;
constexpr int kTextSuprimirImatgeMANTR = 230;
constexpr int kTextFiltreEdGloMANTR = 239;
constexpr int kTextCampsAfegitsMANTR = 296;
constexpr int kTextImatgeOperacioMANTR = 298;
// PageControlChange swaps these two hints on BotoConfig, whose picture differs between the
// global-edit sheet and the others.
constexpr int kHintConfigGraellaMANTR = 103;
constexpr int kHintConfigCampsExtraMANTR = 111;

void PosaTagMANTR(QObject* parComponent, int parTag)
{
    // A dynamic property lets widgets and menu actions alike carry the number, with no common base
    // class but QObject.
    parComponent->setProperty("Tag", parTag);
}

// The picture starts hidden and empty, and the parent owns it. FormCreateMANTR gives the pixmaps;
// a caller that needs another size changes it afterwards, as the filter pictures do with 20 by 20.
QLabel* CreaImatgeMANTR(QWidget* parPare, const QString& parNom, int parTag)
{
    auto* imatge = new QLabel(parPare);
    imatge->setObjectName(parNom);
    imatge->setGeometry(0, 0, 24, 24);
    PosaHintIdioma(imatge, parTag);
    imatge->hide();
    return imatge;
}

TM61DEdit* CreaEditMANTR(QWidget* parPare, const QString& parNom, int parLeft, int parTop, int parWidth)
{
    auto* edit = new TM61DEdit(parPare);
    edit->setObjectName(parNom);
    edit->setGeometry(parLeft, parTop, parWidth, 21);
    return edit;
}

}  // namespace

TM61PanellArrodonit::TM61PanellArrodonit(QWidget* parPare) : QFrame(parPare)
{
    // This sunken frame is what shows when themes are off; with themes on, paintEvent draws the
    // outline instead.
    setFrameStyle(QFrame::Panel | QFrame::Sunken);
    setAutoFillBackground(false);
    resize(226, 41);
}

void TM61PanellArrodonit::paintEvent(QPaintEvent* event)
{
    if (!TemesActius()) {
        QFrame::paintEvent(event);
        return;
    }
    // A one-pixel outline with cut corners, as the old frame rectangles drew it.
    QPainter canvas(this);
    const int w = width();
    const int h = height();
    // Right and bottom are exclusive here while QRect takes inclusive corners, hence the minus
    // one: with a width of 226, marc(2, 0, w - 2, 1) fills x from 2 to 223 in row 0.
    auto marc = [&](int l, int t, int r, int b, const QColor& parColor) { canvas.fillRect(QRect(QPoint(l, t), QPoint(r - 1, b - 1)), parColor); };
    const QColor ombra = palette().color(QPalette::Dark);
    // Dark above and to the left, white below and to the right give the sunken look. The four
    // corner pixels stay unpainted, and the one-pixel squares join the sides.
    marc(2, 0, w - 2, 1, ombra);
    marc(1, 1, 2, 2, ombra);
    marc(1, h - 2, 2, h - 1, ombra);
    marc(0, 2, 1, h - 2, ombra);
    marc(w - 2, 1, w - 1, 2, Qt::white);
    marc(w - 1, 2, w, h - 2, Qt::white);
    marc(w - 2, h - 2, w - 1, h - 1, Qt::white);
    marc(2, h - 1, w - 2, h, Qt::white);
}

TTM61MANTR::TTM61MANTR(QWidget* parPare) : TM61MantGF(parPare)
{
    setObjectName(QStringLiteral("TM61MANTR"));
    setWindowTitle(QStringLiteral(" Fichero de ..."));
    // Closing deletes the window, so a pointer to it is dead after an accepted close.
    setAttribute(Qt::WA_DeleteOnClose);
    FillaMDI = true;
    resize(986, 639);
    // The components come first because the connections use their pointers. Work that needs the
    // program's settings waits for FormCreateMANTR.
    CreaComponents();
    ConnectaEsdeveniments();
}

TTM61MANTR::~TTM61MANTR()
{
    // Taking off a filter that was not installed does nothing, so a window that was never shown
    // can go this way too.
    qApp->removeEventFilter(this);
    // The data controls let go of the source before it goes.
    if (M61MantBotons)
        M61MantBotons->PosaDataSource(nullptr);
    if (M61DBGrid)
        M61DBGrid->PosaDataSource(nullptr);
}

void TTM61MANTR::CreaComponents()
{
    DataSource = new TM61DataSource(this);
    DataSource->setObjectName(QStringLiteral("DataSource"));
    ControladorTaules = new M61CtrlTaules(this);
    ControladorTaules->setObjectName(QStringLiteral("M61CtrlTaules"));

    PageControl = new tM72Pagecontrol(this);
    PageControl->setObjectName(QStringLiteral("PageControl"));
    PageControl->setGeometry(4, 2, 1002, 599);
    PageControl->setFocusPolicy(Qt::NoFocus);
    // The order of these three calls is the order of the tabs, which the paging keys and
    // PassaPestanyaOAccepta walk by index.
    CreaFullaMant();
    CreaFullaCampsExtra();
    CreaFullaEdicioGlobal();

    M61MantBotons = new TM61MantBotons(this);
    M61MantBotons->setObjectName(QStringLiteral("M61MantBotons"));
    M61MantBotons->SetBounds(4, 604, 1002, 34);
    // The source exists by now, but the table may not: Taula() gives null until the source has
    // one.
    M61MantBotons->PosaDataSource(DataSource);

    TitolEdGlo = new QLabel(this);
    TitolEdGlo->setObjectName(QStringLiteral("TitolEdGlo"));
    TitolEdGlo->resize(200, 20);
    TitolEdGlo->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    TitolEdGlo->hide();
    DBGRIDFILTRADO = new QFrame(this);
    DBGRIDFILTRADO->setObjectName(QStringLiteral("DBGRIDFILTRADO"));
    DBGRIDFILTRADO->resize(20, 20);
    DBGRIDFILTRADO->setCursor(Qt::PointingHandCursor);
    PosaHintIdioma(DBGRIDFILTRADO, kTextFiltreEdGloMANTR);
    DBGRIDFILTRADO->hide();
    ImatgeFiltratEdGlo = CreaImatgeMANTR(DBGRIDFILTRADO, QStringLiteral("ImatgeFiltratEdGlo"), kTextFiltreEdGloMANTR);
    ImatgeFiltratEdGlo->resize(20, 20);
    // The coloured picture starts shown and the grey one hidden; DBGRIDFILTRADOClick swaps them as
    // the grid's conditions go on and off.
    ImatgeFiltratEdGlo->show();
    ImatgeFiltratEdGloGRIS = CreaImatgeMANTR(DBGRIDFILTRADO, QStringLiteral("ImatgeFiltratEdGloGRIS"), kTextFiltreEdGloMANTR);
    ImatgeFiltratEdGloGRIS->resize(20, 20);

    PopupImatge = new QMenu(this);
    PopupImatge->setObjectName(QStringLiteral("PopupImatge"));
    SuprimirImagen = PopupImatge->addAction(QStringLiteral("Suprimir Imagen"));
    SuprimirImagen->setObjectName(QStringLiteral("SuprimirImagen"));
    PosaTagMANTR(SuprimirImagen, kTextSuprimirImatgeMANTR);
}

void TTM61MANTR::CreaFullaMant()
{
    // Made without a parent: addTab hands the sheet to the page control, which then owns it.
    Mant = new QWidget;
    Mant->setObjectName(QStringLiteral("Mant"));
    PosaTagMANTR(Mant, kTextMantenimentMANTR);
    PageControl->addTab(Mant, QStringLiteral("Mantenimiento"));

    MarcGeneral = new TM61Marc(Mant);
    MarcGeneral->setObjectName(QStringLiteral("MarcGeneral"));
    MarcGeneral->setGeometry(16, 12, 226, 81);
    CODI = CreaEditMANTR(Mant, QStringLiteral("CODI"), 104, 33, 121);
    DESCRIP = CreaEditMANTR(Mant, QStringLiteral("DESCRIP"), 104, 58, 121);
    UltimEdit = CreaEditMANTR(Mant, QStringLiteral("UltimEdit"), 264, 58, 65);
    // The ampersand makes Alt+C a shortcut, and the buddy set below sends it to CODI. LabelDescrip
    // has no ampersand and so no key.
    LabelCodi = new QLabel(QStringLiteral("Label&Codi"), Mant);
    LabelCodi->setObjectName(QStringLiteral("LabelCodi"));
    LabelCodi->setBuddy(CODI);
    LabelCodi->move(24, 36);
    LabelDescrip = new QLabel(QStringLiteral("LabelDescrip"), Mant);
    LabelDescrip->setObjectName(QStringLiteral("LabelDescrip"));
    LabelDescrip->setBuddy(DESCRIP);
    LabelDescrip->move(24, 61);
    // Tab goes from CODI to DESCRIP to UltimEdit. From there eventFilter takes it and decides
    // whether the sheet is left.
    setTabOrder(CODI, DESCRIP);
    setTabOrder(DESCRIP, UltimEdit);

    TitolFitxer = new QLabel(Mant);
    TitolFitxer->setObjectName(QStringLiteral("TitolFitxer"));
    TitolFitxer->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    QFont titol = TitolFitxer->font();
    titol.setBold(true);
    titol.setPixelSize(24);
    TitolFitxer->setFont(titol);
    ImatgeOperacio = CreaImatgeMANTR(Mant, QStringLiteral("ImatgeOperacio"), kTextImatgeOperacioMANTR);
    ImatgeCampsAfegits = CreaImatgeMANTR(Mant, QStringLiteral("ImatgeCampsAfegits"), kTextCampsAfegitsMANTR);

    PanellImatge = new QFrame(Mant);
    PanellImatge->setObjectName(QStringLiteral("PanellImatge"));
    PanellImatge->setGeometry(808, 46, 168, 126);
    PanellImatge->setFrameStyle(QFrame::Box | QFrame::Plain);
    // The panel and the picture inside it both ask for the menu, so a right click on the margin
    // around the picture opens it as well.
    PanellImatge->setContextMenuPolicy(Qt::CustomContextMenu);
    PanellImatge->hide();
    Imatge = new QLabel(PanellImatge);
    Imatge->setObjectName(QStringLiteral("Imatge"));
    Imatge->setGeometry(6, 6, 154, 113);
    Imatge->setScaledContents(true);
    Imatge->setAlignment(Qt::AlignCenter);
    Imatge->setCursor(Qt::PointingHandCursor);
    Imatge->setContextMenuPolicy(Qt::CustomContextMenu);

    PanellRellenoPeu = new TM61PanellArrodonit(Mant);
    PanellRellenoPeu->setObjectName(QStringLiteral("PanellRellenoPeu"));
    PanellRellenoPeu->setGeometry(16, 509, 226, 41);
}

void TTM61MANTR::CreaFullaCampsExtra()
{
    HojaCamposAnadidos = new QWidget;
    // Just the first of the three extra-field sheets is built here; the other two slots start null
    // in FormCreateMANTR. The names come from the shared naming functions so that all the sheets
    // follow one rule.
    HojaCamposAnadidos->setObjectName(NomFullaCampsExtra(0));
    HojaCamposAnadidos->setProperty("HelpContext", 23150);
    PageControl->addTab(HojaCamposAnadidos, QStringLiteral("Campos Extra"));
    CodiDescripcio = new TM61Descripcio(HojaCamposAnadidos);
    CodiDescripcio->setObjectName(NomDescripcioCampsExtra(0));
    CodiDescripcio->setGeometry(16, 9, 280, 21);
    MarcCampsAfegits = new TM61Marc(HojaCamposAnadidos);
    MarcCampsAfegits->setObjectName(NomMarcCampsExtra(0));
    MarcCampsAfegits->setGeometry(16, 36, 275, 130);
}

void TTM61MANTR::CreaFullaEdicioGlobal()
{
    EdGlo = new QWidget;
    EdGlo->setObjectName(QStringLiteral("EdGlo"));
    PosaTagMANTR(EdGlo, kTextEdicioGlobalMANTR);
    EdGlo->setProperty("HelpContext", 23300);
    PageControl->addTab(EdGlo, QStringLiteral("Edición Global"));
    // The grid gets no data source here. PageControlChange gives it one on entering this sheet and
    // takes it away on leaving, so it does not follow the table while another sheet is in use.
    M61DBGrid = new TM61DBGrid(EdGlo);
    M61DBGrid->setObjectName(QStringLiteral("M61DBGrid"));
    M61DBGrid->move(16, 9);
    M61DBGrid->ReadOnly = true;
    M61DBGrid->EsEdiGlo = true;
    M61DBGrid->AutoPos = TAutoPos::apContinuaAlFinal;
    M61DBGrid->PosaOptions(dgEditing | dgTitles | dgColumnResize | dgColLines | dgRowLines | dgTabs | dgConfirmDelete
                           | dgCancelOnExit);
}

void TTM61MANTR::ConnectaEsdeveniments()
{
    ControladorTaules->OnObraTaules = [this](QObject*) { M61CtrlTaulesObraTaules(); };
    ControladorTaules->OnTancaTaules = [this](QObject*) { M61CtrlTaulesTancaTaules(); };
    DataSource->OnDataChange = [this](TM61DataSource*) { DataSourceDataChange(); };
    connect(DataSource, &TM61DataSource::DadesCanviades, this, [this](bool) {
        // Once the table is closed no record remains to describe, so the captions of all the
        // descriptions in the window are emptied, not just those of the three extra-field sheets.
        if (!Taula() || !Taula()->Active())
            for (TM61Descripcio* descripcio : findChildren<TM61Descripcio*>())
                descripcio->PosaCaption(QString());
    });
    PageControl->tabBar()->installEventFilter(this);
    M61DBGrid->OnColEnter = [this](TM61DBGrid*) { M61DBGridColEnter(); };
    connect(SuprimirImagen, &QAction::triggered, this, &TTM61MANTR::SuprimirImagenClick);
    for (QWidget* menu : {static_cast<QWidget*>(PanellImatge), static_cast<QWidget*>(Imatge)})
        connect(menu, &QWidget::customContextMenuRequested, this,
                [this, menu](const QPoint& parLloc) { PopupImatge->popup(menu->mapToGlobal(parLloc)); });
    // These filters work from the start, before the one on the application is installed at the
    // first show.
    Imatge->installEventFilter(this);
    DBGRIDFILTRADO->installEventFilter(this);
    ImatgeFiltratEdGlo->installEventFilter(this);
    ImatgeFiltratEdGloGRIS->installEventFilter(this);
    UltimEdit->installEventFilter(this);
    // F2 first orders the global-edit grid by its column; F2's own click then does not run.
    M61MantBotons->BotoF2->installEventFilter(this);
}

// Null both without a source and with a source that has no table yet; callers test it before use.
TM61Taula* TTM61MANTR::Taula() const
{
    return DataSource ? DataSource->DataSet() : nullptr;
}

int TTM61MANTR::Fitxer() const
{
    TM61Taula* taula = Taula();
    if (!taula)
        return -1;
    try {
        // For this program the index is looked up by the file name without folder and last
        // extension, so "dades/CLIENTS.DAT" gives "CLIENTS"; otherwise by the table's own name.
        return DonaIndexFitxer(M61GLOB && M61GLOB->NomPrograma == QLatin1String("QUELDA7") ? QFileInfo(taula->TableName()).completeBaseName()
                                                                                          : taula->Name);
    } catch (const EM72Error&) {
        // A name that is not found becomes -1, the same as having no table. A caller that indexes
        // with the result must test for it first.
        return -1;
    }
}

void TTM61MANTR::FormCreateMANTR()
{
    TM61MantGF::FormCreate();
    // Slot 0 holds the sheet built by the constructor. The three arrays and CaixesCampsExtra share
    // one index per sheet, and a null slot means that part is not there.
    FullesCampsExtra = {HojaCamposAnadidos, nullptr, nullptr};
    DescripcionsCampsExtra = {CodiDescripcio, nullptr, nullptr};
    MarcsCampsExtra = {MarcCampsAfegits, nullptr, nullptr};
    CaixesCampsExtra = {};
    Disseny = nullptr;

    PageControl->setProperty("HelpContext", property("HelpContext"));
    M61DBGrid->setProperty("GraellaManteniment", true);
    PanellImatge->setFrameStyle(QFrame::NoFrame);

    UsuariGraella = GlobManteniment().LletraUsuari;
    // The height is set before AlcadaMinima and the layout below are worked out.
    if (QWidget* principal = FinestraPrincipalM61())
        resize(width(), principal->height() - 36);
    OperacioFinestra = GlobManteniment().OperacioActual;
    AjustaFinestraAreaPrincipal(this);
    PosaIconaFinestraMenu(this, OperacioFinestra);

    // The width at creation becomes the narrowest layout: FormResize keeps the sheets this wide
    // when the window gets narrower.
    AmpladaMinima = width();
    AlcadaMinima = DonaAlcadaFinestraFilla();
    PageControl->setCurrentWidget(Mant);
    if (GlobManteniment().Idioma)
        PosaIdioma(*GlobManteniment().Idioma, this);

    ColocaImatgesOperacio();
    ImatgeCampsAfegits->setPixmap(ImatgeM61(tImatge_C_Afegits));
    ImatgeFiltratEdGlo->setPixmap(ImatgeM61(tBoto_Filtre));
    ImatgeFiltratEdGloGRIS->setPixmap(ImatgeM61(tBoto_Filtre_Desactivat));
    PanellRellenoPeu->move(PanellRellenoPeu->x(), M61MantBotons->TopMemo);

    MemoObservacions = false;
    Creant = true;
    // Until this exists FormResize returns at once, so resize events that come earlier lay nothing
    // out. It must be made before the Distribueix below.
    DefinicioCampsExtra = std::make_unique<tW22CExtra_Definicio>();
    if (TM61Taula* taula = Taula())
        PreparaCampsExtra(GlobManteniment().NomPrograma == QLatin1String("QUELDA7") ? QFileInfo(taula->TableName()).completeBaseName()
                                                                                  : taula->Name);
    Creant = false;

    Distribueix();
    // The same 31 pixels of margins that ColocaGraella leaves around the grid.
    fAmpladaGraellaInicial = EdGlo->width() - 31;
    // False until the global-edit sheet has been entered; while it is false no column layout is
    // saved.
    fGraellaPreparada = false;
    M61MantBotons->BotoConfig->setEnabled(false);
    M61MantBotons->CondicioCerca.clear();
    M61MantBotons->ParametreConfig = 0;
    M61MantBotons->ParametreConfigSN = true;
    SGridRetePagina = true;

    QFont descripcio(QStringLiteral("VeltronaFX8B"));
    descripcio.setPointSize(10);
    CodiDescripcio->setFont(descripcio);
    CODI->PosaMajuscules(true);
    // The copied font has its size in pixels; setPointSize replaces that, since a QFont holds one
    // kind of size at a time.
    QFont titolEdGlo = TitolFitxer->font();
    titolEdGlo.setPointSize(14);
    titolEdGlo.setBold(true);
    TitolEdGlo->setFont(titolEdGlo);
    TitolEdGlo->setGeometry(TitolEdGlo->x(), 3, TitolEdGlo->width(), 20);
    AplicaMidaMinima();
    CODI->setFocus();
}

void TTM61MANTR::AplicaMidaMinima()
{
    const tM61Pantalla pantalla = DonaPantallaM61();
    const QSize monitor = pantalla.M.Monitor.size();
    const int alcada = AlcadaMinimaManteniment(AlcadaFinestraFilla(pantalla), MemoObservacions, monitor.width(), monitor.height(),
                                               GlobManteniment().Indicadors & kInd1024, TemesActius());
    // The minimum is capped at the present size so that setting it does not enlarge the window: a
    // computed height of 620 in a window 580 high gives 580.
    setMinimumSize(std::min(AmpladaFinestraPrincipal(pantalla), width()), std::min(alcada, height()));
}

void TTM61MANTR::ColocaImatgesOperacio()
{
    const int top = MarcGeneral->y() + 8;
    // Zero means that no place was set, and the pictures go 22 pixels right of the frame. With the
    // frame as built that is 16 + 226 + 22 = 264, and the top is 12 + 8 = 20.
    const int left = M61MantBotons->EsquerraImatgeOperacio != 0 ? M61MantBotons->EsquerraImatgeOperacio
                                                                 : MarcGeneral->x() + MarcGeneral->width() + 22;
    ImatgeOperacio->move(left, top);
    ImatgeCampsAfegits->move(left, top);
}

void TTM61MANTR::Distribueix()
{
    // The class name is that of the derived window at run time. For these two the OnResize handler
    // replaces the standard layout, and without a handler nothing is moved.
    const QString classe = QString::fromLatin1(metaObject()->className()).toUpper();
    if (classe == QLatin1String("TPYTRMFF") || classe == QLatin1String("TPYTRMFNF")) {
        if (OnResize)
            OnResize(this);
        return;
    }
    FormResize();
}

// The page control is sized first because the other parts take their measures from it or its
// sheets. TitolFitxer is placed before ColocaPanellImatge, which lines the picture up with the
// title's right edge.
void TTM61MANTR::FormResize()
{
    if (!DefinicioCampsExtra)
        return;
    PageControl->move(4, 2);
    const bool barraHoritzontal = width() < AmpladaMinima;
    // A window 800 wide with a minimum of 986 and no themes gives 986 - 8 = 978, so the sheets run
    // past the window's edge instead of shrinking.
    const int amplada = (barraHoritzontal ? AmpladaMinima : width()) + (TemesActius() ? 2 : 0) - 2 * PageControl->x();
    // What the button bar and the margins leave: 639 - 34 - 2 - 4 = 599. The resize below does not
    // go under 100, however low the window.
    const int alcada = height() - M61MantBotons->height() - PageControl->y() - 4;
    PageControl->resize(amplada, std::max(alcada, 100));
    ColocaGraella();
    // One pixel above the bottom edge: in a window 639 high a bar of 34 starts at 604.
    M61MantBotons->SetBounds(PageControl->x() - (TemesActius() ? 1 : 0), height() - M61MantBotons->height() - 1,
                             PageControl->width(), M61MantBotons->height());
    ColoraFinestra();
    ColocaDescripcionsIMarcs();
    ColocaTitolEdGlo();
    ColocaPanellRelleno();
    TitolFitxer->adjustSize();
    // The right edge of the title mirrors the left margin of the frame: on a sheet 970 wide, a
    // title of 200 and a margin of 16 give 970 - 200 - 16 + 1 = 755.
    TitolFitxer->move(Mant->width() - TitolFitxer->width() - MarcGeneral->x() + 1, TitolFitxer->y());
    // When the frame starts above CODI the title lines up with the frame's top; otherwise it keeps
    // its height.
    if (MarcGeneral->y() < CODI->y())
        TitolFitxer->move(TitolFitxer->x(), MarcGeneral->y() + 2);
    ColocaPanellImatge();
    // The method is called by its name, so the designer's type need not be known here. The direct
    // connection runs it before this returns.
    if (Disseny)
        QMetaObject::invokeMethod(Disseny, "AjustaDisseny", Qt::DirectConnection);
}

void TTM61MANTR::ColocaGraella()
{
    // In this program the grid may have been moved to another parent, and then its place is not
    // this window's to set.
    if (GlobManteniment().NomPrograma == QLatin1String("QUELDA7") && M61DBGrid->parentWidget() != EdGlo)
        return;
    // The height comes from the sheet on show, or from the page control less 24 pixels when there
    // is none. A visible horizontal scroll bar enters the calculation, so the result can change
    // when the bar appears.
    const int alcadaClient = PageControl->currentWidget() ? PageControl->currentWidget()->height() : PageControl->height() - 24;
    const bool barra = M61DBGrid->horizontalScrollBar() && M61DBGrid->horizontalScrollBar()->isVisible();
    M61DBGrid->setGeometry(16, 9, EdGlo->width() - 31, AlcadaGraellaManteniment(alcadaClient, barra));
}

// The frame MarcGeneral is the one source of colours. They are copied again at every FormResize,
// so a changed frame colour reaches the other parts at the next layout.
void TTM61MANTR::ColoraFinestra()
{
    const QColor linia = MarcGeneral->ColorLinia();
    const QColor relleu = MarcGeneral->ColorRelleu();
    for (TM61Descripcio* descripcio : DescripcionsCampsExtra)
        if (descripcio) {
            descripcio->PosaColorVora(linia);
            descripcio->ColorsGlobals = false;
            descripcio->Color = relleu;
            descripcio->update();
        }
    for (TM61Marc* marc : MarcsCampsExtra)
        if (marc) {
            marc->PosaColorMarc(linia);
            marc->PosaColorRelleu(relleu);
        }
    for (QLabel* titol : {TitolFitxer, TitolEdGlo}) {
        QPalette paleta = titol->palette();
        paleta.setColor(QPalette::WindowText, linia);
        titol->setPalette(paleta);
    }
    M61DBGrid->FixedColor = relleu;
    M61DBGrid->PosaColorVoraInterior(relleu);
    M61DBGrid->PosaColorVora(linia);
}

void TTM61MANTR::ColocaDescripcionsIMarcs()
{
    QWidget* activa = PageControl->currentWidget();
    const int ampladaPagina = activa ? activa->width() : PageControl->width() - 8;
    const int alcadaPagina = activa ? activa->height() : PageControl->height() - 26;
    for (int n = 0; n < 3; ++n) {
        TM61Descripcio* descripcio = DescripcionsCampsExtra[size_t(n)];
        TM61Marc* marc = MarcsCampsExtra[size_t(n)];
        // A slot without a description has its frame and box skipped too, since both are placed
        // from the description.
        if (!descripcio)
            continue;
        descripcio->setGeometry(16, 9, ampladaPagina - 32, descripcio->height());
        if (!marc)
            continue;
        // The gap under the description equals the one above it, plus a pixel: with a height of 21
        // at y 9 the frame starts at 21 + 18 + 1 = 40. On a sheet 560 high it is then 560 - 40 -
        // 17 = 503 high.
        const int top = descripcio->height() + 2 * descripcio->y() + 1;
        marc->setGeometry(descripcio->x(), top, descripcio->width() + 1, alcadaPagina - top - (descripcio->x() + 1));
        if (TM61CaixaCampsExtra* caixa = CaixesCampsExtra[size_t(n)]) {
            // The box sits inside the frame's border, lower at the top than at the sides.
            caixa->setGeometry(marc->x() + 2, marc->y() + 10, marc->width() - 5, marc->height() - 13);
            // A last memo of a sheet with more than two controls stretches down to the frame.
            const QList<QWidget*> controls = caixa->Controls();
            if (controls.size() > 2)
                if (auto* memo = qobject_cast<TM61DMemo*>(controls.last()))
                    memo->resize(memo->width(),
                                 std::max(20, MarcCampsAfegits->y() + MarcCampsAfegits->height() - 14 - caixa->y() - memo->y()));
        }
    }
}

void TTM61MANTR::ColocaTitolEdGlo()
{
    if (GlobManteniment().NomPrograma == QLatin1String("QUELDA7"))
        return;
    const int dreta = PageControl->x() + PageControl->width();
    // The width follows the text, so this must run again after each change of the title, as
    // PageControlChange does.
    const int ampladaCaption = TitolEdGlo->fontMetrics().horizontalAdvance(TitolEdGlo->text());
    // The filter mark stands directly left of the title: with the right edge at 1000, a text of
    // 150 and a mark of 20, the mark goes to 829 and the title to 849.
    DBGRIDFILTRADO->move(dreta - ampladaCaption - DBGRIDFILTRADO->width() - 1, TitolEdGlo->y());
    TitolEdGlo->setGeometry(dreta - ampladaCaption - 1, TitolEdGlo->y(), ampladaCaption, TitolEdGlo->height());
}

void TTM61MANTR::ColocaPanellRelleno()
{
    // The panel fills the foot of the sheet when the observations memo does not.
    PanellRellenoPeu->setVisible(!(MemoObservacions && M61MantBotons->CampsExtraActius));
    const int alcada = Mant->height() - MarcGeneral->y() - M61MantBotons->TopMemo - 4;
    // The geometry is set even while the panel is hidden, because the memo takes its height from
    // it below.
    PanellRellenoPeu->setGeometry(MarcGeneral->x(), M61MantBotons->TopMemo, Mant->width() - 2 * MarcGeneral->x(), std::max(alcada, 10));
    if (!MemoObservacions)
        return;
    for (TM61DMemo* memo : Mant->findChildren<TM61DMemo*>(QString(), Qt::FindDirectChildrenOnly))
        if (EsCampObservacions(memo->DataField()))
            memo->resize(memo->width(), PanellRellenoPeu->height());
}

void TTM61MANTR::ColocaPanellImatge()
{
    if (M61MantBotons->OnPosicionaImatge) {
        // The handler gets -1 for both positions and the present size. A position it leaves at -1
        // keeps its old value, so it can move the picture in one direction alone.
        int left = -1, top = -1, amplada = PanellImatge->width(), alcada = PanellImatge->height();
        M61MantBotons->OnPosicionaImatge(left, top, amplada, alcada);
        PanellImatge->setGeometry(left != -1 ? left : PanellImatge->x(), top != -1 ? top : PanellImatge->y(), amplada, alcada);
        return;
    }
    PanellImatge->move(TitolFitxer->x() + TitolFitxer->width() - PanellImatge->width() - 1, PanellImatge->y());
}

bool TTM61MANTR::FormCloseQuery()
{
    return M61MantBotons->PotTancarFinestra();
}

void TTM61MANTR::closeEvent(QCloseEvent* event)
{
    // A window closed for lack of access skips the question, so the button bar cannot hold it
    // open.
    if (!fTancantSenseAcces && !FormCloseQuery()) {
        event->ignore();
        return;
    }
    if (fGraellaPreparada) {
        // Leaving the global-edit sheet took the source from the grid; it is put back for the
        // saving of the columns.
        M61DBGrid->PosaDataSource(DataSource);
        try {
            GravaColumnesGrid(*M61DBGrid, Fitxer(), GlobManteniment().LletraUsuari, false, M61MantBotons->CondicionsGraella, 0,
                              false);
        } catch (const EM72Error&) {
            // The layout is a convenience: a closing never fails for it.
        }
    }
    // The tables' closing handler runs while the window still has its components. An EM72Error
    // from it does not stop the close.
    try {
        if (ControladorTaules->OnTancaTaules)
            ControladorTaules->OnTancaTaules(ControladorTaules);
    } catch (const EM72Error&) {
    }
    TM61MantGF::closeEvent(event);
    // The delete-on-close attribute covers this window and not the MDI frame around it. The
    // deletion is deferred because the frame may be in the middle of its own close, as when
    // TancaFinestra closes it.
    if (auto* marc = qobject_cast<QMdiSubWindow*>(parentWidget()))
        marc->deleteLater();
}

void TTM61MANTR::M61CtrlTaulesObraTaules()
{
    // Another user has opened the tables since the grid was prepared. The columns are saved under
    // the earlier letter, which UsuariGraella still holds, before those of the new user are loaded
    // below.
    if (UsuariGraella != GlobManteniment().LletraUsuari && fGraellaPreparada) {
        try {
            GravaColumnesGrid(*M61DBGrid, Fitxer(), UsuariGraella, false, M61MantBotons->CondicionsGraella, 0, false);
        } catch (const EM72Error&) {
        }
        fGraellaPreparada = false;
    }
    M61MantBotons->ActivaBotons(bEsCodi);
    // Level 3 gives full access, 2 limited access and 0 closes the window. Level 1 leaves both
    // flags false and the window open.
    const int nivell = DonaNivellAccesOperacio(OperacioFinestra);
    M61MantBotons->AccesComplet = nivell == 3;
    M61MantBotons->AccesLimitat = nivell == 2;
    if (nivell == 0) {
        // No access to the window's operation: it goes as its tables open.
        fTancantSenseAcces = true;
        // The close is queued because closing runs the tables' closing handler, which must not
        // happen inside their opening. The flag is set before, so that closeEvent finds it.
        QMetaObject::invokeMethod(this, [this] { TancaFinestra(); }, Qt::QueuedConnection);
        return;
    }
    PanellImatge->hide();
    SuprimirImagen->setEnabled(M61MantBotons->AccesComplet);
    if (TM61Taula* taula = Taula())
        PreparaCampsExtra(QFileInfo(taula->TableName()).completeBaseName());
    const int fitxer = Fitxer();
    // The index is tested first: -1 turned into size_t would be a huge subscript.
    const bool registrats = fitxer >= 0 && GlobManteniment().Fitxers[size_t(fitxer)].Camps
                            && GlobManteniment().Fitxers[size_t(fitxer)].Camps->Nombre() > 0;
    if (M61MantBotons->CampsExtraActius && registrats && !Creant) {
        // With the extra-field sheet on show the sheets are built; otherwise the observations memo
        // goes on the main sheet. The old memo is removed first, so reopening the tables does not
        // leave two.
        if (PageControl->isTabVisible(PageControl->indexOf(HojaCamposAnadidos))) {
            CreaFullesCampsExtra();
        } else {
            EliminaMemoObservacions();
            CreaMemoObservacions();
        }
    }
    // The sheet that was current may now be disabled; Mant takes its place.
    if (PageControl->currentWidget() && !PageControl->currentWidget()->isEnabled())
        PageControl->setCurrentWidget(Mant);
    Creant = false;
    Distribueix();
    if (!EsUsuariSupervisor())
        M61MantBotons->OnCanviarCodi = nullptr;
    // The grid has the source just while its columns are loaded. The detaching stands after the
    // try, so it also happens when the loading throws, and CondicionsGraella then keeps its former
    // value.
    M61DBGrid->PosaDataSource(DataSource);
    try {
        QString condicions;
        bool imatges = false;
        CarregaColumnesGridAmbTitols(*M61DBGrid, fitxer, Taula(), imatges, condicions, 0, false);
        M61MantBotons->CondicionsGraella = condicions;
    } catch (const EM72Error&) {
    }
    M61DBGrid->PosaDataSource(nullptr);
    fTaulesObertes = true;
    // During creation or on another sheet the control may not be visible, and the focus is then
    // left alone.
    if (CODI->isEnabled() && CODI->isVisible())
        CODI->setFocus();
}

void TTM61MANTR::TancaFinestra()
{
    // Inside an MDI area the frame is closed, which passes the close on to this window; closing
    // the content alone would not start from the frame.
    if (auto* marc = qobject_cast<QMdiSubWindow*>(parentWidget()))
        marc->close();
    else
        close();
}

void TTM61MANTR::M61CtrlTaulesTancaTaules()
{
    // Remembers whose columns the grid holds, for the comparison at the next opening.
    UsuariGraella = GlobManteniment().LletraUsuari;
    PageControl->setCurrentWidget(Mant);
    TitolEdGlo->hide();
    DBGRIDFILTRADO->hide();
    fTaulesObertes = false;
    // For this module the boxes of extra fields and the pictures are kept while the tables are
    // closed.
    if (GlobManteniment().CodiModul == QLatin1String("QD"))
        return;
    AlliberaCaixes();
    ImatgeOperacio->hide();
    ImatgeCampsAfegits->hide();
    PanellImatge->hide();
}

// Asked before a change of sheet by tab or paging key; false keeps the present sheet. The
// descriptions are refreshed even when the answer is no.
bool TTM61MANTR::PageControlChanging()
{
    ActualitzaDescripcions();
    TM61Taula* taula = Taula();
    if (!taula || !taula->Active() || (taula->Bof() && taula->Eof()) || taula->IsEmpty())
        return false;
    // A yes drops the marks of an edit in progress, so a caller asks when it is about to switch,
    // not just to find out.
    M61MantBotons->Modificat = false;
    M61MantBotons->EnEdicio = false;
    return true;
}

void TTM61MANTR::PageControlChange()
{
    QWidget* activa = PageControl->currentWidget();
    if (activa)
        setProperty("HelpContext", activa->property("HelpContext"));
    TM61Taula* taula = Taula();
    const bool edGlo = activa == EdGlo;
    if (!edGlo && taula && taula->Active()) {
        // The table gets back the filter it had before the global-edit sheet added the grid's
        // conditions. If the cursor is left at both ends at once, First finds a record again.
        M61DBGrid->AplicaFiltre(*taula, M61MantBotons->FiltreTaula);
        if (taula->Bof() && taula->Eof())
            taula->First();
        M61MantBotons->PosaFiltreTaulaAuxiliar(false);
    }
    if (EsFullaMant(true)) {
        // With a record in view the focus goes to the accept button. Without one, Mant returns to
        // CODI for a code, and another maintenance sheet goes to the control after the button.
        const bool ambRegistre = taula && taula->Active() && taula->State() == TDataSetState::dsBrowse && !taula->Eof();
        if (ambRegistre && !CODI->text().trimmed().isEmpty()) {
            M61MantBotons->ActivaBotons(bPeu);
            if (M61MantBotons->BtnAceptar->isEnabled())
                M61MantBotons->BtnAceptar->setFocus();
        } else if (activa == Mant) {
            if (CODI->isEnabled())
                CODI->setFocus();
        } else if (QWidget* seguent = DonaControlSeguent(PageControl, M61MantBotons->BtnAceptar, true)) {
            seguent->setFocus();
        }
    }
    if (!edGlo) {
        M61DBGrid->PosaDataSource(nullptr);
        RestauraCercaGrid(M61DBGrid);
        TitolEdGlo->hide();
        DBGRIDFILTRADO->hide();
        M61MantBotons->BotoImatgeAnnexos->setVisible(M61MantBotons->ImatgesActives && activa == Mant);
        M61MantBotons->BotoCanviGlobal->hide();
        M61MantBotons->BotoConfig->PosaTipusImatge(tBoto_CampsExtra);
        PosaHintIdioma(M61MantBotons->BotoConfig, kHintConfigCampsExtraMANTR);
    } else if (taula && taula->Active()) {
        // The table's own filter must be read before PosaFiltreGrid adds the grid's conditions, or
        // those would stay behind as if they were its own. An unfiltered table stores an empty
        // text.
        M61MantBotons->FiltreTaula = taula->Filtered() ? taula->Filter() : QString();
        if (taula->Eof())
            taula->First();
        PosaFiltreGrid(M61DBGrid, *taula, M61MantBotons->FiltreTaula, M61MantBotons->CondicionsGraella);
        M61MantBotons->PosaFiltreTaulaAuxiliar(true);
        M61DBGrid->PosaDataSource(DataSource);
        fGraellaPreparada = true;
        // The place is read before ColocaTitolEdGlo moves the title; it is what the end of the
        // last tab is compared with.
        const QRect titol = TitolEdGlo->geometry();
        const int ultimaPestanya = PageControl->tabBar()->tabRect(PageControl->count() - 1).right() + PageControl->x();
        TitolEdGlo->setText(TitolFitxer->text());
        ColocaTitolEdGlo();
        TitolEdGlo->setVisible(ultimaPestanya < titol.left());
        // The mark appears just when there are conditions to switch and the title has room.
        DBGRIDFILTRADO->setVisible(TitolEdGlo->isVisible() && !M61MantBotons->CondicionsGraella.isEmpty());
        M61DBGrid->setFocus();
        M61MantBotons->ActivaBotons(bGlobal);
        M61MantBotons->BotoCanviGlobal->show();
        M61MantBotons->BotoConfig->PosaTipusImatge(tBoto_Config);
        PosaHintIdioma(M61MantBotons->BotoConfig, kHintConfigGraellaMANTR);
    }
    // Several measures come from the current sheet, so the layout is done again after the switch.
    Distribueix();
}

void TTM61MANTR::ActualitzaDescripcions()
{
    TM61Taula* taula = Taula();
    QString text;
    // With a closed table or a blank code the text stays empty, which clears the descriptions of
    // the earlier record.
    if (taula && taula->Active() && !CODI->text().trimmed().isEmpty()) {
        QStringList camps;
        const QStringList noms = taula->FieldNames();
        // At most the first two fields are used; a table with one field gives one, and one with
        // none gives an empty list.
        for (int i = 0; i < std::min<qsizetype>(2, noms.size()); ++i)
            camps << taula->FieldByName(noms.at(i)).AsString();
        text = TextDescripcioRegistre(CODI->text(), TitolFitxer->text(), camps);
    }
    for (TM61Descripcio* descripcio : DescripcionsCampsExtra)
        if (descripcio)
            descripcio->PosaCaption(text);
}

void TTM61MANTR::DataSourceDataChange()
{
    ActualitzaDescripcions();
    M61MantBotons->DibuixaImatge();
    M61MantBotons->MarcaAnnexos();
    TM61Taula* taula = Taula();
    QWidget* activa = PageControl->currentWidget();
    // The global-edit sheet needs its buttons alone; the mark for filled extra fields belongs to
    // the other sheets.
    if (activa == EdGlo) {
        M61MantBotons->ActivaBotons(bGlobal);
        return;
    }
    if (activa != Mant && !EsFullaCampsExtra())
        return;
    bool ambText = false;
    // The mark looks through the boxes of all three sheets, not just the one on show. Text of
    // blanks does not count, and in a state other than browse or insert the mark is hidden.
    if (taula && taula->Active() && (taula->State() == TDataSetState::dsBrowse || taula->State() == TDataSetState::dsInsert))
        for (TM61CaixaCampsExtra* caixa : CaixesCampsExtra)
            if (caixa)
                for (QWidget* control : caixa->Controls()) {
                    if (auto* edit = qobject_cast<TM61DEdit*>(control); edit && !edit->text().trimmed().isEmpty())
                        ambText = true;
                    else if (auto* combo = qobject_cast<TM61DCombo*>(control); combo && !combo->currentText().trimmed().isEmpty())
                        ambText = true;
                    else if (auto* memo = qobject_cast<TM61DMemo*>(control); memo && !memo->toPlainText().trimmed().isEmpty())
                        ambText = true;
                }
    ImatgeCampsAfegits->setVisible(ambText);
}

void TTM61MANTR::M61DBGridColEnter()
{
    M61MantBotons->ActivaBotons(bGlobal);
}

void TTM61MANTR::FormActivate()
{
    TM61Taula* taula = Taula();
    if (!taula || !taula->Active() || taula->State() != TDataSetState::dsBrowse || taula->Eof() || CODI->text().trimmed().isEmpty())
        return;
    // Values changed by other windows appear; the typing in progress stays.
    QWidget* focus = QApplication::focusWidget();
    auto* edit = qobject_cast<TM61Edit*>(focus);
    auto* memo = qobject_cast<TM61Memo*>(focus);
    // The text is kept before the record is read again, because the reading refills the controls
    // from the table.
    const QString text = edit ? edit->Valor() : memo ? memo->toPlainText() : QString();
    const int cursor = edit ? edit->cursorPosition() : memo ? memo->textCursor().position() : 0;
    // Goes to the record the table is already on, which reads it afresh without changing place.
    VesARegistre(*taula, DonaRecNo(*taula));
    if (edit) {
        // The value goes before the caret, since setting a text moves the caret.
        edit->PosaValor(text);
        edit->setCursorPosition(cursor);
    } else if (memo) {
        memo->setPlainText(text);
        QTextCursor c = memo->textCursor();
        c.setPosition(std::min<int>(cursor, int(text.size())));
        memo->setTextCursor(c);
    }
}

void TTM61MANTR::DBGRIDFILTRADOClick()
{
    TM61Taula* taula = Taula();
    if (!taula || !taula->Active())
        return;
    const QString propi = M61MantBotons->FiltreTaula;
    // The table's own filter counts as such in parentheses too: with "ZONA=1" stored, "(ZONA=1)"
    // means the conditions are off, and the click puts them on. A different filter means they are
    // on, and the click takes them off.
    if (taula->Filtered() && taula->Filter() != propi && taula->Filter() != u'(' + propi + u')') {
        M61DBGrid->AplicaFiltre(*taula, propi);
        taula->First();
        M61MantBotons->PosaFiltreTaulaAuxiliar(false);
        ImatgeFiltratEdGlo->hide();
        ImatgeFiltratEdGloGRIS->show();
    } else {
        PosaFiltreGrid(M61DBGrid, *taula, propi, M61MantBotons->CondicionsGraella);
        M61MantBotons->PosaFiltreTaulaAuxiliar(true);
        ImatgeFiltratEdGlo->show();
        ImatgeFiltratEdGloGRIS->hide();
    }
    DBGRIDFILTRADO->show();
}

void TTM61MANTR::ImatgeClick()
{
    M61MantBotons->MostraImatgeAmpliada();
}

void TTM61MANTR::SuprimirImagenClick()
{
    M61MantBotons->SuprimeixImatge();
}

// True tells both F2 paths, the key and the mouse, that the sheet was the global-edit one and the
// button's own click must not follow.
bool TTM61MANTR::OrdenaColumnaActual()
{
    if (PageControl->currentWidget() != EdGlo)
        return false;
    OrdenaPerColumna(M61DBGrid, false, M61DBGrid->SelectedIndex());
    return true;
}

bool TTM61MANTR::CODIDESCPulsaBusca()
{
    if (M61MantBotons->BotoF3->isEnabled())
        M61MantBotons->BotoF3->click();
    // The request counts as handled even when the button is disabled and nothing was opened.
    return true;
}

void TTM61MANTR::VigilaActivacioMarc()
{
    auto* marc = qobject_cast<QMdiSubWindow*>(parentWidget());
    // A repeated change of parent to the same frame must not connect twice, or one activation
    // would reread the record twice.
    if (!marc || marc == fMarcVigilat)
        return;
    fMarcVigilat = marc;
    connect(marc, &QMdiSubWindow::windowStateChanged, this, [this](Qt::WindowStates parAbans, Qt::WindowStates parAra) {
        // Other changes of state, such as maximizing an active frame, do not reread the record;
        // only the step from inactive to active does.
        if (!(parAbans & Qt::WindowActive) && (parAra & Qt::WindowActive))
            FormActivate();
    });
}

void TTM61MANTR::changeEvent(QEvent* event)
{
    // This event comes both on gaining and on losing activation; the test keeps the gain. It
    // covers a return from another top-level window, while the frame's signal covers changes
    // between MDI windows.
    if (event->type() == QEvent::ActivationChange && isActiveWindow())
        FormActivate();
    TM61MantGF::changeEvent(event);
}

void TTM61MANTR::resizeEvent(QResizeEvent* event)
{
    TM61MantGF::resizeEvent(event);
    // Goes through Distribueix and not straight to FormResize, so the windows with their own
    // OnResize keep their layout.
    Distribueix();
}
