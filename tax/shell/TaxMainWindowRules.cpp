/*
 * Builds the tax menus and tile definitions, sets the period selector's limits, and works out how
 * to hand over to another year's edition. For a switch, ResolCanviEdicio turns the requested year
 * and company into a tTXCanviEdicio, and DonaArgumentsEdicio turns that, with the state of the
 * closing window, into the new program's command line. DonaFinestraAObrir reads back the window
 * argument written there. The functions keep no state between calls: what they need from the
 * installation comes in through tTXServeisEdicio.
 */
#include "TaxMainWindowRules.h"

#include "MainWindowEdition.h"
#include "WinPaths.h"

namespace {

// parNom is read as Latin-1, so names stay in plain characters; captions come as QString because
// they carry accents.
tM72ItemMenu item(const char* parNom, const QString& parCaption, int parTag, int parAjuda)
{
    tM72ItemMenu i;
    i.Nom = QString::fromLatin1(parNom);
    i.Caption = parCaption;
    i.Tag = parTag;
    i.ContextAjuda = parAjuda;
    return i;
}

tM72ItemMenu separador(const char* parNom)
{
    tM72ItemMenu i;
    i.Nom = QString::fromLatin1(parNom);
    i.Separador = true;
    return i;
}

tM72ItemMenu declaracio(const char* parNom, const char* parModel, int parTag, int parAjuda)
{
    return item(parNom, QStringLiteral("Declaración ") + QString::fromLatin1(parModel), parTag, parAjuda);
}

// Earlier years are raised to the first edition. The last one limits only a switch whose
// executable was not found.
constexpr int cPrimeraEdicio = 2016;
constexpr int cDarreraEdicio = 2040;

}  // namespace

QList<tTXMenuPrograma> DonaMenusTX()
{
    QList<tTXMenuPrograma> menus;
    // These items go after the framework's item 1013; the other menus pass 0 and add theirs at the
    // end.
    menus << tTXMenuPrograma{1000, 1013, {item("DefinirOperacionesC", QStringLiteral("Definir Operaciones"), 10306, 170)}};
    menus << tTXMenuPrograma{1001, 0,
                             {item("FormulariosC", QStringLiteral("F&ormularios"), 10101, 1100),
                              item("EmpresasC", QStringLiteral("Empresas"), 10102, 1200)}};
    menus << tTXMenuPrograma{1002, 0,
                             {item("FormulariosL", QStringLiteral("Formularios"), 10105, 2200),
                              item("EmpresasL", QStringLiteral("Empresas"), 10106, 2300)}};
    // A process here and its report in menu 1004 have different tags, such as 10131 and 10161 for
    // model 111, and DonaDefinicionsIconesTX pairs them. Separator names are not repeated between
    // menus, which is why N8 stands between N2 and N3.
    menus << tTXMenuPrograma{
        1003, 0,
        {item("PercepcionesSIRPF2", QStringLiteral("Percepciones S/ IRPF"), 10136, 8100),
         item("CalculodeModulosP", QStringLiteral("Cálculo de Módulos"), 10137, 8200), separador("N1"),
         declaracio("Declaracion111P", "111", 10131, 4100), declaracio("Declaracion115P", "115", 10120, 4200),
         declaracio("Declaracion123P", "123", 10132, 4300), declaracio("Declaracion130P", "130", 10121, 4500),
         declaracio("Declaracion131P", "131", 10122, 4600), declaracio("Declaracion202P", "202", 10123, 4400),
         declaracio("Declaracion303P", "303", 10147, 4800), separador("N2"),
         declaracio("Declaracion180P", "180", 10127, 6200), declaracio("Declaracion184P", "184", 10138, 6300),
         declaracio("Declaracion190P", "190", 10133, 6400), declaracio("Declaracion193P", "193", 10134, 6500),
         declaracio("Declaracion200P", "200", 10148, 6600), declaracio("Declaracion340P", "340", 10143, 7100),
         declaracio("Declaracion347P", "347", 10129, 7200), declaracio("Declaracion349P", "349", 10135, 7300),
         declaracio("Declaracion390P", "390", 10130, 7400), separador("N8"),
         item("SII", QStringLiteral("SII"), 10169, 27200), separador("N3"),
         item("SolicituddeNRCsP", QStringLiteral("Solicitud de NRCs"), 10141, 8000),
         item("RecepciondeNRCsP", QStringLiteral("Recepción de NRCs"), 10142, 8050), separador("N4"),
         item("EjercicioSiguienteP", QStringLiteral("Ejercicio Siguiente"), 10140, 7900)}};
    menus << tTXMenuPrograma{
        1004, 0,
        {item("PercepcionesSIRPFI", QStringLiteral("Percepciones S /IRPF"), 10166, 5300),
         item("ModulosI", QStringLiteral("Módulos"), 10173, 5200), separador("N5"),
         declaracio("Declaracion111I", "111", 10161, 5000), declaracio("Declaracion115I", "115", 10150, 5000),
         declaracio("Declaracion123I", "123", 10162, 5000), declaracio("Declaracion130I", "130", 10151, 5000),
         declaracio("Declaracion131I", "131", 10152, 5000), declaracio("Declaracion202I", "202", 10153, 5000),
         declaracio("Declaracion303I", "303", 10167, 5000), separador("N6"),
         declaracio("Declaracion180I", "180", 10157, 5000), declaracio("Declaracion184I", "184", 10168, 0),
         declaracio("Declaracion190I", "190", 10163, 5000), declaracio("Declaracion193I", "193", 10164, 5000),
         declaracio("Declaracion200I", "200", 10171, 5000), declaracio("Declaracion340I", "340", 10144, 5000),
         declaracio("Declaracion347I", "347", 10159, 5000), declaracio("Declaracion349I", "349", 10165, 5000),
         declaracio("Declaracion390I", "390", 10160, 5000), separador("N7"),
         item("ResumenesAnualesI", QStringLiteral("Resúmenes Anuales"), 10176, 5100)}};
    return menus;
}

