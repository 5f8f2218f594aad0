/*
 * Maintains company records in a window with a record tab and a tax forms tab, with import,
 * printing, deletion and attachments, and asks for the first monthly period of model 349. The
 * constructor builds the fields, the panels and two grids, whose marks are loaded, moved through
 * and saved by LogicaFormularis. State and position drive the rest: fPreparaSetPosicio decides the
 * button bar, fExecutaPropietatsSetPosicio enables the tab and grids, and the button handlers pick
 * their action by tab and state. RefrescaPestanya reloads the showing tab after a record is read
 * or saved.
 */
#include "TX.Finestres.Empreses.h"

#include "Buttons.h"
#include "FormGrids.h"
#include "HelpHooks.h"
#include "M72.BD.h"
#include "M72.Defs.Constants.Colors.h"
#include "M72.Defs.Funcions.Bancs.h"
#include "M72.Defs.Impressores.h"
#include "M72.Controls.Idioma.h"
#include "M72.GLOB.h"
#include "PassiveControls.h"
#include "Memo.h"
#include "StringGrid.h"
#include "M72.Finestres.Llista.h"
#include "M72.TrarF.h"
#include "TX.Finestres.ImportacioEmpreses_B.h"
#include "TX.Llistats.Empreses.h"
#include "TX.Valida.NIF.h"
#include "TypedEdit.h"
#include "WindowOpening.h"
#include "WindowPlacement.h"

#include <QApplication>
#include <QComboBox>
#include <QEvent>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QScreen>
#include <QTextEdit>

// A QPointer turns null by itself when the window is destroyed, so ObreFinestraEmpreses does not
// hand back a deleted window.
QPointer<TTXEMPMF> TXEMPMF;

namespace {

constexpr int cOperacioEmpreses = 10102;
constexpr int cOperacioImportacio = 25460;
constexpr int cOperacioFitxa = 10034;
constexpr int cOperacioLlistesEmpreses = 10106;
constexpr int cHelpImportacio = 1255;
constexpr int cBuscaCodisPostals = 10022;
constexpr int cBuscaAdministracions = 10020;
constexpr int cTextBotoAnnexos = 25472;
// The record tab's fields and the fiscal frame with a few lines of observations.
constexpr int cAlcadaMinimaEmpreses = 520;
const QColor cColorMarcs(5, 122, 5);
const QColor cColorIRPF(0, 117, 234);
const QColor cColorSocietats(128, 64, 0);
const QColor cColorGris(221, 221, 221);

// Null while there is no global object or it has no main thread, so code that needs the company
// connection must test it first.
tM72DadesDeThread* contextPrincipal()
{
    return GLOB() ? GLOB()->ThreadPrincipal.get() : nullptr;
}


QString text(int parNumero, const QString& parDefecte)
{
    return TextProgramaODefecte(parNumero, parDefecte);
}

// The rows of panels: label text, colour, and the models with the colour of each.
struct tFilaPanells {
    // Text is the caption's text number and Defecte the words passed along as its default; Models
    // keeps the codes in the order in which their panels are laid out.
    int Text;
    QString Defecte;
    QList<QPair<QString, QColor>> Models;
};

// The one table behind the creation, captions, colours and layout of the panels. A row's position
// matters, since DistribueixMant treats row 2, IVA, differently. A code added here also needs a
// name in nomPanell, and its state is read from a TXEMP column called E_ plus the code.
const QList<tFilaPanells>& filesPanells()
{
    static const QList<tFilaPanells> files = {
        {25409, QStringLiteral("Retenciones"),
         {{"111", cColorIRPF}, {"115", cColorIRPF}, {"123", cColorIRPF}, {"130", cColorIRPF}, {"131", cColorIRPF},
          {"180", cColorIRPF}, {"184", cColorIRPF}, {"190", cColorIRPF}, {"193", cColorIRPF}}},
        {25410, QStringLiteral("Sociedades"), {{"200", cColorSocietats}, {"202", cColorSocietats}}},
        {25411, QStringLiteral("IVA"),
         {{"303", cColorMarcs}, {"340", cColorSocietats}, {"347", cColorSocietats}, {"349", cColorMarcs},
          {"390", cColorMarcs}, {"SII", cColorMarcs}}},
    };
    return files;
}

// Searches the table row by row; a code that is not in it gets the window's frame colour.
QColor colorPanell(const QString& parCodi)
{
    for (const tFilaPanells& fila : filesPanells())
        for (const auto& [codi, color] : fila.Models)
            if (codi == parCodi)
                return color;
    return cColorMarcs;
}

// A code that is not listed gives an empty name. The IVA names jump from IVA0 to IVA3, in step
// with the two empty places DistribueixMant leaves in that row.
QString nomPanell(const QString& parCodi)
{
    static const QMap<QString, QString> noms = {
        {"111", "IRP0"}, {"115", "IRP1"}, {"123", "IRP2"}, {"130", "IRP3"}, {"131", "IRP4"}, {"180", "IRP5"},
        {"184", "IRP6"}, {"190", "IRP7"}, {"193", "IRP8"}, {"200", "SOC0"}, {"202", "SOC1"}, {"303", "IVA0"},
        {"340", "IVA3"}, {"347", "IVA4"}, {"349", "IVA5"}, {"390", "IVA6"}, {"SII", "IVA7"}};
    return noms.value(parCodi);
}

// For messages put together at run time, such as those that list model codes; fixed texts go
// through MissatgeDlgNum by number instead.
int missatge(const QString& parText, tM72TipusMissatge parTipus, tM72BotonsDlg parBotons, tM72BotoDefecteDlg parDefecte)
{
    return MissatgeDlgText(parText, parTipus, parBotons, 0, 100, parDefecte);
}

}  // namespace

