// A report's own paper size reaches the printer in tenths of a millimetre, to the nearest: the
// centimetres of a layout are decimal fractions that a double holds a hair below their value.

#include "Llistats.Motor.Document.h"
#include "Llistats.Motor.Informe.h"

#include <gtest/gtest.h>

namespace {

// A printer that only records the paper asked of it.
class ImpressoraPaper : public tLLImpressora {
public:
    bool Apaisada() const override { return fApaisada; }
    void PosaApaisada(bool parApaisada) override { fApaisada = parApaisada; }
    bool SeleccionaPaper(int parCodi, bool, int parAmpladaMm10, int parAlcadaMm10) override
    {
        Codi = parCodi;
        Mida = QSize(parAmpladaMm10, parAlcadaMm10);
        return true;
    }
    QSize MidaFisicaTwips() const override { return QSize(11906, 16838); }
    QSize MidaImprimibleTwips() const override { return QSize(11906, 16838); }
    QPoint OrigenImprimibleTwips() const override { return {}; }
    int Copies() const override { return 1; }
    void PosaCopies(int) override {}
    bool Imprimint() const override { return false; }
    void ComencaDocument(const QString&) override {}
    void NovaPlana() override {}
    void AcabaDocument() override {}
    void AbandonaDocument() override {}
    tLLCanvas* Canvas() override { return nullptr; }
    bool Color() const override { return false; }

    int Codi = 0;
    QSize Mida;

private:
    bool fApaisada = false;
};

TEST(PaperSize, AUserSizeInCentimetresReachesThePrinterRoundedToTheNearestTenthOfAMillimetre)
{
    struct Cas {
        double AmpleCm, AltCm;
        int Ample, Alt;
    };
    const Cas cases[] = {
        {8.2, 12.7, 820, 1270},     // 8.2 * 100 is 819.999...
        {21.0, 29.7, 2100, 2970},
        {14.85, 21.0, 1485, 2100},  // 1484.999...
        {21.0, 10.16, 2100, 1016},  // a 4" continuous sheet
        {0.29, 0.57, 29, 57},       // 28.999... and 56.999...
        {21.004, 7.626, 2100, 763},
    };
    for (const Cas& c : cases) {
        tLLDocument document;
        auto* informe = new tLLInforme(&document);
        informe->Papel.Tipo = tLLTP_DefUsuario;
        informe->Papel.AnchoDefUsuarioCm = c.AmpleCm;
        informe->Papel.AltoDefUsuarioCm = c.AltCm;
        ImpressoraPaper impressora;
        ASSERT_TRUE(document.InicialitzaImprimir(nullptr, tM72Opcions(), &impressora, tLLTDIPreview));
        document.FinalitzaImprimir();
        EXPECT_EQ(impressora.Codi, 256) << c.AmpleCm << " x " << c.AltCm;
        EXPECT_EQ(impressora.Mida, QSize(c.Ample, c.Alt)) << c.AmpleCm << " x " << c.AltCm;
    }
}

}  // namespace
