// The company list's rows from the server's list and its answers about names, without a server.

#include "M72.Llistes.Empreses.h"

#include <gtest/gtest.h>

namespace {

const QChar s(1);

QString entrada(const char* parExercici, const char* parNumero)
{
    return QString::fromLatin1(parExercici) + s + QString::fromLatin1(parNumero) + s + QStringLiteral("x");
}

// A server that names the first parPerCrida entries it is asked about, parCrides times at most.
tM72InfoEmpreses servidor(int parPerCrida, int parCrides, int& parPreguntes)
{
    return [=, &parPreguntes](const QStringList& parPendents) {
        QStringList info;
        if (++parPreguntes > parCrides)
            return info;
        for (qsizetype i = 0; i < parPendents.size() && i < parPerCrida; ++i)
            info << parPendents.at(i).section(s, 0, 1) + s + QStringLiteral("Empresa ") + parPendents.at(i).section(s, 1, 1)
                        + s + QStringLiteral("OK");
        return info;
    };
}

TEST(LlistaEmpreses, OneExerciseOrAllAndWhatTheServerNamedBeforeItStopped)
{
    const QStringList llista{entrada("2018", "0001"), entrada("2019", "0002"), entrada("2018", "0003")};
    struct Cas {
        int Exercici, PerCrida, Crides;
        QStringList Esperat;
        int Preguntes;
    };
    const QString e1 = QStringLiteral("2018") + s + QStringLiteral("0001") + s + QStringLiteral("Empresa 0001");
    const QString e2 = QStringLiteral("2019") + s + QStringLiteral("0002") + s + QStringLiteral("Empresa 0002");
    const QString e3 = QStringLiteral("2018") + s + QStringLiteral("0003") + s + QStringLiteral("Empresa 0003");
    const Cas casos[] = {
        {0, 1, 99, {e1, e2, e3}, 3},  // one name a call, as the embedded server answers
        {0, 99, 99, {e1, e2, e3}, 1}, // every name at once
        {2018, 1, 99, {e1, e3}, 2},   // the other exercise is never asked about
        {2017, 1, 99, {}, 0},
        {0, 1, 2, {e1, e2}, 3},       // the server stops answering: what it named is listed
    };
    for (const Cas& c : casos) {
        int preguntes = 0;
        EXPECT_EQ(FilesLlistaEmpreses(llista, c.Exercici, servidor(c.PerCrida, c.Crides, preguntes)), c.Esperat)
            << c.Exercici << " " << c.PerCrida << " " << c.Crides;
        EXPECT_EQ(preguntes, c.Preguntes) << c.Exercici << " " << c.PerCrida << " " << c.Crides;
    }
    // An answer about companies that are not in the list ends it instead of asking for ever.
    int preguntes = 0;
    const QStringList altres = FilesLlistaEmpreses(llista, 0, [&preguntes](const QStringList&) {
        ++preguntes;
        return QStringList{QStringLiteral("2020") + s + QStringLiteral("0009") + s + QStringLiteral("Otra") + s};
    });
    EXPECT_TRUE(altres.isEmpty());
    EXPECT_EQ(preguntes, 1);

    // A database whose creation did not finish is answered as such, and is not listed.
    const QStringList senseNoAcabada = FilesLlistaEmpreses(llista, 0, [](const QStringList& parPendents) {
        QStringList info;
        for (const QString& pendent : parPendents)
            info << pendent.section(s, 0, 1) + s + (pendent.section(s, 1, 1) == u"0002" ? QString() : QStringLiteral("Empresa"))
                        + s + (pendent.section(s, 1, 1) == u"0002" ? QStringLiteral("IN") : QStringLiteral("OK"));
        return info;
    });
    EXPECT_EQ(senseNoAcabada, (QStringList{QStringLiteral("2018") + s + QStringLiteral("0001") + s + QStringLiteral("Empresa"),
                                           QStringLiteral("2018") + s + QStringLiteral("0003") + s + QStringLiteral("Empresa")}));
}

}  // namespace
