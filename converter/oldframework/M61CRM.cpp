/*
 * Works out which branch this installation is and hands out CRM row numbers inside that branch's
 * block. The definition file is tried first, for a tagged line and then for a table line; a branch
 * found there is also written to the branch file if none exists yet. Without such a line, the
 * branch file decides, and 0 stands for anything unreadable. The result is kept in SucursalCRM,
 * which the numbering reads through DonaSucursalCRM.
 */
#include "M61CRM.h"

#include "DataServer.h"
#include "M61TAULA.h"
#include "M61VGLOB.h"
#include "OldUtilities.h"

#include <QDateTime>
#include <QDomDocument>
#include <QFile>

qint32 SucursalCRM = -1;
quint8 ClauFitxersCMU = 0xA5;

namespace {

const QString kFitxerSucursal = QStringLiteral("TRCRMCMU.CNF");
const QString kArrelSucursal = QStringLiteral("CRM_SUCURSAL");
const QString kVersioSucursal = QStringLiteral("000001");
// Branch 3 owns 3000000 to 3999999; with branches up to 99 the highest number is 99999999.
constexpr qint64 kMidaBlocCRM = 1000000;
constexpr qint64 kMaximLecturaCMU = 40000;

// A branch outside 0 to 99 reads as 0: its block would leave the row numbers' range.
qint32 SucursalAcotada(qint32 parSucursal)
{
    return parSucursal < 0 || parSucursal >= 100 ? 0 : parSucursal;
}

bool ComencaAmbCoixinet(const QString& parLinia)
{
    return parLinia.startsWith(QLatin1Char('#'));
}

qint64 NumeroCRM(TM61Taula& parTaula)
{
    return parTaula.FieldByName(QStringLiteral("X_NUMERO")).AsInteger();
}

}  // namespace

QString BuscaFitxerTRGEN()
{
    TSearchRec registre;
    QString nom;
    if (BuscaPrimerFitxer(M61GLOB->CarpetaPrograma + QStringLiteral("TRGEN*.CMU"), faAnyFile, registre, false) == 0)
        nom = registre.Name;
    TancaBuscaFitxers(registre, false);
    return nom;
}

QString LlegeixFitxerCMU(const QString& parNom)
{
    QFile fitxer(CamiLocalExistent(M61GLOB->CarpetaPrograma + parNom));
    // CalculaSucursalCRM does not catch this error, so it reaches the caller of DonaSucursalCRM;
    // SucursalCRM then stays -1 and the next call tries again.
    if (!fitxer.open(QIODevice::ReadOnly))
        throw EM72Error(QStringLiteral("No se puede abrir el fichero ") + M61GLOB->CarpetaPrograma + parNom);
    const QByteArray bytes = fitxer.read(kMaximLecturaCMU);
    if (bytes.isEmpty() || static_cast<quint8>(bytes.at(0)) != 0x80)
        return QString();
    QByteArray cos = bytes.mid(1);
    // The text ends at the first zero byte; what follows it in the file is ignored.
    const qsizetype nul = cos.indexOf('\0');
    if (nul >= 0)
        cos.truncate(nul);
    const QString text = m61::TreuEspais(QString::fromLatin1(cos));
    QString resultat;
    resultat.reserve(qMax<qsizetype>(0, text.size() - 1));
    // Starts at 1 because the first character of the trimmed text is not part of the content. XOR
    // with the writer's key undoes the scrambling, and the mask keeps the result to one byte.
    for (qsizetype i = 1; i < text.size(); ++i)
        resultat += QChar(static_cast<char16_t>((text.at(i).unicode() ^ ClauFitxersCMU) & 0xFF));
    return resultat;
}

QString TallaLinia(QString& parText, const QString& parSeparador)
{
    const qsizetype posicio = parText.indexOf(parSeparador);
    if (posicio < 0) {
        // The last piece has no separator. Clearing the text makes the next call return an empty
        // line, which is what ends the callers' loops.
        QString linia = parText;
        parText.clear();
        return linia;
    }
    const QString linia = parText.left(posicio);
    parText = m61::TreuEspais(parText.mid(posicio + parSeparador.size()));
    return linia;
}

qint32 CalculaSucursalCRM()
{
    const QString separador = QStringLiteral("\r\n");
    qint32 sucursal = 0;
    bool trobada = false;
    const QString fitxer = BuscaFitxerTRGEN();
    QString text = fitxer.isEmpty() ? QString() : LlegeixFitxerCMU(fitxer);
    // A single space lets the first loop start, since an empty line would stop it. If there is no
    // text, the space is trimmed away further down and no line is examined.
    QString linia = QStringLiteral(" ");
    // Skips ahead to the first line with the # mark, stopping early at an empty line or when the
    // text runs out.
    while (!text.isEmpty() && !linia.isEmpty() && !ComencaAmbCoixinet(linia))
        linia = TallaLinia(text, separador);
    while (!trobada && ComencaAmbCoixinet(linia)) {
        // The tag is 12 characters long after the mark, so the value starts at position 13:
        // "#CRM_SUCURSAL=7" leaves "=7" and gives 7.
        if (linia.mid(1, 12) == kArrelSucursal) {
            const QString valor = m61::SubstitueixTexte(m61::TreuEspais(linia.mid(13)), QStringLiteral("="), QString());
            sucursal = m61::TexteAEnter(m61::TreuEspais(valor));
            trobada = true;
        } else {
            linia = TallaLinia(text, separador);
        }
    }
    // Goes on from the line that ended the previous loop, up to the first blank one. Here the
    // branch is the last character of the definition file's name, so TRGEN3.CMU gives 3.
    while (!trobada && !m61::TreuEspais(linia).isEmpty()) {
        if (linia.left(5).toUpper() == QLatin1String("KVCRM")) {
            sucursal = m61::TexteAEnter(m61::CaractersDreta(TreuExtensio(fitxer), 1));
            trobada = true;
        } else {
            linia = TallaLinia(text, separador);
        }
    }
    if (!trobada) {
        // The result can be ignored because a failed reading leaves 0 in sucursal.
        LlegeixSucursalCRM(sucursal);
        return sucursal;
    }
    sucursal = SucursalAcotada(sucursal);
    // An existing branch file is never overwritten here, even if it holds another branch.
    if (!ExisteixFitxer(M61GLOB->CarpetaArrel + kFitxerSucursal, DadesClientServidor))
        GravaSucursalCRM(sucursal);
    return sucursal;
}

