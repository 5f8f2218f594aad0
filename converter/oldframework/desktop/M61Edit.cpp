/*
 * Implements a single-line typed edit on QLineEdit, together with the tab-order, colour and
 * main-window message helpers it relies on. A key press passes first through the window-level
 * handling, then through the exit, mask and calendar keys; typed characters are worked out on a
 * TM61EstatEdit snapshot by the rule functions and put back with AplicaEstat. Enter and Backspace
 * only move the focus: the value is checked with OnValida and laid out again in focusOutEvent,
 * however the focus left. MostraCursor works out the block caret that paintEvent later draws, so
 * code that moves the cursor or changes the overwrite mode has to call it afterwards. The
 * overwrite mode is one static flag for all edits.
 */
#include "M61Edit.h"

#include "M61BOTO.h"
#include "M61VGLOB.h"
#include "M72.Defs.Constants.Colors.h"
#include "WindowPlacement.h"
#include "WindowRoutines.h"

#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QPainter>
#include <QRadioButton>
#include <QStyle>
#include <QTimer>
#include <QToolButton>

bool TM61Edit::ModeSobreescriure = false;
std::function<void(TM61Edit*)> TM61Edit::OnObreCalculadora;
std::function<void(TM61Edit*)> TM61Edit::OnObreCalendari;

TM61MissatgeEvent::TM61MissatgeEvent(int parMissatge, qintptr parParametre)
    : QEvent(Tipus()), Missatge(parMissatge), Parametre(parParametre)
{
}

QEvent::Type TM61MissatgeEvent::Tipus()
{
    // registerEventType hands out a new number at each call, so the static keeps the first one.
    // Without it, two events of this class would have different types and a receiver comparing
    // with Tipus() would miss them.
    static const QEvent::Type tipus = QEvent::Type(QEvent::registerEventType());
    return tipus;
}

void PostaMissatgePrincipalM61(int parMissatge, qintptr parParametre)
{
    // The event queue takes ownership of the event and deletes it after delivery, and the call
    // returns before the window has reacted. With no main window the message is dropped and the
    // caller is not told.
    if (QWidget* principal = FinestraPrincipalM61())
        QCoreApplication::postEvent(principal, new TM61MissatgeEvent(parMissatge, parParametre));
}

QRect RectangleExclusiu(int parEsquerra, int parDalt, int parDreta, int parBaix)
{
    // A 1-pixel drawRect paints one pixel more than the QRect's width and height, and a QRect
    // built from two points includes both. For (0, 0, 10, 10) the corners are (0, 0) and (8, 8), a
    // width of 9, so pixels 0 to 9 are painted and 10 stays outside.
    return QRect(QPoint(parEsquerra, parDalt), QPoint(parDreta - 2, parBaix - 2));
}

QColor DonaColorVoraControls()
{
    return TemesActius() ? ColorDeBGR(0xC56A31) : ColorDeBGR(0x800000);
}

static QColor ColorGlobal(qint32 parValor, QPalette::ColorRole parSistema)
{
    // Negative values are the system's colours.
    return parValor < 0 ? QApplication::palette().color(parSistema) : ColorDeBGR(quint32(parValor));
}

QColor ColorFonsEdicioM61()
{
    // Without the global module the edit falls back to fixed white, and its text to black, rather
    // than to the palette.
    return M61GLOB ? ColorGlobal(M61GLOB->ColorFonsCamp, QPalette::Base) : QColor(Qt::white);
}

QColor ColorTextEdicioM61()
{
    return M61GLOB ? ColorGlobal(M61GLOB->ColorTextCamp, QPalette::Text) : QColor(Qt::black);
}

QColor ColorFonsDesactivatM61()
{
    return QApplication::palette().color(QPalette::Disabled, QPalette::Window);
}

QColor ColorTextDesactivatM61()
{
    return QColor(0x6D, 0x6D, 0x6D);
}

QFont FontEdicioM61()
{
    QFont font;
    // The size is taken only together with a family; with no module or an empty family the
    // application's default font is returned unchanged.
    if (M61GLOB && !M61GLOB->FontEdicio.isEmpty()) {
        font.setFamily(M61GLOB->FontEdicio);
        font.setPointSize(M61GLOB->MidaFontEdicio);
    }
    return font;
}

QList<QWidget*> OrdreTabulacioM61(QWidget* parPare)
{
    QList<QWidget*> ordre;
    // The focus chain is a ring through the whole window, so the walk ends when it comes back to
    // parPare, and controls outside parPare are stepped over. Controls that are hidden, disabled
    // or refuse the focus are still listed; callers filter them.
    for (QWidget* w = parPare->nextInFocusChain(); w && w != parPare; w = w->nextInFocusChain()) {
        // Stops a walk that starts repeating itself without passing through parPare, which would
        // otherwise never end.
        if (ordre.contains(w))
            break;
        if (parPare->isAncestorOf(w))
            ordre.append(w);
    }
    return ordre;
}

