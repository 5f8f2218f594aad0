/*
 * Builds and runs the form where a mailing is prepared, to one recipient or as a series, by e-mail
 * or letter. The constructor makes the fields of both modes once, and disposa shows the rows that
 * fit the window's present mode and medium. Focus drives much of the rest: focusCanviat notes
 * where the user is, PreparaBotons sets the buttons from that, and BotoPremut, busca and
 * PremBotoFi choose their action by the focused control. The chosen table value,
 * fTaulaDestinatari, is shared by lookup, searches and conditions. Sending passes through
 * comprovaMissatge first and then goes to ExecutaEnviamentCorrespondencia, which reads the form
 * back through the page's accessors.
 */
#include "M72.Operacions.Correspondencia.Envios.h"

#include "Buttons.h"
#include "ChoiceFields.h"
#include "DbConnection.h"
#include "Llistats.Generador.Rtf.h"
#include "M72.BD.h"
#include "M72.Controls.EditAdjunts.h"
#include "M72.Controls.Idioma.h"
#include "M72.Defs.Errors.h"
#include "M72.Defs.FitxerTemporal.h"
#include "M72.Defs.Missatges.h"
#include "M72.GLOB.h"
#include "M72.Operacions.ActualitzacioModuls.Funcions.h"
#include "M72.Operacions.Correspondencia.Enviament.h"
#include "M72.Operacions.Correspondencia.h"
#include "M72.Operacions.EditorRTF.Dialegs.h"
#include "MessageBox.h"
#include "PassiveControls.h"
#include "RichTextEditor.h"
#include "RtfToolbarLogic.h"
#include "SearchServices.h"
#include "StoredValueCombo.h"
#include "TypedEdit.h"

#include <QApplication>
#include <QBoxLayout>
#include <QClipboard>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QFontComboBox>
#include <QKeyEvent>
#include <QMenu>
#include <QMimeData>
#include <QScreen>
#include <QTextBlock>
#include <QTimer>

namespace {

// Rows of the form: from 22 points down, 25 apart; labels at 13, fields at 143 and 2 higher.
constexpr int cPrimeraFila = 22, cAltFila = 25, cEsquerraEtiqueta = 13, cEsquerraCamp = 143;
constexpr int cPosicioEdit = 1;      // an edit of the page has the focus
constexpr int cPosicioAcceptar = 40;  // the accept button has it
constexpr int cTextNumero = 938, cTextCampEMail = 971, cTextTitolEMails = 9165;
constexpr int cTextAvisEMail = 966, cTextSenseCompte = 895, cTextFitxerNoCopiat = 989, cTextBuidar = 959;
constexpr int cCaptionPregunta = 101;

QString text(int parNumero, const QString& parDefecte)
{
    return TextProgramaODefecte(parNumero, parDefecte);
}

tM72DadesDeThread* context()
{
    return ThreadPrincipal();
}

// Null when there is no thread context or the table has no definition, so callers test it. The
// result points at the entry inside the thread's table list and is good only while that list keeps
// its entries in place.
const tM72DefTaula* defTaula(const QString& parTaula)
{
    tM72DadesDeThread* c = context();
    if (!c)
        return nullptr;
    const int num = c->QuinaTaulaEs(NomTaulaDestinatari(parTaula));
    return num >= 0 ? &c->DefTaules().at(num) : nullptr;
}

bool empresaOberta()
{
    return GLOB() && GLOB()->EmpresaOberta();
}

QString usuari()
{
    return GLOB() ? GLOB()->LUsuari() : QString();
}

// The recipient tables the program offers for search.
QStringList taulesBuscar()
{
    if (!GLOB() || !GLOB()->OnCorrespondencia_DonaTaulesBuscar)
        return {};
    return GLOB()->OnCorrespondencia_DonaTaulesBuscar();
}

// The field to correct after a message box: the box's window gives the activation back to the
// MDI child, which puts back the control it had; the field takes the focus once that is done.
void enfocaDespresDeMissatge(QWidget* parCamp)
{
    parCamp->setFocus();
    // The second call waits for the event loop to run. The field is the timer's context object, so
    // the call is dropped if the field is destroyed before then.
    QTimer::singleShot(0, parCamp, [parCamp] { parCamp->setFocus(); });
}

void posaVisible(std::initializer_list<QWidget*> parControls, bool parVisible)
{
    // Null entries are skipped, so toolbar controls that may not exist can be listed without a
    // test at the call.
    for (QWidget* w : parControls)
        if (w)
            w->setVisible(parVisible);
}

}  // namespace

// ---- Creation

