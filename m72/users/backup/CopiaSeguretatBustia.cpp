/*
 * Takes the user from a mailbox to a restored archive: it connects, reads the headers, turns those
 * with a backup marker into sorted rows, downloads the chosen mail and gives its first attachment
 * to the restore hook. Estat decides which step may run: CarregaMissatges ends with the list
 * shown, Accepta leads from there to the restore, and Esborra goes back to the state it found. The
 * steps share one session, fBustia. MissatgesABorrar and FilesDelsMissatgesABorrar are parallel
 * lists, message number against row index, filled just before a deletion and emptied after it.
 */
#include "CopiaSeguretatBustia.h"

#include "CopiaSeguretatFormat.h"
#include "M72.Defs.Zevu.h"
#include "M72.GLOB.h"

#include <QDate>
#include <QTemporaryDir>

#include <algorithm>

namespace {

// Attempts in total, the first included.
constexpr int cIntentsConnexio = 3;

QString Text(int parNumero)
{
    // Without the global program object there are no language texts to look up, so the number
    // itself stands in.
    return GLOB() ? TextPrograma(parNumero) : QString::number(parNumero);
}

// Descriptions of the common archives' mails, by marker.
int TexteComuna(const QString& parMarca)
{
    if (parMarca == QLatin1String("@I@40@"))
        return 3371;
    if (parMarca == QLatin1String("@T@40@"))
        return 3379;
    if (parMarca == QLatin1String("@D@40@"))
        return 3400;
    if (parMarca == QLatin1String("@U@40@"))
        return 3401;
    return 0;
}

// Log kinds of a deleted mail, by marker.
quint8 TipusEsborrat(const QString& parMarca)
{
    if (parMarca == QLatin1String("@I@40@"))
        return 15;
    if (parMarca == QLatin1String("@T@40@"))
        return 18;
    if (parMarca == QLatin1String("@D@40@"))
        return 21;
    if (parMarca == QLatin1String("@U@40@"))
        return 24;
    // The company marker ends here, as does any marker not tested above.
    return 12;
}

// "yyMMdd" of a "dd/MM/yy" date, so that dates sort as dates.
QString OrdreData(const QString& parData)
{
    return parData.mid(6, 2) + parData.mid(3, 2) + parData.left(2);
}

}  // namespace

bool FilaCorreuCopia(const RegMiss& parReg, const QString& parPrograma2, const QString& parPrograma,
                     tM72FilaCorreuCopia& parFila)
{
    tM72AssumpteCopia assumpte;
    // A subject without a marker leaves parFila untouched.
    if (!LlegeixAssumpteCopia(parReg.Subject, assumpte))
        return false;
    parFila = {};
    parFila.Marca = assumpte.Marca;
    QString producte = assumpte.Producte.trimmed();
    static const QStringList germansKV{QStringLiteral("KORVA7"), QStringLiteral("SILVEX7"), QStringLiteral("DURMA7")};
    static const QStringList germansLM{QStringLiteral("LUMIA7"), QStringLiteral("ZENTA7")};
    // The row takes the running program's name because PotEsborrar and CarregaMissatges compare
    // Programa exactly: under "KV", a mail of "korva7" is listed as parPrograma and so can be
    // chosen.
    if ((parPrograma2 == QLatin1String("KV") && germansKV.contains(producte, Qt::CaseInsensitive))
        || (parPrograma2 == QLatin1String("LM") && germansLM.contains(producte, Qt::CaseInsensitive)))
        producte = parPrograma;
    parFila.Programa = assumpte.Marca == QLatin1String("@T@40@") ? TextCopia(3380) : producte;
    // TexteComuna knows only the common markers and gives 0 for a company one, so the company case
    // has to be decided first.
    parFila.Empresa = assumpte.EsEmpresa() ? assumpte.Empresa : TextCopia(TexteComuna(assumpte.Marca));
    parFila.Exercici = assumpte.EsEmpresa() ? assumpte.Exercici : QString();
    parFila.Remitent = parReg.From.trimmed();
    parFila.Data = parReg.Data;
    parFila.Hora = parReg.Hora.left(5);
    parFila.NumMissatge = parReg.NumMissatge;
    return true;
}

