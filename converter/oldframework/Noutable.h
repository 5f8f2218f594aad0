#pragma once

// NouTTable: a table kept in the order of an xBase key expression, by the tag that has it or
// by a temporary index built for it, across closing and reopening.

#include "M61TAULA.h"

class NouTTable : public TM61Taula {
public:
    NouTTable() = default;
    ~NouTTable() override;

    QString ExpresioOrdre() const { return fExpresioOrdre; }
    void SetExpresioOrdre(const QString& parExpressio);
    // While set, the component is being loaded from its stored form: an expression is only stored.
    bool Carregant = false;

protected:
    void DoAfterOpen() override;
    void DoBeforeClose() override;

private:
    QString fExpresioOrdre;
};
