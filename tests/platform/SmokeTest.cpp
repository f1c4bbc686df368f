/*
 * Checks that a scene can be constructed and starts without roots.
 */
#include <gtest/gtest.h>
#include "platform/scene/Scene.h"
TEST(Smoke, Builds) { Orvane::Platform::Scene scene; EXPECT_EQ(scene.roots().size(), 0u); }
