/*
 * Shows a window with two framed columns of links, each with a description, and the settings for
 * the automatic update search. Two tables drive the construction: each entry becomes a label and a
 * description stored under the same name, and that name decides what a click does. The constructor
 * ends in FormCreate, which applies the language, enables the links that have somewhere to go and
 * loads the settings; FormResize then computes every position from the text widths. Clicks arrive
 * through eventFilter and go on to a mail hook, a modal window or a web address. The settings are
 * saved when the window is destroyed, and M61GLOB must exist before it is built.
 */
#include "M61SERV.h"

#include "FormTranslation.h"
#include "M61ACER.h"
#include "M61ACT.h"
#include "M61BOTO.Marc.h"
#include "M61BOTO.h"
#include "M61Controls.h"
#include "M61Descr.h"
#include "M61Edit.h"
#include "M61VGLOB.h"
#include "M72.Defs.FuncionsEscriptori.h"
#include "OperationAccess.h"
#include "TM61FDLG.h"
#include "WinPaths.h"
#include "WindowOpening.h"
#include "WindowPlacement.h"
#include "WindowRoutines.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QScreen>
#include <QSpinBox>
#include <QTextEdit>

// The window currently registered, or null. The destructor resets it, so that a later opening does
// not find a destroyed window.
TM61SERVF* FinestraServeisM61 = nullptr;

namespace {

// $EA7500 and $FFEAD5 of the old colours ($BBGGRR).
const QColor kBlauServeis(0x00, 0x75, 0xEA);
// The old notation puts blue first: $FFEAD5 is blue FF, green EA, red D5, while QColor takes red,
// green, blue.
const QColor kRelleuServeis(0xD5, 0xEA, 0xFF);

constexpr int kAmpladaDescripcioServeis = 273;
// Row n starts at 34 + 44n pixels: row 0 at 34 and row 9 at 430.
constexpr int kTopEnllacsServeis = 34;
constexpr int kPasEnllacsServeis = 44;
constexpr int kAmpladaUpDownServeis = 17;

// Nom is both the label's object name and the key under which the link and its description are
// found. TagDescripcio is the number of the language text that fills the description.
struct EnllacServeis {
    const char* Nom;
    int Tag;
    const char* Descripcio;
    int TagDescripcio;
};

// The order here is the order of the rows. LProgramas stays last because the update settings are
// placed directly below it, and FormResize counts on exactly ten entries.
constexpr EnllacServeis kEnllacsClients[] = {
    {"LClaveAcceso", 11128, "TClaveAcceso", 11244},     {"LAssistencia", 11270, "TAssistencia", 11269},
    {"LAssistencia48H", 11212, "TAssistencia48H", 11254}, {"LSuggeriments", 11211, "TSuggeriments", 11250},
    {"LSeminaris", 11204, "TSeminaris", 11221},         {"LAudiovisuals", 11205, "TAudiovisuals", 11222},
    {"LTutorAssist", 11206, "TTutorAssist", 11223},     {"LFAQs", 11218, "TFAQs", 11224},
    {"LPrimerosPasos", 11129, "TPrimerosPasos", 11168}, {"LProgramas", 11127, "TProgramas", 11237},
};
// FormResize sizes this frame for six rows, so a new entry needs that number changed too. Names
// must also differ from those of the other table, as both share the same maps.
constexpr EnllacServeis kEnllacsEines[] = {
    {"LPaginaVeltr", 11122, "TPaginaVeltr", 11219}, {"LNoticies", 11175, "TNoticies", 11220},
    {"LFacebook", 11207, "TFacebook", 11226},       {"LIntraWeb", 11213, "TIntraWeb", 11265},
    {"LInfoPrograma", 11210, "TInfoPrograma", 11266}, {"LDesinstalar", 11208, "TDesinstalar", 11227},
};

// Without global data the result is an empty text, so callers need no check of their own.
QString TexteServeis(int parNumero)
{
    return M61GLOB ? M61GLOB->Texte(parNumero) : QString();
}

// Creates the label without a text; only the number is stored, as its Tag. The font size is in
// pixels, so it does not follow the screen's font scaling.
QLabel* TitolServeis(QWidget* parPare, const char* parNom, int parTag, int parMida)
{
    auto* titol = new QLabel(parPare);
    titol->setObjectName(QString::fromLatin1(parNom));
    titol->setProperty("Tag", parTag);
    QFont lletra(QStringLiteral("Arial"));
    lletra.setPixelSize(parMida);
    lletra.setBold(true);
    titol->setFont(lletra);
    QPalette paleta = titol->palette();
    paleta.setColor(QPalette::WindowText, kBlauServeis);
    titol->setPalette(paleta);
    return titol;
}

}  // namespace

