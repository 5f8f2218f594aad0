// M61RTFPR: the old RTF merge questions window TM61RTFPRF and DemanaPreguntesFusio.

#include "M61RTFPR.h"

#include "M61MERGE.Regles.h"
#include "M61RTFED.h"
#include "M61RTFPR.Regles.h"
#include "M61VGLOB.h"
#include "M72.Correspondencia.Preguntes.h"
#include "OperationInProgress.h"
#include "RichTextControl.h"
#include "WindowPlacement.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPushButton>
#include <QTextCursor>
#include <QTextDocument>
#include <QVBoxLayout>

// Set by DemanaPreguntesFusio and cleared by the window's destructor, so it does not dangle when
// the parent window destroys the dialog.
TM61RTFPRF* M61RTFPRF = nullptr;

namespace m61rtfpr {

constexpr int kTextCaptionPreguntes = 4410;

// The merge field under a point of the editor: its name and where its text lies.
bool CampFusioAPunt(const QTextEdit& parEditor, const QPoint& parPunt, rtf::MergeFieldRef& parCamp)
{
    // The nearest text position to the point. Both ends of a field count: one at 10 with length 3
    // is found at 10 to 13, and where two fields touch, the first in the list wins.
    const int posicio = parEditor.cursorForPosition(parPunt).position();
    for (const rtf::MergeFieldRef& camp : rtf::MergeFields(*parEditor.document()))
        if (posicio >= camp.Position && posicio <= camp.Position + camp.Length) {
            parCamp = camp;
            return true;
        }
    return false;
}

}  // namespace m61rtfpr
using namespace m61rtfpr;

// Builds the editor and the button row and wires them. Without a given parent the active window
// becomes the parent.
TM61RTFPRF::TM61RTFPRF(QWidget* parPare) : QDialog(parPare ? parPare : QApplication::activeWindow())
{
    setObjectName(QStringLiteral("M61RTFPRF"));
    EditorRTF = new tM72EditorPreguntes(this);
    EditorRTF->setObjectName(QStringLiteral("EditorRTF"));
    EditorRTF->GlobalsEditables = true;
    EditorRTF->PosaIgnorarSpellCheck(true);
    PanellPeu = new QWidget(this);
    PanellPeu->setObjectName(QStringLiteral("PanellPeu"));
    BotoAceptar = new QPushButton(QStringLiteral("OK"), PanellPeu);
    BotoAceptar->setObjectName(QStringLiteral("BotoAceptar"));
    BotoSalir = new QPushButton(QStringLiteral("SAL"), PanellPeu);
    BotoSalir->setObjectName(QStringLiteral("BotoSalir"));
    for (QPushButton* boto : {BotoAceptar, BotoSalir}) {
        // Keeps QDialog from pressing a button when Enter arrives from elsewhere in the window;
        // Enter on OK is handled in eventFilter instead.
        boto->setAutoDefault(false);
        boto->setMinimumSize(90, 30);
    }
    auto* peu = new QHBoxLayout(PanellPeu);
    peu->setContentsMargins(6, 4, 6, 4);
    peu->addStretch(1);
    peu->addWidget(BotoAceptar);
    peu->addWidget(BotoSalir);
    auto* disposicio = new QVBoxLayout(this);
    disposicio->setContentsMargins(0, 0, 0, 0);
    disposicio->addWidget(EditorRTF, 1);
    disposicio->addWidget(PanellPeu);
    connect(BotoAceptar, &QPushButton::clicked, this, [this] { done(1); });
    connect(BotoSalir, &QPushButton::clicked, this, &TM61RTFPRF::BotoSalirClick);
    // The way forward out of the editor; Backspace on OK, in eventFilter, is the way back.
    EditorRTF->OnDespresUltimCamp = [this] { BotoAceptar->setFocus(Qt::TabFocusReason); };
    // A text editor gets its mouse events through its viewport, so the check box handling needs
    // the filter there; the filter on the editor itself, below, is for its keys.
    EditorRTF->viewport()->installEventFilter(this);
    // Without tracking, moves arrive only while a button is held, and the pointer would not change
    // shape when merely passing over a check box.
    EditorRTF->viewport()->setMouseTracking(true);
    BotoAceptar->installEventFilter(this);
    EditorRTF->installEventFilter(this);
    FormCreate();
}

