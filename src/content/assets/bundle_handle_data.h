#pragma once

#include "content/assets/handle_data.h"

namespace Code {

NAMED_ENUM(BundleType, Unknown, MainGallery, Secret, NewLevels, Collections, DailyCalendar, Stories, GameEvent,
           BundleType_COUNT);

/// Analytics sends these names.
NAMED_ENUM(BundleDownloadErrorStep, on_start, while_loading);

/// The download of a bundle. One that could not start has no operation.
class BundleHandleData final : public IHandleData {
public:
    explicit BundleHandleData(Ref<Operation> download = nullptr) : IHandleData(std::move(download)) {}

    Code::BundleType BundleType{};
    std::string BundleId;
    bool MustDownload = false;
    BundleDownloadErrorStep Step{};
    /// The keys of the levels in the bundle.
    List<std::string> LevelLocations;
};

}  // namespace Code
