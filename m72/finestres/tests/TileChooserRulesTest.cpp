#include "../../users/tests/LoginFixture.h"
#include "TileChooserRules.h"

#include <gtest/gtest.h>

namespace {

TEST(TileChooser, RowsFromTheMenuAndTheDefinitions)
{
    QString defecte;
    tM72ArrayDeficinioIconos definicions = DefinicionsIconesFramework(defecte);
    definicions << tM72DeficinioIcono{10101, 10105, 21} << tM72DeficinioIcono{10200, 0, 1};
    const QList<tM72ItemEscollirIcones> items = {
        {1000, QStringLiteral("&Configuración"), true, false},       // a top menu: no definition
        {1016, QStringLiteral("Seleccionar &Empresa"), true, true},
        {1019, QStringLiteral("Cambio de Fecha"), false, true},      // hidden
        {1043, QStringLiteral("Calculadora"), true, false},          // no image
        {1040, QStringLiteral("Macros de ventana"), true, false},    // programmed keys, no image needed
        {1050, QStringLiteral("Volver Última &Lista"), false, true}, // hidden, still offered
        {10105, QStringLiteral("Modelo 303 (Ctrl)"), true, true},    // a Ctrl command offers its tile
        {10200, QStringLiteral("Otro"), true, true},                 // picture 1 is already listed
        {1041, QStringLiteral("Copia"), true, true},
    };
    const QList<tM72FilaEscollirIcones> files = DonaFilesEscollirIcones(items, definicions, QStringLiteral("Teclas"));
    QStringList vistes;
    for (const tM72FilaEscollirIcones& fila : files)
        vistes << QStringLiteral("%1 %2").arg(fila.NumeroBitmap).arg(fila.Caption);
    EXPECT_EQ(vistes, (QStringList{QStringLiteral("1 Seleccionar Empresa"), QStringLiteral("4 Teclas"),
                                   QStringLiteral("6 Volver Última Lista"), QStringLiteral("21 Modelo 303 (Ctrl)"),
                                   QStringLiteral("5 Copia")}));
    EXPECT_EQ(DonaFilaEscollida(files, 6), 2);
    EXPECT_EQ(DonaFilaEscollida(files, 3), -1);
}

TEST(TileChooser, HeightCaptionAndColumn)
{
    const struct {
        int files, alcadaPantalla, esperat;
    } alcades[] = {{30, 720, 22}, {30, 600, 22}, {30, 721, 24}, {30, 768, 24}, {30, 1024, 30}, {5, 720, 5}};
    for (const auto& cas : alcades)
        EXPECT_EQ(DonaFilesAlcadaEscollirIcones(cas.files, cas.alcadaPantalla), cas.esperat)
            << cas.files << " rows on " << cas.alcadaPantalla;
    EXPECT_EQ(DonaCaptionEscollirIcones(QStringLiteral("Comando para la tecla F%d"), 9),
              QStringLiteral("Comando para la tecla F9"));
    EXPECT_EQ(DonaColumnaIconesUsuari(QStringLiteral("TAXORA7")), QStringLiteral("U_ICONOS"));
    EXPECT_EQ(DonaColumnaIconesUsuari(QStringLiteral("PLEXORA7")), QStringLiteral("U_ICONOS_M"));
}

using TileStringDb = LoginFixture;

TEST_P(TileStringDb, StoredForTheLoggedInCode)
{
    AfegeixUsuari(QStringLiteral("ANA"), QStringLiteral("clau"));
    AfegeixUsuari(QStringLiteral("BEA"), QStringLiteral("clau"));
    PosaCamp(QStringLiteral("BEA"), QStringLiteral("U_ICONOS"), QStringLiteral("010102"));
    // The code as typed at the log-in; the string travels as a parameter, quote and all.
    const QString cadena = PosaBitmapTile(QStringLiteral("0101'2"), 12, 7);
    ASSERT_TRUE(GravaIconesUsuari(QStringLiteral("TAXORA7"), QStringLiteral("ana"), cadena, &context->ConnexioComu()));
    EXPECT_EQ(Camp(QStringLiteral("ANA"), QStringLiteral("U_ICONOS")).toString(), QStringLiteral("0101'2          07"));
    EXPECT_EQ(Camp(QStringLiteral("BEA"), QStringLiteral("U_ICONOS")).toString(), QStringLiteral("010102"));
}

TEST_P(TileStringDb, AFailedWriteKeepsTheEnginesError)
{
    AfegeixUsuari(QStringLiteral("ANA"), QStringLiteral("clau"));
    // The tax program's common database has no column of the other program.
    EXPECT_FALSE(GravaIconesUsuari(QStringLiteral("PLEXORA7"), QStringLiteral("ANA"), QStringLiteral("01"),
                                   &context->ConnexioComu()));
    EXPECT_TRUE(context->ConnexioComu().LastError().Message.contains(QStringLiteral("U_ICONOS_M"), Qt::CaseInsensitive))
        << context->ConnexioComu().LastError().Message.toStdString();
    EXPECT_TRUE(Camp(QStringLiteral("ANA"), QStringLiteral("U_ICONOS")).toString().trimmed().isEmpty());
}

INSTANTIATE_TEST_SUITE_P(TileChooser, TileStringDb, TAXORA_ENGINES);

}  // namespace
