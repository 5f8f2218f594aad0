// The old mail, fax and letter window: creation, state, tables, the reset for a new message and
// the operations other windows call (a split of M61MAILT; recipients in M61MAILT.Destinataris.cpp,
// keys, buttons and layout in M61MAILT.Teclat.cpp).

#include "M61MAILT.h"

#include "M61ADJ.h"
#include "M61BOTO.Marc.h"
#include "M61BOTO.h"
#include "M61CTTAU.h"
#include "M61Controls.h"
#include "M61Edit.h"
#include "M61MAILE.Regles.h"
#include "M61MAILE.h"
#include "MailSpool.h"
#include "MessageReport.h"
#include "PrintQueueFiles.h"
#include "RichTextControl.h"
#include "SpoolEmail.h"

#include "AliasDef.h"
#include "Avaluador.h"
#include "FormTranslation.h"
#include "M61Impressores.h"
#include "M61PRNDL.h"
#include "PrintQueuePrinters.h"
#include "M61TAULA.h"
#include "M61VGLOB.h"
#include "TableList.h"
#include "WindowOpening.h"
#include "WindowRoutines.h"

#include <QApplication>
#include <QBuffer>
#include <QEventLoop>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPointer>
#include <QRadioButton>
#include <QLayout>
#include <QStyle>
#include <QToolButton>

namespace {

// Used both for the window icon in FormCreate and for showing the correspondence window in
// M61MailtObreCorrespondencia, so the two stay tied to one operation number.
constexpr int kOperacioCorrespondenciaMail = 10232;

// The framework's colour $EA7500 of the titles (red 0, green 117, blue 234).
const QColor kColorTitolsMail(0, 117, 234);

// Creates a control as a child of parPare, which therefore deletes it. A parTag of 0 means no tag:
// the "Tag" property is then left unset, so reading it gives an invalid QVariant rather than a
// stored 0.
template <class T>
T* M61MailtCrea(QWidget* parPare, const char* parNom, int parTag = 0)
{
    auto* control = new T(parPare);
    control->setObjectName(QString::fromLatin1(parNom));
    if (parTag != 0)
        control->setProperty("Tag", parTag);
    return control;
}

QLabel* M61MailtEtiqueta(QWidget* parPare, const char* parNom, int parTag, const QString& parText)
{
    auto* etiqueta = M61MailtCrea<QLabel>(parPare, parNom, parTag);
    etiqueta->setText(parText);
    return etiqueta;
}

// parCaracters sets both the typing limit and the width.
TM61Edit* M61MailtEdit(QWidget* parPare, const char* parNom, int parCaracters, int parContext)
{
    auto* edit = M61MailtCrea<TM61Edit>(parPare, parNom);
    edit->setMaxLength(parCaracters);
    edit->setProperty("HelpContext", parContext);
    // Eight pixels a character plus 7, capped at 480: 5 characters give 47, 40 give 327, and 60
    // would give 487 and so become 480. The cap touches only the width; a field of 100 characters
    // still accepts 100 and scrolls.
    edit->resize(parCaracters * 8 + 7 > 480 ? 480 : parCaracters * 8 + 7, 21);
    return edit;
}

}  // namespace

// The order matters: the table callbacks are in place before anything can open tables, and
// FormCreate dereferences controls that CreaControls has made. No tables are opened here; that
// waits for the first FormActivate. parPropietari may be null, as in MostraFinestraCorreuAdreca,
// so the code here uses fPropietari only after EsIncrustada() has said yes.
TM61MAILTF::TM61MAILTF(TM61MAILEF* parPropietari, QWidget* parPare)
    : QWidget(parPare), fPropietari(parPropietari)
{
    setObjectName(QStringLiteral("TM61MAILTF"));
    setProperty("Tag", 1300);
    setWindowTitle(QStringLiteral(" Correo Electrónico / Fax"));
    CtrlTaules = new M61CtrlTaules(this);
    CtrlTaules->OnObraTaules = [this](QObject*) { M61CtrlTaulesObraTaules(); };
    CtrlTaules->OnTancaTaules = [this](QObject*) { M61CtrlTaulesTancaTaules(); };
    CreaControls();
    ConnectaControls();
    FormCreate();
}

// CtrlTaules and the controls are children of this widget and are deleted by the base destructor,
// after this body, so FormDestroy can still use them.
TM61MAILTF::~TM61MAILTF()
{
    FormDestroy();
}

