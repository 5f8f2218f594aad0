// TM61CSDPF, the old data utilities window: its panels, progress texts, marks, the disk estimate
// and the entry points of backups and restores; and the duplicate reminder.

#include "M61CSDP.h"

#include "BackupArchive.h"
#include "BackupDestinations.h"
#include "BackupState.h"
#include "CompanyFiles.h"
#include "M72.Defs.Errors.h"
#include "DataServer.h"
#include "DriveListLogic.h"
#include "FormTranslation.h"
#include "M61BOTO.Marc.h"
#include "M61BOTO.h"
#include "M61CDRW.h"
#include "M61CMDSK.h"
#include "M61CSDP.Regles.h"
#include "M61Controls.h"
#include "M61Edit.h"
#include "M61SGRID.h"
#include "M61TAULA.h"
#include "M61VGLOB.h"
#include "M72.Defs.Constants.Colors.h"
#include "OldMessages.h"
#include "OldUtilities.h"
#include "OperationsLog.h"
#include "TM61FDLG.h"
#include "WindowPlacement.h"
#include "WindowRoutines.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QEventLoop>
#include <QFileIconProvider>
#include <QFileInfo>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QIODevice>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPainter>
#include <QProgressBar>
#include <QRadioButton>
#include <QScreen>
#include <QScopeGuard>
#include <QShowEvent>
#include <QTimer>
#include <QWidget>

namespace {

// Values of the Tag property that main-menu actions carry; the menu is searched by them and the
// window's icon is taken from one.
constexpr int kTagMenuCopiesCSDP = 9605;
constexpr int kTagFerDuplicatCSDP = 10202;
constexpr int kTagFerCopiaCSDP = 10203;
constexpr int kTextDuplicatEndarrerit = 514;
constexpr int kTextTitolTancar = 515;
constexpr int kTextSortirPrograma = 516;
constexpr int kTextTitolCanviEmpresa = 517;

// The title numbers have a second use: PosaTitols stores the current one in the window's Tag
// property, and message boxes opened during a copy or restore receive it.
constexpr int kTextTitolCopiaCSDP = 1112;
constexpr int kTextTitolDuplicatCSDP = 580;
constexpr int kTextTitolComunicacionsCSDP = 65200;
constexpr int kTextProcesCopiaCSDP = 520;
constexpr int kTextProcesDuplicatCSDP = 510;
constexpr int kTextProcesRecCopiaCSDP = 500;
constexpr int kTextProcesRecDuplicatCSDP = 560;
constexpr int kTextDuplicatDeCSDP = 518;
constexpr int kTextEmpresaSeleccionadaCSDP = 525;
constexpr int kTextTotesEmpresesCSDP = 526;
constexpr int kTextQueldaEmpresaCSDP = 530;
constexpr int kTextQueldaTotesCSDP = 531;
constexpr int kTextTotsTotesCSDP = 533;
constexpr int kTextTotsEmpresaCSDP = 534;
constexpr int kTextNumeroFitxerCSDP = 541;
constexpr int kTextMidesCSDP = 542;
constexpr int kTextTempsCSDP = 543;
constexpr int kTextEmpresaProcesCSDP = 546;
constexpr int kTextCalculantCSDP = 523;
constexpr int kTextAcabatCSDP = 570;
constexpr int kTextFallitCSDP = 571;
constexpr int kTextMarcarCSDP = 617;
constexpr int kTextDesmarcarCSDP = 618;
constexpr int kTextEmpresaCSDP = 11822;
constexpr int kTextLabEmpresaCSDP = 562;
constexpr int kTextLabEmpresaQueldaCSDP = 25605;
constexpr int kContextAjudaCopiaCSDP = 16200;
constexpr int kContextAjudaDuplicatCSDP = 16100;
constexpr int kMissatgeActualitzaOpcionsCSDP = 1068;
// Colours with blue in the high byte and red in the low one, so they must pass through ColorCSDP
// before Qt uses them.
const quint32 kColorTitolCSDP = 0xEA7500;
const quint32 kColorFonsCSDP = 0xFFE9D5;

QAction* AccioAmbTagCSDP(const QList<QAction*>& parAccions, int parTag)
{
    // The first match wins. An action without a Tag property reads as 0, so 0 cannot be used to
    // look for one.
    for (QAction* accio : parAccions)
        if (accio->property("Tag").toInt() == parTag)
            return accio;
    return nullptr;
}

// The make-duplicate command of the main menu, when both it and its menu are there and enabled.
QAction* AccioFerDuplicat()
{
    QWidget* principal = FinestraPrincipalM61();
    if (!principal)
        return nullptr;
    QAction* copies = AccioAmbTagCSDP(principal->findChildren<QAction*>(), kTagMenuCopiesCSDP);
    if (!copies || !copies->isEnabled() || !copies->menu())
        return nullptr;
    // Children of the menu are searched first. An action can be shown in a menu and belong to
    // another object, so the menu's own list is tried next.
    QAction* duplicat = AccioAmbTagCSDP(copies->menu()->findChildren<QAction*>(), kTagFerDuplicatCSDP);
    if (!duplicat)
        duplicat = AccioAmbTagCSDP(copies->menu()->actions(), kTagFerDuplicatCSDP);
    return duplicat && duplicat->isEnabled() ? duplicat : nullptr;
}

QString TitolDuplicat(int parText)
{
    return M61GLOB->Texte(parText) + M61GLOB->NomPrograma;
}

// "Leave the program?" with OK and "Regresar"; false when the user goes back.
bool ConfirmaSortidaCSDP()
{
    const int resposta = MostraMissatgeM61(M61GLOB->Texte(kTextSortirPrograma), m61Informacio, m61b::Ok | m61b::Regresar, 0,
                                           TitolDuplicat(kTextTitolTancar));
    // "Regresar" comes back as m61r::Reintentar, here and in RecordaDuplicat, so that is the
    // answer to test for.
    return resposta != m61r::Reintentar;
}

bool CarpetaDuplicatsRemovible()
{
    const QString carpeta = M61GLOB->CarpetaDuplicats;
    if (carpeta.isEmpty())
        return false;
    // Only the drive counts: for "E:\COPIES\" the question is asked about "E:\". An empty folder
    // has no drive and was answered above.
    return EsCarpetaRemovible(CamiLocal(carpeta.left(1) + QStringLiteral(":\\")));
}

QColor ColorCSDP(quint32 parBGR)
{
    return ColorDeBGR(parBGR);
}

void PosaColorTextCSDP(QWidget* parControl, const QColor& parColor)
{
    QPalette paleta = parControl->palette();
    paleta.setColor(QPalette::WindowText, parColor);
    parControl->setPalette(paleta);
}

QLabel* EtiquetaCSDP(QWidget* parPare, const char* parNom, const QString& parText, const QRect& parLloc)
{
    auto* etiqueta = new QLabel(parText, parPare);
    etiqueta->setObjectName(QLatin1String(parNom));
    etiqueta->setGeometry(parLloc);
    return etiqueta;
}

QLabel* TitolPanellCSDP(QWidget* parPare, const char* parNom, const QString& parText)
{
    // The horizontal place is provisional, since MostraPanell moves the titles to the frame of the
    // panel on show.
    QLabel* titol = EtiquetaCSDP(parPare, parNom, parText, QRect(16, 10, 480, 26));
    QFont font = titol->font();
    font.setBold(true);
    font.setPointSize(font.pointSize() + 4);
    titol->setFont(font);
    PosaColorTextCSDP(titol, ColorCSDP(kColorTitolCSDP));
    return titol;
}

TM61Marc* MarcCSDP(QWidget* parPare, const char* parNom, const QString& parCaption, const QRect& parLloc)
{
    auto* marc = new TM61Marc(parPare);
    marc->setObjectName(QLatin1String(parNom));
    marc->PosaCaption(parCaption);
    marc->PosaColorMarc(ColorCSDP(kColorTitolCSDP));
    marc->PosaColorRelleu(ColorCSDP(kColorFonsCSDP));
    marc->setGeometry(parLloc);
    // The frame goes behind its siblings; otherwise it would cover the controls that are drawn
    // inside it.
    marc->lower();
    return marc;
}

TM61CheckBox* CasellaCSDP(QWidget* parPare, const char* parNom, const QString& parText, const QRect& parLloc, bool parMarcada)
{
    auto* casella = new TM61CheckBox(parPare);
    casella->setObjectName(QLatin1String(parNom));
    casella->setText(parText);
    casella->setGeometry(parLloc);
    casella->SetChecked(parMarcada);
    return casella;
}

template <class T>
T* BotoCSDP(QWidget* parPare, const char* parNom)
{
    // No position is given here, as ColocaBotons lays the buttons out each time their panel is
    // shown.
    auto* boto = new T(parPare);
    boto->setObjectName(QLatin1String(parNom));
    return boto;
}

// Fills "%s" and "%d" (with any width, as "%.2d") of a language text in order.
QString FormataTexteCSDP(const QString& parText, const QStringList& parValors)
{
    QString resultat;
    int valor = 0;
    for (qsizetype i = 0; i < parText.size(); ++i) {
        // A percent sign at the very end has nothing to format and is copied, so "100%" stays as
        // it is.
        if (parText.at(i) != u'%' || i + 1 >= parText.size()) {
            resultat += parText.at(i);
            continue;
        }
        qsizetype fi = i + 1;
        while (fi < parText.size() && (parText.at(fi).isDigit() || parText.at(fi) == u'.' || parText.at(fi) == u'-'))
            ++fi;
        // An unknown specifier costs no value: the percent sign is copied and the characters after
        // it follow as plain text on the next turns.
        if (fi >= parText.size() || (parText.at(fi) != u's' && parText.at(fi) != u'd')) {
            resultat += parText.at(i);
            continue;
        }
        // Values are used up in order. When there are fewer than the text asks for, the rest
        // become empty; surplus ones are ignored.
        QString text = valor < parValors.size() ? parValors.at(valor) : QString();
        ++valor;
        const QString especificacio = parText.mid(i + 1, fi - i - 1);
        // Only the digits after a point count, and only for "d". With "%.2d" and the value 5 the
        // specification is ".2" and the result "05"; "%2d" gives plain "5".
        const qsizetype punt = especificacio.indexOf(u'.');
        if (parText.at(fi) == u'd' && punt >= 0)
            text = text.rightJustified(especificacio.mid(punt + 1).toInt(), u'0');
        resultat += text;
        // The loop's own ++i then steps past the specifier letter.
        i = fi;
    }
    return resultat;
}

}  // namespace