TM72CorrespondenciaEnvios::TM72CorrespondenciaEnvios(TM72Correspondencia& parFinestra, QWidget* parPare)
    : tM72PaginaCorrespondencia(parFinestra, parPare)
{
    setObjectName(QStringLiteral("TabEnvios"));

    fTitol = creaEtiqueta(QStringLiteral("LTitolEnviament"), 949, QStringLiteral("E-mail"));
    QFont fontTitol = fTitol->font();
    fontTitol.setBold(true);
    fontTitol.setPointSize(fontTitol.pointSize() + 2);
    fTitol->setFont(fontTitol);
    fTitol->setStyleSheet(QStringLiteral("color: rgb(0, 117, 234);"));

    fLEmpresa = creaEtiqueta(QStringLiteral("LEmpresa"), cTextNumero, QStringLiteral("Número"));
    fENumero = creaEdit(QStringLiteral("ENumero"), 5, tNumericPositiu);
    // Leaving the number validates it through the lookup, which fills the other recipient fields
    // as a side effect; a false result means that no such recipient was found.
    fENumero->OnValida = [this](tM72Edit*, QString& parNumero, bool) { return BuscaDestinatari(parNumero); };
    fEEmpresa = creaEdit(QStringLiteral("EEmpresa"), 30);
    fDescripIdioma = new tM72Descripcio(this);
    fDescripIdioma->setObjectName(QStringLiteral("DescripIdioma"));
    // A tag of -1 means no language text to show; disposa keeps the description hidden while it
    // holds that value.
    fDescripIdioma->setProperty(tM72Idioma::PropietatTag, -1);
    fDescripIdioma->hide();
    fLPersona = creaEtiqueta(QStringLiteral("LPersona"), 939, QStringLiteral("Persona"));
    fEPersona = creaEdit(QStringLiteral("EPersona"), 40);
    fLEmail = creaEtiqueta(QStringLiteral("LEmail"), 941, QStringLiteral("Dirección Electrónica"));
    fEEmail = creaEdit(QStringLiteral("EEmail"), 60);
    fEFax = creaEdit(QStringLiteral("EFax"), 30);
    // The fax field has no row in disposa and stays hidden, yet it is in use: BuscaDestinatari
    // fills it, the mailing reads it and formulariAmbDades counts it.
    fEFax->hide();
    fLDomicili = creaEtiqueta(QStringLiteral("LDomicili"), 946, QStringLiteral("Domicilio"));
    fEDomicili = creaEdit(QStringLiteral("EDomicili"), 40);
    fLLocalitat = creaEtiqueta(QStringLiteral("LLocalitat"), 945, QStringLiteral("C.P./Localidad"));
    fELocalitat = creaEdit(QStringLiteral("ELocalitat"), 40);
    fLPais = creaEtiqueta(QStringLiteral("LPais"), 947, QStringLiteral("País"));
    fEPais = creaEdit(QStringLiteral("EPais"), 30);

    fLNumGrup = creaEtiqueta(QStringLiteral("LNumGrup"), 952, QStringLiteral("Número del grupo"));
    fENumGrup = creaEdit(QStringLiteral("ENumGrup"), 2, tNumericPositiu);
    // Enter on this field is dealt with by TeclaPremuda, which may load a stored group instead of
    // just moving on.
    fENumGrup->ManualINTRO = true;
    fLNomGrup = creaEtiqueta(QStringLiteral("LNomGrup"), 953, QStringLiteral("Nombre del grupo"));
    fENomGrup = creaEdit(QStringLiteral("ENomGrup"), 30);
    fLDestinataris = creaEtiqueta(QStringLiteral("LDestinataris"), 954, QStringLiteral("Destinatarios"));
    fEDestinataris = new tM72ComboBox(this);
    fEDestinataris->setObjectName(QStringLiteral("EDestinataris"));
    fEDestinataris->setMaxVisibleItems(10);
    // QComboBox emits activated for a choice made by the user, not for setCurrentIndex. Code that
    // sets the index itself, such as PosaEnvioEnSerie and carregaGrup, therefore has to call
    // RefrescaCampsSerie afterwards.
    connect(fEDestinataris, &QComboBox::activated, this, [this] { RefrescaCampsSerie(); });
    fLCampoEMail = creaEtiqueta(QStringLiteral("LCampoEMail"), 956, QStringLiteral("Campo e-mail"));
    fECampoEMail = new tM72ComboBox(this);
    fECampoEMail->setObjectName(QStringLiteral("ECampoEMail"));
    fLCondicions = creaEtiqueta(QStringLiteral("LCondicions"), 955, QStringLiteral("Condiciones de Envío"));
    fECondicions = new tM72EditCondicions(this);
    fECondicions->setObjectName(QStringLiteral("ECondicions"));
    fECondicions->Longitud = 100;
    fECondicions->installEventFilter(this);
    fLMinuts = creaEtiqueta(QStringLiteral("LMintusTramesaSerie"), 980, QStringLiteral("Envío dentro de "));
    fEMinuts = creaEdit(QStringLiteral("EMintusTramesaSerie"), 2, tNumericPositiu);
    fEMinuts->setText(QStringLiteral("2"));
    fLMinuts2 = creaEtiqueta(QStringLiteral("LMintusTramesaSerie2"), 981, QStringLiteral("minutos"));
    fLSeleccio = creaEtiqueta(QStringLiteral("LSeleccionDestinatarios"), 896, QStringLiteral("Se&lección Destinatarios"));
    fSeleccio = new tM72RadioGroup(this);
    fSeleccio->setObjectName(QStringLiteral("SeleccionDestinatarios"));
    // The order matters: SeleccioSenseEMail tests for index 1, the second item.
    fSeleccio->PosaItems({QStringLiteral("Todos"), QStringLiteral("Sin E-mail")});
    fSeleccio->PosaColumns(2);
    fSeleccio->PosaItemIndex(0);
    fSeleccio->PosaMostraTitol(false);
    fSeleccio->PosaAmagaMarcs(true);
    PosaTagTexte(fSeleccio, 897);
    fLSeleccio->setBuddy(fSeleccio);

    fLAsunto = creaEtiqueta(QStringLiteral("LAsunto"), 942, QStringLiteral("Asunto"));
    fEAsunto = creaEdit(QStringLiteral("EAsunto"), 60);
    fLAdjuntar = creaEtiqueta(QStringLiteral("LAdjuntar"), 943, QStringLiteral("Documentos Adjuntos"));
    fAdjunts = new tM72EditAdjunts(this);
    fAdjunts->setObjectName(QStringLiteral("EAdjuntar"));
    fAdjunts->setFocusPolicy(Qt::StrongFocus);
    fAdjunts->OnResize = [this] { disposa(); };
    fAdjunts->OnExit = [this] { Finestra().ReavaluaBotons(); };
    fAdjunts->OnEnter = [this] { Finestra().ReavaluaBotons(); };
    fAdjunts->OnKeyDown = [this](int& parTecla, Qt::KeyboardModifiers) {
        if (parTecla == Qt::Key_Return || parTecla == Qt::Key_Enter) {
            fEditorMissatge->setFocus();
            parTecla = 0;
        } else if (parTecla == Qt::Key_Backspace) {
            // Backspace steps back to the subject, or to the conditions when the subject is
            // disabled, as it is for a kind of recipient with a fixed subject. The key is set to 0
            // even when neither field can take the focus.
            if (fEAsunto->isEnabled())
                fEAsunto->setFocus();
            else if (fECondicions->isVisible() && fECondicions->isEnabled())
                fECondicions->setFocus();
            parTecla = 0;
        }
    };
    fBotoAdjunt = new tM72SpeedButton(this);
    fBotoAdjunt->setObjectName(QStringLiteral("BotoAdjunt"));
    fBotoAdjunt->PosaTipusBoto(tM72Indefinit);
    fBotoAdjunt->setText(QStringLiteral("..."));
    // The button must not take the focus, so the field being edited keeps it and the window's
    // buttons, which depend on the focus, stay as they are.
    fBotoAdjunt->setFocusPolicy(Qt::NoFocus);
    connect(fBotoAdjunt, &tM72SpeedButton::OnClick, this, [this] { afegeixFitxers(); });

    fLMissatge = creaEtiqueta(QStringLiteral("LMissatge"), 944, QStringLiteral("Mensaje"));
    fPanellMissatge = new QWidget(this);
    fPanellMissatge->setObjectName(QStringLiteral("EMissatgePanelContenidor"));
    fEditorMissatge = new tM72EditorRTF(fPanellMissatge);
    fEditorMissatge->setObjectName(QStringLiteral("EMissatge"));
    fEditorMissatge->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    fEditorMissatge->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    QFont arial(QStringLiteral("Arial"), 11);
    fEditorMissatge->document()->setDefaultFont(arial);
    fEditorMissatge->setCurrentFont(arial);
    fEditorMissatge->installEventFilter(this);
    fEditorMissatge->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(fEditorMissatge, &QWidget::customContextMenuRequested, this, [this](const QPoint& parPunt) {
        preparaMenuEditor();
        fMenuEditor->popup(fEditorMissatge->mapToGlobal(parPunt));
    });
    fLMissatge->setBuddy(fEditorMissatge);

    // The signal is application-wide, so the slot also hears of focus changes in other windows and
    // pages and has to filter them. The connection is kept so that Tanca and the destructor can
    // cut it.
    fConnexioFocus = connect(qApp, &QApplication::focusChanged, this,
                             [this](QWidget*, QWidget* parNou) { focusCanviat(parNou); });

    // This comes after all the controls are made: choosing a table can lead through
    // FormaNumeroPerTaula to CarregaIdioma, which writes to the number field, its label, the
    // recipient list and the language description.
    const QStringList taules = taulesBuscar();
    if (!taules.isEmpty())
        PosaTaulaDestinatari(taules.first());
    PosaPaginaMissatge();
}

TM72CorrespondenciaEnvios::~TM72CorrespondenciaEnvios()
{
    // Destroying the child controls can move the focus, and the slot would then run on a page half
    // taken down. When Tanca has already disconnected it, this second call does nothing.
    disconnect(fConnexioFocus);
}

tM72Edit* TM72CorrespondenciaEnvios::creaEdit(const QString& parNom, int parLongitud, tM72TipusDada parTipus)
{
    auto* edit = new tM72Edit(this);
    edit->setObjectName(parNom);
    edit->PosaTipus(parTipus);
    edit->Longitud = parLongitud;
    edit->setMaxLength(parLongitud);
    // The width is worked out from the maximum length, so the length must be set before this call.
    edit->RecalculaWidthSegonsMaxLen();
    return edit;
}

tM72Label* TM72CorrespondenciaEnvios::creaEtiqueta(const QString& parNom, int parText, const QString& parDisseny)
{
    auto* etiqueta = new tM72Label(this);
    etiqueta->setObjectName(parNom);
    etiqueta->setText(text(parText, parDisseny));
    PosaTagTexte(etiqueta, parText);
    etiqueta->adjustSize();
    return etiqueta;
}

QLabel* TM72CorrespondenciaEnvios::LEmpresa() const
{
    return fLEmpresa;
}

// ---- The page in the window

void TM72CorrespondenciaEnvios::Activada()
{
    // The toolbar is made the first time the page is activated, not in the constructor. Until then
    // fBarra is null, which is why ajustaPanellMissatge and insereixHyperLink test it.
    if (!fBarra)
        creaBarraMissatge();
    QWidget* primer = Finestra().EnvioEnSerie() ? static_cast<QWidget*>(fENumGrup) : fENumero;
    if (primer->isVisible() && primer->isEnabled())
        primer->setFocus();
}

void TM72CorrespondenciaEnvios::creaBarraMissatge()
{
    fBarra = CreaBarraBotonsRTF(fPanellMissatge);
    fBarra->setObjectName(QStringLiteral("EMissatgeBarraBotons"));
    fBarra->Regles = TLLRTFGeneradorBarraBotons::ssNone;
    fBarra->PosaNomesUnaLinea(true);
    fBarra->PosaEditorRTF(fEditorMissatge);
    fBarra->PaginaIMembreteActius = false;
    if (fBarra->ComboFontName)
        fBarra->ComboFontName->setFixedWidth(240);
    // None of these controls is in the list of ordenaBarraMissatge, which runs later and shows
    // every control it places. One added to that list would become visible again.
    posaVisible({fBarra->ComboParFonsColor, fBarra->ComboInterlineat, fBarra->BotoSUBINDEX, fBarra->BotoTATXAT,
                 fBarra->BotoNUMEROS, fBarra->BotoDRETA, fBarra->BotoBORDERS},
                false);
    for (QToolButton* pla : {fBarra->BotoGRAFICO, fBarra->BotoTABLA}) {
        if (!pla)
            continue;
        pla->setAutoRaise(true);
        pla->show();
    }
    ordenaBarraMissatge();
    // The bar takes its height from the bottom of the message panel, so the editor has to be
    // shortened now that the bar exists.
    ajustaPanellMissatge();
}

// One row, left to right: font, size, colours, bold, italic, underline, superscript, link,
// alignments, bullets, indents, picture and table.
void TM72CorrespondenciaEnvios::ordenaBarraMissatge()
{
    auto* columna = fBarra->WPToolPanel ? qobject_cast<QBoxLayout*>(fBarra->WPToolPanel->layout()) : nullptr;
    // The reordering relies on the tool panel having a box column whose third item is a row. With
    // any other structure the toolbar keeps the order it was made with.
    if (!columna || columna->count() < 3)
        return;
    auto* fila = qobject_cast<QBoxLayout*>(columna->itemAt(2)->layout());
    if (!fila)
        return;
    const QList<QWidget*> ordre{fBarra->ComboFontName,  fBarra->ComboFontSize,  fBarra->ComboFontColor,
                                fBarra->ComboFonsColor, fBarra->BotoNEGRETA,    fBarra->BotoCURSIVA,
                                fBarra->BotoSUBRATLLAT, fBarra->BotoSUPERINDEX, fBarra->BotoLINK,
                                fBarra->BotoESQUERRA,   fBarra->BotoCENTRE,     fBarra->BotoJUSTIFICAR,
                                fBarra->BotoPUNTS,      fBarra->BotoIDENTAR,    fBarra->BotoNOIDENTAR,
                                fBarra->BotoGRAFICO,    fBarra->BotoTABLA};
    for (int i = 0; i < ordre.size(); ++i) {
        QWidget* w = ordre.at(i);
        if (!w)
            continue;
        // A control may lie in any of the rows, so it is taken out of each one before it is
        // inserted; otherwise two layouts would hold it. Whatever the target row already has is
        // pushed to the right, and the controls of the list gather at the left in order.
        for (int j = 0; j < columna->count(); ++j)
            if (QLayout* l = columna->itemAt(j)->layout())
                l->removeWidget(w);
        fila->insertWidget(i, w);
        w->show();
    }
}

