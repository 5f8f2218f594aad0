#include "Memo.h"

#include "BaseWindow.h"
#include "Buttons.h"
#include "ChoiceFields.h"
#include "EditRules.h"
#include "FieldRules.h"
#include "GlobalColours.h"
#include "M72.Controls.Idioma.h"
#include "M72.Defs.Constants.Colors.h"
#include "M72.Defs.Missatges.h"
#include "M72.GLOB.h"
#include "PassiveControls.h"

#include <QApplication>
#include <QKeyEvent>
#include <QPainter>
#include <QScrollBar>
#include <QTextBlock>


namespace {

constexpr int cTextCorrector = 5046;

}  // namespace

tM72Memo::tM72Memo(QWidget* parent) : QPlainTextEdit(parent)
{
    fTapa = new QLabel(viewport());
    fTapa->setObjectName(QStringLiteral("TapaMemo_NOSeleccionable"));
    fTapa->setAutoFillBackground(false);
    fTapa->hide();
    resize(218, 84);
    if (GLOB() && !GLOB()->EdicioFontName.isEmpty())
        setFont(QFont(GLOB()->EdicioFontName, GLOB()->EdicioFontSize));
    setTabChangesFocus(true);
    AplicaColors();
    if (parent)
        EnviaAFinestraPrincipal(M72MSG_CorrectorAfegeixControl, reinterpret_cast<qintptr>(this));
}

tM72Memo::~tM72Memo()
{
    // A memo destroyed while focused gives the F2 button back.
    TornaF2();
    EnviaAFinestraPrincipal(M72MSG_CorrectorTreuControl, reinterpret_cast<qintptr>(this));
}

void tM72Memo::PosaEnabled(bool parEnabled)
{
    fNoSeleccionable = !parEnabled;
    setReadOnly(!parEnabled);
    fTapa->setVisible(fNoSeleccionable);
    fTapa->raise();
    setFocusPolicy(fNoSeleccionable ? Qt::NoFocus : Qt::StrongFocus);
    AplicaColors();
}

void tM72Memo::PosaColorMarc(const QColor& parColor)
{
    fColorMarc = parColor;
    update();
}

void tM72Memo::PosaColorMarcClar(const QColor& parColor)
{
    fColorMarcClar = parColor;
    update();
}

void tM72Memo::AplicaColors()
{
    QPalette paleta = palette();
    QColor fons;
    if (fNoSeleccionable || isReadOnly()) {
        fons = (EnDissenyCampsExtra && !fNoSeleccionable && UsarColorFonsEspecial)
                   ? ColorFonsEspecial
                   : colorGlobal(&tM72GLOB::InactiuFonsColor, cColorFonsInactiuDefecte);
        paleta.setColor(QPalette::Text, colorGlobal(&tM72GLOB::InactiuFontColor, cColorNegre));
    } else {
        fons = UsarColorFonsEspecial ? ColorFonsEspecial : colorGlobal(&tM72GLOB::EdicioFonsColor, cColorBlanc);
        paleta.setColor(QPalette::Text, colorGlobal(&tM72GLOB::EdicioFontColor, cColorNegre));
    }
    paleta.setColor(QPalette::Base, fons);
    setPalette(paleta);
}

bool tM72Memo::TotSeleccionat() const
{
    const QTextCursor cursor = textCursor();
    return cursor.hasSelection() && cursor.selectionStart() == 0
           && cursor.selectionEnd() == toPlainText().size();
}

QWidget* tM72Memo::Formulari() const
{
    for (QWidget* pare = parentWidget(); pare; pare = pare->parentWidget())
        if (qobject_cast<TM72FinestraF*>(pare) || pare->isWindow())
            return pare;
    return nullptr;
}

void tM72Memo::RefrescaCaret()
{
    if (EnDissenyCampsExtra) {
        setCursorWidth(0);
        return;
    }
    int amplada = 2;
    const QTextCursor cursor = textCursor();
    const QString text = toPlainText();
    if (ModeSobreescriure && !cursor.hasSelection() && cursor.position() < text.size())
        amplada = std::max(2, fontMetrics().horizontalAdvance(text.at(cursor.position())));
    setCursorWidth(amplada);
}