QList<int> DonaComandesMenusTX()
{
    QList<int> comandes;
    // Separators are left out because they have no tag of their own and would add a command that
    // does not exist.
    for (const tTXMenuPrograma& menu : DonaMenusTX())
        for (const tM72ItemMenu& i : menu.Items)
            if (!i.Separador)
                comandes << i.Tag;
    return comandes;
}

tM72ArrayDeficinioIconos DonaDefinicionsIconesTX()
{
    // Each entry starts with the tag from the files or processes menu and then its list or report
    // counterpart. 10169 has 0 there because SII has no item in menu 1004.
    return {{10101, 10105, 20}, {10102, 10106, 21}, {10136, 10166, 36}, {10137, 10173, 37}, {10131, 10161, 31},
            {10120, 10150, 22}, {10132, 10162, 32}, {10121, 10151, 23}, {10122, 10152, 24}, {10123, 10153, 25},
            {10147, 10167, 26}, {10127, 10157, 27}, {10138, 10168, 38}, {10133, 10163, 33}, {10134, 10164, 34},
            {10148, 10171, 28}, {10143, 10144, 39}, {10129, 10159, 29}, {10135, 10165, 35}, {10130, 10160, 30},
            {10169, 0, 40}};
}

QString DonaPrefixPeriode(int parAmpladaMonitor, bool parOpcioCompacta, tPeriode parPeriode)
{
    // The narrow case is tested first, so at 1024 pixels the period makes no difference; at 1025
    // without the compact option it decides between six and seven blanks.
    if (parAmpladaMonitor <= 1024 || parOpcioCompacta)
        return QString(3, u' ');
    return QString(parPeriode == peAutomatic ? 6 : 7, u' ');
}

bool PeriodeSeguentActiu(tPeriode parPeriode, const QString& parNumEmpresa)
{
    // Relies on the numeric order of tPeriode: from peMes11 there is still one step forward, and
    // beyond it none. A company number made only of blanks counts as no company.
    return int(parPeriode) <= int(peMes11) && !parNumEmpresa.trimmed().isEmpty();
}

bool PeriodeAnteriorActiu(tPeriode parPeriode, const QString& parNumEmpresa)
{
    return int(parPeriode) > 0 && !parNumEmpresa.trimmed().isEmpty();
}