void OrdenaFilesCorreu(QList<tM72FilaCorreuCopia>& parFiles)
{
    // Rows equal in every key keep their mailbox order. Times compare as text, which works while
    // they are zero-padded "hh:mm". Newest first also matters to CarregaMissatges, which takes the
    // first match as the current row.
    std::stable_sort(parFiles.begin(), parFiles.end(), [](const tM72FilaCorreuCopia& a, const tM72FilaCorreuCopia& b) {
        if (const int c = a.Empresa.compare(b.Empresa, Qt::CaseInsensitive); c != 0)
            return c < 0;
        if (a.Exercici != b.Exercici)
            return a.Exercici > b.Exercici;
        if (OrdreData(a.Data) != OrdreData(b.Data))
            return OrdreData(a.Data) > OrdreData(b.Data);
        if (a.Hora != b.Hora)
            return a.Hora > b.Hora;
        return a.Programa.compare(b.Programa, Qt::CaseInsensitive) < 0;
    });
}

// Server and account lose surrounding blanks; the password is kept exactly as given, since a blank
// may belong to it.
TM72FinestraCopiaSeguretatRecuperacio4_B::TM72FinestraCopiaSeguretatRecuperacio4_B(
    const QString& parServidor, const QString& parCompte, const QString& parPassword, const QString& parPrograma,
    const QString& parPrograma2)
    : Servidor(parServidor.trimmed()),
      Compte(parCompte.trimmed()),
      Programa(parPrograma),
      Programa2(parPrograma2),
      fPassword(parPassword)
{
}

// Defined here, where QTemporaryDir is a complete type: the header only declares it, and the
// unique_ptr must be able to delete it.
TM72FinestraCopiaSeguretatRecuperacio4_B::~TM72FinestraCopiaSeguretatRecuperacio4_B() = default;

void TM72FinestraCopiaSeguretatRecuperacio4_B::Missatge(int parTexte) const
{
    if (Entorn.Missatge)
        Entorn.Missatge(parTexte);
}

void TM72FinestraCopiaSeguretatRecuperacio4_B::Status(const QString& parText) const
{
    if (Entorn.Status)
        Entorn.Status(parText);
}

bool TM72FinestraCopiaSeguretatRecuperacio4_B::Connecta()
{
    // A live session is reused, so callers may ask for the connection before any step that needs
    // it.
    if (fBustia)
        return true;
    Status(Text(3390));
    // The session stays local until it has connected, so a non-null fBustia means that a
    // connection was made.
    auto bustia = std::make_unique<tM72BustiaCorreu>(Servidor, Compte, fPassword);
    bustia->Certificats = Certificats;
    for (int intent = 0; intent < cIntentsConnexio; ++intent) {
        if (bustia->Connecta()) {
            fBustia = std::move(bustia);
            return true;
        }
        // A server without STARTTLS will not offer it on a second try.
        if (bustia->TipusError == tM72ErrorCorreu::Xifrat) {
            Status(QString());
            Missatge(3398);
            return false;
        }
        // A server that refuses the account refuses it again.
        if (bustia->TipusError == tM72ErrorCorreu::Acces && bustia->EsImap()) {
            Status(QString());
            Missatge(3391);
            return false;
        }
    }
    Status(QString());
    Missatge(3393);
    return false;
}

void TM72FinestraCopiaSeguretatRecuperacio4_B::Desconnecta()
{
    // Ending the session makes POP3 remove the messages marked for deletion.
    fBustia.reset();
}

// Needs a connected fBustia, which is used without a check; CarregaMissatges calls it only after
// Connecta succeeds. Every exit brings the progress to 100 of 100.
bool TM72FinestraCopiaSeguretatRecuperacio4_B::LlistaCapcaleres(QList<RegMiss>& parCapcaleres)
{
    parCapcaleres.clear();
    Status(Text(3389));
    auto progres = [this](int parMaxim, int parPosicio) {
        if (Entorn.Progres)
            Entorn.Progres(parMaxim, parPosicio);
    };
    progres(100, 0);
    if (!fBustia->Compta(fNombre)) {
        Status(QString());
        progres(100, 100);
        Missatge(fBustia->EsImap() ? 3399 : 3393);
        return false;
    }
    if (fNombre <= 0) {
        Status(QString());
        progres(100, 100);
        Missatge(3392);
        return false;
    }
    // Message numbers start at 1. A header that cannot be read is reported and left out, and the
    // others keep their own numbers: if 2 of 3 fails, the list holds 1 and 3.
    for (int n = 1; n <= fNombre; ++n) {
        QByteArray capcalera;
        RegMiss reg;
        reg.NumMissatge = QString::number(n);
        if (!fBustia->Capcalera(n, capcalera) || !LlegeixCapcaleraCopia(capcalera, reg))
            Missatge(3394);
        else
            parCapcaleres << reg;
        progres(fNombre, n);
    }
    Status(Text(3385));
    progres(100, 100);
    return true;
}

