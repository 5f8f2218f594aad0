/*
 * Tests the move of the open company to a neighbouring year, first on a hand-made list of entries,
 * then on real databases. The fixture creates six companies and registers a plain QObject as their
 * open window. A change of year asks that window first, and a refusal leaves company and window as
 * they were. The tests read the context afterwards, since a true result alone does not prove that
 * the year opened.
 */
#include "../../app/tests/GlobProva.h"
#include "M72.GLOB.h"
#include "MainWindowYear.h"

#include <gtest/gtest.h>

namespace {

// Both fields end with character 1, the last one included, which is the form DonaExerciciVei is
// given here.
QString entradaAny(const char* parAny, const char* parNumero)
{
    return QString::fromLatin1(parAny) + QChar(1) + QString::fromLatin1(parNumero) + QChar(1);
}

TEST(MainWindowYear, NextYearElsePreviousElseNone)
{
    const QStringList llista = {entradaAny("2017", "0001"), entradaAny("2018", "0001"), entradaAny("2019", "0001"),
                                entradaAny("2017", "0002"), entradaAny("2018", "0002"), entradaAny("2018", "0003"),
                                entradaAny("2019", "0004")};
    struct Cas {
        const char* exercici;
        const char* empresa;
        const char* esperat;
    };
    // In 2018 company 0001 has a year on both sides and the next one wins; 0002 has no 2019 and
    // falls back to 2017. An empty result means no neighbour.
    const Cas casos[] = {
        {"2018", "0001", "2019"}, {"2019", "0001", "2018"}, {"2017", "0001", "2018"},
        {"2018", "0002", "2017"}, {"2018", "0003", ""},
        // The number as the header shows it, unpadded.
        {"2018", "2", "2017"},
        // Other companies' years are not this one's.
        {"2018", "0005", ""},
    };
    for (const Cas& cas : casos)
        EXPECT_EQ(DonaExerciciVei(llista, QString::fromLatin1(cas.exercici), QString::fromLatin1(cas.empresa)),
                  QString::fromLatin1(cas.esperat))
            << cas.exercici << " " << cas.empresa;
    EXPECT_EQ(DonaExerciciVei(llista, QString(), QStringLiteral("0001")), QString());
}

}  // namespace

// An open window of the company: may keep the company open; records that it was closed.
class FinestraEmpresa : public QObject {
    Q_OBJECT
public:
    bool PermetTancarTaules = true;
    bool Tancada = false;

public slots:
    // As a slot it can be invoked by name on a plain QObject pointer; the .moc include at the end
    // brings in the code for that.
    bool close()
    {
        Tancada = true;
        return true;
    }

protected:
    bool event(QEvent* parEvent) override
    {
        if (parEvent->type() != tM72Missatge::Tipus())
            return QObject::event(parEvent);
        // An event starts out accepted, so doing nothing means consent and ignore() is the
        // refusal.
        if (static_cast<tM72Missatge*>(parEvent)->Numero() == WM_PotTancarTaules && !PermetTancarTaules)
            parEvent->ignore();
        return true;
    }
};

namespace {

// Company 1 in 2017, 2018 and 2019, company 2 in 2017 and 2018, company 3 in 2018 only.
class MainWindowYearDb : public GlobComuTest {
protected:
    void SetUp() override
    {
        // This edition handles every year of the fixture.
        ObraGlobAmbAna(QStringLiteral("2017"));
        // A skip or fatal failure inside ObraGlobAmbAna leaves that helper but not this method,
        // and glob cannot be relied on then.
        if (IsSkipped() || HasFatalFailure())
            return;
        glob->PosaFormulariPrincipal(&principal);
        const QString grup = QString::fromUtf8("Sólo Lectura");
        for (const auto& [any, numero] : {std::pair{"2017", "1"}, {"2018", "1"}, {"2019", "1"}, {"2017", "2"},
                                          {"2018", "2"}, {"2018", "3"}})
            glob->CreaEmpresa(QString::fromLatin1(any), QString::fromLatin1(numero), grup);
        glob->RegistraFillaMDI(&finestra);
    }

