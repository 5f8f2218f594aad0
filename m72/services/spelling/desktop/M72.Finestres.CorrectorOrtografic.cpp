/*
 * Walks the user through the unknown or repeated words that a correction controller reports, one
 * at a time, and sends the chosen action back to it. Inicia comes first, since it supplies the
 * service and the controller that the rest works on. The correction and undo buttons run through
 * Executa, which then has MostraParaula show the next word or, at the end of the text, close the
 * dialog. FRepeated switches the same buttons between the unknown-word and the repeated-word case.
 * Leaving early cancels the controller and sets fCancelada.
 */
#include "M72.Finestres.CorrectorOrtografic.h"

#include "M72.Defs.CorrectorOrtografic.h"
#include "M72.Finestres.CorrectorOrtografic.Configuracio.h"
#include "CorrectorTexts.h"
#include "M72.GLOB.h"
#include "WindowOpening.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QListWidget>
#include <QTextEdit>

namespace {

constexpr int cHelpDialegDialeg = 27010, cHelpLinia = 27011, cHelpSuggeriments = 27012;
// Longest line shown in full, in characters: one of 200 is kept, one of 201 is replaced by the
// word alone.
constexpr int cLongitudMaximaLinia = 200;

// The upper-case letter after "&" in a caption; none without one.
QChar tecla(const QString& parCaption)
{
    // Only the first "&" counts: "Ig&norar" gives N and "&Ignorar Todas" gives I. The size test
    // covers an "&" that ends the caption, where there is no letter to read.
    const qsizetype i = parCaption.indexOf(u'&');
    return i >= 0 && i + 1 < parCaption.size() ? parCaption.at(i + 1).toUpper() : QChar();
}

// A two-line button shows its caption without the "&"; the letter it marks stays the button's key.
void posaCaption(tM72Boto2Lin* parBoto, const QString& parCaption)
{
    // The letter is taken from the caption before the "&" is removed. The property is what
    // eventFilter compares with a typed key, so a caption changed without going through here would
    // leave the old key in force.
    parBoto->setProperty("TeclaCorrector", QString(tecla(parCaption)));
    parBoto->PosaCaption2Lin(QString(parCaption).remove(u'&'));
}

}  // namespace

