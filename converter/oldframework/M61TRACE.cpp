/*
 * The trace log, the Windows version code, the scrambling of updater arguments and the
 * installation information file are separate services that share little. GravaInfoActualitzacio
 * joins two of them: it opens the settings table of the company in M61GLOB, has
 * TexteInfoActualitzacio build the text, scrambles that with CodificaParametres and replaces the
 * file. The only state that changes between calls is the flag that silences the trace log, which
 * ReiniciaTraca clears.
 */
#include "M61TRACE.h"

#include "CodePages.h"
#include "DataServer.h"
#include "M61TAULA.h"
#include "M61VGLOB.h"
#include "M72.Defs.Constants.h"

#include <QDate>
#include <QFile>
#include <QRandomGenerator>
#include <QSaveFile>

namespace m61 {

namespace {

// Set by the first call that finds the log missing or unopenable. A log file created after that is
// ignored until ReiniciaTraca runs.
bool trazaInutilitzable = false;

constexpr int kLongitudLiniaTraca = 98;

const QString& fitxerTraca()
{
    static const QString nom = QStringLiteral("C:\\VELTR\\HISTRACE.TXT");
    return nom;
}

struct CampInfoActualitzacio {
    char Categoria;
    const char* Nom;
};

// The settings table's fields the updater reads, by category, in their order.
constexpr CampInfoActualitzacio kCampsInfoActualitzacio[] = {
    {'E', "I_EMPRESA"},  {'E', "I_NOM_PRES"}, {'I', "I_TITULAR"},  {'I', "I_PERS_CON"}, {'I', "I_ADMINI"},
    {'D', "I_DOMICIL"},  {'D', "I_DOM_IMP"},  {'D', "I_DOM_PRES"}, {'D', "I_DOM_ADMI"}, {'L', "I_LOCALID"},
    {'L', "I_LOC_IMP"},  {'L', "I_LOC_PRES"}, {'L', "I_LOC_ADMI"}, {'T', "I_TELEFONO"}, {'T', "I_TEL_CONT"},
    {'T', "I_TEL_ADMI"}, {'F', "I_TELEFAX"},  {'F', "I_FAX_EMP"},  {'F', "I_FAX_ADMI"}, {'@', "I_E_MAIL"},
};

QString hexaByteTraca(quint8 parByte)
{
    // The zero padding gives two digits for every byte, 10 becoming "0A", so the result can be cut
    // back into bytes.
    return QStringLiteral("%1").arg(parByte, 2, 16, QLatin1Char('0')).toUpper();
}

}  // namespace

void EscriuTraca(const QString& parTexte)
{
    if (trazaInutilitzable)
        return;
    // Tracing is on only while the installation keeps the file: it is never created here.
    QFile fitxer(CamiLocal(fitxerTraca()));
    if (!fitxer.exists() || !fitxer.open(QIODevice::WriteOnly | QIODevice::Append)) {
        trazaInutilitzable = true;
        return;
    }
    const QByteArray linia =
        CodificaCodePageSubstituint(parTexte.left(kLongitudLiniaTraca), CodePage::Windows1252) + "\r\n";
    fitxer.write(linia);
}

void ReiniciaTraca()
{
    trazaInutilitzable = false;
}

QString DonaCodiVersioWindows()
{
    // The leading :: selects the global function; without it this function would call itself
    // without end.
    return ::DonaCodiVersioWindows().trimmed();
}

QString DonaNomVersioWindows(const QString& parCodi)
{
    return NomVersioWindows(parCodi);
}

QString CodificaParametres(const QString& parTexte, quint8 parClau, int parDia)
{
    const QByteArray bytes = CodificaCodePageSubstituint(parTexte, CodePage::Windows1252);
    QString resultat = hexaByteTraca(parClau);
    resultat.reserve(2 + 2 * bytes.size());
    // With key 250 and day 10, "A" (65) gives 325 mod 256 = 69, and the whole result is "FA45".
    // The key travels in front but the day does not, so a reader has to know the day of writing.
    for (const char byte : bytes)
        resultat += hexaByteTraca(quint8((quint8(byte) + parClau + parDia) % 256));
    return resultat;
}

QString CodificaParametres(const QString& parTexte)
{
    return CodificaParametres(parTexte, quint8(QRandomGenerator::global()->bounded(256)), QDate::currentDate().day());
}

QString TexteInfoActualitzacio(TM61Taula& parTaula, quint8 parClauInicial)
{
    // The random character can itself be "|", so it has to be skipped by position and not by
    // looking for the first bar.
    QString texte = DescodificaCodePage(QByteArray(1, char(parClauInicial)), CodePage::Windows1252);
    const QStringList camps = parTaula.FieldNames();
    for (const CampInfoActualitzacio& camp : kCampsInfoActualitzacio) {
        const QString nom = QString::fromLatin1(camp.Nom);
        if (!camps.contains(nom, Qt::CaseInsensitive))
            continue;
        QString valor = parTaula.FieldByName(nom).AsString();
        // A bar inside a value would look like the start of the next field.
        valor.replace(QLatin1Char('|'), QLatin1Char('!'));
        texte += QLatin1Char('|');
        texte += QLatin1Char(camp.Categoria);
        texte += valor;
    }
    return texte;
}

void GravaInfoActualitzacio()
{
    if (!M61GLOB || M61GLOB->CodiEmpresa.trimmed().isEmpty())
        return;
    try {
        TM61Taula taula;
        ObreTaula(taula, 17);
        if (M61GLOB->CodiModul == QLatin1String("RJ")) {
            // Slot 17 is opened first to learn the table's name; only its two-letter prefix
            // changes, and the rest is kept for the second opening.
            const QString nom = QStringLiteral("KV") + taula.TableName().mid(2);
            taula.Close();
            taula.SetTableName(nom);
            ObreTaula(taula, 1001);
        }
        const QString codificat =
            CodificaParametres(TexteInfoActualitzacio(taula, quint8(QRandomGenerator::global()->bounded(256))));
        taula.Close();
        // Written whole or not at all: a failed write leaves the previous file.
        QSaveFile fitxer(CamiLocal(QStringLiteral("C:\\VELTR\\M61ACTINFO.DAT")));
        if (!fitxer.open(QIODevice::WriteOnly))
            return;
        // The scrambled text holds only hexadecimal digits, so the Latin-1 conversion loses
        // nothing.
        fitxer.write(codificat.toLatin1());
        fitxer.commit();
    } catch (const EM72Error&) {
    }
}

QString ParametresActualitzacioModul(const QString& parPrograma, const QString& parDescripcio,
                                     const QString& parInstalador, int parIdioma)
{
    QString instalador = parInstalador;
    // "INSTTAXORA7H2024.EXE" becomes "INSTTXO2024.EXE". This test is case-sensitive, while the
    // program test below ignores case.
    if (instalador.left(14) == QLatin1String("INSTTAXORA7H20"))
        instalador = QStringLiteral("INSTTXO") + instalador.mid(12);
    QString parametres = QStringLiteral("-oE -s -x") + QString(parPrograma).replace(QLatin1Char(' '), QLatin1Char('_'))
                         + QStringLiteral(" -d") + QString(parDescripcio).replace(QLatin1Char(' '), QLatin1Char('_'))
                         + QStringLiteral(" -l") + QString::number(parIdioma) + QStringLiteral(" -i") + instalador;
    if (parPrograma.left(9).toUpper() == QLatin1String("TAXORA720"))
        parametres += QStringLiteral(" -h1");
    return parametres;
}

}  // namespace m61
