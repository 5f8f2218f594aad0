#include "OutgoingMessageWriter.h"

#include "GMimeSupport.h"
#include "OutgoingMessage.h"

#include <QFile>
#include <QByteArrayView>
#include <QHash>
#include <QRandomGenerator>

#include <fcntl.h>

namespace {

struct AlliberaOpcionsFormat {
    void operator()(GMimeFormatOptions* parOpcions) const { g_mime_format_options_free(parOpcions); }
};

QByteArray Utf8Capcalera(const QString& parValor)
{
    return ValorCapcalera(parValor).toUtf8();
}

// A mailing's messages repeat their sender: each kind's last text is parsed once on this thread,
// its addresses added to every message that names them again.
InternetAddressList* AdrecesAnalitzades(GMimeAddressType parTipus, const QByteArray& parText)
{
    struct Analitzades {
        QByteArray Text;
        Ref<InternetAddressList> Llista;
    };
    static thread_local Analitzades darreres[GMIME_ADDRESS_TYPE_BCC + 1];
    Analitzades& darrera = darreres[parTipus];
    if (!darrera.Llista || darrera.Text != parText) {
        darrera.Llista.reset(internet_address_list_parse(nullptr, parText.constData()));
        darrera.Text = darrera.Llista ? parText : QByteArray();
    }
    return darrera.Llista.get();
}

// The mailboxes of a header's text, parsed as addresses, into the message's list of that kind.
// A group ("Bcc: x@y.es;") is no mailbox: the program writes none, and a line break turned blank
// would make one out of a header slipped into the value.
void AfegeixAdreces(GMimeMessage* parMissatge, GMimeAddressType parTipus, const QString& parText)
{
    const QByteArray text = Utf8Capcalera(parText).trimmed();
    if (text.isEmpty())
        return;
    InternetAddressList* llista = AdrecesAnalitzades(parTipus, text);
    InternetAddressList* desti = g_mime_message_get_addresses(parMissatge, parTipus);
    for (int i = 0; llista && i < internet_address_list_length(llista); ++i) {
        InternetAddress* adreca = internet_address_list_get_address(llista, i);
        if (INTERNET_ADDRESS_IS_MAILBOX(adreca))
            internet_address_list_add(desti, adreca);
    }
}

void AdrecesDeLlista(InternetAddressList* parLlista, QStringList& parAdreces)
{
    for (int i = 0; parLlista && i < internet_address_list_length(parLlista); ++i) {
        InternetAddress* adreca = internet_address_list_get_address(parLlista, i);
        if (INTERNET_ADDRESS_IS_MAILBOX(adreca)) {
            const char* adr = internet_address_mailbox_get_addr(INTERNET_ADDRESS_MAILBOX(adreca));
            if (adr && *adr)
                parAdreces << QString::fromUtf8(adr);
        }
    }
}

// Text parts go to GMime with bare line feeds: the writer ends every line with CR LF.
QByteArray LiniesLF(const QByteArray& parText)
{
    QByteArray text = parText;
    return text.replace("\r\n", "\n").replace('\r', '\n');
}

// A large encoded part goes to GMime as one line of a mark of its own, put back by the part's
// encoded lines once the message is written: GMime would pass every byte of it through its line
// ending filter, for the CR LF lines it already has.
constexpr qsizetype cMinBytesMarca = 4096;

// The encodings a part's bytes are put in here, once for every message that carries them.
GMimeContentEncoding CodificacioPropia(const QByteArray& parCodificacio)
{
    if (parCodificacio == "base64")
        return GMIME_CONTENT_ENCODING_BASE64;
    if (parCodificacio == "quoted-printable")
        return GMIME_CONTENT_ENCODING_QUOTEDPRINTABLE;
    return GMIME_CONTENT_ENCODING_DEFAULT;
}

// A part's content in its encoding (base64 or quoted-printable) as the message carries it: a
// small one as GMime's writer encodes it (its lines end in LF; the writer turns them as it turns
// every line), a large one (put back by a mark) with the CR LF lines the message gets. A text goes
// to the encoder with bare line feeds, as the writer would take it. The messages of a mailing
// carry the same body and files one after another: each is encoded once, found again by its
// bytes' hash and compared whole (or, the very bytes of the last one, at once).
struct Codificat {
    QByteArray Dades;
    GMimeContentEncoding Codificacio = GMIME_CONTENT_ENCODING_DEFAULT;
    bool Text = false;
    QByteArray Contingut;
    bool PerMarca = false;  // Contingut's lines end in CR LF
};

bool MateixaPart(const Codificat& parDesat, GMimeContentEncoding parCodificacio, bool parText)
{
    return parDesat.Codificacio == parCodificacio && parDesat.Text == parText;
}

const Codificat& Codifica(const QByteArray& parDades, GMimeContentEncoding parCodificacio, bool parText)
{
    constexpr qsizetype cMaxBytesDesats = 32 * 1024 * 1024;
    static thread_local QHash<size_t, Codificat> desats;
    static thread_local qsizetype bytesDesats = 0;
    static thread_local const Codificat* darrer = nullptr;
    if (darrer && MateixaPart(*darrer, parCodificacio, parText) && darrer->Dades.isSharedWith(parDades)
        && darrer->Dades.size() == parDades.size())
        return *darrer;
    const size_t clau = qHashMulti(0, parDades, int(parCodificacio), parText);
    const auto trobat = desats.constFind(clau);
    if (trobat != desats.cend() && MateixaPart(*trobat, parCodificacio, parText) && trobat->Dades == parDades) {
        darrer = &*trobat;
        return *trobat;
    }
    const QByteArray entrada = parText ? LiniesLF(parDades) : parDades;
    Ref<GMimeStream> memoria(g_mime_stream_mem_new());
    Ref<GMimeStream> filtre(g_mime_stream_filter_new(memoria.get()));
    Ref<GMimeFilter> codificador(g_mime_filter_basic_new(parCodificacio, TRUE));
    g_mime_stream_filter_add(GMIME_STREAM_FILTER(filtre.get()), codificador.get());
    g_mime_stream_write(filtre.get(), entrada.constData(), size_t(entrada.size()));
    g_mime_stream_flush(filtre.get());
    const GByteArray* bytes = g_mime_stream_mem_get_byte_array(GMIME_STREAM_MEM(memoria.get()));
    QByteArray codificat(reinterpret_cast<const char*>(bytes->data), qsizetype(bytes->len));
    const bool perMarca = codificat.size() >= cMinBytesMarca;
    if (perMarca)
        codificat.replace("\n", "\r\n");
    if (bytesDesats + parDades.size() + codificat.size() > cMaxBytesDesats) {
        desats.clear();
        bytesDesats = 0;
    }
    bytesDesats += parDades.size() + codificat.size();
    darrer = &*desats.insert(clau, {parDades, parCodificacio, parText, std::move(codificat), perMarca});
    return *darrer;
}

struct Marques {
    QByteArray Prefix;
    QList<QByteArray> Continguts;

