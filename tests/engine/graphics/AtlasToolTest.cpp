/*
 * Runs the real atlas tool on drawings written to temporary folders and checks the index, the
 * texels and the error text it leaves behind. A test draws one or more SVG files, builds, and
 * reads the output; the folders last for the whole test, so a second build finds the results of
 * the first.
 */
#include <gmock/gmock.h>

#include <cstdlib>
#include <sstream>

#include "platform/Desktop.h"
#include "support/TemporaryFolder.h"

using testing::HasSubstr;

namespace {

class AtlasToolTest : public testing::Test {
protected:
    void Draw(const std::string& file, const std::string& attributes, const std::string& content) const {
        art.Write(file, R"(<svg xmlns="http://www.w3.org/2000/svg" xmlns:xi="http://www.w3.org/2001/XInclude" )" +
                            attributes + ">" + content + "</svg>");
    }

    bool Build() const {
        const std::string tool = Desktop::DefaultSettings().builtContentFolder + "/../atlas";
        // The paths are quoted for the shell, and the tool's error output goes to a file that each
        // run overwrites.
        return std::system(("'" + tool + "' '" + art.Path() + "' '" + output.Path() + "' '" + work.Path() + "' 2>'" +
                            work.Path() + "/errors'")
                               .c_str()) == 0;
    }

    /// The first texel of the first page.
    std::string FirstTexel() const {
        // The index opens with a word for the kind of entry and then the file name of the page.
        std::string kind, file;
        std::istringstream(output.Read("index.txt")) >> kind >> file;
        return output.Read(file).substr(0, 4);
    }

    TemporaryFolder art, output, work;
};

TEST_F(AtlasToolTest, PastesIncludesAndNoticesWhenTheyChange) {
    Draw("fish.svg", "", R"(<style>rect { fill: red }</style><xi:include href="_pieces.svg"/>)");
    const std::string symbol = R"(<symbol id="_hidden"/><symbol id="fin" viewBox="-2 -2 4 4">)";
    Draw("_pieces.svg", "", symbol + R"(<rect x="-2" y="-2" width="4" height="4"/></symbol>)");
    ASSERT_TRUE(Build());
    EXPECT_THAT(output.Read("index.txt"), testing::EndsWith(" 0\nsprite fish/fin 8 8 8 8 -2 -2 4 4 0 0 0 0 0 0 8 8\n"));
    EXPECT_EQ(FirstTexel(), std::string("\xff\0\0\xff", 4));

    // Just the included file changes; a check of fish.svg alone would take the old page for
    // current.
    Draw("_pieces.svg", "", symbol + R"(<rect x="-2" y="-2" width="4" height="4" opacity="0.2"/></symbol>)");
    ASSERT_TRUE(Build());
    // 0.2 * 255 = 51 = 0x33, in red as well as alpha, because colours are stored multiplied by
    // their alpha.
    EXPECT_EQ(FirstTexel(), std::string("\x33\0\0\x33", 4));
}

TEST_F(AtlasToolTest, TrimmingKeepsThePivot) {
    Draw("dot.svg", R"(viewBox="-50 -50 100 100" data-scale="1" data-trim="true")",
         R"(<rect x="10" y="20" width="4" height="2"/>)");
    ASSERT_TRUE(Build());
    // Eight units are kept around the shape: x is 10 - 8 = 2, y is 20 - 8 = 12, and the size is 4
    // + 16 by 2 + 16. Both are still measured from the drawing's origin, so the pivot has not
    // moved.
    EXPECT_THAT(output.Read("index.txt"), HasSubstr("sprite dot 8 8 20 18 2 12 20 18 "));
}

TEST_F(AtlasToolTest, ABrokenDrawingFailsTheBuildByName) {
    // An unclosed tag, a file that includes itself, and a symbol without a viewBox.
    for (const char* content : {"<g>", R"(<xi:include href="broken.svg"/>)", R"(<symbol id="sizeless"/>)"}) {
        Draw("broken.svg", R"(viewBox="0 0 1 1")", content);
        EXPECT_FALSE(Build()) << content;
        EXPECT_THAT(work.Read("errors"), HasSubstr("broken.svg: ")) << content;
    }
}

}  // namespace
