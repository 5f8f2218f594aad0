#pragma once

// The sending rules of the old mail, fax and letter window, widget-free (a split of M61MAILT;
// the window's halves are desktop/M61MAILT.Envia.cpp and desktop/M61MAILT.Text.cpp): the
// attachment entries, the checks of a message before it goes, the road a message takes (printed
// letter, spool entry, direct e-mail), the subject prefix of a data package, the fixed-width
// HTML body of a direct e-mail and the attachment lists of the SMTP sender.

#include "SpoolWriter.Regles.h"

#include <QChar>
#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>
#include <QtGlobal>

// Medium of a message.
enum TM61MitjaEnviament : quint8 { kMitjaEMail = 0, kMitjaFax = 1, kMitjaCarta = 2 };

// One message to one recipient, as the mail window or the merge (once per record) hands it on.
struct TM61EnviamentCorreuFaxCarta {
    quint8 Medi = kMitjaEMail;
    quint8 Tipus = 0;           // the window's kind (0 ordinary, 1 document, 2 to 10 packages)
    quint8 MarcaDocument = 1;   // 0: the entry's PDF is protected
    QString TaulaDestinatari;   // five letters; empty when not given
    QString NumeroDestinatari;
    QString Empresa, Persona, Fax, EMail, Domicili, Localitat, Pais;
    QString Assumpte;
    QString Cos;                // RTF (or plain text with a line end for an HTML-file e-mail)
    bool AnotaCRM = false;
    bool ConfirmacioLectura = false;
    QString Transmissio = QStringLiteral("A");  // "A" immediate, "B" deferred
    bool Previsualitza = false;
    int NombreCartes = 0;
    bool Serie = false;
    QString DadesExtra;
    QStringList Adjunts;        // each a path, optionally code 2 and the name shown
    int IdiomaDestinatari = 0;
};

// Separators of the attachment entries and texts.
inline const QChar kAdjuntFitxer = QChar(4);   // before each file of an entry
inline const QChar kAdjuntNom = QChar(2);      // between a path and the file's own name
inline const QChar kAdjuntLlista = QChar(3);   // between attachment texts of a spool request
inline const QChar kAdjuntFusio = QChar(7);    // around an RTF document merged for the recipient

// --- Attachment entries: the name shown, then per file code 4, the path, code 2 and its name.
// The entry for a name and its paths; a path without code 2 gets code 2 and its file name.
QString EntradaAdjunt(const QString& parNom, const QStringList& parRutes);
// The name shown (before the first code 4).
QString NomEntradaAdjunt(const QString& parEntrada);
// Each file of the entry as "path" + code 2 + "name" (as stored).
QStringList FitxersEntradaAdjunt(const QString& parEntrada);
// The first path of the entry, cut at code 2; empty when the entry holds no file.
QString RutaEntradaAdjunt(const QString& parEntrada);
// The path of a stored "path" + code 2 + "name" text.
QString RutaDeFitxerAdjunt(const QString& parFitxer);
bool EsRutaRTF(const QString& parRuta);
bool EsRutaHTML(const QString& parRuta);

// --- Files of a user: a name whose second letter is "_" or "!" belongs to the user of its first.
bool EsFitxerDUsuari(const QString& parNomFitxer);
// The name shown and used: without those two letters.
QString NomSenseUsuari(const QString& parNomFitxer);
// Only its owner or a supervisor may attach a user's file.
bool PotAdjuntarFitxerUsuari(const QString& parNomFitxer, QChar parLletraUsuari, bool parSupervisor);
// The entry a chosen file makes (shown name; path with code 2 and the shown name): the user's
// prefix goes; an ".RTF" file is shown without its extension while the box is still empty.
QString EntradaFitxerTriat(const QString& parRuta, bool parCaixaBuida);

// The attachment texts a message passes on (one per file of every entry): a file of an ".RTF"
// entry whose shown name has no extension goes as code 7, the path, code 7 (merged for the
// recipient).
QStringList TextsAdjuntsMissatge(const QStringList& parEntrades);

// --- Checks of a message before any send.
enum class TM61CampValidacio { Cap, Editor, Asunto, Fax, Adjunts, AddrEMail, Numero };
struct TM61DadesValidacio {
    quint8 Medi = kMitjaEMail;
    bool Serie = false;
    bool TextBuit = true;
    QStringList RutesAdjunts;  // the first path of every entry
    QString Assumpte;
    QString Fax;
    QString AddrEMail;
    bool CRMMarcat = false;  // the CRM box shown, enabled and ticked
    QString Numero;
    QString NomTemporalCua;  // the print queue's temporary base name
};
struct TM61ResultatValidacio {
    int Text = 0;            // the language text of the refusal; 0 when the message may go
    bool Avis = true;        // warning (else information)
    TM61CampValidacio Camp = TM61CampValidacio::Cap;
    bool ComprovaLletraPetita = false;  // fax: ask when the text has letters of 1 to 9 points
};
// The checks in their order: 1341, 1462, (series ends), 1340, 1447, 1331, 1343.
TM61ResultatValidacio ValidaDadesEnviament(const TM61DadesValidacio& parDades);

// --- The road of one message.
enum class TM61CamiEnviament { Carta, Spool, Directe };
// A letter is printed; a fax, or an e-mail with a spool folder and not a package, is spooled;
// the rest goes straight to the SMTP server.
TM61CamiEnviament DonaCamiEnviament(quint8 parMedi, quint8 parTipus, const QString& parCarpetaSpool);
// An address a message can go to: not empty and not starting with "-".
bool EsAdrecaEnviable(const QString& parEMail);
// The SMTP sender's recipient list: the addresses of a ";" list joined by ",".
QString DestinatarisSMTP(const QString& parEMail);

// The spool request of a letter or of a spooled fax or e-mail at parAra: a letter keeps the
// postal address and the e-mail as its address; a spooled message the fax digits, the
// transmission, the spool folder, the sender, the attachments (code 3 between them), the read
// confirmation, and parRTFBuit (the empty document's RTF) for an empty body (an e-mail only when
// it has no extra data or has attachments).
tM61EnvDadesSpooler SolicitudSpool(const TM61EnviamentCorreuFaxCarta& parMissatge, TM61CamiEnviament parCami,
                                   const QString& parCarpetaSpool, const QString& parRemitent,
                                   const QString& parRTFBuit, const QDateTime& parAra = QDateTime::currentDateTime());

// The subject prefix of a package sent straight: 2 "@@@", 3 "@D@", 4 "@T@", 5 "@E@", 6 "@I@",
// 8 "@C@", 9 "@O@", then the program and a blank; none for other kinds.
QString PrefixAssumptePaquet(quint8 parTipus, const QString& parPrograma);

// Every "<body>" becomes a body, a table, a row and a cell of the fixed width (pixels), every
// "</body>" closes them.
QString EmbolcallaCosAmpladaFixa(const QString& parHTML, int parAmplada);

// The most attachments a direct e-mail takes.
constexpr int kMaxAdjuntsDirectes = 10;
// Each text cut at code 2 into path and name (the path when there is no name); false, and
// nothing filled, when there are more than ten.
bool SeparaAdjuntsDirectes(const QStringList& parTextos, QStringList& parRutes, QStringList& parNoms);
