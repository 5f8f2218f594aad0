// The deletion of one old company: its duplicate's description, the exclusive checks and the
// deletion of its files.

#include "CompanyDeletion.h"

#include "CodePages.h"
#include "CompanyFiles.h"
#include "DataServer.h"
#include "M61TAULA.h"
#include "M61VGLOB.h"
#include "OldUtilities.h"

#include <QFile>

namespace {

constexpr qint64 kMidaMaximaDescripcioDuplicat = 61440;

QString ModulEmpresaEsborra()
{
    return M61GLOB->Fitxers[PrimerFitxerEmpresa()].Nom.left(2);
}

}  // namespace

QString NomBaseDuplicatEmpresa(const QString& parCarpeta, const QString& parEmpresa)
{
    return parCarpeta + QStringLiteral("DUP\\") + ModulEmpresaEsborra() + QStringLiteral("DUP") + parEmpresa;
}

TM61DescripcioDuplicat LlegeixDescripcioDuplicat(const QByteArray& parText, bool parQuelda)
{
    TM61DescripcioDuplicat descripcio;
    const QString text = DescodificaCodePage(parText.left(kMidaMaximaDescripcioDuplicat), CodePage::Windows1252);
    for (QString linia : text.split(QLatin1Char('\n'))) {
        linia.remove(QLatin1Char('\r'));
        const qsizetype espai = linia.indexOf(QLatin1Char(' '));
        const QString clau = (espai < 0 ? linia : linia.left(espai)).trimmed().toUpper();
        const QString valor = espai < 0 ? QString() : linia.mid(espai + 1);
        if (clau == QLatin1String("FICHEROS"))
            break;
        if (clau == QLatin1String("EMPRESA") || (parQuelda && clau == QLatin1String("FICHERO")))
            descripcio.Empresa = valor;
        else if (clau == QLatin1String("EJERCICIO"))
            descripcio.Exercici = valor;
    }
    return descripcio;
}

bool ExisteixDuplicatEmpresa(const QString& parCarpeta, const QString& parEmpresa, const QString& parNom,
                             const QString& parAny)
{
    const QString base = NomBaseDuplicatEmpresa(parCarpeta, parEmpresa);
    if (!ExisteixFitxer(base + QStringLiteral(".*"), true) || !ExisteixFitxer(base + QStringLiteral(".DIR"), true))
        return false;
    QFile fitxer(CamiLocalExistent(base + QStringLiteral(".DIR")));
    if (!fitxer.open(QIODevice::ReadOnly))
        return false;
    const TM61DescripcioDuplicat descripcio =
        LlegeixDescripcioDuplicat(fitxer.read(kMidaMaximaDescripcioDuplicat), M61GLOB->NomPrograma == QLatin1String("QUELDA7"));
    return descripcio.Empresa.trimmed() == parNom.trimmed() && descripcio.Exercici.trimmed() == parAny.trimmed();
}

TM61ResultatEsborra EsborraFitxersEmpresaCarpeta(const TM61EsborraEmpresa& parEsborra)
{
    TM61ResultatEsborra resultat;
    // Every table of the company opens exclusively first, whatever its memo form: a company in
    // use by anybody is left whole.
    for (int entrada = PrimerFitxerEmpresa(); entrada <= DarrerFitxerEmpresa(); ++entrada) {
        const QString taula = M61GLOB->Fitxers[entrada].Nom.trimmed() + parEsborra.Empresa + QStringLiteral(".DBF");
        if (entrada != PrimerFitxerEmpresa() && !ExisteixFitxer(parEsborra.Carpeta + taula, true))
            continue;
        if (!TaulaLliureExclusiva(parEsborra.Carpeta, taula)) {
            resultat.EnUs = true;
            return resultat;
        }
    }
    QStringList fitxers = FitxersEmpresa(parEsborra.Carpeta, parEsborra.Empresa);
    fitxers << ImatgesEmpresa(parEsborra.Carpeta, parEsborra.Empresa);
    if (parEsborra.AmbDuplicat)
        fitxers << FitxersMascara(parEsborra.Carpeta + QStringLiteral("DUP\\"),
                                  ModulEmpresaEsborra() + QStringLiteral("DUP") + parEsborra.Empresa + QStringLiteral(".*"));
    for (const QString& fitxer : fitxers) {
        OblidaIndexEnMemoria(fitxer);
        EsborraFitxer(fitxer, true);
        if (parEsborra.OnPas)
            parEsborra.OnPas();
        if (ExisteixFitxer(fitxer, true))
            resultat.FitxersRestants << fitxer;
    }
    return resultat;
}

QStringList LiniesRegistreEsborrat(const QString& parNumero, const QString& parNom, const QString& parCarpeta)
{
    return {QStringLiteral("Empresa: ") + parNumero.trimmed().rightJustified(3, QLatin1Char('0')) + QStringLiteral(" - ") + parNom.trimmed(),
            QStringLiteral("Carpeta: ") + parCarpeta.trimmed()};
}
