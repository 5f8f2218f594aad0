// The users' own lists of the report groups and the captions of the framework's windows, each
// through Taxora7's own start-up in this process (offscreen, 1024x768), on embedded Firebird
// or, with TAXORA7_PROVA_MOTOR=mysql, on the private MariaDB server: the programmable lists'
// masters the installation ships, a new list of the companies made and run from the reports
// window, the common tables' field captions in the users'
// grids, the column configuration's caption and the maintenance tabs in Catalan.

#include "ProgramTestSupport.h"

#include "DBGrid.h"
#include "DbConnection.h"
#include "DocumentStorage.h"
#include "Llistats.Generador.Principal.h"
#include "Llistats.Motor.Rtf.h"
#include "Llistats.Motor.Canvas.h"
#include "Llistats.Motor.Document.h"
#include "Llistats.Motor.Informe.h"
#include "Llistats.Preview.h"
#include "M72.BD.h"
#include "M72.Controls.Idioma.h"
#include "M72.Defs.FuncionsSistema.h"
#include "M72.DretsAccesUsuari.h"
#include "M72.Finestres.Busca.h"
#include "M72.Finestres.ConfiguraColumnes.h"
#include "M72.Finestres.Error.h"
#include "M72.Finestres.Llistats.h"
#include "M72.Finestres.Main.h"
#include "M72.FinestresDef.LlistaProgUsuari.h"
#include "M72.GLOB.h"
#include "M72.MantUsuari.h"
#include "M72.TrarF.h"
#include "M72.DialegDef.Controls.h"
#include "MessageBox.h"
#include "ReportsWindowRules.h"
#include "StringGrid.h"
#include "TaxMainWindow.h"
#include "TypedEdit.h"

#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QPointer>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QTextEdit>
#include <QTimer>

#include <gtest/gtest.h>

using namespace programtest;