// Shared by all instances and supplied from outside. FormCreate tests it when deciding on the mail
// links, so it has to be set before the window is opened, or those links stay disabled.
std::function<void(const QString&, const QString&, QWidget*)> TM61SERVF::OnObreFinestraCorreu;

TM61SERVF::TM61SERVF(QWidget* parPare)
    : TM61MantGF(parPare), fAdreces(tM72AdrecesFabricant::Llegeix(winpaths::installPath(QStringLiteral("FABRICANTE.INI"))))
{
    setObjectName(QStringLiteral("TM61SERVF"));
    // Closing deletes the window, and this is what leads to the destructor and the saving of the
    // settings.
    setAttribute(Qt::WA_DeleteOnClose);
    setProperty("Tag", 11225);
    setProperty("HelpContext", 19030);
    setWindowTitle(QStringLiteral(" Servicios y Herramientas"));
    FillaMDI = true;
    // The window is still hidden, so Qt holds the resize event back until it is shown. Otherwise
    // FormResize would run before the controls below exist.
    resize(1013, 625);

    Servicios = TitolServeis(this, "Servicios", 11225, 24);
    MarcServeisClientsPAD = new TM61Marc(this);
    MarcServeisClientsPAD->setObjectName(QStringLiteral("MarcServeisClientsPAD"));
    LServeisClientsPAD = TitolServeis(MarcServeisClientsPAD, "LServeisClientsPAD", 11126, 14);
    PanellSerCliPAD = new QWidget(MarcServeisClientsPAD);
    PanellSerCliPAD->setObjectName(QStringLiteral("PanellSerCliPAD"));
    MarcEinesiUtilitats = new TM61Marc(this);
    MarcEinesiUtilitats->setObjectName(QStringLiteral("MarcEinesiUtilitats"));
    LEinesiUtilitats = TitolServeis(MarcEinesiUtilitats, "LEinesiUtilitats", 11209, 14);
    PanellEinesiUtilitats = new QWidget(MarcEinesiUtilitats);
    PanellEinesiUtilitats->setObjectName(QStringLiteral("PanellEinesiUtilitats"));
    int fila = 0;
    for (const EnllacServeis& e : kEnllacsClients)
        CreaEnllac(MarcServeisClientsPAD, e.Nom, e.Tag, PanellSerCliPAD, e.Descripcio, e.TagDescripcio, fila++);
    fila = 0;
    for (const EnllacServeis& e : kEnllacsEines)
        CreaEnllac(MarcEinesiUtilitats, e.Nom, e.Tag, PanellEinesiUtilitats, e.Descripcio, e.TagDescripcio, fila++);

    // The update settings: texts in the panel, the controls over it.
    PanelActualizaciones = new QWidget(MarcServeisClientsPAD);
    PanelActualizaciones->setObjectName(QStringLiteral("PanelActualizaciones"));
    DAutoActualizaciones = CreaDescripcio(PanelActualizaciones, "DAutoActualizaciones", 11177);
    Ldias = CreaDescripcio(PanelActualizaciones, "Ldias", 11178);
    LFechaBusqueda = CreaDescripcio(PanelActualizaciones, "LFechaBusqueda", 11228);
    FechaBusqueda = new TM61Descripcio(PanelActualizaciones);
    FechaBusqueda->setObjectName(QStringLiteral("FechaBusqueda"));
    // A plain sunken box that stands in for the check box when the automatic search is not
    // available; FormCreate shows one or the other.
    BuscarActAutoInactiu = new QFrame(MarcServeisClientsPAD);
    BuscarActAutoInactiu->setObjectName(QStringLiteral("BuscarActAutoInactiu"));
    static_cast<QFrame*>(BuscarActAutoInactiu)->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    static_cast<QFrame*>(BuscarActAutoInactiu)->setLineWidth(2);
    BuscarActAutoInactiu->setAutoFillBackground(true);
    QPalette inactiu = BuscarActAutoInactiu->palette();
    inactiu.setColor(QPalette::Window, palette().color(QPalette::ToolTipBase));
    BuscarActAutoInactiu->setPalette(inactiu);
    BuscarActAutoInactiu->resize(13, 13);
    BuscarActAuto = new TM61CheckBox(MarcServeisClientsPAD);
    BuscarActAuto->setObjectName(QStringLiteral("BuscarActAuto"));
    BuscarActAuto->CheckBoxType = TM61CheckBoxType::cbMark;
    Dias = new TM61Edit(MarcServeisClientsPAD);
    Dias->setObjectName(QStringLiteral("Dias"));
    Dias->PosaEditTipus(TM61TipusEdit::tNumericPositiu);
    Dias->setMaxLength(3);
    Dias->setText(QStringLiteral("7"));
    // The same rule checks whatever is typed, whereas values from the arrows are already kept
    // within the spin box's range.
    Dias->OnValida = [](const QString&, QString& parValor) { return DiasValida(parValor); };
    UDdias = new QSpinBox(MarcServeisClientsPAD);
    UDdias->setObjectName(QStringLiteral("UDdias"));
    UDdias->setRange(kMinimDiesCerca, kMaximDiesCerca);
    UDdias->setValue(7);
    UDdias->setButtonSymbols(QAbstractSpinBox::UpDownArrows);
    UDdias->setFocusPolicy(Qt::NoFocus);
    // Only its arrows show: the day edit beside it holds the value.
    if (auto* text = UDdias->findChild<QLineEdit*>())
        text->hide();
    // Connected after the initial value 7 is set, so building the window does not trigger it. The
    // arrows write into the day edit, whose text is what gets saved.
    connect(UDdias, &QSpinBox::valueChanged, this, [this](int parDies) {
        Dias->setText(QString::number(parDies));
        UDdiasClick();
    });
    BuscarActAuto->OnCheckedChanged = [this](TM61CheckBox*) { BuscarActAutoCheckedChanged(); };

    BotoESC = new TM61BotoSalir(this);
    BotoESC->setObjectName(QStringLiteral("BotoESC"));
    BotoESC->AcceptaFletxes = true;
    connect(BotoESC, &QAbstractButton::clicked, this, &QWidget::close);
    M61CTId1 = new TM61CTId(this);
    M61CTId1->setObjectName(QStringLiteral("M61CTId1"));
    M61CTId1->OnCambiaIdioma = [this](QObject*) { M61CTId1CambiaIdioma(); };
    // Must stay last, because it translates, enables and positions the controls created above.
    FormCreate();
}