QString TexteCSDP(int parNumero)
{
    // The language object may be missing, in which case the global text table answers instead.
    return M61GLOB->Idioma ? M61GLOB->Idioma->LlegeixSenseHint(parNumero) : M61GLOB->Texte(parNumero);
}

QString TexteFormatatCSDP(int parNumero, const QStringList& parValors)
{
    return FormataTexteCSDP(TexteCSDP(parNumero), parValors);
}

bool RecordaDuplicat(bool parTancant)
{
    // True tells the caller to go on with closing or changing company, false to stay. Whenever no
    // reminder is due but the program is closing with the duplicate command at hand, the plain
    // question about leaving takes its place.
    const TM61GLOB& glob = *M61GLOB;
    const QScreen* pantalla = QGuiApplication::primaryScreen();
    // These modules, and screens at most 639 pixels wide, go on with no question at all, even when
    // closing.
    if (glob.CodiModul == QLatin1String("KR") || glob.CodiModul == QLatin1String("KW")
        || glob.CodiModulFitxers == QLatin1String("ZP") || (pantalla && pantalla->geometry().width() <= 639))
        return true;
    if (glob.CodiEmpresa.trimmed().isEmpty())
        return parTancant ? ConfirmaSortidaCSDP() : true;
    QAction* ferDuplicat = AccioFerDuplicat();
    // Without an enabled menu command there is nothing to offer, so this case too goes on without
    // asking.
    if (!ferDuplicat)
        return true;
    // A duplicates folder on a removable drive is not looked at, as the dates below are read from
    // that folder.
    if (CarpetaDuplicatsRemovible())
        return parTancant ? ConfirmaSortidaCSDP() : true;
    const QDate canvi = DataDarrerCanviEmpresa(glob.CarpetaEmpresa, glob.CodiModul, glob.CodiEmpresa.trimmed());
    const QDate duplicat = DataDuplicatEmpresa(glob.CarpetaDuplicats, glob.CodiModul, glob.CodiEmpresa.trimmed());
    if (!DuplicatEndarrerit(canvi, duplicat))
        return parTancant ? ConfirmaSortidaCSDP() : true;
    // Closing offers Yes, No and "Regresar"; a change of company offers OK, Cancel and "Regresar".
    // Both sets are read by the same two tests below.
    const int botons = parTancant ? (m61b::Si | m61b::No | m61b::Regresar) : (m61b::Ok | m61b::Cancel | m61b::Regresar);
    const int resposta = MostraMissatgeM61(M61GLOB->Texte(kTextDuplicatEndarrerit), m61Avis, botons, 0,
                                           TitolDuplicat(parTancant ? kTextTitolTancar : kTextTitolCanviEmpresa));
    if (resposta == m61r::Reintentar)
        return false;
    // The reminder starts the menu command itself. No or Cancel falls through and goes on without
    // a duplicate.
    if (resposta == m61r::Si || resposta == m61r::Ok)
        ferDuplicat->trigger();
    return true;
}

// ---- Creation.

TM61CSDPF::TM61CSDPF(QWidget* parPare) : QDialog(parPare)
{
    setObjectName(QStringLiteral("M61CSDPF"));
    setWindowTitle(QStringLiteral(" Utilidades"));
    setModal(true);
    FormCreate();
}

TM61CSDPF::~TM61CSDPF()
{
    // The global pointer is cleared only while it still points at this window's data; if another
    // window has taken it over, its data stay reachable.
    if (DUPDades == fDades.get())
        DUPDades = nullptr;
}

void TM61CSDPF::FormCreate()
{
    // Callers go on reading the window's fields after it closes, so closing must not delete it.
    setAttribute(Qt::WA_DeleteOnClose, false);
    for (int i = 0; i < 7; ++i) {
        BotoF1[i] = nullptr;
        BotoF3[i] = nullptr;
    }
    fDades = std::make_unique<TM61DUPDades>();
    fDades->FinestraCopia = this;
    fDades->ExtensioDescripcio = QStringLiteral("DIR");
    // Work buffer of the copy: CopiaFitxersAStream reads blocks of up to kMidaBlocCopia bytes into
    // it, one byte less than its size.
    fDades->Memoria = QByteArray(kMidaBlocCopia + 1, '\0');
    // From here to the destructor other copy routines can reach this window's data through the
    // global pointer.
    DUPDades = fDades.get();
    OnDonaLletraGravadoraCopia = [] { return DonaLletraGravadora(); };
    OnDonaCarpetaGravacioCopia = [] { return DonaTextGlobalCachejat(); };
    PanellFerCopia = new QWidget(this);
    PanellFerCopia->setObjectName(QStringLiteral("PanellFerCopia"));
    PanellFerDuplicat = new QWidget(this);
    PanellFerDuplicat->setObjectName(QStringLiteral("PanellFerDuplicat"));
    PanellRecuperaCopia = new QWidget(this);
    PanellRecuperaCopia->setObjectName(QStringLiteral("PanellRecuperaCopia"));
    PanellRecuperaCopia1 = new QWidget(this);
    PanellRecuperaCopia1->setObjectName(QStringLiteral("PanellRecuperaCopia1"));
    PanellRecuperaCopia2 = new QWidget(this);
    PanellRecuperaCopia2->setObjectName(QStringLiteral("PanellRecuperaCopia2"));
    PanellRecuperaDuplicat = new QWidget(this);
    PanellRecuperaDuplicat->setObjectName(QStringLiteral("PanellRecuperaDuplicat"));
    PanellProces = new QWidget(this);
    PanellProces->setObjectName(QStringLiteral("PanellProces"));
    // A single frame serves all panels: MostraPanell hands it to whichever one is on show and
    // sizes it to match.
    Requadre = new TM61Bevel(PanellRecuperaCopia);
    Requadre->setObjectName(QStringLiteral("Requadre"));
    // The seven panels must exist by now, since Panell(i) returns the widgets made above. Each
    // gets its own pair of F1 and F3 buttons.
    for (int i = 0; i < 7; ++i) {
        QWidget* panell = Panell(i);
        BotoF1[i] = BotoCSDP<TM61BotoF1>(panell, "M61BotoF1");
        BotoF3[i] = BotoCSDP<TM61BotoF3>(panell, "M61BotoF3");
        panell->hide();
    }
    CreaPanellFerCopia();
    CreaPanellFerDuplicat();
    CreaPanellProces();
    CreaControlsRecuperacio();
    TimerCS = new QTimer(this);
    TimerCS->setObjectName(QStringLiteral("TimerCS"));
    TimerCS->setInterval(100);
    connect(TimerCS, &QTimer::timeout, this, [this] {
        // The small block runs along the bar in steps of 30 pixels. With the bar at 16 to 503 and
        // a block 60 wide, it advances while the new position is at most 413: from 376 it goes to
        // 406, and from there back to 16.
        const int pas = ProgressBarCS->x() + 30;
        ProgressBarCS->move(pas + ProgressBarCS->width() + 30 <= ProgressBar1->geometry().right() ? pas : ProgressBar1->x(),
                            ProgressBarCS->y());
        // Without sizes, because this tick only shows that time passes.
        MostraProgres(false);
    });

    // Incidences only in the farm-management program.
    CheckIncidenciasBorka7->setVisible(M61GLOB->NomPrograma == QLatin1String("BORKA7"));
    // isVisible would be false for every box at this stage, as the window is not on screen;
    // isHidden tells whether this one was taken away. The mark must go too, since
    // ConstrueixEntrades reads it.
    if (CheckIncidenciasBorka7->isHidden())
        CheckIncidenciasBorka7->SetChecked(false);
    Contrasenya->clear();
    // Bring the panels to the front in the old order: duplicate, process, restore origin,
    // duplicate restore, backup options, backup list, destination company.
    for (QWidget* panell : {PanellFerDuplicat, PanellProces, PanellRecuperaCopia, PanellRecuperaDuplicat, PanellFerCopia,
                            PanellRecuperaCopia1, PanellRecuperaCopia2})
        panell->raise();
    // Translation comes after all controls exist, as it is applied to the finished window.
    if (M61GLOB->Idioma)
        PosaIdioma(*M61GLOB->Idioma, this);
    EmpresaRecuperada = QStringLiteral("  ");
    NomsEmpreses.clear();
    // An estimate counts as pending from the start, which keeps MostraDiscsNecessaris from writing
    // a total that nobody has worked out yet.
    PeticioCalcul = 2;
    // Needs both drive combos, so it follows the creation of the backup and restore controls.
    AfegeixCarpetesNuvol();
}

