/*
 * Moves users' column layouts and keyboard macros from old files into database tables. A layout
 * file is decoded value by value into columns, a condition and a flag, then written as one of two
 * XML forms according to its extension; a macro file is turned into a text of bracketed number
 * groups. The two transfers work alike: collect the files first, keep those whose name ends in a
 * known user's letter where the kind calls for it, bind one row per usable file and send the rows
 * in lots. Layouts already stored for the same identifier and user are kept as they are. A true
 * answer from the progress call ends a transfer after the lot just sent.
 */
#include "TRConfiguracioColumnes.h"

#include "DataServer.h"
#include "DbConnection.h"
#include "M61VGLOB.h"
#include "TRCopiaTaula.h"
#include "TRDadesComunes.h"
#include "TRTRAR.Regles.h"

#include <QDataStream>
#include <QDomDocument>
#include <QFileInfo>

#include <optional>

namespace {

// The old component filer's values, as the layout files hold them.
class tTRLectorValors {
public:
    explicit tTRLectorValors(const QByteArray& parDades) : fDades(parDades) {}

    // Takes the type byte that precedes each value and moves past it; the caller then passes it to
    // Text or Numero, which read the value itself. At the end of the data there is no value.
    std::optional<quint8> Tipus()
    {
        if (fPosicio >= fDades.size())
            return std::nullopt;
        return static_cast<quint8>(fDades.at(fPosicio++));
    }
    std::optional<QString> Text(quint8 parTipus)
    {
        // Type 6 has a length of one byte and type 12 one of four bytes. After type 6, the bytes
        // 03 41 42 43 give "ABC"; another type gives no value.
        qint64 mida = 0;
        if (parTipus == 6) {
            const std::optional<qint64> octet = Enter(1, false);
            if (!octet)
                return std::nullopt;
            mida = *octet;
        } else if (parTipus == 12) {
            const std::optional<qint64> llarg = Enter(4, false);
            if (!llarg)
                return std::nullopt;
            mida = *llarg;
        } else {
            return std::nullopt;
        }
        // The length comes from the file, so it is checked against what is left; a cut file ends
        // the reading here instead of giving a shortened text.
        if (mida < 0 || fPosicio + mida > fDades.size())
            return std::nullopt;
        // Latin-1 has one byte per character, so the stored length is both the byte count and the
        // character count.
        const QString text = QString::fromLatin1(fDades.mid(fPosicio, mida));
        fPosicio += mida;
        return text;
    }
    std::optional<qint64> Numero(quint8 parTipus)
    {
        // Whole numbers of one, two or four bytes, all signed.
        switch (parTipus) {
        case 2: return Enter(1, true);
        case 3: return Enter(2, true);
        case 4: return Enter(4, true);
        default: return std::nullopt;
        }
    }

private:
    std::optional<qint64> Enter(int parOctets, bool parAmbSigne)
    {
        if (fPosicio + parOctets > fDades.size())
            return std::nullopt;
        // The lowest byte comes first. For a signed value with its top bit set, the full range is
        // taken off: FE FF reads as 65534, and minus 65536 gives -2.
        quint64 valor = 0;
        for (int i = 0; i < parOctets; ++i)
            valor |= quint64(static_cast<quint8>(fDades.at(fPosicio + i))) << (8 * i);
        fPosicio += parOctets;
        if (parAmbSigne && (valor & (quint64(1) << (8 * parOctets - 1))))
            return static_cast<qint64>(valor) - (qint64(1) << (8 * parOctets));
        return static_cast<qint64>(valor);
    }

