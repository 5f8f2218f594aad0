/*
 * Builds a date field from nested widgets and keeps its text in the eight-character dd/MM/yy form.
 * The picker owns the inner edit and, beside it, a read-only frame that takes no focus and holds
 * the drop-down button. Typed text is completed with a default date and then converted, both when
 * a caller asks for the date and when the edit loses the focus. The inner edit goes back to its
 * picker for the handlers and the default date; the button hands the edit to the calendar pop-up,
 * which writes the chosen date into it.
 */
#include "M61DTPCK.h"

#include "M61EDITC.h"
#include "M72.Defs.Errors.h"
#include "M61Edit.Regles.h"
#include "M61VGLOB.h"
#include "OldUtilities.h"
#include "TM61FDLG.h"
#include "WindowRoutines.h"

#include <QApplication>
#include <QKeyEvent>
#include <QPainter>
#include <QScreen>

namespace {

const QString kDataBuida = QStringLiteral("  /  /  ");

// 7 March 2024 gives 07/03/24 and a null date gives an empty string. The century is dropped, so a
// date read back from the text gets it from the conversion.
QString Curta(const QDate& parData)
{
    return parData.toString(QStringLiteral("dd/MM/yy"));
}

// Separators without digits count as empty too; trimming alone would leave the two slashes.
bool EsBuida(const QString& parText)
{
    return parText.trimmed().isEmpty() || parText == kDataBuida;
}

// The typed text as a date; a year "00" is written out as 2000 first.
QDate ConverteixText(const QString& parText)
{
    QString text = parText;
    if (text.size() >= 8 && text.mid(6, 2) == u"00")
        text = text.left(6) + QStringLiteral("20") + text.mid(6, 2);
    // Text that is no date can make the conversion throw. The null date returned instead lets the
    // callers test isValid() and fall back.
    try {
        return m61::DiesAData(m61::TexteAData(text));
    } catch (const EConvertError&) {
        return {};
    }
}

}  // namespace

TM61MaskEdit::TM61MaskEdit(TM61DatePicker* parPicker) : TM61Edit(parPicker), picker_(parPicker)
{
    PosaEditTipus(TM61TipusEdit::tData);
    setMaxLength(8);
}

void TM61MaskEdit::keyPressEvent(QKeyEvent* event)
{
    int tecla = event->key();
    // The handler sees the key first. Zero swallows it; any other value decides the Enter and
    // Backspace tests below, while the base class still gets the original event.
    if (picker_->OnkeyApretat) {
        picker_->OnkeyApretat(tecla);
        if (tecla == 0)
            return;
    }
    const bool intro = tecla == Qt::Key_Return || tecla == Qt::Key_Enter;
    const bool totSeleccionat = !text().isEmpty() && selectedText() == text();
    // Backspace navigates only with the caret at the start or the whole text selected; elsewhere
    // it edits as usual.
    const bool retro = tecla == Qt::Key_Backspace && (cursorPosition() == 0 || totSeleccionat);
    if (!intro && !retro) {
        TM61Edit::keyPressEvent(event);
        return;
    }
    const QString defecte = picker_->fDataDefecte.isValid() ? Curta(picker_->fDataDefecte) : QString();
    // While the completed text does not convert, Enter and Backspace do not move the focus from
    // here; with ManualIntroRetro the base class gets the key.
    if (!ConverteixText(CompletaData(text(), defecte)).isValid()) {
        SoAvis(0);
        if (ManualIntroRetro)
            TM61Edit::keyPressEvent(event);
        return;
    }
    if (ManualIntroRetro) {
        TM61Edit::keyPressEvent(event);
        return;
    }
    QWidget* formulari = window();
    const QList<QWidget*> ordre = OrdreTabulacioM61(formulari);
    if (intro) {
        if (QWidget* seguent = DonaControlSeguent(formulari, this, true))
            seguent->setFocus(Qt::TabFocusReason);
        return;
    }
    // Backspace never wraps round to the form's last control.
    QWidget* anterior = DonaControlSeguent(formulari, this, false);
    // For the first control, index 0, wrapping would give the last one, whose index is higher, so
    // Backspace does nothing.
    if (anterior && ordre.indexOf(anterior) <= ordre.indexOf(this)) {
        if (totSeleccionat)
            deselect();
        anterior->setFocus(Qt::BacktabFocusReason);
    }
}

void TM61MaskEdit::focusInEvent(QFocusEvent* event)
{
    TM61Edit::focusInEvent(event);
    // Coming back from a pop-up or from another window is not a new entry; focusOutEvent leaves
    // out the same two reasons.
    if (event->reason() != Qt::PopupFocusReason && event->reason() != Qt::ActiveWindowFocusReason && picker_->OnEnter)
        picker_->OnEnter(picker_);
}

void TM61MaskEdit::focusOutEvent(QFocusEvent* event)
{
    TM61Edit::focusOutEvent(event);
    if (event->reason() == Qt::PopupFocusReason || event->reason() == Qt::ActiveWindowFocusReason)
        return;
    // Normalising comes before OnExit, so that the handler reads the completed date.
    picker_->NormalitzaEnSortir();
    if (picker_->OnExit)
        picker_->OnExit(picker_);
}

TDTSpeedButton::TDTSpeedButton(QWidget* parPare) : QToolButton(parPare)
{
    setFocusPolicy(Qt::NoFocus);
    setCursor(Qt::ArrowCursor);
    setAutoRaise(false);
    setAttribute(Qt::WA_Hover);
    const QPixmap glif = GlifBotoIntern(TM61TipusBotoDinsEdit::TbDropDown);
    setIcon(QIcon(glif));
    setIconSize(glif.size());
}

