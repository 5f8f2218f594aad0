// The old point-of-sale devices after the converter's start-up, opened as the old log-in opens
// them (ObrePortsDispositius for the user): a barcode read on a pseudo-terminal is typed into the
// focused typed edit through its macro, and the finalisation closes the ports.

#include "StartedFramework.h"
#include "ProcesPython.h"

#include "M61Edit.h"
#include "M61MACRO.Motor.h"
#include "M61MACRO.h"
#include "M61TPV.h"
#include "M72.Defs.Entorn.h"

#include "../../../../m72/services/devices/tests/PseudoTerminal.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>

#include <gtest/gtest.h>

namespace {

class OldPointOfSale : public StartedFramework {
protected:
    void SetUp() override
    {
        StartedFramework::SetUp();
        Arrenca({});
        M61GLOB->LletraUsuari = QLatin1Char('A');
    }
    void TearDown() override
    {
        form_.reset();
        StartedFramework::TearDown();
        TreuVariableEntorn("TAXORA_PUERTOS");
    }

    // User A's barcode reader on COM1 (the pair's slave), a standard model of the program folder,
    // and the scale on COM2 when a second pair is given.
    void EscriuLector(const ParellPty& parPort, const QString& parExpressio, const ParellPty* parBascula = nullptr,
                      const QString& parExpressioBascula = QString())
    {
        QString mapa = QStringLiteral("COM1=") + parPort.Nom();
        QJsonObject usuari{{"U_CODIGO", "A"}, {"U_LCB_COD", "LECTOR USB"}, {"U_LCB_POR", "COM1"},
                           {"U_LCB_CFG", "9600,N,8,1"}};
        QJsonArray models{QJsonObject{{"D_CODIGO", "E"}, {"D_DESCRIP", "LECTOR USB"}, {"D_ADIC_1", parExpressio},
                                      {"D_ADIC_2", "13"}}};
        if (parBascula) {
            mapa += QStringLiteral(";COM2=") + parBascula->Nom();
            usuari.insert(QStringLiteral("U_BAS_COD"), QStringLiteral("BASCULA"));
            usuari.insert(QStringLiteral("U_BAS_POR"), QStringLiteral("COM2"));
            models.append(QJsonObject{{"D_CODIGO", "B"}, {"D_DESCRIP", "BASCULA"}, {"D_ADIC_1", parExpressioBascula},
                                      {"D_ADIC_2", "3"}});
        }
        PosaVariableEntorn("TAXORA_PUERTOS", mapa.toLocal8Bit());
        const QJsonObject taules{{"users", QJsonArray{usuari}}, {"standard", models}};
        ASSERT_EQ(ProcesPython::execute(QStringLiteral("/usr/bin/python3"),
                                    {QStringLiteral(OLDFRAMEWORK_FIXTURES "/make_devices.py"),
                                     CamiLocal(M61GLOB->CarpetaArrel), CamiLocal(M61GLOB->CarpetaPrograma),
                                     QString::fromUtf8(QJsonDocument(taules).toJson(QJsonDocument::Compact))}),
                  0);
        M61DefFitx usuaris;
        usuaris.Claus = QStringLiteral("U_CODIGO");
        ASSERT_TRUE(RegeneraIndexs(QStringLiteral(".DBF"), true, usuaris, M61GLOB->CarpetaArrel, false));
    }
    // A sales window with its article code focused.
    void ObreVenda()
    {
        form_ = std::make_unique<QWidget>();
        form_->setObjectName(QStringLiteral("TPVVENTAF"));
        form_->resize(420, 120);
        codi_ = new TM61Edit(form_.get());
        codi_->setObjectName(QStringLiteral("ARTICULO"));
        codi_->setMaxLength(20);
        codi_->setGeometry(12, 12, 200, 22);
        form_->show();
        form_->activateWindow();
        QApplication::setActiveWindow(form_.get());
        codi_->setFocus(Qt::TabFocusReason);
        QApplication::processEvents();
        ASSERT_TRUE(codi_->hasFocus());
    }
    bool EsperaText(const QString& parText)
    {
        QElapsedTimer rellotge;
        rellotge.start();
        while (codi_->text() != parText && rellotge.elapsed() < 3000)
            QApplication::processEvents(QEventLoop::AllEvents, 20);
        return codi_->text() == parText;
    }

    std::unique_ptr<QWidget> form_;
    TM61Edit* codi_ = nullptr;
};

TEST_F(OldPointOfSale, ABarcodeWithoutExpressionIsTypedIntoTheFocusedEdit)
{
    ParellPty lector;
    EscriuLector(lector, QString());
    ObreVenda();
    ObrePortsDispositius();
    ASSERT_TRUE(PortTPVObert(4));
    lector.Escriu("123\r");
    EXPECT_TRUE(EsperaText(QStringLiteral("123"))) << codi_->text().toStdString();
    EXPECT_TRUE(QFile::exists(CamiLocal(M61GLOB->CarpetaPrograma + QStringLiteral("TXLEANA.MCR"))));

    // The framework's end closes the reader's port.
    FinalitzaMarcAntic();
    EXPECT_FALSE(PortTPVObert(4));
    EXPECT_EQ(EstructuraEscapesTPV()->FilEAN, nullptr);
}

// The reading enters the old evaluator as a value: a quote read from the line is a character of
// the result, not the end of a literal.
TEST_F(OldPointOfSale, ExpressionsTakeTheReadingAsAValue)
{
    ParellPty lector, bascula;
    EscriuLector(lector, QStringLiteral("'<'+@+'>'"), &bascula, QStringLiteral("'P='+@"));
    ObreVenda();
    ObrePortsDispositius();
    lector.Escriu("A'B\r");
    EXPECT_TRUE(EsperaText(QStringLiteral("<A'B>"))) << codi_->text().toStdString();

    // The scale's reading waits in its macro for the key that asks for it.
    QElapsedTimer rellotge;
    rellotge.start();
    while (MacroReproduint() && rellotge.elapsed() < 3000)
        QApplication::processEvents(QEventLoop::AllEvents, 20);
    codi_->clear();
    const QString macro = CamiLocal(NomMacroLectura());
    bascula.Escriu(QByteArray("1'5\r") + char(3));
    while (!QFile::exists(macro) && rellotge.elapsed() < 6000)
        QApplication::processEvents(QEventLoop::AllEvents, 20);
    ASSERT_TRUE(QFile::exists(macro));
    EXPECT_EQ(codi_->text(), QString());
    ASSERT_TRUE(OnAvaluaExpressioDispositiu);
    EXPECT_EQ(OnAvaluaExpressioDispositiu(QStringLiteral("'P='+LECTURA_BASCULA"), QStringLiteral("LECTURA_BASCULA"),
                                          QStringLiteral("1'5")),
              QStringLiteral("P=1'5"));
    ExecutaMacro(NomMacroLectura(), true);
    EXPECT_TRUE(EsperaText(QStringLiteral("P=1'5"))) << codi_->text().toStdString();
}

}  // namespace
