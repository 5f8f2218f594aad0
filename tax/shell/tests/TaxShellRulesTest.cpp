// The tax program's rights, menus, tiles, period selector and edition switch, without windows.

#include "ProgramSetup.h"
#include "TaxMainWindowRules.h"
#include "WinPaths.h"

#include <gtest/gtest.h>

namespace {

// Keeps the order in which the rights were registered, which the tests below compare.
QList<int> tags(const tM72DretsAcces& parDrets)
{
    QList<int> t;
    for (const tfM72DefinicioAcces& d : parDrets.DefinicionsAcces())
        t << d.TagID;
    return t;
}

TEST(TaxRightsTest, OperationsAreRegisteredInTheirOrderAvailableOnlyWithACompany)
{
    tM72DretsAcces drets;
    // A right that exists beforehand, to show that the tax rights are added after it and leave it
    // in first place.
    drets.DefineixAcces(1011, {AcNingun, AcTotal}, AcTotal, {aoTancada});
    InicialitzaPartConstantsDretsAccesTX(drets);
    // The forms reports, then the company reports (their four lists, the group and its user lists);
    // then the perceptions list and its group, the modules reports (the list and the sheet, then
    // their group), each model's reports and group and the annual summaries.
    const QList<int> esperats = {1011,  10306, 10101, 10102, 25460, 10031, 10105, 10032, 10033, 10034,
                                 10035, 10106, 47153, 10136, 10137, 10131, 10120, 10132, 10121, 10122,
                                 10123, 10147, 10127, 10138, 10133, 10134, 10148, 10143, 10129, 10135,
                                 10130, 10169, 10141, 10142, 10140, 10193, 10166, 28560, 28580, 10173,
                                 10186, 10188, 10190, 10187, 10191, 10070, 10161};
    // Only the start and the last five entries are compared by position; the loop below checks the
    // levels and the availability of all of them.
    EXPECT_EQ(tags(drets).mid(0, esperats.size()), esperats);
    EXPECT_EQ(tags(drets).mid(tags(drets).size() - 5), (QList<int>{10177, 10178, 10183, 10227, 10176}));
    const tM72ConjuntAccessos tres{AcNingun, AcLectura, AcTotal};
    const tM72ConjuntAccessos dos{AcNingun, AcTotal};
    for (const tfM72DefinicioAcces& d : drets.DefinicionsAcces()) {
        // This right was defined above with other levels and for a closed company, so the rules of
        // the tax rights do not apply to it.
        if (d.TagID == 1011)
            continue;
        // These four rights have no read-only level: access is either none or total.
        const bool dosNivells = d.TagID == 25460 || d.TagID == 10141 || d.TagID == 10142 || d.TagID == 10140;
        EXPECT_EQ(d.AccessosPossibles, dosNivells ? dos : tres) << d.TagID;
        EXPECT_EQ(d.AccesDefecte, AcTotal) << d.TagID;
        EXPECT_EQ(d.Disponibilitat, tM72ConjuntDisponibilitat{aoOberta}) << d.TagID;
    }
    EXPECT_EQ(drets.DonaFills(10102), QList<int>{25460});
    // A group can have children and no default one, and 0 stands for that.
    EXPECT_EQ(drets.DonaFillPredefinitDefecte(10102), 0);
    // The forms report group: its one list, also its default.
    EXPECT_EQ(drets.DonaFills(10105), QList<int>{10031});
    EXPECT_EQ(drets.DonaFillPredefinitDefecte(10105), 10031);
    // The company report group: its four lists and the user lists, the company list by default.
    EXPECT_EQ(drets.DonaFills(10106), (QList<int>{10032, 10033, 10034, 10035, 47153}));
    EXPECT_EQ(drets.DonaFillPredefinitDefecte(10106), 10032);
}

TEST(TaxRightsTest, NoRightDependsOnTheCompany)
{
    for (int tag : {10102, 10306, 99999}) {
        // Starts at a value that can be recognised, so the test also shows that the access level
        // is left untouched when the answer is false.
        tM72Acces acces = AcLectura;
        EXPECT_FALSE(DonaDretAccesDepenentEmpresaTX(tag, acces)) << tag;
        EXPECT_EQ(acces, AcLectura) << tag;
    }
}

// Separators get a "-" before their name, so they can be found in the same list as the commands
// and their position compared.
QStringList noms(const QList<tM72ItemMenu>& parItems)
{
    QStringList n;
    for (const tM72ItemMenu& i : parItems)
        n << (i.Separador ? QStringLiteral("-") + i.Nom : i.Nom);
    return n;
}

TEST(TaxMenusTest, MenusFollowTheTableWithTheirSeparators)
{
    const QList<tTXMenuPrograma> menus = DonaMenusTX();
    ASSERT_EQ(menus.size(), 5);
    EXPECT_EQ(menus[0].TagMenu, 1000);
    EXPECT_EQ(menus[0].DespresDe, 1013);
    EXPECT_EQ(noms(menus[0].Items), QStringList{"DefinirOperacionesC"});
    EXPECT_EQ(noms(menus[1].Items), (QStringList{"FormulariosC", "EmpresasC"}));
    EXPECT_EQ(noms(menus[2].Items), (QStringList{"FormulariosL", "EmpresasL"}));
    const QStringList procesos = noms(menus[3].Items);
    // Separators are checked against the item beside them, not by a fixed index: N1 and N2 come
    // right after an item, while N8, N3 and N4 come right before one.
    EXPECT_EQ(procesos.indexOf("-N1"), procesos.indexOf("CalculodeModulosP") + 1);
    EXPECT_EQ(procesos.indexOf("-N2"), procesos.indexOf("Declaracion303P") + 1);
    EXPECT_EQ(procesos.indexOf("-N8"), procesos.indexOf("SII") - 1);
    EXPECT_EQ(procesos.indexOf("-N3"), procesos.indexOf("SolicituddeNRCsP") - 1);
    EXPECT_EQ(procesos.indexOf("-N4"), procesos.indexOf("EjercicioSiguienteP") - 1);
    // The 27 entries include the five separators above, which leaves the 22 commands counted for
    // this menu in the sum at the end of the test.
    EXPECT_EQ(procesos.size(), 27);
    const QStringList informes = noms(menus[4].Items);
    EXPECT_EQ(informes.indexOf("-N5"), informes.indexOf("ModulosI") + 1);
    EXPECT_EQ(informes.indexOf("-N6"), informes.indexOf("Declaracion303I") + 1);
    EXPECT_EQ(informes.indexOf("-N7"), informes.indexOf("ResumenesAnualesI") - 1);
    const tM72ItemMenu* sii = BuscaItemMenu(menus[3].Items, 10169);
    // The search by tag returns a pointer, so it is asserted before its fields are read.
    ASSERT_NE(sii, nullptr);
    EXPECT_TRUE(sii->Visible);
    EXPECT_EQ(sii->ContextAjuda, 27200);
    const tM72ItemMenu* d184 = BuscaItemMenu(menus[3].Items, 10138);
    ASSERT_NE(d184, nullptr);
    EXPECT_EQ(d184->Caption, QStringLiteral("Declaración 184"));
    // One term for each menu, in order. Separators are not commands, so they are not counted.
    EXPECT_EQ(DonaComandesMenusTX().size(), 1 + 2 + 2 + 22 + 19);
}

TEST(TaxMenusTest, TilesAddTwentyOneCommandsAndTheFormsTileRunsTheFormsReportsWithCtrl)
{
    const tM72ArrayDeficinioIconos definicions = DonaDefinicionsIconesTX();
    ASSERT_EQ(definicions.size(), 21);
    EXPECT_EQ(definicions.first().TagAccess, 10101);
    EXPECT_EQ(definicions.first().TagAccessCTRL, 10105);
    EXPECT_EQ(definicions.first().NumeroBitmap, 20);
    EXPECT_EQ(definicions.last().TagAccess, 10169);
    // 0 means that the tile has no separate command for Ctrl.
    EXPECT_EQ(definicions.last().TagAccessCTRL, 0);
    // With the first flag set, the tile's Ctrl command 10105 runs in place of 10101; without it,
    // the tile runs its own tag.
    EXPECT_EQ(DonaComandaAExecutar(definicions, 10101, true, false), 10105);
    EXPECT_EQ(DonaComandaAExecutar(definicions, 10101, false, false), 10101);
    EXPECT_EQ(cCadenaIconesTX, QStringLiteral("012136222324252620"));
}

TEST(TaxPeriodTest, PrefixAndButtons)
{
    // The prefix is three blanks with 1024, and also with 1280 when the flag is set. With 1280 and
    // no flag it depends on the period: six blanks for peAutomatic and seven for peMes03.
    EXPECT_EQ(DonaPrefixPeriode(1024, false, peAnual), QStringLiteral("   "));
    EXPECT_EQ(DonaPrefixPeriode(1280, true, peAnual), QStringLiteral("   "));
    EXPECT_EQ(DonaPrefixPeriode(1280, false, peAutomatic), QString(6, u' '));
    EXPECT_EQ(DonaPrefixPeriode(1280, false, peMes03), QString(7, u' '));
    // The ends of the range turn a button off: there is no next period after peMes12 and none
    // before peAutomatic.
    EXPECT_FALSE(PeriodeSeguentActiu(peMes12, QStringLiteral("0001")));
    EXPECT_TRUE(PeriodeSeguentActiu(peMes11, QStringLiteral("0001")));
    EXPECT_FALSE(PeriodeAnteriorActiu(peAutomatic, QStringLiteral("0001")));
    EXPECT_TRUE(PeriodeAnteriorActiu(peAnual, QStringLiteral("0001")));
    // A blank or null code turns the buttons off: peAnual has a previous period with "0001" but
    // not with an empty string.
    EXPECT_FALSE(PeriodeSeguentActiu(peAnual, QStringLiteral("  ")));
    EXPECT_FALSE(PeriodeAnteriorActiu(peAnual, QString()));
}

// Builds the services without touching the disk: an edition exists if its path is in the list
// given, and the lambda keeps its own copy of that list.
tTXServeisEdicio serveis(QStringList parInstal_lats, bool parModul = false, bool parHistoric = false)
{
    tTXServeisEdicio s;
    s.Programa = QStringLiteral("TAXORA7");
    s.EsProgramaHistoric = parHistoric;
    s.Existeix = [parInstal_lats](const QString& parExe) { return parInstal_lats.contains(parExe); };
    // When no module is asked for, the callback stays unset, and the cases below expect that to
    // count as not installed. When it is set, it answers yes to module 9 alone.
    if (parModul)
        s.ModulInstal_lat = [](int parModul) { return parModul == 9; };
    return s;
}

QString edicio(const char* parNom)
{
    // The expected paths go through the same conversion to local form, so they can be compared as
    // plain strings.
    return winpaths::toLocal(QStringLiteral("C:\\ZLINE72\\") + QString::fromLatin1(parNom));
}

TEST(TaxEditionSwitchTest, TheYearChoosesTheEditionOrRefusesTheSwitch)
{
    // Years before the first edition are read as its year.
    tTXCanviEdicio c = ResolCanviEdicio(2010, -1, serveis({edicio("TAXORA72016")}));
    // 2010 is read as 2016, and the edition's name is the program name followed by that year:
    // "TAXORA7" + "2016". With -1 there is no year to create, so the field stays 0.
    EXPECT_EQ(c.ExeAArrancar, edicio("TAXORA72016"));
    EXPECT_TRUE(c.TancaFinestra);
    EXPECT_EQ(c.AnyExerciciACrear, 0);
    // Beyond 2040 nothing starts and the company closes.
    c = ResolCanviEdicio(2041, 3, serveis({}));
    EXPECT_TRUE(c.ExeAArrancar.isEmpty());
    // A refusal leaves the window open but closes the company. The number 3 that was asked for is
    // dropped, and the path of the edition that was needed is kept in EdicioNoDisponible.
    EXPECT_FALSE(c.TancaFinestra);
    EXPECT_TRUE(c.TancaEmpresa);
    EXPECT_EQ(c.AnyExerciciACrear, 0);
    EXPECT_TRUE(c.NumExerciciACrear.isEmpty());
    EXPECT_EQ(c.EdicioNoDisponible, edicio("TAXORA72041"));
    // A missing edition whose module is not installed is refused the same way.
    c = ResolCanviEdicio(2019, 12, serveis({}));
    // No edition exists in the list and the module callback is unset, so both ways to go on are
    // closed.
    EXPECT_TRUE(c.ExeAArrancar.isEmpty());
    EXPECT_TRUE(c.TancaEmpresa);
    // With its module installed, the switch goes on.
    c = ResolCanviEdicio(2019, 12, serveis({}, true));
    EXPECT_TRUE(c.TancaFinestra);
    // The year and the number asked for, 12, are carried over for the next run to create; the
    // number travels as text.
    EXPECT_EQ(c.AnyExerciciACrear, 2019);
    EXPECT_EQ(c.NumExerciciACrear, QStringLiteral("12"));
    // A prior-year edition falls back to the current one.
    c = ResolCanviEdicio(2019, -1, serveis({}, false, true));
    // The name carries no year here: the historic program goes back to plain "TAXORA7", even
    // though the list of existing editions is empty.
    EXPECT_EQ(c.ExeAArrancar, edicio("TAXORA7"));
    EXPECT_TRUE(c.TancaFinestra);
    // A restore closes the company and keeps the year.
    c = ResolCanviEdicio(2017, -2, serveis({edicio("TAXORA72017")}));
    // -2 marks a restore. Unlike -1, it keeps the year in AnyExerciciACrear, but there is no
    // number to go with it.
    EXPECT_TRUE(c.TancaEmpresa);
    EXPECT_EQ(c.AnyExerciciACrear, 2017);
    EXPECT_TRUE(c.NumExerciciACrear.isEmpty());
}

TEST(TaxEditionSwitchTest, TheNextEditionGetsNoPasswordAndNoOneTimeSwitchOfThisRun)
{
    tTXCanviEdicio c;
    c.AnyExerciciACrear = 2019;
    c.NumExerciciACrear = QStringLiteral("12");
    tTXEstatTancament e;
    e.Usuari = QStringLiteral("ANA");
    e.Left = 10;
    e.Top = 20;
    e.ClientWidth = 1000;
    e.ClientHeight = 700;
    e.Restaurada = true;
    // Of this run's own arguments only "/SERVIDOR:local" may pass. The password forms are dropped
    // in either case and with ":" or "=", and so are the one-time switches and the bare word "x".
    e.ArgumentsPropis = {QStringLiteral("/PSW:secreta"), QStringLiteral("/psw=secreta"), QStringLiteral("x"),
                         QStringLiteral("/transformar1"), QStringLiteral("/CREAREJERCICIO:2019:12"),
                         QStringLiteral("/RECUPERARCOPIA:/tmp/c.zip"), QStringLiteral("-pclaveservidor"),
                         QStringLiteral("/SERVIDOR:local")};
    // An active window is set on purpose: with a year to create, the result below must not contain
    // a "/VENTANA:" switch.
    e.OperacioFinestraActiva = 10131;
    // The whole list is compared because order counts too: the user comes first, then the window
    // position and size, then the argument kept, and the year to create at the end.
    EXPECT_EQ(DonaArgumentsEdicio(c, e),
              (QStringList{"ANA", "/LEFT:10", "/TOP:20", "/CLIENTWIDTH:1000", "/CLIENTHEIGHT:700", "/RESTAURADA",
                           "/SERVIDOR:local", "/CREAREJERCICIO:2019:12"}));
    // A plain switch reopens the active window.
    c = tTXCanviEdicio();
    // The state is reused, so the user, the position and the active window carry over. With c
    // reset there is no year to create, and "/VENTANA:10131" appears.
    e.SegonaPantalla = true;
    e.AjudaAcoblada = true;
    e.Restaurada = false;
    e.ArgumentsPropis.clear();
    EXPECT_EQ(DonaArgumentsEdicio(c, e), (QStringList{"ANA", "/PANTALLA2", "/LEFT:10", "/TOP:20", "/CLIENTWIDTH:1000",
                                                      "/CLIENTHEIGHT:700", "/HELPDOCKED", "/VENTANA:10131"}));
    // A restore: the switch and its path with blanks are one argument, and no window reopens.
    c.AnyExerciciACrear = 2017;
    // The year alone, with no number, together with a path to the copy is what makes this a
    // restore.
    e.SegonaPantalla = false;
    e.AjudaAcoblada = false;
    e.RutaCopia = QStringLiteral("/home/ana/Copias de seguridad/0001.zip");
    e.Transformar1 = true;
    const QStringList restaura = DonaArgumentsEdicio(c, e);
    // The path has blanks and stays inside one list element, with no quotes added around it.
    EXPECT_TRUE(restaura.contains(QStringLiteral("/RECUPERARCOPIA:/home/ana/Copias de seguridad/0001.zip")));
    // The flag adds this switch at the end, although the same switch is dropped when it comes from
    // this run's own arguments.
    EXPECT_EQ(restaura.last(), QStringLiteral("/TRANSFORMAR1"));
    for (const QString& a : restaura)
        EXPECT_FALSE(a.startsWith(QLatin1String("/VENTANA:"))) << a.toStdString();
}

TEST(TaxEditionSwitchTest, TheWindowToOpenComesFromTheFirstVentanaSwitch)
{
    // The switch is recognised in lower case too, arguments that are not switches are skipped, and
    // the first match wins over the later 10131.
    EXPECT_EQ(DonaFinestraAObrir({QStringLiteral("ANA"), QStringLiteral("/ventana:10101"), QStringLiteral("/VENTANA:10131")}),
              10101);
    // A value that is not a number gives 0, the same answer as having no switch, so 0 means that
    // there is no window to open.
    EXPECT_EQ(DonaFinestraAObrir({QStringLiteral("/VENTANA:x")}), 0);
    EXPECT_EQ(DonaFinestraAObrir({}), 0);
}

}  // namespace
