#pragma once

// The pictures that reports print from the records' attachments.

#include <QString>

class tM72DadesDeThread;
class tLLImagen;
class tLLInforme;

// The report engine's hook for image items bound to a table: the picture of the record whose
// code (the table's first field) the report's current row holds. False when the report, the
// table or the field is missing, or the record has no picture.
bool ImatgeInformeSegonsAnnex(tM72DadesDeThread* parContext, const QString& parNomTaula, tLLImagen* parItem,
                              tLLInforme* parInforme);
