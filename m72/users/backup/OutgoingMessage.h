#pragma once

// An outgoing e-mail as its senders describe it (the correspondence spooler, the mailed backups,
// the previous generation's sender), written by the one builder, GMime through the program's
// module of mail: headers encoded and folded by it, addresses parsed as addresses, file names
// encoded as parameters. No line break of a value reaches a header: each is a blank before
// GMime sees it.

#include "M72.Defs.Errors.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

// One part of the MIME tree: a leaf holds its bytes (Dades) or names a file (Fitxer), a grouping
// part ("multipart/...") holds its Parts.
struct tM72PartCorreu {
    QByteArray Tipus;        // "text/plain; charset=utf-8", "multipart/alternative", "image/jpeg"...
    QByteArray Dades;
    QString Fitxer;
    QString NomFitxer;       // the file name it goes under (a file's own name when empty)
    QByteArray Codificacio;  // "quoted-printable", "base64"; none: as it stands
    QString IdContingut;     // the Content-ID an HTML text names it by ("cid:..."), without "<>"
    bool EnLinia = false;    // shown in the text instead of attached
    QList<tM72PartCorreu> Parts;
};

struct tM72MissatgeSortint {
    // Header addresses: "a@x.es", "Name <a@x.es>" or a comma-separated list of them.
    QString De;
    // A display name for De, which is then one bare address.
    QString NomDe;
    QStringList Per;
    QString RespondreA;
    QString AvisLectura;  // Disposition-Notification-To
    QString Assumpte;
    QString IdMissatge;   // without "<>"; none: GMime's own
    QString Organitzacio;
    QString Programa;     // X-Mailer
    // The top part's type: a "multipart/..." groups Parts; a leaf type sends Parts' one part.
    QByteArray Tipus = "multipart/mixed";
    QList<tM72PartCorreu> Parts;
};

// A message that cannot be written (a file of a part that cannot be read, no module of mail).
class EM72MissatgeCorreu : public EM72Error {
public:
    using EM72Error::EM72Error;
};

// Writes the whole message (CR LF lines) into parBytes and answers the envelope's recipients:
// the mailboxes of Per as parsed. Raises EM72MissatgeCorreu.
QStringList EscriuMissatgeSortint(const tM72MissatgeSortint& parMissatge, QByteArray& parBytes);

// A value as a header may take it: every run of CR and LF a blank. (Inline: the module of mail
// that writes the message links nothing of the program.)
inline QString ValorCapcalera(const QString& parValor)
{
    QString valor;
    valor.reserve(parValor.size());
    for (const QChar c : parValor) {
        const bool salt = c == u'\r' || c == u'\n';
        if (!salt)
            valor += c;
        else if (!valor.endsWith(u' ') || valor.isEmpty())
            valor += u' ';
    }
    return valor;
}
