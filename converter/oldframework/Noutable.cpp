#include "Noutable.h"

NouTTable::~NouTTable()
{
    try {
        if (!fExpresioOrdre.isEmpty())
            EsborraIndexTemporal(*this);
    } catch (const EM72Error&) {
        // Nothing to report from a destructor; the temporary files stay behind.
    }
}

void NouTTable::SetExpresioOrdre(const QString& parExpressio)
{
    if (Carregant) {
        fExpresioOrdre = parExpressio;
        return;
    }
    if (!fExpresioOrdre.isEmpty())
        EsborraIndexTemporal(*this);
    fExpresioOrdre.clear();
    if (parExpressio.isEmpty() || !Active())
        return;
    for (const TIndexDef& definicio : IndexDefs()) {
        if (definicio.Expression.toUpper() == parExpressio) {
            SetIndexName(definicio.Name);
            return;
        }
    }
    CreaIndexTemporal(*this, parExpressio);
    fExpresioOrdre = parExpressio;
}

void NouTTable::DoAfterOpen()
{
    if (!Carregant && !fExpresioOrdre.isEmpty()) {
        const QString expressio = fExpresioOrdre;
        fExpresioOrdre.clear();
        SetExpresioOrdre(expressio);
    }
}

void NouTTable::DoBeforeClose()
{
    if (!fExpresioOrdre.isEmpty())
        EsborraIndexTemporal(*this);
}
