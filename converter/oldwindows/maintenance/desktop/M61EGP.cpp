/*
 * Turns the state of a grid into parallel lists of text, one entry to a line with a carriage
 * return between entries. The grid gives the column order, widths, visibility and captions, the
 * field dictionary gives each column's field number and length, and the two loaded languages give
 * the headers. The small helpers append lines, look up texts and match sort tags, while one pass
 * over the columns fills everything. The result is false, with the lists empty, when there is no
 * active table to read.
 */
#include "M61EGP.h"

#include "FieldDictionary.h"
#include "LanguageTexts.h"
#include "M61DBGrid.h"
#include "M61Edit.Regles.h"
#include "M61TAULA.h"
#include "OldMaintenanceGlobal.h"
#include "W22CExtra.h"

#include <QFontMetrics>

namespace {

// The separator goes before a line and not after it, so the finished list has no trailing carriage
// return.
void AfegeixLiniaEGP(QString& parLlista, const QString& parLinia)
{
    if (!parLlista.isEmpty())
        parLlista += u'\r';
    parLlista += parLinia;
}

QString TextIdiomaEGP(const TM61Idioma* parIdioma, int parNumero)
{
    // A language that is not loaded gives an empty text instead of a crash.
    return parIdioma ? parIdioma->LlegeixText(parNumero) : QString();
}

// The field's display width in characters (a date shows ten).
int AmpladaCampEGP(const TCampoDef& parCamp)
{
    return parCamp.EditTipus == int(TM61TipusEdit::tData) ? 10 : std::max<int>(parCamp.Longitud, 1);
}

// Position from 1 to 5 of the grid's tag that names the field, ignoring case, or 0 when none does.
// Empty tags are skipped.
int TagCampEGP(const TM61DBGrid& parGraella, const QString& parCamp)
{
    const QString tags[] = {parGraella.Tag1Camp, parGraella.Tag2Camp, parGraella.Tag3Camp, parGraella.Tag4Camp, parGraella.Tag5Camp};
    for (int n = 0; n < 5; ++n)
        if (!tags[n].isEmpty() && tags[n].compare(parCamp, Qt::CaseInsensitive) == 0)
            return n + 1;
    return 0;
}

}  // namespace

bool LlegeixColumnesGraella(TM61DBGrid* parGraella, TM61ColumnesGraella& parColumnes)
{
    // Condicions comes in from the caller, so it is put aside while the structure is emptied and
    // then put back.
    const QString condicions = parColumnes.Condicions;
    parColumnes = TM61ColumnesGraella();
    parColumnes.Condicions = condicions;
    TM61Taula* taula = parGraella ? parGraella->Taula() : nullptr;
    if (!taula || !taula->Active())
        return false;
    // TrueType fonts have no overhang.
    const int sobresortint = 0;
    const int ampladaZero = QFontMetrics(parGraella->font()).horizontalAdvance(u'0');
    parColumnes.Fitxer = parGraella->IndexTaulaLlista();
    const TCampoDefs* camps = DiccionariCamps(parColumnes.Fitxer);
    const M61DefFitx* fitxer = parColumnes.Fitxer >= 0 ? &GlobManteniment().Fitxers[size_t(parColumnes.Fitxer)] : nullptr;
    const int textTaula = fitxer ? fitxer->TextTaula : 0;
    const int campsAmbText = fitxer ? fitxer->CampsTitolats : 0;
    if (taula->Filtered())
        parColumnes.Filtre = taula->Filter();
    else
        parColumnes.Condicions.clear();
    // The program's language first, then the other one; Spanish is language 1.
    TM61GLOB& glob = GlobManteniment();
    // With CodiIdioma 2 the main language object is the Catalan one and the second is the Spanish
    // one; with another code they swap.
    const bool programaCatala = glob.CodiIdioma == 2;
    const TM61Idioma* castella = programaCatala ? glob.IdiomaSegon.get() : glob.Idioma.get();
    const TM61Idioma* catala = programaCatala ? glob.Idioma.get() : glob.IdiomaSegon.get();
    for (int c = 0; c < parGraella->Columns().Count(); ++c) {
        const TM61Column& columna = parGraella->Columns()[c];
        QRect cella;
        DonaRectCella(parGraella, c, 1, cella);
        // Written before the dictionary lookup, so a column without a dictionary field has a line
        // here and none in the lists below. An empty cell rectangle counts as not visible.
        AfegeixLiniaEGP(parColumnes.Visibles, !columna.Visible || cella.isEmpty() ? QStringLiteral("F") : QStringLiteral("T"));
        const int n = camps ? camps->IndexDe(columna.FieldName) : -1;
        if (n < 0)
            continue;
        const TCampoDef& camp = camps->DonaCampIndex(n);
        const int ampladaCamp = AmpladaCampEGP(camp);
        // The third width is the field's own in characters, the second the same in pixels plus 4:
        // 8 characters with a zero 7 pixels wide give 60.
        AfegeixLiniaEGP(parColumnes.Amplades, QString::number(AmpladaCaractersColumna(columna.Width, ampladaCamp * ampladaZero + 4, ampladaCamp,
                                                                                      sobresortint, ampladaZero)));
        AfegeixLiniaEGP(parColumnes.NumerosCamp, QString::number(n));
        // Header texts follow the table's own text number: with TextTaula 500, field 0 takes text
        // 501.
        AfegeixLiniaEGP(parColumnes.TitolsCastella,
                        TitolColumnaGraella(n, campsAmbText, TextIdiomaEGP(castella, textTaula + n + 1), columna.Title.Caption));
        AfegeixLiniaEGP(parColumnes.TitolsCatala,
                        TitolColumnaGraella(n, campsAmbText, TextIdiomaEGP(catala, textTaula + n + 1), columna.Title.Caption));
        if (parGraella->ColumnaOrdenable(c)) {
            // Each sortable column overwrites these two, so the last one found decides the order.
            parColumnes.Ordre = OrdreColumnaGraella(TagCampEGP(*parGraella, camp.Nom), camp.Nom, camp.EditTipus != 0);
            parColumnes.Descendent = taula->Descendent();
        }
    }
    return true;
}
