#include "CopiaSeguretatFormat.h"

#include "CodePages.h"
#include "DbValues.h"
#include "DbMetadata.h"
#include "M72.Controls.Idioma.h"
#include "M72.GLOB.h"
#include "Money.h"
#include "PasswordHash.h"

#include <QFile>
#include <QHash>
#include <QRegularExpression>

#include <charconv>
#include <cstring>

namespace {

const char* const cClauDefecte =
    "Wq3;pXv8 Tn2]Rb6[MHze5Ybcuo :\u00BF58304mz4petur,qvbyt{mc615'8mwz7g6251qwtyhu.vbmpoe712653HPLOQzq645231xvR4m";

QString& ClauConfigurada()
{
    static QString clau = QString::fromUtf8(cClauDefecte);
    return clau;
}

struct tProgramaFamilia {
    const char* Codi;
    const char* Producte;
};
const tProgramaFamilia cFamilia[] = {{"LG", "LEDGA7"}, {"KV", "KORVA7"}, {"LM", "LUMIA7"},
                                     {"TX", "TAXORA7"}, {"PY", "SALARO7"}, {"VQ", "BORKA7"}};

// Spanish wording of the texts, for a run without the program's text library.
const QHash<int, const char*>& TextosEspanyol()
{
    static const QHash<int, const char*> textos{
        {3309, "No se ha podido escribir la copia de seguridad."},
        {3313, "No se puede crear el archivo de copia de seguridad %1."},
        {3314, "No se puede abrir la empresa %1 del ejercicio %2 (%3)."},
        {3317, "Copiando empresa %1 de %2 del %3"},
        {3326, "Copiando imágenes y anexos"},
        {3327, "Copiando textos de correspondencia"},
        {3328, "Copiando formatos de documentos"},
        {3329, "Copiando usuarios y accesos"},
        {3363, "La contraseña no es correcta."},
        {3371, "Imágenes y anexos"},
        {3379, "Textos de correspondencia"},
        {3380, "Correspondencia"},
        {3400, "Formatos de documentos"},
        {3401, "Usuarios y niveles de acceso"},
        {3374, "Recuperando empresa %1 de %2 del %3"},
        {3402, "Recuperando datos comunes"},
        {3376, "No se puede sustituir la empresa %1 del ejercicio %2."},
        {3377, "No se puede poner en su lugar la empresa recuperada."},
        {3378, "No se puede crear la base de datos temporal de la empresa %1."},
        {46390, "El archivo %1 no es una copia de seguridad válida o está dañado."},
        {46391, "La copia de seguridad %1 contiene la tabla %2, que el programa no define."},
        {46393, "La copia de seguridad es de una versión de datos que el programa no puede recuperar."},
        {46392, "La copia de seguridad contiene un nombre de tabla o de campo no válido: %1."},
        {46395, "La copia de seguridad contiene un registro de más de %1 MB: no se puede recuperar."},
        {46394, "La copia de seguridad %1 está dañada: su parte %2 dice ocupar %3 bytes, más de lo que puede contener "
                "el archivo."},
    };
    return textos;
}

void EscriuPrimerByte(const QString& parFitxer, char parByte)
{
    QFile fitxer(parFitxer);
    if (!fitxer.open(QIODevice::ReadWrite) || !fitxer.seek(0) || fitxer.write(&parByte, 1) != 1)
        throw EM72CopiaSeguretat(QStringLiteral("No se puede escribir en el archivo ") + parFitxer);
}

QByteArray Ansi(const QString& parText)
{
    // Windows-1252 is ISO-8859-1 but for 0x80 to 0x9F: other texts of Latin-1 take no converter.
    for (const QChar c : parText)
        if (c.unicode() > 0xFF || (c.unicode() >= 0x80 && c.unicode() <= 0x9F))
            return CodificaCodePageSubstituint(parText, CodePage::Windows1252);
    return parText.toLatin1();
}

QByteArray EntreCometes(const QByteArray& parBytes)
{
    QByteArray text = parBytes;
    text.replace('"', "\"\"");
    return '"' + text + '"';
}

bool EsTipus(const QString& parTipus, std::initializer_list<const char*> parNoms)
{
    for (const char* nom : parNoms)
        if (parTipus == QLatin1String(nom))
            return true;
    return false;
}

QString TextSenseBlancs(const QByteArray& parBrut)
{
    return QString::fromLatin1(parBrut).remove(u' ');
}

// Windows-1252 is ISO-8859-1 but for the bytes 0x80 to 0x9F: a text without them (and without
// those characters) converts without the converter, byte for byte.
bool SenseBytesC1(const char* parDades, qsizetype parMida)
{
    for (qsizetype i = 0; i < parMida; ++i) {
        const auto c = static_cast<unsigned char>(parDades[i]);
        if (c >= 0x80 && c <= 0x9F)
            return false;
    }
    return true;
}

QString TextAnsi(const char* parDades, qsizetype parMida)
{
    if (SenseBytesC1(parDades, parMida))
        return QString::fromLatin1(parDades, parMida);
    return DescodificaCodePage(QByteArray(parDades, parMida), CodePage::Windows1252);
}

// Appends the bytes between quotes, a quote doubled, as EntreCometes.
void AfegeixBytesEntreCometes(tM72BufferDadesCopia& parDesti, const char* parDades, qsizetype parMida)
{
    char* desti = parDesti.Reserva(2 * parMida + 2);
    *desti++ = '"';
    const char* const fi = parDades + parMida;
    for (const char* tros = parDades; tros < fi;) {
        const auto* cometa = static_cast<const char*>(std::memchr(tros, '"', size_t(fi - tros)));
        const char* const final = cometa ? cometa + 1 : fi;
        std::memcpy(desti, tros, size_t(final - tros));
        desti += final - tros;
        if (cometa)
            *desti++ = '"';
        tros = final;
    }
    *desti++ = '"';
    parDesti.Avanca(desti);
}

// Appends the text's Windows-1252 bytes between quotes, a quote doubled, as EntreCometes(Ansi()).
void AfegeixTextEntreCometes(tM72BufferDadesCopia& parDesti, const QString& parText)
{
    const qsizetype mida = parText.size();
    char* desti = parDesti.Reserva(2 * mida + 2);
    *desti++ = '"';
    const QChar* const text = parText.constData();
    for (qsizetype i = 0; i < mida; ++i) {
        const char16_t u = text[i].unicode();
        if (u > 0xFF || (u >= 0x80 && u <= 0x9F)) {
            // Nothing counts yet of what was written: the converter writes it all again.
            const QByteArray ansi = Ansi(parText);
            AfegeixBytesEntreCometes(parDesti, ansi.constData(), ansi.size());
            return;
        }
        if (u == '"')
            *desti++ = '"';
        *desti++ = char(u);
    }
    *desti++ = '"';
    parDesti.Avanca(desti);
}

template <typename tEnter>
void AfegeixNombre(tM72BufferDadesCopia& parDesti, tEnter parValor)
{
    constexpr qsizetype cXifres = 24;
    char* const desti = parDesti.Reserva(cXifres);
    parDesti.Avanca(std::to_chars(desti, desti + cXifres, parValor).ptr);
}

char* EscriuXifres(char* parDesti, unsigned parValor, int parXifres)
{
    for (int i = parXifres - 1; i >= 0; --i) {
        parDesti[i] = char('0' + parValor % 10);
        parValor /= 10;
    }
    return parDesti + parXifres;
}

// A date as "yyyyMMdd" for the years that take four digits; false for any other (the generic
// formatting writes those). The day number is turned into its Gregorian year, month and day
// here (the proleptic calendar QDate keeps, whose years from 1 on are the astronomical ones)
// instead of by the calendar's generic conversion, value after value.
bool AfegeixData(tM72BufferDadesCopia& parDesti, const QDate& parData)
{
    if (!parData.isValid())
        return false;
    constexpr qint64 cDia1970 = 2440588;  // the Julian day of 1970-01-01
    const qint64 dies = parData.toJulianDay() - cDia1970 + 719468;
    const qint64 era = (dies >= 0 ? dies : dies - 146096) / 146097;
    const qint64 diaEra = dies - era * 146097;
    const qint64 anyEra = (diaEra - diaEra / 1460 + diaEra / 36524 - diaEra / 146096) / 365;
    const qint64 diaAny = diaEra - (365 * anyEra + anyEra / 4 - anyEra / 100);
    const qint64 mesMarc = (5 * diaAny + 2) / 153;
    const unsigned dia = unsigned(diaAny - (153 * mesMarc + 2) / 5 + 1);
    const unsigned mes = unsigned(mesMarc < 10 ? mesMarc + 3 : mesMarc - 9);
    const qint64 any = anyEra + era * 400 + (mes <= 2 ? 1 : 0);
    if (any < 1 || any > 9999)
        return false;
    char* desti = parDesti.Reserva(8);
    desti = EscriuXifres(desti, unsigned(any), 4);
    desti = EscriuXifres(desti, mes, 2);
    parDesti.Avanca(EscriuXifres(desti, dia, 2));
    return true;
}

// A valid time as "HHmmss".
void AfegeixHora(tM72BufferDadesCopia& parDesti, const QTime& parHora)
{
    const unsigned segons = unsigned(parHora.msecsSinceStartOfDay() / 1000);
    char* desti = parDesti.Reserva(6);
    desti = EscriuXifres(desti, segons / 3600, 2);
    desti = EscriuXifres(desti, segons / 60 % 60, 2);
    parDesti.Avanca(EscriuXifres(desti, segons % 60, 2));
}

// An amount as Money::toString('.') writes it: the whole part, and the decimals without their
// trailing zeros.
void AfegeixImport(tM72BufferDadesCopia& parDesti, const Money& parImport)
{
    const qint64 unitats = parImport.units();
    quint64 magnitud = unitats < 0 ? quint64(0) - quint64(unitats) : quint64(unitats);
    if (unitats < 0)
        parDesti.Afegeix('-');
    AfegeixNombre(parDesti, magnitud / quint64(Money::UnitsPerWhole));
    quint64 decimals = magnitud % quint64(Money::UnitsPerWhole);
    if (decimals == 0)
        return;
    int xifres = 4;
    while (decimals % 10 == 0) {
        decimals /= 10;
        --xifres;
    }
    char* desti = parDesti.Reserva(5);
    *desti++ = '.';
    parDesti.Avanca(EscriuXifres(desti, unsigned(decimals), xifres));
}

bool SonXifres(const char* parDades, qsizetype parMida)
{
    for (qsizetype i = 0; i < parMida; ++i)
        if (parDades[i] < '0' || parDades[i] > '9')
            return false;
    return true;
}

int Xifres(const char* parDades, int parMida)
{
    int valor = 0;
    for (int i = 0; i < parMida; ++i)
        valor = valor * 10 + (parDades[i] - '0');
    return valor;
}

// A whole number of at most 18 digits with its sign, as toLongLong reads it.
std::optional<qint64> EnterSimple(const char* parDades, qsizetype parMida)
{
    qsizetype i = 0;
    const bool negatiu = parMida > 0 && parDades[0] == '-';
    if (parMida > 0 && (parDades[0] == '-' || parDades[0] == '+'))
        ++i;
    if (parMida - i < 1 || parMida - i > 18 || !SonXifres(parDades + i, parMida - i))
        return std::nullopt;
    qint64 valor = 0;
    for (; i < parMida; ++i)
        valor = valor * 10 + (parDades[i] - '0');
    return negatiu ? -valor : valor;
}

// An amount "-ddd.dddd" (at most 14 whole digits and 4 decimals), as Money reads it.
std::optional<Money> ImportSimple(const char* parDades, qsizetype parMida)
{
    const char* punt = static_cast<const char*>(std::memchr(parDades, '.', size_t(parMida)));
    const qsizetype enters = punt ? punt - parDades : parMida;
    const qsizetype decimals = punt ? parMida - enters - 1 : 0;
    const bool negatiu = parMida > 0 && parDades[0] == '-';
    const qsizetype signe = negatiu ? 1 : 0;
    if (enters - signe < 1 || enters - signe > 14 || (punt && (decimals < 1 || decimals > 4))
        || !SonXifres(parDades + signe, enters - signe) || (punt && !SonXifres(punt + 1, decimals)))
        return std::nullopt;
    qint64 unitats = 0;
    for (qsizetype i = signe; i < enters; ++i)
        unitats = unitats * 10 + (parDades[i] - '0');
    qint64 fraccio = 0;
    for (qsizetype i = 0; i < 4; ++i)
        fraccio = fraccio * 10 + (i < decimals ? punt[1 + i] - '0' : 0);
    unitats = unitats * Money::UnitsPerWhole + fraccio;
    return Money::fromUnits(negatiu ? -unitats : unitats);
}

}  // namespace

