// The data order and conditions dialog as the designer's order button opens it: the condition
// tested by the evaluator (a Boolean accepted, anything else refused with the dialog open), the
// order chosen into the main table's alias, the file's entries.

#include "ReportDialogSteps.h"

#include "DCONFIG2.h"
#include "FLLCAMPB.h"
#include "FLLCAMPS.h"
#include "M61Controls.h"
#include "M61Edit.h"

namespace {

// An answer to a window is registered before the click that opens it, because Prem comes back only
// once the dialog has closed. The answer runs inside that click, copies what it sees into the
// test's locals and closes the dialog, so the expectations on those locals stand after Prem.
class ReportDialogOrderTest : public ReportDialogSteps {};

TEST_F(ReportDialogOrderTest, AConditionIsAcceptedOnlyWhenItIsBoolean)
{
    // The filter is put into the definition before it is written to the library, so the text the
    // dialog shows has gone through saving and reading back.
    TFInforme* finestra = ObreClients([](TInforme& i) {
        for (TComponentInforme* c : i.Components())
            if (auto* alias = dynamic_cast<TAliasDef*>(c))
                alias->Filtre = QStringList{QStringLiteral("CLI.IMPORTE > 1")};
    });
    ASSERT_TRUE(finestra);
    QString missatge;
    bool obertDespresRefus = false;
    QStringList entrades;
    QString condicioMostrada;
    ResponModal("TFDconfig2", [&](QWidget* parModal) {
        auto* dialeg = static_cast<TFDconfig2*>(parModal);
        Captura(dialeg, QStringLiteral("TFDconfig2"));
        condicioMostrada = dialeg->Condic->text();
        for (int i = 0; i < dialeg->ComboOrdre->count(); ++i)
            entrades << dialeg->ComboOrdre->itemText(i);
        // This evaluates to the number 2: a valid expression, but not a Boolean, so the refusal
        // comes from the type of the result and not from a syntax error.
        dialeg->Condic->setText(QStringLiteral("1 + 1"));
        // Must be waiting before the click on BAceptar, since the message box opens inside that
        // click and would otherwise have nobody to close it.
        ResponMissatge(missatge);
        dialeg->BAceptar->click();
        obertDespresRefus = dialeg->isVisible() && dialeg->focusWidget() == dialeg->Condic;
        // The same dialog goes on after the refusal. This comparison gives a Boolean, so the
        // second click closes the dialog and the new text replaces the whole filter list of the
        // alias.
        dialeg->Condic->setText(QStringLiteral("1 = 1"));
        dialeg->BAceptar->click();
    });
    Prem(finestra->BOrden);
    EXPECT_EQ(condicioMostrada, QStringLiteral("CLI.IMPORTE > 1"));
    // A file outside the framework's table list: no order or an expression.
    EXPECT_EQ(entrades, (QStringList{Text(44049), Text(44050)}));
    EXPECT_EQ(missatge, Text(40445));
    EXPECT_TRUE(obertDespresRefus);
    EXPECT_EQ(AliasClients(*finestra)->Filtre, QStringList{QStringLiteral("1 = 1")});
}

TEST_F(ReportDialogOrderTest, AnOrderExpressionMustBeAValueOfTheMainFileAndNoOrderClearsBoth)
{
    // Starting from TAG1 makes both results visible: a refused order must leave the tag in place,
    // an accepted expression must empty it.
    TFInforme* finestra = ObreClients([](TInforme& i) {
        for (TComponentInforme* c : i.Components())
            if (auto* alias = dynamic_cast<TAliasDef*>(c))
                alias->IndexName = QStringLiteral("TAG1");
    });
    ASSERT_TRUE(finestra);
    struct Cas {
        QString Expressio;
        bool Acceptada;
    };
    // A comparison is a condition, not an order; a name with its alias is refused in an order.
    const QList<Cas> casos{{QStringLiteral("NOMBRE = 'ANA'"), false},
                           {QStringLiteral("CLI.NOMBRE"), false},
                           {QStringLiteral("NOMBRE"), true}};
    for (const Cas& cas : casos) {
        QString missatge;
        bool exprActiva = false;
        ResponModal("TFDconfig2", [&](QWidget* parModal) {
            auto* dialeg = static_cast<TFDconfig2*>(parModal);
            // With the two entries this file gets, index 1 is the order expression. The change
            // handler is called by hand, so the test does not depend on setCurrentIndex raising
            // it; Expr has to be enabled by then.
            dialeg->ComboOrdre->setCurrentIndex(1);
            dialeg->ComboOrdreChange();
            exprActiva = dialeg->Expr->isEnabled();
            dialeg->Expr->setText(cas.Expressio);
            // An answer is registered only where a message is expected; an unused one would stay
            // waiting for some later message box.
            if (!cas.Acceptada)
                ResponMissatge(missatge);
            dialeg->BAceptar->click();
            // A refusal leaves the dialog open, so it is cancelled here to let Prem return; an
            // accepted order has already closed it.
            if (dialeg->isVisible())
                dialeg->BCancelar->click();
        });
        Prem(finestra->BOrden);
        EXPECT_TRUE(exprActiva) << cas.Expressio.toStdString();
        EXPECT_EQ(missatge.isEmpty(), cas.Acceptada) << cas.Expressio.toStdString();
        // A refused order and a cancel leave the alias as it was.
        EXPECT_EQ(AliasClients(*finestra)->OrdreTemporal, cas.Acceptada ? cas.Expressio : QString())
            << cas.Expressio.toStdString();
        EXPECT_EQ(AliasClients(*finestra)->IndexName, cas.Acceptada ? QString() : QStringLiteral("TAG1"));
    }
    // The expression shows again; "no order" clears the order.
    QString mostrada;
    // Continues from the last case, with NOMBRE as the order. Expr is read first, before index 0
    // is chosen and the handler runs.
    ResponModal("TFDconfig2", [&](QWidget* parModal) {
        auto* dialeg = static_cast<TFDconfig2*>(parModal);
        mostrada = dialeg->Expr->text();
        dialeg->ComboOrdre->setCurrentIndex(0);
        dialeg->ComboOrdreChange();
        dialeg->BAceptar->click();
    });
    Prem(finestra->BOrden);
    EXPECT_EQ(mostrada, QStringLiteral("NOMBRE"));
    EXPECT_TRUE(AliasClients(*finestra)->OrdreTemporal.isEmpty());
    EXPECT_TRUE(AliasClients(*finestra)->IndexName.isEmpty());
}

TEST_F(ReportDialogOrderTest, AReportWithoutItsMainTableSaysSoAndOpensNothing)
{
    // No alias of the definition is called NOHAY, so the main table cannot be found among them.
    TFInforme* finestra = ObreClients([](TInforme& i) { i.NomTaulaPrincipal = QStringLiteral("NOHAY"); });
    ASSERT_TRUE(finestra);
    QString missatge;
    ResponMissatge(missatge);
    Prem(finestra->BOrden);
    EXPECT_EQ(missatge, QStringLiteral("No hay tabla principal"));
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}

}  // namespace

