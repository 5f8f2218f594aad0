// The old mail window's keyboard, buttons and layout (a split of M61MAILT): focus codes, the
// controls each code enables, the form's key rules, the button bar and the placing of controls.

#include "M61MAILT.h"

#include "M61ADJ.h"
#include "M61BOTO.Marc.h"
#include "M61BOTO.h"
#include "M61Controls.h"
#include "M61Edit.h"
#include "M61MAILE.h"
#include "PrintQueueFiles.h"
#include "PrintQueuePrinters.h"
#include "RichTextControl.h"

#include "InformeImpressio.h"
#include "M61MACRO.Motor.h"
#include "M61PRNDL.h"
#include "M61VGLOB.h"
#include "OldMessages.h"
#include "WindowPlacement.h"
#include "WindowRoutines.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QRadioButton>
#include <QTextCursor>
#include <QToolButton>

namespace {

// Rules the mail window's keys, buttons and focus and places its controls. Each control carries a
// focus code; EntraControl passes it to ActivaControls, which gathers the window's state, has the
// rules worked out and applies the result to the widgets. CodiFocus, the last code entered, is
// what the key rules and most button handlers branch on. FormKeyDown tries its rules from top to
// bottom, so their order decides which one gets a key. ColocaControls reads which option labels
// are hidden, so it depends on the state applied before it.
bool M61MailtTeclaNeta(const QKeyEvent* parTecla)
{
    return !(parTecla->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier));
}

// Qt reports the main key as Return and the keypad's as Enter; both count.
bool M61MailtEsEnter(const QKeyEvent* parTecla)
{
    return parTecla->key() == Qt::Key_Return || parTecla->key() == Qt::Key_Enter;
}

// The caret of a box at its start with nothing selected (boxes other than edits count as at it).
bool M61MailtCaretAlPrincipi(const QWidget* parControl)
{
    if (const auto* edit = qobject_cast<const QLineEdit*>(parControl))
        return edit->cursorPosition() == 0 && !edit->hasSelectedText();
    if (const auto* text = qobject_cast<const QTextEdit*>(parControl))
        return text->textCursor().position() == 0 && !text->textCursor().hasSelection();
    if (const auto* memo = qobject_cast<const QPlainTextEdit*>(parControl))
        return memo->textCursor().position() == 0 && !memo->textCursor().hasSelection();
    // A null widget also ends here, since each cast of null gives null; callers may pass the focus
    // widget without testing it.
    return true;
}

// Null counts as no text box.
bool M61MailtEsCaixaText(const QWidget* parControl)
{
    return qobject_cast<const QLineEdit*>(parControl) || qobject_cast<const QTextEdit*>(parControl)
        || qobject_cast<const QPlainTextEdit*>(parControl);
}

// The caret to the start and the selection dropped; the framework's message 2024 to a box.
void M61MailtPortaCaretAlPrincipi(QWidget* parControl)
{
    if (auto* edit = qobject_cast<QLineEdit*>(parControl)) {
        // The selection goes first, then the caret moves. sendEvent delivers at once, so the event
        // can live on the stack.
        edit->deselect();
        edit->setCursorPosition(0);
        TM61MissatgeEvent missatge(2024, 0);
        QCoreApplication::sendEvent(edit, &missatge);
    } else if (auto* text = qobject_cast<QTextEdit*>(parControl)) {
        // textCursor returns a copy: moving it changes nothing on screen until it is set back.
        // Moving without keeping the anchor is what drops the selection.
        QTextCursor cursor = text->textCursor();
        cursor.movePosition(QTextCursor::Start);
        text->setTextCursor(cursor);
    } else if (auto* memo = qobject_cast<QPlainTextEdit*>(parControl)) {
        QTextCursor cursor = memo->textCursor();
        cursor.movePosition(QTextCursor::Start);
        memo->setTextCursor(cursor);
    }
}

}  // namespace