QString DonaMarcaTipusCopia(int parTipus)
{
    static const char* const marques[] = {"@I@40@", "@T@40@", "@D@40@", "@U@40@", "@C@40@", "@O@40@"};
    if (parTipus >= 1 && parTipus <= 6)
        return QLatin1String(marques[parTipus - 1]);
    return QStringLiteral("@@@40@");
}

QStringList CodisProgramesFamilia()
{
    QStringList codis;
    for (const auto& programa : cFamilia)
        codis << QLatin1String(programa.Codi);
    return codis;
}

QString NomProducteFamilia(const QString& parPrograma2)
{
    for (const auto& programa : cFamilia)
        if (parPrograma2 == QLatin1String(programa.Codi))
            return QLatin1String(programa.Producte);
    return QString();
}

QString BaseNomCopia(tM72TipusCopiaSeguretat parTipus, const QString& parPrograma2, const QString& parExercici,
                     const QString& parEmpresa)
{
    switch (parTipus) {
    case tcsCopiaSeguretat_Imatges: return parPrograma2 + QStringLiteral("_IMAG_ANEX");
    case tcsCopiaSeguretat_Textos: return QStringLiteral("M72_TEXT_COR");
    case tcsCopiaSeguretat_Informes: return parPrograma2 + QStringLiteral("_FMTDOCIFR");
    case tcsCopiaSeguretat_Terminals: return parPrograma2 + QStringLiteral("_USU_ACCES");
    default:
        return parPrograma2 + u'_' + parExercici.rightJustified(4, u'0') + u'_' + parEmpresa.rightJustified(4, u'0');
    }
}

