// Activating a data server on a build without one: no server answers, the test mode is
// silent, otherwise the user is told with the name as typed, and no settings file is written.

#include "OldDataFixture.h"

#include "DataServerActivation.h"
#include "OldMessages.h"

#include <QDir>

#include <gtest/gtest.h>

namespace {

// Runs the activation call through a table of cases and checks the false result, the message shown
// and the files on disk. The fixture replaces the global message hook with a lambda that records
// each message and answers 1, so no dialog waits for a user. Each case clears that record first
// and then compares the folder listing with the one taken before the loop.
struct Missatge {
    QString Text;
    int Tipus = 0;
    int Botons = 0;
    int Ajuda = -1;
    QString Titol;
};

class DataServerActivation : public ::testing::Test {
protected:
    void SetUp() override
    {
        OnMostraMissatge = [this](const QString& parText, int parTipus, int parBotons, int parAjuda, const QString& parTitol) {
            missatges_.append({parText, parTipus, parBotons, parAjuda, parTitol});
            return 1;
        };
    }
    // The hook is global and its lambda captures this fixture, so it must be cleared before the
    // fixture is destroyed.
    void TearDown() override { OnMostraMissatge = nullptr; }
    // Sorted by name, so two listings compare equal whatever order the file system gives.
    QStringList Fitxers() const { return QDir(fixture_.Local(QString())).entryList(QDir::Files, QDir::Name); }

    OldDataFixture fixture_;
    QList<Missatge> missatges_;
};

struct CasActivacio {
    const char* Nom;
    bool NomesProva;
    bool PujaFitxers;
    int Missatges;
};

TEST_F(DataServerActivation, NoServerIsFoundAndNothingIsWritten)
{
    const CasActivacio casos[] = {
        {"SERVIDOR1", true, false, 0},
        {"  SERVIDOR1 ", true, true, 0},
        {" SERVIDOR1  ", false, false, 1},
        {"192.168.1.10", false, true, 1},
    };
    const QStringList abans = Fitxers();
    for (const CasActivacio& cas : casos) {
        SCOPED_TRACE(cas.Nom);
        missatges_.clear();
        EXPECT_FALSE(ActivaServidorDades(QString::fromLatin1(cas.Nom), cas.NomesProva, cas.PujaFitxers));
        // ASSERT rather than EXPECT: with a wrong count, first() below could run on an empty list.
        ASSERT_EQ(missatges_.size(), cas.Missatges);
        if (cas.Missatges == 1) {
            const Missatge& missatge = missatges_.first();
            // The name is quoted as the user typed it, blanks included.
            EXPECT_EQ(missatge.Text, QStringLiteral("No se ha podido conectar con el {b}Servidor de Datos{n} ubicado en la dirección : \"") +
                                         QString::fromLatin1(cas.Nom) + QLatin1Char('"'));
            EXPECT_EQ(missatge.Tipus, 1);
            EXPECT_EQ(missatge.Botons, 4);
            EXPECT_EQ(missatge.Ajuda, 0);
            EXPECT_EQ(missatge.Titol, QStringLiteral("Conexión Servidor de Datos"));
        }
        EXPECT_EQ(Fitxers(), abans);
    }
    EXPECT_FALSE(Fitxers().contains(QStringLiteral("CLISER.DAT"), Qt::CaseInsensitive));
    EXPECT_FALSE(Fitxers().contains(QStringLiteral("SRVTMP.TMP"), Qt::CaseInsensitive));
}

}  // namespace