namespace {

bool PotRebreFocus(const QWidget* parControl)
{
    // isVisible is also false when a parent is hidden, so controls on a hidden page are passed
    // over. A locked edit fails the policy test, because PosaBloquejat gives it NoFocus.
    return parControl->isEnabled() && parControl->isVisible() && (parControl->focusPolicy() & Qt::TabFocus);
}

bool EsEditorDeGraella(const QWidget* parControl)
{
    // Compares the exact class name, ignoring case; a class derived from the in-place editor would
    // not match.
    return QByteArray(parControl->metaObject()->className()).toUpper() == "TM61SINPLACEEDIT";
}

}  // namespace

// The inner button's glyph of a kind ("EDBOTOVERIF", "EDBOTODOWN"), the colour of its
// bottom-left pixel transparent.
QPixmap GlifBotoIntern(TM61TipusBotoDinsEdit parTipus)
{
    QPixmap glif(parTipus == TM61TipusBotoDinsEdit::TbDropDown ? QStringLiteral(":/botons/EDBOTODOWN.png")
                                                             : QStringLiteral(":/botons/EDBOTOVERIF.png"));
    // A missing image must leave here: with a height of 0 the pixel lookup below would ask for row
    // -1.
    if (glif.isNull())
        return glif;
    const QImage imatge = glif.toImage();
    glif.setMask(glif.createMaskFromColor(imatge.pixelColor(0, imatge.height() - 1), Qt::MaskInColor));
    return glif;
}

QWidget* DonaControlSeguent(QWidget* parPare, QWidget* parActual, bool parEndavant)
{
    if (!parPare)
        return nullptr;
    const QList<QWidget*> ordre = OrdreTabulacioM61(parPare);
    if (ordre.isEmpty())
        return nullptr;
    const int n = ordre.size();
    qsizetype inici = ordre.indexOf(parActual);
    // A control outside the list starts just beyond the end it should enter from: going forward, n
    // - 1 makes the first step land on 0; going back, 0 makes it land on n - 1.
    if (inici < 0)
        inici = parEndavant ? n - 1 : 0;
    const bool desDeGrup = parActual && parActual->inherits("QGroupBox");
    for (int pas = 1; pas <= n; ++pas) {
        // Going back adds n - pas instead of subtracting, so the index never turns negative. With
        // n = 5 and inici = 1, forward tries 2, 3, 4, 0 and backward tries 0, 4, 3, 2; the fifth
        // step returns to the starting control, where the loop ends.
        QWidget* candidat = ordre.at((inici + (parEndavant ? pas : n - pas)) % n);
        if (candidat == parActual)
            break;
        if (EsEditorDeGraella(candidat))
            continue;
        // Only radio buttons without an object name are passed over when leaving their group; a
        // named one is still a candidate.
        if (desDeGrup && qobject_cast<QRadioButton*>(candidat) && parActual->isAncestorOf(candidat)
            && candidat->objectName().isEmpty())
            continue;
        if (PotRebreFocus(candidat))
            return candidat;
    }
    return nullptr;
}

bool TractaDreceresOrtografia(const QKeyEvent* parTecla)
{
    if (!(parTecla->modifiers() & Qt::ControlModifier))
        return false;
    // The parameter tells the two commands apart under the same message number. The key counts as
    // handled even when there is no main window to receive it.
    if (parTecla->key() == Qt::Key_P)
        PostaMissatgePrincipalM61(1894, -1);
    else if (parTecla->key() == Qt::Key_O)
        PostaMissatgePrincipalM61(1894, -3);
    else
        return false;
    return true;
}

// The insert button's click reaches the focused edit; other controls keep their own handling.
static void InstallaInsercioEdits()
{
    static bool installada = false;
    // Runs from every edit's constructor but installs once; a second pass would take this handler
    // as its own predecessor and lengthen the chain with each new edit.
    if (installada)
        return;
    installada = true;
    // The handler already in place is copied before it is overwritten, so that controls other than
    // plain edits still reach it.
    auto anterior = TM61BotoINS::OnInsercioControl;
    TM61BotoINS::OnInsercioControl = [anterior](QWidget* parControl, TM61BotoINS* parBoto) {
        // A grid's in-place editor belongs to its grid's own handling.
        auto* edit = qobject_cast<TM61Edit*>(parControl);
        if (edit && !EsEditorDeGraella(edit))
            return edit->InsercioDesDelBoto();
        return anterior ? anterior(parControl, parBoto) : false;
    };
}

