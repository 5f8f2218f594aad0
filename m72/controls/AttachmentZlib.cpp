#include "AttachmentZlib.h"

#include <zlib.h>

#include <functional>
#include <memory>

namespace {

struct InflateEnd {
    void operator()(z_stream* parStream) const
    {
        inflateEnd(parStream);
        delete parStream;
    }
};

// Inflates the whole stream, handing each piece to parEscriu; false on a damaged or truncated
// stream, or when parEscriu refused a piece.
bool Infla(const QByteArray& parAnnex, const std::function<bool(const char*, qsizetype)>& parEscriu)
{
    std::unique_ptr<z_stream, InflateEnd> stream(new z_stream{});
    if (inflateInit(stream.get()) != Z_OK) {
        delete stream.release();
        return false;
    }
    stream->next_in = reinterpret_cast<Bytef*>(const_cast<char*>(parAnnex.constData()));
    stream->avail_in = uInt(parAnnex.size());
    char bloc[65536];
    int estat = Z_OK;
    while (estat != Z_STREAM_END) {
        stream->next_out = reinterpret_cast<Bytef*>(bloc);
        stream->avail_out = sizeof bloc;
        estat = inflate(stream.get(), Z_NO_FLUSH);
        if (estat != Z_OK && estat != Z_STREAM_END)
            return false;  // damaged data, or the stream ends before its trailer (Z_BUF_ERROR)
        const qsizetype fet = qsizetype(sizeof bloc - stream->avail_out);
        if (fet > 0 && !parEscriu(bloc, fet))
            return false;
        if (estat == Z_OK && fet == 0 && stream->avail_in == 0)
            return false;
    }
    return true;
}

}  // namespace

QByteArray ComprimeixAnnex(const QByteArray& parFitxer)
{
    uLongf mida = compressBound(uLong(parFitxer.size()));
    QByteArray sortida(qsizetype(mida), Qt::Uninitialized);
    if (compress2(reinterpret_cast<Bytef*>(sortida.data()), &mida,
                  reinterpret_cast<const Bytef*>(parFitxer.constData()), uLong(parFitxer.size()),
                  Z_DEFAULT_COMPRESSION)
        != Z_OK)
        return {};
    sortida.truncate(qsizetype(mida));
    return sortida;
}

bool DescomprimeixAnnex(const QByteArray& parAnnex, QByteArray& parFitxer)
{
    parFitxer.clear();
    return Infla(parAnnex, [&](const char* parDades, qsizetype parMida) {
        parFitxer.append(parDades, parMida);
        return true;
    });
}

bool DescomprimeixAnnex(const QByteArray& parAnnex, QByteArray& parFitxer, qint64 parMaxim)
{
    parFitxer.clear();
    const bool sencer = Infla(parAnnex, [&](const char* parDades, qsizetype parMida) {
        if (parFitxer.size() + parMida > parMaxim)
            return false;
        parFitxer.append(parDades, parMida);
        return true;
    });
    if (!sencer)
        parFitxer.clear();
    return sencer;
}

bool DescomprimeixAnnex(const QByteArray& parAnnex, QIODevice& parSortida)
{
    return Infla(parAnnex, [&](const char* parDades, qsizetype parMida) {
        return parSortida.write(parDades, parMida) == parMida;
    });
}