bool LlegeixSucursalCRM(qint32& parSucursal)
{
    parSucursal = 0;
    QByteArray dades;
    if (!ComprovaXMLDisponible(false) || !CarregaFitxerAStream(M61GLOB->CarpetaArrel + kFitxerSucursal, dades))
        return false;
    QString arrel, versio;
    try {
        // The root and version are checked before the document is parsed in full; an error raised
        // on the way counts as no branch file.
        m61::LlegeixArrelIVersioXML(dades, arrel, versio);
    } catch (const EM72Error&) {
        return false;
    }
    if (arrel != kArrelSucursal || versio != kVersioSucursal)
        return false;
    QDomDocument document;
    if (!document.setContent(dades))
        return false;
    // The value's element has the same name as the root that holds it, so it must be sought among
    // the root's children.
    const QDomElement element = document.documentElement().firstChildElement(kArrelSucursal);
    if (element.isNull())
        return false;
    parSucursal = SucursalAcotada(m61::TexteAEnter(element.text()));
    return true;
}

void GravaSucursalCRM(qint32 parSucursal)
{
    if (!ComprovaXMLDisponible(false))
        return;
    QDomDocument document;
    document.appendChild(document.createProcessingInstruction(QStringLiteral("xml"),
                                                              QStringLiteral("version=\"1.0\" encoding=\"ISO-8859-1\"")));
    QDomElement arrel = document.createElement(kArrelSucursal);
    document.appendChild(arrel);
    QDomElement versio = document.createElement(QStringLiteral("VERSION"));
    versio.appendChild(document.createTextNode(kVersioSucursal));
    arrel.appendChild(versio);
    QDomElement sucursal = document.createElement(kArrelSucursal);
    sucursal.appendChild(document.createTextNode(QString::number(parSucursal)));
    arrel.appendChild(sucursal);
    // The content is plain ASCII, so the UTF-8 bytes written here agree with the declared
    // encoding.
    GravaStreamAFitxer(M61GLOB->CarpetaArrel + kFitxerSucursal, document.toByteArray(2));
}

qint32 DonaSucursalCRM()
{
    if (SucursalCRM == -1)
        SucursalCRM = CalculaSucursalCRM();
    return SucursalCRM;
}

bool DonaSeguentNumeroCRM(TM61Taula& parTaula, qint64& parNumero)
{
    parNumero = 0;
    const qint64 inici = static_cast<qint64>(DonaSucursalCRM()) * kMidaBlocCRM;
    const qint64 sostre = inici + kMidaBlocCRM - 1;
    // Looks for the block's top number, so the row reached shows how far the block is filled. This
    // relies on TAG1 being in X_NUMERO order, and it moves the table's current row.
    BuscaRegistreAproximat(parTaula, QStringLiteral("TAG1"), {QStringLiteral("X_NUMERO")}, {QString::number(sostre)});
    // Past the end the row reached is the last one, as the old dataset kept it.
    if (parTaula.Eof())
        parTaula.Last();
    const qint64 trobat = parTaula.IsEmpty() ? 0 : NumeroCRM(parTaula);
    if (trobat == sostre)
        return false;
    // The last row belongs to a lower block, or the table is empty: the block starts at inici + 1,
    // so branch 3 begins with 3000001 and branch 0 with 1.
    if (trobat <= inici) {
        parNumero = inici + 1;
    } else if (trobat < sostre) {
        parNumero = trobat + 1;
    } else {
        // The row reached belongs to a higher branch, so the one before it is the candidate. With
        // rows 3000041 and 5000007, branch 3 steps back to 3000041 and gets 3000042; if that row
        // is in a lower block, the branch gets its first number.
        parTaula.Prior();
        const qint64 anterior = parTaula.Bof() ? inici : NumeroCRM(parTaula);
        parNumero = anterior > inici ? anterior + 1 : inici + 1;
    }
    return true;
}

void PosaDataHoraRegistre(TM61Taula& parTaula)
{
    // One reading of the clock serves both fields, so a stamp near midnight cannot join one day's
    // date to another day's time.
    const QDateTime ara = QDateTime::currentDateTime();
    parTaula.FieldByName(QStringLiteral("X_FECHA_R")).SetAsDate(ara.date());
    parTaula.FieldByName(QStringLiteral("X_HORA_R")).SetAsString(HoraRegistreCRM(ara.time()));
}

QString HoraRegistreCRM(const QTime& parHora)
{
    // Both parts are padded with zeros: five past nine gives "0905".
    return QString::asprintf("%.2d%.2d", parHora.hour(), parHora.minute());
}