void TM61CSDPF::CreaPanellFerCopia()
{
    QWidget* p = PanellFerCopia;
    TitolCopiaSeguretat = TitolPanellCSDP(p, "TitolCopiaSeguretat", QStringLiteral("Copia de Seguridad"));
    MarcDesti = MarcCSDP(p, "MarcDesti", QStringLiteral("Unidad Destino"), QRect(14, 44, 490, 84));
    DiscDesti = new TRmvDskComboDlg(p);
    DiscDesti->setObjectName(QStringLiteral("DiscDesti"));
    // The three switches are set before OmpleUnitats, so they are in force when the list is
    // filled.
    DiscDesti->MostraNomesRemovibles = false;
    DiscDesti->MostraCDRW = true;
    DiscDesti->MostraCorreuElectronic = true;
    DiscDesti->setGeometry(30, 66, 300, 24);
    DiscDesti->OmpleUnitats();
    LDiscNecess = EtiquetaCSDP(p, "LDiscNecess", QStringLiteral("Discos Necesarios:"), QRect(30, 98, 150, 20));
    LNdiscs = EtiquetaCSDP(p, "LNdiscs", QStringLiteral("Calculando..."), QRect(184, 98, 300, 20));
    QFont negreta = LNdiscs->font();
    negreta.setBold(true);
    LNdiscs->setFont(negreta);

    MarcINCLUIR = MarcCSDP(p, "MarcINCLUIR", QStringLiteral("Incluir "), QRect(14, 138, 490, 198));
    CheckDatos = CasellaCSDP(p, "CheckDatos", QStringLiteral("Ficheros de Datos"), QRect(30, 160, 220, 22), true);
    Orden = CasellaCSDP(p, "Orden", QStringLiteral("Índices"), QRect(260, 160, 200, 22), false);
    CheckImagenesEMPRESASELECCIONADA =
        CasellaCSDP(p, "CheckImagenesEMPRESASELECCIONADA", QStringLiteral("Imágenes y Anexos Empresa Seleccionada"), QRect(30, 186, 440, 22), false);
    CheckImagenesTODASLASEMPRESAS =
        CasellaCSDP(p, "CheckImagenesTODASLASEMPRESAS", QStringLiteral("Imágenes y Anexos Todas las Empresas"), QRect(30, 212, 440, 22), false);
    CheckDissDoc = CasellaCSDP(p, "CheckDissDoc", QStringLiteral("Diseño de Documentos"), QRect(30, 238, 440, 22), false);
    CheckTerminales = CasellaCSDP(p, "CheckTerminales", QStringLiteral("Configuración de Terminales"), QRect(30, 264, 440, 22), false);
    CheckIncidenciasBorka7 = CasellaCSDP(p, "CheckIncidenciasBorka7", QStringLiteral("Incidencias BORKA7"), QRect(30, 290, 440, 22), false);

    MarcSeguritat = MarcCSDP(p, "MarcSeguritat", QStringLiteral("Seguridad"), QRect(14, 346, 490, 84));
    Compresion = CasellaCSDP(p, "Compresion", QStringLiteral("Comprimir datos"), QRect(30, 368, 220, 22), true);
    CheckBoxBorrarDiskette = CasellaCSDP(p, "CheckBoxBorrarDiskette", QStringLiteral("Borrar Previamente"), QRect(260, 368, 220, 22), true);
    LContrasenya = EtiquetaCSDP(p, "LContrasenya", QStringLiteral("&Contraseña"), QRect(30, 398, 100, 20));
    Contrasenya = new QLineEdit(p);
    Contrasenya->setObjectName(QStringLiteral("Contrasenya"));
    Contrasenya->setEchoMode(QLineEdit::Password);
    // The archive's length byte holds at most 100 characters.
    Contrasenya->setMaxLength(100);
    Contrasenya->setGeometry(134, 396, 200, 22);
    // The label's "&" belongs to this field: Alt+C moves the focus to the password.
    LContrasenya->setBuddy(Contrasenya);

    MarcPROGRAMES = MarcCSDP(p, "MarcPROGRAMES", QStringLiteral("Empresas / Programas"), QRect(14, 440, 490, 118));
    RadioGrupCopia = new TM61RadioGroup(p);
    RadioGrupCopia->setObjectName(QStringLiteral("RadioGrupCopia"));
    RadioGrupCopia->MostraTitol = false;
    // Provisional captions: PosaItemsAbast puts the program's name in them when the panel is
    // shown. The order of the four is fixed, as its index is the scope that is stored and used to
    // build the sets.
    RadioGrupCopia->PosaItems({QStringLiteral("NomPrograma / Empresa Seleccionada y Fichero Seleccionado"),
                               QStringLiteral("NomPrograma / Todas las Empresas"), QStringLiteral("TODOS   Empresa Seleccionada"),
                               QStringLiteral("TODOS   Todas las Empresas")});
    RadioGrupCopia->setGeometry(24, 456, 470, 96);
    RadioGrupCopia->PosaItemIndex(0);
    // The two path labels lie over the right part of the radio group. Being created after it, they
    // are stacked above it and stay readable.
    LRutaDadesPrg = EtiquetaCSDP(p, "LRutaDadesPrg", QString(), QRect(280, 462, 216, 20));
    LRutaDadesTots = EtiquetaCSDP(p, "LRutaDadesTots", QString(), QRect(280, 486, 216, 20));
    for (QLabel* ruta : {LRutaDadesPrg, LRutaDadesTots})
        PosaColorTextCSDP(ruta, ColorCSDP(kColorTitolCSDP));

    BtIniciaCop = BotoCSDP<TM61BotoAceptar>(p, "BtIniciaCop");
    Button3 = BotoCSDP<TM61BotoSalir>(p, "Button3");
    connect(BtIniciaCop, &QAbstractButton::clicked, this, [this] { BotoIniciaCopia(); });
    connect(Button3, &QAbstractButton::clicked, this, [this] { Button3Click(); });
    for (int i = 0; i < 4; ++i)
        connect(RadioGrupCopia->Boto(i), &QAbstractButton::clicked, this, [this] { RadioGrupCopiaClick(); });
    // Handlers are attached once the boxes have their initial marks, so building the panel asks
    // for no estimate. These seven decide what is copied and go through the posted message.
    for (TM61CheckBox* casella : {CheckDatos, Orden, CheckImagenesEMPRESASELECCIONADA, CheckImagenesTODASLASEMPRESAS, CheckDissDoc,
                                  CheckTerminales, CheckIncidenciasBorka7})
        casella->OnCheckedChanged = [this](TM61CheckBox*) { CheckCanviat(); };
    // Compression has its own handler because no other control depends on it: it goes straight to
    // the estimate.
    Compresion->OnCheckedChanged = [this](TM61CheckBox*) { CompresionClick(); };
    // Connected after the combo was filled, so the filling above does not run DiscDestiChange.
    connect(DiscDesti, qOverload<int>(&QComboBox::currentIndexChanged), this, [this] { DiscDestiChange(); });
}

void TM61CSDPF::CreaPanellFerDuplicat()
{
    QWidget* p = PanellFerDuplicat;
    TitolDuplicat = TitolPanellCSDP(p, "TitolDuplicat", QStringLiteral("Duplicación de Datos"));
    Titol2 = new QWidget(p);
    Titol2->setObjectName(QStringLiteral("Titol2"));
    Titol2->setGeometry(14, 44, 490, 46);
    // A plain QWidget paints no background of its own; without this the palette colour set below
    // would not be seen.
    Titol2->setAutoFillBackground(true);
    QPalette fons = Titol2->palette();
    fons.setColor(QPalette::Window, ColorCSDP(kColorFonsCSDP));
    Titol2->setPalette(fons);
    Numero = EtiquetaCSDP(Titol2, "Numero", QString(), QRect(12, 4, 466, 18));
    Concepte = EtiquetaCSDP(Titol2, "Concepte", QString(), QRect(12, 24, 466, 18));
    for (QLabel* etiqueta : {Numero, Concepte}) {
        QFont font(QStringLiteral("VeltronaFX8B"), 10);
        font.setBold(true);
        etiqueta->setFont(font);
        PosaColorTextCSDP(etiqueta, ColorCSDP(kColorTitolCSDP));
    }
    MarcCSD = MarcCSDP(p, "MarcCSD", QStringLiteral("Ubicación Duplicado"), QRect(14, 96, 490, 50));
    ClienteoServidorD = new TM61RadioGroup(p);
    ClienteoServidorD->setObjectName(QStringLiteral("ClienteoServidorD"));
    ClienteoServidorD->MostraTitol = false;
    ClienteoServidorD->Columns = 2;
    ClienteoServidorD->PosaItems({QStringLiteral("Disco Cliente"), QStringLiteral("Disco Servidor")});
    ClienteoServidorD->setGeometry(24, 112, 470, 28);
    ClienteoServidorD->PosaItemIndex(0);
    LCarpDesti = EtiquetaCSDP(p, "LCarpDesti", QStringLiteral("Carpeta Destino"), QRect(16, 98, 300, 20));
    QFont negreta = LCarpDesti->font();
    negreta.setBold(true);
    LCarpDesti->setFont(negreta);
    PosaColorTextCSDP(LCarpDesti, ColorCSDP(kColorTitolCSDP));
    TreeViewDuplicat = new TM61TreeView(p);
    TreeViewDuplicat->setObjectName(QStringLiteral("TreeViewDuplicat"));
    TreeViewDuplicat->setGeometry(14, 120, 490, 166);
    TreeViewDuplicat->SetColorFons(ColorCSDP(kColorFonsCSDP));
    TreeViewDuplicatServidor = new TM61TreeView(p);
    TreeViewDuplicatServidor->setObjectName(QStringLiteral("TreeViewDuplicatServidor"));
    // Both trees share one place, and the second starts hidden.
    TreeViewDuplicatServidor->setGeometry(TreeViewDuplicat->geometry());
    TreeViewDuplicatServidor->hide();
    CompresionD = CasellaCSDP(p, "CompresionD", QStringLiteral("Comprimir los datos"), QRect(16, 296, 220, 22), true);
    OrdenD = CasellaCSDP(p, "OrdenD", QStringLiteral("Incluir los índices de los ficheros"), QRect(246, 296, 258, 22), true);
    BtIniciaDup = BotoCSDP<TM61BotoAceptar>(p, "BtIniciaDup");
    Button5 = BotoCSDP<TM61BotoSalir>(p, "Button5");
    connect(BtIniciaDup, &QAbstractButton::clicked, this, [this] { BotoIniciaCopia(); });
    // No estimate runs for a duplicate, so its exit button can reject directly instead of going
    // through Button3Click.
    connect(Button5, &QAbstractButton::clicked, this, [this] { reject(); });
}

