#include "MainWindowMessages.h"

#include "M72.GLOB.h"
#include "M72.Defs.Errors.h"

#include <gtest/gtest.h>

namespace {

struct Caixa {
    QString text, caption;
    tM72TipusMissatge tipus = mtCustom;
    tM72BotonsDlg botons = 0;
    tM72BotoDefecteDlg defecte = mbdIgnore;
    int vegades = 0;
};

struct Entorn {
    Caixa caixa;
    int resposta = 0;
    bool mySql = false;
    QList<int> comandes;
    QStringList crides;
    tM72ServeisPrincipal serveis;

    Entorn()
    {
        serveis.MostraMissatge = [this](const QString& t, const QString& c, tM72TipusMissatge k, tM72BotonsDlg b,
                                        tM72BotoDefecteDlg d) {
            caixa = {t, c, k, b, d, caixa.vegades + 1};
            return resposta;
        };
        serveis.Text = [](int n) { return QStringLiteral("T%1").arg(n); };
        serveis.EsMySql = [this] { return mySql; };
        serveis.ExecutaComanda = [this](int c) { comandes << c; };
        serveis.RefaMenuFinestres = [this] { crides << QStringLiteral("2147"); };
        serveis.ActualitzaCapcalera = [this] { crides << QStringLiteral("1905"); };
        serveis.PrimeraEmpresa = [this] { crides << QStringLiteral("1128"); };
        serveis.ObreLlistaCongelada = [this] { crides << QStringLiteral("1131"); };
    }
};

}  // namespace

TEST(MainWindowMessages, QuestionAndInformationBoxes)
{
    Entorn e;
    bool semafor = false;
    const QString text = QStringLiteral("¿Continuar?");
    const QString caption = QStringLiteral("Atención");
    for (int resposta : {6, 7}) {
        e.resposta = resposta;
        tM72Missatge pregunta(M72MSG_PreguntaSiNo, reinterpret_cast<qintptr>(&text), reinterpret_cast<qintptr>(&caption));
        ASSERT_TRUE(ProcessaMissatgePrincipal(pregunta, e.serveis, semafor));
        EXPECT_EQ(pregunta.Resultat(), resposta);
        EXPECT_EQ(e.caixa.text, text);
        EXPECT_EQ(e.caixa.caption, caption);
        EXPECT_EQ(e.caixa.tipus, mtInformation);
        EXPECT_EQ(e.caixa.botons, mbYes | mbNo);
        EXPECT_NE(e.caixa.defecte, mbdYes);
        EXPECT_NE(e.caixa.defecte, mbdNo);
    }

    e.resposta = 1;
    tM72Missatge info(M72MSG_MissatgeNum, 31, 100);
    ASSERT_TRUE(ProcessaMissatgePrincipal(info, e.serveis, semafor));
    EXPECT_EQ(info.Resultat(), 1);
    EXPECT_EQ(e.caixa.text, QStringLiteral("T31"));
    EXPECT_EQ(e.caixa.caption, QStringLiteral("T100"));
    EXPECT_EQ(e.caixa.botons, mbOK);
    EXPECT_EQ(e.caixa.defecte, mbdOK);
}

TEST(MainWindowMessages, FixedBoxesAndTheCompanyCreationErrorPerEngine)
{
    Entorn e;
    bool semafor = false;
    const struct {
        int missatge;
        bool mySql;
        const char* text;
    } casos[] = {{M72MSG_EmpresaNoOberta, false, "T31"}, {M72MSG_Missatge126, false, "T126"},
                 {M72MSG_Missatge127, false, "T127"},    {M72MSG_Missatge128, false, "T128"},
                 {M72MSG_ErrorCreantEmpresa, false, "T5115"}, {M72MSG_ErrorCreantEmpresa, true, "T5116"}};
    for (const auto& cas : casos) {
        e.mySql = cas.mySql;
        tM72Missatge missatge(cas.missatge);
        ASSERT_TRUE(ProcessaMissatgePrincipal(missatge, e.serveis, semafor));
        EXPECT_EQ(e.caixa.text, QString::fromLatin1(cas.text)) << cas.missatge;
        EXPECT_EQ(e.caixa.caption, QStringLiteral("T100"));
    }
}

TEST(MainWindowMessages, CommandGuardIsClearedAlsoWhenTheCommandRaises)
{
    Entorn e;
    bool semafor = false;
    bool semaforDurant = false;
    e.serveis.ExecutaComanda = [&](int c) {
        semaforDurant = semafor;
        e.comandes << c;
        if (c == 1013)
            throw EM72Error(QStringLiteral("No se puede abrir la ventana"));
    };
    tM72Missatge comanda(M72MSG_ExecutaComanda, 1043);
    ASSERT_TRUE(ProcessaMissatgePrincipal(comanda, e.serveis, semafor));
    EXPECT_TRUE(semaforDurant);
    EXPECT_FALSE(semafor);
    tM72Missatge falla(M72MSG_ExecutaComanda, 1013);
    EXPECT_THROW(ProcessaMissatgePrincipal(falla, e.serveis, semafor), EM72Error);
    EXPECT_FALSE(semafor);
    EXPECT_EQ(e.comandes, (QList<int>{1043, 1013}));
}

