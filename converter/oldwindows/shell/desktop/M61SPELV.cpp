/*
 * Runs the dialog in which the user decides, word by word, what to do with the spelling errors
 * that a controller finds. Inicia has to be called after construction to hand over the service and
 * the controller; it then shows the first word. SeguentParaula asks the controller for the current
 * word, DemanaParaula shows it in its line with suggestions, and a button click sends one
 * controller command through Executa, which returns to SeguentParaula until the controller has
 * finished. The line can also be edited by hand: ModeParaula and EstatEdicio record whether the
 * buttons act on the chosen suggestion or on the typed text. The closing paths share fTancant, so
 * that the outcome is settled once.
 */
#include "M61SPELV.h"

#include "FormTranslation.h"
#include "LanguageTexts.h"
#include "M61BOTO.Marc.h"
#include "M61BOTO.h"
#include "M61SPEL.h"
#include "M61VGLOB.h"
#include "WindowRoutines.h"

#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextEdit>

namespace {

constexpr int kContextAjudaSpelv = 27000;
constexpr int kAmpladaBotoSpelv = 102;
constexpr int kAlcadaBotoSpelv = 34;

// Falls back to the given default both when no language is loaded and when the language has no
// text for the number, so labels are not left blank.
QString TexteSpelv(int parNumero, const QString& parDefecte)
{
    const QString text = M61GLOB && M61GLOB->Idioma ? M61GLOB->Idioma->LlegeixSenseHint(parNumero) : QString();
    return text.isEmpty() ? parDefecte : text;
}

// Has no default, unlike TexteSpelv: without a language the tooltip is simply empty.
QString HintSpelv(int parNumero)
{
    return M61GLOB && M61GLOB->Idioma ? M61GLOB->Idioma->LlegeixHint(parNumero) : QString();
}

}  // namespace

TM61SPELVF::TM61SPELVF(QWidget* parOwner) : TM61MantGF(parOwner)
{
    setObjectName(QStringLiteral("M61SPELV"));
    setWindowTitle(QStringLiteral("xxSpelling"));
    setMinimumSize(457, 342);
    Requadre = new TM61Bevel(this);
    Requadre->setObjectName(QStringLiteral("Requadre"));
    Panell = new QWidget(this);
    Panell->setObjectName(QStringLiteral("Panell"));
    NotFoundText = new QLabel(QStringLiteral("xxNot Found:"), Panell);
    NotFoundText->setObjectName(QStringLiteral("NotFoundText"));
    NotFoundRichEdit = new QTextEdit(Panell);
    NotFoundRichEdit->setObjectName(QStringLiteral("NotFoundRichEdit"));
    NotFoundRichEdit->setAcceptRichText(false);
    NotFoundRichEdit->setLineWrapMode(QTextEdit::WidgetWidth);
    SuggestionsText = new QLabel(QStringLiteral("Sugerencias :"), Panell);
    SuggestionsText->setObjectName(QStringLiteral("SuggestionsText"));
    SuggestionsListbox = new QListWidget(Panell);
    SuggestionsListbox->setObjectName(QStringLiteral("SuggestionsListbox"));
    SuggestionsText->setBuddy(SuggestionsListbox);
    IgnoreButton = BotoColumna(QStringLiteral("IgnoreButton"), QStringLiteral("Ignorar"));
    IgnoreAllButton = BotoColumna(QStringLiteral("IgnoreAllButton"), QStringLiteral("Ignorar Todas"));
    AddButton = BotoColumna(QStringLiteral("AddButton"), QStringLiteral("&Añadir"));
    ChangeButton = BotoColumna(QStringLiteral("ChangeButton"), QStringLiteral("&Cambiar"));
    ChangeAllButton = BotoColumna(QStringLiteral("ChangeAllButton"), QStringLiteral("Cambiar Todas"));
    AutoCorrectButton = BotoColumna(QStringLiteral("AutoCorrectButton"), QStringLiteral("Auto-Corregir"));

    UndoButton = new TM61Boto2Lin(this);
    UndoButton->setObjectName(QStringLiteral("UndoButton"));
    UndoButton->PosaCaption2Lin(QStringLiteral("Deshacer"));
    HelpButton = new TM61BotoF1(this);
    HelpButton->setObjectName(QStringLiteral("HelpButton"));
    OptionsButton = new TM61BotoConfig(this);
    OptionsButton->setObjectName(QStringLiteral("OptionsButton"));
    CancelButton = new TM61BotoSalir(this);
    CancelButton->setObjectName(QStringLiteral("CancelButton"));

    connect(IgnoreButton, &QAbstractButton::clicked, this, [this] { IgnoreButtonClick(); });
    connect(IgnoreAllButton, &QAbstractButton::clicked, this, [this] { IgnoreAllButtonClick(); });
    connect(AddButton, &QAbstractButton::clicked, this, [this] { AddButtonClick(); });
    connect(ChangeButton, &QAbstractButton::clicked, this, [this] { ChangeButtonClick(); });
    connect(ChangeAllButton, &QAbstractButton::clicked, this, [this] { ChangeAllButtonClick(); });
    connect(AutoCorrectButton, &QAbstractButton::clicked, this, [this] { AutoCorrectButtonClick(); });
    connect(UndoButton, &QAbstractButton::clicked, this, [this] { UndoButtonClick(); });
    connect(OptionsButton, &QAbstractButton::clicked, this, [this] { OptionsButtonClick(); });
    connect(CancelButton, &QAbstractButton::clicked, this, [this] { M61BotoSalir1Click(); });
    connect(NotFoundRichEdit, &QTextEdit::textChanged, this, [this] { NotFoundRichEditChange(); });
    // A double click goes through the Change button rather than straight to its handler, so the
    // button's enabled state also decides here.
    connect(SuggestionsListbox, &QListWidget::itemDoubleClicked, this, [this] {
        if (ChangeButton->isEnabled())
            ChangeButton->click();
    });
    SuggestionsListbox->installEventFilter(this);
    // Has to stay last: it translates the controls, sets fonts and focus, and lays out widgets
    // created above.
    FormCreate();
}

