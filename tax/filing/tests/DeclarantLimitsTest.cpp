#include "FilingFixture.h"

namespace {

using DeclarantLimitsTest = FilingBDTest;

// One declaration of each model whose declarant lacks what every record needs: its NIF, its
// name, or a name the agency's code page cannot hold. Each is refused before anything is
// written, naming the company, the record and the field.
TEST_P(DeclarantLimitsTest, EveryModelRefusesADeclarantItCannotFile)
{
    const struct {
        const char* classe;
        const char* model;
        const char* periode;
    } models[] = {{"tTXT111", "111", "1T"}, {"tTXT303", "303", "1T"}, {"tTXT180", "180", "AN"}, {"tTXT190", "190", "AN"},
                  {"tTXT340", "340", "01"}, {"tTXT347", "347", "AN"}, {"tTXT349", "349", "1T"}};
    const struct {
        const char* cas;
        QList<std::pair<QString, QVariant>> empresa;
        const char* camp;
        bool nomesMariaDB;  // the embedded Firebird database keeps Latin-1 text
    } casos[] = {
        {"no NIF", {{"E_NIF", " "}, {"E_NOMBRE", "Prats SL"}}, "E_NIF", false},
        {"no name", {{"E_NIF", "B12345674"}, {"E_NOMBRE", " "}}, "E_NOMBRE", false},
        {"legal name outside the code page",
         {{"E_NIF", "B12345674"}, {"E_NOMBRE", "Lodz"}, {"E_NOM_FIS", QString::fromUtf8("Łódź Trading")}},
         "E_NOM_FIS",
         true},
    };
    int empresa = 5100;
    for (const auto& c : casos) {
        if (c.nomesMariaDB && GetParam() == te_FireBird)
            continue;
        for (const auto& m : models) {
            ++empresa;
            Empresa(empresa, c.empresa);
            Declaracio(m.model, empresa, m.periode, 0, {});
            bool ok = true;
            QString motiu;
            const QByteArray escrit = Escriu(m.classe, m.periode, empresa, false, 0, false, &ok, &motiu);
            const std::string on = std::string(m.classe) + ", " + c.cas + ": " + motiu.toStdString();
            EXPECT_TRUE(escrit.isEmpty()) << on;
            EXPECT_FALSE(ok) << on;
            EXPECT_TRUE(motiu.startsWith(QStringLiteral("Empresa %1: el campo %2").arg(empresa).arg(c.camp))) << on;
            const bool informativa = QByteArray(m.model) != "111" && QByteArray(m.model) != "303";
            EXPECT_TRUE(motiu.contains(informativa ? QStringLiteral(" del registro de tipo 1 (declarante) ")
                                                   : QStringLiteral(" de la página 1 ")))
                << on;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Engines, DeclarantLimitsTest, ::testing::Values(te_FireBird, te_MySql), NomEngine);

}  // namespace
