// M61DEDIT (a split of the unit): the data-aware combo TM61DCombo.

#include "M61DEDIT.h"

#include "CompanyOpening.h"
#include "M61DBGrid.Regles.h"
#include "M61MACRO.Motor.h"
#include "M61TAULA.h"
#include "M61VGLOB.h"
#include "TM61FDLG.h"
#include "TableList.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QTimer>

namespace {

// Searches for the bar anew at each call and may give null, so every caller tests the result
// before using it.
TM61BarraControlsDades* BarraCombo(QWidget* parControl)
{
    return BuscaBarraControls(FormulariDeControl(parControl));
}

}  // namespace

TM61DCombo::TM61DCombo(QWidget* parPare) : TM61ComboBox(parPare)
{
    // Both callbacks capture this, so the destructor has to take them out of the link before the
    // combo goes.
    fDades.DataLink.OnDataChange = [this] { DataChange(); };
    fDades.DataLink.OnUpdateData = [this] { UpdateData(); };
    // Only the user's choice is a change of the field; the record's own values are not.
    connect(this, &QComboBox::activated, this, [this] { fDades.DataLink.MarcaModificat(); });
}

TM61DCombo::~TM61DCombo()
{
    fDades.DataLink.OnDataChange = nullptr;
    fDades.DataLink.OnUpdateData = nullptr;
}

void TM61DCombo::PosaDataField(const QString& parCamp)
{
    // Forgetting the definition makes the next show read AdmetNull for the new field; a combo
    // already on screen keeps the old value until it is shown again.
    fDefinicioFeta = false;
    fDades.DataLink.PosaFieldName(parCamp);
}

void TM61DCombo::PosaDataSource(TM61DataSource* parFont)
{
    fDefinicioFeta = false;
    fDades.DataLink.PosaDataSource(parFont);
}

QStringList TM61DCombo::Items() const
{
    QStringList items;
    for (int i = 0; i < count(); ++i)
        items << itemText(i);
    return items;
}

// Leaves no item selected, because Qt would otherwise select the first one added; a caller that
// wants a selection makes it afterwards, as DataChange does with free text.
void TM61DCombo::PosaItems(const QStringList& parItems)
{
    const QSignalBlocker bloqueig(this);
    clear();
    addItems(parItems);
    setCurrentIndex(-1);
}

void TM61DCombo::PosaMarca(const QString& parMarca)
{
    fMarca = parMarca;
    update();
}

void TM61DCombo::PosaMarcaCerca(const QString& parValor)
{
    fMarcaCerca = parValor;
    update();
}

std::optional<TM61Camp> TM61DCombo::DonaCamp() const
{
    if (!fDades.DataLink.TeCamp())
        return std::nullopt;
    return fDades.DataLink.Camp();
}

void TM61DCombo::AplicaDefinicioCamp()
{
    // Set before the lookup, so that a field without a definition sounds the warning once and not
    // at every show.
    fDefinicioFeta = true;
    if (!DataSource())
        return;
    const TCampoDef* definicio = DonaDefinicioCampEnllac(fDades.DataLink);
    if (!definicio) {
        SoAvis(48);
        return;
    }
    AdmetNull = TipusAdmetValorBuit(TM61TipusEdit(definicio->EditTipus));
    // A handler the window has already set wins over the dictionary's.
    if (!fDades.OnActiva)
        fDades.OnActiva = definicio->OnActiva;
}

void TM61DCombo::showEvent(QShowEvent* event)
{
    if (!fDefinicioFeta && DataSource()) {
        AplicaDefinicioCamp();
        // The definition may have changed AdmetNull, which decides how an empty field is looked
        // up, so the record's value is selected again.
        DataChange();
    }
    TM61ComboBox::showEvent(event);
}

int TM61DCombo::DonaIndexValor(const QString& Valor) const
{
    return DonaIndexValorCombo(Items(), fItemsFitxer, Valor, IndexDefecte);
}

int TM61DCombo::DonaIndexText(const QString& Text) const
{
    // A negative position becomes 0: a text that is not found answers the first item, not "no
    // selection".
    return std::max(0, PosicioTextCombo(Items(), Text));
}

void TM61DCombo::SeleccionaIndex(int parIndex)
{
    // Moving to the record's value must not reach the listeners of currentIndexChanged as if the
    // user had chosen.
    const QSignalBlocker bloqueig(this);
    if (parIndex != currentIndex())
        setCurrentIndex(parIndex);
}

