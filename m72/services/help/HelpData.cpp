/*
 * Builds the help data of a program from its identity, and from that data the path of its help
 * file.
 */
#include "HelpData.h"

#include "WinPaths.h"

QString TDadesHelp::FitxerAjudaLocal() const
{
    return winpaths::toLocal(Subdir + Programa2 + ProgramaComple + QStringLiteral("HELP01.CHM"));
}

TDadesHelp DonaDadesHelp(const tM72IdentitatPrograma& parIdentitat, const QString& parDescripcio, int parNumIdioma)
{
    TDadesHelp dades;
    dades.Programa = parIdentitat.Programa;
    dades.Programa2 = parIdentitat.Programa2;
    dades.ProgramaComple = parIdentitat.ProgramaComple;
    dades.DescripcionPrograma = parDescripcio;
    dades.NumIdioma = unsigned(parNumIdioma);
    dades.EsTrueColor = true;
    // Only the code "TX" with a blank add-on code gets the yearly folder: a RevisioProgramaAny of
    // "24" gives "C:\ZLINE72\NN24\".
    if (!parIdentitat.ProgramaComple.trimmed().isEmpty() || parIdentitat.Programa2 != u"TX")
        dades.Subdir = QStringLiteral("C:\\ZLINE72\\");
    else
        dades.Subdir = QStringLiteral("C:\\ZLINE72\\NN") + parIdentitat.RevisioProgramaAny + QStringLiteral("\\");
    return dades;
}
