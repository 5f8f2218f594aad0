#include "TX.Defs.Camps.h"

#include <QRegularExpression>

#include <algorithm>
#include <functional>
#include <stdexcept>

namespace txcamps {

namespace {
thread_local bool tRegistrantPosicions = false;

void RegistraPosicio(const tM72DefTaules& parTaules, int& parIndex, QString& parNom)
{
    if (tRegistrantPosicions) {
        parIndex = DarreraPosicio(parTaules);
        parNom = parTaules.back().Nom;
    }
}
}  // namespace

tM72DefinicioCamps& NovaTaula(tM72DefTaules& parTaules, int& parIndex, QString& parNom, const QString& parNomTaula,
                              quint16 parTitol, const QString& parForeignKeys)
{
    tM72DefTaula& taula = AfegeixDefTaula(parTaules, parNomTaula, tM72BD_Empresa, parTitol);
    taula.ForeignKeys = parForeignKeys;
    RegistraPosicio(parTaules, parIndex, parNom);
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

namespace {

// Adds a numbered family: the first row and its members, by number (ffSerie) or one number each
// (ffTira). parPatro gives a member's pattern once the block's number is in.
void AfegeixFamilia(tM72DefinicioCamps& c, std::span<const tFilaTX> parMembres,
                    const std::function<QString(const tFilaTX&)>& parPatro)
{
    const tFilaTX& primera = parMembres.front();
    const int pas = primera.Forma == ffTira ? int(parMembres.size()) : 1;
    for (int n = primera.Des; n <= primera.Fins; n += pas)
        for (std::size_t m = 0; m < parMembres.size(); ++m) {
            const tFilaTX& membre = parMembres[m];
            const int digits = membre.Digits ? membre.Digits : primera.Digits;
            const int numero = primera.Forma == ffTira ? n + int(m) : n;
            AfegeixCamp(c, membre.Camp, parPatro(membre).arg(numero, digits, 10, QLatin1Char('0')));
        }
}

void AfegeixFiles(tM72DefinicioCamps& c, std::span<const tFilaTX> parFiles,
                  const std::function<QString(const tFilaTX&)>& parNom)
{
    for (std::size_t i = 0; i < parFiles.size();) {
        const tFilaTX& fila = parFiles[i];
        switch (fila.Forma) {
        case ffCamp:
            AfegeixCamp(c, fila.Camp, parNom(fila));
            ++i;
            break;
        case ffLlista:
            for (const QString& nom : ExpandeixNoms(parNom(fila)))
                AfegeixCamp(c, fila.Camp, nom);
            ++i;
            break;
        case ffSerie:
        case ffTira:
            AfegeixFamilia(c, parFiles.subspan(i, std::max<std::size_t>(fila.Membres, 1)), parNom);
            i += std::max<std::size_t>(fila.Membres, 1);
            break;
        }
    }
}

}  // namespace

void AfegeixFiles(tM72DefinicioCamps& c, const tBlocTX& parBloc)
{
    if (parBloc.Numeros.empty()) {
        AfegeixFiles(c, parBloc.Files, [](const tFilaTX& parFila) { return QString::fromLatin1(parFila.Camp.Nom); });
        return;
    }
    for (const quint16 numero : parBloc.Numeros)
        AfegeixFiles(c, parBloc.Files,
                     [numero](const tFilaTX& parFila) { return QString::fromLatin1(parFila.Camp.Nom).arg(numero); });
}

tM72DefTaula& AfegeixTaulaTX(tM72DefTaules& parTaules, const tTaulaTX& parTaula)
{
    tM72DefTaula& taula = ComencaTaula(parTaules, parTaula.Taula);
    RegistraPosicio(parTaules, *parTaula.Index, *parTaula.Nom);
    for (const tBlocTX& bloc : parTaula.Blocs)
        AfegeixFiles(*taula.DefCamps, bloc);
    AcabaTaula(taula, parTaula.Taula);
    return taula;
}

}  // namespace txcamps
