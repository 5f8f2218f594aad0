// The old data engine through its C entry points, on files written by python3-dbf.

#include "EngineInternals.h"
#include "ProcesPython.h"
#include "M61CB.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <set>
#include <string>
#include <vector>

extern "C" {
CODE4* code4initP();
int code4initUndo(CODE4*);
int code4errorCode(CODE4*, int);
int code4accessMode(CODE4*, int);
int code4readOnly(CODE4*, int);
int code4safety(CODE4*, int);
DATA4* d4open(CODE4*, const char*);
DATA4* d4create(CODE4*, const char*, const FIELD4INFO*, const TAG4INFO*);
int d4close(DATA4*);
int d4flush(DATA4*);
int d4top(DATA4*);
int d4bottom(DATA4*);
int d4skip(DATA4*, long);
int d4eof(DATA4*);
int d4deleted(DATA4*);
int d4delete(DATA4*);
int d4recall(DATA4*);
int d4goLow(DATA4*, long, short);
long d4recNoLow(DATA4*);
long d4recCountDo(DATA4*);
int d4appendStart(DATA4*, short);
int d4append(DATA4*);
int d4blank(DATA4*);
int d4writeLow(DATA4*, long, int, int);
int d4lockInternal(DATA4*, unsigned long, char, long);
int d4lockFile(DATA4*);
int d4unlock(DATA4*);
int d4pack(DATA4*);
int d4memoCompress(DATA4*);
int d4seek(DATA4*, const char*);
int d4seekDouble(DATA4*, double);
int d4reindex(DATA4*);
int d4position2(DATA4*, double*);
int d4positionSet(DATA4*, double);
FIELD4* d4field(DATA4*, const char*);
short d4numFields(DATA4*);
TAG4* d4tag(DATA4*, const char*);
TAG4* d4tagNext(DATA4*, TAG4*);
void d4tagSelectP(DATA4*, TAG4*);
INDEX4* i4create(DATA4*, const char*, const TAG4INFO*);
const char* t4exprCB(TAG4*);
const char* t4alias(TAG4*);
int f4type(FIELD4*);
unsigned long f4len(FIELD4*);
const char* f4str(FIELD4*);
int f4double2(FIELD4*, double*);
long f4long(FIELD4*);
int f4int(FIELD4*);
int code4lockAttempts(CODE4*, int);
int d4seekN(DATA4*, const char*, short);
int code4collatingSequence(CODE4*, int);
char* d4recordLow(DATA4*);
int d4changed(DATA4*, int);
int f4true(FIELD4*);
void f4assign(FIELD4*, const char*);
void f4assignDouble(FIELD4*, double);
int f4memoAssignN(FIELD4*, const char*, unsigned);
const char* f4memoPtr(FIELD4*);
unsigned f4memoLen(FIELD4*);
EXPR4* expr4parseLow(DATA4*, const char*, void*);
const char* expr4str(EXPR4*);
int expr4true(EXPR4*);
int expr4typeCB(EXPR4*);
void expr4freeCB(EXPR4*);
}

namespace {

class Engine : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir_.isValid());
        const QDir fixtures(QStringLiteral(OLDFRAMEWORK_FIXTURES));
        for (const QString& name : fixtures.entryList(QDir::Files)) {
            ASSERT_TRUE(QFile::copy(fixtures.filePath(name), dir_.filePath(name)));
            QFile::setPermissions(dir_.filePath(name), QFile::ReadOwner | QFile::WriteOwner);
        }
        code_ = code4initP();
    }
    void TearDown() override { code4initUndo(code_); }

    std::string path(const char* name) const { return dir_.filePath(QString::fromLatin1(name)).toStdString(); }
    DATA4* open(const char* name)
    {
        DATA4* data = d4open(code_, path(name).c_str());
        EXPECT_NE(data, nullptr) << name << " error " << code4errorCode(code_, r4check);
        return data;
    }
    static std::string text(DATA4* data, const char* field)
    {
        std::string value = f4str(d4field(data, field));
        return value.substr(0, value.find_last_not_of(' ') + 1);
    }
    static double number(DATA4* data, const char* field)
    {
        double value = 0;
        f4double2(d4field(data, field), &value);
        return value;
    }
    static std::string memo(DATA4* data, const char* field)
    {
        FIELD4* f = d4field(data, field);
        const char* p = f4memoPtr(f);
        return p ? std::string(p, f4memoLen(f)) : std::string("<damaged>");
    }
    static QByteArray le16(int value) { return QByteArray(1, char(value & 0xFF)) + char(value >> 8); }
    qint64 size(const char* name) const { return QFileInfo(dir_.filePath(QString::fromLatin1(name))).size(); }
    void corrupt(const char* name, qint64 offset, const QByteArray& bytes)
    {
        QFile file(dir_.filePath(QString::fromLatin1(name)));
        ASSERT_TRUE(file.open(QIODevice::ReadWrite));
        file.seek(offset);
        file.write(bytes);
    }

    QTemporaryDir dir_;
    CODE4* code_ = nullptr;
};

TEST_F(Engine, ReadsFoxProFieldsAndMemos)
{
    DATA4* data = open("FOXCLI.DBF");
    ASSERT_NE(data, nullptr);
    EXPECT_EQ(d4recCountDo(data), 6);
    EXPECT_EQ(d4numFields(data), 7);
    EXPECT_EQ(f4type(d4field(data, "importe")), 'N');
    ASSERT_EQ(d4top(data), r4success);
    EXPECT_EQ(text(data, "CODIGO"), "20");
    EXPECT_EQ(text(data, "NOMBRE"), "P\xC9REZ P\xC9REZ");  // Windows-1252 bytes
    EXPECT_DOUBLE_EQ(number(data, "IMPORTE"), 1234.56);
    EXPECT_EQ(text(data, "FECHA"), "20030201");
    EXPECT_TRUE(f4true(d4field(data, "ACTIVO")));
    EXPECT_EQ(memo(data, "NOTAS"), "Nota de P\xE9rez");
    ASSERT_EQ(d4goLow(data, 4, 0), r4success);
    EXPECT_EQ(memo(data, "NOTAS"), std::string(700, 'x'));
    EXPECT_EQ(text(data, "NUMERO"), "");  // a blank number
    ASSERT_EQ(d4goLow(data, 5, 0), r4success);
    EXPECT_TRUE(d4deleted(data));
    EXPECT_EQ(d4goLow(data, 7, 0), r4entry);
    d4close(data);
}

TEST_F(Engine, ReadsDBaseIIIWithDbtMemosAndClipperLongFields)
{
    DATA4* db3 = open("DB3OEM.DBF");
    ASSERT_NE(db3, nullptr);
    ASSERT_EQ(d4goLow(db3, 1, 0), r4success);
    EXPECT_EQ(text(db3, "NOMBRE"), "Se\xA4or \xA5\xA3\xA4" "ez");  // CP850 bytes
    ASSERT_EQ(d4goLow(db3, 2, 0), r4success);
    EXPECT_EQ(memo(db3, "NOTAS"), [] { std::string s; for (int i = 0; i < 200; ++i) s += "memo "; return s; }());
    ASSERT_EQ(d4goLow(db3, 3, 0), r4success);
    EXPECT_EQ(memo(db3, "NOTAS"), "");

    DATA4* clp = open("CLPLONG.DBF");
    ASSERT_NE(clp, nullptr);
    EXPECT_EQ(f4len(d4field(clp, "TEXTO")), 300u);
    ASSERT_EQ(d4top(clp), r4success);
    EXPECT_EQ(text(clp, "TEXTO"), std::string(299, 'A') + "Z");
    EXPECT_EQ(d4skip(clp, 1), r4success);
    EXPECT_EQ(text(clp, "TEXTO"), "corto");
    EXPECT_EQ(d4skip(clp, 1), r4eof);
}

TEST_F(Engine, TakesTagsFromTheCdxDirectoryAndSeeksInThem)
{
    DATA4* data = open("FOXCLI.DBF");
    ASSERT_NE(data, nullptr);
    std::vector<std::string> tags;
    for (TAG4* tag = d4tagNext(data, nullptr); tag; tag = d4tagNext(data, tag))
        tags.push_back(std::string(t4alias(tag)) + "=" + t4exprCB(tag));
    EXPECT_EQ(tags, (std::vector<std::string>{"TAG1=CODIGO", "TAG2=UPPER(NOMBRE)", "TAG3=STR(NUMERO,5)"}));

    d4tagSelectP(data, d4tag(data, "TAG1"));
    std::string order;
    for (int rc = d4top(data); rc == r4success; rc = d4skip(data, 1))
        order += text(data, "CODIGO") + " ";
    EXPECT_EQ(order, "05 10 12 15 20 30 ");
    EXPECT_EQ(d4seek(data, "12"), r4success);
    EXPECT_EQ(d4recNoLow(data), 6);
    EXPECT_EQ(d4seek(data, "11"), r4after);
    EXPECT_EQ(text(data, "CODIGO"), "12");
    EXPECT_EQ(d4seek(data, "99"), r4eof);
    EXPECT_TRUE(d4eof(data));

    d4tagSelectP(data, d4tag(data, "TAG2"));
    EXPECT_EQ(d4seek(data, "ABE"), r4success);
    EXPECT_EQ(text(data, "NOMBRE"), "abeto");
    d4tagSelectP(data, d4tag(data, "TAG3"));
    EXPECT_EQ(d4seek(data, "    0"), r4success);  // a blank number is 0
    EXPECT_EQ(d4seek(data, "   15"), r4success);
    EXPECT_EQ(text(data, "CODIGO"), "15");
}

// The tag directory's leaf gives the bit widths of its entries; widths whose sum passes the 64
// bits of an entry are a damaged index: the table opens with its records and without those tags.
// Keys as a caseless tag of 12 characters orders them.
std::string Capitals(std::string parText)
{
    for (char& c : parText)
        c = char(std::toupper((unsigned char)c));
    return parText;
}

bool BelowKey(const std::string& parEntry, const std::string& parKey)
{
    const int order = std::memcmp(parEntry.data(), parKey.data(), std::min(parEntry.size(), parKey.size()));
    return order < 0 || (order == 0 && parEntry.size() < parKey.size());
}

