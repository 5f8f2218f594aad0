#include "MainMenuTree.h"

namespace {

tM72ItemMenu item(const QString& parNom, const QString& parCaption, int parTag, int parContext = 0)
{
    tM72ItemMenu i;
    i.Nom = parNom;
    i.Caption = parCaption;
    i.Tag = parTag;
    i.ContextAjuda = parContext;
    return i;
}

tM72ItemMenu separador(const QString& parNom)
{
    tM72ItemMenu i;
    i.Nom = parNom;
    i.Caption = QStringLiteral("-");
    i.Separador = true;
    return i;
}

tM72ItemMenu nomesFirebird(tM72ItemMenu parItem)
{
    parItem.NomesFirebird = true;
    return parItem;
}

tM72ItemMenu amagat(tM72ItemMenu parItem)
{
    parItem.Visible = false;
    return parItem;
}

tM72ItemMenu configuracio()
{
    tM72ItemMenu menu = item(QStringLiteral("Configuracin1"), QStringLiteral("Configuración"), 1000);
    tM72ItemMenu membretes = item(QStringLiteral("MenuMembretesyPies"), QStringLiteral("Membretes y Piés"), 1026);
    membretes.Fills = {item(QStringLiteral("MenuMembreteListados"), QStringLiteral("Membrete Listados"), 1027),
                       item(QStringLiteral("MenuMembreteTextos"), QStringLiteral("Membrete Textos"), 1029),
                       amagat(item(QStringLiteral("MenuMembreteFax"), QStringLiteral("Membrete Fax"), 1036)),
                       item(QStringLiteral("MenuMembreteCarta"), QStringLiteral("Membrete Carta"), 1037),
                       item(QStringLiteral("MenuPieeMail"), QStringLiteral("Pié e-Mail"), 1038)};
    menu.Fills = {item(QStringLiteral("Servidor1"), QStringLiteral("Seleccionar Servidor"), 1010),
                  separador(QStringLiteral("Linea01")),
                  item(QStringLiteral("Usuarios1"), QStringLiteral("Crear/Borrar Usuarios"), 1011),
                  item(QStringLiteral("NivelesdeAcceso1"), QStringLiteral("&Niveles de Acceso"), 1012),
                  item(QStringLiteral("erminalUsuario1"), QStringLiteral("Terminal Usuario"), 1021),
                  item(QStringLiteral("MenuSeleccionarUsuario"), QStringLiteral("Seleccionar Usuario"), 1015),
                  separador(QStringLiteral("Linea02")),
                  item(QStringLiteral("CrearBorrarEmpresa1"), QStringLiteral("Crear/Borrar Empresa"), 1017),
                  item(QStringLiteral("MenuEmpresa"), QStringLiteral("Seleccionar Empresa"), 1016),
                  item(QStringLiteral("DatosIniciales1"), QStringLiteral("Datos Iniciales"), 1013),
                  membretes,
                  item(QStringLiteral("AccesodelosUsuarios1"), QStringLiteral("Acceso de los Usuarios"), 1014),
                  separador(QStringLiteral("Linea03")),
                  item(QStringLiteral("MenuCambiodeFecha"), QStringLiteral("Cambio de Fecha"), 1019),
                  item(QStringLiteral("Agenda1"), QStringLiteral("Agenda"), 1020),
                  separador(QStringLiteral("Linea04")),
                  item(QStringLiteral("SalirdelPrograma1"), QStringLiteral("Salir del Programa"), 1018)};
    return menu;
}

tM72ItemMenu utilitats()
{
    tM72ItemMenu menu = item(QStringLiteral("Utilidades1"), QStringLiteral("Utilidades"), 1006);
    menu.Fills = {
        nomesFirebird(item(QStringLiteral("Duplicacindedatos1"), QStringLiteral("Duplicación de Datos"), 1030)),
        nomesFirebird(item(QStringLiteral("RecuperacindelDuplicado1"),
                           QStringLiteral("Recuperación del Duplicado"), 1031)),
        separador(QStringLiteral("Linea05")),
        item(QStringLiteral("ReconstruccionEmpresa"), QStringLiteral("Reconstrucción Empresa"), 1032),
        item(QStringLiteral("Listadeempresas1"), QStringLiteral("Lista de Empresas"), 1033),
        nomesFirebird(item(QStringLiteral("CambiarNmerodeEmpresa1"), QStringLiteral("Cambiar Número de Empresa"),
                           1034)),
        item(QStringLiteral("TransformarEmpresas"), QStringLiteral("Transformar Empresas"), 1035)};
    return menu;
}

tM72ItemMenu accessoris()
{
    tM72ItemMenu menu = item(QStringLiteral("Accesorios1"), QStringLiteral("Accesorios"), 1007);
    menu.Fills = {item(QStringLiteral("Macrosdeventana1"), QStringLiteral("Macros de ventana"), 1040),
                  separador(QStringLiteral("Linea06")),
                  item(QStringLiteral("CopiadeSeguridad1"), QStringLiteral("Copia de Seguridad"), 1041),
                  item(QStringLiteral("RecuperacinCopiadeSeguridad1"),
                       QStringLiteral("Recuperación Copia de Seguridad"), 1042),
                  separador(QStringLiteral("Linea07")),
                  item(QStringLiteral("Calculadora1"), QStringLiteral("Calculadora"), 1043),
                  item(QStringLiteral("Correspondencia1"), QStringLiteral("Correspondencia"), 1044)};
    return menu;
}

tM72ItemMenu finestres()
{
    tM72ItemMenu menu = item(QStringLiteral("Ventanas1"), QStringLiteral("Ventanas"), 1008, 18000);
    menu.Fills = {item(QStringLiteral("MenuItemVolverultimaLista"), QStringLiteral("Volver Última &Lista"), 1050, 18002),
                  separador(QStringLiteral("LineaVent1")),
                  item(QStringLiteral("CerrarTodas1"), QStringLiteral("Cerrar &Todas"), 1051, 18001),
                  separador(QStringLiteral("LineaVent2"))};
    return menu;
}

tM72ItemMenu ajudes()
{
    tM72ItemMenu menu = item(QStringLiteral("Ayudas1"), QStringLiteral("Ayudas"), 1009, 19000);
    menu.Fills = {item(QStringLiteral("GuiadelUsuario"), QStringLiteral("Guia del Usuario"), 1060, 19010),
                  item(QStringLiteral("UltimasVerisiones"), QStringLiteral("Últimas Mejoras"), 1061, 19020),
                  item(QStringLiteral("ServiciosyHerramientas"), QStringLiteral("Servicios y Herramientas"), 1062,
                       19030),
                  separador(QStringLiteral("Linea12")),
                  item(QStringLiteral("InformacindelPrograma1"), QStringLiteral("Información del Programa"), 1063,
                       19040)};
    return menu;
}

}  // namespace

