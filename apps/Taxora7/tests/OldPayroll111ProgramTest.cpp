// The 111's import of the previous generation's payroll ("Nóminas de la versión anterior") from
// Taxora7's own start-up (main() runs it, offscreen) on embedded Firebird or, with
// TAXORA7_PROVA_MOTOR=mysql, on the MariaDB server it uses: the return window's import goes through
// the launcher, which starts the program of the maker's folder with the import's switches and the
// password on its input; the converter's main block then runs with what that program was handed,
// over old payroll tables written by python3-dbf; the 111 window reads back the boxes it wrote.
#include "OldPayrollProgram.h"

#include "DbConnection.h"
#include "DeclarationWindow.h"
#include "M72.GLOB.h"
#include "Money.h"
#include "PassiveControls.h"
#include "TX.Declaracio111.Finestra.h"
#include "TaxMainWindow.h"
#include "TypedEdit.h"

#include <gtest/gtest.h>

using namespace programtest;

namespace {

constexpr int kEmpresa111 = 411;

class OldPayroll111Program : public OldPayrollProgram {
protected:
    // The client company with the quarterly 111 and its empty return of the first quarter.
    void EmpresaAmb111()
    {
        Connexio().ExecSQL(QStringLiteral("DELETE FROM TX111 WHERE D_EMPRESA=:E"), DbParams({{"E", kEmpresa111}}));
        Connexio().ExecSQL(QStringLiteral("DELETE FROM TXEMP WHERE E_NUMERO=:E"), DbParams({{"E", kEmpresa111}}));
        Connexio().ExecSQL(QStringLiteral("INSERT INTO TXEMP (E_NUMERO,E_NOMBRE,E_NIF,E_111,E_111_PER) "
                                          "VALUES (:E,'TALLERES DEL SUR SL','B41141141','S','T')"),
                           DbParams({{"E", kEmpresa111}}));
        Connexio().ExecSQL(QStringLiteral("INSERT INTO TX111 (D_EMPRESA,D_PERIODO,D_NUM_DEC) VALUES (:E,'1T',0)"),
                           DbParams({{"E", kEmpresa111}}));
    }
};

}  // namespace

TEST_F(OldPayroll111Program, TheReturnWindowImportsTheOldPayrollThroughTheConverter)
{
    ASSERT_NO_FATAL_FAILURE(EmpresaDe2018());
    ASSERT_NO_FATAL_FAILURE(EmpresaAmb111());
    ASSERT_TRUE(EscriuNominesAntigues111(kEmpresa111));

    ASSERT_NO_FATAL_FAILURE(ComprovaConvertidorConstruit());

    // Here the program in the maker's folder only records what the launcher hands it; the
    // converter's main block then runs with exactly that, as that program would.
    TTXMantenimentDeclaracioAbs* declaracio = ObreDeclaracio(QStringLiteral("111"), kEmpresa111, peTrimestre1);
    ASSERT_NE(declaracio, nullptr);
    Caixes caixes;
    QStringList origens;
    tConvertidorLlancat llancat;
    bool mostrat = false;
    ASSERT_NO_FATAL_FAILURE(AmbConvertidor(QStringLiteral("Taxora7_111_convertidor"), llancat, [&] {
        mostrat = ImportaAmb(declaracio->Boto2LinA, QStringLiteral("SALARO7M61"), origens,
                             QStringLiteral("Taxora7_111_importar_nominas_anteriores"));
    }));
    ASSERT_TRUE(mostrat);
    EXPECT_TRUE(origens.contains(QStringLiteral("SALARO7M61"))) << origens.join(u' ').toStdString();
    EXPECT_TRUE(caixes.Textos.isEmpty()) << caixes.Textos.join(u'|').toStdString();

    EXPECT_EQ(llancat.Linies,
              QStringList{QStringLiteral("TX| -o111  -j1 -a2018 -n%1 -m1T -z%2").arg(kEmpresa111).arg(Glob().LUsuari())});
    ComprovaArguments(llancat, {QStringLiteral("-o111"), QStringLiteral("-j1"), QStringLiteral("-a2018"),
                                QStringLiteral("-n%1").arg(kEmpresa111), QStringLiteral("-m1T")});
    EXPECT_EQ(llancat.Codi, 0);
    EXPECT_TRUE(llancat.Missatges.isEmpty()) << llancat.Missatges.join(u'|').toStdString();

    // What the converter wrote, and the window shows: both old companies of the NIF in one
    // return, each perceptor once; boxes [01] to [30] (there are no [19] to [24]).
    struct Casella {
        const char* Camp;
        const char* Valor;
        const char* Text;
    };
    const Casella esperades[] = {
        {"D_001", "2", "2"},          {"D_002", "4200", "4.200,00"}, {"D_003", "595", "595,00"},   {"D_004", "1", "1"},
        {"D_005", "300", "300,00"},   {"D_006", "30", "30,00"},      {"D_007", "1", "1"},          {"D_008", "500", "500,00"},
        {"D_009", "75", "75,00"},     {"D_010", "1", "1"},           {"D_011", "100", "100,00"},   {"D_012", "10", "10,00"},
        {"D_013", "1", "1"},          {"D_014", "250", "250,00"},    {"D_015", "47.5", "47,50"},   {"D_016", "1", "1"},
        {"D_017", "50", "50,00"},     {"D_018", "9.5", "9,50"},      {"D_025", "2", "2"},          {"D_026", "750", "750,00"},
        {"D_027", "112.5", "112,50"}, {"D_028", "879.5", "879,50"},  {"D_029", "0", "0,00"},       {"D_030", "879.5", "879,50"}};
    auto fila = Connexio().Open(QStringLiteral("SELECT * FROM TX111 WHERE D_EMPRESA=:E AND D_PERIODO='1T' AND D_NUM_DEC=0"),
                                DbParams({{"E", kEmpresa111}}));
    ASSERT_TRUE(fila->Next());
    for (const Casella& casella : esperades)
        EXPECT_EQ(Money::fromVariant(fila->Value(QLatin1String(casella.Camp))).toString(), QLatin1String(casella.Valor))
            << casella.Camp;
    EXPECT_EQ(fila->Value(QStringLiteral("D_USUARIO")).toString().trimmed(), Glob().LUsuari());
    fila.reset();
    // [28] and [30] are computed panels, every other box an editor.
    auto* finestra111 = dynamic_cast<TTXMantenimentDeclaracio111MF*>(declaracio);
    ASSERT_NE(finestra111, nullptr);
    for (const Casella& casella : esperades) {
        const QString camp = QLatin1String(casella.Camp);
        tM72Edit* edit = EditDeCamp(declaracio, camp);
        ASSERT_TRUE(edit || camp == QLatin1String("D_028") || camp == QLatin1String("D_030")) << casella.Camp;
        const QString text = (edit                                ? edit->text()
                              : camp == QLatin1String("D_028") ? finestra111->Parcial28->Caption()
                                                               : finestra111->Resultat->Caption())
                                 .trimmed();
        EXPECT_TRUE(text == QLatin1String(casella.Text) || (QLatin1String(casella.Valor) == QLatin1String("0") && text.isEmpty()))
            << casella.Camp << ": " << text.toStdString();
    }
    CapturaFinestra(declaracio, QStringLiteral("Taxora7_111_nominas_anteriores_importadas"));
    declaracio->close();
    QCoreApplication::processEvents();
}

int main(int argc, char** argv)
{
    return ExecutaProves(argc, argv);
}
