// The rules of the spool message writer: the message file of a request and its spool record.

#include "SpoolWriter.Regles.h"

#include "MailSpool.h"

#include "CodePages.h"
#include "DataServer.h"
#include "M61TAULA.h"
#include "M72.Defs.Errors.h"

#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QtEndian>

namespace {

// Control characters serve as separators so that paths and display names can hold commas,
// semicolons and blanks. Within one element, character 4 is looked for first and character 2 in
// what follows it.
constexpr QChar kSeparadorLlistaSpool = QChar(3);
constexpr QChar kSeparadorNomSpool = QChar(2);
constexpr QChar kPrefixExtraSpool = QChar(4);
// Both content held in memory and piece files on disk go through in blocks of this size, so 10000
// bytes are written as 4096, 4096 and 1808.
constexpr int kBlocEscripturaSpool = 4096;

// Text of the message file: Windows-1252, as the mail and fax product reads it.
QByteArray BytesTextSpool(const QString& parText)
{
    return CodificaCodePageSubstituint(parText, CodePage::Windows1252);
}

// An HTML source in Windows-1252, the characters that page lacks as character references.
QByteArray BytesHTMLSpool(const QString& parText)
{
    QByteArray bytes;
    bytes.reserve(parText.size());
    for (const QChar caracter : parText) {
        // Zero is the substitute here because it tells a failed conversion from a real one: a zero
        // byte counts as text only when the character itself is U+0000. "€" has a place in the
        // page and stays one byte, while "Ω" (U+03A9) comes back as zero and is written as
        // "&#937;".
        const QByteArray codi = CodificaCodePageSubstituint(QString(caracter), CodePage::Windows1252, '\0');
        if (codi.size() == 1 && (codi.at(0) != '\0' || caracter.unicode() == 0))
            bytes += codi;
        else
            bytes += "&#" + QByteArray::number(caracter.unicode()) + ';';
    }
    return bytes;
}

// The path a piece or an attachment is read from.
QString CamiPecaSpool(const QString& parCami)
{
    // CamiSpool answers empty when it has no local path to offer, and the path is then tried as it
    // was given.
    const QString local = CamiSpool(parCami);
    return local.isEmpty() ? parCami : local;
}

// Writes the parts of one message file, each header first as a placeholder and rewritten with
// the offset of the next one once its content is in.
class TEscriptorPartsSpool {
public:
    // Both arguments are kept by reference, so the file and the request must outlive the writer.
    // The file must be open and positioned where the first header goes.
    TEscriptorPartsSpool(QFile& parFitxer, const tM61EnvDadesSpooler& parDades) : fFitxer(parFitxer), fDades(parDades) {}

    // Once false it stays false. The writing methods go on without reporting, and the caller asks
    // once at the end.
    bool Correcte() const { return fCorrecte; }
    bool HiHaParts() const { return fDarreraCapcalera >= 0; }
    // Set by the caller after a text piece went in. It decides the kind of the report pages, so it
    // must be final before the first of them is added.
    bool TextEscrit = false;

    // A part whose content is the bytes.
    void EscriuPart(quint8 parTipus, const QByteArray& parContingut)
    {
        // Header, content and closing must come in this order, since TancaPart takes the current
        // position as the end of the part. After the 11-byte signature, a part of 20 bytes has its
        // header at 11, its content from 16 to 35, and 36 written back at 11.
        EscriuCapcaleraPart(parTipus);
        for (qsizetype inici = 0; inici < parContingut.size(); inici += kBlocEscripturaSpool)
            Escriu(parContingut.mid(inici, kBlocEscripturaSpool));
        TancaPart();
    }

