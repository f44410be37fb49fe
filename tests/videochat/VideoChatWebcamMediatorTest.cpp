// The stage view inside a room: what its mediator hands over, forwards and
// takes off again.
#include <gtest/gtest.h>

#include "tests/videochat/VideoChatRoomFixture.h"
#include "tests/videochat/views/WebcamStage.h"

namespace quorva::videochat::testing {
namespace {

// Walks one stage view through its whole life: built in a live room, stopped, started again by its
// button, then destroyed. Each stretch relies on the state the one before it left.
TEST_F(VideoChatRoom, TheStageViewFollowsTheRoomAndItsRemovalTakesOffWhatItAdded) {
    auto net = std::make_shared<videocall::LoopbackCallNetwork>();
    // Bound before the stage view is built, so the calls that view opens go through `net`, whose
    // counters are read below.
    t.s.main.Context()->injector().bindCrossContextValue<videocall::ICallFactory>(
        std::make_shared<videocall::LoopbackCallFactory>(net));
    listen({"clock_start", "quick_message"});
    staged(3);  // Kai is on stage
    auto& object = room().gameObject().createChild("Stage");
    WebcamView& view = buildStageView(object);
    t.s.frame();

    EXPECT_EQ(view.CurrentState, VideoChatStates::webcam_start_success);
    EXPECT_EQ(view.RoomItem.RoomID, "R1");
    EXPECT_EQ(view.MainUserItem.UserKey, "me");
    ASSERT_TRUE(view.HasCall()) << "entering a live stage watches at once";
    EXPECT_EQ(net->callsOn("qr_R1_u-kai").size(), 1u);
    // "quick_message" is listened for as well, so this exact list also shows that entering the
    // stage raised none.
    EXPECT_EQ(events, (std::vector<std::string>{"clock_start=25"}));

    view.viewDispatcher().dispatch(WebcamView::ClickSendNotiEvent, std::string("Slow"));
    common::MessageItem box;
    box.Message = "boxed";
    view.viewDispatcher().dispatch(WebcamView::MESSAGE_EVENT, box);
    EXPECT_EQ(boxes, (std::vector<std::string>{"boxed"}));

    auto machine = get<IVideoChatStateMachine>();
    machine->StateFire(VideoChatTrigger::state_webcam_stop_success);
    EXPECT_FALSE(view.HasCall());
    machine->StateFire(VideoChatTrigger::state_waiting);
    // Cleared after both state changes, so the count of 103 below covers only what the press
    // causes.
    t.server->sent.clear();
    view.StartButton->press();
    // Gives the request up to five frames to go out and stops at the first 103.
    for (int i = 0; i < 5 && t.server->count(103) == 0; ++i) {
        t.s.frame();
    }
    EXPECT_EQ(t.server->count(103), 1) << "Start asks the server for the stage";

    machine->StateFire(VideoChatTrigger::state_error);
    machine->StateFire(VideoChatTrigger::state_waiting);
    t.s.scene.destroy(object);
    t.s.frame();
    // Gone: the room's stage and clock reach no view any more.
    machine->StateFire(VideoChatTrigger::state_webcam_success);
    room().Dispatcher().dispatch("clock_update", std::int32_t{7});
    // A view still listening could open a call on the success state just fired, and it would be
    // counted here.
    EXPECT_EQ(net->liveCalls(), 0u);
}

}  // namespace
}  // namespace quorva::videochat::testing
