// The old mail reader's logic half: subjects and modes, buttons by state, and the mailbox work.

#include "M61MAILR.Regles.h"

#include "BustiaCorreu.h"
#include "CopiaSeguretatCorreu.h"
#include "M61TAULA.h"
#include "M61VGLOB.h"
#include "OldUtilities.h"

#include <QDir>
#include <QFileInfo>
#include <QFile>
#include <QSettings>
#include <QTemporaryDir>

#include <algorithm>

namespace {

// Language text numbers: the reader hands them to the Missatge and Pregunta hooks as numbers,
// while Status turns them into text first.
constexpr int kTextLlegintCapcaleresLector = 1424;
constexpr int kTextConnectantLector = 1425;
constexpr int kTextCapcaleresLlegidesLector = 1420;
constexpr int kTextMissatgeBaixatLector = 1422;
constexpr int kTextCopiaBaixadaLector = 1423;
constexpr int kTextLoginImapRebutjatLector = 1426;
constexpr int kTextSenseMissatgesLector = 1430;
constexpr int kTextNoConnectaLector = 1431;
constexpr int kTextCapcaleraIllegibleLector = 1432;
constexpr int kTextNoDescarregaLector = 1433;
constexpr int kTextNoEsborraLector = 1434;
constexpr int kTextErrorDesconnexioLector = 1435;
constexpr int kTextSenseBustiaLector = 1437;
constexpr int kTextEsborraMissatgeLector = 716;
constexpr int kTextEsborraCopiaLector = 718;
constexpr int kMaxTexteLector = 100;
constexpr int kIntentsConnexioLector = 3;

const QStringList& ProductesCompartitsLector()
{
    static const QStringList productes {QStringLiteral("KORVA7"), QStringLiteral("DURMA7"), QStringLiteral("SILVEX7")};
    return productes;
}

// The subject's program word starts at its fourth character and runs over the program's name.
bool EsDelProgramaLector(const QString& parAssumpte, const QString& parPrograma)
{
    // An empty program name would match every subject, so it is refused first.
    return !parPrograma.isEmpty() && parAssumpte.mid(3, parPrograma.size()) == parPrograma;
}

}  // namespace

bool EsProducteCompartit(const QString& parAssumpte, const QString& parPrograma)
{
    // With "DURMA7" running, "@@@KORVA7 Hola" gives the word "KORVA7" and is accepted, as both are
    // in the list. A subject without a blank is taken whole from its fourth character.
    const QString resta = parAssumpte.mid(3);
    const int blanc = int(resta.indexOf(u' '));
    const QString paraula = (blanc < 0 ? resta : resta.left(blanc)).trimmed();
    return ProductesCompartitsLector().contains(parPrograma) && ProductesCompartitsLector().contains(paraula);
}

bool ModeAcceptaAssumpte(int parMode, const QString& parAssumpte, const QString& parPrograma)
{
    const QString marca = parAssumpte.left(3);
    const bool programa = EsDelProgramaLector(parAssumpte, parPrograma) || EsProducteCompartit(parAssumpte, parPrograma);
    switch (parMode) {
    case mlcMarcaO:
        return marca == u"@O@";
    case mlcCopies:
        return marca == u"@C@" && programa;
    // Ordinary mode, and any unknown one: "@I@" and "@E@" pass whatever program they name, the
    // other three markers only for the running program or a shared product.
    default:
        if (marca == u"@I@" || marca == u"@E@")
            return true;
        return (marca == u"@@@" || marca == u"@D@" || marca == u"@T@") && programa;
    }
}

QString TexteMissatgeLector(int parMode, const QString& parAssumpte)
{
    if (parAssumpte.startsWith(QLatin1String("@I@")) && (parMode == mlcOrdinaris || parMode == mlcCopies))
        return parAssumpte.mid(3, kMaxTexteLector).trimmed();
    // "@@@KORVA7 Hola" gives "Hola"; a subject with no blank has no text part and leaves the cell
    // empty.
    const int blanc = int(parAssumpte.indexOf(u' '));
    if (blanc < 0)
        return QString();
    return parAssumpte.mid(blanc + 1, kMaxTexteLector).trimmed();
}