namespace {

// Every error window that shows while it lives is counted, grabbed and closed.
class ObservaErrors : public QObject {
public:
    ObservaErrors() { qApp->installEventFilter(this); }
    ~ObservaErrors() override { qApp->removeEventFilter(this); }
    QStringList Textos;

protected:
    bool eventFilter(QObject* parObjecte, QEvent* parEvent) override
    {
        if (parEvent->type() == QEvent::Show)
            if (auto* finestra = qobject_cast<TM72FinestraError*>(parObjecte)) {
                QStringList textos;
                for (const QTextEdit* text : finestra->findChildren<QTextEdit*>())
                    textos << text->toPlainText();
                Textos << textos.join(u'\n');
                CapturaFinestra(finestra, QStringLiteral("Taxora7_ListadosUsuario_Error"));
                QPointer<TM72FinestraError> viva(finestra);
                QTimer::singleShot(0, finestra, [viva] {
                    if (viva)
                        viva->close();
                });
            }
        return false;
    }
};

// The texts a recorded preview page draws, in order.
QStringList TextosPagina(const tM72Metafile& parPagina)
{
    QStringList textos;
    for (const tLLDrawRecord& registre : parPagina.Registres)
        if (registre.Type == tLLDrawRecord::Text || registre.Type == tLLDrawRecord::RotatedText)
            textos << registre.Texte;
    return textos;
}

// Sets the program's texts to a language while it lives, and back to Spanish after.
class IdiomaPrograma {
public:
    explicit IdiomaPrograma(int parIdioma)
    {
        Obert = Glob().Idioma->ObraLlibreria(Glob().Programa2B(), false, parIdioma, QString());
    }
    ~IdiomaPrograma() { Glob().Idioma->ObraLlibreria(Glob().Programa2B(), false, 1, QString()); }
    bool Obert = false;
};

class ListsAndCaptionsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_NE(Programa(), nullptr) << "the start-up did not complete";
        ASSERT_NO_FATAL_FAILURE(ObreEmpresaIPrincipal(QStringLiteral("0003")));
    }
    tM72DadesDeThread& Context() { return *Glob().ThreadPrincipal; }
    DbConnection& Empresa() { return Context().GetConnexioEmpresa(); }
    DbConnection& Documents() { return *Context().ConnexioComuLlistats(); }

    // "Listados" > "Empresas": the reports window on the companies' group.
    TM72LLISTF* ObreLlistatsEmpreses()
    {
        QAction* accio = Principal()->AccioMenu(10106);
        if (!accio || !accio->isEnabled())
            return nullptr;
        accio->trigger();
        QCoreApplication::processEvents();
        if (TM72LLISTF* finestra = FinestraLlistats()) {
            finestra->activateWindow();
            QCoreApplication::processEvents();
        }
        return FinestraLlistats();
    }
    // The reports window with the user grid's own row of the group selected, of that icon ("0"
    // lists, "1" RTF texts); it must read the group's text parTitol. None when it is not there.
    TM72LLISTF* ObreFilaGrup(const QString& parIcona, int parTitol)
    {
        TM72LLISTF* finestra = ObreLlistatsEmpreses();
        if (!finestra)
            return nullptr;
        tM72StringGrid* reixa = finestra->ReixaLProg;
        for (int i = 0; i < reixa->RowCount(); ++i)
            if (reixa->Cells(0, i) == parIcona && reixa->Cells(3, i) == QLatin1String("1")) {
                EXPECT_EQ(reixa->Cells(1, i), TextDe(QStringLiteral("TXLANG01"), parTitol));
                finestra->ActivaReixa(reixa, i);
                finestra->RefrescaBotonsSegonsPosicio();
                return reixa->Row() == i ? finestra : nullptr;
            }
        return nullptr;
    }
    int Documents(const QString& parGrup, const QString& parNom = QString())
    {
        auto q = Documents().Open(QStringLiteral("SELECT COUNT(*) FROM DOCUMENTOS WHERE D_GRUPO=:G")
                                      + (parNom.isNull() ? QString() : QStringLiteral(" AND D_NOMBRE=:N")),
                                  DbParams({{QStringLiteral("G"), parGrup}, {QStringLiteral("N"), parNom}}));
        return q->Next() ? q->Value(0).toInt() : -1;
    }
    // "Crear/Borrar Usuarios" from its menu item.
    TM72MantUsuariMFF* ObreUsuaris()
    {
        Tanca(M72MantUsuariMFF.data());
        QAction* accio = Principal()->AccioMenu(1011);
        if (!accio || !accio->isEnabled())
            return nullptr;
        accio->trigger();
        QCoreApplication::processEvents();
        if (M72MantUsuariMFF) {
            M72MantUsuariMFF->activateWindow();
            QCoreApplication::processEvents();
        }
        return M72MantUsuariMFF.data();
    }
    // A click on the window's tab of that page, as the user changes tabs.
    static void ClicaPestanya(tM72MantMDIF* parFinestra, QWidget* parPagina)
    {
        QTabBar* barra = parFinestra->PageControl->tabBar();
        QTest::mouseClick(barra, Qt::LeftButton, {}, barra->tabRect(parFinestra->PageControl->indexOf(parPagina)).center());
        QCoreApplication::processEvents();
    }
    static void Tanca(QWidget* parFinestra)
    {
        if (!parFinestra)
            return;
        parFinestra->close();
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
};

// ---- The users' own lists of the report groups

