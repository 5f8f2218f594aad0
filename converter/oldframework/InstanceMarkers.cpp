#include "InstanceMarkers.h"

#include "DataServer.h"
#include "M61VGLOB.h"

namespace {

QString NomTaulaVIR(const QString& parNom)
{
    return M61GLOB->CodiModulFitxers + QStringLiteral("VIR") + parNom.trimmed();
}

// An instance name is part of a file name: it may not reach another folder.
bool NomValid(const QString& parNom)
{
    return !parNom.contains(QLatin1Char('\\')) && !parNom.contains(QLatin1Char('/')) && !parNom.contains(QLatin1Char(':'));
}

void AssignaTaulaVIR(TM61Taula& parTaula, const QString& parNom)
{
    parTaula.SetSubdir(M61GLOB->CarpetaArrel);
    parTaula.SetTableName(NomTaulaVIR(parNom));
}

}  // namespace

void CreaTaulaVIR(const QString& parNom, std::unique_ptr<TM61Taula>& parTaula)
{
    if (!parTaula)
        parTaula = std::make_unique<TM61Taula>();
    TM61Taula& taula = *parTaula;
    try {
        taula.Close();
        if (!NomValid(parNom))
            return;
        // A marker another instance holds stays: deleting it here would succeed on this system
        // and leave two instances each believing it is alone.
        if (ExisteixTaulaVIR(parNom) && TaulaVIREnUs(parNom))
            return;
        AssignaTaulaVIR(taula, parNom);
        EsborraDBFTaula(&taula);
        taula.Exclusive = true;
        taula.CreaTaula({{QStringLiteral("V_USUARIO"), 1, 1, 0}});
    } catch (const EM72Error&) {
        // The caller tests whether the table is open.
    }
}

void EsborraDBFTaula(TM61Taula* parTaula)
{
    if (!parTaula)
        return;
    parTaula->Close();
    EsborraFitxer(parTaula->Subdir() + TreuExtensio(parTaula->TableName()) + QStringLiteral(".DBF"), true);
}

bool ExisteixTaulaVIR(const QString& parNom)
{
    return NomValid(parNom) && ExisteixFitxer(M61GLOB->CarpetaArrel + NomTaulaVIR(parNom) + QStringLiteral(".DBF"), true);
}

bool TaulaVIREnUs(const QString& parNom)
{
    if (!NomValid(parNom))
        return true;
    TM61Taula taula;
    AssignaTaulaVIR(taula, parNom);
    taula.Exclusive = true;
    try {
        taula.Obre();
    } catch (const EM72Error&) {
    }
    return !taula.Active();
}