// The order of the steps matters: LogicaFormularis gets its model pointers only once both grids
// exist, captions and layout come after the controls, and the tables are opened last, when the
// controls that a record read refreshes are in place.
TTXEMPMF::TTXEMPMF(QWidget* aOwner, int parNumFinestra, const tM72Opcions& parOpcions)
    : TM72MANTRF(aOwner, parNumFinestra, parOpcions, cColorMarcs), ColorMarcs(cColorMarcs)
{
    setObjectName(QStringLiteral("TXEMPMF"));
    setWindowTitle(text(46850, QStringLiteral("Empresas")));
    TitolFitxer->setText(text(46851, QStringLiteral("Empresas")));
    Codi->CampTaula = QStringLiteral("E_NUMERO");
    Codi->PosaTipus(tNumericPositiu);
    // Four characters at most, the same width to which ImportaEmpresaMostrada pads the number.
    Codi->setMaxLength(4);
    LabelCodi->setText(text(46875, QStringLiteral("&Número")));
    Descrip->CampTaula = QStringLiteral("E_NOMBRE");
    Descrip->setMaxLength(30);
    LabelDescrip->setText(text(46876, QStringLiteral("Nombre")));
    // The guide's paragraphs on these fields: a first F1 on one shows its paragraph as a hint.
    Descrip->setProperty(PropietatHelpContext, 1202);

    // Camp appends each field to fCamps and DistribueixMant places them in that order, so the
    // order of these calls is the order on screen.
    PERSONA = Camp(Mant, QStringLiteral("PERSONA"), QStringLiteral("E_PERSONA"), 40, 46853, QStringLiteral("Persona de contacto"));
    PERSONA->setProperty(PropietatHelpContext, 1203);
    DOMICILIO = Camp(Mant, QStringLiteral("DOMICILIO"), QStringLiteral("E_DOMICIL"), 40, 46855, QStringLiteral("Domicilio"));
    LOCALIDAD = Camp(Mant, QStringLiteral("LOCALIDAD"), QStringLiteral("E_LOCALID"), 40, 46856, QStringLiteral("Localidad"));
    TELEFONO = Camp(Mant, QStringLiteral("TELEFONO"), QStringLiteral("E_TELEFONO"), 22, 46857, QStringLiteral("Teléfonos"));
    TELEFAX = Camp(Mant, QStringLiteral("TELEFAX"), QStringLiteral("E_TELEFAX"), 14, 46858, QStringLiteral("Fax"));
    EMAIL = Camp(Mant, QStringLiteral("EMAIL"), QStringLiteral("E_E_MAIL"), 60, 46859, QStringLiteral("E-mail"));
    IDIOMA = Camp(Mant, QStringLiteral("IDIOMA"), QStringLiteral("E_IDIOMA"), 1, 46854, QStringLiteral("Idioma"));
    // The label is the first half of the pair Camp has just appended. This line must stay right
    // after IDIOMA's call, or LIDIOMA would point to another field's label.
    LIDIOMA = qobject_cast<tM72Label*>(fCamps.last().first);
    // A blank or a language 1 to 6.
    IDIOMA->OnValida = [](tM72Edit*, QString& parText, bool) {
        const QString t = parText.trimmed();
        return t.isEmpty() || (t.size() == 1 && t.at(0) >= u'1' && t.at(0) <= u'6');
    };

    fMarcFiscal = new QFrame(Mant);
    fMarcFiscal->setObjectName(QStringLiteral("MarcFiscal"));
    static_cast<QFrame*>(fMarcFiscal)->setFrameShape(QFrame::StyledPanel);
    // From here the parent is the fiscal frame. Its first eight fields, NOMBREFISCAL to ADMHAC,
    // fill the left column and the rest the right one, so a field inserted here moves a later one
    // across.
    NOMBREFISCAL = Camp(fMarcFiscal, QStringLiteral("NOMBREFISCAL"), QStringLiteral("E_NOM_FIS"), 40, 46860, QStringLiteral("Nombre fiscal"));
    // The column holds 14 characters; a tax identifier has nine, and the agency's files take nine.
    NIF = Camp(fMarcFiscal, QStringLiteral("NIF"), QStringLiteral("E_NIF"), 9, 46861, QStringLiteral("NIF"));
    // The guide's links name a tab and a field by these tags: their captions' text numbers.
    Mant->setProperty(tM72Idioma::PropietatTag, 189);
    NIF->setProperty(tM72Idioma::PropietatTag, 46861);
    LETRAS = Camp(fMarcFiscal, QStringLiteral("LETRAS"), QStringLiteral("E_LETRAS"), 4, 46862, QStringLiteral("Letras"));
    SUBCUENTA = Camp(fMarcFiscal, QStringLiteral("SUBCUENTA"), QStringLiteral("E_SUBCTA"), 8, 46863, QStringLiteral("Subcuenta"));
    IBAN_BCO = Camp(fMarcFiscal, QStringLiteral("IBAN_BCO"), QStringLiteral("E_IBAN_BCO"), 34, 46864, QStringLiteral("IBAN"));
    DOMICILIOF = Camp(fMarcFiscal, QStringLiteral("DOMICILIOF"), QStringLiteral("E_DOM_FIS"), 40, 46865, QStringLiteral("Domicilio fiscal"));
    LOCALIDADF = Camp(fMarcFiscal, QStringLiteral("LOCALIDADF"), QStringLiteral("E_LOC_FIS"), 40, 46866, QStringLiteral("Localidad fiscal"));
    ADMHAC = Camp(fMarcFiscal, QStringLiteral("ADMHAC"), QStringLiteral("E_ADM_FIS"), 5, 46867, QStringLiteral("Administración"));
    REPRESENTANTE = Camp(fMarcFiscal, QStringLiteral("REPRESENTANTE"), QStringLiteral("E_REPNOMBR"), 30, 46868, QStringLiteral("Representante"));
    CARGO = Camp(fMarcFiscal, QStringLiteral("CARGO"), QStringLiteral("E_CAR_REP"), 15, 46869, QStringLiteral("Cargo"));
    NIFR = Camp(fMarcFiscal, QStringLiteral("NIFR"), QStringLiteral("E_NIF_REP"), 9, 46870, QStringLiteral("NIF representante"));
    NOTARIA = Camp(fMarcFiscal, QStringLiteral("NOTARIA"), QStringLiteral("E_NOTARIA"), 12, 46871, QStringLiteral("Notaría"));
    FPODERES = Camp(fMarcFiscal, QStringLiteral("FPODERES"), QStringLiteral("E_FPODERES"), 10, 46872, QStringLiteral("Fecha poderes"));
    FPODERES->PosaTipus(tData);
    FPODERES->PosaTipusBoto(TbDesplegaCalendari);
    COMENTARIO = Camp(fMarcFiscal, QStringLiteral("COMENTARIO"), QStringLiteral("E_COMENTAR"), 35, 46873, QStringLiteral("Comentario"));
    ClauSeleccio = Camp(fMarcFiscal, QStringLiteral("ClauSeleccio"), QStringLiteral("E_CLAVE"), 3, 46874, QStringLiteral("Clave selección"));
    ClauSeleccio->PosaTipus(tNumericPositiu);
    NomBanc = new QLabel(fMarcFiscal);
    NomBanc->setObjectName(QStringLiteral("NomBanc"));
    for (tM72Edit* e : {NIF, NIFR, IBAN_BCO, LETRAS}) {
        e->Majuscules = true;
    }
    NIF->PosaTipusBoto(TbVerificarNif);
    NIFR->PosaTipusBoto(TbVerificarNif);
    IBAN_BCO->PosaTipusBoto(TbVerificarIBAN);
    for (tM72Edit* e : {NIF, NIFR}) {
        e->OnValida = [this](tM72Edit* parEdit, QString& parText, bool parMissatges) {
            return ValidaNIF(parEdit, parText, parMissatges);
        };
        e->OnPulsaBusca = [this](tM72Edit* parEdit) { VerificaNIF(parEdit); };
    }
    IBAN_BCO->OnValida = [this](tM72Edit*, QString& parText, bool) { return ValidaIBAN(parText); };
    IBAN_BCO->OnPulsaBusca = [this](tM72Edit*) {
        // Only a text of 20 characters whose first four give a number other than zero is tried as
        // a domestic account. Four zeros or letters both give 0 from toInt, and the text goes to
        // ValidaIBAN instead.
        QString valor = IBAN_BCO->TextSenseFormat().trimmed();
        // A domestic account with right check digits becomes its IBAN at once.
        if (valor.size() == 20 && valor.left(4).toInt() != 0 && EsCompteBancariValid(valor))
            valor = CalculaIBAN(valor);
        else
            ValidaIBAN(valor);
        // Written back in both cases, because ValidaIBAN can change valor through its reference.
        // The bank's name comes after it, as it is looked up from the field's text.
        IBAN_BCO->PosaTextSenseFormat(valor);
        RefrescaNomBanc();
        IBAN_BCO->setFocus();
    };
    // Watched for the focus leaving it, when eventFilter refreshes the bank's name.
    IBAN_BCO->installEventFilter(this);
    CreaPanells();

    // The forms tab.
    PestanyaFormularis = new QWidget;
    PestanyaFormularis->setObjectName(QStringLiteral("PestanyaFormularis"));
    // Second in the row of tabs. The rest of the code compares the current widget, or asks
    // indexOf, and does not rely on this index.
    PageControl->insertTab(1, PestanyaFormularis, text(46852, QStringLiteral("Formularios")));
    PestanyaFormularis->setProperty(tM72Idioma::PropietatTag, 46852);
    DescripcioFormularis = new QLabel(PestanyaFormularis);
    DescripcioFormularis->setObjectName(QStringLiteral("DescripcioFormularis"));
    DescripcioFormularis->setAutoFillBackground(true);
    QPalette paleta = DescripcioFormularis->palette();
    paleta.setColor(QPalette::Window, DonaColorClar(cColorMarcs));
    paleta.setColor(QPalette::WindowText, cColorMarcs);
    DescripcioFormularis->setPalette(paleta);
    DescripcioFormularis->setFont(QFont(QStringLiteral("VeltronaFX8B"), 10, QFont::Bold));
    TitolFormularis = new QWidget(PestanyaFormularis);
    TitolFormularis->setObjectName(QStringLiteral("TitolFormularis"));
    TitolFormularis->setAutoFillBackground(true);
    paleta = TitolFormularis->palette();
    paleta.setColor(QPalette::Window, cColorMarcs);
    TitolFormularis->setPalette(paleta);
    const auto etiqueta = [this](const QString& parNom, int parText, const QString& parDefecte) {
        auto* l = new QLabel(text(parText, parDefecte), TitolFormularis);
        l->setObjectName(parNom);
        l->setAlignment(Qt::AlignCenter);
        QPalette p = l->palette();
        p.setColor(QPalette::WindowText, Qt::white);
        l->setPalette(p);
        QFont f = l->font();
        f.setBold(true);
        l->setFont(f);
        return l;
    };
    LPeriodo = etiqueta(QStringLiteral("LPeriodo"), 25110, QStringLiteral("Período"));
    LPresentacion = etiqueta(QStringLiteral("LPresentacion"), 25111, QStringLiteral("Presentación"));
    LFormaPago = etiqueta(QStringLiteral("LFormaPago"), 25112, QStringLiteral("Forma de Pago"));
    // The page's resize events lay out the grids again through eventFilter.
    PestanyaFormularis->installEventFilter(this);
    // Backspace at the accept button goes back into the grids.
    BotoINT->installEventFilter(this);
    Formularis = CreaReixa(QStringLiteral("Formularis"), false);
    FormularisSII = CreaReixa(QStringLiteral("FormularisSII"), true);
    tM72DadesDeThread* context = contextPrincipal();
    DbConnection* connexio = context && context->GetConnexioEmpresa().Connected() ? &context->GetConnexioEmpresa() : nullptr;
    PreparaReixesFormularis(*Formularis, *FormularisSII, connexio, BotoFIN);
    // The logic works on the grids' own models, not on copies, so loading, moving and saving see
    // the same marks as the user. The pointers are good only while the grids live.
    LogicaFormularis.Formularis = &Formularis->Dades();
    LogicaFormularis.FormularisSII = &FormularisSII->Dades();
    LogicaFormularis.Idioma = NumIdiomaPrograma();
    // One button with three jobs: it marks a cell on the forms tab, imports the company shown on
    // the record tab, or opens the import dialog when the record tab is blank. In other states the
    // click does nothing.
    connect(Boto2LinA, &QAbstractButton::clicked, this, [this] {
        if (EsPestanyaFormularis())
            Boto2LinAClickFormularis();
        else if (PageControl->currentWidget() == Mant && Estat() == etMostra)
            ImportaEmpresaMostrada();
        else if (PageControl->currentWidget() == Mant && Estat() == etBuit)
            ObreImportacioEmpreses();
    });
    connect(Boto2LinB, &QAbstractButton::clicked, this, [this] { MostraAnnexosEmpresa(); });
    // F4 takes the company shown to its sheet; with none it opens the company reports.
    BotoF4->OnClickPrestat = [this] { BotoF4ClickEmpreses(); };

    // Until this call Logica() has no TTXEMPMF_B to return, and EmpresaActual answers 0.
    PosaBackEnd(new TTXEMPMF_B);
    OmpleLlistaObjectes();
    SetUltimControl(ClauSeleccio);
    CarregaIdioma();
    DistribueixMant();
    ObreTaulesAmbDret();
}

