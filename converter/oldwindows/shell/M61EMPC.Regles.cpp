// The copy of one old company from a data folder to another.

#include "M61EMPC.Regles.h"

#include "CompanyFiles.h"
#include "DataServer.h"
#include "M61TAULA.h"
#include "M61VGLOB.h"
#include "M72.Defs.Errors.h"
#include "OldUtilities.h"

#include <QFileInfo>

namespace {

QString NomSenseCarpetaEMPC(const QString& parCami)
{
    const qsizetype barra = parCami.lastIndexOf(QLatin1Char('\\'));
    return barra < 0 ? parCami : parCami.mid(barra + 1);
}

void PasEMPC(const TM61CopiaEmpresa& parCopia)
{
    // The callback is optional, and calling an empty std::function would throw.
    if (parCopia.OnPas)
        parCopia.OnPas();
}

// The work folder of a copy inside the destination; the list reader never looks below the
// data folder itself.
QString CarpetaTreballEMPC(const TM61CopiaEmpresa& parCopia)
{
    // The company number in the name keeps copies of different companies apart. Desti must already
    // end in a backslash.
    return parCopia.Desti + QStringLiteral("CPTMP") + parCopia.Empresa + QLatin1Char('\\');
}

void EsborraCarpetaTreballEMPC(const QString& parCarpeta)
{
    // Deepest folders first, so that each has lost its subfolders before it is removed itself. The
    // results are not looked at, so this can also run when there is no work folder.
    for (const QString& subcarpeta : {parCarpeta + QStringLiteral("ANTIC\\IMG\\"), parCarpeta + QStringLiteral("ANTIC\\"),
                                      parCarpeta + QStringLiteral("IMG\\"), parCarpeta}) {
        for (const QString& fitxer : FitxersMascara(subcarpeta, QStringLiteral("*")))
            EsborraFitxer(fitxer, true);
        EsborraCarpeta(subcarpeta, true);
    }
}

// A file moved to its new place; a file already there is replaced.
bool MouSubstituintEMPC(const QString& parVell, const QString& parNou)
{
    // If the file in the way cannot be deleted, nothing is moved and parVell stays where it was.
    if (ExisteixFitxer(parNou, true) && !EsborraFitxer(parNou, true))
        return false;
    // The path is about to hold another file, so an index remembered for the former one would no
    // longer match.
    OblidaIndexEnMemoria(parNou);
    return MouFitxer(parVell, parNou, true);
}

// One move between two full paths; undoing it swaps them.
struct TMovimentEMPC {
    QString De;
    QString A;
};

// Moves every pair; on a failure the ones already moved go back. The failed file, or empty.
QString MouTotsEMPC(const QList<TMovimentEMPC>& parMoviments, QList<TMovimentEMPC>& parFets)
{
    // Stops at the first failure with the finished moves recorded in parFets. The undoing is the
    // caller's step, by passing that list to DesfaMovimentsEMPC.
    for (const TMovimentEMPC& moviment : parMoviments) {
        if (!MouSubstituintEMPC(moviment.De, moviment.A))
            return moviment.De;
        parFets << moviment;
    }
    return QString();
}

void DesfaMovimentsEMPC(const QList<TMovimentEMPC>& parFets)
{
    // Newest move first. The signed index lets an empty list start at -1 and end at once.
    for (qsizetype i = parFets.size() - 1; i >= 0; --i)
        MouSubstituintEMPC(parFets.at(i).A, parFets.at(i).De);
}

}  // namespace

QStringList ClausImatgesTaula(const QString& parCarpeta, const QString& parTaula, const QString& parEmpresa)
{
    QStringList claus;
    TM61Taula taula;
    taula.SenseReintents = true;
    taula.SetReadOnly(true);
    taula.SetSubdir(parCarpeta);
    taula.SetTableName(parTaula.trimmed() + parEmpresa + QStringLiteral(".DBF"));
    try {
        taula.Obre();
        const QStringList camps = taula.FieldNames();
        const int camp = CampClauImatges(parTaula);
        // A table with too few fields to have the key column gives no keys, and so no pictures.
        if (camp >= camps.size())
            return claus;
        for (taula.First(); !taula.Eof(); taula.Next())
            claus << taula.FieldByName(camps.at(camp)).AsString();
        taula.Close();
    } catch (const EM72Error&) {
        // A table that cannot be opened has no pictures to copy.
    }
    return claus;
}

QStringList ImatgesRegistresTaula(const QString& parCarpeta, const QString& parTaula, const QString& parEmpresa,
                                  const QStringList& parClaus)
{
    const QString taula = parTaula.left(5);
    const QString imatges = parCarpeta + QStringLiteral("IMG\\");
    QStringList fitxers;
    for (const QString& clauRegistre : parClaus) {
        // The key gets the same encoding as in the picture file names, otherwise characters not
        // allowed in a name would never match.
        const QString clau = m61::CodificaNomFitxer(clauRegistre.trimmed());
        // Because of the wildcard after the key, a file can match several keys or both patterns:
        // one for key "12" is also found by "1". It must be listed once, since a second move of
        // the same work file would find it gone.
        for (const QString& fitxer :
             FitxersMascara(imatges, taula + QStringLiteral("$Z") + NumeroImatgesEmpresa(parEmpresa) + QStringLiteral("$$") + clau + QStringLiteral("*.*"))
                 + FitxersMascara(imatges, taula + clau + QStringLiteral("*.*")))
            if (!fitxers.contains(fitxer))
                fitxers << fitxer;
    }
    return fitxers;
}

