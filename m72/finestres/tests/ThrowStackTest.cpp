#include "ThrowStack.h"

#include "M72.Defs.Errors.h"
#include "Printers.h"

#include <QThread>

#include <gtest/gtest.h>

namespace {

const int liniaLlancament = __LINE__ + 4;
[[gnu::noinline]] void LlancaErrorDeProva(int parValor)
{
    if (parValor > 0)
        throw EM72Error(QStringLiteral("Fallo %1").arg(parValor));
}

const int liniaCrida = __LINE__ + 3;
[[gnu::noinline]] void CridaQueLlanca(int parValor)
{
    LlancaErrorDeProva(parValor);
    asm volatile("");  // keeps the call from becoming a jump
}

const tM72IdentitatPila identitat{QStringLiteral("TX"), QStringLiteral("TX")};

TEST(ThrowStack, TheStackIsTheOneOfThePlaceTheErrorWasThrown)
{
    QStringList linies;
    try {
        CridaQueLlanca(3);
    } catch (const std::exception& error) {
        linies = FormataPilaCrides(DonaPilaExcepcio(error), identitat);
    }
    ASSERT_FALSE(linies.isEmpty());
    EXPECT_TRUE(linies.first().startsWith(QStringLiteral("ThrowStackTest.cpp, ")));
    EXPECT_TRUE(linies.first().contains(QStringLiteral("LlancaErrorDeProva(int)")));
    EXPECT_TRUE(linies.first().endsWith(QStringLiteral("(%1)").arg(liniaLlancament))) << linies.join(u'\n').toStdString();
    ASSERT_GE(linies.size(), 3);
    EXPECT_TRUE(linies.at(1).startsWith(QStringLiteral("ThrowStackTest.cpp, ")));
    EXPECT_TRUE(linies.at(1).endsWith(QStringLiteral("(%1)").arg(liniaCrida))) << linies.join(u'\n').toStdString();
    EXPECT_TRUE(linies.at(2).contains(QStringLiteral("TestBody()")));
    // Library frames (GoogleTest's, the C library's) are not the program's.
    for (const QString& linia : linies)
        EXPECT_TRUE(linia.startsWith(QStringLiteral("ThrowStackTest.cpp, ")) || linia.startsWith(QStringLiteral("TestMain.cpp, ")))
            << linies.join(u'\n').toStdString();
}

TEST(ThrowStack, EachRecentThrowKeepsItsOwnStack)
{
    std::exception_ptr primer;
    try {
        CridaQueLlanca(1);
    } catch (...) {
        primer = std::current_exception();
    }
    // Later throws, caught and dropped, do not take the first one's place.
    for (int i = 0; i < 3; ++i) {
        try {
            throw EM72Error(QStringLiteral("altre"));
        } catch (const EM72Error&) {
        }
    }
    try {
        std::rethrow_exception(primer);
    } catch (const EM72Error& error) {
        const QStringList linies = FormataPilaCrides(DonaPilaExcepcio(error), identitat);
        ASSERT_FALSE(linies.isEmpty());
        EXPECT_TRUE(linies.first().contains(QStringLiteral("LlancaErrorDeProva"))) << linies.first().toStdString();
    }
}

TEST(ThrowStack, AnErrorThrownOnAnotherThreadHasNoStackHere)
{
    std::exception_ptr error;
    std::unique_ptr<QThread> fil(QThread::create([&] {
        try {
            CridaQueLlanca(2);
        } catch (...) {
            error = std::current_exception();
        }
    }));
    fil->start();
    fil->wait();
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& e) {
        EXPECT_TRUE(DonaPilaExcepcio(e).isEmpty());
    }
}

TEST(ThrowStack, OnlyTheProgramsFramesWithALineRemain)
{
    const QList<tM72FramePila> pila{
        {QStringLiteral("QCoreApplication::notify(QObject*, QEvent*)"), QStringLiteral("/usr/include/qcore.h"), 40},
        {QStringLiteral("tM72BD::Obre()"), QStringLiteral("/altre/lloc/M72.BD.Estruc.cpp"), 12},
        {QStringLiteral("Sense::Linia()"), QStringLiteral("/altre/lloc/M72.BD.cpp"), 0},
        {QStringLiteral("M72.BD.Estruc::Tanca()"), QStringLiteral("/x/M72.BD.Estruc.pas"), 7},
        {QStringLiteral("TM72FinestraError::OnException()"), QStringLiteral("/x/M72.Finestres.Error.cpp"), 90},
        {QStringLiteral("Calcul::Fes()"), QStringLiteral("/x/TXCalcul.cpp"), 5},
        {QStringLiteral("Informe::Pinta()"), QStringLiteral("/x/Llistats.Motor.cpp"), 6},
        {QStringLiteral("std::vector<int>::at(unsigned long) [clone .cold]"), QStringLiteral("/usr/include/c++/12/bits/stl_vector.h"), 9},
        {QStringLiteral("Propi::Fes()"), QStringLiteral(TAXORA_SOURCE_DIR "/m72/users/UserLogin.cpp"), 30, true},
        {QStringLiteral("Relatiu::Fes()"), QStringLiteral("../m72/users/UserLogin.cpp"), 31, true},
        // The same file, but in a shared library; and a system header inlined into the program.
        {QStringLiteral("Altre::Fes()"), QStringLiteral("../m72/users/UserLogin.cpp"), 32, false},
        {QStringLiteral("std::sort()"), QStringLiteral("/usr/include/c++/12/bits/stl_algo.h"), 33, true},
    };
    EXPECT_EQ(FormataPilaCrides(pila, identitat),
              (QStringList{QStringLiteral("M72.BD.Estruc.cpp, tM72BD.Obre()(12)"),
                           QStringLiteral("M72.BD.Estruc.pas, Tanca()(7)"),
                           QStringLiteral("TXCalcul.cpp, Calcul.Fes()(5)"),
                           QStringLiteral("Llistats.Motor.cpp, Informe.Pinta()(6)"),
                           QStringLiteral("UserLogin.cpp, Propi.Fes()(30)"),
                           QStringLiteral("UserLogin.cpp, Relatiu.Fes()(31)")}));
}

}  // namespace
