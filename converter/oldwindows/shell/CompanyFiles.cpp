// The files of one old company in a data folder.

#include "CompanyFiles.h"

#include "DataServer.h"
#include "M61TAULA.h"
#include "M61VGLOB.h"
#include "M72.Defs.Errors.h"

#include <array>

namespace {

constexpr std::array<const char*, 16> kTaulesAmbImatgesEmpresa {
    "VQCOP", "VQSBC", "TXEMP", "KVART", "KVMCB", "KVVEN", "KVPCL", "KVCLI",
    "KVSEC", "KVPRO", "LMAGE", "LMCLI", "LMMCB", "PYCON", "PYEMP", "PYTRA"};

}  // namespace

int PrimerFitxerEmpresa()
{
    return M61GLOB->PrimerFitxerModul;
}

int DarrerFitxerEmpresa()
{
    int darrer = PrimerFitxerEmpresa();
    while (darrer + 1 < kNombreFitxers && !M61GLOB->Fitxers[darrer + 1].Nom.trimmed().isEmpty())
        ++darrer;
    return darrer;
}

QStringList FitxersMascara(const QString& parCarpeta, const QString& parMascara)
{
    QStringList fitxers;
    TSearchRec registre;
    for (int r = BuscaPrimerFitxer(parCarpeta + parMascara, faArchive | faReadOnly, registre, true); r == 0;
         r = BuscaSeguentFitxer(registre, true))
        fitxers << parCarpeta + registre.Name;
    TancaBuscaFitxers(registre, true);
    return fitxers;
}

QStringList FitxersTaulaEmpresa(const QString& parCarpeta, const QString& parTaula, const QString& parEmpresa)
{
    return FitxersMascara(parCarpeta, parTaula.trimmed() + parEmpresa + QStringLiteral(".*"));
}

QStringList FitxersEmpresa(const QString& parCarpeta, const QString& parEmpresa)
{
    QStringList fitxers;
    for (int entrada = DarrerFitxerEmpresa(); entrada >= PrimerFitxerEmpresa(); --entrada)
        fitxers << FitxersTaulaEmpresa(parCarpeta, M61GLOB->Fitxers[entrada].Nom, parEmpresa);
    return fitxers;
}

bool ExisteixEmpresa(const QString& parCarpeta, const QString& parEmpresa)
{
    return ExisteixFitxer(parCarpeta + M61GLOB->Fitxers[PrimerFitxerEmpresa()].Nom + parEmpresa + QStringLiteral(".DBF"), true);
}

bool TaulaLliureExclusiva(const QString& parCarpeta, const QString& parNom)
{
    TM61Taula taula;
    taula.Exclusive = true;
    taula.SenseReintents = true;
    taula.SetSubdir(parCarpeta);
    taula.SetTableName(parNom);
    try {
        taula.Obre();
        taula.Close();
        return true;
    } catch (const EM72Error&) {
        return false;
    }
}

bool EsTaulaFormatAntic(const QString& parCarpeta, const QString& parTaulaINumero)
{
    const QString base = parCarpeta + parTaulaINumero;
    return !ExisteixFitxer(base + DonaExtensioMemo(), true) && ExisteixFitxer(base + QStringLiteral(".DBT"), true);
}

QString NumeroImatgesEmpresa(const QString& parEmpresa)
{
    return parEmpresa.trimmed().rightJustified(3, QLatin1Char('0'));
}

bool EsTaulaAmbImatges(const QString& parTaula)
{
    const QString taula = parTaula.left(5).toUpper();
    for (const char* nom : kTaulesAmbImatgesEmpresa)
        if (taula == QLatin1String(nom))
            return true;
    return false;
}

int CampClauImatges(const QString& parTaula)
{
    return parTaula.left(5).toUpper() == QLatin1String("PYCON") ? 1 : 0;
}

QStringList ImatgesEmpresa(const QString& parCarpeta, const QString& parEmpresa)
{
    const QString modul = M61GLOB->Fitxers[PrimerFitxerEmpresa()].Nom.left(2);
    return FitxersMascara(parCarpeta + QStringLiteral("IMG\\"), modul + QStringLiteral("???$Z")
                                                                    + NumeroImatgesEmpresa(parEmpresa) + QStringLiteral("$$*.*"));
}

bool RegeneraIndexsEmpresa(const QString& parCarpeta, const QString& parEmpresa)
{
    bool correcte = true;
    for (int entrada = PrimerFitxerEmpresa(); entrada <= DarrerFitxerEmpresa(); ++entrada) {
        const M61DefFitx& definicio = M61GLOB->Fitxers[entrada];
        const QString taula = definicio.Nom.trimmed() + parEmpresa + QStringLiteral(".DBF");
        if (definicio.Claus.isEmpty() || !ExisteixFitxer(parCarpeta + taula, true))
            continue;
        correcte = RegeneraIndexs(taula, true, definicio, parCarpeta, false) && correcte;
    }
    return correcte;
}