    // Only a reference is held, so the contents must outlive the reader.
    const QByteArray& fDades;
    qsizetype fPosicio = 0;
};

QDomElement AfegeixElement(QDomDocument& parDocument, QDomNode parPare, const QString& parNom, const QString& parText = {})
{
    QDomElement element = parDocument.createElement(parNom);
    // A null text, the default, makes an element without a text node; an empty but non-null text
    // still gets one.
    if (!parText.isNull())
        element.appendChild(parDocument.createTextNode(parText));
    parPare.appendChild(element);
    return element;
}

QString TextDocument(const QDomDocument& parDocument)
{
    const QString text = parDocument.toString();
    return text.trimmed().isEmpty() ? QString() : text;
}

// The files a mask finds, in the search's order.
QStringList FitxersMascara(const QString& parMascara)
{
    QStringList fitxers;
    TSearchRec registre;
    // A result of 0 means that an entry was found. Directories that match the mask are left out.
    for (int r = BuscaPrimerFitxer(parMascara, faAnyFile, registre, false); r == 0; r = BuscaSeguentFitxer(registre, false))
        if (!(registre.Attr & faDirectory))
            fitxers << registre.Name;
    TancaBuscaFitxers(registre, false);
    return fitxers;
}

QString NomSenseExtensio(const QString& parFitxer)
{
    // Only the last extension goes: "KVCLIA.CNG" gives "KVCLIA", whose last letter is the user's.
    return QFileInfo(parFitxer).completeBaseName().trimmed();
}

}  // namespace

tTRConfiguracioColumnes LlegeixConfiguracioColumnes(const QByteArray& parContingut)
{
    tTRConfiguracioColumnes configuracio;
    tTRLectorValors lector(parContingut);
    // Contents that do not start with a list, type byte 1, give an empty configuration, and its
    // caller then writes no document.
    if (lector.Tipus() != std::optional<quint8>(1))
        return configuracio;
    for (;;) {
        const std::optional<quint8> tipus = lector.Tipus();
        if (!tipus)
            return configuracio;
        // The type byte 0 closes the list. If the data runs out before it, the columns read so far
        // are still returned.
        if (*tipus == 0)
            break;
        const std::optional<QString> camp = lector.Text(*tipus);
        // Each read depends on the one before, so after a failure nothing more is taken from the
        // data and the pair is dropped as a whole.
        const std::optional<quint8> tipusAmplada = camp ? lector.Tipus() : std::nullopt;
        const std::optional<qint64> amplada = tipusAmplada ? lector.Numero(*tipusAmplada) : std::nullopt;
        if (!amplada)
            return configuracio;
        // The "VERSION" pair is read, to keep the position right, but is no column. A name stored
        // in lower case marks a fixed column: "c_nom" with 120 becomes C_NOM, width 120, fixed.
        if (camp->compare(QLatin1String("VERSION"), Qt::CaseInsensitive) != 0)
            configuracio.Columnes.append({camp->toUpper(), static_cast<int>(*amplada), camp->toLower() == *camp});
    }
    if (const std::optional<quint8> tipus = lector.Tipus()) {
        const std::optional<QString> condicio = lector.Text(*tipus);
        if (!condicio)
            return configuracio;
        configuracio.Condicio = *condicio;
        // The condition and this flag are optional. A type byte of 9 is itself the value true;
        // anything else, or the end of the data, leaves the flag false.
        if (const std::optional<quint8> boolea = lector.Tipus(); boolea == std::optional<quint8>(9))
            configuracio.MostraImatges = true;
    }
    return configuracio;
}