// Works in stages: copy everything into the work folder, move the destination's old files aside
// into its ANTIC folder, then move the copies to their final names. Up to the end of the first
// stage the company's files in the destination are untouched, so a failure there needs only the
// work folder removed; later failures must first undo the moves.
TM61InformeCopia CopiaFitxersEmpresa(const TM61CopiaEmpresa& parCopia)
{
    TM61InformeCopia informe;
    // A company of that number in the destination is replaced, so nobody may be in it: whoever
    // has it open holds its settings table, which must open exclusively.
    const QString configuracioDesti = M61GLOB->Fitxers[PrimerFitxerEmpresa()].Nom.trimmed() + parCopia.Empresa + QStringLiteral(".DBF");
    // With no settings table in the destination there is no company to replace, and the exclusive
    // opening is not tried.
    if (ExisteixFitxer(parCopia.Desti + configuracioDesti, true) && !TaulaLliureExclusiva(parCopia.Desti, configuracioDesti)) {
        informe.FitxerFallat = parCopia.Desti + configuracioDesti;
        return informe;
    }
    const QString treball = CarpetaTreballEMPC(parCopia);
    // Leftovers of an interrupted copy must not mix with this one.
    EsborraCarpetaTreballEMPC(treball);
    if (!CreaCarpetes(treball + QStringLiteral("ANTIC\\IMG\\"), true) || !CreaCarpetes(treball + QStringLiteral("IMG\\"), true)) {
        informe.FitxerFallat = treball;
        return informe;
    }
    // Common exit for failures once the work folder exists. It deletes that folder, ANTIC
    // included, so files set aside must be moved back before it is called.
    const auto falla = [&](const QString& parFitxer) {
        EsborraCarpetaTreballEMPC(treball);
        informe.FitxerFallat = parFitxer;
        informe.Copiats.clear();
        return informe;
    };

    // Everything is copied into the work folder first.
    QList<TMovimentEMPC> taules;
    QList<TMovimentEMPC> imatges;
    // Counting down leaves the settings table for last, so AbansConfiguracio runs when the other
    // tables are already copied.
    for (int entrada = DarrerFitxerEmpresa(); entrada >= PrimerFitxerEmpresa(); --entrada) {
        const QString nomTaula = M61GLOB->Fitxers[entrada].Nom.trimmed();
        if (parCopia.AmbImatges && EsTaulaAmbImatges(nomTaula)) {
            const QStringList claus = ClausImatgesTaula(parCopia.Origen, nomTaula, parCopia.Empresa);
            for (const QString& imatge : ImatgesRegistresTaula(parCopia.Origen, nomTaula, parCopia.Empresa, claus)) {
                PasEMPC(parCopia);
                const QString nom = NomSenseCarpetaEMPC(imatge);
                if (!CopiaFitxer(imatge, true, treball + QStringLiteral("IMG\\") + nom, true))
                    return falla(imatge);
                imatges << TMovimentEMPC {treball + QStringLiteral("IMG\\") + nom, parCopia.Desti + QStringLiteral("IMG\\") + nom};
                PasEMPC(parCopia);
            }
        }
        if (entrada == PrimerFitxerEmpresa() && parCopia.AbansConfiguracio)
            parCopia.AbansConfiguracio();
        for (const QString& fitxer : FitxersTaulaEmpresa(parCopia.Origen, nomTaula, parCopia.Empresa)) {
            const QString nom = NomSenseCarpetaEMPC(fitxer);
            if (!CopiaFitxer(fitxer, true, treball + nom, true))
                return falla(fitxer);
            taules << TMovimentEMPC {treball + nom, parCopia.Desti + nom};
            PasEMPC(parCopia);
        }
    }

    // The destination's own files of that number, and the pictures the copy brings again, go
    // aside; then the copy takes their place.
    if (parCopia.AmbImatges && !CreaCarpetes(parCopia.Desti + QStringLiteral("IMG\\"), true))
        return falla(parCopia.Desti + QStringLiteral("IMG\\"));
    // Pictures go aside only where a new one has the same name; the destination's other pictures
    // stay.
    QList<TMovimentEMPC> aside;
    for (const QString& fitxer : FitxersEmpresa(parCopia.Desti, parCopia.Empresa))
        aside << TMovimentEMPC {fitxer, treball + QStringLiteral("ANTIC\\") + NomSenseCarpetaEMPC(fitxer)};
    for (const TMovimentEMPC& imatge : imatges)
        if (ExisteixFitxer(imatge.A, true))
            aside << TMovimentEMPC {imatge.A, treball + QStringLiteral("ANTIC\\IMG\\") + NomSenseCarpetaEMPC(imatge.A)};
    QList<TMovimentEMPC> apartats;
    if (const QString fallat = MouTotsEMPC(aside, apartats); !fallat.isEmpty()) {
        DesfaMovimentsEMPC(apartats);
        return falla(fallat);
    }
    QList<TMovimentEMPC> posats;
    // The order of undoing matters: the new files leave the final names first, then the old ones
    // return. The other way round, the old files would be carried into the work folder and deleted
    // with it.
    if (const QString fallat = MouTotsEMPC(taules + imatges, posats); !fallat.isEmpty()) {
        DesfaMovimentsEMPC(posats);
        DesfaMovimentsEMPC(apartats);
        return falla(parCopia.Desti + NomSenseCarpetaEMPC(fallat));
    }
    // From here there is no way back, as the replaced files go with the work folder.
    EsborraCarpetaTreballEMPC(treball);
    // Runs on the final names, once the tables are in place.
    RegeneraIndexsEmpresa(parCopia.Desti, parCopia.Empresa);
    // The report starts as Fallada, so this is the one path that announces success.
    informe.Resultat = TM61ResultatCopia::Copiada;
    for (const TMovimentEMPC& posat : posats)
        informe.Copiats << posat.A;
    return informe;
}