    // ASSERT_TRUE needs a function that returns void, and on failure it leaves Obre but not the
    // calling test.
    void Obre(const char* parExercici, const char* parNumero)
    {
        glob->ObraEmpresa(QString::fromLatin1(parExercici), QString::fromLatin1(parNumero), false, false);
        ASSERT_TRUE(glob->EmpresaOberta());
    }

    // Gives the year and the padded number: 2018/0001 after Obre("2018", "1").
    QString Oberta() const { return context->Exercici() + u'/' + context->NumEmpresa(); }

    QObject principal;
    FinestraEmpresa finestra;
};

TEST_P(MainWindowYearDb, TheClickOpensTheNextYearElseThePrevious)
{
    struct Cas {
        const char* exercici;
        const char* numero;
        const char* obert;
        const char* despres;
    };
    const Cas casos[] = {
        {"2018", "1", "2019", "2019/0001"},
        {"2019", "1", "2018", "2018/0001"},
        {"2018", "2", "2017", "2017/0002"},
        {"2018", "3", "", "2018/0003"},
    };
    for (const Cas& cas : casos) {
        // Each case opens its own starting point, because the one before may have left another
        // year open.
        Obre(cas.exercici, cas.numero);
        EXPECT_EQ(CanviaExerciciVei(*glob), QString::fromLatin1(cas.obert)) << cas.exercici << "/" << cas.numero;
        EXPECT_EQ(Oberta(), QString::fromLatin1(cas.despres));
    }
}

TEST_P(MainWindowYearDb, AWindowThatKeepsTheCompanyStopsTheChange)
{
    Obre("2018", "1");
    finestra.PermetTancarTaules = false;
    EXPECT_EQ(CanviaExerciciVei(*glob), QString());
    EXPECT_FALSE(ObreExerciciEmpresa(*glob, QStringLiteral("2017")));
    EXPECT_EQ(Oberta(), QStringLiteral("2018/0001"));
    // The refusal comes before any closing, so close() was not called.
    EXPECT_FALSE(finestra.Tancada);
}

TEST_P(MainWindowYearDb, ThePopUpListsTheCompanysYears)
{
    glob->TancaEmpresa(false);
    // The years are those of the open company, so with none open the list is empty.
    EXPECT_TRUE(DonaExercicisEmpresa(*glob).isEmpty());
    Obre("2018", "1");
    EXPECT_EQ(DonaExercicisEmpresa(*glob), (QStringList{"2017", "2018", "2019"}));
    EXPECT_TRUE(ObreExerciciEmpresa(*glob, QStringLiteral("2017")));
    EXPECT_EQ(Oberta(), QStringLiteral("2017/0001"));
    Obre("2018", "3");
    EXPECT_EQ(DonaExercicisEmpresa(*glob), QStringList{"2018"});
}

TEST_P(MainWindowYearDb, AYearThatDoesNotOpenLeavesNoCompanyAndNoWindow)
{
    Obre("2018", "3");
    // The result is true although company 3 has no 2016: it tells that the window let the old
    // company go, not that the new year opened. EmpresaOberta() is what tells the two apart.
    EXPECT_TRUE(ObreExerciciEmpresa(*glob, QStringLiteral("2016")));
    EXPECT_FALSE(glob->EmpresaOberta());
    EXPECT_TRUE(context->NumEmpresa().isEmpty());
    EXPECT_TRUE(finestra.Tancada);
    // Without a company the click does nothing.
    EXPECT_EQ(CanviaExerciciVei(*glob), QString());
}

INSTANTIATE_TEST_SUITE_P(MainWindowYear, MainWindowYearDb, TAXORA_ENGINES);

}  // namespace

#include "MainWindowYearTest.moc"