TM61RTFPRF::~TM61RTFPRF()
{
    if (M61RTFPRF == this)
        M61RTFPRF = nullptr;
}

void TM61RTFPRF::FormCreate()
{
    const QString titol = TexteSenseHintM61(kTextCaptionPreguntes);
    setWindowTitle(titol.isEmpty() ? QStringLiteral("Preguntas del Texto") : titol);
    // Replaces the usual dialog flags. Changing flags hides a visible window, so this belongs
    // here, before the first show.
    setWindowFlags(Qt::Window | Qt::WindowSystemMenuHint | Qt::WindowMaximizeButtonHint | Qt::WindowCloseButtonHint);
    ComptadorRespostes = int(RespostesFusio.size());
}

// Runs at each request, because the window is reused: the new text takes the place of the previous
// request's.
void TM61RTFPRF::CarregaText(const TM61WPRichText& parEditor)
{
    EditorRTF->PosaTextRic(parEditor.TextRic());
    EditorRTF->setReadOnly(false);
    // Switching undo off also empties its history, so undo cannot bring back what the editor held
    // before.
    EditorRTF->setUndoRedoEnabled(false);
}

// Gives one entry for each question field, also for repeated names and for fields left untouched,
// so that the list keeps step with the questions in the document.
QList<QString> TM61RTFPRF::TextosPreguntes() const
{
    QList<QString> textos;
    for (const rtf::MergeFieldRef& camp : rtf::MergeFields(*EditorRTF->document())) {
        if (!EsPreguntaFusioM61(camp.Name))
            continue;
        // A cursor of its own, so that reading the answers leaves the user's cursor and selection
        // alone.
        QTextCursor cursor(EditorRTF->document());
        cursor.setPosition(camp.Position);
        cursor.setPosition(camp.Position + camp.Length, QTextCursor::KeepAnchor);
        // A paragraph break inside an answer comes out as the Unicode paragraph separator
        // (U+2029), not as a newline.
        textos << cursor.selectedText();
    }
    return textos;
}

void TM61RTFPRF::SeleccionaPreguntaActual()
{
    const int actual = EditorRTF->CampActual();
    if (actual >= 0) {
        EditorRTF->setFocus(Qt::OtherFocusReason);
        EditorRTF->VesACamp(actual);
        return;
    }
    // textCursor gives a copy, so the cleared selection takes effect only when the cursor is set
    // back.
    QTextCursor cursor = EditorRTF->textCursor();
    cursor.clearSelection();
    EditorRTF->setTextCursor(cursor);
    BotoAceptar->setFocus(Qt::OtherFocusReason);
}

void TM61RTFPRF::BotoSalirClick()
{
    done(2);
}

// Runs at each show, so a reused window starts again at its first editable question. Without one,
// SeleccionaPreguntaActual decides where the focus goes.
void TM61RTFPRF::showEvent(QShowEvent* parEvent)
{
    ColocaFinestraRTF(*this);
    QDialog::showEvent(parEvent);
    EditorRTF->setLineWrapMode(QTextEdit::WidgetWidth);
    const QList<tM72EditorPreguntes::tCamp> preguntes = EditorRTF->Preguntes();
    for (int i = 0; i < preguntes.size(); ++i)
        if (preguntes[i].Editable) {
            EditorRTF->setFocus(Qt::OtherFocusReason);
            // The index counts the whole list, locked entries included: if entries 0 and 1 are
            // locked and 2 is editable, 2 is passed.
            EditorRTF->VesACamp(i);
            return;
        }
    SeleccionaPreguntaActual();
}

void TM61RTFPRF::changeEvent(QEvent* parEvent)
{
    // The event comes both on gaining and on losing activation; isActiveWindow picks out the gain.
    if (parEvent->type() == QEvent::ActivationChange && isActiveWindow()) {
        AmagaFinestraProces();
        EditorRTF->viewport()->update();
    }
    QDialog::changeEvent(parEvent);
}

void TM61RTFPRF::keyPressEvent(QKeyEvent* parEvent)
{
    if (parEvent->key() == Qt::Key_Escape) {
        // Goes through the button, so Esc ends with the same result 2 as a click on it, not with
        // QDialog's own reject.
        BotoSalir->click();
        return;
    }
    QDialog::keyPressEvent(parEvent);
}

