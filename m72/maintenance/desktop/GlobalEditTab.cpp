// tM72MantMDIF, the global-edit tab: the grid's columns from the user's settings, the cell
// properties from the table definition, sorting, searching, the column configuration and the
// global change.

#include "DBGrid.h"
#include "DbConnection.h"
#include "GlobalChangeDialog.h"
#include "GlobalEditColumns.h"
#include "HelpHooks.h"
#include "M72.BD.SQL.h"
#include "M72.BD.h"
#include "M72.Finestres.ConfiguraColumnes.h"
#include "M72.GLOB.h"
#include "MaintenanceWindow.h"
#include "PassiveControls.h"
#include "WindowOpening.h"

#include <QApplication>

namespace {

QColor colorGlob(tM72Color parColor)
{
    return QColor::fromRgba(parColor);
}

}  // namespace

QString tM72MantMDIF::CampColumnaActiva() const
{
    // The active column is an index into the field list, not a place on screen. The result is
    // empty when no column is active or the index lies outside the list.
    const int col = DBGrid->ColumnaActiva();
    return col >= 0 ? fLListaFieldNamesEdGlo.value(col) : QString();
}

void tM72MantMDIF::PreparaReixaEdGlo()
{
    // Each entry to the tab allows one save of the layout again; GravaConfigEdGlo and
    // BotoConfigClick lower this flag.
    fCalGravarConfigEdGlo = true;
    if (DBGrid->EstaBuscant())
        DBGrid->CancelaBusqueda();
    DBGrid->setGeometry(2, 2, qMax(EdGlo->width() - 4, 0), qMax(EdGlo->height() - 4, 0));
    // An empty field list means the grid has not been built yet. Later entries keep the columns
    // and just close and open the grid, going back to the first row.
    if (fLListaFieldNamesEdGlo.isEmpty()) {
        ConstrueixReixaEdGlo();
        return;
    }
    DBGrid->PosaActive(false);
    DBGrid->PosaActive(true);
    DBGrid->PosaRow(0);
}

void tM72MantMDIF::ConstrueixReixaEdGlo()
{
    tM72MantMDI_B* logica = BackEndMant();
    if (!logica)
        return;
    tM72DadesDeThread* context = ThreadPrincipal();
    const QString taula = logica->Taula.TableName;
    // Kept in a member because the cell properties and the saving of the layout look the
    // definition up again by this number. A null context also gives -1 and throws below, so the
    // context can be used freely after that.
    fNumTaula = context ? context->QuinaTaulaEs(taula) : -1;
    if (fNumTaula < 0)
        throw EM72Error(QStringLiteral("Tabla incorrecta : ") + taula);
    const tM72DefTaula& def = context->Taules.at(fNumTaula);
    tM72ConfigEdGlo config;
    if (fColumnesEdGloConfigurables)
        CarregaConfigEdGlo(def, context, config);
    // The table's own connection comes first; the company's is the fallback. The grid gets this
    // same connection further down.
    DbConnection* connexio = logica->Taula.Connection ? logica->Taula.Connection : &context->GetConnexioEmpresa();
    QStringList reals;
    {
        // This query serves to learn which columns the table really has, so their names are enough
        // and it works on an empty table too. They are put in upper case before being compared
        // with the definition.
        const auto consulta = connexio->Open(
            ExpandeixEscapesSQL(QStringLiteral("SELECT * FROM ") + taula + QStringLiteral(" {LIMIT(1)}"),
                                SqlDialectOf(*connexio)));
        for (int i = 0; i < consulta->FieldCount(); ++i)
            reals << consulta->FieldName(i).toUpper();
    }
    DonaColumnesEdGlo(def, reals, config, fLListaFieldNamesEdGlo, fLlistaAmpladaCamps);

    DBGrid->setUpdatesEnabled(false);
    // The grid is inactive while its connection, table, keys and columns change, and it is opened
    // once everything is in place, the filter included.
    DBGrid->PosaActive(false);
    DBGrid->PosaConnection(connexio);
    DBGrid->PosaNomTaula(taula);
    DBGrid->PosaKeyFieldNames(DonaCampsClauEdGlo(def));
    // Passing through zero makes the count change even when the new layout has as many columns as
    // the old one.
    DBGrid->PosaColCount(0);
    DBGrid->PosaColCount(int(fLListaFieldNamesEdGlo.size()));
    fFiltreAfegit = config.Condicio;
    DBGrid->FiltreAfegit() = fFiltreAfegit;
    DBGrid->PosaActive(true);
    // This grid lays its columns out again from the cell properties on every resize: the
    // stored widths stay forced, or they would be lost on the first one.
    DBGrid->AplicaColWidthsiTitols(-1);
    // A stored count of zero or more wins, zero meaning no fixed columns; a negative one stands
    // for "not stored" and takes the table's default. Either is capped: 5 fixed columns in a
    // layout of 3 become 3.
    DBGrid->PosaFixedCols(qMin(config.ColumnesFixes >= 0 ? config.ColumnesFixes : DonaNumColumnesFixesPerDefecte(def),
                               int(fLListaFieldNamesEdGlo.size())));
    DBGrid->setUpdatesEnabled(true);
    RefrescaBotonsSegonsPosicio();
}

