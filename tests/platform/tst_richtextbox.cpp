/*
 * Tests readRichText, which fills a QTextDocument from RTF bytes, and the file-based paths around
 * it. Snippet rows compare the plain text, covering escapes, code pages, Unicode, skipped
 * destinations and truncated input. Other tests check the character and paragraph formats that
 * control words and groups produce, and the clamping of damaged sizes to a page. The remaining
 * tests cover failed loads, which leave the document empty, and the shipped information files,
 * whose title and body sizes are measured against designFont.
 */
#include "platform/designfont.h"
#include "platform/richtextbox.h"
#include "platform/rtfreader.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

namespace {

// The format of the last character of the first occurrence of `text`.
QTextCharFormat formatOf(const QTextDocument& document, const QString& text) {
    const QTextCursor found = document.find(text, 0, QTextDocument::FindCaseSensitively);
    // A miss only warns. The comparison that follows then fails on whatever format the null cursor
    // reports, and the warning names the missing text.
    if (found.isNull()) qWarning() << "not in the document:" << text;
    return found.charFormat();
}

// Gives the block format of the paragraph that holds the first case-sensitive match of text.
QTextBlockFormat paragraphOf(const QTextDocument& document, const QString& text) {
    return document.find(text, 0, QTextDocument::FindCaseSensitively).blockFormat();
}

void writeFile(const QString& path, const QByteArray& content) {
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(content);
}

}  // namespace

class RichTextBoxTest : public QObject {
    Q_OBJECT
private slots:
    void textOfSnippets_data() {
        QTest::addColumn<QByteArray>("rtf");
        QTest::addColumn<QString>("text");
        // The final \par ends the last paragraph without adding an empty one, so the text has no
        // trailing newline, while \line breaks inside a paragraph.
        QTest::newRow("paragraphs, line break, last mark dropped")
            << QByteArray("{\\rtf1\\ansi First\\par Second\\line third\\par\n}") << "First\nSecond\nthird";
        // Two \par in a row leave an empty paragraph, which shows as a blank line between the
        // others.
        QTest::newRow("empty paragraph kept") << QByteArray("{\\rtf1 one\\par\\par two}") << "one\n\ntwo";
        QTest::newRow("line ends in the file are not text")
            << QByteArray("{\\rtf1 al\r\nso\\par\r\n}") << "also";
        QTest::newRow("escaped braces and backslash") << QByteArray("{\\rtf1 a\\{b\\}c\\\\d}") << "a{b}c\\d";
        // The first blank after \b only ends the control word, so the second blank is the text's
        // leading space.
        QTest::newRow("blank ends a control word, second blank is text")
            << QByteArray("{\\rtf1 \\b  x\\b0 y}") << " xy";
        QTest::newRow("Windows-1252 bytes") << QByteArray("{\\rtf1 caf\\'e9 \\'93q\\'94 \\'80}")
                                            << QString::fromUtf8("café “q” €");
        QTest::newRow("raw 8-bit byte read as Windows-1252")
            << QByteArray("{\\rtf1 \x96 \xe9}") << QString::fromUtf8("– é");
        QTest::newRow("Unicode with its stand-in skipped") << QByteArray("{\\rtf1 it\\u8217?s}")
                                                           << QString::fromUtf8("it’s");
        QTest::newRow("uc2 skips two stand-ins") << QByteArray("{\\rtf1\\uc2 a\\u8212--b}")
                                                 << QString::fromUtf8("a—b");
        // A skipped character may be a \'hh escape; it counts as one and is skipped whole.
        QTest::newRow("stand-in given as a hex byte") << QByteArray("{\\rtf1 a\\u233\\'e9b}")
                                                      << QString::fromUtf8("aéb");
        QTest::newRow("uc0 skips nothing") << QByteArray("{\\rtf1\\uc0 a\\u233 b}") << QString::fromUtf8("aéb");
        // A negative parameter n stands for the UTF-16 unit n + 65536. So -10179 gives 55357 and
        // -8694 gives 56842, a surrogate pair that joins into one character.
        QTest::newRow("negative values are UTF-16 halves")
            << QByteArray("{\\rtf1 \\u-10179?\\u-8694?}") << QString::fromUtf8("😊");
        QTest::newRow("skipping stops at a group end") << QByteArray("{\\rtf1\\uc3{\\u233?}b}")
                                                       << QString::fromUtf8("éb");
        QTest::newRow("tab, bullet, quotes and dashes")
            << QByteArray("{\\rtf1 \\bullet\\tab \\lquote a\\rquote  \\ldblquote b\\rdblquote  c\\endash d\\emdash e}")
            << QString::fromUtf8("•\t‘a’ “b” c–d—e");
        QTest::newRow("picture skipped") << QByteArray("{\\rtf1 before{\\pict\\wmetafile8 0102ab}after}")
                                         << "beforeafter";
        // \bin3 takes the next three bytes as data, here " }{", so braces among them neither close
        // nor open a group.
        QTest::newRow("binary data inside a picture may hold braces")
            << QByteArray("{\\rtf1 a{\\pict\\bin3 }{x}b}") << "ab";
        // A group opened by \* is skipped with all its nested groups, even when the destination
        // word is not known.
        QTest::newRow("ignorable destination skipped")
            << QByteArray("{\\rtf1{\\*\\generator Writer 1.0;}text{\\*\\unknown{nested} x}}") << "text";
        QTest::newRow("tables, style sheet and document info are not text")
            << QByteArray("{\\rtf1{\\fonttbl{\\f0\\fswiss Arial;}}{\\colortbl;\\red255\\green0\\blue0;}"
                          "{\\stylesheet{\\s0 Normal;}}{\\info{\\title T}}body}")
            << "body";
        QTest::newRow("unknown control words ignored")
            << QByteArray("{\\rtf1\\viewkind4\\expndtw10 plain\\sl276\\slmult1 text}") << "plaintext";
        // Reading stops at the brace that closes the outer group; later bytes add nothing.
        QTest::newRow("text after the document ignored") << QByteArray("{\\rtf1 a}}b{c}") << "a";
        // The groups still open when the input runs out do not make the read fail; their text is
        // kept.
        QTest::newRow("file ending inside a group") << QByteArray("{\\rtf1 a{\\b b") << "ab";
        // A trailing backslash with no control word after it is dropped without failing the read.
        QTest::newRow("lone backslash at the end") << QByteArray("{\\rtf1 a\\") << "a";
    }
    void textOfSnippets() {
        QFETCH(QByteArray, rtf);
        QFETCH(QString, text);
        QTextDocument document;
        QVERIFY(readRichText(document, rtf));
        // toPlainText joins paragraphs with "\n", which the expected strings use.
        QCOMPARE(document.toPlainText(), text);
    }