// The grids are child widgets, so Qt deletes them in the base destructor, after this class's own
// members are gone. The handlers set in CreaReixa capture this and would still reach for those
// members.
TTXEMPMF::~TTXEMPMF()
{
    // A shown window hides its grids while it goes: they must not ask this one for their cells.
    for (tM72StringGrid* reixa : {Formularis, FormularisSII})
        if (reixa)
            reixa->DropWindowHandlers(this);
}

void TTXEMPMF::FormCreate()
{
    TM72MANTRF::FormCreate();
    // Like the other record windows it keeps to the main window's area instead of taking the
    // reference height, which overflows it on a 1024x768 screen.
    setMinimumHeight(cAlcadaMinimaEmpreses);
    // Comes after the minimum height, because Qt does not size a widget below its minimum. The fit
    // to the main window's area goes last so that it can correct the standard size.
    PosaMidaFinestraEstandard(this);
    CapDinsAreaMDI(this);
}

// The cast gives null when the back end is missing or of another class, and the callers test for
// that.
TTXEMPMF_B* TTXEMPMF::Logica() const
{
    return qobject_cast<TTXEMPMF_B*>(BackEnd());
}

// Makes a label and an edit tied to the table column parCamp and records the pair in fCamps. Both
// belong to parPare, which also decides which of DistribueixMant's two passes over the list places
// them.
tM72Edit* TTXEMPMF::Camp(QWidget* parPare, const QString& parNom, const QString& parCamp, int parLongitud, int parText,
                         const QString& parEtiqueta)
{
    auto* etiqueta = new tM72Label(parPare);
    etiqueta->setText(text(parText, parEtiqueta));
    auto* edit = new tM72Edit(parPare);
    edit->setObjectName(parNom);
    edit->CampTaula = parCamp;
    edit->setMaxLength(parLongitud);
    fCamps << qMakePair(static_cast<QWidget*>(etiqueta), static_cast<QWidget*>(edit));
    return edit;
}

// Makes one label for each model in filesPanells and keeps it in Panells under its code. The
// labels start without text; RefrescaPanells writes the code and its colour once a company is
// loaded.
void TTXEMPMF::CreaPanells()
{
    ReixaInfo = new QFrame(Mant);
    ReixaInfo->setObjectName(QStringLiteral("ReixaInfo"));
    static_cast<QFrame*>(ReixaInfo)->setFrameShape(QFrame::Box);
    ReixaInfo->setEnabled(false);
    auto capcalera = [this](const QString& parNom, int parText, const QString& parDefecte) {
        auto* l = new QLabel(text(parText, parDefecte), ReixaInfo);
        l->setObjectName(parNom);
        l->setAutoFillBackground(true);
        QPalette p = l->palette();
        p.setColor(QPalette::Window, cColorMarcs);
        p.setColor(QPalette::WindowText, Qt::white);
        l->setPalette(p);
        QFont f = l->font();
        f.setBold(true);
        l->setFont(f);
    };
    capcalera(QStringLiteral("CapInfo0"), 25407, QStringLiteral("Impuesto"));
    capcalera(QStringLiteral("CapInfo1"), 25408, QStringLiteral("Modelos"));
    int fila = 0;
    for (const tFilaPanells& f : filesPanells()) {
        auto* etiqueta = new QLabel(text(f.Text, f.Defecte), ReixaInfo);
        // Gives FilaInfo0, FilaInfo1 and FilaInfo2, the names by which CarregaIdioma and
        // DistribueixMant find these labels again.
        etiqueta->setObjectName(QStringLiteral("FilaInfo%1").arg(fila++));
        for (const auto& [codi, color] : f.Models) {
            Q_UNUSED(color);
            auto* panell = new QLabel(ReixaInfo);
            panell->setObjectName(nomPanell(codi));
            panell->setAlignment(Qt::AlignCenter);
            Panells.insert(codi, panell);
        }
    }
}

// Builds one forms grid and ties its events to this window. The cell callback tells the grids
// apart by the captured parEsSII, while the mouse handlers compare the grid's pointer with
// FormularisSII.
tM72StringGrid* TTXEMPMF::CreaReixa(const QString& parNom, bool parEsSII)
{
    auto* reixa = new tM72StringGrid(PestanyaFormularis);
    reixa->setObjectName(parNom);
    reixa->PosaColor(cColorMarcs);
    // The shared routine fills p first and the lines after it only override the result, so a
    // missing right to modify takes editing away, but having the right never makes a closed cell
    // editable.
    reixa->Dades().OnObtePropietatsCelda = [this, reixa, parEsSII](int parCol, int parRow, tM72GridPropietatsCelda& p) {
        tTXReixaFormularis::OnObtePropietatsCeldaReixaFormularis(reixa->Dades(), parCol, parRow, tmEMP, parEsSII, p,
                                                                 NumIdiomaPrograma());
        if (!TeDretModificar()) {
            p.Editable = false;
            p.Enabled = false;
        }
        // The private font; the option columns' headings fit their width in it too.
        p.FontName = QStringLiteral("VeltronaPR9");
        // The cursor is the current cell's colour; options the model does not offer are greyed.
        const tM72StringGridModel& dades = reixa->Dades();
        // Goes by the window's own focus child, so the cursor colour also shows while another
        // window is the active one.
        const bool enfocada = focusWidget() == reixa->Site();
        const bool actual = parRow == dades.Row() && parRow >= 0;
        const tM72GLOB* glob = GLOB();
        const QColor inactiu = QColor::fromRgba(glob ? glob->InactiuFonsColor : cColorFonsInactiuDefecte);
        // With column 4 of row 3 current and the focus in the grid, that cell takes the highlight
        // if it is editable, and the other editable cells take the editing colour. Of the cells
        // that are not editable, only those of row 3 up to the name column get the light frame
        // colour; the rest stay inactive.
        if (p.Editable)
            p.ColorFons = actual && parCol == dades.Col() && enfocada
                              ? palette().color(QPalette::Highlight)
                              : QColor::fromRgba(glob ? glob->EdicioFonsColor : cColorBlanc);
        else if (actual && parCol <= cColNomFormulari)
            p.ColorFons = enfocada ? DonaColorClar(cColorMarcs) : inactiu;
        else
            p.ColorFons = inactiu;
    };
    // The mark button's tag and enabling depend on the current cell, so each move asks for them
    // again.
    reixa->Dades().OnCellSelect = [this](int, int) { RefrescaBotonsSegonsPosicio(); };
    reixa->OnMouseDown = [this, reixa](Qt::MouseButton, Qt::KeyboardModifiers, const QPoint& parPunt) {
        PremutReixaFormularis(reixa, parPunt);
    };
    reixa->OnCellClick = [this, reixa](int parCol, int parRow, Qt::MouseButton, Qt::KeyboardModifiers) {
        ClicReixaFormularis(reixa, parCol, parRow);
    };
    // The filter goes on Site() and not on the grid, because eventFilter compares the watched
    // object with Site() to catch focus and keys.
    reixa->Site()->installEventFilter(this);
    return reixa;
}

// Number on the table's current row, or 0 when the window is blank, the back end is missing, or
// the table is closed or empty. The callers take 0 as no company, so it cannot stand for a real
// one.
int TTXEMPMF::EmpresaActual() const
{
    TTXEMPMF_B* logica = Logica();
    if (!logica || Estat() == etBuit || !logica->Taula.Active() || logica->Taula.IsEmpty())
        return 0;
    return logica->Taula.FieldByName(QStringLiteral("E_NUMERO")).toInt();
}

// The null test covers calls made while the constructor is still at work and the tab does not
// exist yet.
bool TTXEMPMF::EsPestanyaFormularis() const
{
    return PestanyaFormularis && PageControl->currentWidget() == PestanyaFormularis;
}

tM72StringGrid* TTXEMPMF::ReixaActiva() const
{
    // The window's own focus, which a click sets even before the window is active.
    QWidget* focus = focusWidget();
    // Accepts the grid itself or a widget inside it, since the focus can sit on the grid's inner
    // Site().
    for (tM72StringGrid* reixa : {Formularis, FormularisSII})
        if (reixa && focus && (focus == reixa || reixa->isAncestorOf(focus)))
            return reixa;
    return nullptr;
}

// Serves the grids' sites, the accept button, the forms page and the account field. It returns
// true only for a key that has been dealt with; everything else goes on to the base class.
bool TTXEMPMF::eventFilter(QObject* parObjecte, QEvent* event)
{
    // The null tests are needed because the account field, the page and the accept button are
    // watched before CreaReixa has made the grids.
    const bool reixa = Formularis && FormularisSII && (parObjecte == Formularis->Site() || parObjecte == FormularisSII->Site());
    // The event is not swallowed, so the grid still gets its normal focus handling after editing
    // has begun.
    if (reixa && event->type() == QEvent::FocusIn)
        EntraAReixa();
    if (reixa && event->type() == QEvent::KeyPress
        && TeclaFormularis(parObjecte == FormularisSII->Site() ? FormularisSII : Formularis,
                           static_cast<QKeyEvent*>(event)->key()))
        return true;
    if (Formularis && parObjecte == BotoINT && event->type() == QEvent::KeyPress
        && static_cast<QKeyEvent*>(event)->key() == Qt::Key_Backspace && EsPestanyaFormularis() && TeDretModificar()) {
        // Empty when no cell can be edited; Backspace then goes on to the base class like another
        // key.
        if (const auto cella = LogicaFormularis.UltimaCellaEditable()) {
            EnfocaCellaFormularis(*cella);
            return true;
        }
    }
    if (parObjecte == PestanyaFormularis && event->type() == QEvent::Resize)
        DistribueixFormularis();
    if (parObjecte == IBAN_BCO && event->type() == QEvent::FocusOut)
        RefrescaNomBanc();
    return TM72MANTRF::eventFilter(parObjecte, event);
}

