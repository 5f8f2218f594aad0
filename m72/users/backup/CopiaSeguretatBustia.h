#pragma once

// The logic half of the mailbox window: the user's incoming mail read over POP3 or IMAP, the
// mails that carry backup archives listed, one downloaded and its archive handed to the restore,
// and backup mails deleted from the mailbox with their log entries. What the user sees and
// answers goes through hooks, so that it runs without windows.

#include "BustiaCorreu.h"
#include "CopiaSeguretatCorreu.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>

class QTemporaryDir;

enum tEstatPOP3_o_IMAP {
    etBaixantHeaders,
    etVisualitzantHeaders,
    etBaixantMissatge,
    etMissatgeBaixat,
    etBorrantMissatges,
    etAnarARecuperar,
};

// One row of the list, by column: product, company text (or the common archive's
// description), year, sender, date, time (hh:mm), message number, the subject's marker.
struct tM72FilaCorreuCopia {
    QString Programa;
    QString Empresa;
    QString Exercici;
    QString Remitent;
    QString Data;
    QString Hora;
    QString NumMissatge;
    QString Marca;
    bool EsEmpresa() const { return Marca == QLatin1String("@@@40@"); }
};

// The row a backup mail's header gives; false for any other mail. parPrograma2 and parPrograma
// name the running program: a sibling product that shares its module code is shown as it.
bool FilaCorreuCopia(const RegMiss& parReg, const QString& parPrograma2, const QString& parPrograma,
                     tM72FilaCorreuCopia& parFila);

// The list's order: company text ascending, then year, date and time newest first, then product.
void OrdenaFilesCorreu(QList<tM72FilaCorreuCopia>& parFiles);

struct tM72EntornBustiaCopies {
    // A message box with an OK button showing a language text.
    std::function<void(int parTexte)> Missatge;
    // A question with Yes and No; true for Yes.
    std::function<bool(int parTexte)> Confirma;
    std::function<void(const QString& parText)> Status;
    std::function<void(int parMaxim, int parPosicio)> Progres;
    // The restore of the archive; its modal result, parRecuperat set when its data were put in place.
    std::function<int(const QString& parFitxer, bool& parRecuperat)> Recupera;
    // Leaves and goes back to the window (around the restore).
    std::function<void(bool parVisible)> Mostra;
};

class TM72FinestraCopiaSeguretatRecuperacio4_B {
public:
    // The user's mail settings: server ("host" or "host:port"), account and the password in
    // the clear (the caller turns the stored form back; it is kept nowhere else).
    TM72FinestraCopiaSeguretatRecuperacio4_B(const QString& parServidor, const QString& parCompte,
                                             const QString& parPassword, const QString& parPrograma,
                                             const QString& parPrograma2);
    ~TM72FinestraCopiaSeguretatRecuperacio4_B();

    tM72EntornBustiaCopies Entorn;
    QString Servidor;
    QString Compte;
    QString Programa;
    QString Programa2;
    // The company and year open when the restore began: their newest mail becomes current.
    QString ActiuEmpresa;
    QString ActiuExercici;
    // Host names of the webmail servers whose downloaded message goes straight on to the
    // restore; any other server needs a second accept. None by default.
    QStringList ServidorsDirectes;
    // A certificate file to trust instead of the system's (a private server).
    QString Certificats;

    tEstatPOP3_o_IMAP Estat = etBaixantHeaders;
    QList<tM72FilaCorreuCopia> Files;
    int FilaActual = -1;
    // What the preview shows of the downloaded message.
    QString TextMissatge;
    // The attachments saved from the last message (at most ten).
    QStringList MatriuFitxers;
    QStringList MissatgesABorrar;
    QList<int> FilesDelsMissatgesABorrar;

    // Reads the list: connection, headers, the backup mails' rows, the current row.
    void CarregaMissatges();
    bool Connecta();
    bool LlistaCapcaleres(QList<RegMiss>& parCapcaleres);
    bool DescarregaMissatge(const QString& parNumero);
    void EsborraMissatges();
    // Accept: 0 while the window stays, else the modal result it closes with.
    int Accepta();
    // Delete: the current row's mail, after the question, with its log entry.
    void Esborra();
    void Desconnecta();

    bool PotAcceptar() const;
    bool PotEsborrar() const;
    bool PotCancelar() const;
    bool PotTancar() const;
    bool ReixaActiva() const;

private:
    void Missatge(int parTexte) const;
    void Status(const QString& parText) const;
    void EscriuEntradaEsborrat(const tM72FilaCorreuCopia& parFila) const;

    QString fPassword;
    std::unique_ptr<tM72BustiaCorreu> fBustia;
    std::unique_ptr<QTemporaryDir> fCarpeta;
    int fNombre = 0;
};