void tM72MantMDIF::GravaConfigEdGlo()
{
    if (!fColumnesEdGloConfigurables || !fCalGravarConfigEdGlo)
        return;
    // Lowered before the remaining checks, so a second call does nothing until the tab is prepared
    // again.
    fCalGravarConfigEdGlo = false;
    tM72DadesDeThread* context = ThreadPrincipal();
    if (!context || fNumTaula < 0 || fNumTaula >= context->Taules.size() || fLListaFieldNamesEdGlo.isEmpty())
        return;
    tM72ConfigEdGlo config;
    // Walks the columns as they stand on screen, which saves the order the user dragged them into:
    // if ColIndex(0) is 2, the third field of the list is stored first.
    for (int v = 0; v < DBGrid->VisibleColCount(); ++v) {
        const int col = DBGrid->ColIndex(v);
        const QString camp = fLListaFieldNamesEdGlo.value(col);
        // Skipping the whole column keeps names and widths paired by position.
        if (camp.isEmpty())
            continue;
        config.Camps << camp;
        config.Amplades << DBGrid->ColWidths(col);
    }
    config.ColumnesFixes = DBGrid->FixedCols();
    config.Condicio = fFiltreAfegit;
    ::GravaConfigEdGlo(context->Taules.at(fNumTaula), context, config);
}