// A seek lands on the first entry of its tag that does not order below the key, whatever the
// key's length and case, and keeps doing so while records change their keys (through the
// field calls or the record buffer), are deleted and appended: each changed record leaves its
// old key, which only the record as it was stored can give.
TEST_F(Engine, SeeksLandOnTheFirstKeyNotBelowTheSoughtOneWhileKeysChange)
{
    code4collatingSequence(code_, 1001);
    const FIELD4INFO fields[] = {{"CODIGO", 'C', 12, 0, 0}, {"NUM", 'N', 6, 0, 0}, {nullptr, 0, 0, 0, 0}};
    const TAG4INFO tags[] = {{"TAG1", "CODIGO", nullptr, 0, 0}, {"TAG2", "NUM", nullptr, 0, 0}, {nullptr, nullptr, nullptr, 0, 0}};
    DATA4* data = d4create(code_, path("CLAVES.DBF").c_str(), fields, tags);
    ASSERT_NE(data, nullptr) << code4errorCode(code_, r4check);
    const char* codes[] = {"ABCDEFGH0001", "abcdefgh0002", "ABCDEFGH", "ABCDEFG", "ABCDEFGZ", "abcdefgh",
                           "B",            "",             "ABCDEFGH00", "Abc",  "ZZZZZZZZZZZZ", "ab"};
    int n = 0;
    for (const char* code : codes) {
        d4appendStart(data, 0);
        d4blank(data);
        f4assign(d4field(data, "CODIGO"), code);
        f4assignDouble(d4field(data, "NUM"), double(n++ * 7 % 5));
        ASSERT_EQ(d4append(data), r4success);
    }
    auto check = [&](const char* parWhen) {
        SCOPED_TRACE(parWhen);
        // Every record once in the tag, in the order of its current key.
        d4tagSelectP(data, d4tag(data, "TAG1"));
        std::vector<std::pair<std::string, long>> order;
        std::set<long> records;
        for (int rc = d4top(data); rc == r4success; rc = d4skip(data, 1)) {
            order.emplace_back(Capitals(f4str(d4field(data, "CODIGO"))), d4recNoLow(data));
            EXPECT_TRUE(records.insert(d4recNoLow(data)).second) << "record " << d4recNoLow(data) << " twice";
        }
        ASSERT_EQ(long(records.size()), d4recCountDo(data));
        for (size_t i = 1; i < order.size(); ++i)
            EXPECT_FALSE(BelowKey(order[i].first, order[i - 1].first)) << order[i].first;
        std::vector<std::string> probes = {"ABCDEFGH0", "ABCDEFGI", "abcdefgh00000", "A", "zz", " ", "ABCDEFGH0001X"};
        for (const auto& entry : order)
            for (size_t length = 0; length <= entry.first.size(); ++length) {
                probes.push_back(entry.first.substr(0, length));
                std::string lower = entry.first.substr(0, length);
                for (char& c : lower)
                    c = char(std::tolower((unsigned char)c));
                probes.push_back(lower);
            }
        for (const std::string& probe : probes) {
            const std::string key = Capitals(probe).substr(0, 12);
            size_t i = 0;
            while (i < order.size() && BelowKey(order[i].first, key))
                ++i;
            const int rc = d4seek(data, probe.c_str());
            if (i == order.size()) {
                EXPECT_EQ(rc, r4eof) << "'" << probe << "'";
                continue;
            }
            EXPECT_EQ(rc, order[i].first.compare(0, key.size(), key) == 0 ? r4success : r4after) << "'" << probe << "'";
            EXPECT_EQ(d4recNoLow(data), order[i].second) << "'" << probe << "'";
        }
        // The number tag: the first record of the sought number or above.
        d4tagSelectP(data, d4tag(data, "TAG2"));
        std::vector<std::pair<double, long>> numbers;
        for (int rc = d4top(data); rc == r4success; rc = d4skip(data, 1))
            numbers.emplace_back(number(data, "NUM"), d4recNoLow(data));
        ASSERT_EQ(long(numbers.size()), d4recCountDo(data));
        for (int sought = -1; sought <= 8; ++sought) {
            size_t i = 0;
            while (i < numbers.size() && numbers[i].first < sought)
                ++i;
            const int rc = d4seek(data, std::to_string(sought).c_str());
            if (i == numbers.size()) {
                EXPECT_EQ(rc, r4eof) << sought;
                continue;
            }
            EXPECT_EQ(rc, numbers[i].first == sought ? r4success : r4after) << sought;
            EXPECT_EQ(d4recNoLow(data), numbers[i].second) << sought;
        }
    };
    check("as appended");

    // Through the field calls: record 2 takes a key below its old one, record 3 a new number.
    ASSERT_EQ(d4goLow(data, 2, 1), r4success);
    f4assign(d4field(data, "CODIGO"), "abcdefgh0000");
    ASSERT_EQ(d4writeLow(data, 2, 0, 0), r4success);
    ASSERT_EQ(d4goLow(data, 3, 1), r4success);
    f4assignDouble(d4field(data, "NUM"), 8);
    ASSERT_EQ(d4writeLow(data, 3, 0, 0), r4success);
    d4tagSelectP(data, d4tag(data, "TAG1"));
    EXPECT_EQ(d4seek(data, "abcdefgh0002"), r4after);
    EXPECT_NE(d4recNoLow(data), 2);
    EXPECT_EQ(d4seek(data, "ABCDEFGH0000"), r4success);
    EXPECT_EQ(d4recNoLow(data), 2);
    check("after field changes");

    // Through the record buffer, after a move that changed nothing.
    ASSERT_EQ(d4goLow(data, 10, 1), r4success);
    ASSERT_EQ(d4goLow(data, 1, 1), r4success);
    std::memcpy(d4recordLow(data) + 1, "AAAAAAAAAAAA", 12);
    d4changed(data, 1);
    ASSERT_EQ(d4goLow(data, 4, 1), r4success);  // the move writes the changed record
    d4tagSelectP(data, d4tag(data, "TAG1"));
    EXPECT_EQ(d4seek(data, "ABCDEFGH0001"), r4after);
    EXPECT_NE(d4recNoLow(data), 1);
    EXPECT_EQ(d4seek(data, "aaaa"), r4success);
    EXPECT_EQ(d4recNoLow(data), 1);
    check("after a change in the buffer");

    // A deletion keeps the key; an append adds one equal to another's.
    ASSERT_EQ(d4goLow(data, 5, 1), r4success);
    d4delete(data);
    ASSERT_EQ(d4writeLow(data, 5, 0, 0), r4success);
    d4appendStart(data, 0);
    d4blank(data);
    f4assign(d4field(data, "CODIGO"), "abcdefgh");
    f4assignDouble(d4field(data, "NUM"), 2);
    ASSERT_EQ(d4append(data), r4success);
    check("after a deletion and an append");
    d4close(data);
}

// Keys sharing their first eight bytes in runs of every length from 1 to 40, the runs told
// apart after those bytes: a seek of a whole key, of its first eight bytes, of them followed
// by a tail above the run's and of a shorter start lands where a walk of the keys in order
// lands, whichever record of the run, and whichever run, the key is in; so it does after keys
// changed all over the tag moved its entries up and down.
TEST_F(Engine, SeeksLandOnTheirKeyInRunsOfKeysSharingTheirFirstEightBytes)
{
    code4collatingSequence(code_, 1001);
    const FIELD4INFO fields[] = {{"CODIGO", 'C', 12, 0, 0}, {nullptr, 0, 0, 0, 0}};
    const TAG4INFO tags[] = {{"TAG1", "CODIGO", nullptr, 0, 0}, {nullptr, nullptr, nullptr, 0, 0}};
    DATA4* data = d4create(code_, path("TRAMS.DBF").c_str(), fields, tags);
    ASSERT_NE(data, nullptr) << code4errorCode(code_, r4check);
    auto code = [](int parRun, int parI) {
        char text[16];
        std::snprintf(text, sizeof text, "R%02d-----%04d", parRun, parI * 37 % 1000);
        return std::string(text);
    };
    std::vector<std::string> codes;
    for (int run = 1; run <= 40; ++run)
        for (int i = 0; i < run; ++i)
            codes.push_back(code(run, i));
    std::vector<std::string> byRecord;  // the key of record n at n - 1
    for (size_t n = 0; n < codes.size(); ++n) {
        byRecord.push_back(codes[(n * 7919) % codes.size()]);
        d4appendStart(data, 0);
        d4blank(data);
        f4assign(d4field(data, "CODIGO"), byRecord.back().c_str());
        ASSERT_EQ(d4append(data), r4success);
    }
    auto check = [&](const char* parWhen) {
        SCOPED_TRACE(parWhen);
        std::vector<std::pair<std::string, long>> order;  // (key, record) as the tag holds them
        for (size_t n = 0; n < byRecord.size(); ++n)
            order.emplace_back(byRecord[n], long(n + 1));
        std::sort(order.begin(), order.end());
        d4tagSelectP(data, d4tag(data, "TAG1"));
        std::vector<std::string> probes;
        for (const auto& entry : order)
            probes.insert(probes.end(), {entry.first, entry.first.substr(0, 8), entry.first.substr(0, 8) + "9999",
                                         entry.first.substr(0, 3), Capitals(entry.first.substr(0, 3)) + "-----10"});
        for (const std::string& probe : probes) {
            size_t i = 0;
            while (i < order.size() && BelowKey(order[i].first, probe))
                ++i;
            const int rc = d4seek(data, probe.c_str());
            if (i == order.size()) {
                EXPECT_EQ(rc, r4eof) << "'" << probe << "'";
                continue;
            }
            EXPECT_EQ(rc, order[i].first.compare(0, probe.size(), probe) == 0 ? r4success : r4after) << "'" << probe << "'";
            EXPECT_EQ(d4recNoLow(data), order[i].second) << "'" << probe << "'";
        }
    };
    check("as appended");
    // Every 13th record to another run, by turns near the top and near the bottom of the tag.
    for (size_t n = 0; n < byRecord.size(); n += 13) {
        byRecord[n] = code(n % 2 == 0 ? 1 + int(n % 5) : 36 + int(n % 5), int(n) + 500);
        ASSERT_EQ(d4goLow(data, long(n + 1), 1), r4success);
        f4assign(d4field(data, "CODIGO"), byRecord[n].c_str());
        ASSERT_EQ(d4writeLow(data, long(n + 1), 0, 0), r4success);
        if (n % 91 == 0)
            check(("after record " + std::to_string(n + 1) + " changed").c_str());
    }
    check("after the changes");
    d4close(data);
}

// Keys of their own moved up and down a tag of many of them, one at a time: after each move a
// seek of every key lands on its record, and one just above a key on the next key's.
TEST_F(Engine, SeeksFindEveryKeyAfterEachKeyMovesUpOrDownAManyKeyTag)
{
    const FIELD4INFO fields[] = {{"CODIGO", 'C', 8, 0, 0}, {nullptr, 0, 0, 0, 0}};
    const TAG4INFO tags[] = {{"TAG1", "CODIGO", nullptr, 0, 0}, {nullptr, nullptr, nullptr, 0, 0}};
    DATA4* data = d4create(code_, path("MOGUTS.DBF").c_str(), fields, tags);
    ASSERT_NE(data, nullptr) << code4errorCode(code_, r4check);
    auto code = [](long parNumber) {
        char text[16];
        std::snprintf(text, sizeof text, "%08ld", parNumber);
        return std::string(text);
    };
    std::vector<long> byRecord;  // the number in the key of record n at n - 1
    for (long n = 0; n < 1000; ++n) {
        byRecord.push_back(n * 7919 % 1000 * 10);
        d4appendStart(data, 0);
        d4blank(data);
        f4assign(d4field(data, "CODIGO"), code(byRecord.back()).c_str());
        ASSERT_EQ(d4append(data), r4success);
    }
    d4tagSelectP(data, d4tag(data, "TAG1"));
    for (size_t n = 0; n < byRecord.size(); n += 37) {
        // Odd turns down near the top, even ones up to the bottom, each key of its own (the
        // keys first given are tens).
        byRecord[n] = (n / 37) % 2 ? 10 * long(n / 37) + 5 : 20000 + long(n);
        ASSERT_EQ(d4goLow(data, long(n + 1), 1), r4success);
        f4assign(d4field(data, "CODIGO"), code(byRecord[n]).c_str());
        ASSERT_EQ(d4writeLow(data, long(n + 1), 0, 0), r4success);
        std::vector<std::pair<long, long>> order;  // (number, record) as the tag holds them
        for (size_t r = 0; r < byRecord.size(); ++r)
            order.emplace_back(byRecord[r], long(r + 1));
        std::sort(order.begin(), order.end());
        for (size_t i = 0; i < order.size(); ++i) {
            SCOPED_TRACE("after record " + std::to_string(n + 1) + " moved, key " + code(order[i].first));
            ASSERT_EQ(d4seek(data, code(order[i].first).c_str()), r4success);
            EXPECT_EQ(d4recNoLow(data), order[i].second);
            const int rc = d4seek(data, code(order[i].first + 1).c_str());
            if (i + 1 == order.size() || order[i + 1].first == order[i].first + 1) {
                EXPECT_NE(rc, r4after);
                continue;
            }
            EXPECT_EQ(rc, r4after);
            EXPECT_EQ(d4recNoLow(data), order[i + 1].second);
        }
    }
    d4close(data);
}

