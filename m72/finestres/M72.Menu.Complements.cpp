/*
 * Reads the descriptions of a folder's add-ons and builds the argument list an add-on is started
 * with. DonaComplements picks the candidate files and hands each one to LlegeixComplement, which
 * parses it and takes its rights number from OperacioComplement, so that number depends on the
 * file name alone. ArgumentsComplement stands apart and works only from the session record it is
 * given. Nothing is kept between calls: the folder is read again each time.
 */
#include "M72.Menu.Complements.h"

#include "M72.Defs.Funcions.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QXmlStreamReader>

namespace {

int valorLletra(QChar parCaracter)
{
    if (parCaracter >= u'A' && parCaracter <= u'Y')
        return parCaracter.unicode() - u'A' + 10;
    return 0;
}

int valorSeptim(QChar parCaracter)
{
    return parCaracter.isDigit() ? parCaracter.digitValue() : valorLletra(parCaracter);
}

int valorVuite(QChar parCaracter)
{
    return parCaracter.isDigit() ? parCaracter.digitValue() * 100 : valorLletra(parCaracter);
}

}  // namespace

int OperacioComplement(const QString& parNomFitxer)
{
    const QString nom = parNomFitxer.toUpper();
    // For "TXCMP_A5.xml" the "A" gives 10 and the "5" gives 500, so 100000 + 1000 + 500 = 101500.
    // With a one-letter identifier the 8th character is the dot, which counts 0.
    const int septim = nom.size() > 6 ? valorSeptim(nom.at(6)) : 0;
    const int vuite = nom.size() > 7 ? valorVuite(nom.at(7)) : 0;
    return 100000 + 100 * septim + vuite;
}

std::optional<tM72Complement> LlegeixComplement(const QString& parFitxer, const QString& parCarpeta)
{
    QFile fitxer(parFitxer);
    if (!fitxer.open(QIODevice::ReadOnly))
        return std::nullopt;
    QXmlStreamReader xml(&fitxer);
    if (!xml.readNextStartElement())
        return std::nullopt;
    tM72Complement complement;
    complement.Fitxer = QFileInfo(parFitxer).fileName();
    complement.Operacio = OperacioComplement(complement.Fitxer);
    // Another root element leaves the captions empty, and DonaComplements then drops the entry.
    if (xml.name() == u"complemento") {
        QString exclusiu;
        while (xml.readNextStartElement()) {
            const QString element = xml.name().toString();
            // Reading the text also consumes the element's end tag, so the loop goes on with the
            // next sibling.
            const QString text = xml.readElementText(QXmlStreamReader::IncludeChildElements).trimmed();
            if (element == u"descripcion_1")
                complement.Descripcio_1 = text;
            else if (element == u"descripcion_2")
                complement.Descripcio_2 = text;
            else if (element == u"modulo")
                complement.Modul = text;
            else if (element == u"exclusivo")
                exclusiu = text;
        }
        complement.Exclusiu = EsValorS(exclusiu);
    }
    // The loop ends in the same way at the closing tag and at malformed XML; only this check tells
    // them apart, and it discards what was read before the error.
    if (xml.hasError())
        return std::nullopt;
    if (complement.Descripcio_2.isEmpty())
        complement.Descripcio_2 = complement.Descripcio_1;
    if (complement.Descripcio_1.isEmpty())
        complement.Descripcio_1 = complement.Descripcio_2;
    // Descriptions name Windows paths: a program without a folder lies in the installation's.
    if (!complement.Modul.isEmpty() && !complement.Modul.contains(u'\\') && !complement.Modul.contains(u'/'))
        complement.Modul = QDir(parCarpeta).filePath(complement.Modul);
    return complement;
}

QList<tM72Complement> DonaComplements(const QString& parCarpeta, const QString& parPrograma2)
{
    QList<tM72Complement> complements;
    const QDir carpeta(parCarpeta);
    const QStringList fitxers = carpeta.entryList({parPrograma2 + QStringLiteral("CMP_*.xml")}, QDir::Files, QDir::Name);
    for (const QString& nom : fitxers) {
        const auto complement = LlegeixComplement(carpeta.filePath(nom), parCarpeta);
        if (complement && !complement->Descripcio_1.isEmpty() && !complement->Modul.isEmpty()
            && QFileInfo(complement->Modul).isFile())
            complements.append(*complement);
    }
    return complements;
}

QStringList ArgumentsComplement(const tM72SessioComplement& parSessio)
{
    QStringList arguments;
    // The character after "/SERVIDOR" is skipped whatever it is, so "/servidor:abc" is passed on
    // as "/SERVIDOR=abc".
    for (const QString& argument : parSessio.ArgumentsPrograma)
        if (argument.left(9).toUpper() == u"/SERVIDOR")
            arguments << QStringLiteral("/SERVIDOR=") + argument.mid(10).trimmed();
    arguments << parSessio.Usuari << QStringLiteral("/handle_parent=%1").arg(parSessio.FinestraPare);
    if (parSessio.Pantalla2)
        arguments << QStringLiteral("/PANTALLA2");
    if (parSessio.HiHaFinestraPrincipal)
        arguments << QStringLiteral("/LEFT:%1").arg(parSessio.Left) << QStringLiteral("/TOP:%1").arg(parSessio.Top)
                  << QStringLiteral("/CLIENTWIDTH:%1").arg(parSessio.ClientWidth)
                  << QStringLiteral("/CLIENTHEIGHT:%1").arg(parSessio.ClientHeight);
    if (parSessio.AjudaAcoblada)
        arguments << QStringLiteral("/HELPDOCKED");
    if (parSessio.Restaurada)
        arguments << QStringLiteral("/RESTAURADA");
    return arguments;
}
