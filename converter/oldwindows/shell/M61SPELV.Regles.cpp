/*
 * Finds the questioned word in the engine's line, splits the line around it, and later judges the
 * user's edited line against that split. ContextParaulaSpel has to run first, because
 * EstatEdicioSpel compares with the Context, Abans and Despres it filled. Nothing is kept between
 * calls.
 */
#include "M61SPELV.Regles.h"

namespace {

QString SenseEspaisDretaSpel(const QString& parText)
{
    qsizetype fi = parText.size();
    while (fi > 0 && parText.at(fi - 1).isSpace())
        --fi;
    return parText.left(fi);
}

}  // namespace

tM61ContextSpel ContextParaulaSpel(const QString& parLinia, int parPosicio, const QString& parParaula)
{
    QString linia = SenseEspaisDretaSpel(parLinia);
    int posicio = parPosicio;
    if (linia.mid(posicio, parParaula.size()) != parParaula) {
        if (posicio > 0 && linia.mid(posicio - 1, parParaula.size()) == parParaula) {
            --posicio;
        } else {
            // A guess is taken only when it is unambiguous: for "la la casa", word "la" and
            // position 5, neither 5 nor 4 matches and the word occurs twice, so the word is shown
            // alone.
            const qsizetype primera = linia.indexOf(parParaula);
            if (primera >= 0 && linia.indexOf(parParaula, primera + 1) < 0) {
                posicio = int(primera);
            } else {
                linia = parParaula;
                posicio = 0;
            }
        }
    }
    if (linia.size() > 200) {
        linia = parParaula;
        posicio = 0;
    }
    tM61ContextSpel context;
    context.Linia = linia;
    context.Posicio = posicio;
    context.Abans = linia.left(posicio);
    context.Despres = linia.mid(posicio + parParaula.size());
    context.Context = linia;
    context.Context.remove(QChar(2)).remove(QChar(3));
    return context;
}

int EstatEdicioSpel(const QString& parText, const tM61ContextSpel& parContext, QString& parEditat)
{
    const QString text = SenseEspaisDretaSpel(parText);
    if (text == parContext.Context)
        return 0;
    // The size test stops the two sides from sharing characters: with Abans "a " and Despres " a",
    // the text "a a" passes both other tests, but the length for mid would be -1, which Qt reads
    // as "to the end".
    if (!text.startsWith(parContext.Abans) || !text.endsWith(parContext.Despres)
        || text.size() < parContext.Abans.size() + parContext.Despres.size()) {
        parEditat = text;
        return 2;
    }
    parEditat = text.mid(parContext.Abans.size(), text.size() - parContext.Abans.size() - parContext.Despres.size());
    return 1;
}

QString SuggerimentRepeticioSpel(const QString& parReportat)
{
    // The integer division drops the separator: "the the" has 7 characters, so the first 3 are
    // kept.
    return parReportat.left(parReportat.size() / 2);
}
