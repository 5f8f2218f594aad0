/*
 * Drives the real search window with simulated keys and clicks over small tables, running every
 * test once per engine in TAXORA_ENGINES. A test that opens the window first registers a callback
 * with ResponModal and then calls MostraFinestra, which returns once the callback has ended the
 * window with a key. The callback copies what it sees into locals, and the expectations are
 * checked after the modal call. The window points at a definitions list owned by the fixture or
 * the context, so changes made there before opening decide what it shows. Results such as
 * ValorResultat are read before TancaFinestra. Process-wide switches and hooks that a test alters
 * are put back by small local guards.
 */
#include "../../../../database/tests/ContextFixture.h"
#include "CapturaFinestres.h"
#include "DbTransactionScope.h"
#include "M72.Defs.Configuracions.h"
#include "M72.Finestres.Busca.h"
#include "M72.Finestres.ConfiguraColumnes.h"

#include "MaintenanceLogic.h"

#include <QBuffer>
#include <QDomDocument>
#include <QImage>

#include <QApplication>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// The search window over a company table of 30 companies (12 is "DOCE, S.L.") on both engines.
class SearchWindowGui : public ContextEmpresaFixtureP {
protected:
    // Creates the tables in the company database and then describes the same fields in defs,
    // because the window works from the definitions. The two must agree in names and lengths: a
    // typed value as long as its field is compared exactly, a shorter one as a beginning.
    void PreparaEmpresa() override
    {
        DbConnection& c = context->ConnexioEmpresa();
        c.ExecSQL(QStringLiteral("CREATE TABLE TXEMP (E_NUMERO INTEGER NOT NULL PRIMARY KEY, E_NOMBRE VARCHAR(40), E_NIF VARCHAR(14))"));
        c.ExecSQL(QStringLiteral("CREATE TABLE TXDOS (D_CODIGO CHAR(2) NOT NULL PRIMARY KEY, D_NOMBRE VARCHAR(20))"));
        // The key is code and town together, so one code can stand for several towns. The deletion
        // test depends on that.
        c.ExecSQL(QStringLiteral("CREATE TABLE CODPOST (C_CODPOSTA CHAR(5) NOT NULL, C_POBLACIO VARCHAR(34) NOT NULL, "
                                 "PRIMARY KEY (C_CODPOSTA, C_POBLACIO))"));
        // The tables are created before this scope opens. Firebird cannot use a table created in a
        // transaction that is still uncommitted, and MariaDB commits implicitly at each CREATE
        // TABLE.
        DbTransactionScope t(c);
        for (const char* poblacio : {"BARCELONA", "BARCELONA CIUTAT"})
            c.ExecSQLPositional(QStringLiteral("INSERT INTO CODPOST VALUES ('08001', ?)"), {QString::fromLatin1(poblacio)});
        // Company 12 alone has a name beginning with "DO"; the other 29 begin with "EMPRESA".
        // E_NIF is not inserted and stays null in every row.
        for (int i = 1; i <= 30; ++i)
            c.ExecSQLPositional(QStringLiteral("INSERT INTO TXEMP (E_NUMERO, E_NOMBRE) VALUES (?, ?)"),
                                {i, i == 12 ? QStringLiteral("DOCE, S.L.") : QStringLiteral("EMPRESA %1").arg(i)});
        c.ExecSQLPositional(QStringLiteral("INSERT INTO TXDOS VALUES (?, ?)"), {QStringLiteral("AA"), QStringLiteral("PRIMERA")});
        t.Commit();

        tM72DefTaula& txemp = AfegeixDefTaula(defs, QStringLiteral("TXEMP"), tM72BD_Empresa, 0);
        txemp.DefCamps->Add(QStringLiteral("E_NUMERO"), tNumericPositiu, tcPrimarykey, 4, 0, d_Total, QVariant());
        txemp.DefCamps->Add(QStringLiteral("E_NOMBRE"), tCaracter, tcNormal, 40, 0, d_Total, QVariant());
        txemp.DefCamps->Add(QStringLiteral("E_NIF"), tCaracter, tcNormal, 14, 0, d_Total, QVariant());
        tM72DefTaula& txdos = AfegeixDefTaula(defs, QStringLiteral("TXDOS"), tM72BD_Empresa, 0);
        txdos.DefCamps->Add(QStringLiteral("D_CODIGO"), tCaracter, tcPrimarykey, 2, 0, d_Total, QVariant());
        txdos.DefCamps->Add(QStringLiteral("D_NOMBRE"), tCaracter, tcNormal, 20, 0, d_Total, QVariant());
        tM72DefTaula& codpost = AfegeixDefTaula(defs, QStringLiteral("CODPOST"), tM72BD_Empresa, 0);
        // Both fields carry the primary key mark, in the order in which the chosen value joins
        // them: "08001 BARCELONA CIUTAT".
        codpost.DefCamps->Add(QStringLiteral("C_CODPOSTA"), tCaracter, tcPrimarykey, 5, 0, d_Total, QVariant());
        codpost.DefCamps->Add(QStringLiteral("C_POBLACIO"), tCaracter, tcPrimarykey, 34, 0, d_Total, QVariant());
        // As the context's set-up leaves every table: two fixed columns.
        for (tM72DefTaula& d : defs)
            d.BusquedaNumColumnesFixes = 2;
    }

