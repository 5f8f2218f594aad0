// TFPareDia: the base form of the old designer's property dialogs, its keys and its close
// cycle; the calculator entry; the registry of the dialog classes that show each kind of
// dialog values.

#include "PAREDIA.h"

#include "Informe.h"
#include "M61BOTO.h"
#include "M61BOTO.Marc.h"
#include "M61Calc.h"
#include "M61Controls.h"
#include "M61Edit.h"
#include "ResourceLibrary.h"
#include "StdDialog.h"
#include "WindowPlacement.h"
#include "WindowRoutines.h"

#include <QApplication>
#include <QComboBox>
#include <QHash>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QTextEdit>

namespace {

constexpr QRgb kColorTitolPareDia = qRgb(0, 117, 234);

// The table is a function-local static, built on first use, so a dialog class can register itself
// at any moment of start-up.
QHash<QByteArray, TCreaDialegPropietats>& RegistreDialegsPropietats()
{
    static QHash<QByteArray, TCreaDialegPropietats> registre;
    return registre;
}

bool EsMemoPareDia(const QWidget* parControl)
{
    return qobject_cast<const QPlainTextEdit*>(parControl) || qobject_cast<const QTextEdit*>(parControl);
}

// The caret of a memo or rich edit, at the start with nothing selected.
void CaretAlPrincipiPareDia(QWidget* parControl)
{
    if (auto* memo = qobject_cast<QPlainTextEdit*>(parControl)) {
        QTextCursor cursor = memo->textCursor();
        // textCursor() gives a copy: moving it drops its selection, but the memo changes only when
        // the copy is put back with setTextCursor.
        cursor.movePosition(QTextCursor::Start);
        memo->setTextCursor(cursor);
    } else if (auto* rich = qobject_cast<QTextEdit*>(parControl)) {
        QTextCursor cursor = rich->textCursor();
        cursor.movePosition(QTextCursor::Start);
        rich->setTextCursor(cursor);
    }
}

// Call it only for a widget that EsMemoPareDia accepts: the second cast is used without a null
// test.
QTextCursor CursorMemoPareDia(const QWidget* parControl)
{
    if (auto* memo = qobject_cast<const QPlainTextEdit*>(parControl))
        return memo->textCursor();
    return qobject_cast<const QTextEdit*>(parControl)->textCursor();
}

// Tells whether Backspace may leave the edit instead of deleting. With "abc" it is true when all
// three letters are selected or the caret is at 0 with no selection, and false when only "ab" is
// selected. An empty edit counts as being at its start.
bool EditAlPrincipiPareDia(const QLineEdit* parEdit)
{
    const bool totSeleccionat = parEdit->hasSelectedText() && parEdit->selectedText() == parEdit->text();
    return totSeleccionat || (parEdit->cursorPosition() == 0 && !parEdit->hasSelectedText());
}

// First means first in the tab order of its own parent, so a control inside a group is compared
// with that group's controls and not with the whole form.
bool EsPrimerDelPareDia(QWidget* parControl)
{
    const QList<QWidget*> ordre = OrdreTabulacioM61(parControl->parentWidget());
    return !ordre.isEmpty() && ordre.first() == parControl;
}

// A panel of the form: a plain container (the old TPanel).
bool EsPanellPareDia(const QWidget* parWidget)
{
    if (!parWidget)
        return false;
    // The exact class name is compared, where qobject_cast would also accept everything derived
    // from QFrame, labels and memos among them.
    const QByteArray classe = parWidget->metaObject()->className();
    return classe == "QWidget" || classe == "QFrame";
}

bool PotEnfocarPareDia(const QWidget* parWidget)
{
    // isVisibleTo asks whether the control would show along with its window, so the answer also
    // holds while the dialog itself is hidden.
    if (!parWidget->isVisibleTo(parWidget->window()) || !parWidget->isEnabled())
        return false;
    if (parWidget->focusPolicy() & Qt::TabFocus)
        return true;
    // A group takes the focus through its buttons.
    if (qobject_cast<const TM61GroupBox*>(parWidget))
        for (const QWidget* fill : parWidget->findChildren<QWidget*>())
            if (fill->isEnabled() && fill->isVisibleTo(parWidget->window()) && (fill->focusPolicy() & Qt::TabFocus))
                return true;
    return false;
}

// Into a group: its checked button, else its first focusable one.
void EnfocaDinsGrupPareDia(QWidget* parGrup)
{
    QWidget* primer = nullptr;
    for (QRadioButton* boto : parGrup->findChildren<QRadioButton*>()) {
        if (!boto->isEnabled() || !boto->isVisibleTo(parGrup->window()))
            continue;
        if (boto->isChecked()) {
            boto->setFocus(Qt::OtherFocusReason);
            return;
        }
        if (!primer)
            primer = boto;
    }
    // Reached with no candidate when the group has no usable radio button; then any enabled child
    // that takes the Tab key will do.
    if (!primer)
        for (QWidget* fill : parGrup->findChildren<QWidget*>())
            if (fill->isEnabled() && (fill->focusPolicy() & Qt::TabFocus)) {
                primer = fill;
                break;
            }
    if (primer)
        primer->setFocus(Qt::OtherFocusReason);
}

}  // namespace