    // A piece or attachment file as a part: the source up to a character 4 is dropped; a
    // character 2 separates the source from the display name; false when the source is missing.
    bool AfegeixFitxerPart(quint8 parTipus, const QString& parNom)
    {
        QString element = parNom;
        const qsizetype extra = element.indexOf(kPrefixExtraSpool);
        if (extra >= 0)
            element = element.mid(extra + 1);
        const qsizetype separador = element.indexOf(kSeparadorNomSpool);
        const QString origen = separador >= 0 ? element.left(separador) : element;
        QString nomVisible = separador >= 0 ? element.mid(separador + 1) : NomFitxerDe(origen);
        // Only a display name that was given explicitly can lack its extension; one taken from the
        // source already has what the source has. "C:\T\X1.PDF" shown as "Contract" becomes
        // "Contract.PDF", while "Contract.doc" is left alone.
        if (parTipus == kPartSpoolAdjunt && separador >= 0 && QFileInfo(nomVisible).suffix().isEmpty()) {
            const QString extensio = QFileInfo(NomFitxerDe(origen)).suffix();
            if (!extensio.isEmpty())
                nomVisible += u'.' + extensio;
        }
        const QString cami = CamiPecaSpool(origen);
        // A blank source, a missing file and one that cannot be opened are refused before anything
        // is written. A false answer therefore leaves no half part behind, and callers may use it
        // to end a run or to skip an element.
        if (origen.trimmed().isEmpty() || !QFileInfo(cami).isFile())
            return false;
        QFile font(cami);
        if (!font.open(QIODevice::ReadOnly))
            return false;
        // The caller passes one report kind for all pages; the kind written is settled here from
        // TextEscrit.
        quint8 tipus = parTipus;
        if (tipus == kPartSpoolInforme || tipus == kPartSpoolInformeDespresText) {
            // The source has already lost its display name, so the test also holds for a first
            // page that carries a suffix. Later pages end in ".002" and so on, which leaves one
            // PDF name ahead of the whole run.
            if (origen.endsWith(QLatin1String(".001"), Qt::CaseInsensitive)) {
                // The document title wins. Without it the visible name changes its extension: a
                // piece "T1.001" gives "T1.PDF", or "Invoice.PDF" when the display name is
                // "Invoice.htm".
                const QString pdf = fDades.TitolDocument.trimmed().isEmpty()
                                        ? CanviaExtensio(nomVisible, QStringLiteral("PDF"))
                                        : fDades.TitolDocument + QStringLiteral(".PDF");
                EscriuPart(kPartSpoolNomPDF, BytesTextSpool(pdf) + QByteArray(1, '\0'));
            }
            tipus = TextEscrit ? kPartSpoolInformeDespresText : kPartSpoolInforme;
        }
        EscriuCapcaleraPart(tipus);
        // An attachment's content begins with its visible name closed by a zero byte; the file's
        // own bytes follow at once in the same part.
        if (tipus == kPartSpoolAdjunt)
            Escriu(BytesTextSpool(nomVisible) + QByteArray(1, '\0'));
        // A failed write ends the loop early. A read error shows up as an empty block and marks
        // the whole message file as failed, although the method still answers true because the
        // part was begun.
        while (fCorrecte && !font.atEnd()) {
            const QByteArray bloc = font.read(kBlocEscripturaSpool);
            if (bloc.isEmpty() && font.error() != QFileDevice::NoError)
                fCorrecte = false;
            Escriu(bloc);
        }
        TancaPart();
        return true;
    }

    // The last part's header says no part follows.
    void TancaDarreraPart()
    {
        // TancaPart has left the end of the file as the last part's next offset, which 0 now
        // replaces. Without parts there is no header to patch, and seeking to -1 would turn a
        // valid empty message into a failure.
        if (!HiHaParts())
            return;
        EscriuOffset(fDarreraCapcalera, 0);
    }

private:
    static QString NomFitxerDe(const QString& parCami)
    {
        // With no separator both searches give -1, and adding 1 keeps the whole name.
        return parCami.mid(std::max(parCami.lastIndexOf(u'\\'), parCami.lastIndexOf(u'/')) + 1);
    }
    static QString CanviaExtensio(const QString& parNom, const QString& parExtensio)
    {
        // A dot counts as the start of an extension only after the last folder separator.
        // "A.B\INVOICE" becomes "A.B\INVOICE.PDF" and not "A.PDF".
        const qsizetype punt = parNom.lastIndexOf(u'.');
        const qsizetype carpeta = std::max(parNom.lastIndexOf(u'\\'), parNom.lastIndexOf(u'/'));
        return (punt > carpeta ? parNom.left(punt) : parNom) + u'.' + parExtensio;
    }

