/*
 * Shows the names of a table's extra fields, after two fixed entries, in a floating one-column
 * grid and lets the user drag rows onto the designer's sheets. The drag is made by hand: an event
 * filter on the grid's viewport starts it on a mouse move, asks the designer at each further move
 * whether the spot under the pointer takes it, and hands over the row range on release. Palette
 * rows count from 0, while the grid's own Cells and Row count one more because of its heading row.
 * Placed fields are recognised by the names of the controls on the sheets, so no list of them is
 * kept here.
 */
#include "M61MANTX1.h"

#include "M61Edit.h"
#include "M61MANTX.Regles.h"
#include "M61MANTX.h"
#include "M61SGRID.h"
#include "M61VGLOB.h"
#include "M72.Defs.Constants.Colors.h"
#include "TableList.h"
#include "W22CExtra.h"

#include <QApplication>
#include <QHeaderView>
#include <QMouseEvent>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyle>

namespace {

// Used both for the grid's rows and for the window's height limits, which must agree for whole
// rows to show.
constexpr int kAlcadaFilaPaleta = 19;

int AmpladaBarraPaleta(const QWidget* parWidget)
{
    return parWidget->style()->pixelMetric(QStyle::PM_ScrollBarExtent);
}

}  // namespace

TW22CextraGridDragObject::TW22CextraGridDragObject(TM61SGrid* parReixeta, const QRect& parSeleccio, QScrollArea* parDesti)
    : FSeleccio(parSeleccio), FReixeta(parReixeta), FDesti(parDesti)
{
}

TW22CextraGridDragObject::~TW22CextraGridDragObject()
{
    // The target is null when the drag began while the active page was not an extra sheet.
    if (FDesti)
        FDesti->viewport()->update();
}

TM61MANTX1F::TM61MANTX1F(TM61MANTXF* parDissenyador)
    : QDialog(parDissenyador, Qt::Tool | Qt::WindowStaysOnTopHint), fDissenyador(parDissenyador)
{
    setObjectName(QStringLiteral("M61MANTX1F"));
    setWindowTitle(TexteSenseHintM61(459));
    Reixeta = new TM61SGrid(this);
    Reixeta->setObjectName(QStringLiteral("Reixeta"));
    Reixeta->PosaColumnes(1, 0);
    Reixeta->horizontalHeader()->hide();
    Reixeta->verticalHeader()->hide();
    Reixeta->verticalHeader()->setDefaultSectionSize(kAlcadaFilaPaleta);
    Reixeta->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    Reixeta->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    Reixeta->Escritura = false;
    Reixeta->PermetInserir = false;
    Reixeta->PermetCreixer = false;
    Reixeta->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Room for the scroll bar is added beside the 88-pixel column, so the bar does not cover
    // names: a 17-pixel bar gives 105.
    const int amplada = AmpladaBarraPaleta(this) + 88;
    Reixeta->setFixedWidth(amplada);
    Reixeta->setColumnWidth(0, 88);
    QPalette paleta = Reixeta->palette();
    paleta.setColor(QPalette::Base, ColorFonsDesactivatM61());
    Reixeta->setPalette(paleta);
    // The grid passes its own row number, hence the minus one; the heading gives -1, which never
    // counts as placed.
    Reixeta->OnObteColor = [this](int, int parFila) {
        return FilaCampColocat(parFila - 1) ? ColorFonsDesactivatM61() : ColorFonsEdicioM61();
    };
    Reixeta->viewport()->installEventFilter(this);
    Reixeta->installEventFilter(this);
    resize(amplada, 280);
    const int slot = fDissenyador->Fitxer();
    if (M61GLOB && slot >= 0 && slot < kNombreFitxers) {
        Reixeta->PosaColorVora(M61GLOB->Fitxers[size_t(slot)].ColorVora);
        Reixeta->PosaColorVoraInterior(M61GLOB->Fitxers[size_t(slot)].ColorVoraInterior);
    }
}

TM61MANTX1F::~TM61MANTX1F()
{
    // A drag cut short by the designer's closing gives the cursor back.
    if (fArrossegament)
        QGuiApplication::restoreOverrideCursor();
    delete fArrossegament;
}

// Can be called again while the palette is open: it rebuilds the rows and leaves the window where
// the user put it. With 5 field names and the first extra one at index 3, it lists 2 fixed entries
// and 2 fields, so the grid gets 5 rows with its heading.
void TM61MANTX1F::Omple()
{
    const int slot = fDissenyador->Fitxer();
    QStringList files{TexteSenseHintM61(373), TexteSenseHintM61(374)};
    const QStringList noms = DonaTaulaFitxer(slot).FieldNames();
    for (int i = PrimerCampAfegit(slot); i < noms.size(); ++i)
        files.append(noms[i]);
    Reixeta->PosaRowCount(files.size() + 1);
    for (int i = 0; i < files.size(); ++i)
        Reixeta->PosaCells(0, i + 1, files[i]);
    if (!isVisible()) {
        const QPoint cantonada = fDissenyador->mapToGlobal(QPoint(fDissenyador->width() - width() - 12, 40));
        move(cantonada);
    }
    AjustaAlcada();
    show();
    raise();
}

int TM61MANTX1F::NombreFiles() const
{
    return Reixeta->RowCount() - 1;
}

QString TM61MANTX1F::TextFila(int parFila) const
{
    return Reixeta->Cells(0, parFila + 1);
}

// The two fixed entries are never reported as placed. For a field, a direct child of some sheet's
// content must be named CAMP_AFEGIT_ plus the field name; naming the controls otherwise would
// break this test.
bool TM61MANTX1F::FilaCampColocat(int parFila) const
{
    if (parFila < 2)
        return false;
    const QString nom = QStringLiteral("CAMP_AFEGIT_") + TextFila(parFila);
    for (QScrollArea* caixa : fDissenyador->ScrollBoxes())
        if (caixa->widget() && caixa->widget()->findChild<QWidget*>(nom, Qt::FindDirectChildrenOnly))
            return true;
    return false;
}

