/*
 * Builds the text to seek for in a payroll table's current index out of a list of values.
 * ConstrueixClauIndexPY first separates temporary indexes, recognised by a name without the TAG
 * prefix, then the current user's PYTEMP copies, then the listed tables by slot number, and last
 * the tables outside the list. Each route looks up a KeyLayout, whose parts name a value by
 * position and mostly a width, and ComposeKey applies it. The layouts are constant data; the
 * outside state read is the table's index name and OrdreTemporal, and the user letter in M61GLOB.
 */
#include "PYVAR.Claus.h"

#include "IndexKeyLayouts.h"
#include "M61TAULA.h"
#include "M61VGLOB.h"
#include "OldUtilities.h"
#include "PYVAR.h"
#include "TableList.h"

#include <algorithm>
#include <vector>

namespace {

using namespace keyparts;

// Characters 5 to 8 of the trimmed value, completed with zeros.
QString QuatreXifresCentrals(const QString& parValor)
{
    // Positions count from zero, so "12345678901" gives "5678". "12345" leaves just "5" before the
    // zeros are added, and a value of four characters or fewer leaves nothing but zeros. Temporary
    // layout 23 is the one user.
    return m61::OmpleDreta(m61::TreuEspais(parValor).mid(4, 4), 4, QStringLiteral("0"));
}

// The accounting entries' first tag reads the sign of the amount as given.
QString SigneIValorAssentament(const QString& parValor)
{
    // The value keeps its own sign after the mark: "-150" becomes "--150" and "150" becomes
    // "0150". An empty value gives "0", and a blank before the minus makes the value count as not
    // negative.
    return (parValor.startsWith('-') ? QStringLiteral("-") : QStringLiteral("0")) + parValor;
}

// Which of a table's tags a layout serves.
enum class TTags : quint8 { Totes, Tag1, Tag2, Tag3, Tag4, NoTag1 };

// Tag names are compared with case, so "tag1" would match NoTag1 and not Tag1.
bool ServeixTag(TTags parTags, const QString& parIndex)
{
    switch (parTags) {
    case TTags::Totes:
        return true;
    case TTags::Tag1:
        return parIndex == QLatin1String("TAG1");
    case TTags::Tag2:
        return parIndex == QLatin1String("TAG2");
    case TTags::Tag3:
        return parIndex == QLatin1String("TAG3");
    case TTags::Tag4:
        return parIndex == QLatin1String("TAG4");
    case TTags::NoTag1:
        return parIndex != QLatin1String("TAG1");
    }
    // Reached just for an enumerator without a case above, which then serves no tag until its case
    // is added.
    return false;
}

// Every layout named from here to kConveniTag1 has two users: the slot list and either the
// per-user copies or, for kConveniTag1, temporary index 42. Editing one changes the keys of both.
const KeyLayout kNivellsTag1{{L(1, 3), R(2, 3)}};
const KeyLayout kNivellsTag2{{L(1, 3), Lt(2, 10)}};
const KeyLayout kAcumulatsTag1{{L(1, 5), L(2, 3), L(3, 2)}};
// The same kind of record is keyed the other way round here: TAG1 runs 5 + 3 + 2 = 10 characters,
// TAG2 2 + 3 + 5 + 3 = 13. The first number of a part is the position in the values passed, not in
// the table's fields, so callers must pass them in the tag's order.
const KeyLayout kAcumulatsTag2{{L(1, 2), L(2, 3), L(3, 5), L(4, 3)}};
const KeyLayout kIncidenciesTag1{{L(1, 5), L(2, 3)}};
const KeyLayout kTC2Tag2{{Lt(1, 5), L(2, 3), L(3, 2), L(4, 1)}};
// Twelve parts make 2 + 3 + 11 + 3 + 4 + 2 + 12 + 5 + 3 + 2 + 1 + 3 = 51 characters. One part with
// the wrong width shifts everything after it.
const KeyLayout kBasesTag1{{L(1, 2), Lt(2, 3), R(3, 11), R(4, 3), L(5, 4), L(6, 2), L(7, 12), L(8, 5), L(9, 3),
                            L(10, 2), R(11, 1), L(12, 3)}};
const KeyLayout kQuotesTag1{{L(1, 1), L(2, 2), Lt(3, 3), R(4, 11), R(5, 3), L(6, 4), L(7, 2), L(8, 12), L(9, 5),
                             L(10, 3), L(11, 2), L(12, 3)}};
const KeyLayout kQuotesTag2{{L(1, 1), Lt(2, 5), L(3, 3), L(4, 2), R(5, 3), L(6, 4), L(7, 2), L(8, 2), L(9, 3)}};
const KeyLayout kConveniTag1{{R(1, 1), E(2, AgreementNumber)}};

// One row can serve several slots, as PYTRX and PYSAL do, when their indexes have the same
// expression.
struct TDisposicioSlot {
    std::vector<int> Slots;
    TTags Tags;
    KeyLayout Disposicio;
};

// The slots' tags whose key is more than their first value as given.
const std::vector<TDisposicioSlot>& DisposicionsSlots()
{
    // Slots 4 to 7 are the framework's: form designs, user groups, postcodes and countries.
    static const std::vector<TDisposicioSlot> kDisposicions{
        {{4}, TTags::Totes, {{R(1, 25)}}},
        {{5}, TTags::Totes, {{V(1), V(2)}}},
        {{6}, TTags::NoTag1, {{U(V(1))}}},
        {{7}, TTags::Tag1, {{R(1, 3)}}},
        {{7}, TTags::Tag2, {{UA(R(1, 20))}}},
        {{7}, TTags::Tag3, {{R(1, 2)}}},
        {{7}, TTags::Tag4, {{L(1, 3)}}},
        {{kSlotPYCOT}, TTags::Tag1, {{R(1, 10)}}},
        {{kSlotPYBAS}, TTags::Tag1, {{L(1, 2)}}},
        {{kSlotPYEPI}, TTags::Tag1, {{L(1, 3)}}},
        {{kSlotPYCTR}, TTags::Tag1, {{L(1, 3)}}},
        {{kSlotPYCTR}, TTags::NoTag1, {{U(R(1, 30))}}},
        {{kSlotPYCON}, TTags::Tag1, kConveniTag1},
        {{kSlotPYCON}, TTags::Tag2, {{U(R(1, 20))}}},
        {{kSlotPYCON}, TTags::Tag3, {{R(1, 14)}}},
        {{kSlotPYNIV}, TTags::Tag1, kNivellsTag1},
        {{kSlotPYNIV}, TTags::Tag2, kNivellsTag2},
        {{kSlotPYEMP}, TTags::Tag1, {{L(1, 3)}}},
        {{kSlotPYEMP}, TTags::Tag2, {{U(R(1, 30))}}},
        {{kSlotPYEMP}, TTags::Tag3, {{L(1, 3)}}},
        {{kSlotPYTRA}, TTags::Tag1, {{L(1, 5), L(2, 3)}}},
        {{kSlotPYTRA}, TTags::Tag2, {{U(R(1, 30))}}},
        {{kSlotPYTRA}, TTags::Tag3, {{L(1, 3), L(2, 5), L(3, 3)}}},
        {{kSlotPYTRX, kSlotPYSAL}, TTags::Tag1, kAcumulatsTag1},
        {{kSlotPYTRX, kSlotPYSAL}, TTags::Tag2, kAcumulatsTag2},
        {{kSlotPYSBR, kSlotPYSHD}, TTags::Tag1, {{L(1, 5), L(2, 3), L(3, 2), L(4, 2)}}},
        {{kSlotPYPER}, TTags::Tag1, {{L(1, 5)}}},
        {{kSlotPYPER}, TTags::Tag2, {{U(R(1, 30))}}},
        {{kSlotPYPER}, TTags::Tag3, {{L(1, 3), L(2, 5)}}},
        {{kSlotPYINT}, TTags::Tag1, kIncidenciesTag1},
        {{kSlotPYLTC}, TTags::Tag1, {{V(1), L(2, 2), Lt(3, 3), R(4, 11), L(5, 1), L(6, 6), R(7, 7), L(8, 12), L(9, 5), L(10, 3),
                              L(11, 4), L(12, 2), L(13, 3), V(14)}}},
        {{kSlotPYLTC}, TTags::Tag2, kTC2Tag2},
        {{kSlotPYLBC}, TTags::Tag1, kBasesTag1},
        {{kSlotPYLBC}, TTags::Tag2, {{Lt(1, 5), L(2, 3), L(3, 2), R(4, 3), L(5, 4), L(6, 2), L(7, 2), R(8, 1), L(9, 3)}}},
        {{kSlotPYLCS}, TTags::Tag1, kQuotesTag1},
        {{kSlotPYLCS}, TTags::Tag2, kQuotesTag2},
        {{kSlotPYABV}, TTags::Tag1, {{Lt(1, 3), Lt(2, 5), L(3, 3), V(4)}}},
        {{kSlotPYABV}, TTags::NoTag1, {{V(1), Lt(2, 3), Lt(3, 5), L(4, 3)}}},
        {{kSlotPYVSL}, TTags::Totes, {{Lt(1, 3), Lt(2, 5), Lt(3, 10)}}},
        {{kSlotPYAFI}, TTags::Totes, {{Lt(1, 3), Lt(2, 5), Lt(3, 3), V(4)}}},
        {{kSlotPYTCO}, TTags::Tag1, {{R(1, 6)}}},
        {{kSlotPYTCO}, TTags::NoTag1, {{U(R(1, 100))}}},
        {{kSlotPYMUT}, TTags::Tag1, {{L(1, 3)}}},
        {{kSlotPYMUT}, TTags::NoTag1, {{U(R(1, 20))}}},
        {{kSlotPYMUN}, TTags::Tag1, {{L(1, 5)}}},
        {{kSlotPYMUN}, TTags::NoTag1, {{U(R(1, 24))}}},
        {{kSlotPYBAN}, TTags::Tag1, {{R(1, 4)}}},
        {{kSlotPYBAN}, TTags::NoTag1, {{U(R(1, 20))}}},
        {{kSlotPYAAE}, TTags::Tag1, {{R(1, 2)}}},
        {{kSlotPYAAE}, TTags::NoTag1, {{U(R(1, 15))}}},
        {{kSlotPYOCU}, TTags::Tag1, {{L(1, 8)}}},
        {{kSlotPYOCU}, TTags::NoTag1, {{U(R(1, 60))}}},
        {{kSlotPYTIA}, TTags::Tag1, {{L(1, 12)}}},
        {{kSlotPYTIA}, TTags::NoTag1, {{U(R(1, 40))}}},
        {{kSlotPYECT, kSlotPYEC2}, TTags::Totes, {{R(1, 7)}}},
    };
    // The list is built at the first call and then shared by reference. It copies the named
    // layouts above, so that first call must come after this file's constants have been
    // initialised.
    return kDisposicions;
}

// Null means that the tag needs no layout, and the caller then uses the first value as it is: slot
// 6 has a row for NoTag1, so its TAG1 gets null.
const KeyLayout* DisposicioSlot(int parSlot, const QString& parIndex)
{
    // The first matching row wins, so a Totes row placed before a row for one tag of the same slot
    // would hide it.
    for (const TDisposicioSlot& entrada : DisposicionsSlots())
        if (std::ranges::find(entrada.Slots, parSlot) != entrada.Slots.end() && ServeixTag(entrada.Tags, parIndex))
            return &entrada.Disposicio;
    return nullptr;
}

// The per-user copies of payroll tables: "PYTEMP", a letter, then the user's letter. Null for
// a tag they have no index for.
struct TCopiaUsuari {
    // Compared with the seventh character of the table name, just before the user's letter.
    char Lletra;
    const KeyLayout* Tag1;
    const KeyLayout* Tag2;
};

// This differs from the PYLTC slot's TAG1, which has an extra four-character part in eleventh
// place: 14 values there, 13 here. A value list made for one does not fit the other.
const KeyLayout kTC2CopiaTag1{{V(1), L(2, 2), Lt(3, 3), R(4, 11), L(5, 1), L(6, 6), R(7, 7), L(8, 12), L(9, 5),
                                L(10, 3), L(11, 2), L(12, 3), V(13)}};
// Just the first three parts of the nine that the PYLBC slot's TAG2 has.
const KeyLayout kBasesCopiaTag2{{Lt(1, 5), L(2, 3), L(3, 2)}};

const TCopiaUsuari kCopiesUsuari[] = {
    {'X', &kAcumulatsTag1, &kAcumulatsTag2}, {'S', &kAcumulatsTag1, &kAcumulatsTag2},
    {'N', &kNivellsTag1, &kNivellsTag2},     {'I', &kIncidenciesTag1, nullptr},
    {'L', &kTC2CopiaTag1, &kTC2Tag2},        {'B', &kBasesTag1, &kBasesCopiaTag2},
    {'C', &kQuotesTag1, &kQuotesTag2},
};

const TCopiaUsuari* CopiaUsuari(const QString& parNom)
{
    // Asked on every seek: most tables are not copies.
    if (parNom.size() < 8 || !parNom.startsWith(QLatin1StringView("PYTEMP")))
        return nullptr;
    // Without a global object the user letter is a blank, so an ordinary copy name does not match.
    const QChar lletraUsuari = M61GLOB ? M61GLOB->LletraUsuari : QLatin1Char(' ');
    // For user A, "PYTEMPXA" goes on to the row for 'X', while "PYTEMPXB" is not taken as a copy.
    // The name arrives in upper case, so the letter has to be upper case to match.
    if (parNom.at(7) != lletraUsuari)
        return nullptr;
    for (const TCopiaUsuari& copia : kCopiesUsuari)
        if (parNom.at(6) == QLatin1Char(copia.Lletra))
            return &copia;
    return nullptr;
}

struct TDisposicioTemporal {
    std::vector<int> Ordres;
    KeyLayout Disposicio;
};

// Temporary indexes by the layout number they were activated with.
const KeyLayout* DisposicioIndexTemporal(int parOrdre)
{
    // Each number stands in one row, so row order does not matter here. Numbers 11, 12, 25 and 33
    // to 36 have no row and give null, which makes the caller use the first value.
    static const std::vector<TDisposicioTemporal> kDisposicions{
        {{1, 26}, {{L(1, 5)}}},
        {{2}, {{V(1), L(2, 3), R(3, 9), R(4, 2), V(5), V(6)}}},
        {{3}, {{V(1), L(2, 3), R(3, 9)}}},
        {{4, 10, 24}, {{L(1, 3), R(2, 9), R(3, 34), L(4, 5), L(5, 3)}}},
        {{5}, {{R(1, 9)}}},
        {{6}, {{R(1, 9), V(2), R(3, 9), UA(V(4)), R(5, 2), L(6, 4)}}},
        {{7, 8}, {{R(1, 9), R(2, 9)}}},
        {{9}, {{R(1, 9), V(2)}}},
        {{13, 14, 15, 16, 17, 18, 19, 21, 30, 48}, {{L(1, 3), L(2, 3), L(3, 5), L(4, 3)}}},
        {{20, 22, 38, 39, 41, 44, 49}, {{L(1, 3), U(R(2, 30))}}},
        {{23}, {{L(1, 3), E(2, QuatreXifresCentrals), L(3, 5), L(4, 3)}}},
        {{27}, {{L(1, 5), L(2, 2)}}},
        {{28}, {{L(1, 5), L(2, 3)}}},
        {{29}, {{R(1, 12), L(2, 3)}}},
        {{31}, {{L(1, 3), L(2, 3), R(3, 9), R(4, 34), L(5, 5), L(6, 3)}}},
        {{32, 46}, {{R(1, 9), L(2, 5), L(3, 3)}}},
        {{37, 40}, {{Lt(1, 3), Lt(2, 5), Lt(3, 10)}}},
        {{42}, kConveniTag1},
        {{43}, {{L(1, 3)}}},
        {{45}, {{L(1, 3), L(2, 3), L(3, 5), L(4, 3)}, 2}},
        {{47}, {{R(1, 12), L(2, 5), L(3, 3)}}},
        {{50, 51, 55, 58}, {{R(1, 12)}}},
        {{52}, {{Lt(1, 1), Lt(2, 3), R(3, 11), R(4, 3), L(5, 4), L(6, 2)}}},
        {{53}, {{Lt(1, 3), R(2, 11), R(3, 3), L(4, 4), L(5, 2), L(6, 3)}}},
        {{54}, {{Lt(1, 3), R(2, 11), R(3, 3), L(4, 4), L(5, 2)}}},
        {{56}, {{L(1, 3), L(2, 3), U(R(3, 30))}}},
        {{57}, {{L(1, 3), L(2, 3), L(3, 3), L(4, 5), L(5, 3)}, 2}},
        {{59}, {{L(1, 2), Lt(2, 3), R(3, 11), R(4, 3), L(5, 4), L(6, 2), L(7, 12), L(8, 5), L(9, 3), L(10, 2), L(11, 3)}}},
        {{60}, {{Lt(1, 3), R(2, 11), R(3, 3), L(4, 4), L(5, 2), L(6, 12), L(7, 5), L(8, 3), L(9, 3)}}},
        {{61}, {{Lt(1, 3), R(2, 11), R(3, 3), L(4, 4), L(5, 2), L(6, 12), L(7, 5), L(8, 3)}}},
    };
    for (const TDisposicioTemporal& entrada : kDisposicions)
        if (std::ranges::find(entrada.Ordres, parOrdre) != entrada.Ordres.end())
            return &entrada.Disposicio;
    return nullptr;
}

// The accounting tables the payroll program reads beside its own.
const KeyLayout* DisposicioComptabilitat(const QString& parNom, const QString& parIndex)
{
    static const KeyLayout kValor{{V(1)}};
    static const KeyLayout kSubcomptesAltres{{U(V(1))}};
    static const KeyLayout kAssentamentsTag1{{E(1, FirstCharacterOrBlank), E(2, SigneIValorAssentament), V(3)}};
    static const KeyLayout kAssentamentsTag2{{V(1), E(2, EntryLineKind), V(3)}};
    static const KeyLayout kAssentamentsTag3{{Lt(1, 8), V(2), E(3, EntryLineKindTrimmed), V(4)}};
    // Just the prefix is tested, so whatever follows it in the table name has no influence. Every
    // tag but TAG1 is keyed in upper case.
    if (parNom.startsWith(QLatin1String("LGSBC")))
        return parIndex == QLatin1String("TAG1") ? &kValor : &kSubcomptesAltres;
    if (!parNom.startsWith(QLatin1String("LGASS")))
        return nullptr;
    if (parIndex == QLatin1String("TAG1"))
        return &kAssentamentsTag1;
    if (parIndex == QLatin1String("TAG2"))
        return &kAssentamentsTag2;
    if (parIndex == QLatin1String("TAG3"))
        return &kAssentamentsTag3;
    // Tags of the entries table beyond the third are keyed by the first value alone.
    return &kValor;
}

QString ClauTaulaForaDeLlista(TM61Taula& parTaula, const QString& parNom, const KeyValues& parValors)
{
    if (parNom.startsWith(QLatin1String("PSSPOOL")))
        return ConstrueixClauIndexComuna(parTaula, parTaula.IndexName(), parValors.CountedValues());
    if (const KeyLayout* disposicio = DisposicioComptabilitat(parNom, parTaula.IndexName()))
        return ComposeKey(*disposicio, parValors);
    // The last resort joins up to five counted values without padding, so "12" and "A" give "12A";
    // with no values the key is empty.
    return parValors.CountedValues().mid(0, 5).join(QString());
}

}  // namespace

