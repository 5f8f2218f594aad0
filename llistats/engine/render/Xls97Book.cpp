// The 97-2003 workbook: a BIFF8 workbook stream (globals, shared strings, sheets of numbers,
// dates and strings) inside a compound document file.

#include "ReportRender.h"
#include "SpreadsheetBook.h"

#include "Llistats.Motor.Definicions.h"

#include <QDate>
#include <QtEndian>

#include <cmath>

namespace {

constexpr int kMaxRecord = 8224;  // data bytes of one BIFF record
// Marks in the sector table (FAT) of the compound file: the end of a chain, an unused sector, a
// sector of the table itself and a sector of the list that locates the table (DIFAT).
constexpr quint32 kEndOfChain = 0xFFFFFFFE;
constexpr quint32 kFreeSect = 0xFFFFFFFF;
constexpr quint32 kFatSect = 0xFFFFFFFD;
constexpr quint32 kDifSect = 0xFFFFFFFC;
// Positions among the XF records that globals() writes: 15 style formats take 0 to 14, then come
// the plain cell and the date cell. A change of that order has to be followed here.
constexpr quint16 kXfCell = 15;
constexpr quint16 kXfDate = 16;
const QDate kDateBase(1899, 12, 30);

// The day number of a cell: Excel counts a 29 February 1900 that never was, so the days
// before 1 March 1900 are one fewer from the base.
double serialExcel(const QDate& parData)
{
    // 1 January 1900 is 2 days from the base and gives 1; 28 February gives 59 and 1 March gives
    // 61, which leaves 60 for the day that never was.
    const qint64 days = kDateBase.daysTo(parData);
    return double(parData < QDate(1900, 3, 1) ? days - 1 : days);
}

// Writes little-endian on any machine, as both the BIFF records and the compound file require.
class Bytes {
public:
    QByteArray Data;
    void u8(quint8 v) { Data.append(char(v)); }
    void u16(quint16 v)
    {
        char b[2];
        qToLittleEndian(v, b);
        Data.append(b, 2);
    }
    void u32(quint32 v)
    {
        char b[4];
        qToLittleEndian(v, b);
        Data.append(b, 4);
    }
    void f64(double v)
    {
        char b[8];
        qToLittleEndian(v, b);
        Data.append(b, 8);
    }
    void utf16(const QString& parText)
    {
        for (QChar c : parText)
            u16(c.unicode());
    }
};

class BiffStream {
public:
    QByteArray Data;

    // Nothing is split here: a caller whose body can grow past kMaxRecord has to cut it, as
    // SharedStrings::Write does.
    void Record(quint16 parType, const QByteArray& parBody)
    {
        Bytes header;
        header.u16(parType);
        header.u16(quint16(parBody.size()));
        Data += header.Data + parBody;
    }

    void Bof(quint16 parKind)
    {
        Bytes b;
        b.u16(0x0600);
        b.u16(parKind);
        b.u16(0x0DBB);
        b.u16(0x07CC);
        b.u32(0);
        b.u32(0x06);
        Record(0x0809, b.Data);
    }

    void Eof() { Record(0x000A, {}); }
};

// XLUnicodeString in UTF-16.
QByteArray unicodeString(const QString& parText)
{
    // The length counts UTF-16 units, not bytes, and the flag 0x01 means two bytes for each:
    // "dd/mm/yyyy" takes 2 + 1 + 20 = 23 bytes.
    Bytes b;
    b.u16(quint16(parText.size()));
    b.u8(0x01);
    b.utf16(parText);
    return b.Data;
}

// Text cells hold an index into this table, where equal texts are stored once. Adding A, B, A
// returns 0, 1, 0 and leaves fTotal at 3 with two strings. Index() has to run for the cells of all
// sheets before Write(), or cells would point to texts that the table lacks.
class SharedStrings {
public:
    int Index(const QString& parText)
    {
        // An Excel cell holds at most 32767 characters. The cut comes before the search, so texts
        // that differ only beyond it share one index.
        const QString text = parText.left(32767);
        const auto it = fIndex.find(text);
        if (it != fIndex.end()) {
            ++fTotal;
            return it->second;
        }
        const int index = int(fStrings.size());
        fIndex.emplace(text, index);
        fStrings.push_back(text);
        ++fTotal;
        return index;
    }

