// The old table copy's rules without a database: the current name of each old field by table
// and data module, and the old xBase condition in SQL words.
#include "TRCopiaTaula.h"

#include <gtest/gtest.h>

TEST(TableCopyRules, OldFieldsTakeTheirCurrentNames)
{
    struct Cas {
        const char* modul;
        const char* taula;
        const char* camp;
        const char* actual;
    };
    const Cas casos[] = {
        {"TX", "TXEMP01.DBF", "E_110_X", "E_111_X"},
        {"TX", "TXEMP01.DBF", "e_110", "E_111"},
        {"TX", "TXEMP01.DBF", "OBSERVAC", "OBSERVACIO"},
        {"TX", "TXMOD01.DBF", "OBSERVAC", "OBSERVACIO"},
        {"TX", "TX11101.DBF", "OBSERVAC", "D_OBSERVAC"},
        {"TX", "TXEMP01.DBF", "e_ccc_bco", "E_IBAN_BCO"},
        {"TX", "TXINI01.DBF", "I_CCC_BCO", "I_IBAN_BCO"},
        {"TX", "TX20201.DBF", "D_CCC", "D_IBAN"},
        {"TX", "TXINI01.DBF", "I_VERDAT", ""},
        {"PY", "PYINI01.DBF", "I_VERDAT", ""},
        {"TX", "TXINI01.DBF", "I_DOM_PRES", "I_DOMICIL"},
        {"TX", "TXINI01.DBF", "I_LOC_PRES", "I_LOCALID"},
        {"PY", "PYEMP01.DBF", "E_CLAVE110", "E_CLAVE111"},
        {"PY", "PYEMP01.DBF", "E_CCC", "E_IBAN"},
        {"PY", "PYTRA01.DBF", "T_CCC", "T_IBAN"},
        {"PY", "PYSAL01.DBF", "S_NUMERO", "S_NUMTRA"},
        {"PY", "PYCON01.DBF", "C_CODIGO", "C_CODCNV"},
        {"LG", "LGINI01.DBF", "I_CCC", "I_IBAN"},
        // Renames of the tax module only, and exact names where the rule says so.
        {"PY", "TXEMP01.DBF", "E_110_X", "E_110_X"},
        {"PY", "TXEMP01.DBF", "OBSERVAC", "OBSERVAC"},
        {"TX", "TXINI01.DBF", "i_dom_pres", "i_dom_pres"},
        {"TX", "TXFOR01.DBF", "E_110", "E_110"},
    };
    for (const Cas& cas : casos)
        EXPECT_EQ(NomCampActual(cas.modul, cas.taula, cas.camp), QString::fromLatin1(cas.actual))
            << cas.modul << ' ' << cas.taula << ' ' << cas.camp;
}

TEST(TableCopyRules, OldConditionsInSqlWords)
{
    EXPECT_EQ(ConverteixCondicioM61("a = 1 y b = 2 o c = 3"), QStringLiteral("A = 1 AND B = 2 OR C = 3"));
    EXPECT_EQ(ConverteixCondicioM61("nombre='yo'"), QStringLiteral("NOMBRE='YO'"));
}
