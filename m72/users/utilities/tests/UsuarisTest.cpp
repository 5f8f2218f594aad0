/*
 * Tests the creation, copying, deletion and saving of users on both engines, and then the small
 * functions for terminal tiles, colours, trays and column rules. ControlsUsuari stands in for the
 * window: a test fills its controls and hands their list to the logic, which writes the row. The
 * tables must be opened first, and copying, deleting and saving start from the record the logic's
 * table stands on, so VesA comes before them. Results are read from the database rather than from
 * the logic's own table.
 */
#include "../../tests/LoginFixture.h"

#include "M72.BD.h"
#include "M72.Defs.Configuracions.h"
#include "M72.MantTerminal_B.h"
#include "M72.MantUsuari_B.h"
#include "UserLogin.h"

#include <QDomDocument>

#include <memory>

namespace {

// The users window's controls as its logic half sees them.
struct ControlsUsuari {
    ControlsUsuari()
    {
        // The vector owns each control and the list keeps a plain pointer to it. Growing the
        // vector moves only the owning pointers, so the addresses already handed out stay valid.
        auto afegeix = [this](const char* parNom, const char* parCamp) {
            controls.push_back(std::make_unique<tM72ControlEnllacat>(tM72TipusControl::Edit, QString::fromLatin1(parNom),
                                                                     QString::fromLatin1(parCamp)));
            llista << controls.back().get();
            return controls.back().get();
        };
        codi = afegeix("Codi", "U_CODIGO");
        nom = afegeix("Descrip", "U_NOMBRE");
        clau = afegeix("Clave", "U_CLAVE");
        clau->AmbCaracterClau = true;
        mail = afegeix("U_E_MAIL", "U_E_MAIL");
        smtp = afegeix("U_SMTP_S", "U_SMTP_S");
        smtpClau = afegeix("U_SMTP_C", "U_SMTP_C");
        smtpClau->AmbCaracterClau = true;
    }
    // The mail address decides the SMTP fields too: without one they are left blank, otherwise
    // they get fixed sample values.
    void Posa(const QString& parCodi, const QString& parNom, const QString& parClau, const QString& parMail)
    {
        codi->Text = parCodi;
        nom->Text = parNom;
        clau->Text = parClau;
        mail->Text = parMail;
        smtp->Text = parMail.isEmpty() ? QString() : QStringLiteral("smtp.example.org");
        smtpClau->Text = parMail.isEmpty() ? QString() : QStringLiteral("secreta");
    }
    std::vector<std::unique_ptr<tM72ControlEnllacat>> controls;
    tM72LlistaObj llista;
    // These point into the controls vector, so they are valid only as long as this object lives.
    tM72ControlEnllacat* codi;
    tM72ControlEnllacat* nom;
    tM72ControlEnllacat* clau;
    tM72ControlEnllacat* mail;
    tM72ControlEnllacat* smtp;
    tM72ControlEnllacat* smtpClau;
};

class UsuarisDb : public LoginFixture {
protected:
    QString Text(const QString& parCodi, const char* parCamp)
    {
        // Trimming removes the padding, so a colour stored as "  e1ffff" is compared as "e1ffff".
        // A null column reads as an empty text.
        return Camp(parCodi, QString::fromLatin1(parCamp)).toString().trimmed();
    }
    bool Alta(tM72NUSMFF_B& parLogica, ControlsUsuari& parControls, bool parPerReferencia)
    {
        // The error code and the offending column are dropped here; a failing test reports
        // MissatgeError instead.
        tM72BDError error = bdErr_No;
        QString camp;
        return parLogica.Alta(parControls.llista, parPerReferencia, error, camp);
    }
    bool VesA(tM72NUSMFF_B& parLogica, const QString& parCodi)
    {
        // Moves the logic's table to the user's row and returns false if there is none, so callers
        // assert it before going on.
        return parLogica.Taula.Locate({QStringLiteral("U_CODIGO")}, {parCodi});
    }
};

TEST_P(UsuarisDb, ANewUserTakesTheInitialSettingsAndLosesAnyStoredPlacement)
{
    // A placement stored under the code before the user existed.
    QDomDocument document;
    InicialitzaDocumentXML(document);
    document.appendChild(document.createElement(QStringLiteral("cfg_m72mainform")));
    // The document is stored under the new user's code, so that the insertion has something to
    // remove.
    GravaDocumentConfiguracio(tM72tc_Si_Comu_Usuari, QStringLiteral("M72MAINFORM"), QStringLiteral("NOU"), context,
                              document);
    tM72NUSMFF_B logica(nullptr, context);
    logica.ObraTaules();
    ControlsUsuari c;
    c.Posa(QStringLiteral("NOU"), QStringLiteral("Usuario nuevo"), QStringLiteral("clau1"), QString());
    ASSERT_TRUE(Alta(logica, c, false)) << logica.MissatgeError.toStdString();
    // The controls carried only code, name and password, so these values must have been set by the
    // logic.
    EXPECT_EQ(Text("NOU", "U_IDIOMA"), "1");
    EXPECT_EQ(Text("NOU", "U_CAM_FECHA"), "S");
    EXPECT_EQ(Text("NOU", "U_ICONOS"), "");
    EXPECT_EQ(Text("NOU", "U_I_IDIOMA"), "1");
    EXPECT_EQ(Text("NOU", "U_I_BANDEJA"), "0");
    EXPECT_EQ(Text("NOU", "U_I_MEMBR"), "S");
    EXPECT_EQ(Text("NOU", "U_I_PAUTA"), "N");
    EXPECT_EQ(Text("NOU", "U_I_COLOR"), "S");
    EXPECT_EQ(Text("NOU", "U_NOMBRE"), "Usuario nuevo");
    // The password goes through the checking function rather than a text comparison, so the test
    // does not depend on the form in which it is stored.
    EXPECT_EQ(ComprovaClauUsuari(Text("NOU", "U_CLAVE"), QStringLiteral("clau1")), tM72ComprovacioClau::Correcta);
    QDomDocument llegit;
    // False means that no document is found any more: the new user does not inherit a placement
    // left under the same code.
    EXPECT_FALSE(CarregaDocumentConfiguracio(tM72tc_Si_Comu_Usuari, QStringLiteral("M72MAINFORM"),
                                             QStringLiteral("NOU"), context, llegit));
}

TEST_P(UsuarisDb, ACopyTakesTheModelsSettingsButNoIdentityPasswordMailOrSupervisorMark)
{
    // The model is a supervisor with a password and, below, mail settings, so each thing that must
    // not be copied has a value that could leak into the copy.
    AfegeixUsuari(QStringLiteral("MODEL"), QStringLiteral("m"), QStringLiteral("S"));
    for (const auto& [camp, valor] : std::initializer_list<std::pair<const char*, QVariant>>{
             {"U_IDIOMA", 2}, {"U_I_NOMBRE", QStringLiteral("Oficina")}, {"U_I_IDIOMA", 3},
             {"U_I_PAUTA", QStringLiteral("S")}, {"U_ICONOS", QStringLiteral("010203")},
             {"U_CACOL_FO", QStringLiteral("  e1ffff")}, {"U_E_MAIL", QStringLiteral("model@example.org")},
             {"U_SMTP_S", QStringLiteral("smtp.example.org")}, {"U_POP3_U", QStringLiteral("model")}})
        PosaCamp(QStringLiteral("MODEL"), QString::fromLatin1(camp), valor);
    tM72NUSMFF_B logica(nullptr, context);
    logica.ObraTaules();
    // The copy takes its settings from the current record, so the table must stand on the model
    // before the insertion.
    ASSERT_TRUE(VesA(logica, QStringLiteral("MODEL")));
    ControlsUsuari c;
    // On screen: the model's values, the new code typed over them.
    c.Posa(QStringLiteral("COPIA"), QStringLiteral("Copia"), QString(), QStringLiteral("model@example.org"));
    ASSERT_TRUE(Alta(logica, c, true)) << logica.MissatgeError.toStdString();
    EXPECT_EQ(Text("COPIA", "U_IDIOMA"), "2");
    EXPECT_EQ(Text("COPIA", "U_I_NOMBRE"), "Oficina");
    EXPECT_EQ(Text("COPIA", "U_I_IDIOMA"), "3");
    EXPECT_EQ(Text("COPIA", "U_I_PAUTA"), "S");
    EXPECT_EQ(Text("COPIA", "U_ICONOS"), "010203");
    EXPECT_EQ(Text("COPIA", "U_CACOL_FO"), "e1ffff");
    EXPECT_EQ(Text("COPIA", "U_NOMBRE"), "Copia");
    // The mail and SMTP values were also in the controls, as they would be with the model on
    // screen, and must still not reach the copy.
    for (const char* buit : {"U_CLAVE", "U_E_MAIL", "U_SMTP_S", "U_SMTP_C", "U_POP3_U", "U_SUPER"})
        EXPECT_EQ(Text("COPIA", buit), "") << buit;
    EXPECT_EQ(Text("MODEL", "U_E_MAIL"), "model@example.org");
}

TEST_P(UsuarisDb, ASupervisorIsNeverDeletedAndAFailedInsertStaysOnTheShownRecord)
{
    AfegeixUsuari(QStringLiteral("JEFE"), QStringLiteral("j"), QStringLiteral("s"));
    AfegeixUsuari(QStringLiteral("PEON"), QStringLiteral("p"));
    tM72NUSMFF_B logica(nullptr, context);
    logica.ObraTaules();
    ASSERT_TRUE(VesA(logica, QStringLiteral("JEFE")));
    // The lower-case mark protects the user as well. The row is looked up afterwards because a
    // false result alone does not prove that it stayed.
    EXPECT_FALSE(logica.Esborra());
    EXPECT_EQ(Text("JEFE", "U_CODIGO"), "JEFE");
    ASSERT_TRUE(VesA(logica, QStringLiteral("PEON")));
    EXPECT_TRUE(logica.Esborra());
    EXPECT_TRUE(Camp(QStringLiteral("PEON"), QStringLiteral("U_CODIGO")).isNull());

    ASSERT_TRUE(VesA(logica, QStringLiteral("JEFE")));
    ControlsUsuari c;
    c.Posa(QStringLiteral("JEFE"), QStringLiteral("Otro"), QString(), QString());
    // JEFE already exists, so the insertion must fail. The table has to return to the record shown
    // before, and the stored name must not become "Otro".
    EXPECT_FALSE(Alta(logica, c, false));
    EXPECT_EQ(logica.Taula.FieldByName(QStringLiteral("U_CODIGO")).toString().trimmed(), "JEFE");
    EXPECT_EQ(Text("JEFE", "U_NOMBRE"), "Nom JEFE");
}

TEST_P(UsuarisDb, SavingTheLoggedInUsersRowReloadsHisCachedRow)
{
    AfegeixUsuari(QStringLiteral("ANA"), QStringLiteral("a"));
    // Only the logged-in user's row is cached in the context, so ANA has to be identified before
    // her row is saved.
    ASSERT_EQ(IdentificaUsuariAmbClau(QStringLiteral("ANA"), QStringLiteral("a"), false), tidIdentificat);
    tM72CUSMFF_B logica(nullptr, context);
    logica.ObraTaules();
    ASSERT_TRUE(VesA(logica, QStringLiteral("ANA")));
    ControlsUsuari c;
    c.Posa(QStringLiteral("ANA"), QStringLiteral("Ana Nueva"), QString(), QString());
    // No window has loaded the record here, so the control's original code is set by hand.
    c.codi->vOriginal = QStringLiteral("ANA");
    tM72BDError error = bdErr_No;
    QString camp;
    ASSERT_TRUE(logica.Grava(c.llista, error, camp));
    // ValorUSU reads the cached row; it would still give the old name if saving did not reload it.
    EXPECT_EQ(context->ValorUSU(QStringLiteral("U_NOMBRE")).toString().trimmed(), "Ana Nueva");
    // Restoring the printing settings leaves the screen's settings alone.
    PosaCamp(QStringLiteral("ANA"), QStringLiteral("U_IDIOMA"), 2);
    PosaCamp(QStringLiteral("ANA"), QStringLiteral("U_I_IDIOMA"), 3);
    PosaCamp(QStringLiteral("ANA"), QStringLiteral("U_I_NOMBRE"), QStringLiteral("Oficina"));
    // PosaCamp writes past the logic's table, which still holds the old values. It is refreshed
    // and placed on ANA again before her current record is reset.
    logica.Taula.Refresh();
    ASSERT_TRUE(VesA(logica, QStringLiteral("ANA")));
    logica.PosaValorsInicialsaRegistreActual(etpImpressio);
    EXPECT_EQ(Text("ANA", "U_I_IDIOMA"), "1");
    EXPECT_EQ(Text("ANA", "U_I_NOMBRE"), "");
    EXPECT_EQ(Text("ANA", "U_IDIOMA"), "2");
    // Resetting must renew the cached row as well, not just the stored one.
    EXPECT_EQ(context->ValorUSU(QStringLiteral("U_I_IDIOMA")).toInt(), 1);
    // The other group is reset only now, so the 2 checked above shows that the printing reset left
    // it alone.
    logica.PosaValorsInicialsaRegistreActual(etpMant);
    EXPECT_EQ(Text("ANA", "U_IDIOMA"), "1");
}

INSTANTIATE_TEST_SUITE_P(Engines, UsuarisDb, ::testing::Values(te_FireBird, te_MySql),
                         [](const auto& parInfo) { return parInfo.param == te_MySql ? "MySQL" : "FireBird"; });

TEST(Terminal, TileStrings)
{
    // Nine pairs of characters, one for each key from F4 to F12: key F7 is pair 7 - 4 = 3, at
    // character 6. An empty string is replaced by the default, while a short one is filled with
    // blanks up to the pair, as F12 on "00" shows.
    const QString defecte = QStringLiteral("010102030405060708");
    const struct {
        const char* nom;
        QString resultat;
        const char* esperat;
    } casos[] = {
        {"F7 icon 14 on an empty string starts from the default", CanviaIconaTerminal(QString(), defecte, 7, 14),
         "010102140405060708"},
        {"F12 icon 3 on a short string is padded", CanviaIconaTerminal(QStringLiteral("00"), defecte, 12, 3),
         "00              03"},
        {"F5 icon 9", CanviaIconaTerminal(QStringLiteral("000000000000000000"), defecte, 5, 9), "000900000000000000"},
        {"pressing F6", PremTileTerminal(QStringLiteral("000102030405060708"), defecte, 6), "020102030405060708"},
        {"pressing F6 again", PremTileTerminal(QStringLiteral("020102030405060708"), defecte, 6), "000102030405060708"},
        {"pressing F12 on an empty string", PremTileTerminal(QString(), defecte, 12), "080102030405060708"},
    };
    // In the pressing cases the first pair holds the pressed tile: F6 writes the number of its
    // pair, 02, and pressing it again returns it to 00. F12 on an empty string gives 08 over the
    // default.
    for (const auto& cas : casos)
        EXPECT_EQ(cas.resultat, QString::fromLatin1(cas.esperat)) << cas.nom;
}

TEST(Terminal, ColoursAreStoredAsThePlatformValueInEightCharacters)
{
    // The value is lower-case hexadecimal with blue first and red last, filled with blanks on the
    // left to eight characters. Red 12, green 34, blue 56 gives 563412, and black is a single 0
    // because leading zeros are not written.
    EXPECT_EQ(FormataColorTerminal(QColor(0xFF, 0xFF, 0xE1)), "  e1ffff");
    EXPECT_EQ(FormataColorTerminal(QColor(0x12, 0x34, 0x56)), "  563412");
    EXPECT_EQ(FormataColorTerminal(QColor(0, 0, 0)), "       0");
    EXPECT_EQ(LlegeixColorTerminal(QStringLiteral("  563412"), Qt::white), QColor(0x12, 0x34, 0x56));
    // A text that is not a number gives the fallback colour passed by the caller.
    EXPECT_EQ(LlegeixColorTerminal(QStringLiteral("verde"), QColor(0xFF, 0xFF, 0xE1)), QColor(0xFF, 0xFF, 0xE1));
    EXPECT_EQ(TitolTerminal(QStringLiteral("Terminal:"), QStringLiteral("ANA "), QStringLiteral("Ana ")),
              "Terminal:   ANA Ana");
}

TEST(Terminal, TheTrayListNumbersTheBinsFromOne)
{
    // The default entry takes number 0, so two bins give three items and a bin's number equals its
    // index in the list. Blanks around the names are removed.
    const QList<tM72ItemSafata> items =
        DonaItemsSafata({QStringLiteral(" Bandeja 1 "), QStringLiteral("Manual")}, QStringLiteral("Predeterminada"));
    ASSERT_EQ(items.size(), 3);
    EXPECT_EQ(items[0].Text, "0.Predeterminada");
    EXPECT_EQ(items[0].Valor, "0");
    EXPECT_EQ(items[1].Text, "1.Bandeja 1");
    EXPECT_EQ(items[2].Text, "2.Manual");
    EXPECT_EQ(items[2].Valor, "2");
    EXPECT_EQ(DonaIndexSafata(items, QStringLiteral("2")), 2);
    // A stored tray that is no longer in the list, or an empty one, falls back to the default
    // entry.
    EXPECT_EQ(DonaIndexSafata(items, QStringLiteral("7")), 0);
    EXPECT_EQ(DonaIndexSafata(items, QString()), 0);
    EXPECT_EQ(DonaItemsSafata({}, QStringLiteral("x")).size(), 1);
}

TEST(Usuaris, TheTildeIsRefusedAndOnlyIdentityColumnsStayOwn)
{
    // Only a lone tilde is refused; a longer text containing one and an empty text are both
    // accepted.
    EXPECT_FALSE(ValorUsuariAcceptat(QStringLiteral("~")));
    EXPECT_TRUE(ValorUsuariAcceptat(QStringLiteral("~A")));
    EXPECT_TRUE(ValorUsuariAcceptat(QString()));
    // Column names match in any case. U_SUPER stays with its own user, while U_IDIOMA may be taken
    // from a model, as the copy test shows.
    EXPECT_TRUE(CampPropiUsuari(QStringLiteral("u_super")));
    EXPECT_FALSE(CampPropiUsuari(QStringLiteral("U_IDIOMA")));
}

}  // namespace
