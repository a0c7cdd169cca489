// The VRML reader: a two-shape model read back field by field, the line rules (brackets,
// first-column braces, headers), and files that are cut short, malformed or hostile.
#include "scene3d/CVrmlReader.h"

#include "../support/TestSupport.h"
#include "document/LoadProgress.h"
#include "platform/text/Text.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace {

using testing_support::TempDir;

const std::string kFixture = std::string(HORTIVO_TEST_DATA) + "/vrml/two_shapes.wrl";

// A missing node reads as an empty list, so a test that must tell the two apart checks the pointer
// as well.
std::vector<float> Floats(const std::unique_ptr<CVrmlFloatArray>& node) {
    return node ? node->values : std::vector<float>{};
}
std::vector<int> Ints(const std::unique_ptr<CVrmlIndexArray>& node) {
    return node ? node->values : std::vector<int>{};
}
std::vector<float> Rgb(const float (&c)[3]) { return {c[0], c[1], c[2]}; }

// Reads `contents` as a file of its own.
class VrmlTextTest : public ::testing::Test {
protected:
    // Each call overwrites the same file and reuses the same reader, so a test that reads twice
    // also shows that nothing is carried over from the earlier file.
    bool Read(const std::string& contents) {
        return reader.ReadFile(wxString::FromUTF8((dir.Write("model.wrl", contents)).string()));
    }
    // at() throws on a bad index, but the helpers below follow the geometry, appearance and
    // material pointers unchecked. Tests should assert the shape count first and expect those
    // nodes to be there.
    const CVrmlShape& Shape(size_t i) const { return *reader.Shapes().at(i); }
    const CVrmlIndexedFaceSet& Geometry(size_t i) const { return *Shape(i).geometry; }
    const CVrmlMaterial& Material(size_t i) const { return *Shape(i).appearance->material; }

    TempDir dir;
    CVrmlReader reader;
};