bool TM72CorrespondenciaEnvios::enfocat(const QWidget* parControl) const
{
    const QWidget* focus = QApplication::focusWidget();
    // A control also counts as focused when one of its children has the focus, as can happen with
    // composite controls such as the attachment list. A null control gives false.
    return parControl && focus && (focus == parControl || parControl->isAncestorOf(focus));
}

bool TM72CorrespondenciaEnvios::editorTeFocus() const
{
    return enfocat(fEditorMissatge);
}

bool TM72CorrespondenciaEnvios::acceptaTeFocus() const
{
    // Focus on the accept button works as a state of the page, "ready to send". PremBotoFi sends
    // only in it, esborraMissatge works only in it, and nouMissatge then goes back to the form
    // without emptying it.
    return Finestra().BotoINT && Finestra().BotoINT->hasFocus();
}

void TM72CorrespondenciaEnvios::focusCanviat(QWidget* parNou)
{
    if (!parNou || Finestra().PaginaActiva() != TM72Correspondencia::pgEnvios)
        return;
    // The accept button belongs to the window and not to this page, so it has to be recognised
    // before the test below drops everything outside the page.
    if (parNou == Finestra().BotoINT) {
        Finestra().PosaPosicio(tM72Posicio(cPosicioAcceptar));
        return;
    }
    if (!isAncestorOf(parNou))
        return;
    // fDarrerFocusSerie remembers which mode the last mode-specific field belonged to, and disposa
    // uses it to choose where to put the focus. Subject, attachments and message serve both modes
    // and leave it unchanged.
    for (QWidget* serie : {static_cast<QWidget*>(fENumGrup), static_cast<QWidget*>(fENomGrup),
                           static_cast<QWidget*>(fEDestinataris), static_cast<QWidget*>(fECampoEMail),
                           static_cast<QWidget*>(fECondicions), static_cast<QWidget*>(fEMinuts)})
        if (parNou == serie)
            fDarrerFocusSerie = true;
    for (QWidget* unic : {fENumero, fEEmpresa, fEPersona, fEEmail, fEDomicili, fELocalitat, fEPais})
        if (parNou == unic)
            fDarrerFocusSerie = false;
    // Whether the group number was already filled on entry decides what Enter does there:
    // enterGrup loads a group only if the field was blank when it was entered.
    if (parNou == fENumGrup)
        fGrupAmbValorEnEntrar = !fENumGrup->text().trimmed().isEmpty();
    // A table value can carry more after a comma. Entering the number field for a single recipient
    // keeps only the part before the first one: "A,B" becomes "A".
    if (parNou == fENumero && fTaulaDestinatari.contains(u','))
        fTaulaDestinatari = fTaulaDestinatari.left(fTaulaDestinatari.indexOf(u','));
    if (qobject_cast<tM72Edit*>(parNou) || parNou == fEditorMissatge || parNou == fAdjunts)
        Finestra().PosaPosicio(tM72Posicio(cPosicioEdit));
    else
        Finestra().ReavaluaBotons();
}

void TM72CorrespondenciaEnvios::PreparaBotons(tModificacionsAFerAControls& parModificacions)
{
    // The entries are worked out from the focus, the mode and the medium at this moment, so a
    // change in any of them needs ReavaluaBotons for the buttons to follow.
    auto& m = parModificacions;
    const bool serie = Finestra().EnvioEnSerie();
    const bool acceptant = acceptaTeFocus();
    const tM72CorrespondenciaTipusEnviament medi = Finestra().CorrespondenciaTipusEnviament();
    const auto imatge = [](int parNumero) { return tM72TipusImatge(parNumero); };

    m[tBotoConfig].pEnabled = false;
    m[tBoto2LinA].pTag = 948;
    m[tBoto2LinB].pVisible = false;
    m[tBoto2LinC].pVisible = false;
    m[tBoto2LinD].pTag = serie ? 930 : 931;
    // The big letter of the two-line buttons would be typed into a text field.
    const bool textEnfocat = editorTeFocus() || (qobject_cast<tM72Edit*>(QApplication::focusWidget())
                                                 && isAncestorOf(QApplication::focusWidget())
                                                 && static_cast<tM72Edit*>(QApplication::focusWidget())->Tipus() == tCaracter);
    m[tBoto2LinA].pMostrarLletraGranABoto2Lin = !textEnfocat;
    m[tBoto2LinD].pMostrarLletraGranABoto2Lin = !textEnfocat;

    // F2 has three roles: on the number it opens the table's maintenance, which needs a table; in
    // the message it starts the spelling checker; anywhere else it is disabled. BotoPremut tests
    // the same two controls in the same order.
    if (enfocat(fENumero)) {
        m[tBotoF2].pTag = 5003;
        m[tBotoF2].pTipusImatge = imatge(9);
        m[tBotoF2].pEnabled = !fTaulaDestinatari.isEmpty();
    } else if (editorTeFocus()) {
        m[tBotoF2].pTag = 5046;
        m[tBotoF2].pTipusImatge = imatge(12);
    } else {
        m[tBotoF2].pTag = 5004;
        m[tBotoF2].pTipusImatge = imatge(10);
        m[tBotoF2].pEnabled = false;
    }
    m[tBotoF3].pTipusImatge = imatge(13);
    // Recipient searches need an open company. On the e-mail field a number must be present as
    // well, because triaAdrecesEMail reads the addresses from that recipient's row.
    m[tBotoF3].pEnabled = ((enfocat(fENumero) || enfocat(fEEmpresa)) && empresaOberta()) || enfocat(fAdjunts)
                          || enfocat(fENumGrup) || enfocat(fECondicions)
                          || (enfocat(fEEmail) && !fENumero->text().trimmed().isEmpty()) || editorTeFocus();
    m[tBotoF4].pTipusImatge = imatge(17);
    m[tBotoF4].pEnabled = false;
    m[tBotoINS].pEnabled = enfocat(fAdjunts) && fAdjunts->isEnabled();
    m[tBotoSUP].pEnabled = acceptant;
    m[tBotoINI].pTag = 5014;
    m[tBotoINI].pTipusImatge = imatge(acceptant ? 36 : 33);
    // With the accept button focused the end button sends, and its picture tells what: 23 for a
    // single e-mail, 30 for an e-mail series, 22 for a letter series and 28 for a single letter.
    // Elsewhere it has the fixed picture 25.
    if (acceptant) {
        int fi = 23;
        if (serie)
            fi = medi == teEMail ? 30 : 22;
        else if (medi != teEMail)
            fi = 28;
        m[tBotoFIN].pTipusImatge = imatge(fi);
    } else {
        m[tBotoFIN].pTag = 5018;
        m[tBotoFIN].pTipusImatge = imatge(25);
    }
    m[tBotoINT].pTag = 19231;
    m[tBotoINT].pTipusImatge = imatge(49);
}

void TM72CorrespondenciaEnvios::ExecutaPropietats()
{
    disposa();
}

// ---- Layout

