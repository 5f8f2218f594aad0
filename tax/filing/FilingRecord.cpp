#include "FilingRecord.h"

#include "M72.Defs.Funcions.Bancs.h"

#include "CodePages.h"
#include "DbConnection.h"
#include "FilingRecordHelpers.h"
#include "M72.Defs.Funcions.h"
#include "TX.Valida.NIF.h"

#include <QIODevice>

namespace {

// The digits of a field without its sign and left zeros: what must fit the field.
QString SenseZerosEsquerra(const QString& parText)
{
    qsizetype i = 0;
    while (i < parText.size() && (parText.at(i) == u'0' || parText.at(i) == u'N' || parText.at(i) == u' '))
        ++i;
    return parText.mid(i);
}

}  // namespace

QString IbanTelematic(const QString& parValor)
{
    QString iban = NormalitzaLletresTelematic(parValor);
    iban.removeIf([](QChar c) { return c.isSpace(); });
    return iban;
}

QString tTXFilaTelematic::Text(const QString& parCamp) const
{
    const QVariant valor = Valor(parCamp);
    if (!valor.isValid() || valor.isNull())
        return QString();
    if (valor.canConvert<Money>() && valor.metaType() == QMetaType::fromType<Money>())
        return valor.value<Money>().toString();
    return valor.toString();
}

Money tTXFilaTelematic::Import(const QString& parCamp) const
{
    return Money::fromVariant(Valor(parCamp));
}

double tTXFilaTelematic::Real(const QString& parCamp) const
{
    const QVariant valor = Valor(parCamp);
    if (valor.metaType() == QMetaType::fromType<Money>())
        return valor.value<Money>().toDouble();
    return valor.isValid() ? valor.toDouble() : 0.0;
}

qint64 tTXFilaTelematic::Enter(const QString& parCamp) const
{
    const QVariant valor = Valor(parCamp);
    if (valor.metaType() == QMetaType::fromType<Money>())
        return valor.value<Money>().units() / Money::UnitsPerWhole;
    return valor.isValid() ? valor.toLongLong() : 0;
}

QDate tTXFilaTelematic::Data(const QString& parCamp) const
{
    const QVariant valor = Valor(parCamp);
    if (valor.metaType() == QMetaType::fromType<QDateTime>())
        return valor.toDateTime().date();
    return valor.toDate();
}

bool tTXFilaTelematic::EsS(const QString& parCamp) const
{
    return EsValorS(Text(parCamp));
}

std::optional<tTXFilaTelematic> LlegeixDeclaracioTelematic(DbConnection& parConnexio, const QString& parModel,
                                                            const QString& parPeriode, bool parEsComplementaria,
                                                            int parNumeroDeclaracio, int parNumEmpresa)
{
    const QString sql = QStringLiteral("SELECT * FROM TXEMP\r\nJOIN TX") + parModel
                        + QStringLiteral("\r\nON (E_NUMERO=D_EMPRESA) AND (D_PERIODO=:PERIODO) AND (D_NUM_DEC=:NUMDEC)\r\n"
                                         "WHERE (E_NUMERO=:EMPRESA)\r\nORDER BY E_NUMERO");
    auto query = parConnexio.Open(sql, DbParams({{QStringLiteral("PERIODO"), parPeriode},
                                                 {QStringLiteral("NUMDEC"), parEsComplementaria ? parNumeroDeclaracio : 0},
                                                 {QStringLiteral("EMPRESA"), parNumEmpresa}}));
    if (!query->Next())
        return std::nullopt;
    QHash<QString, QVariant> valors;
    for (int i = 0; i < query->FieldCount(); ++i)
        valors.insert(query->FieldName(i).toUpper(), query->Value(i));
    return tTXFilaTelematic(std::move(valors));
}

tTXRegistreTelematic& tTXRegistreTelematic::Fix(const QString& parText)
{
    fTexte += parText;
    return *this;
}

tTXRegistreTelematic& tTXRegistreTelematic::Blancs(int parN)
{
    fTexte += QString(parN, u' ');
    return *this;
}

tTXRegistreTelematic& tTXRegistreTelematic::Zeros(int parN)
{
    fTexte += QString(parN, u'0');
    return *this;
}

