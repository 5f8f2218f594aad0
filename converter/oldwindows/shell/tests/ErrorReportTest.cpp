// What the old error window lists and logs of an error: hidden code addresses, the seven stack
// lines it keeps, routine names taken apart, and the operations-log entry.

#include "OldDataFixture.h"

#include "M61ERR.Regles.h"
#include "M61VGLOB.h"
#include "OperationsLog.h"

#include <QFile>

#include <gtest/gtest.h>

namespace {

// Feeds made-up messages, stack frames and routine names to the error report's rules and compares
// the resulting text. The "Error" or "Multiple Error" heading depends on state kept between calls,
// so the test that reads it resets that state before and after. The last test also sets the shared
// M61GLOB and writes the entry to a log in the data folder.
TEST(ErrorReportRules, CodeAddressesAreHiddenExceptTheNullAndFullOnes)
{
    struct Cas {
        const char* missatge;
        const char* resultat;
    };
    for (const Cas& c : {
             // The character after the eight digits gives way to a space as well, so the full stop
             // disappears and two spaces stand before "Read".
             Cas{"Access violation at address 0040ABCD. Read of address 00000000.",
                 "Access violation at Address ?  Read of address 00000000."},
             Cas{"Fault at address 00000000 x", "Fault at address 00000000 x"},
             Cas{"Fault at address FFFFFFFF x", "Fault at address FFFFFFFF x"},
             Cas{"at address 12345678 and address 9ABCDEF0 end", "at Address ? and Address ? end"},
             Cas{"Sin direcciones", "Sin direcciones"},
         })
        EXPECT_EQ(AmagaAdreces(QString::fromLatin1(c.missatge)), QString::fromLatin1(c.resultat)) << c.missatge;
}

TEST(ErrorReportRules, SevenStackLinesWithoutLineZeroOrTheDatabaseUnit)
{
    ReiniciaPrefixError();
    QList<TM61FramePilaError> pila;
    for (int i = 0; i < 12; ++i) {
        TM61FramePilaError f;
        // This path has slashes and the database unit's has backslashes; the printed unit is the
        // bare file name without its extension.
        f.Unitat = QStringLiteral("/src/old/M61UNIT%1.cpp").arg(i);
        f.Classe = QStringLiteral("TM61Form");
        f.Rutina = QStringLiteral("Rutina%1").arg(i);
        f.Linia = (i == 1 || i == 4 || i == 6) ? 0 : 100 + i;
        if (i == 2)
            f.Unitat = QStringLiteral("C:\\VCL\\DB.PAS");
        pila.append(f);
    }
    const QStringList primer = OmplePilaCrides(QStringLiteral("Fallo"), pila);
    ASSERT_EQ(primer.size(), 2 + 7);
    EXPECT_EQ(primer[0], QStringLiteral("Error : Fallo"));
    EXPECT_EQ(primer[1], QString());
    EXPECT_EQ(primer[2], QStringLiteral("      TM61Form.Rutina0(100); M61UNIT0"));
    EXPECT_EQ(primer[3], QStringLiteral("      TM61Form.Rutina3(103); M61UNIT3"));
    EXPECT_EQ(primer.last(), QStringLiteral("      TM61Form.Rutina10(110); M61UNIT10"));
    // A second error without a reset gets the "Multiple" heading, even with an empty stack.
    EXPECT_EQ(OmplePilaCrides(QStringLiteral("Otra"), {}).first(), QStringLiteral("Multiple Error : Otra"));
    // Puts the heading back, so a later test in the same process does not start as a multiple
    // error.
    ReiniciaPrefixError();
}

TEST(ErrorReportRules, RoutineNamesLoseReturnTypeAndArguments)
{
    struct Cas {
        const char* nom;
        const char* classe;
        const char* rutina;
    };
    // The cut between class and routine is the last "::" outside the arguments and template
    // brackets; the "::" in std::function must not count.
    for (const Cas& c : {Cas{"TM61MainF::FormCreate()", "TM61MainF", "FormCreate"},
                         Cas{"bool QTest::qWaitFor<F>(F, int)", "QTest", "qWaitFor<F>"},
                         Cas{"void TM61Foo::Bar(std::function<void (int)> const&) const", "TM61Foo", "Bar"},
                         Cas{"CreaFitxerUsuaris()", "", "CreaFitxerUsuaris"},
                         Cas{"ns::A<int>::B::f(int)", "ns::A<int>::B", "f"}}) {
        QString classe;
        QString rutina;
        SeparaRutinaPila(QString::fromLatin1(c.nom), classe, rutina);
        EXPECT_EQ(classe, QString::fromLatin1(c.classe)) << c.nom;
        EXPECT_EQ(rutina, QString::fromLatin1(c.rutina)) << c.nom;
    }
}

TEST(ErrorReportRules, TheLogEntryOfTheConverterNamesTheHostedModule)
{
    // Declared first, so that the data folder is there before the log is written.
    OldDataFixture fixture;
    M61GLOB->NomPrograma = QStringLiteral("TAXORA7");
    M61GLOB->CodiComplement = QStringLiteral("TR");
    M61GLOB->LletraUsuari = QLatin1Char('X');
    TM61EntradaError entrada;
    // Ten lines go in, and the entry is expected to carry the last three: "l1" to "l7" are left
    // out.
    entrada.Linies = {"l1", "l2", "l3", "l4", "l5", "l6", "l7", "Error : Fallo", "", "      F(1); U"};
    entrada.FinestraActiva = QStringLiteral("TAXORA7");
    entrada.ControlActiu = QStringLiteral("CodiUsuari");
    // A fixed moment with one-digit parts shows the zeros being filled in: 9:5:7 becomes 09:05:07.
    const QStringList linies = LiniesErrorRegistre(entrada, nullptr, QDateTime(QDate(2026, 12, 31), QTime(9, 5, 7)));
    // Stops the test before the indexes below could go past the end of a short list.
    ASSERT_GE(linies.size(), 3);
    EXPECT_EQ(linies[0], QString());
    EXPECT_EQ(linies[1], QString());
    EXPECT_EQ(linies[2], QStringLiteral("X Complemento TR TAXORA7 del   Empresa :  01  Fecha/Hora del error : 31/12/2026 09:05:07"));
    EXPECT_EQ(linies.mid(3, 2), (QStringList{" Ventana     : TAXORA7", " Control     : CodiUsuari"}));
    EXPECT_EQ(linies.mid(6), (QStringList{"", "Error : Fallo", "", "      F(1); U"}));

    // No time is passed here, so the file is compared by its beginning and end, without the date.
    EscriuErrorRegistre(entrada, nullptr);
    QFile registre(fixture.Local(DonaNomRegistreOperacions()));
    ASSERT_TRUE(registre.open(QIODevice::ReadOnly));
    const QByteArray bytes = registre.readAll();
    // The entry stands at the very start of the file, and its two empty lines are written as CR LF
    // pairs.
    EXPECT_TRUE(bytes.startsWith("\r\n\r\nX Complemento TR TAXORA7")) << bytes.left(60).constData();
    EXPECT_TRUE(bytes.endsWith("      F(1); U\r\n"));
}

}  // namespace