TEST(VrmlReader, ReadsBothShapesOfTheFixtureFieldByField) {
    CVrmlReader reader;
    ASSERT_TRUE(reader.ReadFile(kFixture));
    ASSERT_EQ(reader.Shapes().size(), 2u);

    const CVrmlShape& first = *reader.Shapes()[0];
    EXPECT_EQ(first.name, "shape");
    ASSERT_TRUE(first.appearance);
    EXPECT_EQ(first.appearance->name, "Appearance");
    EXPECT_EQ(first.appearance->pOwner, &first);
    const CVrmlMaterial& red = *first.appearance->material;
    EXPECT_EQ(red.name, "Red");
    // The owner is the shape itself, even for a material that hangs below the appearance.
    EXPECT_EQ(red.pOwner, &first);
    EXPECT_FLOAT_EQ(red.ambientIntensity, 0.25f);
    EXPECT_EQ(Rgb(red.diffuseColor), (std::vector<float>{0.8f, 0.1f, 0.2f}));
    EXPECT_EQ(Rgb(red.emissiveColor), (std::vector<float>{0.0f, 0.5f, 0.0f}));
    EXPECT_FLOAT_EQ(red.shininess, 0.3f);
    EXPECT_EQ(Rgb(red.specularColor), (std::vector<float>{0.9f, 0.9f, 0.9f}));
    EXPECT_FLOAT_EQ(red.transparency, 0.4f);
    const CVrmlImageTexture& texture = *first.appearance->texture;
    EXPECT_EQ(texture.url, "Tekstury\\cegla.jpg");  // as the file has it; the loader resolves it
    EXPECT_EQ(texture.repeatS, 1);
    EXPECT_EQ(texture.repeatT, 0);
    EXPECT_EQ(texture.pOwner, &first);

    const CVrmlIndexedFaceSet& quad = *first.geometry;
    EXPECT_EQ(quad.name, "geometry");
    ASSERT_TRUE(quad.coord);
    EXPECT_EQ(quad.coord->name, "Pts");
    // Coordinates are one flat list, three numbers to a point, so these twelve are four points.
    EXPECT_EQ(quad.coord->values, (std::vector<float>{0, 0, 0, 1, 0, 0, 1, 1, 0, 0, 1, -2.5f}));
    ASSERT_TRUE(quad.texCoord);
    EXPECT_EQ(quad.texCoord->name, "Tc");
    EXPECT_EQ(quad.texCoord->values, (std::vector<float>{0, 0, 1, 0, 1, 1, 0, 1}));
    EXPECT_FALSE(quad.color);
    EXPECT_FALSE(quad.colorIndex);
    // Index arrays are named by their field word in lower case.
    EXPECT_EQ(quad.coordIndex->name, "coordindex");
    // -1 ends a face: the quad is stored as the triangles 0, 1, 2 and 0, 2, 3.
    EXPECT_EQ(Ints(quad.coordIndex), (std::vector<int>{0, 1, 2, -1, 0, 2, 3, -1}));
    EXPECT_EQ(quad.texCoordIndex->name, "texcoordindex");
    EXPECT_EQ(Ints(quad.texCoordIndex), (std::vector<int>{0, 1, 2, -1, 0, 2, 3, -1}));
    EXPECT_EQ(quad.solid, 0);
    EXPECT_FLOAT_EQ(quad.creaseAngle, 0.5f);
    EXPECT_EQ(quad.ccw, 1);
    EXPECT_EQ(quad.convex, 1);
    EXPECT_EQ(quad.colorPerVertex, 1);

    const CVrmlShape& second = *reader.Shapes()[1];
    // A USE gives the second shape a node of its own, with the values copied, the name marked by
    // _USE and the owner set to the new shape. Sharing the first shape's node would fail the owner
    // check below.
    const CVrmlMaterial& used = *second.appearance->material;
    EXPECT_EQ(used.name, "Red_USE");
    EXPECT_FLOAT_EQ(used.ambientIntensity, 0.25f);
    EXPECT_EQ(Rgb(used.diffuseColor), Rgb(red.diffuseColor));
    EXPECT_EQ(Rgb(used.emissiveColor), Rgb(red.emissiveColor));
    EXPECT_FLOAT_EQ(used.shininess, 0.3f);
    EXPECT_EQ(Rgb(used.specularColor), Rgb(red.specularColor));
    EXPECT_FLOAT_EQ(used.transparency, 0.4f);
    EXPECT_EQ(used.pOwner, &second);
    EXPECT_FALSE(second.appearance->texture);

    const CVrmlIndexedFaceSet& coloured = *second.geometry;
    ASSERT_TRUE(coloured.color);
    EXPECT_EQ(coloured.color->name, "Color");  // a bare node word is its own name
    EXPECT_EQ(coloured.color->values, (std::vector<float>{1, 0, 0, 0, 1, 0}));
    EXPECT_EQ(coloured.coord->name, "Pts_USE");
    EXPECT_EQ(coloured.coord->values, quad.coord->values);
    EXPECT_FALSE(coloured.texCoord);
    EXPECT_EQ(coloured.colorIndex->name, "colorindex");
    EXPECT_EQ(Ints(coloured.colorIndex), (std::vector<int>{0, 1, -1}));
    EXPECT_EQ(Ints(coloured.coordIndex), (std::vector<int>{0, 1, 2, -1, 2, 3, 0, -1}));
    EXPECT_EQ(coloured.colorPerVertex, 0);
    EXPECT_EQ(coloured.ccw, 0);
    EXPECT_EQ(coloured.convex, 0);
    EXPECT_EQ(coloured.solid, 1);

    // This comes last because the references taken above point into the shapes that it deletes.
    reader.DeleteShapes();
    EXPECT_TRUE(reader.Shapes().empty());
}

TEST(VrmlReader, LoadProgressFollowsTheFileWithoutABar) {
    // With no bar in place the two global counters still have to run: both end at the file's size
    // after a good read, and both go back to 0 when the file cannot be opened.
    ClearLoadProgress();
    CVrmlReader reader;
    ASSERT_TRUE(reader.ReadFile(kFixture));
    const auto size = static_cast<long>(std::filesystem::file_size(kFixture));
    EXPECT_EQ(g_nLoadProgressTotal, size);
    EXPECT_EQ(g_nLoadProgressPos, size);
    EXPECT_FALSE(reader.ReadFile(kFixture + ".missing"));
    EXPECT_EQ(g_nLoadProgressTotal, 0);
    EXPECT_EQ(g_nLoadProgressPos, 0);
}

