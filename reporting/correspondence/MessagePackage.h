#pragma once

// The message package of a spooler row (S_MENSAJE): a ZIP archive (deflate, no password, each
// entry with the archive attribute 32) holding "MSG.RTF", the merged body, and one entry per
// attached file named "ADJ" + six-digit running number + "#" + attachment name + "#" + file
// name. Packages written by the family's commercial programs may also hold "DESTINATARIO.XML",
// the recipient record, which the reading skips.

#include "AttachmentList.h"

#include <QByteArray>
#include <QString>

#include <memory>
#include <optional>

// A name as a package entry carries it: * + / : < > ? \ | removed and every "#" doubled.
QString NetejaNomPaquet(const QString& parNom);
// The entry of file parNumero (from 1); empty when the cleaned file name is empty (the file
// gets no entry, its number is used up all the same). A cleaned name that starts or ends with
// "#" gets a "+" on that side, and an empty attachment name is written "+", so that no "#" of
// a name touches a separator.
QString NomEntradaAdjunt(int parNumero, const QString& parNomAdjunt, const QString& parNomFitxer);
// The (attachment name, file name) of an attachment entry, guards taken off; none for any
// other entry.
std::optional<std::pair<QString, QString>> LlegeixNomEntradaAdjunt(const QString& parEntrada);

// The attached files of a mailing compressed once: each package of its messages copies a file's
// compressed entry as it stands (the same bytes the compression would make again), found by the
// file's bytes. Bounded: past its limit a file is compressed for its own package.
class tM72AdjuntsComprimits {
public:
    tM72AdjuntsComprimits();
    ~tM72AdjuntsComprimits();
    tM72AdjuntsComprimits(const tM72AdjuntsComprimits&) = delete;
    tM72AdjuntsComprimits& operator=(const tM72AdjuntsComprimits&) = delete;

    struct Dades;
    Dades& d() { return *fDades; }

private:
    std::unique_ptr<Dades> fDades;
};

// The one package writer: the body (no "MSG.RTF" entry when parMsgRtf is null) and the files
// of every attachment, read from their disk paths, numbered in order; with parComprimits, each
// file compressed once for every package that carries it. Raises EM72Error naming the file that
// cannot be read.
QByteArray EscriuPaquetMissatge(const QByteArray& parMsgRtf, const tM72ArrayOfAdjunts& parAdjunts,
                                tM72AdjuntsComprimits* parComprimits = nullptr);

// Unpacks a package: "MSG.RTF" (any case) into parMsg (empty without one), and, when
// parAdjunts is given, every attached file into a new temporary file appended to it as an
// entry marked temporary, grouped by attachment name in the entries' sorted order. Raises
// EM72Error on a package that is not a ZIP archive, leaving no temporary file behind; and,
// naming the message parNomMissatge, on an entry that holds less than it declares or once the
// unpacked total or its ratio to the package passes the limits of LimitsEntrada.
// parEnMemoria: each attached file into its entry's Contingut instead, no file made.
void DesempaquetaMissatge(const QByteArray& parPaquet, tM72LlistaAdjunts* parAdjunts, QByteArray& parMsg,
                          const QString& parNomMissatge = QString(), bool parEnMemoria = false);
// How the messages of the unpacking name a spooler row.
QString NomMissatgeSpooler(qint64 parID, const QString& parAssumpte);

// The recipient record of "DESTINATARIO.XML".
struct TDadesDestinatari {
    QString Empresa;
    QString Persona;
    QString Domicili;
    QString Localitat;
    QString Pais;
    QString EMailFax;
    int Idioma = 0;
    QString MedioEnvio;
};
// The record of the entry's text (one line of the system's ANSI page, closing tags "<\Name>");
// a missing element reads empty (Idioma 0).
TDadesDestinatari LlegeixDestinatari(const QByteArray& parXml);
// The record of a package's "DESTINATARIO.XML"; none when it has none.
std::optional<TDadesDestinatari> DestinatariPaquet(const QByteArray& parPaquet, const QString& parNomMissatge = QString());
