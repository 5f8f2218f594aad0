#pragma once

// Steps of the old program's window tests: the framework started as the converter starts it, the
// old tax program's identity, its company 01 written with python3-dbf, users appended to the
// users file, and the log-in answered as a user types it.

#include "StartedFramework.h"
#include "ProcesPython.h"

#include "CapturaFinestres.h"
#include "AccessLevels.h"
#include "M61ERR.h"
#include "M61Edit.h"
#include "M61IDUS.h"
#include "M61Main.h"
#include "M61TAULA.h"
#include "M61VGLOB.h"
#include "OldProgramStart.h"
#include "OldUtilities.h"
#include "TM61FDLG.h"
#include "UserInitialValues.h"
#include "UsersFieldDefinitions.h"
#include "UsersFile.h"

#include <QProcess>
#include <QTextEdit>
#include <QTest>

#include <functional>


inline QString LocalVeltr(const QString& parNom)
{
    return CamiLocal(QStringLiteral("C:\\VELTR\\") + parNom);
}

class OldProgramLogin : public StartedFramework {
protected:
    void SetUp() override
    {
        StartedFramework::SetUp();
        Arrenca(ArgumentsArrencada());
        InicialitzaUnitatsShell();
        ProgramaTAXORA7();
    }
    // The command line the framework starts with.
    virtual QStringList ArgumentsArrencada() const { return {}; }
    void TearDown() override
    {
        FinalitzaUnitatsShell();
        StartedFramework::TearDown();
    }

    // The old tax program's identity and the framework files its data module lists.
    void ProgramaTAXORA7()
    {
        TM61GLOB& glob = *M61GLOB;
        glob.NomPrograma = QStringLiteral("TAXORA7");
        glob.CodiComplement.clear();
        glob.VersionsPrograma[2] = QStringLiteral("09.A100");
        M61DefFitx& usuaris = glob.Fitxers[0];
        usuaris.Nom = QStringLiteral("M61US");
        usuaris.Claus = QStringLiteral("U_CODIGO") + QChar(0) + QStringLiteral("U_NOMBRE");
        usuaris.Camps = std::make_unique<TCampoDefs>();
        DefineixCampsUsuaris(*usuaris.Camps);
        usuaris.NombreCamps = usuaris.Camps->Nombre();
        M61DefFitx& cp = glob.Fitxers[6];
        cp.Nom = QStringLiteral("M61CP");
        cp.Claus = QStringLiteral("C_CODPOSTA") + QChar(0) + QStringLiteral("UPPER(C_POBLACIO)");
    }

    // Company 01 of module TX in the root folder, user levels for it.
    void Empresa(const QString& parAgenda = QString(), const QString& parNivellA = QString())
    {
        QStringList arguments {QStringLiteral(OLDFRAMEWORK_FIXTURES "/make_company.py"), LocalVeltr(QString())};
        if (!parNivellA.isEmpty())
            arguments << parNivellA;
        ASSERT_EQ(ProcesPython::execute(QStringLiteral("/usr/bin/python3"), arguments), 0);
        PreparaEmpresaInstallada();
        M61GLOB->CodiEmpresa = QStringLiteral("  ");
        M61GLOB->LletraUsuari = QLatin1Char(' ');
        if (parAgenda.isEmpty())
            return;
        TM61Taula ini;
        ini.SetSubdir(QStringLiteral("C:\\VELTR\\"));
        ini.SetTableName(QStringLiteral("TXINI01.DBF"));
        ini.Obre();
        ini.First();
        ini.Edit();
        ini.FieldByName(QStringLiteral("I_AGENDA")).SetAsString(parAgenda);
        ini.Post();
        ini.Close();
    }

    // A user appended to the users file (made first) with a new user's settings.
    void Usuari(const QString& parCodi, const QString& parNom, const QString& parClau,
                const QMap<QString, QString>& parCamps = {})
    {
        CreaFitxerUsuaris();
        TM61Taula usuaris;
        ObreTaula(usuaris, 0);
        usuaris.Append();
        PosaValorsInicialsUsuari(usuaris);
        usuaris.FieldByName(QStringLiteral("U_CODIGO")).SetAsString(parCodi);
        usuaris.FieldByName(QStringLiteral("U_NOMBRE")).SetAsString(parNom);
        usuaris.FieldByName(QStringLiteral("U_CLAVE")).SetAsString(m61::DesxifraClauServidor(parClau));
        usuaris.FieldByName(QStringLiteral("U_SUBDAT")).SetAsString(QString());
        for (auto it = parCamps.begin(); it != parCamps.end(); ++it)
            usuaris.FieldByName(it.key()).SetAsString(it.value());
        usuaris.Post();
        usuaris.Close();
    }