void tM72MantMDIF::DBGridObtePropietatsDBCelda(tM72GridPropietatsCelda& parPropietats, int parCol,
                                                const QVariantList& parValorsClau, const QVariantList& parValorsColumnes)
{
    if (parCol < DBGrid->FixedCols())
        parPropietats.FontStyle |= 1;
    if (parCol < 0 || parCol >= fLListaFieldNamesEdGlo.size())
        return;
    parPropietats.Visible = true;
    parPropietats.CampTaula = fLListaFieldNamesEdGlo.at(parCol);
    // Zero means no stored width, and the grid's own choice is left alone; value() also gives zero
    // past the end of the list.
    if (fLlistaAmpladaCamps.value(parCol) != 0)
        parPropietats.AmpladaPixelsForcada = fLlistaAmpladaCamps.value(parCol);
    tM72DadesDeThread* context = ThreadPrincipal();
    if (!context || fNumTaula < 0 || fNumTaula >= context->Taules.size())
        return;
    const tM72DefTaula& def = context->Taules.at(fNumTaula);
    // A table without title texts shows its field names.
    if (def.TitolFitxeriCamps == 0)
        parPropietats.TitolText = parPropietats.CampTaula;
    // A field missing from the definition stays visible with the name and width set above, but
    // gets no type, length or editing rule here.
    const int index = def.DefCamps ? def.DefCamps->IndexOf(parPropietats.CampTaula) : -1;
    if (index < 0)
        return;
    const tM72DefinicioCamp& camp = *def.DefCamps->Items(index);
    parPropietats.Tipus = camp.Tipus;
    parPropietats.Longitud = int(camp.Longitud);
    // Money gets two decimals whatever the definition says.
    parPropietats.Decimals = camp.Tipus == tMoneda ? 2 : int(camp.Decimals);
    parPropietats.Formatat = camp.Tipus != tNumeric && camp.Tipus != tNumericPositiu;
    // Where the field admits null, a painted zero can be told from an empty value; the table's
    // first field shows its zero as well.
    if (camp.Tipus == tNumeric || camp.Tipus == tNumericPositiu || camp.Tipus == tMoneda)
        parPropietats.PintarZero = camp.Constraints == tcAdmetNull || index == 0;
    tM72GLOB* glob = GLOB();
    const QColor fonsEdicio = colorGlob(glob ? glob->EdicioFonsColor : cColorBlanc);
    const QColor fonsInactiu = colorGlob(glob ? glob->InactiuFonsColor : cColorFonsInactiuDefecte);
    // Two fixed conditions come first, the user's right and the field's full access. The field's
    // own function is asked just when both hold, so it can forbid editing but not grant it.
    bool editable = TeDretModificar() && camp.Acces == d_Total;
    if (editable && camp.FnActiva) {
        tM72ArrayOfString noms;
        tM72ArrayOfVariant valors;
        for (const QString& nom : fLListaFieldNamesEdGlo)
            noms << nom;
        // Names and values are parallel lists. Without column values, one blank per column keeps
        // the keys that follow aligned with their names.
        if (!parValorsColumnes.isEmpty())
            valors = parValorsColumnes;
        else
            for (int i = 0; i < fLListaFieldNamesEdGlo.size(); ++i)
                valors << QVariant();
        // The keys go after the columns: columns X and Y with keys "A;B" give the names X, Y, A, B
        // and the values in that order. A key that is also a column appears twice.
        const QStringList claus = DBGrid->KeyFieldNames().split(u';', Qt::SkipEmptyParts);
        for (int i = 0; i < claus.size(); ++i) {
            noms << claus.at(i);
            valors << parValorsClau.value(i);
        }
        QString expressio;
        editable = camp.FnActiva(camp.NomCamp, false, expressio, noms, valors);
    }
    parPropietats.Editable = editable;
    parPropietats.ColorFons = editable ? fonsEdicio : fonsInactiu;
}

void tM72MantMDIF::BotoF2Click(Qt::KeyboardModifiers parModificadors)
{
    if (!EsEdGlo() || !DBGrid->Active())
        return;
    const int col = DBGrid->ColumnaActiva();
    if (col < 0)
        return;
    const bool shift = parModificadors.testFlag(Qt::ShiftModifier);
    // Shift wins when both modifiers are held, so the sorting function never gets both flags set.
    const bool ctrl = !shift && parModificadors.testFlag(Qt::ControlModifier);
    DBGrid->PosaColumnesOrdenades(OrdenaColumnesEdGlo(DBGrid->ColumnesOrdenades(), col, shift, ctrl));
}

void tM72MantMDIF::BotoF3Click()
{
    if (!EsEdGlo())
        return;
    // The same button starts a search and cancels the one in progress.
    if (DBGrid->EstaBuscant()) {
        DBGrid->CancelaBusqueda();
    } else {
        tM72Opcions opcions;
        opcions.fPosaValorOpcio(QStringLiteral("captionfinestra"), property("Tag").toInt());
        opcions.fPosaValorOpcio(QStringLiteral("iconofinestra"), TagDretAccesFinestra);
        DBGrid->IniciaBusqueda(opcions);
    }
    RefrescaBotonsSegonsPosicio();
}

QVariantList tM72MantMDIF::ValorsFiltresEdGlo() const
{
    // In the order of their conditions: the window's own, then the grid search's.
    return DBGrid->ValorsFiltreAfegit() + DBGrid->ValorsFiltreAfegit2();
}

tM72Opcions tM72MantMDIF::DonaOpcionsLlistaEdGlo() const
{
    QStringList visibles;
    QStringList tots;
    // The visible fields go in screen order, while the full list keeps the order in which the grid
    // was built.
    for (int v = 0; v < DBGrid->VisibleColCount(); ++v)
        visibles << fLListaFieldNamesEdGlo.value(DBGrid->ColIndex(v));
    for (const QString& camp : fLListaFieldNamesEdGlo)
        tots << camp;
    return ::DonaOpcionsLlistaEdGlo(visibles, tots, DBGrid->NomTaula(),
                                    DonaCondicioReixaEdGlo(DBGrid->FiltreAfegit(), DBGrid->FiltreAfegit2()),
                                    DBGrid->ColumnesOrdenades(), ValorsFiltresEdGlo());
}

