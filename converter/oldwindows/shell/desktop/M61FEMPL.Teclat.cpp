// TM61FEMPL's keys, focus zones, wheel and layout (a split of unit M61FEMPL).

#include "M61FEMPL.h"

#include "M61BOTO.Marc.h"
#include "M61BOTO.h"
#include "M61CMDSK.h"
#include "M61Controls.h"
#include "M61Edit.h"
#include "M61SGRID.h"
#include "M61VGLOB.h"
#include "TM61FDLG.Regles.h"
#include "WindowRoutines.h"

#include <QApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QScrollBar>
#include <QTimer>
#include <QWheelEvent>

// Routes the input of the whole window through one application-wide filter, and lays the controls
// out. Focus changes set the active zone, presses tell the title row from the data rows, the wheel
// goes to RodaGrid and keys go to TractaTecla, which hands what it leaves over to TeclaGrid or
// NumeroEmpresaKeyPress. A true from these methods means the event is used up; false lets the
// control have it. The number field is the resting place of the focus: the list is moved from
// there and the focus returns to it after a click. Layout depends on ArbreVisible, so
// PosaLimitsMida and FormResize have to run after it changes.
bool TM61FEMPL::eventFilter(QObject* parObjecte, QEvent* parEvent)
{
    // The filter is installed on the application and gets events of other windows and of objects
    // that are not widgets; only controls of this window count.
    const bool esControl = parObjecte->isWidgetType() && static_cast<QWidget*>(parObjecte)->window() == this;
    if (esControl && parEvent->type() == QEvent::FocusIn) {
        if (parObjecte == NumeroEmpresa)
            PosaZonaActiva(0);
        else if (parObjecte == Aceptar || parObjecte == Cancelar)
            PosaZonaActiva(1);
        else if (parObjecte == GridEmp)
            PosaZonaActiva(2);
        else if (parObjecte == ComboCarpeta)
            PosaZonaActiva(3);
        else if (parObjecte == TreeDir)
            PosaZonaActiva(4);
    }
    // ClicTitol holds where the last press was, on the rows or on the titles; GridEmpDblClick does
    // nothing after a press on the titles.
    if (esControl && parObjecte == GridEmp->viewport() && parEvent->type() == QEvent::MouseButtonPress)
        ClicTitol = false;
    if (esControl && parObjecte == GridEmp->horizontalHeader()->viewport() && parEvent->type() == QEvent::MouseButtonPress)
        ClicTitol = true;
    // Put off with a zero timer so that the grid ends its own handling of the release before it
    // loses the focus.
    if (esControl && parObjecte == GridEmp->viewport() && parEvent->type() == QEvent::MouseButtonRelease)
        QTimer::singleShot(0, this, [this] { FocusNumero(); });
    if (esControl && parEvent->type() == QEvent::Wheel && RodaGrid(static_cast<QWheelEvent*>(parEvent)))
        return true;
    // Each key once, on the control it reaches first.
    if (esControl && parEvent->type() == QEvent::KeyPress && parObjecte == focusWidget())
        if (TractaTecla(static_cast<QWidget*>(parObjecte), static_cast<QKeyEvent*>(parEvent)))
            return true;
    return QDialog::eventFilter(parObjecte, parEvent);
}