// Without a parent the active window is taken, and without values the form creates and owns an
// empty set. Values passed in stay the caller's and are used through a pointer, so they must
// outlive the form.
TFPareDia::TFPareDia(QWidget* parPare, TValorsPareDia* parValors)
    : QDialog(parPare ? parPare : QApplication::activeWindow()),
      fValorsPropis(parValors ? nullptr : std::make_unique<TValorsPareDia>()),
      fValors(parValors ? parValors : fValorsPropis.get())
{
    setObjectName(QStringLiteral("TFPareDia"));
    setWindowTitle(QStringLiteral(" Diseño del Listado"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                   | Qt::CustomizeWindowHint | Qt::WindowCloseButtonHint);
    QFont font(QStringLiteral("VeltronaPR9"));
    font.setPixelSize(12);
    setFont(font);
    resize(524, 142);

    Requadre = new TM61Bevel(this);
    Requadre->setObjectName(QStringLiteral("Requadre"));
    Requadre->setGeometry(4, 3, 516, 101);
    Panell = new QWidget(this);
    Panell->setObjectName(QStringLiteral("Panell"));
    Panell->setGeometry(8, 5, 508, 90);
    Titol = new QLabel(QStringLiteral("Titol"), Panell);
    Titol->setObjectName(QStringLiteral("Titol"));
    Titol->setGeometry(0, 16, 507, 29);
    Titol->setAlignment(Qt::AlignCenter);
    QFont fontTitol(QStringLiteral("Arial"));
    fontTitol.setPixelSize(19);
    Titol->setFont(fontTitol);

    // The generic parameter keeps each button's concrete type, so the result can be assigned
    // directly to its typed member. The buttons share the row at 106; only the left position and
    // the tag vary.
    const auto boto = [](auto* parBoto, const char* parNom, int parLeft, int parTag) {
        parBoto->setObjectName(QString::fromLatin1(parNom));
        parBoto->move(parLeft, 106);
        parBoto->setProperty("Tag", parTag);
        return parBoto;
    };
    InfCompl = boto(new TM61Boto2Lin(this), "InfCompl", 4, 0);
    InfCompl->PosaCaption2Lin(QStringLiteral("Datos#Adicionales"));
    InfCompl->PosaCaptionLlGran(QStringLiteral("D"));
    InfCompl->resize(InfCompl->sizeHint());
    AplicaCanvis = boto(new TM61Boto2Lin(this), "AplicaCanvis", 106, 0);
    AplicaCanvis->PosaCaption2Lin(QStringLiteral("Aplicar#Cambios"));
    AplicaCanvis->PosaCaptionLlGran(QStringLiteral("A"));
    AplicaCanvis->resize(AplicaCanvis->sizeHint());
    M61BotoF1 = boto(new TM61BotoF1(this), "M61BotoF1", 297, 157);
    M61BotoF3 = boto(new TM61BotoF3(this), "M61BotoF3", 331, 449);
    BotoINI = boto(new TM61BotoINI(this), "BotoINI", 384, 169);
    BOTOFIN = boto(new TM61BotoFIN(this), "BOTOFIN", 418, 132);
    BAceptar = boto(new TM61BotoAceptar(this), "BAceptar", 452, 294);
    BAceptar->setText(QStringLiteral("OK"));
    BAceptar->ModalResult = mrOk;
    BCancelar = boto(new TM61BotoSalir(this), "BCancelar", 486, 166);
    BCancelar->setText(QStringLiteral("SAL"));
    BCancelar->ModalResult = mrCancel;
    // OK and cancel come first in the tab order, and take the arrow keys themselves.
    BAceptar->AcceptaFletxes = true;
    BCancelar->AcceptaFletxes = true;
    for (QPushButton* b : {static_cast<QPushButton*>(BAceptar), static_cast<QPushButton*>(BCancelar)}) {
        // No button may be the dialog's default one: Enter is handled by FormKeyPress, which moves
        // the focus or clicks the focused button.
        b->setAutoDefault(false);
        b->setDefault(false);
        // This filter lets eventFilter see the focus entering and leaving OK, which switches the
        // BotoINI and BOTOFIN pair.
        b->installEventFilter(this);
    }

    // OK's own click handler runs first, then the dialog closes with its modal result, as the old
    // forms did: the buttons' own closing (connected in their constructors) gives way to ours.
    disconnect(BAceptar, &QPushButton::clicked, BAceptar, nullptr);
    disconnect(BCancelar, &QPushButton::clicked, BCancelar, nullptr);
    connect(BotoINI, &QAbstractButton::clicked, this, [this] { BotoINIClick(); });
    connect(BOTOFIN, &QAbstractButton::clicked, this, [this] { BOTOFINClick(); });
    connect(M61BotoF3, &QAbstractButton::clicked, this, [this] { M61BotoF3Click(); });
    connect(AplicaCanvis, &QAbstractButton::clicked, this, [this] { AplicaCanvisClick(); });
    connect(BAceptar, &QAbstractButton::clicked, this, [this] {
        BAceptarClick();
        // A handler that sets ModalResult to 0 keeps the dialog open. The test is needed because
        // done() would take a 0 for a cancel.
        if (BAceptar->ModalResult != 0)
            done(BAceptar->ModalResult);
    });
    connect(BCancelar, &QAbstractButton::clicked, this, [this] { done(mrCancel); });

    // FormCreate.
    fModeInici = false;
    fEmpassaRetro = false;
    Valors().DadesAddicionalsUsades = false;
    M61BotoF1->setEnabled(true);
    M61BotoF3->setEnabled(false);
    BotoINI->setEnabled(true);
    BOTOFIN->setEnabled(false);

    // The values object reaches the form through these two callbacks without knowing its class.
    // Both capture this form, so they may be called only while it exists.
    Valors().MostraMissatge = [this](const QString& parTitol, const QString& parMissatge) {
        MostraMissatgeStd(parTitol, parMissatge, FitxerIdioma());
    };
    Valors().EnfocaControl = [this](const QByteArray& parControl) {
        // Controls are looked up by object name, so renaming one breaks the callers that ask for
        // it; an unknown name is ignored.
        if (auto* control = findChild<QWidget*>(QString::fromLatin1(parControl)))
            control->setFocus(Qt::OtherFocusReason);
    };
}

TFPareDia::~TFPareDia()
{
    qApp->removeEventFilter(this);
}

// With no language file the null is still stored in the values and the captions set by the
// constructor remain. Otherwise each current text is handed over as the starting value and what
// comes back is shown.
void TFPareDia::SetFitxerIdioma(TFitxerDLL* parFitxer)
{
    Valors().FitxerIdioma = parFitxer;
    if (!parFitxer)
        return;
    QString text = windowTitle();
    DonaTitol(parFitxer, 40000, text);
    setWindowTitle(text);
    const auto hint = [parFitxer](QWidget* parControl, int parNumero) {
        QString h = parControl->toolTip();
        DonaHint(parFitxer, parNumero, h);
        parControl->setToolTip(h);
    };
    // These are the numbers the constructor also stored as the buttons' Tag. InfCompl and
    // AplicaCanvis have Tag 0 and use 40031 and 40032 for both caption and hint.
    hint(M61BotoF1, 157);
    hint(M61BotoF3, 449);
    hint(BotoINI, 169);
    hint(BOTOFIN, 132);
    hint(BAceptar, 294);
    hint(BCancelar, 166);
    for (auto [boto, numero] : {std::pair{InfCompl, 40031}, std::pair{AplicaCanvis, 40032}}) {
        QString caption = boto->Caption2Lin();
        DonaTitol(parFitxer, numero, caption);
        boto->PosaCaption2Lin(caption);
        hint(boto, numero);
    }
}

// Sizes the frame and the window from Panell, so Panell needs its final size before the call. A
// panel of 508 x 90 gives a frame of 516 x 98; with a border of 12 the window is 528 wide, and its
// height is 98 plus the cancel button's height plus 7.
void TFPareDia::AjustaFinestra(const QList<QAbstractButton*>& parBotons)
{
    Requadre->show();
    QPalette paleta = Titol->palette();
    paleta.setColor(QPalette::WindowText, QColor(kColorTitolPareDia));
    Titol->setPalette(paleta);
    Panell->move(8, 5);
    Requadre->setGeometry(5, 2, Panell->width() + 8, Panell->height() + 8);
    if (TemesActiusPrograma()) {
        Panell->move(7, 6);
        Requadre->setGeometry(4, 3, Requadre->width(), Requadre->height());
    }
    const int vora = TemesActiusPrograma() ? 12 : TemesActius() ? 14 : 16;
    // The size is fixed before the buttons are laid out and the window is positioned, as both
    // steps come after the final dimensions are known.
    setFixedSize(Requadre->width() + vora, Requadre->height() + BCancelar->height() + 7);
    QList<QAbstractButton*> botons = parBotons;
    if (botons.isEmpty())
        botons = {BCancelar, BAceptar, nullptr, M61BotoF3, M61BotoF1};
    ColocaBotons(botons);
    PosicionaFinestraActiva(this);
}

// Starts the mode in which Enter goes to the next control instead of jumping to OK; AvancaEnter
// reads the flag.
void TFPareDia::BotoINIClick()
{
    fModeInici = true;
    BotoINI->setEnabled(false);
    BOTOFIN->setEnabled(true);
}

void TFPareDia::BOTOFINClick()
{
    if (BAceptar->isVisible() && BAceptar->isEnabled())
        BAceptar->setFocus(Qt::OtherFocusReason);
    // Focusing OK can already do this through BAceptarEnter, but OK may be hidden or disabled, and
    // the mode has to end then too.
    fModeInici = false;
    BotoINI->setEnabled(true);
    BOTOFIN->setEnabled(false);
}

void TFPareDia::BAceptarEnter()
{
    fModeInici = false;
    BotoINI->setEnabled(true);
    BOTOFIN->setEnabled(false);
}

// Touches only the two buttons: fModeInici keeps its value until one of them is clicked or OK is
// entered or clicked.
void TFPareDia::BAceptarExit()
{
    BotoINI->setEnabled(false);
    BOTOFIN->setEnabled(true);
}

void TFPareDia::BAceptarClick()
{
    BAceptarEnter();
}

// Goes through the same close cycle as OK, with mrRetry as the result by which OnClose can tell it
// apart; the dialog stays open if OnClose answers caNone.
void TFPareDia::AplicaCanvisClick()
{
    done(mrRetry);
}

void TFPareDia::M61BotoF3Click()
{
    if (auto* edit = qobject_cast<TM61Edit*>(focusWidget()); edit && edit->OnPulsaBusca)
        edit->OnPulsaBusca(edit);
}

// Every way of closing ends here: OK, cancel, apply and the close box. The controls are saved into
// the values first, even on a cancel, because OnClose works on the values and decides from
// ModalResult what to do with them.
void TFPareDia::done(int parResultat)
{
    // The close box and the platform's reject are the cancel.
    const int resultat = parResultat == 0 ? mrCancel : parResultat;
    DesaValors();
    TValorsPareDia& valors = Valors();
    valors.ModalResult = resultat;
    // Cleared before the call, so that a true value afterwards can only come from OnClose.
    valors.ErrorLectura = false;
    // Hiding is the default, so values without an OnClose handler simply let the dialog close.
    TAccioTanca accio = TAccioTanca::caHide;
    if (valors.OnClose)
        valors.OnClose(valors, accio);
    if (accio == TAccioTanca::caNone) {
        // Applied (or refused): shown again with what the item now holds.
        if (!valors.ErrorLectura)
            CarregaValors();
        return;
    }
    // The application-wide filter goes only once the close is accepted; the early return above
    // leaves it working for the dialog that stays open.
    qApp->removeEventFilter(this);
    QDialog::done(resultat);
}

void TFPareDia::showEvent(QShowEvent* parEvent)
{
    QDialog::showEvent(parEvent);
    // The form sees every key before its controls (key preview).
    qApp->removeEventFilter(this);
    // Installed on the application, so keys pass through eventFilter before the focused control
    // handles them. It stays from the show until done() accepts the close or the form is
    // destroyed.
    qApp->installEventFilter(this);
    // A focus already chosen by a derived form or by EnfocaControl is respected; OK takes it only
    // when no control has it.
    if (!focusWidget() || focusWidget() == this)
        BAceptar->setFocus(Qt::OtherFocusReason);
}

void TFPareDia::EnfocaSeguent(bool parEndavant)
{
    focusNextPrevChild(parEndavant);
}

void TFPareDia::AvancaEnter()
{
    if (fModeInici)
        EnfocaSeguent(true);
    else
        BAceptar->setFocus(Qt::OtherFocusReason);
    // A memo entered by keyboard starts with its caret at 0, the position from which Backspace can
    // step back out of it.
    if (QWidget* nou = focusWidget(); nou && EsMemoPareDia(nou))
        CaretAlPrincipiPareDia(nou);
}

// Handles End and Backspace as navigation keys. True means the key is used up; false lets it go on
// to FormKeyPress and then to the control, which is how Backspace still deletes text in the middle
// of an edit.
bool TFPareDia::FormKeyDown(QKeyEvent* parTecla)
{
    QWidget* focus = focusWidget();
    if (!focus)
        return false;
    const int tecla = parTecla->key();
    if (tecla == Qt::Key_End
        && (qobject_cast<QComboBox*>(focus) || qobject_cast<QRadioButton*>(focus) || qobject_cast<QCheckBox*>(focus))) {
        BAceptar->setFocus(Qt::OtherFocusReason);
        return true;
    }
    if (tecla != Qt::Key_Backspace)
        return false;
    QWidget* control = focus;
    auto* grupRadio = qobject_cast<TM61RadioGroup*>(focus->parentWidget());
    // A radio button other than the first stands for its whole group, so Backspace leaves the
    // group instead of walking back through its buttons.
    if (grupRadio && qobject_cast<QRadioButton*>(focus) && grupRadio->Boto(0) != focus)
        control = grupRadio;
    auto* edit = qobject_cast<QLineEdit*>(control);
    // Backspace after moving the focus deletes nothing.
    const auto retrocedeix = [&] {
        EnfocaAnteriorSenseVolta(control);
        fEmpassaRetro = false;
        if (QWidget* nou = focusWidget(); nou && EsMemoPareDia(nou))
            CaretAlPrincipiPareDia(nou);
        return true;
    };
    // The first control of a parent has no earlier one beside it: the key is swallowed, except
    // that an edit or check box inside a group box steps back out of the group. An edit whose
    // caret is not at the start keeps the key for deleting.
    if (EsPrimerDelPareDia(control)) {
        const bool enGrup = qobject_cast<TM61GroupBox*>(control->parentWidget()) != nullptr;
        if (edit) {
            if (!EditAlPrincipiPareDia(edit))
                return false;
            if (enGrup)
                retrocedeix();
            return true;
        }
        if (qobject_cast<TM61CheckBox*>(control)) {
            if (enGrup)
                retrocedeix();
            return true;
        }
        return true;
    }
    // Inside a memo Backspace deletes as usual; only with the caret at position 0 does it move to
    // the previous control.
    if (EsMemoPareDia(control) && CursorMemoPareDia(control).position() != 0)
        return false;
    if (grupRadio || qobject_cast<TM61RadioGroup*>(control))
        return retrocedeix();
    if (edit && !EditAlPrincipiPareDia(edit))
        return false;
    return retrocedeix();
}

bool TFPareDia::FormKeyPress(QKeyEvent* parTecla)
{
    const QString text = parTecla->text();
    QWidget* focus = focusWidget();
    // Keys that produce no text, or more than one character, become a null QChar, which matches
    // none of the letters below.
    const QChar caracter = text.size() == 1 ? text.at(0) : QChar();
    // The letter shortcuts work only while OK has the focus, so D and A can be typed normally in
    // edits and memos.
    if (focus == BAceptar && (caracter == u'D' || caracter == u'd') && InfCompl->isEnabled() && InfCompl->isVisible()) {
        InfCompl->click();
        return true;
    }
    if (focus == BAceptar && (caracter == u'A' || caracter == u'a') && AplicaCanvis->isEnabled()
        && AplicaCanvis->isVisible()) {
        AplicaCanvis->click();
        return true;
    }
    const int tecla = parTecla->key();
    if (tecla == Qt::Key_Escape) {
        BCancelar->click();
        return true;
    }
    if (tecla == Qt::Key_Backspace && fEmpassaRetro) {
        fEmpassaRetro = false;
        return true;
    }
    if ((tecla != Qt::Key_Return && tecla != Qt::Key_Enter) || !focus)
        return false;
    // Radio buttons and check boxes are QAbstractButtons too, so Enter clicks them instead of
    // advancing.
    if (auto* boto = qobject_cast<QAbstractButton*>(focus)) {
        boto->click();
        return true;
    }
    if (!EsMemoPareDia(focus)) {
        AvancaEnter();
        return true;
    }
    // Enter on an empty last line leaves the memo; elsewhere it breaks the line.
    const QTextCursor cursor = CursorMemoPareDia(focus);
    if (cursor.hasSelection())
        return false;
    const QString tot = cursor.document()->toPlainText();
    const int pos = cursor.position();
    const auto salt = [](QChar c) { return c == u'\n' || c == u'\r' || c == QChar::ParagraphSeparator; };
    // The pos == 0 test comes first and keeps at(pos - 1) from reading index -1. With "ab" and a
    // line break, the caret at 3 follows a break and nothing comes after, so Enter leaves; with
    // the caret at 2, after the "b", it breaks the line.
    bool buida = pos == 0 || salt(tot.at(pos - 1));
    for (int i = pos; buida && i < tot.size(); ++i)
        buida = salt(tot.at(i));
    // A completely empty memo would pass the test above, yet Enter there adds a line instead of
    // leaving.
    if (!buida || tot.isEmpty())
        return false;
    AvancaEnter();
    return true;
}

// Backspace on OK or cancel goes back to the last control of Panell that can take the focus. It
// counts as handled even when there is none, so it does not continue to FormKeyDown.
bool TFPareDia::BotonsKeyDown(int parTecla)
{
    if (parTecla != Qt::Key_Backspace)
        return false;
    QWidget* darrer = nullptr;
    for (QWidget* candidat : OrdreTabulacioM61(Panell)) {
        // Only controls placed directly on a plain panel count; those inside a group are
        // represented by the group, which passes the focus on to one of its buttons.
        if (EsPanellPareDia(candidat->parentWidget()) && PotEnfocarPareDia(candidat))
            darrer = candidat;
    }
    if (!darrer)
        return true;
    if (qobject_cast<TM61GroupBox*>(darrer))
        EnfocaDinsGrupPareDia(darrer);
    else
        darrer->setFocus(Qt::OtherFocusReason);
    return true;
}

bool TFPareDia::eventFilter(QObject* parObjecte, QEvent* parEvent)
{
    // The focus changes are only observed here: the event continues to the base class and OK still
    // receives it.
    if (parObjecte == BAceptar) {
        if (parEvent->type() == QEvent::FocusIn)
            BAceptarEnter();
        else if (parEvent->type() == QEvent::FocusOut)
            BAceptarExit();
    }
    if (parEvent->type() != QEvent::KeyPress)
        return QDialog::eventFilter(parObjecte, parEvent);
    // Each key once: when it reaches the dialog's focused control (not again on its way up to the
    // parents).
    auto* widget = qobject_cast<QWidget*>(parObjecte);
    auto* tecla = static_cast<QKeyEvent*>(parEvent);
    if (!widget || widget->window() != this || widget != focusWidget())
        return QDialog::eventFilter(parObjecte, parEvent);
    // The button row is asked first because its Backspace goes to the last control of the panel,
    // not to the previous one in the tab order.
    if ((widget == BAceptar || widget == BCancelar) && BotonsKeyDown(tecla->key()))
        return true;
    if (FormKeyDown(tecla))
        return true;
    return FormKeyPress(tecla);
}

qint64 MostraCalculadora(int parDecimals, qint64 parValor)
{
    return TTCalc::MostraCalculadora(parDecimals, 1663860, parValor);
}

void RegistraDialegPropietats(const QByteArray& parClasse, TCreaDialegPropietats parCrea)
{
    // Registering a class again replaces its earlier creator.
    RegistreDialegsPropietats().insert(parClasse, std::move(parCrea));
}

// Looks up the creator by the class name the values give, then sets the language, loads the
// controls and runs the dialog modally. The result is 0 when no dialog is registered for the
// class; a 0 passed to done() becomes mrCancel, so a cancelled dialog does not return it.
int MostraDialegPropietats(TValorsPareDia& parValors)
{
    const TCreaDialegPropietats crea = RegistreDialegsPropietats().value(parValors.ClasseDialeg());
    if (!crea)
        return 0;
    // The dialog is destroyed on return, while the values remain with the caller and hold what
    // done() saved.
    std::unique_ptr<TFPareDia> dialeg(crea(parValors, QApplication::activeWindow()));
    dialeg->SetFitxerIdioma(parValors.FitxerIdioma);
    dialeg->CarregaValors();
    return dialeg->exec();
}
