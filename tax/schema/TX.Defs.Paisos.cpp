#include "TX.Defs.Paisos.h"

namespace {

QString NormalitzaCodi(const QString& parCodi)
{
    return parCodi.trimmed().toUpper();
}

// The first row whose code in that column, trimmed, is the code. An empty code finds
// nothing: the blank codes of some rows are no code at all.
const tTXPais* BuscaPais(QStringView tTXPais::*parColumna, const QString& parCodi)
{
    if (parCodi.isEmpty())
        return nullptr;
    for (const tTXPais& pais : TaulaPaisos)
        if ((pais.*parColumna).trimmed() == parCodi)
            return &pais;
    return nullptr;
}

const tTXPais* BuscaPerISO(const QString& parCodiISO)
{
    return BuscaPais(&tTXPais::ISO, NormalitzaCodi(parCodiISO));
}

} // namespace

QString DonaCodiPaisISO(const QString& parCodiPropi)
{
    const QString codi = NormalitzaCodi(parCodiPropi);
    if (const tTXPais* pais = BuscaPais(&tTXPais::CodiPropi, codi))
        return pais->ISO.trimmed().toString().leftJustified(3, u' ');
    return codi.leftJustified(3, u' ', true);
}

QString DonaNomPaisISO(const QString& parCodiISO)
{
    const tTXPais* pais = BuscaPerISO(parCodiISO);
    return pais ? pais->Nom.trimmed().toString() : NormalitzaCodi(parCodiISO);
}

QString DonaPrefixIVAPais(const QString& parCodiISO)
{
    const tTXPais* pais = BuscaPerISO(parCodiISO);
    return pais ? pais->PrefixIVA.toString() : QString();
}

const tTXPais* DonaPaisPrefixIVA(const QString& parPrefix)
{
    return BuscaPais(&tTXPais::PrefixIVA, parPrefix);
}

bool EsPrefixIVAPaisUE(const QString& parCodi)
{
    return DonaPaisPrefixIVA(NormalitzaCodi(parCodi)) != nullptr;
}