// The records of a tag walked from the top, and from the bottom back (given in the tag's order).
std::vector<long> TagForward(DATA4* parData, const char* parTag)
{
    d4tagSelectP(parData, d4tag(parData, parTag));
    std::vector<long> records;
    for (int rc = d4top(parData); rc == r4success; rc = d4skip(parData, 1))
        records.push_back(d4recNoLow(parData));
    return records;
}

std::vector<long> TagBackward(DATA4* parData, const char* parTag)
{
    d4tagSelectP(parData, d4tag(parData, parTag));
    std::vector<long> records;
    for (int rc = d4bottom(parData); rc == r4success; rc = d4skip(parData, -1))
        records.push_back(d4recNoLow(parData));
    std::reverse(records.begin(), records.end());
    return records;
}

// In a caseless tag, keys equal but for their case: a record whose key changes leaves its old
// place (no other record's entry taken for it, none left behind), and the tag's order, the
// skips and the seeks stay those of the tag built again from the records (equal keys in
// record order).
TEST_F(Engine, KeysEqualButForTheirCaseKeepTheirRecordsInOrderWhileKeysChange)
{
    code4collatingSequence(code_, 1001);
    const FIELD4INFO fields[] = {{"CODIGO", 'C', 10, 0, 0}, {nullptr, 0, 0, 0, 0}};
    const TAG4INFO tags[] = {{"TAG1", "CODIGO", nullptr, 0, 0}, {nullptr, nullptr, nullptr, 0, 0}};
    DATA4* data = d4create(code_, path("CAIXA.DBF").c_str(), fields, tags);
    ASSERT_NE(data, nullptr) << code4errorCode(code_, r4check);
    for (const char* code : {"abc", "xyz", "ABC", "Abc", "abd"}) {
        d4appendStart(data, 0);
        d4blank(data);
        f4assign(d4field(data, "CODIGO"), code);
        ASSERT_EQ(d4append(data), r4success);
    }
    // (record, its new key, the records of the tag in order afterwards)
    const struct {
        long record;
        const char* key;
        std::vector<long> order;
    } changes[] = {
        {3, "zzz", {1, 4, 5, 2, 3}},   // the second of three equal keys leaves
        {2, "aBc", {1, 2, 4, 5, 3}},   // joins equal keys between their records
        {1, "ABD", {2, 4, 1, 5, 3}},   // the first leaves, for a key equal to a later one
        {5, "abc", {2, 4, 5, 1, 3}},
    };
    for (const auto& change : changes) {
        SCOPED_TRACE("record " + std::to_string(change.record) + " to " + change.key);
        ASSERT_EQ(d4goLow(data, change.record, 1), r4success);
        f4assign(d4field(data, "CODIGO"), change.key);
        ASSERT_EQ(d4writeLow(data, change.record, 0, 0), r4success);
        EXPECT_EQ(TagForward(data, "TAG1"), change.order);
        EXPECT_EQ(TagBackward(data, "TAG1"), change.order);
        ASSERT_EQ(d4seek(data, "ABC"), r4success);
        EXPECT_EQ(d4recNoLow(data), change.order[0]);
        // A skip from a record reached by its number, not by the tag.
        ASSERT_EQ(d4goLow(data, change.order[1], 1), r4success);
        ASSERT_EQ(d4skip(data, 1), r4success);
        EXPECT_EQ(d4recNoLow(data), change.order[2]);
    }
    ASSERT_EQ(d4reindex(data), r4success);
    EXPECT_EQ(TagForward(data, "TAG1"), changes[std::size(changes) - 1].order);
    d4close(data);
}

// Record numbers 1..parCount ordered by parBefore, records of equal keys in record order.
template <typename Before>
std::vector<long> RecordsOrdered(size_t parCount, Before parBefore)
{
    std::vector<long> records(parCount);
    for (size_t i = 0; i < parCount; ++i)
        records[i] = long(i + 1);
    std::stable_sort(records.begin(), records.end(), parBefore);
    return records;
}

// Appended keys wait apart from the tag's sorted entries until something reads the tag: what
// is read is the order the keys would have taken one by one. Keys come out of order, many
// equal (caseless: "K7" and "k7" are one key), in two batches with a read between them, so
// that keys of the second batch equal to entries already in order go after those.
TEST_F(Engine, AppendedKeysReadInKeyOrderWithEqualKeysInAppendOrder)
{
    code4collatingSequence(code_, 1001);
    const FIELD4INFO fields[] = {{"CODIGO", 'C', 6, 0, 0}, {"NUM", 'N', 6, 0, 0}, {nullptr, 0, 0, 0, 0}};
    const TAG4INFO tags[] = {{"TAG1", "CODIGO", nullptr, 0, 0},
                             {"TAG2", "NUM", nullptr, 0, r4descending},
                             {"TAG3", "CODIGO", "NUM > 20", 0, 0},
                             {nullptr, nullptr, nullptr, 0, 0}};
    DATA4* data = d4create(code_, path("LOTE.DBF").c_str(), fields, tags);
    ASSERT_NE(data, nullptr) << code4errorCode(code_, r4check);
    std::vector<std::string> codes;  // by record number - 1
    std::vector<int> numbers;
    auto append = [&](int parFrom, int parTo) {
        for (int n = parFrom; n < parTo; ++n) {
            std::string code = (n % 3 == 0 ? "K" : "k") + std::to_string(n * 7919 % 41);
            const int number = n * 37 % 50;
            d4appendStart(data, 0);
            d4blank(data);
            f4assign(d4field(data, "CODIGO"), code.c_str());
            f4assignDouble(d4field(data, "NUM"), number);
            ASSERT_EQ(d4append(data), r4success);
            codes.push_back(Capitals(code + std::string(6 - code.size(), ' ')));
            numbers.push_back(number);
        }
    };
    auto expectOrder = [&](const char* parWhen) {
        SCOPED_TRACE(parWhen);
        const auto byCode = [&](long a, long b) { return codes[size_t(a - 1)] < codes[size_t(b - 1)]; };
        const std::vector<long> expected = RecordsOrdered(codes.size(), byCode);
        EXPECT_EQ(TagForward(data, "TAG1"), expected);
        EXPECT_EQ(TagBackward(data, "TAG1"), expected);
        EXPECT_EQ(TagForward(data, "TAG2"),
                  RecordsOrdered(codes.size(), [&](long a, long b) { return numbers[size_t(a - 1)] > numbers[size_t(b - 1)]; }));
        std::vector<long> filtered;
        std::copy_if(expected.begin(), expected.end(), std::back_inserter(filtered), [&](long r) { return numbers[size_t(r - 1)] > 20; });
        EXPECT_EQ(TagForward(data, "TAG3"), filtered);
    };
    append(0, 700);
    expectOrder("first batch");
    append(700, 1500);
    expectOrder("second batch");
    ASSERT_EQ(d4reindex(data), r4success);
    expectOrder("tags built again from the records");
    d4close(data);
}

// Keys that come in the tag's order, or all but one, whether they join a tag already built or
// the tag is built from the records: equal keys (caseless: "b" and "B") stay in record order, a
// descending tag is read the other way, and the one key out of place still finds its place.
TEST_F(Engine, KeysAppendedInOrderOrAllButOneReadInKeyOrder)
{
    code4collatingSequence(code_, 1001);
    const FIELD4INFO fields[] = {{"CODIGO", 'C', 4, 0, 0}, {nullptr, 0, 0, 0, 0}};
    const TAG4INFO tags[] = {{"TAG1", "CODIGO", nullptr, 0, 0}, {"TAG2", "CODIGO", nullptr, 0, r4descending},
                             {nullptr, nullptr, nullptr, 0, 0}};
    const struct {
        const char* Nom;
        std::vector<std::string> Codis;
    } casos[] = {
        {"in order with equal keys", {"a", "b", "B", "b", "c", "c", "d"}},
        {"in order but the last", {"b", "c", "C", "d", "e", "a"}},
        {"in order but the first", {"z", "a", "b", "b", "c"}},
        {"one key alone", {"q"}},
        {"the other way round", {"d", "c", "C", "b", "a"}},
    };
    int taula = 0;
    for (const auto& cas : casos) {
        SCOPED_TRACE(cas.Nom);
        const std::string nom = "ORDRE" + std::to_string(++taula) + ".DBF";
        DATA4* data = d4create(code_, path(nom.c_str()).c_str(), fields, tags);
        ASSERT_NE(data, nullptr) << code4errorCode(code_, r4check);
        std::vector<std::string> claus;
        const auto afegeix = [&](size_t parDes, size_t parFins) {
            for (size_t i = parDes; i < parFins; ++i) {
                d4appendStart(data, 0);
                d4blank(data);
                f4assign(d4field(data, "CODIGO"), cas.Codis[i].c_str());
                ASSERT_EQ(d4append(data), r4success);
                claus.push_back(Capitals(cas.Codis[i]));
            }
        };
        const auto comprova = [&](const char* parQuan) {
            SCOPED_TRACE(parQuan);
            const auto abans = [&](long a, long b) { return claus[size_t(a - 1)] < claus[size_t(b - 1)]; };
            const auto despres = [&](long a, long b) { return claus[size_t(a - 1)] > claus[size_t(b - 1)]; };
            EXPECT_EQ(TagForward(data, "TAG1"), RecordsOrdered(claus.size(), abans));
            EXPECT_EQ(TagForward(data, "TAG2"), RecordsOrdered(claus.size(), despres));
        };
        // The first key read alone, the others joining the built tag.
        afegeix(0, 1);
        comprova("the first key");
        afegeix(1, cas.Codis.size());
        comprova("the keys joining the tag");
        ASSERT_EQ(d4reindex(data), r4success);
        comprova("the tags built from the records");
        d4close(data);
    }
}

