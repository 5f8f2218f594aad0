// The detail frame's editors over a record grid of TX180A: what a stored record shows, a new
// record blank, enabling by tag and presentation, blanking, and the typed values saved back.

#include "DeclarationDetailFrame.h"
#include "DeclarationGrid.h"
#include "EmpresaTXFixture.h"
#include "Money.h"
#include "TypedEdit.h"

#include <gtest/gtest.h>

namespace {

class DetallDeclaracioFrameTest : public EmpresaTXTest {
protected:
    void SetUp() override
    {
        EmpresaTXTest::SetUp();
        if (HasFatalFailure() || IsSkipped())
            return;
        nif = Edit("R_NIF_DEC", tCaracter, 1);
        nom = Edit("R_NOMBRE", tCaracter, 0);
        base = Edit("R_IMP_BASE", tMoneda, 0);
        exercici = Edit("R_EJER_DEV", tCaracter, 2);
        exercici->CaractersValids = {u'0', u'1', u'2', u'3', u'4', u'5', u'6', u'7', u'8', u'9'};
    }
    tM72Edit* Edit(const QString& parCamp, tM72TipusDada parTipus, int parTag)
    {
        auto* edit = new tM72Edit(&frame);
        edit->CampTaula = parCamp;
        edit->PosaTipus(parTipus);
        edit->setProperty("Tag", parTag);
        return edit;
    }
    std::unique_ptr<tTXReixaDeclaracio> Reixa(int parEmpresa)
    {
        CreaEmpresa(parEmpresa);
        Connexio().ExecSQL("INSERT INTO TX180 (D_EMPRESA,D_PERIODO,D_NUM_DEC) VALUES (:e,'0A',0)",
                           DbParams({{"e", parEmpresa}}));
        auto reixa = std::make_unique<tTXReixaDeclaracio>(
            Connexio(), "180", u'A',
            QStringList{"R_NIF_DEC", "R_NOMBRE", "R_MODALID", "R_IMP_BASE", "R_EJER_DEV", "R_REF_CAT"});
        reixa->Obre(parEmpresa, "0A", 0);
        return reixa;
    }
    tDetallDeclaracioABS frame;
    tM72Edit* nif = nullptr;
    tM72Edit* nom = nullptr;
    tM72Edit* base = nullptr;
    tM72Edit* exercici = nullptr;
};

TEST_P(DetallDeclaracioFrameTest, ZeroShowsEmptyAndTypedValuesSaveBack)
{
    auto reixa = Reixa(821);
    reixa->ComencaAlta();
    tDetallDeclaracioABS::CarregaCamps(&frame, *reixa);
    tDetallDeclaracioABS::ActivaEditors(&frame, false, true);
    EXPECT_TRUE(nif->isEnabled());
    EXPECT_FALSE(exercici->isEnabled());
    nif->setText("11111111H");
    nom->setText("PERCEPTOR");
    base->setText("0");
    exercici->setText("0");
    auto valors = tDetallDeclaracioABS::ValorsCamps(&frame);
    valors["R_MODALID"] = 1;
    valors["R_REF_CAT"] = "X";
    auto resultat = reixa->Grava(valors);
    ASSERT_TRUE(resultat.Correcte) << resultat.Error.toStdString();
    EXPECT_EQ(Money::fromVariant(Valor("SELECT R_IMP_BASE FROM TX180A WHERE R_EMPRESA=821")), Money());

    // The stored record: zero shows empty in the currency and digit-only editors.
    reixa->Abandona();
    reixa->PosaFila(0);
    nom->clear();
    tDetallDeclaracioABS::CarregaCamps(&frame, *reixa);
    EXPECT_EQ(nif->text().trimmed(), "11111111H");
    EXPECT_EQ(nom->text().trimmed(), "PERCEPTOR");
    EXPECT_EQ(base->text(), "");
    EXPECT_EQ(exercici->text(), "");
    // Edited, the key editor closes; on a presented return nothing is editable.
    tDetallDeclaracioABS::ActivaEditors(&frame, false, false);
    EXPECT_FALSE(nif->isEnabled());
    EXPECT_TRUE(nom->isEnabled());
    EXPECT_TRUE(exercici->isEnabled());
    tDetallDeclaracioABS::ActivaEditors(&frame, true, false);
    for (auto* edit : {nif, nom, base, exercici})
        EXPECT_FALSE(edit->isEnabled()) << edit->CampTaula.toStdString();

    // Blanking keeps the key and the mandatory field, zeroes numbers, clears texts.
    base->setText("12,5");
    tDetallDeclaracioABS::PosaCampsEnBlanc(&frame, "R_EJER_DEV");
    EXPECT_EQ(nif->text().trimmed(), "11111111H");
    EXPECT_EQ(nom->text(), "");
    EXPECT_EQ(base->text(), "0");

    // A new record starts blank.
    reixa->ComencaAlta();
    tDetallDeclaracioABS::CarregaCamps(&frame, *reixa);
    EXPECT_EQ(nif->text(), "");
}

INSTANTIATE_TEST_SUITE_P(Motors, DetallDeclaracioFrameTest, ::testing::Values(te_FireBird, te_MySql), NomEngine);

}  // namespace
