/*
 * Loads and saves compressed RTF documents in table memo fields, and turns merge-field names into
 * placeholders. Loading and saving both choose the field through DonaCampRTF, so a document is
 * looked for where it was stored. Loading passes from the memo through TQ9Stream and inflate to
 * the caller's device; saving compresses first and writes through TQ9Stream. The merge-field
 * functions touch no table.
 */
#include "StoredRtf.h"

#include "BlobStreams.h"
#include "InformeStreaming.h"
#include "M61TAULA.h"
#include "OldUtilities.h"
#include "TableList.h"

#include <QIODevice>

#include <zlib.h>

namespace {

const QString kCampPeuEMailRTF = QStringLiteral("I_PPEMAIL");
const QString kCampInformeRTF = QStringLiteral("INFORME");
const QString kPeuMestreRTF = QStringLiteral("M61PIE");
constexpr int kSlotIncRTF = 18;

bool EsTaulaIncRTF(TM61Taula& parTaula)
{
    // A table whose name has no place in the table list raises here, and simply counts as not
    // being INC.
    try {
        return DonaIndexFitxer(parTaula.TableName()) == kSlotIncRTF;
    } catch (const EM72Error&) {
        return false;
    }
}

QByteArray LlegeixCampEscapatRTF(TM61Taula& parTaula, const QString& parCamp)
{
    TQ9Stream stream(parTaula.FieldByName(parCamp), 0);
    QByteArray dades;
    char bloc[8192];
    for (qint64 llegits; (llegits = stream.Read(bloc, sizeof bloc)) > 0;)
        dades.append(bloc, llegits);
    return dades;
}

// The document of a zlib stream; false when the stream is damaged or cut, parDocument then
// holding what came before the damage.
bool DescomprimeixRTF(const QByteArray& parComprimit, QByteArray& parDocument)
{
    // A field never filled is an empty document, not a damaged one.
    if (parComprimit.isEmpty())
        return true;
    z_stream z{};
    if (inflateInit(&z) != Z_OK)
        return false;
    z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(parComprimit.constData()));
    z.avail_in = uInt(parComprimit.size());
    char bloc[16384];
    int resultat = Z_OK;
    while (resultat == Z_OK) {
        z.next_out = reinterpret_cast<Bytef*>(bloc);
        z.avail_out = sizeof bloc;
        resultat = inflate(&z, Z_NO_FLUSH);
        // Output is kept before the result is looked at, so the bytes of a failing call also reach
        // the document. Cut input ends in Z_BUF_ERROR with nothing left to read, and only
        // Z_STREAM_END counts as whole.
        parDocument.append(bloc, qsizetype(sizeof bloc - z.avail_out));
        if (resultat == Z_BUF_ERROR && z.avail_in == 0)
            break;  // the data ended before the stream did
    }
    inflateEnd(&z);
    return resultat == Z_STREAM_END;
}

}  // namespace

QString DonaCampRTF(TM61Taula& parTaula, const QString& parCamp)
{
    // This test comes first, so for INC the field asked for is ignored.
    if (EsTaulaIncRTF(parTaula))
        return kCampPeuEMailRTF;
    if (!parCamp.isEmpty() && parTaula.DonaCampMotor(parCamp))
        return parCamp;
    parTaula.FieldByName(kCampInformeRTF);  // raises when the table has neither
    return kCampInformeRTF;
}

bool CarregaRTFDeCamp(QIODevice& parStream, TM61Taula& parTaula, const QString& parCamp)
{
    const QString camp = DonaCampRTF(parTaula, parCamp);
    QByteArray comprimit = LlegeixCampEscapatRTF(parTaula, camp);
    if (comprimit.isEmpty() && camp == kCampPeuEMailRTF && EsTaulaIncRTF(parTaula)) {
        // No footer of the company's own: the master footer of the report library.
        ObreLlibreriaInformes();
        TM61Taula& llibreria = M61GLOB->TaulaLlibreriaInformes();
        if (BuscaRegistre(llibreria, QStringLiteral("TAG1"), {QStringLiteral("NOMBRE")}, {kPeuMestreRTF}))
            comprimit = LlegeixCampEscapatRTF(llibreria, kCampInformeRTF);
    }
    QByteArray document;
    const bool sencer = DescomprimeixRTF(comprimit, document);
    // The document goes after whatever the stream already holds, and the rewind makes the reader
    // start with that earlier content.
    parStream.seek(parStream.size());
    parStream.write(document);
    parStream.seek(0);
    return sencer;
}

void GravaRTFACamp(TM61Taula& parTaula, const QString& parCamp, const QByteArray& parRTF)
{
    const QString camp = DonaCampRTF(parTaula, parCamp);
    // An empty document leaves the field empty; compressing nothing would still produce some
    // bytes.
    const QByteArray comprimit = parRTF.isEmpty() ? QByteArray() : ComprimeixZlib(parRTF);
    parTaula.Edit();
    {
        // The inner block ends the stream's life before the row is posted.
        TQ9Stream stream(parTaula.FieldByName(camp), 1);
        stream.Write(comprimit.constData(), comprimit.size());
    }
    parTaula.Post();
}

TCampFusio AnalitzaCampFusio(const QString& parNomCamp)
{
    TCampFusio camp;
    camp.Amplada = m61::TexteAEnter(parNomCamp.left(4));
    // The double mark is tested first because it also ends in a single one.
    if (parNomCamp.endsWith(QLatin1String("??")))
        camp.Sufix = QStringLiteral("??");
    else if (parNomCamp.endsWith('?'))
        camp.Sufix = QStringLiteral("?");
    camp.Nom = parNomCamp.mid(4);
    camp.Nom.chop(qMin(camp.Sufix.size(), camp.Nom.size()));
    return camp;
}

QString TextCampFusio(const QString& parNomCamp)
{
    const TCampFusio camp = AnalitzaCampFusio(parNomCamp);
    // For "0012NOMBRE?" the width is 12 - 1 = 11: "NOMBRE " is filled up to "NOMBRE XXXX" and the
    // "?" brings it to 12.
    const int amplada = qMax(0, camp.Amplada - int(camp.Sufix.size()));
    QString text = camp.Nom + QLatin1Char(' ');
    if (text.size() > amplada)
        text.truncate(amplada);
    else
        text = text.leftJustified(amplada, QLatin1Char('X'));
    return text + camp.Sufix;
}

QString FormatLecturaRTF(const QString& parFormat)
{
    QString format = parFormat;
    // "-a" becomes "-a,-ignoreunkownfonts", while "RTF" takes the option without a comma.
    if (format.contains('-'))
        format += QLatin1Char(',');
    return format + QStringLiteral("-ignoreunkownfonts");
}
