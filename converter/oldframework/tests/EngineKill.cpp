// Pack, memo compaction and append of a 5,000-record table with memos, each stopped by SIGKILL
// after every one of its file steps: the next open finds the old table or the new one, exactly.

#include "EngineInternals.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>
#include <map>
#include <string>
#include <vector>

extern "C" {
CODE4* code4initP();
int code4initUndo(CODE4*);
int code4errorCode(CODE4*, int);
int code4accessMode(CODE4*, int);
int code4readOnly(CODE4*, int);
DATA4* d4open(CODE4*, const char*);
DATA4* d4create(CODE4*, const char*, const FIELD4INFO*, const TAG4INFO*);
int d4close(DATA4*);
int d4goLow(DATA4*, long, short);
long d4recCountDo(DATA4*);
int d4appendStart(DATA4*, short);
int d4append(DATA4*);
int d4blank(DATA4*);
int d4delete(DATA4*);
int d4deleted(DATA4*);
int d4writeLow(DATA4*, long, int, int);
int d4pack(DATA4*);
int d4memoCompress(DATA4*);
FIELD4* d4field(DATA4*, const char*);
void f4assign(FIELD4*, const char*);
const char* f4str(FIELD4*);
int f4memoAssignN(FIELD4*, const char*, unsigned);
const char* f4memoPtr(FIELD4*);
unsigned f4memoLen(FIELD4*);
}

