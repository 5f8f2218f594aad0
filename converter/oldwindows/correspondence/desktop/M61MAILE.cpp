// TM61MAILEF, the correspondence window: frame, creation, embedding of the mail window, button
// states, page change, layout and closing (unit M61MAILE).

#include "M61MAILE.h"

#include "CorrespondencePreview.h"
#include "M61MAILT.h"
#include "MailSpool.h"
#include "PrintQueueFiles.h"

#include "FormTranslation.h"
#include "M61BOTO.Marc.h"
#include "M61BOTO.h"
#include "M61CTTAU.h"
#include "M61DBGrid.h"
#include "M61DataSource.h"
#include "M61Descr.h"
#include "M61Edit.h"
#include "M61PagCt.h"
#include "M61TAULA.h"
#include "M61VGLOB.h"
#include "WindowOpening.h"
#include "WindowPlacement.h"
#include "WindowRoutines.h"

#include "M72.Defs.Constants.Colors.h"

#include <QApplication>
#include <QCloseEvent>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QSplitter>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

// Builds and runs the correspondence window, which has three pages (documents, sending, spool
// status) above one row of buttons. The constructor creates the controls, opens the spool table,
// embeds the mail window in the sending page and moves some of that window's controls into the
// shared row. A page change runs through M61PagecontrolChange, which resets sorting and search,
// recomputes the buttons and moves the focus. Button states follow one path: DadesBotons gathers
// the facts, CalculaBotonsPagina decides and AplicaEstatBotons applies the result. Layout and
// button updates do nothing until FinestraCorreu is set, so the mail window has to be embedded
// before either can take effect.
TM61MAILEF* M61MAILEF = nullptr;
// Shared by all instances: while it is true, closeEvent refuses to close the window.
bool TM61MAILEF::Omplint = false;
std::function<QWidget*(TM61MAILEF&, QWidget*)> TM61MAILEF::OnCreaPreviewSpool;
std::function<void(TM61MAILEF&, QWidget*)> TM61MAILEF::OnMostraRegistrePreview;
std::function<void(TM61MAILEF&, bool, const QString&)> TM61MAILEF::OnLlistatSpool;
// Read once, while the controls are being created, so it has to be set before a window is
// constructed. If it is empty, PanellArchivos stays null and the documents tab is disabled.
std::function<TPaginaArchivosCorreu*(TM61MAILEF&, QWidget*)> TM61MAILEF::OnCreaPaginaArchivos;

namespace {

constexpr int kOperacioCorrespondencia = 10232;
// The design size is the starting size, and its width is also the upper limit for the minimum
// width set in the constructor.
constexpr int kAmpladaDisseny = 1013;
constexpr int kAlcadaDisseny = 625;

// Makes a two-line button for the bottom row. A parTag of 0 leaves the Tag property unset, which
// later reads back as 0. FormResize narrows these buttons from 102 to 97 pixels under NORDIX7.
TM61Boto2Lin* CreaBoto2LinMAILE(QWidget* parPare, const char* parNom, const QString& parCaption, const QString& parLletra,
                                int parTag)
{
    auto* boto = new TM61Boto2Lin(parPare);
    boto->setObjectName(QString::fromLatin1(parNom));
    boto->PosaCaption2Lin(parCaption);
    boto->PosaCaptionLlGran(parLletra);
    boto->resize(102, 34);
    if (parTag)
        boto->setProperty("Tag", parTag);
    return boto;
}

// Makes a button without giving it a size: FormResize gives most of these 34 x 34, while PRG and
// MBR are sized by CreaBotons because the layout just moves them.
template <class T>
T* CreaBotoMAILE(QWidget* parPare, const char* parNom, int parTag)
{
    auto* boto = new T(parPare);
    boto->setObjectName(QString::fromLatin1(parNom));
    if (parTag)
        boto->setProperty("Tag", parTag);
    return boto;
}

// Changes a hint when there is a text number, it differs from the button's Tag and a language is
// loaded. A parText of 0 therefore means "leave the hint as it is".
void PosaHintBotoMAILE(QAbstractButton* parBoto, int parText)
{
    if (parText && parBoto->property("Tag").toInt() != parText && M61GLOB && M61GLOB->Idioma)
        PosaHintIdioma(parBoto, parText);
}

}  // namespace

