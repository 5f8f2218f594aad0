#pragma once

// The mail and fax spool of the old framework: the table PSSPOOL2 (one record per message and
// recipient, shared with the maker's mail and fax product) in the spool folder, its upgrade from
// the older layouts, its purge, and the message files ("FX_xxxx.TMP": the signature
// "VELTRSPL2.0", then parts chained by a 5-byte header: the absolute offset of the next header,
// 0 in the last part, and the part's kind).

#include "M61TAULA.h"

#include <QDate>
#include <QDateTime>
#include <QList>
#include <QString>

#include <memory>

class QIODevice;

// Whether the mail and fax product is installed and active: it does not exist here, so the
// framework itself sends and purges.
extern bool M61CorreuFaxActiu;

// The 17 fields of PSSPOOL2 in creation order (S_ESTADO ... S_EMAILD).
QList<M61EstrucCamp> EstructuraTaulaSpool();
// The tag list of its production index, expressions separated by the character 0: TAG1, TAG2
// and, when the table has S_EMAILD, TAG3.
QString ClausTaulaSpool(bool parAmbTag3);

// Opens PSSPOOL2 in the spool folder (empty: "C:\VELTR\") into parTaula: creates the folder,
// takes over an older PSSPOOL table or creates a new one, upgrades a table without S_EMAILD,
// rebuilds the index when asked (parRegenera), when packing (parCompacta, which removes deleted
// records first), when the ".CDX" is missing or still holds seven tags; then opens it with TAG1.
// False when the folder or the table cannot be created. Errors while opening are swallowed
// (the table may be left closed).
bool ObreTaulaSpool(TM61Taula& parTaula, const QString& parCarpeta, bool parRegenera, bool parCompacta);
// The same on a new table; null when it cannot be created.
std::unique_ptr<TM61Taula> ObreTaulaSpool(const QString& parCarpeta, bool parRegenera, bool parCompacta);
// Gives a table without S_EMAILD the 17-field layout (every old record with S_EMAILC "N"): the
// records are copied into a new table, which then takes the old one's place (the old file is
// replaced only once the copy is whole). parTeEmailD tells whether the table has S_EMAILD
// afterwards; true when the index must be rebuilt. A table that cannot be opened exclusively
// is left as it was.
bool ActualitzaTaulaSpool(TM61Taula& parTaula, bool& parTeEmailD);

// The path a spool routine opens: a local path as it stands, an old Windows path where it lies.
QString CamiSpool(const QString& parCami);

// The spool folder as the routines use it: "C:\VELTR\" when empty, always ending in "\".
QString NormalitzaCarpetaSpool(const QString& parCarpeta);

// Part kinds of a message file.
enum TTipusPartSpool : quint8 {
    kPartSpoolHTMLFont = 0,
    kPartSpoolHTML = 1,
    kPartSpoolPagina = 2,
    kPartSpoolInforme = 3,
    kPartSpoolInformeDespresText = 4,
    kPartSpoolAdjunt = 5,
    kPartSpoolRTF = 6,
    kPartSpoolNomPDF = 7
};
struct TCapcaleraPartSpool {
    quint32 Seguent = 0;
    quint8 Tipus = 0;
};
// Whether the stream starts with "VELTRSPL2.0" or "VELTRSPL1.0".
bool ComprovaCapcaleraSpool(QIODevice& parStream);
// Positions the stream at the content of part parPart (from 0), fills its header and answers
// the content's size; -1 on a wrong signature, a header that cannot be read whole or a part
// beyond the last.
qint64 DonaPartSpool(QIODevice& parStream, int parPart, TCapcaleraPartSpool& parCapcalera);
// The number of the first part of kind 1 (HTML), or -1.
int DonaIndexPartHTML(QIODevice& parStream);
// Writes the attachment called parNom (case ignored) of the message file into parDesti, or, when
// parDesti is empty, into the user's private folder under the system's temporary folder as the
// name's file-name part with blanks as "_" (returned in parDesti). False when there is no such
// attachment, when the destination is open elsewhere, when the private folder is not the
// user's own, or when it could not be written whole (then nothing is left of it).
bool ExtreuAdjuntSpool(const QString& parFitxer, const QString& parNom, QString& parDesti);
// The user's private folder of extracted attachments (created when missing; owner only); empty
// when that name is taken by a link or by a folder of another user.
QString CarpetaAdjuntsUsuari();
// The file name that follows language text 1368 in a caption (the current language, else the
// second), trimmed, without ")", reduced to its name part and in lower case.
QString ExtreuNomFitxerText(const QString& parCaption);

// Now as "yyyymmddhhnn" (the entry's S_DIAHORA); empty for an invalid moment.
QString DonaDiaHoraAra(const QDateTime& parAra = QDateTime::currentDateTime());
// Now plus parMinuts as "yyyymmddhhnn".
QString DonaDiaHoraReintent(int parMinuts, const QDateTime& parAra = QDateTime::currentDateTime());
// The purge's cut-off "yyyymmdd0000": parDies back from parAvui, each Sunday among them counted twice.
QString DataTallNetejaSpool(int parDies, const QDate& parAvui);
// Purges the spool: entries left in sending go back to pending 15 minutes ahead; cancelled
// entries and sent ones older than the cut-off go with their message files (a file shared by a
// group mailing only once no remaining entry uses it); then the table is packed and re-indexed.
void NetejaSpool(int parDies, const QString& parCarpeta, const QDate& parAvui = QDate::currentDate());