void tM72MantMDIF::BotoF4Click()
{
    if (!EsEdGlo() || !DBGrid->Active() || !OnObreLlistaEdGlo)
        return;
    // Moves the focus out of the cell editor first, so the editor has had its focus-out before the
    // list is opened.
    if (DBGrid->EditorInPlaceVisible())
        DBGrid->setFocus();
    OnObreLlistaEdGlo(TagDretAccesFinestra, property(PropietatHelpContext).toInt(), DonaOpcionsLlistaEdGlo());
    RefrescaBotonsSegonsPosicio();
}

void tM72MantMDIF::BotoConfigClick()
{
    // Outside the global-edit tab the same button opens the design of the extra fields.
    if (!EsEdGlo()) {
        if (EsPestanyaManteniment())
            ObreDissenyCampsExtra();
        return;
    }
    if (!fColumnesEdGloConfigurables || !DBGrid->Active())
        return;
    if (DBGrid->EditorInPlaceVisible())
        DBGrid->setFocus();
    if (DBGrid->EstaBuscant())
        DBGrid->CancelaBusqueda();
    tM72Opcions opcions;
    opcions.fPosaValorOpcio(QStringLiteral("taula"), DBGrid->NomTaula());
    opcions.fPosaValorOpcio(QStringLiteral("campsfixes"), DBGrid->FixedCols());
    opcions.fPosaValorOpcio(QStringLiteral("condicions"), fFiltreAfegit);
    opcions.fPosaValorOpcio(QStringLiteral("tipusconfig"), QStringLiteral("edglo"));
    int n = 0;
    for (int v = 0; v < DBGrid->VisibleColCount(); ++v) {
        const QString camp = fLListaFieldNamesEdGlo.value(DBGrid->ColIndex(v));
        // The counter advances just for named columns, so the options run camp1, camp2, camp3
        // without gaps.
        if (!camp.isEmpty())
            opcions.fPosaValorOpcio(QStringLiteral("camp") + QString::number(++n), camp);
    }
    if (ObreFinestraModal<TM72FinestraCFGCol>(0, opcions) != mr::Ok) {
        RefrescaBotonsSegonsPosicio();
        return;
    }
    // The window stored the user's document: the grid is built again from it, and closing
    // must not write the old columns over it.
    ConstrueixReixaEdGlo();
    fCalGravarConfigEdGlo = false;
    ColocaIconaFiltre();
    DBGrid->setFocus();
}

void tM72MantMDIF::Boto2LinAClick()
{
    if (!EsEdGlo() || !DBGrid->Active())
        return;
    if (DBGrid->EditorInPlaceVisible())
        DBGrid->setFocus();
    // The dialog gets the filter the grid is showing and the values of its conditions, so that the
    // change is limited to the rows the user has filtered.
    tM72Opcions opcions;
    opcions.fPosaValorOpcio(QStringLiteral("taula"), DBGrid->NomTaula());
    opcions.fPosaValorOpcio(QStringLiteral("camp"), CampColumnaActiva());
    opcions.fPosaValorOpcio(QStringLiteral("filtre"),
                            DonaFiltreCanviGlobalEdGlo(DBGrid->FiltreAfegit(), DBGrid->FiltreAfegit2()));
    opcions.fPosaValorOpcio(QStringLiteral("valorsfiltre"), ValorsFiltresEdGlo());
    opcions.fPosaValorOpcio(QStringLiteral("captionfinestra"), property("Tag").toInt());
    opcions.fPosaValorOpcio(QStringLiteral("iconofinestra"), TagDretAccesFinestra);
    TM72CanviGlobal dialeg(this, TagDretAccesFinestra, opcions);
    if (dialeg.exec() == 1)
        DBGrid->Refresh();
}
