#include "ostrel/camera/view/OrthograficCamera.h"
#include "tests/harness/SceneTest.h"

namespace vorlix {
namespace {

class CameraTest : public SceneTest {
protected:
  CameraTest() {
    scene->Start();
    Step();
  }

  OrthograficCamera& camera = scene->Instantiate<OrthograficCamera>("FramedTable");
  OrthograficCameraFrame& frame = *ComponentIn<OrthograficCameraFrame>(&camera);
};

TEST_F(CameraTest, TheScreensShapeChoosesTheRectangleAndItsLimitingSide) {
  struct Screen {
    QSizeF Size;
    QPointF LookedAt;
    double OrthographicSize;
  };
  const Screen screens[] = {
      {{1600, 900}, {100, 50}, 20.0 * 900 / 1600 / 2},  // 16:9 is a phone's, and its width limits the frame
      {{2000, 1000}, {100, 50}, 5},                     // 2:1 fits the phone frame exactly
      {{2400, 1000}, {100, 50}, 5},                     // so its height limits it from there on
      {{1400, 1000}, {105, 55}, 4},                     // the threshold itself counts as a tablet's
      {{1024, 768}, {105, 55}, 4},
  };
  for (const auto& [size, lookedAt, orthographicSize] : screens) {
    SCOPED_TRACE(testing::Message() << size.width() << "x" << size.height());
    camera.setSize(size);
    EXPECT_EQ(camera.Position(), lookedAt);
    EXPECT_DOUBLE_EQ(camera.OrthographicSize(), orthographicSize);

    // The point looked at lies in the middle, and the height seen is twice the size.
    const QQuickItem& world = *camera.world;
    EXPECT_EQ(world.mapToItem(&camera, lookedAt), QPointF(size.width() / 2, size.height() / 2));
    EXPECT_DOUBLE_EQ(world.scale(), size.height() / (2 * orthographicSize));
  }
}

TEST_F(CameraTest, TheRectanglesMoveWithTheFrame) {
  EXPECT_EQ(frame.PhoneFrame(), QRectF(100, 50, 20, 10));
  frame.SetPhoneFrame(frame.PhoneFrame());
  frame.SetTabletFrame(QRectF(0, 0, 4, 4));
  EXPECT_EQ(frame.phoneFrame, QRectF(0, 0, 20, 10));
  EXPECT_EQ(frame.tabletFrame, QRectF(-100, -50, 4, 4));

  frame.setPosition({0, 0});
  EXPECT_EQ(frame.PhoneFrame(), QRectF(0, 0, 20, 10));
  EXPECT_EQ(frame.TabletFrame(), QRectF(-100, -50, 4, 4));
}

}  // namespace
}  // namespace vorlix
