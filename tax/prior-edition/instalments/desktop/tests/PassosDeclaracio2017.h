#pragma once

// Steps of the program tests of the 2017 return windows, over the adviser's steps of the 2017
// edition: a return window opened from its menu item on a company, and a user who only reads one.

#include "Edicio2017Steps.h"

#include "DeclarationWindowRegistry.h"
#include "M72.Controls.Idioma.h"
#include "M72.Defs.DretsAcces.h"
#include "M72.GLOB.h"
#include "ProgramTestSupport.h"
#include "TaxMainWindow.h"
#include "TypedEdit.h"

#include <QAction>
#include <QApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTest>

#include <gtest/gtest.h>

class PassosDeclaracio2017 : public edicio2017test::PassesAssessor2017 {
protected:
    // The model's window from its menu item, the header's period set, the company typed with Intro:
    // maximized, and no message shown on the way.
    template <class tFinestra>
    tFinestra* ObreDeclaracio(const QString& parModel, int parEmpresa, tPeriode parPeriode)
    {
        PosaPeriodePrincipal(parPeriode);
        QAction* accio = principal->AccioMenu(OperacioFinestraDeclaracio(parModel));
        EXPECT_TRUE(accio && accio->isEnabled()) << parModel.toStdString();
        if (!accio || !accio->isEnabled())
            return nullptr;
        accio->trigger();
        QCoreApplication::processEvents();
        QMdiSubWindow* activa = principal->AreaMDI()->activeSubWindow();
        auto* finestra = activa ? qobject_cast<tFinestra*>(activa->widget()) : nullptr;
        EXPECT_NE(finestra, nullptr) << (activa ? activa->widget()->metaObject()->className() : "no window");
        if (!finestra)
            return nullptr;
        if (activa->windowState() != Qt::WindowMaximized)
            activa->showMaximized();
        programtest::Caixes caixes;
        EscriuA(finestra->EditEmpresa, QString::number(parEmpresa));
        Prem(Qt::Key_Return);
        EXPECT_TRUE(caixes.Textos.isEmpty()) << caixes.Textos.join(u'\n').toStdString();
        return finestra;
    }
    static int Tag(QWidget* parBoto) { return parBoto->property(tM72Idioma::PropietatTag).toInt(); }
    // A user who only reads the window of operation parOperacio, logged in (see EntraComUsuari2017)
    // with the level parNivell defined for it.
    void EntraComLector2017(const QString& parCodi, const QString& parNivell, int parOperacio)
    {
        DefineixNivell(parNivell, {{parOperacio, AcLectura}});
        ASSERT_NO_FATAL_FAILURE(EntraComUsuari2017(parCodi, QStringLiteral("lectura1"), parNivell));
        ASSERT_EQ(programtest::Glob().DretsAcces->QuinAccesHiHa(parOperacio, false), AcLectura);
    }
};