void TM61MAILTF::ConnectaControls()
{
    // Codes 0 to 4 belong to the series boxes, 5 to 12 to the recipient and 13 to 20 to the
    // message and its options. Aceptar and Sortir share 21, so the rules treat them as one place.
    // These numbers are tested all over the key and button handlers; a change here must be made
    // there too.
    const QList<QPair<QWidget*, quint8>> codis {
        {NumGrup, 0}, {NomGrup, 1}, {ComboFichero, 2}, {ComboCampoEmail, 3}, {EditCondicion, 4}, {Numero, 5},
        {Empresa, 6}, {Persona, 7}, {Fax, 8}, {AddrEMail, 9}, {Domicilio, 10}, {Localidad, 11}, {NomPais, 12},
        {EditAdjunts, 13}, {Asunto, 14}, {RTFEdit, 15}, {RadioGEnvio, 16}, {SeleccionCARTA, 17}, {SeleccionFAX, 18},
        {CheckGravar_a_CRM, 19}, {CheckConfirmarLectura, 20}, {Aceptar, 21}, {Sortir, 21}};
    for (const auto& [control, codi] : codis)
        ProgramaCodiFocus(control, codi);
    // Inside a group it is a radio button that has the focus, so each button gets its group's
    // code. The code is read back from the group's property, which is why this loop follows the
    // one above.
    for (TM61RadioGroup* grup : {RadioGEnvio, SeleccionCARTA, SeleccionFAX})
        for (int i = 0; i < grup->Items().size(); ++i)
            if (QRadioButton* boto = grup->Boto(i))
                ProgramaCodiFocus(boto, grup->property("CodiFocusMail").value<quint8>());
    // Watched for its events but without a focus code of its own.
    BotoFIN->installEventFilter(this);

    Numero->OnValida = [this](const QString&, QString&) { return NumeroValida(); };
    // In these boxes the search key comes through OnPulsaBusca and ends in the same handler as the
    // F3 button.
    for (TM61Edit* edit : {Numero, Empresa, AddrEMail, NumGrup, EditCondicion})
        edit->OnPulsaBusca = [this](TM61Edit*) { BotoF3Click(); };
    // Whether the group has a number decides part of the controls' state, so it is worked out
    // again as the user types. The test keeps a text set by the program from turning the focus
    // code into 0 while the focus is elsewhere.
    connect(NumGrup, &QLineEdit::textChanged, this, [this] {
        if (CodiFocus == 0)
            ActivaControls(0);
    });
    connect(ComboFichero, &QComboBox::currentIndexChanged, this, [this] { ComboFicheroChange(); });
    connect(EditAdjunts, &tM61EditAdjunts::OnSelectedChanged, this, [this] { ActivaControls(CodiFocus); });
    // What lies under the attachments box is placed from its bottom edge, so a change of its
    // height moves the rest.
    connect(EditAdjunts, &tM61EditAdjunts::OnResize, this, [this] { ColocaControls(); });

    connect(Sortir, &QPushButton::clicked, this, [this] { SortirClick(); });
    connect(Aceptar, &QPushButton::clicked, this, [this] { AceptarClick(); });
    connect(BotoFIN, &QToolButton::clicked, this, [this] { BotoFINClick(); });
    connect(BotoINI, &QToolButton::clicked, this, [this] { BotoINIClick(); });
    connect(M61BotoDEL, &QToolButton::clicked, this, [this] { M61BotoDELClick(); });
    connect(BotoF3, &QToolButton::clicked, this, [this] { BotoF3Click(); });
    connect(BotoF2, &QToolButton::clicked, this, [this] { BotoF2Click(); });
    connect(BotoAdjunt, &QToolButton::clicked, this, [this] { BotoAdjuntClick(); });
    connect(BotoConfigurar, &QToolButton::clicked, this, [this] { BotoConfigurarClick(); });
    connect(CorreuFax, &QToolButton::clicked, this, [this] { CorreuFaxClick(); });
    connect(EnviosSerie, &QToolButton::clicked, this, [this] { EnviosSerieClick(); });
}

// The property holds the code and the event filter lets the window see the control's events;
// Enfoca reads the same property.
void TM61MAILTF::ProgramaCodiFocus(QWidget* parControl, quint8 parCodi)
{
    parControl->setProperty("CodiFocusMail", parCodi);
    parControl->installEventFilter(this);
}

void TM61MAILTF::EntraControl(QWidget* parControl, quint8 parCodi)
{
    // Number and source as they stand on entry, before the user changes anything.
    if (parCodi == 5) {
        NumeroEntrada = Numero->text().trimmed();
        FontEntrada = FontDestinataris;
    }
    // The group passes the focus on to its selected button; without one, the group itself keeps
    // it.
    if (auto* grup = qobject_cast<TM61RadioGroup*>(parControl)) {
        if (QRadioButton* boto = grup->Boto(grup->ItemIndex()))
            boto->setFocus(Qt::OtherFocusReason);
    }
    ActivaControls(parCodi);
    // In an embedded window the owner's Aceptar stands in for this one when it is showing. The
    // owner is touched only after EsIncrustada has answered yes.
    if (parCodi == 21 && EsIncrustada() && fPropietari->Aceptar && fPropietari->Aceptar->isVisible())
        fPropietari->Aceptar->setFocus(Qt::OtherFocusReason);
}

// Copies what the rules need into a plain structure, so that EstatControlsMail can decide without
// touching a widget. The focus code comes as a parameter because CodiFocus still holds the
// previous one while ActivaControls asks.
TM61DadesControlsMail TM61MAILTF::DadesControls(quint8 parCodiFocus) const
{
    TM61DadesControlsMail d;
    d.CodiFocus = parCodiFocus;
    d.Medi = Medi;
    d.Tipus = Tipus;
    d.Serie = Serie;
    d.Incrustada = EsIncrustada();
    const QString programa = M61GLOB ? M61GLOB->NomPrograma : QString();
    d.ProgramaCRM = programa == u"KORVA7" || programa == u"NORDIX7";
    d.CRMDisponible = false;
    bool esNumero = false;
    const qint64 numero = Numero->text().trimmed().toLongLong(&esNumero);
    // Only a number other than zero has value, or a hidden box, where no number is asked for.
    // "ABC" is neither of value nor blank, which is why NumeroBuit is kept apart.
    d.NumeroAmbValor = (esNumero && numero != 0) || Numero->isHidden();
    d.NumeroBuit = Numero->text().trimmed().isEmpty();
    d.EmpresaOberta = EmpresaObertaMail();
    d.CarpetaSpool = M61GLOB && !M61GLOB->CarpetaSpooler.trimmed().isEmpty();
    d.SpoolDisponible = SpoolDisponible;
    d.SpoolAmbConfirmacio = SpoolAmbConfirmacio;
    d.FitxerExtra = EsFitxerExtra();
    d.Fresc = Fresc;
    d.AdjuntsBuits = EditAdjunts->Elements().isEmpty();
    d.AdjuntSeleccionat = EditAdjunts->TeAlgunObjecte();
    d.CaixaAdjuntsBaixa = EditAdjunts->height() <= 99;
    d.GrupAmbNumero = NumGrup->text().trimmed().toInt() != 0;
    d.FamiliaPrograma = DonaFamiliaPrograma(programa);
    d.FontDestinataris = FontDestinataris;
    return d;
}

