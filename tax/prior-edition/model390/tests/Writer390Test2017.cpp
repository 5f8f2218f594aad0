// The 2017 model 390 file: pages 3, 4 and 6 laid out here from the 2017 design's position tables
// and compared byte by byte, page 1's indicators by position, pages 2, 5, 7 and 8 as the current
// writer writes them, and the row of declaration 1 or 0 read from a 2017 company of both engines.

#include "TX.Informes.Declaracio390.Telematic2017.h"

#include "Empresa2017Fixture.h"
#include "FilingKinds.h"
#include "FilingRecord.h"
#include "TX.Processos.Declaracio390.Calcul.h"

#include <QBuffer>

#include <gtest/gtest.h>

namespace {

// The current writer, for the pages the 2017 design keeps.
class tTXT390Actual : public ::tTXT390 {
public:
    QByteArray Declaracio(const tTXFilaTelematic& parFila) const { return ConstrueixDeclaracio(parFila, {}, false); }
};

// Returns the page from its opening tag through its closing one, or empty when either is absent.
// parMarca is the character right after the opening tag and tells apart the copies of a repeated
// page, such as page 5 with a blank and page 5 with C.
QByteArray Pagina(const QByteArray& parFitxer, int parPagina, char parMarca = ' ')
{
    const QByteArray etiqueta = "T3900" + QByteArray::number(parPagina) + "000>";
    const qsizetype inici = parFitxer.indexOf("<" + etiqueta + parMarca);
    const qsizetype fi = parFitxer.indexOf("</" + etiqueta, inici);
    return inici < 0 || fi < 0 ? QByteArray() : parFitxer.mid(inici, fi + etiqueta.size() + 2 - inici);
}

// A page of the given length: blanks, its tag at 1 and its closing tag at the end.
QByteArray PaginaBuida(int parPagina, int parLongitud)
{
    // The tag text is 10 characters, so the opening tag takes 11 bytes and the closing one 12; in
    // a page of 1534 the closing tag starts at offset 1522.
    const QByteArray etiqueta = "T3900" + QByteArray::number(parPagina) + "000>";
    QByteArray p(parLongitud, ' ');
    p.replace(0, etiqueta.size() + 1, "<" + etiqueta);
    p.replace(parLongitud - etiqueta.size() - 2, etiqueta.size() + 2, "</" + etiqueta);
    return p;
}

// Amount n stored for box n (in whole euros): 17 digits of cents at the table's position.
void Posa(QByteArray& parPagina, int parPosicio, const QByteArray& parValor)
{
    // Positions count from 1 as in the design tables, while the array counts from 0. The replaced
    // stretch is as long as the value, so the page keeps its length.
    parPagina.replace(parPosicio - 1, parValor.size(), parValor);
}
QByteArray Cents(qint64 parCents)
{
    return QByteArray::number(parCents).rightJustified(17, '0');
}

// Every box of pages 3 and 4 in the design's order, its first position counted from 13.
const QList<int> cPagina3 = {190, 191, 192, 193, 555, 556, 603, 604, 194, 195, 557, 558, 605, 606, 48,  49,
                             506, 507, 508, 509, 559, 560, 607, 608, 510, 511, 561, 562, 609, 610, 512, 513,
                             196, 197, 198, 199, 563, 564, 611, 612, 200, 201, 565, 566, 613, 614, 50,  51,
                             514, 515, 516, 517, 567, 568, 615, 616, 518, 519, 569, 570, 617, 618, 520, 521,
                             202, 203, 204, 205, 571, 572, 619, 620, 206, 207, 573, 574, 621, 622, 52,  53};
// The index gives the position, so an entry moved here moves its box in the expected page: box 65
// is entry 73, at position 13 + 17 * 73 = 1254, which is offset 1253.
const QList<int> cPagina4 = {208, 209, 210, 211, 575, 576, 623, 624, 212, 213, 577, 578, 625, 626, 54,  55,
                             214, 215, 216, 217, 579, 580, 627, 628, 218, 219, 581, 582, 629, 630, 56,  57,
                             220, 221, 222, 223, 583, 584, 631, 632, 224, 225, 585, 586, 633, 634, 58,  59,
                             587, 588, 589, 590, 591, 592, 635, 636, 593, 594, 595, 596, 637, 638, 597, 598,
                             60,  61,  639, 62,  651, 652, 63,  522, 64,  65};

class Writer390Test2017 : public Empresa2017Test {
protected:
    tTXFilaTelematic Fila(const QHash<QString, QVariant>& parCamps = {})
    {
        QHash<QString, QVariant> valors = {{"E_NUMERO", 5393}, {"E_NIF", "B20202020"},
                                           {"E_NOMBRE", "ALMACENES DEL NORTE SL"}, {"D_NUM_DEC", 0}};
        // A box holds its own number in euros, so two boxes swapped by the writer would show up as
        // a difference.
        for (int c : cPagina3 + cPagina4)
            valors.insert(CampCasella390(c), Money(c).toVariant());
        // Runs last, since insert replaces the value under a key already present: a test can
        // override a default or empty it with a null QVariant.
        for (auto it = parCamps.cbegin(); it != parCamps.cend(); ++it)
            valors.insert(it.key(), it.value());
        return tTXFilaTelematic(valors);
    }
    ed2017::tTXT390 fEscriptor;
};

TEST_P(Writer390Test2017, PagesThreeAndFourHoldTheSevenRateLinesAtTheirPositions)
{
    QByteArray pagina3 = PaginaBuida(3, 1534);
    QByteArray pagina4 = PaginaBuida(4, 1432);
    for (int i = 0; i < cPagina3.size(); ++i)
        Posa(pagina3, 13 + 17 * i, Cents(100 * cPagina3[i]));
    for (int i = 0; i < cPagina4.size(); ++i)
        Posa(pagina4, 13 + 17 * i, Cents(100 * cPagina4[i]));
    // The table's own landmarks.
    EXPECT_EQ(pagina3.mid(1338, 17), Cents(5200));
    EXPECT_EQ(pagina3.mid(1355, 17), Cents(5300));
    EXPECT_EQ(pagina4.mid(1253, 17), Cents(6500));
    const QByteArray fitxer = fEscriptor.Declaracio(Fila());
    EXPECT_EQ(Pagina(fitxer, 3), pagina3);
    EXPECT_EQ(Pagina(fitxer, 4), pagina4);

    // A negative result and empty boxes.
    const QByteArray negatiu =
        fEscriptor.Declaracio(Fila({{"D_065", Money::fromString(u"-1234.56").toVariant()}, {"D_192", QVariant()}}));
    // The sign takes the first of the 17 places as N and leaves 16 digits for the cents, 123456
    // here.
    EXPECT_EQ(Pagina(negatiu, 4).mid(1253, 17), "N0000000000123456");
    // Box 192 is entry 2 of page 3, so its offset is 12 + 17 * 2 = 46; a null amount is written as
    // zeros, not as blanks.
    EXPECT_EQ(Pagina(negatiu, 3).mid(46, 17), QByteArray(17, '0'));
}

TEST_P(Writer390Test2017, PageSixHasNoPendingQuotasOfGroups)
{
    QHash<QString, QVariant> camps;
    const QList<int> decimals = {95, 96, 524, 97, 98, 525, 526};
    const QList<int> imports = {99, 653, 103, 104, 105, 110, 112, 100, 101, 102, 227, 228, 106, 107, 108};
    for (int c : decimals + imports)
        camps.insert(CampCasella390(c), Money(c).toVariant());
    const QByteArray pagina = Pagina(fEscriptor.Declaracio(Fila(camps)), 6);
    // Stops the test here when page 6 is absent or of another length, as the copy of its first 224
    // bytes would then mean nothing.
    ASSERT_EQ(pagina.size(), 760);
    QByteArray esperada = PaginaBuida(6, 760);
    // The first 224 bytes are taken from the written page and so are not checked. What follows the
    // last box must be blank up to the closing tag, which is where a quota field too many would
    // show.
    esperada.replace(0, 224, pagina.left(224));
    int posicio = 225;
    for (int c : decimals + imports) {
        Posa(esperada, posicio, Cents(100 * c));
        posicio += 17;
    }
    EXPECT_EQ(posicio, 599);
    EXPECT_EQ(pagina, esperada);
}

TEST_P(Writer390Test2017, PageOneCarriesTheGroupsLastPeriodAndMarksOnlyDeclarationOne)
{
    // The last three columns are the expected bytes. With D_RG_GENT N both group digits are 0
    // whatever the other marks say; with S, D_TRE_163 gives 1 for S and 2 for N, and D_AL_UPER
    // likewise, in lower case too. Declaration 1 yields 10, or 01 when D_CACR_SN is S.
    const struct {
        const char* rgGent;
        const char* tre163;
        const char* alUper;
        const char* cacr;
        int numDec;
        const char* a120;
        const char* a130;
        const char* a134;
    } casos[] = {
        {"N", "S", "S", "N", 0, "0", "0", "00"}, {"S", "S", "N", "N", 0, "1", "2", "00"},
        {"S", "N", "s", "N", 1, "2", "1", "10"}, {"N", "N", "N", "S", 1, "0", "0", "01"},
    };
    const QByteArray actual = tTXT390Actual().Declaracio(Fila());
    for (const auto& c : casos) {
        const QByteArray fitxer = fEscriptor.Declaracio(
            Fila({{"D_RG_GENT", c.rgGent}, {"D_TRE_163", c.tre163}, {"D_AL_UPER", c.alUper}, {"D_CACR_SN", c.cacr},
                  {"D_NUM_DEC", c.numDec}, {"D_REF_COMP", "3901234567890"}}));
        const QByteArray pagina = Pagina(fitxer, 1);
        EXPECT_EQ(pagina.left(13), "<T39001000>  ");
        EXPECT_EQ(pagina.mid(119, 1), c.a120) << c.rgGent << c.tre163;
        EXPECT_EQ(pagina.mid(129, 1), c.a130) << c.rgGent << c.alUper;
        EXPECT_EQ(pagina.mid(133, 2), c.a134) << c.numDec << c.cacr;
        // The reference is expected in all four cases, declaration 0 included.
        EXPECT_EQ(pagina.mid(135, 13), "3901234567890");
        EXPECT_EQ(pagina.size(), Pagina(actual, 1).size() + 1);
    }
    // Everything after the references stands one position further right than in the current page.
    const QByteArray pagina = Pagina(fEscriptor.Declaracio(Fila()), 1);
    // Offsets 129 to 147 are left out of these two comparisons; that stretch is one byte longer
    // than the current page's 129 to 146.
    EXPECT_EQ(pagina.mid(148), Pagina(actual, 1).mid(147));
    EXPECT_EQ(pagina.left(129), Pagina(actual, 1).left(129));
}

TEST_P(Writer390Test2017, PagesTwoFiveSevenAndEightAreTheCurrentOnes)
{
    const tTXFilaTelematic fila = Fila({{"D_E3_66", "659"}, {"D_AD6_00", "COMERCIO"}, {"D_001", Money(10).toVariant()}});
    const QByteArray fitxer = fEscriptor.Declaracio(fila);
    const QByteArray actual = tTXT390Actual().Declaracio(fila);
    for (const auto& [pagina, marca] : {std::pair{2, ' '}, std::pair{5, ' '}, std::pair{5, 'C'}, std::pair{7, ' '},
                                        std::pair{7, 'C'}, std::pair{8, ' '}}) {
        // Pagina gives an empty array for a page it cannot find, and two empty arrays would pass
        // the comparison below.
        EXPECT_FALSE(Pagina(fitxer, pagina, marca).isEmpty()) << pagina << marca;
        EXPECT_EQ(Pagina(fitxer, pagina, marca), Pagina(actual, pagina, marca)) << pagina << marca;
    }
    EXPECT_EQ(fitxer.left(fitxer.indexOf("<T39001000>")), actual.left(actual.indexOf("<T39001000>")));
    EXPECT_TRUE(fitxer.endsWith("</T390020170A0000>\r\n")) << fitxer.right(30).constData();
}

TEST_P(Writer390Test2017, TheComplementaryFilingReadsDeclarationOne)
{
    ed2017::InstallaTelematic390();
    Connexio().ExecSQL("DELETE FROM TX390 WHERE D_EMPRESA=5393");
    Connexio().ExecSQL("DELETE FROM TXEMP WHERE E_NUMERO=5393");
    Connexio().ExecSQL("INSERT INTO TXEMP (E_NUMERO,E_NOMBRE,E_NIF) VALUES (5393,'ALMACENES DEL NORTE SL','B20202020')");
    // D_192 differs between the two rows, 1 and 2 euros, so the box on page 3 tells which
    // declaration was read.
    Connexio().ExecSQL("INSERT INTO TX390 (D_EMPRESA,D_PERIODO,D_NUM_DEC,D_192) VALUES (5393,'AN',0,1)");
    Connexio().ExecSQL("INSERT INTO TX390 (D_EMPRESA,D_PERIODO,D_NUM_DEC,D_192,D_REF_COMP) VALUES "
                       "(5393,'AN',1,2,'3900000000001')");
    // Fetches the writer by name and runs it into a memory buffer; the one flag sets both the
    // complementary argument and the declaration number, 1 or 0.
    const auto escriu = [](bool parComplementaria) {
        const auto escriptor = DonaClasseTelematic(QStringLiteral("tTXT390"));
        QBuffer buffer;
        buffer.open(QIODevice::WriteOnly);
        EXPECT_TRUE(escriptor->GravaTelematic(QStringLiteral("AN"), parComplementaria, parComplementaria ? 1 : 0, false,
                                              5393, buffer, nullptr));
        return buffer.data();
    };
    const QByteArray primera = escriu(false);
    EXPECT_EQ(Pagina(primera, 1).mid(133, 2), "00");
    EXPECT_EQ(Pagina(primera, 3).mid(46, 17), Cents(100));
    const QByteArray complementaria = escriu(true);
    // The two marks, 10, are followed directly by the 13 digits of D_REF_COMP.
    EXPECT_EQ(Pagina(complementaria, 1).mid(133, 15), "103900000000001");
    EXPECT_EQ(Pagina(complementaria, 3).mid(46, 17), Cents(200));
}

INSTANTIATE_TEST_SUITE_P(Motors, Writer390Test2017, ::testing::Values(te_FireBird, te_MySql), NomEngine2017);

}  // namespace