TM61Edit::TM61Edit(QWidget* parPare)
    : QLineEdit(parPare)
{
    InstallaInsercioEdits();
    setFont(FontEdicioM61());
    // Day number plus the elapsed fraction of the day: 18:00 is 64800000 ms, which adds 0.75. It
    // is taken once, when the edit is built, and does not follow the clock.
    DataDefecte = m61::DataADies(QDate::currentDate())
        + QTime::currentTime().msecsSinceStartOfDay() / 86400000.0;
    setFrame(true);
    // Must come after setFont, since the height is that of the edit font plus 6 pixels.
    resize(width(), fontMetrics().height() + 6);
    AplicaAlineacio();
}

TM61Edit::~TM61Edit() = default;

void TM61Edit::PosaEditTipus(TM61TipusEdit parTipus)
{
    fTipus = parTipus;
    if (parTipus == TM61TipusEdit::tHora)
        DataDefecte = 0;
    AplicaAlineacio();
}

void TM61Edit::AplicaAlineacio()
{
    // Numeric types are right-aligned whatever AlineaDreta says. AlineaDreta is a plain field, so
    // changing it after construction reaches the live text only at the next PosaEditTipus, while
    // PintaPropi reads it at each paint.
    const bool dreta = EsTipusNumeric(fTipus) || AlineaDreta;
    setAlignment((dreta ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter);
}

void TM61Edit::PosaTipusBoto(TM61TipusBotoDinsEdit parTipus)
{
    fTipusBoto = parTipus;
    if (parTipus == TM61TipusBotoDinsEdit::TbCapBoto) {
        // The QPointer becomes null by itself on deletion, which is what ColocaBotoIntern,
        // PosaBloquejat and PintaPropi test to know that there is no button.
        delete fBotoIntern;
        setTextMargins(0, 0, 0, 0);
        return;
    }
    if (!fBotoIntern) {
        fBotoIntern = new QToolButton(this);
        // With a focus policy of its own, the button would take the focus on a click and set off
        // the edit's exit check before the search had started.
        fBotoIntern->setFocusPolicy(Qt::NoFocus);
        fBotoIntern->setAutoRaise(false);
        fBotoIntern->setEnabled(isEnabled() && !fBloquejat);
        // The mouse's F3: the owner's search, and the focus back in the edit.
        connect(fBotoIntern, &QToolButton::clicked, this, [this] {
            setFocus(Qt::MouseFocusReason);
            if (OnPulsaBusca)
                OnPulsaBusca(this);
        });
        PosaGlifBotoIntern(parTipus);
        fBotoIntern->show();
    } else if (TemesActius()) {
        // The themed button draws the glyph of the edit's kind; the plain one keeps its first.
        PosaGlifBotoIntern(parTipus);
    }
    ColocaBotoIntern();
}

void TM61Edit::PosaGlifBotoIntern(TM61TipusBotoDinsEdit parTipus)
{
    const QPixmap glif = GlifBotoIntern(parTipus);
    fBotoIntern->setIcon(QIcon(glif));
    fBotoIntern->setIconSize(glif.size());
}

void TM61Edit::ColocaBotoIntern()
{
    if (!fBotoIntern)
        return;
    const int amplada = style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, this);
    // With a scroll-bar extent of 17 in an edit of 100 by 24, the button stands at x = 81, y = 2
    // and measures 17 by 20, two pixels clear of the right edge. The text margin of 15 keeps typed
    // text from running under it.
    fBotoIntern->setGeometry(width() - amplada - 2, 2, amplada, height() - 4);
    setTextMargins(0, 0, amplada - 2, 0);
}

void TM61Edit::PosaBloquejat(bool parBloquejat)
{
    if (parBloquejat == fBloquejat)
        return;
    fBloquejat = parBloquejat;
    if (fBotoIntern)
        fBotoIntern->setEnabled(!parBloquejat && isEnabled());
    // NoFocus takes the edit out of DonaControlSeguent's candidates, and mouse events fall through
    // to the parent. Code can still call setFocus on it, which is why focusInEvent handles the
    // locked case too.
    setFocusPolicy(parBloquejat ? Qt::NoFocus : Qt::StrongFocus);
    setAttribute(Qt::WA_TransparentForMouseEvents, parBloquejat);
    // Dropping the focus runs focusOutEvent, so locking a focused edit also validates its text and
    // may emit Sortida. If OnValida refuses, the posted return finds the edit locked and passes
    // the focus on.
    if (parBloquejat && hasFocus())
        clearFocus();
    update();
}

