/*
 * Turns the reference spreadsheets of the installation folder into lists of text entries, and
 * reads the report names out of a ZIP archive kept there. A list call resolves the file name to a
 * path, loads the first sheet, drops the rows with a blank column A and joins the chosen cells
 * with the character of code 1, on which DonaCampSeparat splits them again. Nothing is cached, so
 * a loop should fetch a list once and keep it. An unreadable spreadsheet and an empty one look the
 * same to the caller.
 */
#include "M72.Defs.Funcions.Llistes.h"

#include "SpreadsheetReader.h"
#include "WinPaths.h"
#include "ZipArchiveCloser.h"

#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

#include <zip.h>

#include <memory>
#include <optional>

namespace {

const QString cSeparadorLlista = QString(QChar(1));

// The first sheet of a file of the installation folder; nothing when it cannot be read
// (the lists are optional data: a missing file is an empty list, with no message).
std::optional<tM72FullaLlegida> fullaInstallacio(const QString& parFitxer)
{
    const QString ruta = RutaFitxerInstallacio(parFitxer);
    if (ruta.isEmpty())
        return std::nullopt;
    try {
        return LlegeixPrimeraFulla(ruta);
    } catch (const EM72Error&) {
        return std::nullopt;
    }
}

// Every row whose column A is not blank and that parAccepta takes gives parEntrada of the row.
template <class tAccepta, class tEntrada>
tM72ArrayOfString llistaFiles(const QString& parFitxer, tAccepta parAccepta, tEntrada parEntrada)
{
    // The blank test comes first, so parAccepta and parEntrada are not called for rows with an
    // empty column A. Trimming serves the test alone; parEntrada gets the cells as stored.
    tM72ArrayOfString llista;
    const std::optional<tM72FullaLlegida> fulla = fullaInstallacio(parFitxer);
    if (!fulla)
        return llista;
    for (int fila = 0; fila < fulla->Files(); ++fila) {
        const QString a = fulla->Cella(fila, 0);
        if (!a.trimmed().isEmpty() && parAccepta(*fulla, fila))
            llista << parEntrada(*fulla, fila);
    }
    return llista;
}

bool totes(const tM72FullaLlegida&, int)
{
    return true;
}

QString columnesAB(const tM72FullaLlegida& parFulla, int parFila)
{
    return parFulla.Cella(parFila, 0) + cSeparadorLlista + parFulla.Cella(parFila, 1);
}

}  // namespace

QString RutaFitxerInstallacio(const QString& parFitxer)
{
    // The containment test looks at the converted path, not at the name, so it judges the path
    // that will be opened. A blank name is refused apart, because it would stand for the folder
    // itself.
    const QString ruta = winpaths::toLocal(QStringLiteral("C:\\ZLINE72\\") + parFitxer);
    if (parFitxer.trimmed().isEmpty() || !winpaths::isInside(winpaths::installRoot(), ruta))
        return QString();
    return ruta;
}

tM72ArrayOfString LlegeixLlistaXLS(const QString& parFitxer)
{
    return llistaFiles(parFitxer, totes, columnesAB);
}

tM72ArrayOfString LlegeixFilaLlistaXLS(const QString& parFitxer, const QString& parCodi)
{
    const std::optional<tM72FullaLlegida> fulla = fullaInstallacio(parFitxer);
    if (!fulla)
        return {};
    for (int fila = 0; fila < fulla->Files(); ++fila) {
        const QString a = fulla->Cella(fila, 0).trimmed();
        // Without the empty test, an empty parCodi would match the first blank row.
        if (a.isEmpty() || a != parCodi)
            continue;
        // Empty cells are joined too, so field n of the entry is column n of the sheet, counted
        // from 1.
        QStringList celles;
        for (int columna = 0; columna < fulla->Columnes(); ++columna)
            celles << fulla->Cella(fila, columna);
        return {celles.join(cSeparadorLlista)};
    }
    return {};
}

bool LlistaInstallacioDisponible(const QString& parFitxer)
{
    const std::optional<tM72FullaLlegida> fulla = fullaInstallacio(parFitxer);
    if (!fulla)
        return false;
    for (int fila = 0; fila < fulla->Files(); ++fila)
        if (!fulla->Cella(fila, 0).trimmed().isEmpty())
            return true;
    return false;
}

bool EsFormaEpigrafIAE(const QString& parCodi)
{
    // The end mark is \z because $ would also match before a final line break. The limit of 6
    // counts the point as well: "659.4" has 5 characters, while "12345.6" has 7 and is refused.
    static const QRegularExpression forma(QStringLiteral("^[0-9]+(\\.[0-9]+)?\\z"));
    return parCodi.size() <= 6 && forma.match(parCodi).hasMatch();
}

tM72ArrayOfString DonaLlistaADH()
{
    return LlegeixLlistaXLS(QString::fromLatin1(cFitxerADH));
}

tM72ArrayOfString DonaLlistaCNAE()
{
    return LlegeixLlistaXLS(QString::fromLatin1(cFitxerCNAE));
}

tM72ArrayOfString DonaLlistaProvincies()
{
    return LlegeixLlistaXLS(QString::fromLatin1(cFitxerProvincies));
}

tM72ArrayOfString DonaLlistaCODRM()
{
    return LlegeixLlistaXLS(QString::fromLatin1(cFitxerCODRM));
}

QString DonaTextADH(const QString& parCodi)
{
    if (parCodi.trimmed().isEmpty())
        return QString();
    // The sheet is read again at each call. Both sides are compared untrimmed, so a code stored
    // with blanks matches only when given with the same blanks.
    for (const QString& entrada : DonaLlistaADH())
        if (DonaCampSeparat(entrada, 1, cSeparadorLlista) == parCodi)
            return DonaCampSeparat(entrada, 2, cSeparadorLlista);
    return QString();
}

