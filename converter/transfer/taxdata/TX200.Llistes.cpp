/*
 * Loads numbered lists of text entries from a UTF-8 file into one object and answers searches over
 * them. The constructors do the reading, so after construction the lists no longer change and the
 * const lookups work on memory alone. Both searches go through Llista, so a number out of range
 * finds nothing instead of failing.
 */
#include "TX200.Llistes.h"

#include "M72.Defs.Errors.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>

tTX200LlistesCaselles::tTX200LlistesCaselles() : tTX200LlistesCaselles(FitxerLlistesCaselles200()) {}

tTX200LlistesCaselles::tTX200LlistesCaselles(const QString& parFitxer)
{
    QFile fitxer(parFitxer);
    if (!fitxer.exists())
        return;
    if (!fitxer.open(QIODevice::ReadOnly | QIODevice::Text))
        throw EM72Error(QStringLiteral("No se puede leer el fichero de listas de casillas %1").arg(parFitxer));
    int numeroLinia = 0;
    while (!fitxer.atEnd()) {
        ++numeroLinia;
        QString linia = QString::fromUtf8(fitxer.readLine());
        // Only line ends are cut: blanks belong to the entry, whose codes are found by position.
        while (linia.endsWith(u'\n') || linia.endsWith(u'\r'))
            linia.chop(1);
        if (linia.trimmed().isEmpty() || linia.startsWith(u'#'))
            continue;
        const qsizetype tabulador = linia.indexOf(u'\t');
        bool numeric = false;
        // "3", a tab and an entry goes to index 2; a missing or leading tab leaves numeric false
        // and raises the error.
        const int llista = tabulador > 0 ? linia.left(tabulador).trimmed().toInt(&numeric) : 0;
        if (!numeric || llista < 1 || llista > kNombreLlistes)
            throw EM72Error(QStringLiteral("Línea %1 incorrecta en el fichero de listas de casillas %2")
                                .arg(numeroLinia)
                                .arg(parFitxer));
        fLlistes[size_t(llista - 1)] << linia.mid(tabulador + 1);
    }
}

const QStringList& tTX200LlistesCaselles::Llista(int parNumero) const
{
    // Static because the function returns a reference, which must outlive the call.
    static const QStringList buida;
    return parNumero >= 1 && parNumero <= kNombreLlistes ? fLlistes[size_t(parNumero - 1)] : buida;
}

int tTX200LlistesCaselles::BuscaPrefixLlista(int parNumero, const QString& parText) const
{
    const QStringList& llista = Llista(parNumero);
    for (int i = 0; i < llista.size(); ++i)
        if (llista.at(i).startsWith(parText))
            return i;
    return -1;
}

QString tTX200LlistesCaselles::BuscaTextEnPosicio(int parNumero, const QString& parText, int parPosicio) const
{
    for (const QString& entrada : Llista(parNumero))
        if (entrada.indexOf(parText) == parPosicio)
            return entrada;
    return QString();
}

QString FitxerLlistesCaselles200()
{
    // A configured path wins even if no such file exists; the lists are then empty.
    const QString configurat = qEnvironmentVariable("TAXORA_LISTAS_CASILLAS_200");
    if (!configurat.isEmpty())
        return configurat;
    return QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("model200/listas_casillas.txt"));
}
