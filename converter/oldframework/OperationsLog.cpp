/*
 * Composes entries about large file operations and appends them to a log as Windows-1252 lines.
 * EscriuRegistreOperacions builds the entry and AfegeixLiniesRegistreOperacions picks the target:
 * the local file directly, or in client/server operation a temporary copy that is fetched,
 * extended and sent back. InstallaRegistreOperacions connects the table layer's OnRegistraOperacio
 * to the same path, with log failures kept from the caller.
 */
#include "OperationsLog.h"

#include "CodePages.h"
#include "DataServer.h"
#include "M61TAULA.h"
#include "M61VGLOB.h"
#include "OldUtilities.h"

#include <QDateTime>
#include <QFile>

namespace {

// An entry's kind is its position counted from 1, so a line inserted in the middle would renumber
// the kinds after it. Kinds 4 and 5 share a text, as do 11 and 12; both lines are needed to keep
// the numbering.
const char* const kCapcaleres[] = {
    "###DUPLICADO DATOS: ",
    "### RECUPERACIÓN DUPLICADO DATOS: ",
    "###COPIA SEGURIDAD FICHEROS DATOS: ",
    "###COPIA SEGURIDAD IMÁGENES Y ANEXOS: ",
    "###COPIA SEGURIDAD IMÁGENES Y ANEXOS: ",
    "###COPIA SEGURIDAD DISEÑO DOCUMENTOS: ",
    "###COPIA SEGURIDAD CONFIGURACIÓN TERMINALES: ",
    "###COPIA SEGURIDAD COMUNICACIONES: ",
    "###COPIA SEGURIDAD INCIDENCIAS BORKA7: ",
    "###RECUPERACIÓN COPIA SEGURIDAD FICHEROS DATOS: ",
    "###RECUPERACIÓN COPIA SEGURIDAD IMÁGENES Y ANEXOS: ",
    "###RECUPERACIÓN COPIA SEGURIDAD IMÁGENES Y ANEXOS: ",
    "###RECUPERACIÓN COPIA SEGURIDAD DISEÑO DOCUMENTOS: ",
    "###RECUPERACIÓN COPIA SEGURIDAD CONFIGURACIÓN TERMINALES: ",
    "###RECUPERACIÓN COPIA SEGURIDAD COMUNICACIONES: ",
    "###RECUPERACIÓN COPIA SEGURIDAD INCIDENCIAS BORKA7: ",
    "###INDEXACIÓN FICHEROS EMPRESA: ",
    "###RECONSTRUCCIÓN FICHEROS EMPRESA: ",
    "###CAMBIAR NÚMERO EMPRESA: ",
    "###BORRADO EMPRESA: ",
    "###GENERACIÓN VARIACIONES SIN BONIFICACION 2012 : ",
    "###ARREGLANDO DBF DE ERROR-200 : ",
};

QString NomLocal(const QString& parNom)
{
    const QString local = CamiLocalExistent(parNom);
    if (local.isEmpty())
        throw EM72Error(QStringLiteral("No se puede escribir el registro de operaciones ") + parNom);
    return local;
}

void Afegeix(const QString& parLocal, const QStringList& parLinies)
{
    QFile fitxer(parLocal);
    // Append keeps the earlier entries and ReadWrite creates a missing file, so an empty list of
    // lines still leaves a file behind.
    if (!fitxer.open(QIODevice::ReadWrite | QIODevice::Append))
        throw EM72Error(QStringLiteral("No se puede abrir el registro de operaciones %1: %2").arg(parLocal, fitxer.errorString()));
    QByteArray bytes;
    for (const QString& linia : parLinies)
        bytes += CodificaCodePageSubstituint(linia, CodePage::Windows1252) + "\r\n";
    // The flush pushes the buffered bytes out now, so that a full disk is reported here and not
    // lost when the file closes.
    if (fitxer.write(bytes) != bytes.size() || !fitxer.flush())
        throw EM72Error(QStringLiteral("No se puede escribir el registro de operaciones %1: %2").arg(parLocal, fitxer.errorString()));
}

}  // namespace