void TM61MANTX1F::RepintaReixeta()
{
    Reixeta->viewport()->update();
}

// Width fixed to the grid's; height from two rows to all of them, in whole rows.
void TM61MANTX1F::AjustaAlcada()
{
    const int linia = Reixeta->showGrid() ? 1 : 0;
    setFixedWidth(Reixeta->width());
    setMinimumHeight(2 * (kAlcadaFilaPaleta + linia) + 4);
    // The maximum never drops below the minimum, even with few rows. With grid lines, a row takes
    // 20 pixels, so the limits are 44 and, for ten rows, 204.
    setMaximumHeight(std::max(minimumHeight(), NombreFiles() * (kAlcadaFilaPaleta + linia) + 4));
    Reixeta->setGeometry(0, 0, Reixeta->width(), AlcadaReixetaPaleta(height(), kAlcadaFilaPaleta, linia));
}

void TM61MANTX1F::resizeEvent(QResizeEvent* event)
{
    QDialog::resizeEvent(event);
    Reixeta->setGeometry(0, 0, Reixeta->width(),
                         AlcadaReixetaPaleta(height(), kAlcadaFilaPaleta, Reixeta->showGrid() ? 1 : 0));
}

void TM61MANTX1F::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // The selection is passed on as it stands; the call makes the designer refresh its buttons
    // after the palette's visibility changed.
    fDissenyador->ActualitzaBotons(!fDissenyador->Seleccio().isEmpty());
}

void TM61MANTX1F::hideEvent(QHideEvent* event)
{
    QDialog::hideEvent(event);
    fDissenyador->ActualitzaBotons(!fDissenyador->Seleccio().isEmpty());
}

void TM61MANTX1F::closeEvent(QCloseEvent* event)
{
    // Closing only hides the palette; the designer keeps it for the next Insert.
    event->ignore();
    hide();
}

// Takes only the first selected range, or the current row when nothing is selected. The override
// cursor set here must be restored exactly once, on release or in the destructor.
void TM61MANTX1F::IniciaArrossegament(QPoint parGlobal)
{
    int dalt = Reixeta->Row() - 1;
    int baix = dalt;
    const QList<QTableWidgetSelectionRange> rangs = Reixeta->selectedRanges();
    if (!rangs.isEmpty()) {
        // These ranges already count from 0 like the palette, so unlike Row they need no minus
        // one.
        dalt = rangs.first().topRow();
        baix = rangs.first().bottomRow();
    }
    // The rectangle only carries the rows, both ends included: rows 2 to 4 give top 2 and bottom
    // 4.
    fArrossegament = new TW22CextraGridDragObject(Reixeta, QRect(QPoint(0, dalt), QPoint(0, baix)),
                                                  fDissenyador->DonaScrollBoxActiu());
    QGuiApplication::setOverrideCursor(Qt::DragCopyCursor);
    Q_UNUSED(parGlobal);
}

void TM61MANTX1F::AcabaArrossegament(QPoint parGlobal)
{
    TW22CextraGridDragObject* objecte = fArrossegament;
    // Cleared before the drop, so that events arriving during it find no drag in progress and the
    // cursor is not restored twice.
    fArrossegament = nullptr;
    QGuiApplication::restoreOverrideCursor();
    QWidget* desti = fDissenyador->DestiSota(parGlobal);
    // The target is asked again at the release point; a refusal ends the drag without placing
    // anything.
    if (desti && fDissenyador->ArrossegamentSobre(desti, objecte, parGlobal))
        fDissenyador->DeixaFilesPaleta(desti, parGlobal, objecte->FSeleccio.top(), objecte->FSeleccio.bottom());
    delete objecte;
}

// While the button is held, Qt keeps sending moves to the viewport even outside the palette, which
// is how the drag can follow the pointer over the sheets.
bool TM61MANTX1F::eventFilter(QObject* parObjecte, QEvent* event)
{
    if (parObjecte == Reixeta->viewport()) {
        if (event->type() == QEvent::MouseMove) {
            auto* ratoli = static_cast<QMouseEvent*>(event);
            const QPoint global = ratoli->globalPosition().toPoint();
            if (fArrossegament) {
                QWidget* desti = fDissenyador->DestiSota(global);
                const bool accepta = desti && fDissenyador->ArrossegamentSobre(desti, fArrossegament, global);
                QGuiApplication::changeOverrideCursor(accepta ? Qt::DragCopyCursor : Qt::ForbiddenCursor);
                return true;
            }
            // With Shift held the move goes on to the grid, which leaves it free to extend the
            // selection instead of starting a drag.
            if ((ratoli->buttons() & Qt::LeftButton) && !(ratoli->modifiers() & Qt::ShiftModifier)) {
                IniciaArrossegament(global);
                return true;
            }
        } else if (event->type() == QEvent::MouseButtonRelease && fArrossegament) {
            AcabaArrossegament(static_cast<QMouseEvent*>(event)->globalPosition().toPoint());
            return true;
        }
        return false;
    }
    if (parObjecte == Reixeta && event->type() == QEvent::KeyPress) {
        auto* tecla = static_cast<QKeyEvent*>(event);
        // Up and Down stay with the grid to change row; other keys go to the designer and are not
        // seen by the grid.
        if (tecla->key() == Qt::Key_Up || tecla->key() == Qt::Key_Down)
            return false;
        fDissenyador->TeclaDissenyador(tecla);
        return true;
    }
    return false;
}
