// M61DEDIT (a split of the unit): the data-aware memo TM61DMemo.

#include "M61DEDIT.h"

#include "M61MACRO.Motor.h"
#include "M61TAULA.h"

#include <QAbstractButton>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QMouseEvent>

namespace {

TM61BarraControlsDades* BarraMemo(QWidget* parControl)
{
    return BuscaBarraControls(FormulariDeControl(parControl));
}

}  // namespace

TM61DMemo::TM61DMemo(QWidget* parPare) : TM61Memo(parPare)
{
    fDades.DataLink.OnDataChange = [this] { DataChange(); };
    fDades.DataLink.OnUpdateData = [this] { UpdateData(); };
    connect(this, &QPlainTextEdit::textChanged, this, [this] {
        if (!fCarregant)
            fDades.DataLink.MarcaModificat();
    });
}

TM61DMemo::~TM61DMemo()
{
    fDades.DataLink.OnDataChange = nullptr;
    fDades.DataLink.OnUpdateData = nullptr;
}

void TM61DMemo::PosaDataField(const QString& parCamp)
{
    fDades.DataLink.PosaFieldName(parCamp);
}

void TM61DMemo::PosaDataSource(TM61DataSource* parFont)
{
    fDades.DataLink.PosaDataSource(parFont);
}

std::optional<TM61Camp> TM61DMemo::DonaCamp() const
{
    if (!fDades.DataLink.TeCamp())
        return std::nullopt;
    return fDades.DataLink.Camp();
}

void TM61DMemo::AvisaModificat(bool Modificat)
{
    AvisaBarresModificat(this, Modificat);
}

void TM61DMemo::DataChange()
{
    if (FormulariEnDestruccio(this))
        return;
    TM61BarraControlsDades* barra = BarraMemo(this);
    if (!barra || barra->EsPosicionant())
        return;
    TM61FieldDataLink& enllac = fDades.DataLink;
    fCarregant = true;
    if (enllac.TeCamp() && !enllac.Inserint())
        setPlainText(enllac.Camp().AsString());
    else
        clear();
    fCarregant = false;
}

void TM61DMemo::UpdateData()
{
    TM61FieldDataLink& enllac = fDades.DataLink;
    if (!enllac.Navegant() || fDades.Actualitzant)
        return;
    TM61BarraControlsDades* barra = BarraMemo(this);
    if (enllac.ReadOnly || (barra && !barra->PotModificarRegistre())) {
        enllac.Reset();
        AvisaModificat(false);
        return;
    }
    // Written whether or not the window still has an active control: the typed text is the
    // user's, and a window being closed has none left.
    fDades.Actualitzant = true;
    const QString text = toPlainText();
    const bool escrit = EscriuCampRegistre(this, enllac, [&text](TM61Camp& parCamp) { parCamp.SetAsString(text); });
    fDades.Actualitzant = false;
    if (!escrit) {
        fCarregant = true;
        setPlainText(text);
        fCarregant = false;
        enllac.MarcaModificat();
        return;
    }
    AvisaModificat(false);
}

void TM61DMemo::focusInEvent(QFocusEvent* event)
{
    if (!Enabled() || event->reason() == Qt::ActiveWindowFocusReason || event->reason() == Qt::PopupFocusReason) {
        TM61Memo::focusInEvent(event);
        return;
    }
    if (TM61BarraControlsDades* barra = BarraMemo(this)) {
        barra->ActivaBotons(toPlainText().trimmed().isEmpty() ? bBlancNoINS : bBlanc);
        barra->PosaImatgesMemo(true);
    }
    fCarregant = true;
    TM61Memo::focusInEvent(event);
    fCarregant = false;
    if (DataSource())
        ComprovaAccesEntrada(this, fDades.DataLink);
}

void TM61DMemo::focusOutEvent(QFocusEvent* event)
{
    if (event->reason() == Qt::ActiveWindowFocusReason || event->reason() == Qt::PopupFocusReason) {
        TM61Memo::focusOutEvent(event);
        return;
    }
    ReprenMacro();
    fDades.DataLink.UpdateRecord();
    if (TM61BarraControlsDades* barra = BarraMemo(this))
        barra->PosaImatgesMemo(false);
    TM61Memo::focusOutEvent(event);
}

void TM61DMemo::keyPressEvent(QKeyEvent* event)
{
    TM61FieldDataLink& enllac = fDades.DataLink;
    if (event->key() == Qt::Key_Escape && enllac.Modified()) {
        enllac.Reset();
        selectAll();
        AvisaModificat(false);
        return;
    }
    const QString text = event->text();
    const QTextCursor cursor = textCursor();
    const bool retrocesInici = event->key() == Qt::Key_Backspace &&
                               ((cursor.position() == 0 && !cursor.hasSelection()) ||
                                (cursor.hasSelection() && cursor.selectedText().size() == toPlainText().size()));
    if (!text.isEmpty() && event->key() != Qt::Key_Escape && !retrocesInici)
        AvisaModificat(true);
    TM61Memo::keyPressEvent(event);
}

void TM61DMemo::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::RightButton)
        AvisaModificat(true);
    TM61Memo::mousePressEvent(event);
}
