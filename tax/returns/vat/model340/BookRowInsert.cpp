/*
 * Prepares one INSERT from a table's definition and reuses it for every row: the column names,
 * default values and question marks are filled in the same loop, so a position means the same
 * column in all three.
 */
#include "BookRowInsert.h"

#include "DbConnection.h"
#include "M72.BD.h"
#include "Money.h"

tInsercioLlibre::tInsercioLlibre(DbConnection& parConnexio, tM72DadesDeThread& parContext, const QString& parTaula)
    : fConnexio(parConnexio)
{
    const int index = parContext.QuinaTaulaEs(parTaula);
    if (index < 0)
        throw EM72DefinicioBD(QStringLiteral("No existe la definición de la tabla %1").arg(parTaula));
    const tM72DefinicioCamps& camps = *parContext.Taules[index].DefCamps;
    QStringList marques;
    for (int k = 0; k < camps.NumCampsNoExtra; ++k) {
        const tM72DefinicioCamp* c = camps.Items(k);
        // Skipped before any list grows, which keeps the positions aligned.
        if (c->Constraints == tcPrimaryKeyGenerator)
            continue;
        fCamps << c->NomCamp;
        marques << QStringLiteral("?");
        QVariant buit;
        switch (c->Tipus) {
        // A date without a value stays null, unlike texts and numbers, which get an empty string
        // or zero.
        case tData:
            break;
        case tCaracter:
        case tMemorandum:
        case tHora:
            buit = QString();
            break;
        case tMoneda:
            buit = Money().toVariant();
            break;
        default:
            buit = c->Decimals > 0 ? Money().toVariant() : QVariant(qint64(0));
        }
        fBuits << buit;
    }
    fSQL = QStringLiteral("INSERT INTO ") + parTaula + QStringLiteral(" (") + fCamps.join(u',')
           + QStringLiteral(") VALUES (") + marques.join(u',') + u')';
}

void tInsercioLlibre::Insereix(const QVariantMap& parValors)
{
    // Starts from a copy, so values from one row do not pass to the next.
    QVariantList valors = fBuits;
    for (auto it = parValors.cbegin(); it != parValors.cend(); ++it) {
        const int k = int(fCamps.indexOf(it.key()));
        // A name that is not among the columns is ignored without an error.
        if (k >= 0)
            valors[k] = it.value();
    }
    fConnexio.ExecSQLPositional(fSQL, valors);
}
