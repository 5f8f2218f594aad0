// The add-on module check after the converter's start-up: the module-update window's message
// for the missing modules, the marker file on a refusal and a year request's answer.

#include "StartedFramework.h"

#include "CapturaFinestres.h"
#include "DataServer.h"
#include "M61ACTF.h"
#include "M61BOTO.h"
#include "WinPaths.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QTextEdit>

#include <gtest/gtest.h>

namespace {

// Each test starts without a marker file and with the maker's settings in place; both are set up
// after the start-up.
class ModuleCheckWindow : public StartedFramework {
protected:
    void SetUp() override
    {
        StartedFramework::SetUp();
        Arrenca({});
        M61GLOB->CarpetaPrograma = QStringLiteral("C:\\VELTR\\");
        // A marker left by an earlier run would make MarcaPresent true without any refusal.
        QFile::remove(CamiLocal(NomMarcaModuls()));
        // The maker's settings of the installation.
        QFile fabricant(winpaths::installPath(QStringLiteral("FABRICANTE.INI")));
        ASSERT_TRUE(fabricant.open(QIODevice::WriteOnly));
        // The name written here is expected again in the window's text about where to get the
        // modules. The file is closed when the QFile leaves scope, before the test body runs.
        fabricant.write("[Fabricante]\r\nNombre=Veltrona Sistemas\r\n");
    }
    bool MarcaPresent() { return QFileInfo::exists(CamiLocal(NomMarcaModuls())); }
};

TEST_F(ModuleCheckWindow, NothingMissingAsksNothing)
{
    // An empty file is enough: the module counts as installed because its file exists, not because
    // of what it holds.
    QFile fitxer(CamiLocal(QStringLiteral("C:\\VELTR\\M61SPEL1.ADM")));
    ASSERT_TRUE(fitxer.open(QIODevice::WriteOnly));
    fitxer.close();
    // No window may open here: nothing answers one.
    EXPECT_TRUE(ComprovaModulsNecessaris(BitModul(13)));
    EXPECT_FALSE(MarcaPresent());
    // With the file gone the same request must report the module as missing, as MD07. The list is
    // asked directly, because the full check would now open a window.
    ASSERT_TRUE(QFile::remove(fitxer.fileName()));
    EXPECT_EQ(LlistaModulsNecessaris(BitModul(13), 1).CodisMancants, QStringList {QStringLiteral("MD07")});
    // The mail's SSL libraries are the system's OpenSSL ones, which the program itself uses:
    // no installation file of the module is looked for.
    EXPECT_FALSE(QFile::exists(CamiLocal(QStringLiteral("C:\\VELTR\\libeay32.dll"))));
    // The module is still listed as demanded, MD09, but never as missing, so the check passes
    // without a window.
    EXPECT_TRUE(ComprovaModulsNecessaris(BitModul(0)));
    EXPECT_EQ(LlistaModulsNecessaris(BitModul(0), 1).Demanats, QStringList {QStringLiteral("MD09")});
    EXPECT_TRUE(LlistaModulsNecessaris(BitModul(0), 1).CodisMancants.isEmpty());
}

TEST_F(ModuleCheckWindow, TwoMissingPrintModulesUseThePluralAndRefusalLeavesTheMarker)
{
    // The texts are copied out while the window is open, because the checks run after it has
    // closed.
    QString text, caption, titol, boto;
    // No class name is given here, so the cast inside has to confirm which window has opened.
    ResponModal([&](QWidget* parModal) {
        auto* finestra = qobject_cast<TM61ACTF*>(parModal);
        ASSERT_NE(finestra, nullptr);
        text = finestra->RichEd->toPlainText();
        caption = finestra->windowTitle();
        titol = finestra->Titol->text();
        boto = finestra->BotoProgramas->text();
        CapturaFinestra(finestra, QStringLiteral("ActualitzacioModuls"));
        finestra->BotoESC->click();
    });
    // The bits of several modules are joined with OR and answered in one window: 2 and 3 give the
    // lines for 390_2009 and 390_2010. Leaving through BotoESC is the refusal that makes the
    // result false.
    EXPECT_FALSE(ComprovaModulsNecessaris(BitModul(2) | BitModul(3)));
    EXPECT_EQ(caption, QStringLiteral(" Procesos"));
    EXPECT_EQ(titol, QStringLiteral("Actualización Módulos"));
    EXPECT_EQ(boto, QStringLiteral("Conectar"));
    EXPECT_TRUE(text.startsWith(QStringLiteral("Para la ejecución de los módulos de la Agencia Tributaria es necesario tener instalados")))
        << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("    - 390_2009 - Módulo Impresión modelo 390 ejercicio 2009")));
    EXPECT_TRUE(text.contains(QStringLiteral("    - 390_2010 - Módulo Impresión modelo 390 ejercicio 2010")));
    EXPECT_TRUE(text.contains(QStringLiteral("Dichos módulos pueden obtenerse de la web de Veltrona Sistemas a la cual"))) << text.toStdString();
    // The refusal is recorded on disk as well as in the result.
    EXPECT_TRUE(MarcaPresent());
}

