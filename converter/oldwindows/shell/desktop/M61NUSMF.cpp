/*
 * Builds the users' maintenance page on top of the inherited one and answers its button bar. The
 * constructor binds the users table to the inherited data source, makes the extra fields and hands
 * the bar its handlers; the bar then calls back to add, delete, recode or enable, and takes a
 * false answer as a refusal. Edits of the spool folder in the current user's own record go
 * straight into the shared globals, so they count before the record is posted. Another user's
 * record leaves those globals alone.
 */
#include "M61NUSMF.h"

#include "DataServer.h"
#include "M61BOTO.Marc.h"
#include "M61BOTO.h"
#include "M61CTTAU.h"
#include "M61DEDIT.h"
#include "M61DataSource.h"
#include "M61IUSF.h"
#include "M61MANTB.h"
#include "M61PagCt.h"
#include "M61VGLOB.h"
#include "TM61FDLG.h"
#include "UserInitialValues.h"
#include "WindowOpening.h"
#include "WindowRoutines.h"

#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QMdiSubWindow>
#include <QPushButton>

TM61NUSMFF* FinestraNouUsuari = nullptr;

namespace {

constexpr int kTextFinestraNusmf = 11048;
constexpr int kTextPrimerUsuariNusmf = 11025;
constexpr int kTextEsborraUsuariNusmf = 11026;
constexpr int kTextAltaFallidaNusmf = 11027;
constexpr int kTextEsborratFallitNusmf = 11029;
const QColor kBlauNusmf(0x00, 0x75, 0xEA);
const QColor kRelleuNusmf(0xD5, 0xEA, 0xFF);

// A label and its data-aware edit on a row of a frame.
TM61DEdit* EditNusmf(QWidget* parPare, const QString& parNom, int parText, int parTop, int parAmplada, TM61DataSource* parFont,
                     const QString& parCamp)
{
    auto* etiqueta = new QLabel(TexteSenseHintM61(parText), parPare);
    etiqueta->setObjectName(QStringLiteral("L") + parNom);
    etiqueta->setProperty("Tag", parText);
    // The caption stands 3 pixels below the edit's top: the edit at 153 has its caption at 156.
    etiqueta->move(24, parTop + 3);
    auto* edit = new TM61DEdit(parPare);
    edit->setObjectName(parNom);
    edit->setGeometry(150, parTop, parAmplada, 21);
    edit->PosaDataField(parCamp);
    edit->PosaDataSource(parFont);
    // As the label's buddy, the edit takes the focus when a shortcut letter marked in the caption
    // is pressed.
    etiqueta->setBuddy(edit);
    return edit;
}

TM61Marc* MarcNusmf(QWidget* parPare, const QString& parNom, int parText, const QRect& parLloc)
{
    auto* marc = new TM61Marc(parPare);
    marc->setObjectName(parNom);
    marc->PosaCaption(TexteSenseHintM61(parText));
    marc->setProperty("Tag", parText);
    marc->PosaColorMarc(kBlauNusmf);
    marc->PosaColorRelleu(kRelleuNusmf);
    marc->setGeometry(parLloc);
    // The frame goes behind its siblings. UltimEdit already exists when the spool frame is made,
    // so without this the frame would be stacked over it.
    marc->lower();
    return marc;
}

QString CarpetaSpoolerDefecte()
{
    return M61GLOB->CarpetaArrel + QStringLiteral("SPOOLER\\");
}

}  // namespace

