/*
 * Runs the modal window in which the user answers the question fields of an RTF text.
 * ObraPreguntesRTF loads the text, executes the dialog and writes the answered RTF back only on
 * acceptance. The editor stores no field positions: Preguntes reads them again from the document
 * on each call, and the indexes it yields are the ones CampActual, VesACamp and CaixaPregunta
 * share. Key presses are turned into moves between fields or edits inside one, and moving past the
 * last field hands the focus to the accept button. The window keeps the loaded text beside the
 * editor's copy of the body, so that the answer can be put together from both.
 */
#include "M72.Correspondencia.Preguntes.h"

#include "M72.GLOB.h"
#include "MergeQuestions.h"
#include "ButtonKinds.h"
#include "MessageBox.h"

#include <QApplication>
#include <QCloseEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QMimeData>
#include <QPainter>
#include <QPushButton>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTimer>
#include <QVBoxLayout>

#include <cmath>

namespace preguntesFinestra {

constexpr int cTextCaption = 695;
constexpr int cTextSortirSenseRespondre = 696;
// The background of question fields ($F2BFB7 as the framework stores colours: blue, green, red).
const QColor cColorFonsPregunta(0xB7, 0xBF, 0xF2);
constexpr int cTwipsPerPixel = 15;  // 96 dots per inch

// A program text by its number; the UTF-8 default stands in when that text is empty.
QString text(int parNumero, const char* parDefecte)
{
    const QString t = TextPrograma(parNumero);
    return t.isEmpty() ? QString::fromUtf8(parDefecte) : t;
}

// An active modal window comes first, so that the questions open above it and not behind it; then
// the main form, or no parent at all when there is neither.
QWidget* pareFinestra()
{
    if (QWidget* modal = QApplication::activeModalWidget())
        return modal;
    return GLOB() ? qobject_cast<QWidget*>(GLOB()->FormulariPrincipal()) : nullptr;
}

}  // namespace preguntesFinestra
using namespace preguntesFinestra;

// ---- The editor

tM72EditorPreguntes::tM72EditorPreguntes(QWidget* parent) : tM72EditorRTF(parent)
{
    setObjectName(QStringLiteral("EditorPreguntes"));
    setAcceptDrops(false);
    setContextMenuPolicy(Qt::NoContextMenu);
    setUndoRedoEnabled(false);
}

// The question fields in document order, ordinary merge fields left out. Any edit moves the
// positions that follow it, so a list taken before an edit must not be used after it.
QList<tM72EditorPreguntes::tCamp> tM72EditorPreguntes::Preguntes() const
{
    QList<tCamp> preguntes;
    for (const rtf::MergeFieldRef& camp : rtf::MergeFields(*document())) {
        const tM72TipusCampFusio tipus = TipusCampFusio(camp.Name);
        if (tipus == tM72TipusCampFusio::Normal)
            continue;
        // Individual questions can always be answered; the other kinds only while GlobalsEditables
        // is set.
        preguntes.append({camp.Name, camp.Position, camp.Length,
                          tipus == tM72TipusCampFusio::PreguntaIndividual || GlobalsEditables});
    }
    return preguntes;
}

// These are indexes into Preguntes(), not a numbering of their own: with a locked field in the
// middle of three, the result is 0 and 2.
QList<int> tM72EditorPreguntes::editables() const
{
    QList<int> index;
    const QList<tCamp> preguntes = Preguntes();
    for (int i = 0; i < preguntes.size(); ++i)
        if (preguntes[i].Editable)
            index << i;
    return index;
}

// The box is in twips from the top of the document, not of the viewport, hence the scroll offset
// added to the caret rectangles. With the caret at pixel (40, 100) and the view scrolled down 200,
// the origin is (600, 4500). An index out of range gives an empty rectangle.
QRect tM72EditorPreguntes::CaixaPregunta(int parIndex) const
{
    const QList<tCamp> preguntes = Preguntes();
    if (parIndex < 0 || parIndex >= preguntes.size())
        return {};
    const tCamp& camp = preguntes[parIndex];
    QTextCursor cursor(document());
    cursor.setPosition(camp.Posicio);
    const QRect inici = cursorRect(cursor);
    cursor.setPosition(camp.Posicio + camp.Longitud);
    const QRect fi = cursorRect(cursor);
    // A field that wraps can end to the left of where it starts; the negative width becomes 0 and
    // the minimum width applies.
    const int ample = std::max(fi.left() - inici.left(), 0) * cTwipsPerPixel;
    const int minim = AmpladaMinimaPreguntaTwips(camp.Nom);
    const QPoint desplac(horizontalScrollBar()->value(), verticalScrollBar()->value());
    const QPoint origen = (inici.topLeft() + desplac) * cTwipsPerPixel;
    return QRect(origen, QSize(std::max(ample, minim), inici.height() * cTwipsPerPixel));
}

