#pragma once

// The adviser's steps in the correspondence window, shared by the program tests of its pages:
// "Correspondencia" opened from the menu and a page's tab clicked, the spooler's connection, the
// supervisor's outgoing account, and client companies typed into the companies table. Each step
// goes only through menus, keys and buttons of the running program.

#include "AdviserSteps.h"
#include "DbConnection.h"
#include "M72.Defs.FuncionsSistema.h"
#include "M72.GLOB.h"
#include "M72.Operacions.Correspondencia.Envios.h"
#include "M72.Operacions.Correspondencia.h"
#include "PassiveControls.h"
#include "ProgramTestSupport.h"
#include "Spooler.h"
#include "TaxMainWindow.h"

#include <QAction>
#include <QByteArray>
#include <QCoreApplication>
#include <QFile>
#include <QList>
#include <QMdiSubWindow>
#include <QString>

#include <gtest/gtest.h>

#include <optional>

namespace programtest {

// A client company as the tests' fixtures give it.
struct tClientProva {
    int Numero;
    QString Nom;
    QString EMail;
    QString Domicili;
};

// A merge field of an RTF text under the name the text designer stores ("0040E_NOMBRE"), its
// result showing the field's name between « and ».
inline QByteArray CampFusio(const char* parNom)
{
    return QByteArray("{\\field{\\*\\fldinst MERGEFIELD \"") + parNom + "\"}{\\fldrslt \\'ab" + QByteArray(parNom).mid(4)
           + "\\'bb}}";
}

class PassesCorrespondencia : public PassesAssessor {
protected:
    // Company 1 of 2018 open, as every page of the window works on a company.
    void SetUp() override
    {
        PassesAssessor::SetUp();
        if (HasFatalFailure() || IsSkipped())
            return;
        ASSERT_NO_FATAL_FAILURE(EmpresaDe2018());
    }

    // The database of the spooler, opened on the main context when it is not.
    static DbConnection& Correu()
    {
        Glob().ThreadPrincipal->ObraBDCorrespondencia();
        return Glob().ThreadPrincipal->ConnexioCorrespondencia();
    }

    // The SPOOLER rows addressed to parDomini ("@acme-prueba.es"), by address, then by number.
    static QList<tM72FilaSpooler> FilesSpooler(const QString& parDomini)
    {
        QList<qint64> ids;
        for (auto q = Correu().Open(QStringLiteral("SELECT S_ID FROM SPOOLER WHERE S_DADDR LIKE :D ORDER BY S_DADDR, S_ID"),
                                    DbParams({{"D", u'%' + parDomini + u'%'}}));
             q->Next();)
            ids << q->Value(0).toLongLong();
        QList<tM72FilaSpooler> files;
        for (qint64 id : ids)
            if (const std::optional<tM72FilaSpooler> fila = LlegeixFilaSpooler(Correu(), id))
                files << *fila;
        return files;
    }

    // A file of the test's own written with parContingut (a fatal failure when it cannot be).
    static void EscriuFitxer(const QString& parCami, const QByteArray& parContingut)
    {
        QFile fitxer(parCami);
        ASSERT_TRUE(fitxer.open(QIODevice::WriteOnly)) << parCami.toStdString();
        ASSERT_EQ(fitxer.write(parContingut), parContingut.size());
    }

    // "Correspondencia" from the menu, its window maximized; none (with a failure) when the item
    // is off or opened nothing.
    TM72Correspondencia* ObreCorrespondencia()
    {
        TornaActivacio();
        QAction* accio = principal->AccioMenu(TM72Correspondencia::cOperacio);
        EXPECT_TRUE(accio && accio->isEnabled());
        if (!accio)
            return nullptr;
        accio->trigger();
        QCoreApplication::processEvents();
        TM72Correspondencia* finestra = TM72Correspondencia::Instancia();
        EXPECT_NE(finestra, nullptr) << "the item opened no correspondence window";
        if (!finestra)
            return nullptr;
        if (auto* sub = qobject_cast<QMdiSubWindow*>(finestra->parentWidget()))
            sub->showMaximized();
        QCoreApplication::processEvents();
        return finestra;
    }

    // "Correspondencia" from the menu, then the "Envíos" tab clicked.
    TM72CorrespondenciaEnvios* ObreEnvios()
    {
        TM72Correspondencia* finestra = ObreCorrespondencia();
        if (!finestra)
            return nullptr;
        ClicaPestanya(finestra->PageControl, finestra->PaginaEnvios());
        return finestra->PaginaEnvios();
    }

    // The user's outgoing account on parServidor: address ana@despacho.es, user "ana", password
    // "secreta" in the stored form the mail settings keep.
    static void CompteSortida(const QString& parServidor, const QString& parUsuari)
    {
        Glob().ThreadPrincipal->ConnexioComu().ExecSQL(
            QStringLiteral("UPDATE USUARIOS SET U_E_MAIL='ana@despacho.es', U_SMTP_S=:S, U_SMTP_U='ana', U_SMTP_C=:C "
                           "WHERE U_CODIGO=:U"),
            DbParams({{"S", parServidor}, {"C", DesxifraClau(QStringLiteral("secreta"))}, {"U", parUsuari}}));
    }
    // The logged-in user's outgoing account on a port where no server listens (the messages of a
    // mailing stay due), his row read again.
    static void CompteSortidaSenseServidor()
    {
        CompteSortida(QStringLiteral("127.0.0.1:2"), Glob().LUsuari());
        ASSERT_TRUE(Glob().ThreadPrincipal->fOmpleValorsTaulaUSU(Glob().LUsuari()));
    }

    // Client companies in the open year's companies table, with their e-mail and address.
    void Clients(const QList<tClientProva>& parClients)
    {
        for (const tClientProva& client : parClients)
            Connexio().ExecSQL(QStringLiteral("INSERT INTO TXEMP (E_NUMERO, E_NOMBRE, E_E_MAIL, E_DOMICIL) "
                                              "VALUES (:N, :M, :E, :D)"),
                               DbParams({{"N", client.Numero},
                                         {"M", client.Nom},
                                         {"E", client.EMail},
                                         {"D", client.Domicili}}));
    }
};

}  // namespace programtest
