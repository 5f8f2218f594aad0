#pragma once

// What the record-window tests share: the program's texts through a global object, answers
// to the message boxes a step shows, and a company whose common database is open and whose
// user is a supervisor.

#include "../../../database/tests/ContextFixture.h"
#include "Buttons.h"
#include "GlobProva.h"
#include "M72.GLOB.h"
#include "MessageBox.h"
#include "TypedEdit.h"

#include <QApplication>
#include <QTest>
#include <QTextEdit>
#include <QTimer>

#include <functional>

#include <gtest/gtest.h>

// Answers every message box shown while parAccio runs with parBoto (OK where the box has no
// such button), and gives their texts. The window that was active gets the activation back.
inline QStringList Preguntes(const std::function<void()>& parAccio, tM72BotoFormDlg parBoto = bfSi)
{
    QStringList textos;
    QWidget* activa = QApplication::activeWindow();
    QTimer resposta;
    resposta.setInterval(0);
    QObject::connect(&resposta, &QTimer::timeout, [&] {
        auto* caixa = qobject_cast<TM72DLGF*>(QApplication::activeModalWidget());
        if (!caixa || !caixa->isVisible())
            return;
        textos << caixa->Texto->toPlainText();
        tM72BotoLlarg* boto = caixa->BotoForm(parBoto);
        if (!boto || !boto->isVisible())
            boto = caixa->Aceptar->isVisible() ? caixa->Aceptar : caixa->Si;
        boto->click();
    });
    resposta.start();
    parAccio();
    resposta.stop();
    if (activa && activa->isVisible()) {
        activa->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(activa));
    }
    QApplication::processEvents();
    return textos;
}

class FinestraRegistreDb : public ContextEmpresaFixtureP {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(GlobProva().Idioma->ObraLlibreria(QStringLiteral("TX"), false, 1, QStringLiteral(TAXORA_TEXTS_DIR)));
        ContextEmpresaFixtureP::SetUp();
    }

    // Descendants call it first from PreparaEmpresa.
    void PreparaComuiSupervisor()
    {
        connexio = &context->GetConnexioEmpresa();
        if (!context->ConnexioComu().Connected())
            ASSERT_TRUE(context->ObraBDComu());
        context->PosaEsSupervisorReal(true);
        GlobProva().ThreadPrincipal->PosaEsSupervisorReal(true);
    }

    void Escriu(tM72Edit* parEdit, const QString& parText)
    {
        parEdit->setFocus();
        QApplication::processEvents();
        parEdit->selectAll();
        parEdit->del();
        QTest::keyClicks(parEdit, parText);
        QApplication::processEvents();
    }

    QVariant Valor(const QString& parSQL) { return ContextFixtureP::Valor(*connexio, parSQL); }

    DbConnection* connexio = nullptr;
};