tTXRegistreTelematic& tTXRegistreTelematic::ComprovaCodePage(const QString& parCamp, const QString& parValor)
{
    QString caracter;
    if (!CapEnCodePage(parValor, CodePage::Windows1252, &caracter))
        Refusa(parCamp, QStringLiteral("contiene el carácter «%1», que el archivo de la Agencia Tributaria no admite")
                            .arg(caracter));
    return *this;
}

tTXRegistreTelematic& tTXRegistreTelematic::Text(const QString& parCamp, const QString& parValor, int parAmplada)
{
    const QString valor = OmpleDreta(parValor, parAmplada);
    ComprovaCodePage(parCamp, valor);
    fTexte += valor;
    return *this;
}

tTXRegistreTelematic& tTXRegistreTelematic::TextSencer(const QString& parCamp, const QString& parValor,
                                                       int parAmplada)
{
    QString valor = parValor;
    while (valor.endsWith(u' '))
        valor.chop(1);
    if (valor.size() > parAmplada)
        Refusa(parCamp, QStringLiteral("tiene %1 caracteres y el archivo solo admite %2").arg(valor.size()).arg(parAmplada));
    return Text(parCamp, valor, parAmplada);
}

tTXRegistreTelematic& tTXRegistreTelematic::Codi(const QString& parCamp, const QString& parValor,
                                                 const QStringList& parAdmesos, int parAmplada)
{
    const QString valor = parValor.trimmed().toUpper();
    if (!parAdmesos.contains(valor)) {
        QStringList admesos;
        for (const QString& admes : parAdmesos)
            admesos << (admes.isEmpty() ? QStringLiteral("en blanco") : QStringLiteral("«%1»").arg(admes));
        Refusa(parCamp, QStringLiteral("tiene el valor «%1» y solo admite %2").arg(valor, admesos.join(QStringLiteral(", "))));
    }
    return Text(parCamp, valor, parAmplada);
}

tTXRegistreTelematic& tTXRegistreTelematic::Iban(const QString& parCamp, const QString& parValor)
{
    const QString iban = IbanTelematic(parValor);
    if (iban.size() > 34)
        Refusa(parCamp, QStringLiteral("tiene una cuenta IBAN de %1 caracteres y el IBAN no admite más de 34").arg(iban.size()));
    if (!iban.isEmpty()) {
        ComprovaCodePage(parCamp, iban);
        if (!EsIBANValid(iban))
            Refusa(parCamp, QStringLiteral("tiene la cuenta IBAN %1, cuyos dígitos de control no son correctos").arg(iban));
    }
    return Text(parCamp, iban, 34);
}

tTXRegistreTelematic& tTXRegistreTelematic::Import(const QString& parCamp, const Money& parValor, int parAmplada,
                                                   bool parAmbDecimals)
{
    const int espai = parValor.units() < 0 || parAmbDecimals ? parAmplada - 1 : parAmplada;
    if (SenseZerosEsquerra(FormataImportTelematic(qint16(espai + 20), parAmbDecimals, parValor)).size() > espai)
        Refusa(parCamp, QStringLiteral("tiene un importe que no cabe en las %1 cifras del campo").arg(espai));
    fTexte += FormataImportTelematic(qint16(parAmplada), parAmbDecimals, parValor);
    return *this;
}

tTXRegistreTelematic& tTXRegistreTelematic::Decimal(const QString& parCamp, const Money& parValor, int parEnters,
                                                    int parDecimals)
{
    if (parValor.units() < 0)
        Refusa(parCamp, QStringLiteral("tiene un valor negativo en una casilla que no admite signo"));
    // Fifteen integer digits hold every amount the money type can.
    if (parEnters < 15 && parValor.roundedTo(std::min(parDecimals, 4)) >= Money::fromString(QStringLiteral("1") + QString(parEnters, u'0')))
        Refusa(parCamp, QStringLiteral("tiene un valor que no cabe en %1 cifras enteras").arg(parEnters));
    fTexte += FormataDecimalTelematic(qint16(parEnters), qint16(parDecimals), parValor);
    return *this;
}