// A seek, a skip, a position asked or set in the middle of a batch of appends sees every key
// appended so far in its place; the appends go on after it.
TEST_F(Engine, SeeksAndPositionsInTheMiddleOfABatchOfAppendsSeeEveryKeyAppendedSoFar)
{
    const FIELD4INFO fields[] = {{"CODIGO", 'C', 5, 0, 0}, {nullptr, 0, 0, 0, 0}};
    const TAG4INFO tags[] = {{"TAG1", "CODIGO", nullptr, 0, 0}, {nullptr, nullptr, nullptr, 0, 0}};
    DATA4* data = d4create(code_, path("MEDIO.DBF").c_str(), fields, tags);
    ASSERT_NE(data, nullptr) << code4errorCode(code_, r4check);
    d4tagSelectP(data, d4tag(data, "TAG1"));
    std::vector<std::pair<std::string, long>> order;  // (key, record) as the tag holds them
    auto key = [](int n) {
        char text[8];
        std::snprintf(text, sizeof text, "%05d", n * 7919 % 600 * 10);
        return std::string(text);
    };
    for (int n = 0; n < 1200; ++n) {
        d4appendStart(data, 0);
        d4blank(data);
        f4assign(d4field(data, "CODIGO"), key(n).c_str());
        ASSERT_EQ(d4append(data), r4success);
        const std::pair<std::string, long> entry{key(n), long(n + 1)};
        order.insert(std::upper_bound(order.begin(), order.end(), entry), entry);
        if (n % 97 != 50)
            continue;
        SCOPED_TRACE("after " + std::to_string(n + 1) + " appends");
        ASSERT_EQ(d4positionSet(data, 0.5), r4success);
        EXPECT_EQ(d4recNoLow(data), order[size_t(std::lround(0.5 * double(order.size() - 1)))].second);
        for (int probe : {n, n / 2, 3}) {
            // The key appended (found on its first record) and one just above it (the next key).
            for (const std::string& sought : {key(probe), key(probe).substr(0, 4) + "5"}) {
                const auto it = std::lower_bound(order.begin(), order.end(), std::make_pair(sought, 0L));
                const int rc = d4seek(data, sought.c_str());
                if (it == order.end()) {
                    EXPECT_EQ(rc, r4eof) << sought;
                    continue;
                }
                EXPECT_EQ(rc, it->first == sought ? r4success : r4after) << sought;
                EXPECT_EQ(d4recNoLow(data), it->second) << sought;
                double position = -1;
                ASSERT_EQ(d4position2(data, &position), r4success);
                EXPECT_DOUBLE_EQ(position, double(it - order.begin()) / double(order.size() - 1)) << sought;
                const int skipped = d4skip(data, 1);
                if (it + 1 == order.end()) {
                    EXPECT_EQ(skipped, r4eof) << sought;
                } else {
                    EXPECT_EQ(d4recNoLow(data), (it + 1)->second) << sought;
                }
            }
        }
    }
    std::vector<long> expected;
    for (const auto& entry : order)
        expected.push_back(entry.second);
    EXPECT_EQ(TagForward(data, "TAG1"), expected);
    d4close(data);
}

// Records still waiting among the appended keys change their key (through the field calls and
// through the record buffer on a move), are deleted out of a tag that leaves deleted records
// out and recalled into it, and a unique tag refuses an append: each record ends in the place
// of its current key (among equal keys in record order), once, and the refused record in none.
TEST_F(Engine, AChangedKeyAndADeletedRecordAmongPendingAppendsTakeTheirNewPlaces)
{
    const FIELD4INFO fields[] = {{"CODIGO", 'C', 4, 0, 0}, {"NUM", 'N', 6, 0, 0}, {nullptr, 0, 0, 0, 0}};
    const TAG4INFO tags[] = {{"TAG1", "CODIGO", nullptr, 0, 0},
                             {"TAG2", "CODIGO", ".NOT. DELETED()", 0, 0},
                             {"TAG3", "NUM", nullptr, r4unique, 0},
                             {nullptr, nullptr, nullptr, 0, 0}};
    DATA4* data = d4create(code_, path("CAMBIOS.DBF").c_str(), fields, tags);
    ASSERT_NE(data, nullptr) << code4errorCode(code_, r4check);
    std::vector<std::string> codes;
    std::vector<bool> deleted;
    auto append = [&](int parFrom, int parTo) {
        for (int n = parFrom; n < parTo; ++n) {
            const std::string code = "C" + std::to_string(n * 13 % 30 + 10);
            d4appendStart(data, 0);
            d4blank(data);
            f4assign(d4field(data, "CODIGO"), code.c_str());
            f4assignDouble(d4field(data, "NUM"), n);
            ASSERT_EQ(d4append(data), r4success);
            codes.push_back(code);
            deleted.push_back(false);
        }
    };
    append(0, 200);
    // Record 150 takes the key of record 3, which is below its own, then back among the waiting ones.
    ASSERT_EQ(d4goLow(data, 150, 1), r4success);
    f4assign(d4field(data, "CODIGO"), codes[2].c_str());
    ASSERT_EQ(d4writeLow(data, 150, 0, 0), r4success);
    codes[149] = codes[2];
    ASSERT_EQ(d4goLow(data, 40, 1), r4success);
    d4delete(data);
    ASSERT_EQ(d4writeLow(data, 40, 0, 0), r4success);
    append(200, 300);
    ASSERT_EQ(d4goLow(data, 250, 1), r4success);
    std::memcpy(d4recordLow(data) + 1, "C00 ", 4);
    d4changed(data, 1);
    ASSERT_EQ(d4goLow(data, 260, 1), r4success);  // the move writes record 250
    codes[249] = "C00";
    d4delete(data);
    ASSERT_EQ(d4writeLow(data, 260, 0, 0), r4success);
    deleted[259] = true;
    append(300, 320);
    // Back into the tag of live records, below records of its key appended after it.
    ASSERT_EQ(d4goLow(data, 40, 1), r4success);
    d4recall(data);
    ASSERT_EQ(d4writeLow(data, 40, 0, 0), r4success);
    d4appendStart(data, 0);
    d4blank(data);
    f4assign(d4field(data, "CODIGO"), "C01");
    f4assignDouble(d4field(data, "NUM"), 5);
    EXPECT_EQ(d4append(data), r4unique);
    EXPECT_EQ(d4recCountDo(data), 320);
    append(320, 340);

    auto expectOrder = [&](const char* parWhen) {
        SCOPED_TRACE(parWhen);
        for (std::string& code : codes)
            code.resize(4, ' ');
        const std::vector<long> expected =
            RecordsOrdered(codes.size(), [&](long a, long b) { return codes[size_t(a - 1)] < codes[size_t(b - 1)]; });
        EXPECT_EQ(TagForward(data, "TAG1"), expected);
        std::vector<long> live;
        std::copy_if(expected.begin(), expected.end(), std::back_inserter(live), [&](long r) { return !deleted[size_t(r - 1)]; });
        EXPECT_EQ(TagForward(data, "TAG2"), live);
        EXPECT_EQ(TagForward(data, "TAG3"), RecordsOrdered(codes.size(), [](long a, long b) { return a < b; }));
        d4tagSelectP(data, d4tag(data, "TAG1"));
        EXPECT_EQ(d4seek(data, "C00"), r4success);
        EXPECT_EQ(d4recNoLow(data), 250);
    };
    expectOrder("as changed");
    ASSERT_EQ(d4reindex(data), r4success);
    expectOrder("tags built again from the records");
    d4close(data);
}