void TM61CSDPF::CreaPanellProces()
{
    QWidget* p = PanellProces;
    TitProces = TitolPanellCSDP(p, "TitProces", QString());
    Mensaje = EtiquetaCSDP(p, "Mensaje", QStringLiteral("Procesando"), QRect(16, 44, 488, 22));
    QFont negreta = Mensaje->font();
    negreta.setBold(true);
    Mensaje->setFont(negreta);
    Image2 = EtiquetaCSDP(p, "Image2", QString(), QRect(40, 82, 48, 48));
    Animate1 = EtiquetaCSDP(p, "Animate1", QString(), QRect(110, 82, 300, 48));
    Image3 = EtiquetaCSDP(p, "Image3", QString(), QRect(430, 82, 48, 48));
    ImageCandau = EtiquetaCSDP(p, "ImageCandau", QString(), QRect(96, 98, 16, 16));
    // Shares its place with Image3: the error icon replaces the destination icon when a run fails,
    // so only one of them may be visible.
    Image1 = EtiquetaCSDP(p, "Image1", QString(), QRect(430, 82, 48, 48));
    for (QLabel* imatge : {Image2, Image3, Image1, Animate1, ImageCandau})
        imatge->setAlignment(Qt::AlignCenter);
    Image1->setPixmap(QApplication::style()->standardIcon(QStyle::SP_MessageBoxCritical).pixmap(40, 40));
    Image1->hide();
    ImageCandau->setText(QStringLiteral("🔒"));
    ImageCandau->hide();
    LabelNumArch = EtiquetaCSDP(p, "LabelNumArch", QString(), QRect(16, 146, 488, 20));
    LabelEmpresa = EtiquetaCSDP(p, "LabelEmpresa", QString(), QRect(276, 146, 228, 20));
    LabelEmpresa->hide();
    LabelTiempo = EtiquetaCSDP(p, "LabelTiempo", QStringLiteral("Tiempo transcurrido: "), QRect(16, 170, 488, 20));
    LKbCopiats = EtiquetaCSDP(p, "LKbCopiats", QString(), QRect(16, 194, 488, 20));
    ProgressBar1 = new QProgressBar(p);
    ProgressBar1->setObjectName(QStringLiteral("ProgressBar1"));
    ProgressBar1->setGeometry(16, 226, 488, 22);
    ProgressBar1->setTextVisible(false);
    ProgressBarCS = new QProgressBar(p);
    ProgressBarCS->setObjectName(QStringLiteral("ProgressBarCS"));
    ProgressBarCS->setGeometry(16, 230, 60, 14);
    // With a range of 1 and the value at 1 the little bar is drawn full, as a solid block for the
    // timer to move.
    ProgressBarCS->setRange(0, 1);
    ProgressBarCS->setValue(1);
    ProgressBarCS->setTextVisible(false);
    ProgressBarCS->hide();
    Salir = BotoCSDP<TM61BotoAceptar>(p, "Salir");
    Cancelar = BotoCSDP<TM61BotoSalir>(p, "Cancelar");
    connect(Salir, &QAbstractButton::clicked, this, [this] { accept(); });
    // Salir closes the window, whereas Cancelar only asks the running work to stop.
    connect(Cancelar, &QAbstractButton::clicked, this, [this] { CancelarClick(); });
}

void TM61CSDPF::AfegeixCarpetesNuvol()
{
    BuscaCarpetesNuvol(CarpetaDropBox, CarpetaGoogleDrive, CarpetaSkyDrive);
    // A path made of blanks counts as no folder. These three flags also decide whether a
    // remembered cloud destination can be chosen again.
    HiHaDropBox = !CarpetaDropBox.trimmed().isEmpty();
    HiHaGoogleDrive = !CarpetaGoogleDrive.trimmed().isEmpty();
    HiHaSkyDrive = !CarpetaSkyDrive.trimmed().isEmpty();
    const std::array<std::pair<bool, const char*>, 3> nuvols {
        {{HiHaDropBox, "9994;DropBox"}, {HiHaGoogleDrive, "9995;Google Drive"}, {HiHaSkyDrive, "9996;Microsoft SkyDrive"}}};
    for (TRmvDskComboDlg* combo : {DiscDesti, DiscOrg}) {
        // A combo that has not been created is passed over.
        if (!combo)
            continue;
        // The combo fills itself again on its first show, which would drop the items added here:
        // that first fill is had now.
        if (combo->PrimeraVegada()) {
            QShowEvent primera;
            QCoreApplication::sendEvent(combo, &primera);
        }
        for (const auto& [hiHa, item] : nuvols) {
            if (!hiHa)
                continue;
            const QString text = QString::fromLatin1(item);
            const int darrer = combo->count() - 1;
            // Cloud items go in front of the e-mail item when that is the last one, because other
            // code finds it by its last place. In a list of C: and e-mail, the first folder goes
            // to position 1 and e-mail moves to 2.
            const bool correuDarrer = combo->MostraCorreuElectronic && darrer >= 0 && combo->TextItem(darrer).startsWith(QStringLiteral("9999;"));
            // The user sees the text after the five characters of number and semicolon:
            // "9994;DropBox" shows "DropBox". The full text goes along as the item's data.
            const QString mostrat = text.mid(5);
            if (correuDarrer)
                combo->insertItem(darrer, mostrat, text);
            else
                combo->addItem(mostrat, text);
        }
        // Starts from the first item; the remembered unit is chosen later, when the options are
        // read.
        combo->setCurrentIndex(0);
    }
}

QWidget* TM61CSDPF::Panell(int parPanell) const
{
    // Every number from 6 up gives the process panel, so panel 7 is panel 6 seen after the work
    // has ended.
    switch (parPanell) {
    case 0: return PanellFerCopia;
    case 1: return PanellFerDuplicat;
    case 2: return PanellRecuperaCopia;
    case 3: return PanellRecuperaCopia1;
    case 4: return PanellRecuperaCopia2;
    case 5: return PanellRecuperaDuplicat;
    default: return PanellProces;
    }
}

QList<QAbstractButton*> TM61CSDPF::BotonsPanell(int parPanell) const
{
    // Panel 7 is brought down to 6, the last valid index of the button arrays.
    const int i = std::min(parPanell, 6);
    QAbstractButton* f1 = BotoF1[i];
    QAbstractButton* f3 = BotoF3[i];
    switch (parPanell) {
    case 0: return {Button3, BtIniciaCop, nullptr, f3, f1};
    case 1: return {Button5, BtIniciaDup, nullptr, f3, f1};
    case 2: return {M61BotoSalir1, BtInicRecCop, nullptr, f3, f1};
    case 3:
        // Null entries hold no button. MostraPanell steps over them, and ColocaBotons receives
        // them in their places.
        return {BotoAtras1, BotoRecCop1, BotoDELRC, nullptr, f3, f1, Boto2LinRecTotesEmpreses1, BotoMarcar};
    case 4: return {BtnAtras, BtnRestauCp, nullptr, f3, f1};
    case 5: return {CancelRD, RecuperaBtn, BotoDELRD, nullptr, f3, f1};
    default: return {Cancelar, Salir, nullptr, f3, f1};
    }
}

// ---- Panels.

void TM61CSDPF::PosaTitols()
{
    // Mode selects a pair of texts, one for the window and one for the process panel; a backup
    // keeps the pair set as default.
    const quint8 mode = Dades().Mode;
    int titol = kTextTitolCopiaCSDP;
    int proces = kTextProcesCopiaCSDP;
    switch (mode) {
    case kModeDuplicat: titol = kTextTitolDuplicatCSDP; proces = kTextProcesDuplicatCSDP; break;
    case kModeRecuperaCopia: titol = kTextTitolCopiaCSDP; proces = kTextProcesRecCopiaCSDP; break;
    case kModeRecuperaDuplicat: titol = kTextTitolDuplicatCSDP; proces = kTextProcesRecDuplicatCSDP; break;
    default: break;
    }
    // For communications only the window title changes and the process title keeps its text.
    if (TipusRecuperacio == 5)
        titol = kTextTitolComunicacionsCSDP;
    else
        TitProces->setText(TexteCSDP(proces));
    // The number is stored, not the text: message boxes are given it and TextTitol hands it on.
    setProperty("Tag", titol);
    QString caption = TexteCSDP(titol);
    if (M61GLOB->NomPrograma == QLatin1String("QUELDA7"))
        caption += QLatin1Char(' ') + M61GLOB->NomPrograma;
    setWindowTitle(caption);
    // Last, so that the company name replaces the general process title set above.
    if (mode == kModeDuplicat) {
        TitProces->setText(TexteCSDP(kTextDuplicatDeCSDP) + NomEmpresaArxiu);
        TitolDuplicat->setText(TexteCSDP(kTextDuplicatDeCSDP) + NomEmpresaArxiu);
    }
}

