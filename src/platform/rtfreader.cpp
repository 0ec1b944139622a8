/*
 * Parses RTF bytes into a QTextDocument in one forward pass. next() splits the input into tokens:
 * braces, control words with optional numeric parameters, control symbols and text bytes. run()
 * hands each token to a handler, and the handlers keep a stack of group states. Each '{' copies
 * the current state, so formatting set inside a group is undone at its '}'. Text collects in
 * pending and is written in one insertText call before any state change. Font and colour table
 * groups fill the fonts map and colours list instead of the document.
 */
#include "platform/rtfreader.h"

#include <QColor>
#include <QFont>
#include <QString>
#include <QTextBlock>
#include <QTextBlockFormat>
#include <QTextCharFormat>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextOption>

#include <algorithm>
#include <map>
#include <optional>
#include <vector>

namespace {

// Windows-1252 bytes 0x80-0x9F; every other byte is the same character as in Latin-1.
constexpr char16_t windows1252High[32] = {
    0x20AC, 0xFFFD, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0xFFFD, 0x017D, 0xFFFD,
    0xFFFD, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0xFFFD, 0x017E, 0x0178};

// Only bytes 0x80 to 0x9F go through the table, at index byte - 0x80; any other byte becomes the
// code point with the same number.
QChar fromWindows1252(unsigned char byte) {
    return byte >= 0x80 && byte < 0xA0 ? QChar(windows1252High[byte - 0x80]) : QChar(byte);
}

// Twips (1/1440 in.) to document pixels at 96 dpi.
double twipsToPixels(int twips) { return twips / 15.0; }

// Sizes and spacings are held to what a page can show (8.5 by 11 in.), so that a damaged file
// cannot set the layout a task of minutes or a height beyond any number.
constexpr int pageWidthTwips = 12240, pageHeightTwips = 15840;
// A half point is 10 twips, so the page height is 1584 half points, the cap for \fs.
constexpr int pageHeightHalfPoints = pageHeightTwips / 10;
// Indents may be negative (a hanging first line), so both sides are clamped; for example 20000
// becomes 12240.
int indentOnPage(int twips) { return std::clamp(twips, -pageWidthTwips, pageWidthTwips); }
int spacingOnPage(int twips) { return std::clamp(twips, 0, pageHeightTwips); }

// A control word is made of ASCII letters, whatever letters the desktop's language knows.
bool isWordLetter(unsigned char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }

// Destinations whose text is never shown.
const QList<QByteArray> skippedDestinations = {"pict", "stylesheet", "info", "header", "headerl", "headerr",
                                               "headerf", "footer", "footerl", "footerr", "footerf"};

// Where a group's text goes: into the document, into a font or colour table entry, or nowhere.
enum class Destination { Text, FontTable, ColourTable, Skipped };

struct CharacterState {
    bool bold = false, italic = false, underline = false;
    int font = -1;  // -1: the document's default font
    // Font size in half points: 24 is 12 pt.
    int halfPoints = 24;
    int colour = 0;  // index into the colour table; entry 0 is normally "automatic"
};

struct ParagraphState {
    Qt::Alignment alignment = Qt::AlignLeft;
    int leftIndent = 0, firstIndent = 0, spaceBefore = 0, spaceAfter = 0;  // twips
};

// Everything a '{' saves and the matching '}' restores. The destination is included, so a skipped
// destination ends with its group.
struct GroupState {
    Destination destination = Destination::Text;
    CharacterState character;
    ParagraphState paragraph;
    int unicodeSkip = 1;  // \ucN: characters that stand in for each \uN
};

struct FontEntry {
    QString name;
    QFont::StyleHint hint = QFont::AnyStyle;
};

// One unit from next(). word and the parameter are set only for Word, and byte for Symbol and
// Byte; End means the input has run out.
struct Token {
    enum Kind { Open, Close, Word, Symbol, Byte, End };
    explicit Token(Kind kind, unsigned char byte = 0) : kind(kind), byte(byte) {}
    Kind kind;
    QByteArray word;
    bool hasParameter = false;
    int parameter = 0;
    unsigned char byte = 0;  // Symbol: the symbol; Byte: the text byte (also from \'hh)
};

class Reader {
public:
    // The cursor starts at the document's start, which is empty because readRichText clears the
    // document first.
    Reader(QTextDocument& document, const QByteArray& rtf) : in(rtf), cursor(&document) {}
    void run();

private:
    Token next();
    int readParameter(bool& has);
    void openGroup();
    bool closeGroup();  // true when the outermost group has ended
    void controlWord(const Token& token);
    void controlSymbol(unsigned char symbol);
    void text(QChar character);
    void flush();
    void endParagraph();
    void finish();
    QTextCharFormat charFormat() const;
    QTextBlockFormat blockFormat() const;
    // The innermost open group. groups is never empty, because closeGroup never pops the bottom
    // entry.
    GroupState& state() { return groups.back(); }