// The editable field that holds the whole selection, or the caret, and -1 when none does. Both
// ends count as inside: a field at 10 of length 4 takes carets from 10 to 14. Where two fields
// touch, the shared position belongs to the first.
int tM72EditorPreguntes::CampActual() const
{
    const QTextCursor cursor = textCursor();
    const int desde = std::min(cursor.anchor(), cursor.position());
    const int fins = std::max(cursor.anchor(), cursor.position());
    const QList<tCamp> preguntes = Preguntes();
    for (int i = 0; i < preguntes.size(); ++i)
        if (preguntes[i].Editable && desde >= preguntes[i].Posicio && fins <= preguntes[i].Posicio + preguntes[i].Longitud)
            return i;
    return -1;
}

void tM72EditorPreguntes::VesACamp(int parIndex)
{
    const QList<tCamp> preguntes = Preguntes();
    if (parIndex < 0 || parIndex >= preguntes.size())
        return;
    const tCamp& camp = preguntes[parIndex];
    QTextCursor cursor(document());
    cursor.setPosition(camp.Posicio);
    QTextCursor prova = cursor;
    prova.setPosition(camp.Posicio + camp.Longitud, QTextCursor::KeepAnchor);
    // A field holding one blank counts as empty and only gets the caret before it; any other text
    // is selected whole, so that typing replaces it.
    if (prova.selectedText() != QLatin1String(" "))
        cursor = prova;
    setTextCursor(cursor);
    ensureCursorVisible();
}

// Only the sign of parDes matters. From inside a field the search goes by index, from outside by
// the caret's position. With editable fields 0, 2 and 3 and the caret in 2, a step forward goes to
// 3, and the next one finds none and calls OnDespresUltimCamp, leaving the caret where it is.
void tM72EditorPreguntes::campSeguent(int parDes)
{
    const QList<int> index = editables();
    if (index.isEmpty())
        return;
    const int actual = CampActual();
    const int posicio = textCursor().position();
    const QList<tCamp> preguntes = Preguntes();
    int desti = -1;
    if (parDes > 0) {
        for (int i : index)
            if ((actual >= 0 && i > actual) || (actual < 0 && preguntes[i].Posicio > posicio)) {
                desti = i;
                break;
            }
        if (desti < 0) {
            if (OnDespresUltimCamp)
                OnDespresUltimCamp();
            return;
        }
    } else {
        for (int k = int(index.size()) - 1; k >= 0; --k) {
            const int i = index[k];
            if ((actual >= 0 && i < actual) || (actual < 0 && preguntes[i].Posicio + preguntes[i].Longitud < posicio)) {
                desti = i;
                break;
            }
        }
        // Nothing further back: the current field is taken again, or the first editable one when
        // the caret is outside them all.
        if (desti < 0)
            desti = actual >= 0 ? actual : index.first();
    }
    VesACamp(desti);
}

void tM72EditorPreguntes::escriuAlCamp(const QString& parText)
{
    const int actual = CampActual();
    if (actual < 0)
        return;
    const tCamp camp = Preguntes().at(actual);
    QTextCursor format(document());
    // charFormat() describes the character before the cursor, so the field's first character is
    // read from one position further on. Reading at the start itself could pick up the format of
    // the text in front of the field.
    format.setPosition(camp.Posicio + 1);
    const QTextCharFormat formatCamp = format.charFormat();
    QTextCursor cursor = textCursor();
    // insertText replaces the selection, if there is one, which is how a field selected whole is
    // overwritten.
    cursor.insertText(parText, formatCamp);
    setTextCursor(cursor);
}

