/*
 * Registers each concrete rule under IEventActivationData, the base through which EventData holds
 * its Activation; a new rule also needs a case in EvaluateActivation.
 */
#include "events/schedule/activation_rules.h"

#include "engine/core/serialize.h"

namespace Code {

REGISTER_SUBTYPE(IEventActivationData, DateActivationData);
REGISTER_SUBTYPE(IEventActivationData, DateDurationActivationData);
REGISTER_SUBTYPE(IEventActivationData, DaysActivationData);
REGISTER_SUBTYPE(IEventActivationData, DaysDurationActivationData);
REGISTER_SUBTYPE(IEventActivationData, RepeatableActivationData);
REGISTER_SUBTYPE(IEventActivationData, RepeatableDurationActivationData);

}  // namespace Code