TEST(MainWindowMessages, RoutedAndUnhandledNumbers)
{
    Entorn e;
    bool semafor = false;
    for (int numero : {M72MSG_RefaMenuFinestres, M72MSG_ActualitzaCapcalera, M72MSG_PrimeraEmpresa,
                       M72MSG_MostraLlistaCongelada}) {
        tM72Missatge missatge(numero);
        EXPECT_TRUE(ProcessaMissatgePrincipal(missatge, e.serveis, semafor));
    }
    EXPECT_EQ(e.crides, (QStringList{QStringLiteral("2147"), QStringLiteral("1905"), QStringLiteral("1128"),
                                     QStringLiteral("1131")}));
    // Windows still to come: answered 0, nothing shown.
    for (int numero : {M72MSG_CorrectorActiu, M72MSG_PreguntesRTF}) {
        tM72Missatge missatge(numero, -1);
        EXPECT_TRUE(ProcessaMissatgePrincipal(missatge, e.serveis, semafor)) << numero;
        EXPECT_EQ(missatge.Resultat(), 0);
    }
    // A date edit's request goes to the date picker with the edit.
    QObject edit;
    QObject* demanat = nullptr;
    OnObreCalendariPerEdit = [&](QObject* parEdit) { demanat = parEdit; };
    tM72Missatge calendari(M72MSG_ObreCalendari, reinterpret_cast<qintptr>(&edit));
    EXPECT_TRUE(ProcessaMissatgePrincipal(calendari, e.serveis, semafor));
    EXPECT_EQ(demanat, &edit);
    EXPECT_EQ(calendari.Resultat(), 0);
    OnObreCalendariPerEdit = nullptr;
    // A lookup goes to the search service with its code, which sets the answer; without the
    // service it is answered 0.
    tM72Missatge sensServei(M72MSG_Busca, 10100, 1);
    EXPECT_TRUE(ProcessaMissatgePrincipal(sensServei, e.serveis, semafor));
    EXPECT_EQ(sensServei.Resultat(), 0);
    qintptr codi = 0;
    e.serveis.Busca = [&](tM72Missatge& parMissatge) {
        codi = parMissatge.WParam();
        parMissatge.PosaResultat(6);
    };
    tM72Missatge busca(M72MSG_Busca, 10100, 1);
    EXPECT_TRUE(ProcessaMissatgePrincipal(busca, e.serveis, semafor));
    EXPECT_EQ(codi, 10100);
    EXPECT_EQ(busca.Resultat(), 6);
    // The question control's own numbers are not the main window's.
    for (int numero : {M72MSG_Pregunta1141, M72MSG_Pregunta1142, M72MSG_PeriodeNomina}) {
        tM72Missatge missatge(numero);
        EXPECT_FALSE(ProcessaMissatgePrincipal(missatge, e.serveis, semafor));
        EXPECT_EQ(missatge.Resultat(), 0);
    }
    EXPECT_EQ(e.caixa.vegades, 0);
}

TEST(MainWindowMessages, AccountOfTheActiveTypedEdit)
{
    Entorn e;
    bool semafor = false;
    tM72Missatge missatge(M72MSG_ValidaCompteBancari);

    // No typed edit is active: nothing checked, nothing shown.
    EXPECT_TRUE(ProcessaMissatgePrincipal(missatge, e.serveis, semafor));
    e.serveis.EditActiu = [] { return std::optional<tM72EditActiu>(); };
    EXPECT_TRUE(ProcessaMissatgePrincipal(missatge, e.serveis, semafor));

    // A plain 20-digit account is no IBAN for the field's check: refused, written back as it was.
    QStringList escrits;
    auto edit = [&escrits](const QString& parText) {
        return [&escrits, parText] {
            return std::optional<tM72EditActiu>(tM72EditActiu{parText, [&escrits](const QString& t, bool v) {
                                                                  escrits << t + (v ? "+" : "-");
                                                              }});
        };
    };
    e.serveis.EditActiu = edit(QStringLiteral("21000418450200051332"));
    EXPECT_TRUE(ProcessaMissatgePrincipal(missatge, e.serveis, semafor));
    EXPECT_EQ(escrits, QStringList{QStringLiteral("21000418450200051332-")});
    EXPECT_EQ(missatge.Resultat(), 0);
}