// The order of the cells is a contract: Accepta reads the company from cell 3, and Accepta,
// Esborra and RenumeraFilesImap take the server number from cell 4.
QStringList FilaLectorCorreu(int parMode, const RegMiss& parReg)
{
    // The header's date is dd/MM/yy already; the time loses its seconds.
    return {parReg.Data.left(8), parReg.Hora.left(5), parReg.From, TexteMissatgeLector(parMode, parReg.Subject),
            parReg.NumMissatge};
}

QStringList PrefixosEsborraDirecte(const QString& parCarpetaArrel)
{
    QStringList prefixos {QStringLiteral("pop.gmail.com"), QStringLiteral("imap.gmail.com")};
    const QString fitxer = QDir(parCarpetaArrel).filePath(QStringLiteral("M61MAILR.INI"));
    if (parCarpetaArrel.isEmpty() || !QFile::exists(fitxer))
        return prefixos;
    QSettings configuracio(fitxer, QSettings::IniFormat);
    configuracio.beginGroup(QStringLiteral("Proveedor"));
    // A key missing from the file keeps its default. A key present but empty gives an empty
    // prefix, which EsServidorEsborraDirecte skips, so no host matches through it.
    prefixos[0] = configuracio.value(QStringLiteral("POP3"), prefixos[0]).toString().trimmed();
    prefixos[1] = configuracio.value(QStringLiteral("IMAP"), prefixos[1]).toString().trimmed();
    return prefixos;
}

bool EsServidorEsborraDirecte(const QString& parHost, const QStringList& parPrefixos)
{
    for (const QString& prefix : parPrefixos)
        if (!prefix.isEmpty() && parHost.startsWith(prefix, Qt::CaseInsensitive))
            return true;
    return false;
}

TM61BotonsLectorCorreu BotonsLectorCorreu(int parEstat, int parMode, bool parFila1AmbMissatge)
{
    // In the states not named here (downloading, deleting, finished) every button stays off, so no
    // second operation can be started from them while hooks process window messages.
    TM61BotonsLectorCorreu botons;
    botons.Graella = parEstat == elcIniciant || parEstat == elcLlista;
    botons.Esborra = parEstat == elcLlista && parFila1AmbMissatge;
    botons.HintEsborra = parMode == mlcCopies ? 633 : 630;
    botons.Accepta = (parEstat == elcLlista && parFila1AmbMissatge) || parEstat == elcMissatge;
    botons.Surt = parEstat == elcLlista || parEstat == elcMissatge;
    return botons;
}

bool LectorCorreuPotTancar(int parEstat)
{
    return parEstat == elcLlista || parEstat == elcMissatge || parEstat == elcAcabat;
}

TM61LectorCorreu::TM61LectorCorreu(const QString& parServidor, const QString& parCompte, const QString& parClau)
    : Servidor(parServidor.trimmed()), Compte(parCompte.trimmed()), fClau(parClau)
{
}

TM61LectorCorreu::~TM61LectorCorreu() = default;

// Gives null when the users file has no record for this user, so the caller must test the result.
// The fields are read before the table closes.
std::unique_ptr<TM61LectorCorreu> TM61LectorCorreu::DelUsuari(QChar parUsuari)
{
    TM61Taula usuaris;
    ObreTaula(usuaris, 0);
    std::unique_ptr<TM61LectorCorreu> lector;
    if (BuscaRegistre(usuaris, QStringLiteral("TAG1"), {QStringLiteral("U_CODIGO")}, {QString(parUsuari)}))
        lector = std::make_unique<TM61LectorCorreu>(usuaris.FieldByName(QStringLiteral("U_S_POP3")).AsString(),
                                                    usuaris.FieldByName(QStringLiteral("U_U_POP3")).AsString(),
                                                    m61::DesxifraClau(usuaris.FieldByName(QStringLiteral("U_CL_POP3")).AsString()).trimmed());
    usuaris.Close();
    return lector;
}

bool TM61LectorCorreu::EsImap() const
{
    return Servidor.toLower().contains(QLatin1String("imap"));
}

bool TM61LectorCorreu::Connectat() const
{
    // Both are needed: Connecta creates the mailbox before the log-in succeeds, so the object
    // alone does not prove a session.
    return fConnectat && fBustia;
}

// Text 0 clears the status line. Processa runs afterwards so that the window can show the new text
// before a slow step blocks it.
void TM61LectorCorreu::Status(int parTexte) const
{
    if (Entorn.Status)
        Entorn.Status(parTexte ? TexteSenseHintM61(parTexte) : QString());
    if (Entorn.Processa)
        Entorn.Processa();
}