void tM72Memo::ClickCorrectorF2()
{
    if (!isReadOnly())
        EnviaAFinestraPrincipal(M72MSG_CorrectorActiu, -3);
}

void tM72Memo::PrestaF2()
{
    QWidget* formulari = Formulari();
    if (!formulari)
        return;
    for (tM72SpeedButton* boto : formulari->findChildren<tM72SpeedButton*>())
        if (boto->TipusBoto() == tM72TSB_F2) {
            fBotoF2 = boto;
            AnteriorEnabledF2 = boto->isEnabled();
            AnteriorTagF2 = boto->property(tM72Idioma::PropietatTag).toInt();
            AnteriorClickF2 = boto->OnClickPrestat;
            boto->setEnabled(true);
            PosaTagTexte(boto, cTextCorrector);
            boto->PosaTipusImatge(tboto_F2_Corrector);
            boto->OnClickPrestat = [this] { ClickCorrectorF2(); };
            return;
        }
}

void tM72Memo::TornaF2()
{
    if (!fBotoF2)
        return;
    tM72SpeedButton* boto = fBotoF2;
    fBotoF2 = nullptr;
    PosaTagTexte(boto, AnteriorTagF2);
    boto->OnClickPrestat = AnteriorClickF2;
    boto->setEnabled(AnteriorEnabledF2);
}

void tM72Memo::focusInEvent(QFocusEvent* event)
{
    if (fNoSeleccionable) {
        setCursorWidth(0);
        return;
    }
    PrestaF2();
    // Coming back from another window (a message box, a hint, a list) is no entry: what the user
    // was typing, its last blank too, stays as it is, unselected.
    const bool entrada = event->reason() != Qt::ActiveWindowFocusReason && event->reason() != Qt::PopupFocusReason;
    if (entrada) {
        QString text = toPlainText();
        while (!text.isEmpty() && text.back().isSpace())
            text.chop(1);
        if (text != toPlainText())
            setPlainText(text);
        TexteInicial = text;
        if (SeleccionaTotAlEntrar)
            selectAll();
    }
    QPlainTextEdit::focusInEvent(event);
    ModeSobreescriure = true;
    RefrescaCaret();
    AvisaFormulariControlEnfocat(this);
}

void tM72Memo::focusOutEvent(QFocusEvent* event)
{
    QPlainTextEdit::focusOutEvent(event);
    TornaF2();
    update();
}

bool tM72Memo::event(QEvent* event)
{
    if (event->type() == tM72Missatge::Tipus()
        && static_cast<tM72Missatge*>(event)->Numero() == M72MSG_RecreaCursor) {
        RefrescaCaret();
        return true;
    }
    if (event->type() == QEvent::ParentChange)
        EnviaAFinestraPrincipal(parentWidget() ? M72MSG_CorrectorAfegeixControl : M72MSG_CorrectorTreuControl,
                                reinterpret_cast<qintptr>(this));
    const bool resultat = QPlainTextEdit::event(event);
    // The frame: in the selection colour while focused, else in the memo's frame colours.
    if (event->type() == QEvent::Paint && !fNoSeleccionable && frameShape() != QFrame::NoFrame
        && (fColorMarc.isValid() || hasFocus())) {
        QPainter canvas(this);
        const int w = width(), h = height();
        const QColor exterior = hasFocus() ? DonaColorSeleccio() : fColorMarcClar;
        canvas.setPen(exterior);
        DibuixaRectangle(canvas, 0, 0, w, h);
        DibuixaRectangle(canvas, 1, 1, w - 1, h - 1);
        canvas.setPen(hasFocus() ? DonaColorSeleccio() : fColorMarc);
        DibuixaRectangle(canvas, 0, 0, w - 1, h - 1);
    }
    return resultat;
}

