/*
 * Keeps two kinds of small state as files: the data folder chosen for a program, in a text file of
 * the root, and the markers that say a common table is already transferred. The folder is read and
 * written through the same path routine, so both sides agree on the file. The markers are
 * described as a list, which the other two routines test and change one entry at a time.
 */
#include "TREMPL.Regles.h"

#include "DataServer.h"
#include "DriveListLogic.h"
#include "M61VGLOB.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {

// The backslashes are turned first so that QFileInfo finds the file name on any platform. Only the
// last extension goes: "C:\APP\prog.v7.exe" gives "PROG.V7".
QString NomBaseExecutable(const QString& parExecutable)
{
    QString nom = parExecutable;
    nom.replace(QLatin1Char('\\'), QLatin1Char('/'));
    return QFileInfo(nom).completeBaseName().toUpper();
}

}  // namespace

QString FitxerCarpetaDades(const QString& parExecutable)
{
    return M61GLOB->CarpetaArrel + NomBaseExecutable(parExecutable) + QStringLiteral(".TXT");
}

QString LlegeixCarpetaDades(const QString& parExecutable)
{
    QString carpeta = M61GLOB->CarpetaArrel + QStringLiteral("DATOS\\");
    const QString fitxer = FitxerCarpetaDades(parExecutable);
    QByteArray contingut;
    // The default stays when the file is missing or does not load. A file that loads empty gives
    // an empty folder, which is returned unchecked.
    if (ExisteixFitxer(fitxer, DadesClientServidor) && CarregaFitxerAStream(fitxer, contingut))
        carpeta = QString::fromLatin1(contingut);
    if (carpeta.isEmpty())
        return carpeta;
    const QString unitat = carpeta.left(1) + QStringLiteral(":\\");
    // A folder on a removable drive is kept even when it cannot be found, since the medium may
    // simply not be inserted.
    if (!EsCarpetaRemovible(CamiLocal(unitat)) && !QFileInfo(CamiLocal(carpeta)).isDir())
        carpeta = QStringLiteral("C:\\VELTR");
    return carpeta;
}

void GravaCarpetaDades(const QString& parExecutable, const QString& parCarpeta)
{
    if (parCarpeta.size() >= 1024)
        return;
    const QString fitxer = FitxerCarpetaDades(parExecutable);
    if (ExisteixFitxer(fitxer, DadesClientServidor))
        EsborraFitxer(fitxer, DadesClientServidor);
    // Latin-1 here must match the fromLatin1 in LlegeixCarpetaDades.
    GravaStreamAFitxer(fitxer, parCarpeta.toLatin1());
}

QString DonaNomTaulaUsuaris(const QString& parCodi)
{
    const QString codi = parCodi.left(2).toUpper();
    if (codi == QLatin1String("TX"))
        return QStringLiteral("TAXORA7");
    if (codi == QLatin1String("DU"))
        return QStringLiteral("DURMA7");
    if (codi == QLatin1String("SV"))
        return QStringLiteral("SILVEX7");
    return QString();
}

// Paths are joined as they are, so both folders must end in a backslash: "C:\VELTR\" and "DU" give
// "C:\VELTR\DUUSUARIOS.M72". The documents and images entries use TX whatever the program is.
QList<tTRMarcadorRetraspas> MarcadorsRetraspas(const QString& parArrel, const QString& parCarpetaDades,
                                               const QString& parPrograma)
{
    const QString m72 = QStringLiteral(".M72");
    return {
        {QStringLiteral("cUsuariosyTerminales"), 19102, parArrel + parPrograma + QStringLiteral("USUARIOS") + m72, false},
        {QStringLiteral("cAcesoOperaciones"), 19103, parArrel + parPrograma + QStringLiteral("ACCESOS") + m72, false},
        {QStringLiteral("cListasInformesFormatos"), 19104, parArrel + QStringLiteral("TXDOCUMENTOS") + m72, false},
        {QStringLiteral("cImagenesyAnexosComunes"), 19105, parCarpetaDades + QStringLiteral("IMG\\TX*") + m72, true},
        {QStringLiteral("Macros"), 19106, parArrel + parPrograma + QStringLiteral("MACROS") + m72, false},
        {QStringLiteral("cGruposEnviosEnSerie"), 19107, parArrel + parPrograma + QStringLiteral("CORRESPGES") + m72, false},
    };
}

bool ExisteixMarcadorRetraspas(const tTRMarcadorRetraspas& parMarcador)
{
    if (!parMarcador.EsMascara)
        return ExisteixFitxer(parMarcador.Marcador, DadesClientServidor);
    // The mask is split into folder and pattern; a folder that does not exist lists nothing and so
    // counts as no marker.
    const QFileInfo mascara(CamiLocal(parMarcador.Marcador));
    return !QDir(mascara.absolutePath()).entryList({mascara.fileName()}, QDir::Files).isEmpty();
}

void AplicaMarcadorRetraspas(const tTRMarcadorRetraspas& parMarcador, bool parMarcat)
{
    if (parMarcador.EsMascara) {
        if (parMarcat)
            EsborraFitxersMascara(parMarcador.Marcador, DadesClientServidor);
        return;
    }
    // A marker already there is not written again when the box is unticked.
    if (parMarcat)
        EsborraFitxer(parMarcador.Marcador, DadesClientServidor);
    else if (!ExisteixFitxer(parMarcador.Marcador, DadesClientServidor))
        GravaStreamAFitxer(parMarcador.Marcador, QByteArray());
}