    // Gives the window the address of defs, not a copy, so the fixture's list must outlive it. The
    // caller ends the window with TancaFinestra, after reading the results it needs.
    TM72FinestraBuscar* Nova(const QStringList& parTaules)
    {
        TM72FinestraBuscar* f = CreaFinestraBuscar();
        f->DefTaules = &defs;
        f->Taules = parTaules;
        return f;
    }

    // Types into whatever widget has the focus, so the caller must first set the focus and let the
    // events run. Pending events are processed again after the keys, so that row counts read next
    // reflect the typing.
    static void Escriu(const QString& parText, Qt::KeyboardModifiers parMod = Qt::NoModifier)
    {
        QTest::keyClicks(QApplication::focusWidget(), parText, parMod);
        QApplication::processEvents();
    }

    // Built anew for each test, since gtest creates a fresh fixture object per run; a test may add
    // tables or change flags here without touching the others.
    tM72DefTaules defs;
};

// The same window is tried twice, so a refused opening must leave it usable. ADD_FAILURE does not
// stop the test, so the second case and the closing still run when the first call fails to throw.
TEST_P(SearchWindowGui, RefusesNoTablesAndUnknownTables)
{
    TM72FinestraBuscar* f = Nova({});
    try {
        f->MostraFinestra({}, {}, {});
        ADD_FAILURE() << "no exception";
    } catch (const EM72Error& e) {
        EXPECT_EQ(e.Missatge(), QStringLiteral("Búsqueda en 0 tablas"));
    }
    f->Taules = {QStringLiteral("X")};
    try {
        f->MostraFinestra({}, {}, {});
        ADD_FAILURE() << "no exception";
    } catch (const EM72Error& e) {
        EXPECT_EQ(e.Missatge(), QStringLiteral("Tabla desconocida : X"));
    }
    f->TancaFinestra();
}

