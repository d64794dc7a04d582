/*
 * Screens raw XML bytes for a parser without building a tree. isBoundedXml first has the bytes
 * decoded as UTF-8, then hops from one '<' to the next, counting elements, attributes and open
 * depth. Both functions keep only local state and stop at the first broken rule.
 */
#include "XmlTextCheck.h"

#include <string_view>

bool isValidUtf8(const char* text, size_t size)
{
    const auto* p = reinterpret_cast<const unsigned char*>(text);
    const auto* end = p + size;
    while (p < end)
    {
        const unsigned char c = *p++;
        if (c == 0)
            return false;
        if (c < 0x80)
            continue;
        int more;
        unsigned int code;
        // Lead bytes c0 and c1 could only start overlong forms, and f5 upward would exceed
        // 0x10ffff, so they fail here together with stray continuation bytes.
        if (c >= 0xc2 && c <= 0xdf)
            more = 1, code = c & 0x1fu;
        else if (c >= 0xe0 && c <= 0xef)
            more = 2, code = c & 0x0fu;
        else if (c >= 0xf0 && c <= 0xf4)
            more = 3, code = c & 0x07u;
        else
            return false;
        // Checked before p[i] is read, so a sequence cut off by the end of the data fails instead
        // of reading past it.
        if (end - p < more)
            return false;
        for (int i = 0; i < more; ++i)
        {
            if ((p[i] & 0xc0) != 0x80)
                return false;
            code = (code << 6) | (p[i] & 0x3fu);
        }
        p += more;
        // Indexed by the number of continuation bytes: e0 80 80 decodes to 0, below 0x800, and is
        // refused as overlong; ed a0 80 gives 0xd800, a surrogate.
        const unsigned int smallest[] = { 0, 0x80, 0x800, 0x10000 };
        if (code < smallest[more] || code > 0x10ffff || (code >= 0xd800 && code <= 0xdfff))
            return false;
    }
    return true;
}

bool isBoundedXml(const char* data, size_t size, const XmlTextBounds& bounds)
{
    if (!isValidUtf8(data, size))
        return false;
    const std::string_view text(data, size);
    int depth = 0, elements = 0;
    for (size_t at = text.find('<'); at != std::string_view::npos; at = text.find('<', at))
    {
        const auto rest = text.substr(at);
        size_t close;
        // Longer prefixes are tested before "<!", which would also match them. Markup inside
        // comments and CDATA is skipped uncounted.
        if (rest.starts_with("<?"))
            close = text.find("?>", at + 2);
        else if (rest.starts_with("<!--"))
            close = text.find("-->", at + 4);
        else if (rest.starts_with("<![CDATA["))
            close = text.find("]]>", at + 9);
        else if (rest.starts_with("<!"))
            close = text.find(">", at + 2);
        else if (rest.starts_with("</"))
        {
            close = text.find(">", at + 2);
            --depth;
        }
        else
        {
            if (++elements > bounds.maxElements)
                return false;
            // The start tag: count the attributes (one '=' each outside quotes) up to its end.
            int attributes = 0;
            char quote = 0;
            close = std::string_view::npos;
            for (size_t i = at + 1; i < size; ++i)
            {
                // A '>' inside quotes does not end the tag: <a b="x>y"> closes at the last
                // character.
                const char c = text[i];
                if (quote != 0)
                    quote = c == quote ? 0 : quote;
                else if (c == '"' || c == '\'')
                    quote = c;
                else if (c == '=' && ++attributes > bounds.maxAttributesPerElement)
                    return false;
                else if (c == '>')
                {
                    close = i;
                    break;
                }
            }
            if (close == std::string_view::npos)
                return false;
            // <a/> counts as an element but opens no level.
            if (text[close - 1] != '/' && ++depth > bounds.maxDepth)
                return false;
        }
        // Without this, npos + 1 would wrap to 0 and restart the scan from the beginning.
        if (close == std::string_view::npos)
            return false;
        at = close + 1;
    }
    return true;
}
