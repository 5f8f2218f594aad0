/*
 * Keeps code and salt pairs in a small text file that is read whole on each call, with nothing
 * cached in between. A lookup loads the list and searches it linearly. A store first derives the
 * salt from the saved password, then adds, replaces or drops the user's entry, and rewrites the
 * whole file only when the list has changed.
 */
#include "StationPasswordSalts.h"

#include "PasswordHash.h"
#include "WinPaths.h"

#include <QFile>
#include <QList>
#include <QSaveFile>

#include <algorithm>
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
        // Skips a line with no tab or with nothing before it, which includes the empty piece that
        // split() gives after the last newline.
        if (tab > 0)
            entrades.append({QString::fromUtf8(linia.left(tab)), QString::fromUtf8(linia.mid(tab + 1)).trimmed()});
    }
    return entrades;
}

// A template so that a const list yields a const iterator, while a mutable one yields an iterator
// that can be assigned through or erased.
template <typename Entrades>
auto BuscaEntrada(Entrades& parEntrades, const QString& parCodi)
{
    return std::find_if(parEntrades.begin(), parEntrades.end(),
                        [&](const Entrada& parEntrada) { return parEntrada.first == parCodi; });
}

void EscriuEntrades(const QList<Entrada>& parEntrades)
{
    QByteArray text;
    for (const Entrada& entrada : parEntrades)
        text += entrada.first.toUtf8() + '\t' + entrada.second.toUtf8() + '\n';
    // QSaveFile writes to a temporary file and replaces the real one only in commit(), so a failed
    // open or a short write leaves the old contents whole.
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
    const QList<Entrada> entrades = LlegeixEntrades();
    const auto entrada = BuscaEntrada(entrades, parCodi.trimmed());
    return entrada != entrades.end() ? entrada->second : QString();
}

void GuardaSalClauEstacio(const QString& parCodi, const QString& parGuardada)
{
    const QString codi = parCodi.trimmed();
    // A tab or newline inside the code would break the line format: "A<tab>B" would be read back
    // as code "A".
    if (codi.isEmpty() || codi.contains(u'\t') || codi.contains(u'\n'))
        return;
    const QString sal = DonaSalClauUsuari(parGuardada);
    QList<Entrada> entrades = LlegeixEntrades();
    const auto entrada = BuscaEntrada(entrades, codi);
    if (entrada == entrades.end()) {
        if (sal.isEmpty())
            return;
        entrades.append({codi, sal});
    } else if (entrada->second == sal) {
        // An unchanged salt ends here, so a repeated log-in does not rewrite the file.
        return;
    } else if (sal.isEmpty()) {
        entrades.erase(entrada);
    } else {
        entrada->second = sal;
    }
    EscriuEntrades(entrades);
}
