// The import's process window on the tax tables of each engine, with the program's Spanish
// texts: a later return of model 349 offers only its original return, pre-selected, and
// accepting the window copies it into the shown return.

#include "Buttons.h"
#include "CapturaFinestres.h"
#include "ChoiceFields.h"
#include "ImportFixture.h"
#include "ImportWindows.h"
#include "M72.TrarF.h"
#include "ProgramaTXDeProva.h"

#include <QApplication>
#include <QTest>

namespace {

const auto* const programaTX = ::testing::AddGlobalTestEnvironment(new ProgramaTXDeProva);

class FinestraImportacioTest : public ImportacioTest {};

TEST_P(FinestraImportacioTest, ALaterReturnOffersItsOriginalAndAcceptingCopiesIt)
{
    DbConnection& c = Connexio();
    Empresa(c, 560);
    Declaracio(c, "349", 560, "1T", 0, {{"D_001", 4}, {"D_002", Money::fromString(u"99.90").toVariant()}});
    Declaracio(c, "349", 560, "1T", 1);
    const tTXProcessosImportacio importador(QStringLiteral("tTX72ProcessosImportacio349"));
    QStringList items;
    QString preseleccionat;
    ResponModal("TM72TRARF", [&](QWidget* parFinestra) {
        auto* origen = parFinestra->findChild<tM72RadioGroup*>(QStringLiteral("Origen"));
        if (origen) {
            items = origen->ItemsFitxer;
            preseleccionat = origen->ValorCampAFitxer();
        }
        CapturaFinestra(parFinestra, QStringLiteral("importar_datos_349"));
        static_cast<TM72TRARF*>(parFinestra)->BotoINT->click();
    });
    const int resultat = ObreImportacio(importador, 0, 0, Opcions(560, peTrimestre1, true, 1));
    EXPECT_EQ(items, QStringList{"ORIGINAL"});
    EXPECT_EQ(preseleccionat, "ORIGINAL");
    EXPECT_EQ(resultat, 1);
    EXPECT_EQ(Files("SELECT D_001,D_002 FROM TX349 WHERE D_EMPRESA=560 AND D_NUM_DEC=1"), QStringList{"4|99.9"});
}

INSTANTIATE_TEST_SUITE_P(Engines, FinestraImportacioTest, ::testing::Values(te_FireBird, te_MySql), NomEngine);

}  // namespace