// Only builds the controls and gives them their first texts, sizes and properties; places come
// later from ColocaControls or FormResize. The Spanish texts set here remain when FormCreate has
// no language to translate to.
void TM61MAILTF::CreaControls()
{
    M61Bevel1 = M61MailtCrea<TM61Bevel>(this, "M61Bevel1");
    Titol1 = M61MailtCrea<QLabel>(this, "Titol1", 1312);
    Titol1->setText(QStringLiteral("Envío de Correo Electrónico"));
    Titol2 = M61MailtCrea<QLabel>(this, "Titol2");
    for (QLabel* titol : {Titol1, Titol2}) {
        QFont font = titol->font();
        font.setBold(true);
        font.setPointSize(12);
        titol->setFont(font);
        QPalette paleta = titol->palette();
        paleta.setColor(QPalette::WindowText, kColorTitolsMail);
        titol->setPalette(paleta);
    }

    LEmpresa = M61MailtEtiqueta(this, "LEmpresa", 1302, QStringLiteral("Número"));
    Numero = M61MailtEdit(this, "Numero", 5, 16601);
    Numero->PosaEditTipus(TM61TipusEdit::tNumericPositiu);
    Empresa = M61MailtEdit(this, "Empresa", 30, 16602);
    LPersona = M61MailtEtiqueta(this, "LPersona", 1303, QStringLiteral("Persona"));
    Persona = M61MailtEdit(this, "Persona", 40, 16603);
    LFax = M61MailtEtiqueta(this, "LFax", 1305, QStringLiteral("Fax"));
    Fax = M61MailtEdit(this, "Fax", 14, 16607);
    LAdreca = M61MailtEtiqueta(this, "LAdreca", 1304, QStringLiteral("E-mail"));
    AddrEMail = M61MailtEdit(this, "AddrEMail", 60, 16608);
    LabelDom = M61MailtEtiqueta(this, "LabelDom", 1321, QStringLiteral("Domicilio"));
    Domicilio = M61MailtEdit(this, "Domicilio", 40, 16604);
    LabelLocalidad = M61MailtEtiqueta(this, "LabelLocalidad", 1322, QStringLiteral("Localidad"));
    Localidad = M61MailtEdit(this, "Localidad", 40, 16605);
    LPais = M61MailtEtiqueta(this, "LPais", 1346, QStringLiteral("País"));
    NomPais = M61MailtEdit(this, "NomPais", 30, 16613);
    LAsunto = M61MailtEtiqueta(this, "LAsunto", 1306, QStringLiteral("Asunto"));
    Asunto = M61MailtEdit(this, "Asunto", 60, 16610);
    LAdjuntar = M61MailtEtiqueta(this, "LAdjuntar", 1307, QStringLiteral("Adjuntos"));
    EditAdjunts = M61MailtCrea<tM61EditAdjunts>(this, "EditAdjunts");
    EditAdjunts->setProperty("HelpContext", 16609);
    EditAdjunts->setFocusPolicy(Qt::StrongFocus);
    BotoAdjunt = M61MailtCrea<QToolButton>(this, "BotoAdjunt", 1490);
    BotoAdjunt->setIcon(BotoAdjunt->style()->standardIcon(QStyle::SP_DialogOpenButton));
    BotoAdjunt->setFocusPolicy(Qt::NoFocus);
    LTexte = M61MailtEtiqueta(this, "LTexte", 1308, QStringLiteral("Texto"));
    RTFPanel = M61MailtCrea<QWidget>(this, "RTFPanel");
    PanellEines = M61MailtCrea<QWidget>(RTFPanel, "PanellEines");
    RTFEdit = M61MailtCrea<TM61WPRichText>(RTFPanel, "RTFEdit");
    RTFEdit->setProperty("HelpContext", 16611);

    // Series sending: over the places of the single recipient's controls.
    LNumGrup = M61MailtEtiqueta(this, "LNumGrup", 1329, QStringLiteral("Grupo"));
    // A group number is a single character, so its range is one digit.
    NumGrup = M61MailtEdit(this, "NumGrup", 1, 16651);
    NumGrup->PosaEditTipus(TM61TipusEdit::tNumericPositiu);
    LNomGrup = M61MailtEtiqueta(this, "LNomGrup", 1323, QStringLiteral("Nombre"));
    NomGrup = M61MailtEdit(this, "NomGrup", 30, 16652);
    LFichero = M61MailtEtiqueta(this, "LFichero", 1327, QStringLiteral("Fichero"));
    ComboFichero = M61MailtCrea<TM61ComboBox>(this, "ComboFichero");
    ComboFichero->setProperty("HelpContext", 16653);
    LComboCampoEMail = M61MailtEtiqueta(this, "LComboCampoEMail", 1339, QStringLiteral("Campo e-mail"));
    ComboCampoEmail = M61MailtCrea<TM61ComboBox>(this, "ComboCampoEmail");
    ComboCampoEmail->setProperty("HelpContext", 16655);
    LCondicion = M61MailtEtiqueta(this, "LCondicion", 1328, QStringLiteral("Condición"));
    EditCondicion = M61MailtEdit(this, "EditCondicion", 100, 16654);

    // Option rows.
    LEnvio = M61MailtEtiqueta(this, "LEnvio", 1309, QStringLiteral("Envío"));
    // The group hides its own title because the separate label LEnvio carries the text; the two
    // selection groups below do the same with theirs.
    RadioGEnvio = M61MailtCrea<TM61RadioGroup>(this, "RadioGEnvio", 1309);
    RadioGEnvio->MostraTitol = false;
    RadioGEnvio->PosaItems({QStringLiteral("Inmediata"), QStringLiteral("Diferida")});
    RadioGEnvio->setProperty("HelpContext", 16612);
    LSeleccionCARTA = M61MailtEtiqueta(this, "LSeleccionCARTA", 1801, QStringLiteral("Selección"));
    SeleccionCARTA = M61MailtCrea<TM61RadioGroup>(this, "SeleccionCARTA", 1801);
    SeleccionCARTA->MostraTitol = false;
    SeleccionCARTA->PosaItems({QStringLiteral("Todos"), QStringLiteral("Sin e-mail"), QStringLiteral("Sin fax ni e-mail")});
    LSeleccionFAX = M61MailtEtiqueta(this, "LSeleccionFAX", 1801, QStringLiteral("Selección"));
    SeleccionFAX = M61MailtCrea<TM61RadioGroup>(this, "SeleccionFAX", 1801);
    SeleccionFAX->MostraTitol = false;
    SeleccionFAX->PosaItems({QStringLiteral("Todos"), QStringLiteral("Sin e-mail")});
    for (TM61RadioGroup* grup : {SeleccionCARTA, SeleccionFAX}) {
        grup->setProperty("HelpContext", 16615);
        grup->PosaItemIndex(0);
    }
    // The groups' layouts are tightened so that they fit a single option row. A group without a
    // layout is skipped.
    for (TM61RadioGroup* grup : {RadioGEnvio, SeleccionCARTA, SeleccionFAX})
        if (QLayout* disposicio = grup->layout()) {
            disposicio->setContentsMargins(4, 2, 2, 2);
            disposicio->setSpacing(0);
        }
    LGravar_a_CRM = M61MailtEtiqueta(this, "LGravar_a_CRM", 1336, QStringLiteral("Anotar en CRM"));
    CheckGravar_a_CRM = M61MailtCrea<TM61CheckBox>(this, "CheckGravar_a_CRM");
    CheckGravar_a_CRM->setProperty("HelpContext", 16617);
    CheckCRMOcult = M61MailtCrea<TM61CheckBox>(this, "CheckCRMOcult");
    CheckCRMOcult->setEnabled(false);
    CheckCRMOcult->resize(16, 16);
    LConfirmarLectura = M61MailtEtiqueta(this, "LConfirmarLectura", 1324, QStringLiteral("Confirmar lectura"));
    CheckConfirmarLectura = M61MailtCrea<TM61CheckBox>(this, "CheckConfirmarLectura");
    CheckConfirmarLectura->setProperty("HelpContext", 16614);
    for (TM61CheckBox* casella : {CheckGravar_a_CRM, CheckCRMOcult, CheckConfirmarLectura})
        casella->resize(18, 18);

    // Printer frame and the row of medium buttons.
    MarcImpressores = M61MailtCrea<TM61Marc>(this, "MarcImpressores");
    LImp = M61MailtEtiqueta(MarcImpressores, "LImp", 642, QStringLiteral("Impresora:"));
    LImp->setFont(QFont(QStringLiteral("VeltronaPR9"), 9));
    LblNomImpressora = M61MailtCrea<QLabel>(MarcImpressores, "LblNomImpressora");
    LblOrientacio = M61MailtCrea<QLabel>(MarcImpressores, "LblOrientacio");
    LPaper = M61MailtEtiqueta(MarcImpressores, "LPaper", 645, QStringLiteral("Papel:"));
    LblPaper = M61MailtCrea<QLabel>(MarcImpressores, "LblPaper");
    LblQualitat = M61MailtCrea<QLabel>(MarcImpressores, "LblQualitat");
    BotoConfigurar = M61MailtCrea<TM61BotoConfig>(this, "BotoConfigurar");
    CorreuFax = M61MailtCrea<TM61Boto2Lin>(this, "CorreuFax", 1320);
    CorreuFax->PosaCaption2Lin(QStringLiteral("Correo/Fax#/Carta"));
    CorreuFax->PosaCaptionLlGran(QStringLiteral("X"));
    EnviosSerie = M61MailtCrea<TM61Boto2Lin>(this, "EnviosSerie", 1370);
    EnviosSerie->PosaCaption2Lin(QStringLiteral("Envíos#en serie"));
    EnviosSerie->PosaCaptionLlGran(QStringLiteral("S"));
    // The casts give the braced list one element type, which the loop needs to deduce it. NoFocus
    // matters for CorreuFax: CorreuFaxClick looks at the focused widget to learn whether the user
    // was in Fax or AddrEMail, and a button that took the focus on a click would hide that.
    for (QWidget* boto : {static_cast<QWidget*>(CorreuFax), static_cast<QWidget*>(EnviosSerie)}) {
        boto->resize(102, 34);
        boto->setFocusPolicy(Qt::NoFocus);
    }

    // The button bar.
    Sortir = M61MailtCrea<TM61BotoSalir>(this, "Sortir");
    Aceptar = M61MailtCrea<TM61BotoAceptar>(this, "Aceptar");
    BotoFIN = M61MailtCrea<TM61BotoFIN>(this, "BotoFIN");
    BotoINI = M61MailtCrea<TM61BotoINI>(this, "BotoINI");
    M61BotoDEL = M61MailtCrea<TM61BotoDEL>(this, "M61BotoDEL", 1491);
    M61BotoINS1 = M61MailtCrea<TM61BotoINS>(this, "M61BotoINS1");
    BotoF3 = M61MailtCrea<TM61BotoF3>(this, "BotoF3");
    BotoF2 = M61MailtCrea<TM61BotoF2>(this, "BotoF2", 12520);
    BotoF1 = M61MailtCrea<TM61BotoF1>(this, "BotoF1");
    // Aceptar and Sortir are left out on purpose of this list: they keep the keyboard focus, since
    // CorreuFaxClick moves it to Aceptar and eventFilter handles keys pressed on both.
    for (QWidget* boto : {static_cast<QWidget*>(BotoFIN), static_cast<QWidget*>(BotoINI), static_cast<QWidget*>(M61BotoDEL),
                          static_cast<QWidget*>(M61BotoINS1), static_cast<QWidget*>(BotoF3), static_cast<QWidget*>(BotoF2),
                          static_cast<QWidget*>(BotoF1), static_cast<QWidget*>(BotoConfigurar)})
        boto->setFocusPolicy(Qt::NoFocus);

    // An empty alias list, so the pointer is valid before any table is open;
    // M61CtrlTaulesObraTaules replaces it with one that knows the recipient tables.
    LlistaAliasesCondicio = std::make_unique<TLlistaAliases>(nullptr);
    AvaluadorCondicio = std::make_unique<TAvaluadorBasic>();
    // Told after every translation of the window: the labels that follow the recipient table.
    M61CTId1 = M61MailtCrea<TM61CTId>(this, "M61CTId1");
    M61CTId1->OnCambiaIdioma = [this](QObject*) { M61CTId1CambiaIdioma(); };
}

