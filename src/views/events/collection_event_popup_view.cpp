/*
 * Fills the event popup from a collection's colours, picture and terms. The popup's timer plate
 * shows no time here: SetCollection uses its icon and caption for a count.
 */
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

void CollectionEventPopupView::SetCollection(const LevelCollection& collection, std::optional<int> levelsToWin) {
    SizeHeroPicture({collection.PopupWidth, collection.PopupHeight});
    SetTheme({collection.UpperCollectionColor,
              collection.BottomPanelColor,
              collection.MainImage,
              {Sprite("emoji/sparkles")}},
             {.Position = {collection.PopupPositionX, 0}});
    _titleText->SetTerm(collection.Term);
    _descriptionText->SetTerm(collection.DescriptionTerm);
    // The choice hangs on whether a value is present, not on its size, so 0 still counts as
    // locked. A value of 5 gives the lock and the locked term with 5; no value gives the number of
    // the collection's levels.
    _timer->Icon->Sprite = Sprite(levelsToWin ? "glyph/lock-fill" : "glyph/image-fill");
    const int count = levelsToWin ? *levelsToWin : collection.Levels.Count();
    const char* term = levelsToWin ? "collection_event.locked" : "collection_event.pictures";
    _timer->Caption->SetText(Localization::Translate(term, {{"complete_levels", std::to_string(count)}}));
}

}  // namespace Code
