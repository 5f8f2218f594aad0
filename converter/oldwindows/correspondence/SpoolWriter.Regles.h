#pragma once

// The rules of the spool message writer: the request a mail, fax or letter is spooled from
// (tM61EnvDadesSpooler), the message file built from it and from the piece files prepared under
// the piece base name (the body, the ".HTM" rendering, the cover and body pages ".C01" onward,
// the e-mail's ".RTF", the report pages ".001" onward with the PDF's name before the first, the
// attachments), the spool record filled from it, and the small text rules the writer applies
// (fax numbers, file names, send times). The writer itself, which prints the cover sheets,
// previews and sends, is desktop/SpoolWriter.h.

#include <QDateTime>
#include <QIODevice>
#include <QString>

class TM61Taula;

// The media of a message.
enum : quint8 { kMediEMail = 0, kMediFax = 1, kMediCarta = 2 };

// One outgoing message to one recipient, as the mail window fills it.
struct tM61EnvDadesSpooler {
    QString Empresa;
    QString Persona;
    // A leading "*" asks for immediate sending.
    QString Fax;
    QString Referencia;
    // "A" immediate e-mail, "B" fax at the cheap hour; anything else a deferred e-mail or an
    // immediate fax.
    QString ModeEnviament;
    bool Grup = false;
    QDateTime DataHora;
    QString Extra;
    // A leading "*" asks for immediate sending.
    QString EMail;
    // S_FICH in capitals; lower case marks that the PDF of the report pages is to be encrypted.
    bool FitxerMajuscules = true;
    quint8 Medi = kMediEMail;
    // RTF, or the HTML source of an HTML e-mail.
    QString Cos;
    QString Assumpte;
    QString Origen;
    QString Domicili, Localitat, Pais;
    bool Previsualitzar = false;
    int NumEnviaments = 0;
    QString TitolDocument;
    // Elements separated by the character 3: a path, or a path + character 2 + a display name,
    // optionally preceded by anything up to a character 4.
    QString Adjunts;
    bool ConfirmarLectura = false;
    // 1 Spanish, 2 Catalan (the cover sheet's language).
    int Idioma = 1;
};

// The n-th element (from 1) of a list separated by the character 3; empty beyond the last.
QString DonaElementLlista(const QString& parLlista, int parN);
// The digits and commas of a fax number.
QString NetejaNumeroFax(const QString& parFax);
// Without "*", "?" and "¿"; "/", "\", ">", "<" and ":" become "-".
QString NetejaNomFitxer(const QString& parNom);
// The time from which the mail and fax product may send the entry, "yyyymmddhhnn": an e-mail of
// mode "A" "000000000000"; another e-mail the next even hour (from 22:00 on, 00:00 of the next
// day); a fax of mode "B" today at 20:15; another fax "000000000000".
QString DonaDiaHoraEnviament(const QString& parModeEnviament, bool parEMail,
                             const QDateTime& parAra = QDateTime::currentDateTime());
// Whether an e-mail goes in HTML mode: its only attachment is an .htm/.html file.
bool EsModeHTMLSpool(const tM61EnvDadesSpooler& parDades);

// The piece files of a message: kind 1 the ".HTM", kind 2 ".C" + two digits, kind 3 "." + three
// digits (the first carrying the display-name suffix), kind 5 the n-th attachment element.
QString DonaNomFitxerPart(const QString& parBase, const tM61EnvDadesSpooler& parDades, quint8 parTipus, int parN,
                          const QString& parSufixPrimerInforme = QString());

// Writes the message file of a request from the pieces under parBase (the print queue's
// temporary base name): the signature, the body, the ".HTM", the pages ".C01" onward (not in
// HTML mode), the e-mail's ".RTF", the report pages ".001" onward (kind 4 after a text part,
// else 3; the PDF's name before the first), the attachments of an e-mail, and the last part's
// next offset 0. A missing piece ends its run; a missing attachment file is left out. parRTFBuit
// is the empty document's RTF (DonaRTFBuit): such a body counts as empty. False when the file
// cannot be created or written whole.
bool EscriuFitxerMissatgeSpool(const QString& parFitxer, const tM61EnvDadesSpooler& parDades, const QString& parBase,
                               const QString& parRTFBuit);
// Creates a new message file "FX_" + four hexadecimal digits + ".TMP" in the spool folder, its
// name in capitals or in lower case, no file of that name in any case being there; answers the
// name (no folder), empty when none could be created.
QString CreaFitxerMissatgeSpool(const QString& parCarpeta, bool parMajuscules);

// What a spool record takes besides the request.
struct TRemitentSpool {
    QString LletraUsuari;   // S_USUENV
    QString NomUsuari;      // S_USUENVL: the main window's user label
    QString EmpresaEnvia;   // S_EMPENV: I_EMPRESA of the open company
};
// Appends and posts the spool record of the request for the message file parNomFitxer (name
// only): state "A" with the mail and fax product active and for a fax (which only that product
// can send), else "S"; receipt "N" or "E"; a leading "*" of the e-mail address (e-mail) or of
// the fax number (fax) makes the mode "A" and goes; the send time of a waiting entry by
// DonaDiaHoraEnviament, else now. False when the record cannot be appended or saved.
bool AfegeixRegistreSpool(TM61Taula& parSpool, const tM61EnvDadesSpooler& parDades, const QString& parNomFitxer,
                          const TRemitentSpool& parRemitent, const QDateTime& parAra = QDateTime::currentDateTime());