void TM72CorrespondenciaEnvios::disposa()
{
    // Visibility is settled first and positions after it, because the rows are stacked by skipping
    // the hidden ones. The method can be called again at any time: it computes everything from the
    // present mode, medium and size.
    const bool serie = Finestra().EnvioEnSerie();
    const bool email = Finestra().CorrespondenciaTipusEnviament() == teEMail;
    posaVisible({fLEmpresa, fENumero, fEEmpresa, fLPersona, fEPersona}, !serie);
    posaVisible({fLEmail, fEEmail}, !serie && email);
    posaVisible({fLDomicili, fEDomicili, fLLocalitat, fELocalitat, fLPais, fEPais}, !serie && !email);
    posaVisible({fLNumGrup, fENumGrup, fLNomGrup, fENomGrup, fLDestinataris, fEDestinataris, fLCondicions,
                 fECondicions},
                serie);
    posaVisible({fLCampoEMail, fECampoEMail, fLMinuts, fEMinuts, fLMinuts2}, serie && email);
    posaVisible({fLSeleccio, fSeleccio}, serie && !email);
    const bool idiomes = GLOB() && context() && GLOB()->EmpresaAmbIdiomes(context());
    fDescripIdioma->setVisible(!serie && idiomes && fDescripIdioma->property(tM72Idioma::PropietatTag).toInt() != -1);

    fTitol->setText(text(TitolPaginaEnvios(serie, Finestra().CorrespondenciaTipusEnviament()), QString()));
    PosaTagTexte(fTitol, TitolPaginaEnvios(serie, Finestra().CorrespondenciaTipusEnviament()));
    fTitol->adjustSize();
    fTitol->move(cEsquerraEtiqueta, 2);

    int y = cPrimeraFila;
    // Places one row and moves y down, or does nothing for a hidden field so that the next rows
    // close up. isHidden is used because isVisible is also false while the page itself is not
    // shown. For a single e-mail the number is at 22, the person at 47, the address at 72 and the
    // subject at 97.
    const auto fila = [&](QWidget* parEtiqueta, QWidget* parCamp) {
        if (parCamp->isHidden())
            return;
        parEtiqueta->move(cEsquerraEtiqueta, y + 2);
        parCamp->move(cEsquerraCamp, y);
        y += cAltFila;
    };
    fila(fLEmpresa, fENumero);
    // Name and language share the row of the number, so they are placed relative to it and do not
    // advance y.
    fEEmpresa->move(fENumero->x() + fENumero->width() + 4, fENumero->y());
    fDescripIdioma->setGeometry(fEEmpresa->x() + fEEmpresa->width() + 4, fENumero->y(), 120, fENumero->height());
    fila(fLPersona, fEPersona);
    fila(fLEmail, fEEmail);
    fila(fLDomicili, fEDomicili);
    fila(fLLocalitat, fELocalitat);
    fila(fLPais, fEPais);
    fila(fLNumGrup, fENumGrup);
    fila(fLNomGrup, fENomGrup);
    // Two pairs of controls share this row, so it is laid out by hand and y advances once. The
    // e-mail field list gets its position even when the medium is letter and it is hidden.
    if (!fEDestinataris->isHidden()) {
        fEDestinataris->setFixedWidth(260);
        fLDestinataris->move(cEsquerraEtiqueta, y + 2);
        fEDestinataris->move(cEsquerraCamp, y);
        fLCampoEMail->adjustSize();
        fLCampoEMail->move(cEsquerraCamp + fEDestinataris->width() + 12, y + 2);
        fECampoEMail->setFixedWidth(180);
        fECampoEMail->move(fLCampoEMail->x() + fLCampoEMail->width() + 6, y);
        y += cAltFila;
    }
    if (!fECondicions->isHidden()) {
        // The 260 keeps room at the right for the minutes and their two labels, and the width
        // never falls below 200. A page 900 wide gives 900 - 143 - 260 = 497.
        const int amplada = qMax(200, width() - cEsquerraCamp - 260);
        fECondicions->setGeometry(cEsquerraCamp, y, amplada, fENumero->height());
        fLCondicions->move(cEsquerraEtiqueta, y + 2);
        fLMinuts->move(fECondicions->x() + amplada + 12, y + 2);
        fEMinuts->move(fLMinuts->x() + fLMinuts->width() + 2, y);
        fLMinuts2->move(fEMinuts->x() + fEMinuts->width() + 4, y + 2);
        y += cAltFila;
    }
    fila(fLAsunto, fEAsunto);
    // The attachment list grows with its entries; the rows below move down with it.
    fLAdjuntar->move(cEsquerraEtiqueta, y + 2);
    fBotoAdjunt->setGeometry(cEsquerraCamp, y + 2 - 3, 22, 22);
    fAdjunts->move(cEsquerraCamp + 26, y + 2 - 2);
    fAdjunts->setFixedWidth(qMax(200, width() - fAdjunts->x() - 12));
    // A list up to 21 high takes a normal row, and any height beyond that is added: a list 61 high
    // moves the message down by 25 + 40 = 65.
    y += cAltFila + qMax(0, fAdjunts->height() - 21);
    fLMissatge->move(cEsquerraEtiqueta, y + 2);

    // Nothing focused: the first field of the mode.
    if (window()->isVisible() && !QApplication::focusWidget()) {
        // In a series the group number takes the focus. If the last field used belonged to a
        // series, the user has just come back to single messages and starts at the number;
        // otherwise the focus goes to the main field of the present medium.
        if (serie)
            fENumGrup->setFocus();
        else if (fDarrerFocusSerie)
            fENumero->setFocus();
        else
            (Finestra().CorrespondenciaTipusEnviament() == teEMail ? fEEmail : fEDomicili)->setFocus();
    }
    // The message row: its panel starts where the row does.
    if (fPanellMissatge->y() != y) {
        // ajustaPanellMissatge computes the height from the panel's own top, so the move has to
        // come first. The panel is hidden meanwhile so that the intermediate steps are not drawn.
        fPanellMissatge->hide();
        fPanellMissatge->move(cEsquerraCamp, y);
        ajustaPanellMissatge();
        fPanellMissatge->show();
    }
    // Needed even when the row has not moved, since the page's width or height or the visibility
    // of the selection row may have changed.
    ajustaPanellMissatge();
}

void TM72CorrespondenciaEnvios::ajustaPanellMissatge()
{
    const bool ambSeleccio = !fSeleccio->isHidden();
    // The larger margin makes room for the selection row under the panel. With a page 600 high and
    // the panel at 172, the panel is 600 - 39 - 172 = 389 high and ends at 561; the selection then
    // runs from 566 to 592.
    const int fons = height() - (ambSeleccio ? 39 : 14);
    const int alt = qMax(60, fons - fPanellMissatge->y());
    fPanellMissatge->setGeometry(cEsquerraCamp, fPanellMissatge->y(), qMax(200, width() - cEsquerraCamp - 12), alt);
    const int altBarra = fBarra ? fBarra->height() : 0;
    // The toolbar lies along the bottom of the panel and the editor takes what is left above it,
    // which is the whole panel while there is no toolbar.
    fEditorMissatge->setGeometry(0, 0, fPanellMissatge->width(), fPanellMissatge->height() - altBarra);
    if (fBarra)
        fBarra->setGeometry(0, fPanellMissatge->height() - altBarra, fPanellMissatge->width(), altBarra);
    const int ySeleccio = fPanellMissatge->y() + fPanellMissatge->height() + 5;
    fSeleccio->setGeometry(cEsquerraCamp, ySeleccio, 260, 26);
    fSeleccio->AjustaPosicionsRadiosInteriors();
    fLSeleccio->move(cEsquerraEtiqueta, ySeleccio + 5);
}

void TM72CorrespondenciaEnvios::resizeEvent(QResizeEvent* parEvent)
{
    tM72PaginaCorrespondencia::resizeEvent(parEvent);
    disposa();
}

// ---- Languages

void TM72CorrespondenciaEnvios::CarregaIdioma()
{
    // The program's hook gives the number of the first of four consecutive texts that describe the
    // kinds of recipient. Without the hook, or with 0, the list stays as it is and only the labels
    // are renewed.
    const int textTipus = GLOB() && GLOB()->OnCorrespondencia_ObteLangDestinatarisSerie
                              ? GLOB()->OnCorrespondencia_ObteLangDestinatarisSerie()
                              : 0;
    if (textTipus > 0) {
        // Whole texts: the lists run on past the first "|", where a caption's hint would start.
        const auto llista = [](int parNumero) {
            return GLOB()->Idioma ? GLOB()->Idioma->LlegeixTextiHint(parNumero, false) : QString();
        };
        fTipusDestinataris = TipusDestinatarisSerie(llista(textTipus), llista(textTipus + 1), llista(textTipus + 2),
                                                    llista(textTipus + 3));
        // The chosen position is kept over the refill, because clear() resets it. ItemsFitxer runs
        // parallel to the visible titles and holds the stored value of each, so both are emptied
        // and filled together in the same order.
        const int index = fEDestinataris->currentIndex();
        fEDestinataris->clear();
        fEDestinataris->ItemsFitxer.clear();
        for (const tM72TipusDestinatariSerie& tipus : std::as_const(fTipusDestinataris)) {
            fEDestinataris->addItem(tipus.Titol);
            fEDestinataris->ItemsFitxer << tipus.Valor;
        }
        fEDestinataris->setCurrentIndex(qBound(0, index, int(fTipusDestinataris.size()) - 1));
    }
    RefrescaCampsSerie();
    const tM72DefTaula* def = defTaula(fTaulaDestinatari);
    // The text that follows the table's title supplies the label of the number field; when the
    // table has none or it is blank, the general text 938 is used.
    const QString titol = def && def->TitolFitxeriCamps > 0 ? TextPrograma(def->TitolFitxeriCamps + 1) : QString();
    fLEmpresa->setText(titol.trimmed().isEmpty() ? text(cTextNumero, QStringLiteral("Número")) : titol);
    fLEmpresa->adjustSize();
    posaIdiomaDestinatari(-2);
}

void TM72CorrespondenciaEnvios::Tanca()
{
    // The window is going: its controls no longer follow the focus.
    disconnect(fConnexioFocus);
    fAdjunts->Clear();
}

// ---- Recipient table and lookup

void TM72CorrespondenciaEnvios::PosaTaulaDestinatari(const QString& parTaula)
{
    // The same value goes to the conditions field so that both refer to one table. The number
    // field is reshaped only for tables offered for search; RefrescaCampsSerie sets the two values
    // itself for the kinds of a series.
    fTaulaDestinatari = parTaula;
    fECondicions->Taules = parTaula;
    if (taulesBuscar().contains(NomTaulaDestinatari(parTaula), Qt::CaseInsensitive))
        FormaNumeroPerTaula();
}

