// The module of mail (libtaxora7_correo.so): backup mails read with GMime, their header into the
// mailbox list's row and the whole message into its text and its attachments; and every outgoing
// message written (OutgoingMessageWriter.h).

#include "CopiaSeguretatCorreu.h"
#include "GMimeSupport.h"
#include "ModulCorreu.h"
#include "OutgoingMessageWriter.h"

#include <QDateTime>
#include <QDir>
#include <QFile>


namespace {

// Attachments after the tenth saved one are skipped without an error, so such a message still
// counts as read.
constexpr int cMaxAdjunts = 10;

// The bytes of a part's decoded content.
QByteArray ContingutPart(GMimePart* parPart)
{
    GMimeDataWrapper* contingut = g_mime_part_get_content(parPart);
    if (!contingut)
        return {};
    Ref<GMimeStream> memoria(g_mime_stream_mem_new());
    g_mime_data_wrapper_write_to_stream(contingut, memoria.get());
    GByteArray* bytes = g_mime_stream_mem_get_byte_array(GMIME_STREAM_MEM(memoria.get()));
    // The bytes belong to the memory stream, which is dropped on return, so they are copied out
    // here.
    return QByteArray(reinterpret_cast<const char*>(bytes->data), int(bytes->len));
}

// The text of a text part in its declared character set (Latin-1 when it names none).
QString TextPart(GMimePart* parPart, const QByteArray& parBytes)
{
    const char* joc = g_mime_object_get_content_type_parameter(GMIME_OBJECT(parPart), "charset");
    if (!joc || g_ascii_strcasecmp(joc, "utf-8") == 0)
        return joc ? QString::fromUtf8(parBytes) : QString::fromLatin1(parBytes);
    // g_convert gives null for a character set it doesn't know or bytes that don't fit it. Latin-1
    // then stands in, since it has a character for every byte.
    char* convertit = g_convert(parBytes.constData(), parBytes.size(), "UTF-8", joc, nullptr, nullptr, nullptr);
    if (!convertit)
        return QString::fromLatin1(parBytes);
    const QString text = QString::fromUtf8(convertit);
    g_free(convertit);
    return text;
}

// The last component of a name, whatever its separators; empty when nothing usable is left.
QString NomBase(const QString& parNom)
{
    QString nom = parNom;
    // Backslashes are turned first so that one separator is left to cut at: "..\docs\a.pdf" gives
    // "a.pdf", while "docs/" and ".." give an empty name. The result can thus be joined to a
    // folder without leading out of it.
    nom.replace(u'\\', u'/');
    nom = nom.section(u'/', -1).trimmed();
    if (nom == QLatin1String(".") || nom == QLatin1String(".."))
        return QString();
    return nom;
}

// What LlegeixPart shares between its calls, handed over as GMime's user data. It owns neither the
// result nor the converter; a non-empty error makes the remaining calls do nothing.
struct Lectura {
    QString carpeta;
    tM72MissatgeCopia* resultat = nullptr;
    QString error;
    QString (*textDeHtml)(const QString&) = nullptr;
};

// Called by g_mime_message_foreach for each object of the message. Multiparts aren't GMimePart and
// are passed over here; their children come in calls of their own. The walk can't be stopped from
// inside, hence the check of the error at the start.
void LlegeixPart(GMimeObject* /*parPare*/, GMimeObject* parPart, gpointer parDades)
{
    auto& lectura = *static_cast<Lectura*>(parDades);
    if (!lectura.error.isEmpty() || !GMIME_IS_PART(parPart))
        return;
    GMimePart* part = GMIME_PART(parPart);
    GMimeContentType* tipus = g_mime_object_get_content_type(parPart);
    const QByteArray bytes = ContingutPart(part);
    // A file name is enough to make a part an attachment, so a text part that has one is saved and
    // not added to the text.
    if (g_mime_part_is_attachment(part) || g_mime_part_get_filename(part)) {
        if (lectura.resultat->Adjunts.size() >= cMaxAdjunts)
            return;
        const QString nom = NomBase(QString::fromUtf8(g_mime_part_get_filename(part)));
        if (nom.isEmpty())
            return;
        const QString cami = QDir(lectura.carpeta).filePath(nom);
        // The permissions given to open() apply only when the file is created, so an older file of
        // that name is removed first.
        QFile::remove(cami);
        QFile fitxer(cami);
        // A mailed backup archive holds a company's year: its owner's only, as the archives written here.
        if (!fitxer.open(QIODevice::WriteOnly, QFileDevice::ReadOwner | QFileDevice::WriteOwner)
            || fitxer.write(bytes) != bytes.size() || !fitxer.flush()) {
            // The error is read before remove(), which resets it. The flush is part of the test
            // above because a full disk may show only when the buffer is written out.
            lectura.error = fitxer.errorString();
            fitxer.remove();
            return;
        }
        // Listed only once completely written: LlegeixMissatge deletes the files of this list when
        // a later part fails.
        lectura.resultat->Adjunts << cami;
        return;
    }
    if (g_mime_content_type_is_type(tipus, "text", "html"))
        lectura.resultat->Text += lectura.textDeHtml(TextPart(part, bytes)) + u'\n';
    else if (g_mime_content_type_is_type(tipus, "text", "plain"))
        lectura.resultat->Text += TextPart(part, bytes) + u'\n';
}

// Fills the row from the header alone. When it returns false the row is left as it was.
bool LlegeixCapcalera(const QByteArray& parCapcalera, RegMiss& parReg)
{
    IniciaGMime();
    // "Subject: a" gets two line ends and "Subject: a\n" only one, so that both end in a blank
    // line.
    QByteArray text = parCapcalera;
    // A bare header ends with its blank line; the parser needs it to find the body's start.
    if (!text.contains("\r\n\r\n") && !text.contains("\n\n"))
        text += text.endsWith('\n') ? "\r\n" : "\r\n\r\n";
    Ref<GMimeStream> flux(g_mime_stream_mem_new_with_buffer(text.constData(), size_t(text.size())));
    Ref<GMimeParser> analitzador(g_mime_parser_new_with_stream(flux.get()));
    Ref<GMimeMessage> missatge(g_mime_parser_construct_message(analitzador.get(), nullptr));
    if (!missatge)
        return false;
    // The row is emptied so that a header lacking a field shows none from before; only the
    // message's number is carried over.
    const QString numero = parReg.NumMissatge;
    parReg = {};
    parReg.NumMissatge = numero;
    if (const char* assumpte = g_mime_message_get_subject(missatge.get()))
        parReg.Subject = QString::fromUtf8(assumpte);
    if (GDateTime* data = g_mime_message_get_date(missatge.get())) {
        // The conversion can give null, and the message's own date then serves: both are the same
        // instant, which QDateTime shows in local time. Only the converted one is ours to release.
        GDateTime* local = g_date_time_to_local(data);
        const QDateTime moment = QDateTime::fromSecsSinceEpoch(g_date_time_to_unix(local ? local : data));
        if (local)
            g_date_time_unref(local);
        parReg.Data = moment.toString(QStringLiteral("dd/MM/yy"));
        parReg.Hora = moment.toString(QStringLiteral("HH:mm:ss"));
    }
    if (InternetAddressList* remitents = g_mime_message_get_from(missatge.get())) {
        // Takes the first mailbox with an address; groups are skipped.
        for (int i = 0; i < internet_address_list_length(remitents) && parReg.From.isEmpty(); ++i) {
            InternetAddress* adreca = internet_address_list_get_address(remitents, i);
            if (INTERNET_ADDRESS_IS_MAILBOX(adreca))
                parReg.From = QString::fromUtf8(internet_address_mailbox_get_addr(INTERNET_ADDRESS_MAILBOX(adreca)));
        }
    }
    return true;
}

// Leaves the attachments in the given folder and their paths in the result, or none of them on
// failure. The HTML converter is called unchecked, so it must not be null; the error pointer may
// be.
bool LlegeixMissatge(const QByteArray& parMissatge, const QString& parCarpeta, tM72MissatgeCopia& parResultat,
                     QString* parError, QString (*parTextDeHtml)(const QString&))
{
    IniciaGMime();
    parResultat = {};
    Ref<GMimeStream> flux(g_mime_stream_mem_new_with_buffer(parMissatge.constData(), size_t(parMissatge.size())));
    Ref<GMimeParser> analitzador(g_mime_parser_new_with_stream(flux.get()));
    Ref<GMimeMessage> missatge(g_mime_parser_construct_message(analitzador.get(), nullptr));
    if (!missatge) {
        if (parError)
            *parError = QStringLiteral("El mensaje no se puede leer.");
        return false;
    }
    // GMime decodes the subject's encoded words.
    if (const char* assumpte = g_mime_message_get_subject(missatge.get()))
        parResultat.Assumpte = QString::fromUtf8(assumpte);
    Lectura lectura;
    lectura.carpeta = parCarpeta;
    lectura.resultat = &parResultat;
    lectura.textDeHtml = parTextDeHtml;
    g_mime_message_foreach(missatge.get(), &LlegeixPart, &lectura);
    if (!lectura.error.isEmpty()) {
        // If the third attachment fails, the first two are deleted here; LlegeixPart has already
        // removed the failed one.
        for (const QString& adjunt : parResultat.Adjunts)
            QFile::remove(adjunt);
        parResultat.Adjunts.clear();
        if (parError)
            *parError = lectura.error;
        return false;
    }
    parResultat.Text = parResultat.Text.trimmed();
    return true;
}

}  // namespace

extern "C" __attribute__((visibility("default"))) const tModulCorreu* taxora7_modul_correo_1()
{
    // The initialisers go by position, so their order must be that of tModulCorreu's fields.
    static const tModulCorreu taula{&LlegeixCapcalera, &LlegeixMissatge, &EscriuMissatgeSortintGMime};
    return &taula;
}