TEST_F(VrmlTextTest, ArraysCloseAtTheFirstBracketOfALine) {
    struct Case {
        const char* numbers;
        std::vector<int> values;
    };
    const Case cases[] = {
        {"[1 2 3 4 5 6]\n", {1, 2, 3, 4, 5, 6}},
        {"[\n1 2 3,\n4 5 6\n]\n", {1, 2, 3, 4, 5, 6}},
        {"[1,2,3,4,5,6] 7 8 9\n", {1, 2, 3, 4, 5, 6}},  // text after the first ']' is passed over
        {"[1 2 3 ] ] 10\n4 5 6]\n", {1, 2, 3}},         // the array ends with its first ']'
        {"7 8\n[9]\n", {7, 8}},                        // without '[' one line is the array
    };
    // Lines left over after the array's end, such as "4 5 6]" or "[9]", fall to the face set,
    // which has no use for them. The shape must still come out whole.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.numbers);
        ASSERT_TRUE(Read(std::string("Shape\n{\nIndexedFaceSet\n{\ncoordIndex\n") + c.numbers + "}\n}\n"));
        ASSERT_EQ(reader.Shapes().size(), 1u);
        EXPECT_EQ(Ints(Geometry(0).coordIndex), c.values);
    }
}

TEST_F(VrmlTextTest, OnlyABraceInTheFirstColumnNests) {
    // The indented brace leaves the material at one line; its colour line goes to the
    // appearance, which does not read values.
    ASSERT_TRUE(Read("Shape\n{\nAppearance\n{\nmaterial\nDEF M Material\n {\ndiffuseColor 1 1 1\n }\n}\n}\n"));
    ASSERT_EQ(reader.Shapes().size(), 1u);
    EXPECT_EQ(Material(0).name, "M");
    // Zero is the colour of a material whose diffuseColor was never read.
    EXPECT_EQ(Rgb(Material(0).diffuseColor), (std::vector<float>{0, 0, 0}));

    // Without a brace after "Shape" the shape is one line long.
    ASSERT_TRUE(Read("Shape\nAppearance\n{\n}\nIndexedFaceSet\n"));
    ASSERT_EQ(reader.Shapes().size(), 1u);
    // The line "Appearance" is all that the shape takes in, so the face set after it belongs to no
    // shape and the geometry stays null.
    EXPECT_TRUE(Shape(0).appearance);
    EXPECT_FALSE(Shape(0).geometry);
}

TEST_F(VrmlTextTest, AUseWithoutADefinitionInTheSameFileCopiesNothing) {
    ASSERT_TRUE(Read(
        "Shape\n{\nAppearance\n{\nmaterial\nDEF M Material\n{\ndiffuseColor 1 1 1\n}\n}\n"
        "IndexedFaceSet\n{coord\nDEF P Coordinate\n{point\n[1 2 3]\n}\n}\n}\n"));
    // The first file defined both M and P. The second only uses them, and since definitions end
    // with their file, the nodes are made and named but keep their default values.
    ASSERT_TRUE(Read("Shape\n{\nAppearance\n{\nmaterial\nUSE M\n}\nIndexedFaceSet\n{coord\nUSE P\n}\n}\n"));
    ASSERT_EQ(reader.Shapes().size(), 1u);
    EXPECT_EQ(Material(0).name, "M_USE");
    EXPECT_EQ(Rgb(Material(0).diffuseColor), (std::vector<float>{0, 0, 0}));
    EXPECT_EQ(Geometry(0).coord->name, "P_USE");
    EXPECT_TRUE(Geometry(0).coord->values.empty());
}

TEST_F(VrmlTextTest, AUseCopiesADefinitionThatWasReplacedSince) {
    ASSERT_TRUE(Read(
        "Shape\n{\nAppearance\n{material\nDEF M Material\n{\ndiffuseColor 1 0.5 0\n}\nmaterial\nUSE M\n}\n"
        "IndexedFaceSet\n{coord\nDEF P Coordinate\n{point\n[1 2 3]\n}\n}\nIndexedFaceSet\n{coord\nUSE P\n}\n}\n"
        "Shape\n{\nIndexedFaceSet\n{coord\nUSE P\n}\n}\n"));
    // Inside the first shape each USE takes the place of the very node that DEF made, the material
    // in one appearance and the points in a second face set. The values must outlast that node,
    // and P must still be found from the second shape.
    ASSERT_EQ(reader.Shapes().size(), 2u);
    EXPECT_EQ(Material(0).name, "M_USE");
    EXPECT_EQ(Rgb(Material(0).diffuseColor), (std::vector<float>{1, 0.5f, 0}));
    EXPECT_EQ(Floats(Geometry(0).coord), (std::vector<float>{1, 2, 3}));
    EXPECT_EQ(Floats(Geometry(1).coord), (std::vector<float>{1, 2, 3}));
}

