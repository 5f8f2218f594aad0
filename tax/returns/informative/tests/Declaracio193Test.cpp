// Model 193 without its window, on both engines: every payee row counts, the row checks by key and
// nature, "Pendiente", the ledger's percentage and reduction, and last year's copy.

#include "DbConnection.h"
#include "ImportFixture.h"
#include "TX.Declaracio193.h"
#include "TX.Importacio193.h"
#include "TX.ImportacioRetencions.h"

#include <gtest/gtest.h>

// Lists print as their rows joined.
inline void PrintTo(const QStringList& parLlista, std::ostream* parSortida)
{
    *parSortida << parLlista.join(u';').toStdString();
}

namespace {

// Amounts from text, for the rows stored and the payments of the ledger.
Money M(const char* parText)
{
    return Money::fromString(QString::fromLatin1(parText));
}

// None of these functions needs a return or a connection: the values go in as a map keyed by
// editor name, and the pending row comes out as another.
TEST(Declaracio193, RowChecksPendingRowAndItsEditors)
{
    struct Cas {
        const char *Nif, *Clau, *Naturalesa, *Tipus;
        int Texte;
        const char* Editor;
    };
    // The natures allowed depend on the key: 12 is refused for A and accepted for C. Key and
    // nature share text 35551, so only the editor's name tells which is wrong. A NIF of blanks
    // counts as missing, and type 3 is refused where 1 and 2 pass.
    const Cas casos[] = {{"11111111H", "A", "8", "1", 0, ""},
                         {" ", "A", "1", "1", 35550, "NifPerceptor"},
                         {"11111111H", "E", "1", "1", 35551, "Clau"},
                         {"11111111H", "", "1", "1", 35551, "Clau"},
                         {"11111111H", "A", "12", "1", 35551, "Naturalesa"},
                         {"11111111H", "C", "12", "2", 0, ""},
                         {"11111111H", "B", "0", "1", 35551, "Naturalesa"},
                         {"11111111H", "D", "7", "3", 35552, "TipusPercepcio"}};
    for (const Cas& c : casos) {
        // Declared inside the loop so that it starts empty: an accepted row must leave it so, and
        // a name from the previous case would hide a mistake.
        QString editor;
        EXPECT_EQ(ValidaRegistre193({{"NifPerceptor", c.Nif}, {"Clau", c.Clau}, {"Naturalesa", c.Naturalesa},
                                     {"TipusPercepcio", c.Tipus}},
                                    editor),
                  c.Texte)
            << c.Clau << c.Naturalesa << c.Tipus;
        EXPECT_EQ(editor, QLatin1String(c.Editor));
    }
    // The values that "Pendiente" puts into the row. The year is present in the map but empty, so
    // it clears whatever was typed.
    const QVariantMap pendents = ValorsPendents193();
    EXPECT_EQ(pendents.value("Perceptor"), "VALORES PENDIENTES DE ABONO");
    EXPECT_EQ(pendents.value("NifRepresentant"), "999999999");
    EXPECT_EQ(pendents.value("Exercici"), "");
    // Three conditions must hold together: the first flag set, no row being added, and a key that
    // admits the mark, as A does and C does not.
    EXPECT_TRUE(PendentActiu193(true, false, "A"));
    EXPECT_FALSE(PendentActiu193(true, false, "C"));
    EXPECT_FALSE(PendentActiu193(true, true, "A")) << "not while a row is added";
    EXPECT_FALSE(PendentActiu193(false, false, "B"));
}

class Declaracio193Test : public ImportacioTest {
protected:
    // Ranges of their own for the two engines, 3800 and 3900, so that one engine's companies never
    // carry the other's numbers. parN must stay below 100.
    int E(int parN) const { return (MySql() ? 3900 : 3800) + parN; }
    // parBase goes to both the amount received and the base, so a stored row has no reduction. The
    // withholding is always 1, even when the base is "0", and the totals below count on it.
    void Perceptor(int parEmpresa, const char* parNif, const char* parBase, DbConnection* parConnexio = nullptr,
                   const char* parPendent = "N")
    {
        Fila(parConnexio ? *parConnexio : Connexio(), QStringLiteral("TX193A"),
             {{"R_EMPRESA", parEmpresa}, {"R_PERIODO", "AN"}, {"R_NUM_DEC", 0}, {"R_NIF_DEC", QLatin1String(parNif)},
              {"R_NOMBRE", "INVERSOR"}, {"R_CLAVE", "A"}, {"R_SUBCLAVE", 1}, {"R_MODALID", 1}, {"R_EJER_DEV", 0},
              {"R_IMP_PER", M(parBase).toVariant()}, {"R_IMP_BASE", M(parBase).toVariant()},
              {"R_IMP_RET", M("1").toVariant()}, {"R_PENDIENT", QLatin1String(parPendent)}});
    }
    // The payments all belong to payee 11111111H with key A, subkey 1 and modality 1, the same
    // values that Perceptor stores; otherwise the import would not match them.
    void Pagament(int parEmpresa, int parLinia, const char* parPer, const char* parBase, const char* parRet,
                  const char* parPct)
    {
        Fila(Connexio(), QStringLiteral("TXPER"),
             {{"P_MODELO", 193}, {"P_EMPRESA", parEmpresa}, {"P_NIF_PER", "11111111H"}, {"P_LINEA", parLinia},
              {"P_CLAVE", "A"}, {"P_SUBCLAVE", 1}, {"P_MODALID", 1}, {"P_EJER_DEV", 0},
              {"P_IMP_PER", M(parPer).toVariant()}, {"P_BASE_RET", M(parBase).toVariant()},
              {"P_IMP_RET", M(parRet).toVariant()}, {"P_POR_RET", M(parPct).toVariant()}});
    }
};

TEST_P(Declaracio193Test, EveryRowCountsAndTheLedgerKeepsTheHighestPercentage)
{
    Empresa(Connexio(), E(1));
    Declaracio(Connexio(), "193", E(1), "AN", 0);
    Perceptor(E(1), "11111111H", "0");
    Perceptor(E(1), "22222222J", "0");
    auto t = ObreDeclaracio(*context, "TX193", E(1), peAnual, 0);
    EXPECT_TRUE(Recalcula193(*t));
    // The base is zero, but the withholding of 1 in both rows gives the 2.
    EXPECT_EQ(Files("SELECT D_001,D_002,D_003 FROM TX193 WHERE D_EMPRESA=:e", DbParams({{"e", E(1)}})),
              QStringList{"2|0|2"}) << "rows without amounts count in [01]";
    // The reduction is the part of the amount outside the base: 1000 - 900 = 100 here and nothing
    // in the next payment.
    Pagament(E(1), 1, "1000", "900", "171", "15");
    Pagament(E(1), 2, "500", "500", "95", "19");
    tTX72ProcessosImportacio193 importador;
    // The text identifies one payee row: company, period, return number, NIF and the key's fields.
    // The blanks pad the fields and belong to the key.
    const QString clau = QStringLiteral("%1AN0 11111111HA1 10   ").arg(E(1));
    ASSERT_TRUE(importador.ImportaPercepcions(*context, E(1), peAnual, false, 0, clau));
    // For the chosen row 1000 + 500 = 1500, base 900 + 500 = 1400 and withheld 171 + 95 = 266. The
    // percentage is one of the two, 19, and not their sum. The other payee was not chosen and
    // keeps its stored withholding of 1.
    EXPECT_EQ(Files("SELECT R_NIF_DEC,R_IMP_PER,R_IMP_RED,R_IMP_BASE,R_TPC_RET,R_IMP_RET FROM TX193A WHERE R_EMPRESA=:e "
                    "ORDER BY R_NIF_DEC",
                    DbParams({{"e", E(1)}})),
              (QStringList{"11111111H|1500|100|1400|19|266", "22222222J|0|0|0|0|1"}));
    // The totals take in the untouched row too: 266 + 1 = 267.
    EXPECT_EQ(Files("SELECT D_001,D_002,D_003 FROM TX193 WHERE D_EMPRESA=:e", DbParams({{"e", E(1)}})),
              QStringList{"2|1400|267"});
}

// Copies a row marked as pending last year; the mark belongs to that year's payment and must not
// pass to the new one.
TEST_P(Declaracio193Test, LastYearsCopyEmptiesThePendingMark)
{
    DbConnection& anterior = ObreAnyAnterior();
    Empresa(anterior, E(2), {{"E_193", "S"}});
    Declaracio(anterior, "193", E(2), "AN", 0);
    Perceptor(E(2), "11111111H", "700", &anterior, "S");
    Empresa(Connexio(), E(2), {{"E_193", "S"}});
    Declaracio(Connexio(), "193", E(2), "AN", 0);
    tTX72ProcessosImportacio193 importador;
    ASSERT_TRUE(importador.ImportaDePeriode(*context, E(2), peAnual, tdi_Ultima, anterior, peAnual, tdi_Normal, 0, 0));
    // COALESCE makes a null mark and an empty one read alike, so the comparison does not depend on
    // which of them the copy or the engine leaves.
    EXPECT_EQ(Files("SELECT R_NIF_DEC,R_IMP_PER,R_IMP_BASE,R_IMP_RET,COALESCE(R_PENDIENT,'') FROM TX193A WHERE R_EMPRESA=:e",
                    DbParams({{"e", E(2)}})),
              QStringList{"11111111H|0|0|0|"});
}

// The two cases that use the database run on both engines; the row checks above run once.
INSTANTIATE_TEST_SUITE_P(Engines, Declaracio193Test, ::testing::Values(te_FireBird, te_MySql), NomEngine);

}  // namespace