TM61ConfigEdit TM61Edit::Config() const
{
    TM61ConfigEdit config;
    config.Tipus = fTipus;
    config.Decimals = fDecimals;
    // 32767 is QLineEdit's default length, taken here as no limit and given to the rules as 0.
    config.MaxLength = maxLength() >= 32767 ? 0 : maxLength();
    config.Majuscules = Majuscules;
    config.CaractersPermesos = CaractersPermesos;
    config.DataDefecte = DataDefecte;
    config.ModeSobreescriure = ModeSobreescriure && fTipus != TM61TipusEdit::ttMemo;
    return config;
}

TM61EstatEdit TM61Edit::Estat() const
{
    TM61EstatEdit estat;
    estat.Text = text();
    estat.Cursor = cursorPosition();
    // selectionStart is -1 when nothing is selected, so the cursor stands in as an empty
    // selection's start.
    estat.IniciSeleccio = hasSelectedText() ? selectionStart() : estat.Cursor;
    estat.LongSeleccio = int(selectedText().size());
    return estat;
}

void TM61Edit::AplicaEstat(const TM61EstatEdit& parEstat)
{
    // setText moves the cursor to the end and clears the undo history, so it is skipped when the
    // text has not changed. The selection or cursor has to be set after it for the same reason.
    if (text() != parEstat.Text)
        setText(parEstat.Text);
    // A selection wins over the stored cursor: setSelection leaves the cursor at the selection's
    // end, and setting the cursor afterwards would clear the selection.
    if (parEstat.LongSeleccio > 0)
        setSelection(parEstat.IniciSeleccio, parEstat.LongSeleccio);
    else
        setCursorPosition(parEstat.Cursor);
    MostraCursor();
}

QString TM61Edit::Valor() const
{
    return DonaValorEdit(Config(), text());
}

void TM61Edit::PosaValor(const QString& parValor)
{
    setText(PosaValorEdit(Config(), parValor));
}

void TM61Edit::EsborraSeleccioDataHora()
{
    // The rule function has the same name as this method, so its call needs the leading :: to
    // avoid finding the method itself.
    TM61EstatEdit estat = Estat();
    ::EsborraSeleccioDataHora(fTipus, estat);
    AplicaEstat(estat);
}

void TM61Edit::EnganxaText()
{
    // The filtered text goes straight in: whatever the clipboard holds (a picture, formatted
    // text) stays there untouched.
    const QString filtrat = FiltraTextEnganxat(Config(), Estat(), QGuiApplication::clipboard()->text());
    insert(filtrat);
    MostraCursor();
}

void TM61Edit::MostraCursor()
{
    if (SenseCursor || !hasFocus()) {
        fCaretBloc = false;
        return;
    }
    const bool mascara = fTipus == TM61TipusEdit::tData || fTipus == TM61TipusEdit::tHora;
    // Depends on the order of the enum: the types up to tSubcompte follow the overwrite mode,
    // while dates and times show the block in either mode. A type inserted in the enum may change
    // sides here.
    const bool sobreescriu = ModeSobreescriure && fTipus <= TM61TipusEdit::tSubcompte;
    bool bloc = false;
    if ((mascara || sobreescriu) && !hasSelectedText()) {
        // Text shows the block wherever another character fits, even past the last one: with a
        // maximum of 10 it disappears only at position 10. The other types show it only over an
        // existing character, so "123" has none at position 3.
        if (fTipus == TM61TipusEdit::tCaracter)
            bloc = maxLength() >= 32767 || cursorPosition() < maxLength();
        else
            bloc = cursorPosition() < text().size();
    }
    fCaretBloc = bloc;
    update();
}

void TM61Edit::ActivaBotoINS(bool parValor)
{
    QWidget* finestra = window();
    // Searches the whole window at all depths; insert buttons that follow a grid are left to the
    // grid.
    for (TM61BotoINS* boto : finestra->findChildren<TM61BotoINS*>())
        if (!boto->SegueixGrid)
            boto->setEnabled(parValor);
}

bool TM61Edit::InsercioDesDelBoto()
{
    if (Estat().TotSeleccionat()) {
        deselect();
        setCursorPosition(0);
        MostraCursor();
        return true;
    }
    // The flag is static, so this changes the mode for other edits as well, until the next focus
    // entry turns it on again.
    ModeSobreescriure = !ModeSobreescriure;
    MostraCursor();
    return false;
}

void TM61Edit::ActivaBotoF3Llista(bool parValor)
{
    QWidget* finestra = window();
    if (!OnPulsaBusca || finestra->objectName() != QLatin1String("M61LLISTF"))
        return;
    if (auto* boto = finestra->findChild<QWidget*>(QStringLiteral("M61BOTOF3")))
        boto->setEnabled(parValor);
}

