// Attachment links of the correspondence preview.

#include "CorrespondencePreview.Regles.h"

bool EsLiniaAdjuntPreview(const QString& parLinia, const QString& parEtiqueta, const QString& parEtiquetaSegona,
                          const QString& parPrograma)
{
    // QString::contains answers true for an empty text, so without the isEmpty test a missing
    // label would turn every line into a link.
    if (!parEtiqueta.isEmpty() && parLinia.contains(parEtiqueta))
        return true;
    if (!parEtiquetaSegona.isEmpty() && parLinia.contains(parEtiquetaSegona))
        return true;
    return parPrograma == QLatin1String("NORDIX7") && parLinia.contains(QLatin1String("Fichero adjunto : "));
}

int EnllacEnPuntPreview(const QList<TRectEnllacPreview>& parEnllacos, const QPoint& parPunt)
{
    for (int i = 0; i < parEnllacos.size(); ++i) {
        const TRectEnllacPreview& r = parEnllacos[i];
        // Both edges count, so links from 0 to 10 and from 10 to 20 share x = 10; the loop then
        // answers the earlier one.
        if (r.Esquerra <= parPunt.x() && parPunt.x() <= r.Dreta && r.Dalt <= parPunt.y() && parPunt.y() <= r.Baix)
            return i;
    }
    return -1;
}