// Begins editing when the user enters a grid: a shown record passes to being modified if the user
// has the right. A second call finds the state already changed and only refreshes the buttons, so
// the focus, mouse and key paths can each call it.
void TTXEMPMF::EntraAReixa()
{
    if (Estat() == etMostra && TeDretModificar())
        PosaEstat(etModificant);
    RefrescaBotonsSegonsPosicio();
}

// Leaving NIF or NIFR: a wrong number is questioned (its right control offered, or the choice
// to go back and mend it); "No" keeps it as typed.
bool TTXEMPMF::ValidaNIF(tM72Edit* parEdit, QString& parText, bool parMostrarMissatges)
{
    // An empty number passes, so the field may be left blank. fValidarNIF switches the check off;
    // PosaTotEnBlanc switches it on again.
    if (!fValidarNIF || parText.trimmed().isEmpty())
        return true;
    QString valor = parText.trimmed();
    QString control;
    // With messages the user can be asked and may keep a wrong number; without them the free
    // function only gives a verdict. The leading :: is needed, as the plain name would find this
    // member instead.
    const bool valid = parMostrarMissatges ? ValidaNIFAmbConfirmacio(parEdit->TextSenseFormat(), valor, false)
                                           : ::ValidaNIF(valor, false, control);
    // A refused number leaves parText as it was typed; only an accepted value is written back.
    if (!valid)
        return false;
    parText = valor;
    return true;
}

// The field's button: the number checked on demand, a right one confirmed; with no company
// loaded it searches as F3 does.
void TTXEMPMF::VerificaNIF(tM72Edit* parEdit)
{
    if (Estat() == etBuit) {
        if (BotoF3->isEnabled())
            BotoF3->click();
        return;
    }
    QString valor = parEdit->TextSenseFormat().trimmed();
    if (ValidaNIFAmbConfirmacio(parEdit->TextSenseFormat(), valor, true)) {
        // The check may have changed valor, so the field takes it before being marked as
        // validated.
        parEdit->PosaTextSenseFormat(valor);
        // Checked now: leaving the field does not ask again.
        parEdit->JaValidatOK = true;
    }
    parEdit->setFocus();
}

bool TTXEMPMF::ValidaIBAN(QString& parText)
{
    if (!fValidarIBAN || parText.trimmed().isEmpty())
        return true;
    bool espanyol = true;
    QString valor = parText.trimmed();
    const bool valid = ValidaCompteOIBAN(valor, espanyol, false);
    // Unlike in ValidaNIF, the value is written back even when the check fails.
    parText = valor;
    if (Estat() != etBuit && espanyol)
        RefrescaNomBanc();
    return valid;
}

void TTXEMPMF::RefrescaNomBanc()
{
    if (!NomBanc)
        return;
    // The full name is kept in the tooltip and the label is drawn from it, so a change of width
    // can cut it anew without looking up the bank again.
    NomBanc->setToolTip(NomBancCompte(IBAN_BCO->TextSenseFormat()));
    MostraNomBanc();
}

// The whole name (kept as the hint) when it fits; the longest names end in an ellipsis.
void TTXEMPMF::MostraNomBanc()
{
    NomBanc->setText(NomBanc->fontMetrics().elidedText(NomBanc->toolTip(), Qt::ElideRight, NomBanc->width()));
}

// Reads the company's row with a query of its own instead of using the back end's table, then
// dresses each panel: S is shown in the model's colour, D in that colour and struck out, any other
// value in grey. Without a row the panels are emptied.
void TTXEMPMF::RefrescaPanells()
{
    const int empresa = EmpresaActual();
    QVariantMap fila;
    if (empresa > 0 && contextPrincipal()) {
        tM72Opcions params;
        params.fPosaValorOpcio(QStringLiteral("EMPRESA"), empresa);
        auto q = contextPrincipal()->GetConnexioEmpresa().Open(QStringLiteral("SELECT * FROM TXEMP WHERE E_NUMERO=:EMPRESA"), params);
        // The names are stored in upper case, so the lookups below match whatever case the
        // database reports them in.
        if (q->Next())
            for (int i = 0; i < q->FieldCount(); ++i)
                fila.insert(q->FieldName(i).toUpper(), q->Value(i));
    }
    for (auto it = Panells.begin(); it != Panells.end(); ++it) {
        QLabel* panell = it.value();
        if (fila.isEmpty()) {
            panell->clear();
            continue;
        }
        // The column's name is built from the code: panel 303 looks at E_303 and panel SII at
        // E_SII. A column that does not exist gives an empty text, and so grey.
        const QString estat = fila.value(QStringLiteral("E_") + it.key()).toString().trimmed();
        QFont font = panell->font();
        font.setBold(true);
        font.setStrikeOut(estat == QLatin1String("D"));
        panell->setFont(font);
        QPalette p = panell->palette();
        p.setColor(QPalette::WindowText, estat == QLatin1String("S") || estat == QLatin1String("D") ? colorPanell(it.key()) : cColorGris);
        // The frame that holds the panels is disabled, and Qt draws disabled labels with another
        // colour group. Without this copy the models' colours would not show.
        p.setColor(QPalette::Disabled, QPalette::WindowText, p.color(QPalette::Active, QPalette::WindowText));
        panell->setPalette(p);
        panell->setText(it.key());
    }
}

// Refreshes only the tab that is showing. The other is brought up to date when PageControlChange
// calls this on the switch.
void TTXEMPMF::RefrescaPestanya()
{
    if (EsPestanyaFormularis()) {
        const int empresa = EmpresaActual();
        DescripcioFormularis->setText(text(25436, QStringLiteral("Formularios de la empresa")) + QStringLiteral("   ")
                                      + QString::number(empresa) + QStringLiteral("    ") + Descrip->TextSenseFormat().trimmed());
        LogicaFormularis.Context = contextPrincipal();
        // isVisibleTo tells whether the grid would show if its page did, so the answer does not
        // depend on the window being on screen.
        LogicaFormularis.SIIVisible = FormularisSII->isVisibleTo(PestanyaFormularis);
        if (empresa > 0) {
            // A failed load is reported and goes no further, because this runs in the middle of
            // record reads and tab changes.
            try {
                LogicaFormularis.Carrega(empresa);
            } catch (const EM72Error& error) {
                MissatgeDlg(error.Missatge(), mtError, mbOK, 0, windowTitle(), mbdOK);
            }
        } else {
            // Without a company the grids are blanked, so that the marks of an earlier one do not
            // stay in view.
            tTXReixaFormularis::PosaTotEnBlanc(&Formularis->Dades(), &FormularisSII->Dades());
        }
        // The marks were changed in the models, so both views are asked to repaint.
        Formularis->Site()->viewport()->update();
        FormularisSII->Site()->viewport()->update();
        return;
    }
    RefrescaNomBanc();
    RefrescaPanells();
}

void TTXEMPMF::CarregaIdioma()
{
    TM72MANTRF::CarregaIdioma();
    // There are no row labels to caption until CreaPanells has run. The table holds text numbers,
    // so each call looks the words up again.
    if (!ReixaInfo)
        return;
    int fila = 0;
    for (const tFilaPanells& f : filesPanells())
        if (auto* l = ReixaInfo->findChild<QLabel*>(QStringLiteral("FilaInfo%1").arg(fila++)))
            l->setText(text(f.Text, f.Defecte));
}

void TTXEMPMF::PosaTotEnBlanc()
{
    TM72MANTRF::PosaTotEnBlanc();
    // Both checks are switched on again whenever the window is blanked, whatever they were before.
    fValidarNIF = true;
    fValidarIBAN = true;
    if (NomBanc) {
        NomBanc->clear();
        NomBanc->setToolTip(QString());
    }
    for (QLabel* panell : Panells)
        panell->clear();
    if (Formularis)
        tTXReixaFormularis::PosaTotEnBlanc(&Formularis->Dades(), &FormularisSII->Dades());
}

void TTXEMPMF::NotificacioLecturaRegistre()
{
    TM72MANTRF::NotificacioLecturaRegistre();
    // After the base class, because the refresh reads texts from the fields, such as the account
    // and the company's name.
    RefrescaPestanya();
}

void TTXEMPMF::NotificacioGravacioRegistre(tEstat parNouEstat)
{
    TM72MANTRF::NotificacioGravacioRegistre(parNouEstat);
    RefrescaPestanya();
    RefrescaNomCapcalera();
}

// The open company's own row saved: the main window's header names it, unless the company's
// initial data gives it a name of its own.
void TTXEMPMF::RefrescaNomCapcalera()
{
    tM72DadesDeThread* context = contextPrincipal();
    if (!context)
        return;
    const QString nom = NomCapcaleraDespresDeGravar(context->NumEmpresa(), context->ValorINI(QStringLiteral("I_EMPRESA")).toString(),
                                                    context->NomEmpresa(), EmpresaActual(), Descrip->TextSenseFormat());
    // An empty result means that the header keeps the name it has.
    if (nom.isEmpty())
        return;
    // Stored first and announced second, since the message carries no name for the main window to
    // show.
    context->PosaNomEmpresa(nom);
    EnviaAFinestraPrincipal(M72MSG_RefrescaCapcalera);
}

// Both refreshes are needed: the first fills the tab just opened, the second gives the shared
// buttons the job they have on it.
void TTXEMPMF::PageControlChange()
{
    TM72MANTRF::PageControlChange();
    RefrescaPestanya();
    RefrescaBotonsSegonsPosicio();
}