// The settings are saved first, while the check box and the day edit still exist; Qt deletes the
// child controls only after this body has run. The shared pointer is cleared only if it refers to
// this window, so another instance's registration is kept.
TM61SERVF::~TM61SERVF()
{
    DesaConfigActualitzacio();
    if (FinestraServeisM61 == this)
        FinestraServeisM61 = nullptr;
}

QTextEdit* TM61SERVF::CreaDescripcio(QWidget* parPare, const char* parNom, int parTag)
{
    auto* descripcio = new QTextEdit(parPare);
    descripcio->setObjectName(QString::fromLatin1(parNom));
    // The text number travels with the control, so a change of language can refill it without
    // going back to the tables.
    descripcio->setProperty("TextDescripcio", parTag);
    descripcio->setReadOnly(true);
    descripcio->setFrameShape(QFrame::NoFrame);
    descripcio->setFocusPolicy(Qt::NoFocus);
    descripcio->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    descripcio->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // With no margin, the text wraps at the full width given to the control, which the height
    // calculation relies on.
    descripcio->document()->setDocumentMargin(0);
    descripcio->setStyleSheet(QStringLiteral("QTextEdit { background: palette(button); }"));
    descripcio->setAttribute(Qt::WA_TransparentForMouseEvents);
    return descripcio;
}

