#include "HelpArchive.h"

#include "M72.Defs.Funcions.h"

#include <QFileInfo>

#include <chm_lib.h>

#include <memory>
#include <optional>

namespace {

struct tTancaChm {
    void operator()(chmFile* parFitxer) const { chm_close(parFitxer); }
};

QString fitxerAjuda;
std::unique_ptr<chmFile, tTancaChm> arxiuAjuda;
std::unique_ptr<tM72MapaAncoratges> mapaAncoratges;

QString nomArxiu(const QString& parFitxer)
{
    // The archive is the help file with its extension ".chm", upper-cased as it is shipped.
    const QFileInfo info(parFitxer);
    return info.path() + u'/' + info.completeBaseName().toUpper() + QStringLiteral(".CHM");
}

// libchm inflates the compressed section after two small objects of the uncompressed one, which
// it trusts: it allocates each block at the size the reset table states and divides by that size
// and by the blocks per reset the control data give. An archive whose values are none a compiler
// writes (blocks of 32 KB, an LZX window of 32 KB to 2 MB) is not read.
constexpr quint64 cMidaMaximaBloc = 2 * 1024 * 1024;
// A page or picture of the help is a few hundred KB at most.
constexpr quint64 cMidaMaximaObjecte = 32 * 1024 * 1024;

// The first bytes of an object of the uncompressed section: none when the archive lacks it,
// an empty array when it is there but shorter or elsewhere.
std::optional<QByteArray> objecteSenseComprimir(chmFile* parArxiu, const char* parNom, int parMida)
{
    chmUnitInfo unitat{};
    if (chm_resolve_object(parArxiu, parNom, &unitat) != CHM_RESOLVE_SUCCESS)
        return std::nullopt;
    QByteArray dades(parMida, '\0');
    if (unitat.space != CHM_UNCOMPRESSED || unitat.length < LONGUINT64(parMida)
        || chm_retrieve_object(parArxiu, &unitat, reinterpret_cast<unsigned char*>(dades.data()), 0, parMida) != parMida)
        return QByteArray();
    return dades;
}

quint64 enter(const QByteArray& parDades, int parPosicio, int parBytes)
{
    quint64 valor = 0;
    for (int i = parBytes - 1; i >= 0; --i)
        valor = valor << 8 | quint8(parDades[parPosicio + i]);
    return valor;
}

bool seccioComprimidaSana(chmFile* parArxiu)
{
    const std::optional<QByteArray> control =
        objecteSenseComprimir(parArxiu, "::DataSpace/Storage/MSCompressed/ControlData", 0x1C);
    if (control) {
        if (control->isEmpty() || control->mid(4, 4) != "LZXC")
            return false;
        const quint64 versio = enter(*control, 8, 4);
        const quint64 escala = versio == 2 ? 0x8000 : 1;
        const quint64 interval = enter(*control, 12, 4) * escala;
        const quint64 finestra = enter(*control, 16, 4) * escala;
        const quint64 finestresPerReinici = enter(*control, 20, 4);
        if ((versio != 1 && versio != 2) || finestra < 0x8000 || finestra > cMidaMaximaBloc || interval == 0
            || finestresPerReinici == 0 || interval / (finestra / 2) * finestresPerReinici == 0)
            return false;
    }
    const std::optional<QByteArray> reinici = objecteSenseComprimir(
        parArxiu, "::DataSpace/Storage/MSCompressed/Transform/{7FC28940-9D31-11D0-9B27-00A0C91E9C7C}/InstanceData/ResetTable",
        0x28);
    if (reinici) {
        const quint64 bloc = reinici->isEmpty() ? 0 : enter(*reinici, 0x20, 8);
        if (bloc == 0 || bloc > cMidaMaximaBloc)
            return false;
    }
    return true;
}

bool esDigits(const QString& parText)
{
    for (QChar c : parText)
        if (c < u'0' || c > u'9')
            return false;
    return !parText.isEmpty();
}

}  // namespace