TM61NUSMFF::TM61NUSMFF(QWidget* parPare) : TTM61MANTR(parPare)
{
    setObjectName(QStringLiteral("TM61NUSMFF"));
    setWindowTitle(TexteSenseHintM61(kTextFinestraNusmf));
    setProperty("Tag", kTextFinestraNusmf);
    setProperty("HelpContext", 420);
    M61US.Name = QStringLiteral("M61US");
    M61US.Tag = 1;
    ControladorTaules->Taules << &M61US;
    DataSource->PosaDataSet(&M61US);
    CODI->PosaDataField(QStringLiteral("U_CODIGO"));
    CODI->PosaDataSource(DataSource);
    DESCRIP->PosaDataField(QStringLiteral("U_NOMBRE"));
    DESCRIP->PosaDataSource(DataSource);
    CreaControls();
    TM61MantBotons& barra = *M61MantBotons;
    barra.OnDonarAlta = [this] { return M61MantBotonsDonarAlta(); };
    barra.OnClickBorra = [this] { return M61MantBotonsClickBorra(); };
    barra.OnCrearPerRef = [this] { return M61MantBotonsCrearPerRef(); };
    barra.OnCanviarCodi = [this] { return M61MantBotonsCanviarCodi(); };
    barra.OnActivaBotons = [this](TM61PosaBotons parMode) { return M61MantBotonsActivaBotons(parMode); };
    // Comes after the table, the field bindings and the bar's handlers are set, so that whatever
    // the base's set-up opens or calls finds them ready.
    FormCreateMANTR();
    QStringList programes;
    OmpleProgramesAmbUsuaris(programes);
    // Until this line ImportacioPossible holds its default false, so an earlier call to
    // M61MantBotonsActivaBotons leaves the import button disabled.
    ImportacioPossible = !programes.isEmpty();
}

TM61NUSMFF::~TM61NUSMFF()
{
    // M61US is a member and is destroyed before the base class that holds DataSource. The source
    // lets go of it first, so that it never points to a dead table.
    DataSource->PosaDataSet(nullptr);
    M61US.Close();
    if (FinestraNouUsuari == this)
        FinestraNouUsuari = nullptr;
}