void TM61LectorCorreu::Missatge(int parTexte, bool parAvis) const
{
    if (Entorn.Missatge)
        Entorn.Missatge(parTexte, parAvis);
}

// Returns at once when a session is open, so Activa, Accepta and Esborra can each call it first
// without opening a second one. On failure the mailbox is destroyed and the user has been told, so
// callers need no message of their own.
int TM61LectorCorreu::Connecta()
{
    if (Connectat())
        return kLectorCorreuOk;
    Status(kTextConnectantLector);
    // The mailbox takes the port from the server text: none is the protocol's own with STARTTLS
    // before the log-in, 995 (POP3) and 993 (IMAP) are TLS from the start, a port that is no
    // number is 110 (POP3) or 993 (IMAP).
    fBustia = std::make_unique<tM72BustiaCorreu>(Servidor, Compte, fClau);
    fBustia->TempsConnexio = 4;  // 3,500 ms, in the whole seconds the mailbox takes
    fBustia->Certificats = Certificats;
    for (int intent = 0; intent < kIntentsConnexioLector; ++intent) {
        if (fBustia->Connecta()) {
            fConnectat = true;
            return kLectorCorreuOk;
        }
        // A rejected log-in is not tried again.
        if (fBustia->TipusError == tM72ErrorCorreu::Acces || fBustia->TipusError == tM72ErrorCorreu::Xifrat) {
            if (EsImap() && fBustia->TipusError == tM72ErrorCorreu::Acces) {
                Missatge(kTextLoginImapRebutjatLector, true);
                fBustia.reset();
                return kLectorCorreuError;
            }
            break;
        }
    }
    fBustia.reset();
    Missatge(kTextNoConnectaLector);
    return kLectorCorreuError;
}

int TM61LectorCorreu::Desconnecta()
{
    if (!fBustia)
        return kLectorCorreuOk;
    // Ending the session sends QUIT: POP3 removes the deleted messages then.
    fBustia.reset();
    fConnectat = false;
    return kLectorCorreuOk;
}

int TM61LectorCorreu::LlegeixCapcaleres(QList<RegMiss>& parCapcaleres)
{
    parCapcaleres.clear();
    Status(kTextLlegintCapcaleresLector);
    if (Entorn.Progres)
        Entorn.Progres(100, 0);
    int nombre = 0;
    // For IMAP a failed count is reported as an inbox that cannot be opened and returns
    // kLectorCorreuBuit; for POP3 it is an error. Activa lists nothing in either case.
    if (!fBustia || !fBustia->Compta(nombre)) {
        if (EsImap()) {
            Missatge(kTextSenseBustiaLector);
            return kLectorCorreuBuit;
        }
        Missatge(kTextCapcaleraIllegibleLector);
        return kLectorCorreuError;
    }
    if (nombre == 0) {
        Status(0);
        if (Entorn.Progres)
            Entorn.Progres(100, 100);
        Missatge(kTextSenseMissatgesLector);
        return kLectorCorreuBuit;
    }
    for (int numero = 1; numero <= nombre; ++numero) {
        QByteArray capcalera;
        RegMiss reg;
        reg.NumMissatge = QString::number(numero);
        // A header that cannot be read is reported and skipped, and the loop goes on. Server
        // numbers may therefore have gaps, and a grid row must never be used as a message number.
        if (fBustia->Capcalera(numero, capcalera) && LlegeixCapcaleraCopia(capcalera, reg)) {
            // Set again after the parse, so that the loop's number stands whatever the parse left
            // in reg.
            reg.NumMissatge = QString::number(numero);
            parCapcaleres << reg;
        } else {
            Missatge(kTextCapcaleraIllegibleLector);
        }
        if (Entorn.Progres)
            Entorn.Progres(nombre, numero);
        if (Entorn.Processa)
            Entorn.Processa();
    }
    Status(kTextCapcaleresLlegidesLector);
    if (Entorn.Progres)
        Entorn.Progres(100, 100);
    return kLectorCorreuOk;
}

void TM61LectorCorreu::EsborraAdjunts()
{
    for (const QString& fitxer : FitxersAdjunts)
        QFile::remove(fitxer);
    FitxersAdjunts.clear();
}

