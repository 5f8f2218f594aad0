#pragma once

// The database grid's rules that need no window: column captions from the table definitions,
// the layout of widths, how far CentraView scrolls, the frozen count after a column move, and
// what an edited text writes back into a cell of each data type.

#include "GridCellProperties.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QVariant>

#include <functional>

struct tM72DefTaula;

// The caption of a column: the language text TitolNumIdioma (its hint when it has one); else
// the text TitolFitxeriCamps + P + 1 of the table, P the field's place (CampTaula as written);
// else, for a field not found or an extra field, CampTaula itself. parTextIdioma gives a
// text's hint part, or the whole text when it has none.
QString TitolColumnaDBGrid(const tM72GridPropietatsCelda& parPropietats, const tM72DefTaula* parDefTaula,
                           const std::function<QString(int)>& parTextIdioma);

// One column for the layout pass.
struct tM72AmpladaColumnaDBGrid {
    bool Visible = true;
    bool AmpladaAutomatica = false;
    int Amplada = 0;
};
// The widths after the pass over every column: the last automatic column takes the client
// width less the scroll bar and the other visible columns. Over one column nothing is shared.
QList<int> AplicaAmpladesDBGrid(const QList<tM72AmpladaColumnaDBGrid>& parColumnes, int parAmpladaClient,
                                int parAmpladaScrollBar, bool parTotes);

// How far CentraView moves the top row: two thirds of the rows on screen when the focused
// row lies beyond them, else 0.
int DesplacamentCentraView(int parFilaEnfocada, int parFilesEnPantalla);

// The frozen count after the user moved columns: those now in band 0, none when all are.
int ColumnesFixesDespresDeMoure(const QList<bool>& parABanda0);

// What leaving the editor writes into the cell: nothing, a value (Null included), or an
// error (the editor stays open and nothing is written).
struct tM72EscripturaDBCelda {
    enum Accio { Res, Escriu, Error };
    Accio Que = Res;
    QVariant Valor;
};
// parText: the editor's unformatted text; parValor: the cell's value; parAdmetNull: the field
// of the table definition admits Null; parDataUsuari: the user's working date.
tM72EscripturaDBCelda ValorEscritDBCelda(tM72TipusDada parTipus, const QString& parText, const QVariant& parValor,
                                         bool parAdmetNull, const QDate& parDataUsuari, bool parAny4Digits);
