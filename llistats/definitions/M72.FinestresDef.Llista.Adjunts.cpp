// M72.FinestresDef.Llista, part 4: the attachments of a stored correspondence message, which the
// preview's links save or open.

#include "M72.FinestresDef.Llista.h"

#include "DbConnection.h"
#include "Llistats.Motor.Document.h"
#include "M72.BD.Programa.h"
#include "M72.BD.h"
#include "M72.Defs.FitxerTemporal.h"

#include <QDebug>
#include <QFile>

#include <zip.h>

#include <algorithm>
#include <memory>

namespace {

// zip_discard closes the archive without writing anything back, which suits a package that is only
// read. unique_ptr calls the deleter only for a non-null handle.
struct ZipTancat {
    void operator()(zip_t* parZip) const { zip_discard(parZip); }
};
struct ZipFitxerTancat {
    void operator()(zip_file_t* parFitxer) const { zip_fclose(parFitxer); }
};

// A boolean counts as it is; any other type goes through its text, trimmed and upper-cased, so " s
// ", "true" and 1 are true while "N", "0" and an empty value are false.
bool esCert(const QVariant& parValor)
{
    const QString text = parValor.toString().trimmed().toUpper();
    return parValor.typeId() == QMetaType::Bool ? parValor.toBool() : text == QLatin1String("S") || text == QLatin1String("TRUE") || text == QLatin1String("1");
}

}  // namespace

// Copies the package to a temporary file, finds the entry by number and name and writes its
// content to parDesti. The destination is opened only after the entry has been read whole, so an
// attachment that is not found leaves an existing file there untouched.
bool ExtreuFitxerAdjunt(tLLDocument* parDocument, int parNumero, const QString& parNom, const QString& parDesti)
{
    if (!parDocument || !parDocument->Opcions.ExisteixOpcio(QStringLiteral("S_ID")))
        return false;
    tM72DadesDeThread* context = parDocument->ThreadM72Ptr ? parDocument->ThreadM72Ptr : ThreadPrincipal();
    if (!context)
        return false;
    const QString programa = programa::NomPrograma();
    // The option EsCRM counts only in these two programs; elsewhere the message comes from SPOOLER
    // even if the option is set.
    const bool crm = (programa == QLatin1String("KORVA7") || programa == QLatin1String("NORDIX7"))
                     && parDocument->Opcions.ExisteixOpcio(QStringLiteral("EsCRM"))
                     && esCert(parDocument->Opcions.fBuscaValorOpcio(QStringLiteral("EsCRM")));
    tM72Opcions params;
    params.fPosaValorOpcio(QStringLiteral("pS_ID"), parDocument->Opcions.fBuscaValorOpcio(QStringLiteral("S_ID")));
    QByteArray paquet;
    try {
        std::unique_ptr<DbQuery> query;
        if (crm) {
            query = context->GetConnexioEmpresa().Open(
                QStringLiteral("SELECT X_DETALLE AS ADJUNTO FROM KVCRM WHERE (X_NUMERO=:pS_ID)"), params);
        } else {
            // The correspondence database is opened before its connection is used; the CRM branch
            // reads from the company's connection and does not need it.
            context->ObraBDCorrespondencia();
            query = context->ConnexioCorrespondencia().Open(
                QStringLiteral("SELECT S_MENSAJE AS ADJUNTO FROM SPOOLER WHERE (S_ID=:pS_ID)"), params);
        }
        if (!query->Next())
            return false;
        const QVariant value = query->Value(0);
        // Latin-1 keeps one byte per character. With UTF-8 a character such as 0xE9 would become
        // two bytes and spoil the archive.
        paquet = value.typeId() == QMetaType::QByteArray ? value.toByteArray() : value.toString().toLatin1();
    } catch (const EM72Error& error) {
        qWarning().noquote() << "Adjunto:" << error.Missatge();
        return false;
    }
    // The package goes through a file of its own, deleted in every case.
    const QString temporal = tM72FitxerTemporal::CreaFitxerTemporalManual();
    if (temporal.isEmpty())
        return false;
    struct Esborra {
        QString Fitxer;
        ~Esborra() { QFile::remove(Fitxer); }
    } esborra{temporal};
    {
        // The inner block closes the file, and so flushes it, before zip_open reads it by name.
        QFile file(temporal);
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(paquet) != paquet.size())
            return false;
    }
    int error = 0;
    // Declared after esborra, so it is destroyed first: the archive is closed by the time the file
    // is removed, which Windows requires.
    std::unique_ptr<zip_t, ZipTancat> zip(zip_open(QFile::encodeName(temporal).constData(), ZIP_RDONLY, &error));
    if (!zip)
        return false;
    QStringList entrades;
    const zip_int64_t count = zip_get_num_entries(zip.get(), 0);
    for (zip_int64_t i = 0; i < count; ++i)
        if (const char* name = zip_get_name(zip.get(), zip_uint64_t(i), ZIP_FL_ENC_GUESS))
            entrades << QString::fromUtf8(name);
    std::sort(entrades.begin(), entrades.end());
    // The number is padded to six digits and the name appears twice: number 7 with a.pdf gives
    // ADJ000007#a.pdf#a.pdf. The comparison is exact, case included.
    const QString buscada = QStringLiteral("ADJ%1#%2#%2").arg(parNumero, 6, 10, QLatin1Char('0')).arg(parNom);
    if (!entrades.contains(buscada))
        return false;
    const QByteArray nom = buscada.toUtf8();
    zip_stat_t stat;
    zip_stat_init(&stat);
    // libzip marks in valid which fields it filled in; without the size the buffer below could not
    // be dimensioned.
    if (zip_stat(zip.get(), nom.constData(), 0, &stat) != 0 || !(stat.valid & ZIP_STAT_SIZE))
        return false;
    std::unique_ptr<zip_file_t, ZipFitxerTancat> entrada(zip_fopen(zip.get(), nom.constData(), 0));
    if (!entrada)
        return false;
    QByteArray contingut(qsizetype(stat.size), Qt::Uninitialized);
    if (zip_fread(entrada.get(), contingut.data(), stat.size) != zip_int64_t(stat.size))
        return false;
    QFile desti(parDesti);
    // The flush brings out a write error, such as a full disk, that the buffered write alone would
    // not show.
    return desti.open(QIODevice::WriteOnly | QIODevice::Truncate) && desti.write(contingut) == contingut.size()
           && desti.flush();
}