    void formatsFollowTheControlWordsAndGroups() {
        QTextDocument document;
        // The font table sets f0 to Helvetica and f1 to Courier New, and \deff0 makes f0 the
        // default. Colour 1 is (200, 0, 0), because the table's first entry is empty.
        QVERIFY(readRichText(document,
            "{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0\\fswiss Helvetica;}{\\f1\\fmodern Courier New;}}\n"
            "{\\colortbl ;\\red200\\green0\\blue0;\\red0\\green0\\blue255;}\n"
            "\\qc\\fs32\\b Title\\b0\\par\n"
            "\\pard\\li720\\fs24 normal {\\b bold}{\\i ital}{\\ul under}\\ul line\\ulnone  done "
            "\\cf1 red\\cf0  auto {\\f1 mono} body\\par\n"
            "\\pard\\plain plain{\\fs40 bigger}back\\qr right\\par}"));

        const QTextCharFormat title = formatOf(document, "Title");
        QCOMPARE(title.fontWeight(), int(QFont::Bold));
        // \fs counts half points, so \fs32 gives 16 pt, and \fs24 later gives 12 pt.
        QCOMPARE(title.fontPointSize(), 16.0);
        QCOMPARE(title.fontFamilies().toStringList(), QStringList{"Helvetica"});
        // \qc centres the title's paragraph. Each \pard below resets alignment and margins.
        QCOMPARE(paragraphOf(document, "Title").alignment(), Qt::AlignHCenter);

        QCOMPARE(formatOf(document, "normal").fontWeight(), int(QFont::Normal));
        QCOMPARE(formatOf(document, "normal").fontPointSize(), 12.0);
        QCOMPARE(formatOf(document, "bold").fontWeight(), int(QFont::Bold));
        QVERIFY(formatOf(document, "ital").fontItalic());
        QVERIFY(!formatOf(document, "ital").fontUnderline());
        QVERIFY(formatOf(document, "under").fontUnderline());
        QVERIFY(formatOf(document, "line").fontUnderline());
        QVERIFY(!formatOf(document, "done").fontUnderline());
        QCOMPARE(formatOf(document, "red").foreground().color(), QColor(200, 0, 0));
        // \cf0 picks the empty first colour-table entry, which removes the foreground property
        // rather than setting a colour.
        QVERIFY(!formatOf(document, "auto").hasProperty(QTextFormat::ForegroundBrush));
        QCOMPARE(formatOf(document, "mono").fontFamilies().toStringList(), QStringList{"Courier New"});
        // The \fmodern family in the font table becomes the TypeWriter style hint.
        QCOMPARE(formatOf(document, "mono").fontStyleHint(), QFont::TypeWriter);
        QCOMPARE(formatOf(document, "body").fontFamilies().toStringList(), QStringList{"Helvetica"});
        QCOMPARE(paragraphOf(document, "normal").alignment(), Qt::AlignLeft);
        // \li counts twips, 1440 to the inch, and a page inch is 96 pixels, so 720 twips gives 48
        // pixels.
        QCOMPARE(paragraphOf(document, "normal").leftMargin(), 48.0);

        // \plain and \pard go back to the defaults; a group's end restores its outer format.
        QCOMPARE(formatOf(document, "plain").fontPointSize(), 12.0);
        QCOMPARE(formatOf(document, "plain").fontWeight(), int(QFont::Normal));
        // \fs40 gives 20 pt only inside its group; the group's end brings back the 12 pt of
        // "back".
        QCOMPARE(formatOf(document, "bigger").fontPointSize(), 20.0);
        QCOMPARE(formatOf(document, "back").fontPointSize(), 12.0);
        QCOMPARE(paragraphOf(document, "plain").leftMargin(), 0.0);
        // The paragraph takes the properties in force at its end.
        QCOMPARE(paragraphOf(document, "plain").alignment(), Qt::AlignRight);
        // The three \par give three paragraphs, with no empty block after the last.
        QCOMPARE(document.blockCount(), 3);
    }