// Tags built again while a record is being appended (a reindex, a temporary index created)
// leave the append in progress: finished, it joins the tags in its place; given up by a move,
// the record that was current keeps its contents.
TEST_F(Engine, TagsBuiltDuringAnAppendLeaveTheAppendInProgress)
{
    const FIELD4INFO fields[] = {{"CODIGO", 'C', 4, 0, 0}, {nullptr, 0, 0, 0, 0}};
    const TAG4INFO tags[] = {{"TAG1", "CODIGO", nullptr, 0, 0}, {nullptr, nullptr, nullptr, 0, 0}};
    const TAG4INFO temporary[] = {{"TEMP", "CODIGO", nullptr, 0, r4descending}, {nullptr, nullptr, nullptr, 0, 0}};
    struct Case {
        const char* name;
        bool temporaryIndex;
        bool finished;
    } cases[] = {{"reindex, appended", false, true},
                 {"reindex, given up", false, false},
                 {"temporary index, appended", true, true},
                 {"temporary index, given up", true, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string file = std::string("DURANTE") + std::to_string(&c - cases) + ".DBF";
        DATA4* data = d4create(code_, path(file.c_str()).c_str(), fields, tags);
        ASSERT_NE(data, nullptr) << code4errorCode(code_, r4check);
        for (const char* code : {"B1", "B2"}) {
            d4appendStart(data, 0);
            d4blank(data);
            f4assign(d4field(data, "CODIGO"), code);
            ASSERT_EQ(d4append(data), r4success);
        }
        ASSERT_EQ(d4goLow(data, 1, 1), r4success);
        d4appendStart(data, 0);
        d4blank(data);
        f4assign(d4field(data, "CODIGO"), "A0");
        if (c.temporaryIndex) {
            ASSERT_NE(i4create(data, path("DURANTE.CDX").c_str(), temporary), nullptr);
        } else {
            ASSERT_EQ(d4reindex(data), r4success);
        }
        if (c.finished) {
            ASSERT_EQ(d4append(data), r4success);
            EXPECT_EQ(TagForward(data, "TAG1"), (std::vector<long>{3, 1, 2}));
            if (c.temporaryIndex) {
                EXPECT_EQ(TagForward(data, "TEMP"), (std::vector<long>{2, 1, 3}));
            }
        } else {
            ASSERT_EQ(d4goLow(data, 2, 1), r4success);
            EXPECT_EQ(d4recCountDo(data), 2);
            EXPECT_EQ(TagForward(data, "TAG1"), (std::vector<long>{1, 2}));
        }
        ASSERT_EQ(d4goLow(data, 1, 1), r4success);
        EXPECT_EQ(text(data, "CODIGO"), "B1");
        d4close(data);
    }
}

// A tag's keys are made when first needed: records changed and appended between the index's
// creation and its first read are each in it once, in key order, as when built at once.
TEST_F(Engine, AnIndexChangedBeforeItsFirstReadHoldsEveryRecordOnceInOrder)
{
    const FIELD4INFO fields[] = {{"CODIGO", 'C', 4, 0, 0}, {nullptr, 0, 0, 0, 0}};
    const TAG4INFO temporary[] = {{"TEMP", "CODIGO", nullptr, 0, 0}, {nullptr, nullptr, nullptr, 0, 0}};
    DATA4* data = d4create(code_, path("ANTESDE.DBF").c_str(), fields, nullptr);
    ASSERT_NE(data, nullptr) << code4errorCode(code_, r4check);
    for (const char* code : {"C3", "A1", "B2"}) {
        d4appendStart(data, 0);
        d4blank(data);
        f4assign(d4field(data, "CODIGO"), code);
        ASSERT_EQ(d4append(data), r4success);
    }
    ASSERT_NE(i4create(data, path("ANTESDE.CDX").c_str(), temporary), nullptr);
    // Record 2 changes from A1 to D4, and A0 is appended, before anything reads the tag.
    ASSERT_EQ(d4goLow(data, 2, 1), r4success);
    f4assign(d4field(data, "CODIGO"), "D4");
    ASSERT_EQ(d4flush(data), r4success);
    d4appendStart(data, 0);
    d4blank(data);
    f4assign(d4field(data, "CODIGO"), "A0");
    ASSERT_EQ(d4append(data), r4success);
    EXPECT_EQ(TagForward(data, "TEMP"), (std::vector<long>{4, 3, 1, 2}));
    ASSERT_EQ(d4seek(data, "C3"), r4success);
    EXPECT_EQ(d4recNoLow(data), 1);
    EXPECT_NE(d4seek(data, "A1"), r4success);
    // A unique index added unread still refuses a key it holds.
    const TAG4INFO unique[] = {{"UNICA", "CODIGO", nullptr, r4unique, 0}, {nullptr, nullptr, nullptr, 0, 0}};
    ASSERT_NE(i4create(data, path("UNICA.CDX").c_str(), unique), nullptr);
    d4appendStart(data, 0);
    d4blank(data);
    f4assign(d4field(data, "CODIGO"), "B2");
    EXPECT_EQ(d4append(data), r4unique);
    EXPECT_EQ(d4recCountDo(data), 4);
    EXPECT_EQ(TagForward(data, "UNICA"), (std::vector<long>{4, 3, 1, 2}));
    d4close(data);
}

// A key of character fields joined by "+" is read from the record's bytes: it orders and finds
// the records as the same key evaluated (through LEFT) does, before and after appends and changes.
TEST_F(Engine, AKeyOfJoinedTextFieldsOrdersAndSeeksAsTheEvaluatedKey)
{
    const FIELD4INFO fields[] = {{"NOM", 'C', 3, 0, 0}, {"MARCA", 'C', 2, 0, 0}, {"NUM", 'N', 3, 0, 0}, {nullptr, 0, 0, 0, 0}};
    const TAG4INFO tags[] = {{"PLANA", "NOM+MARCA", nullptr, 0, 0},     {"AVALUADA", "LEFT(NOM+MARCA,5)", nullptr, 0, 0},
                             {"SOLA", "MARCA", nullptr, 0, 0},          {"SOLAAV", "LEFT(MARCA,2)", nullptr, 0, 0},
                             {nullptr, nullptr, nullptr, 0, 0}};
    DATA4* data = d4create(code_, path("PLANA.DBF").c_str(), fields, nullptr);
    ASSERT_NE(data, nullptr) << code4errorCode(code_, r4check);
    const auto afegeix = [&](const char* parNom, const char* parMarca) {
        d4appendStart(data, 0);
        d4blank(data);
        f4assign(d4field(data, "NOM"), parNom);
        f4assign(d4field(data, "MARCA"), parMarca);
        ASSERT_EQ(d4append(data), r4success);
    };
    for (const auto& [nom, marca] : std::vector<std::pair<const char*, const char*>>{
             {"abc", "d"}, {"ABC", "D"}, {"ab", "x"}, {"ab", ""}, {"\xe9t", "a"}, {"zz", "b"}, {"abc", "d"}})
        afegeix(nom, marca);
    ASSERT_NE(i4create(data, path("PLANA.CDX").c_str(), tags), nullptr);
    const auto comprova = [&] {
        EXPECT_EQ(TagForward(data, "PLANA"), TagForward(data, "AVALUADA"));
        EXPECT_EQ(TagBackward(data, "PLANA"), TagBackward(data, "AVALUADA"));
        EXPECT_EQ(TagForward(data, "SOLA"), TagForward(data, "SOLAAV"));
        for (const char* clau : {"abcd", "ABC", "ab x", "ab", "b", "\xe9", "zzb", "zzz"}) {
            std::vector<std::pair<int, long>> trobats;
            for (const char* tag : {"PLANA", "AVALUADA"}) {
                d4tagSelectP(data, d4tag(data, tag));
                const int rc = d4seek(data, clau);
                trobats.emplace_back(rc, rc == r4eof ? 0 : d4recNoLow(data));
            }
            EXPECT_EQ(trobats[0], trobats[1]) << clau;
        }
    };
    comprova();
    EXPECT_EQ(TagForward(data, "PLANA").size(), 7u);
    // A changed key and further appends, read again.
    ASSERT_EQ(d4goLow(data, 3, 1), r4success);
    f4assign(d4field(data, "MARCA"), "a");
    ASSERT_EQ(d4flush(data), r4success);
    afegeix("aa", "zz");
    afegeix("abc", "");
    comprova();
    d4close(data);
}

// Appends to a table whose tags come from its old index file leave that file as it was (no
// index file is written), and the order read through the tag is the one python3-dbf gives the
// records it reads back, and the one the engine builds when the table opens again.
TEST_F(Engine, ABatchOfAppendsLeavesTheIndexFileAsItWasAndReadsBackInOrder)
{
    QFile cdx(dir_.filePath(QStringLiteral("FOXCLI.CDX")));
    ASSERT_TRUE(cdx.open(QIODevice::ReadOnly));
    const QByteArray indexBefore = cdx.readAll();
    cdx.close();
    DATA4* data = open("FOXCLI.DBF");
    ASSERT_NE(data, nullptr);
    for (int n = 0; n < 500; ++n) {
        char code[4];
        std::snprintf(code, sizeof code, "%02d", n * 7919 % 100);
        d4appendStart(data, 0);
        d4blank(data);
        f4assign(d4field(data, "CODIGO"), code);
        f4assignDouble(d4field(data, "NUMERO"), n * 31 % 400);
        ASSERT_EQ(d4append(data), r4success);
    }
    const std::vector<long> byCode = TagForward(data, "TAG1");
    const std::vector<long> byNumber = TagForward(data, "TAG3");
    const std::vector<long> byName = TagForward(data, "TAG2");
    ASSERT_EQ(byCode.size(), 506u);
    d4close(data);

    ASSERT_TRUE(cdx.open(QIODevice::ReadOnly));
    EXPECT_EQ(cdx.readAll(), indexBefore);
    cdx.close();
    // python3-dbf's sort is stable: equal keys stay in record order.
    ProcesPython python;
    python.start(QStringLiteral("/usr/bin/python3"),
                 {QStringLiteral("-c"), QStringLiteral(R"(
import sys, dbf
t = dbf.Table(sys.argv[1]); t.open()
rows = [(r.codigo, r.numero or 0) for r in t]
print(' '.join(str(i + 1) for i in sorted(range(len(rows)), key=lambda i: rows[i][0])))
print(' '.join(str(i + 1) for i in sorted(range(len(rows)), key=lambda i: rows[i][1])))
t.close()
)"),
                  dir_.filePath(QStringLiteral("FOXCLI.DBF"))});
    ASSERT_TRUE(python.waitForFinished(60000));
    ASSERT_EQ(python.exitCode(), 0) << python.readAllStandardError().toStdString();
    const QList<QByteArray> lines = python.readAllStandardOutput().trimmed().split('\n');
    ASSERT_EQ(lines.size(), 2);
    auto joined = [](const std::vector<long>& parRecords) {
        std::string text;
        for (long rec : parRecords)
            text += (text.empty() ? "" : " ") + std::to_string(rec);
        return text;
    };
    EXPECT_EQ(lines[0].toStdString(), joined(byCode));
    EXPECT_EQ(lines[1].toStdString(), joined(byNumber));

    data = open("FOXCLI.DBF");
    ASSERT_NE(data, nullptr);
    EXPECT_EQ(TagForward(data, "TAG1"), byCode);
    EXPECT_EQ(TagForward(data, "TAG2"), byName);
    EXPECT_EQ(TagForward(data, "TAG3"), byNumber);
    d4close(data);
}

TEST_F(Engine, ACdxDirectoryWithShiftsBeyondAnEntryOpensTheTableWithoutTags)
{
    const struct {
        int recBits;
        int dupBits;
        size_t tags;
    } cases[] = {{24, 4, 3}, {60, 4, 0}, {24, 40, 0}, {32, 32, 0}, {255, 255, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.recBits) + "+" + std::to_string(c.dupBits));
        // The directory's root, a leaf, is the node at 1024.
        corrupt("FOXCLI.CDX", 1024 + 20, QByteArray(1, char(c.recBits)) + char(c.dupBits));
        DATA4* data = open("FOXCLI.DBF");
        ASSERT_NE(data, nullptr);
        size_t tags = 0;
        for (TAG4* tag = d4tagNext(data, nullptr); tag; tag = d4tagNext(data, tag))
            ++tags;
        EXPECT_EQ(tags, c.tags);
        EXPECT_EQ(d4recCountDo(data), 6);
        EXPECT_EQ(d4goLow(data, 6, 0), r4success);
        EXPECT_EQ(text(data, "CODIGO"), "12");
        d4close(data);
    }
}

TEST_F(Engine, AMemoAssignedToAnAppendSurvivesATagBuiltMeanwhile)
{
    DATA4* data = open("FOXCLI.DBF");
    ASSERT_NE(data, nullptr);
    const long before = d4recCountDo(data);
    ASSERT_EQ(d4appendStart(data, 0), r4success);
    d4blank(data);
    f4assign(d4field(data, "CODIGO"), "98");
    f4memoAssignN(d4field(data, "NOTAS"), "nota del alta", 13);
    ASSERT_EQ(d4reindex(data), r4success);
    ASSERT_EQ(d4append(data), r4success);
    d4close(data);
    data = open("FOXCLI.DBF");
    ASSERT_NE(data, nullptr);
    ASSERT_EQ(d4goLow(data, before + 1, 0), r4success);
    EXPECT_EQ(memo(data, "NOTAS"), "nota del alta");
    d4close(data);
}

TEST_F(Engine, WritesRecordsAndMemosThatReadBackAfterReopening)
{
    for (const char* name : {"FOXCLI.DBF", "DB3OEM.DBF"}) {
        SCOPED_TRACE(name);
        DATA4* data = open(name);
        ASSERT_NE(data, nullptr);
        const long before = d4recCountDo(data);
        ASSERT_EQ(d4appendStart(data, 0), r4success);
        d4blank(data);
        f4assign(d4field(data, "CODIGO"), "99");
        const std::string big(3000, 'm');
        f4memoAssignN(d4field(data, "NOTAS"), big.data(), unsigned(big.size()));
        ASSERT_EQ(d4append(data), r4success);
        ASSERT_EQ(d4goLow(data, 1, 0), r4success);
        f4memoAssignN(d4field(data, "NOTAS"), "corta", 5);
        ASSERT_EQ(d4writeLow(data, 1, 1, 1), r4success);
        d4close(data);

        data = open(name);
        ASSERT_NE(data, nullptr);
        EXPECT_EQ(d4recCountDo(data), before + 1);
        ASSERT_EQ(d4goLow(data, before + 1, 0), r4success);
        EXPECT_EQ(text(data, "CODIGO").substr(0, 2), "99");
        EXPECT_EQ(memo(data, "NOTAS"), big);
        ASSERT_EQ(d4goLow(data, 1, 0), r4success);
        EXPECT_EQ(memo(data, "NOTAS"), "corta");
        ASSERT_EQ(d4goLow(data, 2, 0), r4success);
        EXPECT_NE(memo(data, "NOTAS"), "<damaged>");
        d4close(data);
    }
}