// Every report group the program's menus open offers its users' lists from a master of the
// installation's archive: each is there, loads, and reads its rows through the questions of the
// list's condition. The RTF texts are the exception the reports window explains.
TEST_F(ListsAndCaptionsTest, EveryReportGroupsProgrammableListMasterShipsAndLoads)
{
    QList<int> tags;
    for (const QAction* accio : Principal()->findChildren<QAction*>()) {
        const int tag = accio->property(tM72Idioma::PropietatTag).toInt();
        if (tag > 0 && GrupLlistesRegistrat(tag) && !tags.contains(tag))
            tags << tag;
    }
    ASSERT_TRUE(tags.contains(10106)) << "the companies' reports are not on the menus";
    QStringList masters;
    QStringList textosRtf;
    for (int tag : tags) {
        ASSERT_TRUE(ObreGrupLlistesRegistrat(tag)) << tag;
        const tM72LlistDEFF* grup = FinestraLlistats()->Grup();
        ASSERT_NE(grup, nullptr) << tag;
        for (const tM72DefLlistaUsuari& llista : grup->DefineixArrayLlistesUsuari()) {
            const QString icona = llista.EsRTFenllocInforme ? QStringLiteral("1") : QStringLiteral("0");
            const QString nom = GrupDocumentUsuari(Glob().Programa2(), TipusFilaUsuari(false, icona), llista.GrupLlistes);
            (FilaUsuariDisponible(icona) ? masters : textosRtf) << nom;
        }
        for (const tM72DefGraficsUsuari& grafic : grup->DefineixArrayGraficsUsuari())
            masters << GrupDocumentUsuari(Glob().Programa2(), u'G', grafic.GrupGrafics);
    }
    delete FinestraLlistats();
    QCoreApplication::processEvents();
    EXPECT_TRUE(masters.contains(QStringLiteral("TX_PROG_LEMP"))) << masters.join(u' ').toStdString();
    EXPECT_TRUE(masters.contains(QStringLiteral("TX_PROG_TEMP"))) << masters.join(u' ').toStdString();
    EXPECT_TRUE(textosRtf.isEmpty()) << textosRtf.join(u' ').toStdString();
    for (const QString& nom : masters) {
        SCOPED_TRACE(nom.toStdString());
        QByteArray text;
        try {
            text = Glob().DonaStreamLlistatMaster(nom)->readAll();
        } catch (const EM72Error& error) {
            ADD_FAILURE() << error.Missatge().toStdString();
            continue;
        }
        tLLDocument document;
        QString error;
        ASSERT_TRUE(CarregaDocumentDefinicio(document, text, nullptr, true, &error)) << error.toStdString();
        ASSERT_FALSE(document.PartsDocument().isEmpty());
        const auto* merge = dynamic_cast<const tLLFusionRTF*>(document.PartsDocument().first());
        const QString sql = merge ? merge->SQL : document.Parts().isEmpty() ? QString() : document.Parts().first()->SQL;
        EXPECT_TRUE(sql.contains(QLatin1String("[Expresion_Preguntas]")))
            << "the list's condition would select nothing";
        QString taules;
        QString condicio;
        DadesConsultaDocumentUsuari(text, taules, condicio);
        EXPECT_FALSE(taules.isEmpty()) << "the condition's questions would know no table";
        for (const QString& taula : taules.split(u'$'))
            EXPECT_GE(Context().QuinaTaulaEs(taula), 0) << taula.toStdString();
    }
}