QString NomFitxerCopia(const QString& parBase, const QDateTime& parMoment, bool parCorreu)
{
    return parBase + u'_' + parMoment.toString(QStringLiteral("yyyyMMdd_HHmmss"))
           + (parCorreu ? QStringLiteral(".ZQ9") : QStringLiteral(".ZIP"));
}

tM72TipusCopiaSeguretat TipusCopiaPerNom(const QString& parNomFitxer, const QString& parPrograma2)
{
    const QString inici = parNomFitxer.left(13);
    if (inici == parPrograma2 + QStringLiteral("_IMAG_ANEX_"))
        return tcsCopiaSeguretat_Imatges;
    if (inici == QLatin1String("M72_TEXT_COR_"))
        return tcsCopiaSeguretat_Textos;
    if (parNomFitxer.mid(2, 11) == QLatin1String("_USU_ACCES_"))
        return tcsCopiaSeguretat_Terminals;
    if (inici == parPrograma2 + QStringLiteral("_FMTDOCIFR_"))
        return tcsCopiaSeguretat_Informes;
    return tcsCopiaSeguretat;
}

QString TipusCopiaDeTipusBD(const QString& parTipusBD)
{
    const QString tipus = parTipusBD.trimmed().toLower();
    if (tipus == QLatin1String("varchar"))
        return QStringLiteral("char");
    if (tipus == QLatin1String("integer") || tipus == QLatin1String("smallint"))
        return QStringLiteral("int");
    if (tipus == QLatin1String("decimal"))
        return QStringLiteral("numeric");
    // MariaDB keeps the program's text memos as LONGTEXT.
    if (tipus.startsWith(QLatin1String("blob")) || tipus == QLatin1String("longblob")
        || tipus.endsWith(QLatin1String("text")))
        return QStringLiteral("memo");
    return tipus;
}

