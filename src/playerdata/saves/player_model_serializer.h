#pragma once

#include "foundation/injection/service.h"
#include "foundation/prelude.h"

namespace Code {

class SaveWriter;
struct PlayerModel;

/// Turns the player record into save files and back.
class PlayerModelSerializer : public Service, public ITickable {
public:
    PlayerModelSerializer();
    ~PlayerModelSerializer() override;

    /// The last text handed to `Write`, which is what goes to the cloud.
    static const std::string& LastJsonOutput();
    /// The last text that was no JSON.
    static const std::string& LastCorruptedSave();
    /// The record last read or written is a developer's.
    static bool LastSaveIsDebug();

    /// The migrated record, or null. Failures are logged under `errorHeader`.
    static Ref<PlayerModel> ParseJson(std::string_view json, std::string_view errorHeader);
    /// The same, delivered in the next frame.
    static Promise<Ref<PlayerModel>> ParseJsonThreaded(std::string_view json, std::string_view errorHeader);

    /// Reads at once, and resolves in the serializer's next tick with the newest readable save, or else with a new
    /// record.
    Promise<Ref<PlayerModel>> TryRead();
    void Tick() override;
    /// Hands the text to the writer thread and returns at once.
    void Write(std::string jsonToWrite, std::string_view playerId);
    /// Waits until the last text is on the disk.
    void Flush();

private:
    Ref<PlayerModel> Load();

    Promise<Ref<PlayerModel>> _loadPromise;
    Ref<PlayerModel> _resultLoadSave;     // from the load until the tick hands it over
    std::unique_ptr<SaveWriter> _writer;  // from the load on
};

}  // namespace Code
