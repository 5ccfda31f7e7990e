#include "views/events/collection_event_popup_view.h"

#include "content/data/level_collection.h"
#include "events/event_theme.h"
#include "ui/kit/kit.h"

namespace Code {

REGISTER_TEMPLATE(CollectionEventPopupView);

void CollectionEventPopupView::Build() {
    BuildEventPopup("Show", "event.show");
    _timer->Icon->Sprite = Sprite("glyph/image-fill");
}

void CollectionEventPopupView::SetCollection(const LevelCollection& collection) {
    SizeHeroPicture({collection.PopupWidth, collection.PopupHeight});
    SetTheme({collection.UpperCollectionColor,
              collection.BottomPanelColor,
              collection.MainImage,
              {Sprite("emoji/sparkles")}},
             {.Position = {collection.PopupPositionX, 0}});
    _titleText->SetTerm(collection.Term);
    _descriptionText->SetTerm(collection.DescriptionTerm);
    _timer->Caption->SetText(Localization::Translate("collection_event.pictures",
                                                     {{"complete_levels", std::to_string(collection.Levels.Count())}}));
}

}  // namespace Code
