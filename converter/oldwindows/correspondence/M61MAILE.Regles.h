#pragma once

// The rules of the correspondence window without its widgets: which buttons each page shows
// and enables for a focus mode, and the spool page's view of PSSPOOL2 (state texts and colours,
// the send-time column, the orders and the restriction to a group and a user, the opening page)
// and its operations on one entry (re-queue, cancel, the fax number, reading a message back to
// correct it).

#include <QDateTime>
#include <QList>
#include <QString>

#include <optional>

class TM61Taula;

// The framework's fax flag: the mail and fax product sends the spool's faxes and re-queued
// entries. Off here (there is no such product); an installation that has it turns it on.
extern bool M61FaxSpoolActiu;

// Focus modes of the window's buttons.
enum TModeBotonsCorreu : quint8 {
    kModeBotonsArbre = 0,       // the folder tree of "Archivos"
    kModeBotonsDocuments = 1,   // the document list
    kModeBotonsEnviament = 2,   // the "Envío" page
    kModeBotonsSpool = 3,       // the spool grid
    kModeBotonsFax = 4,         // the fax-number edit
    kModeBotonsPagina = 5,      // OK, exit, or a page
};

// What the button states depend on.
struct TDadesBotonsCorreu {
    int Pagina = 2;             // 0 "Archivos", 1 "Envío", 2 "Estado"
    quint8 Mode = kModeBotonsPagina;
    quint8 ModeGuardat = kModeBotonsPagina;  // the stored mode before this call
    // "Archivos".
    bool LlistaCarregada = false;
    bool TeDocument = false;
    bool Modificable = false;
    bool NodeAmbUnitat = false;
    bool CercaDocuments = false;
    // "Envío".
    quint8 MitjaCorreu = 0;     // 0 e-mail, 1 fax, 2 letter
    quint8 ModeCorreu = 0;      // the mail window's button mode
    bool CarpetaSpool = false;  // the spool folder is set
    // "Estado".
    bool LlistaBuida = true;
    QString Estat;              // S_ESTADO of the current entry
    bool FaxActiu = false;      // the framework's fax flag
    bool ProgramaNordix = false;
};

// One button: shown, enabled (nullopt: left as it is), hint text (0: left as it is).
struct TEstatBotoCorreu {
    bool Visible = true;
    std::optional<bool> Enabled = true;
    int Hint = 0;
};
struct TEstatBotonsCorreu {
    TEstatBotoCorreu Reenviar, EnviosSerie, Cancelar, RectificaryEnviar, TotsMissatges, Detalle;
    TEstatBotoCorreu PRG, MBR, F1, F2, F3, F4, INS, DEL, INI, FIN, OK, SAL;
    // Detalle's caption text; OK's focus glyphs are set (48, 49) or cleared.
    int TextDetalle = 0;
    bool GlifsOK = true;
};
TEstatBotonsCorreu CalculaBotonsPagina(const TDadesBotonsCorreu& parDades);

// A spool field's text; empty when the table has no such field (S_EMAILC, S_EMAILD of older
// tables).
QString DonaCampSpool(TM61Taula& parTaula, const QString& parNom);

// The language text of an entry's state (S_ESTADO, S_EMAILC); 0 for an unknown state.
int TextEstatSpool(const QString& parEstat, const QString& parEmailC);
// The row colour ($BBGGRR) of a state code (S_ESTADO, one character even when blank, followed
// by S_EMAILC when the table has it).
quint32 DonaColorEstat(const QString& parCodi);
// The send-time column: "dd/mm-hh:nn" from "yyyymmddhhnn"; parAra (text 1367) for "000000000000".
QString TextDiaHoraSpool(const QString& parDiaHora, const QString& parAra);

// The sort of the spool list for an order column (0 state, 1 date, 2 user, 3 company, 4 fax or
// address): a stored tag by name, or the expression of a temporary index.
struct TOrdreSpool {
    bool EsTag = true;
    QString Clau;
    bool operator==(const TOrdreSpool&) const = default;
};
TOrdreSpool DonaOrdreSpool(int parColumna, bool parTotsUsuaris);
// Applies order and restriction to the open spool table: the group ("1" in series, else "0")
// and, in the own view, the user's letter, under every order; the current record stays current
// when it is still in the view, else the table goes to its first row. Nothing on a closed table.
void AplicaOrdreTaulaSpool(TM61Taula& parTaula, int parColumna, bool parTotsUsuaris, bool parEnSerie, QChar parLletra);

// Where the window opens: on "Estado" (with group mailings or single ones) when the user has an
// entry in "M", "N" or "O", else on "Envío" with single mailings.
struct TPaginaInicialSpool {
    bool Estat = false;
    bool EnSerie = false;
};
TPaginaInicialSpool TriaPaginaInicialSpool(TM61Taula& parTaula, QChar parLletra);
// The first entry at or after a key of a stored tag (TAG1: group + state; TAG2: group + user +
// state), the tag left selected.
void BuscaSpoolAproximatMAILE(TM61Taula& parTaula, const QString& parTag, const QString& parClau);

// Operations on the current entry; false when the row could not be edited (locked) or, for a
// re-queue, when it is being sent ("@").
bool ReenviaEntradaSpool(TM61Taula& parTaula);
bool CancelaEntradaSpool(TM61Taula& parTaula, const QDateTime& parAra = QDateTime::currentDateTime());
bool DesaFaxEntradaSpool(TM61Taula& parTaula, const QString& parFax);

// A message file read back to be corrected: the body (text of kind 0, or the RTF of kind 6), the
// attachment list of the mail window (name, character 4, file, character 2, name; entries
// joined by character 3; the document first when the file had report pages) and the document
// name (text 1379 unless a kind 7 names it).
struct TMissatgeRectificat {
    QString Cos;
    bool CosRTF = false;
    QString Adjunts;
    QString NomDocument;
    QString FitxerDocument;
    QString FitxerHTML;
};
// Reads parFitxer, writing its pieces under parBase (".HTM", ".001"..., ".ADJ01"...); false when
// the file cannot be opened or a piece cannot be written whole.
bool LlegeixMissatgeRectificat(const QString& parFitxer, const QString& parBase, const QString& parNomDocument,
                               TMissatgeRectificat& parMissatge);