namespace {

TEST_F(ReportDialogOrderTest, TheConditionsSearchKeyFindsAFieldByAColumnAndInsertsIt)
{
    TFInforme* finestra = ObreClients();
    ASSERT_TRUE(finestra);
    QString condicio;
    QStringList columnes;
    // Three windows are nested here: the dialog, the field list and its search. Each answer is
    // registered by the one around it before the key that opens its window, and the inner window
    // closes before the outer answer goes on.
    ResponModal("TFDconfig2", [&](QWidget* parModal) {
        auto* dialeg = static_cast<TFDconfig2*>(parModal);
        ResponModal("TFLlistaCamps", [&](QWidget* parLlista) {
            auto* llista = static_cast<TFLlistaCamps*>(parLlista);
            ResponModal("TFLlistaCampsB", [&](QWidget* parCerca) {
                auto* cerca = static_cast<TFLlistaCampsB*>(parCerca);
                Captura(cerca, QStringLiteral("TFLlistaCampsB"));
                for (int i = 0; i < cerca->ComboColumna->count(); ++i)
                    columnes << cerca->ComboColumna->itemText(i);
                // Index 2 is the third entry, Text(311), the type column. The typed "fec" is lower
                // case and only the start of "Fecha", so the search has to match a part and ignore
                // case.
                cerca->ComboColumna->setCurrentIndex(2);
                cerca->Valor->setText(QStringLiteral("fec"));
                cerca->Aceptar->click();
            });
            llista->M61BotoF3Click();
            llista->Aceptar->click();
        });
        // The box is emptied so that the text read afterwards is just what was inserted, and
        // focused because the search key is meant for the condition here.
        dialeg->Condic->clear();
        dialeg->Condic->setFocus();
        QApplication::processEvents();
        dialeg->M61BotoF3Click();
        condicio = dialeg->Condic->text();
        dialeg->BCancelar->click();
    });
    Prem(finestra->BOrden);
    EXPECT_EQ(columnes, (QStringList{Text(306), Text(307), Text(311), Text(312), Text(313)}));
    // "fec" in the type column ("Fecha") finds the date field.
    EXPECT_EQ(condicio, QStringLiteral("FECHA"));
}

}  // namespace

