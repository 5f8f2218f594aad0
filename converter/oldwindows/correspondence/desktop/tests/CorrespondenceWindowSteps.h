#pragma once

// Steps of the correspondence window's tests: the old program started and logged in (as its own
// start does it), the spool of the logged-in user's spool folder written with python3-dbf, the
// window reached by the main window's "Correspondencia" (10232), and the spool list read as the
// grid shows it.

#include "OldProgramSteps.h"
#include "ProcesPython.h"

#include "M61DBGrid.h"
#include "M61Descr.h"
#include "M61MAILE.h"
#include "M61MAILT.h"
#include "M61PagCt.h"
#include "MailSpool.h"
#include "Printers.h"

#include <QAction>
#include <QApplication>
#include <QHeaderView>

class CorrespondenceWindowSteps : public OldProgramLogin {
protected:
    void TearDown() override
    {
        if (M61MAILEF) {
            TM61MAILEF::Omplint = false;
            M61MAILEF->close();
            QCoreApplication::processEvents();
            delete M61MAILEF;
        }
        M61FaxSpoolActiu = false;
        OblidaRespostesModals();
        OldProgramLogin::TearDown();
    }

    // Company 01; users A and B, and the supervisor X (each with password "CLAU", in company 01);
    // parCodi logs in.
    TM61MainF* EntraUsuari(const QString& parCodi)
    {
        Empresa();
        Usuari(QStringLiteral("A"), QStringLiteral("ANA GÓMEZ"), QStringLiteral("CLAU"), {{QStringLiteral("U_EMPRESA"), QStringLiteral("01")}});
        Usuari(QStringLiteral("B"), QStringLiteral("BEATRIZ SOLER"), QStringLiteral("CLAU"), {{QStringLiteral("U_EMPRESA"), QStringLiteral("01")}});
        ClauUsuari(QStringLiteral("X"), QStringLiteral("CLAU"));
        TM61Taula usuaris;
        ObreTaula(usuaris, 0);
        EXPECT_TRUE(BuscaRegistre(usuaris, QStringLiteral("TAG1"), {QStringLiteral("U_CODIGO")}, {QStringLiteral("X")}));
        usuaris.Edit();
        usuaris.FieldByName(QStringLiteral("U_EMPRESA")).SetAsString(QStringLiteral("01"));
        usuaris.FieldByName(QStringLiteral("U_SUBDAT")).SetAsString(QString());
        usuaris.Post();
        usuaris.Close();
        return Entra(parCodi);
    }

    // The spool of the user's spool folder: users A and B in every state; parUsuariError has an
    // "O" entry in group parGrup ("-": nobody). Also the message file with report pages FX_0C01.TMP.
    void EscriuSpool(const QString& parUsuariError, const QString& parGrup = QStringLiteral("0"))
    {
        const QString carpeta = NormalitzaCarpetaSpool(M61GLOB->CarpetaSpooler);
        QDir().mkpath(CamiLocal(carpeta));
        OblidaIndexEnMemoria(carpeta + QStringLiteral("PSSPOOL2.CDX"));
        const QString guio = QDir(QStringLiteral(CORRESPONDENCE_FIXTURES)).filePath(QStringLiteral("make_spool_page.py"));
        for (const QStringList& arguments : {QStringList{QStringLiteral("entries"), CamiLocal(carpeta), parUsuariError, parGrup},
                                             QStringList{QStringLiteral("pages"), CamiLocal(carpeta)}})
            ASSERT_EQ(ProcesPython::execute(QStringLiteral("/usr/bin/python3"), QStringList{guio} + arguments), 0);
    }

    // "Correspondencia" of the main window's menu.
    TM61MAILEF* ObreCorrespondencia(TM61MainF* parPrincipal)
    {
        QAction* item = parPrincipal ? parPrincipal->ItemMenu(10232) : nullptr;
        EXPECT_NE(item, nullptr);
        if (!item)
            return nullptr;
        EXPECT_TRUE(item->isEnabled());
        item->trigger();
        QCoreApplication::processEvents();
        return M61MAILEF;
    }

    // "Correspondencia" on its "Estado" page, the spool grid focused.
    TM61MAILEF* ObrePaginaEstat(TM61MainF* parPrincipal)
    {
        TM61MAILEF* finestra = ObreCorrespondencia(parPrincipal);
        if (finestra) {
            finestra->MostraPagina(TM61MAILEF::kPaginaEstado);
            finestra->GridEstat->setFocus();
            QCoreApplication::processEvents();
        }
        return finestra;
    }

    // A key as the user presses it on the focused control of the window.
    static void Tecla(TM61MAILEF* parFinestra, int parTecla, Qt::KeyboardModifiers parMods = Qt::NoModifier)
    {
        QWidget* focus = QApplication::focusWidget();
        if (!focus || focus->window() != parFinestra->window())
            focus = parFinestra;
        QTest::keyClick(focus, Qt::Key(parTecla), parMods);
        QCoreApplication::processEvents();
    }

    static QString Camp(TM61MAILEF* parFinestra, const char* parCamp)
    {
        return parFinestra->TaulaSpooler->FieldByName(QString::fromLatin1(parCamp)).AsString();
    }

    // The spool list as the grid reads it: user letter ":" subject of each row, moving down
    // from the first.
    static QStringList Files(TM61MAILEF* parFinestra)
    {
        QStringList files;
        TM61Taula& taula = *parFinestra->TaulaSpooler;
        for (taula.First(); !taula.Eof(); taula.Next())
            files << Camp(parFinestra, "S_USUENV") + QLatin1Char(':') + Camp(parFinestra, "S_ASUNTO");
        taula.First();
        parFinestra->GridEstat->Refresca();
        return files;
    }

    // Makes the row of that subject the current one, as a click on it does.
    static bool VesAFila(TM61MAILEF* parFinestra, const QString& parAssumpte)
    {
        TM61Taula& taula = *parFinestra->TaulaSpooler;
        for (taula.First(); !taula.Eof(); taula.Next())
            if (Camp(parFinestra, "S_ASUNTO") == parAssumpte) {
                VesARegistre(taula, DonaRecNo(taula));
                parFinestra->GridEstat->Refresca();
                QCoreApplication::processEvents();
                return true;
            }
        return false;
    }

    // A click on a column title of the spool grid.
    static void ClicTitol(TM61MAILEF* parFinestra, int parColumna)
    {
        QHeaderView* titols = parFinestra->GridEstat->horizontalHeader();
        const QPoint lloc(titols->sectionViewportPosition(parColumna) + 6, titols->height() / 2);
        QTest::mouseClick(titols->viewport(), Qt::LeftButton, Qt::NoModifier, lloc);
        QCoreApplication::processEvents();
    }
};
