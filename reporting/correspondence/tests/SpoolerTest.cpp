// The spooler's date-time texts, order keys and queues, and the attachment list's logic.

#include "AttachmentList.h"
#include "Spooler.h"

#include "M72.Defs.Errors.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using Spooler = tM72CorrespondenciaProcessadorSpooler;

TEST(Spooler, DiaHoraIClauDOrdre)
{
    EXPECT_EQ(Spooler::DonaDiaHoraEnvio(QDateTime(QDate(2018, 3, 4), QTime(9, 3, 7))), QStringLiteral("20180304090307"));
    struct Cas {
        const char* DiaHora;
        const char* Estat;
        const char* Clau;
    };
    // The finished states "S", "O" and "Z" get the complement, 99999999999999 - 20180314093000 =
    // 79819685906999, while "A" and "@" keep the time itself. One ascending sort thus lists
    // pending rows oldest first and finished ones newest first. Without a time the key is empty in
    // either case. In the last row the complement would be 9999999999999, one digit short, and the
    // key is fourteen nines instead.
    for (const Cas& cas : {Cas{"20180314093000", "S", "79819685906999"}, Cas{"20180314093000", "O", "79819685906999"},
                           Cas{"20180314093000", "Z", "79819685906999"}, Cas{"20180314093000", "A", "20180314093000"},
                           Cas{"20180314093000", "@", "20180314093000"}, Cas{"", "S", ""}, Cas{"", "A", ""},
                           Cas{"", "@", ""},
                           // A complement that is not fourteen digits long.
                           Cas{"90000000000000", "S", "99999999999999"}}) {
        EXPECT_EQ(Spooler::CalculaValorS_DIAHORAO(QString::fromLatin1(cas.DiaHora), QString::fromLatin1(cas.Estat)),
                  QString::fromLatin1(cas.Clau))
            << cas.DiaHora << ' ' << cas.Estat;
    }
    // The later of two send times sorts first among finished rows.
    EXPECT_LT(Spooler::CalculaValorS_DIAHORAO(QStringLiteral("20180314093001"), QStringLiteral("S")),
              Spooler::CalculaValorS_DIAHORAO(QStringLiteral("20180314093000"), QStringLiteral("S")));
    // These numbers are not those of TextEstatFilaSpooler, which gives 936 for "A"; the two
    // functions name the same states with different texts. An unknown state gives 0 in both.
    EXPECT_EQ(TextEstatSpooler(QStringLiteral("A")), 1361);
    EXPECT_EQ(TextEstatSpooler(QStringLiteral("Z")), 1363);
    EXPECT_EQ(TextEstatSpooler(QStringLiteral("X")), 0);
}

TEST(Spooler, UnIdentificadorUnCopPerCuaIElsSolsPassenPrimer)
{
    Spooler spooler;
    EXPECT_TRUE(spooler.AfegeixACua(7, false));
    // An identifier is refused only if the same queue already holds it. The next line puts the
    // same 7 into the serial queue and succeeds.
    EXPECT_FALSE(spooler.AfegeixACua(7, false));
    EXPECT_TRUE(spooler.AfegeixACua(7, true));
    EXPECT_TRUE(spooler.AfegeixACua(8, true));
    EXPECT_TRUE(spooler.AfegeixACua(9, false));
    // The queues hold the identifiers as text, in order of arrival, though they go in and come out
    // as numbers.
    EXPECT_EQ(spooler.LlistaIDPendents, (QStringList{"7", "9"}));
    EXPECT_EQ(spooler.LlistaIDPendentsEnvioEnSerie, (QStringList{"7", "8"}));
    // The plain queue is emptied first, 7 and then 9, although 8 joined the serial queue before 9
    // arrived. Only then comes the serial 7.
    EXPECT_EQ(spooler.AgafaSeguent(), 7);
    EXPECT_EQ(spooler.AgafaSeguent(), 9);
    EXPECT_EQ(spooler.AgafaSeguent(), 7);
    // At this point 8 is still waiting in the serial queue. The call drops it, so the next request
    // finds nothing and gets -1.
    spooler.NoProcessisMesMissatges();
    EXPECT_EQ(spooler.AgafaSeguent(), -1);
    EXPECT_TRUE(spooler.LlistaIDPendentsEnvioEnSerie.isEmpty());
    EXPECT_EQ(spooler.MissatgeEnCurs(), -1);
}

namespace {

// Makes a one-byte file in the given folder and returns its path. The file is closed when f goes
// out of scope, before the caller uses the path. The folder must outlive that use, since
// QTemporaryDir removes its contents when destroyed.
QString Temporal(const QTemporaryDir& parCarpeta, const char* parNom)
{
    const QString cami = parCarpeta.filePath(QString::fromLatin1(parNom));
    QFile f(cami);
    f.open(QIODevice::WriteOnly);
    f.write("x");
    return cami;
}

}  // namespace