TEST_F(ModuleCheckWindow, AYearRequestAnswersWhetherTheUserAccepted)
{
    // Idioma 1 is Spanish and 2 Catalan. Accepting is tried in one and refusing in the other, so
    // each pass covers both a language and an answer.
    struct Cas {
        int Idioma;
        bool Accepta;
        const char* Inici;
    };
    const Cas casos[] = {
        {1, true, "Para poder acceder al Ejercicio 2009 (y anteriores) es necesario disponer"},
        {2, false, "Per poder accedir a l'Exercici 2009 (i anteriors) és necessari disposar"},
    };
    for (const Cas& cas : casos) {
        SCOPED_TRACE(cas.Idioma);
        // The language is changed on the running framework, without another start-up, and the next
        // window must already use it.
        M61GLOB->CodiIdioma = quint8(cas.Idioma);
        // Clears the marker on every pass, so the check at the end depends only on this pass's
        // answer, in whatever order the cases run.
        QFile::remove(CamiLocal(NomMarcaModuls()));
        QString text, caption;
        ResponModal([&](QWidget* parModal) {
            auto* finestra = qobject_cast<TM61ACTF*>(parModal);
            ASSERT_NE(finestra, nullptr);
            text = finestra->RichEd->toPlainText();
            caption = finestra->windowTitle();
            // One capture is enough here, the Catalan one. Accepting clicks BotoProgramas and
            // refusing BotoESC; the cast gives both branches the same pointer type.
            if (cas.Idioma == 2)
                CapturaFinestra(finestra, QStringLiteral("ActualitzacioModulsCatala"));
            (cas.Accepta ? static_cast<QAbstractButton*>(finestra->BotoProgramas) : finestra->BotoESC)->click();
        });
        // For a year request the result is the user's answer itself: true after BotoProgramas,
        // false after BotoESC.
        EXPECT_EQ(ComprovaModulsNecessaris(BitAny(2009) | BitModul(12)), cas.Accepta);
        EXPECT_TRUE(text.startsWith(QString::fromUtf8(cas.Inici))) << text.toStdString();
        EXPECT_TRUE(text.contains(cas.Idioma == 2 ? QStringLiteral("TAXORA72009 - Declaracions 2009 (i anteriors)")
                                                  : QStringLiteral("TAXORA72009 - Declaraciones 2009 (y anteriores)")));
        // The request carries a module bit besides the year, yet no such line may appear in the
        // text.
        EXPECT_FALSE(text.contains(QStringLiteral("ASPQ9")));
        EXPECT_EQ(caption, cas.Idioma == 2 ? QStringLiteral(" Processos") : QStringLiteral(" Procesos"));
        // The marker is the exact opposite of the answer: accepting leaves none, refusing leaves
        // one.
        EXPECT_EQ(MarcaPresent(), !cas.Accepta);
    }
}

}  // namespace