void TM61MAILTF::ActivaControls(quint8 parCodiFocus)
{
    // Worked out with the code being entered, before CodiFocus takes it.
    AplicaEstatControls(EstatControlsMail(DadesControls(parCodiFocus)));
    // Reaching the buttons (21) in series stores the sending group.
    const bool alsBotons = parCodiFocus == 21 && CodiFocus != 21;
    // The arrival at the buttons was judged just above against the old code; overwriting it
    // earlier would hide every arrival. Calling again with 21 already current does not store the
    // group twice.
    CodiFocusAnterior = CodiFocus;
    CodiFocus = parCodiFocus;
    if (alsBotons && Serie)
        GravaGrup();
    // The owner's button bar follows only while its sending page is the active one, so another
    // page's buttons are left alone.
    if (EsIncrustada() && fPropietari->PaginaActiva() == TM61MAILEF::kPaginaEnvio)
        fPropietari->ActivaBotonsPagina(kModeBotonsEnviament);
}

// Holds no rules: it copies a finished state to the widgets. Nearly every flag is set both on and
// off at each call, so no control keeps a state from an earlier focus code.
void TM61MAILTF::AplicaEstatControls(const TM61EstatControlsMail& e)
{
    // For options that are either shown and usable or gone, and for the CRM box, which can also be
    // shown disabled.
    auto mostra = [](QWidget* parControl, bool parVisible, bool parActiu) {
        parControl->setVisible(parVisible);
        parControl->setEnabled(parActiu);
    };
    EditAdjunts->SetEnabled(e.EditAdjunts);
    BotoAdjunt->setEnabled(e.BotoAdjunt);
    for (QWidget* control : {static_cast<QWidget*>(SeleccionCARTA), static_cast<QWidget*>(LSeleccionCARTA)})
        mostra(control, e.SeleccioCarta, e.SeleccioCarta);
    for (QWidget* control : {static_cast<QWidget*>(SeleccionFAX), static_cast<QWidget*>(LSeleccionFAX)})
        mostra(control, e.SeleccioFax, e.SeleccioFax);
    for (QWidget* control : {static_cast<QWidget*>(RadioGEnvio), static_cast<QWidget*>(LEnvio)})
        mostra(control, e.Enviament, e.Enviament);
    mostra(CheckGravar_a_CRM, e.CRMVisible, e.CRMActiu);
    LGravar_a_CRM->setVisible(e.CRMVisible);
    CheckCRMOcult->setVisible(e.CRMVisible && e.CRMOcult);
    for (QWidget* control : {static_cast<QWidget*>(CheckConfirmarLectura), static_cast<QWidget*>(LConfirmarLectura)})
        mostra(control, e.Confirmacio, e.Confirmacio);
    // These and the recipient's controls further down share the same rows of the form, so the
    // state must not show both sets at once.
    for (QWidget* control : {static_cast<QWidget*>(LNumGrup), static_cast<QWidget*>(NumGrup), static_cast<QWidget*>(LNomGrup),
                             static_cast<QWidget*>(NomGrup), static_cast<QWidget*>(LFichero), static_cast<QWidget*>(ComboFichero),
                             static_cast<QWidget*>(LCondicion), static_cast<QWidget*>(EditCondicion)})
        control->setVisible(e.ControlsSerie);
    NomGrup->setEnabled(e.NomGrup);
    for (QWidget* control : {static_cast<QWidget*>(ComboCampoEmail), static_cast<QWidget*>(LComboCampoEMail)})
        control->setVisible(e.CampEMailSerie);
    for (QWidget* control : {static_cast<QWidget*>(LEmpresa), static_cast<QWidget*>(Numero), static_cast<QWidget*>(Empresa),
                             static_cast<QWidget*>(LPersona), static_cast<QWidget*>(Persona)})
        control->setVisible(e.ControlsDestinatari);
    Persona->setEnabled(e.PersonaActiva);
    for (QWidget* control : {static_cast<QWidget*>(Domicilio), static_cast<QWidget*>(LabelDom), static_cast<QWidget*>(Localidad),
                             static_cast<QWidget*>(LabelLocalidad), static_cast<QWidget*>(NomPais), static_cast<QWidget*>(LPais)})
        control->setVisible(e.ControlsAdreca);
    for (QWidget* control : {static_cast<QWidget*>(LFax), static_cast<QWidget*>(LAdreca), static_cast<QWidget*>(Fax),
                             static_cast<QWidget*>(AddrEMail)})
        control->setVisible(e.ControlsCorreuFax);
    Asunto->setEnabled(e.Assumpte);
    AddrEMail->setEnabled(e.AddrEMail);
    Fax->setEnabled(e.Fax);
    NomPais->setEnabled(e.NomPais);
    BotoConfigurar->setEnabled(e.BotoConfigurar);
    // Places in this list may be empty.
    for (QAbstractButton* boto : BotonsEinesIncrustada)
        if (boto)
            boto->setEnabled(e.EinesIncrustada);
    BotoF2->setEnabled(e.F2);
    BotoF3->setEnabled(e.F3);
    BotoFIN->setEnabled(e.FIN);
    BotoINI->setEnabled(e.INI);
    Aceptar->setEnabled(e.Aceptar);
    CorreuFax->setEnabled(e.CorreuFax);
    EnviosSerie->setEnabled(e.EnviosSerie);
    M61BotoDEL->setEnabled(e.DEL);
    PosaHintIdioma(BotoINI, e.HintINI);
    PosaHintIdioma(Aceptar, e.HintAceptar);
    PosaHintIdioma(BotoFIN, e.HintFIN);
    PosaHintIdioma(BotoF3, e.HintF3);
    // The FIN glyph follows its hint: the end of the window, or the send or print it stands for.
    const bool finalitza = e.HintFIN == 132;
    BotoFIN->setText(finalitza ? QString() : TexteSenseHintM61(e.HintFIN));
}