bool EsTaulaDetallSII(const QString& parTaula)
{
    const QString resta = parTaula.toUpper().mid(2);
    return EsTipus(resta, {"SIIAA", "SIIAB", "SIIAC", "SIIBA", "SIIBB"});
}

bool EsTaulaCapcaleraSII(const QString& parTaula)
{
    const QString resta = parTaula.toUpper().mid(2);
    return resta == QLatin1String("SIIA") || resta == QLatin1String("SIIB");
}

bool EsColumnaAutoinc(const QString& parTaula, const QString& parColumna)
{
    if (parColumna.size() != 4 || parColumna.mid(1).toUpper() != QLatin1String("_ID"))
        return false;
    return parTaula.toUpper() != QLatin1String("KVBLQ") && !EsTaulaDetallSII(parTaula);
}

QString LiniaEstructura(const tM72CampCopia& parCamp)
{
    const QString defecte = parCamp.Clau.isEmpty() && !parCamp.Default.isEmpty()
                                ? QStringLiteral("DEFAULT ") + parCamp.Default
                                : QString();
    return QStringList{parCamp.Nom, parCamp.Tipus, QString::number(parCamp.Longitud),
                       QString::number(parCamp.Decimals), parCamp.NotNull ? QStringLiteral("NOT NULL") : QString(),
                       parCamp.Clau, defecte}
        .join(u',');
}

tM72CampCopia LlegeixLiniaEstructura(const QString& parLinia)
{
    const QStringList items = parLinia.split(u',');
    if (items.size() < 6)
        throw EM72CopiaSeguretat(TextCopia(46390).arg(parLinia));
    tM72CampCopia camp;
    camp.Nom = items.at(0).trimmed().toUpper();
    if (!DbIsIdentifier(camp.Nom))
        throw EM72CopiaSeguretat(TextCopia(46392).arg(camp.Nom));
    camp.Tipus = items.at(1).trimmed().toLower();
    if (!EsTipus(camp.Tipus, {"char", "int", "bigint", "numeric", "memo", "date", "time", "timestamp", "datetime"}))
        throw EM72CopiaSeguretat(camp.Nom + QStringLiteral(" Tipo de campo desconocido :") + camp.Tipus);
    camp.Longitud = items.at(2).trimmed().toInt();
    camp.Decimals = items.at(3).trimmed().toInt();
    camp.NotNull = !items.at(4).trimmed().isEmpty();
    const QString clau = items.at(5).trimmed().toUpper();
    if (clau == QLatin1String("KEY") || clau == QLatin1String("AUTOINC"))
        camp.Clau = clau;
    // A default may hold commas: the rest of the line is the default.
    QString defecte = items.mid(6).join(u',').trimmed();
    if (defecte.startsWith(QLatin1String("DEFAULT"), Qt::CaseInsensitive))
        defecte = defecte.mid(7).trimmed();
    camp.Default = defecte;
    return camp;
}

