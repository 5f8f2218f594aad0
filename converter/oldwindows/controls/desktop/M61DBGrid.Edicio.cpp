// TM61DBGrid: cell editing with the typed edit placed over the cell: which editor, its first
// text, validation (the grid's event, the dictionary's routine, dates), writing the record, and
// the table's before-scroll hook that keeps the cursor on a refused value.

#include "M61DBGrid.h"

#include "M61Edit.Regles.h"
#include "M61TAULA.h"
#include "M61VGLOB.h"
#include "OldUtilities.h"
#include "TM61FDLG.h"
#include "TableList.h"

#include <QApplication>
#include <QDate>
#include <QKeyEvent>
#include <QScopedValueRollback>


TM61DBInplaceEdit::TM61DBInplaceEdit(TM61DBGrid* parGrid, TM61TipusEdit parTipus) : TM61Edit(parGrid), Grid(parGrid)
{
    setObjectName(parTipus == TM61TipusEdit::tNumeric ? QStringLiteral("EditorCellaNumeric") : QStringLiteral("EditorCellaTexte"));
    PosaEditTipus(parTipus);
    ManualIntroRetro = true;
    // The grid places the caret by the key that opened the editor.
    AutoSelect = false;
    // Both editors wait hidden until ObreEditor lays one of them over a cell.
    hide();
}

bool TM61DBInplaceEdit::Valida()
{
    // Starts as accepted, and each step below can refuse. ValorCorrecte keeps the answer and
    // Validat records that the check got as far as the owner's or the dictionary's routine;
    // focusOutEvent reads both to avoid a second check.
    ValorCorrecte = true;
    TM61Taula* taula = Grid->Taula();
    if (!taula || !taula->Active() || Camp.isEmpty() || !taula->DonaCampMotor(Camp)) {
        ValorCorrecte = false;
        return false;
    }
    QString text = this->text();
    if (TipusDadaCamp == u'D') {
        // The column's Tag goes to the date check. A field that is no longer among the columns
        // counts as Tag 0.
        const int tagCamp = Grid->Columns().IndexDe(Camp) >= 0 ? Grid->Columns()[Grid->Columns().IndexDe(Camp)].Tag : 0;
        const std::optional<QString> data =
            ValidaDataCella(text, tagCamp, QDate::currentDate().toString(QStringLiteral("dd/MM/yy")), m61::DonaAnyPivot());
        // No value means the date is refused. A date of ten characters is cut to the eight the
        // editor holds: 25/12/2024 gives 25/12/ and 24, so 25/12/24.
        if (!data)
            ValorCorrecte = false;
        else if (data->size() == 10)
            text = data->left(6) + data->right(2);
        else
            text = *data;
    }
    if (ValorCorrecte) {
        // A check may show a message, which takes the focus from the editor. While this is true
        // focusOutEvent returns at once, so the check does not start again inside itself. The old
        // value comes back even when the check raises.
        const QScopedValueRollback validant(fValidant, true);
        // A check that raises refuses the value (the old grid took it as accepted): the editor
        // stays, whatever key or click asked for the check.
        try {
            // The grid's own OnValida takes the place of the dictionary's routine; the two are not
            // run one after the other. With neither, the value passes.
            if (Grid->OnValida)
                ValorCorrecte = Grid->OnValida(Camp, text);
            else if (Grid->ValidaCampDiccionari)
                ValorCorrecte = Grid->ValidaCampDiccionari(Camp, text);
        } catch (const std::exception&) {
            ValorCorrecte = false;
        }
        // Puts the accepted text in the editor, because the date step may have rewritten it and
        // Escriu reads the editor.
        if (ValorCorrecte)
            setText(text);
        Validat = true;
    }
    if (!ValorCorrecte)
        SoAvis(48);
    return ValorCorrecte;
}

void TM61DBInplaceEdit::Amaga()
{
    if (!isVisible())
        return;
    // Asked before hide(), which takes the focus away. The grid gets the focus only if the editor
    // had it, so a click on another control keeps it there. By the time the focus leaves, the
    // editor is no longer visible and focusOutEvent does nothing.
    const bool focus = hasFocus();
    Grid->viewport()->update(geometry());
    hide();
    if (focus)
        Grid->setFocus();
}