    void EscriuCapcaleraPart(quint8 parTipus)
    {
        // The previous part's header gets this one's offset; this one a placeholder.
        fInici = fFitxer.pos();
        // A header is five bytes: the next part's offset as 32 bits, low byte first, then the
        // kind. The offset is unknown until the content is written, hence the zero. The previous
        // header already points here, because TancaPart stored the end of its part.
        char capcalera[5];
        qToLittleEndian<quint32>(0, capcalera);
        capcalera[4] = char(parTipus);
        Escriu(QByteArray(capcalera, 5));
        fDarreraCapcalera = fInici;
    }
    void TancaPart() { EscriuOffset(fInici, quint32(fFitxer.pos())); }
    void EscriuOffset(qint64 parCapcalera, quint32 parOffset)
    {
        // The position is saved and restored around the patch. Without the second seek the next
        // part would be written over the content that follows the patched header.
        const qint64 final = fFitxer.pos();
        char offset[4];
        qToLittleEndian<quint32>(parOffset, offset);
        if (!fFitxer.seek(parCapcalera) || fFitxer.write(offset, 4) != 4 || !fFitxer.seek(final))
            fCorrecte = false;
    }
    void Escriu(const QByteArray& parBytes)
    {
        // A short write, as on a full disk, counts as a failure just like an error.
        if (fFitxer.write(parBytes) != parBytes.size())
            fCorrecte = false;
    }

    QFile& fFitxer;
    const tM61EnvDadesSpooler& fDades;
    qint64 fInici = 0;
    // -1 means no header yet. Zero could not serve for that, being a valid file position.
    qint64 fDarreraCapcalera = -1;
    bool fCorrecte = true;
};

bool ExisteixPecaSpool(const QString& parNom)
{
    return QFileInfo(CamiPecaSpool(parNom)).isFile();
}

// The display-name suffix of the first report page: the first attachment's display name, from
// its character 2 on, cleaned.
QString SufixPrimerInformeSpool(const tM61EnvDadesSpooler& parDades)
{
    QString primer = DonaElementLlista(parDades.Adjunts, 1);
    const qsizetype extra = primer.indexOf(kPrefixExtraSpool);
    if (extra >= 0)
        primer = primer.mid(extra + 1);
    const qsizetype separador = primer.indexOf(kSeparadorNomSpool);
    // The suffix keeps its character 2. DonaNomFitxerPart glues it to the ".001" name and
    // AfegeixFitxerPart splits it off again, so it never becomes part of the path opened. A first
    // attachment "X.PDF", character 2, "Inv/1" gives character 2 and "Inv-1".
    return separador >= 0 ? NetejaNomFitxer(primer.mid(separador)) : QString();
}

void PosaCampSpool(TM61Taula& parSpool, const char* parCamp, const QString& parValor)
{
    TM61Camp camp = parSpool.FieldByName(QLatin1String(parCamp));
    // A value longer than the field is cut to the field's size before it is set, so a long subject
    // or name loses its end.
    camp.SetAsString(parValor.left(camp.Size()));
}

}  // namespace

QString DonaElementLlista(const QString& parLlista, int parN)
{
    if (parN < 1)
        return QString();
    // The added separator closes the last element, so an empty list still splits into elements,
    // all of them empty. For "A", character 3, "B" the split gives "A", "B" and "", and asking for
    // 3 or for 4 both answer empty. A caller cannot tell an empty element from the end of the
    // list.
    const QStringList elements = (parLlista + kSeparadorLlistaSpool).split(kSeparadorLlistaSpool);
    return parN <= elements.size() ? elements.at(parN - 1) : QString();
}