void PosaFitxerAjuda(const QString& parFitxer)
{
    if (parFitxer != fitxerAjuda)
        TancaArxiuAjuda();
    fitxerAjuda = parFitxer;
}

QString FitxerAjuda()
{
    return fitxerAjuda;
}

void ObreArxiuAjuda()
{
    if (arxiuAjuda || fitxerAjuda.isEmpty())
        return;
    arxiuAjuda.reset(chm_open(QFile::encodeName(nomArxiu(fitxerAjuda)).constData()));
    if (arxiuAjuda && !seccioComprimidaSana(arxiuAjuda.get()))
        arxiuAjuda.reset();
}

void TancaArxiuAjuda()
{
    arxiuAjuda.reset();
    mapaAncoratges.reset();
}

bool ArxiuAjudaObert()
{
    return arxiuAjuda != nullptr;
}

bool LlegeixFitxerArxiuAjuda(const QString& parNom, QByteArray& parDesti)
{
    ObreArxiuAjuda();
    if (!arxiuAjuda)
        return false;
    QString nom = parNom;
    if (nom.left(4).toUpper() == u"IDH_" && nom.contains(u'#'))
        nom = nom.left(nom.indexOf(u'#'));
    if (!nom.startsWith(u'/'))
        nom.prepend(u'/');
    chmUnitInfo unitat{};
    if (chm_resolve_object(arxiuAjuda.get(), QFile::encodeName(nom).constData(), &unitat) != CHM_RESOLVE_SUCCESS
        || unitat.length > cMidaMaximaObjecte)
        return false;
    QByteArray contingut(qsizetype(unitat.length), '\0');
    const LONGINT64 llegits = chm_retrieve_object(arxiuAjuda.get(), &unitat,
                                                  reinterpret_cast<unsigned char*>(contingut.data()), 0,
                                                  LONGINT64(unitat.length));
    if (llegits < 0 || LONGUINT64(llegits) != unitat.length)
        return false;
    parDesti = contingut;
    return true;
}

tM72MapaAncoratges LlegeixMapaAncoratges(const QByteArray& parStrings)
{
    tM72MapaAncoratges mapa;
    for (const QByteArray& cadena : parStrings.split('\0')) {
        const QString s = QString::fromLatin1(cadena);
        const qsizetype n = s.size();
        // "idh_" + page + ".htm#idh_" + anchor: the two five-digit numbers at fixed distances
        // from the end.
        if (n < 23)
            continue;
        const QString pagina = s.mid(n - 19, 5);
        const QString ancoratge = s.right(5);
        if (!esDigits(pagina) || !esDigits(ancoratge) || pagina.size() != 5)
            continue;
        mapa.Ancoratges.append(ancoratge);
        mapa.Pagines.append(pagina);
    }
    return mapa;
}

const tM72MapaAncoratges& CarregaMapaAncoratges()
{
    if (!mapaAncoratges) {
        QByteArray strings;
        LlegeixFitxerArxiuAjuda(QStringLiteral("#STRINGS"), strings);
        mapaAncoratges = std::make_unique<tM72MapaAncoratges>(LlegeixMapaAncoratges(strings));
    }
    return *mapaAncoratges;
}

QString DonaPaginaIDH(int parContext, const tM72MapaAncoratges& parMapa)
{
    const QString numero = QStringLiteral("%1").arg(parContext, 5, 10, QLatin1Char('0'));
    const qsizetype i = parMapa.Ancoratges.indexOf(numero);
    if (i < 0)
        return QStringLiteral("idh_") + numero + QStringLiteral(".htm");
    return QStringLiteral("idh_") + parMapa.Pagines.at(i) + QStringLiteral(".htm#idh_") + numero;
}

QString DonaPaginaIDH(int parContext)
{
    return DonaPaginaIDH(parContext, CarregaMapaAncoratges());
}

int DonaNumeroPaginaIDH(int parContext)
{
    const QString pagina = DonaPaginaIDH(parContext);
    const qsizetype inici = pagina.indexOf(QStringLiteral("idh_")) + 4;
    return TexteAEnter(pagina.mid(inici, pagina.indexOf(u'.') - inici));
}
