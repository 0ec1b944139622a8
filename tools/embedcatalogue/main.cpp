// Turns the catalogue row files into C++ data of the core, and refuses a file that breaks the
// row marking or a row that is not a row of its catalogue (the rules are in rowrules.cpp).
//
// A row file: lines starting with '#' are comments, blank lines are skipped.
//   [arm 3]            starts arm 3; its rows follow, one a line, in list order
//   [arm 2] also 39    arm 2 also holds rows of 39 characters besides its catalogue's usual length
//   [arm 5] = arm 4    arm 5 lists arm 4's rows, held once
//   [arm 1] = trw arm 1   arm 1 lists arm 1 of the maker trw in the same catalogue, held once there
//   " 194/214 ... H "  a row, between double quotes so that leading and trailing blanks survive
//
// Usage: embedcatalogue OUTPUT.cpp FOLDER/MAKER.txt ...   (FOLDER names the catalogue)
#include "rowrules.h"

#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {

struct Arm {
    int number = 0;
    int sameAs = 0;          // another arm whose rows this arm lists
    std::string sameMaker;   // that arm's maker, when it is another maker's arm
    std::string where;       // the arm's header line, for refusals found once every file is read
    std::set<std::size_t> alsoLengths;
    std::vector<std::string> rows;
};

struct RowFile {
    std::string kind, maker;
    std::vector<Arm> arms;
};

[[noreturn]] void refuse(const std::string& where, const std::string& why)
{
    std::fprintf(stderr, "%s: %s\n", where.c_str(), why.c_str());
    std::exit(1);
}

const Arm* armNumbered(const RowFile& file, int number)
{
    for (const Arm& arm : file.arms)
        if (arm.number == number)
            return &arm;
    return nullptr;
}

void readHeader(RowFile& file, const std::string& line, const std::string& where)
{
    std::istringstream words(line.substr(1));
    std::string armWord, rest;
    Arm arm;
    arm.where = where;
    char close = 0;
    if (!(words >> armWord >> arm.number >> close) || armWord != "arm" || close != ']' || arm.number < 1)
        refuse(where, "a section starts \"[arm N]\"");
    if (armNumbered(file, arm.number))
        refuse(where, "arm " + std::to_string(arm.number) + " stands twice");
    std::string word;
    while (words >> word) {
        if (word == "=") {
            std::string armAgain;
            if (words >> armAgain && armAgain != "arm") {
                arm.sameMaker = armAgain;
                words >> armAgain;
            }
            if (armAgain != "arm" || !(words >> arm.sameAs))
                refuse(where, "\"= arm N\" or \"= MAKER arm N\" names the arm whose rows this one lists");
            const Arm* named = armNumbered(file, arm.sameAs);
            if (arm.sameMaker.empty() && (!named || named->sameAs))
                refuse(where, "\"= arm N\" names an arm with rows of its own, above");
        } else if (word == "also") {
            std::size_t length = 0;
            if (!(words >> length))
                refuse(where, "\"also N\" names a row length");
            arm.alsoLengths.insert(length);
        } else {
            refuse(where, "\"" + word + "\" is not understood in a section header");
        }
    }
    file.arms.push_back(arm);
}

RowFile readRowFile(const std::filesystem::path& path)
{
    RowFile file;
    file.kind = path.parent_path().filename().string();
    file.maker = path.stem().string();
    if (!usualLength(file.kind))
        refuse(path.string(), "\"" + file.kind + "\" is not a catalogue folder");
    std::ifstream in(path, std::ios::binary);
    if (!in)
        refuse(path.string(), "cannot be read");
    std::string line;
    for (int number = 1; std::getline(in, line); ++number) {
        const std::string where = path.string() + ":" + std::to_string(number);
        if (!line.empty() && line.back() == '\r')
            refuse(where, "row files end their lines with LF alone");
        if (line.empty() || line[0] == '#')
            continue;
        if (line[0] == '[') {
            readHeader(file, line, where);
            continue;
        }
        if (line.size() < 2 || line.front() != '"' || line.back() != '"')
            refuse(where, "a row stands between double quotes, nothing before or after them");
        const std::string row = line.substr(1, line.size() - 2);
        if (row.find('"') != std::string::npos || row.find('\t') != std::string::npos)
            refuse(where, "a row holds no double quote and no tab");
        if (file.arms.empty())
            refuse(where, "a row stands before the first \"[arm N]\"");
        Arm& arm = file.arms.back();
        if (arm.sameAs)
            refuse(where, "an arm that lists another arm's rows has none of its own");
        if (const std::string fault = rowFault(file.kind, arm.alsoLengths, row); !fault.empty())
            refuse(where, fault);
        arm.rows.push_back(row);
    }
    for (const Arm& arm : file.arms)
        if (!arm.sameAs && arm.rows.empty())
            refuse(path.string(), "arm " + std::to_string(arm.number) + " has no rows");
    return file;
}

