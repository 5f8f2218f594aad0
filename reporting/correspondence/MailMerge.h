#pragma once

// What the mailing builder decides without a window: the values of a text's merge fields, the
// recipient count of a serial mailing, the part of a footer or letterhead that fits the
// recipient's language, the columns of the SPOOLER row of a message and the in-memory copy of
// the table that previews and letters use, and the per-recipient report whose PDF a message of
// a series carries.

#include "AttachmentList.h"
#include "M72.Defs.Tipus.h"
#include "Recipients.h"
#include "Rtf.h"
#include "SendingThread.h"
#include "Spooler.h"

#include <QDate>
#include <QList>
#include <QPair>
#include <QString>
#include <QVariant>

#include <functional>
#include <memory>
#include <optional>

class DbConnection;
class QTextDocument;
class DbQuery;
class tLLFusionRTF;
class tLLRTF;
class tM72DadesDeThread;
class tM72ConsultaDestinataris;
class tM72Taula;
class tM72TaulaMemoria;
class tM72ConnexioTemporal;
struct PreguntesList;
struct tM72DefTaula;


// ---- Merge fields

// A field's name as the merge reads it: from its fifth character on (the first four are its
// width), trimmed, every "?" removed; a "??" field (a question asked once) ends with "??".
struct tM72NomCampFusio {
    QString Nom;
    bool PreguntaGlobal = false;
};
tM72NomCampFusio NomCampFusio(const QString& parNomCamp);

// A value as a merged text shows it: dates dd/MM/yyyy, amounts with the program's decimal
// separator, anything else as its text.
QString TexteValorFusio(const QVariant& parValor);

// Where the values of a message's fields come from.
struct tM72FontsFusio {
    // The user's working date (FECHPROG, as dd/MM/yy).
    QDate DataUsuari;
    // The main context's initial data by field name; NULL when the row has no value. May raise.
    std::function<QVariant(const QString& parCamp)> ValorINI;
    // The recipient row; none.
    const DbQuery* Query = nullptr;
    // The answers of the questions window, taken in order by "??" fields; none.
    const QList<PreguntesList>* Respostes = nullptr;
};
// The value of one field of a message: FECHPROG the working date; else the initial data's
// value; else the recipient row's field of that name; else, for a "??" field, the answer at
// parIndexPregunta (which then advances). Blank values, and any error reading one, give one
// space.
QString ValorCampFusioCorrespondencia(const QString& parNomCamp, const tM72FontsFusio& parFonts,
                                      int& parIndexPregunta);
// The value of one field of a letterhead: the initial data's value; the field keeps parContingut
// when there is none.
QString ValorCampFusioMembrete(const QString& parNomCamp, const QString& parContingut,
                               const std::function<QVariant(const QString& parCamp)>& parValorINI);

// ---- Footers and letterheads

// Whether a footer or letterhead text of that language serves a recipient: 0 every one, n only
// language n, -n every language but n.
bool IdiomaTexteEncaixa(int parIdiomaTexte, int parIdiomaDestinatari);
// The first text of the merge part that serves the recipient's language; none.
tLLRTF* TexteSegonsIdioma(const tLLFusionRTF& parFusio, int parIdiomaDestinatari);
// Paper with a printed letterhead: every text of the part keeps its lines, each one emptied, so
// that the letterhead's area keeps its height and prints blank.
void BuidaTextosMembrete(tLLFusionRTF& parFusio);
// Every line of the document emptied, the lines themselves kept.
void BuidaLinies(QTextDocument& parDocument);
// A text printed on letterhead paper: every line of its headers emptied, the lines kept.
void BuidaLiniesCapcaleres(rtf::RichText& parText);
// The footer the mailing builder adds to a mail's last page taken off the blocks: it does not
// belong to the message.
void TreuPeuUltimaPagina(QList<rtf::HeaderFooter>& parBlocs);

// ---- Recipients

// The statement that counts the rows of a recipient query: its text cut before "ORDER BY",
// "SELECT COUNT(*) " and the text from its " FROM " on. Empty when the text has no " FROM ".
QString SQLCompteDestinataris(const QString& parSQL);
// The rows of the recipient query, counted the way the query reads (on a connection of its own,
// read only, rolled back: a condition typed by the user cannot change data). Raises what the
// engine raises (DbEngineError), and EM72Error for a statement without " FROM ".
qint64 CompteDestinataris(tM72ConsultaDestinataris& parConsulta);

