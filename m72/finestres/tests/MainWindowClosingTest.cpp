#include "../../app/tests/GlobProva.h"
#include "M72.Defs.Configuracions.h"
#include "M72.GLOB.h"
#include "MainWindowClosing.h"

#include <gtest/gtest.h>

namespace {

// A spooler whose thread lets go of its message after a number of waits (-1: never).
class SpoolerProva : public tM72SpoolerCorrespondencia {
public:
    qint64 Missatge = -1;
    int EsperesFinsLliure = -1;
    bool Aturat = false;
    qint64 MissatgeEnCurs() const override { return Missatge; }
    void NoProcessisMesMissatges() override { Aturat = true; }
    void Espera()
    {
        if (EsperesFinsLliure > 0 && --EsperesFinsLliure == 0)
            Missatge = -1;
    }
};

struct Tancament {
    bool Tanca = false;
    QList<int> Preguntes;
    int Esperes = 0;
    int MsEsperats = 0;
};

// The close query with its questions answered in turn from parRespostes.
Tancament pregunta(int parDocuments, SpoolerProva* parSpooler, QList<bool> parRespostes)
{
    Tancament resultat;
    tM72ServeisTancament serveis;
    serveis.DocumentsCuaImpressio = parDocuments;
    serveis.Spooler = parSpooler;
    serveis.Pregunta = [&](int parText) {
        resultat.Preguntes << parText;
        return !parRespostes.isEmpty() && parRespostes.takeFirst();
    };
    // The clock of the wait: nothing sleeps, each wait is counted.
    serveis.Espera = [&](int parMs) {
        ++resultat.Esperes;
        resultat.MsEsperats += parMs;
        if (parSpooler)
            parSpooler->Espera();
    };
    resultat.Tanca = PotTancarFinestraPrincipal(serveis);
    return resultat;
}

TEST(MainWindowClosing, QuestionsAboutPrintsAndMail)
{
    struct Cas {
        const char* nom;
        int documents;
        qint64 missatge;  // of the spooler's thread; -2: no spooler registered
        QList<bool> respostes;
        bool tanca;
        QList<int> preguntes;
        bool aturat;
    };
    const QList<Cas> casos = {
        {"nothing pending", 0, -2, {}, true, {}, false},
        {"spooler idle", 0, -1, {}, true, {}, false},
        {"prints, yes", 3, -2, {true}, true, {1028}, false},
        {"prints, no", 3, -2, {false}, false, {1028}, false},
        {"prints no, spooler busy: one question only", 3, 17, {false, true}, false, {1028}, false},
        {"prints yes, spooler busy no", 3, 17, {true, false}, false, {1028, 1048}, false},
        {"spooler busy, yes", 0, 17, {true}, true, {1048}, true},
    };
    for (const Cas& cas : casos) {
        SpoolerProva spooler;
        spooler.Missatge = cas.missatge;
        spooler.EsperesFinsLliure = 3;
        const Tancament t = pregunta(cas.documents, cas.missatge == -2 ? nullptr : &spooler, cas.respostes);
        EXPECT_EQ(t.Tanca, cas.tanca) << cas.nom;
        EXPECT_EQ(t.Preguntes, cas.preguntes) << cas.nom;
        EXPECT_EQ(spooler.Aturat, cas.aturat) << cas.nom;
    }
}

TEST(MainWindowClosing, TheWaitForTheSpoolerIsBounded)
{
    SpoolerProva spooler;
    spooler.Missatge = 5;
    spooler.EsperesFinsLliure = 3;
    Tancament t = pregunta(0, &spooler, {true});
    EXPECT_TRUE(t.Tanca);
    EXPECT_EQ(t.Esperes, 3);
    EXPECT_EQ(spooler.Missatge, -1);

    // A thread that never lets go: 100 waits of 100 ms, then the window closes anyway.
    SpoolerProva encallat;
    encallat.Missatge = 5;
    t = pregunta(0, &encallat, {true});
    EXPECT_TRUE(t.Tanca);
    EXPECT_TRUE(encallat.Aturat);
    EXPECT_EQ(t.Esperes, 100);
    EXPECT_EQ(t.MsEsperats, 10000);
}

TEST(MainWindowClosing, ModesThatAskNothing)
{
    tM72GLOB glob{QStringList{}};
    EXPECT_FALSE(TancamentSensePreguntes(glob, false));
    EXPECT_TRUE(TancamentSensePreguntes(glob, true));
    glob.Opcions = ModeIntegratComptabilitat;
    EXPECT_TRUE(TancamentSensePreguntes(glob, false));
    glob.Opcions = ModeCopiaDirecta;
    EXPECT_TRUE(TancamentSensePreguntes(glob, false));
}

// The close stores the user's placements, working date and active mark on both engines.
class MainWindowClosingDb : public GlobComuTest {
protected:
    void SetUp() override
    {
        ObraGlobAmbAna(QStringLiteral("2018"), QStringLiteral("PC-ANA"));
        if (IsSkipped() || HasFatalFailure())
            return;
        glob->PosaDataUsuari(QDateTime(QDate(2019, 3, 14), QTime(9, 0)));
        ajuda.Acoblada = true;
        ajuda.Monitor = 2;
        ajuda.X = 1300;
        ajuda.Y = 40;
        ajuda.W = 500;
        ajuda.H = 700;
    }

