/*
 * Finds, opens and reads the compiled help archive, and turns help context numbers into page
 * names. The file name, the open archive and the anchor map are shared by the whole file. Reading
 * opens the archive on demand, after the format check has accepted it, and the map is built from
 * the archive's own strings on first use. Changing the help file drops both archive and map, so
 * they cannot describe different files.
 */
#include "HelpArchive.h"

#include "HelpArchiveCheck.h"
#include "M72.Defs.Funcions.h"

#include <QFile>
#include <QFileInfo>

#include <chm_lib.h>

#include <memory>

namespace {

struct tTancaChm {
    void operator()(chmFile* parFitxer) const { chm_close(parFitxer); }
};

QString fitxerAjuda;
std::unique_ptr<chmFile, tTancaChm> arxiuAjuda;
std::unique_ptr<tM72MapaAncoratges> mapaAncoratges;

// Only the base name changes case, not the folder: "/x/ajuda.hlp" gives "/x/AJUDA.CHM".
QString nomArxiu(const QString& parFitxer)
{
    // The archive is the help file with its extension ".chm", upper-cased as it is shipped.
    const QFileInfo info(parFitxer);
    return info.path() + u'/' + info.completeBaseName().toUpper() + QStringLiteral(".CHM");
}

// A page or picture of the help is a few hundred KB at most; an archive a few MB.
constexpr quint64 cMidaMaximaObjecte = 32 * 1024 * 1024;
constexpr qint64 cMidaMaximaArxiu = 256 * 1024 * 1024;

// libchm trusts what the archive states of its directory and compressed section (it allocates
// and divides by those values, opening it): the archive is checked before libchm sees it.
bool arxiuSa(const QString& parCami)
{
    QFile fitxer(parCami);
    // The size is tested before readAll, so an oversized file is not loaded into memory.
    return fitxer.open(QIODevice::ReadOnly) && fitxer.size() <= cMidaMaximaArxiu && ArxiuAjudaSa(fitxer.readAll());
}

// Accepts ASCII digits only, unlike QChar::isDigit, which takes those of other scripts too. An
// empty text is refused.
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
    // Setting the same name again keeps the open archive and its map.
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
    // A failed opening is not remembered, so the next read tries again.
    if (arxiuAjuda || fitxerAjuda.isEmpty())
        return;
    const QString cami = nomArxiu(fitxerAjuda);
    if (arxiuSa(cami))
        arxiuAjuda.reset(chm_open(QFile::encodeName(cami).constData()));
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
    // "IDH_00012.htm#idh_00034" is looked up as "IDH_00012.htm". The prefix test leaves "#STRINGS"
    // whole, since its "#" belongs to the name.
    if (nom.left(4).toUpper() == u"IDH_" && nom.contains(u'#'))
        nom = nom.left(nom.indexOf(u'#'));
    if (!nom.startsWith(u'/'))
        nom.prepend(u'/');
    chmUnitInfo unitat{};
    // The stated length is checked here because the buffer below is allocated from it.
    if (chm_resolve_object(arxiuAjuda.get(), QFile::encodeName(nom).constData(), &unitat) != CHM_RESOLVE_SUCCESS
        || unitat.length > cMidaMaximaObjecte)
        return false;
    QByteArray contingut(qsizetype(unitat.length), '\0');
    const LONGINT64 llegits = chm_retrieve_object(arxiuAjuda.get(), &unitat,
                                                  reinterpret_cast<unsigned char*>(contingut.data()), 0,
                                                  LONGINT64(unitat.length));
    // A partial read counts as a failure, and parDesti is assigned only after this test.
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
        // The shortest match, "idh_00012.htm#idh_00034", has 23 characters: 23 - 19 = 4 is where
        // 00012 starts, and the last five are 00034.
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
        // When the read fails, the strings stay empty and so does the map, which is kept all the
        // same. The returned reference lasts until TancaArxiuAjuda.
        LlegeixFitxerArxiuAjuda(QStringLiteral("#STRINGS"), strings);
        mapaAncoratges = std::make_unique<tM72MapaAncoratges>(LlegeixMapaAncoratges(strings));
    }
    return *mapaAncoratges;
}

QString DonaPaginaIDH(int parContext, const tM72MapaAncoratges& parMapa)
{
    // The map is searched as text, so the number needs the same zero padding: 34 becomes "00034".
    // If an anchor is repeated, its first entry wins.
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
    // The first "idh_" and the first "." delimit the page, not the anchor:
    // "idh_00012.htm#idh_00034" gives 12.
    const qsizetype inici = pagina.indexOf(QStringLiteral("idh_")) + 4;
    return TexteAEnter(pagina.mid(inici, pagina.indexOf(u'.') - inici));
}