    // SST with CONTINUE records; a string cut between records goes on after a new flags byte.
    void Write(BiffStream& parStream) const
    {
        QByteArray current;
        bool first = true;
        auto flush = [&] {
            parStream.Record(first ? 0x00FC : 0x003C, current);
            current.clear();
            first = false;
        };
        Bytes head;
        head.u32(quint32(fTotal));
        head.u32(quint32(fStrings.size()));
        current = head.Data;
        for (const QString& text : fStrings) {
            // The three header bytes of a string may not be divided between records, so it starts
            // a new record unless they and one character still fit.
            if (current.size() + 3 + 2 > kMaxRecord)
                flush();
            Bytes header;
            header.u16(quint16(text.size()));
            header.u8(0x01);
            current += header.Data;
            qsizetype done = 0;
            while (done < text.size()) {
                // Whole characters only, two bytes each. If the first string has 5000, the counts
                // and its header take 11 bytes, so (8224 - 11) / 2 = 4106 characters go into the
                // SST and the other 894 into a CONTINUE.
                const qsizetype room = (kMaxRecord - current.size()) / 2;
                if (room <= 0) {
                    flush();
                    current.append(char(0x01));
                    continue;
                }
                const qsizetype take = std::min(room, text.size() - done);
                Bytes chars;
                chars.utf16(text.mid(done, take));
                current += chars.Data;
                done += take;
            }
        }
        // Runs with no strings too, and then writes an SST of just the two counts.
        flush();
    }

private:
    std::map<QString, int> fIndex;
    std::vector<QString> fStrings;
    qint64 fTotal = 0;
};

// Desa calls this twice, so the size must not depend on the offsets: when none are given, zeros
// fill the same four bytes for each sheet.
QByteArray globals(const std::vector<tLLLlibreEnMemoria::Fulla>& parFulles, const std::vector<quint32>& parOffsets,
                   const SharedStrings& parStrings)
{
    BiffStream s;
    s.Bof(0x0005);
    {
        Bytes b;
        b.u16(1200);  // UTF-16
        s.Record(0x0042, b.Data);
    }
    {
        Bytes b;
        b.u16(0);
        b.u16(0);
        b.u16(0x3000);
        b.u16(0x2000);
        b.u16(0x0038);
        b.u16(0);
        b.u16(0);
        b.u16(1);
        b.u16(0x0258);
        s.Record(0x003D, b.Data);
    }
    for (int i = 0; i < 5; ++i) {
        Bytes b;
        b.u16(200);     // height in twentieths of a point
        b.u16(0);       // attributes
        b.u16(0x7FFF);  // colour: automatic
        b.u16(400);     // weight
        b.u16(0);       // escapement
        b.u8(0);        // underline
        b.u8(0);        // family
        b.u8(0);        // character set
        b.u8(0);
        const QString name = QStringLiteral("Arial");
        b.u8(quint8(name.size()));
        b.u8(0x01);
        b.utf16(name);
        s.Record(0x0031, b.Data);
    }
    {
        Bytes b;
        // Numbers from 164 on are free for a file's own formats; the date XF below refers to this
        // one by the same number.
        b.u16(164);
        b.Data += unicodeString(QStringLiteral("dd/mm/yyyy"));
        s.Record(0x041E, b.Data);
    }
    auto xf = [&](quint16 format, quint16 flags, quint8 used) {
        Bytes b;
        b.u16(0);
        b.u16(format);
        b.u16(flags);
        b.u8(0x20);  // bottom aligned
        b.u8(0);
        b.u8(0);
        b.u8(used);
        b.u32(0);
        b.u32(0);
        b.u16(0x20C0);
        s.Record(0x00E0, b.Data);
    };
    for (int i = 0; i < 15; ++i)
        xf(0, 0xFFF5, 0xF4);
    xf(0, 0x0001, 0x00);
    xf(164, 0x0001, 0x04);
    {
        Bytes b;
        b.u16(0x8000);
        b.u8(0);
        b.u8(0xFF);
        s.Record(0x0293, b.Data);
    }
    for (size_t i = 0; i < parFulles.size(); ++i) {
        Bytes b;
        // Counted from the start of the workbook stream, not of the file.
        b.u32(parOffsets.empty() ? 0 : parOffsets[i]);
        b.u8(0);
        b.u8(0);
        const QString name = parFulles[i].Nom;
        // One byte is enough, as sheet names are cut to 31 characters.
        b.u8(quint8(name.size()));
        b.u8(0x01);
        b.utf16(name);
        s.Record(0x0085, b.Data);
    }
    parStrings.Write(s);
    s.Eof();
    return s.Data;
}

// Besides returning the sheet's records, this adds its texts to parStrings, so the table is
// complete only when all sheets have been through here.
QByteArray sheet(const tLLLlibreEnMemoria::Fulla& parFulla, SharedStrings& parStrings)
{
    BiffStream s;
    s.Bof(0x0010);
    for (const auto& [column, width] : parFulla.Amplades) {
        Bytes b;
        b.u16(quint16(column));
        b.u16(quint16(column));
        // Widths are in 1/256 of a character: 11 becomes 2816. The clamp keeps the value within 16
        // bits.
        b.u16(quint16(std::clamp(width * 256, 0.0, 65535.0)));
        b.u16(parFulla.ColumnesData.count(column) ? kXfDate : kXfCell);
        b.u16(0);
        b.u16(0);
        s.Record(0x007D, b.Data);
    }
    int lastRow = -1;
    int lastColumn = -1;
    for (const auto& [position, value] : parFulla.Celles) {
        lastRow = std::max(lastRow, position.first);
        lastColumn = std::max(lastColumn, position.second);
    }
    {
        Bytes b;
        b.u32(0);
        // One past the last row used; the column below works likewise. A sheet without cells,
        // where both start at -1, gives 0 and 0.
        b.u32(quint32(lastRow + 1));
        b.u16(0);
        b.u16(quint16(lastColumn + 1));
        b.u16(0);
        s.Record(0x0200, b.Data);
    }
    // The map is sorted by row and then column, so the cells come out in that order. The limits of
    // 65536 rows and 256 columns make both positions fit in 16 bits.
    for (const auto& [position, value] : parFulla.Celles) {
        Bytes b;
        b.u16(quint16(position.first));
        b.u16(quint16(position.second));
        if (const auto* text = std::get_if<QString>(&value)) {
            b.u16(kXfCell);
            b.u32(quint32(parStrings.Index(*text)));
            s.Record(0x00FD, b.Data);
        } else if (const auto* number = std::get_if<double>(&value)) {
            b.u16(parFulla.ColumnesData.count(position.second) ? kXfCell : kXfCell);
            b.f64(*number);
            s.Record(0x0203, b.Data);
        } else {
            // A date is stored as a plain number; only its XF makes it show as a date.
            b.u16(kXfDate);
            b.f64(serialExcel(std::get<QDate>(value)));
            s.Record(0x0203, b.Data);
        }
    }
    {
        Bytes b;
        b.u16(0x06B6);
        b.u16(0);
        b.u16(0);
        b.u32(0x40);
        b.u16(0);
        b.u16(0);
        b.u32(0);
        s.Record(0x023E, b.Data);
    }
    s.Eof();
    return s.Data;
}

// A compound document holding the one stream "Workbook".
QByteArray compoundFile(QByteArray parWorkbook)
{
    // Streams below 4096 bytes would go to the mini stream: pad to a whole number of sectors.
    const qsizetype size = std::max<qsizetype>(4096, (parWorkbook.size() + 511) / 512 * 512);
    // 5000 bytes grow to 5120, which is ten sectors; 100 bytes grow to 4096, which is eight.
    parWorkbook.append(QByteArray(size - parWorkbook.size(), '\0'));
    const quint32 workbookSectors = quint32(size / 512);
    quint32 fatSectors = 1;
    quint32 difatSectors = 0;
    // The table also has to cover its own sectors, so the count is repeated until it settles. A
    // table sector holds 128 entries; the header locates 109 table sectors and each DIFAT sector
    // 127 more. With 127 workbook sectors, 127 + 1 + 1 = 129 needs 2 table sectors, and the next
    // pass, with 130, still needs 2.
    for (;;) {
        const quint32 total = workbookSectors + 1 + fatSectors + difatSectors;
        const quint32 neededFat = (total + 127) / 128;
        const quint32 neededDifat = neededFat > 109 ? (neededFat - 109 + 126) / 127 : 0;
        if (neededFat == fatSectors && neededDifat == difatSectors)
            break;
        fatSectors = neededFat;
        difatSectors = neededDifat;
    }
    // Sectors follow in the order workbook, directory, table, DIFAT, and the output at the end
    // must keep to it.
    const quint32 directorySector = workbookSectors;
    const quint32 firstFat = directorySector + 1;
    const quint32 firstDifat = firstFat + fatSectors;

    std::vector<quint32> fat(fatSectors * 128, kFreeSect);
    for (quint32 i = 0; i < workbookSectors; ++i)
        fat[i] = i + 1 == workbookSectors ? kEndOfChain : i + 1;
    fat[directorySector] = kEndOfChain;
    for (quint32 i = 0; i < fatSectors; ++i)
        fat[firstFat + i] = kFatSect;
    for (quint32 i = 0; i < difatSectors; ++i)
        fat[firstDifat + i] = kDifSect;

    // The header must fill exactly 512 bytes, as sector 0 follows at once: 76 bytes of fields and
    // 109 * 4 = 436 of table positions.
    Bytes header;
    header.Data += QByteArray::fromHex("D0CF11E0A1B11AE1");
    header.Data += QByteArray(16, '\0');
    header.u16(0x003E);
    header.u16(0x0003);
    header.u16(0xFFFE);
    header.u16(9);
    header.u16(6);
    header.Data += QByteArray(6, '\0');
    header.u32(0);
    header.u32(fatSectors);
    header.u32(directorySector);
    header.u32(0);
    header.u32(4096);
    header.u32(kEndOfChain);
    header.u32(0);
    header.u32(difatSectors ? firstDifat : kEndOfChain);
    header.u32(difatSectors);
    for (quint32 i = 0; i < 109; ++i)
        header.u32(i < fatSectors ? firstFat + i : kFreeSect);

    Bytes directory;
    // An entry takes 128 bytes, so the four below fill one sector. The name's length is in bytes
    // and includes a closing zero: "Workbook" gives (8 + 1) * 2 = 18.
    auto entry = [&](const QString& name, quint8 type, quint32 child, quint32 start, quint32 length) {
        Bytes e;
        e.utf16(name);
        e.Data.append(QByteArray(64 - e.Data.size(), '\0'));
        e.u16(name.isEmpty() ? 0 : quint16((name.size() + 1) * 2));
        e.u8(type);
        e.u8(1);
        e.u32(kFreeSect);
        e.u32(kFreeSect);
        e.u32(child);
        e.Data += QByteArray(16 + 4 + 16, '\0');
        e.u32(start);
        e.u32(length);
        e.u32(0);
        directory.Data += e.Data;
    };
    // The child is given by its position in this list, so the Workbook entry has to come second,
    // as number 1.
    entry(QStringLiteral("Root Entry"), 5, 1, kEndOfChain, 0);
    entry(QStringLiteral("Workbook"), 2, kFreeSect, 0, quint32(size));
    entry(QString(), 0, kFreeSect, 0, 0);
    entry(QString(), 0, kFreeSect, 0, 0);

    Bytes out;
    out.Data = header.Data;
    out.Data += parWorkbook;
    out.Data += directory.Data;
    for (quint32 value : fat)
        out.u32(value);
    for (quint32 d = 0; d < difatSectors; ++d) {
        // After 127 positions comes the link to the next DIFAT sector. The second sector (d = 1)
        // starts at table sector 109 + 127 = 236.
        for (quint32 i = 0; i < 127; ++i) {
            const quint32 index = 109 + d * 127 + i;
            out.u32(index < fatSectors ? firstFat + index : kFreeSect);
        }
        out.u32(d + 1 < difatSectors ? firstDifat + d + 1 : kEndOfChain);
    }
    return out.Data;
}

class LlibreXLS97 final : public tLLLlibreEnMemoria {
public:
    explicit LlibreXLS97(const QString& parPrimeraFulla) : tLLLlibreEnMemoria(parPrimeraFulla, 65536, 256) {}