QString CreaXMLEdGlo(const QList<tTRColumnaConfiguracio>& parColumnes, const QString& parCondicio)
{
    QDomDocument document;
    QDomElement arrel = document.createElement(QStringLiteral("cfg_edglo"));
    document.appendChild(arrel);
    AfegeixElement(document, arrel, QStringLiteral("version"), QStringLiteral("40.A"));
    QDomElement columnes = AfegeixElement(document, arrel, QStringLiteral("columnas"));
    // The document holds only how many columns are fixed, not which ones: three columns flagged
    // yes, yes, no give "2".
    int fixes = 0;
    for (const tTRColumnaConfiguracio& columna : parColumnes) {
        QDomElement element = AfegeixElement(document, columnes, QStringLiteral("columna"));
        AfegeixElement(document, element, QStringLiteral("campo"), columna.Camp);
        AfegeixElement(document, element, QStringLiteral("ancho"), QString::number(columna.Amplada));
        fixes += columna.Fixa ? 1 : 0;
    }
    AfegeixElement(document, arrel, QStringLiteral("columnas_fijas"), QString::number(fixes));
    // A blank condition gets no element; any other is converted before it is written.
    if (!parCondicio.trimmed().isEmpty())
        AfegeixElement(document, arrel, QStringLiteral("condicion"), ConverteixCondicioM61(parCondicio));
    return TextDocument(document);
}

QString CreaXMLBusca(const QList<tTRColumnaConfiguracio>& parColumnes, bool parMostraImatges)
{
    QDomDocument document;
    QDomElement arrel = document.createElement(QStringLiteral("cfg_busca"));
    document.appendChild(arrel);
    AfegeixElement(document, arrel, QStringLiteral("version"), QStringLiteral("40.A"));
    QDomElement columnes = AfegeixElement(document, arrel, QStringLiteral("columnas"));
    // The inner call adds the "columna" element and returns it as the parent of "campo". Widths
    // and fixed marks are not written in this form.
    for (const tTRColumnaConfiguracio& columna : parColumnes)
        AfegeixElement(document, AfegeixElement(document, columnes, QStringLiteral("columna")), QStringLiteral("campo"),
                       columna.Camp);
    // The element is there only for true; its absence stands for false.
    if (parMostraImatges)
        AfegeixElement(document, arrel, QStringLiteral("mostrar_imagenes"), QStringLiteral("S"));
    return TextDocument(document);
}

QString TextMacro(const QByteArray& parContingut)
{
    QStringList registres;
    // Records are 20 bytes long, and an incomplete one at the end is ignored, so 50 bytes hold
    // two. The first 16 bytes are read as four numbers with the lowest byte first; the last four
    // are not used.
    for (qsizetype posicio = 0; posicio + 20 <= parContingut.size(); posicio += 20) {
        QDataStream lector(parContingut.mid(posicio, 20));
        lector.setByteOrder(QDataStream::LittleEndian);
        quint32 valors[4] = {};
        for (quint32& valor : valors)
            lector >> valor;
        // A record whose first number is 0 adds nothing. Otherwise the numbers 1, 2, 3 and 4 give
        // "[1,2,3,4]", and the records are joined by commas.
        if (valors[0] == 0)
            continue;
        registres << u'[' + QStringLiteral("%1,%2,%3,%4").arg(valors[0]).arg(valors[1]).arg(valors[2]).arg(valors[3]) + u']';
    }
    return registres.join(u',');
}