TM72FinestraCorrectorOrtografic::TM72FinestraCorrectorOrtografic(QWidget* aOwner, int parNumFinestra,
                                                                 const tM72Opcions& parOpcions)
    : TM72TRAREspecialF(aOwner, parNumFinestra, parOpcions)
{
    setObjectName(QStringLiteral("M72FinestraCorrectorOrtografic"));
    NotFoundText = new tM72Label(this);
    NotFoundText->setObjectName(QStringLiteral("NotFoundText"));
    NotFoundRichEdit = new QTextEdit(this);
    NotFoundRichEdit->setObjectName(QStringLiteral("NotFoundRichEdit"));
    NotFoundRichEdit->setReadOnly(true);
    // Without focus the text box cannot take the keyboard away from the suggestion list, whose
    // event filter handles the letter keys and Return.
    NotFoundRichEdit->setFocusPolicy(Qt::NoFocus);
    NotFoundRichEdit->setProperty("HelpContext", cHelpLinia);
    SuggestionsText = new tM72Label(this);
    SuggestionsText->setObjectName(QStringLiteral("SuggestionsText"));
    SuggestionsListBox = new QListWidget(this);
    SuggestionsListBox->setObjectName(QStringLiteral("SuggestionsListBox"));
    SuggestionsListBox->setProperty("HelpContext", cHelpSuggeriments);
    SuggestionsText->setBuddy(SuggestionsListBox);
    auto boto = [this](const char* parNom) {
        auto* b = new tM72Boto2Lin(this);
        b->setObjectName(QString::fromLatin1(parNom));
        return b;
    };
    IgnoreButton = boto("IgnoreButton");
    IgnoreAllButton = boto("IgnoreAllButton");
    AddButton = boto("AddButton");
    ChangeButton = boto("ChangeButton");
    ChangeAllButton = boto("ChangeAllButton");
    AutoCorrectButton = boto("AutoCorrectButton");
    SuggestionsListBox->installEventFilter(this);

    connect(IgnoreButton, &QAbstractButton::clicked, this, [this] {
        // FRepeated is read when the button is clicked, so one connection serves both cases.
        Executa([this] { FRepeated ? fControlador->RepeatIgnore() : fControlador->Ignore(); });
    });
    connect(IgnoreAllButton, &QAbstractButton::clicked, this, [this] { Executa([this] { fControlador->IgnoreAll(); }); });
    connect(AddButton, &QAbstractButton::clicked, this, [this] { Executa([this] { fControlador->Add(); }); });
    connect(ChangeButton, &QAbstractButton::clicked, this, [this] {
        if (FRepeated)
            Executa([this] { fControlador->RepeatDelete(); });
        else if (!Seleccionada().isEmpty())
            Executa([this, s = Seleccionada()] { fControlador->Change(s); });
    });
    connect(ChangeAllButton, &QAbstractButton::clicked, this, [this] {
        if (!Seleccionada().isEmpty())
            Executa([this, s = Seleccionada()] { fControlador->ChangeAll(s); });
    });
    connect(AutoCorrectButton, &QAbstractButton::clicked, this, [this] {
        if (!Seleccionada().isEmpty())
            Executa([this, s = Seleccionada()] { fControlador->AutoCorrect(s); });
    });
    connect(SuggestionsListBox, &QListWidget::itemDoubleClicked, this, [this] {
        // A double click goes through the button, so it obeys the same enabled state and the same
        // repeated-word case as a click on Change.
        if (ChangeButton->isEnabled())
            ChangeButton->click();
    });
    connect(Boto2LinA, &QAbstractButton::clicked, this, [this] { Executa([this] { fControlador->Undo(); }); });
    connect(Boto2LinB, &QAbstractButton::clicked, this, [this] {
        // Options: the configuration dialog, then the same word again with its new settings.
        if (!fServei)
            return;
        tM72MotorOrtografic* motor = fServei->DonaMotor();
        if (!motor)
            return;
        ObreConfiguracioCorrector(*fServei, motor);
        // The word is rebuilt only if this window is still visible once the configuration dialog
        // returns. The title is set again because the active language may have changed there.
        if (isVisible()) {
            MostraParaula();
            setWindowTitle(TextCorrector(3520, QStringLiteral("Ortografía: %1")).arg(fServei->NomIdiomaActiu()));
        }
    });
    // Existing connections from this button to this object are dropped first; otherwise one click
    // would run them as well as Accepta. The same holds for BotoESC and Cancela below.
    disconnect(BotoINT, &QAbstractButton::clicked, this, nullptr);
    connect(BotoINT, &QAbstractButton::clicked, this, &TM72FinestraCorrectorOrtografic::Accepta);
    disconnect(BotoESC, &QAbstractButton::clicked, this, nullptr);
    connect(BotoESC, &QAbstractButton::clicked, this, &TM72FinestraCorrectorOrtografic::Cancela);
}

void TM72FinestraCorrectorOrtografic::FormCreate()
{
    TM72TRAREspecialF::FormCreate();
    setProperty("HelpContext", cHelpDialegDialeg);
    Requadre->hide();
    Titol->hide();
    SuggestionsText->setText(TextCorrector(3535, QStringLiteral("Sugerencias:")));
    const QList<QPair<tM72Boto2Lin*, int>> botons{{IgnoreButton, 3527}, {IgnoreAllButton, 3528}, {AddButton, 3529},
                                                   {ChangeButton, 3530}, {ChangeAllButton, 3531}, {AutoCorrectButton, 3532}};
    // This list and botons are matched by index, so a button added to one needs its default
    // caption at the same place in the other.
    const QStringList defectes{QStringLiteral("Ig&norar"), QStringLiteral("&Ignorar Todas"), QStringLiteral("Añadir"),
                               QStringLiteral("&Cambiar"), QStringLiteral("Cambiar &Todas"), QStringLiteral("Auto-C&orregir")};
    for (int i = 0; i < botons.size(); ++i) {
        posaCaption(botons[i].first, TextCorrector(botons[i].second, defectes[i]));
        botons[i].first->setToolTip(HintCorrector(botons[i].second));
    }
    posaCaption(Boto2LinA, TextCorrector(3533, QStringLiteral("Deshacer")));
    posaCaption(Boto2LinB, TextCorrector(3534, QStringLiteral("Opciones")));
}

