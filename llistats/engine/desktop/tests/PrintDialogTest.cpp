// The print dialog bound to a job's printer, answered from inside its own exec(): the copies
// the user types, the colour and the file chosen reach the printer, and the paper source and
// colour the printer had are kept when the user leaves them.

#include "M72.Defs.DialegsWindows.h"

#include "CapturaFinestres.h"
#include "FakePrinterService.h"

#include <QApplication>
#include <QLineEdit>
#include <QPrintDialog>
#include <QRadioButton>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>

namespace {

// Answers the print dialog from its own event loop once it shows.
void RespondDialeg(const std::function<void(QPrintDialog*)>& parResposta)
{
    QTimer::singleShot(0, [parResposta] {
        auto* dialeg = qobject_cast<QPrintDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(dialeg, nullptr);
        parResposta(dialeg);
    });
}

template <class T>
T* Fill(QWidget* parDialeg, const char* parNom)
{
    T* w = parDialeg->findChild<T*>(QString::fromLatin1(parNom));
    EXPECT_NE(w, nullptr) << parNom;
    return w;
}

TEST(PrintDialog, CopiesColourAndFileReachThePrinterWhichKeepsItsPaperSource)
{
    QTemporaryDir folder;
    struct Cas {
        int Copies;
        bool ClicaColor;  // the user ticks colour
        bool Color;       // colour on afterwards
        bool Fitxer;      // print to file offered and chosen
    };
    // As the print queue opens it (page numbers only), and with print to file offered.
    const Cas cases[] = {{3, false, false, false}, {1, true, true, false}, {12, false, false, true}, {5, true, true, true}};
    for (const Cas& c : cases) {
        auto service = std::make_shared<ServeiFals>();
        tM72Printer printer(service);
        printer.ActivaImpressora(QStringLiteral("Color planta 2"));
        printer.SelectPaperBin(2);
        printer.ActivaColor(false);
        printer.PosaCopies(2);
        const QString file = folder.filePath(QStringLiteral("copias%1.pdf").arg(c.Copies));
        TM72PrintDialog dialog;
        dialog.Impressora = &printer;
        dialog.Options = poPageNums | (c.Fitxer ? poPrintToFile : 0);
        dialog.MinPage = 1;
        dialog.MaxPage = 1000000;
        dialog.FromPage = 3;
        dialog.ToPage = 5;
        bool answered = false;
        RespondDialeg([&](QPrintDialog* parDialeg) {
            answered = true;
            if (c.Fitxer)
                if (QLineEdit* name = Fill<QLineEdit>(parDialeg, "filename"))
                    name->setText(file);
            if (QSpinBox* copies = Fill<QSpinBox>(parDialeg, "copies")) {
                EXPECT_EQ(copies->value(), 2);  // the printer's own
                copies->setValue(c.Copies);
            }
            if (c.ClicaColor)
                if (QRadioButton* colour = Fill<QRadioButton>(parDialeg, "color"))
                    colour->click();
            if (c.Copies == 3)
                CapturaFinestra(parDialeg, QStringLiteral("DialegImpressio"));
            parDialeg->accept();
        });
        ASSERT_TRUE(dialog.Execute());
        ASSERT_TRUE(answered);
        EXPECT_EQ(dialog.Copies(), c.Copies);
        EXPECT_EQ(printer.Copies(), c.Copies);
        EXPECT_EQ(dialog.PrintToFile, c.Fitxer);
        EXPECT_EQ(printer.FitxerPDF(), c.Fitxer ? file : QString());
        EXPECT_EQ(printer.NomImpressora(), QStringLiteral("Color planta 2"));
        EXPECT_EQ(printer.GetPaperBinNumeroPosicio(), 2);
        EXPECT_EQ(printer.EstaColorActivat(), c.Color);
        EXPECT_EQ(dialog.PrintRange, prAllPages);
    }
}

TEST(PrintDialog, ACancelledDialogChangesNothing)
{
    auto service = std::make_shared<ServeiFals>();
    tM72Printer printer(service);
    printer.SelectPaperBin(2);
    printer.PosaCopies(4);
    const tM72ModeDispositiu before = *printer.ModeDispositiu();
    TM72PrintDialog dialog;
    dialog.Impressora = &printer;
    RespondDialeg([](QPrintDialog* parDialeg) {
        if (QSpinBox* copies = Fill<QSpinBox>(parDialeg, "copies"))
            copies->setValue(9);
        parDialeg->reject();
    });
    EXPECT_FALSE(dialog.Execute());
    EXPECT_EQ(printer.Copies(), 4);
    EXPECT_EQ(printer.ModeDispositiu()->dmDefaultSource, before.dmDefaultSource);
    EXPECT_TRUE(printer.FitxerPDF().isEmpty());
}

}  // namespace