TEST_F(Engine, AChangedRecordIsWrittenByTheNextMoveAndAnUnchangedOneIsNot)
{
    DATA4* data = open("DB3OEM.DBF");
    ASSERT_NE(data, nullptr);
    const std::string third = (d4goLow(data, 3, 0), text(data, "CODIGO"));
    ASSERT_EQ(d4top(data), r4success);
    f4assign(d4field(data, "CODIGO"), "71");
    ASSERT_EQ(d4skip(data, 1), r4success);
    f4assign(d4field(data, "CODIGO"), "72");
    ASSERT_EQ(d4goLow(data, 3, 0), r4success);
    ASSERT_EQ(d4skip(data, -1), r4success);
    EXPECT_EQ(text(data, "CODIGO").substr(0, 2), "72");
    d4close(data);

    data = open("DB3OEM.DBF");
    ASSERT_NE(data, nullptr);
    const std::vector<std::string> esperats{"71", "72", third.substr(0, 2)};
    for (long rec = 1; rec <= 3; ++rec) {
        ASSERT_EQ(d4goLow(data, rec, 0), r4success);
        EXPECT_EQ(text(data, "CODIGO").substr(0, 2), esperats[size_t(rec - 1)]) << rec;
    }
    d4close(data);
}

TEST_F(Engine, PacksDeletedRecordsAndCompactsTheMemoFile)
{
    code4accessMode(code_, OPEN4DENY_RW);
    DATA4* data = open("FOXCLI.DBF");
    ASSERT_NE(data, nullptr);
    // Rewriting a memo longer than its blocks leaves the old blocks unused.
    ASSERT_EQ(d4goLow(data, 1, 0), r4success);
    const std::string longer(2000, 'L');
    f4memoAssignN(d4field(data, "NOTAS"), longer.data(), unsigned(longer.size()));
    ASSERT_EQ(d4writeLow(data, 1, 0, 0), r4success);
    const qint64 grown = QFileInfo(dir_.filePath("FOXCLI.FPT")).size();
    ASSERT_EQ(d4pack(data), r4success);
    EXPECT_EQ(d4recCountDo(data), 5);
    ASSERT_EQ(d4memoCompress(data), r4success);
    EXPECT_LT(QFileInfo(dir_.filePath("FOXCLI.FPT")).size(), grown);
    std::string codes;
    for (int rc = d4top(data); rc == r4success; rc = d4skip(data, 1))
        codes += text(data, "CODIGO") + ":" + std::to_string(memo(data, "NOTAS").size()) + " ";
    EXPECT_EQ(codes, "20:2000 05:0 10:16 30:700 12:0 ");
    d4close(data);
    EXPECT_EQ(QFileInfo(dir_.filePath("FOXCLI.DBF")).size(), 520 + 5 * 69 + 1);
}

// A record whose deletion flag is neither " " nor "*" reads as live; a pack keeps it as a live
// record, so the table opens again even when that record becomes the first.
TEST_F(Engine, APackWritesADamagedDeletionFlagAsLive)
{
    code4accessMode(code_, OPEN4DENY_RW);
    for (const char flag : {'X', '\0', '#', '\x7F'}) {
        SCOPED_TRACE(int(flag));
        // The fixture's table of six records (the fourth deleted), with record 1 deleted and
        // record 2 ("05") damaged.
        ASSERT_TRUE(QFile::remove(dir_.filePath("FOXCLI.DBF")));
        ASSERT_TRUE(QFile::copy(QDir(QStringLiteral(OLDFRAMEWORK_FIXTURES)).filePath("FOXCLI.DBF"), dir_.filePath("FOXCLI.DBF")));
        QFile::setPermissions(dir_.filePath("FOXCLI.DBF"), QFile::ReadOwner | QFile::WriteOwner);
        corrupt("FOXCLI.DBF", 520, QByteArray(1, '*'));
        corrupt("FOXCLI.DBF", 520 + 69, QByteArray(1, flag));
        DATA4* data = open("FOXCLI.DBF");
        ASSERT_NE(data, nullptr);
        ASSERT_EQ(d4pack(data), r4success);
        d4close(data);
        QFile packed(dir_.filePath("FOXCLI.DBF"));
        ASSERT_TRUE(packed.open(QIODevice::ReadOnly));
        ASSERT_TRUE(packed.seek(520));
        EXPECT_EQ(packed.read(1), QByteArray(" "));
        packed.close();

        data = open("FOXCLI.DBF");
        ASSERT_NE(data, nullptr);
        std::string codes;
        for (long rec = 1; rec <= d4recCountDo(data); ++rec) {
            ASSERT_EQ(d4goLow(data, rec, 0), r4success);
            EXPECT_FALSE(d4deleted(data));
            codes += text(data, "CODIGO") + " ";
        }
        EXPECT_EQ(codes, "05 10 30 12 ");
        d4close(data);
    }
}

TEST_F(Engine, RecordAndFileLocksConflictBetweenOpens)
{
    DATA4* first = open("FOXCLI.DBF");
    DATA4* second = open("FOXCLI.DBF");
    ASSERT_TRUE(first && second);
    EXPECT_EQ(d4lockInternal(first, 2, 0, 0), r4success);
    EXPECT_EQ(d4lockInternal(second, 2, 0, 0), r4locked);
    EXPECT_EQ(d4lockInternal(second, 3, 0, 0), r4success);
    EXPECT_EQ(d4lockFile(second), r4locked);
    d4unlock(first);
    d4unlock(second);
    EXPECT_EQ(d4lockFile(second), r4success);
    EXPECT_EQ(d4lockInternal(first, 1, 0, 0), r4locked);
    d4unlock(second);

    // An exclusive open keeps shared ones out, and the other way round.
    code4accessMode(code_, OPEN4DENY_RW);
    EXPECT_EQ(d4open(code_, path("FOXCLI.DBF").c_str()), nullptr);
    EXPECT_EQ(code4errorCode(code_, 0), e4open);
    d4close(first);
    d4close(second);
    DATA4* exclusive = open("FOXCLI.DBF");
    code4accessMode(code_, OPEN4DENY_NONE);
    EXPECT_EQ(d4open(code_, path("FOXCLI.DBF").c_str()), nullptr);
    d4close(exclusive);
}

TEST_F(Engine, EvaluatesTheRestrictedExpressionGrammar)
{
    DATA4* data = open("FOXCLI.DBF");
    ASSERT_NE(data, nullptr);
    ASSERT_EQ(d4goLow(data, 1, 0), r4success);  // 20, PÉREZ PÉREZ, 7, 1234.56, 2003-02-01, .T.
    struct Case {
        const char* expression;
        const char* result;
    } cases[] = {
        {"CODIGO+STR(NUMERO,3)", "20  7"},
        {"DTOS(FECHA)", "20030201"},
        {"LEFT(NOMBRE,3)", "P\xC9R"},
        {"SUBSTR(NOMBRE,7,5)", "P\xC9REZ"},
        {"ALLTRIM('  a  ')+'|'", "a|    "},  // C results keep their fixed width
        {"UPPER('p\xE9rez')", "P\xC9REZ"},
        {"IIF(ACTIVO,'SI','NO')", "SI"},
        {"STR(IMPORTE,10,2)", "   1234.56"},
        {"STR(RECNO(),2)", " 1"},
        {"DTOS(CTOD('01/02/03'))", "20030201"},
        {"DTOS(CTOD('31/12/81'))", "19811231"},
        {"IIF(DELETED(),'B','V')", "V"},
    };
    for (const Case& c : cases) {
        EXPR4* expr = expr4parseLow(data, c.expression, nullptr);
        ASSERT_NE(expr, nullptr) << c.expression;
        EXPECT_EQ(std::string(expr4str(expr)), c.result) << c.expression;
        expr4freeCB(expr);
    }
    const char* truths[] = {"CODIGO = '2'", "CODIGO == '20'", "NUMERO > 5 .AND. .NOT. NUMERO > 7",
                            "IMPORTE < 0 .OR. ACTIVO", "'REZ' $ NOMBRE", "FECHA > CTOD('31/01/03')",
                            "DESCEND(NUMERO) = -7", "CODIGO <> '21' .AND. !(CODIGO # '20')"};
    for (const char* truth : truths) {
        EXPR4* expr = expr4parseLow(data, truth, nullptr);
        ASSERT_NE(expr, nullptr) << truth;
        EXPECT_TRUE(expr4true(expr)) << truth;
        expr4freeCB(expr);
    }
    const char* refused[] = {"SYSTEM('rm')", "VAL(CODIGO)", "NOMBRE +", "CODIGO = 3", "NOEXISTE", "NOTAS = 'x'"};
    for (const char* bad : refused) {
        EXPECT_EQ(expr4parseLow(data, bad, nullptr), nullptr) << bad;
        EXPECT_LT(code4errorCode(code_, 0), 0) << bad;
    }
}

// Another program cuts an open table short: the records it took away are reported unreadable
// (the table was mapped for reading; the pages past the new end are not read as a crash), and
// the table reads again once the file is whole.
TEST_F(Engine, ATableCutShortByAnotherProgramReportsItsRecordsUnreadable)
{
    DATA4* data = open("FOXCLI.DBF");
    ASSERT_NE(data, nullptr);
    ASSERT_EQ(d4goLow(data, 1, 0), r4success);
    const std::string first = text(data, "CODIGO");
    QFile file(dir_.filePath(QStringLiteral("FOXCLI.DBF")));
    ASSERT_TRUE(file.open(QIODevice::ReadWrite));
    const QByteArray whole = file.readAll();
    ASSERT_TRUE(file.resize(0));
    EXPECT_NE(d4goLow(data, 3, 0), r4success);
    code4errorCode(code_, 0);
    ASSERT_EQ(file.write(whole), whole.size());
    file.close();
    ASSERT_EQ(d4goLow(data, 1, 0), r4success);
    EXPECT_EQ(text(data, "CODIGO"), first);
    d4close(data);
}