QLabel* TM61SERVF::CreaEnllac(QWidget* parMarc, const char* parNom, int parTag, QWidget* parPanell,
                              const char* parDescripcio, int parTagDescripcio, int parFila)
{
    auto* enllac = new QLabel(parMarc);
    const QString nom = QString::fromLatin1(parNom);
    enllac->setObjectName(nom);
    enllac->setProperty("Tag", parTag);
    // The label and its description carry the same row number, from which FormResize gives them
    // the same top.
    enllac->setProperty("Fila", parFila);
    QFont lletra(QStringLiteral("Arial"));
    lletra.setPixelSize(12);
    lletra.setBold(true);
    enllac->setFont(lletra);
    // A QLabel has no click signal, so its mouse events are caught in this window's eventFilter.
    enllac->installEventFilter(this);
    Enllacos.insert(nom, enllac);
    QTextEdit* descripcio = CreaDescripcio(parPanell, parDescripcio, parTagDescripcio);
    descripcio->setProperty("Fila", parFila);
    Descripcions.insert(nom, descripcio);
    return enllac;
}

// The name must be one from the two tables: both lookups are used without a null check.
void TM61SERVF::PosaEnllacActiu(const QString& parEnllac, bool parActiu)
{
    QLabel* enllac = Enllacos.value(parEnllac);
    enllac->setEnabled(parActiu);
    enllac->setCursor(parActiu ? Qt::PointingHandCursor : Qt::ArrowCursor);
    QPalette paleta = enllac->palette();
    // setColor without a colour group writes all groups, so blue would also remain on a disabled
    // label. The grey therefore has to be written explicitly.
    paleta.setColor(QPalette::WindowText, parActiu ? kBlauServeis : palette().color(QPalette::Disabled, QPalette::WindowText));
    enllac->setPalette(paleta);
    Descripcions.value(parEnllac)->setEnabled(parActiu);
}

