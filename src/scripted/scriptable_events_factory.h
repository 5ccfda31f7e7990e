#pragma once

#include <typeindex>

#include "foundation/injection/service.h"

namespace Code {

/// Turns authored records (triggers, conditions, actions, interface targets, notification times, achievements) into
/// the objects that do their work. The `Policy` of the runtime interface says whether that object is new or shared.
class ScriptableEventsFactory : public Service {
public:
    /// The object of the record's kind, holding the record's values; null when the container could not build it.
    template <class Record>
    Ref<typename Record::RuntimeType> Create(const Record& record) const {
        return Builders<typename Record::FamilyType>().At(typeid(record))(record);
    }
    /// Throws for a null record.
    template <class Record>
    auto Create(const Ref<Record>& record) const {
        return Create(*record);
    }

    /// A new game event.
    template <class EventKind>
    Ref<EventKind> Create() const {
        return IFactory<EventKind>().template Resolve<EventKind>(InstantiationPolicy::Transient);
    }

    /// By record class; filled by REGISTER_SCRIPTED_KIND.
    template <class Family>
    static auto& Builders() {
        static Dictionary<std::type_index, Ref<typename Family::RuntimeType> (*)(const Family&)> builders;
        return builders;
    }
};

}  // namespace Code