void TM61NUSMFF::CreaControls()
{
    TitolFitxer->setText(TexteSenseHintM61(11030));
    TitolFitxer->setProperty("Tag", 11030);
    LabelCodi->setText(TexteSenseHintM61(11002));
    LabelCodi->setProperty("Tag", 11002);
    LabelDescrip->setText(TexteSenseHintM61(11003));
    LabelDescrip->setProperty("Tag", 11003);
    LabelCodi->move(24, 36);
    LabelDescrip->move(24, 61);
    CODI->setGeometry(150, 33, 30, 21);
    DESCRIP->setGeometry(150, 58, 240, 21);
    MarcGeneral->setGeometry(16, 12, 420, 108);
    MarcGeneral->PosaColorMarc(kBlauNusmf);
    MarcGeneral->PosaColorRelleu(kRelleuNusmf);
    // Rows are 25 pixels apart, following the inherited ones: code at 33, name at 58, password at
    // 83. The mail block starts again at 153 and its seventh row is at 303, inside a frame that
    // ends at 338.
    Contrasenya = EditNusmf(Mant, QStringLiteral("Contrasenya"), 11004, 83, 110, DataSource, QStringLiteral("U_CLAVE"));

    MarcCorreu = MarcNusmf(Mant, QStringLiteral("MarcCorreu"), 11044, QRect(16, 132, 420, 206));
    DireccionEMail = EditNusmf(Mant, QStringLiteral("DireccionEMail"), 11045, 153, 270, DataSource, QStringLiteral("U_E_MAIL"));
    ServidorSMTP = EditNusmf(Mant, QStringLiteral("ServidorSMTP"), 11046, 178, 270, DataSource, QStringLiteral("U_S_SMTP"));
    UsuarioSMTP = EditNusmf(Mant, QStringLiteral("UsuarioSMTP"), 11036, 203, 270, DataSource, QStringLiteral("U_U_SMTP"));
    ContrasenyaSMTP = EditNusmf(Mant, QStringLiteral("ContrasenyaSMTP"), 11037, 228, 160, DataSource, QStringLiteral("U_CL_SMTP"));
    ServidorPOP3 = EditNusmf(Mant, QStringLiteral("ServidorPOP3"), 11096, 253, 270, DataSource, QStringLiteral("U_S_POP3"));
    UsuarioPOP3 = EditNusmf(Mant, QStringLiteral("UsuarioPOP3"), 11097, 278, 270, DataSource, QStringLiteral("U_U_POP3"));
    ContrasenyaPOP3 = EditNusmf(Mant, QStringLiteral("ContrasenyaPOP3"), 11098, 303, 160, DataSource, QStringLiteral("U_CL_POP3"));

    MarcPostra = MarcNusmf(Mant, QStringLiteral("MarcPostra"), 11047, QRect(16, 350, 420, 66));
    auto* carpeta = new QLabel(TexteSenseHintM61(11049), Mant);
    carpeta->setObjectName(QStringLiteral("LCarpeta"));
    carpeta->setProperty("Tag", 11049);
    carpeta->move(24, 378);
    UltimEdit->setGeometry(150, 375, 250, 21);
    UltimEdit->PosaDataField(QStringLiteral("U_FAX_SUB"));
    UltimEdit->PosaDataSource(DataSource);
    UltimEdit->PosaTipusBoto(TM61TipusBotoDinsEdit::TbDropDown);
    carpeta->setBuddy(UltimEdit);
    UltimEdit->OnPulsaBusca = [this](TM61Edit*) { UltimEditPulsaBusca(); };
    connect(UltimEdit, &QLineEdit::textChanged, this, [this] { UltimEditChange(); });
    connect(UltimEdit, &TM61Edit::editingFinished, this, [this] { UltimEditExit(); });
    // Acts as the drop-down of UltimEdit with a single entry, the default folder. It stands right
    // under the edit (375 + 21 = 396) with the same width, and stays hidden until the edit's
    // button is pressed.
    PanellComboCarpetaPOSTRA7 = new QPushButton(CarpetaSpoolerDefecte(), Mant);
    PanellComboCarpetaPOSTRA7->setObjectName(QStringLiteral("PanellComboCarpetaPOSTRA7"));
    PanellComboCarpetaPOSTRA7->setGeometry(150, 396, 250, 21);
    PanellComboCarpetaPOSTRA7->setFlat(true);
    PanellComboCarpetaPOSTRA7->setAutoFillBackground(true);
    PanellComboCarpetaPOSTRA7->setStyleSheet(QStringLiteral("QPushButton { background: palette(highlight); color: white; text-align: left; "
                                                            "border: 1px solid palette(dark); padding-left: 3px; }"));
    PanellComboCarpetaPOSTRA7->hide();
    connect(PanellComboCarpetaPOSTRA7, &QPushButton::clicked, this, [this] { PanellComboCarpetaPOSTRA7Click(); });
    // Each call puts the second control after the first, so the chain has to be built in this
    // order. A new field needs its own link here, between its neighbours.
    setTabOrder(DESCRIP, Contrasenya);
    setTabOrder(Contrasenya, DireccionEMail);
    setTabOrder(DireccionEMail, ServidorSMTP);
    setTabOrder(ServidorSMTP, UsuarioSMTP);
    setTabOrder(UsuarioSMTP, ContrasenyaSMTP);
    setTabOrder(ContrasenyaSMTP, ServidorPOP3);
    setTabOrder(ServidorPOP3, UsuarioPOP3);
    setTabOrder(UsuarioPOP3, ContrasenyaPOP3);
    setTabOrder(ContrasenyaPOP3, UltimEdit);
    // The spool frame ends at 350 + 66 = 416, so this leaves 16 pixels under it. Move it together
    // with the frame.
    M61MantBotons->TopMemo = 432;

    BotoIMPORTAR = new TM61Boto2Lin(M61MantBotons);
    BotoIMPORTAR->setObjectName(QStringLiteral("BotoIMPORTAR"));
    BotoIMPORTAR->PosaCaption2Lin(TexteSenseHintM61(11088));
    PosaHintIdioma(BotoIMPORTAR, 11088);
    // Placed from the configuration button's right edge, so it follows that button's position and
    // width as they are at this moment.
    BotoIMPORTAR->setGeometry(M61MantBotons->BotoConfig->x() + M61MantBotons->BotoConfig->width() + 17, 0, 102, 34);
    BotoIMPORTAR->setEnabled(false);
    connect(BotoIMPORTAR, &QAbstractButton::clicked, this, [this] { BotoIMPORTARClick(); });
}