    // Damaged files: sizes and spacings beyond a page (8.5 by 11 in.) are held to it. Unheld,
    // the first froze the layout for minutes and the second gave a negative height.
    void sizesAndSpacingsStayOnAPage_data() {
        QTest::addColumn<QByteArray>("rtf");
        QTest::addColumn<double>("left");
        QTest::addColumn<double>("indent");
        QTest::addColumn<double>("before");
        QTest::addColumn<double>("after");
        QTest::addColumn<double>("points");
        // The page limits in pixels are 816 across and 1056 down. A \sb of 33333333 twips would be
        // over two million pixels, so it is held to 1056.
        QTest::newRow("space before") << QByteArray("{\\rtf\\sb33333333 x\\par\\par\\par\\par\\par}")
                                      << 0.0 << 0.0 << 1056.0 << 0.0 << 12.0;
        // 2147483647 is the largest int a parameter can take, so converting it must not overflow
        // before the clamp.
        QTest::newRow("space after at the largest parameter")
            << QByteArray("{\\rtf\\sa2147483647 x\\par\\par x}") << 0.0 << 0.0 << 0.0 << 1056.0 << 12.0;
        // Negative spacing is raised to zero, both the small -300 and the very large -99999999.
        QTest::newRow("negative space") << QByteArray("{\\rtf\\sb-300\\sa-99999999 x\\par}")
                                        << 0.0 << 0.0 << 0.0 << 0.0 << 12.0;
        // The left indent is held to +816 and the first-line indent to -816, the page width either
        // way.
        QTest::newRow("indents beyond the page")
            << QByteArray("{\\rtf\\li2147483647\\fi-2147483647 x\\par}") << 816.0 << -816.0 << 0.0 << 0.0 << 12.0;
        // Within range the twips convert exactly: 1440 gives 96, -720 gives -48, 240 gives 16 and
        // 120 gives 8 pixels.
        QTest::newRow("indents within the page kept")
            << QByteArray("{\\rtf\\li1440\\fi-720\\sb240\\sa120 x\\par}") << 96.0 << -48.0 << 16.0 << 8.0 << 12.0;
        // \fs99999 would be about 50000 pt. The page's 11 inches are 792 pt, so that is the most a
        // font may be.
        QTest::newRow("type taller than the page") << QByteArray("{\\rtf\\fs99999 x}")
                                                   << 0.0 << 0.0 << 0.0 << 0.0 << 792.0;
    }
    void sizesAndSpacingsStayOnAPage() {
        QFETCH(QByteArray, rtf);
        QFETCH(double, left);
        QFETCH(double, indent);
        QFETCH(double, before);
        QFETCH(double, after);
        QFETCH(double, points);
        QTextDocument document;
        QVERIFY(readRichText(document, rtf));
        const QTextBlockFormat paragraph = paragraphOf(document, "x");
        QCOMPARE(paragraph.leftMargin(), left);
        QCOMPARE(paragraph.textIndent(), indent);
        QCOMPARE(paragraph.topMargin(), before);
        QCOMPARE(paragraph.bottomMargin(), after);
        QCOMPARE(formatOf(document, "x").fontPointSize(), points);
        // Laying out at a narrow width shows that the clamped values neither stall the layout nor
        // give a non-positive height.
        document.setTextWidth(180);
        QVERIFY(document.size().height() > 0 && document.size().height() < 10000);
    }