TEST_F(Engine, RefusesDamagedHeadersAndMemosWithoutReadingPastTheFile)
{
    // A count beyond the records the file holds.
    corrupt("FOXCLI.DBF", 4, QByteArray("\x09\0\0\0", 4));
    EXPECT_EQ(d4open(code_, path("FOXCLI.DBF").c_str()), nullptr);
    EXPECT_EQ(code4errorCode(code_, 0), e4data);
    // A count below them: damaged for every open (no append under way says otherwise), so
    // nothing hides the records the count misses nor is written over them.
    corrupt("FOXCLI.DBF", 4, QByteArray("\x04\0\0\0", 4));
    EXPECT_EQ(d4open(code_, path("FOXCLI.DBF").c_str()), nullptr);
    EXPECT_EQ(code4errorCode(code_, 0), e4data);
    code4accessMode(code_, OPEN4DENY_RW);
    EXPECT_EQ(d4open(code_, path("FOXCLI.DBF").c_str()), nullptr);
    EXPECT_EQ(code4errorCode(code_, 0), e4data);
    code4accessMode(code_, OPEN4DENY_NONE);
    corrupt("FOXCLI.DBF", 4, QByteArray("\x06\0\0\0", 4));

    // Memo pointer past the end, and a block claiming an absurd length.
    DATA4* data = open("FOXCLI.DBF");
    ASSERT_NE(data, nullptr);
    ASSERT_EQ(d4goLow(data, 3, 0), r4success);
    const long block = std::stol(f4str(d4field(data, "NOTAS")));
    d4close(data);
    corrupt("FOXCLI.DBF", 520 + 59, QByteArray("     99999"));
    corrupt("FOXCLI.FPT", block * 128 + 4, QByteArray("\x7F\xFF\xFF\xFF", 4));
    data = open("FOXCLI.DBF");
    ASSERT_NE(data, nullptr);
    for (long rec : {1L, 3L}) {
        ASSERT_EQ(d4goLow(data, rec, 0), r4success);
        EXPECT_EQ(memo(data, "NOTAS"), "<damaged>") << rec;
        EXPECT_EQ(code4errorCode(code_, 0), e4memoCorrupt);
    }
    ASSERT_EQ(d4goLow(data, 4, 0), r4success);
    EXPECT_EQ(memo(data, "NOTAS").size(), 700u);
}

TEST_F(Engine, CreatesTablesWithTagsKeptInMemory)
{
    const FIELD4INFO fields[] = {{"CODIGO", 'C', 4, 0, 0}, {"NOMBRE", 'c', 300, 0, 0}, {"SALDO", 'N', 10, 2, 0},
                                 {"ALTA", 'D', 8, 0, 0}, {"TEXTO", 'M', 10, 0, 0}, {nullptr, 0, 0, 0, 0}};
    const TAG4INFO tags[] = {{"TAG1", "CODIGO", nullptr, r4unique, 0},
                             {"TAG2", "UPPER(NOMBRE)", "SALDO > 0", 0, r4descending},
                             {nullptr, nullptr, nullptr, 0, 0}};
    DATA4* data = d4create(code_, path("NUEVA.DBF").c_str(), fields, tags);
    ASSERT_NE(data, nullptr) << code4errorCode(code_, r4check);
    EXPECT_TRUE(QFile::exists(dir_.filePath("NUEVA.FPT")));
    EXPECT_FALSE(QFile::exists(dir_.filePath("NUEVA.CDX")));
    EXPECT_EQ(f4len(d4field(data, "NOMBRE")), 300u);
    struct Row {
        const char* code;
        const char* name;
        double balance;
    } rows[] = {{"A1", "beta", 5}, {"A2", "alfa", 1}, {"A3", "gamma", -1}};
    for (const Row& row : rows) {
        d4appendStart(data, 0);
        d4blank(data);
        f4assign(d4field(data, "CODIGO"), row.code);
        f4assign(d4field(data, "NOMBRE"), row.name);
        f4assignDouble(d4field(data, "SALDO"), row.balance);
        ASSERT_EQ(d4append(data), r4success);
    }
    d4appendStart(data, 0);
    f4assign(d4field(data, "CODIGO"), "A1");
    EXPECT_EQ(d4append(data), r4unique);
    EXPECT_EQ(d4recCountDo(data), 3);

    d4tagSelectP(data, d4tag(data, "TAG2"));
    std::string order;
    for (int rc = d4top(data); rc == r4success; rc = d4skip(data, 1))
        order += text(data, "NOMBRE") + " ";
    EXPECT_EQ(order, "beta alfa ");  // descending; the filter leaves gamma out
    d4close(data);

    code4safety(code_, 1);
    EXPECT_EQ(d4create(code_, path("NUEVA.DBF").c_str(), fields, nullptr), nullptr);
}


TEST_F(Engine, ExpressionsAreRefusedOrClampedBeyondTheirLimits)
{
    DATA4* data = open("FOXCLI.DBF");
    ASSERT_NE(data, nullptr);
    ASSERT_EQ(d4goLow(data, 1, 0), r4success);  // NOMBRE "PÉREZ PÉREZ", IMPORTE 1234.56
    const std::string name = "P\xC9REZ P\xC9REZ" + std::string(19, ' ');
    const std::string huge = "1" + std::string(300, '0');  // 1E300 written out
    struct Case {
        std::string expression;
        std::string result;
    } formatted[] = {
        // Wider than any fixed buffer: formatted into one of its own size.
        {"STR(IMPORTE,80)", std::string(76, ' ') + "1235"},
        {"STR(IMPORTE,254,2)", std::string(247, ' ') + "1234.56"},
        {"STR(IMPORTE,3)", "***"},
        // Lengths beyond the text are clamped, never wrapped into negative ones.
        {"LEFT(NOMBRE,3000000000)", name},
        {"LEFT(NOMBRE," + huge + ")", name},
        {"SUBSTR(NOMBRE,3000000000)", ""},
        {"SUBSTR(NOMBRE,2,3000000000)", name.substr(1)},
    };
    for (const Case& c : formatted) {
        EXPR4* expr = expr4parseLow(data, c.expression.c_str(), nullptr);
        ASSERT_NE(expr, nullptr) << c.expression;
        EXPECT_EQ(std::string(expr4str(expr)), c.result) << c.expression;
        expr4freeCB(expr);
    }
    EXPR4* filter = expr4parseLow(data, "STR(IMPORTE,80,2) > STR(0,80,2) .AND. LEFT(NOMBRE,3000000000) = 'P'", nullptr);
    ASSERT_NE(filter, nullptr);
    EXPECT_TRUE(expr4true(filter));
    expr4freeCB(filter);

    auto repeated = [](const std::string& piece, int times) {
        std::string text;
        for (int i = 0; i < times; ++i)
            text += piece;
        return text;
    };
    const std::string refused[] = {
        "STR(IMPORTE,255)",
        "STR(NUMERO,9000000)",
        "STR(IMPORTE,10,300)",
        repeated("(", 100000) + "CODIGO = '20'" + repeated(")", 100000),
        repeated(".NOT. ", 100000) + "ACTIVO",
        repeated("-", 100000) + "NUMERO > 0",
        repeated("ACTIVO .OR. ", 100000) + "ACTIVO",
        "CODIGO" + repeated("+CODIGO", 100000),
        repeated("UPPER(", 100000) + "NOMBRE" + repeated(")", 100000),
    };
    for (const std::string& bad : refused) {
        EXPECT_EQ(expr4parseLow(data, bad.c_str(), nullptr), nullptr) << bad.substr(0, 40);
        EXPECT_EQ(code4errorCode(code_, 0), e4exprLimit) << bad.substr(0, 40);
    }
    // Sixty levels still parse.
    EXPR4* nested = expr4parseLow(data, (repeated("(", 60) + "CODIGO = '20'" + repeated(")", 60)).c_str(), nullptr);
    ASSERT_NE(nested, nullptr);
    EXPECT_TRUE(expr4true(nested));
    expr4freeCB(nested);
    d4close(data);

    // A tag of an old index file asking for a 9,000,000-character key opens the table; that
    // tag alone refuses its seeks.
    corrupt("FOXCLI.CDX", 4608 + 512, QByteArray("STR(NUMERO,9000000)", 20));
    data = open("FOXCLI.DBF");
    ASSERT_NE(data, nullptr);
    d4tagSelectP(data, d4tag(data, "TAG3"));
    EXPECT_EQ(d4seek(data, "7"), e4exprLimit);
    d4tagSelectP(data, d4tag(data, "TAG1"));
    EXPECT_EQ(d4seek(data, "30"), r4success);
    d4close(data);
}

TEST_F(Engine, NumbersAreNeitherWrappedNorStoredAsAsterisks)
{
    const FIELD4INFO fields[] = {{"BIG", 'N', 20, 0, 0}, {"SMALL", 'N', 5, 2, 0}, {nullptr, 0, 0, 0, 0}};
    DATA4* data = d4create(code_, path("NUMS.DBF").c_str(), fields, nullptr);
    ASSERT_NE(data, nullptr);
    d4appendStart(data, 0);
    d4blank(data);
    f4assign(d4field(data, "BIG"), "99999999999999999999");
    f4assign(d4field(data, "SMALL"), "12.50");
    ASSERT_EQ(d4append(data), r4success);
    EXPECT_EQ(f4long(d4field(data, "BIG")), LONG_MAX);
    EXPECT_EQ(f4int(d4field(data, "BIG")), INT_MAX);
    f4assign(d4field(data, "BIG"), "-9999999999999999999");
    EXPECT_EQ(f4long(d4field(data, "BIG")), LONG_MIN);
    EXPECT_EQ(f4int(d4field(data, "BIG")), INT_MIN);

    // Too wide for the field: refused with the value left as it was.
    f4assignDouble(d4field(data, "SMALL"), 1000.0);
    EXPECT_EQ(code4errorCode(code_, 0), e4valueTooBig);
    f4assignDouble(d4field(data, "SMALL"), 1e300);
    EXPECT_EQ(code4errorCode(code_, 0), e4valueTooBig);
    f4assign(d4field(data, "SMALL"), "123456");
    EXPECT_EQ(code4errorCode(code_, 0), e4valueTooBig);
    EXPECT_EQ(std::string(f4str(d4field(data, "SMALL"))), "12.50");
    f4assignDouble(d4field(data, "SMALL"), 99.99);
    EXPECT_EQ(code4errorCode(code_, 0), 0);
    EXPECT_EQ(std::string(f4str(d4field(data, "SMALL"))), "99.99");
    d4close(data);
}