// Sets the starting state and does the first layout. It runs once, from the constructor, and
// tolerates a null M61GLOB: the printer, spool and language steps are then skipped and the rest
// still runs.
void TM61MAILTF::FormCreate()
{
    CheckCRMOcult->raise();
    TaulesEnllacades.fill(nullptr);
    EnllacosTaules.fill(QString());
    if (M61GLOB) {
        // The window's own copy of the user's first printer.
        ConfiguracioImpressora = ConfiguracioImpressoraM61();
        // The printer object is made only to read its settings and is freed at the end of this
        // if/else. When none can be made, or it lists no printers, the definition comes from the
        // first entry of ImpressoresM61().
        if (std::unique_ptr<tM72Printer> impressora = CreaImpressoraLlistat()(); impressora && !impressora->Printers().isEmpty())
            LlegeixDeImpressora(ConfiguracioImpressora, 0, *impressora);
        else
            ConfiguracioImpressora.Definicio = ImpressoresM61()[0];
        if (!M61GLOB->CarpetaSpooler.trimmed().isEmpty()) {
            try {
                // The spool table is opened just as a probe and released at the end of this block;
                // what remains are two flags. SpoolDisponible says that it could be opened,
                // SpoolAmbConfirmacio that it also has the S_EMAILC field, so a table without that
                // field still counts as available.
                if (std::unique_ptr<TM61Taula> spool = ObreTaulaSpool(M61GLOB->CarpetaSpooler, false, false)) {
                    SpoolDisponible = true;
                    SpoolAmbConfirmacio = spool->DonaCampMotor(QStringLiteral("S_EMAILC")) != nullptr;
                }
            } catch (const EM72Error&) {
                // The spool stays unavailable; nothing is reported.
            }
        }
    }
    Medi = 0;
    Tipus = 0;
    MarcaDocument = 1;
    Serie = false;
    // Sources are counted from 1 here, while TaulesDestinataris is indexed from 0; OmpleFinestra
    // converts between the two.
    FontDestinataris = 1;
    Fresc = true;
    CodiFocusAnterior = 5;
    CheckGravar_a_CRM->SetChecked(false);
    PreparaEditor();
    ReiniciaFontEditor();
    // The language must be set before CanviaMitja below: CanviaMitja writes titles and captions
    // that depend on the medium, and its texts have to be the last ones written.
    if (M61GLOB && M61GLOB->Idioma)
        PosaIdioma(*M61GLOB->Idioma, this);
    // Translated items come unselected: the first stands.
    for (TM61RadioGroup* grup : {RadioGEnvio, SeleccionCARTA, SeleccionFAX})
        if (grup->ItemIndex() < 0)
            grup->PosaItemIndex(0);
    PosaIconaFinestraMenu(this, kOperacioCorrespondenciaMail);
    CanviaMitja(Medi);
    // The whole window follows the old conventions for its bottom and option rows.
    if (!EsIncrustada())
        FormResize();
    else
        ColocaControls();
}