TM61Boto2Lin* TM61SPELVF::BotoColumna(const QString& parNom, const QString& parCaption)
{
    auto* boto = new TM61Boto2Lin(Panell);
    boto->setObjectName(parNom);
    // The two-line button draws its caption as it stands: the accelerator's "&" is kept aside.
    boto->setProperty("CaptionAccelerador", parCaption);
    // EsTeclaBoto later reads the mark from the property. "&Cambiar" is drawn as "Cambiar" and
    // answers to C; a caption without a mark, such as "Ignorar", gets no key.
    boto->PosaCaption2Lin(QString(parCaption).remove(u'&'));
    boto->resize(kAmpladaBotoSpelv, kAlcadaBotoSpelv);
    return boto;
}

void TM61SPELVF::FormCreate()
{
    TM61MantGF::FormCreate();
    if (M61GLOB && M61GLOB->Idioma)
        PosaIdioma(*M61GLOB->Idioma, this);
    QFont font(QStringLiteral("VeltronaPR9"));
    font.setPointSize(9);
    setFont(font);
    NotFoundRichEdit->setFont(font);
    CancelButton->setFocus();
    PosaTitol();
    // The service is handed over later, in Inicia, so the remembered size is taken here from
    // whatever service already exists.
    tW23CorrectorOrtografic* servei = CorrectorExistent();
    // Without a service the size asked for is 457 x 340, which the minimum size set in the
    // constructor raises to 457 x 342.
    resize(servei ? servei->AmpladaDialeg : 457, servei ? servei->AlcadaDialeg : 340);
    // Qt holds back resize events for a window not yet shown, so the first layout is done by hand.
    FormResize();
}

// The service is stored first because the size and the title are read from it. With no controller,
// or one that has already finished, SeguentParaula accepts the dialog right here and no word is
// shown.
void TM61SPELVF::Inicia(tW23CorrectorOrtografic* parServei, tM72ControladorCorreccio* parControlador)
{
    fServei = parServei;
    fControlador = parControlador;
    if (fServei)
        resize(fServei->AmpladaDialeg, fServei->AlcadaDialeg);
    PosaTitol();
    ConfiguracioDisponible();
    SeguentParaula();
}

