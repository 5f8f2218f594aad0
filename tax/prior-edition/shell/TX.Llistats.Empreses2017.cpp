/*
 * Gives a model's single kind of later return from a fixed list. The code is trimmed first, so "
 * 190 " gives "S"; an empty or unknown code gives "C".
 */
#include "TX.Llistats.Empreses2017.h"

#include <QStringList>

namespace ed2017 {

QString TipusDeclaracioModel(const QString& parModel)
{
    static const QStringList substitutives = {QStringLiteral("180"), QStringLiteral("184"), QStringLiteral("190"),
                                              QStringLiteral("193"), QStringLiteral("340"), QStringLiteral("347"),
                                              QStringLiteral("349"), QStringLiteral("390")};
    return substitutives.contains(parModel.trimmed()) ? QStringLiteral("S") : QStringLiteral("C");
}

}  // namespace ed2017