QString NetejaNumeroFax(const QString& parFax)
{
    QString net;
    for (const QChar caracter : parFax)
        if ((caracter >= u'0' && caracter <= u'9') || caracter == u',')
            net += caracter;
    return net;
}

QString NetejaNomFitxer(const QString& parNom)
{
    QString net = parNom;
    // Wildcards and question marks vanish, while separators turn into dashes so that the words on
    // either side stay apart. "A/B: ¿C?" becomes "A-B- C".
    net.remove(u'*').remove(u'?').remove(QChar(0xBF));
    for (const QChar caracter : {u'/', u'\\', u'>', u'<', u':'})
        net.replace(caracter, u'-');
    return net;
}

QString DonaDiaHoraEnviament(const QString& parModeEnviament, bool parEMail, const QDateTime& parAra)
{
    // The letters mean opposite things by medium: an e-mail waits unless its mode is "A", a fax
    // goes at once unless its mode is "B". Twelve zeros keep the width of a real time.
    if (parEMail && parModeEnviament == u"A")
        return QStringLiteral("000000000000");
    if (!parEMail && parModeEnviament != u"B")
        return QStringLiteral("000000000000");
    const QDate avui = parAra.date();
    if (!parEMail)
        return avui.toString(QStringLiteral("yyyyMMdd")) + QStringLiteral("2015");
    // The next even hour; from 22:00 on that is midnight, which belongs to the next day.
    const int hora = (parAra.time().hour() / 2) * 2 + 2;
    const QDate dia = hora >= 24 ? avui.addDays(1) : avui;
    return dia.toString(QStringLiteral("yyyyMMdd")) + QStringLiteral("%1").arg(hora % 24, 2, 10, QLatin1Char('0'))
           + QStringLiteral("00");
}

bool EsModeHTMLSpool(const tM61EnvDadesSpooler& parDades)
{
    // An empty second element stands for a single attachment. The first is searched whole and in
    // lower case, so ".HTML" matches as well as ".htm".
    return parDades.Medi == kMediEMail && DonaElementLlista(parDades.Adjunts, 2).isEmpty()
           && DonaElementLlista(parDades.Adjunts, 1).toLower().contains(QLatin1String(".htm"));
}

QString DonaNomFitxerPart(const QString& parBase, const tM61EnvDadesSpooler& parDades, quint8 parTipus, int parN,
                          const QString& parSufixPrimerInforme)
{
    // With the base "T1", page 2 is "T1.C02" and report page 12 is "T1.012". The numbers are
    // padded to a fixed width, not cut to it; the callers' loops stop before a number would need
    // another digit. An attachment is not built from the base but taken from the list as it
    // stands.
    switch (parTipus) {
    case kPartSpoolHTML: return parBase + QStringLiteral(".HTM");
    case kPartSpoolPagina: return parBase + QStringLiteral(".C%1").arg(parN, 2, 10, QLatin1Char('0'));
    case kPartSpoolInforme:
    case kPartSpoolInformeDespresText:
        return parBase + QStringLiteral(".%1").arg(parN, 3, 10, QLatin1Char('0'))
               + (parN == 1 ? parSufixPrimerInforme : QString());
    case kPartSpoolAdjunt: return DonaElementLlista(parDades.Adjunts, parN);
    default: return QString();
    }
}