// Both pointers are stored before MostraParaula, which reads them. parServei must not be null, and
// the window keeps using both objects without owning them here. If the text has no word to report,
// MostraParaula already closes the dialog from this call.
void TM72FinestraCorrectorOrtografic::Inicia(TM72CorrectorOrtografic* parServei, tM72ControladorCorreccio* parControlador)
{
    fServei = parServei;
    fControlador = parControlador;
    setWindowTitle(TextCorrector(3520, QStringLiteral("Ortografía: %1")).arg(parServei->NomIdiomaActiu()));
    resize(parServei->WidthFinestraCorrector, parServei->HeightFinestraCorrector);
    // A negative coordinate means there is no position to restore, and the window then stays where
    // it is.
    if (tM72MotorOrtografic* motor = parServei->FAddictSpell(); motor && motor->DialogX >= 0 && motor->DialogY >= 0)
        move(motor->DialogX, motor->DialogY);
    MostraParaula();
    SuggestionsListBox->setFocus();
}

void TM72FinestraCorrectorOrtografic::resizeEvent(QResizeEvent* event)
{
    // The base class goes first because the list height below is measured from BotoESC. With a
    // width of 500, dreta is 488, the text column is 488 - 128 - 10 - 12 = 338 wide and the
    // buttons start at x = 360.
    TM72TRAREspecialF::resizeEvent(event);
    const int dreta = width() - 12;
    const int ampleBotons = 128;
    const int esquerra = 12;
    const int ampleText = dreta - ampleBotons - 10 - esquerra;
    NotFoundText->setGeometry(esquerra, 8, ampleText, 18);
    NotFoundRichEdit->setGeometry(esquerra, 28, ampleText, 52);
    SuggestionsText->setGeometry(esquerra, 88, ampleText, 18);
    const int baix = BotoESC->y() - 10;
    SuggestionsListBox->setGeometry(esquerra, 108, ampleText, qMax(40, baix - 108));
    int y = 28;
    for (tM72Boto2Lin* b : {IgnoreButton, IgnoreAllButton, AddButton, ChangeButton, ChangeAllButton, AutoCorrectButton}) {
        b->setGeometry(dreta - ampleBotons, y, ampleBotons, 32);
        y += 36;
    }
}