// The text and the attachment list are emptied first and filled only at the end, so after a
// failure both are empty. The folder is created on the first download and reused by later ones.
int TM61LectorCorreu::DescarregaMissatge(const QString& parNumero)
{
    // A second download replaces what the first one saved.
    EsborraAdjunts();
    TextMissatge.clear();
    if (!fCarpeta) {
        // A folder of the reader's own under the system's temporary one, for the owner only.
        fCarpeta = std::make_unique<QTemporaryDir>(QDir::temp().filePath(QStringLiteral("M61MAILR-XXXXXX")));
        if (!fCarpeta->isValid()) {
            // Dropped so that the next download tries to create the folder again.
            fCarpeta.reset();
            Missatge(kTextNoDescarregaLector);
            return kLectorCorreuError;
        }
        QFile::setPermissions(fCarpeta->path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    }
    QByteArray cru;
    tM72MissatgeCopia missatge;
    // The order matters: each test runs only if the one before it succeeded, so nothing is parsed
    // unless the download worked.
    if (!fBustia || !fBustia->Descarrega(parNumero.toInt(), cru) || !LlegeixMissatgeCopia(cru, fCarpeta->path(), missatge)) {
        Missatge(kTextNoDescarregaLector);
        return kLectorCorreuError;
    }
    if (Entorn.Progres)
        Entorn.Progres(cru.size(), cru.size());
    TextMissatge = missatge.Text;
    FitxersAdjunts = missatge.Adjunts;
    return kLectorCorreuOk;
}

int TM61LectorCorreu::EsborraMissatge(const QString& parNumero)
{
    if (!fBustia || !fBustia->Esborra(parNumero.toInt())) {
        Missatge(kTextNoEsborraLector);
        return kLectorCorreuError;
    }
    return kLectorCorreuOk;
}

// Afterwards FilesAEsborrar holds the rows whose message was deleted and NumerosAEsborrar the
// numbers that failed. With numbers {3, 5} and rows {2, 4}, if 5 is deleted and 3 refused, the
// numbers end as {3} and the rows as {4}.
int TM61LectorCorreu::EsborraMarcats()
{
    // Last first: an IMAP expunge renumbers the messages after the deleted one.
    for (int i = int(NumerosAEsborrar.size()) - 1; i >= 0; --i) {
        if (EsborraMissatge(NumerosAEsborrar.at(i)) == kLectorCorreuOk)
            NumerosAEsborrar.removeAt(i);
        else
            FilesAEsborrar.removeAt(i);
    }
    return kLectorCorreuOk;
}

void TM61LectorCorreu::Activa()
{
    Estat = elcIniciant;
    Files.clear();
    if (Entorn.Processa)
        Entorn.Processa();
    QList<RegMiss> capcaleres;
    if (Connecta() == kLectorCorreuOk && LlegeixCapcaleres(capcaleres) == kLectorCorreuOk) {
        for (const RegMiss& reg : capcaleres)
            if (ModeAcceptaAssumpte(Mode, reg.Subject, Programa))
                Files << FilaLectorCorreu(Mode, reg);
    }
    // Set even when the connection or the reading failed: the list is then empty, but
    // LectorCorreuPotTancar lets the window close.
    Estat = elcLlista;
}

// Works in two steps: in the list state it downloads the row's message and shows it, and in the
// message state a second OK deletes that message and finishes. In the second step parFila is not
// used, since the first one has already stored the number.
bool TM61LectorCorreu::Accepta(int parFila)
{
    const int index = parFila - 1;
    if (Estat == elcLlista) {
        if (index < 0 || index >= Files.size())
            return false;
        const QStringList& fila = Files.at(index);
        if (Mode == mlcMarcaO) {
            // The message's text opens with its company's number.
            const QString empresa = fila.at(3).left(3).trimmed();
            // The question is put only when the numbers differ; with no hook set the download goes
            // on.
            if (empresa != EmpresaOberta.trimmed() && Entorn.ConfirmaEmpresa && !Entorn.ConfirmaEmpresa(empresa, EmpresaOberta))
                return false;
        }
        if (Connecta() != kLectorCorreuOk)
            return false;
        Estat = elcDescarregant;
        if (DescarregaMissatge(fila.at(4)) != kLectorCorreuOk) {
            // Back to the list, so that the user can choose another message or close.
            Estat = elcLlista;
            return false;
        }
        NumerosAEsborrar = {fila.at(4)};
        FilesAEsborrar = {parFila};
        // For these hosts the message is deleted at once and the result is true, so the
        // elcMissatge state is skipped and no second OK is needed.
        if (fBustia && EsServidorEsborraDirecte(DonaServidorCorreu(Servidor).Host, PrefixosDirectes))
            return AcabaEsborrantMarcats();
        Estat = elcMissatge;
        Status(Mode == mlcCopies ? kTextCopiaBaixadaLector : kTextMissatgeBaixatLector);
        return false;
    }
    if (Estat == elcMissatge)
        return Connecta() == kLectorCorreuOk && AcabaEsborrantMarcats();
    return false;
}

// Gives true even when the server refuses the deletion: EsborraMissatge has already reported it,
// and the downloaded message is still there for the caller.
bool TM61LectorCorreu::AcabaEsborrantMarcats()
{
    Estat = elcEsborrant;
    EsborraMarcats();
    Estat = elcAcabat;
    return true;
}

// Deletes on the server first and then drops from Files only the rows that really went, so the
// list keeps a message the server refused to delete. An empty result means that nothing was
// deleted.
QList<int> TM61LectorCorreu::Esborra(int parFila)
{
    const int index = parFila - 1;
    if (index < 0 || index >= Files.size())
        return {};
    if (Entorn.Pregunta && !Entorn.Pregunta(Mode == mlcCopies ? kTextEsborraCopiaLector : kTextEsborraMissatgeLector))
        return {};
    // Kept so that the state returns to what it was once the deletion ends, whether it worked or
    // not.
    const int anterior = Estat;
    NumerosAEsborrar = {Files.at(index).at(4)};
    FilesAEsborrar = {parFila};
    Estat = elcEsborrant;
    if (Connecta() == kLectorCorreuOk)
        EsborraMarcats();
    else
        FilesAEsborrar.clear();
    QList<int> esborrades = FilesAEsborrar;
    // Highest row first: removing a row moves up those below it, and the rows still to be removed
    // would no longer match.
    std::sort(esborrades.begin(), esborrades.end(), std::greater<int>());
    QList<int> numeros;
    for (int fila : esborrades) {
        // The number is read before its row goes, because the renumbering needs it.
        numeros << Files.at(fila - 1).at(4).toInt();
        Files.removeAt(fila - 1);
    }
    // POP3 keeps its message numbers until the session ends, so there the rows' numbers stay
    // valid.
    if (EsImap())
        RenumeraFilesImap(numeros);
    NumerosAEsborrar.clear();
    FilesAEsborrar.clear();
    Estat = anterior;
    return esborrades;
}

void TM61LectorCorreu::RenumeraFilesImap(const QList<int>& parEsborrats)
{
    for (QStringList& fila : Files) {
        const int numero = fila.at(4).toInt();
        // Each number drops by the count of deleted ones below it. With 2 and 4 deleted, 1 stays
        // 1, 3 becomes 2 and 5 becomes 3.
        const auto anteriors = std::count_if(parEsborrats.cbegin(), parEsborrats.cend(),
                                             [numero](int parEsborrat) { return parEsborrat < numero; });
        fila[4] = QString::number(numero - int(anteriors));
    }
}

void TM61LectorCorreu::Tanca(bool parAmbOk)
{
    // The session ends whether or not OK was pressed, so POP3 deletions made earlier are carried
    // out even when the window is cancelled.
    if (Desconnecta() != kLectorCorreuOk)
        Missatge(kTextErrorDesconnexioLector);
    if (!parAmbOk) {
        EsborraAdjunts();
        fCarpeta.reset();
    } else if (fCarpeta) {
        // The caller reads what was saved: the folder outlives the reader.
        fCarpeta->setAutoRemove(false);
    }
}

void EsborraAdjuntsLectorCorreu(const QStringList& parFitxers)
{
    QStringList carpetes;
    for (const QString& fitxer : parFitxers) {
        const QString carpeta = QFileInfo(fitxer).absolutePath();
        QFile::remove(fitxer);
        // Only a folder with the reader's own prefix is noted for removal, so a file stored
        // elsewhere never takes its folder with it. Each folder is noted once, however many files
        // it held.
        if (QFileInfo(carpeta).fileName().startsWith(QLatin1String("M61MAILR-")) && !carpetes.contains(carpeta))
            carpetes << carpeta;
    }
    // Done after all the files, because rmdir removes only an empty folder; one that still holds
    // something stays.
    for (const QString& carpeta : carpetes)
        QDir().rmdir(carpeta);
}