void TM61CSDPF::MostraPanell(int parPanell)
{
    AmpladaFixa = 0;
    AlcadaFixa = 0;
    PosaTitols();
    // All panels are disabled first and just one is enabled at the end, so no control of a hidden
    // panel can react meanwhile.
    for (int i = 0; i <= 6; ++i)
        Panell(i)->setEnabled(false);
    LRutaDadesPrg->setVisible(parPanell == 0);
    LRutaDadesTots->setVisible(parPanell == 0);
    const bool temes = TemesActiusPrograma();
    const bool clientServidor = false;  // the old data server does not exist here
    struct Disposicio {
        int Alcada;
        int Amplada;
        bool Redimensionable;
        QWidget* Focus;
    };
    // Height and width describe the frame, not the window; the margins are added further down. The
    // row of each panel also names the control that should get the focus.
    Disposicio d {299, temes ? 517 : 516, false, nullptr};
    switch (parPanell) {
    case 0: d = {clientServidor ? 537 : 568, d.Amplada, false, BtIniciaCop}; break;
    case 1: d = {clientServidor ? 412 : 333, d.Amplada, false, BtIniciaDup}; break;
    case 2: d = {146, d.Amplada, false, BtInicRecCop}; break;
    case 3: d = {temes ? 267 : 266, temes ? 732 : 731, true, GridRecCopLis}; break;
    case 4: d = {189, d.Amplada, false, BtnRestauCp}; break;
    case 5: d = {temes ? 286 : 285, 872, true, CancelRD}; break;
    case 6: d = {299, d.Amplada, false, Cancelar}; break;
    default: d = {299, d.Amplada, false, nullptr}; break;
    }
    QWidget* panell = Panell(parPanell);
    // Changing a widget's parent hides it, which is why the frame is shown again after it has been
    // placed.
    Requadre->setParent(panell);
    Requadre->setGeometry(temes ? 4 : 5, 2, d.Amplada, d.Alcada);
    Requadre->lower();
    Requadre->show();
    const int extra = parPanell == 3 || parPanell == 5 ? (temes ? 22 : 16) : (temes ? 12 : (TemesActius() ? 14 : 16));
    const int vora = frameGeometry().width() - geometry().width();
    const int ampladaClient = d.Amplada + extra - vora;
    // The buttons need the extra strip below the frame: the backup panel, 568 high, makes a client
    // area of 608 with themes and 609 without.
    const int alcadaClient = d.Alcada + (temes ? 40 : 41);
    if (d.Redimensionable) {
        setMinimumSize(ampladaClient, alcadaClient);
        // The two list panels keep their width and may only grow in height. If the window was
        // already taller than the minimum, it keeps that height.
        setMaximumSize(ampladaClient, QWIDGETSIZE_MAX);
        resize(ampladaClient, std::max(alcadaClient, height()));
        AmpladaFixa = ampladaClient;
        AlcadaFixa = alcadaClient;
    } else {
        setFixedSize(ampladaClient, alcadaClient);
    }
    // All panels are laid over the same area and a single one is left visible.
    for (int i = 0; i <= 6; ++i) {
        QWidget* altre = Panell(i);
        altre->setGeometry(0, 0, width(), height());
        altre->setVisible(altre == panell);
    }
    panell->setEnabled(true);
    panell->raise();
    // The panel's buttons (panel 7 shares 6's); a panel below may hide some of them.
    const QList<QAbstractButton*> botons = BotonsPanell(parPanell);
    for (QAbstractButton* boto : botons) {
        if (!boto)
            continue;
        // Buttons made under another panel are moved to this one. Moving hides them, so show has
        // to follow.
        if (boto->parentWidget() != panell)
            boto->setParent(panell);
        boto->show();
    }
    // The titles sit on their panel's frame.
    for (QLabel* titol : {TitolCopiaSeguretat, TitolDuplicat, TitProces})
        titol->move(Requadre->x() + 11, titol->y());
    // Comes after the buttons are shown, or those this step hides would be brought back.
    PreparaControlsPanell(parPanell, d.Focus);
    PanellActual = quint8(parPanell);
    ColocaBotons(botons);
    // The end panel leaves here: AcabaOperacio sets the focus itself and may already have closed
    // the window.
    if (parPanell == 7) {
        AcabaOperacio();
        return;
    }
    if (d.Focus && d.Focus->isEnabled())
        d.Focus->setFocus(Qt::OtherFocusReason);
    PosicionaFinestra(this);
    // Lets the new panel be painted before the caller starts long work.
    QCoreApplication::processEvents();
}

// The controls a panel shows each time it comes up; parFocus may change to the control that
// takes the focus instead.
void TM61CSDPF::PreparaControlsPanell(int parPanell, QWidget*& parFocus)
{
    const bool clientServidor = false;  // the old data server does not exist here
    switch (parPanell) {
    case 0: {
        PosaIconaFinestraMenu(this, kTagFerCopiaCSDP);
        if (M61GLOB->NomPrograma == QLatin1String("LEDGA7")) {
            // This runs after the remembered options were read, so image marks from an earlier
            // session are dropped here. Clicking scope 2 or 3 opens the boxes again.
            for (TM61CheckBox* imatges : {CheckImagenesEMPRESASELECCIONADA, CheckImagenesTODASLASEMPRESAS}) {
                imatges->SetChecked(false);
                imatges->setEnabled(false);
            }
        }
        PosaItemsAbast();
        break;
    }
    case 1:
        ClienteoServidorD->setVisible(clientServidor);
        MarcCSD->setVisible(clientServidor);
        Numero->setText(TexteCSDP(kTextEmpresaCSDP) + QStringLiteral("  ") + M61GLOB->CodiEmpresa.trimmed());
        // The company name comes from the "text" property of the main window's NomEmp object; if
        // either is missing the label keeps what it had.
        if (QWidget* principal = FinestraPrincipalM61())
            if (QObject* nomEmp = principal->findChild<QObject*>(QStringLiteral("NomEmp")))
                Concepte->setText(nomEmp->property("text").toString().trimmed());
        break;
    case 3:
        ConfiguraColumnesCopies();
        if (Boto2LinRecTotesEmpreses1)
            Boto2LinRecTotesEmpreses1->setVisible(M61GLOB->NomPrograma != QLatin1String("QUELDA7"));
        if (BotoMarcar)
            BotoMarcar->hide();
        break;
    case 4:
        // With e-mail as origin, which is the last item of the combo, there is no going back from
        // this panel.
        if (BtnAtras && DiscOrg)
            BtnAtras->setEnabled(!(DiscOrg->MostraCorreuElectronic && DiscOrg->currentIndex() == DiscOrg->count() - 1));
        break;
    case 5: {
        if (ClienteoServidorR)
            ClienteoServidorR->setVisible(clientServidor);
        if (MarcCSRD)
            MarcCSRD->setVisible(clientServidor);
        if (LabEmpresa)
            LabEmpresa->setText(TexteCSDP(M61GLOB->NomPrograma == QLatin1String("QUELDA7") ? kTextLabEmpresaQueldaCSDP : kTextLabEmpresaCSDP));
        // Restoring and deleting are offered only when the first row of the list holds a real
        // duplicate.
        const bool valida = PrimeraFilaDuplicatValida();
        if (RecuperaBtn)
            RecuperaBtn->setEnabled(valida);
        if (BotoDELRD)
            BotoDELRD->setEnabled(valida);
        // The list takes the focus in place of the cancel button, provided it can accept it.
        if (LListaEmpreses && LListaEmpreses->isEnabled() && LListaEmpreses->focusPolicy() != Qt::NoFocus)
            parFocus = LListaEmpreses;
        break;
    }
    case 6:
        // While work runs only Cancelar can be pressed; AcabaOperacio turns the pair round.
        Salir->setEnabled(false);
        Cancelar->setEnabled(true);
        Image1->hide();
        Animate1->show();
        fAnimacio = 0;
        ImageCandau->setVisible(Dades().AmbClau);
        // When a copy is restored, the padlock belongs to the origin. Image2 spans 40 to 87 and 82
        // to 129, so its centre is 63, 105, and the 16-pixel padlock goes to 55, 97.
        if (Dades().AmbClau && Dades().Mode == kModeRecuperaCopia)
            ImageCandau->move(Image2->geometry().center() - QPoint(ImageCandau->width() / 2, ImageCandau->height() / 2));
        RefrescaIconesUnitats();
        break;
    default: break;
    }
}

// The scope items of the backup panel named after the program, their state kept.
void TM61CSDPF::PosaItemsAbast()
{
    // The group is widened up to the frame's edge: a frame 490 wide, with the group 10 pixels
    // inside it, gives 490 - 10 - 2 = 478.
    RadioGrupCopia->resize(MarcPROGRAMES->width() - (RadioGrupCopia->x() - MarcPROGRAMES->x()) - 2, RadioGrupCopia->height());
    QStringList items = RadioGrupCopia->Items();
    const QString programa = M61GLOB->NomPrograma;
    if (programa == QLatin1String("QUELDA7")) {
        items = {programa + TexteCSDP(kTextQueldaEmpresaCSDP), programa + TexteCSDP(kTextQueldaTotesCSDP),
                 TexteCSDP(kTextTotsEmpresaCSDP), TexteCSDP(kTextTotsTotesCSDP)};
    } else {
        // Only the first two captions carry the program's name here; the other two keep the text
        // they already have.
        items[0] = programa + TexteCSDP(kTextEmpresaSeleccionadaCSDP);
        items[1] = programa + TexteCSDP(kTextTotesEmpresesCSDP);
    }
    const int triat = RadioGrupCopia->ItemIndex();
    std::vector<bool> habilitats;
    // Enabled states and the choice are read before PosaItems and put back afterwards, since the
    // captions are set anew there.
    for (int i = 0; i < 4; ++i)
        habilitats.push_back(RadioGrupCopia->BotoHabilitat(i));
    RadioGrupCopia->PosaItems(items);
    for (int i = 0; i < 4; ++i) {
        RadioGrupCopia->HabilitaBoto(i, habilitats[i]);
        // The old connection is dropped before a new one is made. Otherwise a button that survived
        // PosaItems would run its handler twice for one click.
        disconnect(RadioGrupCopia->Boto(i), &QAbstractButton::clicked, this, nullptr);
        connect(RadioGrupCopia->Boto(i), &QAbstractButton::clicked, this, [this] { RadioGrupCopiaClick(); });
    }
    RadioGrupCopia->PosaItemIndex(triat);
    MostraRutesDades();
}

void TM61CSDPF::AcabaOperacio()
{
    ::SoAvis(48);
    Cancelar->setEnabled(false);
    Animate1->hide();
    TimerCS->stop();
    ProgressBarCS->hide();
    TM61DUPDades& dades = Dades();
    // Success needs both: all bytes counted and no abort. The failing paths of the restore leave
    // the count one byte short on purpose for this test.
    if (dades.BytesCopiats == dades.TotalBytes && !dades.Avortat) {
        Mensaje->setText(TexteCSDP(kTextAcabatCSDP));
        EscriuRegistreFinal();
        // click does nothing on a disabled button, so it is enabled first. The log is written
        // before that, while the window is still open.
        Salir->setEnabled(true);
        Salir->click();
        return;
    }
    // After a failure the window stays until the user closes it, with the message in red.
    Salir->setEnabled(true);
    Salir->raise();
    Salir->setFocus(Qt::OtherFocusReason);
    RefrescaIconesUnitats();
    Mensaje->setText(TexteCSDP(kTextFallitCSDP));
    PosaColorTextCSDP(Mensaje, Qt::red);
    // Must follow RefrescaIconesUnitats, which shows Image3 again in the place where the error
    // icon goes.
    Image3->hide();
    Image1->show();
}