// True means that the key is used up. A rule that acts without returning lets the key go on to the
// rules below and to the control.
bool TM61MAILTF::FormKeyDown(QKeyEvent* parTecla)
{
    if (parTecla->type() != QEvent::KeyPress)
        return false;
    const int tecla = parTecla->key();
    const bool neta = M61MailtTeclaNeta(parTecla);
    const bool enter = M61MailtEsEnter(parTecla);
    // Read once on entry: the handlers called below move the focus, and the later rules must still
    // judge the key by where it was pressed.
    const quint8 a = CodiFocus;
    QWidget* focus = QApplication::focusWidget();

    // Only without Shift, Ctrl or Alt, so that selecting to the end of a line or jumping to the
    // end of the text still works in the editor.
    if (tecla == Qt::Key_End && neta && BotoFIN->isEnabled() && (a == 13 || a == 15)) {
        BotoFINClick();
        return true;
    }
    if (tecla == Qt::Key_Home && neta && BotoINI->isEnabled() && a == 15) {
        BotoINIClick();
        return true;
    }
    // Backspace leaves the editor only where it is at the start with nothing selected, or where
    // the whole text is selected; otherwise it deletes as usual.
    if (tecla == Qt::Key_Backspace && a == 15 && focus == RTFEdit) {
        const QTextCursor cursor = RTFEdit->textCursor();
        // The document's count includes its closing paragraph mark: "Hola" counts 5, and a full
        // selection ends at 4, hence the minus one.
        const bool totSeleccionat = cursor.hasSelection() && cursor.selectionStart() == 0
            && cursor.selectionEnd() >= RTFEdit->document()->characterCount() - 1;
        if ((cursor.position() == 0 && !cursor.hasSelection()) || totSeleccionat) {
            // Tried from the nearest control back to the farthest; the ones hidden in the present
            // mode are passed over.
            EnfocaPrimer({EditAdjunts, Asunto, AddrEMail, Fax, Localidad, EditCondicion});
            return true;
        }
    }
    // Delete acts on the window only from the buttons or when no control has the focus; in a box
    // it remains an editing key.
    if (tecla == Qt::Key_Delete && M61BotoDEL->isEnabled() && (a == 21 || focus == this || !focus))
        M61BotoDELClick();
    // A blank or zero group number does not stop here and falls to the general Enter rules below.
    if (enter && a == 0 && NumGrup->text().trimmed().toInt() != 0) {
        NumGrupValida();
        focusNextChild();
        return true;
    }
    if (enter && a == 5) {
        // The number is validated at once: its recipient loads and the first empty field takes
        // the focus.
        NumeroValida();
        // Tested after NumeroValida, because loading the recipient can change whether the window
        // is ready. Fresc holds the sending back after BotoINIClick has returned from the buttons
        // to the number.
        if (Aceptar->isEnabled() && !Fresc && BotoFIN->isEnabled()) {
            BotoFINClick();
            return true;
        }
        PosaFocusPrimerBuit();
        return true;
    }
    // When the window is ready, Enter in the remaining controls acts as the FIN button. The moves
    // in TeclaEnterCodi are reached only when it is not.
    if (enter && Aceptar->isEnabled() && !Fresc && BotoFIN->isEnabled()) {
        BotoFINClick();
        return true;
    }
    // These are the first boxes of each mode, with nothing to go back to, so the key is swallowed
    // at their start.
    if (tecla == Qt::Key_Backspace && (a == 0 || a == 5) && M61MailtCaretAlPrincipi(focus))
        return true;
    if (tecla == Qt::Key_Home && BotoINI->isEnabled()) {
        // Asked before the click, which may itself move the caret. Only when it was already at the
        // start is the key used up; otherwise the box still gets its Home.
        const bool alPrincipi = M61MailtCaretAlPrincipi(focus);
        BotoINIClick();
        if (alPrincipi)
            return true;
    }
    if (tecla == Qt::Key_X && CorreuFax->isEnabled() && !CorreuFax->isHidden()) {
        CorreuFaxClick();
        return true;
    }
    if (!EnviosSerie->isHidden() && EnviosSerie->isEnabled()
        && ((tecla == Qt::Key_S && !Serie) || (tecla == Qt::Key_I && Serie)))
        EnviosSerieClick();
    if (tecla == Qt::Key_F2 && neta && a == 15 && BotoF2->isEnabled()) {
        BotoF2Click();
        return true;
    }
    // The other boxes with a search reach BotoF3Click through OnPulsaBusca; the attachments and
    // the editor need this rule.
    if (tecla == Qt::Key_F3 && neta && (a == 13 || a == 15) && BotoF3->isEnabled()) {
        BotoF3Click();
        return true;
    }
    // In a text box Backspace deletes, so it steps back through the controls only outside one.
    if (tecla == Qt::Key_Backspace && !M61MailtEsCaixaText(focus))
        return TeclaRetrocesCodi(a);
    if (enter)
        return TeclaEnterCodi(a);
    return false;
}