tM72ArrayOfString DonaTipusActivitatIAE()
{
    // The kind number is the position in this table plus one ("Arrendadores de Locales de Negocio"
    // is 3), so moving a row renumbers the kinds.
    static const char* const tipus[][2] = {
        {"Actividades Empresariales sujetas al I.A.E.", "Activitats Empresarials subjectes a l'I.A.E."},
        {"Actividades Profesionales y Artísticas sujetas al I.A.E.",
         "Activitats Professionals i Artístiques subjectes a l'I.A.E."},
        {"Arrendadores de Locales de Negocio", "Arrendadors de Locals de Negoci"},
        {"Actividades Agrícolas, Ganaderas o Pesqueras no sujetas al I.A.E.",
         "Activitats Agrícoles, Ramaderes o Pesqueres no subjectes a l'I.A.E."},
        {"Sujetos Pasivos no activos y no dados de alta en el I.A.E.",
         "Subjectes Passius no actius i no donats d'alta a l'I.A.E."},
        {"Otras Actividades no sujetas al I.A.E", "Altres Activitats no subjectes a l'I.A.E."},
    };
    tM72ArrayOfString llista;
    for (int i = 0; i < int(std::size(tipus)); ++i)
        llista << QString::number(i + 1) + cSeparadorLlista + QString::fromUtf8(tipus[i][0]) + cSeparadorLlista
                      + QString::fromUtf8(tipus[i][1]);
    return llista;
}

tM72ArrayOfString DonaEpigrafsIAE(const QString& parTipusActivitat)
{
    // The kind is compared with column C as text. An empty or non-numeric kind reads as 0 and
    // becomes "1", but "01" reads as 1, stays "01" and does not match a cell holding "1".
    const QString tipus = TexteAEnter(parTipusActivitat) == 0 ? QStringLiteral("1") : parTipusActivitat;
    return llistaFiles(
        QString::fromLatin1(cFitxerIAE),
        [&](const tM72FullaLlegida& parFulla, int parFila) { return parFulla.Cella(parFila, 2).trimmed() == tipus; },
        columnesAB);
}

tM72ArrayOfString DonaLlistaMunicipis()
{
    // Column A (the community) is only tested: title and header rows start with a letter.
    return llistaFiles(
        QString::fromLatin1(cFitxerMunicipis),
        [](const tM72FullaLlegida& parFulla, int parFila) { return ComencaAmbDigit(parFulla.Cella(parFila, 0).trimmed()); },
        [](const tM72FullaLlegida& parFulla, int parFila) {
            // Columns B and C are run together with no separator: "08", "019" and a name in column
            // E give one code, "08019", and then the name.
            return parFulla.Cella(parFila, 1) + parFulla.Cella(parFila, 2) + cSeparadorLlista + parFulla.Cella(parFila, 4);
        });
}

tM72ArrayOfString DonaLlistaLMEAT()
{
    return llistaFiles(QString::fromLatin1(cFitxerLMEAT), totes, [](const tM72FullaLlegida& parFulla, int parFila) {
        return columnesAB(parFulla, parFila) + cSeparadorLlista + parFulla.Cella(parFila, 2);
    });
}

tM72ArrayOfString DonaLlistaMestresTRCR()
{
    tM72ArrayOfString llista;
    const QString ruta = RutaFitxerInstallacio(QString::fromLatin1(cFitxerMestresTRCR));
    if (ruta.isEmpty() || !QFile::exists(ruta))
        return llista;
    int error = 0;
    // The archive is held by a smart pointer whose deleter is TancaZip, so it is released on each
    // way out. Entry names are all that is read; no entry is unpacked.
    std::unique_ptr<zip_t, TancaZip> arxiu(zip_open(QFile::encodeName(ruta).constData(), ZIP_RDONLY, &error));
    if (!arxiu)
        return llista;
    static const QRegularExpression patro(QRegularExpression::wildcardToRegularExpression(QStringLiteral("PYTRCR*.docifr")),
                                          QRegularExpression::CaseInsensitiveOption);
    const zip_int64_t entrades = zip_get_num_entries(arxiu.get(), 0);
    for (zip_int64_t i = 0; i < entrades; ++i) {
        const char* nom = zip_get_name(arxiu.get(), zip_uint64_t(i), 0);
        if (!nom)
            continue;
        // Folders inside the archive are dropped here, so a report is recognised at any depth.
        const QFileInfo fitxer(QString::fromUtf8(nom));
        if (!patro.match(fitxer.fileName()).hasMatch())
            continue;
        // Upper-casing comes before the removal, which is case-sensitive: "pytrcrabc.docifr"
        // becomes "PYTRCRABC" and then "ABC". It also lets the three excluded suffixes be compared
        // in capitals.
        QString sufix = fitxer.completeBaseName().toUpper();
        sufix.remove(QStringLiteral("PYTRCR"));
        if (sufix != QLatin1String("191") && sufix != QLatin1String("FIN") && sufix != QLatin1String("LIQ"))
            llista << sufix;
    }
    return llista;
}

QString DonaSigneTexte(const QString& parText)
{
    const QString text = parText.trimmed();
    if (text.startsWith(QLatin1Char('-')))
        return QStringLiteral("-");
    if (text.startsWith(QLatin1Char('+')))
        return QStringLiteral("+");
    return QStringLiteral(" ");
}

int TexteNomesDigitsAEnter(const QString& parText)
{
    // Signs and separators vanish, so "-12.5" gives 125 and the result is never negative. Digits
    // that exceed an int give 0, as in TexteAEnter.
    QString digits;
    for (const QChar c : parText)
        if (c >= u'0' && c <= u'9')
            digits += c;
    return TexteAEnter(digits);
}
