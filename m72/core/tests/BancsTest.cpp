#include "M72.Defs.Funcions.Bancs.h"

#include "Printers.h"

#include <gtest/gtest.h>

namespace {

const QChar cSep = QChar(1);

TEST(BancsTest, ListHasEveryBankWithItsFourFields)
{
    const tM72ArrayOfString& bancs = DonaLlistaBancs();
    ASSERT_EQ(bancs.size(), 171);
    EXPECT_EQ(bancs.first(), QStringList({"BDEPESM1XXX", "BANCO DE DEPOSITOS, S.A.", "0003", "BANCO DE DEPOSITOS"})
                                 .join(cSep));
    EXPECT_EQ(bancs.last(),
              QStringList({"BCOEESMM191", "CAJA RURAL DE ARAGON, SOCIEDAD COOPERATIVA DE CREDITO", "3191",
                           "CAJA RURAL ARAGON"})
                  .join(cSep));
    int conBanesto = 0;
    for (const QString& banc : bancs) {
        const QStringList camps = banc.split(cSep);
        ASSERT_EQ(camps.size(), 4) << banc.toStdString();
        EXPECT_EQ(camps[0].size(), 11) << banc.toStdString();
        EXPECT_LE(camps[1].size(), 89) << banc.toStdString();
        EXPECT_EQ(camps[2].size(), 4) << banc.toStdString();
        EXPECT_LE(camps[3].size(), 20) << banc.toStdString();
        conBanesto += camps[3] == "BANESTO ";
    }
    EXPECT_EQ(conBanesto, 1);
    // Ordered by code except that 1465 follows 2108.
    EXPECT_EQ(bancs[107].section(cSep, 2, 2), "2108");
    EXPECT_EQ(bancs[108].section(cSep, 2, 2), "1465");
}

TEST(BancsTest, BicOfABankCode)
{
    const char* casos[][2] = {{"1465", "INGDESMMXXX"}, {"0049", "BSCHESMMXXX"}, {"49", "BSCHESMMXXX"},
                              {"  0049", "BSCHESMMXXX"}, {"2045", "CECAESMM045"}, {"9999", ""},
                              {"ABCD", ""},           {"", ""}};
    for (const auto& c : casos)
        EXPECT_EQ(DonaBICDeCodiBanc(c[0]), c[1]) << c[0];
}

TEST(BancsTest, NameOfABicTakesTheFirstBankWithIt)
{
    EXPECT_EQ(DonaNomBancDeBIC("bnpaesmmxxx", true), QString::fromUtf8("BNP PARIBAS ESPAÑA"));
    EXPECT_EQ(DonaNomBancDeBIC("BNPAESMMXXX", false), QString::fromUtf8("BNP PARIBAS ESPAÑA, S.A."));
    EXPECT_EQ(DonaNomBancDeBIC("BCOEESMM191", true), "CAJA RURAL ARAGON");
    EXPECT_EQ(DonaNomBancDeBIC("XXXXESMMXXX", true), "");
    EXPECT_TRUE(ExisteixBIC("ingdesmmxxx"));
    EXPECT_FALSE(ExisteixBIC("INGDESMM"));
}

TEST(BancsTest, ControlDigitsOfAnAccount)
{
    EXPECT_TRUE(EsCompteBancariValid("21000418450200051332"));
    EXPECT_TRUE(EsCompteBancariValid("00000000000000000000"));
    // A first digit whose remainder is 1 is "1", not "10".
    EXPECT_TRUE(EsCompteBancariValid("00000002100000000000"));
    const char* dolents[] = {"2100041845020005133",   "210004184502000513320", "21000418460200051332",
                             "21000418450200051333",  " 2100041845020005133",  "2100041845020005133A",
                             "21000418450200051332 ", "2100 418450200051332"};
    for (const char* compte : dolents)
        EXPECT_FALSE(EsCompteBancariValid(compte)) << compte;
    EXPECT_TRUE(NomesDigitsCompte("21000418**0200051332"));
    EXPECT_FALSE(NomesDigitsCompte("2100041*450200051332"));
}

TEST(BancsTest, SpanishIban)
{
    EXPECT_EQ(CalculaIBAN("21000418450200051332"), "ES9121000418450200051332");
    EXPECT_EQ(CalculaIBAN(" 00491500051234567892 "), "ES6000491500051234567892");
    EXPECT_EQ(CalculaIBAN("00000000000000000000"), "ES8200000000000000000000");
    EXPECT_EQ(CalculaIBAN("21000418450200051333"), "");
    EXPECT_EQ(TreuPrefixIBAN("es9121000418450200051332"), "21000418450200051332");
    EXPECT_EQ(TreuPrefixIBAN("ES91210004184502000513"), "ES91210004184502000513");
    EXPECT_EQ(DonaCodiBancDeCompte("ES9121000418450200051332"), "2100");
    EXPECT_EQ(DonaCodiBancDeCompte("21000418450200051332"), "2100");
    EXPECT_EQ(DonaCodiBancDeCompte("00000418450200051332"), "");
    EXPECT_EQ(DonaCodiBancDeCompte("FR7630006000011234567890189"), "");
}

TEST(BancsTest, RemainderOfALongNumberAndReversedText)
{
    EXPECT_EQ(DonaModulTexteNumeric("21000418450200051332142800", 97), 7);
    EXPECT_EQ(DonaModulTexteNumeric("0", 97), 0);
    EXPECT_EQ(DonaModulTexteNumeric("123456789012345678901234567890", 11), 7);
    EXPECT_EQ(InverteixTexte(QString::fromUtf8("AÑO1")), QString::fromUtf8("1OÑA"));
}

}  // namespace