// Moves to the previous control, trying the nearest first. Where "|| true" stands the key is used
// up even if no control could take the focus.
bool TM61MAILTF::TeclaRetrocesCodi(quint8 a)
{
    switch (a) {
    case 2: return EnfocaPrimer({NomGrup, NumGrup}) || true;
    case 3: return EnfocaPrimer({ComboFichero}) || true;
    // Without "|| true": if no option is showing, the key is not used up and can go on to the
    // buttons' own rule.
    case 21: return EnfocaPrimer({CheckConfirmarLectura, RadioGEnvio, SeleccionFAX, SeleccionCARTA});
    case 17:
    case 18: return EnfocaPrimer({RTFEdit}) || true;
    case 16: return EnfocaPrimer({SeleccionFAX, SeleccionCARTA, RTFEdit}) || true;
    case 19: return EnfocaPrimer({RadioGEnvio}) || true;
    case 20: return EnfocaPrimer({CheckGravar_a_CRM, RadioGEnvio}) || true;
    case 13: return EnfocaPrimer({Asunto}) || true;
    default: return false;
    }
}

// The way forward through the options. When no later option can take the focus, the last one
// showing acts as the FIN button instead of leaving Enter without effect.
bool TM61MAILTF::TeclaEnterCodi(quint8 a)
{
    switch (a) {
    case 17:
    case 18:
        if (!EnfocaPrimer({RadioGEnvio}))
            BotoFINClick();
        return true;
    case 16:
        if (!EnfocaPrimer({CheckGravar_a_CRM, CheckConfirmarLectura}))
            BotoFINClick();
        return true;
    case 11: return EnfocaPrimer({NomPais}) || true;
    case 19:
        if (!EnfocaPrimer({CheckConfirmarLectura}))
            BotoFINClick();
        return true;
    case 20: BotoFINClick(); return true;
    case 2: return EnfocaPrimer({ComboCampoEmail, EditCondicion}) || true;
    // The focus moves, but the key is reported as not used and goes on.
    case 3: EnfocaPrimer({EditCondicion}); return false;
    case 14: return EnfocaPrimer({EditAdjunts, RTFEdit}) || true;
    case 13: return EnfocaPrimer({RTFEdit}) || true;
    default: return false;
    }
}

// Only at the start of the box does Backspace go back to the street; elsewhere it deletes.
bool TM61MAILTF::TeclaLocalitat(QKeyEvent* parTecla)
{
    if (parTecla->key() != Qt::Key_Backspace || !M61MailtCaretAlPrincipi(Localidad))
        return false;
    Localidad->setCursorPosition(0);
    Enfoca(Domicilio);
    return true;
}

// Used up even when the editor cannot take the focus.
bool TM61MAILTF::TeclaAceptarSortir(QKeyEvent* parTecla)
{
    if (parTecla->key() != Qt::Key_Backspace)
        return false;
    Enfoca(RTFEdit);
    return true;
}

bool TM61MAILTF::Enfoca(QWidget* parControl)
{
    // isHidden asks about the control's own state, not its parents', so this also works before the
    // window is shown. A control that is not inside this window is refused.
    if (!parControl || parControl->isHidden() || !parControl->isEnabled() || !isAncestorOf(parControl))
        return false;
    parControl->setFocus(Qt::OtherFocusReason);
    // Out of an active window the focus event does not come: the code follows all the same.
    const QVariant codi = parControl->property("CodiFocusMail");
    if (codi.isValid() && QApplication::focusWidget() != parControl)
        EntraControl(parControl, codi.value<quint8>());
    return true;
}

// The order of the list is the order of preference. It stops at the first that accepts and gives
// false when none does.
bool TM61MAILTF::EnfocaPrimer(std::initializer_list<QWidget*> parControls)
{
    for (QWidget* control : parControls)
        if (Enfoca(control))
            return true;
    return false;
}

// Cleaning comes first, so that the search for an empty field finds the boxes already cleared.
void TM61MAILTF::ReiniciaFinestra()
{
    NetejaFinestra();
    EsborraTemporalsCua();
    PosaFocusPrimerBuit();
}