void TM61SERVF::FormCreate()
{
    TM61MantGF::FormCreate();
    AjustaFinestraAreaPrincipal(this);
    // Its width stays the main window's; its height never below the rule's.
    const tM61Pantalla pantalla = DonaPantallaM61();
    setFixedWidth(AmpladaFinestraPrincipal(pantalla));
    const QScreen* monitor = screen() ? screen() : QGuiApplication::primaryScreen();
    // A screen more than 800 pixels high gives a minimum of 681: 1080 does, while 768 uses the
    // value of the common rule.
    setMinimumHeight(monitor && monitor->geometry().height() > 800 ? 681 : AlcadaFinestraFilla(pantalla));
    const TM61GLOB& glob = *M61GLOB;
    // The page name must be known before the web links are tested below, since AdrecaEnllac builds
    // several addresses from it.
    CarpetaIdioma = DonaCarpetaIdiomaWeb(glob.CodiIdioma);
    NomPaginaProgramaWeb = NomPaginaPrograma(glob.NomPrograma);
    if (M61GLOB->Idioma)
        PosaIdioma(*M61GLOB->Idioma, this);
    else
        M61CTId1CambiaIdioma();
    if (windowTitle().trimmed().isEmpty())
        setWindowTitle(QStringLiteral(" Servicios y Herramientas"));

    const TM61EstatServeis estat =
        DonaEstatServeis(M61GLOB->NomInstalador, DonaNivellAccesOperacio(10262), EsAnyActualitzable());
    PosaEnllacActiu(QStringLiteral("LClaveAcceso"), estat.AssistenciaRemota);
    // A mail link needs both the hook and an address from the maker's file; with either missing it
    // is disabled.
    for (const char* correu : {"LAssistencia", "LAssistencia48H", "LSuggeriments"})
        PosaEnllacActiu(QString::fromLatin1(correu),
                        OnObreFinestraCorreu && !AdrecaCorreuEnllac(QString::fromLatin1(correu)).isEmpty());
    // The same function supplies the address for this test and for the click, so a link listed
    // here is enabled only if there is an address to open.
    for (const char* web : {"LSeminaris", "LAudiovisuals", "LTutorAssist", "LFAQs", "LPrimerosPasos", "LPaginaVeltr",
                            "LNoticies", "LFacebook", "LIntraWeb"})
        PosaEnllacActiu(QString::fromLatin1(web), !AdrecaEnllac(QString::fromLatin1(web)).isEmpty());
    PosaEnllacActiu(QStringLiteral("LInfoPrograma"), true);
    // The updater is a Windows program of the maker.
    PosaEnllacActiu(QStringLiteral("LProgramas"), false);
    PosaEnllacActiu(QStringLiteral("LDesinstalar"), estat.Desinstalar);

    M61ConfigActualitzacio config;
    LlegeixConfigActualitzacio(config);
    PanelActualizaciones->setAutoFillBackground(true);
    PanelActualizaciones->setAttribute(Qt::WA_TransparentForMouseEvents);
    BuscarActAuto->setEnabled(estat.CercaAutomatica);
    // When the search is not available, the stored values are not loaded and the controls keep
    // those set by the constructor.
    if (estat.CercaAutomatica) {
        BuscarActAuto->SetChecked(config.CercaAutomatica);
        // Without the blocker, loading the value would act like a click on the arrows, rewriting
        // the day edit and asking for the focus. The spin box gets the days limited to its range,
        // while the edit shows the number as stored.
        const QSignalBlocker bloqueig(UDdias);
        UDdias->setValue(std::clamp<int>(config.DiesCerca, kMinimDiesCerca, kMaximDiesCerca));
        Dias->setText(QString::number(config.DiesCerca));
        if (config.DataUltimaCercaValida)
            FechaBusqueda->PosaCaption(m61::DataATexteDDMMAAAA(config.DataUltimaCerca));
    }
    for (QWidget* text : {static_cast<QWidget*>(DAutoActualizaciones), static_cast<QWidget*>(Ldias),
                          static_cast<QWidget*>(LFechaBusqueda)})
        text->setEnabled(estat.CercaAutomatica);
    // Called directly because the check box may not have changed above, and the day controls must
    // match its state in any case.
    BuscarActAutoCheckedChanged();

    for (TM61Marc* marc : {MarcServeisClientsPAD, MarcEinesiUtilitats}) {
        marc->PosaColorMarc(kBlauServeis);
        marc->PosaColorRelleu(kRelleuServeis);
    }
    BuscarActAutoInactiu->setVisible(!BuscarActAuto->isEnabled());
    BuscarActAuto->setVisible(BuscarActAuto->isEnabled());
    FormResize();
}