QString ConstrueixClauIndexPY(TM61Taula& parTaula, const QStringList& parCamps, const QStringList& parValors)
{
    const KeyValues valors(parCamps, parValors);
    const QString index = parTaula.IndexName();
    // This test comes first because a temporary index can be active on any table, and its key
    // depends on the layout number, not on the table.
    if (!index.startsWith(QLatin1String("TAG"))) {
        const KeyLayout* disposicio = DisposicioIndexTemporal(parTaula.OrdreTemporal);
        // value(0) yields an empty string for an empty list, so this fallback needs no size check.
        return disposicio ? ComposeKey(*disposicio, valors) : parValors.value(0);
    }
    // The prefix tests further on are case-sensitive, hence the upper-case copy; the slot lookup
    // gets the name unchanged.
    const QString nom = parTaula.TableName().toUpper();
    if (const TCopiaUsuari* copia = CopiaUsuari(nom)) {
        const KeyLayout* disposicio = index == QLatin1String("TAG1") ? copia->Tag1
                                      : index == QLatin1String("TAG2") ? copia->Tag2
                                                                        : nullptr;
        // A copy's tag without a layout, such as TAG2 of the 'I' copy, gives an empty key and not
        // the first value, unlike the other routes.
        return disposicio ? ComposeKey(*disposicio, valors) : QString();
    }
    int slot = 0;
    // A table outside the list is reported by an exception, so EM72Error is an expected outcome
    // here and selects the route by table name. Other exceptions pass on to the caller.
    try {
        slot = DonaIndexFitxer(parTaula.TableName());
    } catch (const EM72Error&) {
        return ClauTaulaForaDeLlista(parTaula, nom, valors);
    }
    const KeyLayout* disposicio = DisposicioSlot(slot, index);
    return disposicio ? ComposeKey(*disposicio, valors) : parValors.value(0);
}
