#pragma once

// The logic half of the old mail reader (TM61MAILRF): the current user's mailbox read over POP3
// or IMAP through the program's mailbox (TLS verified, see BustiaCorreu.h), the messages that the
// old programs exchange listed by the marker that opens their subject ("@@@", "@C@", "@O@"...:
// marker + program name + " " + text), one message downloaded, its text shown and its
// attachments (at most ten) saved in a folder of its own, and the message deleted from the server
// when the user confirms. What the user sees and answers goes through hooks, so that it runs
// without windows.

#include "BustiaCorreu.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>

class QTemporaryDir;
struct RegMiss;

// What the reader lists (the caller sets it before showing the window).
enum TM61ModeLectorCorreu : int {
    mlcOrdinaris = 0,  // "@@@", "@D@", "@T@" of the running program; "@I@", "@E@" of any
    mlcCopies = 1,     // "@C@": backup copies of the running program
    mlcMarcaO = 2,     // "@O@"
};

// The window's state, which drives its buttons and whether it may close.
enum TM61EstatLectorCorreu : int {
    elcIniciant = 0,      // connecting and listing
    elcLlista = 1,        // list shown
    elcDescarregant = 2,  // downloading a message
    elcMissatge = 3,      // message shown
    elcEsborrant = 4,     // deleting on the server
    elcAcabat = 5,
};

// Results of the protocol steps: 2 success; 1 the mailbox is empty or the inbox cannot be
// selected; 0 any other failure.
inline constexpr int kLectorCorreuOk = 2;
inline constexpr int kLectorCorreuBuit = 1;
inline constexpr int kLectorCorreuError = 0;

// The program word of a subject (from its fourth character to the first blank, trimmed) is one of
// the three products that share their messages, and so is the running program.
bool EsProducteCompartit(const QString& parAssumpte, const QString& parPrograma);
// Whether the reader in this mode lists a message of this subject for the running program.
bool ModeAcceptaAssumpte(int parMode, const QString& parAssumpte, const QString& parPrograma);
// The grid's text of a subject: at most 100 characters after its first blank, trimmed; for
// "@I@" in modes 0 and 1 at most 100 from its fourth character.
QString TexteMissatgeLector(int parMode, const QString& parAssumpte);
// The grid's five cells of a header: date dd/mm/yy, time hh:mm, sender, text, server number.
QStringList FilaLectorCorreu(int parMode, const RegMiss& parReg);

// The host names' beginnings of the provider whose messages are deleted as soon as they are
// downloaded: the installation's setting "M61MAILR.INI" ([Proveedor] POP3= and IMAP=) in the
// root folder, else "pop.gmail.com" and "imap.gmail.com".
QStringList PrefixosEsborraDirecte(const QString& parCarpetaArrel);
bool EsServidorEsborraDirecte(const QString& parHost, const QStringList& parPrefixos);

// Buttons of the reader by its state (focus zone 0 grid, 1 grid entered, 2 OK entered).
struct TM61BotonsLectorCorreu {
    bool Graella = false;
    bool Esborra = false;
    int HintEsborra = 630;
    bool Accepta = false;
    bool Surt = false;
};
TM61BotonsLectorCorreu BotonsLectorCorreu(int parEstat, int parMode, bool parFila1AmbMissatge);
// The window may close only with the list shown, a message shown or the work finished.
bool LectorCorreuPotTancar(int parEstat);

struct TM61EntornLectorCorreu {
    // A language text in a box with OK (a warning when parAvis, else information).
    std::function<void(int parTexte, bool parAvis)> Missatge;
    // A language text asked with Yes and No (a warning); true for Yes.
    std::function<bool(int parTexte)> Pregunta;
    // Text 36032 with the message's and the open company's numbers, OK and Cancel; true for OK.
    std::function<bool(const QString& parEmpresaMissatge, const QString& parEmpresaOberta)> ConfirmaEmpresa;
    std::function<void(const QString& parText)> Status;
    // The progress bar: its maximum and position.
    std::function<void(qint64 parMaxim, qint64 parPosicio)> Progres;
    // Window messages processed between steps.
    std::function<void()> Processa;
};

class TM61LectorCorreu {
public:
    // Server ("host" or "host:port"; "imap" in it for IMAP), account and password in the clear.
    TM61LectorCorreu(const QString& parServidor, const QString& parCompte, const QString& parClau);
    ~TM61LectorCorreu();
    TM61LectorCorreu(const TM61LectorCorreu&) = delete;
    TM61LectorCorreu& operator=(const TM61LectorCorreu&) = delete;

    // The current user's mail account from the users file (U_S_POP3, U_U_POP3, U_CL_POP3).
    static std::unique_ptr<TM61LectorCorreu> DelUsuari(QChar parUsuari);

    TM61EntornLectorCorreu Entorn;
    int Mode = mlcOrdinaris;
    int Estat = elcIniciant;
    QString Servidor;
    QString Compte;
    QString Programa;        // the running program's name
    QString EmpresaOberta;   // the open company's number ("@O@" messages name theirs)
    QStringList PrefixosDirectes;
    // A certificate file to trust instead of the system's (a private server).
    QString Certificats;

    // The grid's rows from row 1 (five cells each, see FilaLectorCorreu).
    QList<QStringList> Files;
    // The shown message's text.
    QString TextMissatge;
    // Attachments saved from the downloaded message (at most ten); the caller takes the first on OK.
    QStringList FitxersAdjunts;
    // Kept index by index: server numbers to delete and the rows they come from.
    QStringList NumerosAEsborrar;
    QList<int> FilesAEsborrar;

    bool EsImap() const;
    // How the server is reached: no port is the protocol's own without TLS from the start (the
    // log-in waits for STARTTLS); 995 (POP3) and 993 (IMAP) are TLS from the start.
    tM72ConnexioCorreu Connexio() const { return DonaServidorCorreu(Servidor); }
    bool Connectat() const;
    int Connecta();
    int Desconnecta();
    int LlegeixCapcaleres(QList<RegMiss>& parCapcaleres);
    int DescarregaMissatge(const QString& parNumero);
    int EsborraMissatge(const QString& parNumero);
    int EsborraMarcats();

    // The window's activation: connect, read the headers and keep the rows the mode accepts.
    void Activa();
    // OK on the current row (1-based grid row): true when the window closes with OK.
    bool Accepta(int parFila);
    // DEL on the current row, after the question: the grid rows deleted (last first).
    QList<int> Esborra(int parFila);
    // The window closes: disconnect; without OK every saved attachment is deleted.
    void Tanca(bool parAmbOk);

private:
    void Status(int parTexte) const;
    void Missatge(int parTexte, bool parAvis = false) const;
    void EsborraAdjunts();
    // The downloaded message deleted on the server and the work finished: true (the window closes).
    bool AcabaEsborrantMarcats();
    // IMAP removes a deleted message at once and numbers the later ones anew: the rows' server
    // numbers follow.
    void RenumeraFilesImap(const QList<int>& parEsborrats);

    QString fClau;
    std::unique_ptr<tM72BustiaCorreu> fBustia;
    std::unique_ptr<QTemporaryDir> fCarpeta;
    bool fConnectat = false;
};

// Deletes the attachments a reader left after OK and their private folder (the caller, once it
// has read them).
void EsborraAdjuntsLectorCorreu(const QStringList& parFitxers);