tM72CampsDestinatari TM72CorrespondenciaEnvios::CampsTaula() const
{
    return CampsDestinatari(fTaulaDestinatari);
}

void TM72CorrespondenciaEnvios::FormaNumeroPerTaula()
{
    const tM72DefTaula* def = defTaula(fTaulaDestinatari);
    if (!def || !def->DefCamps || def->DefCamps->Count() == 0)
        return;
    // The first field of the table's definition is taken as the recipient number, and its type and
    // length become those of the edit. Without a definition or fields, the edit keeps its present
    // form.
    const tM72DefinicioCamp& primer = *(*def->DefCamps)[0];
    fENumero->PosaTipus(primer.Tipus);
    fENumero->Longitud = primer.Longitud;
    fENumero->setMaxLength(primer.Longitud);
    CarregaIdioma();
    fENumero->RecalculaWidthSegonsMaxLen();
    // The number field may have changed width, so its two neighbours on the row are moved after
    // it.
    fEEmpresa->move(fENumero->x() + fENumero->width() + 4, fENumero->y());
    fDescripIdioma->move(fEEmpresa->x() + fEEmpresa->width() + 4, fENumero->y());
}

void TM72CorrespondenciaEnvios::posaIdiomaDestinatari(int parIdioma)
{
    // -2: the text again for the tag it holds (a language change).
    int tag = fDescripIdioma->property(tM72Idioma::PropietatTag).toInt();
    int idioma = fDescripIdioma->property("IdiomaDestinatari").toInt();
    // Any value but -2 is a new language: its text number and the language are stored as
    // properties, so that a later call with -2 can write the caption again. The callers pass -1
    // when there is no recipient.
    if (parIdioma != -2) {
        tag = TexteIdiomaDestinatari(parIdioma);
        idioma = parIdioma;
    }
    fDescripIdioma->setProperty(tM72Idioma::PropietatTag, tag);
    fDescripIdioma->setProperty("IdiomaDestinatari", idioma);
    // Text 975 is a general one completed with the language number: with its default wording,
    // language 7 reads "Idioma 7". Other tags stand for a complete text of their own.
    if (tag == -1)
        fDescripIdioma->PosaCaption(QString());
    else if (tag == 975)
        fDescripIdioma->PosaCaption(text(975, QStringLiteral("Idioma ")) + QString::number(idioma));
    else
        fDescripIdioma->PosaCaption(text(tag, QString()));
}

bool TM72CorrespondenciaEnvios::BuscaDestinatari(const QString& parNumero)
{
    // A blank number is valid, since a recipient can be typed by hand. The other fields keep what
    // they have; only the language is taken away.
    if (parNumero.trimmed().isEmpty()) {
        posaIdiomaDestinatari(-1);
        Finestra().ReavaluaBotons();
        return true;
    }
    std::optional<tM72DadesDestinatari> dades;
    tM72DadesDeThread* c = context();
    if (c && empresaOberta())
        dades = LlegeixDestinatari(c->ConnexioEmpresa(), fTaulaDestinatari, parNumero, NumIdiomaPrograma());
    // On a failed lookup the name, address and other fields are left untouched, and the false
    // result tells the caller that the number was not accepted.
    if (!dades) {
        posaIdiomaDestinatari(-1);
        return false;
    }
    fENumero->setText(dades->Numero);
    fEEmpresa->setText(dades->Nom);
    fEPersona->setText(dades->Persona);
    fEEmail->setText(dades->EMail);
    fEFax->setText(dades->Fax);
    fEDomicili->setText(dades->Domicili);
    fELocalitat->setText(dades->Localitat);
    fEPais->setText(dades->Pais);
    posaIdiomaDestinatari(dades->Idioma);
    // The recipient's e-mail decides the medium, which may change the one the user had.
    // PosaPaginaMissatge reads the medium from the window, so it has to come after this.
    Finestra().SetCorrespondenciaTipusEnviament(MediDestinatari(dades->EMail));
    PosaPaginaMissatge();
    Finestra().ReavaluaBotons();
    return true;
}

// ---- Single and serial sending

void TM72CorrespondenciaEnvios::treuAdjuntsNoEsborrables()
{
    // Goes from the last entry to the first because each deletion shifts the entries after it.
    for (int i = fAdjunts->Count() - 1; i >= 0; --i)
        if (!fAdjunts->GetAdjunt(i).UsuariPotEsborrar)
            fAdjunts->Delete(i);
}

void TM72CorrespondenciaEnvios::PosaEnvioEnSerie(bool parEnSerie)
{
    // A disabled subject holds a text set by the kind of recipient and not typed by the user, so
    // it does not pass to the other mode. A subject that is open to typing is kept.
    if (!fEAsunto->isEnabled())
        fEAsunto->clear();
    if (parEnSerie) {
        if (fEDestinataris->count() > 0)
            fEDestinataris->setCurrentIndex(0);
        // This returns at once unless the window already reports serial sending, so the window
        // must have its new mode before this method is called.
        RefrescaCampsSerie();
    } else {
        treuAdjuntsNoEsborrables();
        fEAsunto->setEnabled(Finestra().TipusEnviamentAdjunts == teaNormal);
        // -1 tells readers of this window property that no kind of serial recipient is chosen.
        Finestra().setProperty("DestinatarisSerie", -1);
    }
    Finestra().ReavaluaBotons();
    if (Finestra().PaginaActiva() == TM72Correspondencia::pgEnvios && isVisible()) {
        disposa();
        tM72Edit* primer = parEnSerie ? fENumGrup : fENumero;
        if (primer->isVisible())
            primer->setFocus();
    }
}

void TM72CorrespondenciaEnvios::RefrescaCampsSerie()
{
    if (!Finestra().EnvioEnSerie())
        return;
    const int index = fEDestinataris->currentIndex();
    // value() gives a default entry for an index outside the list, such as -1 when nothing is
    // chosen, instead of failing.
    const tM72TipusDestinatariSerie tipus = fTipusDestinataris.value(index);
    // The program's serial-sending hook reads the chosen kind from the window.
    Finestra().setProperty("DestinatarisSerie", index);
    fTaulaDestinatari = tipus.Valor;
    fECondicions->Taules = tipus.Valor;

    const tM72DefTaula* def = defTaula(tipus.Taula());
    // The list of e-mail fields belongs to the chosen kind's table, so it is rebuilt at each
    // change and the first one is chosen. A null definition is passed on when the table has none.
    fCampsEMail = CampsEMailSerie(tipus.Taula(), def ? def->DefCamps.get() : nullptr,
                                  text(cTextCampEMail, QStringLiteral("E-mail")));
    fECampoEMail->clear();
    fECampoEMail->ItemsFitxer.clear();
    for (const tM72CampEMailSerie& camp : std::as_const(fCampsEMail)) {
        fECampoEMail->addItem(camp.Titol);
        fECampoEMail->ItemsFitxer << camp.Valor;
    }
    if (fECampoEMail->count() > 0)
        fECampoEMail->setCurrentIndex(0);

    if (!fEAsunto->isEnabled())
        fEAsunto->clear();
    // The subject can be typed only for a normal mailing whose kind brings no subject of its own.
    // A subject left by the previous kind has been cleared just above, while the field was still
    // disabled.
    fEAsunto->setEnabled(Finestra().TipusEnviamentAdjunts == teaNormal && tipus.Assumpte.isEmpty());
    if (!tipus.Assumpte.isEmpty())
        fEAsunto->setText(tipus.Assumpte);

    // The report of the previous kind must go before the new one is inserted; otherwise each
    // change of kind would leave one more entry in the list.
    treuAdjuntsNoEsborrables();
    if (Finestra().TipusEnviamentAdjunts != teaNormal)
        fAdjunts->SetEnabled(false);
    if (!tipus.Informe.isEmpty()) {
        // Each recipient's own report, rendered by the mailing builder: no file yet.
        fAdjunts->Insert(0, tipus.Informe, {tM72FitxerAdjunt{QString(), true, tipus.Informe + QStringLiteral(".PDF")}});
        // GetAdjunt's result is held here as a copy, so the change has to be stored with
        // SetAdjunt. The mark keeps the user from deleting the report and is also how
        // treuAdjuntsNoEsborrables finds it later.
        tM72Adjunt entrada = fAdjunts->GetAdjunt(0);
        entrada.UsuariPotEsborrar = false;
        fAdjunts->SetAdjunt(0, entrada);
    }
}

int TM72CorrespondenciaEnvios::IndexTipusDestinatari() const
{
    return fEDestinataris->currentIndex();
}

QString TM72CorrespondenciaEnvios::ValorTipusDestinatari() const
{
    return fEDestinataris->ItemsFitxer.value(fEDestinataris->currentIndex());
}

QString TM72CorrespondenciaEnvios::CampEMailTriat() const
{
    // The list is shown only for an e-mail series. In other cases the result is blank, and the
    // sending run then uses the table's own e-mail field.
    if (fECampoEMail->isHidden() || fECampoEMail->currentIndex() < 0)
        return {};
    return fECampoEMail->ItemsFitxer.value(fECampoEMail->currentIndex());
}

QString TM72CorrespondenciaEnvios::Condicions() const
{
    return fECondicions->text();
}