    void textThatIsNotRichTextLeavesTheDocumentEmpty() {
        QTextDocument document;
        // The document starts with text so that a failed read must clear earlier content, not
        // merely add none.
        document.setPlainText("earlier text");
        QVERIFY(!readRichText(document, "just some words"));
        QVERIFY(document.isEmpty());
    }

    void filesThatCannotBeReadLeaveTheBoxEmpty() {
        QTemporaryDir folder;
        const QString good = folder.filePath("good.rtf");
        writeFile(good, "{\\rtf1\\ansi Hello\\par}");
        const QString plain = folder.filePath("plain.rtf");
        writeFile(plain, "not rich text");

        RichTextBox box(nullptr);
        // The box is read-only from construction, and LoadFile shows the text at cursor position
        // 0.
        QVERIFY(box.isReadOnly());
        QVERIFY(box.LoadFile(good.toStdString()));
        QCOMPARE(box.toPlainText(), QString("Hello"));
        QCOMPARE(box.textCursor().position(), 0);

        // The three failures are a missing file, a folder and a file that is not RTF. Each time,
        // good content is loaded first, so the emptiness checked below comes from the failed load.
        for (const QString& bad : {folder.filePath("missing.rtf"), folder.path(), plain}) {
            QVERIFY(box.LoadFile(good.toStdString()));
            QVERIFY2(!box.LoadFile(bad.toStdString()), qPrintable(bad));
            QVERIFY2(box.document()->isEmpty(), qPrintable(bad));
        }
    }

    // The information texts shipped in the program folder open as formatted documents:
    // no control word shows as text, and each starts with a bold title a step larger than its
    // body, which is set in the windows' own type size.
    void informationTextsOpenFormatted_data() {
        QTest::addColumn<QString>("file");
        for (int page = 2; page <= 8; ++page)
            QTest::newRow(qPrintable(QString("info%1").arg(page))) << QString("info%1.rtf").arg(page);
        QTest::newRow("injector") << QString("injectorinfo.rtf");
    }
    void informationTextsOpenFormatted() {
        QFETCH(QString, file);
        QTextDocument document;
        QVERIFY(loadRichText(document, QDir(PROGRAM_FOLDER).filePath("rtf/" + file).toStdString()));
        const QString text = document.toPlainText();
        QVERIFY2(!text.contains('\\') && !text.contains('{') && !text.contains('}'), qPrintable(text));
        const QTextCharFormat title = QTextCursor(document.begin()).charFormat();
        QTextCursor end(&document);
        end.movePosition(QTextCursor::End);
        QCOMPARE(title.fontWeight(), int(QFont::Bold));
        // At 96 pixels per inch and 72 points per inch, one point is 4/3 pixels, so a 12 pt body
        // is 16 pixels.
        const double pixelsPerPoint = 96.0 / 72;
        // The format at the document's end is taken as the body's, and the first block's format as
        // the title's.
        const double body = end.charFormat().fontPointSize() * pixelsPerPoint;
        const double heading = title.fontPointSize() * pixelsPerPoint;
        // The body must match the design font's pixel size to within half a pixel.
        QVERIFY2(std::abs(body - designFont().pixelSize()) <= 0.5, qPrintable(QString::number(body)));
        // The title must be 1 to 4 pixels larger than the body.
        QVERIFY2(heading >= body + 1 && heading <= body + 4, qPrintable(QString::number(heading)));
    }
};

QTEST_MAIN(RichTextBoxTest)
#include "tst_richtextbox.moc"