    QByteArray Nova(const QByteArray& parContingut)
    {
        if (Prefix.isEmpty())
            Prefix = "X-TAXORA-PART-" + QByteArray::number(QRandomGenerator::global()->generate64(), 16) + '-';
        Continguts << parContingut;
        return Prefix + QByteArray::number(Continguts.size() - 1) + '\n';
    }

    // The written message with each mark's line (CR LF ended) replaced by its part's lines.
    QByteArray PosaContinguts(const char* parDades, qsizetype parMida) const
    {
        QByteArray resultat;
        qsizetype total = parMida;
        for (const QByteArray& contingut : Continguts)
            total += contingut.size();
        resultat.reserve(total);
        qsizetype desde = 0;
        for (qsizetype i = 0; i < Continguts.size(); ++i) {
            const QByteArray marca = Prefix + QByteArray::number(i) + "\r\n";
            const qsizetype at = QByteArrayView(parDades + desde, parMida - desde).indexOf(marca);
            if (at < 0)
                return {};
            resultat.append(parDades + desde, at);
            resultat.append(Continguts.at(i));
            desde += at + marca.size();
        }
        resultat.append(parDades + desde, parMida - desde);
        return resultat;
    }
};

GMimeObject* Part(const tM72PartCorreu& parPart, Marques& parMarques, QString& parError);

// A multipart's boundary as GMime makes one ("=-" and the base64 of 15 random bytes), from the
// process's random generator: GMime would open the system's random device for every multipart.
QByteArray Frontera()
{
    quint32 aleatori[4];
    QRandomGenerator::global()->fillRange(aleatori);
    return "=-" + QByteArray(reinterpret_cast<const char*>(aleatori), 15).toBase64();
}

GMimeObject* Agrupacio(GMimeContentType* parTipus, const QList<tM72PartCorreu>& parParts, Marques& parMarques,
                       QString& parError)
{
    // Made as g_mime_multipart_new() makes it, but for the boundary that one would draw first.
    GMimeMultipart* grup = GMIME_MULTIPART(g_object_new(GMIME_TYPE_MULTIPART, nullptr));
    g_mime_object_set_content_type(GMIME_OBJECT(grup), parTipus);
    g_mime_multipart_set_boundary(grup, Frontera().constData());
    for (const tM72PartCorreu& fill : parParts) {
        GMimeObject* objecte = Part(fill, parMarques, parError);
        if (!objecte) {
            g_object_unref(grup);
            return nullptr;
        }
        g_mime_multipart_add(grup, objecte);
        g_object_unref(objecte);
    }
    return GMIME_OBJECT(grup);
}

GMimeObject* Fulla(GMimeContentType* parTipus, const tM72PartCorreu& parPart, Marques& parMarques, QString& parError)
{
    GMimeStream* flux = nullptr;
    GMimeContentEncoding codificacioFlux = GMIME_CONTENT_ENCODING_DEFAULT;
    const bool text = g_mime_content_type_is_type(parTipus, "text", "*");
    if (!parPart.Fitxer.isEmpty()) {
        flux = g_mime_stream_fs_open(QFile::encodeName(parPart.Fitxer).constData(), O_RDONLY, 0, nullptr);
        if (!flux) {
            parError = QStringLiteral("No se puede leer el archivo adjunto %1.").arg(parPart.Fitxer);
            return nullptr;
        }
    } else if (const GMimeContentEncoding codificacio = CodificacioPropia(parPart.Codificacio);
               codificacio != GMIME_CONTENT_ENCODING_DEFAULT) {
        // Already in the part's encoding: the writer copies it as it stands.
        const Codificat& codificat = Codifica(parPart.Dades, codificacio, text);
        const QByteArray contingut = codificat.PerMarca ? parMarques.Nova(codificat.Contingut) : codificat.Contingut;
        flux = g_mime_stream_mem_new_with_buffer(contingut.constData(), size_t(contingut.size()));
        codificacioFlux = codificacio;
    } else {
        const QByteArray dades = text ? LiniesLF(parPart.Dades) : parPart.Dades;
        flux = g_mime_stream_mem_new_with_buffer(dades.constData(), size_t(dades.size()));
    }
    GMimePart* part = g_mime_part_new();
    g_mime_object_set_content_type(GMIME_OBJECT(part), parTipus);
    Ref<GMimeDataWrapper> contingut(g_mime_data_wrapper_new_with_stream(flux, codificacioFlux));
    g_object_unref(flux);
    g_mime_part_set_content(part, contingut.get());
    if (parPart.EnLinia)
        g_mime_object_set_disposition(GMIME_OBJECT(part), GMIME_DISPOSITION_INLINE);
    const QString nom = parPart.NomFitxer.isEmpty() && !parPart.Fitxer.isEmpty()
                            ? parPart.Fitxer.section(u'/', -1)
                            : parPart.NomFitxer;
    if (!nom.isEmpty())
        g_mime_part_set_filename(part, Utf8Capcalera(nom).constData());
    if (!parPart.IdContingut.isEmpty())
        g_mime_part_set_content_id(part, Utf8Capcalera(parPart.IdContingut).constData());
    const GMimeContentEncoding codificacio =
        parPart.Codificacio.isEmpty() ? g_mime_part_get_best_content_encoding(part, GMIME_ENCODING_CONSTRAINT_7BIT)
                                      : g_mime_content_encoding_from_string(parPart.Codificacio.constData());
    g_mime_part_set_content_encoding(part, codificacio);
    return GMIME_OBJECT(part);
}

GMimeObject* Part(const tM72PartCorreu& parPart, Marques& parMarques, QString& parError)
{
    const QByteArray text = parPart.Tipus.isEmpty() ? QByteArray("application/octet-stream") : parPart.Tipus;
    GMimeContentType* tipus = g_mime_content_type_parse(nullptr, text.constData());
    if (!tipus)
        tipus = g_mime_content_type_new("application", "octet-stream");
    GMimeObject* objecte = g_mime_content_type_is_type(tipus, "multipart", "*")
                               ? Agrupacio(tipus, parPart.Parts, parMarques, parError)
                               : Fulla(tipus, parPart, parMarques, parError);
    g_object_unref(tipus);
    return objecte;
}

void PosaCapcalera(GMimeMessage* parMissatge, const char* parNom, const QString& parValor)
{
    const QByteArray valor = Utf8Capcalera(parValor).trimmed();
    if (!valor.isEmpty())
        g_mime_object_set_header(GMIME_OBJECT(parMissatge), parNom, valor.constData(), "utf-8");
}

}  // namespace