// Rebuilds the whole display from the controller's current word, without advancing it, so it can
// be called again for the same word, as the options button does.
void TM72FinestraCorrectorOrtografic::MostraParaula()
{
    if (!fControlador)
        return;
    // fTancant is set before done so that closeEvent does not treat this as an early exit.
    // fCancelada is left alone here, which tells a finished check from one ended by Accepta, since
    // both return mr::Ok.
    if (fControlador->Acabat()) {
        // The end of the text: the service tells the user.
        GuardaMida();
        fTancant = true;
        done(mr::Ok);
        return;
    }
    FSettingUpWord = true;
    const tM72ParaulaErronia& actual = fControlador->Actual();
    FWord = actual.Paraula;
    if (!fShowingNotFound) {
        fShowingNotFound = true;
        NotFoundText->setText(TextCorrector(3526, QStringLiteral("No se encuentra en el diccionario:")));
        posaCaption(IgnoreButton, TextCorrector(3527, QStringLiteral("Ig&norar")));
        IgnoreButton->setToolTip(HintCorrector(3527));
    }
    // The word in its line; a line that does not hold it there, or a very long one, is the word alone.
    QString linia = fControlador->Linia();
    while (!linia.isEmpty() && linia.back().isSpace())
        linia.chop(1);
    int posicio = fControlador->PosicioALinia();
    // The reported position is checked against the line and corrected by one if needed. For "caza"
    // in "la caza roja", position 4 reads "aza " and fails, 3 matches and is used. Failing that, a
    // single occurrence anywhere in the line is taken; with several, the right one cannot be told.
    if (linia.mid(posicio, FWord.size()) != FWord) {
        if (posicio > 0 && linia.mid(posicio - 1, FWord.size()) == FWord)
            --posicio;
        else if (linia.count(FWord) == 1)
            posicio = int(linia.indexOf(FWord));
        else {
            linia = FWord;
            posicio = 0;
        }
    }
    if (linia.size() > cLongitudMaximaLinia) {
        linia = FWord;
        posicio = 0;
    }
    linia.remove(QChar(2)).remove(QChar(3));
    FLine = linia;
    FLineStart = linia.left(posicio);
    FLineEnd = linia.mid(posicio + FWord.size());
    NotFoundRichEdit->clear();
    QTextCursor cursor(NotFoundRichEdit->document());
    cursor.insertText(FLineStart);
    QTextCharFormat marca;
    marca.setForeground(Qt::red);
    marca.setFontWeight(QFont::Bold);
    cursor.insertText(FWord, marca);
    // The empty format ends the red bold of the word; without it the rest of the line would be
    // inserted in the same style.
    cursor.insertText(FLineEnd, QTextCharFormat());
    NotFoundRichEdit->setTextCursor(cursor);

    SuggestionsListBox->clear();
    // The label changes only when the kind of word differs from the previous one, and FRepeated
    // must be up to date before the list is filled and Habilita runs.
    if (actual.Repetida != FRepeated) {
        FRepeated = actual.Repetida;
        NotFoundText->setText(FRepeated ? TextCorrector(3521, QStringLiteral("Palabra repetida:"))
                                        : TextCorrector(3522, QStringLiteral("No se encuentra en el diccionario:")));
    }
    if (FRepeated) {
        const QString reportat = fControlador->TextReportat();
        // Half of the reported text is one copy of the word: "que que" has 7 characters, 7 / 2
        // gives 3, and the first 3 are "que".
        SuggestionsListBox->addItem(reportat.left(reportat.size() / 2));
        SuggestionsListBox->setEnabled(true);
        SuggestionsListBox->setCurrentRow(0);
    } else {
        const QStringList suggeriments = fControlador->Suggest();
        if (suggeriments.isEmpty()) {
            SuggestionsListBox->addItem(TextCorrector(3523, QStringLiteral("(Sin sugerencias)")));
            // Disabling the list marks its single row as a message. Seleccionada returns an empty
            // string for a disabled list, so the message can never be used as a replacement.
            SuggestionsListBox->setEnabled(false);
            SuggestionsListBox->setCurrentRow(-1);
            SuggestionsListBox->clearSelection();
        } else {
            SuggestionsListBox->addItems(suggeriments);
            SuggestionsListBox->setEnabled(true);
            SuggestionsListBox->setCurrentRow(0);
        }
    }
    FSettingUpWord = false;
    // Comes last because the button states depend on FWord, FRepeated and the list's enabled
    // state, all set above.
    Habilita();
}

void TM72FinestraCorrectorOrtografic::Habilita()
{
    // While the window is inactive, or with no word left, the commands are off. The null test
    // comes before the calls on fControlador, and the later uses rely on actiu to short-circuit
    // them.
    const bool actiu = !FDeactivated && fControlador && !fControlador->Acabat();
    const bool paraula = actiu && !FWord.isEmpty();
    const bool usuari = actiu && fControlador->PotAfegir();
    const bool llista = SuggestionsListBox->isEnabled() && !FRepeated ? SuggestionsListBox->count() > 0 : FRepeated;
    IgnoreButton->setEnabled(actiu);
    IgnoreAllButton->setEnabled(actiu && !FRepeated && paraula);
    // For a repeated word Change stays available because it deletes the repetition; the other word
    // commands except Ignore are off. Add and AutoCorrect also need PotAfegir.
    ChangeButton->setEnabled(actiu && (FRepeated || SuggestionsListBox->isEnabled()));
    ChangeAllButton->setEnabled(actiu && !FRepeated && SuggestionsListBox->isEnabled());
    AddButton->setEnabled(usuari && !FRepeated && paraula);
    AutoCorrectButton->setEnabled(usuari && !FRepeated && SuggestionsListBox->isEnabled());
    Boto2LinA->setEnabled(actiu && fControlador->PotDesfer());
    Boto2LinB->setEnabled(actiu);
    NotFoundRichEdit->setEnabled(!FRepeated);
    Q_UNUSED(llista);
}

void TM72FinestraCorrectorOrtografic::fPreparaSetPosicio(tModificacionsAFerAControls& m)
{
    // The base class fills in its settings first, and the lines below override them; in the other
    // order the base could undo these changes.
    TM72TRAREspecialF::fPreparaSetPosicio(m);
    for (auto b : {tBoto2LinC, tBoto2LinD, tBotoF2, tBotoF4, tBotoANT, tBotoSIG, tBotoINS, tBotoSUP, tBotoINI,
                   tBotoFIN, tBotoConfig})
        m[b].pVisible = false;
    // F3 is disabled here; at this width it would sit over the undo button.
    m[tBotoF3].pEnabled = false;
    m[tBotoF3].pVisible = false;
    m[tBoto2LinA].pVisible = true;
    m[tBoto2LinB].pVisible = true;
}