// The progress text of recipient parNumero of parCompte: the first "%d" of the text is the
// number, the second the count.
QString TextProgresEnviament(const QString& parPlantilla, qint64 parNumero, qint64 parCompte);

// The recipient's values of one message.
struct tM72DestinatariMissatge {
    int Idioma = 0;
    QString Pais;
    QString Localitat;
    QString Domicili;
    QString Fax;
    QString EMail;
    QString Persona;
    QString Empresa;
};
// The values of the query's current row under the recipient fields parCamps (the company from
// the name field; the number is not read; a field not named or not in the row reads empty); a
// language of 0 becomes parIdiomaUsuari.
tM72DestinatariMissatge ValorsDestinatari(const DbQuery& parQuery, const tM72CampsDestinatari& parCamps,
                                          int parIdiomaUsuari);

// ---- The SPOOLER row of a message

// The sender's columns: company and year open, the initial data's company name and the user's
// row. The user's SMTP password is not among them: the sending thread takes it from the user's
// own row.
struct tM72RemitentSpooler {
    QString NumEmpresa;
    QString Exercici;
    QString NomEmpresa;
    QString CodiUsuari;
    QString NomUsuari;
    QString EMail;
    QString SmtpServidor;
    QString SmtpUsuari;
};
tM72RemitentSpooler RemitentSpooler(tM72DadesDeThread& parContext);

// "E" e-mail, "F" fax, "C" letter; the address the row keeps for that medium (none for a letter).
QString LletraMedi(tM72CorrespondenciaTipusEnviament parTipus);
QString AdrecaMedi(tM72CorrespondenciaTipusEnviament parTipus, const tM72DestinatariMissatge& parDestinatari);

// The columns of a new row in state "A" (S_ID is the database's), texts cut to their widths;
// parAmbColumnesTemporals adds the street address and town of the in-memory table.
struct tM72MissatgeSpooler {
    tM72RemitentSpooler Remitent;
    tM72DestinatariMissatge Destinatari;
    tM72CorrespondenciaTipusEnviament Tipus = teEMail;
    bool EnSerie = false;
    QString Asunto;
    QString DiaHora;
    QByteArray Paquet;
};
QList<QPair<QString, QVariant>> ColumnesFilaSpooler(const tM72MissatgeSpooler& parMissatge, bool parAmbColumnesTemporals);
// Appends the row to the table and posts it.
void AfegeixFilaSpooler(tM72Taula& parTaula, const tM72MissatgeSpooler& parMissatge);
void AfegeixFilaSpooler(tM72TaulaMemoria& parTaula, const tM72MissatgeSpooler& parMissatge);

// The in-memory copy of SPOOLER (with S_DDOMICILIO, S_DLOCALIDAD, S_FECHA and S_REFERENCIA) in
// the holder, made from the definition of parSpooler.
tM72TaulaMemoria& CreaTaulaSpoolerTemporal(std::unique_ptr<tM72ConnexioTemporal>& parConnexio,
                                           const tM72DefTaula& parSpooler);
// The report options that name the in-memory table's current row as the message ("S_ID" -1,
// "PTR_TMP_SPOOLER").
void PosaFilaSpoolerTemporal(tM72Opcions& parOpcions, tM72TaulaMemoria& parTaula);
// The message those options name; none when they name no in-memory table or it has no row.
std::optional<tM72FilaSpooler> FilaSpoolerTemporal(const tM72Opcions& parOpcions);

// ---- Per-recipient report of a series

// The report that the program gives for the recipient kind (the summary letters) run for the
// current row of the series to a PDF: the options "{EnvioEnSerieIDValor}" (the row's first
// column), what the definition adds, "{NoBorrarTablaTemporal}", "{MostrarOperacionEnProceso}"
// and "{NumeroIdioma}". With attachments, the PDF replaces the first file of the first one (a
// temporary copy it held is deleted) and the answer is true; without a PDF the answer is false
// (no message for this recipient). True when the kind has no report or the list is empty.
bool ExecutaLlistatDestinatariSerie(int parNumEnviamentSerie, const DbQuery& parFila, int parIdioma,
                                    DbConnection* parConnexio, tM72LlistaAdjunts& parAdjunts);
