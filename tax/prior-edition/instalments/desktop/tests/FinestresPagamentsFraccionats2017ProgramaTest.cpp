// The 2017 windows of models 130 and 131 and the 2017 modules window through TAXORA72017's own
// start-up (the 2017 edition registered as the program has it), offscreen at 1024x768, on embedded
// Firebird or, with TAXORA7_PROVA_MOTOR=mysql, on the private MariaDB server. The returns open from
// their menu items on the start-up's company of 2017 and take their later return with the insert
// button; the modules window opens on an activity as the report hints open it. Each test keeps to
// client companies of its own.

#include "PassosDeclaracio2017.h"

#include "Buttons.h"
#include "DbConnection.h"
#include "DeclarationWindowRegistry.h"
#include "FullesModuls.h"
#include "M72.BD.h"
#include "M72.Controls.Idioma.h"
#include "M72.GLOB.h"
#include "Money.h"
#include "PassiveControls.h"
#include "PreviewFieldHints.h"
#include "ProgramTestSupport.h"
#include "TX.PagamentsFraccionats.Finestres2017.h"
#include "TX.Processos.Moduls.h"
#include "TX.Processos.Moduls2017.h"
#include "TaxMainWindow.h"
#include "TypedEdit.h"
#include "WinPaths.h"

#include <QAction>
#include <QApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTest>

#include <gtest/gtest.h>

using namespace programtest;
using namespace edicio2017test;

