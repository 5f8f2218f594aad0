/*
 * Builds a grid's columns from a saved layout or from the table's field definitions, and writes
 * the grid's columns back as a layout. A slot number picks the table's definition in the global
 * M61GLOB, and a column is tied to its definition by field name. Loading adds the columns first
 * and then gives them format and alignment; titles come after that, because widening measures the
 * finished captions. The user's letter and the search-window flag go into the file name, so a
 * saved layout is found again when loading runs with the same ones. Loading and saving both leave
 * the grid's changed mark cleared.
 */
#include "ColumnLayoutsGrid.h"

#include "ColumnLayouts.h"
#include "DataServer.h"
#include "FieldDictionary.h"
#include "LanguageTexts.h"
#include "M61DBGrid.h"
#include "M61Edit.Regles.h"
#include "M61TAULA.h"
#include "M61VGLOB.h"

#include <QApplication>
#include <QFontMetrics>
#include <QScopeGuard>

namespace {

// Null stands for a negative slot, a slot past the last file, or a call before M61GLOB is set, and
// the callers here treat the three alike. The pointer leads into the global's own array and is not
// to be freed.
const M61DefFitx* DefinicioSlotCNG(int parSlot)
{
    if (!M61GLOB || parSlot < 0 || parSlot >= kNombreFitxers)
        return nullptr;
    return &M61GLOB->Fitxers[size_t(parSlot)];
}

// Finds the definition by field name. When the field is unknown the answer is null and parPosicio
// receives the negative index; when the definition itself is missing parPosicio is not touched, so
// a caller that reads it must give it a value first.
const TCampoDef* DefinicioCampCNG(const M61DefFitx* parDefinicio, const QString& parCamp, int* parPosicio = nullptr)
{
    if (!parDefinicio || !parDefinicio->Camps)
        return nullptr;
    const int index = parDefinicio->Camps->IndexDe(parCamp);
    if (parPosicio)
        *parPosicio = index;
    return index < 0 ? nullptr : &parDefinicio->Camps->DonaCampIndex(index);
}

bool EsCampTagCNG(const TM61DBGrid& parGrid, const QString& parCamp)
{
    // Empty tags are passed over, otherwise a column without a field name would match an unused
    // tag.
    for (const QString* tag : {&parGrid.Tag1Camp, &parGrid.Tag2Camp, &parGrid.Tag3Camp, &parGrid.Tag4Camp, &parGrid.Tag5Camp})
        if (!tag->isEmpty() && tag->compare(parCamp, Qt::CaseInsensitive) == 0)
            return true;
    return false;
}

QString FitxerColumnesGridCNG(int parSlot, QChar parLletra, bool parFinestraCerca)
{
    // A missing definition merely puts an empty table name into the call, but M61GLOB must be set
    // by the time this runs.
    const M61DefFitx* definicio = DefinicioSlotCNG(parSlot);
    return NomFitxerColumnes(M61GLOB->DonaCarpetaDades(), parSlot, definicio ? definicio->Nom : QString(), QString(),
                             M61GLOB->CodiModulFitxers, parLletra, parFinestraCerca);
}

// Numbers stand right, as the platform's numeric fields do; sub-accounts, which are numbers to
// the table, stand left.
void AlineacioColumnaCNG(TM61Column& parColumna, const TCampoDef* parDefinicio)
{
    if (!parDefinicio)
        return;
    // Tested before the range 1 to 12, so that a sub-account type within it is not sent right. A
    // type that fits neither case keeps the alignment the column already has.
    if (TM61TipusEdit(parDefinicio->EditTipus) == TM61TipusEdit::tSubcompte)
        parColumna.Alignment = Qt::AlignLeft | Qt::AlignVCenter;
    else if (parDefinicio->EditTipus >= 1 && parDefinicio->EditTipus <= 12)
        parColumna.Alignment = Qt::AlignRight | Qt::AlignVCenter;
}

// The columns of the table's shown fields in definition order; widths of edit types 1 to 13
// computed from the field's length and title when parAmbAmplades.
void ColumnesDefecteCNG(TM61DBGrid& parGrid, int parSlot, TM61Taula* parTaula, bool parAmbAmplades)
{
    const M61DefFitx* definicio = DefinicioSlotCNG(parSlot);
    // Cleared before the definition is checked, so a slot without field definitions leaves the
    // grid with no columns.
    parGrid.Columns().Clear();
    if (!definicio || !definicio->Camps)
        return;
    // Stays empty while the table is closed; the title search below then goes by the position in
    // the definition.
    const QStringList campsTaula = parTaula && parTaula->Active() ? parTaula->FieldNames() : QStringList();
    const QFontMetrics lletra(parGrid.font());
    const QFontMetrics titols(parGrid.TitleFont);
    const int ampladaB = lletra.horizontalAdvance(u'B');
    for (int i = 0; i < definicio->Camps->Nombre(); ++i) {
        const TCampoDef& camp = definicio->Camps->DonaCampIndex(i);
        // Fields of other classes get no column, yet they still count in i, which keeps the title
        // numbers in step with the definition.
        if (camp.Classe != 1 && camp.Classe != 2)
            continue;
        TM61Column& columna = parGrid.Columns().Add(camp.Nom);
        const int columnaNova = parGrid.Columns().Count() - 1;
        if (parAmbAmplades && (camp.EditTipus < 1 || camp.EditTipus > 13)) {
            // The platform grid's own width for a field: its display width in "0".
            const int ampladaZero = lletra.horizontalAdvance(u'0');
            // A date counts as 10 characters whatever its defined length, and a length of 0 counts
            // as 1. With a zero 7 pixels wide, a length of 10 gives 10 * 7 + 4 = 74.
            const int longitud = camp.EditTipus == int(TM61TipusEdit::tData) ? 10 : camp.Longitud;
            columna.Width = std::max(longitud, 1) * ampladaZero + 4;
        } else if (parAmbAmplades) {
            // Position of the field counted from 1. A field missing from the open table gives -1 +
            // 1 = 0, which fails the test below and leaves the field name as title. With TextTaula
            // 5000, the third field reads text 5003.
            const int fisic = campsTaula.isEmpty() ? i + 1 : int(campsTaula.indexOf(camp.Nom.toUpper())) + 1;
            QString titol = fisic > 0 && fisic <= definicio->CampsTitolats ? TexteSenseHintM61(definicio->TextTaula + fisic)
                                                                            : camp.Nom;
            if (titol.trimmed().isEmpty())
                titol = camp.Nom;
            columna.Width = AmpladaColumnaDefecte(camp.Longitud, ampladaB, titols.horizontalAdvance(titol.trimmed()),
                                                  EsCampTagCNG(parGrid, camp.Nom));
        }
        PosaFormatNumeric(parGrid, parSlot, columnaNova);
        AlineacioColumnaCNG(columna, &camp);
    }
}

}  // namespace