void TM61SPELVF::PosaTitol()
{
    // Without a service the name is empty and the default title ends after its dash.
    const QString nom = fServei ? fServei->DonaNomDiccionariPrincipal() : QString();
    QString titol = TexteSpelv(12540, QStringLiteral(" Ortografía - %s"));
    setWindowTitle(titol.replace(QStringLiteral("%s"), nom));
}

void TM61SPELVF::ConfiguracioDisponible()
{
    ParaulaRepetida = false;
    Desactivada = false;
}

// The step that drives the dialog: it shows the controller's current word or, when none is left,
// closes with accept. fTancant is set before closing and tested first, so the size is stored and
// the dialog accepted a single time even if this is reached again.
void TM61SPELVF::SeguentParaula()
{
    if (!fControlador || fControlador->Acabat()) {
        if (!fTancant) {
            fTancant = true;
            GuardaMida();
            accept();
        }
        return;
    }
    DemanaParaula(fControlador->TextReportat(), fControlador->Actual().Repetida);
}

void TM61SPELVF::MostraContext()
{
    // Filling the editor fires textChanged. While this flag is up NotFoundRichEditChange ignores
    // the signal; otherwise the program's own text would be taken for an edit by the user.
    OmplintContext = true;
    PosaModeParaula(true);
    NotFoundRichEdit->clear();
    // Without a controller the word itself serves as the whole line, at position 0.
    QString linia = ParaulaDubtosa;
    int posicio = 0;
    if (fControlador) {
        const tM72ParaulaErronia& actual = fControlador->Actual();
        linia = fControlador->Linia();
        // For a repetition the column is moved back by the distance between the two words. With
        // Posicio 6, PosicioRepeticio 5 and a word of two letters, the first word starts at 5 - 2
        // = 3, the distance is 6 - 3 = 3, and a column of 6 becomes 3.
        posicio = fControlador->PosicioALinia();
        // A repetition is shown from its first word.
        if (actual.Repetida)
            posicio -= actual.Posicio - (actual.PosicioRepeticio - int(actual.Paraula.size()));
    }
    // fContext is kept because later edits are compared against it; it must describe exactly the
    // text put into the editor below. Its Posicio counts within fContext.Linia, not within the
    // document.
    fContext = ContextParaulaSpel(linia, posicio, ParaulaDubtosa);
    TextAbans = fContext.Abans;
    TextDespres = fContext.Despres;
    TextContext = fContext.Context;
    // The line comes in plain: the last word's colour must not carry over.
    NotFoundRichEdit->setCurrentCharFormat(QTextCharFormat());
    NotFoundRichEdit->setPlainText(fContext.Linia);
    QTextCursor cursor(NotFoundRichEdit->document());
    cursor.setPosition(fContext.Posicio);
    cursor.setPosition(fContext.Posicio + int(ParaulaDubtosa.size()), QTextCursor::KeepAnchor);
    QTextCharFormat format;
    format.setForeground(Qt::red);
    format.setFontWeight(QFont::Bold);
    cursor.mergeCharFormat(format);
    // Dropping the selection leaves the caret just after the marked word. The plain format set
    // below keeps text typed there from turning red and bold.
    cursor.clearSelection();
    NotFoundRichEdit->setTextCursor(cursor);
    NotFoundRichEdit->setCurrentCharFormat(QTextCharFormat());
    OmplintContext = false;
}

