#include "WindowOpening.h"

#include "CapturaFinestres.h"
#include "M72.Defs.Constants.Escriptori.h"
#include "M72.Defs.Missatges.h"
#include "M72.GLOB.h"
#include "MdiChild.h"

#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTest>

#include <gtest/gtest.h>

namespace {

class PrincipalObertura : public QMainWindow {
public:
    QMdiArea* Area = new QMdiArea(this);
    PrincipalObertura() { setCentralWidget(Area); resize(1100, 740); }
    bool event(QEvent* event) override
    {
        if (event->type() == tM72Missatge::Tipus())
            return true;
        return QMainWindow::event(event);
    }
};

struct EntornObertura {
    tM72GLOB Glob{QStringList{}};
    PrincipalObertura Finestra;
    EntornObertura()
    {
        Glob.PosaFormulariPrincipal(&Finestra);
        PosaFinestraPrincipalPantalla(&Finestra);
        Finestra.show();
    }
    ~EntornObertura()
    {
        for (QMdiSubWindow* sub : Finestra.Area->subWindowList())
            delete sub;
        PosaFinestraPrincipalPantalla(nullptr);
        Glob.PosaFormulariPrincipal(nullptr);
    }
};

int construccions = 0;

class FillaA : public tM72FillaMDIF {
public:
    FillaA(QWidget* aOwner, int parOperacio, const tM72Opcions& parOpcions)
        : tM72FillaMDIF(aOwner, parOperacio, parOpcions)
    {
        ++construccions;
        setObjectName(QStringLiteral("FillaA"));
    }
};

// Asks an open window whether the company may close while this one is being built.
class FillaQuePregunta : public tM72FillaMDIF {
public:
    static inline QObject* Altra = nullptr;
    static inline qintptr Resposta = 99;
    FillaQuePregunta(QWidget* aOwner, int parOperacio, const tM72Opcions& parOpcions)
        : tM72FillaMDIF(aOwner, parOperacio, parOpcions)
    {
        tM72Missatge missatge(WM_PotTancarTaules);
        QCoreApplication::sendEvent(Altra, &missatge);
        Resposta = missatge.Resultat();
    }
};

class FillaQueFalla : public tM72FillaMDIF {
public:
    FillaQueFalla(QWidget* aOwner, int parOperacio, const tM72Opcions& parOpcions)
        : tM72FillaMDIF(aOwner, parOperacio, parOpcions)
    {
        throw EM72Error(QStringLiteral("No se puede abrir la tabla CLIENTES."));
    }
};

TEST(WindowOpening, ASecondOpeningFocusesTheSameInstance)
{
    EntornObertura entorn;
    construccions = 0;
    QPointer<FillaA> finestra;
    tM72Opcions opcions;
    opcions.fPosaValorOpcio(QStringLiteral("EMPRESA"), 7);
    ObreFinestraMDIOpcions(finestra, 300, opcions);
    ASSERT_FALSE(finestra.isNull());
    FillaA* primera = finestra;
    EXPECT_EQ(primera->TagDretAccesFinestra, 300);
    EXPECT_EQ(primera->Opcions.fBuscaValorOpcio(QStringLiteral("EMPRESA")).toInt(), 7);
    EXPECT_EQ(entorn.Finestra.Area->subWindowList().size(), 1);
    EXPECT_FALSE(entorn.Glob.SemaforObrintFinestra);
    CapturaFinestra(&entorn.Finestra, QStringLiteral("FinestraMDIOberta"));

    QPointer<FillaA> altra;
    ObreFinestraMDISimple(altra, 301);
    entorn.Finestra.Area->setActiveSubWindow(qobject_cast<QMdiSubWindow*>(altra->parentWidget()));
    ObreFinestraMDISimple(finestra, 300);
    EXPECT_EQ(finestra.data(), primera);
    EXPECT_EQ(construccions, 2);
    EXPECT_EQ(entorn.Finestra.Area->activeSubWindow()->widget(), primera);
    EXPECT_EQ(BuscaFinestraMDIPerNom(QStringLiteral("FillaA")), primera);
    EXPECT_EQ(BuscaFinestraMDIPerNom(QString()), nullptr);
}

TEST(WindowOpening, AWindowAsksNotToCloseWhileAnotherOpens)
{
    EntornObertura entorn;
    QPointer<FillaA> oberta;
    ObreFinestraMDISimple(oberta, 300);
    FillaQuePregunta::Altra = oberta;
    QPointer<FillaQuePregunta> nova;
    ObreFinestraMDISimple(nova, 302);
    EXPECT_EQ(FillaQuePregunta::Resposta, 0);
    tM72Missatge despres(WM_PotTancarTaules);
    QCoreApplication::sendEvent(oberta, &despres);
    EXPECT_EQ(despres.Resultat(), -1);
}

TEST(WindowOpening, AConstructorThatRaisesLeavesTheVariableEmpty)
{
    EntornObertura entorn;
    int pauses = 0, represes = 0;
    PosaHooksMacroObertura([&] { ++pauses; }, [&] { ++represes; });
    QPointer<FillaQueFalla> finestra;
    try {
        ObreFinestraMDISimple(finestra, 303);
        ADD_FAILURE() << "no exception";
    } catch (const EM72Error& error) {
        EXPECT_EQ(error.Missatge(), QStringLiteral("No se puede abrir la tabla CLIENTES."));
    }
    EXPECT_TRUE(finestra.isNull());
    EXPECT_FALSE(entorn.Glob.SemaforObrintFinestra);
    EXPECT_EQ(pauses, 1);
    EXPECT_EQ(represes, 0);
    EXPECT_TRUE(entorn.Finestra.Area->subWindowList().isEmpty());
    PosaHooksMacroObertura({}, {});
}

TEST(WindowOpening, RegisteredVariablesAreClearedByTheNextOpening)
{
    EntornObertura entorn;
    QPointer<FillaA> tancada;
    ObreFinestraMDISimple(tancada, 300);
    // A variable the window registered on closing.
    QPointer<QObject> variable(&entorn.Finestra);
    RegistraPunterAAnullar(&variable);
    QPointer<FillaQuePregunta> altra;
    FillaQuePregunta::Altra = tancada;
    ObreFinestraMDISimple(altra, 302);
    EXPECT_TRUE(variable.isNull());
}

TEST(WindowOpening, ClosingAllMdiChildrenLeavesThoseThatRefuse)
{
    EntornObertura entorn;
    QPointer<FillaA> primera;
    QPointer<FillaQuePregunta> segona;
    ObreFinestraMDISimple(primera, 300);
    FillaQuePregunta::Altra = primera;
    ObreFinestraMDISimple(segona, 302);
    entorn.Glob.SemaforImpedirDestruccioFillaMDI = true;
    TancaTotesFinestresMDI();
    EXPECT_EQ(entorn.Glob.FillesMDI().size(), 2);
    entorn.Glob.SemaforImpedirDestruccioFillaMDI = false;
    TancaTotesFinestresMDI();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(primera.isNull());
    EXPECT_TRUE(segona.isNull());
    EXPECT_TRUE(entorn.Finestra.Area->subWindowList().isEmpty());
}

// A dialog that writes an answer into its options and closes with the result it is told.
class DialegOpcions : public TM72FinestraF {
public:
    static inline int Resultat = mr::Ok;
    DialegOpcions(QWidget* aOwner, int parOperacio, const tM72Opcions& parOpcions)
        : TM72FinestraF(aOwner, parOperacio, parOpcions)
    {
        resize(300, 120);
    }
    int exec() override
    {
        Opcions.fPosaValorOpcio(QStringLiteral("RESPOSTA"), QStringLiteral("sí"));
        ResponModal([](QWidget* parModal) { static_cast<QDialog*>(parModal)->done(Resultat); });
        return TM72FinestraF::exec();
    }
};

TEST(WindowOpening, AModalWindowCopiesOptionsBackOnOkOrYesOnly)
{
    EntornObertura entorn;
    for (const auto& [resultat, copia] : {std::pair{mr::Ok, true}, {mr::Yes, true}, {mr::Cancel, false}, {mr::No, false}}) {
        DialegOpcions::Resultat = resultat;
        tM72Opcions opcions;
        opcions.fPosaValorOpcio(QStringLiteral("ENTRADA"), 1);
        EXPECT_EQ(ObreFinestraModal<DialegOpcions>(400, opcions), resultat);
        EXPECT_EQ(opcions.ExisteixOpcio(QStringLiteral("RESPOSTA")), copia) << resultat;
        EXPECT_TRUE(opcions.ExisteixOpcio(QStringLiteral("ENTRADA")));
    }
}

}  // namespace
