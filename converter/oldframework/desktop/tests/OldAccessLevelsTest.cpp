// The access levels window after the converter's start-up, on the main window's menu: the
// fixed levels and the stored ones in the grid (in Catalan too), a new level named in its
// dialog (a used name refused), the levels an operation cycles through, storing on OK read back
// by python3-dbf, the fixed levels that cannot be deleted and the groups a level is stored with.

#include "StartedFramework.h"
#include "ProcesPython.h"

#include "AccessLevels.h"
#include "CapturaFinestres.h"
#include "DataServer.h"
#include "M61BOTO.h"
#include "M61Edit.h"
#include "M61SGRID.h"
#include "OperationAccess.h"
#include "TM61ACCESF.Regles.h"
#include "TM61ACCESF.h"
#include "TM61FDLG.h"
#include "TreeView2Fonts.h"

#include <QApplication>
#include <QMenuBar>
#include <QProcess>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

namespace {

// "name|access" of every record of the access-level table, as python3-dbf reads it.
QStringList RegistresAcc(const QString& parFitxer)
{
    ProcesPython python;
    python.start(QStringLiteral("/usr/bin/python3"),
                 {QStringLiteral("-c"),
                  QStringLiteral("import dbf,sys\nt=dbf.Table(sys.argv[1]); t.open()\n"
                                 "for r in t:\n if not dbf.is_deleted(r): print(r.a_nombre.rstrip()+'|'+(r.a_acceso or '').rstrip('\\x00'))"),
                  parFitxer});
    EXPECT_TRUE(python.waitForFinished(30000));
    EXPECT_EQ(python.exitCode(), 0) << python.readAllStandardError().toStdString();
    QStringList files = QString::fromUtf8(python.readAllStandardOutput()).split(u'\n', Qt::SkipEmptyParts);
    return files;
}

class OldAccessLevels : public StartedFramework {
protected:
    void Obre(const QStringList& parArguments = {})
    {
        Arrenca(parArguments);
        M61GLOB->UsuariSupervisor = true;
        // The old main window's menu, as the levels window reads it.
        auto* menu = new QMenuBar(principal_.get());
        QMenu* empreses = menu->addMenu(QStringLiteral("&Empresas"));
        empreses->addAction(QStringLiteral("&Abrir Empresa"))->setProperty("Tag", 10005);
        empreses->addSeparator();
        empreses->addAction(QStringLiteral("&Copias de Seguridad"))->setProperty("Tag", 10030);
        empreses->addAction(QStringLiteral("Usuarios"))->setProperty("Tag", 9608);
        DefineixAccessosPerDefecte();
    }
    QString FitxerAcc() const { return CamiLocal(QStringLiteral("C:\\VELTR\\TXACC.DBF")); }

