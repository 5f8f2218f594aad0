// The complement items of the old main window's menu after the converter's start-up: built
// from the installation's complement tables (written by python3-dbf) and started with the
// session's argument list while the hand-over file names the main window.

#include "StartedFramework.h"
#include "ProcesPython.h"

#include "DataServer.h"
#include "LanguageTexts.h"
#include "M61ComplementsMenu.h"

#include <QFile>
#include <QMenu>
#include <QMenuBar>
#include <QProcess>

#include <gtest/gtest.h>

namespace {

// Each test gets a started framework and a main window with a Complementos menu that already holds
// two items. A test writes the complement table with EscriuTaula(), has the menu rebuilt, either
// directly or through the language hook, and reads the result with Captions(). The table must be
// on disk before the rebuild.
class ComplementsMenu : public StartedFramework {
protected:
    void SetUp() override
    {
        // The base set-up and Arrenca() come first; the session values below are written into
        // M61GLOB afterwards, and the first test expects them back as program arguments.
        StartedFramework::SetUp();
        Arrenca({});
        M61GLOB->CarpetaPrograma = QStringLiteral("C:\\VELTR\\");
        M61GLOB->LletraUsuari = QLatin1Char('A');
        M61GLOB->CodiEmpresa = QStringLiteral("01");
        // The old main window's menu: "Complementos" tagged 9616, with an item left from before.
        auto* barra = new QMenuBar(principal_.get());
        complements_ = barra->addMenu(QStringLiteral("&Complementos"));
        complements_->menuAction()->setProperty("Tag", kTagMenuComplements);
        // The two old items differ in their tags: a rebuild must remove 10245 and keep 9617.
        complements_->addAction(QStringLiteral("Antiguo"))->setProperty("Tag", 10245);
        complements_->addAction(QStringLiteral("Propio"))->setProperty("Tag", 9617);
    }

    void EscriuTaula(const QString& parFiles)
    {
        ProcesPython python;
        // parFiles holds Python tuples, each with its trailing comma, so one row or several both
        // make a valid list. The path travels as sys.argv[1], outside the script text, and so
        // needs no quoting.
        python.start(QStringLiteral("/usr/bin/python3"),
                     {QStringLiteral("-c"),
                      QStringLiteral("import dbf,sys\nt=dbf.Table(sys.argv[1], 'DESCRI_1 C(40); MODULO C(60); EXCLUSIVO C(1)', "
                                     "dbf_type='db3', codepage='cp850')\nt.open(dbf.READ_WRITE)\nfor r in [%1]: t.append(r)\nt.close()")
                          .arg(parFiles),
                      CamiLocal(QStringLiteral("C:\\VELTR\\TXA1_CMP.DBF"))});
        ASSERT_TRUE(python.waitForFinished(30000));
        ASSERT_EQ(python.exitCode(), 0) << python.readAllStandardError().toStdString();
    }
    QStringList Captions() const
    {
        QStringList captions;
        // One "text=tag" entry per item in menu order, so a comparison covers caption, number and
        // position together.
        for (QAction* accio : complements_->actions())
            captions << accio->text() + QLatin1Char('=') + accio->property("Tag").toString();
        return captions;
    }

    QMenu* complements_ = nullptr;
};

TEST_F(ComplementsMenu, ItemsComeFromTheTablesAndStartTheirProgramWithTheSession)
{
    // The four backslashes reach Python as two and the table as one. The row with a path must give
    // no item and use up no number: Informes follows Etiquetas directly as 10241. The asterisk
    // before ETIQ.EXE must not prevent its start.
    EscriuTaula(QStringLiteral("('Etiquetas','*ETIQ.EXE','N'),('Fuera','..\\\\MAL.EXE','N'),('Informes','INFOR.EXE','N'),"));
    const QString programa = CamiLocal(QStringLiteral("C:\\VELTR\\ETIQ.EXE"));
    const QString sortida = CamiLocal(QStringLiteral("C:\\VELTR\\SORTIDA.TXT"));
    const QString traspas = CamiLocal(QStringLiteral("C:\\VELTR\\TXCMPA.TMP"));
    {
        QFile script(programa);
        ASSERT_TRUE(script.open(QIODevice::WriteOnly));
        // The script stands in for the program: it writes one argument per line, then appends the
        // hand-over file while that still exists.
        script.write(QStringLiteral("#!/bin/sh\nfor a in \"$@\"; do echo \"$a\"; done > '%1'\ncat '%2' >> '%1'\n")
                         .arg(sortida, traspas)
                         .toUtf8());
        // Closing flushes the script and releases the write handle; Linux refuses to execute a
        // file that is open for writing.
        script.close();
        script.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }

    CarregaMenuComplements();
    EXPECT_EQ(Captions(), (QStringList {"Propio=9617", "Etiquetas=10240", "Informes=10241"}));
    // A second load must replace the items, not add to them: three remain, not five.
    CarregaMenuComplements();
    EXPECT_EQ(Captions().size(), 3);

    auto* item = qobject_cast<TM61SubMenu*>(complements_->actions().at(1));
    ASSERT_NE(item, nullptr);
    // The output is read straight after this call without waiting, so the test also requires
    // trigger() to return only when the program has finished.
    item->trigger();
    QFile resultat(sortida);
    ASSERT_TRUE(resultat.open(QIODevice::ReadOnly));
    const QStringList linies = QString::fromUtf8(resultat.readAll()).split(QLatin1Char('\n'));
    ASSERT_GE(linies.size(), 7);
    EXPECT_EQ(linies.mid(0, 2), (QStringList {"A", "01"}));
    EXPECT_TRUE(linies.at(2).startsWith(QStringLiteral("/LEFT:")));
    EXPECT_TRUE(linies.at(5).startsWith(QStringLiteral("/CLIENTHEIGHT:")));
    EXPECT_FALSE(linies.join(QLatin1Char(' ')).contains(QStringLiteral("/PSW")));
    // The hand-over file held the main window's handle, 20 characters.
    const QString handle = linies.last().isEmpty() ? linies.at(linies.size() - 2) : linies.last();
    EXPECT_EQ(handle, QString::number(quint64(principal_->winId())).leftJustified(20, QLatin1Char(' ')));
    EXPECT_FALSE(QFile::exists(traspas));
    EXPECT_TRUE(principal_->isEnabled());
}

TEST_F(ComplementsMenu, AChangeOfLanguageRebuildsTheItems)
{
    EscriuTaula(QStringLiteral("('Etiquetas','ETIQ.EXE','N'),"));
    // The hook must already be set by the start-up; calling an empty one would not be a clean test
    // failure.
    ASSERT_TRUE(OnPosaIdiomaAPrograma);
    OnPosaIdiomaAPrograma();
    EXPECT_TRUE(Captions().contains(QStringLiteral("Etiquetas=10240")));
    EXPECT_FALSE(Captions().contains(QStringLiteral("Antiguo=10245")));
}

}  // namespace