void PosaFormatNumeric(TM61DBGrid& parGrid, int parSlot, int parColumna)
{
    // An index outside the grid's columns is passed over without an error.
    if (parColumna < 0 || parColumna >= parGrid.Columns().Count())
        return;
    TM61Column& columna = parGrid.Columns()[parColumna];
    const TCampoDef* camp = DefinicioCampCNG(DefinicioSlotCNG(parSlot), columna.FieldName);
    if (!camp)
        return;
    TM61Taula* taula = parGrid.Taula();
    // When the open table has the field, its real type has the last word and types other than N
    // and F get no format. With the table closed, or the field not in it, the definition alone
    // decides.
    if (taula && taula->Active() && taula->DonaCampMotor(columna.FieldName)) {
        const QChar tipus = DonaTipusCamp(*taula, columna.FieldName).toUpper();
        if (tipus != u'N' && tipus != u'F')
            return;
    }
    // A decimals value of 98 counts as none. M61GLOB needs no test here, since a definition can be
    // found only when it is set. An empty format leaves the column's present one in place.
    const QString format = FormatNumericCamp(camp->EditTipus, camp->Decimals == 98 ? 0 : camp->Decimals, M61GLOB->Euros);
    if (!format.isEmpty())
        columna.DisplayFormat = format;
}