// A supervisor has total access without a lookup, others get what DretsAcces gives for operation
// 25460, and without a global object or a rights table the access is none.
// PotImportarEmpresaMostrada then weighs that level together with the right to modify.
bool TTXEMPMF::PotImportar() const
{
    tM72GLOB* glob = GLOB();
    const bool supervisor = glob && glob->EsSupervisor();
    const tM72Acces acces = supervisor ? AcTotal
                            : glob && glob->DretsAcces ? glob->DretsAcces->QuinAccesHiHa(25460, true)
                                                       : AcNingun;
    return PotImportarEmpresaMostrada(TeDretModificar(), acces);
}

void TTXEMPMF::ImportaEmpresaMostrada()
{
    // Asked again here because the button's click handler tests only the tab and the state.
    if (!PotImportar())
        return;
    tTXImportacioEmpreses importacio;
    importacio.Context = contextPrincipal();
    importacio.Operacio = 1;
    // Padded with zeros to four places: company 37 is passed as 0037.
    importacio.Empresa = QStringLiteral("%1").arg(EmpresaActual(), 4, 10, QLatin1Char('0'));
    importacio.AvisSenseBaseDades = [] { MissatgeDlgNum(25485, mtInformation, mbOK, 0, 100, mbdOK); };
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const tM72ResultatProces resultat = importacio.Executa();
    // Restored before the result is handled, so that the error box below does not open under the
    // wait cursor.
    QApplication::restoreOverrideCursor();
    // After a good import the row is read again to show what came in. A result that is neither
    // rp_Ok nor comes with an error text shows nothing here.
    if (resultat == rp_Ok) {
        if (MouRegistre(t40MRM_RegActual))
            NotificacioLecturaRegistre();
    } else if (!importacio.MissatgeError.isEmpty()) {
        MissatgeDlg(importacio.MissatgeError, mtError, mbOK, 0, windowTitle(), mbdOK);
    }
    RefrescaBotonsSegonsPosicio();
}

// Needs a supervisor or total access to the import operation. A lower level is refused, and so are
// a missing global object and a missing rights table.
bool TTXEMPMF::PotObrirImportacio() const
{
    tM72GLOB* glob = GLOB();
    if (!glob)
        return false;
    return glob->EsSupervisor()
           || (glob->DretsAcces && glob->DretsAcces->QuinAccesHiHa(cOperacioImportacio, true) == AcTotal);
}

void TTXEMPMF::ObreImportacioEmpreses()
{
    if (!PotObrirImportacio())
        return;
    ObreDialegTractamentOpcions<TTXTREMF>(cOperacioEmpreses, cHelpImportacio, tM72Opcions());
    RefrescaBotonsSegonsPosicio();
}

// Opens the sheet of the company shown, passing its number and name as options. BotoFINClick asks
// for it with parDirecta true, to print at once; BotoF4ClickEmpreses passes false.
void TTXEMPMF::ImprimeixFitxa(bool parDirecta)
{
    const int empresa = EmpresaActual();
    if (empresa == 0)
        return;
    tM72Opcions opcions;
    opcions.fPosaValorOpcio(QStringLiteral("CridatDesdeMantenimentEMP"), QStringLiteral("S"));
    opcions.fPosaValorOpcio(QStringLiteral("Numero"), empresa);
    opcions.fPosaValorOpcio(QStringLiteral("Nombre"), Descrip->TextSenseFormat().trimmed());
    opcions.fPosaValorOpcio(QStringLiteral("{Pautado}"), QStringLiteral("D"));
    // With no printer installed the sheet is shown instead, as a return's draft is.
    if (parDirecta)
        opcions.fPosaValorOpcio(ServeiImpressoresSistema()->Impressores().isEmpty() ? QStringLiteral("{PreviewDirecto}")
                                                                                   : QStringLiteral("{ImpresionDirecta}"),
                                QStringLiteral("S"));
    ObreDefinicioLlistaAmbOpcions(TTXEMFTF(), cOperacioEmpreses, property(PropietatHelpContext).toInt(), opcions);
}

// Acts by state: with a company shown it opens the sheet, and with a blank window it sends the
// main window the reports command. While editing, or with a company shown on the EdGlo tab, it
// does nothing.
void TTXEMPMF::BotoF4ClickEmpreses()
{
    if (Estat() == etMostra && EmpresaActual() != 0 && PageControl->currentWidget() != EdGlo) {
        ImprimeixFitxa(false);
        return;
    }
    if (Estat() == etBuit)
        EnviaAFinestraPrincipal(M72MSG_ExecutaComanda, cOperacioLlistesEmpreses);
}

// Number of the list to search for the focused field, or 0 for none. Both locality fields share
// one list and ADMHAC has its own. BotoF3Click and fPreparaSetPosicio both go by this answer, so a
// field added here changes the handler and the button together.
int TTXEMPMF::CodiBuscaFocus() const
{
    QWidget* focus = focusWidget();
    if (!focus || PageControl->currentWidget() != Mant)
        return 0;
    if (focus == LOCALIDAD || focus == LOCALIDADF)
        return cBuscaCodisPostals;
    if (focus == ADMHAC)
        return cBuscaAdministracions;
    return 0;
}

void TTXEMPMF::BotoF3Click()
{
    // The bar's button has searched the field's list already (or, empty with no company, there
    // is nothing to search).
    if (CodiBuscaFocus() != 0)
        return;
    TM72MANTRF::BotoF3Click();
}

// Sets F4, and FIN when it can print. In a blank window at the code, F4 is enabled and linked to
// the reports; with a company shown and the position at the buttons, it is enabled and linked to
// the sheet. While a record is being modified it is disabled.
void TTXEMPMF::PreparaBotonsImpressio(tModificacionsAFerAControls& parModificacions)
{
    const bool carregada = Estat() != etBuit && EmpresaActual() != 0;
    const bool aCodi = Estat() == etBuit && Posicio() == poMRCodi;
    const bool alsBotons = Posicio() == poMRBotons;
    tModificacions& f4 = parModificacions[tBotoF4];
    f4.pEnllac = carregada ? cOperacioFitxa : cOperacioLlistesEmpreses;
    f4.pTipusImatge = aCodi ? tBoto_F4 : tBoto_F4_Fitxa;
    f4.pEnabled = (carregada && alsBotons && Estat() == etMostra) || aCodi;
    // Shown at the buttons, FIN prints the sheet at once.
    if (Estat() == etMostra && alsBotons && carregada) {
        tModificacions& fin = parModificacions[tBotoFIN];
        fin.pVisible = true;
        fin.pEnabled = true;
        fin.pEnllac = cOperacioFitxa;
        fin.pTag = 5020;
        fin.pTipusImatge = tBoto_FIN_Impres;
    }
}

// Toggles the mark of the current cell. Callers that know their grid pass it; the mark button
// passes none, and the grid holding the focus is used. Without a grid or the right to modify
// nothing changes.
void TTXEMPMF::Boto2LinAClickFormularis(tM72StringGrid* parReixa)
{
    tM72StringGrid* reixa = parReixa ? parReixa : ReixaActiva();
    if (!reixa || !TeDretModificar())
        return;
    tTXReixaFormularis::MarcaDesmarcaCellaActiva(reixa->Dades(), tmEMP, [](QObject*) { return true; },
                                                 IBAN_BCO->TextSenseFormat(), this);
    reixa->Site()->viewport()->update();
    RefrescaBotonsSegonsPosicio();
}

// A press on a cell, before the grid moves to it: with no current row the grid starts at the
// first editable cell of its first row; on the current editable cell the grid has just stepped
// the mark, which goes back so that the mark button toggles it once, with its consequences.
void TTXEMPMF::PremutReixaFormularis(tM72StringGrid* parReixa, const QPoint& parPunt)
{
    tM72StringGridModel& dades = parReixa->Dades();
    const bool sii = parReixa == FormularisSII;
    EntraAReixa();
    if (dades.Row() < 0) {
        if (const auto cella = LogicaFormularis.PrimeraCellaEditable(sii, 0))
            dades.Posiciona(cella->Col, cella->Row);
        return;
    }
    // The index is invalid for a press outside the cells. A press on a cell other than the current
    // one also ends here: the grid moves to it and ClicReixaFormularis takes over.
    const QModelIndex index = parReixa->Site()->indexAt(parPunt);
    if (!index.isValid() || index.column() != dades.Col() || index.row() != dades.Row())
        return;
    const tM72GridPropietatsCelda p = dades.ObtePropietatsCelda(index.column(), index.row());
    if (!p.Editable || p.ValorsColumnaMarca.isEmpty())
        return;
    dades.PasValorMarca();
    if (!LogicaFormularis.CellaEditable({sii, index.column(), index.row()}))
        return;
    // The focus comes first, because the button refresh at the end of the marking finds the
    // current cell through ReixaActiva(), which goes by focus.
    parReixa->setFocus(Qt::MouseFocusReason);
    Boto2LinAClickFormularis(parReixa);
}

// After the grid moved: a click off the marks makes the row's first editable cell current.
void TTXEMPMF::ClicReixaFormularis(tM72StringGrid* parReixa, int parCol, int parRow)
{
    const bool sii = parReixa == FormularisSII;
    // The search stays in the clicked row. When that row has no editable cell, the position
    // remains where the grid put it.
    if (!LogicaFormularis.CellaEditable({sii, parCol, parRow}))
        if (const auto cella = LogicaFormularis.PrimeraCellaEditable(sii, parRow))
            parReixa->Dades().Posiciona(cella->Col, cella->Row);
    EntraAReixa();
}

