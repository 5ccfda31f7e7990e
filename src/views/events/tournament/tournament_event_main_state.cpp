#include "views/events/tournament/tournament_event_main_state.h"

namespace Code {

REGISTER_SERVICE(TournamentEventMainState);

}  // namespace Code