void TM61SERVF::M61CTId1CambiaIdioma()
{
    Servicios->setText(windowTitle().trimmed().isEmpty() ? TexteServeis(11225).trimmed() : windowTitle().trimmed());
    // The order matters: the text is formatted and the wrapping width set before the height is
    // read, because the height depends on the number of wrapped lines. The extra 2 pixels are
    // added to the whole height.
    const auto omple = [](QTextEdit* parText, const QString& parContingut, int parAmplada) {
        parText->clear();
        parText->append(parContingut);
        AplicaFormatMissatge(parText, parAmplada);
        parText->setFixedWidth(parAmplada);
        parText->document()->setTextWidth(parAmplada);
        parText->setFixedHeight(int(parText->document()->size().height()) + 2);
    };
    for (auto i = Descripcions.cbegin(); i != Descripcions.cend(); ++i) {
        QString text = TexteServeis(i.value()->property("TextDescripcio").toInt());
        // These two descriptions end with the program's name. It is added with its marks before
        // omple runs, so that AplicaFormatMissatge handles them with the rest of the text.
        if (i.key() == QLatin1String("LInfoPrograma") || i.key() == QLatin1String("LDesinstalar"))
            text += QStringLiteral("{b}") + (M61GLOB ? M61GLOB->NomPrograma : QString()) + QStringLiteral("{n}");
        omple(i.value(), text, kAmpladaDescripcioServeis);
    }
    // The widths 36 and 186 are tied to FormResize, which places neighbouring controls by them.
    omple(DAutoActualizaciones, TexteServeis(11177), 213);
    omple(Ldias, TexteServeis(11178), 36);
    omple(LFechaBusqueda, TexteServeis(11228), 186);
    FormResize();
}

void TM61SERVF::ColocaPanellEines()
{
    // QRect's right() is the last pixel inside, hence the 1, followed by a 14-pixel gap. A link at
    // x 15 and 100 wide ends at 114, and the panel starts at 129.
    PanellEinesiUtilitats->move(Enllacos.value(QStringLiteral("LInfoPrograma"))->geometry().right() + 1 + 14, 0);
}

void TM61SERVF::ColocaPanells()
{
    // Each label is sized to its current text plus 2 pixels. This comes before the panels are
    // moved, because their position depends on the width of a link.
    for (QLabel* enllac : Enllacos)
        enllac->resize(enllac->fontMetrics().horizontalAdvance(enllac->text()) + 2, enllac->sizeHint().height());
    for (QLabel* titol : {Servicios, LServeisClientsPAD, LEinesiUtilitats})
        titol->resize(titol->fontMetrics().horizontalAdvance(titol->text()) + 2, titol->sizeHint().height());
    PanellSerCliPAD->move(Enllacos.value(QStringLiteral("LFAQs"))->geometry().right() + 1 + 14, 0);
    ColocaPanellEines();
}

