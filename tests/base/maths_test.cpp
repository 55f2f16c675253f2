/*
 * Pins down the conventions of the rotation helpers and their answers where a direction alone
 * leaves the rotation open.
 */
#include "support/matchers.h"

namespace Telvar::test {
namespace {

TEST(Maths, SpaceIsLeftHandedAndEulerOrderIsZxy) {
    EXPECT_THAT(FromEuler({0, 90, 0}) * kForward, IsNear(kRight));
    EXPECT_THAT(FromEuler({90, 0, 0}) * kForward, IsNear(-kUp));
    EXPECT_THAT(FromEuler({90, 90, 90}) * kRight, IsNear(kRight));  // To up, to forward, to right.
}

TEST(Maths, EulerAnglesSurviveTheRoundTrip) {
    // At a pitch of 90 degrees yaw and roll turn about the same axis; the last case expects the
    // form with roll 0 back.
    for (const Vector3& angles :
         {Vector3(0), Vector3(10, 200, 30), Vector3(300, 45, 359), Vector3(90, 40, 0)}) {
        EXPECT_THAT(ToEuler(FromEuler(angles)), IsNear(angles));
    }
}

TEST(Maths, DegenerateDirectionsStillGiveRotations) {
    for (const Vector3& direction : {Vector3(1, 2, -3), kUp, -kUp, -kForward}) {
        EXPECT_THAT(LookRotation(direction) * kForward, IsNear(Normalized(direction)));
        EXPECT_THAT(FromToRotation(kForward, direction) * kForward, IsNear(Normalized(direction)));
    }
    // A half turn to the back could tip over; up has to stay up.
    EXPECT_THAT(LookRotation(-kForward) * kUp, IsNear(kUp));
    EXPECT_EQ(LookRotation({}), Quaternion());
}

}  // namespace
}  // namespace Telvar::test