// Brings the field's value to the screen. The early exits come first because the field is not to
// be read in those states: a form being destroyed or a bar that is positioning leaves the combo
// untouched, while an opening in progress, a missing field or an insertion shows no selection.
void TM61DCombo::DataChange()
{
    if (FormulariEnDestruccio(this))
        return;
    if (DonaEstatObertura()) {
        SeleccionaIndex(-1);
        return;
    }
    TM61BarraControlsDades* barra = BarraCombo(this);
    if (barra && barra->EsPosicionant())
        return;
    TM61FieldDataLink& enllac = fDades.DataLink;
    if (!enllac.TeCamp() || enllac.Inserint()) {
        if (TextLliure)
            PosaItems({});
        SeleccionaIndex(-1);
        return;
    }
    const TM61Camp camp = enllac.Camp();
    // With AdmetNull an empty field is looked up as an empty string instead of its edit text.
    const QString valor = AdmetNull && camp.IsEmpty() ? QString() : ValorEditCamp(camp);
    if (TextLliure) {
        // Free text has no fixed list: the value becomes the single item, and index 0 shows it.
        PosaItems({valor});
        SeleccionaIndex(0);
        return;
    }
    SeleccionaIndex(DonaIndexValor(valor));
}

// Writes the choice to the field. Actualitzant stops a second entry while the write runs, and must
// be lowered on both outcomes or later choices would never be written.
void TM61DCombo::UpdateData()
{
    TM61FieldDataLink& enllac = fDades.DataLink;
    if (!enllac.Navegant() || fDades.Actualitzant)
        return;
    TM61BarraControlsDades* barra = BarraCombo(this);
    // When the record may not be changed the pending choice is given up, and the bars are told
    // that nothing is modified.
    if (enllac.ReadOnly || (barra && !barra->PotModificarRegistre())) {
        enllac.Reset();
        AvisaModificat(false);
        return;
    }
    fDades.Actualitzant = true;
    bool escriu = true;
    const QString valor = ValorComboAEscriure(Items(), fItemsFitxer, TextLliure, currentText(), &escriu);
    // Stays true when ValorComboAEscriure decides there is nothing to write, so that case ends as
    // unmodified, like a successful write.
    bool escrit = true;
    if (escriu) {
        const bool admetNull = AdmetNull;
        escrit = EscriuCampRegistre(this, enllac, [&valor, admetNull](TM61Camp& parCamp) {
            // An empty value clears the field if AdmetNull allows it; otherwise it goes through
            // the normal conversion.
            if (valor.isEmpty() && admetNull)
                parCamp.Clear();
            else
                EscriuValorEditCamp(parCamp, valor);
        });
    }
    fDades.Actualitzant = false;
    if (!escrit) {
        // The choice stays on screen and is written again when the combo is left.
        enllac.MarcaModificat();
        return;
    }
    AvisaModificat(false);
}

void TM61DCombo::AvisaModificat(bool Modificat)
{
    AvisaBarresModificat(this, Modificat, [] {
        // A combo whose Insert does not open its list keeps the bar as it is.
        auto* actiu = qobject_cast<TM61DCombo*>(QApplication::focusWidget());
        if (!actiu)
            return false;
        // The combo asked is the focused one, which need not be this one. With
        // tINSDesplegaSiPrimer, index 0 answers false and index 3 answers true.
        return actiu->DesplegaAlFerINS == TOperacioAlFerIns::tINSNoDesplega ||
               (actiu->DesplegaAlFerINS == TOperacioAlFerIns::tINSDesplegaSiPrimer && actiu->currentIndex() != 0);
    });
}

// ---- Focus

void TM61DCombo::focusInEvent(QFocusEvent* event)
{
    // Coming back to the window or closing the drop-down list is not an entry into the field, so
    // the bar's buttons and the access check are left alone.
    if (event->reason() != Qt::ActiveWindowFocusReason && event->reason() != Qt::PopupFocusReason) {
        if (TM61BarraControlsDades* barra = BarraCombo(this))
            barra->ActivaBotons(currentText().trimmed().isEmpty() ? bBlancNoINS : bBlanc);
        TM61ComboBox::focusInEvent(event);
        if (DataSource())
            ComprovaAccesEntrada(this, fDades.DataLink);
        return;
    }
    TM61ComboBox::focusInEvent(event);
}

void TM61DCombo::focusOutEvent(QFocusEvent* event)
{
    // Opening the list or switching windows also takes the focus, but the user has not left the
    // field yet, so nothing is written then.
    if (event->reason() != Qt::ActiveWindowFocusReason && event->reason() != Qt::PopupFocusReason) {
        ReprenMacro();
        fDades.DataLink.UpdateRecord();
    }
    TM61ComboBox::focusOutEvent(event);
}

// ---- Keys and mouse

bool TM61DCombo::event(QEvent* event)
{
    if (event->type() == QEvent::ShortcutOverride) {
        // Insert, Home and End are the combo's before the window's shortcuts.
        auto* tecla = static_cast<QKeyEvent*>(event);
        if (tecla->key() == Qt::Key_Insert || tecla->key() == Qt::Key_Home || tecla->key() == Qt::Key_End) {
            // Accepting the override makes Qt deliver the key to keyPressEvent instead of firing a
            // shortcut.
            event->accept();
            return true;
        }
    }
    return TM61ComboBox::event(event);
}

