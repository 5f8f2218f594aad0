// Turns the language-text files of one library (one file, or the fragments of its folder, one
// per topic) into the C++ source of its text library.
//
//   TextTable <output.cpp> <texts.txt>...
//
// A file holds one entry a line: the text number, a tab, the text (UTF-8, with "|" and the
// hint where there is one). A text breaks its lines with "\r" (carriage return) and "\n" (line
// feed); "\\" is one backslash, and a backslash before anything else stays as it is. Empty
// lines and lines starting with "#" are skipped. A number given twice (in one file or in two
// fragments), a text longer than the loader reads, or a byte sequence that is not UTF-8 stops
// the build with the file name and line.

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <map>
#include <sstream>
#include <string>

namespace {

// What the loader reads of one entry; anything longer would be cut without notice.
constexpr long kMaxTextLength = 999;
constexpr long long kMaxNumber = 2147483647;

struct Failure {
    std::string message;
};

// Length in UTF-16 units (what the loader counts), or a Failure for invalid UTF-8.
long utf16Length(const std::string& text)
{
    long length = 0;
    for (std::size_t i = 0; i < text.size();) {
        const auto lead = static_cast<unsigned char>(text[i]);
        int extra = 0;
        unsigned codePoint = 0;
        if (lead < 0x80) {
            codePoint = lead;
        } else if ((lead & 0xE0) == 0xC0) {
            extra = 1;
            codePoint = lead & 0x1F;
        } else if ((lead & 0xF0) == 0xE0) {
            extra = 2;
            codePoint = lead & 0x0F;
        } else if ((lead & 0xF8) == 0xF0) {
            extra = 3;
            codePoint = lead & 0x07;
        } else {
            throw Failure{"the text is not UTF-8"};
        }
        if (i + extra >= text.size() && extra > 0)
            throw Failure{"the text is not UTF-8"};
        for (int k = 1; k <= extra; ++k) {
            const auto next = static_cast<unsigned char>(text[i + k]);
            if ((next & 0xC0) != 0x80)
                throw Failure{"the text is not UTF-8"};
            codePoint = (codePoint << 6) | (next & 0x3F);
        }
        static constexpr unsigned kSmallest[] = {0, 0x80, 0x800, 0x10000};
        if (codePoint < kSmallest[extra] || codePoint > 0x10FFFF
            || (codePoint >= 0xD800 && codePoint <= 0xDFFF))
            throw Failure{"the text is not UTF-8"};
        length += codePoint >= 0x10000 ? 2 : 1;
        i += extra + 1;
    }
    return length;
}

// The text with its line-break escapes turned into the characters they stand for.
std::string unescaped(const std::string& text)
{
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char next = i + 1 < text.size() ? text[i + 1] : '\0';
        if (text[i] == '\\' && (next == 'r' || next == 'n' || next == '\\')) {
            out += next == 'r' ? '\r' : next == 'n' ? '\n' : '\\';
            ++i;
        } else {
            out += text[i];
        }
    }
    return out;
}

int parseNumber(const std::string& field)
{
    if (field.empty() || field.size() > 10
        || !std::all_of(field.begin(), field.end(), [](char c) { return c >= '0' && c <= '9'; }))
        throw Failure{"the line does not start with a text number and a tab"};
    const long long number = std::stoll(field);
    if (number < 1 || number > kMaxNumber)
        throw Failure{"text numbers go from 1 to 2147483647"};
    return static_cast<int>(number);
}

struct Entry {
    std::string text;
    std::string origin;  // file:line, to name both places of a number given twice
};

