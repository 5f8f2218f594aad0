#include "PosicionsiNomsTaulesTX.h"
#include "TX.Defs.DadesInicials.h"
#include "TX.Defs.VarIni.h"

#include <gtest/gtest.h>

namespace {

TEST(DadesInicialsTest, FirstIniRowValuesInTheOrderTheyAreSet)
{
    const tM72Opcions valors = DonaValorsInicialsTXINI(2018);
    const QStringList claus = {"I_EJERCIC", "I_CONKORVA", "I_IMAGENES", "I_IDIOMAS", "I_VERDAT"};
    ASSERT_EQ(valors.Count(), claus.size());
    for (int i = 0; i < claus.size(); ++i)
        EXPECT_EQ(valors.fGetOpcio(i).Clau, claus[i]);
    EXPECT_EQ(valors.fBuscaValorOpcio("I_EJERCIC"), QVariant(2018));
    EXPECT_EQ(valors.fBuscaValorOpcio("I_CONKORVA").toString(), "N");
    EXPECT_EQ(valors.fBuscaValorOpcio("I_IMAGENES").toString(), "N");
    EXPECT_EQ(valors.fBuscaValorOpcio("I_IDIOMAS").toString(), "N");
    EXPECT_EQ(valors.fBuscaValorOpcio("I_VERDAT").toString(), "17.B18B");
}

TEST(DadesInicialsTest, FormsRowsOfANewDatabase)
{
    const QString e;
    // Code, Spanish and Catalan names, periodicities A T M, presentations P T, payments E C N.
    const QStringList esperades[] = {
        {"111", "IRPF. Trabajo. Declaración", "IRPF. Treball. Declaració", e, "S", "S", "S", "S", "S", "S", "S"},
        {"115", "IRPF. Alquileres Inmuebles. Declaración", "IRPF. Lloguers Immobles. Declaració", e, "S", "S",
         "S", "S", "S", "S", "S"},
        {"123", "IRPF. Capital Mobiliario. Declaración", "IRPF. Capital Mobiliari. Declaració", e, "S", "S", "S",
         "S", "S", "S", "S"},
        {"130", "IRPF. Actividades. Estimación Directa", "IRPF. Activitats. Estimació Directa", e, "S", e, "S",
         "S", "S", "S", "S"},
        {"131", "IRPF. Actividades. Estimación Objetiva", "IRPF. Activitats. Estimació Objectiva", e, "S", e,
         "S", "S", "S", "S", "S"},
        {"180", "IRPF. Alquileres Inmuebles. Resumen", "IRPF. Lloguer Immobles. Resum", "S", e, e, "S", "S", e,
         e, e},
        {"184", "IRPF. Entidades. Atribución Rentas", "IRPF. Entitats. Atribució Rendes", "S", e, e, "S", "S",
         e, e, e},
        {"190", "IRPF. Trabajo. Resumen", "IRPF. Treball. Resum", "S", e, e, "S", "S", e, e, e},
        {"193", "IRPF. Capital Mobiliario. Resumen", "IRPF. Capital Mobiliari. Resum", "S", e, e, "S", "S", e,
         e, e},
        {"200", "SOCIEDADES. Impuesto Sociedades y No Res", "SOCIETATS. Impost Societats i No Residen", "S", e,
         e, "S", "S", "S", "S", "S"},
        {"202", "SOCIEDADES. Pago Fraccionado", "SOCIETATS. Pagament Fraccionat", e, "S", e, "S", "S", "S", "S",
         "S"},
        {"303", "IVA. Autoliquidación. Declaración", "IVA. Autoliquidació. Declaració", e, "S", "S", "S", "S",
         "S", "S", "S"},
        {"340", "OPERACIONES. Declaración", "OPERACIONS. Declaració", e, e, "S", e, "S", e, e, e},
        {"347", "OPERACIONES. Declaración", "OPERACIONS. Declaració", "S", e, e, "S", "S", e, e, e},
        {"349", "OPER. INTRACOMUNITARIAS. Liquidación", "OPER. INTRACOMUNITÀRIES. Liquidació", "S", "S", "S",
         "S", "S", e, e, e},
        {"390", "IVA. Régimen General. Resumen", "IVA. Règim General. Resum", "S", e, e, "S", "S", e, e, e},
        {"SII", "Suministro Inmediato Información", "Subministrament Immediat Informació", "S", "N", "N", "N",
         "N", "N", "N", "N"},
    };
    const QStringList columnes = {"F_CODIGO", "F_NOMBRE_1", "F_NOMBRE_2", "F_PER_A", "F_PER_T", "F_PER_M",
                                  "F_PRE_P", "F_PRE_T", "F_PAG_E", "F_PAG_C", "F_PAG_N"};
    EXPECT_EQ(cColumnesTXFOR, columnes.join(','));
    EXPECT_EQ(cPrimerRecursTXFOR, 25000);

    const QList<tM72Opcions> files = DonaFilesTXFOR();
    ASSERT_EQ(files.size(), 17);
    for (int f = 0; f < files.size(); ++f) {
        ASSERT_EQ(files[f].Count(), columnes.size()) << f;
        for (int c = 0; c < columnes.size(); ++c) {
            const tM72Opcio opcio = files[f].fGetOpcio(c);
            EXPECT_EQ(opcio.Clau, columnes[c]);
            EXPECT_EQ(opcio.Valor.typeId(), QMetaType::QString);
            EXPECT_EQ(opcio.Valor.toString(), esperades[f][c]) << esperades[f][0].toStdString() << " "
                                                               << columnes[c].toStdString();
        }
    }
}

// Every loaded value must fit its TXFOR column, or the insert would cut or refuse it.
TEST(DadesInicialsTest, FormsRowsFitTheirColumns)
{
    tM72DefTaules taules;
    FixaPosicionsTaulesEmpresaTX();
    DefineixTaulesEmpresaTX(taules, nullptr, QString());
    const tM72DefinicioCamps& camps = *taules[IndexTaulaTXFOR].DefCamps;
    for (const tM72Opcions& fila : DonaFilesTXFOR()) {
        for (int i = 0; i < fila.Count(); ++i) {
            const tM72Opcio opcio = fila.fGetOpcio(i);
            const int index = camps.IndexOf(opcio.Clau);
            ASSERT_GE(index, 0) << opcio.Clau.toStdString();
            EXPECT_LE(opcio.Valor.toString().size(), camps[index]->Longitud) << opcio.Clau.toStdString();
        }
    }
    for (int numero = cPrimerRecursTXFOR; !DonaRecursFila(numero).isEmpty(); ++numero)
        EXPECT_LE(DonaRecursFila(numero).size(), cMidaMaximaRecursFila);
}

TEST(DadesInicialsTest, ALoadEndsAtTheFirstNumberWithoutText)
{
    EXPECT_TRUE(DonaRecursFila(24999).isEmpty());
    EXPECT_TRUE(DonaRecursFila(25017).isEmpty());
    EXPECT_TRUE(DonaFilesDeRecursos(cColumnesTXFOR, 26000).isEmpty());

    const QList<tM72Opcions> ultimes = DonaFilesDeRecursos("F_CODIGO,F_NOMBRE_1", 25015);
    ASSERT_EQ(ultimes.size(), 2);
    EXPECT_EQ(ultimes[0].fBuscaValorOpcio("F_CODIGO").toString(), "390");
    EXPECT_EQ(ultimes[1].fBuscaValorOpcio("F_NOMBRE_1").toString(), "Suministro Inmediato Información");
    EXPECT_EQ(ultimes[1].Count(), 2);
}

TEST(DadesInicialsTest, RowTextWithFewerOrMoreValuesThanColumns)
{
    const QStringList columnes = {"A", "B", "C"};
    const struct {
        const char* Texte;
        QStringList Valors;
    } casos[] = {
        {"1|2|3", {"1", "2", "3"}},
        {"1", {"1", "", ""}},
        {"1||", {"1", "", ""}},
        {"1|2|3|4|5", {"1", "2", "3"}},
    };
    for (const auto& cas : casos) {
        const tM72Opcions fila = DonaValorsFilaRecurs(cas.Texte, columnes);
        ASSERT_EQ(fila.Count(), 3) << cas.Texte;
        for (int i = 0; i < 3; ++i) {
            EXPECT_EQ(fila.fGetOpcio(i).Clau, columnes[i]);
            EXPECT_EQ(fila.fGetOpcio(i).Valor.typeId(), QMetaType::QString) << cas.Texte;
            EXPECT_EQ(fila.fGetOpcio(i).Valor.toString(), cas.Valors[i]) << cas.Texte;
        }
    }
}

}  // namespace