void TM61Edit::ActivaBotoINI(bool)
{
    // The start button of a maintenance bar; the windows without one have nothing to follow.
}

void TM61Edit::ActivaBotoFIN(bool)
{
    // The end button of a maintenance bar; the windows without one have nothing to follow.
}

bool TM61Edit::event(QEvent* event)
{
    if (event->type() == QEvent::KeyPress) {
        auto* tecla = static_cast<QKeyEvent*>(event);
        // Tab and Backtab have to be caught here, because QWidget's event handling uses them to
        // move the focus before keyPressEvent would see them. OnPulsaTab replaces all other
        // handling of Tab but is not asked for Backtab.
        if (tecla->key() == Qt::Key_Tab || tecla->key() == Qt::Key_Backtab) {
            if (tecla->key() == Qt::Key_Tab && OnPulsaTab) {
                OnPulsaTab(this);
                return true;
            }
            if (TractaTeclaControl(this, tecla))
                return true;
        }
    }
    return QLineEdit::event(event);
}

// End and Home go to the window's buttons only from the edges of the text.
bool TM61Edit::DeixaPassarIniciFinal(int parTecla) const
{
    const int p = cursorPosition();
    const int n = int(text().size());
    const bool totSeleccionat = Estat().TotSeleccionat();
    if (parTecla == Qt::Key_Home)
        return p == 0 && !hasSelectedText();
    if (parTecla == Qt::Key_End) {
        const bool mascara = fTipus == TM61TipusEdit::tData || fTipus == TM61TipusEdit::tHora;
        // Position n - 1 counts as the end because overwrite mode steps the cursor back from a
        // full field: with 10 of 10 characters it rests on 9. With part of the text selected, only
        // dates and times pass from there.
        return p == n || (p == n - 1 && (!hasSelectedText() || mascara)) || totSeleccionat;
    }
    return true;
}

bool TM61Edit::TractaTeclaPrevia(QKeyEvent* event)
{
    if (TractaDreceresOrtografia(event))
        return true;
    const int tecla = event->key();
    // When PassaHora declines, the key goes on through the rest of the handling.
    if (fTipus == TM61TipusEdit::tHora && (tecla == Qt::Key_Up || tecla == Qt::Key_Down)) {
        TM61EstatEdit estat = Estat();
        if (PassaHora(estat, tecla == Qt::Key_Up)) {
            AplicaEstat(estat);
            return true;
        }
    }
    if (tecla != Qt::Key_End)
        ActivaBotoFIN(false);
    // F3 with Shift, or in an edit without OnPulsaBusca, is not taken here and goes on to the
    // window's buttons below.
    if (tecla == Qt::Key_F3 && !(event->modifiers() & Qt::ShiftModifier) && OnPulsaBusca) {
        OnPulsaBusca(this);
        return true;
    }
    // On arrival the text is usually selected, so a first Home only drops the selection further
    // down and a later one at position 0 restores the text. An empty TextEntrada restores nothing.
    // There is no return here: the same key press still goes on to the window's buttons.
    if (tecla == Qt::Key_Home && cursorPosition() == 0 && !hasSelectedText() && !TextEntrada.isEmpty()) {
        // The first Home undoes the typing of the visit.
        setText(TextEntrada);
        setCursorPosition(0);
    }
    const QString texte = text();
    // "12:3" has four characters and is incomplete, "12:30" is complete, and an empty field counts
    // as complete. The date test does the same with eight characters, as in "25/12/24".
    const bool horaIncompleta = fTipus == TM61TipusEdit::tHora && !texte.trimmed().isEmpty()
        && (texte.size() < 5 || texte.contains(u' '));
    const bool dataIncompleta = fTipus == TM61TipusEdit::tData && !texte.trimmed().isEmpty()
        && (texte.size() < 8 || texte.contains(u' '));
    const bool enrutable = tecla == Qt::Key_Escape || tecla == Qt::Key_F2 || tecla == Qt::Key_F3 || tecla == Qt::Key_F4
        || tecla == Qt::Key_Insert || ((tecla == Qt::Key_Home || tecla == Qt::Key_End) && DeixaPassarIniciFinal(tecla));
    // End is kept from the window's buttons while a date or time is half typed; it then falls
    // through and only moves the cursor.
    if (enrutable && !(tecla == Qt::Key_End && (horaIncompleta || dataIncompleta)) && TractaTeclaControl(this, event))
        return true;
    if (tecla == Qt::Key_Insert || tecla == Qt::Key_Home) {
        if (Estat().TotSeleccionat()) {
            deselect();
            setCursorPosition(0);
            ActivaBotoINS(false);
            ActivaBotoFIN(false);
            MostraCursor();
            return true;
        }
        if (tecla == Qt::Key_Insert) {
            ModeSobreescriure = !ModeSobreescriure;
            MostraCursor();
            return true;
        }
    }
    return false;
}