// The keys of the forms grids: Enter, Right, Backspace, Left, Up and Down go from one editable
// cell to another across both grids, Enter past the last one saves, and Space marks.
bool TTXEMPMF::TeclaFormularis(tM72StringGrid* parReixa, int parTecla)
{
    const tM72StringGridModel& dades = parReixa->Dades();
    const tTXCellaFormularis des{parReixa == FormularisSII, dades.Col(), dades.Row()};
    std::optional<tTXMovimentFormularis> moviment;
    // The result tells eventFilter whether to swallow the key. Movement keys return true even when
    // there is no cell to go to, so the grid does not move by itself as well; keys not listed here
    // return false and go on.
    switch (parTecla) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Right: moviment = tTXMovimentFormularis::Seguent; break;
    case Qt::Key_Backspace:
    case Qt::Key_Left: moviment = tTXMovimentFormularis::Anterior; break;
    case Qt::Key_Up: moviment = tTXMovimentFormularis::Amunt; break;
    case Qt::Key_Down: moviment = tTXMovimentFormularis::Avall; break;
    case Qt::Key_Space:
        // Space obeys the mark button, so it does nothing while that is hidden or disabled, but
        // the key is swallowed in either case.
        if (Boto2LinA->isVisible() && Boto2LinA->isEnabled())
            Boto2LinAClickFormularis(parReixa);
        return true;
    default: return false;
    }
    // An empty destination means there is no editable cell further that way. Only Enter then goes
    // on to press FIN; Right shares the same movement but stops at the last cell.
    if (const auto cella = LogicaFormularis.CellaDesti(des, *moviment))
        EnfocaCellaFormularis(*cella);
    else if ((parTecla == Qt::Key_Return || parTecla == Qt::Key_Enter) && Estat() == etModificant && BotoFIN->isVisible()
             && BotoFIN->isEnabled())
        BotoFIN->click();
    return true;
}

void TTXEMPMF::EnfocaCellaFormularis(const tTXCellaFormularis& parCella)
{
    tM72StringGrid* reixa = parCella.SII ? FormularisSII : Formularis;
    // Editing first: the change of state sets the bar and its focus.
    EntraAReixa();
    reixa->Dades().Posiciona(parCella.Col, parCella.Row);
    // If this brings a focus event, EntraAReixa runs again and finds the editing state already
    // set.
    reixa->setFocus();
    RefrescaBotonsSegonsPosicio();
}

// Saves both grids through LogicaFormularis, which puts its questions through the callbacks filled
// in here. A failed check or a failed write returns false and leaves the window in editing; saved
// and cancelled both return true and go back to showing the record.
bool TTXEMPMF::GravaFormularis()
{
    tTXPreguntesFormularis preguntes;
    // Puts the codes into the text's %1, parted by commas: models 303 and 390 appear as 303, 390.
    const auto codis = [](int parText, const QString& parDefecte, const QStringList& parCodis) {
        return text(parText, parDefecte).arg(parCodis.join(QStringLiteral(", ")));
    };
    // Any answer other than Yes or No counts as a cancel, closing the box included.
    preguntes.DeseleccionatsAmbDades = [&codis](const QStringList& c) {
        const int r = missatge(codis(25461, QStringLiteral("Los modelos %1 tienen declaraciones con datos. ¿Desea conservarlas?"), c),
                               mtWarning, mbYes | mbNo | mbCancel, mbdCancel);
        return r == mr::Yes ? tTXRespostaDades::Si : r == mr::No ? tTXRespostaDades::No : tTXRespostaDades::Cancela;
    };
    preguntes.ConservaModuls = [] {
        return MissatgeDlgNum(25462, mtWarning, mbYes | mbNo, 0, 100, mbdYes) == mr::Yes;
    };
    preguntes.Compatibles = [&codis](const QStringList& c) {
        missatge(codis(25463, QStringLiteral("Las declaraciones de los modelos %1 ya corresponden a la nueva periodicidad."), c),
                 mtInformation, mbOK, mbdOK);
    };
    preguntes.AvisModuls = [] { MissatgeDlgNum(25466, mtInformation, mbOK, 0, 100, mbdOK); };
    preguntes.PrimerMes349 = [](const QStringList& m) { return DemanaPrimerMesMensual349(m); };
    preguntes.Sense349Mensual = [] { MissatgeDlgNum(46879, mtInformation, mbOK, 0, 100, mbdOK); };
    // Only a plain Yes lets the save go on, and No is the default button, because data would be
    // deleted.
    preguntes.CanviatsAmbDades = [&codis](const QStringList& c) {
        return missatge(codis(25464, QStringLiteral("Los modelos %1 tienen declaraciones con datos que se borrarán. ¿Desea continuar?"), c),
                        mtWarning, mbYes | mbNo, mbdNo)
               == mr::Yes;
    };
    preguntes.Verificacio = [](int parText) { MissatgeDlgNum(parText, mtInformation, mbOK, 0, 100, mbdOK); };
    LogicaFormularis.Context = contextPrincipal();
    const tTXResultatGravacio resultat = LogicaFormularis.GravaFormularis(preguntes);
    Formularis->Site()->viewport()->update();
    FormularisSII->Site()->viewport()->update();
    switch (resultat) {
    // The logic leaves the failing cell in ErrorEnSII, ColError and FilaError, and the cursor is
    // taken there for the user to mend it.
    case tTXResultatGravacio::NoVerifica: {
        tM72StringGrid* reixa = LogicaFormularis.ErrorEnSII ? FormularisSII : Formularis;
        reixa->Dades().Posiciona(LogicaFormularis.ColError, LogicaFormularis.FilaError);
        reixa->setFocus();
        return false;
    }
    case tTXResultatGravacio::Error:
        // The grids stay as edited: nothing was written.
        MissatgeDlg(LogicaFormularis.MissatgeError, mtError, mbOK, 0, windowTitle(), mbdOK);
        return false;
    // A cancel shares the path of a save: the reading that follows replaces the edited marks with
    // the stored ones.
    case tTXResultatGravacio::Cancelat:
    case tTXResultatGravacio::Gravat:
        break;
    }
    if (MouRegistre(t40MRM_RegActual))
        NotificacioLecturaRegistre();
    // State and position are set before the buttons are refreshed, since the bar is worked out
    // from both.
    PosaEstat(etMostra);
    PosaPosicio(poMRBotons);
    BotoINT->setFocus();
    RefrescaBotonsSegonsPosicio();
    return true;
}

// The first match decides: save while editing the forms, print at once with a company shown at the
// buttons, and otherwise the base class's action. The second condition goes with the one under
// which PreparaBotonsImpressio turns FIN into the print button, so change them together.
void TTXEMPMF::BotoFINClick()
{
    if (EsPestanyaFormularis() && Estat() == etModificant) {
        GravaFormularis();
        return;
    }
    if (Estat() == etMostra && Posicio() == poMRBotons && EmpresaActual() != 0 && PageControl->currentWidget() != EdGlo) {
        ImprimeixFitxa(true);
        return;
    }
    TM72MANTRF::BotoFINClick();
}

void TTXEMPMF::BotoINIClick()
{
    // On this tab the base class is not reached. From the accept button the focus goes to the
    // first editable cell; from inside a grid the user is asked before the edited marks are
    // dropped.
    if (EsPestanyaFormularis()) {
        if (TeDretModificar() && BotoINT->hasFocus()) {
            if (const auto cella = LogicaFormularis.PrimeraCellaEditable(false, 0))
                EnfocaCellaFormularis(*cella);
            return;
        }
        if (ReixaActiva() && MissatgeDlgTitol(25470, mtWarning, mbYes | mbNo, 0, windowTitle(), mbdNo) == mr::Yes) {
            // Loading the company again is what discards the edited marks; only then does the
            // window go back to showing.
            RefrescaPestanya();
            PosaEstat(etMostra);
            PosaPosicio(poMRBotons);
            BotoINT->setFocus();
            RefrescaBotonsSegonsPosicio();
        }
        return;
    }
    TM72MANTRF::BotoINIClick();
}

void TTXEMPMF::BotoSUPClick()
{
    // The question and the deletion below are for a shown record; in other states the button keeps
    // the base class's action.
    if (Estat() != etMostra) {
        TM72MANTRF::BotoSUPClick();
        return;
    }
    if (MissatgeDlgTitol(25465, mtWarning, mbYes | mbNo, 0, windowTitle(), mbdNo) != mr::Yes)
        return;
    EsborraEmpresa();
}

// Notes the number, the code and whether there are attachments before deleting, because afterwards
// the table no longer stands on this company. A refusal by a foreign key is explained by naming
// the models that still have declarations. After a good deletion another record is shown, or the
// blank window when none is left.
void TTXEMPMF::EsborraEmpresa()
{
    TTXEMPMF_B* logica = Logica();
    if (!logica)
        return;
    const int empresa = EmpresaActual();
    // The company's own attachments go with it when the window shows its picture panel.
    const bool ambAnnexos = PanellImatgeFitxa && PanellImatgeFitxa->isVisible();
    const QString codi = Codi->TextSenseFormat().trimmed();
    if (!EsborraRegistre()) {
        // The refusal is recognised by the word FOREIGN in the database's error text, in upper or
        // lower case.
        if (logica->ErrorEsborrat.contains(QStringLiteral("FOREIGN"), Qt::CaseInsensitive)) {
            QStringList models;
            // If this query fails as well, the list stays empty and the general message is shown
            // instead of the one with the models.
            try {
                models = ModelsAmbDeclaracionsEmpresa(empresa, contextPrincipal());
            } catch (const EM72Error&) {
            }
            if (models.isEmpty())
                MissatgeDlgNum(25469, mtWarning, mbOK, 0, 100, mbdOK);
            else
                missatge(text(25468, QStringLiteral("La empresa tiene declaraciones de los modelos %1.")).arg(models.join(QStringLiteral(", "))),
                         mtWarning, mbOK, mbdOK);
        } else if (!logica->MissatgeError.isEmpty()) {
            MissatgeDlg(logica->MissatgeError, mtError, mbOK, 0, windowTitle(), mbdOK);
        }
        // The company is still there after a failed deletion, so its record is read and shown
        // again.
        if (MouRegistre(t40MRM_RegActual))
            NotificacioLecturaRegistre();
        return;
    }
    // Done only once the row is gone, so that a refused deletion keeps its attachments.
    if (ambAnnexos && OnEsborraAnnexosRegistre)
        OnEsborraAnnexosRegistre(logica->Taula.TableName, codi);
    // No company is left. The window goes to the record tab first, as the forms tab is disabled in
    // the blank state.
    if (logica->Taula.IsEmpty()) {
        PageControl->setCurrentWidget(Mant);
        PosaEstat(etBuit);
        PosaPosicio(poMRCodi);
        PosaTotEnBlanc();
        TornaACodi();
        return;
    }
    if (MouRegistre(t40MRM_RegActual)) {
        NotificacioLecturaRegistre();
        PosaPosicio(poMRBotons);
    }
}

