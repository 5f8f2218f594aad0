#pragma once

// What an interactive backup writes: the checks of the options window's answers, the scope's
// rule when the data-files box changes, and the list of archives a set of options gives.

#include "CopiaSeguretatFormat.h"
#include "M72.Defs.Tipus.h"

#include <QList>
#include <QString>

class tM72DadesDeThread;

// Keys of the options the options window gives the backup window.
namespace copia {
inline const QString TipusCopia = QStringLiteral("tipocopia");
inline const QString Dades = QStringLiteral("check_datos");
inline const QString Imatges = QStringLiteral("check_imagenes");
inline const QString Textos = QStringLiteral("check_textoscorrespondencia");
inline const QString Documents = QStringLiteral("check_documentos");
inline const QString Terminals = QStringLiteral("check_terminales");
inline const QString Correu = QStringLiteral("correoelectronico");
inline const QString Desti = QStringLiteral("subdirdestino");
inline const QString Clau = QStringLiteral("contraseña");
inline const QString Esborrar = QStringLiteral("borrar");
}  // namespace copia

// A refused set of options: the text to show and the control to focus; Texte 0 when they run.
struct tM72ErrorOpcionsCopia {
    int Texte = 0;
    QString Control;
};
// Nothing ticked: 3330; e-mail with more than one box: 3331; e-mail with a scope and box that do
// not give exactly one archive: 3332.
tM72ErrorOpcionsCopia ComprovaOpcionsCopia(const tM72Opcions& parOpcions, bool parCorreu);

// The scope after the data-files box changed: the items of the open company (0) and of every
// program's every company (3) need the data files.
int AmbitAmbDades(int parAmbit, bool parDades);

// One archive to write.
struct tM72EntradaCopia {
    tM72TipusCopiaSeguretat Tipus = tcsCopiaSeguretat;
    QString Programa2;
    QString Exercici;  // four digits, company archives only
    QString Empresa;
};

// The archives of a set of options in their order: company archives, texts, pictures, report
// designs, users. parExercici and parEmpresa: the open company; parProgramaDocuments the code
// whose report designs the program keeps. Scopes 2 and 3 walk the program family.
QList<tM72EntradaCopia> DonaLlistaTreballCopia(tM72DadesDeThread& parContext, const tM72Opcions& parOpcions,
                                               const QString& parPrograma2, const QString& parProgramaDocuments,
                                               const QString& parExercici, const QString& parEmpresa);

// "S" or "N" as a flag.
bool OpcioMarcada(const tM72Opcions& parOpcions, const QString& parClau);
