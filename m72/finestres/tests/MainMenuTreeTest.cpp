#include "MainMenuTree.h"

#include "M72.Defs.DretsAcces.h"

#include <QMap>

#include <gtest/gtest.h>

namespace {

int comptaItems(const QList<tM72ItemMenu>& parMenu)
{
    int total = 0;
    for (const tM72ItemMenu& item : parMenu)
        total += (item.Separador ? 0 : 1) + comptaItems(item.Fills);
    return total;
}

}  // namespace

TEST(MainMenu, EveryItemWithItsTagAndCaption)
{
    const QList<tM72ItemMenu> menu = DonaMenuPrincipalFramework();
    ASSERT_EQ(menu.size(), 10);
    EXPECT_EQ(comptaItems(menu), 45);
    struct Cas {
        int tag;
        const char* nom;
        const char* caption;
        int context;
    };
    const Cas casos[] = {
        {1000, "Configuracin1", "Configuración", 0},
        {1010, "Servidor1", "Seleccionar Servidor", 0},
        {1015, "MenuSeleccionarUsuario", "Seleccionar Usuario", 0},
        {1016, "MenuEmpresa", "Seleccionar Empresa", 0},
        {1017, "CrearBorrarEmpresa1", "Crear/Borrar Empresa", 0},
        {1018, "SalirdelPrograma1", "Salir del Programa", 0},
        {1038, "MenuPieeMail", "Pié e-Mail", 0},
        {1034, "CambiarNmerodeEmpresa1", "Cambiar Número de Empresa", 0},
        {1042, "RecuperacinCopiadeSeguridad1", "Recuperación Copia de Seguridad", 0},
        {1043, "Calculadora1", "Calculadora", 0},
        {1050, "MenuItemVolverultimaLista", "Volver Última &Lista", 18002},
        {1051, "CerrarTodas1", "Cerrar &Todas", 18001},
        {1063, "InformacindelPrograma1", "Información del Programa", 19040},
    };
    for (const Cas& cas : casos) {
        const tM72ItemMenu* item = BuscaItemMenu(menu, cas.tag);
        ASSERT_NE(item, nullptr) << cas.tag;
        EXPECT_EQ(item->Nom, QString::fromUtf8(cas.nom));
        EXPECT_EQ(item->Caption, QString::fromUtf8(cas.caption));
        EXPECT_EQ(item->ContextAjuda, cas.context);
    }
    EXPECT_FALSE(BuscaItemMenu(menu, 1036)->Visible);  // "Membrete Fax"
    EXPECT_EQ(BuscaItemMenu(menu, 1008)->Fills.size(), cItemsFixosVentanas);
    EXPECT_EQ(BuscaItemMenu(menu, 1045), nullptr);
}

TEST(MainMenu, FirebirdOnlyItemsAreHiddenOnMySql)
{
    QList<tM72ItemMenu> menu = DonaMenuPrincipalFramework();
    AplicaMotorAMenu(menu, true);
    for (int tag : {1030, 1031, 1034})
        EXPECT_FALSE(BuscaItemMenu(menu, tag)->Visible) << tag;
    EXPECT_TRUE(BuscaItemMenu(menu, 1032)->Visible);
    AplicaMotorAMenu(menu, false);
    for (int tag : {1030, 1031, 1034})
        EXPECT_TRUE(BuscaItemMenu(menu, tag)->Visible) << tag;
}

TEST(MainMenu, GroupOfACommand)
{
    QList<tM72ItemMenu> menu = DonaMenuPrincipalFramework();
    tM72ItemMenu fitxer;
    fitxer.Tag = 10101;
    BuscaItemMenu(menu, 1001)->Fills << fitxer;
    EXPECT_EQ(DonaTagGrupMenu(menu, 1043, 1, QString()), 1007);
    EXPECT_EQ(DonaTagGrupMenu(menu, 10101, 1, QStringLiteral("Empresas")), 1074);
    EXPECT_EQ(DonaTagGrupMenu(menu, 10101, 2, QStringLiteral("Empreses")), 1075);
    EXPECT_EQ(DonaTagGrupMenu(menu, 10101, 2, QStringLiteral("Clients")), 1074);
    EXPECT_EQ(DonaTagGrupMenu(menu, 1044, 1, QString()), 1044);
    EXPECT_EQ(DonaTagGrupMenu(menu, 4242, 1, QString()), 4242);
}

TEST(MainMenu, RightsEnableAndDisableItemsThroughTheRegistry)
{
    const QList<tM72ItemMenu> menu = DonaMenuPrincipalFramework();
    QMap<int, bool> estat;
    ConfiguracioDretsAcces().EsSupervisor = [] { return false; };
    ConfiguracioDretsAcces().OnDonaControlsFinestraPrincipal = [&](tM72ControlsFinestraPrincipal& parControls) {
        parControls.TeMenuPrincipal = true;
        parControls.MenuPrincipal = DonaEntradesAccesMenu(
            menu, [&](int parTag) { return estat.value(parTag, true); },
            [&](int parTag, bool parActiva) { estat[parTag] = parActiva; });
        return true;
    };
    tM72DretsAcces drets;
    drets.DefineixAcces(1043, {AcNingun, AcTotal}, AcNingun, {aoTancada, aoOberta});
    drets.DefineixAcces(1018, {AcNingun, AcTotal}, AcTotal, {aoTancada, aoOberta});
    drets.AjustaConfiguracioCarregada();
    EXPECT_FALSE(estat.value(1043, true));
    EXPECT_TRUE(estat.value(1018, false));
    drets.ModificaAcces(1043, AcTotal);
    drets.AjustaConfiguracioCarregada();
    EXPECT_TRUE(estat.value(1043, false));
    ConfiguracioDretsAcces() = {};
}

TEST(MainMenu, WindowListCaptions)
{
    EXPECT_EQ(DonaCaptionLlistaFinestres(QStringLiteral("  &Empresas  ")), QStringLiteral("Empresas"));
}