// The order of the steps matters. The controls come first, then the spool table, which decides
// whether the status page is enabled, then the mail window, and last the page signal and the first
// page. Connecting the signal earlier would let M61PagecontrolChange run with FinestraCorreu still
// null, and it uses that pointer without a check on the sending page.
TM61MAILEF::TM61MAILEF(QWidget* parPare) : TM61MantGF(parPare), TaulaSpooler(std::make_unique<TM61Taula>())
{
    setObjectName(QStringLiteral("TM61MAILEF"));
    // An accepted close also destroys the window, so the destructor has to clear the global
    // pointer.
    setAttribute(Qt::WA_DeleteOnClose);
    setProperty("Tag", 1300);
    setProperty("HelpContext", 16400);
    setWindowTitle(QStringLiteral(" Correspondencia"));
    FillaMDI = true;
    resize(kAmpladaDisseny, kAlcadaDisseny);
    CreaControls();
    FormCreate();
    // The minimum width is the smaller of 1013 and the main window's width: if that is 900, the
    // minimum is 900. AjustaMarcAAreaMDI may lower it again once the frame is known.
    setMinimumSize(std::min(kAmpladaDisseny, AmpladaFinestraPrincipal(DonaPantallaM61())), 470);

    // The spool page is there only when the spool folder is set and its table opens there.
    TaulaSpooler->Name = QStringLiteral("TaulaSpooler");
    // The conditions stop at the first failure, so a true result also means that M61GLOB exists
    // and the table is open. ObrePaginaInicial relies on this when it reads M61GLOB without a
    // check.
    fEstatDisponible = M61GLOB && !M61GLOB->CarpetaSpooler.trimmed().isEmpty()
                       && ObreTaulaSpool(*TaulaSpooler, M61GLOB->CarpetaSpooler, false, false) && TaulaSpooler->Active();
    // The field is looked up only in an open table; without the status page the answer is simply
    // false.
    fTeEmailC = fEstatDisponible && TaulaSpooler->DonaCampMotor(QStringLiteral("S_EMAILC"));
    TabEstado->setEnabled(fEstatDisponible);
    M61Pagecontrol->setTabEnabled(kPaginaEstado, fEstatDisponible);
    CreaCampsSpool();
    M61Pagecontrol->setCurrentIndex(fEstatDisponible ? kPaginaEstado : kPaginaEnvio);
    M61Pagecontrol->setCurrentIndex(kPaginaEnvio);
    ColumnaOrdreSpool = 0;
    ModeBotonsAnterior = kModeBotonsPagina;
    AjustaFinestraAreaPrincipal(this);
    // Translation runs before the mail window is embedded, so it works on this window's own
    // controls.
    if (M61GLOB && M61GLOB->Idioma)
        PosaIdioma(*M61GLOB->Idioma, this);
    // Text 1300 is also the mail window's caption: this window keeps its own.
    setWindowTitle(QStringLiteral(" Correspondencia"));

    // Everything below needs the embedded window: the key filters have to reach its controls, and
    // ActivaBotonsPagina and FormResize return at once without it.
    IncrustaFinestraCorreu();
    InstallaPrevisualitzacioTecles();
    ActivaBotonsPagina(kModeBotonsPagina);
    connect(M61Pagecontrol, &QTabWidget::currentChanged, this, [this] { M61PagecontrolChange(); });
    ObrePaginaInicial();
    FormResize();
}

// TaulaSpooler is a member and is destroyed right after this body, whereas the grid and data
// source are child objects that the base class deletes later.
TM61MAILEF::~TM61MAILEF()
{
    Timer1->stop();
    // The grid and its source let go of the table before it goes (it is freed before them).
    GridEstat->PosaDataSource(nullptr);
    DataSourceSpooler->PosaDataSet(nullptr);
    if (TaulaSpooler) {
        // The callback captures this window, so it is removed before dropping the index and
        // closing the table can move the cursor and call back into a window being destroyed.
        TaulaSpooler->AfterScroll = nullptr;
        if (TaulaSpooler->Active()) {
            EsborraIndexTemporal(*TaulaSpooler);
            TaulaSpooler->Close();
        }
    }
    // The global is cleared only if it still points here, so a pointer to another instance
    // survives.
    if (M61MAILEF == this)
        M61MAILEF = nullptr;
}

// Creates the controls from the outside in: the pages have to exist before CreaPaginaEstat can
// fill TabEstado. The documents page hook receives this window before the status page, the buttons
// and the mail window have been created, so it cannot use them yet.
void TM61MAILEF::CreaControls()
{
    ControladorTaules = new M61CtrlTaules(this);
    ControladorTaules->setObjectName(QStringLiteral("M61CtrlTaules"));
    // The mail window's tables open and close with this window's.
    ControladorTaules->OnObraTaules = [this](QObject*) {
        if (FinestraCorreu && FinestraCorreu->CtrlTaules)
            FinestraCorreu->CtrlTaules->ObreTaulesFormulari();
    };
    ControladorTaules->OnTancaTaules = [this](QObject*) {
        if (FinestraCorreu && FinestraCorreu->CtrlTaules)
            FinestraCorreu->CtrlTaules->TancaTaulesFormulari();
    };
    M61CTId1 = new TM61CTId(this);
    // Restores what the language change affects here: the fixed window title and up to five grid
    // headings. Heading texts are numbered from 1351, so column 2 takes text 1353. The smaller of
    // the column count and 5 ends the loop, so a grid with fewer columns is fine.
    M61CTId1->OnCambiaIdioma = [this](QObject*) {
        if (!M61GLOB)
            return;
        setWindowTitle(QStringLiteral(" Correspondencia"));
        for (int columna = 0; columna < GridEstat->Columns().Count() && columna < 5; ++columna)
            GridEstat->Columns()[columna].Title.Caption = TexteSenseHintM61(1351 + columna);
        GridEstat->Columns().Actualitza();
    };
    Timer1 = new QTimer(this);
    // Ten seconds between ticks. The timer is started by ObrePaginaInicial, and only when the
    // status page is available.
    Timer1->setInterval(10000);
    connect(Timer1, &QTimer::timeout, this, [this] { Timer1Timer(); });

    M61Pagecontrol = new tM72Pagecontrol(this);
    M61Pagecontrol->setObjectName(QStringLiteral("M61Pagecontrol"));
    M61Pagecontrol->setFocusPolicy(Qt::NoFocus);
    TabArchivos = new QWidget();
    TabArchivos->setObjectName(QStringLiteral("TabArchivos"));
    TabArchivos->setProperty("Tag", 1387);
    TabArchivos->setProperty("HelpContext", 16500);
    TabEnvio = new QWidget();
    TabEnvio->setObjectName(QStringLiteral("TabEnvio"));
    TabEnvio->setProperty("Tag", 1399);
    TabEnvio->setProperty("HelpContext", 16600);
    TabEstado = new QWidget();
    TabEstado->setObjectName(QStringLiteral("TabEstado"));
    TabEstado->setProperty("Tag", 1351);
    TabEstado->setProperty("HelpContext", 16700);
    // The tabs have to be added in the order of the TPaginaCorreu values, because PaginaActiva
    // turns the tab index straight into a page and the help contexts are looked up by it.
    M61Pagecontrol->addTab(TabArchivos, QStringLiteral("Archivos"));
    M61Pagecontrol->addTab(TabEnvio, QStringLiteral("Envío"));
    M61Pagecontrol->addTab(TabEstado, QStringLiteral("Estado"));
    // The documents page comes with its own unit; until then its tab cannot be chosen.
    PanellArchivos = OnCreaPaginaArchivos ? OnCreaPaginaArchivos(*this, TabArchivos) : nullptr;
    M61Pagecontrol->setTabEnabled(kPaginaArchivos, PanellArchivos != nullptr);

    CreaPaginaEstat();
    CreaBotons();
}