    // A reference to the caller's bytes, so the Reader must not outlive them.
    const QByteArray& in;
    qsizetype pos = 0;
    QTextCursor cursor;
    QString pending;  // text waiting to be written in the current character format
    std::vector<GroupState> groups{GroupState{}};  // the bottom entry is outside every group
    int unicodeSkipLeft = 0;

    // Font table keyed by the number from \fN; charFormat looks fonts up here each time it runs.
    std::map<int, FontEntry> fonts;
    int defaultFont = 0;
    int tableFont = 0;
    // The font entry being read, stored under tableFont when its ';' arrives.
    FontEntry tableEntry;
    // Colour table in order of appearance. An entry with none of \red, \green or \blue is empty
    // and leaves the text colour unset.
    std::vector<std::optional<QColor>> colours;
    int red = 0, green = 0, blue = 0;
    bool colourGiven = false;
};

// Reads an optional '-' and digits after a control word. The magnitude is capped at 2^31 while
// reading, so a long digit run cannot overflow. It is then clamped to ±2147483647; for example
// \fs99999999999 gives 2147483647.
int Reader::readParameter(bool& has) {
    const bool negative = pos < in.size() && in[pos] == '-';
    if (negative) ++pos;
    long long value = 0;
    has = false;
    while (pos < in.size() && in[pos] >= '0' && in[pos] <= '9') {
        value = std::min(value * 10 + (in[pos] - '0'), 1LL << 31);
        has = true;
        ++pos;
    }
    if (negative && !has) --pos;  // a lone '-' is text, not a sign
    value = std::clamp(negative ? -value : value, -2147483647LL, 2147483647LL);
    return static_cast<int>(value);
}

// Line breaks are dropped. A backslash followed by a non-letter makes a control symbol, except
// \'hh, which becomes a Byte token with that hex value. If the two characters are not hex, a
// Symbol '\'' is returned, and controlSymbol ignores it.
Token Reader::next() {
    while (pos < in.size()) {
        const unsigned char c = static_cast<unsigned char>(in[pos++]);
        if (c == '\r' || c == '\n') continue;
        if (c == '{') return Token(Token::Open);
        if (c == '}') return Token(Token::Close);
        if (c != '\\') return Token(Token::Byte, c);
        // A backslash as the last byte ends reading.
        if (pos >= in.size()) return Token(Token::End);
        const unsigned char s = static_cast<unsigned char>(in[pos]);
        if (!isWordLetter(s)) {
            ++pos;
            if (s == '\'') {
                bool ok = false;
                const int value = in.mid(pos, 2).toInt(&ok, 16);
                // Moves past the two characters even when they are not hex, but never past the
                // end.
                pos = std::min(pos + 2, in.size());
                if (ok) return Token(Token::Byte, static_cast<unsigned char>(value));
            }
            return Token(Token::Symbol, s);
        }
        Token token(Token::Word);
        // A control word keeps at most 32 letters; any letters after them come back from later
        // calls as text bytes.
        while (pos < in.size() && isWordLetter(static_cast<unsigned char>(in[pos])) && token.word.size() < 32)
            token.word += in[pos++];
        token.parameter = readParameter(token.hasParameter);
        if (pos < in.size() && in[pos] == ' ') ++pos;  // the blank ends the word and is not text
        if (token.word == "bin" && token.parameter > 0)  // raw binary data: never text
            pos = std::min(pos + token.parameter, in.size());
        return token;
    }
    return Token(Token::End);
}

// Runs until the brace that closes the outermost group, or until the input ends; either way
// finish() tidies the last paragraph.
void Reader::run() {
    for (Token token = next(); token.kind != Token::End; token = next()) {
        // After \uN the next characters are the stand-in for readers without Unicode.
        if (unicodeSkipLeft > 0 && token.kind != Token::Open && token.kind != Token::Close) {
            --unicodeSkipLeft;
            continue;
        }
        unicodeSkipLeft = 0;
        switch (token.kind) {
        case Token::Open: openGroup(); break;
        case Token::Close:
            // Once the outermost group closes, reading ends and anything after it is ignored.
            if (closeGroup()) return finish();
            break;
        case Token::Word: controlWord(token); break;
        case Token::Symbol: controlSymbol(token.byte); break;
        case Token::Byte: text(fromWindows1252(token.byte)); break;
        case Token::End: break;
        }
    }
    finish();  // the file ended inside a group
}

void Reader::openGroup() {
    // Pending text belongs to the format of the group being left, so it is written before the
    // copy.
    flush();
    groups.push_back(groups.back());
}

bool Reader::closeGroup() {
    if (groups.size() == 1) return false;  // an unmatched brace
    // Pending text is written in the inner group's format before that format is popped.
    flush();
    // A font entry whose group ends without a closing ';' is still stored, by feeding the ';'
    // here; for example {\f0\fswiss Arial} stores Arial under 0.
    if (state().destination == Destination::FontTable && !tableEntry.name.isEmpty()) text(';');
    groups.pop_back();
    // True only when just the bottom entry is left, that is, when the group opened by '{\rtf' has
    // closed.
    return groups.size() == 1;
}

void Reader::controlWord(const Token& token) {
    // Nearly every word can change the format, so earlier text is written first in the format it
    // was typed in.
    flush();
    const QByteArray& w = token.word;
    const int n = token.parameter;
    GroupState& g = state();
    if (w == "fonttbl") { g.destination = Destination::FontTable; return; }
    if (w == "colortbl") { g.destination = Destination::ColourTable; return; }
    // These words set only the current group's destination, so every later word and character in
    // that group is dropped.
    if (skippedDestinations.contains(w)) {
        g.destination = Destination::Skipped;
        return;
    }
    switch (g.destination) {
    case Destination::Skipped: return;
    case Destination::FontTable:
        // Inside the table, \fN chooses the number the next entry is stored under, not the font of
        // the text.
        if (w == "f") tableFont = n;
        else if (w == "froman") tableEntry.hint = QFont::Serif;
        else if (w == "fswiss") tableEntry.hint = QFont::SansSerif;
        else if (w == "fmodern") tableEntry.hint = QFont::TypeWriter;
        else if (w == "fscript") tableEntry.hint = QFont::Cursive;
        else if (w == "fdecor") tableEntry.hint = QFont::Decorative;
        else if (w == "fnil") tableEntry.hint = QFont::AnyStyle;
        return;
    case Destination::ColourTable:
        if (w == "red") red = n;
        else if (w == "green") green = n;
        else if (w == "blue") blue = n;
        else return;
        // colourGiven is set only by these three words, so an entry of just ';' stays empty.
        colourGiven = true;
        return;
    case Destination::Text: break;
    }

    CharacterState& c = g.character;
    ParagraphState& p = g.paragraph;
    // A toggle with no parameter or a nonzero one turns on; \b0 turns off.
    const bool on = !token.hasParameter || n != 0;
    if (w == "par") endParagraph();
    else if (w == "line") text(QChar::LineSeparator);
    else if (w == "tab") text('\t');
    else if (w == "bullet") text(QChar(0x2022));
    else if (w == "lquote") text(QChar(0x2018));
    else if (w == "rquote") text(QChar(0x2019));
    else if (w == "ldblquote") text(QChar(0x201C));
    else if (w == "rdblquote") text(QChar(0x201D));
    else if (w == "endash") text(QChar(0x2013));
    else if (w == "emdash") text(QChar(0x2014));
    else if (w == "u" && token.hasParameter) {
        // The parameter is signed 16-bit: a negative value counts from 65536, so -4 gives 65532.
        text(QChar(static_cast<char16_t>(n < 0 ? n + 65536 : n)));
        unicodeSkipLeft = g.unicodeSkip;
    } else if (w == "uc") g.unicodeSkip = std::max(0, n);
    else if (w == "b") c.bold = on;
    else if (w == "i") c.italic = on;
    else if (w == "ul") c.underline = on;
    else if (w == "ulnone") c.underline = false;
    else if (w == "fs" && n > 0) c.halfPoints = std::min(n, pageHeightHalfPoints);
    else if (w == "f") c.font = n;
    else if (w == "deff") defaultFont = n;
    else if (w == "cf") c.colour = n;
    else if (w == "plain") c = CharacterState{};
    else if (w == "pard") p = ParagraphState{};
    else if (w == "ql") p.alignment = Qt::AlignLeft;
    else if (w == "qc") p.alignment = Qt::AlignHCenter;
    else if (w == "qr") p.alignment = Qt::AlignRight;
    else if (w == "qj") p.alignment = Qt::AlignJustify;
    else if (w == "li") p.leftIndent = indentOnPage(n);
    else if (w == "fi") p.firstIndent = indentOnPage(n);
    else if (w == "sb") p.spaceBefore = spacingOnPage(n);
    else if (w == "sa") p.spaceAfter = spacingOnPage(n);
}

void Reader::controlSymbol(unsigned char symbol) {
    switch (symbol) {
    // The group becomes skipped, so all of its text and words are dropped up to its '}'.
    case '*': flush(); state().destination = Destination::Skipped; break;
    case '\\': case '{': case '}': text(QChar(symbol)); break;
    // \~ gives a no-break space and \_ a non-breaking hyphen.
    case '~': text(QChar(0x00A0)); break;
    case '_': text(QChar(0x2011)); break;
    default: break;  // optional hyphens and the rest show nothing
    }
}

// Where the character goes depends on the group's destination. In the font table it adds to the
// font name until ';' stores the entry. In the colour table only ';' counts, closing an entry.
void Reader::text(QChar character) {
    switch (state().destination) {
    case Destination::Text: pending += character; break;
    case Destination::FontTable:
        if (character == ';') {
            tableEntry.name = tableEntry.name.trimmed();
            fonts[tableFont] = tableEntry;
            tableEntry = FontEntry{};
        } else {
            tableEntry.name += character;
        }
        break;
    case Destination::ColourTable:
        if (character == ';') {
            // Components are clamped to 0 to 255, so "\red300;" gives a red of 255.
            colours.push_back(colourGiven ? std::optional<QColor>(QColor(std::clamp(red, 0, 255),
                                                                         std::clamp(green, 0, 255),
                                                                         std::clamp(blue, 0, 255)))
                                          : std::nullopt);
            // Reset so the next entry starts at zero and as not given.
            red = green = blue = 0;
            colourGiven = false;
        }
        break;
    case Destination::Skipped: break;
    }
}

// Writes pending text in the current group's format. Calling it before every state change keeps
// earlier text in its earlier format.
void Reader::flush() {
    if (pending.isEmpty()) return;
    cursor.insertText(pending, charFormat());
    pending.clear();
}

void Reader::endParagraph() {
    flush();
    // The finished paragraph takes the paragraph format in force at its \par.
    cursor.setBlockFormat(blockFormat());
    if (cursor.block().length() <= 1) cursor.setBlockCharFormat(charFormat());  // sets an empty line's height
    // The new block starts with the current formats. A later change reaches it at its own \par, or
    // at finish() for the last paragraph.
    cursor.insertBlock(blockFormat(), charFormat());
}

void Reader::finish() {
    flush();
    // The paragraph mark that ends the last paragraph leaves an empty block behind: drop it.
    if (cursor.block().length() <= 1 && cursor.block().previous().isValid()) cursor.deletePreviousChar();
    else cursor.setBlockFormat(blockFormat());
}

// Built fresh from the top group's state, where font -1 means the \deff font. A font number
// missing from the table leaves family and hint unset. A colour index outside the table, or an
// empty entry, leaves the foreground unset; for example \cf0 with an empty first entry keeps the
// widget's text colour.
QTextCharFormat Reader::charFormat() const {
    const CharacterState& c = groups.back().character;
    QTextCharFormat format;
    format.setFontWeight(c.bold ? QFont::Bold : QFont::Normal);
    format.setFontItalic(c.italic);
    format.setFontUnderline(c.underline);
    format.setFontPointSize(c.halfPoints / 2.0);
    const auto font = fonts.find(c.font < 0 ? defaultFont : c.font);
    if (font != fonts.end()) {
        if (!font->second.name.isEmpty()) format.setFontFamilies(QStringList{font->second.name});
        format.setFontStyleHint(font->second.hint);
    }
    if (c.colour >= 0 && c.colour < static_cast<int>(colours.size()) && colours[c.colour])
        format.setForeground(*colours[c.colour]);
    return format;
}

QTextBlockFormat Reader::blockFormat() const {
    const ParagraphState& p = groups.back().paragraph;
    QTextBlockFormat format;
    format.setAlignment(p.alignment);
    // Twips become pixels: \li720 gives 48 pixels.
    format.setLeftMargin(twipsToPixels(p.leftIndent));
    format.setTextIndent(twipsToPixels(p.firstIndent));
    // A hanging first line has its tab stop at the left indent, where the wrapped lines start
    // (Qt counts tab positions from the start of the first line).
    if (p.firstIndent < 0)
        format.setTabPositions({QTextOption::Tab(twipsToPixels(-p.firstIndent), QTextOption::LeftTab)});
    format.setTopMargin(twipsToPixels(p.spaceBefore));
    format.setBottomMargin(twipsToPixels(p.spaceAfter));
    return format;
}

}  // namespace

bool readRichText(QTextDocument& document, const QByteArray& rtf) {
    // The document is cleared before the check, so input that is not RTF still leaves it empty.
    document.clear();
    // Whitespace before '{\rtf' is allowed.
    if (!rtf.trimmed().startsWith("{\\rtf")) return false;
    const bool undo = document.isUndoRedoEnabled();
    // With undo off, the inserts are not recorded as undo steps; the caller's setting is put back
    // afterwards.
    document.setUndoRedoEnabled(false);
    Reader(document, rtf).run();
    document.setUndoRedoEnabled(undo);
    return true;
}
