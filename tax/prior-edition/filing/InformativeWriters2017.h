#pragma once

// The 2017 filing writers of the annual informative returns 180, 184, 190 and 193. The 2017
// tables keep no kind of later declaration: declaration 1 is always the substitutive one, "S"
// at position 122 of the declarant record (model 190 too, through its header's kind), never
// "C" at 121; positions 123 to 135 carry the earlier declaration's identifier as each model's
// 2017 design says. An identifier longer than the 13 positions is refused, naming the company
// and the field, never cut.

#include "Escriptor2017.h"
#include "Model180Writer.h"
#include "Model184Writer.h"
#include "Model190Writer.h"
#include "Model193Writer.h"

namespace ed2017 {

// What positions 123 to 135 of the 2017 declarant record carry: D_REF_COMP zero-filled on the
// left for either declaration (180, 193, 347, 349), or zero-filled on the right for
// declaration 1 and thirteen zeros for declaration 0 (184).
enum class tTXReferencia2017 { Sempre, Declaracio1Dreta };

// Positions 121 to 135 of the declarant record of a 2017 declaration: a blank, "S" for
// declaration 1 (else a blank) and the earlier declaration's identifier. Raises ETXTelematic
// for an identifier over 13 characters or one the code page cannot hold.
QByteArray MarquesDeclarant2017(const tTXFilaTelematic& parFila, tTXReferencia2017 parReferencia);

// The declaration's records (declarant first) with positions 121 to 135 of its declarant
// record replaced by MarquesDeclarant2017.
void PosaMarquesDeclarant2017(QByteArray& parRegistres, const QString& parModel, const tTXFilaTelematic& parFila,
                              tTXReferencia2017 parReferencia);

template <class tBase, tTXReferencia2017 tReferencia>
class tTXInformativa2017 : public tTXEscriptor2017<tBase> {
protected:
    QByteArray ConstrueixDeclaracio(const tTXFilaTelematic& parFila, const QString& parPeriode,
                                    bool parEsPerPredeclaracio) const override
    {
        QByteArray registres = tBase::ConstrueixDeclaracio(parFila, parPeriode, parEsPerPredeclaracio);
        PosaMarquesDeclarant2017(registres, QLatin1String(tBase::cModel), parFila, tReferencia);
        return registres;
    }
};

class tTXT180 : public tTXInformativa2017<::tTXT180, tTXReferencia2017::Sempre> {};
class tTXT184 : public tTXInformativa2017<::tTXT184, tTXReferencia2017::Declaracio1Dreta> {};
class tTXT193 : public tTXInformativa2017<::tTXT193, tTXReferencia2017::Sempre> {};

// Model 190: the header's kind is "S" for declaration 1, so the payroll writer marks position
// 122 and writes D_REF_COMP (trimmed) at 123 to 135; declaration 0 carries thirteen zeros.
class tTXT190 : public tTXEscriptor2017<::tTXT190> {
protected:
    bool EscriuDeclaracio(const tTXFilaTelematic& parFila, const QString& parPeriode, bool parEsPerPredeclaracio,
                          QIODevice& parDesti) const override;
};

}  // namespace ed2017