void TM72FinestraCopiaSeguretatRecuperacio4_B::CarregaMissatges()
{
    Estat = etBaixantHeaders;
    Files.clear();
    FilaActual = -1;
    QList<RegMiss> capcaleres;
    // When the connection or the listing fails the headers stay empty, and the window still
    // reaches the list state, with no rows and FilaActual at -1.
    if (Connecta())
        LlistaCapcaleres(capcaleres);
    for (const RegMiss& reg : capcaleres) {
        tM72FilaCorreuCopia fila;
        if (FilaCorreuCopia(reg, Programa2, Programa, fila))
            Files << fila;
    }
    OrdenaFilesCorreu(Files);
    // Rows are matched on the first four characters of the company text, so the number is padded
    // to that width: "12" becomes "0012" and finds "0012 ACME".
    const QString empresa = ActiuEmpresa.trimmed().rightJustified(4, u'0');
    for (int i = 0; i < Files.size() && FilaActual < 0; ++i) {
        const tM72FilaCorreuCopia& f = Files.at(i);
        if (f.EsEmpresa() && f.Programa == Programa && f.Empresa.left(4) == empresa && f.Exercici == ActiuExercici)
            FilaActual = i;
    }
    if (FilaActual < 0 && !Files.isEmpty())
        FilaActual = 0;
    Estat = etVisualitzantHeaders;
}

bool TM72FinestraCopiaSeguretatRecuperacio4_B::DescarregaMissatge(const QString& parNumero)
{
    MatriuFitxers.clear();
    TextMissatge.clear();
    // Attachments go to a folder of this window's own, never to a name the sender chose.
    fCarpeta = std::make_unique<QTemporaryDir>();
    QByteArray missatge;
    tM72MissatgeCopia llegit;
    // The tests run in order and stop at the first failure, so nothing is downloaded without a
    // folder and a session. A message with no attachments counts as a failure too. The saved files
    // last as long as fCarpeta, that is, until the next download or the end of this object.
    if (!fCarpeta->isValid() || !fBustia || !fBustia->Descarrega(parNumero.toInt(), missatge)
        || !LlegeixMissatgeCopia(missatge, fCarpeta->path(), llegit) || llegit.Adjunts.isEmpty()) {
        Missatge(3395);
        return false;
    }
    if (Entorn.Progres)
        Entorn.Progres(100, 100);
    MatriuFitxers = llegit.Adjunts;
    TextMissatge = llegit.Text;
    return true;
}

void TM72FinestraCopiaSeguretatRecuperacio4_B::EsborraMissatges()
{
    // Going backwards keeps index i valid in both lists while entries are removed. A deleted
    // message leaves MissatgesABorrar and a failed one leaves FilesDelsMissatgesABorrar, so
    // afterwards the first holds the failures and the second the rows really deleted, which
    // Esborra relies on.
    for (int i = int(MissatgesABorrar.size()) - 1; i >= 0; --i) {
        const int numero = MissatgesABorrar.at(i).toInt();
        if (fBustia && fBustia->Esborra(numero)) {
            MissatgesABorrar.removeAt(i);
            // IMAP numbers the messages after a deleted one down at once; POP3 keeps them.
            if (fBustia->EsImap())
                for (tM72FilaCorreuCopia& fila : Files)
                    if (fila.NumMissatge.toInt() > numero)
                        fila.NumMissatge = QString::number(fila.NumMissatge.toInt() - 1);
        } else {
            Missatge(3396);
            FilesDelsMissatgesABorrar.removeAt(i);
        }
    }
}

// Runs in one or two calls. The first downloads the current row's mail and, unless the server is a
// direct one, stops at etMissatgeBaixat and returns 0 so that the message can be looked at; the
// second goes on to the restore. In any other state it does nothing.
int TM72FinestraCopiaSeguretatRecuperacio4_B::Accepta()
{
    if (Estat == etVisualitzantHeaders) {
        if (FilaActual < 0 || FilaActual >= Files.size())
            return 0;
        Estat = etBaixantMissatge;
        if (!DescarregaMissatge(Files.at(FilaActual).NumMissatge)) {
            Estat = etVisualitzantHeaders;
            return 0;
        }
        MissatgesABorrar = {Files.at(FilaActual).NumMissatge};
        FilesDelsMissatgesABorrar = {FilaActual};
        const QString servidor = Servidor.toLower();
        // Matches by prefix, ignoring case, so "mail.example" also covers "mail.example:993".
        // Blank entries are skipped because every name starts with an empty string.
        const bool directe = std::any_of(ServidorsDirectes.begin(), ServidorsDirectes.end(), [&](const QString& parHost) {
            return !parHost.trimmed().isEmpty() && servidor.startsWith(parHost.trimmed().toLower());
        });
        if (!directe) {
            Estat = etMissatgeBaixat;
            Status(Text(3387));
            return 0;
        }
    } else if (Estat == etMissatgeBaixat) {
        // The session is needed again to delete the mail after the restore. On failure the state
        // stays, so accepting can be repeated.
        if (!Connecta())
            return 0;
    } else {
        return 0;
    }
    if (Entorn.Mostra)
        Entorn.Mostra(false);
    bool recuperat = false;
    // Without a restore hook the result is 2 and recuperat stays false, so the mail is kept.
    const int resultat = Entorn.Recupera ? Entorn.Recupera(MatriuFitxers.value(0), recuperat) : 2;
    // The mail leaves the mailbox only once its archive is in place.
    if (recuperat) {
        Estat = etBorrantMissatges;
        EsborraMissatges();
    }
    MissatgesABorrar.clear();
    FilesDelsMissatgesABorrar.clear();
    Estat = etAnarARecuperar;
    return resultat;
}

