// The field pick list after the converter's start-up: the type letters' list and its fixed
// height, descriptions by text number, literal and numeric descriptions in the entries, and
// choosing by Enter, a double click, two clicks on one row, or leaving with Escape.

#include "StartedFramework.h"

#include "CapturaFinestres.h"
#include "LanguageTexts.h"
#include "M61BOTO.h"
#include "M61LSCF.h"
#include "M61SGRID.h"
#include "WindowRoutines.h"

#include <QApplication>
#include <QTest>

#include <gtest/gtest.h>

namespace {

const QChar kSep(2);

QString Text(int parNumero)
{
    return M61GLOB->Idioma->LlegeixSenseHint(parNumero);
}

QPoint CentreFila(TM61SGrid* parLlista, int parFila)
{
    return parLlista->visualRect(parLlista->model()->index(parFila - 1, 0)).center();
}

class FieldPickList : public StartedFramework {
protected:
    void SetUp() override
    {
        StartedFramework::SetUp();
        Arrenca({});
    }
    // Opens the list, runs parResposta on it and answers the chosen line.
    int Obre(const QStringList& parLlista, const std::function<void(TM61LSCF*)>& parResposta)
    {
        ResponModal("TM61LSCF", [parResposta](QWidget* parModal) { parResposta(static_cast<TM61LSCF*>(parModal)); });
        return MostraLlistaCampsGrid(parLlista, QColor(0x80, 0x40, 0x00), QColor(0xCA, 0xE3, 0xFF));
    }
};

TEST_F(FieldPickList, TheTypeLettersShowTheirTextsInAWindowThatCannotBeResized)
{
    const int triat = Obre({QStringLiteral("314"), QStringLiteral("A"), QStringLiteral("N"), QStringLiteral("F"), QStringLiteral("M")},
                           [](TM61LSCF* f) {
                               EXPECT_EQ(f->height(), 216);
                               EXPECT_EQ(f->minimumHeight(), 216);
                               EXPECT_EQ(f->maximumHeight(), 216);
                               EXPECT_EQ(f->minimumWidth(), f->maximumWidth());
                               EXPECT_EQ(f->width(), 200 + 53 + (TemesActius() ? 0 : 2));
                               EXPECT_EQ(f->Llista->RowCount(), 5);
                               EXPECT_EQ(f->Llista->columnWidth(0), 33);
                               for (int b = 1; b <= 4; ++b)
                                   EXPECT_EQ(f->Llista->Cells(1, b), Text(313 + b)) << b;
                               EXPECT_EQ(f->Llista->Cells(0, 2), QStringLiteral("N"));
                               EXPECT_EQ(f->Llista->Row(), 1);
                               EXPECT_EQ(f->y(), 0);
                               // The list stands in its frame above the buttons.
                               EXPECT_LT(f->Llista->geometry().bottom(), f->Sortir->y());
                               EXPECT_EQ(f->Aceptar->x() + 34, f->Sortir->x());
                               CapturaFinestra(f, QStringLiteral("lista_campos_tipos"));
                               QTest::keyClick(f->Llista, Qt::Key_Escape);
                           });
    EXPECT_EQ(triat, -1);
}

TEST_F(FieldPickList, DescriptionsComeFromTheHeadersTextsOrFromTheEntries)
{
    // Header n: entry b is described by text n + b; a description that is a number from 1 is
    // text number + 1; "0" is not a text number.
    const QStringList numerica{QStringLiteral("4213"), QStringLiteral("IMPORTE"),
                               QStringLiteral("A_CODIGO") + kSep + QStringLiteral("0"),
                               QStringLiteral("B_NOTAS") + kSep + QStringLiteral("4214"),
                               QStringLiteral("C_TEXTO") + kSep + QString::fromUtf8("Código postal")};
    Obre(numerica, [](TM61LSCF* f) {
        EXPECT_EQ(f->Llista->Cells(0, 1), QStringLiteral("IMPORTE"));
        EXPECT_EQ(f->Llista->Cells(1, 1), Text(4214));
        EXPECT_EQ(f->Llista->Cells(1, 2), QStringLiteral("0"));
        EXPECT_EQ(f->Llista->Cells(1, 3), QString::fromUtf8("Conversión de ficheros"));
        EXPECT_EQ(f->Llista->Cells(1, 4), QString::fromUtf8("Código postal"));
        EXPECT_EQ(f->height(), 336);
        EXPECT_EQ(f->width(), 360 + 53 + (TemesActius() ? 0 : 2));
        EXPECT_EQ(f->Llista->columnWidth(0), 88);
        CapturaFinestra(f, QStringLiteral("lista_campos"));
        f->Sortir->click();
    });
    // A header holding the character 1: descriptions are literal.
    Obre({QString(QChar(1)), QStringLiteral("A_CODIGO") + kSep + QStringLiteral("4214")}, [](TM61LSCF* f) {
        EXPECT_EQ(f->Llista->Cells(1, 1), QStringLiteral("4214"));
        EXPECT_EQ(f->width(), 225 + 53 + (TemesActius() ? 0 : 2));
        EXPECT_EQ(f->Llista->columnWidth(0), 94);
        f->Sortir->click();
    });
}

TEST_F(FieldPickList, ALineIsChosenByEnterADoubleClickOrASecondClickOnTheSameRow)
{
    const QStringList llista{QString(QChar(1)), QStringLiteral("A_CODIGO") + kSep + QStringLiteral("Cuenta"),
                             QStringLiteral("A_NOMBRE") + kSep + QStringLiteral("Nombre"),
                             QStringLiteral("A_NIF") + kSep + QStringLiteral("NIF")};
    EXPECT_EQ(Obre(llista, [](TM61LSCF* f) {
                  QTest::keyClick(f->Llista, Qt::Key_Down);
                  QTest::keyClick(f->Llista, Qt::Key_Return);
              }),
              2);
    // One click on a row that was not current only selects it; a second click on it chooses it.
    bool despresPrimer = false;
    EXPECT_EQ(Obre(llista, [&](TM61LSCF* f) {
                  QTest::mouseClick(f->Llista->viewport(), Qt::LeftButton, {}, CentreFila(f->Llista, 3));
                  QApplication::processEvents();
                  despresPrimer = f->isVisible();
                  EXPECT_EQ(f->Llista->Row(), 3);
                  QTest::mouseClick(f->Llista->viewport(), Qt::LeftButton, {}, CentreFila(f->Llista, 3));
                  QApplication::processEvents();
              }),
              3);
    EXPECT_TRUE(despresPrimer);
    EXPECT_EQ(Obre(llista, [](TM61LSCF* f) {
                  QTest::mouseDClick(f->Llista->viewport(), Qt::LeftButton, {}, CentreFila(f->Llista, 2));
              }),
              2);
    // Closed by its close box: nothing chosen.
    EXPECT_EQ(Obre(llista, [](TM61LSCF* f) { f->close(); }), -1);
}

}  // namespace
