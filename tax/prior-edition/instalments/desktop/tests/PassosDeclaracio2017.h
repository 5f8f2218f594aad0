#pragma once

// Steps of the program tests of the 2017 return windows, over the adviser's steps of the 2017
// edition: a return window opened from its menu item on a company, a user who only reads one, and
// a model's batch file from its filing class.

#include "Edicio2017Steps.h"

#include "ButtonKinds.h"
#include "DbConnection.h"
#include "DeclarationWindowRegistry.h"
#include "M72.Controls.Idioma.h"
#include "M72.Defs.DretsAcces.h"
#include "M72.FinestresDef.Llista.h"
#include "M72.GLOB.h"
#include "ProgramTestSupport.h"
#include "TX.Informes.Declaracions.h"
#include "TaxMainWindow.h"
#include "TypedEdit.h"
#include "WinPaths.h"

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTest>
#include <QVariant>

#include <gtest/gtest.h>

#include <utility>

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
    // A click on parBoto that asks one question, text parText of the Spanish texts, answered with Ok;
    // the box grabbed as parCaptura_<n> when given.
    void ClicaIConfirma(QWidget* parBoto, int parText, const QString& parCaptura = {})
    {
        programtest::Caixes caixes({mr::Ok});
        caixes.Captura = parCaptura;
        Clica(parBoto);
        ASSERT_EQ(caixes.Textos.size(), 1);
        EXPECT_EQ(caixes.Textos.first(), programtest::TextDe(QStringLiteral("TXLANG01"), parText));
    }
    // A row of parTaula with the fields' values, straight into the open company.
    void Fila(const QString& parTaula, const QList<std::pair<QString, QVariant>>& parCamps)
    {
        QStringList camps, valors;
        tM72Opcions params;
        for (const auto& [camp, valor] : parCamps) {
            camps << camp;
            valors << u':' + camp;
            params.fPosaValorOpcio(camp, valor);
        }
        Connexio().ExecSQL("INSERT INTO " + parTaula + " (" + camps.join(u',') + ") VALUES (" + valors.join(u',') + u')',
                           params);
    }
    // The model's batch file of one company as its filing class writes it from the reports window's
    // options ("N" first returns, "C" later ones), the boxes on the way answered with parRespostes.
    QByteArray Lot(const QString& parModel, const QString& parPeriode, int parEmpresa, const char* parDeclaracions,
                   const QList<int>& parRespostes = {mr::Yes, mr::Ok, mr::Ok, mr::Ok})
    {
        const tM72ClasseLlista lots = ClasseInforme(QStringLiteral("tTXL") + parModel);
        EXPECT_TRUE(lots) << parModel.toStdString();
        if (!lots)
            return {};
        const QString fitxer = winpaths::toLocal(QStringLiteral("C:\\Aeat\\Lotes\\Enviar\\") + parModel + QStringLiteral(".TXT"));
        QFile::remove(fitxer);
        tM72Opcions opcions = DbParams({{"Declaraciones", parDeclaracions},
                                        {"FormaPago", "C"},
                                        {"FormatoGrabacion", "M"},
                                        {"Periodo", parPeriode},
                                        {"NumeroEmpresa", QString::number(parEmpresa)},
                                        {"NombreArchivoDestino", parModel + QStringLiteral(".TXT")},
                                        {"CarpetaDestino", "C:\\Aeat\\Lotes\\Enviar"}});
        tM72DestiLlista desti = tM72DestiLlistaImpressora;
        programtest::Caixes caixes(parRespostes);
        lots()->ExecutaDocumentSenseOpEnPro(desti, opcions, nullptr, nullptr, nullptr, nullptr);
        QFile escrit(fitxer);
        EXPECT_TRUE(escrit.open(QIODevice::ReadOnly)) << parModel.toStdString() << " " << parDeclaracions << ": "
                                                     << caixes.Textos.join(u'\n').toStdString();
        return escrit.readAll();
    }
};