// First records what has to be created or restored, then finds the edition's executable, and last
// decides between starting it and refusing. A result has either TancaFinestra set with a path to
// start, or TancaEmpresa set with the missing path in EdicioNoDisponible.
tTXCanviEdicio ResolCanviEdicio(int parAny, qintptr parEmpresa, const tTXServeisEdicio& parServeis)
{
    tTXCanviEdicio canvi;
    // Raised before any use, so a request for 2014 looks for the 2016 edition and also creates the
    // exercise in 2016.
    const int any = std::max(parAny, cPrimeraEdicio);
    if (parEmpresa == -2) {
        canvi.TancaEmpresa = true;
        // A year without a company number is how DonaArgumentsEdicio recognises a restore. With -1
        // neither is set, and the edition starts with nothing to create.
        canvi.AnyExerciciACrear = any;
    } else if (parEmpresa != -1) {
        canvi.AnyExerciciACrear = any;
        canvi.NumExerciciACrear = QString::number(parEmpresa);
    }
    canvi.ExeAArrancar = DonaEdicioExercici(parServeis.Programa, any).Executable;
    // Undoes the creation data recorded above. The path has to be copied to EdicioNoDisponible
    // before it is cleared, or the caller could not tell which edition is missing.
    const auto refusa = [&canvi] {
        canvi.TancaEmpresa = true;
        canvi.AnyExerciciACrear = 0;
        canvi.NumExerciciACrear.clear();
        // Left set, the next normal close would try to start the missing edition.
        canvi.EdicioNoDisponible = canvi.ExeAArrancar;
        canvi.ExeAArrancar.clear();
    };
    if (parServeis.Existeix && parServeis.Existeix(canvi.ExeAArrancar)) {
        // An executable that is found is enough: neither the 2040 limit nor the module check is
        // applied to it.
        canvi.TancaFinestra = true;
    } else if (parServeis.EsProgramaHistoric) {
        // A historic program falls back to the program in the main folder, without checking that
        // it exists. This branch comes before the year limit, so a switch from a historic program
        // is not refused.
        canvi.ExeAArrancar = winpaths::toLocal(QStringLiteral("C:\\ZLINE72\\") + parServeis.Programa);
        canvi.TancaFinestra = true;
    } else if (any > cDarreraEdicio) {
        refusa();
    } else if (parServeis.ModulInstal_lat && parServeis.ModulInstal_lat(any - 2010)) {
        // The executable was not found, but its module check passed; for 2018 the module number is
        // 8.
        canvi.TancaFinestra = true;
    } else {
        // Also reached when no module check is set, which counts as a missing module.
        refusa();
    }
    return canvi;
}

bool ArgumentNoPassaAEdicio(const QString& parArgument)
{
    const QString a = parArgument.toUpper();
    // The log-in reads both spellings of the password switch, and "-p" carries the database
    // server's password: none of them reaches another program's command line.
    return a.startsWith(QLatin1String("/PSW:")) || a.startsWith(QLatin1String("/PSW="))
           || parArgument.startsWith(QLatin1String("-p")) || parArgument.size() <= 1
           || a == QLatin1String("/TRANSFORMAR1") || a.startsWith(QLatin1String("/CREAREJERCICIO:"))
           || a.startsWith(QLatin1String("/RECUPERARCOPIA:"));
}

QStringList DonaArgumentsEdicio(const tTXCanviEdicio& parCanvi, const tTXEstatTancament& parEstat)
{
    // The user goes first and without a switch, ahead of the other arguments.
    QStringList arguments{parEstat.Usuari};
    if (parEstat.SegonaPantalla)
        arguments << QStringLiteral("/PANTALLA2");
    arguments << QStringLiteral("/LEFT:%1").arg(parEstat.Left) << QStringLiteral("/TOP:%1").arg(parEstat.Top)
              << QStringLiteral("/CLIENTWIDTH:%1").arg(parEstat.ClientWidth)
              << QStringLiteral("/CLIENTHEIGHT:%1").arg(parEstat.ClientHeight);
    if (parEstat.AjudaAcoblada)
        arguments << QStringLiteral("/HELPDOCKED");
    if (parEstat.Restaurada)
        arguments << QStringLiteral("/RESTAURADA");
    for (const QString& argument : parEstat.ArgumentsPropis)
        if (!ArgumentNoPassaAEdicio(argument))
            arguments << argument;
    // Company 12 in 2018 gives "/CREAREJERCICIO:2018:12"; the same year without a number gives the
    // restore argument. This run's own copies of both were dropped in the loop above, so an old
    // request is not repeated.
    if (parCanvi.AnyExerciciACrear > 0) {
        if (!parCanvi.NumExerciciACrear.isEmpty())
            arguments << QStringLiteral("/CREAREJERCICIO:%1:%2").arg(parCanvi.AnyExerciciACrear).arg(parCanvi.NumExerciciACrear);
        else
            // One argument, so the path may hold blanks.
            arguments << QStringLiteral("/RECUPERARCOPIA:") + parEstat.RutaCopia;
    }
    // Comes from the state alone, since ArgumentNoPassaAEdicio drops the switch this run was
    // started with.
    if (parEstat.Transformar1)
        arguments << QStringLiteral("/TRANSFORMAR1");
    // The active window is reopened only on a plain switch, with nothing to create, restore or
    // transform: operation 10131 then gives "/VENTANA:10131".
    if (parCanvi.AnyExerciciACrear < 1 && !parEstat.Transformar1 && parEstat.OperacioFinestraActiva != 0)
        arguments << QStringLiteral("/VENTANA:%1").arg(parEstat.OperacioFinestraActiva);
    return arguments;
}

int DonaFinestraAObrir(const QStringList& parArguments)
{
    // Nine is the length of "/VENTANA:", compared in any case. The first match decides: "/ventana:
    // 10131" gives 10131, and text that is not a number gives 0, the same as no argument.
    for (const QString& argument : parArguments)
        if (argument.left(9).toUpper() == QLatin1String("/VENTANA:"))
            return argument.mid(9, 100).trimmed().toInt();
    return 0;
}