void CarregaColumnesGrid(TM61DBGrid& parGrid, int parSlot, TM61Taula* parTaula, bool& parImatges,
                         QString& parCondicio, int parMantingudes, bool parFinestraCerca)
{
    // Reset before anything can return, so that the early exits below also answer false and empty.
    parImatges = false;
    parCondicio.clear();
    // Runs on whichever way out is taken, exceptions included, so the grid is brought up to date
    // and building its columns does not leave it marked as changed.
    auto actualitza = qScopeGuard([&parGrid] {
        parGrid.Columns().Actualitza();
        parGrid.ColumnesCanviades = false;
    });
    if (parSlot < 0) {
        const M61DefFitx* definicio = DefinicioSlotCNG(-parSlot);
        for (int i = 0; i < parGrid.Columns().Count(); ++i) {
            // Inside the loop, so a column whose definition raises an error is left as it is and
            // the next ones are still done.
            try {
                PosaFormatNumeric(parGrid, -parSlot, i);
                AlineacioColumnaCNG(parGrid.Columns()[i], DefinicioCampCNG(definicio, parGrid.Columns()[i].FieldName));
            } catch (const EM72Error&) {
            }
        }
        return;
    }
    const M61DefFitx* definicio = DefinicioSlotCNG(parSlot);
    if (!definicio)
        return;
    const QString fitxer = FitxerColumnesGridCNG(parSlot, M61GLOB->LletraUsuari, parFinestraCerca);
    // Without a file a data grid gets the default columns with computed widths and two fixed ones,
    // while a search window keeps the columns it came with.
    if (!ExisteixFitxer(fitxer, true)) {
        if (!parFinestraCerca) {
            QApplication::setOverrideCursor(Qt::WaitCursor);
            ColumnesDefecteCNG(parGrid, parSlot, parTaula, true);
            parGrid.SetFixedCols(2);
            QApplication::restoreOverrideCursor();
        }
        return;
    }
    QByteArray bytes;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    // Restores the cursor on leaving, also when reading the file raises an error, as that call
    // stands outside the try below.
    auto cursor = qScopeGuard([] { QApplication::restoreOverrideCursor(); });
    CarregaFitxerAStream(fitxer, bytes);
    // Removes from the end until the caller's columns are left: with 5 columns and 2 kept, indexes
    // 4, 3 and 2 go. A grid with fewer columns than that loses none.
    if (parMantingudes > 0) {
        while (parGrid.Columns().Count() > parMantingudes)
            parGrid.Columns().Delete(parGrid.Columns().Count() - 1);
    } else {
        parGrid.Columns().Clear();
    }
    // No column is fixed while the set is rebuilt. The saved count is applied once the columns
    // exist, and stays 0 if the layout cannot be read.
    parGrid.SetFixedCols(0);
    try {
        const auto esCamp = [definicio](const QString& parNom) { return DefinicioCampCNG(definicio, parNom) != nullptr; };
        // Columns kept for the caller (the search window's own): a layout that adds none only
        // carries the condition and the images option.
        const TDisposicioLlegida disposicio =
            LlegeixDisposicioColumnes(bytes, esCamp, parGrid.viewport()->width(), parMantingudes > 0);
        for (const TColumnaDisposicio& columna : disposicio.Columnes) {
            parGrid.Columns().Add(columna.Camp, QString(), columna.Amplada);
            const int index = parGrid.Columns().Count() - 1;
            PosaFormatNumeric(parGrid, parSlot, index);
            AlineacioColumnaCNG(parGrid.Columns()[index], DefinicioCampCNG(definicio, columna.Camp));
        }
        parGrid.SetFixedCols(disposicio.ColumnesFixes);
        parCondicio = disposicio.Condicio;
        parImatges = disposicio.Imatges;
    } catch (const EM72Error&) {
        // A layout that cannot be read gives the defaults, without a word to the user; the
        // columns kept for the caller stay as they are.
        if (parMantingudes <= 0)
            ColumnesDefecteCNG(parGrid, parSlot, parTaula, false);
    }
}

void CarregaColumnesGridAmbTitols(TM61DBGrid& parGrid, int parSlot, TM61Taula* parTaula, bool& parImatges,
                                  QString& parCondicio, int parMantingudes, bool parFinestraCerca)
{
    CarregaColumnesGrid(parGrid, parSlot, parTaula, parImatges, parCondicio, parMantingudes, parFinestraCerca);
    // The number of kept columns is also the index of the first one to title; a negative count is
    // taken as 0.
    PosaTitolsColumnes(parGrid, parSlot, parTaula, std::max(parMantingudes, 0));
    parGrid.PosaTitolsNegres();
    // Cleared once more, because the titles and widths are set after the loader has already
    // cleared it.
    parGrid.ColumnesCanviades = false;
}