// Writes the value into the record; false when the record could not be written.
bool TM61DBInplaceEdit::Escriu()
{
    TM61Taula* taula = Grid->Taula();
    if (!taula)
        return false;
    const QString valor = Valor();
    try {
        // A record being inserted only gets its field set and stays open for the other cells, and
        // the observers are told. Any other record is put in edit and posted at once, cell by
        // cell.
        const bool insercio = taula->State() == TDataSetState::dsInsert;
        if (!insercio && taula->State() != TDataSetState::dsEdit)
            taula->Edit();
        TM61Camp camp = taula->FieldByName(Camp);
        EscriuValorEditCamp(camp, valor);
        if (!insercio)
            taula->Post();
        else
            taula->NotificaObservadors(TEventTaula::Estat);
        return true;
    } catch (const EM72Error&) {
        try {
            // After a failure the edit is cancelled, so the table does not stay in edit state, and
            // the record is read again. A second failure is swallowed: the caller only needs the
            // false. Errors other than EM72Error pass through.
            if (taula->State() == TDataSetState::dsEdit)
                taula->Cancel();
            taula->Refresh();
        } catch (const EM72Error&) {
        }
        return false;
    }
}

void TM61DBInplaceEdit::ReseleccionaColumna()
{
    // Reads the rows again, so the cell shows the value as it is stored and formatted.
    Grid->Refresca();
}

void TM61DBInplaceEdit::keyPressEvent(QKeyEvent* event)
{
    const int tecla = event->key();
    // Any key may change the text, so the result of the last check no longer counts and
    // focusOutEvent has to check again.
    Validat = false;
    ValorCorrecte = false;
    // Backspace at the start with nothing selected, or over the whole text, leaves the cell.
    const bool alInici = cursorPosition() == 0 && !hasSelectedText();
    const bool totSeleccionat = hasSelectedText() && selectedText() == text();
    if (tecla == Qt::Key_Backspace && (alInici || totSeleccionat)) {
        // AutoPos decides whether leaving the cell moves the cursor at all, and Posiciona(false)
        // then takes the step back from AutoRetro.
        if (Valida()) {
            Escriu();
            Amaga();
            if (Grid->AutoPos != TAutoPos::apNo)
                Grid->Posiciona(false);
        }
        return;
    }
    if (tecla == Qt::Key_Return || tecla == Qt::Key_Enter) {
        // The editor closes only when the value was accepted and also written. The rows are read
        // again before Posiciona moves, so the step starts from the record as stored.
        if (Valida() && Escriu()) {
            Amaga();
            ReseleccionaColumna();
            if (Grid->AutoPos != TAutoPos::apNo)
                Grid->Posiciona(true);
        }
        return;
    }
    const bool alt = event->modifiers() & Qt::AltModifier;
    if (tecla == Qt::Key_Escape || tecla == Qt::Key_PageUp || tecla == Qt::Key_PageDown
        || ((tecla == Qt::Key_Up || tecla == Qt::Key_Down) && !alt)) {
        if (tecla == Qt::Key_Escape) {
            // Escape puts the stored value back once the typed one validates.
            if (!Valida())
                return;
            setText(TexteOriginal);
            Amaga();
            ReseleccionaColumna();
            return;
        }
        // Page keys and plain Up and Down leave the record, so the value is written first. If it
        // is refused or cannot be written, the key is dropped and the editor stays.
        if (!Valida() || !Escriu())
            return;
        Amaga();
        ReseleccionaColumna();
        // The same key then goes to the grid, which does the move in its own keyPressEvent.
        // sendEvent runs at once and does not take ownership, so a local event will do.
        QKeyEvent copia(event->type(), tecla, event->modifiers());
        QApplication::sendEvent(Grid, &copia);
        return;
    }
    // Character 6 is what Ctrl+F types. The text goes through OnBusca and back into the editor;
    // the record is written only when the editor is left.
    if (event->text() == QString(QChar(6)) && Grid->OnBusca) {
        QString text = this->text();
        Grid->OnBusca(Camp, text);
        setText(text);
        return;
    }
    TM61Edit::keyPressEvent(event);
}

