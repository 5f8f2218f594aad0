#pragma once

// Steps of the program tests of the 2017 return windows: the header's period, typing, keys and
// clicks as the user gives them, and a return window opened from its menu item on a company.

#include "Edicio2017Steps.h"

#include "DbConnection.h"
#include "DeclarationWindowRegistry.h"
#include "M72.BD.h"
#include "M72.Controls.Idioma.h"
#include "M72.GLOB.h"
#include "ProgramTestSupport.h"
#include "TaxMainWindow.h"
#include "TypedEdit.h"

#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTest>

#include <gtest/gtest.h>

class PassosDeclaracio2017 : public edicio2017test::Passos2017 {
protected:
    DbConnection& Connexio() { return programtest::Glob().ThreadPrincipal->GetConnexioEmpresa(); }

    void PosaPeriodePrincipal(tPeriode parPeriode)
    {
        for (int i = 0; i < 30 && principal->Periode() > parPeriode && principal->PeriodeAnterior->isEnabled(); ++i)
            QTest::mouseClick(principal->PeriodeAnterior, Qt::LeftButton);
        for (int i = 0; i < 30 && principal->Periode() < parPeriode && principal->PeriodeSeguent->isEnabled(); ++i)
            QTest::mouseClick(principal->PeriodeSeguent, Qt::LeftButton);
        EXPECT_EQ(principal->Periode(), parPeriode);
    }
    void Escriu(QWidget* parCamp, const QString& parText)
    {
        QTest::mouseClick(parCamp, Qt::LeftButton, {}, QPoint(4, parCamp->height() / 2));
        parCamp->setFocus(Qt::MouseFocusReason);
        QCoreApplication::processEvents();
        if (auto* edit = qobject_cast<QLineEdit*>(parCamp))
            edit->selectAll();
        QTest::keyClicks(parCamp, parText);
        QCoreApplication::processEvents();
    }
    void Prem(Qt::Key parTecla)
    {
        QWidget* focus = QApplication::focusWidget();
        ASSERT_NE(focus, nullptr);
        QTest::keyClick(focus, parTecla);
        QCoreApplication::processEvents();
    }
    void Clica(QWidget* parBoto)
    {
        QTest::mouseClick(parBoto, Qt::LeftButton);
        QCoreApplication::processEvents();
    }
    // The model's window from its menu item, the header's period set, the company typed with Intro.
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
        Escriu(finestra->EditEmpresa, QString::number(parEmpresa));
        Prem(Qt::Key_Return);
        EXPECT_TRUE(caixes.Textos.isEmpty()) << caixes.Textos.join(u'\n').toStdString();
        return finestra;
    }
    static int Tag(QWidget* parBoto) { return parBoto->property(tM72Idioma::PropietatTag).toInt(); }
};