// Runs on every show event, but opens the tables only the first time. The focus state and the
// printer texts are refreshed each time.
void TM61MAILTF::FormActivate()
{
    if (!fActivada) {
        // Set before the tables are opened, so a show event arriving meanwhile does not open them
        // again. FormDestroy also reads it to know whether there is anything to close.
        fActivada = true;
        CtrlTaules->ObreTaulesFormulari();
    }
    ActivaControls(CodiFocus);
    MostraImpressora();
}

// Called through CtrlTaules when the window's tables open. It works in two stages: the user table,
// the groups and the SMTP data are read even without an open company, while the recipient tables
// and the lists built on them need one.
void TM61MAILTF::M61CtrlTaulesObraTaules()
{
    if (!M61GLOB)
        return;
    try {
        // A failure here is not fatal: M61USU stays null and the opening goes on, so code using it
        // must allow for null.
        M61USU = &DonaTaulaFitxer(0);
    } catch (const EM72Error&) {
        M61USU = nullptr;
    }
    ObreTaulaGrups();
    bool autenticar = false;
    DonaDadesSMTPUsuari(ServidorSMTP, autenticar, UsuariSMTP, ContrasenyaSMTP, RemitentCorreu);
    IndicadorCorreu = autenticar;
    if (!EmpresaObertaMail())
        return;
    // Tables of extra files from an earlier opening are closed before their descriptions are
    // replaced. OnFitxersDestinataris is an optional hook that fills in new ones; without it the
    // set stays empty.
    TancaTaulesFitxerExtra();
    FitxersExtra = {};
    if (OnFitxersDestinataris)
        OnFitxersDestinataris(FitxersExtra);
    // A new list at each opening, so that aliases registered for tables since closed do not
    // linger. The combos and the labels are filled after the tables are registered.
    LlistaAliasesCondicio = std::make_unique<TLlistaAliases>(nullptr);
    RegistraTaulesDestinataris(*LlistaAliasesCondicio);
    OmpleComboFichero();
    OmpleCampsEMail();
    M61CTId1CambiaIdioma();
    PosaTipusNumero();
}