    // Runs parDins inside the window's own modal loop, then closes it.
    void AmbFinestra(const std::function<void(TM61ACCESF*)>& parDins)
    {
        bool vist = false;
        QTimer::singleShot(0, [&] {
            auto* finestra = qobject_cast<TM61ACCESF*>(QApplication::activeModalWidget());
            vist = finestra != nullptr;
            if (!finestra)
                return;
            parDins(finestra);
            finestra->reject();
        });
        MostraNivellsAcces();
        EXPECT_TRUE(vist);
    }
    // The next modal window opened by parAccio answered by parResposta.
    template <class T>
    void Respon(const std::function<void()>& parAccio, const std::function<void(T*)>& parResposta)
    {
        bool vist = false;
        QTimer::singleShot(0, [&] {
            auto* dialeg = qobject_cast<T*>(QApplication::activeModalWidget());
            vist = dialeg != nullptr;
            if (dialeg)
                parResposta(dialeg);
        });
        parAccio();
        EXPECT_TRUE(vist) << T::staticMetaObject.className();
    }
};

TEST_F(OldAccessLevels, ANewLevelIsNamedEditedAndStored)
{
    Obre();
    AmbFinestra([this](TM61ACCESF* f) {
        ASSERT_EQ(f->Nivells->RowCount(), 5);
        EXPECT_EQ(f->Nivells->Cells(0, 3), QStringLiteral("Sólo Lectura"));
        EXPECT_EQ(f->NivellActual, QStringLiteral("Predeterminado"));
        // The fixed levels cannot be deleted; a new level is offered from the default one.
        EXPECT_FALSE(f->BotoSUP->isEnabled());
        EXPECT_TRUE(f->BotoNOUNIVELL->isEnabled());
        f->Nivells->VesACella(0, 2);
        EXPECT_FALSE(f->BotoSUP->isEnabled());
        EXPECT_FALSE(f->BotoNOUNIVELL->isEnabled());
        f->Nivells->VesACella(0, 1);
        EXPECT_EQ(f->Operacions->topLevelItemCount(), 1);
        EXPECT_EQ(f->NodeOperacio(9608), nullptr) << "the users item is not a level's";
        ASSERT_TRUE(f->NodeOperacio(10030));
        CapturaFinestra(f, QStringLiteral("niveles_acceso"));

        // A used name, in any case and accents, is refused with the message; a new one is taken.
        Respon<TM61USCGF>([f] { f->BotoNOUNIVELLClick(); },
                          [this](TM61USCGF* d) {
                              d->Nom->setText(QStringLiteral("solo lectura"));
                              bool avis = false;
                              Respon<TM61FDLG>([d] { d->AceptarClick(); },
                                               [&avis](TM61FDLG* m) {
                                                   avis = true;
                                                   m->reject();
                                               });
                              EXPECT_TRUE(avis);
                              EXPECT_TRUE(d->isVisible());
                              CapturaFinestra(d, QStringLiteral("nuevo_nivel_acceso"));
                              d->Nom->setText(QStringLiteral("Contable"));
                              d->AceptarClick();
                          });
        ASSERT_EQ(f->Nivells->RowCount(), 6);
        EXPECT_EQ(f->NivellFila(), QStringLiteral("Contable"));
        EXPECT_TRUE(f->BotoSUP->isEnabled());

        // 10030 allows levels 0, 1 and 3: Insert goes round them.
        f->Operacions->setFocus();
        f->Operacions->setCurrentItem(f->NodeOperacio(10030));
        QList<int> nivells{TM61ACCESF::ImatgeNode(f->NodeOperacio(10030))};
        for (int i = 0; i < 4; ++i) {
            QTest::keyClick(f->Operacions, Qt::Key_Insert);
            nivells << TM61ACCESF::ImatgeNode(f->NodeOperacio(10030));
        }
        EXPECT_EQ(nivells, (QList<int>{3, 0, 1, 3, 0}));
        QTest::keyClick(f->Operacions, Qt::Key_Insert);
        f->Operacions->setCurrentItem(f->NodeOperacio(10005));
        QTest::keyClick(f->Operacions, Qt::Key_Insert);
        EXPECT_EQ(TM61ACCESF::ImatgeNode(f->NodeOperacio(10005)), 0);
        EXPECT_TRUE(f->Modificat);
        CapturaFinestra(f, QStringLiteral("niveles_acceso_editado"));
        f->AceptarClick();
    });
    EXPECT_EQ(RegistresAcc(FitxerAcc()), QStringList{QStringLiteral("Contable|  50 301")});

    // The web-server level: no product on a web server here, so its tree is empty, and the
    // ordinary tree comes back with the next level.
    AmbFinestra([this](TM61ACCESF* f) {
        Respon<TM61USCGF>([f] { f->BotoNOUNIVELLClick(); },
                          [](TM61USCGF* d) {
                              d->Nom->setText(QStringLiteral("Narvex7"));
                              d->AceptarClick();
                          });
        EXPECT_TRUE(f->ModeServidorWeb);
        EXPECT_EQ(f->Operacions->topLevelItemCount(), 0);
        f->Nivells->VesACella(0, 1);
        EXPECT_FALSE(f->ModeServidorWeb);
        EXPECT_TRUE(f->NodeOperacio(10030));
        f->Nivells->VesACella(0, 6);
        Respon<TM61FDLG>([f] { f->BotoSUPClick(); }, [](TM61FDLG* m) { m->done(m61r::Si); });
    });

    // Deleting the stored level asks first.
    AmbFinestra([this](TM61ACCESF* f) {
        ASSERT_EQ(f->Nivells->RowCount(), 6);
        f->Nivells->VesACella(0, 5);
        Respon<TM61FDLG>([f] { f->BotoSUPClick(); }, [](TM61FDLG* m) { m->done(m61r::Si); });
        EXPECT_EQ(f->Nivells->RowCount(), 5);
    });
    EXPECT_EQ(RegistresAcc(FitxerAcc()), QStringList());
}

TEST_F(OldAccessLevels, TheOptionsOfAnExclusiveGroup)
{
    Obre();
    // A module's groups: 10030 with two exclusive options, named by the module's texts.
    M61GLOB->OnDefineixGrupsOperacions = [] { AfegeixGrupOperacions(10030, {-10031, -10032, 0}); };
    const auto textsAnteriors = M61GLOB->OnLlegeixTexte;
    M61GLOB->OnLlegeixTexte = [textsAnteriors](int parNumero) {
        if (parNumero == 10031)
            return QStringLiteral("Copia &completa");
        if (parNumero == 10032)
            return QStringLiteral("Copia#diaria");
        return textsAnteriors ? textsAnteriors(parNumero) : QString();
    };
    // The user's level loaded by the company routines, which define the groups.
    CarregaAccessosNivell(QStringLiteral("Predeterminado"));
    AmbFinestra([](TM61ACCESF* f) {
        QTreeWidgetItem* completa = f->NodeOperacio(10031);
        QTreeWidgetItem* diaria = f->NodeOperacio(10032);
        ASSERT_TRUE(completa && diaria);
        EXPECT_EQ(diaria->text(0), QStringLiteral("Copia diaria"));
        EXPECT_EQ(f->NodeOperacio(10030)->data(0, tM72TreeView2Fonts::RolTag).toInt(), -10030);
        EXPECT_EQ(completa->data(0, tM72TreeView2Fonts::RolData).toInt(), 2);
        // Space chooses the option: it alone is drawn in the second font.
        f->Operacions->setCurrentItem(completa);
        QTest::keyClick(f->Operacions, Qt::Key_Space);
        EXPECT_EQ(completa->data(0, tM72TreeView2Fonts::RolData).toInt(), 1);
        EXPECT_EQ(DonaMarcaOperacio(31), 1);
        f->Operacions->setCurrentItem(diaria);
        QTest::keyClick(f->Operacions, Qt::Key_Space);
        EXPECT_EQ(completa->data(0, tM72TreeView2Fonts::RolData).toInt(), 2);
        EXPECT_EQ(diaria->data(0, tM72TreeView2Fonts::RolData).toInt(), 1);
        CapturaFinestra(f, QStringLiteral("niveles_acceso_opciones"));
        // The chosen option taken to no access hands the choice to a sibling that has a level.
        while (TM61ACCESF::ImatgeNode(diaria) != 0)
            QTest::keyClick(f->Operacions, Qt::Key_Insert);
        EXPECT_EQ(diaria->data(0, tM72TreeView2Fonts::RolData).toInt(), 2);
        EXPECT_EQ(completa->data(0, tM72TreeView2Fonts::RolData).toInt(), 1);
        EXPECT_EQ(DonaMarcaOperacio(32), 0);
        // From OK, Up and Down move through the levels.
        f->ActualitzaBotons(2);
        QTest::keyClick(f, Qt::Key_Down);
        EXPECT_EQ(f->NivellFila(), QStringLiteral("Supervisor"));
        QTest::keyClick(f, Qt::Key_Up);
        QTest::keyClick(f, Qt::Key_Up);
        EXPECT_EQ(f->NivellFila(), QStringLiteral("Predeterminado"));
    });
    M61GLOB->OnDefineixGrupsOperacions = nullptr;
    M61GLOB->OnLlegeixTexte = textsAnteriors;
}

TEST_F(OldAccessLevels, CatalanShowsItsNamesAndStoresTheSpanishOnes)
{
    Obre({QStringLiteral("-icat")});
    AmbFinestra([](TM61ACCESF* f) {
        EXPECT_EQ(f->Nivells->Cells(0, 4), QStringLiteral("Sense Accés"));
        EXPECT_EQ(f->Nivells->Cells(1, 4), QStringLiteral("Sin Acceso"));
        EXPECT_EQ(f->Nivells->Cells(0, 1), QStringLiteral("Predeterminat"));
        f->Nivells->VesACella(0, 4);
        EXPECT_EQ(f->NivellActual, QStringLiteral("Sin Acceso"));
        EXPECT_EQ(TM61ACCESF::ImatgeNode(f->NodeOperacio(10030)), 0);
        CapturaFinestra(f, QStringLiteral("niveles_acceso_catalan"));
    });
    // A Catalan user may not name a level after a Spanish fixed one either.
    EXPECT_TRUE(NomNivellUsat(QStringLiteral("SOLO lectura"), NomsNivellsNoPermesos({}, 2)));
    EXPECT_TRUE(NomNivellUsat(QStringLiteral("només lectura"), NomsNivellsNoPermesos({}, 1)));
    EXPECT_FALSE(NomNivellUsat(QStringLiteral("Contable"), NomsNivellsNoPermesos({QStringLiteral("Otro")}, 1)));
}

TEST_F(OldAccessLevels, TheGroupsALevelIsStoredWith)
{
    Obre();
    TM61Taula acc;
    ObreTaulaNivells(acc);
    acc.Append();
    acc.FieldByName(QStringLiteral("A_NOMBRE")).SetAsString(QStringLiteral("Nóminas"));
    acc.Post();
    CarregaAccessosNivell(QStringLiteral("Nóminas"));
    // 10005 at level 3 (its default is 1) without a mark.
    PosaNivellOperacio(5, 3);
    EXPECT_TRUE(GravaNivellTaula(acc, QStringLiteral("Nóminas")));
    // "Supervisor" keeps the marks only, and gets its record when it has none.
    PosaMarcaOperacio(7, 1);
    EXPECT_TRUE(GravaNivellTaula(acc, QStringLiteral("Supervisor")));
    EXPECT_FALSE(GravaNivellTaula(acc, QStringLiteral("Sin Acceso")));
    EXPECT_FALSE(GravaNivellTaula(acc, QStringLiteral("Desconocido")));
    acc.Close();
    EXPECT_EQ(RegistresAcc(FitxerAcc()),
              (QStringList{QStringLiteral("Nóminas|  52"), QStringLiteral("Supervisor|  74")}));
    // Read back: level 3, no mark.
    DefineixAccessosPerDefecte();
    CarregaAccessosNivell(QStringLiteral("Nóminas"));
    EXPECT_EQ(DonaNivellOperacio(5), 3);
    EXPECT_EQ(DonaMarcaOperacio(5), 0);

    struct Cas {
        int Nivell, Permesos;
        int Seguent;
    };
    for (const Cas& c : {Cas{0, 11, 1}, Cas{1, 11, 3}, Cas{3, 11, 0}, Cas{1, 3, 0}, Cas{0, 15, 1}, Cas{2, 15, 3},
                         Cas{1, 2, 1}})
        EXPECT_EQ(SeguentNivellPermes(c.Nivell, c.Permesos), c.Seguent) << c.Nivell << " " << c.Permesos;
    for (const auto& [nivell, marca, codi] : {std::tuple{0, false, '0'}, std::tuple{1, false, '1'}, std::tuple{2, false, '6'},
                                             std::tuple{3, false, '2'}, std::tuple{0, true, '3'}, std::tuple{1, true, '4'},
                                             std::tuple{2, true, '7'}, std::tuple{3, true, '5'}}) {
        EXPECT_EQ(CodiAccesDeNivell(nivell, marca), QLatin1Char(codi));
        EXPECT_EQ(NivellDeCodiAcces(QLatin1Char(codi)), nivell);
        EXPECT_EQ(MarcaDeCodiAcces(QLatin1Char(codi)), marca);
    }
}

}  // namespace
