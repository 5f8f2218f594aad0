// The company number change: the company's files and pictures renamed to the new number.

#include "M61UTCN.Regles.h"

#include "CompanyFiles.h"
#include "DataServer.h"
#include "M61TAULA.h"
#include "M61VGLOB.h"

namespace {

// One rename already done. The list of them, in order of execution, is all that the undo has to
// work from.
struct TRenomUTCN {
    QString De;
    QString A;
};

QString CarpetaDeCamiUTCN(const QString& parCami)
{
    // Without a backslash lastIndexOf gives -1, so the folder is empty and NomDeCamiUTCN answers
    // the whole text.
    return parCami.left(parCami.lastIndexOf(QLatin1Char('\\')) + 1);
}

QString NomDeCamiUTCN(const QString& parCami)
{
    return parCami.mid(parCami.lastIndexOf(QLatin1Char('\\')) + 1);
}

bool RenomenaUTCN(const QString& parDe, const QString& parA)
{
    // Both names go through OblidaIndexEnMemoria before the file moves. The undo uses this
    // function too, so the same order holds in both directions.
    OblidaIndexEnMemoria(parDe);
    OblidaIndexEnMemoria(parA);
    return MouFitxer(parDe, parA, true);
}

void DesfaUTCN(const QList<TRenomUTCN>& parFets)
{
    // Goes backwards because a new name must be vacated before the file set aside from it can
    // return. After B to aside and A to B, the undo does B to A and then aside to B.
    for (qsizetype i = parFets.size() - 1; i >= 0; --i)
        RenomenaUTCN(parFets.at(i).A, parFets.at(i).De);
}

void EsborraCarpetaUTCN(const QString& parCarpeta)
{
    for (const QString& fitxer : FitxersMascara(parCarpeta, QStringLiteral("*")))
        EsborraFitxer(fitxer, true);
    EsborraCarpeta(parCarpeta, true);
}

// Renames one file to its new name; a file already holding that name goes aside first. False
// when either step fails (what was done is in the lists).
bool RenomenaAmbApartatUTCN(const QString& parDe, const QString& parA, const QString& parApartats, QList<TRenomUTCN>& parFets)
{
    if (ExisteixFitxer(parA, true)) {
        // The count of renames done so far goes in front of the name, for example "2_TXINI05.DBF".
        // The list grows after each move aside, so no two aside names are equal within a run.
        const QString apartat = parApartats + QString::number(parFets.size()) + QLatin1Char('_') + NomDeCamiUTCN(parA);
        if (!CreaCarpetes(parApartats, true) || !RenomenaUTCN(parA, apartat))
            return false;
        // Recorded before the main rename is tried, so that a failure there still puts the
        // displaced file back.
        parFets << TRenomUTCN {parA, apartat};
    }
    if (!RenomenaUTCN(parDe, parA))
        return false;
    parFets << TRenomUTCN {parDe, parA};
    return true;
}

}  // namespace

QString NomFitxerNouNumero(const QString& parCami, const QString& parNumero)
{
    const QString nom = NomDeCamiUTCN(parCami);
    // Relies on a five-character stem and a four-character ending; whatever stands between them is
    // replaced, whatever its length.
    return CarpetaDeCamiUTCN(parCami) + nom.left(5) + parNumero + nom.right(4);
}

QString NomImatgeNouNumero(const QString& parCami, const QString& parActual, const QString& parNou)
{
    QString nom = NomDeCamiUTCN(parCami);
    // The "$Z" and "$$" around the number keep equal digits elsewhere in the name untouched, and
    // the folder is left out of the replacement. From company 1 to 5, "$Z001$$" becomes "$Z005$$".
    nom.replace(QStringLiteral("$Z") + NumeroImatgesEmpresa(parActual) + QStringLiteral("$$"),
                QStringLiteral("$Z") + NumeroImatgesEmpresa(parNou) + QStringLiteral("$$"), Qt::CaseInsensitive);
    return CarpetaDeCamiUTCN(parCami) + nom;
}

TM61ResultatCanviNumero CanviaNumeroFitxersEmpresa(const TM61CanviNumero& parCanvi)
{
    TM61ResultatCanviNumero resultat;
    const QString apartats = parCanvi.Carpeta + QStringLiteral("CNTMP") + parCanvi.Nou + QLatin1Char('\\');
    QList<TRenomUTCN> fets;
    const auto desfa = [&](const QString& parFitxer) {
        // The undo must come before the folder is deleted, because the files set aside are still
        // in it. The result goes back with Fet still false.
        DesfaUTCN(fets);
        EsborraCarpetaUTCN(apartats);
        resultat.FitxerFallat = parFitxer;
        return resultat;
    };
    for (const QString& fitxer : FitxersEmpresa(parCanvi.Carpeta, parCanvi.Actual))
        if (!RenomenaAmbApartatUTCN(fitxer, NomFitxerNouNumero(fitxer, parCanvi.Nou), apartats, fets))
            return desfa(fitxer);
    for (const QString& imatge : ImatgesEmpresa(parCanvi.Carpeta, parCanvi.Actual)) {
        if (parCanvi.OnPas)
            parCanvi.OnPas();
        if (!RenomenaAmbApartatUTCN(imatge, NomImatgeNouNumero(imatge, parCanvi.Actual, parCanvi.Nou), apartats, fets))
            return desfa(imatge);
    }
    // From here on the change cannot be undone, since the displaced files are deleted. It is
    // reached only when every table file and picture has been renamed.
    EsborraCarpetaUTCN(apartats);
    RegeneraIndexsEmpresa(parCanvi.Carpeta, parCanvi.Nou);
    resultat.Fet = true;
    for (const TRenomUTCN& fet : fets)
        if (!fet.A.startsWith(apartats))
            resultat.Renombrats << fet.A;
    return resultat;
}

QStringList LiniesRegistreCanviNumero(const QString& parCarpeta, const QString& parActual, const QString& parNou,
                                      const QString& parNom)
{
    const QString nom = parNom.trimmed();
    // The initial and final folder are the same, because only the number changes.
    return {QStringLiteral("Empresa Inicial: ") + NumeroImatgesEmpresa(parActual) + QStringLiteral(" - ") + nom,
            QStringLiteral("Carpeta Inicial: ") + parCarpeta,
            QStringLiteral("Empresa Final: ") + NumeroImatgesEmpresa(parNou) + QStringLiteral(" - ") + nom,
            QStringLiteral("Carpeta Final: ") + parCarpeta};
}
