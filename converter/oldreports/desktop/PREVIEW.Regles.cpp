/*
 * Computes the old preview's zoom, page, caption and question values and decides its permissions,
 * taking everything it needs as arguments. ZoomFerGranAntic tests its next step on the size
 * MidaImatgeZoom gives. The redefine check chains three functions: PrefixRedefinir supplies the
 * prefix and EsIdentitatRedefinible the last flag that DefinirLlistatPermes weighs. Unusable input
 * yields a plain value such as 0, -1 or a text type rather than an error.
 */
#include "PREVIEW.Regles.h"

#include <cmath>

double ZoomFerGranAntic(double parZoom, QSize parPlana)
{
    const double zoom = ZoomFerGran(parZoom);
    const QSize imatge = MidaImatgeZoom(parPlana, zoom);
    // At zoom 200 a page 2500 pixels wide gives 5000 and passes; 2501 gives 5002 and falls back to
    // 100.
    if (imatge.width() >= 5001 || imatge.height() >= 5001)
        return 100;
    return zoom;
}

QSize MidaImatgeZoom(QSize parPlana, double parZoom)
{
    return QSize(int(std::trunc(parPlana.width() * parZoom / 100)), int(std::trunc(parPlana.height() * parZoom / 100)));
}

tAlgorismeZoom ModeZoomInicialAntic(QSize parPlana, int parAmplePantalla)
{
    if (parAmplePantalla <= 640)
        return taz_Cap;
    // The comparison is strict, so a square page is treated as portrait.
    return parPlana.width() > parPlana.height() ? taz_Horitzontal : taz_Cap;
}

double ZoomLliureAntic(QSize parImatge, int parComoMostrar, int parAmplePantalla, int parDpiPantalla)
{
    const bool densa = parDpiPantalla > 96 && parAmplePantalla >= 800;
    if (parAmplePantalla != 640 && !densa)
        return -1;
    if (parImatge.width() > parImatge.height())
        return 81;
    return parComoMostrar == 0 || densa ? 81 : 100;
}

int UltimaPlanaAntiga(int parPlanesPerFull, int parPlanesProduides)
{
    const int p = parPlanesPerFull <= 0 ? 1 : parPlanesPerFull;
    // Division rounded up: 9 pages at 4 a sheet give (4 + 9 - 1) / 4 = 3, and no pages give 0.
    return (p + parPlanesProduides - 1) / p;
}

int NumeroCaixaPlana(const QString& parText)
{
    bool ok = false;
    const int n = parText.trimmed().toInt(&ok);
    return ok && n > 0 ? n : 0;
}

bool CaracterCaixaPlana(QChar parCaracter)
{
    return parCaracter.isDigit() || parCaracter == QChar(8);
}

QString CaptionPreviewAntic(const QString& parText, const QString& parTitol)
{
    QString titol = parTitol;
    // Only the first hyphen splits the title, so "A - B - C" leaves "B - C".
    const qsizetype guio = titol.indexOf(u'-');
    if (guio >= 0)
        titol = titol.mid(guio + 1);
    return parText + titol.trimmed();
}

int OffsetSuperiorPreview(bool parPrefixModul, bool parPrincipalMaximitzada, bool parAreaComMonitor, int parAlcadaMarc)
{
    if (!parPrefixModul)
        return 0;
    if (parPrincipalMaximitzada && parAreaComMonitor)
        return 10000 - parAlcadaMarc;
    return 10000;
}

int NumeroMarcaPregunta(const QString& parText)
{
    static const QString marca = QString::fromUtf16(cMarcaPreguntaAntiga);
    if (!parText.startsWith(marca))
        return -1;
    const QString resta = parText.mid(marca.size());
    if (resta.isEmpty())
        return -1;
    // toInt alone would accept a sign or surrounding spaces, so each character is tested first;
    // "-3" after the marker is no question.
    for (QChar c : resta)
        if (!c.isDigit())
            return -1;
    bool ok = false;
    const int n = resta.toInt(&ok);
    // A digit run too large for an int fails the conversion and also gives -1.
    return ok ? n : -1;
}