TEST_F(VrmlTextTest, AUseCopiesTheDefinitionOfItsName) {
    // Two materials and two point sets, each defined in turn; every use names one of them or a
    // name no node has (which takes the one defined last of its kind).
    const std::string defs =
        "Shape\n{\nAppearance\n{material\nDEF Red Material\n{\ndiffuseColor 1 0 0\n}\n}\n"
        "IndexedFaceSet\n{coord\nDEF A Coordinate\n{point\n[1 1 1]\n}\n"
        "{color\nDEF Ca Color\n{color\n[1 0 0]\n}\n"
        "texCoord\nDEF Ta TextureCoordinate\n{point\n[0 1]\n}\n}\n}\n}\n"
        "Shape\n{\nAppearance\n{material\nDEF Blue Material\n{\ndiffuseColor 0 0 1\n}\n}\n"
        "IndexedFaceSet\n{coord\nDEF B Coordinate\n{point\n[2 2 2]\n}\n"
        "{color\nDEF Cb Color\n{color\n[0 1 0]\n}\n"
        "texCoord\nDEF Tb TextureCoordinate\n{point\n[1 0]\n}\n}\n}\n}\n";
    // Names are looked up among nodes of the same kind. Each row uses one name per kind, and the
    // third row's unknown names give the values of Blue, B, Cb and Tb, the last defined.
    struct Case {
        const char* material;
        const char* points;
        const char* colours;
        const char* texPoints;
        std::vector<float> diffuse, coord, colour, tex;
    } const cases[] = {
        {"Red", "A", "Ca", "Ta", {1, 0, 0}, {1, 1, 1}, {1, 0, 0}, {0, 1}},
        {"Blue", "B", "Cb", "Tb", {0, 0, 1}, {2, 2, 2}, {0, 1, 0}, {1, 0}},
        {"Green", "C", "Cc", "Tc", {0, 0, 1}, {2, 2, 2}, {0, 1, 0}, {1, 0}},  // unknown: the last one
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.material);
        // A field word may follow a first-column brace directly, as in "{coord"; the rest of that
        // line is read as a line of its own.
        const std::string use = std::string("Shape\n{\nAppearance\n{material\nUSE ") + c.material +
                                "\n}\nIndexedFaceSet\n{coord\nUSE " + c.points + "\n{color\nUSE " + c.colours +
                                "\ntexCoord\nUSE " + c.texPoints + "\n}\n}\n}\n";
        ASSERT_TRUE(Read(defs + use));
        // The definitions fill shapes 0 and 1, so the uses are in shape 2.
        ASSERT_EQ(reader.Shapes().size(), 3u);
        EXPECT_EQ(Rgb(Material(2).diffuseColor), c.diffuse);
        EXPECT_EQ(Material(2).name, wxString(c.material) + "_USE");
        EXPECT_EQ(Floats(Geometry(2).coord), c.coord);
        EXPECT_EQ(Floats(Geometry(2).color), c.colour);
        EXPECT_EQ(Floats(Geometry(2).texCoord), c.tex);
    }
}

TEST_F(VrmlTextTest, TexturesKeepTheirUrlAsWritten) {
    struct Case {
        const char* urlLine;
        const char* url;
    };
    // The url is the text between the first two quotes, or up to the line's end if the second is
    // missing; with no quote it is empty. The last literal is split because a hex escape takes in
    // every hex digit after it, and the b of "b.jpg" is one.
    const Case cases[] = {
        {"\"..\\..\\etc\\passwd\" more", "..\\..\\etc\\passwd"},  // kept; never opened here
        {"\"unterminated.jpg", "unterminated.jpg"},
        {"no quotes at all", ""},
        {"\"dąb.jpg\"", "d\xC4\x85" "b.jpg"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.urlLine);
        const std::string text = std::string("Shape\n{\nAppearance\n{\ntexture\nImageTexture\n{url\n") + c.urlLine +
                                 "\nrepeatT TRUE\nrepeatS FALSE\n}\n}\n}\n";
        // Written in code page 1250 as the models are.
        ASSERT_TRUE(Read(std::string(text::ToCp1250(wxString::FromUTF8(text)))));
        ASSERT_EQ(reader.Shapes().size(), 1u);
        const CVrmlImageTexture& texture = *Shape(0).appearance->texture;
        EXPECT_EQ(texture.url, wxString::FromUTF8(c.url));
        // The repeat lines follow the url line, so these values also show that an odd url did not
        // swallow the lines after it.
        EXPECT_EQ(texture.repeatS, 0);
        EXPECT_EQ(texture.repeatT, 1);
    }
}

