/*
 * Finds the picture for a report's image item from the report's current row. The table name leads
 * to its definition, the definition's first field to a column of the cursor, and that column's
 * value to the record code under which the attachment is looked up. A step that fails returns
 * false before anything is loaded.
 */
#include "ReportPicture.h"

#include "ImageItem.h"
#include "Llistats.Motor.Informe.h"
#include "Llistats.Motor.Item.h"
#include "M72.BD.h"
#include "RecordPicture.h"
#include "RecordSource.h"

bool ImatgeInformeSegonsAnnex(tM72DadesDeThread* parContext, const QString& parNomTaula, tLLImagen* parItem,
                              tLLInforme* parInforme)
{
    if (!parItem)
        return false;
    parItem->EsMetaFile = false;
    tM72DadesDeThread* context = parContext ? parContext : ThreadPrincipal();
    if (!parInforme || !context)
        return false;
    const int numTaula = context->QuinaTaulaEs(parNomTaula.trimmed());
    if (numTaula < 0 || numTaula >= context->DefTaules().size())
        return false;
    const tM72DefTaula& def = context->DefTaules().at(numTaula);
    if (!def.DefCamps || def.DefCamps->Count() == 0)
        return false;
    const QString campCodi = def.DefCamps->Items(0)->NomCamp;
    // The in-memory record table and the report's query are both read through its cursor.
    const tLLCursor* cursor = parInforme->Cursor();
    if (!cursor)
        return false;
    int index = -1;
    // Field names are compared without regard to case, and the first match is taken.
    for (int i = 0; i < int(cursor->Camps().size()); ++i)
        if (cursor->Camps().at(size_t(i)).Nom.compare(campCodi, Qt::CaseInsensitive) == 0) {
            index = i;
            break;
        }
    if (index < 0)
        return false;
    const QVariant valor = cursor->Valor(index);
    // A numeric code must not carry decimals or an exponent, or it would not match the stored
    // text: 12.0 becomes "12".
    const QString codi = valor.typeId() == QMetaType::Double ? QString::number(valor.toDouble(), 'f', 0)
                                                             : valor.toString();
    bool hiHaAnnex = false;
    return CarregaImatgeAnnex(*context, def.Nom, codi.trimmed(), parItem->ImagenBinario, hiHaAnnex);
}
