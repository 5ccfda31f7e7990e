#pragma once

#include <typeindex>

#include "events/event_data_model.h"
#include "events/game_event.h"
#include "scripted/scriptable_events_factory.h"

/// Lets the scheduler run a class for every asset of the type of its field `Data`. It goes in the class's own .cpp.
#define REGISTER_EVENT_KIND(Kind) \
    REGISTER_SERVICE(Kind);       \
    RUN_AT_STARTUP(::Code::EventKinds::Register<Kind>())

namespace Code {

namespace EventKinds {

using Maker = Ref<IGameEvent> (*)(const ScriptableEventsFactory& factory, const Ref<EventDataModel>& data);

/// By data class.
inline Dictionary<std::type_index, Maker>& Makers() {
    static Dictionary<std::type_index, Maker> makers;
    return makers;
}

template <class Kind>
void Register() {
    using Data = std::remove_reference_t<decltype(*std::declval<Kind>().Data)>;
    Makers().Set(typeid(Data), [](const ScriptableEventsFactory& factory, const Ref<EventDataModel>& data) {
        const Ref<Kind> event = factory.Create<Kind>();
        event->Data = data.As<Data>();
        return Ref<IGameEvent>(event);
    });
}

}  // namespace EventKinds

}  // namespace Code