// Tells whether the record on screen is the user now working in the program. The table's state is
// tested first because the field can be read only while it is open; the const_cast is there just
// to reach FieldByName, and nothing is written.
bool TM61NUSMFF::EsUsuariActual() const
{
    return M61US.Active() && M61US.State() != TDataSetState::dsInactive
           && const_cast<TM61Taula&>(M61US).FieldByName(QStringLiteral("U_CODIGO")).AsString() == QString(M61GLOB->LletraUsuari);
}

bool TM61NUSMFF::M61MantBotonsDonarAlta()
{
    // The code is stored trimmed and in capitals, so " a" is saved as "A". A lone dot is refused
    // before the table is touched.
    const QString codi = CODI->text().trimmed().toUpper();
    if (codi == QLatin1String("."))
        return false;
    TM61GLOB& glob = *M61GLOB;
    try {
        // The blank window's new record takes the user, else one is appended.
        if (M61US.State() != TDataSetState::dsInsert)
            M61US.Append();
        M61US.FieldByName(QStringLiteral("U_CODIGO")).SetAsString(codi);
        M61US.FieldByName(QStringLiteral("U_SUBDAT")).SetAsString(RelativitzaRuta(glob.CarpetaEmpresa, true));
        // An empty duplicates folder is stored as it is; only a real path goes through
        // RelativitzaRuta.
        const QString duplicats = glob.CarpetaDuplicats;
        M61US.FieldByName(QStringLiteral("U_SUBDUP")).SetAsString(duplicats.trimmed().isEmpty() ? duplicats : RelativitzaRuta(duplicats, false));
        PosaValorsInicialsUsuari(M61US);
        // Last step before the post: a derived class can override it to complete or change the new
        // record. The version here does nothing.
        PreparaGravacio();
        M61US.Post();
    } catch (const EM72Error& error) {
        // The old window answered true whatever happened: the user is told instead, and the bar
        // is told nothing was created.
        if (M61US.State() == TDataSetState::dsInsert)
            M61US.Cancel();
        MostraMissatge(TexteSenseHintM61(kTextAltaFallidaNusmf) + QStringLiteral("\xd") + error.Missatge(), m61Error, m61b::Ok, 0,
                       TexteSenseHintM61(kTextFinestraNusmf));
        return false;
    }
    return true;
}

bool TM61NUSMFF::M61MantBotonsClickBorra()
{
    // The first record is refused before any question is asked, so the file keeps at least that
    // user.
    if (DonaRecNo(M61US) == 1) {
        MostraMissatgeIdioma(kTextPrimerUsuariNusmf, m61Avis, m61b::Ok, 0, kTextFinestraNusmf);
        return false;
    }
    // Any answer other than Ok, closing the message included, leaves the record in place and tells
    // the bar that nothing was deleted.
    if (MostraMissatgeIdioma(kTextEsborraUsuariNusmf, m61Avis, m61b::Ok | m61b::Cancel, 0, kTextFinestraNusmf) != m61r::Ok)
        return false;
    try {
        M61US.Delete();
    } catch (const EM72Error&) {
        MostraMissatgeIdioma(kTextEsborratFallitNusmf, m61Error, m61b::Ok, 0, kTextFinestraNusmf);
        return false;
    }
    return true;
}

bool TM61NUSMFF::M61MantBotonsCrearPerRef()
{
    // Creates nothing itself: it only tells the bar whether the code may be used, with the same
    // ban on a lone dot as the other handlers.
    return CODI->text().trimmed() != QLatin1String(".");
}

bool TM61NUSMFF::M61MantBotonsCanviarCodi()
{
    const QString codi = CODI->text().trimmed().toUpper();
    if (codi == QLatin1String("."))
        return false;
    // The new code is searched for in the bar's auxiliary table, so M61US stays on the record
    // being recoded. When the code is already taken, the focus goes back to it with the text
    // selected, ready to be typed over.
    if (TM61Taula* auxiliar = M61MantBotons->DonaTaulaAuxiliar();
        auxiliar && BuscaRegistre(*auxiliar, QStringLiteral("TAG1"), {QStringLiteral("U_CODIGO")}, {codi})) {
        CODI->setFocus(Qt::OtherFocusReason);
        CODI->selectAll();
        return false;
    }
    // A record another terminal holds keeps its code: the change is refused, not answered as made.
    if (!PosaEnEdicio(M61US, 0))
        return false;
    M61US.FieldByName(QStringLiteral("U_CODIGO")).SetAsString(codi);
    M61US.Post();
    return true;
}

