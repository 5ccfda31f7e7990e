#pragma once

#include "foundation/injection/service.h"
#include "platform/files.h"

namespace Code {

/// For each key and outcome, the rolls since that outcome last came up.
struct RollHistoryContainer {
    Dictionary<std::string, List<int>> HistoryStorage;

    RECORD(HistoryStorage);
};

struct IRollHistorySerializer {
    virtual ~IRollHistorySerializer() = default;
    virtual void Serialize(const RollHistoryContainer& history) = 0;
    virtual RollHistoryContainer Deserialize() = 0;
};

/// Keeps nothing, so every run starts afresh.
class RollHistorySerializerMock : public Service, public IRollHistorySerializer {
public:
    void Serialize(const RollHistoryContainer&) override {}
    RollHistoryContainer Deserialize() override { return {}; }
};

/// Keeps the history in a file. One that is missing or damaged reads as empty.
class BinaryRollHistorySerializer : public IRollHistorySerializer {
public:
    explicit BinaryRollHistorySerializer(Platform::Path filePath);

    void Serialize(const RollHistoryContainer& history) override;
    RollHistoryContainer Deserialize() override;

private:
    Platform::Path _filePath;
};

}  // namespace Code