// The operations-log entry of a run that ended well (a backup's archives are logged one by one
// as they are written; restores of data and communications when their volumes are joined).
void TM61CSDPF::EscriuRegistreFinal()
{
    const TM61DUPDades& dades = Dades();
    const TM61GLOB& glob = *M61GLOB;
    // Without an open company the lines are still written, but with their labels alone.
    const bool oberta = !glob.CodiEmpresa.trimmed().isEmpty();
    QString nomPrincipal;
    if (QWidget* principal = FinestraPrincipalM61())
        if (QObject* nomEmp = principal->findChild<QObject*>(QStringLiteral("NomEmp")))
            nomPrincipal = nomEmp->property("text").toString().trimmed();
    // Padded to three digits: company "7" is logged as 007.
    const QString numero = glob.CodiEmpresa.trimmed().rightJustified(3, u'0');
    auto liniesEmpresa = [&](bool parAmbFitxer) {
        QStringList linies;
        linies << (oberta ? QStringLiteral("Empresa: ") + numero + QStringLiteral(" - ") + nomPrincipal : QStringLiteral("Empresa: "));
        if (parAmbFitxer && glob.NomPrograma == QLatin1String("QUELDA7"))
            linies << QStringLiteral("Fichero: ") + NomEmpresaArxiu.trimmed();
        linies << (oberta ? QStringLiteral("Carpeta: ") + glob.CarpetaEmpresa : QStringLiteral("Carpeta: "));
        return linies;
    };
    const int fila = dades.FilaGraella;
    auto cella = [fila](TM61SGrid* parGraella, int parColumna) {
        // Row 0 is the heading, so a row that was not chosen, or a grid that does not exist, gives
        // empty text.
        return parGraella && fila > 0 ? parGraella->Cells(parColumna, fila).trimmed() : QString();
    };
    const QString unitatCorreu = QStringLiteral("E-MAIL");
    QStringList linies;
    // Stays 0 for whatever this method does not log, and then nothing is written.
    int clase = 0;
    switch (dades.Mode) {
    case kModeDuplicat:
        clase = 1;
        linies = liniesEmpresa(true);
        linies << QStringLiteral("Carpeta Destino: ") + dades.CarpetaDesti;
        break;
    case kModeRecuperaDuplicat:
        clase = 2;
        linies = liniesEmpresa(true);
        linies << QStringLiteral("Fecha Duplicado: ") + cella(LListaEmpreses, 3) + QStringLiteral(" - ") + cella(LListaEmpreses, 4)
               << QStringLiteral("Carpeta Origen Duplicado: ") + dades.CarpetaOrigen
               << QStringLiteral("Empresa Destino: ") + cella(LListaEmpreses, 0).rightJustified(3, u'0') + QStringLiteral(" - ")
                      + cella(LListaEmpreses, 1)
               << QStringLiteral("Carpeta Destino: ") + dades.CarpetaDesti;
        break;
    case kModeRecuperaCopia: {
        const QString data = QStringLiteral("Fecha Copia Seguridad: ") + cella(GridRecCopLis, 3) + QStringLiteral(" - ") + cella(GridRecCopLis, 4);
        const QString fitxers = QStringLiteral("Ficheros Copia Seguridad: ") + dades.NomArxiu.toUpper() + QStringLiteral(".*");
        // These kinds are logged as 10 plus their number, so kind 3 becomes 13. Company data, kind
        // 2, has a branch of its own with more lines; kind 5 matches neither.
        if (TipusRecuperacio == 1 || TipusRecuperacio == 3 || TipusRecuperacio == 4 || TipusRecuperacio == 6) {
            clase = 10 + TipusRecuperacio;
            linies << data;
            if (dades.PerCorreu)
                linies << QStringLiteral("Unidad Origen: ") + unitatCorreu;
            else
                linies << QStringLiteral("Unidad Origen: ") + dades.CarpetaOrigen << fitxers;
        } else if (TipusRecuperacio == 2) {
            clase = 12;
            const QString descripcio = GridRecCopLis && fila > 0 ? GridRecCopLis->Cells(1, fila) : QString();
            // The description holds the number in its first three characters and the name in the
            // next 41. A fixed text is then removed from the name and each pair of blanks becomes
            // one.
            QString nom = descripcio.mid(3, 41).trimmed();
            nom.remove(TexteCSDP(572)).replace(QStringLiteral("  "), QStringLiteral(" "));
            linies = liniesEmpresa(false);
            linies << data << QStringLiteral("Empresa Copia Seguridad: ") + descripcio.left(3).trimmed() + QStringLiteral(" - ") + nom.trimmed();
            if (dades.PerCorreu)
                linies << QStringLiteral("Unidad Copia Seguridad: ") + unitatCorreu;
            else
                linies << QStringLiteral("Unidad Copia Seguridad: ") + dades.CarpetaOrigen << fitxers;
        }
        break;
    }
    default: break;
    }
    if (clase == 0)
        return;
    // The lines gathered while the restored company was verified close the entry.
    linies << LiniesInforme;
    try {
        EscriuRegistreOperacions(clase, &linies);
    } catch (const EM72Error&) {
        // The operation is done; a log that cannot be written does not undo it.
    }
}

// The entry of a restore of data (10) or communications (15), written once its volumes are
// joined.
void TM61CSDPF::RegistraRecuperacio(int parTipusRegistre)
{
    const TM61DUPDades& dades = Dades();
    // The two kinds of entry share their first lines, with a different word in each label; only a
    // restore of data adds where it goes.
    const bool comunicacions = parTipusRegistre == 15;
    const QString clau = comunicacions ? QStringLiteral("Comunicaciones") : QStringLiteral("Copia Seguridad");
    const int fila = dades.FilaGraella;
    auto cella = [this, fila](int parColumna) {
        return GridRecCopLis && fila > 0 ? GridRecCopLis->Cells(parColumna, fila) : QString();
    };
    const QString descripcio = cella(1);
    QStringList linies;
    linies << QStringLiteral("Fecha ") + clau + QStringLiteral(": ") + cella(3).trimmed() + QStringLiteral(" - ") + cella(4).trimmed()
           << QStringLiteral("Empresa ") + clau + QStringLiteral(": ") + descripcio.left(3).trimmed() + QStringLiteral(" - ")
                  + descripcio.mid(3).trimmed();
    // A mailed copy has no lasting folder, so the entry says E-MAIL and leaves out the file names.
    if (dades.PerCorreu)
        linies << QStringLiteral("Unidad ") + clau + QStringLiteral(": E-MAIL");
    else
        linies << QStringLiteral("Unidad ") + clau + QStringLiteral(": ") + dades.CarpetaOrigen
               << QStringLiteral("Ficheros ") + clau + QStringLiteral(": ") + dades.NomArxiu.toUpper() + QStringLiteral(".*");
    if (!comunicacions) {
        const QString desti = NumeroEmpresa ? NumeroEmpresa->text().trimmed() : QString();
        // An empty number box gives an empty destination and not 000, since padding is applied
        // only to a typed number: "12" gives 012.
        linies << QStringLiteral("Empresa Destino: ") + (desti.isEmpty() ? QString() : desti.rightJustified(3, u'0'));
        // The file name starts after a prefix as long as text 579 and ends at the first
        // parenthesis: what follows the prefix as "SALES (2)" is logged as "SALES".
        if (M61GLOB->NomPrograma == QLatin1String("QUELDA7"))
            linies << QStringLiteral("Fichero Destino: ") + descripcio.mid(TexteCSDP(579).size()).section(u'(', 0, 0).trimmed();
        // The folder shown on panel 4 is preferred; without it the destination held in the data is
        // logged.
        linies << QStringLiteral("Carpeta Destino: ") + (CarpDesc && !CarpDesc->text().isEmpty() ? CarpDesc->text() : dades.CarpetaDesti);
    }
    try {
        EscriuRegistreOperacions(parTipusRegistre, &linies);
    } catch (const EM72Error&) {
        // The restore goes on; a log that cannot be written does not stop it.
    }
}

// "(de " + the data folder + " )", its folders after the drive replaced by "..." one by one
// until it fits.
void TM61CSDPF::MostraRutesDades()
{
    const QFontMetrics mides(LRutaDadesPrg->font());
    QStringList parts = M61GLOB->CarpetaEmpresa.split(u'\\');
    auto text = [&parts] { return QStringLiteral("(de ") + parts.join(u'\\') + QStringLiteral(" )"); };
    // Starting at 1 keeps the drive. "C:\ONE\TWO\" splits into "C:", "ONE", "TWO" and an empty
    // end, and becomes "C:\...\TWO\" first. The empty part is skipped so the closing backslash
    // survives.
    for (int i = 1; i < parts.size() && mides.horizontalAdvance(text()) > LRutaDadesPrg->width(); ++i)
        if (!parts[i].isEmpty())
            parts[i] = QStringLiteral("...");
    LRutaDadesPrg->setText(text());
    LRutaDadesTots->setText(text());
}

void TM61CSDPF::RefrescaIconesUnitats()
{
    QFileIconProvider icones;
    auto icona = [&icones](const QString& parCarpeta) {
        if (parCarpeta.isEmpty())
            return QPixmap();
        // The icon is that of the drive's root, except when the root has no local path; then the
        // folder itself is asked.
        const QString arrel = CamiLocal(parCarpeta.left(1) + QStringLiteral(":\\"));
        return icones.icon(QFileInfo(arrel.isEmpty() ? parCarpeta : arrel)).pixmap(32, 32);
    };
    Image2->setPixmap(icona(Dades().CarpetaOrigen));
    Image3->setPixmap(icona(Dades().CarpetaDesti));
    Image3->show();
}

// ---- Progress.

