#include "ZipArchiveEntries.h"

#include "M72.GLOB.h"
#include "ZipArchiveCloser.h"

#include <QFile>

#include <zip.h>

#include <memory>

namespace {

struct TancaEntradaZip {
    void operator()(zip_file_t* parFitxer) const { zip_fclose(parFitxer); }
};

}  // namespace

std::optional<QByteArray> LlegeixEntradaArxiuZip(const QString& parArxiu, const QString& parEntrada)
{
    int error = 0;
    std::unique_ptr<zip_t, TancaZip> arxiu(zip_open(QFile::encodeName(parArxiu).constData(), ZIP_RDONLY, &error));
    if (!arxiu)
        throw EM72ArxiuMaster(QStringLiteral("No se puede abrir el archivo %1").arg(parArxiu));
    const QByteArray nom = parEntrada.toUtf8();
    const zip_int64_t index = zip_name_locate(arxiu.get(), nom.constData(), ZIP_FL_NOCASE);
    zip_stat_t estat;
    if (index < 0)
        return std::nullopt;
    if (zip_stat_index(arxiu.get(), zip_uint64_t(index), 0, &estat) != 0 || !(estat.valid & ZIP_STAT_SIZE))
        throw EM72ArxiuMaster(QStringLiteral("No se puede leer %1 del archivo %2").arg(parEntrada, parArxiu));
    std::unique_ptr<zip_file_t, TancaEntradaZip> fitxer(zip_fopen_index(arxiu.get(), zip_uint64_t(index), 0));
    QByteArray dades(qsizetype(estat.size), Qt::Uninitialized);
    if (!fitxer || zip_fread(fitxer.get(), dades.data(), estat.size) != zip_int64_t(estat.size))
        throw EM72ArxiuMaster(QStringLiteral("No se puede leer %1 del archivo %2").arg(parEntrada, parArxiu));
    return dades;
}