// Shows a word and sets up the buttons for it. It is also called again for the same word after the
// options window, so it has to rebuild everything from its arguments and the controller, and any
// edit in progress is discarded.
void TM61SPELVF::DemanaParaula(const QString& parParaula, bool parRepetida)
{
    ParaulaDubtosa = parParaula;
    MostraContext();
    SuggestionsListbox->clear();
    // MostraContext may have refreshed the buttons while the flag still described the previous
    // word, so a change between a repeated and an ordinary word needs another refresh.
    if (parRepetida != ParaulaRepetida) {
        ParaulaRepetida = parRepetida;
        ActivaBotons(true);
    }
    // Set after MostraContext, since leaving edit mode writes its own text into this label.
    NotFoundText->setText(ParaulaRepetida ? TexteSpelv(12541, QStringLiteral("Palabra repetida:"))
                                          : TexteSpelv(12542, QStringLiteral("No está en el diccionario:")));
    UndoButton->setEnabled(PotDesfer());
    // A repeated word has a single entry in the list and does not ask the controller for
    // suggestions; Change then removes the repetition.
    if (ParaulaRepetida) {
        SuggestionsListbox->setEnabled(true);
        SuggestionsListbox->addItem(SuggerimentRepeticioSpel(ParaulaDubtosa));
        SuggestionsListbox->setCurrentRow(0);
        ActivaBotons(true);
        return;
    }
    AddButton->setEnabled(HiHaDiccionariUsuari());
    const QStringList suggeriments = fControlador ? fControlador->Suggest() : QStringList();
    SuggestionsListbox->addItems(suggeriments);
    // With no suggestions there is nothing to change to, so the three change buttons go off.
    // Typing in the line brings them back through ActivaBotons as far as the edit allows.
    const bool llista = !suggeriments.isEmpty();
    SuggestionsListbox->setEnabled(llista);
    ChangeButton->setEnabled(llista);
    ChangeAllButton->setEnabled(llista);
    AutoCorrectButton->setEnabled(llista && HiHaDiccionariUsuari());
    if (llista) {
        SuggestionsListbox->setCurrentRow(0);
    } else {
        // The placeholder is a real row of the list. It is left unselected, and the list disabled,
        // so that SuggerimentSeleccionat does not return it as a replacement.
        SuggestionsListbox->addItem(TexteSpelv(12543, QStringLiteral("(Sin sugerencias)")));
        SuggestionsListbox->setCurrentRow(-1);
    }
}

// Switches between acting on the word (true) and acting on the edited line (false). While editing,
// the Ignore button becomes "undo edit", which matches the last branch of IgnoreButtonClick.
// Nothing happens if the mode is already the one asked for, so a caller that needs the buttons
// refreshed regardless must call ActivaBotons itself.
void TM61SPELVF::PosaModeParaula(bool parActiu)
{
    if (ModeParaula == parActiu)
        return;
    ModeParaula = parActiu;
    if (parActiu) {
        // Cleared before ActivaBotons below, which reads it to decide on Change All and
        // Auto-Correct.
        EstatEdicio = 0;
        NotFoundText->setText(TexteSpelv(12546, QStringLiteral("No está en el diccionario:")));
        IgnoreButton->PosaCaption2Lin(TexteSpelv(12547, QStringLiteral("Ignorar")));
        IgnoreButton->setToolTip(HintSpelv(12547));
    } else {
        NotFoundText->setText(TexteSpelv(12544, QStringLiteral("Texto modificado:")));
        IgnoreButton->PosaCaption2Lin(TexteSpelv(12545, QStringLiteral("Deshacer Edición")));
        IgnoreButton->setToolTip(HintSpelv(12545));
    }
    ActivaBotons(true);
}

bool TM61SPELVF::PotDesfer() const
{
    return fControlador && fControlador->PotDesfer();
}

bool TM61SPELVF::HiHaDiccionariUsuari() const
{
    return fControlador && const_cast<tM72ControladorCorreccio*>(fControlador)->PotAfegir();
}

// Derives the button states from the repetition flag, the mode and EstatEdicio, so those must be
// up to date before the call. A repeated word leaves Ignore and Change, plus Undo and Options; an
// edit of state 2 rules out Change All and Auto-Correct. With false, everything handled here goes
// off, while Cancel and Help are not touched.
void TM61SPELVF::ActivaBotons(bool parActiu)
{
    const bool usuari = parActiu && HiHaDiccionariUsuari();
    NotFoundRichEdit->setEnabled(parActiu && !ParaulaRepetida);
    UndoButton->setEnabled(parActiu && PotDesfer());
    OptionsButton->setEnabled(parActiu);
    const bool llista = parActiu && ModeParaula;
    SuggestionsListbox->setEnabled(llista);
    // Selects the first suggestion when none is selected. The placeholder is recognised by its
    // text, so it must come from the same text number and default as in DemanaParaula.
    if (llista && SuggestionsListbox->count() > 0 && SuggestionsListbox->currentRow() < 0
        && SuggestionsListbox->item(0)->text() != TexteSpelv(12543, QStringLiteral("(Sin sugerencias)")))
        SuggestionsListbox->setCurrentRow(0);
    if (!llista)
        SuggestionsListbox->setCurrentRow(-1);
    IgnoreAllButton->setEnabled(parActiu && !ParaulaRepetida && ModeParaula);
    IgnoreButton->setEnabled(parActiu);
    ChangeAllButton->setEnabled(parActiu && !ParaulaRepetida && EstatEdicio != 2);
    ChangeButton->setEnabled(parActiu);
    AddButton->setEnabled(usuari && !ParaulaRepetida && ModeParaula);
    AutoCorrectButton->setEnabled(usuari && !ParaulaRepetida && EstatEdicio != 2);
}

