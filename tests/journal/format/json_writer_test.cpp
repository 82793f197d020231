// The layout of JsonWriter, as the journal's file has it: nested objects and
// lists, empty ones, the line break after the document; and compact.

#include <gtest/gtest.h>

#include "journal/format/json_writer.h"

namespace lab::journal {
namespace {

void WriteSample(JsonWriter& out) {
  out.BeginObject();
  out.Key("a");
  out.BeginList();
  out.Number(1);
  out.BeginObject();
  out.Key("b");
  out.Null();
  out.Key("c");
  out.Boolean(true);
  out.EndObject();
  out.BeginList();
  out.EndList();
  out.EndList();
  out.Key("d");
  out.BeginObject();
  out.EndObject();
  out.Key("e\n");
  out.Text("\"x\"\x01");
  out.EndObject();
}

TEST(JsonWriter, IndentsFourSpacesALevel) {
  JsonWriter out(JsonWriter::Layout::Indented);
  WriteSample(out);
  EXPECT_EQ(out.Take(),
            "{\n"
            "    \"a\": [\n"
            "        1,\n"
            "        {\n"
            "            \"b\": null,\n"
            "            \"c\": true\n"
            "        },\n"
            "        [\n"
            "        ]\n"
            "    ],\n"
            "    \"d\": {\n"
            "    },\n"
            "    \"e\\n\": \"\\\"x\\\"\\u0001\"\n"
            "}\n");
}

TEST(JsonWriter, CompactHasNoSpace) {
  JsonWriter out(JsonWriter::Layout::Compact);
  WriteSample(out);
  EXPECT_EQ(out.Take(), R"({"a":[1,{"b":null,"c":true},[]],"d":{},"e\n":"\"x\"\u0001"})");
  out.BeginList();
  out.EndList();
  EXPECT_EQ(out.Take(), "[]");  // a taken writer starts again
}

}  // namespace
}  // namespace lab::journal