bool TM61NUSMFF::M61MantBotonsActivaBotons(TM61PosaBotons parMode)
{
    const bool identificacio = PageControl->currentWidget() == Mant;
    BotoIMPORTAR->setVisible(identificacio);
    // Import needs four things at once: the identification page in front, the bar waiting for a
    // code, full access, and some program to import from. keyPressEvent relies on this state too.
    BotoIMPORTAR->setEnabled(identificacio && parMode == bEsCodi && M61MantBotons->AccesComplet && ImportacioPossible);
    return true;
}

void TM61NUSMFF::BotoIMPORTARClick()
{
    // Static, so the pointer outlives the click and the next one passes the same variable again.
    static TM61IUSFF* importacio = nullptr;
    ExecutaFinestraModal(importacio, 9613);
    // The import may have added users behind the open table, so its records are read again.
    if (M61US.Active())
        M61US.Refresh();
}

void TM61NUSMFF::UltimEditChange()
{
    if (!M61US.Active() || !EsUsuariActual())
        return;
    TM61GLOB& glob = *M61GLOB;
    QString carpeta = UltimEdit->text().trimmed();
    if (carpeta.isEmpty()) {
        glob.CarpetaSpooler = CarpetaSpoolerDefecte();
        glob.SpoolerUsuari = false;
        // A folder that can't be created gives no message while the user types; the default path
        // stays set all the same.
        try {
            CreaCarpeta(glob.CarpetaSpooler, true);
        } catch (const EM72Error&) {
        }
        return;
    }
    if (!carpeta.endsWith(QLatin1Char('\\')))
        carpeta += QLatin1Char('\\');
    glob.CarpetaSpooler = carpeta;
    glob.SpoolerUsuari = true;
}

void TM61NUSMFF::UltimEditExit()
{
    // editingFinished comes with Enter as well as on leaving the edit, so this can run with the
    // focus still there.
    PanellComboCarpetaPOSTRA7->hide();
    BuidaReferenciesFinestres();
    if (!EsUsuariActual())
        return;
    // The correspondence window takes the new spool folder when it opens again.
    for (QWidget* finestra : QApplication::allWidgets())
        if (finestra->metaObject()->className() == QByteArrayLiteral("TM61MAILEF"))
            finestra->close();
}

void TM61NUSMFF::UltimEditPulsaBusca()
{
    PanellComboCarpetaPOSTRA7->setVisible(!PanellComboCarpetaPOSTRA7->isVisible());
    PanellComboCarpetaPOSTRA7->raise();
    UltimEdit->setCursorPosition(UltimEdit->text().size());
}

void TM61NUSMFF::PanellComboCarpetaPOSTRA7Click()
{
    // Changing the text fires UltimEditChange, which takes the folder over at once for the current
    // user. As the text is not empty, it counts as the user's own folder even though it equals the
    // default.
    UltimEdit->setText(CarpetaSpoolerDefecte());
    PanellComboCarpetaPOSTRA7->hide();
    UltimEdit->setFocus(Qt::OtherFocusReason);
    UltimEdit->selectAll();
}

void TM61NUSMFF::ExecutaBotoF4() {}

void TM61NUSMFF::keyPressEvent(QKeyEvent* event)
{
    // Page Up is the import key only with no modifier, an empty code and the button enabled;
    // otherwise it keeps its inherited meaning.
    if (PageControl->currentWidget() == Mant && event->key() == Qt::Key_PageUp && event->modifiers() == Qt::NoModifier
        && CODI->text().trimmed().isEmpty() && BotoIMPORTAR->isEnabled()) {
        BotoIMPORTAR->click();
        return;
    }
    TTM61MANTR::keyPressEvent(event);
}

void TM61NUSMFF::closeEvent(QCloseEvent* event)
{
    // The base decides first, as it may refuse the close; the window's variable is registered only
    // once the close is accepted.
    TTM61MANTR::closeEvent(event);
    if (event->isAccepted())
        RegistraReferenciaFinestra(FinestraNouUsuari);
}
