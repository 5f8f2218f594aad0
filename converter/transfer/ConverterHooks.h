#pragma once

// The converter's hooks: process-wide procedures through which its common code calls the code
// of the module whose old data it converts. The main block fills them before anything runs; a
// hook left empty makes its step write nothing.

#include "M72.BD.Estruc.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <functional>
#include <map>

class DbConnection;
class QIODevice;

// Fills a table-definition list with the tables of one edition of the company database; the
// converter always hands an empty text as the second argument.
using tTRDefinicioTaules = std::function<void(tM72DefTaules& Taules, const QString& Texte)>;

extern tTRDefinicioTaules ProcedureDefinicioTaules2016;
extern tTRDefinicioTaules ProcedureDefinicioTaules2017;
extern tTRDefinicioTaules ProcedureDefinicioTaulesAltres;
// The builder a company's run chose by the company's year; empty at start.
extern tTRDefinicioTaules ProcedureDefinicioTaules;

// The old report stream parOrigen becomes a report document in parDesti; false writes nothing.
using tTRTransformaInforme = std::function<bool(const QString& Modul, QIODevice& Origen, QIODevice& Desti,
                                                const QString& Texte1, QString& NomInforme,
                                                const tM72DefTaules& Taules, const QString& Texte2)>;
extern tTRTransformaInforme ProcedureTransformaInforme;

// An old function-key tile number and the number it has now.
struct tTRParellaOpcio {
    int Antiga = 0;
    int Nova = 0;
};
// An old access-right operation, the current operation it became and that one's parent group.
struct tTRTripletaAcces {
    int Grup = 0;
    int Nova = 0;
    int Antiga = 0;
};
// Each filler empties the list it is given and fills it with the module's entries.
using tTRConversioIcones = std::function<void(const QString& Modul, QList<tTRParellaOpcio>& Parelles)>;
using tTRConversioAccessos = std::function<void(const QString& Modul, QList<tTRTripletaAcces>& Tripletes)>;
using tTRInformesEspecials = std::function<void(const QString& Modul, QStringList& Informes)>;
extern tTRConversioIcones ProcedureConversioIcones;
extern tTRConversioAccessos ProcedureConversioAccessos;
extern tTRInformesEspecials ProcedureInformesEspecials;

// The values a batch import of a return model from old data takes from the command line.
struct tTRDadesImportacio {
    QString Periode;         // "-m" (model 111)
    bool Complementaria = false;
    QString FiltreEmpreses;  // "-n"
    QString CarpetaDades;    // the old data folder the user accepted
    QString Empresa;         // "-j"
    QString Exercici;        // "-a"
    QString Usuari;          // "-z"
};
// The import of one model ("111", "190", "200") into the open company database.
using tTRImportacio = std::function<bool(DbConnection& Connexio, const tTRDadesImportacio& Dades)>;
// The imports the program knows, by model; each data model registers its own.
std::map<QString, tTRImportacio>& ImportacionsDadesM61();

// The tax module's procedures in the hooks (the table builders of 2017 and the current edition).
void OmpleHooksConvertidorTX();