// Counterpart of M61CtrlTaulesObraTaules. The pointers are set to null so that later checks, such
// as the one in OmpleFinestra, skip closed tables instead of following stale addresses.
void TM61MAILTF::M61CtrlTaulesTancaTaules()
{
    TancaTaulesFitxerExtra();
    TaulesDestinataris.fill(nullptr);
    M61USU = nullptr;
    TancaTaulaGrups();
}

// Can be called more than once: fDestruida lets only the first call do the work, so an earlier
// explicit call and the one in the destructor do not clash.
void TM61MAILTF::FormDestroy()
{
    if (fDestruida)
        return;
    fDestruida = true;
    EsborraTemporalsCua();
    if (EsIncrustada())
        EsborraTemporalsCua();
    // This runs from the destructor, where an exception that escaped would end the program, so a
    // table error on closing is swallowed.
    try {
        if (fActivada)
            CtrlTaules->TancaTaulesFormulari();
    } catch (const EM72Error&) {
    }
}

// Resets the window for a new message. Medi, Serie and FontDestinataris are not touched;
// OmpleFinestra sets those itself afterwards.
void TM61MAILTF::NetejaFinestra()
{
    // With a package type the attachments, the subject and Tipus survive the reset; for the other
    // types they are cleared and Tipus returns to 0.
    if (!EsTipusPaquetMail(Tipus)) {
        BuidaAdjunts();
        Tipus = 0;
        Asunto->clear();
    }
    NumeroEntrada.clear();
    Fresc = true;
    IdiomaDestinatari = 0;
    NumGrup->clear();
    NomGrup->clear();
    EditCondicion->clear();
    for (TM61Edit* edit : CampsDestinatari())
        edit->clear();
    // The page is set up for the current medium and the font restored after the text is cleared,
    // so the empty editor starts from known settings.
    RTFEdit->clear();
    ConfiguraPaginaRTF(*RTFEdit, Medi);
    ReiniciaFontEditor();
    MarcaDocument = 1;
    RadioGEnvio->PosaItemIndex(0);
    CheckConfirmarLectura->SetChecked(false);
    // The first file is chosen only when the combo has entries; it can be empty before the tables
    // have been opened.
    if (ComboFichero->count() > 0)
        ComboFichero->setCurrentIndex(0);
    CheckGravar_a_CRM->SetChecked(false);
    // A merge left over is the merge run's to free; the window only forgets it.
    Fusio = nullptr;
}

// The narrow reset: only the recipient goes, while subject, attachments and body stay for the next
// one.
void TM61MAILTF::NetejaDestinatari()
{
    Fresc = true;
    IdiomaDestinatari = 0;
    for (TM61Edit* edit : CampsDestinatari())
        edit->clear();
}

// The single list of recipient fields, shared by both resets. A recipient field added to the
// window must be added here too, or the previous recipient's value would stay in it.
QList<TM61Edit*> TM61MAILTF::CampsDestinatari() const
{
    return {Numero, Empresa, Persona, Fax, AddrEMail, Domicilio, Localidad, NomPais};
}