void tM72EditorPreguntes::esborraAlCamp(bool parEnrere)
{
    const int actual = CampActual();
    if (actual < 0)
        return;
    const tCamp camp = Preguntes().at(actual);
    QTextCursor cursor = textCursor();
    if (!cursor.hasSelection()) {
        // At the edge of the field there is nothing of its own to erase, and one step more would
        // take a character of the surrounding letter.
        if (parEnrere && cursor.position() <= camp.Posicio)
            return;
        if (!parEnrere && cursor.position() >= camp.Posicio + camp.Longitud)
            return;
        cursor.movePosition(parEnrere ? QTextCursor::PreviousCharacter : QTextCursor::NextCharacter,
                            QTextCursor::KeepAnchor);
    }
    // A field never goes away: emptied, it keeps one blank.
    if (cursor.selectedText().size() >= camp.Longitud) {
        // The selection must be in the editor before the blank is written, because escriuAlCamp
        // works on the editor's cursor. In a field of 3 characters Backspace removes one at a
        // time; at length 1 the selection covers the field and the blank replaces it.
        setTextCursor(cursor);
        escriuAlCamp(QStringLiteral(" "));
        VesACamp(actual);
        return;
    }
    cursor.removeSelectedText();
    setTextCursor(cursor);
}

// Keys handled here return without reaching the base class. Enter, Down and Tab go forward only
// from inside a field and are swallowed elsewhere; Up and Shift+Tab go back from anywhere.
void tM72EditorPreguntes::keyPressEvent(QKeyEvent* event)
{
    const int tecla = event->key();
    const bool shift = event->modifiers() & Qt::ShiftModifier;
    const bool control = event->modifiers() & Qt::ControlModifier;
    const int actual = CampActual();
    const QTextCursor cursor = textCursor();
    const int posicioParagraf = cursor.position() - cursor.block().position();
    switch (tecla) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Down:
        if (actual >= 0)
            campSeguent(1);
        return;
    case Qt::Key_Tab:
        if (!shift) {
            if (actual >= 0)
                campSeguent(1);
            return;
        }
        campSeguent(-1);
        return;
    case Qt::Key_Backtab:
    case Qt::Key_Up:
        campSeguent(-1);
        return;
    case Qt::Key_Right:
        // With Shift held the arrow extends the selection instead of leaving the field.
        if (actual >= 0 && !shift && cursor.position() >= Preguntes().at(actual).Posicio + Preguntes().at(actual).Longitud) {
            campSeguent(1);
            return;
        }
        break;
    case Qt::Key_Left:
        if (actual >= 0 && !shift && (posicioParagraf <= 1 || cursor.position() <= Preguntes().at(actual).Posicio)) {
            campSeguent(-1);
            return;
        }
        break;
    case Qt::Key_Backspace:
        if (actual >= 0) {
            const tCamp camp = Preguntes().at(actual);
            // Backspace steps to the previous field when the caret is at the field's start or at
            // offset 0 or 1 of its paragraph, and also when a field longer than one character is
            // selected whole. With 2 of 4 characters selected it erases those 2.
            if ((!cursor.hasSelection() && (posicioParagraf <= 1 || cursor.position() <= camp.Posicio))
                || (cursor.hasSelection() && cursor.selectedText().size() >= camp.Longitud && camp.Longitud > 1)) {
                campSeguent(-1);
                return;
            }
            esborraAlCamp(true);
        }
        return;
    case Qt::Key_Delete:
        if (actual >= 0)
            esborraAlCamp(false);
        return;
    default:
        break;
    }
    // Moving about the letter stays free; nothing but the fields takes text.
    const bool moviment = tecla == Qt::Key_Left || tecla == Qt::Key_Right || tecla == Qt::Key_Home || tecla == Qt::Key_End
                          || tecla == Qt::Key_PageUp || tecla == Qt::Key_PageDown;
    // With Control held, only copy, select all and the movement keys pass.
    if (moviment || (control && (tecla == Qt::Key_C || tecla == Qt::Key_A))) {
        QTextEdit::keyPressEvent(event);
        return;
    }
    const QString text = event->text();
    if (!control && !text.isEmpty() && text.at(0).isPrint() && actual >= 0)
        escriuAlCamp(text);
}