// The order of the tests matters: keys of the whole window come first, then those that depend on
// the control, and only at the end the grid's and the number field's own handling. A key whose
// button is disabled is still used up, so it does not reach the control with another meaning.
bool TM61FEMPL::TractaTecla(QWidget* parControl, QKeyEvent* parTecla)
{
    const int tecla = parTecla->key();
    // The keypad flag is dropped so that it does not spoil the comparison of modifiers for the C
    // key.
    const Qt::KeyboardModifiers modificadors = parTecla->modifiers() & ~Qt::KeypadModifier;
    const bool intro = tecla == Qt::Key_Return || tecla == Qt::Key_Enter;
    if (tecla == Qt::Key_F3) {
        if (Buscar->isEnabled())
            Buscar->click();
        return true;
    }
    // End is the same as F4 in the whole window, so it does not move the cursor inside the number
    // field.
    if (tecla == Qt::Key_F4 || tecla == Qt::Key_End) {
        if (M61BotoF4->isEnabled())
            M61BotoF4->click();
        return true;
    }
    // The exit button is the window's cancel button.
    if (tecla == Qt::Key_Escape && parControl != GridEmp) {
        if (Cancelar->isEnabled())
            Cancelar->click();
        return true;
    }
    if (intro && (parControl == Aceptar || parControl == Cancelar)) {
        static_cast<QAbstractButton*>(parControl)->click();
        return true;
    }
    if (intro && parControl == TreeDir) {
        Aceptar->click();
        return true;
    }
    if (intro && parControl == ComboCarpeta) {
        if ((NumeroEmpresa->isVisible() && NumeroEmpresa->isEnabled())) {
            Label2->clear();
            NumeroEmpresa->clear();
            NumeroEmpresa->setFocus(Qt::OtherFocusReason);
            // The current company is looked for only when its own folder is listed; elsewhere the
            // same number would be another company.
            if (M61GLOB && Carpeta.toUpper() == CarpetaAmbBarra(M61GLOB->CarpetaEmpresa).toUpper())
                PosicionaEmpresaActual();
        } else if (Aceptar->isEnabled()) {
            Aceptar->setFocus(Qt::OtherFocusReason);
        }
        return true;
    }
    // The arrows and page keys move the list while the focus stays in the number field, so typing
    // can go on.
    if (parControl == NumeroEmpresa) {
        const int fila = GridEmp->Row();
        // Rows in view, counted at 20 pixels each: a viewport 280 high gives a page of 14. The
        // minimum of 1 keeps the page keys moving in a very low grid.
        const int pagina = std::max(1, GridEmp->viewport()->height() / 20);
        // Zero means that no row was asked for, which is possible because row 0 holds the titles.
        // Up on row 1 also gives 0, so the list stays and the key follows its normal way.
        int nova = 0;
        if (tecla == Qt::Key_Up)
            nova = fila - 1;
        else if (tecla == Qt::Key_Down)
            nova = fila + 1;
        else if (tecla == Qt::Key_PageUp)
            nova = std::max(1, fila - pagina);
        else if (tecla == Qt::Key_PageDown)
            nova = std::min(GridEmp->RowCount() - 1, fila + pagina);
        if (nova != 0) {
            GridEmp->VesACella(std::max(0, GridEmp->Col()), nova);
            return true;
        }
        // Left goes to the tree only from the start of the text with nothing selected; otherwise
        // it moves the cursor as usual.
        if (tecla == Qt::Key_Left && ArbreVisible && NumeroEmpresa->cursorPosition() == 0 && !NumeroEmpresa->hasSelectedText()) {
            TreeDir->setFocus(Qt::OtherFocusReason);
            return true;
        }
    }
    if (tecla == Qt::Key_Backspace && (parControl == Aceptar || parControl == Cancelar) && NumeroEmpresa->isVisible()) {
        NumeroEmpresa->setFocus(Qt::OtherFocusReason);
        return true;
    }
    if (tecla == Qt::Key_Delete
        && (parControl == ComboCarpeta || parControl == GridEmp || parControl == Aceptar || parControl == NumeroEmpresa)) {
        // From the grid, Delete also needs Aceptar enabled and a row that is not in exclusive use;
        // from the other controls the button and the lock decide.
        const bool permesa = Borrar->isEnabled() && !TeclaEsborrarBloquejada
                             && (parControl != GridEmp || (Aceptar->isEnabled() && !EsFilaEnUsExclusiu(GridEmp->Row())));
        if (permesa) {
            // The number is cleared after the click, not before, because BorrarClick reads it to
            // know which company to delete.
            Borrar->click();
            if (parControl == NumeroEmpresa)
                NumeroEmpresa->clear();
        }
        return true;
    }
    // A plain or shifted C opens the folder list from any control; with Ctrl or Alt the key is
    // left to the tests below.
    if (tecla == Qt::Key_C && (modificadors == Qt::NoModifier || modificadors == Qt::ShiftModifier)) {
        if (CarpetaAnt->isEnabled())
            CarpetaAnt->click();
        return true;
    }
    if (parControl == GridEmp)
        return TeclaGrid(parTecla);
    if (parControl == NumeroEmpresa)
        return NumeroEmpresaKeyPress(parTecla);
    return false;
}

bool TM61FEMPL::TeclaGrid(QKeyEvent* parTecla)
{
    const int tecla = parTecla->key();
    if (tecla == Qt::Key_Escape || tecla == Qt::Key_Home) {
        done(m61r::Cancel);
        return true;
    }
    // Accepts the current row directly, without AceptarClick, so the tests for a usable row are
    // repeated here. Column 0 is the number that DonaResultat gives back.
    if ((tecla == Qt::Key_Return || tecla == Qt::Key_Enter || tecla == Qt::Key_Space) && Aceptar->isEnabled()
        && GridEmp->Row() >= 1 && !EsFilaEnUsExclusiu(GridEmp->Row())) {
        Label2->setText(GridEmp->Cells(0, GridEmp->Row()).trimmed());
        done(m61r::Ok);
        return true;
    }
    // The grid takes the key, then the typing goes on in the number field.
    QTimer::singleShot(0, this, [this] { FocusNumero(); });
    return false;
}

// Lets the wheel move the list by one row while the pointer is over another control. With the
// focus in the folder combo or in the grid, the control under the pointer keeps the wheel.
bool TM61FEMPL::RodaGrid(QWheelEvent* parRoda)
{
    if (parRoda->modifiers() & Qt::AltModifier)
        return false;
    QWidget* focus = QApplication::focusWidget();
    if (focus == ComboCarpeta || focus == GridEmp || !GridEmp->isVisible() || parRoda->angleDelta().y() == 0)
        return false;
    // Row 0 is the title row, so the top row never goes below 1.
    GridEmp->PosaTopRow(std::max(1, GridEmp->TopRow() + (parRoda->angleDelta().y() > 0 ? -1 : 1)));
    return true;
}