// Fills the window for one recipient. parAssumptePlantilla has two roles: it is first tried as the
// name of a template, and only if CarregaPlantilla returns false does it become the subject. When
// a template is loaded, parAdjunts and parCos are ignored.
void TM61MAILTF::OmpleFinestra(const QString& parNumero, const QString& parEmpresa, const QString& parPersona,
                               const QString& parEMail, const QString& parFax, const QString& parDomicili,
                               const QString& parLocalitat, const QString& parPais, const QString& parAssumptePlantilla,
                               const QString& parAdjunts, const QString& parCos, quint8 parFont)
{
    NetejaFinestra();
    // Must come before the source is set: on leaving series sending with an extra file,
    // CanviaEnviamentSerie puts FontDestinataris back to 1 and clears the subject and attachments,
    // which would undo the lines below.
    CanviaEnviamentSerie(false);
    // parFont counts from 0 and FontDestinataris from 1: parFont 2 gives source 3, which is index
    // 2 below. Sources above 4 share the last table, so parFont 5 gives source 6 and index 3.
    FontDestinataris = quint8(parFont + 1);
    FontOmplerta = FontDestinataris;
    const int index = FontDestinataris >= 4 ? 3 : FontDestinataris >= 3 ? 2 : FontDestinataris >= 2 ? 1 : 0;
    // Done before the fields are written, so the caller's values win over anything this load puts
    // in them, even when a value is empty. A null or inactive table is simply skipped.
    if (TM61Taula* taula = TaulesDestinataris[size_t(index)]; taula && taula->Active())
        CarregaDestinatari(taula, QString());
    Numero->setText(parNumero.trimmed());
    Empresa->setText(parEmpresa.trimmed());
    Persona->setText(parPersona.trimmed());
    PosaAdrecaEMail(parEMail.trimmed());
    Fax->setText(parFax.trimmed());
    Localidad->setText(parLocalitat.trimmed());
    Domicilio->setText(parDomicili.trimmed());
    NomPais->setText(parPais.trimmed());
    if (!CarregaPlantilla(this, this, parAssumptePlantilla)) {
        if (!parAdjunts.isEmpty()) {
            BuidaAdjunts();
            // Attachments are separated by character 3, and within one, character 4 parts the name
            // from the path. An item without character 4 is taken whole as the path and gets
            // parAssumptePlantilla as its name.
            for (const QString& item : parAdjunts.split(QChar(3), Qt::SkipEmptyParts)) {
                const int separador = item.indexOf(QChar(4));
                const QString nom = separador >= 0 ? item.left(separador) : parAssumptePlantilla;
                QString ruta = separador >= 0 ? item.mid(separador + 1) : item;
                // The stored route is path, character 2, name. An item "Oferta", character 4,
                // "a.pdf" becomes "a.pdf", character 2, "Oferta"; a path that already holds
                // character 2 is left as it came.
                if (!ruta.contains(QChar(2)))
                    ruta += QChar(2) + nom.trimmed();
                AfegeixAdjunt(nom.trimmed(), {ruta});
            }
        }
        Asunto->setText(parAssumptePlantilla.trimmed());
        ConfiguraPaginaRTF(*RTFEdit, Medi);
        if (!parCos.isEmpty()) {
            // CarregaDeStream reads from a device, so the body is wrapped in an in-memory buffer,
            // opened for reading after its data is set.
            QBuffer cos;
            cos.setData(parCos.toLatin1());
            cos.open(QIODevice::ReadOnly);
            RTFEdit->CarregaDeStream(cos, QStringLiteral("RTF"));
        }
    }
    M61CTId1CambiaIdioma();
    // The default medium is worked out from the texts now in the e-mail, fax and address fields,
    // so this has to follow the filling. The focus is placed last, after the calls that enable and
    // lay out the controls.
    CanviaMitja(DonaMitjaPerDefecte());
    CanviaMode(1);
    ActualitzaPropietari();
    PosaFocusPrimerBuit();
}

// Whatever the caller passes goes through ExtreuAdrecesEMailM61, so the field holds the extracted
// addresses and not necessarily the text given.
void TM61MAILTF::PosaAdrecaEMail(const QString& parText)
{
    AddrEMail->setText(ExtreuAdrecesEMailM61(parText));
}

// Tipus is stored first because enabling and layout follow; both are redone so that the window
// matches the new type.
void TM61MAILTF::CanviaMode(quint8 parTipus)
{
    Tipus = parTipus;
    ActivaControls(CodiFocus);
    ColocaControls();
}

// Sets the medium and redoes everything that depends on it: help context, titles, series button,
// enabled controls and layout. Calling it with the current Medi is a plain refresh, as
// CanviaEnviamentSerie does.
void TM61MAILTF::CanviaMitja(quint8 parMedi)
{
    // Only 0, 1 and 2 are valid; a value such as 3 falls back to 0.
    Medi = parMedi > 2 ? 0 : parMedi;
    // True only when the window is embedded and its owner is showing a page other than the sending
    // one; the titles differ in that case.
    const bool propietariFora = EsIncrustada() && fPropietari->PaginaActiva() != TM61MAILEF::kPaginaEnvio;
    const TM61TitolsMitja titols = TitolsMitja(Medi, Serie, propietariFora);
    setProperty("HelpContext", titols.Context);
    Titol1->setProperty("Tag", titols.Titol1);
    Titol1->setText(TexteSenseHintM61(titols.Titol1));
    Titol2->setText(titols.Titol2 ? TexteSenseHintM61(titols.Titol2) : QString());
    // For this program the second title is the recipient table's name without a two-character
    // prefix: "A!CLIENTS" and "A_CLIENTS" both show as "CLIENTS". The size test protects the look
    // at the second character.
    if (M61GLOB && M61GLOB->NomPrograma == u"QUELDA7") {
        QString taula = DonaNomTaulaDestinataris();
        if (taula.size() > 1 && (taula[1] == u'!' || taula[1] == u'_'))
            taula = taula.mid(2);
        Titol2->setText(taula);
    }
    const QString textSerie = TexteSenseHintM61(titols.TextSerie);
    // An empty text leaves the present caption and hint alone, and an equal one avoids a needless
    // rewrite. The big letter and the tag are set in either case.
    if (!textSerie.isEmpty() && EnviosSerie->Caption2Lin() != textSerie) {
        EnviosSerie->PosaCaption2Lin(textSerie);
        EnviosSerie->setToolTip(HintM61(titols.TextSerie));
    }
    EnviosSerie->PosaCaptionLlGran(QString(titols.LletraSerie));
    EnviosSerie->setProperty("Tag", titols.TextSerie);
    ActivaControls(CodiFocus);
    ColocaControls();
}

// Serie is stored first because CanviaMitja, at the end, chooses the titles by it.
void TM61MAILTF::CanviaEnviamentSerie(bool parSerie)
{
    Serie = parSerie;
    if (parSerie)
        ComboFicheroChange();
    // An extra file serves as source only for series sending. Going back to a single recipient
    // returns to source 1 and drops the subject and attachments that went with the series.
    if (!parSerie && EsFitxerExtra()) {
        FontDestinataris = 1;
        Asunto->clear();
        BuidaAdjunts();
    }
    CanviaMitja(Medi);
}