void TM61CSDPF::MostraProgres(bool parAmbMides)
{
    TM61DUPDades& dades = Dades();
    qint64 total = dades.TotalBytes;
    qint64 copiats = dades.BytesCopiats;
    // Both figures are scaled together, as the bar works with int and the totals are 64-bit.
    // PosaMaximProgres scales the same total, so range and value agree as long as it ran after the
    // total was set.
    EscalaProgres(total, copiats);
    // Capped, because more bytes may be counted than the total foresaw.
    ProgressBar1->setValue(int(std::min(copiats, total)));
    // Zero before a start time is set, and also if the clock is put back while the work runs.
    const qint64 segons = dades.HoraInici.isValid() ? std::max<qint64>(0, dades.HoraInici.secsTo(QDateTime::currentDateTime())) : 0;
    // Hours, minutes and seconds: 3725 seconds are passed as 1, 2 and 5.
    LabelTiempo->setText(FormataTexteCSDP(TexteCSDP(kTextTempsCSDP), {QString::number(segons / 3600), QString::number(segons / 60 % 60),
                                                                       QString::number(segons % 60)}));
    if (parAmbMides)
        LKbCopiats->setText(FormataTexteCSDP(TexteCSDP(kTextMidesCSDP), {FormataMida(dades.BytesCopiats), FormataMida(dades.TotalBytes)}));
    else
        LKbCopiats->clear();
    AvancaAnimacio();
    // Clicks are handled here, so Avortat or PeticioCalcul may have changed when this returns.
    // Callers in a loop have to test them again.
    QCoreApplication::processEvents();
}

void TM61CSDPF::PosaMaximProgres()
{
    qint64 total = Dades().TotalBytes;
    qint64 copiats = 0;
    EscalaProgres(total, copiats);
    // At least 1, because a QProgressBar with a range of 0 to 0 shows a busy indicator instead of
    // progress.
    ProgressBar1->setRange(0, int(std::max<qint64>(total, 1)));
}

void TM61CSDPF::MostraNumeroFitxer(int parNumero)
{
    LabelNumArch->setText(FormataTexteCSDP(TexteCSDP(kTextNumeroFitxerCSDP), {QString::number(parNumero), QString::number(Dades().NumeroFitxers)}));
}

void TM61CSDPF::MostraEmpresa(const QString& parText)
{
    // The company goes 20 pixels after the end of the file counter's text, so the counter has to
    // be written before this is called.
    LabelEmpresa->move(LabelNumArch->x() + QFontMetrics(LabelNumArch->font()).horizontalAdvance(LabelNumArch->text()) + 20, LabelEmpresa->y());
    LabelEmpresa->setText(FormataTexteCSDP(TexteCSDP(kTextEmpresaProcesCSDP), {parText}));
}

// The copy animation: a file carried from the origin drive's icon to the destination's.
void TM61CSDPF::AvancaAnimacio()
{
    // Nothing is drawn while the picture is hidden or the animation is halted; the frame counter
    // then stands still too.
    if (!Animate1->isVisible() || fAnimacioAturada)
        return;
    QPixmap imatge(Animate1->size());
    imatge.fill(Qt::transparent);
    QPainter pintor(&imatge);
    pintor.setRenderHint(QPainter::Antialiasing);
    pintor.setPen(QPen(ColorCSDP(kColorTitolCSDP), 2, Qt::DotLine));
    const int mig = imatge.height() / 2;
    pintor.drawLine(10, mig, imatge.width() - 10, mig);
    // Each frame moves the sheet 12 pixels and wraps at the width less 40. At 300 pixels wide,
    // frame 21 is drawn at 262 and frame 22 at 14. The lower bound of 1 avoids a division by zero.
    const int x = 10 + (fAnimacio * 12) % std::max(1, imatge.width() - 40);
    pintor.setPen(QPen(Qt::darkGray, 1));
    pintor.setBrush(Qt::white);
    pintor.drawRect(x, mig - 12, 18, 24);
    pintor.drawLine(x + 4, mig - 6, x + 14, mig - 6);
    pintor.drawLine(x + 4, mig, x + 14, mig);
    pintor.drawLine(x + 4, mig + 6, x + 14, mig + 6);
    // Painting is ended explicitly, since the pixmap is handed to the label while the painter
    // still exists.
    pintor.end();
    Animate1->setPixmap(imatge);
    ++fAnimacio;
}

// ---- Marks of the backup list.

void TM61CSDPF::BotoMarcarClick()
{
    // With Ctrl held the same button inverts the whole list.
    if (QGuiApplication::keyboardModifiers() & Qt::ControlModifier) {
        BotoMarcarTodoClick();
        return;
    }
    // The grid's current row counts from 0 without the heading, while marks and cells count from
    // 1.
    const int fila = GridRecCopLis->currentRow() + 1;
    const bool marcadaAbans = GridRecCopLis->FilaMarcada(fila);
    GridRecCopLis->MarcaFila(fila, !marcadaAbans, true);
    // The caption tells what the next click will do: after marking a row it offers to unmark it.
    BotoMarcar->PosaCaption2Lin(TexteCSDP(marcadaAbans ? kTextMarcarCSDP : kTextDesmarcarCSDP));
}

void TM61CSDPF::BotoMarcarTodoClick()
{
    // Each mark is inverted on its own: rows 1 and 3 marked out of four become 2 and 4. The
    // caption then follows the current row.
    for (int fila = 1; fila < GridRecCopLis->RowCount(); ++fila)
        GridRecCopLis->MarcaFila(fila, !GridRecCopLis->FilaMarcada(fila), true);
    BotoMarcar->PosaCaption2Lin(TexteCSDP(GridRecCopLis->FilaMarcada(GridRecCopLis->currentRow() + 1) ? kTextDesmarcarCSDP : kTextMarcarCSDP));
}

// ---- The disk estimate.

void TM61CSDPF::CalculaDiscsNecessaris()
{
    // Events are processed during the estimate, so a click can arrive here again. The second call
    // leaves, and the loop already running serves the request it left in PeticioCalcul.
    if (CalculantDiscs)
        return;
    LNdiscs->setText(TexteCSDP(kTextCalculantCSDP));
    CalculantDiscs = true;
    TM61DUPDades& dades = Dades();
    for (;;) {
        // PeticioCalcul is the mailbox of this loop: 0 no request, 1 close the window, 2 estimate
        // from the start, 3 start the copy. It is set to 0 before the work, so any other value
        // seen later is a new request.
        if (PeticioCalcul == 2) {
            ConstrueixEntrades();
            PeticioCalcul = 0;
            qint64 total = 0;
            for (int i = 0; i < dades.Entrades.size() && PeticioCalcul == 0; ++i)
                total += MidaEstimadaEntrada(i);
            // A total cut short by a new request is thrown away, and TotalBytes keeps its former
            // value.
            if (PeticioCalcul == 0)
                dades.TotalBytes = total;
        }
        if (PeticioCalcul == 1) {
            // The close asked for while it ran, the settings remembered as on any close.
            CalculantDiscs = false;
            // The flag had to be cleared first: while it is set, done only leaves a request and
            // returns.
            done(QDialog::Rejected);
            return;
        }
        if (PeticioCalcul == 3) {
            CalculantDiscs = false;
            PeticioCalcul = 0;
            // The pressed start button is replayed now that no estimate is in the way.
            BtIniciaCop->click();
            return;
        }
        // A 2 that came in during the pass means the options have changed, so the whole pass is
        // repeated.
        if (PeticioCalcul != 2)
            break;
    }
    CalculantDiscs = false;
    MostraDiscsNecessaris();
}

// What one entry adds to the estimate: its description's room and its data compressed on trial.
qint64 TM61CSDPF::MidaEstimadaEntrada(int parIndex)
{
    TM61DUPDades& dades = Dades();
    const QString entrada = dades.Entrades.at(parIndex);
    // An entry without a type that is a table in the old format adds nothing, not even its
    // description.
    if (TipusEntrada(entrada).isEmpty() && EsTaulaFormatAntic(M61GLOB->CarpetaEmpresa, entrada))
        return 0;
    // Room for the description: 2048 bytes, or 3072 when indexes are included.
    qint64 mida = Orden->Checked() ? 3072 : 2048;
    // The trial copies for real and advances the byte counter, so the count is put back at the
    // end, after a failure as well.
    const qint64 copiatsAbans = dades.BytesCopiats;
    try {
        PreparaFitxersEntrada(parIndex);
        const int nivell = Compresion->Checked() ? 2 : 0;
        int comptador = 0;
        // The trial's output goes either to a temporary file or to a stream in memory; in both
        // cases only its size is used.
        if (SuperaMitjaMemoriaLliure()) {
            const QString temporal = DonaNomFitxerTemporal(QString(), false);
            const QString desti = dades.CarpetaDesti;
            // Only the drive's root is kept, the first three characters: "C:\TEMP\X" gives "C:\".
            dades.CarpetaDesti = temporal.left(3);
            // Also when the trial fails: the destination back and the trial file gone.
            const auto restaura = qScopeGuard([&dades, desti, temporal] {
                dades.CarpetaDesti = desti;
                EsborraFitxer(temporal, false);
            });
            // Declared after the guard and therefore destroyed before it runs, so the file is
            // closed by the time it is deleted.
            TM61Stream prova(CamiLocal(temporal), QIODevice::ReadWrite | QIODevice::Truncate);
            tM61CompressorArxiu compressor(prova, nivell);
            CopiaFitxersAStream(compressor, nullptr, comptador);
            // The compressor is closed before the size is read, so the output it still held is
            // counted.
            compressor.Tanca();
            mida += prova.Size();
        } else {
            TM61StreamNul prova;
            tM61CompressorArxiu compressor(prova, nivell);
            CopiaFitxersAStream(compressor, nullptr, comptador);
            compressor.Tanca();
            mida += prova.Size();
        }
    } catch (const std::exception&) {
        // A trial that fails leaves the estimate without that entry's data; the copy itself
        // reports what it cannot read.
    }
    dades.BytesCopiats = copiatsAbans;
    return mida;
}