bool TM61Edit::SortidaPerTecla(QKeyEvent* event, bool parEndavant)
{
    // Checks the text by the type's own rules before any focus change, so a failing value beeps
    // and stays put. OnValida is not asked here; it runs in focusOutEvent once the focus really
    // moves.
    if (!ValorSortidaValid(Config(), text())) {
        QApplication::beep();
        return true;
    }
    if (ManualIntroRetro) {
        event->ignore();  // the window's key handlers receive it
        return true;
    }
    deselect();
    setCursorPosition(0);
    QWidget* pare = parentWidget();
    // Only controls inside the edit's direct parent are considered, so Enter does not leave a
    // panel. With no parent or no candidate, the key is consumed and the focus stays.
    QWidget* desti = DonaControlSeguent(pare, this, parEndavant);
    if (!desti)
        return true;
    if (!parEndavant) {
        // Backspace never wraps round to the end of the window.
        const QList<QWidget*> ordre = OrdreTabulacioM61(pare);
        // In an order A, B, C, Backspace on A finds C by wrapping; index 2 is greater than 0, so
        // the focus stays on A.
        if (ordre.indexOf(desti) > ordre.indexOf(this))
            return true;
    }
    desti->setFocus(parEndavant ? Qt::TabFocusReason : Qt::BacktabFocusReason);
    return true;
}

void TM61Edit::TeclejaCaracter(QKeyEvent* event, QChar parTecla)
{
    TM61EstatEdit estat = Estat();
    // The rules change only the local snapshot; nothing shows in the edit until AplicaEstat.
    // Without the global module, Euros is taken as true.
    const TM61ResultatTecla resultat = TeclejaEdit(Config(), estat, parTecla, M61GLOB ? M61GLOB->Euros : true);
    if (resultat.Avis && QApplication::focusWidget() == this)
        QApplication::beep();
    // Returns without applying the snapshot, so the key that opens the calculator leaves the text
    // as it was.
    if (resultat.Resultat == TM61ResultatTecla::Calculadora) {
        if (OnObreCalculadora)
            OnObreCalculadora(this);
        return;
    }
    if (resultat.Resultat == TM61ResultatTecla::Acceptada) {
        const char16_t codi = resultat.Tecla.unicode();
        if (codi == kTeclaCtrlC || codi == kTeclaCtrlX) {
            AplicaEstat(estat);
            QLineEdit::keyPressEvent(event);
            return;
        }
        if (codi == kTeclaCtrlV) {
            AplicaEstat(estat);
            EnganxaText();
            return;
        }
    }
    AplicaEstat(estat);
    if (estat.Text != event->text())
        emit textEdited(estat.Text);
}

void TM61Edit::keyPressEvent(QKeyEvent* event)
{
    if (TractaTeclaPrevia(event))
        return;
    const int tecla = event->key();
    const bool mascara = fTipus == TM61TipusEdit::tData || fTipus == TM61TipusEdit::tHora;
    if (tecla == Qt::Key_Return || tecla == Qt::Key_Enter) {
        SortidaPerTecla(event, true);
        return;
    }
    if (tecla == Qt::Key_Backspace) {
        // With AutoSelect the whole text is selected on entry, so a Backspace pressed straight
        // away goes back a control instead of erasing the value.
        if (cursorPosition() == 0 || Estat().TotSeleccionat()) {
            SortidaPerTecla(event, false);
            return;
        }
        TeclejaCaracter(event, QChar(kTeclaRetroces));
        return;
    }
    if (tecla == Qt::Key_Delete && mascara) {
        TM61EstatEdit estat = Estat();
        SuprimeixDataHora(Config(), estat);
        AplicaEstat(estat);
        return;
    }
    if (fTipus == TM61TipusEdit::tData && (tecla == Qt::Key_Plus || tecla == Qt::Key_Down)) {
        // The flag is set before the call because the calendar clears it; until then paintEvent
        // keeps the focus frame although the focus is elsewhere. Without a handler the key is
        // still consumed.
        if (OnObreCalendari) {
            CalendariObert = true;
            OnObreCalendari(this);
        }
        return;
    }
    if (event->matches(QKeySequence::Paste)) {
        EnganxaText();
        return;
    }
    if (event->matches(QKeySequence::Copy) || event->matches(QKeySequence::Cut)) {
        QLineEdit::keyPressEvent(event);
        return;
    }
    const QString text = event->text();
    if (!text.isEmpty() && text.at(0).unicode() >= 32 && !(event->modifiers() & Qt::ControlModifier)) {
        QChar caracter = text.at(0);
        // Where the decimal separator is a comma, the keypad's point types it in numeric edits:
        // "12" and the keypad point give "12,". The main keyboard's point is passed on as it is.
        if (caracter == u'.' && (event->modifiers() & Qt::KeypadModifier) && EsTipusNumeric(fTipus)
            && m61::SeparadorDecimal() == QLatin1String(","))
            caracter = u',';
        TeclejaCaracter(event, caracter);
        return;
    }
    // Keys not claimed above, such as the arrows, are left to QLineEdit; the block caret is worked
    // out again because the cursor may have moved.
    QLineEdit::keyPressEvent(event);
    MostraCursor();
}

