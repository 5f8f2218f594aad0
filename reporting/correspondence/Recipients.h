#pragma once

// The recipients of a mailing as the sending page of the correspondence window gives them: the
// fields that each known recipient table names, the lookup of one recipient by number, the
// addresses offered for the e-mail field, the recipient kinds of serial sending with their
// stored values, fixed subjects and reports, the saved groups of serial sending (CORRESPGES of
// the common database) and the checks of a message before it is sent.

#include "Rtf.h"
#include "SendingThread.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

class DbConnection;
class tM72DefinicioCamps;

// The nine fields of a recipient table; a field the table lacks is empty.
struct tM72CampsDestinatari {
    QString Numero;
    QString Nom;
    QString Persona;
    QString EMail;
    QString Fax;
    QString Domicili;
    QString Localitat;
    QString Pais;
    QString Idioma;
};

// The table of a recipient-table string ("TXEMP", "TXEMP,..." or "TXEMP|..."): the part before
// the first "|", failing that before the first ",", trimmed.
QString NomTaulaDestinatari(const QString& parTaules);
// The fields of that recipient table (letter case aside); all empty for a table not known.
tM72CampsDestinatari CampsDestinatari(const QString& parTaula);

// The lookup of one recipient: the nine fields in the order of tM72CampsDestinatari, a missing
// one as "' '" and a missing language as parNumIdioma, of the row whose number is ":par1".
// Empty for a table without a number field.
QString SQLBuscaDestinatari(const QString& parTaula, int parNumIdioma);

struct tM72DadesDestinatari {
    QString Numero;
    QString Nom;
    QString Persona;
    QString EMail;
    QString Fax;
    QString Domicili;
    QString Localitat;
    QString Pais;
    int Idioma = 0;
};

// The recipient of that number in that table, read on parConnexio; nothing for an empty or
// non-numeric number, a table without a number field or no row. Database errors rise.
std::optional<tM72DadesDestinatari> LlegeixDestinatari(DbConnection& parConnexio, const QString& parTaula,
                                                       const QString& parNumero, int parNumIdioma);

// The text that describes a recipient's language: 976 (1), 977 (2), 975 followed by the number
// (above 2); -1 (no description) otherwise.
int TexteIdiomaDestinatari(int parIdioma);
// E-mail when the recipient has an address, else a letter.
tM72CorrespondenciaTipusEnviament MediDestinatari(const QString& parEMail);

// The e-mail addresses that a text holds ("Ana: ana@x.es." gives "ana@x.es"), joined by ";";
// empty when it holds none.
QString ExtreuAdrecesEMail(const QString& parText);

// An entry of the address picker: the label (a field's name or the e-mail field's caption) and
// the addresses it gives.
struct tM72CandidatEMail {
    QString Camp;
    QString Adreces;
};
// The addresses of a recipient's record, parValor giving a field's value by name: the table's
// e-mail field (parCampEMail, labelled parTitolCampEMail), then in field order every extra field
// of text longer than 9 and every line of every memo, when they give an address not yet offered.
QList<tM72CandidatEMail> CandidatsEMail(const tM72DefinicioCamps& parCamps, const QString& parCampEMail,
                                        const QString& parTitolCampEMail,
                                        const std::function<QString(const QString&)>& parValor);

// An entry of the e-mail field list of serial sending: its caption and its stored value (the
// field's name).
struct tM72CampEMailSerie {
    QString Titol;
    QString Valor;
};
// The table's e-mail field (captioned parTitolCampEMail; left out when the table has none), then
// every extra field of text longer than 10. parCamps may be null (a table not defined here).
QList<tM72CampEMailSerie> CampsEMailSerie(const QString& parTaula, const tM72DefinicioCamps* parCamps,
                                          const QString& parTitolCampEMail);

// A recipient kind of serial sending: the caption, the stored value (its table before the first
// ","), the fixed subject and the report attached to each message (both trimmed, empty for none).
struct tM72TipusDestinatariSerie {
    QString Titol;
    QString Valor;
    QString Assumpte;
    QString Informe;
    QString Taula() const;
};
// The kinds from the four texts of the program, each a list separated by "|": captions, stored
// values, fixed subjects and reports, in the same order. One kind per caption.
QList<tM72TipusDestinatariSerie> TipusDestinatarisSerie(const QString& parTitols, const QString& parValors,
                                                        const QString& parAssumptes, const QString& parInformes);
// The first kind of that stored value; -1 when none has it.
int IndexTipusDestinatari(const QList<tM72TipusDestinatariSerie>& parTipus, const QString& parValor);

// A saved group of serial sending.
struct tM72GrupCorrespondencia {
    QString Usuari;
    int Grup = 0;
    QString Nom;
    QString Desti;
    QString Condicions;
    QString Assumpte;
    QString Camp;
};
// The user's group of that number on the common connection; nothing when there is none.
std::optional<tM72GrupCorrespondencia> CarregaGrupCorrespondencia(DbConnection& parConnexio, const QString& parUsuari,
                                                                  int parGrup);
// Inserts the group, or updates it when the insertion is refused; its conditions' dates are
// written as the database layer reads them. Raises the insertion's error when neither stores it.
void DesaGrupCorrespondencia(DbConnection& parConnexio, const tM72GrupCorrespondencia& parGrup);

// What the form holds before it is checked for sending.
struct tM72MissatgeAComprovar {
    bool TeAdjunts = false;
    bool MissatgeBuit = true;
    tM72CorrespondenciaTipusEnviament Medi = teEMail;
    QString Assumpte;
    bool EnvioEnSerie = false;
    QString EMail;
};
// The field that a failed check sends the focus to.
enum tM72CampComprovacio { ccCap, ccMissatge, ccAssumpte, ccEMail };
struct tM72ResultatComprovacio {
    int Missatge = 0;  // 963, 964, 966; 0 when the message may go
    tM72CampComprovacio Camp = ccCap;
};
// The checks of a message before it is sent or previewed, in their order: no attachment and an
// empty message (963), an e-mail without subject (964), a single e-mail without "@" (966).
tM72ResultatComprovacio ComprovaMissatge(const tM72MissatgeAComprovar& parMissatge);
// Whether the user's SMTP server, user name and password are all given.
bool TeCompteSMTP(const QString& parServidor, const QString& parUsuari, const QString& parClau);
// Whether the server setting ("host:port...") names the port of secure sending (465 or 587).
bool ServidorSMTPSegur(const QString& parServidor);

// The title of the sending page: 970 serial e-mail, 968 serial letter, 949 single e-mail, 951
// single letter.
int TitolPaginaEnvios(bool parEnvioEnSerie, tM72CorrespondenciaTipusEnviament parMedi);

// The page of the message editor for the medium, in twips: no margins, 29.7 cm high, 21 cm wide
// for a letter and as wide as a line of the HTML message for e-mail (parPuntsPerPolzada: the
// screen's horizontal resolution).
rtf::PageSetup PaginaMissatge(tM72CorrespondenciaTipusEnviament parMedi, int parPuntsPerPolzada);
