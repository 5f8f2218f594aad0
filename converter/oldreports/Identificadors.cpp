#include "Identificadors.h"

#include "AliasDef.h"
#include "Noutable.h"
#include "OldUtilities.h"

TValorAval ValorCampBuit(QChar parTipus)
{
    switch (parTipus.unicode()) {
    case u'C': return TValorAval::Text(QString(QChar(0)));
    case u'N':
    case u'F': return TValorAval::DeEnter(TTipusVariant::Byte, 0);
    case u'L': return TValorAval::Boolea(false);
    case u'D': return TValorAval::Data(0);
    case u'M': return TValorAval::Text(QString());
    default: return TValorAval::Nul();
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
    auto* taulaInforme = dynamic_cast<NouTTableInforme*>(Taula);
    TM61Taula* taula = taulaInforme ? taulaInforme->Taula() : nullptr;
    if (!taula || !taula->Active() || !taula->DonaCampMotor(Camp)) {
        parValor = TValorAval::Nul();
        return;
    }
    const TM61Camp camp = taula->FieldByName(Camp);
    const QChar tipus = camp.DataType().toUpper();
    if (taula->Eof() || camp.IsEmpty()) {
        parValor = ValorCampBuit(tipus);
        return;
    }
    switch (tipus.unicode()) {
    case u'N':
        if (camp.Decimals() == 0 && camp.Size() <= 9)
            parValor = TValorAval::Enter(qint32(camp.AsInteger()));
        else
            parValor = TValorAval::Real(camp.AsFloat());
        break;
    case u'F': parValor = TValorAval::Real(camp.AsFloat()); break;
    case u'L': parValor = TValorAval::Boolea(camp.AsBoolean()); break;
    case u'D': parValor = TValorAval::Data(m61::DataADies(camp.AsDate())); break;
    default: parValor = TValorAval::Text(camp.AsString()); break;
    }
}
