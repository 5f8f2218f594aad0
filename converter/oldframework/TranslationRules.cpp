#include "TranslationRules.h"

#include "M61Complements.h"

#include <cstdlib>

namespace {

constexpr int kTagMenuVersio = 9608;
constexpr int kTextTots = 254;
constexpr int kTextTotes = 261;

QString TextDe(const TM61Idioma& parIdioma, int parNumero)
{
    QString text, hint;
    parIdioma.SeparaTextIHint(std::abs(parNumero), text, hint);
    return text;
}

}  // namespace

QStringList ItemsRadioGroup(const TM61Idioma& parIdioma, int parTag, int parItems)
{
    QStringList items;
    for (int i = 0; i < parItems; ++i)
        items << TextDe(parIdioma, std::abs(parTag) + i + 1);
    return items;
}

QString TitolRadioGroup(const QString& parText, bool parMostraTitol)
{
    return parMostraTitol ? parText : QString();
}

QString TitolPestanya(const QString& parText, bool parTemesActius)
{
    return parTemesActius ? QString() : parText;
}

std::optional<QString> TitolMenu(const TM61Idioma& parIdioma, int parTag, const QString& parAnyVersio)
{
    if (parTag >= kPrimerTagComplement && parTag <= kDarrerTagComplement)
        return std::nullopt;
    const QString text = TextDe(parIdioma, parTag);
    if (parTag == kTagMenuVersio)
        return text + QString::number(2001 + parAnyVersio.toInt());
    return text;
}

TTextsBoto2Lin TextsBoto2Lin(const TM61Idioma& parIdioma, int parTag)
{
    TTextsBoto2Lin textos;
    if (parIdioma.Mode == 2) {
        textos.BuidaCaption = true;
        textos.Caption2Lin = QString::number(parTag);
        return textos;
    }
    parIdioma.SeparaTextIHint(std::abs(parTag), textos.Caption2Lin, textos.Hint);
    return textos;
}

QStringList TitolsColumnes(const TM61Idioma& parIdioma, int parTag, int parColumnes)
{
    QStringList titols;
    for (int columna = 0; columna < parColumnes; ++columna)
        titols << TextDe(parIdioma, std::abs(parTag) + columna);
    return titols;
}

QStringList ItemsCombo(const TM61Idioma& parIdioma, int parTag)
{
    return parIdioma.LlegeixText(parTag).split(QLatin1Char('|'));
}

QStringList ItemsDCombo(const QString& parEntrada, bool parPrimerItemBlanc)
{
    QStringList items;
    bool primerNumerat = true;
    for (const QString& part : parEntrada.split(QLatin1Char('|'))) {
        if (part.size() >= 2 && part.at(1) == u'.') {
            QString item = part;
            if (item.startsWith(u' '))
                item[1] = u' ';
            items << item;
            continue;
        }
        if (parPrimerItemBlanc && primerNumerat)
            items << QStringLiteral(" . ") + part;
        else
            items << QString::number(parPrimerItemBlanc ? items.size() - 1 : items.size()) + QStringLiteral(". ") + part;
        primerNumerat = false;
    }
    return items;
}

int TextTotsPregunta(const QString& parValor, const QString& parSegonEdit)
{
    if (!parValor.trimmed().isEmpty())
        return 0;
    const QString text = parSegonEdit.toUpper();
    if (text == QLatin1String("TODOS") || text == QLatin1String("TOTS"))
        return kTextTots;
    if (text == QLatin1String("TODAS") || text == QLatin1String("TOTES"))
        return kTextTotes;
    return 0;
}

QStringList HintsBotonsImprimir(const TM61Idioma& parIdioma, const QList<int>& parTags)
{
    QStringList hints;
    for (int tag : parTags) {
        QString text, hint;
        parIdioma.SeparaTextIHint(tag, text, hint);
        hints << hint;
    }
    return hints;
}
