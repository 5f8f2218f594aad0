#include "SpreadsheetReader.h"

#include "XlsChildReader.h"
#include "ZipArchiveCloser.h"

#include <QFile>
#include <QXmlStreamReader>

#include <zip.h>

#include <algorithm>
#include <cmath>
#include <memory>

namespace {

EM72Error errorFitxer(const QString& parFitxer, const QString& parMotiu)
{
    return EM72Error(QStringLiteral("No se puede leer la hoja de cálculo %1: %2").arg(parFitxer, parMotiu));
}

// A number as a sheet shows it in a cell of the general format: whole numbers without decimals.
QString textNumero(double parValor)
{
    if (std::isfinite(parValor) && parValor == std::floor(parValor) && std::fabs(parValor) < 1e15)
        return QString::number(qint64(parValor));
    return QString::number(parValor, 'g', 15);
}

// The largest sheets each format can hold; a position beyond them is no sheet Excel wrote, and
// taking it would make every reader walk billions of empty rows.
constexpr int cMaximFilesXlsx = 1048576;
constexpr int cMaximColumnesXlsx = 16384;
constexpr unsigned int cMaximFilesXls = 65536;
constexpr unsigned int cMaximColumnesXls = 256;
// A shared-strings part holding more texts than a sheet has rows is no reference list; the bound
// keeps a small compressed part from filling memory with millions of empty texts.
constexpr qsizetype cMaximCadenesCompartides = 1048576;

EM72Error errorMida(const QString& parFitxer, qint64 parFila, qint64 parColumna, qint64 parMaxFiles,
                    qint64 parMaxColumnes)
{
    return errorFitxer(parFitxer, QStringLiteral("la hoja usa la fila %1 y la columna %2, fuera de las %3 filas "
                                                 "y %4 columnas que admite el formato")
                                      .arg(parFila)
                                      .arg(parColumna)
                                      .arg(parMaxFiles)
                                      .arg(parMaxColumnes));
}

// A row number of a position: its digits read with saturation, so that an endless number reads as
// beyond every limit instead of as no number; -1 when it is no number.
qint64 numeroPosicio(QStringView parText)
{
    if (parText.isEmpty())
        return -1;
    qint64 numero = 0;
    for (const QChar c : parText) {
        if (c < u'0' || c > u'9')
            return -1;
        numero = std::min<qint64>(numero * 10 + (c.unicode() - '0'), qint64(1) << 40);
    }
    return numero;
}

// ---- .xls

quint16 paraula16(const QByteArray& parDades, qsizetype parPosicio)
{
    return quint16(quint8(parDades[parPosicio]) | quint8(parDades[parPosicio + 1]) << 8);
}

quint32 paraula32(const QByteArray& parDades, qsizetype parPosicio)
{
    return quint32(paraula16(parDades, parPosicio)) | quint32(paraula16(parDades, parPosicio + 2)) << 16;
}

// freexl also trusts the header's count of sectors of the sector table and of the table's
// extension (DIFAT): a count beyond what the file holds makes it copy past a heap buffer. The
// counts must agree with each other and every sector they name must be in the file.
void comprovaTaulaSectors(const QString& parFitxer, const QByteArray& parCapcalera, qint64 parMidaSector, qint64 parMidaFitxer)
{
    constexpr quint32 cFiCadena = 0xFFFFFFFE;
    constexpr quint32 cLliure = 0xFFFFFFFF;
    const qint64 sectors = std::max<qint64>(0, parMidaFitxer / parMidaSector - 1);
    const auto dins = [sectors](quint32 parSector) { return qint64(parSector) < sectors; };
    const quint32 sectorsTaula = paraula32(parCapcalera, 0x2C);
    const quint32 primerMiniTaula = paraula32(parCapcalera, 0x3C);
    const quint32 sectorsMiniTaula = paraula32(parCapcalera, 0x40);
    const quint32 primerExtensio = paraula32(parCapcalera, 0x44);
    const quint32 sectorsExtensio = paraula32(parCapcalera, 0x48);
    // The header holds the first 109 sectors of the table; each extension sector one fewer
    // than it has room for (its last entry chains to the next).
    const qint64 perExtensio = parMidaSector / 4 - 1;
    const qint64 extensioNecessaria = sectorsTaula > 109 ? (qint64(sectorsTaula) - 109 + perExtensio - 1) / perExtensio : 0;
    bool sa = sectorsTaula >= 1 && qint64(sectorsTaula) <= sectors && qint64(sectorsExtensio) == extensioNecessaria
              && (sectorsExtensio == 0 ? (primerExtensio == cFiCadena || primerExtensio == cLliure) : dins(primerExtensio))
              && qint64(sectorsMiniTaula) <= sectors && (sectorsMiniTaula == 0 || dins(primerMiniTaula));
    for (quint32 i = 0; sa && i < std::min<quint32>(sectorsTaula, 109); ++i)
        sa = dins(paraula32(parCapcalera, 0x4C + 4 * qsizetype(i)));
    if (!sa)
        throw errorFitxer(parFitxer, QStringLiteral("la tabla de sectores del documento está dañada (%1 sectores de "
                                                    "tabla, %2 de extensión, el fichero tiene %3)")
                                         .arg(sectorsTaula)
                                         .arg(sectorsExtensio)
                                         .arg(sectors));
}

// freexl trusts the compound document's header and the name lengths of the directory's first
// sector, which it copies from a buffer on its stack: a length beyond the 64 bytes of the name
// field makes it read kilobytes past that buffer. Such a file is refused before freexl sees it.
void comprovaDocumentCompost(const QString& parFitxer)
{
    QFile fitxer(parFitxer);
    if (!fitxer.open(QIODevice::ReadOnly))
        throw errorFitxer(parFitxer, QStringLiteral("no se puede abrir: %1").arg(fitxer.errorString()));
    const QByteArray capcalera = fitxer.read(512);
    static const QByteArray signatura("\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1", 8);
    if (capcalera.size() < 512 || !capcalera.startsWith(signatura))
        throw errorFitxer(parFitxer, QStringLiteral("no es un libro de Excel 97-2003"));
    const quint16 versio = paraula16(capcalera, 0x1A);
    const quint16 ordre = paraula16(capcalera, 0x1C);
    const quint16 desplSector = paraula16(capcalera, 0x1E);
    const quint16 desplMiniSector = paraula16(capcalera, 0x20);
    if (ordre != 0xFFFE || desplMiniSector != 6 || !((versio == 3 && desplSector == 9) || (versio == 4 && desplSector == 12)))
        throw errorFitxer(parFitxer, QStringLiteral("la cabecera del documento está dañada (versión %1, sectores de "
                                                    "2^%2 bytes, minisectores de 2^%3 bytes)")
                                         .arg(versio)
                                         .arg(desplSector)
                                         .arg(desplMiniSector));
    const qint64 midaSector = qint64(1) << desplSector;
    comprovaTaulaSectors(parFitxer, capcalera, midaSector, fitxer.size());
    const quint32 primerDirectori = paraula32(capcalera, 0x30);
    if (primerDirectori >= 0xFFFFFFFAu || !fitxer.seek((qint64(primerDirectori) + 1) * midaSector))
        throw errorFitxer(parFitxer, QStringLiteral("el directorio del documento está fuera del fichero"));
    const QByteArray directori = fitxer.read(midaSector);
    if (directori.size() != midaSector)
        throw errorFitxer(parFitxer, QStringLiteral("el directorio del documento está fuera del fichero"));
    constexpr qsizetype midaEntrada = 128;
    for (qsizetype entrada = 0; entrada < directori.size() / midaEntrada; ++entrada) {
        const quint16 midaNom = paraula16(directori, entrada * midaEntrada + 64);
        if (midaNom > 64 || midaNom % 2 != 0)
            throw errorFitxer(parFitxer, QStringLiteral("el directorio del documento está dañado (la entrada %1 "
                                                        "declara un nombre de %2 bytes, como mucho son 64)")
                                             .arg(entrada)
                                             .arg(midaNom));
    }
}

tM72FullaLlegida llegeixXls(const QString& parFitxer)
{
    comprovaDocumentCompost(parFitxer);
    const tXlsResultatFill llegit = LlegeixXlsEnFill(parFitxer, cMaximFilesXls, cMaximColumnesXls);
    switch (llegit.Pas) {
    case tXlsResultatFill::Llegit: break;
    case tXlsResultatFill::Obre:
        throw errorFitxer(parFitxer, QStringLiteral("no es un libro de Excel 97-2003 (código %1)").arg(qint32(llegit.Valor1)));
    case tXlsResultatFill::SenseFulles: throw errorFitxer(parFitxer, QStringLiteral("el libro no tiene hojas"));
    case tXlsResultatFill::SeleccionaFulla: throw errorFitxer(parFitxer, QStringLiteral("no se puede abrir la primera hoja"));
    case tXlsResultatFill::Dimensions:
        throw errorFitxer(parFitxer, QStringLiteral("no se pueden leer las dimensiones de la hoja"));
    case tXlsResultatFill::MidaExcessiva:
        throw errorMida(parFitxer, llegit.Valor1, llegit.Valor2, cMaximFilesXls, cMaximColumnesXls);
    case tXlsResultatFill::SenseMemoria:
        throw errorFitxer(parFitxer, QStringLiteral("su lectura necesita más de %1 MB de memoria; el fichero está dañado")
                                         .arg(tXlsLimitsFill().MemoriaAfegida >> 20));
    default: throw errorFitxer(parFitxer, QStringLiteral("celda ilegible en la fila %1").arg(qint64(llegit.Valor1) + 1));
    }
    if (llegit.Files > cMaximFilesXls || llegit.Columnes > cMaximColumnesXls)
        throw errorMida(parFitxer, llegit.Files, llegit.Columnes, cMaximFilesXls, cMaximColumnesXls);
    tM72FullaLlegida fulla;
    for (const tXlsCellaLlegida& cella : llegit.Celles) {
        if (cella.Fila >= llegit.Files || cella.Columna >= llegit.Columnes)
            throw errorFitxer(parFitxer, QStringLiteral("el fichero está dañado (su lectura devolvió datos incompletos)"));
        fulla.PosaCella(int(cella.Fila), int(cella.Columna), cella.Text);
    }
    // The dimensions count the used rows and columns even when their last cells are empty.
    fulla.PosaCella(int(llegit.Files) - 1, int(llegit.Columnes) - 1, QString());
    return fulla;
}

// ---- .xlsx

struct TancaEntrada {
    void operator()(zip_file_t* parEntrada) const { zip_fclose(parEntrada); }
};

// The whole entry; empty when the archive has no such entry and parObligatoria is false.
QByteArray llegeixEntrada(zip_t* parArxiu, const QString& parFitxer, const QString& parNom, bool parObligatoria)
{
    const QByteArray nom = parNom.toUtf8();
    zip_stat_t estat;
    zip_stat_init(&estat);
    if (zip_stat(parArxiu, nom.constData(), 0, &estat) != 0) {
        if (parObligatoria)
            throw errorFitxer(parFitxer, QStringLiteral("falta la parte %1").arg(parNom));
        return QByteArray();
    }
    // The largest reference list (the municipalities) is a sheet of under 2 MB. The bound keeps a
    // small compressed part from taking gigabytes once read and parsed (about ten times its size).
    constexpr zip_uint64_t maxim = 16u * 1024u * 1024u;
    if (!(estat.valid & ZIP_STAT_SIZE) || estat.size > maxim)
        throw errorFitxer(parFitxer, QStringLiteral("la parte %1 es demasiado grande").arg(parNom));
    std::unique_ptr<zip_file_t, TancaEntrada> entrada(zip_fopen(parArxiu, nom.constData(), 0));
    if (!entrada)
        throw errorFitxer(parFitxer, QStringLiteral("no se puede abrir la parte %1").arg(parNom));
    QByteArray dades(qsizetype(estat.size), Qt::Uninitialized);
    qsizetype llegit = 0;
    while (llegit < dades.size()) {
        const zip_int64_t n = zip_fread(entrada.get(), dades.data() + llegit, zip_uint64_t(dades.size() - llegit));
        if (n <= 0)
            throw errorFitxer(parFitxer, QStringLiteral("la parte %1 está dañada").arg(parNom));
        llegit += qsizetype(n);
    }
    return dades;
}

void comprovaXml(const QXmlStreamReader& parXml, const QString& parFitxer, const QString& parNom)
{
    if (parXml.hasError())
        throw errorFitxer(parFitxer, QStringLiteral("XML incorrecto en %1: %2").arg(parNom, parXml.errorString()));
}

// The value of the attribute of that local name, whatever its namespace prefix.
QString atribut(const QXmlStreamReader& parXml, QStringView parNom)
{
    for (const QXmlStreamAttribute& a : parXml.attributes())
        if (a.name() == parNom)
            return a.value().toString();
    return QString();
}

// The path inside the archive of the workbook's first sheet.
QString camiPrimeraFulla(zip_t* parArxiu, const QString& parFitxer)
{
    QString id;
    {
        const QString nom = QStringLiteral("xl/workbook.xml");
        QXmlStreamReader xml(llegeixEntrada(parArxiu, parFitxer, nom, true));
        while (!xml.atEnd() && id.isEmpty())
            if (xml.readNext() == QXmlStreamReader::StartElement && xml.name() == u"sheet")
                id = atribut(xml, u"id");
        comprovaXml(xml, parFitxer, nom);
    }
    if (id.isEmpty())
        throw errorFitxer(parFitxer, QStringLiteral("el libro no tiene hojas"));
    const QString nom = QStringLiteral("xl/_rels/workbook.xml.rels");
    QXmlStreamReader xml(llegeixEntrada(parArxiu, parFitxer, nom, true));
    while (!xml.atEnd())
        if (xml.readNext() == QXmlStreamReader::StartElement && xml.name() == u"Relationship"
            && atribut(xml, u"Id") == id) {
            const QString desti = atribut(xml, u"Target");
            return desti.startsWith(QLatin1Char('/')) ? desti.mid(1) : QStringLiteral("xl/") + desti;
        }
    comprovaXml(xml, parFitxer, nom);
    throw errorFitxer(parFitxer, QStringLiteral("no se encuentra la primera hoja"));
}

// The text of the element the reader stands on: its <t> parts, phonetic runs left out.
QString textCadena(QXmlStreamReader& parXml)
{
    const QString element = parXml.name().toString();
    QString text;
    int fonetica = 0;
    while (!parXml.atEnd()) {
        const auto token = parXml.readNext();
        if (token == QXmlStreamReader::StartElement) {
            if (parXml.name() == u"rPh")
                ++fonetica;
            else if (parXml.name() == u"t" && fonetica == 0)
                text += parXml.readElementText();
        } else if (token == QXmlStreamReader::EndElement) {
            if (parXml.name() == u"rPh")
                --fonetica;
            else if (parXml.name() == element)
                break;
        }
    }
    return text;
}

QStringList cadenesCompartides(zip_t* parArxiu, const QString& parFitxer)
{
    const QString nom = QStringLiteral("xl/sharedStrings.xml");
    QStringList cadenes;
    QXmlStreamReader xml(llegeixEntrada(parArxiu, parFitxer, nom, false));
    while (!xml.atEnd())
        if (xml.readNext() == QXmlStreamReader::StartElement && xml.name() == u"si") {
            if (cadenes.size() == cMaximCadenesCompartides)
                throw errorFitxer(parFitxer, QStringLiteral("la parte %1 tiene más de %2 textos compartidos")
                                                 .arg(nom)
                                                 .arg(cMaximCadenesCompartides));
            cadenes << textCadena(xml);
        }
    if (!cadenes.isEmpty() || xml.error() != QXmlStreamReader::PrematureEndOfDocumentError)
        comprovaXml(xml, parFitxer, nom);
    return cadenes;
}

// "BC12" -> row 11, column 54; false when it is no cell reference. Raises EM72Error when the
// reference lies beyond the sheet's limits.
bool posicioCella(const QString& parFitxer, const QString& parRef, int& parFila, int& parColumna)
{
    qsizetype i = 0;
    qint64 columna = 0;
    while (i < parRef.size() && parRef.at(i) >= u'A' && parRef.at(i) <= u'Z') {
        if (columna <= cMaximColumnesXlsx)
            columna = columna * 26 + (parRef.at(i).unicode() - 'A' + 1);
        ++i;
    }
    const qint64 fila = numeroPosicio(QStringView(parRef).mid(i));
    if (columna == 0 || fila < 1)
        return false;
    if (fila > cMaximFilesXlsx || columna > cMaximColumnesXlsx)
        throw errorMida(parFitxer, fila, columna, cMaximFilesXlsx, cMaximColumnesXlsx);
    parFila = int(fila - 1);
    parColumna = int(columna - 1);
    return true;
}

tM72FullaLlegida llegeixXlsx(const QString& parFitxer)
{
    int error = 0;
    std::unique_ptr<zip_t, TancaZip> arxiu(zip_open(QFile::encodeName(parFitxer).constData(), ZIP_RDONLY, &error));
    if (!arxiu)
        throw errorFitxer(parFitxer, QStringLiteral("no es un libro de Excel (código %1)").arg(error));
    const QStringList cadenes = cadenesCompartides(arxiu.get(), parFitxer);
    const QString nom = camiPrimeraFulla(arxiu.get(), parFitxer);
    QXmlStreamReader xml(llegeixEntrada(arxiu.get(), parFitxer, nom, true));
    tM72FullaLlegida fulla;
    int fila = -1;
    int columna = -1;
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        if (xml.name() == u"row") {
            const qint64 r = numeroPosicio(atribut(xml, u"r"));
            const qint64 seguent = r > 0 ? r : qint64(fila) + 2;
            if (seguent > cMaximFilesXlsx)
                throw errorMida(parFitxer, seguent, 1, cMaximFilesXlsx, cMaximColumnesXlsx);
            fila = int(seguent - 1);
            columna = -1;
        } else if (xml.name() == u"c") {
            const QString tipus = atribut(xml, u"t");
            if (!posicioCella(parFitxer, atribut(xml, u"r"), fila, columna)) {
                if (columna + 1 >= cMaximColumnesXlsx)
                    throw errorMida(parFitxer, qint64(fila) + 1, qint64(columna) + 2, cMaximFilesXlsx,
                                    cMaximColumnesXlsx);
                ++columna;
            }
            QString valor;
            bool teValor = false;
            while (!xml.atEnd()) {
                const auto token = xml.readNext();
                if (token == QXmlStreamReader::EndElement && xml.name() == u"c")
                    break;
                if (token != QXmlStreamReader::StartElement)
                    continue;
                if (xml.name() == u"v") {
                    valor = xml.readElementText();
                    teValor = true;
                } else if (xml.name() == u"is") {
                    valor = textCadena(xml);
                    teValor = true;
                }
            }
            if (!teValor || fila < 0)
                continue;
            if (tipus == u"s") {
                bool ok = false;
                const int index = valor.toInt(&ok);
                if (!ok || index < 0 || index >= cadenes.size())
                    throw errorFitxer(parFitxer, QStringLiteral("celda con un texto compartido inexistente"));
                valor = cadenes.at(index);
            } else if (tipus.isEmpty() || tipus == u"n") {
                bool ok = false;
                const double numero = valor.toDouble(&ok);
                if (ok)
                    valor = textNumero(numero);
            }
            fulla.PosaCella(fila, columna, valor);
        }
    }
    comprovaXml(xml, parFitxer, nom);
    return fulla;
}

}  // namespace

QString tM72FullaLlegida::Cella(int parFila, int parColumna) const
{
    const auto it = fCelles.find({parFila, parColumna});
    return it == fCelles.end() ? QString() : it->second;
}

void tM72FullaLlegida::PosaCella(int parFila, int parColumna, const QString& parText)
{
    if (parFila < 0 || parColumna < 0)
        return;
    if (!parText.isEmpty())
        fCelles[{parFila, parColumna}] = parText;
    fFiles = std::max(fFiles, parFila + 1);
    fColumnes = std::max(fColumnes, parColumna + 1);
}

tM72FullaLlegida LlegeixPrimeraFulla(const QString& parFitxer)
{
    if (!QFile::exists(parFitxer))
        throw errorFitxer(parFitxer, QStringLiteral("el fichero no existe"));
    if (parFitxer.endsWith(QLatin1String(".xlsx"), Qt::CaseInsensitive))
        return llegeixXlsx(parFitxer);
    if (parFitxer.endsWith(QLatin1String(".xls"), Qt::CaseInsensitive))
        return llegeixXls(parFitxer);
    throw errorFitxer(parFitxer, QStringLiteral("solo se leen libros .xls y .xlsx"));
}