bool EscriuFitxerMissatgeSpool(const QString& parFitxer, const tM61EnvDadesSpooler& parDades, const QString& parBase,
                               const QString& parRTFBuit)
{
    // Truncating lets the message go into a file that already exists, such as the empty one
    // CreaFitxerMissatgeSpool leaves behind.
    QFile fitxer(CamiPecaSpool(parFitxer));
    if (!fitxer.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    // Exactly the 11 characters go in, without a closing zero, so the first part header sits at
    // offset 11.
    if (fitxer.write("VELTRSPL2.0", 11) != 11)
        return false;
    TEscriptorPartsSpool parts(fitxer, parDades);
    const bool modeHTML = EsModeHTMLSpool(parDades);
    const bool cosRTFBuit = parDades.Cos == parRTFBuit;
    const bool cosBuit = parDades.Cos.trimmed().isEmpty();
    // A blank body writes no part and tries the ".HTM" instead. A body equal to the empty RTF is
    // left out in HTML mode, where it would pass for HTML source; outside that mode it is written
    // and the ".HTM" is tried as well. Any other body is written alone.
    if (!cosBuit && !(modeHTML && cosRTFBuit))
        parts.EscriuPart(modeHTML ? kPartSpoolHTMLFont : kPartSpoolRTF,
                         modeHTML ? BytesHTMLSpool(parDades.Cos) : BytesTextSpool(parDades.Cos));
    // Only the ".HTM" piece sets TextEscrit here; a body written from Cos leaves it false.
    if (cosBuit || cosRTFBuit)
        parts.TextEscrit = parts.AfegeixFitxerPart(kPartSpoolHTML, DonaNomFitxerPart(parBase, parDades, kPartSpoolHTML, 0));
    // The run ends at the first gap: with ".C01" and ".C03" present, only ".C01" goes in.
    if (!modeHTML)
        for (int n = 1; n < 100; ++n) {
            const QString peca = DonaNomFitxerPart(parBase, parDades, kPartSpoolPagina, n);
            if (!ExisteixPecaSpool(peca) || !parts.AfegeixFitxerPart(kPartSpoolPagina, peca))
                break;
        }
    // The e-mail's RTF goes in under the same kind as the pages. It must come before the report
    // loop, which reads TextEscrit to choose its kind.
    if (parDades.Medi == kMediEMail && parts.AfegeixFitxerPart(kPartSpoolPagina, parBase + QStringLiteral(".RTF")))
        parts.TextEscrit = true;
    const QString sufix = SufixPrimerInformeSpool(parDades);
    for (int n = 1; n < 1000; ++n) {
        const QString peca = DonaNomFitxerPart(parBase, parDades, kPartSpoolInforme, n, sufix);
        if (!parts.AfegeixFitxerPart(kPartSpoolInforme, peca))
            break;
    }
    if (parDades.Medi == kMediEMail && !parDades.Adjunts.isEmpty())
        for (int n = 1;; ++n) {
            const QString element = DonaNomFitxerPart(parBase, parDades, kPartSpoolAdjunt, n);
            if (element.isEmpty())
                break;
            // The answer is ignored on purpose of the loop: a missing attachment is skipped and
            // the next element still gets its turn, unlike the numbered pieces above.
            parts.AfegeixFitxerPart(kPartSpoolAdjunt, element);
        }
    parts.TancaDarreraPart();
    // The last header is patched before this check because that write can fail too. The flush is
    // tested while the file is open and the error state once more after closing, so a failure in
    // either step gives false.
    const bool escrit = parts.Correcte() && fitxer.flush();
    fitxer.close();
    return escrit && fitxer.error() == QFileDevice::NoError;
}

QString CreaFitxerMissatgeSpool(const QString& parCarpeta, bool parMajuscules)
{
    const QString carpeta = NormalitzaCarpetaSpool(parCarpeta);
    const QString local = CamiLocal(carpeta);
    if (local.isEmpty())
        return QString();
    // Names are drawn at random and may repeat, so the bound limits the attempts and does not
    // promise that each name is tried.
    for (int intent = 0; intent < 65536; ++intent) {
        // The number 26 gives "FX_001a.TMP", then "FX_001A.TMP" or "fx_001a.tmp" after the case is
        // settled.
        QString nom = QStringLiteral("FX_%1.TMP").arg(QRandomGenerator::global()->bounded(0x10000), 4, 16, QLatin1Char('0'));
        nom = parMajuscules ? nom.toUpper() : nom.toLower();
        // A name of another case is the same file to the mail and fax product's file system.
        if (QFileInfo::exists(CamiLocalExistent(carpeta + nom)))
            continue;
        QFile fitxer(CamiLocal(carpeta + nom));
        // NewOnly makes creation and the test for existence one step, so two programs drawing the
        // same name cannot both obtain it. The file stays behind empty and holds the name.
        if (fitxer.open(QIODevice::WriteOnly | QIODevice::NewOnly))
            return nom;
        // If the file is there after a failed open, another program took the name and a new one is
        // drawn. If it is not, the folder refuses new files and more attempts would not help.
        if (!QFileInfo::exists(fitxer.fileName()))
            return QString();
    }
    return QString();
}

bool AfegeixRegistreSpool(TM61Taula& parSpool, const tM61EnvDadesSpooler& parDades, const QString& parNomFitxer,
                          const TRemitentSpool& parRemitent, const QDateTime& parAra)
{
    const bool email = parDades.Medi == kMediEMail;
    QString mode = parDades.ModeEnviament;
    QString adreca = parDades.EMail;
    QString fax = parDades.Fax;
    // The star is honoured only in the address that the medium uses. It is removed from a local
    // copy, so the request stays as it was. A fax "*123" of mode "B" is stored as "123" with zeros
    // as its time instead of 20:15.
    QString& immediat = email ? adreca : fax;
    if (immediat.startsWith(u'*')) {
        mode = QStringLiteral("A");
        immediat.remove(0, 1);
    }
    try {
        if (!AfegeixRegistreDirecte(parSpool))
            return false;
        // Without the mail and fax product the framework sends an e-mail at once; a fax waits
        // for a product that can send it.
        const bool espera = M61CorreuFaxActiu || !email;
        PosaCampSpool(parSpool, "S_ESTADO", espera ? QStringLiteral("A") : QStringLiteral("S"));
        // The receipt field is optional in the table, so its presence is asked first; FieldByName
        // would raise and lose the whole record.
        if (email && parSpool.DonaCampMotor(QStringLiteral("S_EMAILC")))
            PosaCampSpool(parSpool, "S_EMAILC", parDades.ConfirmarLectura ? QStringLiteral("E") : QStringLiteral("N"));
        PosaCampSpool(parSpool, "S_DIAHORA",
                      espera ? DonaDiaHoraEnviament(mode, email, parAra) : DonaDiaHoraAra(parAra));
        PosaCampSpool(parSpool, "S_GRUPO", parDades.Grup ? QStringLiteral("1") : QStringLiteral("0"));
        parSpool.FieldByName(QStringLiteral("S_REINT")).SetAsInteger(3);
        PosaCampSpool(parSpool, "S_FICH", parDades.FitxerMajuscules ? parNomFitxer.toUpper() : parNomFitxer.toLower());
        PosaCampSpool(parSpool, "S_USUENV", parRemitent.LletraUsuari);
        PosaCampSpool(parSpool, "S_EMPENV", parRemitent.EmpresaEnvia);
        PosaCampSpool(parSpool, "S_USUENVL", parRemitent.NomUsuari);
        PosaCampSpool(parSpool, "S_USUREC", parDades.Persona);
        PosaCampSpool(parSpool, "S_EMPRESA", parDades.Empresa);
        PosaCampSpool(parSpool, "S_ASUNTO", parDades.Assumpte);
        PosaCampSpool(parSpool, "S_ORIGEN", parDades.Origen);
        PosaCampSpool(parSpool, "S_FECHACS", parDades.DataHora.toString(QStringLiteral("dd/MM/yy")));
        PosaCampSpool(parSpool, "S_HORACS", parDades.DataHora.toString(QStringLiteral("HH:mm")));
        // One field holds the destination of both media. Only the fax number is reduced to digits
        // and commas; an e-mail address would not survive that.
        PosaCampSpool(parSpool, "S_TELFAX", email ? adreca : NetejaNumeroFax(fax));
        parSpool.Post();
    } catch (const EM72Error&) {
        // An error after the append leaves the new row pending, and Cancel drops it so that the
        // table is usable again. In browse state there is nothing to drop. Exceptions of other
        // types pass through to the caller.
        if (parSpool.State() != TDataSetState::dsBrowse)
            parSpool.Cancel();
        return false;
    }
    return true;
}