QString TM72CorrespondenciaEnvios::MinutsTramesa() const
{
    return fEMinuts->text();
}

bool TM72CorrespondenciaEnvios::SeleccioSenseEMail() const
{
    return fSeleccio->ItemIndex() == 1;
}

void TM72CorrespondenciaEnvios::HabilitaAssumpteiAdjunts(bool parHabilita)
{
    fEAsunto->setEnabled(parHabilita);
    fAdjunts->SetEnabled(parHabilita);
    fBotoAdjunt->setEnabled(parHabilita);
}

// ---- Medium

void TM72CorrespondenciaEnvios::PosaPaginaMissatge()
{
    const int ppp = fEditorMissatge->logicalDpiX() > 0 ? fEditorMissatge->logicalDpiX() : 96;
    fEditorMissatge->Pagina = PaginaMissatge(Finestra().CorrespondenciaTipusEnviament(), ppp);
    fEditorMissatge->setLineWrapMode(QTextEdit::FixedPixelWidth);
    // Page widths are in twips, 1440 to the inch, and the wrap width is in pixels. A page of 11906
    // at 96 dots per inch wraps at 11906 * 96 / 1440 = 793 pixels, whatever the width of the
    // editor on screen.
    fEditorMissatge->setLineWrapColumnOrWidth(fEditorMissatge->Pagina.PaperWidth * ppp / 1440);
}

void TM72CorrespondenciaEnvios::CanviaMedi()
{
    const tM72CorrespondenciaTipusEnviament medi = Finestra().CorrespondenciaTipusEnviament();
    // E-mail changes to letter and any other medium to e-mail. The page format and the rows both
    // read the medium from the window, so they are renewed after it.
    Finestra().SetCorrespondenciaTipusEnviament(medi == teEMail ? teCarta : teEMail);
    PosaPaginaMissatge();
    disposa();
}

// ---- Groups

void TM72CorrespondenciaEnvios::enterGrup()
{
    // A group is loaded only when its number was typed into a blank field. Typing 5 and pressing
    // Enter loads group 5; coming back to that 5 and pressing Enter just moves to the name, so
    // changes made after loading are not overwritten.
    if (!Finestra().EnvioEnSerie() || fGrupAmbValorEnEntrar || fENumGrup->text().trimmed().isEmpty()) {
        fENomGrup->setFocus();
        return;
    }
    carregaGrup();
}

void TM72CorrespondenciaEnvios::carregaGrup()
{
    tM72DadesDeThread* c = context();
    if (!c)
        return;
    const std::optional<tM72GrupCorrespondencia> grup =
        CarregaGrupCorrespondencia(c->ConnexioComu(), usuari(), fENumGrup->text().trimmed().toInt());
    if (grup) {
        fENomGrup->setText(grup->Nom);
        // The leading :: calls the free function, which the member of the same name would
        // otherwise hide. A kind no longer in the list gives a negative index and the present
        // choice stays.
        const int tipus = ::IndexTipusDestinatari(fTipusDestinataris, grup->Desti);
        if (tipus >= 0)
            fEDestinataris->setCurrentIndex(tipus);
        // The order counts here: this call refills the e-mail field list and may clear or set the
        // subject. The group's conditions, subject and e-mail field are therefore put in place
        // after it.
        RefrescaCampsSerie();
        fECondicions->setText(grup->Condicions);
        fEAsunto->setText(grup->Assumpte);
        const int camp = fECampoEMail->ItemsFitxer.indexOf(grup->Camp);
        if (camp >= 0)
            fECampoEMail->setCurrentIndex(camp);
    }
    // Set even when no group was found, so the next Enter moves on instead of searching again. The
    // focus then goes to the first blank field among name, conditions and subject, or to the
    // message.
    fGrupAmbValorEnEntrar = true;
    if (fENomGrup->text().trimmed().isEmpty())
        fENomGrup->setFocus();
    else if (fECondicions->text().trimmed().isEmpty())
        fECondicions->setFocus();
    else if (fEAsunto->text().trimmed().isEmpty() && fEAsunto->isEnabled())
        fEAsunto->setFocus();
    else
        fEditorMissatge->setFocus();
}

void TM72CorrespondenciaEnvios::desaGrup()
{
    tM72DadesDeThread* c = context();
    if (!c)
        return;
    // The group is stored under the user and its number, together with the present kind,
    // conditions, subject and e-mail field. The values of the two lists are the stored ones from
    // ItemsFitxer, which carregaGrup looks for when it loads the group.
    DesaGrupCorrespondencia(c->ConnexioComu(),
                            {usuari(), fENumGrup->text().trimmed().toInt(), fENomGrup->text(), ValorTipusDestinatari(),
                             fECondicions->text(), fEAsunto->text(),
                             fECampoEMail->ItemsFitxer.value(fECampoEMail->currentIndex())});
}

// ---- Searches (F3)

void TM72CorrespondenciaEnvios::busca()
{
    if (enfocat(fENumero) || enfocat(fEEmpresa))
        buscaDestinatari();
    else if (enfocat(fEEmail))
        triaAdrecesEMail();
    else if (enfocat(fENumGrup))
        buscaGrup();
    else if (enfocat(fECondicions))
        EnviaMissatgePrincipal(1135, 10006);
    else if (enfocat(fAdjunts))
        afegeixFitxers();
}

void TM72CorrespondenciaEnvios::buscaDestinatari()
{
    const QStringList taules = taulesBuscar();
    if (taules.isEmpty() || !empresaOberta())
        return;
    const tM72ServeisBusca serveis = ServeisBuscaAplicacio();
    if (!serveis.CreaFinestraBuscar)
        return;
    std::unique_ptr<tM72FinestraBuscarB> finestra = serveis.CreaFinestraBuscar();
    finestra->Taules = taules;
    finestra->PosaMostrarF2(false);
    finestra->PosaMostrarEsborrarRegistre(false);
    const int resultat = finestra->MostraFinestra(QString(), QString(), QString());
    const QString taula = finestra->ValorResultatTaula();
    const QString valor = finestra->ValorResultat();
    // release() stops the unique_ptr from deleting the window, which is left to TancaFinestra. The
    // results are read before this point because the window is not to be used after it.
    finestra.release()->TancaFinestra();
    if (resultat != cBuscaTriat || !defTaula(taula))
        return;
    // The table has to be set before the lookup, since BuscaDestinatari reads the recipient from
    // fTaulaDestinatari. A result from a table without a definition has been dropped just above.
    PosaTaulaDestinatari(taula);
    FormaNumeroPerTaula();
    BuscaDestinatari(valor);
}

void TM72CorrespondenciaEnvios::buscaGrup()
{
    const tM72ServeisBusca serveis = ServeisBuscaAplicacio();
    tM72DadesDeThread* c = context();
    if (!serveis.CreaFinestraBuscar || !c)
        return;
    std::unique_ptr<tM72FinestraBuscarB> finestra = serveis.CreaFinestraBuscar();
    finestra->Taules = {QStringLiteral("CORRESPGES")};
    // The groups table is shared by the users, so the search is limited to those of the present
    // one.
    finestra->FiltresExterns.append(CondicioBusca(QStringLiteral("G_USUARIO"), tcf_Igual, usuari()));
    finestra->PosaMostrarF2(false);
    finestra->PosaMostrarEsborrarRegistre(false);
    const int resultat = finestra->MostraFinestra(QString(), QString(), QString());
    const QString grup = finestra->ValorResultatColumna2();
    finestra.release()->TancaFinestra();
    if (resultat != cBuscaTriat)
        return;
    fENumGrup->setText(grup.trimmed());
    fGrupAmbValorEnEntrar = false;
    // Waits until the search window has given the focus back. Focusing the number, which is filled
    // by now, makes focusCanviat mark it as having a value on entry; the flag is cleared again
    // after that, or enterGrup would move on without loading the group.
    QTimer::singleShot(0, this, [this] {
        fENumGrup->setFocus();
        fGrupAmbValorEnEntrar = false;
        enterGrup();
    });
}

