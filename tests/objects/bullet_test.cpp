// bullet_test.cpp -- the bullets: straight flight, facing by velocity, and the trail drawn behind.
#include <gtest/gtest.h>

#include "world.h"

namespace {

class Bullet : public World {
 protected:
  bullet* shoot(float x, float y, float vx) {
    game->addBullet(x, y, vx, 0);
    // addBullet appends to the level's list, so the new bullet is the last one; the pointer is
    // borrowed from that list.
    return lvl->bullets.back();
  }
};

TEST_F(Bullet, FliesStraightAndFacesItsMotion) {
  bullet* b = shoot(100, 200, -4);
  EXPECT_FLOAT_EQ(b->width, 2);
  EXPECT_FLOAT_EQ(b->height, 2);
  EXPECT_EQ(b->getType(), classBullet);
  b->update();
  EXPECT_FLOAT_EQ(b->x, 96);
  EXPECT_FLOAT_EQ(b->y, 200);
  EXPECT_EQ(b->dir, -1);
  b->vx = 0;  // no horizontal speed leaves the facing as it was
  b->update();
  EXPECT_EQ(b->dir, -1);
  b->vx = 0.5f;
  b->update();
  EXPECT_EQ(b->dir, 1);
}

TEST_F(Bullet, TheTrailFollowsTwentyPixelsBehind) {
  picture(bullet::bulletImage, 6, 6);
  picture(bullet::trailStrip, 90, 10);
  traceDraws();
  // The trail sits 20 pixels against the motion: 100.5 + 20 = 120.5 is drawn at 120 when flying
  // left, and 80.5 at 80 when flying right. The trail's flags change with the direction while the
  // bullet's stay the same.
  struct {
    float vx;
    int trailX, flags;
  } cases[] = {{-4, 120, 0x14000}, {4, 80, 0x34000}};
  for (const auto& c : cases) {
    bullet* b = shoot(100.5f, 200, c.vx);
    b->update();
    // The update is needed to set the facing but also moves the bullet, so x is put back to give
    // both cases one starting place.
    b->x = 100.5f;
    gamex::ClearDrawTrace();
    b->draw(0, 0);
    ASSERT_EQ(trace().size(), 2u);
    EXPECT_EQ(trace()[0].x, 100);
    EXPECT_EQ(trace()[0].flags, 0x14000);
    EXPECT_EQ(trace()[1].x, c.trailX) << "vx " << c.vx;
    EXPECT_EQ(trace()[1].flags, c.flags) << "vx " << c.vx;
  }
}

TEST_F(Bullet, EveryBulletShowsTheTrailFrameOfTheStepCounter) {
  picture(bullet::trailStrip, 90, 10);
  traceDraws();
  bullet* a = shoot(100, 200, 4);
  bullet* b = shoot(300, 200, -4);
  // Each of the three 30-pixel frames lasts five steps, and step 15 starts over. Both bullets read
  // the same counter, so they stay in step whatever their age or direction, and draw stores the
  // frame it chose in trailFrame.
  const int frames[] = {0, 0, 0, 0, 0, 1, 1, 1, 1, 1, 2, 2, 2, 2, 2, 0};
  for (int counter = 0; counter < 16; ++counter) {
    GameX.runCounter = counter;
    gamex::ClearDrawTrace();
    a->draw(0, 0);
    b->draw(0, 0);
    ASSERT_EQ(trace().size(), 2u);
    EXPECT_EQ(trace()[0].srcX1, 30 * frames[counter]) << "runCounter " << counter;
    EXPECT_EQ(trace()[1].srcX1, 30 * frames[counter]);
    EXPECT_EQ(trace()[1].srcX2, 30 * frames[counter] + 30);
    EXPECT_FLOAT_EQ(a->trailFrame, frames[counter]);
  }
}

}  // namespace