// Follows the user's typing. State 0 means the line is as first shown, 1 that the typed text
// replaces the word, and 2 that it replaces the line, as ChangeButtonClick uses them.
void TM61SPELVF::NotFoundRichEditChange()
{
    if (OmplintContext)
        return;
    const int anterior = EstatEdicio;
    // Runs on each user change, even if the state stays the same, because TextEditat, which the
    // change buttons send, is obtained here.
    const int estat = EstatEdicioSpel(NotFoundRichEdit->toPlainText(), fContext, TextEditat);
    EstatEdicio = estat;
    if (estat == anterior)
        return;
    if (estat != 0) {
        PosaModeParaula(false);
        // Needed when going from state 1 to 2 or back: the mode is already "editing", so
        // PosaModeParaula returns early and would leave Change All and Auto-Correct as they were.
        ActivaBotons(true);
        return;
    }
    // Back to the line as first shown: the word and its suggestions again.
    const QTextCursor abans = NotFoundRichEdit->textCursor();
    // MostraContext rewrites the text and moves the caret, so the selection is noted first and put
    // back afterwards, limited to the length of the text. This lets the user go on typing where
    // they were.
    const int inici = abans.selectionStart();
    const int llargada = abans.selectionEnd() - abans.selectionStart();
    MostraContext();
    QTextCursor cursor(NotFoundRichEdit->document());
    cursor.setPosition(std::min(inici, int(NotFoundRichEdit->toPlainText().size())));
    cursor.setPosition(std::min(inici + llargada, int(NotFoundRichEdit->toPlainText().size())), QTextCursor::KeepAnchor);
    NotFoundRichEdit->setTextCursor(cursor);
}

// Empty when nothing is selected or the list is disabled; the change handlers take that as a sign
// to look at the edited text instead.
QString TM61SPELVF::SuggerimentSeleccionat() const
{
    const QListWidgetItem* item = SuggestionsListbox->currentItem();
    return item && SuggestionsListbox->isEnabled() ? item->text() : QString();
}

// Common path for the controller commands. The check comes first, so the commands passed in can
// use fControlador without testing it, and a finished controller receives no more of them.
void TM61SPELVF::Executa(const std::function<void()>& parComanda)
{
    if (!fControlador || fControlador->Acabat())
        return;
    parComanda();
    SeguentParaula();
}

// One button with three meanings: skip the repetition, skip the word, or throw away the edit. The
// last redraws the same word and does not advance.
void TM61SPELVF::IgnoreButtonClick()
{
    if (ParaulaRepetida)
        Executa([this] { fControlador->RepeatIgnore(); });
    else if (ModeParaula)
        Executa([this] { fControlador->Ignore(); });
    else
        MostraContext();
}

void TM61SPELVF::IgnoreAllButtonClick()
{
    Executa([this] { fControlador->IgnoreAll(); });
}

void TM61SPELVF::AddButtonClick()
{
    Executa([this] { fControlador->Add(); });
}

void TM61SPELVF::ChangeButtonClick()
{
    if (ParaulaRepetida) {
        Executa([this] { fControlador->RepeatDelete(); });
        return;
    }
    // A selected suggestion counts only in word mode; after an edit the typed text is used, as a
    // word in state 1 or as a whole line in state 2. If neither applies, no command is sent and
    // the same word stays on show.
    const QString suggeriment = SuggerimentSeleccionat();
    if (ModeParaula && !suggeriment.isEmpty())
        Executa([this, suggeriment] { fControlador->Change(suggeriment); });
    else if (EstatEdicio == 1)
        Executa([this, nou = TextEditat] { fControlador->Change(nou); });
    else if (EstatEdicio == 2)
        Executa([this, nou = TextEditat] { fControlador->ChangeLine(nou); });
}