bool EscriuMissatgeSortintGMime(const tM72MissatgeSortint& parMissatge, QByteArray& parBytes,
                                QStringList& parDestinataris, QString& parError)
{
    IniciaGMime();
    parDestinataris.clear();
    parError.clear();
    Ref<GMimeMessage> missatge(g_mime_message_new(TRUE));
    if (parMissatge.NomDe.isEmpty())
        AfegeixAdreces(missatge.get(), GMIME_ADDRESS_TYPE_FROM, parMissatge.De);
    else
        g_mime_message_add_mailbox(missatge.get(), GMIME_ADDRESS_TYPE_FROM, Utf8Capcalera(parMissatge.NomDe).trimmed().constData(),
                                   Utf8Capcalera(parMissatge.De).trimmed().constData());
    for (const QString& per : parMissatge.Per)
        AfegeixAdreces(missatge.get(), GMIME_ADDRESS_TYPE_TO, per);
    AfegeixAdreces(missatge.get(), GMIME_ADDRESS_TYPE_REPLY_TO, parMissatge.RespondreA);
    g_mime_message_set_subject(missatge.get(), Utf8Capcalera(parMissatge.Assumpte).constData(), "utf-8");
    GDateTime* ara = g_date_time_new_now_utc();
    g_mime_message_set_date(missatge.get(), ara);
    g_date_time_unref(ara);
    // Set under the name its readers look for ("Message-ID", not GMime's "Message-Id").
    if (!parMissatge.IdMissatge.trimmed().isEmpty())
        PosaCapcalera(missatge.get(), "Message-ID", u'<' + ValorCapcalera(parMissatge.IdMissatge).trimmed() + u'>');
    if (!parMissatge.AvisLectura.trimmed().isEmpty()) {
        Ref<InternetAddressList> avis(internet_address_list_parse(nullptr, Utf8Capcalera(parMissatge.AvisLectura).constData()));
        QStringList adreces;
        AdrecesDeLlista(avis.get(), adreces);
        for (QString& adreca : adreces)
            adreca = u'<' + adreca + u'>';
        // As the receipts' readers expect it, in angle brackets: GMime would write the bare
        // address. The addresses are GMime's own parse, free of line breaks.
        const QByteArray valor = adreces.join(QStringLiteral(", ")).toUtf8();
        if (!valor.isEmpty()) {
            const char* nom = "Disposition-Notification-To";
            g_mime_object_set_header(GMIME_OBJECT(missatge.get()), nom, valor.constData(), nullptr);
            GMimeHeader* capcalera = g_mime_header_list_get_header(g_mime_object_get_header_list(GMIME_OBJECT(missatge.get())), nom);
            if (capcalera)
                g_mime_header_set_raw_value(capcalera, (' ' + valor + '\n').constData());
        }
    }
    PosaCapcalera(missatge.get(), "Organization", parMissatge.Organitzacio);
    PosaCapcalera(missatge.get(), "X-Mailer", parMissatge.Programa);

    Marques marques;
    GMimeObject* arrel = nullptr;
    if (parMissatge.Tipus.startsWith("multipart/")) {
        tM72PartCorreu grup;
        grup.Tipus = parMissatge.Tipus;
        grup.Parts = parMissatge.Parts;
        arrel = Part(grup, marques, parError);
    } else if (!parMissatge.Parts.isEmpty()) {
        arrel = Part(parMissatge.Parts.first(), marques, parError);
    } else {
        tM72PartCorreu buit;
        buit.Tipus = "text/plain; charset=utf-8";
        arrel = Part(buit, marques, parError);
    }
    if (!arrel)
        return false;
    g_mime_message_set_mime_part(missatge.get(), arrel);
    g_object_unref(arrel);

    // Written in memory: the session uploads it from there, no file between.
    Ref<GMimeStream> sortida(g_mime_stream_mem_new());
    std::unique_ptr<GMimeFormatOptions, AlliberaOpcionsFormat> opcions(g_mime_format_options_new());
    g_mime_format_options_set_newline_format(opcions.get(), GMIME_NEWLINE_FORMAT_DOS);
    if (g_mime_object_write_to_stream(GMIME_OBJECT(missatge.get()), opcions.get(), sortida.get()) < 0) {
        parError = QStringLiteral("No se puede escribir el mensaje.");
        return false;
    }
    const GByteArray* bytes = g_mime_stream_mem_get_byte_array(GMIME_STREAM_MEM(sortida.get()));
    const char* escrit = reinterpret_cast<const char*>(bytes->data);
    parBytes = marques.Continguts.isEmpty() ? QByteArray(escrit, qsizetype(bytes->len))
                                            : marques.PosaContinguts(escrit, qsizetype(bytes->len));
    if (parBytes.isEmpty()) {
        parError = QStringLiteral("No se puede escribir el mensaje.");
        return false;
    }
    AdrecesDeLlista(g_mime_message_get_addresses(missatge.get(), GMIME_ADDRESS_TYPE_TO), parDestinataris);
    return true;
}