    void Desa(QIODevice& parDesti) override
    {
        // The sheets are built before the globals because building them fills the string table
        // that the globals contain. The table is local, so saving again starts afresh.
        SharedStrings strings;
        std::vector<QByteArray> sheets;
        for (const Fulla& fulla : Fulles())
            sheets.push_back(sheet(fulla, strings));
        // The globals hold each sheet's offset; their own size does not depend on it.
        const QByteArray sized = globals(Fulles(), {}, strings);
        std::vector<quint32> offsets;
        // The first sheet starts right after the globals. If these take 1000 bytes and the first
        // sheet 300, the offsets are 1000 and 1300.
        quint32 offset = quint32(sized.size());
        for (const QByteArray& data : sheets) {
            offsets.push_back(offset);
            offset += quint32(data.size());
        }
        QByteArray workbook = globals(Fulles(), offsets, strings);
        for (const QByteArray& data : sheets)
            workbook += data;
        const QByteArray file = compoundFile(workbook);
        if (parDesti.write(file) != file.size())
            throw ELLError(QStringLiteral("No se puede escribir el libro de cálculo: ") + parDesti.errorString());
    }
};

}  // namespace

std::unique_ptr<tLLLlibreCalcul> CreaLlibreXLS97(const QString& parPrimeraFulla)
{
    return std::make_unique<LlibreXLS97>(parPrimeraFulla);
}