// Creates the row's buttons and connects their clicks. Their positions are left to FormResize and
// ColocaFinestraCorreu, and their visibility to ActivaBotonsPagina.
void TM61MAILEF::CreaBotons()
{
    Reenviar = CreaBoto2LinMAILE(this, "Reenviar", QStringLiteral("Reenviar"), QStringLiteral("R"), 1373);
    EnviosSerie = CreaBoto2LinMAILE(this, "EnviosSerie", QStringLiteral("Envíos en#Serie"), QStringLiteral("S"), 1370);
    Cancelar = CreaBoto2LinMAILE(this, "Cancelar", QStringLiteral("Cancelar"), QStringLiteral("C"), 1372);
    RectificaryEnviar = CreaBoto2LinMAILE(this, "RectificaryEnviar", QStringLiteral("Rectificar#y Enviar"), QStringLiteral("E"), 1375);
    // Tag 0 means no text number is attached, so the Catalan caption given here is the starting
    // one.
    TotsMissatges = CreaBoto2LinMAILE(this, "TotsMissatges", QStringLiteral("Tots els#Missatges"), QStringLiteral("T"), 0);
    Detalle = CreaBoto2LinMAILE(this, "Detalle", QStringLiteral("Detalle"), QStringLiteral("D"), 1374);
    BotoPRG = CreaBotoMAILE<QToolButton>(this, "BotoPRG", 338);
    BotoPRG->setText(QStringLiteral("PRG"));
    BotoPRG->resize(34, 34);
    BotoMBR = CreaBotoMAILE<QToolButton>(this, "BotoMBR", 117);
    BotoMBR->setText(QStringLiteral("MBR"));
    BotoMBR->resize(34, 34);
    BotoF1 = CreaBotoMAILE<TM61BotoF1>(this, "BotoF1", 157);
    BotoF2 = CreaBotoMAILE<TM61BotoF2>(this, "BotoF2", 143);
    BotoF3 = CreaBotoMAILE<TM61BotoF3>(this, "BotoF3", 1325);
    // This state lasts until a computed button state carries an enabled value for F3, since
    // AplicaEstatBotons leaves the button alone when there is none.
    BotoF3->setEnabled(false);
    BotoF4 = CreaBotoMAILE<TM61BotoF4>(this, "BotoF4", 140);
    BotoINS = CreaBotoMAILE<TM61BotoINS>(this, "BotoINS", 1348);
    BotoDEL = CreaBotoMAILE<TM61BotoDEL>(this, "BotoDEL", 163);
    BotoINI = CreaBotoMAILE<TM61BotoINI>(this, "BotoINI", 169);
    BotoFIN = CreaBotoMAILE<TM61BotoFIN>(this, "BotoFIN", 132);
    Aceptar = CreaBotoMAILE<TM61BotoAceptar>(this, "Aceptar", 0);
    Aceptar->setText(QStringLiteral("OK"));
    Sortir = CreaBotoMAILE<TM61BotoSalir>(this, "Sortir", 166);

    connect(Reenviar, &QToolButton::clicked, this, [this] { ReenviaRegistre(); });
    connect(EnviosSerie, &QToolButton::clicked, this, [this] { EnviosSerieClick(); });
    connect(Cancelar, &QToolButton::clicked, this, [this] { CancelaRegistre(); });
    connect(RectificaryEnviar, &QToolButton::clicked, this, [this] { RectificaMissatge(); });
    connect(TotsMissatges, &QToolButton::clicked, this, [this] { TotsMissatgesClick(); });
    connect(Detalle, &QToolButton::clicked, this, [this] { DetalleClick(); });
    connect(BotoMBR, &QToolButton::clicked, this, [this] { BotoMBRClick(); });
    connect(BotoPRG, &QToolButton::clicked, this, [this] { BotoPRGClick(); });
    connect(BotoF2, &QToolButton::clicked, this, [this] { BotoF2Click(); });
    connect(BotoF3, &QToolButton::clicked, this, [this] { BotoF3Click(); });
    connect(BotoF4, &QToolButton::clicked, this, [this] { BotoF4Click(); });
    connect(BotoINS, &QToolButton::clicked, this, [this] { BotoINSClick(); });
    connect(BotoDEL, &QToolButton::clicked, this, [this] { BotoDELClick(); });
    connect(BotoINI, &QToolButton::clicked, this, [this] { BotoINIClick(); });
    connect(BotoFIN, &QToolButton::clicked, this, [this] { BotoFINClick(); });
    connect(Aceptar, &QPushButton::clicked, this, [this] { AceptarClick(); });
    connect(Sortir, &QPushButton::clicked, this, [this] { SortirClick(); });
    // InstallaPrevisualitzacioTecles later installs the same filter on these two again. Qt
    // replaces an earlier installation of the same filter object, so events are not filtered
    // twice.
    for (QWidget* boto : {static_cast<QWidget*>(Aceptar), static_cast<QWidget*>(Sortir)})
        boto->installEventFilter(this);
}

