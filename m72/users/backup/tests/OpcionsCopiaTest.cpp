// The checks of the backup options, the scope rule of the data-files box, the password question's
// three tries, and the size and name rules of the restore chooser.

#include "CopiaSeguretatLlista.h"
#include "CopiaSeguretatOpcions.h"
#include "CopiaSeguretatRecuperacioExecucio.h"
#include "PasswordHash.h"

#include <gtest/gtest.h>

namespace {

// Boxes whose letter is missing are written as "N" and not left unset: with "DU", data and users
// get "S" and the other three "N".
tM72Opcions Opcions(int parAmbit, const QString& parMarques)
{
    // parMarques: one letter per ticked box (D data, I pictures, T texts, F report designs, U users).
    tM72Opcions o;
    o.fPosaValorOpcio(copia::TipusCopia, parAmbit);
    const QList<QPair<QChar, QString>> caselles{{u'D', copia::Dades}, {u'I', copia::Imatges}, {u'T', copia::Textos},
                                                {u'F', copia::Documents}, {u'U', copia::Terminals}};
    for (const auto& [lletra, clau] : caselles)
        o.fPosaValorOpcio(clau, parMarques.contains(lletra) ? QStringLiteral("S") : QStringLiteral("N"));
    return o;
}

TEST(OpcionsCopiaTest, OptionsThatCannotRunAreRefusedWithTheirMessage)
{
    struct Cas {
        int ambit;
        const char* marques;
        bool correu;
        int texte;
    };
    for (const Cas& c : {Cas{0, "", false, 3330}, Cas{3, "", true, 3330}, Cas{0, "DU", false, 0},
                         Cas{0, "DU", true, 3331}, Cas{3, "I", true, 3332}, Cas{3, "T", true, 0},
                         Cas{1, "D", true, 3332}, Cas{1, "U", true, 0}, Cas{2, "F", true, 3332},
                         Cas{2, "I", true, 0}, Cas{0, "D", true, 0}}) {
        const tM72ErrorOpcionsCopia error = ComprovaOpcionsCopia(Opcions(c.ambit, QString::fromLatin1(c.marques)), c.correu);
        EXPECT_EQ(error.Texte, c.texte) << c.ambit << ' ' << c.marques << ' ' << c.correu;
    }
    // The error also names the control to go back to, here the data box.
    EXPECT_EQ(ComprovaOpcionsCopia(Opcions(0, QString()), false).Control, copia::Dades);
}

TEST(OpcionsCopiaTest, ClearingTheDataFilesBoxLeavesTheScopesThatNeedThem)
{
    // Clearing the box turns scope 0 into 1 and 3 into 2, while 1 is already without data and
    // stays. Ticking it leaves 0 and 3 as they are.
    EXPECT_EQ(AmbitAmbDades(0, false), 1);
    EXPECT_EQ(AmbitAmbDades(3, false), 2);
    EXPECT_EQ(AmbitAmbDades(1, false), 1);
    EXPECT_EQ(AmbitAmbDades(0, true), 0);
    EXPECT_EQ(AmbitAmbDades(3, true), 3);
}

TEST(OpcionsCopiaTest, PasswordQuestionGivesUpAtTheThirdWrongAnswer)
{
    PosaIteracionsHashClau(1000);
    const QMap<QString, QString> resum = LlegeixResumCopia(TextResumCopia({}, QStringLiteral("Secreta")));
    // The caller keeps this count between calls. "secreta" fails on its capital letter and "x"
    // fails too, both giving 1. The right answer gives 0 without resetting the count, so "y" is
    // the third wrong one and gives 2.
    int reintents = 0;
    EXPECT_EQ(ComprovaRespostaClau(resum, QStringLiteral("secreta"), reintents), 1);
    EXPECT_EQ(ComprovaRespostaClau(resum, QStringLiteral("x"), reintents), 1);
    EXPECT_EQ(ComprovaRespostaClau(resum, QStringLiteral("Secreta"), reintents), 0);
    EXPECT_EQ(ComprovaRespostaClau(resum, QStringLiteral("y"), reintents), 2);
    EXPECT_TRUE(ClauJaAcceptada(resum, {QStringLiteral("otra"), QStringLiteral("Secreta")}));
    EXPECT_FALSE(ClauJaAcceptada(resum, {QStringLiteral("otra")}));
}

TEST(OpcionsCopiaTest, ChooserSizesAndNames)
{
    // The leading character grows with the unit, so comparing the texts puts bytes before KB and
    // KB before GB. The number is padded to four places, and 5 x 1024 GB stays as 5120 GB.
    EXPECT_EQ(DonaTexteMida(512), QChar(1) + QStringLiteral(" 512  B"));
    EXPECT_EQ(DonaTexteMida(1025), QChar(2) + QStringLiteral("   1 KB"));
    EXPECT_EQ(DonaTexteMida(5ull * 1024 * 1024 * 1024 * 1024), QChar(4) + QStringLiteral("5120 GB"));
    EXPECT_EQ(DonaNomPrograma(QStringLiteral("KV"), false, QStringLiteral("DU")), QStringLiteral("DURMA7"));
    EXPECT_EQ(DonaNomPrograma(QStringLiteral("KV"), true, QStringLiteral("DU")), QStringLiteral("KORVA7"));
    // An unknown code is returned unchanged.
    EXPECT_EQ(DonaNomPrograma(QStringLiteral("ZZ"), false, QStringLiteral("TX")), QStringLiteral("ZZ"));
    EXPECT_TRUE(NomCopiaValid(QStringLiteral("TX_2018_0001_20180304_101112.ZIP")));
    // The middle fields may be words instead of a year and a company.
    EXPECT_TRUE(NomCopiaValid(QStringLiteral("M72_TEXT_COR_20180304_101112.ZIP")));
    EXPECT_FALSE(NomCopiaValid(QStringLiteral("TX_2018_0001_20180304_1011120.ZIP")));
    EXPECT_FALSE(NomCopiaValid(QStringLiteral("TX_2018_0001_00000000_101112.ZIP")));
    // After a year, the company must be all digits; the next name fails on its month, 13.
    EXPECT_FALSE(NomCopiaValid(QStringLiteral("TX_2018_00A1_20180304_101112.ZIP")));
    EXPECT_FALSE(NomCopiaValid(QStringLiteral("TX_2018_0001_20181304_101112.ZIP")));
}

}  // namespace