// Whatever the bytes, the reader answers and holds no more than the file can justify.
TEST_F(VrmlTextTest, MalformedFilesGiveTheirResultWithoutHarm) {
    // This opens the shape, the face set, the coordinate node and the array's bracket, so whatever
    // a case appends is read as point numbers.
    const std::string head = "Shape\n{\nIndexedFaceSet\n{coord\nDEF P Coordinate\n{point\n[\n";
    // Three numbers doubled 40 times would be 3 * 2^40, over three million million. The reader has
    // to give up instead: the read returns false and leaves no shape.
    std::string selfUse = head + "1 2 3\n]\n";
    for (int i = 0; i < 40; ++i) selfUse += "USE P\n";  // each doubles the node's own numbers
    // The bytes start with a zero, so the string is later built with an explicit length; one is
    // taken off sizeof for the literal's own terminator.
    static const char kJunk[] = "\0\xff{\n}\n[\n\r\n]\r\r\n{\xff\nShap\0e\n";
    // 1200 times "7 " and the bracket are 2401 characters, which makes three pieces, and the
    // numbers must run on across the cuts as one array.
    std::string longLine = head;
    for (int i = 0; i < 1200; ++i) longLine += "7 ";  // cut into pieces at 999 characters
    longLine += "]\n}\n}\n}\n";

    struct Case {
        const char* what;
        std::string contents;
        bool result;
        size_t shapes;
        std::vector<float> points;
    };
    // A file that merely ends early is still a success and keeps what was read. Among the bad
    // numbers, x, nan, inf and the two beyond the float range are dropped, while "0x" counts as
    // the 0 it starts with, which leaves 1, 2, 0, 3.
    const Case cases[] = {
        {"empty file", "", true, 0, {}},
        {"no shape at all", "#VRML V2.0 utf8\nTransform\n{\n}\n", true, 0, {}},
        {"cut off in a node", head + "1 2 3,\n4 5", true, 1, {1, 2, 3, 4, 5}},
        {"cut off after a header", "Shape\n{\nIndexedFaceSet\n{coord\nDEF P Coordinate", true, 1, {}},
        {"no closing braces or brackets", head + "1 2 3\n}\n}\nShape\n{\n", true, 1, {1, 2, 3}},
        {"pieces that are not numbers", head + "1 x 2, nan inf 1e999 -1e39 0x 3\n]\n}\n}\n}\n", true, 1, {1, 2, 0, 3}},
        {"binary junk", std::string(kJunk, sizeof kJunk - 1), true, 0, {}},
        {"a line of 1200 numbers", longLine, true, 1, std::vector<float>(1200, 7.0f)},
        {"a node that uses itself over and over", selfUse, false, 0, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(Read(c.contents), c.result);
        ASSERT_EQ(reader.Shapes().size(), c.shapes);
        // With no shapes there is no geometry to look at, and Shape(0) would throw.
        if (c.shapes == 0) continue;
        const auto& geometry = Shape(0).geometry;
        ASSERT_TRUE(geometry);
        EXPECT_EQ(Floats(geometry->coord), c.points);
    }
}

TEST_F(VrmlTextTest, IndexesBeyondTheIntRangeArePassedOver) {
    ASSERT_TRUE(Read("Shape\n{\nIndexedFaceSet\n{\ncoordIndex\n[99999999999 5 -1 -2147483648 2147483648]\n}\n}\n"));
    // -2147483648 is the lowest int and is kept, while 2147483648 is one above the highest and is
    // dropped. The expected value is written as a subtraction because the minus sign is not part
    // of a literal, and 2147483648 alone does not fit an int.
    EXPECT_EQ(Ints(Geometry(0).coordIndex), (std::vector<int>{5, -1, -2147483647 - 1}));
}

TEST(VrmlReader, FilesThatCannotBeReadGiveFalse) {
    TempDir dir;
    CVrmlReader reader;
    EXPECT_FALSE(reader.ReadFile(wxString::FromUTF8((dir / "missing.wrl").string())));
    EXPECT_FALSE(reader.ReadFile(wxString::FromUTF8(dir.Path().string())));  // a folder
    // This device has neither an end nor a line break, so the read must stop by itself for the
    // test to finish at all.
    EXPECT_FALSE(reader.ReadFile("/dev/zero"));                              // never ends
    // Trying to read a missing file must not create it.
    EXPECT_FALSE(std::filesystem::exists(dir / "missing.wrl"));
    // A good read comes first so that there are shapes for the failed one to clear.
    ASSERT_TRUE(reader.ReadFile(kFixture));
    EXPECT_FALSE(reader.ReadFile(wxString::FromUTF8((dir / "missing.wrl").string())));
    EXPECT_TRUE(reader.Shapes().empty());  // the earlier shapes are gone
}

}  // namespace