// Builds the status page as a vertical splitter, with the list and its two descriptions above and
// a preview panel below that starts hidden.
void TM61MAILEF::CreaPaginaEstat()
{
    SplitterSpool = new QSplitter(Qt::Vertical, TabEstado);
    SplitterSpool->setObjectName(QStringLiteral("SplitterSpool"));
    // Dragging the divider cannot fold a panel away, so the preview keeps its minimum height of
    // 150 while it is shown.
    SplitterSpool->setChildrenCollapsible(false);
    PanellLlistaSpool = new QWidget(SplitterSpool);
    PanellLlistaSpool->setObjectName(QStringLiteral("PanellLlistaSpool"));
    PanellPreviewSpool = new QWidget(SplitterSpool);
    PanellPreviewSpool->setObjectName(QStringLiteral("PanellPreviewSpool"));
    PanellPreviewSpool->setMinimumHeight(150);
    PanellPreviewSpool->hide();
    SplitterSpool->addWidget(PanellLlistaSpool);
    SplitterSpool->addWidget(PanellPreviewSpool);
    // Moving the divider changes the height of the list panel, so the grid and the descriptions
    // under it have to be placed again.
    connect(SplitterSpool, &QSplitter::splitterMoved, this, [this] { ColocaPaginaEstat(); });

    DataSourceSpooler = new TM61DataSource(this);
    DataSourceSpooler->setObjectName(QStringLiteral("DataSourceSpooler"));
    GridEstat = new TM61DBGrid(PanellLlistaSpool);
    GridEstat->setObjectName(QStringLiteral("GridEstat"));
    GridEstat->move(8, 8);
    GridEstat->ReadOnly = true;
    GridEstat->DeixaMarcar = true;
    GridEstat->PermetOrdenar = true;
    GridEstat->PosaOptions(dgTitles | dgColLines | dgRowLines | dgRowSelect | dgAlwaysShowSelection | dgMultiSelect);
    GridEstat->PosaColorVora(ColorDeBGR(0x000000));
    GridEstat->PosaColorVoraInterior(ColorDeBGR(0xDDDDDD));
    GridEstat->FixedColor = ColorDeBGR(0xDDDDDD);
    // There is no sideways scrolling; ColocaPaginaEstat has the last column adjusted after each
    // change of width instead.
    GridEstat->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    GridEstat->installEventFilter(this);

    LPersona = new QLabel(QStringLiteral("Persona"), PanellLlistaSpool);
    LPersona->setObjectName(QStringLiteral("LPersona"));
    LPersona->setProperty("Tag", 1377);
    DescPersona = new TM61Descripcio(PanellLlistaSpool);
    DescPersona->setObjectName(QStringLiteral("DescPersona"));
    DescPersona->Alignment = Qt::AlignLeft | Qt::AlignVCenter;
    LAsunto = new QLabel(QStringLiteral("&Asunto"), PanellLlistaSpool);
    LAsunto->setObjectName(QStringLiteral("LAsunto"));
    LAsunto->setProperty("Tag", 1378);
    DescAsunto = new TM61Descripcio(PanellLlistaSpool);
    DescAsunto->setObjectName(QStringLiteral("DescAsunto"));
    DescAsunto->Alignment = Qt::AlignLeft | Qt::AlignVCenter;
    // The "&" in the label makes Alt+A a shortcut that passes the focus to its buddy.
    LAsunto->setBuddy(DescAsunto);

    // A child of the grid's viewport, so its position is in the same coordinates as the grid's
    // cells and it is clipped to the cell area. It stays hidden until it is needed.
    EditFax = new TM61Edit(GridEstat->viewport());
    EditFax->setObjectName(QStringLiteral("EditFax"));
    EditFax->setMaxLength(60);
    QPalette blanc = EditFax->palette();
    blanc.setColor(QPalette::Base, Qt::white);
    EditFax->setPalette(blanc);
    EditFax->hide();
    EditFax->installEventFilter(this);
}

// Turns the mail window into a plain child of the sending page and merges its button row with this
// one. FinestraCorreu is null while the mail window's constructor runs, so calls back to
// ActivaBotonsPagina or FormResize during that time return at once.
void TM61MAILEF::IncrustaFinestraCorreu()
{
    FinestraCorreu = new TM61MAILTF(this, TabEnvio);
    FinestraCorreu->setObjectName(QStringLiteral("FinestraCorreu"));
    // With the plain widget flag it is drawn inside TabEnvio and not as a window of its own.
    // Changing the flags hides a widget, hence the show() at the end.
    FinestraCorreu->setWindowFlags(Qt::Widget);
    FinestraCorreu->move(0, 0);
    FinestraCorreu->resize(width(), TabEnvio->height());
    if (FinestraCorreu->M61Bevel1)
        FinestraCorreu->M61Bevel1->hide();
    FinestraCorreu->MostraImpressora();
    setWindowIcon(FinestraCorreu->windowIcon());
    FinestraCorreu->Aceptar->setFocusPolicy(Qt::NoFocus);
    // Its own bottom row is out of sight: this window's buttons stand for it.
    for (QWidget* boto : {static_cast<QWidget*>(FinestraCorreu->BotoF1), static_cast<QWidget*>(FinestraCorreu->BotoF2),
                          static_cast<QWidget*>(FinestraCorreu->BotoF3), static_cast<QWidget*>(FinestraCorreu->BotoINI),
                          static_cast<QWidget*>(FinestraCorreu->M61BotoINS1), static_cast<QWidget*>(FinestraCorreu->M61BotoDEL),
                          static_cast<QWidget*>(FinestraCorreu->Aceptar), static_cast<QWidget*>(FinestraCorreu->Sortir)})
        if (boto)
            boto->move(boto->x(), 10000);
    // Its FIN, printer frame, medium and series buttons and its configure button join this
    // window's row.
    for (QWidget* control : {static_cast<QWidget*>(FinestraCorreu->BotoFIN), static_cast<QWidget*>(FinestraCorreu->MarcImpressores),
                             static_cast<QWidget*>(FinestraCorreu->CorreuFax), static_cast<QWidget*>(FinestraCorreu->EnviosSerie),
                             static_cast<QWidget*>(FinestraCorreu->BotoConfigurar)})
        if (control) {
            // Qt hides a widget when its parent changes, so it has to be shown again. From here on
            // its coordinates are relative to this window, and ColocaFinestraCorreu places it.
            control->setParent(this);
            control->show();
        }
    FinestraCorreu->CanviaMitja(FinestraCorreu->Medi);
    FinestraCorreu->ActivaControls(21);
    FinestraCorreu->show();
}

