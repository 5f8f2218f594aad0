// The mailing groups window after the converter's start-up: the current user's groups listed
// from the send-groups table, Up and Down from the accept button, Enter and accept answering the
// chosen code, exit answering nothing.

#include "StartedFramework.h"

#include "CapturaFinestres.h"
#include "M61BOTO.h"
#include "M61GEF.h"
#include "M61GEFF.h"
#include "M61SGRID.h"

#include <QApplication>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// Each test starts with the groups table open, five rows in it and user A as the current user.
class MailingGroupsWindow : public StartedFramework {
protected:
    void SetUp() override
    {
        StartedFramework::SetUp();
        Arrenca({});
        // The table's name and key fields are set before ObreTaulaGEF opens it.
        M61GLOB->Fitxers[5].Nom = QStringLiteral("TXGEF");
        M61GLOB->Fitxers[5].Claus = QStringLiteral("G_USUARIO+G_GRUPO");
        M61GLOB->LletraUsuari = QLatin1Char('A');
        ObreTaulaGEF(taula_);
        // The rows are added out of order, as 2, 1, 4, 3, while the list is expected by code.
        // Group 4 has no name and must not be listed; group 3 lacks only its condition and must
        // be. The row of user B shares code 1 with a row of A, so a missing user filter would show
        // up.
        const char* const grups[][4] = {{"A", "2", "Proveedores", "TIPO='P'"},
                                        {"A", "1", "Clientes de Barcelona", "PROV='08'"},
                                        {"A", "4", "", ""},
                                        {"A", "3", "Sin condición", ""},
                                        {"B", "1", "Otro usuario", "X"}};
        for (const auto& grup : grups) {
            taula_.Append();
            taula_.FieldByName(QStringLiteral("G_USUARIO")).SetAsString(QString::fromUtf8(grup[0]));
            taula_.FieldByName(QStringLiteral("G_GRUPO")).SetAsString(QString::fromUtf8(grup[1]));
            taula_.FieldByName(QStringLiteral("G_NOMBRE")).SetAsString(QString::fromUtf8(grup[2]));
            taula_.FieldByName(QStringLiteral("G_CONDIC")).SetAsString(QString::fromUtf8(grup[3]));
            taula_.Post();
        }
    }
    void TearDown() override
    {
        // The table is closed before the base class takes down the framework it was opened under.
        taula_.Close();
        StartedFramework::TearDown();
    }

    // Opens the window through TriaGrupEnviament and, inside its modal loop, runs the answer.
    QString Tria(const std::function<void(TM61GEFF*)>& parResposta)
    {
        // The answer is registered before the window opens, because TriaGrupEnviament doesn't
        // return until its modal loop ends. The class name given here is what the static_cast
        // relies on.
        ResponModal("TM61GEFF", [&](QWidget* parModal) { parResposta(static_cast<TM61GEFF*>(parModal)); });
        return TriaGrupEnviament(taula_);
    }

    TM61Taula taula_;
};

TEST_F(MailingGroupsWindow, ListsTheUsersGroupsAndAnswersTheChosenCode)
{
    QStringList files;
    const QString codi = Tria([&](TM61GEFF* finestra) {
        // Row 0 holds no group, so reading starts at 1. Code and name are joined, as in "2
        // Proveedores".
        for (int fila = 1; fila < finestra->Lista->RowCount(); ++fila)
            files << finestra->Lista->Cells(0, fila) + QLatin1Char(' ') + finestra->Lista->Cells(1, fila);
        EXPECT_EQ(finestra->windowTitle(), QStringLiteral("Buscar"));
        EXPECT_FALSE(finestra->M61BotoF3->isEnabled());
        CapturaFinestra(finestra, QStringLiteral("grupos_envio"));
        // Up on the first row stays; Down twice reaches the last row and stays there.
        QTest::keyClick(finestra->Aceptar, Qt::Key_Up);
        EXPECT_EQ(finestra->Lista->Row(), 1);
        // Three presses for two possible steps: the row goes 2, 3 and stays at 3.
        for (int i = 0; i < 3; ++i)
            QTest::keyClick(finestra->Aceptar, Qt::Key_Down);
        EXPECT_EQ(finestra->Lista->Row(), 3);
        // Back to row 2, so that Enter in the list answers "2" and not the code of the first or
        // last row.
        QTest::keyClick(finestra->Aceptar, Qt::Key_Up);
        QTest::keyClick(finestra->Lista, Qt::Key_Return);
    });
    // Compared after the window has closed; had it never opened, the list would be empty and fail
    // here.
    EXPECT_EQ(files, (QStringList{"1 Clientes de Barcelona", "2 Proveedores", "3 Sin condición"}));
    EXPECT_EQ(codi, QStringLiteral("2"));

    // A new window starts on the first row again, whatever row the last one was left on.
    EXPECT_EQ(Tria([](TM61GEFF* finestra) { finestra->Aceptar->click(); }), QStringLiteral("1"));
    EXPECT_EQ(Tria([](TM61GEFF* finestra) { finestra->Sortir->click(); }), QString());
}

TEST_F(MailingGroupsWindow, AUserWithoutGroupsGetsOneEmptyRow)
{
    // The rows of A and B stay in the table; user C simply owns none of them.
    M61GLOB->LletraUsuari = QLatin1Char('C');
    int files = 0;
    const QString codi = Tria([&](TM61GEFF* finestra) {
        files = finestra->Lista->RowCount() - 1;
        CapturaFinestra(finestra, QStringLiteral("grupos_envio_vacio"));
        finestra->Aceptar->click();
    });
    // One blank row remains below row 0, and accepting it gives an empty code, the same answer as
    // leaving through the exit button.
    EXPECT_EQ(files, 1);
    EXPECT_EQ(codi, QString());
}

}  // namespace
