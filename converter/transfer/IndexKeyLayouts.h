#pragma once

// Seek keys of the old DBF indexes laid out from the values of a seek: a layout lists the parts
// of a tag's xBase expression, each laying out one of the values, and only as many parts are
// laid out as the values that count reach, so that a shorter seek gives the key's leading part.

#include <QString>
#include <QStringList>

#include <vector>

// The values of a seek and how many of them count: those up to the last whose field is named.
class KeyValues {
public:
    KeyValues(const QStringList& parFields, const QStringList& parValues);
    int Counted() const { return counted_; }
    // Value n (from 1) as given, counted or not; empty beyond the values.
    QString Value(int parN) const { return values_.value(parN - 1); }
    QStringList CountedValues() const { return values_.mid(0, counted_); }

private:
    QStringList values_;
    int counted_ = 0;
};

// Left: padded on the left to the width, as STR() writes a number; Right: padded on the right,
// as a character field is stored. Both cut a longer value to the width.
enum class KeyPadding : quint8 { None, Left, Right };
enum class KeyCase : quint8 { AsGiven, Upper, UpperFolded };

struct KeyPart {
    int Value = 1;  // which value it lays out, from 1
    KeyPadding Padding = KeyPadding::None;
    int Width = 0;
    bool Trimmed = false;  // the value trimmed before it is padded
    KeyCase Case = KeyCase::AsGiven;
    // Not padded when it lays out the last value that counts, so a partial value seeks the keys
    // that start with it.
    bool UnfilledWhenLast = false;
    // A part no padding rule describes: its text from the value as given.
    QString (*Special)(const QString&) = nullptr;
};

// Part k (from 0) is laid out when k + 1 values count; from the stepped part on it needs one
// value more. A layout whose first part is always laid out gives it even when no value counts.
struct KeyLayout {
    std::vector<KeyPart> Parts;
    int FirstStepped = -1;
    bool FirstAlways = false;
};

// The key of the layout for the values: its parts in order as far as the values that count go;
// empty when none counts (unless the first part is always laid out).
QString ComposeKey(const KeyLayout& parLayout, const KeyValues& parValues);

// The parts as the layouts write them: V value n as given, L and R padded to a width on the left
// or the right (Lt, Rt trimmed first), U and UA upper-cased (UA with the accented letters folded,
// as the countries' names are indexed), Nif a NIF part unfilled as the last value, E a special.
namespace keyparts {

constexpr KeyPart V(int parValue) { return {parValue}; }
constexpr KeyPart L(int parValue, int parWidth) { return {parValue, KeyPadding::Left, parWidth}; }
constexpr KeyPart Lt(int parValue, int parWidth) { return {parValue, KeyPadding::Left, parWidth, true}; }
constexpr KeyPart R(int parValue, int parWidth) { return {parValue, KeyPadding::Right, parWidth}; }
constexpr KeyPart Rt(int parValue, int parWidth) { return {parValue, KeyPadding::Right, parWidth, true}; }
constexpr KeyPart U(KeyPart parPart)
{
    parPart.Case = KeyCase::Upper;
    return parPart;
}
constexpr KeyPart UA(KeyPart parPart)
{
    parPart.Case = KeyCase::UpperFolded;
    return parPart;
}
constexpr KeyPart Nif(int parValue)
{
    KeyPart part = R(parValue, 9);
    part.UnfilledWhenLast = true;
    return part;
}
constexpr KeyPart E(int parValue, QString (*parSpecial)(const QString&))
{
    KeyPart part = V(parValue);
    part.Special = parSpecial;
    return part;
}

}  // namespace keyparts

// Special parts of the tables both old data models read.
// The first character, a blank for an empty value.
QString FirstCharacterOrBlank(const QString& parValue);
// A payroll agreement's number as STR(C_NUMERO,3), a blank one as 0.
QString AgreementNumber(const QString& parValue);
// The kind of an accounting entry's line: "V" sorts first and a blank last ("Z"); the Trimmed
// form takes any value that trims to nothing as the blank.
QString EntryLineKind(const QString& parValue);
QString EntryLineKindTrimmed(const QString& parValue);