void TM61MAILTF::BotoINIClick()
{
    const quint8 a = CodiFocus;
    QWidget* focus = QApplication::focusWidget();
    if (a == 15) {
        // Works in two steps: the first use takes the caret to the start of the text, and only a
        // second one, already at the start, offers to begin again.
        if (focus && M61MailtEsCaixaText(focus) && !M61MailtCaretAlPrincipi(focus)) {
            M61MailtPortaCaretAlPrincipi(focus);
            return;
        }
        // The only place where starting again is confirmed, as the message text would be lost.
        if (MostraMissatgeIdiomaM61(1397, m61Confirmacio, m61b::Si | m61b::No, 0, 1300) == m61r::Si)
            ReiniciaFinestra();
        return;
    }
    if (a == 2 || a == 13 || a == 16 || a == 17 || a == 18 || a == 20) {
        ReiniciaFinestra();
        return;
    }
    // From the buttons nothing is cleared: the focus goes back to the first box with all the data
    // kept. Setting Fresc before moving makes Enter there not send at once, and the controls are
    // worked out again with it.
    if (a == 21) {
        Fresc = true;
        if (!Enfoca(Numero) && !Enfoca(NumGrup))
            PosaFocusPrimerBuit();
        ActivaControls(CodiFocus);
        return;
    }
    if (focus && M61MailtEsCaixaText(focus) && !M61MailtCaretAlPrincipi(focus)) {
        M61MailtPortaCaretAlPrincipi(focus);
        return;
    }
    ReiniciaFinestra();
}

void TM61MAILTF::SortirClick()
{
    const quint8 a = CodiFocus;
    // In the middle of the form, codes 1 to 15 except the recipient's number, the button empties
    // the window instead of closing it. From the first boxes (0 and 5), the options and the
    // buttons it closes.
    if (a >= 1 && a <= 15 && a != 5) {
        ReiniciaFinestra();
        return;
    }
    if (Tipus >= 2 && Tipus <= 8)
        EsborraAdjuntsTemporals();
    // An embedded window has no closing of its own: its owner is closed.
    if (EsIncrustada())
        fPropietari->close();
    else
        close();
}

void TM61MAILTF::M61BotoDELClick()
{
    // In the attachments only the selected ones go; from any other place the whole window is
    // emptied.
    if (CodiFocus == 13) {
        EsborraAdjuntsSeleccionats();
        ActivaControls(CodiFocus);
        return;
    }
    NetejaFinestra();
    EsborraTemporalsCua();
    // In series the number's box is hidden, so the focus falls to the group's.
    if (!Enfoca(Numero))
        Enfoca(NumGrup);
}

void TM61MAILTF::M61BotoINS1Click()
{
    // Acts on the edit that has the focus at this moment; with the focus on anything else it does
    // nothing.
    if (auto* edit = qobject_cast<TM61Edit*>(QApplication::focusWidget()))
        edit->InsercioDesDelBoto();
}

void TM61MAILTF::BotoF2Click()
{
    PostaMissatgePrincipalM61(1894, -3);
}

void TM61MAILTF::BotoF3Click()
{
    // Needed although a disabled button cannot be clicked: the edits call this directly through
    // OnPulsaBusca.
    if (!BotoF3->isEnabled())
        return;
    switch (CodiFocus) {
    case 0: TriaGrupEnviament(); break;
    case 4: TriaCampCondicio(); break;
    case 5:
    case 6: BuscaDestinatari(); break;
    case 9: TriaAdrecaEMail(); break;
    case 13:
    case 15:
    case 21: TriaFitxersAdjunts(); break;
    default: break;
    }
}

void TM61MAILTF::BotoAdjuntClick()
{
    // The focus moves first, so that the state of both buttons is that of the attachments when it
    // is tested.
    Enfoca(EditAdjunts);
    if (BotoF3->isEnabled() && BotoAdjunt->isEnabled())
        TriaFitxersAdjunts();
}

void TM61MAILTF::BotoConfigurarClick()
{
    AturaMacros();
    QCoreApplication::processEvents();
    // A true answer ends here, before a printer object is made.
    if (ComprovaImpressora())
        return;
    std::unique_ptr<tM72Printer> impressora = CreaImpressoraLlistat()();
    if (!impressora)
        return;
    // The dialogue works on the shared printer settings, so they are loaded from this window's own
    // and copied back afterwards. The copy back does not depend on how the dialogue was closed.
    ConfiguracioImpressoraM61() = ConfiguracioImpressora;
    AplicaConfiguracioImpressora(ConfiguracioImpressora, *impressora);
    TM61PrinterSetupDialog dialeg;
    dialeg.Impressora = impressora.get();
    dialeg.Execute();
    ConfiguracioImpressora = ConfiguracioImpressoraM61();
    MostraImpressora();
}

