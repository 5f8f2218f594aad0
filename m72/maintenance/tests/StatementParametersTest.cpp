/*
 * Checks how PosaControlsAParametres carries the texts of edits into one row of a statement's
 * parameters. Parameters and controls meet by column name, the column's definition decides about
 * nulls and the parameter's type decides the conversion. The same lists serve two calls, which
 * differ in the row and in fIgnoraVOriginal.
 */
#include "../../database/tests/TaulesProva.h"
#include "M72.BD.h"
#include "MaintenanceLogic.h"
#include "Money.h"

#include <QDateTime>

#include <gtest/gtest.h>

namespace {

// Edits written into the parameters of a statement run for several rows: only changed
// edits unless every control is forced, nullable blanks as NULL, values by parameter type.
TEST(StatementParameters, EditsGoIntoTheirRowByParameterType)
{
    tM72DadesDeThread context;
    // A fixed user date keeps the invalid-date check below independent of the clock.
    context.PosaDataUsuari(QDateTime(QDate(2018, 6, 15), QTime(0, 0)));
    tM72DefTaula def = DefinicioNova(QStringLiteral("LINEAS"));
    def.DefCamps->Add("L_NUM", tNumeric, tcNormal, 5, 0, d_Total);
    def.DefCamps->Add("L_IMPORTE", tMoneda, tcNormal, 15, 2, d_Total);
    def.DefCamps->Add("L_FECHA", tData, tcNormal, 8, 0, d_Total);
    def.DefCamps->Add("L_NOTA", tCaracter, tcAdmetNull, 20, 0, d_Total);
    def.DefCamps->Add("L_IGUAL", tCaracter, tcNormal, 20, 0, d_Total);
    context.Taules.append(def);
    tM72MantMDI_B logica(nullptr, &context);

    tM72ControlEnllacat num(tM72TipusControl::Edit, "Num", "L_NUM", tNumeric);
    // Leading blanks are skipped and reading stops at the first letter, which leaves -12.
    num.Text = "  -12abc";
    tM72ControlEnllacat import(tM72TipusControl::Edit, "Import", "L_IMPORTE", tMoneda);
    import.Text = "3.25";
    tM72ControlEnllacat data(tM72TipusControl::Edit, "Data", "L_FECHA", tData);
    data.Text = "31/02/2018";
    tM72ControlEnllacat nota(tM72TipusControl::Edit, "Nota", "L_NOTA");
    nota.Text = " ";
    tM72ControlEnllacat igual(tM72TipusControl::Edit, "Igual", "L_IGUAL");
    // Equal to its original, so the first call passes over it and only the forced one writes it.
    igual.Text = igual.vOriginal = "sin cambios";
    const tM72LlistaObj llista = {&num, &import, &data, &nota, &igual};

    // The lower-case l_importe must still find L_IMPORTE. L_NOTA starts with two rows filled, to
    // show that only the row asked for is replaced.
    QList<tM72ParametreFiles> parametres = {{"L_NUM", tM72TipusParametre::Enter, {}},
                                            {"l_importe", tM72TipusParametre::Moneda, {}},
                                            {"L_FECHA", tM72TipusParametre::DataHora, {}},
                                            {"L_NOTA", tM72TipusParametre::Text, {"abc", "abc"}},
                                            {"L_IGUAL", tM72TipusParametre::Text, {}}};
    const int numTaula = context.QuinaTaulaEs("LINEAS");
    ASSERT_GE(numTaula, 0);
    // Row 1 is written while most lists are empty, so each written list must grow to two values
    // first.
    logica.PosaControlsAParametres(llista, parametres, numTaula, 1);
    ASSERT_EQ(parametres[0].Valors.size(), 2);
    EXPECT_EQ(parametres[0].Valors[1].toLongLong(), -12);
    EXPECT_EQ(parametres[1].Valors[1].value<Money>(), Money::fromString(u"3.25"));
    EXPECT_EQ(parametres[2].Valors[1].toDateTime().date(), QDate(2018, 6, 15)) << "an invalid date is today";
    EXPECT_TRUE(parametres[3].Valors[1].isNull());
    EXPECT_EQ(parametres[3].Valors[0].toString(), "abc") << "other rows stay";
    EXPECT_TRUE(parametres[4].Valors.isEmpty()) << "an unchanged edit is not written";

    logica.fIgnoraVOriginal = true;
    logica.PosaControlsAParametres(llista, parametres, numTaula, 0);
    // value(0) gives an empty QVariant if nothing was written, so the check would fail without
    // reading outside the list.
    EXPECT_EQ(parametres[4].Valors.value(0).toString(), "sin cambios");
}

}  // namespace