void TDTSpeedButton::paintEvent(QPaintEvent* event)
{
    QToolButton::paintEvent(event);
    if (TemesActius())
        return;
    // The plain face with a button-face line and a white one inside along the top and left.
    QPainter canvas(this);
    canvas.setPen(palette().color(QPalette::Button));
    canvas.drawLine(0, 0, width() - 1, 0);
    canvas.drawLine(0, 0, 0, height() - 1);
    canvas.setPen(Qt::white);
    canvas.drawLine(1, 1, width() - 2, 1);
    canvas.drawLine(1, 1, 1, height() - 2);
}

TM61DatePicker::TM61DatePicker(QWidget* parPare) : QWidget(parPare)
{
    setFocusPolicy(Qt::NoFocus);
    edit_ = new TM61MaskEdit(this);
    edit_->setObjectName(QStringLiteral("MaskEdit"));
    marc_ = new TM61Edit(this);
    marc_->setFocusPolicy(Qt::NoFocus);
    marc_->setReadOnly(true);
    boto_ = new TDTSpeedButton(marc_);
    // The edit takes the focus and pending events run before the pop-up opens. CalendariObert
    // stays set until the pop-up's closeEvent clears it.
    connect(boto_, &QToolButton::clicked, this, [this] {
        edit_->setFocus(Qt::MouseFocusReason);
        QCoreApplication::processEvents();
        edit_->CalendariObert = true;
        MostraCalendariEdit(edit_);
    });
    setFocusProxy(edit_);
    resize(97, 21);
}

int TM61DatePicker::AmpladaBoto()
{
    return 18;
}

int TM61DatePicker::Separacio()
{
    const QScreen* pantalla = QGuiApplication::primaryScreen();
    return pantalla && pantalla->geometry().width() >= 800 ? 5 : 0;
}

void TM61DatePicker::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    const int boto = AmpladaBoto();
    // At the initial width of 97, on a screen at least 800 wide, the edit gets 97 - 18 - 5 = 74
    // pixels, the button starts at 74 and the last 5 stay free.
    const int ampladaEdit = width() - boto - Separacio();
    edit_->setGeometry(0, 0, ampladaEdit, height());
    marc_->setGeometry(ampladaEdit, 0, boto, height());
    if (TemesActius())
        boto_->setGeometry(-2, 0, marc_->width() + 2, marc_->height());
    else
        boto_->setGeometry(0, 0, marc_->width(), marc_->height());
}

void TM61DatePicker::focusInEvent(QFocusEvent* event)
{
    QWidget::focusInEvent(event);
    edit_->setFocus(event->reason());
}

QString TM61DatePicker::TextComplet(const QString& parDefecte) const
{
    return CompletaData(edit_->text(), parDefecte);
}

QDate TM61DatePicker::Date() const
{
    if (EsBuida(edit_->text()))
        return {};
    // Typed text that does not convert gives the default date, or today, so a null result means an
    // empty field.
    const QDate defecte = fDataDefecte.isValid() ? fDataDefecte : QDate::currentDate();
    const QDate data = ConverteixText(TextComplet(Curta(defecte)));
    return data.isValid() ? data : defecte;
}

void TM61DatePicker::PosaDate(const QDate& parData)
{
    // The old picker switched the whole program to two-digit years to write its text; the
    // short format is applied here only.
    edit_->setText(parData.isValid() ? Curta(parData) : QString());
}

void TM61DatePicker::PosaDataDefecte(const QDate& parData)
{
    fDataDefecte = parData;
    // The edit keeps its own copy as a day number, with 0 for none; setting both here keeps them
    // in agreement.
    edit_->DataDefecte = parData.isValid() ? m61::DataADies(parData) : 0;
}

bool TM61DatePicker::TabStop() const
{
    return edit_->focusPolicy() & Qt::TabFocus;
}

void TM61DatePicker::PosaTabStop(bool parTabStop)
{
    // Without the tab stop the edit still takes the focus from the mouse.
    edit_->setFocusPolicy(parTabStop ? Qt::StrongFocus : Qt::ClickFocus);
}

void TM61DatePicker::PosaEnabled(bool parEnabled)
{
    boto_->setEnabled(parEnabled);
    edit_->setEnabled(parEnabled);
    setEnabled(parEnabled);
}

void TM61DatePicker::NormalitzaEnSortir()
{
    const QString text = edit_->text();
    // A default date takes precedence over DeixaBuida: the field is then left with a date even if
    // it was empty.
    if (fDataDefecte.isValid()) {
        const QDate data = ConverteixText(TextComplet(Curta(fDataDefecte)));
        edit_->setText(Curta(data.isValid() ? data : fDataDefecte));
        return;
    }
    if (DeixaBuida && EsBuida(text)) {
        edit_->clear();
        return;
    }
    // Without a default, the completion uses the work date, or today if there is none. Text that
    // still does not convert empties the field, and today's date then fills it unless DeixaBuida
    // is set.
    const QDate treball = M61GLOB && M61GLOB->DataTreball.isValid() ? M61GLOB->DataTreball.date() : QDate::currentDate();
    const QDate data = ConverteixText(TextComplet(Curta(treball)));
    edit_->setText(data.isValid() ? Curta(data) : QString());
    if (EsBuida(edit_->text()) && !DeixaBuida)
        edit_->setText(Curta(QDate::currentDate()));
}