void TM61Edit::keyReleaseEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_F10)
        return;
    // Returning here also keeps End and Right from reaching the step back below, so these keys can
    // leave the cursor after the last character.
    if ((event->key() == Qt::Key_End || event->key() == Qt::Key_Right) && cursorPosition() == text().size()
        && !hasSelectedText()) {
        ActivaBotoFIN(true);
        return;
    }
    if (ModeSobreescriure && maxLength() < 32767 && cursorPosition() == maxLength() && !hasSelectedText()
        && maxLength() > 0) {
        // In a full field the cursor goes back onto the last character, so that overwriting has
        // something to replace: with a maximum of 10, position 10 becomes 9.
        setCursorPosition(cursorPosition() - 1);
        MostraCursor();
    }
    QLineEdit::keyReleaseEvent(event);
}

void TM61Edit::focusInEvent(QFocusEvent* event)
{
    if (fBloquejat) {
        // Locked: the focus goes on to the next control, as the disabled window of the edit does.
        QLineEdit::focusInEvent(event);
        if (QWidget* seguent = DonaControlSeguent(window(), this, true))
            seguent->setFocus(Qt::TabFocusReason);
        else
            clearFocus();
        return;
    }
    ActivaBotoF3Llista(true);
    // Taken before the user can type, since Home restores this text.
    TextEntrada = text();
    QLineEdit::focusInEvent(event);
    if (AutoSelect) {
        selectAll();
        // Posted as well, so that the selection survives the mouse click that brought the focus.
        QTimer::singleShot(0, this, [this] {
            if (hasFocus())
                selectAll();
        });
    }
    // With AutoSelect the selection is assumed, as it is made again by the posted call; an empty
    // text has nothing to select, so the button is turned off.
    ActivaBotoINS(AutoSelect ? !text().isEmpty() : Estat().TotSeleccionat());
    ModeSobreescriure = true;
    MostraCursor();
}

void TM61Edit::focusOutEvent(QFocusEvent* event)
{
    QLineEdit::focusOutEvent(event);
    // fTornantAlCamp means that a refused value is waiting for its focus to return; a further loss
    // of focus in between must not call OnValida a second time.
    fCaretBloc = false;
    // Another window taking the activation (a message, a menu) is no exit from the field.
    if (event->reason() == Qt::ActiveWindowFocusReason || event->reason() == Qt::PopupFocusReason || fTornantAlCamp)
        return;
    QWidget* principal = FinestraPrincipalM61();
    if (principal && !principal->isEnabled() && !isEnabled())
        return;
    ActivaBotoF3Llista(false);
    QWidget* nou = QApplication::focusWidget();
    // A grid that receives the focus keeps the insert button as it is; any other destination turns
    // it off.
    if (!(nou && QByteArray(nou->metaObject()->className()).toUpper() == "TM61DBGRID"))
        ActivaBotoINS(false);
    QString valor = Valor();
    if (OnValida && !OnValida(objectName(), valor)) {
        // Back to the field: the handler has told the user why.
        fTornantAlCamp = true;
        // The focus is still changing hands here, so taking it back waits for the next turn of the
        // event loop. The flag is cleared only after setFocus, and the timer is dropped if the
        // edit is destroyed first.
        QTimer::singleShot(0, this, [this] {
            if (isEnabled() && isVisible())
                setFocus(Qt::OtherFocusReason);
            fTornantAlCamp = false;
        });
        return;
    }
    // Rewrites an accepted value in the type's layout before Sortida is emitted, so listeners read
    // the final text. A refused value reaches neither step.
    setText(PosaValorEdit(Config(), valor));
    update();
    emit Sortida();
}

void TM61Edit::mousePressEvent(QMouseEvent* event)
{
    QLineEdit::mousePressEvent(event);
    if (!Estat().TotSeleccionat())
        ActivaBotoINS(false);
    MostraCursor();
}