void TM61MAILTF::PosaFocusPrimerBuit()
{
    // In series the group's boxes come first; the subject is skipped for an extra file, whose
    // subject is already set.
    if (Serie) {
        for (TM61Edit* edit : {NumGrup, NomGrup, EditCondicion})
            if (edit->text().trimmed().isEmpty() && Enfoca(edit))
                return;
        if (!EsFitxerExtra() && Enfoca(Asunto))
            return;
        Enfoca(RTFEdit);
        return;
    }
    auto buit = [](const TM61Edit* parEdit) { return parEdit->text().trimmed().isEmpty(); };
    // Set directly and not through Enfoca, which would run EntraControl at once because the focus
    // does not arrive.
    if (!isVisible()) {
        // A hidden window only records the control that will have the focus.
        QWidget* primer = buit(Numero) ? Numero : buit(Empresa) ? Empresa : static_cast<QWidget*>(RTFEdit);
        primer->setFocus(Qt::OtherFocusReason);
        return;
    }
    if (buit(Numero) && Enfoca(Numero))
        return;
    if (buit(Empresa) && Enfoca(Empresa))
        return;
    if (buit(Persona) && Enfoca(Persona))
        return;
    // One way to reach the recipient is enough: only when both are blank is one asked for, the
    // e-mail first and the fax if that box cannot take the focus.
    if (buit(Fax) && buit(AddrEMail)) {
        if (Enfoca(AddrEMail) || Enfoca(Fax))
            return;
    }
    if (buit(Asunto) && Enfoca(Asunto))
        return;
    Enfoca(RTFEdit);
}

void TM61MAILTF::FormResize()
{
    if (EsIncrustada()) {
        ColocaControls();
        return;
    }
    const tM61Pantalla pantalla = DonaPantallaM61();
    // The width follows the main window but is never under 860: 800 gives 860 and 1024 stays. The
    // height is fixed.
    resize(qMax(AmpladaFinestraPrincipal(pantalla), 860), 530);
    PosicionaFinestra(this);
    ColocaBotonsIndependent();
}

void TM61MAILTF::ColocaBotonsIndependent()
{
    if (EsIncrustada())
        return;
    // The order matters from here down: the button bar places Sortir, the frame is measured from
    // Sortir, and ColocaControls measures from the frame.
    ColocaBotons({Sortir, Aceptar, BotoFIN, BotoINI, M61BotoDEL, M61BotoINS1, nullptr, BotoF3, BotoF2, BotoF1});
    // With Sortir's right edge at 855 and its top at 490, the frame is 852 wide and 483 high: it
    // ends level with the button and three pixels above it. QRect's right is the last pixel
    // inside, hence the plus one.
    M61Bevel1->setGeometry(4, 4, Sortir->geometry().right() - 4 + 1, Sortir->y() - 3 - 4);
    const int filaBotons = Sortir->y();
    BotoConfigurar->move(M61Bevel1->x(), filaBotons);
    MarcImpressores->setGeometry(BotoConfigurar->geometry().right() + 1 + 19, filaBotons - 3, 360, 40);
    CorreuFax->move(MarcImpressores->geometry().right() + 1 + 19, filaBotons);
    EnviosSerie->move(CorreuFax->geometry().right() + 1, filaBotons);
    Titol1->move(width() - 190 - Titol1->width(), Titol1->y());
    ColocaControls();
}

