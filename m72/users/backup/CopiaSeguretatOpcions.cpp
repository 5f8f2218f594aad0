/*
 * Turns the answers of the options window into the work of a backup. ComprovaOpcionsCopia refuses
 * a set that cannot run, and DonaLlistaTreballCopia expands a set into archives from its scope (0
 * to 3) and its ticked boxes. The list does not repeat the checks, so the caller has to make them
 * first. The rule for e-mail foretells how many archives the list will hold, so a change to one of
 * the two has to be weighed against the other.
 */
#include "CopiaSeguretatOpcions.h"

#include "M72.BD.h"

#include <QSet>

bool OpcioMarcada(const tM72Opcions& parOpcions, const QString& parClau)
{
    // Blanks and lower case are accepted; an empty answer, like anything other than "S", counts as
    // unticked.
    return parOpcions.fBuscaValorOpcio(parClau).toString().trimmed().toUpper() == QLatin1String("S");
}

tM72ErrorOpcionsCopia ComprovaOpcionsCopia(const tM72Opcions& parOpcions, bool parCorreu)
{
    const bool dades = OpcioMarcada(parOpcions, copia::Dades);
    const bool imatges = OpcioMarcada(parOpcions, copia::Imatges);
    const bool textos = OpcioMarcada(parOpcions, copia::Textos);
    const bool documents = OpcioMarcada(parOpcions, copia::Documents);
    const bool terminals = OpcioMarcada(parOpcions, copia::Terminals);
    const int marcades = int(dades) + int(imatges) + int(textos) + int(documents) + int(terminals);
    if (marcades == 0)
        return {3330, copia::Dades};
    if (!parCorreu)
        return {};
    if (marcades > 1)
        return {3331, copia::Desti};
    // Exactly one box is ticked from here on, so each scope only says which box gives a single
    // archive. The data box under scope 1 would give one archive per company, and report designs
    // under scope 2 one per program of the family.
    bool unArxiu = false;
    switch (parOpcions.fBuscaValorOpcio(copia::TipusCopia).toInt()) {
    case 0: unArxiu = true; break;
    case 1: unArxiu = !dades; break;
    case 2: unArxiu = imatges || textos; break;
    case 3: unArxiu = textos; break;
    default: break;
    }
    if (!unArxiu)
        return {3332, copia::TipusCopia};
    return {};
}

int AmbitAmbDades(int parAmbit, bool parDades)
{
    if (parDades)
        return parAmbit;
    // 0 becomes 1 and 3 becomes 2, which keeps the reach over programs: the running one, or the
    // family. Ticking the box again does not bring the former scope back.
    if (parAmbit == 0)
        return 1;
    if (parAmbit == 3)
        return 2;
    return parAmbit;
}

namespace {

QString QuatreXifres(const QString& parValor)
{
    // "7" gives "0007"; text that is not a number gives "0000".
    return QStringLiteral("%1").arg(parValor.trimmed().toInt(), 4, 10, QLatin1Char('0'));
}

// The companies of a program and year, as four-digit numbers.
QStringList EmpresesExercici(tM72DadesDeThread& parContext, const QString& parPrograma2, const QString& parExercici)
{
    QStringList empreses;
    for (const QString& entrada : parContext.DonaCopiaLlistaEmpreses(parPrograma2, QString())) {
        const QStringList camps = entrada.split(QChar(1));
        if (camps.size() >= 2 && camps.at(0).trimmed().toInt() == parExercici.toInt())
            empreses << QuatreXifres(camps.at(1));
    }
    return empreses;
}

}  // namespace

QList<tM72EntradaCopia> DonaLlistaTreballCopia(tM72DadesDeThread& parContext, const tM72Opcions& parOpcions,
                                               const QString& parPrograma2, const QString& parProgramaDocuments,
                                               const QString& parExercici, const QString& parEmpresa)
{
    const int ambit = parOpcions.fBuscaValorOpcio(copia::TipusCopia).toInt();
    if (ambit < 0 || ambit > 3)
        return {};
    const QString exercici = QuatreXifres(parExercici);
    const QString empresa = QuatreXifres(parEmpresa);
    const QStringList programes = ambit >= 2 ? CodisProgramesFamilia() : QStringList{parPrograma2};
    QList<tM72EntradaCopia> llista;
    if (OpcioMarcada(parOpcions, copia::Dades)) {
        for (const QString& programa : programes) {
            const QStringList empreses = EmpresesExercici(parContext, programa, exercici);
            if (ambit == 0 || ambit == 2) {
                // A program of the family may lack the open company in that year, and then gets no
                // entry.
                if (empreses.contains(empresa))
                    llista << tM72EntradaCopia{tcsCopiaSeguretat, programa, exercici, empresa};
                continue;
            }
            for (const QString& e : empreses)
                llista << tM72EntradaCopia{tcsCopiaSeguretat, programa, exercici, e};
        }
    }
    if (OpcioMarcada(parOpcions, copia::Textos))
        llista << tM72EntradaCopia{tcsCopiaSeguretat_Textos, QString(), {}, {}};
    if (OpcioMarcada(parOpcions, copia::Imatges))
        llista << tM72EntradaCopia{tcsCopiaSeguretat_Imatges, parPrograma2, {}, {}};
    if (OpcioMarcada(parOpcions, copia::Documents)) {
        if (ambit >= 2)
            for (const QString& programa : programes)
                llista << tM72EntradaCopia{tcsCopiaSeguretat_Informes, programa, {}, {}};
        else
            llista << tM72EntradaCopia{tcsCopiaSeguretat_Informes, parProgramaDocuments, {}, {}};
    }
    if (OpcioMarcada(parOpcions, copia::Terminals))
        for (const QString& programa : programes)
            llista << tM72EntradaCopia{tcsCopiaSeguretat_Terminals, programa, {}, {}};
    return llista;
}