QList<tM72CampCopia> LlegeixEstructura(const QByteArray& parDef)
{
    QList<tM72CampCopia> camps;
    const QString text = DescodificaCodePage(parDef, CodePage::Windows1252);
    for (const QString& linia : text.split(QRegularExpression(QStringLiteral("[\r\n]+")), Qt::SkipEmptyParts))
        camps << LlegeixLiniaEstructura(linia);
    return camps;
}

QByteArray CodificaCampCopia(const QVariant& parValor, const QString& parTipus)
{
    const bool suportat = EsTipus(parTipus, {"char", "int", "bigint", "numeric", "memo", "date", "time",
                                              "timestamp", "datetime"});
    if (!suportat)
        throw EM72CopiaSeguretat(QStringLiteral("Tipo no soportado : ") + parTipus);
    if (!parValor.isValid() || parValor.isNull())
        return QByteArrayLiteral("NUL");
    if (parTipus == QLatin1String("char")) {
        const QString text = parValor.toString();
        return text.isEmpty() ? QByteArray() : EntreCometes(Ansi(text));
    }
    if (parTipus == QLatin1String("int") || parTipus == QLatin1String("bigint")) {
        const qint64 valor = IsMoney(parValor) ? parValor.value<Money>().units() / Money::UnitsPerWhole
                                               : parValor.toLongLong();
        return valor == 0 ? QByteArray() : QByteArray::number(valor);
    }
    if (parTipus == QLatin1String("numeric")) {
        const Money valor = Money::fromVariant(parValor);
        return valor.isZero() ? QByteArray() : valor.toString(u'.').toLatin1();
    }
    if (parTipus == QLatin1String("memo")) {
        if (parValor.typeId() == QMetaType::QByteArray)
            return EntreCometes(parValor.toByteArray());
        return EntreCometes(Ansi(parValor.toString()));
    }
    if (parTipus == QLatin1String("date")) {
        const QDate data = parValor.typeId() == QMetaType::QDateTime ? parValor.toDateTime().date() : parValor.toDate();
        return data.toString(QStringLiteral("yyyyMMdd")).toLatin1();
    }
    if (parTipus == QLatin1String("time"))
        return parValor.toTime().toString(QStringLiteral("HHmmss")).toLatin1();
    const QDateTime moment = parValor.toDateTime();
    return moment.toString(QStringLiteral("yyyyMMddHHmmss")).toLatin1();
}

tM72ClasseCampCopia ClasseCampCopia(const QString& parTipus, int parDecimals)
{
    if (parTipus == QLatin1String("char"))
        return tM72ClasseCampCopia::Caracter;
    if (parTipus == QLatin1String("memo"))
        return tM72ClasseCampCopia::Memo;
    if (parTipus == QLatin1String("int") || parTipus == QLatin1String("bigint"))
        return tM72ClasseCampCopia::Enter;
    if (parTipus == QLatin1String("numeric"))
        return parDecimals == 0 ? tM72ClasseCampCopia::NumericEnter : tM72ClasseCampCopia::Decimal;
    if (parTipus == QLatin1String("date"))
        return tM72ClasseCampCopia::Data;
    if (parTipus == QLatin1String("time"))
        return tM72ClasseCampCopia::Hora;
    if (parTipus == QLatin1String("timestamp") || parTipus == QLatin1String("datetime"))
        return tM72ClasseCampCopia::Moment;
    return tM72ClasseCampCopia::NoSuportat;
}

void tM72BufferDadesCopia::Creix(qsizetype parMida)
{
    const qsizetype capacitat = qMax(qMax<qsizetype>(fCapacitat * 2, 256), fMida + parMida);
    auto dades = std::make_unique<char[]>(size_t(capacitat));
    if (fMida > 0)
        std::memcpy(dades.get(), fDades.get(), size_t(fMida));
    fDades = std::move(dades);
    fCapacitat = capacitat;
}

