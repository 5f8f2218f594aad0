#pragma once

// The columns of the search window for a table: the fixed ones, the user's own from his column
// document ("BUSCA_COLS:" + table), the picture column, and the hidden ones that are read only
// because a condition needs them. Apart from the window so that it can be checked without one.

#include "DBGridSQL.h"
#include "M72.BD.Estruc.h"

#include <QStringList>

class QDomDocument;
class tM72DadesDeThread;

// The picture column of the image layout.
inline const QString cColumnaImatge = QStringLiteral("*IMAGEN*");

// A user's column document, as read.
struct tM72ConfigColumnesBusca {
    bool MostrarImatges = false;
    QStringList Camps;
};

// Reads a column document: false (and nothing read) without a "version", or with a version
// newer than the one this program writes.
bool LlegeixDocumentColumnesBusca(const QDomDocument& parDocument, tM72ConfigColumnesBusca& parConfig);

// The identifier of a table's column document.
QString IdentColumnesBusca(const QString& parTaula);

// The user's document for the table: per user in the common database for tables kept outside
// the company database, else in the company's. Missing or unreadable: nothing configured.
tM72ConfigColumnesBusca LlegeixConfiguracioColumnes(const tM72DefTaula& parDef, const QString& parUsuari,
                                                    tM72DadesDeThread* parContext);

// The fixed columns of a table; parUsuarisEspecial: the users list of a caller's own SELECT.
QStringList CampsFixesBusca(const tM72DefTaula& parDef, bool parUsuarisEspecial, const QStringList& parTaules);

// What the grid shows and reads.
struct tM72ColumnesBusca {
    QStringList Camps;     // by grid column: fixed, the user's, then the hidden ones
    QStringList Ocults;    // read only for conditions: invisible, no edit
    int NumCampsFixes = 0;
    bool MostrarImatges = false;
};

// The columns for a table: fixed ones, then the configured ones (unless the table is not
// configurable), the picture column first when images are on both for the company and in the
// document, names that are not fields of the table dropped, then the fields of the external
// conditions and those a table always reads, hidden.
tM72ColumnesBusca PreparaLlistaColumnes(const tM72DefTaula& parDef, const QStringList& parFixes,
                                        const tM72ConfigColumnesBusca& parConfig, bool parConfigurable,
                                        bool parImatgesActivades,
                                        const QList<tM72ConficioFiltreBusca>& parFiltresExterns);

// The grouping conditions of the commercial and payroll tables, applied to the external ones.
void AplicaCondicionsAgrupacio(const QString& parTaula, QList<tM72ConficioFiltreBusca>& parFiltres,
                               bool parMantenirFiltreSeccions, const QString& parSeccio,
                               const QString& parVenedorsClients, const QString& parVenedorPreClients);

// The column whose filter edit takes the focus when the window opens on a field (parCamp, may be
// empty); parSenseValor: no value is given to search. Without a value the first column (the
// code, which positions) is passed over, so that typing starts in the name. parCampsEdits: the
// field of each column's edit, empty for a column without one. -1: no edit.
int ColumnaEditCamp(const QStringList& parCampsEdits, const QString& parTaula, QString parCamp, bool parSenseValor,
                    const QString& parPrograma2, const QString& parPrograma2B);
