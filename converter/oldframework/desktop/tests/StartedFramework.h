#pragma once

// The old framework started as the converter starts it, for the window tests: the start-up
// routine, the converter's main block on the landed routines, and its hidden main form.

#include "DataServer.h"
#include "EngineBinding.h"
#include "LanguageTexts.h"
#include "M61TAULA.h"
#include "M61VGLOB.h"
#include "M72.Defs.Constants.Colors.h"
#include "OldFrameworkStartup.h"
#include "ResourceLibrary.h"
#include "TempInstallRoot.h"
#include "TimingWindows.h"
#include "WindowPlacement.h"

#include <QDir>
#include <QGuiApplication>
#include <QScreen>
#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

#include <memory>

// The converter's main block after the unit initialisations (the landed routines of the
// module, the language library and the data-server detection).
inline void BlocPrincipalConvertidor(const QStringList& parArguments)
{
    TM61GLOB& glob = *M61GLOB;
    glob.CodiComplement = QStringLiteral("TR");
    glob.PosaModul(QStringLiteral("TX"));
    glob.CodiIdioma = 1;
    for (const QString& argument : parArguments)
        if (argument.startsWith(QLatin1String("-icat")))
            glob.CodiIdioma = 2;
    glob.CodiModulFitxers = glob.CodiModul;
    glob.CodiComplement = glob.CodiModulFitxers;
    ObreIdiomaConvertidor();
    CalculaCarpetaPrograma();
    CreaConnexionsCB();
    glob.PosaCarpetaArrel(QStringLiteral("C:\\VELTR\\"));
}

inline QRect AreaTreball()
{
    return QGuiApplication::primaryScreen()->availableGeometry();
}

class StartedFramework : public ::testing::Test {
protected:
    void SetUp() override
    {
        QDir().mkpath(CamiLocal(QStringLiteral("C:\\VELTR\\")));
        TFitxerDLL::PosaCarpetaLlibreries(QStringLiteral(TAXORA_TEXTS_DIR));
        PosaCarpetaLlibreriesCB(QStringLiteral(TAXORA_CONVERTER_DIR));
        // Retry windows of the tables run on a clock that moves on every reading.
        m61::PosaRellotge([this] { return ara_ += 0.00001; });
    }
    void TearDown() override
    {
        // QTest's release of a modifier key still carries the modifier, which the application then
        // takes as held: no modifier stays down for the next test.
        if (principal_)
            for (Qt::Key tecla : {Qt::Key_Control, Qt::Key_Shift, Qt::Key_Alt})
                QTest::keyRelease(principal_.get(), tecla);
        principal_.reset();
        PosaFinestraPrincipalM61(nullptr);
        if (M61GLOB)
            FinalitzaMarcAntic();
        AlliberaConnexionsCB();
        m61::RestauraRellotge();
        PosaEstilVisualActiu(false);
    }

    void Arrenca(const QStringList& parArguments)
    {
        InicialitzaMarcAntic(parArguments);
        BlocPrincipalConvertidor(parArguments);
        // The converter's main form: a plain window that is never shown.
        principal_ = std::make_unique<QWidget>();
        principal_->setObjectName(QStringLiteral("TransTXM61M72F"));
        principal_->setGeometry(AreaTreball());
        PosaFinestraPrincipalM61(principal_.get());
    }

    // Company 01 of module TX as installed, once its tables are written: the slots of the
    // company's files and of the user levels, user A on it, and the users table and the user
    // levels with their indexes.
    void PreparaEmpresaInstallada()
    {
        TM61GLOB& glob = *M61GLOB;
        glob.Fitxers[17].Nom = QStringLiteral("TXINI");
        glob.Fitxers[18].Nom = QStringLiteral("TXINW");
        glob.Fitxers[19].Nom = QStringLiteral("TXACU");
        glob.Fitxers[19].Claus = QStringLiteral("A_CODIGO");
        glob.LletraUsuari = QLatin1Char('A');
        glob.CodiEmpresa = QStringLiteral("01");
        glob.CarpetaEmpresa = QStringLiteral("C:\\VELTR\\");
        M61DefFitx usuaris;
        usuaris.Claus = QStringLiteral("U_CODIGO");
        ASSERT_TRUE(RegeneraIndexs(QStringLiteral("TXACU01.DBF"), true, glob.Fitxers[19], glob.CarpetaEmpresa, false));
        ASSERT_TRUE(RegeneraIndexs(QStringLiteral(".DBF"), true, usuaris, glob.CarpetaArrel, false));
    }

    TempInstallRoot arrel_;
    double ara_ = 0;
    std::unique_ptr<QWidget> principal_;
};