// Key events go to the focused control, so this window has to filter each control to see them
// first. findChildren goes down through all levels and so includes the embedded mail window, but
// controls created after this call are not covered.
void TM61MAILEF::InstallaPrevisualitzacioTecles()
{
    for (QWidget* control : findChildren<QWidget*>())
        control->installEventFilter(this);
}

// Picks the first page and connects the spool table to the grid. Without the status page it goes
// straight to the sending page, and neither the timer nor the table connections are set up.
void TM61MAILEF::ObrePaginaInicial()
{
    const bool nordix = M61GLOB && M61GLOB->NomPrograma == QLatin1String("NORDIX7");
    TotsMissatges->setVisible(nordix);
    if (!fEstatDisponible) {
        MostraPagina(kPaginaEnvio);
        return;
    }
    Timer1->start();
    // Supervisors start with all users' messages, other users without them.
    TotsUsuaris = true;
    EnviamentsEnSerie = false;
    if (!EsUsuariSupervisor())
        TotsUsuaris = false;
    EsborraTemporalsCua();
    EsborraTemporalsCuaC();
    // The page is chosen before the grid and AfterScroll are attached, so cursor moves made while
    // choosing reach neither of them.
    const TPaginaInicialSpool pagina = TriaPaginaInicialSpool(*TaulaSpooler, M61GLOB->LletraUsuari);
    DataSourceSpooler->PosaDataSet(TaulaSpooler.get());
    GridEstat->PosaDataSource(DataSourceSpooler);
    TaulaSpooler->AfterScroll = [this](TM61Taula&) { TaulaSpoolerAfterScroll(); };
    PosaGrupSpool(pagina.EnSerie);
    MostraPagina(pagina.Estat ? kPaginaEstado : kPaginaEnvio);
}

// ---- Pages

TM61MAILEF::TPaginaCorreu TM61MAILEF::PaginaActiva() const
{
    // While the window is being built (the mail window asks early) the sending page.
    if (!M61Pagecontrol)
        return kPaginaEnvio;
    // An index of -1, which Qt returns when no tab is current, becomes 0.
    return TPaginaCorreu(std::clamp(M61Pagecontrol->currentIndex(), 0, 2));
}

// Qt sends no currentChanged when the index stays the same, so the page change is then run by
// hand. This happens at opening: the constructor has already selected the sending page, and
// showing it again must still set up its buttons and focus.
void TM61MAILEF::MostraPagina(TPaginaCorreu parPagina)
{
    if (M61Pagecontrol->currentIndex() == parPagina) {
        M61PagecontrolChange();
        return;
    }
    M61Pagecontrol->setCurrentIndex(parPagina);
}

bool TM61MAILEF::EstatDisponible() const
{
    return fEstatDisponible;
}

// Runs on each page change, and also when MostraPagina asks for the current page. It drops the
// chosen sort column and any running search, refreshes the table and the grid, and sets the
// buttons, help context and focus for the new page.
void TM61MAILEF::M61PagecontrolChange()
{
    ColumnaOrdreSpool = 0;
    AplicaOrdreSpool();
    BotoF3->PosaTipusImatge(tBoto_F3);
    ModeCerca = false;
    if (PanellArchivos)
        PanellArchivos->AcabaCerca();
    // The buttons are updated before the layout because FormResize skips hidden ones; the old
    // order would leave gaps or overlaps.
    ActivaBotonsPagina(ModeBotons);
    FormResize();
    RestauraCercaGrid(GridEstat);
    if (TaulaSpooler->Active()) {
        TaulaSpooler->Refresh();
        GridEstat->Refresca();
    }
    // Puts the row back into page mode and stores that mode in ModeBotons, which the documents
    // page reads again below.
    ActivaBotonsPagina(kModeBotonsPagina);
    const TPaginaCorreu pagina = PaginaActiva();
    static constexpr int kContextPagina[] = {16500, 16600, 16700};
    setProperty("HelpContext", kContextPagina[pagina]);
    // The sending page uses texts 1370 and 1371, the other two 1488 and 1489, and the higher
    // number of each pair stands for series mode. On the status page with series mode on, the text
    // is 1489.
    const int textSerie = pagina == kPaginaEnvio ? (EnviamentsEnSerie ? 1371 : 1370) : (EnviamentsEnSerie ? 1489 : 1488);
    PosaHintBotoMAILE(EnviosSerie, textSerie);
    switch (pagina) {
    case kPaginaArchivos:
        if (PanellArchivos) {
            // PrimeraVisita is called as long as no documents are loaded, so it can run on more
            // than one visit.
            if (!DocumentsCarregats)
                PanellArchivos->PrimeraVisita();
            PanellArchivos->Enfoca();
            ActivaBotonsPagina(ModeBotons);
        }
        break;
    case kPaginaEnvio:
        // isVisible is also false while a parent is hidden, so during construction, before the
        // window is shown, the focus goes to NumGrup.
        if (FinestraCorreu->Numero && FinestraCorreu->Numero->isEnabled() && FinestraCorreu->Numero->isVisible())
            FinestraCorreu->Numero->setFocus();
        else if (FinestraCorreu->NumGrup)
            FinestraCorreu->NumGrup->setFocus();
        break;
    case kPaginaEstado:
        GridEstat->setFocus();
        break;
    }
}

