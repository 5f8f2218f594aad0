// The correspondence preview's link rules: the attachment label of either language makes a line a
// link ("Fichero adjunto : " only for the program NORDIX7), and a point on a link's edge is on it.

#include "CorrespondencePreview.Regles.h"

#include <gtest/gtest.h>

namespace {

TEST(CorrespondencePreviewLinks, EitherLanguagesLabelMakesALink)
{
    const QString es = QStringLiteral("(Fichero adjunto :");
    const QString ca = QStringLiteral("(Fitxer adjunt :");
    const struct {
        const char* Linia;
        const char* Programa;
        bool Enllac;
    } casos[] = {
        {"(Fichero adjunto : Recibo.pdf)", "TAXORA7", true},
        {"(Fitxer adjunt : Rebut.pdf)", "TAXORA7", true},
        {"Fichero adjunto : Recibo.pdf", "TAXORA7", false},
        {"Fichero adjunto : Recibo.pdf", "NORDIX7", true},
        {"Adjuntamos el recibo.", "NORDIX7", false},
        {"", "TAXORA7", false},
    };
    for (const auto& c : casos)
        EXPECT_EQ(EsLiniaAdjuntPreview(QString::fromUtf8(c.Linia), es, ca, QString::fromLatin1(c.Programa)), c.Enllac)
            << c.Linia << ' ' << c.Programa;
    // An empty label (no second language loaded) matches nothing.
    EXPECT_FALSE(EsLiniaAdjuntPreview(QStringLiteral("Recibo.pdf"), es, QString(), QStringLiteral("TAXORA7")));
}

TEST(CorrespondencePreviewLinks, EdgesAreInsideAndTheFirstLinkWins)
{
    const QList<TRectEnllacPreview> enllacos = {{10, 20, 110, 35}, {10, 30, 110, 50}};
    const struct {
        QPoint Punt;
        int Enllac;
    } casos[] = {
        {{10, 20}, 0}, {{110, 35}, 0}, {{60, 32}, 0}, {{60, 40}, 1}, {{110, 50}, 1},
        {{9, 25}, -1}, {{111, 25}, -1}, {{60, 51}, -1}, {{60, 19}, -1},
    };
    for (const auto& c : casos)
        EXPECT_EQ(EnllacEnPuntPreview(enllacos, c.Punt), c.Enllac) << c.Punt.x() << ',' << c.Punt.y();
    EXPECT_EQ(EnllacEnPuntPreview({}, QPoint(0, 0)), -1);
}

}  // namespace
