#pragma once

// The processes the correspondence window opens around the text library: the search questions,
// the purge of sent and cancelled spooler entries, the printed list of the spooler and the
// naming (create, change, delete) of folders and texts.

#include "M72.FinestresDef.Llista.h"
#include "M72.TrarDef.h"
#include "TextLibrary.h"

// Texts of this unit.
inline constexpr int cTextDuplicatTextos = 916;
inline constexpr int cTextNomBuitTextos = 917;
// "%d rows below the folder are not yours to change": the change is refused whole.
inline constexpr int cTextFilesProtegidesCarpeta = 4879;

// The search inside the library (the window reads the answers).
class TM72CorrespondenciaCercaTextos : public tM72TrarDef {
    Q_OBJECT
public:
    using tM72TrarDef::tM72TrarDef;
    using tM72TrarDef::DefineixPreguntes;
    tM72LisrDefArrayObjecteFormulari DefineixPreguntes(tM72DadesDeThread* parThread,
                                                       const tM72Opcions& parOpcionsConstants) override;
};

// The purge of the spooler: entries sent ("S") or cancelled ("Z") before the limit date ("dd/MM/yy";
// empty: all of them). A failing statement ends with the engine's message.
class tM72CorrespondenciaEsborrar : public tM72TrarDef {
    Q_OBJECT
public:
    using tM72TrarDef::tM72TrarDef;
    using tM72TrarDef::DefineixPreguntes;
    tM72LisrDefArrayObjecteFormulari DefineixPreguntes(tM72DadesDeThread* parThread,
                                                       const tM72Opcions& parOpcionsConstants) override;
    void ExecutaProces(tM72ParemetresProces& parParametres) override;
};
// The statement of the purge for that limit (invalid: no limit).
QString SQLEsborraEnviaments(const QDate& parDataLimit);
// A limit as the question gives it: a date, or its text "dd/MM/yy" (or "dd/MM/yyyy").
QDate DataLimitEsborrar(const QVariant& parValor);

// The printed list of the spooler entries, report "M72CorrLlist".
class tM72CorrespondenciaLlista : public tM72LISRDef {
    Q_OBJECT
public:
    using tM72LISRDef::tM72LISRDef;
    // The run's document calls this class's Previ.
    std::unique_ptr<tM72LISRDef> CreaObjecte() const override { return std::make_unique<tM72CorrespondenciaLlista>(); }
    using tM72DialegDEF::DefineixPreguntes;
    tM72LisrDefArrayObjecteFormulari DefineixPreguntes(tM72DadesDeThread* parThread,
                                                       const tM72Opcions& parOpcionsConstants) override;
    bool Previ(QObject* parPart) const override;
};
// The report's selection: "(1=1)" for all entries, else "(1=2)" and one "OR (S_ESTADO='x')" per
// state ticked.
QString SeleccioLlistaEnviaments(const tM72Opcions& parOpcions);
// "dd/MM hh:mm" of a stamp "yyyyMMddhhmmss"; parBuit when the stamp is empty.
QString TexteDiaHoraEnviament(const QString& parS_DIAHORA, const QString& parBuit);

// Creates, changes or deletes a folder or a text of the library. Constant options: "tipo"
// ("carpetas" or a text), "operacion" ("alta", "baja", else a change), "X_CARPETA1".."X_CARPETA5",
// "X_NOMBRE", "X_ACCESO", "X_USUARIO", "X_FECHA"; answers "Nombre", "Acceso", "Fecha".
class tM72CorrespondenciaPreguntesNomDocument : public tM72TrarDef {
    Q_OBJECT
public:
    using tM72TrarDef::tM72TrarDef;
    using tM72TrarDef::DefineixPreguntes;
    tM72LisrDefArrayObjecteFormulari DefineixPreguntes(tM72DadesDeThread* parThread,
                                                       const tM72Opcions& parOpcionsConstants) override;
    // A renamed, deleted or re-accessed folder rewrites every row below it: when some of them
    // are not the user's to change, nothing is run and the user is told how many.
    void ExecutaProces(tM72ParemetresProces& parParametres) override;
};