void AfegeixCampCopia(tM72BufferDadesCopia& parDesti, const QVariant& parValor, tM72ClasseCampCopia parClasse,
                      const QString& parTipus)
{
    if (parClasse == tM72ClasseCampCopia::NoSuportat)
        throw EM72CopiaSeguretat(QStringLiteral("Tipo no soportado : ") + parTipus);
    // An invalid variant is null too.
    if (parValor.isNull()) {
        parDesti.Afegeix("NUL", 3);
        return;
    }
    const QMetaType tipus = parValor.metaType();
    const void* const valor = parValor.constData();
    switch (parClasse) {
    case tM72ClasseCampCopia::Caracter:
        if (tipus == QMetaType::fromType<QString>()) {
            const QString& text = *static_cast<const QString*>(valor);
            if (!text.isEmpty())
                AfegeixTextEntreCometes(parDesti, text);
            return;
        }
        break;
    case tM72ClasseCampCopia::Memo:
    case tM72ClasseCampCopia::MemoBinari:
        if (tipus == QMetaType::fromType<QString>()) {
            AfegeixTextEntreCometes(parDesti, *static_cast<const QString*>(valor));
            return;
        }
        if (tipus == QMetaType::fromType<QByteArray>()) {
            const QByteArray& bytes = *static_cast<const QByteArray*>(valor);
            AfegeixBytesEntreCometes(parDesti, bytes.constData(), bytes.size());
            return;
        }
        break;
    case tM72ClasseCampCopia::Enter:
        if (tipus == QMetaType::fromType<qlonglong>() || tipus == QMetaType::fromType<int>()) {
            const qint64 enter = tipus == QMetaType::fromType<int>() ? *static_cast<const int*>(valor)
                                                                     : *static_cast<const qlonglong*>(valor);
            if (enter != 0)
                AfegeixNombre(parDesti, enter);
            return;
        }
        break;
    case tM72ClasseCampCopia::NumericEnter:
    case tM72ClasseCampCopia::Decimal: {
        const Money import =
            tipus == QMetaType::fromType<Money>() ? *static_cast<const Money*>(valor) : Money::fromVariant(parValor);
        if (!import.isZero())
            AfegeixImport(parDesti, import);
        return;
    }
    case tM72ClasseCampCopia::Data:
        if (tipus == QMetaType::fromType<QDate>() && AfegeixData(parDesti, *static_cast<const QDate*>(valor)))
            return;
        break;
    case tM72ClasseCampCopia::Hora:
        if (tipus == QMetaType::fromType<QTime>() && static_cast<const QTime*>(valor)->isValid()) {
            AfegeixHora(parDesti, *static_cast<const QTime*>(valor));
            return;
        }
        break;
    case tM72ClasseCampCopia::Moment:
        if (tipus == QMetaType::fromType<QDateTime>()) {
            const QDateTime& moment = *static_cast<const QDateTime*>(valor);
            const qsizetype abans = parDesti.Mida();
            if (moment.isValid() && AfegeixData(parDesti, moment.date())) {
                AfegeixHora(parDesti, moment.time());
                return;
            }
            parDesti.Avanca(parDesti.Dades() + abans);
        }
        break;
    case tM72ClasseCampCopia::NoSuportat: break;
    }
    // Any other kind of value: the general conversions.
    const QByteArray text = CodificaCampCopia(parValor, parTipus);
    parDesti.Afegeix(text.constData(), text.size());
}

void AfegeixTextLatin1CampCopia(tM72BufferDadesCopia& parDesti, const char* parDades, qsizetype parMida)
{
    if (parMida == 0)
        return;
    if (!SenseBytesC1(parDades, parMida)) {
        AfegeixTextEntreCometes(parDesti, QString::fromLatin1(parDades, parMida));
        return;
    }
    AfegeixBytesEntreCometes(parDesti, parDades, parMida);
}

bool tM72LectorDadesCopia::SeguentFila(QList<QVariant>& parValors)
{
    Fila fila;
    parValors.clear();
    if (!SeguentFila(fila))
        return false;
    parValors.reserve(fila.Valors.size());
    for (const Fila::Valor& valor : std::as_const(fila.Valors))
        parValors << (valor.Nul ? QVariant() : QVariant(fila.Bytes.mid(valor.Inici, valor.Mida)));
    return true;
}

bool tM72LectorDadesCopia::SeguentFila(Fila& parFila)
{
    for (;;) {
        const qsizetype inici = fPos;
        bool sencera = false;
        const bool fila = FilaDelBuffer(parFila, sencera);
        // A row that ran to the buffer's end may go on in the bytes still to come.
        if (fFi || (fila && sencera))
            return fila;
        fPos = inici;
        Omple();
    }
}

void tM72LectorDadesCopia::Omple()
{
    fDades.remove(0, fPos);
    fBase += fPos;
    fPos = 0;
    // A row is held whole until it ends: one that never ends (a member inflating to gigabytes of
    // one value) is refused once it passes what any row of ours can hold.
    if (fDades.size() > cMaximBytesFila)
        throw EM72CopiaSeguretat(TextCopia(46395).arg(cMaximBytesFila >> 20));
    // As much again as the buffer holds, up to 16 MB: a long row is read again a few times,
    // not once a piece.
    const qsizetype tros = qBound<qsizetype>(qsizetype(1) << 16, fDades.size(), qsizetype(1) << 24);
    const qsizetype abans = fDades.size();
    fDades.resize(abans + tros);
    const qint64 llegits = fFont(fDades.data() + abans, tros);
    fDades.resize(abans + qsizetype(qMax<qint64>(llegits, 0)));
    if (llegits <= 0)
        fFi = true;
}