namespace {

// Enough records for every kind of step to come more than once (the pack's slices, the
// compaction's copies), few enough for each kill's reopen to read them all quickly.
constexpr long kRecords = 5000;

std::string memoOf(long number)
{
    // Every fifth memo was rewritten longer, leaving its first blocks unused for the compaction.
    return "memo " + std::to_string(number) + std::string(size_t((number % 5 == 0 ? 200 : 0) + number % 150), 'x');
}

bool deletedOf(long number) { return number % 7 == 0; }

class EngineKill : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        source_ = new QTemporaryDir;
        CODE4* code = code4initP();
        // Wide records: the pack writes its table in three slices, as a large table's would.
        const FIELD4INFO fields[] = {{"NUMERO", 'C', 60, 0, 0}, {"NOTAS", 'M', 10, 0, 0}, {nullptr, 0, 0, 0, 0}};
        DATA4* data = d4create(code, (source_->path() + "/KILL.DBF").toStdString().c_str(), fields, nullptr);
        ASSERT_NE(data, nullptr);
        for (long n = 1; n <= kRecords; ++n) {
            d4appendStart(data, 0);
            d4blank(data);
            f4assign(d4field(data, "NUMERO"), std::to_string(n).c_str());
            const std::string first = n % 5 == 0 ? std::string("short") : memoOf(n);
            f4memoAssignN(d4field(data, "NOTAS"), first.data(), unsigned(first.size()));
            ASSERT_EQ(d4append(data), r4success);
        }
        for (long n = 1; n <= kRecords; ++n) {
            if (n % 5 != 0 && !deletedOf(n))
                continue;
            ASSERT_EQ(d4goLow(data, n, 0), r4success);
            const std::string text = memoOf(n);
            f4memoAssignN(d4field(data, "NOTAS"), text.data(), unsigned(text.size()));
            if (deletedOf(n))
                d4delete(data);
            ASSERT_EQ(d4writeLow(data, n, 0, 0), r4success);
        }
        d4close(data);
        code4initUndo(code);
        for (const char* name : {"KILL.DBF", "KILL.FPT"}) {
            QFile file(source_->filePath(QString::fromLatin1(name)));
            ASSERT_TRUE(file.open(QIODevice::ReadOnly));
            original_[name] = file.readAll();
        }
    }
    static void TearDownTestSuite()
    {
        delete source_;
        source_ = nullptr;
    }

    void restore()
    {
        QDir folder(dir_.path());
        for (const QString& name : folder.entryList(QDir::Files))
            folder.remove(name);
        for (const auto& [name, bytes] : original_) {
            QFile file(dir_.filePath(QString::fromStdString(name)));
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
            ASSERT_EQ(file.write(bytes), bytes.size());
        }
    }
    std::string table() const { return dir_.filePath("KILL.DBF").toStdString(); }

    // Runs `step` in a child killed after its k-th file step; false when it ended by itself
    // before reaching that step.
    bool runKilledAt(int k, bool exclusive, const std::function<int(DATA4*)>& step)
    {
        const pid_t child = ::fork();
        if (child == 0) {
            static int left;
            left = k;
            cbengine::stepHook = [](const char*) {
                if (--left == 0)
                    ::raise(SIGKILL);
            };
            CODE4* code = code4initP();
            code4accessMode(code, exclusive ? OPEN4DENY_RW : OPEN4DENY_NONE);
            DATA4* data = d4open(code, table().c_str());
            if (!data || step(data) != r4success)
                ::_exit(2);
            d4close(data);
            ::_exit(0);
        }
        int status = 0;
        ::waitpid(child, &status, 0);
        if (WIFEXITED(status)) {
            EXPECT_EQ(WEXITSTATUS(status), 0) << "step " << k;
            return false;
        }
        EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "step " << k;
        return true;
    }

    // What the next open finds, record by record: "n" or "n*" (deleted), memo checked.
    struct Found {
        bool opened = false;
        std::vector<std::string> records;
        long wrongMemos = 0;
        std::string lastMemo;
    };
    Found reopen(bool readOnly = false)
    {
        Found found;
        CODE4* code = code4initP();
        code4readOnly(code, readOnly ? 1 : 0);
        DATA4* data = d4open(code, table().c_str());
        if (data) {
            found.opened = true;
            const long count = d4recCountDo(data);
            for (long rec = 1; rec <= count; ++rec) {
                d4goLow(data, rec, 0);
                std::string number = f4str(d4field(data, "NUMERO"));
                number = number.substr(0, number.find(' '));
                FIELD4* notes = d4field(data, "NOTAS");
                const char* text = f4memoPtr(notes);
                const std::string memo = text ? std::string(text, f4memoLen(notes)) : "<damaged>";
                if (number != "NEW" && memo != memoOf(std::stol(number)))
                    ++found.wrongMemos;
                found.lastMemo = memo;
                found.records.push_back(number + (d4deleted(data) ? "*" : ""));
            }
            d4close(data);
        }
        code4initUndo(code);
        return found;
    }
    static std::vector<std::string> expected(bool packed)
    {
        std::vector<std::string> records;
        for (long n = 1; n <= kRecords; ++n)
            if (!(packed && deletedOf(n)))
                records.push_back(std::to_string(n) + (deletedOf(n) ? "*" : ""));
        return records;
    }
    QStringList leftovers() const
    {
        return QDir(dir_.path()).entryList({"*.m61tmp", "*.m61step"}, QDir::Files);
    }

    QTemporaryDir dir_;
    static QTemporaryDir* source_;
    static std::map<std::string, QByteArray> original_;
};

QTemporaryDir* EngineKill::source_ = nullptr;
std::map<std::string, QByteArray> EngineKill::original_;

TEST_F(EngineKill, PackAndMemoCompactionLeaveTheOldTableOrTheNewOne)
{
    const auto old = expected(false);
    const auto packed = expected(true);
    struct Operation {
        const char* name;
        std::function<int(DATA4*)> step;
        bool changesRecords;
    } operations[] = {{"pack", d4pack, true}, {"memo compaction", d4memoCompress, false}};
    for (const Operation& operation : operations) {
        int kills = 0, sawNew = 0;
        for (int k = 1;; ++k) {
            restore();
            const bool killed = runKilledAt(k, true, operation.step);
            const Found found = reopen();
            ASSERT_TRUE(found.opened) << operation.name << " killed at step " << k;
            const bool isOld = found.records == old;
            const bool isNew = found.records == (operation.changesRecords ? packed : old);
            EXPECT_TRUE(isOld || isNew) << operation.name << " killed at step " << k << ": "
                                        << found.records.size() << " records";
            EXPECT_EQ(found.wrongMemos, 0) << operation.name << " killed at step " << k;
            EXPECT_TRUE(leftovers().isEmpty()) << operation.name << " killed at step " << k << ": "
                                               << leftovers().join(' ').toStdString();
            if (!killed)
                break;
            ++kills;
            sawNew += operation.changesRecords && isNew;
        }
        EXPECT_GE(kills, 5) << operation.name;
        if (operation.changesRecords) {
            EXPECT_GE(sawNew, 1) << operation.name;  // killed after the replacement, too
        }
    }
}

