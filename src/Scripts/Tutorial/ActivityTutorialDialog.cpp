/*
 * Runs the tutorial's board: OnCreate connects the close button, Initialize fills in the text, the
 * opacity, the position and the action for closing, and a click hides the board and runs that
 * action. The arguments are read by index, so callers must keep their order.
 */
#include "Scripts/Tutorial/ActivityTutorialDialog.h"

#include "Engine/Scene/Fields.h"
#include "Engine/Ui/Button.h"
#include "Engine/Ui/Image.h"
#include "Engine/Ui/Text.h"
#include "Scripts/Orvane/Runtime/Core/Activities/ActivityContainer.h"
#include "Scripts/Orvane/Service/ViewTypes.h"

namespace Tutorial {
namespace {
// The gap between the board and the edge of the screen it is attached to.
constexpr float EDGE_DISTANCE = 150;
}

void ActivityTutorialDialog::Bind(Engine::Fields& fields) {
    Activity::Bind(fields);
    fields.Add("contentTxt", contentTxt);
    fields.Add("boardRect", boardRect);
    fields.Add("closeBtn", closeBtn);
}

void ActivityTutorialDialog::OnCreate() {
    Activity::OnCreate();
    closeBtn->OnClick.Add(this, &ActivityTutorialDialog::OnClickClose);
}

Engine::Task<> ActivityTutorialDialog::Initialize(Orvane::Args args) {
    contentTxt->SetText(args.Get<std::string>(0));
    _closeAction = args.Get<std::function<void()>>(1);
    // Changes the opacity alone; the button's tint stays as it was.
    closeBtn->Node().GetComponent<Engine::Image>()->Color.A = args.Get<float>(2);
    SetBoardPosition(args.Get<BoardPosition>(3));
    return {};
}

void ActivityTutorialDialog::SetBoardPosition(BoardPosition boardPosition) {
    const float height = boardPosition == BoardPosition::bottom ? 0 : boardPosition == BoardPosition::top ? 1 : 0.5f;
    // With the pivot equal to the anchors, the board's own edge is measured from the same edge of
    // its parent. At the bottom, height 0 gives y = +150; at the top, 1 gives -150; in the middle,
    // 0.5 gives 0. Both offsets point inwards.
    boardRect->AnchorMin = boardRect->AnchorMax = boardRect->Pivot = {0.5f, height};
    boardRect->Position.y = (1 - 2 * height) * EDGE_DISTANCE;
}

void ActivityTutorialDialog::OnClickClose() {
    if (const auto container = Orvane::ActivityContainer::Of(Node())) {
        container->Hide(Engine::EnumName(UI::ActivityType::activity_tutorial_dialog), false);
    }
    // Calling an empty std::function would throw, and the action may be empty. It runs after the
    // request to hide, so it can count on that having been made.
    if (_closeAction) {
        _closeAction();
    }
}

}  // namespace Tutorial