TEST(LlistaAdjunts, IndexosSeleccioITecles)
{
    tM72LlistaAdjunts llista;
    int canvisSeleccio = 0;
    llista.OnSelectedChanged = [&] { ++canvisSeleccio; };
    llista.Add(QStringLiteral("a"), {});
    llista.Add(QStringLiteral("c"), {});
    // Inserting at 1 moves "c" from index 1 to 2, the place the later steps rely on.
    llista.Insert(1, QStringLiteral("b"), {});
    EXPECT_EQ(llista.Count(), 3);
    EXPECT_EQ(llista.GetAdjunt(1).Nom, QStringLiteral("b"));
    try {
        // Valid indexes run from 0 to Count() - 1, so 3 is the first one past the end of three
        // entries. ADD_FAILURE is reached only if nothing was thrown.
        llista.GetAdjunt(3);
        ADD_FAILURE();
    } catch (const EM72Error& error) {
        EXPECT_EQ(error.Missatge(), QStringLiteral("Index error : 3"));
    }
    try {
        // SetSelected reports a bad index with another wording than GetAdjunt, so the two messages
        // are checked apart.
        llista.SetSelected(-1, true);
        ADD_FAILURE();
    } catch (const EM72Error& error) {
        EXPECT_EQ(error.Missatge(), QStringLiteral("Index : -1"));
    }
    // Right from none selects the first; right again the second; left back to the first.
    EXPECT_TRUE(llista.TeclaDreta());
    EXPECT_EQ(llista.PrimerSeleccionat(), 0);
    EXPECT_TRUE(llista.TeclaDreta());
    EXPECT_EQ(llista.PrimerSeleccionat(), 1);
    EXPECT_TRUE(llista.TeclaEsquerra());
    EXPECT_EQ(llista.PrimerSeleccionat(), 0);
    // Asks only for at least one notice, not for one per key.
    EXPECT_GT(canvisSeleccio, 0);

    // Delete skips a selected entry the user may not delete and removes a lower deletable one.
    tM72Adjunt c = llista.GetAdjunt(2);
    c.UsuariPotEsborrar = false;
    c.fSeleccionat = true;
    // c is a copy, so the changes reach the list only through SetAdjunt. Now "a", selected by the
    // left key, and the protected "c" are both selected.
    llista.SetAdjunt(2, c);
    // "a" goes and "c" stays, which leaves "b" at 0 and "c" at 1. The selection then also covers
    // "b", the entry that took the place of the deleted one.
    EXPECT_TRUE(llista.TeclaSuprimir());
    ASSERT_EQ(llista.Count(), 2);
    EXPECT_EQ(llista.GetAdjunt(0).Nom, QStringLiteral("b"));
    EXPECT_TRUE(llista.GetSelected(0));
    // Only undeletable entries selected: nothing goes.
    llista.DeseleccionaTots();
    llista.SetSelected(1, true);
    EXPECT_FALSE(llista.TeclaSuprimir());
    EXPECT_EQ(llista.Count(), 2);
}

TEST(LlistaAdjunts, ClearEsborraNomesElsTemporals)
{
    // Declared outside the inner block so that the folder outlives the list. Otherwise both files
    // would be gone with it and the last check could not tell them apart.
    QTemporaryDir carpeta;
    const QString temporal = Temporal(carpeta, "t");
    const QString propi = Temporal(carpeta, "p");
    {
        // The block ends the list's life before the final checks, as its destruction is what
        // removes the temporary file.
        tM72LlistaAdjunts llista;
        llista.Add(QStringLiteral("x"), {{temporal, true, QStringLiteral("t.pdf")}, {propi, false, QStringLiteral("p.pdf")}});
        llista.Delete(0);
        EXPECT_TRUE(QFile::exists(temporal));  // Delete never touches files
        // The entry was deleted but its files remain, so the same two are added again. The flag in
        // the middle marks which one the list may remove.
        llista.Add(QStringLiteral("x"), {{temporal, true, QStringLiteral("t.pdf")}, {propi, false, QStringLiteral("p.pdf")}});
    }
    EXPECT_FALSE(QFile::exists(temporal));
    EXPECT_TRUE(QFile::exists(propi));
}

TEST(LlistaAdjunts, Disposicio)
{
    // h = 10; control 200 wide: 4 + 60 + 30 -> 94; the third (80) does not fit after the second.
    const QList<QRect> rects = tM72LlistaAdjunts::Disposicio({60, 50, 80}, 200, 10);
    ASSERT_EQ(rects.size(), 3);
    // Each box is the text width plus 2h: 4 + 60 + 20 = 84. The next one starts h further on, at
    // 94, and ends at 94 + 50 + 20 = 164.
    EXPECT_EQ(rects[0], QRect(QPoint(4, 4), QPoint(84, 14)));
    EXPECT_EQ(rects[1], QRect(QPoint(94, 4), QPoint(164, 14)));
    // On the first row it would start at 174 and end at 274, beyond 200. It goes back to x = 4,
    // and its top is the previous bottom plus 4, so 14 + 4 = 18.
    EXPECT_EQ(rects[2], QRect(QPoint(4, 18), QPoint(104, 28)));
    // The last bottom plus a margin of 4: 28 + 4 = 32. An empty list still keeps the height of one
    // row, 4 + 10 + 4 = 18.
    EXPECT_EQ(tM72LlistaAdjunts::AlcadaAjustada(rects, 10), 32);
    EXPECT_EQ(tM72LlistaAdjunts::AlcadaAjustada({}, 10), 18);
}