QString DonaNomRegistreOperacions()
{
    return M61GLOB->CodiModulFitxers + QStringLiteral("ZEVU.TXT");
}

QString CapcaleraRegistreOperacions(int parTipus)
{
    constexpr int nombre = int(sizeof(kCapcaleres) / sizeof(kCapcaleres[0]));
    // Kind 1 takes element 0 and kind 22 element 21; other numbers give an empty text, which
    // EscriuRegistreOperacions takes as no entry.
    return parTipus >= 1 && parTipus <= nombre ? QString::fromUtf8(kCapcaleres[parTipus - 1]) : QString();
}

void AfegeixLiniesRegistreOperacions(const QStringList& parLinies)
{
    const TM61GLOB& glob = *M61GLOB;
    const QString nom = glob.CarpetaArrel + DonaNomRegistreOperacions();
    QString treball = nom;
    if (DadesClientServidor) {
        // The server's log is not written in place: this local file receives its content, then the
        // new lines. A log that does not exist yet skips the copy and starts empty.
        treball = DonaNomFitxerTemporal(QString(), false);
        // The server's log comes first: appending to an empty copy would lose its entries on the
        // way back.
        if (treball.isEmpty() || (ExisteixFitxer(nom, true) && !CopiaFitxer(nom, true, treball, false)))
            throw EM72Error(QStringLiteral("No se puede leer el registro de operaciones ") + nom);
    }
    // The temporary name is already a local path, so the NomLocal lookup is for the direct case.
    Afegeix(DadesClientServidor ? treball : NomLocal(nom), parLinies);
    if (DadesClientServidor) {
        // The extended copy goes to the server first; the second copy, under C:\VELTR\, is tried
        // when that succeeds. The temporary file is removed before the result is tested, so a
        // failed copy does not leave it behind.
        const bool copiat = CopiaFitxer(treball, false, nom, true)
                            && CopiaFitxer(treball, false, QStringLiteral("C:\\VELTR\\") + DonaNomRegistreOperacions(), false);
        QFile::remove(treball);
        if (!copiat)
            throw EM72Error(QStringLiteral("No se puede escribir el registro de operaciones ") + nom);
    }
}

void EscriuRegistreOperacions(int parTipus, const QStringList* parDetalls)
{
    const TM61GLOB& glob = *M61GLOB;
    QStringList linies;
    const QString capcalera = CapcaleraRegistreOperacions(parTipus);
    // Without a header the details are dropped as well, and the empty list is still passed on.
    if (!capcalera.trimmed().isEmpty()) {
        // The clock is read once, so date and time agree even around midnight. The milliseconds of
        // the day divided by 86,400,000 give the day fraction: noon is 43,200,000, or 0.5.
        const QDateTime ara = QDateTime::currentDateTime();
        linies << QString() << QString()
               << capcalera + ara.date().toString(QStringLiteral("dd/MM/yyyy")) + QStringLiteral(" - ")
                      + m61::HoraMinutsATexte(m61::DataADies(ara.date()) + ara.time().msecsSinceStartOfDay() / 86400000.0)
               << QStringLiteral("Usuario: ") + glob.LletraUsuari + QStringLiteral(" - ") + glob.NomUsuari;
        if (parDetalls)
            linies << *parDetalls;
    }
    AfegeixLiniesRegistreOperacions(linies);
}

void InstallaRegistreOperacions()
{
    OnRegistraOperacio = [](int parTipus, const QString& parDetall) {
        // EscriuRegistreOperacions takes a pointer to a list, so the single detail is wrapped in
        // one that lives until the call ends.
        const QStringList detalls {parDetall};
        try {
            EscriuRegistreOperacions(parTipus, &detalls);
        } catch (const EM72Error&) {
            // The repair goes on without its log line: it keeps its own backup copy.
        }
    };
}