bool tM72LectorDadesCopia::FilaDelBuffer(Fila& parFila, bool& parSencera)
{
    parSencera = false;
    parFila.Bytes.clear();
    parFila.Valors.clear();
    const char* const dades = fDades.constData();
    const qsizetype mida = fDades.size();
    const auto esFiFila = [](char c) { return c == '\r' || c == '\n' || c == 26; };
    // Characters that end a run of plain ones: a quote, a separator, a row end, a blank.
    const auto esEspecial = [&](char c) { return c == '"' || c == ',' || c == ' ' || esFiFila(c); };
    while (fPos < mida && (esFiFila(dades[fPos]) || dades[fPos] == ' '))
        ++fPos;
    if (fPos >= mida)
        return false;
    for (;;) {
        const qsizetype inici = parFila.Bytes.size();
        bool citat = false;
        bool fiFila = false;
        while (fPos < mida) {
            const char c = dades[fPos];
            if (c == '"') {
                citat = true;
                ++fPos;
                while (fPos < mida) {
                    const void* cometa = std::memchr(dades + fPos, '"', size_t(mida - fPos));
                    const qsizetype fi = cometa ? static_cast<const char*>(cometa) - dades : mida;
                    parFila.Bytes.append(dades + fPos, fi - fPos);
                    fPos = fi;
                    if (fPos >= mida)
                        break;
                    ++fPos;
                    if (fPos < mida && dades[fPos] == '"') {
                        parFila.Bytes.append('"');
                        ++fPos;
                        continue;
                    }
                    break;
                }
                continue;
            }
            if (!esEspecial(c)) {
                qsizetype fi = fPos + 1;
                while (fi < mida && !esEspecial(dades[fi]))
                    ++fi;
                parFila.Bytes.append(dades + fPos, fi - fPos);
                fPos = fi;
                continue;
            }
            ++fPos;
            if (c == ',')
                break;
            if (esFiFila(c)) {
                fiFila = true;
                break;
            }
        }
        const qsizetype llargada = parFila.Bytes.size() - inici;
        const bool nul = !citat && llargada == 3 && std::memcmp(parFila.Bytes.constData() + inici, "NUL", 3) == 0;
        parFila.Valors.append({inici, llargada, nul});
        if (fiFila || fPos >= mida) {
            parSencera = fiFila;
            return true;
        }
    }
}

QVariant DescodificaCampCopia(const QVariant& parBrut, const tM72CampCopia& parCamp)
{
    if (!parBrut.isValid())
        return QVariant();
    const QByteArray brut = parBrut.toByteArray();
    const QString& tipus = parCamp.Tipus;
    const auto refusa = [&]() {
        return EM72CopiaSeguretat(QStringLiteral("Valor no válido en el campo %1: %2")
                                      .arg(parCamp.Nom, QString::fromLatin1(brut.left(40))));
    };
    if (tipus == QLatin1String("char"))
        return DescodificaCodePage(brut, CodePage::Windows1252);
    if (tipus == QLatin1String("memo"))
        return DescodificaCodePage(brut, CodePage::Windows1252);
    const QString text = TextSenseBlancs(brut);
    if (tipus == QLatin1String("int") || tipus == QLatin1String("bigint")
        || (tipus == QLatin1String("numeric") && parCamp.Decimals == 0)) {
        if (text.isEmpty())
            return QVariant(qint64(0));
        bool ok = false;
        const qint64 valor = text.toLongLong(&ok);
        if (!ok)
            throw refusa();
        return QVariant(valor);
    }
    if (tipus == QLatin1String("numeric")) {
        if (text.isEmpty())
            return Money().toVariant();
        const auto valor = Money::tryFromString(text, u'.');
        if (!valor)
            throw refusa();
        return valor->toVariant();
    }
    if (tipus == QLatin1String("date")) {
        const QDate data = QDate::fromString(text.left(8), QStringLiteral("yyyyMMdd"));
        if (!data.isValid())
            throw refusa();
        return data;
    }
    if (tipus == QLatin1String("time")) {
        const QTime hora = QTime::fromString(text.left(6), QStringLiteral("HHmmss"));
        if (!hora.isValid())
            throw refusa();
        return hora;
    }
    const QDate data = QDate::fromString(text.left(8), QStringLiteral("yyyyMMdd"));
    QTime hora = QTime::fromString(text.mid(8, 6), QStringLiteral("HHmmss"));
    if (!data.isValid())
        throw refusa();
    return QDateTime(data, hora.isValid() ? hora : QTime(0, 0));
}