// Keys the memo decides before editing: spelling, the selection, End and F2, Enter.
bool tM72Memo::TeclesDeControl(QKeyEvent* event)
{
    const int tecla = event->key();
    const Qt::KeyboardModifiers mods = event->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier);
    if (mods == Qt::ControlModifier && (tecla == Qt::Key_P || tecla == Qt::Key_O)) {
        if (!isReadOnly())
            EnviaAFinestraPrincipal(M72MSG_CorrectorActiu, tecla == Qt::Key_P ? -1 : -3);
        return true;
    }
    if ((tecla == Qt::Key_Insert || tecla == Qt::Key_Home) && TotSeleccionat()) {
        QTextCursor cursor = textCursor();
        cursor.setPosition(0);
        setTextCursor(cursor);
        RefrescaCaret();
        return true;
    }
    if (tecla == Qt::Key_End) {
        const QTextCursor cursor = textCursor();
        const int seleccio = cursor.selectionEnd() - cursor.selectionStart();
        if (!FINDesactivat && FiDeMemoPremBotoFIN(toPlainText(), cursor.position(), seleccio)) {
            if (QWidget* formulari = Formulari())
                for (tM72SpeedButton* boto : formulari->findChildren<tM72SpeedButton*>())
                    if (boto->TipusBoto() == tM72TSB_FIN && boto->isEnabled()) {
                        boto->click();
                        return true;
                    }
        }
        return false;
    }
    if (tecla == Qt::Key_F2 && parentWidget()) {
        for (tM72SpeedButton* boto : parentWidget()->findChildren<tM72SpeedButton*>())
            if (boto->TipusBoto() == tM72TSB_F2) {
                boto->TenirEnComptaAccelerador = !(mods & Qt::ShiftModifier);
                if (boto->TenirEnComptaAccelerador && boto->isEnabled()) {
                    boto->click();
                    return true;
                }
                break;
            }
        return false;
    }
    if ((tecla == Qt::Key_Return || tecla == Qt::Key_Enter) && !toPlainText().trimmed().isEmpty() && TotSeleccionat()) {
        if (parentWidget())
            if (auto* boto = qobject_cast<tM72Button*>(DonaSeguentControl(parentWidget(), this, true));
                boto && boto->TipusBoto() == tM72TB_INT) {
                boto->setFocus(Qt::TabFocusReason);
                return true;
            }
        // The selected text is not replaced by a line break.
        return true;
    }
    return false;
}

bool tM72Memo::TeclesAvall(QKeyEvent* event)
{
    const int tecla = event->key();
    const Qt::KeyboardModifiers mods = event->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier);
    QTextCursor cursor = textCursor();
    // A selection is removed by Backspace; only a caret at the start goes back to the previous field.
    if (tecla == Qt::Key_Backspace && cursor.position() == 0 && !cursor.hasSelection()) {
        cursor.setPosition(0);
        setTextCursor(cursor);
        if (QWidget* pare = parentWidget()) {
            QWidget* anterior = DonaSeguentControl(pare, this, false);
            if (anterior && !OrdreTabPosterior(pare, anterior, this))
                anterior->setFocus(Qt::BacktabFocusReason);
        }
        return true;
    }
    if (mods == Qt::ControlModifier && (tecla == Qt::Key_Up || tecla == Qt::Key_Down)) {
        cursor.movePosition(tecla == Qt::Key_Up ? QTextCursor::Start : QTextCursor::End);
        setTextCursor(cursor);
        return true;
    }
    if (tecla == Qt::Key_Home && mods == Qt::NoModifier) {
        if (cursor.position() > 0 || cursor.hasSelection()) {
            cursor.setPosition(0);
            setTextCursor(cursor);
        } else {
            setPlainText(TexteInicial);
        }
        return true;
    }
    if (tecla == Qt::Key_Insert) {
        ModeSobreescriure = !ModeSobreescriure;
        RefrescaCaret();
        return true;
    }
    return false;
}

void tM72Memo::keyPressEvent(QKeyEvent* event)
{
    if (TeclesDeControl(event) || TeclesAvall(event)) {
        event->accept();
        return;
    }
    QPlainTextEdit::keyPressEvent(event);
    RefrescaCaret();
}

void tM72Memo::wheelEvent(QWheelEvent* event)
{
    if (event->modifiers() & Qt::AltModifier) {
        event->accept();
        return;
    }
    QPlainTextEdit::wheelEvent(event);
}

void tM72Memo::contextMenuEvent(QContextMenuEvent* event)
{
    if (fNoSeleccionable) {
        event->accept();
        return;
    }
    QPlainTextEdit::contextMenuEvent(event);
}

void tM72Memo::resizeEvent(QResizeEvent* event)
{
    QPlainTextEdit::resizeEvent(event);
    fTapa->setGeometry(viewport()->rect());
}
