#include "TX.Defs.Camps.h"

#include <QRegularExpression>

#include <stdexcept>

namespace txcamps {

namespace {
thread_local bool tRegistrantPosicions = false;
}  // namespace

tM72DefinicioCamps& NovaTaula(tM72DefTaules& parTaules, int& parIndex, QString& parNom, const QString& parNomTaula,
                              quint16 parTitol, const QString& parForeignKeys)
{
    tM72DefTaula& taula = AfegeixDefTaula(parTaules, parNomTaula, tM72BD_Empresa, parTitol);
    taula.ForeignKeys = parForeignKeys;
    if (tRegistrantPosicions) {
        parIndex = DarreraPosicio(parTaules);
        parNom = taula.Nom;
    }
    return *taula.DefCamps;
}

RegistraPosicionsTaules::RegistraPosicionsTaules() : fAnterior(tRegistrantPosicions)
{
    tRegistrantPosicions = true;
}

RegistraPosicionsTaules::~RegistraPosicionsTaules()
{
    tRegistrantPosicions = fAnterior;
}

void Car(tM72DefinicioCamps& c, const QString& parNom, quint16 parLongitud,
         tM72AccesCampEdGlo parAcces, tM72Constraints parClau)
{
    c.Add(parNom, tCaracter, parClau, parLongitud, 0, parAcces);
}

void Num(tM72DefinicioCamps& c, const QString& parNom, quint16 parLongitud, quint8 parDecimals,
         tM72AccesCampEdGlo parAcces, tM72Constraints parClau)
{
    c.Add(parNom, tNumeric, parClau, parLongitud, parDecimals, parAcces);
}

void Mon(tM72DefinicioCamps& c, const QString& parNom, quint16 parLongitud, quint8 parDecimals,
         tM72AccesCampEdGlo parAcces, tM72Constraints parClau)
{
    c.Add(parNom, tMoneda, parClau, parLongitud, parDecimals, parAcces);
}

void Dat(tM72DefinicioCamps& c, const QString& parNom, tM72AccesCampEdGlo parAcces,
         tM72Constraints parClau)
{
    c.Add(parNom, tData, parClau, 8, 0, parAcces);
}

void Memo(tM72DefinicioCamps& c, const QString& parNom, tM72AccesCampEdGlo parAcces)
{
    c.Add(parNom, tMemorandum, tcNormal, 10, 0, parAcces);
}

void Cars(tM72DefinicioCamps& c, const Noms& parNoms, quint16 parLongitud, tM72AccesCampEdGlo parAcces)
{
    AfegeixCamps(c, parNoms, tCaracter, parLongitud, 0, parAcces);
}

void Nums(tM72DefinicioCamps& c, const Noms& parNoms, quint16 parLongitud, quint8 parDecimals,
          tM72AccesCampEdGlo parAcces)
{
    AfegeixCamps(c, parNoms, tNumeric, parLongitud, parDecimals, parAcces);
}

void Mons(tM72DefinicioCamps& c, const Noms& parNoms, quint16 parLongitud, quint8 parDecimals,
          tM72AccesCampEdGlo parAcces, tM72Constraints parClau)
{
    AfegeixCamps(c, parNoms, tMoneda, parLongitud, parDecimals, parAcces, parClau);
}

void Dats(tM72DefinicioCamps& c, const Noms& parNoms, tM72AccesCampEdGlo parAcces, tM72Constraints parClau)
{
    AfegeixCamps(c, parNoms, tData, 8, 0, parAcces, parClau);
}

namespace {

struct NomNumerat {
    QString Prefix;
    QString Digits;
};

NomNumerat SeparaNumero(const QString& parNom)
{
    static const QRegularExpression patro(QStringLiteral("^(.*\\D)(\\d+)$"));
    const QRegularExpressionMatch m = patro.match(parNom);
    if (!m.hasMatch())
        throw std::logic_error("field range without a number: " + parNom.toStdString());
    return {m.captured(1), m.captured(2)};
}

void AfegeixRang(QStringList& parNoms, const QString& parRang)
{
    const QStringList extrems = parRang.split(QLatin1Char('-'));
    if (extrems.size() != 2)
        throw std::logic_error("malformed field range: " + parRang.toStdString());
    const NomNumerat inici = SeparaNumero(extrems[0]);
    const NomNumerat fi = SeparaNumero(extrems[1]);
    const int primer = inici.Digits.toInt();
    const int darrer = fi.Digits.toInt();
    if (inici.Prefix != fi.Prefix || darrer < primer)
        throw std::logic_error("malformed field range: " + parRang.toStdString());
    for (int n = primer; n <= darrer; ++n)
        parNoms << inici.Prefix + QStringLiteral("%1").arg(n, inici.Digits.size(), 10, QLatin1Char('0'));
}

}  // namespace

QStringList ExpandeixNoms(const QString& parLlista)
{
    QStringList noms;
    for (const QString& element : parLlista.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        if (element.contains(QLatin1Char('-')))
            AfegeixRang(noms, element);
        else
            noms << element;
    }
    return noms;
}

void Caselles(tM72DefinicioCamps& c, const QString& parLlista, tM72TipusDada parTipus,
              quint16 parLongitud, quint8 parDecimals, tM72AccesCampEdGlo parAcces,
              tM72Constraints parClau)
{
    AfegeixCamps(c, ExpandeixNoms(parLlista), parTipus, parLongitud, parDecimals, parAcces, parClau);
}

}  // namespace txcamps
