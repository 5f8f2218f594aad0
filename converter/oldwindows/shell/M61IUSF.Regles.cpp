/*
 * Brings users from another program's users file into the running program's own.
 * OmpleProgramesAmbUsuaris offers the programs whose file exists, and ImportaUsuaris then walks
 * the chosen file and adds the users whose code is not there yet. When a table error stops the
 * import, the message is kept in the result and an empty destination gets a supervisor. Both
 * tables are local to the import and closed at its end.
 */
#include "M61IUSF.Regles.h"

#include "DataServer.h"
#include "M61TAULA.h"
#include "M61VGLOB.h"
#include "OldUtilities.h"
#include "UserInitialValues.h"

#include <QSet>

namespace {

const QString kCampCodiIusf = QStringLiteral("U_CODIGO");

// The source's fields copied over the new user's settings: all but the icon orders, which stay
// those of the running program.
bool CampCopiableIusf(const QString& parCamp)
{
    // Letter case is ignored because the names come from the other program's table as it spells
    // them.
    return parCamp.compare(QLatin1String("U_ICONOS"), Qt::CaseInsensitive) != 0
           && parCamp.compare(QLatin1String("U_ICONOS_M"), Qt::CaseInsensitive) != 0;
}

void CopiaUsuariIusf(TM61Taula& parOrigen, TM61Taula& parDesti, const QSet<QString>& parCampsDesti)
{
    parDesti.Append();
    // The initial values go in before the copy, so a field that the source lacks, or whose value
    // is refused below, keeps a usable setting.
    PosaValorsInicialsUsuari(parDesti);
    for (const QString& camp : parOrigen.FieldNames()) {
        if (!CampCopiableIusf(camp) || !parCampsDesti.contains(camp.toUpper()))
            continue;
        // The try covers one field at a time, so one refused value does not lose the user. A
        // failure of the Post below is not caught here and ends the whole import.
        try {
            parDesti.FieldByName(camp).SetAsString(parOrigen.FieldByName(camp).AsString());
        } catch (const EM72Error&) {
            // A value the destination's field does not take: the copy goes on.
        }
    }
    parDesti.Post();
}

// An empty users file gets its first user back: the supervisor "X".
void AfegeixSupervisorIusf(TM61Taula& parDesti)
{
    // The import may have failed on the source, before the destination was opened.
    if (!parDesti.Active())
        ObreTaula(parDesti, 0);
    // An error in the middle of a copy leaves the appended record pending; it is dropped here so
    // that it neither gets written nor counts as a user.
    if (parDesti.State() != TDataSetState::dsBrowse)
        parDesti.Cancel();
    parDesti.First();
    if (!parDesti.IsEmpty())
        return;
    parDesti.Append();
    parDesti.FieldByName(kCampCodiIusf).SetAsString(QStringLiteral("X"));
    parDesti.FieldByName(QStringLiteral("U_NOMBRE")).SetAsString(QStringLiteral("Supervisor"));
    // Stored through the same scramble as in GravaClauNovaUsuari, since ClauUsuariActual
    // unscrambles whatever the field holds.
    parDesti.FieldByName(QStringLiteral("U_CLAVE")).SetAsString(m61::DesxifraClauServidor(QString()));
    parDesti.FieldByName(QStringLiteral("U_SUBDAT")).SetAsString(RelativitzaRuta(M61GLOB->CarpetaArrel + QStringLiteral("DATOS\\"), true));
    parDesti.FieldByName(QStringLiteral("U_SUBDUP")).SetAsString(QString());
    PosaValorsInicialsUsuari(parDesti);
    parDesti.Post();
}

}  // namespace

QStringList ProgramesImportacioUsuaris()
{
    return {QStringLiteral("LEDGA7"),  QStringLiteral("KORVA7"), QStringLiteral("SILVEX7"), QStringLiteral("KESTRO7"),
            QStringLiteral("KESTRO7P"), QStringLiteral("SALARO7"), QStringLiteral("TAXORA7"), QStringLiteral("BORKA7"),
            QStringLiteral("LUMIA7"),  QStringLiteral("ZENTA7"), QStringLiteral("DURMA7")};
}

void OmpleProgramesAmbUsuaris(QStringList& parLlista)
{
    parLlista.clear();
    // The running program is left out because its own users file is the destination.
    for (const QString& programa : ProgramesImportacioUsuaris())
        if (programa != M61GLOB->NomPrograma && ExisteixFitxer(M61GLOB->CarpetaArrel + programa + QStringLiteral(".DBF"), true))
            parLlista << programa;
}

TResultatImportacioUsuaris ImportaUsuaris(const QString& parPrograma)
{
    TResultatImportacioUsuaris resultat;
    TM61Taula origen;
    TM61Taula desti;
    try {
        origen.Name = QStringLiteral("M61USORIGEN");
        origen.SetSubdir(M61GLOB->CarpetaArrel);
        origen.SetTableName(parPrograma + QStringLiteral(".DBF"));
        ObreTaula(origen, 1001);
        origen.SetIndexName(QString());
        origen.First();
        ObreTaula(desti, 0);
        // Upper-cased once here, and CopiaUsuariIusf upper-cases each source name before looking
        // it up, so the spelling of field names does not matter.
        QSet<QString> campsDesti;
        for (const QString& camp : desti.FieldNames())
            campsDesti.insert(camp.toUpper());
        for (; !origen.Eof(); origen.Next()) {
            const QString codi = origen.FieldByName(kCampCodiIusf).AsString();
            // Users already there stay untouched. A code that occurs twice in the source is added
            // once, as the second search finds the first copy. With A, B and X in the source and X
            // in the destination, Afegits ends at 2.
            if (BuscaRegistre(desti, QStringLiteral("TAG1"), {kCampCodiIusf}, {codi}))
                continue;
            CopiaUsuariIusf(origen, desti, campsDesti);
            // Counted after the Post, so when an error stops the loop this is the number of users
            // really added; they are not taken back.
            ++resultat.Afegits;
        }
    } catch (const EM72Error& error) {
        resultat.Error = error.Missatge();
        try {
            AfegeixSupervisorIusf(desti);
        } catch (const EM72Error&) {
            // The users file cannot be opened at all: nothing to repair here.
        }
    }
    // Reached after success and after a caught table error alike, whichever of the tables had been
    // opened.
    origen.Close();
    desti.Close();
    return resultat;
}