// The two kinds of field answer typing differently. "12" in the number moves the active row and
// leaves all 30 rows listed, while "DO" in the name reduces the list to company 12.
TEST_P(SearchWindowGui, NumberPositionsNameFiltersEnterChooses)
{
    TM72FinestraBuscar* f = Nova({QStringLiteral("TXEMP")});
    // The starting values cannot be right answers, so a callback that never ran makes the
    // expectations fail instead of passing by chance.
    int files12 = -1, filesDo = -1;
    QString fila12, campActiu;
    tM72Edit* enfocat = nullptr;
    // Must be registered before MostraFinestra, which does not return while the window is open.
    // The references captured here stay valid because the locals outlive that call.
    ResponModal([&](QWidget*) {
        // Opened on the code without a value: typing starts in the name.
        enfocat = qobject_cast<tM72Edit*>(QApplication::focusWidget());
        // The edits follow the order of the shown columns: 0 is E_NUMERO and 1 is E_NOMBRE.
        f->EditsFiltre().at(0)->setFocus();
        QApplication::processEvents();
        Escriu(QStringLiteral("12"));
        files12 = f->DBGrid->Model().rowCount();
        fila12 = f->DBGrid->ObteValorDBFilaActiva(0).toString();
        CapturaFinestra(f, QStringLiteral("positioned_on_12"));
        f->EditsFiltre().at(1)->setFocus();
        QApplication::processEvents();
        Escriu(QStringLiteral("DO"));
        filesDo = f->DBGrid->Model().rowCount();
        campActiu = f->CampActiuCerca;
        CapturaFinestra(f, QStringLiteral("filtered_by_name"));
        // One row is left after the name filter, so Enter chooses company 12 without moving in the
        // grid.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    });
    EXPECT_EQ(f->MostraFinestra(QStringLiteral("E_NUMERO"), {}, {}), cBuscaTriat);
    // Compares pointers, which is why it comes before TancaFinestra: the edits belong to the
    // window.
    EXPECT_EQ(enfocat, f->EditsFiltre().at(1));
    EXPECT_EQ(files12, 30);  // positioning hides no row
    EXPECT_EQ(fila12, QStringLiteral("12"));
    EXPECT_EQ(filesDo, 1);
    EXPECT_EQ(campActiu, QStringLiteral("E_NOMBRE"));
    EXPECT_TRUE(f->EditsFiltre().at(0)->text().isEmpty());  // entering another edit emptied the first
    EXPECT_EQ(f->ValorResultat(), QStringLiteral("12"));
    EXPECT_EQ(f->ValorResultatColumna2(), QStringLiteral("DOCE, S.L."));
    f->TancaFinestra();
}

// With two tables, F3 goes from TXEMP to TXDOS and then round to TXEMP again, so the list of
// tables is a cycle and not a sequence with an end.
TEST_P(SearchWindowGui, F3CyclesTablesAndBackspaceAtTheStartLeaves)
{
    TM72FinestraBuscar* f = Nova({QStringLiteral("TXEMP"), QStringLiteral("TXDOS")});
    QStringList vistes;
    ResponModal([&](QWidget*) {
        vistes << f->TaulaActual;
        // The next table's edit of the same column takes the focus.
        f->EditsFiltre().at(0)->setFocus();
        QApplication::processEvents();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_F3);
        QApplication::processEvents();
        vistes << f->TaulaActual;
        CapturaFinestra(f, QStringLiteral("second_table"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_F3);
        QApplication::processEvents();
        vistes << f->TaulaActual;
        // Nothing is typed in the focused edit, so Backspace has no character to erase and ends
        // the search as cancelled.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backspace);
    });
    EXPECT_EQ(f->MostraFinestra({}, {}, {}), cBuscaCancelat);
    EXPECT_EQ(vistes, (QStringList{"TXEMP", "TXDOS", "TXEMP"}));
    f->TancaFinestra();
}

// TXDOS holds AA PRIMERA and AB SEGUNDA here. "PRI" in the 20 character name finds one row by its
// beginning, "A" in the 2 character code finds both, and "AB" fills the code and finds one. The
// count of two also shows that "PRI" stopped filtering once the code was entered.
TEST_P(SearchWindowGui, ExactValueOrBeginningAndTheDispatchersList)
{
    // A shorter value matches the beginning; a value as long as the field matches exactly.
    context->ConnexioEmpresa().ExecSQL(QStringLiteral("INSERT INTO TXDOS VALUES ('AB', 'SEGUNDA')"));
    TM72FinestraBuscar* f = Nova({QStringLiteral("TXDOS")});
    int exacte = -1, comenca = -1, comencaCodi = -1;
    ResponModal([&](QWidget*) {
        f->EditsFiltre().at(1)->setFocus();
        QApplication::processEvents();
        Escriu(QStringLiteral("PRI"));  // shorter than the field: begins with
        comenca = f->DBGrid->Model().rowCount();
        f->EditsFiltre().at(0)->setFocus();
        QApplication::processEvents();
        Escriu(QStringLiteral("A"));  // the CHAR(2) first column: begins with, padding and all
        comencaCodi = f->DBGrid->Model().rowCount();
        // Goes on in the same edit, which then holds "AB", the full length of the field.
        Escriu(QStringLiteral("B"));
        exacte = f->DBGrid->Model().rowCount();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    });
    EXPECT_EQ(f->MostraFinestra({}, {}, {}), cBuscaCancelat);
    EXPECT_EQ(comenca, 1);
    EXPECT_EQ(comencaCodi, 2);
    EXPECT_EQ(exacte, 1);
    f->TancaFinestra();

    // The period list of the dispatcher in the real window: twelve months, the fifth chosen.
    tM72ServeisBusca serveis;
    // The services filled in are the definitions, the focused control and the window factory. The
    // definitions are the fixture's own list, so that its size can be checked after the dispatch.
    serveis.DefTaules = &defs;
    QString escrit;
    int files = -1, filesTeclejat = -1;
    // Stands in for a focused edit: whatever the dispatcher writes into the control lands in
    // escrit.
    serveis.ControlActiu = [&] {
        tM72ControlBusca c;
        c.EsEdit = true;
        c.Escriu = [&](const QString& t) { escrit = t; };
        return c;
    };
    // The dispatcher opens the window itself, so the modal answer has to be registered while the
    // window is being made. The pointer nova is captured by value because it is a local of this
    // factory and is gone when the answer runs; the counters belong to the test and are captured
    // by reference.
    serveis.CreaFinestraBuscar = [&]() -> std::unique_ptr<tM72FinestraBuscarB> {
        TM72FinestraBuscar* nova = CreaFinestraBuscar();
        nova->DefTaules = &defs;
        ResponModal([nova, &files, &filesTeclejat](QWidget*) {
            files = nova->DBGrid->Model().rowCount();
            // The text codes of an in-memory list: typing positions, every month stays listed.
            nova->EditsFiltre().at(0)->setFocus();
            QApplication::processEvents();
            Escriu(QStringLiteral("05"));
            filesTeclejat = nova->DBGrid->Model().rowCount();
            CapturaFinestra(nova, QStringLiteral("months"));
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        });
        // Ownership passes to the dispatcher with the pointer, so the test does not call
        // TancaFinestra on this window.
        return std::unique_ptr<tM72FinestraBuscarB>(nova);
    };
    tM72Missatge m(M72MSG_Busca, 10097, 0);
    DespatxaBusqueda(m, serveis);
    EXPECT_EQ(m.Resultat(), cBuscaTriat);
    EXPECT_EQ(files, 12);
    EXPECT_EQ(filesTeclejat, 12);
    EXPECT_EQ(escrit, QStringLiteral("05"));
    EXPECT_EQ(defs.size(), 3);  // the list's definition is gone again
}

// Entering another edit empties the typed values and orders the rows by that column; entered
// with Ctrl held, the typed filters combine.
TEST_P(SearchWindowGui, AnotherEditStartsAgainCtrlCombines)
{
    // The rows are now AA PRIMERA, AB SEGUNDA and BA SEGUNDA. "A" alone gives two and "SEG" alone
    // would also give two, so a count of one can come only from both filters together, which leave
    // AB.
    for (const char* fila : {"('AB', 'SEGUNDA')", "('BA', 'SEGUNDA')"})
        context->ConnexioEmpresa().ExecSQL(QStringLiteral("INSERT INTO TXDOS VALUES ") + QLatin1String(fila));
    TM72FinestraBuscar* f = Nova({QStringLiteral("TXDOS")});
    int ambA = -1, combinades = -1, deNou = -1;
    QString codiCombinat, nomDeNou, ordre;
    ResponModal([&](QWidget*) {
        tM72Edit* codi = f->EditsFiltre().at(0);
        tM72Edit* nom = f->EditsFiltre().at(1);
        // Real clicks are used instead of setFocus, because the modifier held at the click decides
        // between starting again and combining.
        QTest::mouseClick(codi, Qt::LeftButton);
        QApplication::processEvents();
        Escriu(QStringLiteral("A"));
        ambA = f->DBGrid->Model().rowCount();
        QTest::mouseClick(nom, Qt::LeftButton, Qt::ControlModifier);
        QApplication::processEvents();
        Escriu(QStringLiteral("SEG"));
        combinades = f->DBGrid->Model().rowCount();
        codiCombinat = codi->text();
        ordre = f->DBGrid->ColumnesOrdenades();
        CapturaFinestra(f, QStringLiteral("combined_filters"));
        // Without Ctrl the code edit starts again: the name is emptied and the three rows come
        // back.
        QTest::mouseClick(codi, Qt::LeftButton);
        QApplication::processEvents();
        QApplication::processEvents();
        deNou = f->DBGrid->Model().rowCount();
        nomDeNou = nom->text();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    });
    EXPECT_EQ(f->MostraFinestra({}, {}, {}), cBuscaCancelat);
    EXPECT_EQ(ambA, 2);
    EXPECT_EQ(codiCombinat, QStringLiteral("A"));
    EXPECT_EQ(combinades, 1);
    // Column 1, counted from zero, is the name. Entering with Ctrl keeps the typed code but still
    // changes the order of the rows.
    EXPECT_EQ(ordre, QStringLiteral("1"));
    EXPECT_EQ(nomDeNou, QString());
    EXPECT_EQ(deNou, 3);
    f->TancaFinestra();
}

// The user's column document: its fields after the fixed ones, a field since dropped left out;
// a document newer than this program's is not read.
TEST_P(SearchWindowGui, ColumnDocumentAddsColumnsDropsMissingFieldsAndNewerIsIgnored)
{
    // Writes a document with a version and two configured columns, under the key "BUSCA_COLS:"
    // followed by the table name. Both passes save under the same key, so the second document
    // takes the place of the first.
    const auto grava = [&](const QString& parVersio) {
        QDomDocument d;
        InicialitzaDocumentXML(d);
        QDomElement arrel = d.createElement(QStringLiteral("cfg_busca"));
        d.appendChild(arrel);
        QDomElement versio = d.createElement(QStringLiteral("version"));
        versio.appendChild(d.createTextNode(parVersio));
        arrel.appendChild(versio);
        QDomElement columnes = d.createElement(QStringLiteral("columnas"));
        arrel.appendChild(columnes);
        // E_BORRADO is absent from the definitions and plays the dropped field; E_NIF exists and
        // should be shown.
        for (const char* camp : {"E_BORRADO", "E_NIF"}) {
            QDomElement columna = d.createElement(QStringLiteral("columna"));
            QDomElement nom = d.createElement(QStringLiteral("campo"));
            nom.appendChild(d.createTextNode(QString::fromLatin1(camp)));
            columna.appendChild(nom);
            columnes.appendChild(columna);
        }
        GravaDocumentConfiguracio(tM72tc_Si_Empresa_Usuari, QStringLiteral("BUSCA_COLS:TXEMP"), QString(), context.get(), d);
    };
    QList<QStringList> vistes;
    // The two documents differ in the version alone. "40.A" is read and adds E_NIF, whereas "40.B"
    // counts as newer and leaves just the two fixed columns.
    for (const char* versio : {"40.A", "40.B"}) {
        grava(QLatin1String(versio));
        TM72FinestraBuscar* f = Nova({QStringLiteral("TXEMP")});
        ResponModal([&](QWidget*) {
            vistes << f->CampsColumnes();
            if (vistes.size() == 1)
                CapturaFinestra(f, QStringLiteral("configured_columns"));
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        });
        EXPECT_EQ(f->MostraFinestra({}, {}, {}), cBuscaCancelat);
        f->TancaFinestra();
    }
    // Stops the test here if a callback did not run, since the lines below index both entries.
    ASSERT_EQ(vistes.size(), 2);
    EXPECT_EQ(vistes[0], (QStringList{"E_NUMERO", "E_NOMBRE", "E_NIF"}));
    EXPECT_EQ(vistes[1], (QStringList{"E_NUMERO", "E_NOMBRE"}));
    // Removes the stored columns so that they do not reach another search over TXEMP.
    EsborraDocumentConfiguracio(tM72tc_Si_Empresa_Usuari, QStringLiteral("BUSCA_COLS:TXEMP"), QString(), context.get());
}

// The configuration button opens the column window over the table with the shown columns; a
// field added there and accepted is a new column with its edit, and stays for the next search.
TEST_P(SearchWindowGui, ConfigurationButtonAddsAColumnThatStays)
{
    // The window in this test works on the context's list, which is why it has its own factory
    // instead of using Nova.
    context->Taules = defs;
    const auto nova = [&] {
        TM72FinestraBuscar* f = CreaFinestraBuscar();
        f->DefTaules = &context->Taules;
        f->Taules = {QStringLiteral("TXEMP")};
        return f;
    };
    TM72FinestraBuscar* f = nova();
    QStringList visiblesAlObrir, despres;
    bool ocultaMentre = true;
    int edits = 0;
    ResponModal([&](QWidget*) {
        // The inner answer is registered while the search window is already open and before the
        // click, because the click does not come back until the column window is closed. The class
        // name ties the answer to that window, and the cast below relies on it.
        ResponModal("TM72FinestraCFGCol", [&](QWidget* w) {
            auto* cfg = static_cast<TM72FinestraCFGCol*>(w);
            ocultaMentre = f->isVisible();
            for (const tM72CampConfiguracio& c : cfg->Logica().Visibles)
                visiblesAlObrir << c.Nom;
            // The field is looked up by name, as its position among the available ones is not
            // fixed by the test.
            int nif = -1;
            for (int i = 0; i < cfg->Logica().Disponibles.size(); ++i)
                if (cfg->Logica().Disponibles.at(i).Nom == QLatin1String("E_NIF"))
                    nif = i;
            cfg->Logica().MouCampsSeleccionats({nif}, -1);
            CapturaFinestra(cfg, QStringLiteral("column_configuration"));
            // Accepts the column window, which lets the click on the configuration button return.
            cfg->BotoINTClick();
        });
        f->BotoConfig->click();
        QApplication::processEvents();
        despres = f->CampsColumnes();
        // The list of edits can hold null entries for columns without an edit, so the pointers are
        // counted and not the size.
        edits = int(std::count_if(f->EditsFiltre().begin(), f->EditsFiltre().end(), [](tM72Edit* e) { return e; }));
        CapturaFinestra(f, QStringLiteral("after_configuration"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    });
    EXPECT_EQ(f->MostraFinestra({}, {}, {}), cBuscaCancelat);
    f->TancaFinestra();
    EXPECT_FALSE(ocultaMentre);
    // The list of visible fields ends with an entry without a name, after the two fixed columns.
    EXPECT_EQ(visiblesAlObrir, (QStringList{"E_NUMERO", "E_NOMBRE", ""}));
    EXPECT_EQ(despres, (QStringList{"E_NUMERO", "E_NOMBRE", "E_NIF"}));
    EXPECT_EQ(edits, 3);

    // The next search reads the stored document.
    TM72FinestraBuscar* g = nova();
    QStringList seguent;
    // This second window is new and receives nothing from the first, so E_NIF can reach it only
    // through what was stored.
    ResponModal([&](QWidget*) {
        seguent = g->CampsColumnes();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    });
    g->MostraFinestra({}, {}, {});
    g->TancaFinestra();
    EXPECT_EQ(seguent, (QStringList{"E_NUMERO", "E_NOMBRE", "E_NIF"}));
    // Deleted for the current user, the one for whom the accepted columns were stored.
    EsborraDocumentConfiguracio(tM72tc_Si_Empresa_Usuari, QStringLiteral("BUSCA_COLS:TXEMP"), context->LUsuari(),
                                context.get());
}

// A list the user may not configure has no configuration button.
TEST_P(SearchWindowGui, NoConfigurationButtonForAListThatIsNotConfigurable)
{
    for (tM72DefTaula& d : defs)
        if (d.Nom == QLatin1String("TXDOS"))
            d.BusquedaNoConfigurable = true;
    TM72FinestraBuscar* f = Nova({QStringLiteral("TXDOS"), QStringLiteral("TXEMP")});
    // Both start as the opposite of what is expected, so a callback that does not run is noticed.
    bool ambDos = true, ambEmp = false;
    ResponModal([&](QWidget*) {
        ambDos = f->BotoConfig->isVisible();
        // Moves on to TXEMP, showing that the button follows the current table and is not settled
        // once at opening.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_F3);
        QApplication::processEvents();
        ambEmp = f->BotoConfig->isVisible();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    });
    f->MostraFinestra({}, {}, {});
    f->TancaFinestra();
    EXPECT_FALSE(ambDos);
    EXPECT_TRUE(ambEmp);
}

// F4 on the articles lists the sections; choosing one shows the articles of that section, as
// main or further section; F4 again shows them all; Esc from the list goes back to all.
TEST_P(SearchWindowGui, F4GroupsArticlesBySection)
{
    // An article has one main section and five further ones. The section filter must look at all
    // six fields, which is what article A3 is there to prove.
    DbConnection& c = context->ConnexioEmpresa();
    c.ExecSQL(QStringLiteral("CREATE TABLE KVART (A_CODIGO VARCHAR(10) NOT NULL PRIMARY KEY, A_REF_PROV VARCHAR(10), "
                             "A_DESCRIP VARCHAR(30), A_SECCION VARCHAR(3), A_SECA1 VARCHAR(3), A_SECA2 VARCHAR(3), "
                             "A_SECA3 VARCHAR(3), A_SECA4 VARCHAR(3), A_SECA5 VARCHAR(3))"));
    c.ExecSQL(QStringLiteral("CREATE TABLE KVSEC (S_NUMERO VARCHAR(3) NOT NULL PRIMARY KEY, S_NOMBRE VARCHAR(30))"));
    {
        DbTransactionScope t(c);
        c.ExecSQL(QStringLiteral("INSERT INTO KVSEC VALUES ('100', 'BEBIDAS')"));
        c.ExecSQL(QStringLiteral("INSERT INTO KVSEC VALUES ('200', 'LIMPIEZA')"));
        // Section 200 is the main one of A2 and a further one, A_SECA3, of A3, so choosing it must
        // give two articles. A filter on A_SECCION alone would give one.
        for (const char* fila : {"('A1', '', 'AGUA', '100', '', '', '', '', '')", "('A2', '', 'LEJIA', '200', '', '', '', '', '')",
                                 "('A3', '', 'VINAGRE', '100', '', '', '200', '', '')", "('A4', '', 'ZUMO', '100', '', '', '', '', '')"})
            c.ExecSQL(QStringLiteral("INSERT INTO KVART VALUES ") + QLatin1String(fila));
        t.Commit();
    }
    tM72DefTaula& kvart = AfegeixDefTaula(defs, QStringLiteral("KVART"), tM72BD_Empresa, 0);
    kvart.DefCamps->Add(QStringLiteral("A_CODIGO"), tCaracter, tcPrimarykey, 10, 0, d_Total, QVariant());
    kvart.DefCamps->Add(QStringLiteral("A_REF_PROV"), tCaracter, tcNormal, 10, 0, d_Total, QVariant());
    kvart.DefCamps->Add(QStringLiteral("A_DESCRIP"), tCaracter, tcNormal, 30, 0, d_Total, QVariant());
    for (const char* camp : {"A_SECCION", "A_SECA1", "A_SECA2", "A_SECA3", "A_SECA4", "A_SECA5"})
        kvart.DefCamps->Add(QLatin1String(camp), tCaracter, tcNormal, 3, 0, d_Total, QVariant());
    tM72DefTaula& kvsec = AfegeixDefTaula(defs, QStringLiteral("KVSEC"), tM72BD_Empresa, 0);
    kvsec.DefCamps->Add(QStringLiteral("S_NUMERO"), tCaracter, tcPrimarykey, 3, 0, d_Total, QVariant());
    kvsec.DefCamps->Add(QStringLiteral("S_NOMBRE"), tCaracter, tcNormal, 30, 0, d_Total, QVariant());
    // PreparaEmpresa set the fixed columns before this table was added, so it is set here for the
    // sections.
    kvsec.BusquedaNumColumnesFixes = 2;

    TM72FinestraBuscar* f = Nova({QStringLiteral("KVART")});
    // The tag of the F4 button tells its two states apart: 5056 while F4 would list the sections,
    // 5055 while it would show every article again.
    const auto tag = [&] { return f->BotoF4->property(tM72Idioma::PropietatTag).toInt(); };
    const auto tecla = [](Qt::Key parTecla) {
        QTest::keyClick(QApplication::focusWidget(), parTecla);
        QApplication::processEvents();
    };
    // A snapshot of the window after a step. The steps are gathered while it is open and compared
    // once it has closed.
    struct Pas {
        QString Taula;
        int Files;
        bool F4Visible;
        int TagF4;
    };
    QList<Pas> passos;
    const auto anota = [&] { passos << Pas{f->TaulaActual, int(f->DBGrid->Model().rowCount()), f->BotoF4->isVisible(), tag()}; };
    ResponModal([&](QWidget*) {
        anota();
        tecla(Qt::Key_F4);  // the sections
        anota();
        // Esc depends on where it is pressed: in the list of sections it returns to the articles,
        // while in the articles, as at the end of this callback, it cancels the search.
        tecla(Qt::Key_Escape);  // back to every article
        anota();
        tecla(Qt::Key_F4);
        // Finds section 200 by its value and makes it the active row, so the test does not depend
        // on the order of the list.
        for (int r = 0; r < f->DBGrid->Model().rowCount(); ++r)
            if (f->DBGrid->ObteValorDBFilaActiva(0, r).toString().trimmed() == QLatin1String("200"))
                f->DBGrid->PosaRow(r);
        tecla(Qt::Key_Return);  // section 200 chosen
        anota();
        CapturaFinestra(f, QStringLiteral("articles_of_section"));
        tecla(Qt::Key_F4);  // every article again
        anota();
        tecla(Qt::Key_Escape);
    });
    EXPECT_EQ(f->MostraFinestra({}, {}, {}), cBuscaCancelat);
    f->TancaFinestra();
    ASSERT_EQ(passos.size(), 5);
    // The expected path: all four articles, the two sections with F4 hidden, all four again, the
    // two of section 200, and all four once more.
    const QList<Pas> esperats = {{"KVART", 4, true, 5056}, {"KVSEC", 2, false, 5056}, {"KVART", 4, true, 5056},
                                 {"KVART", 2, true, 5055}, {"KVART", 4, true, 5056}};
    for (int i = 0; i < esperats.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(passos[i].Taula, esperats[i].Taula);
        EXPECT_EQ(passos[i].Files, esperats[i].Files);
        EXPECT_EQ(passos[i].F4Visible, esperats[i].F4Visible);
        EXPECT_EQ(passos[i].TagF4, esperats[i].TagF4);
    }
}

// With "/DBGRIDVCL" the plain grid shows the rows: the caller's conditions and the typed name
// keep theirs, and the row chosen is read from it (the database grid is never opened).
TEST_P(SearchWindowGui, PlainGridModeFiltersAndReturnsItsOwnRow)
{
    // The switch is reached by reference and outlives the test. The guard below turns it off on
    // every way out, including the early return of a failed ASSERT.
    ModeReixaSimple() = true;
    struct Restaura {
        ~Restaura() { ModeReixaSimple() = false; }
    } restaura;
    TM72FinestraBuscar* f = Nova({QStringLiteral("TXEMP")});
    // The caller's own condition keeps companies 1 to 20. Typing "DO" is added to it, and company
    // 12 meets both.
    f->FiltresExterns << CondicioBusca(QStringLiteral("E_NUMERO"), tcf_menor_o_igual, 20, tobcf_and);
    // The plain grid keeps filtered rows in its model and hides them, so the row count would not
    // show the filter; the rows not hidden are counted instead.
    const auto visibles = [f] {
        int n = 0;
        for (int r = 0; r < f->DGrid->Query().rowCount(); ++r)
            n += f->DGrid->VCLDBGrid()->isRowHidden(r) ? 0 : 1;
        return n;
    };
    int alObrir = -1, ambDo = -1;
    bool dbGridObert = true;
    ResponModal([&](QWidget*) {
        // Without the plain grid the window is closed at once, so that the modal call can return
        // and the ASSERT after it reports the failure.
        if (!f->DGrid) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
            return;
        }
        alObrir = visibles();
        f->EditsFiltre().at(1)->setFocus();
        QApplication::processEvents();
        Escriu(QStringLiteral("DO"));
        ambDo = visibles();
        dbGridObert = f->DBGrid->Active();
        CapturaFinestra(f, QStringLiteral("plain_grid"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    });
    EXPECT_EQ(f->MostraFinestra({}, {}, {}), cBuscaTriat);
    ASSERT_NE(f->DGrid, nullptr);
    EXPECT_EQ(alObrir, 20);
    EXPECT_EQ(ambDo, 1);
    EXPECT_FALSE(dbGridObert);
    EXPECT_EQ(f->ValorResultat(), QStringLiteral("12"));
    EXPECT_EQ(f->ValorResultatColumna2(), QStringLiteral("DOCE, S.L."));
    f->TancaFinestra();
}

// Pictures on for the company and in the user's document: the picture column first, the edits
// one under another with their captions, rows 100 pixels high, the record's picture asked by the
// value of its first field, and the value chosen is that field's.
TEST_P(SearchWindowGui, PictureLayoutStacksTheEditsAndDrawsTheRecordsPicture)
{
    // Asks for pictures in the user's document, with the version that the column test shows to be
    // read. The company's side of the condition is ImatgesActivades, set on the window below.
    QDomDocument d;
    InicialitzaDocumentXML(d);
    QDomElement arrel = d.createElement(QStringLiteral("cfg_busca"));
    d.appendChild(arrel);
    for (const auto& [nom, text] : {std::pair{"version", "40.A"}, std::pair{"mostrar_imagenes", "S"}}) {
        QDomElement e = d.createElement(QLatin1String(nom));
        e.appendChild(d.createTextNode(QLatin1String(text)));
        arrel.appendChild(e);
    }
    GravaDocumentConfiguracio(tM72tc_Si_Empresa_Usuari, QStringLiteral("BUSCA_COLS:TXEMP"), context->LUsuari(), context.get(), d);
    QStringList demanades;
    // Supplies a red PNG for every key asked and notes the request as table and key, for example
    // "TXEMP:12". The buffer writes straight into the hash entry and is destroyed before the next
    // key is inserted, which could move the entries.
    OnCarregaImatgesAnnex = [&](const QString& parTaula, const QStringList& parClaus) {
        QHash<QString, QByteArray> imatges;
        for (const QString& clau : parClaus) {
            demanades << parTaula + u':' + clau;
            QImage imatge(8, 8, QImage::Format_RGB32);
            imatge.fill(Qt::red);
            QBuffer buffer(&imatges[clau]);
            buffer.open(QIODevice::WriteOnly);
            imatge.save(&buffer, "PNG");
        }
        return imatges;
    };
    // The hook is global and captures a local list by reference, so it must be removed before the
    // test ends.
    struct Treu {
        ~Treu() { OnCarregaImatgesAnnex = nullptr; }
    } treu;
    TM72FinestraBuscar* f = Nova({QStringLiteral("TXEMP")});
    f->ImatgesActivades = [] { return true; };
    QList<QPoint> llocs;
    int etiquetes = -1, alcada = -1, files = -1;
    QColor pixel;
    ResponModal([&](QWidget*) {
        for (tM72Edit* e : f->EditsFiltre())
            if (e)
                llocs << e->pos();
        etiquetes = int(f->Etiquetes().size());
        alcada = f->DBGrid->DefaultRowHeight();
        // The picture column takes place 0 and has no edit, so edit 1 is E_NUMERO here. In this
        // layout "12" is expected to leave a single row, unlike the positioning of the plain
        // layout.
        f->EditsFiltre().at(1)->setFocus();
        QApplication::processEvents();
        Escriu(QStringLiteral("12"));
        files = f->DBGrid->Model().rowCount();
        const QImage grab = f->DBGrid->grab().toImage();
        // Samples a point inside the picture column. The height is capped at 60 pixels so that, in
        // a tall grid, the point still falls on the first row, which is 100 pixels high.
        pixel = grab.pixelColor(50, grab.height() / 2 < 60 ? grab.height() / 2 : 60);
        // Painted again, the picture is not asked again.
        f->DBGrid->grab();
        CapturaFinestra(f, QStringLiteral("pictures"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    });
    EXPECT_EQ(f->MostraFinestra(QStringLiteral("E_NUMERO"), {}, {}), cBuscaTriat);
    EXPECT_TRUE(f->MostraImatges());
    EXPECT_EQ(f->CampsColumnes(), (QStringList{"*IMAGEN*", "E_NUMERO", "E_NOMBRE"}));
    ASSERT_EQ(llocs.size(), 2);
    EXPECT_EQ(llocs[0].x(), llocs[1].x());
    EXPECT_EQ(llocs[1].y() - llocs[0].y(), 27);
    EXPECT_EQ(etiquetes, 2);
    EXPECT_EQ(alcada, 100);
    EXPECT_EQ(files, 1);
    // The grid was painted more than once, yet the picture of company 12 must have been requested
    // a single time.
    EXPECT_EQ(demanades.count(QStringLiteral("TXEMP:12")), 1);
    EXPECT_EQ(pixel, QColor(Qt::red));
    EXPECT_EQ(f->ValorResultat(), QStringLiteral("12"));
    f->TancaFinestra();
    EsborraDocumentConfiguracio(tM72tc_Si_Empresa_Usuari, QStringLiteral("BUSCA_COLS:TXEMP"), context->LUsuari(),
                                context.get());
}

// The delete button of the postal codes removes the current row (code and town) and the list
// shows the rest; the value chosen is code and town.
TEST_P(SearchWindowGui, PostalCodeDeletedFromTheListAndChosenWithItsTown)
{
    // Both rows share the code 08001, and "BARCELONA" is also the beginning of "BARCELONA CIUTAT".
    // Deleting by code alone, or by the beginning of the town, would remove both, so the one row
    // left proves that the whole key was compared.
    TM72FinestraBuscar* f = Nova({QStringLiteral("CODPOST")});
    f->PosaMostrarEsborrarRegistre(true);
    int abans = -1, despres = -1;
    ResponModal([&](QWidget*) {
        abans = f->DBGrid->Model().rowCount();
        // Row 0 is BARCELONA, so the row left for Enter to choose is BARCELONA CIUTAT.
        f->DBGrid->PosaRow(0);
        f->Boto2LinA->click();
        QApplication::processEvents();
        despres = f->DBGrid->Model().rowCount();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    });
    EXPECT_EQ(f->MostraFinestra(QStringLiteral("C_CODPOSTA"), {}, {}), cBuscaTriat);
    EXPECT_EQ(abans, 2);
    EXPECT_EQ(despres, 1);
    EXPECT_EQ(f->ValorResultat(), QStringLiteral("08001 BARCELONA CIUTAT"));
    f->TancaFinestra();
    // Counts in the table itself, since the list could have dropped the row without its being
    // deleted from the database.
    auto q = context->ConnexioEmpresa().Open(QStringLiteral("SELECT COUNT(*) FROM CODPOST"));
    ASSERT_TRUE(q->Next());
    EXPECT_EQ(q->Value(0).toInt(), 1);
}

INSTANTIATE_TEST_SUITE_P(Engines, SearchWindowGui, TAXORA_ENGINES);

}  // namespace