QList<tM72ItemMenu> DonaMenuPrincipalFramework()
{
    return {configuracio(),
            item(QStringLiteral("Ficheros1"), QStringLiteral("Ficheros"), 1001),
            item(QStringLiteral("Listados1"), QStringLiteral("Listados"), 1002),
            item(QStringLiteral("Procesos1"), QStringLiteral("Procesos"), 1003),
            item(QStringLiteral("Informes1"), QStringLiteral("Informes"), 1004),
            item(QStringLiteral("Complementos1"), QStringLiteral("Complementos"), 1005),
            utilitats(),
            accessoris(),
            finestres(),
            ajudes()};
}

const tM72ItemMenu* BuscaItemMenu(const QList<tM72ItemMenu>& parMenu, int parTag)
{
    for (const tM72ItemMenu& item : parMenu) {
        if (!item.Separador && item.Tag == parTag)
            return &item;
        if (const tM72ItemMenu* fill = BuscaItemMenu(item.Fills, parTag))
            return fill;
    }
    return nullptr;
}

tM72ItemMenu* BuscaItemMenu(QList<tM72ItemMenu>& parMenu, int parTag)
{
    return const_cast<tM72ItemMenu*>(BuscaItemMenu(std::as_const(parMenu), parTag));
}

void AplicaMotorAMenu(QList<tM72ItemMenu>& parMenu, bool parEsMySql)
{
    for (tM72ItemMenu& item : parMenu) {
        if (item.NomesFirebird)
            item.Visible = !parEsMySql;
        AplicaMotorAMenu(item.Fills, parEsMySql);
    }
}

int DonaTagGrupMenu(const QList<tM72ItemMenu>& parMenu, int parComanda, int parIdioma,
                    const QString& parTextComanda)
{
    if (parComanda == 1044)
        return parComanda;
    for (const tM72ItemMenu& grup : parMenu) {
        for (const tM72ItemMenu& item : grup.Fills) {
            if (item.Separador || item.Tag != parComanda)
                continue;
            int tag = grup.Tag == 1001 ? 1074 : grup.Tag;
            if (parIdioma == 2 && !parTextComanda.isEmpty() && QStringLiteral("AEIOU").contains(parTextComanda.front()))
                tag = 1075;
            return tag;
        }
    }
    return parComanda;
}

QList<tM72EntradaMenuAcces> DonaEntradesAccesMenu(const QList<tM72ItemMenu>& parMenu,
                                                  const std::function<bool(int)>& parActiva,
                                                  const std::function<void(int, bool)>& parPosaActiva)
{
    QList<tM72EntradaMenuAcces> entrades;
    for (const tM72ItemMenu& item : parMenu) {
        tM72EntradaMenuAcces entrada;
        entrada.Tag = item.Tag;
        entrada.Separador = item.Separador;
        entrada.Activa = item.Separador || parActiva(item.Tag);
        if (!item.Separador) {
            const int tag = item.Tag;
            entrada.PosaActiva = [parPosaActiva, tag](bool parActiu) { parPosaActiva(tag, parActiu); };
        }
        entrada.Entrades = DonaEntradesAccesMenu(item.Fills, parActiva, parPosaActiva);
        entrades << entrada;
    }
    return entrades;
}

QString DonaCaptionLlistaFinestres(const QString& parCaption)
{
    return QString(parCaption).remove(QLatin1Char('&')).trimmed();
}