void TM61MAILTF::ColocaControls()
{
    constexpr int kEtiquetes = 12;
    constexpr int kCamps = 104;
    constexpr int kFila = 24;
    // An embedded window has no frame of its own to fill, so it counts from its corner and uses
    // its full height.
    const int x0 = EsIncrustada() ? 0 : M61Bevel1->x();
    const int y0 = EsIncrustada() ? 0 : M61Bevel1->y();
    const int alcada = EsIncrustada() ? height() + 1 : M61Bevel1->height() - 6;
    // The first title is sized before the second is placed after its right edge.
    Titol1->adjustSize();
    Titol2->adjustSize();
    Titol1->move(x0 + kEtiquetes, y0 + 6);
    Titol2->move(Titol1->geometry().right() + 12, y0 + 6);
    // The impression frame: the printer label and name on the first row, quality, orientation
    // and paper on the second.
    LImp->move(4, 4);
    LblNomImpressora->setGeometry(68, 4, 185, 15);
    LblQualitat->setGeometry(257, 4, 100, 15);
    LPaper->move(4, 19);
    LblPaper->setGeometry(68, 19, 185, 15);
    LblOrientacio->setGeometry(257, 19, 100, 15);

    int y = y0 + 34;
    auto fila = [&](QLabel* parEtiqueta, QWidget* parCamp, int parX, int parY) {
        // In the first column the label goes to the left margin; elsewhere it starts 84 pixels
        // before its field, so the field at 300 has its label at 216.
        parEtiqueta->move(x0 + (parX == kCamps ? kEtiquetes : parX - 84), parY + 3);
        parEtiqueta->adjustSize();
        parCamp->move(x0 + parX, parY);
    };
    // Single recipient, and in series the group controls in their places.
    fila(LEmpresa, Numero, kCamps, y);
    Empresa->move(Numero->geometry().right() + 1 + 3, y);
    fila(LNumGrup, NumGrup, kCamps, y);
    fila(LNomGrup, NomGrup, 300, y);
    y += kFila;
    fila(LPersona, Persona, kCamps, y);
    fila(LPais, NomPais, 560, y);
    fila(LFichero, ComboFichero, kCamps, y);
    ComboFichero->resize(200, 19);
    fila(LComboCampoEMail, ComboCampoEmail, 400, y);
    ComboCampoEmail->resize(200, 19);
    y += kFila;
    fila(LFax, Fax, kCamps, y);
    fila(LAdreca, AddrEMail, 330, y);
    fila(LabelDom, Domicilio, kCamps, y);
    fila(LabelLocalidad, Localidad, 520, y);
    // The box is cut when the window is narrow: at x 524 a width of 860 leaves 324 and gives the
    // full 320, while 800 leaves 264.
    Localidad->resize(qMin(320, width() - Localidad->x() - 12), Localidad->height());
    fila(LCondicion, EditCondicion, kCamps, y);
    EditCondicion->resize(749, EditCondicion->height());
    y += kFila;
    fila(LAsunto, Asunto, kCamps, y);
    y += kFila;
    LAdjuntar->move(x0 + kEtiquetes, y + 3);
    LAdjuntar->adjustSize();
    // Keeps the height the box has given itself, with 22 as the least. So when its own resize
    // signal brings the layout here, the size asked for is the one it already has and the round
    // ends.
    EditAdjunts->setGeometry(x0 + kCamps, y, 749 - 26, qMax(22, EditAdjunts->height()));
    BotoAdjunt->setGeometry(EditAdjunts->geometry().right() + 4, y, 22, 22);
    y = EditAdjunts->geometry().bottom() + 1 + 2;

    // The option rows at the bottom left, from the top down for those that show.
    const int files[] = {alcada - 133, alcada - 108, alcada - 83, alcada - 58, alcada - 33};
    // Next free row of the five above, which are 25 pixels apart and counted from the bottom of
    // the area.
    int seguent = 0;
    int dalt = -1;
    int baixCaselles = -1;
    auto colocaGrup = [&](QLabel* parEtiqueta, QWidget* parGrup) {
        // A hidden label means that the option is off, and its row goes to the next one showing.
        // Past the fifth row nothing is placed.
        if (parEtiqueta->isHidden() || seguent > 4)
            return;
        parEtiqueta->move(x0 + kEtiquetes, y0 + files[seguent]);
        parEtiqueta->adjustSize();
        // Two buttons need 2 * 18 + 4 = 40 pixels; with the label's 14 that is 54, and (54 + 24) /
        // 25 rounds up to 3 rows. An empty group counts as one button.
        const int items = qMax(1, int(static_cast<TM61RadioGroup*>(parGrup)->Items().size()));
        const int alcadaGrup = items * 18 + 4;
        parGrup->setGeometry(x0 + kEtiquetes - 4, parEtiqueta->y() + 14, kCamps - kEtiquetes, alcadaGrup);
        if (dalt < 0)
            dalt = parEtiqueta->y();
        // The group takes as many rows as its label and buttons need.
        seguent += (14 + alcadaGrup + 24) / 25;
    };
    colocaGrup(LSeleccionCARTA, SeleccionCARTA);
    colocaGrup(LSeleccionFAX, SeleccionFAX);
    colocaGrup(LEnvio, RadioGEnvio);
    auto colocaCasella = [&](QLabel* parEtiqueta, TM61CheckBox* parCasella) {
        if (parEtiqueta->isHidden() || seguent > 4)
            return;
        parEtiqueta->move(x0 + kEtiquetes, y0 + files[seguent]);
        parEtiqueta->adjustSize();
        parCasella->move(x0 + kEtiquetes, parEtiqueta->geometry().bottom() + 1 + 2);
        // Keeps the bottom of the last box placed, which limits the editor when no group shows.
        baixCaselles = parCasella->geometry().bottom();
        ++seguent;
    };
    colocaCasella(LConfirmarLectura, CheckConfirmarLectura);
    colocaCasella(LGravar_a_CRM, CheckGravar_a_CRM);
    // Lies exactly over the CRM box, so it must be placed after it.
    CheckCRMOcult->setGeometry(CheckGravar_a_CRM->geometry());

    // The editor's bottom follows the options: just under the top of the first group, else the
    // bottom of the last check box, else 17 pixels above the end of the area. With y0 4 and alcada
    // 477 and no option that is 464.
    const int baixPanell = dalt >= 0 ? dalt + 7 : baixCaselles >= 0 ? baixCaselles : y0 + alcada - 17;
    // At least 60 pixels high, also when tall attachments push its top past the bottom worked out
    // above.
    RTFPanel->setGeometry(x0 + kCamps, y, 749, qMax(60, baixPanell - y));
    LTexte->move(x0 + kEtiquetes, RTFPanel->y() + 3);
    LTexte->adjustSize();
    // An empty tool panel takes no height. The editor is placed after it because it starts where
    // the panel ends; both count from the corner of RTFPanel.
    PanellEines->setGeometry(0, 0, RTFPanel->width(), PanellEines->sizeHint().height() > 0 ? 28 : 0);
    RTFEdit->setGeometry(0, PanellEines->height(), RTFPanel->width(), RTFPanel->height() - PanellEines->height());
}

void TM61MAILTF::BotoFINMouseDown(const QMouseEvent* parRatoli)
{
    // Ctrl with the left button sets the mark at the press, before Qt emits the click that runs
    // BotoFINClick. Other presses leave the mark as it was.
    if ((parRatoli->buttons() & Qt::LeftButton) && (parRatoli->modifiers() & Qt::ControlModifier))
        DemanaDialegImpressio = true;
}