    // The access level parNom with the codes parAccessos (each three digits of the operation less
    // 10000 and its code, one after the other), in place of one of that name.
    static void NivellAcces(const QString& parNom, const QString& parAccessos)
    {
        TM61Taula perfils;
        perfils.SetSubdir(QStringLiteral("C:\\VELTR\\"));
        perfils.SetTableName(QStringLiteral("TXACC.DBF"));
        perfils.Obre();
        if (BuscaNivellAcces(perfils, parNom)) {
            perfils.Edit();
        } else {
            perfils.Append();
            perfils.FieldByName(QStringLiteral("A_NOMBRE")).SetAsString(parNom);
        }
        perfils.FieldByName(QStringLiteral("A_ACCESO")).SetAsString(parAccessos);
        perfils.Post();
        perfils.Close();
    }

    // User A under the access level parNom in company parNumero.
    static void NivellUsuariA(const QString& parNom, const QString& parNumero = QStringLiteral("01"))
    {
        const QString fitxer = QStringLiteral("TXACU") + parNumero;
        TM61Taula nivells;
        nivells.SetSubdir(QStringLiteral("C:\\VELTR\\"));
        nivells.SetTableName(fitxer + QStringLiteral(".DBF"));
        nivells.Obre();
        nivells.Append();
        nivells.FieldByName(QStringLiteral("A_CODIGO")).SetAsString(QStringLiteral("A"));
        nivells.FieldByName(QStringLiteral("A_GRUPO")).SetAsString(parNom);
        nivells.Post();
        nivells.Close();
        M61DefFitx definicio;
        definicio.Claus = QStringLiteral("A_CODIGO");
        ASSERT_TRUE(RegeneraIndexs(fitxer, true, definicio, QStringLiteral("C:\\VELTR\\"), false));
    }

    // The user's password in the users file's own form.
    void ClauUsuari(const QString& parCodi, const QString& parClau)
    {
        TM61Taula usuaris;
        ObreTaula(usuaris, 0);
        ASSERT_TRUE(BuscaRegistre(usuaris, QStringLiteral("TAG1"), {QStringLiteral("U_CODIGO")}, {parCodi}));
        usuaris.Edit();
        usuaris.FieldByName(QStringLiteral("U_CLAVE")).SetAsString(m61::DesxifraClauServidor(parClau));
        usuaris.Post();
        usuaris.Close();
    }

    QString CampUsuari(const QString& parCodi, const QString& parCamp)
    {
        TM61Taula usuaris;
        ObreTaula(usuaris, 0);
        EXPECT_TRUE(BuscaRegistre(usuaris, QStringLiteral("TAG1"), {QStringLiteral("U_CODIGO")}, {parCodi}));
        const QString valor = usuaris.FieldByName(parCamp).AsString();
        usuaris.Close();
        return valor;
    }

    // Types into the focused control of the log-in, then Enter.
    static void Escriu(TM61FIDUS* parFinestra, const QString& parText)
    {
        QWidget* focus = parFinestra->focusWidget();
        ASSERT_TRUE(focus == parFinestra->CodiUsuari || focus == parFinestra->Password);
        QTest::keyClicks(focus, parText);
        QTest::keyClick(focus, Qt::Key_Return);
    }

    // The log-in answered by parResposta; the start's result.
    bool Arrencada(const std::function<void(TM61FIDUS*)>& parResposta)
    {
        ResponModal("TM61FIDUS", [parResposta](QWidget* parModal) { parResposta(static_cast<TM61FIDUS*>(parModal)); });
        return ArrencaProgramaAntic();
    }

    // User parCodi logs in with "CLAU"; the main window as the start leaves it.
    TM61MainF* Entra(const QString& parCodi)
    {
        const bool entrat = Arrencada([parCodi](TM61FIDUS* parFinestra) {
            Escriu(parFinestra, parCodi.toLower());
            Escriu(parFinestra, QStringLiteral("clau"));
        });
        EXPECT_TRUE(entrat);
        QCoreApplication::processEvents();
        return FinestraPrincipalAntiga();
    }

    // User A ("ANA", of company 01; not the supervisor, who is the users file's first user) logs in.
    TM61MainF* EntraUsuariA()
    {
        Usuari(QStringLiteral("A"), QStringLiteral("ANA"), QStringLiteral("CLAU"), {{QStringLiteral("U_EMPRESA"), QStringLiteral("01")}});
        return Entra(QStringLiteral("A"));
    }

    // The next message dialog answered with OK; its texts collected.
    void RespostaMissatge(const QString& parCaptura = QString())
    {
        ResponModal("TM61FDLG", [this, parCaptura](QWidget* parModal) {
            auto* dialeg = static_cast<TM61FDLG*>(parModal);
            fMissatges << dialeg->Texto->toPlainText();
            if (!parCaptura.isEmpty())
                CapturaFinestra(dialeg, parCaptura);
            dialeg->Ok->click();
        });
    }
    QStringList fMissatges;
};