// ---- Button states

TDadesBotonsCorreu TM61MAILEF::DadesBotons(quint8 parMode) const
{
    TDadesBotonsCorreu d;
    d.Pagina = PaginaActiva();
    d.Mode = parMode;
    d.ModeGuardat = ModeBotons;
    d.LlistaCarregada = DocumentsCarregats;
    if (PanellArchivos)
        PanellArchivos->OmpleDadesBotons(d);
    d.MitjaCorreu = FinestraCorreu ? FinestraCorreu->Medi : 0;
    d.ModeCorreu = FinestraCorreu ? FinestraCorreu->CodiFocus : 0;
    d.CarpetaSpool = M61GLOB && !M61GLOB->CarpetaSpooler.trimmed().isEmpty();
    TM61Taula& taula = *TaulaSpooler;
    // A closed table, an empty one and a cursor past the last row all count as an empty list. The
    // status field is read only when there is a current row.
    d.LlistaBuida = !taula.Active() || taula.IsEmpty() || taula.Eof();
    if (!d.LlistaBuida)
        d.Estat = taula.FieldByName(QStringLiteral("S_ESTADO")).AsString();
    d.FaxActiu = M61FaxSpoolActiu;
    d.ProgramaNordix = M61GLOB && M61GLOB->NomPrograma == QLatin1String("NORDIX7");
    return d;
}

// Applies a computed state to the buttons. Visibility is set each time, but a missing Enabled
// value keeps the button's present state and a Hint of 0 keeps its hint.
void TM61MAILEF::AplicaEstatBotons(const TEstatBotonsCorreu& e)
{
    auto aplica = [](QAbstractButton* parBoto, const TEstatBotoCorreu& parEstat) {
        parBoto->setVisible(parEstat.Visible);
        if (parEstat.Enabled)
            parBoto->setEnabled(*parEstat.Enabled);
        PosaHintBotoMAILE(parBoto, parEstat.Hint);
    };
    aplica(Reenviar, e.Reenviar);
    aplica(EnviosSerie, e.EnviosSerie);
    aplica(Cancelar, e.Cancelar);
    aplica(RectificaryEnviar, e.RectificaryEnviar);
    aplica(TotsMissatges, e.TotsMissatges);
    aplica(Detalle, e.Detalle);
    // A text number of 0, or one equal to the button's Tag, changes nothing. If the translation is
    // empty, the present caption is kept so that the button does not go blank.
    if (e.TextDetalle && Detalle->property("Tag").toInt() != e.TextDetalle && M61GLOB) {
        Detalle->PosaCaption2Lin(TexteSenseHintM61(e.TextDetalle).isEmpty() ? Detalle->Caption2Lin() : TexteSenseHintM61(e.TextDetalle));
        PosaHintIdioma(Detalle, e.TextDetalle);
    }
    aplica(BotoPRG, e.PRG);
    aplica(BotoMBR, e.MBR);
    aplica(BotoF1, e.F1);
    aplica(BotoF2, e.F2);
    aplica(BotoF3, e.F3);
    aplica(BotoF4, e.F4);
    aplica(BotoINS, e.INS);
    aplica(BotoDEL, e.DEL);
    aplica(BotoINI, e.INI);
    aplica(BotoFIN, e.FIN);
    aplica(Aceptar, e.OK);
    aplica(Sortir, e.SAL);
    Aceptar->SetDibuixEnfocat(e.GlifsOK ? tBoto_INT_Pantalla : tCap);
    Aceptar->SetDibuixDesEnfocat(e.GlifsOK ? tBoto_INT_PantallaEnfocat : tCap);
}

// Recomputes the row for parMode and then adjusts the controls borrowed from the mail window. A
// nested call returns before anything is stored, so the mode it asked for is dropped and the outer
// one stands.
void TM61MAILEF::ActivaBotonsPagina(quint8 parMode)
{
    // The mail window recomputes its own buttons from here and asks back: its answer stands.
    if (fActivantBotons || !FinestraCorreu)
        return;
    fActivantBotons = true;
    const TPaginaCorreu pagina = PaginaActiva();
    AplicaEstatBotons(CalculaBotonsPagina(DadesBotons(parMode)));
    if (FinestraCorreu->BotoConfigurar) {
        FinestraCorreu->BotoConfigurar->show();
        FinestraCorreu->BotoConfigurar->setEnabled(true);
    }
    // What follows overrides the computed state. The FIN button from the mail window and this
    // window's own are never shown together: one is visible on the sending page, the other on the
    // remaining two.
    const bool envio = pagina == kPaginaEnvio;
    if (FinestraCorreu->BotoFIN)
        FinestraCorreu->BotoFIN->setVisible(envio);
    // On "Envío" the mail window's FIN stands where this window's is.
    BotoFIN->setVisible(!envio);
    if (FinestraCorreu->CorreuFax)
        FinestraCorreu->CorreuFax->setVisible(envio);
    if (FinestraCorreu->EnviosSerie)
        FinestraCorreu->EnviosSerie->setVisible(envio);
    if (FinestraCorreu->MarcImpressores)
        FinestraCorreu->MarcImpressores->setVisible(pagina != kPaginaEstado);
    if (envio)
        FinestraCorreu->ActivaControls(FinestraCorreu->CodiFocus);
    // The old mode is kept in ModeBotonsAnterior before it is replaced; swapping these two lines
    // would make both hold the new mode.
    ModeBotonsAnterior = ModeBotons;
    ModeBotons = parMode;
    fActivantBotons = false;
}