// Everything is computed again from the texts and the window width, so it can be called at any
// time after construction, and it runs after a language change as well as after a resize.
void TM61SERVF::FormResize()
{
    const int dreta = width() - 22;
    ColocaPanells();
    // Links and their descriptions, row by row, in each frame.
    for (auto i = Enllacos.cbegin(); i != Enllacos.cend(); ++i) {
        const int fila = i.value()->property("Fila").toInt();
        const int top = kTopEnllacsServeis + fila * kPasEnllacsServeis;
        // The panels start at y 0 in their frames, so the same top puts a link and its description
        // on one line.
        i.value()->move(15, top);
        Descripcions.value(i.key())->move(0, top);
    }
    for (QWidget* panell : {PanellSerCliPAD, PanellEinesiUtilitats})
        panell->resize(kAmpladaDescripcioServeis, panell->parentWidget()->height());
    LServeisClientsPAD->move(12, 8);
    LEinesiUtilitats->move(12, 8);

    // The update settings below the update link.
    const int topPanell = kTopEnllacsServeis + 10 * kPasEnllacsServeis;
    // topPanell is 34 + 10 * 44 = 474, just under the ten client rows. Another client link would
    // need the 10 changed.
    PanelActualizaciones->setGeometry(PanellSerCliPAD->x(), topPanell, 310, 52);
    DAutoActualizaciones->move(20, 3);
    LFechaBusqueda->move(20, 29);
    FechaBusqueda->setGeometry(LFechaBusqueda->x() + 186 + 2, 26, 62, 20);
    // The date field starts at 20 + 186 + 2 = 208 and is 62 wide, so this is 270. The day text
    // then starts at 274 and, being 36 wide, ends exactly at the panel's width of 310.
    const int finalData = FechaBusqueda->geometry().right() + 1;
    Ldias->move(finalData + 4, 3);
    const int xPanell = PanelActualizaciones->x();
    const int topDias = PanelActualizaciones->y() + Ldias->y() - 2;
    // The day edit and its arrows belong to the frame and not to the panel, so the panel's
    // position is added. The arrows end level with the date field: 270 - 17 = 253, with the edit
    // from 221 to 253.
    UDdias->setGeometry(xPanell + finalData - kAmpladaUpDownServeis, topDias, kAmpladaUpDownServeis, 20);
    Dias->setGeometry(UDdias->x() - 32, topDias, 32, 20);
    BuscarActAuto->setGeometry(xPanell, PanelActualizaciones->y() + 3, 16, 16);
    BuscarActAutoInactiu->move(xPanell + 1, PanelActualizaciones->y() + 4);

    // The frame must hold the wider of the descriptions and the update panel, plus a 12-pixel
    // border.
    const int ampladaClients = std::max(PanellSerCliPAD->x() + kAmpladaDescripcioServeis, PanelActualizaciones->geometry().right() + 1) + 12;
    MarcServeisClientsPAD->setGeometry(12, 12, ampladaClients, topPanell + PanelActualizaciones->height() + 12);
    const int ampladaEines = PanellEinesiUtilitats->x() + kAmpladaDescripcioServeis + 12;
    Servicios->move(dreta - Servicios->width(), MarcServeisClientsPAD->y() + 2);
    // Placed from the right edge and below the title, so its position depends on the title having
    // been moved first. The height covers six rows: 34 + 6 * 44 + 8 = 306.
    MarcEinesiUtilitats->setGeometry(dreta - ampladaEines, Servicios->geometry().bottom() + 16, ampladaEines,
                                     kTopEnllacsServeis + 6 * kPasEnllacsServeis + 8);
    ColocaBotons({BotoESC});
}

// An empty result means that the link has no web page of its own or that its address is not
// configured.
QString TM61SERVF::AdrecaEnllac(const QString& parEnllac) const
{
    const int idioma = M61GLOB ? M61GLOB->CodiIdioma : 1;
    const QString& web = fAdreces.Web;
    if (parEnllac == QLatin1String("LSeminaris"))
        return AdrecaPagina(web, idioma, QStringLiteral("seminarios_gratuitos_veltrona_online.php"));
    if (parEnllac == QLatin1String("LAudiovisuals"))
        return AdrecaPagina(web, idioma, QStringLiteral("audiovisuales_seminarios_web.html"));
    if (parEnllac == QLatin1String("LTutorAssist"))
        return AdrecaPagina(web, idioma, QStringLiteral("tutoriales_asistentes_") + NomPaginaProgramaWeb + QStringLiteral(".php"));
    if (parEnllac == QLatin1String("LFAQs"))
        return AdrecaPagina(web, idioma,
                            QStringLiteral("preguntas_frecuentes_faqs_") + NomPaginaProgramaWeb + QStringLiteral(".php"));
    if (parEnllac == QLatin1String("LPrimerosPasos"))
        return AdrecaPagina(web, idioma,
                            QStringLiteral("audiovisuales_primeros_pasos_") + NomPaginaProgramaWeb + QStringLiteral(".php"));
    if (parEnllac == QLatin1String("LNoticies"))
        return AdrecaPagina(web, idioma, QStringLiteral("noticias_boletines_veltrona_flash.html"));
    // Language 2 uses its own address when the maker's file has one, and otherwise the general
    // one.
    if (parEnllac == QLatin1String("LPaginaVeltr"))
        return idioma == 2 && !fAdreces.WebCatala.isEmpty() ? fAdreces.WebCatala : web;
    if (parEnllac == QLatin1String("LFacebook"))
        return fAdreces.XarxaSocial;
    if (parEnllac == QLatin1String("LIntraWeb"))
        return AdrecaIntraWeb(web, idioma);
    return QString();
}