tTipusPregunta TipusPreguntaPerFormato(const QString& parFormato)
{
    tTipusPregunta t;
    if (parFormato.isEmpty())
        return t;
    const QChar c = parFormato.back();
    // Only the currency letter is accepted in both cases; a format ending in "D" or "H" stays
    // text.
    if (c == u'M' || c == u'm') {
        t.Tipus = TM61TipusEdit::tMoneda;
        t.Decimals = 0;
    } else if (c == u'd' || c == u'e' || c == u'f' || c == u'n') {
        t.Tipus = TM61TipusEdit::tNumeric;
    } else if (c == u'h') {
        t.Tipus = TM61TipusEdit::tHora;
    } else if (c == u'x') {
        t.Tipus = TM61TipusEdit::tData;
    }
    return t;
}

int MidaFontPreguntaZoom(int parMidaReal, double parZoom)
{
    // Size 8 at zoom 10 truncates to 0 and is raised to 1.
    return std::max(1, int(std::trunc(parMidaReal * parZoom / 100)));
}

int EscalaPreguntaZoom(int parReal, double parZoom)
{
    return int(std::lround(parReal * parZoom / 100));
}

int AlcadaPreguntaMemo(int parAlcadaCamp, int parAmpleEdit, int parAmpleCamp)
{
    if (parAmpleCamp <= 0)
        return parAlcadaCamp;
    // Multiplying first keeps the ratio in integer arithmetic: 20 x 150 / 100 is 30, whereas 150 /
    // 100 first would lose the half.
    return parAlcadaCamp * parAmpleEdit / parAmpleCamp;
}

QString PrefixRedefinir(const QString& parPrograma, const QString& parCodiLlibreria, const QString& parCodiModul)
{
    if (parPrograma.compare(QLatin1String("ZENTA7"), Qt::CaseInsensitive) == 0 ||
        parPrograma.compare(QLatin1String("NORDIX7"), Qt::CaseInsensitive) == 0)
        return parCodiLlibreria;
    return parCodiModul;
}

bool DefinirLlistatPermes(bool parActivat, const QString& parIdentitat, const QString& parPrefix,
                          const QString& parCodiModul, bool parSupervisor, bool parRedefinible)
{
    bool activat = parActivat;
    const bool informeUsuari = parIdentitat.startsWith(parPrefix + QLatin1String("LRU"), Qt::CaseInsensitive);
    const bool informeModul = parIdentitat.startsWith(parCodiModul + QLatin1String("LFD"), Qt::CaseInsensitive);
    // Reached only with an enabled button, so the function can withdraw the permission but never
    // grant it.
    if (activat && !informeUsuari && !informeModul)
        activat = parSupervisor && parRedefinible;
    // Applied last, so it overrides even a supervisor's right.
    if (informeUsuari && parIdentitat.mid(18, 6).compare(QLatin1String("MASTER"), Qt::CaseInsensitive) == 0)
        activat = false;
    return activat;
}

bool EsIdentitatRedefinible(const QString& parIdentitat, const QString& parCodiLlibreria, bool parLlibreriaOberta,
                            const std::function<QString(const QString& parClau)>& parBuscaAproximat)
{
    if (!parIdentitat.startsWith(parCodiLlibreria + QLatin1String("LRM"), Qt::CaseInsensitive) || !parLlibreriaOberta)
        return true;
    const QString clau = parIdentitat.mid(14, 4);
    const QString nom = parBuscaAproximat ? parBuscaAproximat(clau) : QString();
    // The approximate search may stop at a neighbouring record: key "0012" landing on "0013" is no
    // match, and the report stays redefinable.
    return nom.isEmpty() || !nom.startsWith(clau, Qt::CaseInsensitive);
}

bool EsIdentitatInformeCorreu(const QString& parIdentitat, const QString& parCodiLlibreria)
{
    // Unlike the prefix tests above, this compares the whole text and is case-sensitive.
    return parIdentitat == parCodiLlibreria + QLatin1String("LRM") + QLatin1String(".DBF - ") + QLatin1String("M61MAILI");
}
