/*
 * Table-driven Qt tests for the number formatting and parsing helpers. Formatting gives singles
 * seven significant digits and doubles fifteen, puts a leading blank before non-negatives, writes
 * no zero before the point, and switches to E notation once the digits no longer fit. The printed,
 * file and plain forms differ only in their blanks. Parsing has a lenient form, which reads as
 * much of a leading number as it can and gives 0 when there is none, and a strict form, which
 * throws ConversionError unless the whole text is one number. wholeNumber rounds half to even into
 * 16 bits and throws OverflowError outside that range.
 */
#include "common/core/numbertext.h"

#include <QTest>

#include <cmath>
#include <limits>

class NumberTextTest : public QObject {
    Q_OBJECT
private slots:
    void numberText_data() {
        QTest::addColumn<double>("value");
        QTest::addColumn<bool>("single");
        QTest::addColumn<QString>("text");
        QTest::newRow("whole") << 4.0 << true << " 4";
        // 1.6 stored as a single is slightly above 1.6. Seven significant digits round the excess
        // away, so no long tail appears.
        QTest::newRow("stored single keeps 7 digits") << 1.6 << true << " 1.6";
        QTest::newRow("no zero before the point") << 0.038 << true << " .038";
        QTest::newRow("negative has no blank") << -3.0 << true << "-3";
        QTest::newRow("negative fraction") << -0.25 << true << "-.25";
        QTest::newRow("deck") << 8.206 << true << " 8.206";
        QTest::newRow("displacement") << 301.5 << true << " 301.5";
        QTest::newRow("flow factor") << 0.27 << true << " .27";
        QTest::newRow("zero") << 0.0 << true << " 0";
        QTest::newRow("negative zero") << -0.0 << false << " 0";
        // 1234567.8 has eight significant digits. At seven it becomes 1234568, which still fits
        // without an exponent.
        QTest::newRow("single rounds at 7 digits") << 1234567.8 << true << " 1234568";
        QTest::newRow("trailing zeros of a whole number stay") << 1200.0 << true << " 1200";
        QTest::newRow("double raw displacement") << 301.59288960000003 << false << " 301.5928896";
        QTest::newRow("double rounds at 15 digits") << 8.906038578306426 << false << " 8.90603857830643";
        QTest::newRow("double third") << 1.0 / 3 << false << " .333333333333333";
        QTest::newRow("small fraction keeps its zeros") << 0.0001 << false << " .0001";
        // At 1e15 a double needs sixteen digits, one more than it keeps, so it switches to E
        // notation, while 999999999999999 has exactly fifteen and stays plain. Singles switch at
        // eight digits in the same way.
        QTest::newRow("double huge") << 1e15 << false << " 1E+15";
        QTest::newRow("double below huge") << 999999999999999.0 << false << " 999999999999999";
        QTest::newRow("single huge") << 12345678.0 << true << " 1.234568E+07";
        QTest::newRow("tiny") << -1.5e-7 << true << "-1.5E-07";
        QTest::newRow("three-digit exponent") << 2.5e-300 << false << " 2.5E-300";
        // NaN prints as zero. An infinity prints as the largest finite value of its type, at that
        // type's precision.
        QTest::newRow("not a number") << std::nan("") << false << " 0";
        QTest::newRow("infinity")
            << std::numeric_limits<double>::infinity() << true << " 3.402823E+38";
        QTest::newRow("negative infinity")
            << -std::numeric_limits<double>::infinity() << false << "-1.79769313486232E+308";
    }
    void numberText() {
        QFETCH(double, value);
        QFETCH(bool, single);
        QFETCH(QString, text);
        // The cast selects the single overload, so one table covers both precisions.
        std::string result = single ? ::numberText(static_cast<float>(value)) : ::numberText(value);
        QCOMPARE(QString::fromStdString(result), text);
    }

    void printedFileAndPlainTextsDifferOnlyInBlanks() {
        // printedNumber adds a trailing blank after the usual sign position. fileNumber drops the
        // leading blank of a non-negative value but keeps a minus sign.
        QCOMPARE(printedNumber(0.038f), std::string(" .038 "));
        QCOMPARE(printedNumber(-3.0), std::string("-3 "));
        QCOMPARE(fileNumber(0.038f), std::string(".038"));
        QCOMPARE(fileNumber(-0.038f), std::string("-.038"));
        QCOMPARE(plainText(1.0 / 3), std::string(".333333333333333"));
        QCOMPARE(plainText(12.5f), fileNumber(12.5f));
    }