void PosaTitolsColumnes(TM61DBGrid& parGrid, int parSlot, TM61Taula* parTaula, int parPrimeraColumna)
{
    Q_UNUSED(parTaula);
    // The grid's own routine takes the place of the whole loop, colours and title alignment
    // included; the widening below still follows.
    if (parGrid.OnPosaTitolsColumnes) {
        parGrid.OnPosaTitolsColumnes();
    } else if (const M61DefFitx* definicio = DefinicioSlotCNG(parSlot)) {
        for (int c = std::max(parPrimeraColumna, 0); c < parGrid.Columns().Count(); ++c) {
            TM61Column& columna = parGrid.Columns()[c];
            int posicio = -1;
            const TCampoDef* camp = DefinicioCampCNG(definicio, columna.FieldName, &posicio);
            // The texts count fields from 1, so the field at index 4 reads TextTaula + 5. An
            // unknown field gets a number meant to lie beyond the titled ones, and its name
            // becomes the title.
            const int n = camp ? posicio + 1 : 999999;
            QString titol = n <= definicio->CampsTitolats ? TexteSenseHintM61(definicio->TextTaula + n).trimmed() : QString();
            if (titol.isEmpty())
                titol = columna.FieldName;
            columna.Title.Caption = titol;
            if (camp && camp->EditTipus >= 1 && camp->EditTipus <= 12)
                columna.Title.Alignment = Qt::AlignRight | Qt::AlignVCenter;
            // The name must match here in upper and lower case too, and class 2 columns keep their
            // colours.
            if (camp && camp->Nom == columna.FieldName && camp->Classe != 2) {
                // The packed colour holds red in its lowest byte: 0x80C0FF gives red 255, green
                // 192 and blue 128.
                columna.Color = QColor(M61GLOB->ColorFonsCampActiu & 0xFF, (M61GLOB->ColorFonsCampActiu >> 8) & 0xFF,
                                       (M61GLOB->ColorFonsCampActiu >> 16) & 0xFF);
                columna.FontColor = ColorTextEdicioM61();
            }
        }
    }
    // After the captions, whether set here or by the grid's own routine, as the widths are
    // measured from them.
    AjustaAmpladesTitols(parGrid, parPrimeraColumna);
    parGrid.PosaTitolsNegres();
    parGrid.Columns().Actualitza();
}

void AjustaAmpladesTitols(TM61DBGrid& parGrid, int parPrimeraColumna)
{
    QFont negreta = parGrid.TitleFont;
    negreta.setBold(true);
    const QFontMetrics normal(parGrid.TitleFont);
    const QFontMetrics gruixuda(negreta);
    for (int c = std::max(parPrimeraColumna, 0); c < parGrid.Columns().Count(); ++c) {
        TM61Column& columna = parGrid.Columns()[c];
        // Tag columns are measured in bold, so that their title still fits when it is shown in
        // bold.
        const QFontMetrics& mides = EsCampTagCNG(parGrid, columna.FieldName) ? gruixuda : normal;
        // Widths grow but do not shrink: a title of 60 pixels needs 84, so a width of 70 becomes
        // 84 and one of 100 stays.
        const int necessaria = mides.horizontalAdvance(columna.Title.Caption) + 24;
        if (columna.Width < necessaria)
            columna.Width = necessaria;
    }
}

void GravaColumnesGrid(TM61DBGrid& parGrid, int parSlot, QChar parLletraUsuari, bool parImatges,
                       const QString& parCondicio, int parPrimeraColumna, bool parFinestraCerca)
{
    QList<TColumnaDisposicio> columnes;
    for (int c = std::max(parPrimeraColumna, 0); c < parGrid.Columns().Count(); ++c) {
        const TM61Column& columna = parGrid.Columns()[c];
        // The fixed mark goes by the index in the whole grid: with 2 fixed columns and saving from
        // column 1, column 1 alone is marked.
        columnes << TColumnaDisposicio{columna.FieldName, columna.Width, c < parGrid.FixedCols()};
    }
    const QString fitxer = FitxerColumnesGridCNG(parSlot, parLletraUsuari, parFinestraCerca);
    parGrid.ColumnesCanviades = false;
    // A condition or the images option is enough to keep a file without columns. Once the file is
    // deleted, the next load follows the path for a missing file.
    if (columnes.isEmpty() && parCondicio.isEmpty() && !parImatges) {
        EsborraFitxer(fitxer, true);
        return;
    }
    if (!GravaStreamAFitxer(fitxer, EscriuDisposicioColumnes(columnes, parCondicio, parImatges)))
        throw EM72Error(QStringLiteral("No se puede grabar la configuración de columnas ") + fitxer);
}
