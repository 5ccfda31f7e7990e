#pragma once

#include <functional>
#include <string>

#include "platform/files.h"

/// Writes to the saved files and the journals, made on a worker one after another in the order they were handed over,
/// so that no frame waits for the disk. The bytes are taken as they stand when handed over; a kill at any moment leaves
/// each file whole, old or new. What is on the disk is read back as the last write left it: `Files::Read`,
/// `Files::Exists`, `Files::Size`, `Files::Move` and `Files::Remove` wait for the jobs of their file, keyed by its
/// path.
namespace Platform::FileQueue {

/// Starts the queue's writer now, if it is not running yet. Making a thread waits while another thread of the process
/// maps memory, as one that loads a graphics driver does for long: start it before such a thread.
void Start();

/// Runs the job after every job handed over before it.
void Post(std::string key, std::function<void()> job);

/// The same, but the last job of the same key, if it has not begun yet and was handed over here too, gives way to this
/// one, which takes its place in the line: a file written often is written once for the latest of its texts, and never
/// after a job that was handed over after it.
void PostLatest(std::string key, std::function<void()> job);

/// Writes the file as `Files::WriteAtomically` does, keyed by its path. `written` is told on the worker whether it was.
void WriteAtomically(const Path& file, std::string bytes, std::function<void(bool)> written = {});

/// Returns once no job of this key is waiting or under way.
void Settle(const std::string& key);

/// Returns once every job handed over so far has run. A copy of the process made by `fork` leaves what the original
/// had not written yet to the original, and runs its own jobs at once.
void Finish();

}  // namespace Platform::FileQueue