// Shows the window's own ConfiguracioImpressora, so it has to be called again after that changes.
// The lambda supplies translated texts by number.
void TM61MAILTF::MostraImpressora()
{
    TW14InfoPrinter info;
    OmpleInfoImpressora(ConfiguracioImpressora, info, [](int parNumero) { return TexteSenseHintM61(parNumero); });
    LblNomImpressora->setText(info.NomImpressora);
    LblOrientacio->setText(info.Orientacio);
    LblPaper->setText(info.Paper);
    LblQualitat->setText(info.Qualitat);
    if (EsIncrustada())
        fPropietari->ActualitzaBotoMembret();
}

// Only an embedded window whose owner has the button does anything here: text 130 for medium 0,
// text 117 for the other two.
void TM61MAILTF::ActualitzaBotoMitja()
{
    if (!EsIncrustada() || !fPropietari->BotoMBR)
        return;
    PosaHintIdioma(fPropietari->BotoMBR, Medi == 0 ? 130 : 117);
}

// A snapshot of what the choice of medium depends on, so that the free functions deciding it need
// no access to the window. CarpetaSpool says only that a folder is configured; SpoolDisponible
// says that its table could be opened in FormCreate.
TM61DadesMitja TM61MAILTF::DadesMitja() const
{
    TM61DadesMitja dades;
    dades.Incrustada = EsIncrustada();
    // The framework's fax-spool flag: on only where the mail and fax product exists.
    dades.SpoolFax = M61FaxSpoolActiu;
    dades.CarpetaSpool = M61GLOB && !M61GLOB->CarpetaSpooler.trimmed().isEmpty();
    dades.SpoolDisponible = SpoolDisponible;
    dades.EMail = AddrEMail->text();
    dades.Fax = Fax->text();
    dades.Domicili = Domicilio->text();
    dades.Localitat = Localidad->text();
    return dades;
}

quint8 TM61MAILTF::DonaMitjaPerDefecte() const
{
    // The leading :: picks the free function; without it the member of the same name would hide it
    // and the call would not compile.
    return ::DonaMitjaPerDefecte(DadesMitja());
}

// Moves on to the next medium that SeguentMitjaCorreuFax allows for the present data and sets up
// the editor page for it.
void TM61MAILTF::CorreuFaxClick()
{
    // Read before the medium changes, because enabling and disabling controls for the new medium
    // can move the focus.
    QWidget* focus = QApplication::focusWidget();
    const bool desDeCamp = focus == Fax || focus == AddrEMail;
    Medi = SeguentMitjaCorreuFax(Medi, DadesMitja());
    ConfiguraPaginaRTF(*RTFEdit, Medi);
    ActualitzaBotoMitja();
    CanviaMitja(Medi);
    if (!desDeCamp) {
        Enfoca(Aceptar);
        return;
    }
    // The user was in Fax or AddrEMail, and that field may not be usable in the new medium, so
    // several candidates are given, in order of preference. From elsewhere the focus goes to
    // Aceptar.
    EnfocaPrimer({Fax, AddrEMail, Numero});
}

void TM61MAILTF::ActualitzaPropietari()
{
    if (!EsIncrustada())
        return;
    fPropietari->ActivaBotonsPagina(kModeBotonsEnviament);
    fPropietari->FormResize();
}

// Sees the events of the watched controls before they do. Mouse and focus events are only observed
// and still reach the control; a key is consumed, by returning true, when one of the handlers
// takes it.
bool TM61MAILTF::eventFilter(QObject* parObjecte, QEvent* parEvent)
{
    switch (parEvent->type()) {
    case QEvent::MouseButtonPress:
        if (parObjecte == BotoFIN)
            BotoFINMouseDown(static_cast<QMouseEvent*>(parEvent));
        break;
    case QEvent::FocusIn:
        if (auto* control = qobject_cast<QWidget*>(parObjecte)) {
            // The focus code travels with the control as a property. A control without it gives
            // -1, and entering it is then ignored.
            const int codi = control->property("CodiFocusMail").isValid() ? control->property("CodiFocusMail").toInt() : -1;
            if (codi >= 0)
                EntraControl(control, quint8(codi));
        }
        break;
    case QEvent::KeyPress: {
        auto* tecla = static_cast<QKeyEvent*>(parEvent);
        // The handlers of particular controls come before the general FormKeyDown, so that they
        // have first say on the key.
        if (parObjecte == Localidad && TeclaLocalitat(tecla))
            return true;
        if ((parObjecte == Aceptar || parObjecte == Sortir) && TeclaAceptarSortir(tecla))
            return true;
        // Embedded, the correspondence window forwards every key to FormKeyDown itself.
        if (!EsIncrustada() && FormKeyDown(tecla))
            return true;
        break;
    }
    default:
        break;
    }
    return QWidget::eventFilter(parObjecte, parEvent);
}

// Catches keys that reach the window itself, for example those a child control ignored. An
// embedded window leaves them to its base class, because its owner forwards keys to FormKeyDown.
void TM61MAILTF::keyPressEvent(QKeyEvent* parEvent)
{
    if (!EsIncrustada() && FormKeyDown(parEvent))
        return;
    QWidget::keyPressEvent(parEvent);
}

// Embedded, the whole layout is redone on each resize; standing alone, only the buttons are placed
// again.
void TM61MAILTF::resizeEvent(QResizeEvent* parEvent)
{
    QWidget::resizeEvent(parEvent);
    if (EsIncrustada())
        ColocaControls();
    else
        ColocaBotonsIndependent();
}

