#pragma once

// Steps of the company utilities' window tests (creation, copy, deletion, number change,
// transformation): the old program started with company 01 open for supervisor A, other
// companies copied from it, the module's templates, the main menu's items answered, messages
// collected, and tables read back with python3-dbf.

#include <QTextEdit>  // the message dialog's text, read by the steps
#include "ProcesPython.h"

#include "OldProgramSteps.h"

#include "DataServer.h"
#include "M61Main.h"
#include "M61TAULA.h"
#include "OperationAccess.h"
#include "TM61FDLG.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QProcess>

#include <memory>
#include <vector>

inline const QString kArrelEmpreses = QStringLiteral("C:\\VELTR\\");

class CompanyUtility : public OldProgramLogin {
protected:
    void SetUp() override
    {
        OldProgramLogin::SetUp();
        Empresa();
        Usuari(QStringLiteral("A"), QStringLiteral("ANA GÓMEZ"), QStringLiteral("CLAU"), {{QStringLiteral("U_EMPRESA"), QStringLiteral("01")}});
        // The users file's first user, X, is the supervisor; it works on company 01 too.
        ClauUsuari(QStringLiteral("X"), QStringLiteral("CLAU"));
        TM61Taula usuaris;
        ObreTaula(usuaris, 0);
        if (BuscaRegistre(usuaris, QStringLiteral("TAG1"), {QStringLiteral("U_CODIGO")}, {QStringLiteral("X")})) {
            usuaris.Edit();
            usuaris.FieldByName(QStringLiteral("U_EMPRESA")).SetAsString(QStringLiteral("01"));
            usuaris.FieldByName(QStringLiteral("U_SUBDAT")).SetAsString(QString());
            usuaris.Post();
        }
        usuaris.Close();
        // The module's templates where the tax program keeps those of its oldest year.
        M61GLOB->CarpetaPrograma = kArrelEmpreses;
        M61GLOB->Fitxers[20].Nom.clear();
        const QString plantilles = Carpeta(QStringLiteral("NN2009"));
        for (const char* fitxer : {"TXINI01.DBF", "TXINI01.FPT", "TXINW01.DBF", "TXACUNN.DBF", "TXINCNN.DBF", "TXINCNN.FPT"}) {
            QString plantilla = QLatin1String(fitxer);
            plantilla.replace(QStringLiteral("01."), QStringLiteral("NN."));
            QFile::copy(LocalVeltr(QLatin1String(fitxer)), CamiLocal(plantilles + plantilla));
        }
    }
    void TearDown() override
    {
        for (const auto& guarda : fGuardes)
            *guarda = false;
        OblidaRespostesModals();
        OldProgramLogin::TearDown();
    }

    // The supervisor X (or parCodi) logs in; company 01 opens.
    TM61MainF* Entra(const QString& parCodi = QStringLiteral("x"))
    {
        EXPECT_TRUE(Arrencada([parCodi](TM61FIDUS* parFinestra) {
            Escriu(parFinestra, parCodi);
            Escriu(parFinestra, QStringLiteral("clau"));
        }));
        QCoreApplication::processEvents();
        EXPECT_EQ(M61GLOB->CodiEmpresa, QStringLiteral("01"));
        // A duplicate of today: leaving the company asks nothing.
        M61GLOB->CarpetaDuplicats = Carpeta(QStringLiteral("DUP"));
        QFile capcalera(CamiLocal(M61GLOB->CarpetaDuplicats + QStringLiteral("TXDUP01.DIR")));
        EXPECT_TRUE(capcalera.open(QIODevice::WriteOnly));
        M61GLOB->CarpetaPrograma = kArrelEmpreses;
        M61GLOB->VersionsPrograma[0] = M61GLOB->VersionsPrograma[2];
        return FinestraPrincipalAntiga();
    }

    // A folder under the root, made on disk.
    static QString Carpeta(const QString& parNom)
    {
        const QString carpeta = kArrelEmpreses + parNom + u'\\';
        QDir().mkpath(CamiLocal(carpeta));
        return carpeta;
    }