namespace {

class FinestresPagamentsFraccionats2017Test : public PassosDeclaracio2017 {
protected:
    void Empresa(int parNumero, const QString& parModels)
    {
        for (const char* sql : {"DELETE FROM TX130 WHERE D_EMPRESA=:E", "DELETE FROM TX131 WHERE D_EMPRESA=:E",
                                "DELETE FROM TXMOD WHERE M_EMPRESA=:E", "DELETE FROM TXEMP WHERE E_NUMERO=:E"})
            Connexio().ExecSQL(QLatin1String(sql), DbParams({{"E", parNumero}}));
        // Quarterly filers of the models they file.
        Connexio().ExecSQL(QStringLiteral("INSERT INTO TXEMP (E_NUMERO,E_NOMBRE,E_NIF,E_130,E_130_PER,E_131,E_131_PER) "
                                          "VALUES (:E,:N,'12345678Z',:A,'T',:B,'T')"),
                           DbParams({{"E", parNumero},
                                     {"N", QStringLiteral("TALLERES DEL NORTE %1 SL").arg(parNumero)},
                                     {"A", parModels.contains(QLatin1String("130")) ? "S" : "N"},
                                     {"B", parModels.contains(QLatin1String("131")) ? "S" : "N"}}));
    }
    void Declaracio(const QString& parTaula, int parEmpresa, const QString& parPeriode,
                    const QList<std::pair<QString, QVariant>>& parCamps)
    {
        const QList<std::pair<QString, QVariant>> clau{{"D_EMPRESA", parEmpresa}, {"D_PERIODO", parPeriode}, {"D_NUM_DEC", 0}};
        Fila(parTaula, clau + parCamps);
    }
    QStringList Numeros(const QString& parTaula, int parEmpresa, const QString& parPeriode)
    {
        QStringList numeros;
        auto q = Connexio().Open("SELECT D_NUM_DEC FROM " + parTaula + " WHERE D_EMPRESA=:E AND D_PERIODO=:P ORDER BY D_NUM_DEC",
                                 DbParams({{"E", parEmpresa}, {"P", parPeriode}}));
        while (q->Next())
            numeros << q->Value(0).toString();
        return numeros;
    }
    Money Import(const QString& parTaula, int parEmpresa, const QString& parPeriode, int parNumDec,
                 const QString& parCamp)
    {
        auto q = Connexio().Open("SELECT " + parCamp + " FROM " + parTaula
                                     + " WHERE D_EMPRESA=:E AND D_PERIODO=:P AND D_NUM_DEC=:N",
                                 DbParams({{"E", parEmpresa}, {"P", parPeriode}, {"N", parNumDec}}));
        return q->Next() && !q->Value(0).isNull() ? Money::fromVariant(q->Value(0)) : Money();
    }

};

// A presented first return with a negative result: the later return made with the insert button
// carries it as the result of earlier returns, [18] -150.00, and its own result follows.
TEST_F(FinestresPagamentsFraccionats2017Test, Model130LaterReturnCarriesTheNegativeResultOfTheFirst)
{
    Empresa(5501, QStringLiteral("130"));
    Declaracio(QStringLiteral("TX130"), 5501, QStringLiteral("2T"),
               {{"D_001", Money(1000).toVariant()}, {"D_017", Money(-150).toVariant()},
                {"D_019", Money(-150).toVariant()}, {"D_FECHA", QDate(2017, 7, 20)}});
    auto* finestra = ObreDeclaracio<ed2017::TTXMantenimentDeclaracio130MF>(QStringLiteral("130"), 5501, peTrimestre2);
    ASSERT_NE(finestra, nullptr);
    ASSERT_EQ(finestra->Estat(), etMostra);
    EXPECT_TRUE(finestra->BotoINS->isEnabled());
    EXPECT_EQ(Tag(finestra->BotoINS), 25726);
    EXPECT_FALSE(finestra->Boto2LinA->isEnabled()) << "the first return is presented";
    CapturaFinestra(principal, QStringLiteral("130_2017_1_declaracion_0"));

    Clica(finestra->BotoINS);
    EXPECT_EQ(Numeros(QStringLiteral("TX130"), 5501, QStringLiteral("2T")), QStringList({"0", "1"}));
    EXPECT_EQ(Import(QStringLiteral("TX130"), 5501, QStringLiteral("2T"), 1, QStringLiteral("D_018")), Money(-150));
    // [19] = [17] - [18] of the later return's own boxes.
    EXPECT_EQ(Import(QStringLiteral("TX130"), 5501, QStringLiteral("2T"), 1, QStringLiteral("D_019")),
              Import(QStringLiteral("TX130"), 5501, QStringLiteral("2T"), 1, QStringLiteral("D_017")) + Money(150));
    ASSERT_TRUE(finestra->EsComplementaria());
    EXPECT_EQ(finestra->LComple->text(), QStringLiteral("C"));
    EXPECT_TRUE(finestra->LComple->isVisible());
    EXPECT_FALSE(finestra->BotoINS->isEnabled());
    EXPECT_TRUE(finestra->BotoSUP->isEnabled());
    EXPECT_TRUE(finestra->Boto2LinA->isEnabled()) << "the later return is open to its imports";
    tM72Edit* casella18 = finestra->Editors.value(QStringLiteral("D_018"));
    ASSERT_NE(casella18, nullptr);
    EXPECT_EQ(Money::fromVariant(casella18->TextSenseFormat().replace(u',', u'.')), Money(-150));
    CapturaFinestra(principal, QStringLiteral("130_2017_2_complementaria"));
}

// A negative result of the first return gives the later return [14] 0.
TEST_F(FinestresPagamentsFraccionats2017Test, Model131LaterReturnTakesNothingFromANegativeFirstReturn)
{
    Empresa(5502, QStringLiteral("131"));
    Declaracio(QStringLiteral("TX131"), 5502, QStringLiteral("3T"),
               {{"D_R01", Money(800).toVariant()}, {"D_I01", Money(40).toVariant()}, {"D_014", Money(12).toVariant()},
                {"D_015", Money(-80).toVariant()}});
    auto* finestra = ObreDeclaracio<ed2017::TTXMantenimentDeclaracio131MF>(QStringLiteral("131"), 5502, peTrimestre3);
    ASSERT_NE(finestra, nullptr);
    ASSERT_EQ(finestra->Estat(), etMostra);
    Clica(finestra->BotoINS);
    EXPECT_EQ(Numeros(QStringLiteral("TX131"), 5502, QStringLiteral("3T")), QStringList({"0", "1"}));
    EXPECT_EQ(Import(QStringLiteral("TX131"), 5502, QStringLiteral("3T"), 1, QStringLiteral("D_014")), Money());
    EXPECT_EQ(Import(QStringLiteral("TX131"), 5502, QStringLiteral("3T"), 1, QStringLiteral("D_002")), Money(40));
    ASSERT_TRUE(finestra->EsComplementaria());
    EXPECT_EQ(finestra->LComple->text(), QStringLiteral("C"));
    CapturaFinestra(principal, QStringLiteral("131_2017_complementaria"));
}

// The next company from the last activity of a company: one whose data cannot be loaded (it files
// none of the models of the regime) leaves the window on the activity it showed, with its buttons
// refreshed (the current edition would go on to the company after it); once it files model 131 the
// same button shows its activity.
TEST_F(FinestresPagamentsFraccionats2017Test, ModulesWindowStaysOnItsActivityWhenTheNextCompanyCannotBeLoaded)
{
    const QString carpeta = winpaths::installRoot() + QStringLiteral("/NN2017/");
    EscriuFulla(carpeta + "TXEPI.xls", {{"T1", "Prueba", "Prova", "0", "5", "4", "20"}});
    EscriuFulla(carpeta + "TXIRP.xls",
                {{"T1", "1", "1", "Personal asalariado", "Personal assalariat", "Persona", "Persona", "1000"}});
    EscriuFulla(carpeta + "TXIVA.xls",
                {{"T1", "1", "26", "Personal empleado", "Personal ocupat", "Persona", "Persona", "100"}});
    Empresa(5521, QStringLiteral("131"));
    Empresa(5522, QString());
    // The company after it loads: the current edition would go on to it.
    Empresa(5523, QStringLiteral("131"));
    for (const int empresa : {5521, 5522, 5523})
        Connexio().ExecSQL(QStringLiteral("INSERT INTO TXMOD (M_EMPRESA,M_ORDEN,M_EPI) VALUES (:E,1,'T1')"),
                           DbParams({{"E", empresa}}));

    ASSERT_TRUE(ServeisObreHintTX().MostraActivitat);
    {
        Caixes caixes;
        ServeisObreHintTX().MostraActivitat(5521, 1);
        QCoreApplication::processEvents();
        EXPECT_TRUE(caixes.Textos.isEmpty()) << caixes.Textos.join(u'\n').toStdString();
    }
    ed2017::TTXModuF* finestra = ed2017::TXModuF2017.data();
    ASSERT_NE(finestra, nullptr);
    EXPECT_EQ(finestra->Codi->TextSenseFormat().trimmed(), QStringLiteral("5521"));
    ASSERT_EQ(int(finestra->EstatModuls().Estat), int(etMostra))
        << finestra->EstatModuls().Missatge.toStdString() << " focus "
        << (QApplication::focusWidget() ? QApplication::focusWidget()->objectName().toStdString() : "none");
    ASSERT_TRUE(finestra->BotoSEGUENT->isEnabled());

    {
        Caixes caixes;
        Clica(finestra->BotoSEGUENT);
        EXPECT_TRUE(caixes.Textos.isEmpty()) << caixes.Textos.join(u'\n').toStdString();
    }
    EXPECT_EQ(finestra->EstatModuls().Estat, etMostra);
    EXPECT_EQ(finestra->Codi->TextSenseFormat().trimmed(), QStringLiteral("5521"));
    // The move answers that an activity was found, though nothing of it is shown.
    EXPECT_TRUE(finestra->MouActivitat(tTXSeguent_Empresa));
    EXPECT_EQ(finestra->Codi->TextSenseFormat().trimmed(), QStringLiteral("5521"));
    EXPECT_EQ(finestra->Descripcio->Caption(), QStringLiteral("TALLERES DEL NORTE 5521 SL"));
    EXPECT_EQ(finestra->EstatModuls().TXEmpresaDades.E_NUMERO, 5521);
    EXPECT_TRUE(finestra->BotoSEGUENT->isEnabled());
    // The window alone: it is taller than the main window's area at 1024x768.
    CapturaFinestra(finestra, QStringLiteral("modulos_2017_siguiente_empresa_no_cargada"));

    Connexio().ExecSQL(QStringLiteral("UPDATE TXEMP SET E_131='S' WHERE E_NUMERO=5522"));
    EXPECT_TRUE(finestra->MouActivitat(tTXSeguent_Empresa));
    EXPECT_EQ(finestra->Codi->TextSenseFormat().trimmed(), QStringLiteral("5522"));
    CapturaFinestra(finestra, QStringLiteral("modulos_2017_siguiente_empresa"));
    Caixes tancament;
    finestra->close();
    QCoreApplication::processEvents();
}

// "Cálculo de Módulos" of the 2017 menus opens the 2017 window, not the current edition's.
TEST_F(FinestresPagamentsFraccionats2017Test, ModulesMenuItemOpensThe2017Window)
{
    QAction* item = principal->AccioMenu(cOperacioModuls);
    ASSERT_NE(item, nullptr);
    ASSERT_TRUE(item->isEnabled());
    {
        Caixes caixes;
        item->trigger();
        QCoreApplication::processEvents();
    }
    ASSERT_NE(ed2017::TXModuF2017.data(), nullptr);
    EXPECT_TRUE(ed2017::TXModuF2017->isVisible());
    EXPECT_EQ(::TXModuF.data(), nullptr);
    CapturaFinestra(ed2017::TXModuF2017.data(), QStringLiteral("modulos_2017_desde_menu"));
    Caixes tancament;
    ed2017::TXModuF2017->close();
    QCoreApplication::processEvents();
}

}  // namespace

int main(int argc, char** argv)
{
    return ExecutaProves2017(argc, argv);
}
