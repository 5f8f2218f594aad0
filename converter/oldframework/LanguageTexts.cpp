/*
 * Builds the name of a language library, loads it and cuts its entries into text and hint at the
 * first "|". The readers return nothing until ObraLlibreria has loaded a file, and in number mode
 * they give the number instead of the entry.
 */
#include "LanguageTexts.h"

#include "M61VGLOB.h"

#include <cstdlib>

std::function<void()> OnPosaIdiomaAPrograma;

namespace {

QString Entrada(const TFitxerDLL& parFitxer, int parNumero)
{
    // Negative numbers read the same entry as positive ones. INT_MIN has no positive counterpart,
    // so it is answered before std::abs.
    return parNumero == INT_MIN ? QString() : parFitxer.Text(std::abs(parNumero));
}

}  // namespace

QString TM61Idioma::NomLlibreria(const QString& parPrefix, bool parJocAlternatiu, int parIdioma)
{
    QString nom = parPrefix + (parJocAlternatiu ? QStringLiteral("LANL") : QStringLiteral("LANG"));
    const QString complement = M61GLOB ? M61GLOB->CodiComplement : QString();
    // Characters 2 and 3 are replaced: "TRLANL" with "TX" becomes "TRTXNL".
    if (!complement.isEmpty())
        nom = nom.left(2) + complement + nom.mid(4, 2);
    // Language 2 gives "02"; 12 gives "012", cut to "12".
    return nom + (QStringLiteral("0") + QString::number(parIdioma)).right(2) + QStringLiteral(".DLL");
}

void TM61Idioma::ObraLlibreria(const QString& parPrefix, bool parJocAlternatiu, int parIdioma)
{
    Fitxer.setFitxer(NomLlibreria(parPrefix, parJocAlternatiu, parIdioma));
}

QString TM61Idioma::LlegeixText(int parNumero) const
{
    if (!Fitxer.Carregada())
        return QString();
    if (ModeNumeros())
        return QString::number(parNumero);
    return Entrada(Fitxer, parNumero);
}

QString TM61Idioma::LlegeixSenseHint(int parNumero) const
{
    if (!Fitxer.Carregada())
        return QString();
    if (ModeNumeros())
        return QString::number(parNumero);
    return Entrada(Fitxer, parNumero).section(QLatin1Char('|'), 0, 0);
}

QString TM61Idioma::LlegeixHint(int parNumero) const
{
    if (!Fitxer.Carregada())
        return QString();
    if (ModeNumeros())
        return QString::number(parNumero);
    const QString entrada = Entrada(Fitxer, parNumero);
    const int barra = entrada.indexOf(QLatin1Char('|'));
    // Everything after the first bar is returned, so a list "a|b|c" gives "b|c".
    return barra < 0 ? QString() : entrada.mid(barra + 1);
}

void TM61Idioma::SeparaTextIHint(int parNumero, QString& parText, QString& parHint) const
{
    if (parNumero == 0)
        return;
    if (ModeNumeros()) {
        parText = QString::number(parNumero);
        parHint.clear();
        return;
    }
    const QString entrada = Entrada(Fitxer, parNumero);
    const int barra = entrada.indexOf(QLatin1Char('|'));
    parText = barra < 0 ? entrada : entrada.left(barra);
    parHint = barra < 0 ? QString() : entrada.mid(barra + 1);
}

void TM61Idioma::CanviaModeNumeros()
{
    if (Mode == 0)
        return;
    // The mode changes before the callback, so the texts it reads already follow the new mode.
    Mode = Mode == 1 ? 2 : 1;
    if (OnPosaIdiomaAPrograma)
        OnPosaIdiomaAPrograma();
}

void ObreIdiomaConvertidor()
{
    try {
        // M61GLOB and its Idioma must exist by now; they are used untested.
        M61GLOB->Idioma->ObraLlibreria(QStringLiteral("TR"), false, M61GLOB->CodiIdioma);
    } catch (const EM72Error&) {
        // The converter runs with empty texts.
    }
}
