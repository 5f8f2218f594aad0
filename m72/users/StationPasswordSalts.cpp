#include "StationPasswordSalts.h"

#include "PasswordHash.h"
#include "WinPaths.h"

#include <QFile>
#include <QList>
#include <QSaveFile>

#include <utility>

namespace {

using Entrada = std::pair<QString, QString>;  // code, salt

QList<Entrada> LlegeixEntrades()
{
    QList<Entrada> entrades;
    QFile fitxer(RutaSalsClausEstacio());
    if (!fitxer.open(QIODevice::ReadOnly))
        return entrades;
    for (const QByteArray& linia : fitxer.readAll().split('\n')) {
        const qsizetype tab = linia.indexOf('\t');
        if (tab > 0)
            entrades.append({QString::fromUtf8(linia.left(tab)), QString::fromUtf8(linia.mid(tab + 1)).trimmed()});
    }
    return entrades;
}

void EscriuEntrades(const QList<Entrada>& parEntrades)
{
    QByteArray text;
    for (const Entrada& entrada : parEntrades)
        text += entrada.first.toUtf8() + '\t' + entrada.second.toUtf8() + '\n';
    QSaveFile fitxer(RutaSalsClausEstacio());
    if (fitxer.open(QIODevice::WriteOnly) && fitxer.write(text) == text.size())
        fitxer.commit();
}

}  // namespace

QString RutaSalsClausEstacio()
{
    return winpaths::installPath(QStringLiteral("SALCLAVES.DAT"));
}

QString DonaSalClauEstacio(const QString& parCodi)
{
    const QString codi = parCodi.trimmed();
    for (const Entrada& entrada : LlegeixEntrades())
        if (entrada.first == codi)
            return entrada.second;
    return {};
}

void GuardaSalClauEstacio(const QString& parCodi, const QString& parGuardada)
{
    const QString codi = parCodi.trimmed();
    if (codi.isEmpty() || codi.contains(u'\t') || codi.contains(u'\n'))
        return;
    const QString sal = DonaSalClauUsuari(parGuardada);
    QList<Entrada> entrades = LlegeixEntrades();
    qsizetype posicio = 0;
    while (posicio < entrades.size() && entrades.at(posicio).first != codi)
        ++posicio;
    const bool hiEs = posicio < entrades.size();
    if (hiEs && entrades.at(posicio).second == sal)
        return;
    if (sal.isEmpty() && !hiEs)
        return;
    if (sal.isEmpty())
        entrades.removeAt(posicio);
    else if (hiEs)
        entrades[posicio].second = sal;
    else
        entrades.append({codi, sal});
    EscriuEntrades(entrades);
}
