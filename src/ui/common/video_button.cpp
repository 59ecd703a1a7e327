/*
 * Sets a button's look at once and again whenever the state of the ads changes. Both public
 * variants share this path and differ only in the function that draws the button as ready or not.
 */
#include "ui/common/video_button.h"

#include "engine/widgets/widget.h"
#include "framework/messages/message.h"
#include "services/ads/ad_tool.h"

namespace quib {

bool IsVideoReady() { return AdTool::inst().IsRewardUnlock() && AdTool::inst().IsRewardAvaiable(); }

namespace {

// show is a plain function pointer, so a lambda passed here can capture nothing and gets the
// button as an argument.
void FollowVideo(Widget& button, void (*show)(Widget& button, bool ready)) {
  const auto refresh = [&button, show] { show(button, IsVideoReady()); };
  refresh();
  Message::AddListener(MsgType::ADS_STATE_CHANGE, {&button, refresh});
}

}  // namespace

void GreyWithoutVideo(Widget& button) {
  FollowVideo(button, [](Widget& shown, bool ready) { shown.greyed = !ready; });
}

void DisableWithoutVideo(Widget& button) {
  FollowVideo(button, [](Widget& shown, bool ready) { shown.SetEnabled(ready); });
}

}  // namespace quib