void TM61DBInplaceEdit::focusInEvent(QFocusEvent* event)
{
    TM61Edit::focusInEvent(event);
    TM61Taula* taula = Grid->Taula();
    if (!taula || !taula->Active()) {
        Grid->setFocus();
        return;
    }
    // Taken from the record and not from what was typed, so Escape has the stored value even when
    // the focus comes back after a refusal.
    if (taula->DonaCampMotor(Camp))
        TexteOriginal = PosaValorEdit(Config(), ValorEditCamp(taula->FieldByName(Camp)));
}

void TM61DBInplaceEdit::focusOutEvent(QFocusEvent* event)
{
    TM61Edit::focusOutEvent(event);
    // Two cases are passed over: Amaga hiding the editor, and a check whose own window took the
    // focus.
    if (!isVisible() || fValidant)
        return;
    TM61Taula* taula = Grid->Taula();
    if (!taula || !taula->Active()) {
        Amaga();
        return;
    }
    // A check that passed with no key pressed since then is not run again, which spares the user a
    // second message or question.
    if ((Validat && ValorCorrecte) || Valida()) {
        if (Escriu()) {
            Amaga();
            ReseleccionaColumna();
        } else {
            // The value was accepted but the record could not be written. The editor gives it up
            // with a sound and the grid takes the focus back.
            SoAvis(48);
            Amaga();
            Grid->setFocus();
        }
    } else {
        // A refused value keeps the editor.
        setFocus();
    }
}