tTXRegistreTelematic& tTXRegistreTelematic::Decimal(const QString& parCamp, double parValor, int parEnters,
                                                    int parDecimals)
{
    if (parValor < 0)
        Refusa(parCamp, QStringLiteral("tiene un valor negativo en una casilla que no admite signo"));
    if (SenseZerosEsquerra(QString::number(parValor, 'f', parDecimals).section(u'.', 0, 0)).size() > parEnters)
        Refusa(parCamp, QStringLiteral("tiene un valor que no cabe en %1 cifras enteras").arg(parEnters));
    fTexte += FormataDecimalTelematic(qint16(parEnters), qint16(parDecimals), parValor);
    return *this;
}

tTXRegistreTelematic& tTXRegistreTelematic::ImportAmbSigne(const QString& parCamp, const Money& parValor,
                                                           int parAmplada)
{
    const QString digits = SenseZerosEsquerra(FormataImportTelematic(qint16(parAmplada + 20), true, parValor));
    if (digits.size() > parAmplada - 1)
        Refusa(parCamp, QStringLiteral("tiene un importe que no cabe en %1 posiciones").arg(parAmplada - 1));
    fTexte += FormataImportTelematicAmbSigne(qint16(parAmplada), true, parValor);
    return *this;
}

tTXRegistreTelematic& tTXRegistreTelematic::Centims(const QString& parCamp, const Money& parValor, int parAmplada)
{
    return Decimal(parCamp, parValor, parAmplada - 2, 2);
}

tTXRegistreTelematic& tTXRegistreTelematic::Enter(const QString& parCamp, qint64 parValor, int parAmplada)
{
    if (parValor < 0)
        Refusa(parCamp, QStringLiteral("tiene un valor negativo en una casilla que no admite signo"));
    const QString digits = QString::number(parValor);
    if (digits.size() > parAmplada)
        Refusa(parCamp, QStringLiteral("tiene el valor %1, que no cabe en %2 %3")
                            .arg(digits)
                            .arg(parAmplada)
                            .arg(parAmplada == 1 ? QStringLiteral("cifra") : QStringLiteral("cifras")));
    fTexte += OmpleEsquerra(digits, parAmplada, QStringLiteral("0"));
    return *this;
}

tTXRegistreTelematic& tTXRegistreTelematic::NIF(const QString& parCamp, const QString& parValor)
{
    ComprovaCodePage(parCamp, parValor);
    const QString nif = NormalitzaLletresTelematic(parValor.trimmed());
    if (!nif.isEmpty()) {
        QString comprovat = nif;
        QString control;
        if (nif.size() > 9 || !ValidaNIF(comprovat, false, control))
            Refusa(parCamp, QStringLiteral("tiene el NIF «%1», que no es correcto").arg(nif));
    }
    return Text(parCamp, nif, 9);
}

tTXRegistreTelematic& tTXRegistreTelematic::TextNet(const QString& parCamp, const QString& parValor, quint8 parTipus,
                                                    int parAmplada)
{
    ComprovaCodePage(parCamp, parValor);
    return Text(parCamp, NetejaTexteTelematic(NormalitzaLletresTelematic(parValor), parTipus), parAmplada);
}

QByteArray tTXRegistreTelematic::Bytes() const
{
    return CodificaCodePage(fTexte, CodePage::Windows1252);
}

tTXRegistreTelematic& tTXRegistreTelematic::Obligatori(const QString& parCamp, const QString& parValor)
{
    if (parValor.trimmed().isEmpty())
        Refusa(parCamp, QStringLiteral("está en blanco y el archivo de la Agencia Tributaria lo exige"));
    return *this;
}

void tTXRegistreTelematic::Refusa(const QString& parCamp, const QString& parMotiu) const
{
    const QString registre = fRegistre.isEmpty() ? QString() : u' ' + fRegistre;
    throw ETXTelematic(QStringLiteral("Empresa %1: el campo %2%3 %4.").arg(fEmpresa, parCamp, registre, parMotiu));
}

bool EscriuTotTelematic(QIODevice& parDesti, const QByteArray& parBytes)
{
    return parDesti.write(parBytes) == parBytes.size();
}