// Answers true when the key is finished with, and keyPressEvent then stops. Buttons are pressed
// through premBoto, which ignores a missing or disabled one.
bool TM61DCombo::TractaTeclaPreviaCombo(QKeyEvent* event)
{
    TM61BarraControlsDades* barra = BarraCombo(this);
    auto premBoto = [barra](TM61BotoBarra parBoto) {
        if (QAbstractButton* boto = barra ? barra->Boto(parBoto) : nullptr)
            if (boto->isEnabled())
                boto->click();
    };
    switch (event->key()) {
    case Qt::Key_Insert:
        if (DesplegaAlFerINS == TOperacioAlFerIns::tINSDefecte ||
            (DesplegaAlFerINS == TOperacioAlFerIns::tINSDesplegaSiPrimer && currentIndex() == 0)) {
            // Deferred to the event loop, so the list opens once this key press has been handled;
            // with the combo as context, the call is dropped if it is destroyed first.
            QTimer::singleShot(0, this, [this] { showPopup(); });
            if (QAbstractButton* ins = barra ? barra->Boto(TM61BotoBarra::INS) : nullptr)
                if (ins->isEnabled())
                    ins->setEnabled(false);
            return true;
        }
        QComboBox::keyPressEvent(event);
        return true;
    case Qt::Key_End:
        if (!barra)
            return false;
        premBoto(TM61BotoBarra::FIN);
        return true;
    case Qt::Key_Home:
        premBoto(TM61BotoBarra::INI);
        return true;
    default:
        return false;
    }
}

void TM61DCombo::keyPressEvent(QKeyEvent* event)
{
    if (TractaTeclaPreviaCombo(event))
        return;
    const int tecla = event->key();
    // Swallowed here, since Qt would open the list on Alt+Down.
    if ((event->modifiers() & Qt::AltModifier) && (tecla == Qt::Key_Up || tecla == Qt::Key_Down))
        return;
    TM61FieldDataLink& enllac = fDades.DataLink;
    TM61BarraControlsDades* barra = BarraCombo(this);
    if (tecla == Qt::Key_Return || tecla == Qt::Key_Enter) {
        // On an existing record with no edit requested, Enter goes to the OK button, and the focus
        // stays here if that button is hidden or disabled. In the other cases it moves to the next
        // control.
        if (barra && !barra->EsRegistreAcabatDeCrear() && !barra->EsEdicioDemanada() && enllac.Navegant()) {
            barra->ActivaBotons(bPeu);
            if (QAbstractButton* ok = barra->Boto(TM61BotoBarra::OK))
                if (ok->isVisible() && ok->isEnabled())
                    ok->setFocus(Qt::OtherFocusReason);
        } else if (QWidget* seguent = DonaControlSeguent(parentWidget(), this, true)) {
            seguent->setFocus(Qt::TabFocusReason);
        }
        return;
    }
    if (tecla == Qt::Key_Backspace) {
        EnfocaAnteriorSenseVolta(this);
        return;
    }
    // Without a pending change Escape goes on to Qt's own handling below.
    if (tecla == Qt::Key_Escape && enllac.Modified()) {
        enllac.Reset();
        AvisaModificat(false);
        return;
    }
    const QString text = event->text();
    // Printable characters start at 32: "a" (97) warns the bars, Escape (27) does not, and arrows
    // carry no text. This tells the bars alone; the link is marked when Qt emits activated.
    if (!text.isEmpty() && text.at(0).unicode() >= 32)
        AvisaModificat(true);
    QComboBox::keyPressEvent(event);
}

void TM61DCombo::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::RightButton)
        AvisaModificat(true);
    TM61ComboBox::mousePressEvent(event);
}

// ---- Painting

void TM61DCombo::paintEvent(QPaintEvent* event)
{
    // Worked out at each painting, before the base class draws, so setting a mark needs no more
    // than update().
    TextVermell = !fMarca.isEmpty() || !fMarcaCerca.isEmpty();
    if (!isEnabled() && !MostraItemsenDesactivat) {
        // Background and text both in the button face: no text shows.
        QPainter canvas(this);
        canvas.fillRect(rect(), palette().color(QPalette::Button));
        canvas.setPen(palette().color(QPalette::Dark));
        // A one-pixel outline reaches one pixel past the rectangle's size: for a width of 100 it
        // is drawn at 99, so that the right and bottom edges stay inside the widget.
        canvas.drawRect(rect().adjusted(0, 0, -1, -1));
        return;
    }
    TM61ComboBox::paintEvent(event);
}