// Empty for any link that is not a mail link, and EnllacClick uses this to tell the two kinds
// apart.
QString TM61SERVF::AdrecaCorreuEnllac(const QString& parEnllac) const
{
    if (parEnllac == QLatin1String("LAssistencia"))
        return fAdreces.EMailSuport;
    if (parEnllac == QLatin1String("LAssistencia48H"))
        return fAdreces.EMailSuport48;
    if (parEnllac == QLatin1String("LSuggeriments"))
        return fAdreces.EMailSuggeriments;
    return QString();
}

void TM61SERVF::EnllacClick(const QString& parEnllac)
{
    const QLabel* enllac = Enllacos.value(parEnllac);
    if (!enllac || !enllac->isEnabled())
        return;
    if (const QString correu = AdrecaCorreuEnllac(parEnllac); !correu.isEmpty()) {
        // A question (11217) to either support address; a suggestion (11216) to its own.
        const int assumpte = parEnllac == QLatin1String("LSuggeriments") ? 11216 : 11217;
        // Tested again because the hook is shared and may have changed since the links were
        // enabled. The return follows in either case, so a mail link never reaches the web branch.
        if (OnObreFinestraCorreu)
            OnObreFinestraCorreu(correu, TexteServeis(assumpte), this);
        return;
    }
    if (parEnllac == QLatin1String("LInfoPrograma")) {
        TM61ACERF* informacio = nullptr;
        ExecutaFinestraModal(informacio, NumOperacio);
        return;
    }
    ObreAdrecaWeb(AdrecaEnllac(parEnllac));
}

// A ticked box that is disabled does not count: the day controls need both conditions.
void TM61SERVF::BuscarActAutoCheckedChanged()
{
    const bool actiu = BuscarActAuto->Checked() && BuscarActAuto->isEnabled();
    Dias->setEnabled(actiu);
    UDdias->setEnabled(actiu);
}

void TM61SERVF::UDdiasClick()
{
    // The arrows do not take the focus themselves, so it is passed to the edit that holds the
    // value, but only when that edit can accept it.
    if (Dias->isEnabled() && Dias->isVisible())
        Dias->setFocus(Qt::OtherFocusReason);
}

void TM61SERVF::DesaConfigActualitzacio()
{
    // Settings a user could not change are not written back.
    if (!BuscarActAuto->isEnabled())
        return;
    M61ConfigActualitzacio config;
    // The stored settings are read first and only two fields are replaced, so others, such as the
    // date of the last search, are written back as they were.
    LlegeixConfigActualitzacio(config);
    config.CercaAutomatica = BuscarActAuto->Checked();
    config.DiesCerca = DiesCercaADesar(Dias->text());
    GravaConfigActualitzacio(config);
}

void TM61SERVF::resizeEvent(QResizeEvent* event)
{
    TM61MantGF::resizeEvent(event);
    FormResize();
}

void TM61SERVF::closeEvent(QCloseEvent* event)
{
    TM61MantGF::closeEvent(event);
    // The base class may refuse the close, and in that case the window stays open and the shared
    // reference is left alone.
    if (event->isAccepted())
        RegistraReferenciaFinestra(FinestraServeisM61);
}

bool TM61SERVF::eventFilter(QObject* parObjecte, QEvent* event)
{
    if (event->type() == QEvent::MouseButtonRelease) {
        auto* enllac = qobject_cast<QLabel*>(parObjecte);
        // The label must be the very one stored under its name, so labels that are not links are
        // passed on to the base class. A handled release is consumed here.
        if (enllac && Enllacos.value(enllac->objectName()) == enllac) {
            EnllacClick(enllac->objectName());
            return true;
        }
    }
    return TM61MantGF::eventFilter(parObjecte, event);
}

void ObreServeisM61(int parOperacio)
{
    MostraFinestraMDI(FinestraServeisM61, parOperacio);
}