void TM61CSDPF::CopiaFitxersAStream(tM61CompressorArxiu& parDesti, QFile* parPrimerOrigen, int& parComptador)
{
    TM61DUPDades& dades = Dades();
    // The origin folder is kept in a local because events run inside the loop; file names are
    // joined to this one, and it is written back at the end.
    const QString carpeta = dades.CarpetaOrigen;
    // Two things stop the loop between files: a cancel, or a new request to the estimate.
    for (int i = 0; i < dades.Fitxers.size() && !dades.Avortat && PeticioCalcul == 0; ++i) {
        QCoreApplication::processEvents();
        std::unique_ptr<QFile> propi;
        QFile* origen = parPrimerOrigen;
        // The caller may hand over the first file already open; the others, or all of them when
        // none is given, are opened here and freed at the end of their turn.
        if (i > 0 || !origen) {
            propi = std::make_unique<QFile>(CamiLocalExistent(carpeta + dades.Fitxers.at(i)));
            if (!propi->open(QIODevice::ReadOnly))
                throw EM72Error(propi->errorString());
            origen = propi.get();
        }
        // A file handed over may have been read already, so reading starts again at its beginning.
        origen->seek(0);
        char* memoria = dades.Memoria.data();
        for (;;) {
            const qint64 llegits = origen->read(memoria, kMidaBlocCopia);
            // A negative count is a read error and is thrown; zero is the normal end of the file.
            if (llegits < 0)
                throw EM72Error(origen->errorString());
            if (llegits == 0)
                break;
            parDesti.Write(memoria, llegits);
            dades.BytesCopiats += llegits;
            MostraProgres(true);
            // Tested after each block, because MostraProgres has just let the user's clicks
            // through.
            if (dades.Avortat || PeticioCalcul != 0)
                break;
        }
        if (!dades.Avortat)
            MostraNumeroFitxer(parComptador + 1);
        // This closes the caller's file too, so it cannot be read on after the call.
        origen->close();
        ++parComptador;
    }
    dades.CarpetaOrigen = carpeta;
}

// ---- Entry points.

bool TM61CSDPF::IniciaCopia(quint8 parMode)
{
    TM61DUPDades& dades = Dades();
    setProperty("HelpContext", parMode == kModeCopia ? kContextAjudaCopiaCSDP : kContextAjudaDuplicatCSDP);
    dades.Mode = parMode;
    // Both folders start as the company's own; the destination is settled later in the process.
    dades.CarpetaOrigen = M61GLOB->CarpetaEmpresa;
    dades.CarpetaDesti = M61GLOB->CarpetaEmpresa;
    if (parMode == kModeCopia) {
        // The options are read before the panel is shown, so their changes of marks find the
        // window invisible and post no estimate.
        LlegeixConfiguracioCopia(kModeCopia);
    } else {
        // Kept as the starting point to tell later whether another duplicates folder was chosen.
        CarpetaDuplicatsInicial = M61GLOB->CarpetaDuplicats;
        CreaCarpetaDuplicats(true);
        TreeViewDuplicat->FixaSubdirInicial(QStringLiteral("DESKTOP\\DRIVES\\") + M61GLOB->CarpetaDuplicats);
        NomEmpresaArxiu = LlegeixDadaEmpresaActiva(0).trimmed();
    }
    MostraPanell(parMode == kModeCopia ? 0 : 1);
    if (parMode == kModeCopia) {
        ActualitzaOpcionsDades();
        // Marked as pending until the posted message is handled, so a half-ready window shows no
        // total.
        PeticioCalcul = 2;
        // The estimate runs once the window is up.
        QCoreApplication::postEvent(this, new QEvent(QEvent::Type(QEvent::User + kMissatgeActualitzaOpcionsCSDP)));
    }
    return !dades.Avortat;
}

bool TM61CSDPF::IniciaRecuperacio(quint8 parTipus, bool parBloqueja)
{
    TM61DUPDades& dades = Dades();
    setProperty("HelpContext", parTipus == kModeRecuperaCopia ? kContextAjudaCopiaCSDP : kContextAjudaDuplicatCSDP);
    // Saved before the global folder is emptied. Recupera compares it with the folder really used
    // and stores that one for the user if it differs.
    CarpetaDuplicatsInicial = M61GLOB->CarpetaDuplicats;
    M61GLOB->CarpetaDuplicats.clear();
    CreaCarpetaDuplicats(true);
    // Decides whether Recupera holds the first target exclusively while it expands the copy.
    BloquejaFitxers = parBloqueja;
    dades.Mode = parTipus;
    dades.CarpetaOrigen = M61GLOB->CarpetaEmpresa;
    dades.CarpetaDesti = M61GLOB->CarpetaEmpresa;
    // Only a backup has a remembered unit; duplicates are found through their folder.
    if (parTipus == kModeRecuperaCopia)
        LlegeixConfiguracioCopia(kModeRecuperaCopia);
    MostraPanell(parTipus == kModeRecuperaDuplicat ? 5 : 2);
    return !dades.Avortat;
}

void TM61CSDPF::NumeroEmpresaExit()
{
    BotoF3InfCopiaSeguridad->setEnabled(false);
    // An emptied box gets back the number kept in its Tag property, the copy's own, before the
    // code is normalised. The destination is therefore not left blank by mistake.
    if (NumeroEmpresa->text().trimmed().isEmpty())
        NumeroEmpresa->setText(NumeroEmpresa->property("Tag").toString());
    NumeroEmpresa->setText(m61::NormalitzaCodiEmpresa(NumeroEmpresa->text()));
}

void TM61CSDPF::CancelarClick()
{
    // Raises the flag and nothing more: the running loop finds it at its next test and leaves by
    // its own way, releasing what it holds.
    Dades().Avortat = 1;
}

// ---- The window's answers to the copy routines.

void TM61CSDPF::ProcessaMissatges()
{
    QCoreApplication::processEvents();
}

void TM61CSDPF::AturaAnimacio()
{
    // Only the picture stops, as AvancaAnimacio tests this flag; the progress bar and the times go
    // on.
    fAnimacioAturada = true;
}

void TM61CSDPF::ReprenAnimacio()
{
    fAnimacioAturada = false;
}

void TM61CSDPF::SoAvis()
{
    ::SoAvis(48);
}

int TM61CSDPF::TextTitol() const
{
    return property("Tag").toInt();
}

QString TM61CSDPF::ContrasenyaCopia() const
{
    // Blanks at both ends do not count, so a password made only of blanks is the same as none.
    return Contrasenya->text().trimmed();
}

QString TM61CSDPF::DonaNomEmpresaArxiu() const
{
    return NomEmpresaArxiu;
}

bool TM61CSDPF::IndexsDemanats() const
{
    // The duplicate panel has an index box of its own, marked at the start, unlike the one for
    // backups.
    return Dades().Mode == kModeDuplicat ? OrdenD->Checked() : Orden->Checked();
}

// ---- Events.

void TM61CSDPF::closeEvent(QCloseEvent* parEvent)
{
    // Closing while something runs is the process panel's Cancel.
    if (PanellActual == 6) {
        // The window has to outlive the running work, so the close is refused and turned into a
        // cancel.
        CancelarClick();
        parEvent->ignore();
        return;
    }
    QDialog::closeEvent(parEvent);
}

void TM61CSDPF::done(int parResultat)
{
    if (CalculantDiscs) {
        // The estimate closes the window itself once it has stopped.
        PeticioCalcul = 1;
        return;
    }
    // Options are remembered however the window ends, also after a cancel. For duplicates the call
    // stores nothing.
    GravaConfiguracioCopia(Dades().Mode);
    QDialog::done(parResultat);
}

void TM61CSDPF::keyPressEvent(QKeyEvent* parEvent)
{
    // Esc goes through the panel's own exit button, so the same rules apply: on the process panel
    // it cancels, and on the backup panel it also stops a running estimate. The panels from 2 to 5
    // are simply rejected.
    if (parEvent->key() == Qt::Key_Escape) {
        if (PanellActual == 6 && Cancelar->isEnabled())
            Cancelar->click();
        else if (PanellActual == 7 && Salir->isEnabled())
            Salir->click();
        else if (PanellActual == 0)
            Button3->click();
        else if (PanellActual == 1)
            Button5->click();
        else
            reject();
        return;
    }
    QDialog::keyPressEvent(parEvent);
}

void TM61CSDPF::showEvent(QShowEvent* parEvent)
{
    QDialog::showEvent(parEvent);
    // After the base class, so the restore controls are prepared with the window already shown.
    FormShowRecuperacio();
}

void TM61CSDPF::resizeEvent(QResizeEvent* parEvent)
{
    QDialog::resizeEvent(parEvent);
    // All panels follow the window, the hidden ones included, so each has the right size when its
    // turn comes.
    for (int i = 0; i <= 6; ++i)
        Panell(i)->setGeometry(0, 0, width(), height());
    if (PanellActual == 3 || PanellActual == 5) {
        // Only the list panels can change in height: the frame keeps 41 pixels free below for the
        // buttons, which are then laid out again.
        Requadre->resize(Requadre->width(), height() - 41);
        ColocaBotons(BotonsPanell(PanellActual));
        FormResizeRecuperacio();
    }
}

bool TM61CSDPF::event(QEvent* parEvent)
{
    if (parEvent->type() == QEvent::Type(QEvent::User + kMissatgeActualitzaOpcionsCSDP)) {
        // The dependent controls are settled first, because the estimate builds its sets from
        // their marks.
        ActualitzaOpcionsDades();
        PeticioCalcul = 2;
        // If an estimate is already running this returns at once, and the 2 set above makes that
        // one start over.
        CalculaDiscsNecessaris();
        return true;
    }
    return QDialog::event(parEvent);
}

bool TM61CSDPF::eventFilter(QObject* parObjecte, QEvent* parEvent)
{
    // Ends the local event loop that waits for the mail window once that window is hidden or
    // closed. The event itself is passed on, so the window still handles it.
    if (parObjecte == fCorreuObert && fEsperaCorreu && (parEvent->type() == QEvent::Hide || parEvent->type() == QEvent::Close))
        fEsperaCorreu->quit();
    return QDialog::eventFilter(parObjecte, parEvent);
}

void TM61CSDPF::PosaMissatgeActualitzaOpcions()
{
    // Posted and not called, so the click that caused it finishes first. Marks changed before the
    // window is visible ask for nothing.
    if (isVisible())
        QCoreApplication::postEvent(this, new QEvent(QEvent::Type(QEvent::User + kMissatgeActualitzaOpcionsCSDP)));
}