QVariant DescodificaCampCopia(const char* parDades, qsizetype parMida, const tM72CampCopia& parCamp,
                              tM72ClasseCampCopia parClasse)
{
    if (parClasse == tM72ClasseCampCopia::MemoBinari)
        return QByteArray(parDades, parMida);
    if (parClasse == tM72ClasseCampCopia::Caracter || parClasse == tM72ClasseCampCopia::Memo) {
        if (parMida == 0) {
            static const QString buit = DescodificaCodePage(QByteArray(), CodePage::Windows1252);
            return buit;
        }
        return TextAnsi(parDades, parMida);
    }
    // Blanks are dropped from numbers and dates: a value with them takes the general way.
    if (!std::memchr(parDades, ' ', size_t(parMida))) {
        switch (parClasse) {
        case tM72ClasseCampCopia::Enter:
        case tM72ClasseCampCopia::NumericEnter:
            if (parMida == 0)
                return QVariant(qint64(0));
            if (const auto valor = EnterSimple(parDades, parMida))
                return QVariant(*valor);
            break;
        case tM72ClasseCampCopia::Decimal:
            if (parMida == 0)
                return Money().toVariant();
            if (const auto valor = ImportSimple(parDades, parMida))
                return valor->toVariant();
            break;
        case tM72ClasseCampCopia::Data:
            if (parMida >= 8 && SonXifres(parDades, 8)) {
                const QDate data(Xifres(parDades, 4), Xifres(parDades + 4, 2), Xifres(parDades + 6, 2));
                if (data.isValid())
                    return data;
            }
            break;
        case tM72ClasseCampCopia::Hora:
            if (parMida >= 6 && SonXifres(parDades, 6)) {
                const QTime hora(Xifres(parDades, 2), Xifres(parDades + 2, 2), Xifres(parDades + 4, 2));
                if (hora.isValid())
                    return hora;
            }
            break;
        case tM72ClasseCampCopia::Moment:
            if ((parMida == 8 || parMida >= 14) && SonXifres(parDades, parMida == 8 ? 8 : 14)) {
                const QDate data(Xifres(parDades, 4), Xifres(parDades + 4, 2), Xifres(parDades + 6, 2));
                QTime hora;
                if (parMida >= 14)
                    hora = QTime(Xifres(parDades + 8, 2), Xifres(parDades + 10, 2), Xifres(parDades + 12, 2));
                if (data.isValid())
                    return QDateTime(data, hora.isValid() ? hora : QTime(0, 0));
            }
            break;
        default: break;
        }
    }
    return DescodificaCampCopia(QVariant(QByteArray(parDades, parMida)), parCamp);
}

QByteArray TextResumCopia(const QList<QPair<QString, QString>>& parValors, const QString& parClau)
{
    QByteArray text;
    for (const auto& [clau, valor] : parValors) {
        QString net = valor;
        net.remove(u'=');
        text += Ansi(clau + u'=' + net) + "\r\n";
    }
    if (!parClau.trimmed().isEmpty())
        text += Ansi(QStringLiteral("ClaveHash=") + DonaHashClauUsuari(parClau.trimmed()));
    return text;
}

QMap<QString, QString> LlegeixResumCopia(const QByteArray& parText)
{
    QMap<QString, QString> valors;
    const QString text = DescodificaCodePage(parText, CodePage::Windows1252);
    for (const QString& linia : text.split(QRegularExpression(QStringLiteral("[\r\n]+")), Qt::SkipEmptyParts)) {
        if (linia.trimmed().isEmpty())
            continue;
        const QStringList parts = linia.split(u'=');
        valors.insert(parts.at(0).trimmed().toUpper(), parts.value(1));
    }
    return valors;
}

bool CopiaTeClau(const QMap<QString, QString>& parResum)
{
    return !parResum.value(QStringLiteral("CLAVEHASH")).trimmed().isEmpty()
           || !parResum.value(QStringLiteral("CLAVE")).trimmed().isEmpty();
}

bool ClauCopiaCorrecta(const QMap<QString, QString>& parResum, const QString& parClau)
{
    const QString hash = parResum.value(QStringLiteral("CLAVEHASH")).trimmed();
    if (!hash.isEmpty())
        return ComprovaClauUsuari(hash, parClau.trimmed()) == tM72ComprovacioClau::Correcta;
    const QString clau = parResum.value(QStringLiteral("CLAVE")).trimmed();
    return clau.isEmpty() || clau == parClau;
}

QByteArray ClauArxiuCopia()
{
    return CodificaCodePage(ClauConfigurada(), CodePage::Windows1252);
}

void PosaClauArxiuCopia(const QString& parClau)
{
    ClauConfigurada() = parClau;
}

void EsborraSignaturaZip(const QString& parFitxer)
{
    EscriuPrimerByte(parFitxer, '\0');
}

void RestauraSignaturaZip(const QString& parFitxer)
{
    EscriuPrimerByte(parFitxer, 'P');
}

QString TextCopia(int parNumero)
{
    tM72GLOB* glob = GLOB();
    if (glob && glob->Idioma && glob->Idioma->Obert()) {
        const QString text = glob->Idioma->LlegeixText(parNumero);
        if (!text.isEmpty())
            return text;
    }
    return QString::fromUtf8(TextosEspanyol().value(parNumero, ""));
}
