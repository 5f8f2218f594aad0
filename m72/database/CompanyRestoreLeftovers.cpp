#include "CompanyRestoreLeftovers.h"

#include "M72.BD.h"

namespace {

enum class DatabaseState { Missing, Whole, NotWhole, Unknown };

// Whole: a company whose creation committed its INI row. Missing: it does not open (which on
// a lost server is also what it says; the renames below refuse an occupied name anyway).
DatabaseState StateOf(tM72DadesDeThread& parContext, const QString& parPrograma, const QString& parExercici,
                      const QString& parNumEmpresa, int* parConnexions = nullptr)
{
    DbConnection connexio;
    parContext.ObraBDEmpresaDeterminada(parPrograma, parExercici, parNumEmpresa, connexio);
    if (!connexio.Connected())
        return DatabaseState::Missing;
    try {
        const bool noAcabada = tM72DadesDeThread::CreacioNoAcabada(connexio);
        if (parConnexions)
            *parConnexions = parContext.DonaDriver().Driver_DonaConnexionsActives(
                connexio, parPrograma, parContext.IPServidor, parExercici, parNumEmpresa,
                parContext.DiscEmpresesFireBird());
        connexio.Disconnect();
        return noAcabada ? DatabaseState::NotWhole : DatabaseState::Whole;
    } catch (const EM72Error&) {
        return DatabaseState::Unknown;
    }
}

// Through the driver: the context's own drop closes the current company of that number.
bool Drop(tM72DadesDeThread& parContext, const QString& parPrograma, const QString& parExercici,
          const QString& parNumEmpresa)
{
    try {
        return parContext.DonaDriver().Driver_EsborraBDEmpresa(parContext.IPServidor, parPrograma, parExercici,
                                                               parNumEmpresa, parContext.DiscEmpresesFireBird());
    } catch (const EM72Error&) {
        return false;
    }
}

bool MoveIn(tM72DadesDeThread& parContext, const QString& parDesDe, const QString& parPrograma2,
            const QString& parExercici, const QString& parNumEmpresa, DatabaseState parEmpresa)
{
    try {
        if (parEmpresa == DatabaseState::NotWhole && !Drop(parContext, parPrograma2, parExercici, parNumEmpresa))
            return false;
        return parContext.RenombraBDEmpresa(parDesDe, parExercici, parNumEmpresa, parPrograma2, parNumEmpresa) == 0;
    } catch (const EM72Error&) {
        return false;
    }
}

}  // namespace

bool RecoverInterruptedRestore(tM72DadesDeThread& parContext, const QString& parPrograma2, const QString& parExercici,
                               const QString& parNumEmpresa)
{
    if (parPrograma2.size() != 2 || parExercici.isEmpty() || parNumEmpresa.isEmpty())
        return false;
    const QString apartada = parPrograma2 + QStringLiteral("ANT");
    const QString temporal = parPrograma2 + QStringLiteral("TMP");
    const DatabaseState antiga = StateOf(parContext, apartada, parExercici, parNumEmpresa);
    int usosTemporal = 0;
    const DatabaseState nova = StateOf(parContext, temporal, parExercici, parNumEmpresa, &usosTemporal);
    if (antiga == DatabaseState::Missing && nova == DatabaseState::Missing)
        return false;
    DatabaseState empresa = StateOf(parContext, parPrograma2, parExercici, parNumEmpresa);
    if (empresa == DatabaseState::Unknown)
        return false;
    bool mogut = false;
    if (empresa != DatabaseState::Whole) {
        // The company's own data first: they were whole before the restore began.
        if (antiga == DatabaseState::Whole
            && MoveIn(parContext, apartada, parPrograma2, parExercici, parNumEmpresa, empresa)) {
            empresa = DatabaseState::Whole;
            mogut = true;
        }
        // A restored database over an empty one is the second rename stopped half-way; over
        // no database at all it may still be loading, and is left to its restore.
        else if (empresa == DatabaseState::NotWhole && nova == DatabaseState::Whole && usosTemporal <= 1
                 && MoveIn(parContext, temporal, parPrograma2, parExercici, parNumEmpresa, empresa))
            return true;
    }
    if (empresa != DatabaseState::Whole)
        return false;
    if (antiga != DatabaseState::Missing && antiga != DatabaseState::Unknown)
        Drop(parContext, apartada, parExercici, parNumEmpresa);
    if (nova != DatabaseState::Missing && nova != DatabaseState::Unknown && usosTemporal <= 1)
        Drop(parContext, temporal, parExercici, parNumEmpresa);
    return mogut;
}

void RecoverInterruptedRestores(tM72DadesDeThread& parContext, const QString& parPrograma2,
                                const QString& parFiltreExercici)
{
    if (parPrograma2.size() != 2)
        return;
    QStringList empreses;
    for (const QString& sufix : {QStringLiteral("ANT"), QStringLiteral("TMP")}) {
        try {
            for (const QString& entrada : parContext.DonaLlistaEmpreses(parPrograma2 + sufix, parFiltreExercici))
                if (!empreses.contains(entrada))
                    empreses.append(entrada);
        } catch (const EM72Error&) {
        }
    }
    for (const QString& entrada : empreses) {
        const QStringList camps = entrada.split(QChar(1));
        if (camps.size() >= 2)
            RecoverInterruptedRestore(parContext, parPrograma2, camps.at(0), camps.at(1));
    }
}