    tM72PosicioAjuda ajuda;
};

TEST_P(MainWindowClosingDb, TheCloseStoresPlacementsDateAndActiveMark)
{
    ASSERT_TRUE(GravaTancamentPrograma(*glob, false, QRect(12000, -5000, 1300, 900), ajuda));

    const QString finestra = Document(QStringLiteral("M72MAINFORM"));
    EXPECT_TRUE(finestra.contains(u"<cfg_m72mainform>")) << finestra.toStdString();
    EXPECT_TRUE(finestra.contains(u"<version>40.A</version>"));
    EXPECT_TRUE(finestra.contains(u"<X>9999</X>"));
    EXPECT_TRUE(finestra.contains(u"<Y>-999</Y>"));
    EXPECT_TRUE(finestra.contains(u"<W>1300</W>"));
    const QString help = Document(QStringLiteral("M72HELP"));
    EXPECT_TRUE(help.contains(u"<cfg_m72help>")) << help.toStdString();
    EXPECT_TRUE(help.contains(u"<version>40.A</version>"));
    EXPECT_TRUE(help.contains(u"<HelpT>D</HelpT>"));
    EXPECT_TRUE(help.contains(u"<HelpM>2</HelpM>"));
    EXPECT_TRUE(help.contains(u"<HelpX>1300</HelpX>"));
    EXPECT_TRUE(help.contains(u"<HelpH>700</HelpH>"));
    EXPECT_EQ(ValorUsuari(QStringLiteral("U_U_FECHA")).toDate(), QDate(2019, 3, 14));
    EXPECT_TRUE(ValorUsuari(QStringLiteral("U_A_ACTIVO")).isNull());

    // Closed again maximised: the same rows, the new content.
    ASSERT_TRUE(GravaTancamentPrograma(*glob, true, QRect(0, 0, 1024, 768), tM72PosicioAjuda()));
    EXPECT_TRUE(Document(QStringLiteral("M72MAINFORM")).contains(u"<WindowState>M</WindowState>"));
    EXPECT_TRUE(Document(QStringLiteral("M72HELP")).contains(u"<HelpT></HelpT>")
                || Document(QStringLiteral("M72HELP")).contains(u"<HelpT/>"));
    auto files = context->ConnexioComu().Open(
        QStringLiteral("SELECT COUNT(*) FROM CONFIG WHERE C_USUARIO='ANA'"));
    ASSERT_TRUE(files->Next());
    EXPECT_EQ(files->Value(0).toInt(), 2);
}

TEST_P(MainWindowClosingDb, NothingStoredInTheModesWithoutQuestions)
{
    for (tM72OpcioPrograma mode : {ModeIntegratComptabilitat, ModeCopiaDirecta}) {
        glob->Opcions = mode;
        EXPECT_FALSE(GravaTancamentPrograma(*glob, false, QRect(10, 10, 1300, 900), ajuda));
        EXPECT_TRUE(Document(QStringLiteral("M72MAINFORM")).isEmpty());
        EXPECT_TRUE(Document(QStringLiteral("M72HELP")).isEmpty());
        EXPECT_TRUE(ValorUsuari(QStringLiteral("U_U_FECHA")).isNull());
        EXPECT_EQ(ValorUsuari(QStringLiteral("U_A_ACTIVO")).toString().trimmed(), QStringLiteral("PC-ANA"));
    }
    // Nor with the common database closed.
    glob->Opcions = {};
    context->TancaBDComu();
    EXPECT_FALSE(GravaTancamentPrograma(*glob, false, QRect(10, 10, 1300, 900), ajuda));
}

INSTANTIATE_TEST_SUITE_P(MainWindowClosing, MainWindowClosingDb, TAXORA_ENGINES);

}  // namespace