// Showing the window is what opens its tables the first time, through FormActivate.
void TM61MAILTF::showEvent(QShowEvent* parEvent)
{
    QWidget::showEvent(parEvent);
    FormActivate();
}

namespace {

// The correspondence window on its new-message page, shown and brought forward, its mail window
// filled by parOmple while the unit's filling flag is set.
void M61MailtObreCorrespondencia(const std::function<void(TM61MAILTF&)>& parOmple)
{
    BuidaReferenciesFinestres();
    // M61MAILEF may still be null at this point, so it is tested here and again after the window
    // has been shown.
    if (M61MAILEF && M61MAILEF->PaginaActiva() != TM61MAILEF::kPaginaEnvio) {
        try {
            M61MAILEF->MostraPagina(TM61MAILEF::kPaginaEnvio);
        } catch (const EM72Error&) {
            // The filling goes on.
        }
    }
    TM61MAILEF::Omplint = true;
    // Clears the flag on every way out, an exception from the showing or the filling included. The
    // flag goes down before FormResize, so that the final layout no longer runs as part of the
    // filling.
    struct TFinalOmplir {
        ~TFinalOmplir()
        {
            TM61MAILEF::Omplint = false;
            if (M61MAILEF)
                M61MAILEF->FormResize();
        }
    } final;
    // The window is shown before it is filled: showing opens its tables, and OmpleFinestra looks
    // for the recipient table among them. Without a mail window parOmple is not called.
    MostraFinestraMDI(M61MAILEF, kOperacioCorrespondenciaMail);
    if (M61MAILEF && M61MAILEF->FinestraCorreu)
        parOmple(*M61MAILEF->FinestraCorreu);
}

}  // namespace

void ObreFinestraCorreuFax(const QString& parNumero, const QString& parEmpresa, const QString& parPersona,
                           const QString& parEMail, const QString& parFax, const QString& parDomicili,
                           const QString& parLocalitat, const QString& parPais, const QString& parAssumptePlantilla,
                           const QString& parAdjunts, const QString& parCos, quint8 parMarcaDocument, quint8 parFont)
{
    // The lambda holds references to the parameters, which is valid because it is run before
    // M61MailtObreCorrespondencia returns.
    M61MailtObreCorrespondencia([&](TM61MAILTF& parFinestra) {
        parFinestra.OmpleFinestra(parNumero, parEmpresa, parPersona, parEMail, parFax, parDomicili, parLocalitat, parPais,
                                  parAssumptePlantilla, parAdjunts, parCos, parFont);
        // After the filling, because OmpleFinestra starts with NetejaFinestra, which sets the mark
        // back to 1.
        parFinestra.PosaMarcaDocument(parMarcaDocument);
    });
}

void ObreFinestraCorreuFaxSerie(const QString& parTaula, const QString& parTipusDocument, const QString& parAssumpte,
                                quint8 parOpcio, const std::function<void()>& parPerRegistre, const QString& parTaulaFont,
                                const QString& parCondicio)
{
    M61MailtObreCorrespondencia([&](TM61MAILTF& parFinestra) {
        parFinestra.OmpleEnviamentSerie(parTaula, parTipusDocument, parAssumpte, parOpcio, parPerRegistre, parTaulaFont,
                                        parCondicio);
    });
}

// Opens a window of its own, with no correspondence window as owner, and returns only once it has
// been closed and destroyed.
void MostraFinestraCorreuAdreca(const QString& parAdreca, const QString& parAssumpte, QWidget* parPare)
{
    auto* finestra = new TM61MAILTF(nullptr, parPare);
    // Closing deletes the window, and its destroyed signal is what ends the loop below; without
    // this attribute the call would not return on closing.
    finestra->setAttribute(Qt::WA_DeleteOnClose);
    finestra->setWindowFlags(Qt::Dialog);
    finestra->setWindowModality(Qt::ApplicationModal);
    finestra->MostraImpressora();
    finestra->PosaAdrecaEMail(parAdreca);
    finestra->Asunto->PosaValor(parAssumpte);
    // A message to the maker goes by e-mail only.
    finestra->CorreuFax->hide();
    // The window could already be gone after show() or setFocus(). The QPointer then reads null,
    // which avoids touching a deleted object and also avoids entering the loop: quit() would have
    // come before exec() and have no effect, leaving it waiting for good.
    QPointer<TM61MAILTF> viva(finestra);
    QEventLoop bucle;
    QObject::connect(finestra, &QObject::destroyed, &bucle, &QEventLoop::quit);
    finestra->show();
    if (viva)
        finestra->RTFEdit->setFocus();
    if (viva)
        bucle.exec();
}

// The same as ObreFinestraCorreuFax with the document mark fixed at 1, the value a reset window
// has anyway.
void EnviaDocumentCorreuFax(const QString& parNumero, const QString& parEmpresa, const QString& parPersona,
                            const QString& parEMail, const QString& parFax, const QString& parDomicili,
                            const QString& parLocalitat, const QString& parPais, const QString& parAssumptePlantilla,
                            const QString& parAdjunts, const QString& parCos, quint8 parFont)
{
    ObreFinestraCorreuFax(parNumero, parEmpresa, parPersona, parEMail, parFax, parDomicili, parLocalitat, parPais,
                          parAssumptePlantilla, parAdjunts, parCos, 1, parFont);
}
