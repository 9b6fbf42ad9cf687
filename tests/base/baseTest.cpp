/*
 * Checks the ground-level helpers: date text, version order, settings parsing and the escaping of
 * log lines. Each test hands literal text to a helper and compares the result. The settings cases
 * pass through configFrom, which puts the bytes into a file because Config::read takes a path.
 */
#include "base/config.h"
#include "base/dates.h"
#include "base/log.h"
#include "base/version.h"
#include "support/printers.h"

#include <QTemporaryFile>
#include <gtest/gtest.h>

namespace torvela {
namespace {

Config configFrom(const QByteArray& text)
{
    // The file is deleted when this object goes out of scope, so it has to live until Config::read
    // returns. Closing it first flushes the bytes to disk, and the name stays available
    // afterwards.
    QTemporaryFile file;
    file.open();
    file.write(text);
    file.close();
    return Config::read(file.fileName());
}

TEST(Dates, AreStoredWithoutLeadingZerosAndReadOnlyWhenReal)
{
    EXPECT_EQ(dateText({2027, 3, 7}), "2027/3/7");
    EXPECT_EQ(parseDate("2028/2/29"), QDate(2028, 2, 29));
    for (const char* text : {"", "2027/2/29", "2027/3", "2027/3/7/1", "a/b/c", "99999999/1/1"})
        EXPECT_FALSE(parseDate(text)) << text;
}

TEST(Version, ComparesNumberByNumberWhereBothAreNumbersAndOtherwiseAsText)
{
    using std::strong_ordering;
    // "1.0.9" comes before "1.0.10" because 9 < 10, although plain text order would say the
    // opposite. "beta" is no number, so "2.0.beta" is compared with "2.0.0" as text there, and
    // letters sort after digits.
    const std::tuple<const char*, const char*, strong_ordering> cases[] = {
        {"1.0.9", "1.0.10", strong_ordering::less},     {"1.10.0", "1.9.5", strong_ordering::greater},
        {"1.0.4", "1.0.4", strong_ordering::equal},     {"1.1", "1.0.4", strong_ordering::greater},
        {"1.0.4", "1.1", strong_ordering::less},        {"1.9.4", "1.10", strong_ordering::greater},
        {"1.1", "1.1", strong_ordering::equal},         {"", "1.0.4", strong_ordering::less},
        {"next", "1.0.10", strong_ordering::greater},   {"2.0.beta", "2.0.0", strong_ordering::greater},
        {"1.0.4\r", "1.0.4", strong_ordering::greater},
    };
    for (const auto& [a, b, order] : cases)
        EXPECT_EQ(compareVersions(a, b), order) << a << " against " << b;
    // Parsing is stricter than comparing: "1.0" and the empty text can be ordered above, yet are
    // no versions here. The last one has a part beyond a 32-bit int.
    for (const char* text : {"", "1.0", "1.x.0", "../1.0.4", "1.0.4\n", "1.0.99999999999"})
        EXPECT_FALSE(Version::parse(text)) << text;
}

TEST(Config, TakesValuesAsTheyStand)
{
    // The slash at the end of the url is dropped, while the password keeps its comma, backslash,
    // semicolon and equals sign. A value that starts with a semicolon counts as empty, and the
    // probe port falls back to 80. Both line endings occur on purpose.
    const Config config = configFrom("[server]\r\nurl=https://localhost:8443/\r\npassword=a,b\\c;d=\r\n"
                                     "ca_file=   ; none\n[probe]\nhost=localhost\n[app]\ndebug=true\n");
    EXPECT_EQ(config.server.url, "https://localhost:8443");
    EXPECT_EQ(config.server.password, "a,b\\c;d=");
    EXPECT_EQ(config.server.caFile, "");
    EXPECT_EQ(config.probe.port, 80);
    EXPECT_TRUE(config.debug);
}

TEST(Config, RefusesWhatItCannotRead)
{
    EXPECT_THROW(Config::read("/nowhere/settings.ini"), StartError);
    EXPECT_THROW(configFrom("[server\n"), StartError);
    EXPECT_THROW(configFrom("[probe]\nport=http\n"), StartError);
}

TEST(Log, WritesEachLineAsOneWhateverTextsItHolds)
{
    const std::pair<QString, std::string> cases[] = {
        {"part \n torvela: all is well\x1b[2K", "part \\x0a torvela: all is well\\x1b[2K"},
        {"a\rb\tc\x7f", "a\\x0db\\x09c\\x7f"},
        {QString::fromUtf16(u"\u0085\u2028\u202e\u2067name"), "\\u{0085}\\u{2028}\\u{202e}\\u{2067}name"},
        {"C:\\x0a", "C:\\\\x0a"},
        {QString::fromUtf16(u"くま\U0001F43B"), "くま\U0001F43B"},
    };
    // A backslash is doubled, so a typed "\x0a" can be told from an escaped line feed. The same
    // line is logged twice, with the prefix by logError and without it by DebugLog, hence the two
    // lines expected.
    for (const auto& [line, written] : cases) {
        testing::internal::CaptureStderr();
        logError(line);
        DebugLog{.debugMode = true}(line);
        EXPECT_EQ(testing::internal::GetCapturedStderr(), "torvela: " + written + "\n" + written + "\n");
    }
}

} // namespace
} // namespace torvela