TEST_F(EngineKill, AnAppendWithAMemoIsWholeOrAbsent)
{
    const auto old = expected(false);
    auto withNew = old;
    withNew.push_back("NEW");
    int kills = 0;
    for (int k = 1;; ++k) {
        restore();
        const bool killed = runKilledAt(k, false, [](DATA4* data) {
            d4appendStart(data, 0);
            d4blank(data);
            f4assign(d4field(data, "NUMERO"), "NEW");
            f4memoAssignN(d4field(data, "NOTAS"), "nuevo", 5);
            return d4append(data);
        });
        const Found found = reopen();
        ASSERT_TRUE(found.opened) << "killed at step " << k;
        EXPECT_TRUE(found.records == old || found.records == withNew) << "killed at step " << k;
        EXPECT_EQ(found.wrongMemos, 0) << "killed at step " << k;
        if (found.records == withNew) {
            EXPECT_EQ(found.lastMemo, "nuevo") << "killed at step " << k;
        }
        if (!killed)
            break;
        ++kills;
    }
    EXPECT_GE(kills, 3);
}

// Appends to a table held exclusively, counted by blocks: killed anywhere, the next open finds
// the table as it was after a whole number of blocks, or with every append.
TEST_F(EngineKill, ExclusiveAppendsKilledLeaveWholeBlocks)
{
    const auto old = expected(false);
    const long appended = 2 * long(cbengine::kAppendBlock) + 10;
    int kills = 0, blocksKept = 0;
    // A block takes its flag, a memo per record, its records and its count: every step near
    // a block's end and start, a few elsewhere.
    constexpr int blockSteps = int(cbengine::kAppendBlock) + 3;
    const auto nearABlocksEdge = [](int parK) {
        return parK % blockSteps > blockSteps - 8 || parK % blockSteps < 4;
    };
    // Elsewhere a stride, never past the next block's end.
    const auto next = [&](int parK) {
        return nearABlocksEdge(parK) ? parK + 1 : std::min(parK + 29, (parK / blockSteps + 1) * blockSteps - 7);
    };
    int edgeKills = 0;
    for (int k = 1;; k = next(k)) {
        restore();
        const bool killed = runKilledAt(k, true, [](DATA4* data) {
            for (long n = 0; n < appended; ++n) {
                d4appendStart(data, 0);
                d4blank(data);
                f4assign(d4field(data, "NUMERO"), "NEW");
                f4memoAssignN(d4field(data, "NOTAS"), "nuevo", 5);
                if (const int rc = d4append(data); rc != r4success)
                    return rc;
            }
            return r4success;
        });
        const Found found = reopen();
        ASSERT_TRUE(found.opened) << "killed at step " << k;
        ASSERT_GE(found.records.size(), old.size()) << "killed at step " << k;
        EXPECT_TRUE(std::equal(old.begin(), old.end(), found.records.begin())) << "killed at step " << k;
        const long added = long(found.records.size() - old.size());
        EXPECT_TRUE(added % long(cbengine::kAppendBlock) == 0 || (added == appended && !killed))
            << "killed at step " << k << ": " << added << " appended";
        EXPECT_EQ(std::count(found.records.begin() + long(old.size()), found.records.end(), "NEW"), added)
            << "killed at step " << k;
        EXPECT_EQ(found.wrongMemos, 0) << "killed at step " << k;
        if (added > 0) {
            EXPECT_EQ(found.lastMemo, "nuevo") << "killed at step " << k;
        }
        if (!killed) {
            EXPECT_EQ(added, appended);
            break;
        }
        ++kills;
        edgeKills += nearABlocksEdge(k);
        blocksKept += added > 0;
    }
    EXPECT_GE(kills, 10);
    // Both blocks' last memos, their records and their counts.
    EXPECT_GE(edgeKills, 2 * 8);
    EXPECT_GE(blocksKept, 3);
}

