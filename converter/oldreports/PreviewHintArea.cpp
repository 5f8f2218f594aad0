/*
 * Lets the installed hook decide whether a printed formula's rectangle joins AreesHint; a refusal
 * leaves the list as it was.
 */
#include "PreviewHintArea.h"

#include "Informe.h"

tDonaAreaHintPreview DonaAreaHintPreview;

void AfegeixAreaHintPreview(TInforme& parInforme, const TFormula& parFormula, const QRect& parRect)
{
    if (!DonaAreaHintPreview)
        return;
    int taula = 0;
    QString clau;
    if (!DonaAreaHintPreview(parFormula, taula, clau))
        return;
    parInforme.AreesHint.append(TInforme::TAreaHint{parRect, taula, clau});
}