std::string literal(const std::string& text)
{
    std::string out = "std::string_view(\"";
    for (char c : text)
        out += (c == '\\') ? std::string("\\\\") : std::string(1, c);
    return out + "\", " + std::to_string(text.size()) + ")";
}

std::string identifier(const RowFile& file, const std::string& what)
{
    std::string name = file.kind + "_" + file.maker + "_" + what;
    for (char& c : name)
        if (!std::isalnum(static_cast<unsigned char>(c)))
            c = '_';
    return name;
}

const RowFile* fileOf(const std::vector<RowFile>& files, const std::string& kind, const std::string& maker)
{
    for (const RowFile& file : files)
        if (file.kind == kind && file.maker == maker)
            return &file;
    return nullptr;
}

// Another maker's arm that an arm names must be in a file of the same catalogue, with rows of its own.
void checkOtherMakersArms(const std::vector<RowFile>& files)
{
    for (const RowFile& file : files)
        for (const Arm& arm : file.arms) {
            if (arm.sameMaker.empty())
                continue;
            const RowFile* other = fileOf(files, file.kind, arm.sameMaker);
            const Arm* named = other ? armNumbered(*other, arm.sameAs) : nullptr;
            if (!named || named->sameAs)
                refuse(arm.where, "\"= " + arm.sameMaker + " arm " + std::to_string(arm.sameAs) +
                                      "\" names no arm with rows of its own in " + file.kind + "/" + arm.sameMaker + ".txt");
        }
}

void writeRows(std::ostream& out, const RowFile& file)
{
    for (const Arm& arm : file.arms) {
        if (arm.sameAs)
            continue;
        out << "constexpr std::string_view " << identifier(file, "arm" + std::to_string(arm.number)) << "[] = {\n";
        for (const std::string& row : arm.rows)
            out << "    " << literal(row) << ",\n";
        out << "};\n";
    }
}

// Written after every file's rows, so an arm may name the rows of a maker whose file comes later.
void writeArms(std::ostream& out, const RowFile& file, const std::vector<RowFile>& files)
{
    out << "constexpr CatalogueArm " << identifier(file, "arms") << "[] = {\n";
    for (const Arm& arm : file.arms) {
        const RowFile& owner = arm.sameMaker.empty() ? file : *fileOf(files, file.kind, arm.sameMaker);
        out << "    {" << arm.number << ", "
            << identifier(owner, "arm" + std::to_string(arm.sameAs ? arm.sameAs : arm.number)) << "},\n";
    }
    out << "};\n";
    out << "constexpr Catalogue " << identifier(file, "catalogue") << "{" << identifier(file, "arms") << "};\n\n";
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc < 2) {
        std::fprintf(stderr, "usage: embedcatalogue OUTPUT.cpp FOLDER/MAKER.txt ...\n");
        return 2;
    }
    std::vector<RowFile> files;
    for (int i = 2; i < argc; ++i)
        files.push_back(readRowFile(argv[i]));
    checkOtherMakersArms(files);

    std::ostringstream out;
    out << "// Made at build time from resources/catalogues/: do not edit.\n"
        << "#include \"common/core/catalogue.h\"\n\nnamespace {\n\n";
    for (const RowFile& file : files)
        writeRows(out, file);
    for (const RowFile& file : files)
        writeArms(out, file, files);
    out << "}  // namespace\n\n"
        << "const Catalogue* findCatalogue(std::string_view kind, std::string_view maker)\n{\n";
    for (const RowFile& file : files)
        out << "    if (kind == \"" << file.kind << "\" && maker == \"" << file.maker << "\")\n"
            << "        return &" << identifier(file, "catalogue") << ";\n";
    out << "    return nullptr;\n}\n";

    std::ofstream file(argv[1], std::ios::binary);
    file << out.str();
    if (!file.flush())
        refuse(argv[1], "cannot be written");
    return 0;
}