void TM61DBGrid::ObreEditor(QChar parTecla)
{
    TM61Taula* taula = Taula();
    // The key decides what the editor opens with, so there must be one. Tab (9) opens nothing, nor
    // does an empty table or a column that refuses editing.
    if (parTecla.isNull() || !taula || !taula->Active() || EsTaulaBuida() || parTecla == QChar(9)
        || !PreValidaColumna(fColumnaActual))
        return;
    // From here a plain click clears the marked rows, as mousePressEvent looks at this flag.
    fMultiSeleccio = DeixaMarcar;
    if (Rectificacio == TRectificacio::reCap || fColumnaActual >= fColumnes.Count())
        return;
    const QString camp = fColumnes[fColumnaActual].FieldName;
    if (camp.isEmpty() || !taula->DonaCampMotor(camp))
        return;
    // The two editors are made the first time a cell is opened and used again for each later one.
    // Both note the BeforeScroll the table has now, before the grid's hook replaces it further
    // down, so that AcabaEdicio can put it back.
    if (!EditorCellaTexte) {
        EditorCellaTexte = new TM61DBInplaceEdit(this, TM61TipusEdit::tCaracter);
        EditorCellaNumeric = new TM61DBInplaceEdit(this, TM61TipusEdit::tNumeric);
        EditorCellaTexte->AnteriorBeforeScroll = taula->BeforeScroll;
        EditorCellaNumeric->AnteriorBeforeScroll = taula->BeforeScroll;
    }
    const TCampoDef* entrada = EntradaDiccionariCamp(IndexTaulaLlista(), camp);
    const TM61Camp campTaula = taula->FieldByName(camp);
    TM61TipusEdit tipus = TM61TipusEdit::tCaracter;
    int longitud = campTaula.Size();
    int decimals = campTaula.Decimals();
    // Cleared first, or a field without a dictionary entry would be checked by the routine of the
    // cell edited before it.
    ValidaCampDiccionari = nullptr;
    // The dictionary's entry decides type, length, decimals and check. Only without one do they
    // follow from the field itself: numeric, date or plain text.
    if (entrada) {
        tipus = static_cast<TM61TipusEdit>(entrada->EditTipus);
        longitud = entrada->Longitud;
        decimals = entrada->Decimals == 98 ? 0 : entrada->Decimals;
        ValidaCampDiccionari = entrada->OnValida;
    } else if (EsCampNumericGrid(campTaula.DataType())) {
        tipus = TM61TipusEdit::tNumeric;
    } else if (campTaula.DataType() == u'D') {
        tipus = TM61TipusEdit::tData;
    }
    // With Euros set, money is edited with two decimals whatever the field or the dictionary
    // gives.
    if (EsTipusMoneda(tipus) && M61GLOB && M61GLOB->Euros)
        decimals = 2;
    EditorCellaActual = EsTipusNumeric(tipus) ? EditorCellaNumeric : EditorCellaTexte;
    TM61DBInplaceEdit* editor = EditorCellaActual;
    editor->PosaEditTipus(tipus);
    // A date takes the 8 characters of dd/MM/yy. Elsewhere one is added when there are decimals
    // and one more when the type is numeric: length 8 with 2 decimals allows 10. The limit is at
    // least 1.
    editor->setMaxLength(tipus == TM61TipusEdit::tData ? 8 : std::max(1, longitud + (decimals > 0 ? 1 : 0) + (EsTipusNumeric(tipus) ? 1 : 0)));
    editor->PosaDecimals(quint8(decimals));
    editor->Camp = camp;
    editor->TipusDadaCamp = campTaula.DataType();
    // The editor is used again from cell to cell, and the result left by the last one must not
    // pass for this one.
    editor->Validat = false;
    editor->ValorCorrecte = false;
    // The grid's hook on the table: a refused value keeps the record where it is.
    taula->BeforeScroll = [this](TM61Taula&) { AcabaEdicio(); };
    editor->setCursor(Qt::IBeamCursor);
    editor->clear();
    QChar tecla = parTecla;
    if (OnKeyPress)
        OnKeyPress(this, tecla);
    // Codes under 33, the space included, open the cell with its stored value. Any other character
    // starts a new text in its place.
    if (tecla.unicode() < 33) {
        // An empty field whose type admits it opens with no text, not with the formatted value.
        const bool buit = TipusAdmetValorBuit(tipus) && campTaula.IsEmpty();
        editor->setText(buit ? QString() : PosaValorEdit(editor->Config(), ValorEditCamp(campTaula)));
        if (tecla == QChar(6) && OnBusca) {
            QString text = editor->text();
            OnBusca(camp, text);
            editor->setText(text);
        }
    } else {
        editor->setText(TextInicialEditor(tecla, EsCampNumericGrid(campTaula.DataType())));
        editor->setCursorPosition(int(editor->text().size()));
    }
    // The cell's place counts from the viewport, but the editor is the grid's child, hence the
    // shift. A cell at 40,20 of 80 x 18 with the viewport at 2,22 gives an editor at 41,41 of 82 x
    // 20, one pixel larger on each side.
    const QRect cella = visualRect(model()->index(fFilaActiva, fColumnaActual));
    editor->setGeometry(cella.adjusted(-1, -1, 1, 1).translated(viewport()->pos()));
    editor->show();
    editor->raise();
    if (OnMostrarEditor)
        OnMostrarEditor(this, editor);
    // focusInEvent reads Camp to note the stored value, so the field must be set before this.
    editor->setFocus();
    // The caret as the key asks, after the edit's own focus handling: Delete and Insert at the
    // start with nothing selected, other control keys over the whole text, a typed key after it.
    if (tecla == QChar(22)) {
        editor->setCursorPosition(0);
        editor->deselect();
    } else if (tecla.unicode() < 33) {
        editor->selectAll();
    } else {
        editor->deselect();
        editor->setCursorPosition(int(editor->text().size()));
    }
}

bool TM61DBGrid::AcabaEdicio()
{
    // True means that no editor stands in the way and the caller may move; false means the value
    // was refused and it must stay. The table's hook and the grid's own moves both come through
    // here. With no editor open it answers true at once.
    TM61DBInplaceEdit* editor = EditorCellaActual;
    if (!editor || !editor->isVisible())
        return true;
    TM61Taula* taula = Taula();
    bool correcte = true;
    try {
        correcte = editor->Valida();
    } catch (const std::exception&) {
        // A check that raises refuses the value: the editor stays open.
        SoAvis(48);
        return false;
    }
    if (!correcte)
        return false;
    if (taula && taula->Active())
        editor->Escriu();
    if (taula)
        taula->BeforeScroll = editor->AnteriorBeforeScroll;
    editor->Amaga();
    return true;
}