void readEntries(const std::string& path, std::map<int, Entry>& entries)
{
    std::ifstream in(path, std::ios::binary);
    if (!in)
        throw Failure{path + ": cannot be read"};
    std::string line;
    int lineNumber = 0;
    while (std::getline(in, line)) {
        ++lineNumber;
        try {
            if (!line.empty() && line.back() == '\r')
                line.pop_back();
            if (lineNumber == 1 && line.rfind("\xEF\xBB\xBF", 0) == 0)
                line.erase(0, 3);
            if (line.empty() || line[0] == '#')
                continue;
            const std::size_t tab = line.find('\t');
            if (tab == std::string::npos)
                throw Failure{"the line does not start with a text number and a tab"};
            const int number = parseNumber(line.substr(0, tab));
            std::string text = unescaped(line.substr(tab + 1));
            if (utf16Length(text) > kMaxTextLength)
                throw Failure{"the text is longer than 999 characters"};
            const std::string origin = path + ":" + std::to_string(lineNumber);
            const auto [at, added] = entries.emplace(number, Entry{std::move(text), origin});
            if (!added)
                throw Failure{"text " + std::to_string(number) + " is given twice (also at " + at->second.origin + ")"};
        } catch (const Failure& failure) {
            throw Failure{path + ":" + std::to_string(lineNumber) + ": " + failure.message};
        }
    }
}

// Every byte outside plain printable ASCII becomes a three-digit octal escape, which cannot
// run into the character after it.
std::string cLiteral(const std::string& text)
{
    std::string out = "\"";
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte >= 0x20 && byte < 0x7F && c != '"' && c != '\\' && c != '?') {
            out += c;
        } else {
            char escaped[5];
            std::snprintf(escaped, sizeof escaped, "\\%03o", byte);
            out += escaped;
        }
    }
    return out + "\"";
}

std::string librarySource(const std::map<int, Entry>& entries, const std::string& origin)
{
    std::ostringstream out;
    out << "// Generated from " << origin << "; edit that file, not this one.\n"
        << "#include <cstddef>\n\n"
        << "namespace {\n\n"
        << "struct Entry {\n    int number;\n    const char* text;\n};\n\n"
        << "// Sorted by number; the last row only keeps the array from being empty.\n"
        << "const Entry kEntries[] = {\n";
    for (const auto& [number, entry] : entries)
        out << "    {" << number << ", " << cLiteral(entry.text) << "},\n";
    out << "    {0, nullptr},\n};\n"
        << "constexpr std::size_t kCount = " << entries.size() << ";\n\n"
        << "}  // namespace\n\n"
        << "// The UTF-8 text of entry `number`, or null when the library has none.\n"
        << "extern \"C\" __attribute__((visibility(\"default\"))) const char* TaxoraText(int number)\n"
        << "{\n"
        << "    std::size_t low = 0;\n"
        << "    std::size_t high = kCount;\n"
        << "    while (low < high) {\n"
        << "        const std::size_t middle = low + (high - low) / 2;\n"
        << "        if (kEntries[middle].number < number)\n"
        << "            low = middle + 1;\n"
        << "        else\n"
        << "            high = middle;\n"
        << "    }\n"
        << "    return low < kCount && kEntries[low].number == number ? kEntries[low].text : nullptr;\n"
        << "}\n";
    return out.str();
}

// Rewrites the output only when it changes, so an untouched text file rebuilds nothing.
void writeIfChanged(const std::string& path, const std::string& content)
{
    {
        std::ifstream old(path, std::ios::binary);
        if (old) {
            std::ostringstream current;
            current << old.rdbuf();
            if (current.str() == content)
                return;
        }
    }
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << content;
    if (!out)
        throw Failure{path + ": cannot be written"};
}

std::string baseName(const std::string& path)
{
    const std::size_t slash = path.find_last_of('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

// "TXLANG01/general.txt": the fragment with its library folder.
std::string shortOrigin(const std::string& path)
{
    const std::size_t slash = path.find_last_of('/');
    if (slash == std::string::npos || slash == 0)
        return path;
    const std::size_t before = path.find_last_of('/', slash - 1);
    return before == std::string::npos ? path : path.substr(before + 1);
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc < 3) {
        std::cerr << "usage: TextTable <output.cpp> <texts.txt>...\n";
        return 2;
    }
    try {
        std::map<int, Entry> entries;
        std::string origins;
        for (int i = 2; i < argc; ++i) {
            readEntries(argv[i], entries);
            origins += (origins.empty() ? "" : ", ") + (argc > 3 ? shortOrigin(argv[i]) : baseName(argv[i]));
        }
        writeIfChanged(argv[1], librarySource(entries, origins));
    } catch (const Failure& failure) {
        std::cerr << failure.message << '\n';
        return 1;
    }
    return 0;
}