void TM61FEMPL::keyPressEvent(QKeyEvent* parEvent)
{
    if (parEvent->key() == Qt::Key_Escape)
        return done(m61r::Cancel);
    QDialog::keyPressEvent(parEvent);
}

void TM61FEMPL::showEvent(QShowEvent* parEvent)
{
    QDialog::showEvent(parEvent);
    FormActivate();
}

// Runs at each showing. The list has to be loaded by then, with PosaCarpeta before exec, for the
// current company to be found in it.
void TM61FEMPL::FormActivate()
{
    GridEmp->AjustaUltimaColumna();
    FocusNumero();
    if (M61GLOB && Carpeta.toUpper() == CarpetaAmbBarra(M61GLOB->CarpetaEmpresa).toUpper())
        PosicionaEmpresaActual();
}

void TM61FEMPL::closeEvent(QCloseEvent* parEvent)
{
    TreuCarregador();
    QDialog::closeEvent(parEvent);
}

// Every accept and cancel ends here, so the loader is stopped before the dialog closes and reads
// no more files behind the caller's back.
void TM61FEMPL::done(int parResultat)
{
    TreuCarregador();
    QDialog::done(parResultat);
}

void TM61FEMPL::resizeEvent(QResizeEvent* parEvent)
{
    QDialog::resizeEvent(parEvent);
    FormResize();
}

// The old window's tracking limits: a fixed width while the tree is hidden, a minimum one while it
// shows, and a minimum height; in client sizes.
void TM61FEMPL::PosaLimitsMida()
{
    const int temes = TemesActiusPrograma() ? 8 : 0;
    // The widths 557 and 757 are of the outer window, so the frame is taken off to get a client
    // size. With themes active and the tree hidden it is 557 + 8 - kMarcAmplada.
    const int minima = (ArbreVisible ? 757 : 557) + temes - kMarcAmplada;
    setMinimumSize(minima, 367 - kMarcAlcada);
    setMaximumSize(ArbreVisible ? QWIDGETSIZE_MAX : minima, QWIDGETSIZE_MAX);
}

// Places everything from the right and bottom edges. Requadre comes first, because the lower box
// hangs from it, and the grid's height comes last, because it fills what is left above that box.
void TM61FEMPL::FormResize()
{
    const int ample = width();
    const int alt = height();
    Requadre->setGeometry(4, 2, ample - 10, alt - 41);
    AjustaMidesManteniment(ample, alt, 0, nullptr, nullptr,
                           {Cancelar, Aceptar, Borrar, M61BotoINS, M61BotoF4, Buscar, M61BotoF2, Ajuda, CarpetaAnt}, nullptr,
                           Requadre, this);
    // The height is set again after the buttons are arranged, since topMarc below is worked out
    // from it.
    Requadre->resize(Requadre->width(), alt - 41);
    const int ampleFinestra = ample + kMarcAmplada;
    Titol->setGeometry(Titol->x(), Titol->y(), ampleFinestra - 50, Titol->height());
    Titol2->setGeometry(Titol->geometry());
    GridEmp->resize(kAmpladaGrid, GridEmp->height());
    const int esquerraGrid = ampleFinestra - kAmpladaGrid - 40;
    GridEmp->move(esquerraGrid, ArbreVisible ? 80 : 120);
    LSubtitol->setGeometry(esquerraGrid, GridEmp->y() - 17, kAmpladaGrid, 15);
    if (ArbreVisible) {
        ComboCarpeta->move(TreeDir->x(), 80);
        TreeDir->resize(esquerraGrid - TreeDir->x() - 16, TreeDir->height());
        ComboCarpeta->resize(TreeDir->width(), 21);
    } else {
        ComboCarpeta->move(esquerraGrid, 76);
        ComboCarpeta->resize(kAmpladaGrid, 21);
    }
    LCarpeta->setGeometry(ComboCarpeta->x(), ArbreVisible ? 64 : 60, 200, 15);
    const int topMarc = Requadre->y() + Requadre->height() - 76;
    Marc->setGeometry(esquerraGrid, topMarc, kAmpladaGrid, 60);
    NumeroEmpresa->move(Marc->x() + 154, topMarc + 21);
    TexteNumeroEmpresa->setGeometry(Marc->x() + 14, NumeroEmpresa->y() + 3, 138, 15);
    Label2->move(NumeroEmpresa->x() + NumeroEmpresa->width() + 12, NumeroEmpresa->y() + 3);
    if (ArbreVisible)
        TreeDir->resize(TreeDir->width(), topMarc + Marc->height() - TreeDir->y());
    // Whole steps of 20 pixels, plus 3. With the grid at 120 and topMarc at 436 there are 299
    // free: 14 steps, a height of 283.
    GridEmp->resize(GridEmp->width(), ((topMarc - GridEmp->y() - 17) / 20) * 20 + 3);
    // Last, because the column has to fit the grid's final size.
    GridEmp->AjustaUltimaColumna();
}