// Brings the button in line with the letterhead setting of the mail window's printer
// configuration. If the picture cannot be loaded, the icon is cleared so that the one for the
// opposite state does not remain.
void TM61MAILEF::ActualitzaBotoMembret()
{
    if (!FinestraCorreu)
        return;
    const bool membret = FinestraCorreu->ConfiguracioImpressora.Definicio.Membret;
    if (!CarregaBitmapDeRecurs(BotoMBR, membret ? QStringLiteral("BOTOTAMPO") : QStringLiteral("BOTOTAMPOBLANC")))
        BotoMBR->setIcon(QIcon());
    BotoMBR->setCheckable(true);
    // A checkable button switches itself on a click, so its checked state is set from the setting
    // to keep the two in step.
    BotoMBR->setChecked(membret);
}

void TM61MAILEF::BotoMBRClick()
{
    if (!FinestraCorreu)
        return;
    // A reference, so the switch changes the mail window's own configuration; the printer display
    // and the button are then updated from it.
    bool& membret = FinestraCorreu->ConfiguracioImpressora.Definicio.Membret;
    membret = !membret;
    FinestraCorreu->MostraImpressora();
    ActualitzaBotoMembret();
}

// ---- Layout

void TM61MAILEF::FormResize()
{
    if (!FinestraCorreu)
        return;
    // The page control over the row of buttons, the buttons from the right edge leftwards (a gap
    // before F4); the two-line buttons follow from the left (ColocaFinestraCorreu). The window's
    // own size is used, as an MDI child's (the framework's routine measures the top window).
    const int top = height() - 34 - 4;
    // With the design size of 1013 x 625, top is 587 and the page control gets 1005 x 583. The
    // height never drops below 100.
    M61Pagecontrol->setGeometry(4, 2, width() - 8, std::max(100, top - 2 - 2));
    // At a width of 1013 the cursor starts at 1007, which puts Sortir at 973 and Aceptar at 939.
    // With all the buttons present INS stands at 803, and the 16-pixel gap puts F4 at 753.
    int cursor = width() - 6;
    // Hidden buttons take no space. isHidden reports a button's own hidden flag, unlike isVisible,
    // so the row can be laid out before the window itself is shown.
    for (QAbstractButton* boto : {static_cast<QAbstractButton*>(Sortir), static_cast<QAbstractButton*>(Aceptar),
                                  static_cast<QAbstractButton*>(BotoFIN), static_cast<QAbstractButton*>(BotoINI),
                                  static_cast<QAbstractButton*>(BotoDEL), static_cast<QAbstractButton*>(BotoINS),
                                  static_cast<QAbstractButton*>(BotoF4), static_cast<QAbstractButton*>(BotoF3),
                                  static_cast<QAbstractButton*>(BotoF2), static_cast<QAbstractButton*>(BotoF1)}) {
        // FIN keeps its place on "Envío", where the mail window's stands.
        if (boto->isHidden() && boto != BotoFIN)
            continue;
        if (boto == BotoF4)
            cursor -= 16;
        cursor -= 34;
        boto->setGeometry(cursor, top, 34, 34);
    }
    if (M61GLOB && M61GLOB->NomPrograma == QLatin1String("NORDIX7"))
        for (TM61Boto2Lin* boto : {Reenviar, EnviosSerie, Cancelar, RectificaryEnviar, TotsMissatges, Detalle})
            boto->resize(97, boto->height());
    // ColocaFinestraCorreu comes last because it takes the row's top from Sortir and places other
    // controls beside F1 and over FIN, all positioned above.
    ColocaPaginaEstat();
    ColocaFinestraCorreu();
}

// Places the list, with the two descriptions on one line under it. The splitter is sized first
// because the other measurements come from the list panel's resulting size.
void TM61MAILEF::ColocaPaginaEstat()
{
    SplitterSpool->setGeometry(0, 0, TabEstado->width(), TabEstado->height());
    const int alcada = PanellLlistaSpool->height();
    const int ample = PanellLlistaSpool->width();
    const int descripcions = alcada - 16 - 21;
    LPersona->move(8, descripcions + 2);
    // The label's width depends on the translated text, so it is adjusted before the next control
    // is placed beside it.
    LPersona->adjustSize();
    DescPersona->setGeometry(LPersona->x() + LPersona->width() + 6, descripcions, 300, 21);
    LAsunto->move(DescPersona->x() + DescPersona->width() + 16, descripcions + 2);
    LAsunto->adjustSize();
    const int esquerraAsunto = LAsunto->x() + LAsunto->width() + 6;
    DescAsunto->setGeometry(esquerraAsunto, descripcions, std::max(40, ample - 16 - esquerraAsunto), 21);
    // The height is rounded down to whole steps of 20 plus 4. With a panel height of 400 and the
    // grid at y 8, (400 - 8 - 60) / 20 gives 16, so the grid is 324 high. The minimum of 44 is two
    // steps plus 4.
    GridEstat->resize(TabEstado->width() - 2 * GridEstat->x() + 1, std::max(44, (alcada - GridEstat->y() - 60) / 20 * 20 + 4));
    GridEstat->AjustaUltimaColumna();
}

