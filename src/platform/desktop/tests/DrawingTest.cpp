/*
 * Checks how ChooseDrawing turns the OpenGL renderer's name and the player's choice of backend
 * into a software or hardware scene graph, drawing on the processor or not, and a sample count.
 */
#include <gtest/gtest.h>

#include "platform/desktop/internal/Drawing.h"

namespace vorlix {
namespace {

TEST(DrawingTest, OnlyASoftwareRasteriserOrNoOpenGLAtAllDrawsWithTheSoftwareAdaptation) {
  struct Case {
    std::optional<std::string> renderer;
    bool adaptation;
    bool onTheProcessor;
    int samples;
  };
  // One graphics card's name contains LLVM too, so matching that word alone would take it for
  // llvmpipe and cost it its 4 samples.
  for (const auto& [renderer, adaptation, onTheProcessor, samples] : std::vector<Case>{
           {"llvmpipe (LLVM 15.0.6, 256 bits)", true, true, 0},
           {"softpipe", true, true, 0},
           {"Software Rasterizer", true, true, 0},
           {std::nullopt, true, true, 0},
           {"Mesa Intel(R) UHD Graphics 620 (KBL GT2)", false, false, 4},
           {"AMD Radeon RX 6600 (navi23, LLVM 15.0.6, DRM 3.49, 6.1.0-13-amd64)", false, false, 4},
           {"NVIDIA GeForce GTX 1650/PCIe/SSE2", false, false, 4},
       }) {
    const Drawing drawing = ChooseDrawing(renderer, "");
    EXPECT_EQ(drawing.SceneGraphInSoftware, adaptation) << renderer.value_or("no OpenGL");
    EXPECT_EQ(drawing.OnTheProcessor, onTheProcessor) << renderer.value_or("no OpenGL");
    EXPECT_EQ(drawing.Samples, samples) << renderer.value_or("no OpenGL");
  }
}

TEST(DrawingTest, ThePlayersOwnChoiceOfBackendStandsWhereThereIsOpenGL) {
  // The choice of rhi keeps llvmpipe on OpenGL, but the processor still does the drawing, so the
  // sample count stays 0.
  const Drawing forcedOpenGL = ChooseDrawing("llvmpipe (LLVM 15.0.6, 256 bits)", "rhi");
  EXPECT_FALSE(forcedOpenGL.SceneGraphInSoftware);
  EXPECT_TRUE(forcedOpenGL.OnTheProcessor);
  EXPECT_EQ(forcedOpenGL.Samples, 0);

  const Drawing forcedSoftware = ChooseDrawing("NVIDIA GeForce GTX 1650/PCIe/SSE2", "software");
  EXPECT_TRUE(forcedSoftware.SceneGraphInSoftware);
  EXPECT_TRUE(forcedSoftware.OnTheProcessor);

  // With no OpenGL to run on, the choice of rhi gives way to the software adaptation.
  EXPECT_TRUE(ChooseDrawing(std::nullopt, "rhi").SceneGraphInSoftware);
}

}  // namespace
}  // namespace vorlix