namespace {

TEST_F(ReportDialogOrderTest, AFrameworkTableOffersItsKeysAndAKeyTheFileLacksBecomesAnOrderExpression)
{
    // A reference into the framework's own table list, so the lines below change the entry the
    // dialog will read.
    M61DefFitx& definicio = M61GLOB->Fitxers[17];
    definicio.Nom = QStringLiteral("D3CLI");
    // Two keys in one string, separated by a null character. Their titles are consecutive texts
    // starting at TextOrdres: 306 for NOMBRE, 307 for DTOS(FECHA).
    definicio.Claus = QStringLiteral("NOMBRE") + QChar(0) + QStringLiteral("DTOS(FECHA)");
    definicio.TextOrdres = 306;
    TFInforme* finestra = ObreClients([](TInforme& i) {
        // The main table, the alias and the entry's Nom must all be D3CLI for the keys to be
        // offered.
        i.NomTaulaPrincipal = QStringLiteral("D3CLI");
        for (TComponentInforme* c : i.Components())
            if (auto* alias = dynamic_cast<TAliasDef*>(c)) {
                alias->Alias = QStringLiteral("D3CLI");
                alias->IndexName = QStringLiteral("TAG2");
            }
    });
    ASSERT_TRUE(finestra);
    QStringList entrades;
    int seleccio = -1;
    ResponModal("TFDconfig2", [&](QWidget* parModal) {
        auto* dialeg = static_cast<TFDconfig2*>(parModal);
        for (int i = 0; i < dialeg->ComboOrdre->count(); ++i)
            entrades << dialeg->ComboOrdre->itemText(i);
        seleccio = dialeg->ComboOrdre->currentIndex();
        dialeg->ComboOrdre->setCurrentIndex(1);
        dialeg->ComboOrdreChange();
        dialeg->BAceptar->click();
    });
    Prem(finestra->BOrden);
    EXPECT_EQ(entrades, (QStringList{Text(44049), M61GLOB->Idioma->LlegeixSenseHint(306),
                                     M61GLOB->Idioma->LlegeixSenseHint(307), Text(44050)}));
    // TAG2 is the second key, and "no order" takes index 0, so the second key sits at index 2.
    EXPECT_EQ(seleccio, 2);
    // Taken by position, because AliasClients looks for the alias CLI and this definition has
    // renamed it.
    TAliasDef* alias = finestra->Informe->NomsAlias.value(0).second;
    ASSERT_TRUE(alias);
    // The file carries no index: its first key is read as an order expression.
    EXPECT_TRUE(alias->IndexName.isEmpty());
    EXPECT_EQ(alias->OrdreTemporal, QStringLiteral("NOMBRE"));
    // The entry lives in M61GLOB and not in the report, so it is emptied again for the tests that
    // follow.
    definicio = M61DefFitx();
}

}  // namespace
