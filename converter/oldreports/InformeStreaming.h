#pragma once

// Writing a report or a page as a component stream, in the old writer's order (the root, each
// page followed by the controls placed on it, then every other owned component), and the
// external pages (letterheads) kept in a file or, zlib-compressed, in a table blob.

#include "Informe.h"

class TM61Taula;

// One component as an object of the stream, without its children.
TObjecteStream ObjecteDeComponent(const TComponentInforme& parComponent, bool parAmbFills);
// The stream the old writer produces for the root (a report or a page). parMidaPrevista, when
// known (the size of the stream the root was read from), is reserved at once.
QByteArray EscriuInformeAStream(const TComponentInforme& parArrel, qsizetype parMidaPrevista = 0);

// Builds the tree read from a stream: parArrel takes the root object's properties, every other
// object becomes a component owned by parOwner, placed on the object that holds it. A value of
// the wrong kind or a property the class lacks raises EStreamDanyat at that object; what was
// read before it stays. The classes are those of parRegistre (the report unit's by default).
void CarregaArbre(const TObjecteStream& parObjecte, TComponentInforme& parArrel, TComponentInforme& parOwner,
                  const TRegistreClasses& parRegistre = TRegistreClasses::Informe());

// The same for a whole stream, as CarregaArbre(LlegeixStreamComponents(parDades, classes of
// parRegistre)) does it, without the tree: the stream is checked first, so that a damaged one
// is refused before any component is made, then its objects are loaded from its bytes.
void CarregaStream(const QByteArray& parDades, TComponentInforme& parArrel, TComponentInforme& parOwner,
                   const TRegistreClasses& parRegistre = TRegistreClasses::Informe());
// The two steps apart: the check against the registry's classes (raises EStreamDanyat as
// LlegeixStreamComponents does), and the loading of a stream the check accepted.
void ComprovaStreamInforme(const QByteArray& parDades, const TRegistreClasses& parRegistre = TRegistreClasses::Informe());
void CarregaStreamComprovat(const QByteArray& parDades, TComponentInforme& parArrel, TComponentInforme& parOwner,
                            const TRegistreClasses& parRegistre = TRegistreClasses::Informe());

// Reads a page stream into an existing page, keeping its source properties.
void LlegeixPlanaDeStream(TPlanaDisseny& parPlana, const QByteArray& parDades);

// Saves an external page to its source. A source path outside the installation root (after
// the drive mapping) is refused with 45021 and the path; any failure raises EM72Error with
// 45021 ":" in front of its message.
void GuardaPlanaExterna(TPlanaDisseny& parPlana);
// Loads an external page; false with the message (45022 + the fault) when it cannot.
bool CarregaPlanaExterna(TPlanaDisseny& parPlana, QString& parMissatge);
// Whether the page differs from its stored copy; false (with the message) on failure.
bool PlanaExternaCanviada(TPlanaDisseny& parPlana, QString& parMissatge);
bool StreamsIguals(const QByteArray& parA, const QByteArray& parB);

// The bytes of a memo field of the current record, as stored.
QByteArray LlegeixBlobCamp(TM61Taula& parTaula, const QString& parCamp);

// zlib at the default level; inflating stops at the setting's cap (45022 beyond it).
QByteArray ComprimeixZlib(const QByteArray& parDades);
QByteArray DescomprimeixZlib(const QByteArray& parDades);
// The cap of an inflated page, in bytes (setting TAXORA_OLDREPORTS_ZLIB_MAX, 64 MiB by default).
qint64 MidaMaximaDescomprimida();