    void cutDropsDigitsWithoutRounding_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("n");
        QTest::addColumn<QString>("cut");
        QTest::addColumn<double>("readBack");
        // cut keeps the first n characters and does not round: " 8.90603857830643" cut to 5 is "
        // 8.90", not " 8.91", and text no longer than n is returned whole. Reading the cut text
        // back checks that it still parses as the shortened number.
        QTest::newRow("displacement") << " 301.5928896" << 6 << " 301.5" << 301.5;
        QTest::newRow("no rounding up") << " 8.90603857830643" << 5 << " 8.90" << 8.9;
        QTest::newRow("one decimal fewer from ten") << " 10.4145684456415" << 5 << " 10.4" << 10.4;
        QTest::newRow("short text stays") << " 9" << 5 << " 9" << 9.0;
    }
    void cutDropsDigitsWithoutRounding() {
        QFETCH(QString, text);
        QFETCH(int, n);
        QFETCH(QString, cut);
        QFETCH(double, readBack);
        std::string result = ::cut(text.toStdString(), n);
        QCOMPARE(QString::fromStdString(result), cut);
        QCOMPARE(::lenientValue(result), readBack);
    }

    void lenientValue_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<double>("value");
        // The lenient reader takes the leading number and ignores what follows it: in the cam row
        // it stops at the slash and gives 214.
        QTest::newRow("cam row") << " 214/204   444/444" << 214.0;
        QTest::newRow("lift columns") << "444/4" << 444.0;
        QTest::newRow("chamber") << "  64.0 cc" << 64.0;
        QTest::newRow("flow coefficient") << " .555" << 0.555;
        QTest::newRow("runner figure") << ".620" << 0.62;
        QTest::newRow("leading zero") << "0940" << 940.0;
        QTest::newRow("ratio with words") << "4.77 Ford" << 4.77;
        QTest::newRow("box with unit") << " 5.4 in" << 5.4;
        // Blanks, tabs and line feeds anywhere in the number are skipped, but a carriage return
        // ends it, so "1\r5" gives 1.
        QTest::newRow("blanks inside are removed") << "1 2" << 12.0;
        QTest::newRow("tab and line feed removed") << "\t1\n5" << 15.0;
        QTest::newRow("carriage return ends it") << "1\r5" << 1.0;
        QTest::newRow("second point ends it") << "1.2.3" << 1.2;
        QTest::newRow("negative") << "-3" << -3.0;
        QTest::newRow("plus sign") << "+7.5" << 7.5;
        QTest::newRow("sign apart from digits") << "- 3" << -3.0;
        // Both E and D mark an exponent. An exponent with no digits is dropped rather than
        // spoiling the number before it.
        QTest::newRow("exponent E") << "1.5E3" << 1500.0;
        QTest::newRow("exponent D with sign") << "25d-1" << 2.5;
        QTest::newRow("exponent without digits is ignored") << "7E+" << 7.0;
        QTest::newRow("point alone") << "." << 0.0;
        QTest::newRow("sign alone") << "-" << 0.0;
        // &H reads hexadecimal and &O octal, each stopping at the first character that is not a
        // digit of its base. Any other letter after & gives 0.
        QTest::newRow("hexadecimal") << "&H1F" << 31.0;
        QTest::newRow("hexadecimal lower case, stops at non-digit") << "&hffz" << 255.0;
        QTest::newRow("octal") << "&O17" << 15.0;
        QTest::newRow("octal stops at 8") << "&O78" << 7.0;
        QTest::newRow("ampersand alone") << "&X1" << 0.0;
        QTest::newRow("word") << "in" << 0.0;
        QTest::newRow("letters") << "abc" << 0.0;
        QTest::newRow("empty") << "" << 0.0;
        // Overflow saturates at the largest double with its sign kept, and underflow gives 0
        // instead of an error.
        QTest::newRow("too large is the largest number")
            << "-1E999" << -std::numeric_limits<double>::max();
        QTest::newRow("too small is zero") << "1E-999" << 0.0;
        QTest::newRow("long digit run")
            << QString(100, '0') + "12.5" + QString(100, '0') << 12.5;
        // The exponent outweighs 100,000 places of digits: it decides, not the digits.
        QTest::newRow("many places after the point, large exponent")
            << "." + QString(100000, '0') + "1E200000" << std::numeric_limits<double>::max();
        // "1" followed by 100,000 zeros is 1E100000, and the exponent brings it to 1E-100000,
        // which underflows to 0.
        QTest::newRow("many places before the point, small exponent")
            << "1" + QString(100000, '0') + "E-200000" << 0.0;
    }
    void lenientValue() {
        QFETCH(QString, text);
        QFETCH(double, value);
        QCOMPARE(::lenientValue(text.toStdString()), value);
    }

    void wholeNumberTiesGoToEven_data() {
        QTest::addColumn<double>("value");
        QTest::addColumn<int>("whole");
        // Ties round to the even neighbour: 0.5 to 0, 1.5 to 2, 2.5 to 2, 112.5 to 112 and 113.5
        // to 114. Values off the halfway point round to the nearer whole number.
        QTest::newRow("0.5") << 0.5 << 0;
        QTest::newRow("1.5") << 1.5 << 2;
        QTest::newRow("2.5") << 2.5 << 2;
        QTest::newRow("-2.5") << -2.5 << -2;
        QTest::newRow("112.5") << 112.5 << 112;
        QTest::newRow("113.5") << 113.5 << 114;
        QTest::newRow("2.6") << 2.6 << 3;
        QTest::newRow("-2.4") << -2.4 << -2;
        // -32768.5 ties to the even -32768 and stays inside 16 bits. 32767.5 would tie to 32768,
        // which is why it overflows in the next test.
        QTest::newRow("lowest") << -32768.5 << -32768;
        QTest::newRow("highest") << 32767.4 << 32767;
    }
    void wholeNumberTiesGoToEven() {
        QFETCH(double, value);
        QFETCH(int, whole);
        QCOMPARE(int(wholeNumber(value)), whole);
    }

    // A value whose rounded result leaves -32768 to 32767, and NaN, throws OverflowError instead
    // of wrapping.
    void wholeNumberOutsideSixteenBitsOverflows_data() {
        QTest::addColumn<double>("value");
        QTest::newRow("32767.5") << 32767.5;
        QTest::newRow("-32769") << -32769.0;
        QTest::newRow("huge") << 1e300;
        QTest::newRow("not a number") << std::nan("");
    }
    void wholeNumberOutsideSixteenBitsOverflows() {
        QFETCH(double, value);
        QVERIFY_THROWS_EXCEPTION(OverflowError, wholeNumber(value));
    }

    void strictValueAcceptsOneNumber_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<double>("value");
        QTest::newRow("plain") << "12.5" << 12.5;
        // Blanks, tabs and line breaks are allowed around the number, unlike inside it.
        QTest::newRow("blanks and line breaks around") << " \t\r\n-3.25E1 \r\n" << -32.5;
        QTest::newRow("no digit before point") << ".5" << 0.5;
        QTest::newRow("hexadecimal") << "&H10" << 16.0;
    }
    void strictValueAcceptsOneNumber() {
        QFETCH(QString, text);
        QFETCH(double, value);
        QCOMPARE(strictValue(text.toStdString()), value);
    }

    void strictValueRefusesOtherText_data() {
        QTest::addColumn<QString>("text");
        // Strict parsing throws on anything the lenient reader would quietly turn into 0 or a
        // prefix: empty text, trailing words, inner blanks, a second point, a bare sign, and an
        // exponent or &H without digits.
        QTest::newRow("empty") << "";
        QTest::newRow("only blanks") << " \r\n ";
        QTest::newRow("word") << "abc";
        QTest::newRow("number and word") << "12 cc";
        QTest::newRow("blank inside") << "1 2";
        QTest::newRow("two points") << "1.2.3";
        QTest::newRow("sign alone") << "-";
        QTest::newRow("unfinished exponent") << "1E";
        QTest::newRow("hexadecimal without digits") << "&H";
    }
    void strictValueRefusesOtherText() {
        QFETCH(QString, text);
        QVERIFY_THROWS_EXCEPTION(ConversionError, strictValue(text.toStdString()));
    }
};

QTEST_APPLESS_MAIN(NumberTextTest)
#include "tst_numbertext.moc"
