#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/host/PictureRequests.h"
#include "support/EngineTest.h"

using namespace engine;

namespace {

class PictureRequestsTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        PictureRequests::Clear();
    }
    void TearDown() override {
        PictureRequests::Clear();
        EngineTest::TearDown();
    }
};

// Headless nothing ever takes the requests, and the selling panel asks again for every row it
// shows: the list must not grow with the rows.
TEST_F(PictureRequestsTest, UntakenRequestsStayOnePerSpriteWithTheLatestModel) {
    GameObject* lamp = GameObject::Create("Lamp");
    GameObject* chair = GameObject::Create("Chair");
    for (int i = 0; i < 1000; ++i) {
        PictureRequests::Add("LampPicture", GameObject::Create("OldLamp"));
        PictureRequests::Add("ChairPicture", chair);
    }
    PictureRequests::Add("LampPicture", lamp);
    GameObject* gone = GameObject::Create("Gone");
    PictureRequests::Add("GonePicture", gone);
    Destroy(gone);
    PictureRequests::Add("ChairPicture", chair);

    const auto taken = PictureRequests::Take();
    ASSERT_EQ(taken.size(), 2u);
    EXPECT_EQ(taken[0].sprite, "LampPicture");
    EXPECT_EQ(taken[0].model.Get(), lamp);
    EXPECT_EQ(taken[1].sprite, "ChairPicture");
    EXPECT_TRUE(PictureRequests::Take().empty());
}

}  // namespace
