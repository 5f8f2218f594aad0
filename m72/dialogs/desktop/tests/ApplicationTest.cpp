#include "FrameworkApplication.h"

#include "CapturaFinestres.h"
#include "M72.Defs.Errors.h"
#include "MessageBox.h"

#include <QApplication>
#include <QTest>
#include <QTextEdit>

#include <gtest/gtest.h>

namespace {

class LlancaError : public QObject {
public:
    bool event(QEvent* event) override
    {
        if (event->type() == QEvent::User)
            throw EM72Error(QStringLiteral("No se puede abrir la empresa 0001."));
        return QObject::event(event);
    }
};

// The test main's own hook fails the test; each case puts it back.
void tornaHookDeProva()
{
    tM72Aplicacio::PosaOnExcepcio([](const std::exception& parError) {
        ADD_FAILURE() << tM72Aplicacio::TextError(parError).toStdString();
    });
}

TEST(Application, ExceptionsOfEventHandlersGoToTheHook)
{
    ASSERT_NE(qobject_cast<tM72Aplicacio*>(QCoreApplication::instance()), nullptr);
    QStringList vistes;
    tM72Aplicacio::PosaOnExcepcio(
        [&](const std::exception& parError) { vistes.append(tM72Aplicacio::TextError(parError)); });
    LlancaError objecte;
    QCoreApplication::postEvent(&objecte, new QEvent(QEvent::User));
    QCoreApplication::processEvents();
    tornaHookDeProva();
    EXPECT_EQ(vistes, QStringList{QStringLiteral("No se puede abrir la empresa 0001.")});
}

TEST(Application, TheDefaultHookShowsTheErrorInTheMessageBox)
{
    QString text;
    tM72IconaDlg icona = idWarning;
    ResponModal([&](QWidget* parModal) {
        auto* caixa = qobject_cast<TM72DLGF*>(parModal);
        ASSERT_NE(caixa, nullptr);
        text = caixa->Texto->toPlainText();
        icona = caixa->Icona();
        CapturaFinestra(parModal, QStringLiteral("ErrorExcepcio"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    });
    tM72Aplicacio::PosaOnExcepcio(nullptr);
    LlancaError objecte;
    QCoreApplication::postEvent(&objecte, new QEvent(QEvent::User));
    QCoreApplication::processEvents();
    tornaHookDeProva();
    EXPECT_EQ(text, QStringLiteral("No se puede abrir la empresa 0001."));
    EXPECT_EQ(icona, idError);
}

}  // namespace
