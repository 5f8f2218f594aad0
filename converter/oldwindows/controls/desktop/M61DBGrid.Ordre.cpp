// TM61DBGrid: ordering the table by a column (a tag field's tag, an index on the field, or a
// temporary index built for it), the ordered column's test and the order cursors over titles.

#include "M61DBGrid.h"

#include "M61TAULA.h"
#include "OrderCursors.h"

#include <QApplication>

namespace {

// The place in the list is the tag's number less one, which ColumnaOrdenable counts on; the order
// must not change.
QStringList CampsTags(const TM61DBGrid* parGrid)
{
    return {parGrid->Tag1Camp, parGrid->Tag2Camp, parGrid->Tag3Camp, parGrid->Tag4Camp, parGrid->Tag5Camp};
}

}  // namespace

bool OrdenaPerColumna(TM61DBGrid* parGrid, bool parNomesTest, int parColumna)
{
    if (!parGrid || parColumna < 0 || parColumna >= parGrid->Columns().Count())
        return false;
    // An owner's OnOrdreCanvia replaces all the ordering below, for the test as well as for the
    // real change.
    if (parGrid->OnOrdreCanvia) {
        const bool resultat = parGrid->OnOrdreCanvia(parNomesTest, parGrid, parColumna);
        parGrid->PosaTitolsNegres();
        return resultat;
    }
    const QString camp = parGrid->Columns()[parColumna].FieldName;
    QString tag = TagDeCamp(camp, CampsTags(parGrid));
    TM61Taula* taula = parGrid->Taula();
    if (tag.isEmpty()) {
        // With no tag the column can still be ordered if it has a real field in an open table. The
        // test stops before any index is built.
        if (!taula || camp.isEmpty() || !taula->Active() || !taula->DonaCampMotor(camp))
            return false;
        if (parNomesTest)
            return true;
        QApplication::setOverrideCursor(Qt::WaitCursor);
        // Lets the window repaint before an index build that may take long, but holds back keys
        // and clicks so a second one cannot start inside it.
        QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
        try {
            tag = OrdenaTaulaPerCamp(*taula, camp);
        } catch (...) {
            // Override cursors pile up, so each one set must be taken off, also when the build
            // raises.
            QApplication::restoreOverrideCursor();
            throw;
        }
        QApplication::restoreOverrideCursor();
    }
    if (parNomesTest)
        return true;
    if (taula && taula->Active() && !tag.isEmpty())
        SeleccionaTagOrdre(*taula, tag);
    parGrid->PosaTitolsNegres();
    parGrid->Refresca();
    return true;
}

bool TM61DBGrid::ColumnaOrdenable(int parColumna)
{
    TM61Taula* taula = Taula();
    if (!taula || !taula->Active() || parColumna < 0 || parColumna >= fColumnes.Count())
        return false;
    QString tag = taula->TagOrdreActual();
    const QString camp = fColumnes[parColumna].FieldName;
    if (OnOrdreIdentificaColumnaOrdenada) {
        // With this handler, tag is compared with the column's field name and not with TAG1 to
        // TAG5.
        OnOrdreIdentificaColumnaOrdenada(this, tag);
        return !tag.isEmpty() && !camp.isEmpty() && camp.compare(tag, Qt::CaseInsensitive) == 0;
    }
    if (camp.isEmpty())
        return false;
    const QStringList camps = CampsTags(this);
    // With TAG3 active i is 2, and the column must show the field in Tag3Camp. An order that is
    // none of the five may be a temporary index.
    for (int i = 0; i < 5; ++i)
        if (tag.compare(QStringLiteral("TAG") + QString::number(i + 1), Qt::CaseInsensitive) == 0)
            return camps.at(i) == camp;
    return ColumnaIndexTemporal(this, parColumna);
}

bool ColumnaIndexTemporal(TM61DBGrid* parGrid, int parColumna)
{
    TM61Taula* taula = parGrid ? parGrid->Taula() : nullptr;
    if (!taula || !taula->Active() || parColumna < 0 || parColumna >= parGrid->Columns().Count())
        return false;
    return EsIndexTemporalDeCamp(*taula, taula->TagOrdreActual(), parGrid->Columns()[parColumna].FieldName);
}

void TM61DBGrid::MouseSobreTitol(Qt::KeyboardModifiers, int parX, int parY)
{
    if (!(fOpcions & dgTitles) || parY < 0 || parY >= horizontalHeader()->height())
        return;
    const int columna = horizontalHeader()->logicalIndexAt(parX);
    // Only asks whether the column can be ordered; nothing is reordered while the mouse moves.
    if (columna < 0 || !OrdenaPerColumna(this, true, columna))
        return;
    TM61Taula* taula = Taula();
    // The descending cursor appears only over the column that already orders the table upwards;
    // other columns show the ascending one.
    QCursor cursor = CursorPantalla(kCursorOrdreAscendent);
    if (taula && taula->Active() && ColumnaOrdenable(columna) && !taula->Descendent())
        cursor = CursorPantalla(kCursorOrdreDescendent);
    horizontalHeader()->viewport()->setCursor(cursor);
}