// Fills the left part of the row, working rightwards from PRG. It needs FinestraCorreu to exist
// and Sortir, F1 and FIN to be in place already, so FormResize calls it at the end.
void TM61MAILEF::ColocaFinestraCorreu()
{
    const TPaginaCorreu pagina = PaginaActiva();
    const int top = Sortir->y();
    // The mail window lays itself out first; then the controls it lent to this row take their
    // places here.
    FinestraCorreu->setGeometry(0, 0, TabEnvio->width(), TabEnvio->height());
    FinestraCorreu->FormResize();
    BotoPRG->move(8, top);
    BotoMBR->move(BotoF1->x() - 17 - BotoMBR->width(), top);
    int x = BotoPRG->x();
    if (QWidget* configurar = FinestraCorreu->BotoConfigurar) {
        // On the status page the configure button takes PRG's own place at 8; on the others it
        // stands right after it, at 42.
        configurar->move(pagina == kPaginaEstado ? BotoPRG->x() : BotoPRG->x() + BotoPRG->width(), top);
        configurar->raise();
        x = configurar->x() + configurar->width();
        if (QWidget* marc = FinestraCorreu->MarcImpressores) {
            // Room for the printer's name and paper beside their labels, and its quality.
            marc->setGeometry(x + 19, top - 1, 312, 36);
            marc->raise();
            int esquerraBoto = marc->x() + marc->width() + 19;
            for (QWidget* boto : {static_cast<QWidget*>(FinestraCorreu->CorreuFax), static_cast<QWidget*>(FinestraCorreu->EnviosSerie)})
                if (boto) {
                    boto->move(esquerraBoto, top);
                    boto->raise();
                    esquerraBoto += boto->width();
                }
        }
    }
    // The visible two-line buttons stand side by side from here, and a hidden one leaves no gap.
    int cursor = x + 16;
    for (TM61Boto2Lin* boto : {Reenviar, RectificaryEnviar, Cancelar, EnviosSerie})
        if (!boto->isHidden()) {
            boto->move(cursor, top);
            cursor += boto->width();
        }
    if (pagina == kPaginaArchivos && FinestraCorreu->MarcImpressores)
        Detalle->move(FinestraCorreu->MarcImpressores->x() + FinestraCorreu->MarcImpressores->width() + 16, top);
    else
        Detalle->move(EnviosSerie->isHidden() ? cursor : EnviosSerie->x() + EnviosSerie->width(), top);
    TotsMissatges->move(Detalle->x() + Detalle->width(), top);

    if (QWidget* fin = FinestraCorreu->BotoFIN) {
        // The mail window's FIN covers this window's FIN exactly, which is why FormResize reserves
        // that place even while the button is hidden.
        fin->setGeometry(BotoFIN->geometry());
        fin->raise();
    }
    // On a narrow window the letterhead button gives way to the mail window's series button.
    if (QWidget* serie = FinestraCorreu->EnviosSerie; serie && serie->isVisible() && BotoMBR->geometry().intersects(serie->geometry()))
        BotoMBR->move(serie->geometry().right() + 2, top);
}

void TM61MAILEF::resizeEvent(QResizeEvent* event)
{
    TM61MantGF::resizeEvent(event);
    // With the preview open, each resize divides the page in half again, whatever the divider's
    // position was. The second size is the remainder, so an odd height loses no pixel: 583 gives
    // 291 and 292.
    if (PaginaActiva() == kPaginaEstado && PanellPreviewSpool->isVisible())
        SplitterSpool->setSizes({TabEstado->height() / 2, TabEstado->height() - TabEstado->height() / 2});
    FormResize();
}

void TM61MAILEF::showEvent(QShowEvent* event)
{
    TM61MantGF::showEvent(event);
    // The opening places the frame after showing it.
    if (!fMarcAjustat)
        QTimer::singleShot(0, this, [this] { AjustaMarcAAreaMDI(); });
    ActualitzaBotoMembret();
    FormResize();
}

// The first time it shows, the window's frame is kept inside the main window's work area (the
// main form's usable height does not leave room for the frame's own caption).
void TM61MAILEF::AjustaMarcAAreaMDI()
{
    auto* marc = qobject_cast<QMdiSubWindow*>(parentWidget());
    // Without an MDI frame the flag stays false, so the next show tries again.
    if (fMarcAjustat || !marc || !marc->mdiArea())
        return;
    fMarcAjustat = true;
    const QSize area = marc->mdiArea()->viewport()->size();
    // Shrinks the frame to the work area but never enlarges it.
    const int amplada = std::min(marc->width(), area.width());
    const int alcada = std::min(marc->height(), area.height());
    if (amplada != marc->width() || alcada != marc->height()) {
        // The minimum is lowered first so that it fits the narrower frame. A frame of 1029 around
        // a window of 1013 has 16 pixels of border, so in an area 980 wide the minimum width
        // becomes 964.
        setMinimumSize(std::min(minimumWidth(), amplada - (marc->width() - width())), std::min(minimumHeight(), 470));
        // The frame is moved left or up only as far as needed to fit, and its position never
        // becomes negative.
        marc->setGeometry(std::max(0, std::min(marc->x(), area.width() - amplada)), std::max(0, std::min(marc->y(), area.height() - alcada)),
                          amplada, alcada);
    }
}

// ---- Closing

void TM61MAILEF::closeEvent(QCloseEvent* event)
{
    // Not while the mail window is being filled by another window, nor while the message preview
    // draws a page (the message report lets window messages through meanwhile).
    auto* preview = qobject_cast<tW20PreviewCorrespondencia*>(fPreview);
    if (Omplint || (preview && preview->Renderitzant)) {
        event->ignore();
        return;
    }
    Timer1->stop();
    TM61MantGF::closeEvent(event);
    // The base class may refuse the close, so the documents page is told, and the window reference
    // registered, only once the event has been accepted.
    if (event->isAccepted() && PanellArchivos && DocumentsCarregats)
        PanellArchivos->TancaFinestra();
    if (event->isAccepted() && M61GLOB)
        RegistraReferenciaFinestra(M61MAILEF);
}

// Opens the window through the global M61MAILEF, which the destructor sets back to null when that
// instance goes.
void ObreFinestraCorrespondencia()
{
    MostraFinestraMDI(M61MAILEF, kOperacioCorrespondencia);
}