void tM72EditorPreguntes::paintEvent(QPaintEvent* event)
{
    {
        // The boxes are painted before the base class draws the text, so they lie under it. The
        // inner block ends this painter first, since a widget cannot have two active painters at
        // once.
        QPainter pintor(viewport());
        const QList<tCamp> preguntes = Preguntes();
        const QPoint desplac(horizontalScrollBar()->value(), verticalScrollBar()->value());
        for (int i = 0; i < preguntes.size(); ++i) {
            const QRect caixa = CaixaPregunta(i);
            // Back from document twips to viewport pixels, the width rounded up: 160 twips give 11
            // pixels.
            const QRect pixels(caixa.topLeft() / cTwipsPerPixel - desplac,
                               QSize(int(std::ceil(caixa.width() / double(cTwipsPerPixel))), caixa.height() / cTwipsPerPixel));
            pintor.fillRect(pixels, cColorFonsPregunta);
            // A translucent grey over the same box marks a question that is shown but cannot be
            // answered here.
            if (!preguntes[i].Editable)
                pintor.fillRect(pixels, QColor(0x80, 0x80, 0x80, 0x40));
        }
    }
    tM72EditorRTF::paintEvent(event);
}

void tM72EditorPreguntes::mouseReleaseEvent(QMouseEvent* event)
{
    // The base class goes first, so that the caret and selection checked below are those the click
    // left.
    tM72EditorRTF::mouseReleaseEvent(event);
    const int actual = CampActual();
    if (actual < 0 || textCursor().hasSelection())
        return;
    const tCamp camp = Preguntes().at(actual);
    QTextCursor cursor(document());
    cursor.setPosition(camp.Posicio);
    cursor.setPosition(camp.Posicio + camp.Longitud, QTextCursor::KeepAnchor);
    // A field with a blank text is taken whole by a click.
    if (cursor.selectedText().trimmed().isEmpty())
        setTextCursor(cursor);
}

bool tM72EditorPreguntes::canInsertFromMimeData(const QMimeData* source) const
{
    return source && source->hasText() && CampActual() >= 0;
}

void tM72EditorPreguntes::insertFromMimeData(const QMimeData* source)
{
    if (!canInsertFromMimeData(source))
        return;
    QString text = source->text();
    // Line breaks become blanks so that pasted text does not split the field's paragraph; a CR LF
    // pair gives two.
    text.replace(u'\n', u' ').replace(u'\r', u' ');
    escriuAlCamp(text);
}

// ---- The window

tM72FinestraEditorRTFPreguntes::tM72FinestraEditorRTFPreguntes(QWidget* parent)
    : TM72FinestraF(parent, 0, tM72Opcions())
{
    setObjectName(QStringLiteral("M72FinestraEditorRTFPreguntes"));
    setWindowTitle(text(cTextCaption, "Preguntas del texto"));
    setWindowFlags(Qt::Window | Qt::WindowSystemMenuHint | Qt::WindowMaximizeButtonHint | Qt::WindowTitleHint);
    Editor = new tM72EditorPreguntes(this);
    Editor->PosaIgnorarSpellCheck(true);
    BotoINT = new QPushButton(QStringLiteral("&Aceptar"), this);
    BotoINT->setObjectName(QStringLiteral("BotoINT"));
    BotoESC = new QPushButton(QStringLiteral("&Salir"), this);
    BotoESC->setObjectName(QStringLiteral("BotoESC"));
    // Push buttons in a QDialog are auto-default unless told otherwise, which would let Enter
    // press one of them.
    BotoINT->setAutoDefault(false);
    BotoESC->setAutoDefault(false);
    auto* botons = new QHBoxLayout;
    botons->addStretch();
    botons->addWidget(BotoINT);
    botons->addWidget(BotoESC);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(Editor, 1);
    layout->addLayout(botons);
    connect(BotoINT, &QPushButton::clicked, this, &tM72FinestraEditorRTFPreguntes::acceptar);
    connect(BotoESC, &QPushButton::clicked, this, &tM72FinestraEditorRTFPreguntes::escapar);
    Editor->OnDespresUltimCamp = [this] { BotoINT->setFocus(Qt::TabFocusReason); };
    // Placed and sized like the main window, maximised.
    if (QWidget* principal = GLOB() ? qobject_cast<QWidget*>(GLOB()->FormulariPrincipal()) : nullptr)
        setGeometry(principal->geometry());
    setWindowState(Qt::WindowMaximized);
}

