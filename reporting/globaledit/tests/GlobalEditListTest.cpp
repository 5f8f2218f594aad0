#include "GlobalEditList.h"

#include "Llistats.Motor.Banda.h"
#include "Llistats.Motor.Informe.h"
#include "M72.BD.Estruc.h"
#include "ShapeItems.h"
#include "TextItems.h"

#include <gtest/gtest.h>

namespace {

// A table of four 40-character fields (6.35 cm each) and a fifth extra field, titled from text 500.
tM72DefTaula Taula()
{
    tM72DefTaula def;
    def.Nom = QStringLiteral("PROVA");
    def.TitolFitxeriCamps = 500;
    def.DefCamps = std::make_shared<tM72DefinicioCamps>();
    for (const char* camp : {"A_CODIGO", "A_NOMBRE", "A_DOMICI", "A_FECHA"})
        def.DefCamps->Add(QLatin1String(camp), QLatin1String(camp) == QLatin1String("A_FECHA") ? tData : tCaracter,
                          tcNormal, 40, 0, d_Total);
    def.DefCamps->NumCampsNoExtra = 4;
    def.DefCamps->PotTenirCampsExtra = true;
    def.DefCamps->Add(QStringLiteral("X_EXTRA"), tCaracter, tcNormal, 10, 0, d_Total);
    return def;
}

struct tColumnes {
    QStringList Titols;
    QStringList Formules;
    QList<double> Esquerres;
    int Linies = 0;
};

tColumnes Columnes(bool parExportacio, const QStringList& parCamps, int parIdioma = 1)
{
    tLLInforme informe;
    informe.Papel.Tipo = tLLTP_DINA4;
    informe.Papel.MargenDerechoCm = 1;
    informe.NumeroIdioma = parIdioma;
    // A new report holds one band of its own: it becomes the page header.
    tLLBanda* capcalera = informe.Bandas()->fGetBanda(0);
    capcalera->TipoBanda = tLLTB_CabeceraPagina;
    capcalera->HeightCm = 2;
    informe.Bandas()->Add()->TipoBanda = tLLTB_Detalle;
    const tM72DefTaula def = Taula();
    AfegeixColumnesEdGlo(informe, def, parCamps, parExportacio,
                         [](int parText) { return QStringLiteral("Titulo %1").arg(parText); });
    tColumnes c;
    for (tLLfItem* item : capcalera->Items()) {
        if (auto* etiqueta = dynamic_cast<tLLEtiqueta*>(item)) {
            c.Titols << etiqueta->Textos.join(u'|');
            EXPECT_DOUBLE_EQ(etiqueta->TopCm, 1.0);
        } else if (dynamic_cast<tLLLinea*>(item)) {
            ++c.Linies;
        }
    }
    for (tLLfItem* item : informe.Bandas()->fGetBanda(1)->Items())
        if (auto* formula = dynamic_cast<tLLFormula*>(item)) {
            c.Formules << formula->Formula;
            c.Esquerres << formula->LeftCm;
        }
    return c;
}

// On A4 with a 1 cm margin three 6.35 cm columns fit (0, 6.6675, 13.335, ends at 19.685): the
// fourth would pass 20 cm and ends the list on paper; an export keeps every column asked for.
TEST(GlobalEditList, PaperKeepsTheColumnsThatFitAnExportKeepsThemAll)
{
    const QStringList camps{QStringLiteral("A_CODIGO"), QStringLiteral("A_NOMBRE"), QStringLiteral("NO_EXISTE"),
                            QStringLiteral("A_DOMICI"), QStringLiteral("A_FECHA"), QStringLiteral("X_EXTRA")};
    const tColumnes paper = Columnes(false, camps);
    EXPECT_EQ(paper.Formules, (QStringList{"A_CODIGO", "A_NOMBRE", "A_DOMICI"}));
    EXPECT_EQ(paper.Titols, (QStringList{"Titulo 501", "Titulo 502", "Titulo 503"}));
    EXPECT_EQ(paper.Linies, 3);
    ASSERT_EQ(paper.Esquerres.size(), 3);
    EXPECT_NEAR(paper.Esquerres.at(1), 40 * 0.15875 + 0.3175, 1e-9);
    EXPECT_NEAR(paper.Esquerres.at(2), 2 * (40 * 0.15875 + 0.3175), 1e-9);

    const tColumnes exportacio = Columnes(true, camps);
    EXPECT_EQ(exportacio.Formules, (QStringList{"A_CODIGO", "A_NOMBRE", "A_DOMICI", "A_FECHA", "X_EXTRA"}));
    // An extra field has no title text of its own.
    EXPECT_EQ(exportacio.Titols.last(), QString());
}

// The header's label holds one text per language up to the report's: the title in its own.
TEST(GlobalEditList, TheTitleSitsInTheReportsLanguage)
{
    EXPECT_EQ(Columnes(false, {QStringLiteral("A_CODIGO")}, 2).Titols, QStringList{"|Titulo 501"});
    EXPECT_EQ(Columnes(false, {QStringLiteral("A_CODIGO")}, 3).Titols, QStringList{"Titulo 501"});
}

}  // namespace
