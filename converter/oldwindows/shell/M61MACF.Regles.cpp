// The window macros list's rules.

#include "M61MACF.Regles.h"

QString NomFitxerMacroFinestra(const QString& parCarpetaArrel, const QString& parCodiModul, const QString& parNom)
{
    return parCarpetaArrel + parCodiModul + QStringLiteral("MV") + parNom + QStringLiteral(".MCR");
}

QString NomMacroDeFitxer(const QString& parFitxer)
{
    // Without a backslash lastIndexOf gives -1, so the cut starts at 0 and the whole text is the
    // file name. "ABMVnota.MCR" has 12 characters: from the fifth, 12 - 8 = 4 are taken, "nota".
    const QString nom = parFitxer.mid(parFitxer.lastIndexOf(QLatin1Char('\\')) + 1);
    return nom.mid(4, nom.size() - 8);
}

TM61NomMacro ValidaNomMacro(const QString& parNom, bool parExisteix)
{
    // The checks see the trimmed name, but the caller keeps its own untrimmed text.
    const QString nom = parNom.trimmed();
    // "/" and ".." are refused too: the name is part of a path in the root folder.
    static const QString kProhibits = QStringLiteral("\\:*?|<>/");
    if (nom.isEmpty() || nom.contains(QStringLiteral("..")))
        return TM61NomMacro::Invalid;
    for (QChar lletra : nom)
        if (kProhibits.contains(lletra))
            return TM61NomMacro::Invalid;
    // The caller looks for the file; its answer counts only once the name is valid.
    return parExisteix ? TM61NomMacro::Existent : TM61NomMacro::Valid;
}

TM61BotonsMacros BotonsMacros(bool parGravant, int parNivell, int parMacros)
{
    // While a macro is being recorded only Fi is enabled.
    TM61BotonsMacros botons;
    botons.Fi = parGravant;
    botons.Ok = !parGravant;
    botons.Nova = !parGravant && parNivell == 3;
    botons.Esborra = parMacros > 0 && !parGravant && parNivell == 3;
    return botons;
}
