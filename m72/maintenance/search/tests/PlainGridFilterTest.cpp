/*
 * Checks the row filter that compares conditions with a row held as plain strings, so no database
 * is needed. The first test passes a table of rows and condition lists, built with the helper c,
 * to FilaCompleixCondicions. The second gives CoincideixTextTeclejat a cell's text and the text
 * typed for it.
 */
#include "PlainGridFilter.h"

#include <gtest/gtest.h>

namespace {

tM72ConficioFiltreBusca c(const char* parCamp, tM72CondicioFiltre parCondicio, const QVariant& parValor,
                          tM72OperadorBooleaCondicioFiltre parOperador = tobcf_and)
{
    tM72ConficioFiltreBusca f;
    f.Camp = QLatin1String(parCamp);
    f.Condicio = parCondicio;
    f.Valor = parValor;
    f.OperadorBoolea = parOperador;
    return f;
}

const QStringList cCamps{"E_NUMERO", "E_NOMBRE", "E_390"};

TEST(PlainGridFilter, ConditionsAsTheDatabaseGridJoinsThem)
{
    struct Cas {
        QStringList Fila;
        QList<tM72ConficioFiltreBusca> Condicions;
        bool Compleix;
    };
    // Each Fila follows the order of cCamps, so its third text is E_390. With tobcf_or one match
    // is enough: the N row passes when E_NUMERO is compared with 12 and fails with 13. With
    // tobcf_and, 12 passes the lower bound 10 but fails the upper bound 11. tcf_NoEntre takes a
    // list of two bounds.
    const QList<Cas> casos = {
        {{"12", "DOCE", "S"}, {}, true},
        {{"12", "DOCE", "S "}, {c("E_390", tcf_Igual, "S")}, true},  // CHAR padding
        {{"12", "DOCE", "N"}, {c("E_390", tcf_Igual, "S")}, false},
        {{"12", "DOCE", "s"}, {c("E_390", tcf_Igual, "S")}, true},  // text without case
        {{"9", "NUEVE", ""}, {c("E_NUMERO", tcf_major_o_igual, 10)}, false},  // 9 < 10 as numbers, not as text
        {{"12", "DOCE", "S"}, {c("E_NUMERO", tcf_major_o_igual, 10), c("E_NUMERO", tcf_menor_o_igual, 11)}, false},
        {{"12", "DOCE", "N"}, {c("E_390", tcf_Igual, "S", tobcf_or), c("E_NUMERO", tcf_Igual, 12, tobcf_or)}, true},
        {{"12", "DOCE", "N"}, {c("E_390", tcf_Igual, "S", tobcf_or), c("E_NUMERO", tcf_Igual, 13, tobcf_or)}, false},
        {{"15", "X", ""}, {c("E_NUMERO", tcf_NoEntre, QVariantList{10, 20})}, false},
        {{"25", "X", ""}, {c("E_NUMERO", tcf_NoEntre, QVariantList{10, 20})}, true},
        {{"12", "DOCE", "N"}, {c("E_NOMBRE", tcf_Like, "D*E")}, true},
        {{"12", "DOCE", "N"}, {c("E_OTRO", tcf_Igual, "Z")}, true},  // a field the row does not hold
    };
    for (int i = 0; i < casos.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(FilaCompleixCondicions(cCamps, casos[i].Fila, casos[i].Condicions), casos[i].Compleix);
    }
}

TEST(PlainGridFilter, TypedTextBeginsWithOrFollowsItsPattern)
{
    // Without a wildcard the typed text must begin the cell, whatever its letter case. A leading *
    // lets it match further on.
    EXPECT_TRUE(CoincideixTextTeclejat(QStringLiteral("DOCE, S.L."), QStringLiteral("do")));
    EXPECT_FALSE(CoincideixTextTeclejat(QStringLiteral("DOCE, S.L."), QStringLiteral("S.L.")));
    EXPECT_TRUE(CoincideixTextTeclejat(QStringLiteral("DOCE, S.L."), QStringLiteral("*S.L.")));
    EXPECT_TRUE(CoincideixTextTeclejat(QStringLiteral("DOCE, S.L."), QStringLiteral("D?CE*")));
    // Characters that mean something to a regular expression stand for themselves.
    EXPECT_FALSE(CoincideixTextTeclejat(QStringLiteral("DOCE"), QStringLiteral("[D]")));
    EXPECT_TRUE(CoincideixTextTeclejat(QStringLiteral("[D] OCE"), QStringLiteral("[D]")));
    EXPECT_FALSE(CoincideixTextTeclejat(QStringLiteral("DOCE"), QStringLiteral(".OCE")));
}

}  // namespace
