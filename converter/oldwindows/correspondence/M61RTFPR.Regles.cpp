// The widget-free rules of the old RTF merge questions window.

#include "M61RTFPR.Regles.h"

#include "StoredRtf.h"

namespace {
constexpr int kTwipsCaracterPreguntaM61 = 105;
constexpr int kTwipsPreguntaCellaM61 = 15;
}  // namespace

bool EsPreguntaFusioM61(const QString& parNomCamp)
{
    return parNomCamp.trimmed().endsWith('?');
}

int AmpladaPreguntaM61(const QString& parNomCamp, int parAmpladaTextTwips, int parAtributCella29)
{
    // "0012NOMBRE?" declares 12 characters, so its box is 1260 twips; with 400 already taken by
    // text, 860 remain.
    const int caixa = parAtributCella29 == 2 ? kTwipsPreguntaCellaM61
                                              : AnalitzaCampFusio(parNomCamp).Amplada * kTwipsCaracterPreguntaM61;
    return qMax(0, caixa - parAmpladaTextTwips);
}

void RecullRespostesFusioM61(QStringList& parRespostes, int& parComptador, const QList<QString>& parTextosPreguntes)
{
    for (const QString& text : parTextosPreguntes) {
        // Checked before each answer, so a negative or spent counter stores nothing and the
        // surplus texts are dropped.
        if (parComptador < 0 || parComptador >= parRespostes.size())
            return;
        // Keeps the marker and replaces the rest: "-OLD" answered with "NEW" becomes "-NEW".
        parRespostes[parComptador] = parRespostes[parComptador].left(1) + text;
        ++parComptador;
    }
}

QString CommutaCasellaFormulari(const QString& parText)
{
    return parText == kCasellaMarcada ? kCasellaBuida : kCasellaMarcada;
}
