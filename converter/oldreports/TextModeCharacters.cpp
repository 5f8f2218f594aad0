#include "TextModeCharacters.h"

namespace m61 {
namespace {

// Windows code -> DOS code (shared by code pages 437 and 850 for these letters).
struct TParellOEM {
    char16_t Windows;
    char16_t Dos;
};

constexpr TParellOEM kTaulaOEM[] = {
    {161, 173}, {170, 166}, {186, 167}, {191, 168}, {192, u'A'}, {193, u'A'}, {199, u'C'},
    {200, u'E'}, {201, u'E'}, {205, u'I'}, {207, u'I'}, {209, 165}, {210, u'O'}, {211, u'O'},
    {218, u'U'}, {220, u'U'}, {224, 133}, {225, 160}, {231, 135}, {232, 138}, {233, 130},
    {237, 161}, {239, 139}, {241, 164}, {242, 149}, {243, 162}, {250, 163}, {252, 129},
};

}  // namespace

QString ConverteixAOEM(const QString& parText)
{
    QString resultat = parText;
    for (QChar& caracter : resultat) {
        // The table's letters are all of Latin-1, where Windows-1252 and Unicode agree.
        for (const TParellOEM& parell : kTaulaOEM)
            if (caracter.unicode() == parell.Windows) {
                caracter = QChar(parell.Dos);
                break;
            }
    }
    return resultat;
}

bool EsVariantText(const QVariant& parValor)
{
    return parValor.typeId() == QMetaType::QString;
}

}  // namespace m61
