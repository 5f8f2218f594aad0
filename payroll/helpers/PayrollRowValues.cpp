#include "PayrollRowValues.h"

#include <QByteArray>
#include <QHash>
#include <QPair>

#include <array>

#include <QDateTime>

QString TexteCampPY(const tFilaPY& parFila, const QString& parCamp)
{
    return parFila.Texte(parCamp);
}

int EnterCampPY(const tFilaPY& parFila, const QString& parCamp)
{
    // Quantities of currency fields (S_CANTn) are read as whole numbers, halves away from zero.
    return parFila.Enter(parCamp);
}

Money MonedaCampPY(const tFilaPY& parFila, const QString& parCamp)
{
    const QVariant valor = parFila.Valor(parCamp);
    return valor.isNull() ? Money() : Money::fromVariant(valor);
}

QDate DataCampPY(const tFilaPY& parFila, const QString& parCamp)
{
    const QDate data = parFila.Dia(parCamp);
    if (!data.isValid() || data == QDate(1899, 12, 30))
        return {};
    return data;
}

QString CampNumeratPY(const char* parPrefix, int parN)
{
    return QLatin1String(parPrefix) + QString::number(parN);
}

const char* NomCampNumeratPY(const char* parPrefix, int parN)
{
    struct tNom {
        QByteArray Prefix;
        QByteArray Nom;
    };
    // By the prefix's address and the number, the prefix's text checked (an address may be
    // reused for another text).
    thread_local QHash<QPair<const char*, int>, tNom> noms;
    // The names asked last, by the same key in a few slots that share the texts (the same
    // address as the table's), in front of the table.
    struct tRecent {
        const char* PrefixAdreca = nullptr;
        int N = 0;
        tNom Nom;
    };
    // A prefix's numbers (up to 32) lie side by side; prefixes are spread by their address.
    thread_local std::array<tRecent, 64 * 32> recents;
    const quint64 prefix = (quint64(reinterpret_cast<quintptr>(parPrefix)) * 0x9E3779B97F4A7C15ULL) >> 58;
    tRecent& recent = recents[size_t(prefix * 32 + (quint64(parN) & 31))];
    if (recent.PrefixAdreca == parPrefix && recent.N == parN && qstrcmp(recent.Nom.Prefix.constData(), parPrefix) == 0)
        return recent.Nom.Nom.constData();
    tNom& nom = noms[qMakePair(parPrefix, parN)];
    if (nom.Nom.isEmpty() || nom.Prefix != parPrefix) {
        nom.Prefix = parPrefix;
        nom.Nom = CampNumeratPY(parPrefix, parN).toLatin1();
    }
    recent = {parPrefix, parN, nom};
    return nom.Nom.constData();
}