    // Company 01's files copied as company parNumero into parCarpeta, under another name.
    static void CopiaEmpresa(const QString& parNumero, const QString& parNom, const QString& parCarpeta = kArrelEmpreses)
    {
        const QDir arrel(CamiLocal(kArrelEmpreses));
        for (const QString& fitxer : arrel.entryList({QStringLiteral("TX???01.*")}, QDir::Files)) {
            const QString desti = CamiLocal(parCarpeta) + u'/' + fitxer.left(5) + parNumero + fitxer.mid(7);
            QFile::remove(desti);
            ASSERT_TRUE(QFile::copy(arrel.filePath(fitxer), desti)) << fitxer.toStdString();
        }
        M61DefFitx nivells;
        nivells.Claus = QStringLiteral("A_CODIGO");
        ASSERT_TRUE(RegeneraIndexs(QStringLiteral("TXACU") + parNumero, true, nivells, parCarpeta, false));
        TM61Taula ini;
        ini.SetSubdir(parCarpeta);
        ini.SetTableName(QStringLiteral("TXINI") + parNumero + QStringLiteral(".DBF"));
        ini.Obre();
        ini.First();
        ini.Edit();
        ini.FieldByName(QStringLiteral("I_EMPRESA")).SetAsString(parNom);
        ini.Post();
        ini.Close();
    }

    // Company 07 copied from 01 under another name, with a picture of its own and one of 01.
    static void Empresa07AmbImatges()
    {
        CopiaEmpresa(QStringLiteral("07"), QStringLiteral("TALLERES PÉREZ, S.A."));
        const QString imatges = Carpeta(QStringLiteral("IMG"));
        for (const char* nom : {"TXEMP$Z007$$K1.JPG", "TXEMP$Z001$$K1.JPG"}) {
            QFile imatge(CamiLocal(imatges + QLatin1String(nom)));
            ASSERT_TRUE(imatge.open(QIODevice::WriteOnly));
        }
    }

    static QStringList Fitxers(const QString& parCarpeta, const QString& parMascara)
    {
        return QDir(CamiLocal(parCarpeta)).entryList({parMascara}, QDir::Files, QDir::Name);
    }

    // The main menu's item parTag with the modal window of class parClasse answered by parResposta.
    template <class T>
    void ObreMenu(TM61MainF* parPrincipal, int parTag, const char* parClasse, const std::function<void(T*)>& parResposta)
    {
        ASSERT_TRUE(parPrincipal);
        QAction* item = parPrincipal->ItemMenu(parTag);
        ASSERT_TRUE(item && item->isEnabled() && item->isVisible()) << parTag;
        auto vista = std::make_shared<bool>(false);
        ResponModal(parClasse, [vista, parResposta](QWidget* parModal) {
            *vista = true;
            parResposta(static_cast<T*>(parModal));
        });
        item->trigger();
        EXPECT_TRUE(*vista) << parClasse;
    }

    // The next message dialog answered with the button of modal result parResultat; its text kept.
    void RespostaBoto(int parResultat, const QString& parCaptura = QString())
    {
        ResponModal("TM61FDLG", [this, parResultat, parCaptura](QWidget* parModal) {
            auto* dialeg = static_cast<TM61FDLG*>(parModal);
            fMissatges << dialeg->Texto->toPlainText();
            if (!parCaptura.isEmpty())
                CapturaFinestra(dialeg, parCaptura);
            dialeg->done(parResultat);
        });
    }

    // A message that no step expects fails the test and is answered.
    void SenseMissatges()
    {
        auto activa = std::make_shared<bool>(true);
        fGuardes.push_back(activa);
        ResponModal("TM61FDLG", [activa](QWidget* parModal) {
            if (!*activa)
                return;
            auto* dialeg = static_cast<TM61FDLG*>(parModal);
            ADD_FAILURE() << "unexpected message: " << dialeg->Texto->toPlainText().toStdString();
            dialeg->done(m61r::Ok);
        });
    }

    // Field parCamp of every record of a table, as python3-dbf reads it.
    static QStringList CampPython(const QString& parFitxer, const QString& parCamp)
    {
        ProcesPython python;
        python.start(QStringLiteral("/usr/bin/python3"),
                     {QStringLiteral("-c"),
                      QStringLiteral("import dbf,sys\nt=dbf.Table(sys.argv[1]); t.open()\n"
                                     "for r in t: print(str(r[sys.argv[2].lower()]).strip())\n"),
                      CamiLocalExistent(parFitxer), parCamp});
        EXPECT_TRUE(python.waitForFinished(30000));
        EXPECT_EQ(python.exitCode(), 0) << python.readAllStandardError().toStdString();
        return QString::fromUtf8(python.readAllStandardOutput()).split(u'\n', Qt::SkipEmptyParts);
    }

    static QString LlegeixFitxer(const QString& parFitxer)
    {
        QFile fitxer(CamiLocalExistent(parFitxer));
        return fitxer.open(QIODevice::ReadOnly) ? QString::fromLatin1(fitxer.readAll()) : QString();
    }

    std::vector<std::shared_ptr<bool>> fGuardes;
};
