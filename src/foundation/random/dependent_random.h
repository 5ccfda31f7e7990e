#pragma once

#include "foundation/random/roll_history.h"

namespace Code {

struct IDependentChanceProvider;

struct IRandom {
    virtual ~IRandom() = default;
    /// From 0 up to, but not including, 1.
    virtual float GetValue() = 0;
};

/// Draws from the engine's shared stream.
class SystemRandom : public Service, public IRandom {
public:
    float GetValue() override;
};

/// Rolls with a memory: the longer an outcome has not come up under a key, the likelier it is.
struct IDependentRandom : IDisposable {
    virtual bool Roll(const std::string& key, float chance) = 0;
    /// The index of one outcome. One of chance 0 comes up only when all are 0, and then it is the last.
    virtual int Roll(const std::string& key, const List<float>& chances) = 0;
    virtual void ClearHistory() = 0;
    virtual void Serialize() = 0;
    virtual void Deserialize() = 0;
};

class DependentRandom : public Service, public IDependentRandom {
public:
    DependentRandom() { DependentRandom::Deserialize(); }

    bool Roll(const std::string& key, float chance) override;
    int Roll(const std::string& key, const List<float>& chances) override;
    void ClearHistory() override { _rollHistoryContainer.HistoryStorage.Clear(); }
    void Serialize() override { _rollHistorySerializer.Serialize(_rollHistoryContainer); }
    void Deserialize() override { _rollHistoryContainer = _rollHistorySerializer.Deserialize(); }
    void Dispose() override { Serialize(); }

private:
    List<int>& GetHistory(const std::string& key, int outcomes);
    float WeightOf(float chance, int misses) const;

    IRandom& _random = Inject();
    IRollHistorySerializer& _rollHistorySerializer = Inject();
    IDependentChanceProvider& _dependentChanceProvider = Inject();
    RollHistoryContainer _rollHistoryContainer;
};

}  // namespace Code
