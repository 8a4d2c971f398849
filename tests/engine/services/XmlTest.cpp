/*
 * Checks that an element written as an XML document parses back with the same attributes, and that
 * malformed or very deeply nested text ends in a DataError.
 */
#include "engine/services/Xml.h"

#include "engine/core/text/Json.h"

#include <gmock/gmock.h>

using namespace Engine;

TEST(Xml, ReadsBackWhatItWrote)
{
    XmlElement root{"Reference"};
    XmlElement& row = root.AddChild("Role");
    row.SetAttribute("Name", "old");
    // Setting a name again replaces its value, and this one needs escaping.
    row.SetAttribute("Name", "<甲虫> & \"co\"");

    const std::string document = root.ToDocument();
    EXPECT_TRUE(document.starts_with(R"(<?xml version="1.0" encoding="utf-8" standalone="yes"?>)"));
    const XmlElement read = XmlElement::Parse(document).children.at(0);
    EXPECT_EQ(read.attributes, row.attributes);
    EXPECT_EQ(*read.Attribute("Name"), "<甲虫> & \"co\"");
}

TEST(Xml, RefusesDamagedAndHostileDocuments)
{
    EXPECT_THAT([] { XmlElement::Parse("<a>\n<b>\n</a>"); },
                testing::ThrowsMessage<DataError>(testing::HasSubstr("line 3")));
    std::string opening, closing;
    for (int i = 0; i < 100'000; ++i) {
        // Every tag is properly closed, so only the depth can cause the refusal.
        opening += "<a>";
        closing += "</a>";
    }
    EXPECT_THROW(XmlElement::Parse(opening + closing), DataError);
}