// "Listados" > "Empresas", a new user list from the companies' own row: its properties are asked
// and stored with the master's layout and the condition given, the list is left selected with
// the questions of its condition, and it runs to the preview with the companies asked for.
TEST_F(ListsAndCaptionsTest, ANewCompaniesUserListIsStoredAndRunsAskingItsCondition)
{
    const QString grup = QStringLiteral("TX_PROG_LEMP");
    const QString nom = QStringLiteral("Empresas 600");
    Documents().ExecSQL(QStringLiteral("DELETE FROM DOCUMENTOS WHERE D_GRUPO=:G"), DbParams({{QStringLiteral("G"), grup}}));
    Empresa().ExecSQL(QStringLiteral("DELETE FROM TXEMP WHERE E_NUMERO IN (601, 602, 650)"));
    Empresa().ExecSQL(QStringLiteral("INSERT INTO TXEMP (E_NUMERO, E_NOMBRE) VALUES (601, 'ASESORIA PRIMERA SL')"));
    Empresa().ExecSQL(QStringLiteral("INSERT INTO TXEMP (E_NUMERO, E_NOMBRE) VALUES (602, 'ASESORIA SEGUNDA SL')"));
    Empresa().ExecSQL(QStringLiteral("INSERT INTO TXEMP (E_NUMERO, E_NOMBRE) VALUES (650, 'FUERA DEL INTERVALO SA')"));
    ObservaErrors errors;

    TM72LLISTF* llistats = ObreFilaGrup(QStringLiteral("0"), 47151);
    ASSERT_NE(llistats, nullptr);
    ASSERT_TRUE(llistats->BotoINS->isEnabled());

    RespostaModal<TM72TRARF> propietats([&](TM72TRARF* parFinestra) {
        auto* nomLlista = parFinestra->findChild<QLineEdit*>(QStringLiteral("Nombre"));
        auto* condicio = parFinestra->findChild<QLineEdit*>(QStringLiteral("PreguntaCondic"));
        if (!nomLlista || !condicio) {
            ADD_FAILURE() << "the properties dialog has no name or no condition";
            parFinestra->BotoESC->click();
            return;
        }
        nomLlista->setText(nom);
        condicio->setText(QStringLiteral("E_NUMERO??"));
        CapturaFinestra(parFinestra, QStringLiteral("Taxora7_ListadoUsuario_Propiedades"));
        parFinestra->BotoINT->click();
    });
    // Stored, the new list opens in the designer, on its report; accepted as it stands.
    bool ambInforme = false;
    RespostaModal<tLLGeneradorF> generador([&](tLLGeneradorF* g) {
        ambInforme = g->InformeMostrat != nullptr;
        g->BotoINT->click();
    });
    llistats->BotoINS->click();
    QCoreApplication::processEvents();
    ASSERT_TRUE(propietats.Respost()) << "the properties of the new list were not asked";
    ASSERT_TRUE(generador.Respost()) << "the new list did not open in the designer";
    EXPECT_TRUE(ambInforme) << "the designer shows no report of the new list";
    EXPECT_TRUE(errors.Textos.isEmpty()) << errors.Textos.join(u'\n').toStdString();

    // Stored with the master's layout and the condition given.
    auto q = Documents().Open(QStringLiteral("SELECT D_DOCUMENTO FROM DOCUMENTOS WHERE D_GRUPO=:G AND D_NOMBRE=:N"),
                              DbParams({{QStringLiteral("G"), grup}, {QStringLiteral("N"), nom}}));
    ASSERT_TRUE(q->Next()) << "the new list was not stored";
    const QByteArray guardat = q->Value(0).toString().toUtf8();
    q.reset();
    QString taules;
    QString condicio;
    DadesConsultaDocumentUsuari(guardat, taules, condicio);
    EXPECT_EQ(condicio, QStringLiteral("E_NUMERO??"));
    EXPECT_EQ(taules, QStringLiteral("TXEMP"));

    // Selected, with the questions of its condition: from and to the company number.
    ASSERT_EQ(llistats->DonaReixaActiva(), llistats->ReixaLProg);
    EXPECT_EQ(llistats->ReixaLProg->Cells(1, llistats->ReixaLProg->Row()), nom);
    llistats->activateWindow();
    QCoreApplication::processEvents();
    auto* desde = llistats->FinestraOpcions->findChild<QLineEdit*>(QStringLiteral("_PREGUSU1_"));
    auto* fins = llistats->FinestraOpcions->findChild<QLineEdit*>(QStringLiteral("_PREGUSU2_"));
    ASSERT_NE(desde, nullptr) << "the condition asks nothing";
    ASSERT_NE(fins, nullptr);
    for (const auto& [edit, valor] : {std::pair{desde, "601"}, std::pair{fins, "602"}}) {
        edit->setFocus();
        QCoreApplication::processEvents();
        QTest::keyClicks(edit, QLatin1String(valor));
    }
    CapturaFinestra(llistats, QStringLiteral("Taxora7_ListadoUsuario_Nuevo"));

    // Run to the preview: the companies asked for, under the list's name.
    QStringList textos;
    RespostaModal<TLLPreviewF> preview([&](TLLPreviewF* parPreview) {
        textos = TextosPagina(parPreview->Meta);
        CapturaFinestra(parPreview, QStringLiteral("Taxora7_ListadoUsuario_Preview"));
        parPreview->Cancelar->click();
    });
    llistats->BotoINT->setFocus();
    QCoreApplication::processEvents();
    llistats->BotoINT->click();
    QCoreApplication::processEvents();
    ASSERT_TRUE(preview.Respost()) << "the list did not reach the preview";
    EXPECT_TRUE(errors.Textos.isEmpty()) << errors.Textos.join(u'\n').toStdString();
    const QString pagina = textos.join(u'\n');
    EXPECT_TRUE(textos.contains(nom)) << pagina.toStdString();
    EXPECT_TRUE(pagina.contains(QStringLiteral("ASESORIA PRIMERA SL"))) << pagina.toStdString();
    EXPECT_TRUE(pagina.contains(QStringLiteral("ASESORIA SEGUNDA SL"))) << pagina.toStdString();
    EXPECT_FALSE(pagina.contains(QStringLiteral("FUERA DEL INTERVALO SA"))) << pagina.toStdString();

    delete llistats;
    QCoreApplication::processEvents();
    Documents().ExecSQL(QStringLiteral("DELETE FROM DOCUMENTOS WHERE D_GRUPO=:G"), DbParams({{QStringLiteral("G"), grup}}));
    Empresa().ExecSQL(QStringLiteral("DELETE FROM TXEMP WHERE E_NUMERO IN (601, 602, 650)"));
}