void TM72FinestraCopiaSeguretatRecuperacio4_B::EscriuEntradaEsborrat(const tM72FilaCorreuCopia& parFila) const
{
    QStringList linies;
    // Common archives have no company or year, so these lines are left out. A year is padded to
    // four digits, and an empty one is logged as "0000".
    if (parFila.EsEmpresa())
        linies << QStringLiteral("Empresa: ") + parFila.Empresa.trimmed()
               << QStringLiteral("Ejercicio: ") + parFila.Exercici.trimmed().rightJustified(4, u'0');
    linies << (QStringLiteral("Fecha/Hora Origen: ") + parFila.Data + u' ' + parFila.Hora).trimmed()
           << QStringLiteral("Ruta Origen: E-MAIL") << QStringLiteral("E-Mail Origen: ") + Compte.trimmed();
    EscriuEntradaZevu(TipusEsborrat(parFila.Marca), &linies, Programa2);
}

void TM72FinestraCopiaSeguretatRecuperacio4_B::Esborra()
{
    if (!PotEsborrar())
        return;
    // With no hook to ask the question, nothing is deleted.
    if (!Entorn.Confirma || !Entorn.Confirma(3361))
        return;
    const tEstatPOP3_o_IMAP abans = Estat;
    MissatgesABorrar = {Files.at(FilaActual).NumMissatge};
    FilesDelsMissatgesABorrar = {FilaActual};
    Estat = etBorrantMissatges;
    EsborraMissatges();
    // Only rows whose mail was deleted are still listed here. The entry is written before the row
    // goes, as it reads the row's data.
    for (int i = int(FilesDelsMissatgesABorrar.size()) - 1; i >= 0; --i) {
        const int fila = FilesDelsMissatgesABorrar.at(i);
        EscriuEntradaEsborrat(Files.at(fila));
        Files.removeAt(fila);
    }
    MissatgesABorrar.clear();
    FilesDelsMissatgesABorrar.clear();
    Estat = abans;
    // The index stays, so the following row becomes current; after the last row it steps back,
    // from 2 to 1 when two rows remain, and to -1 when none do.
    if (FilaActual >= Files.size())
        FilaActual = int(Files.size()) - 1;
    if (FilaActual < 0 && !Files.isEmpty())
        FilaActual = 0;
}

bool TM72FinestraCopiaSeguretatRecuperacio4_B::PotEsborrar() const
{
    if (Estat != etVisualitzantHeaders || FilaActual < 0 || FilaActual >= Files.size())
        return false;
    const tM72FilaCorreuCopia& f = Files.at(FilaActual);
    // Mails of another product cannot be deleted. "@T@40@" is let through by its marker because
    // its Programa column holds a text, not a product name.
    return !f.NumMissatge.isEmpty() && (f.Programa == Programa || f.Marca == QLatin1String("@T@40@"));
}

bool TM72FinestraCopiaSeguretatRecuperacio4_B::PotAcceptar() const
{
    return Estat == etMissatgeBaixat || PotEsborrar();
}

bool TM72FinestraCopiaSeguretatRecuperacio4_B::PotCancelar() const
{
    return Estat == etVisualitzantHeaders || Estat == etMissatgeBaixat;
}

bool TM72FinestraCopiaSeguretatRecuperacio4_B::PotTancar() const
{
    // Closing is refused while headers or a message are being read or mails deleted.
    return Estat == etVisualitzantHeaders || Estat == etMissatgeBaixat || Estat == etAnarARecuperar;
}

bool TM72FinestraCopiaSeguretatRecuperacio4_B::ReixaActiva() const
{
    return (Estat == etVisualitzantHeaders || Estat == etMissatgeBaixat) && !Files.isEmpty();
}
