// Amounts of a commercial-product invoice by VAT kind: which kinds take which columns, the
// surcharge taken out of the VAT, and the sale and purchase withholdings.

#include "LG.Calculs.RelacioOperacions.h"

#include "DbConnection.h"
#include "M72.Defs.TaulaTemporal.h"

#include <gtest/gtest.h>

namespace {

// Checks the two steps that turn a stored invoice into its totals. Factura writes one row into a
// temporary table and returns a query standing on it, from which DonaImportsFacturaKV takes
// amounts by VAT kind and percentages. The withholding test skips the table and hands filled
// amounts straight to CalculaTotalsFacturaKV. The query reads through the connection kept in the
// fixture, so that connection has to stay open while the row is in use.
Money D(const char* t) { return Money::fromString(QString::fromLatin1(t)); }

// One invoice row with three VAT columns, read back through a query as the import reads it.
class FacturaKV : public ::testing::Test {
protected:
    std::unique_ptr<DbQuery> Factura(const char* parSerie, std::array<const char*, 3> parBases,
                                     std::array<const char*, 3> parIVA, std::array<const char*, 3> parTipus,
                                     std::array<const char*, 3> parRE, const char* parIRPF)
    {
        tM72DefTaula def;
        def.Nom = QStringLiteral("KVFAC");
        def.TipusBaseDades = tM72BD_Temporal;
        def.DefCamps = std::make_shared<tM72DefinicioCamps>();
        def.DefCamps->Add(QStringLiteral("F_SERIE"), tCaracter, tcNormal, 1, 0, d_Total);
        // Gives twelve fields, from F_B_IMPO1 to F_T_RE3: four amounts or rates for each of three
        // columns.
        for (const char* n : {"F_B_IMPO", "F_IMP_IVA", "F_T_IVA", "F_T_RE"})
            for (int k = 1; k <= 3; ++k)
                def.DefCamps->Add(QLatin1String(n) + QString::number(k), tMoneda, tcNormal, 13, 2, d_Total);
        def.DefCamps->Add(QStringLiteral("F_T_IRPF"), tMoneda, tcNormal, 5, 2, d_Total);
        // fConnexio is handed over empty the first time and holds the table's connection
        // afterwards; the SELECT below goes through it.
        tM72TaulaMemoria& t = CreaTaulaTemporal(fConnexio, def, false);
        t.Append();
        t.SetFieldValue(QStringLiteral("F_SERIE"), QLatin1String(parSerie));
        // The arrays count from 0 and the field names from 1.
        for (int k = 0; k < 3; ++k) {
            const QString n = QString::number(k + 1);
            t.SetFieldValue(QStringLiteral("F_B_IMPO") + n, D(parBases[k]).toVariant());
            t.SetFieldValue(QStringLiteral("F_IMP_IVA") + n, D(parIVA[k]).toVariant());
            t.SetFieldValue(QStringLiteral("F_T_IVA") + n, D(parTipus[k]).toVariant());
            t.SetFieldValue(QStringLiteral("F_T_RE") + n, D(parRE[k]).toVariant());
        }
        t.SetFieldValue(QStringLiteral("F_T_IRPF"), D(parIRPF).toVariant());
        t.Post();
        auto q = fConnexio->Open(QStringLiteral("SELECT * FROM KVFAC"));
        // Moves onto the single row, so the caller can read fields without calling Next.
        EXPECT_TRUE(q->Next());
        return q;
    }