// ---- Captions of the common tables

// Every common table that a window can show in a grid has, in Spanish and in Catalan, its title
// and one caption for each of its fields.
TEST_F(ListsAndCaptionsTest, TheCommonTablesHaveTheirTitleAndFieldCaptionsInBothLanguages)
{
    int taules = 0;
    for (const tM72DefTaula& def : Context().Taules) {
        if (def.TipusBaseDades == tM72BD_Empresa || def.TipusBaseDades == tM72BD_Temporal || def.TitolFitxeriCamps == 0
            || def.NoVisibleAConstructorExpressions || !def.DefCamps)
            continue;
        ++taules;
        const tM72DefinicioCamps& camps = *def.DefCamps;
        const int propis = camps.PotTenirCampsExtra && camps.NumCampsNoExtra > 0 ? camps.NumCampsNoExtra : camps.Count();
        for (const char* idioma : {"TXLANG01", "TXLANG02"}) {
            SCOPED_TRACE(def.Nom.toStdString() + " " + idioma);
            EXPECT_FALSE(TextDe(QLatin1String(idioma), def.TitolFitxeriCamps).isEmpty()) << "no title";
            for (int i = 0; i < propis; ++i)
                EXPECT_FALSE(TextDe(QLatin1String(idioma), def.TitolFitxeriCamps + i + 1).isEmpty())
                    << camps.Items(i)->NomCamp.toStdString();
        }
    }
    EXPECT_GE(taules, 9);
}

// "Crear/Borrar Usuarios": the global-edit grid, the search window and the column configuration
// head each USUARIOS column with its caption; the configuration is captioned for what it does.
TEST_F(ListsAndCaptionsTest, TheUsersWindowsHeadTheirColumnsWithTheFieldCaptions)
{
    TM72MantUsuariMFF* usuaris = ObreUsuaris();
    ASSERT_NE(usuaris, nullptr);
    const tM72DefTaula& def = Context().Taules.at(Context().QuinaTaulaEs(QStringLiteral("USUARIOS")));
    // The caption of a field in the texts; a field without one fails here.
    const auto caption = [&](const QString& parCamp) {
        const QString text = TextDe(QStringLiteral("TXLANG01"), def.TitolFitxeriCamps + def.DefCamps->IndexOf(parCamp) + 1);
        EXPECT_FALSE(text.isEmpty()) << "no caption for " << parCamp.toStdString();
        return text.isEmpty() ? QStringLiteral("(sin texto)") : text;
    };

    // The search window, from the record tab's F3.
    QString titolCerca;
    QStringList capsaleresCerca;
    RespostaModal<TM72FinestraBuscar> cerca([&](TM72FinestraBuscar* parFinestra) {
        titolCerca = parFinestra->windowTitle();
        for (int c = 0; c < parFinestra->DBGrid->ColCount(); ++c)
            capsaleresCerca << parFinestra->DBGrid->TitolColumna(c);
        CapturaFinestra(parFinestra, QStringLiteral("Taxora7_Usuarios_Buscar"));
        parFinestra->BotoESC->click();
    });
    usuaris->Codi->setFocus();
    QCoreApplication::processEvents();
    ASSERT_TRUE(usuaris->BotoF3->isEnabled());
    usuaris->BotoF3->click();
    QCoreApplication::processEvents();
    ASSERT_TRUE(cerca.Respost());
    EXPECT_EQ(titolCerca, TextDe(QStringLiteral("TXLANG01"), 1801) + TextDe(QStringLiteral("TXLANG01"), 8700));
    ASSERT_FALSE(capsaleresCerca.isEmpty());
    EXPECT_TRUE(capsaleresCerca.contains(caption(QStringLiteral("U_CODIGO")))) << capsaleresCerca.join(u'|').toStdString();
    EXPECT_TRUE(capsaleresCerca.contains(caption(QStringLiteral("U_NOMBRE")))) << capsaleresCerca.join(u'|').toStdString();

    // The global-edit tab's grid.
    ClicaPestanya(usuaris, usuaris->EdGlo);
    ASSERT_EQ(usuaris->PageControl->currentWidget(), usuaris->EdGlo);
    const QStringList camps = usuaris->LListaFieldNamesEdGlo();
    ASSERT_FALSE(camps.isEmpty());
    for (int c = 0; c < camps.size(); ++c)
        EXPECT_EQ(usuaris->DBGrid->TitolColumna(c), caption(camps.at(c))) << camps.at(c).toStdString();
    CapturaFinestra(usuaris, QStringLiteral("Taxora7_Usuarios_EdicionGlobal"));

    // Its column configuration: captioned for what it does, each field described.
    QString titolConfig;
    QStringList disponibles;
    QStringList descripcions;
    RespostaModal<TM72FinestraCFGCol> config([&](TM72FinestraCFGCol* parFinestra) {
        titolConfig = parFinestra->windowTitle();
        for (int i = 0; i < parFinestra->ReixaCampsDisponibles->RowCount(); ++i) {
            disponibles << parFinestra->ReixaCampsDisponibles->Cells(0, i);
            descripcions << parFinestra->ReixaCampsDisponibles->Cells(1, i);
        }
        CapturaFinestra(parFinestra, QStringLiteral("Taxora7_Usuarios_ConfigurarColumnas"));
        parFinestra->BotoESC->click();
    });
    ASSERT_TRUE(usuaris->BotoConfig->isEnabled());
    usuaris->BotoConfig->click();
    QCoreApplication::processEvents();
    ASSERT_TRUE(config.Respost());
    EXPECT_EQ(titolConfig, TextDe(QStringLiteral("TXLANG01"), 1850));
    ASSERT_FALSE(disponibles.isEmpty());
    for (int i = 0; i < disponibles.size(); ++i)
        EXPECT_EQ(descripcions.at(i), caption(disponibles.at(i))) << disponibles.at(i).toStdString();
    Tanca(usuaris);
}