// There is no case for state 2: a rewritten line cannot be applied to other occurrences, and
// ActivaBotons turns the button off for it.
void TM61SPELVF::ChangeAllButtonClick()
{
    const QString suggeriment = SuggerimentSeleccionat();
    if (ModeParaula && !suggeriment.isEmpty())
        Executa([this, suggeriment] { fControlador->ChangeAll(suggeriment); });
    else if (EstatEdicio == 1)
        Executa([this, nou = TextEditat] { fControlador->ChangeAll(nou); });
}

void TM61SPELVF::AutoCorrectButtonClick()
{
    const QString suggeriment = SuggerimentSeleccionat();
    if (ModeParaula && !suggeriment.isEmpty())
        Executa([this, suggeriment] { fControlador->AutoCorrect(suggeriment); });
    else if (EstatEdicio == 1)
        Executa([this, nou = TextEditat] { fControlador->AutoCorrect(nou); });
}

void TM61SPELVF::UndoButtonClick()
{
    // The controller steps back, and Executa then shows whichever word it reports as current.
    Executa([this] { fControlador->Undo(); });
}

void TM61SPELVF::OptionsButtonClick()
{
    if (!fServei)
        return;
    fServei->MostraConfiguracio();
    // Back from the configuration window the dialog is the active one again (its activation
    // may still be on its way).
    QCoreApplication::processEvents();
    // Opening the configuration window may have deactivated this one and switched its buttons off
    // in event(). They are restored below without waiting for an activation event.
    Desactivada = false;
    // The language or the options may have changed, so the same word is asked for again to get
    // fresh suggestions.
    if (fControlador && !fControlador->Acabat())
        DemanaParaula(ParaulaDubtosa, ParaulaRepetida);
    ActivaBotons(true);
    // The main dictionary named in the title may be a different one now.
    PosaTitol();
}

// Leaves the current size in the service, where FormCreate and Inicia pick it up the next time.
void TM61SPELVF::GuardaMida()
{
    if (tW23CorrectorOrtografic* servei = fServei ? fServei : CorrectorExistent()) {
        servei->AmpladaDialeg = width();
        servei->AlcadaDialeg = height();
    }
}

// Ends the correction early. fTancant goes up before anything else, so a close event caused by
// reject does not cancel the controller a second time.
void TM61SPELVF::M61BotoSalir1Click()
{
    if (fTancant)
        return;
    fTancant = true;
    fCancelada = true;
    if (fControlador)
        fControlador->Cancel();
    GuardaMida();
    reject();
}

// Covers closing the window by other means than the buttons. If one of them has already ended the
// dialog, just the base class handling is left.
void TM61SPELVF::closeEvent(QCloseEvent* parEvent)
{
    if (!fTancant) {
        fTancant = true;
        fCancelada = true;
        if (fControlador)
            fControlador->Cancel();
        GuardaMida();
    }
    TM61MantGF::closeEvent(parEvent);
}

// Compares the letter after "&" with the key, ignoring case. For letters the Qt key code equals
// the capital's character code, so Key_C gives "C" and matches "&Cambiar". A caption with no mark,
// or with the mark at its end, matches nothing.
bool TM61SPELVF::EsTeclaBoto(const TM61Boto2Lin* parBoto, int parTecla)
{
    const QString caption = parBoto->property("CaptionAccelerador").toString();
    const qsizetype amp = caption.indexOf(u'&');
    if (amp < 0 || amp + 1 >= caption.size())
        return false;
    const QString accelerador = caption.mid(amp + 1, 1).toUpper();
    const QString tecla = QString(QChar(parTecla)).toUpper();
    return accelerador == tecla;
}

void TM61SPELVF::keyPressEvent(QKeyEvent* parEvent)
{
    // Escape presses Cancel, so the controller is cancelled and the size stored just as with the
    // mouse.
    if (parEvent->key() == Qt::Key_Escape) {
        CancelButton->click();
        parEvent->accept();
        return;
    }
    // The accelerators go with Alt or, outside the line being edited, alone.
    const bool lliure = (parEvent->modifiers() & Qt::AltModifier) || QApplication::focusWidget() != NotFoundRichEdit;
    if (lliure)
        for (TM61Boto2Lin* boto : {IgnoreButton, IgnoreAllButton, AddButton, ChangeButton, ChangeAllButton, AutoCorrectButton})
            if (boto->isEnabled() && EsTeclaBoto(boto, parEvent->key())) {
                // Accepted before the click, because the click may already show the next word or
                // close the dialog.
                parEvent->accept();
                boto->click();
                return;
            }
    TM61MantGF::keyPressEvent(parEvent);
}