// The company's pictures and attachments, when the company works with them; the mark and the
// picture are read again afterwards.
void TTXEMPMF::MostraAnnexosEmpresa()
{
    if (Estat() != etMostra || EmpresaActual() == 0)
        return;
    MostraAnnexos(true);
    NotificacioLecturaRegistre();
    RefrescaBotonsSegonsPosicio();
}

// Each condition builds on the one before. The button shows only on the record tab with
// attachments switched on; it is enabled only with a record shown, the position at the buttons and
// access above AcNomesAlta. The dots under the caption appear when the record has something
// attached.
void TTXEMPMF::PreparaBotoAnnexos(tModificacions& parBoto)
{
    parBoto.pVisible = PageControl->currentWidget() == Mant && tM72GLOB::ImatgesiAnexosActivat(contextPrincipal());
    parBoto.pTag = cTextBotoAnnexos;
    parBoto.pEnabled = parBoto.pVisible && Estat() == etMostra && Posicio() == poMRBotons && DonaAccesFinestra() > AcNomesAlta;
    parBoto.pTresPuntsSotaCaptionLlGranABoto2Lin = parBoto.pVisible && Estat() == etMostra && HiHaImatgesoAnnexesAnnexes();
}

// Corrects the changes the base class has just filled in, so it has to run after it. The first
// branch serves the tabs other than the forms and returns; what follows it is for the forms tab,
// where the attachments button stays hidden.
void TTXEMPMF::fPreparaSetPosicio(tModificacionsAFerAControls& parModificacions)
{
    TM72MANTRF::fPreparaSetPosicio(parModificacions);
    parModificacions[tBoto2LinB].pVisible = false;
    if (!EsPestanyaFormularis()) {
        PreparaBotoAnnexos(parModificacions[tBoto2LinB]);
        // The import from the accounting product: of the company shown, or with none, the
        // dialog of every company of the year.
        tModificacions& importa = parModificacions[tBoto2LinA];
        const bool registre = PageControl->currentWidget() == Mant;
        if (registre && Estat() == etBuit) {
            importa.pVisible = true;
            importa.pTag = 25460;
            importa.pEnabled = Posicio() == poMRCodi && PotObrirImportacio();
        } else {
            importa.pVisible = registre && Estat() == etMostra;
            importa.pTag = 25459;
            importa.pEnabled = importa.pVisible && Posicio() == poMRBotons && PotImportar();
        }
        if (PageControl->currentWidget() != EdGlo)
            PreparaBotonsImpressio(parModificacions);
        if (const int codi = CodiBuscaFocus()) {
            auto* edit = qobject_cast<tM72Edit*>(focusWidget());
            const bool buit = !edit || edit->TextSenseFormat().trimmed().isEmpty();
            // With a company loaded F3 can be pressed even over an empty field; in a blank window
            // the field must hold some text. When the button is disabled the list number is 0.
            parModificacions[tBotoF3].pEnabled = Estat() != etBuit || !buit;
            parModificacions[tBotoF3].pF3BuscarATaula = parModificacions[tBotoF3].pEnabled ? quint16(codi) : 0;
        }
        return;
    }
    tModificacions& marca = parModificacions[tBoto2LinA];
    tM72StringGrid* reixa = ReixaActiva();
    const tM72StringGridModel* dades = reixa ? &reixa->Dades() : nullptr;
    // Row and column are tested before the cell is asked for, because they are negative while the
    // grid has no current cell.
    const bool hiHaCella = dades && dades->Row() >= 0 && dades->Col() >= 0;
    marca.pVisible = true;
    // Editable comes from the callback set in CreaReixa, so this respects both the model's options
    // and the right to modify.
    marca.pEnabled = hiHaCella && TeDretModificar() && dades->ObtePropietatsCelda(dades->Col(), dades->Row()).Editable;
    // A cell holding S gets another tag than an unmarked one, so the button changes as the cursor
    // moves over the marks.
    marca.pTag = hiHaCella && dades->Cells(dades->Col(), dades->Row()) == QLatin1String("S") ? 25458 : 25457;
    const bool editant = Estat() == etModificant;
    parModificacions[tBotoINI].pVisible = editant;
    parModificacions[tBotoINI].pEnabled = editant && TeDretModificar();
    parModificacions[tBotoINI].pTipusImatge = tBoto_INI_Cancelar;
    parModificacions[tBotoFIN].pVisible = editant;
    parModificacions[tBotoFIN].pEnabled = editant && TeDretModificar();
    if (editant)
        parModificacions[tBotoFIN].pTag = 5018;
    parModificacions[tBotoINS].pVisible = false;
    const bool alsBotons = Posicio() == poMRBotons && Estat() == etMostra;
    TTXEMPMF_B* logica = Logica();
    const bool hiHa = logica && logica->Taula.Active() && !logica->Taula.IsEmpty();
    // hiHa already implies a back end and an open table, so Bof and Eof are asked only when there
    // is something to ask.
    parModificacions[tBotoANT].pEnabled = alsBotons && hiHa && !logica->Taula.Bof();
    parModificacions[tBotoSIG].pEnabled = alsBotons && hiHa && !logica->Taula.Eof();
    parModificacions[tBotoINT].pEnabled = true;
    // While editing, FIN is the save button set just above; otherwise it may become the print
    // button.
    if (!editant)
        PreparaBotonsImpressio(parModificacions);
}

void TTXEMPMF::fExecutaPropietatsSetPosicio(tModificacionsAFerAControls& parModificacions)
{
    TM72MANTRF::fExecutaPropietatsSetPosicio(parModificacions);
    if (!PestanyaFormularis)
        return;
    const int index = PageControl->indexOf(PestanyaFormularis);
    // The forms tab opens only with a company shown. While a record is being modified it stays
    // enabled only if the editing is on that tab, so the user cannot switch to it halfway through
    // changes to the record.
    const bool mostra = Estat() == etMostra || (Estat() == etModificant && EsPestanyaFormularis());
    PageControl->setTabEnabled(index, mostra);
    const bool dret = TeDretModificar();
    Formularis->setEnabled(dret);
    FormularisSII->setEnabled(dret);
    // The language field and its label show only for a company whose I_IDIOMAS value is S.
    const bool idiomes = contextPrincipal() && contextPrincipal()->ValorINI(QStringLiteral("I_IDIOMAS")).toString().trimmed() == QLatin1String("S");
    IDIOMA->setVisible(idiomes);
    if (LIDIOMA)
        LIDIOMA->setVisible(idiomes);
}

