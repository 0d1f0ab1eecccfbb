// Which renderer a window gets, from its video driver, the render drivers SDL offers and the hint.
#include "engine/backend/renderer_choice.h"

#include <gtest/gtest.h>

#include <vector>

namespace engine {
namespace {

// The order of entries matters, because the expected driver in the cases is an index into these
// lists: "software" is 2 here but 0 in the next list. The flag marks an accelerated driver.
const std::vector<RenderDriver> desktop = {{"opengl", true}, {"opengles2", true}, {"software", false}};
const std::vector<RenderDriver> gles = {{"software", false}, {"opengles2", true}};
const std::vector<RenderDriver> odd = {{"software", false}, {"metal", true}};
const std::vector<RenderDriver> softwareOnly = {{"software", false}};
const std::vector<RenderDriver> none = {};

// The list is held by pointer, so the rows share the constants above, which live as long as the
// program.
struct ChoiceCase {
  const char* what;
  const char* videoDriver;
  const std::vector<RenderDriver>* drivers;
  const char* hint;
  RendererChoice expected;
};

class RendererChoiceTest : public ::testing::TestWithParam<ChoiceCase> {};

TEST_P(RendererChoiceTest, Picks) {
  const ChoiceCase& c = GetParam();
  const RendererChoice got = chooseRenderer(c.videoDriver, *c.drivers, c.hint);
  // The description goes into the message because the generated test names carry only a number.
  EXPECT_EQ(got.driver, c.expected.driver) << c.what;
  EXPECT_EQ(got.software, c.expected.software) << c.what;
}

// An index of -1 means no driver is picked and the choice is left to SDL. With "wayland" and the
// second list, the software entry at 0 is passed over and "opengles2" at 1 is taken. A hint gives
// -1 even when its driver is in the list, yet a software hint still sets the flag, and its case is
// ignored.
INSTANTIATE_TEST_SUITE_P(
    Cases, RendererChoiceTest,
    ::testing::Values(
        ChoiceCase{"offscreen draws in software", "offscreen", &desktop, "", {2, true}},
        ChoiceCase{"dummy draws in software", "dummy", &desktop, "", {2, true}},
        ChoiceCase{"driver names are compared without case", "OffScreen", &desktop, "", {2, true}},
        ChoiceCase{"offscreen without a software driver leaves it to SDL", "offscreen", &none, "", {-1, false}},
        ChoiceCase{"a real window gets OpenGL first", "x11", &desktop, "", {0, false}},
        ChoiceCase{"then OpenGL ES 2", "wayland", &gles, "", {1, false}},
        ChoiceCase{"then any accelerated driver", "cocoa", &odd, "", {1, false}},
        ChoiceCase{"a window without accelerated drivers leaves it to SDL", "x11", &softwareOnly, "", {-1, false}},
        ChoiceCase{"the hint wins in a window", "x11", &desktop, "opengles2", {-1, false}},
        ChoiceCase{"the hint wins offscreen", "offscreen", &desktop, "opengl", {-1, false}},
        ChoiceCase{"a software hint is known as software", "x11", &desktop, "Software", {-1, true}}),
    [](const auto& info) { return "Case" + std::to_string(info.index); });

}  // namespace
}  // namespace engine