// fText keeps the text as read, while the editor gets a clone of the body that it owns. False when
// the RTF cannot be read, with the editor left as it was.
bool tM72FinestraEditorRTFPreguntes::Carrega(const QByteArray& parRtf, bool parGlobalsEditables)
{
    if (!rtf::ReadRich(parRtf, fText))
        return false;
    Editor->GlobalsEditables = parGlobalsEditables;
    Editor->setDocument(fText.Body->clone(Editor));
    // A field marked as an invisible question shows empty.
    rtf::ReplaceMergeFields(*Editor->document(), [](int, const QString&, const QString& parText) {
        // The single blank is what VesACamp treats as an empty field.
        return parText == MarcaPreguntaInvisible() ? QStringLiteral(" ") : parText;
    });
    return true;
}

// Everything but the body, such as headers and footers, comes from the loaded text; the body is a
// clone of the edited document, so the window can go away afterwards.
QByteArray tM72FinestraEditorRTFPreguntes::Resposta() const
{
    rtf::RichText resposta = fText.Clone();
    resposta.Body = std::shared_ptr<QTextDocument>(Editor->document()->clone());
    return rtf::WriteRich(resposta);
}

void tM72FinestraEditorRTFPreguntes::showEvent(QShowEvent* event)
{
    TM72FinestraF::showEvent(event);
    Editor->setFocus(Qt::OtherFocusReason);
    const QList<tM72EditorPreguntes::tCamp> preguntes = Editor->Preguntes();
    for (int i = 0; i < preguntes.size(); ++i)
        if (preguntes[i].Editable) {
            Editor->VesACamp(i);
            break;
        }
}

// True means the key was dealt with here. Keys typed in the editor return false and are left to
// its own keyPressEvent, except Escape, which asks about leaving wherever the focus is.
bool tM72FinestraEditorRTFPreguntes::FormKeyDown(int parTecla, Qt::KeyboardModifiers parModificadors)
{
    if (parTecla == VK::Escapada) {
        escapar();
        return true;
    }
    QWidget* focus = QApplication::focusWidget();
    if (focus && (focus == Editor || Editor->isAncestorOf(focus)))
        return false;
    // Backspace on the accept button returns to the editor and sends it an Up key, so the caret
    // moves one field back from where it had stayed: from the last of three fields to the second.
    if (focus == BotoINT && parTecla == VK::Retroces) {
        Editor->setFocus(Qt::OtherFocusReason);
        QKeyEvent enrere(QEvent::KeyPress, Qt::Key_Up, Qt::NoModifier);
        QApplication::sendEvent(Editor, &enrere);
        return true;
    }
    return TM72FinestraF::FormKeyDown(parTecla, parModificadors);
}

void tM72FinestraEditorRTFPreguntes::acceptar()
{
    Sortir = true;
    // fTancant says that the decision to close is taken, so that a later reject() does not ask
    // again.
    fTancant = true;
    accept();
}

void tM72FinestraEditorRTFPreguntes::escapar()
{
    // No is the default button, and any answer other than Yes keeps the window open with the
    // answers typed so far.
    if (MissatgeDlg(text(cTextSortirSenseRespondre, "¿Desea salir sin responder a las preguntas?"), mtConfirmation,
                    mbYes | mbNo, 0, windowTitle(), mbdNo)
        != mr::Yes) {
        Sortir = false;
        return;
    }
    Sortir = true;
    fTancant = true;
    QDialog::reject();
}

// A rejection that arrives from elsewhere still goes through the question, unless closing was
// already decided.
void tM72FinestraEditorRTFPreguntes::reject()
{
    if (fTancant) {
        QDialog::reject();
        return;
    }
    escapar();
}

void tM72FinestraEditorRTFPreguntes::closeEvent(QCloseEvent* event)
{
    // Nothing is ever changed behind the user's back: closing is always allowed.
    fTancant = true;
    // The flag is set before the base class runs, so that a reject() coming from its close
    // handling ends the dialog without the question.
    TM72FinestraF::closeEvent(event);
}

// parRtf changes only when the user accepts. False covers both an unreadable text and a cancelled
// window, without telling them apart.
bool tM72FinestraEditorRTFPreguntes::ObraPreguntesRTF(QByteArray& parRtf, const QString&, bool parCalFerPreguntesGLOBALS)
{
    tM72FinestraEditorRTFPreguntes finestra(pareFinestra());
    if (!finestra.Carrega(parRtf, parCalFerPreguntesGLOBALS))
        return false;
    if (finestra.exec() != QDialog::Accepted)
        return false;
    parRtf = finestra.Resposta();
    return true;
}