// Places the controls by arithmetic from the tab's size, from top to bottom: contact fields and
// panels, the fiscal frame, then the observations and the picture. Each block starts from where
// the earlier ones end, so the order of the steps matters.
void TTXEMPMF::DistribueixMant()
{
    TM72MANTRF::DistribueixMant();
    if (!fMarcFiscal)
        return;
    const QRect client = Mant->rect();
    const int ample = client.width();
    // Left column: contact and address; right: the information grid.
    int y = 92;
    const int xEdit = 130;
    // A tab 800 wide gives a left block of 440 (800 / 2 + 40); from 960 upwards it stays at 520.
    const int ampleEsquerra = qMin(520, ample / 2 + 40);
    for (const auto& [etiqueta, edit] : fCamps) {
        if (edit->parentWidget() != Mant)
            continue;
        etiqueta->setGeometry(12, y + 2, xEdit - 16, 18);
        // Eight pixels a character plus 24: a field of 40 characters wants 344, and IDIOMA with
        // one wants 32 and gets the minimum of 40. In a left block of 440 no field is wider than
        // 310.
        const int ampleEdit = qMin(ampleEsquerra - xEdit, static_cast<tM72Edit*>(edit)->maxLength() * 8 + 24);
        edit->setGeometry(xEdit, y, qMax(40, ampleEdit), 22);
        y += 26;
    }
    const int xInfo = ampleEsquerra + 12;
    const int ampleInfo = qMax(200, ample - xInfo - 8);
    // The height is that of the heading and three rows of 26, plus 4. Another row in filesPanells
    // would need more.
    ReixaInfo->setGeometry(xInfo, 92, ampleInfo, 4 * 26 + 4);
    const int colEtiqueta = 100;
    if (auto* c0 = ReixaInfo->findChild<QLabel*>(QStringLiteral("CapInfo0")))
        c0->setGeometry(1, 1, colEtiqueta, 24);
    if (auto* c1 = ReixaInfo->findChild<QLabel*>(QStringLiteral("CapInfo1")))
        c1->setGeometry(colEtiqueta + 2, 1, ampleInfo - colEtiqueta - 4, 24);
    int fila = 0;
    for (const tFilaPanells& f : filesPanells()) {
        // The rows start at 27, 53 and 79, below the heading.
        const int yFila = 27 + fila * 26;
        if (auto* l = ReixaInfo->findChild<QLabel*>(QStringLiteral("FilaInfo%1").arg(fila)))
            l->setGeometry(6, yFila, colEtiqueta - 6, 22);
        int columna = 0;
        for (const auto& [codi, color] : f.Models) {
            Q_UNUSED(color);
            // VAT's second and third places stay empty.
            if (fila == 2 && columna == 1)
                columna = 3;
            // In the IVA row 303 takes place 0 and 340 jumps to 3, which leaves SII at 7, that is
            // at x = 104 + 7 * 35 = 349. The lookup finds a label for each code because
            // CreaPanells made them from the same table.
            Panells.value(codi)->setGeometry(colEtiqueta + 4 + columna * 35, yFila, 34, 22);
            ++columna;
        }
        ++fila;
    }
    // The frame goes under the lower of the two blocks. Seven contact fields leave y at 274 and
    // the panels need 208, so it starts at 278.
    const int yFiscal = qMax(y, 92 + 4 * 26 + 12) + 4;
    fMarcFiscal->setGeometry(4, yFiscal, ample - 8, 8 * 26 + 14);
    // The observations take what is left under the fiscal data.
    const int topObs = fMarcFiscal->geometry().bottom() + 4;
    // At least 60 high, however little room the fiscal frame leaves.
    PanelOBSERVACIO->setGeometry(0, topObs, ample, qMax(60, client.height() - topObs));
    MemoEditOBSERVACIO->resize(MemoEditOBSERVACIO->width(), qMax(20, PanelOBSERVACIO->height() - 24 - 13));
    // The company's picture goes beside the observations, clear of the models panels.
    if (PanellImatgeFitxa && tM72GLOB::ImatgesiAnexosActivat(contextPrincipal())) {
        constexpr int cAmpladaImatge = 170;
        MemoEditOBSERVACIO->resize(qMax(60, MemoEditOBSERVACIO->width() - cAmpladaImatge - 10), MemoEditOBSERVACIO->height());
        PanellImatgeFitxa->setGeometry(ample - cAmpladaImatge - 10, topObs + 24, cAmpladaImatge,
                                       qMin(130, MemoEditOBSERVACIO->height()));
    }
    // Two columns of fields in the fiscal frame; the first, with the addresses and the account
    // and its bank's name, takes three fifths.
    const int ampleColumna0 = ample * 3 / 5;
    int n = 0;
    for (const auto& [etiqueta, edit] : fCamps) {
        if (edit->parentWidget() != fMarcFiscal)
            continue;
        // Counts only the fields of this frame: numbers 0 to 7 go left and the rest start again
        // from the top on the right. CARGO is number 9, so it lands in row 1 of the second column.
        const int columna = n < 8 ? 0 : 1;
        const int filaCamp = n < 8 ? n : n - 8;
        const int x = columna == 0 ? 8 : 8 + ampleColumna0;
        const int ampleColumna = columna == 0 ? ampleColumna0 : ample - ampleColumna0;
        etiqueta->setGeometry(x, 8 + filaCamp * 26 + 2, 118, 18);
        const int ampleEdit = qMin(ampleColumna - 140, static_cast<tM72Edit*>(edit)->maxLength() * 8 + 24);
        edit->setGeometry(x + 122, 8 + filaCamp * 26, qMax(40, ampleEdit), 22);
        ++n;
    }
    // Beside the account, up to the second column.
    NomBanc->setGeometry(IBAN_BCO->geometry().right() + 6, IBAN_BCO->y() + 2,
                         qMax(60, ampleColumna0 - IBAN_BCO->geometry().right() - 10), 18);
    // The label may have a new width, so the name is cut again from the full one.
    MostraNomBanc();
    DistribueixFormularis();
}

void TTXEMPMF::DistribueixFormularis()
{
    if (!Formularis)
        return;
    const QRect pagina = PestanyaFormularis->rect();
    const int amplePagina = pagina.width() - 16;
    DescripcioFormularis->setGeometry(8, 6, amplePagina, 24);
    TitolFormularis->setGeometry(8, 34, amplePagina, 24);
    const int alcadaSII = FormularisSII->DefaultRowHeight() * 2 + 8;
    // The grid wants room for its rows and the heading, is limited to what the page leaves, and
    // does not go below 120. With rows of 20, 17 of them and a page 400 high, it wants 368 and
    // gets 400 - 64 - 48 - 12 = 276.
    const int alt = qMin(Formularis->DefaultRowHeight() * (Formularis->RowCount() + 1) + 8,
                         qMax(120, pagina.height() - 64 - alcadaSII - 12));
    // The grids first: the name column takes what the option columns leave, and the group
    // labels go over the columns as they are then (a hidden grid is told of its size later).
    Formularis->setGeometry(8, 60, amplePagina, alt);
    FormularisSII->setGeometry(8, 60 + alt + 6, amplePagina, alcadaSII);
    Formularis->AplicaColWidthsiTitols();
    // Each group label runs from its first column to the start of the next group; the last ends at
    // the right edge of the third payment column. When either end cell has no valid rectangle, the
    // labels stay where they were.
    const QRect r2 = Formularis->RectangleCelda(cColPrimeraPeriodicitat, 0);
    const QRect r5 = Formularis->RectangleCelda(cColPrimeraPresentacio, 0);
    const QRect r7 = Formularis->RectangleCelda(cColPrimerPagament, 0);
    const QRect r9 = Formularis->RectangleCelda(cColPrimerPagament + 2, 0);
    if (r2.isValid() && r9.isValid()) {
        // The cells' positions are used as they are, because the title band and the grid both
        // start at x = 8 on the page.
        LPeriodo->setGeometry(r2.left(), 2, r5.left() - r2.left(), 20);
        LPresentacion->setGeometry(r5.left(), 2, r7.left() - r5.left(), 20);
        LFormaPago->setGeometry(r7.left(), 2, r9.right() - r7.left(), 20);
    }
}

QWidget* ObreFinestraEmpreses(QObject* parCridador)
{
    ObreFinestraMDIDesDe(TXEMPMF, cOperacioEmpreses, parCridador);
    // Read from the shared pointer after the call, so the result is null if no window is held
    // there.
    return TXEMPMF.data();
}

// ---- Model 349 to monthly

TTXEMMF1F::TTXEMMF1F(const QStringList& parMesos, QWidget* parent) : TM72DLGF(parent)
{
    setObjectName(QStringLiteral("TXEMMF1F"));
    // A month that is not in this table is shown as its bare code, since value() falls back to it.
    // Each name starts with the two digits that DemanaPrimerMesMensual349 reads back, so that
    // prefix must stay.
    static const QMap<QString, QString> noms = {{"01", "01-Enero"}, {"02", "02-Febrero"}, {"04", "04-Abril"},
                                                {"05", "05-Mayo"},  {"07", "07-Julio"},   {"08", "08-Agosto"},
                                                {"10", "10-Octubre"}, {"11", "11-Noviembre"}};
    Prepara(text(25490, QStringLiteral("El modelo 349 pasa a ser mensual. Indique el primer mes mensual.")), mtWarning,
            mbYes | mbNo, 0, text(100, QStringLiteral("Atención")), mbdYes);
    // The message panel is disabled: the combo sits on the dialog, under the text.
    LComboMes = new QLabel(text(46880, QStringLiteral("Primer mes mensual")), this);
    LComboMes->setObjectName(QStringLiteral("LComboMes"));
    ComboMes = new QComboBox(this);
    ComboMes->setObjectName(QStringLiteral("ComboMes"));
    for (const QString& mes : parMesos)
        ComboMes->addItem(noms.value(mes, mes));
    ComboMes->setCurrentIndex(0);
    ComboMes->setMaxVisibleItems(9);
    constexpr int cAlcada = 34;
    // The text sits inside the panel, while the combo belongs to the dialog, so the text's bottom
    // edge is translated into the dialog's coordinates.
    const QPoint sotaText = Texto->mapTo(this, QPoint(0, Texto->height()));
    // The buttons move down by the same 34 by which the panel and the dialog grow, which opens the
    // strip that holds the label and the combo.
    for (tM72BotoLlarg* boto : findChildren<tM72BotoLlarg*>(Qt::FindDirectChildrenOnly))
        boto->move(boto->x(), boto->y() + cAlcada);
    LComboMes->setGeometry(sotaText.x(), sotaText.y() + 10, 130, 22);
    ComboMes->setGeometry(sotaText.x() + 134, sotaText.y() + 8, 160, 24);
    Panell->resize(Panell->width(), Panell->height() + cAlcada);
    setFixedSize(420, height() + cAlcada);
    setFocusProxy(ComboMes);
}

// Shows the dialog and returns the two digits of the chosen month: 04-Abril gives 04. Any answer
// other than Yes gives an empty optional, which the caller must tell apart from a month.
std::optional<QString> DemanaPrimerMesMensual349(const QStringList& parMesos)
{
    TTXEMMF1F dialeg(parMesos, QApplication::activeWindow());
    // Without a visible main window the dialog is placed by hand, centred on the free area of the
    // primary screen.
    auto* principal = GLOB() ? qobject_cast<QWidget*>(GLOB()->FormulariPrincipal()) : nullptr;
    if (!principal || !principal->isVisible())
        if (QScreen* pantalla = QApplication::primaryScreen())
            dialeg.move(pantalla->availableGeometry().center() - dialeg.rect().center());
    QApplication::beep();
    if (dialeg.exec() != mr::Yes)
        return std::nullopt;
    return dialeg.ComboMes->currentText().left(2);
}
