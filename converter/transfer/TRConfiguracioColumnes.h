#pragma once

// The per-user settings the old installation kept in files of their own: the column layouts of
// the global-edit grids (".CNG") and search windows (".CNB") of a company's old folder become the
// "cfg_edglo" and "cfg_busca" documents of its configuration table; the recorded keyboard macros
// (".MCR") become rows of MACROS in the common database.

#include <QByteArray>
#include <QList>
#include <QString>

class DbConnection;
class tTRFinestraTraspas;

// One column of an old layout: the field in upper case, its width, and whether it is fixed (its
// name was written in lower case).
struct tTRColumnaConfiguracio {
    QString Camp;
    int Amplada = 0;
    bool Fixa = false;
    bool operator==(const tTRColumnaConfiguracio&) const = default;
};

// An old layout file's content: the columns ("VERSION" is no column), the grid's condition and
// the search window's show-images flag. A value that cannot be read ends the reading, keeping what
// came before (empty condition, false flag).
struct tTRConfiguracioColumnes {
    QList<tTRColumnaConfiguracio> Columnes;
    QString Condicio;
    bool MostraImatges = false;
};
tTRConfiguracioColumnes LlegeixConfiguracioColumnes(const QByteArray& parContingut);

// The documents' XML text (empty when it trims empty).
QString CreaXMLEdGlo(const QList<tTRColumnaConfiguracio>& parColumnes, const QString& parCondicio);
QString CreaXMLBusca(const QList<tTRColumnaConfiguracio>& parColumnes, bool parMostraImatges);

// The records of a macro file as M_DATOS holds them: "[a,b,c,d]" per record whose first value is
// not 0, separated by ","; the fifth value of each 20-byte record is not used.
QString TextMacro(const QByteArray& parContingut);

// The layouts of the company's old folder into its configuration table, one document per
// identifier and user, those already there kept.
void TraspassaConfiguracioColumnes(tTRFinestraTraspas& parFinestra, const QString& parPrograma, const QString& parCarpeta,
                                   DbConnection& parConnexioEmpresa);
// The macros: the shared ones of the old root (code + "MV" + name) and the users' own of the
// program folder (code + "FMT" + name + user) of users USUARIOS holds. A file that cannot be read
// is passed over.
void TraspassaMacros(tTRFinestraTraspas& parFinestra, const QString& parPrograma, DbConnection& parConnexio);