namespace {

// The identifiers and users already in the settings table, as "<identifier>\n<user>".
QStringList ConfiguracionsExistents(DbConnection& parConnexio, const QString& parTaula)
{
    QStringList existents;
    const auto consulta =
        parConnexio.Open(QStringLiteral("SELECT C_IDENT, C_USUARIO FROM ") + parTaula + QStringLiteral(" ORDER BY C_IDENT"));
    // Both parts are trimmed, so padding in the columns does not hide a match; the line break
    // keeps the two parts apart.
    while (consulta->Next())
        existents << consulta->Value(0).toString().trimmed() + u'\n' + consulta->Value(1).toString().trimmed();
    return existents;
}

// The program's layout files of the folder (".CNG", then ".CNB") whose last letter is a user's.
QStringList FitxersConfiguracio(const QString& parCarpeta, const QString& parPrograma, const QStringList& parUsuaris)
{
    QStringList fitxers;
    for (const char* extensio : {".CNG", ".CNB"})
        for (const QString& fitxer : FitxersMascara(parCarpeta + parPrograma + u'*' + QLatin1String(extensio))) {
            const QString nom = NomSenseExtensio(fitxer);
            // The name's last letter must be a known user code, since it becomes the row's user.
            if (!nom.isEmpty() && EsCodiUsuari(parUsuaris, nom.right(1)))
                fitxers << fitxer;
        }
    return fitxers;
}

// The table a layout file's name holds before the user's letter; the program NX's customers
// and their contacts are the commercial program's now.
QString TaulaFitxerConfiguracio(const QString& parNom)
{
    // "NXCLIA" without its user letter is "NXCLI", which is stored as "KVCLI".
    const QString taula = parNom.chopped(1);
    if (taula == QLatin1String("NXCLI"))
        return QStringLiteral("KVCLI");
    if (taula == QLatin1String("NXPCL"))
        return QStringLiteral("KVPCL");
    return taula;
}

// The document of a layout file's contents; empty when it holds no columns.
QString DocumentConfiguracio(const QByteArray& parContingut, bool parEdGlo)
{
    // Data that cannot be read to the end still gives a document if at least one column came out
    // of it.
    const tTRConfiguracioColumnes configuracio = LlegeixConfiguracioColumnes(parContingut);
    if (configuracio.Columnes.isEmpty())
        return QString();
    return parEdGlo ? CreaXMLEdGlo(configuracio.Columnes, configuracio.Condicio)
                    : CreaXMLBusca(configuracio.Columnes, configuracio.MostraImatges);
}

}  // namespace

void TraspassaConfiguracioColumnes(tTRFinestraTraspas& parFinestra, const QString& parPrograma, const QString& parCarpeta,
                                   DbConnection& parConnexioEmpresa)
{
    const QString prefix = parPrograma == QLatin1String("NX") ? QStringLiteral("KV") : parPrograma;
    const QString taulaConfiguracio = prefix + QStringLiteral("CNF");
    // One document per identifier and user: the table's key holds both.
    QStringList existents = ConfiguracionsExistents(parConnexioEmpresa, taulaConfiguracio);
    QStringList usuaris;
    {
        // The common database is open only while the user codes are read. If it does not open, no
        // layout is transferred, since the owners could not be checked.
        DbConnection comuna;
        if (!ObreBDComunaTraspas(parPrograma, comuna))
            return;
        usuaris = CodisUsuarisComuns(comuna);
    }
    const QStringList fitxers = FitxersConfiguracio(parCarpeta, parPrograma, usuaris);
    if (fitxers.isEmpty())
        return;
    tTRConsultaLot consulta(parConnexioEmpresa,
                            SentenciaInsercio(taulaConfiguracio, {QStringLiteral("C_IDENT"), QStringLiteral("C_USUARIO"),
                                                                  QStringLiteral("C_DATOS")}),
                            3);
    int pendents = 0, escrits = 0;
    for (qsizetype i = 0; i < fitxers.size(); ++i) {
        const QString& fitxer = fitxers.at(i);
        const QString nom = NomSenseExtensio(fitxer);
        const QString usuari = nom.right(1);
        const QString extensio = fitxer.mid(fitxer.lastIndexOf(u'.'));
        const bool esEdGlo = extensio == QLatin1String(".CNG");
        if (esEdGlo || extensio == QLatin1String(".CNB")) {
            const QString ident = (esEdGlo ? QStringLiteral("EDGLO_COLS:") : QStringLiteral("BUSCA_COLS:"))
                                  + TaulaFitxerConfiguracio(nom);
            QByteArray contingut;
            // A pair already in the table is not replaced, and its file is not even loaded. If
            // KVCLI is stored for user A, "NXCLIA.CNG" is passed over.
            if (!existents.contains(ident + u'\n' + usuari) && CarregaFitxerAStream(parCarpeta + fitxer, contingut)) {
                if (const QString xml = DocumentConfiguracio(contingut, esEdGlo); !xml.isEmpty()) {
                    // Rows still waiting in the lot are not in the table yet, so the pair is noted
                    // here to keep a later file from inserting the same key.
                    existents << ident + u'\n' + usuari;
                    consulta.PosaValor(0, pendents, ident);
                    consulta.PosaValor(1, pendents, usuari);
                    consulta.PosaValor(2, pendents, xml);
                    ++pendents;
                    ++escrits;
                }
            }
        }
        // Tested for every file, also one that added no row; otherwise rows left in a part-filled
        // lot would be lost when the last file is passed over.
        if (pendents == consulta.MidaLot() || (i == fitxers.size() - 1 && pendents > 0)) {
            consulta.Executa(pendents);
            pendents = 0;
            if (MostraProgresPas(parFinestra, kTextConfiguracioFinestres, escrits, static_cast<int>(fitxers.size())))
                return;
        }
    }
}