void TM61Edit::mouseReleaseEvent(QMouseEvent* event)
{
    QLineEdit::mouseReleaseEvent(event);
    if (ModeSobreescriure && maxLength() > 0 && maxLength() < 32767 && cursorPosition() == maxLength())
        setCursorPosition(cursorPosition() - 1);
    MostraCursor();
}

void TM61Edit::resizeEvent(QResizeEvent* event)
{
    QLineEdit::resizeEvent(event);
    ColocaBotoIntern();
}

void TM61Edit::contextMenuEvent(QContextMenuEvent* event)
{
    // A keyboard menu request with Shift, such as Shift+F10, shows no menu.
    if (event->reason() == QContextMenuEvent::Keyboard && (event->modifiers() & Qt::ShiftModifier)) {
        setFocus();
        return;
    }
    // The caller owns the standard menu; exec blocks until it closes, and the pointer then deletes
    // it.
    std::unique_ptr<QMenu> menu(createStandardContextMenu());
    for (QAction* accio : menu->actions())
        if (accio->objectName() == QLatin1String("edit-paste")) {
            // The menu's paste goes through the same filter as Ctrl+V.
            accio->disconnect();
            connect(accio, &QAction::triggered, this, &TM61Edit::EnganxaText);
        }
    menu->exec(event->globalPos());
}

void TM61Edit::PintaPropi(QPainter& parCanvas)
{
    QColor fons = PintaColorFix ? ColorFix : ColorFonsDesactivatM61();
    QColor lletra = ColorTextDesactivatM61();
    // The handler receives the default colours by reference and may change either one; a fixed
    // colour takes precedence and the handler is not asked.
    if (OnObteColors && !PintaColorFix)
        OnObteColors(this, lletra, fons);
    parCanvas.fillRect(rect().adjusted(1, 1, -1, -1), fons);
    parCanvas.setPen(ColorTextDesactivatM61().darker(150));
    parCanvas.drawRect(rect().adjusted(0, 0, -1, -1));
    // This painting bypasses QLineEdit, so the password has to be masked here too or a disabled
    // edit would show it in clear text.
    const QString mostrat = echoMode() == QLineEdit::Password ? QString(text().size(), u'*') : text();
    parCanvas.setPen(lletra);
    parCanvas.setFont(font());
    const QRect area = rect().adjusted(3, 0, -3 - (fBotoIntern ? fBotoIntern->width() : 0), 0);
    const bool dreta = EsTipusNumeric(fTipus) || AlineaDreta;
    parCanvas.drawText(area, (dreta ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter, mostrat);
}

void PintaMarcFocusM61(QPainter& parCanvas, const QRect& parRectangle)
{
    parCanvas.setPen(DonaColorVoraControls());
    parCanvas.setBrush(Qt::NoBrush);
    // drawRect covers one pixel more than the given width, hence the -1: in a control 100 pixels
    // wide, the two outlines fall on columns 0 and 99, then 1 and 98.
    parCanvas.drawRect(parRectangle.adjusted(0, 0, -1, -1));
    parCanvas.drawRect(parRectangle.adjusted(1, 1, -2, -2));
}

void TM61Edit::paintEvent(QPaintEvent* event)
{
    // Disabled and fixed-colour edits are drawn entirely by PintaPropi, without QLineEdit's
    // painting, block caret or focus frame.
    if (!isEnabled() || PintaColorFix) {
        QPainter canvas(this);
        PintaPropi(canvas);
        return;
    }
    if (!ColorsPropis) {
        QPalette paleta = palette();
        paleta.setColor(QPalette::Base, ColorFonsEdicioM61());
        paleta.setColor(QPalette::Text, fBloquejat ? ColorTextDesactivatM61() : ColorTextEdicioM61());
        // setPalette asks for another repaint, so calling it without the comparison would make
        // each paint cause the next.
        if (paleta != palette())
            setPalette(paleta);
    }
    QLineEdit::paintEvent(event);
    QPainter canvas(this);
    if (fCaretBloc && hasFocus()) {
        const QRect cursor = cursorRect();
        const QString caracter = cursorPosition() < text().size() ? text().mid(cursorPosition(), 1) : QStringLiteral("M");
        const int amplada = std::max(fontMetrics().horizontalAdvance(caracter), 2);
        // Drawn over the finished text with an alpha of 90 out of 255, so the character under the
        // block stays readable. Past the end of the text the block takes the width of an "M".
        canvas.fillRect(QRect(cursor.center().x(), cursor.top(), amplada, cursor.height()), QColor(0, 0, 0, 90));
    }
    if ((hasFocus() || CalendariObert) && hasFrame() && window()->isActiveWindow())
        PintaMarcFocusM61(canvas, rect());
}