// A Catalan user: the maintenance windows' tabs and the users' columns speak Catalan.
TEST_F(ListsAndCaptionsTest, ACatalanUserReadsTheMaintenanceTabsAndColumnsInCatalan)
{
    IdiomaPrograma catala(2);
    ASSERT_TRUE(catala.Obert);
    TM72MantUsuariMFF* usuaris = ObreUsuaris();
    ASSERT_NE(usuaris, nullptr);
    QTabWidget* pestanyes = usuaris->PageControl;
    EXPECT_EQ(pestanyes->tabText(pestanyes->indexOf(usuaris->Mant)), TextDe(QStringLiteral("TXLANG02"), 189));
    EXPECT_EQ(pestanyes->tabText(pestanyes->indexOf(usuaris->EdGlo)), TextDe(QStringLiteral("TXLANG02"), 190));
    EXPECT_NE(TextDe(QStringLiteral("TXLANG02"), 190), TextDe(QStringLiteral("TXLANG01"), 190));
    ClicaPestanya(usuaris, usuaris->EdGlo);
    ASSERT_EQ(pestanyes->currentWidget(), usuaris->EdGlo);
    const tM72DefTaula& def = Context().Taules.at(Context().QuinaTaulaEs(QStringLiteral("USUARIOS")));
    const QStringList camps = usuaris->LListaFieldNamesEdGlo();
    ASSERT_FALSE(camps.isEmpty());
    for (int c = 0; c < camps.size(); ++c) {
        const QString esperat = TextDe(QStringLiteral("TXLANG02"), def.TitolFitxeriCamps + def.DefCamps->IndexOf(camps.at(c)) + 1);
        EXPECT_FALSE(esperat.isEmpty()) << camps.at(c).toStdString();
        EXPECT_EQ(usuaris->DBGrid->TitolColumna(c), esperat) << camps.at(c).toStdString();
    }
    CapturaFinestra(usuaris, QStringLiteral("Taxora7_Usuarios_EdicionGlobal_Catalan"));
    Tanca(usuaris);
}

}  // namespace

int main(int argc, char** argv)
{
    return ExecutaProves(argc, argv);
}