bool TM61SPELVF::eventFilter(QObject* parObjecte, QEvent* parEvent)
{
    if (parObjecte == SuggestionsListbox && parEvent->type() == QEvent::KeyPress) {
        const int tecla = static_cast<QKeyEvent*>(parEvent)->key();
        // Enter in the list applies the selected suggestion. Returning true keeps the list from
        // handling the key as well; with Change disabled the key takes its normal course.
        if ((tecla == Qt::Key_Return || tecla == Qt::Key_Enter) && ChangeButton->isEnabled()) {
            ChangeButton->click();
            return true;
        }
    }
    return TM61MantGF::eventFilter(parObjecte, parEvent);
}

bool TM61SPELVF::event(QEvent* parEvent)
{
    // Buttons are off while another window is active. A window that is hidden or already closing
    // is left out.
    if (parEvent->type() == QEvent::WindowDeactivate && isVisible() && !fTancant) {
        Desactivada = true;
        ActivaBotons(false);
    } else if (parEvent->type() == QEvent::WindowActivate) {
        // Buttons are refreshed just after a recorded deactivation. The first activation must not
        // do it, or it would override the states DemanaParaula has set, such as Change being off
        // for a word without suggestions.
        if (Desactivada) {
            Desactivada = false;
            ActivaBotons(true);
        }
        setProperty("HelpContext", kContextAjudaSpelv);
    }
    return TM61MantGF::event(parEvent);
}

void TM61SPELVF::resizeEvent(QResizeEvent* parEvent)
{
    TM61MantGF::resizeEvent(parEvent);
    FormResize();
}

void TM61SPELVF::FormResize()
{
    const bool temaPrograma = TemesActiusPrograma();
    const int amplada = width() - (temaPrograma ? 6 : (TemesActius() ? 8 : 10));
    // Leaves room at the bottom for the row of buttons that ColocaBotons places.
    const int alcada = height() - CancelButton->height() - 7;
    if (temaPrograma) {
        Panell->move(7, 6);
        Requadre->move(4, 3);
    } else {
        Panell->move(8, 5);
        Requadre->move(5, 2);
    }
    Requadre->resize(amplada, alcada);
    Panell->resize(amplada - 8, alcada - 8);
    // The button column hangs from the right edge. With the program's theme and a width of 457,
    // the frame is 451 wide, the panel 443, and the column starts at 443 - 15 - 102 = 326.
    const int columna = Panell->width() - 15 - kAmpladaBotoSpelv;
    const int y0 = 26;
    TM61Boto2Lin* botons[] = {IgnoreButton, IgnoreAllButton, AddButton, ChangeButton, ChangeAllButton, AutoCorrectButton};
    // Buttons are 38 apart, with 8 more from the third on to set the two Ignore buttons apart:
    // tops at 26, 64, 110, 148, 186 and 224.
    for (int i = 0; i < 6; ++i)
        botons[i]->setGeometry(columna, y0 + i * (kAlcadaBotoSpelv + 4) + (i >= 2 ? 8 : 0), kAmpladaBotoSpelv,
                               kAlcadaBotoSpelv);
    // The text area takes what is left of the column, 326 - 25 = 301 in the same example, and does
    // not go below 80.
    const int ample = std::max(80, columna - 17 - 8);
    NotFoundText->setGeometry(8, 6, ample, 18);
    NotFoundRichEdit->setGeometry(8, y0, ample, 72);
    SuggestionsText->setGeometry(8, y0 + 80, ample, 18);
    const int llista = y0 + 100;
    // The list takes the remaining height, with a floor of 40 so that it does not get a negative
    // size in a low panel.
    SuggestionsListbox->setGeometry(8, llista, ample, std::max(40, Panell->height() - 15 - llista));
    ColocaBotons({CancelButton, HelpButton, nullptr, nullptr, UndoButton, OptionsButton});
}