void TM72FinestraCorrectorOrtografic::Executa(const std::function<void()>& parComanda)
{
    // Once the text is finished no further command may reach the controller. After a command
    // MostraParaula is what notices that the end has been reached.
    if (!fControlador || fControlador->Acabat())
        return;
    parComanda();
    MostraParaula();
}

QString TM72FinestraCorrectorOrtografic::Seleccionada() const
{
    const QListWidgetItem* item = SuggestionsListBox->isEnabled() ? SuggestionsListBox->currentItem() : nullptr;
    return item ? item->text() : QString();
}

void TM72FinestraCorrectorOrtografic::GuardaMida()
{
    if (fServei) {
        fServei->WidthFinestraCorrector = width();
        fServei->HeightFinestraCorrector = height();
    }
}

void TM72FinestraCorrectorOrtografic::Accepta()
{
    // The controller is cancelled before the dialog closes, so the check stops here even though
    // the result is mr::Ok; fCancelada records that the end was not reached.
    if (fControlador)
        fControlador->Cancel();
    GuardaMida();
    fCancelada = true;
    fTancant = true;
    done(mr::Ok);
}

void TM72FinestraCorrectorOrtografic::Cancela()
{
    // The words added during this check are not saved.
    if (fServei && fServei->FAddictSpell())
        if (tM72DiccionariUsuari* usuari = fServei->FAddictSpell()->DiccionariUsuariActiu())
            usuari->Modificat = false;
    // Unlike Accepta, this path does not call GuardaMida, so a new window size is not kept after
    // ESC.
    if (fControlador)
        fControlador->Cancel();
    fCancelada = true;
    fTancant = true;
    done(mr::Cancel);
}

void TM72FinestraCorrectorOrtografic::closeEvent(QCloseEvent* event)
{
    // True only when the window is closed by some other way than Accepta, Cancela or the end of
    // the text; those have already settled the outcome. Closing it this way cancels the check and
    // keeps the size.
    if (!fTancant) {
        if (fControlador)
            fControlador->Cancel();
        GuardaMida();
        fCancelada = true;
    }
    TM72TRAREspecialF::closeEvent(event);
}

void TM72FinestraCorrectorOrtografic::changeEvent(QEvent* event)
{
    TM72TRAREspecialF::changeEvent(event);
    if (event->type() == QEvent::ActivationChange && fControlador) {
        // Another window in front turns the commands off, and coming back turns them on again
        // through Habilita. Before Inicia has supplied a controller there is nothing to update.
        FDeactivated = !isActiveWindow();
        Habilita();
    }
}

bool TM72FinestraCorrectorOrtografic::eventFilter(QObject* parObjecte, QEvent* event)
{
    if (parObjecte == SuggestionsListBox && event->type() == QEvent::KeyPress) {
        auto* tecleig = static_cast<QKeyEvent*>(event);
        if ((tecleig->key() == Qt::Key_Return || tecleig->key() == Qt::Key_Enter) && tecleig->modifiers() == Qt::NoModifier) {
            if (ChangeButton->isEnabled())
                ChangeButton->click();
            // The key is consumed even when Change is disabled, so that Return does not go on to
            // trigger something else in the dialog.
            return true;
        }
        // Plain letters act as button keys without Alt: "n" becomes N and clicks Ignore. Shift is
        // allowed, Ctrl and Alt combinations pass on. A letter that matches no enabled button also
        // passes on, so the list can still use it for its own keyboard search.
        if (!(tecleig->modifiers() & (Qt::ControlModifier | Qt::AltModifier)) && !tecleig->text().isEmpty()) {
            const QChar lletra = tecleig->text().at(0).toUpper();
            for (tM72Boto2Lin* b : {static_cast<tM72Boto2Lin*>(Boto2LinA), IgnoreButton, IgnoreAllButton, AddButton,
                                    ChangeButton, ChangeAllButton, AutoCorrectButton})
                if (b->isEnabled() && b->property("TeclaCorrector").toString() == QString(lletra)) {
                    b->click();
                    return true;
                }
        }
    }
    return TM72TRAREspecialF::eventFilter(parObjecte, event);
}