// Sees the events of the editor, its viewport and the OK button before they do. Returning true
// keeps the event from its target; what is not handled goes on to QDialog.
bool TM61RTFPRF::eventFilter(QObject* parObjecte, QEvent* parEvent)
{
    // Esc anywhere leaves, as "SAL".
    if (parEvent->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(parEvent)->key() == Qt::Key_Escape) {
        BotoSalir->click();
        return true;
    }
    if (parObjecte == BotoAceptar && parEvent->type() == QEvent::KeyPress) {
        const auto* tecla = static_cast<QKeyEvent*>(parEvent);
        if (tecla->key() == Qt::Key_Backspace) {
            // Back to the last question.
            const QList<tM72EditorPreguntes::tCamp> preguntes = EditorRTF->Preguntes();
            for (int i = int(preguntes.size()) - 1; i >= 0; --i)
                if (preguntes[i].Editable) {
                    EditorRTF->setFocus(Qt::OtherFocusReason);
                    EditorRTF->VesACamp(i);
                    break;
                }
            // Consumed also when there is no editable question to go back to.
            return true;
        }
        // A push button by itself reacts to Space; with auto-default off, Enter has to be turned
        // into a click here.
        if (tecla->key() == Qt::Key_Return || tecla->key() == Qt::Key_Enter) {
            BotoAceptar->click();
            return true;
        }
    }
    if (parObjecte == EditorRTF->viewport()) {
        rtf::MergeFieldRef camp;
        if (parEvent->type() == QEvent::MouseMove) {
            const auto* ratoli = static_cast<QMouseEvent*>(parEvent);
            // The event comes from the viewport, so its position is already in the coordinates
            // CampFusioAPunt needs. The pointer is set on every move, so it also returns to the
            // text beam on leaving a check box.
            const bool casella = CampFusioAPunt(*EditorRTF, ratoli->position().toPoint(), camp) &&
                                 camp.Name.trimmed() == kCampCasellaFormulari;
            EditorRTF->viewport()->setCursor(casella ? Qt::PointingHandCursor : Qt::IBeamCursor);
        } else if (parEvent->type() == QEvent::MouseButtonPress) {
            const auto* ratoli = static_cast<QMouseEvent*>(parEvent);
            if (ratoli->button() == Qt::LeftButton && CampFusioAPunt(*EditorRTF, ratoli->position().toPoint(), camp) &&
                camp.Name.trimmed() == kCampCasellaFormulari) {
                // A form check box: its mark toggles.
                QTextCursor cursor(EditorRTF->document());
                cursor.setPosition(camp.Position);
                cursor.setPosition(camp.Position + camp.Length, QTextCursor::KeepAnchor);
                // Read before the insertion replaces the selected mark, and passed along so that
                // the new mark keeps the old one's character format.
                const QTextCharFormat format = cursor.charFormat();
                cursor.insertText(CommutaCasellaFormulari(cursor.selectedText()), format);
                EditorRTF->viewport()->update();
                // The press stops here, so the editor does not move its cursor to the check box.
                return true;
            }
        }
    }
    return QDialog::eventFilter(parObjecte, parEvent);
}

bool DemanaPreguntesFusio(TM61WPRichText& Editor)
{
    if (!M61RTFPRF) {
        M61RTFPRF = new TM61RTFPRF(QApplication::activeWindow());
        // The window has to outlive its closing: its answers are read after exec, and an accepted
        // window stays for the next request.
        M61RTFPRF->setAttribute(Qt::WA_DeleteOnClose, false);
    }
    TM61RTFPRF* finestra = M61RTFPRF;
    finestra->CarregaText(Editor);
    // Only 1 counts as accepted; "SAL", Esc and the title bar's close button all lead to the
    // freeing below.
    const bool acceptat = finestra->exec() == 1;
    if (acceptat) {
        finestra->ComptadorRespostes = 0;
        RecullRespostesFusioM61(RespostesFusio, finestra->ComptadorRespostes, finestra->TextosPreguntes());
        return true;
    }
    delete finestra;
    M61RTFPRF = nullptr;
    return false;
}
