// The old framework's program information box after the converter's start-up: empty name and
// version " - " in the converter, no server line on local data, the maker's web address a link.

#include "StartedFramework.h"

#include "CapturaFinestres.h"
#include "M61ACER.h"
#include "M61BOTO.Marc.h"
#include "M61BOTO.h"
#include "WinPaths.h"
#include "WindowOpening.h"

#include <QFile>
#include <QLabel>

#include <gtest/gtest.h>

namespace {

// Opens the information box modally and reads it from a callback given to ResponModal, since
// ExecutaFinestraModal returns only after the box is closed. The maker's settings file is written
// before the start-up and removed at the end; the second test checks the version text on its own,
// without the framework.
class ProgramInformation : public StartedFramework {};

TEST_F(ProgramInformation, TheConverterShowsAnEmptyNameAndTheMakersLinks)
{
    {
        QFile ini(winpaths::installPath(QStringLiteral("FABRICANTE.INI")));
        ASSERT_TRUE(ini.open(QIODevice::WriteOnly));
        ini.write("[Fabricante]\r\nWeb=https://fabricante.example\r\nEMail=info@fabricante.example\r\n");
    }
    Arrenca({});
    QString programa, versio, web, email;
    // Each flag starts at the opposite of what is expected, so the checks fail if the callback
    // never runs.
    bool servidorVisible = true, webActiva = false, emailActiu = true;
    ResponModal("TM61ACERF", [&](QWidget* parModal) {
        auto* caixa = static_cast<TM61ACERF*>(parModal);
        programa = caixa->Programa->text();
        versio = caixa->Version->text();
        servidorVisible = caixa->VersionSrv->isVisible();
        web = caixa->Empresa8->text();
        webActiva = caixa->Empresa8->isEnabled();
        email = caixa->Empresa4->text();
        emailActiu = caixa->Empresa4->isEnabled();
        // right() + 1 is the first pixel after the label, so this asks for a gap of exactly 8
        // pixels before the version.
        EXPECT_EQ(caixa->LVersion->geometry().right() + 1 + 8, caixa->Version->x());
        // The exit button lies whole inside the box, below the frame.
        EXPECT_LE(caixa->BotoESC->geometry().bottom(), caixa->height() - 1) << caixa->BotoESC->geometry().height();
        EXPECT_LT(caixa->Requadre->geometry().bottom(), caixa->BotoESC->y());
        CapturaFinestra(caixa, QStringLiteral("informacion_programa"));
        caixa->BotoESC->click();
    });
    TM61ACERF* referencia = nullptr;
    ExecutaFinestraModal(referencia, 0);
    EXPECT_EQ(programa, QString());
    EXPECT_EQ(versio, QStringLiteral(" - "));
    EXPECT_FALSE(servidorVisible);
    EXPECT_EQ(web, QStringLiteral("https://fabricante.example"));
    EXPECT_TRUE(webActiva);
    EXPECT_EQ(email, QStringLiteral("info@fabricante.example"));
    EXPECT_FALSE(emailActiu);
    QFile::remove(winpaths::installPath(QStringLiteral("FABRICANTE.INI")));
}

TEST(ProgramInformationText, HistoricBuildsShowTheYear)
{
    EXPECT_EQ(TextVersioInformacio(false, QStringLiteral("7.12"), QStringLiteral("30/12/26")), QStringLiteral("7.12 - 30/12/26"));
    // With the first argument true, the part before the point becomes a year: 19.3 gives 2019, and
    // the 3 is dropped.
    EXPECT_EQ(TextVersioInformacio(true, QStringLiteral("19.3"), QStringLiteral("01/02/20")), QStringLiteral("2019 - 01/02/20"));
    // Two empty texts still leave the separator, which is what the box shows in the test above.
    EXPECT_EQ(TextVersioInformacio(false, QString(), QString()), QStringLiteral(" - "));
}

}  // namespace