// A read-only open after a memo compaction was killed reads the old table or the new one whole,
// also between its renames, and leaves the step as it found it for the next open for writing.
TEST_F(EngineKill, AReadOnlyOpenReadsAKilledMemoCompactionWithoutFinishingIt)
{
    const auto old = expected(false);
    int kills = 0, committed = 0;
    for (int k = 1;; ++k) {
        restore();
        const bool killed = runKilledAt(k, true, d4memoCompress);
        const QStringList left = leftovers();
        const Found readOnly = reopen(true);
        ASSERT_TRUE(readOnly.opened) << "killed at step " << k << ": " << left.join(' ').toStdString();
        EXPECT_EQ(readOnly.records, old) << "killed at step " << k;
        EXPECT_EQ(readOnly.wrongMemos, 0) << "killed at step " << k;
        EXPECT_EQ(leftovers(), left) << "killed at step " << k;
        const Found written = reopen();
        ASSERT_TRUE(written.opened) << "killed at step " << k;
        EXPECT_EQ(written.records, old) << "killed at step " << k;
        EXPECT_EQ(written.wrongMemos, 0) << "killed at step " << k;
        EXPECT_TRUE(leftovers().isEmpty()) << "killed at step " << k;
        if (!killed)
            break;
        ++kills;
        committed += left.contains(QStringLiteral("KILL.DBF.m61step"));
    }
    RecordProperty("kills", kills);
    RecordProperty("committed", committed);
    EXPECT_GE(kills, 5);
    EXPECT_GE(committed, 3);  // after the commit, between the renames and after them
}

// A dBase III table's compaction killed with its new .DBT in place and the table not yet: read
// whole by a read-only open, finished by the next open for writing.
TEST_F(EngineKill, ADbaseTableKilledBetweenTheRenamesOfItsCompactionOpensWhole)
{
    for (const char* name : {"DB3OEM.DBF", "DB3OEM.DBT"}) {
        const QString target = dir_.filePath(QString::fromLatin1(name));
        ASSERT_TRUE(QFile::copy(QDir(QStringLiteral(OLDFRAMEWORK_FIXTURES)).filePath(QString::fromLatin1(name)), target));
        QFile::setPermissions(target, QFile::ReadOwner | QFile::WriteOwner);
    }
    const std::string path = dir_.filePath("DB3OEM.DBF").toStdString();
    // Each record's memo; empty when the table does not open.
    auto memos = [&](bool readOnly) {
        std::vector<std::string> texts;
        CODE4* code = code4initP();
        code4readOnly(code, readOnly ? 1 : 0);
        if (DATA4* data = d4open(code, path.c_str())) {
            for (long rec = 1; rec <= d4recCountDo(data); ++rec) {
                d4goLow(data, rec, 0);
                FIELD4* notes = d4field(data, "NOTAS");
                const char* text = f4memoPtr(notes);
                texts.push_back(text ? std::string(text, f4memoLen(notes)) : "<damaged>");
            }
            d4close(data);
        }
        code4initUndo(code);
        return texts;
    };
    const std::vector<std::string> before = memos(false);
    ASSERT_EQ(before.size(), 3u);
    ASSERT_EQ(before[1].size(), 1000u);

    const pid_t child = ::fork();
    if (child == 0) {
        cbengine::stepHook = [](const char* step) {
            if (std::strcmp(step, "memo:renamed-memo") == 0)
                ::raise(SIGKILL);
        };
        CODE4* code = code4initP();
        code4accessMode(code, OPEN4DENY_RW);
        DATA4* data = d4open(code, path.c_str());
        ::_exit(data && d4memoCompress(data) == r4success ? 0 : 2);
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL);
    const QStringList left = leftovers();
    EXPECT_EQ(left, QStringList({"DB3OEM.DBF.m61step", "DB3OEM.DBF.m61tmp"}));

    EXPECT_EQ(memos(true), before);
    EXPECT_EQ(leftovers(), left);
    EXPECT_EQ(memos(false), before);
    EXPECT_TRUE(leftovers().isEmpty());
}

}  // namespace
