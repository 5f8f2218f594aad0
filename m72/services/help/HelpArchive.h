#pragma once

// The program's compiled help archive (a ".chm" file) and the pages of its help contexts. The
// archive is opened at its first use and stays open until the program ends; every failure
// (no archive, no such file) leaves the caller's data as it was. Main thread only.

#include <QByteArray>
#include <QString>
#include <QStringList>

// The help file of the application (the archive is its name with the extension ".chm").
void PosaFitxerAjuda(const QString& parFitxer);
QString FitxerAjuda();

// Opens the help file as the archive; an archive that cannot be opened stays closed.
void ObreArxiuAjuda();
// Closes the archive and forgets the anchor map (another help file, or the end of the program).
void TancaArxiuAjuda();
bool ArxiuAjudaObert();

// One file of the archive whole into parDesti; a name starting "IDH_" (any case) is cut before
// its first "#". False, and parDesti untouched, when the archive or the file is missing.
bool LlegeixFitxerArxiuAjuda(const QString& parNom, QByteArray& parDesti);

// The anchors of "#STRINGS": each anchor number and the number of the page that holds it, as
// five-digit texts at the same index.
struct tM72MapaAncoratges {
    QStringList Ancoratges;
    QStringList Pagines;
};
// The strings of "#STRINGS" (each ended by a zero byte) that read "idh_PPPPP.htm#idh_AAAAA".
tM72MapaAncoratges LlegeixMapaAncoratges(const QByteArray& parStrings);
// The archive's map, read on the first call and kept.
const tM72MapaAncoratges& CarregaMapaAncoratges();

// The archive file of a context: "idh_NNNNN.htm", or "idh_PPPPP.htm#idh_NNNNN" for an anchor.
QString DonaPaginaIDH(int parContext, const tM72MapaAncoratges& parMapa);
QString DonaPaginaIDH(int parContext);
// The number of the page that holds a context (the digits between "idh_" and ".").
int DonaNumeroPaginaIDH(int parContext);