    std::unique_ptr<tM72ConnexioTemporal> fConnexio;
};

using I = tImportsFacturaKV;

TEST_F(FacturaKV, KindsTakeTheColumnsInTurnAndTheSurchargeLeavesTheVAT)
{
    // The 26.20 of the first column holds both taxes on 100: 21 of VAT and 5.20 of surcharge at
    // 5.2 %.
    auto q = Factura("A", {"100", "200", "0"}, {"26.20", "8", "0"}, {"21", "4", "0"}, {"5.2", "0", "0"}, "15");
    tImportsFacturaKV imp;
    tPercentatgesKV pct{};
    // Kinds 1 and 3 are on. They take the first and second columns in turn, so kind 3 reads column
    // 2 and not column 3.
    DonaImportsFacturaKV(*q, imp, pct, {false, true, false, true, false});
    EXPECT_EQ(imp.Tipus[1][I::cBase], D("100"));
    EXPECT_EQ(imp.Tipus[1][I::cRecarrec], D("5.20"));
    EXPECT_EQ(imp.Tipus[1][I::cIVA], D("21"));
    EXPECT_EQ(imp.Tipus[3][I::cBase], D("200"));
    EXPECT_EQ(imp.Tipus[3][I::cIVA], D("8"));
    for (const int k : {0, 2, 4}) {
        EXPECT_TRUE(imp.Tipus[k][I::cBase].isZero()) << k;
        EXPECT_TRUE(imp.Tipus[k][I::cIVA].isZero()) << k;
    }
    // Rates sit one place below their kind: kind 1 in 0, kind 3 in 2. The surcharge of kind 1 is
    // in 3 and the withholding in 6.
    EXPECT_EQ(pct[0], D("21"));
    EXPECT_EQ(pct[2], D("4"));
    EXPECT_EQ(pct[3], D("5.2"));
    EXPECT_EQ(pct[6], D("15"));

    // Series "_" keeps the whole VAT.
    fConnexio.reset();
    auto r = Factura("_", {"100", "0", "0"}, {"26.20", "0", "0"}, {"21", "0", "0"}, {"5.2", "0", "0"}, "0");
    tImportsFacturaKV imp2;
    DonaImportsFacturaKV(*r, imp2, pct, {false, true, false, false, false});
    EXPECT_EQ(imp2.Tipus[1][I::cIVA], D("26.20"));
    EXPECT_TRUE(imp2.Tipus[1][I::cRecarrec].isZero());
}

TEST_F(FacturaKV, SaleAndPurchaseWithholdings)
{
    struct Cas {
        bool Venda;
        const char* Classe;
        const char* Retencio;
    };
    // Kind 0 base 50, kind 1 100 (VAT 21), kind 2 200 (VAT 0), kind 3 300 (VAT 30); 15 %.
    for (const Cas& c : {Cas{true, "", "45"}, Cas{true, "V", "52.50"}, Cas{true, "A", "97.65"},
                         Cas{false, "A", "67.65"}, Cas{false, "", "97.50"}}) {
        SCOPED_TRACE(std::string(c.Venda ? "venda " : "compra ") + c.Classe);
        tImportsFacturaKV imp;
        imp.Tipus[0][I::cBase] = D("50");
        imp.Tipus[1][I::cBase] = D("100");
        imp.Tipus[1][I::cIVA] = D("21");
        imp.Tipus[2][I::cBase] = D("200");
        imp.Tipus[3][I::cBase] = D("300");
        imp.Tipus[3][I::cIVA] = D("30");
        tPercentatgesKV pct{};
        pct[6] = D("15");
        tM72Opcions opcions;
        opcions.fPosaValorOpcio(QStringLiteral("C_CL_IVA"), QLatin1String(c.Classe));
        opcions.fPosaValorOpcio(QStringLiteral("P_CL_IVA"), QLatin1String(c.Classe));
        CalculaTotalsFacturaKV(imp, pct, c.Venda, opcions, opcions, false, false, nullptr);
        // Each figure is 15 % of another base. Sales: 45 of 300 (kind 3), 52.50 of 350 (kinds 0
        // and 3), 97.65 of 651 (121 + 200 + 330, VAT included). Purchases: 67.65 of 451 (121 +
        // 330), 97.50 of 650 (all the bases).
        EXPECT_EQ(imp.Retencio, D(c.Retencio));
        EXPECT_EQ(imp.Sumes[I::cBase], D("650"));
        // 51 is the VAT, 21 + 30; with a withholding of 45 the net is 656.
        EXPECT_EQ(imp.TotalNet, D("650") + D("51") - D(c.Retencio));
    }
}

}  // namespace
