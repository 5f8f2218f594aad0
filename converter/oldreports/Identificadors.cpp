/*
 * Gives formulas the values of table fields and decides which names may be assigned.
 * TIdenCamp::DonaValor finds the field, reads its type letter and hands over to ValorCampBuit or
 * ValorCampPle. Functions, constants and fields refuse assignment by throwing with their own Nom
 * and a text number.
 */
#include "Identificadors.h"

#include "AliasDef.h"
#include "Noutable.h"
#include "OldUtilities.h"

TValorAval ValorCampBuit(QChar parTipus)
{
    switch (parTipus.unicode()) {
    // A 'C' field gives one NUL character, not the empty text that an 'M' field gives.
    case u'C': return TValorAval::Text(QString(QChar(0)));
    case u'N':
    case u'F': return TValorAval::DeEnter(TTipusVariant::Byte, 0);
    case u'L': return TValorAval::Boolea(false);
    case u'D': return TValorAval::Data(0);
    case u'M': return TValorAval::Text(QString());
    default: return TValorAval::Nul();
    }
}

TValorAval ValorCampPle(const TM61Camp& parCamp, QChar parTipus, bool parEnter)
{
    switch (parTipus.unicode()) {
    case u'N':
        // Nine digits fit a qint32, since 999999999 is below 2147483647.
        return parEnter ? TValorAval::Enter(qint32(parCamp.AsInteger())) : TValorAval::Real(parCamp.AsFloat());
    case u'F': return TValorAval::Real(parCamp.AsFloat());
    case u'L': return TValorAval::Boolea(parCamp.AsBoolean());
    case u'D': return TValorAval::Data(m61::DataADies(parCamp.AsDate()));
    default: return TValorAval::Text(parCamp.AsString());
    }
}

void TIdentificador::ErrorArgument() const
{
    throw TMathException(QString(), Nom, 41007);
}

void TIdenFuncio::AssignaValor(const TValorAval&)
{
    throw TMathException(QString(), Nom, 41014);
}

void TIdenConstant::AssignaValor(const TValorAval&)
{
    throw TMathException(QString(), Nom, 41015);
}

TIdenVerdader::TIdenVerdader()
{
    Nom = QStringLiteral("Cierto");
    Valor = TValorAval::Boolea(true);
}

TIdenFals::TIdenFals()
{
    Nom = QStringLiteral("Falso");
    Valor = TValorAval::Boolea(false);
}

void TIdenCamp::AssignaValor(const TValorAval&)
{
    throw TMathException(QString(), Nom, 41016);
}

void TIdenCamp::DonaValor(TValorAval& parValor)
{
    // The cast gives null for a missing table or another kind of table, and the value is then
    // null.
    auto* taulaInforme = dynamic_cast<NouTTableInforme*>(Taula);
    TM61Taula* taula = taulaInforme ? taulaInforme->Taula() : nullptr;
    // The field's existence is tested before FieldByName asks for it.
    if (!taula || !taula->Active() || !taula->DonaCampMotor(Camp)) {
        parValor = TValorAval::Nul();
        return;
    }
    const TM61Camp camp = taula->FieldByName(Camp);
    const QChar tipus = camp.DataType().toUpper();
    // At the end of the table there is no current record to read, so the field counts as empty.
    if (taula->Eof() || camp.IsEmpty()) {
        parValor = ValorCampBuit(tipus);
        return;
    }
    parValor = ValorCampPle(camp, tipus, camp.Decimals() == 0 && camp.Size() <= 9);
}