void TM72CorrespondenciaEnvios::triaAdrecesEMail()
{
    const tM72DefTaula* def = defTaula(fTaulaDestinatari);
    tM72DadesDeThread* c = context();
    const tM72CampsDestinatari camps = CampsTaula();
    if (!def || !c || camps.Numero.isEmpty() || !empresaOberta())
        return;
    bool esNumero = false;
    const qlonglong numero = fENumero->text().trimmed().toLongLong(&esNumero);
    // The row is searched with a numeric parameter, so a blank number or one with letters ends
    // here.
    if (!esNumero)
        return;
    auto fila = c->ConnexioEmpresa().Open(QStringLiteral("SELECT * FROM ") + NomTaulaDestinatari(fTaulaDestinatari)
                                              + QStringLiteral(" WHERE ") + camps.Numero + QStringLiteral("=:par1"),
                                          DbParams({{QStringLiteral("par1"), numero}}));
    if (!fila->Next())
        return;
    const QList<tM72CandidatEMail> candidats =
        CandidatsEMail(*def->DefCamps, camps.EMail, text(cTextCampEMail, QStringLiteral("E-mail")),
                       [&](const QString& parCamp) {
                           const int i = fila->FieldIndex(parCamp);
                           return i < 0 ? QString() : fila->Value(i).toString();
                       });
    // The query is closed before the search window opens: the candidates already hold their texts
    // and need the row no longer.
    fila.reset();

    tM72ServeisBusca serveis = ServeisBuscaAplicacio();
    if (!serveis.CreaFinestraBuscar || !serveis.DefTaules)
        return;
    tM72DefTaules& defs = *serveis.DefTaules;
    // The definition added below is only for this search. The earlier count marks where the list
    // has to be cut back afterwards.
    const qsizetype numDefs = defs.size();
    std::unique_ptr<tM72ConnexioTemporal> connexio;
    tM72TaulaMemoria* taula = nullptr;
    QString triat;
    int resultat = cBuscaCancelat;
    {
        std::unique_ptr<tM72FinestraBuscarB> finestra = serveis.CreaFinestraBuscar();
        tM72DefTaula& temporal = AfegeixDefTemporal(defs, QStringLiteral("EMAILS"), cTextTitolEMails, cColorBlau, 3);
        temporal.DefCamps->Add(QStringLiteral("ID"), tNumeric, tcPrimarykey, 5, 0, d_Total);
        AfegeixCampText(temporal, QStringLiteral("CAMPO"), 12);
        AfegeixCampText(temporal, QStringLiteral("VALOR"), 50);
        // The connection pointer goes in by reference and still empty, so it can be used only
        // after OmpleTaulaTemporal has run.
        tM72ContextBusca contextBusca{serveis, *finestra, nullptr, true, connexio};
        QList<QVariantList> files;
        for (qsizetype i = 0; i < candidats.size(); ++i)
            files.append({int(i + 1), candidats.at(i).Camp, candidats.at(i).Adreces});
        taula = &OmpleTaulaTemporal(contextBusca, files);
        finestra->Taules = {taula->Nom()};
        finestra->ConnexioEspecial = connexio.get();
        finestra->PosaMostrarF2(false);
        finestra->PosaMostrarEsborrarRegistre(false);
        resultat = finestra->MostraFinestra(QStringLiteral("CAMPO"), QString(), QString());
        // The rows are numbered from 1, so ID 3 is the candidate at index 2. Text that is not a
        // number gives 0, which the range test below rejects like any other value outside the
        // list.
        const int id = finestra->ValorResultat().trimmed().toInt();
        if (resultat == cBuscaTriat && id >= 1 && id <= candidats.size())
            triat = candidats.at(id - 1).Adreces;
        finestra.release()->TancaFinestra();
    }
    // The temporary table is released before its connection, and the definitions added for it are
    // removed last. With 40 definitions at the start, everything from index 40 on is erased.
    if (taula && connexio)
        connexio->AlliberaTaula(*taula);
    connexio.reset();
    if (defs.size() > numDefs)
        defs.erase(defs.begin() + numDefs, defs.end());
    if (triat.isEmpty())
        return;
    const QString actual = fEEmail->text().trimmed();
    // The chosen addresses are added to those already in the field, separated by a semicolon, so
    // several searches build up one list.
    fEEmail->setText(actual.isEmpty() ? triat : actual + u';' + triat);
    fEEmail->setCursorPosition(fEEmail->text().size());
}

// ---- Attachments

void TM72CorrespondenciaEnvios::afegeixFitxers()
{
    if (!fAdjunts->isEnabled() || !fBotoAdjunt->isEnabled())
        return;
    QFileDialog dialeg(this);
    dialeg.setOption(QFileDialog::DontUseNativeDialog);
    dialeg.setOption(QFileDialog::ReadOnly, false);
    dialeg.setFileMode(QFileDialog::ExistingFiles);
    dialeg.setNameFilters({QStringLiteral("RTF (*.rtf)"), QStringLiteral("Todos los archivos (*.*)")});
    dialeg.selectNameFilter(QStringLiteral("Todos los archivos (*.*)"));
    dialeg.setSizeGripEnabled(true);
    if (dialeg.exec() != QDialog::Accepted)
        return;
    const QStringList fitxers = dialeg.selectedFiles();
    for (const QString& fitxer : std::as_const(fitxers)) {
        // Each file is attached as a temporary copy, so later changes to the original, or its
        // deletion, do not affect the message.
        const QString copia = tM72FitxerTemporal::CreaFitxerTemporalManual();
        // QFile::copy does not overwrite, so a file that already exists under the temporary name
        // has to be removed first.
        QFile::remove(copia);
        if (copia.isEmpty() || !QFile::copy(fitxer, copia)) {
            MissatgeDlgNum(cTextFitxerNoCopiat, mtWarning, mbOK, 0, 100, mbdOK);
            // A file that cannot be copied gives a warning and is left out, and the remaining ones
            // are still attached.
            continue;
        }
        const QString nom = QFileInfo(fitxer).fileName();
        // The entry shows the original name, while the file it refers to is the temporary copy.
        fAdjunts->Add(nom, {tM72FitxerAdjunt{copia, true, nom}});
        for (int i = 0; i < fAdjunts->Count(); ++i)
            fAdjunts->SetSelected(i, i == fAdjunts->Count() - 1);
    }
    Finestra().ReavaluaBotons();
}

// ---- The message editor

void TM72CorrespondenciaEnvios::preparaMenuEditor()
{
    if (!fMenuEditor) {
        fMenuEditor = new QMenu(this);
        fMenuEditor->setObjectName(QStringLiteral("MenuEditor"));
        const auto item = [this](const char* parNom, const QString& parText, auto parAccio) {
            QAction* accio = fMenuEditor->addAction(parText);
            // The object name is the key by which the states below find each action with
            // findChild, so the two spellings must match.
            accio->setObjectName(QString::fromLatin1(parNom));
            connect(accio, &QAction::triggered, this, parAccio);
        };
        item("mDeshacer", QStringLiteral("Deshacer"), [this] { BotoPremut(tBotoINI); });
        fMenuEditor->addSeparator();
        item("mCortar", QStringLiteral("Cortar"), [this] { fEditorMissatge->cut(); });
        item("mCopiar", QStringLiteral("Copiar"), [this] { fEditorMissatge->copy(); });
        item("mPegar", QStringLiteral("Pegar"), [this] { fEditorMissatge->paste(); });
        item("mEliminar", QStringLiteral("Eliminar"), [this] { fEditorMissatge->textCursor().removeSelectedText(); });
        fMenuEditor->addSeparator();
        item("mSeleccionarTodo", QStringLiteral("Seleccionar Todo"), [this] { fEditorMissatge->selectAll(); });
        item("mInsertarHyperLink", QStringLiteral("Insertar HyperLink"), [this] { insereixHyperLink(); });
    }
    // The menu is built once, but the enabled states depend on the selection, the clipboard and
    // the text and are worked out each time it is about to open.
    const bool seleccio = fEditorMissatge->textCursor().hasSelection();
    const auto accio = [this](const char* parNom) { return fMenuEditor->findChild<QAction*>(QString::fromLatin1(parNom)); };
    accio("mDeshacer")->setEnabled(Finestra().BotoINI && Finestra().BotoINI->isEnabled());
    accio("mCortar")->setEnabled(seleccio);
    accio("mCopiar")->setEnabled(seleccio);
    const QMimeData* dades = QApplication::clipboard()->mimeData();
    accio("mPegar")->setEnabled(dades && dades->hasText());
    accio("mEliminar")->setEnabled(seleccio);
    accio("mSeleccionarTodo")->setEnabled(!seleccio && !fEditorMissatge->document()->isEmpty());
    accio("mInsertarHyperLink")->setEnabled(seleccio);
}

void TM72CorrespondenciaEnvios::insereixHyperLink()
{
    QTextCursor cursor = fEditorMissatge->textCursor();
    QTextCursor dins(cursor);
    // The character format of a QTextCursor is that of the character before it, so one position
    // past the start of the selection gives the format of its first character.
    dins.setPosition(cursor.selectionStart() + 1);
    // On an existing link the toolbar's own command changes or removes it.
    if (dins.charFormat().isAnchor() && fBarra) {
        fBarra->BotoLINKClick();
        return;
    }
    const tObreDialegRTF dialeg = DialegRTF(cDialegEnllacRTF);
    if (!dialeg)
        return;
    tM72Opcions opcions;
    opcions.fPosaValorOpcio(QStringLiteral("Link"), QString());
    if (dialeg(opcions) != 1)
        return;
    const QString adreca = opcions.fBuscaValorOpcio(QStringLiteral("Link")).toString().trimmed();
    // A link is applied to the selected text, so without a selection there is nothing to turn into
    // one.
    if (adreca.isEmpty() || !cursor.hasSelection())
        return;
    QTextCharFormat format;
    format.setAnchor(true);
    format.setAnchorHref(adreca);
    format.setForeground(QColor(Qt::blue));
    format.setFontUnderline(true);
    // Merging changes only the properties set in this format; the font, size and bold of the
    // selected text stay as they were.
    cursor.mergeCharFormat(format);
}

// ---- Keys

