// The dialog that asks the question marks of a report's condition, reached as the old report
// preview reaches it (AvaluaCondicioPregunta) after the converter's start-up: one line per
// prompt with the field's caption, an edit for a code and a date picker for a date, the
// composed condition on OK, nothing changed on Cancel, nothing asked for a condition whose
// field no alias has.

#include "StartedFramework.h"

#include "AliasDef.h"
#include "Avaluador.h"
#include "CapturaFinestres.h"
#include "M61DTPCK.h"
#include "M61Edit.h"
#include "M61PREGI.h"
#include "M61VGLOB.h"

#include <QLabel>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

namespace {

class QueryPromptDialog : public StartedFramework {
protected:
    void SetUp() override
    {
        StartedFramework::SetUp();
        Arrenca({});
        M61DefFitx& clients = M61GLOB->Fitxers[25];
        clients.Nom = QStringLiteral("TXCLI");
        clients.Camps = std::make_unique<TCampoDefs>();
        clients.Camps->Afegeix(QStringLiteral("CODIGO"), 6, 0, 0, 1);
        clients.Camps->Afegeix(QStringLiteral("FECHA"), 8, 0, 14, 2);
        alias_.AfegeixAlias(QStringLiteral("TXCLI"), nullptr, true);
    }
    TLlistaAliases alias_{nullptr};
    TAvaluadorBasic avaluador_;
};

TEST_F(QueryPromptDialog, TheAnswersComposeTheCondition)
{
    QString condicio = QStringLiteral("CODIGO? AND FECHA??");
    QStringList etiquetes;
    int alcada = 0;
    bool dataPerARang = false;
    ResponModal("TM61PreguntesF", [&](QWidget* parModal) {
        auto* dialeg = static_cast<TM61PreguntesF*>(parModal);
        for (const QLabel* etiqueta : dialeg->Etiquetes)
            etiquetes << etiqueta->text();
        alcada = dialeg->height();
        ASSERT_EQ(dialeg->Controls.size(), 3);
        auto* codi = qobject_cast<TM61Edit*>(dialeg->Controls[0]);
        auto* fins = qobject_cast<TM61DatePicker*>(dialeg->Controls[2]);
        ASSERT_NE(codi, nullptr);
        ASSERT_NE(fins, nullptr);
        dataPerARang = qobject_cast<TM61DatePicker*>(dialeg->Controls[1]) != nullptr;
        codi->setText(QStringLiteral("O'12"));
        fins->PosaDate(QDate(2018, 6, 30));
        CapturaFinestra(dialeg, QStringLiteral("preguntas_condicion"));
        dialeg->Ok->click();
    });
    ASSERT_TRUE(AvaluaCondicioPregunta(condicio, &alias_, avaluador_));
    EXPECT_EQ(condicio, QStringLiteral("(CODIGO='O''12') AND (DTOS(FECHA)<='20180630')"));
    EXPECT_TRUE(dataPerARang);
    EXPECT_EQ(etiquetes, (QStringList{QStringLiteral("CODIGO igual a"), QStringLiteral("FECHA desde"),
                                      QStringLiteral("FECHA hasta")}))
        << "a table without captions in the texts shows the field names";
    EXPECT_EQ(alcada, 3 * 32 + 119);
}

TEST_F(QueryPromptDialog, CancelLeavesTheConditionAndUnusableConditionsAskNothing)
{
    QString condicio = QStringLiteral("CODIGO?");
    ResponModal("TM61PreguntesF", [](QWidget* parModal) { static_cast<TM61PreguntesF*>(parModal)->Cancel->click(); });
    EXPECT_FALSE(AvaluaCondicioPregunta(condicio, &alias_, avaluador_));
    EXPECT_EQ(condicio, QStringLiteral("CODIGO?"));

    // Nothing may be shown for these: a dialog would be answered with OK and fail the test.
    bool mostrat = false;
    QTimer vigilant;
    QObject::connect(&vigilant, &QTimer::timeout, [&] {
        if (auto* dialeg = qobject_cast<TM61PreguntesF*>(QApplication::activeModalWidget())) {
            mostrat = true;
            dialeg->Cancel->click();
        }
    });
    vigilant.start(0);
    for (const char* cas : {"NOEXISTE? AND CODIGO?", "CODIGO? AND (", "CODIGO? + 1"}) {
        QString c = QString::fromLatin1(cas);
        EXPECT_FALSE(AvaluaCondicioPregunta(c, &alias_, avaluador_)) << cas;
        EXPECT_EQ(c, QString::fromLatin1(cas));
    }
    // Without prompts, or empty: true and unchanged.
    for (const char* cas : {"", "CODIGO='A?'"}) {
        QString c = QString::fromLatin1(cas);
        EXPECT_TRUE(AvaluaCondicioPregunta(c, &alias_, avaluador_)) << cas;
        EXPECT_EQ(c, QString::fromLatin1(cas));
    }
    vigilant.stop();
    EXPECT_FALSE(mostrat);
}

TEST_F(QueryPromptDialog, EnterInTheLastPromptGoesToOkAndBackspaceComesBack)
{
    QString condicio = QStringLiteral("CODIGO?");
    QWidget* focusDespresIntro = nullptr;
    QWidget* focusDespresRetro = nullptr;
    QWidget* ultim = nullptr;
    QWidget* ok = nullptr;
    ResponModal("TM61PreguntesF", [&](QWidget* parModal) {
        auto* dialeg = static_cast<TM61PreguntesF*>(parModal);
        ultim = dialeg->Controls.last();
        ok = dialeg->Ok;
        ultim->setFocus();
        QTest::keyClick(ultim, Qt::Key_Return);
        focusDespresIntro = dialeg->focusWidget();
        QTest::keyClick(dialeg->Ok, Qt::Key_Backspace);
        focusDespresRetro = dialeg->focusWidget();
        dialeg->Cancel->click();
    });
    AvaluaCondicioPregunta(condicio, &alias_, avaluador_);
    EXPECT_EQ(focusDespresIntro, ok);
    EXPECT_EQ(focusDespresRetro, ultim);
}

}  // namespace
