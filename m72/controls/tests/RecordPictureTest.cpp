// The two fixed colours of a record's colour row, in the platform's colour-name or number syntax.

#include "RecordPicture.h"

#include <gtest/gtest.h>

namespace {

TEST(RecordPictureTest, AColourRowTakesNamesAndNumbers)
{
    struct tCas {
        const char* Nom;
        qint64 Fons, Texte;
    };
    const tCas casos[] = {
        {"clRed|clYellow", 0x0000FF, 0x00FFFF},
        {"clwhite|CLNAVY", 0xFFFFFF, 0x800000},
        {"$0000FF00|clBlack", 0x00FF00, 0x000000},
        {"255|$00800080", 255, 0x800080},
        {"clRosa|clBlue", 0xFFFFFF, 0xFF0000},  // an unknown name: white
        {"clAqua|", 0xFFFF00, 0},
        {"", 0xFFFFFF, 0},
    };
    for (const tCas& c : casos) {
        qint64 fons = -1, texte = -1;
        LlegeixColorsAnnex(QString::fromLatin1(c.Nom), fons, texte);
        EXPECT_EQ(fons, c.Fons) << c.Nom;
        EXPECT_EQ(texte, c.Texte) << c.Nom;
    }
}

}  // namespace
