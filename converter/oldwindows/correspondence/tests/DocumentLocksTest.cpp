// The correspondence documents' access prefixes, who may see and modify a document, and the lock
// table of a document being edited: made, refused while another instance holds it (its file is
// left alone), a lock left by an ended instance replaced, and the test other windows make.

#include "CorrespondenceFixture.h"

#include "DataServer.h"
#include "DocumentLinks.Regles.h"
#include "DocumentLocks.h"
#include "M61TAULA.h"

#include <QFile>

namespace {

TEST(DocumentPrefixes, TheSecondCharacterTellsThePrefix)
{
    const struct {
        const char* Nom;
        const char* Sense;
        const char* Prefix;
    } casos[] = {
        {"A!CARTA", "CARTA", "A!"}, {"B_PRIVADA", "PRIVADA", "B_"}, {"!CARTA", "!CARTA", ""},
        {"CARTA", "CARTA", ""},     {"X", "X", ""},                 {"", "", ""},
        {"A!", "", "A!"},
    };
    for (const auto& c : casos) {
        EXPECT_EQ(TreuPrefixDocument(QString::fromLatin1(c.Nom)), QString::fromLatin1(c.Sense)) << c.Nom;
        EXPECT_EQ(DonaPrefixDocument(QString::fromLatin1(c.Nom)), QString::fromLatin1(c.Prefix)) << c.Nom;
    }
    EXPECT_EQ(NomTaulaBloqueigDocument(QStringLiteral(" A!CARTA ")), QStringLiteral("~$A!CARTA.DBF"));
}

TEST(DocumentPrefixes, AccessOfOtherUsers)
{
    const struct {
        const char* Nom;
        char Usuari;
        bool Supervisor;
        bool Visible;
        bool Modificable;
    } casos[] = {
        {"CARTA", 'A', false, true, true},     {"A!CARTA", 'A', false, true, true},
        {"B!CARTA", 'A', false, true, false},  {"B!CARTA", 'A', true, true, true},
        {"B_CARTA", 'A', false, false, false}, {"B_CARTA", 'A', true, true, true},
        {"A_CARTA", 'A', false, true, true},   {"!CARTA", 'A', false, true, true},
    };
    for (const auto& c : casos) {
        const QString nom = QString::fromLatin1(c.Nom);
        EXPECT_EQ(DocumentVisible(nom, QLatin1Char(c.Usuari), c.Supervisor), c.Visible) << c.Nom << c.Supervisor;
        if (c.Visible)
            EXPECT_EQ(DocumentModificable(nom, QLatin1Char(c.Usuari), c.Supervisor), c.Modificable) << c.Nom << c.Supervisor;
    }
}

TEST(DocumentLinks, OnlyWebAddressesAndMailtoAreOpened)
{
    const struct {
        const char* Adreca;
        const char* Modul;
        TTipusEnllacDocument Tipus;
        const char* Resultat;
    } casos[] = {
        {"http://www.aeat.es/", "TX", TTipusEnllacDocument::Web, "http://www.aeat.es/"},
        {" https://sede.agenciatributaria.gob.es/x?a=1 ", "TX", TTipusEnllacDocument::Web,
         "https://sede.agenciatributaria.gob.es/x?a=1"},
        {"mailto:cliente@example.es", "TX", TTipusEnllacDocument::Correu, "cliente@example.es"},
        {"MAILTO:cliente@example.es", "RX", TTipusEnllacDocument::CorreuSistema, "MAILTO:cliente@example.es"},
        // Holding "http:" is not being a web address.
        {"C:\\PROGRAMA.EXE http://x", "TX", TTipusEnllacDocument::Cap, ""},
        {"file:///etc/passwd", "TX", TTipusEnllacDocument::Cap, ""},
        {"javascript:alert(1)", "TX", TTipusEnllacDocument::Cap, ""},
        {"http://", "TX", TTipusEnllacDocument::Cap, ""},
        {"mailto:", "TX", TTipusEnllacDocument::Cap, ""},
    };
    for (const auto& c : casos) {
        const TEnllacDocument enllac = ClassificaEnllacDocument(QString::fromLatin1(c.Adreca), QString::fromLatin1(c.Modul));
        EXPECT_EQ(enllac.Tipus, c.Tipus) << c.Adreca;
        EXPECT_EQ(enllac.Adreca, QString::fromLatin1(c.Resultat)) << c.Adreca;
    }
}

class DocumentLocks : public ::testing::Test {
protected:
    static QString Carpeta() { return OldDataFixture::Carpeta(); }
    QString FitxerBloqueig(const QString& parNom) const { return CamiLocal(Carpeta() + NomTaulaBloqueigDocument(parNom)); }
    OldDataFixture fixture_;
};

TEST_F(DocumentLocks, ALockIsHeldUntilItsTableGoes)
{
    EXPECT_FALSE(DocumentBloquejat(QStringLiteral("A!CARTA"), Carpeta()));
    {
        TBloqueigDocument bloqueig;
        ASSERT_TRUE(bloqueig.Crea(QStringLiteral("A!CARTA"), Carpeta()));
        EXPECT_TRUE(bloqueig.Actiu());
        EXPECT_TRUE(QFile::exists(FitxerBloqueig(QStringLiteral("A!CARTA"))));
        // One field V_USUARIO of one character, as the old lock tables had.
        const QStringList taula = LlegeixTaulaPython(FitxerBloqueig(QStringLiteral("A!CARTA")));
        ASSERT_FALSE(taula.isEmpty());
        EXPECT_EQ(taula.first(), QStringLiteral("V_USUARIO C 1"));
        EXPECT_TRUE(DocumentBloquejat(QStringLiteral("A!CARTA"), Carpeta(), true));
        // Another document is not locked by it.
        EXPECT_FALSE(DocumentBloquejat(QStringLiteral("CARTA"), Carpeta(), true));
    }
    EXPECT_FALSE(QFile::exists(FitxerBloqueig(QStringLiteral("A!CARTA"))));
    EXPECT_FALSE(DocumentBloquejat(QStringLiteral("A!CARTA"), Carpeta()));
}

TEST_F(DocumentLocks, AHeldLockIsNeverDeletedSoTwoUsersCannotEditOneLetter)
{
    std::unique_ptr<TM61Taula> primer;
    ASSERT_TRUE(CreaBloqueigDocument(QStringLiteral("CARTA"), Carpeta(), primer));
    // A second user (or instance) tries to edit the same letter.
    std::unique_ptr<TM61Taula> segon;
    EXPECT_FALSE(CreaBloqueigDocument(QStringLiteral("CARTA"), Carpeta(), segon));
    ASSERT_TRUE(segon);
    EXPECT_FALSE(segon->Active());
    // His failed lock deletes nothing: the first one is still held.
    EsborraTaulaBloqueig(segon.get());
    EXPECT_TRUE(QFile::exists(FitxerBloqueig(QStringLiteral("CARTA"))));
    EXPECT_TRUE(primer->Active());
    EXPECT_TRUE(DocumentBloquejat(QStringLiteral("CARTA"), Carpeta(), true));
    EsborraTaulaBloqueig(primer.get());
    EXPECT_FALSE(QFile::exists(FitxerBloqueig(QStringLiteral("CARTA"))));
    // Free again, the second user gets it.
    EXPECT_TRUE(CreaBloqueigDocument(QStringLiteral("CARTA"), Carpeta(), segon));
    EsborraTaulaBloqueig(segon.get());
}

TEST_F(DocumentLocks, ALockLeftByAnEndedInstanceIsReplaced)
{
    // A lock file nobody holds (its program ended without deleting it).
    {
        TM61Taula deixada;
        deixada.SetSubdir(Carpeta());
        deixada.SetTableName(NomTaulaBloqueigDocument(QStringLiteral("B_NOTA")));
        deixada.CreaTaula({{QStringLiteral("V_USUARIO"), 1, 1, 0}});
        deixada.Close();
    }
    ASSERT_TRUE(QFile::exists(FitxerBloqueig(QStringLiteral("B_NOTA"))));
    EXPECT_FALSE(DocumentBloquejat(QStringLiteral("B_NOTA"), Carpeta(), true));
    TBloqueigDocument bloqueig;
    EXPECT_TRUE(bloqueig.Crea(QStringLiteral("B_NOTA"), Carpeta()));
    EXPECT_TRUE(DocumentBloquejat(QStringLiteral("B_NOTA"), Carpeta(), true));
}

}  // namespace