void TraspassaMacros(tTRFinestraTraspas& parFinestra, const QString& parPrograma, DbConnection& parConnexio)
{
    const QStringList usuaris = CodisUsuarisComuns(parConnexio);
    // The files come from two folders and the search gives bare names, so each keeps its folder
    // for the loading later.
    struct tTRFitxerMacro {
        QString Carpeta, Fitxer;
    };
    QList<tTRFitxerMacro> fitxers;
    // Shared macros are taken without a look at the user codes; the user's own, below, need a
    // known last letter.
    for (const QString& fitxer : FitxersMascara(M61GLOB->CarpetaArrel + parPrograma + QStringLiteral("MV*.MCR")))
        fitxers.append({M61GLOB->CarpetaArrel, fitxer});
    for (const QString& fitxer : FitxersMascara(M61GLOB->CarpetaPrograma + parPrograma + QStringLiteral("FMT*.MCR")))
        if (const QString nom = NomSenseExtensio(fitxer); !nom.isEmpty() && EsCodiUsuari(usuaris, nom.right(1)))
            fitxers.append({M61GLOB->CarpetaPrograma, fitxer});
    if (fitxers.isEmpty())
        return;
    tTRConsultaLot consulta(
        parConnexio,
        SentenciaInsercio(QStringLiteral("MACROS"), {QStringLiteral("M_IDENT"), QStringLiteral("M_USUARIO"), QStringLiteral("M_DATOS")}),
        3);
    int pendents = 0;
    for (qsizetype i = 0; i < fitxers.size(); ++i) {
        const QString nom = NomSenseExtensio(fitxers.at(i).Fitxer);
        // With a two-letter program code, "KVMV01" is shared and gets the identifier "F01" without
        // a user. "KVFMTABCX" gets "BABC" for user X, and "KVFMTX" just "B".
        const bool compartida = nom.mid(2, 2) == QLatin1String("MV");
        QByteArray contingut;
        // A file that cannot be read is passed over; the others still go.
        if (CarregaFitxerAStream(fitxers.at(i).Carpeta + fitxers.at(i).Fitxer, contingut)) {
            // A user's macro: "B" and what lies between "<code>FMT" and the user's letter (maybe nothing).
            consulta.PosaValor(0, pendents,
                               compartida ? u'F' + nom.mid(4).trimmed() : u'B' + nom.mid(5, nom.size() - 6).trimmed());
            consulta.PosaValor(1, pendents, compartida ? QString() : nom.right(1));
            consulta.PosaValor(2, pendents, TextMacro(contingut));
            ++pendents;
        }
        // The last file sends what is waiting even if it could not be read itself. Progress counts
        // files gone through, not rows written.
        if (pendents == consulta.MidaLot() || (i == fitxers.size() - 1 && pendents > 0)) {
            consulta.Executa(pendents);
            pendents = 0;
            if (MostraProgresPas(parFinestra, kTextMacros, static_cast<int>(i + 1), static_cast<int>(fitxers.size())))
                return;
        }
    }
}