bool TM72CorrespondenciaEnvios::eventFilter(QObject* parObjecte, QEvent* parEvent)
{
    if (parEvent->type() == QEvent::KeyPress && parObjecte == fEditorMissatge) {
        auto* tecla = static_cast<QKeyEvent*>(parEvent);
        const QTextCursor cursor = fEditorMissatge->textCursor();
        // characterCount includes the final paragraph mark, hence the -1. For "Hola" it is 5, and
        // a selection from 0 to 4 covers the whole text.
        const bool totSeleccionat = cursor.hasSelection() && cursor.selectionStart() == 0
                                    && cursor.selectionEnd() >= fEditorMissatge->document()->characterCount() - 1;
        if (tecla->key() == Qt::Key_Backspace && tecla->modifiers() == Qt::NoModifier
            && ((!cursor.hasSelection() && cursor.position() == 0) || totSeleccionat)) {
            // Backspace goes back to the attachments when the cursor is at the start or the whole
            // text is selected. Returning true keeps the key from the editor, so the text stays.
            fAdjunts->setFocus();
            return true;
        }
    }
    return tM72PaginaCorrespondencia::eventFilter(parObjecte, parEvent);
}

bool TM72CorrespondenciaEnvios::TeclaPremuda(int parTecla, Qt::KeyboardModifiers parMods)
{
    Q_UNUSED(parMods);
    // Enter on the group number is the one key this page takes for itself; false leaves any other
    // to the caller.
    if ((parTecla == VK::Retorn) && enfocat(fENumGrup)) {
        enterGrup();
        return true;
    }
    return false;
}

// ---- Buttons

bool TM72CorrespondenciaEnvios::BotoPremut(tControlsAModificar parBoto)
{
    // True means that the button belongs to this page, even if its action found nothing to do;
    // false leaves it to the caller. The end button leads to sending, while tBotoINT only
    // previews.
    switch (parBoto) {
    case tBoto2LinA:
        CanviaMedi();
        return true;
    case tBoto2LinD:
        Finestra().PosaEnvioEnSerie(!Finestra().EnvioEnSerie());
        disposa();
        return true;
    case tBotoF2:
        if (enfocat(fENumero)) {
            if (const tM72DefTaula* def = defTaula(fTaulaDestinatari); def && def->TagManteniment)
                EnviaMissatgePrincipal(M72MSG_ExecutaComanda, def->TagManteniment);
        } else if (editorTeFocus()) {
            EnviaMissatgePrincipal(M72MSG_CorrectorActiu, -3);
        }
        return true;
    case tBotoF3:
        busca();
        return true;
    case tBotoINS:
        afegeixFitxers();
        return true;
    case tBotoSUP:
        esborraMissatge();
        return true;
    case tBotoINI:
        nouMissatge();
        return true;
    case tBotoFIN:
        PremBotoFi();
        return true;
    case tBotoINT:
        envia(true);
        return true;
    default:
        return false;
    }
}

bool TM72CorrespondenciaEnvios::formulariAmbDades() const
{
    QString tot;
    // The minutes and the lists are left out because they have a value even in an untouched form;
    // counting the minutes, which start at 2, would make the form look filled at all times.
    for (const tM72Edit* edit : {fENumero, fEEmpresa, fEPersona, fEFax, fEEmail, fELocalitat, fEDomicili, fEPais,
                                 fENumGrup, fENomGrup, static_cast<tM72Edit*>(fECondicions), fEAsunto})
        tot += edit->text();
    tot += fEditorMissatge->toPlainText();
    return !tot.trimmed().isEmpty() || fAdjunts->Count() > 0;
}

void TM72CorrespondenciaEnvios::nouMissatge()
{
    // From the accept button this only returns to the first field with the form intact. Elsewhere
    // a filled form is emptied after a question whose default answer is No, while an empty one
    // needs no question.
    if (!acceptaTeFocus()) {
        if (formulariAmbDades()
            && MissatgeDlgNum(cTextBuidar, mtConfirmation, mbYes | mbNo, 0, cCaptionPregunta, mbdNo) != mr::Yes)
            return;
        if (formulariAmbDades())
            BuidaFormulari();
    }
    // The number is hidden during a series, so the group number stands in for it.
    enfocaDespresDeMissatge(fENumero->isHidden() ? fENumGrup : fENumero);
}

void TM72CorrespondenciaEnvios::esborraMissatge()
{
    if (!acceptaTeFocus())
        return;
    if (MissatgeDlgNum(cTextBuidar, mtConfirmation, mbYes | mbNo, 0, cCaptionPregunta, mbdNo) != mr::Yes)
        return;
    BuidaFormulari();
    enfocaDespresDeMissatge(fENumero->isHidden() ? fENumGrup : fENumero);
}

void TM72CorrespondenciaEnvios::BuidaFormulari()
{
    // Back to a normal mailing, so that a form emptied after sending an archive does not treat the
    // next message as one. The serial mode and the medium are not changed here.
    Finestra().TipusEnviamentAdjunts = teaNormal;
    fSeleccio->PosaItemIndex(0);
    for (tM72Edit* edit : {fENumero, fEEmpresa, fEPersona, fEFax, fEEmail, fELocalitat, fEDomicili, fEPais,
                           fENumGrup, fENomGrup, static_cast<tM72Edit*>(fECondicions)})
        edit->clear();
    posaIdiomaDestinatari(-1);
    fEMinuts->setText(QStringLiteral("2"));
    if (fECampoEMail->count() > 0)
        fECampoEMail->setCurrentIndex(0);
    if (fEDestinataris->count() > 0)
        fEDestinataris->setCurrentIndex(0);
    fEAsunto->clear();
    fAdjunts->Clear();
    fEditorMissatge->clear();
    Finestra().ReavaluaBotons();
}

// ---- Checks and sending

bool TM72CorrespondenciaEnvios::comprovaMissatge(bool parEnviant)
{
    tM72MissatgeAComprovar missatge;
    missatge.TeAdjunts = fAdjunts->Count() > 0;
    // An embedded picture or table counts as content.
    missatge.MissatgeBuit = fEditorMissatge->toPlainText().trimmed().isEmpty()
                            && !fEditorMissatge->toHtml().contains(QStringLiteral("<img"))
                            && !fEditorMissatge->toHtml().contains(QStringLiteral("<table"));
    missatge.Medi = Finestra().CorrespondenciaTipusEnviament();
    missatge.Assumpte = fEAsunto->text();
    missatge.EnvioEnSerie = Finestra().EnvioEnSerie();
    missatge.EMail = fEEmail->text();
    const QString caption = Finestra().windowTitle();
    const tM72ResultatComprovacio resultat = ComprovaMissatge(missatge);
    // 0 means that nothing was found wrong. Otherwise the message is shown and the focus goes to
    // the field named by the result; a disabled subject cannot be corrected, so it does not get
    // the focus.
    if (resultat.Missatge != 0) {
        const tM72TipusMissatge tipus = resultat.Missatge == cTextAvisEMail ? mtInformation : mtWarning;
        MissatgeDlgTitol(resultat.Missatge, tipus, mbOK, 0, caption, mbdOK);
        if (resultat.Camp == ccMissatge)
            enfocaDespresDeMissatge(fEditorMissatge);
        else if (resultat.Camp == ccAssumpte && fEAsunto->isEnabled())
            enfocaDespresDeMissatge(fEAsunto);
        else if (resultat.Camp == ccEMail)
            enfocaDespresDeMissatge(fEEmail);
        return false;
    }
    // The mail account matters only when an e-mail is really going out, so letters and previews
    // end their checks here.
    if (!parEnviant || missatge.Medi != teEMail)
        return true;
    tM72DadesDeThread* c = context();
    const auto valor = [c](const char* parCamp) {
        // Without a thread context the settings read as blank text.
        return c ? c->ValorUSU(QString::fromLatin1(parCamp)).toString() : QString();
    };
    if (!TeCompteSMTP(valor("U_SMTP_S"), valor("U_SMTP_U"), valor("U_SMTP_C"))) {
        MissatgeDlgTitol(cTextSenseCompte, mtWarning, mbOK, 0, caption, mbdOK);
        return false;
    }
    // A secure mail server also needs the module of bit 5 to be installed; with any other server
    // the module is not checked.
    if (ServidorSMTPSegur(valor("U_SMTP_S")) && !VerificaModulsInstalats(ModulBit(5)))
        return false;
    return true;
}

void TM72CorrespondenciaEnvios::PremBotoFi()
{
    if (!empresaOberta() || !comprovaMissatge(true))
        return;
    QWidget* acceptar = Finestra().BotoINT;
    // Sending takes two presses: the first one checks the form and moves to the accept button, the
    // second checks it again and sends. The sending run focuses that button itself before it calls
    // this method from an e-mail preview, so that single call sends.
    if (!acceptaTeFocus()) {
        // A disabled control cannot take the focus, so the button is enabled first.
        acceptar->setEnabled(true);
        acceptar->setFocus();
        Finestra().PosaPosicio(tM72Posicio(cPosicioAcceptar));
        return;
    }
    // A series with a group number stores its settings under that number before it is sent, so
    // they are kept whatever the result of the sending.
    if (Finestra().EnvioEnSerie() && !fENumGrup->text().trimmed().isEmpty())
        desaGrup();
    ExecutaEnviamentCorrespondencia(Finestra(), false);
}

void TM72CorrespondenciaEnvios::envia(bool parPreview)
{
    // The flag is turned round for the check: a preview is not a sending, so it needs no mail
    // account.
    if (!empresaOberta() || !comprovaMissatge(!parPreview))
        return;
    ExecutaEnviamentCorrespondencia(Finestra(), parPreview);
}
