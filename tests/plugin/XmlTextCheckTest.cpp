/*
 * Checks the two tests that text must pass before it is parsed: strict UTF-8, and limits on
 * nesting depth, attributes and element count. Small builders produce documents that sit exactly
 * on a limit and one past it, so a limit that moves by one is caught.
 */
#include "XmlTextCheck.h"

#include <gtest/gtest.h>

#include <string>

namespace
{
// Passes the size along, so a NUL inside the string is examined and does not end the text early.
bool utf8(const std::string& s) { return isValidUtf8(s.data(), s.size()); }
bool bounded(const std::string& s, const XmlTextBounds& b = {}) { return isBoundedXml(s.data(), s.size(), b); }

std::string nested(int depth)
{
    std::string s;
    for (int i = 0; i < depth; ++i)
        s += "<a>";
    for (int i = 0; i < depth; ++i)
        s += "</a>";
    return s;
}

std::string withAttributes(int count)
{
    // The attributes get distinct names, a0, a1 and so on, since XML forbids repeating one within
    // an element.
    std::string s = "<R";
    for (int i = 0; i < count; ++i)
        s += " a" + std::to_string(i) + "=\"x\"";
    return s + "/>";
}
} // namespace

TEST(XmlTextCheck, Utf8IsCheckedStrictly)
{
    const struct
    {
        std::string text;
        bool valid;
    } cases[] = {
        { "plain ascii", true },
        { "Caf\xc3\xa9 \xc2\xb7 \xe2\x82\xac \xf0\x9f\x8e\xb9", true },
        { "\xc0\x80", false },         // overlong NUL, the name that broke the folder scan
        { "\xe0\x80\xaf", false },     // overlong slash
        { "\xed\xa0\x80", false },     // a surrogate
        { "\xf4\x90\x80\x80", false }, // above U+10FFFF
        { "\xc3", false },             // cut short
        { "\xe2\x82", false },
        { "\x80", false }, // a lone continuation byte
        { "\xff", false },
        { std::string("a\0b", 3), false }, // NUL inside
    };
    for (const auto& c : cases)
        EXPECT_EQ(utf8(c.text), c.valid) << c.text;
}

TEST(XmlTextCheck, NestingAttributesAndElementsAreBounded)
{
    EXPECT_TRUE(bounded(nested(32)));
    EXPECT_FALSE(bounded(nested(33)));
    EXPECT_FALSE(bounded(nested(30000)));
    EXPECT_TRUE(bounded(withAttributes(256)));
    EXPECT_FALSE(bounded(withAttributes(257)));

    // The root counts as an element too: with 16383 children the total is 16384, the default
    // limit, and one more child exceeds it.
    std::string wide = "<R>";
    for (int i = 0; i < 16383; ++i)
        wide += "<P/>";
    EXPECT_TRUE(bounded(wide + "</R>"));
    EXPECT_FALSE(bounded(wide + "<P/></R>"));

    // What does not count: declarations, comments, CDATA, '=' and '>' inside quoted values, and
    // empty elements, which open no level.
    const std::string quiet = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<!-- <a><a><a> -->"
                              "<R k=\"a=b>c\" j='=='><![CDATA[<a><a>]]><P/><P/></R>";
    // The bounds are depth, attributes and elements. The text has one open level, two attributes
    // on R, and three elements: R and two P. The next two checks lower one bound each and must
    // fail.
    EXPECT_TRUE(bounded(quiet, { 1, 2, 3 }));
    EXPECT_FALSE(bounded(quiet, { 1, 1, 3 }));
    EXPECT_FALSE(bounded(quiet, { 1, 2, 2 }));
    // Invalid UTF-8 is refused by this check as well, even inside a quoted value.
    EXPECT_FALSE(bounded("<R a=\"\xc0\x80\"/>"));
    EXPECT_FALSE(bounded("<R a=\"unterminated/>"));
}
