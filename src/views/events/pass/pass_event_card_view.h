#pragma once

#include "views/events/event_card_view.h"

namespace Code {

/// The pass event's card: the stage reached beside the timer, and a gift on the button while a stage waits.
class PassEventCardView : public EventCardView {
public:
    void Build();

    /// 0 shows a star, any other stage its number, named as a stage.
    void SetStage(int stage);
    /// What the counter beside the timer reads: beside the star, before the first stage, a word for the start.
    std::string StageShown() const;
    /// The claim look, a glowing gift on the button, unless `isDefault`.
    void SetupButton(bool isDefault, std::string buttonTerm);

private:
    void Awake() override;
    void OnDestroy() override;
    void Translate();
    std::string ButtonTerm() const override;

    Handle<Kit::Plate> _stage;
    Handle<Node> _giftGo;
    std::string _buttonTerm;
    int _stageNumber = 0;
    /// As built, without the gift's room.
    float _buttonWidth = 0;
};

}  // namespace Code