TEST_F(Engine, ReportsDamagedHeadersAndMemosOfTheIndependentTables)
{
    // Header lengths one byte off, either way, on each writer's layout.
    struct Header {
        const char* file;
        int length;
    } headers[] = {{"FOXCLI.DBF", 520}, {"DB3OEM.DBF", 129}, {"CLPLONG.DBF", 97}};
    for (const Header& h : headers) {
        for (int delta : {1, -1}) {
            corrupt(h.file, 8, le16(h.length + delta));
            for (int mode : {OPEN4DENY_NONE, OPEN4DENY_RW}) {
                code4accessMode(code_, mode);
                EXPECT_EQ(d4open(code_, path(h.file).c_str()), nullptr) << h.file << delta;
                EXPECT_EQ(code4errorCode(code_, 0), e4data) << h.file << delta;
            }
            code4accessMode(code_, OPEN4DENY_NONE);
        }
        corrupt(h.file, 8, le16(h.length));
        DATA4* sound = open(h.file);
        ASSERT_NE(sound, nullptr) << h.file;
        d4close(sound);
    }

    // A pointer that is not a number, and a block of the picture kind, are damaged memos.
    DATA4* data = open("FOXCLI.DBF");
    ASSERT_NE(data, nullptr);
    ASSERT_EQ(d4goLow(data, 4, 0), r4success);
    const long block = std::stol(f4str(d4field(data, "NOTAS")));
    d4close(data);
    corrupt("FOXCLI.DBF", 520 + 59, QByteArray("   12AB   "));
    corrupt("FOXCLI.FPT", block * 128, QByteArray("\0\0\0\0", 4));
    data = open("FOXCLI.DBF");
    for (long rec : {1L, 4L}) {
        ASSERT_EQ(d4goLow(data, rec, 0), r4success);
        EXPECT_EQ(memo(data, "NOTAS"), "<damaged>") << rec;
        EXPECT_EQ(code4errorCode(code_, 0), e4memoCorrupt) << rec;
    }
    d4close(data);

    // The header's next free block far past the end: one memo grows the file by one block.
    corrupt("FOXCLI.FPT", 0, QByteArray("\x00\x10\x00\x00", 4));
    const qint64 before = size("FOXCLI.FPT");  // 1800: the last block is not padded
    code4accessMode(code_, OPEN4DENY_RW);
    data = open("FOXCLI.DBF");
    ASSERT_NE(data, nullptr);
    d4appendStart(data, 0);
    d4blank(data);
    f4memoAssignN(d4field(data, "NOTAS"), "nuevo", 5);
    ASSERT_EQ(d4append(data), r4success);
    EXPECT_EQ(size("FOXCLI.FPT"), (before + 127) / 128 * 128 + 128);
    EXPECT_EQ(memo(data, "NOTAS"), "nuevo");

    // Near the 32-bit limit a new block is refused; the memo file's header is not touched.
    d4close(data);
    QFile::resize(dir_.filePath("FOXCLI.FPT"), 0xFFFFFF00LL);
    QFile fpt(dir_.filePath("FOXCLI.FPT"));
    ASSERT_TRUE(fpt.open(QIODevice::ReadOnly));
    const QByteArray head = fpt.read(512);
    fpt.close();
    data = open("FOXCLI.DBF");
    ASSERT_NE(data, nullptr);
    ASSERT_EQ(d4goLow(data, 2, 0), r4success);
    const std::string longMemo(300, 'm');
    f4memoAssignN(d4field(data, "NOTAS"), longMemo.data(), unsigned(longMemo.size()));
    EXPECT_LT(d4writeLow(data, 2, 0, 0), 0);
    code4errorCode(code_, 0);
    d4close(data);
    ASSERT_TRUE(fpt.open(QIODevice::ReadOnly));
    EXPECT_EQ(fpt.read(512), head);
    EXPECT_EQ(fpt.size(), 0xFFFFFF00LL);
    code4accessMode(code_, OPEN4DENY_NONE);
}

TEST_F(Engine, AnAppendCutShortIsDroppedByTheNextOpen)
{
    // The flag of an append under way, its record written, its count not: the process died.
    QFile file(dir_.filePath("FOXCLI.DBF"));
    ASSERT_TRUE(file.open(QIODevice::ReadWrite));
    file.seek(520 + 69);
    const QByteArray second = file.read(69);
    file.seek(520 + 6 * 69);
    file.write(second + '\x1A');
    file.seek(14);
    file.write(QByteArray(1, '\x01'));
    file.close();
    DATA4* data = open("FOXCLI.DBF");
    ASSERT_NE(data, nullptr);
    EXPECT_EQ(d4recCountDo(data), 6);
    d4close(data);
    EXPECT_EQ(size("FOXCLI.DBF"), 520 + 6 * 69 + 1);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    file.seek(14);
    EXPECT_EQ(file.read(1), QByteArray(1, '\0'));
}

TEST_F(Engine, AnExclusiveTableCountsItsAppendsByBlocksAndReadsThemAllMeanwhile)
{
    code4accessMode(code_, OPEN4DENY_RW);
    DATA4* data = open("FOXCLI.DBF");
    ASSERT_NE(data, nullptr);
    const long before = d4recCountDo(data);
    const long appended = long(cbengine::kAppendBlock) + 40;
    const auto headerOnDisk = [this] {
        QFile file(dir_.filePath("FOXCLI.DBF"));
        EXPECT_TRUE(file.open(QIODevice::ReadOnly));
        const QByteArray header = file.read(16);
        return std::pair{long(quint8(header[4]) | quint8(header[5]) << 8 | quint8(header[6]) << 16), int(header[14])};
    };
    for (long n = 1; n <= appended; ++n) {
        ASSERT_EQ(d4appendStart(data, 0), r4success);
        d4blank(data);
        f4assign(d4field(data, "CODIGO"), std::to_string(n % 100).c_str());
        ASSERT_EQ(d4append(data), r4success);
    }
    // The first block counted on disk; the rest written, read and counted here, the flag set.
    EXPECT_EQ(headerOnDisk(), std::pair(before + long(cbengine::kAppendBlock), 1));
    EXPECT_EQ(d4recCountDo(data), before + appended);
    ASSERT_EQ(d4goLow(data, before + appended, 0), r4success);
    EXPECT_EQ(text(data, "CODIGO"), std::to_string(appended % 100));
    ASSERT_EQ(d4flush(data), r4success);
    EXPECT_EQ(headerOnDisk(), std::pair(before + appended, 0));
    ASSERT_EQ(d4appendStart(data, 0), r4success);
    d4blank(data);
    ASSERT_EQ(d4append(data), r4success);
    d4close(data);
    EXPECT_EQ(headerOnDisk(), std::pair(before + appended + 1, 0));
    EXPECT_EQ(size("FOXCLI.DBF"), 520 + (before + appended + 1) * 69 + 1);
}

// A tag on fields alone, first built while appends of an exclusive table still wait in memory,
// holds the waiting records too, each once, in key order (equal keys in record order), as the
// tag on an expression built by moving over the records does.
TEST_F(Engine, ATagOnFieldsBuiltOverAppendsStillWaitingHoldsThemInOrder)
{
    code4accessMode(code_, OPEN4DENY_RW);
    DATA4* data = open("FOXCLI.DBF");
    ASSERT_NE(data, nullptr);
    const long appended = long(cbengine::kAppendBlock) + 40;
    for (long n = 1; n <= appended; ++n) {
        ASSERT_EQ(d4appendStart(data, 0), r4success);
        d4blank(data);
        const std::string code = std::to_string(n * 7919 % 97);
        f4assign(d4field(data, "CODIGO"), code.c_str());
        f4assign(d4field(data, "NOMBRE"), code.c_str());
        ASSERT_EQ(d4append(data), r4success);
    }
    const std::vector<long> byCode = TagForward(data, "TAG1");
    const long count = d4recCountDo(data);
    std::vector<std::string> codes;
    for (long rec = 1; rec <= count; ++rec) {
        ASSERT_EQ(d4goLow(data, rec, 0), r4success);
        codes.push_back(f4str(d4field(data, "CODIGO")));
    }
    const std::vector<long> expected =
        RecordsOrdered(codes.size(), [&](long a, long b) { return codes[size_t(a - 1)] < codes[size_t(b - 1)]; });
    EXPECT_EQ(byCode.size(), size_t(count));
    EXPECT_EQ(byCode, expected);
    EXPECT_EQ(TagBackward(data, "TAG1"), expected);
    d4close(data);
}

// A file cut short under the table's mapping while a tag on fields alone is built again: the
// keys are taken from the records the file still holds, as a walk over them finds them, none
// from the pages the file lost.
TEST_F(Engine, ATagOnFieldsBuiltAgainOverAFileCutShortHoldsOnlyTheRecordsLeft)
{
    DATA4* data = open("FOXCLI.DBF");
    ASSERT_NE(data, nullptr);
    for (long n = 1; n <= 300; ++n) {
        ASSERT_EQ(d4appendStart(data, 0), r4success);
        d4blank(data);
        f4assign(d4field(data, "CODIGO"), std::to_string(n * 7919 % 97).c_str());
        ASSERT_EQ(d4append(data), r4success);
    }
    ASSERT_EQ(TagForward(data, "TAG1").size(), size_t(d4recCountDo(data)));
    constexpr long kLeft = 10;
    std::vector<std::string> codes;
    for (long rec = 1; rec <= kLeft; ++rec) {
        ASSERT_EQ(d4goLow(data, rec, 0), r4success);
        codes.push_back(f4str(d4field(data, "CODIGO")));
    }
    QFile file(dir_.filePath("FOXCLI.DBF"));
    ASSERT_TRUE(file.resize(520 + kLeft * 69));
    d4reindex(data);
    code4errorCode(code_, 0);
    EXPECT_EQ(TagForward(data, "TAG1"),
              RecordsOrdered(codes.size(), [&](long a, long b) { return codes[size_t(a - 1)] < codes[size_t(b - 1)]; }));
    code4errorCode(code_, 0);
    d4close(data);
}

TEST_F(Engine, TwoProcessesAppendingAtOnceLoseNothing)
{
    // One appends filled records, the other the direct way (a blank record, then its values
    // written), as the old windows do; both at once, each on its own context.
    constexpr int kEach = 3000;
    int gate[2];
    ASSERT_EQ(::pipe(gate), 0);
    const std::string table = path("FOXCLI.DBF");
    pid_t children[2];
    for (int who = 0; who < 2; ++who) {
        children[who] = ::fork();
        ASSERT_GE(children[who], 0);
        if (children[who] != 0)
            continue;
        ::close(gate[1]);
        char go;
        (void)!::read(gate[0], &go, 1);
        CODE4* code = code4initP();
        code4lockAttempts(code, 5);
        DATA4* data = d4open(code, table.c_str());
        int failures = data ? 0 : 1;
        for (int i = 0; data && i < kEach; ++i) {
            const std::string code_ = who == 0 ? "A" : "B";
            const std::string number = std::to_string(i);
            const std::string note = code_ + number;
            d4appendStart(data, 0);
            d4blank(data);
            if (who == 1 && d4append(data) != r4success) {
                ++failures;
                continue;
            }
            f4assign(d4field(data, "CODIGO"), code_.c_str());
            f4assign(d4field(data, "NUMERO"), number.c_str());
            f4memoAssignN(d4field(data, "NOTAS"), note.data(), unsigned(note.size()));
            const int rc = who == 0 ? d4append(data) : d4writeLow(data, d4recNoLow(data), 1, 1);
            failures += rc != r4success;
        }
        ::_exit(failures == 0 ? 0 : 1);
    }
    ::close(gate[0]);
    ::close(gate[1]);  // both start now
    for (pid_t child : children) {
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    }
    DATA4* data = open("FOXCLI.DBF");
    ASSERT_NE(data, nullptr);
    EXPECT_EQ(d4recCountDo(data), 6 + 2 * kEach);
    std::set<std::string> seen;
    int blank = 0, wrongMemo = 0;
    for (long rec = 7; rec <= 6 + 2 * kEach; ++rec) {
        ASSERT_EQ(d4goLow(data, rec, 0), r4success);
        const std::string key = text(data, "CODIGO") + std::to_string(long(number(data, "NUMERO")));
        blank += text(data, "CODIGO").empty();
        wrongMemo += memo(data, "NOTAS") != key;
        seen.insert(key);
    }
    EXPECT_EQ(blank, 0);
    EXPECT_EQ(wrongMemo, 0);
    EXPECT_EQ(seen.size(), size_t(2 * kEach));
    d4close(data);
}

}  // namespace
