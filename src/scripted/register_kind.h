#pragma once

#include "engine/core/serialize.h"
#include "scripted/scriptable_events_factory.h"
#include "scripted/scripted_record.h"

/// Lets configs name a record by its "$type", and the factory build the runtime class for it:
///
///     struct HasTickets : IConditionData {
///         int Amount = 0;
///         RECORD(Amount);
///     };
///     class HasTicketsCondition : public Condition<HasTickets> {
///         bool Check() override { return _playerData.Model().Tickets >= Data.Amount; }
///         PlayerDataController& _playerData = Inject();
///     };
///     REGISTER_SCRIPTED_KIND(HasTicketsCondition);
#define REGISTER_SCRIPTED_KIND(Kind) RUN_AT_STARTUP(::Code::RegisterScriptedKind<Kind>())

namespace Code {

template <class Kind>
void RegisterScriptedKind() {
    using Record = decltype(Kind::Data);
    using Family = typename Record::FamilyType;
    using Runtime = typename Record::RuntimeType;

    Injection::Register<Kind>();
    RegisterSubtype<Family, Record>();
    ScriptableEventsFactory::Builders<Family>().Set(typeid(Record), [](const Family& record) -> Ref<Runtime> {
        // The container logs a kind that it cannot build and hands back null; so does the factory.
        const Ref<Kind> kind = IFactory<Runtime>().template Resolve<Kind>(Runtime::Policy);
        if (kind) kind->SetData(static_cast<const Record&>(record));
        return kind;
    });
}

}  // namespace Code
